// Measures the probe the loading threads run for every file (description and a 160x120
// thumbnail) on a 20 s 1280x720 H.264/AAC file:
//   1. in-process, median of many runs, against one ffprobe process per run on the same file;
//   2. the engine's description alone against the libraries' own probe in this process
//      (avformat_open_input + avformat_find_stream_info, default options), the two
//      alternating run by run; the probe with its thumbnail is set beside it too;
//   3. 100 copies of the file probed from 8 threads against from 1 thread.
// Targets, the headline first: the description at most 1.2 times the libraries' probe in the
// same process; the in-process probe at most a tenth of the ffprobe process's time; 8 threads are at least 5 times faster than 1. Exits
// non-zero when a target is missed.

#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "support/testmedia.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent>

extern "C" {
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kInProcessRuns = 40;
constexpr int kToolRuns = 15;
constexpr int kCopies = 100;
constexpr int kParallelRounds = 3;
constexpr double kToolTarget = 0.1;
constexpr double kLibraryTarget = 1.2;
constexpr double kThreadsTarget = 5.0;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

bool probeOnce(const QString& path)
{
    auto info = std::make_unique<AVFileMediaInfo>();
    QImage thumbnail;
    bool gotThumbnail = false;
    return MediaPreviewer::GetFileInfoAndThumbnail(path, info.get(), QSize(160, 120), thumbnail,
                                                   gotThumbnail)
        && gotThumbnail;
}

bool describeOnce(const QString& path)
{
    auto info = std::make_unique<AVFileMediaInfo>();
    return MediaPreviewer::GetFileInfo(path, info.get());
}

// What every program built on the libraries does first to learn what a file holds.
bool libraryProbeOnce(const QString& path)
{
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.toUtf8().constData(), nullptr, nullptr) < 0)
        return false;
    const bool ok = avformat_find_stream_info(format, nullptr) >= 0 && format->nb_streams > 0;
    avformat_close_input(&format);
    return ok;
}

// Median milliseconds of each probe, run in turns (one of each a round) so that they meet the
// same machine; negative for all when one failed.
std::vector<double> inProcessMs(const QString& path, const std::vector<bool (*)(const QString&)>& probes)
{
    std::vector<std::vector<double>> times(probes.size());
    for (int round = -1; round < kInProcessRuns; ++round) {
        for (size_t i = 0; i < probes.size(); ++i) {
            QElapsedTimer timer;
            timer.start();
            if (!probes[i](path))
                return std::vector<double>(probes.size(), -1.0);
            if (round >= 0)     // the first round only warms the page cache and the libraries
                times[i].push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    std::vector<double> medians;
    for (const std::vector<double>& probeTimes : times)
        medians.push_back(median(probeTimes));
    return medians;
}

double toolMs(const QString& path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (tool.isEmpty())
        return -1.0;
    std::vector<double> times;
    for (int i = 0; i <= kToolRuns; ++i) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        process.start(tool, { "-v", "quiet", "-show_format", "-show_streams", path });
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            return -1.0;
        if (i > 0)      // the first run only warms the cache
            times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return median(times);
}

double parallelMs(const QStringList& paths, int threads, bool* allOk)
{
    QThreadPool pool;
    pool.setMaxThreadCount(threads);
    std::vector<double> times;
    for (int round = 0; round < kParallelRounds; ++round) {
        std::atomic_int failures{ 0 };
        QElapsedTimer timer;
        timer.start();
        QtConcurrent::blockingMap(&pool, paths, [&failures](const QString& path) {
            if (!probeOnce(path))
                ++failures;
        });
        times.push_back(timer.nsecsElapsed() / 1e6);
        if (failures.load() != 0)
            *allOk = false;
    }
    return median(times);
}

QStringList makeCopies(const QString& source, const QString& folder)
{
    QStringList copies;
    for (int i = 0; i < kCopies; ++i) {
        const QString copy = QDir(folder).filePath(QStringLiteral("copy_%1.mp4").arg(i, 3, 10,
                                                                                      QChar('0')));
        if (!QFile::copy(source, copy))
            return QStringList();
        copies << copy;
    }
    return copies;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("MV_FIXTURE_DIR"))
        qputenv("MV_FIXTURE_DIR", MV_BENCH_FIXTURE_DIR);

    const QString file = TestMedia::bench720p();
    if (file.isEmpty()) {
        std::fprintf(stderr, "cannot make the benchmark file: %s\n",
                     qPrintable(TestMedia::lastError()));
        return 1;
    }
    std::printf("file: %s (%lld bytes)\n", qPrintable(file), QFileInfo(file).size());

    const std::vector<double> inProcess = inProcessMs(file, { &probeOnce, &describeOnce, &libraryProbeOnce });
    const double withThumbnail = inProcess[0];
    const double description = inProcess[1];
    const double library = inProcess[2];
    const double tool = toolMs(file);
    if (withThumbnail < 0 || tool < 0) {
        std::fprintf(stderr, "a probe failed\n");
        return 1;
    }
    std::printf("probe + 160x120 thumbnail, in-process, median of %d: %.2f ms\n", kInProcessRuns,
                withThumbnail);
    std::printf("description alone (GetFileInfo), median of %d: %.2f ms\n", kInProcessRuns,
                description);
    std::printf("libraries' probe (avformat_open_input + avformat_find_stream_info), median of %d: "
                "%.2f ms\n", kInProcessRuns, library);
    std::printf("ffprobe -show_format -show_streams process, median of %d: %.2f ms\n", kToolRuns,
                tool);
    const double toolRatio = withThumbnail / tool;
    const double libraryRatio = description / library;
    // The headline is the comparison in one process: against a process, most of what is
    // measured is the process's own start, which flatters any library.
    std::printf("HEADLINE description / libraries' probe, same process: %.3f (target at most "
                "%.2f): %s\n",
                libraryRatio, kLibraryTarget, libraryRatio <= kLibraryTarget ? "met" : "MISSED");
    std::printf("probe + thumbnail / libraries' probe: %.3f (shown, no target)\n",
                withThumbnail / library);
    std::printf("probe + thumbnail / ffprobe process: %.3f (target at most %.3f): %s\n",
                toolRatio, kToolTarget, toolRatio <= kToolTarget ? "met" : "MISSED");
    bool met = toolRatio <= kToolTarget && libraryRatio <= kLibraryTarget;

    QTemporaryDir folder(QDir(TestMedia::fixtureDir()).filePath(QStringLiteral("bench-XXXXXX")));
    const QStringList copies = folder.isValid() ? makeCopies(file, folder.path()) : QStringList();
    if (copies.isEmpty()) {
        std::fprintf(stderr, "cannot copy the benchmark file\n");
        return 1;
    }
    bool allOk = true;
    parallelMs(copies, 8, &allOk);  // warm the page cache for the copies
    const double single = parallelMs(copies, 1, &allOk);
    const double eight = parallelMs(copies, 8, &allOk);
    if (!allOk) {
        std::fprintf(stderr, "a probe of a copy failed\n");
        return 1;
    }
    const double speedup = single / eight;
    std::printf("%d files from 1 thread, median of %d: %.1f ms\n", kCopies, kParallelRounds,
                single);
    std::printf("%d files from 8 threads, median of %d: %.1f ms\n", kCopies, kParallelRounds,
                eight);
    std::printf("speed-up of 8 threads: %.2fx (target at least %.0fx): %s\n", speedup,
                kThreadsTarget, speedup >= kThreadsTarget ? "met" : "MISSED");
    met = met && speedup >= kThreadsTarget;
    std::printf("%s\n", met ? "all targets met" : "TARGETS MISSED");
    return met ? 0 : 1;
}
