#ifndef MEDIAPREVIEWAUDIO_P_H
#define MEDIAPREVIEWAUDIO_P_H

#include <QByteArray>
#include <QIODevice>
#include <QObject>

#include <atomic>
#include <memory>
#include <mutex>

class QAudioSink;

// The sound of a preview: a sink of the system's default audio output that pulls from a buffer
// the decode thread fills. Created, started, paused and deleted on the owner's (GUI) thread;
// push(), clear(), clock() and the format queries may be called from any thread.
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
    int bytesPerSecond() const;

    // Interleaved samples in the device's format; firstSeconds is where they start on the
    // source's time line.
    void push(const uint8_t* data, int bytes, double firstSeconds);
    // Drops what has not been played, e.g. after a seek.
    void clear();
    // Seconds of buffered sound not yet handed to the device.
    double bufferedSeconds() const;
    // Where the sound a person hears now stands on the source's time line; false while no
    // sound has been played since the last clear.
    bool clock(double* seconds) const;

    void start();
    void suspend();
    void resume();

private:
    class Buffer;
    MediaPreviewAudio(QObject* parent, QAudioSink* sink);

    QAudioSink* m_sink = nullptr;
    Buffer* m_buffer = nullptr;
    int m_sampleRate = 0;
    int m_channels = 0;
    bool m_float = false;
    int m_bytesPerFrame = 0;
    double m_latencySeconds = 0.0;
    bool m_started = false;
};

#endif // MEDIAPREVIEWAUDIO_P_H
