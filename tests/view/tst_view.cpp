// The task view: model wiring, both modes' layout, the header check box, selection, per-row
// signals and file drop.

#include "view/mvcheckboxheaderview.h"
#include "view/mvvideoiteminputdelegate.h"
#include "view/mvvideoitemoperationdelegate.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"
#include "testskin.h"
#include "testviewtree.h"

#include "framework/joresourcemgr.h"

#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

using Item = MvVideoModelItem;

namespace {

// Gives null if the view has a header of another class. The tests dereference the result at once,
// so they rely on the view having installed its own check box header.
MvCheckBoxHeaderView* headerOf(MvVideoView* view)
{
    return qobject_cast<MvCheckBoxHeaderView*>(view->header());
}

// Works from the header's current geometry, so the point stays right after a resize, a moved
// column or a scroll. It is in the coordinates of the header's viewport, which is where the clicks
// are sent. A check section must be set first; a bare header reports -1 for it.
QPoint headerBoxCentre(MvCheckBoxHeaderView* header)
{
    const int section = header->checkSection();
    const QRect sectionRect(header->sectionViewportPosition(section), 0,
                            header->sectionSize(section), header->viewport()->height());
    return header->checkBoxRect(sectionRect).center();
}

// The states come back as ints in the order of the items, so one comparison with QList<int>(n,
// state) covers a whole tree.
QList<int> checkStates(const QList<TestViewItem*>& items)
{
    QList<int> states;
    for (TestViewItem* item : items)
        states << int(item->checkState());
    return states;
}

} // namespace

// QTest runs the private slots in the order declared here, calling cleanup() after each one. A
// slot named with _data fills the table for the test of the same name, which then runs once per
// row. The tests share only m_skin and the JoResourceMgr singleton; each builds its own model and
// view, so a test can change its tree freely.
class TstView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void acceptsOnlyItsModel();
    void sameModelAgainChangesNothing();
    void viewIsTheModelsThumbnailSource();
    void hiddenProfileColumnKeepsPlainCells();
    void listModeColumns_data();
    void listModeColumns();
    void reportModeFirstLayout_data();
    void reportModeFirstLayout();
    void reportModeRemembersUserWidths();
    void rowHeights_data();
    void rowHeights();
    void expandingMovesTheGroupEnd();
    void insertedRowMovesTheGroupEnd();
    void groupLastItem_data();
    void groupLastItem();
    void expandAllKeepsGroupEnds();
    void levelCountsAncestors();

    void emptyModelUnchecksHeader();
    void headerFollowsItemChecks();
    void headerBoxCycles();
    void headerPressWithoutReleaseInside();
    void headerSameStateEmitsNothing();
    void wholeListChangeKeepsTheViewsState();

    void selectionQueries();
    void contextMenuSelectsRowUnderCursor();
    void playSignalWaits();
    void pauseSignalIsImmediate();
    void playingItemAmongSeveralSelectedDoesNothing();
    void operationButtonsSignalAfterDelay_data();
    void operationButtonsSignalAfterDelay();
    void firstChildCannotMoveUp();
    void doubleClickOnButtonTriggersNothing();

    void dragNeedsUrls();
    void dropReachesFileDropped();

    void nineParts();
    void nothingForNullPixmapOrUnsetBorder();
    void listCardsFollowRowPlaceAndState();

private:
    // The helpers below are plain private methods, not slots, because QTest would otherwise try to
    // run them as tests.
    void clickOperation(TestViewTree& tree, TestViewItem* item,
                        MvVideoItemOperationDelegate::Button button);
    QRect operationRect(TestViewTree& tree, TestViewItem* item,
                        MvVideoItemOperationDelegate::Button button);
    QRect playButtonRect(TestViewTree& tree, TestViewItem* item);

    // One skin serves all tests. Its pictures lie in a temporary directory that goes when this
    // object is destroyed, so the files outlive every view that a test creates.
    TestSkin m_skin;
};

// Runs once before the first test. The root is set on a singleton, so it holds for all tests that
// follow and none of them sets it again.
void TstView::initTestCase()
{
    JoResourceMgr::instance()->setProductResourceRoot(QStringLiteral(MV_RESOURCE_DIR));
}

// Runs after each test and each data row, also when a check failed halfway. Without it a zoom of
// 1.5 from one row would reach the next test, and those that set no zoom count on rows of 58
// pixels.
void TstView::cleanup()
{
    JoResourceMgr::setZoomDPIOverride(0);
}

// A model of another class is refused outright: the view ends up with no model at all, not with a
// base-class model that mvVideoModel() cannot return.
void TstView::acceptsOnlyItsModel()
{
    MvVideoView view;
    QStandardItemModel other(3, 3);
    view.setModel(&other);
    QVERIFY(view.model() == nullptr);
    QVERIFY(view.mvVideoModel() == nullptr);
}

// The tree's view already holds this model when the test starts, so the second setModel() has to
// be a no-op. A model reset would show that the view had set itself up again.
void TstView::sameModelAgainChangesNothing()
{
    TestViewTree tree;
    QSignalSpy resets(&tree.model, &QAbstractItemModel::modelReset);
    tree.view->setModel(&tree.model);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(tree.view->mvVideoModel(), &tree.model);
    // The view chose the columns it shows, in its own order.
    QCOMPARE(tree.model.columnCount(), 7);
    QCOMPARE(tree.column(Item::mvvideo_column_name), 0);
    QCOMPARE(tree.column(Item::mvvideo_column_duration), 1);
    QCOMPARE(tree.column(Item::mvvideo_column_trimmed_length), 2);
    QCOMPARE(tree.column(Item::mvvideo_column_profile), 3);
    QCOMPARE(tree.column(Item::mvvideo_column_operation), 4);
    QCOMPARE(tree.column(Item::mvvideo_column_output), 5);
    QCOMPARE(tree.column(Item::mvvideo_column_3dflags), 6);
    // The check box belongs to the section of the name column, logical column 0.
    QCOMPARE(headerOf(tree.view.get())->checkSection(), 0);
    QCOMPARE(tree.view->header()->objectName(), QStringLiteral("mvCheckBoxHeaderView"));
}

// Setting the model also links it back to the view for pictures: the small audio image read
// through the model has to equal the view's own.
void TstView::viewIsTheModelsThumbnailSource()
{
    TestViewTree tree;
    QVERIFY(!tree.model.imgThumbVideoImage().isNull());
    QCOMPARE(tree.model.imgThumbAudioImageSmall(), tree.view->imgThumbAudioImageSmall());
}

// Despite its name, hideProfileColumn() does not hide the section. It only keeps the view from
// installing the profile delegate, so the cells fall back to the default painting, while other
// columns such as output keep their delegates.
void TstView::hiddenProfileColumnKeepsPlainCells()
{
    TestViewTree tree;
    const int profile = tree.column(Item::mvvideo_column_profile);
    QVERIFY(tree.view->itemDelegateForColumn(profile));
    MvVideoModel other;
    MvVideoView view;
    // Called before setModel() here, so that the wish is known when the view gets its model.
    view.hideProfileColumn();
    view.setModel(&other);
    // The column number was read from the first tree. It fits here too because each view gives its
    // model the same column order.
    QVERIFY(!view.itemDelegateForColumn(profile));
    QVERIFY(!view.isColumnHidden(profile));
    QVERIFY(view.itemDelegateForColumn(other.keyColumn(Item::mvvideo_column_output)));
}

// Worked through for zoom 1: type 50, profile 82, operation 36, output (900 - 145 - 36 - 82 - 50)
// / 2 = 293 after truncation, and name 900 - 293 - 50 - 82 - 36 = 439. The odd pixel lost in the
// division therefore ends up in the name column.
void TstView::listModeColumns_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QList<int>>("widths"); // name, output, type, profile, operation

    // T = int(40z + 10), P = int(72z + 10), O = int(16z + 20),
    // H = (900 - int(20 + 125z) - O - P - T) / 2, name the rest of 900.
    QTest::newRow("zoom 1") << 1.0 << QList<int>{439, 293, 50, 82, 36};
    // Here int(20 + 187.5) is 207, so output is (900 - 207 - 44 - 118 - 70) / 2 = 461 / 2,
    // truncated to 230, and name takes 438.
    QTest::newRow("zoom 1.5") << 1.5 << QList<int>{438, 230, 70, 118, 44};
}

// List mode is what a new view starts in, so no mode is set. The zoom override comes before the
// tree is built, so that the view is laid out with it from the start.
void TstView::listModeColumns()
{
    QFETCH(double, zoom);
    QFETCH(QList<int>, widths);
    JoResourceMgr::setZoomDPIOverride(zoom);
    TestViewTree tree;
    tree.show();
    QHeaderView* header = tree.view->header();
    // The header is hidden but still rules the layout: its section sizes and visual order are
    // those of the cells, which is why the test reads them from it.
    QVERIFY(header->isHidden());
    // The expected widths are worked out for exactly 900 pixels. A frame or scroll bar that took
    // some of them would make every later number wrong, so this is checked first.
    QCOMPARE(tree.view->viewport()->width(), TestViewTree::kWidth);
    const char* const order[] = {Item::mvvideo_column_name, Item::mvvideo_column_output,
                                 Item::mvvideo_column_3dflags, Item::mvvideo_column_profile,
                                 Item::mvvideo_column_operation};
    // The column number is the logical one and stays fixed; the place on screen is the visual
    // index. Output, for example, is logical column 5 but stands second.
    for (int i = 0; i < 5; ++i) {
        const int column = tree.column(order[i]);
        QCOMPARE(header->visualIndex(column), i);
        QVERIFY(!header->isSectionHidden(column));
        QCOMPARE(header->sectionSize(column), widths.at(i));
    }
    QVERIFY(header->isSectionHidden(tree.column(Item::mvvideo_column_duration)));
    QVERIFY(header->isSectionHidden(tree.column(Item::mvvideo_column_trimmed_length)));
    // A wider window widens the name and output columns only.
    tree.view->resize(TestViewTree::kWidth + 100, 600);
    // At 1000 pixels and zoom 1 the output width is (1000 - 145 - 168) / 2 = 343, which is 293 +
    // 50. Name takes the other 50, and the type column keeps its size.
    QCOMPARE(header->sectionSize(tree.column(Item::mvvideo_column_output)), widths.at(1) + 50);
    QCOMPARE(header->sectionSize(tree.column(Item::mvvideo_column_name)), widths.at(0) + 50);
    QCOMPARE(header->sectionSize(tree.column(Item::mvvideo_column_3dflags)), widths.at(2));
}

// Both rows expect the same widths, because the shares in report mode depend on the window and not
// on the zoom.
void TstView::reportModeFirstLayout_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("zoom 1") << 1.0;
    QTest::newRow("zoom 1.5") << 1.5;
}

// The shares add up to 57, so name gets 900 * 20 / 57 = 315, then 94, 252 and 189, each truncated.
// The last column would get 47 by its share but takes the remaining 50, so that the five fill the
// 900 pixels.
void TstView::reportModeFirstLayout()
{
    QFETCH(double, zoom);
    JoResourceMgr::setZoomDPIOverride(zoom);
    TestViewTree tree;
    tree.show();
    tree.view->setViewMode(MvVideoView::ViewMode_Report);
    QHeaderView* header = tree.view->header();
    QVERIFY(header->isVisible());
    // 20 : 6 : 16 : 12 : 3 of 900, the last column taking the rest.
    const QList<QPair<const char*, int>> expected = {{Item::mvvideo_column_name, 315},
                                                     {Item::mvvideo_column_trimmed_length, 94},
                                                     {Item::mvvideo_column_profile, 252},
                                                     {Item::mvvideo_column_output, 189},
                                                     {Item::mvvideo_column_3dflags, 50}};
    for (int i = 0; i < expected.size(); ++i) {
        const int column = tree.column(expected.at(i).first);
        QCOMPARE(header->visualIndex(column), i);
        QVERIFY(!header->isSectionHidden(column));
        QCOMPARE(header->sectionSize(column), expected.at(i).second);
    }
    // The operation column shows in list mode only, and duration shows in neither mode.
    QVERIFY(header->isSectionHidden(tree.column(Item::mvvideo_column_duration)));
    QVERIFY(header->isSectionHidden(tree.column(Item::mvvideo_column_operation)));
}

// Each trip through list mode makes the view store the report layout and bring it back, so the
// checks after it see restored widths and not the ones still in place.
void TstView::reportModeRemembersUserWidths()
{
    TestViewTree tree;
    tree.show();
    tree.view->setViewMode(MvVideoView::ViewMode_Report);
    QHeaderView* header = tree.view->header();
    // Stands for the user dragging the edge of the name column, from 315 to 400. The other four
    // keep the widths of the first layout.
    header->resizeSection(tree.column(Item::mvvideo_column_name), 400);
    tree.view->setViewMode(MvVideoView::ViewMode_List);
    tree.view->setViewMode(MvVideoView::ViewMode_Report);
    // Saved widths are minimums: 400, 94, 252, 189, 50 (985) do not fit 900 and stay.
    const QList<QPair<const char*, int>> saved = {{Item::mvvideo_column_name, 400},
                                                  {Item::mvvideo_column_trimmed_length, 94},
                                                  {Item::mvvideo_column_profile, 252},
                                                  {Item::mvvideo_column_output, 189},
                                                  {Item::mvvideo_column_3dflags, 50}};
    for (const auto& entry : saved)
        QCOMPARE(header->sectionSize(tree.column(entry.first)), entry.second);
    // They are proportions as well: a window twice as wide doubles them.
    tree.view->resize(985 * 2, 600);
    // 1970 is twice the saved sum of 985, so each width doubles without a remainder, for example
    // 94 to 188, and no rounding blurs the check.
    for (const auto& entry : saved)
        QCOMPARE(header->sectionSize(tree.column(entry.first)), entry.second * 2);
    // A column moved by the user keeps its place.
    header->moveSection(header->visualIndex(tree.column(Item::mvvideo_column_3dflags)), 0);
    // Another trip through list mode, which has its own column order. The type column has to
    // return to the front, with name pushed to the second place.
    tree.view->setViewMode(MvVideoView::ViewMode_List);
    tree.view->setViewMode(MvVideoView::ViewMode_Report);
    QCOMPARE(header->visualIndex(tree.column(Item::mvvideo_column_3dflags)), 0);
    QCOMPARE(header->visualIndex(tree.column(Item::mvvideo_column_name)), 1);
}

// Heights grow with the zoom from 76, 58 and 40 pixels, but the strip under the last row of a
// group stays at kBottomHeight. At zoom 1.5 that gives 114, 87, 87 + 10 = 97 and 60.
void TstView::rowHeights_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("firstLevel");
    QTest::addColumn<int>("inGroup");
    QTest::addColumn<int>("groupEnd");
    QTest::addColumn<int>("report");

    QTest::newRow("zoom 1") << 1.0 << 76 << 58 << 58 + TestViewTree::kBottomHeight << 40;
    QTest::newRow("zoom 1.5") << 1.5 << 114 << 87 << 87 + TestViewTree::kBottomHeight << 60;
    // Shows the rounding: 58 * 1.25 is 72.5 and is cut to 72. The strip is added afterwards,
    // giving 82.
    QTest::newRow("zoom 1.25") << 1.25 << 95 << 72 << 82 << 50;
}

// clip is expanded, so out1 lies inside its group and out2 ends it. solo and the collapsed group
// are first-level rows without a visible sub-item, so they get no strip.
void TstView::rowHeights()
{
    QFETCH(double, zoom);
    QFETCH(int, firstLevel);
    QFETCH(int, inGroup);
    QFETCH(int, groupEnd);
    QFETCH(int, report);
    JoResourceMgr::setZoomDPIOverride(zoom);
    TestViewTree tree;
    tree.show();
    TestVideoView* view = tree.view.get();
    QCOMPARE(view->rowHeight(tree.index(tree.clip)), firstLevel);
    QCOMPARE(view->rowHeight(tree.index(tree.out1)), inGroup);
    QCOMPARE(view->rowHeight(tree.index(tree.out2)), groupEnd);
    QCOMPARE(view->rowHeight(tree.index(tree.solo)), firstLevel);
    QCOMPARE(view->rowHeight(tree.index(tree.group)), firstLevel);

    view->setViewMode(MvVideoView::ViewMode_Report);
    // QTreeView keeps the row heights of its last layout and puts a new one off until events run.
    // Running it now makes rowHeight() answer for the new mode.
    view->executeDelayedItemsLayout();
    for (TestViewItem* item : {tree.clip, tree.out1, tree.out2, tree.solo})
        QCOMPARE(view->rowHeight(tree.index(item)), report);

    // Going back has to bring the strip under out2 back as well, so nothing from report mode may
    // stay behind in the stored heights.
    view->setViewMode(MvVideoView::ViewMode_List);
    view->executeDelayedItemsLayout();
    QCOMPARE(view->rowHeight(tree.index(tree.clip)), firstLevel);
    QCOMPARE(view->rowHeight(tree.index(tree.out2)), groupEnd);
}

// The strip sits under the last visible row of a group, so it moves without any change in the
// model: to sub when group opens, on to leaf when sub opens, and back to sub when that closes.
void TstView::expandingMovesTheGroupEnd()
{
    TestViewTree tree;
    tree.show();
    TestVideoView* view = tree.view.get();
    view->expand(tree.index(tree.group));
    // Lets the layout run that the expansion has put off; until then the rows could still have
    // their former heights. The same goes for the steps below.
    QCoreApplication::processEvents();
    QCOMPARE(view->rowHeight(tree.index(tree.sub)), 58 + TestViewTree::kBottomHeight);
    view->expand(tree.index(tree.sub));
    QCoreApplication::processEvents();
    QCOMPARE(view->rowHeight(tree.index(tree.sub)), 58);
    QCOMPARE(view->rowHeight(tree.index(tree.leaf)), 58 + TestViewTree::kBottomHeight);
    view->collapse(tree.index(tree.sub));
    QCoreApplication::processEvents();
    QCOMPARE(view->rowHeight(tree.index(tree.sub)), 58 + TestViewTree::kBottomHeight);
}

// Adding a row after out2 also changes out2 itself: it loses the strip and shrinks from 68 to 58
// pixels. A relayout of the new row alone would not be enough.
void TstView::insertedRowMovesTheGroupEnd()
{
    TestViewTree tree;
    tree.show();
    auto* out3 = new TestViewItem(&tree.model, QStringLiteral("out3"));
    out3->setOutput(320, 240);
    // Position -1 appends, so out3 becomes the last child of clip.
    QVERIFY(tree.clip->insertChildItem(out3, -1));
    QCoreApplication::processEvents();
    tree.view->executeDelayedItemsLayout();
    QCOMPARE(tree.view->rowHeight(tree.index(tree.out2)), 58);
    QCOMPARE(tree.view->rowHeight(tree.index(out3)), 58 + TestViewTree::kBottomHeight);
}

// clip is expanded in the tree from the start, so its children need no flags. The two flags open
// group and sub, which decides whether sub or its child leaf closes that group.
void TstView::groupLastItem_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("groupExpanded");
    QTest::addColumn<bool>("subExpanded");
    QTest::addColumn<bool>("last");

    // A first-level row is never the end of a group by itself; the strip belongs to sub-items.
    QTest::newRow("first-level row") << "clip" << false << false << false;
    QTest::newRow("first of two children") << "out1" << false << false << false;
    QTest::newRow("last of two children") << "out2" << false << false << true;
    QTest::newRow("collapsed last child") << "sub" << true << false << true;
    QTest::newRow("expanded last child") << "sub" << true << true << false;
    QTest::newRow("its last descendant") << "leaf" << true << true << true;
}

// An expanded row normally passes the end of the group on to its last child. A row marked as
// expanded but without children has nobody to pass it to, so it must still count as the last one.
void TstView::expandAllKeepsGroupEnds()
{
    TestViewTree tree;
    tree.show();
    // Expanding everything marks the rows without children as expanded as well.
    tree.view->expandAll();
    QVERIFY(tree.view->isItemVisibleGroupLastItem(tree.index(tree.out2)));
    QVERIFY(tree.view->isItemVisibleGroupLastItem(tree.index(tree.leaf)));
    // sub does have a child, so here the expanded mark counts and leaf ends the group.
    QVERIFY(!tree.view->isItemVisibleGroupLastItem(tree.index(tree.sub)));
    tree.view->executeDelayedItemsLayout();
    QCOMPARE(tree.view->rowHeight(tree.index(tree.out2)), 58 + TestViewTree::kBottomHeight);
}

void TstView::groupLastItem()
{
    QFETCH(QString, row);
    QFETCH(bool, groupExpanded);
    QFETCH(bool, subExpanded);
    QFETCH(bool, last);
    TestViewTree tree;
    // The view is not shown in this test, so the answer has to come from the model and the
    // expanded marks, not from painted rows.
    tree.view->setExpanded(tree.index(tree.group), groupExpanded);
    tree.view->setExpanded(tree.index(tree.sub), subExpanded);
    const QMap<QString, TestViewItem*> items = {{"clip", tree.clip}, {"out1", tree.out1},
                                                {"out2", tree.out2}, {"sub", tree.sub},
                                                {"leaf", tree.leaf}};
    const QModelIndex index = tree.index(items.value(row));
    QCOMPARE(tree.view->isItemVisibleGroupLastItem(index), last);
    // Any cell of the row answers for the row.
    QCOMPARE(tree.view->isItemVisibleGroupLastItem(
                 index.sibling(index.row(), tree.column(Item::mvvideo_column_output))),
             last);
}

// Levels start at 1 for first-level rows and go up by one for each ancestor, so leaf under group >
// sub is 3. The invalid root index gives -1.
void TstView::levelCountsAncestors()
{
    TestViewTree tree;
    QCOMPARE(tree.view->levelForIndex(QModelIndex()), -1);
    QCOMPARE(tree.view->levelForIndex(tree.index(tree.clip)), 1);
    QCOMPARE(tree.view->levelForIndex(tree.index(tree.out1)), 2);
    QCOMPARE(tree.view->levelForIndex(tree.index(tree.leaf)), 3);
    // Without root decoration each level is one lower, so leaf drops from 3 to 2. Code that
    // compares levels with fixed numbers depends on this setting.
    tree.view->setRootIsDecorated(false);
    QCOMPARE(tree.view->levelForIndex(tree.index(tree.leaf)), 2);
    // Only the column differs between these two cells. out1 and out2 share a parent, so the
    // negative case below shows that the row number counts as well.
    QVERIFY(tree.view->areIndicesOfSameRow(tree.index(tree.out1),
                                           tree.index(tree.out1, Item::mvvideo_column_output)));
    QVERIFY(!tree.view->areIndicesOfSameRow(tree.index(tree.out1), tree.index(tree.out2)));
}

// An empty list shows an unchecked box whatever was asked of the model before, as there is nothing
// that could be checked.
void TstView::emptyModelUnchecksHeader()
{
    MvVideoModel model;
    model.checkAll();
    MvVideoView view;
    view.setModel(&model);
    QCOMPARE(headerOf(&view)->checkState(), int(Qt::Unchecked));

    TestViewTree tree;
    MvCheckBoxHeaderView* header = headerOf(tree.view.get());
    QCOMPARE(header->checkState(), int(Qt::Checked));
    // Taking the three first-level items empties the list, since their children go with them. A
    // taken item no longer belongs to the tree, so the test deletes it.
    for (TestViewItem* item : {tree.clip, tree.solo, tree.group}) {
        QVERIFY(tree.model.rootItem()->takeChildItem(item));
        delete item;
    }
    QCOMPARE(tree.model.rowCount(), 0);
    QCOMPARE(header->checkState(), int(Qt::Unchecked));
    // The first item in a list that has been emptied turns the header back to checked and is
    // checked itself, so the two agree.
    auto* item = new TestViewItem(&tree.model, QStringLiteral("again"));
    QVERIFY(tree.model.rootItem()->insertChildItem(item, -1));
    QCOMPARE(header->checkState(), int(Qt::Checked));
    QCOMPARE(item->checkState(), Qt::Checked);
}

// Follows the direction from items to header. With one of three first-level rows unchecked the
// header is partial; only when all three are off does it become unchecked.
void TstView::headerFollowsItemChecks()
{
    TestViewTree tree;
    MvCheckBoxHeaderView* header = headerOf(tree.view.get());
    QCOMPARE(header->checkState(), int(Qt::Checked));
    QVERIFY(tree.model.setData(tree.index(tree.solo), Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(header->checkState(), int(Qt::PartiallyChecked));
    // Partial leaves the items alone.
    QCOMPARE(tree.clip->checkState(), Qt::Checked);
    // Unchecking the parents is enough: out1 is never touched directly, yet it follows clip.
    for (TestViewItem* item : {tree.clip, tree.group})
        QVERIFY(tree.model.setData(tree.index(item), Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(header->checkState(), int(Qt::Unchecked));
    QCOMPARE(tree.out1->checkState(), Qt::Unchecked);
}

// A change over many rows lays the rows out again: what is open, current and scrolled to
// stays, and the rows are drawn as a view opened on the changed list draws them.
void TstView::wholeListChangeKeepsTheViewsState()
{
    // The low window of 150 pixels is what makes this test work: the rows need 354 at zoom 1, so
    // there is something to scroll.
    TestViewTree tree;
    tree.view->resize(TestViewTree::kWidth, 150);
    tree.show();
    tree.view->setCurrentItem(tree.index(tree.solo));
    tree.view->verticalScrollBar()->setValue(40);
    // Read back, because the scroll bar may limit the value it is given. The later check compares
    // with what was really set.
    const int scrolled = tree.view->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);
    const QImage before = tree.view->viewport()->grab().toImage();

    // Changes every row in one go. The events are processed afterwards so that any layout put off
    // by the change has run before the state is read.
    tree.model.uncheckAll();
    QCoreApplication::processEvents();
    QVERIFY(tree.view->isExpanded(tree.index(tree.clip)));
    QVERIFY(!tree.view->isExpanded(tree.index(tree.group)));
    QCOMPARE(tree.view->currentItem(), tree.index(tree.solo));
    QCOMPARE(tree.view->verticalScrollBar()->value(), scrolled);
    const QImage after = tree.view->viewport()->grab().toImage();
    // Guards the comparison below: if the check boxes had not been redrawn, both pictures would be
    // equal and the test would prove nothing.
    QVERIFY(after != before);

    // A second tree reaches the same state by the other route, unchecked before it is shown. Size,
    // current row and scroll position must match the first one, or the pictures would differ for
    // that reason alone.
    TestViewTree opened;
    opened.view->resize(TestViewTree::kWidth, 150);
    opened.model.uncheckAll();
    opened.show();
    opened.view->setCurrentItem(opened.index(opened.solo));
    opened.view->verticalScrollBar()->setValue(40);
    QCOMPARE(opened.view->viewport()->grab().toImage(), after);
}

// A click on a partial box checks everything; after that the clicks alternate between unchecked
// and checked. Partial is never the result of a click, only of items that differ.
void TstView::headerBoxCycles()
{
    TestViewTree tree;
    tree.show();
    // In list mode the header is hidden, so only report mode offers a box to click.
    tree.view->setViewMode(MvVideoView::ViewMode_Report);
    MvCheckBoxHeaderView* header = headerOf(tree.view.get());
    QVERIFY(tree.model.setData(tree.index(tree.solo), Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(header->checkState(), int(Qt::PartiallyChecked));
    // Created after the partial state was set, so it counts only the changes made by the clicks.
    QSignalSpy changes(header, &MvCheckBoxHeaderView::checkStateChanged);
    const QList<TestViewItem*> items = {tree.clip, tree.out1, tree.out2, tree.solo, tree.group,
                                        tree.sub, tree.leaf};

    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, headerBoxCentre(header));
    QCOMPARE(header->checkState(), int(Qt::Checked));
    // The click reaches all seven items, including sub and leaf inside the collapsed group.
    QCOMPARE(checkStates(items), QList<int>(items.size(), int(Qt::Checked)));

    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, headerBoxCentre(header));
    QCOMPARE(header->checkState(), int(Qt::Unchecked));
    QCOMPARE(checkStates(items), QList<int>(items.size(), int(Qt::Unchecked)));
    QVERIFY(tree.model.isVirtualRootUnchecked());

    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, headerBoxCentre(header));
    QCOMPARE(header->checkState(), int(Qt::Checked));
    QCOMPARE(checkStates(items), QList<int>(items.size(), int(Qt::Checked)));
    // One signal for each click. The items changed by a click report back to the header as well,
    // and that must not lead to further signals.
    QCOMPARE(changes.count(), 3);
}

// The box acts only if press and release both fall inside it, as with a normal button, so a user
// can still back out by dragging away.
void TstView::headerPressWithoutReleaseInside()
{
    TestViewTree tree;
    tree.show();
    tree.view->setViewMode(MvVideoView::ViewMode_Report);
    MvCheckBoxHeaderView* header = headerOf(tree.view.get());
    QSignalSpy changes(header, &MvCheckBoxHeaderView::checkStateChanged);
    const QPoint box = headerBoxCentre(header);
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, box);
    // 150 pixels to the right lies well off the box but at the same height.
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, box + QPoint(150, 0));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(header->checkState(), int(Qt::Checked));
    // A release inside without a press inside changes nothing either.
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, box + QPoint(150, 0));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, box);
    QCOMPARE(changes.count(), 0);
}

// A new header starts unchecked, so setting that state first is no change. Of the three calls only
// the first one with the partial state emits, which also keeps header and model from answering
// each other without end.
void TstView::headerSameStateEmitsNothing()
{
    MvCheckBoxHeaderView header(Qt::Horizontal);
    QSignalSpy changes(&header, &MvCheckBoxHeaderView::checkStateChanged);
    header.setCheckState(Qt::Unchecked);
    QCOMPARE(changes.count(), 0);
    header.setCheckState(Qt::PartiallyChecked);
    header.setCheckState(Qt::PartiallyChecked);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().first().toInt(), int(Qt::PartiallyChecked));
    // A header by itself has no section for the box; -1 means none.
    QCOMPARE(header.checkSection(), -1);
}

// Rows are the unit of selection: selecting a cell in the output column selects the whole row, and
// the signal and queries name the row by a single index instead of one per cell.
void TstView::selectionQueries()
{
    TestViewTree tree;
    MvVideoView* view = tree.view.get();
    QSignalSpy changes(view, &MvVideoView::selectedItemsChanged);
    view->selectItem(tree.index(tree.out1, Item::mvvideo_column_output));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.last().first().value<QModelIndexList>(),
             QModelIndexList{tree.index(tree.out1)});
    QCOMPARE(view->currentItem(), tree.index(tree.out1));
    QVERIFY(view->isItemSelected(tree.index(tree.out1, Item::mvvideo_column_3dflags)));
    QVERIFY(!view->isItemSelected(tree.index(tree.out2)));

    view->selectionModel()->select(tree.index(tree.solo),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(view->selectedItems().size(), 2);
    // There is a current item only while exactly one row is selected. With two rows the index is
    // invalid, so callers have to test it.
    QVERIFY(!view->currentItem().isValid());
    view->setCurrentItem(tree.index(tree.clip));
    // Setting a current item replaces the selection, which drops the other two rows.
    QCOMPARE(view->selectedItems(), QModelIndexList{tree.index(tree.clip)});
}

// A context menu on a selected row keeps a multiple selection, so that the menu can act on all of
// it. On another row the selection first moves to that row. The request goes out in both cases.
void TstView::contextMenuSelectsRowUnderCursor()
{
    TestViewTree tree;
    tree.show();
    MvVideoView* view = tree.view.get();
    view->selectItem(tree.index(tree.clip));
    view->selectionModel()->select(tree.index(tree.out1),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QSignalSpy requests(view, &QWidget::customContextMenuRequested);
    const QPoint onSelected = view->visualRect(tree.index(tree.out1)).center();
    QContextMenuEvent keep(QContextMenuEvent::Mouse, onSelected,
                           view->viewport()->mapToGlobal(onSelected));
    // sendEvent() returns once the event has been handled, so the selection can be checked without
    // waiting.
    QCoreApplication::sendEvent(view->viewport(), &keep);
    QCOMPARE(view->selectedItems().size(), 2);
    const QPoint onOther = view->visualRect(tree.index(tree.solo)).center();
    QContextMenuEvent other(QContextMenuEvent::Mouse, onOther,
                            view->viewport()->mapToGlobal(onOther));
    QCoreApplication::sendEvent(view->viewport(), &other);
    QCOMPARE(view->selectedItems(), QModelIndexList{tree.index(tree.solo)});
    QCOMPARE(requests.count(), 2);
}

// Asks the delegate of the name column where it puts the button instead of repeating its layout
// here. The cell rectangle comes from visualRect(), so the result can be clicked in the viewport
// as it is.
QRect TstView::playButtonRect(TestViewTree& tree, TestViewItem* item)
{
    auto* delegate =
        qobject_cast<MvVideoItemInputDelegate*>(tree.view->itemDelegateForColumn(0));
    const QModelIndex index = tree.index(item);
    QRect thumbnail;
    QRect button;
    int slotWidth = 0;
    delegate->thumbnailRects(tree.view->cellOption(index), index, thumbnail, button, slotWidth);
    return button;
}

// The row under the button becomes current at once, while the play signal follows later. The
// signal names no row, so whoever handles it depends on the current item being right by then.
void TstView::playSignalWaits()
{
    TestViewTree tree;
    m_skin.apply(tree.view.get());
    tree.show();
    MvVideoView* view = tree.view.get();
    view->selectItem(tree.index(tree.clip));
    QSignalSpy play(view, &MvVideoView::triggerCurItemPlay);
    const QRect button = playButtonRect(tree, tree.solo);
    QVERIFY(!button.isEmpty());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, button.center());
    // No events have run since the click, so a signal counted here would have been sent directly
    // from the mouse handler.
    QCOMPARE(play.count(), 0);
    QCOMPARE(view->currentItem(), tree.index(tree.solo));
    // Returns as soon as the signal comes; the 2000 ms are only an upper limit for slow machines.
    QVERIFY(play.wait(2000));
    QCOMPARE(play.count(), 1);
    QCOMPARE(view->currentItem(), tree.index(tree.solo));

    // Without a source there is nothing to play.
    view->triggerItemPlayEvent(tree.index(tree.group));
    // Proving that a signal does not come takes a wait longer than the view's delay. If that delay
    // is ever raised to 400 ms or more, this wait and the similar ones below have to grow with it.
    QVERIFY(!play.wait(400));
}

// The same button pauses when its item is playing. Unlike play, the signal is there as soon as the
// click returns, and no play signal may trail behind it.
void TstView::pauseSignalIsImmediate()
{
    TestViewTree tree;
    m_skin.apply(tree.view.get());
    tree.show();
    MvVideoView* view = tree.view.get();
    tree.solo->setPlayState(Item::Play_Playing);
    view->selectItem(tree.index(tree.solo));
    QSignalSpy play(view, &MvVideoView::triggerCurItemPlay);
    QSignalSpy pause(view, &MvVideoView::triggerCurItemPause);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, playButtonRect(tree, tree.solo).center());
    QCOMPARE(pause.count(), 1);
    QVERIFY(!play.wait(400));
}

// Pausing needs the playing item to be the only one selected. Neither signal comes, and the
// selection of two rows stays as it was.
void TstView::playingItemAmongSeveralSelectedDoesNothing()
{
    TestViewTree tree;
    MvVideoView* view = tree.view.get();
    tree.solo->setPlayState(Item::Play_Playing);
    view->selectItem(tree.index(tree.solo));
    view->selectionModel()->select(tree.index(tree.clip),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QSignalSpy play(view, &MvVideoView::triggerCurItemPlay);
    QSignalSpy pause(view, &MvVideoView::triggerCurItemPause);
    // Calls the handler directly, since a real click would first reduce the selection to one row.
    view->triggerItemPlayEvent(tree.index(tree.solo));
    QVERIFY(!play.wait(400));
    QCOMPARE(pause.count(), 0);
    QCOMPARE(view->selectedItems().size(), 2);
}

// Searches the layout that the delegate itself reports for this cell. A button that is not laid
// out there gives an empty rectangle.
QRect TstView::operationRect(TestViewTree& tree, TestViewItem* item,
                             MvVideoItemOperationDelegate::Button button)
{
    const QModelIndex index = tree.index(item, Item::mvvideo_column_operation);
    auto* delegate = qobject_cast<MvVideoItemOperationDelegate*>(
        tree.view->itemDelegateForColumn(index.column()));
    for (const auto& entry : delegate->buttonLayout(tree.view->cellOption(index), index)) {
        if (entry.button == button)
            return entry.rect;
    }
    return QRect();
}

// The check for an empty rectangle keeps the click from landing at a meaningless point. If it
// fails, only this helper returns; the calling test is marked as failed but runs on.
void TstView::clickOperation(TestViewTree& tree, TestViewItem* item,
                             MvVideoItemOperationDelegate::Button button)
{
    const QRect rect = operationRect(tree, item, button);
    QVERIFY(!rect.isEmpty());
    QTest::mouseClick(tree.view->viewport(), Qt::LeftButton, {}, rect.center());
}

// The button travels as an int and is cast back in the test. The SIGNAL() text has to match the
// declared signature exactly, as it is looked up at run time. Move up has no row because the test
// clicks out1, a first child.
void TstView::operationButtonsSignalAfterDelay_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("profile setting") << int(MvVideoItemOperationDelegate::Button_ProfileSetting)
                                     << QByteArray(SIGNAL(triggerCurItemProfileSetting()));
    QTest::newRow("delete") << int(MvVideoItemOperationDelegate::Button_Delete)
                            << QByteArray(SIGNAL(triggerCurItemDelete()));
    QTest::newRow("move down") << int(MvVideoItemOperationDelegate::Button_MoveDown)
                               << QByteArray(SIGNAL(triggerCurItemMoveDown()));
}

// solo is selected first, so the last check shows that the click itself made out1 current. These
// signals carry no argument, so the current item tells the receiver which row is meant.
void TstView::operationButtonsSignalAfterDelay()
{
    QFETCH(int, button);
    QFETCH(QByteArray, signal);
    TestViewTree tree;
    m_skin.apply(tree.view.get());
    tree.show();
    MvVideoView* view = tree.view.get();
    view->selectItem(tree.index(tree.solo));
    QSignalSpy spy(view, signal.constData());
    clickOperation(tree, tree.out1, MvVideoItemOperationDelegate::Button(button));
    QCOMPARE(spy.count(), 0);
    QVERIFY(spy.wait(2000));
    QCOMPARE(view->currentItem(), tree.index(tree.out1));
}

// out1 has no sibling above and out2 none below, so these clicks must do nothing. The two buttons
// are still laid out, since clickOperation() needs a rectangle to hit.
void TstView::firstChildCannotMoveUp()
{
    TestViewTree tree;
    m_skin.apply(tree.view.get());
    tree.show();
    MvVideoView* view = tree.view.get();
    QSignalSpy up(view, &MvVideoView::triggerCurItemMoveUp);
    QSignalSpy down(view, &MvVideoView::triggerCurItemMoveDown);
    clickOperation(tree, tree.out1, MvVideoItemOperationDelegate::Button_MoveUp);
    clickOperation(tree, tree.out2, MvVideoItemOperationDelegate::Button_MoveDown);
    // Both clicks came before this wait, so it covers the move down signal too and its count can
    // be read straight away.
    QVERIFY(!up.wait(400));
    QCOMPARE(down.count(), 0);
    // Both are drawn with their disabled pictures.
    const QImage shot = view->viewport()->grab().toImage();
    // Each picture has one solid colour, so the centre pixel tells which was drawn. Viewport
    // coordinates serve as picture coordinates here, which takes a device pixel ratio of 1.
    QCOMPARE(shot.pixelColor(operationRect(tree, tree.out1,
                                           MvVideoItemOperationDelegate::Button_MoveUp).center()),
             TestSkin::moveUpDisabled);
    QCOMPARE(shot.pixelColor(operationRect(tree, tree.out2,
                                           MvVideoItemOperationDelegate::Button_MoveDown).center()),
             TestSkin::moveDownDisabled);
    QCOMPARE(shot.pixelColor(operationRect(tree, tree.out2,
                                           MvVideoItemOperationDelegate::Button_MoveUp).center()),
             TestSkin::moveUp);
}

// The delegate takes the double click, as its return value of true shows, but does nothing with
// it. Otherwise a quick second click on delete could remove one more row.
void TstView::doubleClickOnButtonTriggersNothing()
{
    TestViewTree tree;
    m_skin.apply(tree.view.get());
    tree.show();
    MvVideoView* view = tree.view.get();
    QSignalSpy remove(view, &MvVideoView::triggerCurItemDelete);
    const QModelIndex index = tree.index(tree.out1, Item::mvvideo_column_operation);
    const QPoint centre =
        operationRect(tree, tree.out1, MvVideoItemOperationDelegate::Button_Delete).center();
    // Built by hand and given straight to the delegate, so that no single press and release takes
    // part and triggers the button in the normal way.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, centre,
                            view->viewport()->mapToGlobal(centre), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QAbstractItemDelegate* delegate = view->itemDelegateForColumn(index.column());
    QVERIFY(delegate->editorEvent(&doubleClick, &tree.model, tree.view->cellOption(index), index));
    QVERIFY(!remove.wait(400));
}

// Only a drag that carries URLs is accepted. Plain text is turned down both on entering and on
// moving.
void TstView::dragNeedsUrls()
{
    TestViewTree tree;
    tree.show();
    QWidget* viewport = tree.view->viewport();
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.mp4"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &files,
                          Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    QVERIFY(enter.isAccepted());
    // The source offers copy and move; the view settles on copy, so the source has no reason to
    // remove its files.
    QCOMPARE(enter.dropAction(), Qt::CopyAction);

    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton,
                            Qt::NoModifier);
    // The flag is cleared beforehand, so if it is set afterwards, the view's handler has set it.
    refused.ignore();
    QCoreApplication::sendEvent(viewport, &refused);
    QVERIFY(!refused.isAccepted());
    QDragMoveEvent move(QPoint(20, 20), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    move.ignore();
    QCoreApplication::sendEvent(viewport, &move);
    QVERIFY(!move.isAccepted());
}

// The list handed on has one entry for each URL, in the same order. Folders pass like files, and a
// web address, having no local path, becomes an empty string, so receivers must expect empty
// entries.
void TstView::dropReachesFileDropped()
{
    TestViewTree tree;
    tree.show();
    QSignalSpy dropped(tree.view.get(), &MvVideoView::fileDropped);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/media/b clip.mkv")),
                  QUrl::fromLocalFile(QStringLiteral("/media/folder")),
                  QUrl(QStringLiteral("https://example.org/c.mp4"))});
    // Qt delivers a drop to the widget that accepted the enter event, so the enter has to come
    // first, as in a real drag.
    QDragEnterEvent enter(QPoint(30, 30), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree.view->viewport(), &enter);
    QDropEvent drop(QPointF(30, 30), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree.view->viewport(), &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.first().first().toStringList(),
             QStringList({QStringLiteral("/media/b clip.mkv"), QStringLiteral("/media/folder"),
                          QString()}));
    // Nothing to hand over without URLs.
    QMimeData text;
    text.setText(QStringLiteral("x"));
    QDragEnterEvent textEnter(QPoint(30, 30), Qt::CopyAction, &text, Qt::LeftButton,
                              Qt::NoModifier);
    QCoreApplication::sendEvent(tree.view->viewport(), &textEnter);
    QDropEvent none(QPointF(30, 30), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tree.view->viewport(), &none);
    // Still the one signal from the first drop: text without URLs emits nothing, not even an empty
    // list.
    QCOMPARE(dropped.count(), 1);
}

// Checks that a border cuts a picture into nine parts. Block (y / 3) * 3 + x / 3 has the hue block
// * 40, so the pixel at (7, 4) is in block 5, the right edge, with hue 200. A wrong part shows up
// as a wrong colour.
void TstView::nineParts()
{
    // A 9 x 9 picture of nine 3 x 3 blocks, each in its own colour.
    QImage source(9, 9, QImage::Format_ARGB32);
    QList<QColor> colours;
    for (int block = 0; block < 9; ++block)
        colours << QColor::fromHsv(block * 40, 255, 255);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x)
            source.setPixelColor(x, y, colours.at((y / 3) * 3 + x / 3));
    }
    MvSkinBorder border;
    border.setText(QStringLiteral("3,3,3,3"));
    TestVideoView view;
    QImage target(40, 30, QImage::Format_ARGB32);
    target.fill(Qt::black);
    QPainter painter(&target);
    // The rectangle is larger than the picture in both directions and lies away from the target's
    // edges, so stretching and painting outside it can both be seen.
    view.paintItemBackground(&painter, QRect(5, 4, 30, 21), QPixmap::fromImage(source), border);
    painter.end();
    // Rectangle (5, 4) to (34, 24): corners stay 3 x 3, edges and centre stretch.
    const QList<QPair<QPoint, int>> probes = {
        {{5, 4}, 0}, {{34, 4}, 2}, {{5, 24}, 6}, {{34, 24}, 8}, {{20, 5}, 1},
        {{6, 14}, 3}, {{33, 14}, 5}, {{20, 23}, 7}, {{20, 14}, 4}};
    // Probes such as (33, 14) lie one pixel inside the 3-pixel edge and (20, 14) in the centre, so
    // they also catch an edge that was stretched too wide or too narrow.
    for (const auto& probe : probes)
        QCOMPARE(target.pixel(probe.first), colours.at(probe.second).rgb());
    // One pixel outside at the top left and the bottom right still has the black of the fill.
    QCOMPARE(target.pixelColor(4, 4), QColor(Qt::black));
    QCOMPARE(target.pixelColor(35, 25), QColor(Qt::black));
}

// Two special cases on one target: a null pixmap draws nothing, and a border without values turns
// off the cutting into nine parts.
void TstView::nothingForNullPixmapOrUnsetBorder()
{
    TestVideoView view;
    QImage target(20, 20, QImage::Format_ARGB32);
    target.fill(Qt::black);
    QPainter painter(&target);
    view.paintItemBackground(&painter, QRect(0, 0, 20, 20), QPixmap(), MvSkinBorder());
    // An unset border (right and bottom -1) stretches the whole picture, mirroring nothing.
    QImage half(4, 4, QImage::Format_ARGB32);
    half.fill(Qt::red);
    for (int y = 0; y < 4; ++y) {
        half.setPixelColor(2, y, Qt::blue);
        half.setPixelColor(3, y, Qt::blue);
    }
    // The picture is red on the left half and blue on the right. Stretched from 4 to 20 pixels it
    // has to be red up to x = 9 and blue from x = 10; mirrored, the two would change places.
    view.paintItemBackground(&painter, QRect(0, 0, 20, 10), QPixmap::fromImage(half),
                             MvSkinBorder());
    painter.end();
    QCOMPARE(target.pixelColor(2, 5), QColor(Qt::red));
    QCOMPARE(target.pixelColor(17, 5), QColor(Qt::blue));
    // Lies below the second rectangle, which ends at y = 9, but inside the first. It being black
    // shows that the null pixmap left no trace.
    QCOMPARE(target.pixelColor(10, 15), QColor(Qt::black));
}

// Every row of the tree takes its card from its place in its group: an open or closed item, the
// first or a later sub-item, and the closing strip under the group's last visible row.
void TstView::listCardsFollowRowPlaceAndState()
{
    // Each list holds the colours for the normal, hovered and selected state, in that order. Kind
    // and state are thus both readable from one pixel.
    const QList<QColor> item = {QColor(200, 10, 10), QColor(200, 20, 20), QColor(200, 30, 30)};
    const QList<QColor> openTop = {QColor(10, 200, 10), QColor(20, 200, 20),
                                   QColor(30, 200, 30)};
    const QList<QColor> firstSub = {QColor(10, 10, 200), QColor(20, 20, 200),
                                    QColor(30, 30, 200)};
    const QList<QColor> sub = {QColor(200, 200, 10), QColor(200, 200, 20),
                               QColor(200, 200, 30)};
    const QColor strip(10, 200, 200);
    const QColor background(120, 60, 160);
    // Writes one picture per state and joins the paths with '*', the form in which the view's
    // setters take several pictures in one string.
    const auto cards = [this](const QString& name, const QList<QColor>& colours) {
        QStringList paths;
        for (int i = 0; i < colours.size(); ++i)
            paths << m_skin.solid(name + QString::number(i), colours.at(i), QSize(12, 12));
        return paths.join(QLatin1Char('*'));
    };

    TestViewTree tree;
    MvVideoView* view = tree.view.get();
    view->setItemBgImage(cards(QStringLiteral("card"), item));
    view->setOpenItemBgTopImage(cards(QStringLiteral("top"), openTop));
    view->setFirstSubItemBgImage(cards(QStringLiteral("first"), firstSub));
    view->setSubItemBgImage(cards(QStringLiteral("sub"), sub));
    // The strip has one colour for all three states, as only its place is tested.
    view->setOpenItemBgBottomImage(cards(QStringLiteral("strip"), {strip, strip, strip}));
    view->setViewBgImage(m_skin.solid(QStringLiteral("bg"), background, QSize(8, 8)));
    tree.show();
    // Puts solo in the selected state, while the three rows of the clip group stay normal.
    view->selectItem(tree.index(tree.solo));
    // The cursor over the group's row makes it the hovered one.
    const QRect groupRow = view->visualRect(tree.index(tree.group));
    QCursor::setPos(view->viewport()->mapToGlobal(QPoint(2, groupRow.center().y())));

    const QImage shot = view->viewport()->grab().toImage();
    // Reads a pixel near the left edge of a row, by default at half its height. With fromBottom it
    // counts up from the row's last pixel line, which is needed for out2, whose rectangle holds
    // both card and strip.
    const auto leftOf = [&](TestViewItem* row, int fromBottom = -1) {
        const QRect rect = view->visualRect(tree.index(row));
        const int y = fromBottom < 0 ? rect.center().y() : rect.bottom() - fromBottom;
        return shot.pixelColor(2, y);
    };
    QCOMPARE(leftOf(tree.clip), openTop.at(0));
    QCOMPARE(leftOf(tree.out1), firstSub.at(0));
    // 13 pixels up is just above the 10-pixel strip, so the card has to show here; 2 pixels up is
    // inside the strip.
    QCOMPARE(leftOf(tree.out2, TestViewTree::kBottomHeight + 3), sub.at(0));
    QCOMPARE(leftOf(tree.out2, 2), strip);
    // Index 2 is the selected picture and index 1 the hovered one. Both rows are closed, so they
    // use the item card and not the open top.
    QCOMPARE(leftOf(tree.solo), item.at(2));
    QCOMPARE(leftOf(tree.group), item.at(1));
    // The collapsed group is the last visible row, so 20 pixels below it there is only the view's
    // own background.
    const QRect last = view->visualRect(tree.index(tree.group));
    QCOMPARE(shot.pixelColor(2, last.bottom() + 20), background);
    // Moves the cursor away, so that no row of a later test starts out hovered.
    QCursor::setPos(QPoint(5000, 5000));
}

// The class with Q_OBJECT is declared in this source, so its moc output has to be included after
// it; otherwise its meta-object would be missing at link time.
QTEST_MAIN(TstView)
#include "tst_view.moc"
