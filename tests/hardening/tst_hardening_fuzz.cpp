// A mutation loop over small real media: each round damages a copy of a seed file (flipped
// bits, overwritten or repeated blocks, cuts, inserted bytes) and hands it to the probe, to the
// look the properties take at every stream (read through to the end, small as the files are)
// and, for some rounds, to a conversion. Nothing may crash or hang, a failure must leave no output
// and no temporary file, and the damaged copy is never written.
//
// The normal run is short. MV_FUZZ_ROUNDS sets the rounds per seed, MV_FUZZ_SEED the first
// seed, for longer runs by hand (best in a sanitizer build):
//   MV_FUZZ_ROUNDS=2000 QT_QPA_PLATFORM=offscreen ./bin/tst_hardening_fuzz

#include "convertfixtures.h"
#include "convertrun.h"

#include "engine/mediaconverter.h"
#include "engine/mediaengine.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "support/testmedia.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

constexpr int kShortRounds = 40;
// Every this many rounds, the damaged file is converted too.
constexpr int kConvertEvery = 8;
constexpr int kConvertTimeoutMs = 60000;

int roundsPerSeed()
{
    bool ok = false;
    const int rounds = qEnvironmentVariableIntValue("MV_FUZZ_ROUNDS", &ok);
    return ok && rounds > 0 ? rounds : kShortRounds;
}

quint32 firstSeed()
{
    bool ok = false;
    const int seed = qEnvironmentVariableIntValue("MV_FUZZ_SEED", &ok);
    return ok ? quint32(seed) : 20261225u;
}

// One damage of bytes, chosen by random.
QByteArray mutated(const QByteArray& bytes, QRandomGenerator& random)
{
    QByteArray result = bytes;
    const int passes = 1 + int(random.bounded(4));
    for (int pass = 0; pass < passes && !result.isEmpty(); ++pass) {
        const int size = int(result.size());
        const int at = int(random.bounded(size));
        const int length = 1 + int(random.bounded(std::min(size - at, 512)));
        switch (random.bounded(7)) {
        case 0:   // flipped bits
            for (int i = 0; i < 1 + int(random.bounded(16)); ++i)
                result[int(random.bounded(size))] ^= char(1u << random.bounded(8));
            break;
        case 1:   // a block of noise
            for (int i = 0; i < length; ++i)
                result[at + i] = char(random.bounded(256));
            break;
        case 2:   // a block of zeros or of ones: sizes and counts at their extremes
            std::memset(result.data() + at, random.bounded(2) ? 0xff : 0x00, size_t(length));
            break;
        case 3:   // cut short
            result.truncate(std::max(1, at));
            break;
        case 4:   // a block repeated
            result.insert(at, result.mid(at, length));
            break;
        case 5:   // bytes inserted
            result.insert(at, QByteArray(length, char(random.bounded(256))));
            break;
        default:  // a block moved elsewhere
        {
            const QByteArray block = result.mid(at, length);
            result.remove(at, length);
            result.insert(int(random.bounded(int(result.size()) + 1)), block);
            break;
        }
        }
    }
    return result;
}

} // namespace

class TstHardeningFuzz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mutatedFilesNeitherCrashNorHang_data();
    void mutatedFilesNeitherCrashNorHang();

private:
    QTemporaryDir m_dir;
};

void TstHardeningFuzz::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TstHardeningFuzz::mutatedFilesNeitherCrashNorHang_data()
{
    QTest::addColumn<QString>("seedFile");
    QTest::addColumn<QString>("extension");
    const QString small = QStringLiteral("testsrc2=s=96x64:r=25:d=1");
    const QString tone = QStringLiteral("sine=frequency=440:sample_rate=22050:duration=1");
    const struct
    {
        const char* row;
        const char* name;
        QStringList args;
    } seeds[] = {
        { "mp4", "fuzz_seed.mp4",
          { "-f", "lavfi", "-i", small, "-f", "lavfi", "-i", tone, "-c:v", "libx264", "-preset",
            "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-ac", "1" } },
        { "matroska", "fuzz_seed.mkv",
          { "-f", "lavfi", "-i", small, "-f", "lavfi", "-i", tone, "-c:v", "mpeg4", "-c:a",
            "libopus", "-ac", "1", "-ar", "48000" } },
        { "transport stream", "fuzz_seed.ts",
          { "-f", "lavfi", "-i", small, "-f", "lavfi", "-i", tone, "-c:v", "mpeg2video", "-c:a",
            "mp2", "-ac", "1" } },
        { "wav", "fuzz_seed.wav", { "-f", "lavfi", "-i", tone, "-c:a", "pcm_s16le" } },
        { "raw mpeg-2", "fuzz_seed.m2v",
          { "-f", "lavfi", "-i", small, "-c:v", "mpeg2video", "-f", "mpeg2video" } },
    };
    for (const auto& seed : seeds) {
        const QString path = TestMedia::make(QString::fromLatin1(seed.name), seed.args);
        QTest::newRow(seed.row) << path << QFileInfo(QString::fromLatin1(seed.name)).suffix();
    }
}

void TstHardeningFuzz::mutatedFilesNeitherCrashNorHang()
{
    QFETCH(QString, seedFile);
    QFETCH(QString, extension);
    QVERIFY2(!seedFile.isEmpty(), qPrintable(TestMedia::lastError()));
    QFile seed(seedFile);
    QVERIFY(seed.open(QIODevice::ReadOnly));
    const QByteArray original = seed.readAll();
    QVERIFY(!original.isEmpty());

    const int rounds = roundsPerSeed();
    const quint32 baseSeed = firstSeed() + quint32(qHash(extension));
    const QString folder = m_dir.filePath(extension);
    QVERIFY(QDir().mkpath(folder));
    for (int round = 0; round < rounds; ++round) {
        const quint32 roundSeed = baseSeed + quint32(round);
        QRandomGenerator random(roundSeed);
        const QByteArray bytes = mutated(original, random);
        const QString input = QDir(folder).filePath(QStringLiteral("damaged.") + extension);
        {
            QFile file(input);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(bytes), qint64(bytes.size()));
        }
        const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
        const QString where = QStringLiteral("seed %1, round %2").arg(roundSeed).arg(round);

        AVFileMediaInfo info;
        std::memset(&info, 0, sizeof info);
        QImage thumbnail;
        bool gotThumbnail = false;
        const bool probed = MediaPreviewer::GetFileInfoAndThumbnail(input, &info, QSize(64, 48),
                                                                    thumbnail, gotThumbnail);
        if (gotThumbnail)
            QVERIFY2(thumbnail.size() == QSize(64, 48), qPrintable(where));

        const MediaSourceDescription description = MediaEngine::describeSource(input);
        QVERIFY2(description.bitRate >= 0, qPrintable(where));
        for (const MediaStreamDescription& stream : description.streams)
            QVERIFY2(stream.index >= 0 && stream.bitRate >= 0, qPrintable(where));

        if (probed && round % kConvertEvery == 0) {
            std::unique_ptr<CIInput> record = ConvertFixtures::input(input);
            if (record) {
                const QString output = QDir(folder).filePath(QStringLiteral("out_%1.mkv").arg(round));
                const COOutput target = ConvertFixtures::output(
                    output, "matroska", record->mediaInfo.hasVideo ? "mpeg4" : "",
                    record->mediaInfo.audioStreamCount ? "aac" : "");
                MediaConverter converter;
                ConvertRun run(&converter);
                QVERIFY(converter.Init(QString(), false, QSize(), 1));
                QVERIFY(converter.AddTask(&target, record.get()));
                QVERIFY2(run.startAndWait(kConvertTimeoutMs), qPrintable(where + QLatin1String(": stuck")));
                if (run.error)
                    QVERIFY2(!QFileInfo::exists(output), qPrintable(where));
                QFile::remove(output);
            }
        }
        // Read again: neither probe nor conversion wrote the source.
        QFile check(input);
        QVERIFY(check.open(QIODevice::ReadOnly));
        QVERIFY2(QCryptographicHash::hash(check.readAll(), QCryptographicHash::Sha1) == digest,
                 qPrintable(where));
        QVERIFY2(QDir(folder).entryList({ QStringLiteral(".*.part") }, QDir::Files | QDir::Hidden).isEmpty(),
                 qPrintable(where));
    }
}

QTEST_MAIN(TstHardeningFuzz)
#include "tst_hardening_fuzz.moc"
