/*
 * A disc item that reports the Blu-ray type and answers yes to isContainBDItem().
 */
#include "loading/mvbditem.h"

MvBDItem::MvBDItem(MvVideoModel* model, QObject* parent)
    : MvDiscItem(model, parent)
{
}

MvBDItem::~MvBDItem() = default;

MvVideoModelItem::ItemType MvBDItem::itemType() const
{
    return Type_BDItem;
}

bool MvBDItem::isContainBDItem()
{
    return true;
}
