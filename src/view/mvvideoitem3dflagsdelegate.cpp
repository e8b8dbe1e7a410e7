#include "view/mvvideoitem3dflagsdelegate.h"

#include "model/mvvideomodel.h"
#include "view/mvvideoview.h"

#include <QPainter>

MvVideoItem3DFlagsDelegate::MvVideoItem3DFlagsDelegate(QObject* parent)
    : MvVideoItemDelegate(parent)
{
}

MvVideoItem3DFlagsDelegate::~MvVideoItem3DFlagsDelegate() = default;

QImage MvVideoItem3DFlagsDelegate::typeImage(const QModelIndex& index, bool small) const
{
    bool hasVideo = false;
    bool is3D = false;
    if (!videoModel()->isOutputItem(index, hasVideo, is3D))
        return QImage();
    MvVideoView* view = videoView();
    if (!hasVideo)
        return small ? view->imgThumbOutputAudioImageSmall() : view->imgThumbOutputAudioImage();
    if (is3D)
        return small ? view->imgThumbOutput3DImageSmall() : view->imgThumbOutput3DImage();
    return small ? view->imgThumbOutput2DImageSmall() : view->imgThumbOutput2DImage();
}

void MvVideoItem3DFlagsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    if (!itemOf(index))
        return;
    const bool list = isListMode();
    if (!list)
        QStyledItemDelegate::paint(painter, option, index);
    const QImage image = typeImage(index, !list);
    if (image.isNull())
        return;
    const QSize size = list ? QSize(zoomed(32), zoomed(32)) : QSize(zoomed(21), zoomed(18));
    QRect target(QPoint(0, 0), size);
    target.moveCenter(option.rect.center());
    painter->drawImage(target, image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
