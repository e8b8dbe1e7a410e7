#ifndef MVVIDEOVIEWINPUT_P_H
#define MVVIDEOVIEWINPUT_P_H

#include "view/mvvideoview.h"

#include <QPersistentModelIndex>

class QDropEvent;
class QEvent;
class QMouseEvent;

// What the task view does with the mouse, drops and the per-row buttons: hover repaints, the
// context menu's selection, the profile popup opened from a click, and the delayed requests
// that leave the view as signals for the host.
class MvVideoViewInput
{
public:
    explicit MvVideoViewInput(MvVideoView* view);

    // Runs before the tree's own handling of a viewport event.
    void viewportEvent(QEvent* event);
    // True when the move only takes the focus back from a profile popup just opened; the tree
    // must not see it then.
    bool mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);
    void profileItemEdit(const QModelIndex& index);
    // Profile cells open from clicked(): the tree's own edit of a clicked selected cell would
    // wait for a possible double click and, while it waits, refuse every other edit.
    bool refusesEdit(const QModelIndex& index, QAbstractItemView::EditTrigger trigger) const;

    // Drags of URLs are accepted as copies; anything else is left unaccepted.
    static void acceptUrls(QDropEvent* event);
    // The local paths of the dropped URLs, in order; none when the drop holds no URL.
    static QStringList droppedFiles(QDropEvent* event);

    void triggerPlay(const QModelIndex& index);
    void triggerProfileSetting(const QModelIndex& index);
    void triggerDelete(const QModelIndex& index);
    void triggerMoveUp(const QModelIndex& index);
    void triggerMoveDown(const QModelIndex& index);

private:
    using Allowed = bool (*)(MvVideoModel* model, MvVideoModelItem* item,
                             const QModelIndex& index);
    using Signal = void (MvVideoView::*)();

    MvVideoModelItem* itemOf(const QModelIndex& index) const;
    int columnOf(const char* key) const;
    bool isSoleSelection(const MvVideoModelItem* item) const;
    // Selects the row alone unless it is so already, then sends the request 200 ms later; the
    // host answers it for the current item, which that row is by then.
    void requestRowAction(const QModelIndex& index, Allowed allowed, Signal signal);
    void scheduleSignal(Signal signal);
    void updateHoverCell(const QModelIndex& index);
    void updateRow(const QModelIndex& index);

    MvVideoView* m_view;
    bool m_rightRelease = false;
    bool m_popupFocus = false;
    QPersistentModelIndex m_hoverCell;
};

#endif // MVVIDEOVIEWINPUT_P_H
