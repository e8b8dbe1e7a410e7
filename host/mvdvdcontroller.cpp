/*
 * Loads DVDs into the task model from a folder, an image file or a mounted disc. The two actions
 * get a path from choosePath(), the drives menu supplies a mount point, and all three end in
 * loadDisc(). That method asks the gate, turns the path into a disc root, looks for title sets and
 * passes them to the model. The gate, profile source and path chooser are optional hooks, and
 * loading works without them.
 */
#include "host/mvdvdcontroller.h"

#include "loading/mvloaddvdthread.h"
#include "model/mvvideomodel.h"

#include "framework/jofileutils.h"
#include "framework/jomessagebox.h"
#include "framework/josettings.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QStorageInfo>
#include <QWidget>

namespace {

const char* const kFolderKey = "DVD/LastFolder";

QString withSlash(const QString& path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace

MvDVDController::MvDVDController(MvVideoModel* model, QWidget* window, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_window(window)
    , m_load(new QAction(this))
    , m_loadImage(new QAction(this))
    , m_drivesMenu(new QMenu(window))
{
    m_load->setObjectName(QStringLiteral("actionLoadDVD"));
    m_loadImage->setObjectName(QStringLiteral("actionLoadDVDImage"));
    m_drivesMenu->setObjectName(QStringLiteral("menuDVDDrives"));
    connect(m_load, &QAction::triggered, this, &MvDVDController::chooseAndLoad);
    connect(m_loadImage, &QAction::triggered, this, &MvDVDController::chooseImageAndLoad);
    connect(m_drivesMenu, &QMenu::aboutToShow, this, &MvDVDController::fillDrivesMenu);
    // The filter is how this object, which is no widget, learns of a language change.
    if (m_window)
        m_window->installEventFilter(this);
    retranslate();
}

MvDVDController::~MvDVDController() = default;

QAction* MvDVDController::loadAction() const
{
    return m_load;
}

QAction* MvDVDController::loadImageAction() const
{
    return m_loadImage;
}

QMenu* MvDVDController::drivesMenu() const
{
    return m_drivesMenu;
}

void MvDVDController::setProfileSource(ProfileSource source)
{
    m_profileSource = std::move(source);
}

void MvDVDController::setChangeGate(ChangeGate gate)
{
    m_changeGate = std::move(gate);
}

void MvDVDController::setPathChooser(PathChooser chooser)
{
    m_pathChooser = std::move(chooser);
}

QStringList MvDVDController::mountedDiscs()
{
    QStringList discs;
    // Built afresh on each call, so discs put in or taken out since the last one are accounted
    // for.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (JoFileUtils::isDVDDiscInDriver(volume.rootPath()))
            discs << withSlash(volume.rootPath());
    }
    return discs;
}

// "/media/disc/VIDEO_TS/" loses its end slash, is found to be a VIDEO_TS folder, becomes
// "/media/disc" and returns as "/media/disc/". An image "/films/a.iso" returns as "/films/a.iso/".
QString MvDVDController::discRootFor(const QString& chosen)
{
    QString path = QDir::fromNativeSeparators(chosen);
    // With a slash at the end fileName() would be empty and the VIDEO_TS test would fail. The size
    // check keeps a bare "/" whole.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const QFileInfo info(path);
    if (info.isDir() && info.fileName().compare(QLatin1String("VIDEO_TS"), Qt::CaseInsensitive) == 0)
        path = info.absolutePath();
    return withSlash(path);
}

void MvDVDController::chooseAndLoad()
{
    const QString path = choosePath(false);
    if (!path.isEmpty())
        loadDisc(path);
}

void MvDVDController::chooseImageAndLoad()
{
    const QString path = choosePath(true);
    if (!path.isEmpty())
        loadDisc(path);
}

QString MvDVDController::choosePath(bool image)
{
    // A chooser set from outside bypasses the remembered folder too: it is neither read nor
    // written.
    if (m_pathChooser)
        return m_pathChooser(image);
    JoSettings* settings = JoSettings::instance();
    const QString last = settings->applicationParam(QLatin1String(kFolderKey), QDir::homePath()).toString();
    QString path;
    if (image)
        path = QFileDialog::getOpenFileName(m_window, tr("Load DVD Image"), last,
                                            tr("DVD images (*.iso *.img);;All files (*)"));
    else
        path = QFileDialog::getExistingDirectory(m_window, tr("Load DVD"), last);
    // Stores the folder above the choice, so picking "/films/disc1" opens the next dialog in
    // "/films", beside its neighbours. A cancelled dialog leaves the old value.
    if (!path.isEmpty())
        settings->setApplicationParam(QLatin1String(kFolderKey), QFileInfo(path).absolutePath());
    return path;
}

bool MvDVDController::loadDisc(const QString& path)
{
    // Asked before the path is examined, so a refusal shows no message about the disc.
    if (m_changeGate && !m_changeGate())
        return false;
    const QString root = discRootFor(path);
    const QStringList ifoFiles = MvLoadDVDThread::titleSetFiles(root);
    if (ifoFiles.isEmpty()) {
        // The root ends in a slash, which is cut off for display.
        JoMessageBox::information(m_window, tr("Load DVD"),
                                  tr("\"%1\" holds no DVD: there is no readable VIDEO_TS folder in it.")
                                      .arg(QDir::toNativeSeparators(root.left(root.size() - 1))));
        return false;
    }
    JoSettings* settings = JoSettings::instance();
    const bool showModeSel = settings->applicationParam(QStringLiteral("DVD/ShowModeSel"), true).toBool();
    const int mode = settings->applicationParam(QStringLiteral("DVD/DVDLoadingMode"), 1).toInt();
    // Without a profile source the model gets an invalid index.
    const QModelIndex profile = m_profileSource ? m_profileSource() : QModelIndex();
    // Counted before the append, so that titles added as rows can be told from a load that changed
    // nothing.
    const int before = m_model->rowCount();
    const bool loaded = m_model->appendDVDIfos(ifoFiles, false, profile, m_window, showModeSel, mode);
    // The signal and the result differ: if the row count changed but the model holds no DVD item,
    // discLoaded is emitted and false is returned.
    if (loaded && (m_model->getDVDItem() || m_model->rowCount() != before))
        emit discLoaded();
    return loaded && m_model->getDVDItem();
}

void MvDVDController::fillDrivesMenu()
{
    // Runs each time the menu is about to open; clear() also deletes the actions the menu owns
    // from the last time.
    m_drivesMenu->clear();
    const QStringList discs = mountedDiscs();
    if (discs.isEmpty()) {
        QAction* none = m_drivesMenu->addAction(tr("No DVD in any drive"));
        none->setObjectName(QStringLiteral("actionNoDVDDrive"));
        // Disabled, so it serves as a notice and cannot be triggered.
        none->setEnabled(false);
        return;
    }
    for (const QString& disc : discs) {
        const QString label = JoFileUtils::getCDVolumeName(disc);
        const QString where = QDir::toNativeSeparators(disc.left(disc.size() - 1));
        QAction* action = m_drivesMenu->addAction(label.isEmpty() ? where : tr("%1 (%2)").arg(label, where));
        action->setObjectName(QStringLiteral("actionDVDDrive"));
        // The path is captured by value because the action outlives the loop and the list.
        connect(action, &QAction::triggered, this, [this, disc] { loadDisc(disc); });
    }
}

void MvDVDController::retranslate()
{
    m_load->setText(tr("Load DVD..."));
    m_load->setToolTip(tr("Load a DVD folder or a mounted DVD"));
    m_loadImage->setText(tr("Load DVD Image..."));
    m_drivesMenu->setTitle(tr("DVD Drives"));
}

bool MvDVDController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::LanguageChange)
        retranslate();
    // The base class returns false, so the window still handles the language change itself.
    return QObject::eventFilter(watched, event);
}
