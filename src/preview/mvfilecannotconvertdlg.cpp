#include "mvfilecannotconvertdlg.h"
#include "ui_mvfilecannotconvertdlg.h"

#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTableWidgetItem>
#include <QTextStream>

namespace {

constexpr int kFileNameColumnWidth = 200;

QTableWidgetItem* plainItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setToolTip(text);
    return item;
}

} // namespace

MvFileCannotConvertDlg::MvFileCannotConvertDlg(QWidget* parent)
    : JoDialogBase(parent)
    , ui(new Ui::MvFileCannotConvertDlg)
{
    ui->setupUi(this);
    ui->tableErrorFiles->setColumnCount(2);
    connect(ui->btnExport, &QPushButton::clicked, this, &MvFileCannotConvertDlg::onExport);
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    postCreateDerivedDialog(true, false, nullptr);
}

MvFileCannotConvertDlg::~MvFileCannotConvertDlg()
{
    delete ui;
}

void MvFileCannotConvertDlg::setErrorList(const QStringList& fileNames, const QStringList& reasons)
{
    m_fileNames = fileNames;
    m_reasons = reasons;
    fillTable();
}

void MvFileCannotConvertDlg::setInfoText(const QString& text)
{
    m_infoText = text;
    ui->label->setText(text);
}

QStringList MvFileCannotConvertDlg::fileNames() const
{
    return m_fileNames;
}

QStringList MvFileCannotConvertDlg::reasons() const
{
    return m_reasons;
}

void MvFileCannotConvertDlg::onExport()
{
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Save"), QStringLiteral("CannotConvert.txt"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    QTextStream out(&file);
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row)
        out << m_fileNames.value(row) << '\t' << m_reasons.value(row) << '\n';
}

void MvFileCannotConvertDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        if (!m_infoText.isEmpty())
            ui->label->setText(m_infoText);
        setHeaderLabels();
    }
    JoDialogBase::changeEvent(event);
}

// Lists of unequal length lose nothing: a missing entry shows as empty.
int MvFileCannotConvertDlg::rowCount() const
{
    return int(qMax(m_fileNames.size(), m_reasons.size()));
}

void MvFileCannotConvertDlg::fillTable()
{
    QTableWidget* table = ui->tableErrorFiles;
    const int rows = rowCount();
    table->clearContents();
    table->setColumnCount(2);
    table->setRowCount(rows);
    setHeaderLabels();
    table->setColumnWidth(0, kFileNameColumnWidth);
    table->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < rows; ++row) {
        table->setItem(row, 0, plainItem(m_fileNames.value(row)));
        table->setItem(row, 1, plainItem(m_reasons.value(row)));
    }
}

void MvFileCannotConvertDlg::setHeaderLabels()
{
    ui->tableErrorFiles->setHorizontalHeaderLabels({ tr("File Name"), tr("Reason") });
}
