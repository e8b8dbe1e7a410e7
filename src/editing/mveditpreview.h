#ifndef MVEDITPREVIEW_H
#define MVEDITPREVIEW_H

#include "model/mvvideoeditorglobal.h"

#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

class JoVideoOperationViewer;
class JoVideoViewer;
class QSlider;

// How both editor panels drive their previewer and its two viewers: the previewer's seven
// connections, the record copy it is started with (preview volume, watermark in view pixels),
// the viewers' frames, the audio picture and the picture updates. A panel that uses it
// declares it a friend, so that the connections reach the panel's protected slots.
class MVVIDEOEDITOR_EXPORT MvEditPreview
{
public:
    // A new previewer owned by panel, connected to the panel's slots of the same names.
    template <class Panel>
    static MediaPreviewer* createPreviewer(Panel* panel)
    {
        auto* previewer = new MediaPreviewer(panel);
        QObject::connect(previewer, &MediaPreviewer::gotOutputOriginal, panel,
                         &Panel::onGotOutputOriginal);
        QObject::connect(previewer, &MediaPreviewer::gotOutputRender, panel,
                         &Panel::onGotOutputRender);
        QObject::connect(previewer, &MediaPreviewer::gotOutputLog, panel, &Panel::gotOutputLog);
        QObject::connect(previewer, &MediaPreviewer::previewStarted, panel,
                         &Panel::onPreviewStarted);
        QObject::connect(previewer, &MediaPreviewer::previewPaused, panel,
                         &Panel::onPreviewPaused);
        QObject::connect(previewer, &MediaPreviewer::previewStopped, panel,
                         &Panel::onPreviewStopped);
        QObject::connect(previewer, &MediaPreviewer::progressChanged, panel,
                         &Panel::onProgressChanged);
        return previewer;
    }

    // Cuts the previewer off from panel and deletes it; later deletes it once control is back
    // in the event loop (for a previewer that is still emitting the signal being handled).
    static void releasePreviewer(MediaPreviewer*& previewer, QObject* panel, bool later);

    // The volume the previewer plays at: the slider's share of the working volume while the
    // slider is enabled (sound on), nothing while it is off.
    static int previewVolume(const QSlider* slider, int workingVolume);
    static void sendEffect(MediaPreviewer* previewer, CIEffect effect, int previewVolume);

    // What Init is given: the panel's working record, made to play at the preview volume, with
    // the watermark area in output view pixels. The scales from output pixels to view pixels are
    // stored for later watermark changes.
    static void prepareRecord(CIInput& copy, int previewVolume, const QSize& outputViewSize,
                              const COOutput* output, double* scaleX, double* scaleY);

    // The frame size the previewer decodes at: a width the scalers take, a height of whole
    // chroma rows.
    static QSize decodeSize(const QSize& source);
    // Announces the frames a viewer gets (view size, 3D layout of layoutType) and the frame its
    // focus rectangle lives in.
    static void setupViewer(JoVideoOperationViewer* viewer, const QSize& viewSize,
                            int layoutType, const QSize& frame, int aspectNum, int aspectDen,
                            const QRect& focus, const QSize& minimumFocus);
    // The picture shown for a source without video.
    static QString audioPicturePath();
    // Shows the latest picture of the previewer in viewer; the viewer keeps its last one when
    // none can be fetched.
    static void showOriginal(MediaPreviewer* previewer, JoVideoViewer* viewer);
    static void showRender(MediaPreviewer* previewer, JoVideoViewer* viewer);
    // A play position or duration as "hh:mm:ss".
    static QString clockText(int seconds);
};

#endif // MVEDITPREVIEW_H
