// The transport keys and the scrubbing position bar in the trim dialog, on real media with the
// real previewer: keys are pressed on the dialog's widgets as a person presses them, and where
// the preview lands is read from the previewer and the pictures it shows.

#include "trimeditorfixtures.h"

#include "editing/mvtransportkeys.h"
#include "editing/mvtrimeditdialog.h"
#include "editing/mvtrimpiecelistview.h"
#include "editing/mvtrimpiecewidget.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"

#include "controls/jotrimseekingbar.h"
#include "controls/jovideoviewer.h"
#include "engine/mediapreviewer.h"
#include "framework/joresourcemgr.h"
#include "framework/josettings.h"
#include "profiles/mvprofilemodel.h"
#include "support/solidthumbnailprovider.h"
#include "support/testmedia.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

#include <memory>

using Item = MvVideoModelItem;

namespace {

const char* const kColumns[] = { Item::mvvideo_column_name, Item::mvvideo_column_duration,
                                 Item::mvvideo_column_trimmed_length,
                                 Item::mvvideo_column_profile, Item::mvvideo_column_output,
                                 nullptr };
// Looked up by name in the profile model; initTestCase stops the run early if the model has no
// such profile.
const QString kMp4 = QStringLiteral("MP4 Video (H.264 + AAC)");
// Upper limit in milliseconds for a single wait. The waits return as soon as their condition
// holds, so a large value costs time only when a test fails.
constexpr int kWaitMs = 20000;
// Length of one picture in seconds: 1 / 25 fps.
constexpr double kFrame = 0.04;

// 8 s of a moving picture, 160x120 at 25 fps, key frames every 2 s exactly and B-frames between
// them, with a tone: H.264 + AAC in mp4. Every frame differs from its neighbours.
QString keyedClip()
{
    // 50 pictures at 25 fps put the key frames at 0, 2, 4 and 6 s. The drag test relies on this
    // spacing when it works out the nearest key frame, so changing -g or the rate means changing
    // that test too.
    return TestMedia::make(
        QStringLiteral("keys_moving.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=8", "-f", "lavfi", "-i",
          "sine=frequency=330:sample_rate=44100:duration=8", "-c:v", "libx264", "-preset",
          "veryfast", "-g", "50", "-keyint_min", "50", "-sc_threshold", "0", "-bf", "3",
          "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "64k", "-ac", "2", "-shortest" });
}

} // namespace

// The tests open their own dialog over a fresh model with openDialog(), send keys or mouse events
// to its widgets and follow the result through signal spies on the previewer. The dialog is a
// local variable of the test, so it is destroyed before cleanup() drops the model it was opened
// on.
class TstTransportKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void keysMoveThePicture_data();
    void keysMoveThePicture();
    void markKeysSetTheSegmentsStartAndEnd();
    void spaceTogglesPlaying();
    void shuttleKeysChangeDirectionAndSpeed();
    void typingInATimeFieldIsNotTaken();
    void dragShowsKeyFramesThenTheExactPicture();

private:
    MvVideoItem* appendFile(const QString& path);
    std::unique_ptr<MvTrimEditDialog> openDialog();
    MediaPreviewer* previewer(MvTrimEditDialog* dialog) const;
    bool landAt(MvTrimEditDialog* dialog, double seconds);
    QImage shownPicture(MvTrimEditDialog* dialog) const;

    QTemporaryDir m_storage;
    QTemporaryDir m_work;
    QString m_clip;
    std::unique_ptr<MvProfileModel> m_profiles;
    SolidThumbnailProvider m_thumbnails;
    // Must stay declared after m_profiles and m_thumbnails: the model is given pointers to both,
    // and members are destroyed in reverse order, so it goes first.
    std::unique_ptr<MvVideoModel> m_model;
};

void TstTransportKeys::initTestCase()
{
    QVERIFY(m_storage.isValid());
    QVERIFY(m_work.isValid());
    // Test mode points the writable QStandardPaths locations at separate test folders. This and
    // the storage folder are set before any model or dialog exists.
    QStandardPaths::setTestModeEnabled(true);
    JoSettings::setStorageDir(m_storage.path());
    JoResourceMgr::setZoomDPIOverride(1.0);
    m_clip = keyedClip();
    QVERIFY2(!m_clip.isEmpty(), qPrintable(TestMedia::lastError()));
    m_profiles = std::make_unique<MvProfileModel>();
    QVERIFY(m_profiles->indexOfProfile(kMp4).isValid());
}

void TstTransportKeys::cleanup()
{
    // Qt Test calls this after each test function and after each data row, so no row sees the
    // items of the one before.
    m_model.reset();
}

MvVideoItem* TstTransportKeys::appendFile(const QString& path)
{
    auto* item = new MvVideoItem(m_model.get());
    QString message;
    // An item that fails to load or to be inserted is deleted here, so the caller gets either an
    // item that is in the model or nullptr with nothing to free.
    if (!item->loadFromFile(path, message, false, m_profiles->indexOfProfile(kMp4))
        || !m_model->rootItem()->insertChildItem(item, -1)) {
        qWarning("cannot load %s: %s", qPrintable(path), qPrintable(message));
        delete item;
        return nullptr;
    }
    return item;
}

// Shown and active, its first picture in, the focus on the position bar.
std::unique_ptr<MvTrimEditDialog> TstTransportKeys::openDialog()
{
    m_model = std::make_unique<MvVideoModel>();
    m_model->setProfileModel(m_profiles.get());
    m_model->setThumbnailProvider(&m_thumbnails);
    m_model->setShownColumns(kColumns);
    MvVideoItem* source = appendFile(m_clip);
    if (!source)
        return nullptr;
    auto dialog = std::make_unique<MvTrimEditDialog>();
    if (!dialog->init(m_model->itemIndex(source, 0)))
        return nullptr;
    dialog->resize(760, 560);
    dialog->show();
    // QApplication::focusWidget(), which the tests use to find the target of their keys, gives a
    // widget only while the application has an active window.
    QApplication::setActiveWindow(dialog.get());
    if (!QTest::qWaitForWindowActive(dialog.get()))
        return nullptr;
    auto* viewer = dialog->findChild<JoVideoViewer*>(QStringLiteral("wdgOrgVideo"));
    QElapsedTimer clock;
    clock.start();
    // qWait runs the event loop, which lets the dialog go on loading between checks. Three things
    // have to come together: a selected row, a first frame in the viewer and a previewer among the
    // dialog's children.
    while (clock.elapsed() < kWaitMs
           && (dialog->currentSelItemIndex() < 0 || viewer->currentFrame().isNull() || !previewer(dialog.get())))
        QTest::qWait(10);
    if (viewer->currentFrame().isNull())
        return nullptr;
    dialog->findChild<JoTrimSeekingBar*>(QStringLiteral("trimSeekingBar"))->setFocus();
    return dialog;
}

MediaPreviewer* TstTransportKeys::previewer(MvTrimEditDialog* dialog) const
{
    // Searches the whole tree of children and gives nullptr while there is no previewer yet, which
    // openDialog() uses as a sign to keep waiting.
    return dialog->findChild<MediaPreviewer*>();
}

// Lands the preview on the picture at seconds, as the row's typed times do.
bool TstTransportKeys::landAt(MvTrimEditDialog* dialog, double seconds)
{
    MediaPreviewer* preview = previewer(dialog);
    // A spy records only what is emitted after it is built, so it has to exist before the seek is
    // asked for.
    QSignalSpy done(preview, &MediaPreviewer::seekDone);
    preview->SeekPosWithCookie(seconds, nullptr);
    if (!done.wait(kWaitMs))
        return false;
    QTest::qWait(50);
    // The tolerance is 1 ms against 40 ms per picture, so landing on a neighbouring picture counts
    // as a failure.
    return qAbs(preview->position() - seconds) < 1e-3;
}

QImage TstTransportKeys::shownPicture(MvTrimEditDialog* dialog) const
{
    return dialog->findChild<JoVideoViewer*>(QStringLiteral("wdgOrgVideo"))->currentFrame();
}

// ---- Keys ---------------------------------------------------------------------------------

void TstTransportKeys::keysMoveThePicture_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<double>("expected");

    // From 4 s, a key frame, and from 5 s, between two.
    QTest::newRow("Right: one frame on") << int(Qt::Key_Right) << int(Qt::NoModifier) << 5.0 + kFrame;
    QTest::newRow("Left: one frame back") << int(Qt::Key_Left) << int(Qt::NoModifier) << 5.0 - kFrame;
    QTest::newRow("Shift+Right: one second on") << int(Qt::Key_Right) << int(Qt::ShiftModifier) << 6.0;
    QTest::newRow("Shift+Left: one second back") << int(Qt::Key_Left) << int(Qt::ShiftModifier) << 4.0;
    QTest::newRow("Home: the start") << int(Qt::Key_Home) << int(Qt::NoModifier) << 0.0;
    // The last picture starts one frame before the end of the clip: 8.0 - 0.04 = 7.96.
    QTest::newRow("End: the last picture") << int(Qt::Key_End) << int(Qt::NoModifier) << 8.0 - kFrame;
}

void TstTransportKeys::keysMoveThePicture()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(double, expected);

    auto dialog = openDialog();
    QVERIFY(dialog);
    // The expected times in the table are counted from here: Right gives 5.04, Shift+Left gives
    // 4.0.
    QVERIFY(landAt(dialog.get(), 5.0));
    MediaPreviewer* preview = previewer(dialog.get());
    // Built after landAt(), so the pictures of opening and landing are not taken for the answer to
    // the key.
    QSignalSpy pictures(preview, &MediaPreviewer::gotOutputRender);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Argument 0 of the signal is the time of the picture in seconds. The newest one is compared,
    // so pictures passed on the way do no harm.
    QTRY_VERIFY_WITH_TIMEOUT(!pictures.isEmpty() && qAbs(pictures.last().at(0).toDouble() - expected) < 1e-3,
                             kWaitMs);
    QVERIFY2(qAbs(preview->position() - expected) < 1e-3, qPrintable(QString::number(preview->position())));
    QTRY_VERIFY_WITH_TIMEOUT(!shownPicture(dialog.get()).isNull(), kWaitMs);
    // The shown picture and the reference come from separate decodes and are scaled, so a small
    // mean difference is allowed instead of asking for equal pixels.
    const double shown = TrimEditorFixtures::difference(
        shownPicture(dialog.get()), TrimEditorFixtures::frameAt(m_clip, expected, m_work.path()));
    QVERIFY2(shown < 6.0, qPrintable(QString::number(shown)));
    // The position bar follows, in milliseconds.
    QTRY_COMPARE_WITH_TIMEOUT(dialog->findChild<JoTrimSeekingBar*>(QStringLiteral("trimSeekingBar"))->value(),
                              int(std::lround(expected * 1000.0)), kWaitMs);
}

void TstTransportKeys::markKeysSetTheSegmentsStartAndEnd()
{
    auto dialog = openDialog();
    QVERIFY(dialog);
    MediaPreviewer* preview = previewer(dialog.get());
    QWidget* bar = QApplication::focusWidget();
    // I and O take the picture on screen, so each waits for the picture to be there.
    QSignalSpy pictures(preview, &MediaPreviewer::gotOutputRender);
    // Holds the spy by reference and so sees pictures that arrive later; false until the first one
    // is in.
    const auto shownAt = [&pictures](double seconds) {
        return !pictures.isEmpty() && qAbs(pictures.last().at(0).toDouble() - seconds) < 1e-3;
    };
    // Two steps of one second from the start reach 2.0. The second key is sent without waiting for
    // the first one's picture, so the steps have to add up even while a seek is under way.
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(bar, Qt::Key_Right, Qt::ShiftModifier);
    QTRY_VERIFY_WITH_TIMEOUT(shownAt(2.0), kWaitMs);
    QTest::keyClick(bar, Qt::Key_I);
    MvTrimPieceWidget* row = dialog->findChild<MvTrimPieceListView*>(QStringLiteral("frmTrimPieceList"))->pieceAt(0);
    // The row counts in milliseconds, so the picture at 2.0 s gives 2000. The end still stands at
    // the full 8 s.
    QCOMPARE(row->trimStart(), 2000);
    QCOMPARE(row->trimEnd(), 8000);

    // Three more steps: 2 + 3 = 5 s.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(bar, Qt::Key_Right, Qt::ShiftModifier);
    QTRY_VERIFY_WITH_TIMEOUT(shownAt(5.0), kWaitMs);
    QTest::keyClick(bar, Qt::Key_O);
    // Setting the end must leave the start from the earlier key alone.
    QCOMPARE(row->trimStart(), 2000);
    QCOMPARE(row->trimEnd(), 5000);
}

void TstTransportKeys::spaceTogglesPlaying()
{
    auto dialog = openDialog();
    QVERIFY(dialog);
    MediaPreviewer* preview = previewer(dialog.get());
    QWidget* bar = QApplication::focusWidget();
    QCOMPARE(preview->mvPreviewState(), PreviewState_Paused);
    QTest::keyClick(bar, Qt::Key_Space);
    // Read straight after the key with no wait in between, so the state has to change while the
    // key is being handled.
    QCOMPARE(preview->mvPreviewState(), PreviewState_Playing);
    // The dialog's own buttons follow.
    QVERIFY(dialog->findChild<QWidget*>(QStringLiteral("btnPause"))->isVisible());
    QTest::keyClick(bar, Qt::Key_Space);
    QCOMPARE(preview->mvPreviewState(), PreviewState_Paused);
    QVERIFY(dialog->findChild<QWidget*>(QStringLiteral("btnPlay"))->isVisible());
}

void TstTransportKeys::shuttleKeysChangeDirectionAndSpeed()
{
    auto dialog = openDialog();
    QVERIFY(dialog);
    // From 3 s there is room to run both ways before the shuttle meets an end of the clip.
    QVERIFY(landAt(dialog.get(), 3.0));
    MediaPreviewer* preview = previewer(dialog.get());
    auto* keys = dialog->findChild<MvTransportKeys*>();
    QVERIFY(keys);
    QWidget* bar = QApplication::focusWidget();

    QTest::keyClick(bar, Qt::Key_L);
    QCOMPARE(keys->shuttleSpeed(), 1);
    QCOMPARE(preview->mvPreviewState(), PreviewState_Playing);
    QTest::keyClick(bar, Qt::Key_L);
    QCOMPARE(keys->shuttleSpeed(), 2);
    // Each further press in the same direction doubles the speed: 1, 2, 4.
    QTest::keyClick(bar, Qt::Key_L);
    QCOMPARE(keys->shuttleSpeed(), 4);
    // Faster than the source's own pace, the preview steps on from picture to picture.
    QCOMPARE(preview->mvPreviewState(), PreviewState_Paused);
    const double forward = preview->position();
    // Half a second is more than twelve pictures, so a single step does not pass for a running
    // shuttle.
    QTRY_VERIFY_WITH_TIMEOUT(preview->position() > forward + 0.5, kWaitMs);

    QTest::keyClick(bar, Qt::Key_J);
    // Turning round starts again at the slowest speed: J at +4 gives -1, not +2.
    QCOMPARE(keys->shuttleSpeed(), -1);
    QTest::keyClick(bar, Qt::Key_J);
    QCOMPARE(keys->shuttleSpeed(), -2);
    const double back = preview->position();
    QTRY_VERIFY_WITH_TIMEOUT(preview->position() < back - 0.5, kWaitMs);

    QTest::keyClick(bar, Qt::Key_K);
    QCOMPARE(keys->shuttleSpeed(), 0);
    QCOMPARE(preview->mvPreviewState(), PreviewState_Paused);
    // Back at the start the shuttle stops of itself.
    QTest::keyClick(bar, Qt::Key_J);
    QTest::keyClick(bar, Qt::Key_J);
    QTest::keyClick(bar, Qt::Key_J);
    // From rest, three presses of J give -1, -2 and -4, the same doubling as with L.
    QCOMPARE(keys->shuttleSpeed(), -4);
    QTRY_COMPARE_WITH_TIMEOUT(keys->shuttleSpeed(), 0, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(preview->position()) < 1e-3, kWaitMs);
}

// Keys typed into a row's time field stay there: they move its cursor and change nothing of
// the preview or the segment; a check box keeps Space.
void TstTransportKeys::typingInATimeFieldIsNotTaken()
{
    auto dialog = openDialog();
    QVERIFY(dialog);
    // Away from both ends, a key that slipped through to the preview could move it either way and
    // be noticed.
    QVERIFY(landAt(dialog.get(), 5.0));
    MediaPreviewer* preview = previewer(dialog.get());
    MvTrimPieceWidget* row = dialog->findChild<MvTrimPieceListView*>(QStringLiteral("frmTrimPieceList"))->pieceAt(0);
    auto* start = row->findChild<QTimeEdit*>(QStringLiteral("tmTrimStart"));
    QVERIFY(start && start->isEnabled());
    start->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(start));
    // The keys go to the time field, which has the focus, but the cursor belongs to the line edit
    // inside it.
    QLineEdit* text = start->findChild<QLineEdit*>();
    QVERIFY(text);
    QSignalSpy pictures(preview, &MediaPreviewer::gotOutputRender);
    // Counting requests as well as pictures also catches a seek that was asked for but has not
    // delivered a picture.
    QSignalSpy seeks(preview, &MediaPreviewer::seekRequested);

    QTest::keyClick(start, Qt::Key_End);
    QCOMPARE(text->cursorPosition(), text->text().size());
    QTest::keyClick(start, Qt::Key_Home);
    QCOMPARE(text->cursorPosition(), 0);
    QTest::keyClick(start, Qt::Key_Right);
    QCOMPARE(text->cursorPosition(), 1);
    QTest::keyClick(start, Qt::Key_Left);
    QCOMPARE(text->cursorPosition(), 0);
    for (Qt::Key key : { Qt::Key_Right, Qt::Key_Left, Qt::Key_Space, Qt::Key_J, Qt::Key_K, Qt::Key_L,
                         Qt::Key_I, Qt::Key_O })
        QTest::keyClick(start, key);
    QTest::keyClick(start, Qt::Key_Right, Qt::ShiftModifier);
    // That nothing happens cannot be waited for as a condition, so a fixed pause gives a stray
    // seek or picture time to show up before the counts are read.
    QTest::qWait(300);
    QCOMPARE(preview->mvPreviewState(), PreviewState_Paused);
    QCOMPARE(seeks.count(), 0);
    QCOMPARE(pictures.count(), 0);
    QCOMPARE(row->trimStart(), 0);
    QCOMPARE(row->trimEnd(), 8000);

    // A check box keeps Space.
    auto* merge = dialog->findChild<QAbstractButton*>(QStringLiteral("chkMerge"));
    QVERIFY(merge);
    merge->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(merge));
    // Read beforehand, so the check works whether the box starts ticked or not.
    const bool merged = merge->isChecked();
    QTest::keyClick(merge, Qt::Key_Space);
    QCOMPARE(merge->isChecked(), !merged);
    QCOMPARE(preview->mvPreviewState(), PreviewState_Paused);

    // The same keys on the bar do act.
    dialog->findChild<JoTrimSeekingBar*>(QStringLiteral("trimSeekingBar"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
    // 5 s plus one second: reaching 6.0 also confirms that the keys typed in the field left the
    // preview at 5 s.
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(preview->position() - 6.0) < 1e-3, kWaitMs);
}

// ---- Scrubbing ----------------------------------------------------------------------------

// While the handle is held the picture is the key frame nearest to it (the one before wins a
// tie); let go, the exact picture at the handle follows.
void TstTransportKeys::dragShowsKeyFramesThenTheExactPicture()
{
    auto dialog = openDialog();
    QVERIFY(dialog);
    MediaPreviewer* preview = previewer(dialog.get());
    auto* bar = dialog->findChild<JoTrimSeekingBar*>(QStringLiteral("trimSeekingBar"));
    const int y = bar->grooveRect().center().y();
    // The bar counts milliseconds; a pixel is several of them.
    // The release lands inside the picture that starts at 5 s: the first pixel at or after it.
    const QPoint from(bar->positionOfValue(1000), y);
    // Begins two pixels short because turning a value into a pixel rounds, then moves right until
    // the bar's own mapping gives 5000 or more.
    int toX = bar->positionOfValue(5000) - 2;
    while (bar->valueAtPosition(toX) < 5000)
        ++toX;
    const QPoint to(toX, y);
    const int toValue = bar->valueAtPosition(to.x());
    // The picture at 5 s covers 5000 to 5039 ms. If one pixel of the bar spans too much time to
    // land in there, the test stops here instead of failing later for an unclear reason.
    QVERIFY2(toValue >= 5000 && toValue < 5040, qPrintable(QString::number(toValue)));
    // Past 5 s the key frame at 6 s is the nearer one; the exact picture is the one at 5 s.
    const double keyTime = (toValue - 4000 <= 6000 - toValue) ? 4.0 : 6.0;
    QSignalSpy pictures(preview, &MediaPreviewer::gotOutputRender);
    QSignalSpy seeks(preview, &MediaPreviewer::seekRequested);

    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(bar, QPoint((from.x() + to.x()) / 2, y));
    QTest::mouseMove(bar, to);
    QVERIFY(bar->isSliderDown());
    // While held, the handle stays under the mouse even though the picture comes from a key frame
    // up to a second away.
    QCOMPARE(bar->value(), toValue);
    QTRY_VERIFY_WITH_TIMEOUT(!pictures.isEmpty() && qAbs(pictures.last().at(0).toDouble() - keyTime) < 1e-3, kWaitMs);
    // Leaves time for a late picture, so the next check shows that the preview has settled on the
    // key frame and does not go on to the exact picture before the release.
    QTest::qWait(200);
    QCOMPARE(pictures.last().at(0).toDouble(), keyTime);
    // Every picture of the drag is a key frame's.
    for (const QList<QVariant>& picture : std::as_const(pictures)) {
        const double time = picture.at(0).toDouble();
        // Key frames lie at multiples of 2 s, so half the time has to be a whole number: 4.0 gives
        // 2, while 5.0 gives 2.5 and fails.
        QVERIFY2(qAbs(time / 2.0 - std::round(time / 2.0)) < 1e-3, qPrintable(QString::number(time)));
    }
    const QImage keyFrame = TrimEditorFixtures::frameAt(m_clip, keyTime, m_work.path());
    const QImage exactFrame = TrimEditorFixtures::frameAt(m_clip, 5.0, m_work.path());
    const double dragToKey = TrimEditorFixtures::difference(shownPicture(dialog.get()), keyFrame);
    const double dragToExact = TrimEditorFixtures::difference(shownPicture(dialog.get()), exactFrame);
    // The limit shows that the picture matches the key frame, and the comparison shows that it is
    // nearer to it than to the exact picture, in case the two look alike.
    QVERIFY2(dragToKey < 6.0 && dragToKey < dragToExact,
             qPrintable(QString("key %1, exact %2").arg(dragToKey).arg(dragToExact)));

    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, to);
    // The preview reports the start of the picture under the handle, not the handle's own time: a
    // release at 5012 ms gives 5.0.
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(pictures.last().at(0).toDouble() - 5.0) < 1e-3, kWaitMs);
    // Waits again because the viewer may take in the new frame later than the signal is recorded.
    QTRY_VERIFY_WITH_TIMEOUT(TrimEditorFixtures::difference(shownPicture(dialog.get()), exactFrame) < 6.0, kWaitMs);
    QVERIFY(TrimEditorFixtures::difference(shownPicture(dialog.get()), exactFrame)
            < TrimEditorFixtures::difference(shownPicture(dialog.get()), keyFrame));
    QCOMPARE(qAbs(preview->position() - 5.0) < 1e-3, true);
    // One request for the drag and one for the release are the least that can give both the key
    // frame and the exact picture.
    QVERIFY(seeks.count() >= 2);
}

QTEST_MAIN(TstTransportKeys)
#include "tst_transportkeys.moc"
