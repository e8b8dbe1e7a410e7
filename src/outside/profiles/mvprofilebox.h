#ifndef MVPROFILEBOX_H
#define MVPROFILEBOX_H

#include "profiles/mvprofilesglobal.h"

#include <QComboBox>
#include <QPersistentModelIndex>
#include <QPointer>

class MvProfileModel;
class QTreeView;

// A combo box whose popup is the profile tree: groups as headings that cannot be picked,
// profiles under them. Show mode 1 is the compact one-line box of table rows; show mode 2 is the
// taller card of list rows with the profile's large icon.
class MVPROFILES_EXPORT MvProfileBox : public QComboBox
{
    Q_OBJECT

public:
    enum ShowMode { ShowMode_Compact = 1, ShowMode_Card = 2 };

    explicit MvProfileBox(QWidget* parent = nullptr);
    ~MvProfileBox() override;

    void setProfileModel(MvProfileModel* model, const QModelIndex& current);
    MvProfileModel* profileModel() const;

    QModelIndex currentItemIndex() const;
    // Shows the profile at index (nothing for an index that is not a profile); emits nothing.
    void setCurrentItemIndex(const QModelIndex& index);

    int showMode() const;
    void setShowMode(int mode);

    void showPopup() override;

signals:
    // The user picked another profile, in the popup or with the keys.
    void currentItemIndexChanged(const QModelIndex& index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void onActivated(int row);
    void onModelChanged();

private:
    QModelIndex profileIndexFromCombo() const;
    QModelIndex neighbourProfile(int step) const;
    void pickProfile(const QModelIndex& index);
    void showIndexInCombo(const QModelIndex& index);
    void applyShowMode();

    QTreeView* m_tree = nullptr;
    QPointer<MvProfileModel> m_model;
    QPersistentModelIndex m_current;
    int m_showMode = ShowMode_Compact;
};

#endif // MVPROFILEBOX_H
