// The column delegates: layout and pictures, the check box, the output-name editor, the
// profile box and the model's predicates they ask.

#include "view/mvoutputnamevalidator.h"
#include "view/mvvideoitem3dflagsdelegate.h"
#include "view/mvvideoiteminputdelegate.h"
#include "view/mvvideoitemoperationdelegate.h"
#include "view/mvvideoitemoutputdelegate.h"
#include "view/mvvideoitemprofiledelegate.h"
#include "testskin.h"
#include "testviewtree.h"

#include "profiles/mvprofilebox.h"
#include "profiles/mvprofilemodel.h"
#include "profiles/mvprofilemodelitem.h"

#include "framework/joresourcemgr.h"

#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

using Item = MvVideoModelItem;
using Operation = MvVideoItemOperationDelegate;

namespace {

// A delegate's picture of one cell on white, the option as the view would hand it over.
QImage paintCell(TestViewTree& tree, const QModelIndex& index, QStyle::State extraState = {},
                 QStyle::State clearedState = {})
{
    // The option is a copy, so the state changes touch neither the view nor its selection.
    // Clearing comes after setting: a flag passed in both arguments ends up off.
    QStyleOptionViewItem option = tree.view->cellOption(index);
    option.state |= extraState;
    option.state &= ~clearedState;
    // The image is as large as the viewport because the option's rectangle is in viewport
    // coordinates. Callers can therefore probe pixels with visualRect() or the delegate's
    // rectangles without translating them.
    QImage image(tree.view->viewport()->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Calling paint() directly leaves out everything the view draws itself, so a pixel that is
    // still white was not touched by the delegate.
    tree.view->itemDelegateForIndex(index)->paint(&painter, option, index);
    return image;
}

// Thresholds instead of an exact match, because antialiasing blends glyph edges with the
// background. On white, a red pixel at two thirds coverage is about (255, 85, 85) and counts, one
// at half coverage is about (255, 127, 127) and does not.
bool isTextRed(const QColor& colour)
{
    return colour.red() > 150 && colour.green() < 110 && colour.blue() < 110;
}

// The leftmost column holding text of the test skin's text colour within the rows of rect.
int firstTextColumn(const QImage& image, const QRect& rect)
{
    // Columns form the outer loop, so the first hit is the leftmost one whatever its height in the
    // row.
    for (int x = rect.left(); x <= rect.right(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            if (isTextRed(image.pixelColor(x, y)))
                return x;
        }
    }
    // No text found. The caller's lower bound then fails instead of taking a missing text for one
    // at the left edge.
    return -1;
}

// The cursor position is shared by the whole session, and the play button's picture depends on it.
// Parking it far from the small test windows keeps rows from counting as hovered by accident.
void moveCursorAway()
{
    QCursor::setPos(QPoint(5000, 5000));
}

} // namespace

// Qt Test runs each private slot as a test and calls a slot with a matching _data() function once
// per table row. Tests that need a view build a TestViewTree of their own, so changes to items,
// view mode or selection end with the row. What outlives a row is the skin, the profile model, the
// cursor position and the zoom override; init() and cleanup() put the last two back.
class TstViewDelegates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void outputNameValidator_data();
    void outputNameValidator();
    void outputEditorRefusesTyping();
    void outputEditorStores_data();
    void outputEditorStores();
    void outputEditorGeometry();

    void spaceToggles_data();
    void spaceToggles();
    void clickOnCheckBoxToggles();
    void doubleClickOnCheckBoxDoesNotToggle();
    void textStartsAfterCheckWidth_data();
    void textStartsAfterCheckWidth();
    void thumbnailLayout_data();
    void thumbnailLayout();
    void playButtonPicture_data();
    void playButtonPicture();
    void playButtonFollowsCursor();
    void partialCheckUsesSkinPicture();

    void operationButtons_data();
    void operationButtons();

    void typeMark_data();
    void typeMark();
    void typeMarkSize_data();
    void typeMarkSize();

    void profileIconWhenIdle();
    void profileEditorOpensOnLeftClickOnly();
    void profilePickIsAppliedAtOnce();
    void profileEditorGeometry_data();
    void profileEditorGeometry();

    void removePredicate_data();
    void removePredicate();
    void movePredicate_data();
    void movePredicate();
    void outputPredicate_data();
    void outputPredicate();

private:
    // Put on a view with apply() by the tests that look for known colours. Its pictures have flat
    // colours, so one pixel tells which picture was drawn.
    TestSkin m_skin;
    // Tests hand its address to their tree's model. As a member it outlives each of those trees,
    // and indexes taken from it stay usable for the whole test.
    MvProfileModel m_profiles;
};

// Runs once before all tests. A failure here stops the whole run, which is wanted: the profile
// tests use defaultIndex() and its parent without checking them again.
void TstViewDelegates::initTestCase()
{
    JoResourceMgr::instance()->setProductResourceRoot(QStringLiteral(MV_RESOURCE_DIR));
    QVERIFY(m_profiles.defaultIndex().isValid());
}

void TstViewDelegates::init()
{
    // Runs before each table row too, so a cursor left over a cell by the previous row has no
    // effect.
    moveCursorAway();
}

void TstViewDelegates::cleanup()
{
    // The override is static and would otherwise carry a zoom of 1.5 into tests that set none. Qt
    // Test calls cleanup() after a failed row as well.
    JoResourceMgr::setZoomDPIOverride(0);
}

void TstViewDelegates::outputNameValidator_data()
{
    QTest::addColumn<QString>("text");
    // The difference between the two refusing states matters in a line edit: Invalid input is
    // rejected as it is typed, while Intermediate input may stand but is not yet a finished value.
    QTest::addColumn<int>("state");

    QTest::newRow("plain") << "holiday 2024 (cut)" << int(QValidator::Acceptable);
    // This row and the next pin the limit from both sides: 50 characters are the last accepted
    // length, 51 the first refused one.
    QTest::newRow("50 characters") << QString(50, QLatin1Char('x')) << int(QValidator::Acceptable);
    QTest::newRow("51 characters") << QString(51, QLatin1Char('x')) << int(QValidator::Invalid);
    // Were the empty text Invalid, the user could not clear the field before typing a new name.
    QTest::newRow("empty while typing") << "" << int(QValidator::Intermediate);
    QTest::newRow("unicode") << QString::fromUtf8("Urlaub \u00e4\u00f6\u00fc") << int(QValidator::Acceptable);
    // One row for each forbidden character, placed between two good ones, as in "a?b", so that
    // neither the first nor the last position plays a part.
    for (const char* bad : {"?", "\\", "/", ":", "\"", "|", "*", "<", ">"}) {
        const QByteArray row = QByteArray("contains ") + bad;
        QTest::newRow(row.constData()) << QStringLiteral("a%1b").arg(QLatin1String(bad))
                                       << int(QValidator::Invalid);
    }
}

void TstViewDelegates::outputNameValidator()
{
    QFETCH(QString, text);
    QFETCH(int, state);
    MvOutputNameValidator validator;
    // validate() takes the text and the position by reference, so both have to be variables.
    int position = 0;
    QCOMPARE(int(validator.validate(text, position)), state);
}

void TstViewDelegates::outputEditorRefusesTyping()
{
    TestViewTree tree;
    tree.show();
    const QModelIndex index = tree.index(tree.out1, Item::mvvideo_column_output);
    // edit() goes through the delegate as a user's edit would. While the editor is open,
    // indexWidget() returns it, which is how these tests get hold of it.
    tree.view->edit(index);
    auto* editor = qobject_cast<QLineEdit*>(tree.view->indexWidget(index));
    QVERIFY(editor);
    QCOMPARE(editor->objectName(), QStringLiteral("mvOutputNameEditor"));
    QCOMPARE(editor->text(), QStringLiteral("out1"));
    // With the old text selected, the first accepted key replaces "out1" instead of adding to it.
    editor->selectAll();
    // Keys arrive one at a time, and a refused key leaves the text as it was. The nine forbidden
    // characters vanish and the ten letters stay.
    QTest::keyClicks(editor, QStringLiteral("a?b\\c/d:e\"f|g*h<i>j"));
    QCOMPARE(editor->text(), QStringLiteral("abcdefghij"));
    // Ten letters are already there, so the first 40 of the 60 keys fill the name up to 50 and the
    // last 20 are refused.
    QTest::keyClicks(editor, QString(60, QLatin1Char('k')));
    QCOMPARE(editor->text().size(), 50);
}

void TstViewDelegates::outputEditorStores_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("surrounding spaces trimmed") << "  new name  " << "new name";
    // Trimming leaves nothing here, and an empty name must not replace the stored one.
    QTest::newRow("only spaces keep the old name") << "   " << "out1";
    QTest::newRow("plain") << "clip-final" << "clip-final";
}

void TstViewDelegates::outputEditorStores()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    TestViewTree tree;
    tree.show();
    const QModelIndex index = tree.index(tree.out1, Item::mvvideo_column_output);
    tree.view->edit(index);
    auto* editor = qobject_cast<QLineEdit*>(tree.view->indexWidget(index));
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    // Return may commit and close through the event loop rather than at once. Waiting until the
    // editor is gone makes sure the stored name is read after the commit.
    QTRY_VERIFY(!tree.view->indexWidget(index));
    QCOMPARE(tree.out1->outputBaseName(), stored);
}

void TstViewDelegates::outputEditorGeometry()
{
    TestViewTree tree;
    // The offset moves the contents of rows below the first level, such as out1. A value other
    // than 0 is needed to see that the editor moves along with them.
    tree.view->setSubItemOffsetY(3);
    tree.show();
    const QModelIndex index = tree.index(tree.out1, Item::mvvideo_column_output);
    tree.view->edit(index);
    QWidget* editor = tree.view->indexWidget(index);
    QVERIFY(editor);
    const QRect cell = tree.view->visualRect(index);
    // The editor keeps its preferred height and is centred in the cell, then shifted by the
    // offset. With a cell from 100 to 139 and a height of 20, its top is 239 / 2 - 10 + 3 = 112,
    // each division rounding down.
    const int height = editor->sizeHint().height();
    QCOMPARE(editor->geometry(),
             QRect(cell.left(), (cell.top() + cell.bottom()) / 2 - height / 2 + 3, cell.width(),
                   height));
}

void TstViewDelegates::spaceToggles_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    // A partly checked row goes to fully checked first, so one key press never clears the children
    // that were still checked.
    QTest::newRow("partially checked becomes checked") << int(Qt::PartiallyChecked) << int(Qt::Checked);
    QTest::newRow("checked becomes unchecked") << int(Qt::Checked) << int(Qt::Unchecked);
    QTest::newRow("unchecked becomes checked") << int(Qt::Unchecked) << int(Qt::Checked);
}

void TstViewDelegates::spaceToggles()
{
    QFETCH(int, before);
    QFETCH(int, after);
    TestViewTree tree;
    tree.show();
    // The partial state is not set on the parent but arises from its children: unchecking out1
    // alone leaves clip partly checked. The comparison below confirms the start state before the
    // key is sent.
    if (before == Qt::PartiallyChecked)
        tree.out1->setCheckState(Qt::Unchecked);
    else
        tree.clip->setCheckState(Qt::CheckState(before));
    QCOMPARE(int(tree.clip->checkState()), before);
    // The space key acts on the current index, so the row must be made current first.
    tree.view->setCurrentIndex(tree.index(tree.clip));
    tree.view->setFocus();
    QTest::keyClick(tree.view.get(), Qt::Key_Space);
    QCOMPARE(int(tree.clip->checkState()), after);
    // The child has to follow its parent. In the partial case this shows that out1, unchecked
    // above, is checked again.
    QCOMPARE(int(tree.out1->checkState()), after);
}

void TstViewDelegates::clickOnCheckBoxToggles()
{
    TestViewTree tree;
    tree.show();
    auto* delegate =
        qobject_cast<MvVideoItemInputDelegate*>(tree.view->itemDelegateForColumn(0));
    const QModelIndex index = tree.index(tree.solo);
    // The delegate gives the box in viewport coordinates, so the clicks go to the viewport and not
    // to the view around it.
    const QPoint box = delegate->checkBoxRect(tree.view->cellOption(index), index).center();
    QTest::mouseClick(tree.view->viewport(), Qt::LeftButton, {}, box);
    QCOMPARE(tree.solo->checkState(), Qt::Unchecked);
    // The box is unchecked at this point, so a right click that toggled would show up as Checked.
    QTest::mouseClick(tree.view->viewport(), Qt::RightButton, {}, box);
    QCOMPARE(tree.solo->checkState(), Qt::Unchecked);
    QTest::mouseClick(tree.view->viewport(), Qt::LeftButton, {}, box);
    QCOMPARE(tree.solo->checkState(), Qt::Checked);
}

void TstViewDelegates::doubleClickOnCheckBoxDoesNotToggle()
{
    TestViewTree tree;
    tree.show();
    const QModelIndex index = tree.index(tree.solo);
    auto* delegate =
        qobject_cast<MvVideoItemInputDelegate*>(tree.view->itemDelegateForColumn(0));
    const QStyleOptionViewItem option = tree.view->cellOption(index);
    const QPoint box = delegate->checkBoxRect(option, index).center();
    // The event is built by hand and given straight to the delegate, which allows its return value
    // to be tested.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, box,
                            tree.view->viewport()->mapToGlobal(box), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    // editorEvent() is protected in QStyledItemDelegate but public in QAbstractItemDelegate, hence
    // the call through the base class.
    QAbstractItemDelegate* base = delegate;
    // True means the event is used up, so the view does nothing further with it. In real use a
    // double click follows an ordinary press on the box, and toggling again would undo what that
    // click did.
    QVERIFY(base->editorEvent(&doubleClick, &tree.model, option, index));
    QCOMPARE(tree.solo->checkState(), Qt::Checked);
}

void TstViewDelegates::textStartsAfterCheckWidth_data()
{
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("report");
    QTest::newRow("checkable, list") << true << false;
    QTest::newRow("not checkable, list") << false << false;
    QTest::newRow("checkable, report") << true << true;
    QTest::newRow("not checkable, report") << false << true;
}

void TstViewDelegates::textStartsAfterCheckWidth()
{
    QFETCH(bool, checkable);
    QFETCH(bool, report);
    TestViewTree tree;
    // Gives the text the red that firstTextColumn() looks for.
    m_skin.apply(tree.view.get());
    tree.group->setCheckable(checkable);
    if (report)
        tree.view->setViewMode(MvVideoView::ViewMode_Report);
    tree.show();
    const QModelIndex index = tree.index(tree.group);
    auto* delegate =
        qobject_cast<MvVideoItemInputDelegate*>(tree.view->itemDelegateForColumn(0));
    const QStyleOptionViewItem option = tree.view->cellOption(index);
    // A row without thumbnail: no thumbnail slot, the check width kept either way.
    const int expected = option.rect.left() + delegate->checkWidth(option) + (report ? 0 : 5);
    // Selection and hover are cleared so that the row is drawn in its idle look and the search
    // meets the normal text colour.
    const QImage image = paintCell(tree, index, {}, QStyle::State_Selected | QStyle::State_MouseOver);
    const int first = firstTextColumn(image, option.rect);
    // The text may start up to three pixels late, since glyphs have a left bearing and a faint
    // first column, but never early. With a cell at 0 and a check width of 20, the list allows 25
    // to 28 and the report 20 to 23.
    QVERIFY2(first >= expected && first <= expected + 3,
             qPrintable(QStringLiteral("text at %1, expected %2").arg(first).arg(expected)));
}

void TstViewDelegates::thumbnailLayout_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("firstLevel");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("slot");
    // In all four rows the slot is the picture's width plus 10: 80 gives 90 at zoom 1 and 120
    // gives 130 at zoom 1.5. The picture grows with the zoom, the margin does not.
    QTest::newRow("first level, zoom 1") << 1.0 << true << QSize(80, 60) << 90;
    QTest::newRow("second level, zoom 1") << 1.0 << false << QSize(64, 48) << 74;
    QTest::newRow("first level, zoom 1.5") << 1.5 << true << QSize(120, 90) << 130;
    QTest::newRow("second level, zoom 1.5") << 1.5 << false << QSize(96, 72) << 106;
}

void TstViewDelegates::thumbnailLayout()
{
    QFETCH(double, zoom);
    QFETCH(bool, firstLevel);
    QFETCH(QSize, size);
    QFETCH(int, slot);
    // Set before the tree is built, so that no size is worked out at the old zoom.
    JoResourceMgr::setZoomDPIOverride(zoom);
    TestViewTree tree;
    m_skin.apply(tree.view.get());
    // The second-level row borrows the picture of solo, so both levels have one to lay out.
    tree.out1->setThumbnail(tree.solo->thumbnail());
    tree.show();
    TestViewItem* item = firstLevel ? tree.solo : tree.out1;
    const QModelIndex index = tree.index(item);
    auto* delegate =
        qobject_cast<MvVideoItemInputDelegate*>(tree.view->itemDelegateForColumn(0));
    const QStyleOptionViewItem option = tree.view->cellOption(index);
    QRect thumbnail;
    QRect button;
    int slotWidth = 0;
    delegate->thumbnailRects(option, index, thumbnail, button, slotWidth);
    QCOMPARE(thumbnail.size(), size);
    QCOMPARE(slotWidth, slot);
    QCOMPARE(button.size(), QSize(int(32 * zoom), int(32 * zoom)));
    QCOMPARE(button.center(), thumbnail.center());
    const int x0 = option.rect.left() + delegate->checkWidth(option);
    // The middle pixel of the slot, rounded down as QRect::center() does. With x0 = 20 and a slot
    // of 90, the slot covers 20 to 109 and its centre is (40 + 89) / 2 = 64.
    QCOMPARE(thumbnail.center().x(), (2 * x0 + slot - 1) / 2);
    QCOMPARE(thumbnail.center().y(), (option.rect.top() + option.rect.bottom()) / 2);
    // The picture itself, scaled into its place.
    const QImage image = paintCell(tree, index, {}, QStyle::State_Selected | QStyle::State_MouseOver);
    // One pixel in from the corner lies on the picture but well clear of the play button in the
    // middle.
    QCOMPARE(image.pixelColor(thumbnail.topLeft() + QPoint(1, 1)), QColor(Qt::darkBlue));
}

void TstViewDelegates::playButtonPicture_data()
{
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("hot");
    QTest::addColumn<bool>("report");
    QTest::addColumn<QColor>("colour");
    // The button's centre is also the thumbnail's centre, so with no button drawn the dark blue of
    // the thumbnail shows through.
    QTest::newRow("idle row: no button") << false << false << false << QColor(Qt::darkBlue);
    QTest::newRow("selected row: play") << false << true << false << TestSkin::play;
    // A playing row keeps its button even when idle, so it can be paused without being selected
    // first.
    QTest::newRow("playing, idle row: pause") << true << false << false << TestSkin::pause;
    QTest::newRow("playing, selected: pause") << true << true << false << TestSkin::pause;
    QTest::newRow("report, selected: play") << false << true << true << TestSkin::play;
    QTest::newRow("report, playing: pause") << true << false << true << TestSkin::pause;
}

void TstViewDelegates::playButtonPicture()
{
    QFETCH(bool, playing);
    QFETCH(bool, hot);
    QFETCH(bool, report);
    QFETCH(QColor, colour);
    TestViewTree tree;
    m_skin.apply(tree.view.get());
    if (report)
        tree.view->setViewMode(MvVideoView::ViewMode_Report);
    tree.show();
    // Repeated now that the window is on screen: a cursor over the button would bring up the hover
    // picture instead of the plain one.
    moveCursorAway();
    tree.solo->setPlayState(playing ? Item::Play_Playing : Item::Play_Stopped);
    const QModelIndex index = tree.index(tree.solo);
    auto* delegate =
        qobject_cast<MvVideoItemInputDelegate*>(tree.view->itemDelegateForColumn(0));
    QRect thumbnail;
    QRect button;
    int slotWidth = 0;
    delegate->thumbnailRects(tree.view->cellOption(index), index, thumbnail, button, slotWidth);
    // The hot state is passed in the option rather than made by selecting the row. The idle case
    // clears selection and hover, whatever the view reports for the row.
    const QImage image = hot ? paintCell(tree, index, QStyle::State_Selected)
                             : paintCell(tree, index, {}, QStyle::State_Selected
                                                              | QStyle::State_MouseOver);
    QCOMPARE(image.pixelColor(button.center()), colour);
}

void TstViewDelegates::playButtonFollowsCursor()
{
    TestViewTree tree;
    m_skin.apply(tree.view.get());
    tree.show();
    QWidget* viewport = tree.view->viewport();
    const QModelIndex index = tree.index(tree.solo);
    auto* delegate =
        qobject_cast<MvVideoItemInputDelegate*>(tree.view->itemDelegateForColumn(0));
    QRect thumbnail;
    QRect button;
    int slotWidth = 0;
    delegate->thumbnailRects(tree.view->cellOption(index), index, thumbnail, button, slotWidth);

    // Inside the thumbnail but outside the button, which is only 32 pixels wide in the middle. The
    // row is hovered here, the button is not.
    const QPoint beside = thumbnail.topLeft() + QPoint(2, 2);
    // The real cursor is placed first and the move event follows, so both give the same position
    // when the row is painted.
    QCursor::setPos(viewport->mapToGlobal(beside));
    QTest::mouseMove(viewport, beside);
    QCOMPARE(tree.view->hoverIndex(), index);
    // Unlike paintCell(), grab() paints through the view, so the hover state comes from the view's
    // own tracking.
    QCOMPARE(viewport->grab().toImage().pixelColor(button.center()), TestSkin::play);

    QCursor::setPos(viewport->mapToGlobal(button.center()));
    QTest::mouseMove(viewport, button.center());
    QCOMPARE(viewport->grab().toImage().pixelColor(button.center()), TestSkin::playHover);

    moveCursorAway();
    // A point outside the viewport ends the hover on the row, and the button goes away with it.
    QTest::mouseMove(viewport, QPoint(-10, -10));
    QCOMPARE(viewport->grab().toImage().pixelColor(button.center()), QColor(Qt::darkBlue));
}

void TstViewDelegates::partialCheckUsesSkinPicture()
{
    TestViewTree tree;
    m_skin.apply(tree.view.get());
    tree.show();
    // Unchecking one child makes the parent partly checked, the state whose picture is wanted
    // here.
    tree.out1->setCheckState(Qt::Unchecked);
    QCOMPARE(tree.clip->checkState(), Qt::PartiallyChecked);
    const QModelIndex index = tree.index(tree.clip);
    auto* delegate =
        qobject_cast<MvVideoItemInputDelegate*>(tree.view->itemDelegateForColumn(0));
    const QRect box = delegate->checkBoxRect(tree.view->cellOption(index), index);
    const QImage image = paintCell(tree, index);
    QCOMPARE(image.pixelColor(box.center()), TestSkin::partial);
}

void TstViewDelegates::operationButtons_data()
{
    // A key for the case to build, not a row number in the view; the test maps it to an item.
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QList<int>>("buttons");

    // The order counts: the test compares it with the layout from top to bottom.
    const QList<int> all = {Operation::Button_ProfileSetting, Operation::Button_Delete,
                            Operation::Button_MoveUp, Operation::Button_MoveDown};
    QTest::newRow("output row, zoom 1") << 0 << 1.0 << all;
    QTest::newRow("output row, zoom 1.5") << 0 << 1.5 << all;
    QTest::newRow("no profile to set") << 1 << 1.0
                                       << QList<int>{Operation::Button_Delete,
                                                     Operation::Button_MoveUp,
                                                     Operation::Button_MoveDown};
    QTest::newRow("DVD chapter: neither removed nor sent elsewhere") << 2 << 1.0
        << QList<int>{Operation::Button_MoveUp, Operation::Button_MoveDown};
    QTest::newRow("chapter container: nothing") << 3 << 1.0 << QList<int>{};
}

void TstViewDelegates::operationButtons()
{
    QFETCH(int, row);
    QFETCH(double, zoom);
    QFETCH(QList<int>, buttons);
    JoResourceMgr::setZoomDPIOverride(zoom);
    TestViewTree tree;
    m_skin.apply(tree.view.get());
    tree.view->setSubItemOffsetY(2);
    // Both levels are opened so that the nested items have a cell on screen to lay the buttons out
    // in.
    tree.view->expand(tree.index(tree.group));
    tree.view->expand(tree.index(tree.sub));
    tree.show();
    // The kind is changed before the layout is asked for, so the delegate decides by the new kind.
    if (row == 3)
        tree.sub->setKind(Item::Type_DVDChapterItemContainer);
    TestViewItem* item = QList<TestViewItem*>{tree.out1, tree.group, tree.leaf, tree.sub}.at(row);
    if (row == 1)
        item = tree.group;
    const QModelIndex index = tree.index(item, Item::mvvideo_column_operation);
    auto* delegate = qobject_cast<Operation*>(tree.view->itemDelegateForColumn(index.column()));
    const QStyleOptionViewItem option = tree.view->cellOption(index);
    const auto layout = delegate->buttonLayout(option, index);
    // Compared before the loop, so that at(i) stays in range for both lists. For the container
    // both are empty and this is the whole test.
    QCOMPARE(layout.size(), buttons.size());
    const QSize size(int(16 * zoom), int(14 * zoom));
    // First-level rows ignore the sub-item offset; the rows below them are shifted by the 2 set
    // above.
    const int offset = tree.model.isItemFirstLevelItem(index) ? 0 : 2;
    // The buttons form one block without gaps, centred in the cell. At zoom 1 four of them are 4 *
    // 14 = 56 high, so in a cell of 100 the block starts 22 below the top, plus the offset.
    const int top = option.rect.top() + (option.rect.height() - size.height() * buttons.size()) / 2
        + offset;
    for (int i = 0; i < layout.size(); ++i) {
        QCOMPARE(int(layout.at(i).button), buttons.at(i));
        QCOMPARE(layout.at(i).rect,
                 QRect(QPoint(option.rect.left() + (option.rect.width() - size.width()) / 2,
                              top + i * size.height()),
                       size));
    }
}

void TstViewDelegates::typeMark_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("video output") << 0 << TestSkin::type2D;
    QTest::newRow("audio-only output") << 1 << TestSkin::typeAudio;
    QTest::newRow("3D output") << 2 << TestSkin::type3D;
    // The source is set up through the 3D call but with type 0, which must give the same mark as a
    // flat video.
    QTest::newRow("3D flag without a 3D type") << 3 << TestSkin::type2D;
    QTest::newRow("source without video") << 4 << TestSkin::typeAudio;
    // White is the background of paintCell(), so this row expects that no mark is drawn at the
    // centre.
    QTest::newRow("row without output") << 5 << QColor(Qt::white);
}

void TstViewDelegates::typeMark()
{
    QFETCH(int, kind);
    QFETCH(QColor, colour);
    TestViewTree tree;
    m_skin.apply(tree.view.get());
    switch (kind) {
    case 1: tree.solo->setOutput(0, 0, true); break;
    case 2: tree.solo->setSource3D(3); break;
    case 3: tree.solo->setSource3D(0); break;
    case 4: tree.solo->setSource(0, 0, false); break;
    // Only the pointer is redirected, so that the code below looks at the group row, which has no
    // output.
    case 5: tree.solo = tree.group; break;
    default: break;
    }
    tree.show();
    for (bool report : {false, true}) {
        tree.view->setViewMode(report ? MvVideoView::ViewMode_Report : MvVideoView::ViewMode_List);
        // A layout may still be pending after the mode change. It is forced here so that the
        // cell's rectangle belongs to the new mode.
        tree.view->executeDelayedItemsLayout();
        const QModelIndex index = tree.index(tree.solo, Item::mvvideo_column_3dflags);
        const QImage image = paintCell(tree, index, {}, QStyle::State_Selected
                                                            | QStyle::State_MouseOver);
        QCOMPARE(image.pixelColor(tree.view->visualRect(index).center()), colour);
    }
}

void TstViewDelegates::typeMarkSize_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("report");
    QTest::addColumn<QSize>("size");
    QTest::newRow("list, zoom 1") << 1.0 << false << QSize(32, 32);
    QTest::newRow("list, zoom 1.5") << 1.5 << false << QSize(48, 48);
    QTest::newRow("report, zoom 1") << 1.0 << true << QSize(21, 18);
    // The report size at zoom 1.5 is rounded down: 21 * 1.5 = 31.5 gives 31, while 18 * 1.5 is
    // exactly 27.
    QTest::newRow("report, zoom 1.5") << 1.5 << true << QSize(31, 27);
}

void TstViewDelegates::typeMarkSize()
{
    QFETCH(double, zoom);
    QFETCH(bool, report);
    QFETCH(QSize, size);
    JoResourceMgr::setZoomDPIOverride(zoom);
    TestViewTree tree;
    m_skin.apply(tree.view.get());
    if (report)
        tree.view->setViewMode(MvVideoView::ViewMode_Report);
    tree.show();
    const QModelIndex index = tree.index(tree.solo, Item::mvvideo_column_3dflags);
    const QImage image = paintCell(tree, index, {}, QStyle::State_Selected | QStyle::State_MouseOver);
    // Starts as a null rectangle, which a union ignores, and grows to the box around all pixels in
    // the mark's colour. If none is found it stays null and the size comparison fails. paintCell()
    // draws a single cell, so marks of other rows cannot widen it.
    QRect marked;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == TestSkin::type2D)
                marked |= QRect(x, y, 1, 1);
        }
    }
    QCOMPARE(marked.size(), size);
    QCOMPARE(marked.center(), tree.view->visualRect(index).center());
}

void TstViewDelegates::profileIconWhenIdle()
{
    TestViewTree tree;
    tree.model.setProfileModel(&m_profiles);
    const QModelIndex profile = m_profiles.defaultIndex();
    QString message;
    tree.solo->setProfileIndex(profile, nullptr, false, false, message);
    tree.show();
    const QModelIndex index = tree.index(tree.solo, Item::mvvideo_column_profile);
    auto* delegate = qobject_cast<MvVideoItemProfileDelegate*>(
        tree.view->itemDelegateForColumn(index.column()));
    MvProfileModelItem* shown = delegate->profileOf(tree.solo);
    QVERIFY(shown);
    // The delegate must return the model's own item for the stored index, not merely one that
    // looks like it.
    QCOMPARE(shown, m_profiles.modelItemByModelIndex(profile));
    // A group is not a profile.
    tree.clip->setProfileIndex(profile.parent(), nullptr, false, false, message);
    // The parent of the default profile is a group. Its index is valid, yet it must give null, so
    // validity alone is not enough for the delegate.
    QVERIFY(!delegate->profileOf(tree.clip));

    const QImage icon = shown->iconLarge().pixmap(shown->iconLarge().availableSizes().first())
                            .toImage();
    const QImage idle = paintCell(tree, index, {}, QStyle::State_Selected | QStyle::State_MouseOver);
    const QRect cell = tree.view->visualRect(index);
    // A rectangle of the icon's size centred in the cell, so its middle pixel can be compared with
    // the middle pixel of the icon.
    QRect target(QPoint(0, 0), icon.size());
    target.moveCenter(cell.center());
    QCOMPARE(idle.pixelColor(target.center()), icon.pixelColor(icon.rect().center()));
    // Selected, the combo box look replaces it.
    const QImage hot = paintCell(tree, index, QStyle::State_Selected);
    // The combo box look depends on the platform style, so the test only asks that the picture
    // changes.
    QVERIFY(hot != idle);
}

void TstViewDelegates::profileEditorOpensOnLeftClickOnly()
{
    TestViewTree tree;
    tree.model.setProfileModel(&m_profiles);
    tree.view->setViewMode(MvVideoView::ViewMode_Report);
    tree.show();
    const QModelIndex index = tree.index(tree.solo, Item::mvvideo_column_profile);
    const QPoint centre = tree.view->visualRect(index).center();
    // The right click comes first, while no editor is open; afterwards it could not be told
    // whether it had opened one.
    QTest::mouseClick(tree.view->viewport(), Qt::RightButton, {}, centre);
    QVERIFY(!tree.view->indexWidget(index));
    QTest::mouseClick(tree.view->viewport(), Qt::LeftButton, {}, centre);
    auto* box = qobject_cast<MvProfileBox*>(tree.view->indexWidget(index));
    QVERIFY(box);
    // The box's form follows the view mode: compact in the report, the card in the list, as
    // profilePickIsAppliedAtOnce() checks.
    QCOMPARE(box->showMode(), int(MvProfileBox::ShowMode_Compact));
    // The same click must also drop the list down. That may happen a little later, hence the
    // waiting check.
    QTRY_VERIFY(box->view()->isVisible());
    QCOMPARE(box->palette().color(QPalette::Active, QPalette::Text),
             tree.view->profileFontColor());
    // An open popup takes the mouse input, so it is closed before the next click is sent to the
    // viewport.
    box->hidePopup();
    // A row whose profile cannot be edited opens nothing.
    const QModelIndex fixed = tree.index(tree.group, Item::mvvideo_column_profile);
    QTest::mouseClick(tree.view->viewport(), Qt::LeftButton, {},
                      tree.view->visualRect(fixed).center());
    QVERIFY(!tree.view->indexWidget(fixed));
}

void TstViewDelegates::profilePickIsAppliedAtOnce()
{
    TestViewTree tree;
    tree.model.setProfileModel(&m_profiles);
    tree.show();
    const QModelIndex index = tree.index(tree.solo, Item::mvvideo_column_profile);
    tree.view->edit(index);
    auto* box = qobject_cast<MvProfileBox*>(tree.view->indexWidget(index));
    QVERIFY(box);
    QCOMPARE(box->showMode(), int(MvProfileBox::ShowMode_Card));
    // The second profile in the group of the default one. It must differ from the profile solo
    // has, or the change counter below would stay at 0.
    const QModelIndex picked = m_profiles.index(1, 0, m_profiles.defaultIndex().parent());
    QVERIFY(picked.isValid());
    // The signal is emitted by hand in place of a pick in the popup. The item must have the
    // profile right after it, with the editor still open.
    emit box->currentItemIndexChanged(picked);
    QCOMPARE(tree.solo->profileIndex(), picked);
    QCOMPARE(tree.solo->profileChanges(), 1);
    // The same profile again changes nothing.
    emit box->currentItemIndexChanged(picked);
    // The counter shows what the index cannot: setting the same profile again would leave the
    // index equal but count as a second change.
    QCOMPARE(tree.solo->profileChanges(), 1);
}

void TstViewDelegates::profileEditorGeometry_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("report");
    QTest::newRow("list, zoom 1") << 1.0 << false;
    QTest::newRow("list, zoom 1.5") << 1.5 << false;
    QTest::newRow("report, zoom 1") << 1.0 << true;
}

void TstViewDelegates::profileEditorGeometry()
{
    QFETCH(double, zoom);
    QFETCH(bool, report);
    JoResourceMgr::setZoomDPIOverride(zoom);
    TestViewTree tree;
    tree.model.setProfileModel(&m_profiles);
    if (report)
        tree.view->setViewMode(MvVideoView::ViewMode_Report);
    tree.show();
    // The last row of a group leaves its closing strip out.
    const QModelIndex index = tree.index(tree.out2, Item::mvvideo_column_profile);
    tree.view->edit(index);
    QWidget* box = tree.view->indexWidget(index);
    QVERIFY(box);
    QRect cell = tree.view->visualRect(index);
    // Only the list draws the strip, so only there is its height taken off before the box is
    // centred.
    if (!report)
        cell.setBottom(cell.bottom() - TestViewTree::kBottomHeight);
    // The list uses a fixed height scaled with the zoom, 48 or 72; the report takes the box's own
    // preferred height. In a cell 100 high, a box of 48 starts 26 below the top.
    const int height = report ? box->sizeHint().height() : int(48 * zoom);
    QCOMPARE(box->geometry(),
             QRect(cell.left(), cell.top() + (cell.height() - height) / 2, cell.width(), height));
}

void TstViewDelegates::removePredicate_data()
{
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<bool>("removable");
    QTest::newRow("media item") << QList<int>{Item::Type_MediaItem} << true;
    QTest::newRow("DVD chapter") << QList<int>{Item::Type_DVDChapter} << false;
    QTest::newRow("chapter container") << QList<int>{Item::Type_DVDChapterItemContainer} << false;
    QTest::newRow("chapters only") << QList<int>{Item::Type_DVDChapter, Item::Type_DVDChapter} << false;
    // One removable item is enough for a yes, even when chapters are selected along with it.
    QTest::newRow("chapter and title") << QList<int>{Item::Type_DVDChapter, Item::Type_DVDTitle} << true;
    QTest::newRow("nothing") << QList<int>{} << false;
}

void TstViewDelegates::removePredicate()
{
    QFETCH(QList<int>, kinds);
    QFETCH(bool, removable);
    MvVideoModel model;
    model.setShownColumns(Item::mvvideo_columnname_translate);
    QList<QModelIndex> indexes;
    for (int kind : kinds) {
        auto* item = new TestViewItem(&model);
        item->setKind(Item::ItemType(kind));
        model.rootItem()->insertChildItem(item, -1);
        indexes << model.itemIndex(item, 0);
    }
    // An invalid index is added to each selection and must not change the answer. In the "nothing"
    // row it is the only entry, so the list is not empty but still gives false.
    indexes << QModelIndex();
    QCOMPARE(model.isRemoveCanPerformed(indexes), removable);
}

void TstViewDelegates::movePredicate_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("movable");
    QTest::newRow("media item") << int(Item::Type_MediaItem) << true;
    // Chapters may change their order although they cannot be removed, so the two predicates must
    // not be merged into one.
    QTest::newRow("DVD chapter") << int(Item::Type_DVDChapter) << true;
    QTest::newRow("chapter container") << int(Item::Type_DVDChapterItemContainer) << false;
}

void TstViewDelegates::movePredicate()
{
    QFETCH(int, kind);
    QFETCH(bool, movable);
    MvVideoModel model;
    model.setShownColumns(Item::mvvideo_columnname_translate);
    auto* item = new TestViewItem(&model);
    item->setKind(Item::ItemType(kind));
    model.rootItem()->insertChildItem(item, -1);
    QCOMPARE(model.isMoveCanPerformed(model.itemIndex(item, 0)), movable);
    // An invalid index is answered with false for each kind, including those that can be moved.
    QVERIFY(!model.isMoveCanPerformed(QModelIndex()));
}

void TstViewDelegates::outputPredicate_data()
{
    // The test builds the item from this text, partly by its beginning and its end: "merged",
    // "trim" and "output row" choose the structure, a final "3d" the 3D source. Changing a word
    // here can change what is built.
    QTest::addColumn<QString>("shape");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("hasVideo");
    QTest::addColumn<bool>("is3D");

    QTest::newRow("no output") << "none" << false << false << false;
    QTest::newRow("video") << "video" << true << true << false;
    QTest::newRow("audio-only output") << "audio output" << true << false << false;
    QTest::newRow("source without video") << "audio source" << true << false << false;
    QTest::newRow("3D") << "3d" << true << true << true;
    QTest::newRow("3D flag, type 0") << "3d off" << true << true << false;
    QTest::newRow("output without source") << "no source" << true << false << false;
    QTest::newRow("merged audio parts") << "merged audio" << true << false << false;
    QTest::newRow("merged, first part 3D") << "merged 3d" << true << true << true;
    QTest::newRow("merged, only a later part with video") << "merged later video" << true << true << false;
    QTest::newRow("merged trim, 3D segments") << "trim 3d" << true << true << true;
    QTest::newRow("output row of a video item") << "output row" << true << true << false;
    QTest::newRow("output row of a 3D item") << "output row 3d" << true << true << true;
}

void TstViewDelegates::outputPredicate()
{
    QFETCH(QString, shape);
    QFETCH(bool, answer);
    QFETCH(bool, hasVideo);
    QFETCH(bool, is3D);
    MvVideoModel model;
    model.setShownColumns(Item::mvvideo_columnname_translate);
    auto* item = new TestViewItem(&model);
    // All shapes but "none" get an output, so the answer depends on the output alone; source and
    // children only decide the two flags.
    if (shape != QLatin1String("none"))
        item->setOutput(320, 240, shape == QLatin1String("audio output"));
    if (shape == QLatin1String("video") || shape == QLatin1String("audio output"))
        item->setSource(320, 240);
    else if (shape == QLatin1String("audio source"))
        item->setSource(0, 0, false);
    else if (shape == QLatin1String("3d"))
        item->setSource3D(1);
    else if (shape == QLatin1String("3d off"))
        item->setSource3D(0);
    // The parent gets no source of its own here, so video and 3D can only be found through its two
    // children.
    if (shape.startsWith(QLatin1String("merged")) || shape.startsWith(QLatin1String("trim"))) {
        const bool trim = shape.startsWith(QLatin1String("trim"));
        item->setKind(trim ? Item::Type_TrimItem : Item::Type_MergedItem);
        for (int part = 0; part < 2; ++part) {
            auto* child = new TestViewItem(&model);
            child->setKind(trim ? Item::Type_TrimMediaItem : Item::Type_MediaInput);
            // Both parts have video in the 3D shapes, only the second in "merged later video", and
            // neither in "merged audio". The later-video case fails if only the first part is
            // asked.
            const bool video = shape.endsWith(QLatin1String("3d"))
                || (shape == QLatin1String("merged later video") && part == 1);
            child->setSource(video ? 320 : 0, video ? 240 : 0, video);
            if (shape.endsWith(QLatin1String("3d")))
                child->setSource3D(2);
            item->insertChildItem(child, -1);
        }
    }
    // The row the model is asked about. It is the item itself, except in the output row shapes,
    // where it is a grandchild.
    MvVideoModelItem* row = item;
    if (shape.startsWith(QLatin1String("output row"))) {
        // The source item above an output container with the output rows.
        item->setOutput(320, 240);
        if (shape.endsWith(QLatin1String("3d")))
            item->setSource3D(4);
        else
            item->setSource(320, 240);
        auto* container = new TestViewItem(&model);
        container->setKind(Item::Type_MediaOutputItemContainer);
        auto* output = new TestViewItem(&model);
        output->setKind(Item::Type_MediaOutput);
        // The output row gets a size but no source. In the 3D shape the flag must therefore come
        // from the item two levels above it.
        output->setOutput(640, 480);
        container->insertChildItem(output, -1);
        item->insertChildItem(container, -1);
        row = output;
    }
    model.rootItem()->insertChildItem(item, -1);
    // Both start as the opposite of the expected value, so the comparisons pass only if the call
    // writes them, also when it returns false.
    bool video = !hasVideo;
    bool threeD = !is3D;
    QCOMPARE(model.isOutputItem(model.itemIndex(row, 0), video, threeD), answer);
    QCOMPARE(video, hasVideo);
    QCOMPARE(threeD, is3D);
}

// The generated main() creates the application object that the widgets need. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstViewDelegates)
#include "tst_view_delegates.moc"
