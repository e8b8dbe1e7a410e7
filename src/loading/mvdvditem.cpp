/*
 * A disc item that reports the DVD type and answers yes to isContainDVDItem().
 */
#include "loading/mvdvditem.h"

MvDVDItem::MvDVDItem(MvVideoModel* model, QObject* parent)
    : MvDiscItem(model, parent)
{
}

MvDVDItem::~MvDVDItem() = default;

MvVideoModelItem::ItemType MvDVDItem::itemType() const
{
    return Type_DVDItem;
}

bool MvDVDItem::isContainDVDItem()
{
    return true;
}
