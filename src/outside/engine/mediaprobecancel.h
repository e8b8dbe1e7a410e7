#ifndef MEDIAPROBECANCEL_H
#define MEDIAPROBECANCEL_H

#include "engine/mediaengineglobal.h"

#include <atomic>

// Lets a loading thread end the probes it runs: while a scope lives on a thread, every probe
// that thread makes watches the flag and gives up (reporting failure) soon after it is set,
// even inside a slow read. Scopes nest; the innermost one is watched.
class MEDIAENGINE_EXPORT MediaProbeCancel
{
public:
    explicit MediaProbeCancel(const std::atomic_bool* flag);
    ~MediaProbeCancel();
    MediaProbeCancel(const MediaProbeCancel&) = delete;
    MediaProbeCancel& operator=(const MediaProbeCancel&) = delete;

    // Whether the flag of the calling thread's innermost scope is set; false without a scope.
    static bool isCancelled();

private:
    const std::atomic_bool* m_previous;
};

#endif // MEDIAPROBECANCEL_H
