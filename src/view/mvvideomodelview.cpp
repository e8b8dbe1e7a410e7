// The task model's link to its view, here because only the view's layer knows that the view
// is the model's thumbnail provider.

#include "model/mvvideomodel.h"

#include "view/mvvideoview.h"

void MvVideoModel::setMvVideoView(MvVideoView* view)
{
    setThumbnailProvider(view);
    m_view = view;
    m_viewLifetime = view ? view->lifetime() : std::weak_ptr<const void>();
}
