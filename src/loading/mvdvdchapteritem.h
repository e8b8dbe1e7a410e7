#ifndef MVDVDCHAPTERITEM_H
#define MVDVDCHAPTERITEM_H

#include "model/mvvideoeditorglobal.h"

#include "model/mvmediaitem.h"

#include <QImage>

struct AVFileMediaInfo;

// One chapter of a DVD title, converted on its own: its source is "udvd:<root>/<id>:<n>".
class MVVIDEOEDITOR_EXPORT MvDVDChapterItem : public MvMediaItem
{
    Q_OBJECT

public:
    explicit MvDVDChapterItem(MvVideoModel* model, QObject* parent = nullptr);
    ~MvDVDChapterItem() override;

    ItemType itemType() const override;
    bool isContainDVDItem() override;

    // As MvDVDTitleItem::initMediaItem.
    void initMediaItem(const QString& discName, const QString& itemPath,
                       const QModelIndex& profileIndex, AVFileMediaInfo* mediaInfo,
                       QImage thumbnail, bool thumbnailValid);
};

#endif // MVDVDCHAPTERITEM_H
