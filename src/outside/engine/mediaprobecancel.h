#ifndef MEDIAPROBECANCEL_H
#define MEDIAPROBECANCEL_H

#include "engine/mediaengineglobal.h"

#include <atomic>

// Lets a loading thread end the probes it runs: while a scope lives on a thread, every probe
// that thread makes watches the flag. A probe that is still running 400 ms after it first sees
// the flag set gives up (reporting failure), even inside a slow read; one that finishes sooner
// keeps its result. Scopes nest; the innermost one is watched.
class MEDIAENGINE_EXPORT MediaProbeCancel
{
public:
    explicit MediaProbeCancel(const std::atomic_bool* flag);
    ~MediaProbeCancel();
    MediaProbeCancel(const MediaProbeCancel&) = delete;
    MediaProbeCancel& operator=(const MediaProbeCancel&) = delete;

    // Whether the flag of the calling thread's innermost scope has been seen set for the grace
    // time; false without a scope. The first call that sees it set starts the grace time.
    static bool isCancelled();

private:
    const std::atomic_bool* m_previous;
};

#endif // MEDIAPROBECANCEL_H
