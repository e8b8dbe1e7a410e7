// A batch run from the window: every file shows its state, a failed file says why, a file can
// be left out while the others go on, and the failed or skipped ones can be converted again
// on their own.

#include "hostfixture.h"
#include "windowfixture.h"

#include "host/mvconversioncontroller.h"
#include "host/mvconversionoptions.h"
#include "host/mvconverterwindow.h"
#include "host/mvbluraycontroller.h"
#include "host/mvdvdcontroller.h"
#include "session/mvtasklistsaver.h"

#include "preview/mvvideoconverter.h"
#include "model/mvmediaitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "view/mvvideoview.h"

#include "profiles/mvprofilebox.h"
#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"

#include "framework/jodialogbase.h"
#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"
#include "support/mediafacts.h"
#include "support/testmedia.h"

#include "bluraytestdisc.h"
#include "cuefixtures.h"
#include "dvdfixtures.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace WindowFixture;
using Controller = MvConversionController;

namespace {

// Five minutes, for the waits that last as long as a conversion takes.
constexpr int kConversionTimeoutMs = 300 * 1000;

// Fails with the button's object name when it is missing or disabled. QVERIFY2 returns from this
// helper alone: the test is marked as failed, but its caller runs on.
void clickButton(QWidget* window, const char* name)
{
    QPushButton* pushButton = button(window, name);
    QVERIFY2(pushButton && pushButton->isEnabled(), name);
    QTest::mouseClick(pushButton, Qt::LeftButton);
}

// Selects a first-level row of the window's list, as a click does.
void selectListRow(MvConverterWindow* window, int row)
{
    MvVideoView* view = window->videoView();
    const QModelIndex index = window->videoModel()->index(row, 0);
    view->setCurrentIndex(index);
    // ClearAndSelect drops the former selection, so that the row ends up as the single selected
    // one.
    view->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect
                                              | QItemSelectionModel::Rows);
}

// Empty when the row is no media item or has no output, so that a caller's comparison fails
// instead of following a null pointer.
QString firstOutputName(MvVideoModel* model, int row)
{
    auto* media = qobject_cast<MvMediaItem*>(model->itemByModelIndex(model->index(row, 0)));
    MvMediaOutputItem* output = media ? media->outputItem(0) : nullptr;
    return output ? output->outputFileName() : QString();
}

} // namespace

// Each test works in a folder of its own, which holds its settings, sources, outputs and saved
// lists. The tests share just the two clips, and they copy those before listing them. Windows are
// locals of the tests, so they are gone before cleanup() removes the folder.
class TstWindowBatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void failedAndSkippedRows();
    void skippingTheCurrentFileGoesOn();
    void pausedInTheStatusLine();
    void skipExistingOutputs();
    void outputsKeepTheSourcesModificationTime();
    void biggerOutputIsRemoved();
    void endMessageCountsEveryOutcome();
    void secondAddSaysSo();
    void logFileBesideTheSettings();
    void mergedItemTakesTheChosenProfile();
    void unfinishedBatchIsOfferedAgain_data();
    void unfinishedBatchIsOfferedAgain();
    void cleanEndAsksNothing();
    void unfinishedDiscAndSheetRowsAreOfferedAgain();
    void unfinishedBluRayPlaylistsAreNamed();
    void namePreviewShowsWhatIsWritten();
    void namePatternBelongsToItsFolder();

private:
    QString outputFolder() const;
    QString sourceFolder() const;
    std::unique_ptr<MvConverterWindow> windowWith(const QStringList& names);
    std::unique_ptr<MvConverterWindow> windowReading(const QString& listPath,
                                                     const QString& outputs);

    // Held by pointer because QTemporaryDir removes its folder when it is destroyed: init() makes
    // a new one and cleanup() drops it.
    std::unique_ptr<QTemporaryDir> m_workDir;
    // The short clip. m_long is the one for tests that must act while a conversion is still
    // running.
    QString m_video;
    QString m_long;
};

void TstWindowBatch::initTestCase()
{
    // Nothing of the real user's folders is read or written.
    QStandardPaths::setTestModeEnabled(true);
    // Comes after the test mode is on, so that standard paths asked for from here on are already
    // the test ones.
    HostFixture::prepareProgram();
    m_video = TestMedia::videoWithAudio();
    m_long = HostFixture::longClip();
    // A failure here keeps QtTest from running the tests at all, so they can rely on both clips
    // being there.
    QVERIFY2(!m_video.isEmpty() && !m_long.isEmpty(), qPrintable(TestMedia::lastError()));
}

void TstWindowBatch::init()
{
    m_workDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_workDir->isValid());
    // With settings of its own, a test does not find a choice that an earlier one switched on,
    // such as skipping existing outputs.
    HostFixture::useSettingsIn(m_workDir->filePath(QStringLiteral("settings")));
}

// QtTest calls this after a failed test too. The settings are moved away first, so that they no
// longer point into the folder when it is removed.
void TstWindowBatch::cleanup()
{
    HostFixture::useSettingsIn(QString());
    m_workDir.reset();
}

// Gives the path alone; windowWith() or the test itself makes the folder.
QString TstWindowBatch::outputFolder() const
{
    return m_workDir->filePath(QStringLiteral("converted"));
}

QString TstWindowBatch::sourceFolder() const
{
    return m_workDir->filePath(QStringLiteral("sources"));
}

// names: "long*" are the long clip, the others the short one; listed in this order.
std::unique_ptr<MvConverterWindow> TstWindowBatch::windowWith(const QStringList& names)
{
    // Null when the copies could not be made or listed, so callers check the window before using
    // it.
    auto window = windowWithCopies(names, m_video, m_long, sourceFolder());
    if (!window)
        return nullptr;
    // The folder is there before its path is typed, and tests can put files into it before they
    // start a batch.
    QDir().mkpath(outputFolder());
    typeOutputFolder(window.get(), outputFolder());
    return window;
}

// Takes three rows through failure, success and a skip in one batch, then converts the skipped and
// the failed one again on their own. Each run adds one end message, so the waits count 1, 2 and 3.
void TstWindowBatch::failedAndSkippedRows()
{
    auto window = windowWith({ "gone.mp4", "long.mp4", "short.mp4" });
    QVERIFY(window);
    QCOMPARE(HostFixture::rowNames(window->videoModel()),
             QStringList({ "gone", "long", "short" }));
    // Gone after it was listed: its conversion fails, the batch goes on.
    QVERIFY(QFile::remove(QDir(sourceFolder()).filePath("gone.mp4")));
    MvConverterWindow* w = window.get();
    // Files one after the other, so that the last one still waits while the long one converts.
    w->conversionController()->setLaneCount(1);

    // Answers the message boxes in place of a person and keeps what they said, which endMessage()
    // reads.
    JoScriptedMessageAnswerer answerer;
    // The button may become enabled a little after the files are listed, so this waits instead of
    // checking once.
    QTRY_VERIFY(button(w, "btnConvert")->isEnabled());
    QTest::mouseClick(button(w, "btnConvert"), Qt::LeftButton);
    QTRY_COMPARE(batchList(w)->topLevelItemCount(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(rowState(w, 0), QStringLiteral("Failed"), kConversionTimeoutMs);
    QVERIFY2(!rowToolTip(w, 0).isEmpty(), "a failed row says why in its tool tip");
    // With a single lane the third file cannot have started while the second has not finished.
    QCOMPARE(rowState(w, 2), QStringLiteral("Waiting"));

    // The long file shows its percent while it converts.
    const QRegularExpression converting(QStringLiteral("^Converting (\\d+) %$"));
    // Wants a percent above 0: "Converting 12 %" matches and gives 12, while "Converting 0 %"
    // matches too but keeps the wait going.
    QTRY_VERIFY_WITH_TIMEOUT(converting.match(rowState(w, 1)).hasMatch()
                                 && converting.match(rowState(w, 1)).captured(1).toInt() > 0,
                             kConversionTimeoutMs);

    // The waiting short file is left out; the long one converts to its end.
    selectRows(w, { 2 });
    // Acts on the selected row, which is still waiting, so the running conversion is not
    // disturbed.
    clickButton(w, "btnSkip");
    QCOMPARE(rowState(w, 2), QStringLiteral("Skipped"));
    QVERIFY(waitForEndMessages(answerer, 1));
    QVERIFY2(endMessage(answerer).contains(QLatin1String("1 converted, 1 failed")),
             qPrintable(endMessage(answerer)));
    QCOMPARE(rowState(w, 0), QStringLiteral("Failed"));
    QCOMPARE(rowState(w, 1), QStringLiteral("Done"));
    QCOMPARE(rowState(w, 2), QStringLiteral("Skipped"));
    QCOMPARE(filesIn(outputFolder()), QStringList({ "long.mp4" }));
    // The bytes are kept to compare them after the second run. Were the file unreadable, this
    // would be empty and the comparison below would fail against a real output.
    const QByteArray longOutput = [this] {
        QFile file(QDir(outputFolder()).filePath("long.mp4"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    // Only the skipped file is converted again: the done one is not touched.
    QVERIFY(!button(w, "btnSkip")->isEnabled());
    // The selection decides what is converted again: the failed row 0 is not selected and still
    // says "Failed" afterwards.
    selectRows(w, { 2 });
    clickButton(w, "btnConvertAgain");
    QVERIFY(waitForEndMessages(answerer, 2));
    // The counts are those of the new run: 0 failed, although row 0 still shows its failure from
    // the first one.
    QVERIFY2(endMessage(answerer).contains(QLatin1String("1 converted, 0 failed")),
             qPrintable(endMessage(answerer)));
    QCOMPARE(rowState(w, 0), QStringLiteral("Failed"));
    QCOMPARE(rowState(w, 1), QStringLiteral("Done"));
    QCOMPARE(rowState(w, 2), QStringLiteral("Done"));
    QCOMPARE(filesIn(outputFolder()), QStringList({ "long.mp4", "short.mp4" }));
    QFile again(QDir(outputFolder()).filePath("long.mp4"));
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), longOutput);

    // The failed one, with its source back, converts too.
    QVERIFY(HostFixture::copyMedia(m_video, sourceFolder(), QStringLiteral("gone.mp4")));
    selectRows(w, { 0 });
    clickButton(w, "btnConvertAgain");
    QVERIFY(waitForEndMessages(answerer, 3));
    QCOMPARE(rowState(w, 0), QStringLiteral("Done"));
    // The reason for the old failure must go once the row is done.
    QVERIFY(rowToolTip(w, 0).isEmpty());
    QCOMPARE(filesIn(outputFolder()), QStringList({ "gone.mp4", "long.mp4", "short.mp4" }));
    // No failed, skipped or canceled row is left to convert again.
    QVERIFY(!button(w, "btnConvertAgain")->isEnabled());
}

// Skips the file that is being converted, not a waiting one. The batch must drop it together with
// what was written so far and still take the second file to its end.
void TstWindowBatch::skippingTheCurrentFileGoesOn()
{
    auto window = windowWith({ "long.mp4", "short.mp4" });
    QVERIFY(window);
    MvConverterWindow* w = window.get();
    JoScriptedMessageAnswerer answerer;
    // Set up before the click, so that the first progress signal cannot be missed.
    QSignalSpy progress(w->findChild<MvVideoConverter*>(), &MvVideoConverter::progressChanged);
    QTRY_VERIFY(button(w, "btnConvert")->isEnabled());
    QTest::mouseClick(button(w, "btnConvert"), Qt::LeftButton);
    // One progress signal shows that the conversion is really running, so that the skip below
    // stops work in progress.
    QTRY_VERIFY_WITH_TIMEOUT(progress.count() > 0, kConversionTimeoutMs);
    QVERIFY(rowState(w, 0).startsWith(QLatin1String("Converting")));

    selectRows(w, { 0 });
    clickButton(w, "btnSkip");
    QVERIFY(waitForEndMessages(answerer, 1));
    QVERIFY2(endMessage(answerer).contains(QLatin1String("1 converted, 0 failed")),
             qPrintable(endMessage(answerer)));
    // Stopping one file must not be reported as if the whole batch had been canceled.
    QVERIFY2(!endMessage(answerer).contains(QLatin1String("canceled")),
             qPrintable(endMessage(answerer)));
    QCOMPARE(rowState(w, 0), QStringLiteral("Skipped"));
    QCOMPARE(rowState(w, 1), QStringLiteral("Done"));
    // The stopped file leaves nothing behind, not even a part of itself.
    QCOMPARE(filesIn(outputFolder()), QStringList({ "short.mp4" }));
    QCOMPARE(w->conversionController()->skippedCount(), 1);
}

// Takes one batch through pause, continue and cancel, and checks at each step what the labels, the
// status line and the clock say.
void TstWindowBatch::pausedInTheStatusLine()
{
    auto window = windowWith({ "long.mp4", "short.mp4" });
    QVERIFY(window);
    MvConverterWindow* w = window.get();
    Controller* controller = w->conversionController();
    // One file at a time: the short one is still waiting when the batch is canceled.
    controller->setLaneCount(1);
    JoScriptedMessageAnswerer answerer;
    QSignalSpy progress(w->findChild<MvVideoConverter*>(), &MvVideoConverter::progressChanged);
    QTRY_VERIFY(button(w, "btnConvert")->isEnabled());
    QTest::mouseClick(button(w, "btnConvert"), Qt::LeftButton);
    // Waits for at least two progress signals, so that the conversion is under way before the time
    // labels are read.
    QTRY_VERIFY_WITH_TIMEOUT(progress.count() > 1, kConversionTimeoutMs);

    auto* fileTime = w->findChild<QLabel*>(QStringLiteral("lblCurrentTime"));
    auto* batchTime = w->findChild<QLabel*>(QStringLiteral("lblTotalTime"));
    // The label may be filled later than the progress signal, so its text is waited for. The
    // checks after it read the labels once.
    QTRY_VERIFY(fileTime->text().contains(QLatin1String(" left, ")));
    QVERIFY2(fileTime->text().contains(QStringLiteral("× real time")), qPrintable(fileTime->text()));
    QVERIFY2(batchTime->text().contains(QLatin1String(" left, ")), qPrintable(batchTime->text()));

    clickButton(w, "btnPause");
    // The click does not have to take effect before it returns, so the state is waited for, up to
    // 30 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(controller->state(), Controller::State_Paused, 30000);
    QCOMPARE(w->statusBar()->currentMessage(), QStringLiteral("Paused"));
    QVERIFY(w->findChild<QLabel*>(QStringLiteral("lblCurrentTask"))
                ->toolTip()
                .startsWith(QLatin1String("Paused")));
    // While paused the time spent stands still.
    const qint64 elapsed = controller->taskClock().elapsedMs();
    QTest::qWait(1200);
    // About 1200 ms pass in the wait above. A clock that went on would show them all; less than
    // 100 ms is allowed as slack.
    QVERIFY(qAbs(controller->taskClock().elapsedMs() - elapsed) < 100);

    clickButton(w, "btnContinue");
    QTRY_COMPARE_WITH_TIMEOUT(controller->state(), Controller::State_Converting, 30000);
    // The text set by the pause must not stay once the batch goes on.
    QVERIFY(w->statusBar()->currentMessage() != QLatin1String("Paused"));

    // A cancel leaves both files to be converted again.
    clickButton(w, "btnCancel");
    // A canceled batch also closes with an end message, so this wait marks the point where the
    // rows and the folder are final.
    QVERIFY(waitForEndMessages(answerer, 1));
    QCOMPARE(rowState(w, 0), QStringLiteral("Canceled"));
    // The second file never started; it counts as canceled like the one that was running.
    QCOMPARE(rowState(w, 1), QStringLiteral("Canceled"));
    QVERIFY(button(w, "btnConvertAgain")->isEnabled());
    // The running file's partial output is removed as well.
    QVERIFY(filesIn(outputFolder()).isEmpty());
}

// With the window's third answer an existing output is neither replaced nor renamed: its task
// is skipped and says why, and the choice is kept for the next start.
void TstWindowBatch::skipExistingOutputs()
{
    auto window = windowWith({ "kept.mp4", "new.mp4" });
    QVERIFY(window);
    MvConverterWindow* w = window.get();
    const QString existing = QDir(outputFolder()).filePath("kept.mp4");
    {
        // The inner block closes the file, so that the text is on disk before the batch looks at
        // the folder.
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // No video, so an output written over it would show in the comparison at the end.
        file.write("converted last week");
    }
    auto* skip = w->findChild<QAction*>(QStringLiteral("actionSkipExisting"));
    QVERIFY(skip && skip->isCheckable() && !skip->isChecked());
    // Triggering a checkable action toggles it, as choosing it in the menu does.
    skip->trigger();
    QVERIFY(skip->isChecked());

    QStringList asked;
    // Notes the class of each dialog that would be run, so that a question about the existing
    // output shows up by name instead of waiting for a person.
    const auto previous = JoDialogBase::setExecAnswerer([&asked](JoDialogBase* dialog, int* result) {
        asked.append(QLatin1String(dialog->metaObject()->className()));
        *result = 0;
        return true;
    });
    JoScriptedMessageAnswerer answerer;
    QTRY_VERIFY(button(w, "btnConvert")->isEnabled());
    QTest::mouseClick(button(w, "btnConvert"), Qt::LeftButton);
    QVERIFY(waitForEndMessages(answerer, 1));
    // The lambda refers to the local list, so it must not stay installed once that list is gone.
    JoDialogBase::setExecAnswerer(previous);
    // The choice has already answered the question, so no dialog may have come up.
    QVERIFY2(asked.isEmpty(), qPrintable(asked.join(", ")));
    QCOMPARE(rowState(w, 0), QStringLiteral("Skipped"));
    QVERIFY2(rowToolTip(w, 0).contains(QLatin1String("exists already")),
             qPrintable(rowToolTip(w, 0)));
    QCOMPARE(rowState(w, 1), QStringLiteral("Done"));
    QCOMPARE(filesIn(outputFolder()), QStringList({ "kept.mp4", "new.mp4" }));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("converted last week"));
    // The first window goes before the next one is opened, so the choice can reach the second one
    // through the settings alone.
    window.reset();

    auto again = HostFixture::openWindow();
    QVERIFY(again);
    QVERIFY(again->findChild<QAction*>(QStringLiteral("actionSkipExisting"))->isChecked());
}

// With the choice on, each output takes its own source's time, on the runner's lane and on a
// lane of its own alike; the choice is remembered.
void TstWindowBatch::outputsKeepTheSourcesModificationTime()
{
    auto window = windowWith({ "first.mp4", "second.mp4" });
    QVERIFY(window);
    MvConverterWindow* w = window.get();
    // Two times far apart, so that an output with the other source's time, or with the time of the
    // conversion, would fail. They are whole seconds, which leaves no fraction to lose.
    const QDateTime times[2] = { QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC),
                                 QDateTime(QDate(2012, 11, 10), QTime(9, 8, 7), Qt::UTC) };
    const char* const names[2] = { "first.mp4", "second.mp4" };
    for (int i = 0; i < 2; ++i) {
        QFile source(QDir(sourceFolder()).filePath(names[i]));
        // The file has to be open before its time can be set, and Append opens it for writing
        // without emptying it.
        QVERIFY(source.open(QIODevice::Append));
        QVERIFY(source.setFileTime(times[i], QFileDevice::FileModificationTime));
    }
    auto* keep = w->findChild<QAction*>(QStringLiteral("actionKeepModificationTime"));
    QVERIFY(keep && keep->isCheckable() && !keep->isChecked());
    keep->trigger();
    // Two files at once, so that the second one does not have to wait for the first one's lane.
    w->conversionOptions()->setFilesAtOnce(2);

    JoScriptedMessageAnswerer answerer;
    QTRY_VERIFY(button(w, "btnConvert")->isEnabled());
    QTest::mouseClick(button(w, "btnConvert"), Qt::LeftButton);
    QVERIFY(waitForEndMessages(answerer, 1));
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(rowState(w, i), QStringLiteral("Done"));
        const QFileInfo output(QDir(outputFolder()).filePath(names[i]));
        QVERIFY2(output.isFile(), qPrintable(output.filePath()));
        // Compared in UTC, as the times were given, so that the time zone of the machine does not
        // matter.
        QCOMPARE(output.lastModified().toUTC(), times[i]);
    }
    // Closed first, so that the check below sees what was kept and not what this window still
    // holds.
    window.reset();

    auto again = HostFixture::openWindow();
    QVERIFY(again);
    QVERIFY(again->findChild<QAction*>(QStringLiteral("actionKeepModificationTime"))->isChecked());
}

// With the choice on, a small MP3 made into 16-bit PCM grows: its output is removed, its row
// says why and the batch counts it as skipped. A 32-bit PCM source shrinks and is converted.
void TstWindowBatch::biggerOutputIsRemoved()
{
    // One second at 16 kbit/s is about 2000 bytes, while 16-bit PCM needs 8000 × 2 = 16000 bytes
    // even at this low rate and with one channel. The output is therefore bigger whatever else the
    // profile does.
    const QString grows = TestMedia::make(
        QStringLiteral("keep-smaller-grows.mp3"),
        { "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=8000:duration=1", "-c:a",
          "libmp3lame", "-b:a", "16k" });
    // The same second takes 8000 × 4 = 32000 bytes here, and half of that in 16-bit at the same
    // rate.
    const QString shrinks = TestMedia::make(
        QStringLiteral("keep-smaller-shrinks.wav"),
        { "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=8000:duration=1", "-c:a",
          "pcm_s32le" });
    QVERIFY2(!grows.isEmpty() && !shrinks.isEmpty(), qPrintable(TestMedia::lastError()));
    QVERIFY(HostFixture::copyMedia(grows, sourceFolder(), "grows.mp3"));
    QVERIFY(HostFixture::copyMedia(shrinks, sourceFolder(), "shrinks.wav"));
    auto window = HostFixture::openWindow();
    QVERIFY(window);
    MvConverterWindow* w = window.get();
    const QModelIndex wav = w->profileModel()->indexOfProfile(QStringLiteral("WAV Audio (PCM)"));
    QVERIFY(wav.isValid());
    // Picked before the files are added, so that they are listed with this profile.
    QVERIFY(HostFixture::pickProfile(w->profileBox(), wav));
    // The last argument is the number of rows to wait for.
    QVERIFY(HostFixture::addAndWait(w, { QDir(sourceFolder()).filePath("grows.mp3"),
                                         QDir(sourceFolder()).filePath("shrinks.wav") }, 2));
    QDir().mkpath(outputFolder());
    typeOutputFolder(w, outputFolder());
    auto* keep = w->findChild<QAction*>(QStringLiteral("actionKeepSmallerSource"));
    QVERIFY(keep && keep->isCheckable() && !keep->isChecked());
    keep->trigger();

    JoScriptedMessageAnswerer answerer;
    QTRY_VERIFY(button(w, "btnConvert")->isEnabled());
    QTest::mouseClick(button(w, "btnConvert"), Qt::LeftButton);
    QVERIFY(waitForEndMessages(answerer, 1));
    QCOMPARE(rowState(w, 0), QStringLiteral("Skipped"));
    QVERIFY2(rowToolTip(w, 0).contains(QLatin1String("bigger than its source")),
             qPrintable(rowToolTip(w, 0)));
    QCOMPARE(rowState(w, 1), QStringLiteral("Done"));
    // The MP3's output was written and then removed; just the smaller one is left.
    QCOMPARE(filesIn(outputFolder()), QStringList({ "shrinks.wav" }));
    // It is the output that goes. The source must still be there.
    QVERIFY(QFileInfo(QDir(sourceFolder()).filePath("grows.mp3")).isFile());
    const QString text = endMessage(answerer);
    // A removed output counts as skipped, not as failed or converted.
    QVERIFY2(text.contains(QLatin1String("1 converted, 0 failed, 1 skipped")), qPrintable(text));
    window.reset();

    auto again = HostFixture::openWindow();
    QVERIFY(again);
    QVERIFY(again->findChild<QAction*>(QStringLiteral("actionKeepSmallerSource"))->isChecked());
}

// A batch left alone tells afterwards what became of every file: the skipped one is counted,
// and the failed one is named with its reason.
void TstWindowBatch::endMessageCountsEveryOutcome()
{
    auto window = windowWith({ "done.mp4", "gone.mp4", "kept.mp4" });
    QVERIFY(window);
    MvConverterWindow* w = window.get();
    // Removed after it was listed, so that its conversion fails. Together with the existing
    // kept.mp4 below, the batch meets each of the three outcomes once.
    QVERIFY(QFile::remove(QDir(sourceFolder()).filePath("gone.mp4")));
    {
        QFile file(QDir(outputFolder()).filePath("kept.mp4"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("converted last week");
    }
    // Set directly on the options; the menu action for the same choice has a test of its own.
    w->conversionOptions()->setSkipExisting(true);

    JoScriptedMessageAnswerer answerer;
    QTRY_VERIFY(button(w, "btnConvert")->isEnabled());
    QTest::mouseClick(button(w, "btnConvert"), Qt::LeftButton);
    QVERIFY(waitForEndMessages(answerer, 1));
    const QString text = endMessage(answerer);
    QVERIFY2(text.contains(QLatin1String("1 converted, 1 failed, 1 skipped")), qPrintable(text));
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The reason follows the file name on a line of its own, so the line is found by "gone.mp4: "
    // at its start.
    const auto failedLine = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
        return line.startsWith(QLatin1String("gone.mp4: "));
    });
    QVERIFY2(failedLine != lines.end(), qPrintable(text));
    // The prefix has 10 characters; a longer line means that a reason really follows it.
    QVERIFY2(failedLine->size() > int(qstrlen("gone.mp4: ")), qPrintable(text));
    // Just the failed file is named; the others appear in the counts alone.
    QVERIFY2(!text.contains(QLatin1String("done.mp4")) && !text.contains(QLatin1String("kept.mp4")),
             qPrintable(text));
    QVERIFY2(w->statusBar()->currentMessage().contains(QLatin1String("1 skipped")),
             qPrintable(w->statusBar()->currentMessage()));
}

// Adding a file that is listed already brings a message that names it and no second row.
void TstWindowBatch::secondAddSaysSo()
{
    auto window = windowWith({ "first.mp4" });
    QVERIFY(window);
    // Copied beside the first one but not listed yet.
    QVERIFY(HostFixture::copyMedia(m_video, sourceFolder(), QStringLiteral("second.mp4")));
    const QString first = QDir(sourceFolder()).filePath("first.mp4");
    const QString second = QDir(sourceFolder()).filePath("second.mp4");
    JoScriptedMessageAnswerer answerer;
    window->addFiles({ first });
    // Read right after the call: the message comes while addFiles() is still running, so there is
    // nothing to wait for.
    QCOMPARE(answerer.requests().size(), 1);
    // The message shows the path with the platform's own separators, so the expected one is
    // converted too.
    QVERIFY2(answerer.requests().first().text.contains(QDir::toNativeSeparators(first)),
             qPrintable(answerer.requests().first().text));
    QCOMPARE(window->videoModel()->rowCount(), 1);

    // The new one of the two is added, the listed one said.
    window->addFiles({ first, second });
    // 2 is the number of rows in the whole list, not of those added by this call.
    QVERIFY(HostFixture::waitForLoading(window->videoModel(), 2));
    QCOMPARE(HostFixture::rowNames(window->videoModel()), QStringList({ "first", "second" }));
    // One message from the first call and one from this one; the new file caused none.
    QCOMPARE(answerer.requests().size(), 2);
}

void TstWindowBatch::logFileBesideTheSettings()
{
    auto window = windowWith({ "logged.mp4" });
    QVERIFY(window);
    MvConversionOptions* options = window->conversionOptions();
    const QString log = options->logFilePath();
    // The log file follows the settings file into its folder, which init() has put below the work
    // folder. The next check makes sure of that, so the test does not read a log from elsewhere.
    QCOMPARE(QFileInfo(log).absolutePath(),
             QFileInfo(JoSettings::instance()->settingsFilePath()).absolutePath());
    QVERIFY(log.startsWith(m_workDir->path()));

    JoScriptedMessageAnswerer answerer;
    QTRY_VERIFY(button(window.get(), "btnConvert")->isEnabled());
    QTest::mouseClick(button(window.get(), "btnConvert"), Qt::LeftButton);
    QVERIFY(waitForEndMessages(answerer, 1));
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The log names the output by its full path, written with the platform's separators.
    QVERIFY2(text.contains(QLatin1String("Converted: ")
                           + QDir::toNativeSeparators(QDir(outputFolder()).filePath("logged.mp4"))),
             qPrintable(text));

    QList<QUrl> opened;
    // Takes the place of what would open the log, so that no other program starts, and keeps the
    // address it was given.
    options->setOpener([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    QAction* open = window->findChild<QAction*>(QStringLiteral("actionOpenLog"));
    QVERIFY(open);
    open->trigger();
    // Exactly one address, as a file URL; a second opening would fail here too.
    QCOMPARE(opened, QList<QUrl>({ QUrl::fromLocalFile(log) }));
}

void TstWindowBatch::mergedItemTakesTheChosenProfile()
{
    auto window = windowWith({ "a.mp4", "b.mp4" });
    QVERIFY(window);
    MvProfileModel* profiles = window->profileModel();
    // Looked up by name, so that the test does not depend on the order of the profiles.
    const QModelIndex mkv = profiles->indexOfProfile(QStringLiteral("MKV Video (H.264 + AAC)"));
    QVERIFY(mkv.isValid());
    QVERIFY(HostFixture::pickProfile(window->profileBox(), mkv));
    MvVideoModel* model = window->videoModel();
    MvVideoView* view = window->videoView();
    // Starts from an empty selection and then adds the rows one by one. Select keeps the first row
    // when the second comes; ClearAndSelect would leave the second alone.
    view->clearSelection();
    for (int row : { 0, 1 })
        view->selectionModel()->select(model->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QAction* merge = window->findChild<QAction*>(QStringLiteral("actionMerge"));
    QTRY_VERIFY(merge->isEnabled());
    merge->trigger();
    // The two sources stay in the list and the merged item follows them as the third row, index 2.
    QCOMPARE(model->rowCount(), 3);
    MvVideoModelItem* merged = model->itemByModelIndex(model->index(2, 0));
    QVERIFY(merged);
    QCOMPARE(merged->profileIndex(), mkv);
    // The rows it joins keep their own.
    QVERIFY(model->itemByModelIndex(model->index(0, 0))->profileIndex() != mkv);
}


// A window that reads the saved list at listPath, as the program does at start, converting
// into outputs.
std::unique_ptr<MvConverterWindow> TstWindowBatch::windowReading(const QString& listPath,
                                                                 const QString& outputs)
{
    // The order matters: the output folder is typed before the list is restored, because a Yes to
    // the question starts converting at once.
    auto window = HostFixture::openWindow();
    if (!window)
        return nullptr;
    QDir().mkpath(outputs);
    typeOutputFolder(window.get(), outputs);
    // Also the file that the saver writes to from now on, so a later saveNow() in this window
    // changes the list at listPath.
    window->taskListSaver()->setFilePath(listPath);
    // The question about unfinished files comes up within this call, so a test has its answerer in
    // place before it calls windowReading().
    window->restoreTaskList();
    return window;
}

// The column is the answer to the question, Yes or No; the test branches on it after the checks
// both share.
void TstWindowBatch::unfinishedBatchIsOfferedAgain_data()
{
    QTest::addColumn<bool>("convert");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

// The list as a kill leaves it once the first file is done: the next start names the other
// two; Yes converts just them, No leaves the rows as they were and is not asked again.
void TstWindowBatch::unfinishedBatchIsOfferedAgain()
{
    QFETCH(bool, convert);
    const QString listPath = m_workDir->filePath(QStringLiteral("tasklist.json"));
    // A copy made in the middle of the batch. The first window goes on writing to listPath, so
    // that file would end up showing a finished batch.
    const QString killedPath = m_workDir->filePath(QStringLiteral("killed.json"));
    {
        auto window = windowWith({ "first.mp4", "second.mp4", "third.mp4" });
        QVERIFY(window);
        MvConverterWindow* w = window.get();
        w->taskListSaver()->setFilePath(listPath);
        w->taskListSaver()->startFollowing();
        // With one lane the first file is done and the third has not begun when the second starts,
        // which is the state the copy must show.
        w->conversionController()->setLaneCount(1);
        bool copied = false;
        // Task numbers count from 1, so 2 is the second file. saveNow() writes the list as it is
        // at that moment and the copy keeps it; copied stays false if either step fails, and is
        // checked once the batch is over.
        connect(w->conversionController(), &Controller::taskStarted, w,
                [&](int number, int, const QString&) {
                    if (number == 2)
                        copied = w->taskListSaver()->saveNow() && QFile::copy(listPath, killedPath);
                });
        JoScriptedMessageAnswerer answerer;
        clickButton(w, "btnConvert");
        // This batch runs to its end; the kill is in the copy alone.
        QVERIFY(waitForEndMessages(answerer, 1));
        QVERIFY(copied);
        w->taskListSaver()->stopFollowing();
    }

    const QString again = m_workDir->filePath(QStringLiteral("again"));
    // Given before the window reads its list, since the question is asked while it does so.
    JoScriptedMessageAnswerer answerer({ convert ? QDialogButtonBox::Yes : QDialogButtonBox::No });
    auto window = windowReading(killedPath, again);
    QVERIFY(window);
    QVERIFY(answerer.count() >= 1);
    // The first request is the question. After a Yes the end message comes as a later one.
    const JoMessageBoxRequest question = answerer.requests().first();
    QCOMPARE(question.kind, JoMessageBoxRequest::Question);
    QVERIFY2(question.text.contains(QLatin1String("2 files were not converted")),
             qPrintable(question.text));
    // The first file was done when the copy was made, so it must not be named.
    QVERIFY2(question.text.contains(QLatin1String("second"))
                 && question.text.contains(QLatin1String("third"))
                 && !question.text.contains(QLatin1String("first")),
             qPrintable(question.text));
    // The rows come back for the finished file too, not just for the two left.
    QCOMPARE(HostFixture::rowNames(window->videoModel()),
             QStringList({ "first", "second", "third" }));
    if (!convert) {
        QVERIFY(!window->conversionController()->isRunning());
        // The saver's file is killedPath now, so this writes the list as it stands after the No
        // into the file that is read again below.
        QVERIFY(window->taskListSaver()->saveNow());
        window.reset();
        // Has no answers prepared; its count of requests shows whether the question was asked a
        // second time.
        JoScriptedMessageAnswerer later;
        // The window is not kept: the question would have come up before windowReading() returned.
        QVERIFY(windowReading(killedPath, again));
        QCOMPARE(later.count(), 0);
        QCOMPARE(filesIn(again), QStringList());
        return;
    }
    QVERIFY(waitForEndMessages(answerer, 1));
    QVERIFY2(endMessage(answerer).contains(QLatin1String("2 converted, 0 failed")),
             qPrintable(endMessage(answerer)));
    // The finished file is not converted again, so it is missing from the new folder.
    QCOMPARE(filesIn(again), QStringList({ "second.mp4", "third.mp4" }));
}

// The counterpart to the unfinished batch: a list saved after the batch has ended brings its row
// back but no question.
void TstWindowBatch::cleanEndAsksNothing()
{
    const QString listPath = m_workDir->filePath(QStringLiteral("tasklist.json"));
    {
        auto window = windowWith({ "only.mp4" });
        QVERIFY(window);
        MvConverterWindow* w = window.get();
        w->taskListSaver()->setFilePath(listPath);
        w->taskListSaver()->startFollowing();
        JoScriptedMessageAnswerer answerer;
        clickButton(w, "btnConvert");
        QVERIFY(waitForEndMessages(answerer, 1));
        // Saved after the end message, so that the list holds the finished state of the row.
        QVERIFY(w->taskListSaver()->saveNow());
        w->taskListSaver()->stopFollowing();
    }
    JoScriptedMessageAnswerer answerer;
    auto window = windowReading(listPath, m_workDir->filePath(QStringLiteral("again")));
    QVERIFY(window);
    QCOMPARE(HostFixture::rowNames(window->videoModel()), QStringList({ "only" }));
    // Counts message boxes of any kind, so an unexpected warning would fail as well.
    QCOMPARE(answerer.count(), 0);
}

// A sheet's tracks and a DVD's title are what a batch converts, not the sheet or the disc:
// killed while the second track converts, the next start names the other two tracks and the
// title with their sheet and disc, and Yes converts just them.
void TstWindowBatch::unfinishedDiscAndSheetRowsAreOfferedAgain()
{
    const QString dvd = DvdFixtures::twoAudioDisc();
    QVERIFY2(!dvd.isEmpty(), qPrintable(DvdFixtures::lastError()));
    // The sheet refers to its audio by the bare name "album.flac", so both go into the same
    // folder.
    QVERIFY(!CueFixtures::copyTo(CueFixtures::threeTones(), sourceFolder(), "album.flac").isEmpty());
    const QString sheet = CueFixtures::writeFile(sourceFolder(), "album.cue",
                                                 CueFixtures::threeToneSheet("album.flac"));
    const QString listPath = m_workDir->filePath(QStringLiteral("tasklist.json"));
    const QString killedPath = m_workDir->filePath(QStringLiteral("killed.json"));
    QStringList trackOutputs;
    {
        auto window = HostFixture::openWindow();
        QVERIFY(window);
        MvConverterWindow* w = window.get();
        QVERIFY(HostFixture::addAndWait(w, { sheet }, 1));
        JoSettings::instance()->setApplicationParam(QStringLiteral("DVD/ShowModeSel"), false);
        QVERIFY(w->dvdController()->loadDisc(dvd));
        // One row for the sheet and one for the disc; the tracks and the title lie below them.
        QCOMPARE(w->videoModel()->rowCount(), 2);
        QDir().mkpath(outputFolder());
        typeOutputFolder(w, outputFolder());
        w->taskListSaver()->setFilePath(listPath);
        w->taskListSaver()->startFollowing();
        w->conversionController()->setLaneCount(1);
        bool copied = false;
        connect(w->conversionController(), &Controller::taskStarted, w,
                [&](int number, int, const QString&) {
                    // The second task is the sheet's second track, so at this moment one track is
                    // done and two tracks and the title are left.
                    if (number == 2)
                        copied = w->taskListSaver()->saveNow() && QFile::copy(listPath, killedPath);
                });
        JoScriptedMessageAnswerer answerer;
        clickButton(w, "btnConvert");
        QVERIFY(waitForEndMessages(answerer, 1));
        QVERIFY(copied);
        // Three tracks and one title, each a task of its own.
        QCOMPARE(w->conversionController()->taskCount(), 4);
        // The names are taken from the controller while this window is open, so that the expected
        // list below does not repeat how outputs are named.
        for (int number = 1; number <= 4; ++number)
            trackOutputs.append(QFileInfo(w->conversionController()->taskOutputPath(number)).fileName());
        w->taskListSaver()->stopFollowing();
    }

    const QString again = m_workDir->filePath(QStringLiteral("again"));
    JoScriptedMessageAnswerer answerer({ QDialogButtonBox::Yes });
    auto window = windowReading(killedPath, again);
    QVERIFY(window);
    QVERIFY(answerer.count() >= 1);
    const JoMessageBoxRequest question = answerer.requests().first();
    QCOMPARE(question.kind, JoMessageBoxRequest::Question);
    // Four tasks less the one that was done.
    QVERIFY2(question.text.contains(QLatin1String("3 files were not converted")),
             qPrintable(question.text));
    // A track is named after its sheet, as in "album.cue: Mid". "Low" is the track that was done
    // and must be missing.
    QVERIFY2(question.text.contains(QLatin1String("album.cue: Mid"))
                 && question.text.contains(QLatin1String("album.cue: High"))
                 && !question.text.contains(QLatin1String("Low")),
             qPrintable(question.text));
    QVERIFY(waitForEndMessages(answerer, 1));
    QVERIFY2(endMessage(answerer).contains(QLatin1String("3 converted, 0 failed")),
             qPrintable(endMessage(answerer)));
    // Leaves out the first track's output, which was made before the copy, and sorts the rest to
    // match the order in which filesIn() lists them.
    QStringList expected = trackOutputs.mid(1);
    expected.sort();
    QCOMPARE(filesIn(again), expected);
}

// A Blu-ray disc's playlists are named with their disc when a batch stopped on them; No leaves
// them as they are and converts nothing.
void TstWindowBatch::unfinishedBluRayPlaylistsAreNamed()
{
    const QString disc = m_workDir->filePath(QStringLiteral("bluray"));
    QString error;
    QVERIFY(QDir().mkpath(disc));
    QVERIFY2(BluRayTestDisc::write(disc, &error), qPrintable(error));
    const QString listPath = m_workDir->filePath(QStringLiteral("tasklist.json"));
    const QString killedPath = m_workDir->filePath(QStringLiteral("killed.json"));
    QStringList expected;
    {
        auto window = HostFixture::openWindow();
        QVERIFY(window);
        MvConverterWindow* w = window.get();
        w->bluRayController()->setMode(1);
        QVERIFY(w->bluRayController()->loadDisc(disc));
        // The disc is a single row; its playlists lie below it and are the tasks.
        QCOMPARE(w->videoModel()->rowCount(), 1);
        QDir().mkpath(outputFolder());
        typeOutputFolder(w, outputFolder());
        w->taskListSaver()->setFilePath(listPath);
        w->taskListSaver()->startFollowing();
        w->conversionController()->setLaneCount(1);
        bool copied = false;
        // Killed as the first playlist starts: both are left.
        connect(w->conversionController(), &Controller::taskStarted, w,
                [&](int number, int, const QString&) {
                    // The second playlist may also start before the cancel takes effect; it must
                    // not replace the copy.
                    if (number != 1)
                        return;
                    copied = w->taskListSaver()->saveNow() && QFile::copy(listPath, killedPath);
                    // The copy is made first, so it does not show the cancel. The zero timer
                    // clicks once control is back in the event loop, so the batch is not canceled
                    // from within its own signal.
                    QTimer::singleShot(0, w, [w] { clickButton(w, "btnCancel"); });
                });
        JoScriptedMessageAnswerer answerer;
        QTRY_VERIFY(button(w, "btnConvert")->isEnabled());
        clickButton(w, "btnConvert");
        QVERIFY(waitForEndMessages(answerer, 1));
        QVERIFY(copied);
        const QString discName = w->videoModel()->itemByModelIndex(w->videoModel()->index(0, 0))->name();
        // Builds the names as the question is expected to give them, the disc's name, a colon and
        // the playlist's, because the playlists' names come from the loaded disc.
        for (int number = 1; number <= w->conversionController()->taskCount(); ++number)
            expected.append(discName + QStringLiteral(": ")
                            + w->videoModel()->itemByModelIndex(w->conversionController()->taskIndex(number))->name());
        // Guards the loop below, which would pass without checking a thing if the list were empty.
        QCOMPARE(expected.size(), 2);
        w->taskListSaver()->stopFollowing();
    }

    const QString again = m_workDir->filePath(QStringLiteral("again"));
    JoScriptedMessageAnswerer answerer({ QDialogButtonBox::No });
    auto window = windowReading(killedPath, again);
    QVERIFY(window);
    QVERIFY(answerer.count() >= 1);
    const JoMessageBoxRequest question = answerer.requests().first();
    QCOMPARE(question.kind, JoMessageBoxRequest::Question);
    QVERIFY2(question.text.contains(QLatin1String("2 files were not converted")),
             qPrintable(question.text));
    for (const QString& name : std::as_const(expected))
        QVERIFY2(question.text.contains(name), qPrintable(question.text + " / " + name));
    // Read right after the No, before the folder is checked, so that a conversion that has started
    // but written nothing would be noticed too.
    QVERIFY(!window->conversionController()->isRunning());
    QCOMPARE(filesIn(again), QStringList());
}

// The pattern typed beside the output folder names the selected row's output at once, and the
// conversion writes exactly that name; a pattern that cannot be used says why and changes no
// name.
void TstWindowBatch::namePreviewShowsWhatIsWritten()
{
    auto window = windowWith({ "first.mp4", "second.mp4" });
    QVERIFY(window);
    MvConverterWindow* w = window.get();
    auto* edit = w->findChild<QLineEdit*>(QStringLiteral("editNameTemplate"));
    auto* preview = w->findChild<QLabel*>(QStringLiteral("lblNamePreview"));
    QVERIFY(edit && preview);
    // The second row, so that a preview that kept to the first one would fail.
    selectListRow(w, 1);
    QTRY_VERIFY2(preview->text().contains(QLatin1String("second.mp4")), qPrintable(preview->text()));

    edit->setFocus();
    // Typed key by key, as a person does, so the preview passes through unfinished patterns on the
    // way, such as "{na".
    QTest::keyClicks(edit, QStringLiteral("{name} {width}x{height} {profile}"));
    // Catches the width, the height and the profile's name, in this order, to be compared with the
    // written file further down.
    const QRegularExpression shown(QStringLiteral("second (\\d+)x(\\d+) (.+)\\.mp4$"));
    QTRY_VERIFY2(shown.match(preview->text()).hasMatch(), qPrintable(preview->text()));
    // The label may hold other text before the name, so the name is cut out from "second" on.
    const QString previewed = preview->text().mid(preview->text().indexOf(QLatin1String("second")));

    // The brace is left open on purpose, which makes the whole pattern unusable.
    QTest::keyClicks(edit, QStringLiteral("{oops"));
    QTRY_VERIFY2(preview->text().contains(QLatin1String("not closed")), qPrintable(preview->text()));
    // The output keeps the name from the last usable pattern while the label shows the reason.
    QCOMPARE(firstOutputName(w->videoModel(), 1), previewed);
    // Five key presses for the five characters of "{oops", which leaves the former pattern.
    for (int n = 0; n < 5; ++n)
        QTest::keyClick(edit, Qt::Key_Backspace);
    QTRY_COMPARE(preview->text().mid(preview->text().indexOf(QLatin1String("second"))), previewed);

    JoScriptedMessageAnswerer answerer;
    clickButton(w, "btnConvert");
    QVERIFY(waitForEndMessages(answerer, 1));
    QVERIFY2(endMessage(answerer).contains(QLatin1String("2 converted, 0 failed")),
             qPrintable(endMessage(answerer)));
    // The name in the folder must be the previewed one to the letter, not merely similar.
    QVERIFY2(filesIn(outputFolder()).contains(previewed), qPrintable(filesIn(outputFolder()).join(", ")));
    const QRegularExpressionMatch match = shown.match(previewed);
    // Measured in the written file, so that the numbers in the name are compared with the real
    // picture and not with what the row claims.
    const QSize size = MediaFacts::read(QDir(outputFolder()).filePath(previewed)).videoSize();
    QCOMPARE(size, QSize(match.captured(1).toInt(), match.captured(2).toInt()));
    // The third part caught is the text put in for {profile}; it must be the name of the row's own
    // profile.
    QCOMPARE(match.captured(3), w->videoModel()->profileModel()->profileByModelIndex(
                                     w->videoModel()->itemByModelIndex(w->videoModel()->index(1, 0))
                                         ->profileIndex())->name());
}

// Each output folder keeps its own pattern, also for the next start; another folder starts
// with the source's names. The list read back at the next start is named by the pattern once,
// not by the pattern applied to its own result.
void TstWindowBatch::namePatternBelongsToItsFolder()
{
    const QString pattern = QStringLiteral("{name}-{width}");
    const QString other = m_workDir->filePath(QStringLiteral("elsewhere"));
    const QString listPath = m_workDir->filePath(QStringLiteral("tasklist.json"));
    QString named;
    {
        auto window = windowWith({ "first.mp4" });
        QVERIFY(window);
        MvConverterWindow* w = window.get();
        w->taskListSaver()->setFilePath(listPath);
        w->taskListSaver()->startFollowing();
        auto* edit = w->findChild<QLineEdit*>(QStringLiteral("editNameTemplate"));
        QVERIFY(edit);
        edit->setFocus();
        QTest::keyClicks(edit, pattern);
        MvVideoModel* model = w->videoModel();
        // Reads the name anew at each call, which the repeated tries below need.
        const auto outputName = [model] { return firstOutputName(model, 0); };
        QTRY_VERIFY2(outputName().startsWith(QLatin1String("first-")), qPrintable(outputName()));
        // The other folder has no pattern yet, so the field becomes empty and the output takes the
        // source's name again.
        typeOutputFolder(w, other);
        QCOMPARE(edit->text(), QString());
        QTRY_COMPARE(outputName(), QStringLiteral("first.mp4"));
        // Back in the first folder, its pattern returns without being typed again.
        typeOutputFolder(w, outputFolder());
        QCOMPARE(edit->text(), pattern);
        QTRY_VERIFY2(outputName().startsWith(QLatin1String("first-")), qPrintable(outputName()));
        named = outputName();
        // Saved while the pattern is in force, so the list already holds the patterned name.
        QVERIFY(w->taskListSaver()->saveNow());
        w->taskListSaver()->stopFollowing();
    }
    // The folder is typed before the list is read, so the pattern is in force when the row comes
    // back.
    auto window = windowReading(listPath, outputFolder());
    QVERIFY(window);
    QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("editNameTemplate"))->text(), pattern);
    // Applied to its own result the pattern would add the width twice: with a width of 320,
    // "first-320-320.mp4" instead of "first-320.mp4".
    QCOMPARE(firstOutputName(window->videoModel(), 0), named);
}

// Makes the main() that runs the private slots in the order of their declaration. The moc output
// is included below because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(TstWindowBatch)
#include "tst_window_batch.moc"
