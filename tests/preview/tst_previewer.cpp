/*
 * Drives the previewer without any widgets: a typical test makes an input record for a generated
 * clip, hands it to Init, then plays, seeks or edits while signal spies collect what is reported.
 * The picture signals carry a time, not the image, so a test waits for the signal and then fetches
 * the picture with a retrieve call. What it gets is compared with the ffmpeg tool's frame for the
 * same time or with an earlier picture of the same preview. Spies are attached before the call
 * whose signals they count, because they see nothing from before.
 */
#include "previewfixtures.h"

#include "engine/mediapreviewer.h"
#include "support/testmedia.h"

#include <QElapsedTimer>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// The stored size of the seek clip, so its pictures fill the view and can be compared with the
// tool's frames without scaling.
const QSize kView(320, 240);

struct AudioDevices
{
    static bool hasAudioDevice()
    {
        // Qt returns a null device when the machine has no sound output.
        return !QMediaDevices::defaultAudioOutput().isNull();
    }
};

// Both picture signals carry the picture's time in seconds as their first argument. The index must
// exist, so callers wait for a picture before they ask.
double timeAt(const QSignalSpy& spy, int index)
{
    return spy.at(index).at(0).toDouble();
}

} // namespace

// The engine's previewer on real media: where seeks land, how playing is paced, what pauses,
// edits and the trim do, and that every preview ends with one report.
class TstPreviewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void initFailsForMissingSource();
    void seekLandsOnSourceFrame_data();
    void seekLandsOnSourceFrame();
    void seekNextShowsTheFollowingFrame();
    void stepsAfterASeekShowTheSourcesFrames_data();
    void stepsAfterASeekShowTheSourcesFrames();
    void seeksInARowLandOnSourceFrames();
    void playsInRealTimeWithRisingTimes();
    void pauseHoldsAndPlayResumes();
    void effectAndCropChangeTheRenderedPicture();
    void hdrPictureIsShownToneMapped();
    void editRightAfterPauseShowsOnPausedPicture();
    void watermarkNameIsTheEnginesOwn();
    void threeDOutputChangesTheLayout();
    void trimPlaysOnlyItsRange();
    void stopReportsOnceAndSilencesThePreview();
    void playAfterStopStartsAgain();
    void vanishedSourceStopsWithError();
    void truncatedSourceStopsWithError();
    void audioOnlyPlaysWithoutDevice();
    void snapshotIsTheRenderedPicture();
    void snapshotIsTakenAtTheSourcesSize();
    void originalOfASidewaysClipIsUpright();
    void renderViewSizeChangesOnThePausedPicture();
    void emptySizesStillGivePictures();

private:
    std::unique_ptr<MediaPreviewer> ready(const CIInput& input);
    QString m_clip;
};

void TstPreviewer::initTestCase()
{
    m_clip = PreviewFixtures::seekClip();
    QVERIFY2(!m_clip.isEmpty(), qPrintable(TestMedia::lastError()));
}

// Null when Init refuses the record, which the tests check before using the result. Both views get
// the size of the seek clip.
std::unique_ptr<MediaPreviewer> TstPreviewer::ready(const CIInput& input)
{
    auto previewer = std::make_unique<MediaPreviewer>();
    if (!previewer->Init(true, kView, kView, QSize(320, 240), false, 0, &input))
        return nullptr;
    return previewer;
}

void TstPreviewer::initFailsForMissingSource()
{
    std::unique_ptr<CIInput> input = PreviewFixtures::input(m_clip);
    QVERIFY(input);
    QTemporaryDir folder;
    // The record is made from a file that exists and only then pointed at one that doesn't, so
    // everything but the path is valid. Paths in a record carry the "ufile:" prefix.
    copyRecordString(input->filePath, (QStringLiteral("ufile:") + folder.filePath("gone.mp4")).toUtf8());
    MediaPreviewer previewer;
    QSignalSpy stopped(&previewer, &MediaPreviewer::previewStopped);
    QSignalSpy log(&previewer, &MediaPreviewer::gotOutputLog);
    QVERIFY(!previewer.Init(true, kView, kView, kView, false, 0, input.get()));
    QCOMPARE(previewer.mvPreviewState(), PreviewState_Idle);
    QVERIFY(!previewer.Play());
    // Nothing was started, so there is nothing to stop, and the count below shows that no stop is
    // reported either.
    QVERIFY(!previewer.Stop());
    QCOMPARE(stopped.count(), 0);
    QVERIFY(!log.isEmpty());
    QVERIFY(!previewer.Init(true, kView, kView, kView, false, 0, nullptr));
}

void TstPreviewer::seekLandsOnSourceFrame_data()
{
    // In frames at 25 fps, with key frames at 0 and 50: 1.52 s is frame 38, 2.0 s is frame 50
    // itself, and 3.68 s is frame 92, which needs 42 frames decoded after its key frame.
    QTest::addColumn<double>("seconds");
    QTest::newRow("start") << 0.0;
    QTest::newRow("within first group") << 1.52;
    QTest::newRow("on a key frame") << 2.0;
    QTest::newRow("late in second group") << 3.68;
}

void TstPreviewer::seekLandsOnSourceFrame()
{
    QFETCH(double, seconds);
    std::unique_ptr<CIInput> input = PreviewFixtures::input(m_clip);
    QVERIFY(input);
    auto previewer = ready(*input);
    QVERIFY(previewer);
    QSignalSpy done(previewer.get(), &MediaPreviewer::seekDone);
    // The previewer hands the pointer back with seekDone. Only the address is compared, never the
    // 7, and the variable has to live until the signal has come.
    int cookie = 7;
    QVERIFY(previewer->SeekPosWithCookie(seconds, &cookie));
    QVERIFY(done.wait(10000));
    QCOMPARE(done.at(0).at(0).value<void*>(), static_cast<void*>(&cookie));

    QImage original;
    QVERIFY(previewer->retrieveOutputOriginal(original));
    const QImage expected = PreviewFixtures::toolFrameAt(m_clip, seconds);
    QVERIFY(!expected.isNull());
    QCOMPARE(original.size(), expected.size());
    const double difference = PreviewFixtures::meanDifference(original, expected);
    QVERIFY2(difference < 4.0, qPrintable(QString::number(difference)));
    // The next frame would differ clearly: the bound above tells frames apart.
    const QImage neighbour = PreviewFixtures::toolFrameAt(m_clip, seconds + 0.04);
    // Relative to the measured difference, so it holds whatever the conversion noise is. Even for
    // the last row the neighbour exists: 3.72 s is frame 93 of 100.
    QVERIFY(PreviewFixtures::meanDifference(original, neighbour) > difference);
    // A value no position can have, which shows that GetProgress wrote its result.
    int position = -1;
    QVERIFY(previewer->GetProgress(&position));
    // Progress is the time cut to whole seconds: 1.52 gives 1 and 3.68 gives 3.
    QCOMPARE(position, int(seconds));
}

void TstPreviewer::seeksInARowLandOnSourceFrames()
{
    // One previewer takes all the seeks, so each one starts from the decoder state the last one
    // left behind.
    std::unique_ptr<CIInput> input = PreviewFixtures::input(m_clip);
    auto previewer = ready(*input);
    QVERIFY(previewer);
    QSignalSpy done(previewer.get(), &MediaPreviewer::seekDone);
    // On within one key-frame interval, into the next, on again, and back.
    const double times[] = { 0.2, 0.6, 1.52, 1.56, 2.4, 3.0, 0.4 };
    for (double seconds : times) {
        const int before = done.count();
        QVERIFY(previewer->SeekPosWithCookie(seconds, nullptr));
        // Each seek must add its own report before the picture is fetched; otherwise the picture
        // of the seek before it could be compared.
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), before + 1, 10000);
        QImage original;
        QVERIFY(previewer->retrieveOutputOriginal(original));
        const double difference = PreviewFixtures::meanDifference(original, PreviewFixtures::toolFrameAt(m_clip, seconds));
        QVERIFY2(difference < 4.0, qPrintable(QString("%1 s: %2").arg(seconds).arg(difference)));
    }
}

void TstPreviewer::seekNextShowsTheFollowingFrame()
{
    std::unique_ptr<CIInput> input = PreviewFixtures::input(m_clip);
    auto previewer = ready(*input);
    QVERIFY(previewer);
    QSignalSpy pictures(previewer.get(), &MediaPreviewer::gotOutputOriginal);
    QSignalSpy paused(previewer.get(), &MediaPreviewer::previewPaused);
    QVERIFY(previewer->PauseAfterPlay());
    // The pause is reported before PauseAfterPlay returns, so it is compared directly, while the
    // first picture arrives later and has to be waited for.
    QCOMPARE(paused.count(), 1);
    QCOMPARE(previewer->mvPreviewState(), PreviewState_Paused);
    QTRY_COMPARE_WITH_TIMEOUT(pictures.count(), 1, 10000);
    QCOMPARE(timeAt(pictures, 0), 0.0);
    QVERIFY(previewer->SeekNext());
    // A step gives exactly one new picture, and the preview stays on it.
    QTRY_COMPARE_WITH_TIMEOUT(pictures.count(), 2, 10000);
    QVERIFY(qAbs(timeAt(pictures, 1) - 0.04) < 1e-3);
    QImage original;
    QVERIFY(previewer->retrieveOutputOriginal(original));
    QVERIFY(PreviewFixtures::meanDifference(original, PreviewFixtures::toolFrameAt(m_clip, 0.04)) < 4.0);
}

void TstPreviewer::stepsAfterASeekShowTheSourcesFrames_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<bool>("optional");
    // The clips are made while the rows are set up, so a missing H.264 clip fails here with the
    // tool's own message.
    const QString h264 = PreviewFixtures::pyramidClip();
    QVERIFY2(!h264.isEmpty(), qPrintable(TestMedia::lastError()));
    // 1.32 s is frame 33 and 2.84 s is frame 71. Six steps on lead to frames 39 and 77, both
    // within their 50-frame group.
    QTest::newRow("H.264, B-frames referring to each other") << h264 << 1.32 << false;
    QTest::newRow("H.264, into the next key-frame interval") << h264 << 2.84 << false;
    // A transport stream has no index: a seek lands on any picture, not on a key frame.
    const QString transport = PreviewFixtures::pyramidTransportStream();
    QTest::newRow("H.264 in a transport stream") << transport << 1.32 << false;
    QTest::newRow("H.264 in a transport stream, second interval") << transport << 3.4 << false;
    // Not every build of the tool has an HEVC encoder.
    QTest::newRow("HEVC") << PreviewFixtures::hevcClip() << 1.32 << true;
}

// A seek lands without decoding the pictures after its target; stepping on from there must
// still show the source's pictures, one after the other.
void TstPreviewer::stepsAfterASeekShowTheSourcesFrames()
{
    QFETCH(QString, clip);
    QFETCH(double, seconds);
    QFETCH(bool, optional);
    // Only a row marked optional may be skipped; an empty path in any other row fails the check
    // after it.
    if (clip.isEmpty() && optional)
        QSKIP("the ffmpeg tool makes no such clip here");
    QVERIFY(!clip.isEmpty());
    std::unique_ptr<CIInput> input = PreviewFixtures::input(clip);
    QVERIFY(input);
    auto previewer = std::make_unique<MediaPreviewer>();
    // The views have the clips' own size, so frames are compared without scaling.
    QVERIFY(previewer->Init(true, QSize(640, 360), QSize(640, 360), QSize(640, 360), false, 0, input.get()));
    QSignalSpy done(previewer.get(), &MediaPreviewer::seekDone);
    QSignalSpy pictures(previewer.get(), &MediaPreviewer::gotOutputOriginal);
    QVERIFY(previewer->SeekPosWithCookie(seconds, nullptr));
    QVERIFY(done.wait(10000));
    QTRY_VERIFY_WITH_TIMEOUT(!pictures.isEmpty(), 10000);
    // Step 0 checks the picture of the seek itself, steps 1 to 6 those after it: from 1.32 s the
    // expected times run 1.36, 1.40 and so on to 1.56.
    for (int step = 0; step <= 6; ++step) {
        if (step > 0) {
            const int before = pictures.count();
            QVERIFY(previewer->SeekNext());
            QTRY_COMPARE_WITH_TIMEOUT(pictures.count(), before + 1, 10000);
        }
        const double at = seconds + step * 0.04;
        QVERIFY2(qAbs(timeAt(pictures, pictures.count() - 1) - at) < 1e-3,
                 qPrintable(QString("step %1: %2 s").arg(step).arg(timeAt(pictures, pictures.count() - 1))));
        QImage original;
        QVERIFY(previewer->retrieveOutputOriginal(original));
        const double difference = PreviewFixtures::meanDifference(original, PreviewFixtures::toolFrameDecodedTo(clip, at));
        const double toNext = PreviewFixtures::meanDifference(original, PreviewFixtures::toolFrameDecodedTo(clip, at + 0.04));
        // The bound alone could pass a picture that is one frame late if the two frames are much
        // alike; being closer to the expected frame than to the next one excludes that.
        QVERIFY2(difference < 4.0 && difference < toNext,
                 qPrintable(QString("step %1: %2 (next frame %3)").arg(step).arg(difference).arg(toNext)));
    }
}

void TstPreviewer::playsInRealTimeWithRisingTimes()
{
    const QString clip = TestMedia::videoWithAudio();
    std::unique_ptr<CIInput> input = PreviewFixtures::input(clip);
    QVERIFY(input);
    auto previewer = ready(*input);
    QVERIFY(previewer);
    QSignalSpy pictures(previewer.get(), &MediaPreviewer::gotOutputRender);
    QSignalSpy started(previewer.get(), &MediaPreviewer::previewStarted);
    QSignalSpy stopped(previewer.get(), &MediaPreviewer::previewStopped);
    QSignalSpy progress(previewer.get(), &MediaPreviewer::progressChanged);
    QElapsedTimer clock;
    // Started before Play, so the measured time includes the start-up; that can only lengthen it,
    // and the check below is a lower limit.
    clock.start();
    QVERIFY(previewer->Play());
    QCOMPARE(started.count(), 1);
    QCOMPARE(previewer->mvPreviewState(), PreviewState_Playing);
    QVERIFY(stopped.wait(15000));
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(stopped.count(), 1);
    // The argument says whether an error ended the preview: false after the natural end or a Stop,
    // true when the source fails.
    QCOMPARE(stopped.at(0).at(0).toBool(), false);
    QCOMPARE(previewer->mvPreviewState(), PreviewState_Idle);
    // Paced, not as fast as decoding goes.
    QVERIFY2(elapsed >= 1700, qPrintable(QString::number(elapsed)));
    // About every one of the 50 frames, in rising order.
    QVERIFY2(pictures.count() >= 40 && pictures.count() <= 50, qPrintable(QString::number(pictures.count())));
    // Strictly greater, so a picture shown twice fails as well as one out of order.
    for (int i = 1; i < pictures.count(); ++i)
        QVERIFY(timeAt(pictures, i) > timeAt(pictures, i - 1));
    QVERIFY(!progress.isEmpty());
    // Whole seconds cut off, not rounded up, so the last report is the second in which the final
    // pictures lie.
    QCOMPARE(progress.last().at(0).toInt(), 1);
}

void TstPreviewer::pauseHoldsAndPlayResumes()
{
    std::unique_ptr<CIInput> input = PreviewFixtures::input(m_clip);
    auto previewer = ready(*input);
    QVERIFY(previewer);
    QSignalSpy pictures(previewer.get(), &MediaPreviewer::gotOutputOriginal);
    QSignalSpy paused(previewer.get(), &MediaPreviewer::previewPaused);
    QVERIFY(previewer->Play());
    // Ten pictures are about 0.4 s of the clip, enough that resuming can be told from starting
    // over at 0.
    QTRY_VERIFY_WITH_TIMEOUT(pictures.count() >= 10, 10000);
    QVERIFY(previewer->Pause());
    QCOMPARE(paused.count(), 1);
    QCOMPARE(previewer->mvPreviewState(), PreviewState_Paused);
    // A picture may be on its way when Pause returns. It gets time to arrive, so that the count
    // taken next is final.
    QTest::qWait(100);
    const int shown = pictures.count();
    const double held = timeAt(pictures, shown - 1);
    QTest::qWait(400);
    // 400 ms would bring some ten more pictures if the clip were still running.
    QCOMPARE(pictures.count(), shown);
    int position = -1;
    QVERIFY(previewer->GetProgress(&position));
    QCOMPARE(position, int(held));

    QVERIFY(previewer->Play());
    QTRY_VERIFY_WITH_TIMEOUT(pictures.count() > shown, 10000);
    const double resumed = timeAt(pictures, shown);
    // Later than the held picture, so it isn't shown again, and by less than 0.3 s, about seven
    // frames, so the time spent paused wasn't skipped over.
    QVERIFY2(resumed > held && resumed < held + 0.3, qPrintable(QString("%1 -> %2").arg(held).arg(resumed)));
    QVERIFY(previewer->Stop());
}

void TstPreviewer::effectAndCropChangeTheRenderedPicture()
{
    std::unique_ptr<CIInput> input = PreviewFixtures::input(m_clip);
    auto previewer = ready(*input);
    QVERIFY(previewer);
    QSignalSpy rendered(previewer.get(), &MediaPreviewer::gotOutputRender);
    QVERIFY(previewer->PauseAfterPlay());
    // From here on the count tracks the edits: on a paused preview each one renders the held
    // picture once more, giving 2, 3 and 4 below.
    QTRY_COMPARE_WITH_TIMEOUT(rendered.count(), 1, 10000);
    QImage plain;
    QVERIFY(previewer->retrieveOutputRender(plain));
    QCOMPARE(plain.size(), kView);
    QImage original;
    QVERIFY(previewer->retrieveOutputOriginal(original));
    // Without edits, and with both views the same size, the rendered picture has to match the
    // original.
    QVERIFY(PreviewFixtures::meanDifference(plain, original) < 4.0);

    // A copy, so the record keeps the plain effect that is put back further down.
    CIEffect brighter = input->effect;
    brighter.brightness = 60;
    QVERIFY(previewer->SetEffect(&brighter));
    QTRY_COMPARE_WITH_TIMEOUT(rendered.count(), 2, 10000);
    QImage bright;
    QVERIFY(previewer->retrieveOutputRender(bright));
    QVERIFY2(PreviewFixtures::meanLuma(bright) > PreviewFixtures::meanLuma(plain) + 30,
             qPrintable(QString("%1 %2").arg(PreviewFixtures::meanLuma(bright)).arg(PreviewFixtures::meanLuma(plain))));

    // The brightness is taken back first, since the cropped picture is compared with the unedited
    // original.
    QVERIFY(previewer->SetEffect(&input->effect));
    QTRY_COMPARE_WITH_TIMEOUT(rendered.count(), 3, 10000);
    const CICrop leftHalf{ 0, 0, 160, 240 };
    QVERIFY(previewer->SetCropAndZoom(&leftHalf, 0));
    QTRY_COMPARE_WITH_TIMEOUT(rendered.count(), 4, 10000);
    QImage cropped;
    QVERIFY(previewer->retrieveOutputRender(cropped));
    // The left half, 160 wide, is stretched over the full 320 without keeping its shape, as the
    // rendered view is expected to do.
    const QImage expected = original.copy(0, 0, 160, 240).scaled(kView, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = PreviewFixtures::meanDifference(cropped, expected);
    // A looser bound than for whole frames, because two different scalers have enlarged the
    // picture.
    QVERIFY2(difference < 12.0, qPrintable(QString::number(difference)));
    // Shows that the crop did something: with a measured difference of 5, the uncropped picture
    // has to be more than 15 away.
    QVERIFY(PreviewFixtures::meanDifference(cropped, plain) > difference + 10.0);
}

// A screen shows SDR: the preview shows an HDR10 picture as an SDR output writes it, the field
// at 100 cd/m2 near white rather than at its PQ code (about half way up).
void TstPreviewer::hdrPictureIsShownToneMapped()
{
    const QString clip = TestMedia::hdr10Field();
    QVERIFY2(!clip.isEmpty(), qPrintable(TestMedia::lastError()));
    std::unique_ptr<CIInput> input = PreviewFixtures::input(clip);
    QVERIFY(input);
    auto previewer = ready(*input);
    QVERIFY(previewer);
    QSignalSpy rendered(previewer.get(), &MediaPreviewer::gotOutputRender);
    QVERIFY(previewer->PauseAfterPlay());
    QTRY_COMPARE_WITH_TIMEOUT(rendered.count(), 1, 10000);
    QImage picture;
    QVERIFY(previewer->retrieveOutputRender(picture));
    // The square field is letterboxed into the view: its middle only.
    const QRect middle(picture.width() / 2 - 20, picture.height() / 2 - 20, 40, 40);
    // 200 lies well above half of 255, where the field would end up if its PQ code were shown
    // unchanged.
    const double luma = PreviewFixtures::meanLuma(picture, middle);
    QVERIFY2(luma > 200.0, qPrintable(QString::number(luma)));
}

void TstPreviewer::editRightAfterPauseShowsOnPausedPicture()
{
    std::unique_ptr<CIInput> input = PreviewFixtures::input(m_clip);
    // How the two requests meet the decoder varies from run to run, so a fresh previewer tries it
    // several times.
    for (int round = 0; round < 5; ++round) {
        auto previewer = ready(*input);
        QVERIFY(previewer);
        QSignalSpy rendered(previewer.get(), &MediaPreviewer::gotOutputRender);
        QVERIFY(previewer->Play());
        QTRY_VERIFY_WITH_TIMEOUT(rendered.count() >= 2, 10000);
        QImage plain;
        QVERIFY(previewer->retrieveOutputRender(plain));
        // The pause and the edit reach the decoder together.
        QVERIFY(previewer->Pause());
        CIEffect brighter = input->effect;
        brighter.brightness = 80;
        QVERIFY(previewer->SetEffect(&brighter));
        QImage bright;
        // Polled rather than counted: a picture from before the edit may still come in and would
        // raise a count without being the brighter one.
        QTRY_VERIFY_WITH_TIMEOUT(previewer->retrieveOutputRender(bright)
                                     && PreviewFixtures::meanLuma(bright) > PreviewFixtures::meanLuma(plain) + 30,
                                 5000);
    }
}

void TstPreviewer::watermarkNameIsTheEnginesOwn()
{
    QTemporaryDir folder;
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(Qt::red);
    const QString file = folder.filePath(QStringLiteral("mark.png"));
    QVERIFY(red.save(file));
    std::unique_ptr<CIInput> input = PreviewFixtures::input(m_clip);
    auto previewer = ready(*input);
    QVERIFY(previewer);
    QSignalSpy rendered(previewer.get(), &MediaPreviewer::gotOutputRender);
    QVERIFY(previewer->PauseAfterPlay());
    QTRY_COMPARE_WITH_TIMEOUT(rendered.count(), 1, 10000);

    // The caller's name goes away right after the call, as an item's may.
    auto name = std::make_unique<QByteArray>(file.toUtf8());
    // Value-initialised, so members not set below are zero instead of undefined.
    AVWaterMark mark{};
    mark.file = name->constData();
    mark.left = 8;
    mark.top = 8;
    mark.width = 64;
    mark.height = 64;
    mark.transparency = 0;
    QVERIFY(previewer->SetWaterMark(&mark));
    // The bytes are overwritten before they are freed. A pointer kept by the previewer would then
    // lead to a wrong name, instead of still reading the old text by luck.
    name->fill('x');
    name.reset();
    QTRY_COMPARE_WITH_TIMEOUT(rendered.count(), 2, 10000);
    QImage marked;
    QVERIFY(previewer->retrieveOutputRender(marked));
    // The mark spans 8 to 72 in both directions (8 + 64), so (40, 40) is its middle, away from
    // edges that scaling may blend.
    const QColor inside = marked.pixelColor(40, 40);
    // Pure red with some allowance for colour conversion; the picture underneath must not show
    // through at transparency 0.
    QVERIFY2(inside.red() > 200 && inside.green() < 60 && inside.blue() < 60, qPrintable(inside.name()));
}

void TstPreviewer::threeDOutputChangesTheLayout()
{
    std::unique_ptr<CIInput> input = PreviewFixtures::input(m_clip);
    auto previewer = ready(*input);
    QVERIFY(previewer);
    QSignalSpy rendered(previewer.get(), &MediaPreviewer::gotOutputRender);
    QVERIFY(previewer->Play());
    QTRY_VERIFY_WITH_TIMEOUT(rendered.count() >= 2, 10000);
    QImage flat;
    QVERIFY(previewer->retrieveOutputRender(flat));
    QCOMPARE(flat.size(), kView);

    // Side by side, while playing: two views next to each other from the next picture on.
    AVVideo3D sideBySide = input->video3D;
    sideBySide.output3DType = 1;
    // Without depth both halves show the same view, which the comparison of the halves relies on.
    sideBySide.depth = 0;
    QVERIFY(previewer->SetV3D(&sideBySide));
    QImage split;
    // Polled, because pictures in the old layout may still arrive after the call. Each half keeps
    // the full view size, so the width doubles to 640 and the height stays 240.
    QTRY_VERIFY_WITH_TIMEOUT(previewer->retrieveOutputRender(split) && split.width() == 2 * kView.width(), 10000);
    QCOMPARE(split.height(), kView.height());
    QVERIFY(PreviewFixtures::meanDifference(split.copy(0, 0, 320, 240), split.copy(320, 0, 320, 240)) < 2.0);

    AVVideo3D off = input->video3D;
    off.output3DType = 0;
    QVERIFY(previewer->SetV3D(&off));
    QImage again;
    // The width has to fall back to 320 while the clip goes on playing; the state checked next
    // shows that changing the layout didn't stop it.
    QTRY_VERIFY_WITH_TIMEOUT(previewer->retrieveOutputRender(again) && again.size() == kView, 10000);
    QCOMPARE(previewer->mvPreviewState(), PreviewState_Playing);
    QVERIFY(previewer->Stop());
}

void TstPreviewer::trimPlaysOnlyItsRange()
{
    std::unique_ptr<CIInput> input = PreviewFixtures::input(m_clip);
    // The range from 1.0 s up to but not including 2.0 s, which holds 25 frames of the clip.
    input->trimStart = 1.0;
    input->trimLength = 1.0;
    auto previewer = ready(*input);
    QVERIFY(previewer);
    QSignalSpy pictures(previewer.get(), &MediaPreviewer::gotOutputOriginal);
    QSignalSpy stopped(previewer.get(), &MediaPreviewer::previewStopped);
    int position = -1;
    QVERIFY(previewer->GetProgress(&position));
    // Before anything has played, the position is already the start of the trim.
    QCOMPARE(position, 1);
    QVERIFY(previewer->Play());
    QVERIFY(stopped.wait(10000));
    QCOMPARE(stopped.at(0).at(0).toBool(), false);
    // Five of the 25 frames may be dropped by the pacing without failing the test.
    QVERIFY(pictures.count() >= 20);
    QVERIFY(qAbs(timeAt(pictures, 0) - 1.0) < 1e-3);
    for (int i = 0; i < pictures.count(); ++i) {
        QVERIFY(timeAt(pictures, i) >= 1.0 - 1e-6);
        // The end is exclusive: the frame at exactly 2.0 s is outside the range.
        QVERIFY(timeAt(pictures, i) < 2.0);
    }

    // A seek past the range lands inside it.
    QVERIFY(previewer->PauseAfterPlay());
    QSignalSpy done(previewer.get(), &MediaPreviewer::seekDone);
    // 3.5 s exists in the 4 s source but lies outside the trim, so only the range can have held
    // the seek back.
    QVERIFY(previewer->SeekPosWithCookie(3.5, nullptr));
    QVERIFY(done.wait(10000));
    QTRY_VERIFY(pictures.count() > 0);
    QVERIFY(timeAt(pictures, pictures.count() - 1) < 2.0);
}

void TstPreviewer::stopReportsOnceAndSilencesThePreview()
{
    std::unique_ptr<CIInput> input = PreviewFixtures::input(m_clip);
    auto previewer = ready(*input);
    QVERIFY(previewer);
    QSignalSpy pictures(previewer.get(), &MediaPreviewer::gotOutputOriginal);
    QSignalSpy progress(previewer.get(), &MediaPreviewer::progressChanged);
    QSignalSpy stopped(previewer.get(), &MediaPreviewer::previewStopped);
    QVERIFY(previewer->Play());
    QTRY_VERIFY_WITH_TIMEOUT(pictures.count() >= 5, 10000);
    QVERIFY(previewer->Stop());
    // Before Stop returns, so that no caller can see a playing state after it.
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(stopped.at(0).at(0).toBool(), false);
    QCOMPARE(previewer->mvPreviewState(), PreviewState_Idle);
    // Counted with no wait after Stop: a picture or a progress report that arrives during the
    // pause below fails the test.
    const int shown = pictures.count();
    const int reported = progress.count();
    QTest::qWait(300);
    QCOMPARE(pictures.count(), shown);
    QCOMPARE(progress.count(), reported);
    QCOMPARE(stopped.count(), 1);
    // A second Stop finds nothing running, returns false and adds no report.
    QVERIFY(!previewer->Stop());
    QCOMPARE(stopped.count(), 1);
    QImage picture;
    // Stopping also drops the last rendered picture, so a caller that still needs it must have
    // fetched it before.
    QVERIFY(!previewer->retrieveOutputRender(picture));
}

void TstPreviewer::playAfterStopStartsAgain()
{
    std::unique_ptr<CIInput> input = PreviewFixtures::input(m_clip);
    auto previewer = ready(*input);
    QVERIFY(previewer);
    QSignalSpy pictures(previewer.get(), &MediaPreviewer::gotOutputOriginal);
    QVERIFY(previewer->Play());
    QTRY_VERIFY_WITH_TIMEOUT(pictures.count() >= 10, 10000);
    QVERIFY(previewer->Stop());
    // Cleared so that the counts below are those of the new playback alone.
    pictures.clear();
    // As the trim dialog does after a stop: the first picture, paused.
    QVERIFY(previewer->PauseAfterPlay());
    QTRY_COMPARE_WITH_TIMEOUT(pictures.count(), 1, 10000);
    // The first run got at least to 0.36 s; a time of 0 shows that it starts over and doesn't go
    // on from there.
    QCOMPARE(timeAt(pictures, 0), 0.0);
    QVERIFY(previewer->Play());
    QTRY_VERIFY_WITH_TIMEOUT(pictures.count() >= 3, 10000);
    QVERIFY(previewer->Stop());
}

void TstPreviewer::vanishedSourceStopsWithError()
{
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("vanishing.mp4"));
    // A copy is used, because the clip itself is shared with the other tests.
    QVERIFY(QFile::copy(m_clip, copy));
    std::unique_ptr<CIInput> input = PreviewFixtures::input(copy);
    auto previewer = ready(*input);
    QVERIFY(previewer);
    QSignalSpy pictures(previewer.get(), &MediaPreviewer::gotOutputOriginal);
    QSignalSpy stopped(previewer.get(), &MediaPreviewer::previewStopped);
    QSignalSpy log(previewer.get(), &MediaPreviewer::gotOutputLog);
    QVERIFY(previewer->Play());
    QTRY_VERIFY_WITH_TIMEOUT(pictures.count() >= 3, 10000);
    QVERIFY(QFile::remove(copy));
    // Some systems keep a removed file readable while it is open, so reading alone would go on
    // without an error. The natural end of the clip would report false, and the check of the
    // argument tells the two apart.
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 5000);
    QCOMPARE(stopped.at(0).at(0).toBool(), true);
    QCOMPARE(previewer->mvPreviewState(), PreviewState_Idle);
    QVERIFY(!log.isEmpty());
    // Room for a second report, which must not come.
    QTest::qWait(200);
    QCOMPARE(stopped.count(), 1);
}

void TstPreviewer::truncatedSourceStopsWithError()
{
    QTemporaryDir folder;
    const QString clip = PreviewFixtures::matroskaClip();
    QVERIFY2(!clip.isEmpty(), qPrintable(TestMedia::lastError()));
    // Made from the whole clip, so the record describes more than the cut file can deliver.
    std::unique_ptr<CIInput> input = PreviewFixtures::input(clip);
    QVERIFY(input);
    const QString cut = PreviewFixtures::truncatedCopy(clip, folder.path(), 0.5);
    QVERIFY(!cut.isEmpty());
    // The record was made before the file was cut, as the task list's are.
    copyRecordString(input->filePath, (QStringLiteral("ufile:") + cut).toUtf8());
    // The start of the file is intact, so opening works and the failure shows only during
    // playback.
    auto previewer = ready(*input);
    QVERIFY(previewer);
    QSignalSpy pictures(previewer.get(), &MediaPreviewer::gotOutputOriginal);
    QSignalSpy stopped(previewer.get(), &MediaPreviewer::previewStopped);
    QSignalSpy log(previewer.get(), &MediaPreviewer::gotOutputLog);
    QVERIFY(previewer->Play());
    QVERIFY(stopped.wait(10000));
    QCOMPARE(stopped.count(), 1);
    // Running out of data early must be told from a normal end, which reports false.
    QCOMPARE(stopped.at(0).at(0).toBool(), true);
    // The part that is still there plays first: at least 10 of the clip's 50 pictures.
    QVERIFY(pictures.count() >= 10);
    QVERIFY(!log.isEmpty());
}

void TstPreviewer::audioOnlyPlaysWithoutDevice()
{
    std::unique_ptr<CIInput> input = PreviewFixtures::input(TestMedia::audioOnly());
    QVERIFY(input);
    MediaPreviewer previewer;
    QSignalSpy log(&previewer, &MediaPreviewer::gotOutputLog);
    QSignalSpy progress(&previewer, &MediaPreviewer::progressChanged);
    QSignalSpy stopped(&previewer, &MediaPreviewer::previewStopped);
    QSignalSpy pictures(&previewer, &MediaPreviewer::gotOutputOriginal);
    QVERIFY(previewer.Init(false, QSize(0, 0), kView, QSize(100, 100), false, 0, input.get()));
    QVERIFY(previewer.Play());
    QVERIFY(stopped.wait(10000));
    QCOMPARE(stopped.at(0).at(0).toBool(), false);
    QCOMPARE(pictures.count(), 0);
    QVERIFY(!progress.isEmpty());
    // Progress advances with the sound alone, whether or not there is a device to play it.
    QVERIFY(progress.last().at(0).toInt() >= 1);
    // There are no pictures to step through.
    QVERIFY(!previewer.SeekNext());
    // Played again: the missing device is told once, not per play.
    QVERIFY(previewer.Play());
    QVERIFY(previewer.Stop());
    int deviceLines = 0;
    for (const QList<QVariant>& line : qAsConst(log))
        deviceLines += line.at(0).toString().contains(QStringLiteral("audio output")) ? 1 : 0;
    // This holds with or without a device; the exact count of one can be demanded only when there
    // is none.
    QVERIFY(deviceLines <= 1);
    if (!AudioDevices::hasAudioDevice())
        QCOMPARE(deviceLines, 1);
}

void TstPreviewer::snapshotIsTheRenderedPicture()
{
    std::unique_ptr<CIInput> input = PreviewFixtures::input(m_clip);
    auto previewer = ready(*input);
    QVERIFY(previewer);
    QSignalSpy rendered(previewer.get(), &MediaPreviewer::gotOutputRender);
    QSignalSpy snapped(previewer.get(), &MediaPreviewer::gotOutputPicture);
    QImage none;
    // There is nothing to take before a first picture has been rendered, so both calls return
    // false.
    QVERIFY(!previewer->Snap());
    QVERIFY(!previewer->retrieveOutputPicture(none));
    QVERIFY(previewer->SeekPosWithCookie(1.0, nullptr));
    QTRY_COMPARE_WITH_TIMEOUT(rendered.count(), 1, 10000);
    QVERIFY(previewer->Snap());
    QVERIFY(snapped.wait(5000));
    QCOMPARE(snapped.at(0).at(0).toDouble(), 1.0);
    QImage snapshot;
    QImage render;
    QVERIFY(previewer->retrieveOutputPicture(snapshot));
    QVERIFY(previewer->retrieveOutputRender(render));
    // Identical, not merely close: the view has the source's size here, so neither picture has
    // been scaled.
    QCOMPARE(snapshot, render);
}

// The rendered view is small; the snapshot is the source's own size, with the edits.
void TstPreviewer::snapshotIsTakenAtTheSourcesSize()
{
    std::unique_ptr<CIInput> input = PreviewFixtures::input(m_clip);
    QVERIFY(input);
    input->effect.brightness = 60;
    // Half the source in each direction, which makes a snapshot taken from the view tell itself by
    // its size.
    const QSize small(160, 120);
    MediaPreviewer previewer;
    QVERIFY(previewer.Init(true, small, small, QSize(320, 240), false, 0, input.get()));
    QSignalSpy rendered(&previewer, &MediaPreviewer::gotOutputRender);
    QSignalSpy snapped(&previewer, &MediaPreviewer::gotOutputPicture);
    QVERIFY(previewer.SeekPosWithCookie(1.0, nullptr));
    QTRY_COMPARE_WITH_TIMEOUT(rendered.count(), 1, 10000);
    QVERIFY(previewer.Snap());
    QVERIFY(snapped.wait(5000));
    QImage snapshot;
    QVERIFY(previewer.retrieveOutputPicture(snapshot));
    QCOMPARE(snapshot.size(), QSize(320, 240));
    QImage render;
    QVERIFY(previewer.retrieveOutputRender(render));
    QCOMPARE(render.size(), small);
    // Brought down to the view's size, because meanDifference returns 255 for pictures of unequal
    // size.
    const QImage shrunk = snapshot.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = PreviewFixtures::meanDifference(shrunk, render);
    QVERIFY2(difference < 8.0, qPrintable(QString::number(difference)));
    const QImage source = PreviewFixtures::toolFrameAt(m_clip, 1.0);
    // Compared with the unedited source frame, to prove that the edit is in the snapshot and not
    // just in the view.
    QVERIFY2(PreviewFixtures::meanLuma(snapshot) > PreviewFixtures::meanLuma(source) + 30,
             "the snapshot carries the brightness");
}

// A clip stored on its side shows upright in both views, at the upright view size.
void TstPreviewer::originalOfASidewaysClipIsUpright()
{
    const QString clip = TestMedia::sideways();
    QVERIFY2(!clip.isEmpty(), qPrintable(TestMedia::lastError()));
    std::unique_ptr<CIInput> input = PreviewFixtures::input(clip);
    QVERIFY(input);
    // The record already holds the turned size, 240 wide and 320 high, and the view is given half
    // of that.
    const QSize upright(input->mediaInfo.width, input->mediaInfo.height);
    QCOMPARE(upright, QSize(240, 320));
    const QSize view(120, 160);
    MediaPreviewer previewer;
    QVERIFY(previewer.Init(true, view, view, upright, false, 0, input.get()));
    QSignalSpy pictures(&previewer, &MediaPreviewer::gotOutputRender);
    QVERIFY(previewer.PauseAfterPlay());
    QTRY_COMPARE_WITH_TIMEOUT(pictures.count(), 1, 10000);
    // The tool turns the picture upright as it decodes it.
    const QImage expected = PreviewFixtures::toolFrameAt(clip, 0.0);
    QCOMPARE(expected.size(), upright);
    const QImage shrunk = expected.scaled(view, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage original;
    QVERIFY(previewer.retrieveOutputOriginal(original));
    QCOMPARE(original.size(), view);
    const double originalDifference = PreviewFixtures::meanDifference(original, shrunk);
    // Room for two different scalers. A picture still lying on its side or upside down would
    // differ by far more only if its content shows it, which is why the size is checked as well.
    QVERIFY2(originalDifference < 10.0, qPrintable(QString::number(originalDifference)));
    QImage render;
    QVERIFY(previewer.retrieveOutputRender(render));
    const double renderDifference = PreviewFixtures::meanDifference(render, shrunk);
    QVERIFY2(renderDifference < 10.0, qPrintable(QString::number(renderDifference)));
}

// A full-screen view gets the paused picture again at its own size, the watermark moved with
// it; the small view comes back the same way.
void TstPreviewer::renderViewSizeChangesOnThePausedPicture()
{
    std::unique_ptr<CIInput> input = PreviewFixtures::input(m_clip);
    QVERIFY(input);
    const QSize small(160, 120);
    MediaPreviewer previewer;
    // Refused before Init, as there is no preview whose view could change.
    QVERIFY(!previewer.SetRenderViewSize(QSize(640, 480)));
    QVERIFY(previewer.Init(true, small, small, QSize(320, 240), false, 0, input.get()));
    QSignalSpy rendered(&previewer, &MediaPreviewer::gotOutputRender);
    QVERIFY(previewer.SeekPosWithCookie(1.0, nullptr));
    QTRY_COMPARE_WITH_TIMEOUT(rendered.count(), 1, 10000);
    QImage render;
    QVERIFY(previewer.retrieveOutputRender(render));
    QCOMPARE(render.size(), small);
    QVERIFY(previewer.SetRenderViewSize(QSize(640, 480)));
    // The new size alone has the paused picture rendered again, without a seek or a step.
    QTRY_COMPARE_WITH_TIMEOUT(rendered.count(), 2, 10000);
    QVERIFY(previewer.retrieveOutputRender(render));
    QCOMPARE(render.size(), QSize(640, 480));
    // The reference is enlarged from 320x240 in the same way, so what remains is the difference
    // between two scalers.
    const QImage source = PreviewFixtures::toolFrameAt(m_clip, 1.0)
                              .scaled(QSize(640, 480), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = PreviewFixtures::meanDifference(render, source);
    QVERIFY2(difference < 8.0, qPrintable(QString::number(difference)));
    // An empty size means going back to the view size given to Init, here 160x120.
    QVERIFY(previewer.SetRenderViewSize(QSize()));
    QTRY_COMPARE_WITH_TIMEOUT(rendered.count(), 3, 10000);
    QVERIFY(previewer.retrieveOutputRender(render));
    QCOMPARE(render.size(), small);
}

void TstPreviewer::emptySizesStillGivePictures()
{
    std::unique_ptr<CIInput> input = PreviewFixtures::input(m_clip);
    MediaPreviewer previewer;
    QSignalSpy pictures(&previewer, &MediaPreviewer::gotOutputRender);
    QVERIFY(previewer.Init(true, QSize(0, 0), QSize(0, 0), QSize(0, 0), false, 0, input.get()));
    QVERIFY(previewer.PauseAfterPlay());
    QTRY_COMPARE_WITH_TIMEOUT(pictures.count(), 1, 10000);
    QImage original;
    QImage render;
    QVERIFY(previewer.retrieveOutputOriginal(original));
    QVERIFY(previewer.retrieveOutputRender(render));
    // With no sizes given, both pictures come at the source's own size.
    QCOMPARE(original.size(), QSize(320, 240));
    QCOMPARE(render.size(), QSize(320, 240));
}

// A core application is enough: the tests need an event loop for the signals but no window or
// display, as QImage works without one.
QTEST_GUILESS_MAIN(TstPreviewer)
#include "tst_previewer.moc"
