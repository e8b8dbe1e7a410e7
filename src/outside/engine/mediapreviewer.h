#ifndef MEDIAPREVIEWER_H
#define MEDIAPREVIEWER_H

#include "engine/mediaengineglobal.h"

#include "engine/mediarecords.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <qwindowdefs.h>

// 0 is "nothing set up": Init is needed before Play.
enum PreviewState {
    PreviewState_Idle = 0,
    PreviewState_Playing = 1,
    PreviewState_Paused = 2,
    PreviewState_Ready = 3,
};

// Plays one input record, reporting the source picture and the rendered picture (with the
// record's edits applied) frame by frame. The static calls inspect media without playing it.
class MEDIAENGINE_EXPORT MediaPreviewer : public QObject
{
    Q_OBJECT

public:
    explicit MediaPreviewer(QObject* parent = nullptr);
    ~MediaPreviewer() override;

    // Fills info (zeroed first) from the media at path: a local path, "ufile:" + path, or a
    // disc item path. False when it is missing, empty or not readable media.
    static bool GetFileInfo(const QString& path, AVFileMediaInfo* info);
    // As GetFileInfo, and a picture from a little into the media, fitted into size with its
    // display aspect kept and centred on black, so that it is always exactly size.
    // gotThumbnail is false when the media has no picture.
    static bool GetFileInfoAndThumbnail(const QString& path, AVFileMediaInfo* info, QSize size,
                                        QImage& thumbnail, bool& gotThumbnail);

    bool Init(bool hasVideo, const QSize& sourceViewSize, const QSize& renderViewSize,
              const QSize& decodeSize, bool flag, WId window, const CIInput* input);
    bool Play();
    bool Pause();
    // Shows the first picture and waits, paused, for Play.
    bool PauseAfterPlay();
    bool Stop();
    bool SeekPos(int seconds);
    // Seeks and reports the cookie through seekDone once the picture there has been shown.
    bool SeekPosWithCookie(double seconds, void* cookie);
    // One frame on.
    bool SeekNext();

    bool SetEffect(const CIEffect* effect);
    bool SetCropAndZoom(const CICrop* crop, int zoomMode);
    bool SetWaterMark(const AVWaterMark* waterMark);
    bool SetV3D(const AVVideo3D* video3D);

    // The play position in whole seconds.
    bool GetProgress(int* seconds) const;
    PreviewState mvPreviewState() const;

    bool retrieveOutputOriginal(QImage& image);
    bool retrieveOutputRender(QImage& image);
    bool retrieveOutputPicture(QImage& image);
    // Takes the rendered picture as a snapshot; gotOutputPicture reports it.
    bool Snap();

signals:
    void gotOutputOriginal(double timestamp);
    void gotOutputRender(double timestamp);
    void gotOutputPicture(double timestamp);
    void previewStarted();
    void previewPaused();
    void previewStopped(bool error);
    void progressChanged(int seconds);
    void seekDone(void* cookie);
    void gotOutputLog(const QString& log);

private:
    PreviewState m_state = PreviewState_Idle;
};

#endif // MEDIAPREVIEWER_H
