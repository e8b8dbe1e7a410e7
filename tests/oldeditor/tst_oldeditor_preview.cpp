// The single-panel editor's preview over the engine's real previewer: Play section plays the
// trimmed part, Stop releases the previewer, and Play then plays the whole source again.
#include "oldeditorfixtures.h"

#include "editing/mvvideoeditor.h"
#include "model/mvvideoitem.h"

#include "controls/jovideooperationviewer.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "framework/joresourcemgr.h"
#include "framework/josettings.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace EditorFixtures;

namespace {

// A ceiling, not a delay: the waits below return as soon as their condition holds, so only a
// failing run takes this long.
constexpr int kWaitMs = 15000;
// Long enough for the section from 4 s to 7 s to end before the clip does, and also the trim end
// expected when only the start is moved.
constexpr int kSeconds = 8;

// Null when the panel has no child of that name. Callers use the result at once, so the names must
// match the panel's object names.
QToolButton* button(MvVideoEditor& panel, const char* name)
{
    return panel.findChild<QToolButton*>(QLatin1String(name));
}

// The first position the previewer reports after it starts playing.
int firstPosition(MvVideoEditor& panel, bool* ok)
{
    *ok = false;
    MediaPreviewer* previewer = panel.previewer();
    if (!previewer)
        return -1;
    QSignalSpy progress(previewer, &MediaPreviewer::progressChanged);
    // The second condition covers a report that came in after the spy was made but outside the
    // wait, which wait() itself would count as a timeout.
    if (!progress.wait(kWaitMs) && progress.isEmpty())
        return -1;
    *ok = true;
    // Whole seconds. The spy sees nothing from before this call, so it has to follow the click on
    // play closely: entered late, a whole playback could already be past 4 s and look like the
    // section.
    return progress.first().at(0).toInt();
}

} // namespace

class TstOldEditorPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void playSectionThenStopThenPlayWhole();
    void setStartPointTakesThePosition();
    void audioItemPlaysWithItsPicture();
    void playedToTheEndKeepsTheLastPictures();

private:
    QTemporaryDir m_storage;
};

void TstOldEditorPreview::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_storage.isValid());
    // An empty path means a clip could not be made. Failing here keeps Qt Test from running the
    // test functions at all.
    QVERIFY(!flatClip(kSeconds).isEmpty() && !toneAudio().isEmpty());
}

void TstOldEditorPreview::init()
{
    JoSettings::setStorageDir(m_storage.path());
    JoResourceMgr::setZoomDPIOverride(1.0);
}

void TstOldEditorPreview::playSectionThenStopThenPlayWhole()
{
    OldEditorPanel shown;
    MvVideoItem* item = shown.model.addFile(flatClip(kSeconds), kMp4);
    QVERIFY(item);
    // Set before the panel opens, so it starts with the range 4 s to 7 s. A start other than 0
    // lets the first reported position alone tell the section from the whole source.
    item->input()->trimStart = 4;
    item->input()->trimLength = 3;
    QVERIFY(shown.init(item, MvVideoEditor::Tab_Trim));
    MvVideoEditor& panel = shown.panel;
    QVERIFY(!panel.previewer());

    QVERIFY(clickButton(&panel, "btnPlayTrim"));
    QVERIFY(panel.previewer());
    // A QPointer turns null when its object is destroyed, which separates a deleted previewer from
    // one the panel has merely let go of.
    QPointer<MediaPreviewer> section = panel.previewer();
    QTRY_VERIFY_WITH_TIMEOUT(button(panel, "btnPause")->isVisible(), kWaitMs);
    QVERIFY(!button(panel, "btnPlayTrim")->isEnabled());
    QVERIFY(button(panel, "btnStop")->isEnabled());
    QVERIFY(button(panel, "btnStepFrame")->isEnabled());
    bool ok = false;
    const int sectionStart = firstPosition(panel, &ok);
    QVERIFY(ok);
    QVERIFY2(sectionStart >= 4, qPrintable(QString::number(sectionStart)));
    QTRY_VERIFY_WITH_TIMEOUT(
        !shown.panel.findChild<JoVideoOperationViewer*>(QStringLiteral("wdgOutVideo"))
             ->currentFrame()
             .isNull(),
        kWaitMs);

    QVERIFY(clickButton(&panel, "btnStop"));
    // Released: gone once control is back in the event loop.
    QVERIFY(!panel.previewer());
    QTRY_VERIFY(section.isNull());
    QVERIFY(button(panel, "btnPlay")->isVisible());
    QVERIFY(button(panel, "btnPlayTrim")->isEnabled());
    QVERIFY(!button(panel, "btnStop")->isEnabled());
    QVERIFY(!button(panel, "btnTrimStart")->isEnabled());
    QCOMPARE(shown.text("labelCurrentTime"), QStringLiteral("00:00:00"));
    // The working trim is what the user set, whatever was played.
    QCOMPARE(double(panel.workingRecord()->trimStart), 4.0);
    QCOMPARE(double(panel.workingRecord()->trimLength), 3.0);

    QVERIFY(clickButton(&panel, "btnPlay"));
    QVERIFY(panel.previewer());
    // Reusing ok is fine, since firstPosition sets it to false before anything else.
    const int wholeStart = firstPosition(panel, &ok);
    QVERIFY(ok);
    // A position below 4 proves that the section's range did not carry over into the new
    // previewer.
    QVERIFY2(wholeStart < 4, qPrintable(QString::number(wholeStart)));
    QVERIFY(clickButton(&panel, "btnStop"));
    QVERIFY(!panel.previewer());
}

void TstOldEditorPreview::setStartPointTakesThePosition()
{
    OldEditorPanel shown;
    MvVideoItem* item = shown.load(flatClip(kSeconds), kMp4, MvVideoEditor::Tab_Trim);
    QVERIFY(item);
    MvVideoEditor& panel = shown.panel;
    // Nothing plays: there is no position to take.
    QVERIFY(!button(panel, "btnTrimStart")->isEnabled());
    QVERIFY(clickButton(&panel, "btnPlay"));
    // The label is zero-padded to a fixed width, so comparing text orders by time: "00:00:03"
    // sorts after "00:00:02".
    QTRY_VERIFY_WITH_TIMEOUT(shown.text("labelCurrentTime") >= QStringLiteral("00:00:02"), kWaitMs);
    QVERIFY(clickButton(&panel, "btnPause"));
    // The position is read only after the pause has reached the buttons; while playing it could
    // move on between the read and the click on the start button.
    QTRY_VERIFY_WITH_TIMEOUT(button(panel, "btnPlay")->isVisible(), kWaitMs);
    int position = 0;
    QVERIFY(panel.previewer()->GetProgress(&position));
    // One second less than the label showed is accepted. What counts is that it isn't 0, because a
    // start of 0 could not be told from an untouched trim.
    QVERIFY(position >= 1);
    QTRY_VERIFY(button(panel, "btnTrimStart")->isEnabled());
    QVERIFY(clickButton(&panel, "btnTrimStart"));
    QCOMPARE(shown.seconds("tmTrimStart"), position);
    QCOMPARE(double(panel.workingRecord()->trimStart), double(position));
    // Moving the start leaves the end in place, so the section gets shorter: taken at 2 s, it runs
    // from 2 s to 8 s.
    QCOMPARE(shown.seconds("tmTrimEnd"), kSeconds);
    QVERIFY(clickButton(&panel, "btnStop"));
}

void TstOldEditorPreview::audioItemPlaysWithItsPicture()
{
    OldEditorPanel shown;
    MvVideoItem* item = shown.load(toneAudio(), kWav);
    QVERIFY(item);
    MvVideoEditor& panel = shown.panel;
    auto* source = panel.findChild<JoVideoOperationViewer*>(QStringLiteral("wdgOrgVideo"));
    QVERIFY(source->isShowStaticPicture());
    QVERIFY(clickButton(&panel, "btnPlay"));
    QTRY_VERIFY_WITH_TIMEOUT(button(panel, "btnPause")->isVisible(), kWaitMs);
    // Sound alone has no next picture to step to.
    QVERIFY(!button(panel, "btnStepFrame")->isEnabled());
    QVERIFY(clickButton(&panel, "btnStop"));
    QVERIFY(source->isShowStaticPicture());
    QVERIFY(!panel.previewer());
}

// Played to its end, both views keep the last picture instead of going black.
void TstOldEditorPreview::playedToTheEndKeepsTheLastPictures()
{
    OldEditorPanel shown;
    MvVideoItem* item = shown.load(flatClip(1), kMp4);
    QVERIFY(item);
    MvVideoEditor& panel = shown.panel;
    QVERIFY(clickButton(&panel, "btnPlay"));
    QVERIFY(panel.previewer());
    // The previewer exists only after the click, so this is the earliest a spy can be attached;
    // the stop is then awaited in the event loop.
    QSignalSpy stopped(panel.previewer(), &MediaPreviewer::previewStopped);
    QVERIFY(stopped.wait(kWaitMs));
    for (const char* name : { "wdgOrgVideo", "wdgOutVideo" }) {
        const QImage kept = panel.findChild<JoVideoOperationViewer*>(QLatin1String(name))->currentFrame();
        QVERIFY2(!kept.isNull(), name);
        // The clip's flat colour (red 160), not black.
        QVERIFY2(mean(kept, 0) > 60, name);
    }
}

QTEST_MAIN(TstOldEditorPreview)
#include "tst_oldeditor_preview.moc"
