/*
 * Runs the multi-page item editor: it copies one item's records into working settings, lets the
 * 3D, crop, effect, watermark and audio pages edit them, and writes them back on request.
 * setEditItem() goes through loadEditRecords() and findEditRecords(), which pick the records to
 * edit, and then refreshControls() shows them. The pages work on the shared m_settings, while
 * m_source stays as loaded. workingRecord() joins the two for the labels and the apply-to-all
 * calls, and applySettings() writes only the enabled pages into the item. Pages are bound only
 * while m_inputLoaded is true, so a load must succeed before anything can be edited or applied.
 */
#include "editing/mvvideoeditorex.h"

#include "ui_mvvideoeditorex.h"

#include "editing/mv3dpage.h"
#include "editing/mvcroppage.h"
#include "editing/mveditgeometry.h"
#include "editing/mveffectpage.h"
#include "editing/mvrectspinbinding.h"
#include "editing/mvsliderscrub.h"
#include "editing/mvtransportkeys.h"
#include "editing/mvtrimitem.h"
#include "editing/mvvolumepage.h"
#include "editing/mvwatermarkpage.h"
#include "model/mveditsettings.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"

#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "framework/jomessagebox.h"
#include "framework/joplaintext.h"
#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"

#include <QEvent>
#include <QDir>
#include <QFileInfo>

#include <cstring>

namespace {

using Item = MvVideoModelItem;

// A path with this prefix names a local file and is checked on disk before editing; a path without
// it is loaded with no such check.
const char* const kFilePrefix = "ufile:";

// The records are packed: fields are read by value, never bound to references.
template <typename T>
T value(T v)
{
    return v;
}

} // namespace

// The pages are built before connectControls(), which needs them. They receive a function instead
// of the previewer pointer, because m_previewer can still be null here and may change later; the
// lambda reads its current value at each call.
MvVideoEditorEx::MvVideoEditorEx(QWidget* parent)
    : QFrame(parent)
    , ui(new Ui::MvVideoEditorEx)
    , m_source(new CIInput)
{
    ui->setupUi(this);
    m_3DPage = new Mv3DPage({ ui->chk3DEnable, ui->radio3DAnaglyph, ui->radio3DSplitScreen,
                              ui->cmb3DAnaglyph, ui->radio3DSide, ui->radio3DSideHalf,
                              ui->radioTopBottom, ui->radioTopBottomHalf, ui->chk3DSwitchLR,
                              ui->slider3DDepth, ui->spin3DDepth },
                            [this] { return m_previewer; }, this);
    m_cropPage = new MvCropPage({ ui->spinCropLeft, ui->spinCropTop, ui->spinCropWidth,
                                  ui->spinCropHeight, ui->chkKeepAspectRatio,
                                  ui->cmbAspectRatioMode, ui->cmbZoomMode, ui->btnCropDetect,
                                  ui->frmOrgVideoViewer },
                                QSize(16, 16), [this] { return m_previewer; }, this);
    m_watermarkPage = new MvWatermarkPage(
        { ui->chkWatermarkEnable, ui->radioWatermarkText, ui->radioWatermarkPic,
          ui->edtWatermarkText, ui->btnWatermarkTextFont, ui->btnWatermarkTextColor,
          ui->edtWatermarkPic, ui->btnWatermarkPicSel, ui->spinWatermarkLeft,
          ui->spinWatermarkTop, ui->spinWatermarkWidth, ui->spinWatermarkHeight,
          ui->spinWatermarkTransparent, ui->frmOutVideoViewer },
        [this] { return m_previewer; }, this);
    m_effectPage = new MvEffectPage({ ui->sliderBrightness, ui->spinBrightness, ui->sliderContrast,
                                      ui->spinContrast, ui->sliderSaturation, ui->spinSaturation,
                                      ui->sliderHue, ui->spinHue, ui->chkDeinterlacing },
                                    [this] { sendEffectWithPreviewVolume(); }, this);
    m_volumePage = new MvVolumePage(ui->outputVolume, ui->spinOutputVolume,
                                    [this] { sendEffectWithPreviewVolume(); }, this);
    // The load error names the file: shown as it is, never as markup.
    JoPlainText::makePlain(ui->labelLoadError);
    // Zeroed so that no field is indeterminate before the first load; loadEditRecords() later
    // overwrites the whole record.
    std::memset(m_source.get(), 0, sizeof(CIInput));
    ui->labelLoadError->hide();

    // Filled before connectControls(), so a change signal sent by a page during filling reaches no
    // slot of this panel.
    fillComboBoxes();
    // The two viewers and the text field send their events through eventFilter(), which turns key
    // presses over to the crop and watermark spin boxes.
    ui->frmOrgVideoViewer->installEventFilter(this);
    ui->frmOutVideoViewer->installEventFilter(this);
    ui->edtWatermarkText->installEventFilter(this);

    initPlayControls();
    ui->frmOrgVideoContainer->hide();
    ui->btnApplyToAll->hide();
    ui->cmbChildItem->hide();
    connectControls();
    showEditPage(EditPage_3D);
    // Nothing is loaded yet: nothing may be edited.
    refreshControls(true);
}

// Playback is stopped and the preview torn down while ui can still be used. Deleting ui frees only
// the struct of pointers; the widgets are children of the panel and go with the base class.
MvVideoEditorEx::~MvVideoEditorEx()
{
    if (m_previewer)
        m_previewer->Stop();
    uninitMvPreview();
    delete ui;
}

void MvVideoEditorEx::connectControls()
{
    connect(ui->btn3D, &QToolButton::clicked, this, &MvVideoEditorEx::onShow3DPage);
    connect(ui->btnCrop, &QToolButton::clicked, this, &MvVideoEditorEx::onShowCropPage);
    connect(ui->btnEffect, &QToolButton::clicked, this, &MvVideoEditorEx::onShowEffectPage);
    connect(ui->btnWatermark, &QToolButton::clicked, this, &MvVideoEditorEx::onShowWatermarkPage);
    connect(ui->btnAudio, &QToolButton::clicked, this, &MvVideoEditorEx::onShowAudioPage);
    connect(ui->cmbChildItem, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MvVideoEditorEx::onPreviewChildItemChanged);

    // Only the 3D page needs a slot of its own: its settings change the output size labels and the
    // viewer layout. The other pages' changes are passed straight on as editSettingChanged.
    connect(m_3DPage, &Mv3DPage::changed, this, &MvVideoEditorEx::on3DSettingChanged);
    connect(m_cropPage, &MvCropPage::changed, this, &MvVideoEditorEx::editSettingChanged);

    connect(m_effectPage, &MvEffectPage::changed, this, &MvVideoEditorEx::editSettingChanged);
    connect(m_watermarkPage, &MvWatermarkPage::changed, this,
            &MvVideoEditorEx::editSettingChanged);

    connect(m_volumePage, &MvVolumePage::changed, this, &MvVideoEditorEx::editSettingChanged);
    connect(ui->btnApplyToAll, &QPushButton::clicked, this,
            &MvVideoEditorEx::onBtnApplyToAllClicked);
    connect(ui->btnRestoreDefaults, &QPushButton::clicked, this,
            &MvVideoEditorEx::onBtnRestoreDefaultsClicked);

    connect(ui->btnPlay, &QToolButton::clicked, this, &MvVideoEditorEx::onBtnPlayClicked);
    connect(ui->btnPause, &QToolButton::clicked, this, &MvVideoEditorEx::onBtnPauseClicked);
    connect(ui->btnStepFrame, &QToolButton::clicked, this,
            &MvVideoEditorEx::onBtnStepFrameClicked);
    connect(ui->btnStop, &QToolButton::clicked, this, &MvVideoEditorEx::onBtnStopClicked);
    connect(ui->btnSpeakerOn, &QToolButton::clicked, this,
            &MvVideoEditorEx::onBtnSpeakerOnClicked);
    connect(ui->btnSpeakerOff, &QToolButton::clicked, this,
            &MvVideoEditorEx::onBtnSpeakerOffClicked);
    connect(ui->previewVolume, &QSlider::valueChanged, this,
            &MvVideoEditorEx::onPreviewVolumeChanged);
    // Qt emits actionTriggered for a user's move before the new value is announced by
    // valueChanged. A setValue() from code sends valueChanged alone.
    connect(ui->playSeekingBar, &QSlider::actionTriggered, this,
            &MvVideoEditorEx::onPlaySeekingBarPlayPosPreChanged);
    connect(ui->playSeekingBar, &QSlider::valueChanged, this,
            &MvVideoEditorEx::onPlaySeekingBarPlayPosChanged);

    // No trim range here: I and O are left alone.
    const auto previewer = [this] { return m_previewer; };
    auto* keys = new MvTransportKeys(this, previewer);
    connect(keys, &MvTransportKeys::playRequested, this, &MvVideoEditorEx::onBtnPlayClicked);
    connect(keys, &MvTransportKeys::pauseRequested, this, &MvVideoEditorEx::onBtnPauseClicked);
    auto* scrub = new MvSliderScrub(ui->playSeekingBar, previewer);
    connect(scrub, &MvSliderScrub::dragEnded, this, &MvVideoEditorEx::onPlaySeekingBarPlayPosChanged);
}

void MvVideoEditorEx::fillComboBoxes()
{
    m_3DPage->fillComboBoxes();
    m_cropPage->fillComboBoxes();
}

// ---- Loading --------------------------------------------------------------------------------

bool MvVideoEditorEx::findEditRecords(Item* item, int& childIndex, EditRecords& records)
{
    // Finds the records that editing item works on. An item with its own input record is its own
    // source; otherwise one of its parts is. childIndex goes in as the wanted row and comes out as
    // the row used, and it stays unchanged for an item with its own input.
    records = EditRecords();
    if (!item)
        return false;
    Item* source = item;
    // Only a merged item, or a trim item that is merged, may borrow the input of a part. Any other
    // item without an input record is refused.
    if (!item->input()) {
        const int count = item->itemCount();
        int chosen = -1;
        if (item->itemType() == Item::Type_MergedItem) {
            // A merged item without parts has nothing to edit.
            if (count <= 0)
                return false;
            if (childIndex >= 0 && childIndex < count) {
                chosen = childIndex;
            } else {
                // Row 0 is the fallback, so a merged item whose parts all lack a picture can still
                // be edited. With parts of audio, video, video and childIndex -1, the loop stops
                // at row 1 and that becomes the chosen part.
                chosen = 0;
                for (int row = 0; row < count; ++row) {
                    const CIInput* record = item->item(row) ? item->item(row)->input() : nullptr;
                    if (record && record->mediaInfo.hasVideo) {
                        chosen = row;
                        break;
                    }
                }
            }
        } else if (item->itemType() == Item::Type_TrimItem) {
            auto* trim = qobject_cast<MvTrimItem*>(item);
            if (!trim || !trim->isMerged() || count <= 0)
                return false;
            // A valid wanted row is kept, and anything else becomes row 0; unlike above, there is
            // no search for a part with a picture.
            chosen = (childIndex >= 0 && childIndex < count) ? childIndex : 0;
        } else {
            return false;
        }
        source = item->item(chosen);
        if (!source)
            return false;
        // Written only once the part is known to exist, so a missing part leaves the caller's
        // index as it was.
        childIndex = chosen;
        records.hasChildren = true;
    }
    records.input = source->input();
    records.crop = source->mvCropHelper();
    records.watermark = source->mvWatermarkHelper();

    // The output record is looked up from the item itself, not from the chosen part. An item
    // without outputs takes its parent's, but only if it is a part of a merged item or of a merged
    // trim item; otherwise there is no holder and the search fails.
    Item* holder = item;
    if (item->outputCount(false) == 0) {
        Item* parent = item->parentItem();
        holder = nullptr;
        if (parent && item->itemType() == Item::Type_MediaInput
            && parent->itemType() == Item::Type_MergedItem) {
            holder = parent;
        } else if (parent && item->itemType() == Item::Type_TrimMediaItem
                   && parent->itemType() == Item::Type_TrimItem) {
            auto* trim = qobject_cast<MvTrimItem*>(parent);
            if (trim && trim->isMerged())
                holder = parent;
        }
    }
    records.output = holder ? holder->output(0, false) : nullptr;
    // All four records are required, so callers may use each pointer without a check after a true
    // result.
    return records.input && records.crop && records.watermark && records.output;
}

bool MvVideoEditorEx::loadEditRecords()
{
    // Unloads first: every early return below then leaves the pages unbound and no output set, so
    // no page can go on editing the settings of the item loaded before.
    m_output = nullptr;
    m_inputLoaded = false;
    bindPages(false);
    m_loadError.clear();
    if (!m_item || !m_model)
        return false;
    EditRecords records;
    // m_childIndex is passed by reference and receives the row that was really chosen.
    if (!findEditRecords(m_item, m_childIndex, records)) {
        m_loadError = tr("This item cannot be edited.");
        return false;
    }
    m_hasChildren = records.hasChildren;

    // The path sits in a fixed-size array, so the length is bounded by the array size; a path that
    // fills it without a terminator is not read past its end.
    const QByteArray path(records.input->filePath,
                          int(qstrnlen(records.input->filePath, sizeof(records.input->filePath))));
    // The prefix is cut off by its length of 6: "ufile:/a/b.mp4" is looked up as "/a/b.mp4". A
    // missing file fails the load here, before any record is copied.
    if (path.startsWith(kFilePrefix)) {
        const QString local = QString::fromUtf8(path.mid(int(std::strlen(kFilePrefix))));
        if (!QFileInfo::exists(local)) {
            m_loadError = tr("The source file \"%1\" cannot be found. It may have been moved, "
                             "renamed or deleted, so the item cannot be edited.")
                              .arg(QDir::toNativeSeparators(local));
            return false;
        }
    }

    *m_source = *records.input;
    // Working copies are taken here, so edits on the pages leave the item's records alone until
    // they are applied.
    m_settings = MvEditSettings::of(*records.input, records.crop, records.watermark);
    m_output = records.output;

    // The watermark page takes its own helper copy while still unbound. Binding comes last because
    // it hands out m_settings, m_source and m_output, which must all be filled by then.
    m_watermarkPage->loadFrom(*records.watermark);
    m_inputLoaded = true;
    bindPages(true);
    return true;
}

// The pages edit the working settings only while they hold a loaded item.
void MvVideoEditorEx::bindPages(bool loaded)
{
    // The pages are given the addresses of members. Loading another part assigns into the same
    // m_settings and *m_source, so these objects must not be reallocated while pages are bound.
    // Null for both means that there is nothing to edit.
    MvEditSettings* settings = loaded ? &m_settings : nullptr;
    const CIInput* source = loaded ? m_source.get() : nullptr;
    m_3DPage->setSettings(settings, source);
    m_cropPage->setSettings(settings, source);
    m_effectPage->setSettings(settings, source);
    m_volumePage->setSettings(settings);
    m_watermarkPage->setSettings(settings, source, loaded ? m_output : nullptr);
}

// Makes item the one being edited and returns whether its records could be loaded. A null item or
// one without a model clears the panel; a failed load keeps m_item but leaves the pages unbound
// and shows the load error.
bool MvVideoEditorEx::setEditItem(Item* item)
{
    if (!item || !item->model()) {
        m_item = nullptr;
        m_model = nullptr;
        m_inputLoaded = false;
        bindPages(false);
        m_output = nullptr;
        m_loadError = tr("There is no item to edit.");
        refreshControls(true);
        return false;
    }
    m_item = item;
    m_model = item->model();
    // No row is wanted yet, so findEditRecords() chooses the part itself.
    m_childIndex = -1;
    m_hasChildren = false;

    // Clearing, filling and selecting in the combo box all emit currentIndexChanged. Without the
    // guard, onPreviewChildItemChanged() would take these for a user's choice and reload a part in
    // the middle of the setup.
    m_guardChildList = true;
    ui->cmbChildItem->clear();
    m_guardChildList = false;

    const bool ok = loadEditRecords();
    if (m_hasChildren) {
        m_guardChildList = true;
        for (int row = 0; row < item->itemCount(); ++row) {
            Item* child = item->item(row);
            // Only the parts: the "Outputs" row of an item with several outputs has no
            // picture of its own to edit.
            if (!child || !child->input())
                continue;
            const QString name = child->name();
            // The child's row is stored as item data because skipped children make positions and
            // rows differ: if row 0 is skipped, the entry at position 0 stands for row 1.
            ui->cmbChildItem->addItem(name, row);
            ui->cmbChildItem->setItemData(ui->cmbChildItem->count() - 1, JoPlainText::toolTip(name),
                                          Qt::ToolTipRole);
        }
        // Translates the chosen row back to its position in the list; findData() gives -1 if the
        // row is not listed, which leaves nothing selected.
        ui->cmbChildItem->setCurrentIndex(ui->cmbChildItem->findData(m_childIndex));
        m_guardChildList = false;
    }
    refreshControls(!ok);
    return ok;
}

Item* MvVideoEditorEx::editItem() const
{
    return m_item;
}

QString MvVideoEditorEx::loadError() const
{
    return m_loadError;
}

bool MvVideoEditorEx::recordHasVideo() const
{
    return m_inputLoaded && m_source->mediaInfo.hasVideo;
}

bool MvVideoEditorEx::outputHasVideo() const
{
    return m_output && value(m_output->audioOnly) != 1;
}

// The output's own size counts only if both sides are positive; otherwise the source's size is
// used. An output of 0x0 or 1280x0 with a 1920x1080 source gives 1920x1080. Without an output, or
// without a record to fall back on, the result is an invalid QSize.
QSize MvVideoEditorEx::outputFrameSize(const CIInput* record, const COOutput* output)
{
    if (!output)
        return QSize();
    if (output->width > 0 && output->height > 0)
        return QSize(output->width, output->height);
    return record ? QSize(record->mediaInfo.width, record->mediaInfo.height) : QSize();
}

QSize MvVideoEditorEx::outputFrameSize() const
{
    return outputFrameSize(m_inputLoaded ? m_source.get() : nullptr, m_output);
}

// A positive channel count of the output wins. Otherwise the count comes from the source stream
// whose id matches the record's chosen audio stream, and it is 0 if no stream matches.
int MvVideoEditorEx::outputChannels(const CIInput* record, const COOutput* output)
{
    if (!output)
        return 0;
    if (output->channels > 0 || !record)
        return output->channels;
    // A profile that keeps the source's channels stores 0 for them.
    const int streamId = record->audioStreamId;
    // The stored stream count is clamped to the array's capacity, so a larger or negative count
    // cannot lead the loop outside audioStreams.
    const int count = qBound(0, int(record->mediaInfo.audioStreamCount), int(AV_MAX_AUDIO_STREAMS));
    for (int n = 0; n < count; ++n) {
        if (record->mediaInfo.audioStreams[n].streamId == streamId)
            return record->mediaInfo.audioStreams[n].channels;
    }
    return 0;
}

// Brings every control in line with the loaded state. With clear set, the pages are disabled, the
// labels lose their values and the error is shown if there is one; at construction there is none,
// so the label stays hidden.
void MvVideoEditorEx::refreshControls(bool clear)
{
    ui->labelLoadError->setText(clear ? m_loadError : QString());
    ui->labelLoadError->setVisible(clear && !m_loadError.isEmpty());
    if (clear) {
        updatePageStates(true);
        updateSourceInfo(nullptr);
        updateOutputInfo(nullptr, nullptr);
        ui->cmbChildItem->hide();
        refreshPreviewControls(true);
        return;
    }

    updatePageStates(false);
    // An item with children gets the source labels without values, since the loaded record
    // describes just one of its parts.
    updateSourceInfo(m_hasChildren ? nullptr : m_source.get());
    // The temporary record lives until the end of this statement, so updateOutputInfo() may read
    // the pointer but must not keep it.
    updateOutputInfo(workingRecord().get(), m_output);
    ui->cmbChildItem->setVisible(m_hasChildren);

    m_3DPage->refresh();

    m_cropPage->refresh();

    m_effectPage->refresh();

    m_watermarkPage->setArea(MvEditGeometry::watermarkArea(*m_source, m_output));
    m_watermarkPage->refresh();

    m_volumePage->refresh();

    refreshPreviewControls(false);
}

// Asks the model what may be edited on the item. Crop, effect and watermark share the video
// answer, while 3D and audio have their own. The enabled state set here later decides which pages
// are compared, reset and written.
void MvVideoEditorEx::updatePageStates(bool disableAll)
{
    const bool can3D = !disableAll && m_model && m_model->is3DEditCanPerformed(m_item);
    const bool canVideo = !disableAll && m_model && m_model->isVideoEditCanPerformed(m_item);
    const bool canAudio = !disableAll && m_model && m_model->isAudioEditCanPerformed(m_item);
    ui->btn3D->setEnabled(can3D);
    ui->page3D->setEnabled(can3D);
    // The casts give all list entries one type; a braced list of QToolButton and QWidget pointers
    // could not be deduced for the loop.
    for (QWidget* widget : { static_cast<QWidget*>(ui->btnCrop), ui->pageCrop,
                             static_cast<QWidget*>(ui->btnEffect), ui->pageEffect,
                             static_cast<QWidget*>(ui->btnWatermark), ui->pageWatermark })
        widget->setEnabled(canVideo);
    ui->btnAudio->setEnabled(canAudio);
    ui->pageAudio->setEnabled(canAudio);

    // Leaves a disabled or empty page for the first usable one in the order 3D, crop, audio. An
    // item that allows only audio editing thus moves from the 3D page to the audio page. If
    // nothing is allowed, the page shown stays and the buttons below are disabled.
    if (can3D || canVideo || canAudio) {
        QWidget* shown = ui->stackedWidget->currentWidget();
        if (!shown->isEnabled() || shown == ui->pageNone)
            showEditPage(can3D ? EditPage_3D : canVideo ? EditPage_Crop : EditPage_Audio);
    }
    const bool shownEnabled = isPageShownEnabled();
    ui->btnApplyToAll->setEnabled(shownEnabled);
    ui->btnRestoreDefaults->setEnabled(shownEnabled);
}

// The one mapping from page numbers to widgets. Unknown numbers give null, which callers treat as
// no page.
QWidget* MvVideoEditorEx::pageWidget(int page) const
{
    switch (page) {
    case EditPage_3D:
        return ui->page3D;
    case EditPage_Crop:
        return ui->pageCrop;
    case EditPage_Effect:
        return ui->pageEffect;
    case EditPage_Watermark:
        return ui->pageWatermark;
    case EditPage_Audio:
        return ui->pageAudio;
    default:
        return nullptr;
    }
}

bool MvVideoEditorEx::isPageShownEnabled() const
{
    QWidget* shown = ui->stackedWidget->currentWidget();
    return shown && shown != ui->pageNone && shown->isEnabled();
}

// Switches the page without asking whether it is enabled; the two buttons follow the page's state
// instead. The source preview is shown only beside the crop and effect pages, and "Apply to all"
// only for the effect and watermark pages.
void MvVideoEditorEx::showEditPage(int page)
{
    QWidget* widget = pageWidget(page);
    if (!widget)
        return;
    ui->stackedWidget->setCurrentWidget(widget);
    // All five buttons are set from the page number, so a second click on the button of the page
    // already shown cannot leave it unchecked.
    ui->btn3D->setChecked(page == EditPage_3D);
    ui->btnCrop->setChecked(page == EditPage_Crop);
    ui->btnEffect->setChecked(page == EditPage_Effect);
    ui->btnWatermark->setChecked(page == EditPage_Watermark);
    ui->btnAudio->setChecked(page == EditPage_Audio);
    ui->frmOrgVideoContainer->setVisible(page == EditPage_Crop || page == EditPage_Effect);
    ui->btnApplyToAll->setVisible(page == EditPage_Effect || page == EditPage_Watermark);
    const bool enabled = widget->isEnabled();
    ui->btnApplyToAll->setEnabled(enabled);
    ui->btnRestoreDefaults->setEnabled(enabled);
}

int MvVideoEditorEx::currentEditPage() const
{
    QWidget* shown = ui->stackedWidget->currentWidget();
    // Tries each number from EditPage_3D to EditPage_Audio. A page numbered outside this range
    // would be reported as EditPage_None and be left out by onAllSettingReset() too.
    for (int page = EditPage_3D; page <= EditPage_Audio; ++page) {
        if (pageWidget(page) == shown)
            return page;
    }
    return EditPage_None;
}

// A page hidden behind the current one still counts as enabled, because hiding a widget does not
// disable it. Disabling a parent does, so with the whole panel disabled no page would count as
// changed or be written.
bool MvVideoEditorEx::isEditPageEnabled(int page) const
{
    QWidget* widget = pageWidget(page);
    return widget && widget->isEnabled();
}

void MvVideoEditorEx::onShow3DPage()
{
    showEditPage(EditPage_3D);
}

void MvVideoEditorEx::onShowCropPage()
{
    showEditPage(EditPage_Crop);
}

void MvVideoEditorEx::onShowEffectPage()
{
    showEditPage(EditPage_Effect);
}

void MvVideoEditorEx::onShowWatermarkPage()
{
    showEditPage(EditPage_Watermark);
}

void MvVideoEditorEx::onShowAudioPage()
{
    showEditPage(EditPage_Audio);
}

// ---- Information labels ---------------------------------------------------------------------

void MvVideoEditorEx::updateSourceInfo(const CIInput* record)
{
    // The labels are composed from scratch each time. A null record leaves resolution and aspect
    // ratio without values and shows a dash for the channels.
    QString resolution = tr("Resolution:");
    QString aspect = tr("Aspect Ratio:");
    if (record && record->mediaInfo.hasVideo) {
        resolution += QStringLiteral(" %1*%2")
                          .arg(value(record->mediaInfo.width))
                          .arg(value(record->mediaInfo.height));
        const int num = record->mediaInfo.displayAspectNum;
        const int den = record->mediaInfo.displayAspectDen;
        if (num != 0 && den != 0)
            aspect += QStringLiteral(" %1:%2").arg(num).arg(den);
    }
    ui->labelOrgResolution->setText(resolution);
    ui->labelOrgAspectRatio->setText(aspect);

    QString channels = tr("Channels:");
    // Stream id -1 means that no audio stream is chosen and gives the dash. An id that matches no
    // stream leaves the label without a value.
    if (record && record->audioStreamId != -1) {
        const int streamId = record->audioStreamId;
        const int count = qBound(0, int(record->mediaInfo.audioStreamCount), int(AV_MAX_AUDIO_STREAMS));
        for (int n = 0; n < count; ++n) {
            if (record->mediaInfo.audioStreams[n].streamId == streamId) {
                channels += QStringLiteral(" %1").arg(value(record->mediaInfo.audioStreams[n].channels));
                break;
            }
        }
    } else {
        channels += QStringLiteral(" -");
    }
    ui->labelOrgChannels->setText(channels);
}

// Divides both numbers by their greatest common divisor, found by Euclid's method. For 1920 and
// 1080 the remainders are 840, 240, 120 and 0, so the divisor is 120 and the result 16:9. A zero
// or negative number returns false and changes nothing, which also keeps the division away from
// zero.
bool MvVideoEditorEx::reduceRatio(int& a, int& b)
{
    if (a <= 0 || b <= 0)
        return false;
    int x = a;
    int y = b;
    while (y != 0) {
        const int r = x % y;
        x = y;
        y = r;
    }
    a /= x;
    b /= x;
    return true;
}

void MvVideoEditorEx::updateOutputInfo(const CIInput* record, const COOutput* output)
{
    QString resolution = tr("Resolution:");
    QString eye = tr("Left/Right Eye Size:");
    QString aspect = tr("Aspect Ratio:");
    if (output && value(output->audioOnly) != 1) {
        const QSize size = outputFrameSize(record, output);
        const int w = size.width();
        const int h = size.height();
        // The 3D sizes apply only if the record has the 3D flag and a type other than 0; otherwise
        // the eye size label gets no value.
        const int type = record ? int(record->video3D.output3DType) : 0;
        if (record && (record->flags & CI_FLAG_3D) && type != 0) {
            QSize frame(w, h);
            QSize eyeSize(w, h);
            // Full layouts double the frame and keep the eye size; half layouts keep the frame and
            // halve the eye. For 1920x1080, side by side full gives a 3840x1080 frame with
            // 1920x1080 per eye, and side by side half gives 1920x1080 with 960x1080 per eye.
            // Types not listed keep w and h for both.
            switch (type) {
            case Mv3DPage::Output3D_SideBySideFull:
                frame = QSize(2 * w, h);
                break;
            case Mv3DPage::Output3D_SideBySideHalf:
                eyeSize = QSize(w / 2, h);
                break;
            case Mv3DPage::Output3D_TopBottomFull:
                frame = QSize(w, 2 * h);
                break;
            case Mv3DPage::Output3D_TopBottomHalf:
                eyeSize = QSize(w, h / 2);
                break;
            default:
                break;
            }
            resolution += QStringLiteral(" %1*%2").arg(frame.width()).arg(frame.height());
            eye += QStringLiteral(" %1*%2").arg(eyeSize.width()).arg(eyeSize.height());
        } else {
            resolution += QStringLiteral(" %1*%2").arg(w).arg(h);
        }
        int num = output->displayAspectNum;
        int den = output->displayAspectDen;
        // Without a stored ratio it is derived from w and h, not from the doubled 3D frame, so a
        // 1920x1080 output still shows 16:9 in a full layout.
        if (num == 0 || den == 0) {
            num = w;
            den = h;
            reduceRatio(num, den);
        }
        aspect += QStringLiteral(" %1:%2").arg(num).arg(den);
    }
    ui->labelOutResolution->setText(resolution);
    ui->labelOutLREyeResolution->setText(eye);
    ui->labelOutAspectRatio->setText(aspect);
    QString channels = tr("Channels:");
    channels += output ? QStringLiteral(" %1").arg(outputChannels(record, output))
                       : QStringLiteral(" -");
    ui->labelOutChannels->setText(channels);
}

// Composes the labels anew in the current language. They are built in code, so the generated
// retranslateUi() cannot restore their values.
void MvVideoEditorEx::retranslateLabels()
{
    if (m_inputLoaded) {
        updateSourceInfo(m_hasChildren ? nullptr : m_source.get());
        updateOutputInfo(workingRecord().get(), m_output);
    } else {
        updateSourceInfo(nullptr);
        updateOutputInfo(nullptr, nullptr);
    }
    updatePlayPosition(ui->playSeekingBar->value(), m_inputLoaded ? durationSeconds() : 0);
}

// ---- Child list -----------------------------------------------------------------------------

void MvVideoEditorEx::onPreviewChildItemChanged(int nIndex)
{
    // Ignores signals caused by filling the list, and the -1 that an emptied combo box reports.
    if (m_guardChildList || !m_hasChildren || nIndex < 0)
        return;
    // The chooser lists the editable children only; each entry knows its child's row.
    const int row = ui->cmbChildItem->itemData(nIndex).toInt();
    if (row == m_childIndex)
        return;
    // The 3D choices are read before the reload, because loadEditRecords() replaces m_settings as
    // a whole. Type, depth and eye order are carried over to the new part; its other settings come
    // from its own record.
    const Mv3DPage::Settings shown = m_3DPage->shown();
    if (m_previewer)
        m_previewer->Stop();
    // The preview of the old part is torn down before the row and the records change under it.
    uninitMvPreview();
    m_childIndex = row;
    const bool ok = loadEditRecords();
    m_settings.stereo.type = shown.type;
    m_settings.stereo.depth = shown.depth;
    m_settings.stereo.switchLeftRight = shown.switchLeftRight;
    refreshControls(!ok);
}

// ---- 3D page --------------------------------------------------------------------------------

// The page has stored its settings in the working settings.
void MvVideoEditorEx::on3DSettingChanged()
{
    updateOutputInfo(workingRecord().get(), m_output);
    update3DLayoutOfOutputViewer();
    emit editSettingChanged();
}

// screenLayout() fills the three flags from the 3D type, and the output viewer takes them as its
// layout.
void MvVideoEditorEx::update3DLayoutOfOutputViewer()
{
    bool is3D = false;
    bool isTopBottom = false;
    bool isHalf = false;
    Mv3DPage::screenLayout(m_settings.stereo.type, is3D, isTopBottom, isHalf);
    ui->frmOutVideoViewer->update3DInput(is3D, isTopBottom, isHalf);
}

// The 3D defaults belong to the item's profile rather than to the page. Without a model, a profile
// model or a profile, the page keeps its settings.
void MvVideoEditorEx::on3DSettingReset()
{
    if (!m_item || !m_model || !m_model->profileModel())
        return;
    const MvProfileItem* profile = m_model->profileModel()->profileByModelIndex(m_item->profileIndex());
    if (!profile)
        return;
    m_3DPage->reset(profile->default3DType(), profile->default3DDepth(),
                    profile->default3DSwitch() != 0);
}

// ---- Comparing and writing ------------------------------------------------------------------

bool MvVideoEditorEx::isSettingModified()
{
    // m_item is a plain pointer, so the model is asked whether it is still valid before anything
    // reads through it. Nothing loaded counts as not modified.
    if (!m_model || !m_item || !m_model->isItemValid(m_item) || !m_inputLoaded)
        return false;
    // A local copy, because findEditRecords() may write to it and a comparison must not change
    // which part is being edited. The records are looked up again, so the comparison is with what
    // the item holds now.
    int childIndex = m_childIndex;
    EditRecords records;
    if (!findEditRecords(m_item, childIndex, records))
        return false;
    const MvEditSettings item =
        MvEditSettings::of(*records.input, records.crop, records.watermark);
    const MvEditSettings work = workingSettings();
    // A page that is off for this item writes nothing, so nothing of it counts.
    return (isEditPageEnabled(EditPage_3D) && !item.same3D(work))
        || (isEditPageEnabled(EditPage_Crop) && !item.sameCrop(work))
        || (isEditPageEnabled(EditPage_Effect) && !item.sameEffect(work))
        || (isEditPageEnabled(EditPage_Watermark) && !item.sameWatermark(work))
        || (isEditPageEnabled(EditPage_Audio) && !item.sameVolume(work));
}

// The watermark choices live in the page's helper, not in m_settings, so they are merged into a
// copy here. Comparing and applying must use this method to see them.
MvEditSettings MvVideoEditorEx::workingSettings() const
{
    MvEditSettings settings = m_settings;
    settings.takeWatermarkChoices(m_watermarkPage->helper());
    return settings;
}

// Builds a new record owned by the caller: the loaded source, then the working settings on top,
// then the watermark file from the page's helper. m_source stays untouched. Null while nothing is
// loaded.
std::unique_ptr<CIInput> MvVideoEditorEx::workingRecord() const
{
    if (!m_inputLoaded)
        return nullptr;
    auto record = std::make_unique<CIInput>(*m_source);
    m_settings.writeRecord(*record);
    m_watermarkPage->helper().selectEngineFile(record->waterMark);
    return record;
}

// Needs a loaded item, since the result of workingRecord() is used without a null check; both
// callers test m_inputLoaded first. The result is stored in the page's helper.
void MvVideoEditorEx::storeRelativeWatermarkArea()
{
    MvEditGeometry::storeRelativeArea(m_watermarkPage->helper(), workingRecord()->waterMark,
                                      m_watermarkPage->area());
}

// Writes the working settings into the item. False, with nothing written, if the item is no longer
// valid in its model or nothing is loaded.
bool MvVideoEditorEx::applySettings()
{
    if (!m_model || !m_item || !m_model->isItemValid(m_item) || !m_inputLoaded)
        return false;
    // The item takes the enabled pages' settings.
    int flags = 0;
    if (isEditPageEnabled(EditPage_3D))
        flags |= CI_FLAG_3D;
    if (isEditPageEnabled(EditPage_Crop))
        flags |= CI_FLAG_CROP;
    // Effects and volume share one flag, so either page being enabled sets it. An item with only
    // the audio page enabled is written with CI_FLAG_EFFECT alone.
    if (isEditPageEnabled(EditPage_Effect) || isEditPageEnabled(EditPage_Audio))
        flags |= CI_FLAG_EFFECT;
    if (isEditPageEnabled(EditPage_Watermark)) {
        flags |= CI_FLAG_WATERMARK;
        // Must come before updateItem(), which is given the helper that this call updates.
        storeRelativeWatermarkArea();
    }
    return workingSettings().updateItem(*m_item, flags, &m_watermarkPage->helper());
}

// Hands the working settings of the shown page to the model for all items. Only the effect and
// watermark pages support this, so the page is checked here as well as through the button's
// visibility.
void MvVideoEditorEx::onBtnApplyToAllClicked()
{
    if (!m_model || !m_inputLoaded || !isPageShownEnabled())
        return;
    const int page = currentEditPage();
    if (page != EditPage_Effect && page != EditPage_Watermark)
        return;
    // Escape answers No: the question has no Cancel button to fall back on.
    const auto answer = JoMessageBox::question(
        this, tr("Edit"), tr("Are you sure you want to apply the settings to all items?"),
        QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::Yes,
        QDialogButtonBox::No);
    if (answer != QDialogButtonBox::Yes)
        return;
    if (page == EditPage_Effect) {
        m_model->applyEffect2All(workingRecord().get(), false);
    } else {
        // The helper is passed to the model along with the record, so its relative area has to be
        // brought up to date first.
        storeRelativeWatermarkArea();
        m_model->applyWatermark2All(workingRecord().get(), &m_watermarkPage->helper());
    }
    emit editSettingChanged();
}

// A disabled page is left alone, in line with applySettings(), which would not write it. Both the
// single reset and the reset of all pages go through here.
void MvVideoEditorEx::resetPage(int page)
{
    if (!isEditPageEnabled(page))
        return;
    switch (page) {
    case EditPage_3D:
        on3DSettingReset();
        break;
    case EditPage_Crop:
        m_cropPage->reset();
        break;
    case EditPage_Effect:
        m_effectPage->reset();
        break;
    case EditPage_Watermark:
        m_watermarkPage->reset();
        break;
    case EditPage_Audio:
        m_volumePage->reset();
        break;
    default:
        break;
    }
}

void MvVideoEditorEx::onBtnRestoreDefaultsClicked()
{
    resetPage(currentEditPage());
}

void MvVideoEditorEx::onAllSettingReset()
{
    for (int page = EditPage_3D; page <= EditPage_Audio; ++page)
        resetPage(page);
}

// Returns a fresh helper with only these two fields taken from the working crop settings; later
// edits do not reach the returned copy.
MvCropHelper MvVideoEditorEx::workingCropHelper() const
{
    MvCropHelper helper;
    helper.keepAspectRatio = m_settings.crop.keepAspectRatio;
    helper.aspectRatioMode = m_settings.crop.aspectRatioMode;
    return helper;
}

// Unlike workingCropHelper(), this is a reference to the page's own helper, so it follows later
// edits and must not outlive the panel.
const MvWatermarkHelper& MvVideoEditorEx::workingWatermarkHelper() const
{
    return m_watermarkPage->helper();
}

MediaPreviewer* MvVideoEditorEx::previewer() const
{
    return m_previewer;
}

// The row of the edited part within the item, not its position in the combo box; it stays -1 for a
// loaded item that has its own input record.
int MvVideoEditorEx::childIndex() const
{
    return m_childIndex;
}

// ---- Events ---------------------------------------------------------------------------------

bool MvVideoEditorEx::eventFilter(QObject* watched, QEvent* event)
{
    // The return value of filterKeyPress() tells whether the event was dealt with, and filtered
    // then holds the answer for Qt. All other events go to the base class.
    bool filtered = false;
    if (MvRectSpinBinding::filterKeyPress(watched, event, ui->edtWatermarkText, m_cropPage->spins(),
                                          m_watermarkPage->spins(), &filtered))
        return filtered;
    return QFrame::eventFilter(watched, event);
}

void MvVideoEditorEx::changeEvent(QEvent* event)
{
    // retranslateUi() sets the texts of the form again, so the combo box entries and the labels
    // with values have to be rebuilt after it, not before. The load error is put back for the same
    // reason.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        fillComboBoxes();
        retranslateLabels();
        if (!m_inputLoaded)
            ui->labelLoadError->setText(m_loadError);
    }
    QFrame::changeEvent(event);
}
