// A DVD title where a person previews it: the window's preview pane and the trim dialog play
// it on, pause, step and seek, as they do a file.
#include "dvdfixtures.h"

#include "controls/jotrimseekingbar.h"
#include "controls/jovideoviewer.h"
#include "editing/mveditpreview.h"
#include "editing/mvtrimeditdialog.h"
#include "editing/mvtrimpiecewidget.h"
#include "host/mvconverterwindow.h"
#include "host/mvdvdcontroller.h"
#include "host/mvpreviewcontroller.h"
#include "loading/mvdvdparsermodedlg.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "preview/mvvideoplayer.h"
#include "view/mvvideoview.h"

#include "engine/mediarecords.h"
#include "framework/jodialogbase.h"
#include "framework/joresourcemgr.h"
#include "framework/josettings.h"
#include "support/privatehome.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Upper bound in milliseconds for the polled waits that name it; such a wait ends as soon as its
// condition holds, so a large value only costs time when a test fails.
constexpr int kWaitMs = 10000;
// Longer than the preview waits between its looks at the source.
constexpr int kPlayMs = 1600;

// The name is the widget's object name, searched through the whole subtree. Callers use the result
// unchecked, so it has to match an existing button.
QToolButton* button(QWidget* parent, const char* name)
{
    return parent->findChild<QToolButton*>(QLatin1String(name));
}

QString text(QWidget* parent, const char* name)
{
    return parent->findChild<QLabel*>(QLatin1String(name))->text();
}

QImage frameOf(QWidget* parent, const char* viewer)
{
    return parent->findChild<JoVideoViewer*>(QLatin1String(viewer))->currentFrame();
}

} // namespace

class TstDvdPanes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void previewPanePlaysATitle();
    void trimDialogPlaysSeeksAndStepsATitle();

private:
    // Returns null when the disc did not load or has no such title; the model keeps ownership of
    // the row.
    MvVideoModelItem* loadTitle(int title);

    QTemporaryDir m_settings;
    QString m_disc;
    std::unique_ptr<MvConverterWindow> m_window;
    // The answerer in force before init(), put back by cleanup() so the hook does not outlive the
    // test.
    JoDialogBase::ExecAnswerer m_previous;
};

// Runs once before the tests; a failed check here, such as a disc that could not be made, keeps
// both of them from running.
void TstDvdPanes::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_settings.isValid());
    JoResourceMgr::instance()->setProductResourceRoot(QStringLiteral(MV_RESOURCE_DIR));
    JoResourceMgr::setZoomDPIOverride(1.0);
    m_disc = DvdFixtures::mainDisc();
    QVERIFY2(!m_disc.isEmpty(), qPrintable(DvdFixtures::lastError()));
}

void TstDvdPanes::init()
{
    JoSettings::setStorageDir(m_settings.path());
    // The mode question is answered with the parser mode; the progress dialog runs for real.
    m_previous = JoDialogBase::setExecAnswerer([](JoDialogBase* dialog, int* result) {
        if (auto* modeDialog = qobject_cast<MvDVDParserModeDlg*>(dialog)) {
            modeDialog->setMode(2);
            *result = QDialog::Accepted;
            // True means the dialog has been answered through result; false leaves any other
            // dialog to execute normally.
            return true;
        }
        return false;
    });
    m_window = std::make_unique<MvConverterWindow>();
    m_window->resize(1200, 760);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Qt Test calls this after a failed test too, so the next one starts with a new window.
void TstDvdPanes::cleanup()
{
    m_window.reset();
    // No event loop runs at this point, so objects queued with deleteLater() are deleted by hand
    // while the answerer is still installed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    JoDialogBase::setExecAnswerer(m_previous);
}

// Loads the disc through the window's action and answers the row of one of its titles.
MvVideoModelItem* TstDvdPanes::loadTitle(int title)
{
    m_window->dvdController()->setPathChooser([this](bool image) { return image ? QString() : m_disc; });
    // The rows are read straight after this call without waiting, so loading has to be finished
    // when trigger() returns.
    m_window->findChild<QAction*>(QStringLiteral("actionLoadDVD"))->trigger();
    MvVideoModelItem* disc = m_window->videoModel()->getDVDItem();
    // Title 2 of a disc at /tmp/disc is looked up as udvd:/tmp/disc/2.
    const QString path = QStringLiteral("udvd:%1/%2").arg(m_disc).arg(title);
    for (int row = 0; disc && row < disc->itemCount(); ++row) {
        const CIInput* record = disc->item(row)->input();
        if (record && recordString(record->filePath) == path)
            return disc->item(row);
    }
    return nullptr;
}

void TstDvdPanes::previewPanePlaysATitle()
{
    MvVideoModelItem* title = loadTitle(2);
    QVERIFY(title);
    m_window->videoView()->setCurrentItem(m_window->videoModel()->itemIndex(title, 0));
    MvVideoPlayer* player = m_window->previewController()->player();
    QTRY_VERIFY(button(player, "btnPlay")->isEnabled());
    // Attached before the first click so that a stop during playback is counted; the count must
    // stay 0 until the Stop button is pressed.
    QSignalSpy stopped(player, &MvVideoPlayer::previewStopped);

    button(player, "btnPlay")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!frameOf(player, "wdgRender").isNull(), kWaitMs);
    QTest::qWait(kPlayMs);
    QCOMPARE(stopped.count(), 0);
    QCOMPARE(player->playerState(), MvVideoPlayer::PlayerState_Playing);
    QVERIFY2(text(player, "labelCurrentTime") != QStringLiteral("00:00:00"), qPrintable(text(player, "labelCurrentTime")));

    button(player, "btnPause")->click();
    QCOMPARE(player->playerState(), MvVideoPlayer::PlayerState_Paused);
    // Lets a picture already on its way arrive before the snapshot; otherwise it could pass for
    // the result of the step.
    QTest::qWait(100);
    const QImage paused = frameOf(player, "wdgRender");
    button(player, "btnStepFrame")->click();
    QTRY_VERIFY_WITH_TIMEOUT(frameOf(player, "wdgRender") != paused, kWaitMs);
    QCOMPARE(stopped.count(), 0);
    button(player, "btnStop")->click();
    QCOMPARE(player->playerState(), MvVideoPlayer::PlayerState_Idle);
}

void TstDvdPanes::trimDialogPlaysSeeksAndStepsATitle()
{
    MvVideoModelItem* title = loadTitle(2);
    QVERIFY(title);
    MvTrimEditDialog dialog;
    QVERIFY(dialog.init(m_window->videoModel()->itemIndex(title, 0)));
    dialog.resize(760, 560);
    // Shown without exec(), so the test keeps control and can click the buttons itself.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The first picture has to appear before Play is pressed.
    QTRY_VERIFY_WITH_TIMEOUT(!frameOf(&dialog, "wdgOrgVideo").isNull(), kWaitMs);

    button(&dialog, "btnPlay")->click();
    QTest::qWait(kPlayMs);
    const QString played = text(&dialog, "labelCurrentTime");
    QVERIFY2(played != MvTrimPieceWidget::timeText(0), qPrintable(played));
    button(&dialog, "btnPause")->click();

    // A click on the position bar, as a person seeks. The bar counts milliseconds: the click
    // lands within a pixel's worth of 7.5 s, and the picture shown is one of the seventh second.
    auto* bar = dialog.findChild<JoTrimSeekingBar*>(QStringLiteral("trimSeekingBar"));
    QVERIFY(bar);
    const QPoint at(bar->positionOfValue(7500), bar->grooveRect().center().y());
    // Under 100 ms off means 7401 to 7599 ms, so the whole second is 7 at either end and a single
    // step still fits before 8 s.
    QVERIFY(qAbs(bar->valueAtPosition(at.x()) - 7500) < 100);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, at);
    // Drops the milliseconds, leaving the eight characters of hh:mm:ss.
    const auto second = [&dialog] { return text(&dialog, "labelCurrentTime").left(8); };
    QTRY_COMPARE_WITH_TIMEOUT(second(), QStringLiteral("00:00:07"), kWaitMs);
    // Gives the seek time to settle, so that the time and picture read next belong together and a
    // late one is not taken for the step.
    QTest::qWait(200);
    // Compared further down as text, character by character, which follows time order only while
    // the label keeps a fixed width.
    const QString shown = text(&dialog, "labelCurrentTime");
    const QImage there = frameOf(&dialog, "wdgOrgVideo");
    button(&dialog, "btnStepFrame")->click();
    QTRY_VERIFY_WITH_TIMEOUT(frameOf(&dialog, "wdgOrgVideo") != there, kWaitMs);
    // One picture on, to the millisecond.
    QTRY_VERIFY_WITH_TIMEOUT(text(&dialog, "labelCurrentTime") > shown, kWaitMs);
    QCOMPARE(second(), QStringLiteral("00:00:07"));
}

int main(int argc, char** argv)
{
    // Created before the application and therefore destroyed after it, so the home is there for
    // the application's whole life.
    PrivateHome home;
    if (!home.isValid())
        return 1;
    QApplication app(argc, argv);
    TstDvdPanes test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dvd_panes.moc"
