/*
 * Declares the window that joins the task list, its profile and output choices, and a set of
 * feature controllers. The models and controllers sit behind pointers that start out null, so
 * nothing may use one before the create step that fills it. Public slots are the commands,
 * callable directly as well as through a connection; the private slots take signals and view
 * events. Setup is split into separate create, connect and restore methods, which have to run
 * after the objects they touch exist.
 */
#ifndef MVCONVERTERWINDOW_H
#define MVCONVERTERWINDOW_H

#include "loading/mvdiscpath.h"
#include "profiles/mvfileinputfilter.h"

#include <QList>
#include <QMainWindow>
#include <QModelIndex>
#include <QIcon>
#include <QStringList>
#include <QStyle>
#include <QTimer>

// Forward declarations are enough for classes used here through pointers and references.
// MvDiscPath and QStyle need their full headers because nested enums of theirs appear in
// signatures below.
class MvConversionController;
class MvConversionOptions;
class MvTrimController;
class MvPropertiesController;
class MvOutputSizeController;
class MvSubtitleController;
class MvEditController;
class MvQuickEditController;
class MvBluRayController;
class MvPreviewController;
class MvDVDController;
class MvVideoModelItem;
class MvTaskListSaver;
class MvDesktopNotifier;
class MvSleepInhibitor;
class MvWhenDone;
class MvOutputFolderBar;
class MvProfileBox;
class MvProfileModel;
class MvVideoModel;
class MvVideoModelItem;
class MvVideoView;
class QLabel;

namespace Ui {
// The class generated from the form. Since it is incomplete here, code that creates, reads or
// deletes it belongs in a source file that includes the generated header.
class MvConverterWindow;
}

// The converter's main window: the task list with its profile and output folder choice, and
// the conversion panel beside it. It creates the task model, the view and the profile model,
// routes the view's requests to the model, and runs conversions through the controller.
class MvConverterWindow : public QMainWindow
{
    Q_OBJECT

public:
    // JoSettings keys of what the window remembers.
    static const char* const settingViewMode;
    // These strings are the names under which values are stored, so changing one leaves values
    // saved under the old name unread.
    static const char* const settingProfile;
    static const char* const settingInputFolder;
    static const char* const settingGeometry;
    static const char* const settingSplitter;

    explicit MvConverterWindow(QWidget* parent = nullptr);
    ~MvConverterWindow() override;

    MvVideoModel* videoModel() const;
    MvVideoView* videoView() const;
    MvProfileModel* profileModel() const;
    MvProfileBox* profileBox() const;
    MvOutputFolderBar* outputFolderBar() const;
    MvConversionController* conversionController() const;
    MvConversionOptions* conversionOptions() const;
    MvTrimController* trimController() const;
    MvPropertiesController* propertiesController() const;
    MvSubtitleController* subtitleController() const;
    MvOutputSizeController* outputSizeController() const;
    MvEditController* editController() const;
    MvQuickEditController* quickEditController() const;
    MvBluRayController* bluRayController() const;
    MvPreviewController* previewController() const;
    MvDVDController* dvdController() const;
    MvTaskListSaver* taskListSaver() const;
    // Reads the list of the last session and follows it; when a batch of that session did not
    // end, names its unconverted files and offers to convert them again.
    void restoreTaskList();

public slots:
    // Files and folders, loaded with the profile of the profile box; each disc among them
    // (a disc folder, a folder holding one, an image, a mounted disc) loads as a disc.
    void addFiles(const QStringList& paths);
    void addFolder(const QString& path);
    void chooseFiles();
    void chooseFolder();
    void removeSelected();
    void removeAllItems();
    void moveSelectedTop();
    void moveSelectedUp();
    void moveSelectedDown();
    void moveSelectedBottom();
    void checkAll();
    void uncheckAll();
    void addOutputToSelected();
    void mergeSelected();
    void applyProfileToAll();
    void showListMode();
    void showReportMode();
    void startConversion();

protected:
    // Qt closes the window unless the handler calls ignore() on the event.
    void closeEvent(QCloseEvent* event) override;
    // An event filter installed on the window runs before this handler. A controller that filters
    // the window for LanguageChange, as MvDVDController does, has therefore set its new texts by
    // the time this is called.
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Returning true stops the event from reaching the watched object, so events that are not
    // meant to be swallowed must yield false or go on to the base class.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void scheduleActionUpdate();
    void updateActions();
    // The names of these handlers lack the on_object_signal form that Qt connects by itself, so
    // each needs an explicit connect.
    void onFilesAppended();
    void onProfileChosen(const QModelIndex& index);
    void onRowDelete();
    void onRowMoveUp();
    void onRowMoveDown();
    void onRowProfileSetting();
    void showListMenu(const QPoint& position);
    void onBatchStateChanged();
    // Both counts are plain ints, so a signal or call that passes them in the wrong order still
    // compiles.
    void onBatchFinished(int converted, int failed, bool canceled);
    void recordBatchStates();
    void showAbout();
    void showKeyboard();
    void onNameTemplateChanged(const QString& pattern);
    void updateNamePreview();

private:
    void createModule();
    void createConversionOptions();
    void createUnattendedHelpers();
    void notifyFailure(int number);
    void createTrimController();
    void createPropertiesController();
    void createSubtitleController();
    void createOutputSizeController();
    void createEditController();
    void createQuickEditController();
    void createBluRayController();
    void createPreviewController();
    void createDVDController();
    void setStandardIcons();
    QIcon iconOr(QStyle::StandardPixmap standard, const QString& own) const;
    void connectActions();
    void connectView();
    void restoreSettings();
    void fitIntoScreen();
    void fitToolBar();
    void saveSettings();
    bool isConverting() const;
    bool refuseWhileConverting();
    QModelIndex profileForNewFiles() const;
    void loadDisc(const QString& path, MvDiscPath::Kind kind);
    bool canAddOutput(const QModelIndex& index) const;
    void prepareNewOutput(MvVideoModelItem* item);
    // Plain model indexes are not adjusted when rows go away. With rows 2 and 5 listed, taking out
    // row 2 first turns row 5 into row 4 while its index still says 5, so the order of removal
    // matters.
    void removeRows(const QList<QModelIndex>& indexes);
    // Takes a pointer to a model method, so one routine can serve several moves. A method passed
    // here must keep this exact signature: a const QModelIndex& in, an int out.
    void moveCurrent(int (MvVideoModel::*move)(const QModelIndex&));
    void selectRow(const QModelIndex& index);
    void setViewMode(int mode);
    void rememberInputFolder(const QString& folder);
    QString inputFolder() const;
    void updateListSummary();
    QString failedFilesText() const;
    void offerUnfinished(const QList<MvVideoModelItem*>& rows, const QStringList& names);
    void showStateMessage();

    // Has no initializer, unlike the pointers below, so the constructor must set it before
    // anything reads it.
    Ui::MvConverterWindow* ui;
    MvProfileModel* m_profileModel = nullptr;
    // Held by value, like m_actionTimer, so it is destroyed before the QMainWindow base deletes
    // its remaining children; those must not use it from their destructors.
    MvFileInputFilter m_inputFilter;
    MvVideoModel* m_model = nullptr;
    MvConversionController* m_controller = nullptr;
    MvConversionOptions* m_conversionOptions = nullptr;
    MvTrimController* m_trimController = nullptr;
    MvPropertiesController* m_propertiesController = nullptr;
    MvSubtitleController* m_subtitleController = nullptr;
    MvOutputSizeController* m_outputSizeController = nullptr;
    MvEditController* m_editController = nullptr;
    MvQuickEditController* m_quickEditController = nullptr;
    MvBluRayController* m_bluRayController = nullptr;
    MvPreviewController* m_previewController = nullptr;
    MvDVDController* m_dvdController = nullptr;
    MvTaskListSaver* m_taskListSaver = nullptr;
    MvDesktopNotifier* m_notifier = nullptr;
    MvSleepInhibitor* m_sleepInhibitor = nullptr;
    MvWhenDone* m_whenDone = nullptr;
    QLabel* m_listSummary = nullptr;
    // Fires from the event loop, after the handler that started it has returned. A QTimer repeats
    // unless it is made single-shot.
    QTimer m_actionTimer;
    int m_savedEditTriggers = 0;
    bool m_closing = false;
};

#endif // MVCONVERTERWINDOW_H
