/*
 * Drives a real converter window through Qt Test and checks which pane is on show, what the player
 * is doing and what play state each list row reports. Before each test a new window is built over
 * a settings folder shared by the whole run, and afterwards it is destroyed. The tests load clips,
 * then select rows, trigger actions or emit the view's own signals. Total lengths of four and two
 * seconds tell the two clips apart.
 */
#include "previewfixtures.h"

#include "host/mvconversionpanel.h"
#include "host/mvconverterwindow.h"
#include "host/mvoutputfolderbar.h"
#include "host/mvpreviewcontroller.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "preview/mvvideoconverter.h"
#include "preview/mvvideoplayer.h"
#include "view/mvvideoview.h"

#include "controls/jovideoviewer.h"
#include "framework/joresourcemgr.h"
#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"
#include "support/testmedia.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Preview in the converter window: the list's current row in the right-hand pane, the rows'
// play and pause requests, and the conversion's own preview while files are converted.
class TstPreviewWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void selectedRowIsPreviewed();
    void rowRequestsPlayAndPause();
    void removingThePlayingRowStopsIt();
    void conversionTakesThePane();

private:
    bool load(const QStringList& paths);
    MvVideoPlayer* player() const;
    QToolButton* playerButton(const char* name) const;

    // Declared before the window, so it is destroyed after it and the folder outlives anything the
    // window does while closing.
    QTemporaryDir m_storage;
    std::unique_ptr<MvConverterWindow> m_window;
};

void TstPreviewWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_storage.isValid());
    // A failure here makes Qt Test skip all the tests, so missing clips are reported once, with
    // the reason, and not as a timeout in each test.
    QVERIFY2(!PreviewFixtures::seekClip().isEmpty() && !TestMedia::videoWithAudio().isEmpty(),
             qPrintable(TestMedia::lastError()));
}

void TstPreviewWindow::init()
{
    // Storage folder and zoom are set before the window is constructed, so its construction
    // already runs with them.
    JoSettings::setStorageDir(m_storage.path());
    JoResourceMgr::setZoomDPIOverride(1.0);
    m_window = std::make_unique<MvConverterWindow>();
    m_window->resize(1200, 760);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TstPreviewWindow::cleanup()
{
    m_window.reset();
    // Objects released with deleteLater are destroyed here, before the next test builds its
    // window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns a bool because QVERIFY inside a helper would leave only the helper; callers wrap the
// call so that a failed load ends the test.
bool TstPreviewWindow::load(const QStringList& paths)
{
    MvVideoModel* model = m_window->videoModel();
    // The target is fixed before adding: an empty list and two paths give 2. The wait needs
    // exactly that count and no modal dialog left open, and gives up after 60 seconds.
    const int rows = model->rowCount() + paths.size();
    m_window->addFiles(paths);
    return QTest::qWaitFor([model, rows] { return model->rowCount() == rows && !QApplication::activeModalWidget(); },
                           60000);
}

MvVideoPlayer* TstPreviewWindow::player() const
{
    return m_window->previewController()->player();
}

QToolButton* TstPreviewWindow::playerButton(const char* name) const
{
    // Gives null if no child has that name, and callers use the result unchecked.
    return player()->findChild<QToolButton*>(QLatin1String(name));
}

void TstPreviewWindow::selectedRowIsPreviewed()
{
    QVERIFY(load({ PreviewFixtures::seekClip(), TestMedia::videoWithAudio() }));
    MvVideoModel* model = m_window->videoModel();
    MvVideoView* view = m_window->videoView();
    QVERIFY(player()->isVisible());
    QVERIFY(!m_window->findChild<MvConversionPanel*>()->runner()->isVisible());

    view->setCurrentItem(model->index(0, 0));
    QTRY_VERIFY(playerButton("btnPlay")->isEnabled());
    auto* total = player()->findChild<QLabel*>(QStringLiteral("labelTotalTime"));
    QCOMPARE(total->text(), QStringLiteral("00:00:04"));
    view->setCurrentItem(model->index(1, 0));
    // The label is polled because the new length may arrive after the selection call returns;
    // 00:00:02 shows that the second clip has replaced the first.
    QTRY_COMPARE(total->text(), QStringLiteral("00:00:02"));

    m_window->previewController()->playAction()->trigger();
    auto* render = player()->findChild<JoVideoViewer*>(QStringLiteral("wdgRender"));
    // Playing is judged by a decoded frame reaching the viewer, not just by a changed state.
    QTRY_VERIFY_WITH_TIMEOUT(!render->currentFrame().isNull(), 10000);
    QCOMPARE(model->itemByModelIndex(model->index(1, 0))->playState(), MvVideoModelItem::Play_Playing);
    QVERIFY(m_window->previewController()->pauseAction()->isEnabled());
    const QImage shot = m_window->grab().toImage();
    QVERIFY(!shot.isNull());

    // Another row: the running preview stops and the row shows its first picture, paused, ready
    // to play.
    view->setCurrentItem(model->index(0, 0));
    // Waiting for the first clip's length comes first, so the state checks below see the finished
    // switch.
    QTRY_COMPARE(total->text(), QStringLiteral("00:00:04"));
    QCOMPARE(model->itemByModelIndex(model->index(1, 0))->playState(), MvVideoModelItem::Play_Stopped);
    QCOMPARE(player()->playerState(), MvVideoPlayer::PlayerState_Paused);
    QVERIFY(!render->isShowStaticPicture());
    QVERIFY(m_window->previewController()->playAction()->isEnabled());
}

void TstPreviewWindow::rowRequestsPlayAndPause()
{
    QVERIFY(load({ PreviewFixtures::seekClip() }));
    MvVideoModel* model = m_window->videoModel();
    MvVideoView* view = m_window->videoView();
    view->setCurrentItem(model->index(0, 0));
    MvVideoModelItem* item = model->itemByModelIndex(model->index(0, 0));
    QSignalSpy started(player(), &MvVideoPlayer::previewStarted);
    emit view->triggerCurItemPlay();
    // No event loop runs between the emit and this check, so the player must start within the
    // signal call itself. The same holds for the pause, resume and stop checks below.
    QCOMPARE(started.count(), 1);
    QCOMPARE(item->playState(), MvVideoModelItem::Play_Playing);
    emit view->triggerCurItemPause();
    QCOMPARE(item->playState(), MvVideoModelItem::Play_Paused);
    QCOMPARE(player()->playerState(), MvVideoPlayer::PlayerState_Paused);
    emit view->triggerCurItemPlay();
    QCOMPARE(item->playState(), MvVideoModelItem::Play_Playing);
    m_window->previewController()->stopAction()->trigger();
    QCOMPARE(item->playState(), MvVideoModelItem::Play_Stopped);
}

void TstPreviewWindow::removingThePlayingRowStopsIt()
{
    QVERIFY(load({ PreviewFixtures::seekClip(), TestMedia::videoWithAudio() }));
    MvVideoModel* model = m_window->videoModel();
    MvVideoView* view = m_window->videoView();
    view->setCurrentItem(model->index(0, 0));
    // The spy is attached before playback so that it counts every stop up to the check: removing
    // the row must give exactly one, not a second from loading its successor.
    QSignalSpy stopped(player(), &MvVideoPlayer::previewStopped);
    emit view->triggerCurItemPlay();
    QCOMPARE(player()->playerState(), MvVideoPlayer::PlayerState_Playing);
    m_window->removeSelected();
    QTRY_COMPARE(model->rowCount(), 1);
    QCOMPARE(stopped.count(), 1);
    QVERIFY(player()->playerState() != MvVideoPlayer::PlayerState_Playing);
    // The row that took the removed one's place is the one previewed now, paused.
    QTRY_COMPARE(player()->findChild<QLabel*>(QStringLiteral("labelTotalTime"))->text(), QStringLiteral("00:00:02"));
    // Keeps the event loop running a little longer, so late events from the switch arrive while
    // the window still exists.
    QTest::qWait(200);
}

void TstPreviewWindow::conversionTakesThePane()
{
    QTemporaryDir output;
    QVERIFY(load({ TestMedia::videoWithAudio() }));
    MvVideoModel* model = m_window->videoModel();
    MvVideoView* view = m_window->videoView();
    view->setCurrentItem(model->index(0, 0));
    emit view->triggerCurItemPlay();
    MvVideoModelItem* item = model->itemByModelIndex(model->index(0, 0));
    QCOMPARE(item->playState(), MvVideoModelItem::Play_Playing);

    // Must exist before the conversion starts, since its count rising to one is what the test
    // later waits for as the sign that the run has ended.
    JoScriptedMessageAnswerer answerer;
    m_window->outputFolderBar()->setFolder(output.path());
    MvVideoConverter* runner = m_window->findChild<MvConversionPanel*>()->runner();
    m_window->startConversion();
    QTRY_VERIFY_WITH_TIMEOUT(runner->isVisible(), 10000);
    QVERIFY(!player()->isVisible());
    QCOMPARE(item->playState(), MvVideoModelItem::Play_Stopped);
    // Requests from the list wait while the files are converted.
    emit view->triggerCurItemPlay();
    // Idle, not Paused: the pane's player holds no preview during conversion, and the play request
    // has not changed that.
    QCOMPARE(player()->playerState(), MvVideoPlayer::PlayerState_Idle);

    QTRY_VERIFY_WITH_TIMEOUT(answerer.count() >= 1, 60000);
    QTRY_VERIFY(player()->isVisible());
    QVERIFY(!runner->isVisible());
    // The play button becoming enabled again shows that the pane is usable after the conversion
    // without selecting the row anew.
    QTRY_VERIFY(player()->findChild<QToolButton*>(QStringLiteral("btnPlay"))->isEnabled());
}

// Supplies a main with an application object, which the widgets need. The moc include follows
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstPreviewWindow)
#include "tst_previewwindow.moc"
