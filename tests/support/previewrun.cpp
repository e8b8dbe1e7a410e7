/*
 * Records a previewer's signals and blocks the caller until those records show what was asked for.
 * playFor, seekTo and step note the present counts, give the previewer a command, then wait for
 * the counts to move on. The waiting runs the event loop, so queued signals can arrive meanwhile.
 */
#include "support/previewrun.h"

#include "engine/mediapreviewer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <algorithm>
#include <cstddef>
#include <vector>

PreviewRun::PreviewRun(MediaPreviewer* previewer)
    : m_previewer(previewer)
{
    // The connections last as long as the previewer and the lambdas hold this, so the object must
    // stay in place until the previewer's last signal.
    QObject::connect(previewer, &MediaPreviewer::gotOutputOriginal, previewer,
                     [this](double time) { m_times.append(time); });
    QObject::connect(previewer, &MediaPreviewer::seekDone, previewer, [this](void*) { ++m_seeksDone; });
    QObject::connect(previewer, &MediaPreviewer::previewStopped, previewer, [this](bool error) {
        ++m_stops;
        m_error = m_error || error;
    });
    QObject::connect(previewer, &MediaPreviewer::gotOutputLog, previewer,
                     [this](const QString& line) { m_log.append(line); });
}

bool PreviewRun::waitFor(const std::function<bool()>& done, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

QList<double> PreviewRun::playFor(double seconds, int timeoutMs)
{
    const qsizetype first = m_times.size();
    const int stops = m_stops;
    if (!m_previewer->Play())
        return {};
    // Only pictures from index first on count: with seconds at 1.0 and a first picture at 3.0, the
    // wait ends once one at 4.0 or later arrives.
    waitFor([&] {
        return m_stops > stops
            || (m_times.size() > first && m_times.last() - m_times.at(first) >= seconds);
    }, timeoutMs);
    // A preview that ended by itself is not paused.
    if (m_stops == stops)
        m_previewer->Pause();
    return m_times.mid(first);
}

bool PreviewRun::seekTo(double seconds, double* shown, int timeoutMs)
{
    // Noted before the command, so that a signal sent during the call itself still counts.
    const int before = m_seeksDone;
    if (!m_previewer->SeekPosWithCookie(seconds, nullptr)
        || !waitFor([&] { return m_seeksDone > before; }, timeoutMs) || m_times.isEmpty())
        return false;
    *shown = m_times.last();
    return true;
}

bool PreviewRun::step(double* shown, int timeoutMs)
{
    const qsizetype before = m_times.size();
    if (!m_previewer->SeekNext() || !waitFor([&] { return m_times.size() > before; }, timeoutMs))
        return false;
    *shown = m_times.last();
    return true;
}

bool PreviewRun::waitForStop(int timeoutMs)
{
    return waitFor([this] { return m_stops > 0; }, timeoutMs);
}

double PreviewRun::medianStep(const QList<double>& times)
{
    if (times.size() < 2)
        return 0.0;
    std::vector<double> steps;
    for (qsizetype i = 1; i < times.size(); ++i)
        steps.push_back(times.at(i) - times.at(i - 1));
    // For an even count this is the upper of the two middle steps: 0.04, 0.04, 0.08, 0.08 gives
    // 0.08.
    std::nth_element(steps.begin(), steps.begin() + std::ptrdiff_t(steps.size() / 2), steps.end());
    return steps[steps.size() / 2];
}

bool PreviewRun::rising(const QList<double>& times)
{
    // Equal neighbours fail; an empty list or a single time passes.
    for (qsizetype i = 1; i < times.size(); ++i) {
        if (times.at(i) <= times.at(i - 1))
            return false;
    }
    return true;
}
