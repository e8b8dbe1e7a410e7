#ifndef MVBDMEDIAITEM_H
#define MVBDMEDIAITEM_H

#include "model/mvvideoeditorglobal.h"

#include "model/mvmediaitem.h"

#include <QImage>

struct AVFileMediaInfo;

// One playlist ("ubd:<disc>/<number>") or stream file ("ubf:<disc>/<number>") of a loaded
// Blu-ray: an ordinary media item that can be checked, edited and converted on its own.
class MVVIDEOEDITOR_EXPORT MvBDMediaItem : public MvMediaItem
{
    Q_OBJECT

public:
    explicit MvBDMediaItem(MvVideoModel* model, QObject* parent = nullptr);
    ~MvBDMediaItem() override;

    ItemType itemType() const override;
    bool isContainBDItem() override;

    // Called once, right after construction: the source, the first output's name
    // (discName + "_" + the item's name, or the name alone) and its profile.
    void initMediaItem(const QString& discName, const QString& itemPath,
                       const QModelIndex& profileIndex, AVFileMediaInfo* mediaInfo,
                       QImage thumbnail, bool thumbnailValid);
};

#endif // MVBDMEDIAITEM_H
