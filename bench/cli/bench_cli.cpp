// mvconvert against the converter window, in two measurements.
//
// Batch: the batch benchmark's 50 files (4 s, 640x360, H.264 + AAC, detailed moving video) to
// H.264 (libx264 veryfast, CRF 23) with AAC at 128 kbit/s, files at once chosen automatically,
// once through mvconvert and once through the window's batch path (bench_batch --batch-only,
// which times the conversion controller with its runner panel and lanes), alternating, median
// of 5 each. Target: mvconvert's wall time at most the window's; it has no preview to feed.
//
// Start: from starting mvconvert on one small file to its first conversion starting (its
// "start" JSON line), against the whole run of `ffmpeg -version`, alternating, median of 15.
// Target: at most 1.5 times ffmpeg's.
//
// Exits non-zero when a target is missed or a conversion fails. "batch" or "start" runs only
// that measurement.

#include "benchprocess.h"
#include "support/testmedia.h"

#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"

#include "framework/josettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <vector>

namespace {

constexpr int kFiles = 50;
constexpr int kBatchRounds = 5;
constexpr int kStartRounds = 15;
constexpr double kBatchTarget = 1.0;
constexpr double kStartTarget = 1.5;
const char* const kProfileName = "Bench batch 640x360";

// The batch benchmark's own source, from the same cache entry.
QString makeSource()
{
    return TestMedia::make(
        QStringLiteral("bench_batch_640x360.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25:duration=4,noise=alls=16:allf=t",
          "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=4,volume=0.5",
          "-c:v", "libx264", "-preset", "medium", "-crf", "20", "-pix_fmt", "yuv420p", "-c:a",
          "aac", "-b:a", "128k", "-shortest" });
}

// The batch benchmark's profile, saved where mvconvert finds the user's profiles.
bool saveBatchProfile()
{
    MvProfileModel profiles(JoSettings::instance()->presetDir());
    const MvProfileItem* mp4 =
        profiles.profileByModelIndex(profiles.indexOfProfile(QStringLiteral("MP4 Video (H.264 + AAC)")));
    if (!mp4)
        return false;
    MvProfileItem tuned(*mp4);
    tuned.setName(QLatin1String(kProfileName));
    tuned.setWidth(640);
    tuned.setHeight(360);
    tuned.setAudioParam1(128);
    tuned.setChannels(0);
    tuned.setExtraOptions(QStringLiteral("-preset veryfast -crf 23"));
    QString error;
    return profiles.addUserProfile(tuned, &error).isValid() && error.isEmpty();
}

// The window's batch time as bench_batch reports it; negative when it failed.
double windowBatch()
{
    QProcess process;
    process.start(QStringLiteral(MV_BENCH_BATCH_PROGRAM), { QStringLiteral("--batch-only") });
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        std::fprintf(stderr, "bench_batch failed:\n%s\n",
                     process.readAllStandardError().constData());
        return -1.0;
    }
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("batch \\(controller\\)\\s+wall ([0-9.]+) s")).match(out);
    return match.hasMatch() ? match.captured(1).toDouble() : -1.0;
}

bool outputsThere(const QString& folder)
{
    return QDir(folder).entryList({ QStringLiteral("*.mp4") }, QDir::Files).size() == kFiles;
}

// mvconvert over the folder of sources; negative when it failed.
double programBatch(const QString& sources, const QString& folder)
{
    QDir(folder).removeRecursively();
    const Measure run = runProcessQuietly({ QStringLiteral(MV_CONVERT_PROGRAM), "-p",
                                            QLatin1String(kProfileName), "-o", folder, sources });
    if (!run.ok || !outputsThere(folder)) {
        std::fprintf(stderr, "mvconvert did not convert the %d files\n", kFiles);
        return -1.0;
    }
    return run.seconds;
}

// From the start of mvconvert to its first "start" line; the run is then stopped (which
// leaves no output).
double programStart(const QString& input, const QString& folder)
{
    QDir(folder).removeRecursively();
    QProcess process;
    const double start = now();
    process.start(QStringLiteral(MV_CONVERT_PROGRAM),
                  { "--json", "-p", QLatin1String(kProfileName), "-o", folder, input });
    QByteArray out;
    double seconds = -1.0;
    while (process.waitForReadyRead(30000)) {
        out += process.readAllStandardOutput();
        if (out.contains("\"event\":\"start\"")) {
            seconds = now() - start;
            break;
        }
    }
    process.terminate();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
    }
    return seconds;
}

double processStart(const QStringList& arguments)
{
    const Measure run = runProcessQuietly(arguments);
    return run.ok ? run.seconds : -1.0;
}

void printAll(const char* name, const std::vector<double>& values)
{
    std::printf("%-24s median %.3f s  (", name, median(values));
    for (size_t n = 0; n < values.size(); ++n)
        std::printf(n ? " %.3f" : "%.3f", values[n]);
    std::printf(")\n");
}

bool measureBatch(const QString& work)
{
    const QString source = makeSource();
    if (source.isEmpty()) {
        std::fprintf(stderr, "cannot make the benchmark file: %s\n",
                     qPrintable(TestMedia::lastError()));
        return false;
    }
    const QString sources = QDir(work).filePath(QStringLiteral("sources"));
    QDir().mkpath(sources);
    for (int n = 0; n < kFiles; ++n) {
        if (!QFile::copy(source, QDir(sources).filePath(QStringLiteral("clip%1.mp4").arg(n))))
            return false;
    }
    std::printf("batch: %d files of 4 s 640x360 H.264 + AAC to H.264 (libx264 veryfast, CRF 23) "
                "+ AAC 128 kbit/s, files at once automatic; %d cores\n",
                kFiles, QThread::idealThreadCount());
    std::vector<double> window;
    std::vector<double> program;
    const QString out = QDir(work).filePath(QStringLiteral("out"));
    for (int round = 0; round < kBatchRounds; ++round) {
        // Alternating which goes first, so that neither always meets the warmer machine.
        const bool windowFirst = round % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool windowTurn = (turn == 0) == windowFirst;
            const double seconds = windowTurn ? windowBatch() : programBatch(sources, out);
            if (seconds < 0)
                return false;
            (windowTurn ? window : program).push_back(seconds);
        }
    }
    printAll("window batch", window);
    printAll("mvconvert", program);
    const double ratio = median(program) / median(window);
    const bool met = ratio <= kBatchTarget;
    std::printf("mvconvert / window batch: %.3f (target at most %.2f): %s\n", ratio, kBatchTarget,
                met ? "met" : "MISSED");
    return met;
}

bool measureStart(const QString& work)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    const QString input = TestMedia::make(
        QStringLiteral("bench_cli_start.mp4"),
        { "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=2", "-c:v", "mpeg4" });
    if (ffmpeg.isEmpty() || input.isEmpty()) {
        std::fprintf(stderr, "no ffmpeg tool, or no start file: %s\n",
                     qPrintable(TestMedia::lastError()));
        return false;
    }
    const QString out = QDir(work).filePath(QStringLiteral("start"));
    std::vector<double> program;
    std::vector<double> tool;
    // One of each first, to warm the page cache and the libraries.
    if (programStart(input, out) < 0 || processStart({ ffmpeg, "-version" }) < 0)
        return false;
    for (int round = 0; round < kStartRounds; ++round) {
        const bool programFirst = round % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool programTurn = (turn == 0) == programFirst;
            const double seconds =
                programTurn ? programStart(input, out) : processStart({ ffmpeg, "-version" });
            if (seconds < 0) {
                std::fprintf(stderr, "a start failed\n");
                return false;
            }
            (programTurn ? program : tool).push_back(seconds);
        }
    }
    std::printf("start: mvconvert on one 2 s 160x120 file until its conversion starts, against "
                "ffmpeg -version\n");
    printAll("mvconvert to start", program);
    printAll("ffmpeg -version", tool);
    const double ratio = median(program) / median(tool);
    const bool met = ratio <= kStartTarget;
    std::printf("mvconvert start / ffmpeg -version: %.3f (target at most %.2f): %s\n", ratio,
                kStartTarget, met ? "met" : "MISSED");
    return met;
}

} // namespace

int main(int argc, char** argv)
{
    // A home of its own: the benchmark's profile and mvconvert's settings never touch the user's.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    for (const char* name : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                              "XDG_STATE_HOME" })
        qputenv(name, QFile::encodeName(home.path() + QLatin1Char('/') + QLatin1String(name)));
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    if (qEnvironmentVariableIsEmpty("MV_FIXTURE_DIR"))
        qputenv("MV_FIXTURE_DIR", MV_BENCH_FIXTURE_DIR);
    QCoreApplication app(argc, argv);
    // mvconvert's names, so that the profile lands where it looks.
    QCoreApplication::setOrganizationName(QStringLiteral("MvConverter"));
    QCoreApplication::setApplicationName(QStringLiteral("MvConverter"));
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool all = arguments.isEmpty();
    if (!saveBatchProfile()) {
        std::fprintf(stderr, "cannot save the benchmark's profile\n");
        return 1;
    }
    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    bool met = true;
    if (all || arguments.contains(QStringLiteral("start")))
        met = measureStart(work.path()) && met;
    if (all || arguments.contains(QStringLiteral("batch")))
        met = measureBatch(work.path()) && met;
    return met ? 0 : 1;
}
