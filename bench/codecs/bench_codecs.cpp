// Converts the conversion benchmarks' 20 s 1280x720 clip to 640x360 HEVC (libx265 preset fast,
// CRF 26) with AAC in MP4, and to 640x360 AV1 (libsvtav1 preset 9, CRF 35) with Opus in WebM,
// through MediaConverter and through the ffmpeg tool at the same settings, each in a process
// of its own: interleaved rounds, median of 5 runs each. Every output is checked to be the
// whole clip at the asked size and codec.
// Target: for each codec the converter's wall time at most ffmpeg's (the encoder
// does nearly all the work; the converter must not add to it). Exits non-zero when missed.

#include "benchconversion.h"
#include "support/testrecords.h"
#include "engine/mediaconverter.h"
#include "engine/mediarecords.h"
#include "benchclip.h"
#include "benchprocess.h"
#include "benchrounds.h"
#include "support/mediafacts.h"
#include "support/testmedia.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kRuns = 5;
constexpr double kWallTarget = 1.0;
const char* const kChildSwitch = "--engine-child";

struct Codec
{
    const char* name;           // as the child's switch names it
    const char* format;
    const char* extension;
    const char* videoEncoder;
    const char* audioEncoder;
    const char* options;        // the engine's extra options
    const char* probedVideo;    // what ffprobe calls the result
    QStringList toolOptions;    // the same for the ffmpeg tool
};

const Codec kCodecs[] = {
    { "hevc", "mp4", ".mp4", "libx265", "aac", "-preset fast -crf 26 -pix_fmt yuv420p -vtag hvc1 -x265-params log-level=error",
      "hevc", { "-c:v", "libx265", "-preset", "fast", "-crf", "26", "-pix_fmt", "yuv420p", "-tag:v", "hvc1",
                "-x265-params", "log-level=error", "-c:a", "aac", "-b:a", "128k" } },
    { "av1", "webm", ".webm", "libsvtav1", "libopus", "-preset 9 -crf 35 -pix_fmt yuv420p",
      "av1", { "-c:v", "libsvtav1", "-preset", "9", "-crf", "35", "-pix_fmt", "yuv420p", "-c:a", "libopus",
               "-b:a", "128k", "-ar", "48000" } },
};

const Codec* codecNamed(const char* name)
{
    for (const Codec& codec : kCodecs) {
        if (qstrcmp(codec.name, name) == 0)
            return &codec;
    }
    return nullptr;
}

int convertWithEngine(const Codec& codec, const QString& source, const QString& target)
{
    const std::unique_ptr<CIInput> input = TestRecords::inputForFile(source);
    if (!input)
        return 1;
    COOutput output;
    std::memset(&output, 0, sizeof(output));
    copyRecordString(output.filePath, (QStringLiteral("ufile:") + target).toUtf8());
    copyRecordString(output.formatName, codec.format);
    copyRecordString(output.videoCodecName, codec.videoEncoder);
    copyRecordString(output.audioCodecName, codec.audioEncoder);
    copyRecordString(output.extraOptions, codec.options);
    output.width = 640;
    output.height = 360;
    output.frameRate = -1;
    output.audioParam1 = 128;
    output.audioParam2 = qstrcmp(codec.audioEncoder, "libopus") == 0 ? 48000 : 0;

    return runConversion(output, *input) ? 0 : 1;
}

// The whole clip at 640x360 in the asked codec: a shorter or smaller result is no fair comparison.
bool isFullConversion(const char* contestant, const Codec& codec, const QString& path)
{
    const MediaFacts facts = MediaFacts::read(path);
    const bool whole = facts.isValid() && std::fabs(facts.duration() - kDetailedClipSeconds) < 0.2;
    const bool sized = facts.isValid() && facts.videoSize() == QSize(640, 360);
    const bool coded = facts.isValid() && facts.codecName(QStringLiteral("video")) == QLatin1String(codec.probedVideo);
    if (!whole || !sized || !coded)
        std::printf("%s's %s output is not the whole clip at 640x360 (%s)\n", contestant, codec.name,
                    facts.isValid() ? "wrong length, size or codec" : qPrintable(facts.error()));
    return whole && sized && coded;
}

// One codec's comparison; false when a run failed, an output fell short or the target is missed.
bool compare(const Codec& codec, const QString& source, const QTemporaryDir& folder)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    const QString engineOut = folder.filePath(QStringLiteral("engine_%1%2").arg(codec.name, codec.extension));
    const QString toolOut = folder.filePath(QStringLiteral("ffmpeg_%1%2").arg(codec.name, codec.extension));
    const QStringList engineRun{ self, QLatin1String(kChildSwitch), codec.name, source, engineOut };
    const QStringList toolRun = QStringList{ ffmpeg, "-nostdin", "-hide_banner", "-loglevel", "error", "-y",
                                             "-i", source, "-vf", "scale=640:360" }
        + codec.toolOptions + QStringList{ toolOut };
    std::vector<Contestant> contestants{
        { "MediaConverter", [&] { return runProcessQuietly(engineRun); }, {} },
        { "ffmpeg", [&] { return runProcessQuietly(toolRun); }, {} },
    };
    std::printf("\n%s: %s + %s, %s\n", codec.name, codec.videoEncoder, codec.audioEncoder, codec.options);
    if (!runInterleaved(contestants, kRuns))
        return false;
    for (const Contestant& contestant : contestants)
        report(contestant);
    const bool complete = isFullConversion("MediaConverter", codec, engineOut)
        && isFullConversion("ffmpeg", codec, toolOut);
    const double ratio = median(field(contestants[0].runs, &Measure::seconds))
        / median(field(contestants[1].runs, &Measure::seconds));
    std::printf("%s wall time / ffmpeg's: %.3f (target at most %.2f): %s\n", codec.name, ratio, kWallTarget,
                ratio <= kWallTarget ? "met" : "MISSED");
    return complete && ratio <= kWallTarget;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 5 && qstrcmp(argv[1], kChildSwitch) == 0) {
        const Codec* codec = codecNamed(argv[2]);
        return codec ? convertWithEngine(*codec, QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]))
                     : 1;
    }
    if (qEnvironmentVariableIsEmpty("MV_FIXTURE_DIR"))
        qputenv("MV_FIXTURE_DIR", MV_BENCH_FIXTURE_DIR);
    const QString source = detailedClip720p();
    if (source.isEmpty()) {
        std::fprintf(stderr, "cannot make the benchmark file: %s\n", qPrintable(TestMedia::lastError()));
        return 1;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty()) {
        std::fprintf(stderr, "the ffmpeg tool is not installed\n");
        return 1;
    }
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    std::printf("file: %s (%lld bytes), to 640x360, interleaved, median of %d\n", qPrintable(source),
                QFileInfo(source).size(), kRuns);
    printMachineLoad();
    bool met = true;
    for (const Codec& codec : kCodecs)
        met = compare(codec, source, folder) && met;
    std::printf("%s\n", met ? "all targets met" : "TARGETS MISSED");
    return met ? 0 : 1;
}
