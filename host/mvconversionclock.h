#ifndef MVCONVERSIONCLOCK_H
#define MVCONVERSIONCLOCK_H

#include <QElapsedTimer>
#include <QString>

#include <deque>
#include <functional>

// How far a conversion has come in wall time: the time spent converting (pauses do not count),
// the speed in media seconds per second, and the time left at that speed. The clock is
// replaceable so that the estimate can be checked without waiting.
class MvConversionClock
{
public:
    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;

    explicit MvConversionClock(Clock clock = Clock());

    // Starts counting for a conversion of lengthSeconds of media.
    void start(double lengthSeconds);
    void stop();
    void pause();
    void resume();
    // Media seconds done so far.
    void setDone(double seconds);
    // A new length for the running count, as when part of it is left out.
    void setLength(double seconds);

    bool isRunning() const;
    bool isPaused() const;
    double length() const;
    double done() const;
    qint64 elapsedMs() const;
    // Media seconds converted per second of wall time; 0 until something is done. Counted
    // over the last few seconds of progress, once a second has passed since the first report,
    // so that opening the files and starting the encoders do not weigh on the rest and a
    // change of pace shows soon.
    double speed() const;
    // -1 while there is nothing to estimate from.
    qint64 remainingMs() const;

    // "1:05" or "1:02:05".
    static QString formatDuration(qint64 ms);

private:
    qint64 now() const;

    Clock m_clock;
    QElapsedTimer m_timer;
    double m_length = 0.0;
    double m_done = 0.0;
    qint64 m_startedAt = 0;
    qint64 m_pausedAt = -1;
    qint64 m_pausedMs = 0;
    // The first progress: active milliseconds and media seconds.
    qint64 m_firstAtMs = -1;
    double m_firstDone = 0.0;
    // Recent progress reports: active milliseconds and media seconds, oldest first.
    std::deque<std::pair<qint64, double>> m_recent;
    bool m_running = false;
};

#endif // MVCONVERSIONCLOCK_H
