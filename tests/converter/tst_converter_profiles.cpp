// Every shipped profile converts through the engine's converter, read the way the model fills
// an output record from a profile, and the file written is what the profile and the trim ask.

#include "convertfixtures.h"
#include "convertrun.h"
#include "profileoutput.h"
#include "engine/mediaconverter.h"
#include "engine/mediaengine.h"
#include "support/mediafacts.h"
#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"
#include "support/testmedia.h"

#include <QHash>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// What ffprobe calls the streams each encoder makes.
const QHash<QString, QString> kCodecOfEncoder = {
    { "libx264", "h264" },      { "libvpx-vp9", "vp9" }, { "mpeg4", "mpeg4" },
    { "libmp3lame", "mp3" },    { "aac", "aac" },        { "flac", "flac" },
    { "pcm_s16le", "pcm_s16le" }, { "libvorbis", "vorbis" }, { "libopus", "opus" },
    { "dvvideo", "dvvideo" },   { "prores_ks", "prores" }, { "mpeg2video", "mpeg2video" },
    { "libx265", "hevc" },      { "libsvtav1", "av1" },
};

struct Container
{
    const char* format;
    const char* probedName;     // part of ffprobe's format name
    const char* brand;          // the major brand of the mp4 family; empty for others
};

const Container kContainers[] = {
    { "mp4", "mp4", "isom" },   { "ipod", "m4a", "M4A " }, { "psp", "mp4", "MSNV" },
    { "mov", "mov", "qt  " },   { "matroska", "matroska", "" }, { "webm", "webm", "" },
    { "avi", "avi", "" },       { "mp3", "mp3", "" },      { "flac", "flac", "" },
    { "wav", "wav", "" },       { "ogg", "ogg", "" },      { "dv", "dv", "" },
};

const Container* containerOf(const QString& format)
{
    for (const Container& container : kContainers) {
        if (format == QLatin1String(container.format))
            return &container;
    }
    return nullptr;
}

// Up to two frames of a compressed audio encoder beyond the samples themselves.
constexpr double kAudioFraming = 0.05;

double ratio(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 2 || parts.at(1).toDouble() == 0.0)
        return 0.0;
    return parts.at(0).toDouble() / parts.at(1).toDouble();
}

// The frame a 3D type makes of a view.
QSize frameOf(const QSize& view, int type)
{
    if (type == 1)
        return QSize(view.width() * 2, view.height());
    if (type == 3)
        return QSize(view.width(), view.height() * 2);
    return view;
}

} // namespace

class TstConverterProfiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void codecMapsAgree_data();
    void codecMapsAgree();
    void everyProfileConverts_data();
    void everyProfileConverts();
    void newCodecsConvertHardSources_data();
    void newCodecsConvertHardSources();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<MvProfileModel> m_model;
    int m_outputs = 0;
};

void TstConverterProfiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_model = std::make_unique<MvProfileModel>();
    QCOMPARE(m_model->profiles().size(), 38);
}

void TstConverterProfiles::codecMapsAgree_data()
{
    QTest::addColumn<QString>("codec");
    const MvProfileModel model;
    for (const MvProfileItem* profile : model.profiles()) {
        if (!profile->videoCodec().isEmpty())
            QTest::newRow(qPrintable(profile->name())) << profile->videoCodec();
    }
}

// The engine keeps its own map of the "qtv_" names; it must name the profile library's encoder.
void TstConverterProfiles::codecMapsAgree()
{
    QFETCH(QString, codec);
    const QString engine = MediaEngine::encoderNameFor(codec);
    QCOMPARE(engine, MvProfileItem::encoderForVideoCodec(codec));
    QVERIFY2(MediaEngine::isCPVideoCodecExist(codec), qPrintable(codec));
}

void TstConverterProfiles::everyProfileConverts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("trimStart");
    QTest::addColumn<double>("trimLength");
    const MvProfileModel model;
    for (const MvProfileItem* profile : model.profiles()) {
        QTest::newRow(qPrintable(profile->name() + QStringLiteral(", whole"))) << profile->name() << 0.0 << 0.0;
        QTest::newRow(qPrintable(profile->name() + QStringLiteral(", trimmed"))) << profile->name() << 0.6 << 1.0;
    }
}

void TstConverterProfiles::everyProfileConverts()
{
    QFETCH(QString, name);
    QFETCH(double, trimStart);
    QFETCH(double, trimLength);

    const MvProfileItem* profile = m_model->profileByModelIndex(m_model->indexOfProfile(name));
    QVERIFY(profile);
    const QString source = TestMedia::videoWithAudio();
    QVERIFY2(!source.isEmpty(), qPrintable(TestMedia::lastError()));
    std::unique_ptr<CIInput> input = ConvertFixtures::input(source);
    QVERIFY(input);
    const double sourceDuration = input->mediaInfo.duration;
    if (trimLength > 0.0) {
        input->trimStart = trimStart;
        input->trimLength = trimLength;
    }
    // The profile's 3D output, as the input item takes it over.
    if (profile->default3DType() > 0) {
        input->flags |= CI_FLAG_3D;
        input->video3D.output3DType = profile->default3DType();
        input->video3D.depth = profile->default3DDepth();
        input->video3D.switchLeftRight = profile->default3DSwitch() ? 1 : 0;
    }
    const QString target = m_dir.filePath(QStringLiteral("profile_%1%2").arg(++m_outputs).arg(profile->extension()));
    const COOutput output = ProfileOutput::record(*profile, target);

    MediaConverter converter;
    ConvertRun run(&converter);
    QVERIFY(converter.Init(QString(), false, QSize(), 0));
    QVERIFY(converter.AddTask(&output, input.get()));
    QVERIFY(run.startAndWait(300000));
    QVERIFY2(!run.error && !run.canceled, qPrintable(run.logText()));
    // Every extra option of a shipped profile is one its encoder or muxer takes.
    QVERIFY2(!run.logText().contains(QStringLiteral("ignored")) && !run.logText().contains(QStringLiteral("refused")),
             qPrintable(run.logText()));

    const MediaFacts facts = MediaFacts::read(target);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    const Container* container = containerOf(profile->formatName());
    QVERIFY2(container, qPrintable(profile->formatName()));
    QVERIFY2(facts.formatName().contains(QLatin1String(container->probedName)), qPrintable(facts.formatName()));
    if (container->brand[0])
        QCOMPARE(facts.formatTag(QStringLiteral("major_brand")), QString::fromLatin1(container->brand));

    double frame = 0.05;
    if (profile->isAudioOnly()) {
        QCOMPARE(facts.streamCount(QStringLiteral("video")), 0);
    } else {
        QCOMPARE(facts.streamCount(QStringLiteral("video")), 1);
        const QString encoder = MvProfileItem::encoderForVideoCodec(profile->videoCodec());
        QCOMPARE(facts.codecName(QStringLiteral("video")), kCodecOfEncoder.value(encoder, QStringLiteral("h264")));
        const QSize view = profile->width() > 0 ? QSize(profile->width(), profile->height()) : QSize(320, 240);
        QCOMPARE(facts.videoSize(), frameOf(view, profile->default3DType()));
        const QJsonObject video = facts.stream(QStringLiteral("video"), 0);
        const double rate = ratio(video.value(QStringLiteral("r_frame_rate")).toString());
        const double wantedRate = profile->frameRate() > 0 ? profile->frameRate() / 1000.0 : 25.0;
        QVERIFY2(std::fabs(rate - wantedRate) < 0.01, qPrintable(video.value(QStringLiteral("r_frame_rate")).toString()));
        frame = 1.0 / rate;
        // The four characters a profile names for its video ("hvc1", that phones play) are
        // those written.
        const QStringList options = profile->extraOptions().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const qsizetype tagAt = options.indexOf(QStringLiteral("-vtag"));
        if (tagAt >= 0 && tagAt + 1 < options.size())
            QCOMPARE(video.value(QStringLiteral("codec_tag_string")).toString(), options.at(tagAt + 1));
    }
    QCOMPARE(facts.streamCount(QStringLiteral("audio")), 1);
    // "copy" keeps the source's H.264 and AAC.
    QCOMPARE(facts.codecName(QStringLiteral("audio")), kCodecOfEncoder.value(profile->audioCodec(), QStringLiteral("aac")));
    const QJsonObject audio = facts.stream(QStringLiteral("audio"), 0);
    QCOMPARE(audio.value(QStringLiteral("channels")).toInt(), profile->channels() > 0 ? profile->channels() : 2);
    if (profile->audioParam2() > 0)
        QCOMPARE(audio.value(QStringLiteral("sample_rate")).toString().toInt(), profile->audioParam2());

    // The pictures last the length asked, to a frame; the container may add the audio
    // encoder's framing and priming where it has no edit list to hide them (avi, mp3).
    // A copied trim is cut at its pictures as an encoded one is (those up to the key frame
    // after its start coded again).
    const double expected = trimLength > 0.0 ? trimLength : sourceDuration;
    if (!profile->isAudioOnly()) {
        const double pictures = MediaFacts::streamDuration(facts.stream(QStringLiteral("video"), 0));
        if (pictures >= 0.0)
            QVERIFY2(std::fabs(pictures - expected) <= frame + 1e-3,
                     qPrintable(QStringLiteral("video %1 s instead of %2 s").arg(pictures).arg(expected)));
    }
    QVERIFY2(std::fabs(facts.duration() - expected) <= frame + kAudioFraming,
             qPrintable(QStringLiteral("%1 s instead of %2 s").arg(facts.duration()).arg(expected)));
}

void TstConverterProfiles::newCodecsConvertHardSources_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("source");
    const MvProfileModel model;
    for (const MvProfileItem* profile : model.profiles()) {
        const QString encoder = MvProfileItem::encoderForVideoCodec(profile->videoCodec());
        // The device variants differ from these in their size only.
        if ((encoder != QLatin1String("libx265") && encoder != QLatin1String("libsvtav1")) || profile->width() > 0)
            continue;
        for (const char* source : { "interlaced", "hdr10", "variableRate", "lateAudio", "divx", "yuv444" })
            QTest::newRow(qPrintable(profile->name() + QStringLiteral(", ") + QLatin1String(source)))
                << profile->name() << QString::fromLatin1(source);
    }
}

// A clip of 2 s with sound in an older or a rarer coding: MPEG-4 Part 2 tagged as DivX with
// MP3 in AVI, or H.264 with full-resolution colour (4:4:4).
static QString codedClip(const char* name, const QStringList& coding)
{
    return TestMedia::make(QString::fromLatin1(name),
                           QStringList{ "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=2",
                                        "-f", "lavfi", "-i", "sine=frequency=440:duration=2" }
                               + coding + QStringList{ "-shortest" });
}

// The HEVC and AV1 profiles take the sources that trouble converters: an interlaced transport
// stream, 10-bit HDR HEVC, a variable frame rate, sound that starts late, DivX in AVI and 4:4:4
// H.264. The file lasts as long as the source and its sound ends with its pictures.
void TstConverterProfiles::newCodecsConvertHardSources()
{
    QFETCH(QString, name);
    QFETCH(QString, source);
    const QString path = source == QLatin1String("interlaced") ? TestMedia::interlaced()
        : source == QLatin1String("hdr10")                     ? TestMedia::hdr10Field()
        : source == QLatin1String("variableRate")              ? TestMedia::variableRate()
        : source == QLatin1String("divx")
        ? codedClip("divx.avi", { "-c:v", "mpeg4", "-vtag", "DX50", "-q:v", "5", "-c:a", "libmp3lame" })
        : source == QLatin1String("yuv444")
        ? codedClip("h264_444.mkv", { "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv444p",
                                      "-c:a", "aac" })
        : TestMedia::lateAudio();
    QVERIFY2(!path.isEmpty(), qPrintable(TestMedia::lastError()));
    const MvProfileItem* profile = m_model->profileByModelIndex(m_model->indexOfProfile(name));
    QVERIFY(profile);
    std::unique_ptr<CIInput> input = ConvertFixtures::input(path);
    QVERIFY(input);
    const double sourceDuration = input->mediaInfo.duration;
    const QString target = m_dir.filePath(QStringLiteral("hard_%1%2").arg(++m_outputs).arg(profile->extension()));
    const COOutput output = ProfileOutput::record(*profile, target);

    MediaConverter converter;
    ConvertRun run(&converter);
    QVERIFY(converter.Init(QString(), false, QSize(), 0));
    QVERIFY(converter.AddTask(&output, input.get()));
    QVERIFY(run.startAndWait(300000));
    QVERIFY2(!run.error && !run.canceled, qPrintable(run.logText()));

    const MediaFacts facts = MediaFacts::read(target);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    QCOMPARE(facts.streamCount(QStringLiteral("video")), 1);
    QCOMPARE(facts.streamCount(QStringLiteral("audio")), 1);
    const double frame = 1.0 / 12.5;
    QVERIFY2(std::fabs(facts.duration() - sourceDuration) <= frame + kAudioFraming,
             qPrintable(QStringLiteral("%1 s instead of %2 s").arg(facts.duration()).arg(sourceDuration)));
    const QList<double> ends = MediaFacts::streamEnds(target);
    QCOMPARE(ends.size(), 2);
    QVERIFY2(std::fabs(ends.at(0) - ends.at(1)) <= frame + kAudioFraming,
             qPrintable(QStringLiteral("the pictures end at %1 s, the sound at %2 s").arg(ends.at(0)).arg(ends.at(1))));
}

QTEST_MAIN(TstConverterProfiles)
#include "tst_converter_profiles.moc"
