#ifndef TRIMDISCMEDIAITEM_H
#define TRIMDISCMEDIAITEM_H

#include "model/mvmediaitem.h"

class MvVideoModelItemContainer;

// Stands for a media item of a disc or sheet (a DVD chapter, a Blu-ray playlist, a CUE track):
// a real media item that reports the given kind. A DVD title kind shows a chapter container
// as its only child row.
class TrimDiscMediaItem : public MvMediaItem
{
    Q_OBJECT

public:
    TrimDiscMediaItem(MvVideoModel* model, ItemType type, const QString& name);
    ~TrimDiscMediaItem() override;

    int itemCount() const override;
    MvVideoModelItem* item(int row) const override;
    int itemIndex(const MvVideoModelItem* child) const override;
    ItemType itemType() const override;

    // Owned; null unless the kind is a DVD title.
    MvVideoModelItemContainer* chapterContainer() const;

private:
    ItemType m_type;
    MvVideoModelItemContainer* m_chapters = nullptr;
};

#endif // TRIMDISCMEDIAITEM_H
