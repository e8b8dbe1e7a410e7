/*
 * Turns the options into a list of conversion tasks and runs them through the engine. prepare()
 * must come first: it checks the arguments, reads the inputs into the model and lets makeTasks()
 * list one task per output. run() then needs an event loop: startTasks() starts tasks in list
 * order while there is room, each converter's signals lead to endTask(), and that queues
 * startTasks() again. checkEnd() emits finished() once nothing runs and nothing is left to start.
 * The counters m_running, m_next and m_failed are what these methods share, and the last of them
 * decides the exit status.
 */
#include "cli/mvclibatch.h"

#include "cli/mvclireport.h"

#include "loading/mvcueitem.h"
#include "loading/mvdiscitem.h"
#include "loading/mvdiscpath.h"
#include "loading/mvdiscrows.h"
#include "loading/mvloadfilesthread.h"
#include "model/mvconverttask.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "model/mvvideomodelitemcontainer.h"

#include "session/mvtasklistsaver.h"

#include "profiles/mvfileinputfilter.h"
#include "profiles/mvprofilemodel.h"

#include "framework/josettings.h"
#include "engine/mediaconverter.h"
#include "engine/mediarecords.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// The window reads DVDs in its default title mode.
constexpr int kDvdTitleMode = 1;
constexpr int kBluRayPlaylistMode = 1;

// An invalid index has no model, so the cast gives null and so does the function; callers test for
// it.
MvVideoModelItem* itemOf(const QModelIndex& index)
{
    const auto* model = qobject_cast<const MvVideoModel*>(index.model());
    return model ? model->itemByModelIndex(index) : nullptr;
}

// Kept at 1 or more whatever Qt reports, since the lanes and the threads are reckoned from it.
int coreCount()
{
    return std::max(1, QThread::idealThreadCount());
}

} // namespace

MvCliBatch::MvCliBatch(const MvCliOptions& options, MvCliReport* report, QObject* parent)
    : QObject(parent)
    , m_options(options)
    , m_report(report)
{
}

MvCliBatch::~MvCliBatch()
{
    // Running converters are stopped and waited for by their own destructors.
    for (Task& task : m_tasks)
        delete std::exchange(task.converter, nullptr);
    // Neither has a parent, so both are deleted by hand, the model before the filter it was given.
    // The profile model is a child of the batch and goes later still, with the QObject base. After
    // an early return from prepare() both are null, which delete accepts.
    delete m_model;
    delete m_filter;
}

// The arguments are checked before anything is read, and a bad one gives 2. Inputs that fail to
// load do not end the run: they are counted as failures and the others go on. Tasks that cannot be
// listed give 1.
int MvCliBatch::prepare()
{
    m_profiles = new MvProfileModel(JoSettings::instance()->presetDir(), this);
    const QModelIndex profile = m_profiles->indexOfProfile(m_options.profile());
    if (!m_profiles->profileByModelIndex(profile)) {
        m_report->message(tr("There is no profile \"%1\" (see --list-profiles).")
                              .arg(m_options.profile()));
        return 2;
    }
    const QString outputDir = QFileInfo(m_options.outputDir()).absoluteFilePath();
    if (!QDir().mkpath(outputDir) || !QFileInfo(outputDir).isDir()) {
        m_report->message(tr("The output folder \"%1\" cannot be made.")
                              .arg(QDir::toNativeSeparators(outputDir)));
        return 2;
    }
    QStringList missing;
    // Missing paths are gathered first, so that one run names all of them and not just the first.
    QStringList inputs = expandInputs(m_options.inputs(), &missing);
    for (const QString& list : m_options.taskLists()) {
        if (!QFileInfo(list).isFile())
            missing.append(list);
    }
    if (!missing.isEmpty()) {
        for (const QString& path : std::as_const(missing))
            m_report->message(tr("\"%1\" does not exist.").arg(QDir::toNativeSeparators(path)));
        return 2;
    }

    m_filter = new MvFileInputFilter;
    m_model = new MvVideoModel;
    // No one sees the rows: their pictures would only cost time.
    m_model->setReadsThumbnails(false);
    m_model->setProfileModel(m_profiles);
    m_model->setFileInputFilter(m_filter);
    // Checked with the options already.
    m_model->setOutputNameTemplate(m_options.nameTemplate());

    // Task lists take part in the shares as inputs of their own.
    QStringList taskLists;
    for (const QString& list : m_options.taskLists())
        taskLists.append(QFileInfo(list).absoluteFilePath());
    inputs += taskLists;
    // Runs with different shards must cut the same list, so it is sorted by absolute path,
    // whatever order the arguments came in. Equal paths then stand side by side, which std::unique
    // needs; a task list that was also given as an input is left once, and is loaded as a task
    // list.
    std::sort(inputs.begin(), inputs.end());
    inputs.erase(std::unique(inputs.begin(), inputs.end()), inputs.end());
    // Every run reads every input, so that each names its outputs as one run over the whole
    // list would (two "clip.mp4" of different folders give clip.mp4 and clip(1).mp4 whatever
    // their shares), and converts only the rows of its own share's inputs.
    const QStringList shared = shareOf(inputs, m_options.shard(), m_options.shardCount());
    const QSet<QString> share(shared.cbegin(), shared.cend());
    for (const QString& path : std::as_const(inputs)) {
        const bool mine = share.contains(path);
        const int before = m_model->rowCount();
        QStringList problems;
        if (taskLists.contains(path))
            loadTaskList(path, &problems);
        else
            loadInput(path, &problems);
        // Problems in the inputs of other shares are dropped, so that a bad input is counted only
        // by the run that owns it.
        if (mine) {
            for (const QString& problem : std::as_const(problems))
                fail(QDir::toNativeSeparators(path), problem);
        }
        const int after = m_model->rowCount();
        // One input can add several rows or none. With 2 rows before and 5 after, rows 2, 3 and 4
        // get its mark. This relies on new rows being added at the end of the model.
        m_rowInShare.resize(after);
        for (int row = before; row < after; ++row)
            m_rowInShare[row] = mine;
    }
    if (!makeTasks())
        return 1;
    return 0;
}

// Paths are made absolute, so that the same file named in two ways is left once: a folder "a" and
// its file "a/x.mp4" given together yield x.mp4 a single time. Only folders that are not discs are
// walked; paths that do not exist go to missing and not into the result.
QStringList MvCliBatch::expandInputs(const QStringList& inputs, QStringList* missing)
{
    QStringList expanded;
    for (const QString& input : inputs) {
        const QFileInfo info(input);
        if (!info.exists()) {
            missing->append(input);
            continue;
        }
        const QString path = info.absoluteFilePath();
        if (info.isDir() && MvDiscPath::kindOf(path) == MvDiscPath::Files) {
            // The chain starts with the canonical root, so that a link leading back to it can be
            // told from a new folder.
            QStringList chain{ MvLoadFilesThread::canonicalFolder(path) };
            walkFolder(path, chain, expanded);
        } else {
            expanded.append(path);
        }
    }
    std::sort(expanded.begin(), expanded.end());
    expanded.erase(std::unique(expanded.begin(), expanded.end()), expanded.end());
    return expanded;
}

// The same entries and the same subfolders (no loops, no hidden ones) as Add Folder takes.
void MvCliBatch::walkFolder(const QString& folder, QStringList& chain, QStringList& files)
{
    const QFileInfoList entries = MvLoadFilesThread::folderEntries(folder);
    for (const QFileInfo& entry : entries) {
        if (!entry.isDir()) {
            files.append(entry.absoluteFilePath());
        } else if (MvLoadFilesThread::isWalkableSubFolder(entry, chain)) {
            // The chain holds just the folders from the root down to the one being walked. Without
            // removeLast() below, a finished folder would still count as an ancestor of its
            // siblings.
            chain.append(entry.canonicalFilePath());
            walkFolder(entry.filePath(), chain, files);
            chain.removeLast();
        }
    }
}

QStringList MvCliBatch::shareOf(const QStringList& inputs, int shard, int count)
{
    if (count <= 1)
        return inputs;
    // Every count-th input, so that the shares differ by one input at most.
    QStringList share;
    // shard counts from 1 and the list from 0. With 7 inputs, share 2 of 3 takes positions 1 and
    // 4, while share 1 takes 0, 3 and 6. A shard number above the count of inputs gives an empty
    // share.
    for (int i = shard - 1; i < inputs.size(); i += count)
        share.append(inputs.at(i));
    return share;
}

// Each failed input leaves exactly one problem, with a general text when the reader gave no
// reason.
void MvCliBatch::loadInput(const QString& path, QStringList* problems)
{
    QString reason;
    if (!readInput(path, &reason))
        problems->append(reason.isEmpty() ? tr("It cannot be read.") : reason);
}

// The kind of path picks the reader: a disc is loaded as a whole, a cue sheet as an item with its
// tracks, and any other path as a single file whose extension the filter must know.
bool MvCliBatch::readInput(const QString& path, QString* error)
{
    const QModelIndex profile = m_profiles->indexOfProfile(m_options.profile());
    const MvDiscPath::Kind kind = MvDiscPath::kindOf(path);
    if (kind != MvDiscPath::Files) {
        const int title = m_options.title();
        // Starts as true, so that a disc loaded without a title to look for is not refused below.
        // The shaper sets it through a reference, so it has to be called before the load returns.
        bool titleFound = true;
        // A title or playlist is known by the number its source path ends with
        // ("udvd:<root>/<number>", "ubd:<disc>/<number>"); the window lists only the titles
        // long enough to convert, in its own order.
        const MvVideoModel::DiscShaper shape = [title, &titleFound](MvDiscItem* disc) {
            if (title <= 0)
                return;
            // The slash belongs to the ending: title 2 looks for "/2", which ".../2" ends with and
            // ".../12" does not.
            const QString ending = QStringLiteral("/%1").arg(title);
            QString identity;
            for (int row = 0; row < disc->itemCount() && identity.isEmpty(); ++row) {
                const QString candidate = MvDiscRows::identity(disc->item(row));
                if (candidate.endsWith(ending))
                    identity = candidate;
            }
            titleFound = !identity.isEmpty();
            if (titleFound)
                MvDiscRows::keepOnly(disc, { identity }, nullptr);
            else
                disc->removeAll(true);
        };
        const bool loaded = kind == MvDiscPath::Dvd
                                ? m_model->loadDVDQuietly(path, kDvdTitleMode, profile, shape, error)
                                : m_model->loadBDQuietly(path, kBluRayPlaylistMode, profile, shape,
                                                         error);
        // Set after the load, so that it replaces whatever the load said about a disc the shaper
        // had emptied.
        if (!titleFound)
            *error = tr("The disc has no title %1.").arg(title);
        return loaded && titleFound;
    }
    if (MvLoadFilesThread::extensionOf(path) == QLatin1String("cue")) {
        MvCUEItem* sheet = m_model->loadCUESheetQuietly(path, profile, error);
        if (!sheet)
            return false;
        // The sheet belongs to this method until the model has accepted it, and so is deleted when
        // the insertion fails.
        if (!m_model->rootItem()->insertChildItems(QList<MvVideoModelItem*>{ sheet }, -1)) {
            delete sheet;
            *error = tr("The sheet's tracks could not be listed.");
            return false;
        }
        return true;
    }
    if (!m_filter->isInputFileExtSupported(MvLoadFilesThread::extensionOf(path))) {
        *error = tr("Not a supported file format.");
        return false;
    }
    return m_model->appendFileQuietly(path, profile, error) != nullptr;
}

// The rows come back as the window brings them back at start, with their own profiles and
// edits; a row whose source is gone, or that cannot be read, is named as a failure while the
// others convert. The file is only read.
void MvCliBatch::loadTaskList(const QString& path, QStringList* problems)
{
    MvTaskListSaver reader(m_model);
    reader.setFilePath(path);
    reader.setKeepingAside(false);
    const MvTaskListSaver::RestoreResult result = reader.restore();
    // A damaged list ends the loading here. Missing sources and damaged rows are only noted, and
    // the rows that did come back stay in the model.
    if (result.damaged) {
        problems->append(tr("The task list cannot be read: %1").arg(result.error));
        return;
    }
    for (const QString& source : result.missingSources)
        problems->append(tr("\"%1\" cannot be found or read.").arg(QDir::toNativeSeparators(source)));
    *problems += result.damagedRows;
}

// Lists the outputs of this run's share without starting any. An output that takeItemTask()
// refuses gets no task, and the same holds for an item without inputs.
bool MvCliBatch::makeTasks()
{
    QList<QModelIndex> list;
    double totalLength = 0.0;
    const QString outputDir = QFileInfo(m_options.outputDir()).absoluteFilePath();
    // Having nothing to convert is no error: the list stays empty, no task is made, and the run
    // ends with the failures counted while loading. The checks stand before
    // createConvertItemList(), which is not reached when one of them fails.
    if (m_model->canPerformConvert()
        && (!m_model->isAllItemsConvertable(nullptr) || !m_model->isAllPlugInsCheckOK(nullptr)
            || !m_model->createConvertItemList(list, totalLength, nullptr, outputDir))) {
        m_report->message(tr("The conversion could not be prepared."));
        return false;
    }
    for (const QModelIndex& index : std::as_const(list)) {
        // The index may lie below a top-level row, while m_rowInShare is kept by top-level rows
        // alone, so the parents are climbed first.
        QModelIndex top = index;
        while (top.parent().isValid())
            top = top.parent();
        if (!m_rowInShare.value(top.row(), false))
            continue;
        MvVideoModelItem* item = itemOf(index);
        const int inputs = item ? item->inputList(nullptr, 0) : 0;
        if (inputs <= 0)
            continue;
        const int outputs = item->outputCount(true);
        for (int n = 0; n < outputs; ++n) {
            std::vector<CIInput> records;
            const COOutput* output = nullptr;
            QString reason;
            // The records serve only to measure the task here and are not kept; startTask() takes
            // them again.
            if (!MvConvertTask::takeItemTask(item, n, records, output, reason))
                continue;
            Task task;
            // A plain QModelIndex must not be stored, as changes to the model can make it stale;
            // the persistent one is kept up to date by the model.
            task.index = QPersistentModelIndex(index);
            task.output = n;
            task.name = item->name();
            task.outputPath = MvConvertTask::outputPathOf(output);
            task.length = MvConvertTask::taskLength(records.data(), int(records.size()));
            task.pixels = MvConvertTask::outputPixels(item, n);
            task.inputCount = inputs;
            m_tasks.append(task);
        }
    }
    return true;
}

void MvCliBatch::run()
{
    QTimer::singleShot(0, this, &MvCliBatch::startTasks);
}

// Tasks start strictly in list order: when the next one has no room, later ones wait behind it
// even if they would fit. A task that is skipped or fails at once takes no room, so the loop
// simply goes on.
void MvCliBatch::startTasks()
{
    while (!m_stopping && m_next < m_tasks.size() && hasRoomFor(m_tasks.at(m_next)))
        startTask(m_next++);
    // Needed for a run without tasks, or one whose last tasks were skipped, where no converter is
    // left to report an end.
    checkEnd();
}

bool MvCliBatch::hasRoomFor(const Task& task) const
{
    // An idle batch has room for any task, so the list can never get stuck.
    if (m_running == 0)
        return true;
    // The automatic count is worked out for the task about to start, not for those running. With
    // --jobs 3, a third task starts beside two running ones (2 < 3) and a fourth waits.
    const int lanes = m_options.jobs() > 0
                          ? m_options.jobs()
                          : MvConvertTask::automaticLanes(coreCount(), task.pixels, task.inputCount);
    return m_running < lanes;
}

// The cores are shared out between the tasks converting at once, as the window does.
int MvCliBatch::threadsFor(const Task& task) const
{
    const int lanes = m_options.jobs() > 0
                          ? m_options.jobs()
                          : MvConvertTask::automaticLanes(coreCount(), task.pixels, task.inputCount);
    // 16 cores over 3 lanes give 5 threads each. 4 cores over 8 lanes would give 0, the value
    // passed for a single lane, so the result is raised to 1.
    return lanes <= 1 ? 0 : std::max(1, coreCount() / lanes);
}

// m_tasks is not added to or cut after prepare(), so the row caught by the lambdas below keeps
// naming the same task.
void MvCliBatch::startTask(int row)
{
    Task& task = m_tasks[row];
    const int number = row + 1;
    // Looked up when the task's turn comes, so that a file written since prepare(), even by an
    // earlier task, is seen too.
    if (QFileInfo::exists(task.outputPath) && !m_options.overwrite()) {
        if (m_options.skipExisting()) {
            m_report->skipped(number, task.outputPath,
                              tr("exists already and was left as it is"));
            // A skip does not pass through endTask(): there is no converter to release, and the
            // loop in startTasks() goes on by itself.
            task.ended = true;
            ++m_skipped;
            return;
        }
        endTask(row, true, false,
                tr("\"%1\" exists already (--overwrite replaces it, --skip-existing leaves it).")
                    .arg(QDir::toNativeSeparators(task.outputPath)));
        return;
    }
    MvVideoModelItem* item = itemOf(task.index);
    std::vector<CIInput> inputs;
    const COOutput* output = nullptr;
    QString reason;
    if (!item || !MvConvertTask::takeItemTask(item, task.output, inputs, output, reason)) {
        endTask(row, true, false, reason);
        return;
    }
    auto* converter = new MediaConverter(this);
    // The converter is set and m_running raised together, as endTask() lowers the count only when
    // it takes a converter away. This must stand before the first endTask() that follows Init().
    task.converter = converter;
    ++m_running;
    m_report->started(number, int(m_tasks.size()), task.name, task.outputPath);
    // The latest line is kept because endTask() gives it as the reason when a failure comes with
    // none.
    connect(converter, &MediaConverter::gotOutputLog, this,
            [this, row](const QString& line) { m_tasks[row].lastLog = line; });
    connect(converter, &MediaConverter::progressChanged, this, [this, row, number](int seconds) {
        Task& current = m_tasks[row];
        // With a length of 240, 60 seconds give 25 percent. The clamp holds a position past the
        // end at 100, and a length of 0 gives 0 instead of a division by zero.
        const int percent = current.length > 0 ? std::clamp(seconds * 100 / current.length, 0, 100)
                                               : 0;
        // Reported only on a change; percent starts at -1, so a first 0 is reported as well.
        if (percent != current.percent) {
            current.percent = percent;
            m_report->progress(number, current.outputPath, percent);
        }
    });
    connect(converter, &MediaConverter::convertStopped, this,
            [this, row](bool error, bool canceled) { endTask(row, error, canceled); });
    if (!converter->Init(JoSettings::instance()->presetDir(), false, QSize(), threadsFor(task))) {
        endTask(row, true, false, tr("The converter could not be prepared for \"%1\".").arg(task.name));
        return;
    }
    // Should convertStopped already have ended the task, this second endTask() returns without
    // counting it again.
    if (!MvConvertTask::addAndStart(converter, output, inputs, task.name, reason))
        endTask(row, true, false, reason);
}

void MvCliBatch::endTask(int row, bool error, bool canceled, const QString& reason)
{
    Task& task = m_tasks[row];
    // Only the first end counts, as a failed start and the converter's own signal can both arrive
    // for one task.
    if (task.ended)
        return;
    task.ended = true;
    if (MediaConverter* converter = std::exchange(task.converter, nullptr)) {
        --m_running;
        // Cut off first, so that nothing the converter still sends before its deletion reaches
        // this row.
        disconnect(converter, nullptr, this, nullptr);
        // It may still be returning from the signal that ended its task.
        converter->deleteLater();
    }
    if (error || canceled) {
        // The reason given by the caller comes first, then "stopped" for a canceled task, then the
        // converter's last log line, and a general text when all are empty.
        QString why = reason;
        if (why.isEmpty())
            why = canceled ? tr("stopped") : task.lastLog;
        if (why.isEmpty())
            why = tr("the conversion failed");
        fail(task.name, why, task.outputPath);
    } else if (!dropBiggerOutput(row)) {
        ++m_converted;
        // The source's time is set while the arguments are evaluated, so the output has its final
        // time when it is reported. An output that was dropped never gets here.
        m_report->converted(row + 1, task.outputPath, keepSourceTime(row));
    }
    // Queued and not called, so that a new task does not start inside the old converter's signal
    // or inside the loop of startTasks().
    QTimer::singleShot(0, this, &MvCliBatch::startTasks);
}

bool MvCliBatch::dropBiggerOutput(int row)
{
    if (!m_options.keepSmallerSource())
        return false;
    const Task& task = m_tasks.at(row);
    qint64 outputBytes = 0;
    qint64 sourceBytes = 0;
    // When nothing was removed, false lets endTask() count the output as converted; when it was,
    // the task is counted here as skipped, and so only once.
    if (!MvConvertTask::removeIfBiggerThanSources(itemOf(task.index), task.output, task.outputPath,
                                                  &outputBytes, &sourceBytes))
        return false;
    ++m_skipped;
    m_report->skipped(row + 1, task.outputPath,
                      tr("came out bigger than its source (%1 bytes against %2) and was removed; "
                         "the source is kept as it is")
                          .arg(outputBytes)
                          .arg(sourceBytes));
    return true;
}

// A note when the time cannot be set; a disc title has no file whose time it could take, and
// its output keeps its own.
QString MvCliBatch::keepSourceTime(int row)
{
    if (!m_options.keepModificationTime())
        return QString();
    const Task& task = m_tasks.at(row);
    std::vector<CIInput> inputs;
    const COOutput* output = nullptr;
    QString reason;
    MvVideoModelItem* item = itemOf(task.index);
    if (!item || !MvConvertTask::takeItemTask(item, task.output, inputs, output, reason))
        return QString();
    // An output joined from several sources takes the time of the first.
    const QString source = MvConvertTask::localFileOf(inputs.front().filePath);
    if (source.isEmpty() || MvConvertTask::keepModificationTime(source, task.outputPath))
        return QString();
    return tr("its modification time could not be set to its source's");
}

// m_stopping is set before the converters are told, so a queued startTasks() starts nothing more.
// Tasks not yet started are not counted as failed or skipped.
void MvCliBatch::stop()
{
    if (m_stopping)
        return;
    m_stopping = true;
    for (Task& task : m_tasks) {
        if (task.converter)
            task.converter->Stop();
    }
    // Ends the batch at once if nothing was running; otherwise the last task to end leads here
    // through startTasks().
    checkEnd();
}

// Called after every round of starts, and a queued startTasks() may still come after the end, so
// m_finished keeps finished() from being emitted twice. Tasks left in the list hold the end back
// only while the batch is not stopping.
void MvCliBatch::checkEnd()
{
    if (m_finished || m_running > 0 || (!m_stopping && m_next < m_tasks.size()))
        return;
    m_finished = true;
    m_report->finished(m_converted, m_failed, m_skipped, m_stopping);
    emit finished(exitStatus());
}

int MvCliBatch::exitStatus() const
{
    // Skipped outputs leave the status at 0; a stopped run gives 1 even if no task failed.
    return m_failed > 0 || m_stopping ? 1 : 0;
}

// Failed inputs and failed conversions are both counted here, which is how either makes the exit
// status 1. An input that could not be loaded has no output path to name.
void MvCliBatch::fail(const QString& name, const QString& reason, const QString& output)
{
    ++m_failed;
    m_report->failed(name, output, reason);
}
