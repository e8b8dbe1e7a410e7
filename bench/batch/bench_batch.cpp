// Converts 50 files of 4 s at 640x360 (H.264 + AAC, detailed moving video) to H.264 (libx264
// veryfast, CRF 23) with AAC at 128 kbit/s the way the converter window runs a batch: a task
// list of 50 items, the conversion list with its prepared output paths, and the conversion
// controller with the runner panel (preview on) and its lanes, files at once chosen
// automatically. Against it, in the same run, the ffmpeg tool converts the same files the same
// way, four processes at a time and then one after the other.
// Targets: the batch's wall time at most 0.8 times the four ffmpeg processes' and at most 0.6
// times the ffmpeg loop's. Exits non-zero when a target is missed or a conversion fails.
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
#include "benchprocess.h"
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
constexpr double kParallelTarget = 0.8;
constexpr double kLoopTarget = 0.6;

QString makeSource()
{
    // Noise over the pattern keeps the encoder as busy as filmed pictures do.
    return TestMedia::make(
        QStringLiteral("bench_batch_640x360.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25:duration=4,noise=alls=16:allf=t",
          "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=4,volume=0.5",
          "-c:v", "libx264", "-preset", "medium", "-crf", "20", "-pix_fmt", "yuv420p", "-c:a",
          "aac", "-b:a", "128k", "-shortest" });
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

// The machine's load, for reading the figures: other work slows every contender alike only
// while it lasts.
QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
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

    std::printf("load average at the start: %s\n", qPrintable(loadAverage()));
    // Warms the page cache and the libraries.
    bool ok = runProcess(ffmpegRun(ffmpeg, sources.first(), work.filePath("warm.mp4"))).ok;
    bool parallelOk = false;
    bool batchOk = false;
    bool loopOk = false;
    int lanes = 0;
    if (arguments.contains(QStringLiteral("--batch-only"))) {
        const double batch = runBatch(sources, work.filePath("batch"), filesAtOnce, &lanes, &batchOk);
        std::printf("batch (controller)     wall %.3f s, %d files at once at most\n", batch, lanes);
        return batchOk ? 0 : 1;
    }
    const double parallel =
        runTool(ffmpeg, sources, work.filePath("ffmpeg4"), kProcesses, &parallelOk);
    const double batch = runBatch(sources, work.filePath("batch"), filesAtOnce, &lanes, &batchOk);
    const double loop = runTool(ffmpeg, sources, work.filePath("ffmpeg1"), 1, &loopOk);
    ok = ok && parallelOk && batchOk && loopOk;
    if (!ok) {
        std::fprintf(stderr, "a conversion failed\n");
        return 1;
    }
    if (!outputsComplete(work.filePath("batch"))) {
        std::fprintf(stderr, "the batch's outputs are not all there and 4 s long\n");
        return 1;
    }
    std::printf("batch (controller)     wall %.3f s, %d files at once at most\n", batch, lanes);
    std::printf("ffmpeg, %d at a time    wall %.3f s\n", kProcesses, parallel);
    std::printf("ffmpeg, one at a time  wall %.3f s\n", loop);
    std::printf("load average at the end: %s\n", qPrintable(loadAverage()));
    const double parallelRatio = batch / parallel;
    const double loopRatio = batch / loop;
    const bool parallelMet = parallelRatio <= kParallelTarget;
    const bool loopMet = loopRatio <= kLoopTarget;
    std::printf("batch / ffmpeg %d at a time: %.3f (target at most %.2f): %s\n", kProcesses,
                parallelRatio, kParallelTarget, parallelMet ? "met" : "MISSED");
    std::printf("batch / ffmpeg loop: %.3f (target at most %.2f): %s\n", loopRatio, kLoopTarget,
                loopMet ? "met" : "MISSED");
    return parallelMet && loopMet ? 0 : 1;
}
