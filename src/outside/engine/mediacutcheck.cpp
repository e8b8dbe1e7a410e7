#include "engine/mediacutcheck_p.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
}

namespace {

// The mean difference of the brightness of two pictures, on 0-255, above which they are not
// the same picture: coding a picture again at the cut's quality stays far below it, the
// neighbouring picture of moving video lies above it.
constexpr double kMaxMeanDifference = 3.0;
// A time asked this far after the last picture decoded is decoded on to rather than sought:
// about a group of pictures.
constexpr double kOnwardSeconds = 2.5;

// One file's video, decoded at the times asked.
class PictureReader
{
public:
    ~PictureReader()
    {
        av_frame_free(&m_frame);
        av_packet_free(&m_packet);
        avcodec_free_context(&m_decoder);
        avformat_close_input(&m_format);
    }

    bool open(const QString& path)
    {
        const QByteArray name = path.toUtf8();
        if (avformat_open_input(&m_format, name.constData(), nullptr, nullptr) < 0
            || avformat_find_stream_info(m_format, nullptr) < 0)
            return false;
        const AVCodec* codec = nullptr;
        m_index = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (m_index < 0 || !codec)
            return false;
        m_stream = m_format->streams[m_index];
        m_decoder = avcodec_alloc_context3(codec);
        m_frame = av_frame_alloc();
        m_packet = av_packet_alloc();
        if (!m_decoder || !m_frame || !m_packet
            || avcodec_parameters_to_context(m_decoder, m_stream->codecpar) < 0)
            return false;
        m_decoder->pkt_timebase = m_stream->time_base;
        // One picture at a time: a decoder of frame threads holds as many before giving one.
        m_decoder->thread_count = 1;
        return avcodec_open2(m_decoder, codec, nullptr) >= 0;
    }

    // Seconds where the video's first picture is shown.
    double start() const
    {
        return m_stream->start_time == AV_NOPTS_VALUE ? 0.0 : m_stream->start_time * av_q2d(m_stream->time_base);
    }

    // The brightness of the picture shown at seconds, a byte per pixel; empty when there is none.
    // Times asked in order a little apart are decoded on from the last, without a seek.
    std::vector<uint8_t> pictureAt(double seconds)
    {
        const AVRational rate = m_stream->avg_frame_rate.num > 0 ? m_stream->avg_frame_rate : m_stream->r_frame_rate;
        const double half = rate.num > 0 && rate.den > 0 ? 0.5 / av_q2d(rate) : 0.02;
        const double base = av_q2d(m_stream->time_base);
        const int64_t target = std::llround(seconds / base);
        const int64_t slack = std::llround(half / base);
        if (m_heldPts != AV_NOPTS_VALUE && std::llabs(m_heldPts - target) <= slack)
            return m_held;
        const bool onward = m_heldPts != AV_NOPTS_VALUE && target > m_heldPts
                            && (target - m_heldPts) * base <= kOnwardSeconds;
        if (!onward) {
            m_heldPts = AV_NOPTS_VALUE;
            m_held.clear();
            if (av_seek_frame(m_format, m_index, target, AVSEEK_FLAG_BACKWARD) < 0)
                return {};
            avcodec_flush_buffers(m_decoder);
            m_draining = false;
        }
        std::vector<uint8_t> best;
        int64_t bestPts = AV_NOPTS_VALUE;
        int64_t bestDistance = INT64_MAX;
        for (;;) {
            int result = avcodec_receive_frame(m_decoder, m_frame);
            if (result == AVERROR(EAGAIN) && !m_draining) {
                result = av_read_frame(m_format, m_packet);
                if (result < 0) {
                    m_draining = true;
                    avcodec_send_packet(m_decoder, nullptr);
                } else {
                    if (m_packet->stream_index == m_index) {
                        // Pictures before the one asked are decoded only as far as others
                        // refer to them.
                        const bool before = m_packet->pts != AV_NOPTS_VALUE && m_packet->pts < target - slack;
                        m_decoder->skip_frame = before ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
                        avcodec_send_packet(m_decoder, m_packet);
                    }
                    av_packet_unref(m_packet);
                }
                continue;
            }
            if (result < 0) {
                if (result == AVERROR_INVALIDDATA)
                    continue;
                // The end: the picture found is the last one there is.
                if (!best.empty()) {
                    m_held = best;
                    m_heldPts = bestPts;
                }
                return best;
            }
            const int64_t pts = m_frame->best_effort_timestamp;
            if (pts != AV_NOPTS_VALUE) {
                const int64_t distance = std::llabs(pts - target);
                if (distance <= slack && distance < bestDistance) {
                    bestDistance = distance;
                    bestPts = pts;
                    best = MediaCutCheck::brightnessOf(m_frame);
                }
                if (pts > target + slack) {
                    // The first picture past the one asked: the next time asked may be its.
                    m_held = MediaCutCheck::brightnessOf(m_frame);
                    m_heldPts = pts;
                    av_frame_unref(m_frame);
                    return best;
                }
            }
            av_frame_unref(m_frame);
        }
    }

private:
    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_decoder = nullptr;
    AVStream* m_stream = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    int m_index = -1;
    bool m_draining = false;
    // The last picture decoded, past the one asked before.
    std::vector<uint8_t> m_held;
    int64_t m_heldPts = AV_NOPTS_VALUE;
};

double meanDifference(const std::vector<uint8_t>& first, const std::vector<uint8_t>& second)
{
    int64_t sum = 0;
    for (size_t i = 0; i < first.size(); ++i)
        sum += std::abs(int(first[i]) - int(second[i]));
    return double(sum) / double(first.size());
}

} // namespace

std::vector<uint8_t> MediaCutCheck::brightnessOf(const AVFrame* frame)
{
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(AVPixelFormat(frame->format));
    if (!descriptor || (descriptor->flags & AV_PIX_FMT_FLAG_RGB) || frame->width <= 0 || frame->height <= 0)
        return {};
    const int depth = descriptor->comp[0].depth;
    std::vector<uint8_t> plane(size_t(frame->width) * size_t(frame->height));
    for (int y = 0; y < frame->height; ++y) {
        const uint8_t* line = frame->data[0] + ptrdiff_t(y) * frame->linesize[0];
        uint8_t* into = plane.data() + size_t(y) * size_t(frame->width);
        for (int x = 0; x < frame->width; ++x) {
            into[x] = depth > 8 ? uint8_t(reinterpret_cast<const uint16_t*>(line)[x] >> (depth - 8))
                                : line[x];
        }
    }
    return plane;
}

QString MediaCutCheck::mismatch(const QString& sourcePath, const QString& outputPath,
                                const std::vector<Point>& points)
{
    if (points.empty())
        return tr("the output has no pictures to compare");
    PictureReader source;
    PictureReader output;
    if (!source.open(sourcePath))
        return tr("the source's video cannot be read back");
    if (!output.open(outputPath))
        return tr("the output's video cannot be read back");
    for (const Point& point : points) {
        const std::vector<uint8_t> wanted = point.sourcePicture.empty() ? source.pictureAt(point.source)
                                                                        : point.sourcePicture;
        const std::vector<uint8_t> written = output.pictureAt(output.start() + point.output);
        if (wanted.empty() || written.empty() || wanted.size() != written.size())
            return tr("the output has no picture at %1 s").arg(point.output, 0, 'f', 3);
        const double difference = meanDifference(wanted, written);
        if (difference > kMaxMeanDifference)
            return tr("its picture at %1 s differs from the source's at %2 s by %3")
                .arg(point.output, 0, 'f', 3)
                .arg(point.source, 0, 'f', 3)
                .arg(difference, 0, 'f', 1);
    }
    return QString();
}
