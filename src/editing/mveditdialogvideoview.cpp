/*
 * Restricts a tree view to MvVideoModel and keeps a typed pointer to it for callers.
 */
#include "editing/mveditdialogvideoview.h"

#include "model/mvvideomodel.h"

MvEditDialogVideoView::MvEditDialogVideoView(QWidget* parent)
    : QTreeView(parent)
{
}

MvEditDialogVideoView::~MvEditDialogVideoView() = default;

void MvEditDialogVideoView::setModel(QAbstractItemModel* model)
{
    // A null model fails the cast too, so the view cannot be emptied this way.
    auto* videoModel = qobject_cast<MvVideoModel*>(model);
    if (!videoModel || videoModel == m_videoModel)
        return;
    m_videoModel = videoModel;
    QTreeView::setModel(videoModel);
}

MvVideoModel* MvEditDialogVideoView::videoModel() const
{
    return m_videoModel;
}
