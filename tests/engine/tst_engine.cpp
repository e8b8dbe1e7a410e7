/*
 * Runs the media engine on small generated clips and compares what it reports with known values,
 * with ffprobe and with itself under load. Most tests name a fixture in a data row, have it made
 * through FIXTURE_PATH and probe it into an AVFileMediaInfo that was filled with a byte pattern or
 * zeros beforehand. Others judge thumbnails and black-border detection by pixels or rectangles,
 * swap the backend for a scripted one, or check encoder names, signal signatures and refusals. The
 * ffmpeg and ffprobe tools must be installed, which initTestCase checks before anything else.
 */
#include "engine/blurayinforeader.h"
#include "engine/cuesheetreader.h"
#include "engine/dvdinforeader.h"
#include "engine/mediaconverter.h"
#include "engine/mediaengine.h"
#include "engine/mediaenginebackend.h"
#include "support/mediafacts.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "support/testmedia.h"
#include "support/testrecords.h"

#include <QDir>
#include <QFile>
#include <QMetaMethod>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent>
#include <QtTest>

#include <cstring>
#include <memory>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

using Fixture = QString (*)();

// Data rows carry the name as a plain string, and fixtureNamed turns it back into the function
// that makes the clip.
struct NamedFixture
{
    const char* name;
    Fixture make;
};

// An entry here is also picked up by agreesWithFfprobe and concurrentProbesAgree, which walk the
// whole table, so a new fixture gets those two checks without further code.
const NamedFixture kFixtures[] = {
    { "video with audio", &TestMedia::videoWithAudio },
    { "audio only", &TestMedia::audioOnly },
    { "video only", &TestMedia::videoOnly },
    { "16x16", &TestMedia::video16x16 },
    { "10x10", &TestMedia::video10x10 },
    { "15x300", &TestMedia::video15x300 },
    { "0.8 s", &TestMedia::shortClip800ms },
    { "1.5 s", &TestMedia::shortClip1500ms },
    { "5.1", &TestMedia::surround51 },
    { "two audio", &TestMedia::twoAudio },
    { "subtitles", &TestMedia::withSubtitles },
    { "cover art", &TestMedia::coverArt },
    { "interlaced", &TestMedia::interlaced },
    { "anamorphic", &TestMedia::anamorphic },
};

Fixture fixtureNamed(const QString& name)
{
    for (const NamedFixture& fixture : kFixtures) {
        if (name == QLatin1String(fixture.name))
            return fixture.make;
    }
    // An unknown name becomes an empty path in FIXTURE_PATH and stops the test there, so a
    // misspelt row cannot pass.
    return nullptr;
}

// The path of a fixture; the test stops when it cannot be made.
#define FIXTURE_PATH(var, name)                                                                \
    const QString var = fixtureNamed(name) ? fixtureNamed(name)() : QString();                \
    QVERIFY2(!var.isEmpty(), qPrintable(TestMedia::lastError()))

// Fills the record with a chosen byte so that anything the engine fails to clear or write remains
// visible. Tests that do not care about leftovers pass 0.
std::unique_ptr<AVFileMediaInfo> newInfo(unsigned char fill)
{
    auto info = std::make_unique<AVFileMediaInfo>();
    std::memset(info.get(), fill, sizeof(AVFileMediaInfo));
    return info;
}

// Compares raw bytes, padding included. A refused probe must therefore clear the record as a
// whole, and resetting the fields one by one may not be enough.
bool isAllZero(const AVFileMediaInfo& info)
{
    static const AVFileMediaInfo zero{};
    return std::memcmp(&info, &zero, sizeof(AVFileMediaInfo)) == 0;
}

// A byte copy lets QCOMPARE check two whole records at once, including fields that no test names.
QByteArray recordBytesOf(const AVFileMediaInfo& info)
{
    return QByteArray(reinterpret_cast<const char*>(&info), int(sizeof(AVFileMediaInfo)));
}

// A denominator of zero, as in a cleared record, gives 0.0 instead of a division by zero.
double frameRate(const AVFileMediaInfo& info)
{
    return info.frameRateDen ? double(info.frameRateNum) / info.frameRateDen : 0.0;
}

// Reads the fractions ffprobe prints: "30000/1001" gives about 29.97, while "0/0" or a text
// without a slash gives 0.
double parseRate(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 2 || parts[1].toDouble() == 0.0)
        return 0.0;
    return parts[0].toDouble() / parts[1].toDouble();
}

// Average brightness of a rectangle, 0 (black) to 255.
int brightness(const QImage& image, const QRect& area)
{
    // Sums in 64 bits, then divides by three channels times the pixel count, so 160x120 divides by
    // 57600. QRect's bottom() and right() are still inside the rectangle, hence the <= in the
    // loops. The area must be non-empty and lie within the image. The division truncates, so a
    // result of 0 allows an average just below 1.
    qint64 sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            sum += qRed(pixel) + qGreen(pixel) + qBlue(pixel);
        }
    }
    return int(sum / (3 * qint64(area.width()) * area.height()));
}

// Reads scan lines as 32-bit pixels, so the image must have such a format; the caller checks for
// Format_RGB32 first.
bool opaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

// Holds copies and no pointers to the probed record, so a result can be returned from a worker
// thread and compared later.
struct ProbeResult
{
    bool ok = false;
    QByteArray record;
    QImage thumbnail;
    bool gotThumbnail = false;
};

// A plain function of one path, because QtConcurrent maps it over a list. It works on its own
// record and image, so many calls may run side by side.
ProbeResult probeWithThumbnail(const QString& path)
{
    ProbeResult result;
    auto info = newInfo(0x5a);
    result.ok = MediaPreviewer::GetFileInfoAndThumbnail(path, info.get(), QSize(160, 120),
                                                        result.thumbnail, result.gotThumbnail);
    result.record = recordBytesOf(*info);
    return result;
}

// Answers from a script instead of the media libraries.
class ScriptedBackend : public MediaEngineBackend
{
public:
    bool answer = true;
    double duration = 0.0;
    QStringList asked;

    // Writes the same partial description whether it is going to succeed or fail, which lets a
    // test see whether the caller cleans up after a failure.
    bool probeFile(const QString& path, AVFileMediaInfo* info, const QSize& size,
                   QImage* thumbnail) override
    {
        asked << path;
        // Half a description, as a probe that fails midway leaves it.
        info->duration = duration;
        info->hasVideo = 1;
        info->width = 640;
        // The picture is optional: nothing is drawn for a null pointer or an invalid size.
        if (thumbnail && size.isValid()) {
            *thumbnail = QImage(size, QImage::Format_RGB32);
            thumbnail->fill(Qt::red);
        }
        return answer;
    }
};

class BackendGuard
{
public:
    // Installs the backend for the length of a scope. The destructor has to reset it, since the
    // engine would otherwise keep a pointer to a backend on a finished test's stack. Declare the
    // guard after the backend, so that it is destroyed first.
    explicit BackendGuard(MediaEngineBackend* backend) { MediaEngineBackend::setInstance(backend); }
    ~BackendGuard() { MediaEngineBackend::setInstance(nullptr); }
};

} // namespace

class TstEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void describesVideo_data();
    void describesVideo();
    void describesAudioStreams_data();
    void describesAudioStreams();
    void describesSubtitleStreams_data();
    void describesSubtitleStreams();
    void agreesWithFfprobe_data();
    void agreesWithFfprobe();
    void acceptsFileScheme();

    void refusesNonMedia_data();
    void refusesNonMedia();
    void refusesPathsThatAreNotFiles();
    void longPathDoesNotCrash();

    void thumbnailFitsAskedSize_data();
    void thumbnailFitsAskedSize();
    void thumbnailSkipsBlackOpening_data();
    void thumbnailSkipsBlackOpening();
    void noThumbnailWithoutPicture_data();
    void noThumbnailWithoutPicture();
    void detectsThePictureInsideBlackBorders_data();
    void detectsThePictureInsideBlackBorders();
    void detectionWithoutPictureSaysWhy_data();
    void detectionWithoutPictureSaysWhy();

    void concurrentProbesAgree();
    void backendCanBeReplaced();

    void codecEncoders_data();
    void codecEncoders();
    void hardwareChecksAreHonest();

    void signalsHaveTheirSignatures_data();
    void signalsHaveTheirSignatures();
    void unfinishedOperationsRefuse();
};

void TstEngine::initTestCase()
{
    // Missing tools fail the run instead of skipping it, because without them neither the fixtures
    // nor the reference values exist.
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
        QFAIL("the ffmpeg and ffprobe tools are needed to make and check the fixtures");
}

void TstEngine::describesVideo_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<double>("duration");
    QTest::addColumn<bool>("hasVideo");
    QTest::addColumn<int>("videoStreamId");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("displayAspect");
    QTest::addColumn<double>("frameRate");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<bool>("interlaced");
    QTest::addColumn<int>("audioCount");
    QTest::addColumn<int>("subtitleCount");

    // Expected size and aspect for files without video; the test returns before comparing the
    // aspect for them.
    const QSize none(0, 0);
    QTest::newRow("video with audio") << "video with audio" << 2.0 << true << 0 << QSize(320, 240)
                                      << QSize(4, 3) << 25.0 << "h264" << false << 1 << 0;
    QTest::newRow("audio only") << "audio only" << 2.0 << false << 0 << none << none << 0.0 << ""
                                << false << 1 << 0;
    // The rate is 30000/1001, about 29.97, which shows that the fraction is kept and not rounded
    // to 30.
    QTest::newRow("video only") << "video only" << 2.0 << true << 0 << QSize(320, 240)
                                << QSize(4, 3) << 30000.0 / 1001 << "mpeg4" << false << 0 << 0;
    QTest::newRow("16x16") << "16x16" << 1.0 << true << 0 << QSize(16, 16) << QSize(1, 1) << 25.0
                           << "h264" << false << 0 << 0;
    QTest::newRow("10x10") << "10x10" << 1.0 << true << 0 << QSize(10, 10) << QSize(1, 1) << 25.0
                           << "h264" << false << 0 << 0;
    // 15 and 300 share the factor 15, so the aspect must come out reduced as 1:20.
    QTest::newRow("15x300") << "15x300" << 1.0 << true << 0 << QSize(15, 300) << QSize(1, 20)
                            << 25.0 << "ffv1" << false << 0 << 0;
    QTest::newRow("0.8 s") << "0.8 s" << 0.8 << true << 0 << QSize(320, 240) << QSize(4, 3)
                           << 25.0 << "h264" << false << 1 << 0;
    QTest::newRow("1.5 s") << "1.5 s" << 1.5 << true << 0 << QSize(320, 240) << QSize(4, 3)
                           << 25.0 << "h264" << false << 1 << 0;
    QTest::newRow("5.1") << "5.1" << 2.0 << false << 0 << none << none << 0.0 << "" << false << 1
                         << 0;
    QTest::newRow("two audio") << "two audio" << 2.0 << true << 0 << QSize(320, 240)
                               << QSize(4, 3) << 25.0 << "h264" << false << 2 << 0;
    QTest::newRow("subtitles") << "subtitles" << 2.0 << true << 0 << QSize(320, 240)
                               << QSize(4, 3) << 25.0 << "h264" << false << 1 << 2;
    // The file holds a picture stream, yet the cover must not count as video: hasVideo is false
    // and no size is reported.
    QTest::newRow("cover art is no video") << "cover art" << 2.0 << false << 0 << none << none
                                           << 0.0 << "" << false << 1 << 0;
    // 352x288 divided by 32 gives 11:9.
    QTest::newRow("interlaced") << "interlaced" << 2.0 << true << 0 << QSize(352, 288)
                                << QSize(11, 9) << 25.0 << "mpeg2video" << true << 1 << 0;
    // Stored as 320x240, which would be 4:3, but shown as 16:9: the display aspect has to take the
    // shape of the pixels into account and not just the stored size.
    QTest::newRow("anamorphic") << "anamorphic" << 1.0 << true << 0 << QSize(320, 240)
                                << QSize(16, 9) << 25.0 << "h264" << false << 0 << 0;
}

void TstEngine::describesVideo()
{
    QFETCH(QString, fixture);
    QFETCH(double, duration);
    QFETCH(bool, hasVideo);
    QFETCH(int, videoStreamId);
    QFETCH(QSize, size);
    QFETCH(QSize, displayAspect);
    QFETCH(double, frameRate);
    QFETCH(QString, codec);
    QFETCH(bool, interlaced);
    QFETCH(int, audioCount);
    QFETCH(int, subtitleCount);
    FIXTURE_PATH(path, fixture);

    // The non-zero pattern matters most for files without video, where width, height and codec
    // name must be empty because the engine cleared them.
    auto info = newInfo(0xa5);
    QVERIFY(MediaPreviewer::GetFileInfo(path, info.get()));
    // Within a frame of video, or of audio coding (AAC frames are 1024 samples).
    QVERIFY2(qAbs(info->duration - duration) <= 0.05, qPrintable(QString::number(info->duration)));
    QCOMPARE(info->hasVideo != 0, hasVideo);
    QCOMPARE(info->audioStreamCount, audioCount);
    QCOMPARE(info->subtitleStreamCount, subtitleCount);
    if (!hasVideo) {
        QCOMPARE(info->width, 0);
        QCOMPARE(info->height, 0);
        QCOMPARE(recordString(info->videoCodecName), QString());
        return;
    }
    QCOMPARE(info->videoStreamId, videoStreamId);
    QCOMPARE(QSize(info->width, info->height), size);
    QCOMPARE(QSize(info->displayAspectNum, info->displayAspectDen), displayAspect);
    // The local variable fetched from the row hides the helper of the same name; the leading ::
    // reaches the function.
    QVERIFY(qAbs(::frameRate(*info) - frameRate) < 1e-6);
    QCOMPARE(recordString(info->videoCodecName), codec);
    QCOMPARE(info->interlaced != 0, interlaced);
}

void TstEngine::describesAudioStreams_data()
{
    QTest::addColumn<QString>("fixture");
    // The position in the record's audioStreams array, whereas streamId is the stream's index in
    // the container. In the row "second of two" entry 1 has id 2, as the video takes index 0.
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("streamId");
    QTest::addColumn<int>("sampleRate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("language");

    QTest::newRow("aac in mp4") << "video with audio" << 0 << 1 << 44100 << 2 << "stereo" << "aac"
                                << "und";
    // A stream without a language tag gives an empty string, which is kept apart from "und", a tag
    // that is really there.
    QTest::newRow("pcm in wav") << "audio only" << 0 << 0 << 44100 << 2 << "stereo"
                                << "pcm_s16le" << "";
    QTest::newRow("5.1") << "5.1" << 0 << 0 << 48000 << 6 << "5.1" << "aac" << "und";
    QTest::newRow("first of two") << "two audio" << 0 << 1 << 44100 << 2 << "stereo" << "aac"
                                  << "eng";
    QTest::newRow("second of two") << "two audio" << 1 << 2 << 22050 << 1 << "mono" << "mp3"
                                   << "ger";
    QTest::newRow("beside a cover") << "cover art" << 0 << 0 << 44100 << 1 << "mono" << "mp3"
                                    << "";
    QTest::newRow("mp2 in ts") << "interlaced" << 0 << 1 << 48000 << 1 << "mono" << "mp2" << "";
}

void TstEngine::describesAudioStreams()
{
    QFETCH(QString, fixture);
    QFETCH(int, entry);
    QFETCH(int, streamId);
    QFETCH(int, sampleRate);
    QFETCH(int, channels);
    QFETCH(QString, layout);
    QFETCH(QString, codec);
    QFETCH(QString, language);
    FIXTURE_PATH(path, fixture);

    auto info = newInfo(0);
    QVERIFY(MediaPreviewer::GetFileInfo(path, info.get()));
    // Guards the array access below: an entry beyond the count would read a slot that describes no
    // stream.
    QVERIFY(entry < info->audioStreamCount);
    const AVAudioStreamInfo& audio = info->audioStreams[entry];
    QCOMPARE(audio.streamId, streamId);
    // For ordinary files the two ids must be equal.
    QCOMPARE(audio.discStreamId, streamId);
    QCOMPARE(audio.sampleRate, sampleRate);
    QCOMPARE(audio.channels, channels);
    QCOMPARE(recordString(audio.channelLayout), layout);
    QCOMPARE(recordString(audio.codecName), codec);
    QCOMPARE(recordString(audio.language), language);
}

void TstEngine::describesSubtitleStreams_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("streamId");
    QTest::addColumn<QString>("language");

    // Ids start at 2, since video and audio take 0 and 1. The entry still counts from 0.
    QTest::newRow("english") << 0 << 2 << "eng";
    QTest::newRow("japanese") << 1 << 3 << "jpn";
}

void TstEngine::describesSubtitleStreams()
{
    QFETCH(int, entry);
    QFETCH(int, streamId);
    QFETCH(QString, language);
    FIXTURE_PATH(path, "subtitles");

    auto info = newInfo(0);
    QVERIFY(MediaPreviewer::GetFileInfo(path, info.get()));
    QCOMPARE(info->subtitleStreamCount, 2);
    const AVSubtitleStreamInfo& subtitle = info->subtitleStreams[entry];
    QCOMPARE(subtitle.streamId, streamId);
    QCOMPARE(subtitle.discStreamId, streamId);
    QCOMPARE(recordString(subtitle.language), language);
}

void TstEngine::agreesWithFfprobe_data()
{
    QTest::addColumn<QString>("fixture");
    for (const NamedFixture& fixture : kFixtures)
        QTest::newRow(fixture.name) << QString::fromLatin1(fixture.name);
}

// Every field that the tool also reports must say the same.
void TstEngine::agreesWithFfprobe()
{
    QFETCH(QString, fixture);
    FIXTURE_PATH(path, fixture);
    // Reads the same file with the ffprobe tool, giving a second opinion that does not pass
    // through the engine.
    const MediaFacts facts = MediaFacts::read(path);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));

    auto info = newInfo(0);
    QVERIFY(MediaPreviewer::GetFileInfo(path, info.get()));
    // The tool prints microseconds.
    QVERIFY2(qAbs(info->duration - facts.duration()) < 2e-6,
             qPrintable(QStringLiteral("%1 against %2").arg(info->duration).arg(facts.duration())));

    if (info->hasVideo) {
        // Looked up by the id the engine reported. If that id pointed to another kind of stream,
        // the codec_type check on the next line would show it.
        const QJsonObject video = facts.stream(info->videoStreamId);
        QCOMPARE(video.value("codec_type").toString(), QStringLiteral("video"));
        QCOMPARE(recordString(info->videoCodecName), video.value("codec_name").toString());
        QCOMPARE(info->width, video.value("width").toInt());
        QCOMPARE(info->height, video.value("height").toInt());
        const QString dar = video.value("display_aspect_ratio").toString();
        // Optional values are compared only when ffprobe reports them; a missing aspect, bit rate
        // or layout is no disagreement.
        if (!dar.isEmpty()) {
            QCOMPARE(QStringLiteral("%1:%2").arg(info->displayAspectNum).arg(info->displayAspectDen),
                     dar);
        }
        // ffprobe gives two rates, an average and a base rate, which may differ for the same
        // stream. Matching either within 1e-6 is accepted.
        QVERIFY(qAbs(frameRate(*info) - parseRate(video.value("avg_frame_rate").toString()))
                    < 1e-6
                || qAbs(frameRate(*info) - parseRate(video.value("r_frame_rate").toString()))
                    < 1e-6);
        const QString bitRate = video.value("bit_rate").toString();
        if (!bitRate.isEmpty())
            QCOMPARE(QString::number(info->videoBitRate), bitRate);
    }

    QCOMPARE(info->audioStreamCount, facts.streamCount(QStringLiteral("audio")));
    for (int i = 0; i < info->audioStreamCount; ++i) {
        const AVAudioStreamInfo& audio = info->audioStreams[i];
        // Takes the i-th audio stream in file order, so this also checks that the engine lists its
        // audio streams in that order.
        const QJsonObject stream = facts.stream(QStringLiteral("audio"), i);
        QCOMPARE(audio.streamId, stream.value("index").toInt());
        QCOMPARE(recordString(audio.codecName), stream.value("codec_name").toString());
        // ffprobe's JSON holds the sample rate and bit rates as strings but the channel count as a
        // number, hence the comparison as text here and toInt() on the next line.
        QCOMPARE(QString::number(audio.sampleRate), stream.value("sample_rate").toString());
        QCOMPARE(audio.channels, stream.value("channels").toInt());
        const QString layout = stream.value("channel_layout").toString();
        if (!layout.isEmpty())
            QCOMPARE(recordString(audio.channelLayout), layout);
        QCOMPARE(recordString(audio.language), MediaFacts::tag(stream, "language"));
        const QString bitRate = stream.value("bit_rate").toString();
        if (!bitRate.isEmpty())
            QCOMPARE(QString::number(audio.bitRate), bitRate);
    }

    // Subtitles follow the same pattern as audio: first the count, then id and language in file
    // order.
    QCOMPARE(info->subtitleStreamCount, facts.streamCount(QStringLiteral("subtitle")));
    for (int i = 0; i < info->subtitleStreamCount; ++i) {
        const QJsonObject stream = facts.stream(QStringLiteral("subtitle"), i);
        QCOMPARE(info->subtitleStreams[i].streamId, stream.value("index").toInt());
        QCOMPARE(recordString(info->subtitleStreams[i].language),
                 MediaFacts::tag(stream, "language"));
    }
}

void TstEngine::acceptsFileScheme()
{
    FIXTURE_PATH(path, "two audio");
    const ProbeResult plain = probeWithThumbnail(path);
    // The prefix must make no difference at all: the record has to match byte for byte and the
    // thumbnail pixel for pixel.
    const ProbeResult scheme = probeWithThumbnail(QStringLiteral("ufile:") + path);
    QVERIFY(plain.ok);
    QVERIFY(scheme.ok);
    QCOMPARE(scheme.record, plain.record);
    QCOMPARE(scheme.thumbnail, plain.thumbnail);
}

void TstEngine::refusesNonMedia_data()
{
    QTest::addColumn<QString>("path");
    // Tells rows whose file must exist from rows whose path must lead nowhere.
    QTest::addColumn<bool>("onDisk");

    // Stays empty if the whole clip cannot be opened or read; the existence check in the test then
    // stops that row.
    QString truncated;
    QFile whole(TestMedia::videoWithAudio());
    if (whole.open(QIODevice::ReadOnly))
        truncated = TestMedia::write(QStringLiteral("truncated_header.mp4"), whole.read(40));
    const QString missing = QDir(TestMedia::fixtureDir()).filePath("no_such_file.mp4");

    QTest::newRow("corrupt") << TestMedia::corrupt() << true;
    QTest::newRow("truncated header") << truncated << true;
    QTest::newRow("zero bytes") << TestMedia::zeroByte() << true;
    QTest::newRow("text file") << TestMedia::textFile() << true;
    // The content decides and not the name: plain text stays refused with a video's extension.
    QTest::newRow("text named mp4")
        << TestMedia::write(QStringLiteral("text_as_video.mp4"),
                            "not a video, whatever the name says\n")
        << true;
    // The probe reads local files only, whatever a playlist inside names.
    QTest::newRow("playlist of remote parts")
        << TestMedia::write(QStringLiteral("remote.m3u8"),
                            "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\n"
                            "http://127.0.0.1:9/part.ts\n#EXT-X-ENDLIST\n")
        << true;
    QTest::newRow("missing") << missing << false;
    // The prefix must not hide that the file is missing, and the prefix with nothing after it
    // counts as an empty path.
    QTest::newRow("missing with scheme") << QStringLiteral("ufile:") + missing << false;
    QTest::newRow("empty path") << QString() << false;
    QTest::newRow("scheme only") << QStringLiteral("ufile:") << false;
}

void TstEngine::refusesNonMedia()
{
    QFETCH(QString, path);
    QFETCH(bool, onDisk);
    // A fixture that could not be written would be refused too, and the row would pass for the
    // wrong reason. Checking that the file is there rules this out.
    if (onDisk)
        QVERIFY2(QFileInfo::exists(path), qPrintable(TestMedia::lastError()));

    // Filled with a non-zero byte, so finding zeros afterwards shows that the failing call cleared
    // the record itself.
    auto info = newInfo(0xee);
    QVERIFY(!MediaPreviewer::GetFileInfo(path, info.get()));
    QVERIFY(isAllZero(*info));

    auto second = newInfo(0xee);
    // Both outputs start with the opposite of what is expected, a real image and true, so the call
    // has to reset them actively.
    QImage thumbnail(8, 8, QImage::Format_RGB32);
    bool gotThumbnail = true;
    QVERIFY(!MediaPreviewer::GetFileInfoAndThumbnail(path, second.get(), QSize(160, 120),
                                                     thumbnail, gotThumbnail));
    QVERIFY(isAllZero(*second));
    QVERIFY(thumbnail.isNull());
    QVERIFY(!gotThumbnail);
}

void TstEngine::refusesPathsThatAreNotFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A FIFO nobody writes to would block a plain open for ever.
    const QString fifo = dir.filePath(QStringLiteral("pipe.mp4"));
    // mkfifo returns 0 on success; without the FIFO in place that path would just be a missing
    // file and prove nothing.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    // A directory, the FIFO and three paths with other prefixes. With the normal backend they are
    // refused; backendCanBeReplaced shows that a udvd: path does reach a backend that accepts it.
    const QStringList paths{ dir.path(), fifo, QStringLiteral("udvd:/media/disc/1"),
                             QStringLiteral("ubd:/media/disc/800"), QStringLiteral("apple:clip.mov") };
    for (const QString& path : paths) {
        auto info = newInfo(0x11);
        QVERIFY2(!MediaPreviewer::GetFileInfo(path, info.get()), qPrintable(path));
        QVERIFY(isAllZero(*info));
    }
    // The file is good here and the record is null, which must be refused and not written through.
    QVERIFY(!MediaPreviewer::GetFileInfo(TestMedia::videoWithAudio(), nullptr));
}

void TstEngine::longPathDoesNotCrash()
{
    FIXTURE_PATH(source, "video with audio");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Adds folders until the path reaches 560 bytes. The length is spread over several folders
    // because file systems limit the length of a single name, and the current length in each name
    // keeps the names different.
    QString folder = dir.path();
    while (folder.toUtf8().size() < 560)
        folder += QStringLiteral("/folder_with_a_rather_long_name_%1").arg(folder.size());
    QVERIFY(QDir().mkpath(folder));
    const QString copy = folder + QStringLiteral("/clip.mp4");
    QVERIFY(QFile::copy(source, copy));
    // Confirms the precondition of the test: at least 560 bytes of folder plus the 9 of
    // "/clip.mp4" is well past 511.
    QVERIFY(copy.toUtf8().size() > 511);

    const ProbeResult original = probeWithThumbnail(source);
    const ProbeResult longOne = probeWithThumbnail(QStringLiteral("ufile:") + copy);
    QVERIFY(longOne.ok);
    // A copy with equal content must give an equal record, so the length of the path leaves no
    // trace in the description.
    QCOMPARE(longOne.record, original.record);
    QVERIFY(longOne.gotThumbnail);

    // The failing route gets a long path as well, since it could handle the path differently from
    // the successful one.
    const ProbeResult missing = probeWithThumbnail(folder + QStringLiteral("/missing.mp4"));
    QVERIFY(!missing.ok);
}

void TstEngine::thumbnailFitsAskedSize_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("picture");     // where the picture lies; black around it

    QTest::newRow("4:3 into 4:3") << "video with audio" << QSize(160, 120) << QRect(0, 0, 160, 120);
    // At the full height of 100 a 4:3 picture is 133 wide. The 67 columns left over are split into
    // 33 on the left and 34 on the right.
    QTest::newRow("4:3 into a wide box") << "video with audio" << QSize(200, 100)
                                         << QRect(33, 0, 133, 100);
    // The shape shown counts and not the one stored: 160 wide at 16:9 is 90 high, which leaves
    // bars of 15 above and below.
    QTest::newRow("16:9 into 4:3") << "anamorphic" << QSize(160, 120) << QRect(0, 15, 160, 90);
    // At a height of 120 the 1:20 picture is just 6 wide, and (160 - 6) / 2 puts it at 77.
    QTest::newRow("tall into 4:3") << "15x300" << QSize(160, 120) << QRect(77, 0, 6, 120);
    QTest::newRow("mpeg-4 part 2") << "video only" << QSize(48, 36) << QRect(0, 0, 48, 36);
    // 120 * 11 / 9 is 146.7, rounded to 147; half of the remaining 13 columns gives a left edge of
    // 6.
    QTest::newRow("interlaced") << "interlaced" << QSize(160, 120) << QRect(6, 0, 147, 120);
    // A picture smaller than the box is enlarged to fill its height, from 10x10 to 120x120.
    QTest::newRow("tiny source") << "10x10" << QSize(160, 120) << QRect(20, 0, 120, 120);
}

void TstEngine::thumbnailFitsAskedSize()
{
    QFETCH(QString, fixture);
    QFETCH(QSize, size);
    QFETCH(QRect, picture);
    FIXTURE_PATH(path, fixture);

    auto info = newInfo(0);
    QImage thumbnail;
    bool gotThumbnail = false;
    QVERIFY(MediaPreviewer::GetFileInfoAndThumbnail(path, info.get(), size, thumbnail,
                                                    gotThumbnail));
    QVERIFY(gotThumbnail);
    QCOMPARE(thumbnail.size(), size);
    QCOMPARE(thumbnail.format(), QImage::Format_RGB32);
    QVERIFY(opaque(thumbnail));
    // One pixel is trimmed from every side, since scaling can blend the picture's edge with the
    // black around it. The narrowest case, 6 columns wide, still leaves 4 to measure.
    QVERIFY2(brightness(thumbnail, picture.adjusted(1, 1, -1, -1)) > 40,
             "the picture is black");
    const QRect whole(QPoint(0, 0), size);
    // With a top of 15 and a height of 90 the picture's bottom() is 104, so the lower bar starts
    // at row 105 and is 119 - 104 = 15 rows high. Both bars must be black.
    if (picture.top() > 0) {
        QCOMPARE(brightness(thumbnail, QRect(0, 0, size.width(), picture.top())), 0);
        QCOMPARE(brightness(thumbnail, QRect(0, picture.bottom() + 1, size.width(),
                                             whole.bottom() - picture.bottom())), 0);
    }
    // The same for the sides: a picture at 33 with a width of 133 ends at column 165, so the right
    // bar starts at 166 and is 199 - 165 = 34 wide.
    if (picture.left() > 0) {
        QCOMPARE(brightness(thumbnail, QRect(0, 0, picture.left(), size.height())), 0);
        QCOMPARE(brightness(thumbnail, QRect(picture.right() + 1, 0,
                                             whole.right() - picture.right(), size.height())), 0);
    }
}

void TstEngine::thumbnailSkipsBlackOpening_data()
{
    // Counted in frames. The clip has 30 black frames and then 50 with a picture, 80 in all, so an
    // interval of 250 leaves one key frame at the start. With 10, the key frames at frames 0, 10
    // and 20 are black and the one at frame 30 is the first with a picture.
    QTest::addColumn<QString>("keyFrameInterval");
    // One key frame at the start: the picture lies among the frames after it.
    QTest::newRow("one key frame") << "250";
    // A key frame every 0.4 s, the first few of them black.
    QTest::newRow("key frame every 0.4 s") << "10";
}

void TstEngine::thumbnailSkipsBlackOpening()
{
    QFETCH(QString, keyFrameInterval);
    // The interval is part of the file name, so the two rows do not share a clip. Scene-cut
    // detection is switched off with -sc_threshold 0; otherwise the encoder could put an extra key
    // frame where black ends, and the first row would no longer test what it says.
    const QString path = TestMedia::make(
        QStringLiteral("black_opening_g%1.mp4").arg(keyFrameInterval),
        { "-filter_complex",
          "color=c=black:size=320x240:rate=25:duration=1.2[a];"
          "testsrc2=size=320x240:rate=25:duration=2[b];[a][b]concat=n=2:v=1:a=0[v]",
          "-map", "[v]", "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
          "-g", keyFrameInterval, "-keyint_min", keyFrameInterval, "-sc_threshold", "0" });
    QVERIFY2(!path.isEmpty(), qPrintable(TestMedia::lastError()));

    const ProbeResult result = probeWithThumbnail(path);
    QVERIFY(result.ok);
    QVERIFY(result.gotThumbnail);
    // The clip opens in black, so a thumbnail taken from its first frame would measure close to 0.
    QVERIFY(brightness(result.thumbnail, QRect(0, 0, 160, 120)) > 40);
}

namespace {

// Lossless H.264 of the given filter graph's picture (320x240), 2 s, a key frame a second.
QString borderedClip(const QString& name, const QString& graph)
{
    // With -qp 0 the borders are stored without loss, so no coding noise blurs where the black
    // ends and exact rectangles can be expected. The graph must name its output [v], which is what
    // -map selects.
    return TestMedia::make(name, { "-filter_complex", graph, "-map", "[v]", "-c:v", "libx264",
                                   "-preset", "ultrafast", "-qp", "0", "-pix_fmt", "yuv420p",
                                   "-g", "25" });
}

} // namespace

void TstEngine::detectsThePictureInsideBlackBorders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("graph");
    QTest::addColumn<bool>("turned");
    // In coordinates of the picture as shown. A 240x180 picture padded at 40,30 gives exactly that
    // rectangle. Turned by a quarter, the frame is 240x320 and offsets and sides swap to 30,40 and
    // 180x240; the borders are equal on opposite sides, so the direction of the turn does not
    // matter.
    QTest::addColumn<QRect>("expected");

    QTest::newRow("letterbox and pillar bars")
        << "borders_box.mp4"
        << "color=c=0x6080a0:s=240x180:r=25:d=2,pad=320:240:40:30:black[v]" << false
        << QRect(40, 30, 240, 180);
    // The first second narrow, the second wide: the pictures looked at are spread over the
    // whole source, and the rectangle holds what any of them shows.
    QTest::newRow("borders that change")
        << "borders_change.mp4"
        << "color=c=0x6080a0:s=160x120:r=25:d=1,pad=320:240:80:60:black[a];"
           "color=c=0xa08060:s=240x120:r=25:d=1,pad=320:240:40:60:black[b];[a][b]concat=n=2:v=1[v]"
        << false << QRect(40, 60, 240, 120);
    // Nothing may be cut from a picture that fills the frame.
    QTest::newRow("no borders") << "borders_none.mp4" << "testsrc2=s=320x240:r=25:d=2[v]"
                                << false << QRect(0, 0, 320, 240);
    // Stored on its side with a quarter turn to show it upright: the rectangle is of the
    // upright picture, as the crop is.
    QTest::newRow("turned a quarter")
        << "borders_box.mp4"
        << "color=c=0x6080a0:s=240x180:r=25:d=2,pad=320:240:40:30:black[v]" << true
        << QRect(30, 40, 180, 240);
}

void TstEngine::detectsThePictureInsideBlackBorders()
{
    QFETCH(QString, name);
    QFETCH(QString, graph);
    QFETCH(bool, turned);
    QFETCH(QRect, expected);
    QString path = borderedClip(name, graph);
    // The streams are copied and only a rotation tag is added, so the stored frames stay sideways
    // and the detection itself has to account for the turn.
    if (turned && !path.isEmpty())
        path = TestMedia::make(QStringLiteral("borders_turned.mp4"),
                               { "-i", path, "-c", "copy", "-metadata:s:v:0", "rotate=90" });
    QVERIFY2(!path.isEmpty(), qPrintable(TestMedia::lastError()));
    std::unique_ptr<CIInput> input = TestRecords::inputForFile(path);
    QVERIFY(input);
    // A trim does not narrow where the pictures are looked at.
    input->trimStart = 0.2;
    // The trim covers 0.2 s to 0.7 s, which lies wholly in the first second. Were it obeyed, the
    // clip with changing borders would give the narrow 80,60 160x120 instead of the expected 40,60
    // 240x120.
    input->trimLength = 0.5;
    QString error;
    const QRect area = MediaEngine::detectPictureArea(*input, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(area, expected);
    // For the turned clip this also requires the upright size in mediaInfo: the rectangle reaches
    // down to row 279, which would not fit in a height of 240.
    QVERIFY(QRect(0, 0, input->mediaInfo.width, input->mediaInfo.height).contains(area));
}

void TstEngine::detectionWithoutPictureSaysWhy_data()
{
    QTest::addColumn<QString>("fixture");
    // A part of the message and not its full wording, so the rest of the text may change.
    QTest::addColumn<QString>("reason");
    QTest::newRow("all black") << "black" << "is black";
    QTest::newRow("audio only") << "audio only" << "has no picture";
    QTest::newRow("gone") << "gone" << "does not exist";
}

void TstEngine::detectionWithoutPictureSaysWhy()
{
    QFETCH(QString, fixture);
    QFETCH(QString, reason);
    QString path;
    if (fixture == QLatin1String("black"))
        path = borderedClip(QStringLiteral("borders_black.mp4"),
                            QStringLiteral("color=c=black:s=320x240:r=25:d=2[v]"));
    else if (fixture == QLatin1String("gone"))
        path = TestMedia::videoOnly();
    else
        path = fixtureNamed(fixture)();
    QVERIFY2(!path.isEmpty(), qPrintable(TestMedia::lastError()));
    std::unique_ptr<CIInput> input = TestRecords::inputForFile(path);
    QVERIFY(input);
    QTemporaryDir dir;
    // The input is built from a real clip first, so its description is valid and the path is the
    // one thing wrong, as when a file is moved after it was added.
    if (fixture == QLatin1String("gone")) {
        const QByteArray missing = ("ufile:" + dir.filePath(QStringLiteral("moved away.mp4"))).toUtf8();
        // The old path is wiped before the new one is copied in. The copy brings no terminator of
        // its own, so the zeros left behind it end the string, and nothing of a longer old path
        // remains. The new path must be shorter than the array.
        std::memset(input->filePath, 0, sizeof(input->filePath));
        std::memcpy(input->filePath, missing.constData(), size_t(missing.size()));
    }
    QString error;
    // Failure shows in two ways at once: an empty rectangle and an error text that gives the
    // reason.
    QVERIFY(MediaEngine::detectPictureArea(*input, &error).isEmpty());
    QVERIFY2(error.contains(reason), qPrintable(error));
}

void TstEngine::noThumbnailWithoutPicture_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("hasVideo");

    QTest::newRow("audio only") << "audio only" << QSize(160, 120) << false;
    QTest::newRow("cover art") << "cover art" << QSize(160, 120) << false;
    // From here on the file does have video and the size asked for is at fault. The probe must
    // still succeed and describe the file, just without a thumbnail.
    QTest::newRow("invalid size") << "video with audio" << QSize() << true;
    QTest::newRow("empty size") << "video with audio" << QSize(0, 120) << true;
    // At four bytes a pixel this picture would take about 40 GB, so it has to be turned down
    // before any memory is reserved.
    QTest::newRow("absurd size") << "video with audio" << QSize(100000, 100000) << true;
}

void TstEngine::noThumbnailWithoutPicture()
{
    QFETCH(QString, fixture);
    QFETCH(QSize, size);
    QFETCH(bool, hasVideo);
    FIXTURE_PATH(path, fixture);

    auto info = newInfo(0);
    // Starts as a real image with the flag set to true, so that both must be reset by the call.
    QImage thumbnail(4, 4, QImage::Format_RGB32);
    bool gotThumbnail = true;
    // Having no picture to show is not a failure: the call returns true and the record is filled.
    QVERIFY(MediaPreviewer::GetFileInfoAndThumbnail(path, info.get(), size, thumbnail,
                                                    gotThumbnail));
    QCOMPARE(info->hasVideo != 0, hasVideo);
    QVERIFY(!gotThumbnail);
    QVERIFY(thumbnail.isNull());
}

void TstEngine::concurrentProbesAgree()
{
    QStringList paths;
    // The clips are made one after another beforehand, so the threads below find finished files
    // and none of them starts the encoder.
    for (const NamedFixture& fixture : kFixtures) {
        const QString path = fixture.make();
        QVERIFY2(!path.isEmpty(), qPrintable(TestMedia::lastError()));
        paths << path;
    }
    paths << TestMedia::corrupt() << TestMedia::zeroByte() << TestMedia::textFile();

    // Answers from one probe at a time serve as the reference for the parallel ones.
    QHash<QString, ProbeResult> expected;
    for (const QString& path : paths)
        expected.insert(path, probeWithThumbnail(path));

    // Six rounds over 14 fixtures and 3 bad files make 102 jobs. Neighbouring jobs use different
    // files, and failing probes run in between successful ones, so state shared between probes
    // would show up as a mismatch.
    QStringList work;
    for (int round = 0; round < 6; ++round)
        work += paths;
    // A pool of its own fixes the number of threads at eight, whatever the machine's core count.
    QThreadPool pool;
    pool.setMaxThreadCount(8);
    // blockingMapped returns when the last job is done and keeps the order of its input, so
    // results[i] belongs to work[i].
    const QList<ProbeResult> results =
        QtConcurrent::blockingMapped<QList<ProbeResult>>(&pool, work, &probeWithThumbnail);
    QCOMPARE(results.size(), work.size());
    for (int i = 0; i < work.size(); ++i) {
        const ProbeResult& want = expected.value(work[i]);
        QCOMPARE(results[i].ok, want.ok);
        QCOMPARE(results[i].record, want.record);
        QCOMPARE(results[i].gotThumbnail, want.gotThumbnail);
        QCOMPARE(results[i].thumbnail, want.thumbnail);
    }
}

void TstEngine::backendCanBeReplaced()
{
    // The order of these two lines matters: the guard goes out of scope first and detaches the
    // backend before it is destroyed.
    ScriptedBackend scripted;
    BackendGuard guard(&scripted);

    scripted.answer = true;
    scripted.duration = 12.5;
    // Filled with a non-zero pattern, which is why the zero height below shows that the record was
    // cleared before the backend saw it.
    auto info = newInfo(0x77);
    QImage thumbnail;
    bool gotThumbnail = false;
    QVERIFY(MediaPreviewer::GetFileInfoAndThumbnail(QStringLiteral("udvd:/disc/3"), info.get(),
                                                    QSize(160, 120), thumbnail, gotThumbnail));
    QCOMPARE(info->duration, 12.5);
    QCOMPARE(info->width, 640);
    // The record reached the backend cleared: only what it wrote is set.
    QCOMPARE(info->height, 0);
    QVERIFY(gotThumbnail);
    QCOMPARE(thumbnail.size(), QSize(160, 120));

    // A probe that fails midway leaves nothing behind.
    scripted.answer = false;
    // The thumbnail and the flag still hold the successful answer from above, so this call has to
    // reset them as well as the half-written record.
    auto failed = newInfo(0x77);
    QVERIFY(!MediaPreviewer::GetFileInfoAndThumbnail(QStringLiteral("ubd:/disc/800"), failed.get(),
                                                     QSize(160, 120), thumbnail, gotThumbnail));
    QVERIFY(isAllZero(*failed));
    QVERIFY(thumbnail.isNull());
    QVERIFY(!gotThumbnail);
    // The backend gets the paths unchanged, prefix included, and is asked once per call.
    QCOMPARE(scripted.asked, QStringList({ "udvd:/disc/3", "ubd:/disc/800" }));
}

void TstEngine::codecEncoders_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("encoder");
    // Separate from the encoder's name, because a name can be given back for an encoder that does
    // not exist.
    QTest::addColumn<bool>("exists");

    QTest::newRow("prores") << "qtv_prores_422hq" << "prores_ks" << true;
    QTest::newRow("dv") << "qtv_dv" << "dvvideo" << true;
    QTest::newRow("dvcpro") << "qtv_dvcpro50" << "dvvideo" << true;
    QTest::newRow("hdv") << "qtv_hdv_1080i50" << "mpeg2video" << true;
    QTest::newRow("xdcam ex") << "qtv_xdcam_ex_35" << "mpeg2video" << true;
    QTest::newRow("xdcam hd422") << "qtv_xdcam_hd422_50" << "mpeg2video" << true;
    QTest::newRow("imx") << "qtv_imx_50" << "mpeg2video" << true;
    // Names starting with qtv_ that have no matching encoder give an empty string and count as
    // missing.
    QTest::newRow("aic has none") << "qtv_aic" << "" << false;
    QTest::newRow("unknown qtv") << "qtv_something" << "" << false;
    QTest::newRow("plain encoder") << "libx264" << "libx264" << true;
    // A name without that prefix is handed back unchanged, known or not; whether such an encoder
    // exists is answered separately.
    QTest::newRow("unknown encoder") << "no_such_encoder" << "no_such_encoder" << false;
    QTest::newRow("empty") << "" << "" << false;
}

void TstEngine::codecEncoders()
{
    QFETCH(QString, codec);
    QFETCH(QString, encoder);
    QFETCH(bool, exists);
    QCOMPARE(MediaEngine::encoderNameFor(codec), encoder);
    QCOMPARE(MediaEngine::isCPVideoCodecExist(codec), exists);
}

void TstEngine::hardwareChecksAreHonest()
{
    // Without the devices there can be no such hardware; with them, the answer stays the same.
    const bool cuda = MediaEngine::isCUDASystemSupported();
    // Asked a second time, so an answer that differs between calls would be caught.
    QCOMPARE(MediaEngine::isCUDASystemSupported(), cuda);
    // The check goes one way: no device means no support, but a device that is present does not
    // have to make the answer true, as drivers may still be lacking.
    if (!QFileInfo::exists(QStringLiteral("/dev/nvidiactl")))
        QVERIFY(!cuda);
    const bool ati = MediaEngine::isATISystemSupported();
    QCOMPARE(MediaEngine::isATISystemSupported(), ati);
    // QDir::System is needed because device nodes are not listed as regular files. A missing
    // folder gives an empty list too, and support must then be denied.
    if (QDir(QStringLiteral("/dev/dri")).entryList({ "renderD*" }, QDir::System).isEmpty())
        QVERIFY(!ati);
}

void TstEngine::signalsHaveTheirSignatures_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("signature");

    const char* const previewer[] = { "gotOutputOriginal(double)", "gotOutputRender(double)",
                                      "gotOutputPicture(double)", "previewStarted()",
                                      "previewPaused()", "previewStopped(bool)",
                                      "progressChanged(int)", "seekDone(void*)",
                                      "gotOutputLog(QString)" };
    for (const char* signature : previewer)
        QTest::newRow(signature) << "MediaPreviewer" << signature;
    const char* const converter[] = { "convertStarted()", "convertPaused()",
                                      "convertStopped(bool,bool)", "progressChanged(int)",
                                      "gotOutputPicture()", "gotOutputLog(QString)" };
    // The prefix keeps the row names apart: progressChanged(int) and gotOutputLog(QString) occur
    // for both classes.
    for (const char* signature : converter)
        QTest::newRow(qPrintable(QStringLiteral("converter ") + signature))
            << "MediaConverter" << signature;
    QTest::newRow("displayDVDMenu(int,int)") << "DvdInfoReader" << "displayDVDMenu(int,int)";
}

// The module connects to these by their normalised signatures.
void TstEngine::signalsHaveTheirSignatures()
{
    QFETCH(QString, className);
    QFETCH(QString, signature);
    // Any class name other than the first two selects DvdInfoReader, so a new class in the table
    // needs its own branch here.
    const QMetaObject* meta = className == "MediaPreviewer" ? &MediaPreviewer::staticMetaObject
        : className == "MediaConverter"                     ? &MediaConverter::staticMetaObject
                                                            : &DvdInfoReader::staticMetaObject;
    // indexOfSignal wants the normalised form, without spaces and with QString in place of const
    // QString&, and returns -1 when nothing matches.
    const int index = meta->indexOfSignal(signature.toLatin1().constData());
    QVERIFY2(index >= 0, qPrintable(signature));
    QCOMPARE(meta->method(index).methodType(), QMetaMethod::Signal);
}

// Until playing, converting and disc reading are in place, they refuse without harm.
void TstEngine::unfinishedOperationsRefuse()
{
    // Value-initialised, so the record names no file and holds no settings.
    CIInput input{};
    MediaPreviewer previewer;
    QVERIFY(!previewer.Init(true, QSize(160, 120), QSize(160, 120), QSize(320, 240), false, 0,
                            &input));
    // Play after a failed Init must be refused as well and leave the state at idle.
    QVERIFY(!previewer.Play());
    QCOMPARE(previewer.mvPreviewState(), PreviewState_Idle);
    // Starts at 99 so that the 0 found afterwards must have been written by the failing call. The
    // image further down is treated the same way and must end up null.
    int position = 99;
    QVERIFY(!previewer.GetProgress(&position));
    QCOMPARE(position, 0);
    QImage image(2, 2, QImage::Format_RGB32);
    QVERIFY(!previewer.retrieveOutputRender(image));
    QVERIFY(image.isNull());

    DvdInfoReader dvd;
    // Cancelling before a load has begun must be harmless, and so must releaseSrc() after a load
    // that failed.
    dvd.setUserCanceled(true);
    QVERIFY(!dvd.loadDVD(QStringLiteral("/nowhere/")));
    QCOMPARE(dvd.get_title_num(), 0);
    dvd.releaseSrc();

    BluRayInfoReader bluRay;
    // Set to some non-null address beforehand, so the null found later shows that a failing
    // openPlaylist clears the handle it was given.
    void* handle = &bluRay;
    QVERIFY(!bluRay.openPlaylist(QStringLiteral("00800.mpls"), handle));
    QCOMPARE(handle, nullptr);
    QCOMPARE(BluRayInfoReader::BDClientStart(QStringLiteral("E:"), 0, nullptr, nullptr), 0);
    QVERIFY(BluRayInfoReader::BDGetLimitInfoMsgUrl().isEmpty());

    // Constructing a reader on a file that does not exist must not fail loudly; it simply has no
    // tracks.
    CueSheetReader cue(QStringLiteral("/nowhere/album.cue"));
    QCOMPARE(cue.getTrackNumber(), 0);
}

// Runs with a QCoreApplication, so no display is needed; images and threads work without one.
QTEST_GUILESS_MAIN(TstEngine)
#include "tst_engine.moc"
