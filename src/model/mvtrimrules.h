#ifndef MVTRIMRULES_H
#define MVTRIMRULES_H

#include "model/mvvideoeditorglobal.h"

class MvVideoModel;
class MvVideoModelItem;
class QModelIndex;
struct CIInput;

// What the model asks the editing layer, which defines the trim items and their segments:
// which rows take a 3D edit or another output, putting trim items into the list and replacing
// them, and copying the effects of Apply to All into every row. The editing layer installs
// its rules as it is loaded, so that the model links without it; with none installed the
// model takes no edit of these kinds and changes nothing.
class MVVIDEOEDITOR_EXPORT MvTrimRules
{
public:
    MvTrimRules() = default;
    // Destroyed rules never stay installed.
    virtual ~MvTrimRules();
    MvTrimRules(const MvTrimRules&) = delete;
    MvTrimRules& operator=(const MvTrimRules&) = delete;

    virtual bool addItemOutput(MvVideoModel& model, const QModelIndex& index) const = 0;
    virtual bool appendTrimItem(MvVideoModel& model, MvVideoModelItem* trimItem) const = 0;
    // The replaced item leaves the tree but is not deleted: the caller keeps it.
    virtual bool editTrimItem(MvVideoModel& model, MvVideoModelItem* old,
                              MvVideoModelItem* replacement) const = 0;
    // The volume reaches first-level items only.
    virtual void applyEffect(MvVideoModelItem* item, const CIInput* record,
                             bool withVolume) const = 0;

    // The installed rules, or null. The caller keeps ownership; null uninstalls.
    static const MvTrimRules* installed();
    static void install(const MvTrimRules* rules);
};

#endif // MVTRIMRULES_H
