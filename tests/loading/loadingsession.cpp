/*
 * Records one model's load requests from within the event loop they run in, and plays the user's
 * part. Three hooks feed it: an application-wide event filter that catches the processing dialog
 * being shown, a 2 ms timer that samples dialog and loader thread and runs the test's onTick step,
 * and an exec answerer that reads the result dialog. waitUntilDone() spins the event loop until
 * the model has no request left. What was recorded stays in public fields for the test to compare
 * afterwards.
 */
#include "loadingsession.h"

#include "loadingmodel.h"

#include "loading/mvaddfileprocessingdlg.h"
#include "loading/mvaddfileresultdlg.h"
#include "loading/mvloadfilesthread.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

LoadingSession::LoadingSession(LoadingModel& model)
    : m_model(model)
{
    qApp->installEventFilter(this);
    connect(&m_model, &MvVideoModel::filesAppended, this, [this] { ++filesAppended; });
    // The answerer is shared by all JoDialogBase dialogs, so the previous one is kept and put back
    // by the destructor.
    m_previousAnswerer = JoDialogBase::setExecAnswerer(
        [this](JoDialogBase* dialog, int* result) { return answer(dialog, result); });
    m_timer.setInterval(2);
    connect(&m_timer, &QTimer::timeout, this, &LoadingSession::tick);
    m_timer.start();
    m_clock.start();
}

LoadingSession::~LoadingSession()
{
    JoDialogBase::setExecAnswerer(m_previousAnswerer);
    qApp->removeEventFilter(this);
}

bool LoadingSession::waitUntilDone(int timeoutMs)
{
    m_timeoutMs = timeoutMs;
    // Restarted on each call, so several requests waited for in turn each get the full timeout.
    m_clock.restart();
    while (m_model.isLoadingFiles()) {
        if (m_clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(2);
    }
    // Objects handed to deleteLater() are destroyed here, so the guarded dialog and thread
    // pointers can be checked for null right after.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

bool LoadingSession::cancel()
{
    MvAddFileProcessingDlg* dialog = m_model.addFileProcessingDlg();
    auto* button = dialog ? dialog->findChild<QPushButton*>(QStringLiteral("btnCancel")) : nullptr;
    if (!button)
        return false;
    button->click();
    return true;
}

QString LoadingSession::processingText() const
{
    MvAddFileProcessingDlg* dialog = m_model.addFileProcessingDlg();
    auto* label =
        dialog ? dialog->findChild<QLabel*>(QStringLiteral("lblProcessFilePath")) : nullptr;
    return label ? label->text() : QString();
}

QString LoadingSession::resultText() const
{
    MvAddFileProcessingDlg* dialog = m_model.addFileProcessingDlg();
    auto* label =
        dialog ? dialog->findChild<QLabel*>(QStringLiteral("lblProcessResult")) : nullptr;
    return label ? label->text() : QString();
}

bool LoadingSession::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* dialog = qobject_cast<MvAddFileProcessingDlg*>(watched))
            watchProcessingDialog(dialog);
    }
    return QObject::eventFilter(watched, event);
}

void LoadingSession::watchProcessingDialog(MvAddFileProcessingDlg* dialog)
{
    // A dialog shown again is not counted twice, nor is its progress bar connected twice, which
    // would record each value double.
    if (dialog == processingDialog)
        return;
    ++processingDialogs;
    processingDialog = dialog;
    processingTitle = dialog->windowTitle();
    processingModal = dialog->isModal();
    auto* pages = dialog->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    startedOnScanningPage = pages && pages->currentIndex() == 1;
    if (auto* progress = dialog->findChild<QProgressBar*>(QStringLiteral("loadProgress"))) {
        connect(progress, &QProgressBar::valueChanged, this, [this, progress](int value) {
            values.append(value);
            maximum = progress->maximum();
        });
    }
    if (cancelOnShow)
        dialog->reject();
}

void LoadingSession::tick()
{
    if (MvAddFileProcessingDlg* dialog = m_model.addFileProcessingDlg()) {
        auto* pages = dialog->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        auto* progress = dialog->findChild<QProgressBar*>(QStringLiteral("loadProgress"));
        // The maximum is sampled on page 0 only, not on the scanning page, which is index 1.
        if (pages && progress && pages->currentIndex() == 0)
            maximum = progress->maximum();
        // A request that does not end is cancelled, so that the test fails instead of hanging.
        if (m_clock.elapsed() > m_timeoutMs)
            cancel();
    }
    if (MvLoadFilesThread* current = m_model.loadFilesThread()) {
        // The guarded pointer turns null when the thread is deleted while threadSeen stays true,
        // which tells a thread that has ended from one that never ran.
        thread = current;
        threadSeen = true;
    }
    if (onTick)
        onTick(*this);
}

bool LoadingSession::answer(JoDialogBase* dialog, int* result)
{
    auto* resultDialog = qobject_cast<MvAddFileResultDlg*>(dialog);
    if (!resultDialog)
        return false;
    ++resultDialogs;
    resultTitle = resultDialog->windowTitle();
    resultModal = resultDialog->isModal();
    if (auto* info = resultDialog->findChild<QLabel*>(QStringLiteral("lblInfo")))
        resultInfo = info->text();
    // The lists hold the latest result dialog's rows, while resultDialogs counts the dialogs.
    resultPaths.clear();
    resultReasons.clear();
    if (auto* table = resultDialog->findChild<QTableWidget*>(QStringLiteral("tblFailedFiles"))) {
        for (int row = 0; row < table->rowCount(); ++row) {
            // A missing cell adds an empty string, so paths and reasons stay paired row by row.
            resultPaths.append(table->item(row, 0) ? table->item(row, 0)->text() : QString());
            resultReasons.append(table->item(row, 1) ? table->item(row, 1)->text() : QString());
        }
    }
    if (onResultDialog)
        onResultDialog(resultDialog);
    *result = QDialog::Accepted;
    return true;
}
