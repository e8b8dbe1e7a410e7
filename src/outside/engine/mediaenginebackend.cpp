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
    static FfmpegEngineBackend real;
    return &real;
}

void MediaEngineBackend::setInstance(MediaEngineBackend* backend)
{
    g_installed.store(backend);
}
