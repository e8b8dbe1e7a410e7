// The transport keys and the scrubbing position bar of the preview pane, over the real
// previewer and a clip with key frames every 2 s and B-frames.

#include "playerfixtures.h"
#include "previewfixtures.h"

#include "model/mvvideoitem.h"
#include "preview/mvvideoplayer.h"

#include "controls/joplayseekingbar.h"
#include "controls/jovideoviewer.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "framework/joresourcemgr.h"
#include "framework/josettings.h"
#include "support/testmedia.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kWaitMs = 10000;

// One millisecond of tolerance absorbs rounding in computed times, yet is far below the 0.04 s
// between two frames.
bool near(double a, double b)
{
    return qAbs(a - b) < 1e-3;
}

} // namespace

class TstPlayerKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keysActWhenThePaneHasTheFocus();
    void dragShowsKeyFramesThenTheExactPicture();

private:
    // Shown and active with the item's preview started and paused, the position bar usable.
    MediaPreviewer* pausedPreview(MvVideoPlayer* player, PlayerModel* model);

    QTemporaryDir m_storage;
    // Made once in initTestCase; each test loads it into a model of its own.
    QString m_clip;
};

void TstPlayerKeys::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_storage.isValid());
    m_clip = PreviewFixtures::seekClip();
    QVERIFY2(!m_clip.isEmpty(), qPrintable(TestMedia::lastError()));
}

void TstPlayerKeys::init()
{
    JoSettings::setStorageDir(m_storage.path());
    JoResourceMgr::setZoomDPIOverride(1.0);
}

void TstPlayerKeys::cleanup()
{
    // No event loop runs between two tests, so objects left to deleteLater() are destroyed here
    // rather than during the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Null as soon as one step fails, so a test needs a single check. The previewer is found among the
// player's children: it belongs to the player and must not be used after it.
MediaPreviewer* TstPlayerKeys::pausedPreview(MvVideoPlayer* player, PlayerModel* model)
{
    MvVideoItem* item = model->addFile(m_clip);
    if (!item)
        return nullptr;
    player->resize(640, 480);
    player->show();
    // Key presses and the focus check need an active window, so the preview starts only once the
    // pane is one.
    QApplication::setActiveWindow(player);
    if (!QTest::qWaitForWindowActive(player))
        return nullptr;
    player->setCurrentItem(model->indexOf(item));
    player->startPreview();
    auto* previewer = player->findChild<MediaPreviewer*>();
    if (!previewer)
        return nullptr;
    // Pausing waits for a first rendered picture, so that the tests begin with one on view.
    QSignalSpy pictures(previewer, &MediaPreviewer::gotOutputRender);
    if (!pictures.wait(kWaitMs) && pictures.isEmpty())
        return nullptr;
    player->pausePreview();
    // Time for a picture already on its way to arrive before the state is read.
    QTest::qWait(200);
    return previewer->mvPreviewState() == PreviewState_Paused ? previewer : nullptr;
}

void TstPlayerKeys::keysActWhenThePaneHasTheFocus()
{
    // Declared before the player and so destroyed after it: the player's current item lives in
    // this model.
    PlayerModel model;
    MvVideoPlayer player;
    MediaPreviewer* previewer = pausedPreview(&player, &model);
    QVERIFY(previewer);
    // A click on the picture brings the focus to the pane.
    auto* render = player.findChild<JoVideoViewer*>(QStringLiteral("wdgRender"));
    QTest::mouseClick(render, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&player));

    // The pause came at an arbitrary time. Home gives a known start, and the expected positions
    // below build on it.
    QTest::keyClick(&player, Qt::Key_Home);
    QTRY_VERIFY_WITH_TIMEOUT(near(previewer->position(), 0.0), kWaitMs);
    QTest::keyClick(&player, Qt::Key_Right);
    // One frame at 25 fps is 0.04 s.
    QTRY_VERIFY_WITH_TIMEOUT(near(previewer->position(), 0.04), kWaitMs);
    QTest::keyClick(&player, Qt::Key_Right, Qt::ShiftModifier);
    // With Shift the step is a whole second and keeps the fraction, 0.04 to 1.04; the plain Left
    // that follows takes one frame off again and gives 1.0.
    QTRY_VERIFY_WITH_TIMEOUT(near(previewer->position(), 1.04), kWaitMs);
    QTest::keyClick(&player, Qt::Key_Left);
    QTRY_VERIFY_WITH_TIMEOUT(near(previewer->position(), 1.0), kWaitMs);
    QTest::keyClick(&player, Qt::Key_Right, Qt::ShiftModifier);
    QTRY_VERIFY_WITH_TIMEOUT(near(previewer->position(), 2.0), kWaitMs);
    // The bar counts whole seconds and follows the previewer, so it is waited for separately from
    // the position.
    QTRY_COMPARE_WITH_TIMEOUT(player.findChild<JoPlaySeekingBar*>(QStringLiteral("sliderPlayPos"))->value(), 2,
                              kWaitMs);
    QTest::keyClick(&player, Qt::Key_Left, Qt::ShiftModifier);
    QTRY_VERIFY_WITH_TIMEOUT(near(previewer->position(), 1.0), kWaitMs);

    // No trim range here: I and O change nothing.
    QSignalSpy seeks(previewer, &MediaPreviewer::seekRequested);
    QTest::keyClick(&player, Qt::Key_I);
    QTest::keyClick(&player, Qt::Key_O);
    QCOMPARE(seeks.count(), 0);
    QCOMPARE(previewer->mvPreviewState(), PreviewState_Paused);

    QTest::keyClick(&player, Qt::Key_Space);
    // Compared without waiting: the player's state has to change while the key is being handled.
    QCOMPARE(player.playerState(), MvVideoPlayer::PlayerState_Playing);
    QTest::keyClick(&player, Qt::Key_Space);
    QCOMPARE(player.playerState(), MvVideoPlayer::PlayerState_Paused);
    player.stopPreview();
}

void TstPlayerKeys::dragShowsKeyFramesThenTheExactPicture()
{
    PlayerModel model;
    MvVideoPlayer player;
    MediaPreviewer* previewer = pausedPreview(&player, &model);
    QVERIFY(previewer);
    auto* bar = player.findChild<JoPlaySeekingBar*>(QStringLiteral("sliderPlayPos"));
    // A disabled bar would ignore the mouse events sent below.
    QVERIFY(bar->isEnabled());
    QSignalSpy pictures(previewer, &MediaPreviewer::gotOutputOriginal);

    // The handle is grabbed where it is and dragged to 3 s; the key frame nearest to 3 s that
    // the clip has before its end is at 2 s.
    const QRect handle = bar->handleRect();
    // A press in the middle of the handle takes hold of it where it stands, so the value doesn't
    // jump before the drag begins.
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, handle.center());
    QVERIFY(bar->isSliderDown());
    int x = handle.center().x();
    // How many pixels make a second depends on the bar's width, so the mouse moves in small steps
    // until the value is 3. The limit on x ends the loop if that never happens.
    while (bar->value() < 3 && x < bar->width()) {
        x += 2;
        QTest::mouseMove(bar, QPoint(x, handle.center().y()));
    }
    QCOMPARE(bar->value(), 3);
    // The first argument of the signal is the picture's time in seconds. The empty check has to
    // come first, since last() needs an element.
    QTRY_VERIFY_WITH_TIMEOUT(!pictures.isEmpty() && near(pictures.last().at(0).toDouble(), 2.0), kWaitMs);
    // The handle is still held. After this pause the key frame must still be the latest picture,
    // which shows that the exact one isn't fetched during the drag.
    QTest::qWait(200);
    QVERIFY(near(pictures.last().at(0).toDouble(), 2.0));
    QImage shown;
    QVERIFY(previewer->retrieveOutputOriginal(shown));
    const QImage keyFrame = PreviewFixtures::toolFrameDecodedTo(m_clip, 2.0);
    const QImage exactFrame = PreviewFixtures::toolFrameDecodedTo(m_clip, 3.0);
    const double toKey = PreviewFixtures::meanDifference(shown, keyFrame);
    // Close to the frame at 2 s, and closer to it than to the one at 3 s: the second condition
    // rules out a bound that both frames would meet.
    QVERIFY2(toKey < 4.0 && toKey < PreviewFixtures::meanDifference(shown, exactFrame),
             qPrintable(QString::number(toKey)));

    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(x, handle.center().y()));
    // Letting go asks for the exact position, so the picture at 3.0 s replaces the key frame from
    // 2.0 s.
    QTRY_VERIFY_WITH_TIMEOUT(near(pictures.last().at(0).toDouble(), 3.0), kWaitMs);
    QVERIFY(previewer->retrieveOutputOriginal(shown));
    const double toExact = PreviewFixtures::meanDifference(shown, exactFrame);
    QVERIFY2(toExact < 4.0, qPrintable(QString::number(toExact)));
    player.stopPreview();
}

QTEST_MAIN(TstPlayerKeys)
#include "tst_playerkeys.moc"
