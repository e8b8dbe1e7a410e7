#include "engine/mediapreviewaudio_p.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>

namespace {

using Clock = std::chrono::steady_clock;

// How much sound the device is asked to hold: enough to ride over a busy GUI thread.
constexpr double kDeviceBufferSeconds = 0.2;
constexpr int kFeedIntervalMs = 10;
// Between two samples the clock runs on by the monotonic clock, but never further than this:
// a device that stops taking sound stops the clock.
constexpr double kMaxExtrapolation = 0.1;

} // namespace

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
    return std::unique_ptr<MediaPreviewAudio>(new MediaPreviewAudio(parent, sink));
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
    m_sink->setBufferSize(qsizetype(bytesPerSecond() * kDeviceBufferSeconds));
    m_feeder.setInterval(kFeedIntervalMs);
    m_feeder.setTimerType(Qt::PreciseTimer);
    connect(&m_feeder, &QTimer::timeout, this, &MediaPreviewAudio::feed);
}

MediaPreviewAudio::~MediaPreviewAudio()
{
    m_feeder.stop();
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

int MediaPreviewAudio::bytesPerFrame() const
{
    return m_bytesPerFrame;
}

int MediaPreviewAudio::bytesPerSecond() const
{
    return std::max(1, m_sampleRate * m_bytesPerFrame);
}

void MediaPreviewAudio::push(const uint8_t* data, int bytes, double firstSeconds)
{
    if (!data || bytes <= 0)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bytes.isEmpty())
        m_headSeconds = firstSeconds;
    m_bytes.append(reinterpret_cast<const char*>(data), bytes);
}

void MediaPreviewAudio::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bytes.clear();
    m_sampled = false;
}

double MediaPreviewAudio::bufferedSeconds() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return double(m_bytes.size()) / bytesPerSecond();
}

bool MediaPreviewAudio::clock(double* seconds) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_sampled || !m_running)
        return false;
    const std::chrono::duration<double> since = Clock::now() - m_heardAt;
    *seconds = std::min(m_heardSeconds + std::min(since.count(), kMaxExtrapolation), m_handedEnd);
    return true;
}

void MediaPreviewAudio::start()
{
    if (!m_started) {
        m_started = true;
        m_device = m_sink->start();
    } else {
        m_sink->resume();
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = true;
    }
    m_feeder.start();
    feed();
}

void MediaPreviewAudio::suspend()
{
    m_feeder.stop();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
        m_sampled = false;
    }
    if (m_started)
        m_sink->suspend();
}

// Hands over what the device takes, then notes the time of what it plays now: the time after
// the last byte handed over, less what the device still holds.
void MediaPreviewAudio::feed()
{
    if (!m_device)
        return;
    const qsizetype room = m_sink->bytesFree() / std::max(1, m_bytesPerFrame) * m_bytesPerFrame;
    QByteArray chunk;
    double chunkStart = 0.0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const qsizetype n = std::min<qsizetype>(room, m_bytes.size());
        if (n > 0) {
            chunk = m_bytes.left(n);
            m_bytes.remove(0, n);
            chunkStart = m_headSeconds;
            m_headSeconds += double(n) / bytesPerSecond();
        }
    }
    if (!chunk.isEmpty())
        m_device->write(chunk);
    const qsizetype held = std::max<qsizetype>(0, m_sink->bufferSize() - m_sink->bytesFree());
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!chunk.isEmpty()) {
        m_handedEnd = chunkStart + double(chunk.size()) / bytesPerSecond();
        const double heard = m_handedEnd - double(held) / bytesPerSecond();
        // The first sound has not been played yet; later, the device's count (which lags
        // behind what it has just taken) never moves the clock on faster than time goes.
        if (!m_sampled) {
            m_heardSeconds = chunkStart;
        } else {
            const std::chrono::duration<double> since = Clock::now() - m_heardAt;
            m_heardSeconds = std::min(heard, m_heardSeconds + since.count());
        }
        m_heardAt = Clock::now();
        m_sampled = true;
    } else if (m_sampled) {
        // Nothing new: the device plays on from what it holds, up to its end.
        const std::chrono::duration<double> since = Clock::now() - m_heardAt;
        m_heardSeconds = std::min(m_heardSeconds + std::min(since.count(), kMaxExtrapolation), m_handedEnd);
        m_heardAt = Clock::now();
    }
}
