#ifndef MVADDFILERESULTDLG_H
#define MVADDFILERESULTDLG_H

#include "model/mvvideoeditorglobal.h"

#include "framework/jodialogbase.h"

#include <QString>
#include <QStringList>

namespace Ui {
class MvAddFileResultDlg;
}

// The files a load could not add, each with its reason; the list can be saved as text.
class MVVIDEOEDITOR_EXPORT MvAddFileResultDlg : public JoDialogBase
{
    Q_OBJECT

public:
    explicit MvAddFileResultDlg(QWidget* parent = nullptr);
    ~MvAddFileResultDlg() override;

    void setInfoText(const QString& text);
    // The i-th reason belongs to the i-th path.
    void setErrorList(const QStringList& paths, const QStringList& reasons);

public slots:
    void onExport();

protected:
    void changeEvent(QEvent* event) override;

private:
    void fillTable();
    void setHeaderLabels();

    Ui::MvAddFileResultDlg* ui;
    QStringList m_paths;
    QStringList m_reasons;
    QString m_infoText;
};

#endif // MVADDFILERESULTDLG_H
