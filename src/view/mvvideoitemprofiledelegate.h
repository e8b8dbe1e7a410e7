#ifndef MVVIDEOITEMPROFILEDELEGATE_H
#define MVVIDEOITEMPROFILEDELEGATE_H

#include "model/mvvideoeditorglobal.h"

#include "view/mvvideoitemdelegate.h"

#include <QPointer>

class MvProfileBox;
class MvProfileModelItem;
class QStyleOptionComboBox;

// The "Profile" column: the profile's icon, a combo box look under the cursor or selection, and
// the profile box as editor; a profile picked in its popup is applied at once.
class MVVIDEOEDITOR_EXPORT MvVideoItemProfileDelegate : public MvVideoItemDelegate
{
    Q_OBJECT

public:
    explicit MvVideoItemProfileDelegate(QObject* parent = nullptr);
    ~MvVideoItemProfileDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // The profile an item shows, or none.
    MvProfileModelItem* profileOf(MvVideoModelItem* item) const;

public slots:
    void onProfileItemChanged(const QModelIndex& idxProfile);

private:
    QPalette profilePalette(const QPalette& base) const;
    int comboHeight() const;
    void paintPanel(QPainter* painter, const QStyleOptionViewItem& option,
                    const QModelIndex& index, bool clearHighlight) const;
    void paintCombo(QPainter* painter, const QStyleOptionViewItem& option,
                    const QModelIndex& index, MvProfileModelItem* profile) const;
    static void applyProfile(MvVideoModelItem* item, const QModelIndex& idxProfile);

    MvProfileBox* m_box;
    mutable QPointer<MvVideoModelItem> m_editedItem;
};

#endif // MVVIDEOITEMPROFILEDELEGATE_H
