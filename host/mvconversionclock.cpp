/*
 * Turns progress reports into active time, speed and time left. start() resets the figures,
 * setDone() stamps each report with elapsedMs(), and speed() and remainingMs() work from those
 * stamps. Because the stamps leave out pauses, a pause doesn't lower the speed, while m_startedAt
 * and m_pausedAt hold raw now() readings.
 */
#include "host/mvconversionclock.h"

#include <QtGlobal>

#include <utility>

namespace {

// How far back the speed looks.
constexpr qint64 kSpeedWindowMs = 5000;

} // namespace

MvConversionClock::MvConversionClock(Clock clock)
    : m_clock(std::move(clock))
{
    m_timer.start();
}

void MvConversionClock::start(double lengthSeconds)
{
    m_length = qMax(0.0, lengthSeconds);
    m_done = 0.0;
    m_startedAt = now();
    m_pausedAt = -1;
    m_pausedMs = 0;
    m_firstAtMs = -1;
    m_firstDone = 0.0;
    m_recent.clear();
    m_running = true;
}

void MvConversionClock::stop()
{
    if (!m_running)
        return;
    // Folds an open pause into m_pausedMs first; overwriting m_pausedAt alone would count that
    // pause as converting time.
    resume();
    // Keeps the figures of the last run readable.
    m_pausedAt = now();
    m_running = false;
}

void MvConversionClock::pause()
{
    if (m_running && m_pausedAt < 0)
        m_pausedAt = now();
}

void MvConversionClock::resume()
{
    if (!m_running || m_pausedAt < 0)
        return;
    m_pausedMs += now() - m_pausedAt;
    m_pausedAt = -1;
}

void MvConversionClock::setDone(double seconds)
{
    // With a length of 0 the report is its own upper bound, so progress isn't capped.
    m_done = qBound(0.0, seconds, m_length > 0.0 ? m_length : seconds);
    if (m_done <= 0.0)
        return;
    const qint64 at = elapsedMs();
    if (m_firstAtMs < 0) {
        m_firstAtMs = at;
        m_firstDone = m_done;
    }
    // At 9000 ms the window starts at 4000: of reports at 3000, 3900 and 4500, only the first is
    // dropped.
    m_recent.emplace_back(at, m_done);
    // One report older than the window stays: it is where the window starts.
    while (m_recent.size() > 2 && m_recent[1].first <= at - kSpeedWindowMs)
        m_recent.pop_front();
}

void MvConversionClock::setLength(double seconds)
{
    m_length = qMax(0.0, seconds);
    m_done = qMin(m_done, m_length);
}

bool MvConversionClock::isRunning() const
{
    return m_running;
}

bool MvConversionClock::isPaused() const
{
    return m_running && m_pausedAt >= 0;
}

double MvConversionClock::length() const
{
    return m_length;
}

double MvConversionClock::done() const
{
    return m_done;
}

qint64 MvConversionClock::elapsedMs() const
{
    // While paused or stopped the end stays fixed, so the result no longer grows.
    const qint64 end = m_pausedAt >= 0 ? m_pausedAt : now();
    return qMax<qint64>(0, end - m_startedAt - m_pausedMs);
}

double MvConversionClock::speed() const
{
    const qint64 elapsed = elapsedMs();
    if (elapsed <= 0 || m_done <= 0.0)
        return 0.0;
    const qint64 sinceFirst = elapsed - m_firstAtMs;
    if (m_firstAtMs < 0 || sinceFirst < 1000 || m_done <= m_firstDone)
        return m_done * 1000.0 / double(elapsed);
    // Never empty here: m_firstAtMs is set together with an entry, and trimming leaves at least
    // two.
    const auto& from = m_recent.front();
    const qint64 span = elapsed - from.first;
    if (span >= 1000 && m_done > from.second)
        return (m_done - from.second) * 1000.0 / double(span);
    // Without gain since the window's start, the average since the first report keeps a stall from
    // reading as 0.
    return (m_done - m_firstDone) * 1000.0 / double(sinceFirst);
}

qint64 MvConversionClock::remainingMs() const
{
    const double rate = speed();
    if (rate <= 0.0 || m_length <= 0.0)
        return -1;
    // 60 media seconds left at speed 2 give 30000 ms.
    return qint64((m_length - m_done) * 1000.0 / rate);
}

QString MvConversionClock::formatDuration(qint64 ms)
{
    // Rounds to the nearest second: 59500 ms becomes 60, shown as "1:00"; -1 gives "0:00".
    const qint64 seconds = qMax<qint64>(0, (ms + 500) / 1000);
    const qint64 h = seconds / 3600;
    const qint64 m = (seconds / 60) % 60;
    const qint64 s = seconds % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0'))
            .arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

qint64 MvConversionClock::now() const
{
    return m_clock ? m_clock() : m_timer.elapsed();
}
