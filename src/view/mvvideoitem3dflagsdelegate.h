#ifndef MVVIDEOITEM3DFLAGSDELEGATE_H
#define MVVIDEOITEM3DFLAGSDELEGATE_H

#include "model/mvvideoeditorglobal.h"

#include "view/mvvideoitemdelegate.h"

#include <QImage>

// The "Type" column: whether a row's output is 2D video, 3D video or audio.
class MVVIDEOEDITOR_EXPORT MvVideoItem3DFlagsDelegate : public MvVideoItemDelegate
{
    Q_OBJECT

public:
    explicit MvVideoItem3DFlagsDelegate(QObject* parent = nullptr);
    ~MvVideoItem3DFlagsDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    // A null image for a row without output.
    QImage typeImage(const QModelIndex& index, bool small) const;
};

#endif // MVVIDEOITEM3DFLAGSDELEGATE_H
