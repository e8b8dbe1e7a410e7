#ifndef TRIMGROUPITEM_H
#define TRIMGROUPITEM_H

#include "model/mvvideomodelitemcontainer.h"

// Stands for a row that only groups others (a DVD or Blu-ray item, a CUE sheet, a chapter
// container): a named, checkable container of the given kind, without a source of its own.
class TrimGroupItem : public MvVideoModelItemContainer
{
    Q_OBJECT

public:
    TrimGroupItem(MvVideoModel* model, ItemType type, const QString& name);

    ItemType itemType() const override;
    QVariant data(const QString& key, int role) override;
    Qt::ItemFlags flags(const QString& key) override;

private:
    ItemType m_type;
};

#endif // TRIMGROUPITEM_H
