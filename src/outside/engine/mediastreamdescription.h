#ifndef MEDIASTREAMDESCRIPTION_H
#define MEDIASTREAMDESCRIPTION_H

#include <QString>

// One video, audio or subtitle stream of a source as the engine read it. Texts are what the
// source says (codec names as the libraries name them, languages and titles as tagged);
// numbers are 0 where the source does not tell.
struct MediaStreamDescription
{
    enum Kind { Video, Audio, Subtitle };

    Kind kind = Video;
    int index = -1;             // in the container; the input record's stream ids count the same
    QString codec;
    QString language;
    QString title;
    // Video: the size as shown (a turned picture turned upright), the rate as a fraction.
    int width = 0;
    int height = 0;
    int frameRateNum = 0;
    int frameRateDen = 0;
    // Audio.
    int sampleRate = 0;
    int channels = 0;
    QString channelLayout;
    double duration = 0.0;      // seconds, where the stream tells its own length
    // Bits per second as the stream stores it, or from its bytes over its length where those
    // are known; 0 when neither is.
    qint64 bitRate = 0;
    bool isDefault = false;
    bool isForced = false;
    bool isCoverPicture = false;
};

#endif // MEDIASTREAMDESCRIPTION_H
