/*
 * Checks the full screen video window from the outside, through real key and mouse events, signal
 * spies and lookups by object name. Most tests take an exposed window from shownViewer, because
 * visibility checks and input need one, and destroy it on return. They cover leaving full screen,
 * the built-in bar, lending the window a foreign control bar, and frames reaching the inner
 * picture.
 */
#include "fixtureframe.h"
#include "controls/joplayseekingbar.h"
#include "controls/jovideofullscreenviewer.h"
#include "controls/jovideoviewer.h"

#include <QFrame>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

class TestJoVideoFullScreenViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyChildHasAnObjectName();
    void waysOutOfFullScreen_data();
    void waysOutOfFullScreen();
    void ownBarOffersPlayOrPause();
    void controlBarIsReplacedAndHandedBack();
    void controlBarDeletedByItsOwnerIsForgotten();
    void framesReachThePicture();

private:
    // Returns null if the window is not exposed in time. QVERIFY cannot be used here, since it
    // returns without a value, so callers check the result themselves.
    std::unique_ptr<JoVideoFullScreenViewer> shownViewer();

    QImage m_red;
};

void TestJoVideoFullScreenViewer::initTestCase()
{
    m_red = fixtureFrame(QStringLiteral("red_160x90"), QStringLiteral("color=c=red:s=160x90"));
    // A failure in initTestCase stops the run before the other tests, so they can count on m_red.
    if (m_red.isNull())
        QFAIL("the ffmpeg tool could not make the fixture frame");
}

std::unique_ptr<JoVideoFullScreenViewer> TestJoVideoFullScreenViewer::shownViewer()
{
    auto viewer = std::make_unique<JoVideoFullScreenViewer>();
    viewer->setGeometry(0, 0, 640, 480);
    viewer->show();
    if (!QTest::qWaitForWindowExposed(viewer.get()))
        return nullptr;
    return viewer;
}

void TestJoVideoFullScreenViewer::everyChildHasAnObjectName()
{
    JoVideoFullScreenViewer viewer;
    // The search is recursive and includes nested widgets. Object names matter because the other
    // tests find buttons and the bar by them.
    const QList<QWidget *> children = viewer.findChildren<QWidget *>();
    QVERIFY(!children.isEmpty());
    for (const QWidget *child : children)
        QVERIFY2(!child->objectName().isEmpty(), child->metaObject()->className());
    QVERIFY(viewer.isWindow());
    QVERIFY(viewer.windowFlags() & Qt::FramelessWindowHint);
}

// The strings are matched by waysOutOfFullScreen, whose last branch takes whatever is not named
// before it; a new way needs its own branch there, or it will just close the window.
void TestJoVideoFullScreenViewer::waysOutOfFullScreen_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("exit button") << "button";
    QTest::newRow("double click on the picture") << "doubleClick";
    QTest::newRow("closing the window") << "close";
}

void TestJoVideoFullScreenViewer::waysOutOfFullScreen()
{
    QFETCH(QString, way);

    auto viewer = shownViewer();
    QVERIFY(viewer);
    QSignalSpy exited(viewer.get(), &JoVideoFullScreenViewer::fullScreenExited);

    if (way == QLatin1String("escape")) {
        QTest::keyClick(viewer.get(), Qt::Key_Escape);
    } else if (way == QLatin1String("button")) {
        auto *button = viewer->findChild<QToolButton *>(QStringLiteral("btnExit"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (way == QLatin1String("doubleClick")) {
        // The double click goes to the picture, a child widget, yet the whole window has to leave
        // full screen.
        QWidget *picture = viewer->videoViewer();
        QTest::mouseDClick(picture, Qt::LeftButton, Qt::NoModifier, picture->rect().center());
    } else {
        viewer->close();
    }
    // Each way must hide the window and report it exactly once, even though closing and leaving
    // could both have a reason to signal.
    QVERIFY(!viewer->isVisible());
    QCOMPARE(exited.count(), 1);

    // Leaving again while hidden says nothing more.
    viewer->leaveFullScreen();
    QCOMPARE(exited.count(), 1);
}

// Shows that the buttons only report a wish and setPlaying alone changes the state. Pause is
// clicked and then Space pressed with no setPlaying between them: both count as pause, giving 2
// pauses and still 1 play. Had the click switched the state, Space would have asked for play.
void TestJoVideoFullScreenViewer::ownBarOffersPlayOrPause()
{
    auto viewer = shownViewer();
    QVERIFY(viewer);
    auto *play = viewer->findChild<QToolButton *>(QStringLiteral("btnPlay"));
    auto *pause = viewer->findChild<QToolButton *>(QStringLiteral("btnPause"));
    QVERIFY(play && pause);
    QVERIFY(viewer->playSeekingBar());
    QSignalSpy plays(viewer.get(), &JoVideoFullScreenViewer::playClicked);
    QSignalSpy pauses(viewer.get(), &JoVideoFullScreenViewer::pauseClicked);

    QVERIFY(play->isVisible());
    QVERIFY(!pause->isVisible());
    QTest::mouseClick(play, Qt::LeftButton);
    QCOMPARE(plays.count(), 1);

    viewer->setPlaying(true);
    QVERIFY(!play->isVisible());
    QVERIFY(pause->isVisible());
    QTest::mouseClick(pause, Qt::LeftButton);
    QTest::keyClick(viewer.get(), Qt::Key_Space);
    QCOMPARE(pauses.count(), 2);
    QCOMPARE(plays.count(), 1);
}

// The foreign bar is on loan: the window becomes its parent while showing it, but must release it
// on setControlBar(nullptr) and on destruction, or Qt would delete it together with its parent.
void TestJoVideoFullScreenViewer::controlBarIsReplacedAndHandedBack()
{
    auto viewer = shownViewer();
    QVERIFY(viewer);
    auto *ownBar = viewer->findChild<QFrame *>(QStringLiteral("frmControlBar"));
    QVERIFY(ownBar);
    // QPointer turns null when the widget is deleted, which makes the later QVERIFY(bar) checks
    // meaningful.
    QPointer<QWidget> bar = new QWidget;
    bar->setObjectName(QStringLiteral("hostBar"));

    viewer->setControlBar(bar);
    QCOMPARE(viewer->controlBar(), bar.data());
    QCOMPARE(bar->parentWidget(), viewer.get());
    QVERIFY(bar->isVisible());
    QVERIFY(!ownBar->isVisible());

    viewer->setControlBar(nullptr);
    QVERIFY(bar);
    QCOMPARE(bar->parentWidget(), nullptr);
    QVERIFY(!bar->isVisible());
    QVERIFY(ownBar->isVisible());
    QCOMPARE(viewer->controlBar(), nullptr);

    // Deleting the window while it shows the bar leaves the bar to its owner.
    viewer->setControlBar(bar);
    viewer.reset();
    QVERIFY(bar);
    QCOMPARE(bar->parentWidget(), nullptr);
    // The bar has no parent by now, so the test has to delete it.
    delete bar.data();
}

// The opposite order to the test before: the owner deletes the bar while the window shows it. The
// window must drop its pointer and bring its own bar back unprompted.
void TestJoVideoFullScreenViewer::controlBarDeletedByItsOwnerIsForgotten()
{
    auto viewer = shownViewer();
    QVERIFY(viewer);
    auto *ownBar = viewer->findChild<QFrame *>(QStringLiteral("frmControlBar"));
    auto *bar = new QWidget;
    viewer->setControlBar(bar);
    QVERIFY(!ownBar->isVisible());
    delete bar;
    QCOMPARE(viewer->controlBar(), nullptr);
    QVERIFY(ownBar->isVisible());
    // Handing back a bar that is already gone must be harmless and leave the own bar showing.
    viewer->setControlBar(nullptr);
    QVERIFY(ownBar->isVisible());
}

void TestJoVideoFullScreenViewer::framesReachThePicture()
{
    auto viewer = shownViewer();
    QVERIFY(viewer);
    // The announced size differs from the 160x90 frame on purpose, so the two checks below cannot
    // pass by mixing them up. Both are 16:9.
    viewer->setInputVideo(QSize(320, 180), false, false, false);
    viewer->onUpdateVideo(m_red);
    JoVideoViewer *picture = viewer->videoViewer();
    QCOMPARE(picture->inputVideoSize(), QSize(320, 180));
    QCOMPARE(picture->currentFrame().size(), m_red.size());
    const QRgb centre = picture->grab().toImage().pixel(picture->rect().center());
    // Limits instead of exact values leave room for colour conversion and scaling.
    QVERIFY(qRed(centre) > 200 && qGreen(centre) < 60);

    viewer->setShowStaticPicture(true, QString());
    QVERIFY(viewer->isShowStaticPicture());
    viewer->setShowStaticPicture(false, QString());
    // The static picture is switched off first, then the video cleared, after which no old frame
    // may remain.
    viewer->clearVideo();
    QVERIFY(picture->currentFrame().isNull());
}

QTEST_MAIN(TestJoVideoFullScreenViewer)
#include "tst_controls_fullscreen.moc"
