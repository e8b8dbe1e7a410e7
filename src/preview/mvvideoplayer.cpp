/*
 * Plays the chosen item's input in a panel, with a second set of controls for full screen.
 * setCurrentItem() drops the old previewer, takes the new item's input record and, if it has a
 * picture, starts and pauses it to show the first frame. Buttons and keys only send requests to
 * the engine; its started, paused, stopped and progress signals change the buttons, the sliders
 * and the item's play state. Panel and control bar stay in step because both feed the same slots.
 * m_userSeek separates the user's slider moves from those made by progress, and the volume
 * slider's enabled state records whether sound is on.
 */
#include "preview/mvvideoplayer.h"
#include "ui_mvvideocontrolbar.h"
#include "ui_mvvideoplayer.h"

#include "preview/mvvideocontrolbar.h"

#include "editing/mvsliderscrub.h"
#include "editing/mvtransportkeys.h"

#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"

#include "controls/jovideofullscreenviewer.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "framework/joresourcemgr.h"
#include "framework/josettings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QTime>

#include <algorithm>

MvVideoPlayer::MvVideoPlayer(QWidget* parent)
    : QFrame(parent)
    , ui(new Ui::MvVideoPlayer)
    , m_controlBar(new MvVideoControlBar)
{
    ui->setupUi(this);
    // A click on the picture brings the focus here, and with it the transport keys.
    setFocusPolicy(Qt::ClickFocus);
    Ui::MvVideoControlBar* bar = m_controlBar->form();
    // The range 0 to 100 is a placeholder; updatePlayRangeState() puts in the seconds of the
    // chosen input.
    for (JoPlaySeekingBar* position : { ui->sliderPlayPos, bar->sliderPlayPos }) {
        position->setRange(0, 100);
        position->setUsableRange(0, 100);
        position->setValue(0);
        position->setEnabled(false);
    }
    ui->previewVolume->setRange(0, 100);
    ui->previewVolume->setValue(100);
    // The bar's slider mirrors the panel's: it takes the panel's scale, so that both show the
    // same volume from the start.
    bar->previewVolume->setRange(ui->previewVolume->minimum(), ui->previewVolume->maximum());
    bar->previewVolume->setValue(ui->previewVolume->value());
    ui->wdgSource->hide();
    ui->btnPause->hide();
    ui->btnThumbnail->hide();
    // These wait for onPreviewStarted(), except Play, which setCurrentItem() enables as soon as an
    // item has an input.
    for (QWidget* button : { static_cast<QWidget*>(ui->btnPlay), static_cast<QWidget*>(ui->btnStepFrame),
                             static_cast<QWidget*>(ui->btnStop), static_cast<QWidget*>(ui->btnSnap),
                             static_cast<QWidget*>(ui->btnThumbnail) })
        button->setEnabled(false);
    ui->btnSpeakerOn->show();
    ui->btnSpeakerOff->hide();
    bar->btnPause->hide();
    bar->btnSpeakerOff->hide();
    for (QWidget* control : { static_cast<QWidget*>(bar->btnStepFrame), static_cast<QWidget*>(bar->btnStop),
                              static_cast<QWidget*>(bar->btnSnap), static_cast<QWidget*>(bar->btnThumbnail) })
        control->setEnabled(false);
    ui->wdgRender->setShowStaticPicture(true, JoResourceMgr::instance()->previewInitPictruePath());
    // Connected only after the starting values are set, so that setting them does not run the seek
    // and volume slots.
    connectControls();
    ui->wdgRender->installEventFilter(this);
    ui->wdgSource->installEventFilter(this);
    // Also writes the volume tooltip, which no slot has set yet because the volume was given
    // before the connections existed.
    retranslateUi();
}

MvVideoPlayer::~MvVideoPlayer()
{
    // The viewer has to hand back the control bar before the bar is deleted on the next line. The
    // bar was created without a parent, so this destructor owns it.
    destroyFullScreenViewer();
    delete m_controlBar;
    releaseItemPlayState();
    delete m_previewer;
    delete ui;
}

void MvVideoPlayer::connectControls()
{
    connect(ui->btnPlay, &QToolButton::clicked, this, &MvVideoPlayer::onBtnPlayClicked);
    connect(ui->btnPause, &QToolButton::clicked, this, &MvVideoPlayer::onBtnPauseClicked);
    connect(ui->btnStepFrame, &QToolButton::clicked, this, &MvVideoPlayer::onBtnStepFrameClicked);
    connect(ui->btnStop, &QToolButton::clicked, this, &MvVideoPlayer::onBtnStopClicked);
    connect(ui->btnSpeakerOn, &QToolButton::clicked, this, &MvVideoPlayer::onBtnSpeakerOnClicked);
    connect(ui->btnSpeakerOff, &QToolButton::clicked, this, &MvVideoPlayer::onBtnSpeakerOffClicked);
    connect(ui->btnSnapFolder, &QToolButton::clicked, this, &MvVideoPlayer::onBtnOpenSnapshotFolder);
    connect(ui->btnSnap, &QToolButton::clicked, this, &MvVideoPlayer::onBtnSnapClicked);
    connect(ui->btnThumbnail, &QToolButton::clicked, this, &MvVideoPlayer::onBtnThumbnailClicked);
    connect(ui->previewVolume, &QSlider::valueChanged, this, &MvVideoPlayer::onPreviewVolumeChanged);
    // Qt emits actionTriggered for the user's slider actions, before the value changes, while
    // setValue() emits only valueChanged. The first slot can therefore mark a seek as the user's
    // before the second one acts on it.
    connect(ui->sliderPlayPos, &QSlider::actionTriggered, this,
            &MvVideoPlayer::onPlaySeekingBarPlayPosPreChanged);
    connect(ui->sliderPlayPos, &QSlider::valueChanged, this,
            &MvVideoPlayer::onPlaySeekingBarPlayPosChanged);

    Ui::MvVideoControlBar* bar = m_controlBar->form();
    connect(bar->btnRestore, &QToolButton::clicked, this, &MvVideoPlayer::hideFullScreenViewer);
    connect(bar->btnPlay, &QToolButton::clicked, this, &MvVideoPlayer::onBtnPlayClicked);
    connect(bar->btnPause, &QToolButton::clicked, this, &MvVideoPlayer::onBtnPauseClicked);
    connect(bar->btnStepFrame, &QToolButton::clicked, this, &MvVideoPlayer::onBtnStepFrameClicked);
    connect(bar->btnStop, &QToolButton::clicked, this, &MvVideoPlayer::onBtnStopClicked);
    connect(bar->btnSpeakerOn, &QToolButton::clicked, this, &MvVideoPlayer::onBtnSpeakerOnClicked);
    connect(bar->btnSpeakerOff, &QToolButton::clicked, this, &MvVideoPlayer::onBtnSpeakerOffClicked);
    connect(bar->btnSnapFolder, &QToolButton::clicked, this, &MvVideoPlayer::onBtnOpenSnapshotFolder);
    connect(bar->btnSnap, &QToolButton::clicked, this, &MvVideoPlayer::onBtnSnapClicked);
    connect(bar->btnThumbnail, &QToolButton::clicked, this, &MvVideoPlayer::onBtnThumbnailClicked);
    connect(bar->sliderPlayPos, &QSlider::actionTriggered, this,
            &MvVideoPlayer::onPlaySeekingBarPlayPosPreChanged);
    connect(bar->sliderPlayPos, &QSlider::valueChanged, this,
            &MvVideoPlayer::onPlaySeekingBarPlayPosChanged);
    // The two volume sliders drive each other without going round in circles, because setValue()
    // emits nothing when the value stays the same. Only the panel's slider is tied to
    // onPreviewVolumeChanged(), so a move on the bar reaches the engine through it.
    connect(ui->previewVolume, &QSlider::valueChanged, bar->previewVolume, &QSlider::setValue);
    connect(bar->previewVolume, &QSlider::valueChanged, ui->previewVolume, &QSlider::setValue);

    installTransportKeys(this);
    // The previewer is looked up at each use, because it is deleted and made anew as items change;
    // a stored pointer would go stale.
    const auto previewer = [this] { return m_previewer; };
    for (JoPlaySeekingBar* position : { ui->sliderPlayPos, bar->sliderPlayPos }) {
        auto* scrub = new MvSliderScrub(position, previewer);
        // Values that change during a drag are ignored by this slot while the slider is down, so
        // the end of the drag is what makes the seek.
        connect(scrub, &MvSliderScrub::dragEnded, this, &MvVideoPlayer::onPlaySeekingBarPlayPosChanged);
    }
}

// The pane has no trim range of its own: I and O are left alone.
void MvVideoPlayer::installTransportKeys(QWidget* scope)
{
    // Installed once for the panel and once for the full-screen viewer, which is a window of its
    // own and gets its own key events.
    auto* keys = new MvTransportKeys(scope, [this] { return m_previewer; });
    connect(keys, &MvTransportKeys::playRequested, this, &MvVideoPlayer::onBtnPlayClicked);
    connect(keys, &MvTransportKeys::pauseRequested, this, &MvVideoPlayer::onBtnPauseClicked);
}

// ---- The current item ---------------------------------------------------------------------

bool MvVideoPlayer::setCurrentItem(const QModelIndex& index)
{
    const auto* model = qobject_cast<const MvVideoModel*>(index.model());
    MvVideoModelItem* item = model && index.isValid() ? model->itemByModelIndex(index) : nullptr;
    // An enabled Stop button means a preview has started. It is stopped while m_item still names
    // the old item, so that the stop is recorded on the right one.
    if (ui->btnStop->isEnabled() && m_previewer)
        stopByUser();
    // Has to come before m_item changes too, since it resets the play state of whatever item is
    // current.
    uninitMvPreview();
    m_userSeek = false;
    m_thumbnail = false;
    m_item = item;
    showStillPicture(JoResourceMgr::instance()->previewInitPictruePath());
    // The pointer leads into the item and is not a copy, so edits to the item show up at the next
    // start.
    m_input = item ? item->input() : nullptr;
    if (m_input) {
        ui->btnPlay->setEnabled(true);
        updatePlayPosition(0, fullDuration());
    } else {
        ui->btnPlay->setEnabled(false);
        updatePlayPosition(0, 0);
    }
    updatePlayRangeState();
    // Comes last, because it starts the engine and the sliders should have their range by then.
    showFirstPicture();
    return true;
}

// A row with a picture shows where it starts, paused, as soon as it is chosen.
void MvVideoPlayer::showFirstPicture()
{
    if (!m_item || !inputHasVideo())
        return;
    initMVPreview();
    // When the start fails the previewer is removed again, so that a later Play begins with a
    // fresh one.
    if (startMVPreview())
        m_previewer->PauseAfterPlay();
    else
        uninitMvPreview();
}

bool MvVideoPlayer::updatePlayRangeState()
{
    Ui::MvVideoControlBar* bar = m_controlBar->form();
    if (m_item && m_input) {
        const int start = trimStart();
        int length = int(m_input->trimLength);
        const int duration = fullDuration();
        // A trim length below one second, such as 0.5 cut to 0, stands for no trim at all and
        // gives the full duration.
        if (length < 1)
            length = duration;
        for (JoPlaySeekingBar* position : { ui->sliderPlayPos, bar->sliderPlayPos }) {
            position->setRange(0, duration);
            // With a duration of 120, a trim start of 10 and a length of 30, the slider spans 0 to
            // 120 and its usable part 10 to 40.
            position->setUsableRange(start, start + length);
            // This emits valueChanged when the value differs, but with m_userSeek unset the slot
            // does not take it for a seek.
            position->setValue(start);
        }
        return true;
    }
    ui->sliderPlayPos->setRange(0, 100);
    ui->sliderPlayPos->setUsableRange(0, 100);
    ui->sliderPlayPos->setValue(0);
    return true;
}

void MvVideoPlayer::updatePlayPosition(int current, int total)
{
    const QTime midnight(0, 0, 0);
    // 3725 seconds after midnight reads 01:02:05.
    ui->labelCurrentTime->setText(midnight.addSecs(current).toString(QStringLiteral("hh:mm:ss")));
    ui->labelTotalTime->setText(midnight.addSecs(total).toString(QStringLiteral("hh:mm:ss")));
}

MvVideoPlayer::PlayerState MvVideoPlayer::playerState() const
{
    // Without a previewer the player counts as idle, and so does any engine state other than
    // playing or paused.
    if (!m_previewer)
        return PlayerState_Idle;
    switch (m_previewer->mvPreviewState()) {
    case PreviewState_Playing:
        return PlayerState_Playing;
    case PreviewState_Paused:
        return PlayerState_Paused;
    default:
        return PlayerState_Idle;
    }
}

// ---- Starting and stopping ----------------------------------------------------------------

void MvVideoPlayer::startPreview()
{
    // The Play button's enabled state stands for having an input to play; see setCurrentItem().
    if (!ui->btnPlay->isEnabled())
        return;
    onBtnPlayClicked();
}

void MvVideoPlayer::onBtnPlayClicked()
{
    if (!m_item)
        return;
    if (!m_previewer)
        initMVPreview();
    // Only an idle engine is set up again, with the trim, output and volume of this moment. A
    // paused one, such as after the first picture, just goes on from where it is.
    if (m_previewer->mvPreviewState() == PreviewState_Idle)
        startMVPreview();
    m_previewer->Play();
}

bool MvVideoPlayer::initMVPreview()
{
    // The early return keeps a previewer from being connected twice, which would deliver each
    // report twice.
    if (m_previewer)
        return true;
    m_previewer = new MediaPreviewer(this);
    connect(m_previewer, &MediaPreviewer::gotOutputPicture, this, &MvVideoPlayer::onGotOutputPicture);
    connect(m_previewer, &MediaPreviewer::gotOutputOriginal, this, &MvVideoPlayer::onGotOutputOriginal);
    connect(m_previewer, &MediaPreviewer::gotOutputRender, this, &MvVideoPlayer::onGotOutputRender);
    connect(m_previewer, &MediaPreviewer::previewStarted, this, &MvVideoPlayer::onPreviewStarted);
    connect(m_previewer, &MediaPreviewer::previewPaused, this, &MvVideoPlayer::onPreviewPaused);
    connect(m_previewer, &MediaPreviewer::previewStopped, this, &MvVideoPlayer::onPreviewStopped);
    connect(m_previewer, &MediaPreviewer::progressChanged, this, &MvVideoPlayer::onProgressChanged);
    return true;
}

bool MvVideoPlayer::startMVPreview()
{
    if (!m_previewer || !m_item || !m_input)
        return false;
    MvVideoModelItem* item = m_item;
    CIInput* input = m_input;
    // An item without outputs of its own uses those of its parent. The first output decides the
    // frame, and without one there is no preview.
    MvVideoModelItem* owner = item->outputCount(false) != 0 ? item : item->parentItem();
    const COOutput* output = owner ? owner->output(0, false) : nullptr;
    if (!output)
        return false;

    QSize renderSize(100, 100);
    // These sizes stay as they are for an input without a picture. For video the decode size is
    // rounded down to multiples of 8 and 4: a 1366x770 source is decoded at 1360x768.
    QSize decodeSize(100, 100);
    m_sourceSize = QSize(100, 100);
    const bool hasVideo = inputHasVideo();
    const AVFileMediaInfo& info = input->mediaInfo;
    // Kept because the item's own record is changed for Init() and put back afterwards. Left
    // scaled, the watermark would shrink again at the next start and the item would hold a wrong
    // position.
    const AVWaterMark savedWatermark = input->waterMark;
    if (hasVideo) {
        bool is3D = false;
        bool isTopBottom = false;
        bool isHalf = false;
        m_sourceSize = ui->wdgSource->calcVideoHint(QSize(info.width, info.height), info.displayAspectNum,
                                                   info.displayAspectDen);
        getInput3DScreenInfo(input->video3D.source3DFormat, is3D, isTopBottom, isHalf);
        ui->wdgSource->setInputVideo(m_sourceSize, is3D, isTopBottom, isHalf);

        // An audio-only output, or one with no size given, has no frame to show, so the source's
        // size and aspect ratio are used for the render view.
        const bool outputFrame = !output->audioOnly && output->width > 0 && output->height > 0;
        const QSize reference = outputFrame ? QSize(output->width, output->height) : QSize(info.width, info.height);
        const int aspectNum = outputFrame ? output->displayAspectNum : info.displayAspectNum;
        const int aspectDen = outputFrame ? output->displayAspectDen : info.displayAspectDen;
        renderSize = ui->wdgRender->calcVideoHint(reference, aspectNum, aspectDen);
        const int output3D = (input->flags & CI_FLAG_3D) ? input->video3D.output3DType : 0;
        getOutput3DScreenInfo(output3D, is3D, isTopBottom, isHalf);
        ui->wdgRender->setInputVideo(renderSize, is3D, isTopBottom, isHalf);

        // Whole blocks for the scalers, never an empty picture.
        decodeSize = QSize(std::max(8, info.width / 8 * 8), std::max(4, info.height / 4 * 4));

        // The watermark is placed in output pixels; the preview draws it in render pixels. An
        // output that keeps the source's size names no frame: the source's stands in, and
        // without either the rectangle stays as it is rather than being divided by zero.
        QSize frame = output->audioOnly ? QSize(info.width, info.height) : QSize(output->width, output->height);
        if (frame.width() <= 0 || frame.height() <= 0)
            frame = QSize(info.width, info.height);
        if (frame.width() > 0 && frame.height() > 0) {
            AVWaterMark& mark = input->waterMark;
            // A mark at left 960 in a 1920 wide frame lands at 320 when the render view is 640
            // wide. Fractions are cut off.
            mark.left = int(double(mark.left) * renderSize.width() / frame.width());
            mark.width = int(double(mark.width) * renderSize.width() / frame.width());
            mark.top = int(double(mark.top) * renderSize.height() / frame.height());
            mark.height = int(double(mark.height) * renderSize.height() / frame.height());
        }
    }
    // Remembered for full screen, which starts from the panel's size and shape.
    m_renderSize = renderSize;
    const int savedVolume = input->effect.volume;
    // The slider is a percentage of the item's own volume: 80 with the slider at 50 plays at 40.
    // With the sound off the engine gets 0.
    input->effect.volume = isSoundOn() ? savedVolume * ui->previewVolume->value() / 100 : 0;

    // Init() gets the changed record, and the lines after it restore the volume and watermark
    // whether it succeeds or not. An early return in between would leave preview values in the
    // item. effectiveWinId() gives the window's handle without forcing a native one into being.
    const bool initialised = m_previewer->Init(false, QSize(0, 0), renderSize, decodeSize, false,
                                               window()->effectiveWinId(), input);
    input->effect.volume = savedVolume;
    if (hasVideo)
        input->waterMark = savedWatermark;

    // A picture makes room for live frames; sound alone gets a fixed picture in their place.
    if (hasVideo)
        hideStillPicture();
    else
        showStillPicture(JoResourceMgr::instance()->previewAudioPicturePath());
    return initialised;
}

void MvVideoPlayer::uninitMvPreview()
{
    if (!m_previewer)
        return;
    // The item is set to stopped here directly, so its state does not depend on a report from a
    // previewer that is about to go.
    releaseItemPlayState();
    delete m_previewer;
    m_previewer = nullptr;
}

void MvVideoPlayer::pausePreview()
{
    if (ui->btnPause->isEnabled() && m_previewer)
        m_previewer->Pause();
}

void MvVideoPlayer::stopPreview()
{
    if (ui->btnStop->isEnabled() && m_previewer)
        stopByUser();
    // Goes further than the Stop button: the previewer itself is removed, and the next Play
    // creates another.
    uninitMvPreview();
}

void MvVideoPlayer::stopByUser()
{
    // The flag is up only while Stop() runs, so onPreviewStopped() sees it when the report arrives
    // within that call. It then brings back the start picture in place of the last frame.
    m_userStop = true;
    m_previewer->Stop();
    m_userStop = false;
}

void MvVideoPlayer::onBtnPauseClicked()
{
    if (m_previewer)
        m_previewer->Pause();
}

void MvVideoPlayer::onBtnStepFrameClicked()
{
    if (m_previewer)
        m_previewer->SeekNext();
}

void MvVideoPlayer::onBtnStopClicked()
{
    if (m_previewer)
        stopByUser();
}

void MvVideoPlayer::releaseItemPlayState()
{
    // An item already stopped is left alone, so it gets no needless state change.
    if (m_item && m_item->playState() != MvVideoModelItem::Play_Stopped)
        m_item->setPlayState(MvVideoModelItem::Play_Stopped);
}

// ---- Engine reports -----------------------------------------------------------------------

void MvVideoPlayer::onPreviewStarted()
{
    if (!m_item || !m_input)
        return;
    const bool hasVideo = inputHasVideo();
    Ui::MvVideoControlBar* bar = m_controlBar->form();
    ui->btnPlay->hide();
    ui->btnPause->show();
    bar->btnPlay->hide();
    bar->btnPause->show();
    for (QWidget* control : { static_cast<QWidget*>(ui->btnStop), static_cast<QWidget*>(ui->sliderPlayPos),
                              static_cast<QWidget*>(bar->btnStop), static_cast<QWidget*>(bar->sliderPlayPos) })
        control->setEnabled(true);
    // Stepping, snapshots and thumbnails need a picture, so for sound alone they stay disabled
    // while Stop and the position slider work.
    for (QWidget* control : { static_cast<QWidget*>(ui->btnStepFrame), static_cast<QWidget*>(ui->btnSnap),
                              static_cast<QWidget*>(ui->btnThumbnail), static_cast<QWidget*>(bar->btnStepFrame),
                              static_cast<QWidget*>(bar->btnSnap), static_cast<QWidget*>(bar->btnThumbnail) })
        control->setEnabled(hasVideo);
    m_item->setPlayState(MvVideoModelItem::Play_Playing);
    emit previewStarted();
}

void MvVideoPlayer::onPreviewPaused()
{
    // Only Play and Pause change places. Stop, stepping and the slider keep their state, so a
    // paused preview can still be moved through.
    Ui::MvVideoControlBar* bar = m_controlBar->form();
    ui->btnPause->hide();
    ui->btnPlay->show();
    bar->btnPause->hide();
    bar->btnPlay->show();
    if (m_item)
        m_item->setPlayState(MvVideoModelItem::Play_Paused);
    emit previewPaused();
}

void MvVideoPlayer::onPreviewStopped(bool bError)
{
    // Full screen is left before the check below, so that the viewer does not stay open when the
    // item has already gone.
    hideFullScreenViewer();
    if (!m_item || !m_input)
        return;
    updatePlayPosition(0, fullDuration());
    Ui::MvVideoControlBar* bar = m_controlBar->form();
    ui->btnPause->hide();
    ui->btnPlay->show();
    bar->btnPause->hide();
    bar->btnPlay->show();
    for (QWidget* control : { static_cast<QWidget*>(ui->btnStepFrame), static_cast<QWidget*>(ui->btnStop),
                              static_cast<QWidget*>(ui->btnSnap), static_cast<QWidget*>(ui->btnThumbnail),
                              static_cast<QWidget*>(ui->sliderPlayPos), static_cast<QWidget*>(bar->btnStepFrame),
                              static_cast<QWidget*>(bar->btnStop), static_cast<QWidget*>(bar->btnSnap),
                              static_cast<QWidget*>(bar->btnThumbnail), static_cast<QWidget*>(bar->sliderPlayPos) })
        control->setEnabled(false);
    // Both sliders return to where the trimmed part begins, which need not be 0.
    ui->sliderPlayPos->setValue(trimStart());
    bar->sliderPlayPos->setValue(trimStart());
    // Lets waiting events, such as a last frame, take effect before the code below looks at the
    // current frame. Handlers run here too, so members read earlier may have changed.
    QCoreApplication::processEvents();
    // Played to its end, the last picture stays; stopped or failed, the panel starts over.
    if (m_userStop || bError || ui->wdgRender->currentFrame().isNull())
        showStillPicture(JoResourceMgr::instance()->previewInitPictruePath());
    // The events just processed may have taken the item away.
    if (m_item)
        m_item->setPlayState(MvVideoModelItem::Play_Stopped);
    emit previewStopped(bError);
}

void MvVideoPlayer::onProgressChanged(int nProgress)
{
    // Between the user's first move and the seek, progress would pull the slider away from the
    // chosen position, so it is dropped.
    if (m_userSeek)
        return;
    // The valueChanged this causes is ignored by the seek slot, because m_userSeek is false here;
    // otherwise each report would trigger a seek.
    ui->sliderPlayPos->setValue(nProgress);
    m_controlBar->form()->sliderPlayPos->setValue(nProgress);
    updatePlayPosition(nProgress, fullDuration());
}

void MvVideoPlayer::onGotOutputOriginal()
{
    // A report may come in after the previewer was removed, and the picture has to be fetched from
    // it.
    if (!m_previewer)
        return;
    const bool mirrored = m_fullScreen && m_fullScreenShowsSource;
    // The source viewer is hidden in this panel; its picture is not made for nobody.
    if (ui->wdgSource->isHidden() && !mirrored)
        return;
    QImage picture;
    if (!m_previewer->retrieveOutputOriginal(picture))
        return;
    ui->wdgSource->onUpdateVideo(picture);
    if (mirrored)
        m_fullScreen->onUpdateVideo(picture);
}

void MvVideoPlayer::onGotOutputRender()
{
    if (!m_previewer)
        return;
    QImage picture;
    if (!m_previewer->retrieveOutputRender(picture))
        return;
    ui->wdgRender->onUpdateVideo(picture);
    // The same picture goes to the panel and to the full screen, so the panel is up to date when
    // full screen ends.
    if (m_fullScreen && m_fullScreenShowsRender)
        m_fullScreen->onUpdateVideo(picture);
}

void MvVideoPlayer::onGotOutputPicture()
{
    if (!m_item || !m_previewer)
        return;
    QImage picture;
    if (!m_previewer->retrieveOutputPicture(picture))
        return;
    // The flag tells whether the picture was asked for as a thumbnail. It is cleared afterwards,
    // so that the next plain snapshot is not taken for one.
    m_item->saveSnapshotPicture(picture, m_thumbnail);
    m_thumbnail = false;
}

// ---- Seeking, snapshots and sound ---------------------------------------------------------

void MvVideoPlayer::onPlaySeekingBarPlayPosPreChanged(int)
{
    // Raised ahead of the value change and lowered once the seek is made, or when another item is
    // chosen.
    m_userSeek = true;
}

void MvVideoPlayer::onPlaySeekingBarPlayPosChanged(int nPlayPos)
{
    // A drag shows key frames as it goes; its end seeks here.
    if (!m_previewer || !m_userSeek || ui->sliderPlayPos->isSliderDown()
        || m_controlBar->form()->sliderPlayPos->isSliderDown())
        return;
    // The flag falls only after SeekPos() returns, so progress reported during the call does not
    // move the slider back.
    m_previewer->SeekPos(nPlayPos);
    m_userSeek = false;
}

void MvVideoPlayer::onBtnSnapClicked()
{
    if (m_previewer)
        m_previewer->Snap();
}

void MvVideoPlayer::onBtnThumbnailClicked()
{
    // Set before Snap(), so that it is in place whenever the picture arrives.
    m_thumbnail = true;
    if (m_previewer)
        m_previewer->Snap();
}

void MvVideoPlayer::onBtnOpenSnapshotFolder()
{
    MvLocationDialog::openOrTell(this, JoSettings::instance()->snapshotDir(), m_folderOpener,
                                 tr("Snapshot Folder"),
                                 tr("No program was found to show the folder. It is here:"));
}

void MvVideoPlayer::setFolderOpener(MvLocationDialog::Opener opener)
{
    m_folderOpener = std::move(opener);
}

void MvVideoPlayer::onBtnSpeakerOnClicked()
{
    Ui::MvVideoControlBar* bar = m_controlBar->form();
    ui->btnSpeakerOn->hide();
    ui->btnSpeakerOff->show();
    // Disabling the slider is what turns the sound off, since isSoundOn() reads that state. The
    // value stays, so turning the sound on again brings back the same volume.
    ui->previewVolume->setEnabled(false);
    bar->btnSpeakerOn->hide();
    bar->btnSpeakerOff->show();
    bar->previewVolume->setEnabled(false);
    // Called after the slider's state has changed, because it works out the engine's volume from
    // that state.
    onPreviewVolumeChanged();
}

void MvVideoPlayer::onBtnSpeakerOffClicked()
{
    Ui::MvVideoControlBar* bar = m_controlBar->form();
    ui->btnSpeakerOff->hide();
    ui->btnSpeakerOn->show();
    // The counterpart of the mute above: enabling the slider counts as sound on, and the call at
    // the end sends its kept value to the engine.
    ui->previewVolume->setEnabled(true);
    bar->btnSpeakerOff->hide();
    bar->btnSpeakerOn->show();
    bar->previewVolume->setEnabled(true);
    onPreviewVolumeChanged();
}

void MvVideoPlayer::onPreviewVolumeChanged()
{
    if (m_previewer && m_item && m_input) {
        // Works on a copy, so the item's own volume stays the base of the percentage. With 80 in
        // the item, moving the slider to 50 and then to 25 gives 40 and then 20, not a share of a
        // share.
        CIEffect effect = m_input->effect;
        effect.volume = isSoundOn() ? m_input->effect.volume * ui->previewVolume->value() / 100 : 0;
        m_previewer->SetEffect(&effect);
    }
    const QString tip = QStringLiteral("%1%").arg(ui->previewVolume->value());
    ui->previewVolume->setToolTip(tip);
    m_controlBar->form()->previewVolume->setToolTip(tip);
}

bool MvVideoPlayer::previewVolume(int& value) const
{
    // The value is filled in even while the sound is off; the return value tells whether it is
    // heard.
    value = ui->previewVolume->value();
    return isSoundOn();
}

void MvVideoPlayer::setPreviewVolume(bool soundOn, int value)
{
    // The value goes first, so that the slot called next sends the new volume. Calling the button
    // slots directly keeps both sets of buttons and sliders the same.
    ui->previewVolume->setValue(value);
    if (soundOn)
        onBtnSpeakerOffClicked();
    else
        onBtnSpeakerOnClicked();
}

// ---- Full screen --------------------------------------------------------------------------

void MvVideoPlayer::enterFullScreen()
{
    showRenderVideoFullScreen();
}

void MvVideoPlayer::createFullScreenViewer()
{
    // Built at first use and then kept: leaving full screen only hides the viewer.
    if (m_fullScreen)
        return;
    // Without a parent it is a window of its own, and destroyFullScreenViewer() has to delete it.
    m_fullScreen = new JoVideoFullScreenViewer(nullptr);
    m_fullScreen->installEventFilter(this);
    installTransportKeys(m_fullScreen);
    m_fullScreen->setControlBar(m_controlBar);
    m_fullScreen->hide();
    if (QScreen* holder = screen())
        m_fullScreen->setGeometry(holder->geometry());
    connect(m_fullScreen, &JoVideoFullScreenViewer::fullScreenExited, this,
            &MvVideoPlayer::hideFullScreenViewer);
}

void MvVideoPlayer::destroyFullScreenViewer()
{
    if (!m_fullScreen)
        return;
    m_fullScreen->hide();
    // The bar is taken back before the viewer is deleted, because the destructor deletes the bar
    // itself.
    m_fullScreen->setControlBar(nullptr);
    delete m_fullScreen;
    m_fullScreen = nullptr;
}

void MvVideoPlayer::showSourceVideoFullScreen()
{
    createFullScreenViewer();
    // Without a previewer there is nothing to show, so the viewer may be built here but is not
    // opened.
    if (!m_previewer)
        return;
    m_fullScreen->setInputVideo(m_sourceSize, false, false, false);
    // From here on onGotOutputOriginal() fetches the source picture even though the panel's source
    // view is hidden, and passes it to the full screen.
    m_fullScreenShowsSource = true;
    m_fullScreen->show();
}

// The previewer renders for the screen while it is full: the picture is made at the size it
// is shown, not blown up from the panel's. The picture there already, paused or not, comes
// first and is rendered again at the screen's size.
void MvVideoPlayer::showRenderVideoFullScreen()
{
    createFullScreenViewer();
    if (!m_previewer)
        return;
    m_fullScreenShowsRender = true;
    m_fullScreen->setInputVideo(m_renderSize, false, false, false);
    m_fullScreen->onUpdateVideo(ui->wdgRender->currentFrame());
    m_fullScreen->show();
    if (!inputHasVideo())
        return;
    // The render size doubles as the aspect ratio, so the picture keeps the shape it has in the
    // panel.
    const QSize screenView = m_fullScreen->videoViewer()->calcVideoHint(
        m_renderSize, m_renderSize.width(), m_renderSize.height());
    // Without a usable size the viewer stays with the panel's render size set above, and the
    // engine is not told to change.
    if (screenView.isEmpty())
        return;
    m_fullScreen->setInputVideo(screenView, false, false, false);
    m_previewer->SetRenderViewSize(screenView);
}

void MvVideoPlayer::hideFullScreenViewer()
{
    // Read before the flags are cleared. Only the render view changed the engine's picture size,
    // so only then is it taken back, with an empty size. A second call finds the flag down and
    // leaves the engine alone.
    const bool rendered = m_fullScreenShowsRender;
    m_fullScreenShowsSource = false;
    m_fullScreenShowsRender = false;
    if (m_fullScreen)
        m_fullScreen->hide();
    if (rendered && m_previewer)
        m_previewer->SetRenderViewSize(QSize());
}

// ---- Helpers ------------------------------------------------------------------------------

void MvVideoPlayer::getInput3DScreenInfo(int mode, bool& is3D, bool& isTopBottom, bool& isHalf)
{
    // Source formats use the same numbering as output types here, so one mapping serves both.
    getOutput3DScreenInfo(mode, is3D, isTopBottom, isHalf);
}

void MvVideoPlayer::getOutput3DScreenInfo(int mode, bool& is3D, bool& isTopBottom, bool& isHalf)
{
    // Mode 1 gives 3D alone, mode 3 adds top and bottom, and a mode outside 1 to 4 gives a flat
    // view.
    is3D = mode >= 1 && mode <= 4;
    isTopBottom = mode == 3 || mode == 4;
    isHalf = mode == 2 || mode == 4;
}

void MvVideoPlayer::showStillPicture(const QString& path)
{
    // Panel views and full screen are switched together, so that none of them keeps an old frame
    // when the others show the still picture.
    ui->wdgSource->setShowStaticPicture(true, path);
    ui->wdgRender->setShowStaticPicture(true, path);
    if (m_fullScreen)
        m_fullScreen->setShowStaticPicture(true, path);
}

void MvVideoPlayer::hideStillPicture()
{
    ui->wdgSource->setShowStaticPicture(false, QString());
    ui->wdgRender->setShowStaticPicture(false, QString());
    if (m_fullScreen)
        m_fullScreen->setShowStaticPicture(false, QString());
}

// The record lives in the item: it goes when the item goes.
const CIInput* MvVideoPlayer::currentInput() const
{
    // m_input alone does not tell that its item has gone, so the helpers below ask here and do not
    // read it directly.
    return m_item ? m_input : nullptr;
}

bool MvVideoPlayer::inputHasVideo() const
{
    const CIInput* input = currentInput();
    // The flag alone is not enough: a video stream without a known width and height is handled
    // like sound, since no view could be sized for it.
    return input && input->mediaInfo.hasVideo && input->mediaInfo.width > 0 && input->mediaInfo.height > 0;
}

int MvVideoPlayer::fullDuration() const
{
    const CIInput* input = currentInput();
    // Whole seconds, rounded down: 59.9 counts as 59. No item gives 0.
    return input ? int(input->mediaInfo.duration) : 0;
}

int MvVideoPlayer::trimStart() const
{
    const CIInput* input = currentInput();
    return input ? int(input->trimStart) : 0;
}

// The slider as the panel sets it, whatever the panel's own parents do.
bool MvVideoPlayer::isSoundOn() const
{
    // isEnabled() would also turn false when a surrounding widget is disabled, and the sound would
    // then count as off without the user having muted it.
    return ui->previewVolume->isEnabledTo(this);
}

void MvVideoPlayer::retranslateUi()
{
    ui->retranslateUi(this);
    // Written after the form's own texts, so that the tooltip shows the percentage again after a
    // change of language.
    const QString tip = QStringLiteral("%1%").arg(ui->previewVolume->value());
    ui->previewVolume->setToolTip(tip);
}

bool MvVideoPlayer::eventFilter(QObject* watched, QEvent* event)
{
    // The watched views and the full-screen viewer get no special handling here; events go on to
    // the base class.
    return QFrame::eventFilter(watched, event);
}

void MvVideoPlayer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}
