#ifndef TESTVIDEOVIEW_H
#define TESTVIDEOVIEW_H

#include "view/mvvideoview.h"

#include <QStyleOptionViewItem>

// Opens the view's protected layout and painting helpers to the tests.
class TestVideoView : public MvVideoView
{
public:
    using MvVideoView::MvVideoView;
    using MvVideoView::areIndicesOfSameRow;
    using MvVideoView::executeDelayedItemsLayout;
    using MvVideoView::hoverIndex;
    using MvVideoView::levelForIndex;
    using MvVideoView::paintItemBackground;
    using MvVideoView::rowHeight;

    // The option the view hands a delegate for a cell outside painting.
    QStyleOptionViewItem cellOption(const QModelIndex& index) const
    {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = visualRect(index);
        return option;
    }
};

#endif // TESTVIDEOVIEW_H
