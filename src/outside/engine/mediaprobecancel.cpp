#include "engine/mediaprobecancel.h"

#include <QElapsedTimer>

namespace {

// The file in hand usually finishes in this time and is kept; one that would not is ended,
// so that a cancelled load is over within a second.
constexpr qint64 kGraceMs = 400;

struct CancelWatch
{
    const std::atomic_bool* flag = nullptr;
    QElapsedTimer sinceSeen;   // invalid until the flag is first seen set
};

thread_local CancelWatch t_watch;

} // namespace

MediaProbeCancel::MediaProbeCancel(const std::atomic_bool* flag)
    : m_previous(t_watch.flag)
{
    t_watch.flag = flag;
    t_watch.sinceSeen.invalidate();
}

MediaProbeCancel::~MediaProbeCancel()
{
    t_watch.flag = m_previous;
    t_watch.sinceSeen.invalidate();
}

bool MediaProbeCancel::isCancelled()
{
    if (!t_watch.flag || !t_watch.flag->load())
        return false;
    if (!t_watch.sinceSeen.isValid())
        t_watch.sinceSeen.start();
    return t_watch.sinceSeen.elapsed() >= kGraceMs;
}
