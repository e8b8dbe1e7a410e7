#include "engine/mediapreviewaudio_p.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>
#include <cstring>

namespace {

// How much sound the device is asked to hold: enough to ride over a busy GUI thread.
constexpr double kDeviceBufferSeconds = 0.2;

} // namespace

// The bytes between the decode thread and the device, with the time line position of the
// next byte the device takes.
class MediaPreviewAudio::Buffer : public QIODevice
{
public:
    explicit Buffer(QObject* parent)
        : QIODevice(parent)
    {
    }

    void setBytesPerSecond(int bytes)
    {
        m_bytesPerSecond = std::max(1, bytes);
    }

    void push(const uint8_t* data, int bytes, double firstSeconds)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bytes.isEmpty())
            m_headSeconds = firstSeconds;
        m_bytes.append(reinterpret_cast<const char*>(data), bytes);
    }

    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bytes.clear();
        m_played = false;
    }

    double bufferedSeconds() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return double(m_bytes.size()) / m_bytesPerSecond;
    }

    bool headSeconds(double* seconds) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        *seconds = m_headSeconds;
        return m_played;
    }

    bool isSequential() const override
    {
        return true;
    }

    qint64 bytesAvailable() const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_bytes.size() + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const qint64 n = std::min<qint64>(maxSize, m_bytes.size());
        if (n <= 0)
            return 0;
        std::memcpy(data, m_bytes.constData(), size_t(n));
        m_bytes.remove(0, int(n));
        m_headSeconds += double(n) / m_bytesPerSecond;
        m_played = true;
        return n;
    }

    qint64 writeData(const char*, qint64) override
    {
        return -1;
    }

private:
    mutable std::mutex m_mutex; // guards every member below
    QByteArray m_bytes;
    double m_headSeconds = 0.0;
    bool m_played = false;
    int m_bytesPerSecond = 1;
};

std::unique_ptr<MediaPreviewAudio> MediaPreviewAudio::create(QObject* parent)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return nullptr;
    QAudioFormat format = device.preferredFormat();
    if (format.sampleRate() <= 0 || format.channelCount() <= 0)
        return nullptr;
    if (format.sampleFormat() != QAudioFormat::Int16 && format.sampleFormat() != QAudioFormat::Float)
        format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return nullptr;
    auto* sink = new QAudioSink(device, format);
    std::unique_ptr<MediaPreviewAudio> audio(new MediaPreviewAudio(parent, sink));
    return audio;
}

MediaPreviewAudio::MediaPreviewAudio(QObject* parent, QAudioSink* sink)
    : QObject(parent)
    , m_sink(sink)
{
    m_sink->setParent(this);
    const QAudioFormat format = m_sink->format();
    m_sampleRate = format.sampleRate();
    m_channels = format.channelCount();
    m_float = format.sampleFormat() == QAudioFormat::Float;
    m_bytesPerFrame = format.bytesPerFrame();
    m_buffer = new Buffer(this);
    m_buffer->setBytesPerSecond(bytesPerSecond());
    m_buffer->open(QIODevice::ReadOnly);
    m_sink->setBufferSize(qsizetype(bytesPerSecond() * kDeviceBufferSeconds));
}

MediaPreviewAudio::~MediaPreviewAudio()
{
    m_sink->stop();
}

int MediaPreviewAudio::sampleRate() const
{
    return m_sampleRate;
}

int MediaPreviewAudio::channels() const
{
    return m_channels;
}

const char* MediaPreviewAudio::sampleFormatName() const
{
    return m_float ? "flt" : "s16";
}

int MediaPreviewAudio::bytesPerSecond() const
{
    return m_sampleRate * m_bytesPerFrame;
}

void MediaPreviewAudio::push(const uint8_t* data, int bytes, double firstSeconds)
{
    if (data && bytes > 0)
        m_buffer->push(data, bytes, firstSeconds);
}

void MediaPreviewAudio::clear()
{
    m_buffer->clear();
}

double MediaPreviewAudio::bufferedSeconds() const
{
    return m_buffer->bufferedSeconds();
}

bool MediaPreviewAudio::clock(double* seconds) const
{
    double head = 0.0;
    if (!m_buffer->headSeconds(&head))
        return false;
    // What the device has taken but not yet played.
    *seconds = head - m_latencySeconds;
    return true;
}

void MediaPreviewAudio::start()
{
    if (m_started) {
        m_sink->resume();
        return;
    }
    m_started = true;
    m_sink->start(m_buffer);
    const int rate = std::max(1, bytesPerSecond());
    m_latencySeconds = double(m_sink->bufferSize()) / rate;
}

void MediaPreviewAudio::suspend()
{
    if (m_started)
        m_sink->suspend();
}

void MediaPreviewAudio::resume()
{
    start();
}
