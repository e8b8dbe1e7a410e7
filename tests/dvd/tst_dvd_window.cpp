// The window's DVD actions driven as a person does: a DVD folder (or its VIDEO_TS folder), an
// ISO image, a folder that holds no DVD, the mode question and replacing a loaded disc; and
// discs given where files are (the command line, a drop, Add Folder) loading as discs.
#include "dvdfixtures.h"

#include "host/mvconverterwindow.h"
#include "host/mvdvdcontroller.h"
#include "loading/mvaddfileresultdlg.h"
#include "loading/mvdvdparsermodedlg.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "view/mvvideoview.h"

#include "engine/mediarecords.h"
#include "framework/jodialogbase.h"
#include "framework/joresourcemgr.h"
#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"
#include "support/testmedia.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

// Gives an empty string when there is no disc, no title or no input, so a comparison with an
// expected path fails instead of crashing.
QString firstTitlePath(MvVideoModel* model)
{
    MvVideoModelItem* disc = model->getDVDItem();
    if (!disc || disc->itemCount() == 0 || !disc->item(0)->input())
        return QString();
    return recordString(disc->item(0)->input()->filePath);
}

// Drops paths on the list as a file manager does.
bool dropOnList(MvConverterWindow* window, const QStringList& paths)
{
    // The events hold a pointer to this object. sendEvent() delivers before it returns, so a local
    // one lives long enough.
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    mime.setUrls(urls);
    QWidget* viewport = window->videoView()->viewport();
    const QPoint centre = viewport->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    // A refused enter ends the drag, as it would for a real one, and no drop is sent. The result
    // tells whether the enter was accepted; what the drop did has to be read from the model.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    return true;
}

// Reads the top-level rows, so a disc counts as one name and its titles, which are its children,
// don't appear.
QStringList rowNames(MvVideoModel* model)
{
    QStringList names;
    const int column = model->keyColumn(MvVideoModelItem::mvvideo_column_name);
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, column).data(Qt::DisplayRole).toString();
    return names;
}

} // namespace

// Every test opens a window of its own over settings of its own. Dialogs are met by an answerer
// that init() installs and cleanup() takes out again, and the two counters record which of them
// asked to open.
class TstDvdWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void actionsAreInTheFileMenu();
    void loadsAFolderThroughItsVideoTsFolder();
    void loadsAnIsoImage();
    void folderWithoutDvdIsSaidSo();
    void asksForTheModeAndReplacesTheDisc();
    void drivesMenuListsMountedDiscs();
    void discGivenAsAPathLoadsAsADisc_data();
    void discGivenAsAPathLoadsAsADisc();
    void mixedDropAddsTheFileAndLoadsTheDisc();

private:
    std::unique_ptr<MvConverterWindow> openWindow();
    QAction* action(MvConverterWindow* window, const char* name) const;

    std::unique_ptr<QTemporaryDir> m_settings;
    QString m_disc;
    // The answerer that was in place before init(), put back by cleanup().
    JoDialogBase::ExecAnswerer m_previous;
    int m_modeDialogs = 0;
    int m_resultDialogs = 0;   // "could not be added" lists: a disc walked as files
};

void TstDvdWindow::initTestCase()
{
    // Moves the standard locations to test ones, so it comes before anything that could read or
    // write the user's own.
    QStandardPaths::setTestModeEnabled(true);
    JoResourceMgr::instance()->setProductResourceRoot(QStringLiteral(MV_RESOURCE_DIR));
    m_disc = DvdFixtures::mainDisc();
    QVERIFY2(!m_disc.isEmpty(), qPrintable(DvdFixtures::lastError()));
}

void TstDvdWindow::init()
{
    m_settings = std::make_unique<QTemporaryDir>();
    QVERIFY(m_settings->isValid());
    // A new folder for each test: the loading mode saved by one test, or the mode question
    // switched off by another, would otherwise change what the next one sees.
    JoSettings::setStorageDir(m_settings->path());
    m_modeDialogs = 0;
    m_resultDialogs = 0;
    // The mode question is answered with the parser mode; the progress dialog runs for real.
    m_previous = JoDialogBase::setExecAnswerer([this](JoDialogBase* dialog, int* result) {
        // Returning true hands back the result set here in place of running the dialog; returning
        // false at the end lets any other dialog run.
        if (qobject_cast<MvDVDParserModeDlg*>(dialog)) {
            ++m_modeDialogs;
            static_cast<MvDVDParserModeDlg*>(dialog)->setMode(2);
            *result = QDialog::Accepted;
            return true;
        }
        if (qobject_cast<MvAddFileResultDlg*>(dialog)) {
            ++m_resultDialogs;
            *result = QDialog::Accepted;
            return true;
        }
        return false;
    });
}

void TstDvdWindow::cleanup()
{
    // The installed answerer captures this test object and counts into it, so it is taken out
    // before the next test sets up.
    JoDialogBase::setExecAnswerer(m_previous);
    // The settings let go of the folder before it is deleted.
    JoSettings::setStorageDir(QString());
    m_settings.reset();
}

// Returns null when the window isn't exposed in time. The caller owns the window, which closes
// with the test.
std::unique_ptr<MvConverterWindow> TstDvdWindow::openWindow()
{
    auto window = std::make_unique<MvConverterWindow>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

// Searches the window's whole object tree by object name and gives null when no action has that
// name.
QAction* TstDvdWindow::action(MvConverterWindow* window, const char* name) const
{
    return window->findChild<QAction*>(QLatin1String(name));
}

void TstDvdWindow::actionsAreInTheFileMenu()
{
    auto window = openWindow();
    QVERIFY(window);
    QAction* load = action(window.get(), "actionLoadDVD");
    QAction* image = action(window.get(), "actionLoadDVDImage");
    QVERIFY(load && image);
    QCOMPARE(load->text(), QStringLiteral("Load DVD..."));
    QCOMPARE(image->text(), QStringLiteral("Load DVD Image..."));
    QMenu* file = nullptr;
    // The menu is recognised by holding the load action, not by its title. The image action must
    // then be in the same one.
    for (QAction* top : window->menuBar()->actions()) {
        if (top->menu() && top->menu()->actions().contains(load))
            file = top->menu();
    }
    QVERIFY(file);
    QVERIFY(file->actions().contains(image));
    QVERIFY(window->dvdController()->drivesMenu());
}

void TstDvdWindow::loadsAFolderThroughItsVideoTsFolder()
{
    auto window = openWindow();
    QVERIFY(window);
    // The chooser is told whether an image is wanted. It gives the path for a folder alone, so an
    // action that asked for the wrong kind would not get the disc.
    window->dvdController()->setPathChooser([this](bool image) {
        return image ? QString() : m_disc + QStringLiteral("VIDEO_TS");
    });
    action(window.get(), "actionLoadDVD")->trigger();
    MvVideoModel* model = window->videoModel();
    // Checked without waiting: the load has to be complete when trigger() returns, its progress
    // dialog included.
    QVERIFY(model->getDVDItem());
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->getDVDItem()->itemCount(), 3);
    // Asked once; the parser mode puts title 1 first.
    QCOMPARE(m_modeDialogs, 1);
    // The path holds the disc's folder although VIDEO_TS was chosen, so both choices lead to the
    // same item.
    QCOMPARE(firstTitlePath(model), QStringLiteral("udvd:%1/1").arg(m_disc));
    // The mode answered in the dialog, 2, is also kept in the settings.
    QCOMPARE(JoSettings::instance()->applicationParam(QStringLiteral("DVD/DVDLoadingMode")).toInt(), 2);
}

void TstDvdWindow::loadsAnIsoImage()
{
    const QString iso = DvdFixtures::isoImage(m_disc);
    QVERIFY2(!iso.isEmpty(), qPrintable(DvdFixtures::lastError()));
    // Set after init() has chosen the settings folder and before the load, which is then expected
    // to ask nothing.
    JoSettings::instance()->setApplicationParam(QStringLiteral("DVD/ShowModeSel"), false);
    auto window = openWindow();
    QVERIFY(window);
    window->dvdController()->setPathChooser([iso](bool image) { return image ? iso : QString(); });
    action(window.get(), "actionLoadDVDImage")->trigger();
    MvVideoModel* model = window->videoModel();
    QVERIFY(model->getDVDItem());
    QCOMPARE(m_modeDialogs, 0);
    QCOMPARE(model->getDVDItem()->itemCount(), 3);
    // Just the start of the path is checked, because no mode is picked here and the first title
    // depends on the mode.
    QVERIFY(firstTitlePath(model).startsWith(QStringLiteral("udvd:%1//").arg(iso)));
}

void TstDvdWindow::folderWithoutDvdIsSaidSo()
{
    auto window = openWindow();
    QVERIFY(window);
    JoScriptedMessageAnswerer answers;
    // The folder is turned down before the mode question: one message, no row and no mode dialog.
    QVERIFY(!window->dvdController()->loadDisc(DvdFixtures::noVideoTsFolder()));
    QCOMPARE(answers.count(), 1);
    QVERIFY(answers.last().text.contains(QLatin1String("VIDEO_TS")));
    QCOMPARE(window->videoModel()->rowCount(), 0);
    QCOMPARE(m_modeDialogs, 0);
}

void TstDvdWindow::asksForTheModeAndReplacesTheDisc()
{
    auto window = openWindow();
    QVERIFY(window);
    MvDVDController* dvd = window->dvdController();
    QVERIFY(dvd->loadDisc(m_disc));
    const QString other = DvdFixtures::twoAudioDisc();
    QVERIFY(!other.isEmpty());
    {
        // Kept in a block of its own, so this answerer is gone before the one that says Yes is
        // made.
        JoScriptedMessageAnswerer answers({ QDialogButtonBox::No });
        QVERIFY(!dvd->loadDisc(other));
        QCOMPARE(answers.count(), 1);
        // After No the first disc is still loaded, with its titles untouched.
        QCOMPARE(firstTitlePath(window->videoModel()), QStringLiteral("udvd:%1/1").arg(m_disc));
    }
    JoScriptedMessageAnswerer answers({ QDialogButtonBox::Yes });
    QVERIFY(dvd->loadDisc(other));
    // One row, not two: the new disc takes the old one's place.
    QCOMPARE(window->videoModel()->rowCount(), 1);
    QCOMPARE(firstTitlePath(window->videoModel()), QStringLiteral("udvd:%1/1").arg(other));
}

void TstDvdWindow::drivesMenuListsMountedDiscs()
{
    auto window = openWindow();
    QVERIFY(window);
    QMenu* drives = window->dvdController()->drivesMenu();
    // Raises the signal a menu sends before it opens, so the list is filled without showing a
    // popup.
    QMetaObject::invokeMethod(drives, "aboutToShow");
    const QStringList discs = MvDVDController::mountedDiscs();
    // The machine running the test may or may not have a disc mounted, so both outcomes are
    // accepted: one entry for each disc, or a single disabled entry when there are none.
    if (discs.isEmpty()) {
        QCOMPARE(drives->actions().size(), 1);
        QVERIFY(!drives->actions().first()->isEnabled());
    } else {
        QCOMPARE(drives->actions().size(), discs.size());
    }
}

void TstDvdWindow::discGivenAsAPathLoadsAsADisc_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("form");
    QTest::newRow("command line: folder holding VIDEO_TS") << "command line" << "folder";
    QTest::newRow("command line: VIDEO_TS folder") << "command line" << "VIDEO_TS";
    QTest::newRow("command line: image") << "command line" << "image";
    QTest::newRow("drop: folder holding VIDEO_TS") << "drop" << "folder";
    QTest::newRow("drop: image") << "drop" << "image";
    QTest::newRow("Add Folder: folder holding VIDEO_TS") << "Add Folder" << "folder";
}

// One disc row with its titles, asked for its mode as the File menu's load asks, and no file
// of the disc listed on its own.
void TstDvdWindow::discGivenAsAPathLoadsAsADisc()
{
    QFETCH(QString, route);
    QFETCH(QString, form);
    QString path = m_disc;
    // The expected row name. It stays the disc folder's name for the VIDEO_TS form too, so the row
    // must not be called "VIDEO_TS".
    QString name = QDir(m_disc).dirName();
    if (form == QLatin1String("VIDEO_TS")) {
        path = m_disc + QStringLiteral("VIDEO_TS");
    } else if (form == QLatin1String("image")) {
        path = DvdFixtures::isoImage(m_disc);
        QVERIFY2(!path.isEmpty(), qPrintable(DvdFixtures::lastError()));
        name = QStringLiteral("FIXTURE");   // its volume identifier
    }
    auto window = openWindow();
    QVERIFY(window);
    MvVideoModel* model = window->videoModel();
    if (route == QLatin1String("command line"))
        window->addFiles({ path });
    else if (route == QLatin1String("drop"))
        QVERIFY(dropOnList(window.get(), { path }));
    else
        window->addFolder(path);
    // The disc's row arrives just before its modal progress dialog closes.
    QTRY_VERIFY(model->getDVDItem() && !QApplication::activeModalWidget());
    // No list of files that could not be added may have come up, which would mean the disc was
    // walked file by file.
    QCOMPARE(m_resultDialogs, 0);
    QCOMPARE(m_modeDialogs, 1);
    // Comparing the whole list also shows that nothing was added beside the disc.
    QCOMPARE(rowNames(model), QStringList{ name });
    QCOMPARE(model->getDVDItem()->itemCount(), 3);
}

void TstDvdWindow::mixedDropAddsTheFileAndLoadsTheDisc()
{
    const QString clip = TestMedia::videoWithAudio();
    QVERIFY2(!clip.isEmpty(), qPrintable(TestMedia::lastError()));
    auto window = openWindow();
    QVERIFY(window);
    MvVideoModel* model = window->videoModel();
    // One drop carries both, so the paths have to be sorted into files and discs.
    QVERIFY(dropOnList(window.get(), { clip, m_disc }));
    // Two rows mean that both have arrived. The wait is up to a minute, because loading the clip
    // and the disc together may exceed the default five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(model->rowCount() == 2 && !QApplication::activeModalWidget(), 60000);
    QVERIFY(model->getDVDItem());
    QCOMPARE(model->getDVDItem()->itemCount(), 3);
    QCOMPARE(m_resultDialogs, 0);
    // The order of the two rows is left open. The clip is listed under its file name without the
    // extension.
    QVERIFY(rowNames(model).contains(QFileInfo(clip).completeBaseName()));
}

// The tests show widgets, so this main creates a full QApplication.
QTEST_MAIN(TstDvdWindow)
#include "tst_dvd_window.moc"
