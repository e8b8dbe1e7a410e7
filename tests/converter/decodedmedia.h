#ifndef DECODEDMEDIA_H
#define DECODEDMEDIA_H

#include <QImage>
#include <QString>
#include <QVector>

// What a media file shows and sounds like, decoded with the ffmpeg tool: a picture at a time,
// and the samples of the first audio stream.
class DecodedMedia
{
public:
    // The picture shown at seconds, at its stored size; null when none decodes.
    static QImage frameAt(const QString& path, double seconds);
    // Interleaved samples of the first audio stream as 32-bit floats, in the file's channels.
    static QVector<float> samples(const QString& path);

    // Mean of a colour channel over a rectangle (0 red, 1 green, 2 blue, 3 luma).
    static double mean(const QImage& image, const QRect& area, int channel);
    // The mean colour of a rectangle.
    static QColor meanColor(const QImage& image, const QRect& area);
    // Mean absolute difference per channel (0 .. 255) of a picture and a reference, the
    // reference scaled to the picture's size; 255 when either is missing.
    static double meanDifference(const QImage& picture, const QImage& reference);
    static float peak(const QVector<float>& samples);
    // Tone of one channel from its zero crossings.
    static double frequency(const QVector<float>& samples, int channels, int sampleRate);

    static QString lastError();
};

#endif // DECODEDMEDIA_H
