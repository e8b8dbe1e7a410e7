// Converts a 20 s 1280x720 H.264/AAC clip to 640x360 H.264 (libx264 veryfast, CRF 23) with
// AAC at 128 kbit/s the way the converter window does it: a task list with one item, the
// conversion list with its prepared output path, and the runner panel with its preview on,
// driven from the event loop. The ffmpeg tool converts the same clip the same way; each runs in
// a process of its own, median of 3 runs each, the two alternating. HandBrakeCLI, when
// installed, converts the same clip too.
// Targets: the runner's wall time at most 1.03 times ffmpeg's; its peak memory at most ffmpeg's
// plus 50 MiB.

#include "preview/mvvideoconverter.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"

#include "framework/josettings.h"
#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"
#include "benchprocess.h"
#include "support/testmedia.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr int kRuns = 3;
constexpr double kWallTarget = 1.03;
constexpr double kHandBrakeTarget = 0.9;
constexpr double kMemoryMarginMiB = 50.0;
const char* const kChildSwitch = "--runner-child";


// The runner's side, in the child process: everything a user's conversion goes through.
int convertWithRunner(const QString& source, const QString& folder)
{
    MvProfileModel profiles;
    const QModelIndex shipped = profiles.indexOfProfile(QStringLiteral("MP4 Video (H.264 + AAC)"));
    const MvProfileItem* mp4 = profiles.profileByModelIndex(shipped);
    if (!mp4)
        return 1;
    MvProfileItem tuned(*mp4);
    tuned.setName(QStringLiteral("Bench 640x360"));
    tuned.setWidth(640);
    tuned.setHeight(360);
    tuned.setAudioParam1(128);
    tuned.setChannels(0);
    tuned.setExtraOptions(QStringLiteral("-preset veryfast -crf 23"));
    const QModelIndex profile = profiles.addUserProfile(tuned);
    if (!profile.isValid())
        return 1;

    MvVideoModel model;
    model.setProfileModel(&profiles);
    model.setShownColumns(MvVideoModelItem::mvvideo_columnname_translate);
    auto* item = new MvVideoItem(&model);
    QString message;
    if (!item->loadFromFile(source, message, false, profile)) {
        std::fprintf(stderr, "cannot load the clip: %s\n", qPrintable(message));
        delete item;
        return 1;
    }
    model.rootItem()->insertChildItem(item, -1);
    QList<QModelIndex> list;
    double total = 0.0;
    if (!model.createConvertItemList(list, total, nullptr, folder) || list.size() != 1)
        return 1;

    MvVideoConverter runner;
    int result = 1;
    QStringList log;
    QObject::connect(&runner, &MvVideoConverter::convertStopped, [&result](bool error, bool canceled) {
        result = error || canceled ? 1 : 0;
        QCoreApplication::quit();
    });
    QObject::connect(&runner, &MvVideoConverter::gotOutputLog,
                     [&log](const QString& line) { log.append(line); });
    runner.setConvertThreadCount(0);
    runner.setTotalConvertLength(total);
    if (!runner.setCurrentItem(list.first(), 0))
        return 1;
    runner.onConvert();
    QCoreApplication::exec();
    if (result != 0)
        std::fprintf(stderr, "%s\n", qPrintable(log.join(QLatin1Char('\n'))));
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
    std::printf("%-16s wall %.3f s (runs:", name, median(seconds));
    for (double value : seconds)
        std::printf(" %.3f", value);
    std::printf("), processor %.2f s, peak memory %.1f MiB\n", median(cpu), median(peaks));
}

std::vector<double> field(const std::vector<Measure>& runs, double Measure::*member)
{
    std::vector<double> values;
    for (const Measure& run : runs)
        values.push_back(run.*member);
    return values;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 4 && qstrcmp(argv[1], kChildSwitch) == 0) {
        QApplication app(argc, argv);
        QTemporaryDir settings;
        JoSettings::setStorageDir(settings.path());
        return convertWithRunner(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication app(argc, argv);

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

    // Every runner run converts into a fresh folder, so that no overwrite question comes up.
    const QString self = QCoreApplication::applicationFilePath();
    int runnerFolders = 0;
    auto runnerRun = [&] {
        const QString target = folder.filePath(QStringLiteral("runner-%1").arg(runnerFolders++));
        return runProcess({ self, QLatin1String(kChildSwitch), source, target });
    };
    const QStringList toolRun{ ffmpeg, "-nostdin", "-hide_banner", "-loglevel", "error", "-y",
                               "-i", source, "-vf", "scale=640:360", "-c:v", "libx264",
                               "-preset", "veryfast", "-crf", "23", "-c:a", "aac", "-b:a",
                               "128k", folder.filePath(QStringLiteral("ffmpeg.mp4")) };

    // Warm the page cache and the libraries once each.
    if (!runProcess(toolRun).ok || !runnerRun().ok) {
        std::fprintf(stderr, "a conversion failed\n");
        return 1;
    }
    std::vector<Measure> runner;
    std::vector<Measure> tool;
    for (int i = 0; i < kRuns; ++i) {
        // Alternate which goes first, so that neither always meets a warmer machine.
        const bool runnerFirst = i % 2 == 0;
        const Measure first = runnerFirst ? runnerRun() : runProcess(toolRun);
        const Measure second = runnerFirst ? runProcess(toolRun) : runnerRun();
        if (!first.ok || !second.ok) {
            std::fprintf(stderr, "a conversion failed\n");
            return 1;
        }
        runner.push_back(runnerFirst ? first : second);
        tool.push_back(runnerFirst ? second : first);
    }
    report("MvVideoConverter", runner);
    report("ffmpeg", tool);

    const double runnerWall = median(field(runner, &Measure::seconds));
    const double wallRatio = runnerWall / median(field(tool, &Measure::seconds));
    const double memoryMargin = median(field(runner, &Measure::peakMiB))
        - median(field(tool, &Measure::peakMiB));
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
        const Measure run = runProcess({ handBrake, "-i", source, "-o",
                                         folder.filePath(QStringLiteral("handbrake.mp4")), "-e",
                                         "x264", "--encoder-preset", "veryfast", "-q", "23", "-w",
                                         "640", "-l", "360", "-E", "av_aac", "-B", "128" });
        if (!run.ok) {
            std::fprintf(stderr, "HandBrakeCLI failed\n");
            return 1;
        }
        handBrakeSeconds.push_back(run.seconds);
    }
    const double handBrakeRatio = runnerWall / median(handBrakeSeconds);
    std::printf("HandBrakeCLI     wall %.3f s; MvVideoConverter / HandBrakeCLI: %.3f (target at "
                "most %.2f): %s\n",
                median(handBrakeSeconds), handBrakeRatio, kHandBrakeTarget,
                handBrakeRatio <= kHandBrakeTarget ? "met" : "MISSED");
    return 0;
}
