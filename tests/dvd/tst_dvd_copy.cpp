// DVD titles and chapters converted with the profiles that keep the source's streams as they
// are: the packets of the program stream go into matroska and mp4 whole, with time stamps the
// muxers take, and the file written lasts what the title, chapter or trim does.
#include "dvdfixtures.h"

#include "model/mvmediaoutputitem.h"
#include "model/mvvideomodel.h"

#include "engine/mediaconverter.h"
#include "engine/mediarecords.h"
#include "framework/josettings.h"
#include "profiles/mvprofilemodel.h"
#include "support/mediafacts.h"
#include "support/privatehome.h"
#include "support/testrecords.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// One NTSC picture lasts about 0.0334 s; the tolerances below and the expected step from picture
// to picture are built from it.
constexpr double kNtscPeriod = 1001.0 / 30000.0;
// keepsTheStreams() looks both names up in the profile model as text, so they must equal the
// profiles' names there; a name without a valid index fails its row.
const QString kMkvCopy = QStringLiteral("Keep original (copy streams) (MKV)");
const QString kMp4Copy = QStringLiteral("Keep original (copy streams) (MP4)");

// Parallel lists: entry i of both belongs to the same packet. Both stay empty when ffprobe cannot
// start or needs more than 60 s, so a caller must check them before it takes a first or smallest
// value.
struct PacketTimes
{
    QList<double> dts;
    QList<double> pts;
};

// The time stamps of one stream's packets ("v:0", "a:0") in file order, as the ffprobe tool
// reads them.
PacketTimes packetTimes(const QString& path, const QString& stream)
{
    QProcess probe;
    probe.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")),
                { "-v", "error", "-select_streams", stream, "-show_entries", "packet=pts_time,dts_time",
                  "-of", "csv=p=0", path });
    PacketTimes times;
    if (!probe.waitForFinished(60000))
        return times;
    const QList<QByteArray> lines = probe.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.trimmed().split(',');
        // Passes over the empty piece that split() leaves after the last line end.
        if (fields.size() < 2)
            continue;
        // ffprobe prints pts_time before dts_time whatever order the request names them in. A time
        // it gives as "N/A" does not parse and is stored as 0.0.
        times.pts.append(fields.at(0).toDouble());
        times.dts.append(fields.at(1).toDouble());
    }
    return times;
}

// Runs one conversion to its end in a local converter, adding its messages to *log. Refusal by
// Init(), AddTask() or Start(), an error, a cancellation and a wait of more than 120 s all answer
// false.
bool convert(const CIInput& input, const COOutput& output, QString* log)
{
    MediaConverter converter;
    bool stopped = false;
    bool failed = false;
    QObject::connect(&converter, &MediaConverter::gotOutputLog,
                     [log](const QString& line) { *log += line + QLatin1Char('\n'); });
    QObject::connect(&converter, &MediaConverter::convertStopped, [&](bool error, bool canceled) {
        stopped = true;
        failed = error || canceled;
    });
    if (!converter.Init(QString(), false, QSize(), 0) || !converter.AddTask(&output, &input)
        || !converter.Start())
        return false;
    QDeadlineTimer deadline(120000);
    while (!stopped && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // When the deadline passes, stopped is still false, so the run counts as failed although
    // nothing set the failed flag.
    return stopped && !failed;
}

} // namespace

class TstDvdCopy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void keepsTheStreams_data();
    void keepsTheStreams();

private:
    QTemporaryDir m_settings;
    QTemporaryDir m_out;
    std::unique_ptr<MvProfileModel> m_profiles;
    // Gets a plain pointer to m_profiles. Members are destroyed in reverse order, so being
    // declared after it makes this model go first.
    std::unique_ptr<MvVideoModel> m_model;
    QString m_disc;
    QString m_twoCells;
    QString m_sparse;
};

// The settings folder is set before the models are made, so settings they touch while starting up
// are the temporary ones. A failed check here makes Qt Test skip the test functions.
void TstDvdCopy::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_settings.isValid());
    QVERIFY(m_out.isValid());
    JoSettings::setStorageDir(m_settings.path());
    m_profiles = std::make_unique<MvProfileModel>();
    m_model = std::make_unique<MvVideoModel>();
    m_model->setProfileModel(m_profiles.get());
    m_disc = DvdFixtures::mainDisc();
    QVERIFY2(!m_disc.isEmpty(), qPrintable(DvdFixtures::lastError()));
    m_twoCells = DvdFixtures::twoCellDisc();
    QVERIFY2(!m_twoCells.isEmpty(), qPrintable(DvdFixtures::lastError()));
    m_sparse = DvdFixtures::sparseTimestampDisc();
    QVERIFY2(!m_sparse.isEmpty(), qPrintable(DvdFixtures::lastError()));
}

void TstDvdCopy::keepsTheStreams_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("disc");
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("trimStart");
    QTest::addColumn<double>("trimLength");     // 0: untrimmed
    QTest::addColumn<double>("seconds");
    QTest::newRow("mkv, title of three chapters") << kMkvCopy << "main" << "2" << 0.0 << 0.0 << 12.0;
    QTest::newRow("mkv, one-chapter title") << kMkvCopy << "main" << "1" << 0.0 << 0.0 << 3.0;
    QTest::newRow("mkv, middle chapter") << kMkvCopy << "main" << "2:2" << 0.0 << 0.0 << 4.0;
    QTest::newRow("mkv, last chapter") << kMkvCopy << "main" << "2:3" << 0.0 << 0.0 << 4.0;
    QTest::newRow("mkv, title over a cell whose clock restarts") << kMkvCopy << "two cells" << "1" << 0.0 << 0.0 << 6.0;
    QTest::newRow("mkv, second of two cells") << kMkvCopy << "two cells" << "1:2" << 0.0 << 0.0 << 3.0;
    QTest::newRow("mkv, trimmed title") << kMkvCopy << "main" << "2" << 5.0 << 4.0 << 4.0;
    QTest::newRow("mkv, trimmed chapter") << kMkvCopy << "main" << "2:3" << 1.0 << 2.0 << 2.0;
    // The cut runs from 2 s to 4 s and the cells meet at 3 s, so it takes about a second from both
    // clocks.
    QTest::newRow("mkv, trimmed over the cells' joint") << kMkvCopy << "two cells" << "1" << 2.0 << 2.0 << 2.0;
    // B-frames, and time stamps only where a group of pictures starts.
    QTest::newRow("mkv, title with sparse time stamps") << kMkvCopy << "sparse" << "1" << 0.0 << 0.0 << 6.0;
    QTest::newRow("mkv, chapter with sparse time stamps") << kMkvCopy << "sparse" << "1:2" << 0.0 << 0.0 << 3.0;
    QTest::newRow("mkv, trimmed, sparse time stamps") << kMkvCopy << "sparse" << "1" << 1.5 << 3.0 << 3.0;
    QTest::newRow("mp4, title with sparse time stamps") << kMp4Copy << "sparse" << "1" << 0.0 << 0.0 << 6.0;
    QTest::newRow("mp4, title of three chapters") << kMp4Copy << "main" << "2" << 0.0 << 0.0 << 12.0;
    QTest::newRow("mp4, title over a cell whose clock restarts") << kMp4Copy << "two cells" << "1" << 0.0 << 0.0 << 6.0;
    QTest::newRow("mp4, trimmed chapter") << kMp4Copy << "main" << "2:3" << 1.0 << 2.0 << 2.0;
}

void TstDvdCopy::keepsTheStreams()
{
    QFETCH(QString, profile);
    QFETCH(QString, disc);
    QFETCH(QString, item);
    QFETCH(double, trimStart);
    QFETCH(double, trimLength);
    QFETCH(double, seconds);
    const QString root = disc == QLatin1String("two cells") ? m_twoCells
                       : disc == QLatin1String("sparse")  ? m_sparse
                                                          : m_disc;
    // The root ends with "/" already, so the path has two slashes before the item, as in
    // "udvd:.../disc//2:3".
    const std::unique_ptr<CIInput> input = TestRecords::inputFor(QStringLiteral("udvd:%1/%2").arg(root, item));
    QVERIFY(input);
    if (trimLength > 0.0) {
        input->trimStart = trimStart;
        input->trimLength = trimLength;
    }
    const QModelIndex index = m_profiles->indexOfProfile(profile);
    QVERIFY(index.isValid());
    MvMediaOutputItem outputItem(m_model.get());
    outputItem.setProfileWithName(index, QStringLiteral("title"));
    // A copy of the record, so the path written into it below leaves the item's own record as it
    // was.
    COOutput output = *outputItem.output(0, false);
    // The row's name makes the file name, so rows need distinct names: "mkv, middle chapter"
    // becomes "mkv,_middle_chapter" plus the profile's extension.
    const QString target = m_out.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))
                                          + outputItem.extension());
    copyRecordString(output.filePath, (QStringLiteral("ufile:") + target).toUtf8());

    QString log;
    QVERIFY2(convert(*input, output, &log), qPrintable(log));
    const MediaFacts facts = MediaFacts::read(target);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    QCOMPARE(facts.streamCount(QStringLiteral("video")), 1);
    QCOMPARE(facts.codecName(QStringLiteral("video")), QStringLiteral("mpeg2video"));
    QCOMPARE(facts.streamCount(QStringLiteral("audio")), 1);
    QCOMPARE(facts.codecName(QStringLiteral("audio")), QStringLiteral("ac3"));
    // A copy starts on a key frame: a trim may start up to a group of pictures (15) earlier.
    const double earlier = trimLength > 0.0 ? 15 * kNtscPeriod : 0.0;
    const PacketTimes video = packetTimes(target, QStringLiteral("v:0"));
    const PacketTimes audio = packetTimes(target, QStringLiteral("a:0"));
    // Must come before range(), which dereferences the smallest and largest element and so needs
    // lists that are not empty.
    QVERIFY(!video.pts.isEmpty() && !audio.pts.isEmpty());
    const auto range = [](const QList<double>& times) {
        return QStringLiteral("%1 .. %2").arg(*std::min_element(times.cbegin(), times.cend()))
            .arg(*std::max_element(times.cbegin(), times.cend()));
    };
    const QString said = QStringLiteral("%1 s (video %2, audio %3)\n%4")
                             .arg(facts.duration())
                             .arg(range(video.pts), range(audio.pts), log);
    // Two pictures and 0.05 s of slack either way: a 4 s chapter may last 3.883 to 4.117 s. A 2 s
    // trim may reach 2.617 s, because the earlier key frame adds up to 0.5 s.
    QVERIFY2(facts.duration() > seconds - 2 * kNtscPeriod - 0.05, qPrintable(said));
    QVERIFY2(facts.duration() < seconds + earlier + 2 * kNtscPeriod + 0.05, qPrintable(said));

    // Every picture once, in decoding order, on a time line that starts at 0.
    const int frames = int(video.dts.size());
    // For 12 s that is 360 pictures, give or take 2. A 2 s trim may have 58 to 77, the upper end
    // counting the 15 pictures before the cut.
    QVERIFY2(frames >= qRound(seconds / kNtscPeriod) - 2 && frames <= qRound((seconds + earlier) / kNtscPeriod) + 2,
             qPrintable(QString::number(frames)));
    // A cell's restarted clock copied unchanged would step back at the joint and fail here.
    for (int i = 1; i < frames; ++i)
        QVERIFY2(video.dts.at(i) > video.dts.at(i - 1), qPrintable(QString::number(i)));
    // Each picture at its own time, one frame after the one shown before it.
    QList<double> shown = video.pts;
    // With B-frames the file order is not the order of showing: pictures stored as 0, 3, 1, 2 have
    // to be sorted before their steps can be compared.
    std::sort(shown.begin(), shown.end());
    QVERIFY2(qAbs(shown.first()) < 2 * kNtscPeriod, qPrintable(QString::number(shown.first())));
    // A step may be 0.017 to 0.050 s, which leaves room for matroska's rounding to milliseconds. A
    // doubled time gives a step of 0 and a missing picture one of 0.067 s; both fail.
    for (int i = 1; i < shown.size(); ++i)
        QVERIFY2(qAbs(shown.at(i) - shown.at(i - 1) - kNtscPeriod) < kNtscPeriod / 2,
                 qPrintable(QStringLiteral("%1 after %2").arg(shown.at(i)).arg(shown.at(i - 1))));
}

int main(int argc, char** argv)
{
    // Made before the application object, so Qt starts up with the private home in place, and
    // destroyed after it.
    PrivateHome home;
    if (!home.isValid())
        return 1;
    QApplication app(argc, argv);
    TstDvdCopy test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_dvd_copy.moc"
