/*
 * Carries a panel's values to its MediaPreviewer and the previewer's pictures back to the viewers.
 * Nothing is kept between calls: the panel owns the previewer pointer, and prepareRecord hands the
 * watermark scales back through its arguments. The functions that use a previewer do nothing when
 * it is null, so a panel may call them while it has none.
 */
#include "editing/mveditpreview.h"

#include "editing/mv3dpage.h"
#include "editing/mveditgeometry.h"

#include "controls/jovideooperationviewer.h"
#include "framework/joresourcemgr.h"

#include <QFileInfo>
#include <QImage>
#include <QSlider>
#include <QTime>

void MvEditPreview::releasePreviewer(MediaPreviewer*& previewer, QObject* panel, bool later)
{
    if (!previewer)
        return;
    // Comes before the deletion because with later the previewer lives on until the event loop
    // runs, and its signals would still reach the panel.
    QObject::disconnect(previewer, nullptr, panel, nullptr);
    if (later)
        previewer->deleteLater();
    else
        delete previewer;
    // The pointer is the panel's own, passed by reference, so it reads null at once even while the
    // deletion is pending.
    previewer = nullptr;
}

int MvEditPreview::previewVolume(const QSlider* slider, int workingVolume)
{
    // Multiplied before the integer division: slider 50 with working volume 150 gives 7500 / 100 =
    // 75, while 50 / 100 first would give 0.
    return slider->isEnabled() ? slider->value() * workingVolume / 100 : 0;
}

void MvEditPreview::sendEffect(MediaPreviewer* previewer, CIEffect effect, int previewVolume)
{
    if (!previewer)
        return;
    effect.volume = previewVolume;
    previewer->SetEffect(&effect);
}

void MvEditPreview::prepareRecord(CIInput& copy, int previewVolume, const QSize& outputViewSize,
                                  const COOutput* output, double* scaleX, double* scaleY)
{
    copy.effect.volume = previewVolume;
    // The scales are not written for a source without video, so the caller's values stay.
    if (!copy.mediaInfo.hasVideo)
        return;
    // A 1920 wide area in a 480 wide view gives 0.25; an empty side gives 1.0 instead of a
    // division by zero.
    const QSize frame = MvEditGeometry::watermarkArea(copy, output);
    *scaleX = frame.width() > 0 ? double(outputViewSize.width()) / frame.width() : 1.0;
    *scaleY = frame.height() > 0 ? double(outputViewSize.height()) / frame.height() : 1.0;
    copy.waterMark = MvEditGeometry::scaledWatermark(copy.waterMark, *scaleX, *scaleY);
}

QSize MvEditPreview::decodeSize(const QSize& source)
{
    // Integer division rounds down: 1366 x 766 becomes 1360 x 764.
    return QSize(source.width() / 8 * 8, source.height() / 4 * 4);
}

void MvEditPreview::setupViewer(JoVideoOperationViewer* viewer, const QSize& viewSize,
                                int layoutType, const QSize& frame, int aspectNum, int aspectDen,
                                const QRect& focus, const QSize& minimumFocus)
{
    bool is3D = false;
    bool isTopBottom = false;
    bool isHalf = false;
    Mv3DPage::screenLayout(layoutType, is3D, isTopBottom, isHalf);
    viewer->setInputVideo(viewSize, is3D, isTopBottom, isHalf);
    viewer->setLogicVideo(frame, aspectNum, aspectDen, focus, minimumFocus);
}

QString MvEditPreview::audioPicturePath()
{
    const JoResourceMgr* resources = JoResourceMgr::instance();
    const QString picture =
        resources->productResourceRoot() + QStringLiteral("/audiopreview_edit.png");
    return QFileInfo::exists(picture) ? picture : resources->previewAudioPicturePath();
}

void MvEditPreview::showOriginal(MediaPreviewer* previewer, JoVideoViewer* viewer)
{
    if (!previewer)
        return;
    QImage image;
    if (previewer->retrieveOutputOriginal(image))
        viewer->onUpdateVideo(image);
}

void MvEditPreview::showRender(MediaPreviewer* previewer, JoVideoViewer* viewer)
{
    if (!previewer)
        return;
    QImage image;
    if (previewer->retrieveOutputRender(image))
        viewer->onUpdateVideo(image);
}

QString MvEditPreview::clockText(int seconds)
{
    return QTime(0, 0).addSecs(seconds).toString(QStringLiteral("hh:mm:ss"));
}
