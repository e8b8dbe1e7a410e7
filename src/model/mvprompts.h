#ifndef MVPROMPTS_H
#define MVPROMPTS_H

#include "model/mvvideoeditorglobal.h"

#include <QDialogButtonBox>
#include <QString>
#include <QStringList>

class QWidget;

// Every question the model and its items put to a person. The model composes the texts (they
// belong to the translation context of the class that asks) and the installed prompts show
// them; the window installs the dialogs at start-up, a test installs scripted answers.
//
// With nothing installed no one can answer, so the safe answer is taken: an existing file is
// never replaced, a conversion that needs a missing plug-in does not go on, and messages are
// dropped.
class MVVIDEOEDITOR_EXPORT MvPrompts
{
public:
    MvPrompts() = default;
    // A destroyed prompts object never stays installed.
    virtual ~MvPrompts();
    MvPrompts(const MvPrompts&) = delete;
    MvPrompts& operator=(const MvPrompts&) = delete;

    // "File ... exists": Yes (replace), YesToAll, No (keep it, rename the new one), NoToAll;
    // anything else stops the conversion.
    virtual QDialogButtonBox::StandardButton askOverwrite(QWidget* parent,
                                                          const QString& message) = 0;
    // The items that cannot be converted (or take no profile), each with its reason. An empty
    // title or info text leaves the list's own.
    virtual void showCannotConvertList(QWidget* parent, const QString& title,
                                       const QString& infoText, const QStringList& names,
                                       const QStringList& reasons) = 0;
    // Whether to go on converting although a profile needs a codec plug-in that is missing.
    virtual bool askPlugInConversion(QWidget* parent, const QString& title,
                                     const QString& text) = 0;
    // A profile that cannot be used, or an output without one.
    virtual void showProfileMessage(QWidget* parent, const QString& title,
                                    const QString& text) = 0;
    // Any other refusal of an item or of the list (a track, an output folder, a path).
    virtual void showItemMessage(QWidget* parent, const QString& title, const QString& text) = 0;

    // The prompts in use: the installed ones, or the silent safe answers.
    static MvPrompts* current();
    // Null uninstalls. The caller keeps ownership.
    static void install(MvPrompts* prompts);
    static MvPrompts* installed();
};

#endif // MVPROMPTS_H
