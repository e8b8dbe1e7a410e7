#ifndef CUEFIXTURES_H
#define CUEFIXTURES_H

#include <QByteArray>
#include <QString>
#include <QVector>

// Audio for sheets: one file of three tones back to back, so that which part of the file a
// conversion took can be heard in its samples.
namespace CueFixtures {

// Mono FLAC at 44.1 kHz: 440 Hz for 1.4 s, 1000 Hz for 1.2 s, 2500 Hz for 1.0 s (3.6 s).
QString threeTones();
constexpr double kToneLengths[3] = { 1.4, 1.2, 1.0 };
constexpr double kToneFrequencies[3] = { 440.0, 1000.0, 2500.0 };
// The sheet for it: the tracks begin at 00:00:00, 00:01:30 and 00:02:45 (frames of 1/75 s).
QByteArray threeToneSheet(const QString& fileName);

QString copyTo(const QString& source, const QString& dir, const QString& name);
QString writeFile(const QString& dir, const QString& name, const QByteArray& bytes);

// The first audio stream as mono floats at 44.1 kHz, decoded with the ffmpeg tool.
QVector<float> monoSamples(const QString& path);
// Power of one frequency over samples[from, from + count) (Goertzel), per sample.
double tonePower(const QVector<float>& samples, int from, int count, double frequency,
                 int sampleRate = 44100);

} // namespace CueFixtures

#endif // CUEFIXTURES_H
