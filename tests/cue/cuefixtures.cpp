/*
 * Writes test audio and a matching cue sheet into a folder the caller names, and measures what an
 * audio file holds. The tone file and its sheet describe the same three sections; a converted
 * result is decoded to samples, from which the power of a single tone is read. Failures come back
 * as empty strings or empty vectors, so callers check before going on.
 */
#include "cuefixtures.h"

#include "support/testmedia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>
#include <cstring>

namespace CueFixtures {

QString threeTones()
{
    QStringList args;
    // Input i is [i:a] in the filter graph, so the loop order is the order of the tones.
    for (int i = 0; i < 3; ++i)
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
             << QStringLiteral("sine=frequency=%1:duration=%2:sample_rate=44100")
                    .arg(kToneFrequencies[i])
                    .arg(kToneLengths[i]);
    args << QStringLiteral("-filter_complex") << QStringLiteral("[0:a][1:a][2:a]concat=n=3:v=0:a=1")
         << QStringLiteral("-ac") << QStringLiteral("1") << QStringLiteral("-c:a")
         << QStringLiteral("flac");
    return TestMedia::make(QStringLiteral("cue-three-tones.flac"), args);
}

QByteArray threeToneSheet(const QString& fileName)
{
    // Tracks 2 and 3 have no PERFORMER of their own, and the second title holds characters unfit
    // for file names.
    return "REM DATE 2026\n"
           "PERFORMER \"The Band\"\n"
           "TITLE \"Tones\"\n"
           "FILE \"" + fileName.toUtf8() + "\" WAVE\n"
           "  TRACK 01 AUDIO\n"
           "    TITLE \"Low\"\n"
           "    PERFORMER \"Ann\"\n"
           "    INDEX 01 00:00:00\n"
           "  TRACK 02 AUDIO\n"
           "    TITLE \"Mid: A/B?\"\n"
           "    INDEX 01 00:01:30\n"
           "  TRACK 03 AUDIO\n"
           "    TITLE \"High\"\n"
           "    INDEX 01 00:02:45\n";
}

QString copyTo(const QString& source, const QString& dir, const QString& name)
{
    const QString target = QDir(dir).filePath(name);
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy refuses to overwrite, so an older target has to go first.
    QFile::remove(target);
    return QFile::copy(source, target) ? target : QString();
}

QString writeFile(const QString& dir, const QString& name, const QByteArray& bytes)
{
    const QString target = QDir(dir).filePath(name);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    return target;
}

QVector<float> monoSamples(const QString& path)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")),
                  { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                    QStringLiteral("-map"), QStringLiteral("0:a:0"), QStringLiteral("-ac"),
                    QStringLiteral("1"), QStringLiteral("-ar"), QStringLiteral("44100"),
                    QStringLiteral("-f"), QStringLiteral("f32le"), QStringLiteral("-") });
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    const QByteArray bytes = process.readAllStandardOutput();
    // The division drops an incomplete last sample, and the copy below takes its length from the
    // result.
    QVector<float> samples(bytes.size() / int(sizeof(float)));
    std::memcpy(samples.data(), bytes.constData(), size_t(samples.size()) * sizeof(float));
    return samples;
}

double tonePower(const QVector<float>& samples, int from, int count, double frequency,
                 int sampleRate)
{
    // from is raised to 0 first, because count is then limited by what follows it; a start past
    // the end makes count negative and gives 0.
    from = qMax(0, from);
    count = qMin(count, int(samples.size()) - from);
    if (count <= 0)
        return 0.0;
    const double coefficient = 2.0 * std::cos(2.0 * M_PI * frequency / sampleRate);
    double s1 = 0.0;
    double s2 = 0.0;
    for (int i = 0; i < count; ++i) {
        const double s0 = samples[from + i] + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // Dividing by count squared removes the window length: a sine of amplitude A over whole
    // periods gives A * A / 4.
    return (s1 * s1 + s2 * s2 - coefficient * s1 * s2) / (double(count) * count);
}

} // namespace CueFixtures
