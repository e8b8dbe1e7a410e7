/*
 * Edits one row in a modal dialog built around an MvVideoEditor panel and, on request, spreads the
 * result over the rest of the list. quickEditIndex() checks the row and the change gate, loads the
 * panel, runs the dialog and lets the panel write its settings back. applyToOtherItems() then
 * reads them from the edited item, so it must come after that write. Listeners hear of the edit
 * last, once the other items are done.
 */
#include "host/mvquickeditcontroller.h"

#include "editing/mveditgeometry.h"
#include "editing/mvvideoeditor.h"
#include "model/mveditsettings.h"
#include "model/mvitemtreewalk.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "model/mvvideomodelitemcontainer.h"
#include "view/mvvideoview.h"

#include "engine/mediarecords.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>


namespace {

using Item = MvVideoModelItem;

// An item without outputs of its own, such as a segment, uses its parent's first output. Null when
// there is no parent to ask either.
COOutput* outputOf(Item* item)
{
    Item* holder = item->outputCount(false) != 0 ? item : item->parentItem();
    return holder ? holder->output(0, false) : nullptr;
}

// The output counts as well as the three records, because applyToOtherItems() later needs it to
// work out the watermark area.
bool hasOwnRecords(Item* item)
{
    return item->inputRecord() && item->mvCropHelper() && item->mvWatermarkHelper()
        && outputOf(item);
}

} // namespace

MvQuickEditController::MvQuickEditController(MvVideoModel* model, MvVideoView* view,
                                             QWidget* window, QObject* parent)
    : MvRowActionController(QStringLiteral("actionQuickEdit"), model, view, window, parent)
{
    retranslate();
    connect(m_action, &QAction::triggered, this, &MvQuickEditController::quickEditCurrent);
}

MvQuickEditController::~MvQuickEditController() = default;

void MvQuickEditController::setDialogHook(DialogHook hook)
{
    m_dialogHook = std::move(hook);
}

bool MvQuickEditController::canQuickEdit(const QModelIndex& index) const
{
    if (!m_model || !index.isValid())
        return false;
    Item* item = m_model->itemByModelIndex(index);
    return item && m_model->isItemValid(item) && hasOwnRecords(item);
}

// An empty selection still counts as single, so a current row alone is enough; two selected rows
// disable the action. Without a view single stays false and the action is off.
void MvQuickEditController::updateAction(bool idle)
{
    bool single = false;
    QModelIndex current;
    if (m_view) {
        current = m_view->currentItem();
        const QModelIndexList selected = m_view->selectedItems();
        single = selected.size() <= 1;
    }
    m_action->setEnabled(idle && single && canQuickEdit(current));
}

void MvQuickEditController::quickEditCurrent()
{
    quickEditIndex(currentRow());
}

bool MvQuickEditController::quickEditIndex(const QModelIndex& index)
{
    if (!canQuickEdit(index))
        return false;
    // Asked only after the row has passed, so a row that cannot be edited does not set off the
    // gate's message to the user.
    if (!mayChangeList())
        return false;
    const QModelIndex row = index.sibling(index.row(), 0);
    QDialog dialog(m_window);
    dialog.setObjectName(QStringLiteral("MvQuickEditDialog"));
    dialog.setWindowTitle(tr("Quick Edit"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->setObjectName(QStringLiteral("quickEditLayout"));
    auto* panel = new MvVideoEditor(&dialog);
    panel->setObjectName(QStringLiteral("quickEditPanel"));
    layout->addWidget(panel, 1);
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->setObjectName(QStringLiteral("quickEditButtons"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnQuickEditOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnQuickEditCancel"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.resize(760, 600);

    // A failed Init returns before exec(), so the user sees no dialog and the stored sound setting
    // stays as it was.
    if (!panel->Init(row, m_tab))
        return false;
    panel->setPreviewVolume(m_soundOn, m_previewVolume);
    if (m_dialogHook)
        m_dialogHook(&dialog, panel);
    const int result = dialog.exec();
    // Read back after Cancel too: the sound setting belongs to this controller, not to the edited
    // item, and the next dialog starts from it.
    m_soundOn = panel->previewVolume(m_previewVolume);

    bool changed = false;
    if (result == QDialog::Accepted) {
        // "Apply to all" counts even when this item's own settings stayed as they were.
        const bool modified = panel->isParamsChanged();
        bool applyToAll = false;
        Item* item = m_model->itemByModelIndex(row);
        // Fills applyToAll as well. When it returns false, changed stays false and nobody is
        // notified.
        if (panel->GetEditParams(row, applyToAll)) {
            changed = modified || applyToAll;
            if (applyToAll && item) {
                // One change notice per run of rows, not one per row and setting.
                m_model->beginChangeBatch();
                applyToOtherItems(item);
                m_model->endChangeBatch();
            }
        }
    }
    if (changed) {
        m_model->notifyIndexEditDataChanged(row);
        emit edited(row);
    }
    // True says that the dialog ran, even if it was cancelled; edited() is the sign of an actual
    // change.
    return true;
}

// As the tabbed editor's Apply to All: the effects and the volume through the model, the
// watermark through the model at each item's own frame size. The crop rectangle is in source
// pixels, so it goes only to sources of the same frame size; the zoom mode goes to every source
// with a picture.
void MvQuickEditController::applyToOtherItems(Item* source)
{
    const CIInput* record = source->input();
    const MvCropHelper* crop = source->mvCropHelper();
    const MvWatermarkHelper* mark = source->mvWatermarkHelper();
    if (!record || !crop || !mark)
        return;
    m_model->applyEffect2All(record, true);

    // Works on a copy, so fitting the area to the source's frame for the other items leaves the
    // source's own watermark helper alone.
    MvWatermarkHelper placed = *mark;
    MvEditGeometry::storeRelativeArea(placed, record->waterMark,
                                      MvEditGeometry::watermarkArea(*record, outputOf(source)));
    m_model->applyWatermark2All(record, &placed);

    const QSize frame(record->mediaInfo.width, record->mediaInfo.height);
    const MvEditSettings::Crop sourceCrop = MvEditSettings::of(*record, crop, nullptr).crop;
    MvItemTreeWalk::walk(m_model->rootItem(), [&](Item* item, int) {
        // Skipped items still return Descend, so that their children are visited; a group without
        // a record can hold segments that have one.
        if (item == source || !item->inputRecord() || !item->mvCropHelper())
            return MvItemTreeWalk::Descend;
        const CIInputBase* target = item->inputRecord();
        if (!target->mediaInfo.hasVideo)
            return MvItemTreeWalk::Descend;
        // Starts from the target's own settings, so whatever is not replaced below is kept. With a
        // 1920x1080 source, another 1920x1080 item takes both rectangle and zoom mode, while a
        // 1280x720 item keeps its rectangle and takes only the zoom mode.
        MvEditSettings settings = MvEditSettings::of(*target, item->mvCropHelper(), nullptr);
        if (target->mediaInfo.width == frame.width() && target->mediaInfo.height == frame.height())
            settings.crop = sourceCrop;
        settings.crop.zoomMode = sourceCrop.zoomMode;
        settings.updateItem(*item, CI_FLAG_CROP, nullptr);
        return MvItemTreeWalk::Descend;
    });
}

void MvQuickEditController::retranslate()
{
    m_action->setText(tr("&Quick Edit..."));
    m_action->setToolTip(tr("Edit the effects, trim, crop and watermark of the item in one panel"));
}
