/*
 * Declares a MediaEngineBackend that probes files. Both overrides return false when the file does
 * not open; reason and thumbnail may be null, which skips that output.
 */
#ifndef FFMPEGENGINEBACKEND_P_H
#define FFMPEGENGINEBACKEND_P_H

#include "engine/mediaenginebackend.h"

// The real backend, over the media libraries.
class FfmpegEngineBackend : public MediaEngineBackend
{
public:
    FfmpegEngineBackend();

    bool probeFile(const QString& path, AVFileMediaInfo* info,
                   const QSize& thumbnailSize, QImage* thumbnail) override;
    bool probeFileWithReason(const QString& path, AVFileMediaInfo* info,
                             const QSize& thumbnailSize, QImage* thumbnail,
                             QString* reason) override;
};

#endif // FFMPEGENGINEBACKEND_P_H
