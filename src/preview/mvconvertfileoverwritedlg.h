#ifndef MVCONVERTFILEOVERWRITEDLG_H
#define MVCONVERTFILEOVERWRITEDLG_H

#include "model/mvvideoeditorglobal.h"

#include "framework/jodialogbase.h"

class QAbstractButton;

namespace Ui {
class MvConvertFileOverwriteDlg;
}

// Asks what to do with an output file that exists already. exec() answers
// QDialogButtonBox::Yes, YesToAll, No, NoToAll or Cancel; the "...ToAll" answers come from the
// apply-to-following box, which the user settings may hide.
class MVVIDEOEDITOR_EXPORT MvConvertFileOverwriteDlg : public JoDialogBase
{
    Q_OBJECT

public:
    explicit MvConvertFileOverwriteDlg(QWidget* parent = nullptr);
    ~MvConvertFileOverwriteDlg() override;

    void setMessage(const QString& message);

public slots:
    void onBtnYesClicked();
    void onBtnNoClicked();
    void onBtnCancelClicked();
    void onButtonBoxClicked(QAbstractButton* button);
    // Escape and closing the window answer Cancel.
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    bool appliesToFollowing() const;

    Ui::MvConvertFileOverwriteDlg* ui;
};

#endif // MVCONVERTFILEOVERWRITEDLG_H
