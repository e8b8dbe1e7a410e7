#include "engine/mediaprobecancel.h"

namespace {

thread_local const std::atomic_bool* t_cancelFlag = nullptr;

} // namespace

MediaProbeCancel::MediaProbeCancel(const std::atomic_bool* flag)
    : m_previous(t_cancelFlag)
{
    t_cancelFlag = flag;
}

MediaProbeCancel::~MediaProbeCancel()
{
    t_cancelFlag = m_previous;
}

bool MediaProbeCancel::isCancelled()
{
    return t_cancelFlag && t_cancelFlag->load();
}
