/*
 * Checks how MediaPreviewer keeps its pictures in step with a sound device, using a null sound
 * server that belongs to the test. The server is started before Qt is asked for a device, and the
 * whole run is skipped when either is not to be had. The tests then compare the times carried by
 * the picture signals, and in one case their arrival by the clock, while playing starts, pauses,
 * seeks or meets a suspended sink. Log lines show whether the previewer used the device or gave up
 * on it.
 */
#include "nullsoundserver.h"
#include "previewfixtures.h"

#include "engine/mediapreviewer.h"
#include "support/testmedia.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Equal to the seek clip's stored size, so pictures need no scaling.
const QSize kView(320, 240);

double timeAt(const QSignalSpy& spy, int index)
{
    return spy.at(index).at(0).toDouble();
}

// Looks for the text, case included, in the first argument of each log signal recorded so far.
bool logHas(const QSignalSpy& log, const QString& text)
{
    for (const QList<QVariant>& line : log) {
        if (line.at(0).toString().contains(text))
            return true;
    }
    return false;
}

// Part of the engine's message when it gives up on a device. It must stay in step with the
// engine's wording: one test waits for it and another checks that it is absent.
const QString kStuckDeviceLine = QStringLiteral("does not start playing");

} // namespace

// The previewer with a sound device (a private server's sink that plays into nothing): the
// pictures follow the sound the device plays, through starts, pauses and seeks, and a device
// that never plays is not waited for for ever.
class TstPreviewSound : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playsToTheEndInRisingTimes();
    void pauseHoldsAndPlayResumes();
    void seekWhilePlayingLandsAndPlaysOn();
    void stuckDeviceIsNotWaitedForEver();

private:
    std::unique_ptr<MediaPreviewer> ready(const CIInput& input);
    // A member, so the server lives through all the tests and not just through initTestCase.
    NullSoundServer m_server;
    QString m_clip;
};

// The order matters: the server must be running before QMediaDevices is used, so that the default
// output found is the server's sink. A skip here skips all the tests.
void TstPreviewSound::initTestCase()
{
    QString reason;
    if (!m_server.start(&reason))
        QSKIP(qPrintable(QStringLiteral("no sound server for the test: ") + reason));
    if (QMediaDevices::defaultAudioOutput().isNull())
        QSKIP("the test's sound server shows no output device");
    m_clip = PreviewFixtures::seekClip();
    QVERIFY2(!m_clip.isEmpty(), qPrintable(TestMedia::lastError()));
}

// The caller's record is declared before the previewer and so outlives it. A failed Init gives a
// null pointer.
std::unique_ptr<MediaPreviewer> TstPreviewSound::ready(const CIInput& input)
{
    auto previewer = std::make_unique<MediaPreviewer>();
    if (!previewer->Init(true, kView, kView, QSize(320, 240), false, 0, &input))
        return nullptr;
    return previewer;
}

void TstPreviewSound::playsToTheEndInRisingTimes()
{
    const QString clip = TestMedia::videoWithAudio();
    std::unique_ptr<CIInput> input = PreviewFixtures::input(clip);
    QVERIFY(input);
    auto previewer = ready(*input);
    QVERIFY(previewer);
    QSignalSpy pictures(previewer.get(), &MediaPreviewer::gotOutputRender);
    QSignalSpy stopped(previewer.get(), &MediaPreviewer::previewStopped);
    QSignalSpy log(previewer.get(), &MediaPreviewer::gotOutputLog);
    QElapsedTimer clock;
    std::vector<qint64> arrivals;
    // The spy keeps only the source times; this adds the moment each picture came, which is needed
    // to notice a standstill.
    connect(previewer.get(), &MediaPreviewer::gotOutputRender, this, [&] { arrivals.push_back(clock.elapsed()); });
    clock.start();
    QVERIFY(previewer->Play());
    QVERIFY(stopped.wait(20000));
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(stopped.at(0).at(0).toBool(), false);
    // Without these two checks the test could pass on the pacing used when there is no device, and
    // would say nothing about sound.
    QVERIFY2(!logHas(log, QStringLiteral("No audio output device")), "the test's device is not used");
    QVERIFY2(!logHas(log, kStuckDeviceLine), "the device was given up on");
    // Paced by the sound, not as fast as decoding goes; about every one of the 50 frames.
    QVERIFY2(elapsed >= 1700, qPrintable(QString::number(elapsed)));
    QVERIFY2(pictures.count() >= 40 && pictures.count() <= 50, qPrintable(QString::number(pictures.count())));
    // Less than half a frame, so the first picture must be frame 0.
    QVERIFY2(timeAt(pictures, 0) < 0.02, qPrintable(QString::number(timeAt(pictures, 0))));
    for (int i = 1; i < pictures.count(); ++i)
        QVERIFY(timeAt(pictures, i) > timeAt(pictures, i - 1));
    // The pictures wait for the sound while the device starts: none runs ahead of it and
    // then stands still, and none at the start is dropped to catch up with it.
    for (int i = 1; i < pictures.count() && i < 10; ++i)
        QVERIFY2(qAbs(timeAt(pictures, i) - 0.04 * i) < 0.01, qPrintable(QString("%1: %2").arg(i).arg(timeAt(pictures, i))));
    // Frames are 40 ms apart. The limit of 600 ms allows for a slow start and a busy machine but
    // not for pictures that run ahead and then wait.
    for (size_t i = 1; i < arrivals.size(); ++i)
        QVERIFY2(arrivals[i] - arrivals[i - 1] < 600, qPrintable(QString("picture %1 came %2 ms after the one before").arg(i).arg(arrivals[i] - arrivals[i - 1])));
}

void TstPreviewSound::pauseHoldsAndPlayResumes()
{
    std::unique_ptr<CIInput> input = PreviewFixtures::input(m_clip);
    auto previewer = ready(*input);
    QVERIFY(previewer);
    QSignalSpy pictures(previewer.get(), &MediaPreviewer::gotOutputOriginal);
    QVERIFY(previewer->Play());
    QTRY_VERIFY_WITH_TIMEOUT(pictures.count() >= 10, 10000);
    QVERIFY(previewer->Pause());
    // Lets pictures already under way arrive before they are counted.
    QTest::qWait(100);
    const int shown = pictures.count();
    const double held = timeAt(pictures, shown - 1);
    QTest::qWait(400);
    QCOMPARE(pictures.count(), shown);

    QVERIFY(previewer->Play());
    // Ten more pictures, so that the order is checked over the time in which the device starts
    // again and not only at the first picture.
    QTRY_VERIFY_WITH_TIMEOUT(pictures.count() >= shown + 10, 10000);
    // On from where it stood, in order: nothing skipped while the device starts again.
    const double resumed = timeAt(pictures, shown);
    QVERIFY2(resumed > held && resumed < held + 0.3, qPrintable(QString("%1 -> %2").arg(held).arg(resumed)));
    for (int i = shown + 1; i < pictures.count(); ++i)
        QVERIFY(timeAt(pictures, i) > timeAt(pictures, i - 1));
    QVERIFY(previewer->Stop());
}

void TstPreviewSound::seekWhilePlayingLandsAndPlaysOn()
{
    std::unique_ptr<CIInput> input = PreviewFixtures::input(m_clip);
    auto previewer = ready(*input);
    QVERIFY(previewer);
    QSignalSpy pictures(previewer.get(), &MediaPreviewer::gotOutputOriginal);
    QSignalSpy done(previewer.get(), &MediaPreviewer::seekDone);
    QVERIFY(previewer->Play());
    QTRY_VERIFY_WITH_TIMEOUT(pictures.count() >= 5, 10000);
    int cookie = 0;
    QVERIFY(previewer->SeekPosWithCookie(2.0, &cookie));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
    QCOMPARE(done.at(0).at(0).value<void*>(), static_cast<void*>(&cookie));
    // Pictures up to this count came before or with the landing, so the last of them, at landed -
    // 1, must be the one at the target. Order is checked only from there on, since the seek itself
    // makes the times jump.
    const int landed = pictures.count();
    QImage original;
    QVERIFY(previewer->retrieveOutputOriginal(original));
    // With the sound on, the picture after the seek is still the source's at that time.
    const double difference = PreviewFixtures::meanDifference(original, PreviewFixtures::toolFrameAt(m_clip, 2.0));
    QVERIFY2(difference < 4.0, qPrintable(QString::number(difference)));
    QTRY_VERIFY_WITH_TIMEOUT(pictures.count() >= landed + 10, 10000);
    // Half a frame below the target of 2.0 s; the frame before it, at 1.96 s, would fail.
    QVERIFY2(timeAt(pictures, landed - 1) >= 1.98, qPrintable(QString::number(timeAt(pictures, landed - 1))));
    for (int i = landed; i < pictures.count(); ++i)
        QVERIFY(timeAt(pictures, i) > timeAt(pictures, i - 1));
    QVERIFY(previewer->Stop());
}

void TstPreviewSound::stuckDeviceIsNotWaitedForEver()
{
    // Suspended before the previewer is made, so the device is there and can be chosen but never
    // plays.
    QVERIFY(m_server.suspendSink(true));
    std::unique_ptr<CIInput> input = PreviewFixtures::input(m_clip);
    auto previewer = ready(*input);
    QVERIFY(previewer);
    QSignalSpy pictures(previewer.get(), &MediaPreviewer::gotOutputOriginal);
    QSignalSpy log(previewer.get(), &MediaPreviewer::gotOutputLog);
    QVERIFY(previewer->Play());
    QTRY_VERIFY_WITH_TIMEOUT(logHas(log, kStuckDeviceLine), 10000);
    // Once the device is given up on, the pictures must run on without it and still in rising
    // order.
    QTRY_VERIFY_WITH_TIMEOUT(pictures.count() >= 10, 10000);
    for (int i = 1; i < pictures.count(); ++i)
        QVERIFY(timeAt(pictures, i) > timeAt(pictures, i - 1));
    QVERIFY(previewer->Stop());
    // Sets the sink running again, since the server is shared with the other tests.
    QVERIFY(m_server.suspendSink(false));
}

QTEST_GUILESS_MAIN(TstPreviewSound)
#include "tst_previewsound.moc"
