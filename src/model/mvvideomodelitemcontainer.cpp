/*
 * Keeps an ordered list of child items and holds three things in step with it: a cached table of
 * rows, the container's own check state and the model's index of output names. The appendItem,
 * insertItem and removeItem family changes only the list and what is derived from it, while
 * insertChildItems, takeChildItem and takeChildItems also announce the rows to the model and then
 * refresh the check state. The moves are built from those announced operations. Check states
 * travel both ways: setCheckState pushes a state down to the children, and onItemCheckStateChanged
 * gathers theirs back up.
 */
#include "model/mvvideomodelitemcontainer.h"

#include "model/mvoutputnameindex.h"
#include "model/mvvideomodel.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace {

// Below this many children a scan is as quick as a lookup.
constexpr int kRowTableMinimum = 32;
// After a change, the first eight lookups in a long list still scan and the ninth builds the
// table, so edits mixed with a few lookups do not pay for a rebuild each time.
constexpr int kLookupsBeforeTable = 8;

} // namespace

MvVideoModelItemContainer::MvVideoModelItemContainer(MvVideoModel* model, QObject* parent)
    : MvVideoModelItem(model, parent)
{
}

MvVideoModelItemContainer::~MvVideoModelItemContainer()
{
    // Emptied first, so that a child being destroyed never meets a sibling already gone.
    const QList<MvVideoModelItem*> children = std::exchange(m_children, {});
    forgetRows();
    // Only children still in the list are deleted, so an item taken out earlier is left to whoever
    // took it.
    qDeleteAll(children);
}

int MvVideoModelItemContainer::itemCount() const
{
    return int(m_children.size());
}

MvVideoModelItem* MvVideoModelItemContainer::item(int row) const
{
    if (row < 0 || row >= m_children.size())
        return nullptr;
    return m_children.at(row);
}

// Answers -1 for an item that is not a child, from the table and from the scan alike. Lookups in a
// list shorter than 32 are not counted, because the size test comes first and skips the increment.
int MvVideoModelItemContainer::itemIndex(const MvVideoModelItem* child) const
{
    if (m_rowsKnown)
        return m_rows.value(child, -1);
    if (m_children.size() < kRowTableMinimum || ++m_lookupsSinceChange <= kLookupsBeforeTable)
        return scanRow(child);
    m_rows.clear();
    m_rows.reserve(m_children.size());
    for (int row = m_children.size() - 1; row >= 0; --row)
        m_rows.insert(m_children.at(row), row); // a child listed twice keeps its first row
    m_rowsKnown = true;
    return m_rows.value(child, -1);
}

// Reorders the list without telling the model. A target beyond the ends is clamped: with five
// children, row 9 means row 4 and row -3 means row 0. An item that is not a child is ignored.
void MvVideoModelItemContainer::setItemIndex(MvVideoModelItem* child, int row)
{
    const int from = itemIndex(child);
    if (from < 0 || from == row)
        return;
    m_children.move(from, qBound(0, row, int(m_children.size()) - 1));
    forgetRows();
}

void MvVideoModelItemContainer::onItemCheckStateChanged(MvVideoModelItem*, Qt::CheckState state)
{
    if (m_suppressChildReports)
        return;
    if (state == Qt::PartiallyChecked) {
        setCheckState(Qt::PartiallyChecked);
        return;
    }
    // The reported state stands only if all the children share it; one that differs makes the
    // container partially checked. A partially checked child settles the matter above without a
    // scan.
    Qt::CheckState shared = state;
    for (MvVideoModelItem* child : std::as_const(m_children)) {
        if (child->checkState() != state) {
            shared = Qt::PartiallyChecked;
            break;
        }
    }
    setCheckState(shared);
}

void MvVideoModelItemContainer::appendItem(const QList<MvVideoModelItem*>& items)
{
    placeItems(int(m_children.size()), items);
}

void MvVideoModelItemContainer::appendItem(MvVideoModelItem* item)
{
    placeItems(int(m_children.size()), {item});
}

void MvVideoModelItemContainer::insertItem(int row, const QList<MvVideoModelItem*>& items)
{
    placeItems(row, items);
}

void MvVideoModelItemContainer::insertItem(int row, MvVideoModelItem* item)
{
    placeItems(row, {item});
}

// Takes the first occurrence out of the list without deleting it, announcing rows or refreshing
// the check state; takeChildItem adds the last two around this call.
void MvVideoModelItemContainer::removeItem(MvVideoModelItem* item)
{
    if (m_children.removeOne(item)) {
        forgetRows();
        reportChildRemoved(item);
    }
}

void MvVideoModelItemContainer::removeItem(int row)
{
    if (row >= 0 && row < m_children.size()) {
        MvVideoModelItem* child = m_children.takeAt(row);
        forgetRows();
        reportChildRemoved(child);
    }
}

void MvVideoModelItemContainer::removeAll(bool deleteItems)
{
    // The list is emptied before the reports go out, and deletion waits until after them, so the
    // name index is handed pointers that are still valid.
    const QList<MvVideoModelItem*> children = std::exchange(m_children, {});
    forgetRows();
    for (MvVideoModelItem* child : children)
        reportChildRemoved(child);
    if (deleteItems)
        qDeleteAll(children);
}

MvVideoModelItem::ItemType MvVideoModelItemContainer::itemType() const
{
    return Type_ModelItemContainer;
}

// Full states go down to the children, but a partial one is only recorded here, since it says that
// they differ. The early return also ends the round trip when a child's report leads back to the
// state already held.
void MvVideoModelItemContainer::setCheckState(Qt::CheckState state)
{
    if (state == checkState())
        return;
    if (state != Qt::PartiallyChecked) {
        // The children's reports would only recompute what is being pushed.
        const QScopedValueRollback<bool> suppress(m_suppressChildReports, true);
        for (int row = 0; row < m_children.size(); ++row)
            m_children.at(row)->setCheckState(state);
    }
    MvVideoModelItem::setCheckState(state);
}

void MvVideoModelItemContainer::onApplyWatermark2All(const CIInput* input,
                                                     const MvWatermarkHelper* watermark)
{
    for (int row = 0; row < m_children.size(); ++row)
        m_children.at(row)->onApplyWatermark2All(input, watermark);
}

QVariant MvVideoModelItemContainer::data(const QString&, int)
{
    return QVariant();
}

bool MvVideoModelItemContainer::setData(const QString&, const QVariant&, int)
{
    return false;
}

Qt::ItemFlags MvVideoModelItemContainer::flags(const QString&)
{
    return Qt::NoItemFlags;
}

// Asks the children in turn and stops at the first that refuses the name. The asking item is
// passed over, so its own present name does not count against it.
bool MvVideoModelItemContainer::checkOutputFileNameUsablity(MvVideoModelItem* asking,
                                                            const QString& fileName) const
{
    for (MvVideoModelItem* child : m_children) {
        if (child != asking && !child->checkOutputFileNameUsablity(asking, fileName))
            return false;
    }
    return true;
}

bool MvVideoModelItemContainer::insertChildItem(MvVideoModelItem* item, int row)
{
    return insertChildItems(QList<MvVideoModelItem*>{item}, row);
}

// Row -1 means the end. The whole batch is checked first, so a refusal leaves the list untouched,
// and because nulls are refused the announced range matches what gets inserted: three items at row
// 2 are announced as rows 2 to 4.
bool MvVideoModelItemContainer::insertChildItems(const QList<MvVideoModelItem*>& items, int row)
{
    if (!canInsert(items, row))
        return false;
    if (row == -1)
        row = itemCount();
    // Read before the insert, because afterwards the list can no longer tell.
    const bool wasEmpty = m_children.isEmpty();
    modelBeginInsertRows(this, row, row + int(items.size()) - 1);
    insertItem(row, items);
    modelEndInsertRows();
    updateCheckStateAfterInsert(items, wasEmpty);
    return true;
}

bool MvVideoModelItemContainer::takeChildItem(MvVideoModelItem* item)
{
    const int row = itemIndex(item);
    if (row < 0)
        return false;
    modelBeginRemoveRows(this, row, row);
    removeItem(item);
    modelEndRemoveRows();
    updateCheckStateFromChildren();
    return true;
}

int MvVideoModelItemContainer::takeChildItems(const QList<MvVideoModelItem*>& items)
{
    // All rows are looked up before anything is removed, while they are still valid, and repeated
    // items count once. Items found at rows 7, 2, 3 and 2 become 2, 3, 7; row 7 goes first, then
    // the run 2 to 3, and the answer is 3.
    QList<int> rows;
    rows.reserve(items.size());
    for (MvVideoModelItem* item : items) {
        const int row = item ? itemIndex(item) : -1;
        if (row >= 0)
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // From the bottom up: the rows still to go keep their numbers, and each run moves only
    // the rows that stay below it.
    qsizetype end = rows.size();
    while (end > 0) {
        qsizetype begin = end - 1;
        while (begin > 0 && rows.at(begin - 1) + 1 == rows.at(begin))
            --begin;
        takeRun(rows.at(begin), rows.at(end - 1));
        end = begin;
    }
    if (!rows.isEmpty())
        updateCheckStateFromChildren();
    return int(rows.size());
}

// Like the other three moves, answers the item's new row, or -1 when it is not a child, is already
// at that end, or could not be moved.
int MvVideoModelItemContainer::moveChildTop(MvVideoModelItem* item)
{
    const int row = itemIndex(item);
    if (row == -1 || row == 0)
        return -1;
    return moveChild(item, 0) ? 0 : -1;
}

int MvVideoModelItemContainer::moveChildUp(MvVideoModelItem* item)
{
    const int row = itemIndex(item);
    if (row == -1 || row == 0)
        return -1;
    return moveChild(item, row - 1) ? row - 1 : -1;
}

int MvVideoModelItemContainer::moveChildDown(MvVideoModelItem* item)
{
    const int row = itemIndex(item);
    if (row == -1 || row + 1 == itemCount())
        return -1;
    // The target row counts in the list without the item. Of five children, the one at row 1 is
    // taken out, leaving four, and goes back in at row 2, one place lower.
    return moveChild(item, row + 1) ? row + 1 : -1;
}

int MvVideoModelItemContainer::moveChildBottom(MvVideoModelItem* item)
{
    const int row = itemIndex(item);
    if (row == -1 || row + 1 == itemCount())
        return -1;
    return moveChild(item, -1) ? itemCount() - 1 : -1;
}

// An empty container keeps the state it had. Otherwise the first child's state is compared with
// the rest, and any difference gives a partial state.
void MvVideoModelItemContainer::updateCheckStateFromChildren()
{
    if (m_children.isEmpty())
        return;
    Qt::CheckState state = m_children.first()->checkState();
    if (state != Qt::PartiallyChecked) {
        for (MvVideoModelItem* child : std::as_const(m_children)) {
            if (child->checkState() != state) {
                state = Qt::PartiallyChecked;
                break;
            }
        }
    }
    setCheckState(state);
}

void MvVideoModelItemContainer::takeRun(int first, int last)
{
    modelBeginRemoveRows(this, first, last);
    // Both ends are included. The run is copied first because the name index still has to be told
    // about each child once the list has let go of it.
    const QList<MvVideoModelItem*> taken = m_children.mid(first, last - first + 1);
    m_children.remove(first, last - first + 1);
    forgetRows();
    for (MvVideoModelItem* child : taken)
        reportChildRemoved(child);
    modelEndRemoveRows();
}

// The state before the insert already speaks for the children that were there, so only the
// new ones are looked at: one insert after the other stays linear in a long list.
void MvVideoModelItemContainer::updateCheckStateAfterInsert(const QList<MvVideoModelItem*>& items,
                                                            bool wasEmpty)
{
    // With no earlier children the container's own state speaks for nobody, so it is worked out
    // from the new ones alone.
    if (wasEmpty) {
        updateCheckStateFromChildren();
        return;
    }
    Qt::CheckState state = checkState();
    for (MvVideoModelItem* item : items) {
        if (state == Qt::PartiallyChecked)
            break;
        if (item && item->checkState() != state)
            state = Qt::PartiallyChecked;
    }
    setCheckState(state);
}

// A move is a take and an insert, so the view sees a removal and an insertion.
bool MvVideoModelItemContainer::moveChild(MvVideoModelItem* item, int row)
{
    // Must be read before the take, since it is the way back if the insert is refused.
    const int from = itemIndex(item);
    if (!takeChildItem(item))
        return false;
    if (insertChildItem(item, row))
        return true;
    insertChildItem(item, from); // never leave the item out of the tree
    return false;
}

// The single place where children enter the list. The row is clamped, and nulls are skipped
// without using up a row. The parent is set before the name index hears of the child, so the index
// meets it already attached.
void MvVideoModelItemContainer::placeItems(int row, const QList<MvVideoModelItem*>& items)
{
    int at = qBound(0, row, int(m_children.size()));
    // Appending moves no row, so a known row table only grows.
    if (at != m_children.size())
        forgetRows();
    for (MvVideoModelItem* item : items) {
        if (!item)
            continue;
        // A child already in the table keeps its earlier row, matching the first-match answer of
        // scanRow.
        if (m_rowsKnown && !m_rows.contains(item))
            m_rows.insert(item, at);
        m_children.insert(at++, item);
        item->setParentItem(this);
        if (isInOutputNameScope() && model())
            model()->outputNameIndex()->childPlaced(this, item);
    }
}

// The lookup count restarts even when no table exists, so a list that keeps changing goes on being
// scanned.
void MvVideoModelItemContainer::forgetRows()
{
    m_lookupsSinceChange = 0;
    if (!m_rowsKnown)
        return;
    m_rowsKnown = false;
    m_rows.clear();
}

int MvVideoModelItemContainer::scanRow(const MvVideoModelItem* child) const
{
    for (int row = 0; row < m_children.size(); ++row) {
        if (m_children.at(row) == child)
            return row;
    }
    return -1;
}

// The model's index of output names follows every child that leaves a counted tree.
void MvVideoModelItemContainer::reportChildRemoved(MvVideoModelItem* child)
{
    if (child && isInOutputNameScope() && model())
        model()->outputNameIndex()->childRemoved(this, child);
}

// Refuses a batch holding a null or an item that is already a child here; the row may equal the
// count, which means appending.
bool MvVideoModelItemContainer::canInsert(const QList<MvVideoModelItem*>& items, int row) const
{
    if (items.isEmpty() || row < -1 || row > itemCount())
        return false;
    for (MvVideoModelItem* item : items) {
        if (!item || itemIndex(item) >= 0)
            return false;
        // An item may not become its own descendant.
        for (const MvVideoModelItem* up = this; up; up = up->parentItem()) {
            if (up == item)
                return false;
        }
    }
    return true;
}
