// Files of one batch converting at the same time in the window, with the real engine: each
// row keeps its own result and the list's order, a failure or a skip touches only its own
// row, pause holds and cancel ends every file that converts, outputs named alike stay apart,
// and a file that came out shorter than its source, or a copied trim that starts at an earlier
// key frame, says so on its row.

#include "hostfixture.h"
#include "windowfixture.h"

#include "host/mvconversioncontroller.h"
#include "host/mvconversionoptions.h"
#include "host/mvconverterwindow.h"

#include "framework/joscriptedmessageanswerer.h"
#include "engine/mediarecords.h"
#include "framework/josettings.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "profiles/mvprofilemodel.h"
#include "support/mediafacts.h"
#include "support/testmedia.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace WindowFixture;
using Controller = MvConversionController;

namespace {

// An upper bound of five minutes, not a delay: the waits that use it return as soon as their
// condition holds.
constexpr int kConversionTimeoutMs = 300 * 1000;

// 320x240 H.264 + AAC of the given whole seconds.
QString clip(int seconds)
{
    // One length drives both the picture and the sound, and it is part of the file name as well,
    // so clips of different lengths never share a file: 3 gives batch_3s.mp4.
    const QString d = QString::number(seconds);
    return TestMedia::make(
        QStringLiteral("batch_%1s.mp4").arg(seconds),
        { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=" + d, "-f", "lavfi", "-i",
          "sine=frequency=440:sample_rate=44100:duration=" + d, "-c:v", "libx264", "-preset",
          "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest" });
}

// A 4 s file of which only the first half is there; its header still says 4 s.
QString cutShortClip()
{
    // Matroska can still be read from its start when the tail is missing. An MP4 with its index at
    // the end would not open at all, and the test would see a failure, not a short output.
    const QString whole = TestMedia::make(
        QStringLiteral("batch_cut_source.mkv"),
        { "-f", "lavfi", "-i", "testsrc2=s=160x120:r=25:d=4", "-f", "lavfi", "-i",
          "sine=frequency=440:sample_rate=44100:duration=4", "-c:v", "mpeg4", "-c:a", "aac" });
    QFile file(whole);
    // An empty result stands for failure; the caller checks it before use and prints the last
    // media error.
    if (whole.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    return TestMedia::write(QStringLiteral("batch_cut_half.mkv"), bytes.left(bytes.size() / 2));
}

// An unreadable file gives -1, which fails every length check made with it: against an expected 1
// s the difference is 2, far over the 0.3 allowed.
double durationOf(const QString& path)
{
    const MediaFacts facts = MediaFacts::read(path);
    return facts.isValid() ? facts.duration() : -1.0;
}

// Without the log widget the text is empty, so a search in it fails as a plain test failure and
// not as a crash.
QString logText(QWidget* window)
{
    auto* log = window->findChild<QPlainTextEdit*>(QStringLiteral("logView"));
    return log ? log->toPlainText() : QString();
}

} // namespace

// Most tests take the same path: windowWith copies the fixtures into the work folder and lists
// them, startBatch clicks Convert, waitUntilConverting holds the test until given files are under
// way, and the end message marks the end of the batch. Tasks are numbered from 1 in the controller
// while rows count from 0 in the list, so task 2 is row 1 throughout.
class TstBatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void automaticLanes_data();
    void automaticLanes();
    void filesAtOnceIsKept();
    void resultsKeepTheListsOrder();
    void failedAndSkippedAmongParallelRows();
    void cancelEndsEveryRunningFile();
    void pauseHoldsEveryRunningFile();
    void closingEndsEveryRunningFile();
    void sameNamesStayApart();
    void shortOutputIsDoneWithANote_data();
    void shortOutputIsDoneWithANote();
    void copiedTrimSaysItIsFrameExact();

private:
    // One fixture may be listed several times under different names, as each entry is copied to a
    // place of its own.
    struct Source
    {
        QString path; // the fixture
        QString name; // the name under the sources folder, with subfolders
    };
    std::unique_ptr<MvConverterWindow> windowWith(const QList<Source>& sources, int filesAtOnce);
    bool startBatch(MvConverterWindow* window);
    bool waitUntilConverting(Controller* controller, const QList<int>& numbers);
    QString outputFolder() const;
    QString sourceFolder() const;

    // New for each test and each data row; it holds the settings, the copied sources and the
    // converted files, so nothing carries over.
    std::unique_ptr<QTemporaryDir> m_workDir;
    // Made once and only copied from. It is for tests that must catch files in the middle of
    // converting, where a short clip could be finished too soon.
    QString m_long;
};

// Runs once, before all tests. When the long clip cannot be made, the failure here keeps Qt Test
// from running any of them.
void TstBatch::initTestCase()
{
    // Nothing of the real user's folders is read or written.
    QStandardPaths::setTestModeEnabled(true);
    HostFixture::prepareProgram();
    m_long = HostFixture::longClip();
    QVERIFY2(!m_long.isEmpty(), qPrintable(TestMedia::lastError()));
}

// Qt Test calls this before every test function and every data row. Because the settings live in
// the new folder, the number of files at once picked in one test is not met by the next.
void TstBatch::init()
{
    m_workDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_workDir->isValid());
    HostFixture::useSettingsIn(m_workDir->filePath(QStringLiteral("settings")));
}

// The settings are pointed elsewhere before the folder that holds them is deleted. Runs after a
// failed test too, so a failure leaves no folder behind for the next one.
void TstBatch::cleanup()
{
    HostFixture::useSettingsIn(QString());
    m_workDir.reset();
}

// Names the folder only; windowWith creates it.
QString TstBatch::outputFolder() const
{
    return m_workDir->filePath(QStringLiteral("converted"));
}

QString TstBatch::sourceFolder() const
{
    return m_workDir->filePath(QStringLiteral("sources"));
}

// The files are listed in the order given; filesAtOnce is picked in the window's menu.
std::unique_ptr<MvConverterWindow> TstBatch::windowWith(const QList<Source>& sources,
                                                        int filesAtOnce)
{
    // Each failed step returns null, so callers have to check the window before they use it.
    QStringList paths;
    for (const Source& source : sources) {
        // A name with a subfolder is split again for the copy: "one/clip.mp4" goes to the folder
        // sources/one under the name clip.mp4.
        const QString target = QDir(sourceFolder()).filePath(source.name);
        if (!HostFixture::copyMedia(source.path, QFileInfo(target).absolutePath(),
                                    QFileInfo(target).fileName()))
            return nullptr;
        paths.append(target);
    }
    auto window = HostFixture::openWindow();
    // Rows are expected to match the number of sources, since the tests address files by their
    // place in the list.
    if (!window || !HostFixture::addAndWait(window.get(), paths, int(sources.size())))
        return nullptr;
    // The menu entries carry their number in the object name, such as actionFilesAtOnce3.
    auto* choice = window->findChild<QAction*>(QStringLiteral("actionFilesAtOnce%1").arg(filesAtOnce));
    if (!choice)
        return nullptr;
    choice->trigger();
    // Confirms that the menu reached the controller. Otherwise a test for three files at once
    // could go on with another number and prove nothing.
    if (window->conversionController()->laneCount() != filesAtOnce)
        return nullptr;
    QDir().mkpath(outputFolder());
    typeOutputFolder(window.get(), outputFolder());
    return window;
}

// The button may be disabled for a moment after files or the folder were set, hence the wait. The
// click is handled before mouseClick returns, so the controller's state can be read straight after
// it.
bool TstBatch::startBatch(MvConverterWindow* window)
{
    if (!QTest::qWaitFor([window] { return button(window, "btnConvert")->isEnabled(); }))
        return false;
    QTest::mouseClick(button(window, "btnConvert"), Qt::LeftButton);
    return window->conversionController()->isRunning();
}

// Until every one of these tasks converts and has come some way.
bool TstBatch::waitUntilConverting(Controller* controller, const QList<int>& numbers)
{
    // qWaitFor keeps the event loop turning, which lets the conversions report while the test
    // waits. All the tasks must be converting at the same look, so one that ends before the others
    // start is never counted; callers therefore pass tasks that use the long clip.
    return QTest::qWaitFor(
        [controller, numbers] {
            for (int number : numbers) {
                // A task at 0 percent may have only just been started, with nothing yet to cancel,
                // skip or pause.
                if (controller->taskState(number) != Controller::Task_Converting
                    || controller->taskPercent(number) <= 0)
                    return false;
            }
            return true;
        },
        kConversionTimeoutMs);
}

void TstBatch::automaticLanes_data()
{
    // The values streamed into a row must have exactly the types declared here, in this order.
    QTest::addColumn<int>("cores");
    QTest::addColumn<qint64>("pixels");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("lanes");

    // Kept as qint64 to match the pixels column; the larger sizes below are converted for the same
    // reason, as a plain int would be refused when the row is added.
    const qint64 small = 640 * 360;
    const qint64 sd = 720 * 576;
    QTest::newRow("one core, small") << 1 << small << 1 << 1;
    // The rows from here fix how many cores one file takes at each size: one for small pictures,
    // two for SD, four for 720p and eight for 1080p. So 16 cores give 16, 8, 4 and 2 files at
    // once.
    QTest::newRow("two cores, small") << 2 << small << 1 << 2;
    QTest::newRow("two cores, SD") << 2 << sd << 1 << 1;
    QTest::newRow("16 cores, small") << 16 << small << 1 << 16;
    QTest::newRow("16 cores, SD") << 16 << sd << 1 << 8;
    QTest::newRow("16 cores, 720p") << 16 << qint64(1280 * 720) << 1 << 4;
    QTest::newRow("16 cores, 1080p") << 16 << qint64(1920 * 1080) << 1 << 2;
    // Eight cores are just enough for one 1080p file; the next row shows that 32 give four.
    QTest::newRow("8 cores, 1080p") << 8 << qint64(1920 * 1080) << 1 << 1;
    QTest::newRow("32 cores, 1080p") << 32 << qint64(1920 * 1080) << 1 << 4;
    QTest::newRow("64 cores, 4K") << 64 << qint64(3840 * 2160) << 1 << 1;
    // A merge of two inputs is still treated like a single file, while one of five runs alone.
    QTest::newRow("16 cores, small merge of 2") << 16 << small << 2 << 16;
    QTest::newRow("16 cores, small merge of 5") << 16 << small << 5 << 1;
    // No pixels at all stands for a file with sound only.
    QTest::newRow("16 cores, sound only") << 16 << qint64(0) << 1 << 16;
    // The number stops at 16 however many cores there are.
    QTest::newRow("256 cores, small") << 256 << small << 1 << 16;
}

// The function is static and depends on its arguments alone, so neither a window nor media is
// needed and the result does not vary with the machine.
void TstBatch::automaticLanes()
{
    QFETCH(int, cores);
    QFETCH(qint64, pixels);
    QFETCH(int, inputs);
    QFETCH(int, lanes);
    QCOMPARE(Controller::automaticLanes(cores, pixels, inputs), lanes);
}

void TstBatch::filesAtOnceIsKept()
{
    {
        // The inner block destroys the first window before the second one opens, so the choice has
        // to be found again and cannot be read from a window still alive.
        auto window = HostFixture::openWindow();
        QVERIFY(window);
        auto* automatic = window->findChild<QAction*>(QStringLiteral("actionFilesAtOnce0"));
        QVERIFY(automatic && automatic->isChecked());
        // A lane count of 0 means automatic, the state before anything is chosen.
        QCOMPARE(window->conversionController()->laneCount(), 0);
        window->findChild<QAction*>(QStringLiteral("actionFilesAtOnce3"))->trigger();
        QVERIFY(!automatic->isChecked());
        QCOMPARE(window->conversionController()->laneCount(), 3);
    }
    auto again = HostFixture::openWindow();
    QVERIFY(again);
    // Both the tick in the menu and the controller's number have to come back, without the menu
    // being touched in this window.
    QVERIFY(again->findChild<QAction*>(QStringLiteral("actionFilesAtOnce3"))->isChecked());
    QCOMPARE(again->conversionController()->laneCount(), 3);
}

// Each row ends with the output of its own source (the sources differ in length), the rows
// start in the list's order, three convert at once, and the batch's figures only grow.
void TstBatch::resultsKeepTheListsOrder()
{
    // Neighbours in the list differ in length, so outputs swapped between them show in their
    // durations, and short files can finish before longer ones listed above them.
    const QList<int> seconds{ 3, 1, 2, 1, 3, 2 };
    QList<Source> sources;
    for (int n = 0; n < seconds.size(); ++n) {
        const QString fixture = clip(seconds.at(n));
        QVERIFY2(!fixture.isEmpty(), qPrintable(TestMedia::lastError()));
        sources.append({ fixture, QStringLiteral("f%1.mp4").arg(n + 1) });
    }
    auto window = windowWith(sources, 3);
    QVERIFY(window);
    MvConverterWindow* w = window.get();
    Controller* controller = w->conversionController();
    QList<int> started;
    connect(controller, &Controller::taskStarted, this,
            [&started](int number) { started.append(number); });
    double lastDone = 0.0;
    bool shrank = false;
    // Once set, the flag stays set, so a single step back anywhere in the batch is caught. The
    // tiny allowance is for rounding in the sums: 2.0 followed by 1.9 counts, a difference in the
    // last digits does not.
    connect(controller, &Controller::progressUpdated, this, [&] {
        const double done = controller->batchClock().done();
        shrank = shrank || done + 1e-9 < lastDone || done > controller->batchClock().length() + 1e-9;
        lastDone = done;
    });

    JoScriptedMessageAnswerer answerer;
    QVERIFY(startBatch(w));
    QVERIFY(waitForEndMessages(answerer, 1));
    QVERIFY2(endMessage(answerer).contains(QLatin1String("6 converted, 0 failed")),
             qPrintable(endMessage(answerer)));
    // The peak number of files at work. Without it the test would also pass if the files had been
    // converted one after another.
    QCOMPARE(controller->mostRunning(), 3);
    QCOMPARE(started, QList<int>({ 1, 2, 3, 4, 5, 6 }));
    QVERIFY2(!shrank, "the batch's progress went back or past its length");
    QCOMPARE(batchList(w)->topLevelItemCount(), 6);
    for (int n = 0; n < seconds.size(); ++n) {
        const QString name = QStringLiteral("f%1.mp4").arg(n + 1);
        QCOMPARE(batchList(w)->topLevelItem(n)->text(0), name);
        QCOMPARE(rowState(w, n), QStringLiteral("Done"));
        QCOMPARE(controller->taskOutputPath(n + 1), QDir(outputFolder()).filePath(name));
        // Clip lengths differ by at least a whole second, so an allowance of 0.3 s takes in the
        // codecs' padding but never the output of another length.
        const double length = durationOf(QDir(outputFolder()).filePath(name));
        QVERIFY2(qAbs(length - seconds.at(n)) < 0.3,
                 qPrintable(QStringLiteral("%1: %2 s").arg(name).arg(length)));
    }
    // Exactly six files also means that no temporary file stayed behind.
    QCOMPARE(filesIn(outputFolder()).size(), 6);
    // Lines of files converting at once say which file they belong to.
    const QString log = logText(w);
    for (int n = 1; n <= 6; ++n)
        QVERIFY2(log.contains(QStringLiteral("f%1.mp4: ").arg(n)), qPrintable(log));
}

// Beside a file that fails and one skipped while it converts, the others convert to their end.
void TstBatch::failedAndSkippedAmongParallelRows()
{
    const QString shortClip = clip(1);
    const QString midClip = clip(2);
    QVERIFY2(!shortClip.isEmpty() && !midClip.isEmpty(), qPrintable(TestMedia::lastError()));
    // Row 0 fails, row 1 is skipped, and rows 2 and 3 have to come through. Three at once puts the
    // first three side by side.
    auto window = windowWith({ { shortClip, "gone.mp4" },
                               { m_long, "long.mp4" },
                               { midClip, "mid.mp4" },
                               { shortClip, "short.mp4" } },
                             3);
    QVERIFY(window);
    MvConverterWindow* w = window.get();
    Controller* controller = w->conversionController();
    // Gone after it was listed: its conversion fails, the batch goes on.
    QVERIFY(QFile::remove(QDir(sourceFolder()).filePath("gone.mp4")));

    JoScriptedMessageAnswerer answerer;
    QVERIFY(startBatch(w));
    // The skip is meant for a file already converting, so task 2, the long clip in row 1, has to
    // be under way first.
    QVERIFY(waitUntilConverting(controller, { 2 }));
    selectRows(w, { 1 });
    QVERIFY(button(w, "btnSkip")->isEnabled());
    QTest::mouseClick(button(w, "btnSkip"), Qt::LeftButton);
    QVERIFY(waitForEndMessages(answerer, 1));
    const QString end = endMessage(answerer);
    // A skipped file counts neither as converted nor as failed; the controller keeps its number
    // separately.
    QVERIFY2(end.contains(QLatin1String("2 converted, 1 failed")), qPrintable(end));
    QCOMPARE(rowState(w, 0), QStringLiteral("Failed"));
    QVERIFY2(!rowToolTip(w, 0).isEmpty(), "a failed row says why in its tool tip");
    QCOMPARE(rowState(w, 1), QStringLiteral("Skipped"));
    QCOMPARE(rowState(w, 2), QStringLiteral("Done"));
    QCOMPARE(rowState(w, 3), QStringLiteral("Done"));
    QCOMPARE(controller->skippedCount(), 1);
    // The skipped file leaves nothing behind, not even a part of itself.
    QCOMPARE(filesIn(outputFolder()), QStringList({ "mid.mp4", "short.mp4" }));
    // The file that ran beside the skipped one has its full length, so the skip did not cut it
    // short.
    QVERIFY(qAbs(durationOf(QDir(outputFolder()).filePath("mid.mp4")) - 2.0) < 0.3);

    // The failed and the skipped one convert again, the done ones stay as they are.
    QVERIFY(HostFixture::copyMedia(shortClip, sourceFolder(), QStringLiteral("gone.mp4")));
    // Only the failed row is selected, so this second batch leaves the skipped row in its state
    // and adds just one output.
    selectRows(w, { 0 });
    QVERIFY(button(w, "btnConvertAgain")->isEnabled());
    QTest::mouseClick(button(w, "btnConvertAgain"), Qt::LeftButton);
    // The count covers all end messages since the answerer was made, so the second batch is
    // awaited with 2.
    QVERIFY(waitForEndMessages(answerer, 2));
    QCOMPARE(rowState(w, 0), QStringLiteral("Done"));
    QCOMPARE(rowState(w, 1), QStringLiteral("Skipped"));
    QCOMPARE(filesIn(outputFolder()), QStringList({ "gone.mp4", "mid.mp4", "short.mp4" }));
}

void TstBatch::cancelEndsEveryRunningFile()
{
    const QString shortClip = clip(1);
    QVERIFY2(!shortClip.isEmpty(), qPrintable(TestMedia::lastError()));
    // Four files with three at once: three long ones take the lanes and the short one is left
    // waiting, so cancel meets both kinds.
    auto window = windowWith({ { m_long, "a.mp4" },
                               { m_long, "b.mp4" },
                               { m_long, "c.mp4" },
                               { shortClip, "d.mp4" } },
                             3);
    QVERIFY(window);
    MvConverterWindow* w = window.get();
    Controller* controller = w->conversionController();
    JoScriptedMessageAnswerer answerer;
    QVERIFY(startBatch(w));
    // Cancelling earlier could find a file that has not started and would test less than three
    // running ones.
    QVERIFY(waitUntilConverting(controller, { 1, 2, 3 }));
    QCOMPARE(controller->runningCount(), 3);
    QCOMPARE(rowState(w, 3), QStringLiteral("Waiting"));

    QTest::mouseClick(button(w, "btnCancel"), Qt::LeftButton);
    QVERIFY(waitForEndMessages(answerer, 1));
    QVERIFY2(endMessage(answerer).contains(QLatin1String("canceled")),
             qPrintable(endMessage(answerer)));
    QVERIFY(!controller->isRunning());
    QCOMPARE(controller->runningCount(), 0);
    // The fourth row never started, yet it ends as canceled too.
    for (int row = 0; row < 4; ++row)
        QCOMPARE(rowState(w, row), QStringLiteral("Canceled"));
    // No output and no temporary file of any of the three.
    QVERIFY2(filesIn(outputFolder()).isEmpty(), qPrintable(filesIn(outputFolder()).join(", ")));
    // The window is ready for another batch after a cancel.
    QVERIFY(button(w, "btnConvert")->isEnabled());
}

// While paused no file moves on and no waiting file starts; after Continue they go on.
void TstBatch::pauseHoldsEveryRunningFile()
{
    const QString shortClip = clip(1);
    QVERIFY2(!shortClip.isEmpty(), qPrintable(TestMedia::lastError()));
    // The fourth file is there to show that a free start is not taken while the batch is paused.
    auto window = windowWith({ { m_long, "a.mp4" },
                               { m_long, "b.mp4" },
                               { m_long, "c.mp4" },
                               { shortClip, "d.mp4" } },
                             3);
    QVERIFY(window);
    MvConverterWindow* w = window.get();
    Controller* controller = w->conversionController();
    JoScriptedMessageAnswerer answerer;
    QVERIFY(startBatch(w));
    QVERIFY(waitUntilConverting(controller, { 1, 2, 3 }));

    QTest::mouseClick(button(w, "btnPause"), Qt::LeftButton);
    // Pausing is not immediate, so the figures below may be taken only once the controller reports
    // the paused state.
    QTRY_COMPARE_WITH_TIMEOUT(controller->state(), Controller::State_Paused, 30000);
    // Made after the pause has taken hold, so the spies count only what happens during it; both
    // have to stay at 0.
    QSignalSpy finished(controller, &Controller::taskFinished);
    QSignalSpy started(controller, &Controller::taskStarted);
    // The figures at the moment of the pause, compared again after the wait.
    const double done = controller->batchClock().done();
    const qint64 elapsed = controller->batchClock().elapsedMs();
    QList<int> percents;
    for (int number = 1; number <= 3; ++number)
        percents.append(controller->taskPercent(number));
    // Long enough that running conversions would have moved on visibly.
    QTest::qWait(1500);
    QCOMPARE(controller->batchClock().done(), done);
    // In 1500 ms of real time the batch's clock may move by less than 100, so paused time is not
    // counted as time spent.
    QVERIFY(qAbs(controller->batchClock().elapsedMs() - elapsed) < 100);
    for (int number = 1; number <= 3; ++number) {
        // Tasks start at 1 and the saved list at 0.
        QCOMPARE(controller->taskPercent(number), percents.at(number - 1));
        QVERIFY2(rowState(w, number - 1).startsWith(QLatin1String("Paused at")),
                 qPrintable(rowState(w, number - 1)));
    }
    QCOMPARE(finished.count(), 0);
    QCOMPARE(started.count(), 0);
    QCOMPARE(rowState(w, 3), QStringLiteral("Waiting"));
    keepScreenshot(w, QStringLiteral("batch_paused"));

    QTest::mouseClick(button(w, "btnContinue"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(controller->state(), Controller::State_Converting, 30000);
    // The state alone could change while the files still stand; the amount done has to grow past
    // its value at the pause.
    QTRY_VERIFY_WITH_TIMEOUT(controller->batchClock().done() > done, kConversionTimeoutMs);
    // Cancelling ends the test without converting the long clips to their end.
    QTest::mouseClick(button(w, "btnCancel"), Qt::LeftButton);
    QVERIFY(waitForEndMessages(answerer, 1));
    QVERIFY(filesIn(outputFolder()).isEmpty());
}

// Quitting while three convert stops all of them before the window goes; nothing is left.
void TstBatch::closingEndsEveryRunningFile()
{
    auto window = windowWith({ { m_long, "a.mp4" }, { m_long, "b.mp4" }, { m_long, "c.mp4" } }, 3);
    QVERIFY(window);
    Controller* controller = window->conversionController();
    QVERIFY(startBatch(window.get()));
    QVERIFY(waitUntilConverting(controller, { 1, 2, 3 }));
    // The Yes is for the question that closing brings up while files convert, so the answerer has
    // to exist before close is called.
    JoScriptedMessageAnswerer answerer{ QDialogButtonBox::Yes };
    // False would mean that the window refused to close.
    QVERIFY(window->close());
    // The window is destroyed before the folder is looked at, so whatever its end still removes is
    // gone by then. The controller pointer must not be used after this.
    window.reset();
    QVERIFY2(filesIn(outputFolder()).isEmpty(), qPrintable(filesIn(outputFolder()).join(", ")));
}

// Sources of one name in different folders, converting at the same time into one folder.
void TstBatch::sameNamesStayApart()
{
    // Three different lengths, so that each output can be traced to its source although the names
    // are alike.
    const QList<int> seconds{ 1, 3, 2 };
    QList<Source> sources;
    const QStringList folders{ "one", "two", "three" };
    for (int n = 0; n < seconds.size(); ++n) {
        const QString fixture = clip(seconds.at(n));
        QVERIFY2(!fixture.isEmpty(), qPrintable(TestMedia::lastError()));
        // The subfolder keeps the copies apart on disk while the file name stays the same for all
        // three.
        sources.append({ fixture, folders.at(n) + QStringLiteral("/clip.mp4") });
    }
    auto window = windowWith(sources, 3);
    QVERIFY(window);
    JoScriptedMessageAnswerer answerer;
    QVERIFY(startBatch(window.get()));
    QVERIFY(waitForEndMessages(answerer, 1));
    QVERIFY2(endMessage(answerer).contains(QLatin1String("3 converted, 0 failed")),
             qPrintable(endMessage(answerer)));
    // Names could hardly collide if the files ran one by one, so the test insists on three at
    // once.
    QCOMPARE(window->conversionController()->mostRunning(), 3);
    // In the list's order: the first file keeps the plain name and the later ones are numbered.
    // The folder listing below is sorted by name instead, where "(" comes before ".".
    const QStringList names{ "clip.mp4", "clip(1).mp4", "clip(2).mp4" };
    QCOMPARE(filesIn(outputFolder()), QStringList({ "clip(1).mp4", "clip(2).mp4", "clip.mp4" }));
    for (int n = 0; n < names.size(); ++n) {
        // The lengths expected are 1 s for clip.mp4, 3 s for clip(1).mp4 and 2 s for clip(2).mp4.
        const double length = durationOf(QDir(outputFolder()).filePath(names.at(n)));
        QVERIFY2(qAbs(length - seconds.at(n)) < 0.3,
                 qPrintable(QStringLiteral("%1: %2 s").arg(names.at(n)).arg(length)));
    }
}

void TstBatch::shortOutputIsDoneWithANote_data()
{
    // Both rows run the same checks, so the note must not depend on which way the file was
    // converted.
    QTest::addColumn<int>("filesAtOnce");
    // With one at a time the cut file converts on the runner; with two, beside it.
    QTest::newRow("on the runner") << 1;
    QTest::newRow("beside the runner") << 2;
}

void TstBatch::shortOutputIsDoneWithANote()
{
    QFETCH(int, filesAtOnce);
    const QString whole = clip(2);
    const QString cut = cutShortClip();
    QVERIFY2(!whole.isEmpty() && !cut.isEmpty(), qPrintable(TestMedia::lastError()));
    // The whole file is the control: it has to end without any of the marks checked on the cut
    // one.
    auto window = windowWith({ { whole, "whole.mp4" }, { cut, "cut.mkv" } }, filesAtOnce);
    QVERIFY(window);
    MvConverterWindow* w = window.get();
    JoScriptedMessageAnswerer answerer;
    QVERIFY(startBatch(w));
    QVERIFY(waitForEndMessages(answerer, 1));
    // A short output still counts as converted; only the note sets it apart.
    QVERIFY2(endMessage(answerer).contains(QLatin1String("2 converted, 0 failed")),
             qPrintable(endMessage(answerer)));
    QCOMPARE(rowState(w, 0), QStringLiteral("Done"));
    QCOMPARE(rowState(w, 1), QStringLiteral("Done"));
    QTreeWidgetItem* cutRow = batchList(w)->topLevelItem(1);
    QTreeWidgetItem* wholeRow = batchList(w)->topLevelItem(0);
    QVERIFY2(rowToolTip(w, 1).contains(QLatin1String("shorter than the source")),
             qPrintable(rowToolTip(w, 1)));
    QVERIFY(cutRow->toolTip(0).contains(QLatin1String("shorter than the source")));
    // The state column carries a flag beside its icon, and the two have to agree: both set for the
    // cut file, neither for the whole one.
    QVERIFY(cutRow->data(1, Qt::UserRole).toBool());
    QVERIFY(!cutRow->icon(1).isNull());
    keepScreenshot(w, QStringLiteral("batch_short_output_%1").arg(filesAtOnce));
    QVERIFY(rowToolTip(w, 0).isEmpty());
    QVERIFY(!wholeRow->data(1, Qt::UserRole).toBool());
    QVERIFY(wholeRow->icon(1).isNull());
    QVERIFY(w->conversionController()->taskNote(1).isEmpty());
    QVERIFY(!w->conversionController()->taskNote(2).isEmpty());
    // The source claims 4 s and holds about half of that. The bounds rule out both an output that
    // is nearly empty and one of full length; an unreadable file gives -1 and fails as well.
    const double length = durationOf(QDir(outputFolder()).filePath("cut.mp4"));
    QVERIFY2(length > 0.5 && length < 3.5, qPrintable(QString::number(length)));
}

// A copied trim is cut at the picture asked for (those up to the next key frame coded again),
// and the file's row says it is frame-exact.
void TstBatch::copiedTrimSaysItIsFrameExact()
{
    // The options force a key frame every 25 pictures and none in between. At 25 pictures a second
    // they fall at 0, 1, 2 and 3 s, which the count of recoded pictures below relies on.
    const QString source = TestMedia::make(
        QStringLiteral("batch_gop_4s.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=4", "-f", "lavfi", "-i",
          "sine=frequency=440:sample_rate=44100:duration=4", "-c:v", "libx264", "-preset",
          "ultrafast", "-g", "25", "-keyint_min", "25", "-sc_threshold", "0", "-pix_fmt",
          "yuv420p", "-c:a", "aac", "-shortest" });
    QVERIFY2(!source.isEmpty(), qPrintable(TestMedia::lastError()));
    auto window = windowWith({ { source, "gop.mp4" } }, 1);
    QVERIFY(window);
    MvConverterWindow* w = window.get();
    // The profile is looked up by its shown name, so the test stops at the next line if that name
    // changes.
    const QModelIndex copy =
        w->profileModel()->indexOfProfile(QStringLiteral("Keep original (copy streams) (MP4)"));
    QVERIFY(copy.isValid());
    QVERIFY(HostFixture::pickProfile(w->profileBox(), copy));
    QTRY_VERIFY(button(w, "btnApplyToAll")->isEnabled());
    QTest::mouseClick(button(w, "btnApplyToAll"), Qt::LeftButton);
    MvVideoModelItem* item = w->videoModel()->itemByModelIndex(w->videoModel()->index(0, 0));
    QVERIFY(item && item->input());
    // Confirms that the row took the profile; with any other, the file would be coded throughout
    // and the trim would not be a copy.
    QCOMPARE(item->profileIndex(), copy);
    // The trim is set on the item directly, without a dialog, and before the batch starts. It runs
    // from 1.4 to 3.0 s, so it begins between two key frames and ends on one.
    item->input()->trimStart = 1.4;
    item->input()->trimLength = 1.6;
    JoScriptedMessageAnswerer answerer;
    QVERIFY(startBatch(w));
    QVERIFY(waitForEndMessages(answerer, 1));
    QVERIFY2(endMessage(answerer).contains(QLatin1String("1 converted, 0 failed")),
             qPrintable(endMessage(answerer)));
    QCOMPARE(rowState(w, 0), QStringLiteral("Done"));
    // 1.4 s is picture 35 and the next key frame, at 2 s, is picture 50, so the 15 pictures from
    // 35 to 49 are coded again.
    const QString said = QStringLiteral("is frame-exact: 15 pictures coded again");
    QVERIFY2(rowToolTip(w, 0).contains(said), qPrintable(rowToolTip(w, 0)));
    QTreeWidgetItem* row = batchList(w)->topLevelItem(0);
    QVERIFY(row->toolTip(0).contains(said));
    // Good news, not a warning: the information sign, and no note.
    QCOMPARE(row->icon(1).pixmap(16).toImage(),
             batchList(w)->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16).toImage());
    // Remark and note are separate texts: this message has to arrive as the remark, while the
    // note, which the short output test expects for a cut file, stays empty.
    QVERIFY(w->conversionController()->taskRemark(1).contains(said));
    QVERIFY(w->conversionController()->taskNote(1).isEmpty());
}

// Supplies main with an application object, which the windows need. The moc include after it is
// required because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TstBatch)
#include "tst_batch.moc"
