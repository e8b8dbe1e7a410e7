/*
 * Checks the viewer that lets the user move and resize a focus rectangle over a video. The
 * rectangle is held in frame pixels while the mouse works in widget points, so the drag tests
 * convert between the two and compare the final rectangle with the last focusRectChanged signal.
 * Other tests set the rectangle from code, which must stay silent, and check limits, minimum size
 * and kept proportions. Tests using the mouse or grabbed pixels take an exposed viewer from
 * makeViewer; the rest work on a viewer that is not shown.
 */
#include "fixtureframe.h"
#include "controls/jovideooperationviewer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>


namespace {

const QSize kFrame(1920, 1080);
// Exactly 16:9 and centred, with right edge 1440 and bottom edge 810, so there is room to move or
// grow in every direction.
const QRect kStartRect(480, 270, 960, 540);

// Widget points of the start rectangle's edges on a 400 x 225 viewer (1 widget px = 4.8 frame px).
const int kLeft = 100;
const int kRight = 300;
const int kTop = 56;
const int kBottom = 169;

// Plays a full left-button drag. The path is split into four moves so that intermediate rectangles
// are exercised too; the last step lands exactly on the end point.
void drag(QWidget *widget, const QPoint &from, const QPoint &to)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 4; ++step) {
        const QPoint pos = from + (to - from) * step / 4;
        // Built by hand so that the move carries the left button as held: no button changed, but
        // the left one is down. sendEvent delivers it before returning, which keeps the steps in
        // order.
        QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(widget->mapToGlobal(pos)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
}

bool insideFrame(const QRect &rect, const QSize &frame)
{
    // Adds left and width instead of using QRect::right(), which is one less. A rectangle at 960
    // with width 960 ends at 1920 and still counts as inside.
    return rect.left() >= 0 && rect.top() >= 0 && rect.left() + rect.width() <= frame.width()
           && rect.top() + rect.height() <= frame.height();
}

} // namespace

class TestJoVideoOperationViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dragInsideMoves_data();
    void dragInsideMoves();
    void dragEdgesResize_data();
    void dragEdgesResize();
    void resizeKeepsProportions_data();
    void resizeKeepsProportions();
    void settersFromCodeDoNotSignal();
    void settersRefuseLeavingFrame_data();
    void settersRefuseLeavingFrame();
    void sizeFromCodeKeepsProportions();
    void rectFromCodeIsKeptInside_data();
    void rectFromCodeIsKeptInside();
    void keepAspectRatioAppliedAtOnce_data();
    void keepAspectRatioAppliedAtOnce();
    void keepAspectRatioOnLoadLeavesRect();
    void noDragWithoutFocusZone();
    void maskDarkensOutsideFocus();

private:
    // The default box has the same 16:9 shape as kFrame, so the picture fills it without borders
    // and the edge constants hold.
    std::unique_ptr<JoVideoOperationViewer> makeViewer(const QSize &box = QSize(400, 225));

    QImage m_white;
    QString m_pictureFile;
};

void TestJoVideoOperationViewer::initTestCase()
{
    m_white = fixtureFrame(QStringLiteral("white_192x108"), QStringLiteral("color=c=white:s=192x108"));
    // Kept as a path because setShowStaticPicture takes a file, while video frames are passed as
    // images.
    m_pictureFile = fixtureFramePath(QStringLiteral("green_200x200"),
                                     QStringLiteral("color=c=0x00c000:s=200x200"));
    if (m_white.isNull() || m_pictureFile.isEmpty())
        QFAIL("the ffmpeg tool could not make the fixture frames");
}

std::unique_ptr<JoVideoOperationViewer> TestJoVideoOperationViewer::makeViewer(const QSize &box)
{
    auto viewer = std::make_unique<JoVideoOperationViewer>();
    viewer->resize(box);
    // The zeros stand for no display ratio, meaning square pixels. The last argument is the
    // minimum rectangle size, on which the 16-pixel results of the resize tests depend.
    viewer->setLogicVideo(kFrame, 0, 0, kStartRect, QSize(16, 16));
    viewer->setShowFocusZone(true);
    viewer->show();
    // Null tells the caller that the window was not exposed; QVERIFY cannot be used in a function
    // that returns a value.
    if (!QTest::qWaitForWindowExposed(viewer.get()))
        return nullptr;
    return viewer;
}

void TestJoVideoOperationViewer::dragInsideMoves_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("expected");

    // 50 and 25 widget points times 4.8 are 240 and 120 frame pixels, taking 480, 270 to 720, 390.
    QTest::newRow("right and down") << QSize(400, 225) << QPoint(200, 112) << QPoint(250, 137)
                                    << QRect(720, 390, 960, 540);
    // The size stays the same while the position stops at 1920 - 960 = 960 and 1080 - 540 = 540.
    QTest::newRow("stops at right and bottom") << QSize(400, 225) << QPoint(200, 112)
                                               << QPoint(600, 400) << QRect(960, 540, 960, 540);
    QTest::newRow("stops at left and top") << QSize(400, 225) << QPoint(200, 112)
                                           << QPoint(-200, -200) << QRect(0, 0, 960, 540);
    // The picture sits 87 px down; the same drag must give the same frame move.
    QTest::newRow("letterboxed viewer") << QSize(400, 400) << QPoint(200, 199) << QPoint(250, 224)
                                        << QRect(720, 390, 960, 540);
}

void TestJoVideoOperationViewer::dragInsideMoves()
{
    QFETCH(QSize, box);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, expected);

    auto viewer = makeViewer(box);
    QVERIFY(viewer);
    QSignalSpy spy(viewer.get(), &JoVideoOperationViewer::focusRectChanged);
    drag(viewer.get(), from, to);

    QCOMPARE(viewer->focusRect(), expected);
    QVERIFY(!spy.isEmpty());
    QCOMPARE(spy.last().at(0).toRect(), expected);
    // Not just the end result counts: a listener must not receive a rectangle outside the frame
    // halfway through a drag.
    for (const QList<QVariant> &emitted : spy)
        QVERIFY(insideFrame(emitted.at(0).toRect(), kFrame));
}

// The dragged edge goes to the pointer's own frame position rather than moving by the distance
// dragged, and the opposite edge stays put. The rounded edge constants make that difference
// visible in the rows with a vertical change.
void TestJoVideoOperationViewer::dragEdgesResize_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("expected");

    const int middleX = (kLeft + kRight) / 2;
    const int middleY = (kTop + kBottom) / 2;
    QTest::newRow("right edge") << QPoint(kRight, middleY) << QPoint(350, middleY)
                                << QRect(480, 270, 1200, 540);
    QTest::newRow("left edge") << QPoint(kLeft, middleY) << QPoint(50, middleY)
                               << QRect(240, 270, 1200, 540);
    // 31 * 4.8 = 148.8 gives a top of 149, and the bottom stays at 810, leaving 661. Shifting by
    // 25 * 4.8 = 120 would have given 150.
    QTest::newRow("top edge") << QPoint(middleX, kTop) << QPoint(middleX, 31)
                              << QRect(480, 149, 960, 661);
    // 350 * 4.8 = 1680 and 194 * 4.8 = 931.2, so the size is 1680 - 480 = 1200 by 931 - 270 = 661.
    QTest::newRow("bottom right corner") << QPoint(kRight, kBottom) << QPoint(350, 194)
                                         << QRect(480, 270, 1200, 661);
    QTest::newRow("top left corner out of the picture") << QPoint(kLeft, kTop) << QPoint(-50, -50)
                                                        << QRect(0, 0, 1440, 810);
    QTest::newRow("right edge out of the picture") << QPoint(kRight, middleY)
                                                   << QPoint(500, middleY)
                                                   << QRect(480, 270, 1440, 540);
    // The right edge stays at 1440, so a 16-pixel minimum puts the left at 1424. The rectangle
    // does not flip over.
    QTest::newRow("left edge over the right one stops at the minimum")
        << QPoint(kLeft, middleY) << QPoint(390, middleY) << QRect(1424, 270, 16, 540);
    QTest::newRow("bottom edge over the top one stops at the minimum")
        << QPoint(middleX, kBottom) << QPoint(middleX, 0) << QRect(480, 270, 960, 16);
}

void TestJoVideoOperationViewer::dragEdgesResize()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, expected);

    auto viewer = makeViewer();
    QVERIFY(viewer);
    QSignalSpy spy(viewer.get(), &JoVideoOperationViewer::focusRectChanged);
    drag(viewer.get(), from, to);

    QCOMPARE(viewer->focusRect(), expected);
    QVERIFY(!spy.isEmpty());
    QCOMPARE(spy.last().at(0).toRect(), expected);
}

// With proportions kept, one side follows from the other. Corners hold the opposite corner in
// place, while a side edge spreads the height change around the middle.
void TestJoVideoOperationViewer::resizeKeepsProportions_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("expected");

    const int middleY = (kTop + kBottom) / 2;
    // A side edge grows the rectangle about its vertical centre.
    QTest::newRow("right edge") << QPoint(kRight, middleY) << QPoint(350, middleY)
                                << QRect(480, 203, 1200, 675);
    QTest::newRow("top left corner out of the picture") << QPoint(kLeft, kTop) << QPoint(-50, -50)
                                                        << QRect(0, 0, 1440, 810);
    // The pointer asks for 1008 by 690. The height is the stronger demand, so the width follows
    // it: 690 * 16 / 9 = 1226.7, rounded to 1227.
    QTest::newRow("bottom right corner mostly down") << QPoint(kRight, kBottom)
                                                     << QPoint(310, 200)
                                                     << QRect(480, 270, 1227, 690);
    // 420 * 4.8 = 2016 lies beyond the frame, so the width stops at 1920 - 480 = 1440. The height
    // becomes 810, centred from 135 to 945.
    QTest::newRow("side edge stops at the frame") << QPoint(kRight, middleY)
                                                  << QPoint(420, middleY)
                                                  << QRect(480, 135, 1440, 810);
}

void TestJoVideoOperationViewer::resizeKeepsProportions()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, expected);

    auto viewer = makeViewer();
    QVERIFY(viewer);
    // The final true leaves the present rectangle alone; kStartRect is 16:9 already, so the drag
    // starts from matching proportions.
    viewer->setFocusZoneKeepAspectRatioByLogic(true, 16, 9, true);
    QVERIFY(viewer->isKeepAspectRatio());
    QSignalSpy spy(viewer.get(), &JoVideoOperationViewer::focusRectChanged);
    drag(viewer.get(), from, to);

    QCOMPARE(viewer->focusRect(), expected);
    for (const QList<QVariant> &emitted : spy) {
        const QRect rect = emitted.at(0).toRect();
        QVERIFY(insideFrame(rect, kFrame));
        // Whole pixels cannot hold 16:9 exactly, so one pixel of height, worth 16 here, is
        // allowed. For 1227x690 the difference is 11043 - 11040 = 3.
        QVERIFY2(qAbs(rect.width() * 9 - rect.height() * 16) <= 16,
                 qPrintable(QStringLiteral("%1x%2").arg(rect.width()).arg(rect.height())));
    }
}

// The signal is for changes the viewer makes itself. If setters answered with it, a host that
// writes its input fields back into the viewer could end up in a loop.
void TestJoVideoOperationViewer::settersFromCodeDoNotSignal()
{
    auto viewer = makeViewer();
    QVERIFY(viewer);
    QSignalSpy spy(viewer.get(), &JoVideoOperationViewer::focusRectChanged);

    viewer->onFocusRectChanged(QRect(100, 100, 400, 300));
    viewer->onFocusLeftChanged(200);
    viewer->onFocusTopChanged(150);
    viewer->onFocusWidthChanged(500);
    viewer->onFocusHeightChanged(350);
    QCOMPARE(viewer->focusRect(), QRect(200, 150, 500, 350));
    viewer->setLogicVideo(kFrame, 16, 9, kStartRect, QSize(16, 16));
    // Asks for 1:1 on a 16:9 rectangle, with the last argument true, so neither the rectangle nor
    // the signal count may change.
    viewer->setFocusZoneKeepAspectRatioByLogic(true, 1, 1, true);
    viewer->setFocusZoneKeepAspectRatioByView(false, 4, 3, false);
    QCOMPARE(viewer->focusRect(), kStartRect);
    QCOMPARE(spy.count(), 0);
}

// A single value that would push the rectangle over the frame is refused and the old rectangle
// kept, not clamped as in a drag. The pairs sit on either side of the limit: left 960 ends at 1920
// and is accepted, 961 ends at 1921 and is not.
void TestJoVideoOperationViewer::settersRefuseLeavingFrame_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<QRect>("expected");

    // The order must match the case numbers in settersRefuseLeavingFrame, which receives the field
    // as a plain int.
    enum { Left, Top, Width, Height };
    QTest::newRow("left to the last place") << int(Left) << 960 << QRect(960, 270, 960, 540);
    QTest::newRow("left one too far") << int(Left) << 961 << kStartRect;
    QTest::newRow("negative left") << int(Left) << -1 << kStartRect;
    QTest::newRow("top to the last place") << int(Top) << 540 << QRect(480, 540, 960, 540);
    QTest::newRow("top one too far") << int(Top) << 541 << kStartRect;
    QTest::newRow("widest") << int(Width) << 1440 << QRect(480, 270, 1440, 540);
    QTest::newRow("one too wide") << int(Width) << 1441 << kStartRect;
    QTest::newRow("tallest") << int(Height) << 810 << QRect(480, 270, 960, 810);
    QTest::newRow("one too tall") << int(Height) << 811 << kStartRect;
    QTest::newRow("negative height") << int(Height) << -5 << kStartRect;
}

void TestJoVideoOperationViewer::settersRefuseLeavingFrame()
{
    QFETCH(int, field);
    QFETCH(int, value);
    QFETCH(QRect, expected);

    JoVideoOperationViewer viewer;
    viewer.setLogicVideo(kFrame, 0, 0, kStartRect, QSize(16, 16));
    switch (field) {
    case 0: viewer.onFocusLeftChanged(value); break;
    case 1: viewer.onFocusTopChanged(value); break;
    case 2: viewer.onFocusWidthChanged(value); break;
    default: viewer.onFocusHeightChanged(value); break;
    }
    QCOMPARE(viewer.focusRect(), expected);
}

// Setting one side derives the other, and the pair is accepted or refused together. The top left
// corner stays at 480, 270, unlike a drag of a side edge, which grows around the centre.
void TestJoVideoOperationViewer::sizeFromCodeKeepsProportions()
{
    JoVideoOperationViewer viewer;
    viewer.setLogicVideo(kFrame, 0, 0, kStartRect, QSize(16, 16));
    viewer.setFocusZoneKeepAspectRatioByLogic(true, 16, 9, true);

    viewer.onFocusWidthChanged(640);
    QCOMPARE(viewer.focusRect(), QRect(480, 270, 640, 360));
    // The height leads this time: 450 * 16 / 9 = 800.
    viewer.onFocusHeightChanged(450);
    QCOMPARE(viewer.focusRect(), QRect(480, 270, 800, 450));
    // 1600 wide needs 900 high, which would leave the frame below: refused as a whole.
    viewer.onFocusWidthChanged(1600);
    QCOMPARE(viewer.focusRect(), QRect(480, 270, 800, 450));
    // 20 wide would need 11 high, under the minimum.
    viewer.onFocusWidthChanged(20);
    QCOMPARE(viewer.focusRect(), QRect(480, 270, 800, 450));
}

// Whole rectangles are fitted instead of refused: moved back first if the size fits, cut to the
// frame if it does not.
void TestJoVideoOperationViewer::rectFromCodeIsKeptInside_data()
{
    QTest::addColumn<QRect>("given");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("inside") << QRect(10, 20, 300, 200) << QRect(10, 20, 300, 200);
    // The size is kept, so the position becomes 1920 - 400 = 1520 and 1080 - 300 = 780.
    QTest::newRow("over the bottom right") << QRect(1800, 1000, 400, 300)
                                           << QRect(1520, 780, 400, 300);
    QTest::newRow("larger than the frame") << QRect(-10, -10, 5000, 5000)
                                           << QRect(0, 0, 1920, 1080);
    QTest::newRow("empty stays empty") << QRect() << QRect();
}

void TestJoVideoOperationViewer::rectFromCodeIsKeptInside()
{
    QFETCH(QRect, given);
    QFETCH(QRect, expected);

    JoVideoOperationViewer viewer;
    viewer.setLogicVideo(kFrame, 0, 0, QRect(), QSize(16, 16));
    viewer.onFocusRectChanged(given);
    QCOMPARE(viewer.focusRect(), expected);
    // The same fitting must apply when the rectangle arrives together with the video, so both
    // entry points are tried with the same input.
    viewer.setLogicVideo(kFrame, 0, 0, given, QSize(16, 16));
    QCOMPARE(viewer.focusRect(), expected);
}

// byView means proportions as seen on screen, so num and den, the display ratio of the video,
// matter; otherwise the ratio counts frame pixels. The result is the largest fitting rectangle,
// centred in the frame.
void TestJoVideoOperationViewer::keepAspectRatioAppliedAtOnce_data()
{
    QTest::addColumn<bool>("byView");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("den");
    QTest::addColumn<int>("ratioW");
    QTest::addColumn<int>("ratioH");
    QTest::addColumn<QRect>("expected");

    // 1080 * 4 / 3 = 1440 wide, leaving 480 to share, so the left is 240.
    QTest::newRow("4:3 shown on square pixels") << true << QSize(1920, 1080) << 0 << 0 << 4 << 3
                                                << QRect(240, 0, 1440, 1080);
    QTest::newRow("16:9 shown on anamorphic PAL is the whole frame")
        << true << QSize(720, 576) << 16 << 9 << 16 << 9 << QRect(0, 0, 720, 576);
    // A 720 pixel line is shown 16:9 wide, so 4:3 needs three quarters of it: 540 pixels, with 90
    // left on either side.
    QTest::newRow("4:3 shown on anamorphic PAL") << true << QSize(720, 576) << 16 << 9 << 4 << 3
                                                 << QRect(90, 0, 540, 576);
    QTest::newRow("1:1 in frame pixels") << false << QSize(1920, 1080) << 0 << 0 << 1 << 1
                                         << QRect(420, 0, 1080, 1080);
    QTest::newRow("frame proportions in frame pixels") << false << QSize(720, 576) << 16 << 9
                                                       << 720 << 576 << QRect(0, 0, 720, 576);
}

void TestJoVideoOperationViewer::keepAspectRatioAppliedAtOnce()
{
    QFETCH(bool, byView);
    QFETCH(QSize, frame);
    QFETCH(int, num);
    QFETCH(int, den);
    QFETCH(int, ratioW);
    QFETCH(int, ratioH);
    QFETCH(QRect, expected);

    JoVideoOperationViewer viewer;
    viewer.resize(400, 225);
    const QRect whole(QPoint(0, 0), frame);
    viewer.setLogicVideo(frame, num, den, whole, QSize(16, 16));
    QSignalSpy spy(&viewer, &JoVideoOperationViewer::focusRectChanged);
    if (byView)
        viewer.setFocusZoneKeepAspectRatioByView(true, ratioW, ratioH, false);
    else
        viewer.setFocusZoneKeepAspectRatioByLogic(true, ratioW, ratioH, false);

    QCOMPARE(viewer.focusRect(), expected);
    // The viewer tells about a rectangle it changed on its own, and only then.
    QCOMPARE(spy.count(), expected == whole ? 0 : 1);
    if (!spy.isEmpty())
        QCOMPARE(spy.first().at(0).toRect(), expected);
}

void TestJoVideoOperationViewer::keepAspectRatioOnLoadLeavesRect()
{
    JoVideoOperationViewer viewer;
    // 1000x100 is far from 16:9, so a correction would be plainly visible.
    viewer.setLogicVideo(kFrame, 0, 0, QRect(0, 0, 1000, 100), QSize(16, 16));
    QSignalSpy spy(&viewer, &JoVideoOperationViewer::focusRectChanged);
    viewer.setFocusZoneKeepAspectRatioByLogic(true, 16, 9, true);
    QCOMPARE(viewer.focusRect(), QRect(0, 0, 1000, 100));
    QCOMPARE(spy.count(), 0);
    // Turning keeping off never moves the rectangle.
    viewer.setFocusZoneKeepAspectRatioByLogic(false, 16, 9, false);
    QVERIFY(!viewer.isKeepAspectRatio());
    QCOMPARE(viewer.focusRect(), QRect(0, 0, 1000, 100));
    QCOMPARE(spy.count(), 0);
}

// Repeats the drag that moves the rectangle to 720, 390 in dragInsideMoves, under three conditions
// that must block it: focus zone hidden, static picture shown, widget disabled. The earlier
// condition is lifted before the next is set, so each one is tested by itself.
void TestJoVideoOperationViewer::noDragWithoutFocusZone()
{
    auto viewer = makeViewer();
    QVERIFY(viewer);
    QSignalSpy spy(viewer.get(), &JoVideoOperationViewer::focusRectChanged);

    viewer->setShowFocusZone(false);
    drag(viewer.get(), QPoint(200, 112), QPoint(250, 137));
    QCOMPARE(viewer->focusRect(), kStartRect);

    viewer->setShowFocusZone(true);
    viewer->setShowStaticPicture(true, m_pictureFile);
    drag(viewer.get(), QPoint(200, 112), QPoint(250, 137));
    QCOMPARE(viewer->focusRect(), kStartRect);

    viewer->setShowStaticPicture(false, QString());
    viewer->setEnabled(false);
    drag(viewer.get(), QPoint(200, 112), QPoint(250, 137));
    QCOMPARE(viewer->focusRect(), kStartRect);
    QCOMPARE(spy.count(), 0);
}

// Uses a white picture so that darkening comes from the viewer's own painting, and reads points
// known to lie inside or outside the rectangle.
void TestJoVideoOperationViewer::maskDarkensOutsideFocus()
{
    auto viewer = makeViewer();
    QVERIFY(viewer);
    viewer->onUpdateVideo(m_white);
    QVERIFY(viewer->isMaskUnfocusZone());

    QImage image = viewer->grab().toImage();
    const QRgb inside = image.pixel(200, 112);
    // Widget point 20, 20 is frame point 96, 96, well outside the rectangle that starts at 480,
    // 270.
    const QRgb outside = image.pixel(20, 20);
    QVERIFY(qGray(inside) > 240);
    QVERIFY(qGray(outside) < 160);

    viewer->setMaskUnfocusZone(false);
    image = viewer->grab().toImage();
    // With the mask off, the same outside point must be as bright as the picture.
    QVERIFY(qGray(image.pixel(20, 20)) > 240);
    // The rectangle's outline stands out from a white picture on either side of its edge.
    QVERIFY(qGray(image.pixel(kLeft - 1, 80)) < 160);
    // Row 80 crosses the left edge between top 56 and bottom 169, away from the corners. One point
    // to either side is dark, ten points further in is white again, so the line is narrow.
    QVERIFY(qGray(image.pixel(kLeft + 1, 80)) < 160);
    QVERIFY(qGray(image.pixel(kLeft + 10, 80)) > 240);
}

QTEST_MAIN(TestJoVideoOperationViewer)
#include "tst_controls_operationviewer.moc"
