#ifndef MVADDFILEPROCESSINGDLG_H
#define MVADDFILEPROCESSINGDLG_H

#include "model/mvvideoeditorglobal.h"

#include "framework/jodialogbase.h"

#include <QString>

namespace Ui {
class MvAddFileProcessingDlg;
}

// The modal progress of a file load: a scanning page while files are counted, then a progress
// page with the file in hand and its result. Cancel only asks: the dialog stays up until its
// owner closes it.
class MVVIDEOEDITOR_EXPORT MvAddFileProcessingDlg : public JoDialogBase
{
    Q_OBJECT

public:
    explicit MvAddFileProcessingDlg(QWidget* parent = nullptr);
    ~MvAddFileProcessingDlg() override;

    void setResultText(const QString& text);
    void setMaximum(int maximum);
    void setValue(int value);
    // true: the progress page; false: the scanning page.
    void showProgressPage(bool progress);
    bool isCancelled() const;

signals:
    void userCancelProcess();

public slots:
    void onBtnCancelClicked();
    void setProcessingFilePath(QString strFilePath);
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showFilePath();
    void showResultText();

    Ui::MvAddFileProcessingDlg* ui;
    QString m_filePath;
    QString m_resultText;
    bool m_cancelled = false;
};

#endif // MVADDFILEPROCESSINGDLG_H
