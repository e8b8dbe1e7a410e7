// Blu-ray loading: the tests' fixture disc (three playlists over five clips) read through
// appendBD in playlist mode and in file mode, with the real progress dialog offscreen, against
// `HandBrakeCLI --scan -t 0` of the same folder. Beside it, in the same rounds: the disc
// library's own reading of the playlists in this process (bd_open, bd_get_titles and each
// title's bd_get_title_info), and a whole process of ours that loads the disc once, against
// the scan's whole process. Interleaved: each round starts one contender further along, median
// of 5 runs each.
// Target: playlist mode at least 5x faster than the HandBrake scan; the other figures are shown.

#include "bluraytestdisc.h"

#include "../loading/benchthumbnails.h"

#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"

#include "framework/joproductinfo.h"
#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"
#include "profiles/mvprofilemodel.h"

#include <libbluray/bluray.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// An odd count leaves one middle sample, so the median is a time that was really measured.
constexpr int kRuns = 5;
constexpr double kTarget = 5.0;

// Sorts its own copy, so the caller's samples keep their run order. With five values it returns
// index 2, the third smallest, so one slow outlier doesn't move the result. An even count would
// give the upper of the two middle values, and an empty list gives -1.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1.0 : values[values.size() / 2];
}

// Milliseconds of one load into a fresh model; -1 when the load failed.
double loadOnce(const QString& disc, int mode, MvProfileModel* profiles, int* rows)
{
    // Declared before the model, which is handed its address, so that it is destroyed after the
    // model.
    BenchThumbnails thumbnails;
    MvVideoModel model;
    model.setProfileModel(profiles);
    model.setThumbnailProvider(&thumbnails);
    JoScriptedMessageAnswerer answers;
    QElapsedTimer clock;
    clock.start();
    const bool ok = model.appendBD(disc, false, profiles->defaultIndex(), nullptr, mode, true,
                                   nullptr);
    // Read before the rows are counted, so that only appendBD is timed. Dividing nanoseconds by
    // 1e6 keeps the fraction: 1,500,000 ns becomes 1.5 ms.
    const double ms = clock.nsecsElapsed() / 1e6;
    // Without a disc item the row count is 0 rather than left over from an earlier run.
    MvVideoModelItem* item = model.getBDItem();
    *rows = item ? item->itemCount() : 0;
    // A true result alone isn't enough: a load that raised the answerer's count is rejected too,
    // and main stops at the -1.
    return ok && answers.count() == 0 ? ms : -1.0;
}

// The library's own reading of every playlist's description, as a player opening the disc does.
double libraryReadOnce(const QString& disc, int* titles)
{
    QElapsedTimer clock;
    clock.start();
    BLURAY* bd = bd_open(QFile::encodeName(disc).constData(), nullptr);
    if (!bd)
        return -1.0;
    const uint32_t count = bd_get_titles(bd, TITLES_RELEVANT, 0);
    for (uint32_t title = 0; title < count; ++title) {
        if (BLURAY_TITLE_INFO* info = bd_get_title_info(bd, title, 0))
            bd_free_title_info(info);
    }
    bd_close(bd);
    *titles = int(count);
    return clock.nsecsElapsed() / 1e6;
}

// A process of this program that loads the disc once in playlist mode, start to end.
double ownProcessOnce(const QString& disc)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--load-once"), disc });
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return -1.0;
    return clock.nsecsElapsed() / 1e6;
}

// Also counts the titles the scan reports, so that a scan that found nothing does not pass
// for a fast one.
double handBrakeScanOnce(const QString& tool, const QString& disc, int* titles)
{
    QProcess process;
    // Only standard output is dropped. Standard error stays piped because the title lines are
    // counted from it below.
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(tool, { "--scan", "-t", "0", "-i", disc });
    // The -1 waits without a time limit, as a scan may outlast the default timeout. A tool that
    // can't start or that crashes gives -1 and leaves titles unchanged.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return -1.0;
    const double ms = clock.nsecsElapsed() / 1e6;
    *titles = int(process.readAllStandardError().count("+ title "));
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("MV_FIXTURE_DIR", MV_BENCH_FIXTURE_DIR);
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir settings;
    QTemporaryDir work;
    JoSettings::setStorageDir(settings.path());
    JoProductInfo::instance()->setExtendParam(QStringLiteral("isShowBDThumbnail"),
                                              QStringLiteral("1"));
    MvProfileModel profiles;
    // The child of the process comparison: one load of the disc it is given, nothing else.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--load-once")) {
        int rows = 0;
        return loadOnce(arguments.at(2), 1, &profiles, &rows) >= 0 && rows > 0 ? 0 : 1;
    }
    const QString disc = work.filePath(QStringLiteral("TRIP"));
    QString error;
    if (!QDir().mkpath(disc) || !BluRayTestDisc::write(disc, &error)) {
        std::printf("cannot write the fixture disc: %s\n", qPrintable(error));
        return 2;
    }

    const QString tool = QStandardPaths::findExecutable(QStringLiteral("HandBrakeCLI"));
    int playlistRows = 0, fileRows = 0, libraryTitles = 0, scanTitles = 0;
    struct Contender
    {
        const char* name;
        std::function<double()> run;
        std::vector<double> ms;
    };
    std::vector<Contender> contenders{
        { "appendBD playlist mode", [&] { return loadOnce(disc, 1, &profiles, &playlistRows); }, {} },
        { "appendBD file mode", [&] { return loadOnce(disc, 0, &profiles, &fileRows); }, {} },
        { "the library's own reading", [&] { return libraryReadOnce(disc, &libraryTitles); }, {} },
        { "a process of ours, playlist mode", [&] { return ownProcessOnce(disc); }, {} },
    };
    if (!tool.isEmpty())
        contenders.push_back({ "HandBrakeCLI --scan -t 0", [&] { return handBrakeScanOnce(tool, disc, &scanTitles); }, {} });
    // One run each first, uncounted: the page cache, the libraries and the programs' files.
    for (Contender& contender : contenders) {
        if (contender.run() < 0) {
            std::printf("%s failed\n", contender.name);
            return 2;
        }
    }
    for (int run = 0; run < kRuns; ++run) {
        for (std::size_t step = 0; step < contenders.size(); ++step) {
            Contender& contender = contenders[(step + std::size_t(run)) % contenders.size()];
            const double ms = contender.run();
            if (ms < 0) {
                std::printf("%s failed\n", contender.name);
                return 2;
            }
            contender.ms.push_back(ms);
        }
    }
    const double playlistMs = median(contenders[0].ms);
    const double fileMs = median(contenders[1].ms);
    const double libraryMs = median(contenders[2].ms);
    const double processMs = median(contenders[3].ms);
    std::printf("appendBD playlist mode: %.1f ms median (%d rows)\n", playlistMs, playlistRows);
    std::printf("appendBD file mode:     %.1f ms median (%d rows)\n", fileMs, fileRows);
    std::printf("the library's own reading in this process: %.1f ms median (%d titles); playlist "
                "mode / library: %.2fx (shown, no target: the load also makes thumbnails)\n",
                libraryMs, libraryTitles, playlistMs / libraryMs);
    std::printf("a process of ours, playlist mode: %.1f ms median\n", processMs);
    if (tool.isEmpty()) {
        std::printf("HandBrakeCLI --scan -t 0: skipped (HandBrakeCLI is not installed: "
                    "bash scripts/install-deps.sh --bench)\n");
        return 0;
    }
    const double scanMs = median(contenders[4].ms);
    const double ratio = scanMs / playlistMs;
    std::printf("HandBrakeCLI --scan -t 0: %.1f ms median (%d titles)\n", scanMs, scanTitles);
    std::printf("playlist mode is %.1fx faster (target %.0fx): %s\n", ratio, kTarget,
                ratio >= kTarget ? "met" : "MISSED");
    std::printf("file mode is %.1fx faster\n", scanMs / fileMs);
    std::printf("process to process: ours %.1fx faster (shown)\n", scanMs / processMs);
    return ratio >= kTarget ? 0 : 1;
}
