// Conversions of sources with broken time: a frame stamped an hour ahead, a long still that lets
// one packet out as a burst of frames (Pause and Stop must hold inside it), raw streams that
// carry no time stamps at all, and a file cut short.

#include "convertfixtures.h"
#include "convertrun.h"
#include "hardeningfixtures.h"

#include "engine/mediaconverter.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "support/mediafacts.h"
#include "support/testmedia.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

// Upper bound for a whole run, not an expected time: reaching it counts as a hang. It also bounds
// the waits for progress and for a pause in the tests that act in the middle of a run.
constexpr int kConvertTimeoutMs = 120000;
// Serves as the tolerance of the length checks, which allow one frame plus 1 ms for rounding.
constexpr double kFrame = 0.04;   // every fixture here runs at 25 fps

// Pictures a file holds, as the ffprobe tool counts them.
int frameCount(const QString& path)
{
    // ffprobe decodes the whole first video stream to count it, so the result does not rest on
    // what the container claims. The csv output without a section name leaves a bare number, such
    // as "50" and a line end.
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                { "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                  "stream=nb_read_frames", "-of", "csv=p=0", path });
    // A missing ffprobe ends here too, as waiting for a process that never started returns false.
    // The -1 fits none of the expected counts, so the caller's check fails.
    if (!probe.waitForFinished(60000))
        return -1;
    bool ok = false;
    // Empty output or text such as "N/A" leaves ok false and becomes -1, so it cannot be mistaken
    // for a file with 0 pictures.
    const int count = probe.readAllStandardOutput().trimmed().toInt(&ok);
    return ok ? count : -1;
}

} // namespace

// Each test makes a source with TestMedia, turns it into an input record, converts it and then
// judges the log and the output file. Tests that only need the end result go through convert();
// those that pause, stop or cut the source in the middle of a run drive a converter of their own.
class TstHardeningConvert : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void timestampJumpIsBounded_data();
    void timestampJumpIsBounded();
    void pauseAndStopHoldInsideABurst();
    void rawStreamsWithoutTimestamps_data();
    void rawStreamsWithoutTimestamps();
    void fileCutShortSaysSo_data();
    void fileCutShortSaysSo();
    void sourceCutShortWhileConvertingSaysSo_data();
    void sourceCutShortWhileConvertingSaysSo();

private:
    QString outputPath(const QString& name) const;
    // True only says that the run came to its stop in time; a conversion that failed still returns
    // true, so callers look at run->error next. After false from Init or AddTask the converter is
    // already gone, and run must not be used.
    bool convert(const CIInput& input, const QString& output, ConvertRun** run);

    // Declared before the converters, so it is destroyed after them and the folder outlasts
    // whatever they still hold in it.
    QTemporaryDir m_dir;
    // A run is built on a plain pointer to its converter, and callers read the run after convert()
    // has returned. The converters therefore stay alive until the test object goes.
    std::vector<std::unique_ptr<MediaConverter>> m_converters;
};

void TstHardeningConvert::initTestCase()
{
    // A failure here makes Qt Test skip the other tests, which all write into this folder.
    QVERIFY(m_dir.isValid());
}

QString TstHardeningConvert::outputPath(const QString& name) const
{
    return m_dir.filePath(name);
}

bool TstHardeningConvert::convert(const CIInput& input, const QString& output, ConvertRun** run)
{
    auto converter = std::make_unique<MediaConverter>();
    *run = new ConvertRun(converter.get());
    const COOutput record = ConvertFixtures::output(output, "matroska", "mpeg4", "");
    if (!converter->Init(QString(), false, QSize(), 1) || !converter->AddTask(&record, &input))
        return false;
    const bool stopped = (*run)->startAndWait(kConvertTimeoutMs);
    // Kept even when the run did not stop in time, so that the caller's run still has its
    // converter.
    m_converters.push_back(std::move(converter));
    return stopped;
}

void TstHardeningConvert::timestampJumpIsBounded_data()
{
    QTest::addColumn<bool>("wholeTrim");
    // As the task model records a loaded file, and as a record without a trim length.
    QTest::newRow("record of the whole file") << true;
    QTest::newRow("record without trim") << false;
}

void TstHardeningConvert::timestampJumpIsBounded()
{
    QFETCH(bool, wholeTrim);
    const QString source = HardeningFixtures::timestampJump();
    QVERIFY2(!source.isEmpty(), qPrintable(TestMedia::lastError()));
    const double sourceLength = MediaFacts::read(source).duration();
    // Guards the comparison below: if the hour's jump were counted into the source's length, an
    // output of an hour would pass as correct.
    QVERIFY(sourceLength > 1.5 && sourceLength < 2.5);

    std::unique_ptr<CIInput> input = ConvertFixtures::input(source);
    QVERIFY(input);
    // Without a trim length the record gives no end to hold the output to, so the jump has to be
    // recognised from the time stamps.
    if (!wholeTrim)
        input->trimLength = 0.0;
    const QString output = outputPath(wholeTrim ? "jump_trim.mkv" : "jump_untrimmed.mkv");
    ConvertRun* run = nullptr;
    QVERIFY(convert(*input, output, &run));
    QVERIFY2(!run->error, qPrintable(run->logText()));
    QVERIFY2(run->logText().contains(QLatin1String("jumps")), qPrintable(run->logText()));

    const MediaFacts facts = MediaFacts::read(output);
    QVERIFY(facts.isValid());
    // Within one frame of the source's length: neither an hour of one picture, nor cut at the
    // jump.
    QVERIFY2(std::abs(facts.duration() - sourceLength) <= kFrame + 0.001,
             qPrintable(QStringLiteral("%1 s from a %2 s source").arg(facts.duration()).arg(sourceLength)));
    // 2 s at 25 fps are 50 pictures, with one of leeway either way. Filling the hour would give
    // about 90,000, and stopping at the jump about 26.
    const int frames = frameCount(output);
    QVERIFY2(frames >= 49 && frames <= 51, qPrintable(QString::number(frames)));
}

// A 52 s file whose 26th picture stays for 50 s: one packet lets out 1,250 frames.
void TstHardeningConvert::pauseAndStopHoldInsideABurst()
{
    // Pictures are counted from 0, so the 26th is N = 25 at 1.00 s, and N = 26 moves from 1.04 s
    // to 51.04 s. The passthrough mode keeps ffmpeg from filling that gap itself, which would
    // leave no burst to test.
    const QString source = TestMedia::make(
        QStringLiteral("long_still.mkv"),
        { "-f", "lavfi", "-i", "testsrc2=s=640x360:r=25:d=2", "-vf",
          "setpts='if(gte(N\\,26)\\,PTS+50/TB\\,PTS)'", "-fps_mode", "passthrough", "-c:v",
          "mpeg2video", "-bf", "0", "-q:v", "2" });
    QVERIFY2(!source.isEmpty(), qPrintable(TestMedia::lastError()));
    std::unique_ptr<CIInput> input = ConvertFixtures::input(source);
    QVERIFY(input);
    // Shows that the gap reached the file; without the shift the source would last about 2 s and
    // there would be nothing to pause in.
    QVERIFY(input->mediaInfo.duration > 40.0);

    const QString output = outputPath("burst.mkv");
    // Held here instead of going through convert(), which returns only after the run has ended.
    // The run is declared second and so goes before the converter it points to.
    MediaConverter converter;
    ConvertRun run(&converter);
    // A slow encoder keeps the burst going long enough to be paused inside.
    const COOutput record = ConvertFixtures::output(output, "matroska", "ffv1", "");
    QVERIFY(converter.Init(QString(), false, QSize(), 1));
    QVERIFY(converter.AddTask(&record, input.get()));
    QVERIFY(converter.Start());
    // Into the still: past the first second of output.
    QDeadlineTimer into(kConvertTimeoutMs);
    // Events are pumped by hand because the run's fields change only as the converter's signals
    // are delivered. An early stop ends the loop at once and is reported by the next check.
    while (!run.stopped && !into.hasExpired() && (run.progress.isEmpty() || run.progress.last() < 2))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QVERIFY2(!run.stopped, "the conversion ended before the still");
    QVERIFY(converter.Pause());
    QTRY_VERIFY_WITH_TIMEOUT(run.paused > 0, 2000);
    // Lets progress that was already on its way arrive first, so that the value read next is the
    // one the pause really holds.
    QTest::qWait(100);
    // The -1 stands for no progress so far; last() must not be called on an empty list.
    const int heldAt = run.progress.isEmpty() ? -1 : run.progress.last();
    QTest::qWait(600);
    QCOMPARE(run.progress.isEmpty() ? -1 : run.progress.last(), heldAt);
    // Much of the output must still be ahead, or the Stop below would meet a conversion that is
    // almost done.
    QVERIFY(heldAt < 50);

    QVERIFY(converter.Continue());
    // Gives the encoder time to get going again, so that Stop meets a running burst and not a
    // paused one.
    QTest::qWait(50);
    QElapsedTimer stopping;
    stopping.start();
    QVERIFY(converter.Stop());
    // The wait is longer than the 2 s allowed below, so a slow stop fails with its measured time
    // instead of a bare timeout.
    QVERIFY(run.waitForStop(5000));
    QVERIFY2(stopping.elapsed() < 2000, qPrintable(QString::number(stopping.elapsed())));
    QVERIFY(run.canceled);
    QVERIFY(!QFileInfo::exists(output));
}

void TstHardeningConvert::rawStreamsWithoutTimestamps_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("codecArgs");
    QTest::newRow("H.264 elementary stream")
        << "raw.h264" << QStringList{ "-c:v", "libx264", "-preset", "ultrafast", "-f", "h264" };
    QTest::newRow("MPEG-2 elementary stream")
        << "raw.m2v" << QStringList{ "-c:v", "mpeg2video", "-f", "mpeg2video" };
}

void TstHardeningConvert::rawStreamsWithoutTimestamps()
{
    QFETCH(QString, name);
    QFETCH(QStringList, codecArgs);
    // ffmpeg applies options to the file that follows them, so the codec arguments have to come
    // after the input to shape the output.
    const QString source = TestMedia::make(
        name, QStringList{ "-f", "lavfi", "-i", "testsrc2=s=160x120:r=25:d=2" } + codecArgs);
    QVERIFY2(!source.isEmpty(), qPrintable(TestMedia::lastError()));
    std::unique_ptr<CIInput> input = ConvertFixtures::input(source);
    QVERIFY(input);

    const QString output = outputPath(QStringLiteral("from_%1.mkv").arg(name));
    ConvertRun* run = nullptr;
    QVERIFY(convert(*input, output, &run));
    QVERIFY2(!run->error, qPrintable(run->logText()));
    // Every picture, the last one too.
    QCOMPARE(frameCount(output), 50);
    QVERIFY(std::abs(MediaFacts::read(output).duration() - 2.0) <= kFrame + 0.001);
}

void TstHardeningConvert::fileCutShortSaysSo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("formatArgs");
    // Both keep the length they were meant to have at their start.
    QTest::newRow("matroska") << "cut_source.mkv" << QStringList{ "-c:v", "mpeg4", "-c:a", "aac" };
    // With faststart the index is moved ahead of the media data. Otherwise it would lie at the
    // end, be lost with the second half, and the file could not be opened at all.
    QTest::newRow("mp4 with its index first")
        << "cut_source.mp4"
        << QStringList{ "-c:v", "mpeg4", "-c:a", "aac", "-movflags", "+faststart" };
}

void TstHardeningConvert::fileCutShortSaysSo()
{
    QFETCH(QString, name);
    QFETCH(QStringList, formatArgs);
    const QString whole = TestMedia::make(
        name, QStringList{ "-f", "lavfi", "-i", "testsrc2=s=160x120:r=25:d=4", "-f", "lavfi", "-i",
                           "sine=frequency=440:sample_rate=44100:duration=4" }
            + formatArgs);
    QVERIFY2(!whole.isEmpty(), qPrintable(TestMedia::lastError()));
    QFile file(whole);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString cut = TestMedia::write(QStringLiteral("half_") + name, bytes.left(bytes.size() / 2));
    QVERIFY(!cut.isEmpty());
    std::unique_ptr<CIInput> input = ConvertFixtures::input(cut);
    QVERIFY(input);
    // The cut file must still promise nearly its 4 s, since the message under test comes from
    // comparing that promise with what was read.
    QVERIFY(input->mediaInfo.duration > 3.5);

    const QString output = outputPath(QStringLiteral("from_half_%1.mkv").arg(name));
    ConvertRun* run = nullptr;
    QVERIFY(convert(*input, output, &run));
    // What is there is converted, and the log says it is less than the source promised.
    QVERIFY2(!run->error, qPrintable(run->logText()));
    QVERIFY2(run->logText().contains(QLatin1String("shorter than the source")), qPrintable(run->logText()));
    const double length = MediaFacts::read(output).duration();
    // Half the bytes are only roughly half the time, so the limits are wide: clearly something,
    // and clearly less than the 4 s promised.
    QVERIFY2(length > 0.5 && length < 3.5, qPrintable(QString::number(length)));
}

void TstHardeningConvert::sourceCutShortWhileConvertingSaysSo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("formatArgs");
    // Chooses how deep the cut goes: true leaves 4096 bytes, so the file ends before the place
    // reading has reached; false leaves a tenth of it.
    QTest::addColumn<bool>("pastReading");
    QTest::addColumn<QByteArray>("videoCodec");
    const QStringList codecs{ "-c:v", "mpeg4", "-c:a", "aac" };
    QTest::newRow("matroska") << "cut_source.mkv" << codecs << false << QByteArray("mpeg4");
    QTest::newRow("matroska, cut behind the reading")
        << "cut_source.mkv" << codecs << true << QByteArray("mpeg4");
    QTest::newRow("matroska, both streams copied")
        << "cut_source.mkv" << codecs << false << QByteArray("copy");
    // The cut takes the index at the end away as well, so the reading can rely only on what it
    // took from it before.
    QTest::newRow("mp4 with its index last") << "cut_source.mp4" << codecs << false << QByteArray("mpeg4");
    QTest::newRow("mp4 with its index last, cut behind the reading")
        << "cut_source.mp4" << codecs << true << QByteArray("mpeg4");
    QTest::newRow("mp4 with its index last, both streams copied")
        << "cut_source.mp4" << codecs << false << QByteArray("copy");
    QTest::newRow("mp4 with its index first")
        << "cut_source.mp4" << codecs + QStringList{ "-movflags", "+faststart" } << false
        << QByteArray("mpeg4");
}

// The file shrinks under a conversion that has begun (a download restarted, a copy overwritten):
// the conversion ends with what it could read, and the log says the output is the shorter.
void TstHardeningConvert::sourceCutShortWhileConvertingSaysSo()
{
    QFETCH(QString, name);
    QFETCH(QStringList, formatArgs);
    QFETCH(bool, pastReading);
    QFETCH(QByteArray, videoCodec);
    // The number of arguments keeps the two mp4 layouts apart: 4 give long_4_cut_source.mp4, and
    // 6, with faststart, give long_6_cut_source.mp4.
    const QString whole = TestMedia::make(
        QStringLiteral("long_%1_").arg(formatArgs.size()) + name,
        QStringList{ "-f", "lavfi", "-i", "testsrc2=s=64x48:r=25:d=30", "-f", "lavfi", "-i",
                     "sine=frequency=440:sample_rate=22050:duration=30" }
            + formatArgs);
    QVERIFY2(!whole.isEmpty(), qPrintable(TestMedia::lastError()));
    // Each row cuts a copy of its own. The row "matroska, cut behind the reading" becomes
    // shrinking_matroska_cut_behind_the_reading_cut_source.mkv.
    const QString source = outputPath(QStringLiteral("shrinking_%1_").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char(',')) + name);
    QVERIFY(QFile::copy(whole, source));
    std::unique_ptr<CIInput> input = ConvertFixtures::input(source);
    QVERIFY(input);
    QVERIFY(input->mediaInfo.duration > 29.0);

    const QString output = source + QStringLiteral(".out.mkv");
    MediaConverter converter;
    ConvertRun run(&converter);
    QStringList notes;
    connect(&converter, &MediaConverter::gotOutputNote, this, [&notes](const QString& note) { notes << note; });
    const COOutput record = ConvertFixtures::output(output, "matroska", videoCodec.constData(), "aac");
    QVERIFY(converter.Init(QString(), false, QSize(), 1));
    QVERIFY(converter.AddTask(&record, input.get()));
    QVERIFY(converter.Start());
    // Held at its first packet, the source open and being read, while it is cut to a tenth.
    QVERIFY(converter.Pause());
    // Waiting for either outcome lets a run that ended too early fail at once instead of after the
    // full timeout.
    QTRY_VERIFY_WITH_TIMEOUT(run.paused > 0 || run.stopped, kConvertTimeoutMs);
    QVERIFY2(!run.stopped, qPrintable(run.logText()));
    QFile file(source);
    // Shrinks the file in place, so the converter's open handle sees the new end. Deleting and
    // rewriting it would leave that handle on the old, whole file.
    QVERIFY(file.resize(pastReading ? 4096 : QFileInfo(source).size() / 10));
    QVERIFY(converter.Continue());
    QVERIFY(run.waitForStop(kConvertTimeoutMs));

    QVERIFY2(!run.error, qPrintable(run.logText() + notes.join(QLatin1Char('\n'))));
    QVERIFY2(run.logText().contains(QLatin1String("shorter than the source")), qPrintable(run.logText()));
    // The same words go to the task's row as its note.
    QVERIFY2(notes.join(QLatin1Char('\n')).contains(QLatin1String("cut short")), qPrintable(notes.join(QLatin1Char('\n'))));
    const double length = MediaFacts::read(output).duration();
    QVERIFY2(length > 0.0 && length < 25.0, qPrintable(QString::number(length)));
}

// Provides main() with an application object, which the signals and event loops above need. The
// moc file is included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstHardeningConvert)
#include "tst_hardening_convert.moc"
