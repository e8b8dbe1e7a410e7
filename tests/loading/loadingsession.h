#ifndef LOADINGSESSION_H
#define LOADINGSESSION_H

#include "framework/jodialogbase.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class LoadingModel;
class MvAddFileProcessingDlg;
class MvAddFileResultDlg;
class MvLoadFilesThread;

// Watches the load requests of one model from inside their dialogs' loops, as a user would see
// them, and acts where a test asks: cancels, answers the result dialog (accepted after it has
// been read), runs a step every few milliseconds.
class LoadingSession : public QObject
{
    Q_OBJECT

public:
    explicit LoadingSession(LoadingModel& model);
    ~LoadingSession() override;

    // Lets the requests run until none waits or runs; false when they did not end in time.
    bool waitUntilDone(int timeoutMs = 120000);
    // Clicks the processing dialog's Cancel button.
    bool cancel();
    QString processingText() const;
    QString resultText() const;

    bool cancelOnShow = false;
    std::function<void(LoadingSession&)> onTick;
    std::function<void(MvAddFileResultDlg*)> onResultDialog;

    int processingDialogs = 0;
    QString processingTitle;
    bool processingModal = false;
    bool startedOnScanningPage = false;
    int maximum = -1;
    QList<int> values;
    QPointer<MvAddFileProcessingDlg> processingDialog;
    bool threadSeen = false;
    QPointer<MvLoadFilesThread> thread;

    int resultDialogs = 0;
    QString resultTitle;
    QString resultInfo;
    bool resultModal = false;
    QStringList resultPaths;
    QStringList resultReasons;

    int filesAppended = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tick();
    bool answer(JoDialogBase* dialog, int* result);
    void watchProcessingDialog(MvAddFileProcessingDlg* dialog);

    LoadingModel& m_model;
    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_timeoutMs = 120000;
    JoDialogBase::ExecAnswerer m_previousAnswerer;
};

#endif // LOADINGSESSION_H
