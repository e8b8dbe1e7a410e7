/*
 * Shows refused items and their reasons in a two-column table with an info text, and writes the
 * same list to a text file on request. The lists are kept as members, so the export and the
 * getters work from them and not from the table. A language change renews the form's texts, after
 * which the info text and the column headers have to be set again.
 */
#include "preview/mvfilecannotconvertdlg.h"
#include "ui_mvfilecannotconvertdlg.h"

#include "framework/joplaintext.h"

#include "loading/mvnamereasontable.h"

#include <QEvent>

MvFileCannotConvertDlg::MvFileCannotConvertDlg(QWidget* parent)
    : JoDialogBase(parent)
    , ui(new Ui::MvFileCannotConvertDlg)
{
    ui->setupUi(this);
    // Shows names of files and folders: as they are, never as markup.
    JoPlainText::makePlain(ui->label);
    // The columns must exist before header labels can be given to them.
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
    // Kept so that changeEvent can put it back after retranslateUi; while it is empty the form's
    // own text stays.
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
    MvNameReasonTable::exportText(this, tr("Save"), QStringLiteral("CannotConvert.txt"),
                                  m_fileNames, m_reasons);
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

void MvFileCannotConvertDlg::fillTable()
{
    QTableWidget* table = ui->tableErrorFiles;
    MvNameReasonTable::fill(table, m_fileNames, m_reasons);
    setHeaderLabels();
}

void MvFileCannotConvertDlg::setHeaderLabels()
{
    ui->tableErrorFiles->setHorizontalHeaderLabels({ tr("File Name"), tr("Reason") });
}
