#include "editing/mvvideoeditor.h"

#include "ui_mvvideoeditor.h"

#include "editing/mvcroppage.h"
#include "editing/mveditgeometry.h"
#include "editing/mveffectpage.h"
#include "editing/mveditpreview.h"
#include "editing/mvrectspinbinding.h"
#include "editing/mvsliderscrub.h"
#include "editing/mvtransportkeys.h"
#include "editing/mvvolumepage.h"
#include "editing/mvwatermarkpage.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"

#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"

#include <QEvent>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using Item = MvVideoModelItem;

bool sameDouble(double a, double b)
{
    return std::fabs(a - b) < 1e-9;
}

// The trim editors work in milliseconds, so that a cut lands on any frame; the trim bar and
// the play position work in whole seconds. A section is at least a second long, as on the bar.
constexpr int kMinTrimMs = 1000;

// Sources longer than a day do not fit a QTime; the editors stop at its last millisecond.
QTime timeOf(qint64 ms)
{
    return QTime::fromMSecsSinceStartOfDay(int(std::clamp<qint64>(ms, 0, 24 * 3600 * 1000 - 1)));
}

qint64 msOf(const QTime& time)
{
    return time.msecsSinceStartOfDay();
}

qint64 msOfSeconds(double seconds)
{
    return std::isfinite(seconds) ? std::llround(seconds * 1000.0) : 0;
}

// An untrimmed record stores no length; it plays, and is edited, as the whole source.
double effectiveLength(const CIInput& record)
{
    return record.trimLength < 0.5 ? double(record.mediaInfo.duration) : double(record.trimLength);
}

QString fileNameOf(const char* file)
{
    return file ? QString::fromUtf8(file) : QString();
}

} // namespace

MvVideoEditor::MvVideoEditor(QWidget* parent)
    : QFrame(parent)
    , ui(new Ui::MvVideoEditor)
    , m_input(new CIInput)
{
    ui->setupUi(this);
    m_cropPage = new MvCropPage({ ui->spinCropLeft, ui->spinCropTop, ui->spinCropWidth,
                                  ui->spinCropHeight, ui->chkKeepAspectRatio,
                                  ui->cmbAspectRatioMode, ui->cmbZoomMode, ui->btnCropDetect,
                                  ui->wdgOrgVideo },
                                QSize(32, 24), [this] { return m_previewer; }, this);
    m_watermarkPage = new MvWatermarkPage(
        { ui->chkWatermarkEnable, ui->radioWatermarkText, ui->radioWatermarkPic,
          ui->edtWatermarkText, ui->btnWatermarkTextFont, ui->btnWatermarkTextColor,
          ui->edtWatermarkPic, ui->btnWatermarkPicSel, ui->spinWatermarkLeft,
          ui->spinWatermarkTop, ui->spinWatermarkWidth, ui->spinWatermarkHeight,
          ui->spinWatermarkTransparent, ui->wdgOutVideo },
        [this] { return m_previewer; }, this);
    m_effectPage = new MvEffectPage({ ui->sliderBrightness, ui->spxBrightness, ui->sliderContrast,
                                      ui->spxContrast, ui->sliderSaturation, ui->spxSaturation,
                                      ui->sliderHue, ui->spxHue, ui->chkDeinterlacing },
                                    [this] { sendEffect(); }, this);
    m_volumePage = new MvVolumePage(ui->outputVolume, ui->spxOutputVolume,
                                    [this] { sendEffect(); }, this);
    std::memset(m_input.get(), 0, sizeof(CIInput));
    retranslateUi();

    ui->wdgOrgVideo->installEventFilter(this);
    ui->wdgOutVideo->installEventFilter(this);
    ui->edtWatermarkText->installEventFilter(this);

    for (QTimeEdit* edit : { ui->tmTrimStart, ui->tmTrimEnd, ui->tmTrimLength }) {
        edit->setDisplayFormat(QStringLiteral("hh:mm:ss.zzz"));
        edit->setTimeRange(QTime(0, 0), QTime(0, 0));
        edit->setCurrentSection(QDateTimeEdit::SecondSection);
        edit->setSelectedSection(QDateTimeEdit::SecondSection);
    }

    QStyle* style = this->style();
    ui->btnPlay->setIcon(style->standardIcon(QStyle::SP_MediaPlay));
    ui->btnPause->setIcon(style->standardIcon(QStyle::SP_MediaPause));
    ui->btnStepFrame->setIcon(style->standardIcon(QStyle::SP_MediaSeekForward));
    ui->btnPlayTrim->setIcon(style->standardIcon(QStyle::SP_MediaSkipForward));
    ui->btnStop->setIcon(style->standardIcon(QStyle::SP_MediaStop));
    ui->btnTrimStart->setIcon(style->standardIcon(QStyle::SP_ArrowDown));
    ui->btnTrimEnd->setIcon(style->standardIcon(QStyle::SP_ArrowDown));
    ui->btnSpeakerOn->setIcon(style->standardIcon(QStyle::SP_MediaVolume));
    ui->btnSpeakerOff->setIcon(style->standardIcon(QStyle::SP_MediaVolumeMuted));
    ui->btnPlay->show();
    ui->btnPause->hide();
    ui->btnStepFrame->setEnabled(false);
    ui->btnPlayTrim->setEnabled(true);
    ui->btnStop->setEnabled(false);
    ui->btnTrimStart->setEnabled(false);
    ui->btnTrimEnd->setEnabled(false);
    ui->btnSpeakerOn->show();
    ui->btnSpeakerOff->hide();
    ui->previewVolume->setToolTip(QStringLiteral("%1%").arg(ui->previewVolume->value()));
    ui->trimSeekingBar->setRange(0, 0);

    connectControls();
}

MvVideoEditor::~MvVideoEditor()
{
    // Cut off before it goes, so that its last signals reach no half-destroyed panel.
    MvEditPreview::releasePreviewer(m_previewer, this, false);
    delete ui;
}

void MvVideoEditor::connectControls()
{
    connect(ui->btnPlay, &QToolButton::clicked, this, &MvVideoEditor::on_play);
    connect(ui->btnPause, &QToolButton::clicked, this, &MvVideoEditor::on_pause);
    connect(ui->btnStepFrame, &QToolButton::clicked, this, &MvVideoEditor::on_stepFrame);
    connect(ui->btnPlayTrim, &QToolButton::clicked, this, &MvVideoEditor::on_playTrim);
    connect(ui->btnStop, &QToolButton::clicked, this, &MvVideoEditor::on_stop);
    connect(ui->btnTrimStart, &QToolButton::clicked, this, &MvVideoEditor::on_trimStart);
    connect(ui->btnTrimEnd, &QToolButton::clicked, this, &MvVideoEditor::on_trimEnd);
    connect(ui->btnSpeakerOn, &QToolButton::clicked, this, &MvVideoEditor::on_speakerOn);
    connect(ui->btnSpeakerOff, &QToolButton::clicked, this, &MvVideoEditor::on_speakerOff);

    connect(ui->trimSeekingBar, &QAbstractSlider::actionTriggered, this,
            &MvVideoEditor::on_playPosPreChanged);
    connect(ui->trimSeekingBar, &QAbstractSlider::valueChanged, this,
            &MvVideoEditor::on_playPosChanged);
    connect(ui->trimSeekingBar, &JoTrimSeekingBar::trimStartChanged, this,
            &MvVideoEditor::onTrimStartChanged);
    connect(ui->trimSeekingBar, &JoTrimSeekingBar::trimEndChanged, this,
            &MvVideoEditor::onTrimEndChanged);

    connect(ui->previewVolume, &QSlider::valueChanged, this,
            &MvVideoEditor::onPreviewVolumeChanged);

    connect(ui->tmTrimStart, &QTimeEdit::timeChanged, this, &MvVideoEditor::on_trimStartChanged);
    connect(ui->tmTrimEnd, &QTimeEdit::timeChanged, this, &MvVideoEditor::on_trimEndChanged);
    connect(ui->tmTrimLength, &QTimeEdit::timeChanged, this,
            &MvVideoEditor::on_trimLengthChanged);

    const auto previewer = [this] { return m_previewer; };
    auto* keys = new MvTransportKeys(this, previewer);
    connect(keys, &MvTransportKeys::playRequested, this, &MvVideoEditor::on_play);
    connect(keys, &MvTransportKeys::pauseRequested, this, &MvVideoEditor::on_pause);
    connect(keys, &MvTransportKeys::markInRequested, this, &MvVideoEditor::on_trimStart);
    connect(keys, &MvTransportKeys::markOutRequested, this, &MvVideoEditor::on_trimEnd);
    auto* scrub = new MvSliderScrub(ui->trimSeekingBar, previewer);
    connect(scrub, &MvSliderScrub::dragEnded, this, &MvVideoEditor::on_playPosChanged);
}

void MvVideoEditor::retranslateUi()
{
    m_cropPage->fillComboBoxes();
    if (hasRecord()) {
        UpdateTrimRange();
        UpdatePlayPos(ui->trimSeekingBar->value(), durationSeconds());
    }
}

// ---- Loading --------------------------------------------------------------------------------

bool MvVideoEditor::hasRecord() const
{
    return m_item != nullptr;
}

bool MvVideoEditor::recordHasVideo() const
{
    return hasRecord() && m_input->mediaInfo.hasVideo != 0;
}

QSize MvVideoEditor::sourceFrame() const
{
    return QSize(m_input->mediaInfo.width, m_input->mediaInfo.height);
}

int MvVideoEditor::durationSeconds() const
{
    return int(m_input->mediaInfo.duration);
}

int MvVideoEditor::trimStartSeconds() const
{
    return int(m_input->trimStart);
}

int MvVideoEditor::trimLengthSeconds() const
{
    return int(m_input->trimLength);
}

qint64 MvVideoEditor::durationMs() const
{
    return msOfSeconds(m_input->mediaInfo.duration);
}

qint64 MvVideoEditor::trimStartMs() const
{
    return msOfSeconds(m_input->trimStart);
}

qint64 MvVideoEditor::trimLengthMs() const
{
    return msOfSeconds(m_input->trimLength);
}

bool MvVideoEditor::Init(const QModelIndex& index, int tab)
{
    auto* model = qobject_cast<MvVideoModel*>(const_cast<QAbstractItemModel*>(index.model()));
    Item* item = model ? model->itemByModelIndex(index) : nullptr;
    if (!item || !model->isItemValid(item))
        return false;
    // Only an item with records of its own: a merged or trim item has none to write back to.
    CIInput* record = item->input();
    MvCropHelper* crop = item->mvCropHelper();
    MvWatermarkHelper* mark = item->mvWatermarkHelper();
    if (!record || !crop || !mark)
        return false;
    Item* holder = item->outputCount(false) != 0 ? item : item->parentItem();
    COOutput* output = holder ? holder->output(0, false) : nullptr;
    if (!output)
        return false;

    // The preview of the previous item must not go on over the new records.
    MvEditPreview::releasePreviewer(m_previewer, this, false);
    onPreviewStopped(false);

    m_item = item;
    m_cropPage->setRecord(m_input.get());
    m_effectPage->setRecord(m_input.get());
    m_volumePage->setRecord(m_input.get());
    m_model = model;
    m_output = output;
    std::memcpy(m_input.get(), record, sizeof(CIInput));
    if (m_input->trimLength < 0.5)
        m_input->trimLength = m_input->mediaInfo.duration;
    m_cropPage->helper() = *crop;
    // The panel's own file takes the item's rendering; the item's file is not touched.
    if (!m_watermarkPage->loadFrom(*mark))
        renderWorkingText();
    // The working record must never point into the item's helper.
    m_watermarkPage->helper().selectEngineFile(m_input->waterMark);
    m_watermarkPage->setRecord(m_input.get(), m_output);
    m_watermarkPage->setArea(MvEditGeometry::watermarkArea(*m_input, m_output));

    m_loading = true;
    loadEffectControls();
    loadTrimControls();
    m_cropPage->refresh();
    m_watermarkPage->refresh();
    m_loading = false;
    updateVideoPages();

    QWidget* pages[] = { ui->pageEffect, ui->pageTrim, ui->pageCrop, ui->pageWatermark };
    QWidget* page = (tab >= 0 && tab < 4) ? pages[tab] : ui->pageEffect;
    if (ui->tabVideoEdit->indexOf(page) < 0 || !ui->tabVideoEdit->isTabEnabled(
                                                    ui->tabVideoEdit->indexOf(page)))
        page = ui->pageEffect;
    ui->tabVideoEdit->setCurrentWidget(page);
    return true;
}

// The panel's own text picture stands for the item's text when the item has none to copy.
void MvVideoEditor::renderWorkingText()
{
    MvWatermarkHelper& working = m_watermarkPage->helper();
    if (working.text.isEmpty())
        return;
    working.textImageFailed = !MvEditGeometry::renderTextMark(working);
}

void MvVideoEditor::loadEffectControls()
{
    m_effectPage->refresh();
    const bool hasAudio = m_input->audioStreamId != -1;
    ui->outputVolume->setEnabled(hasAudio);
    ui->spxOutputVolume->setEnabled(hasAudio);
    m_volumePage->refresh();
}

void MvVideoEditor::loadTrimControls()
{
    const int duration = durationSeconds();
    const int start = trimStartSeconds();
    const int length = trimLengthSeconds();
    ui->trimSeekingBar->setRange(0, duration);
    ui->trimSeekingBar->setTrimStartEnd(start, start + length, 1);
    UpdatePlayPos(0, duration);
    for (QTimeEdit* edit : { ui->tmTrimStart, ui->tmTrimEnd, ui->tmTrimLength })
        edit->setTimeRange(QTime(0, 0), timeOf(durationMs()));
    ui->tmTrimStart->setTime(timeOf(trimStartMs()));
    ui->tmTrimEnd->setTime(timeOf(trimStartMs() + trimLengthMs()));
    ui->tmTrimLength->setTime(timeOf(trimLengthMs()));
    UpdateTrimRange();
}

// The viewers get their frames on loading, so that the crop and watermark rectangles can be set
// before anything plays. An audio-only item leaves them showing the audio picture; the next
// item with a picture brings the pages, effects and rectangles back.
void MvVideoEditor::updateVideoPages()
{
    const bool video = recordHasVideo();
    if (video)
        restoreTabs();
    for (QWidget* page : { ui->pageCrop, ui->pageWatermark }) {
        const int at = ui->tabVideoEdit->indexOf(page);
        if (at >= 0)
            ui->tabVideoEdit->setTabEnabled(at, video);
    }
    enableVideoEffect(video);

    JoVideoOperationViewer* source = ui->wdgOrgVideo;
    JoVideoOperationViewer* output = ui->wdgOutVideo;
    source->reset();
    output->reset();
    output->setMaskUnfocusZone(false);
    if (!video) {
        source->setShowFocusZone(false);
        output->setShowFocusZone(false);
        const QString picture = MvEditPreview::audioPicturePath();
        source->setShowStaticPicture(true, picture);
        output->setShowStaticPicture(true, picture);
        return;
    }
    const CIInput& record = *m_input;
    const QSize frame = sourceFrame();
    const int num = record.mediaInfo.displayAspectNum;
    const int den = record.mediaInfo.displayAspectDen;
    MvEditPreview::setupViewer(source, source->calcVideoHint(frame, num, den), 0, frame, num, den,
                               MvEditGeometry::focusRect(record.crop.left, record.crop.top,
                                                         record.crop.width, record.crop.height),
                               m_cropPage->minimum());
    m_cropPage->applyKeepAspectRatio(true);
    QSize outFrame = frame;
    int outNum = num;
    int outDen = den;
    if (MvEditGeometry::outputHasVideo(m_output) && m_output->width > 0 && m_output->height > 0) {
        outFrame = QSize(m_output->width, m_output->height);
        outNum = m_output->displayAspectNum;
        outDen = m_output->displayAspectDen;
    }
    MvEditPreview::setupViewer(output, output->calcVideoHint(outFrame, outNum, outDen), 0,
                               outFrame, outNum, outDen,
                               MvEditGeometry::focusRect(record.waterMark.left,
                                                         record.waterMark.top,
                                                         record.waterMark.width,
                                                         record.waterMark.height),
                               m_cropPage->minimum());
    source->setShowStaticPicture(false, QString());
    output->setShowStaticPicture(false, QString());
    source->setShowFocusZone(true);
    output->setShowFocusZone(m_watermarkPage->helper().enabled);
}

void MvVideoEditor::restoreTabs()
{
    if (ui->tabVideoEdit->indexOf(ui->pageCrop) < 0)
        ui->tabVideoEdit->insertTab(Tab_Crop, ui->pageCrop, tr("Crop"));
    if (ui->tabVideoEdit->indexOf(ui->pageWatermark) < 0)
        ui->tabVideoEdit->insertTab(Tab_Watermark, ui->pageWatermark, tr("Watermark"));
}

void MvVideoEditor::setAudioMode()
{
    for (QWidget* page : { ui->pageWatermark, ui->pageCrop }) {
        const int at = ui->tabVideoEdit->indexOf(page);
        if (at >= 0)
            ui->tabVideoEdit->removeTab(at);
    }
    enableVideoEffect(false);
}

void MvVideoEditor::enableVideoEffect(bool enable)
{
    for (QWidget* widget :
         { static_cast<QWidget*>(ui->sliderBrightness), static_cast<QWidget*>(ui->spxBrightness),
           static_cast<QWidget*>(ui->sliderContrast), static_cast<QWidget*>(ui->spxContrast),
           static_cast<QWidget*>(ui->sliderSaturation), static_cast<QWidget*>(ui->spxSaturation),
           static_cast<QWidget*>(ui->sliderHue), static_cast<QWidget*>(ui->spxHue),
           static_cast<QWidget*>(ui->chkDeinterlacing) })
        widget->setEnabled(enable);
}

// ---- Writing back ---------------------------------------------------------------------------

bool MvVideoEditor::GetEditParams(const QModelIndex& index, bool& applyToAll)
{
    if (!m_item || !m_model || index.model() != m_model)
        return false;
    Item* item = m_model->itemByModelIndex(index);
    // Only into the item the working copies were made from.
    if (item != m_item || !m_model->isItemValid(item))
        return false;
    CIInput* record = item->input();
    MvCropHelper* crop = item->mvCropHelper();
    MvWatermarkHelper* mark = item->mvWatermarkHelper();
    if (!record || !crop || !mark)
        return false;

    std::memcpy(record, m_input.get(), sizeof(CIInput));
    record->waterMark.file = nullptr;
    crop->keepAspectRatio = m_cropPage->helper().keepAspectRatio;
    crop->aspectRatioMode = m_cropPage->helper().aspectRatioMode;

    const MvWatermarkHelper& working = m_watermarkPage->helper();
    mark->enabled = working.enabled;
    mark->textMode = working.textMode;
    mark->text = working.text;
    mark->font = working.font;
    mark->color = working.color;
    mark->pictureFile = working.pictureFile;
    // The rendered text reaches the item's own picture file only now.
    if (mark->copyTextImageFrom(working))
        mark->textImageFailed = working.textImageFailed;
    else
        mark->textImageFailed = !working.text.isEmpty();
    const bool used = working.enabled
        && ((!working.textMode && !working.pictureFile.isEmpty())
            || (working.textMode && !working.text.isEmpty()
                && !mark->textImageFile.isEmpty()));
    if (used) {
        mark->selectEngineFile(record->waterMark);
        MvEditGeometry::storeRelativeArea(*mark, record->waterMark, m_watermarkPage->area());
    }
    applyToAll = ui->chkApplyToAll->isChecked();
    // Written past the item's own update: its row still shows the old length and size.
    m_model->itemChanged(item);
    return true;
}

QString MvVideoEditor::itemWatermarkFileAfterApply() const
{
    const MvWatermarkHelper& work = m_watermarkPage->helper();
    if (!work.enabled)
        return QString();
    if (!work.textMode)
        return work.pictureFile;
    if (work.text.isEmpty() || work.textImageFailed)
        return QString();
    const QString itemFile = m_item->mvWatermarkHelper()->textImageFile;
    // An item without a text picture yet gets one on apply: a name it does not point at now.
    return itemFile.isEmpty() ? work.textImageFile : itemFile;
}

bool MvVideoEditor::isParamsChanged()
{
    if (!m_item || !m_model || !m_model->isItemValid(m_item))
        return false;
    const CIInput* itemRecord = m_item->input();
    const MvCropHelper* crop = m_item->mvCropHelper();
    const MvWatermarkHelper* mark = m_item->mvWatermarkHelper();
    if (!itemRecord || !crop || !mark)
        return false;
    const CIInput& item = *itemRecord;
    const CIInput& work = *m_input;
    if (item.crop.left != work.crop.left || item.crop.top != work.crop.top
        || item.crop.width != work.crop.width || item.crop.height != work.crop.height
        || item.zoomMode != work.zoomMode)
        return true;
    const MvCropHelper& working = m_cropPage->helper();
    if (crop->keepAspectRatio != working.keepAspectRatio
        || (working.keepAspectRatio && crop->aspectRatioMode != working.aspectRatioMode))
        return true;
    if (!sameDouble(item.effect.brightness, work.effect.brightness)
        || !sameDouble(item.effect.contrast, work.effect.contrast)
        || item.effect.deinterlace != work.effect.deinterlace
        || !sameDouble(item.effect.hue, work.effect.hue)
        || !sameDouble(item.effect.saturation, work.effect.saturation)
        || item.effect.volume != work.effect.volume)
        return true;
    if (!sameDouble(item.trimStart, work.trimStart)
        || !sameDouble(effectiveLength(item), effectiveLength(work)))
        return true;
    if (item.waterMark.left != work.waterMark.left || item.waterMark.top != work.waterMark.top
        || item.waterMark.width != work.waterMark.width
        || item.waterMark.height != work.waterMark.height
        || item.waterMark.transparency != work.waterMark.transparency
        || fileNameOf(item.waterMark.file) != itemWatermarkFileAfterApply())
        return true;
    const MvWatermarkHelper& workingMark = m_watermarkPage->helper();
    return mark->enabled != workingMark.enabled || mark->text != workingMark.text
        || mark->pictureFile != workingMark.pictureFile || mark->font != workingMark.font
        || mark->color != workingMark.color;
}

void MvVideoEditor::resetAll()
{
    on_effectReset();
    on_trimReset();
    m_cropPage->reset();
    // A source without picture has no frame to mark: its page stays as loaded.
    if (recordHasVideo())
        m_watermarkPage->reset();
}

void MvVideoEditor::resetCurrentPage()
{
    QWidget* shown = ui->tabVideoEdit->currentWidget();
    if (shown == ui->pageEffect)
        on_effectReset();
    else if (shown == ui->pageTrim)
        on_trimReset();
    else if (shown == ui->pageCrop)
        m_cropPage->reset();
    else if (shown == ui->pageWatermark && recordHasVideo())
        m_watermarkPage->reset();
}

MvVideoModelItem* MvVideoEditor::editItem() const
{
    return m_item;
}

const CIInput* MvVideoEditor::workingInput() const
{
    return hasRecord() ? m_input.get() : nullptr;
}

const MvCropHelper& MvVideoEditor::workingCropHelper() const
{
    return m_cropPage->helper();
}

const MvWatermarkHelper& MvVideoEditor::workingWatermarkHelper() const
{
    return m_watermarkPage->helper();
}

MediaPreviewer* MvVideoEditor::previewer() const
{
    return m_previewer;
}

// ---- Effect page ----------------------------------------------------------------------------

void MvVideoEditor::onPreviewVolumeChanged()
{
    ui->previewVolume->setToolTip(QStringLiteral("%1%").arg(ui->previewVolume->value()));
    sendEffect();
}

void MvVideoEditor::sendEffect()
{
    if (!hasRecord())
        return;
    MvEditPreview::sendEffect(m_previewer, m_input->effect,
                              MvEditPreview::previewVolume(ui->previewVolume,
                                                           m_input->effect.volume));
}

// The effect page holds the output volume as well, and leaves "Apply to all" off.
void MvVideoEditor::on_effectReset()
{
    if (!hasRecord())
        return;
    ui->chkApplyToAll->setChecked(false);
    m_effectPage->reset();
    m_volumePage->reset();
}

// ---- Trim page ------------------------------------------------------------------------------

void MvVideoEditor::UpdateTrimRange()
{
    const int start = trimStartSeconds();
    ui->labelTrimStart->setText(tr("%1").arg(MvEditPreview::clockText(start)));
    ui->labelTrimEnd->setText(tr("%1").arg(MvEditPreview::clockText(start + trimLengthSeconds())));
}

void MvVideoEditor::on_trimStartChanged(QTime tmNew)
{
    if (m_loading || !hasRecord())
        return;
    const qint64 t = msOf(tmNew);
    const qint64 start = trimStartMs();
    const qint64 end = start + trimLengthMs();
    if (t > end - kMinTrimMs) {
        ui->tmTrimStart->setTime(timeOf(end - kMinTrimMs));
        return;
    }
    if (t == start)
        return;
    m_input->trimStart = double(t) / 1000.0;
    ui->trimSeekingBar->onTrimStartChanged(int(t / 1000));
    // The end stays where it was: the length takes up the difference.
    ui->tmTrimLength->setTime(timeOf(end - t));
}

void MvVideoEditor::on_trimEndChanged(QTime tmNew)
{
    if (m_loading || !hasRecord())
        return;
    const qint64 t = msOf(tmNew);
    const qint64 start = trimStartMs();
    if (t - kMinTrimMs < start) {
        ui->tmTrimEnd->setTime(timeOf(start + kMinTrimMs));
        return;
    }
    if (t == start + trimLengthMs())
        return;
    ui->tmTrimLength->setTime(timeOf(t - start));
    ui->trimSeekingBar->onTrimEndChanged(int(t / 1000));
}

void MvVideoEditor::on_trimLengthChanged(QTime tmNew)
{
    if (m_loading || !hasRecord())
        return;
    const qint64 t = msOf(tmNew);
    const qint64 start = trimStartMs();
    const qint64 duration = durationMs();
    if (start + t > duration) {
        ui->tmTrimLength->setTime(timeOf(duration - start));
        return;
    }
    if (t < kMinTrimMs) {
        ui->tmTrimLength->setTime(timeOf(kMinTrimMs));
        return;
    }
    if (t == trimLengthMs())
        return;
    m_input->trimLength = double(t) / 1000.0;
    ui->tmTrimEnd->setTime(timeOf(start + t));
    UpdateTrimRange();
    ui->trimSeekingBar->onTrimLengthChanged(int(t / 1000));
}

void MvVideoEditor::onTrimStartChanged(int value)
{
    if (!hasRecord() || value == trimStartSeconds())
        return;
    ui->tmTrimStart->setTime(timeOf(qint64(value) * 1000));
    if (m_previewer)
        m_previewer->SeekPos(value);
}

void MvVideoEditor::onTrimEndChanged(int value)
{
    if (!hasRecord() || value == trimStartSeconds() + trimLengthSeconds())
        return;
    ui->tmTrimEnd->setTime(timeOf(qint64(value) * 1000));
    if (m_previewer)
        m_previewer->SeekPos(value);
}

void MvVideoEditor::on_trimStart()
{
    int position = 0;
    if (m_previewer && m_previewer->GetProgress(&position))
        ui->tmTrimStart->setTime(timeOf(qint64(position) * 1000));
}

void MvVideoEditor::on_trimEnd()
{
    int position = 0;
    if (m_previewer && m_previewer->GetProgress(&position))
        ui->tmTrimEnd->setTime(timeOf(qint64(position) * 1000));
}

void MvVideoEditor::on_trimChanged()
{
    if (hasRecord())
        UpdateTrimRange();
}

void MvVideoEditor::on_trimReset()
{
    if (!hasRecord())
        return;
    const qint64 duration = durationMs();
    ui->tmTrimStart->setTime(QTime(0, 0));
    ui->tmTrimEnd->setTime(timeOf(duration));
    ui->tmTrimLength->setTime(timeOf(duration));
    UpdateTrimRange();
}

// ---- Preview --------------------------------------------------------------------------------

bool MvVideoEditor::InitMVPreview(bool keepTrim)
{
    if (m_previewer)
        return true;
    if (!hasRecord())
        return false;
    m_previewer = MvEditPreview::createPreviewer(this);
    // The previewer gets a copy: the working record keeps the trim, the volume and the
    // watermark area in the units the item stores.
    std::unique_ptr<CIInput> record(new CIInput);
    std::memcpy(record.get(), m_input.get(), sizeof(CIInput));
    if (!keepTrim) {
        record->trimStart = 0;
        record->trimLength = 0;
    }
    const bool hasVideo = recordHasVideo();
    QSize sourceView(100, 100);
    QSize outputView(100, 100);
    QSize decode(100, 100);
    if (hasVideo) {
        updateVideoPages();
        sourceView = ui->wdgOrgVideo->inputVideoSize();
        outputView = ui->wdgOutVideo->inputVideoSize();
        decode = MvEditPreview::decodeSize(sourceFrame());
    }
    double scaleX = 1.0;
    double scaleY = 1.0;
    MvEditPreview::prepareRecord(*record,
                                 MvEditPreview::previewVolume(ui->previewVolume,
                                                              m_input->effect.volume),
                                 outputView, m_output, &scaleX, &scaleY);
    m_watermarkPage->setPreviewScale(scaleX, scaleY);
    const bool ok = m_previewer->Init(hasVideo, sourceView, outputView, decode, false,
                                      window()->winId(), record.get());
    UpdatePlayPos(int(record->trimStart), durationSeconds());
    if (!ok)
        MvEditPreview::releasePreviewer(m_previewer, this, false);
    return ok && m_previewer;
}

void MvVideoEditor::on_play()
{
    if (!hasRecord())
        return;
    if (!m_previewer && !InitMVPreview(false))
        return;
    m_previewer->Play();
}

void MvVideoEditor::on_playTrim()
{
    if (!hasRecord())
        return;
    if (!m_previewer && !InitMVPreview(true))
        return;
    m_previewer->Play();
}

void MvVideoEditor::on_pause()
{
    if (m_previewer)
        m_previewer->Pause();
}

void MvVideoEditor::on_stepFrame()
{
    if (m_previewer)
        m_previewer->SeekNext();
}

void MvVideoEditor::on_stop()
{
    if (m_previewer)
        m_previewer->Stop();
}

void MvVideoEditor::onPreviewStarted()
{
    if (!hasRecord())
        return;
    ui->btnPlay->hide();
    ui->btnPause->show();
    ui->btnStepFrame->setEnabled(recordHasVideo());
    ui->btnPlayTrim->setEnabled(false);
    ui->btnStop->setEnabled(true);
    int position = 0;
    if (m_previewer && m_previewer->GetProgress(&position)) {
        const int start = trimStartSeconds();
        ui->btnTrimEnd->setEnabled(start < position);
        ui->btnTrimStart->setEnabled(position < start + trimLengthSeconds());
    }
}

void MvVideoEditor::onPreviewPaused()
{
    ui->btnPause->hide();
    ui->btnPlay->show();
}

void MvVideoEditor::onPreviewStopped(bool)
{
    if (hasRecord())
        UpdatePlayPos(0, durationSeconds());
    ui->btnPause->hide();
    ui->btnPlay->show();
    ui->btnStepFrame->setEnabled(false);
    ui->btnStop->setEnabled(false);
    ui->btnTrimStart->setEnabled(false);
    ui->btnTrimEnd->setEnabled(false);
    ui->btnPlayTrim->setEnabled(true);
    if (!m_previewer)
        return;
    // The viewers keep the last picture. Still inside the previewer's own signal: it goes once
    // control is back in the event loop, and the next Play makes a new one for the whole
    // source or the section.
    MvEditPreview::releasePreviewer(m_previewer, this, true);
}

void MvVideoEditor::onProgressChanged(int nProgress)
{
    if (!m_seeking && hasRecord())
        UpdatePlayPos(nProgress, durationSeconds());
}

void MvVideoEditor::on_playPosPreChanged(int)
{
    if (m_previewer)
        m_seeking = true;
}

void MvVideoEditor::on_playPosChanged(int nPlayPos)
{
    // A drag shows key frames as it goes; its end seeks here.
    if (m_previewer && m_seeking && !ui->trimSeekingBar->isSliderDown()) {
        m_previewer->SeekPos(nPlayPos);
        m_seeking = false;
    }
}

void MvVideoEditor::UpdatePlayPos(int position, int duration)
{
    ui->trimSeekingBar->setValue(position);
    ui->labelCurrentTime->setText(tr("%1").arg(MvEditPreview::clockText(position)));
    ui->labelTotalTime->setText(tr("%1").arg(MvEditPreview::clockText(duration)));
    // Without a preview there is no position to take.
    const int start = trimStartSeconds();
    ui->btnTrimEnd->setEnabled(m_previewer && start < position);
    ui->btnTrimStart->setEnabled(m_previewer && position < start + trimLengthSeconds());
}

void MvVideoEditor::onGotOutputOriginal()
{
    MvEditPreview::showOriginal(m_previewer, ui->wdgOrgVideo);
}

void MvVideoEditor::onGotOutputRender()
{
    MvEditPreview::showRender(m_previewer, ui->wdgOutVideo);
}

void MvVideoEditor::on_speakerOn()
{
    ui->btnSpeakerOn->hide();
    ui->btnSpeakerOff->show();
    ui->previewVolume->setEnabled(false);
    sendEffect();
}

void MvVideoEditor::on_speakerOff()
{
    ui->btnSpeakerOff->hide();
    ui->btnSpeakerOn->show();
    ui->previewVolume->setEnabled(true);
    sendEffect();
}

bool MvVideoEditor::previewVolume(int& volume)
{
    volume = ui->previewVolume->value();
    return ui->previewVolume->isEnabled();
}

void MvVideoEditor::setPreviewVolume(bool soundOn, int volume)
{
    ui->previewVolume->setValue(volume);
    ui->btnSpeakerOff->setVisible(!soundOn);
    ui->btnSpeakerOn->setVisible(soundOn);
    ui->previewVolume->setEnabled(soundOn);
    onPreviewVolumeChanged();
}

// ---- Events ---------------------------------------------------------------------------------

bool MvVideoEditor::eventFilter(QObject* watched, QEvent* event)
{
    bool filtered = false;
    if (MvRectSpinBinding::filterKeyPress(watched, event, ui->edtWatermarkText, m_cropPage->spins(),
                                          m_watermarkPage->spins(), &filtered))
        return filtered;
    return QFrame::eventFilter(watched, event);
}

void MvVideoEditor::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslateUi();
    }
    QFrame::changeEvent(event);
}
