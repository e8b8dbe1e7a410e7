#ifndef MVCLIPROMPTS_H
#define MVCLIPROMPTS_H

#include "model/mvprompts.h"

#include <functional>

// The converter's answers when no one is there to ask: an existing output keeps its name (the
// batch then replaces it only when told to, skips it, or names it as a failure), a missing
// plug-in stops the conversion, and every message goes to the report.
class MvCliPrompts : public MvPrompts
{
public:
    using Reporter = std::function<void(const QString& text)>;

    explicit MvCliPrompts(Reporter reporter);

    QDialogButtonBox::StandardButton askOverwrite(QWidget* parent, const QString& message) override;
    void showCannotConvertList(QWidget* parent, const QString& title, const QString& infoText,
                               const QStringList& names, const QStringList& reasons) override;
    bool askPlugInConversion(QWidget* parent, const QString& title, const QString& text) override;
    void showProfileMessage(QWidget* parent, const QString& title, const QString& text) override;
    void showItemMessage(QWidget* parent, const QString& title, const QString& text) override;

private:
    Reporter m_reporter;
};

#endif // MVCLIPROMPTS_H
