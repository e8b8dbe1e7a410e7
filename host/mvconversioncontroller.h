#ifndef MVCONVERSIONCONTROLLER_H
#define MVCONVERSIONCONTROLLER_H

#include "host/mvconversionclock.h"

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>
#include <QString>

class MvVideoConverter;

// Walks a conversion list through the runner: one output of one item at a time, the next
// after the runner reports the stop. Every task keeps its own state and, when it failed, the
// reason, so that a single task can be skipped while the batch runs and the failed or skipped
// ones converted again afterwards.
class MvConversionController : public QObject
{
    Q_OBJECT

public:
    enum State { State_Idle, State_Converting, State_Paused, State_Canceling };
    Q_ENUM(State)

    enum TaskState {
        Task_Waiting,
        Task_Converting,
        Task_Done,
        Task_Failed,
        Task_Skipped,
        Task_Canceled
    };
    Q_ENUM(TaskState)

    explicit MvConversionController(MvVideoConverter* runner, QObject* parent = nullptr);
    ~MvConversionController() override;

    // items: the model's conversion list; every checked output of an item that has sources
    // becomes one task. False, with nothing started, while a batch runs or without any task.
    bool start(const QList<QModelIndex>& items, double totalLength, int threadCount = 0);
    // Runs the given tasks of the last batch again (numbers from 1); only failed, skipped and
    // canceled tasks whose row is still in the list take part. False while a batch runs or
    // when none of them can.
    bool convertAgain(const QList<int>& numbers);
    // Leaves a waiting task out, or stops the one converting and goes on with the next. False
    // for a task that is not waiting or converting.
    bool skipTask(int number);

    State state() const;
    bool isRunning() const;
    int taskCount() const;
    // 1 for the first task; 0 before the batch.
    int currentTaskNumber() const;
    QString currentOutputPath() const;
    int convertedCount() const;
    int failedCount() const;
    int skippedCount() const;

    TaskState taskState(int number) const;
    QString taskOutputPath(int number) const;
    // Why the task failed, in the engine's words when it gave any.
    QString taskReason(int number) const;
    // 0 to 100 while converting, 100 when done.
    int taskPercent(int number) const;
    bool canConvertAgain(int number) const;

    // The current file's and the whole batch's times, in media seconds.
    const MvConversionClock& taskClock() const;
    const MvConversionClock& batchClock() const;
    // For tests: milliseconds of a monotonic clock behind both.
    void setClock(MvConversionClock::Clock clock);
    // A task whose output file is there when its batch starts is skipped, the file untouched.
    void setSkipExisting(bool skip);
    bool isSkippingExisting() const;

public slots:
    void pause();
    void resume();
    void cancel();

signals:
    void stateChanged(MvConversionController::State state);
    void batchStarted(int taskCount);
    void taskStarted(int number, int count, const QString& outputPath);
    void taskFinished(int number, const QString& outputPath, bool error, bool canceled);
    void batchFinished(int converted, int failed, bool canceled);
    // A task's state, reason or percent changed.
    void taskChanged(int number);
    // New figures in taskClock() and batchClock().
    void progressUpdated();

private slots:
    void startNextTask();
    void onConvertStarted();
    void onConvertPaused();
    void onConvertStopped(bool error, bool canceled);
    void onRunnerProgress(int seconds);
    void onRunnerLog(const QString& line);

private:
    struct Task
    {
        QPersistentModelIndex index;
        int output = 0;
        QString outputPath;
        double length = 0.0;
        TaskState state = Task_Waiting;
        QString reason;
        int percent = 0;
    };

    static QList<Task> tasksOf(const QList<QModelIndex>& items);
    static double lengthOf(const QModelIndex& index);
    bool runBatch(int threadCount);
    bool runTask(const Task& task);
    void scheduleNextTask();
    void setState(State state);
    void setTaskState(int row, TaskState state, const QString& reason = QString());
    void endTask(int row, bool error);
    void updateBatchDone(double currentSeconds);
    void finish(bool canceled);
    bool isValidNumber(int number) const;

    MvVideoConverter* m_runner;
    QList<Task> m_tasks;
    int m_current = -1;
    bool m_taskRunning = false;
    bool m_starting = false;
    bool m_pauseAfterStart = false;
    bool m_holdBeforeNext = false;
    bool m_skipCurrent = false;
    bool m_skipExisting = false;
    State m_state = State_Idle;
    int m_converted = 0;
    int m_failed = 0;
    int m_skipped = 0;
    int m_threadCount = 0;
    // Media seconds of the tasks of this run that have ended.
    double m_batchEnded = 0.0;
    QString m_lastLog;
    MvConversionClock m_taskClock;
    MvConversionClock m_batchClock;
};

#endif // MVCONVERSIONCONTROLLER_H
