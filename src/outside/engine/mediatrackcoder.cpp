/*
 * Re-encodes one source track, sound or text subtitle, and hands the resulting packets to the
 * output writer. open() has to succeed first, because it creates the codecs and the reused frames
 * and packet, and setOutput() has to name the writer before the first write(). Sound runs through
 * decoder, filter graph and encoder, with the graph built when the first frame has been decoded.
 * Subtitles bypass the graph: each event is decoded, shifted, clipped and encoded by itself.
 * Damaged input is skipped, while filter, encoder and writer failures return false.
 */
#include "engine/mediatrackcoder_p.h"

#include "engine/mediafiltergraph_p.h"
#include "engine/mediaoutputwriter_p.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

namespace {

// Room for one coded subtitle: far more than any text event needs.
constexpr size_t kSubtitleBufferSize = 1 << 20;

QString errorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof(text));
    return QString::fromUtf8(text);
}

// The list ends with 0; a null or empty list leaves wanted as it is. With 48000, 44100 and 32000
// on offer and 46000 wanted, the distances are 2000, 1900 and 14000, so 44100 is taken.
int nearestRate(const int* rates, int wanted)
{
    if (!rates || !rates[0])
        return wanted;
    int best = rates[0];
    for (const int* rate = rates; *rate; ++rate) {
        if (*rate == wanted)
            return wanted;
        // Strictly less, so on a tie the rate listed earlier stays.
        if (std::abs(*rate - wanted) < std::abs(best - wanted))
            best = *rate;
    }
    return best;
}

// Tries FFmpeg's default layout for the channel count and falls back to the encoder's first one,
// whose count may differ: six channels wanted from an encoder that lists mono, then stereo, gives
// mono. The filter graph converts the sound to whatever is chosen here.
void chooseLayout(const AVCodec* codec, int wanted, AVChannelLayout* layout)
{
    av_channel_layout_default(layout, wanted);
    if (!codec->ch_layouts || !codec->ch_layouts[0].nb_channels)
        return;
    for (const AVChannelLayout* entry = codec->ch_layouts; entry->nb_channels; ++entry) {
        if (av_channel_layout_compare(entry, layout) == 0)
            return;
    }
    av_channel_layout_uninit(layout);
    av_channel_layout_copy(layout, &codec->ch_layouts[0]);
}

// Keeps the decoder's format when the encoder lists it, which spares a conversion. A source of
// AV_SAMPLE_FMT_NONE can't match, as that value ends the list, and gets the first entry.
AVSampleFormat chooseSampleFormat(const AVCodec* codec, AVSampleFormat source)
{
    if (!codec->sample_fmts)
        return source;
    for (const AVSampleFormat* format = codec->sample_fmts; *format != AV_SAMPLE_FMT_NONE; ++format) {
        if (*format == source)
            return source;
    }
    return codec->sample_fmts[0];
}

} // namespace

// Both pointers are borrowed: the stream is still read for its time base while packets are
// written, so it must outlive this object.
MediaTrackCoder::MediaTrackCoder(const AVStream* source, const AVCodec* encoder)
    : m_source(source)
    , m_encoderCodec(encoder)
{
}

MediaTrackCoder::~MediaTrackCoder()
{
    // The FFmpeg free functions below accept null members, so an object whose open() failed
    // halfway, or never ran, is released the same way.
    m_filters.reset();
    av_frame_free(&m_frame);
    av_frame_free(&m_filtered);
    av_packet_free(&m_packet);
    avcodec_free_context(&m_decoder);
    avcodec_free_context(&m_encoder);
}

bool MediaTrackCoder::open(const COOutput& output, const QSize& pictureSize, bool globalHeader,
                           int threadCount, const QList<MediaEncoderOptions::Option>& soundOptions,
                           QStringList* refused, QString* error)
{
    m_frame = av_frame_alloc();
    m_filtered = av_frame_alloc();
    m_packet = av_packet_alloc();
    const AVCodec* decoderCodec = avcodec_find_decoder(m_source->codecpar->codec_id);
    if (!decoderCodec) {
        *error = tr("No decoder for the %1 track.").arg(QString::fromUtf8(avcodec_get_name(m_source->codecpar->codec_id)));
        return false;
    }
    m_decoder = avcodec_alloc_context3(decoderCodec);
    m_encoder = avcodec_alloc_context3(m_encoderCodec);
    if (!m_frame || !m_filtered || !m_packet || !m_decoder || !m_encoder) {
        *error = tr("Out of memory.");
        return false;
    }
    int result = avcodec_parameters_to_context(m_decoder, m_source->codecpar);
    // The decoder needs the packets' time base to give subtitle events a pts in microseconds,
    // which writeSubtitle() calculates with.
    m_decoder->pkt_timebase = m_source->time_base;
    // 0 lets FFmpeg pick the number of threads; negative counts are treated the same.
    m_decoder->thread_count = std::max(0, threadCount);
    if (result >= 0)
        result = avcodec_open2(m_decoder, decoderCodec, nullptr);
    if (result < 0) {
        *error = tr("Could not open the %1 decoder: %2").arg(QString::fromUtf8(decoderCodec->name), errorText(result));
        return false;
    }

    if (m_encoderCodec->type == AVMEDIA_TYPE_AUDIO) {
        const int rate = output.audioParam2 > 0 ? output.audioParam2 : m_source->codecpar->sample_rate;
        m_encoder->sample_rate = nearestRate(m_encoderCodec->supported_samplerates, rate);
        chooseLayout(m_encoderCodec, output.channels > 0 ? output.channels : m_source->codecpar->ch_layout.nb_channels,
                     &m_encoder->ch_layout);
        // Comes after the decoder was opened, since opening can settle its sample format.
        m_encoder->sample_fmt = chooseSampleFormat(m_encoderCodec, m_decoder->sample_fmt);
        // One tick is one sample, which lets drainFilters() advance timestamps by adding sample
        // counts.
        m_encoder->time_base = AVRational{ 1, m_encoder->sample_rate };
        // The setting is in thousands of bits: 192 becomes 192000. It is widened before
        // multiplying so that large values don't overflow an int.
        m_encoder->bit_rate = output.audioParam1 > 0 ? int64_t(output.audioParam1) * 1000 : 0;
        m_encoder->thread_count = std::max(0, threadCount);
        MediaEncoderOptions::apply(m_encoder, soundOptions, refused);
    } else {
        // Text subtitles keep their styles through the ASS header the decoder makes.
        m_encoder->time_base = AVRational{ 1, 1000 };
        m_encoder->width = pictureSize.width();
        m_encoder->height = pictureSize.height();
        if (m_decoder->subtitle_header && m_decoder->subtitle_header_size > 0) {
            // The encoder context frees this header with FFmpeg's own allocator, so it has to be
            // allocated by it too. The extra zero byte keeps the text terminated for code that
            // reads it as a C string.
            m_encoder->subtitle_header = static_cast<uint8_t*>(av_mallocz(size_t(m_decoder->subtitle_header_size) + 1));
            if (!m_encoder->subtitle_header) {
                *error = tr("Out of memory.");
                return false;
            }
            std::copy(m_decoder->subtitle_header, m_decoder->subtitle_header + m_decoder->subtitle_header_size,
                      m_encoder->subtitle_header);
            m_encoder->subtitle_header_size = m_decoder->subtitle_header_size;
        }
    }
    // Has to be set before avcodec_open2(), where the encoder decides to put its set-up in
    // extradata.
    if (globalHeader)
        m_encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    result = avcodec_open2(m_encoder, m_encoderCodec, nullptr);
    if (result < 0) {
        *error = tr("Could not open the encoder %1: %2").arg(QString::fromUtf8(m_encoderCodec->name), errorText(result));
        return false;
    }
    return true;
}

const AVCodecContext* MediaTrackCoder::encoder() const
{
    return m_encoder;
}

// Start, length and offset are read for subtitles only; sound takes its cut from m_timing, which
// is built into the filter graph once. Neither the graph nor the drained state is reset here,
// which is why only subtitles can go on with another part.
void MediaTrackCoder::setOutput(MediaOutputWriter* writer, int streamIndex, double start,
                                double length, double offset, const QString& timing)
{
    m_offset = offset;
    m_writer = writer;
    m_streamIndex = streamIndex;
    m_start = start;
    m_length = length;
    m_timing = timing;
}

bool MediaTrackCoder::write(const AVPacket* packet, QString* error)
{
    // Returns before m_drained is set, so that subtitles of a following part are still accepted.
    if (!packet && m_encoderCodec->type == AVMEDIA_TYPE_SUBTITLE)
        return true;
    // Once flushed, the codecs take no more input; later packets and a second end are ignored.
    if (m_drained)
        return true;
    if (!packet)
        m_drained = true;
    return m_encoderCodec->type == AVMEDIA_TYPE_AUDIO ? writeSound(packet, error)
                                                      : writeSubtitle(packet, error);
}

// Takes every frame the decoder has ready before returning, so that it has room for the next
// packet. A null packet puts the decoder into draining, and then the graph and the encoder are
// flushed in that order, each passing on what the one before still held.
bool MediaTrackCoder::writeSound(const AVPacket* packet, QString* error)
{
    // A damaged packet loses its own sound only, as in the chosen track.
    avcodec_send_packet(m_decoder, packet);
    for (;;) {
        const int result = avcodec_receive_frame(m_decoder, m_frame);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            break;
        if (result < 0)
            continue;
        // The decoder's estimate also covers frames whose packet carried no usable timestamp.
        m_frame->pts = m_frame->best_effort_timestamp;
        // The graph waits for a real frame because its input is described by that frame rather
        // than by the stream's parameters.
        if (!m_filters && !openFilters(m_frame, error)) {
            av_frame_unref(m_frame);
            return false;
        }
        const int pushed = m_filters->push(m_frame);
        av_frame_unref(m_frame);
        // AVERROR_EOF means the graph takes no more input, as when a cut has reached its end. That
        // is no failure: later frames are still decoded but dropped.
        if (pushed < 0 && pushed != AVERROR_EOF) {
            *error = tr("The audio filters failed: %1").arg(errorText(pushed));
            return false;
        }
        if (!drainFilters(error))
            return false;
    }
    if (packet)
        return true;
    // Without a single decoded frame there is no graph to flush, yet the encoder is still drained
    // below.
    if (m_filters) {
        m_filters->close(AV_NOPTS_VALUE);
        if (!drainFilters(error))
            return false;
    }
    return encode(nullptr, error);
}

// The chain reads "[in]", the timing filters if there are any, then the encoder's sample format,
// rate and layout, then "[out]". The format comes last so that whatever the timing filters deliver
// ends up as the encoder expects it.
bool MediaTrackCoder::openFilters(const AVFrame* first, QString* error)
{
    QString description = QStringLiteral("[in]");
    if (!m_timing.isEmpty())
        description += m_timing + QLatin1Char(',');
    description += MediaFilterGraph::audioFormat(m_encoder->sample_fmt, m_encoder->sample_rate,
                                                 m_encoder->ch_layout)
        + QStringLiteral("[out]");
    // Encoders without this capability want frames of exactly frame_size samples, a value known
    // only after the encoder was opened. 0 asks for no fixed size.
    const bool variable = m_encoder->codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE;
    m_filters = std::make_unique<MediaFilterGraph>();
    return m_filters->openAudio(description, first, m_source->time_base,
                                variable ? 0 : m_encoder->frame_size, error);
}

// Empties the graph and gives the encoder timestamps that never run backwards. If the last frame
// began at 2048 with 1024 samples, the next is due at 3072: one stamped 3000 is moved to 3072,
// while one stamped 4000 keeps its gap.
bool MediaTrackCoder::drainFilters(QString* error)
{
    int result = 0;
    while ((result = m_filters->pull(m_filtered)) >= 0) {
        int64_t pts = m_filtered->pts == AV_NOPTS_VALUE
            ? m_nextPts
            : av_rescale_q(m_filtered->pts, m_filters->outputTimeBase(), m_encoder->time_base);
        if (m_nextPts != INT64_MIN && (pts == AV_NOPTS_VALUE || pts < m_nextPts))
            pts = m_nextPts;
        // AV_NOPTS_VALUE equals INT64_MIN, the initial m_nextPts, so this catches a first frame
        // without a timestamp and starts it at 0.
        if (pts == INT64_MIN)
            pts = 0;
        m_filtered->pts = pts;
        m_nextPts = pts + m_filtered->nb_samples;
        const bool encoded = encode(m_filtered, error);
        av_frame_unref(m_filtered);
        if (!encoded)
            return false;
    }
    // AVERROR(EAGAIN) only means that the graph wants more input, and AVERROR_EOF that it is
    // finished.
    if (result != AVERROR(EAGAIN) && result != AVERROR_EOF) {
        *error = tr("The audio filters failed: %1").arg(errorText(result));
        return false;
    }
    return true;
}

// Sends one frame, or null to drain, and then collects every packet that is ready. One frame may
// yield no packet or several, as encoders hold sound back.
bool MediaTrackCoder::encode(const AVFrame* frame, QString* error)
{
    int result = avcodec_send_frame(m_encoder, frame);
    if (result == AVERROR_EOF && !frame)
        return true;
    if (result < 0) {
        *error = tr("The %1 encoder failed: %2").arg(QString::fromUtf8(m_encoderCodec->name), errorText(result));
        return false;
    }
    for (;;) {
        result = avcodec_receive_packet(m_encoder, m_packet);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return true;
        if (result < 0) {
            *error = tr("The %1 encoder failed: %2").arg(QString::fromUtf8(m_encoderCodec->name), errorText(result));
            return false;
        }
        m_packet->stream_index = m_streamIndex;
        // The encoder counts samples, the stream its own units: at 48000 Hz, pts 96000 becomes
        // 2000 in a stream of milliseconds.
        av_packet_rescale_ts(m_packet, m_encoder->time_base, m_writer->streamTimeBase(m_streamIndex));
        if (!m_writer->writePacket(m_packet, error))
            return false;
    }
}

// Each event moves with the part: what ends before it starts is left out, what it cuts
// through is shortened.
bool MediaTrackCoder::writeSubtitle(const AVPacket* packet, QString* error)
{
    if (!packet)
        return true;
    AVSubtitle subtitle{};
    int got = 0;
    AVPacket* copy = av_packet_clone(packet);
    if (!copy) {
        *error = tr("Out of memory.");
        return false;
    }
    const int decoded = avcodec_decode_subtitle2(m_decoder, &subtitle, &got, copy);
    av_packet_free(&copy);
    // A damaged event, or a packet that completes none, is passed over without ending the
    // conversion.
    if (decoded < 0 || !got)
        return true;
    bool ok = true;
    if (subtitle.pts != AV_NOPTS_VALUE && subtitle.num_rects > 0) {
        // The pts is in microseconds but the display times are in milliseconds, hence the factor
        // 1000. With a part starting at 60 s, an event shown from 59 s to 62 s gets from =
        // -1000000 and to = 2000000, is cut to 0 and 2000000, and with an offset of 10 s is
        // written at 10 s for 2 s.
        const int64_t shown = subtitle.pts + int64_t(subtitle.start_display_time) * 1000;
        int64_t from = shown - std::llround(m_start * AV_TIME_BASE);
        int64_t to = from + int64_t(subtitle.end_display_time - subtitle.start_display_time) * 1000;
        // UINT32_MAX stands for an event with no end of its own; the packet's duration then
        // supplies it, if there is one.
        if (subtitle.end_display_time == UINT32_MAX && packet->duration > 0)
            to = from + av_rescale_q(packet->duration, m_source->time_base, AV_TIME_BASE_Q);
        const int64_t end = m_length > 0.0 ? std::llround(m_length * AV_TIME_BASE) : INT64_MAX;
        from = std::max<int64_t>(0, from);
        to = std::min(to, end);
        // Fails for events that lie wholly before or after the part, since clipping leaves them no
        // time.
        if (to > from) {
            subtitle.pts = from;
            // avcodec_encode_subtitle() refuses any other start, so the whole shift has to be in
            // pts.
            subtitle.start_display_time = 0;
            subtitle.end_display_time = uint32_t((to - from) / 1000);
            std::vector<uint8_t>& buffer = m_subtitleBuffer;
            // The buffer is a member, so it is allocated for the first event and reused
            // afterwards.
            buffer.resize(kSubtitleBufferSize);
            const int size = avcodec_encode_subtitle(m_encoder, buffer.data(), int(buffer.size()), &subtitle);
            if (size < 0) {
                *error = tr("The %1 encoder failed: %2").arg(QString::fromUtf8(m_encoderCodec->name), errorText(size));
                ok = false;
            } else if (size > 0 && av_new_packet(m_packet, size) >= 0) {
                std::copy(buffer.data(), buffer.data() + size, m_packet->data);
                const AVRational timeBase = m_writer->streamTimeBase(m_streamIndex);
                m_packet->stream_index = m_streamIndex;
                // The offset is added only now because the clipping above works in the part's own
                // time, which starts at 0.
                m_packet->pts = av_rescale_q(from + std::llround(m_offset * AV_TIME_BASE), AV_TIME_BASE_Q, timeBase);
                m_packet->dts = m_packet->pts;
                m_packet->duration = av_rescale_q(to - from, AV_TIME_BASE_Q, timeBase);
                ok = m_writer->writePacket(m_packet, error);
            }
        }
    }
    // Releases the decoded rectangles, also for events that were left out or failed to encode.
    avsubtitle_free(&subtitle);
    return ok;
}
