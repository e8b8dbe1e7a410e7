// Streams copied as they are: the packets of the output are the source's, byte for byte, on
// the source's time line from 0; the trims of one file, on their own or merged, are cut at
// their exact pictures (those up to the next key frame coded again) and checked after writing,
// the trims of a merge of several files start at a key frame; sound is copied only when it is already what the profile makes. Outputs that hold
// several tracks keep the other audio tracks and the text subtitles, with their languages.

#include "convertfixtures.h"
#include "convertrun.h"

#include "engine/mediaconverter.h"
#include "engine/mediarecords.h"

#include "support/mediafacts.h"
#include "support/testmedia.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// 4 s, a key frame every second and B-frames between, with AAC at 96 kbit/s.
QString gopSource()
{
    // 100 pictures at 25 fps. With -g and -keyint_min both at 25 and scene-cut detection off, the
    // key frames fall exactly on packets 0, 25, 50 and 75, which is 0, 1, 2 and 3 s. The trim and
    // merge tests count on these positions, so a change to the rate or the interval must be
    // carried over to their numbers.
    return TestMedia::make(
        QStringLiteral("copy_gop.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=4", "-f", "lavfi", "-i",
          "sine=frequency=440:sample_rate=44100:duration=4", "-c:v", "libx264", "-preset",
          "ultrafast", "-g", "25", "-keyint_min", "25", "-sc_threshold", "0", "-bf", "2",
          "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "96k", "-ac", "2" });
}

// The same pictures coded otherwise: a part that cannot follow gopSource() in one stream.
QString otherCodingSource()
{
    // Size, rate, pixel format and codec match gopSource(), so only the encoder's settings set the
    // two apart: here no -bf is given, the key frame interval is 50 and the quality is fixed by
    // -crf. It lasts 2 s, which the merge test adds to the 4 s of gopSource().
    return TestMedia::make(
        QStringLiteral("copy_other.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=2", "-f", "lavfi", "-i",
          "sine=frequency=440:sample_rate=44100:duration=2", "-c:v", "libx264", "-preset",
          "ultrafast", "-g", "50", "-crf", "35", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a",
          "96k", "-ac", "2" });
}

// 2 s: H.264, AAC stereo "eng", and PCM mono at 22.05 kHz "ger", which mp4 cannot hold.
QString pcmTrackSource()
{
    // The explicit -map order fixes the output's order: video, the 440 Hz tone, then the 880 Hz
    // tone. The specifiers a:0 and a:1 count audio streams only, so each codec, channel count and
    // language lands on the track meant for it.
    return TestMedia::make(
        QStringLiteral("copy_pcm_track.mkv"),
        { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=2", "-f", "lavfi", "-i",
          "sine=frequency=440:sample_rate=44100:duration=2", "-f", "lavfi", "-i",
          "sine=frequency=880:sample_rate=22050:duration=2", "-map", "0:v", "-map", "1:a", "-map",
          "2:a", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a:0", "aac",
          "-ac:a:0", "2", "-c:a:1", "pcm_s16le", "-ac:a:1", "1", "-metadata:s:a:0", "language=eng",
          "-metadata:s:a:1", "language=ger" });
}

// 4 s with a key frame every second and two subtitles, the second from 2.5 s to 3.5 s.
QString subtitledSource()
{
    // One line lies wholly before 2 s and the other wholly after it, so a cut at 2 s splits
    // neither, and each half of a joined file carries exactly one.
    const QString text = TestMedia::write(QStringLiteral("copy_subs.srt"),
                                          "1\n00:00:00,500 --> 00:00:01,500\nFirst line\n\n"
                                          "2\n00:00:02,500 --> 00:00:03,500\nSecond line\n\n");
    // An empty path means the text could not be written. Passing the empty string on lets the
    // callers fail on their isEmpty() check, with TestMedia::lastError() as the message, rather
    // than start ffmpeg with an empty input.
    if (text.isEmpty())
        return QString();
    // Subtitles are mapped last and tagged "fre". The tests look for that tag in the output, so it
    // shows that the language came across from this file.
    return TestMedia::make(
        QStringLiteral("copy_subtitled.mkv"),
        { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=4", "-f", "lavfi", "-i",
          "sine=frequency=440:sample_rate=44100:duration=4", "-i", text, "-map", "0:v", "-map",
          "1:a", "-map", "2:s", "-c:v", "libx264", "-preset", "ultrafast", "-g", "25", "-pix_fmt", "yuv420p",
          "-c:a", "aac", "-c:s", "srt", "-metadata:s:s:0", "language=fre" });
}

// 8 s, a key frame every 2 s and B-frames between, with AAC: H.264 in MP4 and in Matroska,
// HEVC (with open groups) in Matroska.
QString cutSource(const QString& fileName)
{
    const QStringList picture{ "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=8", "-f", "lavfi",
                               "-i", "sine=frequency=440:sample_rate=44100:duration=8" };
    const QStringList sound{ "-c:a", "aac", "-b:a", "96k", "-ac", "2" };
    if (fileName.contains(QLatin1String("hevc"))) {
        return TestMedia::make(fileName, picture + QStringList{ "-c:v", "libx265", "-preset", "ultrafast",
                                                                "-x265-params", "keyint=50:min-keyint=50:scenecut=0:bframes=3:log-level=error",
                                                                "-pix_fmt", "yuv420p" } + sound);
    }
    return TestMedia::make(fileName, picture + QStringList{ "-c:v", "libx264", "-preset", "veryfast", "-g", "50",
                                                            "-keyint_min", "50", "-sc_threshold", "0", "-bf", "2",
                                                            "-pix_fmt", "yuv420p" } + sound);
}

// The brightness of one picture of a file, as the ffmpeg tool decodes it: the first, or the
// one shown at seconds.
QByteArray brightnessAt(const QString& path, double seconds = -1.0)
{
    QStringList arguments{ "-v", "error" };
    if (seconds >= 0.0)
        arguments << "-ss" << QString::number(seconds, 'f', 3);
    arguments << "-i" << path << "-frames:v" << "1" << "-f" << "rawvideo" << "-pix_fmt" << "gray" << "-";
    QProcess tool;
    tool.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")), arguments);
    if (!tool.waitForFinished(60000))
        return {};
    return tool.readAllStandardOutput();
}

double meanDifference(const QByteArray& first, const QByteArray& second)
{
    if (first.isEmpty() || first.size() != second.size())
        return 255.0;
    qint64 sum = 0;
    for (int i = 0; i < first.size(); ++i)
        sum += std::abs(int(uchar(first.at(i))) - int(uchar(second.at(i))));
    return double(sum) / first.size();
}

// One packet as ffprobe reports it. Times are in seconds on the file's own time line and can be
// negative, as for the priming of AAC sound.
struct Packet
{
    double pts = 0.0;
    double dts = 0.0;
    // A checksum of the packet's data alone. Times are left out, so packets of different files
    // compare equal when their bytes do.
    QString hash;
    bool key = false;
};

// Runs ffprobe to its end and returns what it wrote to standard output. If it cannot start or
// takes longer than a minute the result is empty, which packetsOf() turns into an empty list.
QByteArray runProbe(const QStringList& arguments)
{
    QProcess probe;
    probe.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")), arguments);
    if (!probe.waitForFinished(60000))
        return {};
    return probe.readAllStandardOutput();
}

// The packets of one stream ("v:0", "a:0"), in file order.
QList<Packet> packetsOf(const QString& path, const QString& stream)
{
    // The hash makes ffprobe checksum each packet's data, so whole streams can be compared without
    // extracting them. File order within one stream is decoding order: with B-frames the dts
    // values rise from packet to packet while the pts values jump back and forth.
    const QByteArray out = runProbe({ "-v", "error", "-select_streams", stream, "-show_packets",
                                      "-show_data_hash", "CRC32", "-of", "json", path });
    QList<Packet> packets;
    // Output that is empty or not JSON gives an empty array here, so a failed probe looks like a
    // stream without packets. Tests that compare two such lists therefore check that the source's
    // list is not empty.
    const QJsonArray list = QJsonDocument::fromJson(out).object().value("packets").toArray();
    for (const QJsonValue& value : list) {
        const QJsonObject object = value.toObject();
        Packet packet;
        packet.pts = object.value("pts_time").toString().toDouble();
        packet.dts = object.value("dts_time").toString().toDouble();
        packet.hash = object.value("data_hash").toString();
        // ffprobe puts K first in the flags of a key frame packet, and other characters may
        // follow, so only the start is compared.
        packet.key = object.value("flags").toString().startsWith(QLatin1Char('K'));
        packets.append(packet);
    }
    return packets;
}

// Comparing two of these lists checks number, order and content of the packets at once, whatever
// their times are.
QStringList hashesOf(const QList<Packet>& packets)
{
    QStringList hashes;
    for (const Packet& packet : packets)
        hashes << packet.hash;
    return hashes;
}

// The text events of a subtitle stream as the ffmpeg tool writes them out as SubRip.
QString subtitleText(const QString& path, int stream)
{
    // Writing each format back as SubRip puts subrip and mov_text streams into one form, so an mp4
    // output can be compared with its Matroska source as plain text. The index counts subtitle
    // streams only, so 0 is the first one whatever comes before it.
    QProcess tool;
    tool.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")),
               { "-v", "error", "-i", path, "-map", QStringLiteral("0:s:%1").arg(stream), "-f", "srt", "-" });
    if (!tool.waitForFinished(60000))
        return {};
    // Carriage returns go so that the patterns with a bare \n match on every platform.
    return QString::fromUtf8(tool.readAllStandardOutput()).remove(QLatin1Char('\r'));
}

} // namespace

class TstCopy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void packetsAreTheSource_data();
    void packetsAreTheSource();
    void trimStartsAtKeyFrame();
    void cutsAtTheExactPicture_data();
    void cutsAtTheExactPicture();
    void mergeCutsAtTheExactPictures_data();
    void mergeCutsAtTheExactPictures();
    void checkCatchesAWrongCut();
    void wrongCutLeavesNothingWhenItsRedoStops();
    void checkLooksAtEveryMergedCut();
    void cutThatCannotBeJoinedIsReencoded_data();
    void cutThatCannotBeJoinedIsReencoded();
    void editReencodes_data();
    void editReencodes();
    void mergeCopiesAlikeParts();
    void mergeReencodesUnlikeParts();
    void audioCopyRule_data();
    void audioCopyRule();
    void keepsEveryAudioTrack_data();
    void keepsEveryAudioTrack();
    void trimsATransportStreamBetweenKeyFrames_data();
    void trimsATransportStreamBetweenKeyFrames();
    void encodesATrackTheFormatCannotHold_data();
    void encodesATrackTheFormatCannotHold();
    void keepsTextSubtitles_data();
    void keepsTextSubtitles();
    void trimShiftsSubtitles();
    void mergeJoinsTracks_data();
    void mergeJoinsTracks();

private:
    bool convert(const QList<CIInput*>& inputs, const COOutput& output, QString* log,
                 QStringList* notes = nullptr);
    // The source under another name: a merge with it joins two files.
    QString sourceCopy();

    // The path of gopSource(), set once in initTestCase() and only read afterwards.
    QString m_source;
    // Removed with everything in it when the test object is destroyed.
    QTemporaryDir m_dir;
    // Counted up for each output that needs a name of its own. It runs on across data rows, so a
    // row never reads a file left by an earlier one.
    int m_outputs = 0;
};

void TstCopy::initTestCase()
{
    // Test mode moves the writable standard locations to separate folders, so a run does not touch
    // the user's own settings. It has to come before anything asks for such a path.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // Nearly every check reads its facts through ffprobe. A failure in initTestCase() makes Qt
    // Test skip all the test functions, so a missing tool shows up as one clear failure here.
    QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty());
    m_source = gopSource();
    QVERIFY2(!m_source.isEmpty(), qPrintable(TestMedia::lastError()));
}

QString TstCopy::sourceCopy()
{
    const QString path = m_dir.filePath(QStringLiteral("source_copy.mp4"));
    if (!QFile::exists(path) && !QFile::copy(m_source, path))
        return QString();
    return path;
}

bool TstCopy::convert(const QList<CIInput*>& inputs, const COOutput& output, QString* log, QStringList* notes)
{
    MediaConverter converter;
    ConvertRun run(&converter);
    if (notes) {
        // What the row is told: warnings and good news alike.
        connect(&converter, &MediaConverter::gotOutputNote, this,
                [notes](const QString& note) { notes->append(note); });
        connect(&converter, &MediaConverter::gotOutputRemark, this,
                [notes](const QString& remark) { notes->append(remark); });
    }
    if (!converter.Init(QString(), false, QSize(160, 120), 0))
        return false;
    std::vector<CIInput> records;
    for (const CIInput* input : inputs)
        records.push_back(*input);
    const bool added = records.size() == 1 ? converter.AddTask(&output, records.data())
                                           : converter.AddMergeTask(&output, int(records.size()), records.data());
    if (!added)
        return false;
    const bool stopped = run.startAndWait();
    *log = run.logText();
    return stopped && !run.error;
}

void TstCopy::packetsAreTheSource_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("format");
    // Matroska keeps milliseconds.
    QTest::addColumn<double>("tolerance");
    // The looser limit for Matroska follows from rounding: an AAC packet lasts 1024 / 44100 =
    // 23.22 ms, so its stamps fall between whole milliseconds and each may be off by up to half of
    // one, with the shift adding its own error.
    QTest::newRow("mp4") << "same.mp4" << QByteArray("mp4") << 1e-4;
    QTest::newRow("mkv") << "same.mkv" << QByteArray("matroska") << 1.5e-3;
}

void TstCopy::packetsAreTheSource()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, format);
    QFETCH(double, tolerance);
    std::unique_ptr<CIInput> input = ConvertFixtures::input(m_source);
    QVERIFY(input);
    const QString path = m_dir.filePath(fileName);
    const COOutput output = ConvertFixtures::output(path, format.constData(), "copy", "copy");
    QString log;
    QStringList notes;
    QVERIFY2(convert({ input.get() }, output, &log, &notes), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("The video is copied as it is")), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("The audio is copied as it is")), qPrintable(log));
    // The row's trim spans the whole file, as every new row's does: nothing is cut, so nothing
    // is coded again or checked, and the row is told of no cut.
    const QString said = notes.join(QLatin1Char('\n'));
    QVERIFY2(!said.contains(QStringLiteral("The cut of")), qPrintable(said));
    QVERIFY2(!log.contains(QStringLiteral("The cut of")), qPrintable(log));

    // Matroska keeps no stamps before 0: the whole file moves by the sound's priming, as a
    // plain remux does.
    const double priming = std::max(0.0, -packetsOf(m_source, QStringLiteral("a:0")).value(0).pts);
    const double shift = format == "matroska" ? priming : 0.0;
    for (const QString& stream : { QStringLiteral("v:0"), QStringLiteral("a:0") }) {
        const QList<Packet> source = packetsOf(m_source, stream);
        const QList<Packet> copied = packetsOf(path, stream);
        QVERIFY(!source.isEmpty());
        QCOMPARE(hashesOf(copied), hashesOf(source));
        for (int i = 0; i < source.size(); ++i) {
            QVERIFY2(std::fabs(copied.at(i).pts - (source.at(i).pts + shift)) <= tolerance,
                     qPrintable(QStringLiteral("%1 packet %2: %3 instead of %4").arg(stream).arg(i)
                                    .arg(copied.at(i).pts).arg(source.at(i).pts)));
            QCOMPARE(copied.at(i).key, source.at(i).key);
        }
    }
}

// In a merge of two files, a trim from 1.4 s starts at the key frame at 1 s: the pictures
// from there, stamped from 0, and the sound with them.
void TstCopy::trimStartsAtKeyFrame()
{
    const QString other = sourceCopy();
    QVERIFY(!other.isEmpty());
    std::unique_ptr<CIInput> input = ConvertFixtures::input(m_source);
    std::unique_ptr<CIInput> next = ConvertFixtures::input(other);
    QVERIFY(input && next);
    input->trimStart = 1.4;
    input->trimLength = 1.6;
    next->trimStart = 0.0;
    next->trimLength = 1.0;
    const QString path = m_dir.filePath(QStringLiteral("trimmed.mp4"));
    const COOutput output = ConvertFixtures::output(path, "mp4", "copy", "copy");
    QString log;
    QVERIFY2(convert({ input.get(), next.get() }, output, &log), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("starts at the key frame at 1.000 s")), qPrintable(log));

    const QList<Packet> source = packetsOf(m_source, QStringLiteral("v:0"));
    const QList<Packet> copied = packetsOf(path, QStringLiteral("v:0"));
    int first = 0;
    while (first < source.size() && !(source.at(first).key && std::fabs(source.at(first).pts - 1.0) < 1e-3))
        ++first;
    QVERIFY(first < source.size());
    QVERIFY(!copied.isEmpty());
    QVERIFY(copied.first().key);
    QVERIFY2(std::fabs(copied.first().pts) < 1e-3, qPrintable(QString::number(copied.first().pts)));
    // Up to the trim's end at 3 s, in decoding order: every picture decoded before it, so that
    // none kept lacks a reference (a couple past it, with B-frames).
    int last = first;
    while (last < source.size() && source.at(last).dts < 3.0 - 1e-6)
        ++last;
    QCOMPARE(hashesOf(copied.mid(0, last - first)), hashesOf(source.mid(first, last - first)));
    for (int i = 0; i < last - first; ++i)
        QVERIFY(std::fabs(copied.at(i).pts - (source.at(first + i).pts - 1.0)) < 1e-3);

    const QList<Packet> sound = packetsOf(path, QStringLiteral("a:0"));
    QVERIFY(!sound.isEmpty());
    QVERIFY2(std::fabs(sound.first().pts) < 0.03, qPrintable(QString::number(sound.first().pts)));
    const MediaFacts facts = MediaFacts::read(path);
    QVERIFY2(facts.duration() > 2.95 && facts.duration() < 3.4, qPrintable(QString::number(facts.duration())));
}

void TstCopy::cutsAtTheExactPicture_data()
{
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<double>("length");
    // The pictures from 3 s to the key frame at 4 s.
    QTest::addColumn<int>("coded");
    QTest::newRow("H.264 in MP4") << "copy_cut_h264.mp4" << QByteArray("mp4") << "mp4" << 2.0 << 25;
    QTest::newRow("H.264 in MKV") << "copy_cut_h264.mkv" << QByteArray("matroska") << "mkv" << 2.0 << 25;
    QTest::newRow("HEVC in MKV") << "copy_cut_hevc.mkv" << QByteArray("matroska") << "mkv" << 2.0 << 25;
    QTest::newRow("HEVC in MP4") << "copy_cut_hevc.mp4" << QByteArray("mp4") << "mp4" << 2.0 << 25;
    // The picture at 5 s is a B-frame decoded after the one at 5.08 s, which the cut leaves
    // out: it is coded again.
    QTest::newRow("H.264 in MP4, end before a B-frame's reference") << "copy_cut_h264.mp4" << QByteArray("mp4") << "mp4"
                                                                   << 2.04 << 26;
}

// A cut from 3 s to 5 s, between the key frames at 2, 4 and 6 s: 2 s long, starting with the
// source's picture at 3 s, the source's own packets after the key frame at 4 s, and the row
// says it is frame-exact.
void TstCopy::cutsAtTheExactPicture()
{
    QFETCH(QString, sourceName);
    QFETCH(QByteArray, format);
    QFETCH(QString, suffix);
    QFETCH(double, length);
    QFETCH(int, coded);
    const QString source = cutSource(sourceName);
    QVERIFY2(!source.isEmpty(), qPrintable(TestMedia::lastError()));
    std::unique_ptr<CIInput> input = ConvertFixtures::input(source);
    QVERIFY(input);
    input->trimStart = 3.0;
    input->trimLength = length;
    const QString path = m_dir.filePath(QStringLiteral("cut_%1.%2").arg(++m_outputs).arg(suffix));
    const COOutput output = ConvertFixtures::output(path, format.constData(), "copy", "copy");
    QString log;
    QStringList notes;
    QVERIFY2(convert({ input.get() }, output, &log, &notes), qPrintable(log));
    const QString said = notes.join(QLatin1Char('\n'));
    QVERIFY2(said.contains(QStringLiteral("is frame-exact: %1 pictures coded again").arg(coded)), qPrintable(said));
    QVERIFY2(!log.contains(QStringLiteral("re-encoded")), qPrintable(log));

    const MediaFacts facts = MediaFacts::read(path);
    QVERIFY2(std::fabs(facts.duration() - length) <= 0.041, qPrintable(QString::number(facts.duration())));
    const double difference = meanDifference(brightnessAt(path), brightnessAt(source, 3.0));
    QVERIFY2(difference < 3.0, qPrintable(QString::number(difference)));
    if (format == "mp4") {
        // Both files start at 0: the last picture is the source's 40 ms before the cut's end.
        const double last = meanDifference(brightnessAt(path, length - 0.04), brightnessAt(source, 3.0 + length - 0.04));
        QVERIFY2(last < 3.0, qPrintable(QString::number(last)));
    }

    // After the key frame at 4 s (which carries the source's parameter sets before it), the
    // pictures are the source's packets.
    const QList<Packet> cut = packetsOf(path, QStringLiteral("v:0"));
    QVERIFY(!cut.isEmpty());
    double first = cut.first().pts;
    for (const Packet& packet : cut)
        first = std::min(first, packet.pts);
    // The source's pictures may stand a little after whole seconds (Matroska moves them by the
    // sound's priming): the cut's first is the first at or after 3 s.
    QHash<qint64, QString> sourceHashes;
    double sourceFirst = 1e9;
    for (const Packet& packet : packetsOf(source, QStringLiteral("v:0"))) {
        sourceHashes.insert(std::llround(packet.pts * 1000.0), packet.hash);
        if (packet.pts >= 3.0 - 1e-6)
            sourceFirst = std::min(sourceFirst, packet.pts);
    }
    int same = 0;
    for (const Packet& packet : cut) {
        const double time = packet.pts - first;
        if (time < 1.001 || time > 1.6)
            continue;
        const qint64 at = std::llround((time + sourceFirst) * 1000.0);
        QVERIFY2(sourceHashes.value(at) == packet.hash, qPrintable(QStringLiteral("picture at %1 s").arg(time)));
        ++same;
    }
    QVERIFY2(same >= 14, qPrintable(QString::number(same)));
}

void TstCopy::mergeCutsAtTheExactPictures_data()
{
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("H.264 in MP4") << "copy_cut_h264.mp4" << QByteArray("mp4") << "mp4";
    QTest::newRow("H.264 in MKV") << "copy_cut_h264.mkv" << QByteArray("matroska") << "mkv";
}

// Two segments of one file, 1-3 s and 5-7 s, between the key frames at 0, 2, 4 and 6 s, merged
// into one output: 4 s long, the source's picture at 1 s first and its picture at 5 s at 2 s,
// and the source's own packets after each part's key frame (2 s and 6 s).
void TstCopy::mergeCutsAtTheExactPictures()
{
    QFETCH(QString, sourceName);
    QFETCH(QByteArray, format);
    QFETCH(QString, suffix);
    const QString source = cutSource(sourceName);
    QVERIFY2(!source.isEmpty(), qPrintable(TestMedia::lastError()));
    std::unique_ptr<CIInput> first = ConvertFixtures::input(source);
    std::unique_ptr<CIInput> second = ConvertFixtures::input(source);
    QVERIFY(first && second);
    first->trimStart = 1.0;
    first->trimLength = 2.0;
    second->trimStart = 5.0;
    second->trimLength = 2.0;
    const QString path = m_dir.filePath(QStringLiteral("merged_cut_%1.%2").arg(++m_outputs).arg(suffix));
    const COOutput output = ConvertFixtures::output(path, format.constData(), "copy", "copy");
    QString log;
    QStringList notes;
    QVERIFY2(convert({ first.get(), second.get() }, output, &log, &notes), qPrintable(log));
    const QString said = notes.join(QLatin1Char('\n'));
    // Each part's 25 pictures up to its key frame, and the few at its end whose references the
    // end leaves out; every other picture is copied.
    const QRegularExpressionMatch exact = QRegularExpression(QStringLiteral("is frame-exact: (\\d+) pictures coded again")).match(said);
    QVERIFY2(exact.hasMatch(), qPrintable(said));
    const int coded = exact.captured(1).toInt();
    QVERIFY2(coded >= 50 && coded <= 60, qPrintable(said));
    QVERIFY2(!log.contains(QStringLiteral("re-encoded")), qPrintable(log));
    QVERIFY2(!log.contains(QStringLiteral("starts at the key frame")), qPrintable(log));

    const MediaFacts facts = MediaFacts::read(path);
    QVERIFY2(std::fabs(facts.duration() - 4.0) <= 0.041, qPrintable(QString::number(facts.duration())));
    const double atStart = meanDifference(brightnessAt(path), brightnessAt(source, 1.0));
    QVERIFY2(atStart < 3.0, qPrintable(QString::number(atStart)));
    const double atJoin = meanDifference(brightnessAt(path, 2.0), brightnessAt(source, 5.0));
    QVERIFY2(atJoin < 3.0, qPrintable(QString::number(atJoin)));
    // The picture before the join is the first part's last.
    const double beforeJoin = meanDifference(brightnessAt(path, 1.96), brightnessAt(source, 2.96));
    QVERIFY2(beforeJoin < 3.0, qPrintable(QString::number(beforeJoin)));

    const QList<Packet> merged = packetsOf(path, QStringLiteral("v:0"));
    QVERIFY(!merged.isEmpty());
    double outputFirst = merged.first().pts;
    for (const Packet& packet : merged)
        outputFirst = std::min(outputFirst, packet.pts);
    // The source's pictures may stand a little after whole seconds (Matroska moves them by the
    // sound's priming): each part starts with the first at or after its cut.
    QHash<qint64, QString> sourceHashes;
    double firstStart = 1e9;
    double secondStart = 1e9;
    for (const Packet& packet : packetsOf(source, QStringLiteral("v:0"))) {
        sourceHashes.insert(std::llround(packet.pts * 1000.0), packet.hash);
        if (packet.pts >= 1.0 - 1e-6)
            firstStart = std::min(firstStart, packet.pts);
        if (packet.pts >= 5.0 - 1e-6)
            secondStart = std::min(secondStart, packet.pts);
    }
    int firstSame = 0;
    int secondSame = 0;
    for (const Packet& packet : merged) {
        const double time = packet.pts - outputFirst;
        const bool inFirst = time > 1.001 && time < 1.6;
        const bool inSecond = time > 3.001 && time < 3.6;
        if (!inFirst && !inSecond)
            continue;
        const double sourceTime = inFirst ? time + firstStart : time - 2.0 + secondStart;
        QVERIFY2(sourceHashes.value(std::llround(sourceTime * 1000.0)) == packet.hash,
                 qPrintable(QStringLiteral("picture at %1 s").arg(time)));
        ++(inFirst ? firstSame : secondSame);
    }
    QVERIFY2(firstSame >= 14, qPrintable(QString::number(firstSame)));
    QVERIFY2(secondSame >= 14, qPrintable(QString::number(secondSame)));
}

// A cut made wrong on purpose (its coded pictures shown three pictures late) does not pass
// the check after writing: the segment is re-encoded on its own, right, and nothing says
// frame-exact.
void TstCopy::checkCatchesAWrongCut()
{
    const QString source = cutSource(QStringLiteral("copy_cut_h264.mkv"));
    QVERIFY2(!source.isEmpty(), qPrintable(TestMedia::lastError()));
    std::unique_ptr<CIInput> input = ConvertFixtures::input(source);
    QVERIFY(input);
    input->trimStart = 3.0;
    input->trimLength = 2.0;
    const QString path = m_dir.filePath(QStringLiteral("wrong_cut.mkv"));
    const COOutput output = ConvertFixtures::output(path, "matroska", "copy", "copy");
    QString log;
    QStringList notes;
    qputenv("MV_TEST_SMARTCUT_SHIFT_FRAMES", "3");
    const bool converted = convert({ input.get() }, output, &log, &notes);
    qunsetenv("MV_TEST_SMARTCUT_SHIFT_FRAMES");
    QVERIFY2(converted, qPrintable(log));
    const QString said = notes.join(QLatin1Char('\n'));
    QVERIFY2(said.contains(QStringLiteral("did not match its source")), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("is re-encoded: its cut did not match the source after writing")),
             qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("frame-exact")), qPrintable(said));
    const MediaFacts facts = MediaFacts::read(path);
    QCOMPARE(facts.codecName(QStringLiteral("video")), QStringLiteral("h264"));
    QVERIFY2(std::fabs(facts.duration() - 2.0) <= 0.041, qPrintable(QString::number(facts.duration())));
    const double difference = meanDifference(brightnessAt(path), brightnessAt(source, 3.0));
    QVERIFY2(difference < 3.0, qPrintable(QString::number(difference)));
}

// A cut found wrong after writing is made again; stopped during that, no output is left: the
// first, inexact one included.
void TstCopy::wrongCutLeavesNothingWhenItsRedoStops()
{
    const QString source = cutSource(QStringLiteral("copy_cut_h264.mkv"));
    QVERIFY2(!source.isEmpty(), qPrintable(TestMedia::lastError()));
    std::unique_ptr<CIInput> input = ConvertFixtures::input(source);
    QVERIFY(input);
    input->trimStart = 3.0;
    input->trimLength = 2.0;
    const QString path = m_dir.filePath(QStringLiteral("wrong_cut_stopped.mkv"));
    const COOutput output = ConvertFixtures::output(path, "matroska", "copy", "copy");
    MediaConverter converter;
    ConvertRun run(&converter);
    bool stopAsked = false;
    connect(&converter, &MediaConverter::gotOutputNote, this, [&](const QString& note) {
        if (note.contains(QStringLiteral("did not match its source")) && !stopAsked) {
            stopAsked = true;
            converter.Stop();
        }
    });
    QVERIFY(converter.Init(QString(), false, QSize(160, 120), 0));
    QVERIFY(converter.AddTask(&output, input.get()));
    qputenv("MV_TEST_SMARTCUT_SHIFT_FRAMES", "3");
    run.startAndWait();
    qunsetenv("MV_TEST_SMARTCUT_SHIFT_FRAMES");
    QVERIFY(stopAsked);
    QVERIFY2(!QFileInfo::exists(path), qPrintable(run.logText()));
}

// Two segments of one file merged, the second's cut made wrong on purpose and the first's
// right: the check after writing finds the second, the whole merge is re-encoded, right, and
// nothing says frame-exact.
void TstCopy::checkLooksAtEveryMergedCut()
{
    const QString source = cutSource(QStringLiteral("copy_cut_h264.mkv"));
    QVERIFY2(!source.isEmpty(), qPrintable(TestMedia::lastError()));
    std::unique_ptr<CIInput> first = ConvertFixtures::input(source);
    std::unique_ptr<CIInput> second = ConvertFixtures::input(source);
    QVERIFY(first && second);
    first->trimStart = 1.0;
    first->trimLength = 2.0;
    second->trimStart = 5.0;
    second->trimLength = 2.0;
    const QString path = m_dir.filePath(QStringLiteral("wrong_merged_cut.mkv"));
    const COOutput output = ConvertFixtures::output(path, "matroska", "copy", "copy");
    QString log;
    QStringList notes;
    qputenv("MV_TEST_SMARTCUT_SHIFT_FRAMES", "3");
    qputenv("MV_TEST_SMARTCUT_SHIFT_FROM", "4");
    const bool converted = convert({ first.get(), second.get() }, output, &log, &notes);
    qunsetenv("MV_TEST_SMARTCUT_SHIFT_FROM");
    qunsetenv("MV_TEST_SMARTCUT_SHIFT_FRAMES");
    QVERIFY2(converted, qPrintable(log));
    const QString said = notes.join(QLatin1Char('\n'));
    QVERIFY2(said.contains(QStringLiteral("did not match its source")), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("is re-encoded: its cut did not match the source after writing")),
             qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("frame-exact")), qPrintable(said));
    const MediaFacts facts = MediaFacts::read(path);
    QVERIFY2(std::fabs(facts.duration() - 4.0) <= 0.041, qPrintable(QString::number(facts.duration())));
    const double atJoin = meanDifference(brightnessAt(path, 2.0), brightnessAt(source, 5.0));
    QVERIFY2(atJoin < 3.0, qPrintable(QString::number(atJoin)));
}

void TstCopy::cutThatCannotBeJoinedIsReencoded_data()
{
    QTest::addColumn<QString>("sourceName");
    QTest::addColumn<QStringList>("coding");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("why");
    // Two segments of the file merged, 1-2 s and 3-5 s, instead of the one from 3 s to 5 s.
    QTest::addColumn<bool>("merged");
    QTest::newRow("MPEG-4 video") << "copy_cut_mpeg4.mkv" << QStringList{ "-c:v", "mpeg4", "-g", "50", "-bf", "2" }
                                  << "mpeg4" << "copied mpeg4 pictures cannot be joined to coded ones here" << false;
    QTest::newRow("MPEG-4 video, merged") << "copy_cut_mpeg4.mkv" << QStringList{ "-c:v", "mpeg4", "-g", "50", "-bf", "2" }
                                          << "mpeg4" << "copied mpeg4 pictures cannot be joined to coded ones here" << true;
    QTest::newRow("interlaced H.264") << "copy_cut_interlaced.mkv"
                                      << QStringList{ "-c:v", "libx264", "-preset", "veryfast", "-g", "50", "-flags",
                                                      "+ildct+ilme", "-x264-params", "tff=1" }
                                      << "h264" << "its pictures are interlaced" << false;
}

// A stream whose cut cannot be joined to copied pictures, on its own or in a merge of its
// segments, is re-encoded whole, cut where it was asked, and its row says why.
void TstCopy::cutThatCannotBeJoinedIsReencoded()
{
    QFETCH(QString, sourceName);
    QFETCH(QStringList, coding);
    QFETCH(QString, codec);
    QFETCH(QString, why);
    QFETCH(bool, merged);
    const QString source = TestMedia::make(sourceName,
                                           QStringList{ "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=6",
                                                        "-pix_fmt", "yuv420p" } + coding);
    QVERIFY2(!source.isEmpty(), qPrintable(TestMedia::lastError()));
    std::unique_ptr<CIInput> input = ConvertFixtures::input(source);
    QVERIFY(input);
    input->trimStart = 3.0;
    input->trimLength = 2.0;
    QList<CIInput*> inputs{ input.get() };
    std::unique_ptr<CIInput> before = ConvertFixtures::input(source);
    QVERIFY(before);
    before->trimStart = 1.0;
    before->trimLength = 1.0;
    if (merged)
        inputs.prepend(before.get());
    const QString path = m_dir.filePath(QStringLiteral("unjoined_%1.mkv").arg(++m_outputs));
    const COOutput output = ConvertFixtures::output(path, "matroska", "copy", "copy");
    QString log;
    QStringList notes;
    QVERIFY2(convert(inputs, output, &log, &notes), qPrintable(log));
    const QString said = notes.join(QLatin1Char('\n'));
    QVERIFY2(said.contains(QStringLiteral("is re-encoded: its cut cannot be joined to copied pictures, because %1").arg(why)),
             qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("frame-exact")), qPrintable(said));
    const MediaFacts facts = MediaFacts::read(path);
    QCOMPARE(facts.codecName(QStringLiteral("video")), codec);
    const double length = merged ? 3.0 : 2.0;
    QVERIFY2(std::fabs(facts.duration() - length) <= 0.041, qPrintable(QString::number(facts.duration())));
}

void TstCopy::editReencodes_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("reason");
    // The second column is the wording the converter logs as its reason, so a change to that text
    // in the engine has to be made here too.
    QTest::newRow("crop") << "crop" << "it is cropped";
    QTest::newRow("brightness") << "brightness" << "its colours are changed";
    QTest::newRow("deinterlace") << "deinterlace" << "it is deinterlaced";
    QTest::newRow("smaller output") << "size" << "the output's size is 160x120";
}

void TstCopy::editReencodes()
{
    QFETCH(QString, edit);
    QFETCH(QString, reason);
    std::unique_ptr<CIInput> input = ConvertFixtures::input(m_source);
    QVERIFY(input);
    const QString path = m_dir.filePath(QStringLiteral("edited_%1.mkv").arg(++m_outputs));
    // Both codecs ask for a copy, so any encoding that follows comes from the edit alone.
    COOutput output = ConvertFixtures::output(path, "matroska", "copy", "copy");
    if (edit == QLatin1String("crop")) {
        input->flags |= CI_FLAG_CROP;
        input->crop = CICrop{ 0, 0, 160, 120 };
    } else if (edit == QLatin1String("brightness")) {
        input->flags |= CI_FLAG_EFFECT;
        input->effect.brightness = 30;
    } else if (edit == QLatin1String("deinterlace")) {
        // Set without a flag, unlike the crop and the brightness: the converter must notice the
        // field by itself.
        input->effect.deinterlace = 1;
    } else {
        // The only case that changes the output record; the others edit the input.
        output.width = 160;
        output.height = 120;
    }
    QString log;
    QVERIFY2(convert({ input.get() }, output, &log), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("is re-encoded: %1").arg(reason)), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("The audio is copied as it is")), qPrintable(log));
    const MediaFacts facts = MediaFacts::read(path);
    QCOMPARE(facts.codecName(QStringLiteral("video")), QStringLiteral("h264"));
    // The codec name would be the same for a copy, since the source is H.264 too. Only differing
    // packets prove that the pictures were encoded again, while the sound next to them must still
    // match byte for byte.
    QVERIFY(hashesOf(packetsOf(path, QStringLiteral("v:0"))) != hashesOf(packetsOf(m_source, QStringLiteral("v:0"))));
    QCOMPARE(hashesOf(packetsOf(path, QStringLiteral("a:0"))), hashesOf(packetsOf(m_source, QStringLiteral("a:0"))));
}

// Trims of two files coded alike follow each other: the second's packets come after the
// first's, at its offset.
void TstCopy::mergeCopiesAlikeParts()
{
    const QString other = sourceCopy();
    QVERIFY(!other.isEmpty());
    std::unique_ptr<CIInput> first = ConvertFixtures::input(m_source);
    std::unique_ptr<CIInput> second = ConvertFixtures::input(other);
    QVERIFY(first && second);
    first->trimStart = 0.0;
    first->trimLength = 1.0;
    second->trimStart = 2.0;
    second->trimLength = 1.0;
    const QString path = m_dir.filePath(QStringLiteral("merged.mp4"));
    const COOutput output = ConvertFixtures::output(path, "mp4", "copy", "copy");
    QString log;
    QVERIFY2(convert({ first.get(), second.get() }, output, &log), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("The video is copied as it is")), qPrintable(log));
    const QList<Packet> source = packetsOf(m_source, QStringLiteral("v:0"));
    const QList<Packet> merged = packetsOf(path, QStringLiteral("v:0"));
    // Each part: the pictures decoded before its end.
    const auto decodedBefore = [&source](int from, double end) {
        int count = 0;
        while (from + count < source.size() && source.at(from + count).dts < end - 1e-6)
            ++count;
        return count;
    };
    const int firstCount = decodedBefore(0, 1.0);
    const int secondCount = decodedBefore(50, 3.0);
    QCOMPARE(merged.size(), firstCount + secondCount);
    QCOMPARE(hashesOf(merged.mid(0, firstCount)), hashesOf(source.mid(0, firstCount)));
    QCOMPARE(hashesOf(merged.mid(firstCount)), hashesOf(source.mid(50, secondCount)));
    // The second part's key frame shows after every picture of the first.
    QVERIFY(merged.at(firstCount).key);
    double firstEnd = 0.0;
    for (int i = 0; i < firstCount; ++i)
        firstEnd = std::max(firstEnd, merged.at(i).pts);
    QVERIFY2(merged.at(firstCount).pts > firstEnd && merged.at(firstCount).pts < 1.2,
             qPrintable(QString::number(merged.at(firstCount).pts)));
    const MediaFacts facts = MediaFacts::read(path);
    QVERIFY2(facts.duration() > 1.95 && facts.duration() < 2.4, qPrintable(QString::number(facts.duration())));
}

void TstCopy::mergeReencodesUnlikeParts()
{
    const QString other = otherCodingSource();
    QVERIFY2(!other.isEmpty(), qPrintable(TestMedia::lastError()));
    std::unique_ptr<CIInput> first = ConvertFixtures::input(m_source);
    std::unique_ptr<CIInput> second = ConvertFixtures::input(other);
    QVERIFY(first && second);
    const QString path = m_dir.filePath(QStringLiteral("merged_unlike.mkv"));
    const COOutput output = ConvertFixtures::output(path, "matroska", "copy", "copy");
    QString log;
    QVERIFY2(convert({ first.get(), second.get() }, output, &log), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("is re-encoded: the parts' video is coded differently")), qPrintable(log));
    const MediaFacts facts = MediaFacts::read(path);
    QCOMPARE(facts.codecName(QStringLiteral("video")), QStringLiteral("h264"));
    // 4 s and 2 s joined whole, with no trims, so the length is the plain sum.
    QVERIFY2(std::fabs(facts.duration() - 6.0) < 0.15, qPrintable(QString::number(facts.duration())));
}

// The source's sound is AAC stereo at 44.1 kHz and 96 kbit/s.
void TstCopy::audioCopyRule_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<int>("bitRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("volume");
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<bool>("copied");
    // In these rows 0 asks for nothing in particular and 256 is the unchanged volume. The bit rate
    // is an upper limit: 128, 96 or no request at all allow a copy of the 96 kbit/s sound, while
    // 64 forces an encode.
    QTest::newRow("same codec, higher rate") << QByteArray("mp4") << QByteArray("aac") << 128 << 2 << 0 << 256 << QByteArray() << true;
    QTest::newRow("same codec, same rate") << QByteArray("matroska") << QByteArray("aac") << 96 << 0 << 44100 << 256 << QByteArray() << true;
    QTest::newRow("same codec, no rate asked") << QByteArray("mp4") << QByteArray("aac") << 0 << 0 << 0 << 256 << QByteArray() << true;
    QTest::newRow("lower bit rate") << QByteArray("mp4") << QByteArray("aac") << 64 << 2 << 0 << 256 << QByteArray() << false;
    QTest::newRow("mono") << QByteArray("mp4") << QByteArray("aac") << 128 << 1 << 0 << 256 << QByteArray() << false;
    QTest::newRow("48 kHz") << QByteArray("mp4") << QByteArray("aac") << 128 << 0 << 48000 << 256 << QByteArray() << false;
    QTest::newRow("louder") << QByteArray("mp4") << QByteArray("aac") << 128 << 0 << 0 << 512 << QByteArray() << false;
    QTest::newRow("other codec") << QByteArray("matroska") << QByteArray("libmp3lame") << 320 << 0 << 0 << 256 << QByteArray() << false;
    // Options for the encoder can take effect only if the sound is encoded, so they rule out a
    // copy even though codec and rate would allow it.
    QTest::newRow("encoder options") << QByteArray("mp4") << QByteArray("aac") << 128 << 0 << 0 << 256 << QByteArray("-aac_coder fast") << false;
}

void TstCopy::audioCopyRule()
{
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, codec);
    QFETCH(int, bitRate);
    QFETCH(int, channels);
    QFETCH(int, sampleRate);
    QFETCH(int, volume);
    QFETCH(QByteArray, options);
    QFETCH(bool, copied);
    std::unique_ptr<CIInput> input = ConvertFixtures::input(m_source);
    QVERIFY(input);
    input->effect.volume = volume;
    // The flag goes with a changed volume only, so the other rows have no effect switched on that
    // could itself prevent the copy.
    if (volume != 256)
        input->flags |= CI_FLAG_EFFECT;
    const QString path = m_dir.filePath(QStringLiteral("sound_%1.%2").arg(++m_outputs).arg(format == "mp4" ? "mp4" : "mkv"));
    // The video is encoded in every row, so the rows differ in their sound and container only.
    COOutput output = ConvertFixtures::output(path, format.constData(), "libx264", codec.constData(),
                                              options.constData());
    // audioParam1 takes the bit rate in kbit/s and audioParam2 the sample rate in Hz.
    output.audioParam1 = bitRate;
    output.channels = channels;
    output.audioParam2 = sampleRate;
    QString log;
    QVERIFY2(convert({ input.get() }, output, &log), qPrintable(log));
    QCOMPARE(log.contains(QStringLiteral("The audio is copied as it is")), copied);
    // Checked apart from the log, so the message and the file must agree in both directions: a row
    // that expects encoding also fails when the packets come out unchanged.
    const bool same = hashesOf(packetsOf(path, QStringLiteral("a:0"))) == hashesOf(packetsOf(m_source, QStringLiteral("a:0")));
    QCOMPARE(same, copied);
}

void TstCopy::keepsEveryAudioTrack_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("videoCodec");
    QTest::addColumn<QByteArray>("audioCodec");
    // The chosen (German, MP3) track as it comes out.
    QTest::addColumn<QString>("chosenCodec");
    QTest::newRow("mkv, encoded") << "tracks.mkv" << QByteArray("matroska") << QByteArray("libx264") << QByteArray("libvorbis") << "vorbis";
    QTest::newRow("mkv, copied") << "tracks_copy.mkv" << QByteArray("matroska") << QByteArray("copy") << QByteArray("copy") << "mp3";
    QTest::newRow("mp4") << "tracks.mp4" << QByteArray("mp4") << QByteArray("libx264") << QByteArray("aac") << "aac";
    QTest::newRow("mov") << "tracks.mov" << QByteArray("mov") << QByteArray("libx264") << QByteArray("aac") << "aac";
}

// The item's chosen track comes first and plays by default; the others follow with their
// languages.
void TstCopy::keepsEveryAudioTrack()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, videoCodec);
    QFETCH(QByteArray, audioCodec);
    QFETCH(QString, chosenCodec);
    const QString source = TestMedia::twoAudio();
    QVERIFY2(!source.isEmpty(), qPrintable(TestMedia::lastError()));
    std::unique_ptr<CIInput> input = ConvertFixtures::input(source);
    QVERIFY(input);
    input->audioStreamId = 2;   // the German track
    const QString path = m_dir.filePath(fileName);
    const COOutput output = ConvertFixtures::output(path, format.constData(), videoCodec.constData(), audioCodec.constData());
    QString log;
    QVERIFY2(convert({ input.get() }, output, &log), qPrintable(log));
    const MediaFacts facts = MediaFacts::read(path);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    QCOMPARE(facts.streamCount(QStringLiteral("audio")), 2);
    const QJsonObject chosen = facts.stream(QStringLiteral("audio"), 0);
    const QJsonObject other = facts.stream(QStringLiteral("audio"), 1);
    QCOMPARE(MediaFacts::tag(chosen, QStringLiteral("language")), QStringLiteral("ger"));
    QCOMPARE(MediaFacts::tag(other, QStringLiteral("language")), QStringLiteral("eng"));
    QCOMPARE(chosen.value("disposition").toObject().value("default").toInt(), 1);
    QCOMPARE(other.value("disposition").toObject().value("default").toInt(), 0);
    QCOMPARE(facts.codecName(QStringLiteral("audio"), 0), chosenCodec);
    // The English track is AAC in the source and every one of these formats holds it.
    QCOMPARE(facts.codecName(QStringLiteral("audio"), 1), QStringLiteral("aac"));
    // A negative result is let through, and any other must be near 2 s, so the track that was not
    // chosen may not be cut short.
    QVERIFY2(MediaFacts::streamDuration(other) < 0.0 || std::fabs(MediaFacts::streamDuration(other) - 2.0) < 0.1,
             qPrintable(QString::number(MediaFacts::streamDuration(other))));
}

void TstCopy::trimsATransportStreamBetweenKeyFrames_data()
{
    QTest::addColumn<double>("trimStart");
    // 100 pictures per interval at 25 fps put key frames at 0 s and 4 s. The first trim starts
    // 1.32 s after one, the second 0.6 s after the other and ends at 5.6 s, still inside the 6 s
    // file.
    QTest::newRow("within the first interval") << 1.32;
    QTest::newRow("late in the last interval") << 4.6;
}

// A transport stream has no index of key frames: the seek to a trim's start lands on any
// picture, and decoding must still begin at the key frame before it, so that the output has
// every picture of the trim.
void TstCopy::trimsATransportStreamBetweenKeyFrames()
{
    QFETCH(double, trimStart);
    const QString source = TestMedia::make(QStringLiteral("copy_keys_4s.ts"),
                                           { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=6",
                                             "-c:v", "libx264", "-preset", "veryfast", "-g", "100",
                                             "-keyint_min", "100", "-sc_threshold", "0", "-pix_fmt", "yuv420p",
                                             "-f", "mpegts" });
    QVERIFY2(!source.isEmpty(), qPrintable(TestMedia::lastError()));
    std::unique_ptr<CIInput> input = ConvertFixtures::input(source);
    QVERIFY(input);
    input->trimStart = trimStart;
    input->trimLength = 1.0;
    const QString path = m_dir.filePath(QStringLiteral("trim_ts_%1.mkv").arg(++m_outputs));
    const COOutput output = ConvertFixtures::output(path, "matroska", "libx264", "aac");
    QString log;
    QVERIFY2(convert({ input.get() }, output, &log), qPrintable(log));
    QProcess probe;
    // With -count_frames ffprobe decodes the stream and counts what comes out, so pictures that
    // cannot be decoded are not taken for present.
    probe.start(QStringLiteral("ffprobe"), { "-v", "error", "-count_frames", "-select_streams", "v",
                                             "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", path });
    QVERIFY(probe.waitForFinished(30000));
    const int frames = QString::fromLatin1(probe.readAllStandardOutput()).trimmed().toInt();
    // 1 s at 25 fps is 25 pictures, and one more or less is allowed for rounding at the cut.
    // Decoding that began after the key frame would lose many more than that.
    QVERIFY2(qAbs(frames - 25) <= 1, qPrintable(QString::number(frames)));
}

void TstCopy::encodesATrackTheFormatCannotHold_data()
{
    QTest::addColumn<double>("trimStart");
    QTest::addColumn<double>("trimLength");
    // A length of 0 stands for the whole file: the test then leaves the input's trim fields alone.
    QTest::newRow("whole") << 0.0 << 0.0;
    QTest::newRow("trimmed") << 0.5 << 1.0;
}

// The PCM track goes into mp4 as the output's AAC, with its language and the profile's sound
// options, for the same length.
void TstCopy::encodesATrackTheFormatCannotHold()
{
    QFETCH(double, trimStart);
    QFETCH(double, trimLength);
    const QString source = pcmTrackSource();
    QVERIFY2(!source.isEmpty(), qPrintable(TestMedia::lastError()));
    std::unique_ptr<CIInput> input = ConvertFixtures::input(source);
    QVERIFY(input);
    if (trimLength > 0.0) {
        input->trimStart = trimStart;
        input->trimLength = trimLength;
    }
    const QString path = m_dir.filePath(QStringLiteral("pcm_track_%1.mp4").arg(++m_outputs));
    COOutput output = ConvertFixtures::output(path, "mp4", "libx264", "aac");
    output.audioParam1 = 96;
    // The profile option serves as a marker. FFmpeg's AAC encoder makes LC unless told otherwise,
    // so "Main" on both tracks shows that the options reached the encoder of the kept track too.
    copyRecordString(output.extraOptions, QByteArray("-profile:a aac_main"));
    QString log;
    QVERIFY2(convert({ input.get() }, output, &log), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("(pcm_s16le) is kept, encoded with aac")), qPrintable(log));
    const MediaFacts facts = MediaFacts::read(path);
    QCOMPARE(facts.streamCount(QStringLiteral("audio")), 2);
    const QJsonObject other = facts.stream(QStringLiteral("audio"), 1);
    QCOMPARE(facts.codecName(QStringLiteral("audio"), 1), QStringLiteral("aac"));
    QCOMPARE(MediaFacts::tag(other, QStringLiteral("language")), QStringLiteral("ger"));
    // The kept track retains its source's mono and 22.05 kHz rather than taking on the form of the
    // main track.
    QCOMPARE(other.value("channels").toInt(), 1);
    QCOMPARE(other.value("sample_rate").toString().toInt(), 22050);
    QCOMPARE(facts.stream(QStringLiteral("audio"), 0).value("profile").toString(), QStringLiteral("Main"));
    QCOMPARE(other.value("profile").toString(), QStringLiteral("Main"));
    const double expected = trimLength > 0.0 ? trimLength : 2.0;
    QVERIFY2(std::fabs(MediaFacts::streamDuration(other) - expected) < 0.1,
             qPrintable(QString::number(MediaFacts::streamDuration(other))));
}

void TstCopy::keepsTextSubtitles_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("codec");
    // Matroska holds SubRip as it is, while the mp4 family stores text as mov_text, so the
    // expected codec depends on the container although the text must not.
    QTest::newRow("mkv") << "subs.mkv" << QByteArray("matroska") << "subrip";
    QTest::newRow("mp4") << "subs.mp4" << QByteArray("mp4") << "mov_text";
    QTest::newRow("mov") << "subs.mov" << QByteArray("mov") << "mov_text";
}

void TstCopy::keepsTextSubtitles()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, format);
    QFETCH(QString, codec);
    const QString source = TestMedia::withSubtitles();
    QVERIFY2(!source.isEmpty(), qPrintable(TestMedia::lastError()));
    std::unique_ptr<CIInput> input = ConvertFixtures::input(source);
    QVERIFY(input);
    const QString path = m_dir.filePath(fileName);
    const COOutput output = ConvertFixtures::output(path, format.constData(), "libx264", "aac");
    QString log;
    QVERIFY2(convert({ input.get() }, output, &log), qPrintable(log));
    const MediaFacts facts = MediaFacts::read(path);
    QCOMPARE(facts.streamCount(QStringLiteral("subtitle")), 2);
    QCOMPARE(facts.codecName(QStringLiteral("subtitle"), 0), codec);
    QCOMPARE(MediaFacts::tag(facts.stream(QStringLiteral("subtitle"), 0), QStringLiteral("language")), QStringLiteral("eng"));
    QCOMPARE(MediaFacts::tag(facts.stream(QStringLiteral("subtitle"), 1), QStringLiteral("language")), QStringLiteral("jpn"));
    // The same events at the same times as in the source.
    const QString english = subtitleText(path, 0);
    // The words are looked for before the comparison, because two failed extractions would both be
    // empty and so compare equal.
    QVERIFY2(english.contains(QStringLiteral("Hello")) && english.contains(QStringLiteral("World")), qPrintable(english));
    QCOMPARE(english, subtitleText(source, 0));
    const QString japanese = subtitleText(path, 1);
    QVERIFY2(japanese.contains(QString::fromUtf8("\xe3\x81\x93\xe3\x82\x93\xe3\x81\xab\xe3\x81\xa1\xe3\x81\xaf")), qPrintable(japanese));
    QCOMPARE(japanese, subtitleText(source, 1));
}

// A trim from 2 s moves the second line to 0.5 s and leaves out the first.
void TstCopy::trimShiftsSubtitles()
{
    const QString source = subtitledSource();
    QVERIFY2(!source.isEmpty(), qPrintable(TestMedia::lastError()));
    // The two containers store subtitle times differently, so both are tried on the same trim.
    for (const char* format : { "matroska", "mp4" }) {
        std::unique_ptr<CIInput> input = ConvertFixtures::input(source);
        QVERIFY(input);
        input->trimStart = 2.0;
        input->trimLength = 2.0;
        const QString path = m_dir.filePath(QStringLiteral("subs_trimmed_%1.%2").arg(++m_outputs)
                                                .arg(qstrcmp(format, "mp4") == 0 ? "mp4" : "mkv"));
        const COOutput output = ConvertFixtures::output(path, format, "libx264", "aac");
        QString log;
        QVERIFY2(convert({ input.get() }, output, &log), qPrintable(log));
        const QString text = subtitleText(path, 0);
        QVERIFY2(!text.contains(QStringLiteral("First line")), qPrintable(text));
        // The source's own time line may start a little after 0 (its sound's priming).
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("00:00:00,5\\d\\d --> 00:00:01,5\\d\\d\nSecond line"))),
                 qPrintable(text));
        QCOMPARE(MediaFacts::tag(MediaFacts::read(path).stream(QStringLiteral("subtitle"), 0), QStringLiteral("language")),
                 QStringLiteral("fre"));
    }
}

void TstCopy::mergeJoinsTracks_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("videoCodec");
    QTest::newRow("mkv, encoded") << QByteArray("matroska") << QByteArray("libx264");
    QTest::newRow("mp4, encoded") << QByteArray("mp4") << QByteArray("libx264");
    // The copied row is the one whose second half must begin on a key frame, which is why the
    // times checked below leave some room.
    QTest::newRow("mkv, copied") << QByteArray("matroska") << QByteArray("copy");
}

// Two halves of a file joined again: each half's subtitle at its place on the joined time line,
// and the further sound track of both halves.
void TstCopy::mergeJoinsTracks()
{
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, videoCodec);
    const QString source = subtitledSource();
    QVERIFY2(!source.isEmpty(), qPrintable(TestMedia::lastError()));
    std::unique_ptr<CIInput> first = ConvertFixtures::input(source);
    std::unique_ptr<CIInput> second = ConvertFixtures::input(source);
    QVERIFY(first && second);
    first->trimStart = 0.0;
    first->trimLength = 2.0;
    // Just after a key frame, so that a copied half starts close to its trim.
    second->trimStart = 2.05;
    second->trimLength = 1.95;
    const QString path = m_dir.filePath(QStringLiteral("joined_%1.%2").arg(++m_outputs).arg(format == "mp4" ? "mp4" : "mkv"));
    const COOutput output = ConvertFixtures::output(path, format.constData(), videoCodec.constData(), "aac");
    QString log;
    QVERIFY2(convert({ first.get(), second.get() }, output, &log), qPrintable(log));
    const QString text = subtitleText(path, 0);
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("00:00:00,5\\d\\d --> 00:00:01,5\\d\\d\nFirst line"))),
             qPrintable(text));
    // The second half starts at 2 s (a little later when copied: after the first half's last
    // picture, from its key frame).
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("00:00:02,[4-7]\\d\\d --> 00:00:03,[4-7]\\d\\d\nSecond line"))),
             qPrintable(text));
}

// Runs with a core application only, so the test needs no display.
QTEST_GUILESS_MAIN(TstCopy)
#include "tst_copy.moc"
