/*
 * Shows a tree of video items under a hidden root to Qt's views. The items hold the data, and a
 * column map gives the key by which an item is asked for each shown column. An index carries a
 * number instead of a pointer; the number is looked up among the registered items, so an index
 * whose item was forgotten finds nothing. Changes reported through itemDataChanged and itemChanged
 * go out at once or, between beginChangeBatch and endChangeBatch, are gathered and sent when the
 * outermost batch ends. The model also gives outputs names that do not clash and renames them when
 * the name template changes.
 */
#include "model/mvvideomodel.h"

#include "model/mvitemtreewalk.h"
#include "model/mvmediaitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvmediaoutputitemcontainer.h"
#include "model/mvoutputnametemplate.h"
#include "model/mvoutputnameindex.h"
#include "model/mvthumbnailprovider.h"
#include "model/mvvideomodelitem.h"
#include "model/mvvideomodelitemcontainer.h"

#include "framework/joplaintext.h"
#include "framework/joresourcemgr.h"
#include "engine/mediarecords.h"
#include "profiles/mvprofilemodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QSize>
#include <QThread>

#include <utility>

namespace {

// File paths are compared in this platform's native form, whichever separator they were
// written with.
QString comparablePath(QString path)
{
    if (path.isEmpty())
        return path;
    // The separators are unified first because cleanPath treats a backslash as a separator on
    // Windows only. There "C:\a/x/../b.mp4" ends up as "C:\a\b.mp4". Upper and lower case are left
    // as they are, so paths that differ only in case do not match.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

QString itemInputPath(MvVideoModelItem* item)
{
    const CIInputBase* input = item->inputRecord();
    if (!input)
        return QString();
    QString path = recordString(input->filePath);
    // Paths passed to the lookups are not stripped of this marker, so a record that kept it would
    // never match one.
    path.remove(QStringLiteral("ufile:"));
    return comparablePath(path);
}

// The path must already be in the form comparablePath gives, as it is compared as plain text. The
// first match ends the walk; null means there is none.
MvVideoModelItem* findItemByPath(MvVideoModelItem* parent, const QString& path)
{
    MvVideoModelItem* found = nullptr;
    MvItemTreeWalk::walk(parent, [&](MvVideoModelItem* child, int) {
        if (itemInputPath(child) != path)
            return MvItemTreeWalk::Descend;
        found = child;
        return MvItemTreeWalk::Stop;
    });
    return found;
}

} // namespace

// The name index is built from the root, so m_root has to be declared before m_nameIndex: members
// are initialised in the order of their declaration, not of this list.
MvVideoModel::MvVideoModel(QObject* parent)
    : QAbstractItemModel(parent)
    , m_root(new MvVideoModelItemContainer(this))
    , m_nameIndex(std::make_unique<MvOutputNameIndex>(m_root))
{
}

MvVideoModel::~MvVideoModel()
{
    // The order matters: the disc items are released while the tree still stands, and the name
    // index is shut down before the items it was built on are deleted.
    releaseBDItems(false);
    m_nameIndex->shutDown();
    // m_root is null before the first item is deleted, so a destructor that calls back into the
    // model does not meet a root that is half gone. Deleted items leave m_indexedItems, and what
    // remains there afterwards lives outside the tree.
    delete std::exchange(m_root, nullptr);
    // Items that left the tree and stay with a caller must not report to a model that is gone.
    for (MvVideoModelItem* item : std::as_const(m_indexedItems)) {
        item->m_indexOwner = nullptr;
        item->m_indexId = 0;
    }
    m_indexedItems.clear();
}

// ---- Wiring -------------------------------------------------------------------------------

void MvVideoModel::setProfileModel(MvProfileModel* profileModel)
{
    if (profileModel == m_profileModel)
        return;
    // The former profile model is disconnected first; otherwise a profile deleted there would
    // still reach the items of this model.
    if (m_profileModel)
        disconnect(m_profileModel, nullptr, this, nullptr);
    m_profileModel = profileModel;
    if (m_profileModel)
        connect(m_profileModel, &MvProfileModel::userprofileDelete, this,
                &MvVideoModel::itemProfileDelete);
}

MvProfileModel* MvVideoModel::profileModel() const
{
    return m_profileModel;
}

void MvVideoModel::setFileInputFilter(MvFileInputFilter* filter)
{
    m_fileInputFilter = filter;
}

MvFileInputFilter* MvVideoModel::fileInputFilter() const
{
    return m_fileInputFilter;
}

MvVideoView* MvVideoModel::view() const
{
    // The view is held as a plain pointer and its lifetime is watched separately. A weak pointer
    // that was never set counts as expired too, so null also comes back before any view is known.
    return m_viewLifetime.expired() ? nullptr : m_view;
}

void MvVideoModel::setThumbnailProvider(MvThumbnailProvider* provider)
{
    // The pointer and its lifetime are set together. A null provider gets an empty weak pointer,
    // which counts as expired, so thumbnailProvider() returns null for it just as for a destroyed
    // one.
    m_thumbnailProvider = provider;
    m_thumbnailProviderLifetime = provider ? provider->lifetime() : std::weak_ptr<const void>();
}

MvThumbnailProvider* MvVideoModel::thumbnailProvider() const
{
    return m_thumbnailProviderLifetime.expired() ? nullptr : m_thumbnailProvider;
}

MvVideoModelItemContainer* MvVideoModel::rootItem() const
{
    return m_root;
}

void MvVideoModel::setReadsThumbnails(bool reads)
{
    m_readsThumbnails = reads;
}

bool MvVideoModel::readsThumbnails() const
{
    return m_readsThumbnails;
}

bool MvVideoModel::outputNameWithProfileName() const
{
    return m_outputNameWithProfileName;
}

bool MvVideoModel::useGlobalOutputConflictMethod(bool& answer) const
{
    // The answer is written in either case; it applies only when the return value is true.
    answer = m_globalOutputConflictAnswer;
    return m_useGlobalOutputConflict;
}

void MvVideoModel::setGlobalOutputConflictMethod(bool useGlobal, bool answer)
{
    m_useGlobalOutputConflict = useGlobal;
    m_globalOutputConflictAnswer = answer;
}

// ---- Output names ------------------------------------------------------------------------

QString MvVideoModel::buildUsableOutputBaseName(MvVideoModelItem* item, const QString& baseName,
                                                const QString& extension)
{
    // The tree belongs to the model's thread. Asked from another one (a loader building items),
    // the name comes back as it is: it can only be made unique once the item is in the tree.
    if (QThread::currentThread() != thread())
        return baseName;
    // An exact name index answers for an output directly. For other items, or while the index is
    // not exact, the tree is asked about one candidate after another.
    auto* output = qobject_cast<MvMediaOutputItem*>(item);
    if (output && m_nameIndex->isExact())
        return m_nameIndex->usableBaseName(output, baseName, extension);
    QString candidate = baseName;
    // The number is put on baseName each time and not on the last candidate, so numbers do not
    // pile up: the base name is tried first, then the base with 1, then the base with 2.
    for (int i = 1; !m_root->checkOutputFileNameUsablity(item, candidate + extension); ++i)
        candidate = MvOutputNameIndex::numberedName(baseName, i);
    return candidate;
}

MvOutputNameIndex* MvVideoModel::outputNameIndex() const
{
    return m_nameIndex.get();
}

namespace {

// The result says whether the item is a media item, not whether it had outputs: true tells the
// caller that everything below the item has been dealt with, even if nothing was appended.
bool collectMediaOutputs(MvVideoModelItem* item, QList<MvMediaOutputItem*>& outputs)
{
    auto* media = qobject_cast<MvMediaItem*>(item);
    if (!media)
        return false;
    MvMediaOutputItemContainer* container = media->outputContainer();
    const int count = container ? container->itemCount() : 0;
    for (int row = 0; row < count; ++row) {
        if (auto* output = qobject_cast<MvMediaOutputItem*>(container->item(row)))
            outputs.append(output);
    }
    return true;
}

} // namespace

QList<MvMediaOutputItem*> MvVideoModel::outputsBelow(MvVideoModelItem* item)
{
    QList<MvMediaOutputItem*> outputs;
    // A media item answers for itself without a walk. For anything else the walk looks for media
    // items below it and skips their children, whose outputs were just collected.
    if (!item || collectMediaOutputs(item, outputs))
        return outputs;
    MvItemTreeWalk::walk(item, [&outputs](MvVideoModelItem* child, int) {
        return collectMediaOutputs(child, outputs) ? MvItemTreeWalk::SkipChildren
                                                   : MvItemTreeWalk::Descend;
    });
    return outputs;
}

bool MvVideoModel::setOutputNameTemplate(const QString& pattern)
{
    // An empty pattern asks for the default. A pattern that fails the check changes nothing and
    // returns false, while one already in use returns true without renaming.
    const QString used = pattern.isEmpty() ? MvOutputNameTemplate::defaultPattern() : pattern;
    if (!MvOutputNameTemplate::check(used, nullptr))
        return false;
    {
        // The lock covers just the comparison and the assignment. Renaming comes after its
        // release, because anything in it that called outputNameTemplate() would wait for this
        // same lock forever.
        QMutexLocker locker(&m_outputNameTemplateLock);
        // The stored template is empty until one is set, and empty stands for the default.
        // Choosing the default explicitly in that state is therefore no change.
        if (used == m_outputNameTemplate
            || (m_outputNameTemplate.isEmpty() && used == MvOutputNameTemplate::defaultPattern()))
            return true;
        m_outputNameTemplate = used;
        m_hasOutputNamePattern = used != MvOutputNameTemplate::defaultPattern();
    }
    renameOutputsFromTemplate();
    return true;
}

QString MvVideoModel::outputNameTemplate() const
{
    QMutexLocker locker(&m_outputNameTemplateLock);
    return m_outputNameTemplate.isEmpty() ? MvOutputNameTemplate::defaultPattern()
                                          : m_outputNameTemplate;
}

bool MvVideoModel::hasOutputNamePattern() const
{
    return m_hasOutputNamePattern;
}

// Names typed in stay and are settled first; the others take their new names in row order, a
// name met before numbered as buildUsableOutputBaseName numbers it.
void MvVideoModel::renameOutputsFromTemplate()
{
    const QList<MvMediaOutputItem*> outputs = outputsBelow(m_root);
    // File names that are settled, with their extension. Edited names go in before the first
    // output is renamed, so a generated name gives way to a typed one even if the typed one stands
    // further down.
    QSet<QString> taken;
    for (const MvMediaOutputItem* output : std::as_const(outputs)) {
        if (output->isNameEdited())
            taken.insert(output->outputFileName());
    }
    // Per name, the number to try next: a pattern that gives every output the same name costs
    // one step per output, not one per output before it.
    QHash<QString, int> numbers;
    // Renaming can touch every output row. In a batch the views get one range per parent instead
    // of a notice for each name.
    beginChangeBatch();
    for (MvMediaOutputItem* output : std::as_const(outputs)) {
        if (output->isNameEdited())
            continue;
        const QString base = output->templatedBaseName();
        const QString extension = output->extension();
        // With three outputs that all come to "clip.mp4", the first finds 0 and takes the plain
        // name, the second finds 1 and the third 2. If a typed name already holds "clip.mp4", the
        // loop below moves the first one on to number 1. Extensions count separately, so
        // "clip.mkv" starts at 0 again.
        int& number = numbers[base + extension];
        QString candidate = number == 0 ? base : MvOutputNameIndex::numberedName(base, number);
        while (taken.contains(candidate + extension))
            candidate = MvOutputNameIndex::numberedName(base, ++number);
        ++number;
        output->renumberIfNotEdited(candidate);
        // The name is read back from the output, so what is marked as taken is the name it really
        // has now.
        taken.insert(output->outputFileName());
    }
    endChangeBatch();
}

// ---- Qt item model ------------------------------------------------------------------------

// Only the first column has children, as the views expect of a tree model.
QModelIndex MvVideoModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= columnCount() || parent.column() > 0)
        return QModelIndex();
    // An invalid parent means the root. A valid parent whose item is gone has no children; it must
    // not fall back to the root, or the view would see the first level again beneath it.
    MvVideoModelItem* parentItem = parent.isValid() ? itemByModelIndex(parent) : m_root;
    MvVideoModelItem* child = parentItem ? parentItem->item(row) : nullptr;
    return child ? makeIndex(row, column, child) : QModelIndex();
}

QModelIndex MvVideoModel::parent(const QModelIndex& index) const
{
    MvVideoModelItem* item = itemByModelIndex(index);
    if (!item)
        return QModelIndex();
    // For a first-level item the parent is the root, for which itemIndex gives an invalid index,
    // as Qt expects. The parent index is in column 0, the only column that has children.
    return itemIndex(item->parentItem(), 0);
}

int MvVideoModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    MvVideoModelItem* item = parent.isValid() ? itemByModelIndex(parent) : m_root;
    return item ? item->itemCount() : 0;
}

int MvVideoModel::columnCount(const QModelIndex&) const
{
    return int(m_columnMap.size());
}

QVariant MvVideoModel::data(const QModelIndex& index, int role) const
{
    MvVideoModelItem* item = itemByModelIndex(index);
    const char* key = columnKey(index.column());
    if (!item || !key)
        return QVariant();
    // The row height is the same for every item and follows the screen zoom: at a zoom of 1.5 it
    // is 60. It is answered here, so items are never asked for a size.
    if (role == Qt::SizeHintRole)
        return QSize(0, int(40 * JoResourceMgr::getZoomDPI()));
    // Views take a tool tip that looks like markup for markup; names and paths stay literal.
    if (role == Qt::ToolTipRole) {
        const QVariant tip = item->data(QString::fromLatin1(key), role);
        // Only text is converted; a tip of another type, an empty one included, is passed on
        // unchanged.
        return tip.typeId() == QMetaType::QString ? QVariant(JoPlainText::toolTip(tip.toString())) : tip;
    }
    return item->data(QString::fromLatin1(key), role);
}

bool MvVideoModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    MvVideoModelItem* item = itemByModelIndex(index);
    const char* key = columnKey(index.column());
    if (!item || !key)
        return false;
    return item->setData(QString::fromLatin1(key), value, role);
}

Qt::ItemFlags MvVideoModel::flags(const QModelIndex& index) const
{
    // The item's flags are added to the standard ones, which make a valid index enabled and
    // selectable. An item can therefore allow more, such as editing, but cannot take those two
    // away.
    Qt::ItemFlags result = QAbstractItemModel::flags(index);
    MvVideoModelItem* item = itemByModelIndex(index);
    const char* key = columnKey(index.column());
    if (item && key)
        result |= item->flags(QString::fromLatin1(key));
    return result;
}

QVariant MvVideoModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const char* key = orientation == Qt::Horizontal ? columnKey(section) : nullptr;
    if (!key)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        // The header's check box sits in the name column.
        if (key == MvVideoModelItem::mvvideo_column_name)
            return QString(QLatin1String(""));
        return headerName(section);
    case Qt::ToolTipRole:
        // The column key doubles as the source text of the translation, so without a translation
        // the key itself is shown. headerName works the same way in a context of its own.
        return QCoreApplication::translate(MvVideoModelItem::mvvideo_columntooltip_context, key);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

// ---- Columns ------------------------------------------------------------------------------

void MvVideoModel::setShownColumns(const char* const* keys)
{
    // Every index a view holds becomes invalid with the reset. The list ends with a null key, and
    // a null list leaves no columns. The map stores the pointers and not the text, so the keys
    // must outlive their use here.
    beginResetModel();
    m_columnMap.clear();
    for (int column = 0; keys && keys[column]; ++column)
        m_columnMap.insert(column, keys[column]);
    endResetModel();
}

const char* MvVideoModel::columnKey(int column) const
{
    return m_columnMap.value(column, nullptr);
}

int MvVideoModel::keyColumn(const char* key) const
{
    if (!key)
        return -1;
    // Keys are compared by their text, so the caller need not pass the same pointer. The result is
    // -1 for a column that is not shown, which makes itemDataChanged drop the notice.
    for (auto it = m_columnMap.cbegin(); it != m_columnMap.cend(); ++it) {
        if (qstrcmp(it.value(), key) == 0)
            return it.key();
    }
    return -1;
}

QString MvVideoModel::headerName(int column) const
{
    const char* key = columnKey(column);
    if (!key)
        return QString();
    return QCoreApplication::translate(MvVideoModelItem::mvvideo_columnname_context, key);
}

// ---- Lookups ------------------------------------------------------------------------------

MvVideoModelItem* MvVideoModel::itemByModelIndex(const QModelIndex& index) const
{
    // An index of another model is turned away, since its number could by chance match one given
    // out here.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return m_indexedItems.value(index.internalId(), nullptr);
}

QModelIndex MvVideoModel::makeIndex(int row, int column, MvVideoModelItem* item) const
{
    // Registration comes first because it gives the item the number that the index carries.
    registerIndexedItem(item);
    return createIndex(row, column, item->m_indexId);
}

void MvVideoModel::registerIndexedItem(MvVideoModelItem* item) const
{
    // An item keeps its number while it stays registered here, so older indexes still find it
    // after its row has moved.
    if (item->m_indexOwner == this)
        return;
    // An item can be registered with one model at a time. When it comes from another one, that
    // model forgets it first, and indexes made there no longer find it.
    if (item->m_indexOwner)
        item->m_indexOwner->forgetIndexedItem(item);
    // Indexes are made in const methods, while the item needs a model it can later tell to forget
    // it.
    item->m_indexOwner = const_cast<MvVideoModel*>(this);
    // Numbers only count up and are not given out again, so an index left over from a forgotten
    // item cannot lead to a newer one.
    item->m_indexId = ++m_lastIndexId;
    m_indexedItems.insert(item->m_indexId, item);
}

void MvVideoModel::forgetIndexedItem(MvVideoModelItem* item)
{
    // A batched row was indexed when it was collected, so one deleted during the batch is
    // forgotten here.
    if (!m_batchedChanges.isEmpty())
        m_batchedChanges.remove(item);
    m_indexedItems.remove(item->m_indexId);
    item->m_indexOwner = nullptr;
    item->m_indexId = 0;
}

QModelIndex MvVideoModel::itemIndex(MvVideoModelItem* item, int column) const
{
    // The root has no index of its own; a negative row means the item is not a row of its parent.
    if (!item || item == m_root || column < 0)
        return QModelIndex();
    const int row = item->index();
    return row < 0 ? QModelIndex() : makeIndex(row, column, item);
}

bool MvVideoModel::isItemVirtualRootItem(const QModelIndex& index) const
{
    return !index.isValid();
}

bool MvVideoModel::isItemFirstLevelItem(const QModelIndex& index) const
{
    MvVideoModelItem* item = itemByModelIndex(index);
    return item && item->parentItem() == m_root;
}

bool MvVideoModel::isItemSecondLevelItem(const QModelIndex& index) const
{
    MvVideoModelItem* item = itemByModelIndex(index);
    return item && item->parentItem() && item->parentItem()->parentItem() == m_root;
}

bool MvVideoModel::isItemFirstChild(const QModelIndex& index) const
{
    MvVideoModelItem* item = itemByModelIndex(index);
    return item && item->index() == 0;
}

bool MvVideoModel::isItemLastChild(const QModelIndex& index) const
{
    MvVideoModelItem* item = itemByModelIndex(index);
    MvVideoModelItem* parent = item ? item->parentItem() : nullptr;
    return parent && parent->itemCount() == item->index() + 1;
}

bool MvVideoModel::isItemValid(MvVideoModelItem* item) const
{
    // The root is attached by definition but is not a row, so it does not count as a valid item.
    return item && item != m_root && isItemAttached(item);
}

bool MvVideoModel::isIndexValid(const QModelIndex& index) const
{
    return isItemValid(itemByModelIndex(index));
}

// Walks up, not down: an item belongs to the shown tree when every link to the root is a
// visible row of its parent.
bool MvVideoModel::isItemAttached(const MvVideoModelItem* item) const
{
    for (const MvVideoModelItem* current = item; current;) {
        if (current == m_root)
            return true;
        const MvVideoModelItem* parent = current->parentItem();
        if (!parent)
            return false;
        // A parent may know an item without showing it as a row. The position must lie within the
        // shown rows, and the item found there must be this one.
        const int row = parent->itemIndex(current);
        if (row < 0 || row >= parent->itemCount() || parent->item(row) != current)
            return false;
        current = parent;
    }
    return false;
}

MvVideoModelItem* MvVideoModel::itemByItemPath(MvVideoModelItem* parent, const QString& path) const
{
    const QString wanted = comparablePath(path);
    // Items without an input record have an empty path, so an empty search text would match the
    // first of them.
    if (!parent || wanted.isEmpty())
        return nullptr;
    return findItemByPath(parent, wanted);
}

bool MvVideoModel::isAddedItemByItemPath(const QString& path) const
{
    return itemByItemPath(m_root, path) != nullptr;
}

// The paths are in the compared form, so a path has to go through comparableItemPath before it is
// looked up in this set.
QSet<QString> MvVideoModel::addedItemPaths() const
{
    QSet<QString> paths;
    MvItemTreeWalk::walk(m_root, [&](MvVideoModelItem* item, int) {
        const QString path = itemInputPath(item);
        if (!path.isEmpty())
            paths.insert(path);
        return MvItemTreeWalk::Descend;
    });
    return paths;
}

QString MvVideoModel::comparableItemPath(const QString& path)
{
    return comparablePath(path);
}

// An item counts as its own ancestor. The parent links are followed without asking whether the
// rows are shown, unlike isDescendantItem, which goes down through the shown rows and does not
// count the item itself.
bool MvVideoModel::isAncestorItem(const MvVideoModelItem* ancestor,
                                  const MvVideoModelItem* item) const
{
    for (const MvVideoModelItem* current = item; current; current = current->parentItem()) {
        if (current == ancestor)
            return true;
    }
    return false;
}

bool MvVideoModel::isDescendantItem(MvVideoModelItem* item, const MvVideoModelItem* other) const
{
    if (!item || !other)
        return false;
    const int count = item->itemCount();
    for (int row = 0; row < count; ++row) {
        MvVideoModelItem* child = item->item(row);
        if (child == other || isDescendantItem(child, other))
            return true;
    }
    return false;
}

// Gives a number that sorts parents and children by row: first-level row 2 gives 131072, and its
// child in row 3 gives 131075. A child in row 0 has the same number as its first-level parent, so
// compareOrder calls them equal. For a deeper item only its own row and its parent's row count.
// The order holds while a parent has fewer than 65536 rows.
qint64 MvVideoModel::getItemOrder(MvVideoModelItem* item) const
{
    if (!item)
        return 0;
    MvVideoModelItem* parent = item->parentItem();
    if (!parent || parent == m_root)
        return qint64(item->index()) * 65536;
    return qint64(parent->index()) * 65536 + item->index();
}

int MvVideoModel::compareOrder(MvVideoModelItem* a, MvVideoModelItem* b) const
{
    const qint64 orderA = getItemOrder(a);
    const qint64 orderB = getItemOrder(b);
    if (orderA == orderB)
        return 0;
    return orderA > orderB ? 1 : -1;
}

// ---- Check states -------------------------------------------------------------------------

void MvVideoModel::checkAll()
{
    // Checking the root can report a change for every row. The whole-tree scope keeps just the
    // range of changed columns, so no row has to be remembered by itself.
    beginChangeBatch(BatchScope::WholeTree);
    m_root->setCheckState(Qt::Checked);
    endChangeBatch();
}

void MvVideoModel::uncheckAll()
{
    beginChangeBatch(BatchScope::WholeTree);
    m_root->setCheckState(Qt::Unchecked);
    endChangeBatch();
}

void MvVideoModel::checkIndex(const QModelIndex& index)
{
    if (MvVideoModelItem* item = itemByModelIndex(index))
        item->setCheckState(Qt::Checked);
}

void MvVideoModel::uncheckIndex(const QModelIndex& index)
{
    if (MvVideoModelItem* item = itemByModelIndex(index))
        item->setCheckState(Qt::Unchecked);
}

bool MvVideoModel::isVirtualRootChecked() const
{
    // A partly checked root makes both this and isVirtualRootUnchecked false.
    return m_root->checkState() == Qt::Checked;
}

bool MvVideoModel::isVirtualRootUnchecked() const
{
    return m_root->checkState() == Qt::Unchecked;
}

// An empty list is true for any state, so a caller that needs rows has to ask for them separately.
bool MvVideoModel::isAllFirstLevelItemStatus(Qt::CheckState state) const
{
    const int count = m_root->itemCount();
    for (int row = 0; row < count; ++row) {
        if (m_root->item(row)->checkState() != state)
            return false;
    }
    return true;
}

// ---- Action predicates --------------------------------------------------------------------

bool MvVideoModel::isRemoveCanPerformed(const QList<QModelIndex>& indexes) const
{
    // One removable row is enough for a yes. A selection that also holds DVD chapters or their
    // container passes, so the answer does not mean that each index can be removed. Indexes
    // without an item are skipped.
    for (const QModelIndex& index : indexes) {
        MvVideoModelItem* item = itemByModelIndex(index);
        if (!item)
            continue;
        const MvVideoModelItem::ItemType type = item->itemType();
        if (type != MvVideoModelItem::Type_DVDChapter
            && type != MvVideoModelItem::Type_DVDChapterItemContainer)
            return true;
    }
    return false;
}

bool MvVideoModel::isMoveCanPerformed(const QModelIndex& index) const
{
    MvVideoModelItem* item = itemByModelIndex(index);
    return item && item->itemType() != MvVideoModelItem::Type_DVDChapterItemContainer;
}

// The record whose media description and 3D settings an output row shows. The parts of a merged
// item, and the segments of a merged trim item (copies of its source record with their own
// trim), share their 3D settings. An output of its own row has no source: it shows its owner's,
// the item above its output container.
bool MvVideoModel::isOutputItem(const QModelIndex& index, bool& hasVideo, bool& is3D) const
{
    // Both answers are reset first, so they are false on every early return. The return value only
    // says whether the row has an output; an audio-only output returns true with no video.
    hasVideo = false;
    is3D = false;
    MvVideoModelItem* item = itemByModelIndex(index);
    const COOutput* output = item ? item->output(0, false) : nullptr;
    if (!output)
        return false;
    if (output->audioOnly == 1)
        return true;
    MvVideoModelItem* container = item->parentItem();
    // From here on the item is the owner of the output, so the switch below sees a merged or trim
    // item rather than the output row.
    if (item->itemType() == MvVideoModelItem::Type_MediaOutput && container
        && container->itemType() == MvVideoModelItem::Type_MediaOutputItemContainer
        && container->parentItem() && container->parentItem() != m_root)
        item = container->parentItem();
    const CIInputBase* record = item->inputRecord();
    switch (item->itemType()) {
    case MvVideoModelItem::Type_MergedItem:
        if (!firstPartWithVideo(item))
            return true;
        // Video in any part is enough for hasVideo, but the 3D settings are read from the first
        // part, even if that one has only sound. firstPart cannot be null here, as the part with
        // video just found also meets its conditions.
        record = firstPart(item)->inputRecord();
        hasVideo = true;
        is3D = (record->flags & CI_FLAG_3D) && record->video3D.output3DType != 0;
        return true;
    case MvVideoModelItem::Type_TrimItem:
        // The first segment stands for all of them. Without segments the record is null, and the
        // row counts as an output without video.
        record = item->itemCount() > 0 ? item->item(0)->inputRecord() : nullptr;
        break;
    default:
        break;
    }
    if (!record || !record->mediaInfo.hasVideo)
        return true;
    hasVideo = true;
    // The flag alone is not enough: the record must also name a 3D output type other than 0.
    is3D = (record->flags & CI_FLAG_3D) && record->video3D.output3DType != 0;
    return true;
}

MvVideoModelItem* MvVideoModel::firstPart(MvVideoModelItem* merged)
{
    const int count = merged->itemCount();
    for (int row = 0; row < count; ++row) {
        MvVideoModelItem* part = merged->item(row);
        if (part && part->itemType() == MvVideoModelItem::Type_MediaInput && part->inputRecord())
            return part;
    }
    return nullptr;
}

MvVideoModelItem* MvVideoModel::firstPartWithVideo(MvVideoModelItem* merged)
{
    const int count = merged->itemCount();
    for (int row = 0; row < count; ++row) {
        MvVideoModelItem* part = merged->item(row);
        if (part && part->itemType() == MvVideoModelItem::Type_MediaInput && part->inputRecord()
            && part->inputRecord()->mediaInfo.hasVideo)
            return part;
    }
    return nullptr;
}

// ---- Change notification ------------------------------------------------------------------

void MvVideoModel::itemDataChanged(MvVideoModelItem* pItem, const char* szKey)
{
    if (!pItem || !szKey)
        return;
    const int column = keyColumn(szKey);
    // A column that is not shown has nothing to redraw, so its change is dropped here.
    if (column != -1)
        itemDataChanged(pItem, column);
}

void MvVideoModel::itemDataChanged(MvVideoModelItem* pItem, int column)
{
    if (!pItem || column < 0 || column >= columnCount())
        return;
    // The root is tested before the batch, as it has no row to collect; emitRootChanged keeps its
    // own range during a batch.
    if (pItem == m_root) {
        emitRootChanged(column, column);
        return;
    }
    if (m_changeBatchDepth > 0) {
        collectBatchedChange(pItem, column, column);
        return;
    }
    // An item outside the shown tree may still report changes, but views know no row for it.
    if (!isItemAttached(pItem))
        return;
    const QModelIndex changed = itemIndex(pItem, column);
    if (changed.isValid())
        emit dataChanged(changed, changed);
}

void MvVideoModel::itemChanged(MvVideoModelItem* pItem)
{
    const int count = columnCount();
    if (!pItem || count == 0)
        return;
    if (pItem == m_root) {
        emitRootChanged(0, count - 1);
        return;
    }
    if (m_changeBatchDepth > 0) {
        collectBatchedChange(pItem, 0, count - 1);
        return;
    }
    if (!isItemAttached(pItem))
        return;
    const QModelIndex first = itemIndex(pItem, 0);
    if (first.isValid())
        emit dataChanged(first, itemIndex(pItem, count - 1));
}

// An invalid index stands for the root, and an index of another model is ignored. A valid one is
// sent at once even during a batch.
bool MvVideoModel::notifyModelIndexChanged(const QModelIndex& index)
{
    if (!index.isValid())
        itemChanged(m_root);
    else if (index.model() == this)
        emit dataChanged(index, index);
    return true;
}

bool MvVideoModel::notifyIndexEditDataChanged(const QModelIndex& index)
{
    emit editDataChanged(index);
    return true;
}

// The root has no row: its state (shown by the header's check box) changes the header.
void MvVideoModel::emitRootChanged(int firstColumn, int lastColumn)
{
    if (m_changeBatchDepth == 0) {
        emit headerDataChanged(Qt::Horizontal, firstColumn, lastColumn);
        return;
    }
    QPair<int, int>& root = m_batchedRootColumns;
    // A negative first column means that nothing has been collected yet. Column 3 followed by
    // column 1 gives the range 1 to 3.
    root.first = root.first < 0 ? firstColumn : qMin(root.first, firstColumn);
    root.second = qMax(root.second, lastColumn);
}

void MvVideoModel::beginChangeBatch(BatchScope scope)
{
    ++m_changeBatchDepth;
    // The scopes are stacked so that endChangeBatch knows which kind of batch is ending. Every
    // begin needs its end, or row changes are held back for good.
    m_batchScopes.push_back(scope);
    if (scope == BatchScope::WholeTree)
        ++m_wholeTreeBatchDepth;
}

// Batches end in the order opposite to their beginnings, so the one ending is the last begun.
// What a whole-tree batch inside a batch of changed rows saw is sent at the outermost end,
// with the rows'.
void MvVideoModel::endChangeBatch()
{
    if (m_changeBatchDepth == 0)
        return;
    // The scope is read before it is popped. Only the outermost end sends anything, and an end
    // without a beginning has already returned above.
    if (m_batchScopes.back() == BatchScope::WholeTree)
        --m_wholeTreeBatchDepth;
    m_batchScopes.pop_back();
    if (--m_changeBatchDepth > 0)
        return;
    emitBatchedChanges();
}

void MvVideoModel::emitWholeTreeChange(int firstColumn, int lastColumn)
{
    // One notice per parent covers all its rows, whether they changed or not. The rows of the root
    // itself follow after the walk.
    MvItemTreeWalk::walk(m_root, [&](MvVideoModelItem* item, int) {
        const int rows = item->itemCount();
        if (rows > 0)
            emit dataChanged(makeIndex(0, firstColumn, item->item(0)),
                             makeIndex(rows - 1, lastColumn, item->item(rows - 1)));
        return MvItemTreeWalk::Descend;
    });
    const int rows = m_root->itemCount();
    if (rows > 0)
        emit dataChanged(makeIndex(0, firstColumn, m_root->item(0)),
                         makeIndex(rows - 1, lastColumn, m_root->item(rows - 1)));
}

// Whether the row is in the tree is asked when the batch ends. Registered as indexes are, the
// item tells the model when it is deleted meanwhile.
void MvVideoModel::collectBatchedChange(MvVideoModelItem* item, int firstColumn, int lastColumn)
{
    // Inside a whole-tree batch the item does not matter, only the columns. The range starts as
    // INT_MAX to -1, so the first change sets both ends.
    if (m_wholeTreeBatchDepth > 0) {
        m_wholeTreeColumns.first = qMin(m_wholeTreeColumns.first, firstColumn);
        m_wholeTreeColumns.second = qMax(m_wholeTreeColumns.second, lastColumn);
        return;
    }
    registerIndexedItem(item);
    auto found = m_batchedChanges.find(item);
    if (found == m_batchedChanges.end()) {
        m_batchedChanges.insert(item, qMakePair(firstColumn, lastColumn));
        return;
    }
    found->first = qMin(found->first, firstColumn);
    found->second = qMax(found->second, lastColumn);
}

// Rows are looked up again here: rows inserted or removed during the batch moved the others.
// One range per parent, from its first changed row to its last over every column any of them
// changed: rows left unchanged inside it are drawn again, which costs less than a notice per
// run when every other row changed.
void MvVideoModel::emitBatchedChanges()
{
    // The first and last items are kept beside their rows, so that the indexes can be made without
    // looking the rows up again.
    struct ChangedRange
    {
        int firstRow;
        int lastRow;
        int firstColumn;
        int lastColumn;
        MvVideoModelItem* firstItem;
        MvVideoModelItem* lastItem;
    };
    QHash<MvVideoModelItem*, ChangedRange> byParent;
    QSet<MvVideoModelItem*> detachedParents;
    for (auto it = m_batchedChanges.cbegin(); it != m_batchedChanges.cend(); ++it) {
        MvVideoModelItem* item = it.key();
        MvVideoModelItem* parent = item->parentItem();
        if (!parent || detachedParents.contains(parent))
            continue;
        // As isItemAttached asks, with the parent's part asked once per parent.
        const int row = parent->itemIndex(item);
        if (row < 0 || row >= parent->itemCount() || parent->item(row) != item)
            continue;
        auto found = byParent.find(parent);
        // The first changed row of a parent decides whether the parent is attached. Parents that
        // are not are remembered, so their other rows are skipped without another walk to the
        // root.
        if (found == byParent.end()) {
            if (isItemAttached(parent))
                byParent.insert(parent, {row, row, it->first, it->second, item, item});
            else
                detachedParents.insert(parent);
            continue;
        }
        // Row 2 changed in column 1 and row 5 in column 3 give one range from row 2 to 5 and
        // column 1 to 3. The hash has no order, so either end may have to move.
        ChangedRange& range = *found;
        if (row < range.firstRow) {
            range.firstRow = row;
            range.firstItem = item;
        }
        if (row > range.lastRow) {
            range.lastRow = row;
            range.lastItem = item;
        }
        range.firstColumn = qMin(range.firstColumn, it->first);
        range.lastColumn = qMax(range.lastColumn, it->second);
    }
    // The collected rows are cleared before any signal goes out. A slot may start a batch of its
    // own, which must neither find these rows again nor lose its own.
    m_batchedChanges.clear();
    // The shown columns may have become fewer during the batch, so each range is cut at the last
    // present column and dropped if nothing is left.
    const int lastColumn = columnCount() - 1;
    // Taking the range also resets it for the next batch. An untouched range has INT_MAX as its
    // first column and fails the test below, so nothing is sent for it.
    const QPair<int, int> whole = std::exchange(m_wholeTreeColumns, qMakePair(INT_MAX, -1));
    if (whole.first <= qMin(whole.second, lastColumn))
        emitWholeTreeChange(whole.first, qMin(whole.second, lastColumn));
    for (const ChangedRange& range : std::as_const(byParent)) {
        const int last = qMin(range.lastColumn, lastColumn);
        if (range.firstColumn <= last)
            emit dataChanged(makeIndex(range.firstRow, range.firstColumn, range.firstItem),
                             makeIndex(range.lastRow, last, range.lastItem));
    }
    // The header is told last, after the rows. A range still at -1 means that the state of the
    // root was not reported.
    const QPair<int, int> root = std::exchange(m_batchedRootColumns, qMakePair(-1, -1));
    if (root.first >= 0 && root.first <= qMin(root.second, lastColumn))
        emit headerDataChanged(Qt::Horizontal, root.first, qMin(root.second, lastColumn));
}

// ---- Default thumbnails -------------------------------------------------------------------

#define MV_THUMBNAIL_ACCESSOR(name) \
    QImage MvVideoModel::name() const \
    { \
        MvThumbnailProvider* provider = thumbnailProvider(); \
        return provider ? provider->name() : QImage(); \
    }

// Each accessor calls the provider's method of the same name, so a name listed here must exist
// there as well. Without a living provider the image is null.
MV_THUMBNAIL_ACCESSOR(imgThumbVideoImage)
MV_THUMBNAIL_ACCESSOR(imgThumbAudioImage)
MV_THUMBNAIL_ACCESSOR(imgThumbMergeImage)
MV_THUMBNAIL_ACCESSOR(imgThumbTrimImage)
MV_THUMBNAIL_ACCESSOR(imgThumbTrimMergeImage)
MV_THUMBNAIL_ACCESSOR(imgThumbDVDImage)
MV_THUMBNAIL_ACCESSOR(imgThumbBDImage)
MV_THUMBNAIL_ACCESSOR(imgThumbCueImage)
MV_THUMBNAIL_ACCESSOR(imgThumbChapterImage)
MV_THUMBNAIL_ACCESSOR(imgThumbVideoImageSmall)
MV_THUMBNAIL_ACCESSOR(imgThumbAudioImageSmall)
MV_THUMBNAIL_ACCESSOR(imgThumbMergeImageSmall)
MV_THUMBNAIL_ACCESSOR(imgThumbTrimImageSmall)
MV_THUMBNAIL_ACCESSOR(imgThumbTrimMergeImageSmall)
MV_THUMBNAIL_ACCESSOR(imgThumbDVDImageSmall)
MV_THUMBNAIL_ACCESSOR(imgThumbBDImageSmall)
MV_THUMBNAIL_ACCESSOR(imgThumbCueImageSmall)
MV_THUMBNAIL_ACCESSOR(imgThumbChapterImageSmall)

#undef MV_THUMBNAIL_ACCESSOR
