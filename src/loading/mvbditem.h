#ifndef MVBDITEM_H
#define MVBDITEM_H

#include "model/mvvideoeditorglobal.h"

#include "model/mvvideomodelitemcontainer.h"

// A loaded Blu-ray disc or folder at the top level of the task list; its children are the
// media items of its playlists (playlist mode) or of its stream files (file mode).
class MVVIDEOEDITOR_EXPORT MvBDItem : public MvVideoModelItemContainer
{
    Q_OBJECT

public:
    explicit MvBDItem(MvVideoModel* model, QObject* parent = nullptr);
    ~MvBDItem() override;

    ItemType itemType() const override;
    QVariant data(const QString& key, int role) override;
    bool setData(const QString& key, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QString& key) override;
    bool isContainBDItem() override;

    // The disc as the user knows it: native separators, no trailing separator. The tool tip.
    QString discPath() const;
    void setDiscPath(const QString& path);

    // Reorder the children without telling the model: for a tree not shown yet.
    // Longest first; equal lengths keep their disc order.
    void sortByDuration();
    // By the number after the last "/" of each child's source path, ascending.
    void sortByNumber();

private:
    void reorder(const QList<MvVideoModelItem*>& order);

    QString m_discPath;
};

#endif // MVBDITEM_H
