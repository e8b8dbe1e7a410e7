/*
 * Picks a picture for the kind of output a row has and draws it centred in the cell. Outside
 * report mode the picture is all that is painted; in report mode the standard cell is painted
 * first and a smaller picture goes on top.
 */
#include "view/mvvideoitem3dflagsdelegate.h"

#include "model/mvvideomodel.h"
#include "view/mvvideoview.h"
#include "view/mvvideoviewskin.h"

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
    using Skin = MvVideoViewSkin;
    // Tested before is3D, so an output without video shows the audio picture whatever the 3D flag
    // says.
    if (!hasVideo)
        return skin()->image(small ? Skin::ThumbOutputAudioSmall : Skin::ThumbOutputAudio);
    if (is3D)
        return skin()->image(small ? Skin::ThumbOutput3DSmall : Skin::ThumbOutput3D);
    return skin()->image(small ? Skin::ThumbOutput2DSmall : Skin::ThumbOutput2D);
}

void MvVideoItem3DFlagsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    // An item is found only through a view and its model, so past this point typeImage can use
    // both without null checks.
    if (!itemOf(index))
        return;
    const bool list = isListMode();
    if (!list)
        QStyledItemDelegate::paint(painter, option, index);
    const QImage image = typeImage(index, !list);
    if (image.isNull())
        return;
    // At zoom 1.5 this gives 48 x 48 in list mode and 31 x 27 in report mode, where 31.5 is cut to
    // 31.
    const QSize size = list ? QSize(zoomed(32), zoomed(32)) : QSize(zoomed(21), zoomed(18));
    QRect target(QPoint(0, 0), size);
    target.moveCenter(option.rect.center());
    painter->drawImage(target, image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
