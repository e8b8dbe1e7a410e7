#ifndef ITEMSUNMODELLEDCONTAINER_H
#define ITEMSUNMODELLEDCONTAINER_H

#include "model/mvvideomodelitemcontainer.h"

// A container of another kind (it says it is a DVD item). Unless told otherwise it cannot name
// the items its naming rule asks, so that the tree's own naming walk has to answer while it is
// in the tree; told to, it names its rows as any container does.
class ItemsUnmodelledContainer : public MvVideoModelItemContainer
{
    Q_OBJECT

public:
    explicit ItemsUnmodelledContainer(MvVideoModel* model, bool namesMembers = false);

    ItemType itemType() const override;
    bool outputNameMembers(QList<MvVideoModelItem*>& members) const override;

private:
    bool m_namesMembers;
};

#endif // ITEMSUNMODELLEDCONTAINER_H
