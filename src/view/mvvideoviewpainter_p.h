#ifndef MVVIDEOVIEWPAINTER_P_H
#define MVVIDEOVIEWPAINTER_P_H

#include "view/mvvideoview.h"

class QPainter;
class QWidget;

// The task view's list-mode painting: the viewport background, the row cards drawn from the
// skin's nine-part pictures, the cells on them and the branch marks. Report mode paints as the
// tree view does and never comes here.
class MvVideoViewPainter
{
public:
    explicit MvVideoViewPainter(const MvVideoView* view);

    void paintBackground(QWidget* viewport) const;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const;

    // Nothing is drawn for a null pixmap or an empty rectangle.
    static void paintItemBackground(QPainter* painter, const QRect& rect, const QPixmap& pixmap,
                                    const MvSkinBorder& border);

private:
    void paintRowBackground(QPainter* painter, const QRect& rowRect, const QModelIndex& index,
                            bool selected, bool hovered, bool active) const;
    void paintCard(QPainter* painter, const QRect& rect, MvVideoViewSkin::ImageSet set,
                   MvVideoViewSkin::Border border, bool selected, bool hovered,
                   bool active) const;
    void paintPaletteCard(QPainter* painter, const QRect& rect, bool selected, bool hovered,
                          bool active) const;
    void paintRowCells(QPainter* painter, const QStyleOptionViewItem& option,
                       const QRect& rowRect, const QModelIndex& index, const QModelIndex& hover,
                       bool hovered) const;
    QStyleOptionViewItem cellOption(const QStyleOptionViewItem& option, const QRect& rowRect,
                                    const QModelIndex& cell, int logical,
                                    const QModelIndex& hover, bool hovered) const;
    void paintBranchArea(QPainter* painter, QStyleOptionViewItem& cellOption,
                         const QModelIndex& index) const;
    bool isRowHovered(const QModelIndex& index, const QModelIndex& hover) const;

    const MvVideoView* m_view;
};

#endif // MVVIDEOVIEWPAINTER_P_H
