/*
 * Wraps a real media item so that it reports a chosen kind. For a DVD title the three row methods
 * switch together from the base class's rows to one chapter container, which the constructor makes
 * and the destructor deletes.
 */
#include "trimdiscmediaitem.h"

#include "trimgroupitem.h"

#include "model/mvvideomodelitemcontainer.h"

TrimDiscMediaItem::TrimDiscMediaItem(MvVideoModel* model, ItemType type, const QString& name)
    : MvMediaItem(model)
    , m_type(type)
{
    setName(name);
    if (type == Type_DVDTitle) {
        m_chapters = new TrimGroupItem(model, Type_DVDChapterItemContainer,
                                       QStringLiteral("Chapters"));
        m_chapters->setParentItem(this);
    }
}

TrimDiscMediaItem::~TrimDiscMediaItem()
{
    delete m_chapters;
}

int TrimDiscMediaItem::itemCount() const
{
    // This count must agree with item() and itemIndex(), or views would ask for rows that do not
    // exist.
    return m_chapters ? 1 : MvMediaItem::itemCount();
}

MvVideoModelItem* TrimDiscMediaItem::item(int row) const
{
    if (m_chapters)
        return row == 0 ? m_chapters : nullptr;
    return MvMediaItem::item(row);
}

int TrimDiscMediaItem::itemIndex(const MvVideoModelItem* child) const
{
    if (m_chapters)
        return child && child == m_chapters ? 0 : -1;
    return MvMediaItem::itemIndex(child);
}

MvVideoModelItem::ItemType TrimDiscMediaItem::itemType() const
{
    return m_type;
}

MvVideoModelItemContainer* TrimDiscMediaItem::chapterContainer() const
{
    return m_chapters;
}
