// A mutation loop over small real media: each round damages a copy of a seed file (flipped
// bits, overwritten or repeated blocks, cuts, inserted bytes) and hands it to the probe, to the
// look the properties take at every stream (read through to the end, small as the files are)
// and, for some rounds, to a conversion. Nothing may crash or hang, a failure must leave no output
// and no temporary file, and the damaged copy is never written.
//
// The normal run is short. MV_FUZZ_ROUNDS sets the rounds per seed, MV_FUZZ_SEED the first
// seed, for longer runs by hand (best in a sanitizer build):
//   MV_FUZZ_ROUNDS=2000 QT_QPA_PLATFORM=offscreen ./bin/tst_hardening_fuzz
//
// Discs the same way: a DVD's IFO files and a Blu-ray folder's playlist and clip information
// damaged in each round and loaded through the real loader, which must end, with its items or
// a message, and leave this process running. MV_FUZZ_DISC_ROUNDS sets the rounds per file;
// MV_FUZZ_DISC_BASELINE=1 also hands every damaged disc to the disc libraries alone, in a
// process of its own, and counts how many of those the libraries crash on:
//   MV_FUZZ_DISC_ROUNDS=250 MV_FUZZ_DISC_BASELINE=1 QT_QPA_PLATFORM=offscreen
//     ./bin/tst_hardening_fuzz damagedDiscsEndWithItemsOrAMessage

#include "convertfixtures.h"
#include "convertrun.h"
#include "damageddiscs.h"

#include "model/mvvideomodel.h"
#include "profiles/mvprofilemodel.h"
#include "framework/josettings.h"
#include "support/solidthumbnailprovider.h"

#include "engine/mediaconverter.h"
#include "engine/mediaengine.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "support/testmedia.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstring>

#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_read.h>
#include <libbluray/bluray.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kShortRounds = 40;
constexpr int kShortDiscRounds = 6;
constexpr int kDiscLoadMs = 120000;
// Every this many rounds, the damaged file is converted too.
constexpr int kConvertEvery = 8;
constexpr int kConvertTimeoutMs = 60000;

int roundsPerSeed()
{
    bool ok = false;
    const int rounds = qEnvironmentVariableIntValue("MV_FUZZ_ROUNDS", &ok);
    return ok && rounds > 0 ? rounds : kShortRounds;
}

int discRoundsPerFile()
{
    bool ok = false;
    const int rounds = qEnvironmentVariableIntValue("MV_FUZZ_DISC_ROUNDS", &ok);
    return ok && rounds > 0 ? rounds : kShortDiscRounds;
}

// What the disc libraries did with a disc before any of our checks: a DVD's title sets
// opened, a Blu-ray's titles listed and each one seeked into and read.
void readWithTheLibrariesAlone(const QString& disc, bool dvd)
{
    const QByteArray path = QFile::encodeName(disc);
    if (dvd) {
        dvd_reader_t* reader = DVDOpen(path.constData());
        if (!reader)
            return;
        if (ifo_handle_t* manager = ifoOpen(reader, 0)) {
            const int sets = manager->vmgi_mat ? manager->vmgi_mat->vmg_nr_of_title_sets : 0;
            for (int set = 1; set <= sets && set < 100; ++set) {
                if (ifo_handle_t* titleSet = ifoOpen(reader, set))
                    ifoClose(titleSet);
            }
            ifoClose(manager);
        }
        DVDClose(reader);
        return;
    }
    BLURAY* bluray = bd_open(path.constData(), nullptr);
    if (!bluray)
        return;
    const uint32_t titles = bd_get_titles(bluray, TITLES_RELEVANT, 0);
    for (uint32_t t = 0; t < titles; ++t) {
        BLURAY_TITLE_INFO* info = bd_get_title_info(bluray, t, 0);
        if (!info)
            continue;
        if (bd_select_playlist(bluray, info->playlist)) {
            // From the start, as a probe reads, and from the middle, as a thumbnail does.
            unsigned char buffer[6144];
            for (const uint64_t at : { uint64_t(0), bd_get_title_size(bluray) / 2 }) {
                bd_seek(bluray, at);
                bd_read(bluray, buffer, sizeof buffer);
            }
        }
        bd_free_title_info(info);
    }
    bd_close(bluray);
}

// Whether the libraries alone crash on the disc (or hang on it for a minute), read in a child
// process. The child drops the test framework's crash handlers: a crash there is counted,
// not reported.
bool librariesAloneCrash(const QString& disc, bool dvd)
{
    const pid_t child = ::fork();
    if (child == 0) {
        for (const int signal : { SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL })
            std::signal(signal, SIG_DFL);
        readWithTheLibrariesAlone(disc, dvd);
        ::_exit(0);
    }
    if (child < 0)
        return false;
    int status = 0;
    for (int waited = 0; ::waitpid(child, &status, WNOHANG) == 0; waited += 10) {
        if (waited > 60000) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return true;
        }
        QThread::msleep(10);
    }
    return WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0);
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

    void damagedDiscsEndWithItemsOrAMessage_data();
    void damagedDiscsEndWithItemsOrAMessage();

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_settings;
    std::unique_ptr<MvProfileModel> m_profiles;
    SolidThumbnailProvider m_thumbnails;
};

void TstHardeningFuzz::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_settings.isValid());
    JoSettings::setStorageDir(m_settings.path());
    m_profiles = std::make_unique<MvProfileModel>();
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

void TstHardeningFuzz::damagedDiscsEndWithItemsOrAMessage_data()
{
    QTest::addColumn<bool>("dvd");
    QTest::addColumn<QStringList>("files");   // damaged alike: a file and its backup
    QTest::newRow("VIDEO_TS.IFO") << true
        << QStringList{ "VIDEO_TS/VIDEO_TS.IFO", "VIDEO_TS/VIDEO_TS.BUP" };
    QTest::newRow("VTS_01_0.IFO") << true
        << QStringList{ "VIDEO_TS/VTS_01_0.IFO", "VIDEO_TS/VTS_01_0.BUP" };
    QTest::newRow("mpls") << false << QStringList{ "BDMV/PLAYLIST/00800.mpls" };
    QTest::newRow("clpi") << false << QStringList{ "BDMV/CLIPINF/00001.clpi" };
}

void TstHardeningFuzz::damagedDiscsEndWithItemsOrAMessage()
{
    QFETCH(bool, dvd);
    QFETCH(QStringList, files);
    const QString folder = m_dir.filePath(QStringLiteral("disc-") + QTest::currentDataTag());
    const QString disc = dvd ? DamagedDiscs::dvdCopy(folder) : DamagedDiscs::blurayDisc(folder);
    QVERIFY2(!disc.isEmpty(), qPrintable(TestMedia::lastError()));
    const QString base = dvd ? disc : disc + QLatin1Char('/');
    const QByteArray original = DamagedDiscs::read(base + files.first());
    QVERIFY(!original.isEmpty());
    const bool baseline = qEnvironmentVariableIntValue("MV_FUZZ_DISC_BASELINE") == 1;
    const QModelIndex profile = m_profiles->indexOfProfile(QStringLiteral("MP4 Video (H.264 + AAC)"));
    MvVideoModel model;
    model.setProfileModel(m_profiles.get());
    model.setThumbnailProvider(&m_thumbnails);

    const int rounds = discRoundsPerFile();
    const quint32 baseSeed = firstSeed() + quint32(qHash(files.first()));
    int loaded = 0;
    int refused = 0;
    int readerEnded = 0;
    int otherwise = 0;
    int librariesCrashed = 0;
    for (int round = 0; round < rounds; ++round) {
        const quint32 roundSeed = baseSeed + quint32(round);
        QRandomGenerator random(roundSeed);
        const QByteArray bytes = mutated(original, random);
        for (const QString& file : files)
            QVERIFY(DamagedDiscs::write(base + file, bytes));
        const QString where = QStringLiteral("seed %1, round %2").arg(roundSeed).arg(round);

        const DamagedDiscs::Outcome outcome = dvd
            ? DamagedDiscs::loadDvd(disc, &model, profile, kDiscLoadMs)
            : DamagedDiscs::loadBluRay(disc, &model, profile, kDiscLoadMs);
        QVERIFY2(outcome.finished, qPrintable(where + QLatin1String(": stuck")));
        QVERIFY2(outcome.succeeded || !outcome.error.isEmpty(), qPrintable(where));
        if (outcome.succeeded)
            ++loaded;
        else if (outcome.error.contains(QLatin1String("the disc reader ("))) {
            // What took the reader down stays out of this process; it is named for a later look.
            ++readerEnded;
            qInfo("%s: %s", qPrintable(where), qPrintable(outcome.error.section(QLatin1Char('\n'), 1)));
        }
        else if (outcome.error.startsWith(QLatin1String("This disc is damaged")))
            ++refused;
        else
            ++otherwise;
        // Neither the loader nor the reader wrote the disc.
        QVERIFY2(DamagedDiscs::read(base + files.first()) == bytes, qPrintable(where));
        if (baseline && librariesAloneCrash(disc, dvd))
            ++librariesCrashed;
    }
    qInfo("%d damaged discs: %d loaded, %d refused by the checks, %d ended the disc reader, "
          "%d failed otherwise; this process crashed on none.",
          rounds, loaded, refused, readerEnded, otherwise);
    if (baseline)
        qInfo("The disc libraries alone crashed on %d of them.", librariesCrashed);
}

QTEST_MAIN(TstHardeningFuzz)
#include "tst_hardening_fuzz.moc"
