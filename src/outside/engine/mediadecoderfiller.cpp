#include "engine/mediadecoderfiller_p.h"

#include <cstring>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// An access unit delimiter: H.264 (any primary picture type), HEVC (any picture type).
const std::vector<unsigned char> kH264Delimiter{ 0x09, 0xF0 };
const std::vector<unsigned char> kHevcDelimiter{ 0x46, 0x01, 0x50 };

// The size of the length before each unit in packets of the "avcC"/"hvcC" packing; 0 for
// start codes.
int unitLengthSize(const AVCodecParameters* parameters)
{
    const unsigned char* extra = parameters->extradata;
    const int size = parameters->extradata_size;
    if (!extra || size < 1 || extra[0] != 1)
        return 0;
    if (parameters->codec_id == AV_CODEC_ID_H264)
        return size >= 7 ? (extra[4] & 3) + 1 : -1;
    return size >= 23 ? (extra[21] & 3) + 1 : -1;
}

} // namespace

MediaDecoderFiller::MediaDecoderFiller(const AVStream* stream, const AVCodecContext* decoder)
{
    if (!stream || !decoder || !(decoder->active_thread_type & FF_THREAD_FRAME) || decoder->thread_count < 2)
        return;
    const AVCodecParameters* parameters = stream->codecpar;
    const std::vector<unsigned char>* unit = nullptr;
    if (parameters->codec_id == AV_CODEC_ID_H264)
        unit = &kH264Delimiter;
    else if (parameters->codec_id == AV_CODEC_ID_HEVC)
        unit = &kHevcDelimiter;
    const int lengthSize = unit ? unitLengthSize(parameters) : -1;
    if (lengthSize < 0 || lengthSize == 3)
        return;
    const int prefix = lengthSize > 0 ? lengthSize : 4;
    m_packet = av_packet_alloc();
    if (!m_packet || av_new_packet(m_packet, prefix + int(unit->size())) < 0) {
        av_packet_free(&m_packet);
        return;
    }
    unsigned char* data = m_packet->data;
    std::memset(data, 0, size_t(prefix));
    if (lengthSize > 0) {
        for (int i = 0; i < lengthSize; ++i)
            data[i] = static_cast<unsigned char>(unit->size() >> (8 * (lengthSize - 1 - i)));
    } else {
        data[3] = 1;
    }
    std::memcpy(data + prefix, unit->data(), unit->size());
    m_pipeline = decoder->thread_count;
}

MediaDecoderFiller::~MediaDecoderFiller()
{
    av_packet_free(&m_packet);
}

bool MediaDecoderFiller::isUsable() const
{
    return m_packet != nullptr;
}

int MediaDecoderFiller::pipelineLength() const
{
    return m_pipeline;
}

bool MediaDecoderFiller::push(AVCodecContext* decoder) const
{
    if (!m_packet)
        return false;
    // Skipping pictures nothing refers to keeps the decoders from calling a unit without a
    // picture damaged; there is no picture in it to skip.
    const AVDiscard skip = decoder->skip_frame;
    decoder->skip_frame = AVDISCARD_NONREF;
    const int result = avcodec_send_packet(decoder, m_packet);
    decoder->skip_frame = skip;
    return result >= 0;
}
