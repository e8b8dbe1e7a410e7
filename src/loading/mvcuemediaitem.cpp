/*
 * Sets up a task list item for one track: initMediaItem() loads the input from a ready probe, then
 * names the first output and gives it its profile, and setTrackTags() puts the track's tags on the
 * outputs. Name and check state are answered here, other data by the base class.
 */
#include "loading/mvcuemediaitem.h"

#include "model/mvmediainputitem.h"
#include "model/mvmediaoutputitem.h"

#include "engine/mediarecords.h"

MvCUEMediaItem::MvCUEMediaItem(MvVideoModel* model, QObject* parent)
    : MvMediaItem(model, parent)
{
}

MvCUEMediaItem::~MvCUEMediaItem() = default;

MvVideoModelItem::ItemType MvCUEMediaItem::itemType() const
{
    return Type_CUEMediaItem;
}

// The tool tip shows the track's name: the file path would be the same for every track.
QVariant MvCUEMediaItem::data(const QString& key, int role)
{
    if (key == QLatin1String(mvvideo_column_name)) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return name();
        case Qt::CheckStateRole:
            return int(checkState());
        default:
            // The name column's other roles, such as the decoration, fall through to the base
            // class.
            break;
        }
    }
    return MvMediaItem::data(key, role);
}

void MvCUEMediaItem::initMediaItem(const QString& performer, const QString& filePath,
                                   const QModelIndex& profileIndex, AVFileMediaInfo* mediaInfo,
                                   QImage thumbnail, bool thumbnailValid)
{
    MvMediaInputItem* input = inputItem();
    // Returns before anything is set, so the item keeps the state it was constructed with.
    if (!input || !mediaInfo)
        return;
    setName(performer);
    input->loadFromInfo(filePath, *mediaInfo, thumbnail, thumbnailValid);
    // Read after loadFromInfo(), because the fallback for an empty performer is the name of the
    // loaded input.
    const QString baseName = performer.isEmpty() ? input->name() : performer;
    if (MvMediaOutputItem* first = outputItem(0))
        first->setProfileWithName(profileIndex, baseName);
    input->apply3DFromProfile(profileIndex, nullptr);
}

int MvCUEMediaItem::trackNumber() const
{
    return m_trackNumber;
}

void MvCUEMediaItem::setTrackNumber(int number)
{
    m_trackNumber = number;
}

void MvCUEMediaItem::setTrackTags(const QList<QPair<QByteArray, QString>>& tags)
{
    // Stops at the first index without an output; outputs added after this call get no tags from
    // it.
    for (int i = 0; MvMediaOutputItem* output = outputItem(i); ++i)
        output->setTags(tags);
}
