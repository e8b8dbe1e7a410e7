#ifndef SCRIPTEDPROMPTS_H
#define SCRIPTEDPROMPTS_H

#include "model/mvprompts.h"

#include <QList>
#include <QString>
#include <QStringList>

// The model's questions answered from a script, each one recorded. Installed while it lives
// (the prompts installed before come back when it goes); overwrite questions take the scripted
// answers in turn and the last one once they run out; the plug-in question answers
// plugInAnswer.
class ScriptedPrompts : public MvPrompts
{
public:
    struct Asked
    {
        QString kind; // "overwrite", "cannotConvert", "plugIn", "profile", "item"
        QString title;
        QString text;
        QStringList names;
        QStringList reasons;
        QWidget* parent = nullptr;
    };

    explicit ScriptedPrompts(QList<QDialogButtonBox::StandardButton> overwriteAnswers = {
                                 QDialogButtonBox::Cancel },
                             bool plugInAnswer = false);
    ~ScriptedPrompts() override;

    QDialogButtonBox::StandardButton askOverwrite(QWidget* parent,
                                                  const QString& message) override;
    void showCannotConvertList(QWidget* parent, const QString& title, const QString& infoText,
                               const QStringList& names, const QStringList& reasons) override;
    bool askPlugInConversion(QWidget* parent, const QString& title, const QString& text) override;
    void showProfileMessage(QWidget* parent, const QString& title, const QString& text) override;
    void showItemMessage(QWidget* parent, const QString& title, const QString& text) override;

    QStringList kinds() const;

    QList<Asked> asked;

private:
    QList<QDialogButtonBox::StandardButton> m_overwriteAnswers;
    bool m_plugInAnswer;
    MvPrompts* m_previous;
};

#endif // SCRIPTEDPROMPTS_H
