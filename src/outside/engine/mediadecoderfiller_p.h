#ifndef MEDIADECODERFILLER_P_H
#define MEDIADECODERFILLER_P_H

struct AVCodecContext;
struct AVPacket;
struct AVStream;

// A decoder that decodes several pictures at once, each on a thread of its own, hands a
// picture out only when as many further packets have come in as it has threads: the picture a
// seek wants waits for a dozen more to be decoded beside it, which slows it down. An access
// unit that holds no picture (an access unit delimiter alone) moves the pictures in flight out
// without decoding any further one, and leaves the decoder's state as it was, so that decoding
// goes on from the next packet as if it had not been there.
//
// Made for the codecs whose decoders take such a unit without effect (H.264, HEVC), in the
// stream's own packing (length-prefixed units or start codes); for any other codec, or a
// decoder that does not decode pictures in parallel, it is not usable and nothing is needed.
class MediaDecoderFiller
{
public:
    MediaDecoderFiller(const AVStream* stream, const AVCodecContext* decoder);
    ~MediaDecoderFiller();
    MediaDecoderFiller(const MediaDecoderFiller&) = delete;
    MediaDecoderFiller& operator=(const MediaDecoderFiller&) = delete;

    bool isUsable() const;
    // The most fillers it takes to move every picture in flight out.
    int pipelineLength() const;
    // Sends one filler; false when the decoder does not take it.
    bool push(AVCodecContext* decoder) const;

private:
    AVPacket* m_packet = nullptr;
    int m_pipeline = 0;
};

#endif // MEDIADECODERFILLER_P_H
