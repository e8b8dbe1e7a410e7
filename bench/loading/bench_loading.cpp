// Loads a folder of 1,000 short clips (320x240, 2 s, H.264 + AAC) the way the host does: one
// appendFiles request with the real processing dialog (offscreen unless a display is set), run
// to its end, every file probed with a thumbnail and made an item. Against it, in the same run
// on the same folder: ffprobe once per file, one at a time (a shell loop) and 8 at a time
// (parallel processes, as many as the loader's probing threads), and HandBrakeCLI --scan per
// file when it is installed. Then a cancel part-way through: how long the request takes to
// end after Cancel, against the time one file takes. And again on a folder of unlike files
// (sizes from 16x16 to 1280x720, H.264, HEVC, VP9, MPEG-4, MPEG-2, ProRes, sound alone, in
// mp4, mkv, webm, avi, ts, mov, mp3, flac and wav), where no probe can take a shortcut that
// 1,000 copies of one file would reward.
// Targets: at least 10x faster than ffprobe one at a time, at least 2x faster than ffprobe 8
// at a time, at least 40x faster than the HandBrake scans. Exits non-zero when a target is
// missed.

#include "benchthumbnails.h"

#include "loading/mvaddfileprocessingdlg.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"

#include "framework/josettings.h"
#include "profiles/mvfileinputfilter.h"
#include "profiles/mvprofilemodel.h"
#include "support/testmedia.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QModelIndex>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kClips = 1000;
constexpr int kCancelAfter = 100;
constexpr double kToolTarget = 10.0;
constexpr double kParallelToolTarget = 2.0;
constexpr int kParallelTools = 8;
constexpr double kHandBrakeTarget = 40.0;
constexpr int kUnlikeCopies = 25;

// Sources that differ in what a probe has to read: containers, codecs, sizes and lengths.
QStringList unlikeSources()
{
    const auto clip = [](const char* name, const QString& size, double seconds, const QStringList& codec) {
        return TestMedia::make(QString::fromLatin1(name),
                               QStringList{ "-f", "lavfi", "-i",
                                            QStringLiteral("testsrc2=size=%1:rate=25:duration=%2")
                                                .arg(size).arg(seconds),
                                            "-f", "lavfi", "-i",
                                            QStringLiteral("sine=frequency=330:duration=%1").arg(seconds) }
                                   + codec);
    };
    const auto sound = [](const char* name, const QStringList& codec) {
        return TestMedia::make(QString::fromLatin1(name),
                               QStringList{ "-f", "lavfi", "-i", "sine=frequency=550:duration=30" } + codec);
    };
    return {
        TestMedia::videoWithAudio(),
        TestMedia::video16x16(),
        TestMedia::twoAudio(),
        TestMedia::withSubtitles(),
        TestMedia::variableRate(),
        clip("unlike_720p.mp4", "1280x720", 10, { "-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac" }),
        clip("unlike_hevc.mkv", "640x360", 4, { "-c:v", "libx265", "-preset", "ultrafast", "-c:a", "libopus" }),
        clip("unlike_vp9.webm", "480x270", 3, { "-c:v", "libvpx-vp9", "-deadline", "realtime", "-cpu-used", "8", "-c:a", "libopus" }),
        clip("unlike_mpeg4.avi", "352x288", 6, { "-c:v", "mpeg4", "-c:a", "libmp3lame" }),
        clip("unlike_mpeg2.ts", "720x576", 5, { "-c:v", "mpeg2video", "-c:a", "mp2" }),
        clip("unlike_prores.mov", "320x240", 2, { "-c:v", "prores_ks", "-c:a", "pcm_s16le" }),
        sound("unlike_sound.mp3", { "-c:a", "libmp3lame" }),
        sound("unlike_sound.flac", { "-c:a", "flac" }),
        sound("unlike_sound.wav", { "-c:a", "pcm_s16le" }),
    };
}

struct LoadRun
{
    double totalMs = -1.0;
    double cancelToEndMs = -1.0;
    int items = 0;
};

const char* const kColumns[] = { MvVideoModelItem::mvvideo_column_name,
                                 MvVideoModelItem::mvvideo_column_output, nullptr };

// One request through appendFiles, run until the model has taken everything in. With
// cancelAfter > 0 the processing dialog's Cancel is clicked once that many files are done.
LoadRun loadFolder(const QString& folder, MvProfileModel& profiles, MvFileInputFilter& filter,
                   int cancelAfter)
{
    BenchThumbnails thumbnails;
    MvVideoModel model;
    model.setShownColumns(kColumns);
    model.setProfileModel(&profiles);
    model.setFileInputFilter(&filter);
    model.setThumbnailProvider(&thumbnails);

    LoadRun run;
    bool appended = false;
    QElapsedTimer clock;
    qint64 cancelledAt = -1;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (cancelAfter <= 0 || cancelledAt >= 0)
            return;
        auto* dialog = qobject_cast<MvAddFileProcessingDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* progress = dialog->findChild<QProgressBar*>(QStringLiteral("loadProgress"));
        if (!progress || progress->value() < cancelAfter)
            return;
        cancelledAt = clock.nsecsElapsed();
        dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    QObject::connect(&model, &MvVideoModel::filesAppended, [&] {
        run.totalMs = clock.nsecsElapsed() / 1e6;
        if (cancelledAt >= 0)
            run.cancelToEndMs = (clock.nsecsElapsed() - cancelledAt) / 1e6;
        appended = true;
    });
    watch.start();
    clock.start();
    const QModelIndex profile = profiles.indexOfProfile(QStringLiteral("MP4 Video (H.264 + AAC)"));
    model.appendFiles({ folder }, false, profile, nullptr);
    // The watch timer wakes this loop until the request has unwound.
    while (!appended || QApplication::activeModalWidget())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    run.items = model.rootItem()->itemCount();
    return run;
}

// Runs a shell script in the folder; milliseconds it took, negative when it failed.
double shellMs(const QString& folder, const QString& script)
{
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.setStandardOutputFile(QProcess::nullDevice());
    shell.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    shell.start(QStringLiteral("/bin/sh"), { QStringLiteral("-c"), script });
    if (!shell.waitForFinished(-1) || shell.exitStatus() != QProcess::NormalExit
        || shell.exitCode() != 0)
        return -1.0;
    return clock.nsecsElapsed() / 1e6;
}

// The command once per clip, one after the other; a failed run ends the loop as a failure
// (a tool that gives up early would look fast).
double oneAtATimeMs(const QString& folder, const QString& command)
{
    return shellMs(folder, QStringLiteral("for f in *; do %1 \"$f\" || exit 1; done").arg(command));
}

// The command once per clip, this many running at a time; xargs fails when any run failed.
double inParallelMs(const QString& folder, const QString& command, int processes)
{
    return shellMs(folder, QStringLiteral("printf '%s\\0' * | xargs -0 -n 1 -P %1 %2")
                               .arg(processes)
                               .arg(command));
}

bool meets(const char* what, double theirs, double ours, double target)
{
    const double ratio = ours > 0 ? theirs / ours : 0.0;
    const bool ok = ratio >= target;
    std::printf("%-34s %9.0f ms  -> %.1fx faster (target at least %.0fx): %s\n", what, theirs, ratio,
                target, ok ? "met" : "MISSED");
    return ok;
}

// The loader on the folder against ffprobe and HandBrakeCLI on the same folder; the answer's
// ok is false when a target was missed or a tool failed.
struct Compared
{
    double totalMs = -1.0;
    int items = 0;
    bool ok = false;
};

Compared compareOnFolder(const char* what, const QString& folder, int files, MvProfileModel& profiles,
                         MvFileInputFilter& filter)
{
    loadFolder(folder, profiles, filter, 0);   // warm the page cache and the libraries
    const LoadRun load = loadFolder(folder, profiles, filter, 0);
    std::printf("%-34s %9.0f ms  (%d items of %d, %.2f ms a file; %s)\n", "appendFiles, whole folder",
                load.totalMs, load.items, files, load.totalMs / files, what);
    Compared result{ load.totalMs, load.items, true };
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (ffprobe.isEmpty()) {
        std::printf("ffprobe not found\n");
        result.ok = false;
    } else {
        const QString probe = QStringLiteral("'%1' -v quiet -show_format -show_streams").arg(ffprobe);
        const double single = oneAtATimeMs(folder, probe);
        const double parallel = inParallelMs(folder, probe, kParallelTools);
        if (single < 0 || parallel < 0) {
            std::printf("ffprobe failed on a file\n");
            result.ok = false;
        } else {
            result.ok = meets("ffprobe, one at a time", single, load.totalMs, kToolTarget) && result.ok;
            result.ok = meets("ffprobe, 8 at a time", parallel, load.totalMs, kParallelToolTarget) && result.ok;
        }
    }
    const QString handBrake = QStandardPaths::findExecutable(QStringLiteral("HandBrakeCLI"));
    if (handBrake.isEmpty()) {
        std::printf("%-34s skipped (HandBrakeCLI is not installed: bash scripts/install-deps.sh --bench)\n",
                    "HandBrakeCLI --scan loop");
    } else {
        const double scans = oneAtATimeMs(folder, QStringLiteral("'%1' --scan -i").arg(handBrake));
        if (scans < 0) {
            std::printf("HandBrakeCLI --scan failed on a file\n");
            result.ok = false;
        } else {
            result.ok = meets("HandBrakeCLI --scan loop", scans, load.totalMs, kHandBrakeTarget) && result.ok;
        }
    }
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("MV_FIXTURE_DIR"))
        qputenv("MV_FIXTURE_DIR", MV_BENCH_FIXTURE_DIR);
    QApplication app(argc, argv);
    QTemporaryDir settings;
    JoSettings::setStorageDir(settings.path());

    const QString clip = TestMedia::videoWithAudio();
    if (clip.isEmpty()) {
        std::fprintf(stderr, "cannot make the fixture clip: %s\n",
                     qPrintable(TestMedia::lastError()));
        return 2;
    }
    QTemporaryDir folder;
    for (int i = 1; i <= kClips; ++i) {
        const QString copy =
            folder.filePath(QStringLiteral("clip%1.mp4").arg(i, 4, 10, QLatin1Char('0')));
        if (!QFile::copy(clip, copy)) {
            std::fprintf(stderr, "cannot copy the clip to %s\n", qPrintable(copy));
            return 2;
        }
    }

    MvProfileModel profiles;
    MvFileInputFilter filter;
    std::printf("bench_loading: %d clips of 320x240, 2 s, H.264 + AAC; %d cores\n", kClips,
                QThread::idealThreadCount());

    const Compared load = compareOnFolder("copies of one clip", folder.path(), kClips, profiles, filter);
    bool ok = load.items == kClips;

    QTemporaryDir unlike;
    const QStringList sources = unlikeSources();
    int unlikeFiles = 0;
    for (const QString& source : sources) {
        if (source.isEmpty()) {
            std::fprintf(stderr, "cannot make an unlike file: %s\n", qPrintable(TestMedia::lastError()));
            return 2;
        }
        for (int copy = 0; copy < kUnlikeCopies; ++copy) {
            const QFileInfo info(source);
            const QString target = unlike.filePath(QStringLiteral("%1-%2.%3")
                                                      .arg(info.completeBaseName())
                                                      .arg(copy)
                                                      .arg(info.suffix()));
            if (!QFile::copy(source, target))
                return 2;
            ++unlikeFiles;
        }
    }
    std::printf("\nunlike files: %d kinds, %d copies each\n", int(sources.size()), kUnlikeCopies);
    const Compared unlikeLoad = compareOnFolder("unlike files", unlike.path(), unlikeFiles, profiles, filter);
    ok = unlikeLoad.items == unlikeFiles && ok;
    ok = unlikeLoad.ok && load.ok && ok;
    std::printf("\n");

    const LoadRun cancelled = loadFolder(folder.path(), profiles, filter, kCancelAfter);
    std::printf("%-34s %9.1f ms  (%d items kept; one file takes %.2f ms in a full load)\n",
                "cancel after 100 files, to end", cancelled.cancelToEndMs, cancelled.items,
                load.totalMs / kClips);
    ok = ok && cancelled.items >= kCancelAfter && cancelled.items < kClips;

    std::printf("%s\n", ok ? "all targets met" : "TARGETS MISSED");
    return ok ? 0 : 1;
}
