#ifndef ITEMSUNMODELLEDCONTAINER_H
#define ITEMSUNMODELLEDCONTAINER_H

#include "model/mvvideomodelitemcontainer.h"

// A container of a kind the model's name index does not know (it says it is a DVD item), so
// that the tree's own naming walk has to answer while it is in the tree.
class ItemsUnmodelledContainer : public MvVideoModelItemContainer
{
    Q_OBJECT

public:
    explicit ItemsUnmodelledContainer(MvVideoModel* model);

    ItemType itemType() const override;
};

#endif // ITEMSUNMODELLEDCONTAINER_H
