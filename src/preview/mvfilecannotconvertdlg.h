#ifndef MVFILECANNOTCONVERTDLG_H
#define MVFILECANNOTCONVERTDLG_H

#include "model/mvvideoeditorglobal.h"

#include "framework/jodialogbase.h"

#include <QStringList>

namespace Ui {
class MvFileCannotConvertDlg;
}

// Lists the items that cannot be converted, each with its reason, and saves the list as text.
class MVVIDEOEDITOR_EXPORT MvFileCannotConvertDlg : public JoDialogBase
{
    Q_OBJECT

public:
    explicit MvFileCannotConvertDlg(QWidget* parent = nullptr);
    ~MvFileCannotConvertDlg() override;

    // The i-th reason belongs to the i-th file.
    void setErrorList(const QStringList& fileNames, const QStringList& reasons);
    void setInfoText(const QString& text);
    QStringList fileNames() const;
    QStringList reasons() const;

public slots:
    void onExport();

protected:
    void changeEvent(QEvent* event) override;

private:
    void fillTable();
    void setHeaderLabels();

    Ui::MvFileCannotConvertDlg* ui;
    QStringList m_fileNames;
    QStringList m_reasons;
    QString m_infoText;
};

#endif // MVFILECANNOTCONVERTDLG_H
