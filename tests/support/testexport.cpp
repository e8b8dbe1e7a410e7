/*
 * Operates a modal save dialog from within that dialog's own event loop, and reads files back for
 * comparison. answerSaveDialog has to be called before the code that opens the dialog, because
 * that code blocks until the dialog closes.
 */
#include "support/testexport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

namespace TestExport {

void answerSaveDialog(const QString& choose, QString* title, QString* proposedPath,
                      QString* proposedName)
{
    // The pointers are copied, so the strings behind them must live until the timer has fired.
    // title has to point at a string.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        *title = dialog->windowTitle();
        const QString proposed = dialog->selectedFiles().value(0);
        if (proposedPath)
            *proposedPath = proposed;
        if (proposedName)
            *proposedName = QFileInfo(proposed).fileName();
        if (choose.isEmpty()) {
            dialog->reject();
            return;
        }
        // Replacing a file is asked about once more.
        QTimer::singleShot(0, [] {
            // Queued before accept, which blocks while the question is open. When no question
            // comes up, the cast gives null and nothing is clicked.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Yes)->click();
        });
        dialog->selectFile(choose);
        // accept is protected in QFileDialog, so it is called by name.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace TestExport
