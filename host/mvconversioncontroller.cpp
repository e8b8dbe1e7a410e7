/*
 * Runs a list of conversion tasks side by side on a growing set of lanes and keeps the state,
 * percent, clocks and counters that describe them. start() and convertAgain() both go through
 * runBatch(), which resets the counters and calls startNextTasks(). From there the lanes' signals
 * drive the batch: a stop frees its lane, settles its task and schedules another round from the
 * event loop. m_laneRow ties the two sides together by giving the row a lane converts, while
 * m_state and m_pauseRequested decide whether new tasks may start. The batch ends in finish(),
 * once no lane has a task and either no row waits or a cancel was asked for. Public methods and
 * signals number tasks from 1, the rows used inside count from 0.
 */
#include "host/mvconversioncontroller.h"

#include "host/mvconversionlane.h"

#include "preview/mvvideoconverter.h"
#include "model/mvconverttask.h"
#include "model/mvinputrecord.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"

#include "engine/mediarecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

const int kMostLanes = MvConvertTask::mostLanes;

// Null for an index of another model and for an invalid one. A persistent index turns invalid when
// its row is removed, so this is also how a task is found to have lost its row.
MvVideoModelItem* itemOf(const QModelIndex& index)
{
    const auto* model = qobject_cast<const MvVideoModel*>(index.model());
    return model ? model->itemByModelIndex(index) : nullptr;
}

QString fileNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

} // namespace

MvConversionController::MvConversionController(MvVideoConverter* runner, QObject* parent)
    : QObject(parent)
    , m_runner(runner)
{
    // m_lanes and m_laneRow share the lane number as their index and must grow together.
    // connectLane() comes last because it looks the lane up by that number.
    m_lanes.push_back(new MvConversionLane(runner, this));
    m_laneRow.push_back(-1);
    connectLane(0);
}

MvConversionController::~MvConversionController() = default;

bool MvConversionController::start(const QList<QModelIndex>& items, double totalLength,
                                   int threadCount)
{
    if (isRunning())
        return false;
    // Built aside first, so that a call that yields no task leaves the last batch and its results
    // as they were.
    QList<Task> tasks = tasksOf(items);
    if (tasks.isEmpty())
        return false;
    m_tasks = std::move(tasks);
    // This total goes to the runner; the batch clock works with the sum runBatch() takes from the
    // tasks themselves.
    m_runner->setTotalConvertLength(totalLength);
    return runBatch(threadCount);
}

// Works on the existing list instead of making a new one, so task numbers stay the same and
// finished tasks keep their results. The chosen rows go back to waiting, which is the state
// runBatch() picks up.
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
            task.outputPath = MvConvertTask::outputPathOf(output);
        measure(task);
        total += task.length;
        // startTask() clears these too, but a task skipped before it starts does not get there and
        // would keep the words of its last run.
        task.note.clear();
        task.remark.clear();
        setTaskState(row, Task_Waiting);
    }
    m_runner->setTotalConvertLength(total);
    return runBatch(m_threadCount);
}

bool MvConversionController::runBatch(int threadCount)
{
    m_threadCount = threadCount;
    // A repeated run also begins at the top of the list; nextWaitingRow() passes over the rows
    // that are not waiting.
    m_next = 0;
    m_current = -1;
    m_mostRunning = 0;
    m_converted = 0;
    m_failed = 0;
    m_skipped = 0;
    m_batchEnded = 0.0;
    m_pauseRequested = false;
    if (m_skipExisting) {
        // Done before the lengths are added up, so that files left out count neither in the
        // batch's length nor in the number announced. The test for waiting keeps a repeated run
        // from marking finished tasks as skipped because their output exists.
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
    int widest = 1;
    for (int row = 0; row < m_tasks.size(); ++row) {
        const Task& task = m_tasks.at(row);
        if (task.state == Task_Waiting) {
            length += task.length;
            ++waiting;
            widest = std::max(widest, lanesFor(row));
        }
    }
    // Lines of tasks converting at once would mix: each says which file it is of.
    m_prefixLog = waiting > 1 && widest > 1;
    m_runner->setConvertThreadCount(threadCount);
    m_batchClock.start(length);
    // Stands in for a task's clock while m_current is -1, that is until the first task of this run
    // starts.
    m_idleClock = MvConversionClock(m_clockSource);
    setState(State_Converting);
    emit batchStarted(waiting);
    emit progressUpdated();
    // When every task was skipped above, this finds no waiting row and finishes the batch at once,
    // so batchFinished still follows batchStarted.
    startNextTasks();
    return true;
}

bool MvConversionController::skipTask(int number)
{
    if (!isRunning() || !isValidNumber(number))
        return false;
    const int row = number - 1;
    Task& task = m_tasks[row];
    if (task.state == Task_Waiting) {
        // The rest is estimated without it: in a batch of 300 seconds, skipping a waiting task of
        // 60 leaves 240. The row itself needs no removal, since nextWaitingRow() steps over it.
        m_batchClock.setLength(m_batchClock.length() - task.length);
        ++m_skipped;
        setTaskState(row, Task_Skipped);
        return true;
    }
    if (task.state != Task_Converting || task.lane < 0 || m_state == State_Canceling)
        return false;
    if (!task.skipRequested) {
        // Set before the lane is canceled, because onLaneStopped() tells by it that one task was
        // skipped; without it the stop would end the whole batch. A second request is answered
        // with true but does not cancel the lane again.
        task.skipRequested = true;
        m_lanes[std::size_t(task.lane)]->cancel();
    }
    return true;
}

void MvConversionController::setLaneCount(int count)
{
    // Negative counts become 0, the automatic choice.
    m_laneCount = std::clamp(count, 0, kMostLanes);
}

int MvConversionController::laneCount() const
{
    return m_laneCount;
}

void MvConversionController::setCoreCount(int cores)
{
    m_cores = std::max(0, cores);
}

int MvConversionController::coreCount() const
{
    return m_cores > 0 ? m_cores : std::max(1, QThread::idealThreadCount());
}

int MvConversionController::automaticLanes(int cores, qint64 pixels, int inputCount)
{
    return MvConvertTask::automaticLanes(cores, pixels, inputCount);
}

void MvConversionController::setConverterFactory(ConverterFactory factory)
{
    m_factory = std::move(factory);
    // Starts at 1 because lane 0 belongs to the runner. Lanes made later get the factory in
    // freeLane().
    for (std::size_t lane = 1; lane < m_lanes.size(); ++lane)
        m_lanes[lane]->setConverterFactory(m_factory);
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

int MvConversionController::runningCount() const
{
    return int(std::count_if(m_laneRow.begin(), m_laneRow.end(), [](int row) { return row >= 0; }));
}

int MvConversionController::mostRunning() const
{
    return m_mostRunning;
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
    // A number outside the list also reads as waiting, so callers who must tell the two apart
    // compare it with taskCount().
    return isValidNumber(number) ? m_tasks.at(number - 1).state : Task_Waiting;
}

QString MvConversionController::taskOutputPath(int number) const
{
    return isValidNumber(number) ? m_tasks.at(number - 1).outputPath : QString();
}

QModelIndex MvConversionController::taskIndex(int number) const
{
    return isValidNumber(number) ? QModelIndex(m_tasks.at(number - 1).index) : QModelIndex();
}

QString MvConversionController::taskReason(int number) const
{
    return isValidNumber(number) ? m_tasks.at(number - 1).reason : QString();
}

QString MvConversionController::taskNote(int number) const
{
    return isValidNumber(number) ? m_tasks.at(number - 1).note : QString();
}

QString MvConversionController::taskRemark(int number) const
{
    return isValidNumber(number) ? m_tasks.at(number - 1).remark : QString();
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
    // A finished task does not qualify, nor does one whose row has left the list, since its
    // sources could not be read again.
    return again && itemOf(task.index);
}

const MvConversionClock& MvConversionController::taskClock() const
{
    if (m_current < 0 || m_current >= m_tasks.size())
        return m_idleClock;
    // The reference points into m_tasks, which the next start() replaces, and it stays with this
    // task when another becomes the current one. Ask again instead of keeping it.
    return m_tasks.at(m_current).clock;
}

const MvConversionClock& MvConversionController::batchClock() const
{
    return m_batchClock;
}

void MvConversionController::setClock(MvConversionClock::Clock clock)
{
    // Both clocks are replaced by new ones, so this belongs between batches. Tasks take the source
    // over in startTask().
    m_clockSource = std::move(clock);
    m_idleClock = MvConversionClock(m_clockSource);
    m_batchClock = MvConversionClock(m_clockSource);
}

void MvConversionController::setSkipExisting(bool skip)
{
    m_skipExisting = skip;
}

bool MvConversionController::isSkippingExisting() const
{
    return m_skipExisting;
}

void MvConversionController::setKeepModificationTime(bool keep)
{
    m_keepModificationTime = keep;
    // Reaches the lanes that exist now; freeLane() hands the stored value to those made later.
    for (MvConversionLane* lane : m_lanes)
        lane->setKeepModificationTime(keep);
}

bool MvConversionController::isKeepingModificationTime() const
{
    return m_keepModificationTime;
}

void MvConversionController::setKeepSmallerSource(bool keep)
{
    m_keepSmallerSource = keep;
}

bool MvConversionController::isKeepingSmallerSource() const
{
    return m_keepSmallerSource;
}

// ---- Pause, continue, cancel --------------------------------------------------------------

void MvConversionController::pause()
{
    if (m_state != State_Converting || m_pauseRequested)
        return;
    // Set before the lanes are told, so that fillFreeLanes() starts nothing more and a lane
    // reporting its pause gets past the first check in enterPausedWhenHeld().
    m_pauseRequested = true;
    for (std::size_t lane = 0; lane < m_lanes.size(); ++lane) {
        if (m_laneRow[lane] >= 0)
            m_lanes[lane]->pause();
    }
    // Between two tasks nothing converts: the next one is kept back at once.
    enterPausedWhenHeld();
}

void MvConversionController::resume()
{
    if (!m_pauseRequested || m_state == State_Canceling)
        return;
    // Cleared before the lanes go on, because onLaneStarted() does not leave the paused state
    // while a pause is still asked for. This also takes back a pause that not all lanes have
    // reached yet.
    m_pauseRequested = false;
    for (std::size_t lane = 0; lane < m_lanes.size(); ++lane) {
        if (m_laneRow[lane] >= 0)
            m_lanes[lane]->resume();
    }
    // With a task held, the batch goes on once the engine says it does.
    if (m_state == State_Paused && runningCount() == 0) {
        m_batchClock.resume();
        setState(State_Converting);
    }
    // Lanes whose tasks ended while the pause was asked for take new ones.
    if (m_state == State_Converting)
        scheduleNextTasks();
}

void MvConversionController::cancel()
{
    if (m_state == State_Idle || m_state == State_Canceling)
        return;
    // During startNextTasks() the end is left to the checkBatchEnd() that follows its loop, so the
    // batch is not finished underneath it.
    if (!cancelLanes() && !m_filling)
        finish(true);
}

// Answers whether any task still converts; each ends with its lane's stop.
bool MvConversionController::cancelLanes()
{
    // The state changes before any lane is canceled, so that onLaneStopped() counts the tasks as
    // canceled, even one whose skip was asked for.
    setState(State_Canceling);
    m_pauseRequested = false;
    bool running = false;
    for (std::size_t lane = 0; lane < m_lanes.size(); ++lane) {
        if (m_laneRow[lane] >= 0) {
            // Counts even if the lane stops within the call below: onLaneStopped() has then
            // scheduled the round that finishes the batch.
            running = true;
            m_lanes[lane]->cancel();
        }
    }
    return running;
}

void MvConversionController::enterPausedWhenHeld()
{
    if (!m_pauseRequested || m_state != State_Converting)
        return;
    // Free lanes do not matter here. With three tasks converting, two held ones are not enough;
    // with none converting, the pause takes hold at once.
    for (std::size_t lane = 0; lane < m_lanes.size(); ++lane) {
        if (m_laneRow[lane] >= 0 && !m_lanes[lane]->isHeld())
            return;
    }
    m_batchClock.pause();
    setState(State_Paused);
}

// ---- Starting tasks -----------------------------------------------------------------------

// Free lanes take the next waiting tasks in the list's order. A task that cannot start (its
// row was removed, the engine refused it) counts as failed and the batch goes on, so that the
// batch always ends. The runner lets events through while it takes an item, and those may
// ask for more tasks: they are started by the loop that is already running.
void MvConversionController::startNextTasks()
{
    m_nextScheduled = false;
    if (m_filling) {
        m_refill = true;
        return;
    }
    m_filling = true;
    do {
        m_refill = false;
        fillFreeLanes();
    } while (m_refill);
    m_filling = false;
    // Comes after m_filling is cleared, since finishing tells listeners who may start the next
    // batch right away.
    checkBatchEnd();
}

void MvConversionController::fillFreeLanes()
{
    // Both conditions are read again for every task, because a listener or an event let through
    // during startTask() may pause or cancel the batch.
    while (m_state == State_Converting && !m_pauseRequested) {
        const int row = nextWaitingRow();
        if (row < 0 || !hasRoomFor(row))
            return;
        const int lane = freeLane();
        if (lane < 0)
            return;
        // Moved on before the start, so that a row that fails to start is not taken again and
        // updateCurrent() can fall back on it.
        m_next = row + 1;
        startTask(lane, row);
    }
}

void MvConversionController::checkBatchEnd()
{
    // While others convert, this still looks at the pause: if the last lane not yet held ended its
    // task instead of pausing, no pause signal would come to complete it. When idle, as after a
    // late timer, the call does nothing.
    if (m_state == State_Idle || runningCount() > 0) {
        enterPausedWhenHeld();
        return;
    }
    if (m_state == State_Canceling) {
        finish(true);
        return;
    }
    // Asked before the pause, so a batch whose last task ended while a pause was pending finishes
    // instead of staying paused with nothing left.
    if (nextWaitingRow() < 0) {
        finish(false);
        return;
    }
    enterPausedWhenHeld();
}

int MvConversionController::nextWaitingRow() const
{
    for (int row = m_next; row < m_tasks.size(); ++row) {
        if (m_tasks.at(row).state == Task_Waiting)
            return row;
    }
    return -1;
}

int MvConversionController::lanesFor(int row) const
{
    // A count set by the host applies to every task, whatever its size.
    if (m_laneCount > 0)
        return m_laneCount;
    const Task& task = m_tasks.at(row);
    return automaticLanes(coreCount(), task.pixels, task.inputCount);
}

// A large task converts with as few others beside it as its own size allows, and it waits
// for its turn rather than letting later tasks overtake it.
bool MvConversionController::hasRoomFor(int row) const
{
    // The strictest of the tasks involved decides. If this one allows 4 and two are converting
    // that allow 2 and 4, the limit is 2 and it has to wait.
    int allowed = lanesFor(row);
    int running = 0;
    for (int busy : m_laneRow) {
        if (busy < 0)
            continue;
        ++running;
        allowed = std::min(allowed, lanesFor(busy));
    }
    return running < allowed;
}

// The runner first, so that the pane shows a task whenever one converts.
int MvConversionController::freeLane()
{
    for (std::size_t lane = 0; lane < m_lanes.size(); ++lane) {
        // Both are asked because onLaneStopped() gives the row free while the lane may still be
        // busy with its stop.
        if (m_laneRow[lane] < 0 && !m_lanes[lane]->isBusy())
            return int(lane);
    }
    if (int(m_lanes.size()) >= kMostLanes)
        return -1;
    auto* lane = new MvConversionLane(this);
    // The setters reach existing lanes, so a new one has to be given the current settings here.
    lane->setConverterFactory(m_factory);
    lane->setKeepModificationTime(m_keepModificationTime);
    m_lanes.push_back(lane);
    m_laneRow.push_back(-1);
    connectLane(int(m_lanes.size()) - 1);
    return int(m_lanes.size()) - 1;
}

// The tasks converting at once share the cores; one alone keeps the host's choice. Each gets
// two threads at least: while all convert they share the cores, and the last files of a batch,
// converting with fewer beside them, still keep the cores busy.
int MvConversionController::threadsFor(int row) const
{
    int lanes = lanesFor(row);
    // Counts the tasks that can really share the cores: those converting, this one and the waiting
    // ones after it, up to the lanes allowed. With 4 lanes allowed, one task converting and none
    // waiting after this one, the cores are divided by 2.
    int left = runningCount() + 1;
    for (int next = row + 1; next < m_tasks.size() && left < lanes; ++next) {
        if (m_tasks.at(next).state == Task_Waiting)
            ++left;
    }
    lanes = std::min(lanes, left);
    if (lanes <= 1)
        return m_threadCount;
    const int budget = m_threadCount > 0 ? m_threadCount : coreCount();
    // With 16 cores and 4 lanes each task gets 4 threads; with 4 cores and 4 lanes the quotient 1
    // is raised to 2.
    return std::max(2, budget / lanes);
}

void MvConversionController::startTask(int lane, int row)
{
    // Worked out before the lane is marked as taken, because threadsFor() adds this task to
    // runningCount() itself.
    const int threads = threadsFor(row);
    {
        Task& task = m_tasks[row];
        // endTask() gives the last line logged as the reason for a failure, so a line from an
        // earlier run must not remain.
        task.lastLog.clear();
        task.note.clear();
        task.remark.clear();
        task.skipRequested = false;
        task.done = 0.0;
        task.lane = lane;
        task.clock = MvConversionClock(m_clockSource);
        task.clock.start(task.length);
    }
    // Entered before the lane starts: its signals find their task through this, and a cancel
    // arriving meanwhile finds the lane to stop.
    m_laneRow[std::size_t(lane)] = row;
    m_mostRunning = std::max(m_mostRunning, runningCount());
    setTaskState(row, Task_Converting);
    updateCurrent();
    emit taskStarted(row + 1, int(m_tasks.size()), m_tasks.at(row).outputPath);
    const QPersistentModelIndex index = m_tasks.at(row).index;
    if (m_lanes[std::size_t(lane)]->start(index, m_tasks.at(row).output, threads))
        return;
    // The start was refused, so the lane is given free here and fillFreeLanes() can offer it the
    // next row.
    m_laneRow[std::size_t(lane)] = -1;
    Task& task = m_tasks[row];
    task.lane = -1;
    task.clock.stop();
    // Replaces whatever was logged, so that endTask() names the missing row as the reason.
    if (!itemOf(index))
        task.lastLog = tr("The row was removed from the list.");
    // A task refused while the batch is being canceled counts as canceled and not as failed.
    if (m_state == State_Canceling) {
        setTaskState(row, Task_Canceled);
        emit taskFinished(row + 1, task.outputPath, false, true);
    } else {
        endTask(row, true);
    }
    updateCurrent();
}

void MvConversionController::connectLane(int lane)
{
    MvConversionLane* source = m_lanes[std::size_t(lane)];
    // The handlers keep the lane's number, which stays right because lanes are added at the end
    // and not taken out.
    connect(source, &MvConversionLane::started, this, [this, lane] { onLaneStarted(lane); });
    connect(source, &MvConversionLane::paused, this, [this, lane] { onLanePaused(lane); });
    connect(source, &MvConversionLane::stopped, this,
            [this, lane](bool error, bool canceled) { onLaneStopped(lane, error, canceled); });
    connect(source, &MvConversionLane::progressChanged, this,
            [this, lane](int seconds) { onLaneProgress(lane, seconds); });
    connect(source, &MvConversionLane::logged, this,
            [this, lane](const QString& line) { onLaneLog(lane, line); });
    connect(source, &MvConversionLane::noted, this,
            [this, lane](const QString& note) { onLaneNote(lane, note); });
    connect(source, &MvConversionLane::remarked, this,
            [this, lane](const QString& remark) { onLaneRemark(lane, remark); });
}

// ---- Lane events --------------------------------------------------------------------------

void MvConversionController::onLaneStarted(int lane)
{
    // A lane without a row has no task to report on. The other handlers return in the same way,
    // except onLaneLog(), which still passes the line on.
    const int row = m_laneRow[std::size_t(lane)];
    if (row < 0)
        return;
    m_tasks[row].clock.resume();
    // The first lane to go on takes the batch out of the pause; the others find the state already
    // changed.
    if (m_state == State_Paused && !m_pauseRequested) {
        m_batchClock.resume();
        setState(State_Converting);
        // Lanes whose tasks ended during the pause take new ones.
        scheduleNextTasks();
    }
}

void MvConversionController::onLanePaused(int lane)
{
    const int row = m_laneRow[std::size_t(lane)];
    if (row < 0)
        return;
    m_tasks[row].clock.pause();
    enterPausedWhenHeld();
}

void MvConversionController::onLaneStopped(int lane, bool error, bool canceled)
{
    const int row = m_laneRow[std::size_t(lane)];
    if (row < 0)
        return;
    // Given free before any signal goes out, so that listeners asking for runningCount() or the
    // current task do not find this one.
    m_laneRow[std::size_t(lane)] = -1;
    Task& task = m_tasks[row];
    task.lane = -1;
    // A file that came out shorter than its source has still been converted to its end.
    if (!error && !canceled)
        task.clock.setDone(task.length);
    task.clock.stop();
    // Those who hear of the end find the current task among the ones still converting.
    updateCurrent();
    const QString path = task.outputPath;
    // A cancel, or a stop that was not requested here, ends the whole batch. A requested skip
    // leaves the other tasks running, unless it ended in an error: that goes to endTask() and
    // counts as failed.
    if (m_state == State_Canceling || (canceled && !task.skipRequested)) {
        task.done = 0.0;
        setTaskState(row, Task_Canceled);
        emit taskFinished(row + 1, path, error, true);
        // Stopped from elsewhere: the batch ends as after a cancel.
        if (m_state != State_Canceling)
            cancelLanes();
    } else if (task.skipRequested && !error) {
        ++m_skipped;
        task.done = 0.0;
        // It is no longer part of the batch: the rest is estimated without it.
        m_batchClock.setLength(m_batchClock.length() - task.length);
        setTaskState(row, Task_Skipped);
        emit taskFinished(row + 1, path, false, true);
    } else {
        endTask(row, error);
    }
    updateBatchDone();
    emit progressUpdated();
    // The lane is still inside its engine's stop signal: the next task starts from the loop.
    scheduleNextTasks();
}

void MvConversionController::endTask(int row, bool error)
{
    Task& task = m_tasks[row];
    // The full length counts even after a failure, since nothing of the task is left to do. If the
    // first of two tasks of 100 and 50 seconds fails at 30, the batch moves from 30 to 100 of 150.
    m_batchEnded += task.length;
    task.done = 0.0;
    if (error) {
        ++m_failed;
        const QString reason =
            task.lastLog.isEmpty() ? tr("The conversion failed.") : task.lastLog;
        setTaskState(row, Task_Failed, reason);
    } else if (m_keepSmallerSource && dropBiggerOutput(row)) {
        // dropBiggerOutput() has already set the state and the reason.
        ++m_skipped;
    } else {
        ++m_converted;
        task.percent = 100;
        setTaskState(row, Task_Done);
    }
    updateBatchDone();
    // A task whose output was removed as too big is also reported without error or cancel; its
    // taskState() tells the difference.
    emit taskFinished(row + 1, task.outputPath, error, false);
}

void MvConversionController::onLaneProgress(int lane, int seconds)
{
    const int row = m_laneRow[std::size_t(lane)];
    if (row < 0)
        return;
    Task& task = m_tasks[row];
    // The lane counts whole seconds of the task it measured when the engine started.
    const int length = m_lanes[std::size_t(lane)]->taskLength();
    // Less than a second apart is taken as rounding: 100.4 measured against 100 changes nothing.
    // If the lane says 90, a batch of 300.4 seconds becomes 290 and the task's percent counts
    // against 90.
    if (length > 0 && qAbs(length - task.length) >= 1.0) {
        m_batchClock.setLength(m_batchClock.length() - task.length + length);
        task.length = length;
        task.clock.setLength(length);
    }
    const double done = qBound(0.0, double(seconds), task.length);
    task.done = done;
    task.clock.setDone(done);
    updateBatchDone();
    // Rounded down, so 50 of 150 seconds give 33; a task without length stays at 0. Rows hear of
    // whole steps, while progressUpdated goes out for every report.
    const int percent = task.length > 0.0 ? qBound(0, int(done * 100.0 / task.length), 100) : 0;
    if (percent != task.percent) {
        task.percent = percent;
        emit taskChanged(row + 1);
    }
    emit progressUpdated();
}

void MvConversionController::onLaneLog(int lane, const QString& line)
{
    const QString text = line.trimmed();
    if (text.isEmpty())
        return;
    const int row = m_laneRow[std::size_t(lane)];
    if (row < 0) {
        emit logged(text);
        return;
    }
    // Kept without the file name, as it may become the reason shown on the task's own row.
    m_tasks[row].lastLog = text;
    emit logged(m_prefixLog ? QStringLiteral("%1: %2").arg(fileNameOf(m_tasks.at(row).outputPath),
                                                            text)
                            : text);
}

void MvConversionController::onLaneNote(int lane, const QString& note)
{
    const int row = m_laneRow[std::size_t(lane)];
    const QString text = note.trimmed();
    if (row < 0 || text.isEmpty())
        return;
    Task& task = m_tasks[row];
    // Notes add up, one to a line, and one that is already there is not added again.
    if (!task.note.split(QLatin1Char('\n')).contains(text))
        task.note = task.note.isEmpty() ? text : task.note + QLatin1Char('\n') + text;
    emit taskChanged(row + 1);
}

void MvConversionController::onLaneRemark(int lane, const QString& remark)
{
    const int row = m_laneRow[std::size_t(lane)];
    const QString text = remark.trimmed();
    if (row < 0 || text.isEmpty())
        return;
    // Unlike a note, a new remark replaces the one before.
    m_tasks[row].remark = text;
    emit taskChanged(row + 1);
}

// ---- Bookkeeping --------------------------------------------------------------------------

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
            Task task;
            // Follows the row when others are inserted, moved or removed before it, which a plain
            // index would not.
            task.index = QPersistentModelIndex(index);
            // n is the position among the outputs asked for with true, so later lookups must pass
            // true as well, as convertAgain() does.
            task.output = n;
            task.outputPath = MvConvertTask::outputPathOf(output);
            measure(task);
            tasks.append(task);
        }
    }
    return tasks;
}

// The same length the runner counts progress against, and the frame size the task encodes:
// the output's, or the first source's where the output keeps it.
void MvConversionController::measure(Task& task)
{
    // Reset first, so that a task whose row is gone ends up with no length instead of its old
    // figures.
    task.length = 0.0;
    task.pixels = 0;
    task.inputCount = 1;
    MvVideoModelItem* item = itemOf(task.index);
    const int count = item ? item->inputList(nullptr, 0) : 0;
    if (count <= 0)
        return;
    std::vector<CIInput> inputs(static_cast<std::size_t>(count));
    // The call without a buffer gave the count, this one fills the records.
    item->inputList(inputs.data(), count);
    // The inputs are merged into one output, so their lengths add up: sources of 60 and 30 seconds
    // make a task of 90.
    for (const CIInput& input : inputs)
        task.length += MvInputRecord::shownLength(input);
    task.inputCount = count;
    task.pixels = MvConvertTask::outputPixels(item, task.output);
}

void MvConversionController::scheduleNextTasks()
{
    // One round fills all the free lanes it can, so several tasks ending together need no more
    // than one.
    if (m_nextScheduled)
        return;
    m_nextScheduled = true;
    // With this object as the context, the call is dropped if the controller is destroyed first.
    QTimer::singleShot(0, this, &MvConversionController::startNextTasks);
}

void MvConversionController::setState(State state)
{
    if (m_state == state)
        return;
    // Stored before the signal, so that listeners asking state() get the new value.
    m_state = state;
    emit stateChanged(state);
}

bool MvConversionController::dropBiggerOutput(int row)
{
    const Task& task = m_tasks.at(row);
    qint64 outputBytes = 0;
    qint64 sourceBytes = 0;
    if (!MvConvertTask::removeIfBiggerThanSources(itemOf(task.index), task.output, task.outputPath,
                                                  &outputBytes, &sourceBytes))
        return false;
    setTaskState(row, Task_Skipped,
                 tr("\"%1\" came out bigger than its source (%2 bytes against %3) and was removed; "
                    "the source is kept as it is.")
                     .arg(QDir::toNativeSeparators(task.outputPath))
                     .arg(outputBytes)
                     .arg(sourceBytes));
    return true;
}

void MvConversionController::setTaskState(int row, TaskState state, const QString& reason)
{
    Task& task = m_tasks[row];
    task.state = state;
    // Replaced on every change, so a call without a reason clears the one from an earlier run.
    task.reason = reason;
    // The other states keep the percent, so a failed or canceled task still shows how far it came.
    if (state == Task_Waiting || state == Task_Converting)
        task.percent = 0;
    emit taskChanged(row + 1);
}

void MvConversionController::updateBatchDone()
{
    double running = 0.0;
    for (int row : m_laneRow) {
        if (row >= 0)
            running += m_tasks.at(row).done;
    }
    // Ended tasks count in full and converting ones as far as they are: 100 seconds ended and two
    // tasks at 20 and 35 make 155.
    m_batchClock.setDone(m_batchEnded + running);
}

void MvConversionController::updateCurrent()
{
    int first = -1;
    for (int row : m_laneRow) {
        if (row >= 0 && (first < 0 || row < first))
            first = row;
    }
    // With rows 3 and 7 converting, row 3 is the current one whatever their lanes. With none
    // converting and m_next at 8, it is row 7, the last one taken.
    if (first >= 0)
        m_current = first;
    else if (m_next > 0)
        m_current = std::min(int(m_tasks.size()), m_next) - 1;
}

void MvConversionController::finish(bool canceled)
{
    m_pauseRequested = false;
    for (Task& task : m_tasks)
        task.clock.stop();
    m_batchClock.stop();
    // What the cancel left behind is not waiting any more.
    for (int row = 0; row < m_tasks.size(); ++row) {
        if (m_tasks.at(row).state == Task_Waiting || m_tasks.at(row).state == Task_Converting)
            setTaskState(row, Task_Canceled);
    }
    // Idle before batchFinished goes out, so that a listener can call start() or convertAgain()
    // from it without being refused.
    setState(State_Idle);
    emit batchFinished(m_converted, m_failed, canceled);
}

bool MvConversionController::isValidNumber(int number) const
{
    return number >= 1 && number <= m_tasks.size();
}
