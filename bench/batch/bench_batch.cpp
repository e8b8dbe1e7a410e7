// Converts 50 files of 4 s at 640x360 (H.264 + AAC, detailed moving video and music-like
// sound) to H.264 (libx264 veryfast, CRF 23) with AAC at 128 kbit/s the way the converter
// window runs a batch: a task list of 50 items, the conversion list with its prepared output
// paths, and the conversion controller with the runner panel (preview on) and its lanes, files
// at once chosen automatically, and again with four at once. Against it, in the same run, the
// ffmpeg tool converts the same files the same way, four processes at a time and one after the
// other. Three rounds, the contenders' order turned each round so that none always runs on a
// machine warmed or loaded by another; each figure is the median of its three.
// Targets: the batch's wall time (Automatic) at most 0.8 times the four ffmpeg processes' and
// at most 0.6 times the ffmpeg loop's. Exits non-zero when a target is missed or a conversion
// fails.
// "--files-at-once N" fixes how many files the batch converts at once instead; "--batch-only"
// times the batch alone, without the ffmpeg runs and the targets.

#include "host/mvconversioncontroller.h"

#include "preview/mvvideoconverter.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"

#include "framework/josettings.h"
#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"
#include "benchclip.h"
#include "benchrounds.h"
#include "support/mediafacts.h"
#include "support/testmedia.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr int kFiles = 50;
constexpr int kProcesses = 4;
constexpr int kRounds = 3;
constexpr double kParallelTarget = 0.8;
constexpr double kLoopTarget = 0.6;

QString makeSource()
{
    // Noise over the pattern keeps the encoder as busy as filmed pictures do.
    // The sound is music-like: a steady tone costs the sound encoder far less than music does.
    return TestMedia::make(
        QStringLiteral("bench_batch_640x360.mp4"),
        QStringList{ "-f", "lavfi", "-i",
                     "testsrc2=size=640x360:rate=25:duration=4,noise=alls=16:allf=t" }
            + musicLikeSoundInputs(4.0)
            + QStringList{ "-filter_complex", musicLikeSoundFilter(1), "-map", "0:v", "-map",
                           "[a]", "-c:v", "libx264", "-preset", "medium", "-crf", "20",
                           "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "128k", "-t", "4" });
}

QStringList ffmpegRun(const QString& ffmpeg, const QString& source, const QString& target)
{
    return { ffmpeg, "-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-i", source,
             "-c:v", "libx264", "-preset", "veryfast", "-crf", "23", "-c:a", "aac", "-b:a",
             "128k", target };
}

// The files processes at a time, each taking the next file when its last one is done.
double runTool(const QString& ffmpeg, const QStringList& sources, const QString& folder,
               int processes, bool* ok)
{
    QDir().mkpath(folder);
    std::atomic_int next{ 0 };
    std::atomic_bool failed{ false };
    const double start = now();
    std::vector<std::thread> workers;
    for (int n = 0; n < processes; ++n) {
        workers.emplace_back([&] {
            for (int index = next++; index < sources.size(); index = next++) {
                const QString target =
                    QDir(folder).filePath(QStringLiteral("out%1.mp4").arg(index));
                if (!runProcess(ffmpegRun(ffmpeg, sources.at(index), target)).ok)
                    failed = true;
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    *ok = !failed;
    return now() - start;
}

// The window's way; answers the wall time from the start of the batch to its end.
double runBatch(const QStringList& sources, const QString& folder, int filesAtOnce, int* lanes,
                bool* ok)
{
    *ok = false;
    MvProfileModel profiles;
    const QModelIndex shipped = profiles.indexOfProfile(QStringLiteral("MP4 Video (H.264 + AAC)"));
    const MvProfileItem* mp4 = profiles.profileByModelIndex(shipped);
    if (!mp4)
        return 0.0;
    MvProfileItem tuned(*mp4);
    tuned.setName(QStringLiteral("Bench batch 640x360"));
    tuned.setWidth(640);
    tuned.setHeight(360);
    tuned.setAudioParam1(128);
    tuned.setChannels(0);
    tuned.setExtraOptions(QStringLiteral("-preset veryfast -crf 23"));
    const QModelIndex profile = profiles.addUserProfile(tuned);
    if (!profile.isValid())
        return 0.0;

    MvVideoModel model;
    model.setProfileModel(&profiles);
    model.setShownColumns(MvVideoModelItem::mvvideo_columnname_translate);
    for (const QString& source : sources) {
        auto* item = new MvVideoItem(&model);
        QString message;
        if (!item->loadFromFile(source, message, false, profile)) {
            std::fprintf(stderr, "cannot load %s: %s\n", qPrintable(source), qPrintable(message));
            delete item;
            return 0.0;
        }
        model.rootItem()->insertChildItem(item, -1);
    }
    QList<QModelIndex> list;
    double total = 0.0;
    if (!model.createConvertItemList(list, total, nullptr, folder) || list.size() != sources.size())
        return 0.0;

    MvVideoConverter runner;
    MvConversionController controller(&runner);
    controller.setLaneCount(filesAtOnce);
    int converted = 0;
    QStringList log;
    QObject::connect(&controller, &MvConversionController::batchFinished,
                     [&converted](int done, int, bool) {
                         converted = done;
                         QCoreApplication::quit();
                     });
    QObject::connect(&controller, &MvConversionController::logged,
                     [&log](const QString& line) { log.append(line); });
    const double start = now();
    if (!controller.start(list, total))
        return 0.0;
    QCoreApplication::exec();
    const double seconds = now() - start;
    *lanes = controller.mostRunning();
    *ok = converted == sources.size();
    if (!*ok)
        std::fprintf(stderr, "%d of %d converted\n%s\n", converted, int(sources.size()),
                     qPrintable(log.join(QLatin1Char('\n'))));
    return seconds;
}

bool outputsComplete(const QString& folder)
{
    const QStringList names = QDir(folder).entryList({ QStringLiteral("*.mp4") }, QDir::Files);
    if (names.size() != kFiles)
        return false;
    for (const QString& name : names) {
        const MediaFacts facts = MediaFacts::read(QDir(folder).filePath(name));
        if (!facts.isValid() || qAbs(facts.duration() - 4.0) > 0.2)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("MV_FIXTURE_DIR"))
        qputenv("MV_FIXTURE_DIR", MV_BENCH_FIXTURE_DIR);
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int choice = int(arguments.indexOf(QStringLiteral("--files-at-once")));
    const int filesAtOnce = choice > 0 && choice + 1 < arguments.size()
        ? arguments.at(choice + 1).toInt()
        : 0;
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir settings;
    JoSettings::setStorageDir(settings.path());

    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        std::fprintf(stderr, "the ffmpeg tool is not installed\n");
        return 1;
    }
    const QString source = makeSource();
    if (source.isEmpty()) {
        std::fprintf(stderr, "cannot make the benchmark file: %s\n",
                     qPrintable(TestMedia::lastError()));
        return 1;
    }
    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    QStringList sources;
    for (int n = 0; n < kFiles; ++n) {
        const QString copy = QDir(work.path()).filePath(QStringLiteral("sources/clip%1.mp4").arg(n));
        QDir().mkpath(QFileInfo(copy).absolutePath());
        if (!QFile::copy(source, copy))
            return 1;
        sources.append(copy);
    }
    std::printf("%d files of 4 s 640x360 H.264 + AAC to H.264 (libx264 veryfast, CRF 23) + AAC "
                "128 kbit/s; %d cores\n",
                kFiles, QThread::idealThreadCount());

    bool batchOk = false;
    int lanes = 0;
    if (arguments.contains(QStringLiteral("--batch-only"))) {
        const double batch = runBatch(sources, work.filePath("batch"), filesAtOnce, &lanes, &batchOk);
        std::printf("batch (controller)     wall %.3f s, %d files at once at most\n", batch, lanes);
        return batchOk ? 0 : 1;
    }
    // Each run writes into a folder of its own, removed after its check.
    int runs = 0;
    const auto batchRun = [&](int filesAtOnceChosen, int* mostAtOnce) {
        return [&, filesAtOnceChosen, mostAtOnce] {
            const QString folder = work.filePath(QStringLiteral("run%1").arg(++runs));
            Measure measure;
            measure.seconds = runBatch(sources, folder, filesAtOnceChosen, mostAtOnce, &measure.ok);
            // Fewer or shorter files would flatter the batch.
            if (measure.ok && !outputsComplete(folder)) {
                std::fprintf(stderr, "the batch's outputs are not all there and 4 s long\n");
                measure.ok = false;
            }
            QDir(folder).removeRecursively();
            return measure;
        };
    };
    const auto toolRun = [&](int processes) {
        return [&, processes] {
            const QString folder = work.filePath(QStringLiteral("run%1").arg(++runs));
            Measure measure;
            measure.seconds = runTool(ffmpeg, sources, folder, processes, &measure.ok);
            QDir(folder).removeRecursively();
            return measure;
        };
    };
    int fourLanes = 0;
    std::vector<Contestant> contestants{
        { "batch, Automatic", batchRun(filesAtOnce, &lanes), {} },
        { "batch, 4 at once", batchRun(kProcesses, &fourLanes), {} },
        { "ffmpeg, 4 at a time", toolRun(kProcesses), {} },
        { "ffmpeg, one by one", toolRun(1), {} },
    };
    if (!runInterleaved(contestants, kRounds))
        return 1;
    // Wall times only: the batch runs in this process and the tool in several at once.
    for (const Contestant& contestant : contestants) {
        std::printf("%-22s wall %.3f s (runs:", contestant.name.c_str(),
                    median(field(contestant.runs, &Measure::seconds)));
        for (const Measure& run : contestant.runs)
            std::printf(" %.3f", run.seconds);
        std::printf(")\n");
    }
    std::printf("files at once at most: %d (Automatic), %d (4 at once)\n", lanes, fourLanes);
    printMachineLoad();
    const auto wall = [&contestants](size_t index) {
        return median(field(contestants[index].runs, &Measure::seconds));
    };
    const double batch = wall(0);
    const double parallel = wall(2);
    const double loop = wall(3);
    const double parallelRatio = batch / parallel;
    const double loopRatio = batch / loop;
    const bool parallelMet = parallelRatio <= kParallelTarget;
    const bool loopMet = loopRatio <= kLoopTarget;
    std::printf("batch / ffmpeg %d at a time: %.3f (target at most %.2f): %s\n", kProcesses,
                parallelRatio, kParallelTarget, parallelMet ? "met" : "MISSED");
    std::printf("batch 4 at once / ffmpeg %d at a time: %.3f (shown beside, no target)\n",
                kProcesses, wall(1) / parallel);
    std::printf("batch / ffmpeg one by one: %.3f (target at most %.2f): %s\n", loopRatio,
                kLoopTarget, loopMet ? "met" : "MISSED");
    return parallelMet && loopMet ? 0 : 1;
}
