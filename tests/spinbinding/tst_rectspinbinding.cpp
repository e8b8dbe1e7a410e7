/*
 * Tests how MvRectSpinBinding keeps four spin boxes, a stored rectangle and a video viewer in
 * step. A Rig holds the widgets, the guard flag and the binding; a test sets a spin box or the
 * guard, calls the binding as a panel would, and then compares the rectangle, the spin boxes and
 * the viewer. Crop edits go through the viewer, which may refuse them, whereas watermark edits
 * leave it alone. The last test sends key events through the static filter with two rigs at once,
 * to see which of them moves.
 */
#include "editing/mvrectspinbinding.h"

#include "controls/jovideooperationviewer.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

namespace {

// Itself 4:3, so the whole frame already satisfies the ratio that the viewer holds.
const QSize kFrame(640, 480);
const QSize kMinimum(16, 16);

// Four spin boxes over a 640 x 480 frame and a viewer that holds 4:3, as a panel sets them up.
struct Rig
{
    // The guard starts out open, whichever way round the flag is read. The binding receives the
    // addresses of the members, so the spin boxes, viewer and guard have to outlive it.
    explicit Rig(bool flagWhenOpen)
        : guard(flagWhenOpen)
        , binding(&left, &top, &width, &height, &viewer, &guard, flagWhenOpen)
    {
        // Ranges must come before the values: a new QSpinBox ends at 99 and would cut 640 and 480
        // down to that.
        for (QSpinBox* spin : { &left, &width })
            spin->setRange(0, kFrame.width());
        for (QSpinBox* spin : { &top, &height })
            spin->setRange(0, kFrame.height());
        width.setValue(kFrame.width());
        height.setValue(kFrame.height());
        // The viewer starts with the same rectangle as the spin boxes, the whole frame, so that a
        // later difference comes from the call under test.
        viewer.setLogicVideo(kFrame, 0, 0, QRect(QPoint(0, 0), kFrame), kMinimum);
        viewer.setFocusZoneKeepAspectRatioByLogic(true, 4, 3, true);
    }

    QSpinBox left;
    QSpinBox top;
    QSpinBox width;
    QSpinBox height;
    JoVideoOperationViewer viewer;
    // The binding works on this very flag through its address, so a test can close the guard just
    // by assigning to it.
    bool guard;
    // Declared last so that it is built after, and destroyed before, everything it points to.
    MvRectSpinBinding binding;
};

// Panels name their guard either way round: open while set, or open while clear.
void addGuardPolarityRows()
{
    // Adds the column as well as the rows, so a data function calls this once and declares no
    // flagWhenOpen column itself.
    QTest::addColumn<bool>("flagWhenOpen");
    QTest::newRow("flag open when set") << true;
    QTest::newRow("flag open when clear") << false;
}

CICrop wholeFrame()
{
    return CICrop{ 0, 0, kFrame.width(), kFrame.height() };
}

} // namespace

// Every test makes its own Rig, so no state passes between tests. Functions ending in _data supply
// the rows for the test of the same name.
class TestRectSpinBinding : public QObject
{
    Q_OBJECT

private slots:
    void extentCarriesPartnerUnderClosedGuard_data();
    void extentCarriesPartnerUnderClosedGuard();
    void closedGuardStoresNothing_data();
    void closedGuardStoresNothing();
    void cropValuePulledBack_data();
    void cropValuePulledBack();
    void refusedByViewerIsPutBack();
    void watermarkEdge_data();
    void watermarkEdge();
    void viewerKeys_data();
    void viewerKeys();
};

void TestRectSpinBinding::extentCarriesPartnerUnderClosedGuard_data()
{
    addGuardPolarityRows();
}

// Whichever way round a panel names its flag, the partner spin box is set with the guard
// closed and the guard ends open.
void TestRectSpinBinding::extentCarriesPartnerUnderClosedGuard()
{
    QFETCH(bool, flagWhenOpen);
    Rig rig(flagWhenOpen);
    CICrop crop = wholeFrame();
    QList<bool> guardWhileShown;
    // The guard is read at the very moment the partner spin box changes; looking afterwards would
    // show it open again. The list also counts the changes, so one entry means one update.
    connect(&rig.height, &QSpinBox::valueChanged, this,
            [&rig, &guardWhileShown] { guardWhileShown << rig.guard; });

    // Width 320 at 4:3 gives height 320 * 3 / 4 = 240, which must reach the crop, the height spin
    // box and the viewer.
    QVERIFY(rig.binding.cropSpinChanged(MvEditGeometry::CropWidth, 320, crop, kFrame, kMinimum));
    QCOMPARE(crop.width, 320);
    QCOMPARE(crop.height, 240);
    QCOMPARE(rig.height.value(), 240);
    // Closed is the opposite of flagWhenOpen: false where the panel's flag is open when set, true
    // where it is open when clear.
    QCOMPARE(guardWhileShown, QList<bool>{ !flagWhenOpen });
    QCOMPARE(rig.guard, flagWhenOpen);
    QCOMPARE(rig.viewer.focusRect(), QRect(0, 0, 320, 240));
}

void TestRectSpinBinding::closedGuardStoresNothing_data()
{
    addGuardPolarityRows();
}

void TestRectSpinBinding::closedGuardStoresNothing()
{
    QFETCH(bool, flagWhenOpen);
    Rig rig(flagWhenOpen);
    // Closes the guard by hand, as during an update made by the program itself. The same edit that
    // succeeds with an open guard must now change neither crop nor viewer.
    rig.guard = !flagWhenOpen;
    CICrop crop = wholeFrame();

    QVERIFY(!rig.binding.cropSpinChanged(MvEditGeometry::CropWidth, 320, crop, kFrame, kMinimum));
    QCOMPARE(crop.width, kFrame.width());
    QCOMPARE(rig.viewer.focusRect(), QRect(QPoint(0, 0), kFrame));
}

void TestRectSpinBinding::cropValuePulledBack_data()
{
    // The field travels as an int and is cast back to the enum in the test.
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("pulledBack");
    QTest::newRow("width below the smallest") << int(MvEditGeometry::CropWidth) << 8 << 16;
    // The crop is 640 wide, so a left of 10 would end at 650, past the frame. The furthest left
    // that fits is 640 - 640 = 0.
    QTest::newRow("left past the edge") << int(MvEditGeometry::CropLeft) << 10 << 0;
    QTest::newRow("height below the smallest") << int(MvEditGeometry::CropHeight) << 4 << 16;
}

// The pull back reaches the spin box even with the guard closed; the crop stays.
void TestRectSpinBinding::cropValuePulledBack()
{
    QFETCH(int, field);
    QFETCH(int, value);
    QFETCH(int, pulledBack);
    Rig rig(true);
    // The flag is open when set here, so false means closed.
    rig.guard = false;
    CICrop crop = wholeFrame();
    const auto which = MvEditGeometry::CropField(field);
    QSpinBox* spin = rig.binding.spinBox(which);
    // Puts the typed value into the spin box first, as it would be after a user's edit, so that
    // the pull back has something to correct.
    spin->setValue(value);

    QVERIFY(!rig.binding.cropSpinChanged(which, value, crop, kFrame, kMinimum));
    // The spin box and the crop part ways here: for width 8 the box shows 16 while the crop stays
    // at 640.
    QCOMPARE(spin->value(), pulledBack);
    QCOMPARE(crop.left, 0);
    QCOMPARE(crop.width, kFrame.width());
    QCOMPARE(crop.height, kFrame.height());
}

// A width whose 4:3 height would be below the smallest size is refused by the viewer: the spin
// box goes back to the crop kept.
void TestRectSpinBinding::refusedByViewerIsPutBack()
{
    Rig rig(true);
    CICrop crop = wholeFrame();
    // 20 passes the smallest width of 16 by itself, but its 4:3 height is 20 * 3 / 4 = 15, one
    // below the smallest height.
    rig.width.setValue(20);

    QVERIFY(!rig.binding.cropSpinChanged(MvEditGeometry::CropWidth, 20, crop, kFrame, kMinimum));
    // Back to 640 and not up to 16 as in a pull back, because the whole edit was refused.
    QCOMPARE(rig.width.value(), kFrame.width());
    QCOMPARE(crop.width, kFrame.width());
    QCOMPARE(crop.height, kFrame.height());
}

void TestRectSpinBinding::watermarkEdge_data()
{
    // Each pair sits on the last value that fits and one past it: left 640 - 200 = 440, top 480 -
    // 100 = 380, width 640 - 100 = 540, height 480 - 50 = 430.
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("taken");
    // The mark starts at 100,50 with 200 x 100 in a 640 x 480 area.
    QTest::newRow("left inside") << int(MvEditGeometry::CropLeft) << 440 << true;
    QTest::newRow("left past the edge") << int(MvEditGeometry::CropLeft) << 441 << false;
    QTest::newRow("top inside") << int(MvEditGeometry::CropTop) << 380 << true;
    QTest::newRow("top past the edge") << int(MvEditGeometry::CropTop) << 381 << false;
    QTest::newRow("width inside") << int(MvEditGeometry::CropWidth) << 540 << true;
    QTest::newRow("width past the edge") << int(MvEditGeometry::CropWidth) << 541 << false;
    QTest::newRow("height inside") << int(MvEditGeometry::CropHeight) << 430 << true;
    QTest::newRow("height past the edge") << int(MvEditGeometry::CropHeight) << 431 << false;
}

void TestRectSpinBinding::watermarkEdge()
{
    QFETCH(int, field);
    QFETCH(int, value);
    QFETCH(bool, taken);
    Rig rig(false);
    // Widened past the frame so that the limit met is the binding's and not the spin box's own
    // range.
    for (QSpinBox* spin : { &rig.left, &rig.top, &rig.width, &rig.height })
        spin->setRange(0, 1000);
    AVWaterMark mark{ nullptr, 100, 50, 200, 100, 50 };
    const AVWaterMark before = mark;
    const auto which = MvEditGeometry::CropField(field);
    QSpinBox* spin = rig.binding.spinBox(which);
    spin->setValue(value);

    QCOMPARE(rig.binding.watermarkSpinChanged(which, value, mark, kFrame), taken);
    // Indexed by the field number, so the order left, top, width, height must match the values of
    // CropField.
    const int stored[] = { mark.left, mark.top, mark.width, mark.height };
    const int old[] = { before.left, before.top, before.width, before.height };
    QCOMPARE(stored[field], taken ? value : old[field]);
    // A refused value is not pulled to the edge: left 441 returns to 100, the mark's old value,
    // and not to 440.
    QCOMPARE(spin->value(), taken ? value : old[field]);
    // The viewer is the panel's to move.
    QCOMPARE(rig.viewer.focusRect(), QRect(QPoint(0, 0), kFrame));
}

void TestRectSpinBinding::viewerKeys_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("key");
    // The return value says whether the filter settled the event, and filtered is the answer it
    // gives for it. They differ for a letter on the text line: settled, but let through to the
    // edit field.
    QTest::addColumn<bool>("decided");
    QTest::addColumn<bool>("filtered");
    // The crop rectangle starts at 5,6 and the watermark area at 7,8.
    QTest::addColumn<QPoint>("cropAt");
    QTest::addColumn<QPoint>("markAt");
    const int press = QEvent::KeyPress;
    const QPoint crop(5, 6);
    const QPoint mark(7, 8);
    QTest::newRow("left on the crop viewer")
        << "crop" << press << int(Qt::Key_Left) << true << true << QPoint(4, 6) << mark;
    QTest::newRow("right on the crop viewer")
        << "crop" << press << int(Qt::Key_Right) << true << true << QPoint(6, 6) << mark;
    QTest::newRow("up on the watermark viewer")
        << "mark" << press << int(Qt::Key_Up) << true << true << crop << QPoint(7, 7);
    QTest::newRow("down on the watermark viewer")
        << "mark" << press << int(Qt::Key_Down) << true << true << crop << QPoint(7, 9);
    QTest::newRow("another key on a viewer is taken")
        << "crop" << press << int(Qt::Key_A) << true << true << crop << mark;
    QTest::newRow("return on the text line")
        << "text" << press << int(Qt::Key_Return) << true << true << crop << mark;
    QTest::newRow("enter on the text line")
        << "text" << press << int(Qt::Key_Enter) << true << true << crop << mark;
    QTest::newRow("a letter on the text line")
        << "text" << press << int(Qt::Key_A) << true << false << crop << mark;
    QTest::newRow("an arrow elsewhere")
        << "elsewhere" << press << int(Qt::Key_Left) << false << false << crop << mark;
    QTest::newRow("a release on a viewer") << "crop" << int(QEvent::KeyRelease)
                                           << int(Qt::Key_Left) << false << false << crop << mark;
}

void TestRectSpinBinding::viewerKeys()
{
    QFETCH(QString, target);
    QFETCH(int, type);
    QFETCH(int, key);
    QFETCH(bool, decided);
    QFETCH(bool, filtered);
    QFETCH(QPoint, cropAt);
    QFETCH(QPoint, markAt);
    Rig crop(true);
    // The two rigs use opposite guard flags, both open, so the filter has to work with either kind
    // of panel.
    Rig mark(false);
    crop.left.setValue(5);
    crop.top.setValue(6);
    mark.left.setValue(7);
    mark.top.setValue(8);
    QLineEdit text;
    QObject elsewhere;
    const QHash<QString, QObject*> targets = {
        { "crop", &crop.viewer }, { "mark", &mark.viewer }, { "text", &text },
        { "elsewhere", &elsewhere } };
    QKeyEvent event(QEvent::Type(type), key, Qt::NoModifier);
    // Starts as false, which is also what the undecided rows expect to find afterwards.
    bool answer = false;

    QCOMPARE(MvRectSpinBinding::filterKeyPress(targets.value(target), &event, &text,
                                               crop.binding, mark.binding, &answer),
             decided);
    QCOMPARE(answer, filtered);
    // Both rigs are checked in every row, so an arrow key that moves one rectangle must leave the
    // other where it was.
    QCOMPARE(QPoint(crop.left.value(), crop.top.value()), cropAt);
    QCOMPARE(QPoint(mark.left.value(), mark.top.value()), markAt);
}

// Provides main with a QApplication, without which the spin boxes, the line edit and the viewer
// could not be created.
QTEST_MAIN(TestRectSpinBinding)
#include "tst_rectspinbinding.moc"
