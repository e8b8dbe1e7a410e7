#include "mvaddfileresultdlg.h"
#include "ui_mvaddfileresultdlg.h"

#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTableWidgetItem>
#include <QTextStream>

namespace {

constexpr int kFileNameColumnWidth = 200;

QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setToolTip(text);
    return item;
}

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
    resize(500, 300);
    setMinimumSize(500, 300);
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
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Save"), QStringLiteral("loadError.txt"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    QTextStream out(&file);
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row)
        out << m_paths.value(row) << '\t' << m_reasons.value(row) << '\n';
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

// Lists of unequal length lose nothing: a missing entry shows as empty.
int MvAddFileResultDlg::rowCount() const
{
    return int(qMax(m_paths.size(), m_reasons.size()));
}

void MvAddFileResultDlg::fillTable()
{
    QTableWidget* table = ui->tblFailedFiles;
    const int rows = rowCount();
    table->clearContents();
    table->setColumnCount(2);
    table->setRowCount(rows);
    setHeaderLabels();
    table->setColumnWidth(0, kFileNameColumnWidth);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setMinimumWidth(10 * decimalDigits(rows) + 8);
    for (int row = 0; row < rows; ++row) {
        table->setItem(row, 0, cell(m_paths.value(row)));
        table->setItem(row, 1, cell(m_reasons.value(row)));
    }
}

void MvAddFileResultDlg::setHeaderLabels()
{
    ui->tblFailedFiles->setHorizontalHeaderLabels({ tr("File Name"), tr("Reason") });
}
