/*
 * Answers the task list for a CUE sheet's row out of the name, thumbnail and check state kept by
 * the base class. Only the name column has data, and the check state is the only role that can be
 * written.
 */
#include "loading/mvcueitem.h"

MvCUEItem::MvCUEItem(MvVideoModel* model, QObject* parent)
    : MvVideoModelItemContainer(model, parent)
{
}

MvCUEItem::~MvCUEItem() = default;

MvVideoModelItem::ItemType MvCUEItem::itemType() const
{
    return Type_CUEItem;
}

QVariant MvCUEItem::data(const QString& key, int role)
{
    if (key != QLatin1String(mvvideo_column_name))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return name();
    case Qt::DecorationRole:
        return decorationThumbnail();
    case Qt::CheckStateRole:
        // Passed as an int, which setData() casts back to Qt::CheckState.
        return int(checkState());
    default:
        return QVariant();
    }
}

bool MvCUEItem::setData(const QString& key, const QVariant& value, int role)
{
    if (key != QLatin1String(mvvideo_column_name) || role != Qt::CheckStateRole)
        return false;
    setCheckState(Qt::CheckState(value.toInt()));
    return true;
}

Qt::ItemFlags MvCUEItem::flags(const QString& key)
{
    if (key != QLatin1String(mvvideo_column_name))
        return Qt::NoItemFlags;
    // Auto-tristate lets the row show as partly checked for its tracks, while a click in a
    // standard view still only toggles between checked and unchecked.
    return Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate;
}

QString MvCUEItem::sheetPath() const
{
    return m_sheetPath;
}

void MvCUEItem::setSheetPath(const QString& path)
{
    m_sheetPath = path;
}
