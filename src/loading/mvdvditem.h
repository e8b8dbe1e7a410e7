#ifndef MVDVDITEM_H
#define MVDVDITEM_H

#include "model/mvvideoeditorglobal.h"

#include "loading/mvdiscitem.h"

// A loaded DVD at the top level of the task list; its children are the disc's titles.
class MVVIDEOEDITOR_EXPORT MvDVDItem : public MvDiscItem
{
    Q_OBJECT

public:
    explicit MvDVDItem(MvVideoModel* model, QObject* parent = nullptr);
    ~MvDVDItem() override;

    ItemType itemType() const override;
    bool isContainDVDItem() override;
};

#endif // MVDVDITEM_H
