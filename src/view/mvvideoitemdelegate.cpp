/*
 * Gives the column delegates shared access to the view, its model and its skin, plus common
 * geometry, colour and text drawing. Everything is reached through the view set with setVideoView;
 * until then the accessors return null and the colours come from the option's palette. List mode
 * means any view mode but report, and the row offset and the strip below a group apply only there.
 */
#include "view/mvvideoitemdelegate.h"

#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "view/mvvideoview.h"
#include "view/mvvideoviewskin.h"

#include "framework/joresourcemgr.h"

#include <QCursor>
#include <QPainter>

MvVideoItemDelegate::MvVideoItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

MvVideoItemDelegate::~MvVideoItemDelegate() = default;

void MvVideoItemDelegate::setVideoView(MvVideoView* view)
{
    m_view = view;
}

MvVideoView* MvVideoItemDelegate::videoView() const
{
    return m_view;
}

MvVideoModel* MvVideoItemDelegate::videoModel() const
{
    return m_view ? m_view->mvVideoModel() : nullptr;
}

const MvVideoViewSkin* MvVideoItemDelegate::skin() const
{
    // Points into the view, so it is valid only as long as the view is.
    return m_view ? &m_view->skin() : nullptr;
}

MvVideoModelItem* MvVideoItemDelegate::itemOf(const QModelIndex& index) const
{
    MvVideoModel* model = videoModel();
    return model ? model->itemByModelIndex(index) : nullptr;
}

bool MvVideoItemDelegate::isListMode() const
{
    // True implies that a view is set, which lets offsetY and withoutClosingStrip use m_view
    // unchecked.
    return m_view && m_view->viewMode() != MvVideoView::ViewMode_Report;
}

int MvVideoItemDelegate::offsetY(const QModelIndex& index) const
{
    MvVideoModel* model = videoModel();
    if (!model || !isListMode())
        return 0;
    return m_view->skin().offsetY(model->isItemFirstLevelItem(index));
}

QStyleOptionViewItem MvVideoItemDelegate::editorOption(const QStyleOptionViewItem& option,
                                                       const QModelIndex& index) const
{
    QStyleOptionViewItem prepared = option;
    // Fills in the index's font, text and other data; the rectangle is shortened afterwards so
    // that an editor stays off the closing strip.
    initStyleOption(&prepared, index);
    prepared.rect = withoutClosingStrip(prepared.rect, index);
    return prepared;
}

// The last visible item of a group has the group's closing strip inside its cell. A cell 100 high
// with a strip of 20 leaves the upper 80 for content; other cells come back unchanged.
QRect MvVideoItemDelegate::withoutClosingStrip(const QRect& cell, const QModelIndex& index) const
{
    QRect rect = cell;
    if (isListMode() && m_view->isItemVisibleGroupLastItem(index))
        rect.setBottom(rect.bottom() - m_view->openItemBottomHeight());
    return rect;
}

QPoint MvVideoItemDelegate::cursorPos() const
{
    if (!m_view)
        return QPoint(-1, -1);
    return m_view->viewport()->mapFromGlobal(QCursor::pos());
}

QColor MvVideoItemDelegate::listTextColor(const QStyleOptionViewItem& option) const
{
    return m_view ? m_view->skin().listTextColour(option.state)
                  : option.palette.color(QPalette::Text);
}

QColor MvVideoItemDelegate::reportTextColor(const QStyleOptionViewItem& option) const
{
    return m_view ? m_view->skin().reportTextColour(option.state)
                  : option.palette.color(QPalette::Text);
}

bool MvVideoItemDelegate::isHot(const QStyleOptionViewItem& option)
{
    return option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
}

double MvVideoItemDelegate::zoom()
{
    return JoResourceMgr::getZoomDPI();
}

int MvVideoItemDelegate::zoomed(double size)
{
    // Cuts the fraction off instead of rounding: 21 at zoom 1.25 is 26.25 and gives 26.
    return int(size * zoom());
}

QString MvVideoItemDelegate::itemText(MvVideoModelItem* item, const char* key)
{
    return item->data(QString::fromLatin1(key), Qt::DisplayRole).toString();
}

// Draws the lines as one left-aligned block, centred vertically, each line shortened in the middle
// to fit the width. Empty lines are dropped, except that an empty first line keeps its place
// unless dropEmptyFirstLine is set: "", "a", "", "b" is drawn as three lines with the flag off and
// as two with it on.
void MvVideoItemDelegate::drawTextLines(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QRect& rect, const QStringList& lines,
                                        const QColor& color, bool dropEmptyFirstLine)
{
    QStringList shown;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty() && (i > 0 || dropEmptyFirstLine))
            continue;
        shown << option.fontMetrics.elidedText(lines.at(i), Qt::ElideMiddle, rect.width());
    }
    painter->save();
    // The lines were measured with the option's font metrics, so they must be drawn in the
    // option's font to fit.
    painter->setFont(option.font);
    painter->setPen(color);
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, shown.join(QLatin1Char('\n')));
    painter->restore();
}
