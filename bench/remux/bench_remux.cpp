// Remuxes a 60 s 1920x1080 H.264/AAC mp4 into matroska with its streams as they are, through
// MediaConverter with a copy profile's record and through `ffmpeg -c copy`, each in a process
// of its own (median of 5, alternating). Target: the converter's wall time at most 1.5 times
// ffmpeg's; the output's packets are checked to be the source's. Exits non-zero when missed.

#include "support/testrecords.h"
#include "engine/mediaconverter.h"
#include "engine/mediarecords.h"
#include "benchprocess.h"
#include "support/testmedia.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kRuns = 5;
constexpr double kWallTarget = 1.5;
// Passed as the first argument, this makes the same executable act as the child that does a single
// engine remux; main() tests for it before anything else.
const char* const kChildSwitch = "--engine-child";

// The 60 s at 25 fps give 1500 frames, so the timed work is mostly moving packets rather than
// starting a process. Encoding happens here, outside the timed runs. main() takes an empty result
// for failure and prints TestMedia::lastError().
QString source1080p()
{
    return TestMedia::make(
        QStringLiteral("bench_1080p_60s.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25:duration=60", "-f", "lavfi", "-i",
          "sine=frequency=440:sample_rate=48000:duration=60", "-c:v", "libx264", "-preset",
          "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "128k", "-ac", "2" });
}

// Runs in the child process and returns its exit code: 0 only after convertStopped arrived with
// neither error nor cancel. The parent's clock therefore covers process start as well, as it does
// for ffmpeg.
int remuxWithEngine(const QString& source, const QString& target)
{
    const std::unique_ptr<CIInput> input = TestRecords::inputForFile(source);
    if (!input)
        return 1;
    COOutput output;
    // Zeroed first, so that each field not set below holds zero or an empty string instead of
    // stack garbage.
    std::memset(&output, 0, sizeof(output));
    copyRecordString(output.filePath, (QStringLiteral("ufile:") + target).toUtf8());
    copyRecordString(output.formatName, "matroska");
    copyRecordString(output.videoCodecName, "copy");
    copyRecordString(output.audioCodecName, "copy");
    output.frameRate = -1;
    MediaConverter converter;
    // Starts as failure; only the signal handler can turn it into 0.
    int result = 1;
    QObject::connect(&converter, &MediaConverter::convertStopped, [&result](bool error, bool canceled) {
        result = error || canceled ? 1 : 0;
        QCoreApplication::quit();
    });
    // The calls short-circuit in this order, and the first to return false ends the child with 1
    // before the event loop is entered, where nothing would be left to call quit().
    if (!converter.Init(QString(), false, QSize(), 0) || !converter.AddTask(&output, input.get())
        || !converter.Start())
        return 1;
    QCoreApplication::exec();
    return result;
}

// The packets' hashes of each stream, in file order.
QList<QStringList> packetHashes(const QString& path)
{
    QProcess probe;
    probe.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")),
                { "-v", "error", "-show_entries", "packet=stream_index,data_hash", "-show_data_hash",
                  "CRC32", "-of", "json", path });
    // Waits up to five minutes. QProcess buffers the output meanwhile, and it is parsed in one go
    // below; output that is not JSON gives an empty array and so an empty list.
    probe.waitForFinished(300000);
    QList<QStringList> streams;
    const QJsonArray packets = QJsonDocument::fromJson(probe.readAllStandardOutput()).object().value("packets").toArray();
    for (const QJsonValue& value : packets) {
        const QJsonObject packet = value.toObject();
        const int index = packet.value("stream_index").toInt();
        // Grows the list until the index exists. If the first packet belongs to stream 1, two
        // lists are appended, and the one for stream 0 stays empty until its own packets come.
        while (streams.size() <= index)
            streams.append(QStringList());
        streams[index].append(packet.value("data_hash").toString());
    }
    return streams;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The argument count is the program, the switch, the source and the target. This comes after
    // the application object, which the child's event loop needs, and before the fixture setup,
    // which only the parent needs.
    if (argc == 4 && qstrcmp(argv[1], kChildSwitch) == 0)
        return remuxWithEngine(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));

    // A directory already set by the caller wins over the built-in one.
    if (qEnvironmentVariableIsEmpty("MV_FIXTURE_DIR"))
        qputenv("MV_FIXTURE_DIR", MV_BENCH_FIXTURE_DIR);
    const QString source = source1080p();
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
    std::printf("remux to matroska, streams copied, median of %d\n", kRuns);

    const QString self = QCoreApplication::applicationFilePath();
    const QString engineOut = folder.filePath(QStringLiteral("engine.mkv"));
    const QString toolOut = folder.filePath(QStringLiteral("ffmpeg.mkv"));
    const QStringList engineRun{ self, QLatin1String(kChildSwitch), source, engineOut };
    const QStringList toolRun{ ffmpeg, "-nostdin", "-hide_banner", "-loglevel", "error", "-y",
                               "-i", source, "-map", "0", "-c", "copy", toolOut };
    // Untimed first runs: they bring the source and both programs into the page cache, so that the
    // first timed run does not pay for it, and stop early if either side cannot remux.
    if (!runProcess(toolRun).ok || !runProcess(engineRun).ok) {
        std::fprintf(stderr, "a remux failed\n");
        return 1;
    }
    std::vector<double> engine;
    std::vector<double> tool;
    for (int i = 0; i < kRuns; ++i) {
        // Runs 0, 2 and 4 start with the engine, 1 and 3 with ffmpeg, so neither side always
        // follows the other.
        const bool engineFirst = i % 2 == 0;
        const Measure first = runProcess(engineFirst ? engineRun : toolRun);
        const Measure second = runProcess(engineFirst ? toolRun : engineRun);
        if (!first.ok || !second.ok) {
            std::fprintf(stderr, "a remux failed\n");
            return 1;
        }
        // Undoes the swap, so that each time lands in its own tool's list whichever ran first.
        engine.push_back((engineFirst ? first : second).seconds);
        tool.push_back((engineFirst ? second : first).seconds);
    }
    const double engineSeconds = median(engine);
    const double toolSeconds = median(tool);
    const double ratio = engineSeconds / toolSeconds;
    std::printf("MediaConverter: %.3f s\nffmpeg -c copy: %.3f s\nratio: %.2fx (target at most %.2fx)\n",
                engineSeconds, toolSeconds, ratio, kWallTarget);
    const QList<QStringList> sourceHashes = packetHashes(source);
    // Equal means the same number of streams in the same order, each with the same hashes in
    // sequence; timestamps are not compared. The empty check keeps two failed reads from passing
    // as a match. The engine's file is the one its last run left, as each run writes to the same
    // path.
    const bool same = !sourceHashes.isEmpty() && packetHashes(engineOut) == sourceHashes;
    std::printf("packets the source's: %s\n", same ? "yes" : "NO");
    // Both conditions must hold: 0.30 s against 0.25 s is a ratio of 1.2 and passes, 0.45 s
    // against 0.25 s is 1.8 and fails, and differing packets fail at any speed.
    const bool met = same && ratio <= kWallTarget;
    std::printf("%s\n", met ? "target met" : "TARGET MISSED");
    return met ? 0 : 1;
}
