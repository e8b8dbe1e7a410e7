#ifndef MVDVDITEM_H
#define MVDVDITEM_H

#include "model/mvvideoeditorglobal.h"

#include "model/mvvideomodelitemcontainer.h"

// A loaded DVD at the top level of the task list; its children are the disc's titles. Every
// item of the disc has the disc item as its QObject parent, so that one moveToThread moves the
// whole tree.
class MVVIDEOEDITOR_EXPORT MvDVDItem : public MvVideoModelItemContainer
{
    Q_OBJECT

public:
    explicit MvDVDItem(MvVideoModel* model, QObject* parent = nullptr);
    ~MvDVDItem() override;

    ItemType itemType() const override;
    QVariant data(const QString& key, int role) override;
    bool setData(const QString& key, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QString& key) override;
    bool isContainDVDItem() override;

    // The disc root as the user knows it: native separators, no trailing separator.
    QString discPath() const;
    void setDiscPath(const QString& path);

    // Reorder the titles without telling the model: for a tree not yet inserted.
    // Longest first; equal lengths keep their disc order.
    void sortByDuration();
    // By the title number after the path's last "/", ascending.
    void sortByNumber();

private:
    void reorder(const QList<MvVideoModelItem*>& order);

    QString m_discPath;
};

#endif // MVDVDITEM_H
