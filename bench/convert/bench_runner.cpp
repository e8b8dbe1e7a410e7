// Converts a 20 s 1280x720 H.264/AAC clip of detailed moving pictures and music-like sound to
// 640x360 H.264 (libx264 veryfast, CRF 23) with AAC at 128 kbit/s the way the converter window
// does it: a task list with one item, the conversion list with its prepared output path, and
// the runner panel with its preview on, driven from the event loop. The ffmpeg tool and, when
// installed, HandBrakeCLI (constant quality 23, nothing cropped) convert the same clip the
// same way; each runs in a process of its own, interleaved rounds, median of 5 runs each.
// Every output is checked to be the whole clip at the asked size.
// Targets: the runner's wall time at most 1.03 times ffmpeg's and at most 0.9 times
// HandBrakeCLI's; its peak memory at most ffmpeg's plus 50 MiB. Exits non-zero when a target
// is missed.

#include "preview/mvvideoconverter.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"

#include "framework/josettings.h"
#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"
#include "benchclip.h"
#include "benchprocess.h"
#include "benchrounds.h"
#include "support/testmedia.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 5;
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

    // Every runner run converts into a fresh folder, so that no overwrite question comes up.
    const QString self = QCoreApplication::applicationFilePath();
    int runnerFolders = 0;
    QString runnerOut;
    auto runnerRun = [&] {
        const QString target = folder.filePath(QStringLiteral("runner-%1").arg(runnerFolders++));
        const Measure measure = runProcess({ self, QLatin1String(kChildSwitch), source, target });
        const QStringList made = QDir(target).entryList(QDir::Files);
        runnerOut = made.size() == 1 ? QDir(target).filePath(made.first()) : QString();
        return measure;
    };
    const QString toolOut = folder.filePath(QStringLiteral("ffmpeg.mp4"));
    const QString handBrakeOut = folder.filePath(QStringLiteral("handbrake.mp4"));
    const QStringList toolRun{ ffmpeg, "-nostdin", "-hide_banner", "-loglevel", "error", "-y",
                               "-i", source, "-vf", "scale=640:360", "-c:v", "libx264",
                               "-preset", "veryfast", "-crf", "23", "-c:a", "aac", "-b:a",
                               "128k", toolOut };
    std::vector<Contestant> contestants{
        { "MvVideoConverter", runnerRun, {} },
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
    bool complete = isFullConversion("MvVideoConverter", runnerOut) && isFullConversion("ffmpeg", toolOut);
    if (!handBrake.isEmpty())
        complete = isFullConversion("HandBrakeCLI", handBrakeOut) && complete;

    const Contestant& runner = contestants[0];
    const Contestant& tool = contestants[1];
    const double runnerWall = median(field(runner.runs, &Measure::seconds));
    const double wallRatio = runnerWall / median(field(tool.runs, &Measure::seconds));
    const double memoryMargin = median(field(runner.runs, &Measure::peakMiB))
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
        const double handBrakeRatio = runnerWall / median(field(contestants[2].runs, &Measure::seconds));
        std::printf("wall time / HandBrakeCLI's: %.3f (target at most %.2f): %s\n", handBrakeRatio,
                    kHandBrakeTarget, handBrakeRatio <= kHandBrakeTarget ? "met" : "MISSED");
        met = met && handBrakeRatio <= kHandBrakeTarget;
    }
    std::printf("%s\n", met ? "all targets met" : "TARGETS MISSED");
    return met ? 0 : 1;
}
