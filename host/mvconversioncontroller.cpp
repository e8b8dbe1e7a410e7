#include "host/mvconversioncontroller.h"

#include "preview/mvvideoconverter.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"

#include "engine/mediarecords.h"

#include <QTimer>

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
    const CIInput* input = item->input();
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
    m_current = -1;
    m_converted = 0;
    m_failed = 0;
    m_taskRunning = false;
    m_holdBeforeNext = false;
    m_runner->setConvertThreadCount(threadCount);
    m_runner->setTotalConvertLength(totalLength);
    setState(State_Converting);
    emit batchStarted(int(m_tasks.size()));
    startNextTask();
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
        const Task task = m_tasks.at(m_current);
        emit taskStarted(m_current + 1, int(m_tasks.size()), task.outputPath);
        // The runner lets events through while it takes the item: a pause or a cancel may
        // arrive before the engine runs, and is passed on once it does.
        m_taskRunning = true;
        m_starting = true;
        const bool started = runTask(task);
        m_starting = false;
        if (started) {
            if (m_state == State_Canceling)
                m_runner->onCancel();
            else if (m_pauseAfterStart)
                m_runner->onPause();
            m_pauseAfterStart = false;
            return;
        }
        m_taskRunning = false;
        ++m_failed;
        emit taskFinished(m_current + 1, task.outputPath, true, false);
        if (m_state == State_Canceling) {
            finish(true);
            return;
        }
        if (m_pauseAfterStart) {
            m_pauseAfterStart = false;
            m_holdBeforeNext = true;
            setState(State_Paused);
            return;
        }
    }
    finish(false);
}

void MvConversionController::onConvertStarted()
{
    if (m_state == State_Paused)
        setState(State_Converting);
}

void MvConversionController::onConvertPaused()
{
    if (m_state == State_Converting)
        setState(State_Paused);
}

void MvConversionController::onConvertStopped(bool error, bool canceled)
{
    if (!m_taskRunning)
        return;
    m_taskRunning = false;
    const QString path = currentOutputPath();
    if (canceled || m_state == State_Canceling) {
        emit taskFinished(m_current + 1, path, error, true);
        finish(true);
        return;
    }
    if (error)
        ++m_failed;
    else
        ++m_converted;
    emit taskFinished(m_current + 1, path, error, false);
    if (m_state == State_Paused)
        m_holdBeforeNext = true;
    else
        scheduleNextTask();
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
        const int outputs = item->outputCount(true);
        for (int n = 0; n < outputs; ++n) {
            const COOutput* output = item->output(n, true);
            if (!output)
                continue;
            tasks.append(Task{ QPersistentModelIndex(index), n, outputPathOf(output) });
        }
    }
    return tasks;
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

void MvConversionController::finish(bool canceled)
{
    m_taskRunning = false;
    m_holdBeforeNext = false;
    m_pauseAfterStart = false;
    setState(State_Idle);
    emit batchFinished(m_converted, m_failed, canceled);
}
