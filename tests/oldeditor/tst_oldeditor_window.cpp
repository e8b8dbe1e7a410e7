// The window's Quick Edit action end to end: in the Edit menu and the row menu, enabled for one
// row that has records of its own, opening the single-panel editor in a dialog whose OK writes
// the settings into the row and, with "Apply to all", into the other rows as well.
#include "hostfixture.h"
#include "oldeditorfixtures.h"

#include "editing/mvvideoeditor.h"
#include "host/mvconverterwindow.h"
#include "host/mvquickeditcontroller.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "view/mvvideoview.h"

#include "engine/mediarecords.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace EditorFixtures;

// The copied media serve the whole run, while the settings folder and the window are made anew
// around each test, so nothing one test stores reaches the next.
class TstOldEditorWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void quickEditWritesRowAndAppliesToAll();

private:
    QModelIndex row(int n) const;

    QTemporaryDir m_mediaDir;
    // Declared before the window, so that it is destroyed after it and the folder outlives its
    // user even without cleanup().
    std::unique_ptr<QTemporaryDir> m_settings;
    std::unique_ptr<MvConverterWindow> m_window;
    QStringList m_files;
};

void TstOldEditorWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    HostFixture::prepareProgram();
    QVERIFY(m_mediaDir.isValid());
    // The same clip under two names gives two rows that start out alike, so a later difference or
    // match in their settings comes from the edit.
    QVERIFY(HostFixture::copyMedia(flatClip(), m_mediaDir.path(), QStringLiteral("first.mp4")));
    QVERIFY(HostFixture::copyMedia(flatClip(), m_mediaDir.path(), QStringLiteral("second.mp4")));
    m_files = { m_mediaDir.filePath(QStringLiteral("first.mp4")),
                m_mediaDir.filePath(QStringLiteral("second.mp4")) };
}

void TstOldEditorWindow::init()
{
    m_settings = std::make_unique<QTemporaryDir>();
    QVERIFY(m_settings->isValid());
    HostFixture::useSettingsIn(m_settings->path());
}

void TstOldEditorWindow::cleanup()
{
    // The order matters: the window goes while its settings folder still exists, then the settings
    // are pointed elsewhere, and only then is the folder deleted. Qt Test calls this after a
    // failed test too.
    m_window.reset();
    HostFixture::useSettingsIn(QString());
    m_settings.reset();
}

QModelIndex TstOldEditorWindow::row(int n) const
{
    MvVideoModel* model = m_window->videoModel();
    // The name column is looked up by its key, so the tests don't depend on where it stands.
    return model->index(n, model->keyColumn(MvVideoModelItem::mvvideo_column_name));
}

void TstOldEditorWindow::quickEditWritesRowAndAppliesToAll()
{
    m_window = HostFixture::openWindow();
    QVERIFY(m_window && HostFixture::addAndWait(m_window.get(), m_files, 2));
    MvVideoModel* model = m_window->videoModel();
    MvVideoView* view = m_window->videoView();
    QAction* quick = m_window->findChild<QAction*>(QStringLiteral("actionQuickEdit"));
    QVERIFY(quick);
    // Ties the action found by name to the controller whose hook is used further down.
    QCOMPARE(quick, m_window->quickEditController()->action());
    auto* menu = m_window->findChild<QMenu*>(QStringLiteral("menuEdit"));
    QVERIFY(menu && menu->actions().contains(quick));

    // Two rows chosen: not one to edit.
    view->setCurrentIndex(row(0));
    // Select adds to the selection without clearing it, so together with the current row two rows
    // are chosen.
    view->selectionModel()->select(row(1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTRY_VERIFY(!quick->isEnabled());
    view->setCurrentIndex(row(1));
    view->selectionModel()->select(row(1), QItemSelectionModel::ClearAndSelect
                                               | QItemSelectionModel::Rows);
    QTRY_VERIFY(quick->isEnabled());

    // Offered on the row's menu too.
    QStringList names;
    // Queued before the menu is requested, because the request returns only when the menu has
    // closed. The timer fires inside the menu's own event loop, reads the entries and closes it.
    QTimer::singleShot(300, this, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // With no menu open the list of names stays empty and the check after the request fails.
        if (!popup)
            return;
        for (QAction* action : popup->actions())
            names.append(action->objectName());
        popup->close();
    });
    emit view->customContextMenuRequested(view->visualRect(row(1)).center());
    QVERIFY2(names.contains(QStringLiteral("actionQuickEdit")), qPrintable(names.join(',')));

    MvVideoModelItem* edited = model->itemByModelIndex(row(1));
    MvVideoModelItem* other = model->itemByModelIndex(row(0));
    QSignalSpy announced(model, &MvVideoModel::editDataChanged);
    int opened = 0;
    QImage shot;
    MvVideoModelItem* shownItem = nullptr;
    // The hook is called before the dialog runs, so it does no more than queue the work. The zero
    // timer fires once the dialog's event loop is up, and trigger() returns after the OK click has
    // ended it.
    m_window->quickEditController()->setDialogHook([&](QDialog* dialog, MvVideoEditor* panel) {
        ++opened;
        shownItem = panel->editItem();
        // The dialog and the panel are captured by value because they are the hook's parameters,
        // gone by the time the timer fires; the other captures are locals of the test, which is
        // still waiting in trigger().
        QTimer::singleShot(0, dialog, [&, dialog, panel] {
            if (!QTest::qWaitForWindowExposed(dialog))
                return;
            setSlider(panel, "sliderBrightness", 45);
            setChecked(panel, "chkApplyToAll", true);
            // Lets the panel take up the two settings and repaint before the picture is grabbed.
            QTest::qWait(100);
            shot = dialog->grab().toImage();
            shot.save(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                          .filePath(QStringLiteral("quick_edit_dialog.png")));
            clickButton(dialog, "btnQuickEditOk");
        });
    });
    quick->trigger();
    QCOMPARE(opened, 1);
    QCOMPARE(shownItem, edited);
    QVERIFY(!shot.isNull());
    // 45 was set in the edited row's panel only; the same value in the other row can come from
    // nothing but the "Apply to all" box.
    QCOMPARE(double(edited->input()->effect.brightness), 45.0);
    QCOMPARE(double(other->input()->effect.brightness), 45.0);
    QVERIFY(!announced.isEmpty());

    // Cancel leaves the row as it was.
    m_window->quickEditController()->setDialogHook([&](QDialog* dialog, MvVideoEditor* panel) {
        // -30 is far from the stored 45, so a change that slipped through Cancel would show in the
        // comparison below.
        QTimer::singleShot(0, dialog, [dialog, panel] {
            setSlider(panel, "sliderBrightness", -30);
            clickButton(dialog, "btnQuickEditCancel");
        });
    });
    quick->trigger();
    QCOMPARE(double(edited->input()->effect.brightness), 45.0);
}

QTEST_MAIN(TstOldEditorWindow)
#include "tst_oldeditor_window.moc"
