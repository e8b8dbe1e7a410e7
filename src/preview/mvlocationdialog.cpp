/*
 * Shows a location as selected text with a copy button, for paths that could not be opened.
 * openOrTell() tries opening first and builds the modal dialog only when that fails.
 */
#include "preview/mvlocationdialog.h"
#include "ui_mvlocationdialog.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>

MvLocationDialog::MvLocationDialog(const QString& title, const QString& message,
                                   const QString& path, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MvLocationDialog)
{
    ui->setupUi(this);
    setWindowTitle(title);
    ui->lblMessage->setText(message);
    // Native separators are applied here and path() reads the field back, so the copied text has
    // the form shown.
    ui->editLocation->setText(QDir::toNativeSeparators(path));
    ui->editLocation->setCursorPosition(0);
    connect(ui->btnCopy, &QPushButton::clicked, this, &MvLocationDialog::copyPath);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ui->editLocation->setFocus();
    ui->editLocation->selectAll();
}

MvLocationDialog::~MvLocationDialog()
{
    delete ui;
}

QString MvLocationDialog::path() const
{
    return ui->editLocation->text();
}

void MvLocationDialog::copyPath()
{
    QGuiApplication::clipboard()->setText(path());
}

void MvLocationDialog::openOrTell(QWidget* parent, const QString& path, const Opener& opener,
                                  const QString& title, const QString& message)
{
    const QUrl url = QUrl::fromLocalFile(path);
    // An empty opener falls back to the desktop's own handler; a true answer from either means no
    // dialog.
    if (opener ? opener(url) : QDesktopServices::openUrl(url))
        return;
    MvLocationDialog dialog(title, message, path, parent);
    dialog.exec();
}
