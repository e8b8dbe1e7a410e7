// The task model's operations that add, remove, order and merge items, and the predicates
// that say beforehand which of them (and which editor pages) a selection allows.

#include "model/mvvideomodel.h"

#include "model/mvmediainputitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvmergeditem.h"
#include "model/mvtrimrules.h"
#include "model/mvvideomodelitem.h"
#include "model/mvvideomodelitemcontainer.h"

#include "engine/blurayinforeader.h"
#include "engine/mediarecords.h"
#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"

#include <QSet>

#include <utility>

namespace {

using Item = MvVideoModelItem;
using MoveOperation = int (MvVideoModelItemContainer::*)(MvVideoModelItem*);

// A chapter is never removed on its own, and its container never at all.
bool isChapterKind(Item::ItemType type)
{
    return type == Item::Type_DVDChapter || type == Item::Type_DVDChapterItemContainer;
}

// Rows that only group others and hold no source of their own.
bool isGroupingKind(Item::ItemType type)
{
    return type == Item::Type_DVDItem || type == Item::Type_DVDChapterItemContainer
        || type == Item::Type_BDItem || type == Item::Type_CUEItem;
}

// Parents that go as a whole once every child of theirs goes.
bool isRemovedWhenEmptied(Item::ItemType type)
{
    return type == Item::Type_DVDItem || type == Item::Type_BDItem
        || type == Item::Type_MergedItem || type == Item::Type_TrimItem;
}

bool hasVideoOutput(Item* item)
{
    const COOutput* output = item->output(0, false);
    return output && output->audioOnly != 1;
}

// A trim item stands for its segments, which are copies of one source.
const CIInputBase* sourceRecordOf(Item* item)
{
    if (item->itemType() != Item::Type_TrimItem)
        return item->inputRecord();
    Item* first = item->itemCount() > 0 ? item->item(0) : nullptr;
    return first ? first->inputRecord() : nullptr;
}

bool isTrimmableKind(Item::ItemType type)
{
    switch (type) {
    case Item::Type_MediaItem:
    case Item::Type_DVDChapter:
    case Item::Type_DVDTitle:
    case Item::Type_VideoItem:
    case Item::Type_BDMediaItem:
    case Item::Type_CUEMediaItem:
    case Item::Type_TrimItem:
    case Item::Type_TrimMediaItem:
        return true;
    default:
        return false;
    }
}

MvVideoModelItem* firstLevelItem(const MvVideoModelItemContainer* root, Item::ItemType type,
                                 const QString& name)
{
    for (int row = 0; row < root->itemCount(); ++row) {
        Item* child = root->item(row);
        if (child->itemType() == type && (name.isNull() || child->name() == name))
            return child;
    }
    return nullptr;
}

// What an item adds to a merge: a merged item its parts, a trim item its segments, anything
// else itself; only sources with a record and helpers of their own, so that every part of a
// merge converts something.
QList<Item*> mergeSourcesOf(Item* item)
{
    QList<Item*> candidates;
    if (auto* merged = qobject_cast<MvMergedItem*>(item)) {
        for (int row = 0; row < merged->partCount(); ++row)
            candidates.append(merged->part(row));
    } else if (item->itemType() == Item::Type_TrimItem) {
        for (int row = 0; row < item->itemCount(); ++row)
            candidates.append(item->item(row));
    } else {
        candidates.append(item);
    }
    QList<Item*> sources;
    for (Item* candidate : std::as_const(candidates)) {
        if (candidate && candidate->inputRecord() && candidate->mvCropHelper()
            && candidate->mvWatermarkHelper())
            sources.append(candidate);
    }
    return sources;
}

int moveWithinParent(const MvVideoModel& model, const QModelIndex& index, MoveOperation move)
{
    if (!model.isIndexValid(index))
        return -1;
    Item* item = model.itemByModelIndex(index);
    auto* container = qobject_cast<MvVideoModelItemContainer*>(item->parentItem());
    return container ? (container->*move)(item) : -1;
}

// The picked rows that no other picked row holds (a chapter is never picked on its own), in
// the order first picked: a row goes with its parent. Looked up in a set, so that a selection
// of the whole list costs what its length does.
QList<Item*> outermostPicked(const MvVideoModel& model, const QList<QModelIndex>& indexes)
{
    QList<Item*> picked;
    QSet<const Item*> seen;
    for (const QModelIndex& index : indexes) {
        if (!model.isIndexValid(index))
            continue;
        Item* item = model.itemByModelIndex(index);
        if (isChapterKind(item->itemType()) || seen.contains(item))
            continue;
        seen.insert(item);
        picked.append(item);
    }
    picked.removeIf([&seen](const Item* item) {
        for (const Item* up = item->parentItem(); up; up = up->parentItem()) {
            if (seen.contains(up))
                return true;
        }
        return false;
    });
    return picked;
}

} // namespace

// ---- Predicates ---------------------------------------------------------------------------

bool MvVideoModel::isTrimCanPerformed(const QModelIndex& index) const
{
    if (!isIndexValid(index))
        return false;
    Item* item = itemByModelIndex(index);
    if (!isTrimmableKind(item->itemType()))
        return false;
    const CIInputBase* record = item->inputRecord();
    return !record || record->mediaInfo.duration > 1.0;
}

bool MvVideoModel::isVideoEditCanPerformed(MvVideoModelItem* item) const
{
    const CIInputBase* record = item ? item->inputRecord() : nullptr;
    return record && record->mediaInfo.hasVideo;
}

bool MvVideoModel::isAudioEditCanPerformed(MvVideoModelItem* item) const
{
    const CIInputBase* record = item ? item->inputRecord() : nullptr;
    return record && record->audioStreamId != -1;
}

// A trim item has an output only while its segments are merged into it, and a segment only
// while they are not: the output answers for both kinds.
bool MvVideoModel::is3DEditCanPerformed(MvVideoModelItem* item) const
{
    if (!item || item->itemType() == Item::Type_MediaInput)
        return false;
    if (item->itemType() == Item::Type_MergedItem) {
        auto* merged = qobject_cast<MvMergedItem*>(item);
        return merged && !merged->isAudioMerge() && hasVideoOutput(item);
    }
    const CIInputBase* record = sourceRecordOf(item);
    return record && record->mediaInfo.hasVideo && hasVideoOutput(item);
}

bool MvVideoModel::isDisableAudioCanPerformed(const QModelIndex& profileIndex) const
{
    const MvProfileItem* profile =
        m_profileModel ? m_profileModel->profileByModelIndex(profileIndex) : nullptr;
    if (!profile)
        return false;
    const bool pspMp4 =
        profile->extension().compare(QLatin1String(".mp4"), Qt::CaseInsensitive) == 0
        && profile->formatName() == QLatin1String("psp");
    return !pspMp4;
}

bool MvVideoModel::isMergeCanPerformed(const QList<QModelIndex>& indexes) const
{
    QList<Item*> items;
    filterVirtualNode(indexes, items);
    int usable = 0;
    for (Item* item : std::as_const(items)) {
        if (!mergeSourcesOf(item).isEmpty() && ++usable == 2)
            return true;
    }
    return false;
}

// ---- Removing -----------------------------------------------------------------------------

bool MvVideoModel::removeIndexes(const QList<QModelIndex>& indexes, MvVideoModelItem*& nextFocus)
{
    nextFocus = nullptr;
    QList<Item*> list = outermostPicked(*this, indexes);
    if (list.isEmpty())
        return false;
    combineRemoveItemIfWhole(list);
    getNextFocusItem(list, getLastItemInRemoveLst(list), nextFocus);
    for (Item* entry : std::as_const(list)) {
        if (nextFocus && isAncestorItem(entry, nextFocus))
            nextFocus = nullptr; // never hand out an item about to be deleted
    }

    // Neighbouring rows of the list itself go in one batch: one by one, each removal would
    // look for its row and recount the check states of every row left. The batches keep their
    // place among the other removals.
    bool removed = false;
    QList<Item*> topLevel;
    const auto takeTopLevel = [this, &topLevel, &removed] {
        // Only rows the list really holds are taken and deleted.
        topLevel.removeIf([this](Item* entry) { return m_root->itemIndex(entry) < 0; });
        if (m_root->takeChildItems(topLevel) > 0) {
            qDeleteAll(topLevel);
            removed = true;
        }
        topLevel.clear();
    };
    for (Item* entry : std::as_const(list)) {
        if (entry->parentItem() == m_root) {
            topLevel.append(entry);
            continue;
        }
        takeTopLevel();
        auto* container = qobject_cast<MvVideoModelItemContainer*>(entry->parentItem());
        if (!container || !container->takeChildItem(entry))
            continue;
        delete entry;
        removed = true;
    }
    takeTopLevel();
    // A removal may hide the focus (the last but one output folds into its item's row): the
    // row that now shows it takes the focus.
    while (nextFocus && !isItemValid(nextFocus))
        nextFocus = nextFocus->parentItem() == m_root ? nullptr : nextFocus->parentItem();

    releaseDVDReaderIfUnused();
    if (!firstLevelItem(m_root, Item::Type_BDItem, QString()))
        BluRayInfoReader::resetBDCache();
    return removed;
}

bool MvVideoModel::removeIndex(const QModelIndex& index, MvVideoModelItem*& nextFocus)
{
    return removeIndexes(QList<QModelIndex>{index}, nextFocus);
}

bool MvVideoModel::removeAll()
{
    releaseBDItems(false);
    const int count = m_root->itemCount();
    if (count == 0)
        return false;
    beginRemoveRows(QModelIndex(), 0, count - 1);
    m_root->removeAll(true);
    endRemoveRows();
    releaseDVDReader();
    BluRayInfoReader::resetBDCache();
    return true;
}

void MvVideoModel::appendAncestorItem(QList<MvVideoModelItem*>& list, MvVideoModelItem* item) const
{
    for (Item* entry : std::as_const(list)) {
        if (isAncestorItem(entry, item))
            return;
    }
    list.removeIf([this, item](Item* entry) { return isAncestorItem(item, entry); });
    list.append(item);
}

// A parent taken in place of its children may itself be the last child of a parent that goes
// as a whole, so it is looked at again.
void MvVideoModel::combineRemoveItemIfWhole(QList<MvVideoModelItem*>& list) const
{
    qsizetype i = 0;
    while (i < list.size()) {
        Item* parent = list.at(i)->parentItem();
        if (!parent || !isRemovedWhenEmptied(parent->itemType())
            || !isAllSubItemInList(list, parent)) {
            ++i;
            continue;
        }
        if (!list.contains(parent))
            list.insert(i, parent);
        removeChildren(list, parent);
        i = list.indexOf(parent);
    }
}

// The output rows of a merged item are not its parts: removing every part removes the item
// whatever its outputs.
bool MvVideoModel::isAllSubItemInList(const QList<MvVideoModelItem*>& list,
                                      MvVideoModelItem* item) const
{
    bool any = false;
    for (int row = 0; row < item->itemCount(); ++row) {
        Item* child = item->item(row);
        if (!child || child->itemType() == Item::Type_MediaOutputItemContainer)
            continue;
        if (!list.contains(child))
            return false;
        any = true;
    }
    return any;
}

// Everything below the item leaves the list, so that nothing is deleted twice.
void MvVideoModel::removeChildren(QList<MvVideoModelItem*>& list, MvVideoModelItem* item) const
{
    list.removeIf(
        [this, item](Item* entry) { return entry != item && isAncestorItem(item, entry); });
}

MvVideoModelItem* MvVideoModel::getLastItemInRemoveLst(const QList<MvVideoModelItem*>& list) const
{
    Item* last = nullptr;
    for (Item* entry : list) {
        if (!last || compareOrder(entry, last) > 0)
            last = entry;
    }
    return last;
}

void MvVideoModel::getNextFocusItem(const QList<MvVideoModelItem*>& list, MvVideoModelItem* item,
                                    MvVideoModelItem*& nextFocus) const
{
    nextFocus = nullptr;
    Item* parent = item ? item->parentItem() : nullptr;
    if (!parent)
        return;
    if (Item* next = parent->item(parent->itemIndex(item) + 1)) {
        nextFocus = next;
        return;
    }
    const QSet<const Item*> leaving(list.cbegin(), list.cend());
    for (int row = parent->itemCount() - 2; row >= 0; --row) {
        Item* candidate = parent->item(row);
        if (candidate && !leaving.contains(candidate)) {
            nextFocus = candidate;
            return;
        }
    }
}

// The same row twice (one index per column) is one item.
bool MvVideoModel::filterVirtualNode(const QList<QModelIndex>& indexes,
                                     QList<MvVideoModelItem*>& items) const
{
    items.clear();
    for (const QModelIndex& index : indexes) {
        if (!isIndexValid(index))
            continue;
        Item* item = itemByModelIndex(index);
        if (!isGroupingKind(item->itemType()) && !items.contains(item))
            items.append(item);
    }
    return !items.isEmpty();
}

// ---- Moving -------------------------------------------------------------------------------

int MvVideoModel::moveTop(const QModelIndex& index)
{
    return moveWithinParent(*this, index, &MvVideoModelItemContainer::moveChildTop);
}

int MvVideoModel::moveUp(const QModelIndex& index)
{
    return moveWithinParent(*this, index, &MvVideoModelItemContainer::moveChildUp);
}

int MvVideoModel::moveDown(const QModelIndex& index)
{
    return moveWithinParent(*this, index, &MvVideoModelItemContainer::moveChildDown);
}

int MvVideoModel::moveBottom(const QModelIndex& index)
{
    return moveWithinParent(*this, index, &MvVideoModelItemContainer::moveChildBottom);
}

// ---- Adding -------------------------------------------------------------------------------

// ---- Merging ------------------------------------------------------------------------------

bool MvVideoModel::appendMergedItem(const QList<QModelIndex>& indexes)
{
    QList<Item*> items;
    if (!filterVirtualNode(indexes, items))
        return false;
    auto* merged = new MvMergedItem(this);
    merged->setParentItem(m_root);
    merged->setName(buildUsableMergeItemName());
    merged->setThumbnail(imgThumbMergeImage());
    merged->setDecorationThumbnail(imgThumbMergeImageSmall());
    for (Item* item : std::as_const(items)) {
        const QList<Item*> sources = mergeSourcesOf(item);
        for (Item* source : sources) {
            auto* copy = new MvMediaInputItem(this, merged->parent());
            if (copy->copyFrom(source))
                merged->appendItem(copy);
            else
                delete copy;
        }
    }
    const QModelIndex profile = m_profileModel ? m_profileModel->defaultIndex() : QModelIndex();
    if (MvMediaOutputItem* output = merged->outputItem(0))
        output->setProfileWithName(profile, merged->name());
    for (int row = 0; row < merged->partCount(); ++row)
        merged->part(row)->apply3DFromProfile(profile, nullptr);
    if (merged->partCount() < 2 || !m_root->insertChildItems(QList<Item*>{merged}, -1)) {
        delete merged;
        return false;
    }
    return true;
}

QString MvVideoModel::buildUsableMergeItemName() const
{
    QString candidate = tr("Merge");
    for (int i = 1; firstLevelItem(m_root, Item::Type_MergedItem, candidate); ++i)
        candidate = tr("Merge(%1)").arg(i);
    return candidate;
}

QString MvVideoModel::buildUsableTrimItemName(const QString& text, QString& baseName) const
{
    baseName = text;
    QString candidate = tr("Clip-%1").arg(text);
    for (int i = 1; firstLevelItem(m_root, Item::Type_TrimItem, candidate); ++i) {
        baseName = QStringLiteral("%1(%2)").arg(text, QString::number(i));
        candidate = tr("Clip-%1").arg(baseName);
    }
    return candidate;
}

// ---- Trim items and segments: the editing layer's rules -----------------------------------

bool MvVideoModel::addItemOutput(QModelIndex index)
{
    const MvTrimRules* rules = MvTrimRules::installed();
    return rules && rules->addItemOutput(*this, index);
}

bool MvVideoModel::appendTrimItem(MvVideoModelItem* trimItem)
{
    const MvTrimRules* rules = MvTrimRules::installed();
    return rules && rules->appendTrimItem(*this, trimItem);
}

bool MvVideoModel::editTrimItem(MvVideoModelItem* old, MvVideoModelItem* replacement)
{
    const MvTrimRules* rules = MvTrimRules::installed();
    return rules && rules->editTrimItem(*this, old, replacement);
}

void MvVideoModel::applyEffect2All(const CIInput* record, bool withVolume)
{
    if (record)
        applyEffect2Child(m_root, record, withVolume);
}

void MvVideoModel::applyEffect2Child(MvVideoModelItem* item, const CIInput* record,
                                     bool withVolume)
{
    if (const MvTrimRules* rules = MvTrimRules::installed())
        rules->applyEffect(item, record, withVolume);
}
