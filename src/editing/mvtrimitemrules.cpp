/*
 * Carries out the model's operations on trim items: adding an output, appending a trim, swapping
 * an edited trim into the old one's row, and spreading one record's settings over a tree of items.
 * A static object registers a single rules instance at load, and the instance keeps no state, as
 * each call receives the model or item it works on. Adding and swapping go through the root
 * container first and rename the segments afterwards. Effects take another path, a tree walk that
 * writes straight into the input records.
 */
#include "editing/mvtrimitemrules.h"

#include "editing/mvtrimitem.h"
#include "editing/mvtrimmediaitem.h"
#include "model/mveditsettings.h"
#include "model/mvitemtreewalk.h"
#include "model/mvmediaitem.h"
#include "model/mvmergeditem.h"
#include "model/mvvideomodelitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"

#include "engine/mediarecords.h"

namespace {

using Item = MvVideoModelItem;

// The picture effects reach sources with a picture, the volume sources with sound.
void copyEffect(CIInput& target, const MvEditSettings& source, bool withVolume)
{
    if (target.mediaInfo.hasVideo)
        source.writeEffect(target);
    if (withVolume && target.audioStreamId != -1)
        source.writeVolume(target);
}

// A trim item keeps its settings on its source input item, which is not a row, so its record has
// to be asked for separately. The result can be null.
CIInput* effectRecord(Item* item)
{
    if (item->itemType() == Item::Type_TrimItem) {
        auto* trim = qobject_cast<MvTrimItem*>(item);
        return trim ? trim->sourceInput() : nullptr;
    }
    return item->input();
}

// Installed as the editing layer is loaded, before any model can ask.
const struct RulesInstaller
{
    // Members are constructed before this body runs, so the registered pointer refers to a
    // complete object, and it stays valid as long as the static does.
    RulesInstaller() { MvTrimRules::install(&rules); }
    MvTrimItemRules rules;
} g_rulesInstaller;

} // namespace

// ---- Adding -------------------------------------------------------------------------------

// A segment of a merged trim item converts through its trim item's output, never its own.
bool MvTrimItemRules::addItemOutput(MvVideoModel& model, const QModelIndex& index) const
{
    if (!model.isIndexValid(index))
        return false;
    Item* item = model.itemByModelIndex(index);
    if (auto* merged = qobject_cast<MvMergedItem*>(item))
        return merged->addOutputItem() != nullptr;
    auto* segment = qobject_cast<MvTrimMediaItem*>(item);
    // A segment is also an MvMediaItem, so it must be turned away here, before the cast below
    // would accept it.
    if (segment && (!segment->trimItem() || segment->isMerged()))
        return false;
    auto* media = qobject_cast<MvMediaItem*>(item);
    return media && media->addOutputItem() != nullptr;
}

bool MvTrimItemRules::appendTrimItem(MvVideoModel& model, MvVideoModelItem* trimItem) const
{
    auto* trim = qobject_cast<MvTrimItem*>(trimItem);
    if (!trim)
        return false;
    const bool inserted = model.rootItem()->insertChildItem(trim, -1);
    trim->renameSegments();
    return inserted;
}

// Nothing changes unless the replacement takes the old item's row; the old item then stays
// with the caller.
bool MvTrimItemRules::editTrimItem(MvVideoModel& model, MvVideoModelItem* old,
                                   MvVideoModelItem* replacement) const
{
    MvVideoModelItemContainer* root = model.rootItem();
    if (old && old->itemType() == Item::Type_TrimMediaItem)
        old = old->parentItem();
    auto* previous = qobject_cast<MvTrimItem*>(old);
    auto* next = qobject_cast<MvTrimItem*>(replacement);
    if (!previous || !next || previous == next)
        return false;
    // The row is read before the removal, because the old item has none afterwards. With the old
    // item at row 2, the replacement goes in at 2, and if that insert is refused the old item
    // returns to 2.
    const int row = root->itemIndex(previous);
    if (row < 0 || !root->takeChildItem(previous))
        return false;
    if (!root->insertChildItem(next, row)) {
        root->insertChildItem(previous, row);
        return false;
    }
    next->renameSegments();
    return true;
}

// ---- Applying to every item ---------------------------------------------------------------

void MvTrimItemRules::applyEffect(MvVideoModelItem* item, const CIInput* record,
                                  bool withVolume) const
{
    const MvEditSettings settings = MvEditSettings::of(*record, nullptr, nullptr);
    MvItemTreeWalk::walk(item, [record, &settings, withVolume](Item* child, int depth) {
        CIInput* target = effectRecord(child);
        // The record the settings came from is skipped. Volume goes only to items the walk reports
        // at depth 1; others get the picture effect alone.
        if (target && target != record)
            copyEffect(*target, settings, withVolume && depth == 1);
        return MvItemTreeWalk::Descend;
    });
}
