/*
 * Carries pause, resume and cancel to a worker through two atomic flags, with a condition variable
 * for the wait in checkpoint(). Cancelling is final: no method here clears it.
 */
#include "engine/mediaconvertcontrol_p.h"

void MediaConvertControl::pause()
{
    m_paused = true;
}

void MediaConvertControl::resume()
{
    {
        // Changed under the lock so that the wake-up cannot fall between the waiter's test and its
        // sleep.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_paused = false;
    }
    m_wake.notify_all();
}

void MediaConvertControl::cancel()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_canceled = true;
    }
    m_wake.notify_all();
}

bool MediaConvertControl::isCanceled() const
{
    return m_canceled;
}

bool MediaConvertControl::checkpoint(const std::function<void()>& onHeld,
                                     const std::function<void()>& onResumed)
{
    if (m_canceled)
        return false;
    if (!m_paused)
        return true;
    if (onHeld)
        onHeld();
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait(lock, [this] { return !m_paused || m_canceled; });
    }
    // A cancel ends the wait too; onResumed is then skipped.
    if (m_canceled)
        return false;
    if (onResumed)
        onResumed();
    return true;
}

int MediaConvertControl::interruptCallback(void* control)
{
    return static_cast<const MediaConvertControl*>(control)->isCanceled() ? 1 : 0;
}
