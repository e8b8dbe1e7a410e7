// Scrubbing on the preview benchmark's file (1920x1080, 60 s of H.264/AAC, a key frame every
// 250 frames; the same fixture, made once and cached):
// - a drag across the whole position slider, one step a second from 1 s to 58 s, each step
//   a key-frame seek (SeekKeyFrameWithCookie) until seekDone and the picture is retrieved, in
//   the order a hand drags, on one previewer;
// - for each step, an accurate seek to the same time (SeekPosWithCookie) until seekDone and the
//   picture is retrieved, on a second previewer that is first sent elsewhere (untimed), so
//   that every accurate seek starts from a key frame as a jump of the slider does;
// the same again on that picture with a key frame every 50 frames (2 s), without and with
// film-like grain, where an accurate seek has at most 49 pictures to decode and a key frame
// decoded alone costs a third to a half of it: those figures are shown, without a target.
// Target: on the preview benchmark's file, the median of the steps' ratios (key-frame seek /
// accurate seek) at most 0.3; the worst ratio and both medians are shown beside it.

#include "support/testrecords.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "benchprocess.h"
#include "support/testmedia.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr double kTargetRatio = 0.3;
constexpr int kFirstStep = 1;
constexpr int kLastStep = 58;
const QSize kRenderView(640, 360);
const QSize kDecode(1920, 1080);

// The preview benchmark's own file, under its name: a key frame every 250 frames.
QString previewBenchFile()
{
    return TestMedia::make(QStringLiteral("bench_preview_1080p.mp4"),
                           { "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25:duration=60",
                             "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=60",
                             "-c:v", "libx264", "-preset", "veryfast", "-g", "250", "-keyint_min", "250",
                             "-sc_threshold", "0", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "128k",
                             "-shortest" });
}

// The same picture with a key frame every 50 frames (2 s), without and with film-like grain
// that changes every frame.
QString twoSecondFile(bool grain)
{
    QStringList args{ "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25:duration=60",
                      "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=60" };
    if (grain)
        args << "-vf" << "noise=alls=12:allf=t";
    args << "-c:v" << "libx264" << "-preset" << "veryfast" << "-g" << "50" << "-keyint_min" << "50"
         << "-sc_threshold" << "0" << "-pix_fmt" << "yuv420p" << "-c:a" << "aac" << "-b:a" << "128k"
         << "-shortest";
    return TestMedia::make(grain ? QStringLiteral("bench_scrub_1080p_grain_g50.mp4")
                                 : QStringLiteral("bench_scrub_1080p_g50.mp4"),
                           args);
}

template <typename Done>
bool waitFor(Done done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

// One previewer and the seeks it has answered.
struct Preview
{
    MediaPreviewer previewer;
    int done = 0;

    explicit Preview(const CIInput& input, bool* opened)
    {
        QObject::connect(&previewer, &MediaPreviewer::seekDone, [this] { ++done; });
        *opened = previewer.Init(true, QSize(0, 0), kRenderView, kDecode, false, 0, &input);
    }

    // Seconds until the picture of the seek is retrieved; -1 on time-out.
    double seek(double at, bool keyFrame)
    {
        const int before = done;
        const double start = now();
        if (keyFrame)
            previewer.SeekKeyFrameWithCookie(at, nullptr);
        else
            previewer.SeekPosWithCookie(at, nullptr);
        if (!waitFor([&] { return done > before; }, 30000))
            return -1.0;
        QImage picture;
        if (!previewer.retrieveOutputOriginal(picture) || picture.isNull())
            return -1.0;
        return now() - start;
    }
};

// False when the file cannot be used or, with a target, when the target is missed.
bool scrubPhase(const char* what, const QString& file, bool targeted)
{
    std::unique_ptr<CIInput> input = file.isEmpty() ? nullptr : TestRecords::inputForFile(file);
    if (!input) {
        std::fprintf(stderr, "no fixture: %s\n", qPrintable(TestMedia::lastError()));
        return false;
    }
    bool dragOpened = false;
    bool exactOpened = false;
    Preview drag(*input, &dragOpened);
    Preview exact(*input, &exactOpened);
    if (!dragOpened || !exactOpened) {
        std::fprintf(stderr, "the previewer does not open the fixture\n");
        return false;
    }
    // Both show their first picture before anything is timed.
    if (drag.seek(0.0, false) < 0.0 || exact.seek(0.0, false) < 0.0)
        return false;
    std::vector<double> dragTimes;
    std::vector<double> exactTimes;
    std::vector<double> ratios;
    for (int step = kFirstStep; step <= kLastStep; ++step) {
        const double at = step;
        const double away = (step + 30) % kLastStep;
        const double quick = drag.seek(at, true);
        const bool sentAway = exact.seek(away, false) >= 0.0;
        const double accurate = exact.seek(at, false);
        if (quick < 0.0 || !sentAway || accurate <= 0.0) {
            std::fprintf(stderr, "step %d timed out\n", step);
            return false;
        }
        dragTimes.push_back(quick);
        exactTimes.push_back(accurate);
        ratios.push_back(quick / accurate);
    }
    const double ratio = median(ratios);
    const double worst = *std::max_element(ratios.begin(), ratios.end());
    const QByteArray verdict = targeted
        ? QStringLiteral("(target <= %1) %2").arg(kTargetRatio, 0, 'f', 2)
              .arg(ratio <= kTargetRatio ? QStringLiteral("met") : QStringLiteral("MISSED")).toUtf8()
        : QByteArray("(shown, no target)");
    std::printf("%-36s drag step %7.1f ms   accurate seek %7.1f ms   median ratio %.3f %s, worst %.3f\n", what,
                median(dragTimes) * 1000.0, median(exactTimes) * 1000.0, ratio, verdict.constData(), worst);
    return !targeted || ratio <= kTargetRatio;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("MV_FIXTURE_DIR"))
        qputenv("MV_FIXTURE_DIR", MV_BENCH_FIXTURE_DIR);
    std::printf("Making the 1080p fixtures (once)...\n");
    std::fflush(stdout);
    bool allMet = scrubPhase("key frame every 250 frames:", previewBenchFile(), true);
    allMet = scrubPhase("key frame every 50 frames:", twoSecondFile(false), false) && allMet;
    allMet = scrubPhase("key frame every 50 frames, grain:", twoSecondFile(true), false) && allMet;
    return allMet ? 0 : 1;
}
