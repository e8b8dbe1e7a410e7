// The model's Blu-ray operations: loading a disc on a worker thread in playlist or file mode,
// keeping the tree of each mode, switching between them, and the disc service's messages.

#include "model/mvvideomodel.h"

#include "loading/mvadddvdprocessingdlg.h"
#include "loading/mvbditem.h"
#include "loading/mvloadbdthread.h"
#include "loading/raichmessagebox.h"

#include "model/mvmediainputitem.h"
#include "model/mvvideomodelitemcontainer.h"

#include "engine/blurayinforeader.h"
#include "engine/mediarecords.h"
#include "framework/jofileutils.h"
#include "framework/joframework.h"
#include "framework/jomessagebox.h"
#include "framework/joproductinfo.h"
#include "framework/josettings.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStyle>
#include <QTextDocument>
#include <QUrl>

#include <utility>

namespace {

using Item = MvVideoModelItem;

// The service's message document: more than this is not a message for a box.
constexpr qint64 kMaxMessageDocumentBytes = 64 * 1024;
// The byte limit above holds for the whole document; this one cuts the text taken from it, so a
// long message still fits a box.
constexpr int kMaxMessageChars = 2000;

// Asked before a page is opened in the browser and before the message is downloaded. The host is
// required too, so a relative address or a file path is refused and only http and https get
// through.
bool isWebUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// Expects XML with a "msg" element under the root that holds one element per language. A body that
// is not XML is taken whole as the message. XML without "msg", or without a wanted language, gives
// an empty string, which the caller replaces by its general failure text.
QString messageFromDocument(const QByteArray& body)
{
    QDomDocument document;
    if (!document.setContent(body))
        return QString::fromUtf8(body);
    const QDomElement messages = document.documentElement().firstChildElement(QStringLiteral("msg"));
    if (messages.isNull())
        return QString();
    const JoProductInfo* product = JoProductInfo::instance();
    // In order of preference: the language in use, the product's locale, then English. The first
    // element found decides the result, even when its text is empty.
    const QStringList languages{
        JoSettings::instance()->currentLanguage(product->defaultLanguage()),
        product->localeType(), QStringLiteral("en") };
    for (const QString& language : languages) {
        if (language.isEmpty())
            continue;
        const QDomElement text = messages.firstChildElement(language);
        if (!text.isNull())
            return text.text().trimmed();
    }
    return QString();
}

} // namespace

// ---- Loading ------------------------------------------------------------------------------

bool MvVideoModel::appendBD(const QString& path, bool flag, const QModelIndex& profileIndex,
                            QWidget* parent, int mode, bool newLoad, char* machineId)
{
    // Only a new load asks. A mode switch comes in with newLoad false and must keep the other
    // mode's tree. Any answer but Yes leaves before a member has changed.
    if (newLoad && hasBDItem()) {
        const auto answer = JoMessageBox::question(
            parent, tr("Warning"),
            tr("To load another Blu-ray item, the loaded one will be removed. Are you sure to "
               "continue?"),
            QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::Yes,
            QDialogButtonBox::Cancel);
        if (answer != QDialogButtonBox::Yes)
            return false;
    }
    m_discDialogParent = parent;
    m_bdProfileIndex = profileIndex;
    // Set before the worker starts, because showBDReportMessage reads this address back when the
    // service answers -203.
    BluRayInfoReader::setLimitInfoMsgUrl(
        JoProductInfo::instance()->extendParam(QStringLiteral("BDLimitInfoMsgUrl")));

    if (newLoad) {
        MvVideoModelItem* nextFocus = nullptr;
        clearBDModel(nextFocus);
        BluRayInfoReader::initBDCache(true);
    }

    auto* dialog = new MvAddDVDProcessingDlg(m_discDialogParent);
    dialog->setWindowTitle(tr("Loading Blu-ray..."));
    dialog->setAddDVDProcessingInfo(tr("Analyzing Blu-ray..."));
    dialog->ensurePolished();
    dialog->setBDMode();
    dialog->adjustSize();
    dialog->setModal(true);
    dialog->show();
    // Lets the dialog paint now: makeBDLoad queries the drive in this thread before exec() starts
    // handling events.
    QCoreApplication::processEvents();

    MvLoadBDThread* thread = makeBDLoad(path, flag, profileIndex, mode, newLoad, machineId);
    m_bdLoadParent = parent;
    // finished() comes from the worker and is queued to the dialog, so a load that ends before
    // exec() still closes it once its loop runs.
    connect(thread, &QThread::finished, dialog, &QDialog::accept);
    connect(thread, &MvLoadBDThread::BDParserInfo, dialog,
            &MvAddDVDProcessingDlg::setAddDVDProcessingInfo);
    connect(dialog, &MvAddDVDProcessingDlg::userCanceled, thread, &MvLoadBDThread::userCanceled);
    // The worker stands still inside its emit until showBDReportMessage returns. This thread must
    // therefore keep handling events while the worker runs; a plain wait() in place of the loop
    // below could leave both waiting for each other.
    connect(thread, &MvLoadBDThread::ShowReportMessage, this, &MvVideoModel::showBDReportMessage,
            Qt::BlockingQueuedConnection);

    thread->start(QThread::InheritPriority);
    dialog->exec();
    // exec() may have been answered without a loop of its own (tests): the worker can still
    // be waiting for a report answer, so events keep flowing until it is done.
    while (!thread->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    thread->wait();
    // The hand-over was queued before the thread ended.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    m_bdLoadParent = nullptr;

    // bdLoadFailure looks for the tree in the model, so it may be asked only after the queued
    // onLoadBDFinished has run.
    const QString message = bdLoadFailure(thread, mode);
    const bool result = message.isEmpty();
    if (!result) {
        // The thread's own text is shown only when it needs no report. Otherwise the text just
        // marks the load as failed, and the user sees the network message or the report box
        // instead.
        if (!thread->isReportNeeded()) {
            JoMessageBox::information(parent, tr("Load Blu-ray"), message, QDialogButtonBox::Ok,
                                      QDialogButtonBox::NoButton, QDialogButtonBox::Cancel);
        } else if (thread->isNetworkFailed()) {
            JoMessageBox::information(
                parent, tr("Load Blu-ray"),
                tr("Unable to connect network, load Blu-ray Failed.\nPlease check your network "
                   "connection and try to load again."),
                QDialogButtonBox::Ok, QDialogButtonBox::NoButton, QDialogButtonBox::Cancel);
        } else {
            raichMessageBox box(parent);
            box.setWindowTitle(JoProductInfo::instance()->productName());
            box.setIcon(box.style()->standardIcon(QStyle::SP_MessageBoxInformation));
            if (box.exec() == QDialog::Accepted) {
                const QUrl support(JoProductInfo::instance()->supportUrl());
                if (isWebUrl(support))
                    QDesktopServices::openUrl(support);
            }
        }
    }
    // Read before the thread is given up for deletion. The dialog can be deleted at once, since
    // its loop has ended and the worker no longer runs.
    m_bdEncrypted = thread->isDiscEncrypted();
    thread->deleteLater();
    delete dialog;
    return result;
}

// Loads without any dialog and reports through the return value and error, which must not be null
// because every failure writes to it. Where appendBD asks whether to replace a loaded Blu-ray,
// this refuses.
bool MvVideoModel::loadBDQuietly(const QString& discPath, int mode,
                                 const QModelIndex& profileIndex, const DiscShaper& shape,
                                 QString* error)
{
    if (!QFileInfo::exists(discPath)) {
        *error = tr("There is no Blu-ray at \"%1\".").arg(QDir::toNativeSeparators(discPath));
        return false;
    }
    if (hasBDItem()) {
        *error = tr("Another Blu-ray is in the list already.");
        return false;
    }
    m_bdProfileIndex = profileIndex;
    MvVideoModelItem* nextFocus = nullptr;
    clearBDModel(nextFocus);
    BluRayInfoReader::initBDCache(true);
    // A load like the person's own, except that the disc service's answers raise no prompt:
    // nothing is connected to its reports.
    MvLoadBDThread* thread = makeBDLoad(discPath, false, profileIndex, mode, true, nullptr);
    // onLoadBDFinished applies the shaper, and it runs either in the wait below or in
    // sendPostedEvents. The shaper is therefore set before the one and cleared after the other, so
    // that a later appendBD load is not shaped by it.
    m_discShaper = shape;
    waitForDiscThread(thread);
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    m_discShaper = nullptr;
    QString failure = bdLoadFailure(thread, mode);
    // bdLoadFailure does not count a stop by the service as a failure. With no report shown here,
    // such a run would pass for a success.
    if (failure.isEmpty() && thread->isStoppedByService())
        failure = tr("Failed to load Blu-ray.");
    m_bdEncrypted = thread->isDiscEncrypted();
    thread->deleteLater();
    if (!failure.isEmpty()) {
        *error = failure;
        return false;
    }
    return true;
}

// Prepares a load but does not start it, so that callers can add their own connections first. Mode
// 1 means the playlist tree, any other value the file tree; only the tree of the requested mode is
// dropped here. The thread has no parent, and the callers dispose of it with deleteLater().
MvLoadBDThread* MvVideoModel::makeBDLoad(const QString& path, bool flag,
                                         const QModelIndex& profileIndex, int mode,
                                         bool newLoad, const char* machineId)
{
    // The tree of this mode is read again from scratch.
    QPointer<MvVideoModelItem>& kept = mode == 1 ? m_bdPlaylistItem : m_bdFileItem;
    if (MvVideoModelItem* old = kept.data()) {
        // The pointer is cleared and the item taken out of the root before the delete, so neither
        // still refers to the tree when it goes.
        kept.clear();
        m_root->takeChildItem(old);
        delete old;
    }
    auto* thread = new MvLoadBDThread();
    thread->setClientParams(newLoad, machineId);
    thread->setLoadParams(JoFileUtils::getCDVolumeName(path), path, mode, this, flag,
                          profileIndex);
    connect(thread, &MvLoadBDThread::LoadBDFinish, this, &MvVideoModel::onLoadBDFinished);
    // Known now, while the disc is in: once it is taken out its mount point is a plain folder.
    m_bdDriveDevice = JoFileUtils::opticalDeviceAt(path);
    return thread;
}

// Returns the text to show, or an empty string for no failure. The thread's own error comes first;
// a run without one still fails when no tree of this mode arrived, unless the service stopped it.
// Call it after the hand-over has been delivered and before the thread is deleted.
QString MvVideoModel::bdLoadFailure(MvLoadBDThread* thread, int mode)
{
    if (!thread->isSucceeded())
        return thread->errorString();
    // A run that ended well but whose tree was dropped (the disc left the drive) took nothing in.
    if (!thread->isStoppedByService() && !bdItemOfMode(mode))
        return tr("Can not read Blu-ray Drive correctly, load Blu-ray Failed.\nPlease check "
                  "your Blu-ray Drive and make sure your computer can identify it, then load "
                  "again.");
    return QString();
}

// Runs in the model's thread and owns pBDItem from here on: each path either deletes it or puts it
// under the root. The callers learn of a dropped tree through bdItemOfMode, which then finds none.
void MvVideoModel::onLoadBDFinished(int nMode, MvBDItem* pBDItem, QString strDiscPath)
{
    if (!pBDItem)
        return;
    if (pBDItem->itemCount() == 0) {
        delete pBDItem;
        return;
    }
    // The disc left the drive before the hand-over.
    if (!m_bdDriveDevice.isEmpty()
        && JoFileUtils::hasDiscLeft(strDiscPath, m_bdDriveDevice, QStringLiteral("BDMV"))) {
        delete pBDItem;
        return;
    }
    // Sorted before the shaper is called, so the shaper gets the children in their display order.
    if (nMode == 1)
        pBDItem->sortByDuration();
    else
        pBDItem->sortByNumber();
    if (m_discShaper) {
        m_discShaper(pBDItem);
        if (pBDItem->itemCount() == 0) {
            delete pBDItem;
            return;
        }
    }
    // Set only once the tree is accepted. A load that was dropped above leaves the mode and path
    // of the earlier one as they were.
    m_bdLoadMode = nMode;
    m_bdDiscPath = strDiscPath;
    QPointer<MvVideoModelItem>& own = nMode == 1 ? m_bdPlaylistItem : m_bdFileItem;
    QPointer<MvVideoModelItem>& other = nMode == 1 ? m_bdFileItem : m_bdPlaylistItem;
    // makeBDLoad has already dropped this mode's tree; this covers one that was put there since.
    if (MvVideoModelItem* stale = own.data()) {
        own.clear();
        m_root->takeChildItem(stale);
        delete stale;
    }
    // Only one of the two trees is listed at a time, and the new one takes the row of the other.
    // With the file tree at row 2, a new playlist tree goes in at row 2; with no other tree
    // listed, row stays -1.
    int row = -1;
    if (MvVideoModelItem* aside = other.data()) {
        row = m_root->itemIndex(aside);
        if (row >= 0) {
            m_root->takeChildItem(aside);
            // The tree set aside keeps the root as its parent though it is no longer among the
            // root's children. Its member pointer is how changeLoadBDMode finds it again.
            aside->setParentItem(m_root);
        }
    }
    own = pBDItem;
    pBDItem->setParentItem(m_root);
    pBDItem->setThumbnail(imgThumbBDImage());
    pBDItem->setDecorationThumbnail(imgThumbBDImageSmall());
    // Inserted last, when order, parent and thumbnails are in place.
    m_root->insertChildItem(pBDItem, row);
}

// Shows the tree of the other mode, reusing a kept one without touching the disc and reading the
// disc only when there is none. Returns true only if the switch took place.
bool MvVideoModel::changeLoadBDMode(int mode)
{
    const bool playlistMode = mode == 1;
    // All values but 1 count as file mode, so going from 0 to 2 changes nothing and returns false.
    // -1 is let through as no mode yet.
    if (m_bdLoadMode != -1 && playlistMode == (m_bdLoadMode == 1))
        return false;
    if (m_bdLoadMode == mode)
        return false;
    MvVideoModelItem* wanted = playlistMode ? m_bdPlaylistItem.data() : m_bdFileItem.data();
    if (wanted) {
        m_bdLoadMode = mode;
        MvVideoModelItem* other = playlistMode ? m_bdFileItem.data() : m_bdPlaylistItem.data();
        int row = -1;
        if (other) {
            row = m_root->itemIndex(other);
            if (row >= 0) {
                m_root->takeChildItem(other);
                other->setParentItem(m_root);
            }
        }
        m_root->insertChildItem(wanted, row);
        return true;
    }
    if (m_bdDiscPath.isEmpty())
        return false;
    // With newLoad false nobody is asked and the present tree stays. onLoadBDFinished swaps the
    // trees and changes m_bdLoadMode only when the new one arrives, so a failed read leaves the
    // present mode in force.
    return appendBD(m_bdDiscPath, false, m_bdProfileIndex, m_discDialogParent, mode, false,
                    nullptr);
}

// The cast holds because onLoadBDFinished stores nothing but MvBDItem objects in these two
// pointers. The result is null when that mode has no tree.
MvBDItem* MvVideoModel::bdItemOfMode(int mode) const
{
    return static_cast<MvBDItem*>(mode == 1 ? m_bdPlaylistItem.data() : m_bdFileItem.data());
}

// ---- The disc service's answers -----------------------------------------------------------

void MvVideoModel::showBDReportMessage(int n)
{
    // The worker is blocked while this runs and goes on when it returns. Codes other than -201 and
    // -203 are ignored.
    if (n == -201) {
        const auto answer = JoMessageBox::question(
            m_bdLoadParent, tr("Load Blu-ray"),
            tr("There is a new version, please update the software.\nDownload the latest "
               "version now?"),
            QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::Yes,
            QDialogButtonBox::Cancel);
        if (answer == QDialogButtonBox::Yes) {
            const QUrl page(JoProductInfo::instance()->productUrl());
            if (isWebUrl(page))
                QDesktopServices::openUrl(page);
        }
        return;
    }
    if (n != -203)
        return;
    const QUrl url(BluRayInfoReader::BDGetLimitInfoMsgUrl());
    QNetworkAccessManager* network = JoFramework::networkAccessManager();
    if (isWebUrl(url) && network) {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        // The request is only started here, so the worker goes on before the text arrives. The
        // reply may even come after appendBD has returned.
        QNetworkReply* reply = network->get(request);
        // Once more than 65536 bytes have come in, abort() ends the reply with an error.
        // finished() still follows, and the slot then shows its general text.
        connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
            if (received > kMaxMessageDocumentBytes)
                reply->abort();
        });
        connect(reply, &QNetworkReply::finished, this, &MvVideoModel::onBDGetLimitInfoMsgReturn);
        return;
    }
    JoMessageBox::information(m_bdLoadParent, tr("Load Blu-ray"), tr("Failed to load Blu-ray."),
                              QDialogButtonBox::Ok, QDialogButtonBox::NoButton,
                              QDialogButtonBox::Cancel);
}

void MvVideoModel::onBDGetLimitInfoMsgReturn()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    QString message;
    if (reply->error() == QNetworkReply::NoError) {
        // Capped here as well, so the parser never gets more than the limit, whatever the progress
        // signal let through.
        const QByteArray body = reply->read(kMaxMessageDocumentBytes);
        if (!body.isEmpty())
            message = messageFromDocument(body).left(kMaxMessageChars);
    }
    // Deleted later, because this slot is still running inside a signal of the reply.
    reply->deleteLater();
    // What the service sends is shown as text: never as markup, never with live links.
    const QString text = message.isEmpty() ? tr("Failed to load Blu-ray.")
                                           : Qt::convertFromPlainText(message, Qt::WhiteSpaceNormal);
    // m_bdLoadParent is null again once the load is over, and this reply can arrive after that;
    // hence the other parent member.
    QWidget* window = m_discDialogParent ? m_discDialogParent->window() : nullptr;
    JoMessageBox::informationWithMarkup(window, tr("Load Blu-ray"), text, QDialogButtonBox::Ok,
                                        QDialogButtonBox::NoButton, QDialogButtonBox::Cancel);
}
