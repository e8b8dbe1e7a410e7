#include "engine/mediadecodepump_p.h"

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
}

namespace {

// How far the reading thread may run ahead of the filters. A few pictures are enough to keep
// both sides busy; the byte bound keeps large pictures (4K) from holding much memory, and
// the item bound holds the sound and the packets in between.
constexpr size_t kMaxQueuedItems = 256;
constexpr size_t kMaxQueuedPictures = 8;
constexpr size_t kMaxQueuedPictureBytes = size_t(32) << 20;
// Copied packets go on as they are read: a few MiB ahead keep both threads busy, and their
// buffers stay few enough to be reused while still in the processor's cache.
constexpr size_t kMaxQueuedPacketBytes = size_t(4) << 20;
// Damaged frames in a row before a decoder is given up for the current packet.
constexpr int kMaxDamagedFrames = 64;

size_t frameBytes(const AVFrame* frame)
{
    size_t bytes = 0;
    for (const AVBufferRef* buffer : frame->buf) {
        if (buffer)
            bytes += buffer->size;
    }
    return bytes;
}

} // namespace

MediaDecodePump::MediaDecodePump(MediaInputPart& part, bool video, bool audio)
    : m_part(part)
    , m_video(video && part.videoDecoder())
    , m_audio(audio && part.audioDecoder())
{
}

MediaDecodePump::~MediaDecodePump()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    for (Item& item : m_queue)
        release(&item);
    m_queue.clear();
}

void MediaDecodePump::start()
{
    if (!m_video && !m_audio)
        return;
    if (!m_thread.joinable())
        m_thread = std::thread(&MediaDecodePump::run, this);
}

MediaDecodePump::Event MediaDecodePump::next(AVPacket* packet, AVFrame* frame,
                                             MediaInputPart::StreamKind* kind, int* error)
{
    if (!m_video && !m_audio)
        return readDirectly(packet, kind, error);
    std::unique_lock<std::mutex> lock(m_mutex);
    m_consumerWaiting = true;
    m_changed.wait(lock, [this] { return !m_queue.empty(); });
    m_consumerWaiting = false;
    Item item = m_queue.front();
    m_queue.pop_front();
    if (item.event == Frame && item.kind == MediaInputPart::VideoStream) {
        --m_queuedPictures;
        m_queuedBytes -= item.bytes;
    } else if (item.event == Packet) {
        m_queuedPacketBytes -= item.bytes;
    }
    const bool wake = m_producerWaiting;
    lock.unlock();
    if (wake)
        m_changed.notify_all();

    *kind = item.kind;
    *error = item.error;
    if (item.packet)
        av_packet_move_ref(packet, item.packet);
    if (item.frame)
        av_frame_move_ref(frame, item.frame);
    release(&item);
    return item.event;
}

void MediaDecodePump::leaveOut(MediaInputPart::StreamKind kind)
{
    if (kind == MediaInputPart::VideoStream)
        m_videoLeftOut = true;
    else if (kind == MediaInputPart::AudioStream)
        m_audioLeftOut = true;
}

MediaDecodePump::Event MediaDecodePump::readDirectly(AVPacket* packet, MediaInputPart::StreamKind* kind,
                                                     int* error)
{
    *error = 0;
    for (;;) {
        const int result = m_part.read(packet, kind);
        if (result == AVERROR_EOF)
            return PartEnd;
        if (result < 0) {
            *kind = MediaInputPart::NoStream;
            *error = result;
            return Failure;
        }
        if (!isLeftOut(*kind))
            return Packet;
        av_packet_unref(packet);
    }
}

bool MediaDecodePump::isLeftOut(MediaInputPart::StreamKind kind) const
{
    return (kind == MediaInputPart::VideoStream && m_videoLeftOut)
        || (kind == MediaInputPart::AudioStream && m_audioLeftOut);
}

// The reading thread: reads the part through, decodes what is decoded, and queues each
// result for the consumer.
void MediaDecodePump::run()
{
    AVPacket* packet = av_packet_alloc();
    if (!packet) {
        pushEvent(Failure, MediaInputPart::NoStream, AVERROR(ENOMEM));
        return;
    }
    for (;;) {
        MediaInputPart::StreamKind kind = MediaInputPart::NoStream;
        const int result = m_part.read(packet, &kind);
        if (result == AVERROR_EOF)
            break;
        if (result < 0) {
            pushEvent(Failure, MediaInputPart::NoStream, result);
            av_packet_free(&packet);
            return;
        }
        const bool decoded = (kind == MediaInputPart::VideoStream && m_video)
                          || (kind == MediaInputPart::AudioStream && m_audio);
        bool going = true;
        if (isLeftOut(kind)) {
            // Nothing more of this stream is wanted.
        } else if (decoded) {
            going = decode(kind, packet);
        } else {
            Item item;
            item.event = Packet;
            item.kind = kind;
            item.packet = av_packet_alloc();
            if (item.packet) {
                item.bytes = size_t(std::max(packet->size, 0));
                av_packet_move_ref(item.packet, packet);
                going = push(item);
            } else {
                pushEvent(Failure, kind, AVERROR(ENOMEM));
                going = false;
            }
        }
        av_packet_unref(packet);
        if (!going) {
            av_packet_free(&packet);
            return;
        }
    }
    av_packet_free(&packet);
    // What the decoders still hold, each stream ended on its own as the frames run out.
    for (const MediaInputPart::StreamKind kind : { MediaInputPart::VideoStream, MediaInputPart::AudioStream }) {
        const bool decoded = kind == MediaInputPart::VideoStream ? m_video : m_audio;
        if (!decoded || isLeftOut(kind))
            continue;
        if (!decode(kind, nullptr) || !pushEvent(StreamEnd, kind, 0))
            return;
    }
    pushEvent(PartEnd, MediaInputPart::NoStream, 0);
}

// Sends a packet (nullptr: the end) to the stream's decoder and queues the frames it lets
// out. False once the pump is stopping.
bool MediaDecodePump::decode(MediaInputPart::StreamKind kind, const AVPacket* packet)
{
    AVCodecContext* decoder = kind == MediaInputPart::VideoStream ? m_part.videoDecoder()
                                                                 : m_part.audioDecoder();
    int result = avcodec_send_packet(decoder, packet);
    if (result < 0 && result != AVERROR_EOF && !pushEvent(Damage, kind, result))
        return false;
    for (int damaged = 0; damaged < kMaxDamagedFrames;) {
        if (packet && isLeftOut(kind))
            return true;
        AVFrame* frame = av_frame_alloc();
        if (!frame) {
            pushEvent(Failure, kind, AVERROR(ENOMEM));
            return false;
        }
        result = avcodec_receive_frame(decoder, frame);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) {
            av_frame_free(&frame);
            break;
        }
        if (result < 0) {
            av_frame_free(&frame);
            if (!pushEvent(Damage, kind, result))
                return false;
            ++damaged;
            continue;
        }
        damaged = 0;
        Item item;
        item.event = Frame;
        item.kind = kind;
        item.frame = frame;
        item.bytes = kind == MediaInputPart::VideoStream ? frameBytes(frame) : 0;
        if (!push(item))
            return false;
    }
    return true;
}

// Queues an item, waiting while the queue is full. False, with the item freed, once the pump
// is stopping.
bool MediaDecodePump::push(Item item)
{
    const bool picture = item.event == Frame && item.kind == MediaInputPart::VideoStream;
    const bool packet = item.event == Packet;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_producerWaiting = true;
    m_changed.wait(lock, [this, picture, packet] {
        if (m_stopping)
            return true;
        if (m_queue.size() >= kMaxQueuedItems)
            return false;
        // One picture (or packet) always fits, however large.
        if (packet)
            return m_queuedPacketBytes < kMaxQueuedPacketBytes;
        return !picture || m_queuedPictures == 0
            || (m_queuedPictures < kMaxQueuedPictures && m_queuedBytes < kMaxQueuedPictureBytes);
    });
    m_producerWaiting = false;
    if (m_stopping) {
        lock.unlock();
        release(&item);
        return false;
    }
    if (picture) {
        ++m_queuedPictures;
        m_queuedBytes += item.bytes;
    } else if (packet) {
        m_queuedPacketBytes += item.bytes;
    }
    m_queue.push_back(item);
    const bool wake = m_consumerWaiting;
    lock.unlock();
    if (wake)
        m_changed.notify_all();
    return true;
}

bool MediaDecodePump::pushEvent(Event event, MediaInputPart::StreamKind kind, int error)
{
    Item item;
    item.event = event;
    item.kind = kind;
    item.error = error;
    return push(item);
}

void MediaDecodePump::release(Item* item)
{
    av_packet_free(&item->packet);
    av_frame_free(&item->frame);
}
