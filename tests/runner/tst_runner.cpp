// The conversion runner over the real engine converter: a whole list driven as the host drives
// it, merged items, trims, pause, continue and cancel, the preview page, tasks that cannot
// start, and the release of the engine converter after its stop.

#include "runnerfixtures.h"

#include "model/mvhardwaresupport.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvmergeditem.h"
#include "preview/mvvideoconverter.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"

#include "framework/josettings.h"
#include "framework/joresourcemgr.h"
#include "controls/jovideoviewer.h"
#include "engine/mediaconverter.h"
#include "support/mediafacts.h"
#include "engine/mediarecords.h"
#include "support/testmedia.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace RunnerFixtures;
using Item = MvVideoModelItem;

namespace {

// Upper limit in milliseconds for one wait on the engine. RunnerHost::wait spends it on the whole
// batch, not on a single task.
constexpr int kConversionTimeoutMs = 120000;

// The states recorded by an item after one run. A cancelled run gives the same pair, so this alone
// does not tell a complete conversion from a cancelled one.
const QList<int> kConverted{ Item::State_Process, Item::State_Finish };

// Drives the runner as the host does: thread count and total length first, then for every
// output of the list setCurrentItem and onConvert, the next one from the convertStopped handler.
// An output row of an item with several outputs is converted with that item, not on its own.
class RunnerHost : public QObject
{
public:
    // One output of one item, with what the runner reported while converting it. The defaults
    // stand for a task that has not run yet.
    struct Task
    {
        // Borrowed from the model. The host dereferences it only before onConvert, so a test may
        // remove the item while its task is running.
        Item* item = nullptr;
        int output = 0;
        QString path;
        // Set either by a refused setCurrentItem, where no conversion is tried, or from the error
        // argument of convertStopped.
        bool error = false;
        bool canceled = false;
        int length = 0;
        // Page of the stacked widget at convertStarted: 0 for the viewer, 1 for the black picture.
        // It stays -1 if the task never started.
        int page = -1;
        QList<int> progress;
    };

    // Connects to the runner at once, so the host must exist before onConvert is called. Handlers
    // that a test connects later run after the host's own.
    RunnerHost(MvVideoConverter& runner, MvVideoModel& model)
        : m_runner(runner)
        , m_model(model)
    {
        // Continuing after a pause emits convertStarted too, so a paused task would add a second
        // "started" to events.
        connect(&m_runner, &MvVideoConverter::convertStarted, this, [this] {
            if (!m_current)
                return;
            events.append(QStringLiteral("started"));
            // Read at this moment because showAudioPriview was called just before onConvert and
            // the next task may choose another page.
            m_current->page = m_runner.findChild<QStackedWidget*>()->currentIndex();
        });
        connect(&m_runner, &MvVideoConverter::progressChanged, this, [this](int seconds) {
            if (m_current)
                m_current->progress.append(seconds);
        });
        // Not tied to the current task: the values of all tasks go into one list, which shows
        // whether the total runs on from one task to the next.
        connect(&m_runner, &MvVideoConverter::totalProgressChanged, this,
                [this](int seconds) { totalProgress.append(seconds); });
        connect(&m_runner, &MvVideoConverter::gotOutputLog, this,
                [this](const QString& line) { log.append(line); });
        connect(&m_runner, &MvVideoConverter::convertStopped, this, &RunnerHost::onStopped);
    }

    // Turns the list into tasks and starts the first one. It returns while that task is still
    // running; wait() then turns the event loop until the batch is done. An empty list sets
    // finished right away.
    void start(const QList<QModelIndex>& list, double totalLength, int threads = 2)
    {
        tasks.clear();
        for (const QModelIndex& index : list) {
            Item* item = m_model.itemByModelIndex(index);
            // inputList with no buffer serves as a count. Output rows have no inputs and are
            // dropped here, since the loop below already covers them through their item.
            if (!item || item->inputList(nullptr, 0) == 0)
                continue;
            // An item with two outputs gives two tasks with the same item and index, numbered 0
            // and 1.
            for (int n = 0; n < item->outputCount(true); ++n) {
                Task task;
                task.item = item;
                task.output = n;
                // Kept as a string so that a test can look for the file after the item itself has
                // gone.
                task.path = outputPath(item->output(n, true));
                tasks.append(task);
                m_indexes.append(index);
            }
        }
        m_runner.setConvertThreadCount(threads);
        m_runner.setTotalConvertLength(totalLength);
        m_next = 0;
        finished = false;
        startNext();
    }

    // Returns false when the batch has not finished within the time limit, so callers wrap it in
    // QVERIFY.
    bool wait()
    {
        return QTest::qWaitFor([this] { return finished; }, kConversionTimeoutMs);
    }

    QList<Task> tasks;
    QList<int> totalProgress;
    QStringList log;
    QStringList events;
    bool finished = false;

private:
    // Moves on to the next task. A task refused by setCurrentItem is marked as failed and skipped
    // by calling this method again, as no convertStopped will come for it.
    void startNext()
    {
        // Clearing m_current makes the handlers ignore later progress, and finished lets wait()
        // return.
        if (m_next >= tasks.size()) {
            m_current = nullptr;
            finished = true;
            return;
        }
        // Points into the storage of tasks, so nothing may be added to that list while a batch is
        // running.
        m_current = &tasks[m_next];
        const QModelIndex index = m_indexes.at(m_next++);
        if (!m_runner.setCurrentItem(index, m_current->output)) {
            m_current->error = true;
            startNext();
            return;
        }
        const COOutput* output = m_current->item->output(m_current->output, true);
        // Comes before onConvert so that the page is already right when convertStarted is handled.
        // A missing output counts as video.
        m_runner.showAudioPriview(output && output->audioOnly == 1);
        m_runner.onConvert();
    }

    // Stores the outcome of the current task and starts the next one from inside the signal
    // handler, so the runner must accept a new task during its own convertStopped.
    void onStopped(bool error, bool canceled)
    {
        events.append(QStringLiteral("stopped"));
        if (m_current) {
            m_current->error = error;
            m_current->canceled = canceled;
            // Must be read before startNext, because the next task gives the runner a new length.
            m_current->length = m_runner.getm_nConvertLength();
        }
        startNext();
    }

    MvVideoConverter& m_runner;
    MvVideoModel& m_model;
    QList<QModelIndex> m_indexes;
    Task* m_current = nullptr;
    int m_next = 0;
};

// Equal neighbours are allowed: 1, 1, 2 passes and 2, 1 fails. An empty list passes as well, so
// callers that need reports must check for them separately.
bool isNonDecreasing(const QList<int>& values)
{
    for (int i = 1; i < values.size(); ++i) {
        if (values.at(i) < values.at(i - 1))
            return false;
    }
    return true;
}

// The list of everything checked, prepared into folder.
QList<QModelIndex> prepareList(MvVideoModel* model, const QString& folder, double* total)
{
    QList<QModelIndex> list;
    *total = 0.0;
    DialogAnswers answers;
    // A refused preparation gives an empty list, which the callers notice through their check of
    // its size or of the tasks.
    if (!model->createConvertItemList(list, *total, nullptr, folder))
        list.clear();
    return list;
}

// Checks a written file by reading it back. The format needs only to be contained in the name
// found, and an empty codec name is expected for a kind of stream the file lacks. A failed check
// leaves this function only; the calling test runs on but is recorded as failed.
void compareFacts(const QString& path, const QString& format, const QString& video,
                  const QString& audio, double seconds)
{
    const MediaFacts facts = MediaFacts::read(path);
    QVERIFY2(facts.isValid(), qPrintable(path + QLatin1String(": ") + facts.error()));
    QVERIFY2(facts.formatName().contains(format), qPrintable(facts.formatName()));
    QCOMPARE(facts.codecName(QStringLiteral("video")), video);
    QCOMPARE(facts.codecName(QStringLiteral("audio")), audio);
    // Encoded files rarely last exactly as long as their source, so 0.15 s either way is accepted:
    // for 2.0 s expected, 2.1 passes and 2.2 fails.
    QVERIFY2(qAbs(facts.duration() - seconds) < 0.15,
             qPrintable(QStringLiteral("%1 lasts %2 s").arg(path).arg(facts.duration())));
}

// Runs handler at the first progress report of the runner, once.
void atFirstProgress(MvVideoConverter& runner, QObject* context, std::function<void()> handler)
{
    // Shared through a pointer because the lambda is not mutable and could not change a plain
    // captured bool. The connection itself stays until the runner or the context is destroyed.
    auto done = std::make_shared<bool>(false);
    QObject::connect(&runner, &MvVideoConverter::progressChanged, context,
                     [done, handler](int) {
                         // The flag is set before handler is called, so a progress report raised
                         // from within handler cannot run it a second time.
                         if (*done)
                             return;
                         *done = true;
                         handler();
                     });
}

} // namespace

// Qt Test runs the private slots as tests, once for every row of the matching _data slot. init and
// cleanup surround each row, while initTestCase runs once before them all.
class TstRunner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The panel
    void form();
    void pages_data();
    void pages();
    void screenInfo_data();
    void screenInfo();
    void currentItem_data();
    void currentItem();
    void totalLength();

    // Converting
    void wholeList();
    void mergedItem();
    void taskLength_data();
    void taskLength();
    void cancel();
    void pauseAndContinue();
    void previewShowsEngineFrames();
    void previewOffShowsNoFrames();
    void previewSwitchKeepsTheEngineInStep();
    void viewerFollows3DOutput();

    // Mends and robustness
    void startFailures_data();
    void startFailures();
    void converterReleasedAfterItsStop();
    void itemRemovedWhileConverting();
    void runnerDestroyedWhileConverting();

private:
    // Lives as long as the test object, so all tests share one settings folder, while their output
    // goes to a folder of their own.
    QTemporaryDir m_storage;
};

void TstRunner::initTestCase()
{
    QVERIFY(m_storage.isValid());
    // Asks for the media up front. If one cannot be made, Qt Test skips the tests and the message
    // gives the cause once, instead of a failure in each test.
    QVERIFY2(!clip().isEmpty() && !audio().isEmpty() && !clip3s().isEmpty()
                 && !longClip().isEmpty(),
             qPrintable(TestMedia::lastError()));
}

void TstRunner::init()
{
    // Keeps the tests away from the user's settings. The fixed zoom below is what makes the pixel
    // sizes compared in form() independent of the screen.
    JoSettings::setStorageDir(m_storage.path());
    JoResourceMgr::setZoomDPIOverride(1.0);
    // Both questions about the hardware are answered with no, so the results do not depend on the
    // machine that runs the tests.
    MvHardwareSupport::setAnswers([] { return false; }, [] { return false; });
}

void TstRunner::cleanup()
{
    // Takes back the answers set in init, so that they do not outlast the test.
    MvHardwareSupport::setAnswers({}, {});
    // Objects released with deleteLater are destroyed here rather than during a later test.
    // Deferred deletes have to be asked for by type when no event loop returns to handle them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- The panel ----------------------------------------------------------------------------

void TstRunner::form()
{
    // The widgets and layouts are found by object name, so renaming one in the panel makes this
    // test fail.
    MvVideoConverter runner;
    QCOMPARE(runner.size(), QSize(402, 302));
    QCOMPARE(runner.midLineWidth(), 3);
    auto* outer = runner.findChild<QVBoxLayout*>(QStringLiteral("verticalLayout"));
    auto* row = runner.findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout"));
    auto* stack = runner.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    auto* page = runner.findChild<QWidget*>(QStringLiteral("page"));
    auto* page2 = runner.findChild<QWidget*>(QStringLiteral("page_2"));
    auto* viewer = runner.findChild<JoVideoViewer*>(QStringLiteral("wdgPreview"));
    auto* black = runner.findChild<QLabel*>(QStringLiteral("wdgPreviewBlack"));
    QVERIFY(outer && row && stack && page && page2 && viewer && black);
    QCOMPARE(outer->spacing(), 0);
    QCOMPARE(outer->contentsMargins(), QMargins());
    QCOMPARE(row->spacing(), 0);
    for (const char* name : { "horizontalLayout_2", "horizontalLayout_3" }) {
        auto* layout = runner.findChild<QHBoxLayout*>(QLatin1String(name));
        QVERIFY2(layout, name);
        // A layout without explicit margins takes them from the style, which would push the fixed
        // 400x300 previews out of place.
        QCOMPARE(layout->contentsMargins(), QMargins());
    }
    QCOMPARE(stack->widget(0), page);
    QCOMPARE(stack->widget(1), page2);
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(viewer->parentWidget(), page);
    QCOMPARE(black->parentWidget(), page2);
    // Equal minimum and maximum sizes are what keep both pages from being resized by the layouts.
    for (QWidget* fixed : { static_cast<QWidget*>(viewer), static_cast<QWidget*>(black) }) {
        QCOMPARE(fixed->minimumSize(), QSize(400, 300));
        QCOMPARE(fixed->maximumSize(), QSize(400, 300));
    }
    const QImage picture = black->pixmap().toImage();
    QCOMPARE(picture.size(), QSize(400, 300));
    // Samples the first pixel, the last one and the centre. The alpha of 255 rules out a
    // transparent picture that only looks black on a dark background.
    for (const QPoint point : { QPoint(0, 0), QPoint(399, 299), QPoint(200, 150) })
        QCOMPARE(picture.pixelColor(point), QColor(0, 0, 0, 255));
}

void TstRunner::pages_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("page");
    // Page 0 holds the viewer and page 1 the black picture. The viewer is shown only with the
    // preview on and a video task.
    QTest::newRow("at start") << QStringList() << 0;
    QTest::newRow("preview off") << QStringList{ "preview off" } << 1;
    QTest::newRow("preview back on") << QStringList{ "preview off", "preview on" } << 0;
    QTest::newRow("audio") << QStringList{ "audio" } << 1;
    QTest::newRow("audio, then video") << QStringList{ "audio", "video" } << 0;
    // The two conditions are kept apart: going back to video must not bring the viewer up while
    // the preview is switched off.
    QTest::newRow("preview off, audio, video")
        << QStringList{ "preview off", "audio", "video" } << 1;
}

void TstRunner::pages()
{
    QFETCH(QStringList, steps);
    QFETCH(int, page);
    MvVideoConverter runner;
    for (const QString& step : steps) {
        if (step == QLatin1String("preview off"))
            runner.showPreview(false);
        else if (step == QLatin1String("preview on"))
            runner.showPreview(true);
        else
            runner.showAudioPriview(step == QLatin1String("audio"));
    }
    QCOMPARE(runner.findChild<QStackedWidget*>()->currentIndex(), page);
}

void TstRunner::screenInfo_data()
{
    // Modes 1 to 4 are the ones that set flags. Another value, such as 10 or -1, must clear all
    // three.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("is3D");
    QTest::addColumn<bool>("topBottom");
    QTest::addColumn<bool>("half");
    QTest::newRow("off") << 0 << false << false << false;
    QTest::newRow("side by side") << 1 << true << false << false;
    QTest::newRow("side by side half") << 2 << true << false << true;
    QTest::newRow("top and bottom") << 3 << true << true << false;
    QTest::newRow("top and bottom half") << 4 << true << true << true;
    QTest::newRow("anaglyph") << 10 << false << false << false;
    QTest::newRow("unknown") << -1 << false << false << false;
}

void TstRunner::screenInfo()
{
    QFETCH(int, mode);
    QFETCH(bool, is3D);
    QFETCH(bool, topBottom);
    QFETCH(bool, half);
    // The flags start as the opposite of what is expected, so one left unwritten fails. For mode 2
    // they go in as false, true, false and must come out as true, false, true.
    bool a = !is3D;
    bool b = !topBottom;
    bool c = !half;
    MvVideoConverter::getOutput3DScreenInfo(mode, a, b, c);
    QCOMPARE(a, is3D);
    QCOMPARE(b, topBottom);
    QCOMPARE(c, half);
}

void TstRunner::currentItem_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("invalid index") << "invalid" << false;
    QTest::newRow("index of another model") << "other model" << false;
    QTest::newRow("item of the model") << "item" << true;
}

void TstRunner::currentItem()
{
    QFETCH(QString, index);
    QFETCH(bool, accepted);
    RunnerModel runner;
    RunnerVideoItem* first = runner.addFile(clip(), kMp4);
    RunnerVideoItem* second = runner.addFile(clip3s(), kMp4);
    QVERIFY(first && second);
    MvVideoConverter panel;
    // With an item already set, the test can tell that a refused index leaves the old one in place
    // instead of clearing it.
    QVERIFY(panel.setCurrentItem(runner.indexOf(first), 0));

    QStandardItemModel other;
    other.appendRow(new QStandardItem(QStringLiteral("row")));
    // Stays invalid for the "invalid index" row, which matches neither branch below.
    QModelIndex chosen;
    if (index == QLatin1String("other model"))
        chosen = other.index(0, 0);
    else if (index == QLatin1String("item"))
        chosen = runner.indexOf(second);
    QCOMPARE(panel.setCurrentItem(chosen, 1), accepted);
    QCOMPARE(panel.getm_pMvVMItem(), accepted ? static_cast<Item*>(second) : first);
    // Choosing an item does not work out a length yet; start and length remain 0.
    QCOMPARE(panel.getm_nConvertStart(), 0);
    QCOMPARE(panel.getm_nConvertLength(), 0);
}

void TstRunner::totalLength()
{
    MvVideoConverter runner;
    runner.setTotalConvertLength(12.9);
    // The fraction is cut off, not rounded: 12.9 becomes 12.
    QCOMPARE(runner.getm_nConvertTotal(), 12);
    QCOMPARE(runner.getm_nConvertFinish(), 0);
    // An empty set of inputs counts as prepared, even without a buffer or an output.
    QVERIFY(runner.prepareInputs(nullptr, 0, nullptr));
}

// ---- Converting ---------------------------------------------------------------------------

void TstRunner::wholeList()
{
    RunnerModel runner;
    MvVideoModel* model = runner.model();
    RunnerVideoItem* video = runner.addFile(clip(), kMp4);
    RunnerVideoItem* sound = runner.addFile(audio(), kMp3);
    RunnerVideoItem* twoOutputs = runner.addFile(clip3s(), kMp4);
    RunnerVideoItem* unchecked = runner.addFile(clip(), kMp4);
    QVERIFY(video && sound && twoOutputs && unchecked);
    // The second output has the same base name as the source and differs from the first by its
    // extension, so both files fit in one folder.
    twoOutputs->addOutputItem()->setProfileWithName(runner.profile(kMkv), twoOutputs->name());
    unchecked->setCheckState(Qt::Unchecked);
    QTemporaryDir folder;
    double total = 0.0;
    const QList<QModelIndex> list = prepareList(model, folder.path(), &total);
    // Three checked items plus the two output rows of the item with two outputs. The host drops
    // those rows and makes 1 + 1 + 2 = 4 tasks.
    QCOMPARE(list.size(), 5);

    MvVideoConverter panel;
    RunnerHost host(panel, *model);
    host.start(list, total);
    QVERIFY(host.wait());

    QCOMPARE(host.tasks.size(), 4);
    const QList<Item*> converted{ video, sound, twoOutputs, twoOutputs };
    int lengths = 0;
    for (int i = 0; i < host.tasks.size(); ++i) {
        const RunnerHost::Task& task = host.tasks.at(i);
        QCOMPARE(task.item, converted.at(i));
        QVERIFY2(!task.error && !task.canceled, qPrintable(host.log.join(QLatin1Char('\n'))));
        QVERIFY(!task.progress.isEmpty());
        QVERIFY(isNonDecreasing(task.progress));
        // The last report may stay below the task's length, so only the upper limit is checked.
        QVERIFY(task.progress.last() <= task.length);
        // Only the sound task shows the black page, and the video task after it must bring the
        // viewer back.
        QCOMPARE(task.page, task.item == sound ? 1 : 0);
        lengths += task.length;
    }
    QCOMPARE(host.events.count(QStringLiteral("started")), 4);
    QCOMPARE(host.events.count(QStringLiteral("stopped")), 4);
    QCOMPARE(host.tasks.at(0).length, 2);
    QCOMPARE(host.tasks.at(2).length, 3);
    // The total runs through the batch without going back, against the total set.
    QCOMPARE(panel.getm_nConvertTotal(), int(total));
    // Finished tasks add their whole length, even where the last progress report fell short of it.
    QCOMPARE(panel.getm_nConvertFinish(), lengths);
    QVERIFY(isNonDecreasing(host.totalProgress));
    QVERIFY(host.totalProgress.last() <= lengths);
    // Proves that the total carries over. Counting afresh for each task, it would end at no more
    // than the 3 s of the last one, below the first two tasks together.
    QVERIFY(host.totalProgress.last() > host.tasks.at(0).length + host.tasks.at(1).length);

    QCOMPARE(video->states, kConverted);
    QCOMPARE(sound->states, kConverted);
    // The item goes through both states once for each of its outputs.
    QCOMPARE(twoOutputs->states, kConverted + kConverted);
    QVERIFY(unchecked->states.isEmpty());

    compareFacts(host.tasks.at(0).path, QStringLiteral("mp4"), QStringLiteral("h264"),
                 QStringLiteral("aac"), 2.0);
    compareFacts(host.tasks.at(1).path, QStringLiteral("mp3"), QString(), QStringLiteral("mp3"),
                 2.0);
    compareFacts(host.tasks.at(2).path, QStringLiteral("mp4"), QStringLiteral("h264"),
                 QStringLiteral("aac"), 3.0);
    compareFacts(host.tasks.at(3).path, QStringLiteral("matroska"), QStringLiteral("h264"),
                 QStringLiteral("aac"), 3.0);
    QCOMPARE(QFileInfo(host.tasks.at(3).path).fileName(), twoOutputs->name() + ".mkv");
    // One file for each task and nothing else, so no temporary file is left visible in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 4);
}

void TstRunner::mergedItem()
{
    RunnerModel runner;
    MvVideoModel* model = runner.model();
    RunnerVideoItem* first = runner.addFile(clip(), kMp4);
    RunnerVideoItem* second = runner.addFile(clip3s(), kMp4);
    QVERIFY(first && second);
    QVERIFY(model->appendMergedItem({ runner.indexOf(first), runner.indexOf(second) }));
    // The two files take rows 0 and 1, so the merged item is found in row 2.
    auto* merged = qobject_cast<MvMergedItem*>(model->rootItem()->item(2));
    QVERIFY(merged);
    // Leaves the merged item as the only checked one; otherwise its sources would be converted on
    // their own as well.
    first->setCheckState(Qt::Unchecked);
    second->setCheckState(Qt::Unchecked);
    QTemporaryDir folder;
    double total = 0.0;
    const QList<QModelIndex> list = prepareList(model, folder.path(), &total);
    QCOMPARE(list, QList<QModelIndex>{ runner.indexOf(merged) });

    MvVideoConverter panel;
    RunnerHost host(panel, *model);
    host.start(list, total);
    QVERIFY(host.wait());
    QCOMPARE(host.tasks.size(), 1);
    QVERIFY2(!host.tasks.first().error, qPrintable(host.log.join(QLatin1Char('\n'))));
    // The lengths of the sources add up: 2 + 3 = 5 seconds.
    QCOMPARE(host.tasks.first().length, 5);
    // Uses the measured durations of the sources, because small differences from 2 and 3 seconds
    // add up in the merged file.
    compareFacts(host.tasks.first().path, QStringLiteral("mp4"), QStringLiteral("h264"),
                 QStringLiteral("aac"), first->input()->mediaInfo.duration
                     + second->input()->mediaInfo.duration);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

void TstRunner::taskLength_data()
{
    QTest::addColumn<double>("trimLength");
    QTest::addColumn<int>("length");
    QTest::addColumn<double>("seconds");
    QTest::newRow("whole source") << 0.0 << 2 << 2.0;
    // A trim shorter than 0.5 s is ignored and the whole source is converted.
    QTest::newRow("trim below half a second") << 0.3 << 2 << 2.0;
    QTest::newRow("one second") << 1.0 << 1 << 1.0;
    // A trim of 0.6 s is applied, but its length in whole seconds is reported as 1, not 0.
    QTest::newRow("under one second") << 0.6 << 1 << 0.6;
}

void TstRunner::taskLength()
{
    QFETCH(double, trimLength);
    QFETCH(int, length);
    QFETCH(double, seconds);
    RunnerModel runner;
    RunnerVideoItem* item = runner.addFile(clip(), kMp4);
    QVERIFY(item);
    // Set in every row. Where the trim length is too short, the start must be ignored too: the
    // result lasts 2.0 s, not 1.5 s.
    item->input()->trimStart = 0.5;
    item->input()->trimLength = trimLength;
    QTemporaryDir folder;
    double total = 0.0;
    const QList<QModelIndex> list = prepareList(runner.model(), folder.path(), &total);
    QCOMPARE(list.size(), 1);

    MvVideoConverter panel;
    RunnerHost host(panel, *runner.model());
    host.start(list, total);
    QVERIFY(host.wait());
    QVERIFY2(!host.tasks.first().error, qPrintable(host.log.join(QLatin1Char('\n'))));
    QCOMPARE(host.tasks.first().length, length);
    QCOMPARE(panel.getm_nConvertFinish(), length);
    // Repeats the limit of half a second: below it the file must last as long as the source,
    // otherwise as long as the trim.
    const double expected = trimLength < 0.5 ? item->input()->mediaInfo.duration : seconds;
    compareFacts(host.tasks.first().path, QStringLiteral("mp4"), QStringLiteral("h264"),
                 QStringLiteral("aac"), expected);
}

// A cancelled task counts as done: the item is finished, its length reaches the total, and
// nothing stays under the output's name.
void TstRunner::cancel()
{
    RunnerModel runner;
    RunnerVideoItem* item = runner.addFile(longClip(), kMp4);
    RunnerVideoItem* other = runner.addFile(clip(), kMp4);
    QVERIFY(item && other);
    other->setCheckState(Qt::Unchecked);
    // Compared at the end to show that removing the unfinished output did not touch the source.
    const qint64 sourceSize = QFileInfo(longClip()).size();
    QTemporaryDir folder;
    double total = 0.0;
    const QList<QModelIndex> list = prepareList(runner.model(), folder.path(), &total);
    QCOMPARE(list.size(), 1);

    MvVideoConverter panel;
    RunnerHost host(panel, *runner.model());
    // Starts as true, so the check below also fails if the handler was never run.
    bool switched = true;
    atFirstProgress(panel, this, [&] {
        // The running task keeps its item.
        switched = panel.setCurrentItem(runner.indexOf(other), 0);
        // Called from inside the runner's own progress signal, which must be able to bear it.
        panel.onCancel();
    });
    host.start(list, total);
    QVERIFY(host.wait());
    QVERIFY(!switched);
    QCOMPARE(panel.getm_pMvVMItem(), static_cast<Item*>(item));
    const RunnerHost::Task& task = host.tasks.first();
    QVERIFY(!task.error);
    QVERIFY(task.canceled);
    // The full 30 seconds of the clip, although the task was stopped at its first progress report.
    QCOMPARE(task.length, 30);
    QCOMPARE(item->states, kConverted);
    QCOMPARE(panel.getm_nConvertFinish(), 30);
    QVERIFY(!QFileInfo::exists(task.path));
    // Hidden files are listed as well, so a partial file under another name would be found.
    QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QCOMPARE(QFileInfo(longClip()).size(), sourceSize);
}

void TstRunner::pauseAndContinue()
{
    RunnerModel runner;
    RunnerVideoItem* item = runner.addFile(longClip(), kMp4);
    QVERIFY(item);
    QTemporaryDir folder;
    double total = 0.0;
    const QList<QModelIndex> list = prepareList(runner.model(), folder.path(), &total);

    MvVideoConverter panel;
    RunnerHost host(panel, *runner.model());
    QSignalSpy paused(&panel, &MvVideoConverter::convertPaused);
    QSignalSpy started(&panel, &MvVideoConverter::convertStarted);
    atFirstProgress(panel, this, [&] { panel.onPause(); });
    host.start(list, total);
    // wait() looks for a signal emitted from now on. This works because the first progress report,
    // and the pause with it, comes only when the event loop runs.
    QVERIFY(paused.wait(kConversionTimeoutMs));
    QCOMPARE(item->states, QList<int>({ Item::State_Process, Item::State_Paused }));
    panel.onContinue();
    // A second convertStarted shows that the engine is running again. Cancelling before it would
    // not test the continuation.
    QTRY_COMPARE_WITH_TIMEOUT(started.size(), 2, kConversionTimeoutMs);
    panel.onCancel();
    QVERIFY(host.wait());
    QCOMPARE(item->states, QList<int>({ Item::State_Process, Item::State_Paused,
                                        Item::State_Process, Item::State_Finish }));
    QVERIFY(host.tasks.first().canceled);
    // Nothing to pause or cancel any more.
    panel.onPause();
    panel.onCancel();
    // The two calls above found no running task, so the count is still that of the one real pause.
    QCOMPARE(paused.size(), 1);
}

void TstRunner::previewShowsEngineFrames()
{
    RunnerModel runner;
    RunnerVideoItem* item = runner.addFile(longClip(), kMp4);
    QVERIFY(item);
    QTemporaryDir folder;
    double total = 0.0;
    const QList<QModelIndex> list = prepareList(runner.model(), folder.path(), &total);

    MvVideoConverter panel;
    auto* viewer = panel.findChild<JoVideoViewer*>(QStringLiteral("wdgPreview"));
    RunnerHost host(panel, *runner.model());
    host.start(list, total);
    // Waits for the first picture only; the long clip leaves enough time to look at the viewer
    // before the task ends.
    QTRY_VERIFY_WITH_TIMEOUT(!viewer->currentFrame().isNull(), kConversionTimeoutMs);
    // 16:9 frames fitted into the 400x300 viewer.
    QCOMPARE(viewer->inputVideoSize(), QSize(400, 225));
    QCOMPARE(viewer->currentFrame().size(), QSize(400, 225));
    QVERIFY(!viewer->is3DInput());
    QCOMPARE(panel.findChild<QStackedWidget*>()->currentIndex(), 0);
    // Ends the task early, as the rest of the clip adds nothing to the test.
    panel.onCancel();
    QVERIFY(host.wait());
}

void TstRunner::previewOffShowsNoFrames()
{
    RunnerModel runner;
    RunnerVideoItem* item = runner.addFile(clip3s(), kMp4);
    QVERIFY(item);
    QTemporaryDir folder;
    double total = 0.0;
    const QList<QModelIndex> list = prepareList(runner.model(), folder.path(), &total);

    MvVideoConverter panel;
    auto* viewer = panel.findChild<JoVideoViewer*>(QStringLiteral("wdgPreview"));
    // Switched off before the start, so the conversion has no moment at which a picture could be
    // let through.
    panel.showPreview(false);
    RunnerHost host(panel, *runner.model());
    host.start(list, total);
    QVERIFY(host.wait());
    // The task must have succeeded; after a failed one, an empty viewer would prove nothing.
    QVERIFY(!host.tasks.first().error);
    QVERIFY(viewer->currentFrame().isNull());
    QCOMPARE(panel.findChild<QStackedWidget*>()->currentIndex(), 1);
}

// The engine only toggles its pictures: switching the preview on while it is on must not
// turn them off.
void TstRunner::previewSwitchKeepsTheEngineInStep()
{
    RunnerModel runner;
    RunnerVideoItem* item = runner.addFile(longClip(), kMp4);
    QVERIFY(item);
    QTemporaryDir folder;
    double total = 0.0;
    const QList<QModelIndex> list = prepareList(runner.model(), folder.path(), &total);

    MvVideoConverter panel;
    auto* viewer = panel.findChild<JoVideoViewer*>(QStringLiteral("wdgPreview"));
    RunnerHost host(panel, *runner.model());
    host.start(list, total);
    QTRY_VERIFY_WITH_TIMEOUT(!viewer->currentFrame().isNull(), kConversionTimeoutMs);
    panel.showPreview(true);
    // Removes the picture already shown, so that the next one found must have been sent after the
    // repeated showPreview(true).
    panel.clearWidget();
    QVERIFY(viewer->currentFrame().isNull());
    QTRY_VERIFY_WITH_TIMEOUT(!viewer->currentFrame().isNull(), kConversionTimeoutMs);
    // The page changes at once, without waiting for the running task to end.
    panel.showPreview(false);
    QCOMPARE(panel.findChild<QStackedWidget*>()->currentIndex(), 1);
    panel.onCancel();
    QVERIFY(host.wait());
}

void TstRunner::viewerFollows3DOutput()
{
    RunnerModel runner;
    RunnerVideoItem* item = runner.addFile(clip(), kMp4);
    QVERIFY(item);
    CIInput* record = item->input();
    record->flags |= CI_FLAG_3D;
    // Type 4 is top and bottom, half size, in the table of screenInfo, hence the three flags
    // expected from the viewer below.
    record->video3D.output3DType = 4;
    record->video3D.depth = 10;
    QTemporaryDir folder;
    double total = 0.0;
    const QList<QModelIndex> list = prepareList(runner.model(), folder.path(), &total);

    MvVideoConverter panel;
    auto* viewer = panel.findChild<JoVideoViewer*>(QStringLiteral("wdgPreview"));
    RunnerHost host(panel, *runner.model());
    host.start(list, total);
    // Checked before the event loop runs again: the viewer must be set up by the time onConvert
    // returns, ahead of the first picture.
    QVERIFY(viewer->is3DInput());
    QVERIFY(viewer->isTopBottomInput());
    QVERIFY(viewer->isHalfInput());
    // The whole 400x300 area, unlike the 400x225 of the plain 16:9 output in
    // previewShowsEngineFrames.
    QCOMPARE(viewer->inputVideoSize(), QSize(400, 300));
    QVERIFY(host.wait());
    QVERIFY2(!host.tasks.first().error, qPrintable(host.log.join(QLatin1Char('\n'))));
}

// ---- Mends and robustness -----------------------------------------------------------------

void TstRunner::startFailures_data()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("no current item") << "no item";
    QTest::newRow("an output row, no source") << "output row";
    QTest::newRow("output never prepared") << "unprepared";
    QTest::newRow("engine refuses to start") << "engine busy";
}

// A task that cannot start still ends with convertStopped (error set), after onConvert has
// returned; the runner then converts the next task as usual.
void TstRunner::startFailures()
{
    QFETCH(QString, cause);
    RunnerModel runner;
    MvVideoModel* model = runner.model();
    RunnerVideoItem* good = runner.addFile(clip(), kMp4);
    RunnerVideoItem* failing = runner.addFile(clip3s(), kMp4);
    QVERIFY(good && failing);
    QTemporaryDir folder;
    // Unchecked during the preparation so that its output is left unprepared, then checked again.
    // Only good can be converted.
    failing->setCheckState(Qt::Unchecked);
    double total = 0.0;
    QCOMPARE(prepareList(model, folder.path(), &total).size(), 1);
    failing->setCheckState(Qt::Checked);

    MvVideoConverter panel;
    MvVideoItem longSource(model);
    QPointer<MediaConverter> busy;
    QModelIndex index = runner.indexOf(failing);
    if (cause == QLatin1String("output row")) {
        // The second output gives the item an output row of its own. That row is a valid index of
        // the model but has no source to convert.
        failing->addOutputItem()->setProfileWithName(runner.profile(kMkv), QStringLiteral("x"));
        index = model->itemIndex(failing->outputItem(1), 0);
    } else if (cause == QLatin1String("engine busy")) {
        // Uses the prepared item, so that the refusal comes from the engine and not from a missing
        // preparation.
        index = runner.indexOf(good);
        QString message;
        QVERIFY(longSource.loadFromFile(longClip(), message, false, runner.profile(kMp4)));
        panel.setConverterFactory([&busy, &folder, &longSource, good] {
            // A converter already at work refuses Init.
            auto* converter = new MediaConverter;
            // A copy of the record, so that the other path goes to the busy converter only and
            // good keeps its own for the last part of the test.
            COOutput output = *good->output(0, true);
            copyRecordString(output.filePath,
                             (QStringLiteral("ufile:") + folder.filePath("busy.mp4")).toUtf8());
            converter->AddTask(&output, longSource.input());
            converter->Start();
            // The pointer becomes null when the converter is destroyed, which is how the test sees
            // its release.
            busy = converter;
            return converter;
        });
    }
    if (cause != QLatin1String("no item"))
        QVERIFY(panel.setCurrentItem(index, 0));

    QSignalSpy started(&panel, &MvVideoConverter::convertStarted);
    QSignalSpy stopped(&panel, &MvVideoConverter::convertStopped);
    QSignalSpy log(&panel, &MvVideoConverter::gotOutputLog);
    panel.onConvert();
    // The failure must not be reported from within onConvert. Until the event loop runs, the panel
    // counts as converting.
    QCOMPARE(stopped.size(), 0);
    QVERIFY(panel.isConverting());
    // A second call in this interval must be ignored: exactly one convertStopped and one log line
    // are expected afterwards.
    panel.onConvert();
    QVERIFY(stopped.wait(10000));
    QCOMPARE(stopped.size(), 1);
    QCOMPARE(stopped.first(), QVariantList({ true, false }));
    QVERIFY(started.isEmpty());
    QCOMPARE(log.size(), 1);
    QVERIFY(!log.first().first().toString().isEmpty());
    QVERIFY(!panel.isConverting());
    // The item goes straight to the error state, without State_Process before it.
    if (cause == QLatin1String("unprepared"))
        QCOMPARE(failing->states, QList<int>{ Item::State_Error });
    if (cause == QLatin1String("engine busy")) {
        QCOMPARE(good->states, QList<int>{ Item::State_Error });
        // Carries out the deferred delete now, so that the pointer and the unfinished file can be
        // checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(busy.isNull());
        QVERIFY(!QFileInfo::exists(folder.filePath("busy.mp4")));
        // An empty factory brings back the ordinary converter, which the conversion below needs.
        panel.setConverterFactory({});
        // Drops the recorded error, so that the comparison with kConverted sees the second run
        // only.
        good->states.clear();
    }

    // The same panel goes on with a task that can run.
    QVERIFY(panel.setCurrentItem(runner.indexOf(good), 0));
    panel.onConvert();
    QVERIFY(stopped.wait(kConversionTimeoutMs));
    QCOMPARE(stopped.last(), QVariantList({ false, false }));
    QCOMPARE(good->states, kConverted);
    QVERIFY(QFileInfo::exists(outputPath(good->output(0, true))));
}

// The engine converter is not deleted inside its own stop signal: it lives on through the
// runner's convertStopped and goes once the event loop runs.
void TstRunner::converterReleasedAfterItsStop()
{
    RunnerModel runner;
    RunnerVideoItem* item = runner.addFile(clip(), kMp4);
    QVERIFY(item);
    QTemporaryDir folder;
    double total = 0.0;
    QCOMPARE(prepareList(runner.model(), folder.path(), &total).size(), 1);

    MvVideoConverter panel;
    QPointer<MediaConverter> engine;
    // Both flags start with the value that fails, so the checks also prove that the handler ran.
    bool aliveAtStop = false;
    bool busyAtStop = true;
    // The converter is a child of the panel and can be found once the conversion has started.
    connect(&panel, &MvVideoConverter::convertStarted, this,
            [&] { engine = panel.findChild<MediaConverter*>(); });
    connect(&panel, &MvVideoConverter::convertStopped, this, [&] {
        aliveAtStop = !engine.isNull();
        busyAtStop = panel.isConverting();
    });
    QSignalSpy stopped(&panel, &MvVideoConverter::convertStopped);
    QVERIFY(panel.setCurrentItem(runner.indexOf(item), 0));
    panel.onConvert();
    QVERIFY(stopped.wait(kConversionTimeoutMs));
    QVERIFY(aliveAtStop);
    QVERIFY(!busyAtStop);
    // Stands in for the event loop of a running program, which would carry out the deferred delete
    // by itself.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(engine.isNull());
    QVERIFY(panel.findChildren<MediaConverter*>().isEmpty());
}

void TstRunner::itemRemovedWhileConverting()
{
    RunnerModel runner;
    RunnerVideoItem* item = runner.addFile(longClip(), kMp4);
    QVERIFY(item);
    QTemporaryDir folder;
    double total = 0.0;
    const QList<QModelIndex> list = prepareList(runner.model(), folder.path(), &total);
    // Taken before the start, because the output record belongs to the item that is about to be
    // removed.
    const QString path = outputPath(item->output(0, true));

    MvVideoConverter panel;
    RunnerHost host(panel, *runner.model());
    atFirstProgress(panel, this, [&] {
        MvVideoModelItem* next = nullptr;
        // A failed check here leaves the lambda only, so onCancel would be skipped and the clip
        // converted to its end.
        QVERIFY(runner.model()->removeIndex(runner.indexOf(item), next));
        panel.onCancel();
    });
    host.start(list, total);
    QVERIFY(host.wait());
    QVERIFY(host.tasks.first().canceled);
    // The panel must let go of the removed item, while the cancelled task still ends with
    // convertStopped.
    QVERIFY(!panel.getm_pMvVMItem());
    QVERIFY(!QFileInfo::exists(path));
}

void TstRunner::runnerDestroyedWhileConverting()
{
    RunnerModel runner;
    RunnerVideoItem* item = runner.addFile(longClip(), kMp4);
    QVERIFY(item);
    QTemporaryDir folder;
    double total = 0.0;
    QCOMPARE(prepareList(runner.model(), folder.path(), &total).size(), 1);

    // Held by pointer so that the panel can be destroyed in the middle of the test, while the
    // model is still there.
    auto panel = std::make_unique<MvVideoConverter>();
    QSignalSpy progress(panel.get(), &MvVideoConverter::progressChanged);
    QVERIFY(panel->setCurrentItem(runner.indexOf(item), 0));
    panel->onConvert();
    // A first progress report shows that the engine is at work, so the destruction really meets a
    // running conversion.
    QVERIFY(progress.wait(kConversionTimeoutMs));
    panel.reset();
    // Delivers what was still queued when the panel went; none of it may reach the destroyed
    // object.
    QCoreApplication::processEvents();
    // Destroying the panel must also remove the partial output, hidden files included.
    QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// Creates the QApplication that the widgets need and runs the tests. The include below brings in
// the meta-object code, which a Q_OBJECT class declared in a source file requires.
QTEST_MAIN(TstRunner)
#include "tst_runner.moc"
