/*
 * Puts the model's questions and messages on screen. The overwrite question and the list of
 * refused items use dialogs built on the stack, which exec() holds until the user answers and
 * which are gone when the method returns; the rest goes through JoMessageBox. No state is kept
 * between calls, so the methods do not depend on each other's order.
 */
#include "preview/mvdialogprompts.h"

#include "preview/mvconvertfileoverwritedlg.h"
#include "preview/mvfilecannotconvertdlg.h"

#include "framework/jomessagebox.h"

MvDialogPrompts::MvDialogPrompts() = default;

MvDialogPrompts::~MvDialogPrompts() = default;

QDialogButtonBox::StandardButton MvDialogPrompts::askOverwrite(QWidget* parent,
                                                               const QString& message)
{
    MvConvertFileOverwriteDlg dialog(parent);
    dialog.setMessage(message);
    // exec() gives back the number the dialog passed to done(), which there is always a standard
    // button value, so the cast loses nothing.
    return QDialogButtonBox::StandardButton(dialog.exec());
}

void MvDialogPrompts::showCannotConvertList(QWidget* parent, const QString& title,
                                            const QString& infoText, const QStringList& names,
                                            const QStringList& reasons)
{
    MvFileCannotConvertDlg dialog(parent);
    // An empty title or info text leaves what the dialog's form provides.
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    if (!infoText.isEmpty())
        dialog.setInfoText(infoText);
    dialog.setErrorList(names, reasons);
    dialog.exec();
}

bool MvDialogPrompts::askPlugInConversion(QWidget* parent, const QString& title,
                                          const QString& text)
{
    // The one prompt built as markup: its download link comes from the product's settings.
    const auto answer = JoMessageBox::questionWithMarkup(parent, title, text,
                                                         QDialogButtonBox::Yes | QDialogButtonBox::No,
                                                         QDialogButtonBox::No, QDialogButtonBox::Cancel);
    // No and Cancel both count as a refusal.
    return answer == QDialogButtonBox::Yes;
}

void MvDialogPrompts::showProfileMessage(QWidget* parent, const QString& title,
                                         const QString& text)
{
    JoMessageBox::critical(parent, title, text, QDialogButtonBox::Ok);
}

void MvDialogPrompts::showItemMessage(QWidget* parent, const QString& title, const QString& text)
{
    JoMessageBox::critical(parent, title, text, QDialogButtonBox::Ok);
}
