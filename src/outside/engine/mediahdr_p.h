#ifndef MEDIAHDR_P_H
#define MEDIAHDR_P_H

#include <QByteArray>

extern "C" {
#include <libavutil/mastering_display_metadata.h>
}

struct AVFileMediaInfo;
struct AVFrame;
struct AVStream;

// What tells an HDR picture from an SDR one: its transfer, and the static light metadata
// (mastering display, content light level) that lets a display or an encoder show it as
// it was graded. Sources carry the metadata on the stream (containers that hold it) or on
// the decoded frames (coded into the bitstream only).
class MediaHdr
{
public:
    struct StaticLight
    {
        bool hasDisplay = false;
        AVMasteringDisplayMetadata display{};
        bool hasContent = false;
        AVContentLightMetadata content{};

        bool isEmpty() const { return !hasDisplay && !hasContent; }
    };

    // AV_HDR_* of a colour transfer (AVColorTransferCharacteristic).
    static int formatOf(int colorTransfer);
    // A decoded picture's: its own transfer, else its stream's.
    static int formatOf(const AVFrame* frame, const AVStream* stream);

    static StaticLight streamLight(const AVStream* stream);
    static StaticLight frameLight(const AVFrame* frame);
    // The record's summary: the mastering peak and MaxCLL in cd/m2.
    static void describe(const StaticLight& light, AVFileMediaInfo* info);

    // The light as x265 and SVT-AV1 parameters ("key=value" joined by ':'); empty when none.
    static QByteArray x265Parameters(const StaticLight& light);
    static QByteArray svtAv1Parameters(const StaticLight& light);
    // Adds the light to an output stream's side data, where muxers that hold it find it.
    static void addToStream(AVStream* stream, const StaticLight& light);
};

#endif // MEDIAHDR_P_H
