/*
 * Keeps one process-wide pointer to an installed backend and falls back to a built-in FFmpeg one
 * while that pointer is null.
 */
#include "engine/mediaenginebackend.h"

#include "engine/ffmpegenginebackend_p.h"

#include <atomic>

namespace {

std::atomic<MediaEngineBackend*> g_installed{ nullptr };

} // namespace

MediaEngineBackend* MediaEngineBackend::instance()
{
    if (MediaEngineBackend* installed = g_installed.load())
        return installed;
    // Built on the first call that finds none installed, then kept.
    static FfmpegEngineBackend real;
    return &real;
}

bool MediaEngineBackend::probeFileWithReason(const QString& path, AVFileMediaInfo* info,
                                             const QSize& thumbnailSize, QImage* thumbnail,
                                             QString* reason)
{
    // Clears stale text, since plain probeFile reports no reason.
    if (reason)
        reason->clear();
    return probeFile(path, info, thumbnailSize, thumbnail);
}

bool MediaEngineBackend::isReal()
{
    return g_installed.load() == nullptr;
}

void MediaEngineBackend::setInstance(MediaEngineBackend* backend)
{
    g_installed.store(backend);
}
