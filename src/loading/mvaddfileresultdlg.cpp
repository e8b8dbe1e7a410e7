/*
 * Lists the files that failed to load and lets the user export that list. setErrorList() stores
 * both lists and refills the table, and onExport() writes from the stored lists, not from the
 * table's cells. The info text is stored too, because a language change can overwrite its label.
 */
#include "loading/mvaddfileresultdlg.h"
#include "ui_mvaddfileresultdlg.h"

#include "framework/joplaintext.h"

#include "loading/mvnamereasontable.h"

#include <QEvent>
#include <QHeaderView>

namespace {

// Counts digits by dividing by ten: 120 goes to 12, then 1, which makes 3. Zero counts as one
// digit.
int decimalDigits(int number)
{
    int digits = 1;
    for (; number >= 10; number /= 10)
        ++digits;
    return digits;
}

} // namespace

MvAddFileResultDlg::MvAddFileResultDlg(QWidget* parent)
    : JoDialogBase(parent)
    , ui(new Ui::MvAddFileResultDlg)
{
    ui->setupUi(this);
    // Shows names of files and folders: as they are, never as markup.
    JoPlainText::makePlain(ui->lblInfo);
    resize(500, 300);
    setMinimumSize(500, 300);
    // The lists are still empty here; this call gives the table its column titles.
    fillTable();
    connect(ui->btnExport, &QPushButton::clicked, this, &MvAddFileResultDlg::onExport);
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    postCreateDerivedDialog(true, false, nullptr);
}

MvAddFileResultDlg::~MvAddFileResultDlg()
{
    delete ui;
}

void MvAddFileResultDlg::setInfoText(const QString& text)
{
    m_infoText = text;
    ui->lblInfo->setText(text);
}

void MvAddFileResultDlg::setErrorList(const QStringList& paths, const QStringList& reasons)
{
    m_paths = paths;
    m_reasons = reasons;
    fillTable();
}

void MvAddFileResultDlg::onExport()
{
    MvNameReasonTable::exportText(this, tr("Save"), QStringLiteral("loadError.txt"), m_paths,
                                  m_reasons);
}

void MvAddFileResultDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        if (!m_infoText.isEmpty())
            ui->lblInfo->setText(m_infoText);
        setHeaderLabels();
    }
    JoDialogBase::changeEvent(event);
}

void MvAddFileResultDlg::fillTable()
{
    QTableWidget* table = ui->tblFailedFiles;
    MvNameReasonTable::fill(table, m_paths, m_reasons);
    setHeaderLabels();
    // Room for the largest row number: 120 rows have 3 digits and get 38 pixels. The row count is
    // right only after the fill above.
    table->verticalHeader()->setMinimumWidth(10 * decimalDigits(table->rowCount()) + 8);
}

void MvAddFileResultDlg::setHeaderLabels()
{
    ui->tblFailedFiles->setHorizontalHeaderLabels({ tr("File Name"), tr("Reason") });
}
