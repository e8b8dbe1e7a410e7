// The converter window's Blu-ray actions: loading a disc folder or an image through the file
// dialogs, and the mode choice switching the tree shown.

#include "bluraytestdisc.h"

#include "hostfixture.h"

#include "host/mvbluraycontroller.h"
#include "host/mvconverterwindow.h"

#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"

#include "framework/joscriptedmessageanswerer.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

// Loads a small disc, written once by initTestCase, through the actions of a real converter window
// and then reads the result back from the video model. The tests that need a window open their
// own, so they share the disc on disk but no window state.
class TestBluRayWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void actionsAreInTheFileMenu();
    void loadFolderThenSwitchModes();
    void chosenBdmvFolderStandsForTheDisc();
    void loadImageFile();

private:
    QStringList childNames(MvVideoModel* model) const;
    // Deletes its folder when the test object is destroyed, so the disc and the image made from it
    // need no cleanup.
    QTemporaryDir m_dir;
    QString m_disc;
};

void TestBluRayWindow::initTestCase()
{
    HostFixture::prepareProgram();
    QVERIFY(m_dir.isValid());
    m_disc = m_dir.filePath(QStringLiteral("TRIP"));
    QVERIFY(QDir().mkpath(m_disc));
    QString error;
    QVERIFY2(BluRayTestDisc::write(m_disc, &error), qPrintable(error));
}

// Lists the disc item's direct children in model order. Without a disc item the loop does not
// start and the list stays empty, so a failed load shows up as a mismatch instead of a null
// access.
QStringList TestBluRayWindow::childNames(MvVideoModel* model) const
{
    QStringList names;
    MvVideoModelItem* disc = model->getBDItem();
    for (int row = 0; disc && row < disc->itemCount(); ++row)
        names << disc->item(row)->name();
    return names;
}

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
    // A fresh window starts in playlist mode, which the loading tests rely on when they expect
    // playlists without choosing a mode.
    QVERIFY(window->bluRayController()->playlistModeAction()->isChecked());
}

void TestBluRayWindow::loadFolderThenSwitchModes()
{
    auto window = HostFixture::openWindow();
    MvVideoModel* model = window->videoModel();
    // Created before the trigger so that a message raised while loading is counted; the zero
    // checks mean nothing was asked.
    JoScriptedMessageAnswerer answers;
    // The answer has to be waiting before trigger(), because the load is checked as soon as that
    // call returns.
    HostFixture::answerNextFileDialog({ m_disc });
    window->findChild<QAction*>(QStringLiteral("actionLoadBluRay"))->trigger();
    QCOMPARE(answers.count(), 0);
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->getBDItem()->name(), QStringLiteral("TRIP"));
    // The comparison includes the order: 800 comes before 10, which is neither numeric nor
    // alphabetical.
    QCOMPARE(childNames(model), (QStringList{ "Playlist_800", "Playlist_10" }));
    // Kept to prove that switching to files and back shows this same item again, still as the
    // single top row.
    MvVideoModelItem* playlists = model->getBDItem();

    window->bluRayController()->fileModeAction()->trigger();
    QCOMPARE(childNames(model),
             (QStringList{ "m2ts_1", "m2ts_2", "m2ts_3", "m2ts_4", "m2ts_5" }));
    window->bluRayController()->playlistModeAction()->trigger();
    QCOMPARE(model->getBDItem(), playlists);
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(answers.count(), 0);
}

void TestBluRayWindow::chosenBdmvFolderStandsForTheDisc()
{
    // A path ending in BDMV gives its parent folder; the disc folder itself comes back unchanged.
    QCOMPARE(MvBluRayController::discPathFor(m_disc + QStringLiteral("/BDMV")),
             QDir(m_disc).absolutePath());
    QCOMPARE(MvBluRayController::discPathFor(m_disc), m_disc);
}

void TestBluRayWindow::loadImageFile()
{
    QString error;
    const QString image = BluRayTestDisc::makeImage(m_disc, m_dir.filePath("TRIP.iso"), &error);
    // Where no image can be made, the test is skipped with the reason rather than failed.
    if (image.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no image: ") + error));
    auto window = HostFixture::openWindow();
    MvVideoModel* model = window->videoModel();
    JoScriptedMessageAnswerer answers;
    // Replaces the file dialog and hands out the image only when an image is asked for.
    window->bluRayController()->setPathChooser([image](bool isImage) {
        return isImage ? image : QString();
    });
    window->bluRayController()->loadImageAction()->trigger();
    QCOMPARE(answers.count(), 0);
    QCOMPARE(childNames(model), (QStringList{ "Playlist_800", "Playlist_10" }));
}

QTEST_MAIN(TestBluRayWindow)
#include "tst_bluray_window.moc"
