// The model's record of the discs in the list: which rows came from a DVD or a Blu-ray disc,
// their removal, and the readers and trees a disc load left with the model. Only the model's
// own data is needed here; reading a disc is the loading layer's.

#include "model/mvvideomodel.h"

#include "model/mvmediainputitem.h"
#include "model/mvmergeditem.h"
#include "model/mvvideomodelitem.h"
#include "model/mvvideomodelitemcontainer.h"

#include "engine/blurayinforeader.h"
#include "engine/dvdinforeader.h"
#include "engine/mediarecords.h"

namespace {

using Item = MvVideoModelItem;

bool isDvdPath(const QString& path)
{
    return path.startsWith(QLatin1String("udvd:"), Qt::CaseInsensitive);
}

bool isBDSourcePath(const QString& path)
{
    return path.startsWith(QLatin1String("ubd:"), Qt::CaseInsensitive)
           || path.startsWith(QLatin1String("ubf:"), Qt::CaseInsensitive);
}

// An item without an input record, or no item at all, counts as not coming from a Blu-ray disc.
bool hasBDSource(MvVideoModelItem* item)
{
    const CIInputBase* record = item ? item->inputRecord() : nullptr;
    return record && isBDSourcePath(recordString(record->filePath));
}

} // namespace

// ---- DVD ----------------------------------------------------------------------------------

bool MvVideoModel::hasDVDItem()
{
    // Only the top rows are visited; merged and trim items answer for whatever they hold
    // themselves.
    for (int row = 0; row < m_root->itemCount(); ++row) {
        Item* child = m_root->item(row);
        switch (child->itemType()) {
        case Item::Type_DVDItem:
            return true;
        case Item::Type_MergedItem:
        case Item::Type_TrimItem:
            if (child->isContainDVDItem())
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

// Finds only a row that is the disc itself. It can return null while hasDVDItem is true, when DVD
// material remains in a merged or trim item.
MvVideoModelItem* MvVideoModel::getDVDItem() const
{
    for (int row = 0; row < m_root->itemCount(); ++row) {
        Item* child = m_root->item(row);
        if (child->itemType() == Item::Type_DVDItem)
            return child;
    }
    return nullptr;
}

bool MvVideoModel::removeDVDItem(MvVideoModelItem*& nextFocus)
{
    // Indexes are gathered first and removed in one call, because removing rows inside the loop
    // would shift the rows still to be visited.
    QList<QModelIndex> indexes;
    for (int row = 0; row < m_root->itemCount(); ++row) {
        Item* child = m_root->item(row);
        if (child->itemType() == Item::Type_DVDItem) {
            indexes.append(itemIndex(child, 0));
        } else if (auto* merged = qobject_cast<MvMergedItem*>(child)) {
            // Only the DVD parts are picked: two of three, say. If every part is picked,
            // removeIndexes replaces them with the merged item and removes it whole.
            for (int part = 0; part < merged->partCount(); ++part) {
                MvMediaInputItem* input = merged->part(part);
                if (input && isDvdPath(input->sourcePath()))
                    indexes.append(itemIndex(input, 0));
            }
        } else if (child->itemType() == Item::Type_TrimItem && child->isContainDVDItem()) {
            indexes.append(itemIndex(child, 0));
        }
    }
    // removeIndexes sets nextFocus; without DVD rows it keeps the value the caller passed in.
    if (!indexes.isEmpty())
        removeIndexes(indexes, nextFocus);
    return true;
}

bool MvVideoModel::isDVDEncrypted() const
{
    return m_dvdEncrypted;
}

bool MvVideoModel::isAnyDVDEncryption()
{
    if (!m_dvdEncrypted)
        return false;
    for (int row = 0; row < m_root->itemCount(); ++row) {
        Item* child = m_root->item(row);
        // The flag belongs to the model as a whole, so it matters only while a checked or partly
        // checked row still draws on a DVD.
        if (child->checkState() != Qt::Unchecked && child->isContainDVDItem())
            return true;
    }
    return false;
}

int MvVideoModel::dvdLoadingMode() const
{
    return m_dvdLoadingMode;
}

DvdInfoReader* MvVideoModel::dvdInfoReader() const
{
    // The model keeps ownership. The pointer is dead after releaseDVDReader, which a removal of
    // rows can trigger, so callers must not store it.
    return m_dvdReader;
}

void MvVideoModel::releaseDVDReader()
{
    if (!m_dvdReader)
        return;
    // The source is released while the reader still exists, and the pointer is cleared after the
    // delete so that a repeated call does nothing.
    m_dvdReader->releaseSrc();
    delete m_dvdReader;
    m_dvdReader = nullptr;
}

void MvVideoModel::releaseDVDReaderIfUnused()
{
    // hasDVDItem also counts merged and trim items, so the reader outlives the disc's own row as
    // long as one of them needs it.
    if (m_dvdReader && !hasDVDItem())
        releaseDVDReader();
}

// ---- Blu-ray ------------------------------------------------------------------------------

void MvVideoModel::clearBDModel(MvVideoModelItem*& nextFocus)
{
    // The trees the model points to go first; removeBDItem then clears out the remaining disc rows
    // and the merged parts and trim items made from the disc.
    releaseBDItems(true);
    removeBDItem(nextFocus);
}

// A shown tree left in place goes with the root's own removal; the pointers forget it then.
void MvVideoModel::releaseBDItems(bool shownToo)
{
    // The slots are QPointers, so a tree already deleted elsewhere reads as null and is skipped.
    for (QPointer<MvVideoModelItem>* slot : { &m_bdFileItem, &m_bdPlaylistItem }) {
        MvVideoModelItem* item = slot->data();
        if (!item)
            continue;
        const bool shown = m_root && m_root->itemIndex(item) >= 0;
        if (shown && !shownToo)
            continue;
        slot->clear();
        // A shown tree must leave the root before it is deleted, or the root would keep a pointer
        // to a dead row.
        if (shown)
            m_root->takeChildItem(item);
        delete item;
    }
    // Mode and path are reset even when a shown tree was left in place.
    m_bdLoadMode = -1;
    m_bdDiscPath.clear();
}

bool MvVideoModel::removeBDItem(MvVideoModelItem*& nextFocus)
{
    QList<QModelIndex> indexes;
    for (int row = 0; row < m_root->itemCount(); ++row) {
        MvVideoModelItem* top = m_root->item(row);
        switch (top->itemType()) {
        case Item::Type_BDItem:
            indexes.append(itemIndex(top, 0));
            break;
        case Item::Type_MergedItem:
            // This runs over all child rows, not just parts; hasBDSource passes over those without
            // a matching record.
            for (int part = 0; part < top->itemCount(); ++part) {
                if (hasBDSource(top->item(part)))
                    indexes.append(itemIndex(top->item(part), 0));
            }
            break;
        case Item::Type_TrimItem:
            // A trim item answers for the source it was cut from.
            if (top->isContainBDItem())
                indexes.append(itemIndex(top, 0));
            break;
        default:
            break;
        }
    }
    if (!indexes.isEmpty())
        removeIndexes(indexes, nextFocus);
    // The cache is dropped even if no row was found, since removeIndexes, which can also reset it,
    // is not called then.
    BluRayInfoReader::resetBDCache();
    return true;
}

// Looks at the same kinds of rows as removeBDItem; a new kind must be added to both, or rows would
// be reported that removal does not take.
bool MvVideoModel::hasBDItem()
{
    for (int row = 0; row < m_root->itemCount(); ++row) {
        MvVideoModelItem* top = m_root->item(row);
        switch (top->itemType()) {
        case Item::Type_BDItem:
            return true;
        case Item::Type_MergedItem:
            for (int part = 0; part < top->itemCount(); ++part) {
                if (hasBDSource(top->item(part)))
                    return true;
            }
            break;
        case Item::Type_TrimItem:
            if (top->isContainBDItem())
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

MvVideoModelItem* MvVideoModel::getBDItem()
{
    for (int row = 0; row < m_root->itemCount(); ++row) {
        if (m_root->item(row)->itemType() == Item::Type_BDItem)
            return m_root->item(row);
    }
    return nullptr;
}

bool MvVideoModel::isBDEncrypted()
{
    return m_bdEncrypted;
}

bool MvVideoModel::isAnyBDEncryption()
{
    if (!m_bdEncrypted)
        return false;
    for (int row = 0; row < m_root->itemCount(); ++row) {
        MvVideoModelItem* top = m_root->item(row);
        // Partly checked rows count too, since only Unchecked is ruled out.
        if (top->checkState() != Qt::Unchecked && top->isContainBDItem())
            return true;
    }
    return false;
}

int MvVideoModel::bdLoadMode() const
{
    // The value is -1 after releaseBDItems, until another mode is set.
    return m_bdLoadMode;
}
