#ifndef MEDIADECODEPUMP_P_H
#define MEDIADECODEPUMP_P_H

#include "engine/mediainputpart_p.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>

struct AVFrame;
struct AVPacket;

// Reads one input part and decodes its video and audio on a thread of its own, so that
// reading and decoding run beside the filters and the video encoder. What it yields waits in
// a short queue, in the order it was read and decoded: decoded frames, the packets of the
// streams that are not decoded (copied and further tracks), damage met on the way, the end of
// each decoded stream, then the end of the part or a read failure. A consumer that stops
// taking (a paused job) stops the thread once the queue is full. A part with nothing to decode
// (every stream copied) is read on the consumer's thread as it asks: a second thread would only
// hand each packet over, its buffer then cold in the other processor's cache.
class MediaDecodePump
{
public:
    enum Event {
        Packet,     // a packet of a stream that is not decoded
        Frame,      // a decoded frame of the video or the audio
        Damage,     // the decoder refused a packet or a frame: error holds why
        StreamEnd,  // a decoded stream has given every frame it holds
        PartEnd,    // every file of the part has been read through; nothing follows
        Failure     // reading failed (error); nothing follows
    };

    // video/audio: whether the part's video and audio are decoded here (their decoders must
    // be open); the other streams read are handed on as packets.
    MediaDecodePump(MediaInputPart& part, bool video, bool audio);
    // Stops the thread and frees what is still queued.
    ~MediaDecodePump();
    MediaDecodePump(const MediaDecodePump&) = delete;
    MediaDecodePump& operator=(const MediaDecodePump&) = delete;

    void start();
    // The next event, waiting for it. A Packet is moved into packet, a Frame into frame (both
    // must be empty); kind says whose it is; error is set for Damage and Failure.
    Event next(AVPacket* packet, AVFrame* frame, MediaInputPart::StreamKind* kind, int* error);
    // The consumer needs nothing more of the video or the audio: its packets are dropped
    // instead of decoded.
    void leaveOut(MediaInputPart::StreamKind kind);

private:
    struct Item
    {
        Event event = PartEnd;
        MediaInputPart::StreamKind kind = MediaInputPart::NoStream;
        AVPacket* packet = nullptr;
        AVFrame* frame = nullptr;
        int error = 0;
        size_t bytes = 0;
    };

    void run();
    Event readDirectly(AVPacket* packet, MediaInputPart::StreamKind* kind, int* error);
    bool decode(MediaInputPart::StreamKind kind, const AVPacket* packet);
    bool push(Item item);
    bool pushEvent(Event event, MediaInputPart::StreamKind kind, int error);
    bool isLeftOut(MediaInputPart::StreamKind kind) const;
    static void release(Item* item);

    MediaInputPart& m_part;
    const bool m_video;
    const bool m_audio;
    std::atomic_bool m_videoLeftOut{ false };
    std::atomic_bool m_audioLeftOut{ false };

    std::thread m_thread;
    // Guards the queue, its picture and byte counts and m_stopping, between the pump's thread
    // and the consumer; m_changed signals a change of any of them.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Item> m_queue;
    size_t m_queuedPictures = 0;
    size_t m_queuedBytes = 0;
    size_t m_queuedPacketBytes = 0;
    // Which side waits on m_changed: the other wakes it only then, not on every item.
    bool m_consumerWaiting = false;
    bool m_producerWaiting = false;
    bool m_stopping = false;
};

#endif // MEDIADECODEPUMP_P_H
