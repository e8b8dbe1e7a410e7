#ifndef MEDIAPREVIEWAUDIO_P_H
#define MEDIAPREVIEWAUDIO_P_H

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <mutex>

class QAudioSink;
class QIODevice;

// The sound of a preview: the decode thread fills a buffer, and a timer on the owner's (GUI)
// thread hands it to a sink of the system's default audio output as the sink takes it. The
// same timer notes how much of the handed sound the device has really played (the sink's
// processed time, which leaves out what waits in the device's buffers and the time a device
// takes to start), and that is the preview's clock.
// Created, started, paused and deleted on the owner's thread; push(), clear(),
// bufferedSeconds(), clock() and the format queries may be called from any thread.
class MediaPreviewAudio : public QObject
{
    Q_OBJECT

public:
    // Null when the system has no audio output (a server, CI, the offscreen platform).
    static std::unique_ptr<MediaPreviewAudio> create(QObject* parent);
    ~MediaPreviewAudio() override;

    int sampleRate() const;
    int channels() const;
    // The media libraries' name of the sample format the device takes ("s16" or "flt").
    const char* sampleFormatName() const;
    int bytesPerFrame() const;
    int bytesPerSecond() const;

    // Interleaved samples in the device's format; firstSeconds is where they start on the
    // source's time line.
    void push(const uint8_t* data, int bytes, double firstSeconds);
    // Drops what has not been handed to the device, e.g. after a seek.
    void clear();
    // Seconds of sound not yet handed to the device.
    double bufferedSeconds() const;
    enum ClockState {
        Silent,   // no sound handed over since the last clear, or suspended
        Starting, // sound handed over, but the device has not begun to play it
        Heard     // seconds holds where the sound a person hears now stands
    };
    // Where the sound a person hears now stands on the source's time line. After a clear or a
    // start, Starting lasts until the device plays the sound handed over since: what it still
    // held from before is not the source's time any more.
    ClockState clock(double* seconds) const;

    void start();
    void suspend();

private slots:
    void feed();

private:
    MediaPreviewAudio(QObject* parent, QAudioSink* sink);

    QAudioSink* m_sink = nullptr;
    QIODevice* m_device = nullptr;
    QTimer m_feeder;
    int m_sampleRate = 0;
    int m_channels = 0;
    bool m_float = false;
    int m_bytesPerFrame = 0;
    bool m_started = false;

    // Where a run of sound without a gap starts, in bytes handed to the device since it was
    // started, and on the source's time line.
    struct Run
    {
        double byte = 0.0;
        double seconds = 0.0;
        bool silence = false; // the device's warm-up, not on the source's time line
    };

    double playedByte() const;

    mutable std::mutex m_mutex; // guards the buffer and the clock sample below
    QByteArray m_bytes;
    double m_headSeconds = 0.0;         // the time of the buffer's first byte
    bool m_running = false;
    double m_handed = 0.0;              // bytes handed to the device since it was started
    double m_fresh = 0.0;               // the first byte handed after the last clear or start
    qsizetype m_warmUp = 0;             // bytes of silence still to hand over before the sound
    std::deque<Run> m_runs;             // of the bytes handed after m_fresh
    bool m_sampled = false;
    double m_played = 0.0;              // bytes the device had played when last sampled ...
    std::chrono::steady_clock::time_point m_playedAt; // ... and when
};

#endif // MEDIAPREVIEWAUDIO_P_H
