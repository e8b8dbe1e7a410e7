#ifndef MEDIASTREAMCOPY_P_H
#define MEDIASTREAMCOPY_P_H

#include "engine/mediarecords.h"

#include <QCoreApplication>
#include <QSize>
#include <QString>

#include <vector>

extern "C" {
#include <libavcodec/codec_id.h>
}

struct AVCodecParameters;
struct AVOutputFormat;
struct AVStream;

// When a source stream may go into an output as it is, packet for packet: the rules the
// output plan asks. Every "reason" answer is empty when the stream can be copied, else it
// says why not, for the log.
class MediaStreamCopy
{
    Q_DECLARE_TR_FUNCTIONS(MediaStreamCopy)

public:
    // The codec value of a profile that asks for the source's streams as they are.
    static bool isCopyName(const QByteArray& codecName);

    // Whether the muxer's format can hold the codec.
    static bool containerTakes(const AVOutputFormat* muxer, AVCodecID codec);

    // Parts of a merge can follow each other in one stream only when they were coded alike.
    static bool sameCoding(const AVCodecParameters* first, const AVCodecParameters* other);

    // The edits of a record that change the pictures (shown: the upright picture's size).
    static QString pictureEdits(const CIInput& input, const QSize& shown);
    // The output's own picture where it differs from the source's.
    static QString pictureChanges(const COOutput& output, const AVStream* source,
                                  const QSize& shown);
    // The edits of a record that change the sound.
    static QString soundEdits(const CIInput& input);
    // Whether a profile that encodes with codec may take the source's sound as it is: the same
    // codec at no higher bit rate, with the same channels and sample rate.
    static QString soundChanges(const COOutput& output, const AVCodecParameters* source,
                                AVCodecID codec);
};

#endif // MEDIASTREAMCOPY_P_H
