#ifndef MVCONVERSIONCONTROLLER_H
#define MVCONVERSIONCONTROLLER_H

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>
#include <QString>

class MvVideoConverter;

// Walks a conversion list through the runner: one output of one item at a time, the next
// after the runner reports the stop, and counts what was converted and what failed.
class MvConversionController : public QObject
{
    Q_OBJECT

public:
    enum State { State_Idle, State_Converting, State_Paused, State_Canceling };
    Q_ENUM(State)

    explicit MvConversionController(MvVideoConverter* runner, QObject* parent = nullptr);
    ~MvConversionController() override;

    // items: the model's conversion list; every checked output of an item that has sources
    // becomes one task. False, with nothing started, while a batch runs or without any task.
    bool start(const QList<QModelIndex>& items, double totalLength, int threadCount = 0);

    State state() const;
    bool isRunning() const;
    int taskCount() const;
    // 1 for the first task; 0 before the batch.
    int currentTaskNumber() const;
    QString currentOutputPath() const;
    int convertedCount() const;
    int failedCount() const;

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

private slots:
    void startNextTask();
    void onConvertStarted();
    void onConvertPaused();
    void onConvertStopped(bool error, bool canceled);

private:
    struct Task
    {
        QPersistentModelIndex index;
        int output = 0;
        QString outputPath;
    };

    static QList<Task> tasksOf(const QList<QModelIndex>& items);
    bool runTask(const Task& task);
    void scheduleNextTask();
    void setState(State state);
    void finish(bool canceled);

    MvVideoConverter* m_runner;
    QList<Task> m_tasks;
    int m_current = -1;
    bool m_taskRunning = false;
    bool m_starting = false;
    bool m_pauseAfterStart = false;
    bool m_holdBeforeNext = false;
    State m_state = State_Idle;
    int m_converted = 0;
    int m_failed = 0;
};

#endif // MVCONVERSIONCONTROLLER_H
