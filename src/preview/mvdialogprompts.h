#ifndef MVDIALOGPROMPTS_H
#define MVDIALOGPROMPTS_H

#include "model/mvvideoeditorglobal.h"

#include "model/mvprompts.h"

// The model's questions as the conversion dialogs and message boxes show them, modal over the
// parent the model passes.
class MVVIDEOEDITOR_EXPORT MvDialogPrompts : public MvPrompts
{
public:
    MvDialogPrompts();
    ~MvDialogPrompts() override;

    QDialogButtonBox::StandardButton askOverwrite(QWidget* parent,
                                                  const QString& message) override;
    void showCannotConvertList(QWidget* parent, const QString& title, const QString& infoText,
                               const QStringList& names, const QStringList& reasons) override;
    bool askPlugInConversion(QWidget* parent, const QString& title,
                             const QString& text) override;
    void showProfileMessage(QWidget* parent, const QString& title, const QString& text) override;
    void showItemMessage(QWidget* parent, const QString& title, const QString& text) override;
};

#endif // MVDIALOGPROMPTS_H
