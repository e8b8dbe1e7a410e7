#ifndef MVCUEITEM_H
#define MVCUEITEM_H

#include "model/mvvideoeditorglobal.h"

#include "model/mvvideomodelitemcontainer.h"

// A CUE sheet at the top level of the task list: a container of the sheet's track items,
// named after the sheet file. It adds no field and no meta-object of its own.
class MVVIDEOEDITOR_EXPORT MvCUEItem : public MvVideoModelItemContainer
{
public:
    explicit MvCUEItem(MvVideoModel* model, QObject* parent = nullptr);
    ~MvCUEItem() override;

    ItemType itemType() const override;
    QVariant data(const QString& key, int role) override;
    bool setData(const QString& key, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QString& key) override;
};

#endif // MVCUEITEM_H
