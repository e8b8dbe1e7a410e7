/*
 * Draws list rows through the widget style, putting the item's thumbnail in the place of the icon,
 * and fixes thumbnail and row size to the screen's zoom. The view given to setView supplies the
 * style and is the widget painted for; without one the application's style is used.
 */
#include "editing/mvvideoedititemdelegate.h"

#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"

#include "framework/joresourcemgr.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>

MvVideoEditItemDelegate::MvVideoEditItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

MvVideoEditItemDelegate::~MvVideoEditItemDelegate() = default;

void MvVideoEditItemDelegate::setView(QAbstractItemView* view)
{
    m_view = view;
}

QAbstractItemView* MvVideoEditItemDelegate::view() const
{
    return m_view;
}

QSize MvVideoEditItemDelegate::thumbnailSize()
{
    const double zoom = JoResourceMgr::getZoomDPI();
    // Fractions are cut off: at a zoom of 1.5 the size is 42 x 31.
    return QSize(int(28 * zoom), int(21 * zoom));
}

int MvVideoEditItemDelegate::rowHeight()
{
    return int(24 * JoResourceMgr::getZoomDPI());
}

void MvVideoEditItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // initStyleOption sets this flag when the model supplies a check state; clearing it keeps the
    // style from drawing a box.
    opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    // An index of another model type gives a null pointer here, and the row is drawn with what
    // initStyleOption found.
    const auto* model = qobject_cast<const MvVideoModel*>(index.model());
    MvVideoModelItem* item = model ? model->itemByModelIndex(index) : nullptr;
    if (item) {
        const QImage thumbnail = item->decorationThumbnail();
        if (!thumbnail.isNull()) {
            const QSize size = thumbnailSize();
            opt.icon = QIcon(QPixmap::fromImage(
                thumbnail.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
            opt.decorationSize = size;
            opt.features |= QStyleOptionViewItem::HasDecoration;
        }
    }
    QStyle* style = m_view ? m_view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, m_view);
}

QSize MvVideoEditItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(rowHeight());
    return size;
}

bool MvVideoEditItemDelegate::editorEvent(QEvent*, QAbstractItemModel*,
                                          const QStyleOptionViewItem&, const QModelIndex&)
{
    // False means not handled, so a click does not toggle the check state as the base class would.
    return false;
}
