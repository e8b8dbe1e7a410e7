// Converts a 20 s 1280x720 H.264/AAC clip of detailed moving pictures and music-like sound
// to 640x360 H.264 (libx264 veryfast, CRF 23) with AAC at 128 kbit/s, through MediaConverter,
// through the ffmpeg tool and, when installed, through HandBrakeCLI (constant quality 23,
// nothing cropped), each in a process of its own so that wall time and peak memory are
// measured the same way: interleaved rounds, median of 5 runs each. Every output is checked
// to be the whole clip at the asked size.
// Targets: the converter's wall time at most 0.8 times ffmpeg's and at most 0.9 times
// HandBrakeCLI's; its peak memory at most ffmpeg's plus 50 MiB. Exits non-zero when a target
// is missed.

#include "support/testrecords.h"
#include "engine/mediaconverter.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "benchclip.h"
#include "benchprocess.h"
#include "benchrounds.h"
#include "support/testmedia.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kRuns = 5;
constexpr double kWallTarget = 0.8;   // decoding runs beside filtering and encoding
constexpr double kHandBrakeTarget = 0.9;
constexpr double kMemoryMarginMiB = 50.0;
const char* const kChildSwitch = "--engine-child";

// The engine's side, in the child process.
int convertWithEngine(const QString& source, const QString& target)
{
    const std::unique_ptr<CIInput> input = TestRecords::inputForFile(source);
    if (!input)
        return 1;

    COOutput output;
    std::memset(&output, 0, sizeof(output));
    copyRecordString(output.filePath, (QStringLiteral("ufile:") + target).toUtf8());
    copyRecordString(output.formatName, "mp4");
    copyRecordString(output.videoCodecName, "libx264");
    copyRecordString(output.audioCodecName, "aac");
    copyRecordString(output.extraOptions, "-preset veryfast -crf 23");
    output.width = 640;
    output.height = 360;
    output.frameRate = -1;
    output.audioParam1 = 128;

    MediaConverter converter;
    int result = 1;
    QObject::connect(&converter, &MediaConverter::convertStopped, [&result](bool error, bool canceled) {
        result = error || canceled ? 1 : 0;
        QCoreApplication::quit();
    });
    if (!converter.Init(QString(), false, QSize(), 0) || !converter.AddTask(&output, input.get())
        || !converter.Start())
        return 1;
    QCoreApplication::exec();
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], kChildSwitch) == 0)
        return convertWithEngine(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));

    if (qEnvironmentVariableIsEmpty("MV_FIXTURE_DIR"))
        qputenv("MV_FIXTURE_DIR", MV_BENCH_FIXTURE_DIR);
    const QString source = detailedClip720p();
    if (source.isEmpty()) {
        std::fprintf(stderr, "cannot make the benchmark file: %s\n", qPrintable(TestMedia::lastError()));
        return 1;
    }
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        std::fprintf(stderr, "the ffmpeg tool is not installed\n");
        return 1;
    }
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    std::printf("file: %s (%lld bytes)\n", qPrintable(source), QFileInfo(source).size());
    std::printf("to 640x360 H.264 (libx264 veryfast, CRF 23) + AAC 128 kbit/s, interleaved, median of %d\n",
                kRuns);

    const QString self = QCoreApplication::applicationFilePath();
    const QString engineOut = folder.filePath(QStringLiteral("engine.mp4"));
    const QString toolOut = folder.filePath(QStringLiteral("ffmpeg.mp4"));
    const QString handBrakeOut = folder.filePath(QStringLiteral("handbrake.mp4"));
    const QStringList engineRun{ self, QLatin1String(kChildSwitch), source, engineOut };
    const QStringList toolRun{ ffmpeg, "-nostdin", "-hide_banner", "-loglevel", "error", "-y",
                               "-i", source, "-vf", "scale=640:360", "-c:v", "libx264",
                               "-preset", "veryfast", "-crf", "23", "-c:a", "aac", "-b:a",
                               "128k", toolOut };
    std::vector<Contestant> contestants{
        { "MediaConverter", [&] { return runProcess(engineRun); }, {} },
        { "ffmpeg", [&] { return runProcess(toolRun); }, {} },
    };
    const QString handBrake = QStandardPaths::findExecutable(QStringLiteral("HandBrakeCLI"));
    const QStringList handBrakeRun = handBrakeConversion(handBrake, source, handBrakeOut);
    if (!handBrake.isEmpty())
        contestants.push_back({ "HandBrakeCLI", [&] { return runProcessQuietly(handBrakeRun); }, {} });

    printMachineLoad();
    if (!runInterleaved(contestants, kRuns))
        return 1;
    for (const Contestant& contestant : contestants)
        report(contestant);
    bool complete = isFullConversion("MediaConverter", engineOut) && isFullConversion("ffmpeg", toolOut);
    if (!handBrake.isEmpty())
        complete = isFullConversion("HandBrakeCLI", handBrakeOut) && complete;

    const Contestant& engine = contestants[0];
    const Contestant& tool = contestants[1];
    const double engineWall = median(field(engine.runs, &Measure::seconds));
    const double wallRatio = engineWall / median(field(tool.runs, &Measure::seconds));
    const double memoryMargin = median(field(engine.runs, &Measure::peakMiB))
        - median(field(tool.runs, &Measure::peakMiB));
    bool met = complete && wallRatio <= kWallTarget && memoryMargin <= kMemoryMarginMiB;
    std::printf("wall time / ffmpeg's: %.3f (target at most %.2f): %s\n", wallRatio, kWallTarget,
                wallRatio <= kWallTarget ? "met" : "MISSED");
    std::printf("peak memory - ffmpeg's: %+.1f MiB (target at most %+.0f MiB): %s\n", memoryMargin,
                kMemoryMarginMiB, memoryMargin <= kMemoryMarginMiB ? "met" : "MISSED");
    if (handBrake.isEmpty()) {
        std::printf("wall time / HandBrakeCLI's: skipped (HandBrakeCLI is not installed: "
                    "bash scripts/install-deps.sh --bench)\n");
    } else {
        const double handBrakeRatio = engineWall / median(field(contestants[2].runs, &Measure::seconds));
        std::printf("wall time / HandBrakeCLI's: %.3f (target at most %.2f): %s\n", handBrakeRatio,
                    kHandBrakeTarget, handBrakeRatio <= kHandBrakeTarget ? "met" : "MISSED");
        met = met && handBrakeRatio <= kHandBrakeTarget;
    }
    std::printf("%s\n", met ? "all targets met" : "TARGETS MISSED");
    return met ? 0 : 1;
}
