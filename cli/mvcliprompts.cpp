#include "cli/mvcliprompts.h"

#include <utility>

MvCliPrompts::MvCliPrompts(Reporter reporter)
    : m_reporter(std::move(reporter))
{
}

// Yes keeps the output's name without writing anything yet: whether the file is replaced is
// the batch's choice, made from the command line before the task starts.
QDialogButtonBox::StandardButton MvCliPrompts::askOverwrite(QWidget*, const QString&)
{
    return QDialogButtonBox::Yes;
}

void MvCliPrompts::showCannotConvertList(QWidget*, const QString& title, const QString& infoText,
                                         const QStringList& names, const QStringList& reasons)
{
    QString text = infoText.isEmpty() ? title : infoText;
    for (int i = 0; i < names.size(); ++i)
        text += QStringLiteral("\n  %1: %2").arg(names.at(i), reasons.value(i));
    m_reporter(text);
}

bool MvCliPrompts::askPlugInConversion(QWidget*, const QString&, const QString& text)
{
    m_reporter(text);
    return false;
}

void MvCliPrompts::showProfileMessage(QWidget*, const QString&, const QString& text)
{
    m_reporter(text);
}

void MvCliPrompts::showItemMessage(QWidget*, const QString&, const QString& text)
{
    m_reporter(text);
}
