#ifndef MVVIDEOITEMINPUTDELEGATE_H
#define MVVIDEOITEMINPUTDELEGATE_H

#include "model/mvvideoeditorglobal.h"

#include "view/mvvideoitemdelegate.h"

// The "File Name" column: check box, thumbnail with its play button, and the source's name,
// frame size and length. Its size hint sets the height of every row.
class MVVIDEOEDITOR_EXPORT MvVideoItemInputDelegate : public MvVideoItemDelegate
{
    Q_OBJECT

public:
    explicit MvVideoItemInputDelegate(QObject* parent = nullptr);
    ~MvVideoItemInputDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Tells the view that the row's height may have changed.
    void emitSizeHintChanged(const QModelIndex& index);

    // The layout of a cell, in the cell's coordinates as the view hands them over.
    QRect checkBoxRect(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    int checkWidth(const QStyleOptionViewItem& option) const;
    // Empty rectangles and a slot width of 0 for an item without thumbnail.
    void thumbnailRects(const QStyleOptionViewItem& option, const QModelIndex& index,
                        QRect& thumbnail, QRect& button, int& slotWidth) const;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model,
                     const QStyleOptionViewItem& option, const QModelIndex& index) override;

private:
    void paintList(QPainter* painter, const QStyleOptionViewItem& option,
                   const QModelIndex& index, MvVideoModelItem* item) const;
    void paintReport(QPainter* painter, const QStyleOptionViewItem& option,
                     const QModelIndex& index, MvVideoModelItem* item) const;
    void paintCheckBox(QPainter* painter, const QStyleOptionViewItem& option,
                       const QModelIndex& index, MvVideoModelItem* item) const;
    // Paints the check box and the thumbnail with its button; answers where the text starts,
    // from the cell's left.
    int paintDecorations(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index, MvVideoModelItem* item) const;
    void paintThumbnail(QPainter* painter, const QStyleOptionViewItem& option,
                        MvVideoModelItem* item, const QRect& thumbnail,
                        const QRect& button) const;
    QPixmap buttonImage(const QStyleOptionViewItem& option, MvVideoModelItem* item,
                        const QRect& thumbnail, const QRect& button) const;
    bool mouseEvent(QMouseEvent* event, QAbstractItemModel* model,
                    const QStyleOptionViewItem& option, const QModelIndex& index,
                    MvVideoModelItem* item);
    bool toggleCheckState(QAbstractItemModel* model, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const;
};

#endif // MVVIDEOITEMINPUTDELEGATE_H
