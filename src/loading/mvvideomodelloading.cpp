// The task model's file loading: requests, counting, the loader thread's reports and the
// synchronous walk for derived models.

#include "model/mvvideomodel.h"

#include "loading/mvaddfileprocessingdlg.h"
#include "loading/mvaddfileresultdlg.h"
#include "loading/mvcueitem.h"
#include "loading/mvloadfilesrequest.h"
#include "loading/mvloadfilesthread.h"
#include "model/mvitemtreewalk.h"
#include "model/mvmediaitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvmediaoutputitemcontainer.h"
#include "model/mvoutputnameindex.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodelitemcontainer.h"

#include "profiles/mvfileinputfilter.h"
#include "profiles/mvprofilemodel.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QTimer>

#include <utility>

namespace {

// Just long enough for the caller to return: a request starts from the event loop, not inside the
// call that made it.
constexpr int kScheduleDelayMs = 1;
const QSize kLoadThumbnailSize(160, 120);

} // namespace

// ---- Requests -----------------------------------------------------------------------------

bool MvVideoModel::appendFile(const QString& path, bool audioRequired,
                              const QModelIndex& profileIndex, QWidget* parent)
{
    // Only the last argument sets a single file apart from a list: it gives the processing dialog
    // its "Add File" title.
    return appendFilesWithProfiles({ path }, audioRequired, { profileIndex }, false, false, parent,
                                   true);
}

bool MvVideoModel::appendFiles(const QStringList& paths, bool audioRequired,
                               const QModelIndex& profileIndex, QWidget* parent)
{
    return appendFilesWithProfiles(paths, audioRequired, { profileIndex }, false, false, parent,
                                   false);
}

bool MvVideoModel::loadFolder(const QString& path, bool audioRequired,
                              const QModelIndex& profileIndex, QWidget* parent)
{
    // A folder travels as an ordinary path in the list; countLoadFiles recognises it with isDir()
    // and walks it.
    return appendFiles({ path }, audioRequired, profileIndex, parent);
}

// A request made while another waits or runs is queued behind it, never merged into it.
bool MvVideoModel::appendFilesWithProfiles(const QStringList& paths, bool audioRequired,
                                           const QList<QModelIndex>& profileIndexes,
                                           bool outputNameWithProfileName, bool,
                                           QWidget* parent, bool singleFileTitle)
{
    auto request = std::make_shared<MvLoadFilesRequest>();
    request->files = paths;
    request->audioRequired = audioRequired;
    request->profileIndexes = profileIndexes;
    request->parentWidget = parent;
    request->singleFileTitle = singleFileTitle;
    request->outputNameWithProfileName = outputNameWithProfileName;
    m_loadFilesRequests.append(request);
    // A timer is started for each request, even while another one runs; appendFilesImpl then
    // simply returns. The result true means queued, not loaded: failures come later through
    // filesFailedToLoad.
    QTimer::singleShot(kScheduleDelayMs, this, &MvVideoModel::appendFilesImpl);
    return true;
}

// Runs the oldest waiting request. The dialogs' event loops may call this again meanwhile;
// such a call leaves the request to the one that is running, which starts the next when done.
void MvVideoModel::appendFilesImpl()
{
    // A set m_loadRequest marks a load in progress. If A and B are queued together, the first
    // timer takes A, the second fires inside the loop of A's dialog and returns here, and B is
    // started by the timer at the end of A's run.
    if (m_loadRequest || m_loadFilesRequests.isEmpty())
        return;
    m_loadRequest = m_loadFilesRequests.takeFirst();
    m_outputNameWithProfileName = m_loadRequest->outputNameWithProfileName;

    // Blocks until the load is over, result box included, since the dialogs run their own event
    // loops inside it. Only then may the request be released.
    runLoadFilesRequest();

    m_outputNameWithProfileName = false;
    m_loadRequest.reset();
    if (!m_loadFilesRequests.isEmpty())
        QTimer::singleShot(kScheduleDelayMs, this, &MvVideoModel::appendFilesImpl);
}

// The paths are gone through twice: counted here on the view's thread to give the progress bar its
// maximum, then loaded by the thread while exec() runs the loop that delivers its queued reports.
void MvVideoModel::runLoadFilesRequest()
{
    // The parent may go while the dialog's event loops run, and take the dialog with it.
    QPointer<MvAddFileProcessingDlg> dialog =
        new MvAddFileProcessingDlg(m_loadRequest->parentWidget);
    m_addFileProcessingDlg = dialog;
    dialog->setModal(true);
    dialog->showProgressPage(false);
    if (m_loadRequest->singleFileTitle)
        dialog->setWindowTitle(tr("Add File"));
    dialog->adjustSize();
    dialog->show();
    QCoreApplication::processEvents();

    int count = 0;
    // The events processed above may already have taken the dialog, so it is tested before it is
    // passed on. When counting ends early no thread has been started, and the dialog is all there
    // is to clear away.
    if (!dialog || !countLoadFiles(dialog, count)) {
        delete dialog.data();
        m_addFileProcessingDlg = nullptr;
        return;
    }

    dialog->showProgressPage(true);
    dialog->setMaximum(count);
    // Connected only now because there is no thread to cancel before; during the count a cancel is
    // noticed by polling isCancelled().
    connect(dialog.data(), &MvAddFileProcessingDlg::userCancelProcess, this,
            &MvVideoModel::onUserCancelAddFileProcess);
    startLoadFilesThread();

    // In the normal course onLoadFileThreadFinished accepts the dialog and clears
    // m_loadFilesThread before control returns here, so the wait below ends at once.
    dialog->exec();
    waitForLoadFilesThread();
    delete dialog.data();
    m_addFileProcessingDlg = nullptr;
}

// False when the user cancelled while the files were counted.
bool MvVideoModel::countLoadFiles(MvAddFileProcessingDlg* dialog, int& count)
{
    // Counting processes events, in which the dialog may be deleted. The raw pointer cannot show
    // that; the guard turns null.
    QPointer<MvAddFileProcessingDlg> guard(dialog);
    for (const QString& path : std::as_const(m_loadRequest->files)) {
        const QFileInfo info(path);
        if (info.isDir())
            scanSubDirFolder(dialog, path, m_loadRequest->audioRequired, count);
        else
            ++count;   // a path that names nothing is counted too: it gets a line of its own
        // Also catches a cancel inside a folder, whose result is not looked at above. Two files
        // and a folder holding three more give a count of 5.
        if (!guard || guard->isCancelled())
            return false;
    }
    return true;
}

bool MvVideoModel::scanSubDirFolder(MvAddFileProcessingDlg* dialog, const QString& folder,
                                    bool, int& count)
{
    // The chain starts with the top folder itself, so that a link further down leading back to it
    // is recognised.
    QStringList chain{ MvLoadFilesThread::canonicalFolder(folder) };
    return scanFolder(dialog, folder, count, chain);
}

// Sub-folders that lead back into the chain are not entered, so that a symbolic link loop
// ends; the loader thread skips the same ones.
bool MvVideoModel::scanFolder(MvAddFileProcessingDlg* dialog, const QString& folder, int& count,
                              QStringList& chain)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QPointer<MvAddFileProcessingDlg> guard(dialog);
    // The synchronous walk reports each of these names as a failure, so they take a place in the
    // count as well.
    count += int(MvLoadFilesThread::namesNotText(folder).size());
    const QFileInfoList entries = MvLoadFilesThread::folderEntries(folder);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) {
            if (MvLoadFilesThread::isWalkableSubFolder(entry, chain)) {
                chain.append(entry.canonicalFilePath());
                scanFolder(dialog, entry.filePath(), count, chain);
                // The chain is the path down to the present folder, not a list of all folders
                // seen. Without this step a finished folder would still stand in it while its
                // neighbours are checked.
                chain.removeLast();
            }
        } else {
            // Only files add to the count, not the folders themselves: two files beside a
            // sub-folder of three make 5.
            ++count;
        }
        QCoreApplication::processEvents();
        // The raw pointer is only compared with null here: it tells a walk that never had a
        // dialog, which cannot be cancelled, from one whose dialog has gone. The same test ends
        // each outer level after a nested scan was cancelled.
        if (dialog && (!guard || guard->isCancelled()))
            return false;
    }
    return true;
}

void MvVideoModel::startLoadFilesThread()
{
    // The items the thread builds take their default pictures from the view, which reads them
    // on first use: read here, on the view's thread.
    loadDefaultThumbnails();

    // Looked up here, so that the thread needs nothing of the model while it runs.
    m_loadRequest->resolveProfiles(m_profileModel);
    auto* thread = new MvLoadFilesThread;
    m_loadFilesThread = thread;
    thread->setRequest(*m_loadRequest, kLoadThumbnailSize, m_fileInputFilter, this);
    // Queued, so that the slots run on the model's thread and in the order of emission. The
    // thread's reports are therefore handled before its finished(), and pendingItems is complete
    // when the end is dealt with. Connecting before start() keeps early reports from being lost.
    connect(thread, &QThread::finished, this, &MvVideoModel::onLoadFileThreadFinished,
            Qt::QueuedConnection);
    connect(thread, &MvLoadFilesThread::startLoadSingleFile, this,
            &MvVideoModel::onLoadSingleFileStarted, Qt::QueuedConnection);
    connect(thread, &MvLoadFilesThread::loadFileResult, this, &MvVideoModel::onGotSingleFileInfo,
            Qt::QueuedConnection);
    connect(thread, &MvLoadFilesThread::loadedCUEFile, this, &MvVideoModel::onLoadedCUEFile,
            Qt::QueuedConnection);
    thread->start(QThread::InheritPriority);
}

// The processing dialog's loop normally lasts until the thread has finished; when it ended
// early (the dialog went with its parent, or a test answered it), the thread is still waited
// for, so that its items and its end are never left behind.
void MvVideoModel::waitForLoadFilesThread()
{
    // WaitForMoreEvents sleeps until something arrives, so the loop does not spin. The queued
    // finished() wakes it, and onLoadFileThreadFinished clears the pointer that ends it.
    while (m_loadFilesThread)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void MvVideoModel::loadDefaultThumbnails() const
{
    // The returned pictures are dropped on purpose: the calls are made for the first read alone.
    imgThumbVideoImage();
    imgThumbVideoImageSmall();
    imgThumbAudioImage();
    imgThumbAudioImageSmall();
    imgThumbCueImage();
    imgThumbCueImageSmall();
}

// ---- Reports of the loader thread ---------------------------------------------------------

void MvVideoModel::onLoadSingleFileStarted(QString strFilePath)
{
    // Reports are queued and may arrive after the dialog has gone with its parent; the load itself
    // goes on without it.
    if (!m_addFileProcessingDlg)
        return;
    m_addFileProcessingDlg->setProcessingFilePath(strFilePath);
    m_addFileProcessingDlg->setResultText(tr("Processing"));
}

void MvVideoModel::onGotSingleFileInfo(QString strFilePath, bool bLoadResult, QString strError,
                                       MvVideoItem* pMvVideoItem)
{
    // All three are needed: a result reported as good but without an item is counted as a failure.
    const bool succeeded = bLoadResult && pMvVideoItem && m_loadRequest;
    if (!m_loadRequest) {
        delete pMvVideoItem; // a report without a request in progress has nowhere to go
        return;
    }
    if (succeeded) {
        // The item learns its parent now but joins the tree only in onLoadFileThreadFinished,
        // where all pending items are inserted together.
        pMvVideoItem->setParentItem(m_root);
        m_loadRequest->pendingItems.append(pMvVideoItem);
        ++m_loadRequest->succeeded;
    } else {
        // The slot owns the item whatever the result, so one that comes with a failed load is
        // deleted here; deleting null does nothing.
        delete pMvVideoItem;
        ++m_loadRequest->failed;
        // Paths and reasons grow together, so that the same index in both lists belongs to the
        // same file.
        m_loadRequest->failedPaths.append(strFilePath);
        m_loadRequest->failedReasons.append(strError);
    }
    if (!m_addFileProcessingDlg)
        return;
    m_addFileProcessingDlg->setResultText(succeeded ? tr("Succeeded") : tr("Failed"));
    // Progress counts files dealt with, not files loaded: 3 succeeded and 1 failed out of 10 show
    // as 4.
    m_addFileProcessingDlg->setValue(m_loadRequest->succeeded + m_loadRequest->failed);
}

void MvVideoModel::onLoadedCUEFile(MvCUEItem* pCUEItem, QString)
{
    if (!pCUEItem)
        return;
    if (!m_loadRequest) {
        delete pCUEItem;
        return;
    }
    pCUEItem->setParentItem(m_root);
    pCUEItem->setThumbnail(imgThumbCueImage());
    pCUEItem->setDecorationThumbnail(imgThumbCueImageSmall());
    // Sheets go into the same list as the video items, which keeps the order of arrival across
    // both kinds. A sheet moves the progress by one.
    m_loadRequest->pendingItems.append(pCUEItem);
    ++m_loadRequest->succeeded;
    if (!m_addFileProcessingDlg)
        return;
    m_addFileProcessingDlg->setResultText(tr("Succeeded"));
    m_addFileProcessingDlg->setValue(m_loadRequest->succeeded + m_loadRequest->failed);
}

// Loads on the calling thread without request or dialog and puts the item at the end of the tree
// at once. The result is null on failure, with the reason in error, which must point to a string
// because it is passed on by reference.
MvVideoModelItem* MvVideoModel::appendFileQuietly(const QString& path,
                                                  const QModelIndex& profileIndex, QString* error,
                                                  bool audioRequired)
{
    auto* item = new MvVideoItem(this);
    item->setParentItem(m_root);
    if (!item->loadFromFile(path, *error, audioRequired, profileIndex)) {
        // The item has a parent but was not inserted yet, so a file that fails leaves the list of
        // children as it was.
        delete item;
        return nullptr;
    }
    m_root->insertChildItem(item, -1);
    return item;
}

// Unlike appendFileQuietly this does not insert the sheet: the caller gets an item that has the
// root as its parent but is not among the root's children yet.
MvCUEItem* MvVideoModel::loadCUESheetQuietly(const QString& path, const QModelIndex& profileIndex,
                                              QString* error)
{
    if (!QFileInfo(path).isFile()) {
        *error = tr("File doesn't exist.");
        return nullptr;
    }
    loadDefaultThumbnails();
    // Used as a plain object on the calling thread: loadCUEFile is called directly and start() is
    // not, so there are no queued reports to wait for.
    MvLoadFilesThread loader;
    loader.setLoadParams({ path }, false, kLoadThumbnailSize, m_fileInputFilter, this,
                         { profileIndex });
    MvCUEItem* sheet = nullptr;
    QString reason;
    if (!loader.loadCUEFile(path, reason, false, profileIndex, sheet) || !sheet) {
        *error = reason;
        return nullptr;
    }
    sheet->setParentItem(m_root);
    sheet->setThumbnail(imgThumbCueImage());
    sheet->setDecorationThumbnail(imgThumbCueImageSmall());
    return sheet;
}

void MvVideoModel::onUserCancelAddFileProcess()
{
    // Only asks the thread to stop. The end still comes through finished(), so items reported
    // before the cancel are kept and inserted.
    if (m_loadFilesThread)
        m_loadFilesThread->cancel();
}

void MvVideoModel::onLoadFileThreadFinished()
{
    // Taking the list out of the request leaves it empty there, so the items are handed to the
    // tree once.
    const QList<MvVideoModelItem*> items =
        m_loadRequest ? std::exchange(m_loadRequest->pendingItems, {}) : QList<MvVideoModelItem*>();
    // Must come before the insertion, so that the items enter the tree with their final names.
    nameLoadedOutputs(items);
    if (!items.isEmpty())
        m_root->insertChildItems(items, -1);

    // Accepted before the result box opens, so that the two dialogs do not stand on the screen
    // together.
    if (m_addFileProcessingDlg)
        m_addFileProcessingDlg->accept();
    m_addFileProcessingDlg = nullptr;

    if (m_loadRequest && m_loadRequest->failed > 0) {
        emit filesFailedToLoad(m_loadRequest->failedPaths, m_loadRequest->failedReasons);
        showAddFileResult();
    }

    // Clearing the pointer is what lets waitForLoadFilesThread end, so it comes after the items
    // are inserted and the failures shown.
    if (MvLoadFilesThread* thread = std::exchange(m_loadFilesThread, nullptr)) {
        // finished() comes just before the thread's very end; deleting it earlier would abort.
        thread->wait();
        thread->deleteLater();
    }

    // Sent when the thread is already gone: loadFilesThread() is null for the receivers, while
    // isLoadingFiles() is still true because appendFilesImpl releases the request later.
    if (m_loadRequest && m_loadRequest->succeeded > 0)
        emit filesAppended();
}

// Needs a request in progress. The box runs its own event loop, in which timers of later requests
// may fire; the request still set turns them away.
void MvVideoModel::showAddFileResult()
{
    MvAddFileResultDlg dialog(m_loadRequest->parentWidget);
    dialog.setModal(true);
    dialog.setInfoText(tr("Failed: %1").arg(m_loadRequest->failed));
    dialog.setErrorList(m_loadRequest->failedPaths, m_loadRequest->failedReasons);
    dialog.show();
    dialog.exec();
}

// Items built on the loader thread could not see the tree, nor each other: their outputs are
// named here, in arrival order, as if each had joined the tree in turn.
void MvVideoModel::nameLoadedOutputs(const QList<MvVideoModelItem*>& items)
{
    QList<MvMediaOutputItem*> outputs;
    for (MvVideoModelItem* item : items)
        outputs += outputsBelow(item);
    // Holds whole file names with extension, so "clip.mp4" does not stand in the way of
    // "clip.mkv".
    QSet<QString> taken;
    // Nothing between this and endChangeBatch may return early, or the batch would stay open.
    beginChangeBatch();
    for (MvMediaOutputItem* output : std::as_const(outputs)) {
        const QString base = output->baseName();
        const QString extension = output->extension();
        // A candidate is free when no earlier output of this load has it and
        // buildUsableOutputBaseName gives it back unchanged. If "clip" is taken, numberedName is
        // tried with 1, then 2, and so on, each time from the base, so that numbers do not pile up
        // on one another.
        QString candidate = base;
        for (int i = 1; taken.contains(candidate + extension)
             || buildUsableOutputBaseName(output, candidate, extension) != candidate;
             ++i)
            candidate = MvOutputNameIndex::numberedName(base, i);
        output->renumberIfNotEdited(candidate);
        // The name is read back from the output rather than taken from the candidate, since the
        // output may have kept another one.
        taken.insert(output->outputFileName());
    }
    endChangeBatch();
}

// ---- State of the request in progress -----------------------------------------------------

MvAddFileProcessingDlg* MvVideoModel::addFileProcessingDlg() const
{
    return m_addFileProcessingDlg.data();
}

MvLoadFilesThread* MvVideoModel::loadFilesThread() const
{
    // Null when no load runs, and again once the end of the thread has been handled; callers
    // should not keep the pointer.
    return m_loadFilesThread;
}

bool MvVideoModel::isLoadingFiles() const
{
    // True from the moment a request is queued, also in the short gaps between two requests.
    return m_loadRequest || !m_loadFilesRequests.isEmpty();
}

// ---- Synchronous loading ------------------------------------------------------------------

bool MvVideoModel::loadSubDirFiles(MvAddFileProcessingDlg* dialog, const QString& folder,
                                   bool audioRequired, int& succeeded, int& failed,
                                   QStringList& failedPaths, QStringList& failedReasons)
{
    // The chain starts as in scanSubDirFolder, so that counting and loading walk the same folders.
    QStringList chain{ MvLoadFilesThread::canonicalFolder(folder) };
    return loadFolderFiles(dialog, folder, audioRequired, succeeded, failed, failedPaths,
                           failedReasons, chain);
}

// False when the folder does not exist or the dialog was cancelled.
bool MvVideoModel::loadFolderFiles(MvAddFileProcessingDlg* dialog, const QString& folder,
                                   bool audioRequired, int& succeeded, int& failed,
                                   QStringList& failedPaths, QStringList& failedReasons,
                                   QStringList& chain)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QPointer<MvAddFileProcessingDlg> guard(dialog);
    // False throughout for a walk without a dialog; a dialog that has been deleted counts as
    // cancelled.
    const auto cancelled = [&] { return dialog && (!guard || guard->isCancelled()); };
    // The counters and lists are added to, not reset, so that several folders can share one set of
    // totals.
    for (const QString& path : MvLoadFilesThread::namesNotText(folder)) {
        ++failed;
        failedPaths.append(path);
        failedReasons.append(MvLoadFilesThread::nameNotTextReason());
    }
    const QFileInfoList entries = MvLoadFilesThread::folderEntries(folder);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) {
            if (MvLoadFilesThread::isWalkableSubFolder(entry, chain)) {
                chain.append(entry.canonicalFilePath());
                // A nested false can also mean that the folder vanished since it was listed. Only
                // a cancel ends the whole walk; otherwise the next entry is taken.
                const bool complete =
                    loadFolderFiles(guard, entry.filePath(), audioRequired, succeeded, failed,
                                    failedPaths, failedReasons, chain);
                chain.removeLast();
                if (!complete && cancelled())
                    return false;
            }
        } else {
            QString error;
            if (loadSingleVideoFile(guard, entry.filePath(), error, audioRequired)) {
                ++succeeded;
            } else {
                ++failed;
                failedPaths.append(entry.filePath());
                failedReasons.append(error);
            }
        }
        // Events are processed only for the dialog's sake; without one the walk runs through
        // without entering the event loop.
        if (dialog) {
            QCoreApplication::processEvents();
            if (cancelled())
                return false;
        }
    }
    return true;
}

bool MvVideoModel::loadSingleVideoFile(MvAddFileProcessingDlg* dialog, const QString& path,
                                       QString& error, bool audioRequired)
{
    if (dialog) {
        dialog->setProcessingFilePath(path);
        dialog->setResultText(tr("Processing"));
    }
    // Without a filter every extension goes on to the load itself, which then decides.
    if (m_fileInputFilter
        && !m_fileInputFilter->isInputFileExtSupported(MvLoadFilesThread::extensionOf(path))) {
        error = tr("Not supported file formats.");
        if (dialog)
            dialog->setResultText(tr("Failed"));
        return false;
    }
    // This path has no request to take profiles from, so the profile model's default is used, or
    // an invalid index when there is no model.
    const QModelIndex profileIndex =
        m_profileModel ? m_profileModel->defaultIndex() : QModelIndex();
    if (!appendFileQuietly(path, profileIndex, &error, audioRequired)) {
        if (dialog)
            dialog->setResultText(tr("Failed"));
        return false;
    }
    if (dialog)
        dialog->setResultText(tr("Succeeded"));
    return true;
}
