// Converts a 20 s 1280x720 H.264/AAC clip to 640x360 H.264 (libx264 veryfast, CRF 23) with
// AAC at 128 kbit/s, through MediaConverter and through the ffmpeg tool, each in a process of
// its own so that wall time and peak memory are measured the same way (median of 3 runs each,
// the two alternating). HandBrakeCLI, when installed, converts the same clip the same way.
// Targets: the converter's wall time at most 1.03 times ffmpeg's; its peak memory at most
// ffmpeg's plus 50 MiB.

#include "support/testrecords.h"
#include "engine/mediaconverter.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "benchprocess.h"
#include "support/testmedia.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr int kRuns = 3;
constexpr double kWallTarget = 1.03;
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

void report(const char* name, const std::vector<Measure>& runs)
{
    std::vector<double> seconds;
    std::vector<double> cpu;
    std::vector<double> peaks;
    for (const Measure& run : runs) {
        seconds.push_back(run.seconds);
        cpu.push_back(run.cpuSeconds);
        peaks.push_back(run.peakMiB);
    }
    std::printf("%-14s wall %.3f s (runs:", name, median(seconds));
    for (double value : seconds)
        std::printf(" %.3f", value);
    std::printf("), processor %.2f s, peak memory %.1f MiB\n", median(cpu), median(peaks));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], kChildSwitch) == 0)
        return convertWithEngine(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));

    if (qEnvironmentVariableIsEmpty("MV_FIXTURE_DIR"))
        qputenv("MV_FIXTURE_DIR", MV_BENCH_FIXTURE_DIR);
    const QString source = TestMedia::bench720p();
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
    std::printf("to 640x360 H.264 (libx264 veryfast, CRF 23) + AAC 128 kbit/s, median of %d\n", kRuns);

    const QString self = QCoreApplication::applicationFilePath();
    const QString engineOut = folder.filePath(QStringLiteral("engine.mp4"));
    const QString toolOut = folder.filePath(QStringLiteral("ffmpeg.mp4"));
    const QStringList engineRun{ self, QLatin1String(kChildSwitch), source, engineOut };
    const QStringList toolRun{ ffmpeg, "-nostdin", "-hide_banner", "-loglevel", "error", "-y",
                               "-i", source, "-vf", "scale=640:360", "-c:v", "libx264",
                               "-preset", "veryfast", "-crf", "23", "-c:a", "aac", "-b:a",
                               "128k", toolOut };

    // Warm the page cache and the libraries once each.
    if (!runProcess(toolRun).ok || !runProcess(engineRun).ok) {
        std::fprintf(stderr, "a conversion failed\n");
        return 1;
    }
    std::vector<Measure> engine;
    std::vector<Measure> tool;
    for (int i = 0; i < kRuns; ++i) {
        // Alternate which goes first, so that neither always meets a warmer machine.
        const bool engineFirst = i % 2 == 0;
        const Measure first = runProcess(engineFirst ? engineRun : toolRun);
        const Measure second = runProcess(engineFirst ? toolRun : engineRun);
        if (!first.ok || !second.ok) {
            std::fprintf(stderr, "a conversion failed\n");
            return 1;
        }
        engine.push_back(engineFirst ? first : second);
        tool.push_back(engineFirst ? second : first);
    }
    report("MediaConverter", engine);
    report("ffmpeg", tool);

    std::vector<double> engineSeconds, toolSeconds, enginePeaks, toolPeaks;
    for (int i = 0; i < kRuns; ++i) {
        engineSeconds.push_back(engine[size_t(i)].seconds);
        toolSeconds.push_back(tool[size_t(i)].seconds);
        enginePeaks.push_back(engine[size_t(i)].peakMiB);
        toolPeaks.push_back(tool[size_t(i)].peakMiB);
    }
    const double wallRatio = median(engineSeconds) / median(toolSeconds);
    const double memoryMargin = median(enginePeaks) - median(toolPeaks);
    std::printf("wall time / ffmpeg's: %.3f (target at most %.2f): %s\n", wallRatio, kWallTarget,
                wallRatio <= kWallTarget ? "met" : "MISSED");
    std::printf("peak memory - ffmpeg's: %+.1f MiB (target at most %+.0f MiB): %s\n", memoryMargin,
                kMemoryMarginMiB, memoryMargin <= kMemoryMarginMiB ? "met" : "MISSED");

    const QString handBrake = QStandardPaths::findExecutable(QStringLiteral("HandBrakeCLI"));
    if (handBrake.isEmpty()) {
        std::printf("HandBrakeCLI not found\n");
        return 0;
    }
    std::vector<double> handBrakeSeconds;
    for (int i = 0; i < kRuns; ++i) {
        const Measure run = runProcess({ handBrake, "-i", source, "-o", folder.filePath(QStringLiteral("handbrake.mp4")),
                                         "-e", "x264", "--encoder-preset", "veryfast", "-q", "23",
                                         "-w", "640", "-l", "360", "-E", "av_aac", "-B", "128" });
        if (!run.ok) {
            std::fprintf(stderr, "HandBrakeCLI failed\n");
            return 1;
        }
        handBrakeSeconds.push_back(run.seconds);
    }
    const double handBrakeRatio = median(engineSeconds) / median(handBrakeSeconds);
    std::printf("HandBrakeCLI   wall %.3f s; MediaConverter / HandBrakeCLI: %.3f (target at most 0.90): %s\n",
                median(handBrakeSeconds), handBrakeRatio, handBrakeRatio <= 0.9 ? "met" : "MISSED");
    return 0;
}
