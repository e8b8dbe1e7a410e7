/*
 * Shows a vertical stack of buttons in list mode and passes a left click on one of them to the
 * view. buttonLayout decides which buttons a row has and where they lie, and both paint and
 * editorEvent go through its result, so drawing and hit testing agree. Presence and being enabled
 * are separate: a button that is not present takes no room, while a disabled one keeps its place
 * with another picture. The class changes no data itself; trigger hands each action to the view.
 */
#include "view/mvvideoitemoperationdelegate.h"

#include "view/mvskinimageloader.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "view/mvvideoview.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Reads the flags of the profile column by its key, whichever column the index at hand belongs to.
const Qt::ItemFlags profileFlags(MvVideoModelItem* item)
{
    return item->flags(QString::fromLatin1(MvVideoModelItem::mvvideo_column_profile));
}

} // namespace

MvVideoItemOperationDelegate::MvVideoItemOperationDelegate(QObject* parent)
    : MvVideoItemDelegate(parent)
{
}

MvVideoItemOperationDelegate::~MvVideoItemOperationDelegate() = default;

// The model decides on deleting and moving, the item's own profile column on the settings button.
// The model is used without a check, so a view with a model must be set by then.
bool MvVideoItemOperationDelegate::isPresent(Button button, MvVideoModelItem* item,
                                             const QModelIndex& index) const
{
    MvVideoModel* model = videoModel();
    switch (button) {
    case Button_ProfileSetting:
        return profileFlags(item) & Qt::ItemIsEditable;
    case Button_Delete:
        return model->isRemoveCanPerformed({index});
    case Button_MoveUp:
    case Button_MoveDown:
        return model->isMoveCanPerformed(index);
    }
    return false;
}

// Presence is checked by the caller; the move buttons also need room to move.
bool MvVideoItemOperationDelegate::isEnabled(Button button, const QModelIndex& index) const
{
    // A movable row may still be the first or last among its siblings. Its button then stays in
    // the layout as disabled, so the stack does not jump when rows change places.
    if (button == Button_MoveUp)
        return !videoModel()->isItemFirstChild(index);
    if (button == Button_MoveDown)
        return !videoModel()->isItemLastChild(index);
    return true;
}

MvVideoViewSkin::ImageSet MvVideoItemOperationDelegate::imageSet(Button button)
{
    switch (button) {
    case Button_ProfileSetting:
        return MvVideoViewSkin::ItemProfileSetting;
    case Button_Delete:
        return MvVideoViewSkin::ItemDelete;
    case Button_MoveUp:
        return MvVideoViewSkin::ItemMoveUp;
    // Leaves the switch for the return below, so that every path answers with a picture set.
    case Button_MoveDown:
        break;
    }
    return MvVideoViewSkin::ItemMoveDown;
}

// A move button without room to move shows its disabled picture.
QPixmap MvVideoItemOperationDelegate::buttonImage(Button button, const QModelIndex& index,
                                                  bool hovered) const
{
    int part = hovered ? MvVideoViewSkin::Hover : MvVideoViewSkin::Normal;
    // Being disabled outranks hovering, so the cursor does not light up a button that cannot act.
    if (!isEnabled(button, index))
        part = MvVideoViewSkin::Disabled;
    return skin()->image(imageSet(button), part);
}

// Works in two passes, as the stack can be centred only once its full size is known: the buttons
// are first stacked from (0, 0), then moved together. Four pictures of 20 by 20 at zoom 1 in a
// cell of 100 by 100 at the origin make a column of 20 by 80, which moves by (40, 10), so the
// buttons start at y = 10, 30, 50 and 70. An index without an item gives an empty list.
QVector<MvVideoItemOperationDelegate::ButtonRect>
MvVideoItemOperationDelegate::buttonLayout(const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    QVector<ButtonRect> buttons;
    MvVideoModelItem* item = itemOf(index);
    if (!item)
        return buttons;
    const double z = zoom();
    int columnWidth = 0;
    int columnHeight = 0;
    for (Button button : {Button_ProfileSetting, Button_Delete, Button_MoveUp, Button_MoveDown}) {
        if (!isPresent(button, item, index))
            continue;
        const QSize image = MvSkinImageLoader::logicalSize(skin()->image(imageSet(button)));
        const QSize size(int(image.width() * z), int(image.height() * z));
        buttons.append({button, QRect(QPoint(0, columnHeight), size)});
        // The column is as wide as its widest button. Narrower ones share its left edge and are
        // not centred one by one.
        columnWidth = qMax(columnWidth, size.width());
        columnHeight += size.height();
    }
    const QRect& cell = option.rect;
    const int left = cell.left() + (cell.width() - columnWidth) / 2;
    const int top = cell.top() + (cell.height() - columnHeight) / 2 + offsetY(index);
    for (ButtonRect& entry : buttons)
        entry.rect.translate(left, top);
    return buttons;
}

void MvVideoItemOperationDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    if (!itemOf(index) || !isListMode()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem plain = option;
    // Takes the selection and hover look out of the cell's background. The layout and the buttons
    // do not depend on these states, so they use the original option.
    plain.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver);
    QStyledItemDelegate::paint(painter, plain, index);
    const QPoint cursor = cursorPos();
    for (const ButtonRect& entry : buttonLayout(option, index)) {
        const QPixmap image = buttonImage(entry.button, index, entry.rect.contains(cursor));
        if (!image.isNull())
            painter->drawPixmap(entry.rect, image);
    }
}

// Clicks are matched against the layout of the option without the closing strip. A left release on
// an enabled button triggers it; one on a disabled button or beside the stack is answered with
// false and stays unused.
bool MvVideoItemOperationDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                               const QStyleOptionViewItem& option,
                                               const QModelIndex& index)
{
    if (!itemOf(index))
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const QPoint pos = mouse->position().toPoint();
    for (const ButtonRect& entry : buttonLayout(editorOption(option, index), index)) {
        if (!entry.rect.contains(pos))
            continue;
        // The release that comes with a double click already triggers the button, so the double
        // click is swallowed without a second action.
        if (type == QEvent::MouseButtonDblClick)
            return true;
        if (!isEnabled(entry.button, index))
            return false;
        // The action may remove or move the row, so nothing after it reads the index or the layout
        // again.
        trigger(entry.button, index);
        return true;
    }
    return false;
}

// Expects a view to be set and the button to have passed isEnabled, as editorEvent sees to;
// neither is checked again here.
void MvVideoItemOperationDelegate::trigger(Button button, const QModelIndex& index) const
{
    MvVideoView* view = videoView();
    switch (button) {
    case Button_ProfileSetting:
        return view->triggerItemProfileSetting(index);
    case Button_Delete:
        return view->triggerItemDelete(index);
    case Button_MoveUp:
        return view->triggerItemMoveUp(index);
    case Button_MoveDown:
        return view->triggerItemMoveDown(index);
    }
}
