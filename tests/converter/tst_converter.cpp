/*
 * Runs the converter on small generated clips and checks the files it writes by probing and
 * decoding them again. A typical test gets a clip by name, probes it into an input record, edits
 * that record, converts, then reads the target back. The tests share one temporary folder, a
 * running number that keeps target names apart, and a list that keeps finished converters alive.
 * Tests that steer a run by hand, by pausing, stopping or destroying it, build their own converter
 * and recorder instead of using the common helper.
 */
#include "convertfixtures.h"
#include "convertrun.h"
#include "decodedmedia.h"
#include "engine/mediaconverter.h"
#include "support/mediafacts.h"
#include "engine/mediarecords.h"
#include "support/testmedia.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Fixture = QString (*)();

// Pairs the text a data row uses with the function that makes the clip, so a row needs no function
// pointer and the function is called only when a test asks for that clip.
struct NamedFixture
{
    const char* name;
    Fixture make;
};

// Four seconds at 25 fps without sound. The merge test for missing streams relies on this length,
// on the 320x240 size and on there being no audio stream.
QString videoOnly4s()
{
    return TestMedia::make(QStringLiteral("video_only_4s.mp4"),
                           { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=4", "-c:v",
                             "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p" });
}

// Five seconds of a stereo 440 Hz tone without a picture. Its length is the second term of the 4 +
// 5 = 9 s that merge test expects, and the tone lets it tell real sound from filled-in silence.
QString audioOnly5s()
{
    return TestMedia::make(QStringLiteral("audio_only_5s.wav"),
                           { "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=5",
                             "-ac", "2", "-c:a", "pcm_s16le" });
}

// The keys must match the text in the data rows exactly, case included. The lookup takes the first
// match, so a repeated key would hide the later entry.
const NamedFixture kFixtures[] = {
    { "video with audio", &TestMedia::videoWithAudio },
    { "video only", &TestMedia::videoOnly },
    { "audio only", &TestMedia::audioOnly },
    { "15x300", &TestMedia::video15x300 },
    { "16x16", &TestMedia::video16x16 },
    { "0.8 s", &TestMedia::shortClip800ms },
    { "1.5 s", &TestMedia::shortClip1500ms },
    { "5.1", &TestMedia::surround51 },
    { "two audio", &TestMedia::twoAudio },
    { "interlaced", &TestMedia::interlaced },
    { "anamorphic", &TestMedia::anamorphic },
    { "corrupt", &TestMedia::corrupt },
    { "quadrants", &ConvertFixtures::quadrants },
    { "grey", &ConvertFixtures::grey },
    { "long", &ConvertFixtures::longClip },
    { "mono 880", &ConvertFixtures::mono880 },
    { "video only 4 s", &videoOnly4s },
    { "audio only 5 s", &audioOnly5s },
};

// An empty result stands both for an unknown name and for a maker that returned nothing; FIXTURE
// turns either into a failure that names the requested clip.
QString fixture(const QString& name)
{
    for (const NamedFixture& entry : kFixtures) {
        if (name == QLatin1String(entry.name))
            return entry.make();
    }
    return QString();
}

// A macro rather than a function because QVERIFY2 returns from the function it stands in: a
// missing clip ends the test itself, not just a helper. It therefore fits only functions returning
// void. It expands to two statements and declares var in the caller's scope, so it must not follow
// an unbraced if.
#define FIXTURE(var, name)                                                                     \
    const QString var = fixture(name);                                                         \
    QVERIFY2(!var.isEmpty(), qPrintable(QStringLiteral("fixture %1: %2").arg(name, TestMedia::lastError())))

// Gives the test an owning pointer to a record of its own, free to be edited before the
// conversion. A null pointer means the probe failed and ends the test, as in FIXTURE.
#define INPUT(var, path)                                                                       \
    std::unique_ptr<CIInput> var = ConvertFixtures::input(path);                               \
    QVERIFY2(var, qPrintable(QStringLiteral("cannot probe %1").arg(path)))

// Bytes this process has read through system calls so far; -1 where the system does not say.
qint64 bytesReadByProcess()
{
    // Linux keeps these counters under /proc. The rchar figure also counts reads served from the
    // page cache, so a clip that was generated a moment ago is still counted.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        // Example: "rchar: 4096" loses its first six characters, the key with its colon, and the
        // trimmed rest converts to 4096.
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// A file that cannot be opened gives an empty array, so comparing two results proves something
// only when the file was readable the first time.
QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

// Reads a rate as the probe writes it: "30000/1001" gives about 29.97, "25/1" gives 25. Text
// without exactly one slash, or with a zero denominator, gives 0, which a caller must not divide
// by.
double ratio(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 2 || parts.at(1).toDouble() == 0.0)
        return 0.0;
    return parts.at(0).toDouble() / parts.at(1).toDouble();
}

// Colours as decoded from a lossy file: each channel within a margin.
bool near(const QColor& actual, const QColor& expected, int margin = 40)
{
    // The channels are judged one by one and the margin itself still passes: with the default of
    // 40, (0, 215, 40) counts as green (0, 255, 0), while (0, 214, 0) does not.
    return std::abs(actual.red() - expected.red()) <= margin
        && std::abs(actual.green() - expected.green()) <= margin
        && std::abs(actual.blue() - expected.blue()) <= margin;
}

QString colorText(const QColor& color)
{
    return QStringLiteral("(%1, %2, %3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

} // namespace

// Qt Test runs the private slots in the order declared here, initTestCase first, and runs a slot
// once per row when a partner ending in _data exists. One object lives through the whole run, so
// the folder, the converters and the counter carry over from test to test.
class TstConverter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void outputFields_data();
    void outputFields();
    void extraOptionsReachTheirTargets();
    void sourceStaysUntouched();
    void pathsWithSpacesAndAccents();

    void cropAndZoom_data();
    void cropAndZoom();
    void effects_data();
    void effects();
    void watermark_data();
    void watermark();
    void editsLeaveTheBarsBlack_data();
    void editsLeaveTheBarsBlack();
    void stereo3D_data();
    void stereo3D();
    void volume_data();
    void volume();
    void audioStreamChoice_data();
    void audioStreamChoice();
    void extraAudioInput();

    void mergeLastsTheSumOfItsParts_data();
    void mergeLastsTheSumOfItsParts();
    void mergeFillsStreamsAPartLacks_data();
    void mergeFillsStreamsAPartLacks();

    void progressCountsSecondsOfTheTask();
    void previewPictures_data();
    void previewPictures();
    void pauseHoldsAndContinueResumes();
    void pauseHoldsTheReadingToo();
    void destroyingARunningConverterStopsIt();
    void failuresLeaveNoFile_data();
    void failuresLeaveNoFile();
    void refusesWhatItCannotDo();

private:
    QString outputPath(const QString& name) const;
    // Runs one task to its end and checks that it succeeded.
    bool convert(const COOutput& output, const std::vector<const CIInput*>& inputs,
                 ConvertRun** run = nullptr, int threadCount = 0);
    QStringList leftovers() const;

    // Deleted with its contents when the test object goes. It is declared before m_converters, and
    // members are destroyed in reverse order, so the converters go while the folder still exists.
    QTemporaryDir m_dir;
    // Keeps the converters made by convert() until the end of the run, because tests go on reading
    // the ConvertRun built on such a converter after convert() has returned.
    std::vector<std::unique_ptr<MediaConverter>> m_converters;
    // Tests that run over several rows raise this number and build the target name from it, so
    // that a row does not meet another row's file.
    int m_outputs = 0;
};

void TstConverter::initTestCase()
{
    // A failure here makes Qt Test skip the other slots, which all depend on a usable folder or
    // would tell nothing without one.
    QVERIFY(m_dir.isValid());
}

// Only builds the path; nothing is created. A name used twice points at the earlier file, so names
// must differ between tests.
QString TstConverter::outputPath(const QString& name) const
{
    return m_dir.filePath(name);
}

// Lists hidden names ending in .part, which the tests take for half-written output. QDir::Hidden
// is needed because names starting with a dot are otherwise left out on Unix. Subfolders are not
// searched.
QStringList TstConverter::leftovers() const
{
    return QDir(m_dir.path()).entryList({ QStringLiteral(".*.part") }, QDir::Files | QDir::Hidden);
}

// Queues one task on a new converter and waits for its end. Each step runs only if the ones before
// it succeeded. False covers a refused step, a reported error and a cancel alike, and the log then
// goes out as a warning.
bool TstConverter::convert(const COOutput& output, const std::vector<const CIInput*>& inputs,
                           ConvertRun** run, int threadCount)
{
    auto converter = std::make_unique<MediaConverter>();
    ConvertRun* recorder = new ConvertRun(converter.get());
    // Handed out before anything can fail, so the caller has the recorder and its log even when
    // the result is false.
    if (run)
        *run = recorder;
    bool ok = converter->Init(QString(), false, QSize(160, 120), threadCount);
    // Exactly one input takes the plain task route. An empty list would go to the merge call with
    // a count of 0, a count that refusesWhatItCannotDo expects to be turned down.
    if (inputs.size() == 1) {
        ok = ok && converter->AddTask(&output, inputs.front());
    } else {
        // A merge takes an array of records.
        std::vector<CIInput> array(inputs.size());
        // These are plain member copies: a pointer inside a record, such as the watermark's file
        // name, still refers to the caller's memory, which has to last through the call.
        for (size_t i = 0; i < inputs.size(); ++i)
            array[i] = *inputs[i];
        ok = ok && converter->AddMergeTask(&output, int(array.size()), array.data());
    }
    ok = ok && recorder->startAndWait(240000);
    // Stored before the result is looked at, so the recorder read below, and later by the caller,
    // still has its converter after a failure.
    m_converters.push_back(std::move(converter));
    if (!ok || recorder->error || recorder->canceled) {
        qWarning().noquote() << "conversion failed:\n" << recorder->logText();
        return false;
    }
    return true;
}

// Each field of the output record, probed back from the file written.
void TstConverter::outputFields_data()
{
    // The first eleven columns set up the conversion, the rest say what to find. Where a row
    // leaves a choice to the source, it passes QSize(), which reaches the record as -1 by -1, a
    // frame rate of -1, or 0 for channels and sample rate. An invalid expected size or 0 expected
    // channels means that the stream must be missing; an empty expected aspect skips that check.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("videoCodec");
    QTest::addColumn<QString>("audioCodec");
    QTest::addColumn<QSize>("size");
    // Frames per second times 1000: 29970 is expected back as 30000/1001, and 25000 as 25/1.
    QTest::addColumn<int>("frameRate");
    QTest::addColumn<QSize>("aspect");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("deinterlace");
    QTest::addColumn<QString>("expectedFormat");
    QTest::addColumn<QSize>("expectedSize");
    QTest::addColumn<QString>("expectedRate");
    QTest::addColumn<QString>("expectedAspect");
    QTest::addColumn<int>("expectedChannels");
    QTest::addColumn<int>("expectedSampleRate");

    QTest::newRow("source size and rate kept") << "video with audio" << "mp4" << "libx264" << "aac"
        << QSize() << -1 << QSize() << 0 << 0 << 0 << false
        << "mp4" << QSize(320, 240) << "25/1" << "4:3" << 2 << 44100;
    QTest::newRow("smaller, 29.97 fps, mono, 48 kHz") << "video with audio" << "matroska" << "libx264" << "aac"
        << QSize(160, 120) << 29970 << QSize() << 1 << 48000 << 2 << false
        << "matroska" << QSize(160, 120) << "30000/1001" << "4:3" << 1 << 48000;
    QTest::newRow("display aspect 16:9 on 320x240") << "video with audio" << "mp4" << "libx264" << "aac"
        << QSize(320, 240) << -1 << QSize(16, 9) << 0 << 0 << 1 << false
        << "mp4" << QSize(320, 240) << "25/1" << "16:9" << 2 << 44100;
    // With square pixels 320x240 would show as 4:3. Expecting 16:9 without asking for it means
    // that the source's pixel shape, 4/3 as wide as high, has to survive.
    QTest::newRow("anamorphic source keeps 16:9") << "anamorphic" << "mp4" << "libx264" << ""
        << QSize() << -1 << QSize() << 0 << 0 << 0 << false
        << "mp4" << QSize(320, 240) << "25/1" << "16:9" << 0 << 0;
    // 4:2:0 colour is stored once per 2x2 pixels and needs even sides, so 15 is expected to go
    // down to 14 while 300 stays.
    QTest::newRow("odd width made even") << "15x300" << "matroska" << "libx264" << ""
        << QSize() << -1 << QSize() << 0 << 0 << 0 << false
        << "matroska" << QSize(14, 300) << "25/1" << "" << 0 << 0;
    // Opus has no 44.1 kHz mode, so the 44100 of the source must become 48000. The probe names
    // WebM and Matroska together as "matroska,webm", hence the expected format.
    QTest::newRow("opus picks a rate it takes") << "video with audio" << "webm" << "libvpx-vp9" << "libopus"
        << QSize() << -1 << QSize() << 0 << 0 << 0 << false
        << "matroska" << QSize(320, 240) << "25/1" << "4:3" << 2 << 48000;
    QTest::newRow("5.1 down to stereo mp3") << "5.1" << "mp3" << "" << "libmp3lame"
        << QSize() << -1 << QSize() << 2 << 0 << 0 << false
        << "mp3" << QSize() << "" << "" << 2 << 48000;
    // The channel count is left at 0, to be taken from the source, yet MP3 holds two channels at
    // most: the row expects a mix down to two rather than a failed run.
    QTest::newRow("5.1 kept: mp3 takes two at most") << "5.1" << "mp3" << "" << "libmp3lame"
        << QSize() << -1 << QSize() << 0 << 0 << 0 << false
        << "mp3" << QSize() << "" << "" << 2 << 48000;
    // An audio encoder is named although the source has no sound. The row expects that this
    // neither fails nor adds an empty track.
    QTest::newRow("29.97 source to 25 fps") << "video only" << "avi" << "mpeg4" << "libmp3lame"
        << QSize() << 25000 << QSize() << 0 << 0 << 0 << false
        << "avi" << QSize(320, 240) << "25/1" << "4:3" << 0 << 0;
    // A deinterlacer that gave one frame per field would double the rate; expecting 25/1 pins it
    // to one frame per pair of fields.
    QTest::newRow("interlaced, deinterlaced") << "interlaced" << "mp4" << "libx264" << "aac"
        << QSize() << -1 << QSize() << 0 << 0 << 0 << true
        << "mp4" << QSize(352, 288) << "25/1" << "" << 1 << 48000;
}

// Puts the row's values into the records, converts, and compares the probe's findings stream by
// stream. Where a row expects no stream, the test checks that there is none, so an unwanted track
// fails as well.
void TstConverter::outputFields()
{
    QFETCH(QString, source);
    QFETCH(QString, format);
    QFETCH(QString, videoCodec);
    QFETCH(QString, audioCodec);
    QFETCH(QSize, size);
    QFETCH(int, frameRate);
    QFETCH(QSize, aspect);
    QFETCH(int, channels);
    QFETCH(int, sampleRate);
    QFETCH(int, threads);
    QFETCH(bool, deinterlace);
    QFETCH(QString, expectedFormat);
    QFETCH(QSize, expectedSize);
    QFETCH(QString, expectedRate);
    QFETCH(QString, expectedAspect);
    QFETCH(int, expectedChannels);
    QFETCH(int, expectedSampleRate);

    FIXTURE(path, source);
    INPUT(input, path);
    input->effect.deinterlace = deinterlace ? 1 : 0;
    // The ending .out names no container, so the format has to come from the record and not from
    // the file name.
    const QString target = outputPath(QStringLiteral("fields_%1.out").arg(++m_outputs));
    COOutput output = ConvertFixtures::output(target, format.toLatin1().constData(),
                                              videoCodec.toLatin1().constData(),
                                              audioCodec.toLatin1().constData());
    output.width = size.width();
    output.height = size.height();
    output.frameRate = frameRate;
    output.displayAspectNum = aspect.width();
    output.displayAspectDen = aspect.height();
    output.channels = channels;
    // This field carries the sample rate: the 48000 of the second row has to come back as the
    // stream's sample_rate.
    output.audioParam2 = sampleRate;
    QVERIFY(convert(output, { input.get() }, nullptr, threads));

    const MediaFacts facts = MediaFacts::read(target);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    // Looks for a part of the text because the probe lists several names for one format, as in
    // "mov,mp4,m4a,3gp,3g2,mj2".
    QVERIFY2(facts.formatName().contains(expectedFormat), qPrintable(facts.formatName()));
    if (expectedSize.isValid()) {
        QCOMPARE(facts.streamCount(QStringLiteral("video")), 1);
        QCOMPARE(facts.videoSize(), expectedSize);
        const QJsonObject video = facts.stream(QStringLiteral("video"), 0);
        QCOMPARE(video.value(QStringLiteral("r_frame_rate")).toString(), expectedRate);
        if (!expectedAspect.isEmpty())
            QCOMPARE(video.value(QStringLiteral("display_aspect_ratio")).toString(), expectedAspect);
    } else {
        QCOMPARE(facts.streamCount(QStringLiteral("video")), 0);
    }
    if (expectedChannels > 0) {
        const QJsonObject audio = facts.stream(QStringLiteral("audio"), 0);
        QCOMPARE(audio.value(QStringLiteral("channels")).toInt(), expectedChannels);
        // The probe writes sample_rate as a JSON string, and toInt() on a string value would give
        // 0, so it goes through QString first.
        QCOMPARE(audio.value(QStringLiteral("sample_rate")).toString().toInt(), expectedSampleRate);
    } else {
        QCOMPARE(facts.streamCount(QStringLiteral("audio")), 0);
    }
    // Allows one frame of difference, 1/25 = 0.04 s at 25/1 or about 0.033 s at 30000/1001. For
    // sound alone it is 0.05 s, about two MP3 frames of 1152 samples at 48 kHz. The extra
    // millisecond takes up rounding.
    const double frame = expectedRate.isEmpty() ? 0.05 : 1.0 / ratio(expectedRate);
    QVERIFY2(std::fabs(facts.duration() - input->mediaInfo.duration) <= frame + 1e-3,
             qPrintable(QStringLiteral("%1 s instead of %2 s").arg(facts.duration()).arg(input->mediaInfo.duration)));
}

// The extra options reach the video encoder, the muxer, and the pixel format; what nobody
// takes is logged, hardware switches are noted and ignored.
void TstConverter::extraOptionsReachTheirTargets()
{
    FIXTURE(path, "video with audio");
    INPUT(input, path);
    const QString target = outputPath(QStringLiteral("options.mp4"));
    const COOutput output = ConvertFixtures::output(
        target, "mp4", "libx264", "aac",
        "-preset veryfast -crf 23 -pix_fmt yuv444p -movflags +faststart -nosuchoption 7 -flags2 cudae");
    ConvertRun* run = nullptr;
    QVERIFY(convert(output, { input.get() }, &run));
    const MediaFacts facts = MediaFacts::read(target);
    QCOMPARE(facts.stream(QStringLiteral("video"), 0).value(QStringLiteral("pix_fmt")).toString(),
             QStringLiteral("yuv444p"));
    // faststart puts the index in front of the data.
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // MP4 stores its box names as four plain letters, so a byte search finds them. This check has
    // to come first: indexOf gives -1 for a missing name, and -1 would pass as lying in front of
    // the data.
    QVERIFY(bytes.indexOf("moov") >= 0);
    QVERIFY(bytes.indexOf("moov") < bytes.indexOf("mdat"));
    // x264 writes its settings into the stream.
    QVERIFY(bytes.contains("crf=23.0"));
    QVERIFY2(run->logText().contains(QStringLiteral("-nosuchoption")), qPrintable(run->logText()));
    QVERIFY2(run->logText().contains(QStringLiteral("cudae")), qPrintable(run->logText()));
}

// The hash and the modification time are taken before the probe and compared after the conversion,
// so a change by either step shows. A copy is used because the fixture itself is shared with other
// tests.
void TstConverter::sourceStaysUntouched()
{
    FIXTURE(fixturePath, "video with audio");
    const QString path = outputPath(QStringLiteral("untouched_source.mp4"));
    QVERIFY(QFile::copy(fixturePath, path));
    const QByteArray before = fileHash(path);
    const QDateTime modified = QFileInfo(path).lastModified();
    INPUT(input, path);
    const QString target = outputPath(QStringLiteral("untouched_out.mkv"));
    QVERIFY(convert(ConvertFixtures::output(target, "matroska", "libx264", "aac"), { input.get() }));
    QCOMPARE(fileHash(path), before);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
    QVERIFY(leftovers().isEmpty());
}

// Folder, source and target have spaces and letters outside ASCII, so a path decoded with the
// wrong encoding would miss the source or put the target under another name.
void TstConverter::pathsWithSpacesAndAccents()
{
    FIXTURE(fixturePath, "video with audio");
    const QString folder = m_dir.filePath(QStringLiteral("Vidéos d'été"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("clip ü 1.mp4"));
    QVERIFY(QFile::copy(fixturePath, path));
    INPUT(input, path);
    // The output folder does not exist yet.
    const QString target = QDir(folder).filePath(QStringLiteral("sortie/résultat (1).mkv"));
    QVERIFY(convert(ConvertFixtures::output(target, "matroska", "libx264", "aac"), { input.get() }));
    const MediaFacts facts = MediaFacts::read(target);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    QCOMPARE(facts.videoSize(), QSize(320, 240));
    // The new folder may hold the target and nothing else. Hidden files are listed too, since
    // leftovers() does not look into subfolders and would miss a partial file here.
    QVERIFY(QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden) == QStringList{ QStringLiteral("résultat (1).mkv") });
}

// A 320x240 frame of four colours; the strip across its top (red | green, 16:3) goes into a
// 4:3 frame by each zoom mode.
void TstConverter::cropAndZoom_data()
{
    // The zoom modes as the rows use them: 0 stretches to fill, 1 keeps the aspect with bars, 4
    // fills the frame by cutting the sides, and 5 lies between 1 and 4. The point is a position in
    // the 320x240 output.
    QTest::addColumn<QRect>("crop");
    QTest::addColumn<int>("zoomMode");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("expected");

    const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), white(255, 255, 255), black(0, 0, 0);
    QTest::newRow("full: top left quadrant fills the frame") << QRect(0, 0, 160, 120) << 0 << QPoint(300, 220) << red;
    QTest::newRow("full: bottom right quadrant") << QRect(160, 120, 160, 120) << 0 << QPoint(20, 20) << white;
    QTest::newRow("letterbox: whole quadrant, same aspect") << QRect(0, 120, 160, 120) << 1 << QPoint(10, 10) << blue;
    // At full width the 320x60 strip stays 60 rows high and is centred: (240 - 60) / 2 = 90 black
    // rows above, the picture in rows 90 to 149. So y = 20 lies in the bar and y = 120 in the
    // picture.
    QTest::newRow("letterbox: strip, bars above") << QRect(0, 0, 320, 60) << 1 << QPoint(160, 20) << black;
    QTest::newRow("letterbox: strip, left part") << QRect(0, 0, 320, 60) << 1 << QPoint(20, 120) << red;
    QTest::newRow("letterbox: strip, right part") << QRect(0, 0, 320, 60) << 1 << QPoint(300, 120) << green;
    QTest::newRow("full: strip stretched to the top") << QRect(0, 0, 320, 60) << 0 << QPoint(20, 10) << red;
    // Filling 240 rows from 60 scales by 4, which makes the strip 1280 wide; the middle 320
    // columns come from source columns 120 to 199. Output x = 300 is source column 120 + 300 / 4 =
    // 195, on the green side of the border at 160.
    QTest::newRow("pan & scan: strip fills the top") << QRect(0, 0, 320, 60) << 4 << QPoint(20, 10) << red;
    QTest::newRow("pan & scan: centre cut, green right") << QRect(0, 0, 320, 60) << 4 << QPoint(300, 230) << green;
    // At y = 60 letterbox would still be black, as its picture starts at row 90, but this mode
    // must already show red there and still be black at y = 20. Its picture has to begin somewhere
    // between those rows.
    QTest::newRow("medium: thinner bars") << QRect(0, 0, 320, 60) << 5 << QPoint(160, 20) << black;
    QTest::newRow("medium: picture where letterbox has bars") << QRect(0, 0, 320, 60) << 5 << QPoint(20, 60) << red;
    QTest::newRow("medium: right side cut to green") << QRect(0, 0, 320, 60) << 5 << QPoint(300, 120) << green;
}

void TstConverter::cropAndZoom()
{
    QFETCH(QRect, crop);
    QFETCH(int, zoomMode);
    QFETCH(QPoint, point);
    QFETCH(QColor, expected);

    FIXTURE(path, "quadrants");
    INPUT(input, path);
    input->crop = CICrop{ crop.left(), crop.top(), crop.width(), crop.height() };
    input->zoomMode = zoomMode;
    const QString target = outputPath(QStringLiteral("crop_%1.mp4").arg(++m_outputs));
    // The low crf keeps the coding loss well within the colour margin, while the ultrafast preset
    // keeps the many rows quick.
    COOutput output = ConvertFixtures::output(target, "mp4", "libx264", "aac", "-preset ultrafast -crf 10");
    output.width = 320;
    output.height = 240;
    QVERIFY(convert(output, { input.get() }));

    const QImage frame = DecodedMedia::frameAt(target, 1.0);
    QVERIFY2(!frame.isNull(), qPrintable(DecodedMedia::lastError()));
    QCOMPARE(frame.size(), QSize(320, 240));
    // The mean is taken over 7x7 pixels, three to each side of the point, to even out coding
    // noise. A row's point must therefore keep at least three pixels away from the frame's edge
    // and from colour borders.
    const QColor actual = DecodedMedia::meanColor(frame, QRect(point - QPoint(3, 3), QSize(7, 7)));
    QVERIFY2(near(actual, expected), qPrintable(colorText(actual) + " instead of " + colorText(expected)));
}

// The check column names what effects() looks for in the result. A word it does not know falls
// through to the hue check, so a new kind of check needs its own branch there.
void TstConverter::effects_data()
{
    QTest::addColumn<QString>("effect");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("check");

    QTest::newRow("brightness up") << "brightness" << 60.0 << "brighter";
    QTest::newRow("brightness down") << "brightness" << -60.0 << "darker";
    QTest::newRow("contrast down to flat") << "contrast" << -100.0 << "flat";
    QTest::newRow("saturation down to grey") << "saturation" << -100.0 << "grey";
    // Half a turn of the colour circle takes red at 0 degrees to cyan at 180, which is why the
    // check wants green and blue well above red.
    QTest::newRow("hue half a turn") << "hue" << 100.0 << "cyan";
}

// Measured on the red and white quadrants of the picture.
void TstConverter::effects()
{
    QFETCH(QString, effect);
    QFETCH(double, value);
    QFETCH(QString, check);

    FIXTURE(path, "quadrants");
    INPUT(input, path);
    CIEffect& edits = input->effect;
    // The text picks the one field to change. Whatever is not one of the first three names lands
    // on hue, so a mistyped name would test the wrong edit.
    if (effect == QLatin1String("brightness"))
        edits.brightness = value;
    else if (effect == QLatin1String("contrast"))
        edits.contrast = value;
    else if (effect == QLatin1String("saturation"))
        edits.saturation = value;
    else
        edits.hue = value;
    const QString target = outputPath(QStringLiteral("effect_%1.mp4").arg(++m_outputs));
    QVERIFY(convert(ConvertFixtures::output(target, "mp4", "libx264", "", "-crf 10"), { input.get() }));

    const QImage frame = DecodedMedia::frameAt(target, 1.0);
    QVERIFY2(!frame.isNull(), qPrintable(DecodedMedia::lastError()));
    // The areas lie well inside their 160x120 quadrants, red for example at 40 to 119 by 30 to 89,
    // so blurred colour at the borders does not enter the means.
    const QRect redArea(40, 30, 80, 60);
    const QRect whiteArea(200, 150, 80, 60);
    const QRect blueArea(40, 150, 80, 60);
    const QColor red = DecodedMedia::meanColor(frame, redArea);
    // Index 3 stands for luma here. With the usual weights 0.299, 0.587 and 0.114, pure red gives
    // 0.299 x 255 = 76 and pure blue 29, the figures from which the thresholds below start.
    const double redLuma = DecodedMedia::mean(frame, redArea, 3);
    const double blueLuma = DecodedMedia::mean(frame, blueArea, 3);
    const double whiteLuma = DecodedMedia::mean(frame, whiteArea, 3);
    const QString seen = QStringLiteral("red %1, luma red %2 blue %3 white %4")
                             .arg(colorText(red)).arg(redLuma).arg(blueLuma).arg(whiteLuma);
    // The source: red luma about 76, blue about 29, white 255.
    if (check == QLatin1String("brighter"))
        QVERIFY2(redLuma > 76 + 20 && blueLuma > 29 + 20, qPrintable(seen));
    else if (check == QLatin1String("darker"))
        QVERIFY2(redLuma < 76 - 20 && whiteLuma < 255 - 40, qPrintable(seen));
    else if (check == QLatin1String("flat"))
        QVERIFY2(std::fabs(whiteLuma - blueLuma) < 25, qPrintable(seen));
    else if (check == QLatin1String("grey"))
        QVERIFY2(std::abs(red.red() - red.green()) < 25 && std::abs(red.red() - red.blue()) < 25, qPrintable(seen));
    else
        QVERIFY2(red.green() > red.red() + 60 && red.blue() > red.red() + 60, qPrintable(seen));
}

void TstConverter::watermark_data()
{
    QTest::addColumn<int>("transparency");
    QTest::addColumn<QColor>("inside");

    // Green over grey 128: opaque, then half way.
    QTest::newRow("opaque") << 0 << QColor(0, 255, 0);
    // Transparency is in percent. At 50 the mark and the grey count half each: (0 + 128) / 2 = 64
    // for red and blue, (255 + 128) / 2 = 191 for green.
    QTest::newRow("half transparent") << 50 << QColor(64, 191, 64);
}

// Does not go through convert(), because the input record has to be wiped between AddTask and the
// start.
void TstConverter::watermark()
{
    QFETCH(int, transparency);
    QFETCH(QColor, inside);

    FIXTURE(path, "grey");
    // The 10x10 picture has to fill a rectangle of 80x60, so it is scaled by 8 across and by 6
    // down: the record's size counts, not the picture's own aspect.
    const QString picture = ConvertFixtures::solidPicture(m_dir.path(), QColor(0, 255, 0), QSize(10, 10));
    QVERIFY(!picture.isEmpty());
    const QString target = outputPath(QStringLiteral("watermark_%1.mp4").arg(++m_outputs));
    const COOutput output = ConvertFixtures::output(target, "mp4", "libx264", "aac", "-crf 10");

    auto converter = std::make_unique<MediaConverter>();
    ConvertRun* run = new ConvertRun(converter.get());
    QVERIFY(converter->Init(QString(), false, QSize(), 0));
    {
        // The converter keeps its own copies: the record and the name it points at go away.
        INPUT(input, path);
        QByteArray name = picture.toUtf8();
        input->waterMark.file = name.constData();
        input->waterMark.left = 200;
        input->waterMark.top = 40;
        input->waterMark.width = 80;
        input->waterMark.height = 60;
        input->waterMark.transparency = transparency;
        QVERIFY(converter->AddTask(&output, input.get()));
        // Overwriting makes a kept pointer show itself. The name would read as a row of x and the
        // record as 0xff bytes, whereas memory that was merely freed might still hold the old
        // values and let the test pass.
        name.fill('x');
        std::memset(input.get(), 0xff, sizeof(CIInput));
    }
    QVERIFY(run->startAndWait());
    QVERIFY2(!run->error, qPrintable(run->logText()));

    const QImage frame = DecodedMedia::frameAt(target, 1.0);
    QVERIFY2(!frame.isNull(), qPrintable(DecodedMedia::lastError()));
    // The mark covers x 200 to 279 and y 40 to 99. This sample, 220 to 259 by 55 to 84, lies
    // inside; the narrow ones further down, at x 194 to 196 and y 104 to 106, lie a few pixels
    // beyond its left and lower edges.
    const QColor marked = DecodedMedia::meanColor(frame, QRect(220, 55, 40, 30));
    const QColor outside = DecodedMedia::meanColor(frame, QRect(40, 150, 60, 40));
    QVERIFY2(near(marked, inside, 20), qPrintable(colorText(marked)));
    QVERIFY2(near(outside, QColor(128, 128, 128), 20), qPrintable(colorText(outside)));
    // The rectangle's edges are where it says.
    QVERIFY2(near(DecodedMedia::meanColor(frame, QRect(194, 60, 3, 3)), QColor(128, 128, 128), 30), "left of it");
    QVERIFY2(near(DecodedMedia::meanColor(frame, QRect(230, 104, 3, 3)), QColor(128, 128, 128), 30), "below it");
}

// The left half of the four colours (red over blue, 160x240) letterboxed into 320x240: bars
// of 80 pixels either side. Each edit changes the picture; the bars stay black.
void TstConverter::editsLeaveTheBarsBlack_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QRect>("bar");
    QTest::addColumn<QRect>("picture");
    // A lower bound that the picture must exceed, not an expected value. It proves that the edit
    // did reach the picture while the bar beside it stayed black.
    QTest::addColumn<double>("pictureLuma");

    // The red picture's luma is about 76 before any edit.
    QTest::newRow("brightness") << "brightness" << QRect(10, 100, 40, 40) << QRect(130, 40, 60, 40) << 96.0;
    // Less contrast pulls values towards the middle, so dark red gets lighter. Black bars would
    // turn grey in the same way if the edit touched them.
    QTest::newRow("contrast") << "contrast" << QRect(270, 100, 40, 40) << QRect(130, 40, 60, 40) << 96.0;
    QTest::newRow("watermark over the whole view") << "watermark" << QRect(10, 100, 40, 40)
                                                   << QRect(130, 40, 60, 40) << 200.0;
    // The right view's picture moves right by the depth inside its own frame, not into the bar.
    QTest::newRow("3D side by side") << "3D" << QRect(561, 40, 6, 40) << QRect(450, 40, 60, 40) << 50.0;
}

void TstConverter::editsLeaveTheBarsBlack()
{
    QFETCH(QString, edit);
    QFETCH(QRect, bar);
    QFETCH(QRect, picture);
    QFETCH(double, pictureLuma);

    FIXTURE(path, "quadrants");
    INPUT(input, path);
    input->crop = CICrop{ 0, 0, 160, 240 };
    input->zoomMode = 1;
    const QString mark = ConvertFixtures::solidPicture(m_dir.path(), QColor(255, 255, 255), QSize(8, 8));
    QVERIFY(!mark.isEmpty());
    // Kept in a variable that lives to the end of the test, since the record stores only a pointer
    // to these bytes and convert() reads it further down.
    const QByteArray markName = mark.toUtf8();
    if (edit == QLatin1String("brightness")) {
        input->effect.brightness = 60;
    } else if (edit == QLatin1String("contrast")) {
        input->effect.contrast = -60;
    } else if (edit == QLatin1String("watermark")) {
        input->waterMark.file = markName.constData();
        input->waterMark.left = 0;
        input->waterMark.top = 0;
        input->waterMark.width = 320;
        input->waterMark.height = 240;
        input->waterMark.transparency = 0;
    } else {
        input->flags |= CI_FLAG_3D;
        input->video3D.output3DType = 1;
        input->video3D.depth = 10;
    }
    const QString target = outputPath(QStringLiteral("bars_%1.mp4").arg(++m_outputs));
    COOutput output = ConvertFixtures::output(target, "mp4", "libx264", "aac", "-crf 10");
    // This is the size of one view. In the 3D row the frame holds two of them side by side and is
    // 640 wide, so that row can sample beyond x = 320.
    output.width = 320;
    output.height = 240;
    QVERIFY(convert(output, { input.get() }));

    const QImage frame = DecodedMedia::frameAt(target, 1.0);
    QVERIFY2(!frame.isNull(), qPrintable(DecodedMedia::lastError()));
    const QColor barColor = DecodedMedia::meanColor(frame, bar);
    QVERIFY2(near(barColor, QColor(0, 0, 0), 16), qPrintable(QStringLiteral("bar ") + colorText(barColor)));
    const double luma = DecodedMedia::mean(frame, picture, 3);
    QVERIFY2(luma > pictureLuma, qPrintable(QStringLiteral("picture luma %1").arg(luma)));
}

// From a 2D source of four colours (320x240), with a depth of 10 pixels.
void TstConverter::stereo3D_data()
{
    // The point is a position in the whole output frame. (-1, -1) marks the anaglyph rows, which
    // have no single expected colour and are judged by comparing two areas instead.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("switched");
    QTest::addColumn<QSize>("frameSize");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("expected");

    const QColor red(255, 0, 0), black(0, 0, 0);
    QTest::newRow("side by side: left view") << 1 << false << QSize(640, 240) << QPoint(80, 60) << red;
    QTest::newRow("side by side: right view") << 1 << false << QSize(640, 240) << QPoint(400, 60) << red;
    // The right view starts at x = 320 and its picture is moved right by 10, which leaves columns
    // 320 to 329 black. The sample around 323 covers 322 to 324.
    QTest::newRow("side by side: right view moved by the depth") << 1 << false << QSize(640, 240) << QPoint(323, 60) << black;
    // Switching puts the moved view first, so the black strip is now at columns 0 to 9 of the
    // whole frame.
    QTest::newRow("side by side switched: moved view on the left") << 1 << true << QSize(640, 240) << QPoint(3, 60) << black;
    QTest::newRow("side by side half: squeezed views") << 2 << false << QSize(320, 240) << QPoint(40, 60) << red;
    // Both views are squeezed to 160 columns. Here x = 200 is column 40 of the right half, which
    // stands for column 80 of the full view, still within the red quadrant.
    QTest::newRow("side by side half: right view") << 2 << false << QSize(320, 240) << QPoint(200, 60) << red;
    QTest::newRow("top and bottom: lower view") << 3 << false << QSize(320, 480) << QPoint(80, 300) << red;
    // Each view has 120 rows here, so y = 150 is row 30 of the lower one and stands for row 60 of
    // the full picture. Without the lower view this point would show blue.
    QTest::newRow("top and bottom half") << 4 << false << QSize(320, 240) << QPoint(80, 150) << red;
    QTest::newRow("anaglyph red/cyan Dubois") << 13 << false << QSize(320, 240) << QPoint(-1, -1) << QColor();
    QTest::newRow("anaglyph green/magenta") << 16 << false << QSize(320, 240) << QPoint(-1, -1) << QColor();
    QTest::newRow("anaglyph amber/blue") << 19 << false << QSize(320, 240) << QPoint(-1, -1) << QColor();
}

void TstConverter::stereo3D()
{
    QFETCH(int, type);
    QFETCH(bool, switched);
    QFETCH(QSize, frameSize);
    QFETCH(QPoint, point);
    QFETCH(QColor, expected);

    FIXTURE(path, "quadrants");
    INPUT(input, path);
    input->flags |= CI_FLAG_3D;
    input->video3D.output3DType = type;
    input->video3D.depth = 10;
    input->video3D.switchLeftRight = switched ? 1 : 0;
    const QString target = outputPath(QStringLiteral("stereo_%1.mp4").arg(++m_outputs));
    QVERIFY(convert(ConvertFixtures::output(target, "mp4", "libx264", "aac", "-crf 10"), { input.get() }));

    const MediaFacts facts = MediaFacts::read(target);
    QCOMPARE(facts.videoSize(), frameSize);
    const QImage frame = DecodedMedia::frameAt(target, 1.0);
    QVERIFY2(!frame.isNull(), qPrintable(DecodedMedia::lastError()));
    if (point.x() >= 0) {
        // Only 3x3 pixels, because the black strip is no wider than the depth of 10 and a larger
        // sample could run into the picture.
        const QColor actual = DecodedMedia::meanColor(frame, QRect(point - QPoint(1, 1), QSize(3, 3)));
        QVERIFY2(near(actual, expected), qPrintable(colorText(actual)));
    } else {
        // An anaglyph mixes the two views: where the moved view is still black (its first
        // depth pixels) the colour differs from where both views are red.
        const QColor edge = DecodedMedia::meanColor(frame, QRect(2, 50, 4, 20));
        // In columns 60 to 99 the moved view shows source columns 50 to 89 and the other one 60 to
        // 99. Both are red, so this area gives the colour without any offset between the views.
        const QColor inside = DecodedMedia::meanColor(frame, QRect(60, 40, 40, 40));
        QVERIFY2(!near(edge, inside, 30), qPrintable(colorText(edge) + " and " + colorText(inside)));
    }
}

void TstConverter::volume_data()
{
    // 256 leaves the sound as it is, so the gain is the volume divided by 256: 128 gives 0.5, 512
    // gives 2, and 3 gives about 0.012.
    QTest::addColumn<int>("volume");
    QTest::addColumn<double>("gain");

    QTest::newRow("silence") << 0 << 0.0;
    QTest::newRow("1 %") << 3 << 3 / 256.0;
    QTest::newRow("half") << 128 << 0.5;
    QTest::newRow("unchanged") << 256 << 1.0;
    QTest::newRow("double") << 512 << 2.0;
}

void TstConverter::volume()
{
    QFETCH(int, volume);
    QFETCH(double, gain);

    FIXTURE(path, "audio only");
    INPUT(input, path);
    input->effect.volume = volume;
    const QString target = outputPath(QStringLiteral("volume_%1.wav").arg(++m_outputs));
    QVERIFY(convert(ConvertFixtures::output(target, "wav", "", "pcm_s16le"), { input.get() }));
    const QVector<float> samples = DecodedMedia::samples(target);
    // Checked before the peak, since the silence row could not tell a missing sound from a silent
    // one.
    QVERIFY2(samples.size() > 44100, qPrintable(DecodedMedia::lastError()));
    const float peak = DecodedMedia::peak(samples);
    const float sourcePeak = DecodedMedia::peak(DecodedMedia::samples(path));
    // The result is divided by this peak, so a source that is almost silent would make the ratio
    // meaningless.
    QVERIFY(sourcePeak > 0.05f);
    // Silence is checked by its absolute level. The others may be off by 3 percent of the gain
    // plus 0.001: for 0.5 that is 0.484 to 0.516. The fixed part matters for the gain of 3/256,
    // where 16-bit rounding weighs more. The double row needs a source peak below about 0.5, or
    // the samples would clip.
    if (gain == 0.0)
        QVERIFY2(peak < 1e-4f, qPrintable(QString::number(peak)));
    else
        QVERIFY2(std::fabs(peak / sourcePeak - gain) < 0.03 * gain + 1e-3,
                 qPrintable(QStringLiteral("%1 of %2").arg(peak).arg(sourcePeak)));
}

// The fixture's stream 1 is a stereo 440 Hz tone at 44.1 kHz, stream 2 a mono 880 Hz one at
// 22.05 kHz; the output keeps the channels and rate of the chosen one.
void TstConverter::audioStreamChoice_data()
{
    QTest::addColumn<int>("streamId");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<double>("tone");

    QTest::newRow("first audio stream") << 1 << 2 << 44100 << 440.0;
    QTest::newRow("second audio stream") << 2 << 1 << 22050 << 880.0;
    QTest::newRow("no audio") << -1 << 0 << 0 << 0.0;
}

void TstConverter::audioStreamChoice()
{
    QFETCH(int, streamId);
    QFETCH(int, channels);
    QFETCH(int, sampleRate);
    QFETCH(double, tone);

    FIXTURE(path, "two audio");
    INPUT(input, path);
    // The ids are those of the source's streams. -1 drops both audio tracks, not just the first,
    // and the test then ends after the stream counts.
    input->audioStreamId = streamId;
    const QString target = outputPath(QStringLiteral("choice_%1.mkv").arg(++m_outputs));
    // FLAC is lossless and takes 44.1 and 22.05 kHz in stereo and mono, so the codec gives no
    // reason for another rate or channel count.
    QVERIFY(convert(ConvertFixtures::output(target, "matroska", "libx264", "flac"), { input.get() }));
    const MediaFacts facts = MediaFacts::read(target);
    if (channels == 0) {
        QCOMPARE(facts.streamCount(QStringLiteral("audio")), 0);
        QCOMPARE(facts.streamCount(QStringLiteral("video")), 1);
        return;
    }
    // Matroska keeps the other track too, after the chosen one.
    QCOMPARE(facts.streamCount(QStringLiteral("audio")), 2);
    const QJsonObject audio = facts.stream(QStringLiteral("audio"), 0);
    QCOMPARE(audio.value(QStringLiteral("channels")).toInt(), channels);
    QCOMPARE(audio.value(QStringLiteral("sample_rate")).toString().toInt(), sampleRate);
    // The 5 percent margin keeps the tones apart: 418 to 462 Hz for the first, 836 to 924 Hz for
    // the second.
    const double measured = DecodedMedia::frequency(DecodedMedia::samples(target), channels, sampleRate);
    QVERIFY2(std::fabs(measured - tone) < tone * 0.05, qPrintable(QString::number(measured)));
}

// A clip whose sound is a file of its own: the record chooses the extra input by index.
void TstConverter::extraAudioInput()
{
    FIXTURE(video, "video only");
    FIXTURE(sound, "mono 880");
    INPUT(input, video);
    std::unique_ptr<CIInput> soundRecord = ConvertFixtures::input(sound);
    QVERIFY(soundRecord);
    input->hasExtraInputs = 1;
    input->extraInputCount = 1;
    copyRecordString(input->extraInputs[0].filePath, (QStringLiteral("ufile:") + sound).toUtf8());
    // The extra record carries the probe result of the sound file. soundRecord is made only to
    // supply it and is not an input of the task.
    input->extraInputs[0].mediaInfo = soundRecord->mediaInfo;
    // Here 0 is the position in extraInputs, the only one filled, and not a stream of the clip as
    // in audioStreamChoice.
    input->audioStreamId = 0;
    const QString target = outputPath(QStringLiteral("extra_audio.mp4"));
    QVERIFY(convert(ConvertFixtures::output(target, "mp4", "libx264", "aac"), { input.get() }));
    const MediaFacts facts = MediaFacts::read(target);
    // The clip itself has no sound, so a track in the output must come from the second file; the
    // pitch of 880 Hz below confirms which one.
    QCOMPARE(facts.streamCount(QStringLiteral("audio")), 1);
    QCOMPARE(facts.stream(QStringLiteral("audio"), 0).value(QStringLiteral("channels")).toInt(), 1);
    const double measured = DecodedMedia::frequency(DecodedMedia::samples(target), 1, 48000);
    QVERIFY2(std::fabs(measured - 880.0) < 880.0 * 0.05, qPrintable(QString::number(measured)));
}

void TstConverter::mergeLastsTheSumOfItsParts_data()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QList<double>>("trimStarts");
    QTest::addColumn<QList<double>>("trimLengths");
    QTest::addColumn<double>("expected");

    // A trim length below 0.5 s stands for the whole source.
    QTest::newRow("three whole parts") << QStringList{ "0.8 s", "1.5 s", "video with audio" }
        << QList<double>{ 0, 0, 0 } << QList<double>{ 0, 0, 0 } << 0.8 + 1.5 + 2.0;
    // The zero in the middle keeps the 0.8 s part whole, while one second is cut from each of the
    // others, 0.5 to 1.5 and 0.2 to 1.2. The sum is 1.0 + 0.8 + 1.0 = 2.8 s.
    QTest::newRow("three trimmed parts") << QStringList{ "video with audio", "0.8 s", "1.5 s" }
        << QList<double>{ 0.5, 0, 0.2 } << QList<double>{ 1.0, 0, 1.0 } << 1.0 + 0.8 + 1.0;
    // The 16x16 part has to be brought to the 320x240 that the test checks, and the last part has
    // no sound of its own to offer.
    QTest::newRow("parts of other sizes and rates") << QStringList{ "video with audio", "16x16", "video only" }
        << QList<double>{ 0, 0, 0 } << QList<double>{ 0, 0, 0 } << 2.0 + 1.0 + 2.0;
}

void TstConverter::mergeLastsTheSumOfItsParts()
{
    QFETCH(QStringList, parts);
    QFETCH(QList<double>, trimStarts);
    QFETCH(QList<double>, trimLengths);
    QFETCH(double, expected);

    std::vector<std::unique_ptr<CIInput>> records;
    std::vector<const CIInput*> inputs;
    for (int i = 0; i < parts.size(); ++i) {
        FIXTURE(path, parts.at(i));
        INPUT(input, path);
        input->trimStart = trimStarts.at(i);
        input->trimLength = trimLengths.at(i);
        // records owns the objects, inputs only points at them. The address is taken before the
        // move, and moving a unique_ptr leaves its object in place, so the pointers stay valid
        // while the vectors grow.
        inputs.push_back(input.get());
        records.push_back(std::move(input));
    }
    const QString target = outputPath(QStringLiteral("merge_%1.mp4").arg(++m_outputs));
    QVERIFY(convert(ConvertFixtures::output(target, "mp4", "libx264", "aac"), inputs));
    const MediaFacts facts = MediaFacts::read(target);
    // 0.08 s is two frames at 25 fps, room for the rounding where the parts meet.
    QVERIFY2(std::fabs(facts.duration() - expected) <= 0.08,
             qPrintable(QStringLiteral("%1 s instead of %2 s").arg(facts.duration()).arg(expected)));
    QCOMPARE(facts.videoSize(), QSize(320, 240));
    const QJsonObject video = facts.stream(QStringLiteral("video"), 0);
    // The streams are measured one by one, because the file's duration alone could hide a short
    // track behind a longer one.
    QVERIFY2(std::fabs(MediaFacts::streamDuration(video) - expected) <= 0.08,
             qPrintable(video.value(QStringLiteral("duration")).toString()));
    // Parts without audio are silent for their length rather than left out of the sound.
    const QJsonObject audio = facts.stream(QStringLiteral("audio"), 0);
    QVERIFY2(std::fabs(MediaFacts::streamDuration(audio) - expected) <= 0.08,
             qPrintable(audio.value(QStringLiteral("duration")).toString()));
}

void TstConverter::mergeFillsStreamsAPartLacks_data()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<double>("blackAt");      // within the part without video
    QTest::addColumn<double>("silentFrom");   // the part without audio
    QTest::addColumn<double>("silentTo");

    // The picture runs from 0 to 4 s and the sound from 4 to 9 s, so 6.5 lies in the black part
    // and 0 to 4 is silent. The second row turns this round: black from 0 to 5, silent from 5 to
    // 9.
    QTest::newRow("video only + audio only") << QStringList{ "video only 4 s", "audio only 5 s" }
        << 6.5 << 0.0 << 4.0;
    QTest::newRow("audio only + video only") << QStringList{ "audio only 5 s", "video only 4 s" }
        << 2.5 << 5.0 << 9.0;
}

// Each stream of the output runs through every part: a part without video is black, one
// without audio is silent, each for its own length.
void TstConverter::mergeFillsStreamsAPartLacks()
{
    QFETCH(QStringList, parts);
    QFETCH(double, blackAt);
    QFETCH(double, silentFrom);
    QFETCH(double, silentTo);
    const double expected = 4.0 + 5.0;
    // 0.04 s. The sound has to meet this limit too, so the filled-in silence must match the
    // missing part closely.
    const double oneFrame = 1.0 / 25.0;

    std::vector<std::unique_ptr<CIInput>> records;
    std::vector<const CIInput*> inputs;
    for (const QString& name : qAsConst(parts)) {
        FIXTURE(path, name);
        INPUT(input, path);
        inputs.push_back(input.get());
        records.push_back(std::move(input));
    }
    const QString target = outputPath(QStringLiteral("merge_%1.mp4").arg(++m_outputs));
    QVERIFY(convert(ConvertFixtures::output(target, "mp4", "libx264", "aac"), inputs));

    const MediaFacts facts = MediaFacts::read(target);
    QCOMPARE(facts.streamCount(QStringLiteral("video")), 1);
    QCOMPARE(facts.streamCount(QStringLiteral("audio")), 1);
    QCOMPARE(facts.videoSize(), QSize(320, 240));
    QVERIFY2(std::fabs(facts.duration() - expected) <= oneFrame,
             qPrintable(QStringLiteral("%1 s instead of %2 s").arg(facts.duration()).arg(expected)));
    for (const QString& type : { QStringLiteral("video"), QStringLiteral("audio") }) {
        const double duration = MediaFacts::streamDuration(facts.stream(type, 0));
        QVERIFY2(std::fabs(duration - expected) <= oneFrame,
                 qPrintable(QStringLiteral("%1: %2 s").arg(type).arg(duration)));
    }

    const QImage black = DecodedMedia::frameAt(target, blackAt);
    QVERIFY2(!black.isNull(), qPrintable(DecodedMedia::lastError()));
    QVERIFY2(DecodedMedia::mean(black, black.rect(), 3) < 20.0,
             qPrintable(QString::number(DecodedMedia::mean(black, black.rect(), 3))));
    // Looks into the other part, which must not be black: with black at 2.5 the picture runs from
    // 5 to 9 s, so 6.5 is taken, and with black at 6.5 it runs from 0 to 4 s, so 2.0 is.
    const QImage picture = DecodedMedia::frameAt(target, blackAt < 5.0 ? 6.5 : 2.0);
    QVERIFY(DecodedMedia::mean(picture, picture.rect(), 3) > 40.0);

    // The silent part has no tone; the rest has one. A margin for the encoder's transitions.
    const QJsonObject audio = facts.stream(QStringLiteral("audio"), 0);
    const int rate = audio.value(QStringLiteral("sample_rate")).toString().toInt();
    const int channels = audio.value(QStringLiteral("channels")).toInt();
    QVERIFY(rate > 0 && channels > 0);
    const QVector<float> samples = DecodedMedia::samples(target);
    // The time is turned into a whole sample number before it is multiplied by the channels, so a
    // cut never splits the interleaved channels: from 0 at 44100 Hz stereo starts at 4410 x 2 =
    // 8820. Clamping keeps both ends within the data; a file that is too short gives an empty
    // window, which the check below catches.
    const auto window = [&](double from, double to) {
        const int first = std::clamp(int((from + 0.1) * rate) * channels, 0, int(samples.size()));
        const int last = std::clamp(int((to - 0.1) * rate) * channels, first, int(samples.size()));
        return samples.mid(first, last - first);
    };
    const QVector<float> silent = window(silentFrom, silentTo);
    // Takes the side that has sound: silence from 5 s on leaves 0 to 5, silence from 0 leaves 4 to
    // 9.
    const QVector<float> tone = silentFrom > 0.0 ? window(0.0, silentFrom) : window(silentTo, expected);
    QVERIFY(!silent.isEmpty() && !tone.isEmpty());
    QVERIFY2(DecodedMedia::peak(silent) < 0.01f, qPrintable(QString::number(DecodedMedia::peak(silent))));
    QVERIFY2(DecodedMedia::peak(tone) > 0.05f, qPrintable(QString::number(DecodedMedia::peak(tone))));
}

void TstConverter::progressCountsSecondsOfTheTask()
{
    FIXTURE(path, "video with audio");
    INPUT(input, path);
    input->trimStart = 0.2;
    input->trimLength = 1.6;
    const QString target = outputPath(QStringLiteral("progress.mp4"));
    ConvertRun* run = nullptr;
    QVERIFY(convert(ConvertFixtures::output(target, "mp4", "libx264", "aac"), { input.get() }, &run));
    QVERIFY(!run->progress.isEmpty());
    for (int i = 1; i < run->progress.size(); ++i)
        QVERIFY(run->progress.at(i) > run->progress.at(i - 1));
    // The task lasts 1.6 s and so contains one full second. The trim start of 0.2 s is not added,
    // and since the values rise strictly, no second is reported twice.
    QCOMPARE(run->progress.last(), 1);
    QCOMPARE(run->events.first(), QStringLiteral("started"));
    QCOMPARE(run->events.last(), QStringLiteral("stopped"));
    QCOMPARE(run->started, 1);
}

void TstConverter::previewPictures_data()
{
    // The toggle column flips the setting between Init and the start, so the first and third rows
    // expect pictures and the other two expect none.
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("toggle");
    QTest::newRow("preview on") << true << false;
    QTest::newRow("preview off") << false << false;
    QTest::newRow("switched on before the start") << false << true;
    QTest::newRow("switched off before the start") << true << true;
}

void TstConverter::previewPictures()
{
    QFETCH(bool, preview);
    QFETCH(bool, toggle);

    FIXTURE(path, "long");
    INPUT(input, path);
    input->trimLength = 4.0;
    const QString target = outputPath(QStringLiteral("preview_%1.mp4").arg(++m_outputs));
    const COOutput output = ConvertFixtures::output(target, "mp4", "libx264", "aac", "-preset medium");
    MediaConverter converter;
    // Declared after the converter and therefore destroyed before it, so the recorder does not
    // outlive the object it was given.
    ConvertRun run(&converter);
    QVERIFY(converter.Init(QString(), preview, QSize(160, 90), 2));
    QVERIFY(converter.AddTask(&output, input.get()));
    if (toggle) {
        QVERIFY(converter.TogglePreview());
        // From here on the variable holds the state that the run is expected to have, not the one
        // passed to Init.
        preview = !preview;
    }
    QImage picture;
    // Fetches a picture at each signal, so the variable ends up with the latest one. QVERIFY
    // returns only from the lambda here, but the failure still counts for the test.
    connect(&converter, &MediaConverter::gotOutputPicture, this,
            [&] { QVERIFY(converter.retrieveOutputPicture(picture)); });
    QVERIFY(run.startAndWait());
    QVERIFY2(!run.error, qPrintable(run.logText()));
    if (preview) {
        QVERIFY(run.pictures > 0);
        QCOMPARE(picture.size(), QSize(160, 90));
        // testsrc2 is colourful: the picture is not all one colour.
        QVERIFY(DecodedMedia::mean(picture, picture.rect(), 3) > 10);
    } else {
        QCOMPARE(run.pictures, 0);
        QVERIFY(!converter.retrieveOutputPicture(picture));
    }
}

void TstConverter::pauseHoldsAndContinueResumes()
{
    FIXTURE(path, "long");
    const QByteArray before = fileHash(path);
    INPUT(input, path);
    const QString target = outputPath(QStringLiteral("paused.mp4"));
    // Slow on purpose: one thread and a careful preset leave time to pause.
    const COOutput output = ConvertFixtures::output(target, "mp4", "libx264", "aac", "-preset slower");
    MediaConverter converter;
    ConvertRun run(&converter);
    QVERIFY(converter.Init(QString(), true, QSize(160, 90), 1));
    QVERIFY(converter.AddTask(&output, input.get()));
    QVERIFY(converter.Start());
    QCOMPARE(converter.mvConverterState(), ConverterState_Converting);
    // Waits for the first progress report, so that the pause falls into a conversion that is
    // really under way.
    QTRY_VERIFY_WITH_TIMEOUT(!run.progress.isEmpty(), 60000);

    QVERIFY(converter.Pause());
    // The state has to change with the call itself, while the recorder's count follows when the
    // signal arrives and is therefore waited for.
    QCOMPARE(converter.mvConverterState(), ConverterState_Paused);
    QTRY_COMPARE_WITH_TIMEOUT(run.paused, 1, 30000);
    // Taken only after the paused signal: a report still on its way before that would look like
    // progress made during the pause.
    const int heldAt = run.progress.size();
    QTest::qWait(1500);
    QCOMPARE(run.progress.size(), heldAt);
    QVERIFY(!run.stopped);
    // A task that is not finished must not show a file under its final name.
    QVERIFY(!QFile::exists(target));

    QVERIFY(converter.Continue());
    QCOMPARE(converter.mvConverterState(), ConverterState_Converting);
    QTRY_VERIFY_WITH_TIMEOUT(run.progress.size() > heldAt, 60000);
    // Resuming is counted as a start as well, hence two; a run without a pause gives one, as in
    // progressCountsSecondsOfTheTask.
    QCOMPARE(run.started, 2);

    // A stop on request has to end as canceled and not as an error, with the converter idle again
    // and neither the target nor a partial file left.
    QVERIFY(converter.Stop());
    QVERIFY(run.waitForStop());
    QVERIFY(!run.error);
    QVERIFY(run.canceled);
    QCOMPARE(run.events.last(), QStringLiteral("stopped"));
    QCOMPARE(converter.mvConverterState(), ConverterState_Idle);
    QVERIFY(!QFile::exists(target));
    QVERIFY(leftovers().isEmpty());
    QCOMPARE(fileHash(path), before);
}

// The source is read and decoded ahead of the encoder on a thread of its own: a paused task
// must hold that reading as well, not let it run on through the file, and Stop must end it
// while it waits with its queue full.
void TstConverter::pauseHoldsTheReadingToo()
{
    FIXTURE(path, "long");
    INPUT(input, path);
    const qint64 sourceSize = QFileInfo(path).size();
    const QString target = outputPath(QStringLiteral("paused_reading.mp4"));
    const COOutput output = ConvertFixtures::output(target, "mp4", "libx264", "aac", "-preset slower");
    MediaConverter converter;
    ConvertRun run(&converter);
    QVERIFY(converter.Init(QString(), false, QSize(), 1));
    QVERIFY(converter.AddTask(&output, input.get()));
    QVERIFY(converter.Start());
    QTRY_VERIFY_WITH_TIMEOUT(!run.progress.isEmpty(), 60000);
    QVERIFY(converter.Pause());
    QTRY_COMPARE_WITH_TIMEOUT(run.paused, 1, 30000);
    // Read only once the pause has taken hold, so earlier reading is not charged to it. The
    // counter covers the whole process, which is why a share of the file is allowed below rather
    // than nothing.
    const qint64 readAtPause = bytesReadByProcess();
    // QSKIP leaves the function at once, so the paused task is then left to the converter's
    // destructor to end.
    if (readAtPause < 0)
        QSKIP("this system does not say how much a process has read");
    QTest::qWait(1500);
    const qint64 readWhilePaused = bytesReadByProcess() - readAtPause;
    // Most of the file is still ahead (the task is a second or so in): reading it all would
    // show here.
    QVERIFY2(readWhilePaused < sourceSize / 4,
             qPrintable(QStringLiteral("%1 of %2 bytes read while paused").arg(readWhilePaused).arg(sourceSize)));

    // Stops straight from the pause, without Continue(). The limit given to waitForStop turns a
    // reader that is stuck waiting into a failure instead of a hanging test.
    QVERIFY(converter.Stop());
    QVERIFY(run.waitForStop(10000));
    QVERIFY(run.canceled);
    QVERIFY(!QFile::exists(target));
    QVERIFY(leftovers().isEmpty());
}

void TstConverter::destroyingARunningConverterStopsIt()
{
    FIXTURE(path, "long");
    INPUT(input, path);
    const QString target = outputPath(QStringLiteral("destroyed.mp4"));
    const COOutput output = ConvertFixtures::output(target, "mp4", "libx264", "aac", "-preset slower");
    auto converter = std::make_unique<MediaConverter>();
    ConvertRun* run = new ConvertRun(converter.get());
    QVERIFY(converter->Init(QString(), false, QSize(), 1));
    QVERIFY(converter->AddTask(&output, input.get()));
    QVERIFY(converter->Start());
    QTRY_VERIFY_WITH_TIMEOUT(!run->progress.isEmpty(), 60000);
    // There is no Stop() before this: the destructor alone has to end the work. The checks follow
    // at once, so its cleaning up must be complete when reset() returns, and run is not used any
    // more from here on.
    converter.reset();
    QVERIFY(!QFile::exists(target));
    QVERIFY(leftovers().isEmpty());
}

void TstConverter::failuresLeaveNoFile_data()
{
    // An empty source and one starting with "udvd:" are not clip names; the test builds the record
    // for them itself. The logged column is a piece of the expected message, compared without
    // regard to case.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("videoCodec");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("sameAsSource");
    QTest::addColumn<QString>("logged");

    QTest::newRow("corrupt source") << "corrupt" << "libx264" << "mp4" << false << "could not open";
    QTest::newRow("unknown encoder") << "video with audio" << "libnothing" << "mp4" << false << "libnothing";
    QTest::newRow("unknown qtv codec") << "video with audio" << "qtv_aic" << "mov" << false << "qtv_aic";
    QTest::newRow("unknown format") << "video with audio" << "libx264" << "nosuchformat" << false << "nosuchformat";
    QTest::newRow("output is the source") << "video with audio" << "libx264" << "mp4" << true << "source";
    QTest::newRow("missing source") << "" << "libx264" << "mp4" << false << "does not exist";
    QTest::newRow("disc source") << "udvd:" << "libx264" << "mp4" << false << "disc";
}

// These faults show only after the start: the task is accepted and started, then the run ends with
// the error flag set, not as canceled, and with a log text that names the cause.
void TstConverter::failuresLeaveNoFile()
{
    QFETCH(QString, source);
    QFETCH(QString, videoCodec);
    QFETCH(QString, format);
    QFETCH(bool, sameAsSource);
    QFETCH(QString, logged);

    // Work on a private copy: a fault here must not spoil the shared fixtures.
    QString path = outputPath(QStringLiteral("failure_source_%1.mp4").arg(++m_outputs));
    std::unique_ptr<CIInput> input;
    // A good clip is probed here only to fill the record. Its path is then replaced by a missing
    // file or a disc address, so the path is the one thing wrong with it.
    if (source.isEmpty() || source.startsWith(QLatin1String("udvd:"))) {
        FIXTURE(real, "video with audio");
        input = ConvertFixtures::input(real);
        QVERIFY(input);
        const QString name = source.isEmpty() ? QStringLiteral("ufile:") + m_dir.filePath(QStringLiteral("gone.mp4"))
                                              : QStringLiteral("udvd:/dev/sr0/1");
        copyRecordString(input->filePath, name.toUtf8());
    } else {
        FIXTURE(fixturePath, source);
        QVERIFY(QFile::copy(fixturePath, path));
        input = ConvertFixtures::input(path);
        if (!input) {
            // What the probe refuses still reaches the converter as a plain record.
            input = std::make_unique<CIInput>();
            std::memset(input.get(), 0, sizeof(CIInput));
            copyRecordString(input->filePath, (QStringLiteral("ufile:") + path).toUtf8());
            // In a zeroed record both ids would be 0 and the volume 0, which means silence.
            // Setting the ids apart and the volume to 256, unchanged, makes it look like an
            // ordinary request.
            input->videoStreamId = 0;
            input->audioStreamId = 1;
            input->effect.volume = 256;
        }
    }
    // In the missing and disc rows no file exists at this path and the hash is empty. It is
    // compared only when the target is the source, and then the path holds a copy.
    const QByteArray before = fileHash(path);
    // The number was already raised for the source's name, so the source and target of a row share
    // it.
    const QString target = sameAsSource ? path : outputPath(QStringLiteral("failure_%1.mp4").arg(m_outputs));
    const COOutput output = ConvertFixtures::output(target, format.toLatin1().constData(),
                                                    videoCodec.toLatin1().constData(), "aac");
    MediaConverter converter;
    ConvertRun run(&converter);
    QVERIFY(converter.Init(QString(), false, QSize(), 0));
    QVERIFY(converter.AddTask(&output, input.get()));
    QVERIFY(run.startAndWait());
    QVERIFY(run.error);
    QVERIFY(!run.canceled);
    QVERIFY2(run.logText().contains(logged, Qt::CaseInsensitive), qPrintable(run.logText()));
    // When the target is the source, the file has to be there still, so its content is compared
    // instead of its absence being checked.
    if (sameAsSource)
        QCOMPARE(fileHash(path), before);
    else
        QVERIFY(!QFile::exists(target));
    QVERIFY(leftovers().isEmpty());
    QCOMPARE(converter.mvConverterState(), ConverterState_Idle);
}

void TstConverter::refusesWhatItCannotDo()
{
    FIXTURE(path, "video with audio");
    INPUT(input, path);
    const COOutput output = ConvertFixtures::output(outputPath(QStringLiteral("refused.mp4")), "mp4", "libx264", "aac");
    // A copy of the complete record with only the path emptied, so the two differ in that field
    // alone.
    COOutput noPath = output;
    std::memset(noPath.filePath, 0, sizeof(noPath.filePath));
    MediaConverter converter;
    // Nothing has been queued or started, so each of the four controls must answer false rather
    // than change the state, which is checked once more near the end.
    QVERIFY(!converter.Start());
    QVERIFY(!converter.Pause());
    QVERIFY(!converter.Continue());
    QVERIFY(!converter.Stop());
    QVERIFY(!converter.AddTask(nullptr, input.get()));
    QVERIFY(!converter.AddTask(&output, nullptr));
    QVERIFY(!converter.AddTask(&noPath, input.get()));
    // The pointer is a good one and only the count is wrong: a merge of no parts is refused.
    QVERIFY(!converter.AddMergeTask(&output, 0, input.get()));
    QCOMPARE(converter.mvConverterState(), ConverterState_Idle);
    QImage picture;
    QVERIFY(!converter.retrieveOutputPicture(picture));
}

// The class with Q_OBJECT is declared in a .cpp file, so the code generated for it has to be
// included in this same file, after the class.
QTEST_MAIN(TstConverter)
#include "tst_converter.moc"
