/*
 * Shows how a file load is going and passes on the user's wish to stop it. The caller pushes in
 * the maximum, the value, the current path and the result text. Path and result are kept as raw
 * strings, so that the labels can be rebuilt from them when the language changes, and the path
 * also when the width does. The Cancel button and closeEvent() both end in reject(), which records
 * the wish and emits userCancelProcess() but leaves the dialog open.
 */
#include "loading/mvaddfileprocessingdlg.h"
#include "ui_mvaddfileprocessingdlg.h"

#include "framework/joplaintext.h"
#include "framework/joresourcemgr.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>

namespace {

// Sizes at zoom 1; the constructor scales them and cuts off fractions, so a zoom of 1.5 gives 627
// x 205.
constexpr int kMinimumWidth = 418;
constexpr int kMinimumHeight = 137;
// The page numbers have to match the order of the pages in the form's stackedWidget.
constexpr int kProgressPage = 0;
constexpr int kScanningPage = 1;

} // namespace

MvAddFileProcessingDlg::MvAddFileProcessingDlg(QWidget* parent)
    : JoDialogBase(parent)
    , ui(new Ui::MvAddFileProcessingDlg)
{
    ui->setupUi(this);
    // Shows names of files and folders: as they are, never as markup.
    JoPlainText::makePlain(ui->lblProcessFilePath);
    JoPlainText::makePlain(ui->lblProcessResult);
    const double zoom = JoResourceMgr::getZoomDPI();
    const QSize minimum(int(kMinimumWidth * zoom), int(kMinimumHeight * zoom));
    setMinimumSize(minimum);
    resize(minimum);
    ui->progressBar->hide();
    // With a range of 0 to 0 Qt draws a busy indicator; it lasts until setMaximum() gives a real
    // total.
    ui->loadProgress->setRange(0, 0);
    ui->loadProgress->setValue(0);
    connect(ui->btnCancel, &QPushButton::clicked, this,
            &MvAddFileProcessingDlg::onBtnCancelClicked);
    postCreateDerivedDialog(true, false, nullptr);
    // A close button brings the system menu back; closing is refused meanwhile anyway.
    Qt::WindowFlags flags = windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags &= ~(Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
               | Qt::WindowCloseButtonHint);
    setWindowFlags(flags);
}

MvAddFileProcessingDlg::~MvAddFileProcessingDlg()
{
    delete ui;
}

void MvAddFileProcessingDlg::setResultText(const QString& text)
{
    m_resultText = text;
    showResultText();
}

void MvAddFileProcessingDlg::setMaximum(int maximum)
{
    ui->loadProgress->setMaximum(maximum);
}

void MvAddFileProcessingDlg::setValue(int value)
{
    ui->loadProgress->setValue(value);
}

void MvAddFileProcessingDlg::showProgressPage(bool progress)
{
    ui->stackedWidget->setCurrentIndex(progress ? kProgressPage : kScanningPage);
}

bool MvAddFileProcessingDlg::isCancelled() const
{
    return m_cancelled;
}

void MvAddFileProcessingDlg::onBtnCancelClicked()
{
    reject();
}

void MvAddFileProcessingDlg::setProcessingFilePath(QString strFilePath)
{
    m_filePath = strFilePath;
    showFilePath();
}

// The owner decides when the dialog goes: it may have to finish the file in hand first.
void MvAddFileProcessingDlg::reject()
{
    // Set before the signal, so that a slot which asks isCancelled() already gets true.
    m_cancelled = true;
    emit userCancelProcess();
}

void MvAddFileProcessingDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
    reject();
}

void MvAddFileProcessingDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // This can put the form's own texts back into the labels, so both are rebuilt from the
        // stored strings afterwards.
        ui->retranslateUi(this);
        showFilePath();
        showResultText();
    }
    JoDialogBase::changeEvent(event);
}

void MvAddFileProcessingDlg::resizeEvent(QResizeEvent* event)
{
    JoDialogBase::resizeEvent(event);
    showFilePath();
}

void MvAddFileProcessingDlg::showFilePath()
{
    if (m_filePath.isEmpty()) {
        ui->lblProcessFilePath->clear();
        return;
    }
    QLabel* label = ui->lblProcessFilePath;
    const QString text = tr("Processing:%1").arg(m_filePath);
    // Cut in the middle, so that both the start of the path and the file name at its end stay
    // readable. The cut depends on the label's width, which is why resizeEvent() calls this again.
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, label->width()));
}

void MvAddFileProcessingDlg::showResultText()
{
    if (m_resultText.isEmpty()) {
        ui->lblProcessResult->clear();
        return;
    }
    ui->lblProcessResult->setText(tr("Result:%1").arg(m_resultText));
}
