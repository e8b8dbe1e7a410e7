#ifndef MEDIACONVERTCONTROL_P_H
#define MEDIACONVERTCONTROL_P_H

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

// What the owner's thread asks of a running conversion: hold, go on, or end. The worker calls
// checkpoint() between packets and holds there, without using the processor, while paused.
class MediaConvertControl
{
public:
    void pause();
    void resume();
    void cancel();
    bool isCanceled() const;

    // False once cancelled. While paused it blocks; onHeld runs before the wait and onResumed
    // after it, both on the calling thread.
    bool checkpoint(const std::function<void()>& onHeld, const std::function<void()>& onResumed);

    // For the libraries' interrupt callbacks: non-zero once cancelled.
    static int interruptCallback(void* control);

private:
    std::atomic_bool m_canceled{ false };
    std::atomic_bool m_paused{ false };
    // Guards the hand-over between pause, resume and cancel and a waiting checkpoint: the flags
    // change under it so that m_wake is never missed by a thread about to wait.
    std::mutex m_mutex;
    std::condition_variable m_wake;
};

#endif // MEDIACONVERTCONTROL_P_H
