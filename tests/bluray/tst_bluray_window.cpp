// The converter window's Blu-ray actions: loading a disc folder or an image through the file
// dialogs, and the mode choice switching the tree shown; and discs given where files are (the
// command line, a drop, Add Folder) loading as discs.

#include "bluraytestdisc.h"

#include "hostfixture.h"

#include "host/mvbluraycontroller.h"
#include "host/mvconverterwindow.h"
#include "loading/mvaddfileresultdlg.h"

#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "view/mvvideoview.h"

#include "framework/jodialogbase.h"
#include "framework/joscriptedmessageanswerer.h"

#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

class TestBluRayWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void actionsAreInTheFileMenu();
    void loadFolderThenSwitchModes();
    void chosenBdmvFolderStandsForTheDisc();
    void loadImageFile();
    void discGivenAsAPathLoadsAsADisc_data();
    void discGivenAsAPathLoadsAsADisc();

private:
    QStringList childNames(MvVideoModel* model) const;
    QTemporaryDir m_dir;
    QString m_disc;
};

// Names the disc's folder TRIP because the tests expect the disc's row to carry the folder's name.
// All the tests only read this disc, so one copy serves them.
void TestBluRayWindow::initTestCase()
{
    HostFixture::prepareProgram();
    QVERIFY(m_dir.isValid());
    m_disc = m_dir.filePath(QStringLiteral("TRIP"));
    QVERIFY(QDir().mkpath(m_disc));
    QString error;
    QVERIFY2(BluRayTestDisc::write(m_disc, &error), qPrintable(error));
}

// Gives the names under the disc's row in display order. Without a disc the loop ends at once and
// the list is empty, so a failed load shows up as a mismatch in the comparison, not as a crash.
QStringList TestBluRayWindow::childNames(MvVideoModel* model) const
{
    QStringList names;
    MvVideoModelItem* disc = model->getBDItem();
    for (int row = 0; disc && row < disc->itemCount(); ++row)
        names << disc->item(row)->name();
    return names;
}

// Looks the action and menu up by object name, so renaming either in the window breaks this test.
// It also fixes playlist mode as the one a new window starts in.
void TestBluRayWindow::actionsAreInTheFileMenu()
{
    auto window = HostFixture::openWindow();
    auto* load = window->findChild<QAction*>(QStringLiteral("actionLoadBluRay"));
    QVERIFY(load);
    QCOMPARE(load->text(), QStringLiteral("Load Blu-ray..."));
    auto* fileMenu = window->findChild<QMenu*>(QStringLiteral("menuFile"));
    QVERIFY(fileMenu);
    QVERIFY(fileMenu->actions().contains(load));
    QVERIFY(fileMenu->actions().contains(window->bluRayController()->loadImageAction()));
    QVERIFY(fileMenu->actions().contains(window->bluRayController()->modeMenu()->menuAction()));
    QVERIFY(window->bluRayController()->playlistModeAction()->isChecked());
}

void TestBluRayWindow::loadFolderThenSwitchModes()
{
    auto window = HostFixture::openWindow();
    MvVideoModel* model = window->videoModel();
    JoScriptedMessageAnswerer answers;
    // The answer is queued before the trigger, because the file dialog opens while the action is
    // being handled.
    HostFixture::answerNextFileDialog({ m_disc });
    window->findChild<QAction*>(QStringLiteral("actionLoadBluRay"))->trigger();
    QCOMPARE(answers.count(), 0);
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->getBDItem()->name(), QStringLiteral("TRIP"));
    QCOMPARE(childNames(model), (QStringList{ "Playlist_800", "Playlist_10" }));
    // Kept to show below that changing mode and back brings the same item into the tree, not a
    // newly loaded one with equal names.
    MvVideoModelItem* playlists = model->getBDItem();

    window->bluRayController()->fileModeAction()->trigger();
    QCOMPARE(childNames(model),
             (QStringList{ "m2ts_1", "m2ts_2", "m2ts_3", "m2ts_4", "m2ts_5" }));
    window->bluRayController()->playlistModeAction()->trigger();
    // Compares pointers, not names: the playlist tree must survive while the stream files are
    // shown. The row count then shows that the modes replace each other instead of adding a second
    // disc.
    QCOMPARE(model->getBDItem(), playlists);
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(answers.count(), 0);
}

// A chosen BDMV folder is turned into its parent, so TRIP/BDMV gives TRIP, while a path that is
// already the disc's root comes back unchanged.
void TestBluRayWindow::chosenBdmvFolderStandsForTheDisc()
{
    QCOMPARE(MvBluRayController::discPathFor(m_disc + QStringLiteral("/BDMV")),
             QDir(m_disc).absolutePath());
    QCOMPARE(MvBluRayController::discPathFor(m_disc), m_disc);
}

void TestBluRayWindow::loadImageFile()
{
    QString error;
    const QString image = BluRayTestDisc::makeImage(m_disc, m_dir.filePath("TRIP.iso"), &error);
    // An empty path means no image could be made here, so the test is skipped with the reason
    // instead of failing.
    if (image.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no image: ") + error));
    auto window = HostFixture::openWindow();
    MvVideoModel* model = window->videoModel();
    JoScriptedMessageAnswerer answers;
    // The chooser stands in for the file dialog. It gives a path only when asked for an image, so
    // an action that asked for a folder would get an empty string and the playlist check at the
    // end would fail.
    window->bluRayController()->setPathChooser([image](bool isImage) {
        return isImage ? image : QString();
    });
    window->bluRayController()->loadImageAction()->trigger();
    QCOMPARE(answers.count(), 0);
    QCOMPARE(childNames(model), (QStringList{ "Playlist_800", "Playlist_10" }));
}

// Pairs a route into the window with the form of the path. The command line is tried with all
// three forms; the drop and Add Folder get one each.
void TestBluRayWindow::discGivenAsAPathLoadsAsADisc_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("form");
    QTest::newRow("command line: folder holding BDMV") << "command line" << "folder";
    QTest::newRow("command line: BDMV folder") << "command line" << "BDMV";
    QTest::newRow("command line: image") << "command line" << "image";
    QTest::newRow("drop: folder holding BDMV") << "drop" << "folder";
    QTest::newRow("Add Folder: BDMV folder") << "Add Folder" << "BDMV";
}

// One disc row with its playlists, and no stream file of the disc listed on its own.
void TestBluRayWindow::discGivenAsAPathLoadsAsADisc()
{
    QFETCH(QString, route);
    QFETCH(QString, form);
    // These values serve the folder form as they are. The BDMV form changes only the path, since
    // the disc must still be named after the folder that holds it.
    QString path = m_disc;
    QString name = QStringLiteral("TRIP");
    if (form == QLatin1String("BDMV")) {
        path = m_disc + QStringLiteral("/BDMV");
    } else if (form == QLatin1String("image")) {
        QString error;
        path = BluRayTestDisc::makeImage(m_disc, m_dir.filePath(QStringLiteral("given.iso")), &error);
        if (path.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no image: ") + error));
        name = QStringLiteral("TRIPDISC");   // its UDF volume identifier
    }
    // A disc walked as files would end in the list of what could not be added.
    int resultDialogs = 0;
    // Answers only the add-result dialog and returns false for the others, leaving them unhandled
    // here. Counting and accepting it means a wrong load fails at the count below instead of
    // waiting for someone to close a modal dialog.
    const JoDialogBase::ExecAnswerer previous = JoDialogBase::setExecAnswerer(
        [&resultDialogs](JoDialogBase* dialog, int* result) {
            if (!qobject_cast<MvAddFileResultDlg*>(dialog))
                return false;
            ++resultDialogs;
            *result = QDialog::Accepted;
            return true;
        });
    // QVERIFY and QCOMPARE return from the function when they fail, so the previous answerer is
    // put back by a guard. Otherwise the installed one would stay behind with a reference to a
    // counter that no longer exists.
    const auto restore = qScopeGuard([&previous] { JoDialogBase::setExecAnswerer(previous); });
    auto window = HostFixture::openWindow();
    MvVideoModel* model = window->videoModel();
    JoScriptedMessageAnswerer answers;
    if (route == QLatin1String("command line")) {
        window->addFiles({ path });
    } else if (route == QLatin1String("drop")) {
        QMimeData mime;
        mime.setUrls({ QUrl::fromLocalFile(path) });
        QWidget* viewport = window->videoView()->viewport();
        const QPoint centre = viewport->rect().center();
        // The events go to the view's viewport, as in a real drag. The enter event must be
        // accepted first, since Qt offers a drop only to a widget that took the drag.
        QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(centre), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
    } else {
        window->addFolder(path);
    }
    // The disc's row arrives just before its modal progress dialog closes.
    QTRY_VERIFY(model->getBDItem() && !QApplication::activeModalWidget());
    // Checked only after the wait, when loading has finished; an earlier check could pass before a
    // result dialog had a chance to appear.
    QCOMPARE(resultDialogs, 0);
    QCOMPARE(answers.count(), 0);
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->getBDItem()->name(), name);
    QCOMPARE(childNames(model), (QStringList{ "Playlist_800", "Playlist_10" }));
}

QTEST_MAIN(TestBluRayWindow)
#include "tst_bluray_window.moc"
