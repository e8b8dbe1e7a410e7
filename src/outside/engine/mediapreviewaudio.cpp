#include "engine/mediapreviewaudio_p.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>
#include <cmath>

namespace {

using Clock = std::chrono::steady_clock;

// How much sound the device is asked to hold: enough to ride over a busy GUI thread.
constexpr double kDeviceBufferSeconds = 0.2;
constexpr int kFeedIntervalMs = 10;
// Between two samples the clock runs on by the monotonic clock, but never further than this:
// a device that stops taking sound stops the clock.
constexpr double kMaxExtrapolation = 0.1;
// How far a device must have played into fresh sound before the clock follows it.
constexpr double kStartMarginSeconds = 0.02;
// Silence a new stream plays before the first sound.
constexpr double kWarmUpSeconds = 0.3;
// Sound handed over this close to where the last run ends goes on with it.
constexpr double kRunTolerance = 0.002;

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
    // What the device still holds was handed over before: the clock waits for what comes next.
    m_fresh = m_handed;
    m_runs.clear();
}

double MediaPreviewAudio::bufferedSeconds() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return double(m_bytes.size()) / bytesPerSecond();
}

MediaPreviewAudio::ClockState MediaPreviewAudio::clock(double* seconds) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_running || m_runs.empty())
        return Silent;
    const double played = playedByte();
    if (played < 0.0)
        return Starting;
    // The run the device plays now: the last that starts at or before the played byte.
    auto run = m_runs.rbegin();
    while (run != m_runs.rend() && run->byte > played)
        ++run;
    if (run == m_runs.rend() || run->silence)
        return Starting;
    *seconds = run->seconds + (played - run->byte) / bytesPerSecond();
    return Heard;
}

// The byte the device plays now, from the last sample and the time since; negative while the
// device has not yet played into the sound handed over since the last clear or start. The
// device's count may move a little at a start without playing anything: a margin keeps that
// from passing for the start.
double MediaPreviewAudio::playedByte() const
{
    const double margin = kStartMarginSeconds * bytesPerSecond();
    if (!m_sampled || m_played < m_fresh + margin)
        return -1.0;
    const std::chrono::duration<double> since = Clock::now() - m_playedAt;
    return std::min(m_played + std::min(since.count(), kMaxExtrapolation) * bytesPerSecond(), m_handed);
}

void MediaPreviewAudio::start()
{
    if (!m_started) {
        m_started = true;
        m_device = m_sink->start();
        // A new stream reports played time it has not played until its latency is known:
        // silence goes first, so that the sound starts on a count that can be trusted.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_warmUp = qsizetype(kWarmUpSeconds * bytesPerSecond()) / m_bytesPerFrame * m_bytesPerFrame;
    } else {
        m_sink->resume();
    }
    const double played = double(m_sink->processedUSecs()) * bytesPerSecond() / 1e6;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = true;
        // A device takes a while to play again; until it does, the clock holds.
        m_fresh = std::max(m_fresh, played);
        m_played = played;
        m_playedAt = Clock::now();
        m_sampled = true;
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

// Hands over what the device takes, then samples how much of it the device has played.
void MediaPreviewAudio::feed()
{
    if (!m_device)
        return;
    qsizetype room = m_sink->bytesFree() / std::max(1, m_bytesPerFrame) * m_bytesPerFrame;
    qsizetype silence = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        silence = std::min(room, m_warmUp);
        m_warmUp -= silence;
    }
    if (silence > 0) {
        const qint64 written = std::max<qint64>(0, m_device->write(QByteArray(silence, '\0')));
        room -= silence;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (written > 0 && (m_runs.empty() || !m_runs.back().silence))
            m_runs.push_back(Run{ m_handed, 0.0, true });
        m_handed += double(written);
    }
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
    const qint64 written = chunk.isEmpty() ? 0 : std::max<qint64>(0, m_device->write(chunk));
    const double played = double(m_sink->processedUSecs()) * bytesPerSecond() / 1e6;
    const Clock::time_point now = Clock::now();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (written > 0) {
        // A chunk that does not go on where the last run ends (the first after a clear, sound
        // after a gap, a chunk the device did not take in full) starts a run of its own.
        const bool goesOn = !m_runs.empty() && !m_runs.back().silence
            && std::abs(m_runs.back().seconds + (m_handed - m_runs.back().byte) / bytesPerSecond() - chunkStart)
                < kRunTolerance;
        if (!goesOn)
            m_runs.push_back(Run{ m_handed, chunkStart });
        m_handed += double(written);
    }
    // Runs the device has played through are not needed any more.
    while (m_runs.size() > 1 && m_runs[1].byte <= played)
        m_runs.pop_front();
    if (!m_sampled || played != m_played) {
        m_played = std::max(m_played, played);
        m_playedAt = now;
        m_sampled = true;
    }
}
