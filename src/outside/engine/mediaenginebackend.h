#ifndef MEDIAENGINEBACKEND_H
#define MEDIAENGINEBACKEND_H

#include "engine/mediaengineglobal.h"

#include <QImage>
#include <QSize>
#include <QString>

struct AVFileMediaInfo;

// The seam behind the engine's classes: the real implementation works over the media
// libraries, a test installs a scripted one for what real media cannot show (a probe that
// fails midway, an encrypted disc). Previews, conversions and the disc readers will be
// created through here too as they are filled in.
class MEDIAENGINE_EXPORT MediaEngineBackend
{
public:
    virtual ~MediaEngineBackend() = default;

    // Describes the media at path into info, which arrives zeroed. With thumbnail non-null,
    // also a picture of thumbnailSize (left null when the media has no picture).
    virtual bool probeFile(const QString& path, AVFileMediaInfo* info,
                           const QSize& thumbnailSize, QImage* thumbnail) = 0;
    // As probeFile, and on failure why, in a sentence for the person who chose the file
    // (reason may be null; left empty when the backend cannot tell).
    virtual bool probeFileWithReason(const QString& path, AVFileMediaInfo* info,
                                     const QSize& thumbnailSize, QImage* thumbnail,
                                     QString* reason);

    // The backend in use; the real one unless a test installed another.
    static MediaEngineBackend* instance();
    // Whether the real backend is in use (no test installed another).
    static bool isReal();
    // Not owned; nullptr restores the real backend. Install before the calls to be served.
    static void setInstance(MediaEngineBackend* backend);
};

#endif // MEDIAENGINEBACKEND_H
