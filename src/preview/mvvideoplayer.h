#ifndef MVVIDEOPLAYER_H
#define MVVIDEOPLAYER_H

#include "model/mvvideoeditorglobal.h"
#include "preview/mvlocationdialog.h"

#include <QFrame>
#include <QModelIndex>
#include <QPointer>
#include <QSize>

class JoVideoFullScreenViewer;
class MediaPreviewer;
class MvVideoControlBar;
class MvVideoModelItem;
struct CIInput;

namespace Ui {
class MvVideoPlayer;
}

// The panel beside the task list that previews the current item as it will be converted: the
// rendered picture with its trim range, effects, watermark and 3D settings, a position bar,
// transport, snapshot and sound controls, and a full-screen viewer that borrows a second
// control bar. The item's play state follows the engine's reports: playing after
// previewStarted, paused after previewPaused, stopped after previewStopped; stopping or
// discarding a preview always leaves it stopped.
class MVVIDEOEDITOR_EXPORT MvVideoPlayer : public QFrame
{
    Q_OBJECT

public:
    enum PlayerState {
        PlayerState_Idle = 0,
        PlayerState_Playing = 1,
        PlayerState_Paused = 2,
    };

    explicit MvVideoPlayer(QWidget* parent = nullptr);
    ~MvVideoPlayer() override;

    // Stops and discards the running preview and makes the index's item current (none for an
    // invalid index). Always true.
    bool setCurrentItem(const QModelIndex& index);
    PlayerState playerState() const;
    // The volume slider's value; true while the sound is on.
    bool previewVolume(int& value) const;
    void setPreviewVolume(bool soundOn, int value);
    // What shows the snapshot folder (the desktop's when none is set).
    void setFolderOpener(MvLocationDialog::Opener opener);

public slots:
    void startPreview();
    void pausePreview();
    void stopPreview();
    // The rendered picture in the full-screen viewer.
    void enterFullScreen();

signals:
    void previewStarted();
    void previewPaused();
    void previewStopped(bool bError);

protected slots:
    void onBtnPlayClicked();
    void onBtnPauseClicked();
    void onBtnStepFrameClicked();
    void onBtnStopClicked();
    void onBtnSpeakerOnClicked();
    void onBtnSpeakerOffClicked();
    void onPreviewVolumeChanged();
    void onBtnOpenSnapshotFolder();
    void onBtnSnapClicked();
    void onBtnThumbnailClicked();
    void onPlaySeekingBarPlayPosPreChanged(int nAction);
    void onPlaySeekingBarPlayPosChanged(int nPlayPos);
    void onPreviewStarted();
    void onPreviewPaused();
    void onPreviewStopped(bool bError);
    void onProgressChanged(int nProgress);
    void onGotOutputPicture();
    void onGotOutputOriginal();
    void onGotOutputRender();
    void hideFullScreenViewer();

protected:
    bool initMVPreview();
    bool startMVPreview();
    void uninitMvPreview();
    bool updatePlayRangeState();
    void updatePlayPosition(int current, int total);
    void createFullScreenViewer();
    void destroyFullScreenViewer();
    void showSourceVideoFullScreen();
    void showRenderVideoFullScreen();
    static void getInput3DScreenInfo(int mode, bool& is3D, bool& isTopBottom, bool& isHalf);
    static void getOutput3DScreenInfo(int mode, bool& is3D, bool& isTopBottom, bool& isHalf);
    void retranslateUi();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void connectControls();
    void installTransportKeys(QWidget* scope);
    void showStillPicture(const QString& path);
    void hideStillPicture();
    const CIInput* currentInput() const;
    bool inputHasVideo() const;
    int fullDuration() const;
    int trimStart() const;
    bool isSoundOn() const;
    // Whatever happened to the preview, an item it leaves behind is not shown as playing.
    void releaseItemPlayState();
    void showFirstPicture();
    // Stops the preview for the person: the panel goes back to its opening picture.
    void stopByUser();

    Ui::MvVideoPlayer* ui;
    MediaPreviewer* m_previewer = nullptr;
    QPointer<MvVideoModelItem> m_item;
    CIInput* m_input = nullptr;
    bool m_userSeek = false;
    bool m_userStop = false;
    bool m_thumbnail = false;
    MvLocationDialog::Opener m_folderOpener;
    QSize m_sourceSize{ -1, -1 };
    QSize m_renderSize{ -1, -1 };
    JoVideoFullScreenViewer* m_fullScreen = nullptr;
    MvVideoControlBar* m_controlBar = nullptr;
    bool m_fullScreenShowsSource = false;
    bool m_fullScreenShowsRender = false;
};

#endif // MVVIDEOPLAYER_H
