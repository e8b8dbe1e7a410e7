// Every shipped profile must convert with this machine's FFmpeg, read the way the engine reads
// it: qtv_* names through MvProfileItem::encoderForVideoCodec, extra options to the video encoder
// (the audio encoder for audio-only profiles), videoParam 0 as "no target rate", and a frame
// rate near N/1.001 as exactly that.

#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"

#include <QGuiApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// Outcome of one run of a command line tool; err also carries the reason when the tool could not
// be run to its end.
struct ToolResult
{
    bool ok = false;
    QByteArray out;
    QByteArray err;
};

// Runs a tool and blocks until it ends or five minutes have passed. A tool that cannot start,
// takes too long, crashes or exits with a code other than 0 leaves ok false, so callers need one
// check.
ToolResult runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    ToolResult result;
    if (!process.waitForStarted() || !process.waitForFinished(300000)) {
        process.kill();
        // Waiting after the kill lets the process end before QProcess is destroyed, which would
        // otherwise complain about a running process.
        process.waitForFinished();
        result.err = "did not finish";
        return result;
    }
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    // The exit code has meaning only after a normal exit, so a crash is ruled out first.
    result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return result;
}

// Turns a rate in thousandths of a frame per second into a fraction. 29970 gives n = 30, and 30000
// / 1.001 is 29970.03, less than 1 away, so the result is 30000/1001. 12500 gives n = 13, whose
// 12987.01 is too far off, so it stays 12500/1000.
QString frameRateText(int rateX1000)
{
    const long long n = std::llround(rateX1000 * 1.001 / 1000.0);
    // Whole rates are kept out first. Without that test 1000 would become 1000/1001, because 1000
    // / 1.001 is 999.001 and also lies within 1.
    if (rateX1000 % 1000 != 0 && std::fabs(n * 1000.0 / 1.001 - rateX1000) < 1.0)
        return QStringLiteral("%1/1001").arg(n * 1000);
    return QStringLiteral("%1/1000").arg(rateX1000);
}

// Reads a rate as ffprobe prints it: 30000/1001 gives about 29.97. An absent field or a zero
// denominator, as in 0/0, gives 0.0, which then fails the comparison with a positive rate.
double ratio(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 2 || parts.at(1).toDouble() == 0.0)
        return 0.0;
    return parts.at(0).toDouble() / parts.at(1).toDouble();
}

} // namespace

// initTestCase() runs once and fills the members that each conversion reads. convert_data() then
// makes one row per shipped profile, and convert() turns that profile into a command line, runs it
// and probes the result.
class TstProfileConversion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void convert_data();
    void convert();

private:
    QStringList ffmpegArguments(const MvProfileItem& profile, const QString& output) const;

    QString m_ffmpeg;
    QString m_ffprobe;
    QString m_codedSource;     // H.264 + AAC, for the profiles that copy streams
    // Encoder name to the name of the codec it writes, such as libx264 to h264; ffprobe reports
    // codecs, not encoders.
    QHash<QString, QString> m_codecOfEncoder;
    QSet<QString> m_muxers;
    MvProfileModel* m_model = nullptr;
    // Holds the coded source and the converted files, and removes them when the test object goes.
    QTemporaryDir m_dir;
};

void TstProfileConversion::initTestCase()
{
    m_ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    m_ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    // QtTest runs no conversions when this function fails, so a machine without the tools gives
    // one clear message instead of a failure per profile.
    QVERIFY2(!m_ffmpeg.isEmpty() && !m_ffprobe.isEmpty(), "the ffmpeg and ffprobe tools are needed");
    QVERIFY(m_dir.isValid());

    // " V....D libx264   libx264 H.264 / AVC ... (codec h264)"
    const ToolResult encoders = runTool(m_ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-encoders")});
    QVERIFY(encoders.ok);
    const QRegularExpression encoderLine(QStringLiteral("^ [VAS][A-Z.]{5} (\\S+)\\s+(.*)$"));
    const QRegularExpression codecNote(QStringLiteral("\\(codec (\\S+)\\)"));
    for (const QString& line : QString::fromUtf8(encoders.out).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = encoderLine.match(line);
        if (!match.hasMatch())
            continue;
        // The note is present where encoder and codec have different names: libx264 is stored with
        // h264. An encoder without a note, such as aac, stands for itself.
        const QRegularExpressionMatch note = codecNote.match(match.captured(2));
        m_codecOfEncoder.insert(match.captured(1), note.hasMatch() ? note.captured(1) : match.captured(1));
    }
    // A known entry proves that the listing was understood; with another layout the map would be
    // empty and each profile would seem to lack its encoder.
    QVERIFY(m_codecOfEncoder.contains(QStringLiteral("aac")));

    const ToolResult muxers = runTool(m_ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-muxers")});
    QVERIFY(muxers.ok);
    const QRegularExpression muxerLine(QStringLiteral("^ [ D]E (\\S+)"));
    for (const QString& line : QString::fromUtf8(muxers.out).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = muxerLine.match(line);
        if (match.hasMatch()) {
            // One muxer can be listed under several names joined by commas, and a profile may use
            // any of them.
            for (const QString& name : match.captured(1).split(QLatin1Char(',')))
                m_muxers.insert(name);
        }
    }
    QVERIFY(m_muxers.contains(QStringLiteral("mp4")));

    m_model = new MvProfileModel(this);

    m_codedSource = m_dir.filePath(QStringLiteral("coded.mp4"));
    const ToolResult coded = runTool(m_ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
                                                QStringLiteral("-loglevel"), QStringLiteral("warning"),
                                                QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                QStringLiteral("testsrc2=size=320x240:rate=25:duration=1"),
                                                QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                QStringLiteral("sine=frequency=440:sample_rate=44100:duration=1"),
                                                QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-pix_fmt"),
                                                QStringLiteral("yuv420p"), QStringLiteral("-c:a"), QStringLiteral("aac"),
                                                m_codedSource});
    QVERIFY2(coded.ok, coded.err.constData());
    // "copy" keeps what the source has.
    m_codecOfEncoder.insert(QStringLiteral("copy"), QStringLiteral("h264"));
}

void TstProfileConversion::convert_data()
{
    QTest::addColumn<QString>("name");
    // The rows carry names, not item pointers, because this model and its items are gone before
    // convert() runs. A name therefore has to identify one profile.
    const MvProfileModel model;
    for (const MvProfileItem* profile : model.profiles())
        QTest::newRow(qPrintable(profile->name())) << profile->name();
}

// Builds the command in the order ffmpeg needs: general options, inputs, output options, output
// file. An option applies to the next file named after it, so moving one across an input changes
// its meaning.
QStringList TstProfileConversion::ffmpegArguments(const MvProfileItem& profile, const QString& output) const
{
    QStringList args{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-y"),
                     QStringLiteral("-loglevel"), QStringLiteral("warning")};
    // A profile that keeps the source's streams as they are remuxes a coded source.
    if (profile.videoCodec() == QLatin1String("copy")) {
        // Copied streams are not encoded again, so size, rates and extra options are left out.
        args << QStringLiteral("-i") << m_codedSource << QStringLiteral("-c") << QStringLiteral("copy")
             << QStringLiteral("-f") << profile.formatName() << output;
        return args;
    }
    // An audio-only profile gets just the tone. The others get the picture as first input and the
    // tone as second, and ffmpeg picks one stream of each kind by itself.
    if (!profile.isAudioOnly())
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
             << QStringLiteral("testsrc2=size=320x240:rate=25:duration=1");
    args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
         << QStringLiteral("sine=frequency=440:sample_rate=44100:duration=1");

    const QString streamSuffix = profile.isAudioOnly() ? QStringLiteral(":a") : QStringLiteral(":v");
    if (profile.isAudioOnly()) {
        args << QStringLiteral("-vn");
    } else {
        args << QStringLiteral("-c:v") << MvProfileItem::encoderForVideoCodec(profile.videoCodec());
        if (profile.width() > 0)
            args << QStringLiteral("-s") << QStringLiteral("%1x%2").arg(profile.width()).arg(profile.height());
        // A rate of -1 passes no -r, so the source's 25 frames per second stay.
        if (profile.frameRate() > 0)
            args << QStringLiteral("-r") << frameRateText(profile.frameRate());
        // Zero is passed on purpose: without -b:v the encoder's own default rate would apply.
        args << QStringLiteral("-b:v")
             << (profile.videoParam() > 0 ? QStringLiteral("%1k").arg(profile.videoParam()) : QStringLiteral("0"));
        if (profile.displayAspectNum() > 0)
            args << QStringLiteral("-aspect")
                 << QStringLiteral("%1:%2").arg(profile.displayAspectNum()).arg(profile.displayAspectDen());
    }
    const QStringList extra = profile.extraOptions().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Options come in pairs, and each name gets the stream suffix: "-preset fast" becomes
    // "-preset:v fast". The bound i + 1 keeps a last name without a value from reading past the
    // end.
    for (int i = 0; i + 1 < extra.size(); i += 2)
        args << extra.at(i) + streamSuffix << extra.at(i + 1);

    if (profile.audioCodec().isEmpty()) {
        args << QStringLiteral("-an");
    } else {
        args << QStringLiteral("-c:a") << profile.audioCodec();
        if (profile.audioParam1() > 0)
            args << QStringLiteral("-b:a") << QStringLiteral("%1k").arg(profile.audioParam1());
        if (profile.channels() > 0)
            args << QStringLiteral("-ac") << QString::number(profile.channels());
        if (profile.audioParam2() > 0)
            args << QStringLiteral("-ar") << QString::number(profile.audioParam2());
    }
    // The muxer is named outright, since the extension does not settle it: some profiles write
    // .mp4 files with the psp muxer.
    args << QStringLiteral("-t") << QStringLiteral("1") << QStringLiteral("-f") << profile.formatName() << output;
    return args;
}

void TstProfileConversion::convert()
{
    QFETCH(QString, name);
    const MvProfileItem* profile = m_model->profileByModelIndex(m_model->indexOfProfile(name));
    QVERIFY(profile);
    // Muxer and encoders are checked before the run, so a tool built without one of them is told
    // apart from a profile with wrong settings.
    QVERIFY2(m_muxers.contains(profile->formatName()), qPrintable(profile->formatName()));
    const QString encoder = MvProfileItem::encoderForVideoCodec(profile->videoCodec());
    if (!profile->isAudioOnly())
        QVERIFY2(m_codecOfEncoder.contains(encoder), qPrintable(profile->videoCodec()));
    QVERIFY2(m_codecOfEncoder.contains(profile->audioCodec()), qPrintable(profile->audioCodec()));

    // Ids differ between profiles, so outputs do not overwrite each other. The extension brings
    // its own dot: id 7 with .mp4 gives out_7.mp4.
    const QString output = m_dir.filePath(QStringLiteral("out_%1%2")
                                              .arg(m_model->indexOfProfile(name).internalId())
                                              .arg(profile->extension()));
    const QStringList args = ffmpegArguments(*profile, output);
    const ToolResult conversion = runTool(m_ffmpeg, args);
    QVERIFY2(conversion.ok, qPrintable(args.join(QLatin1Char(' ')) + QLatin1Char('\n') + QString::fromUtf8(conversion.err)));
    // An option no encoder took means the profile's extra options are wrong for its encoder.
    QVERIFY2(!conversion.err.contains("has not been used"), conversion.err.constData());

    const ToolResult probe = runTool(m_ffprobe, {QStringLiteral("-v"), QStringLiteral("error"),
                                                 QStringLiteral("-show_streams"), QStringLiteral("-of"),
                                                 QStringLiteral("json"), output});
    QVERIFY2(probe.ok, probe.err.constData());
    // Output that is not valid JSON ends as an empty array here, and the missing audio stream then
    // fails the test below.
    const QJsonArray streams = QJsonDocument::fromJson(probe.out).object().value(QLatin1String("streams")).toArray();
    QJsonObject video;
    QJsonObject audio;
    for (const QJsonValue& value : streams) {
        const QJsonObject stream = value.toObject();
        if (stream.value(QLatin1String("codec_type")).toString() == QLatin1String("video"))
            video = stream;
        else if (stream.value(QLatin1String("codec_type")).toString() == QLatin1String("audio"))
            audio = stream;
    }

    if (profile->isAudioOnly()) {
        QVERIFY(video.isEmpty());
    } else {
        QCOMPARE(video.value(QLatin1String("codec_name")).toString(), m_codecOfEncoder.value(encoder));
        if (profile->width() > 0) {
            QCOMPARE(video.value(QLatin1String("width")).toInt(), profile->width());
            QCOMPARE(video.value(QLatin1String("height")).toInt(), profile->height());
        }
        if (profile->frameRate() > 0) {
            const double rate = ratio(video.value(QLatin1String("r_frame_rate")).toString());
            // The probed fraction seldom equals the stored integer: 30000/1001 times 1000 is
            // 29970.03 against 29970, so a difference below 1 passes.
            QVERIFY2(std::fabs(rate * 1000.0 - profile->frameRate()) < 1.0,
                     qPrintable(video.value(QLatin1String("r_frame_rate")).toString()));
        }
    }
    const QString audioCodec = profile->audioCodec() == QLatin1String("copy") ? QStringLiteral("aac")
                                                                              : m_codecOfEncoder.value(profile->audioCodec());
    QCOMPARE(audio.value(QLatin1String("codec_name")).toString(), audioCodec);
    if (profile->channels() > 0)
        QCOMPARE(audio.value(QLatin1String("channels")).toInt(), profile->channels());
    // ffprobe writes the sample rate as a JSON string but the channel count as a number, hence the
    // step through toString().
    if (profile->audioParam2() > 0)
        QCOMPARE(audio.value(QLatin1String("sample_rate")).toString().toInt(), profile->audioParam2());
}

QTEST_MAIN(TstProfileConversion)
#include "tst_profile_conversion.moc"
