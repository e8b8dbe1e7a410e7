/*
 * Opens the converter window, adds a sheet or an audio file through its actions and checks when
 * the Properties action is enabled and what its dialog shows. The dialog's modal run is taken over
 * by a callback installed once for the whole run, which copies the label texts into m_shown,
 * counts the call in m_dialogs and accepts. Tests select a row, wait for the action's state,
 * trigger it and then read those two members. Both are cleared before each test, and each test
 * opens its own window on its own settings directory.
 */
#include "hostfixture.h"

#include "host/mvconverterwindow.h"
#include "host/mvpropertiescontroller.h"
#include "info/mvvideoitempropertydlg.h"
#include "loading/mvcueitem.h"
#include "model/mvvideomodel.h"
#include "view/mvvideoview.h"

#include "framework/jodialogbase.h"
#include "support/testmedia.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The window's Properties action over sheets and files added the way a person adds them.
class TstInfoWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addFilesOffersSheets();
    void propertiesOfTheCurrentRow();
    void rowContextMenuHoldsProperties();
    void outputRowsShowTheirSource();

private:
    bool openWithSheet();
    QAction* propertiesAction() const;

    // Holds the audio file and the sheet for the whole run, while settings and window are made
    // anew for each test.
    QTemporaryDir m_media;
    std::unique_ptr<QTemporaryDir> m_settings;
    std::unique_ptr<MvConverterWindow> m_window;
    QString m_sheet;
    // What the dialog showed when it ran, by label.
    QMap<QString, QString> m_shown;
    int m_dialogs = 0;
};

void TstInfoWindow::initTestCase()
{
    HostFixture::prepareProgram();
    QVERIFY(m_media.isValid());
    QVERIFY(HostFixture::copyMedia(TestMedia::audioOnly(), m_media.path(), "album.wav"));
    QFile sheet(m_media.filePath("album.cue"));
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    // The FILE line names the audio without a path, so both files sit in the same directory. INDEX
    // is minutes:seconds:frames, so the second track starts at 00:01:00, one second in, which is
    // the offset of 1 checked later.
    sheet.write("PERFORMER \"Band\"\nFILE \"album.wav\" WAVE\n"
                "TRACK 01 AUDIO\nTITLE \"One\"\nINDEX 01 00:00:00\n"
                "TRACK 02 AUDIO\nTITLE \"Two\"\nINDEX 01 00:01:00\n");
    sheet.close();
    m_sheet = sheet.fileName();
    // Stands in for a user at modal dialogs, which would otherwise block the test. Returning false
    // for other dialog types leaves them unanswered by this callback; true means the result has
    // been filled in.
    JoDialogBase::setExecAnswerer([this](JoDialogBase* dialog, int* result) {
        auto* properties = qobject_cast<MvVideoItemPropertyDlg*>(dialog);
        if (!properties)
            return false;
        ++m_dialogs;
        const QList<QLabel*> labels = properties->findChildren<QLabel*>();
        for (const QLabel* label : labels)
            m_shown.insert(label->objectName(), label->text());
        // The offset has no label of its own in these checks, so its export text is stored beside
        // the labels under its export key.
        m_shown.insert(QStringLiteral("Trim Time Offset"), properties->exportText("Trim Time Offset"));
        *result = QDialog::Accepted;
        return true;
    });
}

void TstInfoWindow::init()
{
    m_settings = std::make_unique<QTemporaryDir>();
    QVERIFY(m_settings->isValid());
    // Has to come before a test opens its window, so that the window starts from the empty
    // settings directory.
    HostFixture::useSettingsIn(m_settings->path());
    m_shown.clear();
    m_dialogs = 0;
}

void TstInfoWindow::cleanup()
{
    // The window goes first, so the settings directory still exists for anything it does while
    // closing.
    m_window.reset();
    m_settings.reset();
}

QAction* TstInfoWindow::propertiesAction() const
{
    return m_window->findChild<QAction*>(QStringLiteral("actionProperties"));
}

// Opens the window and adds the sheet through the Add Files action. The file dialog's answer is
// queued before the trigger that opens it. The window is activated only after loading has ended,
// and a false return means that one of the steps failed.
bool TstInfoWindow::openWithSheet()
{
    m_window = HostFixture::openWindow();
    if (!m_window)
        return false;
    HostFixture::answerNextFileDialog({ m_sheet });
    m_window->findChild<QAction*>(QStringLiteral("actionAddFiles"))->trigger();
    return HostFixture::waitForLoading(m_window->videoModel(), 1)
        && HostFixture::activate(m_window.get());
}

void TstInfoWindow::addFilesOffersSheets()
{
    QVERIFY(openWithSheet());
    QVERIFY2(HostFixture::lastNameFilters().join(' ').contains(QLatin1String("*.cue")),
             qPrintable(HostFixture::lastNameFilters().join(' ')));
    MvVideoModel* model = m_window->videoModel();
    // The sheet becomes one top row with its two tracks beneath it, which is why the wait above
    // expects 1 and not 2.
    QCOMPARE(model->rootItem()->item(0)->itemType(), MvVideoModelItem::Type_CUEItem);
    QCOMPARE(model->rootItem()->item(0)->itemCount(), 2);
    // The Edit menu carries the action.
    bool inMenu = false;
    const QList<QMenu*> menus = m_window->menuBar()->findChildren<QMenu*>();
    for (const QMenu* menu : menus)
        inMenu = inMenu || menu->actions().contains(propertiesAction());
    QVERIFY(inMenu);
}

void TstInfoWindow::propertiesOfTheCurrentRow()
{
    QVERIFY(openWithSheet());
    MvVideoModel* model = m_window->videoModel();
    MvVideoView* view = m_window->videoView();
    QAction* action = propertiesAction();
    QVERIFY(action);

    const QModelIndex sheetRow = model->index(0, 0);
    view->setCurrentIndex(sheetRow);
    // The action's state may follow the selection with a delay, so the check is retried while
    // events are processed. A sheet row has no source of its own, and triggering there must open
    // no dialog.
    QTRY_VERIFY(!action->isEnabled());
    action->trigger();
    QCOMPARE(m_dialogs, 0);

    const QModelIndex secondTrack = model->index(1, 0, sheetRow);
    QVERIFY(secondTrack.isValid());
    view->setCurrentIndex(secondTrack);
    QTRY_VERIFY(action->isEnabled());
    action->trigger();
    QCOMPARE(m_dialogs, 1);
    QCOMPARE(m_shown.value("lblAudioCodec"), QStringLiteral("pcm_s16le"));
    QCOMPARE(m_shown.value("lblVideoCodec"), QStringLiteral("N/A"));
    QCOMPARE(m_shown.value("Trim Time Offset"), QStringLiteral("1"));
}

void TstInfoWindow::rowContextMenuHoldsProperties()
{
    QVERIFY(openWithSheet());
    m_window->videoView()->setCurrentIndex(
        m_window->videoModel()->index(0, 0, m_window->videoModel()->index(0, 0)));
    QList<QAction*> offered;
    // The timer is set before the signal because showing the menu blocks in its own event loop.
    // There the timer fires, copies the actions and closes the menu, which lets the emit return.
    // If no popup is open, the list stays empty and the check below fails.
    QTimer::singleShot(50, this, [&offered] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        offered = menu->actions();
        menu->close();
    });
    emit m_window->videoView()->customContextMenuRequested(QPoint(4, 4));
    QVERIFY(offered.contains(propertiesAction()));
    QVERIFY(propertiesAction()->isEnabled());
}

// With two outputs an item shows its outputs as rows of their own; each shows its source.
void TstInfoWindow::outputRowsShowTheirSource()
{
    m_window = HostFixture::openWindow();
    QVERIFY(m_window);
    QVERIFY(HostFixture::addAndWait(m_window.get(), { m_media.filePath("album.wav") }, 1));
    MvVideoModel* model = m_window->videoModel();
    MvVideoView* view = m_window->videoView();
    const QModelIndex media = model->index(0, 0);
    view->setCurrentIndex(media);
    QAction* addOutput = m_window->findChild<QAction*>(QStringLiteral("actionAddOutput"));
    QVERIFY(addOutput);
    QTRY_VERIFY(addOutput->isEnabled());
    addOutput->trigger();
    // Adding the second output gives the media row one child, the outputs row, and that row holds
    // the two outputs. The tree is waited for level by level, since an index below a row can't be
    // taken before the row exists.
    QTRY_VERIFY(model->rowCount(media) == 1);
    const QModelIndex outputs = model->index(0, 0, media);
    QTRY_VERIFY(model->rowCount(outputs) == 2);
    const QModelIndex second = model->index(1, 0, outputs);
    MvPropertiesController* controller = m_window->propertiesController();
    // An output row and the row grouping the outputs both lead back to the media row, so the
    // dialog describes the source whichever of them is current.
    QCOMPARE(controller->sourceIndex(second), media);
    QCOMPARE(controller->sourceIndex(outputs), media);
    view->setCurrentIndex(second);
    QTRY_VERIFY(propertiesAction()->isEnabled());
    propertiesAction()->trigger();
    QCOMPARE(m_dialogs, 1);
    QCOMPARE(m_shown.value("lblAudioCodec"), QStringLiteral("pcm_s16le"));
}

QTEST_MAIN(TstInfoWindow)
#include "tst_info_window.moc"
