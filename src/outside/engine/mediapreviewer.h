#ifndef MEDIAPREVIEWER_H
#define MEDIAPREVIEWER_H

#include "engine/mediaengineglobal.h"

#include "engine/mediarecords.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSize>
#include <QString>
#include <qwindowdefs.h>

#include <memory>

class MediaPreviewAudio;
class MediaPreviewSession;

// 0 is "nothing set up": Init is needed before Play.
enum PreviewState {
    PreviewState_Idle = 0,
    PreviewState_Playing = 1,
    PreviewState_Paused = 2,
    PreviewState_Ready = 3,
};

// Plays one input record, reporting the source picture and the rendered picture (with the
// record's edits applied) frame by frame. The static calls inspect media without playing it.
//
// Decoding runs on a thread of the previewer's own; every call is made on the previewer's
// thread and returns at once. previewStarted, previewPaused and previewStopped are emitted
// before the call that caused them returns; pictures, progress and seekDone follow later
// through the event loop, and none of them arrives once the preview they belong to has been
// stopped or replaced. A preview that plays out or fails ends with previewStopped (true when
// the source failed: a read error, a file cut short, a source that has gone). Without an
// audio device the preview plays silently, saying so once through gotOutputLog.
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
    // As above, and on failure why, in a sentence for the person who chose the file ("not a
    // media file", "truncated", a folder or a pipe named as such, the libraries' own words);
    // empty when the engine cannot tell.
    static bool GetFileInfoAndThumbnail(const QString& path, AVFileMediaInfo* info, QSize size,
                                        QImage& thumbnail, bool& gotThumbnail, QString* reason);

    // What a local media file's own tags say it holds (title, artist, album, date, track), as
    // pairs of tag name and value; empty for a file without them, one that does not open, and
    // a disc item.
    static QList<QPair<QByteArray, QString>> GetFileTags(const QString& path);

    // Opens the record's source for playing (false when it is missing or unreadable, with
    // the reason through gotOutputLog) and leaves the preview ready (PreviewState_Ready),
    // showing nothing yet. The record is copied, its watermark file name too. The pictures
    // come at the view sizes: the original at sourceViewSize (decodeSize when that is empty),
    // one view of the rendered picture at renderViewSize, with the record's edits through the
    // same filter description a conversion uses. hasVideo and the window are not needed: the
    // source tells. A running preview is stopped first (previewStopped(false)).
    bool Init(bool hasVideo, const QSize& sourceViewSize, const QSize& renderViewSize,
              const QSize& decodeSize, bool flag, WId window, const CIInput* input);
    // Plays the record's trim range from the position, paced by the sound when there is a
    // device, by a monotonic clock otherwise; previewStarted() before it returns. After Stop
    // or the end, plays the record of the last Init again from its start.
    bool Play();
    // previewPaused() before it returns; the position holds.
    bool Pause();
    // Shows the first picture and waits, paused, for Play (previewPaused()).
    bool PauseAfterPlay();
    // Ends the preview: previewStopped(false) exactly once, before it returns, and nothing of
    // that preview after it. False when nothing was set up.
    bool Stop();
    // Lands on the picture shown at that time (within the trim range), paused or playing.
    bool SeekPos(int seconds);
    // Seeks and reports the cookie through seekDone once the picture there has been shown.
    bool SeekPosWithCookie(double seconds, void* cookie);
    // Lands on the key frame nearest to that time (within the trim range), decoding no other
    // picture, and reports the cookie through seekDone once it is shown: the quick picture
    // while a position is being dragged, which an exact seek follows when the drag stops.
    bool SeekKeyFrameWithCookie(double seconds, void* cookie);
    // One frame on; a playing preview pauses first.
    bool SeekNext();

    // The edits take effect from the next picture; a paused picture is rendered again.
    bool SetEffect(const CIEffect* effect);
    bool SetCropAndZoom(const CICrop* crop, int zoomMode);
    bool SetWaterMark(const AVWaterMark* waterMark);
    bool SetV3D(const AVVideo3D* video3D);
    // The rendered picture from now on at another view size (a full-screen view, say), the
    // watermark moved with it; a paused picture is rendered again. An empty size goes back to
    // the view size of Init.
    bool SetRenderViewSize(const QSize& size);

    // The play position in whole seconds.
    bool GetProgress(int* seconds) const;
    // The time of the picture shown, or the target of a seek still on its way, in seconds on
    // the source's time line; 0 when nothing is set up.
    double position() const;
    // The length of one frame in seconds; 0 when nothing is set up.
    double framePeriod() const;
    // The part of the source that plays, in seconds; the end is +inf when the length is not
    // known. Both 0 when nothing is set up.
    double rangeStart() const;
    double rangeEnd() const;
    PreviewState mvPreviewState() const;

    bool retrieveOutputOriginal(QImage& image);
    bool retrieveOutputRender(QImage& image);
    bool retrieveOutputPicture(QImage& image);
    // Takes the picture shown as a snapshot at the source's own size (upright, as tall as the
    // source, in the rendered view's proportions) with the record's edits; gotOutputPicture
    // reports it. False before the first picture.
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
    // Each seek asked of the previewer, as it is asked.
    void seekRequested(double seconds);
    void gotOutputLog(const QString& log);

private:
    bool openSession();
    void endSession(bool error, bool report);
    void ensureAudio();
    void keepRecord(const CIInput& input);
    void applyEdits();

    PreviewState m_state = PreviewState_Idle;
    // The record of the last Init with the edits since, holding its own watermark file name;
    // a stopped or finished preview plays it again from its start.
    std::unique_ptr<CIInput> m_record;
    QByteArray m_watermarkFile;
    QSize m_sourceViewSize;
    QSize m_renderViewSize;
    QSize m_renderViewNow;      // SetRenderViewSize's; empty: m_renderViewSize
    QSize m_decodeSize;
    std::unique_ptr<MediaPreviewSession> m_session;
    std::unique_ptr<MediaPreviewAudio> m_audio;
    bool m_audioChecked = false;
    // Reports of the decode thread carry the generation they were made for; a report of an
    // earlier one (a stopped or replaced session) is dropped.
    quint64 m_generation = 0;
    QImage m_snapshot;
};

#endif // MEDIAPREVIEWER_H
