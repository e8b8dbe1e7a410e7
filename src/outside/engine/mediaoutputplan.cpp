#include "engine/mediaoutputplan_p.h"

#include "engine/mediarotation_p.h"
#include "engine/mediaengine.h"
#include "engine/mediafilterbuilder.h"
#include "engine/mediainputpart_p.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

namespace {

constexpr int kMaxFrameRate = 240;

QByteArray fieldText(const char (&field)[32])
{
    return recordBytes(field).trimmed();
}

template <typename T>
bool listHas(const T* list, T terminator, T value)
{
    for (const T* entry = list; entry && *entry != terminator; ++entry) {
        if (*entry == value)
            return true;
    }
    return false;
}

int nearestSampleRate(const int* rates, int wanted)
{
    if (!rates || !rates[0] || listHas(rates, 0, wanted))
        return wanted;
    int best = rates[0];
    for (const int* rate = rates; *rate; ++rate) {
        const int distance = std::abs(*rate - wanted);
        const int bestDistance = std::abs(best - wanted);
        if (distance < bestDistance || (distance == bestDistance && *rate > best))
            best = *rate;
    }
    return best;
}

// A layout of the wanted count the encoder takes; else the largest it takes below that; else
// its first.
AVChannelLayout chooseLayout(const AVCodec* codec, const AVChannelLayout& source, int wanted)
{
    AVChannelLayout layout{};
    const bool keepSource = source.nb_channels == wanted && source.order == AV_CHANNEL_ORDER_NATIVE;
    if (!codec->ch_layouts || !codec->ch_layouts[0].nb_channels) {
        if (keepSource)
            av_channel_layout_from_mask(&layout, source.u.mask);
        else
            av_channel_layout_default(&layout, wanted);
        return layout;
    }
    const AVChannelLayout* best = nullptr;
    for (const AVChannelLayout* entry = codec->ch_layouts; entry->nb_channels; ++entry) {
        if (entry->order != AV_CHANNEL_ORDER_NATIVE)
            continue;
        if (keepSource && entry->u.mask == source.u.mask)
            return *entry;
        if (entry->nb_channels == wanted && (!best || best->nb_channels != wanted))
            best = entry;
        else if (entry->nb_channels < wanted && (!best || (best->nb_channels != wanted
                                                          && entry->nb_channels > best->nb_channels)))
            best = entry;
    }
    if (!best)
        best = &codec->ch_layouts[0];
    av_channel_layout_from_mask(&layout, best->u.mask);
    return layout;
}

} // namespace

bool MediaOutputPlan::wantsVideo(const COOutput& output)
{
    return !output.audioOnly && !fieldText(output.videoCodecName).isEmpty();
}

bool MediaOutputPlan::wantsAudio(const COOutput& output)
{
    return !fieldText(output.audioCodecName).isEmpty();
}

AVRational MediaOutputPlan::frameRateFromX1000(int rateX1000)
{
    if (rateX1000 <= 0)
        return AVRational{ 0, 1 };
    const long whole = std::lround(rateX1000 * 1.001 / 1000.0);
    if (whole > 0 && std::fabs(rateX1000 - whole * 1000.0 / 1.001) <= 1.0)
        return AVRational{ int(whole * 1000), 1001 };
    AVRational rate{ 0, 1 };
    av_reduce(&rate.num, &rate.den, rateX1000, 1000, INT_MAX);
    return rate;
}

bool MediaOutputPlan::decide(const COOutput& output, const MediaInputPart& first,
                             const MediaInputPart* videoSource, const MediaInputPart* audioSource,
                             QStringList* log, QString* error)
{
    const QByteArray formatName = fieldText(output.formatName);
    muxer = formatName.isEmpty() ? nullptr : av_guess_format(formatName.constData(), nullptr, nullptr);
    if (!muxer) {
        *error = tr("The output format \"%1\" is not known.").arg(QString::fromLocal8Bit(formatName));
        return false;
    }
    if (wantsVideo(output) && videoSource && videoSource->videoStream()) {
        const QString name = QString::fromLocal8Bit(fieldText(output.videoCodecName));
        const QString encoder = MediaEngine::encoderNameFor(name);
        videoEncoder = encoder.isEmpty() ? nullptr
                                         : avcodec_find_encoder_by_name(encoder.toLatin1().constData());
        if (!videoEncoder || videoEncoder->type != AVMEDIA_TYPE_VIDEO) {
            *error = tr("No video encoder for \"%1\".").arg(name);
            return false;
        }
    } else if (wantsVideo(output)) {
        log->append(tr("\"%1\" has no video; only its audio is written.").arg(first.sourcePath()));
    }
    if (wantsAudio(output) && audioSource && audioSource->audioStream()) {
        const QByteArray name = fieldText(output.audioCodecName);
        audioEncoder = avcodec_find_encoder_by_name(name.constData());
        if (!audioEncoder || audioEncoder->type != AVMEDIA_TYPE_AUDIO) {
            *error = tr("No audio encoder for \"%1\".").arg(QString::fromLocal8Bit(name));
            return false;
        }
    }
    if (!videoEncoder && !audioEncoder) {
        *error = output.audioOnly ? tr("\"%1\" has no audio to convert.").arg(first.sourcePath())
                                  : tr("\"%1\" has nothing the output can take.").arg(first.sourcePath());
        return false;
    }
    options = std::make_unique<MediaEncoderOptions>(recordBytes(output.extraOptions).trimmed(),
                                                    videoEncoder, audioEncoder, muxer);
    *log << options->notes();
    if (videoEncoder && !decideVideo(output, *videoSource, log, error))
        return false;
    if (audioEncoder && !decideAudio(output, *audioSource, log))
        return false;
    return true;
}

bool MediaOutputPlan::decideVideo(const COOutput& output, const MediaInputPart& first,
                                  QStringList* log, QString* error)
{
    const AVCodecParameters* source = first.videoStream()->codecpar;
    pixelFormat = choosePixelFormat(first.videoDecoder()->pix_fmt, log);
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(pixelFormat);
    if (!descriptor) {
        *error = tr("No pixel format for the encoder %1.").arg(QString::fromUtf8(videoEncoder->name));
        return false;
    }

    // Subsampled formats take whole chroma blocks only.
    const int alignWidth = 1 << descriptor->log2_chroma_w;
    const int alignHeight = 1 << descriptor->log2_chroma_h;
    // Sizes and aspects are those of the picture as shown, after any turn the file asks for.
    const int turn = MediaRotation::clockwiseTurn(first.videoStream());
    const QSize shown = MediaRotation::shownSize(QSize(source->width, source->height), turn);
    QSize view = output.width > 0 && output.height > 0 ? QSize(output.width, output.height) : shown;
    view = QSize(std::max(alignWidth, view.width() / alignWidth * alignWidth),
                 std::max(alignHeight, view.height() / alignHeight * alignHeight));
    viewSize = view;

    const CIInput& input = first.record();
    output3DType = (input.flags & CI_FLAG_3D) && !MediaFilterBuilder::stereoLayout(input.video3D.output3DType).isEmpty()
        ? input.video3D.output3DType
        : 0;
    frameSize = MediaFilterBuilder::frameSize(viewSize, output3DType);

    if (output.displayAspectNum > 0 && output.displayAspectDen > 0) {
        av_reduce(&displayAspect.num, &displayAspect.den, output.displayAspectNum,
                  output.displayAspectDen, INT_MAX);
    } else {
        AVRational sar = first.sampleAspect(nullptr);
        if (MediaRotation::swapsSides(turn))
            sar = AVRational{ sar.den, sar.num };
        av_reduce(&displayAspect.num, &displayAspect.den, int64_t(shown.width()) * sar.num,
                  int64_t(shown.height()) * sar.den, INT_MAX);
    }
    av_reduce(&sampleAspect.num, &sampleAspect.den, int64_t(displayAspect.num) * viewSize.height(),
              int64_t(displayAspect.den) * viewSize.width(), 65535);
    frameRate = chooseFrameRate(output, first, log);
    videoBitRate = output.videoParam > 0 ? int64_t(output.videoParam) * 1000 : 0;
    return true;
}

AVPixelFormat MediaOutputPlan::choosePixelFormat(AVPixelFormat source, QStringList* log) const
{
    const AVPixelFormat* supported = videoEncoder->pix_fmts;
    const QByteArray asked = options->pixelFormat();
    if (!asked.isEmpty()) {
        const AVPixelFormat format = av_get_pix_fmt(asked.constData());
        if (format != AV_PIX_FMT_NONE && (!supported || listHas(supported, AV_PIX_FMT_NONE, format)))
            return format;
        log->append(tr("The encoder %1 cannot take the pixel format \"%2\"; another is chosen.")
                        .arg(QString::fromUtf8(videoEncoder->name), QString::fromLatin1(asked)));
    }
    if (source == AV_PIX_FMT_NONE)
        source = AV_PIX_FMT_YUV420P;
    if (!supported)
        return source;
    // The most compatible picture for players, where the source gives nothing better to keep.
    if (qstrcmp(videoEncoder->name, "libx264") == 0 && listHas(supported, AV_PIX_FMT_NONE, AV_PIX_FMT_YUV420P))
        return AV_PIX_FMT_YUV420P;
    return avcodec_find_best_pix_fmt_of_list(supported, source, 0, nullptr);
}

AVRational MediaOutputPlan::chooseFrameRate(const COOutput& output, const MediaInputPart& first,
                                            QStringList* log) const
{
    AVRational rate = frameRateFromX1000(output.frameRate);
    if (rate.num <= 0) {
        rate = first.videoFrameRate();
        if (rate.num <= 0 || av_q2d(rate) > kMaxFrameRate) {
            log->append(tr("The source's frame rate is unknown; 25 frames per second are written."));
            rate = AVRational{ 25, 1 };
        }
    }
    if (videoEncoder->supported_framerates) {
        const int index = av_find_nearest_q_idx(rate, videoEncoder->supported_framerates);
        const AVRational nearest = videoEncoder->supported_framerates[index];
        if (av_cmp_q(nearest, rate) != 0) {
            log->append(tr("The encoder %1 takes %2 frames per second instead of %3.")
                            .arg(QString::fromUtf8(videoEncoder->name))
                            .arg(av_q2d(nearest), 0, 'f', 3)
                            .arg(av_q2d(rate), 0, 'f', 3));
            rate = nearest;
        }
    }
    return rate;
}

bool MediaOutputPlan::decideAudio(const COOutput& output, const MediaInputPart& first,
                                  QStringList* log)
{
    const AVCodecContext* source = first.audioDecoder();
    const int wantedRate = output.audioParam2 > 0 ? output.audioParam2 : source->sample_rate;
    sampleRate = nearestSampleRate(audioEncoder->supported_samplerates, wantedRate);
    if (sampleRate != wantedRate)
        log->append(tr("The encoder %1 takes %2 Hz instead of %3 Hz.")
                        .arg(QString::fromUtf8(audioEncoder->name))
                        .arg(sampleRate)
                        .arg(wantedRate));
    const int wantedChannels = output.channels > 0 ? output.channels : source->ch_layout.nb_channels;
    channelLayout = chooseLayout(audioEncoder, source->ch_layout, wantedChannels);
    if (channelLayout.nb_channels != wantedChannels)
        log->append(tr("The encoder %1 takes %2 channels instead of %3.")
                        .arg(QString::fromUtf8(audioEncoder->name))
                        .arg(channelLayout.nb_channels)
                        .arg(wantedChannels));
    const AVSampleFormat* formats = audioEncoder->sample_fmts;
    if (!formats || listHas(formats, AV_SAMPLE_FMT_NONE, source->sample_fmt))
        sampleFormat = source->sample_fmt;
    else
        sampleFormat = formats[0];
    audioBitRate = output.audioParam1 > 0 ? int64_t(output.audioParam1) * 1000 : 0;
    return true;
}
