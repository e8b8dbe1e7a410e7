/*
 * Shows a generated form as a dialog whose two buttons end it as accepted or rejected, and keeps
 * the caller's title when a language change rewrites the form's texts.
 */
#include "loading/raichmessagebox.h"

#include "ui_raichmessagebox.h"

#include "framework/joresourcemgr.h"

#include <QEvent>
#include <QIcon>

raichMessageBox::raichMessageBox(QWidget* parent)
    : JoDialogBase(parent)
    , ui(new Ui::raichMessageBox)
{
    ui->setupUi(this);
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    postCreateDerivedDialog(true, false, nullptr);
}

raichMessageBox::~raichMessageBox()
{
    delete ui;
}

void raichMessageBox::setIcon(const QIcon& icon)
{
    // The side grows with the zoom factor and drops any fraction: 1.5 gives 48 pixels.
    const int side = int(32 * JoResourceMgr::getZoomDPI());
    ui->lblIcon->setPixmap(icon.pixmap(side, side, QIcon::Normal, QIcon::Off));
}

void raichMessageBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The caller's title is not one of the form's texts.
        const QString title = windowTitle();
        ui->retranslateUi(this);
        setWindowTitle(title);
    }
    JoDialogBase::changeEvent(event);
}
