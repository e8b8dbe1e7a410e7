#ifndef MEDIASOURCESURVEY_P_H
#define MEDIASOURCESURVEY_P_H

#include "engine/mediasourcedescription.h"

#include <QString>

struct AVFormatContext;
class MediaProbe;

// The full look at one source behind MediaEngine::describeSource: the probe's streams with the
// container's facts, and the bit rates a container does not store counted from the packets
// where the source is small enough to read through.
class MediaSourceSurvey
{
public:
    static MediaSourceDescription describe(const QString& path);

private:
    static QString containerName(const AVFormatContext* format);
    static qint64 sourceSize(const AVFormatContext* format);
    static qint64 overallBitRate(const AVFormatContext* format, qint64 size, double seconds);
    static bool lacksBitRate(const MediaSourceDescription& source);
    static void countBitRates(MediaProbe& probe, MediaSourceDescription* source);
};

#endif // MEDIASOURCESURVEY_P_H
