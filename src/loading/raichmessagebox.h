#ifndef RAICHMESSAGEBOX_H
#define RAICHMESSAGEBOX_H

#include "model/mvvideoeditorglobal.h"

#include "framework/jodialogbase.h"

class QIcon;

namespace Ui {
class raichMessageBox;
}

// The remedies box of a failed Blu-ray load: what the user can try, with "Contact Us"
// (accepted) and "Cancel" (rejected). The window title stays empty until the caller sets it.
class MVVIDEOEDITOR_EXPORT raichMessageBox : public JoDialogBase
{
    Q_OBJECT

public:
    explicit raichMessageBox(QWidget* parent = nullptr);
    ~raichMessageBox() override;

    void setIcon(const QIcon& icon);

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::raichMessageBox* ui;
};

#endif // RAICHMESSAGEBOX_H
