/*
 * Fills a two-column table with the key help that MvTransportKeys supplies, at construction and
 * again when the language changes.
 */
#include "host/mvkeyboarddialog.h"
#include "ui_mvkeyboarddialog.h"

#include "editing/mvtransportkeys.h"

#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidgetItem>

MvKeyboardDialog::MvKeyboardDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MvKeyboardDialog)
{
    ui->setupUi(this);
    ui->tblKeys->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    fillKeys();
}

MvKeyboardDialog::~MvKeyboardDialog()
{
    delete ui;
}

void MvKeyboardDialog::fillKeys()
{
    const QList<MvTransportKeys::KeyHelp> keys = MvTransportKeys::keyHelp();
    ui->tblKeys->setRowCount(keys.size());
    for (int row = 0; row < keys.size(); ++row) {
        // The table owns its items and deletes the one a cell held before, so filling it again
        // leaks nothing.
        ui->tblKeys->setItem(row, 0, new QTableWidgetItem(keys.at(row).keys));
        ui->tblKeys->setItem(row, 1, new QTableWidgetItem(keys.at(row).action));
    }
}

void MvKeyboardDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi() renews the form's texts; the rows come from keyHelp() and have to be
        // fetched again.
        fillKeys();
    }
    QDialog::changeEvent(event);
}
