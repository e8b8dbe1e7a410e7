#ifndef MVTRIMEDITDIALOG_H
#define MVTRIMEDITDIALOG_H

#include "model/mvvideoeditorglobal.h"

#include "editing/mvtrimsegment.h"
#include "framework/jodialogbase.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QList>
#include <QVector>
#include <QModelIndex>
#include <QPointer>

struct CIInput;
class MediaPreviewer;
class MediaSourceSummarizer;
class MvTrimItem;
class MvTrimPieceWidget;
class MvVideoModel;
class MvVideoModelItem;

namespace Ui {
class MvTrimEditDialog;
}

// The modal dialog that cuts one source into segments. Opened on a media item it makes a new
// trim; opened on a trim item or one of its segments it edits that trim item. The dialog edits
// a plain list of segments and changes no item: once it has been accepted the caller asks
// createNewTrimItem() for the result (the trim item builds itself from segments()) and
// hands it to the model (appendTrimItem for a new trim, editTrimItem(editTrimItem(), result)
// when editing). All times are milliseconds, the bar's and the play position's too, so that a
// cut lands on any frame; every segment keeps at least one second, and the list always keeps
// at least one segment. The source's key frames, a strip of its pictures and its sound's
// waveform are read on a thread as the dialog opens and drawn along the bar.
class MVVIDEOEDITOR_EXPORT MvTrimEditDialog : public JoDialogBase
{
    Q_OBJECT

public:
    explicit MvTrimEditDialog(QWidget* parent = nullptr);
    ~MvTrimEditDialog() override;

    // False when the index has no model or no item, or the item has no source record to cut.
    bool init(const QModelIndex& index);
    // A new trim item built from the rows; false when item is null or already points to an
    // item, when init() did not succeed, or when an item cannot be set up (nothing is left
    // behind then). editing: true when the result replaces editTrimItem().
    bool createNewTrimItem(MvVideoModelItem** item, bool& editing, const QModelIndex& profileIndex);
    // The segments as the rows hold them now, in their order.
    QList<MvTrimSegment> segments() const;
    // strict: a new trim counts as changed only when it differs from the source's own trim.
    bool isModified(bool strict);
    MvVideoModelItem* editTrimItem() const;
    MvVideoModelItem* editSrcItem() const;
    // The current segment's row, -1 when none.
    int currentSelItemIndex() const;
    // The preview sound slider (0..100); true when the sound is on.
    bool previewVolume(int& volume);
    void setPreviewVolume(bool soundOn, int volume);

protected slots:
    void reject() override;
    void postDialogInit();
    void onCurrentItemChanged(MvTrimPieceWidget* pItem);
    void onBtnPlayClicked();
    void onBtnPauseClicked();
    void onBtnStepFrameClicked();
    void onBtnPlayTrimClicked();
    void postBtnPlayTrimClicked();
    void onBtnStopClicked();
    void onPreviewStarted();
    void onPreviewPaused();
    void onPreviewStopped(bool bError);
    void postPreviewStopped();
    void onProgressChanged(int nProgress);
    void onBtnTrimStartClicked();
    void onBtnTrimEndClicked();
    void onTrimSeekingBarTrimStartChanged(int value);
    void onTrimSeekingBarTrimEndChanged(int value);
    void onBtnPieceNewClicked();
    void onBtnPieceSplitClicked();
    void onBtnPieceRemoveClicked();
    void onBtnPieceMoveUpClicked();
    void onBtnPieceMoveDownClicked();
    void onBtnSpeakerOnClicked();
    void onBtnSpeakerOffClicked();
    void onPreviewVolumeChanged();
    void onTrimSeekingBarPlayPosPreChanged(int nAction);
    void onTrimSeekingBarPlayPosChanged(int nPlayPos);
    void onCurSelPieceWdgTrimStartChanged(int value);
    void onCurSelPieceWdgTrimEndChanged(int value);
    void onGotOutputOriginal(double timestamp);
    void onGotOutputLog(QString strLog);
    void onSeekDone(void* cookie);
    void onKeyFramesReady(const QVector<double>& seconds);
    void onFilmstripReady(const QVector<double>& seconds, const QList<QImage>& pictures);
    void onWaveformReady(double bucketSeconds, const QVector<float>& peaks);
    void onSnapKeyFrameToggled(bool checked);

signals:
    // The key frames, the strip and the waveform the source has are on the bar.
    void sourceSummaryFinished();
    // Play section stopped at the segment's end: the time of the picture shown last, in
    // milliseconds.
    void sectionPlayed(int pictureTime);

protected:
    bool initMvPreview();
    void uninitMvPreview();
    void updatePlayPosition(int position, int total);
    void updateTrimRangeLabel();
    void updateBtnTrimStartEndState(int position);
    void updatePieceCtrlButtonState();
    void updatePiecesInfo();
    MvTrimPieceWidget* createNewPieceImpl(int position);
    bool isCachedImageUsable(double time) const;
    bool retrieveThumbnailFromOtherPiece(MvTrimPieceWidget* row);
    QDialogButtonBox::StandardButton querySavingModification();
    void retranslateUi();

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool hasVideo() const;
    // The source's length in milliseconds (the bar's range and the rows').
    int sourceDurationMs() const;
    // Milliseconds: the shown picture's time.
    int playPosition() const;
    void startSourceSummary();
    // Play section: whether the picture shown at pictureTime (milliseconds) ends it.
    void stopSectionAtPicture(int pictureTime);
    void stopSection(int position);
    void setStandardIcons();
    void showStaticAudioPicture();
    void sendPreviewEffect();
    // start in milliseconds.
    void setThumbnailForNewStart(MvTrimPieceWidget* row, int start);
    void requestInitialThumbnail(MvTrimPieceWidget* row);
    void clearPending(MvTrimPieceWidget* row);

    Ui::MvTrimEditDialog* ui;
    MediaPreviewer* m_previewer = nullptr;
    MediaSourceSummarizer* m_summarizer = nullptr;
    CIInput* m_input;
    MvVideoModel* m_model = nullptr;
    // The dialog may outlive the items it was opened on: it holds its own copy of the source
    // and plain segments, and builds nothing once an item has gone.
    QPointer<MvTrimItem> m_editTrimItem;
    QPointer<MvVideoModelItem> m_editSrcItem;
    // The edited trim item's segments and merging as the dialog found them.
    QList<MvTrimSegment> m_loadedSegments;
    bool m_loadedMerged = false;
    bool m_editingTrim = false;
    MvTrimPieceWidget* m_currentPiece = nullptr;
    MvTrimPieceWidget* m_initialPiece = nullptr;
    // The row waiting for the picture at its start after a seek.
    MvTrimPieceWidget* m_pendingThumbnailPiece = nullptr;
    QImage m_cachedImage;
    double m_cachedImageTime = -1.0;
    // The time of the picture shown last, in milliseconds; -1 before the first.
    int m_shownPictureTime = -1;
    bool m_seeking = false;
    bool m_playingSection = false;
    bool m_sectionEntered = false;
    bool m_initialised = false;
    QFile m_log;
};

#endif // MVTRIMEDITDIALOG_H
