// The task model's DVD operations: loading a disc under the progress dialog, taking its item
// tree in, and finding and removing what came from it.

#include "model/mvvideomodel.h"

#include "loading/mvadddvdprocessingdlg.h"
#include "loading/mvdvditem.h"
#include "loading/mvdvdparsermodedlg.h"
#include "loading/mvloaddvdthread.h"

#include "model/mvmediainputitem.h"
#include "model/mvmergeditem.h"
#include "model/mvvideomodelitem.h"
#include "model/mvvideomodelitemcontainer.h"

#include "engine/dvdinforeader.h"
#include "engine/mediarecords.h"
#include "framework/jofileutils.h"
#include "framework/jomessagebox.h"
#include "framework/josettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>

namespace {

using Item = MvVideoModelItem;

// Looked up in MvLoadDVDThread's translation context, so a plain tr() of the model would not find
// the same entry.
QString drivePromptText()
{
    return MvLoadDVDThread::tr("Can not read DVD Drive correctly, load DVD Failed.\nPlease check your DVD Drive and make sure your computer can identify it, then load again.");
}

} // namespace

bool MvVideoModel::appendDVD(const QString& path, bool flag, const QModelIndex& profileIndex,
                             QWidget* parent, bool showModeSel, int mode)
{
    return appendDVDFolder(path, flag, profileIndex, parent, showModeSel, mode);
}

// path must end with a separator, because "VIDEO_TS" is appended directly: "D:/" gives
// "D:/VIDEO_TS". Without an IFO file there it returns false and shows no message; the name filter
// ignores case.
bool MvVideoModel::appendDVDFolder(const QString& path, bool flag,
                                   const QModelIndex& profileIndex, QWidget* parent,
                                   bool showModeSel, int mode)
{
    const QDir videoTs(path + QStringLiteral("VIDEO_TS"));
    const QStringList entries = videoTs.entryList({ QStringLiteral("*.IFO") }, QDir::Files);
    if (entries.isEmpty())
        return false;
    QStringList ifoFiles;
    for (const QString& entry : entries)
        ifoFiles << path + QStringLiteral("VIDEO_TS/") + entry;
    return appendDVDIfos(ifoFiles, flag, profileIndex, parent, showModeSel, mode);
}

// The loaded disc is removed only in makeDVDLoad, after the question, the path checks and the mode
// dialog. Leaving at one of these keeps its tree in the list.
bool MvVideoModel::appendDVDIfos(const QStringList& ifoFiles, bool flag,
                                 const QModelIndex& profileIndex, QWidget* parent,
                                 bool showModeSel, int mode)
{
    if (hasDVDItem()) {
        const auto answer = JoMessageBox::question(
            parent, tr("Warning"),
            tr("To load another DVD, the loaded one will be removed. Are you sure to continue?"),
            QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::Yes,
            QDialogButtonBox::Cancel);
        if (answer != QDialogButtonBox::Yes)
            return false;
    }
    if (ifoFiles.isEmpty())
        return false;
    m_discDialogParent = parent;

    const QString first = QString(ifoFiles.first()).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (first.count(QLatin1Char('/')) < 2)
        return false;
    // The disc's root is the path without its last two parts: "D:/VIDEO_TS/VTS_01_0.IFO" gives
    // "D:" and, with the slash, "D:/". That is why a path with fewer than two slashes is refused
    // above.
    const QString root = first.section(QLatin1Char('/'), 0, -3) + QLatin1Char('/');
    m_dvdLoadingMode = mode;

    if (showModeSel) {
        MvDVDParserModeDlg modeDialog(m_discDialogParent);
        modeDialog.setModal(true);
        modeDialog.setMode(mode);
        modeDialog.adjustSize();
        if (modeDialog.exec() != QDialog::Accepted)
            return false;
        // The choice replaces the caller's mode. It goes to the thread as an argument and to
        // onLoadDVDFinished through m_dvdLoadingMode, which picks the sort order, so both must be
        // updated.
        mode = modeDialog.mode();
        JoSettings::instance()->setApplicationParam(QStringLiteral("DVD/ShowModeSel"), modeDialog.isShowAgain());
        JoSettings::instance()->setApplicationParam(QStringLiteral("DVD/DVDLoadingMode"), mode);
        m_dvdLoadingMode = mode;
    }

    MvLoadDVDThread* thread = makeDVDLoad(root, mode, ifoFiles, flag, profileIndex);
    // Made anew for every load and gone with it: nothing of one load reaches the next.
    auto* dialog = new MvAddDVDProcessingDlg(m_discDialogParent);
    dialog->adjustSize();
    dialog->setModal(true);
    dialog->show();
    connect(thread, &QThread::finished, dialog, &QDialog::accept);
    connect(thread, &MvLoadDVDThread::dvdParserInfo, dialog, &MvAddDVDProcessingDlg::setAddDVDProcessingInfo);
    connect(dialog, &MvAddDVDProcessingDlg::userCanceled, thread, &MvLoadDVDThread::userCanceled);
    thread->start(QThread::InheritPriority);
    dialog->exec();
    // The dialog closes on the thread's finished(); make sure the run is over before reading it.
    thread->wait();
    delete dialog;

    // This also schedules the thread for deletion, so it must not be used after this call.
    const QString failure = finishDVDLoad(thread);
    if (!failure.isEmpty())
        JoMessageBox::information(m_discDialogParent, tr("Load DVD Failed"), failure,
                                  QDialogButtonBox::Ok, QDialogButtonBox::NoButton,
                                  QDialogButtonBox::Cancel);
    return failure.isEmpty();
}

// Loads without dialogs and writes the reason for a failure to error, which must not be null. The
// checks come before makeDVDLoad, since that call removes the DVD item and its reader.
bool MvVideoModel::loadDVDQuietly(const QString& discPath, int mode,
                                  const QModelIndex& profileIndex, const DiscShaper& shape,
                                  QString* error)
{
    QString root = QDir::fromNativeSeparators(discPath);
    // The thread is given a root that ends with a slash, as in appendDVDIfos: "/media/disc"
    // becomes "/media/disc/".
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    const QStringList ifoFiles = MvLoadDVDThread::titleSetFiles(root);
    if (ifoFiles.isEmpty()) {
        *error = tr("There is no readable DVD at \"%1\".").arg(QDir::toNativeSeparators(discPath));
        return false;
    }
    if (hasDVDItem()) {
        *error = tr("Another DVD is in the list already.");
        return false;
    }
    m_dvdLoadingMode = mode;
    // Must stay set until finishDVDLoad has delivered the queued hand-over, where
    // onLoadDVDFinished applies it. It is cleared right after, so that a later load with dialogs
    // is not shaped.
    m_discShaper = shape;
    MvLoadDVDThread* thread = makeDVDLoad(root, mode, ifoFiles, false, profileIndex);
    waitForDiscThread(thread);
    const QString failure = finishDVDLoad(thread);
    m_discShaper = nullptr;
    if (!failure.isEmpty()) {
        *error = failure;
        return false;
    }
    // The run itself went well, but no item is in the list, as when the shaper removed every
    // title.
    if (!getDVDItem()) {
        *error = tr("None of the saved titles is on the disc any more.");
        return false;
    }
    return true;
}

// Prepares a load without starting it. The old item goes first, then the reader it was read
// through, and only then is a new reader made for this run.
MvLoadDVDThread* MvVideoModel::makeDVDLoad(const QString& root, int mode,
                                            const QStringList& ifoFiles, bool flag,
                                            const QModelIndex& profileIndex)
{
    m_dvdEncrypted = false;
    MvVideoModelItem* nextFocus = nullptr;
    removeDVDItem(nextFocus);
    releaseDVDReader();
    // A child of the model, so that the model's end takes it along.
    m_dvdReader = new DvdInfoReader(this);

    auto* thread = new MvLoadDVDThread(this);
    thread->setLoadParams(root, mode, ifoFiles, m_dvdReader, this, flag, profileIndex);
    connect(thread, &MvLoadDVDThread::loadDVDItem, this, &MvVideoModel::onLoadDVDFinished);
    // Reset before the run; onLoadDVDFinished sets it and finishDVDLoad reads it afterwards.
    m_dvdDiscLeft = false;
    // Known now, while the disc is in: once it is taken out its mount point is a plain folder.
    m_dvdDriveDevice = JoFileUtils::opticalDeviceAt(root);
    return thread;
}

// Ends a run for both ways of loading and returns the failure text, empty if there was none. The
// order matters: wait for the worker, deliver its tree, and only then judge the result. The reader
// may be released only after the wait, because the worker uses it.
QString MvVideoModel::finishDVDLoad(MvLoadDVDThread* thread)
{
    thread->wait();
    // The hand-over was queued before the thread ended.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    QString failure;
    if (!thread->isSucceeded())
        failure = thread->errorString();
    else if (m_dvdDiscLeft)
        // The disc left the drive while it was read: the tree was dropped.
        failure = drivePromptText();
    // The reader is kept only while a DVD item in the list needs it.
    if (!thread->isItemLoaded() || m_dvdDiscLeft || !getDVDItem())
        releaseDVDReader();
    else
        m_dvdReader->setUserCanceled(false);   // previews and conversions read through it next
    // Only ever raised here; makeDVDLoad lowers it for the next disc.
    if (thread->hasEncryptedTitle())
        m_dvdEncrypted = true;
    thread->deleteLater();
    return failure;
}

// Blocks the caller until the thread has ended but still handles events, so queued signals arrive,
// while mouse and key input is held back. finished() is connected before the start and queued to
// the loop, so even a very short run ends it.
void MvVideoModel::waitForDiscThread(QThread* thread)
{
    QEventLoop loop;
    connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    thread->start(QThread::InheritPriority);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    thread->wait();
}

// Owns item from here on: it is either deleted or inserted under the root. finishDVDLoad then
// tells the two apart with getDVDItem().
void MvVideoModel::onLoadDVDFinished(MvDVDItem* item, QString path)
{
    if (!item)
        return;
    if (item->itemCount() == 0) {
        delete item;
        return;
    }
    // Checked only when the path belonged to an optical drive; a DVD folder on a hard disk has no
    // device here and skips it. The flag makes finishDVDLoad report the drive message and release
    // the reader.
    if (!m_dvdDriveDevice.isEmpty()
        && JoFileUtils::hasDiscLeft(path, m_dvdDriveDevice, QStringLiteral("VIDEO_TS"))) {
        m_dvdDiscLeft = true;
        delete item;
        return;
    }
    item->setThumbnail(imgThumbDVDImage());
    item->setDecorationThumbnail(imgThumbDVDImageSmall());
    // Modes 1 and 3 put the titles in order of duration and mode 2 by number; with another value
    // they stay in the order the thread delivered.
    if (m_dvdLoadingMode == 1 || m_dvdLoadingMode == 3)
        item->sortByDuration();
    else if (m_dvdLoadingMode == 2)
        item->sortByNumber();
    // Set only during loadDVDQuietly. It may remove children, so the tree is checked for emptiness
    // again before it goes into the list.
    if (m_discShaper) {
        m_discShaper(item);
        if (item->itemCount() == 0) {
            delete item;
            return;
        }
    }
    m_root->insertChildItem(item, -1);
}
