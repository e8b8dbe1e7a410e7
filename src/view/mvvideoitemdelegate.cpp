#include "view/mvvideoitemdelegate.h"

#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "view/mvvideoview.h"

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

MvVideoModelItem* MvVideoItemDelegate::itemOf(const QModelIndex& index) const
{
    MvVideoModel* model = videoModel();
    return model ? model->itemByModelIndex(index) : nullptr;
}

bool MvVideoItemDelegate::isListMode() const
{
    return m_view && m_view->viewMode() != MvVideoView::ViewMode_Report;
}

int MvVideoItemDelegate::offsetY(const QModelIndex& index) const
{
    MvVideoModel* model = videoModel();
    if (!model || !isListMode())
        return 0;
    return model->isItemFirstLevelItem(index) ? m_view->itemOffsetY() : m_view->subItemOffsetY();
}

QStyleOptionViewItem MvVideoItemDelegate::editorOption(const QStyleOptionViewItem& option,
                                                       const QModelIndex& index) const
{
    QStyleOptionViewItem prepared = option;
    initStyleOption(&prepared, index);
    if (isListMode() && m_view->isItemVisibleGroupLastItem(index))
        prepared.rect.setBottom(prepared.rect.bottom() - m_view->openItemBottomHeight());
    return prepared;
}

QPoint MvVideoItemDelegate::cursorPos() const
{
    if (!m_view)
        return QPoint(-1, -1);
    return m_view->viewport()->mapFromGlobal(QCursor::pos());
}

QColor MvVideoItemDelegate::listTextColor(const QStyleOptionViewItem& option) const
{
    if (!m_view)
        return option.palette.color(QPalette::Text);
    return stateColor(option, m_view->itemFontColor(), m_view->itemFontColorH(),
                      m_view->itemFontColorS(), m_view->itemFontColorI());
}

QColor MvVideoItemDelegate::reportTextColor(const QStyleOptionViewItem& option) const
{
    if (!m_view)
        return option.palette.color(QPalette::Text);
    return stateColor(option, m_view->reportItemFontColor(), m_view->reportItemFontColorH(),
                      m_view->reportItemFontColorS(), m_view->reportItemFontColorI());
}

QColor MvVideoItemDelegate::stateColor(const QStyleOptionViewItem& option, const QColor& normal,
                                       const QColor& hover, const QColor& selected,
                                       const QColor& inactive)
{
    if (option.state & QStyle::State_Selected)
        return (option.state & QStyle::State_Active) ? selected : inactive;
    if (option.state & QStyle::State_MouseOver)
        return hover;
    return normal;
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
    return int(size * zoom());
}

QString MvVideoItemDelegate::itemText(MvVideoModelItem* item, const char* key)
{
    return item->data(QString::fromLatin1(key), Qt::DisplayRole).toString();
}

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
    painter->setFont(option.font);
    painter->setPen(color);
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, shown.join(QLatin1Char('\n')));
    painter->restore();
}
