/*
 * Lays out, paints and handles input for a cell that holds, from left to right, a check box, a
 * thumbnail with a play or pause button, and text. Painting and mouse handling get their
 * rectangles from the same helpers, computed anew on each call, so a layout change belongs in
 * those helpers. Clicks and keys end either in a check state written through the model or in a
 * play event raised on the view. A view has to be set before painting, because thumbnails take
 * their button size from its skin.
 */
#include "view/mvvideoiteminputdelegate.h"

#include "view/mvskinimageloader.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "view/mvvideoview.h"
#include "view/mvvideoviewskin.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// An option built without a widget falls back to the application's style, so measuring and drawing
// work in both cases.
QStyle* styleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

// Starts from device-independent pixels, so a picture stored at twice the density is not laid out
// twice as large. Fractions are cut off: a logical 15 x 15 at zoom 1.5 gives 22 x 22.
QSize zoomedSize(const QPixmap& pixmap, double zoom)
{
    const QSize size = MvSkinImageLoader::logicalSize(pixmap);
    return QSize(int(size.width() * zoom), int(size.height() * zoom));
}

QRect centredRect(const QSize& size, const QPoint& centre)
{
    QRect rect(QPoint(0, 0), size);
    rect.moveCenter(centre);
    return rect;
}

} // namespace

MvVideoItemInputDelegate::MvVideoItemInputDelegate(QObject* parent)
    : MvVideoItemDelegate(parent)
{
}

MvVideoItemInputDelegate::~MvVideoItemInputDelegate() = default;

QSize MvVideoItemInputDelegate::sizeHint(const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    // Only the width of Qt's own hint survives; every path below replaces the height.
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    MvVideoModel* model = videoModel();
    if (!isListMode() || !model) {
        size.setHeight(zoomed(40));
        return size;
    }
    // At zoom 1 a first-level row is 76 high and a nested row 58. The last visible row of a group
    // also gets the skin's closing strip, which is added as the skin returns it, without
    // multiplying it by the zoom here.
    if (model->isItemFirstLevelItem(index))
        size.setHeight(zoomed(76));
    else if (videoView()->isItemVisibleGroupLastItem(index))
        size.setHeight(int(58 * zoom() + skin()->openItemBottomHeight()));
    else
        size.setHeight(zoomed(58));
    return size;
}

// Item views lay out their rows again on this signal, which is needed when a height from sizeHint
// changes although the model's data did not.
void MvVideoItemInputDelegate::emitSizeHintChanged(const QModelIndex& index)
{
    emit sizeHintChanged(index);
}

QRect MvVideoItemInputDelegate::checkBoxRect(const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    QStyleOptionViewItem checkOption = option;
    // The option may not have been through initStyleOption, so the flag is set by hand; without it
    // the style would reserve no place for an indicator.
    checkOption.features |= QStyleOptionViewItem::HasCheckIndicator;
    QRect rect = styleOf(option)->subElementRect(QStyle::SE_ItemViewItemCheckIndicator,
                                                 &checkOption, option.widget);
    return rect.translated(0, offsetY(index));
}

int MvVideoItemInputDelegate::checkWidth(const QStyleOptionViewItem& option) const
{
    QStyleOptionViewItem checkOption = option;
    checkOption.features |= QStyleOptionViewItem::HasCheckIndicator;
    QStyle* style = styleOf(option);
    const QRect rect =
        style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &checkOption, option.widget);
    // The indicator with the focus margin plus one pixel on both sides: a 16 pixel box with a
    // margin of 3 takes 16 + 6 + 2 = 24. The thumbnail's slot starts right after this width.
    return rect.width() + 2 * style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr,
                                                 option.widget) + 2;
}

void MvVideoItemInputDelegate::thumbnailRects(const QStyleOptionViewItem& option,
                                              const QModelIndex& index, QRect& thumbnail,
                                              QRect& button, int& slotWidth) const
{
    // The results are cleared first so that a row without a thumbnail gets empty rectangles and a
    // slot of 0. Its text then moves up to the check width, and no cursor or click position can
    // fall inside its button.
    thumbnail = QRect();
    button = QRect();
    slotWidth = 0;
    MvVideoModelItem* item = itemOf(index);
    if (!item || item->thumbnail().isNull())
        return;
    const QRect& cell = option.rect;
    const int x0 = cell.left() + checkWidth(option);
    const int cy = (cell.top() + cell.bottom()) / 2;
    const double z = zoom();
    QSize thumbSize;
    QSize buttonSize;
    if (isListMode()) {
        const bool firstLevel = videoModel()->isItemFirstLevelItem(index);
        thumbSize = firstLevel ? MvVideoModelItem::listThumbnailSize()
                               : QSize(int(64 * z), int(48 * z));
        // The slot is 10 pixels wider than the nominal thumbnail width, and that gap does not grow
        // with the zoom.
        slotWidth = firstLevel ? int(80 * z + 10) : int(64 * z + 10);
        // The button is sized from the play picture even while the pause picture is shown, so the
        // clickable area stays the same when playback starts or stops.
        buttonSize = zoomedSize(skin()->image(MvVideoViewSkin::ListItemPlay), z);
    } else {
        thumbSize = item->decorationThumbnail().size();
        slotWidth = thumbSize.width() + 10;
        buttonSize = zoomedSize(skin()->image(MvVideoViewSkin::ReportItemPlay), z);
    }
    // The middle of the slot's pixels, from x0 to x0 + slotWidth - 1. With x0 = 24 and a nested
    // row at zoom 1 the slot is 74 wide, the centre is (48 + 73) / 2 = 60, and the 64 pixel
    // thumbnail covers 29 to 92, leaving 5 pixels on each side.
    const QPoint centre((2 * x0 + slotWidth - 1) / 2, cy);
    const int shift = offsetY(index);
    thumbnail = centredRect(thumbSize, centre).translated(0, shift);
    button = centredRect(buttonSize, centre).translated(0, shift);
}

void MvVideoItemInputDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    MvVideoModelItem* item = itemOf(index);
    if (!item) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    if (isListMode())
        paintList(painter, option, index, item);
    else
        paintReport(painter, option, index, item);
}

void MvVideoItemInputDelegate::paintList(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index, MvVideoModelItem* item) const
{
    const int textLeft = paintDecorations(painter, option, index, item);
    const QRect& cell = option.rect;
    // Text keeps 5 pixels from the slot and from the cell's right edge, and moves by the same
    // vertical shift as the check box and thumbnail.
    QRect textRect(QPoint(cell.left() + textLeft + 5, cell.top()),
                   QPoint(cell.right() - 5, cell.bottom()));
    textRect.translate(0, offsetY(index));
    const QStringList lines = {itemText(item, MvVideoModelItem::mvvideo_column_name),
                               itemText(item, MvVideoModelItem::mvvideo_column_resolution),
                               itemText(item, MvVideoModelItem::mvvideo_column_duration)};
    drawTextLines(painter, option, textRect, lines, listTextColor(option), false);
}

void MvVideoItemInputDelegate::paintReport(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index,
                                           MvVideoModelItem* item) const
{
    // The style draws just the row's panel, such as selection and hover; the content follows
    // separately. Save and restore keep the clip from reaching the decorations and text drawn
    // afterwards.
    painter->save();
    painter->setClipRect(option.rect, Qt::IntersectClip);
    QStyleOptionViewItem panel = option;
    initStyleOption(&panel, index);
    // Has to come after initStyleOption, which fills in the check mark, icon and text from the
    // index. Left in, they would be drawn a second time under the delegate's own.
    panel.features &= ~(QStyleOptionViewItem::HasCheckIndicator
                        | QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasDisplay);
    panel.icon = QIcon();
    panel.text.clear();
    styleOf(option)->drawControl(QStyle::CE_ItemViewItem, &panel, painter, option.widget);
    painter->restore();

    const int textLeft = paintDecorations(painter, option, index, item);
    const QRect& cell = option.rect;
    const QRect textRect(QPoint(cell.left() + textLeft, cell.top()),
                         cell.bottomRight());
    drawTextLines(painter, option, textRect,
                  {itemText(item, MvVideoModelItem::mvvideo_column_name)},
                  reportTextColor(option), false);
}

void MvVideoItemInputDelegate::paintCheckBox(QPainter* painter,
                                             const QStyleOptionViewItem& option,
                                             const QModelIndex& index,
                                             MvVideoModelItem* item) const
{
    const Qt::ItemFlags flags = videoModel()->flags(index);
    // Either flag is enough for a box to be drawn, but toggleCheckState asks for
    // ItemIsUserCheckable, so a row with only the tristate flag shows its state without reacting
    // to clicks.
    if (!(flags & (Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate)))
        return;
    const int state =
        item->data(QString::fromLatin1(MvVideoModelItem::mvvideo_column_name), Qt::CheckStateRole)
            .toInt();
    QStyleOptionViewItem checkOption = option;
    checkOption.state &= ~QStyle::State_HasFocus;
    checkOption.rect = checkBoxRect(option, index);
    if (state == Qt::PartiallyChecked) {
        const QPixmap partial =
            skin()->image(MvVideoViewSkin::ItemCheckbox, MvVideoViewSkin::PartiallyChecked);
        if (!partial.isNull()) {
            // Drawn at its logical size around the indicator's centre, not stretched to the
            // indicator's rectangle.
            painter->drawPixmap(
                centredRect(MvSkinImageLoader::logicalSize(partial), checkOption.rect.center()),
                partial);
            return;
        }
        // Without a skin picture the style's own "no change" mark keeps the state visible.
        checkOption.state |= QStyle::State_NoChange;
    } else if (state == Qt::Unchecked) {
        checkOption.state |= QStyle::State_Off;
    } else if (state == Qt::Checked) {
        checkOption.state |= QStyle::State_On;
    }
    styleOf(option)->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &checkOption, painter,
                                   option.widget);
}

// The check width is kept in every row, checkable or not; the text starts after the
// thumbnail's slot.
int MvVideoItemInputDelegate::paintDecorations(QPainter* painter,
                                               const QStyleOptionViewItem& option,
                                               const QModelIndex& index,
                                               MvVideoModelItem* item) const
{
    paintCheckBox(painter, option, index, item);
    QRect thumbnail;
    QRect button;
    int slotWidth = 0;
    thumbnailRects(option, index, thumbnail, button, slotWidth);
    paintThumbnail(painter, option, item, thumbnail, button);
    // An offset from the cell's left edge, not a position: a check width of 24 and a slot of 74
    // give 98. Callers add cell.left() themselves.
    return checkWidth(option) + slotWidth;
}

void MvVideoItemInputDelegate::paintThumbnail(QPainter* painter,
                                              const QStyleOptionViewItem& option,
                                              MvVideoModelItem* item, const QRect& thumbnail,
                                              const QRect& button) const
{
    const QImage source = item->thumbnail();
    if (thumbnail.isEmpty() || source.isNull())
        return;
    // List mode stretches the picture to the exact rectangle without keeping its proportions.
    // Report mode uses the ready-made decoration, whose size also gave the rectangle in
    // thumbnailRects.
    const QImage image = isListMode()
        ? source.scaled(thumbnail.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
        : item->decorationThumbnail();
    painter->drawImage(thumbnail, image);
    const QPixmap buttonPixmap = buttonImage(option, item, thumbnail, button);
    // mouseEvent makes the same inputRecord() test before it starts playback, so keep the two
    // conditions alike; otherwise a button could show that does nothing, or an invisible one could
    // react.
    if (!buttonPixmap.isNull() && !button.isEmpty() && item->inputRecord())
        painter->drawPixmap(button, buttonPixmap);
}

QPixmap MvVideoItemInputDelegate::buttonImage(const QStyleOptionViewItem& option,
                                              MvVideoModelItem* item, const QRect& thumbnail,
                                              const QRect& button) const
{
    const QPoint cursor = cursorPos();
    const bool shown = isHot(option) || thumbnail.contains(cursor);
    const int part = button.contains(cursor) ? MvVideoViewSkin::Hover : MvVideoViewSkin::Normal;
    const bool list = isListMode();
    // A playing row keeps its pause button wherever the cursor is. In any other play state the
    // play button appears only while the row is hot or the cursor is over the thumbnail, and a
    // null pixmap means that nothing is drawn.
    if (item->playState() == MvVideoModelItem::Play_Playing)
        return skin()->image(list ? MvVideoViewSkin::ListItemPause : MvVideoViewSkin::ReportItemPause,
                             part);
    if (!shown)
        return QPixmap();
    return skin()->image(list ? MvVideoViewSkin::ListItemPlay : MvVideoViewSkin::ReportItemPlay,
                         part);
}

bool MvVideoItemInputDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                           const QStyleOptionViewItem& option,
                                           const QModelIndex& index)
{
    MvVideoModelItem* item = itemOf(index);
    if (!item)
        return false;
    // Mouse positions are tested against a rectangle that leaves out a group's closing strip, so
    // clicks on the strip are not taken as clicks on the row. Events left to Qt's delegate get the
    // option unchanged.
    const QStyleOptionViewItem prepared = editorOption(option, index);
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return mouseEvent(static_cast<QMouseEvent*>(event), model, prepared, index, item);
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Select)
            return toggleCheckState(model, prepared, index);
        return false;
    }
    default:
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
}

bool MvVideoItemInputDelegate::mouseEvent(QMouseEvent* event, QAbstractItemModel* model,
                                          const QStyleOptionViewItem& option,
                                          const QModelIndex& index, MvVideoModelItem* item)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !option.rect.contains(pos))
        return false;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    // Only the release toggles. A double click arrives as press, release, double click, release,
    // so it toggles twice and ends in the state it began with; acting on the double click too
    // would make it three.
    if (checkBoxRect(option, index).contains(pos)) {
        if (release)
            toggleCheckState(model, option, index);
        return true;
    }
    QRect thumbnail;
    QRect button;
    int slotWidth = 0;
    thumbnailRects(option, index, thumbnail, button, slotWidth);
    if (release && button.contains(pos) && item->inputRecord())
        videoView()->triggerItemPlayEvent(index);
    // Any left release or double click inside the cell counts as handled, even off the box and
    // button, so the view opens no editor for it.
    return true;
}

bool MvVideoItemInputDelegate::toggleCheckState(QAbstractItemModel* model,
                                                const QStyleOptionViewItem& option,
                                                const QModelIndex& index) const
{
    // The model's flags and the option's state must both say enabled, so a disabled view blocks
    // the change even where the row itself allows it. False tells the caller that the event was
    // not used.
    const Qt::ItemFlags flags = model->flags(index);
    if (!(flags & Qt::ItemIsUserCheckable) || !(flags & Qt::ItemIsEnabled)
        || !(option.state & QStyle::State_Enabled))
        return false;
    const QVariant value = index.data(Qt::CheckStateRole);
    if (!value.isValid())
        return false;
    // Partially checked goes to checked, as unchecked does; only a fully checked row is cleared. A
    // toggle therefore never sets the partial state.
    const Qt::CheckState next =
        value.toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    return model->setData(index, next, Qt::CheckStateRole);
}
