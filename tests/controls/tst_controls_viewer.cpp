/*
 * Checks how a video viewer computes its picture size, and what it paints for frames, still
 * pictures and split 3D input. The size tests compare calcVideoHint with hand-computed boxes and
 * need no visible window. The painting tests hand the viewer a plain-coloured fixture, grab the
 * widget as an image and classify single pixels as red, green or black. The fixtures are made once
 * in initTestCase and shared by the later tests, which just read them.
 */
#include "fixtureframe.h"
#include "controls/jovideoviewer.h"

#include <QImage>
#include <QTest>

namespace {

// The colour tests use loose limits, so small shifts from colour conversion or scaling do not
// matter. They cannot overlap: red needs a red part above 200, green needs it below 60 with green
// above 100, and black needs the three parts below 24.
bool isBlack(QRgb pixel)
{
    return qRed(pixel) < 24 && qGreen(pixel) < 24 && qBlue(pixel) < 24;
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

bool isGreen(QRgb pixel)
{
    return qGreen(pixel) > 100 && qRed(pixel) < 60 && qBlue(pixel) < 60;
}

} // namespace

class TestJoVideoViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void calcVideoHint_data();
    void calcVideoHint();
    void calcVideoHintForWidth_data();
    void calcVideoHintForWidth();
    void calcVideoHintBeforeLayout();
    void sizeHintFollowsInputVideo();
    void frameIsLetterboxed_data();
    void frameIsLetterboxed();
    void inputVideoAspectWinsOverFrameShape();
    void staticPictureReplacesFrames();
    void missingStaticPictureShowsBlack();
    void clearVideoLeavesBlack();
    void splitScreenMarksWhereViewsMeet_data();
    void splitScreenMarksWhereViewsMeet();

private:
    // Returns what the viewer paints now, showing it first if needed, or a null image if the
    // window is not exposed in time.
    QImage shown(JoVideoViewer &viewer);

    QImage m_red;       // 16:9
    QImage m_bluePal;   // 720 x 576
    QString m_greenFile; // square picture on disk
};

void TestJoVideoViewer::initTestCase()
{
    m_red = fixtureFrame(QStringLiteral("red_160x90"), QStringLiteral("color=c=red:s=160x90"));
    m_bluePal = fixtureFrame(QStringLiteral("blue_720x576"),
                             QStringLiteral("color=c=blue:s=720x576"));
    m_greenFile = fixtureFramePath(QStringLiteral("green_200x200"),
                                   QStringLiteral("color=c=0x00c000:s=200x200"));
    // A failure in initTestCase makes Qt Test skip the remaining tests, so they need not check the
    // fixtures again.
    if (m_red.isNull() || m_bluePal.isNull() || m_greenFile.isEmpty())
        QFAIL("the ffmpeg tool could not make the fixture frames");
    // The expected letterbox rectangles rest on this 16:9 shape.
    QCOMPARE(m_red.size(), QSize(160, 90));
}

QImage TestJoVideoViewer::shown(JoVideoViewer &viewer)
{
    if (!viewer.isVisible()) {
        viewer.show();
        // QVERIFY cannot be used here, since it leaves with a plain return and this function has
        // to return an image.
        if (!QTest::qWaitForWindowExposed(&viewer))
            return QImage();
    }
    return viewer.grab().toImage();
}

void TestJoVideoViewer::calcVideoHint_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("den");
    QTest::addColumn<QSize>("expected");

    // The result is the largest box of the right shape that fits: 400 wide at 16:9 is 225 high.
    QTest::newRow("square 16:9 in 4:3 box") << QSize(400, 300) << QSize(1920, 1080) << 0 << 0
                                            << QSize(400, 225);
    QTest::newRow("anamorphic PAL 16:9") << QSize(400, 300) << QSize(720, 576) << 16 << 9
                                         << QSize(400, 225);
    // Without an aspect the stored shape counts: 720 / 576 is 1.25, so a height of 300 gives a
    // width of 375.
    QTest::newRow("PAL without aspect") << QSize(400, 300) << QSize(720, 576) << 0 << 0
                                        << QSize(375, 300);
    QTest::newRow("4:3 in wide box") << QSize(640, 300) << QSize(640, 480) << 4 << 3
                                     << QSize(400, 300);
    // The height limits this one: 300 * 1080 / 1920 is 168.75, rounded to 169.
    QTest::newRow("portrait") << QSize(400, 300) << QSize(1080, 1920) << 0 << 0
                              << QSize(169, 300);
    // The frame's own shape is 4:3 and would give 400 x 300, so 225 shows that the passed aspect
    // decides.
    QTest::newRow("aspect beats frame shape") << QSize(400, 400) << QSize(1440, 1080) << 16 << 9
                                              << QSize(400, 225);
    // A zero on either side of the ratio must not be divided by; the frame's shape is used as if
    // no aspect were given.
    QTest::newRow("half an aspect is none") << QSize(400, 300) << QSize(1920, 1080) << 16 << 0
                                            << QSize(400, 225);
    QTest::newRow("unknown frame is 4:3") << QSize(400, 400) << QSize() << 0 << 0
                                          << QSize(400, 300);
}

void TestJoVideoViewer::calcVideoHint()
{
    QFETCH(QSize, box);
    QFETCH(QSize, frame);
    QFETCH(int, num);
    QFETCH(int, den);
    QFETCH(QSize, expected);

    JoVideoViewer viewer;
    viewer.resize(box);
    QCOMPARE(viewer.calcVideoHint(frame, num, den), expected);
    // The overload with separate numbers must agree with the QSize one, also for the invalid
    // QSize(), which passes -1 and -1.
    QCOMPARE(viewer.calcVideoHint(frame.width(), frame.height(), num, den), expected);
}

void TestJoVideoViewer::calcVideoHintForWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("den");
    QTest::addColumn<QSize>("expected");

    QTest::newRow("HD") << 480 << QSize(1920, 1080) << 0 << 0 << QSize(480, 270);
    QTest::newRow("anamorphic PAL") << 480 << QSize(720, 576) << 16 << 9 << QSize(480, 270);
    QTest::newRow("NTSC 4:3") << 300 << QSize(720, 480) << 4 << 3 << QSize(300, 225);
    // Taller than the viewer itself: the width alone decides.
    QTest::newRow("portrait") << 200 << QSize(1080, 1920) << 0 << 0 << QSize(200, 356);
    // A width of 0 falls back to the viewer's 200 pixels: 200 * 9 / 16 is 112.5, rounded up to
    // 113.
    QTest::newRow("no width uses the viewer") << 0 << QSize(1920, 1080) << 0 << 0
                                              << QSize(200, 113);
}

void TestJoVideoViewer::calcVideoHintForWidth()
{
    QFETCH(int, width);
    QFETCH(QSize, frame);
    QFETCH(int, num);
    QFETCH(int, den);
    QFETCH(QSize, expected);

    JoVideoViewer viewer;
    viewer.resize(200, 150);
    QCOMPARE(viewer.calcVideoHint(width, frame, num, den), expected);
}

void TestJoVideoViewer::calcVideoHintBeforeLayout()
{
    // A hidden viewer that was never sized has a meaningless geometry; the hint must not be
    // shrunk to it.
    JoVideoViewer viewer;
    // The box is 320 wide here, which at 16:9 gives a height of 180. A minimum size set later
    // takes over as the box, so 640 x 480 gives 640 x 360.
    QCOMPARE(viewer.calcVideoHint(QSize(1920, 1080), 0, 0), QSize(320, 180));
    viewer.setMinimumSize(640, 480);
    QCOMPARE(viewer.calcVideoHint(QSize(1920, 1080), 0, 0), QSize(640, 360));
}

void TestJoVideoViewer::sizeHintFollowsInputVideo()
{
    JoVideoViewer viewer;
    viewer.resize(400, 300);
    const QSize hint = viewer.calcVideoHint(QSize(720, 576), 16, 9);
    viewer.setInputVideo(hint, false, false, false);
    QCOMPARE(viewer.sizeHint(), hint);
    QCOMPARE(viewer.inputVideoSize(), hint);
    // Compares the ratio with whole numbers: 400 * 9 and 225 * 16 are both 3600. The allowance of
    // 16 equals one pixel of height, for sizes that had to be rounded.
    QVERIFY(qAbs(hint.width() * 9 - hint.height() * 16) <= 16);

    viewer.reset();
    // After reset the input size is invalid again, and the size hint falls back to 320 x 240.
    QCOMPARE(viewer.inputVideoSize(), QSize());
    QCOMPARE(viewer.sizeHint(), QSize(320, 240));
}

void TestJoVideoViewer::frameIsLetterboxed_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QRect>("picture");

    // The 175 spare rows do not split evenly, so the picture starts at 87 and the lower bar is one
    // row taller, 88. In the next row 100 * 16 / 9 rounds to 178, which leaves 111 columns on
    // either side.
    QTest::newRow("bars above and below") << QSize(400, 400) << QRect(0, 87, 400, 225);
    QTest::newRow("bars left and right") << QSize(400, 100) << QRect(111, 0, 178, 100);
    QTest::newRow("exact fit") << QSize(320, 180) << QRect(0, 0, 320, 180);
}

void TestJoVideoViewer::frameIsLetterboxed()
{
    QFETCH(QSize, box);
    QFETCH(QRect, picture);

    JoVideoViewer viewer;
    viewer.resize(box);
    viewer.onUpdateVideo(m_red);
    QCOMPARE(viewer.pictureRect(), picture);

    const QImage image = shown(viewer);
    QCOMPARE(image.size(), box);
    const QPoint centre = picture.center();
    QVERIFY(isRed(image.pixel(centre)));
    // The samples lie one pixel inside the picture and two outside, so smoothing on the edge
    // itself does not matter. QRect's right() and bottom() are the last pixels within: for the
    // first row bottom() is 311, and rows 310 and 313 are read.
    QVERIFY(isRed(image.pixel(picture.left() + 1, picture.top() + 1)));
    QVERIFY(isRed(image.pixel(picture.right() - 1, picture.bottom() - 1)));
    // Skips sides without a bar, and keeps the coordinate two pixels out from going negative.
    if (picture.top() > 1) {
        QVERIFY(isBlack(image.pixel(centre.x(), picture.top() - 2)));
        QVERIFY(isBlack(image.pixel(centre.x(), picture.bottom() + 2)));
        QVERIFY(isBlack(image.pixel(centre.x(), 0)));
        QVERIFY(isBlack(image.pixel(centre.x(), box.height() - 1)));
    }
    if (picture.left() > 1) {
        QVERIFY(isBlack(image.pixel(picture.left() - 2, centre.y())));
        QVERIFY(isBlack(image.pixel(picture.right() + 2, centre.y())));
        QVERIFY(isBlack(image.pixel(0, centre.y())));
        QVERIFY(isBlack(image.pixel(box.width() - 1, centre.y())));
    }
}

void TestJoVideoViewer::inputVideoAspectWinsOverFrameShape()
{
    // Frames may arrive at their stored size (720 x 576) while showing as 16:9.
    JoVideoViewer viewer;
    viewer.resize(400, 400);
    viewer.setInputVideo(QSize(400, 225), false, false, false);
    viewer.onUpdateVideo(m_bluePal);
    // From its stored size the frame would be 400 x 320 in this box; 225 rows show that the input
    // video's shape is used.
    QCOMPARE(viewer.pictureRect(), QRect(0, 87, 400, 225));
}

void TestJoVideoViewer::staticPictureReplacesFrames()
{
    JoVideoViewer viewer;
    viewer.resize(400, 300);
    viewer.onUpdateVideo(m_red);
    viewer.setShowStaticPicture(true, m_greenFile);
    QVERIFY(viewer.isShowStaticPicture());
    // A frame that arrives meanwhile waits behind the picture.
    viewer.onUpdateVideo(m_red);

    QImage image = shown(viewer);
    // The square picture fills the height of 300 and is centred, so it starts at x 50 and the
    // sample at x 20 falls in the left bar.
    QCOMPARE(viewer.pictureRect(), QRect(50, 0, 300, 300));
    QVERIFY(isGreen(image.pixel(200, 150)));
    QVERIFY(isBlack(image.pixel(20, 150)));

    viewer.setShowStaticPicture(false, QString());
    QVERIFY(!viewer.isShowStaticPicture());
    image = viewer.grab().toImage();
    QVERIFY(isRed(image.pixel(200, 150)));
    // The 16:9 frame spans the full width, so x 20, black beside the square picture, is red again.
    QVERIFY(isRed(image.pixel(20, 150)));
}

void TestJoVideoViewer::missingStaticPictureShowsBlack()
{
    JoVideoViewer viewer;
    viewer.resize(200, 150);
    viewer.onUpdateVideo(m_red);
    viewer.setShowStaticPicture(true, QStringLiteral("/nonexistent/picture.png"));
    QVERIFY(viewer.isShowStaticPicture());
    // A file that cannot be loaded leaves a null picture, but the mode stays on. The viewer then
    // paints black and does not fall back to the red frame it still holds, and the picture
    // rectangle is empty.
    QVERIFY(viewer.staticPicture().isNull());
    const QImage image = shown(viewer);
    QVERIFY(isBlack(image.pixel(100, 75)));
    QCOMPARE(viewer.pictureRect(), QRect());
}

void TestJoVideoViewer::clearVideoLeavesBlack()
{
    JoVideoViewer viewer;
    viewer.resize(200, 150);
    viewer.onUpdateVideo(m_red);
    // Confirms that red was on screen first; otherwise the black pixel after clearing would prove
    // nothing.
    QVERIFY(isRed(shown(viewer).pixel(100, 75)));
    viewer.clearVideo();
    QVERIFY(viewer.currentFrame().isNull());
    QVERIFY(isBlack(viewer.grab().toImage().pixel(100, 75)));
}

void TestJoVideoViewer::splitScreenMarksWhereViewsMeet_data()
{
    QTest::addColumn<bool>("topBottom");
    QTest::newRow("side by side") << false;
    QTest::newRow("top and bottom") << true;
}

void TestJoVideoViewer::splitScreenMarksWhereViewsMeet()
{
    QFETCH(bool, topBottom);

    JoVideoViewer viewer;
    viewer.resize(320, 180);
    viewer.onUpdateVideo(m_red);
    // The second argument marks the input as 3D and the third as top and bottom. The frame set
    // before this call has to survive it, as the samples below expect red around the divider.
    viewer.setInputVideo(QSize(320, 180), true, topBottom, false);
    QVERIFY(viewer.is3DInput());
    QCOMPARE(viewer.isTopBottomInput(), topBottom);

    // Sample along the divider, away from dash gaps by looking at several points.
    const QImage image = shown(viewer);
    int marked = 0;
    // Frame and viewer are both 16:9, so there are no bars and a pixel that is not red belongs to
    // the mark. The 160 samples run along row 90 or column 160, and the limit of 169 fits the 180
    // pixel height.
    for (int i = 10; i < 170; ++i) {
        const QRgb pixel = topBottom ? image.pixel(i, 90) : image.pixel(160, i);
        if (!isRed(pixel))
            ++marked;
    }
    // More than a quarter of the samples must be marked, which leaves room for the gaps. The next
    // check reads a point ten pixels off the divider, where the picture must be untouched.
    QVERIFY(marked > 40);
    QVERIFY(isRed(image.pixel(topBottom ? 160 : 150, topBottom ? 80 : 90)));

    viewer.update3DInput(false, false, false);
    const QImage plain = viewer.grab().toImage();
    // The centre lies on both possible dividers, so one sample serves both rows after 3D is
    // switched off.
    QVERIFY(isRed(plain.pixel(160, 90)));
}

QTEST_MAIN(TestJoVideoViewer)
#include "tst_controls_viewer.moc"
