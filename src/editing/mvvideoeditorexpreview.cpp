// The preview column of the editor panel: the source and rendered viewers and the play controls.
#include "editing/mvvideoeditorex.h"

#include "ui_mvvideoeditorex.h"

#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "framework/joresourcemgr.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyle>
#include <QTime>

#include <cstring>

void MvVideoEditorEx::initPlayControls()
{
    QStyle* style = this->style();
    ui->btnPlay->setIcon(style->standardIcon(QStyle::SP_MediaPlay));
    ui->btnPause->setIcon(style->standardIcon(QStyle::SP_MediaPause));
    ui->btnStepFrame->setIcon(style->standardIcon(QStyle::SP_MediaSeekForward));
    ui->btnStop->setIcon(style->standardIcon(QStyle::SP_MediaStop));
    ui->btnSpeakerOn->setIcon(style->standardIcon(QStyle::SP_MediaVolume));
    ui->btnSpeakerOff->setIcon(style->standardIcon(QStyle::SP_MediaVolumeMuted));

    ui->btnPlay->show();
    ui->btnPause->hide();
    ui->btnStepFrame->setEnabled(false);
    ui->btnStop->setEnabled(false);
    ui->playSeekingBar->setEnabled(false);
    ui->btnSpeakerOn->show();
    ui->btnSpeakerOff->hide();
    ui->previewVolume->setToolTip(QStringLiteral("%1%").arg(ui->previewVolume->value()));
}

int MvVideoEditorEx::durationSeconds() const
{
    return int(m_input->mediaInfo.duration);
}

int MvVideoEditorEx::trimStartSeconds() const
{
    return int(m_input->trimStart);
}

bool MvVideoEditorEx::createPreviewer()
{
    if (m_previewer)
        return true;
    m_previewer = new MediaPreviewer(this);
    connect(m_previewer, &MediaPreviewer::gotOutputOriginal, this,
            &MvVideoEditorEx::onGotOutputOriginal);
    connect(m_previewer, &MediaPreviewer::gotOutputRender, this,
            &MvVideoEditorEx::onGotOutputRender);
    connect(m_previewer, &MediaPreviewer::gotOutputLog, this, &MvVideoEditorEx::gotOutputLog);
    connect(m_previewer, &MediaPreviewer::previewStarted, this,
            &MvVideoEditorEx::onPreviewStarted);
    connect(m_previewer, &MediaPreviewer::previewPaused, this, &MvVideoEditorEx::onPreviewPaused);
    connect(m_previewer, &MediaPreviewer::previewStopped, this,
            &MvVideoEditorEx::onPreviewStopped);
    connect(m_previewer, &MediaPreviewer::progressChanged, this,
            &MvVideoEditorEx::onProgressChanged);
    return true;
}

void MvVideoEditorEx::uninitMvPreview()
{
    if (!m_previewer)
        return;
    disconnect(m_previewer, nullptr, this, nullptr);
    delete m_previewer;
    m_previewer = nullptr;
}

int MvVideoEditorEx::previewVolumeOf(int workingVolume) const
{
    return ui->previewVolume->isEnabled() ? ui->previewVolume->value() * workingVolume / 100 : 0;
}

bool MvVideoEditorEx::initMvPreview()
{
    if (!m_previewer || !m_inputLoaded)
        return false;
    // The previewer gets a copy: the working record keeps the volume and the watermark area in
    // the units the item stores.
    std::unique_ptr<CIInput> record(new CIInput);
    std::memcpy(record.get(), m_input.get(), sizeof(CIInput));
    record->effect.volume = previewVolumeOf(m_input->effect.volume);
    const bool hasVideo = m_input->mediaInfo.hasVideo != 0;
    if (hasVideo) {
        const int frameWidth =
            outputHasVideo() ? outputFrameSize().width() : int(m_input->mediaInfo.width);
        const int frameHeight =
            outputHasVideo() ? outputFrameSize().height() : int(m_input->mediaInfo.height);
        m_previewScaleX = frameWidth > 0 ? double(m_outputViewSize.width()) / frameWidth : 1.0;
        m_previewScaleY = frameHeight > 0 ? double(m_outputViewSize.height()) / frameHeight : 1.0;
        record->waterMark.left = int(record->waterMark.left * m_previewScaleX);
        record->waterMark.width = int(record->waterMark.width * m_previewScaleX);
        record->waterMark.top = int(record->waterMark.top * m_previewScaleY);
        record->waterMark.height = int(record->waterMark.height * m_previewScaleY);
    }
    return m_previewer->Init(hasVideo, m_sourceViewSize, m_outputViewSize, m_decodeSize, false,
                             window()->winId(), record.get());
}

void MvVideoEditorEx::onBtnPlayClicked()
{
    if (!m_inputLoaded)
        return;
    createPreviewer();
    if (m_previewer->mvPreviewState() == PreviewState_Idle)
        initMvPreview();
    m_previewer->Play();
}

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

void MvVideoEditorEx::stopPreview()
{
    if (ui->btnStop->isEnabled() && m_previewer)
        m_previewer->Stop();
}

void MvVideoEditorEx::releasePreview()
{
    if (m_previewer)
        m_previewer->Stop();
    uninitMvPreview();
}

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
    if (!m_item || !m_inputLoaded)
        return;
    ui->btnPlay->hide();
    ui->btnPause->show();
    ui->btnStepFrame->setEnabled(m_input->mediaInfo.hasVideo != 0);
    ui->btnStop->setEnabled(true);
    ui->playSeekingBar->setEnabled(true);
}

void MvVideoEditorEx::onPreviewPaused()
{
    ui->btnPause->hide();
    ui->btnPlay->show();
}

void MvVideoEditorEx::onPreviewStopped(bool)
{
    updatePlayPosition(m_inputLoaded ? trimStartSeconds() : 0,
                       m_inputLoaded ? durationSeconds() : 0);
    ui->btnPause->hide();
    ui->btnPlay->show();
    ui->btnStepFrame->setEnabled(false);
    ui->btnStop->setEnabled(false);
    ui->playSeekingBar->setEnabled(false);
    QCoreApplication::processEvents();
    if (!ui->frmOrgVideoViewer->isShowStaticPicture()) {
        ui->frmOrgVideoViewer->clearVideo();
        ui->frmOutVideoViewer->clearVideo();
    }
}

void MvVideoEditorEx::onProgressChanged(int nProgress)
{
    if (!m_seeking)
        updatePlayPosition(nProgress, m_inputLoaded ? durationSeconds() : 0);
}

void MvVideoEditorEx::onPlaySeekingBarPlayPosPreChanged(int)
{
    if (m_previewer)
        m_seeking = true;
}

void MvVideoEditorEx::onPlaySeekingBarPlayPosChanged(int nPlayPos)
{
    if (m_previewer && m_seeking) {
        m_previewer->SeekPos(nPlayPos);
        m_seeking = false;
    }
}

void MvVideoEditorEx::onGotOutputOriginal()
{
    if (!m_previewer)
        return;
    QImage image;
    if (m_previewer->retrieveOutputOriginal(image))
        ui->frmOrgVideoViewer->onUpdateVideo(image);
}

void MvVideoEditorEx::onGotOutputRender()
{
    if (!m_previewer)
        return;
    QImage image;
    if (m_previewer->retrieveOutputRender(image))
        ui->frmOutVideoViewer->onUpdateVideo(image);
}

void MvVideoEditorEx::updatePlayPosition(int position, int duration)
{
    ui->playSeekingBar->setValue(position);
    const QTime midnight(0, 0);
    ui->labelPlayPosition->setText(
        QStringLiteral("%1/%2").arg(midnight.addSecs(position).toString(QStringLiteral("hh:mm:ss")),
                                    midnight.addSecs(duration).toString(QStringLiteral("hh:mm:ss"))));
}

// ---- Sound ----------------------------------------------------------------------------------

bool MvVideoEditorEx::previewVolume(int& volume) const
{
    volume = ui->previewVolume->value();
    return ui->previewVolume->isEnabled();
}

void MvVideoEditorEx::setPreviewVolume(bool soundOn, int volume)
{
    ui->previewVolume->setValue(volume);
    ui->btnSpeakerOff->setVisible(!soundOn);
    ui->btnSpeakerOn->setVisible(soundOn);
    ui->previewVolume->setEnabled(soundOn);
    onPreviewVolumeChanged();
}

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

void MvVideoEditorEx::sendEffectWithPreviewVolume()
{
    if (!m_previewer || !m_inputLoaded)
        return;
    CIEffect effect = m_input->effect;
    effect.volume = previewVolumeOf(m_input->effect.volume);
    m_previewer->SetEffect(&effect);
}

// ---- Viewers on loading ---------------------------------------------------------------------

void MvVideoEditorEx::refreshPreviewControls(bool clear)
{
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
    ui->playSeekingBar->setUsableRange(start, start + int(m_input->trimLength));
    ui->playSeekingBar->setValue(start);
    updatePlayPosition(start, duration);
    ui->playSeekingBar->setEnabled(false);
    setupViewers();
}

void MvVideoEditorEx::setupViewers()
{
    m_sourceViewSize = QSize(100, 100);
    m_outputViewSize = QSize(100, 100);
    m_decodeSize = QSize(100, 100);
    JoVideoOperationViewer* source = ui->frmOrgVideoViewer;
    JoVideoOperationViewer* output = ui->frmOutVideoViewer;
    source->reset();
    output->reset();

    const CIInput& record = *m_input;
    const bool hasVideo = record.mediaInfo.hasVideo != 0;
    const QSize sourceFrame(record.mediaInfo.width, record.mediaInfo.height);
    const int sourceNum = record.mediaInfo.displayAspectNum;
    const int sourceDen = record.mediaInfo.displayAspectDen;
    bool is3D = false;
    bool isTopBottom = false;
    bool isHalf = false;
    if (hasVideo) {
        // The output viewer's width is used: the source preview may be hidden.
        m_sourceViewSize = source->calcVideoHint(output->width(), sourceFrame, sourceNum, sourceDen);
        output3DScreenLayout(record.video3D.source3DFormat, is3D, isTopBottom, isHalf);
        source->setInputVideo(m_sourceViewSize, is3D, isTopBottom, isHalf);
        source->setLogicVideo(sourceFrame, sourceNum, sourceDen,
                              QRect(QPoint(record.crop.left, record.crop.top),
                                    QPoint(record.crop.left + record.crop.width - 1,
                                           record.crop.top + record.crop.height - 1)),
                              QSize(16, 16));
        onProcKeepAspectRatio(true);
        m_decodeSize = QSize(sourceFrame.width() / 8 * 8, sourceFrame.height() / 4 * 4);
    }
    const bool outVideo = outputHasVideo();
    if (hasVideo || (m_hasChildren && outVideo)) {
        output3DScreenLayout((record.flags & CI_FLAG_3D) ? int(record.video3D.output3DType) : 0,
                             is3D, isTopBottom, isHalf);
        QSize frame;
        int num = 0;
        int den = 0;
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
        output->setInputVideo(m_outputViewSize, is3D, isTopBottom, isHalf);
        output->setLogicVideo(frame, num, den,
                              QRect(QPoint(record.waterMark.left, record.waterMark.top),
                                    QPoint(record.waterMark.left + record.waterMark.width - 1,
                                           record.waterMark.top + record.waterMark.height - 1)),
                              QSize(16, 16));
    }
    output->setMaskUnfocusZone(false);
    if (hasVideo) {
        source->setShowFocusZone(true);
        output->setShowFocusZone(m_watermarkHelper.enabled);
        source->setShowStaticPicture(false, QString());
        output->setShowStaticPicture(false, QString());
    } else {
        source->setShowFocusZone(false);
        output->setShowFocusZone(false);
        const JoResourceMgr* resources = JoResourceMgr::instance();
        QString picture = resources->productResourceRoot() + QStringLiteral("/audiopreview_edit.png");
        if (!QFileInfo::exists(picture))
            picture = resources->previewAudioPicturePath();
        source->setShowStaticPicture(true, picture);
        output->setShowStaticPicture(!(m_hasChildren && outVideo), picture);
    }
}
