/*
 * Handles the view's mouse hovering, context menu selection, profile popup, file drops and row
 * buttons. The view passes events in, and this class answers with repaints, selection changes or
 * the view's own signals. Three pieces of state last between events: the hovered cell, whether a
 * popup was just opened, and whether the last release was the right button. Row buttons share one
 * path that checks the row, makes it current and emits after a short delay.
 */
#include "view/mvvideoviewinput_p.h"

#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"

#include "profiles/mvprofilebox.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

namespace {

using Item = MvVideoModelItem;

// The signals carry no row, and the host looks up the current one when the delay is over.
constexpr int kTriggerDelayMs = 200;

// The unused parameters keep the signature equal to the other checks, so requestRowAction() can
// take any of them.
bool isProfileEditable(MvVideoModel*, MvVideoModelItem* item, const QModelIndex&)
{
    return item->flags(QString::fromLatin1(Item::mvvideo_column_profile)) & Qt::ItemIsEditable;
}

bool isRemovable(MvVideoModel* model, MvVideoModelItem*, const QModelIndex& index)
{
    return model->isRemoveCanPerformed({index});
}

bool canMoveUp(MvVideoModel* model, MvVideoModelItem*, const QModelIndex& index)
{
    return model->isMoveCanPerformed(index) && !model->isItemFirstChild(index);
}

bool canMoveDown(MvVideoModel* model, MvVideoModelItem*, const QModelIndex& index)
{
    return model->isMoveCanPerformed(index) && !model->isItemLastChild(index);
}

bool hasHoverPictures(const char* key)
{
    // Compares addresses, not letters. The model has to return these very constants as column
    // keys; an equal text stored elsewhere would not match.
    return key == Item::mvvideo_column_profile || key == Item::mvvideo_column_name
        || key == Item::mvvideo_column_operation;
}

} // namespace

MvVideoViewInput::MvVideoViewInput(MvVideoView* view)
    : m_view(view)
{
}

MvVideoModelItem* MvVideoViewInput::itemOf(const QModelIndex& index) const
{
    MvVideoModel* model = m_view->mvVideoModel();
    return model ? model->itemByModelIndex(index) : nullptr;
}

int MvVideoViewInput::columnOf(const char* key) const
{
    MvVideoModel* model = m_view->mvVideoModel();
    // Without a model the result is -1, which no valid index has as its column, so comparisons
    // fail harmlessly.
    return model ? model->keyColumn(key) : -1;
}

// ---- Mouse, context menu and hover --------------------------------------------------------

void MvVideoViewInput::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ContextMenu: {
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        const QModelIndex index = m_view->indexAt(menuEvent->pos());
        // Selecting only when needed keeps a multiple selection intact for the menu.
        if (index.isValid() && !m_view->isItemSelected(index))
            m_view->selectItem(index);
        break;
    }
    case QEvent::Leave:
        // The last hovered row drops its hover images.
        if (m_hoverCell.isValid())
            updateRow(m_hoverCell);
        m_hoverCell = QPersistentModelIndex();
        break;
    default:
        break;
    }
}

bool MvVideoViewInput::mouseMoved(QMouseEvent* event)
{
    // The first move after profileItemEdit() opened a popup returns the focus to the view. The
    // flag is cleared, so later moves hover normally.
    if (m_popupFocus) {
        m_view->setFocus(Qt::OtherFocusReason);
        m_popupFocus = false;
        event->accept();
        return true;
    }
    updateHoverCell(m_view->hoverIndex());
    return false;
}

void MvVideoViewInput::updateHoverCell(const QModelIndex& index)
{
    // Copied before m_hoverCell changes, as both the old and the new cell may need a repaint.
    const QModelIndex previous = m_hoverCell;
    if (index == previous)
        return;
    m_hoverCell = index;
    // Row cards change with the hover; moving within a row repaints only the cells with hover
    // pictures.
    const bool sameRow = previous.isValid() && index.isValid() && previous.row() == index.row()
        && previous.parent() == index.parent();
    // Going from column 1 to column 2 of one row skips this block. Row 0 under another parent
    // counts as a different row, hence the parent test.
    if (!sameRow) {
        if (previous.isValid())
            updateRow(previous);
        if (index.isValid() && m_view->viewMode() == MvVideoView::ViewMode_List)
            updateRow(index);
    }
    MvVideoModel* model = m_view->mvVideoModel();
    for (const QModelIndex& cell : {previous, index}) {
        if (cell.isValid() && model && hasHoverPictures(model->columnKey(cell.column())))
            m_view->update(cell);
    }
}

void MvVideoViewInput::updateRow(const QModelIndex& index)
{
    // Column 0 supplies the height, and the width is that of the viewport, since a card spans all
    // columns. A row that is not laid out gives an invalid rectangle and is skipped.
    const QRect rect = m_view->visualRect(index.sibling(index.row(), 0));
    QWidget* viewport = m_view->viewport();
    if (rect.isValid())
        viewport->update(QRect(0, rect.top(), viewport->width(), rect.height()));
}

void MvVideoViewInput::mouseReleased(QMouseEvent* event)
{
    m_rightRelease = event->button() == Qt::RightButton;
}

void MvVideoViewInput::profileItemEdit(const QModelIndex& index)
{
    MvVideoModel* model = m_view->mvVideoModel();
    if (!model || !index.isValid() || m_rightRelease
        || index.column() != columnOf(Item::mvvideo_column_profile))
        return;
    // Moving the focus makes an editor that is still open commit and close before the next one
    // opens.
    if (m_view->indexWidget(m_view->currentIndex()))
        m_view->setFocus(Qt::OtherFocusReason);
    if (!(model->flags(index) & Qt::ItemIsEditable))
        return;
    m_view->edit(index);
    // The cast is null when no editor opened or it is of another type; then no popup is shown and
    // the flag stays unset.
    if (auto* box = qobject_cast<MvProfileBox*>(m_view->indexWidget(index))) {
        box->showPopup();
        m_popupFocus = true;
    }
}

bool MvVideoViewInput::refusesEdit(const QModelIndex& index,
                                   QAbstractItemView::EditTrigger trigger) const
{
    // Blocks only the click on an already selected cell. The direct edit(index) call above uses
    // another trigger and still passes.
    return trigger == QAbstractItemView::SelectedClicked && index.isValid()
        && index.column() == columnOf(Item::mvvideo_column_profile);
}

// ---- Drop ---------------------------------------------------------------------------------

void MvVideoViewInput::acceptUrls(QDropEvent* event)
{
    if (event->mimeData()->hasUrls()) {
        // Forcing a copy keeps the source from treating the drop as a move and removing its files.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

QStringList MvVideoViewInput::droppedFiles(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    QStringList files;
    // A drop without URLs is left unaccepted.
    if (urls.isEmpty())
        return files;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    for (const QUrl& url : urls)
        files << url.toLocalFile();
    return files;
}

// ---- Per-row actions ----------------------------------------------------------------------

bool MvVideoViewInput::isSoleSelection(const MvVideoModelItem* item) const
{
    // Needs a model; callers get here only after itemOf() found an item, which implies one.
    const QModelIndexList rows = m_view->selectedItems();
    return rows.size() == 1 && m_view->mvVideoModel()->itemByModelIndex(rows.first()) == item;
}

void MvVideoViewInput::scheduleSignal(Signal signal)
{
    // With the view as context, the timer does nothing if the view is destroyed first.
    QTimer::singleShot(kTriggerDelayMs, m_view, signal);
}

void MvVideoViewInput::requestRowAction(const QModelIndex& index, Allowed allowed,
                                        Signal signal)
{
    MvVideoModelItem* item = itemOf(index);
    if (!item || !allowed(m_view->mvVideoModel(), item, index))
        return;
    // Skipped for a sole selection, which needs no change. Otherwise the pressed row replaces the
    // selection.
    if (!isSoleSelection(item))
        m_view->setCurrentIndex(index);
    scheduleSignal(signal);
}

void MvVideoViewInput::triggerPlay(const QModelIndex& index)
{
    MvVideoModelItem* item = itemOf(index);
    if (!item || !item->inputRecord())
        return;
    const bool sole = isSoleSelection(item);
    // A row that is not playing starts after the delay. A playing row pauses at once, but only as
    // the sole selection; among several selected rows the press does nothing.
    if (item->playState() != MvVideoModelItem::Play_Playing) {
        if (!sole)
            m_view->setCurrentIndex(index);
        scheduleSignal(&MvVideoView::triggerCurItemPlay);
    } else if (sole) {
        emit m_view->triggerCurItemPause();
    }
}

void MvVideoViewInput::triggerProfileSetting(const QModelIndex& index)
{
    requestRowAction(index, isProfileEditable, &MvVideoView::triggerCurItemProfileSetting);
}

void MvVideoViewInput::triggerDelete(const QModelIndex& index)
{
    requestRowAction(index, isRemovable, &MvVideoView::triggerCurItemDelete);
}

void MvVideoViewInput::triggerMoveUp(const QModelIndex& index)
{
    // The limit is checked at the press, not again when the signal is sent.
    requestRowAction(index, canMoveUp, &MvVideoView::triggerCurItemMoveUp);
}

void MvVideoViewInput::triggerMoveDown(const QModelIndex& index)
{
    requestRowAction(index, canMoveDown, &MvVideoView::triggerCurItemMoveDown);
}
