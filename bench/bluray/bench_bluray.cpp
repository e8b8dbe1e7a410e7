// Blu-ray loading: the tests' fixture disc (three playlists over five clips) read through
// appendBD in playlist mode and in file mode, with the real progress dialog offscreen, against
// `HandBrakeCLI --scan -t 0` of the same folder. Median of 5 runs each.
// Target: playlist mode at least 5x faster than the HandBrake scan.

#include "bluraytestdisc.h"

#include "../loading/benchthumbnails.h"

#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"

#include "framework/joproductinfo.h"
#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"
#include "profiles/mvprofilemodel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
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
    // Qt picks its platform plugin while QApplication is constructed, so this has to be set
    // earlier.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("MV_FIXTURE_DIR", MV_BENCH_FIXTURE_DIR);
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir settings;
    QTemporaryDir work;
    // Redirected before the profile model and the loads below are created, so that they run
    // against an empty temporary folder.
    JoSettings::setStorageDir(settings.path());
    JoProductInfo::instance()->setExtendParam(QStringLiteral("isShowBDThumbnail"),
                                              QStringLiteral("1"));
    const QString disc = work.filePath(QStringLiteral("TRIP"));
    QString error;
    if (!QDir().mkpath(disc) || !BluRayTestDisc::write(disc, &error)) {
        std::printf("cannot write the fixture disc: %s\n", qPrintable(error));
        // Exit code 2 means that the measurement itself failed; 1 is kept for a missed target.
        return 2;
    }
    MvProfileModel profiles;

    std::vector<double> playlists, files;
    int playlistRows = 0, fileRows = 0;
    // The two modes alternate within each round, so that a change in machine load falls on both.
    // The row counts are overwritten each time, so the printed ones come from the last round.
    for (int run = 0; run < kRuns; ++run) {
        const double a = loadOnce(disc, 1, &profiles, &playlistRows);
        const double b = loadOnce(disc, 0, &profiles, &fileRows);
        if (a < 0 || b < 0) {
            std::printf("a load failed\n");
            return 2;
        }
        playlists.push_back(a);
        files.push_back(b);
    }
    const double playlistMs = median(playlists);
    const double fileMs = median(files);
    std::printf("appendBD playlist mode: %.1f ms median (%d rows)\n", playlistMs, playlistRows);
    std::printf("appendBD file mode:     %.1f ms median (%d rows)\n", fileMs, fileRows);

    const QString tool = QStandardPaths::findExecutable(QStringLiteral("HandBrakeCLI"));
    if (tool.isEmpty()) {
        std::printf("HandBrakeCLI --scan -t 0: skipped (HandBrakeCLI is not installed: "
                    "bash scripts/install-deps.sh --bench)\n");
        // Without the tool there is nothing to compare with, so the run counts as passed and only
        // the load times are printed.
        return 0;
    }
    std::vector<double> scans;
    int titles = 0;
    for (int run = 0; run < kRuns; ++run) {
        const double ms = handBrakeScanOnce(tool, disc, &titles);
        if (ms < 0) {
            std::printf("HandBrakeCLI failed\n");
            return 2;
        }
        scans.push_back(ms);
    }
    const double scanMs = median(scans);
    // How many times longer the scan takes: 600 ms against 100 ms gives 6.0, which meets the
    // target of 5.
    const double ratio = scanMs / playlistMs;
    std::printf("HandBrakeCLI --scan -t 0: %.1f ms median (%d titles)\n", scanMs, titles);
    std::printf("playlist mode is %.1fx faster (target %.0fx): %s\n", ratio, kTarget,
                ratio >= kTarget ? "met" : "MISSED");
    std::printf("file mode is %.1fx faster\n", scanMs / fileMs);
    // Only playlist mode decides the exit code; the file mode figure is printed for information.
    return ratio >= kTarget ? 0 : 1;
}
