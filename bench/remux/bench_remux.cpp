// Remuxes a 30 s and a 300 s 1920x1080 H.264/AAC mp4 into matroska with their streams as they
// are, through MediaConverter with a copy profile's record, through `ffmpeg -c copy` and, when it
// is installed, through mkvmerge, each in a process of its own (median of 5, the order turned
// each round). The converter's process starts from the row's record, made once beforehand as the
// file loader makes it, as a conversion does. Targets on both files: the converter's wall time at most 1.05 times ffmpeg's and
// at most 1.3 times mkvmerge's; the output's packets are checked to be the source's. Exits
// non-zero when one is missed.

#include "benchconversion.h"
#include "support/testrecords.h"
#include "engine/mediaconverter.h"
#include "engine/mediarecords.h"
#include "benchprocess.h"
#include "support/testmedia.h"

#include <QCoreApplication>
#include <QFile>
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
constexpr double kToolTarget = 1.05;
constexpr double kMergerTarget = 1.3;
// Passed as the first argument, this makes the same executable act as the child that does a single
// engine remux; main() tests for it before anything else.
const char* const kChildSwitch = "--engine-child";

QString source1080p(int seconds)
{
    const QString duration = QString::number(seconds);
    return TestMedia::make(
        QStringLiteral("bench_1080p_%1s.mp4").arg(seconds),
        { "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25:duration=" + duration, "-f", "lavfi", "-i",
          "sine=frequency=440:sample_rate=48000:duration=" + duration, "-c:v", "libx264", "-preset",
          "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "128k", "-ac", "2" });
}

// The row's record as the file loader makes it, kept in a file for the converter's processes:
// a conversion starts from the record its row holds and never probes the file for it.
bool saveRecord(const QString& source, const QString& path)
{
    const std::unique_ptr<CIInput> input = TestRecords::inputForFile(source);
    QFile file(path);
    return input && file.open(QIODevice::WriteOnly)
        && file.write(reinterpret_cast<const char*>(input.get()), sizeof(CIInput)) == qint64(sizeof(CIInput));
}

// The record saved by saveRecord; without one (a run by hand), the source is probed for it.
std::unique_ptr<CIInput> loadRecord(const QString& source, const QString& path)
{
    if (path.isEmpty())
        return TestRecords::inputForFile(source);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = file.readAll();
    if (bytes.size() != int(sizeof(CIInput)))
        return nullptr;
    auto input = std::make_unique<CIInput>();
    std::memcpy(input.get(), bytes.constData(), sizeof(CIInput));
    input->waterMark.file = nullptr;
    return input;
}

int remuxWithEngine(const QString& source, const QString& target, const QString& recordPath)
{
    const std::unique_ptr<CIInput> input = loadRecord(source, recordPath);
    if (!input)
        return 1;
    COOutput output;
    std::memset(&output, 0, sizeof(output));
    copyRecordString(output.filePath, (QStringLiteral("ufile:") + target).toUtf8());
    copyRecordString(output.formatName, "matroska");
    copyRecordString(output.videoCodecName, "copy");
    copyRecordString(output.audioCodecName, "copy");
    output.frameRate = -1;
    return runConversion(output, *input) ? 0 : 1;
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

struct Contender
{
    const char* name;
    QStringList run;
    std::vector<double> seconds;
};

// One file remuxed by each contender in turn, the order turned each round; false when a run
// fails or a target is missed.
bool benchFile(const QString& source, const QString& folder)
{
    std::printf("\nfile: %s (%lld bytes)\n", qPrintable(source), QFileInfo(source).size());
    const QString self = QCoreApplication::applicationFilePath();
    const QString engineOut = folder + QStringLiteral("/engine.mkv");
    const QString record = folder + QStringLiteral("/row.record");
    if (!saveRecord(source, record)) {
        std::fprintf(stderr, "cannot describe %s\n", qPrintable(source));
        return false;
    }
    std::vector<Contender> contenders;
    contenders.push_back({ "MediaConverter", { self, QLatin1String(kChildSwitch), source, engineOut, record }, {} });
    contenders.push_back({ "ffmpeg -c copy",
                           { QStandardPaths::findExecutable(QStringLiteral("ffmpeg")), "-nostdin", "-hide_banner",
                             "-loglevel", "error", "-y", "-i", source, "-map", "0", "-c", "copy",
                             folder + QStringLiteral("/ffmpeg.mkv") },
                           {} });
    const QString merger = QStandardPaths::findExecutable(QStringLiteral("mkvmerge"));
    if (!merger.isEmpty())
        contenders.push_back({ "mkvmerge", { merger, "-q", "-o", folder + QStringLiteral("/mkvmerge.mkv"), source }, {} });
    // A first run of each, not counted, brings the file into the page cache.
    for (const Contender& contender : contenders) {
        if (!runProcessQuietly(contender.run).ok) {
            std::fprintf(stderr, "%s failed\n", contender.name);
            return false;
        }
    }
    for (int round = 0; round < kRuns; ++round) {
        for (size_t i = 0; i < contenders.size(); ++i) {
            Contender& contender = contenders[(i + size_t(round)) % contenders.size()];
            const Measure measure = runProcessQuietly(contender.run);
            if (!measure.ok) {
                std::fprintf(stderr, "%s failed\n", contender.name);
                return false;
            }
            contender.seconds.push_back(measure.seconds);
        }
    }
    const double engine = median(contenders[0].seconds);
    const double tool = median(contenders[1].seconds);
    std::printf("%s: %.3f s\n%s: %.3f s\n", contenders[0].name, engine, contenders[1].name, tool);
    bool met = engine / tool <= kToolTarget;
    std::printf("against ffmpeg: %.3fx (target at most %.2fx)\n", engine / tool, kToolTarget);
    if (contenders.size() > 2) {
        const double merged = median(contenders[2].seconds);
        std::printf("%s: %.3f s\nagainst mkvmerge: %.3fx (target at most %.2fx)\n", contenders[2].name, merged,
                    engine / merged, kMergerTarget);
        met = met && engine / merged <= kMergerTarget;
    } else {
        std::printf("against mkvmerge: skipped (not installed)\n");
    }
    const QList<QStringList> sourceHashes = packetHashes(source);
    const bool same = !sourceHashes.isEmpty() && packetHashes(engineOut) == sourceHashes;
    std::printf("packets the source's: %s\n", same ? "yes" : "NO");
    return met && same;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if ((argc == 4 || argc == 5) && qstrcmp(argv[1], kChildSwitch) == 0)
        return remuxWithEngine(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                               argc == 5 ? QString::fromLocal8Bit(argv[4]) : QString());

    if (qEnvironmentVariableIsEmpty("MV_FIXTURE_DIR"))
        qputenv("MV_FIXTURE_DIR", MV_BENCH_FIXTURE_DIR);
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty()) {
        std::fprintf(stderr, "the ffmpeg tool is not installed\n");
        return 1;
    }
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    std::printf("remux to matroska, streams copied, median of %d\n", kRuns);
    bool met = true;
    for (const int seconds : { 30, 300 }) {
        const QString source = source1080p(seconds);
        if (source.isEmpty()) {
            std::fprintf(stderr, "cannot make the benchmark file: %s\n", qPrintable(TestMedia::lastError()));
            return 1;
        }
        met = benchFile(source, folder.path()) && met;
    }
    std::printf("%s\n", met ? "targets met" : "TARGET MISSED");
    return met ? 0 : 1;
}
