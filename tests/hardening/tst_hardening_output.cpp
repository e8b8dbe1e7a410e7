// What a conversion writes: under a temporary name that fits every legal output name, removed
// when the process is ended by a signal and, if it was killed outright, at the next start; and
// only to local files whatever a profile's options name.

#include "convertfixtures.h"
#include "convertrun.h"
#include "hardeningfixtures.h"

#include "engine/mediaconverter.h"
#include "engine/mediarecords.h"
#include "support/mediafacts.h"
#include "support/testmedia.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <signal.h>
#include <unistd.h>

namespace {

// Two minutes, the upper bound for a whole conversion, so that a stuck one fails the test instead
// of blocking it.
constexpr int kConvertTimeoutMs = 120000;
// The test program starts itself with this as its first argument, and main() then converts instead
// of running tests.
const char kChildSwitch[] = "--convert-child";

// Lists the temporary outputs left in a folder. They start with a dot, so QDir::Hidden is needed
// or the list would be empty whatever lies there.
QStringList partFiles(const QString& folder)
{
    return QDir(folder).entryList({ QStringLiteral(".*.part") }, QDir::Files | QDir::Hidden);
}

// The id of a process that has certainly ended.
qint64 endedProcessId()
{
    // Starts a command that exits at once and waits for it, so its id belongs to no running
    // process when this returns. 0 stands for failure, and the caller checks for it.
    QProcess process;
    process.start(QStringLiteral("true"), {});
    if (!process.waitForStarted(10000))
        return 0;
    // Read while QProcess still knows it: after the process has finished, processId() returns 0.
    const qint64 id = process.processId();
    process.waitForFinished(10000);
    return process.state() == QProcess::NotRunning ? id : 0;
}

// As a child process: converts source into output and exits when the conversion ends. The
// parent ends it with a signal while it runs.
int runChild(const QString& source, const QString& output)
{
    // The exit codes tell the stages apart: 2 when the source gives no input record, 3 when the
    // conversion cannot be set up or started, 1 when it ends with an error and 0 when it succeeds.
    std::unique_ptr<CIInput> input = ConvertFixtures::input(source);
    if (!input)
        return 2;
    const COOutput record = ConvertFixtures::output(output, "matroska", "ffv1", "");
    MediaConverter converter;
    // Connected before Start() so that an early stop is not missed. With qApp as the context
    // object the lambda runs in the main thread, where exec() is waiting.
    QObject::connect(&converter, &MediaConverter::convertStopped, qApp,
                     [](bool error, bool) { QCoreApplication::exit(error ? 1 : 0); });
    if (!converter.Init(QString(), false, QSize(), 1) || !converter.AddTask(&record, input.get())
        || !converter.Start())
        return 3;
    return QCoreApplication::exec();
}

} // namespace

class TstHardeningOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void longOutputNamesConvert_data();
    void longOutputNamesConvert();
    void leftoversGoAtTheNextStart();
    void signalEndsConversionCleanly_data();
    void signalEndsConversionCleanly();
    void outputsStayLocal_data();
    void outputsStayLocal();
    void optionsNamingFilesAreRefused_data();
    void optionsNamingFilesAreRefused();
    void plainSegmentNamesStayBesideTheOutput();
    void segmentsOfAStoppedConversionAreRemoved();

private:
    bool convert(const COOutput& output, const CIInput& input, ConvertRun** run);

    QTemporaryDir m_dir;
    QString m_clip;
    // Keeps the converters behind the ConvertRun objects alive until the test object goes.
    // Declared after m_dir, it is destroyed first, so no converter outlives the folder it wrote
    // to.
    std::vector<std::unique_ptr<MediaConverter>> m_converters;
};

void TstHardeningOutput::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_clip = TestMedia::videoWithAudio();
    QVERIFY2(!m_clip.isEmpty(), qPrintable(TestMedia::lastError()));
}

// Runs one conversion to its end. The result says only that it stopped in time; whether it
// succeeded is in run->error, which callers check separately. When Init() or AddTask() fails, the
// converter is destroyed on return although *run was set, so run must not be used after a false
// result.
bool TstHardeningOutput::convert(const COOutput& output, const CIInput& input, ConvertRun** run)
{
    auto converter = std::make_unique<MediaConverter>();
    *run = new ConvertRun(converter.get());
    if (!converter->Init(QString(), false, QSize(), 1) || !converter->AddTask(&output, &input))
        return false;
    const bool stopped = (*run)->startAndWait(kConvertTimeoutMs);
    // The run was built on this converter's address, which stays the same when the unique_ptr is
    // moved into the list.
    m_converters.push_back(std::move(converter));
    return stopped;
}

void TstHardeningOutput::longOutputNamesConvert_data()
{
    QTest::addColumn<QString>("name");
    const QString mkv = QStringLiteral(".mkv");
    // 241 letters and the 4 bytes of ".mkv" make 245. A temporary name shaped like those in
    // leftoversGoAtTheNextStart() adds 16 bytes and the process id, which already passes 255, so
    // the name has to be shortened.
    QTest::newRow("245 bytes") << QString(241, QLatin1Char('a')) + mkv;
    // 251 + 4 = 255 bytes, the longest file name common Linux file systems take.
    QTest::newRow("255 bytes, the limit") << QString(251, QLatin1Char('b')) + mkv;
    // Two bytes a character: the temporary name must not cut one in half.
    QTest::newRow("254 bytes of accented letters")
        << QString(125, QChar(0x00e9)) + QStringLiteral("x") + mkv;
}

void TstHardeningOutput::longOutputNamesConvert()
{
    QFETCH(QString, name);
    // Guards the test data: the limit counts UTF-8 bytes, not characters, and a longer name would
    // fail for a reason of its own.
    QVERIFY(name.toUtf8().size() <= 255);
    QTemporaryDir folder(m_dir.filePath(QStringLiteral("longXXXXXX")));
    QVERIFY(folder.isValid());
    std::unique_ptr<CIInput> input = ConvertFixtures::input(m_clip);
    QVERIFY(input);
    const QString output = folder.filePath(name);
    ConvertRun* run = nullptr;
    QVERIFY(convert(ConvertFixtures::output(output, "matroska", "mpeg4", "aac"), *input, &run));
    QVERIFY2(!run->error, qPrintable(run->logText()));
    QVERIFY(QFileInfo::exists(output));
    // Reading the file back shows that a usable result arrived under the long name, not merely a
    // file of that name.
    QVERIFY(MediaFacts::read(output).isValid());
    QCOMPARE(partFiles(folder.path()), QStringList());
}

// Places three leftovers in a folder, converts something else into it and looks at which are still
// there. Only the one carrying the id of an ended process may go.
void TstHardeningOutput::leftoversGoAtTheNextStart()
{
    QTemporaryDir folder(m_dir.filePath(QStringLiteral("leftXXXXXX")));
    QVERIFY(folder.isValid());
    const qint64 ended = endedProcessId();
    QVERIFY(ended > 0);
    // Succeeds only if all 7 bytes of "partial" were written, so each leftover is a real file with
    // content.
    const auto place = [&folder](const QString& name) {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write("partial") == 7;
    };
    const QString killed = QStringLiteral(".clip.mkv.%1-0123abcd.part").arg(ended);
    // The same shape as the killed one, but with the id of this test process, which is alive. It
    // must be kept, as it could be the output of a conversion still running.
    const QString running = QStringLiteral(".other.mkv.%1-89abcdef.part").arg(QCoreApplication::applicationPid());
    // Matches the filter in partFiles() but carries no process id, so the clean-up has no ground
    // to claim it.
    const QString foreign = QStringLiteral(".notes.part");
    QVERIFY(place(killed));
    QVERIFY(place(running));
    QVERIFY(place(foreign));

    std::unique_ptr<CIInput> input = ConvertFixtures::input(m_clip);
    QVERIFY(input);
    ConvertRun* run = nullptr;
    // The output has another name than any leftover, so the clean-up has to cover the folder and
    // not just files belonging to this output.
    QVERIFY(convert(ConvertFixtures::output(folder.filePath(QStringLiteral("next.mkv")), "matroska",
                                            "mpeg4", "aac"),
                    *input, &run));
    QVERIFY2(!run->error, qPrintable(run->logText()));
    // The killed conversion's file is gone; a running one's and files not of ours stay.
    QStringList expected{ running, foreign };
    // Both lists are sorted so that the comparison does not depend on the order in which the
    // folder is listed.
    expected.sort();
    QStringList left = partFiles(folder.path());
    left.sort();
    QCOMPARE(left, expected);
}

void TstHardeningOutput::signalEndsConversionCleanly_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

// The signal ends the process it hits, so the conversion runs in a child: this same program
// started with kChildSwitch. The parent waits for the temporary file, sends the signal and checks
// what is left in the folder.
void TstHardeningOutput::signalEndsConversionCleanly()
{
    QFETCH(int, signal);
    // A long source keeps the child busy until the signal arrives; a short one could be finished
    // before it.
    const QString source = ConvertFixtures::longClip();
    QVERIFY2(!source.isEmpty(), qPrintable(TestMedia::lastError()));
    QTemporaryDir folder(m_dir.filePath(QStringLiteral("signalXXXXXX")));
    QVERIFY(folder.isValid());
    const QString output = folder.filePath(QStringLiteral("killed.mkv"));

    QProcess child;
    // The child's error output goes straight to the test's own, so a failed start can be
    // understood from the log.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                { QString::fromLatin1(kChildSwitch), source, output });
    QVERIFY(child.waitForStarted(10000));
    // Waits for the temporary file, which shows that writing has begun. A child that has already
    // exited ends the wait too, rather than using up the 30 seconds, and the next check tells the
    // two cases apart.
    QTRY_VERIFY_WITH_TIMEOUT(!partFiles(folder.path()).isEmpty()
                                 || child.state() == QProcess::NotRunning,
                             30000);
    QVERIFY2(child.state() == QProcess::Running, "the conversion ended before the signal");
    QTest::qWait(200);
    // QProcess::terminate() can send only SIGTERM on Unix, so kill() is used for both rows.
    QVERIFY(::kill(pid_t(child.processId()), signal) == 0);
    QVERIFY(child.waitForFinished(10000));
    // QProcess reports CrashExit when a signal ended the process. A child that cleaned up and then
    // called exit() would fail here, because whoever started it could no longer see that it was
    // interrupted.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(partFiles(folder.path()), QStringList());
    // The final name must not appear either: a half-written output would look like a finished one.
    QVERIFY(!QFileInfo::exists(output));
}

void TstHardeningOutput::outputsStayLocal_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("options");   // %1: the listener's address
    QTest::newRow("playlist segments") << QByteArray("hls")
                                       << "-hls_segment_filename %1/segment%03d.ts";
    QTest::newRow("segment list") << QByteArray("segment") << "-segment_list %1/list.m3u8";
}

// Points a muxer option at a listener on this machine and counts the connections. The conversion
// must fail without making one.
void TstHardeningOutput::outputsStayLocal()
{
    QFETCH(QByteArray, format);
    QFETCH(QString, options);
    QTcpServer listener;
    // No port is given, so the system picks a free one and the address is built from serverPort()
    // afterwards.
    QVERIFY(listener.listen(QHostAddress::LocalHost));
    int connections = 0;
    // Each connection is counted and dropped at once, so a conversion that did connect would not
    // sit waiting for an answer.
    connect(&listener, &QTcpServer::newConnection, this, [&] {
        while (QTcpSocket* socket = listener.nextPendingConnection()) {
            ++connections;
            socket->abort();
            socket->deleteLater();
        }
    });
    const QString address = QStringLiteral("http://127.0.0.1:%1").arg(listener.serverPort());
    QTemporaryDir folder(m_dir.filePath(QStringLiteral("localXXXXXX")));
    QVERIFY(folder.isValid());
    std::unique_ptr<CIInput> input = ConvertFixtures::input(m_clip);
    QVERIFY(input);
    const QString output = folder.filePath(QStringLiteral("stream.") + QString::fromLatin1(format == "hls" ? "m3u8" : "ts"));
    // arg() fills the lowest-numbered marker, %1, and leaves the %03d of the segment pattern for
    // the muxer.
    const COOutput record = ConvertFixtures::output(output, format.constData(), "mpeg4", "aac",
                                                    options.arg(address).toUtf8().constData());
    ConvertRun* run = nullptr;
    QVERIFY(convert(record, *input, &run));
    QTest::qWait(100);   // a connection that was made arrives here
    QCOMPARE(connections, 0);
    // An error is required as well: ignoring the option and converting anyway would also make no
    // connection.
    QVERIFY2(run->error, qPrintable(run->logText()));
    QCOMPARE(partFiles(folder.path()), QStringList());
    QVERIFY(!QFileInfo::exists(output));
}

void TstHardeningOutput::optionsNamingFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("videoCodec");
    QTest::addColumn<QString>("options");   // %1: a folder beside the output's
    QTest::addColumn<QString>("option");    // the option the failure names
    QTest::newRow("raw dump through the encoder's parameters")
        << QByteArray("matroska") << QByteArray("libx264") << "-x264-params dump-yuv=%1/dump.yuv"
        << "-x264-params";
    QTest::newRow("encoder statistics file")
        << QByteArray("matroska") << QByteArray("libx264") << "-stats %1/stats.log" << "-stats";
    QTest::newRow("playlist segments in another folder")
        << QByteArray("hls") << QByteArray("mpeg4") << "-hls_segment_filename %1/segment%d.ts"
        << "-hls_segment_filename";
    QTest::newRow("playlist key file")
        << QByteArray("hls") << QByteArray("mpeg4") << "-hls_key_info_file %1/key.info"
        << "-hls_key_info_file";
    // This row has no %1, so arg() leaves its text as it is. The "../" leads from the outputs
    // folder into the one above, which is why that folder is listed at the end too.
    QTest::newRow("DASH chunks in the folder above")
        << QByteArray("dash") << QByteArray("mpeg4") << "-media_seg_name ../chunk$Number$.m4s"
        << "-media_seg_name";
}

// A profile's options cannot make the conversion write where the output's clean-up does not
// reach: the conversion fails, names the option, and nothing is written anywhere.
void TstHardeningOutput::optionsNamingFilesAreRefused()
{
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, videoCodec);
    QFETCH(QString, options);
    QFETCH(QString, option);
    QTemporaryDir top(m_dir.filePath(QStringLiteral("namingXXXXXX")));
    QVERIFY(top.isValid());
    // The output gets a folder of its own beside the one the options name, both under top, so a
    // stray file can be told by where it lands.
    const QString outputs = top.filePath(QStringLiteral("outputs"));
    const QString elsewhere = top.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(outputs) && QDir().mkpath(elsewhere));
    // What a key option would have the muxer read.
    QVERIFY(!HardeningFixtures::writeFile(elsewhere, QStringLiteral("key.info"),
                                          "key.bin\n" + QFile::encodeName(elsewhere) + "/key.bin\n")
                 .isEmpty());
    std::unique_ptr<CIInput> input = ConvertFixtures::input(m_clip);
    QVERIFY(input);
    const QString output = outputs + QStringLiteral("/stream.")
        + QString::fromLatin1(format == "hls" ? "m3u8" : format == "dash" ? "mpd" : "mkv");
    const COOutput record = ConvertFixtures::output(output, format.constData(), videoCodec.constData(),
                                                    "aac", options.arg(elsewhere).toUtf8().constData());
    ConvertRun* run = nullptr;
    QVERIFY(convert(record, *input, &run));
    QVERIFY2(run->error, qPrintable(run->logText()));
    // The log has to name the option; otherwise a conversion that failed for some unrelated reason
    // would pass.
    QVERIFY2(run->logText().contains(option), qPrintable(run->logText()));
    QCOMPARE(QDir(outputs).entryList(QDir::Files | QDir::Hidden), QStringList());
    // The test itself wrote key.info, so it is the one file expected here; a second one would have
    // come from the conversion.
    QCOMPARE(QDir(elsewhere).entryList(QDir::Files | QDir::Hidden), QStringList{ QStringLiteral("key.info") });
    // Only files are listed, so the two subfolders do not count.
    QCOMPARE(QDir(top.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Segments named without a folder are written beside the output, as the playlist names them.
void TstHardeningOutput::plainSegmentNamesStayBesideTheOutput()
{
    QTemporaryDir folder(m_dir.filePath(QStringLiteral("plainXXXXXX")));
    QVERIFY(folder.isValid());
    std::unique_ptr<CIInput> input = ConvertFixtures::input(m_clip);
    QVERIFY(input);
    const QString output = folder.filePath(QStringLiteral("stream.mpd"));
    // The muxer replaces $RepresentationID$ with the number of the stream, counted from 0, so the
    // first stream's file is start0.m4s, the name looked for below.
    const COOutput record = ConvertFixtures::output(output, "dash", "mpeg4", "aac",
                                                    "-init_seg_name start$RepresentationID$.m4s");
    ConvertRun* run = nullptr;
    QVERIFY(convert(record, *input, &run));
    QVERIFY2(!run->error, qPrintable(run->logText()));
    QVERIFY(QFileInfo::exists(output));
    QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("start0.m4s"))));
    QCOMPARE(partFiles(folder.path()), QStringList());
}

// Every file the muxer wrote goes with the temporary output when the conversion does not finish.
void TstHardeningOutput::segmentsOfAStoppedConversionAreRemoved()
{
    const QString source = ConvertFixtures::longClip();
    QVERIFY2(!source.isEmpty(), qPrintable(TestMedia::lastError()));
    QTemporaryDir folder(m_dir.filePath(QStringLiteral("stoppedXXXXXX")));
    QVERIFY(folder.isValid());
    std::unique_ptr<CIInput> input = ConvertFixtures::input(source);
    QVERIFY(input);
    const QString output = folder.filePath(QStringLiteral("stream.mpd"));
    // One-second segments make the first chunk appear early, long before the long clip is done,
    // which leaves time to stop.
    const COOutput record = ConvertFixtures::output(output, "dash", "mpeg4", "aac", "-seg_duration 1");
    MediaConverter converter;
    ConvertRun run(&converter);
    // Matches the muxer's default names for media segments. The init segments are named
    // differently, so a match means that media data has been written.
    const auto chunks = [&folder] {
        return QDir(folder.path()).entryList({ QStringLiteral("chunk*") }, QDir::Files);
    };
    bool stopAsked = false;
    // Stops the conversion from its own progress signal as soon as a chunk exists. Stopping
    // earlier would leave no segments to remove and the test would prove nothing. The flag keeps
    // Stop() from being called again by later signals.
    connect(&converter, &MediaConverter::progressChanged, this, [&] {
        if (!stopAsked && !chunks().isEmpty()) {
            stopAsked = true;
            converter.Stop();
        }
    });
    QVERIFY(converter.Init(QString(), false, QSize(), 1));
    QVERIFY(converter.AddTask(&record, input.get()));
    // Started by hand rather than through convert(), since the lambda above needs the converter
    // while it is running.
    QVERIFY(converter.Start());
    QVERIFY(run.waitForStop(kConvertTimeoutMs));
    QVERIFY2(stopAsked, "the conversion ended before its first chunk was seen");
    QVERIFY(run.canceled);
    // The folder must be entirely empty: chunks, init segments, playlist and temporary output all
    // have to be gone.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Written out instead of using QTEST_MAIN, because the child's arguments must be caught before
// QtTest reads them as its own options and test names.
int main(int argc, char* argv[])
{
    // Four arguments: the program, the switch, the source and the output.
    if (argc == 4 && qstrcmp(argv[1], kChildSwitch) == 0) {
        // Each branch makes its own application object, since only one may exist in a process. The
        // child needs it for qApp and for the event loop in runChild().
        QGuiApplication app(argc, argv);
        return runChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QGuiApplication app(argc, argv);
    TstHardeningOutput test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hardening_output.moc"
