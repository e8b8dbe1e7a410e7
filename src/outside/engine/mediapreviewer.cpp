#include "engine/mediapreviewer.h"

#include "engine/mediaenginebackend.h"

#include <cstring>

namespace {

bool probe(const QString& path, AVFileMediaInfo* info, const QSize& size, QImage* thumbnail)
{
    if (!info)
        return false;
    std::memset(info, 0, sizeof(AVFileMediaInfo));
    if (MediaEngineBackend::instance()->probeFile(path, info, size, thumbnail))
        return true;
    // A failed probe leaves nothing half-filled behind.
    std::memset(info, 0, sizeof(AVFileMediaInfo));
    if (thumbnail)
        *thumbnail = QImage();
    return false;
}

} // namespace

MediaPreviewer::MediaPreviewer(QObject* parent)
    : QObject(parent)
{
}

MediaPreviewer::~MediaPreviewer() = default;

bool MediaPreviewer::GetFileInfo(const QString& path, AVFileMediaInfo* info)
{
    return probe(path, info, QSize(), nullptr);
}

bool MediaPreviewer::GetFileInfoAndThumbnail(const QString& path, AVFileMediaInfo* info,
                                             QSize size, QImage& thumbnail, bool& gotThumbnail)
{
    thumbnail = QImage();
    const bool ok = probe(path, info, size, &thumbnail);
    gotThumbnail = ok && !thumbnail.isNull();
    return ok;
}

// Playing is not in place yet: every call refuses and the state stays idle.
bool MediaPreviewer::Init(bool, const QSize&, const QSize&, const QSize&, bool, WId,
                          const CIInput*)
{
    return false;
}

bool MediaPreviewer::Play()
{
    return false;
}

bool MediaPreviewer::Pause()
{
    return false;
}

bool MediaPreviewer::PauseAfterPlay()
{
    return false;
}

bool MediaPreviewer::Stop()
{
    return false;
}

bool MediaPreviewer::SeekPos(int)
{
    return false;
}

bool MediaPreviewer::SeekPosWithCookie(double, void*)
{
    return false;
}

bool MediaPreviewer::SeekNext()
{
    return false;
}

bool MediaPreviewer::SetEffect(const CIEffect*)
{
    return false;
}

bool MediaPreviewer::SetCropAndZoom(const CICrop*, int)
{
    return false;
}

bool MediaPreviewer::SetWaterMark(const AVWaterMark*)
{
    return false;
}

bool MediaPreviewer::SetV3D(const AVVideo3D*)
{
    return false;
}

bool MediaPreviewer::GetProgress(int* seconds) const
{
    if (seconds)
        *seconds = 0;
    return false;
}

PreviewState MediaPreviewer::mvPreviewState() const
{
    return m_state;
}

bool MediaPreviewer::retrieveOutputOriginal(QImage& image)
{
    image = QImage();
    return false;
}

bool MediaPreviewer::retrieveOutputRender(QImage& image)
{
    image = QImage();
    return false;
}

bool MediaPreviewer::retrieveOutputPicture(QImage& image)
{
    image = QImage();
    return false;
}

bool MediaPreviewer::Snap()
{
    return false;
}
