/*
 * Reads a file's media information, and a thumbnail where one is asked for, through a MediaProbe
 * that lives for one call.
 */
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
    return probeFileWithReason(path, info, thumbnailSize, thumbnail, nullptr);
}

bool FfmpegEngineBackend::probeFileWithReason(const QString& path, AVFileMediaInfo* info,
                                              const QSize& thumbnailSize, QImage* thumbnail,
                                              QString* reason)
{
    // Emptied before anything can fail, so that a success does not leave the text of an earlier
    // failure; when the probe does not open, info and thumbnail stay untouched.
    if (reason)
        reason->clear();
    MediaProbe probe(path);
    if (!probe.open()) {
        if (reason)
            *reason = probe.failureReason();
        return false;
    }
    probe.describe(info);
    probe.describeHdr(info);
    if (thumbnail)
        *thumbnail = probe.thumbnail(thumbnailSize);
    return true;
}
