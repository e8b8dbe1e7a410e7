/*
 * A media item for a DVD chapter, set up by the same code as a title.
 */
#include "loading/mvdvdchapteritem.h"

#include "loading/mvdvdtitleitem.h"

MvDVDChapterItem::MvDVDChapterItem(MvVideoModel* model, QObject* parent)
    : MvMediaItem(model, parent)
{
}

MvDVDChapterItem::~MvDVDChapterItem() = default;

MvVideoModelItem::ItemType MvDVDChapterItem::itemType() const
{
    return Type_DVDChapter;
}

bool MvDVDChapterItem::isContainDVDItem()
{
    return true;
}

void MvDVDChapterItem::initMediaItem(const QString& discName, const QString& itemPath,
                                     const QModelIndex& profileIndex, AVFileMediaInfo* mediaInfo,
                                     QImage thumbnail, bool thumbnailValid)
{
    // A chapter is not a title, so it uses the static function, which needs no more than an
    // MvMediaItem and works on the one passed in.
    MvDVDTitleItem::initDVDMediaItem(this, discName, itemPath, profileIndex, mediaInfo, thumbnail,
                                     thumbnailValid);
}
