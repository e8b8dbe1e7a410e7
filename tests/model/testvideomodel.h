#ifndef TESTVIDEOMODEL_H
#define TESTVIDEOMODEL_H

#include "model/mvvideomodel.h"

// Opens the model's protected ordering and ancestry helpers to the tests.
class TestVideoModel : public MvVideoModel
{
public:
    using MvVideoModel::MvVideoModel;
    using MvVideoModel::compareOrder;
    using MvVideoModel::getItemOrder;
    using MvVideoModel::isAncestorItem;
    using MvVideoModel::isDescendantItem;
};

#endif // TESTVIDEOMODEL_H
