// The preview column of the editor panel: the source and rendered viewers and the play controls.
#include "editing/mvvideoeditorex.h"

#include "ui_mvvideoeditorex.h"

#include "editing/mvcroppage.h"
#include "editing/mveditgeometry.h"
#include "editing/mveditpreview.h"
#include "editing/mvwatermarkpage.h"

#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"

#include <QStyle>


void MvVideoEditorEx::initPlayControls()
{
    QStyle* style = this->style();
    ui->btnPlay->setIcon(style->standardIcon(QStyle::SP_MediaPlay));
    ui->btnPause->setIcon(style->standardIcon(QStyle::SP_MediaPause));
    ui->btnStepFrame->setIcon(style->standardIcon(QStyle::SP_MediaSeekForward));
    ui->btnStop->setIcon(style->standardIcon(QStyle::SP_MediaStop));
    ui->btnSpeakerOn->setIcon(style->standardIcon(QStyle::SP_MediaVolume));
    ui->btnSpeakerOff->setIcon(style->standardIcon(QStyle::SP_MediaVolumeMuted));

    // Play and pause take turns, as do the two speaker buttons: one of each pair is shown at a
    // time.
    ui->btnPlay->show();
    ui->btnPause->hide();
    // Stepping, stopping and seeking need a running preview; onPreviewStarted() enables them.
    ui->btnStepFrame->setEnabled(false);
    ui->btnStop->setEnabled(false);
    ui->playSeekingBar->setEnabled(false);
    ui->btnSpeakerOn->show();
    ui->btnSpeakerOff->hide();
    // Only %1 is replaced and the last percent sign stays, so a value of 80 gives "80%".
    ui->previewVolume->setToolTip(QStringLiteral("%1%").arg(ui->previewVolume->value()));
}

// The cast drops any fraction, so 12.9 would count as 12. m_source must be set, which is why
// callers that can run with nothing loaded test m_inputLoaded first.
int MvVideoEditorEx::durationSeconds() const
{
    return int(m_source->mediaInfo.duration);
}

// Comes from the working settings, so it follows trim edits that are not yet stored in the item.
int MvVideoEditorEx::trimStartSeconds() const
{
    return int(m_settings.trim.start);
}

// Creates the previewer on first use and keeps an existing one, so it can be called before each
// play.
bool MvVideoEditorEx::createPreviewer()
{
    if (!m_previewer)
        m_previewer = MvEditPreview::createPreviewer(this);
    return true;
}

void MvVideoEditorEx::uninitMvPreview()
{
    MvEditPreview::releasePreviewer(m_previewer, this, false);
}

// Combines the preview slider with the output volume being edited. Starting the preview and
// changing the volume while it runs both use this, so they agree on the loudness.
int MvVideoEditorEx::previewVolumeOf(int workingVolume) const
{
    return MvEditPreview::previewVolume(ui->previewVolume, workingVolume);
}

// Starts the previewer on the current working settings. It relies on the view and decode sizes
// worked out by setupViewers(), and returns false when there is no previewer or no loaded input.
bool MvVideoEditorEx::initMvPreview()
{
    if (!m_previewer || !m_inputLoaded)
        return false;
    // The previewer's record is the item's with the working settings, its volume and its
    // watermark area then turned into the preview's units.
    const std::unique_ptr<CIInput> record = workingRecord();
    // prepareRecord() fills these in along with the changes it makes to the record.
    double scaleX = 1.0;
    double scaleY = 1.0;
    MvEditPreview::prepareRecord(*record, previewVolumeOf(m_settings.volume), m_outputViewSize,
                                 m_output, &scaleX, &scaleY);
    // The watermark page needs the same scale for edits made while the preview runs; with another
    // one the mark would jump away from where Init() placed it.
    m_watermarkPage->setPreviewScale(scaleX, scaleY);
    const bool hasVideo = m_source->mediaInfo.hasVideo != 0;
    // The record is still owned here and is freed when this method returns.
    return m_previewer->Init(hasVideo, m_sourceViewSize, m_outputViewSize, m_decodeSize, false,
                             window()->winId(), record.get());
}

void MvVideoEditorEx::onBtnPlayClicked()
{
    if (!m_inputLoaded)
        return;
    createPreviewer();
    // Only an idle previewer is given a record. In another state Play() is called without a new
    // Init().
    if (m_previewer->mvPreviewState() == PreviewState_Idle)
        initMvPreview();
    m_previewer->Play();
}

// The enabled state of the button decides, and refreshPreviewControls() disables Play when nothing
// is loaded, so the panel's owner can call this at any time. A disabled parent widget also makes
// isEnabled() false.
void MvVideoEditorEx::startPreview()
{
    if (ui->btnPlay->isEnabled())
        onBtnPlayClicked();
}

void MvVideoEditorEx::pausePreview()
{
    if (ui->btnPause->isEnabled() && m_previewer)
        m_previewer->Pause();
}

// The Stop button is enabled from onPreviewStarted() until onPreviewStopped(), so a call outside
// that span does nothing.
void MvVideoEditorEx::stopPreview()
{
    if (ui->btnStop->isEnabled() && m_previewer)
        m_previewer->Stop();
}

// Stops whatever the buttons' state is, unlike stopPreview(), and does so before the previewer is
// released.
void MvVideoEditorEx::releasePreview()
{
    if (m_previewer)
        m_previewer->Stop();
    uninitMvPreview();
}

// The buttons are left alone here; onPreviewPaused() swaps them.
void MvVideoEditorEx::onBtnPauseClicked()
{
    if (m_previewer)
        m_previewer->Pause();
}

void MvVideoEditorEx::onBtnStepFrameClicked()
{
    if (m_previewer)
        m_previewer->SeekNext();
}

void MvVideoEditorEx::onBtnStopClicked()
{
    if (m_previewer)
        m_previewer->Stop();
}

void MvVideoEditorEx::onPreviewStarted()
{
    // A start reported after the item was unloaded must not enable the controls, and m_source is
    // read below.
    if (!m_item || !m_inputLoaded)
        return;
    ui->btnPlay->hide();
    ui->btnPause->show();
    // A source without video has no frames to step through.
    ui->btnStepFrame->setEnabled(m_source->mediaInfo.hasVideo != 0);
    ui->btnStop->setEnabled(true);
    ui->playSeekingBar->setEnabled(true);
}

// Step, stop and the seeking bar stay enabled, as they are still of use while paused.
void MvVideoEditorEx::onPreviewPaused()
{
    ui->btnPause->hide();
    ui->btnPlay->show();
}

void MvVideoEditorEx::onPreviewStopped(bool)
{
    // Goes back to the trim start, not to zero: with a trim start of 10 in a source of 60 seconds,
    // the bar stands at 10. With nothing loaded both numbers are 0.
    updatePlayPosition(m_inputLoaded ? trimStartSeconds() : 0,
                       m_inputLoaded ? durationSeconds() : 0);
    ui->btnPause->hide();
    ui->btnPlay->show();
    ui->btnStepFrame->setEnabled(false);
    ui->btnStop->setEnabled(false);
    ui->playSeekingBar->setEnabled(false);
    // The viewers keep the last picture: played to its end, the preview still shows where it
    // ended under its rectangles.
}

void MvVideoEditorEx::onProgressChanged(int nProgress)
{
    // While the user is seeking, progress reports are ignored; they would pull the handle back to
    // the playing position.
    if (!m_seeking)
        updatePlayPosition(nProgress, m_inputLoaded ? durationSeconds() : 0);
}

// Marks the start of a seek by the user. The flag is set only with a previewer, because
// onPlaySeekingBarPlayPosChanged() also clears it only with one.
void MvVideoEditorEx::onPlaySeekingBarPlayPosPreChanged(int)
{
    if (m_previewer)
        m_seeking = true;
}

void MvVideoEditorEx::onPlaySeekingBarPlayPosChanged(int nPlayPos)
{
    // A drag shows key frames as it goes; its end seeks here.
    if (m_previewer && m_seeking && !ui->playSeekingBar->isSliderDown()) {
        m_previewer->SeekPos(nPlayPos);
        m_seeking = false;
    }
}

void MvVideoEditorEx::onGotOutputOriginal()
{
    MvEditPreview::showOriginal(m_previewer, ui->frmOrgVideoViewer);
}

void MvVideoEditorEx::onGotOutputRender()
{
    MvEditPreview::showRender(m_previewer, ui->frmOutVideoViewer);
}

// Position and duration are whole seconds, and the position counts from the start of the source,
// not from the trim start.
void MvVideoEditorEx::updatePlayPosition(int position, int duration)
{
    ui->playSeekingBar->setValue(position);
    ui->labelPlayPosition->setText(QStringLiteral("%1/%2").arg(MvEditPreview::clockText(position),
                                                              MvEditPreview::clockText(duration)));
}

// ---- Sound ----------------------------------------------------------------------------------

bool MvVideoEditorEx::previewVolume(int& volume) const
{
    // The value is filled in even when the sound is off. Whether it is on is kept nowhere but in
    // the slider's enabled state, which is what the return value reports.
    volume = ui->previewVolume->value();
    return ui->previewVolume->isEnabled();
}

void MvVideoEditorEx::setPreviewVolume(bool soundOn, int volume)
{
    ui->previewVolume->setValue(volume);
    ui->btnSpeakerOff->setVisible(!soundOn);
    ui->btnSpeakerOn->setVisible(soundOn);
    ui->previewVolume->setEnabled(soundOn);
    // Called directly, because setValue() emits nothing when the value is unchanged, while the
    // sound may still have been switched on or off.
    onPreviewVolumeChanged();
}

// The button shows the present state, so clicking "on" mutes. The slider is disabled but keeps its
// value, which is in force again after onBtnSpeakerOffClicked().
void MvVideoEditorEx::onBtnSpeakerOnClicked()
{
    ui->btnSpeakerOn->hide();
    ui->btnSpeakerOff->show();
    ui->previewVolume->setEnabled(false);
    onPreviewVolumeChanged();
}

void MvVideoEditorEx::onBtnSpeakerOffClicked()
{
    ui->btnSpeakerOff->hide();
    ui->btnSpeakerOn->show();
    ui->previewVolume->setEnabled(true);
    onPreviewVolumeChanged();
}

void MvVideoEditorEx::onPreviewVolumeChanged()
{
    ui->previewVolume->setToolTip(QStringLiteral("%1%").arg(ui->previewVolume->value()));
    if (m_previewer)
        sendEffectWithPreviewVolume();
}

// The previewer takes the volume together with the effects, so both are sent. The temporary record
// lives until the end of the statement, long enough for its effect to be passed.
void MvVideoEditorEx::sendEffectWithPreviewVolume()
{
    if (!m_previewer || !m_inputLoaded)
        return;
    MvEditPreview::sendEffect(m_previewer, workingRecord()->effect,
                              previewVolumeOf(m_settings.volume));
}

// ---- Viewers on loading ---------------------------------------------------------------------

void MvVideoEditorEx::refreshPreviewControls(bool clear)
{
    // The empty state must return before durationSeconds() is reached, as that reads m_source.
    if (clear) {
        ui->btnPlay->setEnabled(false);
        ui->playSeekingBar->setRange(0, 1);
        ui->playSeekingBar->setUsableRange(0, 0);
        ui->playSeekingBar->setValue(0);
        updatePlayPosition(0, 0);
        ui->playSeekingBar->setEnabled(false);
        for (JoVideoOperationViewer* viewer : { ui->frmOrgVideoViewer, ui->frmOutVideoViewer }) {
            viewer->setShowFocusZone(false);
            viewer->setShowStaticPicture(false, QString());
            viewer->clearVideo();
        }
        return;
    }
    const int duration = durationSeconds();
    const int start = trimStartSeconds();
    ui->btnPlay->setEnabled(true);
    ui->playSeekingBar->setRange(0, duration);
    // The usable part is the trimmed one: start 10 and length 30 give 10 to 40 on a bar that spans
    // the whole duration.
    ui->playSeekingBar->setUsableRange(start, start + int(m_settings.trim.length));
    ui->playSeekingBar->setValue(start);
    updatePlayPosition(start, duration);
    // Stays disabled until the preview has started, even though the source is loaded.
    ui->playSeekingBar->setEnabled(false);
    // Comes last here, and has to run before a preview starts, because initMvPreview() uses the
    // sizes it sets.
    setupViewers();
}

void MvVideoEditorEx::setupViewers()
{
    // These sizes stay in force for a source without video, so Init() still gets non-empty ones.
    m_sourceViewSize = QSize(100, 100);
    m_outputViewSize = QSize(100, 100);
    m_decodeSize = QSize(100, 100);
    JoVideoOperationViewer* source = ui->frmOrgVideoViewer;
    JoVideoOperationViewer* output = ui->frmOutVideoViewer;
    source->reset();
    output->reset();

    // Built from the working settings, so crop, 3D and watermark edits not yet stored in the item
    // are shown.
    const std::unique_ptr<CIInput> working = workingRecord();
    const CIInput& record = *working;
    const bool hasVideo = record.mediaInfo.hasVideo != 0;
    const QSize sourceFrame(record.mediaInfo.width, record.mediaInfo.height);
    const int sourceNum = record.mediaInfo.displayAspectNum;
    const int sourceDen = record.mediaInfo.displayAspectDen;
    if (hasVideo) {
        // The output viewer's width is used: the source preview may be hidden.
        m_sourceViewSize = source->calcVideoHint(output->width(), sourceFrame, sourceNum, sourceDen);
        // The source viewer's rectangle is the crop area, with the crop page's minimum size.
        MvEditPreview::setupViewer(source, m_sourceViewSize, record.video3D.source3DFormat,
                                   sourceFrame, sourceNum, sourceDen,
                                   MvEditGeometry::focusRect(record.crop.left, record.crop.top,
                                                             record.crop.width, record.crop.height),
                                   m_cropPage->minimum());
        m_cropPage->applyKeepAspectRatio(true);
        m_decodeSize = MvEditPreview::decodeSize(sourceFrame);
    }
    const bool outVideo = outputHasVideo();
    // An item without video of its own still gets an output view when it has children and the
    // output has video.
    if (hasVideo || (m_hasChildren && outVideo)) {
        // The 3D layout counts only while the 3D flag is set; otherwise 0 is passed, whatever type
        // the record holds.
        const int layout =
            (record.flags & CI_FLAG_3D) ? int(record.video3D.output3DType) : 0;
        QSize frame;
        int num = 0;
        int den = 0;
        // Without an output picture the viewer falls back to the source's frame and aspect.
        // m_output is read only in the other branch.
        if (!outVideo) {
            frame = sourceFrame;
            num = sourceNum;
            den = sourceDen;
        } else {
            frame = outputFrameSize();
            num = m_output->displayAspectNum;
            den = m_output->displayAspectDen;
        }
        m_outputViewSize = output->calcVideoHint(frame, num, den);
        // The output viewer's rectangle is the watermark area, with a fixed minimum of 16 by 16.
        MvEditPreview::setupViewer(output, m_outputViewSize, layout, frame, num, den,
                                   MvEditGeometry::focusRect(record.waterMark.left,
                                                             record.waterMark.top,
                                                             record.waterMark.width,
                                                             record.waterMark.height),
                                   QSize(16, 16));
    }
    output->setMaskUnfocusZone(false);
    if (hasVideo) {
        source->setShowFocusZone(true);
        output->setShowFocusZone(m_watermarkPage->helper().enabled);
        source->setShowStaticPicture(false, QString());
        output->setShowStaticPicture(false, QString());
    } else {
        source->setShowFocusZone(false);
        output->setShowFocusZone(false);
        const QString picture = MvEditPreview::audioPicturePath();
        source->setShowStaticPicture(true, picture);
        output->setShowStaticPicture(!(m_hasChildren && outVideo), picture);
    }
}
