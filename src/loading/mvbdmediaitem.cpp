/*
 * A media item of the Blu-ray type, which initMediaItem() fills from a finished probe.
 */
#include "loading/mvbdmediaitem.h"

#include "model/mvmediainputitem.h"
#include "model/mvmediaoutputitem.h"

#include "engine/mediarecords.h"

MvBDMediaItem::MvBDMediaItem(MvVideoModel* model, QObject* parent)
    : MvMediaItem(model, parent)
{
}

MvBDMediaItem::~MvBDMediaItem() = default;

MvVideoModelItem::ItemType MvBDMediaItem::itemType() const
{
    return Type_BDMediaItem;
}

bool MvBDMediaItem::isContainBDItem()
{
    return true;
}

void MvBDMediaItem::initMediaItem(const QString& discName, const QString& itemPath,
                                  const QModelIndex& profileIndex, AVFileMediaInfo* mediaInfo,
                                  QImage thumbnail, bool thumbnailValid)
{
    // Without an input item or a probe nothing is set, neither source nor output name nor profile.
    MvMediaInputItem* input = inputItem();
    if (!input || !mediaInfo)
        return;
    // A null image is never passed on as valid, whatever the caller's flag says.
    input->loadFromInfo(itemPath, *mediaInfo, thumbnail, thumbnailValid && !thumbnail.isNull());
    // Disc "Film" and item "Playlist 1" give "Film_Playlist 1"; without a disc name there is no
    // leading underscore.
    const QString baseName =
        discName.isEmpty() ? name() : discName + QLatin1Char('_') + name();
    // The output item strips the characters a file name cannot hold.
    if (MvMediaOutputItem* first = outputItem(0))
        first->setProfileWithName(profileIndex, baseName);
    input->apply3DFromProfile(profileIndex, nullptr);
}
