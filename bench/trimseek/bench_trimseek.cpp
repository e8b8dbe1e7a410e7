// Converts a 10 s segment that starts 50 minutes into a 60-minute H.264/AAC source, and the
// same 10 s at the source's start, through MediaConverter (median of 3 runs each, the two
// alternating). The converter must seek to the key frame before a segment and decode on from
// there: the late segment may cost at most 1.3 times the early one. Each output is read back
// to check that it holds the 10 s asked for. Exits non-zero when the target is missed.

#include "benchconversion.h"
#include "support/testrecords.h"
#include "engine/mediaconverter.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "support/mediafacts.h"
#include "support/testmedia.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kRuns = 3;
constexpr double kTarget = 1.3;
constexpr double kSegmentSeconds = 10.0;
constexpr double kLateStart = 50.0 * 60.0;

// 60 minutes of 320x240 at 25 fps with a key frame every 10 s, and a tone.
QString longSource()
{
    return TestMedia::make(
        QStringLiteral("bench_hour.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=3600", "-f", "lavfi", "-i",
          "sine=frequency=440:sample_rate=44100:duration=3600", "-c:v", "libx264", "-preset",
          "ultrafast", "-g", "250", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "64k", "-ac",
          "2", "-shortest" });
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Seconds the conversion took; negative when it failed.
double convertSegment(const QString& source, const AVFileMediaInfo& info, double start,
                      const QString& target)
{
    const std::unique_ptr<CIInput> input = TestRecords::inputForFile(source);
    if (!input)
        return -1.0;
    input->trimStart = start;
    input->trimLength = kSegmentSeconds;

    COOutput output;
    std::memset(&output, 0, sizeof(output));
    copyRecordString(output.filePath, (QStringLiteral("ufile:") + target).toUtf8());
    copyRecordString(output.formatName, "mp4");
    copyRecordString(output.videoCodecName, "libx264");
    copyRecordString(output.audioCodecName, "aac");
    copyRecordString(output.extraOptions, "-preset veryfast -crf 23");
    output.width = info.width;
    output.height = info.height;
    output.frameRate = -1;
    output.audioParam1 = 128;

    QElapsedTimer clock;
    clock.start();
    const bool finished = runConversion(output, *input);
    const double seconds = clock.nsecsElapsed() / 1e9;
    return finished ? seconds : -1.0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("MV_FIXTURE_DIR"))
        qputenv("MV_FIXTURE_DIR", MV_BENCH_FIXTURE_DIR);
    std::printf("making (once) or finding the 60-minute source...\n");
    std::fflush(stdout);
    const QString source = longSource();
    if (source.isEmpty()) {
        std::fprintf(stderr, "cannot make the source: %s\n", qPrintable(TestMedia::lastError()));
        return 1;
    }
    AVFileMediaInfo info;
    if (!MediaPreviewer::GetFileInfo(source, &info) || info.duration < kLateStart + kSegmentSeconds) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(source));
        return 1;
    }
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    std::printf("file: %s (%.0f s, %lld bytes)\n", qPrintable(source), info.duration,
                QFileInfo(source).size());
    std::printf("10 s segments to H.264 veryfast CRF 23 + AAC, median of %d\n", kRuns);

    const QString early = folder.filePath(QStringLiteral("early.mp4"));
    const QString late = folder.filePath(QStringLiteral("late.mp4"));
    // Warm the page cache and the libraries once each.
    if (convertSegment(source, info, 0.0, early) < 0.0
        || convertSegment(source, info, kLateStart, late) < 0.0) {
        std::fprintf(stderr, "a conversion failed\n");
        return 1;
    }
    std::vector<double> earlyRuns;
    std::vector<double> lateRuns;
    for (int run = 0; run < kRuns; ++run) {
        earlyRuns.push_back(convertSegment(source, info, 0.0, early));
        lateRuns.push_back(convertSegment(source, info, kLateStart, late));
        if (earlyRuns.back() < 0.0 || lateRuns.back() < 0.0) {
            std::fprintf(stderr, "a conversion failed\n");
            return 1;
        }
    }
    bool ok = true;
    for (const QString& path : { early, late }) {
        const double length = MediaFacts::read(path).duration();
        std::printf("%s holds %.3f s\n", qPrintable(QFileInfo(path).fileName()), length);
        if (qAbs(length - kSegmentSeconds) > 0.2)
            ok = false;
    }
    const double a = median(earlyRuns);
    const double b = median(lateRuns);
    const double ratio = a > 0.0 ? b / a : 0.0;
    std::printf("at 00:00:00  %.3f s (runs: %.3f %.3f %.3f)\n", a, earlyRuns[0], earlyRuns[1],
                earlyRuns[2]);
    std::printf("at 00:50:00  %.3f s (runs: %.3f %.3f %.3f)\n", b, lateRuns[0], lateRuns[1],
                lateRuns[2]);
    std::printf("late / early %.2fx (target at most %.1fx): %s\n", ratio, kTarget,
                ratio <= kTarget && ok ? "met" : "MISSED");
    return ratio <= kTarget && ok ? 0 : 1;
}
