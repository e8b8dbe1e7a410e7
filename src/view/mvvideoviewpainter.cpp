/*
 * Paints the list mode of the task view from the skin's pictures and the view's current state. For
 * a row, drawRow settles selection, hover and window activity once, paints the card, then lays the
 * cells over it, and the first column's cell calls back through the view for its branch mark. The
 * order matters, because each step paints over the one before. Nothing is cached between calls:
 * geometry comes from the header and the view, pictures from the skin, and the painter's state is
 * restored after each change to it.
 */
#include "view/mvvideoviewpainter_p.h"

#include "view/mvskinimageloader.h"
#include "model/mvvideomodel.h"

#include <QHeaderView>
#include <QPainter>

namespace {

// The rectangle of a nine-part piece; nothing is drawn for an empty one.
void drawPiece(QPainter* painter, const QRect& target, const QPixmap& pixmap, const QRectF& source)
{
    // Borders of 0 and rectangles smaller than their borders give empty or negative sizes here. An
    // empty source must not reach drawPixmap, which takes a non-positive source size as "up to the
    // pixmap's edge" and would draw the wrong part.
    if (target.width() <= 0 || target.height() <= 0 || source.width() <= 0
        || source.height() <= 0)
        return;
    painter->drawPixmap(QRectF(target), pixmap, source);
}

// Place counts visible columns only. With three of them, places 0, 1 and 2 give Beginning, Middle
// and End; a single column is both ends at once, so that case is tested first.
QStyleOptionViewItem::ViewItemPosition positionOf(int place, int count)
{
    if (count == 1)
        return QStyleOptionViewItem::OnlyOne;
    if (place == 0)
        return QStyleOptionViewItem::Beginning;
    if (place == count - 1)
        return QStyleOptionViewItem::End;
    return QStyleOptionViewItem::Middle;
}

} // namespace

// The view is borrowed, not owned, and has to outlive the painter, as all painting methods but the
// static one read it.
MvVideoViewPainter::MvVideoViewPainter(const MvVideoView* view)
    : m_view(view)
{
}

// The picture is stretched over the whole viewport, then the brush is tiled over it, so a brush
// with transparent parts lets the picture show through. With neither set, no painter is opened at
// all. As it paints on a widget, it belongs inside that widget's paint event.
void MvVideoViewPainter::paintBackground(QWidget* viewport) const
{
    const MvVideoViewSkin& skin = m_view->skin();
    const QPixmap picture = skin.image(MvVideoViewSkin::ViewBgImage);
    const QPixmap brush = skin.image(MvVideoViewSkin::ViewBgBrush);
    if (picture.isNull() && brush.isNull())
        return;
    QPainter painter(viewport);
    const QRect area = viewport->rect();
    if (!picture.isNull())
        painter.drawPixmap(area, picture);
    if (!brush.isNull())
        painter.fillRect(area, QBrush(brush));
}

// The column is left out of the comparison, so a hover over one cell counts for the whole row, but
// only where the view selects by rows. The parents have to match too, since row 0 exists under
// every open group.
bool MvVideoViewPainter::isRowHovered(const QModelIndex& index, const QModelIndex& hover) const
{
    return m_view->selectionBehavior() == QAbstractItemView::SelectRows && hover.isValid()
        && hover.row() == index.row() && hover.parent() == index.parent();
}

void MvVideoViewPainter::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    const MvVideoModel* model = m_view->mvVideoModel();
    const QModelIndex hover = m_view->hoverIndex();
    const bool selected = m_view->isItemSelected(index);
    const bool hovered = isRowHovered(index, hover);
    const bool active = option.state & QStyle::State_Active;
    QRect rowRect = option.rect;
    // The card reaches at least to the viewport's right edge, even when the columns together are
    // narrower.
    rowRect.setWidth(qMax(rowRect.width(), m_view->viewport()->width()));
    paintRowBackground(painter, rowRect, index, selected, hovered, active);
    // The last visible row of an open group is taller by the closing strip. The cells get the
    // height without it, so their content is centred on the card and not on card and strip
    // together.
    QRect cellsRect = rowRect;
    if (!model->isItemFirstLevelItem(index) && m_view->isItemVisibleGroupLastItem(index))
        cellsRect.setBottom(rowRect.bottom() - m_view->openItemBottomHeight());
    paintRowCells(painter, option, cellsRect, index, hover, hovered);
}

void MvVideoViewPainter::paintCard(QPainter* painter, const QRect& rect,
                                   MvVideoViewSkin::ImageSet set, MvVideoViewSkin::Border border,
                                   bool selected, bool hovered, bool active) const
{
    const MvVideoViewSkin& skin = m_view->skin();
    // The choice among the state pictures is the skin's; a null result is what switches to the
    // drawn card.
    const QPixmap picture = skin.rowImage(set, selected, hovered, active);
    if (picture.isNull())
        paintPaletteCard(painter, rect, selected, hovered, active);
    else
        paintItemBackground(painter, rect, picture, skin.border(border));
}

// A skin without card pictures (the one for dark palettes) has its cards drawn in the view's
// own colours, so that they go with the desktop's theme.
void MvVideoViewPainter::paintPaletteCard(QPainter* painter, const QRect& rect, bool selected,
                                          bool hovered, bool active) const
{
    // Returning here matters, as the inset below would turn an empty rectangle into one of
    // negative size.
    if (rect.isEmpty())
        return;
    const QPalette& palette = m_view->palette();
    const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
    // Selection wins over hover, and a plain row falls back to the alternate base colour.
    QColor fill = palette.color(group, QPalette::AlternateBase);
    if (selected)
        fill = palette.color(group, QPalette::Highlight);
    else if (hovered)
        fill = palette.color(group, QPalette::Button);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(palette.color(group, QPalette::Mid));
    painter->setBrush(fill);
    // The one pixel wide pen is centred on the outline, so an inset of 1.5 puts it exactly on the
    // second pixel from each side and leaves one pixel clear between neighbouring cards.
    painter->drawRoundedRect(QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    painter->restore();
}

void MvVideoViewPainter::paintRowBackground(QPainter* painter, const QRect& rowRect,
                                            const QModelIndex& index, bool selected,
                                            bool hovered, bool active) const
{
    const MvVideoModel* model = m_view->mvVideoModel();
    // First-level rows end here; an open one takes the top picture of a group, whose rows below it
    // continue the card.
    if (model->isItemFirstLevelItem(index)) {
        if (m_view->isOpenRow(index))
            paintCard(painter, rowRect, MvVideoViewSkin::OpenItemBgTop,
                      MvVideoViewSkin::OpenItemBgTopBorder, selected, hovered, active);
        else
            paintCard(painter, rowRect, MvVideoViewSkin::ItemBg, MvVideoViewSkin::ItemBgBorder,
                      selected, hovered, active);
        return;
    }
    const int bottomHeight = m_view->openItemBottomHeight();
    const bool groupEnd = m_view->isItemVisibleGroupLastItem(index);
    QRect upper = rowRect;
    // QRect's bottom is inclusive. For a row from 0 to 49 with a strip of 10, the upper part ends
    // at 39 and the strip starts at 40, so the two neither overlap nor leave a gap.
    if (groupEnd)
        upper.setBottom(rowRect.bottom() - bottomHeight);
    // Only a first child on the second level gets the picture that joins the group's top; deeper
    // first children are drawn as ordinary sub-items.
    if (model->isItemSecondLevelItem(index) && model->isItemFirstChild(index))
        paintCard(painter, upper, MvVideoViewSkin::FirstSubItemBg,
                  MvVideoViewSkin::FirstSubItemBgBorder, selected, hovered, active);
    else
        paintCard(painter, upper, MvVideoViewSkin::SubItemBg, MvVideoViewSkin::SubItemBgBorder,
                  selected, hovered, active);
    if (groupEnd) {
        // The closing strip has no state pictures in use.
        QRect strip = rowRect;
        strip.setTop(rowRect.bottom() - bottomHeight + 1);
        const MvVideoViewSkin& skin = m_view->skin();
        paintItemBackground(painter, strip, skin.image(MvVideoViewSkin::OpenItemBgBottom),
                            skin.border(MvVideoViewSkin::OpenItemBgBottomBorder));
    }
}

// The cells as the tree view lays them out, on the card painted before.
void MvVideoViewPainter::paintRowCells(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QRect& rowRect, const QModelIndex& index,
                                       const QModelIndex& hover, bool hovered) const
{
    const MvVideoModel* model = m_view->mvVideoModel();
    const QHeaderView* header = m_view->header();
    // Sections are gathered in visual order without the hidden ones, so that moved columns are
    // drawn where they stand and the first and last positions fall on columns that show.
    QList<int> sections;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            sections.append(logical);
    }
    for (int place = 0; place < sections.size(); ++place) {
        const int logical = sections.at(place);
        const QModelIndex cell = model->index(index.row(), logical, index.parent());
        QStyleOptionViewItem cellOpt = cellOption(option, rowRect, cell, logical, hover, hovered);
        cellOpt.viewItemPosition = positionOf(place, int(sections.size()));
        // This comes before the width test below, because it takes the indentation off the cell
        // and may leave nothing of it.
        if (logical == 0)
            paintBranchArea(painter, cellOpt, index);
        if (cellOpt.rect.width() <= 0)
            continue;
        painter->save();
        // A delegate that paints too wide cannot run into the next column; intersecting keeps the
        // clip that was already set.
        painter->setClipRect(cellOpt.rect, Qt::IntersectClip);
        m_view->itemDelegateForIndex(cell)->paint(painter, cellOpt, cell);
        painter->restore();
    }
}

QStyleOptionViewItem MvVideoViewPainter::cellOption(const QStyleOptionViewItem& option,
                                                    const QRect& rowRect, const QModelIndex& cell,
                                                    int logical, const QModelIndex& hover,
                                                    bool hovered) const
{
    const QHeaderView* header = m_view->header();
    QStyleOptionViewItem cellOpt = option;
    // Horizontal place and width come from the header and so follow scrolling, while top and
    // height come from the row without its closing strip.
    cellOpt.rect = QRect(header->sectionViewportPosition(logical), rowRect.top(),
                         header->sectionSize(logical), rowRect.height());
    // The card shows the current row; a focus frame per cell would only clutter it.
    cellOpt.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);
    // Selection is asked for per cell, since the flag in the row's option was cleared above and
    // says nothing about a single column.
    const QItemSelectionModel* selection = m_view->selectionModel();
    if (selection && selection->isSelected(cell))
        cellOpt.state |= QStyle::State_Selected;
    // The second condition covers views that do not select by rows: there only the cell under the
    // mouse is marked.
    if (hovered || cell == hover)
        cellOpt.state |= QStyle::State_MouseOver;
    if (m_view->mvVideoModel()->flags(cell) & Qt::ItemIsEnabled) {
        const bool active = option.state & QStyle::State_Active;
        cellOpt.state |= QStyle::State_Enabled;
        cellOpt.palette.setCurrentColorGroup(active ? QPalette::Normal : QPalette::Inactive);
    } else {
        cellOpt.state &= ~QStyle::State_Enabled;
        cellOpt.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    return cellOpt;
}

// The first column leaves room for the tree's indentation, where the branch mark goes.
void MvVideoViewPainter::paintBranchArea(QPainter* painter, QStyleOptionViewItem& cellOpt,
                                         const QModelIndex& index) const
{
    // For a cell from 0 to 99 and an indent of 20, the branches take 0 to 19 and the cell keeps 20
    // to 99; from right to left the branches take 80 to 99 and the cell 0 to 79.
    const int indent = m_view->levelForIndex(index) * m_view->indentation();
    const QRect cellRect = cellOpt.rect;
    QRect branches = cellRect;
    if (m_view->isRightToLeft()) {
        branches.setLeft(cellRect.right() - indent + 1);
        cellOpt.rect.setRight(cellRect.right() - indent);
    } else {
        branches.setWidth(indent);
        cellOpt.rect.setLeft(cellRect.left() + indent);
    }
    painter->save();
    // A column narrower than the indent would let the mark spill into its neighbour.
    if (cellRect.width() < indent)
        painter->setClipRect(cellRect, Qt::IntersectClip);
    // Goes through the view, not straight to this class's own drawBranches.
    m_view->drawBranches(painter, branches, index);
    painter->restore();
}

void MvVideoViewPainter::drawBranches(QPainter* painter, const QRect& rect,
                                      const QModelIndex& index) const
{
    const MvVideoModel* model = m_view->mvVideoModel();
    // Children hang from the first column, so the count is asked there whatever column was passed
    // in.
    const QModelIndex row = index.sibling(index.row(), 0);
    if (model->rowCount(row) == 0)
        return;
    const int side = m_view->indentation();
    // Only the indentation step next to the cell holds the mark. For branches from 0 to 39 and a
    // step of 20, that is 20 to 39.
    QRect box = rect;
    if (m_view->isRightToLeft())
        box.setWidth(side);
    else
        box.setLeft(rect.right() - side + 1);
    const MvVideoViewSkin& skin = m_view->skin();
    const MvVideoViewSkin::ImageSet set =
        m_view->isExpanded(row) ? MvVideoViewSkin::ItemBranchOpen : MvVideoViewSkin::ItemBranchClose;
    // Selected goes before hover. A state without a picture draws no mark; the normal picture does
    // not stand in for it.
    QPixmap image = skin.image(set, MvVideoViewSkin::Normal);
    if (m_view->isItemSelected(row))
        image = skin.image(set, MvVideoViewSkin::Selected);
    else if (isRowHovered(row, m_view->hoverIndex()))
        image = skin.image(set, MvVideoViewSkin::Hover);
    if (image.isNull())
        return;
    const QSize size = MvSkinImageLoader::logicalSize(image);
    const int shift = skin.offsetY(model->isItemFirstLevelItem(row));
    // The added 1 rounds an odd remainder up: a 9 pixel picture in a 20 pixel box starts at 6. The
    // skin's offset then moves the mark along with the row's content.
    const QPoint topLeft(box.left() + (box.width() - size.width() + 1) / 2,
                         box.top() + (box.height() - size.height() + 1) / 2 + shift);
    painter->save();
    painter->setClipRect(box, Qt::IntersectClip);
    painter->drawPixmap(topLeft, image);
    painter->restore();
}

// Nine pieces: fixed corners, edges stretched one way, the centre both ways. A negative border
// width (the unset default) counts as 0 rather than mirroring a piece.
void MvVideoViewPainter::paintItemBackground(QPainter* painter, const QRect& rect,
                                             const QPixmap& pixmap, const MvSkinBorder& border)
{
    if (pixmap.isNull() || rect.isEmpty())
        return;
    const int l = qMax(0, border.left());
    const int t = qMax(0, border.top());
    const int r = qMax(0, border.right());
    const int b = qMax(0, border.bottom());
    const QSize logical = MvSkinImageLoader::logicalSize(pixmap);
    const int pw = logical.width();
    const int ph = logical.height();
    const int x1 = rect.left();
    const int y1 = rect.top();
    const int x2 = rect.right();
    const int y2 = rect.bottom();
    // Right and bottom are inclusive, hence the 1: from 0 to 99 with borders of 10, the middle is
    // 80 wide. When the borders are wider than the rectangle this turns negative, and drawPiece
    // leaves the middle out.
    const int middleWidth = (x2 - r) - (x1 + l) + 1;
    const int middleHeight = (y2 - b) - (y1 + t) + 1;
    // Source rectangles are in the pixmap's own pixels.
    const qreal s = pixmap.devicePixelRatio();
    // Borders and sizes are logical: at a pixel ratio of 2, a 10 pixel border is read from 20
    // pixels of the picture.
    auto source = [s](int x, int y, int w, int h) { return QRectF(x * s, y * s, w * s, h * s); };

    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    drawPiece(painter, QRect(x1, y1, l, t), pixmap, source(0, 0, l, t));
    drawPiece(painter, QRect(x2 - r + 1, y1, r, t), pixmap, source(pw - r, 0, r, t));
    drawPiece(painter, QRect(x1, y2 - b + 1, l, b), pixmap, source(0, ph - b, l, b));
    drawPiece(painter, QRect(x2 - r + 1, y2 - b + 1, r, b), pixmap, source(pw - r, ph - b, r, b));
    drawPiece(painter, QRect(x1 + l, y1, middleWidth, t), pixmap, source(l, 0, pw - r - l, t));
    drawPiece(painter, QRect(x1, y1 + t, l, middleHeight), pixmap, source(0, t, l, ph - b - t));
    drawPiece(painter, QRect(x2 - r + 1, y1 + t, r, middleHeight), pixmap,
              source(pw - r, t, r, ph - b - t));
    drawPiece(painter, QRect(x1 + l, y2 - b + 1, middleWidth, b), pixmap,
              source(l, ph - b, pw - r - l, b));
    drawPiece(painter, QRect(x1 + l, y1 + t, middleWidth, middleHeight), pixmap,
              source(l, t, pw - r - l, ph - b - t));
    painter->restore();
}
