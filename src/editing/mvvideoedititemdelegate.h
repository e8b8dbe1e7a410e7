#ifndef MVVIDEOEDITITEMDELEGATE_H
#define MVVIDEOEDITITEMDELEGATE_H

#include "model/mvvideoeditorglobal.h"

#include <QPointer>
#include <QStyledItemDelegate>

class QAbstractItemView;

// Paints a row of the edit dialog's list: the item's small thumbnail and its name, without a
// check box; the list edits nothing in place.
class MVVIDEOEDITOR_EXPORT MvVideoEditItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit MvVideoEditItemDelegate(QObject* parent = nullptr);
    ~MvVideoEditItemDelegate() override;

    void setView(QAbstractItemView* view);
    QAbstractItemView* view() const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The thumbnail size at the screen's zoom.
    static QSize thumbnailSize();
    static int rowHeight();

private:
    QPointer<QAbstractItemView> m_view;
};

#endif // MVVIDEOEDITITEMDELEGATE_H
