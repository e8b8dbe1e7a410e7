/*
 * Reads the transfer function and static light metadata of an HDR source and hands them on to
 * encoders, muxers and the media record. streamLight() and frameLight() fill a StaticLight from a
 * stream or a decoded frame; describe(), x265Parameters(), svtAv1Parameters() and addToStream()
 * turn one into another form. A StaticLight holds copies, so it stays valid after its source is
 * freed. Nothing here keeps state between calls, and metadata that is missing is left out or
 * written as 0 rather than reported.
 */
#include "engine/mediahdr_p.h"

#include "engine/mediarecords.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

namespace {

// The display's primaries in the order x265 and SVT-AV1 name them: green, blue, red.
constexpr int kGreen = 1;
// Indexes into FFmpeg's display_primaries, which holds red, green and blue in that order.
constexpr int kBlue = 2;
constexpr int kRed = 0;

// Whole cd/m2 in 16 bits: 1000.4 gives 1000, and 70000 stops at 65535. NaN and infinity (av_q2d()
// of a zero denominator) become 0 first, because casting them is undefined.
unsigned short candelas(double value)
{
    if (!std::isfinite(value) || value <= 0.0)
        return 0;
    return static_cast<unsigned short>(std::min(65535.0, std::round(value)));
}

// x265 counts chromaticity in 0.00002 and luminance in 0.0001 cd/m2.
long scaled(AVRational value, double unit)
{
    // A zero denominator counts as 0. Rounding is needed because a quotient may fall just below
    // the whole number: 0.3127 / 0.00002 must give 15635.
    return value.den ? std::lround(av_q2d(value) / unit) : 0;
}

// Six significant digits, with a point as decimal separator in whatever locale, since commas
// separate the values in the parameter strings.
QByteArray number(double value)
{
    return QByteArray::number(value, 'g', 6);
}

} // namespace

int MediaHdr::formatOf(int colorTransfer)
{
    switch (colorTransfer) {
    case AVCOL_TRC_SMPTE2084:
        return AV_HDR_HDR10;
    case AVCOL_TRC_ARIB_STD_B67:
        return AV_HDR_HLG;
    default:
        return AV_HDR_NONE;
    }
}

int MediaHdr::formatOf(const AVFrame* frame, const AVStream* stream)
{
    // A frame that names its transfer wins even when it is SDR: a BT.709 frame in a PQ stream
    // gives AV_HDR_NONE.
    if (frame && frame->color_trc != AVCOL_TRC_UNSPECIFIED)
        return formatOf(frame->color_trc);
    return stream ? formatOf(stream->codecpar->color_trc) : AV_HDR_NONE;
}

MediaHdr::StaticLight MediaHdr::streamLight(const AVStream* stream)
{
    StaticLight light;
    if (!stream)
        return light;
    size_t size = 0;
    // The size check keeps the copy inside the block. hasDisplay also needs one of the block's own
    // flags, since a block with neither primaries nor luminance tells nothing.
    if (const uint8_t* data = av_stream_get_side_data(stream, AV_PKT_DATA_MASTERING_DISPLAY_METADATA, &size);
        data && size >= sizeof(AVMasteringDisplayMetadata)) {
        std::memcpy(&light.display, data, sizeof(light.display));
        light.hasDisplay = light.display.has_primaries || light.display.has_luminance;
    }
    if (const uint8_t* data = av_stream_get_side_data(stream, AV_PKT_DATA_CONTENT_LIGHT_LEVEL, &size);
        data && size >= sizeof(AVContentLightMetadata)) {
        std::memcpy(&light.content, data, sizeof(light.content));
        light.hasContent = true;
    }
    return light;
}

MediaHdr::StaticLight MediaHdr::frameLight(const AVFrame* frame)
{
    StaticLight light;
    if (!frame)
        return light;
    if (const AVFrameSideData* side = av_frame_get_side_data(frame, AV_FRAME_DATA_MASTERING_DISPLAY_METADATA);
        side && side->size >= sizeof(AVMasteringDisplayMetadata)) {
        std::memcpy(&light.display, side->data, sizeof(light.display));
        light.hasDisplay = light.display.has_primaries || light.display.has_luminance;
    }
    if (const AVFrameSideData* side = av_frame_get_side_data(frame, AV_FRAME_DATA_CONTENT_LIGHT_LEVEL);
        side && side->size >= sizeof(AVContentLightMetadata)) {
        std::memcpy(&light.content, side->data, sizeof(light.content));
        light.hasContent = true;
    }
    return light;
}

void MediaHdr::describe(const StaticLight& light, AVFileMediaInfo* info)
{
    // hasDisplay may stand for primaries alone, so the luminance flag is checked too. Both fields
    // are written in either case, with 0 for not known.
    info->masteringPeak = light.hasDisplay && light.display.has_luminance
        ? candelas(av_q2d(light.display.max_luminance))
        : 0;
    info->maxContentLight = light.hasContent ? candelas(light.content.MaxCLL) : 0;
}

QByteArray MediaHdr::x265Parameters(const StaticLight& light)
{
    QList<QByteArray> parameters;
    // The value has places for primaries and luminance together, so a display that gives only one
    // of them is left out.
    if (light.hasDisplay && light.display.has_primaries && light.display.has_luminance) {
        const AVMasteringDisplayMetadata& d = light.display;
        const auto point = [](const AVRational* xy) {
            return QByteArray::number(qlonglong(scaled(xy[0], 0.00002))) + ','
                + QByteArray::number(qlonglong(scaled(xy[1], 0.00002)));
        };
        // A white point of 0.3127, 0.3290 becomes WP(15635,16450), and a range of 1000 to 0.0001
        // cd/m2 becomes L(10000000,1).
        parameters << "master-display=G(" + point(d.display_primaries[kGreen]) + ")B("
                + point(d.display_primaries[kBlue]) + ")R(" + point(d.display_primaries[kRed])
                + ")WP(" + point(d.white_point) + ")L("
                + QByteArray::number(qlonglong(scaled(d.max_luminance, 0.0001))) + ','
                + QByteArray::number(qlonglong(scaled(d.min_luminance, 0.0001))) + ')';
    }
    if (light.hasContent)
        parameters << "max-cll=" + QByteArray::number(light.content.MaxCLL) + ','
                + QByteArray::number(light.content.MaxFALL);
    // Checked before hdr10=1 goes in front, because the list could not be empty after that.
    if (parameters.isEmpty())
        return QByteArray();
    // hdr10 writes the metadata into every key frame, where players look for it.
    parameters.prepend("hdr10=1");
    return parameters.join(':');
}

QByteArray MediaHdr::svtAv1Parameters(const StaticLight& light)
{
    QList<QByteArray> parameters;
    if (light.hasDisplay && light.display.has_primaries && light.display.has_luminance) {
        const AVMasteringDisplayMetadata& d = light.display;
        const auto point = [](const AVRational* xy) {
            return number(av_q2d(xy[0])) + ',' + number(av_q2d(xy[1]));
        };
        // Unlike x265's, these values are plain decimals: the same range is written
        // L(1000,0.0001).
        parameters << "mastering-display=G(" + point(d.display_primaries[kGreen]) + ")B("
                + point(d.display_primaries[kBlue]) + ")R(" + point(d.display_primaries[kRed])
                + ")WP(" + point(d.white_point) + ")L(" + number(av_q2d(d.max_luminance)) + ','
                + number(av_q2d(d.min_luminance)) + ')';
    }
    if (light.hasContent)
        parameters << "content-light=" + QByteArray::number(light.content.MaxCLL) + ','
                + QByteArray::number(light.content.MaxFALL);
    return parameters.join(':');
}

void MediaHdr::addToStream(AVStream* stream, const StaticLight& light)
{
    // The struct is copied whole with its flags, so primaries or luminance alone are kept here
    // although the encoder strings leave them out. The stream owns the new block.
    if (light.hasDisplay) {
        if (uint8_t* data = av_stream_new_side_data(stream, AV_PKT_DATA_MASTERING_DISPLAY_METADATA,
                                                    sizeof(AVMasteringDisplayMetadata)))
            std::memcpy(data, &light.display, sizeof(light.display));
    }
    if (light.hasContent) {
        if (uint8_t* data = av_stream_new_side_data(stream, AV_PKT_DATA_CONTENT_LIGHT_LEVEL,
                                                    sizeof(AVContentLightMetadata)))
            std::memcpy(data, &light.content, sizeof(light.content));
    }
}
