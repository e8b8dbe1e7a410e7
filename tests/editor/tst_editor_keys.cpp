// The transport keys in both editors over the real previewer: the quick editor's I and O set
// its trim times, the effect editor (which has no trim) leaves them alone; the steps land one
// frame or one second on.

#include "editorfixtures.h"

#include "editing/mvtransportkeys.h"
#include "editing/mvvideoeditor.h"
#include "editing/mvvideoeditorex.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodelitem.h"

#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "framework/joresourcemgr.h"
#include "framework/josettings.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

using namespace EditorFixtures;

namespace {

// Longest wait for the previewer, in milliseconds. The waits end as soon as their condition holds,
// so a high limit costs time only when a test fails.
constexpr int kWaitMs = 15000;
constexpr int kSeconds = 4;

// One millisecond of tolerance absorbs rounding in the seconds, yet is far less than the 0.04 s
// frame step, so a position one frame off still fails.
bool near(double a, double b)
{
    return qAbs(a - b) < 1e-3;
}

// Played a moment and paused, as a person does before stepping.
bool playAndPause(QWidget* panel, MediaPreviewer* (*previewerOf)(QWidget*))
{
    if (!clickButton(panel, "btnPlay"))
        return false;
    // Asked for after the click on Play, so a previewer that exists only once playing has begun is
    // found too.
    MediaPreviewer* previewer = previewerOf(panel);
    if (!previewer)
        return false;
    // wait() reports only a picture that arrives while it waits. The isEmpty() test accepts one
    // the spy had already recorded.
    QSignalSpy pictures(previewer, &MediaPreviewer::gotOutputRender);
    if (!pictures.wait(kWaitMs) && pictures.isEmpty())
        return false;
    if (!clickButton(panel, "btnPause"))
        return false;
    // Runs the event loop briefly so that pictures and state changes still on their way are
    // delivered before the state is read.
    QTest::qWait(100);
    return previewer->mvPreviewState() == PreviewState_Paused;
}

// Shares its signature with effectPreviewer so that playAndPause can take either one. The cast is
// unchecked: the panel passed in must really be an MvVideoEditor.
MediaPreviewer* quickPreviewer(QWidget* panel)
{
    return static_cast<MvVideoEditor*>(panel)->previewer();
}

MediaPreviewer* effectPreviewer(QWidget* panel)
{
    return static_cast<MvVideoEditorEx*>(panel)->previewer();
}

// The tests compare QApplication::focusWidget(), which Qt sets only inside the active window, so
// being shown is not enough.
void showActive(QWidget* panel)
{
    panel->resize(900, 700);
    panel->show();
    QApplication::setActiveWindow(panel);
    QVERIFY(QTest::qWaitForWindowActive(panel));
}

} // namespace

// Both tests follow one pattern: load the clip, play and pause it, give the seek bar the focus,
// then send keys and compare the previewer's position and state. The same keys are then sent to
// other controls, to show which of them stay there.
class TstEditorKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void quickEditorKeysStepAndSetTheTrim();
    void effectEditorKeysStepAndPlayButLeaveTheTrim();

private:
    // Holds the settings for the run and is removed together with the test object.
    QTemporaryDir m_storage;
};

// Test mode moves the standard paths away from the user's own folders. Making the clip here means
// that a failure stops the run before any key test starts.
void TstEditorKeys::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_storage.isValid());
    QVERIFY(!flatClip(kSeconds).isEmpty());
}

// Runs before each test function. The fixed zoom of 1.0 keeps the panel's layout independent of
// the screen.
void TstEditorKeys::init()
{
    JoSettings::setStorageDir(m_storage.path());
    JoResourceMgr::setZoomDPIOverride(1.0);
}

void TstEditorKeys::quickEditorKeysStepAndSetTheTrim()
{
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(kSeconds), kMp4);
    QVERIFY(item);
    MvVideoEditor panel;
    showActive(&panel);
    QVERIFY(panel.Init(model.indexOf(item), MvVideoEditor::Tab_Trim));
    QVERIFY(playAndPause(&panel, quickPreviewer));
    MediaPreviewer* previewer = panel.previewer();
    QWidget* bar = panel.findChild<QWidget*>(QStringLiteral("trimSeekingBar"));
    bar->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), bar);

    QTest::keyClick(bar, Qt::Key_Home);
    // A seek lands some time after its key, so the position is waited for before the next step
    // builds on it.
    QTRY_VERIFY_WITH_TIMEOUT(near(previewer->position(), 0.0), kWaitMs);
    QTest::keyClick(bar, Qt::Key_Right);
    QTRY_VERIFY_WITH_TIMEOUT(near(previewer->position(), 0.04), kWaitMs);
    QTest::keyClick(bar, Qt::Key_Left);
    QTRY_VERIFY_WITH_TIMEOUT(near(previewer->position(), 0.0), kWaitMs);
    QTest::keyClick(bar, Qt::Key_Right, Qt::ShiftModifier);
    QTRY_VERIFY_WITH_TIMEOUT(near(previewer->position(), 1.0), kWaitMs);
    // The trim time is compared at once after I, without a retry, so the seek must have settled
    // first.
    QTest::qWait(100);
    QTest::keyClick(bar, Qt::Key_I);
    QCOMPARE(panel.findChild<QTimeEdit*>(QStringLiteral("tmTrimStart"))->time(), QTime(0, 0, 1));
    // Two presses with no wait between them: the second has to add to the first even if that seek
    // is still under way, giving 1 + 1 + 1 = 3 s.
    QTest::keyClick(bar, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(bar, Qt::Key_Right, Qt::ShiftModifier);
    QTRY_VERIFY_WITH_TIMEOUT(near(previewer->position(), 3.0), kWaitMs);
    QTest::qWait(100);
    QTest::keyClick(bar, Qt::Key_O);
    QCOMPARE(panel.findChild<QTimeEdit*>(QStringLiteral("tmTrimEnd"))->time(), QTime(0, 0, 3));

    QTest::keyClick(bar, Qt::Key_Space);
    QCOMPARE(previewer->mvPreviewState(), PreviewState_Playing);
    QTest::keyClick(bar, Qt::Key_K);
    QCOMPARE(previewer->mvPreviewState(), PreviewState_Paused);

    // Typed into the trim start, the keys stay there.
    auto* start = panel.findChild<QTimeEdit*>(QStringLiteral("tmTrimStart"));
    start->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(start));
    const double at = previewer->position();
    // Set up after the steps above, so it counts just the seeks that the keys typed into the time
    // field would cause.
    QSignalSpy seeks(previewer, &MediaPreviewer::seekRequested);
    for (Qt::Key key : { Qt::Key_Home, Qt::Key_Right, Qt::Key_End, Qt::Key_Left, Qt::Key_Space, Qt::Key_O })
        QTest::keyClick(start, key);
    // Leaves time for a late seek to show up; without it the count of 0 could be read too early.
    QTest::qWait(200);
    QCOMPARE(seeks.count(), 0);
    QVERIFY(near(previewer->position(), at));
    QCOMPARE(previewer->mvPreviewState(), PreviewState_Paused);
    QCOMPARE(panel.findChild<QTimeEdit*>(QStringLiteral("tmTrimEnd"))->time(), QTime(0, 0, 3));
}

void TstEditorKeys::effectEditorKeysStepAndPlayButLeaveTheTrim()
{
    EditorModel model;
    MvVideoItem* item = model.addFile(flatClip(kSeconds), kMp4);
    QVERIFY(item);
    // Read before the panel opens, so the later comparison is with values the editor has had no
    // chance to touch.
    const double trimStart = item->input()->trimStart;
    const double trimLength = item->input()->trimLength;
    MvVideoEditorEx panel;
    showActive(&panel);
    QVERIFY(panel.setEditItem(item));
    QVERIFY(playAndPause(&panel, effectPreviewer));
    MediaPreviewer* previewer = panel.previewer();
    QWidget* bar = panel.findChild<QWidget*>(QStringLiteral("playSeekingBar"));
    bar->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), bar);

    QTest::keyClick(bar, Qt::Key_Home);
    QTRY_VERIFY_WITH_TIMEOUT(near(previewer->position(), 0.0), kWaitMs);
    QTest::keyClick(bar, Qt::Key_Right);
    QTRY_VERIFY_WITH_TIMEOUT(near(previewer->position(), 0.04), kWaitMs);
    QTest::keyClick(bar, Qt::Key_Right, Qt::ShiftModifier);
    // The second is added to the frame already stepped: 0.04 + 1 = 1.04 s.
    QTRY_VERIFY_WITH_TIMEOUT(near(previewer->position(), 1.04), kWaitMs);
    QTest::keyClick(bar, Qt::Key_End);
    QTRY_VERIFY_WITH_TIMEOUT(near(previewer->position(), kSeconds - 0.04), kWaitMs);

    QTest::keyClick(bar, Qt::Key_I);
    QTest::keyClick(bar, Qt::Key_O);
    // This covers the panel's working copy; the two comparisons below cover the item itself.
    QVERIFY(!panel.isSettingModified());
    QCOMPARE(item->input()->trimStart, trimStart);
    QCOMPARE(item->input()->trimLength, trimLength);

    // Goes back from the last frame so that there is clip left to play when the state is checked.
    QTest::keyClick(bar, Qt::Key_Home);
    QTest::keyClick(bar, Qt::Key_Space);
    QCOMPARE(previewer->mvPreviewState(), PreviewState_Playing);
    QVERIFY(!panel.findChild<QToolButton*>(QStringLiteral("btnPlay"))->isVisible());
    QTest::keyClick(bar, Qt::Key_Space);
    QCOMPARE(previewer->mvPreviewState(), PreviewState_Paused);

    // Other controls keep the keys they use: a slider its arrows, a check box Space; the keys
    // they do not use still drive the preview.
    panel.showEditPage(MvVideoEditorEx::EditPage_Effect);
    auto* brightness = panel.findChild<QAbstractSlider*>(QStringLiteral("sliderBrightness"));
    auto* deinterlace = panel.findChild<QAbstractButton*>(QStringLiteral("chkDeinterlacing"));
    QVERIFY(brightness && deinterlace);
    brightness->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(brightness));
    const int value = brightness->value();
    const double at = previewer->position();
    QSignalSpy seeks(previewer, &MediaPreviewer::seekRequested);
    QTest::keyClick(brightness, Qt::Key_Right);
    // Right moves the slider by one step of its own while the seek count stays 0 and the position
    // does not change, so the key was used once, not by both.
    QCOMPARE(brightness->value(), value + brightness->singleStep());
    QTest::keyClick(brightness, Qt::Key_Home);
    QCOMPARE(brightness->value(), brightness->minimum());
    QTest::qWait(200);
    QCOMPARE(seeks.count(), 0);
    QVERIFY(near(previewer->position(), at));
    // A slider has no use for Space, so the key goes on to the preview and starts it.
    QTest::keyClick(brightness, Qt::Key_Space);
    QCOMPARE(previewer->mvPreviewState(), PreviewState_Playing);
    QTest::keyClick(brightness, Qt::Key_K);
    QCOMPARE(previewer->mvPreviewState(), PreviewState_Paused);

    deinterlace->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(deinterlace));
    const bool checked = deinterlace->isChecked();
    QTest::keyClick(deinterlace, Qt::Key_Space);
    QCOMPARE(deinterlace->isChecked(), !checked);
    QCOMPARE(previewer->mvPreviewState(), PreviewState_Paused);
    QTest::keyClick(deinterlace, Qt::Key_Right, Qt::ShiftModifier);
    // The spy has been counting since the slider test, so exactly 1 also means that Space and K
    // asked for no seek.
    QTRY_COMPARE_WITH_TIMEOUT(seeks.count(), 1, kWaitMs);
    panel.releasePreview();
}

QTEST_MAIN(TstEditorKeys)
#include "tst_editor_keys.moc"
