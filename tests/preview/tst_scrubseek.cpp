/*
 * Drives a MediaPreviewer over short test clips and checks which picture a key frame seek shows,
 * both by the time that comes with the picture signal and by comparing pixels with reference
 * frames from PreviewFixtures. The tests share one order: get the clip, wrap it in a CIInput, Init
 * the previewer, attach signal spies, seek, then wait for seekDone and for a picture. The input is
 * declared before the previewer, so it is destroyed after it. Later seeks in a test reuse the same
 * previewer, so the checks that follow them rely on signal counts taken or cleared beforehand.
 */
#include "previewfixtures.h"

#include "engine/mediapreviewer.h"
#include "support/testmedia.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// One size serves for all three size arguments of Init, so the checks do not depend on which of
// them governs the picture read back.
const QSize kView(640, 360);
// An upper limit, not a delay: the waits return as soon as their condition holds.
constexpr int kWaitMs = 10000;

// Reads the time from the first argument of the newest picture signal. With no picture yet it
// gives -1.0, which lies outside the tolerance of the times expected here, since those start at 0.
double lastTime(const QSignalSpy& pictures)
{
    return pictures.isEmpty() ? -1.0 : pictures.last().at(0).toDouble();
}

} // namespace

// The quick seek a dragged slider asks for: it lands on the key frame nearest to the target and
// shows that picture as the source holds it; an exact seek after it lands on the target's own.
class TstScrubSeek : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot with the _data suffix first, then runs the test of the same name once
    // for each row it added.
    void keyFrameSeekShowsTheNearestKeyFrame_data();
    void keyFrameSeekShowsTheNearestKeyFrame();
    void keyFrameSeekStaysInTheTrimRange();
    void stepsAndPlayAfterAKeyFrameSeekShowTheSourcesFrames_data();
    void stepsAndPlayAfterAKeyFrameSeekShowTheSourcesFrames();
};

void TstScrubSeek::keyFrameSeekShowsTheNearestKeyFrame_data()
{
    QTest::addColumn<QString>("clip");
    // True lets an empty clip path skip the row instead of failing it.
    QTest::addColumn<bool>("optional");
    QTest::addColumn<double>("target");
    // The expected landing time. With key frames at 0, 2 and 4 s, a target of 1.36 is 0.64 from 2
    // and 1.36 from 0, so 2.0 wins; 2.64 is 0.64 past 2 and 1.36 short of 4, so 2.0 wins again;
    // 0.6 goes back to 0.0.
    QTest::addColumn<double>("key");

    // Key frames every 2 s, with B-frames that refer to each other.
    const QString mp4 = PreviewFixtures::pyramidClip();
    const QString mkv = PreviewFixtures::pyramidMatroska();
    const QString hevc = PreviewFixtures::hevcMatroska();
    QTest::newRow("h264 mp4, the next key frame is nearer") << mp4 << false << 1.36 << 2.0;
    QTest::newRow("h264 mp4, the key frame before is nearer") << mp4 << false << 2.64 << 2.0;
    QTest::newRow("h264 mp4, near the start") << mp4 << false << 0.6 << 0.0;
    QTest::newRow("h264 mkv, the next key frame is nearer") << mkv << false << 1.36 << 2.0;
    QTest::newRow("h264 mkv, the key frame before is nearer") << mkv << false << 2.64 << 2.0;
    QTest::newRow("hevc mkv, the next key frame is nearer") << hevc << true << 1.36 << 2.0;
    QTest::newRow("hevc mkv, the key frame before is nearer") << hevc << true << 2.64 << 2.0;
    // Without an index of key frames.
    const QString ts = PreviewFixtures::pyramidTransportStream();
    QTest::newRow("h264 ts, the next key frame is nearer") << ts << false << 1.36 << 2.0;
    QTest::newRow("h264 ts, the key frame before is nearer") << ts << false << 2.64 << 2.0;
}

void TstScrubSeek::keyFrameSeekShowsTheNearestKeyFrame()
{
    QFETCH(QString, clip);
    QFETCH(bool, optional);
    QFETCH(double, target);
    QFETCH(double, key);
    // This must come before the check below, which treats an empty path as a failure.
    if (clip.isEmpty() && optional)
        QSKIP("the ffmpeg tool makes no such clip here");
    QVERIFY2(!clip.isEmpty(), qPrintable(TestMedia::lastError()));
    std::unique_ptr<CIInput> input = PreviewFixtures::input(clip);
    QVERIFY(input);
    MediaPreviewer previewer;
    QVERIFY(previewer.Init(true, kView, kView, kView, false, 0, input.get()));
    QSignalSpy done(&previewer, &MediaPreviewer::seekDone);
    QSignalSpy pictures(&previewer, &MediaPreviewer::gotOutputOriginal);

    QVERIFY(previewer.SeekKeyFrameWithCookie(target, this));
    // wait() counts only signals emitted after it is called, so this relies on seekDone arriving
    // through the event loop and not from inside the seek call.
    QVERIFY(done.wait(kWaitMs));
    // The cookie comes back as the first argument, which lets a caller match the signal to its
    // request.
    QCOMPARE(done.last().at(0).value<void*>(), static_cast<void*>(this));
    // The picture has a signal of its own, so its arrival is waited for separately; one that is
    // already there passes at once.
    QTRY_VERIFY_WITH_TIMEOUT(!pictures.isEmpty(), kWaitMs);
    QVERIFY2(qAbs(lastTime(pictures) - key) < 1e-3, qPrintable(QString::number(lastTime(pictures))));
    QVERIFY2(qAbs(previewer.position() - key) < 1e-3, qPrintable(QString::number(previewer.position())));
    QImage shown;
    QVERIFY(previewer.retrieveOutputOriginal(shown));
    const QImage keyFrame = PreviewFixtures::toolFrameDecodedTo(clip, key);
    const QImage exactFrame = PreviewFixtures::toolFrameDecodedTo(clip, target);
    const double toKey = PreviewFixtures::meanDifference(shown, keyFrame);
    const double toExact = PreviewFixtures::meanDifference(shown, exactFrame);
    // Two conditions, because the time alone could be right over the wrong picture: the image must
    // be close to the key frame and also closer to it than to the frame at the target.
    QVERIFY2(toKey < 4.0 && toKey < toExact, qPrintable(QString("key %1, exact %2").arg(toKey).arg(toExact)));

    // The drag stops: the exact picture follows.
    const int before = pictures.count();
    QVERIFY(previewer.SeekPosWithCookie(target, nullptr));
    // The spies still hold the key frame seek's signals, so the exact seek is recognised by a
    // second seekDone and a picture count above the one noted before it.
    QTRY_VERIFY_WITH_TIMEOUT(done.count() == 2 && pictures.count() > before, kWaitMs);
    // Just over half of a 0.04 s frame step, so a neighbouring frame, 0.04 s away, fails.
    QVERIFY2(qAbs(lastTime(pictures) - target) < 0.021, qPrintable(QString::number(lastTime(pictures))));
    QVERIFY(previewer.retrieveOutputOriginal(shown));
    const double exact = PreviewFixtures::meanDifference(shown, exactFrame);
    QVERIFY2(exact < 4.0, qPrintable(QString::number(exact)));
}

// A trimmed record plays only its range: a key frame outside it is not shown, the nearest one
// inside it is.
void TstScrubSeek::keyFrameSeekStaysInTheTrimRange()
{
    const QString clip = PreviewFixtures::pyramidClip();
    QVERIFY2(!clip.isEmpty(), qPrintable(TestMedia::lastError()));
    std::unique_ptr<CIInput> input = PreviewFixtures::input(clip);
    QVERIFY(input);
    // The range runs from 1.0 to 3.5 s. With key frames every 2 s it holds just one, at 2.0. It is
    // set before Init is given the input.
    input->trimStart = 1.0;
    input->trimLength = 2.5;
    MediaPreviewer previewer;
    QVERIFY(previewer.Init(true, kView, kView, kView, false, 0, input.get()));
    QSignalSpy done(&previewer, &MediaPreviewer::seekDone);
    QSignalSpy pictures(&previewer, &MediaPreviewer::gotOutputOriginal);
    // 0 s is nearer to 1.2 s than 2 s is, but lies before the range.
    QVERIFY(previewer.SeekKeyFrameWithCookie(1.2, nullptr));
    QVERIFY(done.wait(kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(!pictures.isEmpty(), kWaitMs);
    QVERIFY2(qAbs(lastTime(pictures) - 2.0) < 1e-3, qPrintable(QString::number(lastTime(pictures))));
}

void TstScrubSeek::stepsAndPlayAfterAKeyFrameSeekShowTheSourcesFrames_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<bool>("optional");
    QTest::newRow("h264 mp4") << PreviewFixtures::pyramidClip() << false;
    QTest::newRow("hevc mkv") << PreviewFixtures::hevcMatroska() << true;
}

// The key frame is decoded on its own: stepping and playing on from it must still show the
// source's pictures, one after the other.
void TstScrubSeek::stepsAndPlayAfterAKeyFrameSeekShowTheSourcesFrames()
{
    QFETCH(QString, clip);
    QFETCH(bool, optional);
    if (clip.isEmpty() && optional)
        QSKIP("the ffmpeg tool makes no such clip here");
    QVERIFY2(!clip.isEmpty(), qPrintable(TestMedia::lastError()));
    std::unique_ptr<CIInput> input = PreviewFixtures::input(clip);
    QVERIFY(input);
    MediaPreviewer previewer;
    QVERIFY(previewer.Init(true, kView, kView, kView, false, 0, input.get()));
    QSignalSpy done(&previewer, &MediaPreviewer::seekDone);
    QSignalSpy pictures(&previewer, &MediaPreviewer::gotOutputOriginal);
    QVERIFY(previewer.SeekKeyFrameWithCookie(2.3, nullptr));
    QVERIFY(done.wait(kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(!pictures.isEmpty(), kWaitMs);
    QVERIFY(qAbs(lastTime(pictures) - 2.0) < 1e-3);
    // From the key frame at 2.0 the three steps must land on 2.04, 2.08 and 2.12 s, with a new
    // picture for each. The pixels are compared too, since a frame decoded from wrong references
    // could still carry the right time.
    for (int step = 1; step <= 3; ++step) {
        const int before = pictures.count();
        QVERIFY(previewer.SeekNext());
        QTRY_COMPARE_WITH_TIMEOUT(pictures.count(), before + 1, kWaitMs);
        const double at = 2.0 + step * 0.04;
        QVERIFY2(qAbs(lastTime(pictures) - at) < 1e-3, qPrintable(QString::number(lastTime(pictures))));
        QImage shown;
        QVERIFY(previewer.retrieveOutputOriginal(shown));
        const double difference = PreviewFixtures::meanDifference(shown, PreviewFixtures::toolFrameDecodedTo(clip, at));
        QVERIFY2(difference < 4.0, qPrintable(QString("step %1: %2").arg(step).arg(difference)));
    }

    QVERIFY(previewer.SeekKeyFrameWithCookie(2.3, nullptr));
    // The first seek already left one seekDone in the spy, so the second brings the count to 2.
    // Clearing the pictures afterwards keeps those of the steps out of the playback checks.
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, kWaitMs);
    pictures.clear();
    QVERIFY(previewer.Play());
    QTRY_VERIFY_WITH_TIMEOUT(pictures.count() >= 8, kWaitMs);
    QVERIFY(previewer.Pause());
    // Every picture played is the one at its time, in order from the key frame.
    QImage shown;
    QVERIFY(previewer.retrieveOutputOriginal(shown));
    // Runs the event loop for a moment so that signals still queued at the pause are delivered;
    // the image is then read again, together with the position it is compared at.
    QTest::qWait(100);
    QVERIFY(previewer.retrieveOutputOriginal(shown));
    const double at = previewer.position();
    // Strictly greater, so a repeated picture fails as well as one out of order.
    for (int i = 1; i < pictures.count(); ++i)
        QVERIFY(pictures.at(i).at(0).toDouble() > pictures.at(i - 1).at(0).toDouble());
    QVERIFY2(pictures.first().at(0).toDouble() >= 2.0 - 1e-3, qPrintable(QString::number(pictures.first().at(0).toDouble())));
    const double difference = PreviewFixtures::meanDifference(shown, PreviewFixtures::toolFrameDecodedTo(clip, at));
    QVERIFY2(difference < 4.0, qPrintable(QString("at %1: %2").arg(at).arg(difference)));
}

// Creates a QCoreApplication only: the tests need an event loop and QImage, but no widgets.
QTEST_GUILESS_MAIN(TstScrubSeek)
#include "tst_scrubseek.moc"
