#include "host/mvconversioncontroller.h"

#include "preview/mvvideoconverter.h"
#include "model/mvinputrecord.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"

#include "engine/mediarecords.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <vector>

namespace {

QString outputPathOf(const COOutput* output)
{
    QString path = recordString(output->filePath);
    if (path.startsWith(QLatin1String("ufile:")))
        path.remove(0, 6);
    return path;
}

MvVideoModelItem* itemOf(const QModelIndex& index)
{
    const auto* model = qobject_cast<const MvVideoModel*>(index.model());
    return model ? model->itemByModelIndex(index) : nullptr;
}

// The runner shows a black picture instead of frames for an output without video.
bool isAudioOutput(MvVideoModelItem* item, const COOutput* output)
{
    if (output->audioOnly == 1)
        return true;
    const CIInputBase* input = item->inputRecord();
    return input && !input->mediaInfo.hasVideo;
}

} // namespace

MvConversionController::MvConversionController(MvVideoConverter* runner, QObject* parent)
    : QObject(parent)
    , m_runner(runner)
{
    connect(m_runner, &MvVideoConverter::convertStarted, this,
            &MvConversionController::onConvertStarted);
    connect(m_runner, &MvVideoConverter::convertPaused, this,
            &MvConversionController::onConvertPaused);
    connect(m_runner, &MvVideoConverter::convertStopped, this,
            &MvConversionController::onConvertStopped);
    connect(m_runner, &MvVideoConverter::progressChanged, this,
            &MvConversionController::onRunnerProgress);
    connect(m_runner, &MvVideoConverter::gotOutputLog, this,
            &MvConversionController::onRunnerLog);
}

MvConversionController::~MvConversionController() = default;

bool MvConversionController::start(const QList<QModelIndex>& items, double totalLength,
                                   int threadCount)
{
    if (isRunning())
        return false;
    QList<Task> tasks = tasksOf(items);
    if (tasks.isEmpty())
        return false;
    m_tasks = std::move(tasks);
    m_runner->setTotalConvertLength(totalLength);
    return runBatch(threadCount);
}

bool MvConversionController::convertAgain(const QList<int>& numbers)
{
    if (isRunning())
        return false;
    QList<int> rows;
    for (int number : numbers) {
        if (canConvertAgain(number))
            rows.append(number - 1);
    }
    if (rows.isEmpty())
        return false;
    double total = 0.0;
    for (int row : rows) {
        Task& task = m_tasks[row];
        // The row may have been edited since: its output is read afresh.
        MvVideoModelItem* item = itemOf(task.index);
        if (const COOutput* output = item ? item->output(task.output, true) : nullptr)
            task.outputPath = outputPathOf(output);
        task.length = lengthOf(task.index);
        total += task.length;
        setTaskState(row, Task_Waiting);
    }
    m_runner->setTotalConvertLength(total);
    return runBatch(m_threadCount);
}

bool MvConversionController::runBatch(int threadCount)
{
    m_threadCount = threadCount;
    m_current = -1;
    m_converted = 0;
    m_failed = 0;
    m_skipped = 0;
    m_batchEnded = 0.0;
    m_taskRunning = false;
    m_holdBeforeNext = false;
    m_skipCurrent = false;
    if (m_skipExisting) {
        for (int row = 0; row < m_tasks.size(); ++row) {
            const Task& task = m_tasks.at(row);
            if (task.state != Task_Waiting || !QFileInfo::exists(task.outputPath))
                continue;
            ++m_skipped;
            setTaskState(row, Task_Skipped,
                         tr("\"%1\" exists already and was left as it is.")
                             .arg(QDir::toNativeSeparators(task.outputPath)));
        }
    }
    double length = 0.0;
    int waiting = 0;
    for (const Task& task : qAsConst(m_tasks)) {
        if (task.state == Task_Waiting) {
            length += task.length;
            ++waiting;
        }
    }
    m_runner->setConvertThreadCount(threadCount);
    m_batchClock.start(length);
    m_taskClock.start(0.0);
    setState(State_Converting);
    emit batchStarted(waiting);
    emit progressUpdated();
    startNextTask();
    return true;
}

bool MvConversionController::skipTask(int number)
{
    if (!isRunning() || !isValidNumber(number))
        return false;
    const int row = number - 1;
    const TaskState state = m_tasks.at(row).state;
    if (state == Task_Waiting) {
        m_batchClock.setLength(m_batchClock.length() - m_tasks.at(row).length);
        ++m_skipped;
        setTaskState(row, Task_Skipped);
        return true;
    }
    if (state != Task_Converting || row != m_current || m_state == State_Canceling)
        return false;
    m_skipCurrent = true;
    if (!m_starting)
        m_runner->onCancel();
    return true;
}

MvConversionController::State MvConversionController::state() const
{
    return m_state;
}

bool MvConversionController::isRunning() const
{
    return m_state != State_Idle;
}

int MvConversionController::taskCount() const
{
    return int(m_tasks.size());
}

int MvConversionController::currentTaskNumber() const
{
    return m_current + 1;
}

QString MvConversionController::currentOutputPath() const
{
    if (m_current < 0 || m_current >= m_tasks.size())
        return QString();
    return m_tasks.at(m_current).outputPath;
}

int MvConversionController::convertedCount() const
{
    return m_converted;
}

int MvConversionController::failedCount() const
{
    return m_failed;
}

int MvConversionController::skippedCount() const
{
    return m_skipped;
}

MvConversionController::TaskState MvConversionController::taskState(int number) const
{
    return isValidNumber(number) ? m_tasks.at(number - 1).state : Task_Waiting;
}

QString MvConversionController::taskOutputPath(int number) const
{
    return isValidNumber(number) ? m_tasks.at(number - 1).outputPath : QString();
}

QString MvConversionController::taskReason(int number) const
{
    return isValidNumber(number) ? m_tasks.at(number - 1).reason : QString();
}

int MvConversionController::taskPercent(int number) const
{
    return isValidNumber(number) ? m_tasks.at(number - 1).percent : 0;
}

bool MvConversionController::canConvertAgain(int number) const
{
    if (isRunning() || !isValidNumber(number))
        return false;
    const Task& task = m_tasks.at(number - 1);
    const bool again = task.state == Task_Failed || task.state == Task_Skipped
        || task.state == Task_Canceled;
    return again && itemOf(task.index);
}

const MvConversionClock& MvConversionController::taskClock() const
{
    return m_taskClock;
}

const MvConversionClock& MvConversionController::batchClock() const
{
    return m_batchClock;
}

void MvConversionController::setClock(MvConversionClock::Clock clock)
{
    m_taskClock = MvConversionClock(clock);
    m_batchClock = MvConversionClock(clock);
}

void MvConversionController::setSkipExisting(bool skip)
{
    m_skipExisting = skip;
}

bool MvConversionController::isSkippingExisting() const
{
    return m_skipExisting;
}

void MvConversionController::pause()
{
    if (m_state != State_Converting)
        return;
    if (m_starting) {
        m_pauseAfterStart = true;
        return;
    }
    if (m_taskRunning) {
        m_runner->onPause();
        return;
    }
    // Between two tasks there is nothing to hold: keep the next one back instead.
    m_holdBeforeNext = true;
    m_batchClock.pause();
    setState(State_Paused);
}

void MvConversionController::resume()
{
    if (m_pauseAfterStart) {
        m_pauseAfterStart = false;
        return;
    }
    if (m_state != State_Paused)
        return;
    if (m_holdBeforeNext) {
        m_holdBeforeNext = false;
        m_batchClock.resume();
        setState(State_Converting);
        startNextTask();
        return;
    }
    m_runner->onContinue();
}

void MvConversionController::cancel()
{
    if (m_state == State_Idle || m_state == State_Canceling)
        return;
    setState(State_Canceling);
    if (m_starting)
        return;
    if (m_taskRunning) {
        m_runner->onCancel();
        return;
    }
    finish(true);
}

// A task that cannot start (its row was removed, the engine refused it) counts as failed and
// the batch goes on, so that the batch always ends.
void MvConversionController::startNextTask()
{
    if (m_state == State_Canceling) {
        finish(true);
        return;
    }
    if (m_state != State_Converting || m_taskRunning)
        return;
    while (m_current + 1 < m_tasks.size()) {
        ++m_current;
        if (m_tasks.at(m_current).state != Task_Waiting)
            continue;
        const Task task = m_tasks.at(m_current);
        m_lastLog.clear();
        m_skipCurrent = false;
        m_taskClock.start(task.length);
        setTaskState(m_current, Task_Converting);
        emit taskStarted(m_current + 1, int(m_tasks.size()), task.outputPath);
        // The runner lets events through while it takes the item: a pause, a skip or a
        // cancel may arrive before the engine runs, and is passed on once it does.
        m_taskRunning = true;
        m_starting = true;
        const bool started = runTask(task);
        m_starting = false;
        if (started) {
            if (m_state == State_Canceling || m_skipCurrent)
                m_runner->onCancel();
            else if (m_pauseAfterStart)
                m_runner->onPause();
            m_pauseAfterStart = false;
            return;
        }
        m_taskRunning = false;
        if (!itemOf(task.index))
            m_lastLog = tr("The row was removed from the list.");
        endTask(m_current, true);
        if (m_state == State_Canceling) {
            finish(true);
            return;
        }
        if (m_pauseAfterStart) {
            m_pauseAfterStart = false;
            m_holdBeforeNext = true;
            m_batchClock.pause();
            setState(State_Paused);
            return;
        }
    }
    finish(false);
}

void MvConversionController::onConvertStarted()
{
    m_taskClock.resume();
    m_batchClock.resume();
    if (m_state == State_Paused)
        setState(State_Converting);
}

void MvConversionController::onConvertPaused()
{
    m_taskClock.pause();
    m_batchClock.pause();
    if (m_state == State_Converting)
        setState(State_Paused);
}

void MvConversionController::onConvertStopped(bool error, bool canceled)
{
    if (!m_taskRunning)
        return;
    m_taskRunning = false;
    m_taskClock.stop();
    const QString path = currentOutputPath();
    if (m_state == State_Canceling || (canceled && !m_skipCurrent)) {
        setTaskState(m_current, Task_Canceled);
        emit taskFinished(m_current + 1, path, error, true);
        finish(true);
        return;
    }
    if (m_skipCurrent && !error) {
        m_skipCurrent = false;
        ++m_skipped;
        // It is no longer part of the batch: the rest is estimated without it.
        m_batchClock.setLength(m_batchClock.length() - m_tasks.at(m_current).length);
        m_batchClock.setDone(m_batchEnded);
        setTaskState(m_current, Task_Skipped);
        emit taskFinished(m_current + 1, path, false, true);
    } else {
        endTask(m_current, error);
    }
    emit progressUpdated();
    if (m_state == State_Paused) {
        m_holdBeforeNext = true;
    } else {
        scheduleNextTask();
    }
}

void MvConversionController::endTask(int row, bool error)
{
    Task& task = m_tasks[row];
    m_batchEnded += task.length;
    m_batchClock.setDone(m_batchEnded);
    if (error) {
        ++m_failed;
        const QString reason = m_lastLog.isEmpty() ? tr("The conversion failed.") : m_lastLog;
        setTaskState(row, Task_Failed, reason);
    } else {
        ++m_converted;
        task.percent = 100;
        setTaskState(row, Task_Done);
    }
    emit taskFinished(row + 1, task.outputPath, error, false);
}

void MvConversionController::onRunnerProgress(int seconds)
{
    if (!m_taskRunning || m_current < 0)
        return;
    Task& task = m_tasks[m_current];
    // The runner counts whole seconds of the task it measured when the engine started.
    const int length = m_runner->getm_nConvertLength();
    if (length > 0 && qAbs(length - task.length) >= 1.0) {
        m_batchClock.setLength(m_batchClock.length() - task.length + length);
        task.length = length;
        m_taskClock.setLength(length);
    }
    const double done = qBound(0.0, double(seconds), task.length);
    m_taskClock.setDone(done);
    updateBatchDone(done);
    const int percent = task.length > 0.0 ? int(done * 100.0 / task.length) : 0;
    if (percent != task.percent) {
        task.percent = qBound(0, percent, 100);
        emit taskChanged(m_current + 1);
    }
    emit progressUpdated();
}

void MvConversionController::onRunnerLog(const QString& line)
{
    const QString text = line.trimmed();
    if (m_taskRunning && !text.isEmpty())
        m_lastLog = text;
}

QList<MvConversionController::Task> MvConversionController::tasksOf(
    const QList<QModelIndex>& items)
{
    QList<Task> tasks;
    for (const QModelIndex& index : items) {
        MvVideoModelItem* item = itemOf(index);
        // Output rows are listed beside their item, which converts them with its own sources.
        if (!item || item->inputList(nullptr, 0) <= 0)
            continue;
        const double length = lengthOf(index);
        const int outputs = item->outputCount(true);
        for (int n = 0; n < outputs; ++n) {
            const COOutput* output = item->output(n, true);
            if (!output)
                continue;
            Task task;
            task.index = QPersistentModelIndex(index);
            task.output = n;
            task.outputPath = outputPathOf(output);
            task.length = length;
            tasks.append(task);
        }
    }
    return tasks;
}

// The same length the runner counts progress against.
double MvConversionController::lengthOf(const QModelIndex& index)
{
    MvVideoModelItem* item = itemOf(index);
    const int count = item ? item->inputList(nullptr, 0) : 0;
    if (count <= 0)
        return 0.0;
    std::vector<CIInput> inputs(static_cast<std::size_t>(count));
    item->inputList(inputs.data(), count);
    double seconds = 0.0;
    for (const CIInput& input : inputs)
        seconds += MvInputRecord::shownLength(input);
    return seconds;
}

bool MvConversionController::runTask(const Task& task)
{
    MvVideoModelItem* item = itemOf(task.index);
    if (!item)
        return false;
    const COOutput* output = item->output(task.output, true);
    if (!output || !m_runner->setCurrentItem(task.index, task.output))
        return false;
    m_runner->showAudioPriview(isAudioOutput(item, output));
    m_runner->onConvert();
    // From here the runner ends the task with convertStopped, also when it could not start it.
    return m_runner->isConverting();
}

// The runner is still inside its engine's stop signal: the next task starts from the loop.
void MvConversionController::scheduleNextTask()
{
    QTimer::singleShot(0, this, &MvConversionController::startNextTask);
}

void MvConversionController::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void MvConversionController::setTaskState(int row, TaskState state, const QString& reason)
{
    Task& task = m_tasks[row];
    task.state = state;
    task.reason = reason;
    if (state == Task_Waiting || state == Task_Converting)
        task.percent = 0;
    emit taskChanged(row + 1);
}

void MvConversionController::updateBatchDone(double currentSeconds)
{
    m_batchClock.setDone(m_batchEnded + currentSeconds);
}

void MvConversionController::finish(bool canceled)
{
    m_taskRunning = false;
    m_holdBeforeNext = false;
    m_pauseAfterStart = false;
    m_skipCurrent = false;
    m_taskClock.stop();
    m_batchClock.stop();
    // What the cancel left behind is not waiting any more.
    for (int row = 0; row < m_tasks.size(); ++row) {
        if (m_tasks.at(row).state == Task_Waiting || m_tasks.at(row).state == Task_Converting)
            setTaskState(row, Task_Canceled);
    }
    setState(State_Idle);
    emit batchFinished(m_converted, m_failed, canceled);
}

bool MvConversionController::isValidNumber(int number) const
{
    return number >= 1 && number <= m_tasks.size();
}
