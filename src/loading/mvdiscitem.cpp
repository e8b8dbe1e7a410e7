/*
 * Gives discs their common behaviour as a checkable row in the name column, and sorts their
 * children. Both sorts copy the child pointers into a list, order that list by a key from each
 * child's input record, and hand it to reorder(), which applies it to the container.
 */
#include "loading/mvdiscitem.h"

#include "engine/mediarecords.h"

#include <QImage>

#include <algorithm>

namespace {

// An item without an input record counts as 0 seconds and so goes to the end of the longest-first
// order.
double durationOf(MvVideoModelItem* item)
{
    const CIInputBase* record = item->inputRecord();
    return record ? record->mediaInfo.duration : 0.0;
}

// A path ending in "/12" gives 12. Without a slash lastIndexOf() returns -1 and the whole path is
// tried. Text that is not entirely a number, such as "3:2", gives 0 and sorts first.
int numberOf(MvVideoModelItem* item)
{
    const CIInputBase* record = item->inputRecord();
    if (!record)
        return 0;
    const QString path = recordString(record->filePath);
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).toInt();
}

} // namespace

MvDiscItem::MvDiscItem(MvVideoModel* model, QObject* parent)
    : MvVideoModelItemContainer(model, parent)
{
}

MvDiscItem::~MvDiscItem() = default;

QVariant MvDiscItem::data(const QString& key, int role)
{
    if (key != QLatin1String(mvvideo_column_name))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return name();
    case Qt::DecorationRole:
        return QVariant(decorationThumbnail());
    case Qt::ToolTipRole:
        return m_discPath;
    case Qt::CheckStateRole:
        return int(checkState());
    default:
        return QVariant();
    }
}

bool MvDiscItem::setData(const QString& key, const QVariant& value, int role)
{
    if (key != QLatin1String(mvvideo_column_name) || role != Qt::CheckStateRole)
        return false;
    setCheckState(Qt::CheckState(value.toInt()));
    return true;
}

Qt::ItemFlags MvDiscItem::flags(const QString& key)
{
    if (key != QLatin1String(mvvideo_column_name))
        return Qt::NoItemFlags;
    return Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate;
}

QString MvDiscItem::discPath() const
{
    return m_discPath;
}

void MvDiscItem::setDiscPath(const QString& path)
{
    m_discPath = path;
}

void MvDiscItem::sortByDuration()
{
    QList<MvVideoModelItem*> order;
    for (int row = 0; row < itemCount(); ++row)
        order.append(item(row));
    // The sort must be stable to keep equal lengths in order: 50, 90, 50 becomes 90, then the
    // first 50, then the second.
    std::stable_sort(order.begin(), order.end(), [](MvVideoModelItem* a, MvVideoModelItem* b) {
        return durationOf(a) > durationOf(b);
    });
    reorder(order);
}

void MvDiscItem::sortByNumber()
{
    QList<MvVideoModelItem*> order;
    for (int row = 0; row < itemCount(); ++row)
        order.append(item(row));
    std::stable_sort(order.begin(), order.end(), [](MvVideoModelItem* a, MvVideoModelItem* b) {
        return numberOf(a) < numberOf(b);
    });
    reorder(order);
}

void MvDiscItem::reorder(const QList<MvVideoModelItem*>& order)
{
    // Works from row 0 upwards, so rows already set lie above the one being filled. The list must
    // hold every child once, as both callers ensure.
    for (int row = 0; row < order.size(); ++row)
        setItemIndex(order.at(row), row);
}
