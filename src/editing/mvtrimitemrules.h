#ifndef MVTRIMITEMRULES_H
#define MVTRIMITEMRULES_H

#include "model/mvtrimrules.h"

// The model's rules for the trim items and segments of this layer; installed as the layer is
// loaded.
class MvTrimItemRules final : public MvTrimRules
{
public:
    bool addItemOutput(MvVideoModel& model, const QModelIndex& index) const override;
    bool appendTrimItem(MvVideoModel& model, MvVideoModelItem* trimItem) const override;
    bool editTrimItem(MvVideoModel& model, MvVideoModelItem* old,
                      MvVideoModelItem* replacement) const override;
    void applyEffect(MvVideoModelItem* item, const CIInput* record, bool withVolume) const override;
};

#endif // MVTRIMITEMRULES_H
