/*
 * Shows what a disc loader is working on and passes on the user's wish to stop. The cancel button,
 * reject() and closing the window all set the cancelled flag and can emit userCanceled(), but none
 * of them closes the dialog; that is left to its owner. The owner can listen to the signal or ask
 * isUserCanceled() between steps.
 */
#include "loading/mvadddvdprocessingdlg.h"
#include "ui_mvadddvdprocessingdlg.h"

#include "framework/joplaintext.h"
#include "framework/joresourcemgr.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMovie>

namespace {

constexpr int kIconWidth = 77;
constexpr int kIconHeight = 71;
constexpr int kHintPointSize = 8;

} // namespace

MvAddDVDProcessingDlg::MvAddDVDProcessingDlg(QWidget* parent)
    : JoDialogBase(parent)
    , ui(new Ui::MvAddDVDProcessingDlg)
{
    ui->setupUi(this);
    // Shows names of files and folders: as they are, never as markup.
    JoPlainText::makePlain(ui->labelInfo);
    const double zoom = JoResourceMgr::getZoomDPI();
    setMinimumSize(int(width() * zoom), int(height() * zoom));
    connect(ui->btnCancel, &QPushButton::clicked, this, &MvAddDVDProcessingDlg::onBtnCancelClicked);
    // The hint and the icon stay hidden until setBDMode() exchanges them for the scan label.
    ui->labelBDInfo->hide();
    ui->labelIcon->hide();
    ui->progressBar->hide();
    QFont hintFont = ui->labelBDInfo->font();
    hintFont.setPointSize(kHintPointSize);
    ui->labelBDInfo->setFont(hintFont);
    postCreateDerivedDialog(true, false, nullptr);
}

MvAddDVDProcessingDlg::~MvAddDVDProcessingDlg()
{
    delete ui;
}

QString MvAddDVDProcessingDlg::winMacGif() const
{
    return m_winMacGif;
}

void MvAddDVDProcessingDlg::setWinMacGif(const QString& path)
{
    m_winMacGif = path;
}

bool MvAddDVDProcessingDlg::isUserCanceled() const
{
    return m_canceled;
}

void MvAddDVDProcessingDlg::setAddDVDProcessingInfo(QString strInfo)
{
    m_info = strInfo;
    ui->labelInfo->setText(m_info);
}

// Passing false clears the flag without a signal.
void MvAddDVDProcessingDlg::setUserCanceled(bool bUserCanceled)
{
    m_canceled = bUserCanceled;
    if (bUserCanceled)
        emit userCanceled();
}

// Only a request: the loader may be inside a disc read that has to come back first.
void MvAddDVDProcessingDlg::reject()
{
    m_canceled = true;
    emit userCanceled();
}

void MvAddDVDProcessingDlg::onBtnCancelClicked()
{
    reject();
}

void MvAddDVDProcessingDlg::setBDMode()
{
    ui->progressBar->hide();
    ui->lblScan->hide();
    ui->labelBDInfo->show();
    ui->labelIcon->show();
    // The path must be set before this call. Without one, the icon label is shown with no
    // animation.
    if (m_winMacGif.isEmpty())
        return;
    // One movie, owned by the dialog, serves repeated calls; it is stopped before its file is
    // changed.
    if (!m_movie)
        m_movie = new QMovie(this);
    m_movie->stop();
    m_movie->setFileName(m_winMacGif);
    m_movie->setScaledSize(QSize(kIconWidth, kIconHeight));
    ui->labelIcon->setMovie(m_movie);
    m_movie->start();
}

void MvAddDVDProcessingDlg::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open, even for a close() from code. The signal is sent
    // only if no cancel is already pending.
    event->ignore();
    if (!m_canceled) {
        m_canceled = true;
        emit userCanceled();
    }
}

void MvAddDVDProcessingDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Retranslating may overwrite the current message, so it is restored from m_info.
        ui->labelInfo->setText(m_info);
    }
    JoDialogBase::changeEvent(event);
}
