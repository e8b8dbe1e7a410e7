// Damaged discs through the real loaders: counts and sizes in the structure files that the disc
// libraries would take on trust end the load with "This disc is damaged and cannot be read."
// and the reason, whether the disc reader process reads them or, with it off, our own checks
// in this process do; a disc reader that dies or hangs ends the load the same way or at Cancel,
// and this process goes on.

#include "damageddiscs.h"

#include "loading/mvdiscguard.h"
#include "model/mvvideomodel.h"

#include "framework/josettings.h"
#include "profiles/mvprofilemodel.h"
#include "support/solidthumbnailprovider.h"
#include "support/testmedia.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <csignal>
#include <sys/types.h>

namespace {

const QString kMp4 = QStringLiteral("MP4 Video (H.264 + AAC)");
// First line of the error text; the reason follows after a line break, and the tests compare both
// as a prefix.
const QString kDamaged = QStringLiteral("This disc is damaged and cannot be read.");
constexpr int kLoadMs = 120000;
// DVD structure files give the places of their tables in sectors of 2048 bytes, so a pointer of 3
// means byte 6144.
constexpr int kSector = 2048;

// The first two are done to a DVD and the rest to a Blu-ray folder. A new value needs its case in
// the test's switch, and a DVD one also has to join the condition that picks the disc.
enum Damage {
    TitleTableOverrun,
    ExtraProgramChains,
    PlaylistWithoutItems,
    MarkOutsideThePlayItems,
    ClipLongerThanItsFile,
};

} // namespace

// Lets the enum travel through the test table as a QVariant. It has to stand outside the namespace
// and before the first column of this type.
Q_DECLARE_METATYPE(Damage)

class TstHardeningDiscs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void damagedDiscEndsWithTheMessage_data();
    void damagedDiscEndsWithTheMessage();
    void readerThatDiesEndsWithTheMessage_data();
    void readerThatDiesEndsWithTheMessage();
    void cancelEndsAStuckReader_data();
    void cancelEndsAStuckReader();
    void readerAnswersLikeThisProcess();

private:
    std::unique_ptr<MvVideoModel> newModel();
    // A disc of the kind with a stream file that blocks whoever opens it.
    QString stuckDisc(bool dvd);
    DamagedDiscs::Outcome load(bool dvd, const QString& disc, MvVideoModel* model,
                               int cancelAfterMs = -1);

    QTemporaryDir m_settings;
    QTemporaryDir m_dir;
    // The models get this as a plain pointer and m_mp4 is an index into it, so it must live as
    // long as the tests run.
    std::unique_ptr<MvProfileModel> m_profiles;
    SolidThumbnailProvider m_thumbnails;
    QModelIndex m_mp4;
    // Numbers the disc folders, so that no row meets a disc which an earlier one damaged.
    int m_discs = 0;
};

void TstHardeningDiscs::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_settings.isValid() && m_dir.isValid());
    // Set before the profile model is created, so that whatever it reads or stores lies in the
    // test's own folder.
    JoSettings::setStorageDir(m_settings.path());
    m_profiles = std::make_unique<MvProfileModel>();
    m_mp4 = m_profiles->indexOfProfile(kMp4);
    QVERIFY(m_mp4.isValid());
}

void TstHardeningDiscs::cleanup()
{
    // Runs after every row, even one that a failed check left early, so a guard switched off
    // cannot leak into the next test.
    MvDiscGuard::setEnabled(true);
}

std::unique_ptr<MvVideoModel> TstHardeningDiscs::newModel()
{
    auto model = std::make_unique<MvVideoModel>();
    model->setProfileModel(m_profiles.get());
    model->setThumbnailProvider(&m_thumbnails);
    return model;
}

DamagedDiscs::Outcome TstHardeningDiscs::load(bool dvd, const QString& disc, MvVideoModel* model,
                                              int cancelAfterMs)
{
    return dvd ? DamagedDiscs::loadDvd(disc, model, m_mp4, kLoadMs, cancelAfterMs)
               : DamagedDiscs::loadBluRay(disc, model, m_mp4, kLoadMs, cancelAfterMs);
}

void TstHardeningDiscs::damagedDiscEndsWithTheMessage_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<bool>("inReader");
    // Compared as a beginning only: some reasons stop just before a figure that depends on the
    // disc made.
    QTest::addColumn<QString>("reason");
    const struct
    {
        const char* name;
        Damage damage;
        const char* reason;
    } rows[] = {
        { "IFO title table overruns", TitleTableOverrun,
          "The title table of VIDEO_TS.IFO runs past the end of the file." },
        { "title set claims more program chains", ExtraProgramChains,
          "VTS_01_0.IFO claims 100 program chains but holds " },
        { "playlist with zero play items", PlaylistWithoutItems,
          "The playlist 00800.mpls has no play items." },
        { "mark in a play item the playlist does not have", MarkOutsideThePlayItems,
          "A mark of the playlist 00800.mpls lies in a play item it does not have." },
        { "clip counts more packets than its file", ClipLongerThanItsFile,
          "The clip information 00001.clpi counts 16777215 packets, more than its stream file's " },
    };
    // Each damage gives two rows, so the reader process and the checks in this process must come
    // to the same reason.
    for (const auto& row : rows) {
        QTest::addRow("%s, disc reader", row.name) << row.damage << true << QString::fromLatin1(row.reason);
        QTest::addRow("%s, in this process", row.name) << row.damage << false << QString::fromLatin1(row.reason);
    }
}

void TstHardeningDiscs::damagedDiscEndsWithTheMessage()
{
    QFETCH(Damage, damage);
    QFETCH(bool, inReader);
    QFETCH(QString, reason);
    const QString folder = m_dir.filePath(QStringLiteral("disc%1").arg(++m_discs));
    const bool dvd = damage == TitleTableOverrun || damage == ExtraProgramChains;
    // The DVD path ends in a slash and the Blu-ray path does not, which is why the file names
    // added below differ in how they start.
    const QString disc = dvd ? DamagedDiscs::dvdCopy(folder) : DamagedDiscs::blurayDisc(folder);
    QVERIFY2(!disc.isEmpty(), qPrintable(TestMedia::lastError()));

    switch (damage) {
    case TitleTableOverrun: {
        const QString ifo = disc + QStringLiteral("VIDEO_TS/VIDEO_TS.IFO");
        const qint64 table = qint64(DamagedDiscs::fieldAt(ifo, 0xc4, 4)) * kSector;
        // The table states its own end here; 0x00ffffff puts it at about 16 MB, far behind the end
        // of the file.
        QVERIFY(DamagedDiscs::setField(ifo, table + 4, 4, 0x00ffffff));
        break;
    }
    case ExtraProgramChains: {
        const QString ifo = disc + QStringLiteral("VIDEO_TS/VTS_01_0.IFO");
        const qint64 table = qint64(DamagedDiscs::fieldAt(ifo, 0xcc, 4)) * kSector;
        // The table starts with its count of program chains, and 100 is the number the expected
        // reason repeats.
        QVERIFY(DamagedDiscs::setField(ifo, table, 2, 100));
        break;
    }
    case PlaylistWithoutItems: {
        const QString mpls = disc + QStringLiteral("/BDMV/PLAYLIST/00800.mpls");
        const qint64 playList = DamagedDiscs::fieldAt(mpls, 8, 4);
        // The play item count lies 6 bytes into the play list, whose own place is read from the
        // header first, as it can differ between files.
        QVERIFY(DamagedDiscs::setField(mpls, playList + 6, 2, 0));
        break;
    }
    case MarkOutsideThePlayItems: {
        const QString mpls = disc + QStringLiteral("/BDMV/PLAYLIST/00800.mpls");
        const qint64 marks = DamagedDiscs::fieldAt(mpls, 12, 4);
        // Skips the 6 bytes ahead of the first mark and 2 within it, to reach the number of the
        // play item it belongs to. Nothing in the playlist answers to number 5.
        QVERIFY(DamagedDiscs::setField(mpls, marks + 6 + 2, 2, 5));
        break;
    }
    case ClipLongerThanItsFile:
        // 0x00ffffff is the 16777215 packets named in the expected reason.
        QVERIFY(DamagedDiscs::setField(disc + QStringLiteral("/BDMV/CLIPINF/00001.clpi"), 56, 4,
                                       0x00ffffff));
        break;
    }

    // Switched only once the disc is damaged and just before the load, so it decides who reads the
    // disc.
    MvDiscGuard::setEnabled(inReader);
    auto model = newModel();
    const DamagedDiscs::Outcome outcome = load(dvd, disc, model.get());
    QVERIFY(outcome.finished);
    QVERIFY(!outcome.succeeded);
    QCOMPARE(outcome.items, 0);
    QVERIFY2(outcome.error.startsWith(kDamaged + QLatin1Char('\n') + reason), qPrintable(outcome.error));

    // The same loader goes on with the next disc.
    const QString healthy = dvd ? DamagedDiscs::dvdCopy(folder + QStringLiteral("-whole"))
                                : DamagedDiscs::blurayDisc(folder + QStringLiteral("-whole"));
    const DamagedDiscs::Outcome next = load(dvd, healthy, model.get());
    QVERIFY(next.finished);
    QVERIFY2(next.succeeded && next.items > 0, qPrintable(next.error));
}

void TstHardeningDiscs::readerThatDiesEndsWithTheMessage_data()
{
    QTest::addColumn<bool>("dvd");
    QTest::newRow("dvd") << true;
    QTest::newRow("blu-ray") << false;
}

// A fault inside a disc library ends the reader with a signal: here the signal is sent while
// the reader waits on a stream file that never opens.
void TstHardeningDiscs::readerThatDiesEndsWithTheMessage()
{
    QFETCH(bool, dvd);
    const QString disc = stuckDisc(dvd);
    QVERIFY(!disc.isEmpty());
    auto model = newModel();
    // load() keeps this thread until the disc is done, so the signal has to come from another one,
    // started beforehand. A pid of 0, when no reader turned up, must not reach kill(), where it
    // would mean this whole process group.
    const std::unique_ptr<QThread> killer(QThread::create([] {
        if (const qint64 pid = DamagedDiscs::waitForReader(kLoadMs))
            ::kill(pid_t(pid), SIGSEGV);
    }));
    killer->start();
    const DamagedDiscs::Outcome outcome = load(dvd, disc, model.get());
    // Must come before the checks: a failing one returns at once, and destroying a QThread that
    // still runs aborts the process.
    killer->wait();
    QVERIFY(outcome.finished);
    QVERIFY(!outcome.succeeded);
    QVERIFY2(outcome.error.startsWith(kDamaged + QLatin1Char('\n')), qPrintable(outcome.error));
    // The signal itself, or the exit code a sanitizer's handler ends the reader with.
    QVERIFY2(outcome.error.contains(QStringLiteral("ended the disc reader")), qPrintable(outcome.error));
}

void TstHardeningDiscs::cancelEndsAStuckReader_data()
{
    QTest::addColumn<bool>("dvd");
    QTest::newRow("dvd") << true;
    QTest::newRow("blu-ray") << false;
}

// The reader waits on a stream file that never opens: only Cancel ends the load, and it ends
// the reader with it.
void TstHardeningDiscs::cancelEndsAStuckReader()
{
    QFETCH(bool, dvd);
    const QString disc = stuckDisc(dvd);
    QVERIFY(!disc.isEmpty());
    auto model = newModel();
    const DamagedDiscs::Outcome outcome = load(dvd, disc, model.get(), 300);
    // Proves that there was a reader to end; without it the last check would also pass if none had
    // ever started.
    QVERIFY(outcome.readerSeen);
    QVERIFY(outcome.finished);
    QCOMPARE(outcome.items, 0);
    qInfo("The load ended %lld ms after Cancel.", outcome.msAfterCancel);
    // With no time to wait this looks for a reader just once, and 0 means that none is left.
    QCOMPARE(DamagedDiscs::waitForReader(0), qint64(0));
}

// Opening a pipe to read blocks until someone opens it to write, and here nobody does. The path is
// empty when either the disc or the pipe could not be made.
QString TstHardeningDiscs::stuckDisc(bool dvd)
{
    const QString folder = m_dir.filePath(QStringLiteral("stuck%1").arg(++m_discs));
    if (dvd) {
        const QString disc = DamagedDiscs::dvdCopy(folder);
        return !disc.isEmpty() && DamagedDiscs::replaceWithPipe(disc + QStringLiteral("VIDEO_TS/VTS_01_1.VOB"))
            ? disc : QString();
    }
    const QString disc = DamagedDiscs::blurayDisc(folder);
    return !disc.isEmpty() && DamagedDiscs::replaceWithPipe(disc + QStringLiteral("/BDMV/STREAM/00001.m2ts"))
        ? disc : QString();
}

// The items built from the reader's probes are the ones this process would build itself.
void TstHardeningDiscs::readerAnswersLikeThisProcess()
{
    const QString disc = DamagedDiscs::blurayDisc(m_dir.filePath(QStringLiteral("same")));
    QVERIFY(!disc.isEmpty());
    auto model = newModel();
    // This load runs with the guard still on, the next with it off. Disc and model are the same,
    // so a difference can only come from where the disc was read.
    const DamagedDiscs::Outcome viaReader = load(false, disc, model.get());
    MvDiscGuard::setEnabled(false);
    const DamagedDiscs::Outcome here = load(false, disc, model.get());
    QVERIFY(viaReader.finished && here.finished);
    QVERIFY2(viaReader.succeeded, qPrintable(viaReader.error));
    QVERIFY2(here.succeeded, qPrintable(here.error));
    QCOMPARE(viaReader.items, here.items);
    // Two loads without items would also agree, so there has to be at least one.
    QVERIFY(here.items > 0);
}

QTEST_MAIN(TstHardeningDiscs)
#include "tst_hardening_discs.moc"
