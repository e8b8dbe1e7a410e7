#include "engine/ffmpegenginebackend_p.h"

#include "engine/ffmpegglobal_p.h"
#include "engine/mediaprobe_p.h"

FfmpegEngineBackend::FfmpegEngineBackend()
{
    ffmpegGlobalInit();
}

bool FfmpegEngineBackend::probeFile(const QString& path, AVFileMediaInfo* info,
                                    const QSize& thumbnailSize, QImage* thumbnail)
{
    MediaProbe probe(path);
    if (!probe.open())
        return false;
    probe.describe(info);
    if (thumbnail)
        *thumbnail = probe.thumbnail(thumbnailSize);
    return true;
}
