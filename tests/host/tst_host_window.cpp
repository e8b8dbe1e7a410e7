// The converter window driven as a person would: adding files and folders through the real
// dialogs and by dropping them, and every list action, with the real model and view.

#include "hostfixture.h"

#include "host/mvconversioncontroller.h"
#include "host/mvconversionpanel.h"
#include "host/mvconverterwindow.h"
#include "host/mvoutputfolderbar.h"

#include "preview/mvvideoconverter.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "view/mvvideoview.h"

#include "profiles/mvfileinputfilter.h"
#include "profiles/mvprofilebox.h"
#include "profiles/mvprofilemodel.h"

#include "framework/joscriptedmessageanswerer.h"
#include "support/testmedia.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <functional>
#include <memory>

using Item = MvVideoModelItem;

namespace {

// Searches the window's children at any depth by object name. The name has to be that of an
// existing action, as callers use the result without a null check.
QAction* action(QWidget* window, const char* name)
{
    return window->findChild<QAction*>(QLatin1String(name));
}

// A form's own widgets have names; widgets inside Qt's or the module's composite widgets are
// theirs to name.
void collectUnnamed(const QWidget* parent, QStringList& unnamed)
{
    // The classes whose children belong to the form. The match is on the exact class name, so a
    // new container class has to be added here before the widgets inside it are looked at.
    static const QStringList containers{ "QWidget", "QFrame", "QSplitter", "QGroupBox",
                                         "MvConversionPanel", "MvOutputFolderBar" };
    // Direct children only, because the recursion below decides which widgets are entered.
    const auto children = parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget* child : children) {
        // Dialogs, popups and other windows that merely have this widget as parent are not part of
        // its form.
        if (child->isWindow())
            continue;
        // An unnamed QLabel in a frame called "frameTop" is reported as "QLabel in frameTop".
        if (child->objectName().isEmpty())
            unnamed.append(QStringLiteral("%1 in %2").arg(child->metaObject()->className(),
                                                          parent->objectName()));
        // A container without a name is reported above and still entered, so its children are
        // checked as well.
        if (containers.contains(QLatin1String(child->metaObject()->className())))
            collectUnnamed(child, unnamed);
    }
}

} // namespace

// Each test opens a window of its own on an empty settings folder, and many start from the same
// three rows a, b and c. File dialogs are given their answer before the action that opens them is
// triggered. QTRY macros stand where the window catches up from its event loop; plain comparisons
// stand where the result is expected at once or after such a wait.
class TstHostWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpWiring();
    void formsNameEveryWidget();
    void addFilesThroughDialog();
    void addFolderThroughDialog();
    void dropOfFilesAndFolders();
    void dropOfRemoteUrlsAddsNothing();
    void actionsFollowSelection_data();
    void actionsFollowSelection();
    void moveActions_data();
    void moveActions();
    void deleteKeyRemovesSelection();
    void perRowButtons();
    void checkAllGatesConvert();
    void addOutputAndMerge();
    void profileForOneRow();
    void viewModeIsRemembered();
    void outputFolderRemembered();
    void outputFolderPrepare_data();
    void outputFolderPrepare();
    void helpListsTheKeyboard();

private:
    std::unique_ptr<MvConverterWindow> openWindow();
    bool openWithThreeFiles(std::unique_ptr<MvConverterWindow>& window);
    QModelIndex row(MvConverterWindow* window, int row) const;
    void selectRows(MvConverterWindow* window, const QList<int>& rows) const;

    // One folder for the whole program. The tests that add media or folders use subfolders with
    // different names, so that none finds another's files.
    QTemporaryDir m_mediaDir;
    std::unique_ptr<QTemporaryDir> m_settingsDir;
    // Full paths in the order in which the rows are expected: a.mp4, b.avi, c.mp4.
    QStringList m_three;
};

void TstHostWindow::initTestCase()
{
    HostFixture::prepareProgram();
    QVERIFY(m_mediaDir.isValid());
    const QString folder = m_mediaDir.filePath(QStringLiteral("three"));
    QVERIFY2(HostFixture::copyMedia(TestMedia::videoWithAudio(), folder, QStringLiteral("a.mp4")),
             qPrintable(TestMedia::lastError()));
    QVERIFY2(HostFixture::copyMedia(TestMedia::videoOnly(), folder, QStringLiteral("b.avi")),
             qPrintable(TestMedia::lastError()));
    QVERIFY(HostFixture::copyMedia(TestMedia::videoWithAudio(), folder, QStringLiteral("c.mp4")));
    for (const char* name : { "a.mp4", "b.avi", "c.mp4" })
        m_three.append(QDir(folder).filePath(QLatin1String(name)));
}

void TstHostWindow::init()
{
    // QtTest calls init for each data row too, so every row of a data-driven test starts without
    // remembered settings.
    m_settingsDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_settingsDir->isValid());
    HostFixture::useSettingsIn(m_settingsDir->path());
}

void TstHostWindow::cleanup()
{
    // The settings leave the folder before it is deleted. Windows held in a test's locals are
    // already destroyed at this point.
    HostFixture::useSettingsIn(QString());
    m_settingsDir.reset();
}

std::unique_ptr<MvConverterWindow> TstHostWindow::openWindow()
{
    return HostFixture::openWindow();
}

// Fills the caller's pointer and returns whether everything worked, in an order that matters:
// load, activate after the loading dialog has closed, then compare the names. Rows show names
// without extension, so a.mp4 is expected as "a".
bool TstHostWindow::openWithThreeFiles(std::unique_ptr<MvConverterWindow>& window)
{
    window = openWindow();
    return window && HostFixture::addAndWait(window.get(), m_three, 3)
        && HostFixture::activate(window.get())
        && HostFixture::rowNames(window->videoModel()) == QStringList({ "a", "b", "c" });
}

// Asks the model anew on each call. A plain QModelIndex does not follow its item when rows move or
// go, so call this again after every change to the list.
QModelIndex TstHostWindow::row(MvConverterWindow* window, int row) const
{
    return window->videoModel()->index(row, 0);
}

// Replaces the selection with the given top-level rows; an empty list leaves nothing selected.
void TstHostWindow::selectRows(MvConverterWindow* window, const QList<int>& rows) const
{
    MvVideoView* view = window->videoView();
    view->clearSelection();
    for (int r : rows) {
        // Select without Clear adds to what is selected, which lets the loop build up several
        // rows. Rows extends each index in column 0 to the full row, and the current index is not
        // changed by this call.
        view->selectionModel()->select(row(window, r),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void TstHostWindow::startUpWiring()
{
    auto window = openWindow();
    QVERIFY(window);
    MvVideoModel* model = window->videoModel();
    MvVideoView* view = window->videoView();
    QCOMPARE(view->mvVideoModel(), model);
    QCOMPARE(model->view(), view);
    QCOMPARE(model->profileModel(), window->profileModel());
    QVERIFY(model->fileInputFilter());
    QCOMPARE(window->profileBox()->profileModel(), window->profileModel());
    // Indexes are equal only when they belong to the same model, so this comparison depends on the
    // box and the window sharing one, as checked just before.
    QCOMPARE(window->profileBox()->currentItemIndex(), window->profileModel()->defaultIndex());
    // The settings folder is new, so this is the mode used when nothing has been remembered.
    QCOMPARE(view->viewMode(), MvVideoView::ViewMode_List);

    // With an empty list only adding can act.
    for (const char* name : { "actionAddFiles", "actionAddFolder" })
        QVERIFY2(action(window.get(), name)->isEnabled(), name);
    // The name doubles as the failure message, which tells which action of the list was enabled.
    for (const char* name : { "actionRemove", "actionRemoveAll", "actionMoveUp", "actionMoveDown",
                              "actionAddOutput", "actionMerge", "actionCheckAll",
                              "actionConvert", "actionPause", "actionContinue", "actionCancel" })
        QVERIFY2(!action(window.get(), name)->isEnabled(), name);
    // The buttons are widgets of their own, so their state is checked apart from that of the
    // actions.
    QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("btnConvert"))->isEnabled());
    QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("btnApplyToAll"))->isEnabled());
}

void TstHostWindow::formsNameEveryWidget()
{
    auto window = openWindow();
    QVERIFY(window);
    QStringList unnamed;
    collectUnnamed(window.get(), unnamed);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    // Separators and the actions that stand for submenus are let through without a name. Other
    // actions directly under the window need one, and the visible text identifies an offender.
    for (const QAction* a : window->findChildren<QAction*>(QString(),
                                                          Qt::FindDirectChildrenOnly)) {
        if (!a->isSeparator() && !a->menu())
            QVERIFY2(!a->objectName().isEmpty(), qPrintable(a->text()));
    }
}

void TstHostWindow::addFilesThroughDialog()
{
    auto window = openWindow();
    QVERIFY(window);
    // Set up before the trigger, because the dialog opens from within it.
    HostFixture::answerNextFileDialog({ m_three.at(0), m_three.at(1) });
    action(window.get(), "actionAddFiles")->trigger();
    QVERIFY(HostFixture::waitForLoading(window->videoModel(), 2));
    QCOMPARE(HostFixture::rowNames(window->videoModel()), QStringList({ "a", "b" }));
    // Qt separates the filters of a file dialog with ";;", so joining the list gives back the
    // single string that the input filter produces.
    QCOMPARE(HostFixture::lastNameFilters().join(QStringLiteral(";;")),
             MvFileInputFilter().fileDialogFilter());
    // New rows get the profile of the profile box, and the first is selected.
    const QModelIndex first = row(window.get(), 0);
    // The box was not touched, so this is the profile that was current when the files were added.
    QCOMPARE(window->videoModel()->itemByModelIndex(first)->profileIndex(),
             window->profileBox()->currentItemIndex());
    QCOMPARE(window->videoView()->currentItem(), first);
    QTRY_VERIFY(action(window.get(), "actionConvert")->isEnabled());

    // The next dialog opens where the files came from.
    HostFixture::answerNextFileDialog({});
    // Despite its name the spy counts filesAppended signals, not dialogs. It is created before the
    // trigger so that an append during the dialog would be counted.
    QSignalSpy dialogs(window->videoModel(), &MvVideoModel::filesAppended);
    action(window.get(), "actionAddFiles")->trigger();
    QCOMPARE(dialogs.count(), 0);
    // The two rows from the first dialog are still there, and an empty answer added none.
    QCOMPARE(window->videoModel()->rowCount(), 2);
}

void TstHostWindow::addFolderThroughDialog()
{
    const QString folder = m_mediaDir.filePath(QStringLiteral("album"));
    QVERIFY(HostFixture::copyMedia(m_three.at(0), folder, QStringLiteral("first.mp4")));
    // The second file lies one folder deeper, so reaching two rows shows that subfolders are
    // searched as well.
    QVERIFY(HostFixture::copyMedia(m_three.at(1), folder + QStringLiteral("/more"),
                                   QStringLiteral("second.avi")));
    auto window = openWindow();
    QVERIFY(window);
    HostFixture::answerNextFileDialog({ folder });
    action(window.get(), "actionAddFolder")->trigger();
    QVERIFY(HostFixture::waitForLoading(window->videoModel(), 2));
    QStringList names = HostFixture::rowNames(window->videoModel());
    // Sorted first, so that the test does not depend on the order in which the folder is read.
    names.sort();
    QCOMPARE(names, QStringList({ "first", "second" }));
}

void TstHostWindow::dropOfFilesAndFolders()
{
    const QString folder = m_mediaDir.filePath(QStringLiteral("dropped"));
    QVERIFY(HostFixture::copyMedia(m_three.at(1), folder, QStringLiteral("inside.avi")));
    auto window = openWindow();
    QVERIFY(window);
    QMimeData mime;
    // One file and one folder in a single drop: the folder has to be replaced by the file inside
    // it, which gives two rows.
    mime.setUrls({ QUrl::fromLocalFile(m_three.at(0)), QUrl::fromLocalFile(folder) });
    QWidget* viewport = window->videoView()->viewport();
    const QPoint centre = viewport->rect().center();
    // Events go straight to the viewport, where an item view receives its drags. They only point
    // to the mime data, so it has to outlive both of them.
    QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    QVERIFY(HostFixture::waitForLoading(window->videoModel(), 2));
    // Not sorted here: the rows have to follow the order of the dropped URLs, the file before the
    // folder's content.
    QCOMPARE(HostFixture::rowNames(window->videoModel()), QStringList({ "a", "inside" }));
}

void TstHostWindow::dropOfRemoteUrlsAddsNothing()
{
    auto window = openWindow();
    QVERIFY(window);
    QMimeData mime;
    // A URL that is no local file, so there is no path to load from it.
    mime.setUrls({ QUrl(QStringLiteral("https://example.org/clip.mp4")) });
    QWidget* viewport = window->videoView()->viewport();
    const QPoint centre = viewport->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    // The drop is accepted even though it adds nothing; the status bar message checked at the end
    // tells the user about it.
    QVERIFY(drop.isAccepted());
    // Nothing is scheduled: no progress dialog comes up.
    QSignalSpy appended(window->videoModel(), &MvVideoModel::filesAppended);
    // Gives delayed work time to run. The spy sees only what happens from its creation on, while
    // the row count below also covers the drop itself.
    QTest::qWait(100);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(appended.count(), 0);
    QCOMPARE(window->videoModel()->rowCount(), 0);
    QVERIFY(!window->statusBar()->currentMessage().isEmpty());
}

// Each row selects some of the three files and gives the expected state of the actions. Removing
// needs at least one row, moving and adding an output need exactly one, and merging needs two or
// more.
void TstHostWindow::actionsFollowSelection_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("moveUp");
    QTest::addColumn<bool>("moveDown");
    QTest::addColumn<bool>("addOutput");
    QTest::addColumn<bool>("merge");

    QTest::newRow("nothing") << QList<int>() << false << false << false << false << false;
    // The first row has nothing above it, so it can only move down. The last row is the mirror
    // case.
    QTest::newRow("first") << QList<int>{ 0 } << true << false << true << true << false;
    QTest::newRow("middle") << QList<int>{ 1 } << true << true << true << true << false;
    QTest::newRow("last") << QList<int>{ 2 } << true << true << false << true << false;
    // Rows 0 and 2 are not neighbours: merging does not need an unbroken selection.
    QTest::newRow("two") << QList<int>{ 0, 2 } << true << false << false << false << true;
    QTest::newRow("all") << QList<int>{ 0, 1, 2 } << true << false << false << false << true;
}

void TstHostWindow::actionsFollowSelection()
{
    QFETCH(QList<int>, rows);
    QFETCH(bool, remove);
    QFETCH(bool, moveUp);
    QFETCH(bool, moveDown);
    QFETCH(bool, addOutput);
    QFETCH(bool, merge);
    std::unique_ptr<MvConverterWindow> window;
    QVERIFY(openWithThreeFiles(window));
    selectRows(window.get(), rows);
    // Depends on the list and not on the selection, so it is expected in the "nothing" case as
    // well.
    QTRY_VERIFY(action(window.get(), "actionRemoveAll")->isEnabled());
    // Waits for the actions to follow the new selection. The comparisons after it do not wait and
    // rely on the other actions being updated by then.
    QTRY_COMPARE(action(window.get(), "actionRemove")->isEnabled(), remove);
    QCOMPARE(action(window.get(), "actionMoveUp")->isEnabled(), moveUp);
    // Top shares the expectation of up, and bottom that of down: a row that cannot go one step
    // cannot go all the way either.
    QCOMPARE(action(window.get(), "actionMoveTop")->isEnabled(), moveUp);
    QCOMPARE(action(window.get(), "actionMoveDown")->isEnabled(), moveDown);
    QCOMPARE(action(window.get(), "actionMoveBottom")->isEnabled(), moveDown);
    QCOMPARE(action(window.get(), "actionAddOutput")->isEnabled(), addOutput);
    QCOMPARE(action(window.get(), "actionMerge")->isEnabled(), merge);
}

void TstHostWindow::moveActions_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("move");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("middle up") << 1 << "actionMoveUp" << QStringList{ "b", "a", "c" };
    QTest::newRow("middle down") << 1 << "actionMoveDown" << QStringList{ "a", "c", "b" };
    // Moving to an end keeps the order of the other rows: c goes before a and b, giving c, a, b,
    // where a swap would give c, b, a.
    QTest::newRow("last to top") << 2 << "actionMoveTop" << QStringList{ "c", "a", "b" };
    QTest::newRow("first to bottom") << 0 << "actionMoveBottom" << QStringList{ "b", "c", "a" };
}

void TstHostWindow::moveActions()
{
    QFETCH(int, start);
    QFETCH(QString, move);
    QFETCH(QStringList, order);
    std::unique_ptr<MvConverterWindow> window;
    QVERIFY(openWithThreeFiles(window));
    // The item itself is kept, not its index, because after the move the same index names another
    // row.
    MvVideoModelItem* moved = window->videoModel()->itemByModelIndex(row(window.get(), start));
    selectRows(window.get(), { start });
    QAction* moveAction = action(window.get(), qPrintable(move));
    QTRY_VERIFY(moveAction->isEnabled());
    moveAction->trigger();
    // No waiting here: the move has to be complete when trigger returns.
    QCOMPARE(HostFixture::rowNames(window->videoModel()), order);
    // The moved row stays selected, so that it can be moved on.
    QCOMPARE(window->videoModel()->itemByModelIndex(window->videoView()->currentItem()), moved);
}

void TstHostWindow::deleteKeyRemovesSelection()
{
    std::unique_ptr<MvConverterWindow> window;
    QVERIFY(openWithThreeFiles(window));
    MvVideoView* view = window->videoView();
    selectRows(window.get(), { 1 });
    QTRY_VERIFY(action(window.get(), "actionRemove")->isEnabled());
    // The key is sent to the view while it has the focus, which requires an active window;
    // openWithThreeFiles took care of that.
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(HostFixture::rowNames(window->videoModel()), QStringList({ "a", "c" }));
    // With b gone, c moves from row 2 to row 1 and becomes current, so the selection stays at the
    // same place in the list.
    QCOMPARE(view->currentItem(), row(window.get(), 1));

    // Delete while typing a folder name edits the text only.
    auto* edit = window->findChild<QLineEdit*>(QStringLiteral("editOutputFolder"));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    // With the cursor at the start, Delete takes the first character, which is what mid(1) below
    // expects: "/out" becomes "out".
    edit->setCursorPosition(0);
    const QString text = edit->text();
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(window->videoModel()->rowCount(), 2);
    QCOMPARE(edit->text(), text.mid(1));
}

// The view's own buttons in each row reach the window through its delayed signals.
void TstHostWindow::perRowButtons()
{
    std::unique_ptr<MvConverterWindow> window;
    QVERIFY(openWithThreeFiles(window));
    MvVideoView* view = window->videoView();
    // Each call is followed by a wait, since the next one takes its index from the new order. The
    // list goes from a, b, c to b, a, c, then b, c, a, and ends as c, a.
    view->triggerItemMoveDown(row(window.get(), 0));
    QTRY_COMPARE(HostFixture::rowNames(window->videoModel()), QStringList({ "b", "a", "c" }));
    view->triggerItemMoveUp(row(window.get(), 2));
    QTRY_COMPARE(HostFixture::rowNames(window->videoModel()), QStringList({ "b", "c", "a" }));
    view->triggerItemDelete(row(window.get(), 0));
    QTRY_COMPARE(HostFixture::rowNames(window->videoModel()), QStringList({ "c", "a" }));
}

void TstHostWindow::checkAllGatesConvert()
{
    std::unique_ptr<MvConverterWindow> window;
    QVERIFY(openWithThreeFiles(window));
    auto* convert = window->findChild<QPushButton*>(QStringLiteral("btnConvert"));
    // Newly loaded rows start checked, so converting is possible at once and "check all" has
    // nothing left to do.
    QTRY_VERIFY(convert->isEnabled());
    QVERIFY(!action(window.get(), "actionCheckAll")->isEnabled());

    action(window.get(), "actionUncheckAll")->trigger();
    // Waits for the button; the actions checked after it are expected to have changed along with
    // it.
    QTRY_VERIFY(!convert->isEnabled());
    QVERIFY(!action(window.get(), "actionConvert")->isEnabled());
    QVERIFY(action(window.get(), "actionCheckAll")->isEnabled());
    QVERIFY(!action(window.get(), "actionUncheckAll")->isEnabled());

    // One checked row is enough to convert.
    window->videoModel()->checkIndex(row(window.get(), 1));
    QTRY_VERIFY(convert->isEnabled());

    // Starts from one checked row of three, so the action has work to do and is disabled again
    // once all are checked.
    action(window.get(), "actionCheckAll")->trigger();
    QTRY_VERIFY(!action(window.get(), "actionCheckAll")->isEnabled());
    QVERIFY(convert->isEnabled());
}

void TstHostWindow::addOutputAndMerge()
{
    std::unique_ptr<MvConverterWindow> window;
    QVERIFY(openWithThreeFiles(window));
    MvVideoModel* model = window->videoModel();
    selectRows(window.get(), { 0 });
    QTRY_VERIFY(action(window.get(), "actionAddOutput")->isEnabled());
    action(window.get(), "actionAddOutput")->trigger();
    // The first output is shown in the file's own row and only further ones become child rows. Two
    // outputs therefore make one child, as the next check expects.
    QCOMPARE(model->itemByModelIndex(row(window.get(), 0))->outputCount(false), 2);
    QCOMPARE(model->rowCount(row(window.get(), 0)), 1);
    QVERIFY(window->videoView()->isExpanded(row(window.get(), 0)));

    // These are top-level rows, so the child that was just added under row 0 does not shift them.
    selectRows(window.get(), { 1, 2 });
    QTRY_VERIFY(action(window.get(), "actionMerge")->isEnabled());
    action(window.get(), "actionMerge")->trigger();
    // Merging appends a row and keeps its sources: three files and one merged row make four.
    QCOMPARE(model->rowCount(), 4);
    const QModelIndex merged = row(window.get(), 3);
    QCOMPARE(model->itemByModelIndex(merged)->itemType(), Item::Type_MergedItem);
    QCOMPARE(window->videoView()->currentItem(), merged);
}

void TstHostWindow::profileForOneRow()
{
    std::unique_ptr<MvConverterWindow> window;
    QVERIFY(openWithThreeFiles(window));
    MvProfileModel* profiles = window->profileModel();
    // Looked up by its display name, so the test needs a profile of exactly this name in the
    // model.
    const QModelIndex mkv = profiles->indexOfProfile(QStringLiteral("MKV Video (H.264 + AAC)"));
    QVERIFY(mkv.isValid());
    MvVideoView* view = window->videoView();
    selectRows(window.get(), { 1 });
    view->triggerItemProfileSetting(row(window.get(), 1));

    // The row's own profile list opens; picking in it changes that row only.
    MvProfileBox* editor = nullptr;
    // The editor is created later and as a child of the viewport, so the search is repeated until
    // it turns up. The assignment keeps the pointer for the steps below.
    QTRY_VERIFY((editor = view->viewport()->findChild<MvProfileBox*>()) != nullptr);
    // The popup has to be on screen before a profile in it can be clicked.
    QTRY_VERIFY(editor->view()->isVisible());
    QVERIFY(HostFixture::pickProfile(editor, mkv));
    MvVideoModel* model = window->videoModel();
    QTRY_COMPARE(model->itemByModelIndex(row(window.get(), 1))->profileIndex(), mkv);
    // Row 0 serves as the control: it keeps the default profile while row 1 changes.
    QCOMPARE(model->itemByModelIndex(row(window.get(), 0))->profileIndex(),
             profiles->defaultIndex());
    // The column is asked from the model by key, so the test does not depend on the order of the
    // columns.
    const int outputColumn = model->keyColumn(Item::mvvideo_column_output);
    // The output name follows the profile: the source b.avi becomes b.mkv.
    QCOMPARE(model->index(1, outputColumn).data().toString(), QStringLiteral("b.mkv"));
}

void TstHostWindow::viewModeIsRemembered()
{
    {
        // The inner block destroys this window before the next one opens on the same settings
        // folder, so the mode has to come from what was stored.
        auto window = openWindow();
        QVERIFY(window);
        action(window.get(), "actionReportMode")->trigger();
        QCOMPARE(window->videoView()->viewMode(), MvVideoView::ViewMode_Report);
        QVERIFY(!action(window.get(), "actionListMode")->isChecked());
    }
    auto again = openWindow();
    QVERIFY(again);
    QCOMPARE(again->videoView()->viewMode(), MvVideoView::ViewMode_Report);
    QVERIFY(action(again.get(), "actionReportMode")->isChecked());
    // Switches back as well, to show that a remembered report mode does not hold the window in it.
    action(again.get(), "actionListMode")->trigger();
    QCOMPARE(again->videoView()->viewMode(), MvVideoView::ViewMode_List);
}

void TstHostWindow::outputFolderRemembered()
{
    const QString chosen = m_mediaDir.filePath(QStringLiteral("converted"));
    {
        MvOutputFolderBar bar;
        // Nothing is stored yet in the new settings folder, so the bar shows its default. Its text
        // uses the platform's separators, hence the conversion on the expected side.
        QCOMPARE(bar.folder(), QDir::toNativeSeparators(MvOutputFolderBar::defaultFolder()));
        QVERIFY(QDir().mkpath(chosen));
        HostFixture::answerNextFileDialog({ chosen });
        // Connected before the click, so that the one expected signal is not missed.
        QSignalSpy changed(&bar, &MvOutputFolderBar::folderChanged);
        QTest::mouseClick(bar.findChild<QPushButton*>(QStringLiteral("btnBrowse")),
                          Qt::LeftButton);
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(bar.folder(), QDir::toNativeSeparators(chosen));
    }
    // The first bar is gone by now, so the folder cannot be taken from it and has to have been
    // remembered.
    MvOutputFolderBar again;
    QCOMPARE(again.folder(), QDir::toNativeSeparators(chosen));
}

// The last two columns are the numbers of question and error boxes expected. The answer is set in
// every row, also where no question should come up; there a count of 0 shows that nobody was
// asked.
void TstHostWindow::outputFolderPrepare_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("errors");

    const int yes = QDialogButtonBox::Yes;
    const int no = QDialogButtonBox::No;
    QTest::newRow("existing folder") << "existing" << yes << true << 0 << 0;
    QTest::newRow("missing, created") << "missing/new" << yes << true << 1 << 0;
    QTest::newRow("missing, declined") << "declined" << no << false << 1 << 0;
    // A path that is taken by a file cannot become a folder, so an error is expected straight away
    // and no offer to create it.
    QTest::newRow("a file") << "a-file.txt" << yes << false << 0 << 1;
    QTest::newRow("nothing typed") << "" << yes << false << 0 << 1;
}

void TstHostWindow::outputFolderPrepare()
{
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(bool, usable);
    QFETCH(int, questions);
    QFETCH(int, errors);
    // New for each data row, so "missing/new" does not exist when its case begins.
    QTemporaryDir base;
    QVERIFY(QDir().mkpath(base.filePath(QStringLiteral("existing"))));
    QFile file(base.filePath(QStringLiteral("a-file.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    MvOutputFolderBar bar;
    // An empty entry has to stay empty. Passed through filePath it would name the base folder,
    // which exists, and the case would test something else.
    const QString path = typed.isEmpty() ? QString() : base.filePath(typed);
    auto* edit = bar.findChild<QLineEdit*>(QStringLiteral("editOutputFolder"));
    edit->setText(QDir::toNativeSeparators(path));
    // Has to exist before prepareFolder is called, so that it can answer the message boxes; it
    // also keeps the requests that are counted below.
    JoScriptedMessageAnswerer answerer{ QDialogButtonBox::StandardButton(answer) };
    const QString prepared = bar.prepareFolder(&bar);
    // An empty result is how prepareFolder reports that the folder cannot be used.
    QCOMPARE(!prepared.isEmpty(), usable);
    int asked = 0;
    int told = 0;
    // Counted by kind, so that an error box cannot pass for a question.
    for (const JoMessageBoxRequest& request : answerer.requests()) {
        asked += request.kind == JoMessageBoxRequest::Question ? 1 : 0;
        told += request.kind == JoMessageBoxRequest::Critical ? 1 : 0;
    }
    QCOMPARE(asked, questions);
    QCOMPARE(told, errors);
    if (usable) {
        QCOMPARE(prepared, QDir::cleanPath(path));
        // In the "missing, created" case this shows that the folder was really made, including its
        // missing parent.
        QVERIFY(QFileInfo(prepared).isDir());
    } else if (!typed.isEmpty()) {
        // A declined folder must not have been created, and a file in its place must still be no
        // folder. With nothing typed there is no path to look at.
        QVERIFY(!QFileInfo(path).isDir());
    }
}

// The main function made here creates the application object that the windows need before any test
// runs.
QTEST_MAIN(TstHostWindow)
// Help > Keyboard shows every key of the previews with what it does, in a named form.
void TstHostWindow::helpListsTheKeyboard()
{
    auto window = openWindow();
    QVERIFY(window);
    // This local hides the helper function of the same name for the rest of the test.
    auto* action = window->findChild<QAction*>(QStringLiteral("actionKeyboard"));
    QVERIFY(action);
    QVERIFY(window->findChild<QMenu*>(QStringLiteral("menuHelp"))->actions().contains(action));
    QStringList listed;
    QStringList unnamed;
    // A named std::function rather than a plain lambda, because it has to pass itself to the timer
    // again.
    std::function<void()> readDialog = [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        // The dialog may not be up yet, so look again in 10 ms. Until it is found nothing closes
        // it and the trigger below does not return.
        if (!dialog) {
            QTimer::singleShot(10, readDialog);
            return;
        }
        // Names and table are read while the dialog is open and checked only after it has closed.
        collectUnnamed(dialog, unnamed);
        if (auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("tblKeys"))) {
            for (int row = 0; row < table->rowCount(); ++row)
                listed << table->item(row, 0)->text() + QStringLiteral(" = ") + table->item(row, 1)->text();
        }
        dialog->close();
    };
    // Queued before the trigger, which blocks in the dialog; the reading happens from the dialog's
    // event loop.
    QTimer::singleShot(0, readDialog);
    action->trigger();
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    const QStringList keys{ "Space", "J", "K", "L", "Left / Right", "Shift+Left / Shift+Right", "Home / End", "I", "O" };
    // Checked before the loop, which uses one index for both lists. A dialog without the table
    // leaves the list empty and fails here with 0 against 9.
    QCOMPARE(listed.size(), keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        // The separator takes three characters, so the description needs at least two. For "J" the
        // line must be longer than 1 + 4 = 5: "J = x" has five and fails.
        QVERIFY2(listed.at(i).startsWith(keys.at(i) + QStringLiteral(" = ")) && listed.at(i).size() > keys.at(i).size() + 4,
                 qPrintable(listed.at(i)));
    }
    QVERIFY(HostFixture::activate(window.get()));
}

#include "tst_host_window.moc"
