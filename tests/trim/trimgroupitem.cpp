/*
 * Gives a container a fixed kind, a name and a check box in the name column, and leaves the other
 * columns empty.
 */
#include "trimgroupitem.h"

TrimGroupItem::TrimGroupItem(MvVideoModel* model, ItemType type, const QString& name)
    : MvVideoModelItemContainer(model)
    , m_type(type)
{
    setName(name);
}

MvVideoModelItem::ItemType TrimGroupItem::itemType() const
{
    return m_type;
}

QVariant TrimGroupItem::data(const QString& key, int role)
{
    if (key != QLatin1String(mvvideo_column_name))
        return QVariant();
    if (role == Qt::DisplayRole)
        return name();
    if (role == Qt::CheckStateRole)
        return int(checkState());
    return QVariant();
}

Qt::ItemFlags TrimGroupItem::flags(const QString& key)
{
    // With auto-tristate the row's check state follows its children, which can leave it partially
    // checked.
    if (key == QLatin1String(mvvideo_column_name))
        return Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate;
    return Qt::NoItemFlags;
}
