#ifndef MVVIDEOITEMOUTPUTDELEGATE_H
#define MVVIDEOITEMOUTPUTDELEGATE_H

#include "model/mvvideoeditorglobal.h"

#include "view/mvvideoitemdelegate.h"

// The "Output Name" column: a separator and the output's name, frame size and length in list
// mode; the output name is edited in place.
class MVVIDEOEDITOR_EXPORT MvVideoItemOutputDelegate : public MvVideoItemDelegate
{
    Q_OBJECT

public:
    explicit MvVideoItemOutputDelegate(QObject* parent = nullptr);
    ~MvVideoItemOutputDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    QPixmap separatorImage(const QStyleOptionViewItem& option) const;
    void paintSeparator(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const;
};

#endif // MVVIDEOITEMOUTPUTDELEGATE_H
