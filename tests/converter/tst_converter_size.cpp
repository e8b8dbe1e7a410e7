// The quality, the size and the loudness an output asks for, through the converter: a target
// size lands within 3 % in two passes, a lower quality makes a smaller file, and a normalised
// sound measures at the loudness asked for.

#include "convertfixtures.h"
#include "convertrun.h"
#include "engine/mediaconverter.h"
#include "support/testmedia.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// 640x360 at 25 fps, 4 s of moving pictures and a tone.
QString sizedClip()
{
    return TestMedia::make(QStringLiteral("sized_640x360.mp4"),
                           { "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25:duration=4",
                             "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=4",
                             "-c:v", "libx264", "-preset", "ultrafast", "-crf", "18", "-pix_fmt", "yuv420p",
                             "-c:a", "aac", "-b:a", "128k", "-shortest" });
}

// A tone of a known level: gain in dB over the sine source's own (an eighth of full scale).
QString toneAt(const QString& name, int gainDb)
{
    return TestMedia::make(name, { "-f", "lavfi", "-i", "sine=frequency=1000:sample_rate=48000:duration=6",
                                   "-af", QStringLiteral("volume=%1dB").arg(gainDb), "-ac", "2",
                                   "-c:a", "pcm_s16le" });
}

// The integrated loudness the ffmpeg tool's ebur128 filter measures; NaN when it cannot.
double integratedLoudness(const QString& path)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(QStringLiteral("ffmpeg"), { "-nostdin", "-hide_banner", "-nostats", "-i", path, "-map", "0:a:0",
                                           "-af", "ebur128", "-f", "null", "-" });
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return std::nan("");
    const QString text = QString::fromUtf8(tool.readAll());
    // The summary comes last: "Integrated loudness:\n    I:   -23.0 LUFS".
    const qsizetype summary = text.lastIndexOf(QLatin1String("Integrated loudness:"));
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("I:\\s+(-?[0-9.]+) LUFS")).match(text, summary < 0 ? 0 : summary);
    return match.hasMatch() ? match.captured(1).toDouble() : std::nan("");
}

} // namespace

class TstConverterSize : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void targetSizeLands_data();
    void targetSizeLands();
    void lowerQualityMakesSmallerFile();
    void soundOnlyOutputIgnoresSize();
    void loudnessIsNormalised_data();
    void loudnessIsNormalised();

private:
    // Converts source into output; the log, or a failure.
    bool convert(const QString& source, const COOutput& output, QString* log);
    QString outputPath(const QString& name) const;

    QTemporaryDir m_dir;
};

void TstConverterSize::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(!sizedClip().isEmpty(), qPrintable(TestMedia::lastError()));
}

bool TstConverterSize::convert(const QString& source, const COOutput& output, QString* log)
{
    std::unique_ptr<CIInput> input = ConvertFixtures::input(source);
    if (!input)
        return false;
    MediaConverter converter;
    ConvertRun run(&converter);
    if (!converter.Init(QString(), false, QSize(), 0) || !converter.AddTask(&output, input.get()))
        return false;
    const bool stopped = run.startAndWait(240000);
    *log = run.logText();
    return stopped && !run.error && !run.canceled;
}

QString TstConverterSize::outputPath(const QString& name) const
{
    return m_dir.filePath(name);
}

void TstConverterSize::targetSizeLands_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("videoCodec");
    QTest::addColumn<QString>("options");
    QTest::addColumn<qint64>("bytes");
    // The profile's constant quality must give way to the size.
    QTest::newRow("x264, MP4, small") << "mp4" << "mp4" << "libx264" << "-preset veryfast -crf 23" << qint64(250000);
    QTest::newRow("x264, MP4, large") << "mp4" << "mp4" << "libx264" << "-preset veryfast -crf 23" << qint64(700000);
    QTest::newRow("x265, MKV") << "matroska" << "mkv" << "libx265"
                               << "-preset faster -crf 28 -x265-params log-level=error" << qint64(300000);
    QTest::newRow("SVT-AV1, MKV") << "matroska" << "mkv" << "libsvtav1" << "-preset 9 -crf 35" << qint64(300000);
}

void TstConverterSize::targetSizeLands()
{
    QFETCH(QString, format);
    QFETCH(QString, extension);
    QFETCH(QString, videoCodec);
    QFETCH(QString, options);
    QFETCH(qint64, bytes);
    const QString path = outputPath(QStringLiteral("sized_%1_%2.%3").arg(videoCodec).arg(bytes).arg(extension));
    const QByteArray extra = options.toLatin1() + " -target_size " + QByteArray::number(bytes);
    COOutput output = ConvertFixtures::output(path, format.toLatin1().constData(),
                                              videoCodec.toLatin1().constData(), "aac", extra.constData());
    output.audioParam1 = 128;
    QString log;
    QVERIFY2(convert(sizedClip(), output, &log), qPrintable(log));
    const qint64 size = QFileInfo(path).size();
    const double off = std::abs(double(size) - double(bytes)) / double(bytes);
    QVERIFY2(off <= 0.03, qPrintable(QStringLiteral("%1 bytes for %2 asked (%3 %)\n%4")
                                          .arg(size).arg(bytes).arg(off * 100.0, 0, 'f', 1).arg(log)));
    QVERIFY2(log.contains(QLatin1String("Second pass")), qPrintable(log));
    // Nothing of the first pass stays beside the output.
    QCOMPARE(QDir(m_dir.path()).entryList(QStringList{ "*.part" }, QDir::Files | QDir::Hidden), QStringList());
}

void TstConverterSize::lowerQualityMakesSmallerFile()
{
    qint64 sizes[2] = {};
    const char* qualities[2] = { "-preset veryfast -crf 20", "-preset veryfast -crf 34" };
    for (int i = 0; i < 2; ++i) {
        const QString path = outputPath(QStringLiteral("quality_%1.mp4").arg(i));
        const COOutput output = ConvertFixtures::output(path, "mp4", "libx264", "aac", qualities[i]);
        QString log;
        QVERIFY2(convert(sizedClip(), output, &log), qPrintable(log));
        sizes[i] = QFileInfo(path).size();
    }
    QVERIFY2(sizes[1] * 2 < sizes[0], qPrintable(QStringLiteral("%1 and %2 bytes").arg(sizes[0]).arg(sizes[1])));
}

// Nothing to choose a rate for: converted once, as asked otherwise, and the log says why.
void TstConverterSize::soundOnlyOutputIgnoresSize()
{
    const QString path = outputPath(QStringLiteral("sound_only.m4a"));
    COOutput output = ConvertFixtures::output(path, "mp4", "", "aac", "-target_size 5000");
    output.audioParam1 = 96;
    QString log;
    QVERIFY2(convert(sizedClip(), output, &log), qPrintable(log));
    QVERIFY2(log.contains(QLatin1String("no video")) && !log.contains(QLatin1String("First pass")), qPrintable(log));
    QVERIFY(QFileInfo(path).size() > 5000 * 4);
}

void TstConverterSize::loudnessIsNormalised_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("audioCodec");
    QTest::addColumn<QString>("format");
    // A loud tone brought down, a quiet one brought up, and one that the output would
    // otherwise copy as it is.
    QTest::newRow("loud, to AAC") << toneAt(QStringLiteral("tone_loud.wav"), 12) << "aac" << "mp4";
    QTest::newRow("quiet, to AAC") << toneAt(QStringLiteral("tone_quiet.wav"), -20) << "aac" << "mp4";
    QTest::newRow("loud, kept PCM") << toneAt(QStringLiteral("tone_loud.wav"), 12) << "copy" << "wav";
}

void TstConverterSize::loudnessIsNormalised()
{
    QFETCH(QString, source);
    QFETCH(QString, audioCodec);
    QFETCH(QString, format);
    QVERIFY2(!source.isEmpty(), qPrintable(TestMedia::lastError()));
    const double before = integratedLoudness(source);
    QVERIFY(std::abs(before + 23.0) > 5.0);
    const QString path = outputPath(QStringLiteral("loudness_%1.%2").arg(QTest::currentDataTag()).arg(format == "wav" ? "wav" : "m4a"));
    COOutput output = ConvertFixtures::output(path, format.toLatin1().constData(), "", audioCodec.toLatin1().constData(),
                                              "-loudness -23");
    output.audioOnly = 1;
    QString log;
    QVERIFY2(convert(source, output, &log), qPrintable(log));
    const double after = integratedLoudness(path);
    QVERIFY2(std::abs(after + 23.0) <= 1.0, qPrintable(QStringLiteral("%1 LUFS, from %2\n%3").arg(after).arg(before).arg(log)));
}

QTEST_GUILESS_MAIN(TstConverterSize)
#include "tst_converter_size.moc"
