/*
 * Runs the sheet reader over cue sheets and compares tracks, files, times, names and errors with
 * known answers. A sheet goes in through the constructor, which takes a path, or through
 * readSheet(), which takes raw bytes. Tests with a _data partner draw their rows from it by column
 * name. checkInvariants() holds the rules that good, broken, huge and mutated sheets must meet
 * alike, and the single tests add exact values.
 */
#include "engine/cuesheetreader.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent>

#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The sheet reader over real sheets: tracks, files, starts and lengths in frames, names, text
// encodings, and sheets that are broken in every way a file can be.
class TstCueReader : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase() before the other slots and calls a slot once per row of the
    // _data slot that carries its name, so both names must change together.
    void initTestCase();

    void readsTracksOfOneFile();
    void pregapEndsThePreviousTrack();
    void tracksOfSeveralFiles();
    void titlePerformerFields_data();
    void titlePerformerFields();
    void sheetTags_data();
    void sheetTags();
    void encodings_data();
    void encodings();
    void lineEndsAndCase_data();
    void lineEndsAndCase();
    void missingOrUnreadableSheet();
    void malformedSheets_data();
    void malformedSheets();
    void hugeSheet();
    void readersInParallel();
    void mutationFuzz();

private:
    QString writeSheet(const QString& name, const QByteArray& bytes);
    static void checkInvariants(const CueSheetReader& reader);

    // Shared by the whole class: a sheet stays on disk after its test, and later rows write over
    // the same name.
    QTemporaryDir m_dir;
};

namespace {

// Tracks start at 0, 1.4 and 2.6 seconds, and only the first has a performer of its own. The
// two-space indent matters: a row of lineEndsAndCase_data() replaces it, and hugeSheet() searches
// for it in front of TRACK 03.
const QByteArray kAlbum =
    "REM GENRE Test\n"
    "PERFORMER \"The Band\"\n"
    "TITLE \"The Album\"\n"
    "FILE \"album.flac\" WAVE\n"
    "  TRACK 01 AUDIO\n"
    "    TITLE \"Low\"\n"
    "    PERFORMER \"Ann\"\n"
    "    INDEX 01 00:00:00\n"
    "  TRACK 02 AUDIO\n"
    "    TITLE \"Mid\"\n"
    "    INDEX 01 00:01:30\n"
    "  TRACK 03 AUDIO\n"
    "    TITLE \"High\"\n"
    "    INDEX 01 00:02:45\n";

// Frames are 1/75 s.
double seconds(int m, int s, int f)
{
    // Only the frames are divided, and as a double: seconds(0, 1, 30) is 1 + 30 / 75.0 = 1.4. With
    // an integer 75 the frames would be lost, since 30 / 75 is 0.
    return (m * 60 + s) + f / 75.0;
}

} // namespace

void TstCueReader::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Returns the full path, or an empty string when opening or writing fails, so that a test can tell
// a failed write from a sheet the reader refused.
QString TstCueReader::writeSheet(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // A short write counts as a failure. Zero bytes are fine, because write() then returns 0,
    // which equals the size.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Whatever a sheet holds, every listed track answers sane values.
void TstCueReader::checkInvariants(const CueSheetReader& reader)
{
    // The macros below return from this helper only, so the calling test runs on after a failure.
    // A caller that has to stop must ask QTest::currentTestFailed(), as mutationFuzz() does.
    const int count = reader.getTrackNumber();
    QVERIFY(count >= 0 && count <= 99);
    for (int i = 0; i < count; ++i) {
        QVERIFY(!reader.getTrackFileName(i).isEmpty());
        QVERIFY(reader.getTrackStart(i) >= 0);
        const double start = reader.getTrackStartSeconds(i);
        QVERIFY(std::isfinite(start) && start >= 0.0);
        QCOMPARE(reader.getTrackStart(i), int(std::floor(start)));
        const double length = reader.getTrackLength(i);
        QVERIFY(std::isfinite(length));
        // An unknown length is reported as 0, so the flag and the value must agree.
        QCOMPARE(reader.isTrackLengthKnown(i), length > 0.0);
        // Despite its name, getTrackLastLength() is held to the track's start: 2.6 for the third
        // track of kAlbum, whose own length is unknown.
        QCOMPARE(reader.getTrackLastLength(i), start);
        // Field 0 joins title and performer with a separator of 3 characters, so the bound allows
        // 1024 for each name, 2051 in all.
        QVERIFY(reader.getTitlePerformer(i, 0).size() <= 2 * 1024 + 3);
    }
    // Indexes just outside the list, -1 and count, must give empty or zero answers. With no
    // tracks, count is 0 and index 0 is outside too.
    QCOMPARE(reader.getTrackFileName(count), QString());
    QCOMPARE(reader.getTrackStart(-1), 0);
    QCOMPARE(reader.getTrackLength(count), 0.0);
    QCOMPARE(reader.getTitlePerformer(count, 0), QString());
    // A sheet with one usable track reports no error, however much of the rest was dropped, and a
    // sheet with none must say why.
    QCOMPARE(reader.errorString().isEmpty(), count > 0);
}

void TstCueReader::readsTracksOfOneFile()
{
    const QString path = writeSheet("album.cue", kAlbum);
    QVERIFY(!path.isEmpty());
    const CueSheetReader reader(path);
    QCOMPARE(reader.getTrackNumber(), 3);
    checkInvariants(reader);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(reader.getTrackFileName(i), QStringLiteral("album.flac"));

    // Starts keep their frames; the whole-second start is the same start cut down.
    QCOMPARE(reader.getTrackStartSeconds(0), 0.0);
    QCOMPARE(reader.getTrackStartSeconds(1), seconds(0, 1, 30));
    QCOMPARE(reader.getTrackStartSeconds(2), seconds(0, 2, 45));
    QCOMPARE(reader.getTrackStart(1), 1);
    QCOMPARE(reader.getTrackStart(2), 2);

    QCOMPARE(reader.getTrackLength(0), seconds(0, 1, 30));
    // The next start less its own: 2.6 - 1.4 = 1.2 seconds, which is 1 second and 15 frames.
    QCOMPARE(reader.getTrackLength(1), seconds(0, 1, 15));
    // The last track runs to the end of its file, which only the file knows.
    QVERIFY(!reader.isTrackLengthKnown(2));
    QCOMPARE(reader.getTrackLength(2), 0.0);
    QCOMPARE(reader.getTrackLastLength(2), seconds(0, 2, 45));
}

// A track's INDEX 00 (its pregap) closes the track before it.
void TstCueReader::pregapEndsThePreviousTrack()
{
    // The braces are needed: with round brackets this line would declare a function named reader.
    // The null path names no sheet, and readSheet() supplies the bytes.
    CueSheetReader reader{ QString() };
    reader.readSheet("FILE \"a.wav\" WAVE\n"
                     "TRACK 01 AUDIO\nINDEX 01 00:00:00\n"
                     "TRACK 02 AUDIO\nINDEX 00 01:00:00\nINDEX 01 01:02:00\n");
    QCOMPARE(reader.getTrackNumber(), 2);
    // Track 1 stops at INDEX 00, 60 seconds, while track 2 starts at INDEX 01, 62 seconds. The 2
    // seconds between count towards neither start nor length.
    QCOMPARE(reader.getTrackLength(0), 60.0);
    QCOMPARE(reader.getTrackStartSeconds(1), 62.0);
}

void TstCueReader::tracksOfSeveralFiles()
{
    CueSheetReader reader{ QString() };
    reader.readSheet("FILE \"one.wav\" WAVE\n"
                     "TRACK 01 AUDIO\nINDEX 01 00:00:00\n"
                     "TRACK 02 AUDIO\nINDEX 01 00:10:00\n"
                     "FILE \"sub/two.flac\" FLAC\n"
                     "TRACK 03 AUDIO\nINDEX 01 00:00:00\n"
                     "FILE /abs/three.wav WAVE\n"
                     "TRACK 04 AUDIO\nINDEX 01 00:00:00\n");
    QCOMPARE(reader.getTrackNumber(), 4);
    checkInvariants(reader);
    // Names come back as the sheet writes them, without being joined to a folder.
    QCOMPARE(reader.getTrackFileName(0), QStringLiteral("one.wav"));
    QCOMPARE(reader.getTrackFileName(1), QStringLiteral("one.wav"));
    QCOMPARE(reader.getTrackFileName(2), QStringLiteral("sub/two.flac"));
    QCOMPARE(reader.getTrackFileName(3), QStringLiteral("/abs/three.wav"));
    QCOMPARE(reader.getTrackLength(0), 10.0);
    // The last track of a file that is not the last of the sheet ends with its file too.
    QVERIFY(!reader.isTrackLengthKnown(1));
    QVERIFY(!reader.isTrackLengthKnown(2));
}

void TstCueReader::titlePerformerFields_data()
{
    // trackLines goes between the TRACK and INDEX lines of the sheet that titlePerformerFields()
    // builds. The fields are the joined text, the title alone and the performer alone.
    QTest::addColumn<QByteArray>("trackLines");
    QTest::addColumn<QString>("field0");
    QTest::addColumn<QString>("field1");
    QTest::addColumn<QString>("field2");
    QTest::newRow("title and performer")
        << QByteArray("TITLE \"Song\"\nPERFORMER \"Ann\"\n") << "Song - Ann" << "Song" << "Ann";
    QTest::newRow("the sheet's performer")
        << QByteArray("TITLE \"Song\"\n") << "Song - Band" << "Song" << "Band";
    QTest::newRow("unquoted words") << QByteArray("TITLE Song\n") << "Song - Band" << "Song"
                                    << "Band";
    QTest::newRow("single quotes") << QByteArray("TITLE 'Two words'\n") << "Two words - Band"
                                   << "Two words" << "Band";
}

void TstCueReader::sheetTags_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("genre");
    QTest::newRow("as written") << QByteArray("REM GENRE \"Drum & Bass\"\nREM DATE 1999\nTITLE \"Album\"\n")
                                << "Album" << "1999" << "Drum & Bass";
    QTest::newRow("lower case, unquoted words")
        << QByteArray("rem genre Free Jazz\nrem date \"2001-05\"\n") << "" << "2001-05" << "Free Jazz";
    QTest::newRow("none") << QByteArray("REM COMMENT \"made by hand\"\n") << "" << "" << "";
}

// The date and genre of a sheet stand in comments before its first track; those of a track
// speak for the track only.
void TstCueReader::sheetTags()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, title);
    QFETCH(QString, date);
    QFETCH(QString, genre);
    CueSheetReader reader{ QString() };
    // Each header ends with a newline, so FILE starts a line of its own. The track repeats DATE,
    // GENRE and TITLE with other values, which would show up below if the reader took them for the
    // sheet's.
    reader.readSheet(header + "FILE \"a.wav\" WAVE\nTRACK 01 AUDIO\nREM DATE 1800\nREM GENRE Polka\n"
                     "TITLE \"Song\"\nINDEX 01 00:00:00\n");
    QCOMPARE(reader.getTrackNumber(), 1);
    QCOMPARE(reader.getSheetTitle(), title);
    QCOMPARE(reader.getSheetDate(), date);
    QCOMPARE(reader.getSheetGenre(), genre);
}

void TstCueReader::titlePerformerFields()
{
    QFETCH(QByteArray, trackLines);
    QFETCH(QString, field0);
    QFETCH(QString, field1);
    QFETCH(QString, field2);
    CueSheetReader reader{ QString() };
    // The performer stands before TRACK and so belongs to the sheet, while trackLines belongs to
    // track 1. A row has to end its own lines, or INDEX would run into the last one.
    reader.readSheet("PERFORMER \"Band\"\nFILE \"a.wav\" WAVE\nTRACK 01 AUDIO\n" + trackLines
                     + "INDEX 01 00:00:00\n");
    QCOMPARE(reader.getTrackNumber(), 1);
    QCOMPARE(reader.getTitlePerformer(0, 0), field0);
    QCOMPARE(reader.getTitlePerformer(0, 1), field1);
    QCOMPARE(reader.getTitlePerformer(0, 2), field2);

    CueSheetReader untitled{ QString() };
    untitled.readSheet("FILE \"a.wav\" WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n");
    QCOMPARE(untitled.getTitlePerformer(0, 0), QString());
}

void TstCueReader::encodings_data()
{
    // All the letters fit Latin-1, so the same text can be written in each encoding without loss.
    // The apostrophe in the title also puts a single quote inside double quotes.
    const QString title = QStringLiteral("Caf\u00e9 No\u00ebl \u00e0 l'\u00eele");
    const QString file = QStringLiteral("d\u00e9j\u00e0 vu.flac");
    const QByteArray sheet = QStringLiteral("FILE \"%1\" WAVE\nTRACK 01 AUDIO\nTITLE \"%2\"\n"
                                            "INDEX 01 00:00:00\n")
                                 .arg(file, title)
                                 .toUtf8();
    const QString text = QString::fromUtf8(sheet);
    // The bytes are laid down one at a time, so the result does not depend on the machine's byte
    // order. U+00E9 becomes E9 00 here and 00 E9 in the big-endian sheet.
    QByteArray utf16le("\xFF\xFE", 2);
    for (const QChar c : text) {
        utf16le.append(char(c.unicode() & 0xFF));
        utf16le.append(char(c.unicode() >> 8));
    }
    QByteArray utf16be("\xFE\xFF", 2);
    for (const QChar c : text) {
        utf16be.append(char(c.unicode() >> 8));
        utf16be.append(char(c.unicode() & 0xFF));
    }

    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("file");
    QTest::newRow("UTF-8") << sheet << title << file;
    QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBF") + sheet << title
                                                  << file;
    // No mark sets this row apart from UTF-8, but its bytes do: U+00E9 is the single byte E9, and
    // the space after it in the title cannot continue a UTF-8 sequence.
    QTest::newRow("Latin-1") << text.toLatin1() << title << file;
    QTest::newRow("UTF-16 LE with a byte-order mark") << utf16le << title << file;
    QTest::newRow("UTF-16 BE with a byte-order mark") << utf16be << title << file;
}

void TstCueReader::encodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, title);
    QFETCH(QString, file);
    const QString path = writeSheet("encoded.cue", bytes);
    QVERIFY(!path.isEmpty());
    const CueSheetReader reader(path);
    QCOMPARE(reader.getTrackNumber(), 1);
    QCOMPARE(reader.getTitlePerformer(0, 1), title);
    QCOMPARE(reader.getTrackFileName(0), file);
}

void TstCueReader::lineEndsAndCase_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray crlf = kAlbum;
    crlf.replace("\n", "\r\n");
    QByteArray cr = kAlbum;
    cr.replace("\n", "\r");
    QTest::newRow("CR LF") << crlf;
    // This sheet holds no newline at all, so a reader that split on newlines alone would see a
    // single line.
    QTest::newRow("CR") << cr;
    QTest::newRow("lower case keywords") << kAlbum.toLower();
    // The copy is needed because replace() changes its object and kAlbum is const. Each pair of
    // spaces becomes a line with just a tab and then an empty line, so a keyword indented by four
    // spaces follows two such pairs.
    QTest::newRow("tabs and blank lines") << QByteArray(kAlbum).replace("  ", "\t\n\n");
    QTest::newRow("no final line end") << kAlbum.chopped(1);
}

void TstCueReader::lineEndsAndCase()
{
    QFETCH(QByteArray, bytes);
    CueSheetReader reader{ QString() };
    reader.readSheet(bytes);
    QCOMPARE(reader.getTrackNumber(), 3);
    QCOMPARE(reader.getTrackStartSeconds(2), seconds(0, 2, 45));
    QCOMPARE(reader.getTrackFileName(0).toLower(), QStringLiteral("album.flac"));
}

void TstCueReader::missingOrUnreadableSheet()
{
    const CueSheetReader missing(m_dir.filePath("nowhere.cue"));
    QCOMPARE(missing.getTrackNumber(), 0);
    QVERIFY(!missing.errorString().isEmpty());

    const CueSheetReader folder(m_dir.path());
    QCOMPARE(folder.getTrackNumber(), 0);

    const CueSheetReader empty(writeSheet("empty.cue", QByteArray()));
    QCOMPARE(empty.getTrackNumber(), 0);
    QVERIFY(!empty.errorString().isEmpty());

    // A pipe where the sheet was (named after the loader looked) is refused without waiting
    // for a writer.
    const QString pipe = m_dir.filePath("pipe.cue");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Opening a pipe for reading normally blocks until a writer opens it, so the read runs on a
    // worker thread while the test thread keeps the deadline of 20 seconds.
    QFuture<QString> read = QtConcurrent::run([pipe] { return CueSheetReader(pipe).errorString(); });
    QDeadlineTimer deadline(20000);
    while (!read.isFinished() && !deadline.hasExpired())
        QTest::qWait(20);
    // Noted before the rescue below, which lets the read finish and would hide the wait.
    const bool finished = read.isFinished();
    // A reader stuck on the pipe would also block result() below. O_NONBLOCK keeps the test itself
    // from hanging, because with nobody reading the open fails at once. Closing the descriptor
    // gives the waiting reader its end of file.
    if (!finished) {
        // Wakes the stuck reader with an empty file.
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    const QString error = read.result();
    QVERIFY2(finished, "the reader waited on the pipe");
    QVERIFY2(error.contains(QStringLiteral("pipe")), qPrintable(error));
}

void TstCueReader::malformedSheets_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The number of tracks that must survive the damage.
    QTest::addColumn<int>("tracks");
    const QByteArray file = "FILE \"a.wav\" WAVE\n";
    const QByteArray t1 = "TRACK 01 AUDIO\nINDEX 01 00:00:00\n";
    const QByteArray t2 = "TRACK 02 AUDIO\nINDEX 01 00:05:00\n";

    QTest::newRow("missing closing quote on FILE")
        << QByteArray("FILE \"a.wav WAVE\n") + t1 + t2 << 2;
    QTest::newRow("missing closing quote on TITLE")
        << file + "TRACK 01 AUDIO\nTITLE \"Open\nINDEX 01 00:00:00\n" + t2 << 2;
    QTest::newRow("quote inside a title")
        << file + "TRACK 01 AUDIO\nTITLE \"12\" Single\"\nINDEX 01 00:00:00\n" << 1;
    // After the C++ escapes the title line ends in a backslash and a quote. Were the backslash to
    // escape that quote, the title would stay open; the lines below must still give two tracks.
    QTest::newRow("backslash before the closing quote")
        << file + "TRACK 01 AUDIO\nTITLE \"ends in \\\"\nINDEX 01 00:00:00\n"
               + "TRACK 02 AUDIO\nTITLE \"Two\"\nINDEX 01 00:05:00\n" << 2;
    // Starts of 9, 5 and 20 seconds: the first track would get a length of 5 - 9 = -4, so one of
    // the three has to go.
    QTest::newRow("indexes out of order")
        << file + "TRACK 01 AUDIO\nINDEX 01 00:09:00\n" + t2
               + "TRACK 03 AUDIO\nINDEX 01 00:20:00\n" << 2;
    QTest::newRow("same start twice") << file + t1 + "TRACK 02 AUDIO\nINDEX 01 00:00:00\n" << 1;
    // The minutes overflow 64 bits, the index number 4294967295 would turn into -1 in a 32-bit
    // int, and 99 seconds and 99 frames lie above their limits of 59 and 74. Just track 1
    // survives.
    QTest::newRow("huge numbers")
        << file + t1 + "TRACK 02 AUDIO\nINDEX 01 99999999999999999999:00:00\n"
               + "TRACK 03 AUDIO\nINDEX 4294967295 00:01:00\n"
               + "TRACK 04 AUDIO\nINDEX 01 00:99:99\n" << 1;
    QTest::newRow("negative and odd times")
        << file + t1 + "TRACK 02 AUDIO\nINDEX 01 -1:00:00\nTRACK 03 AUDIO\nINDEX 01 1:2\n"
        << 1;
    QTest::newRow("track without index") << file + "TRACK 01 AUDIO\nTITLE x\n" + t2 << 1;
    QTest::newRow("track without anything") << file + "TRACK 01 AUDIO\n" + t2 << 1;
    // The first track has no file to belong to and is dropped; the one after FILE counts.
    QTest::newRow("track before any file") << t1 + file + t2 << 1;
    QTest::newRow("index before any track") << file + "INDEX 01 00:00:00\n" + t1 << 1;
    QTest::newRow("no track at all") << QByteArray("PERFORMER x\nTITLE y\n") + file << 0;
    QTest::newRow("unknown file type") << QByteArray("FILE \"a.ape\" APE\n") + t1 << 1;
    // The lengths are spelled out because a QByteArray made from a plain literal stops at the
    // first nul: 15 characters and one nul make 16, and 18 characters and two nuls make 20.
    QTest::newRow("nul bytes") << file + QByteArray("TRACK 01 AU\0DIO\n", 16)
                                        + QByteArray("INDEX 01 00:00:00\n\0\0", 20) << 1;
    QTest::newRow("binary junk") << QByteArray(4096, '\xff') + "\x01\x02\x1b[0m\n" << 0;
    QTest::newRow("junk between good lines")
        << file + "\x80\x81\xfe garbage \"\"\" '''\n" + t1 + "\x00\x01\x02\n" + t2 << 2;
    QTest::newRow("long file name")
        << "FILE \"" + QByteArray(5000, 'n') + ".wav\" WAVE\n" + t1 << 1;
    QTest::newRow("long unquoted name") << "FILE " + QByteArray(5000, 'n') + "\n" + t1 << 1;
    QTest::newRow("long REM") << "REM REPLAYGAIN_ALBUM_GAIN " + QByteArray(5000, '9') + "\n"
                                     + file + t1 << 1;
    // The tracks lie a minute apart: for i = 7 the lines are TRACK 08 and INDEX 01 07:00:00. The
    // starts keep rising, so their order gives no reason to drop a track, and the limit of 99 has
    // to.
    QByteArray many = file;
    for (int i = 0; i < 150; ++i)
        many += QStringLiteral("TRACK %1 AUDIO\nINDEX 01 %2:00:00\n")
                    .arg(i + 1, 2, 10, QLatin1Char('0'))
                    .arg(i, 2, 10, QLatin1Char('0'))
                    .toLatin1();
    QTest::newRow("more than 99 tracks") << many << 99;
}

void TstCueReader::malformedSheets()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, tracks);
    const QString path = writeSheet("bad.cue", bytes);
    QVERIFY(!path.isEmpty());
    const CueSheetReader reader(path);
    checkInvariants(reader);
    QCOMPARE(reader.getTrackNumber(), tracks);
}

// Ten megabytes: two good tracks, then junk lines of every kind.
void TstCueReader::hugeSheet()
{
    // Cutting before track 3 puts the junk after the INDEX line of track 2. The broken INDEX 01
    // x:y:z lines fall into that track and must not move its start from 1.4 seconds.
    QByteArray bytes = kAlbum.left(kAlbum.indexOf("  TRACK 03"));
    const QList<QByteArray> junk{ "TITLE \"x\"\n", "\xff\xfe\x00\x01 junk\n", "INDEX 01 x:y:z\n",
                                  "REM COMMENT \"" + QByteArray(300, 'c') + "\"\n",
                                  QByteArray(2000, 'z') + "\n" };
    for (int i = 0; bytes.size() < 10 * 1024 * 1024; ++i)
        bytes += junk[i % junk.size()];
    const QString path = writeSheet("huge.cue", bytes);
    QVERIFY(!path.isEmpty());
    const CueSheetReader reader(path);
    checkInvariants(reader);
    QCOMPARE(reader.getTrackNumber(), 2);
    QCOMPARE(reader.getTrackStartSeconds(1), seconds(0, 1, 30));
}

// The parser keeps its state in globals: readers on several threads must not mix sheets.
void TstCueReader::readersInParallel()
{
    QList<int> counts;
    // The track counts run from 1 to 7 and start over, so neighbouring jobs read different sheets.
    for (int i = 0; i < 64; ++i)
        counts.append(1 + i % 7);
    const QList<bool> results = QtConcurrent::blockingMapped(counts, [](int count) {
        QByteArray sheet = "FILE \"a.wav\" WAVE\n";
        // Each title holds the sheet's own track count: a sheet of five tracks has T5 five times.
        // Titles or tracks from another job's sheet then fail the comparison below.
        for (int t = 0; t < count; ++t)
            sheet += QStringLiteral("TRACK %1 AUDIO\nTITLE \"T%2\"\nINDEX 01 %3:00:00\n")
                         .arg(t + 1)
                         .arg(count)
                         .arg(t)
                         .toLatin1();
        CueSheetReader reader{ QString() };
        reader.readSheet(sheet);
        return reader.getTrackNumber() == count
            && reader.getTitlePerformer(count - 1, 1) == QStringLiteral("T%1").arg(count);
    });
    QVERIFY(!results.contains(false));
}

// Mutations of good sheets: bytes flipped, inserted, deleted, lines duplicated and keywords
// spliced in. The reader must come back every time with sane values. MV_CUE_FUZZ_ITERATIONS
// sets a longer run.
void TstCueReader::mutationFuzz()
{
    const QList<QByteArray> seeds{
        kAlbum,
        "FILE \"one.wav\" WAVE\nTRACK 01 AUDIO\nINDEX 00 00:00:00\nINDEX 01 00:01:00\n"
        "FILE 'two.flac' FLAC\nTRACK 02 MODE1/2352\nFLAGS DCP PRE\nISRC ABC\nINDEX 01 00:00:00\n",
        "\xEF\xBB\xBFPERFORMER \"\xc3\xa9t\xc3\xa9\"\r\nFILE x.wav WAVE\r\nTRACK 01 AUDIO\r\n"
        "PREGAP 00:02:00\r\nINDEX 01 00:00:00\r\nPOSTGAP 00:01:00\r\n",
    };
    // The token of 1100 bytes is longer than the 1024 characters that checkInvariants() allows for
    // a name, and 4294967296 is 2 to the power of 32, which would wrap to 0 in 32 bits. The nul
    // needs its length given, or the array would be empty.
    const QList<QByteArray> tokens{ "FILE ", "TRACK ", "INDEX ", "TITLE ", "PERFORMER ", "REM ",
                                    "\"", "'", ":", "\n", "\r", "99", "00:00:00",
                                    "4294967296", "AUDIO", "WAVE", "REPLAYGAIN_TRACK_GAIN ",
                                    QByteArray(1100, 'q'), QByteArray("\0", 1), "\xff" };
    const int iterations = qEnvironmentVariableIsSet("MV_CUE_FUZZ_ITERATIONS")
        ? qEnvironmentVariableIntValue("MV_CUE_FUZZ_ITERATIONS")
        : 1500;
    // The fixed seed repeats the same choices in every run, so a failure can be reproduced.
    QRandomGenerator random(20261224);
    // One reader takes all the sheets in turn, so readSheet() must leave nothing behind: an old
    // error or track would break the link between errorString() and the count.
    CueSheetReader reader{ QString() };
    for (int n = 0; n < iterations; ++n) {
        QByteArray sheet = seeds[random.bounded(int(seeds.size()))];
        const int mutations = 1 + random.bounded(8);
        for (int m = 0; m < mutations; ++m) {
            // Gives a position from 0 to size - 1. Removals can empty the sheet, and bounded()
            // needs a limit above 0, hence the separate case.
            const int at = sheet.isEmpty() ? 0 : random.bounded(int(sheet.size()));
            switch (random.bounded(5)) {
            case 0:
                if (!sheet.isEmpty())
                    sheet[at] = char(random.bounded(256));
                break;
            case 1:
                sheet.insert(at, tokens[random.bounded(int(tokens.size()))]);
                break;
            case 2:
                sheet.remove(at, random.bounded(16));
                break;
            case 3: {
                // Copies the rest of the line from at and puts the copy in front of it: with at =
                // 1, the lines AB and CD become AB, B and CD. Without a newline ahead, -1 takes
                // everything to the end.
                const qsizetype end = sheet.indexOf('\n', at);
                sheet.insert(at, sheet.mid(at, end < 0 ? -1 : end - at + 1));
                break;
            }
            default:
                sheet.insert(at, char(random.bounded(256)));
                break;
            }
        }
        reader.readSheet(sheet);
        checkInvariants(reader);
        // Stops at the first bad sheet, before the next round replaces it. Base64 brings its nul
        // and control bytes through the log intact.
        if (QTest::currentTestFailed()) {
            qWarning() << "failing sheet:" << sheet.toBase64();
            return;
        }
    }
}

// Starts a QCoreApplication, so no display is needed. The moc output is included after it because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstCueReader)
#include "tst_cue_reader.moc"
