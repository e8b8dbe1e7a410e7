#ifndef MEDIAAVPOINTERS_P_H
#define MEDIAAVPOINTERS_P_H

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

// Frames and packets that free themselves, for the engine's one-shot readers.
struct MediaFrameFree
{
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

struct MediaPacketFree
{
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

using MediaFramePtr = std::unique_ptr<AVFrame, MediaFrameFree>;
using MediaPacketPtr = std::unique_ptr<AVPacket, MediaPacketFree>;

#endif // MEDIAAVPOINTERS_P_H
