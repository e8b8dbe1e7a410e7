#ifndef MVTHUMBNAILPROVIDER_H
#define MVTHUMBNAILPROVIDER_H

#include "model/mvvideoeditorglobal.h"

#include <QImage>

#include <memory>

// The source of the default thumbnails that stand in for items without a picture of their own.
// The task view implements it from its skin; the model only passes the images on, and may
// outlive the provider: it watches lifetime() to notice.
class MVVIDEOEDITOR_EXPORT MvThumbnailProvider
{
public:
    MvThumbnailProvider();
    // A copy is a provider of its own, with its own lifetime.
    MvThumbnailProvider(const MvThumbnailProvider& other);
    MvThumbnailProvider& operator=(const MvThumbnailProvider& other);
    virtual ~MvThumbnailProvider();

    // Expires as the provider is destroyed (before the derived class is gone entirely).
    std::weak_ptr<const void> lifetime() const;

    virtual QImage imgThumbVideoImage() = 0;
    virtual QImage imgThumbAudioImage() = 0;
    virtual QImage imgThumbMergeImage() = 0;
    virtual QImage imgThumbTrimImage() = 0;
    virtual QImage imgThumbTrimMergeImage() = 0;
    virtual QImage imgThumbDVDImage() = 0;
    virtual QImage imgThumbBDImage() = 0;
    virtual QImage imgThumbCueImage() = 0;
    virtual QImage imgThumbChapterImage() = 0;

    virtual QImage imgThumbVideoImageSmall() = 0;
    virtual QImage imgThumbAudioImageSmall() = 0;
    virtual QImage imgThumbMergeImageSmall() = 0;
    virtual QImage imgThumbTrimImageSmall() = 0;
    virtual QImage imgThumbTrimMergeImageSmall() = 0;
    virtual QImage imgThumbDVDImageSmall() = 0;
    virtual QImage imgThumbBDImageSmall() = 0;
    virtual QImage imgThumbCueImageSmall() = 0;
    virtual QImage imgThumbChapterImageSmall() = 0;

private:
    std::shared_ptr<const char> m_alive;
};

#endif // MVTHUMBNAILPROVIDER_H
