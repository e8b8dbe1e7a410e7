#ifndef MVVIDEOITEMOPERATIONDELEGATE_H
#define MVVIDEOITEMOPERATIONDELEGATE_H

#include "model/mvvideoeditorglobal.h"

#include "view/mvvideoitemdelegate.h"
#include "view/mvvideoviewskin.h"

#include <QVector>

// The "Operation" column: a stack of per-row buttons (profile setting, delete, move up, move
// down) whose clicks reach the view's trigger operations.
class MVVIDEOEDITOR_EXPORT MvVideoItemOperationDelegate : public MvVideoItemDelegate
{
    Q_OBJECT

public:
    enum Button { Button_ProfileSetting, Button_Delete, Button_MoveUp, Button_MoveDown };

    struct ButtonRect
    {
        Button button;
        QRect rect;
    };

    explicit MvVideoItemOperationDelegate(QObject* parent = nullptr);
    ~MvVideoItemOperationDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The present buttons, top to bottom, in the cell of the option.
    QVector<ButtonRect> buttonLayout(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model,
                     const QStyleOptionViewItem& option, const QModelIndex& index) override;

private:
    bool isPresent(Button button, MvVideoModelItem* item, const QModelIndex& index) const;
    bool isEnabled(Button button, const QModelIndex& index) const;
    static MvVideoViewSkin::ImageSet imageSet(Button button);
    QPixmap buttonImage(Button button, const QModelIndex& index, bool hovered) const;
    void trigger(Button button, const QModelIndex& index) const;
};

#endif // MVVIDEOITEMOPERATIONDELEGATE_H
