/*
 * Ties the list of files, the profile choice, the output folder and the conversion panel together
 * into the main window. Files, folders and discs are sorted by kind and loaded into the model; the
 * slots for editing the list ask refuseWhileConverting() first, because a running batch holds on
 * to the items. startConversion() turns the checked rows into a list for the conversion
 * controller, whose signals come back to lock the view, record the states and announce the end.
 * Changes of the list start one shared timer that updates the actions and the name preview
 * together. The feature controllers place their actions next to each other's, so the order in
 * which they are created matters, as does the order in which everything is destroyed.
 */
#include "host/mvconverterwindow.h"
#include "ui_mvconverterwindow.h"

#include "host/mvconversioncontroller.h"
#include "host/mvconversionoptions.h"
#include "host/mvconversionpanel.h"
#include "host/mvoutputfolderbar.h"
#include "host/mvtrimcontroller.h"
#include "host/mvpropertiescontroller.h"
#include "host/mvoutputsizecontroller.h"
#include "host/mvsubtitlecontroller.h"
#include "host/mveditcontroller.h"
#include "host/mvquickeditcontroller.h"
#include "host/mvbluraycontroller.h"
#include "host/mvpreviewcontroller.h"
#include "host/mvdvdcontroller.h"
#include "host/mvkeyboarddialog.h"
#include "host/mvlistedfiles.h"
#include "host/mvdesktopnotifier.h"
#include "host/mvsleepinhibitor.h"
#include "host/mvwhendone.h"
#include "session/mvtasklistsaver.h"

#include "model/mvmediaitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvmergeditem.h"
#include "editing/mvtrimmediaitem.h"
#include "loading/mvdiscpath.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "view/mvvideoview.h"
#include "view/mvvideoviewdefaultskin.h"
#include "preview/mvdialogprompts.h"

#include "profiles/mvprofilebox.h"
#include "profiles/mvprofilemodel.h"
#include "profiles/mvprofilemodelitem.h"

#include "framework/jomessagebox.h"
#include "framework/joproductinfo.h"
#include "framework/josettings.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

using Item = MvVideoModelItem;

// Keys under which the window's state is stored between two runs. A renamed key no longer finds
// what was saved under the old one.
const char* const MvConverterWindow::settingViewMode = "Host/ViewMode";
const char* const MvConverterWindow::settingProfile = "Host/Profile";
const char* const MvConverterWindow::settingInputFolder = "Host/InputFolder";
const char* const MvConverterWindow::settingGeometry = "Host/WindowGeometry";
const char* const MvConverterWindow::settingSplitter = "Host/SplitterState";

namespace {

// Without a fallback an invalid QVariant is passed on. Converted to a string or a byte array it is
// empty, which the callers treat as nothing saved.
QVariant setting(const char* key, const QVariant& fallback = QVariant())
{
    return JoSettings::instance()->applicationParam(QLatin1String(key), fallback);
}

void setSetting(const char* key, const QVariant& value)
{
    JoSettings::instance()->setApplicationParam(QLatin1String(key), value);
}

} // namespace

MvConverterWindow::MvConverterWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::MvConverterWindow)
{
    // Creates the widgets; the panel, the view and the menus used by all following calls come from
    // it.
    ui->setupUi(this);
    setWindowTitle(JoProductInfo::instance()->productName());
    // A tall screen gives its height to the list and the panel, not to the bottom bar.
    ui->centralLayout->setStretchFactor(ui->mainSplitter, 1);
    // Added as a permanent widget, so passing messages of the status bar do not cover it.
    m_listSummary = new QLabel(this);
    m_listSummary->setObjectName(QStringLiteral("lblListSummary"));
    statusBar()->addPermanentWidget(m_listSummary);

    // The model and the profile model come first, since the controllers below are handed them. The
    // conversion controller follows because the options and the helpers connect to it.
    createModule();
    m_controller = new MvConversionController(ui->conversionPanel->runner(), this);
    ui->conversionPanel->setController(m_controller);
    createConversionOptions();
    createUnattendedHelpers();
    // The order of these calls carries meaning. The edit and quick edit actions are inserted
    // before the trim action, so trim has to exist. The subtitle and size entries go before the
    // properties action, and the subtitle controller also connects to the preview controller.
    // Moving a call up past one it depends on would use a null pointer.
    createTrimController();
    createPropertiesController();
    createEditController();
    createQuickEditController();
    createDVDController();
    createBluRayController();
    createPreviewController();
    createSubtitleController();
    createOutputSizeController();
    // Reads and follows the list only when the program asks it to (main), not in every window.
    m_taskListSaver = new MvTaskListSaver(m_model, this);

    // Single shot with an interval of zero: the update runs once control is back in the event
    // loop. However many changes arrive before that, they cause one update.
    m_actionTimer.setSingleShot(true);
    m_actionTimer.setInterval(0);
    connect(&m_actionTimer, &QTimer::timeout, this, &MvConverterWindow::updateActions);
    connect(&m_actionTimer, &QTimer::timeout, this, &MvConverterWindow::updateNamePreview);

    setStandardIcons();
    connectActions();
    connectView();
    // Comes after the connections, so that whatever the restored state triggers already reaches
    // its slots.
    restoreSettings();
    // Called directly, so the actions are right before the event loop runs for the first time.
    updateActions();
}

// The panels go first, then the view, then the model their items belong to.
MvConverterWindow::~MvConverterWindow()
{
    // The rows disappear during the following steps. The saver must have stopped following by
    // then, so that it does not take the teardown for changes of the list.
    m_taskListSaver->stopFollowing();
    // It was given the view, the panel and the conversion controller, so it goes before all three.
    delete m_previewController;
    m_previewController = nullptr;
    delete m_controller;
    // isConverting() tests this pointer, and the event filter can still ask while the rest of the
    // window is torn down.
    m_controller = nullptr;
    // The panel contains the runner that the controller worked with, so it follows the controller.
    delete ui->conversionPanel;
    // The model keeps a pointer to the view, which has to be cleared before the view is gone.
    m_model->setMvVideoView(nullptr);
    delete ui->videoView;
    delete m_model;
    // The video model refers to the profile model and therefore goes first.
    delete m_profileModel;
    delete ui;
}

MvVideoModel* MvConverterWindow::videoModel() const
{
    return m_model;
}

MvVideoView* MvConverterWindow::videoView() const
{
    return ui->videoView;
}

MvProfileModel* MvConverterWindow::profileModel() const
{
    return m_profileModel;
}

MvProfileBox* MvConverterWindow::profileBox() const
{
    return ui->profileBox;
}

MvOutputFolderBar* MvConverterWindow::outputFolderBar() const
{
    return ui->outputFolderBar;
}

MvConversionController* MvConverterWindow::conversionController() const
{
    return m_controller;
}

MvConversionOptions* MvConverterWindow::conversionOptions() const
{
    return m_conversionOptions;
}

// Inserts its entries before Pause. Each new entry lands directly in front of the same action, so
// the menu shows them in the order of the calls.
void MvConverterWindow::createConversionOptions()
{
    m_conversionOptions = new MvConversionOptions(m_controller, this);
    ui->menuConvert->insertAction(ui->actionPause, m_conversionOptions->skipExistingAction());
    ui->menuConvert->insertAction(ui->actionPause, m_conversionOptions->keepModificationTimeAction());
    ui->menuConvert->insertAction(ui->actionPause, m_conversionOptions->keepSmallerSourceAction());
    ui->menuConvert->insertMenu(ui->actionPause, m_conversionOptions->filesAtOnceMenu());
    ui->menuConvert->insertSeparator(ui->actionPause);
    ui->menuHelp->insertAction(ui->actionAbout, m_conversionOptions->openLogAction());
    // The panel emits each line with its time already added, so what is written matches what is
    // shown.
    connect(ui->conversionPanel, &MvConversionPanel::logged, m_conversionOptions,
            &MvConversionOptions::writeLog);
    connect(m_conversionOptions, &MvConversionOptions::problem, this,
            [this](const QString& text) { statusBar()->showMessage(text, 8000); });
}

MvTrimController* MvConverterWindow::trimController() const
{
    return m_trimController;
}

MvBluRayController* MvConverterWindow::bluRayController() const
{
    return m_bluRayController;
}

MvDVDController* MvConverterWindow::dvdController() const
{
    return m_dvdController;
}

MvTaskListSaver* MvConverterWindow::taskListSaver() const
{
    return m_taskListSaver;
}

void MvConverterWindow::createDVDController()
{
    m_dvdController = new MvDVDController(m_model, this, this);
    // Asked at the moment of loading and not stored here, so a disc gets the profile that is
    // chosen then.
    m_dvdController->setProfileSource([this] { return profileForNewFiles(); });
    // The gate answers true when a change is allowed, while refuseWhileConverting() answers true
    // when it is refused, hence the negation. Asking also shows the refusal in the status bar.
    m_dvdController->setChangeGate([this] { return !refuseWhileConverting(); });
    ui->menuFile->insertAction(ui->actionExit, m_dvdController->loadAction());
    ui->menuFile->insertAction(ui->actionExit, m_dvdController->loadImageAction());
    ui->menuFile->insertMenu(ui->actionExit, m_dvdController->drivesMenu());
    ui->menuFile->insertSeparator(ui->actionExit);
    // The rows of the disc change what can be done with the list, so the shared update is started.
    connect(m_dvdController, &MvDVDController::discLoaded, this, [this] { m_actionTimer.start(); });
}

// Same pattern as for the DVD controller. Its entries are inserted before Exit as well, and since
// it is created later they stand below those of the DVD.
void MvConverterWindow::createBluRayController()
{
    m_bluRayController = new MvBluRayController(m_model, this, this);
    m_bluRayController->setProfileSource([this] { return profileForNewFiles(); });
    m_bluRayController->setChangeGate([this] { return !refuseWhileConverting(); });
    ui->menuFile->insertAction(ui->actionExit, m_bluRayController->loadAction());
    ui->menuFile->insertAction(ui->actionExit, m_bluRayController->loadImageAction());
    ui->menuFile->insertMenu(ui->actionExit, m_bluRayController->modeMenu());
    ui->menuFile->insertSeparator(ui->actionExit);
    connect(m_bluRayController, &MvBluRayController::discLoaded, this,
            [this] { m_actionTimer.start(); });
}

MvPreviewController* MvConverterWindow::previewController() const
{
    return m_previewController;
}

void MvConverterWindow::createPreviewController()
{
    // Takes the splitter and the panel besides the view and the model, so the form and the
    // conversion controller must exist.
    m_previewController = new MvPreviewController(m_model, ui->videoView, ui->mainSplitter,
                                                   ui->conversionPanel, m_controller, this);
    ui->menuView->addSeparator();
    for (QAction* action : { m_previewController->playAction(), m_previewController->pauseAction(),
                             m_previewController->stopAction(),
                             m_previewController->fullScreenAction() }) {
        ui->menuView->addAction(action);
        // The action belongs to the window as well as to the menu, so that a shortcut of it does
        // not depend on the menu entry.
        addAction(action);
    }
}

MvEditController* MvConverterWindow::editController() const
{
    return m_editController;
}

void MvConverterWindow::createEditController()
{
    m_editController = new MvEditController(m_model, ui->videoView, this, this);
    m_editController->setChangeGate([this] { return !refuseWhileConverting(); });
    QAction* edit = m_editController->action();
    // The trim action serves as the anchor in both the toolbar and the menu, which puts Edit
    // directly before it.
    ui->mainToolBar->insertAction(m_trimController->action(), edit);
    ui->menuEdit->insertAction(m_trimController->action(), edit);
    connect(m_editController, &MvEditController::edited, this,
            &MvConverterWindow::scheduleActionUpdate);
}

MvQuickEditController* MvConverterWindow::quickEditController() const
{
    return m_quickEditController;
}

void MvConverterWindow::createQuickEditController()
{
    m_quickEditController = new MvQuickEditController(m_model, ui->videoView, this, this);
    m_quickEditController->setChangeGate([this] { return !refuseWhileConverting(); });
    // Inserted before trim after Edit was, so the menu reads edit, quick edit, trim. It has no
    // button in the toolbar.
    ui->menuEdit->insertAction(m_trimController->action(),
                               m_quickEditController->action());
    connect(m_quickEditController, &MvQuickEditController::edited, this,
            &MvConverterWindow::scheduleActionUpdate);
}

// A batch nobody watches: the machine stays awake while it converts, the desktop is told how
// it went, and the choice in "When done" follows its end.
void MvConverterWindow::createUnattendedHelpers()
{
    // The three helpers are children of the window and are not deleted by hand in the destructor.
    m_notifier = new MvDesktopNotifier(this);
    m_sleepInhibitor = new MvSleepInhibitor(this);
    m_whenDone = new MvWhenDone(this);
    ui->menuConvert->insertMenu(ui->actionPause, m_whenDone->menu());
    ui->menuConvert->insertSeparator(ui->actionPause);
    connect(m_controller, &MvConversionController::taskFinished, this,
            [this](int number, const QString&, bool error, bool canceled) {
                // A person looking at the window sees the failure in the list; the desktop is told
                // only while another window is active. A canceled file is not reported as a
                // failure, even with its error flag set.
                if (error && !canceled && !isActiveWindow())
                    notifyFailure(number);
            });
    // A batch started while the last one's notice counts down must not be cut short by it.
    connect(m_controller, &MvConversionController::batchStarted, m_whenDone,
            &MvWhenDone::cancelPending);
    // Queued, so that the window closes after the signal has returned and not in the middle of the
    // helper's own code.
    connect(m_whenDone, &MvWhenDone::quitRequested, this, &QWidget::close, Qt::QueuedConnection);
    connect(m_whenDone, &MvWhenDone::refused, this,
            [this](const QString& summary, const QString& why) {
                // The reason goes to the status bar and the log too, where it can still be read
                // after the box is closed.
                statusBar()->showMessage(why);
                ui->conversionPanel->appendLog(why);
                JoMessageBox::information(this, tr("Conversion"),
                                          summary + QLatin1String("\n\n") + why);
            });
}

void MvConverterWindow::notifyFailure(int number)
{
    const QString name = QFileInfo(m_controller->taskOutputPath(number)).fileName();
    // Both texts are filled in by one arg() call. With two calls, a file name containing "%2"
    // would be taken for the place of the reason.
    m_notifier->notify(tr("A file failed to convert"),
                       tr("%1: %2").arg(name, m_controller->taskReason(number)));
}

void MvConverterWindow::createTrimController()
{
    m_trimController = new MvTrimController(m_model, ui->videoView, this, this);
    // Like the gate below, this is called when a trim takes place, so it answers with the profile
    // box as it stands then.
    m_trimController->setProfileSource([this] { return profileForNewFiles(); });
    m_trimController->setChangeGate([this] { return !refuseWhileConverting(); });
    QAction* trim = m_trimController->action();
    // Placed before Merge. The edit actions are put before this one later, so the toolbar reads
    // edit, trim, merge.
    ui->mainToolBar->insertAction(ui->actionMerge, trim);
    ui->menuEdit->insertAction(ui->actionMerge, trim);
    connect(m_trimController, &MvTrimController::trimmed, this,
            &MvConverterWindow::scheduleActionUpdate);
}

MvPropertiesController* MvConverterWindow::propertiesController() const
{
    return m_propertiesController;
}

void MvConverterWindow::createPropertiesController()
{
    m_propertiesController = new MvPropertiesController(m_model, ui->videoView, this, this);
    QAction* properties = m_propertiesController->action();
    // Opens the last group of the menu. The subtitle menu and the size action are inserted before
    // the properties action later and end up in the same group.
    ui->menuEdit->addSeparator();
    ui->menuEdit->addAction(properties);
    addAction(properties);
}

MvSubtitleController* MvConverterWindow::subtitleController() const
{
    return m_subtitleController;
}

void MvConverterWindow::createSubtitleController()
{
    m_subtitleController = new MvSubtitleController(m_model, ui->videoView, this, this);
    // The properties controller works out which source a row stands for, and the subtitle
    // controller shares its answer, so both agree about the file.
    m_subtitleController->setSourceOf(
        [this](const QModelIndex& index) { return m_propertiesController->sourceIndex(index); });
    m_subtitleController->setChangeGate([this] { return !refuseWhileConverting(); });
    ui->menuEdit->insertMenu(m_propertiesController->action(), m_subtitleController->menu());
    // A changed subtitle alters the picture, so the current preview is asked for again besides the
    // usual update of the actions.
    connect(m_subtitleController, &MvSubtitleController::changed, m_previewController,
            &MvPreviewController::previewCurrentAgain);
    connect(m_subtitleController, &MvSubtitleController::changed, this,
            &MvConverterWindow::scheduleActionUpdate);
}

MvOutputSizeController* MvConverterWindow::outputSizeController() const
{
    return m_outputSizeController;
}

void MvConverterWindow::createOutputSizeController()
{
    m_outputSizeController = new MvOutputSizeController(m_model, ui->videoView, this, this);
    m_outputSizeController->setChangeGate([this] { return !refuseWhileConverting(); });
    // Lands between the subtitle menu and Properties, because it is inserted before Properties
    // after that menu was.
    ui->menuEdit->insertAction(m_propertiesController->action(), m_outputSizeController->sizeAction());
    connect(m_outputSizeController, &MvOutputSizeController::changed, this,
            &MvConverterWindow::scheduleActionUpdate);
}

// ---- Adding -------------------------------------------------------------------------------

void MvConverterWindow::addFiles(const QStringList& paths)
{
    // Splits the paths into plain files and discs, since the two are loaded in different ways.
    // Blank entries are dropped.
    QStringList files;
    QList<QPair<QString, MvDiscPath::Kind>> discs;
    for (const QString& path : paths) {
        if (path.trimmed().isEmpty())
            continue;
        const MvDiscPath::Kind kind = MvDiscPath::kindOf(path);
        if (kind == MvDiscPath::Files)
            files.append(path);
        else
            discs.append({ path, kind });
    }
    // Nothing usable is left. An empty call returns silently, while paths that were all dropped
    // are answered with a message.
    if (files.isEmpty() && discs.isEmpty()) {
        if (!paths.isEmpty())
            statusBar()->showMessage(tr("Only files on this computer can be added."), 5000);
        return;
    }
    // The discs first: their loads run to the end before the files' load is scheduled, so
    // that the two loads' dialogs never stack.
    for (const auto& disc : std::as_const(discs))
        loadDisc(disc.first, disc.second);
    if (files.isEmpty())
        return;
    // A file listed twice would only be converted twice under a numbered name; so would the
    // files of a folder added again.
    QStringList listed;
    // Returns the files still to be added and puts those already present into the second list,
    // which is shown to the user. The remaining files are added all the same.
    files = MvListedFiles::withoutListed(m_model, files, &listed);
    if (!listed.isEmpty())
        JoMessageBox::information(this, tr("Add Files"),
                                  tr("These files are in the list already:\n%1")
                                      .arg(listed.join(QLatin1Char('\n'))));
    if (files.isEmpty())
        return;
    // The profile is looked up at this point, after the dialogs above, and applies to all files of
    // this call.
    m_model->appendFiles(files, false, profileForNewFiles(), this);
}

void MvConverterWindow::addFolder(const QString& path)
{
    // A path typed or remembered may be gone or may name a file, so it is checked before anything
    // is loaded from it.
    if (!QFileInfo(path).isDir()) {
        JoMessageBox::critical(this, tr("Add Folder"),
                               tr("The folder \"%1\" does not exist.")
                                   .arg(QDir::toNativeSeparators(path)));
        return;
    }
    // A folder holding the structure of a disc is loaded as a disc and not as a collection of
    // separate files.
    const MvDiscPath::Kind kind = MvDiscPath::kindOf(path);
    if (kind != MvDiscPath::Files) {
        loadDisc(path, kind);
        return;
    }
    QStringList listed;
    // The folder goes in as a single path. If it comes back unchanged, it is loaded as a folder.
    // Any other result that is not empty is added as files, and an empty one means that there is
    // nothing left to add.
    const QStringList toAdd = MvListedFiles::withoutListed(m_model, { path }, &listed);
    if (!listed.isEmpty())
        JoMessageBox::information(this, tr("Add Folder"),
                                  tr("These files are in the list already:\n%1")
                                      .arg(listed.join(QLatin1Char('\n'))));
    if (toAdd == QStringList{ path })
        m_model->loadFolder(path, false, profileForNewFiles(), this);
    else if (!toAdd.isEmpty())
        m_model->appendFiles(toAdd, false, profileForNewFiles(), this);
}

// A disc goes through the same load as the File menu's disc actions, with their questions.
void MvConverterWindow::loadDisc(const QString& path, MvDiscPath::Kind kind)
{
    // Callers sort out plain files beforehand, so that case has nothing to do.
    switch (kind) {
    case MvDiscPath::Dvd:
        m_dvdController->loadDisc(path);
        break;
    case MvDiscPath::BluRay:
        m_bluRayController->loadDisc(path);
        break;
    case MvDiscPath::Files:
        break;
    }
}

void MvConverterWindow::chooseFiles()
{
    const QStringList files = QFileDialog::getOpenFileNames(
        this, tr("Add Files"), inputFolder(), m_inputFilter.fileDialogFilter());
    if (files.isEmpty())
        return;
    // The folder of the first chosen file becomes the starting point of the next dialog. It is
    // stored before the files are added, so it is kept whatever happens to them.
    rememberInputFolder(QFileInfo(files.first()).absolutePath());
    addFiles(files);
}

void MvConverterWindow::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Add Folder"), inputFolder());
    if (folder.isEmpty())
        return;
    rememberInputFolder(folder);
    addFolder(folder);
}

void MvConverterWindow::onFilesAppended()
{
    // Gives the actions and the name preview a row to work with after the first load. A row that
    // is already current stays so, and adding more files does not move the user away from it.
    if (!ui->videoView->currentItem().isValid() && m_model->rowCount() > 0)
        selectRow(m_model->index(0, 0));
    scheduleActionUpdate();
}

// ---- Editing the list ---------------------------------------------------------------------

void MvConverterWindow::removeSelected()
{
    removeRows(ui->videoView->selectedItems());
}

void MvConverterWindow::removeAllItems()
{
    // The refusal is tested first, so a running batch gets its message even in cases where there
    // would be nothing to remove.
    if (refuseWhileConverting() || m_model->rowCount() == 0)
        return;
    const auto answer = JoMessageBox::question(
        this, tr("Remove All"), tr("Do you want to remove every file from the list?"),
        QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No, QDialogButtonBox::No);
    // Any answer other than Yes leaves the list as it is.
    if (answer == QDialogButtonBox::Yes)
        m_model->removeAll();
    scheduleActionUpdate();
}

void MvConverterWindow::removeRows(const QList<QModelIndex>& indexes)
{
    if (refuseWhileConverting() || !m_model->isRemoveCanPerformed(indexes))
        return;
    // Filled in by the model with the row to select next, or left null when there is none. The
    // index is made from the item after the removal, since the old indexes no longer fit the
    // shorter list.
    MvVideoModelItem* nextFocus = nullptr;
    if (m_model->removeIndexes(indexes, nextFocus) && nextFocus)
        selectRow(m_model->itemIndex(nextFocus, 0));
    scheduleActionUpdate();
}

void MvConverterWindow::moveSelectedTop()
{
    moveCurrent(&MvVideoModel::moveTop);
}

void MvConverterWindow::moveSelectedUp()
{
    moveCurrent(&MvVideoModel::moveUp);
}

void MvConverterWindow::moveSelectedDown()
{
    moveCurrent(&MvVideoModel::moveDown);
}

void MvConverterWindow::moveSelectedBottom()
{
    moveCurrent(&MvVideoModel::moveBottom);
}

// Shared by the four moves, which differ in the method of the model they pass in. All of them act
// on the current row, not on the whole selection.
void MvConverterWindow::moveCurrent(int (MvVideoModel::*move)(const QModelIndex&))
{
    const QModelIndex current = ui->videoView->currentItem();
    if (refuseWhileConverting() || !m_model->isMoveCanPerformed(current))
        return;
    // The item is fetched before the move: an index names a position, which another row may hold
    // afterwards, while the item still is the moved one.
    MvVideoModelItem* item = m_model->itemByModelIndex(current);
    // A negative result means that nothing moved, and the selection stays where it was.
    if ((m_model->*move)(current) >= 0)
        selectRow(m_model->itemIndex(item, 0));
    scheduleActionUpdate();
}

void MvConverterWindow::checkAll()
{
    // The check marks decide what a batch converts, so they are locked like the rest of the list
    // while one runs.
    if (!refuseWhileConverting())
        m_model->checkAll();
    scheduleActionUpdate();
}

void MvConverterWindow::uncheckAll()
{
    if (!refuseWhileConverting())
        m_model->uncheckAll();
    scheduleActionUpdate();
}

void MvConverterWindow::addOutputToSelected()
{
    const QModelIndex current = ui->videoView->currentItem();
    if (refuseWhileConverting() || !canAddOutput(current))
        return;
    MvVideoModelItem* item = m_model->itemByModelIndex(current);
    if (m_model->addItemOutput(current)) {
        // Comes before the row is selected, because selecting it updates the name preview, which
        // should find the output already named.
        prepareNewOutput(item);
        const QModelIndex index = m_model->itemIndex(item, 0);
        // Opens the row so that the new output below it can be seen.
        ui->videoView->expandRecursively(index);
        selectRow(index);
    }
    scheduleActionUpdate();
}

void MvConverterWindow::mergeSelected()
{
    const QModelIndexList selected = ui->videoView->selectedItems();
    if (refuseWhileConverting() || !m_model->isMergeCanPerformed(selected))
        return;
    if (m_model->appendMergedItem(selected)) {
        // The merged item is appended at the end: with 4 rows after merging, it is the row at
        // index 3.
        const QModelIndex merged = m_model->index(m_model->rowCount() - 1, 0);
        // Like any new row, the merged one takes the profile chosen at the bottom.
        const QModelIndex profile = profileForNewFiles();
        QString message;
        if (MvVideoModelItem* item = m_model->itemByModelIndex(merged)) {
            // A profile that does not suit the merged item is reported for 8 seconds if the model
            // gives a reason. The merged row stays in the list either way.
            if (!item->setProfileIndex(profile, m_profileModel->profileByModelIndex(profile),
                                       false, true, message)
                && !message.isEmpty())
                statusBar()->showMessage(message, 8000);
        }
        ui->videoView->expandRecursively(merged);
        selectRow(merged);
    }
    scheduleActionUpdate();
}

void MvConverterWindow::applyProfileToAll()
{
    if (refuseWhileConverting() || m_model->rowCount() == 0)
        return;
    const QModelIndex profile = ui->profileBox->currentItemIndex();
    // The box can stand on an entry without a profile. New files fall back to the default then,
    // but here every row would be changed, so the user has to choose first.
    if (!m_profileModel->profileByModelIndex(profile)) {
        JoMessageBox::information(this, tr("Apply to All"), tr("Choose a profile first."));
        return;
    }
    m_model->applyProfile2All(profile, nullptr, this);
    scheduleActionUpdate();
}

void MvConverterWindow::onProfileChosen(const QModelIndex& index)
{
    // Stored by name and not by position, since createModule() looks the name up again at the next
    // start and positions shift when profiles are added or removed.
    if (const MvProfileModelItem* item = m_profileModel->modelItemByModelIndex(index))
        setSetting(settingProfile, item->name());
    // Whether "Apply to All" is available depends on the chosen entry.
    scheduleActionUpdate();
}

// ---- Per-row buttons of the view ----------------------------------------------------------

void MvConverterWindow::onRowDelete()
{
    // Deletes the current row alone, the one whose button was pressed, even when more rows are
    // selected. removeSelected() takes the whole selection.
    const QModelIndex current = ui->videoView->currentItem();
    if (current.isValid())
        removeRows({ current });
}

void MvConverterWindow::onRowMoveUp()
{
    moveSelectedUp();
}

void MvConverterWindow::onRowMoveDown()
{
    moveSelectedDown();
}

// Opens the row's own profile list, as a click on its profile cell does.
void MvConverterWindow::onRowProfileSetting()
{
    const QModelIndex current = ui->videoView->currentItem();
    // Negative when the profile column is not among the shown ones; there is no cell to open then.
    const int column = m_model->keyColumn(Item::mvvideo_column_profile);
    if (refuseWhileConverting() || !current.isValid() || column < 0)
        return;
    // The current index may lie in any column, so the profile cell of the same row is derived from
    // it.
    const QModelIndex cell = current.sibling(current.row(), column);
    if (!(m_model->flags(cell) & Qt::ItemIsEditable))
        return;
    ui->videoView->setFocus(Qt::OtherFocusReason);
    // Opens the editor as a child of the viewport. No pointer to it is returned, so it is searched
    // for below.
    ui->videoView->edit(cell);
    const auto editors = ui->videoView->viewport()->findChildren<MvProfileBox*>();
    for (MvProfileBox* editor : editors) {
        // An editor that was closed a moment ago can still exist until Qt deletes it, so the
        // visible one is taken. Its list opens at once and saves the user a second click.
        if (editor->isVisible()) {
            editor->showPopup();
            break;
        }
    }
}

void MvConverterWindow::showListMenu(const QPoint& position)
{
    // Built anew for each click and gone when it closes. The actions are the same objects as in
    // the menu bar, so they bring the enabled state that updateActions() gave them.
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("listContextMenu"));
    menu.addAction(ui->actionAddFiles);
    menu.addAction(ui->actionAddFolder);
    menu.addSeparator();
    menu.addAction(ui->actionRemove);
    menu.addAction(ui->actionMoveTop);
    menu.addAction(ui->actionMoveUp);
    menu.addAction(ui->actionMoveDown);
    menu.addAction(ui->actionMoveBottom);
    menu.addSeparator();
    menu.addAction(ui->actionAddOutput);
    menu.addAction(m_editController->action());
    menu.addAction(m_quickEditController->action());
    menu.addAction(m_trimController->action());
    menu.addAction(ui->actionMerge);
    menu.addMenu(m_subtitleController->menu());
    menu.addAction(m_outputSizeController->sizeAction());
    menu.addSeparator();
    menu.addAction(ui->actionCheckAll);
    menu.addAction(ui->actionUncheckAll);
    menu.addSeparator();
    menu.addAction(m_propertiesController->action());
    // The position arrives in coordinates of the viewport, as usual for Qt's item views, and is
    // mapped from there. exec() returns when the menu is closed.
    menu.exec(ui->videoView->viewport()->mapToGlobal(position));
}

// ---- View mode ----------------------------------------------------------------------------

void MvConverterWindow::showListMode()
{
    setViewMode(MvVideoView::ViewMode_List);
}

void MvConverterWindow::showReportMode()
{
    setViewMode(MvVideoView::ViewMode_Report);
}

void MvConverterWindow::setViewMode(int mode)
{
    // Every number other than the report mode becomes the list mode, so an unexpected value in the
    // settings still gives a usable view.
    const auto viewMode = mode == MvVideoView::ViewMode_Report ? MvVideoView::ViewMode_Report
                                                               : MvVideoView::ViewMode_List;
    ui->videoView->setViewMode(viewMode);
    // The mode can also be set without a click, as restoreSettings() does, so both actions are
    // brought in line here.
    ui->actionListMode->setChecked(viewMode == MvVideoView::ViewMode_List);
    ui->actionReportMode->setChecked(viewMode == MvVideoView::ViewMode_Report);
    setSetting(settingViewMode, int(viewMode));
}

// ---- Conversion ---------------------------------------------------------------------------

void MvConverterWindow::startConversion()
{
    // Returns without a message. The action is disabled during a batch, but offerUnfinished() and
    // a pending click can still get here.
    if (isConverting())
        return;
    const QString title = tr("Convert");
    if (!m_model->canPerformConvert()) {
        JoMessageBox::information(this, title,
                                  tr("Check the files you want to convert first."));
        return;
    }
    // Asked before the more costly checks. An empty result ends the start without a further
    // message from the window.
    const QString outputDir = ui->outputFolderBar->prepareFolder(this);
    if (outputDir.isEmpty())
        return;
    // The second check runs only if the first one passes, so at most one of them stops the start.
    if (!m_model->isAllItemsConvertable(this) || !m_model->isAllPlugInsCheckOK(this))
        return;
    QList<QModelIndex> list;
    double totalLength = 0.0;
    // Fills both the list of outputs and their total length, the measure for the progress of the
    // whole batch. On false the batch is not started and the list of rows is not used.
    if (!m_model->createConvertItemList(list, totalLength, this, outputDir)) {
        statusBar()->showMessage(tr("The conversion was not started."), 5000);
        return;
    }
    if (!m_controller->start(list, totalLength)) {
        JoMessageBox::information(this, title, tr("There is nothing to convert."));
        return;
    }
    statusBar()->showMessage(
        tr("Converting into \"%1\".").arg(QDir::toNativeSeparators(outputDir)));
}

bool MvConverterWindow::isConverting() const
{
    // The pointer is null once the destructor has deleted the controller, and that counts as not
    // converting.
    return m_controller && m_controller->isRunning();
}

// The common gate for changes of the list. True means refused, and the user has been told so in
// the status bar. Code that only wants to know whether a batch runs should ask isConverting(),
// which shows nothing.
bool MvConverterWindow::refuseWhileConverting()
{
    if (!isConverting())
        return false;
    statusBar()->showMessage(tr("The list cannot be changed while files are being converted."),
                             5000);
    return true;
}

// While converting the runner holds on to the items of the list: the list takes no clicks and
// opens no editors until the batch ends.
void MvConverterWindow::onBatchStateChanged()
{
    MvVideoView* view = ui->videoView;
    const bool locked = isConverting();
    // The triggers are saved only on the step from editable to locked. Pausing and continuing come
    // through here again while the view is locked, and saving then would replace the kept triggers
    // with none.
    if (locked && view->editTriggers() != QAbstractItemView::NoEditTriggers) {
        m_savedEditTriggers = int(view->editTriggers());
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    } else if (!locked && view->editTriggers() == QAbstractItemView::NoEditTriggers) {
        view->setEditTriggers(QAbstractItemView::EditTriggers(m_savedEditTriggers));
    }
    const MvConversionController::State state = m_controller->state();
    // Only a batch that converts keeps the machine awake; paused, it may sleep.
    if (state == MvConversionController::State_Converting)
        m_sleepInhibitor->hold(tr("Files are being converted"));
    else
        m_sleepInhibitor->release();
    // "Converting..." replaces nothing but the "Paused" message. The line with the output folder,
    // which startConversion() writes, therefore survives the state changes of a batch that was not
    // paused.
    if (state == MvConversionController::State_Paused)
        statusBar()->showMessage(tr("Paused"));
    else if (state == MvConversionController::State_Converting
             && statusBar()->currentMessage() == tr("Paused"))
        statusBar()->showMessage(tr("Converting..."));
    scheduleActionUpdate();
}

// After a change of language: a message written in the old one goes, the batch's state is
// said again in the new one.
void MvConverterWindow::showStateMessage()
{
    if (!m_controller)
        return;
    // The sentence with the output folder or the counts is not rebuilt; the short form of the
    // state takes its place, or nothing if no batch is active.
    switch (m_controller->state()) {
    case MvConversionController::State_Paused:
        statusBar()->showMessage(tr("Paused"));
        break;
    case MvConversionController::State_Converting:
        statusBar()->showMessage(tr("Converting..."));
        break;
    default:
        statusBar()->clearMessage();
        break;
    }
}

void MvConverterWindow::onBatchFinished(int converted, int failed, bool canceled)
{
    // The batch ended, even when canceled: the next start has nothing to offer again.
    m_taskListSaver->setBatchStates({});
    // The signal does not carry the number of skipped files, so the controller is asked for it.
    const int skipped = m_controller->skippedCount();
    const QString counts = canceled
        ? tr("The conversion was canceled: %1 converted, %2 failed, %3 skipped.")
              .arg(converted).arg(failed).arg(skipped)
        : tr("The conversion has ended: %1 converted, %2 failed, %3 skipped.")
              .arg(converted).arg(failed).arg(skipped);
    statusBar()->showMessage(counts);
    // Direct and not scheduled, so that the buttons are right before the message box below opens.
    updateActions();
    // The user has asked to quit: neither a notice nor a message box may hold up the closing
    // window.
    if (m_closing)
        return;
    m_notifier->notify(canceled ? tr("Conversion canceled") : tr("Conversion finished"),
                       tr("%1 converted, %2 failed, %3 skipped.")
                           .arg(converted).arg(failed).arg(skipped));
    QString text = counts;
    const QString failures = failedFilesText();
    // A batch without failures adds nothing, not even the empty line.
    if (!failures.isEmpty())
        text += QLatin1String("\n\n") + failures;
    // Whatever follows the batch does not wait for a person to close the end message: the
    // notice that counts down says how it went.
    if (!canceled && m_whenDone->choice() != MvWhenDone::Choice_Nothing) {
        // Hands the end text over and returns without the message box. A canceled batch does not
        // get here, so canceling does not trigger the chosen action.
        m_whenDone->batchEnded(text);
        return;
    }
    JoMessageBox::information(this, tr("Conversion"), text);
}

// A row counts as converting while any of its outputs does, as waiting while any still waits,
// and as done once one output is done and none is left; failed, skipped and canceled outputs
// finished too, and a row with only those carries no mark.
void MvConverterWindow::recordBatchStates()
{
    // A late change of a task must not record states again after the batch has ended, when
    // onBatchFinished() clears them.
    if (!m_controller->isRunning())
        return;
    // The position in this list is the rank used below, so the order matters: the higher rank wins
    // when a row has several outputs.
    static const QStringList kStates = { QString(), QStringLiteral("done"),
                                         QStringLiteral("waiting"),
                                         QStringLiteral("converting") };
    QHash<const MvVideoModelItem*, int> ranks;
    for (int number = 1; number <= m_controller->taskCount(); ++number) {
        // Several tasks can belong to the same row, one for each output, which is why the ranks
        // are gathered by item.
        const MvVideoModelItem* item =
            m_model->itemByModelIndex(m_controller->taskIndex(number));
        if (!item)
            continue;
        int rank = 0;
        switch (m_controller->taskState(number)) {
        case MvConversionController::Task_Done:
            rank = 1;
            break;
        case MvConversionController::Task_Waiting:
            rank = 2;
            break;
        case MvConversionController::Task_Converting:
            rank = 3;
            break;
        default:
            break;
        }
        // A row not seen before starts with rank 0. Three outputs that are done, waiting and
        // failed give 1, 2 and 0; the largest is 2, so the row is recorded as waiting.
        int& kept = ranks[item];
        kept = std::max(kept, rank);
    }
    QHash<const MvVideoModelItem*, QString> states;
    for (auto it = ranks.cbegin(); it != ranks.cend(); ++it) {
        // Rank 0 means that only failed, skipped or canceled outputs were found, and such rows are
        // left out.
        if (it.value() > 0)
            states.insert(it.key(), kStates.at(it.value()));
    }
    m_taskListSaver->setBatchStates(states);
}

void MvConverterWindow::restoreTaskList()
{
    // Reads the saved list and then begins to follow it, with the window as the parent for its
    // questions. Rows that were left unconverted come back with their names for the offer below.
    const MvTaskListSaver::RestoreResult result = m_taskListSaver->restoreAndFollow(this);
    if (!result.unfinishedRows.isEmpty())
        offerUnfinished(result.unfinishedRows, result.unfinishedNames);
}

// Yes checks only those rows and starts the batch; No leaves every row as it was read.
void MvConverterWindow::offerUnfinished(const QList<MvVideoModelItem*>& rows,
                                        const QStringList& names)
{
    // A screenful of names and a count: the buttons must stay on the screen.
    constexpr int kNamedFiles = 15;
    // With 20 names the first 15 are listed and the next line says "and 5 more".
    QStringList lines = names.mid(0, kNamedFiles);
    if (names.size() > kNamedFiles)
        lines.append(tr("and %n more", nullptr, int(names.size()) - kNamedFiles));
    const QString text =
        tr("The last conversion did not finish: %n files were not converted:", nullptr,
           int(names.size()))
        + QLatin1Char('\n') + lines.join(QLatin1Char('\n')) + QLatin1String("\n\n")
        + tr("Do you want to convert them now?");
    const auto answer = JoMessageBox::question(
        this, tr("Conversion"), text, QDialogButtonBox::Yes | QDialogButtonBox::No,
        QDialogButtonBox::Yes, QDialogButtonBox::No);
    if (answer != QDialogButtonBox::Yes)
        return;
    // All marks go first, otherwise rows checked for other reasons would be converted along with
    // the unfinished ones.
    m_model->uncheckAll();
    for (MvVideoModelItem* row : rows)
        m_model->checkIndex(m_model->itemIndex(row, 0));
    scheduleActionUpdate();
    // Runs through all checks of a normal start, so the output folder and the rows are tested
    // again.
    startConversion();
}

// The failed files by name, each with its reason when that fits on a line; a long batch names
// its first few and counts the rest, which the log and the list still show.
QString MvConverterWindow::failedFilesText() const
{
    constexpr int kNamedFailures = 10;
    constexpr int kShortReason = 120;
    QStringList lines;
    int unnamed = 0;
    for (int number = 1; number <= m_controller->taskCount(); ++number) {
        // Skipped and canceled files are left out, since the user decided about those.
        if (m_controller->taskState(number) != MvConversionController::Task_Failed)
            continue;
        // From the eleventh failure on, files are only counted: with 12 failures, ten are named
        // and the last line says "and 2 more".
        if (lines.size() >= kNamedFailures) {
            ++unnamed;
            continue;
        }
        const QString name = QFileInfo(m_controller->taskOutputPath(number)).fileName();
        // Turns line breaks and runs of spaces into single spaces, so a reason of several lines
        // can stand behind the name. Above 120 characters it is left out and the name stands
        // alone.
        const QString reason = m_controller->taskReason(number).simplified();
        lines.append(reason.isEmpty() || reason.size() > kShortReason
                         ? name
                         : tr("%1: %2").arg(name, reason));
    }
    // An empty result tells the caller that nothing failed.
    if (lines.isEmpty())
        return QString();
    if (unnamed > 0)
        lines.append(tr("and %n more", nullptr, unnamed));
    return tr("Failed:") + QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
}

// ---- Window -------------------------------------------------------------------------------

void MvConverterWindow::closeEvent(QCloseEvent* event)
{
    if (isConverting()) {
        const auto answer = JoMessageBox::question(
            this, tr("Conversion"),
            tr("Files are being converted. Do you want to stop the conversion and quit?"),
            QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No,
            QDialogButtonBox::No);
        // Anything but Yes keeps both the window and the batch.
        if (answer != QDialogButtonBox::Yes) {
            event->ignore();
            return;
        }
        // Set before canceling, so that onBatchFinished() finds it and stays quiet.
        m_closing = true;
        m_controller->cancel();
        // Stopped on purpose: not a batch to offer again at the next start.
        m_taskListSaver->setBatchStates({});
    }
    // Saved after the states were cleared above, so the stored list does not mark the batch as
    // unfinished. Without following, the window has no saved list of its own to renew.
    if (m_taskListSaver->isFollowing())
        m_taskListSaver->saveNow();
    saveSettings();
    QMainWindow::closeEvent(event);
}

void MvConverterWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi() puts the title of the form back, so the product name has to be set again
        // after it.
        setWindowTitle(JoProductInfo::instance()->productName());
        updateListSummary();
        showStateMessage();
        // The new texts may be longer or shorter, and another style of the buttons may fit now.
        fitToolBar();
    }
    QMainWindow::changeEvent(event);
}

void MvConverterWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    fitToolBar();
}

// Long texts (German) or a small screen would push Convert, Pause and Cancel behind the
// toolbar's overflow: the texts move beside the icons, then leave them for the tool tips, as
// the width asks. A low screen keeps its height for the list.
void MvConverterWindow::fitToolBar()
{
    QToolBar* bar = ui->mainToolBar;
    // Below this height the tallest style, with the text under the icon, is not tried at all.
    const bool low = height() < 700;
    for (const Qt::ToolButtonStyle style : { Qt::ToolButtonTextUnderIcon,
                                             Qt::ToolButtonTextBesideIcon,
                                             Qt::ToolButtonIconOnly }) {
        if (low && style == Qt::ToolButtonTextUnderIcon)
            continue;
        // The style has to be set before the size hint is asked, because the hint depends on it.
        // The first style that fits is kept; if none does, the bar is left with the last one,
        // icons alone.
        bar->setToolButtonStyle(style);
        if (bar->sizeHint().width() <= width())
            return;
    }
}

bool MvConverterWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Watches the viewports of the list and of its header. Returning true swallows a click, so it
    // neither selects a row nor toggles a mark during a batch. Scrolling passes through, since
    // wheel events are not caught here.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (isConverting()) {
            // Called for its message; the answer is known already.
            refuseWhileConverting();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        // The press was swallowed, so its release must not reach the view either. There is no
        // second message for it.
        if (isConverting())
            return true;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MvConverterWindow::showAbout()
{
    const JoProductInfo* info = JoProductInfo::instance();
    JoMessageBox::information(this, tr("About %1").arg(info->productName()),
                              tr("%1 %2").arg(info->productName(), info->productVersion()));
}

void MvConverterWindow::showKeyboard()
{
    MvKeyboardDialog dialog(this);
    dialog.exec();
}

// ---- Actions ------------------------------------------------------------------------------

void MvConverterWindow::scheduleActionUpdate()
{
    // Starting a pending timer restarts it, so a hundred changed cells in one go lead to a single
    // update.
    m_actionTimer.start();
}

// Derives every action from the controller, the selection and the model, without memory of its
// own. It can be called at any time after the controllers exist, and a new action that depends on
// this state belongs here.
void MvConverterWindow::updateActions()
{
    const bool idle = !isConverting();
    const MvConversionController::State state = m_controller->state();
    const QModelIndexList selected = ui->videoView->selectedItems();
    const QModelIndex current = ui->videoView->currentItem();
    const bool hasRows = m_model->rowCount() > 0;
    // The four moves share this test. Up and Top are also off for the first row among its
    // siblings, Down and Bottom for the last.
    const bool canMove = idle && m_model->isMoveCanPerformed(current);

    ui->actionRemove->setEnabled(idle && m_model->isRemoveCanPerformed(selected));
    ui->actionRemoveAll->setEnabled(idle && hasRows);
    ui->actionMoveTop->setEnabled(canMove && !m_model->isItemFirstChild(current));
    ui->actionMoveUp->setEnabled(canMove && !m_model->isItemFirstChild(current));
    ui->actionMoveDown->setEnabled(canMove && !m_model->isItemLastChild(current));
    ui->actionMoveBottom->setEnabled(canMove && !m_model->isItemLastChild(current));
    // Off when everything is checked already; the next line does the same for the opposite case.
    ui->actionCheckAll->setEnabled(idle && hasRows && !m_model->isVirtualRootChecked());
    ui->actionUncheckAll->setEnabled(idle && hasRows && !m_model->isVirtualRootUnchecked());
    ui->actionAddOutput->setEnabled(idle && canAddOutput(current));
    ui->actionMerge->setEnabled(idle && m_model->isMergeCanPerformed(selected));
    m_trimController->updateAction(idle);
    m_propertiesController->updateAction();
    m_outputSizeController->updateAction();
    m_editController->updateAction(idle);
    m_quickEditController->updateAction(idle);
    ui->btnApplyToAll->setEnabled(
        idle && hasRows && m_profileModel->profileByModelIndex(ui->profileBox->currentItemIndex()));
    ui->actionConvert->setEnabled(idle && hasRows && m_model->canPerformConvert());
    // The big button mirrors the action, so the condition is kept in one place.
    ui->btnConvert->setEnabled(ui->actionConvert->isEnabled());
    // Pause and Continue belong to different states and are never enabled together. Cancel is
    // available in both.
    ui->actionPause->setEnabled(state == MvConversionController::State_Converting);
    ui->actionContinue->setEnabled(state == MvConversionController::State_Paused);
    ui->actionCancel->setEnabled(state == MvConversionController::State_Converting
                                 || state == MvConversionController::State_Paused);
    updateListSummary();
}

void MvConverterWindow::updateListSummary()
{
    const int rows = m_model->rowCount();
    m_listSummary->setText(rows == 0 ? tr("Add files or drop them on the list.")
                                     : tr("%n item(s) in the list", nullptr, rows));
}

// A new output comes without profile and without name, and would be written as a bare
// extension: it starts with the profile box's profile and the item's name instead.
void MvConverterWindow::prepareNewOutput(MvVideoModelItem* item)
{
    // The output just added is the last one of its item, so it is fetched at count minus one.
    // Other kinds of items leave the pointer null and nothing is done.
    MvMediaOutputItem* output = nullptr;
    if (auto* media = qobject_cast<MvMediaItem*>(item))
        output = media->outputItem(media->outputCount(false) - 1);
    else if (auto* merged = qobject_cast<MvMergedItem*>(item))
        output = merged->outputItem(merged->outputCount(false) - 1);
    // An output that has a profile or a name already keeps both.
    if (!output || output->profileIndex().isValid() || !output->baseName().isEmpty())
        return;
    output->setProfileWithName(profileForNewFiles(), item->name());
}

bool MvConverterWindow::canAddOutput(const QModelIndex& index) const
{
    MvVideoModelItem* item = m_model->itemByModelIndex(index);
    if (!item)
        return false;
    // A segment of a trim item that joins its segments has the trim item's output only.
    if (auto* segment = qobject_cast<MvTrimMediaItem*>(item))
        return segment->trimItem() && !segment->isMerged();
    return qobject_cast<MvMediaItem*>(item) || qobject_cast<MvMergedItem*>(item);
}

void MvConverterWindow::selectRow(const QModelIndex& index)
{
    // An invalid index leaves the selection alone, so callers can pass on the result of a lookup
    // that may have failed.
    if (index.isValid())
        ui->videoView->setCurrentItem(index);
}

QModelIndex MvConverterWindow::profileForNewFiles() const
{
    // The box may stand on an entry that has no profile, such as none at all; the default profile
    // is used then, so new rows do not depend on a choice.
    const QModelIndex chosen = ui->profileBox->currentItemIndex();
    if (m_profileModel->profileByModelIndex(chosen))
        return chosen;
    return m_profileModel->defaultIndex();
}

// ---- Set-up -------------------------------------------------------------------------------

void MvConverterWindow::createModule()
{
    // The model's questions come up as the conversion dialogs, over the parent it passes.
    static MvDialogPrompts prompts;
    // The installed object is static and outlives the window, since the pointer is handed to code
    // outside it.
    MvPrompts::install(&prompts);
    m_profileModel = new MvProfileModel(JoSettings::instance()->presetDir(), this);
    m_model = new MvVideoModel(this);
    m_model->setShownColumns(Item::mvvideo_columnname_translate);
    // Set before any file is loaded, because new rows are given indexes of this profile model.
    m_model->setProfileModel(m_profileModel);
    m_model->setFileInputFilter(&m_inputFilter);
    MvVideoViewDefaultSkin::apply(ui->videoView);
    ui->videoView->setModel(m_model);
    // View and model know each other in both directions. The destructor undoes this link before it
    // deletes the view.
    m_model->setMvVideoView(ui->videoView);
    // Later changes arrive through onNameTemplateChanged(); this fetches the pattern in force at
    // the start.
    m_model->setOutputNameTemplate(ui->outputFolderBar->nameTemplate());
    // Rows using a profile that the user deletes must be told, or they would keep referring to it.
    connect(m_profileModel, &MvProfileModel::userprofileDelete, m_model,
            &MvVideoModel::itemProfileDelete);

    const QString profileName = setting(settingProfile).toString();
    QModelIndex profile = profileName.isEmpty() ? QModelIndex()
                                                : m_profileModel->indexOfProfile(profileName);
    // Covers both the first start, with no name saved, and a saved name that no longer belongs to
    // a profile.
    if (!m_profileModel->profileByModelIndex(profile))
        profile = m_profileModel->defaultIndex();
    ui->profileBox->setProfileModel(m_profileModel, profile);
}

void MvConverterWindow::setStandardIcons()
{
    // The media actions go through iconOr(), which has an icon of the program in reserve; the
    // others take the style's icon as it is.
    QStyle* s = style();
    ui->actionAddFiles->setIcon(s->standardIcon(QStyle::SP_FileIcon));
    ui->actionAddFolder->setIcon(s->standardIcon(QStyle::SP_DirOpenIcon));
    ui->actionRemove->setIcon(s->standardIcon(QStyle::SP_TrashIcon));
    ui->actionMoveUp->setIcon(s->standardIcon(QStyle::SP_ArrowUp));
    ui->actionMoveDown->setIcon(s->standardIcon(QStyle::SP_ArrowDown));
    ui->actionAddOutput->setIcon(s->standardIcon(QStyle::SP_FileDialogNewFolder));
    ui->actionMerge->setIcon(s->standardIcon(QStyle::SP_FileDialogContentsView));
    ui->actionListMode->setIcon(s->standardIcon(QStyle::SP_FileDialogListView));
    ui->actionReportMode->setIcon(s->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui->actionConvert->setIcon(iconOr(QStyle::SP_MediaPlay, QStringLiteral(":/icons/convert.svg")));
    ui->actionPause->setIcon(iconOr(QStyle::SP_MediaPause, QStringLiteral(":/icons/pause.svg")));
    ui->actionContinue->setIcon(
        iconOr(QStyle::SP_MediaSeekForward, QStringLiteral(":/icons/continue.svg")));
    ui->actionCancel->setIcon(iconOr(QStyle::SP_MediaStop, QStringLiteral(":/icons/cancel.svg")));
}

// A desktop whose icon theme lacks the media icons gives empty ones, and the toolbar's most
// used buttons would show nothing: the program's own icon stands in.
QIcon MvConverterWindow::iconOr(QStyle::StandardPixmap standard, const QString& own) const
{
    const QIcon icon = style()->standardIcon(standard);
    // An icon that is not null can still have nothing to draw, so a pixmap is asked for as well,
    // at 24 by 24.
    if (!icon.isNull() && !icon.pixmap(QSize(24, 24)).isNull())
        return icon;
    return QIcon(own);
}

void MvConverterWindow::connectActions()
{
    connect(ui->actionAddFiles, &QAction::triggered, this, &MvConverterWindow::chooseFiles);
    connect(ui->actionAddFolder, &QAction::triggered, this, &MvConverterWindow::chooseFolder);
    connect(ui->actionExit, &QAction::triggered, this, &QWidget::close);
    connect(ui->actionRemove, &QAction::triggered, this, &MvConverterWindow::removeSelected);
    connect(ui->actionRemoveAll, &QAction::triggered, this, &MvConverterWindow::removeAllItems);
    connect(ui->actionMoveTop, &QAction::triggered, this, &MvConverterWindow::moveSelectedTop);
    connect(ui->actionMoveUp, &QAction::triggered, this, &MvConverterWindow::moveSelectedUp);
    connect(ui->actionMoveDown, &QAction::triggered, this, &MvConverterWindow::moveSelectedDown);
    connect(ui->actionMoveBottom, &QAction::triggered, this,
            &MvConverterWindow::moveSelectedBottom);
    connect(ui->actionCheckAll, &QAction::triggered, this, &MvConverterWindow::checkAll);
    connect(ui->actionUncheckAll, &QAction::triggered, this, &MvConverterWindow::uncheckAll);
    connect(ui->actionAddOutput, &QAction::triggered, this,
            &MvConverterWindow::addOutputToSelected);
    connect(ui->actionMerge, &QAction::triggered, this, &MvConverterWindow::mergeSelected);
    connect(ui->actionListMode, &QAction::triggered, this, &MvConverterWindow::showListMode);
    connect(ui->actionReportMode, &QAction::triggered, this, &MvConverterWindow::showReportMode);
    connect(ui->actionConvert, &QAction::triggered, this, &MvConverterWindow::startConversion);
    connect(ui->btnConvert, &QPushButton::clicked, this, &MvConverterWindow::startConversion);
    connect(ui->btnApplyToAll, &QPushButton::clicked, this,
            &MvConverterWindow::applyProfileToAll);
    // Pause, Continue and Cancel go straight to the controller. The window learns of the result
    // through stateChanged, the same as when the panel's buttons are used.
    connect(ui->actionPause, &QAction::triggered, m_controller, &MvConversionController::pause);
    connect(ui->actionContinue, &QAction::triggered, m_controller,
            &MvConversionController::resume);
    connect(ui->actionCancel, &QAction::triggered, m_controller,
            &MvConversionController::cancel);
    connect(ui->actionAbout, &QAction::triggered, this, &MvConverterWindow::showAbout);
    connect(ui->actionKeyboard, &QAction::triggered, this, &MvConverterWindow::showKeyboard);
    connect(ui->profileBox, &MvProfileBox::currentItemIndexChanged, this,
            &MvConverterWindow::onProfileChosen);

    // A QActionGroup is exclusive by default, so choosing one view mode unchecks the other.
    auto* modes = new QActionGroup(this);
    modes->setObjectName(QStringLiteral("viewModeGroup"));
    modes->addAction(ui->actionListMode);
    modes->addAction(ui->actionReportMode);

    connect(m_controller, &MvConversionController::stateChanged, this,
            &MvConverterWindow::onBatchStateChanged);
    // The end message waits until the runner has left its engine's stop signal.
    connect(m_controller, &MvConversionController::batchFinished, this,
            &MvConverterWindow::onBatchFinished, Qt::QueuedConnection);
    // States are recorded at the start and again at each change of a task, so the saver has a
    // current picture if the program ends without closing normally.
    connect(m_controller, &MvConversionController::batchStarted, this,
            &MvConverterWindow::recordBatchStates);
    connect(m_controller, &MvConversionController::taskChanged, this,
            &MvConverterWindow::recordBatchStates);
}

void MvConverterWindow::onNameTemplateChanged(const QString& pattern)
{
    // The model takes the pattern first, since the preview reads the name of an output that the
    // model has renamed.
    m_model->setOutputNameTemplate(pattern);
    updateNamePreview();
}

// The selected row's output, or the first below it (a disc's first title, a sheet's first
// track), named as the conversion will write it.
void MvConverterWindow::updateNamePreview()
{
    MvVideoModelItem* item = m_model->itemByModelIndex(ui->videoView->currentItem());
    const QList<MvMediaOutputItem*> outputs =
        item && item->itemType() == MvVideoModelItem::Type_MediaOutput
            ? QList<MvMediaOutputItem*>{ qobject_cast<MvMediaOutputItem*>(item) }
            : MvVideoModel::outputsBelow(item);
    // value(0) gives null for an empty list, where at(0) would fail. Without an output the preview
    // is emptied.
    const MvMediaOutputItem* output = outputs.value(0);
    ui->outputFolderBar->setNamePreview(output ? output->outputFileName() : QString());
}

void MvConverterWindow::connectView()
{
    MvVideoView* view = ui->videoView;
    // Delete removes rows only while the list has the focus, not while typing elsewhere.
    ui->actionRemove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The shortcut context counts from the widgets an action was added to, so it has to be added
    // to the list itself.
    view->addAction(ui->actionRemove);

    // Queued: a disc among the paths loads under a modal dialog, which must not run while the
    // drag source still waits for its drop to end.
    connect(view, &MvVideoView::fileDropped, this, &MvConverterWindow::addFiles,
            Qt::QueuedConnection);
    // Selecting is a single event, so both updates run directly and the buttons follow without a
    // detour through the timer.
    connect(view, &MvVideoView::selectedItemsChanged, this, &MvConverterWindow::updateActions);
    connect(view, &MvVideoView::selectedItemsChanged, this, &MvConverterWindow::updateNamePreview);
    connect(ui->outputFolderBar, &MvOutputFolderBar::nameTemplateChanged, this,
            &MvConverterWindow::onNameTemplateChanged);
    connect(view, &MvVideoView::triggerCurItemDelete, this, &MvConverterWindow::onRowDelete);
    connect(view, &MvVideoView::triggerCurItemMoveUp, this, &MvConverterWindow::onRowMoveUp);
    connect(view, &MvVideoView::triggerCurItemMoveDown, this, &MvConverterWindow::onRowMoveDown);
    connect(view, &MvVideoView::triggerCurItemProfileSetting, this,
            &MvConverterWindow::onRowProfileSetting);
    connect(view, &QWidget::customContextMenuRequested, this, &MvConverterWindow::showListMenu);
    // Mouse events of an item view arrive at its viewport and not at the view, and the header has
    // a viewport of its own, so the filter is set on both.
    view->viewport()->installEventFilter(this);
    view->header()->viewport()->installEventFilter(this);

    connect(m_model, &MvVideoModel::filesAppended, this, &MvConverterWindow::onFilesAppended);
    // Files that could not be added stay on record with their reasons after the dialog closes.
    connect(m_model, &MvVideoModel::filesFailedToLoad, this,
            [this](const QStringList& paths, const QStringList& reasons) {
                // Paths and reasons belong together by position. value() gives an empty reason if
                // the second list is shorter.
                for (int i = 0; i < paths.size(); ++i)
                    ui->conversionPanel->appendLog(tr("Not added: %1: %2")
                                                       .arg(QDir::toNativeSeparators(paths.at(i)),
                                                            reasons.value(i)));
            });
    // The signals that follow all start the same timer. Loading a folder can send many of them,
    // and the actions are still updated once.
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            &MvConverterWindow::scheduleActionUpdate);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this,
            &MvConverterWindow::scheduleActionUpdate);
    connect(m_model, &QAbstractItemModel::rowsMoved, this,
            &MvConverterWindow::scheduleActionUpdate);
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            &MvConverterWindow::scheduleActionUpdate);
    connect(m_model, &QAbstractItemModel::layoutChanged, this,
            &MvConverterWindow::scheduleActionUpdate);
    connect(m_model, &QAbstractItemModel::modelReset, this,
            &MvConverterWindow::scheduleActionUpdate);
}

void MvConverterWindow::restoreSettings()
{
    // With nothing saved the byte array is empty, restoreGeometry() refuses it and the size from
    // the form stays.
    restoreGeometry(setting(settingGeometry).toByteArray());
    // After the geometry was restored, because that is what may not fit the present screen.
    fitIntoScreen();
    // Extra space goes to the first part of the splitter, while the second keeps its size. A saved
    // state, restored next, sets the sizes themselves.
    ui->mainSplitter->setStretchFactor(0, 1);
    ui->mainSplitter->setStretchFactor(1, 0);
    ui->mainSplitter->restoreState(setting(settingSplitter).toByteArray());
    setViewMode(setting(settingViewMode, int(MvVideoView::ViewMode_List)).toInt());
}

// The form's size suits a desktop screen; a smaller one, or a geometry saved on a larger one,
// would put Convert out of reach. The title bar and the frame are not known before the window
// is shown: a margin stands for them.
void MvConverterWindow::fitIntoScreen()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QSize frame(16, 48);
    // The window shrinks to the screen less the margin, but not below its smallest useful size. On
    // an available area of 1366 by 728 the limit is 1350 by 680, so a window of 1400 by 900 gets
    // exactly that.
    const QSize fitting = size().boundedTo(available.size() - frame).expandedTo(minimumSizeHint());
    // A window that has the right size and lies wholly on the screen keeps the place the user gave
    // it.
    if (fitting == size() && available.contains(geometry()))
        return;
    resize(fitting);
    // The margin is included while centring, so the frame lies on the screen too and not just the
    // content.
    QRect placed(QPoint(0, 0), fitting + frame);
    placed.moveCenter(available.center());
    // If even the smallest size exceeds the screen, centring would push the top left corner out of
    // it. The larger value keeps the title bar within reach.
    move(qMax(placed.left(), available.left()), qMax(placed.top(), available.top()));
}

void MvConverterWindow::saveSettings()
{
    // Called when the window closes. The view mode, the profile and the input folder are not in
    // here, because they are stored as soon as they change.
    setSetting(settingGeometry, saveGeometry());
    setSetting(settingSplitter, ui->mainSplitter->saveState());
}

QString MvConverterWindow::inputFolder() const
{
    const QString folder = setting(settingInputFolder).toString();
    // The remembered folder may have been deleted or lie on a drive that is not connected; the
    // dialogs then open in the default folder.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return MvOutputFolderBar::defaultFolder();
}

void MvConverterWindow::rememberInputFolder(const QString& folder)
{
    // Stored in one spelling: "/videos/new/" becomes "/videos/new".
    setSetting(settingInputFolder, QDir::cleanPath(folder));
}
