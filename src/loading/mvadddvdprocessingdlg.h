#ifndef MVADDDVDPROCESSINGDLG_H
#define MVADDDVDPROCESSINGDLG_H

#include "model/mvvideoeditorglobal.h"

#include "framework/jodialogbase.h"

#include <QString>

namespace Ui {
class MvAddDVDProcessingDlg;
}
class QMovie;

// The modal progress of a disc load (DVD, and Blu-ray after setBDMode()). Cancel and closing
// only ask for cancellation (userCanceled()); the dialog stays until its owner calls accept(),
// which the loader connects to its thread's finished().
class MVVIDEOEDITOR_EXPORT MvAddDVDProcessingDlg : public JoDialogBase
{
    Q_OBJECT
    Q_PROPERTY(QString winMacGif READ winMacGif WRITE setWinMacGif)

public:
    explicit MvAddDVDProcessingDlg(QWidget* parent = nullptr);
    ~MvAddDVDProcessingDlg() override;

    QString winMacGif() const;
    void setWinMacGif(const QString& path);
    bool isUserCanceled() const;

signals:
    void userCanceled();

public slots:
    void setAddDVDProcessingInfo(QString strInfo);
    void setUserCanceled(bool bUserCanceled);
    void reject() override;
    void onBtnCancelClicked();
    void setBDMode();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Ui::MvAddDVDProcessingDlg* ui;
    QString m_info;
    QString m_winMacGif;
    QMovie* m_movie = nullptr;
    bool m_canceled = false;
};

#endif // MVADDDVDPROCESSINGDLG_H
