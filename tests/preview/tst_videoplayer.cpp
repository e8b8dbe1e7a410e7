/*
 * Drives an MvVideoPlayer through model indexes, buttons, sliders and slots, and checks the item's
 * play state, the panel's signals and widgets, and the pictures that reach its viewers. Widgets
 * are found by object name and the MediaPreviewer as a child of the panel, so the tests depend on
 * both names and parentage. Items belong to a PlayerModel that each test declares before its
 * player, so the model outlives the panel that points into it. States and signals are compared
 * right after a call, while pictures come later from the engine and are waited for. The tests
 * share one storage folder, so snapshots add up and are counted against what was there before.
 */
#include "playerfixtures.h"
#include "previewfixtures.h"

#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "preview/mvvideocontrolbar.h"
#include "preview/mvvideoplayer.h"

#include "controls/joplayseekingbar.h"
#include "controls/joslider.h"
#include "controls/jovideofullscreenviewer.h"
#include "controls/jovideoviewer.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "framework/joresourcemgr.h"
#include "framework/josettings.h"
#include "support/testmedia.h"

#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Searches the whole tree below the parent, not just its direct children. It gives null when no
// object has both this name and this type, so a widget of another class under the right name
// counts as not found.
template <typename T>
T* child(QObject* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

QToolButton* button(QObject* parent, const char* name)
{
    return child<QToolButton>(parent, name);
}

// Stands in for the desktop when the panel opens a folder.
class FolderOpener : public QObject
{
    Q_OBJECT

public:
    // The URLs in the order they came, so a test can check both how many there were and where they
    // point.
    QList<QUrl> opened;

public slots:
    // This has to be a slot: QDesktopServices finds the handler's method by its name at run time.
    void open(const QUrl& url)
    {
        opened.append(url);
    }
};

} // namespace

// The preview panel over the real engine and real items, driven as the window drives it.
class TstVideoPlayer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once before the tests, and init and cleanup around each of them.
    void initTestCase();
    void init();
    void cleanup();

    void formHoldsEveryControl();
    void constructionState();
    void itemWithoutRecordCannotPlay();
    void playPauseAndStopFollowTheItem();
    void choosingAnotherItemStopsThePreview();
    void trimmedItemBarsAllowOnlyItsRange();
    void userSeekSeeksProgressDoesNot();
    void audioOnlyShowsStillPictureAndNoPictureControls();
    void outputWithoutFrameSizeKeepsWatermark();
    void tinySourcePlays();
    void snapshotsGoToTheSnapshotFolder();
    void volumeRoundTripAndMirroredSliders();
    void fullScreenShowsAndRestores();
    void languageChangeKeepsTexts();
    void choosingARowShowsItsFirstPicture();
    void playedToTheEndKeepsTheLastPicture();
    void snapshotHasTheSourcesSize();
    void fullScreenRendersAtTheScreensSizeWhilePaused();

private:
    // Holds the settings and the snapshot folder; it is deleted with its contents when the test
    // object goes.
    QTemporaryDir m_storage;
    // The clip shared by many of the tests. Their checks take it as 4 s long and 320 pixels wide.
    QString m_clip;
};

void TstVideoPlayer::initTestCase()
{
    // Points the standard locations at separate test folders, so a run leaves the user's own
    // settings alone.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_storage.isValid());
    m_clip = PreviewFixtures::seekClip();
    // The shared clips are made up front. If this fails, Qt Test runs none of the test functions,
    // so one message replaces a series of follow-on failures.
    QVERIFY2(!m_clip.isEmpty() && !TestMedia::audioOnly().isEmpty(), qPrintable(TestMedia::lastError()));
}

void TstVideoPlayer::init()
{
    // Done again before each test, so that each starts with the same storage and snapshot folder
    // whatever the one before it changed.
    JoSettings::setStorageDir(m_storage.path());
    JoSettings::instance()->setApplicationParam(QStringLiteral("Snapshot/Folder"),
                                                QDir(m_storage.path()).filePath(QStringLiteral("snaps")));
    // Fixes the zoom at 1.0, because sizes such as 320 x 75 are compared as plain pixels and must
    // not vary with the screen.
    JoResourceMgr::setZoomDPIOverride(1.0);
}

void TstVideoPlayer::cleanup()
{
    // Objects passed to deleteLater wait for an event loop, and none need run between two tests.
    // Sending these events here destroys them now, so a test that walks the top-level widgets does
    // not find a viewer left by an earlier one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstVideoPlayer::formHoldsEveryControl()
{
    MvVideoPlayer player;
    QCOMPARE(player.size(), QSize(320, 75));
    struct Named { const char* name; const char* text; };
    // The tool tips are compared to the letter: "Mute " ends with a space here, while the control
    // bar's "Mute" further down does not, and the two thumbnail texts differ by a full stop.
    const Named buttons[] = { { "btnPlay", "Play" }, { "btnPause", "Pause" }, { "btnStepFrame", "Step frame" },
                              { "btnStop", "Stop" }, { "btnSnap", "Snapshot" },
                              { "btnSnapFolder", "Open snapshot folder" },
                              { "btnThumbnail", "Save snapshot as thumbnail" }, { "btnSpeakerOn", "Mute " },
                              { "btnSpeakerOff", "Enable sound" } };
    // The name is passed as the failure message, since the line number alone would not tell which
    // entry of the loop failed.
    for (const Named& named : buttons) {
        QToolButton* tool = button(&player, named.name);
        QVERIFY2(tool, named.name);
        QCOMPARE(tool->toolTip(), QString::fromLatin1(named.text));
    }
    for (const char* name : { "frmPreviewContainer", "frmRender", "frmSource", "frmPlayPos", "frmControlBar" })
        QVERIFY2(child<QFrame>(&player, name), name);
    for (const char* name : { "verticalLayout_3", "verticalLayout_4", "verticalLayout_2", "verticalLayout" }) {
        auto* layout = child<QVBoxLayout>(&player, name);
        QVERIFY2(layout, name);
        QCOMPARE(layout->spacing(), 0);
        // A default QMargins is zero on all four sides.
        QCOMPARE(layout->contentsMargins(), QMargins());
    }
    for (const char* name : { "horizontalLayout_3", "horizontalLayout_5", "horizontalLayout_4", "horizontalLayout_2" }) {
        auto* layout = child<QHBoxLayout>(&player, name);
        QVERIFY2(layout, name);
        QCOMPARE(layout->spacing(), 0);
        QCOMPARE(layout->contentsMargins(), QMargins());
    }
    QCOMPARE(child<QLabel>(&player, "labelPreview")->text(), QStringLiteral("Preview"));
    QCOMPARE(child<QLabel>(&player, "labelCurrentTime")->text(), QStringLiteral("00:00:00"));
    QCOMPARE(child<QLabel>(&player, "labelTotalTime")->text(), QStringLiteral("00:00:00"));
    for (const char* name : { "wdgRender", "wdgSource" })
        QCOMPARE(child<JoVideoViewer>(&player, name)->minimumWidth(), 320);
    QCOMPARE(child<JoPlaySeekingBar>(&player, "sliderPlayPos")->orientation(), Qt::Horizontal);
    auto* volume = child<JoSlider>(&player, "previewVolume");
    QVERIFY(volume);
    QCOMPARE(volume->orientation(), Qt::Horizontal);
    QCOMPARE(volume->minimum(), 0);
    QCOMPARE(volume->maximum(), 100);
    QCOMPARE(volume->toolTip(), QStringLiteral("100%"));

    MvVideoControlBar bar;
    QCOMPARE(bar.size(), QSize(490, 51));
    QCOMPARE(bar.windowTitle(), QStringLiteral("Frame"));
    QCOMPARE(child<QVBoxLayout>(&bar, "verticalLayout")->contentsMargins(), QMargins());
    QVERIFY(child<QHBoxLayout>(&bar, "horizontalLayout"));
    QVERIFY(child<JoPlaySeekingBar>(&bar, "sliderPlayPos"));
    const Named barButtons[] = { { "btnRestore", "Restore to embedded preview window." }, { "btnPlay", "Play" },
                                 { "btnPause", "Pause" }, { "btnStepFrame", "Step frame" }, { "btnStop", "Stop" },
                                 { "btnSpeakerOn", "Mute" }, { "btnSpeakerOff", "Enable sound" },
                                 { "btnSnapFolder", "Open snapshot folder" }, { "btnSnap", "Snapshot" },
                                 { "btnThumbnail", "Save snapshot as thumbnail." } };
    for (const Named& named : barButtons)
        QCOMPARE(button(&bar, named.name)->toolTip(), QString::fromLatin1(named.text));
    // These are the values of a bar standing alone. The bar that belongs to a player follows the
    // panel's volume instead, as volumeRoundTripAndMirroredSliders checks.
    auto* barVolume = child<QSlider>(&bar, "previewVolume");
    QCOMPARE(barVolume->maximum(), 512);
    QCOMPARE(barVolume->value(), 256);
}

void TstVideoPlayer::constructionState()
{
    MvVideoPlayer player;
    // The player must be shown first: isVisible() is false for a child whose window is hidden, so
    // the checks for visible widgets below could not pass.
    player.show();
    QCOMPARE(player.playerState(), MvVideoPlayer::PlayerState_Idle);
    auto* position = child<JoPlaySeekingBar>(&player, "sliderPlayPos");
    QCOMPARE(position->maximum(), 100);
    // With no item the whole bar is usable, 0 to 100, and only its disabled state keeps the user
    // from moving it.
    QCOMPARE(position->maxUsablePos(), 100);
    QVERIFY(!position->isEnabled());
    QVERIFY(!child<JoVideoViewer>(&player, "wdgSource")->isVisible());
    QVERIFY(child<JoVideoViewer>(&player, "wdgRender")->isVisible());
    QVERIFY(child<JoVideoViewer>(&player, "wdgRender")->isShowStaticPicture());
    QVERIFY(!button(&player, "btnPause")->isVisible());
    QVERIFY(!button(&player, "btnThumbnail")->isVisible());
    // The two speaker buttons take turns: with the sound on, the one that mutes is visible and the
    // other is hidden.
    QVERIFY(button(&player, "btnSpeakerOn")->isVisible());
    QVERIFY(!button(&player, "btnSpeakerOff")->isVisible());
    for (const char* name : { "btnPlay", "btnStepFrame", "btnStop", "btnSnap", "btnThumbnail" })
        QVERIFY2(!button(&player, name)->isEnabled(), name);
    int volume = 0;
    // The return value tells whether the sound is on, not whether the call worked; the volume
    // itself comes back through the argument.
    QVERIFY(player.previewVolume(volume));
    QCOMPARE(volume, 100);
}

void TstVideoPlayer::itemWithoutRecordCannotPlay()
{
    MvVideoPlayer player;
    QSignalSpy started(&player, &MvVideoPlayer::previewStarted);
    // An invalid index is a valid choice meaning no item, so the call still returns true.
    QVERIFY(player.setCurrentItem(QModelIndex()));
    QVERIFY(!button(&player, "btnPlay")->isEnabled());
    player.startPreview();
    QCOMPARE(started.count(), 0);
    // Starting with nothing chosen must return before an engine object is created, not create one
    // and leave it idle.
    QVERIFY(!player.findChild<MediaPreviewer*>());
    QCOMPARE(player.playerState(), MvVideoPlayer::PlayerState_Idle);
}

void TstVideoPlayer::playPauseAndStopFollowTheItem()
{
    PlayerModel model;
    MvVideoItem* item = model.addFile(m_clip);
    QVERIFY(item);
    MvVideoPlayer player;
    player.show();
    QSignalSpy started(&player, &MvVideoPlayer::previewStarted);
    QSignalSpy paused(&player, &MvVideoPlayer::previewPaused);
    QSignalSpy stopped(&player, &MvVideoPlayer::previewStopped);
    QVERIFY(player.setCurrentItem(model.indexOf(item)));
    QVERIFY(button(&player, "btnPlay")->isEnabled());
    QCOMPARE(child<QLabel>(&player, "labelTotalTime")->text(), QStringLiteral("00:00:04"));
    // Chosen, it shows its first picture, paused.
    QCOMPARE(paused.count(), 1);
    QCOMPARE(item->playState(), MvVideoModelItem::Play_Paused);
    // Choosing the item already gave one pause signal. Clearing it lets the count below stand for
    // the explicit pause alone.
    paused.clear();

    player.startPreview();
    // A count of exactly 1 also shows that choosing the item did not report a start.
    QCOMPARE(started.count(), 1);
    QCOMPARE(item->playState(), MvVideoModelItem::Play_Playing);
    QCOMPARE(player.playerState(), MvVideoPlayer::PlayerState_Playing);
    QVERIFY(button(&player, "btnPause")->isVisible());
    QVERIFY(!button(&player, "btnPlay")->isVisible());
    QVERIFY(button(&player, "btnStepFrame")->isEnabled());
    QVERIFY(button(&player, "btnSnap")->isEnabled());
    auto* render = child<JoVideoViewer>(&player, "wdgRender");
    QVERIFY(!render->isShowStaticPicture());
    // The state changes inside startPreview, but the first picture comes from the engine later, so
    // only this part is polled.
    QTRY_VERIFY_WITH_TIMEOUT(!render->currentFrame().isNull(), 10000);
    // The label shows whole seconds, so polling has about a second of playback in which to see
    // this value.
    QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(&player, "labelCurrentTime")->text(), QStringLiteral("00:00:01"), 10000);

    player.pausePreview();
    QCOMPARE(paused.count(), 1);
    QCOMPARE(item->playState(), MvVideoModelItem::Play_Paused);
    QCOMPARE(player.playerState(), MvVideoPlayer::PlayerState_Paused);
    QVERIFY(button(&player, "btnPlay")->isVisible());

    player.startPreview();
    // Going on after a pause reports a start again, so a listener gets one signal for each change
    // to playing.
    QCOMPARE(started.count(), 2);
    QCOMPARE(item->playState(), MvVideoModelItem::Play_Playing);

    player.stopPreview();
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(stopped.at(0).at(0).toBool(), false);
    QCOMPARE(item->playState(), MvVideoModelItem::Play_Stopped);
    QVERIFY(!button(&player, "btnStop")->isEnabled());
    QVERIFY(!child<JoPlaySeekingBar>(&player, "sliderPlayPos")->isEnabled());
    QVERIFY(render->isShowStaticPicture());
    // The previewer is no longer a child of the panel when stopPreview returns. Code that keeps a
    // pointer to it must look it up again after the next start.
    QVERIFY(!player.findChild<MediaPreviewer*>());
    QCOMPARE(player.playerState(), MvVideoPlayer::PlayerState_Idle);
    // Lets the event loop run, so that a late second stop signal from the engine would show up in
    // the count.
    QTest::qWait(200);
    QCOMPARE(stopped.count(), 1);

    // Played out to its end: stopped, and the item with it.
    player.startPreview();
    // The limit is well above the 4 s the clip lasts. The wait counts only a new signal, so the
    // stop recorded earlier cannot satisfy it.
    QVERIFY(stopped.wait(15000));
    QCOMPARE(stopped.count(), 2);
    QCOMPARE(item->playState(), MvVideoModelItem::Play_Stopped);
}

void TstVideoPlayer::choosingAnotherItemStopsThePreview()
{
    PlayerModel model;
    MvVideoItem* first = model.addFile(m_clip);
    MvVideoItem* second = model.addFile(TestMedia::videoWithAudio());
    QVERIFY(first && second);
    MvVideoPlayer player;
    QSignalSpy stopped(&player, &MvVideoPlayer::previewStopped);
    player.setCurrentItem(model.indexOf(first));
    player.startPreview();
    QCOMPARE(first->playState(), MvVideoModelItem::Play_Playing);
    player.setCurrentItem(model.indexOf(second));
    // The old item is stopped inside setCurrentItem, before the new one is set up. The signal is
    // therefore already here, with no waiting.
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(first->playState(), MvVideoModelItem::Play_Stopped);
    // The one chosen now shows its first picture, paused, from a previewer of its own.
    QCOMPARE(second->playState(), MvVideoModelItem::Play_Paused);
    // Exactly one: two would mean that the first item's previewer is still attached to the panel.
    QCOMPARE(player.findChildren<MediaPreviewer*>().size(), 1);
    QCOMPARE(child<QLabel>(&player, "labelTotalTime")->text(), QStringLiteral("00:00:02"));

    // A paused preview is stopped too, never left showing "paused".
    player.startPreview();
    player.pausePreview();
    QCOMPARE(second->playState(), MvVideoModelItem::Play_Paused);
    // Clearing the choice ends the preview as well, and the item must not keep its paused state
    // once no panel shows it.
    player.setCurrentItem(QModelIndex());
    QCOMPARE(second->playState(), MvVideoModelItem::Play_Stopped);
    QVERIFY(!button(&player, "btnPlay")->isEnabled());
}

void TstVideoPlayer::trimmedItemBarsAllowOnlyItsRange()
{
    PlayerModel model;
    MvVideoItem* item = model.addFile(m_clip);
    QVERIFY(item);
    // The trim is written to the record before the item is chosen, since the bar's limits are
    // checked right after that.
    item->input()->trimStart = 1.0;
    item->input()->trimLength = 2.0;
    MvVideoPlayer player;
    player.setCurrentItem(model.indexOf(item));
    auto* position = child<JoPlaySeekingBar>(&player, "sliderPlayPos");
    QCOMPARE(position->minimum(), 0);
    QCOMPARE(position->maximum(), 4);
    // The bar counts whole seconds. It spans the full clip, 0 to 4, and only the usable part is
    // narrowed: from 1 to 1 + 2 = 3. The thumb starts at 1, not at 0.
    QCOMPARE(position->minUsablePos(), 1);
    QCOMPARE(position->maxUsablePos(), 3);
    QCOMPARE(position->value(), 1);

    QSignalSpy stopped(&player, &MvVideoPlayer::previewStopped);
    player.startPreview();
    auto* previewer = player.findChild<MediaPreviewer*>();
    QVERIFY(previewer);
    QSignalSpy pictures(previewer, &MediaPreviewer::gotOutputRender);
    QVERIFY(stopped.wait(15000));
    // Two seconds of video must bring at least 30 pictures. This is a loose lower bound that
    // leaves room for dropped ones.
    QVERIFY(pictures.count() >= 30);
    // The range includes its start and excludes its end: a picture at 1.0 belongs to it, with a
    // little slack for rounding, while one at exactly 3.0 is already too late.
    QVERIFY(pictures.first().at(0).toDouble() >= 1.0 - 1e-6);
    QVERIFY(pictures.last().at(0).toDouble() < 3.0);
    // After the end the thumb goes back to the start of the trimmed range, not to the start of the
    // clip.
    QCOMPARE(position->value(), 1);
}

void TstVideoPlayer::userSeekSeeksProgressDoesNot()
{
    PlayerModel model;
    MvVideoItem* item = model.addFile(m_clip);
    QVERIFY(item);
    MvVideoPlayer player;
    player.show();
    player.setCurrentItem(model.indexOf(item));
    player.startPreview();
    auto* previewer = player.findChild<MediaPreviewer*>();
    QVERIFY(previewer);
    QSignalSpy pictures(previewer, &MediaPreviewer::gotOutputRender);
    QTRY_VERIFY_WITH_TIMEOUT(pictures.count() >= 1, 10000);
    player.pausePreview();
    // What was on its way when the pause came.
    QTest::qWait(200);
    // The pictures from playback are dropped, so that any picture counted from here on must come
    // from a seek.
    pictures.clear();
    auto* position = child<JoPlaySeekingBar>(&player, "sliderPlayPos");

    // A value set from code (as progress reports set it) does not seek.
    position->setValue(3);
    // Long enough for a seek started by mistake to deliver its picture; the empty spy afterwards
    // is the proof that none was started.
    QTest::qWait(300);
    QCOMPARE(pictures.count(), 0);

    // A user's move does: the action first, then the value.
    emit position->actionTriggered(QAbstractSlider::SliderMove);
    // A real slider also emits actionTriggered before its value changes, and the panel tells a
    // user's move from a progress report by that order. The value has to differ from the current
    // one, here 3 to 2, because setValue emits nothing when it stays the same.
    position->setValue(2);
    QTRY_VERIFY_WITH_TIMEOUT(pictures.count() >= 1, 10000);
    QCOMPARE(pictures.last().at(0).toDouble(), 2.0);
    QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(&player, "labelCurrentTime")->text(), QStringLiteral("00:00:02"), 5000);

    // Progress reports between a user's action and its value change are dropped.
    emit position->actionTriggered(QAbstractSlider::SliderMove);
    // Emits the engine's own signal by name. If the panel took this report, the thumb would jump
    // to 0 and the user's pending move would be lost; it has to stay at 2.
    QMetaObject::invokeMethod(previewer, "progressChanged", Q_ARG(int, 0));
    QCOMPARE(position->value(), 2);
    position->setValue(1);
    // The last picture's time is checked along with the count, because the count alone could be
    // met before the picture at 1 s has come.
    QTRY_VERIFY_WITH_TIMEOUT(pictures.count() >= 2 && pictures.last().at(0).toDouble() == 1.0, 10000);
    player.stopPreview();
}

void TstVideoPlayer::audioOnlyShowsStillPictureAndNoPictureControls()
{
    PlayerModel model;
    MvVideoItem* item = model.addFile(TestMedia::audioOnly());
    QVERIFY(item);
    MvVideoPlayer player;
    QSignalSpy started(&player, &MvVideoPlayer::previewStarted);
    player.setCurrentItem(model.indexOf(item));
    player.startPreview();
    // Sound alone is enough to start a preview; only the controls that need a picture stay
    // disabled, while Stop works as usual.
    QCOMPARE(started.count(), 1);
    for (const char* name : { "btnStepFrame", "btnSnap", "btnThumbnail" })
        QVERIFY2(!button(&player, name)->isEnabled(), name);
    QVERIFY(button(&player, "btnStop")->isEnabled());
    auto* render = child<JoVideoViewer>(&player, "wdgRender");
    QVERIFY(render->isShowStaticPicture());
    // The still picture is not a frame: the viewer must report that it has none.
    QVERIFY(render->currentFrame().isNull());
    player.stopPreview();
}

void TstVideoPlayer::outputWithoutFrameSizeKeepsWatermark()
{
    QTemporaryDir folder;
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    // The record is handed this array's raw pointer, so the path is kept in a named variable and
    // not in a temporary. It is declared before the model and so outlives it.
    const QByteArray file = folder.filePath(QStringLiteral("mark.png")).toUtf8();
    QVERIFY(red.save(QString::fromUtf8(file)));
    PlayerModel model;
    MvVideoItem* item = model.addFile(m_clip);
    QVERIFY(item);
    COOutput* output = item->output(0, false);
    QVERIFY(output);
    // An output that keeps the source's size: no frame size to scale the watermark by.
    output->width = 0;
    // With both set to 0, the mark's place can only be worked out from the size of the source.
    output->height = 0;
    CIInput* input = item->input();
    input->waterMark.file = file.constData();
    // In source pixels the mark covers x from 32 to 96 and y from 24 to 72.
    input->waterMark.left = 32;
    input->waterMark.top = 24;
    input->waterMark.width = 64;
    input->waterMark.height = 48;
    input->waterMark.transparency = 0;
    // Added with |= so that the flags the record already carries stay set.
    input->flags |= CI_FLAG_WATERMARK;

    MvVideoPlayer player;
    player.show();
    player.setCurrentItem(model.indexOf(item));
    player.startPreview();
    auto* render = child<JoVideoViewer>(&player, "wdgRender");
    QTRY_VERIFY_WITH_TIMEOUT(!render->currentFrame().isNull(), 10000);
    // The record handed back as it was given.
    QCOMPARE(input->waterMark.left, 32);
    QCOMPARE(input->waterMark.width, 64);
    // The test does not set the volume. The check makes sure that previewing leaves the record's
    // own value at 256.
    QCOMPARE(input->effect.volume, 256);
    // The watermark is drawn, scaled by the source's size.
    const QImage frame = render->currentFrame();
    // The source is 320 wide, so a frame 640 wide gives a scale of 2. The point tested is the
    // middle of the mark, (64, 48) in the source, which is then (128, 96) in the frame.
    const double scale = double(frame.width()) / 320.0;
    const QColor inside = frame.pixelColor(int((32 + 32) * scale), int((24 + 24) * scale));
    // Wide limits, since scaling and colour conversion may shift pure red a little.
    QVERIFY2(inside.red() > 200 && inside.green() < 60, qPrintable(inside.name()));
    player.stopPreview();
    // The record must not keep pointing into the local array after the test has ended.
    input->waterMark.file = nullptr;
}

void TstVideoPlayer::tinySourcePlays()
{
    // Not whole blocks of 8 x 4: the decode size rounds down, and never to nothing.
    const QString tiny = TestMedia::make(QStringLiteral("preview_18x18.mkv"),
                                         { "-f", "lavfi", "-i", "testsrc2=size=18x18:rate=25:duration=1",
                                           "-pix_fmt", "yuv444p", "-c:v", "ffv1" });
    // 18 is a multiple of neither 8 nor 4, leaving 2 over each time, so both the width and the
    // height take the rounding path.
    QVERIFY2(!tiny.isEmpty(), qPrintable(TestMedia::lastError()));
    PlayerModel model;
    MvVideoItem* item = model.addFile(tiny);
    QVERIFY(item);
    MvVideoPlayer player;
    player.show();
    QSignalSpy stopped(&player, &MvVideoPlayer::previewStopped);
    player.setCurrentItem(model.indexOf(item));
    player.startPreview();
    auto* render = child<JoVideoViewer>(&player, "wdgRender");
    QTRY_VERIFY_WITH_TIMEOUT(!render->currentFrame().isNull(), 10000);
    // The clip lasts one second, and it has to play through to its end at this size, not just show
    // a first picture.
    QVERIFY(stopped.wait(10000));
    QCOMPARE(stopped.at(0).at(0).toBool(), false);
}

void TstVideoPlayer::snapshotsGoToTheSnapshotFolder()
{
    PlayerModel model;
    MvVideoItem* item = model.addFile(m_clip);
    QVERIFY(item);
    MvVideoPlayer player;
    player.show();
    player.setCurrentItem(model.indexOf(item));
    player.startPreview();
    auto* previewer = player.findChild<MediaPreviewer*>();
    QVERIFY(previewer);
    QSignalSpy pictures(previewer, &MediaPreviewer::gotOutputRender);
    QTRY_VERIFY_WITH_TIMEOUT(pictures.count() >= 2, 10000);
    player.pausePreview();

    const QDir snaps(JoSettings::instance()->snapshotDir());
    // Earlier tests may have left files in the shared folder, so the test looks for one more file
    // and not for a fixed number.
    const int before = int(snaps.entryList(QDir::Files).size());
    QSignalSpy snapped(previewer, &MediaPreviewer::gotOutputPicture);
    button(&player, "btnSnap")->click();
    QVERIFY(snapped.wait(5000));
    // Polled, because the file may appear only after the picture signal has been delivered.
    QTRY_COMPARE(int(snaps.entryList(QDir::Files).size()), before + 1);

    const QImage oldThumbnail = item->thumbnail();
    // Called by name, which works whatever the slot's access. The panel keeps the button for it
    // hidden.
    QMetaObject::invokeMethod(&player, "onBtnThumbnailClicked");
    QVERIFY(snapped.wait(5000));
    // The first snapshot already meets this count, so it allows for a thumbnail that adds a file
    // as well as for one that adds none.
    QTRY_VERIFY(snaps.entryList(QDir::Files).size() >= before + 1);
    // QImage compares the pixels, so this needs a picture that really differs from the old
    // thumbnail.
    QVERIFY(item->thumbnail() != oldThumbnail);

    FolderOpener opener;
    // Sends file URLs to the opener instead of the desktop, so no window opens. The handler is
    // removed straight after the click, because the opener is a local object and the registration
    // would outlive it.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opener, "open");
    button(&player, "btnSnapFolder")->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(opener.opened.size(), 1);
    QCOMPARE(opener.opened.first().toLocalFile(), snaps.path());
    player.stopPreview();
}

void TstVideoPlayer::volumeRoundTripAndMirroredSliders()
{
    MvVideoPlayer player;
    player.show();
    auto* volume = child<JoSlider>(&player, "previewVolume");
    player.setPreviewVolume(false, 40);
    int value = 0;
    QVERIFY(!player.previewVolume(value));
    QCOMPARE(value, 40);
    // Muting disables the slider but keeps its value, so 40 is still reported and still shown in
    // the tool tip.
    QVERIFY(!volume->isEnabled());
    QVERIFY(button(&player, "btnSpeakerOff")->isVisible());
    QVERIFY(!button(&player, "btnSpeakerOn")->isVisible());
    QCOMPARE(volume->toolTip(), QStringLiteral("40%"));
    player.setPreviewVolume(true, 70);
    QVERIFY(player.previewVolume(value));
    QCOMPARE(value, 70);

    // The control bar mirrors the panel both ways.
    QSlider* barVolume = nullptr;
    // The bar is not below the panel, so it is searched for from the top-level widgets, which
    // include hidden ones. findChild does not look at the widget it starts from, so a bar that is
    // itself top-level needs the second test.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* found = top->findChild<MvVideoControlBar*>())
            barVolume = child<QSlider>(found, "previewVolume");
        if (auto* own = qobject_cast<MvVideoControlBar*>(top))
            barVolume = child<QSlider>(own, "previewVolume");
    }
    QVERIFY(barVolume);
    QCOMPARE(barVolume->value(), 70);
    barVolume->setValue(30);
    // Checked without waiting: the panel's slider follows inside the bar's setValue call.
    QCOMPARE(volume->value(), 30);
    QCOMPARE(barVolume->toolTip(), QStringLiteral("30%"));
}

void TstVideoPlayer::fullScreenShowsAndRestores()
{
    PlayerModel model;
    MvVideoItem* item = model.addFile(m_clip);
    QVERIFY(item);
    MvVideoPlayer player;
    player.show();
    player.setCurrentItem(model.indexOf(item));
    player.startPreview();
    player.enterFullScreen();
    JoVideoFullScreenViewer* viewer = nullptr;
    // The viewer is a window of its own and not a child that the name lookup could find. This list
    // holds it whether it is shown or not.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<JoVideoFullScreenViewer*>(top))
            viewer = found;
    }
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    // The cast gives null for a bar of any other class, which the next check catches.
    auto* bar = qobject_cast<MvVideoControlBar*>(viewer->controlBar());
    QVERIFY(bar);
    QTRY_VERIFY_WITH_TIMEOUT(!viewer->videoViewer()->currentFrame().isNull(), 10000);
    QVERIFY(button(bar, "btnPause")->isVisible());
    button(bar, "btnPause")->click();
    // A click in the full-screen bar acts on the same item as the panel's own button, and the
    // state has changed when click() returns.
    QCOMPARE(item->playState(), MvVideoModelItem::Play_Paused);
    button(bar, "btnRestore")->click();
    // Restoring only hides the viewer; it does not destroy it. The same viewer and bar pointers
    // are used again below, and the second enterFullScreen must bring that viewer back.
    QVERIFY(!viewer->isVisible());

    player.enterFullScreen();
    QVERIFY(viewer->isVisible());
    button(bar, "btnStop")->click();
    // Stop does two things here: it leaves full screen and it stops the item.
    QVERIFY(!viewer->isVisible());
    QCOMPARE(item->playState(), MvVideoModelItem::Play_Stopped);
}

void TstVideoPlayer::languageChangeKeepsTexts()
{
    MvVideoPlayer player;
    // A value other than the default 100, so a tool tip rebuilt from a fixed text instead of the
    // slider's value would show.
    player.setPreviewVolume(true, 55);
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the event before it returns, so the event can live on the stack and the
    // texts can be compared at once.
    QCoreApplication::sendEvent(&player, &change);
    QCOMPARE(button(&player, "btnSpeakerOn")->toolTip(), QStringLiteral("Mute "));
    QCOMPARE(child<JoSlider>(&player, "previewVolume")->toolTip(), QStringLiteral("55%"));
}

// Chosen, a row with a picture shows its first one, paused, before anything is played.
void TstVideoPlayer::choosingARowShowsItsFirstPicture()
{
    PlayerModel model;
    MvVideoItem* item = model.addFile(m_clip);
    QVERIFY(item);
    MvVideoPlayer player;
    player.show();
    QVERIFY(player.setCurrentItem(model.indexOf(item)));
    auto* render = child<JoVideoViewer>(&player, "wdgRender");
    QTRY_VERIFY_WITH_TIMEOUT(!render->currentFrame().isNull(), 10000);
    QVERIFY(!render->isShowStaticPicture());
    QCOMPARE(player.playerState(), MvVideoPlayer::PlayerState_Paused);
    // The output's frame may add bars: nearer the first picture than a later one is enough.
    const QImage frame = render->currentFrame();
    // The reference picture is stretched to the frame's size, ignoring its shape, so that the two
    // images match in size before they are compared.
    const auto differenceTo = [&](double seconds) {
        return PreviewFixtures::meanDifference(
            frame, PreviewFixtures::toolFrameAt(m_clip, seconds)
                       .scaled(frame.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    };
    // The margin of 5 keeps two nearly equal differences from passing by chance.
    QVERIFY2(differenceTo(0.0) + 5.0 < differenceTo(2.0),
             qPrintable(QStringLiteral("%1 %2").arg(differenceTo(0.0)).arg(differenceTo(2.0))));
    QVERIFY(button(&player, "btnPlay")->isVisible());
    QVERIFY(button(&player, "btnPlay")->isEnabled());

    // An audio row has no picture to show: its still picture, nothing set up.
    MvVideoItem* sound = model.addFile(TestMedia::audioOnly());
    QVERIFY(sound);
    QVERIFY(player.setCurrentItem(model.indexOf(sound)));
    // The viewer held a frame of the video a moment ago, so this also checks that the old picture
    // is put away.
    QVERIFY(render->isShowStaticPicture());
    QCOMPARE(player.playerState(), MvVideoPlayer::PlayerState_Idle);
}

// Played to its end, the panel keeps the last picture instead of going back to its opening one.
void TstVideoPlayer::playedToTheEndKeepsTheLastPicture()
{
    const QString clip = TestMedia::videoWithAudio();
    QVERIFY2(!clip.isEmpty(), qPrintable(TestMedia::lastError()));
    PlayerModel model;
    MvVideoItem* item = model.addFile(clip);
    QVERIFY(item);
    MvVideoPlayer player;
    player.show();
    QSignalSpy stopped(&player, &MvVideoPlayer::previewStopped);
    player.setCurrentItem(model.indexOf(item));
    player.startPreview();
    QVERIFY(stopped.wait(15000));
    // False is what stopPreview gives too, so this argument does not tell a clip that ran out from
    // one that was stopped by that call.
    QCOMPARE(stopped.at(0).at(0).toBool(), false);
    auto* render = child<JoVideoViewer>(&player, "wdgRender");
    QVERIFY(!render->isShowStaticPicture());
    const QImage frame = render->currentFrame();
    QVERIFY(!frame.isNull());
    // Compares the frame left in the view after the stop. It was copied once above, so both calls
    // judge the same picture.
    const auto differenceTo = [&](double seconds) {
        return PreviewFixtures::meanDifference(
            frame, PreviewFixtures::toolFrameDecodedTo(clip, seconds)
                       .scaled(frame.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    };
    // 1.96 s is 0.04 s before the end of this 2 s clip. The frame must be closer to that picture
    // than to the opening one by more than 5.
    QVERIFY2(differenceTo(1.96) + 5.0 < differenceTo(0.0),
             qPrintable(QStringLiteral("%1 %2").arg(differenceTo(1.96)).arg(differenceTo(0.0))));
    // Stopped by the person, the panel starts over.
    player.startPreview();
    button(&player, "btnStop")->click();
    // Unlike running out, the Stop button brings the still picture back at once.
    QVERIFY(render->isShowStaticPicture());
}

// The panel's view is small; the snapshot file is the source's own size.
void TstVideoPlayer::snapshotHasTheSourcesSize()
{
    const QString clip = PreviewFixtures::pyramidClip();
    QVERIFY2(!clip.isEmpty(), qPrintable(TestMedia::lastError()));
    PlayerModel model;
    MvVideoItem* item = model.addFile(clip);
    QVERIFY(item);
    MvVideoPlayer player;
    // A panel 360 wide keeps the view narrower than the 640 pixel source, which the check on the
    // frame's width further down confirms.
    player.resize(360, 400);
    player.show();
    // Waits until the window is really on screen, so that the view has its laid-out size before
    // the item's first picture is made.
    QVERIFY(QTest::qWaitForWindowExposed(&player));
    player.setCurrentItem(model.indexOf(item));
    auto* render = child<JoVideoViewer>(&player, "wdgRender");
    QTRY_VERIFY_WITH_TIMEOUT(!render->currentFrame().isNull(), 10000);
    // Without this the final check would prove little: a view already 640 wide would give a file
    // of the right size even if the shown picture were saved.
    QVERIFY(render->currentFrame().width() < 640);
    player.startPreview();
    player.pausePreview();
    auto* previewer = player.findChild<MediaPreviewer*>();
    QVERIFY(previewer);
    const QDir snaps(JoSettings::instance()->snapshotDir());
    const QStringList before = snaps.entryList(QDir::Files);
    QSignalSpy snapped(previewer, &MediaPreviewer::gotOutputPicture);
    button(&player, "btnSnap")->click();
    QVERIFY(snapped.wait(5000));
    QStringList added;
    // The assignment sits inside the polled condition, so the list is read again on each try and
    // holds the new file when the wait ends.
    QTRY_VERIFY((added = snaps.entryList(QDir::Files)).size() == before.size() + 1);
    // Taking out the names known before leaves just the new file, whatever it is called.
    for (const QString& name : before)
        added.removeAll(name);
    QCOMPARE(added.size(), 1);
    const QImage saved(snaps.filePath(added.first()));
    QCOMPARE(saved.size(), QSize(640, 360));
    player.stopPreview();
}

// Full screen shows a picture made at the screen's size, and the paused one at once.
void TstVideoPlayer::fullScreenRendersAtTheScreensSizeWhilePaused()
{
    PlayerModel model;
    MvVideoItem* item = model.addFile(m_clip);
    QVERIFY(item);
    MvVideoPlayer player;
    player.resize(360, 400);
    player.show();
    player.setCurrentItem(model.indexOf(item));
    auto* render = child<JoVideoViewer>(&player, "wdgRender");
    QTRY_VERIFY_WITH_TIMEOUT(!render->currentFrame().isNull(), 10000);
    QCOMPARE(player.playerState(), MvVideoPlayer::PlayerState_Paused);
    // Kept for the end of the test, where the panel's pictures must have this size again.
    const QSize small = render->currentFrame().size();
    player.enterFullScreen();
    JoVideoFullScreenViewer* viewer = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<JoVideoFullScreenViewer*>(top))
            viewer = found;
    }
    QVERIFY(viewer && viewer->isVisible());
    JoVideoViewer* screenViewer = viewer->videoViewer();
    // No waiting here: the paused picture must be in the full-screen viewer when enterFullScreen
    // returns, whatever its size. The one made at the screen's size may follow later.
    QVERIFY(!screenViewer->currentFrame().isNull());
    const QSize expected = screenViewer->calcVideoHint(QSize(320, 240), 4, 3);
    // Makes sure that the two sizes differ; otherwise the small picture could pass for the
    // full-screen one.
    QVERIFY(expected.width() > small.width());
    // Integer division rounds each side down to an even number, so 1367 would become 1366.
    QTRY_COMPARE_WITH_TIMEOUT(screenViewer->currentFrame().size(),
                              QSize(expected.width() / 2 * 2, expected.height() / 2 * 2), 10000);
    // Back in the panel, the pictures are made for the panel again.
    QMetaObject::invokeMethod(&player, "hideFullScreenViewer");
    // The preview is still paused, so a frame of the old size can appear here only if leaving full
    // screen changes the picture without playback.
    QTRY_COMPARE_WITH_TIMEOUT(render->currentFrame().size(), small, 10000);
    player.stopPreview();
}

// Creates a full QApplication, which the widgets in these tests need.
QTEST_MAIN(TstVideoPlayer)
#include "tst_videoplayer.moc"
