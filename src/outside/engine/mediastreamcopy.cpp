/*
 * Decides whether a source's stream can go to the output without being decoded and encoded again.
 * The functions are static and keep no state. containerTakes() and sameCoding() answer yes or no,
 * while pictureEdits(), pictureChanges(), soundEdits() and soundChanges() run through their tests
 * in order and return the first obstacle as translated text. An empty string rules out just the
 * obstacles that one function looks for, so a caller has to combine the answers.
 */
#include "engine/mediastreamcopy_p.h"

#include "engine/mediafilterbuilder.h"
#include "engine/mediaoutputplan_p.h"

#include <QRect>

#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// A display aspect is kept when it is within this of the source's.
constexpr double kAspectTolerance = 0.01;
// Nominal bit rates: a source written at "128 kbit/s" may say a little more.
constexpr double kBitRateTolerance = 1.02;

// A codec that has both a lossless and a lossy mode counts as lossy, because its id does not tell
// which one a stream uses. An unknown codec counts as lossy too.
bool isLossless(AVCodecID codec)
{
    const AVCodecDescriptor* descriptor = avcodec_descriptor_get(codec);
    return descriptor && (descriptor->props & AV_CODEC_PROP_LOSSLESS)
        && !(descriptor->props & AV_CODEC_PROP_LOSSY);
}

} // namespace

bool MediaStreamCopy::isCopyName(const QByteArray& codecName)
{
    return codecName.trimmed() == "copy";
}

bool MediaStreamCopy::containerTakes(const AVOutputFormat* muxer, AVCodecID codec)
{
    if (!muxer || codec == AV_CODEC_ID_NONE)
        return false;
    // 1 means the muxer can store the codec, 0 that it cannot; a negative answer means that FFmpeg
    // cannot tell.
    const int answer = avformat_query_codec(muxer, codec, FF_COMPLIANCE_NORMAL);
    if (answer >= 0)
        return answer == 1;
    // A format that keeps no list takes what it names as its own.
    return codec == muxer->video_codec || codec == muxer->audio_codec
        || codec == muxer->subtitle_codec;
}

bool MediaStreamCopy::sameCoding(const AVCodecParameters* first, const AVCodecParameters* other)
{
    if (!first || !other || first->codec_type != other->codec_type || first->codec_id != other->codec_id
        || first->format != other->format || first->extradata_size != other->extradata_size)
        return false;
    // Extradata holds decoder setup, such as H.264 parameter sets, which the joined stream has in
    // common, so parts with different setup cannot share it. The sizes are equal by now, which
    // keeps memcmp within both buffers.
    if (first->extradata_size > 0
        && std::memcmp(first->extradata, other->extradata, size_t(first->extradata_size)) != 0)
        return false;
    if (first->codec_type == AVMEDIA_TYPE_VIDEO)
        return first->width == other->width && first->height == other->height
            && first->profile == other->profile && first->field_order == other->field_order
            && av_cmp_q(first->sample_aspect_ratio, other->sample_aspect_ratio) == 0;
    if (first->codec_type == AVMEDIA_TYPE_AUDIO)
        return first->sample_rate == other->sample_rate
            && av_channel_layout_compare(&first->ch_layout, &other->ch_layout) == 0;
    return true;
}

QString MediaStreamCopy::pictureEdits(const CIInput& input, const QSize& shown)
{
    if (input.effect.deinterlace)
        return tr("it is deinterlaced");
    if (input.effect.brightness != 0.0 || input.effect.contrast != 0.0 || input.effect.saturation != 0.0
        || input.effect.hue != 0.0)
        return tr("its colours are changed");
    const QRect frame(QPoint(0, 0), shown);
    // Clipping first lets a crop that covers the picture count as none: 1920x1088 at 0,0 over a
    // 1920x1080 picture becomes the frame itself. A crop left with less than 2 pixels either way
    // is ignored.
    const QRect crop = QRect(input.crop.left, input.crop.top, input.crop.width, input.crop.height)
                           .intersected(frame);
    if (crop.width() >= 2 && crop.height() >= 2 && crop != frame)
        return tr("it is cropped");
    if (MediaFilterBuilder::hasWatermark(input))
        return tr("it has a watermark");
    if ((input.flags & CI_FLAG_3D) && !MediaFilterBuilder::stereoLayout(input.video3D.output3DType).isEmpty())
        return tr("it is made 3D");
    if (input.subtitleMode == CI_SUBTITLES_BURN_FILE
        || ((input.subtitleMode == CI_SUBTITLES_BURN_TRACK || input.subtitleMode == CI_SUBTITLES_BURN_FORCED)
            && input.subtitleStreamId >= 0))
        return tr("subtitles are burned into it");
    return QString();
}

QString MediaStreamCopy::pictureChanges(const COOutput& output, const AVStream* source,
                                        const QSize& shown)
{
    if (output.width > 0 && output.height > 0 && QSize(output.width, output.height) != shown)
        return tr("the output's size is %1x%2").arg(output.width).arg(output.height);
    if (output.frameRate > 0) {
        const AVRational wanted = MediaOutputPlan::frameRateFromX1000(output.frameRate);
        // A source whose rate is unknown counts as different. The margin of 0.001 absorbs
        // rounding, yet 24000/1001 against 24 is about 0.024 apart and rules out a copy.
        AVRational rate = source->avg_frame_rate.num > 0 ? source->avg_frame_rate : source->r_frame_rate;
        if (rate.num <= 0 || rate.den <= 0 || std::fabs(av_q2d(rate) - av_q2d(wanted)) > 0.001)
            return tr("the output's frame rate is %1").arg(av_q2d(wanted), 0, 'f', 3);
    }
    if (output.displayAspectNum > 0 && output.displayAspectDen > 0 && !shown.isEmpty()) {
        AVRational sar = source->sample_aspect_ratio.num > 0 ? source->sample_aspect_ratio
                                                             : source->codecpar->sample_aspect_ratio;
        if (sar.num <= 0 || sar.den <= 0)
            sar = AVRational{ 1, 1 };
        // A shown width other than the coded one is taken as a quarter turn, which swaps the sides
        // of each pixel too. Coded as 1440x1080 with 4:3 pixels and shown as 1080x1440, the aspect
        // is 1080 * 0.75 / 1440 = 0.5625, or 9:16.
        const bool turned = shown.width() != source->codecpar->width;
        const double pixel = turned ? av_q2d(av_inv_q(sar)) : av_q2d(sar);
        const double shownAspect = shown.width() * pixel / shown.height();
        const double wanted = double(output.displayAspectNum) / output.displayAspectDen;
        if (std::fabs(shownAspect - wanted) > kAspectTolerance)
            return tr("the output's aspect is %1:%2").arg(output.displayAspectNum).arg(output.displayAspectDen);
    }
    return QString();
}

QString MediaStreamCopy::soundEdits(const CIInput& input)
{
    // 256 leaves the sound as it is. Negative values become 0, which is still a change.
    if (std::max(0, input.effect.volume) != 256)
        return tr("its volume is changed");
    return QString();
}

QString MediaStreamCopy::soundChanges(const COOutput& output, const AVCodecParameters* source,
                                      AVCodecID codec)
{
    if (source->codec_id != codec)
        return tr("the output's codec is %1").arg(QString::fromUtf8(avcodec_get_name(codec)));
    // Zero or less in a profile's field asks for nothing, so the source's own value stands.
    if (output.channels > 0 && output.channels != source->ch_layout.nb_channels)
        return tr("the output has %1 channels").arg(output.channels);
    if (output.audioParam2 > 0 && output.audioParam2 != source->sample_rate)
        return tr("the output's sample rate is %1 Hz").arg(output.audioParam2);
    // For 128 kbit/s the limit is 128000 * 1.02 = 130560 bit/s: 130000 passes, 192000 does not. A
    // source of unknown rate cannot be shown to fit and is refused; a lossless codec skips the
    // test.
    if (output.audioParam1 > 0 && !isLossless(codec)) {
        const int64_t wanted = int64_t(output.audioParam1) * 1000;
        if (source->bit_rate <= 0)
            return tr("the source's bit rate is not known");
        if (double(source->bit_rate) > wanted * kBitRateTolerance)
            return tr("the output's bit rate (%1 kbit/s) is lower").arg(output.audioParam1);
    }
    return QString();
}
