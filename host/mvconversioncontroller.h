#ifndef MVCONVERSIONCONTROLLER_H
#define MVCONVERSIONCONTROLLER_H

#include "host/mvconversionclock.h"

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>
#include <QString>

#include <functional>
#include <vector>

class MediaConverter;
class MvConversionLane;
class MvVideoConverter;

// Walks a conversion list: every checked output of an item is one task. The first task runs
// on the runner (whose pane shows its frames); when the machine has cores to spare, further
// tasks convert at the same time on lanes of their own. Tasks start in the list's order and
// each keeps its own state, percent and, when it failed, the reason, so that a single task can
// be skipped while the batch runs and the failed or skipped ones converted again afterwards.
// Output names are fixed when the list is made, before any task starts, so tasks converting
// side by side never write the same file.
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

    using ConverterFactory = std::function<MediaConverter*()>;

    explicit MvConversionController(MvVideoConverter* runner, QObject* parent = nullptr);
    ~MvConversionController() override;

    // items: the model's conversion list; every checked output of an item that has sources
    // becomes one task. threadCount is what all the tasks converting at once share (0: the
    // machine's cores). False, with nothing started, while a batch runs or without any task.
    bool start(const QList<QModelIndex>& items, double totalLength, int threadCount = 0);
    // Runs the given tasks of the last batch again (numbers from 1); only failed, skipped and
    // canceled tasks whose row is still in the list take part. False while a batch runs or
    // when none of them can.
    bool convertAgain(const QList<int>& numbers);
    // Leaves a waiting task out, or stops a converting one while the others go on. False for
    // a task that is not waiting or converting.
    bool skipTask(int number);

    // How many tasks may convert at once; 0 decides for every task from the machine's cores
    // and the task's size. Takes effect from the next task that starts.
    void setLaneCount(int count);
    int laneCount() const;
    // The cores the automatic choice counts with; 0 asks the machine. For tests.
    void setCoreCount(int cores);
    int coreCount() const;
    // The automatic choice for a task of this many output pixels per frame (0 without video)
    // and this many inputs merged into it: enough tasks beside each other to keep every core
    // busy, fewer as frames grow, one alone for very large frames or a long merge.
    static int automaticLanes(int cores, qint64 pixels, int inputCount);
    // Makes the engine converters of the lanes beside the runner; empty: plain ones.
    void setConverterFactory(ConverterFactory factory);

    State state() const;
    bool isRunning() const;
    int taskCount() const;
    // The first task in the list's order that converts, or the last one started when none
    // does (1 for the first task; 0 before the batch).
    int currentTaskNumber() const;
    QString currentOutputPath() const;
    // How many tasks convert at this moment.
    int runningCount() const;
    // The most that converted at once in this run.
    int mostRunning() const;
    int convertedCount() const;
    int failedCount() const;
    int skippedCount() const;

    TaskState taskState(int number) const;
    QString taskOutputPath(int number) const;
    // The row the task converts; invalid once that row has left the list.
    QModelIndex taskIndex(int number) const;
    // Why the task failed, in the engine's words when it gave any.
    QString taskReason(int number) const;
    // What the engine said of a task that still finished, such as an output shorter than
    // its source; empty when it said nothing.
    QString taskNote(int number) const;
    // Good news about a finished task (a cut found frame-exact), shown where a note would be.
    QString taskRemark(int number) const;
    // 0 to 100 while converting, 100 when done.
    int taskPercent(int number) const;
    bool canConvertAgain(int number) const;

    // The current task's and the whole batch's times, in media seconds; the batch's counts
    // every task converting at once.
    const MvConversionClock& taskClock() const;
    const MvConversionClock& batchClock() const;
    // For tests: milliseconds of a monotonic clock behind both.
    void setClock(MvConversionClock::Clock clock);
    // A task whose output file is there when its batch starts is skipped, the file untouched.
    void setSkipExisting(bool skip);
    bool isSkippingExisting() const;
    // Each finished output takes its source's modification time; off at first.
    void setKeepModificationTime(bool keep);
    bool isKeepingModificationTime() const;
    // An output bigger than its source is removed after its conversion and the task counted
    // as skipped, with the reason on its row; off at first.
    void setKeepSmallerSource(bool keep);
    bool isKeepingSmallerSource() const;

public slots:
    // Every converting task holds; State_Paused once all of them do.
    void pause();
    void resume();
    // Every converting task ends; batchFinished follows once the last has.
    void cancel();

signals:
    void stateChanged(MvConversionController::State state);
    void batchStarted(int taskCount);
    void taskStarted(int number, int count, const QString& outputPath);
    void taskFinished(int number, const QString& outputPath, bool error, bool canceled);
    void batchFinished(int converted, int failed, bool canceled);
    // A task's state, reason, note or percent changed.
    void taskChanged(int number);
    // New figures in taskClock() and batchClock().
    void progressUpdated();
    // A line of a task's log; prefixed with its output's file name when tasks of the batch may
    // convert at once.
    void logged(const QString& line);

private slots:
    void startNextTasks();

private:
    struct Task
    {
        QPersistentModelIndex index;
        int output = 0;
        QString outputPath;
        double length = 0.0;
        double done = 0.0;
        qint64 pixels = 0;
        int inputCount = 1;
        TaskState state = Task_Waiting;
        QString reason;
        QString note;
        QString remark;
        QString lastLog;
        int percent = 0;
        int lane = -1;
        bool skipRequested = false;
        MvConversionClock clock;
    };

    static QList<Task> tasksOf(const QList<QModelIndex>& items);
    static void measure(Task& task);
    bool runBatch(int threadCount);
    void fillFreeLanes();
    void checkBatchEnd();
    int nextWaitingRow() const;
    int lanesFor(int row) const;
    bool hasRoomFor(int row) const;
    int freeLane();
    int threadsFor(int row) const;
    void startTask(int lane, int row);
    void connectLane(int lane);
    void onLaneStarted(int lane);
    void onLanePaused(int lane);
    void onLaneStopped(int lane, bool error, bool canceled);
    void onLaneProgress(int lane, int seconds);
    void onLaneLog(int lane, const QString& line);
    void onLaneNote(int lane, const QString& note);
    void onLaneRemark(int lane, const QString& remark);
    void enterPausedWhenHeld();
    bool cancelLanes();
    void scheduleNextTasks();
    void setState(State state);
    bool dropBiggerOutput(int row);
    void setTaskState(int row, TaskState state, const QString& reason = QString());
    void endTask(int row, bool error);
    void updateBatchDone();
    void updateCurrent();
    void finish(bool canceled);
    bool isValidNumber(int number) const;

    MvVideoConverter* m_runner;
    // Lane 0 is the runner's; the others are made when a task first needs them.
    std::vector<MvConversionLane*> m_lanes;
    // The row each lane converts, -1 while it is free.
    std::vector<int> m_laneRow;
    ConverterFactory m_factory;
    QList<Task> m_tasks;
    // Rows before it have been started or left out in this run.
    int m_next = 0;
    int m_current = -1;
    int m_mostRunning = 0;
    bool m_filling = false;
    bool m_refill = false;
    bool m_pauseRequested = false;
    bool m_nextScheduled = false;
    bool m_prefixLog = false;
    bool m_skipExisting = false;
    bool m_keepModificationTime = false;
    bool m_keepSmallerSource = false;
    State m_state = State_Idle;
    int m_converted = 0;
    int m_failed = 0;
    int m_skipped = 0;
    int m_threadCount = 0;
    int m_laneCount = 0;
    int m_cores = 0;
    // Media seconds of the tasks of this run that have ended.
    double m_batchEnded = 0.0;
    MvConversionClock::Clock m_clockSource;
    MvConversionClock m_idleClock;
    MvConversionClock m_batchClock;
};

#endif // MVCONVERSIONCONTROLLER_H
