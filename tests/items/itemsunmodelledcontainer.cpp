/*
 * Overrides a container's type and, while m_namesMembers is false, answers false to the member
 * query without calling the base class or touching the list.
 */
#include "itemsunmodelledcontainer.h"

ItemsUnmodelledContainer::ItemsUnmodelledContainer(MvVideoModel* model, bool namesMembers)
    : MvVideoModelItemContainer(model)
    , m_namesMembers(namesMembers)
{
}

MvVideoModelItem::ItemType ItemsUnmodelledContainer::itemType() const
{
    return Type_DVDItem;
}

bool ItemsUnmodelledContainer::outputNameMembers(QList<MvVideoModelItem*>& members) const
{
    return m_namesMembers && MvVideoModelItemContainer::outputNameMembers(members);
}
