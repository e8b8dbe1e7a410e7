// The panel's live preview over the engine's real previewer: play controls, settings reaching
// the rendered picture while paused, seeking only on user actions, and the audio picture.
#include "editorfixtures.h"

#include "editing/mvvideoeditorex.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"

#include "controls/joplayseekingbar.h"
#include "controls/jovideooperationviewer.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "framework/joresourcemgr.h"
#include "framework/josettings.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace EditorFixtures;

namespace {

// An upper limit and not a delay: the waits return as soon as their condition holds, so the full
// ten seconds pass only when something fails to happen.
constexpr int kWaitMs = 10000;
// Long enough that a slow machine is still playing when the test looks.
constexpr int kLongSeconds = 8;

// Finds a descendant by type and object name together and gives null when either differs. Callers
// use the result without a check, so the names passed in must match the panel's widgets exactly.
template <typename T>
T* child(QWidget* root, const char* name)
{
    return root->findChild<T*>(QLatin1String(name));
}

// A shown panel on one item of its own model.
struct ShownPanel
{
    // Keeps whatever addFile returns, null included; load() is where a null item turns into a
    // failed test. The panel is shown here, but gets its item only in load().
    explicit ShownPanel(const QString& path, const QString& profile = kMp4)
    {
        item = model.addFile(path, profile);
        panel.resize(900, 700);
        panel.show();
    }

    // Has to succeed before the play helpers are used. The order matters: a null item stops the
    // chain first, then the window must really be on screen, and only then is the item handed to
    // the panel.
    bool load()
    {
        return item && QTest::qWaitForWindowExposed(&panel) && panel.setEditItem(item);
    }

    JoVideoOperationViewer* output() { return child<JoVideoOperationViewer>(&panel, "frmOutVideoViewer"); }
    JoVideoOperationViewer* source() { return child<JoVideoOperationViewer>(&panel, "frmOrgVideoViewer"); }

    // Plays until both viewers show pictures, then pauses.
    bool playAndPause()
    {
        // The three waits follow the panel's own signs of progress: a picture in the output viewer
        // means rendering has begun, a visible Pause button means it can be clicked, and the
        // return of the Play button means the pause has taken effect. Clicking Pause without the
        // second wait could hit a button that is still hidden.
        if (!clickButton(&panel, "btnPlay"))
            return false;
        if (!QTest::qWaitFor([this] { return !output()->currentFrame().isNull(); }, kWaitMs))
            return false;
        if (!QTest::qWaitFor([this] { return child<QToolButton>(&panel, "btnPause")->isVisible(); },
                             kWaitMs))
            return false;
        if (!clickButton(&panel, "btnPause"))
            return false;
        return QTest::qWaitFor([this] { return child<QToolButton>(&panel, "btnPlay")->isVisible(); },
                               kWaitMs);
    }

    // Waits for the rendered picture to show measure against before; answers the last one.
    bool rendersEffect(const QString& measure, const QImage& before, QString* why)
    {
        // The lambda fetches currentFrame() anew on each poll, so a picture rendered after the
        // call began is still noticed. On a timeout, why holds the text left by the last
        // comparison.
        return QTest::qWaitFor(
            [&] { return effectShows(measure, before, output()->currentFrame(), why); }, kWaitMs);
    }

    // Declared before the panel so that it is destroyed after it: members go in reverse order, and
    // the panel holds an item that belongs to this model.
    EditorModel model;
    MvVideoItem* item = nullptr;
    MvVideoEditorEx panel;
};

} // namespace

// Apart from the settings folder the tests share no state; each builds its own ShownPanel, with
// its own model and previewer.
class TstEditorPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void playControlsFollowThePreviewer();
    void effectReachesRenderedPreview_data();
    void effectReachesRenderedPreview();
    void seekingOnlyOnUserActions();
    void audioItemShowsPicture();
    void releaseDeletesPreviewer();
    void playedToTheEndKeepsTheLastPictures();

private:
    QTemporaryDir m_storage;
};

void TstEditorPreview::initTestCase()
{
    // Test mode moves the standard paths to separate test locations, so a run does not touch the
    // settings and data of the person running it.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_storage.isValid());
    // Asking for the long clips and the tone here makes a fixture that cannot be produced stop the
    // whole run at once, instead of appearing later as a puzzling preview failure.
    QVERIFY(!flatClip(kLongSeconds).isEmpty() && !combClip(kLongSeconds).isEmpty()
            && !toneAudio().isEmpty());
}

void TstEditorPreview::init()
{
    JoSettings::setStorageDir(m_storage.path());
    JoResourceMgr::setZoomDPIOverride(1.0);
}

void TstEditorPreview::playControlsFollowThePreviewer()
{
    ShownPanel shown(flatClip(kLongSeconds));
    QVERIFY(shown.load());
    MvVideoEditorEx& panel = shown.panel;
    QVERIFY(!child<QToolButton>(&panel, "btnStop")->isEnabled());
    QVERIFY(!child<QToolButton>(&panel, "btnPause")->isVisibleTo(&panel));
    // The previewer does not exist until Play is clicked. Tests that need the object, to spy on it
    // for example, have to start playing first.
    QVERIFY(!panel.previewer());
    QVERIFY(shown.playAndPause());
    QVERIFY(panel.previewer());
    QVERIFY(child<QToolButton>(&panel, "btnStop")->isEnabled());
    QVERIFY(child<QToolButton>(&panel, "btnStepFrame")->isEnabled());
    QVERIFY(child<JoPlaySeekingBar>(&panel, "playSeekingBar")->isEnabled());
    QVERIFY(!shown.source()->currentFrame().isNull());
    // The spy is connected before the click, so a stop signalled during the click itself is
    // counted. The check below accepts that case as well as a signal that arrives later.
    QSignalSpy stopped(panel.previewer(), &MediaPreviewer::previewStopped);
    QVERIFY(clickButton(&panel, "btnStop"));
    QVERIFY(stopped.count() > 0 || stopped.wait(kWaitMs));
    QVERIFY(!child<QToolButton>(&panel, "btnStop")->isEnabled());
    QVERIFY(!child<JoPlaySeekingBar>(&panel, "playSeekingBar")->isEnabled());
    // Stopping puts the position back to zero while the length stays. The 00:00:08 is kLongSeconds
    // written out, so the two must change together.
    QCOMPARE(child<QLabel>(&panel, "labelPlayPosition")->text(), QStringLiteral("00:00:00/00:00:08"));
    // Stopped, Play sets the previewer up again from the working record.
    QVERIFY(shown.playAndPause());
}

void TstEditorPreview::effectReachesRenderedPreview_data()
{
    // The fixture picks the clip, the prefix of the control name picks the setter, measure names
    // the comparison made by effectShows, and resume says whether Play is clicked again before
    // looking.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("measure");
    QTest::addColumn<bool>("resume");
    QTest::newRow("brightness") << "flat" << "sliderBrightness" << 60 << "lumaUp" << false;
    QTest::newRow("contrast") << "flat" << "spinContrast" << 100 << "contrastUp" << false;
    QTest::newRow("saturation") << "flat" << "sliderSaturation" << -100 << "grey" << false;
    QTest::newRow("hue") << "flat" << "sliderHue" << 100 << "hueRotated" << false;
    // Deinterlacing works over neighbouring fields, so it shows once pictures move again.
    QTest::newRow("deinterlace") << "comb" << "chkDeinterlacing" << 1 << "deinterlaced" << true;
}

void TstEditorPreview::effectReachesRenderedPreview()
{
    QFETCH(QString, fixture);
    QFETCH(QString, control);
    QFETCH(int, value);
    QFETCH(QString, measure);
    QFETCH(bool, resume);
    ShownPanel shown(fixture == QLatin1String("flat") ? flatClip(kLongSeconds)
                                                      : combClip(kLongSeconds));
    QVERIFY(shown.load());
    shown.panel.showEditPage(MvVideoEditorEx::EditPage_Effect);
    QVERIFY(shown.playAndPause());
    // Taken while paused and before the control moves. In the rows that stay paused no new clip
    // position can explain a difference, so the change must come from a fresh rendering with the
    // new setting.
    const QImage before = shown.output()->currentFrame();
    const QByteArray name = control.toLatin1();
    // The name prefix decides how the value is set: "chk" turns 1 into checked, "spin" goes to a
    // spin box and anything else to a slider, so sliderSaturation receives -100 through setSlider.
    if (control.startsWith(QLatin1String("chk")))
        QVERIFY(setChecked(&shown.panel, name.constData(), value != 0));
    else if (control.startsWith(QLatin1String("spin")))
        QVERIFY(setSpin(&shown.panel, name.constData(), value));
    else
        QVERIFY(setSlider(&shown.panel, name.constData(), value));
    if (resume)
        QVERIFY(clickButton(&shown.panel, "btnPlay"));
    QString why;
    QVERIFY2(shown.rendersEffect(measure, before, &why), qPrintable(why));
    // The source picture shows no edit.
    QVERIFY2(effectShows(measure, shown.source()->currentFrame(), shown.output()->currentFrame(),
                         &why),
             qPrintable(why));
    shown.panel.releasePreview();
}

void TstEditorPreview::seekingOnlyOnUserActions()
{
    ShownPanel shown(flatClip(kLongSeconds));
    QVERIFY(shown.load());
    QVERIFY(shown.playAndPause());
    auto* bar = child<JoPlaySeekingBar>(&shown.panel, "playSeekingBar");
    MediaPreviewer* previewer = shown.panel.previewer();
    // Connected after the pause, so nothing that happened while playing is counted.
    QSignalSpy seeks(previewer, &MediaPreviewer::seekRequested);
    // Positions the panel shows by itself do not seek: one it sets, one the previewer reports.
    bar->setValue(3);
    // Emitting the previewer's own signal imitates a progress report without waiting for playback.
    // The bar was at 3 and has to read 2 straight afterwards, with no seek sent back to the
    // previewer.
    emit previewer->progressChanged(2);
    QCOMPARE(bar->value(), 2);
    QCOMPARE(seeks.count(), 0);
    QCOMPARE(previewer->mvPreviewState(), PreviewState_Paused);
    // A user's step does, once, to where the bar went.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // Unlike setValue, triggerAction also emits actionTriggered, as a key press or a click on the
    // bar would. From 2 a single step leads to 3, so one request carrying 3.0 is expected.
    QCOMPARE(seeks.count(), 1);
    QCOMPARE(seeks.first().first().toDouble(), double(bar->value()));
    QCOMPARE(bar->value(), 3);
    shown.panel.releasePreview();
    QVERIFY(!shown.panel.previewer());
}

void TstEditorPreview::audioItemShowsPicture()
{
    ShownPanel shown(toneAudio(), kWav);
    QVERIFY(shown.load());
    // With no video to show, both viewers display a still picture and hide the focus zone.
    // Stepping by frames stays disabled below even while the sound is playing.
    QVERIFY(shown.source()->isShowStaticPicture());
    QVERIFY(shown.output()->isShowStaticPicture());
    QVERIFY(!shown.source()->isShowFocusZone());
    QVERIFY(!shown.output()->isShowFocusZone());
    QVERIFY(clickButton(&shown.panel, "btnPlay"));
    QTRY_VERIFY_WITH_TIMEOUT(child<QToolButton>(&shown.panel, "btnStop")->isEnabled(), kWaitMs);
    QVERIFY(!child<QToolButton>(&shown.panel, "btnStepFrame")->isEnabled());
    shown.panel.releasePreview();
}

void TstEditorPreview::releaseDeletesPreviewer()
{
    ShownPanel shown(flatClip(kLongSeconds));
    QVERIFY(shown.load());
    QVERIFY(shown.playAndPause());
    // QPointer clears itself when its object is destroyed. Checking it right after
    // releasePreview(), with no event loop in between, demands that the previewer is deleted
    // during the call and not later.
    QPointer<MediaPreviewer> previewer = shown.panel.previewer();
    shown.panel.releasePreview();
    QVERIFY(previewer.isNull());
    QVERIFY(child<QToolButton>(&shown.panel, "btnPlay")->isEnabled());
}

// Played to its end, both views keep the last picture, the crop rectangle still on it.
void TstEditorPreview::playedToTheEndKeepsTheLastPictures()
{
    // One second is enough: the clip must run out by itself well within kWaitMs.
    ShownPanel shown(flatClip(1));
    QVERIFY(shown.load());
    shown.panel.showEditPage(MvVideoEditorEx::EditPage_Crop);
    QVERIFY(clickButton(&shown.panel, "btnPlay"));
    // The click has to create the previewer before it returns, because the spy on the next line
    // needs the object to connect to.
    QVERIFY(shown.panel.previewer());
    QSignalSpy stopped(shown.panel.previewer(), &MediaPreviewer::previewStopped);
    QVERIFY(stopped.wait(kWaitMs));
    // Reaching the end of the clip is reported with false as the signal's argument.
    QCOMPARE(stopped.at(0).at(0).toBool(), false);
    QVERIFY(!child<QToolButton>(&shown.panel, "btnStop")->isEnabled());
    QVERIFY(!shown.source()->currentFrame().isNull());
    QVERIFY(!shown.output()->currentFrame().isNull());
    // The clip's flat colour (red 160), not black.
    QVERIFY2(mean(shown.source()->currentFrame(), 0) > 120, "the picture kept is the clip's");
    shown.panel.releasePreview();
}

QTEST_MAIN(TstEditorPreview)
#include "tst_editor_preview.moc"
