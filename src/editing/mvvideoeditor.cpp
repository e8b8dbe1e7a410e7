/*
 * Edits the effects, volume, trim, crop and watermark of one model item on private copies, with a
 * preview beside them. Init copies the item's record into m_source and its settings into
 * m_settings; the pages work on m_settings through a shared pointer, while the watermark page also
 * holds a helper of its own. workingRecord joins these into the record a preview plays, and
 * sendEffect passes effect and volume changes to the preview. GetEditParams writes the result into
 * the item, and isParamsChanged tells whether there is anything to write. The previewer exists
 * from Play until the stop, so m_previewer is often null.
 */
#include "editing/mvvideoeditor.h"

#include "ui_mvvideoeditor.h"

#include "editing/mvcroppage.h"
#include "editing/mveditgeometry.h"
#include "editing/mveffectpage.h"
#include "editing/mveditpreview.h"
#include "editing/mvedittrimpage.h"
#include "editing/mvrectspinbinding.h"
#include "editing/mvsliderscrub.h"
#include "editing/mvtransportkeys.h"
#include "editing/mvvolumepage.h"
#include "editing/mvwatermarkpage.h"
#include "model/mveditsettings.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"

#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"

#include <QEvent>
#include <QStyle>

#include <cstring>

namespace {

using Item = MvVideoModelItem;

QString fileNameOf(const char* file)
{
    // A null file reads as an empty name, so a record without a watermark file equals an empty
    // path in isParamsChanged.
    return file ? QString::fromUtf8(file) : QString();
}

} // namespace

MvVideoEditor::MvVideoEditor(QWidget* parent)
    : QFrame(parent)
    , ui(new Ui::MvVideoEditor)
    , m_source(new CIInput)
{
    ui->setupUi(this);
    // The pages take pointers to the form's widgets, so the form must be set up first. They get a
    // function for the previewer instead of the pointer, because previewers come and go while the
    // pages stay.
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
    m_trimPage = new MvEditTrimPage({ ui->tmTrimStart, ui->tmTrimEnd, ui->tmTrimLength,
                                      ui->trimSeekingBar, ui->labelTrimStart, ui->labelTrimEnd,
                                      ui->btnTrimStart, ui->btnTrimEnd },
                                    [this] { return m_previewer; }, this);
    // Until Init copies a record here, sourceFrame and durationSeconds read zeros instead of
    // uninitialised memory.
    std::memset(m_source.get(), 0, sizeof(CIInput));
    retranslateUi();

    ui->wdgOrgVideo->installEventFilter(this);
    ui->wdgOutVideo->installEventFilter(this);
    ui->edtWatermarkText->installEventFilter(this);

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
    // The buttons start in the same state that onPreviewStopped restores: nothing to pause, step
    // or stop.
    ui->btnPlay->show();
    ui->btnPause->hide();
    ui->btnStepFrame->setEnabled(false);
    ui->btnPlayTrim->setEnabled(true);
    ui->btnStop->setEnabled(false);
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
    connect(ui->btnSpeakerOn, &QToolButton::clicked, this, &MvVideoEditor::on_speakerOn);
    connect(ui->btnSpeakerOff, &QToolButton::clicked, this, &MvVideoEditor::on_speakerOff);

    // actionTriggered comes before valueChanged when the user moves the bar, so m_seeking is
    // already set when on_playPosChanged runs. A setValue from code sends only valueChanged, which
    // is why progress updates move the bar without causing a seek.
    connect(ui->trimSeekingBar, &QAbstractSlider::actionTriggered, this,
            &MvVideoEditor::on_playPosPreChanged);
    connect(ui->trimSeekingBar, &QAbstractSlider::valueChanged, this,
            &MvVideoEditor::on_playPosChanged);

    connect(ui->previewVolume, &QSlider::valueChanged, this,
            &MvVideoEditor::onPreviewVolumeChanged);

    const auto previewer = [this] { return m_previewer; };
    auto* keys = new MvTransportKeys(this, previewer);
    connect(keys, &MvTransportKeys::playRequested, this, &MvVideoEditor::on_play);
    connect(keys, &MvTransportKeys::pauseRequested, this, &MvVideoEditor::on_pause);
    connect(keys, &MvTransportKeys::markInRequested, m_trimPage,
            &MvEditTrimPage::takeStartFromPlayPosition);
    connect(keys, &MvTransportKeys::markOutRequested, m_trimPage,
            &MvEditTrimPage::takeEndFromPlayPosition);
    auto* scrub = new MvSliderScrub(ui->trimSeekingBar, previewer);
    // Value changes during a drag are ignored while the slider is down, so the end of the drag has
    // to call the same slot once more to seek.
    connect(scrub, &MvSliderScrub::dragEnded, this, &MvVideoEditor::on_playPosChanged);
}

void MvVideoEditor::retranslateUi()
{
    m_cropPage->fillComboBoxes();
    if (hasRecord()) {
        m_trimPage->updateRangeLabels();
        // Passing the bar's own value keeps the play position while the time texts are written
        // anew.
        UpdatePlayPos(ui->trimSeekingBar->value(), durationSeconds());
    }
}

// ---- Loading --------------------------------------------------------------------------------

bool MvVideoEditor::hasRecord() const
{
    // The item pointer doubles as the sign that a record is loaded; the slots and the preview code
    // rely on it before reading m_source.
    return m_item != nullptr;
}

bool MvVideoEditor::recordHasVideo() const
{
    return hasRecord() && m_source->mediaInfo.hasVideo != 0;
}

QSize MvVideoEditor::sourceFrame() const
{
    return QSize(m_source->mediaInfo.width, m_source->mediaInfo.height);
}

int MvVideoEditor::durationSeconds() const
{
    return int(m_source->mediaInfo.duration);
}

bool MvVideoEditor::Init(const QModelIndex& index, int tab)
{
    // The checks down to the output come before the first change, so a false answer leaves the
    // previously loaded item, its settings and its preview as they were.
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
    // An item without outputs of its own, such as a segment of a merged trim, is edited against
    // the first output of its parent.
    Item* holder = item->outputCount(false) != 0 ? item : item->parentItem();
    COOutput* output = holder ? holder->output(0, false) : nullptr;
    if (!output)
        return false;

    // The preview of the previous item must not go on over the new records.
    MvEditPreview::releasePreviewer(m_previewer, this, false);
    // Puts the transport buttons back to stopped. The times it shows are still those of the
    // previous item; UpdatePlayPos below replaces them.
    onPreviewStopped(false);

    m_item = item;
    m_model = model;
    m_output = output;
    *m_source = *record;
    // The settings are filled in before the pages get the address of m_settings. They share this
    // one struct, so an edit on a page is seen by workingRecord and workingSettings without being
    // copied over.
    m_settings = MvEditSettings::of(*record, crop, mark);
    m_cropPage->setSettings(&m_settings, m_source.get());
    m_effectPage->setSettings(&m_settings, m_source.get());
    m_volumePage->setSettings(&m_settings);
    m_trimPage->setSettings(&m_settings, m_source.get());
    // The panel's own file takes the item's rendering; the item's file is not touched.
    if (!m_watermarkPage->loadFrom(*mark))
        renderWorkingText();
    m_watermarkPage->setSettings(&m_settings, m_source.get(), m_output);
    // The area is worked out from the source copy and the output, so both have to belong to the
    // new item by now.
    m_watermarkPage->setArea(MvEditGeometry::watermarkArea(*m_source, m_output));

    loadEffectControls();
    m_trimPage->refresh();
    UpdatePlayPos(0, durationSeconds());
    m_cropPage->refresh();
    m_watermarkPage->refresh();
    // This enables, disables or puts back the crop and watermark tabs, so it has to run before the
    // page to open is chosen.
    updateVideoPages();

    QWidget* pages[] = { ui->pageEffect, ui->pageTrim, ui->pageCrop, ui->pageWatermark };
    // Tabs 0 to 3 mean effect, trim, crop and watermark. Another number, or a page that is missing
    // or disabled, opens the effect page: asking for 2 on an audio-only item does so, because its
    // crop tab has just been disabled.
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
    // The flag is kept because itemWatermarkFileAfterApply must know that a text without a picture
    // leaves the item with no watermark file.
    working.textImageFailed = !MvEditGeometry::renderTextMark(working);
}

void MvVideoEditor::loadEffectControls()
{
    m_effectPage->refresh();
    // A stream id of -1 stands for a source without audio, which has no output volume to set.
    const bool hasAudio = m_source->audioStreamId != -1;
    ui->outputVolume->setEnabled(hasAudio);
    ui->spxOutputVolume->setEnabled(hasAudio);
    m_volumePage->refresh();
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
        // The index is -1 after setAudioMode has taken the tabs out. For an audio-only item they
        // are not put back, so there is nothing to disable.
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
    // Not null here, since recordHasVideo has already required a loaded item.
    const std::unique_ptr<CIInput> working = workingRecord();
    const CIInput& record = *working;
    const QSize frame = sourceFrame();
    const int num = record.mediaInfo.displayAspectNum;
    const int den = record.mediaInfo.displayAspectDen;
    MvEditPreview::setupViewer(source, source->calcVideoHint(frame, num, den), 0, frame, num, den,
                               MvEditGeometry::focusRect(record.crop.left, record.crop.top,
                                                         record.crop.width, record.crop.height),
                               m_cropPage->minimum());
    m_cropPage->applyKeepAspectRatio(true);
    // The output viewer starts from the source's frame and changes size and aspect together. For a
    // 1920x1080 source, an output of 1280x720 gives a 1280x720 viewer frame, while an output with
    // width 0 keeps 1920x1080.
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
    // The watermark rectangle can be seen only while the watermark is enabled; the crop rectangle
    // on the source viewer is always shown for a video.
    output->setShowFocusZone(m_watermarkPage->helper().enabled);
}

void MvVideoEditor::restoreTabs()
{
    // Crop goes in before Watermark, so that the watermark's index is counted with the crop tab
    // already in place.
    if (ui->tabVideoEdit->indexOf(ui->pageCrop) < 0)
        ui->tabVideoEdit->insertTab(Tab_Crop, ui->pageCrop, tr("Crop"));
    if (ui->tabVideoEdit->indexOf(ui->pageWatermark) < 0)
        ui->tabVideoEdit->insertTab(Tab_Watermark, ui->pageWatermark, tr("Watermark"));
}

void MvVideoEditor::setAudioMode()
{
    for (QWidget* page : { ui->pageWatermark, ui->pageCrop }) {
        const int at = ui->tabVideoEdit->indexOf(page);
        // removeTab does not delete the page, so its widgets stay valid for the page objects and
        // restoreTabs can insert it again.
        if (at >= 0)
            ui->tabVideoEdit->removeTab(at);
    }
    enableVideoEffect(false);
}

void MvVideoEditor::enableVideoEffect(bool enable)
{
    // The casts give the braced list one element type, without which the loop would not compile.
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
    // Only into the item the working settings were taken from.
    if (item != m_item || !m_model->isItemValid(item))
        return false;
    CIInput* record = item->input();
    MvCropHelper* crop = item->mvCropHelper();
    MvWatermarkHelper* mark = item->mvWatermarkHelper();
    // The three records are checked before the first write, so a false return leaves the item
    // untouched.
    if (!record || !crop || !mark)
        return false;

    // Only the pages' settings: the rest of the record stays the item's own.
    const MvEditSettings settings = workingSettings();
    settings.writeEffect(*record);
    settings.writeVolume(*record);
    settings.writeTrim(*record);
    settings.writeCrop(*record, *crop);
    settings.writeWatermarkPlace(*record);
    // Starts from no watermark file. It is set again below only if the watermark is used;
    // otherwise the record would go on pointing at the file chosen before.
    record->waterMark.file = nullptr;

    const MvWatermarkHelper& working = m_watermarkPage->helper();
    // When no text picture can be copied, the item is marked as failed only if there is a text; an
    // empty text has nothing to render.
    settings.writeWatermarkChoices(*mark);
    // The rendered text reaches the item's own picture file only now.
    if (mark->copyTextImageFrom(working))
        mark->textImageFailed = working.textImageFailed;
    else
        mark->textImageFailed = !working.text.isEmpty();
    // A picture needs a file, and a text needs both its words and a picture in the item's own
    // helper, so this test must follow the copy above. An enabled text whose item has no picture
    // file leaves the record's file null.
    const bool used = working.enabled
        && ((!working.textMode && !working.pictureFile.isEmpty())
            || (working.textMode && !working.text.isEmpty()
                && !mark->textImageFile.isEmpty()));
    if (used) {
        mark->selectEngineFile(record->waterMark);
        MvEditGeometry::storeRelativeArea(*mark, record->waterMark, m_watermarkPage->area());
    }
    // The choice is only handed back: this method writes to the one item, and applying the
    // settings to others is up to the caller. It is not set when the method returns false.
    applyToAll = ui->chkApplyToAll->isChecked();
    // Written past the item's own update: its row still shows the old length and size.
    m_model->itemChanged(item);
    return true;
}

QString MvVideoEditor::itemWatermarkFileAfterApply() const
{
    // Foretells the file GetEditParams would leave in the record, without writing anything. The
    // conditions mirror its test for a used watermark, so a change to one has to be made in the
    // other. It reads m_item unchecked, which isParamsChanged has tested by then.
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
    // Both sides are brought into the same settings form, so values the pages do not edit cannot
    // count as a change.
    const MvEditSettings item = MvEditSettings::of(*itemRecord, crop, mark);
    const MvEditSettings work = workingSettings();
    // These five groups match the ones GetEditParams writes. A new group needs a place in both, or
    // its edits would be dropped without the save question being asked.
    if (!item.sameEffect(work) || !item.sameVolume(work) || !item.sameTrim(work)
        || !item.sameCrop(work) || !item.sameWatermark(work))
        return true;
    // A text that could not be rendered, or a first rendering, changes the engine's file.
    return fileNameOf(itemRecord->waterMark.file) != itemWatermarkFileAfterApply();
}

MvEditSettings MvVideoEditor::workingSettings() const
{
    MvEditSettings settings = m_settings;
    // The watermark choices live in the page's helper, not in m_settings, so they are merged into
    // a copy before comparing or writing.
    settings.takeWatermarkChoices(m_watermarkPage->helper());
    return settings;
}

std::unique_ptr<CIInput> MvVideoEditor::workingRecord() const
{
    if (!hasRecord())
        return nullptr;
    // Built anew on each call from the untouched source copy, so the caller may alter the result,
    // as InitMVPreview does with the trim, without touching the working settings.
    auto record = std::make_unique<CIInput>(*m_source);
    m_settings.writeRecord(*record);
    // Points the copy at the panel's own watermark file, so a preview shows the edited mark before
    // it has been applied to the item.
    m_watermarkPage->helper().selectEngineFile(record->waterMark);
    return record;
}

void MvVideoEditor::resetAll()
{
    on_effectReset();
    m_trimPage->reset();
    m_cropPage->reset();
    // A source without picture has no frame to mark: its page stays as loaded.
    if (recordHasVideo())
        m_watermarkPage->reset();
}

void MvVideoEditor::resetCurrentPage()
{
    // The page is told by its widget, not by its tab number, because numbers shift when
    // setAudioMode removes tabs.
    QWidget* shown = ui->tabVideoEdit->currentWidget();
    if (shown == ui->pageEffect)
        on_effectReset();
    else if (shown == ui->pageTrim)
        m_trimPage->reset();
    else if (shown == ui->pageCrop)
        m_cropPage->reset();
    else if (shown == ui->pageWatermark && recordHasVideo())
        m_watermarkPage->reset();
}

MvVideoModelItem* MvVideoEditor::editItem() const
{
    return m_item;
}

MvCropHelper MvVideoEditor::workingCropHelper() const
{
    // Only the two aspect choices are carried over; the other fields keep the helper's defaults.
    MvCropHelper helper;
    helper.keepAspectRatio = m_settings.crop.keepAspectRatio;
    helper.aspectRatioMode = m_settings.crop.aspectRatioMode;
    return helper;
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
    // Controls can change before an item is loaded, and workingRecord would then return null.
    if (!hasRecord())
        return;
    // The loudness sent is worked out from two settings: the preview slider and the output volume
    // being edited.
    MvEditPreview::sendEffect(m_previewer, workingRecord()->effect,
                              MvEditPreview::previewVolume(ui->previewVolume, m_settings.volume));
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

// ---- Preview --------------------------------------------------------------------------------

bool MvVideoEditor::InitMVPreview(bool keepTrim)
{
    // An existing previewer is kept whatever keepTrim says, so a paused preview resumes with the
    // range it was made for. Switching between whole source and section needs a stop first.
    if (m_previewer)
        return true;
    if (!hasRecord())
        return false;
    m_previewer = MvEditPreview::createPreviewer(this);
    // The previewer's record is the item's with the working settings, its volume and its
    // watermark area then turned into the preview's units.
    const std::unique_ptr<CIInput> record = workingRecord();
    // Zero start and length stand for the whole source. Only this copy is changed; the trim being
    // edited stays in m_settings.
    if (!keepTrim) {
        record->trimStart = 0;
        record->trimLength = 0;
    }
    const bool hasVideo = recordHasVideo();
    QSize sourceView(100, 100);
    QSize outputView(100, 100);
    QSize decode(100, 100);
    if (hasVideo) {
        // Sets up the viewers with the current rectangles first, since the view sizes are read
        // back from them just below.
        updateVideoPages();
        sourceView = ui->wdgOrgVideo->inputVideoSize();
        outputView = ui->wdgOutVideo->inputVideoSize();
        decode = MvEditPreview::decodeSize(sourceFrame());
    }
    double scaleX = 1.0;
    double scaleY = 1.0;
    MvEditPreview::prepareRecord(*record,
                                 MvEditPreview::previewVolume(ui->previewVolume,
                                                              m_settings.volume),
                                 outputView, m_output, &scaleX, &scaleY);
    // prepareRecord has filled in the scales from output to preview size; the watermark page needs
    // them for changes made while the preview runs.
    m_watermarkPage->setPreviewScale(scaleX, scaleY);
    const bool ok = m_previewer->Init(hasVideo, sourceView, outputView, decode, false,
                                      window()->winId(), record.get());
    // The bar starts where playing will start: at 0 for the whole source, or at 12 for a section
    // whose trim starts at 12.
    UpdatePlayPos(int(record->trimStart), durationSeconds());
    // A previewer that failed to start is dropped, so the next Play tries again with a new one
    // instead of reusing it.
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
    // Differs from on_play only when a new previewer has to be made, which then keeps the trim
    // range.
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
    // Stepping by frames needs a picture, so it stays off for audio.
    ui->btnStepFrame->setEnabled(recordHasVideo());
    ui->btnPlayTrim->setEnabled(false);
    ui->btnStop->setEnabled(true);
    // The position is asked for at once, so the trim buttons do not have to wait for the first
    // progress report.
    int position = 0;
    if (m_previewer && m_previewer->GetProgress(&position))
        m_trimPage->updateTakeButtons(position, true);
}

void MvVideoEditor::onPreviewPaused()
{
    // Step and Stop stay enabled and Play Trim stays disabled, because the paused previewer still
    // exists.
    ui->btnPause->hide();
    ui->btnPlay->show();
}

void MvVideoEditor::onPreviewStopped(bool)
{
    // Init calls this too, and for the very first item nothing is loaded yet.
    if (hasRecord())
        UpdatePlayPos(0, durationSeconds());
    ui->btnPause->hide();
    ui->btnPlay->show();
    ui->btnStepFrame->setEnabled(false);
    ui->btnStop->setEnabled(false);
    // UpdatePlayPos above may have enabled these buttons, as the previewer can still exist at that
    // point; this switches them off.
    m_trimPage->updateTakeButtons(0, false);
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
    // While the user is moving the bar, progress reports must not pull it back to the playing
    // position.
    if (!m_seeking && hasRecord())
        UpdatePlayPos(nProgress, durationSeconds());
}

void MvVideoEditor::on_playPosPreChanged(int)
{
    // Without a previewer the flag would never be cleared, as on_playPosChanged needs one too. It
    // would then hold back the progress of the next preview.
    if (m_previewer)
        m_seeking = true;
}

void MvVideoEditor::on_playPosChanged(int nPlayPos)
{
    // A drag shows key frames as it goes; its end seeks here.
    if (m_previewer && m_seeking && !ui->trimSeekingBar->isSliderDown()) {
        m_previewer->SeekPos(nPlayPos);
        // Cleared after the seek, so progress reported during the call does not move the bar.
        m_seeking = false;
    }
}

void MvVideoEditor::UpdatePlayPos(int position, int duration)
{
    // If the value differs from the shown one, this calls on_playPosChanged, which does nothing
    // while m_seeking is false.
    ui->trimSeekingBar->setValue(position);
    ui->labelCurrentTime->setText(tr("%1").arg(MvEditPreview::clockText(position)));
    ui->labelTotalTime->setText(tr("%1").arg(MvEditPreview::clockText(duration)));
    // Without a preview there is no position to take.
    m_trimPage->updateTakeButtons(position, m_previewer != nullptr);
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
    // The button shows the present state, so clicking the "on" picture mutes. The disabled slider
    // is what records the mute: previewVolume reads it back, and the slider keeps its value for
    // later.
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
    // The volume is filled in even when muted; the return value tells whether sound is on.
    volume = ui->previewVolume->value();
    return ui->previewVolume->isEnabled();
}

void MvVideoEditor::setPreviewVolume(bool soundOn, int volume)
{
    ui->previewVolume->setValue(volume);
    ui->btnSpeakerOff->setVisible(!soundOn);
    ui->btnSpeakerOn->setVisible(soundOn);
    ui->previewVolume->setEnabled(soundOn);
    // Called explicitly because setValue sends no signal for an unchanged value, and when it does
    // send one, the slider's enabled state is still the old one.
    onPreviewVolumeChanged();
}

// ---- Events ---------------------------------------------------------------------------------

bool MvVideoEditor::eventFilter(QObject* watched, QEvent* event)
{
    bool filtered = false;
    // The call's own result says whether the key was dealt with, and filtered holds the answer to
    // give the event system. Other events take the normal way.
    if (MvRectSpinBinding::filterKeyPress(watched, event, ui->edtWatermarkText, m_cropPage->spins(),
                                          m_watermarkPage->spins(), &filtered))
        return filtered;
    return QFrame::eventFilter(watched, event);
}

void MvVideoEditor::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The form's texts are set first, so that the refilled combo boxes and the time labels of
        // the loaded item are not overwritten by them.
        ui->retranslateUi(this);
        retranslateUi();
    }
    QFrame::changeEvent(event);
}
