#ifndef MVCUEITEM_H
#define MVCUEITEM_H

#include "model/mvvideoeditorglobal.h"

#include "model/mvvideomodelitemcontainer.h"

#include <QString>

// A CUE sheet at the top level of the task list: a container of the sheet's track items,
// named after the sheet file. It adds no meta-object of its own.
class MVVIDEOEDITOR_EXPORT MvCUEItem : public MvVideoModelItemContainer
{
public:
    explicit MvCUEItem(MvVideoModel* model, QObject* parent = nullptr);
    ~MvCUEItem() override;

    ItemType itemType() const override;
    QVariant data(const QString& key, int role) override;
    bool setData(const QString& key, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QString& key) override;

    // The sheet file the tracks were read from, as it was given.
    QString sheetPath() const;
    void setSheetPath(const QString& path);

private:
    QString m_sheetPath;
};

#endif // MVCUEITEM_H
