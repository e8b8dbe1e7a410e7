#ifndef MVVIDEOEDITDIALOG_H
#define MVVIDEOEDITDIALOG_H

#include "model/mvvideoeditorglobal.h"

#include "framework/jodialogbase.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QItemSelection>
#include <QModelIndex>

class MvVideoEditorEx;
class MvVideoModel;
class MvVideoModelItem;
class QTimer;

namespace Ui {
class MvVideoEditDialog;
}

// The modal edit window: the task model's items on the left, the editor panel on the right.
// The dialog keeps no settings of its own; the panel writes them into the item on Apply, on
// a Yes to the save question (when switching items or closing), and never otherwise.
class MVVIDEOEDITOR_EXPORT MvVideoEditDialog : public JoDialogBase
{
    Q_OBJECT

public:
    explicit MvVideoEditDialog(QWidget* parent = nullptr);
    ~MvVideoEditDialog() override;

    // False for a null model. The item is loaded from the event loop (postInit).
    bool init(MvVideoModel* model, const QModelIndex& index, int page);
    QModelIndex lastEditItem() const;
    int showPage() const;
    bool previewVolume(int& volume);
    void setPreviewVolume(bool soundOn, int volume);

    MvVideoEditorEx* editor() const;

public slots:
    void reject() override;
    void onItemChangeAotuPlay();

protected slots:
    void onViewSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void onBtnRestoreAllClicked();
    void onBtnApplyClicked();
    void onBtnCloseClicked();
    void postInit();
    void onGotOutputLog(QString strLog);
    void onEditSettingChanged();

protected:
    QDialogButtonBox::StandardButton querySavingModification();
    bool initVideoItemView(MvVideoModel* model);
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void startAutoPreviewWhenAsked();
    void updateRestoreAll(MvVideoModelItem* item);
    void selectInList(const QModelIndex& index);

    Ui::MvVideoEditDialog* ui;
    MvVideoModel* m_model = nullptr;
    QModelIndex m_initialIndex;
    int m_initialPage = 1;
    QTimer* m_autoPreviewTimer = nullptr;
    QFile m_log;
};

#endif // MVVIDEOEDITDIALOG_H
