/*
 * Answers the model's prompts at once, without opening a window, and appends each call to one list
 * in the order the calls arrive. Overwrite answers are used up from the front of their own list,
 * while the plug-in answer stays the same throughout. Instances can nest if they end in reverse
 * order of creation.
 */
#include "support/scriptedprompts.h"

ScriptedPrompts::ScriptedPrompts(QList<QDialogButtonBox::StandardButton> overwriteAnswers,
                                 bool plugInAnswer)
    : m_overwriteAnswers(std::move(overwriteAnswers))
    , m_plugInAnswer(plugInAnswer)
    , m_previous(MvPrompts::installed())
{
    // The former prompts were read in the initialiser list; reading them after this call would
    // store this object as its own predecessor.
    MvPrompts::install(this);
}

ScriptedPrompts::~ScriptedPrompts()
{
    // If other prompts have been installed since, they stay in place.
    if (MvPrompts::installed() == this)
        MvPrompts::install(m_previous);
}

QDialogButtonBox::StandardButton ScriptedPrompts::askOverwrite(QWidget* parent,
                                                               const QString& message)
{
    asked.append({ QStringLiteral("overwrite"), QString(), message, {}, {}, parent });
    // An empty script means Cancel, and first() below needs at least one entry.
    if (m_overwriteAnswers.isEmpty())
        return QDialogButtonBox::Cancel;
    // With the script Yes, No the first question takes Yes, and every later one gets No, because
    // the last entry is not removed.
    return m_overwriteAnswers.size() > 1 ? m_overwriteAnswers.takeFirst()
                                         : m_overwriteAnswers.first();
}

void ScriptedPrompts::showCannotConvertList(QWidget* parent, const QString& title,
                                            const QString& infoText, const QStringList& names,
                                            const QStringList& reasons)
{
    asked.append({ QStringLiteral("cannotConvert"), title, infoText, names, reasons, parent });
}

bool ScriptedPrompts::askPlugInConversion(QWidget* parent, const QString& title,
                                          const QString& text)
{
    asked.append({ QStringLiteral("plugIn"), title, text, {}, {}, parent });
    return m_plugInAnswer;
}

void ScriptedPrompts::showProfileMessage(QWidget* parent, const QString& title,
                                         const QString& text)
{
    asked.append({ QStringLiteral("profile"), title, text, {}, {}, parent });
}

void ScriptedPrompts::showItemMessage(QWidget* parent, const QString& title, const QString& text)
{
    asked.append({ QStringLiteral("item"), title, text, {}, {}, parent });
}

QStringList ScriptedPrompts::kinds() const
{
    QStringList result;
    for (const Asked& entry : asked)
        result.append(entry.kind);
    return result;
}
