/*
 * Passes each probe on to the backend that was in use before, after noting its path and letting it
 * wait while the path matches the held part. Probing threads and the test's thread meet over one
 * mutex, which guards the hold settings and both path lists, and one condition, woken on release
 * and whenever a probe enters or leaves the wait. A test calls hold() before its request, then
 * waitForHeld() and at last release().
 */
#include "loadinggatebackend.h"

#include "engine/mediaprobecancel.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

LoadingGateBackend::LoadingGateBackend()
    : m_inner(MediaEngineBackend::instance())
{
    MediaEngineBackend::setInstance(this);
}

LoadingGateBackend::~LoadingGateBackend()
{
    // Opening the gate first is what lets the wait below end.
    release();
    // Probes still in the gate leave it before the backend goes.
    QMutexLocker locker(&m_mutex);
    while (!m_waiting.isEmpty())
        m_changed.wait(&m_mutex);
    MediaEngineBackend::setInstance(m_inner == this ? nullptr : m_inner);
}

void LoadingGateBackend::hold(const QString& part)
{
    QMutexLocker locker(&m_mutex);
    m_holdPart = part;
    m_holding = true;
}

void LoadingGateBackend::release()
{
    QMutexLocker locker(&m_mutex);
    m_holding = false;
    m_changed.wakeAll();
}

bool LoadingGateBackend::waitForHeld(const QString& part, int timeoutMs)
{
    // One deadline covers all wake-ups, so other paths arriving cannot stretch the timeout. With 0
    // a probe that already waits is still found.
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker locker(&m_mutex);
    for (;;) {
        for (const QString& path : std::as_const(m_waiting)) {
            if (path.contains(part))
                return true;
        }
        if (!m_changed.wait(&m_mutex, deadline))
            return false;
    }
}

QStringList LoadingGateBackend::probedPaths() const
{
    QMutexLocker locker(&m_mutex);
    return m_probed;
}

bool LoadingGateBackend::wasProbed(const QString& part) const
{
    QMutexLocker locker(&m_mutex);
    for (const QString& path : m_probed) {
        if (path.contains(part))
            return true;
    }
    return false;
}

void LoadingGateBackend::setEndsOnCancel(bool ends)
{
    QMutexLocker locker(&m_mutex);
    m_endsOnCancel = ends;
}

void LoadingGateBackend::waitInGate(const QString& path)
{
    QMutexLocker locker(&m_mutex);
    // Noted before the hold is tested, so probedPaths() includes probes that are still waiting.
    m_probed.append(path);
    if (!isHeld(path))
        return;
    m_waiting.append(path);
    m_changed.wakeAll();
    while (isHeld(path)) {
        if (m_endsOnCancel && MediaProbeCancel::isCancelled())
            break;
        // A cancel does not wake this condition, so the flag is polled every 10 ms.
        m_changed.wait(&m_mutex, 10);
    }
    m_waiting.removeOne(path);
    m_changed.wakeAll();
}

bool LoadingGateBackend::probeFile(const QString& path, AVFileMediaInfo* info,
                                   const QSize& thumbnailSize, QImage* thumbnail)
{
    waitInGate(path);
    return m_inner->probeFile(path, info, thumbnailSize, thumbnail);
}

bool LoadingGateBackend::probeFileWithReason(const QString& path, AVFileMediaInfo* info,
                                             const QSize& thumbnailSize, QImage* thumbnail,
                                             QString* reason)
{
    waitInGate(path);
    return m_inner->probeFileWithReason(path, info, thumbnailSize, thumbnail, reason);
}

bool LoadingGateBackend::isHeld(const QString& path) const
{
    return m_holding && (m_holdPart.isEmpty() || path.contains(m_holdPart));
}
