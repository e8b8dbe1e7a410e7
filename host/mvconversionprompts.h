#ifndef MVCONVERSIONPROMPTS_H
#define MVCONVERSIONPROMPTS_H

#include "preview/mvdialogprompts.h"

// The window's prompts: the conversion dialogs, except that an existing output is not asked
// about while the window skips existing outputs (the batch leaves those files alone).
class MvConversionPrompts : public MvDialogPrompts
{
public:
    MvConversionPrompts();
    ~MvConversionPrompts() override;

    void setSkipExisting(bool skip);
    bool isSkippingExisting() const;

    QDialogButtonBox::StandardButton askOverwrite(QWidget* parent,
                                                  const QString& message) override;

private:
    bool m_skipExisting = false;
};

#endif // MVCONVERSIONPROMPTS_H
