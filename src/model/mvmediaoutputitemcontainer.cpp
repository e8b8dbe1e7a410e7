/*
 * Groups the outputs of one media item under a checkable "Outputs" row. Taking outputs away needs
 * care: going from two to one removes the whole row, while a move passes through the same count
 * without removing it. The move methods therefore set a shared flag that takeChildItem() reads.
 */
#include "model/mvmediaoutputitemcontainer.h"

#include "model/mvvideomodel.h"

#include <QScopedValueRollback>

MvMediaOutputItemContainer::MvMediaOutputItemContainer(MvVideoModel* model, QObject* parent)
    : MvVideoModelItemContainer(model, parent)
{
    setName(tr("Outputs"));
}

MvMediaOutputItemContainer::~MvMediaOutputItemContainer() = default;

MvVideoModelItem::ItemType MvMediaOutputItemContainer::itemType() const
{
    return Type_MediaOutputItemContainer;
}

QVariant MvMediaOutputItemContainer::data(const QString& key, int role)
{
    // The row has content only in the name column; the outputs fill the others in their own rows.
    if (key != QLatin1String(mvvideo_column_name))
        return QVariant();
    if (role == Qt::DisplayRole)
        return name();
    if (role == Qt::CheckStateRole)
        return int(checkState());
    return QVariant();
}

bool MvMediaOutputItemContainer::setData(const QString& key, const QVariant& value, int role)
{
    if (key != QLatin1String(mvvideo_column_name) || role != Qt::CheckStateRole)
        return false;
    setCheckState(Qt::CheckState(value.toInt()));
    return true;
}

Qt::ItemFlags MvMediaOutputItemContainer::flags(const QString& key)
{
    if (key == QLatin1String(mvvideo_column_name))
        return Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate;
    return Qt::NoItemFlags;
}

bool MvMediaOutputItemContainer::takeChildItem(MvVideoModelItem* item)
{
    // A foreign item is refused, and so is the only output left.
    if (itemIndex(item) < 0 || itemCount() == 1)
        return false;
    // From three outputs to two, only the child's row goes, and the base class handles that. A
    // move also takes this path.
    if (itemCount() != 2 || m_moving)
        return MvVideoModelItemContainer::takeChildItem(item);
    // The last but one output goes: the "Outputs" row leaves, and the media item's own row
    // shows the output that stays.
    MvVideoModelItem* mediaItem = parentItem();
    // The row number is read before the removal changes the structure.
    const int row = index();
    modelBeginRemoveRows(mediaItem, row, row);
    removeItem(item);
    modelEndRemoveRows();
    updateCheckStateFromChildren();
    // The media item's columns now come from the remaining output, so its row must be redrawn.
    if (mediaItem && model())
        model()->itemChanged(mediaItem);
    return true;
}

int MvMediaOutputItemContainer::moveChildTop(MvVideoModelItem* item)
{
    // The rollback restores the flag on every way out of the method.
    const QScopedValueRollback<bool> moving(m_moving, true);
    return MvVideoModelItemContainer::moveChildTop(item);
}

int MvMediaOutputItemContainer::moveChildUp(MvVideoModelItem* item)
{
    const QScopedValueRollback<bool> moving(m_moving, true);
    return MvVideoModelItemContainer::moveChildUp(item);
}

int MvMediaOutputItemContainer::moveChildDown(MvVideoModelItem* item)
{
    const QScopedValueRollback<bool> moving(m_moving, true);
    return MvVideoModelItemContainer::moveChildDown(item);
}

int MvMediaOutputItemContainer::moveChildBottom(MvVideoModelItem* item)
{
    const QScopedValueRollback<bool> moving(m_moving, true);
    return MvVideoModelItemContainer::moveChildBottom(item);
}

bool MvMediaOutputItemContainer::isMoving() const
{
    return m_moving;
}
