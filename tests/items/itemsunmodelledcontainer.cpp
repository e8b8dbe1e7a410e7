#include "itemsunmodelledcontainer.h"

ItemsUnmodelledContainer::ItemsUnmodelledContainer(MvVideoModel* model)
    : MvVideoModelItemContainer(model)
{
}

MvVideoModelItem::ItemType ItemsUnmodelledContainer::itemType() const
{
    return Type_DVDItem;
}
