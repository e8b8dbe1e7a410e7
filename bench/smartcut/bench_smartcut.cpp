// Cuts a 10 s segment out of a 60 s 1920x1080 H.264/AAC source with a key frame every 2 s and
// B-frames, starting and ending between key frames, through MediaConverter with a copy
// profile (the pictures at the cuts coded again, the rest copied), against re-encoding the
// same segment as the converter does when a copy cannot be made (H.264 with the encoder's own
// settings, the sound copied); median of 3 runs each, the two alternating. The cut may take
// at most 0.2 times the re-encoding. Each output is read back to check that it holds the 10 s
// asked for, and the cut that its row says it is frame-exact. Exits non-zero when the target
// is missed.

#include "benchconversion.h"
#include "support/testrecords.h"
#include "engine/mediaconverter.h"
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
constexpr double kTarget = 0.2;
// Halfway between the key frames at 20 and 22 s, and at 30 and 32 s at its end.
constexpr double kSegmentStart = 21.0;
constexpr double kSegmentSeconds = 10.0;

QString source1080()
{
    return TestMedia::make(
        QStringLiteral("bench_smartcut_1080p.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25:duration=60", "-f", "lavfi", "-i",
          "sine=frequency=440:sample_rate=48000:duration=60", "-c:v", "libx264", "-preset", "veryfast",
          "-g", "50", "-keyint_min", "50", "-sc_threshold", "0", "-bf", "2", "-pix_fmt", "yuv420p",
          "-c:a", "aac", "-b:a", "128k", "-ac", "2" });
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Seconds the conversion took; negative when it failed. notes: what the row was told.
double convertSegment(const QString& source, bool copy, const QString& target, QStringList* notes)
{
    const std::unique_ptr<CIInput> input = TestRecords::inputForFile(source);
    if (!input)
        return -1.0;
    input->trimStart = kSegmentStart;
    input->trimLength = kSegmentSeconds;

    COOutput output;
    std::memset(&output, 0, sizeof(output));
    copyRecordString(output.filePath, (QStringLiteral("ufile:") + target).toUtf8());
    copyRecordString(output.formatName, "mp4");
    copyRecordString(output.videoCodecName, copy ? "copy" : "libx264");
    copyRecordString(output.audioCodecName, "copy");

    QElapsedTimer clock;
    clock.start();
    const bool finished = runConversion(output, *input, notes);
    const double seconds = clock.nsecsElapsed() / 1e9;
    return finished ? seconds : -1.0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("MV_FIXTURE_DIR"))
        qputenv("MV_FIXTURE_DIR", MV_BENCH_FIXTURE_DIR);
    std::printf("making (once) or finding the 60 s 1080p source...\n");
    std::fflush(stdout);
    const QString source = source1080();
    if (source.isEmpty()) {
        std::fprintf(stderr, "cannot make the source: %s\n", qPrintable(TestMedia::lastError()));
        return 1;
    }
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    std::printf("file: %s (%lld bytes)\n", qPrintable(source), QFileInfo(source).size());
    std::printf("the 10 s from %.1f s, median of %d\n", kSegmentStart, kRuns);

    const QString cut = folder.filePath(QStringLiteral("cut.mp4"));
    const QString encoded = folder.filePath(QStringLiteral("encoded.mp4"));
    QStringList notes;
    QStringList ignored;
    // Warm the page cache and the libraries once each.
    if (convertSegment(source, true, cut, &ignored) < 0.0 || convertSegment(source, false, encoded, &ignored) < 0.0) {
        std::fprintf(stderr, "a conversion failed\n");
        return 1;
    }
    std::vector<double> cutRuns;
    std::vector<double> encodedRuns;
    for (int run = 0; run < kRuns; ++run) {
        notes.clear();
        cutRuns.push_back(convertSegment(source, true, cut, &notes));
        encodedRuns.push_back(convertSegment(source, false, encoded, &ignored));
        if (cutRuns.back() < 0.0 || encodedRuns.back() < 0.0) {
            std::fprintf(stderr, "a conversion failed\n");
            return 1;
        }
    }
    bool ok = true;
    for (const QString& path : { cut, encoded }) {
        const double length = MediaFacts::read(path).duration();
        std::printf("%s holds %.3f s\n", qPrintable(QFileInfo(path).fileName()), length);
        if (qAbs(length - kSegmentSeconds) > 0.05)
            ok = false;
    }
    const QString said = notes.join(QLatin1Char(' '));
    std::printf("the cut's row: %s\n", qPrintable(said));
    if (!said.contains(QLatin1String("frame-exact")))
        ok = false;
    const double a = median(cutRuns);
    const double b = median(encodedRuns);
    const double ratio = b > 0.0 ? a / b : 0.0;
    std::printf("frame-exact copy  %.3f s (runs: %.3f %.3f %.3f)\n", a, cutRuns[0], cutRuns[1], cutRuns[2]);
    std::printf("re-encoded        %.3f s (runs: %.3f %.3f %.3f)\n", b, encodedRuns[0], encodedRuns[1],
                encodedRuns[2]);
    std::printf("copy / re-encoded %.2fx (target at most %.1fx): %s\n", ratio, kTarget,
                ratio <= kTarget && ok ? "met" : "MISSED");
    return ratio <= kTarget && ok ? 0 : 1;
}
