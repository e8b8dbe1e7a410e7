#ifndef MVDVDPARSERMODEDLG_H
#define MVDVDPARSERMODEDLG_H

#include "model/mvvideoeditorglobal.h"

#include "framework/jodialogbase.h"

namespace Ui {
class MvDVDParserModeDlg;
}

// Asks how a DVD is to be loaded. Which two choices it offers comes from the product value
// "DVDLoadingModeType": 1 and 3 navigator or parser mode, 2 fast or deep mode.
class MVVIDEOEDITOR_EXPORT MvDVDParserModeDlg : public JoDialogBase
{
    Q_OBJECT

public:
    explicit MvDVDParserModeDlg(QWidget* parent = nullptr);
    ~MvDVDParserModeDlg() override;

    void setMode(int mode);
    int mode() const;
    bool isShowAgain() const;

private slots:
    void onChkBoxHideClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::MvDVDParserModeDlg* ui;
    int m_type = 1;
    bool m_showAgain = true;
};

#endif // MVDVDPARSERMODEDLG_H
