#ifndef MEDIAPREVIEWAUDIO_P_H
#define MEDIAPREVIEWAUDIO_P_H

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

class QAudioSink;
class QIODevice;

// The sound of a preview: the decode thread fills a buffer, and a timer on the owner's (GUI)
// thread hands it to a sink of the system's default audio output as the sink takes it. The
// same timer notes where the sound a person hears stands, which is the preview's clock.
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
    // Where the sound a person hears now stands on the source's time line; false while none
    // has been handed over since the last clear, or while suspended.
    bool clock(double* seconds) const;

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

    mutable std::mutex m_mutex; // guards the buffer and the clock sample below
    QByteArray m_bytes;
    double m_headSeconds = 0.0;         // the time of the buffer's first byte
    bool m_sampled = false;
    bool m_running = false;
    double m_handedEnd = 0.0;           // the time after the last byte handed to the device
    double m_heardSeconds = 0.0;        // the clock when last sampled ...
    std::chrono::steady_clock::time_point m_heardAt; // ... and when
};

#endif // MEDIAPREVIEWAUDIO_P_H
