#ifndef MVDISCITEM_H
#define MVDISCITEM_H

#include "model/mvvideoeditorglobal.h"

#include "model/mvvideomodelitemcontainer.h"

// A loaded disc at the top level of the task list: a checkable name row whose tool tip is the
// disc's path. Every item of the disc has the disc item as its QObject parent, so that one
// moveToThread moves the whole tree.
class MVVIDEOEDITOR_EXPORT MvDiscItem : public MvVideoModelItemContainer
{
    Q_OBJECT

public:
    explicit MvDiscItem(MvVideoModel* model, QObject* parent = nullptr);
    ~MvDiscItem() override;

    QVariant data(const QString& key, int role) override;
    bool setData(const QString& key, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QString& key) override;

    // The disc as the user knows it: native separators, no trailing separator.
    QString discPath() const;
    void setDiscPath(const QString& path);

    // Reorder the children without telling the model: for a tree not yet inserted.
    // Longest first; equal lengths keep their disc order.
    void sortByDuration();
    // By the number after the last "/" of each child's source path, ascending.
    void sortByNumber();

private:
    void reorder(const QList<MvVideoModelItem*>& order);

    QString m_discPath;
};

#endif // MVDISCITEM_H
