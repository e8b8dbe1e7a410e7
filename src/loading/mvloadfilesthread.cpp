#include "loading/mvloadfilesthread.h"

#include "model/mvinputrecord.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"

#include "framework/joproductinfo.h"
#include "framework/joregularfile.h"
#include "engine/mediapreviewer.h"
#include "engine/mediaprobecancel.h"
#include "profiles/mvfileinputfilter.h"

#include <QDir>
#include <QFileInfo>
#include <QSemaphore>
#include <QThreadPool>

#include <cstring>
#include <deque>
#include <memory>

#include <dirent.h>

namespace {

// More probes at once gain little on ordinary disks and only hold more results in memory.
constexpr int kMaxProbesAhead = 8;

const QLatin1String kAppleScheme("apple:");

// Compares only the text after the last dot, without regard to case, so "disc.one.CUE" has the
// suffix "cue".
bool hasSuffix(const QString& path, const char* suffix)
{
    return QFileInfo(path).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

} // namespace

// What the single-file step learns about one file before anything is reported.
struct MvLoadFilesThread::Prepared
{
    enum Kind { Failed, Media, CueSheet };

    // Starts as Failed, so every early return in prepareFile() is reported as a failure with the
    // text in error.
    Kind kind = Failed;
    QString error;
    AVFileMediaInfo info{};
    QImage thumbnail;
    bool gotThumbnail = false;
    bool isMxf = false;
    QList<CIExtraInput> extraInputs;
};

// Files queued in walk order, each prepared on the pool while the ones before it are reported.
struct MvLoadFilesThread::Pipeline
{
    struct Job
    {
        QString path;
        Prepared prepared;
        // Starts at zero and is released once, after prepared is written. The loader thread reads
        // prepared only after acquiring it, so the record needs no lock.
        QSemaphore done;
    };

    QThreadPool pool;
    // Shared with the pool task, so that neither outlives the job while the other still uses it.
    std::deque<std::shared_ptr<Job>> jobs;
    int window = 1;
};

MvLoadFilesThread::MvLoadFilesThread(QObject* parent)
    : QThread(parent)
{
}

MvLoadFilesThread::~MvLoadFilesThread()
{
    // The flag must be set before the wait, or the destructor would sit through the whole
    // remaining list. The wait itself is needed because run() and its pool tasks use this object's
    // members.
    cancel();
    wait();
}

void MvLoadFilesThread::setLoadParams(const QStringList& files, bool audioRequired,
                                      const QSize& thumbnailSize, MvFileInputFilter* filter,
                                      MvVideoModel* model,
                                      const QList<QModelIndex>& profileIndexes)
{
    m_fileList = files;
    m_audioRequired = audioRequired;
    m_thumbnailSize = thumbnailSize;
    m_inputFilter = filter;
    m_model = model;
    m_profileIndexes = profileIndexes;
    // Drops the profiles of an earlier request; resolvedProfile() then gives null for every index
    // until setRequest() stores a new one.
    m_request = MvLoadFilesRequest();
    m_nameWithProfile = model && model->outputNameWithProfileName();
    // Read here, on the caller's side, so that the running thread need not ask the model for it.
    m_targetThread = model ? model->thread() : nullptr;
}

void MvLoadFilesThread::setRequest(const MvLoadFilesRequest& request, const QSize& thumbnailSize,
                                   MvFileInputFilter* filter, MvVideoModel* itemModel)
{
    // Has to come first: it clears m_request and takes the naming flag from the model, and the two
    // assignments below replace both with the request's own values.
    setLoadParams(request.files, request.audioRequired, thumbnailSize, filter, itemModel,
                  request.profileIndexes);
    m_request = request;
    m_nameWithProfile = request.outputNameWithProfileName;
}

const MvProfileItem* MvLoadFilesThread::resolvedProfile(const QModelIndex& profileIndex) const
{
    return m_request.resolvedProfile(profileIndex);
}

void MvLoadFilesThread::cancel()
{
    // Callable from another thread, since the flag is atomic. No method here clears it, so a
    // canceled object that is started again reports nothing.
    m_cancel.store(true);
}

bool MvLoadFilesThread::isCancelled() const
{
    return m_cancel.load();
}

// ---- Walking ------------------------------------------------------------------------------

void MvLoadFilesThread::run()
{
    Pipeline pipeline;
    // One probe per core within 1 to 8: 4 cores give a window of 4, 16 cores give 8.
    pipeline.window = qBound(1, QThread::idealThreadCount(), kMaxProbesAhead);
    pipeline.pool.setMaxThreadCount(pipeline.window);

    for (const QString& path : std::as_const(m_fileList)) {
        const QFileInfo info(path);
        bool goOn = true;
        if (info.isDir()) {
            // The chain starts with the folder itself, so a link further down that points back to
            // it is recognized.
            QStringList chain{ canonicalFolder(path) };
            goOn = walkFolder(path, chain, pipeline);
        } else {
            // A path that names nothing (a typo on the command line, a file gone since it was
            // chosen) is listed with its reason rather than dropped without a word.
            goOn = queueFile(path, pipeline);
        }
        if (!goOn || isCancelled())
            break;
    }
    // The walk leaves up to window - 1 files unreported, because queueFile() only finishes jobs
    // once the window is full.
    while (!pipeline.jobs.empty() && !isCancelled())
        finishOldest(pipeline);
    // Must run before pipeline goes out of scope on every path, canceled or not, as pool tasks
    // still use this object.
    discardPending(pipeline);
}

bool MvLoadFilesThread::walkFolder(const QString& folder, QStringList& chain, Pipeline& pipeline)
{
    for (const QString& path : namesNotText(folder)) {
        if (!queueFailure(path, nameNotTextReason(), pipeline))
            return false;
    }
    const QFileInfoList entries = folderEntries(folder);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) {
            if (isWalkableSubFolder(entry, chain)) {
                chain.append(entry.canonicalFilePath());
                const bool complete = walkFolder(entry.filePath(), chain, pipeline);
                chain.removeLast();
                if (!complete)
                    return false;
            }
        } else if (!queueFile(entry.filePath(), pipeline)) {
            return false;
        }
        if (isCancelled())
            return false;
    }
    return true;
}

bool MvLoadFilesThread::queueFile(const QString& path, Pipeline& pipeline)
{
    auto job = std::make_shared<Pipeline::Job>();
    job->path = path;
    pipeline.jobs.push_back(job);
    pipeline.pool.start([this, job] {
        // A cancel ends the probe in hand too, not only the ones not yet started.
        const MediaProbeCancel cancelScope(&m_cancel);
        job->prepared = prepareFile(job->path);
        job->done.release();
    });
    return drainToWindow(pipeline);
}

// A file that fails before it is probed is reported in its turn, like every other.
bool MvLoadFilesThread::queueFailure(const QString& path, const QString& reason, Pipeline& pipeline)
{
    auto job = std::make_shared<Pipeline::Job>();
    job->path = path;
    job->prepared.error = reason;
    job->done.release();
    pipeline.jobs.push_back(job);
    return drainToWindow(pipeline);
}

bool MvLoadFilesThread::drainToWindow(Pipeline& pipeline)
{
    while (int(pipeline.jobs.size()) >= pipeline.window && !isCancelled())
        finishOldest(pipeline);
    return !isCancelled();
}

void MvLoadFilesThread::finishOldest(Pipeline& pipeline)
{
    const std::shared_ptr<Pipeline::Job> job = pipeline.jobs.front();
    pipeline.jobs.pop_front();
    // Sent before the wait, so listeners can show the name while the probe is still running.
    emit startLoadSingleFile(job->path);
    // A cancel during this wait does not skip the report: the job was already announced, so
    // whatever prepareFile() returned for it is passed on.
    job->done.acquire();
    reportFile(job->path, job->prepared);
}

// Probes under way see the cancel flag and end soon; their results are dropped.
void MvLoadFilesThread::discardPending(Pipeline& pipeline)
{
    // Tasks removed here never release their semaphore, so no job may be waited for afterwards.
    // Those already running are waited for below.
    pipeline.pool.clear();
    pipeline.pool.waitForDone();
    pipeline.jobs.clear();
}

// ---- The single-file step -----------------------------------------------------------------

// Runs on the pool: reads only what does not change while the thread runs.
MvLoadFilesThread::Prepared MvLoadFilesThread::prepareFile(const QString& path) const
{
    Prepared prepared;
    // Said before the name's extension is judged: a mistyped path is missing, not unsupported.
    if (!isApplePath(path) && !QFileInfo::exists(path)) {
        prepared.error = tr("File doesn't exist.");
        return prepared;
    }
    if (m_inputFilter && !m_inputFilter->isInputFileExtSupported(extensionOf(path))) {
        prepared.error = tr("Unsupported file formats.");
        return prepared;
    }
    if (hasSuffix(path, "cue")) {
        if (JoProductInfo::instance()->extendParam(QStringLiteral("isCUEFileUnsupported")).toInt()
            == 1) {
            prepared.error = tr("Unsupported file formats.");
            return prepared;
        }
        // A pipe named like a sheet would keep the reader waiting for a writer.
        prepared.error = JoRegularFile::refusal(path);
        if (!prepared.error.isEmpty())
            return prepared;
        prepared.kind = Prepared::CueSheet;
        return prepared;
    }
    if (!probeFile(path, prepared.error, m_audioRequired, &prepared.info, prepared.thumbnail,
                   prepared.gotThumbnail))
        return prepared;
    prepared.kind = Prepared::Media;
    prepared.isMxf = hasSuffix(path, "mxf");
    if (prepared.isMxf && prepared.info.hasVideo)
        prepared.extraInputs = findMxfExtraAudio(path);
    return prepared;
}

bool MvLoadFilesThread::probeFile(const QString& path, QString& error, bool audioRequired,
                                  AVFileMediaInfo* info, QImage& thumbnail,
                                  bool& gotThumbnail) const
{
    // Repeated from prepareFile() because this method is also called directly, for instance for
    // the extra audio files.
    if (!QFileInfo::exists(path) && !isApplePath(path)) {
        error = tr("File doesn't exist.");
        return false;
    }
    QString reason;
    if (!MediaPreviewer::GetFileInfoAndThumbnail(path, info, m_thumbnailSize, thumbnail,
                                                 gotThumbnail, &reason)) {
        error = reason.isEmpty() ? tr("Failed to load file.") : reason;
        return false;
    }
    const bool hasVideo = info->hasVideo != 0;
    const bool hasAudio = info->audioStreamCount > 0;
    if (!hasVideo && !hasAudio) {
        error = tr("No video and audio found.");
        return false;
    }
    if (audioRequired && !hasAudio) {
        error = tr("No audio found.");
        return false;
    }
    // The smallest accepted size is 16 x 16; 1920 x 15 is refused. Files with sound only are not
    // measured.
    if (hasVideo && (info->width <= 15 || info->height <= 15)) {
        error = tr("Video width or height is less than 16.");
        return false;
    }
    return true;
}

// Cameras that record to MXF keep the sound of ".../VIDEO/clip.mxf" in ".../AUDIO/clip*.mxf".
QList<CIExtraInput> MvLoadFilesThread::findMxfExtraAudio(const QString& videoPath) const
{
    QList<CIExtraInput> extras;
    const QFileInfo video(videoPath);
    QString folder = video.absolutePath();
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only the last folder counts, and case matters: "/card/VIDEO" and "/card/VIDEO1" qualify,
    // "/VIDEO/day1" does not.
    if (!folder.mid(folder.lastIndexOf(QLatin1Char('/'))).contains(QLatin1String("VIDEO")))
        return extras;
    const QDir audioDir(folder + QLatin1String("/../AUDIO"));
    if (!audioDir.exists())
        return extras;
    const QString stem = video.completeBaseName();
    const QFileInfoList entries = audioDir.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (extras.size() == CI_MAX_EXTRA_INPUTS)
            break;
        // The stem may stand anywhere in the name, so "0001.mxf" picks up both "000100.mxf" and
        // "000101.mxf", in name order, up to the limit above.
        if (!entry.fileName().contains(stem))
            continue;
        const QString path = QDir::cleanPath(entry.absoluteFilePath());
        CIExtraInput extra;
        std::memset(&extra, 0, sizeof extra);
        QString error;
        QImage thumbnail;
        bool gotThumbnail = false;
        // The stream count is tested as well because the probe accepts silent video when audio is
        // not required. A file that fails is left out without failing the clip.
        if (!probeFile(path, error, m_audioRequired, &extra.mediaInfo, thumbnail, gotThumbnail)
            || extra.mediaInfo.audioStreamCount <= 0)
            continue;
        // A cut path would name some other file.
        if (!MvInputRecord::copyUtf8(extra.filePath, QLatin1String("ufile:") + path))
            continue;
        extra.reserved = 0;
        extras.append(extra);
    }
    return extras;
}

void MvLoadFilesThread::reportFile(const QString& path, Prepared& prepared)
{
    switch (prepared.kind) {
    case Prepared::Failed:
        emit loadFileResult(path, false, prepared.error, nullptr);
        return;
    case Prepared::CueSheet:
        reportCueSheet(path);
        return;
    case Prepared::Media:
        break;
    }
    // Each profile gets its own item and its own success signal: three profiles give three results
    // for one path, whereas a failed file gives one. An empty profile list reports nothing for a
    // good file.
    for (const QModelIndex& profileIndex : std::as_const(m_profileIndexes)) {
        auto* item = new MvVideoItem(m_model);
        item->setNameWithProfile(m_nameWithProfile);
        item->setResolvedProfile(resolvedProfile(profileIndex));
        if (prepared.isMxf)
            item->loadFromInfoWithExtras(path, profileIndex, prepared.info, prepared.extraInputs,
                                         prepared.thumbnail, prepared.gotThumbnail);
        else
            item->loadFromInfo(path, profileIndex, prepared.info, prepared.thumbnail,
                               prepared.gotThumbnail);
        // Must come before the signal, since an object can only be pushed away from the thread it
        // lives in and the receiver may use the item at once. The pointer is not kept here
        // afterwards.
        moveItemToThread(item, targetThread());
        emit loadFileResult(path, true, prepared.error, item);
    }
}

// A sheet gives one item per profile, or nothing: a sheet without a usable track adds no row
// and no failure line.
void MvLoadFilesThread::reportCueSheet(const QString& path)
{
    // The sheet's files are probed here, on the loader's own thread: a cancel ends the probe
    // in hand, as it does in the pool.
    const MediaProbeCancel cancelScope(&m_cancel);
    for (const QModelIndex& profileIndex : std::as_const(m_profileIndexes)) {
        if (isCancelled())
            return;
        MvCUEItem* item = nullptr;
        QString error;
        if (loadCUEFile(path, error, m_audioRequired, profileIndex, item) && item)
            emit loadedCUEFile(item, path);
    }
}

QThread* MvLoadFilesThread::targetThread() const
{
    // Without a model this falls back to the thread the QThread object itself lives in, which is
    // not the one run() executes on.
    return m_targetThread ? m_targetThread : thread();
}

// ---- Helpers shared with the model's counting ---------------------------------------------

QFileInfoList MvLoadFilesThread::folderEntries(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot,
                                      QDir::DirsLast);
}

// Read from the system itself: Qt's listings pass over names it cannot decode.
QStringList MvLoadFilesThread::namesNotText(const QString& folder)
{
    QStringList paths;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return paths;
    const QDir shown(folder);
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // Hidden entries are not walked either.
        if (name.startsWith('.'))
            continue;
        const QString decoded = QFile::decodeName(name);
        if (QFile::encodeName(decoded) != name)
            paths.append(shown.filePath(decoded));
    }
    ::closedir(dir);
    paths.sort();
    return paths;
}

QString MvLoadFilesThread::nameNotTextReason()
{
    return tr("The file name is not valid text; rename the file to add it.");
}

bool MvLoadFilesThread::isWalkableSubFolder(const QFileInfo& entry, const QStringList& chain)
{
    // Empty for a dangling link. With the chain "/a", "/a/b", a link in b that leads to "/a"
    // resolves to a folder in the chain and is refused, which stops endless recursion.
    const QString canonical = entry.canonicalFilePath();
    return !canonical.isEmpty() && !chain.contains(canonical);
}

QString MvLoadFilesThread::canonicalFolder(const QString& folder)
{
    return QFileInfo(folder).canonicalFilePath();
}

bool MvLoadFilesThread::isApplePath(const QString& path)
{
    return path.startsWith(kAppleScheme, Qt::CaseInsensitive);
}

QString MvLoadFilesThread::extensionOf(const QString& path)
{
    if (!isApplePath(path))
        return QFileInfo(path).suffix();
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // "apple:IMG_1.MOV" gives "MOV"; a name without a dot gives an empty extension.
    return dot < 0 ? QString() : path.mid(dot + 1);
}

void MvLoadFilesThread::moveItemToThread(MvVideoModelItem* item, QThread* target)
{
    if (!item)
        return;
    // Qt refuses to move an object that has a parent, and such a child follows its parent anyway.
    // The thread check skips items that have already moved, which can no longer be moved from
    // here.
    if (!item->parent() && item->thread() == QThread::currentThread())
        item->moveToThread(target);
    // The rows are visited even when the item itself was moved or skipped, because an item below
    // need not be its QObject child and would otherwise stay behind on the loader thread.
    const int rows = item->itemCount();
    for (int row = 0; row < rows; ++row)
        moveItemToThread(item->item(row), target);
}
