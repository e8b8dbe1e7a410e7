#ifndef MVVIDEOMODELITEMCONTAINER_H
#define MVVIDEOMODELITEMCONTAINER_H

#include "model/mvvideoeditorglobal.h"

#include "model/mvvideomodelitem.h"

#include <QHash>

// An item that owns a list of children and keeps its check state in step with theirs.
class MVVIDEOEDITOR_EXPORT MvVideoModelItemContainer : public MvVideoModelItem
{
    Q_OBJECT

public:
    explicit MvVideoModelItemContainer(MvVideoModel* model, QObject* parent = nullptr);
    ~MvVideoModelItemContainer() override;

    int itemCount() const override;
    MvVideoModelItem* item(int row) const override;
    int itemIndex(const MvVideoModelItem* child) const override;
    void setItemIndex(MvVideoModelItem* child, int row) override;
    void onItemCheckStateChanged(MvVideoModelItem* child, Qt::CheckState state) override;
    void appendItem(const QList<MvVideoModelItem*>& items) override;
    void appendItem(MvVideoModelItem* item) override;
    void insertItem(int row, const QList<MvVideoModelItem*>& items) override;
    void insertItem(int row, MvVideoModelItem* item) override;
    void removeItem(MvVideoModelItem* item) override;
    void removeItem(int row) override;
    void removeAll(bool deleteItems) override;
    ItemType itemType() const override;
    void setCheckState(Qt::CheckState state) override;
    void onApplyWatermark2All(const CIInput* input, const MvWatermarkHelper* watermark) override;
    QVariant data(const QString& key, int role) override;
    bool setData(const QString& key, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QString& key) override;
    bool checkOutputFileNameUsablity(MvVideoModelItem* asking,
                                     const QString& fileName) const override;

    virtual bool insertChildItem(MvVideoModelItem* item, int row);
    virtual bool insertChildItems(const QList<MvVideoModelItem*>& items, int row);
    virtual bool takeChildItem(MvVideoModelItem* item);
    // Takes several children as the plain container does: one removal report per run of
    // adjacent rows and one check-state update, so that clearing a long list costs what its
    // length does. Children of other parents are passed over. Answers how many were taken.
    int takeChildItems(const QList<MvVideoModelItem*>& items);
    virtual int moveChildTop(MvVideoModelItem* item);
    virtual int moveChildUp(MvVideoModelItem* item);
    virtual int moveChildDown(MvVideoModelItem* item);
    virtual int moveChildBottom(MvVideoModelItem* item);

    void updateCheckStateFromChildren();

private:
    bool moveChild(MvVideoModelItem* item, int row);
    void placeItems(int row, const QList<MvVideoModelItem*>& items);
    void reportChildRemoved(MvVideoModelItem* child);
    void forgetRows();
    int scanRow(const MvVideoModelItem* child) const;
    void takeRun(int first, int last);
    void updateCheckStateAfterInsert(const QList<MvVideoModelItem*>& items, bool wasEmpty);
    bool canInsert(const QList<MvVideoModelItem*>& items, int row) const;

    QList<MvVideoModelItem*> m_children;
    bool m_suppressChildReports = false;
    // Rows by child, for long lists (the root): every change report asks for a row. Built once
    // lookups outnumber changes, kept up to date by appends, dropped by every other change.
    mutable QHash<const MvVideoModelItem*, int> m_rows;
    mutable int m_lookupsSinceChange = 0;
    mutable bool m_rowsKnown = false;
};

#endif // MVVIDEOMODELITEMCONTAINER_H
