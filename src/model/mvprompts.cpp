#include "model/mvprompts.h"

namespace {

MvPrompts* g_installed = nullptr;

// Nobody to ask: nothing is replaced, nothing risky goes on.
class SilentPrompts final : public MvPrompts
{
public:
    QDialogButtonBox::StandardButton askOverwrite(QWidget*, const QString&) override
    {
        return QDialogButtonBox::Cancel;
    }
    void showCannotConvertList(QWidget*, const QString&, const QString&, const QStringList&,
                               const QStringList&) override
    {
    }
    bool askPlugInConversion(QWidget*, const QString&, const QString&) override { return false; }
    void showProfileMessage(QWidget*, const QString&, const QString&) override {}
    void showItemMessage(QWidget*, const QString&, const QString&) override {}
};

} // namespace

MvPrompts::~MvPrompts()
{
    // Only the installed object clears the pointer, so destroying one that was already replaced
    // leaves its successor in place.
    if (g_installed == this)
        g_installed = nullptr;
}

MvPrompts* MvPrompts::current()
{
    static SilentPrompts silent;
    return g_installed ? g_installed : &silent;
}

void MvPrompts::install(MvPrompts* prompts)
{
    g_installed = prompts;
}

MvPrompts* MvPrompts::installed()
{
    return g_installed;
}
