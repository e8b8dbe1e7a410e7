// The converter window's Edit action: from the toolbar, the menu, a double-click on a row and
// the row's context menu it opens the edit dialog on the row; what is applied reaches the item
// the list shows and the file converted from it.
#include "decodedmedia.h"
#include "editorfixtures.h"
#include "hostfixture.h"

#include "editing/mvvideoeditdialog.h"
#include "editing/mvvideoeditorex.h"
#include "host/mvconverterwindow.h"
#include "host/mveditcontroller.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "view/mvvideoview.h"

#include "engine/mediarecords.h"
#include "framework/jodialogbase.h"
#include "support/testmedia.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QStandardPaths>
#include <QDir>
#include <QApplication>

#include <functional>

using namespace EditorFixtures;

namespace {

// Runs every dialog that calls exec() through script instead of a modal loop, shown as a
// person would see it; the dialog's result is what script leaves it with.
class DialogScript
{
public:
    // The installed answerer captures this, so the DialogScript must stay alive for as long as a
    // dialog may be opened. The answerer found before it is kept and put back by the destructor.
    explicit DialogScript(std::function<void(MvVideoEditDialog*)> script)
    {
        m_previous = JoDialogBase::setExecAnswerer([this, script](JoDialogBase* dialog, int* result) {
            auto* edit = qobject_cast<MvVideoEditDialog*>(dialog);
            // Dialogs of another type are declined and not counted, so opened counts edit dialogs
            // alone.
            if (!edit)
                return false;
            // Counted before the wait, so a dialog whose editor never receives an item still shows
            // up in opened, while item stays as it was and script is not run.
            ++opened;
            edit->resize(1000, 720);
            edit->show();
            if (QTest::qWaitForWindowExposed(edit)
                && QTest::qWaitFor([edit] { return edit->editor()->editItem() != nullptr; }, 3000)) {
                item = edit->editor()->editItem();
                script(edit);
            }
            // The script may already have closed the dialog. Calling done() only while it is
            // visible keeps the result the script chose and gives Rejected to a dialog left open.
            if (edit->isVisible())
                edit->done(QDialog::Rejected);
            *result = edit->result();
            return true;
        });
    }
    ~DialogScript() { JoDialogBase::setExecAnswerer(m_previous); }

    int opened = 0;
    MvVideoModelItem* item = nullptr;

private:
    JoDialogBase::ExecAnswerer m_previous;
};

} // namespace

// Every test opens its own window on a fresh settings folder; the two media files are shared,
// since edits live in the model's records and conversions write to another folder.
class TstEditorWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void editActionOnToolbarAndMenu();
    void editActionOpensDialogOnSelectedRow();
    void doubleClickOnRowOpensDialog();
    void contextMenuOffersEdit();
    void appliedEditReachesListAndConvertedFile();

private:
    bool openWithTwoFiles();
    QModelIndex row(int n) const;

    QTemporaryDir m_mediaDir;
    // Held by pointer so that init() can replace the folder for each test and cleanup() can remove
    // it at a chosen moment.
    std::unique_ptr<QTemporaryDir> m_settings;
    std::unique_ptr<MvConverterWindow> m_window;
    QStringList m_files;
};

void TstEditorWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    HostFixture::prepareProgram();
    QVERIFY(m_mediaDir.isValid());
    // The same clip under two names gives two rows with equal content, so a difference between the
    // rows later on can only come from an edit.
    QVERIFY(HostFixture::copyMedia(flatClip(), m_mediaDir.path(), QStringLiteral("first.mp4")));
    QVERIFY(HostFixture::copyMedia(flatClip(), m_mediaDir.path(), QStringLiteral("second.mp4")));
    // The order counts: appliedEditReachesListAndConvertedFile takes the first path as the source
    // of row 0.
    m_files = { m_mediaDir.filePath(QStringLiteral("first.mp4")),
                m_mediaDir.filePath(QStringLiteral("second.mp4")) };
}

void TstEditorWindow::init()
{
    m_settings = std::make_unique<QTemporaryDir>();
    QVERIFY(m_settings->isValid());
    HostFixture::useSettingsIn(m_settings->path());
}

void TstEditorWindow::cleanup()
{
    // The window goes first, while its settings folder still exists; then the settings are pointed
    // elsewhere, and the folder is deleted last.
    m_window.reset();
    HostFixture::useSettingsIn(QString());
    m_settings.reset();
}

bool TstEditorWindow::openWithTwoFiles()
{
    m_window = HostFixture::openWindow();
    return m_window && HostFixture::addAndWait(m_window.get(), m_files, 2);
}

QModelIndex TstEditorWindow::row(int n) const
{
    // The column is looked up by key and not by a fixed number. It needs an open window, so
    // openWithTwoFiles() must have succeeded before.
    MvVideoModel* model = m_window->videoModel();
    return model->index(n, model->keyColumn(MvVideoModelItem::mvvideo_column_name));
}

void TstEditorWindow::editActionOnToolbarAndMenu()
{
    QVERIFY(openWithTwoFiles());
    QAction* edit = m_window->findChild<QAction*>(QStringLiteral("actionEdit"));
    QVERIFY(edit);
    // Toolbar, menu and controller must share one and the same QAction; enabling or disabling it
    // then applies in all these places at once.
    QCOMPARE(edit, m_window->editController()->action());
    auto* toolbar = m_window->findChild<QToolBar*>(QStringLiteral("mainToolBar"));
    QVERIFY(toolbar && toolbar->actions().contains(edit));
    auto* menu = m_window->findChild<QMenu*>(QStringLiteral("menuEdit"));
    QVERIFY(menu && menu->actions().contains(edit));
    // Nothing chosen, nothing to edit.
    m_window->videoView()->setCurrentIndex(QModelIndex());
    QTRY_VERIFY(!edit->isEnabled());
    m_window->videoView()->setCurrentIndex(row(0));
    QTRY_VERIFY(edit->isEnabled());
}

void TstEditorWindow::editActionOpensDialogOnSelectedRow()
{
    QVERIFY(openWithTwoFiles());
    MvVideoModel* model = m_window->videoModel();
    // The second row is chosen on purpose: a dialog that simply opened on the first row would fail
    // the item check below.
    m_window->videoView()->setCurrentIndex(row(1));
    QAction* edit = m_window->editController()->action();
    QTRY_VERIFY(edit->isEnabled());
    QImage shot;
    DialogScript script([&](MvVideoEditDialog* dialog) {
        // Gives the dialog time to load and paint before it is grabbed.
        QTest::qWait(200);
        shot = dialog->grab().toImage();
        // Saved for a person to look at, under a fixed name that the next run overwrites. The
        // result of saving is not checked, so an unwritable folder does not fail the test.
        shot.save(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                      .filePath(QStringLiteral("editor_window_dialog.png")));
    });
    const QImage windowShot = m_window->grab().toImage();
    windowShot.save(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                        .filePath(QStringLiteral("editor_window.png")));
    // From the toolbar, as a person clicks it.
    auto* toolbar = m_window->findChild<QToolBar*>(QStringLiteral("mainToolBar"));
    // The button the toolbar made for the action; it is null if the action is not on the toolbar.
    QWidget* button = toolbar->widgetForAction(edit);
    QVERIFY(button);
    // DialogScript answers exec() inside this click, so the script has finished when the click
    // returns and the counts can be checked without waiting.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(script.opened, 1);
    QCOMPARE(script.item, model->itemByModelIndex(row(1)));
    QVERIFY(!shot.isNull());
    // DialogScript asks for a width of 1000; the bound of 900 leaves some room while still
    // catching a dialog grabbed before it got its size.
    QVERIFY(shot.width() >= 900);
}

void TstEditorWindow::doubleClickOnRowOpensDialog()
{
    QVERIFY(openWithTwoFiles());
    MvVideoView* view = m_window->videoView();
    // An empty script is enough here; DialogScript itself rejects the dialog afterwards.
    DialogScript script([](MvVideoEditDialog*) {});
    const QRect rect = view->visualRect(row(0));
    QVERIFY(rect.isValid());
    // Off the check box and the thumbnail, on the name.
    const QPoint point(rect.right() - 10, rect.center().y());
    QSignalSpy clicks(view, &QAbstractItemView::doubleClicked);
    // A person's double-click: a first click, then the second press the system reports as one.
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTRY_COMPARE(script.opened, 1);
    // One double-click signal for one opened dialog shows that the first click and the second
    // press were not taken as two requests.
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(script.item, m_window->videoModel()->itemByModelIndex(row(0)));
}

void TstEditorWindow::contextMenuOffersEdit()
{
    QVERIFY(openWithTwoFiles());
    MvVideoView* view = m_window->videoView();
    view->setCurrentIndex(row(0));
    QStringList names;
    // Armed before the menu is asked for, because the names are checked right after the emit
    // below: the menu has to be open and running its own event loop when the timer fires inside
    // it. If no popup is up by then, names stays empty and the check fails.
    QTimer::singleShot(300, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            names.append(action->objectName());
        menu->close();
    });
    // Stands in for a right click by emitting the view's signal directly, with the centre of row 0
    // as the position.
    emit view->customContextMenuRequested(view->visualRect(row(0)).center());
    QVERIFY2(names.contains(QStringLiteral("actionEdit")), qPrintable(names.join(',')));
}

void TstEditorWindow::appliedEditReachesListAndConvertedFile()
{
    QVERIFY(openWithTwoFiles());
    MvVideoModel* model = m_window->videoModel();
    m_window->videoView()->setCurrentIndex(row(0));
    QTRY_VERIFY(m_window->editController()->action()->isEnabled());
    QSignalSpy edited(model, &MvVideoModel::editDataChanged);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    const QModelIndex typeCell =
        row(0).sibling(0, model->keyColumn(MvVideoModelItem::mvvideo_column_3dflags));
    const QVariant typeBefore = typeCell.data(Qt::DisplayRole);
    // The results of the setters are not looked at here; the checks on the item after the dialog
    // show whether they worked. Apply comes before Close, so the edit is committed before the
    // dialog goes away.
    DialogScript script([&](MvVideoEditDialog* dialog) {
        MvVideoEditorEx* editor = dialog->editor();
        editor->showEditPage(MvVideoEditorEx::EditPage_Effect);
        setSlider(editor, "sliderBrightness", 60);
        editor->showEditPage(MvVideoEditorEx::EditPage_3D);
        setChecked(editor, "chk3DEnable", true);
        setChecked(editor, "radio3DSide", true);
        clickButton(dialog, "btnApply");
        clickButton(dialog, "btnClose");
    });
    // Goes straight to the controller, as the routes through toolbar and double-click have tests
    // of their own.
    m_window->editController()->editCurrent();
    QCOMPARE(script.opened, 1);
    MvVideoModelItem* item = model->itemByModelIndex(row(0));
    QCOMPARE(double(item->input()->effect.brightness), 60.0);
    QCOMPARE(int(item->input()->video3D.output3DType), 1);
    // The model must announce the edit in two ways: its own signal for the changed edit data, and
    // dataChanged, by which views know to redraw the row.
    QVERIFY(!edited.isEmpty());
    QVERIFY(!changed.isEmpty());
    QVERIFY(typeCell.data(Qt::DisplayRole) != typeBefore || typeBefore.isNull());
    // The other row is untouched.
    QCOMPARE(double(model->itemByModelIndex(row(1))->input()->effect.brightness), 0.0);

    QTemporaryDir folder;
    QString error;
    const QString output = convert(model, item, folder.path(), &error);
    QVERIFY2(!output.isEmpty(), qPrintable(error));
    const QImage before = DecodedMedia::frameAt(m_files.first(), 1.0);
    const QImage after = DecodedMedia::frameAt(output, 1.0);
    // Side by side places two 320x240 views next to each other, hence 640 wide and 240 high.
    QCOMPARE(after.size(), QSize(640, 240));
    QString why;
    // Only the left half is compared, cut to 320x240 so that one whole view stands against the
    // picture of the source.
    QVERIFY2(effectShows(QStringLiteral("lumaUp"), before,
                         after.copy(0, 0, 320, 240), &why),
             qPrintable(why));
}

QTEST_MAIN(TstEditorWindow)
#include "tst_editor_window.moc"
