/*
 * A grouping row that shows its name but offers the user nothing to check or select.
 */
#include "loading/mvdvdchapteritemcontainer.h"

MvDVDChapterItemContainer::MvDVDChapterItemContainer(MvVideoModel* model, QObject* parent)
    : MvVideoModelItemContainer(model, parent)
{
    // Translated once, at construction; the stored name does not follow a later language change by
    // itself.
    setName(tr("Chapters"));
}

MvDVDChapterItemContainer::~MvDVDChapterItemContainer() = default;

MvVideoModelItem::ItemType MvDVDChapterItemContainer::itemType() const
{
    return Type_DVDChapterItemContainer;
}

QVariant MvDVDChapterItemContainer::data(const QString& key, int role)
{
    if (key == QLatin1String(mvvideo_column_name) && role == Qt::DisplayRole)
        return name();
    return QVariant();
}

bool MvDVDChapterItemContainer::setData(const QString& key, const QVariant& value, int role)
{
    // A check state is accepted although data() returns none for display and flags() offers no
    // check box.
    if (key != QLatin1String(mvvideo_column_name) || role != Qt::CheckStateRole)
        return false;
    setCheckState(Qt::CheckState(value.toInt()));
    return true;
}

Qt::ItemFlags MvDVDChapterItemContainer::flags(const QString&)
{
    return Qt::NoItemFlags;
}

bool MvDVDChapterItemContainer::isContainDVDItem()
{
    return true;
}
