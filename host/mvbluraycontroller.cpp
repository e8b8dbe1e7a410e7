/*
 * Offers the actions that load a Blu-ray folder or disc image into the video model, and the choice
 * between one row per playlist and one per stream file. A load action asks for a path, and
 * loadDisc() normalises it and passes it to the model with the current mode; discLoaded tells
 * listeners when that worked. The mode is shared: setMode() stores it for later loads and also has
 * the model convert what is already loaded. Three optional callbacks let the owner supply the
 * profile, veto changes and replace the file dialogs.
 */
#include "host/mvbluraycontroller.h"

#include "model/mvvideomodel.h"

#include "framework/josettings.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>

namespace {

// One key serves both dialogs, so a folder chosen for an image is also where the next disc folder
// dialog opens.
const char* const kFolderKey = "BluRay/LastFolder";

} // namespace

// The actions belong to this object but the menu belongs to the window, so the pointer from
// modeMenu() must not be used once the window is gone.
MvBluRayController::MvBluRayController(MvVideoModel* model, QWidget* window, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_window(window)
    , m_load(new QAction(this))
    , m_loadImage(new QAction(this))
    , m_playlistMode(new QAction(this))
    , m_fileMode(new QAction(this))
    , m_modeGroup(new QActionGroup(this))
    , m_modeMenu(new QMenu(window))
{
    m_load->setObjectName(QStringLiteral("actionLoadBluRay"));
    m_loadImage->setObjectName(QStringLiteral("actionLoadBluRayImage"));
    m_playlistMode->setObjectName(QStringLiteral("actionBluRayPlaylistMode"));
    m_fileMode->setObjectName(QStringLiteral("actionBluRayFileMode"));
    m_modeMenu->setObjectName(QStringLiteral("menuBluRayMode"));
    m_playlistMode->setCheckable(true);
    m_fileMode->setCheckable(true);
    m_playlistMode->setChecked(true);
    m_modeGroup->addAction(m_playlistMode);
    m_modeGroup->addAction(m_fileMode);
    m_modeMenu->addAction(m_playlistMode);
    m_modeMenu->addAction(m_fileMode);

    connect(m_load, &QAction::triggered, this, &MvBluRayController::chooseAndLoad);
    connect(m_loadImage, &QAction::triggered, this, &MvBluRayController::chooseImageAndLoad);
    // Connected to triggered(), which setChecked() does not emit, so setMode() can update the
    // ticks without calling itself again.
    connect(m_playlistMode, &QAction::triggered, this, [this] { setMode(1); });
    connect(m_fileMode, &QAction::triggered, this, [this] { setMode(0); });
    // Language changes are delivered to widgets, so this plain QObject watches the window to learn
    // of them.
    if (m_window)
        m_window->installEventFilter(this);
    retranslate();
}

MvBluRayController::~MvBluRayController() = default;

QAction* MvBluRayController::loadAction() const
{
    return m_load;
}

QAction* MvBluRayController::loadImageAction() const
{
    return m_loadImage;
}

QAction* MvBluRayController::playlistModeAction() const
{
    return m_playlistMode;
}

QAction* MvBluRayController::fileModeAction() const
{
    return m_fileMode;
}

QMenu* MvBluRayController::modeMenu() const
{
    return m_modeMenu;
}

void MvBluRayController::setProfileSource(ProfileSource source)
{
    m_profileSource = std::move(source);
}

// The gate is asked before a disc is loaded or loaded rows change mode; false stops the change,
// and with no gate set changes go ahead.
void MvBluRayController::setChangeGate(ChangeGate gate)
{
    m_changeGate = std::move(gate);
}

// A chooser replaces both dialogs, and the remembered folder is then neither read nor saved. Its
// argument is true for an image, and an empty result counts as cancelled.
void MvBluRayController::setPathChooser(PathChooser chooser)
{
    m_pathChooser = std::move(chooser);
}

int MvBluRayController::mode() const
{
    return m_mode;
}

// Someone may pick the BDMV folder itself instead of the disc's root: "/media/disc/BDMV" becomes
// "/media/disc", in whatever case it is written. Other paths, image files among them, come back
// unchanged.
QString MvBluRayController::discPathFor(const QString& chosen)
{
    const QFileInfo info(chosen);
    if (info.isDir() && info.fileName().compare(QLatin1String("BDMV"), Qt::CaseInsensitive) == 0)
        return info.absolutePath();
    return chosen;
}

void MvBluRayController::chooseAndLoad()
{
    const QString path = choosePath(false);
    if (!path.isEmpty())
        loadDisc(path);
}

void MvBluRayController::chooseImageAndLoad()
{
    const QString path = choosePath(true);
    if (!path.isEmpty())
        loadDisc(path);
}

QString MvBluRayController::choosePath(bool image)
{
    if (m_pathChooser)
        return m_pathChooser(image);
    JoSettings* settings = JoSettings::instance();
    const QString last = settings->applicationParam(QLatin1String(kFolderKey), QDir::homePath())
                             .toString();
    QString path;
    if (image)
        path = QFileDialog::getOpenFileName(m_window, tr("Load Blu-ray Image"), last,
                                            tr("Disc images (*.iso *.img);;All files (*)"));
    else
        path = QFileDialog::getExistingDirectory(m_window, tr("Load Blu-ray"), last);
    // Stores the parent of the choice: after "/media/films/disc1" the next dialog opens in
    // "/media/films", beside the neighbouring discs. Cancelling keeps the old value.
    if (!path.isEmpty())
        settings->setApplicationParam(QLatin1String(kFolderKey), QFileInfo(path).absolutePath());
    return path;
}

bool MvBluRayController::loadDisc(const QString& path)
{
    if (m_changeGate && !m_changeGate())
        return false;
    // Asked for at each load, so the profile is the one current at that moment; without a source
    // the model gets an invalid index.
    const QModelIndex profile = m_profileSource ? m_profileSource() : QModelIndex();
    const bool loaded = m_model->appendBD(QDir::toNativeSeparators(discPathFor(path)), false,
                                          profile, m_window, m_mode, true, nullptr);
    if (loaded)
        emit discLoaded();
    return loaded;
}

void MvBluRayController::setMode(int mode)
{
    // Any value other than 1 becomes 0, so 2 selects the stream file mode.
    m_mode = mode == 1 ? 1 : 0;
    m_playlistMode->setChecked(m_mode == 1);
    m_fileMode->setChecked(m_mode != 1);
    // At -1 the model is not asked to convert anything and the gate is not consulted; the choice
    // just waits in m_mode for the next loadDisc().
    if (m_model->bdLoadMode() == -1 || (m_changeGate && !m_changeGate()))
        return;
    if (m_model->changeLoadBDMode(m_mode))
        emit discLoaded();
}

// Runs from the constructor and again on each language change, so a new visible text belongs here
// and not in the constructor.
void MvBluRayController::retranslate()
{
    m_load->setText(tr("Load Blu-ray..."));
    m_load->setToolTip(tr("Load a Blu-ray folder or a mounted Blu-ray disc"));
    m_loadImage->setText(tr("Load Blu-ray Image..."));
    m_playlistMode->setText(tr("One Row per Playlist"));
    m_fileMode->setText(tr("One Row per Stream File"));
    m_modeMenu->setTitle(tr("Blu-ray Mode"));
}

bool MvBluRayController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::LanguageChange)
        retranslate();
    // The event is passed on, not consumed, so the window still handles its own language change.
    return QObject::eventFilter(watched, event);
}
