// Conversions run from the converter window as a person runs them: real files added to the
// list, a profile picked, an output folder typed, Convert pressed, and the files that come out
// read back with the probe tool.

#include "hostfixture.h"

#include "host/mvconversioncontroller.h"
#include "host/mvconversionpanel.h"
#include "host/mvconverterwindow.h"
#include "host/mvoutputfolderbar.h"

#include "preview/mvvideoconverter.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "view/mvvideoview.h"

#include "profiles/mvprofilebox.h"
#include "profiles/mvprofilemodel.h"

#include "framework/jodialogbase.h"
#include "framework/joscriptedmessageanswerer.h"
#include "support/mediafacts.h"
#include "support/testmedia.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Item = MvVideoModelItem;
using Controller = MvConversionController;

namespace {

// Five minutes as the limit of a wait; a normal run ends as soon as its condition holds.
constexpr int kConversionTimeoutMs = 300 * 1000;

// Null when the window has no push button of that object name, so the names used in the tests must
// match those set in the window.
QPushButton* button(QWidget* window, const char* name)
{
    return window->findChild<QPushButton*>(QLatin1String(name));
}

void typeOutputFolder(MvConverterWindow* window, const QString& folder)
{
    auto* edit = window->findChild<QLineEdit*>(QStringLiteral("editOutputFolder"));
    edit->setFocus();
    // Selecting everything makes the typed path replace whatever folder the edit already shows.
    // Return then ends the entry as it would for a person.
    edit->selectAll();
    QTest::keyClicks(edit, QDir::toNativeSeparators(folder));
    QTest::keyClick(edit, Qt::Key_Return);
}

// The message the window shows when a batch has ended; empty while there is none.
QString endMessage(const JoScriptedMessageAnswerer& answerer)
{
    // The answerer records every message box, including questions such as the one about creating a
    // folder, so the kind and the title pick out the message that ends the batch.
    for (const JoMessageBoxRequest& request : answerer.requests()) {
        if (request.kind == JoMessageBoxRequest::Information
            && request.title == QLatin1String("Conversion"))
            return request.text;
    }
    return QString();
}

bool waitForEndMessage(const JoScriptedMessageAnswerer& answerer)
{
    // Waits with the event loop running, which the conversion and the window need to make
    // progress.
    return QTest::qWaitFor([&answerer] { return !endMessage(answerer).isEmpty(); },
                           kConversionTimeoutMs);
}

QStringList filesIn(const QString& folder)
{
    // Hidden files are listed too, so a temporary file left by a conversion shows up in every
    // comparison. The order is case sensitive: "Merge.mp4" comes before "a.mp4".
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, which never equals the non-empty content the
    // overwrite test compares with.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString logText(MvConverterWindow* window)
{
    return window->findChild<QPlainTextEdit*>(QStringLiteral("logView"))->toPlainText();
}

// Scripted answers for the overwrite question; every other dialog runs for real.
class OverwriteAnswer
{
public:
    // Takes effect on construction and lasts as long as the object. The lambda keeps a pointer to
    // this object, so it must stay where it was created.
    explicit OverwriteAnswer(int answer)
    {
        m_previous = JoDialogBase::setExecAnswerer([this, answer](JoDialogBase* dialog,
                                                                  int* result) {
            // Dialogs are told apart by their class name, so the check needs no header of the
            // dialog. Returning false passes a dialog on to be shown as usual.
            if (QLatin1String(dialog->metaObject()->className())
                != QLatin1String("MvConvertFileOverwriteDlg"))
                return false;
            // Noted before answering, so a test can check how often the question came and which
            // file it named.
            if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("labelMessage")))
                questions.append(label->text());
            *result = answer;
            return true;
        });
    }
    // Puts back the answerer found on construction, so that objects in nested scopes undo
    // themselves in the right order.
    ~OverwriteAnswer() { JoDialogBase::setExecAnswerer(m_previous); }

    QStringList questions;

private:
    JoDialogBase::ExecAnswerer m_previous;
};

} // namespace

// The media files are made once for the whole class, while each test row gets a fresh work folder
// for its sources, output and settings. The tests copy the media before using them, so one may
// delete a source without harm to the others.
class TstHostConversion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addFolderPickProfileConvert();
    void twoOutputsAndMergedItem();
    void overwriteAsks_data();
    void overwriteAsks();
    void pauseContinueCancel_data();
    void pauseContinueCancel();
    void closingWhileConvertingAsks();
    void missingSourceCountsAsFailed();
    void rowRemovedBeforeItsTurn();

private:
    QString outputFolder() const;

    QTemporaryDir m_mediaDir;
    // A pointer, so that init can create a new folder and cleanup can delete it around each row.
    std::unique_ptr<QTemporaryDir> m_workDir;
    QString m_video;
    QString m_videoOnly;
    QString m_long;
};

void TstHostConversion::initTestCase()
{
    // Comes first: window settings and resources must point at the test folders before any window
    // is built.
    HostFixture::prepareProgram();
    QVERIFY(m_mediaDir.isValid());
    m_video = TestMedia::videoWithAudio();
    m_videoOnly = TestMedia::videoOnly();
    m_long = HostFixture::longClip();
    // An empty path means that a clip could not be made; stopping here reports the reason once
    // instead of failing every test with it.
    QVERIFY2(!m_video.isEmpty() && !m_videoOnly.isEmpty() && !m_long.isEmpty(),
             qPrintable(TestMedia::lastError()));
}

void TstHostConversion::init()
{
    // Runs before every test function and data row. Settings in the fresh folder keep an output
    // folder remembered by one test from showing up in the next.
    m_workDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_workDir->isValid());
    HostFixture::useSettingsIn(m_workDir->filePath(QStringLiteral("settings")));
}

void TstHostConversion::cleanup()
{
    // Also runs after a failed test, so no answerer is left in place for the next one.
    JoDialogBase::setExecAnswerer({});
    // The settings are moved off the work folder before the folder is deleted.
    HostFixture::useSettingsIn(QString());
    m_workDir.reset();
}

QString TstHostConversion::outputFolder() const
{
    // Gives the path without creating the folder. Most tests create it themselves;
    // addFolderPickProfileConvert relies on it being absent.
    return m_workDir->filePath(QStringLiteral("converted"));
}

void TstHostConversion::addFolderPickProfileConvert()
{
    const QString source = m_workDir->filePath(QStringLiteral("holiday"));
    QVERIFY(HostFixture::copyMedia(m_video, source, QStringLiteral("beach.mp4")));
    QVERIFY(HostFixture::copyMedia(m_videoOnly, source, QStringLiteral("harbour.avi")));
    // A file one level down: the three rows expected below are reached only if subfolders are
    // searched as well.
    QVERIFY(HostFixture::copyMedia(m_video, source + QStringLiteral("/day two"),
                                   QStringLiteral("market.mp4")));
    auto window = HostFixture::openWindow();
    QVERIFY(window);

    // Add Folder, through the folder dialog.
    HostFixture::answerNextFileDialog({ source });
    window->findChild<QAction*>(QStringLiteral("actionAddFolder"))->trigger();
    QVERIFY(HostFixture::waitForLoading(window->videoModel(), 3));

    // One profile for all: picked in the bottom bar, then Apply to All.
    MvProfileModel* profiles = window->profileModel();
    const QModelIndex mkv = profiles->indexOfProfile(QStringLiteral("MKV Video (H.264 + AAC)"));
    QVERIFY(HostFixture::pickProfile(window->profileBox(), mkv));
    // The button becomes enabled in the event loop after the pick, so its state is polled and not
    // read once.
    QTRY_VERIFY(button(window.get(), "btnApplyToAll")->isEnabled());
    QTest::mouseClick(button(window.get(), "btnApplyToAll"), Qt::LeftButton);
    // Checks every row, since a profile given only to the selected row would look right in the
    // bottom bar.
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(window->videoModel()->itemByModelIndex(window->videoModel()->index(row, 0))
                     ->profileIndex(),
                 mkv);
    }

    // A folder that does not exist yet is created once the user agrees.
    typeOutputFolder(window.get(), outputFolder());
    // The single Yes is for the question about creating the folder. The answerer must exist before
    // Convert is pressed, or a real box would open and block the test.
    JoScriptedMessageAnswerer answerer{ QDialogButtonBox::Yes };
    QTRY_VERIFY(button(window.get(), "btnConvert")->isEnabled());
    QTest::mouseClick(button(window.get(), "btnConvert"), Qt::LeftButton);
    QVERIFY(waitForEndMessage(answerer));
    QVERIFY2(endMessage(answerer).contains(QLatin1String("3 converted, 0 failed")),
             qPrintable(endMessage(answerer)));

    // The exact list also shows that the file from the subfolder lands directly in the output
    // folder and that no temporary file remains.
    QCOMPARE(filesIn(outputFolder()),
             QStringList({ "beach.mkv", "harbour.mkv", "market.mkv" }));
    for (const QString& name : filesIn(outputFolder())) {
        const MediaFacts facts = MediaFacts::read(QDir(outputFolder()).filePath(name));
        QVERIFY2(facts.isValid(), qPrintable(facts.error()));
        QVERIFY2(facts.formatName().contains(QLatin1String("matroska")), qPrintable(name));
        QCOMPARE(facts.streamCount(QStringLiteral("video")), 1);
        QCOMPARE(facts.codecName(QStringLiteral("video")), QStringLiteral("h264"));
        // harbour.avi was copied from the clip without sound, so its output must not gain an audio
        // stream; the other two keep theirs.
        const int audio = name == QLatin1String("harbour.mkv") ? 0 : 1;
        QCOMPARE(facts.streamCount(QStringLiteral("audio")), audio);
        // The source clips last about 2 seconds; the margin allows for frame and audio packet
        // lengths that do not add up exactly.
        QVERIFY2(qAbs(facts.duration() - 2.0) < 0.3, qPrintable(QString::number(facts.duration())));
    }
    auto* total = window->findChild<QProgressBar*>(QStringLiteral("progressTotal"));
    QCOMPARE(total->value(), total->maximum());
    QVERIFY(logText(window.get()).contains(QLatin1String("Converted:")));
    // The folder is remembered for the next time.
    QCOMPARE(MvOutputFolderBar().folder(), QDir::toNativeSeparators(outputFolder()));
}

// An item with two outputs converts each output once, and a merged item joins its parts.
void TstHostConversion::twoOutputsAndMergedItem()
{
    const QString source = m_workDir->filePath(QStringLiteral("sources"));
    QVERIFY(HostFixture::copyMedia(m_video, source, QStringLiteral("a.mp4")));
    QVERIFY(HostFixture::copyMedia(m_video, source, QStringLiteral("b.mp4")));
    auto window = HostFixture::openWindow();
    QVERIFY(window);
    QVERIFY(HostFixture::addAndWait(window.get(),
                                    { source + QStringLiteral("/a.mp4"),
                                      source + QStringLiteral("/b.mp4") },
                                    2));
    MvVideoModel* model = window->videoModel();
    MvVideoView* view = window->videoView();
    // Add Output works on the selected item, so the row is selected first and the action is
    // awaited until it is enabled.
    view->selectItem(model->index(0, 0));
    QTRY_VERIFY(window->findChild<QAction*>(QStringLiteral("actionAddOutput"))->isEnabled());
    window->findChild<QAction*>(QStringLiteral("actionAddOutput"))->trigger();
    // The item has its original output and the added one.
    QCOMPARE(model->itemByModelIndex(model->index(0, 0))->outputCount(true), 2);

    // Starts from an empty selection and then adds both rows one by one, because merging needs the
    // two of them selected together.
    view->clearSelection();
    for (int row : { 0, 1 })
        view->selectionModel()->select(model->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTRY_VERIFY(window->findChild<QAction*>(QStringLiteral("actionMerge"))->isEnabled());
    window->findChild<QAction*>(QStringLiteral("actionMerge"))->trigger();
    // Merging adds a row and keeps both sources, so all three are converted.
    QCOMPARE(model->rowCount(), 3);

    // The folder exists beforehand, so no question about creating it comes up and the answerer
    // below needs no answers.
    QVERIFY(QDir().mkpath(outputFolder()));
    typeOutputFolder(window.get(), outputFolder());
    JoScriptedMessageAnswerer answerer;
    QTRY_VERIFY(button(window.get(), "btnConvert")->isEnabled());
    QTest::mouseClick(button(window.get(), "btnConvert"), Qt::LeftButton);
    QVERIFY(waitForEndMessage(answerer));
    // Two outputs of a.mp4, one of b.mp4 and one of the merged item make 4.
    QVERIFY2(endMessage(answerer).contains(QLatin1String("4 converted, 0 failed")),
             qPrintable(endMessage(answerer)));
    // The second output of the same source gets "(1)" instead of replacing the first. It sorts
    // ahead of "a.mp4" because "(" comes before "." in the character order.
    QCOMPARE(filesIn(outputFolder()),
             QStringList({ "Merge.mp4", "a(1).mp4", "a.mp4", "b.mp4" }));
    const MediaFacts merged = MediaFacts::read(QDir(outputFolder()).filePath("Merge.mp4"));
    QVERIFY2(merged.isValid(), qPrintable(merged.error()));
    // Two parts of about 2 seconds each, joined one after the other, give 4; a single part would
    // be far outside the margin.
    QVERIFY2(qAbs(merged.duration() - 4.0) < 0.4, qPrintable(QString::number(merged.duration())));
    const MediaFacts second = MediaFacts::read(QDir(outputFolder()).filePath("a(1).mp4"));
    QVERIFY2(second.isValid(), qPrintable(second.error()));
    QVERIFY(qAbs(second.duration() - 2.0) < 0.3);
}

void TstHostConversion::overwriteAsks_data()
{
    // files is the whole content of the output folder afterwards, oldKept tells whether the
    // existing file still has its old bytes, and an empty converted means that no batch may start.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("oldKept");
    QTest::addColumn<QString>("converted");

    QTest::newRow("replace") << int(QDialogButtonBox::Yes) << QStringList{ "clip.mp4" } << false
                             << "clip.mp4";
    // Declining to replace does not skip the conversion: the old clip.mp4 stays and the new file
    // becomes clip(1).mp4.
    QTest::newRow("keep and rename") << int(QDialogButtonBox::No)
                                     << QStringList{ "clip(1).mp4", "clip.mp4" } << true
                                     << "clip(1).mp4";
    QTest::newRow("cancel") << int(QDialogButtonBox::Cancel) << QStringList{ "clip.mp4" } << true
                            << "";
}

void TstHostConversion::overwriteAsks()
{
    QFETCH(int, answer);
    QFETCH(QStringList, files);
    QFETCH(bool, oldKept);
    QFETCH(QString, converted);
    const QString source = m_workDir->filePath(QStringLiteral("sources"));
    QVERIFY(HostFixture::copyMedia(m_video, source, QStringLiteral("clip.mp4")));
    // Plain text that no conversion would write, so comparing the bytes shows reliably whether the
    // file was replaced.
    const QByteArray old("an older file of the same name");
    const QString existing = QDir(outputFolder()).filePath(QStringLiteral("clip.mp4"));
    QVERIFY(QDir().mkpath(outputFolder()));
    {
        // The scope closes the file, so its content is on disk before the window looks at the
        // folder.
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    auto window = HostFixture::openWindow();
    QVERIFY(window);
    QVERIFY(HostFixture::addAndWait(window.get(), { source + QStringLiteral("/clip.mp4") }, 1));
    typeOutputFolder(window.get(), outputFolder());

    // In place before Convert is pressed, because the dialog is asked for during the click.
    OverwriteAnswer overwrite(answer);
    JoScriptedMessageAnswerer answerer;
    QSignalSpy started(window->conversionController(), &Controller::batchStarted);
    QTRY_VERIFY(button(window.get(), "btnConvert")->isEnabled());
    QTest::mouseClick(button(window.get(), "btnConvert"), Qt::LeftButton);
    // Read without waiting: the scripted answer returns at once, so the question has been asked
    // and answered by the time the click returns.
    QCOMPARE(overwrite.questions.size(), 1);
    // The question must name the full path of the file at stake.
    QVERIFY2(overwrite.questions.first().contains(existing),
             qPrintable(overwrite.questions.first()));

    if (converted.isEmpty()) {
        // Cancel has to stop everything before a batch begins: no start signal, no running state
        // and no end message.
        QCOMPARE(started.count(), 0);
        QVERIFY(!window->conversionController()->isRunning());
        QVERIFY(endMessage(answerer).isEmpty());
    } else {
        QVERIFY(waitForEndMessage(answerer));
        QVERIFY2(endMessage(answerer).contains(QLatin1String("1 converted, 0 failed")),
                 qPrintable(endMessage(answerer)));
        const MediaFacts facts = MediaFacts::read(QDir(outputFolder()).filePath(converted));
        QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    }
    // Checked for all three answers, as is the old file, so cancel is also shown to leave the
    // folder as it was.
    QCOMPARE(filesIn(outputFolder()), files);
    QCOMPARE(contentsOf(existing) == old, oldKept);
}

void TstHostConversion::pauseContinueCancel_data()
{
    QTest::addColumn<bool>("continueFirst");
    // The rows differ in the state from which Cancel is pressed: converting again, or still
    // paused.
    QTest::newRow("cancel after continuing") << true;
    QTest::newRow("cancel while paused") << false;
}

void TstHostConversion::pauseContinueCancel()
{
    QFETCH(bool, continueFirst);
    const QString source = m_workDir->filePath(QStringLiteral("sources"));
    QVERIFY(HostFixture::copyMedia(m_long, source, QStringLiteral("long.mp4")));
    auto window = HostFixture::openWindow();
    QVERIFY(window);
    QVERIFY(HostFixture::addAndWait(window.get(), { source + QStringLiteral("/long.mp4") }, 1));
    QVERIFY(QDir().mkpath(outputFolder()));
    typeOutputFolder(window.get(), outputFolder());
    Controller* controller = window->conversionController();
    MvVideoView* view = window->videoView();
    // Remembered before the conversion, to check at the end that the same triggers return and not
    // just some.
    const auto editTriggers = view->editTriggers();

    JoScriptedMessageAnswerer answerer;
    // Attached before Convert is pressed. The first progress signal then shows that the file is
    // really being converted, not merely that a batch was started.
    QSignalSpy progress(window->findChild<MvVideoConverter*>(), &MvVideoConverter::progressChanged);
    QTRY_VERIFY(button(window.get(), "btnConvert")->isEnabled());
    QTest::mouseClick(button(window.get(), "btnConvert"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(progress.count() > 0, kConversionTimeoutMs);

    // While converting the list is locked and only the conversion controls act.
    QVERIFY(!button(window.get(), "btnConvert")->isEnabled());
    QVERIFY(!window->findChild<QAction*>(QStringLiteral("actionRemove"))->isEnabled());
    QCOMPARE(view->editTriggers(), QAbstractItemView::NoEditTriggers);

    QTest::mouseClick(button(window.get(), "btnPause"), Qt::LeftButton);
    // A pause is not immediate, so the state is awaited. The buttons are read directly after it.
    QTRY_COMPARE_WITH_TIMEOUT(controller->state(), Controller::State_Paused, 30000);
    QVERIFY(button(window.get(), "btnContinue")->isEnabled());
    QVERIFY(!button(window.get(), "btnPause")->isEnabled());
    // The window brings its actions up to date from the event loop, after the state change.
    QTRY_VERIFY(window->findChild<QAction*>(QStringLiteral("actionContinue"))->isEnabled());

    if (continueFirst) {
        QTest::mouseClick(button(window.get(), "btnContinue"), Qt::LeftButton);
        // Waits until the conversion runs again; otherwise Cancel could still meet the paused
        // state and both rows would test the same thing.
        QTRY_COMPARE_WITH_TIMEOUT(controller->state(), Controller::State_Converting, 30000);
    }

    QTest::mouseClick(button(window.get(), "btnCancel"), Qt::LeftButton);
    QVERIFY(waitForEndMessage(answerer));
    QVERIFY2(endMessage(answerer).contains(QLatin1String("canceled")),
             qPrintable(endMessage(answerer)));
    // The unfinished output must be gone, and since hidden files are listed, so must its temporary
    // file.
    QVERIFY2(filesIn(outputFolder()).isEmpty(), qPrintable(filesIn(outputFolder()).join(", ")));

    // The list takes edits again.
    QCOMPARE(view->editTriggers(), editTriggers);
    // Remove needs a selected row, so one is selected before its state says anything about the
    // lock.
    view->selectItem(window->videoModel()->index(0, 0));
    QTRY_VERIFY(window->findChild<QAction*>(QStringLiteral("actionRemove"))->isEnabled());
    QVERIFY(button(window.get(), "btnConvert")->isEnabled());
}

void TstHostConversion::closingWhileConvertingAsks()
{
    const QString source = m_workDir->filePath(QStringLiteral("sources"));
    QVERIFY(HostFixture::copyMedia(m_long, source, QStringLiteral("long.mp4")));
    auto window = HostFixture::openWindow();
    QVERIFY(window);
    QVERIFY(HostFixture::addAndWait(window.get(), { source + QStringLiteral("/long.mp4") }, 1));
    QVERIFY(QDir().mkpath(outputFolder()));
    typeOutputFolder(window.get(), outputFolder());

    // Closing asks only matter once a file is being converted, so the test waits for the first
    // progress before it closes the window.
    QSignalSpy progress(window->findChild<MvVideoConverter*>(), &MvVideoConverter::progressChanged);
    QTRY_VERIFY(button(window.get(), "btnConvert")->isEnabled());
    QTest::mouseClick(button(window.get(), "btnConvert"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(progress.count() > 0, kConversionTimeoutMs);
    {
        // The scope ends this answerer before the next one is created, so the No and the Yes
        // cannot be mixed up and each count starts at zero.
        JoScriptedMessageAnswerer answerer{ QDialogButtonBox::No };
        // close returns false when the window refuses the close event, as it has to after No;
        // window and batch both carry on.
        QVERIFY(!window->close());
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(answerer.last().kind, JoMessageBoxRequest::Question);
        QVERIFY(window->isVisible());
        QVERIFY(window->conversionController()->isRunning());
    }
    JoScriptedMessageAnswerer answerer{ QDialogButtonBox::Yes };
    QVERIFY(window->close());
    // Destroys the window and the converter within it, so the folder is examined after the
    // conversion has been fully torn down.
    window.reset();
    QVERIFY2(filesIn(outputFolder()).isEmpty(), qPrintable(filesIn(outputFolder()).join(", ")));
    // Just the one question: closing neither asks twice nor shows the message that normally ends a
    // batch.
    QCOMPARE(answerer.count(), 1);
}

// A source deleted after it was added fails on its own; the batch still ends and says so.
void TstHostConversion::missingSourceCountsAsFailed()
{
    const QString source = m_workDir->filePath(QStringLiteral("sources"));
    QVERIFY(HostFixture::copyMedia(m_video, source, QStringLiteral("gone.mp4")));
    QVERIFY(HostFixture::copyMedia(m_video, source, QStringLiteral("kept.mp4")));
    auto window = HostFixture::openWindow();
    QVERIFY(window);
    QVERIFY(HostFixture::addAndWait(window.get(),
                                    { source + QStringLiteral("/gone.mp4"),
                                      source + QStringLiteral("/kept.mp4") },
                                    2));
    // Removed after loading, because the file has to be in the list as a valid item first; only
    // the conversion finds it missing.
    QVERIFY(QFile::remove(source + QStringLiteral("/gone.mp4")));
    QVERIFY(QDir().mkpath(outputFolder()));
    typeOutputFolder(window.get(), outputFolder());

    // Has no answers to give, since the folder exists and nothing in it could be overwritten; it
    // is here to record the end message.
    JoScriptedMessageAnswerer answerer;
    QTRY_VERIFY(button(window.get(), "btnConvert")->isEnabled());
    QTest::mouseClick(button(window.get(), "btnConvert"), Qt::LeftButton);
    QVERIFY(waitForEndMessage(answerer));
    // Both files must be accounted for, one in each count: the failure neither stops the second
    // file nor goes unmentioned.
    QVERIFY2(endMessage(answerer).contains(QLatin1String("1 converted, 1 failed")),
             qPrintable(endMessage(answerer)));
    QCOMPARE(filesIn(outputFolder()), QStringList({ "kept.mp4" }));
    // The log names the output that was not made, not the missing source, so the path is built
    // from the output folder.
    QVERIFY(logText(window.get()).contains(QLatin1String("Failed: ")
                                           + QDir(outputFolder()).filePath("gone.mp4")));
}

// The batch keeps going when a row it still has to convert leaves the list.
void TstHostConversion::rowRemovedBeforeItsTurn()
{
    const QString source = m_workDir->filePath(QStringLiteral("sources"));
    // The long clip goes first and keeps the single lane busy while the second row is removed.
    QVERIFY(HostFixture::copyMedia(m_long, source, QStringLiteral("long.mp4")));
    QVERIFY(HostFixture::copyMedia(m_video, source, QStringLiteral("short.mp4")));
    auto window = HostFixture::openWindow();
    QVERIFY(window);
    QVERIFY(HostFixture::addAndWait(window.get(),
                                    { source + QStringLiteral("/long.mp4"),
                                      source + QStringLiteral("/short.mp4") },
                                    2));
    QVERIFY(QDir().mkpath(outputFolder()));
    typeOutputFolder(window.get(), outputFolder());
    // The short file must still be waiting when it is removed: one file at a time.
    window->conversionController()->setLaneCount(1);

    JoScriptedMessageAnswerer answerer;
    QSignalSpy progress(window->findChild<MvVideoConverter*>(), &MvVideoConverter::progressChanged);
    QTRY_VERIFY(button(window.get(), "btnConvert")->isEnabled());
    QTest::mouseClick(button(window.get(), "btnConvert"), Qt::LeftButton);
    // From here on the long file is converting and the short one is waiting, which is the moment
    // the test needs.
    QTRY_VERIFY_WITH_TIMEOUT(progress.count() > 0, kConversionTimeoutMs);
    MvVideoModel* model = window->videoModel();
    // Filled by removeIndex for callers that move the focus; this test has no use for it.
    MvVideoModelItem* nextFocus = nullptr;
    // Row 1 is short.mp4, added second. It is removed through the model, because the window's own
    // Remove action is disabled during a conversion.
    QVERIFY(model->removeIndex(model->index(1, 0), nextFocus));

    QVERIFY(waitForEndMessage(answerer));
    // The removed row still counts, as failed, so the totals add up to the two files the batch
    // began with.
    QVERIFY2(endMessage(answerer).contains(QLatin1String("1 converted, 1 failed")),
             qPrintable(endMessage(answerer)));
    QCOMPARE(filesIn(outputFolder()), QStringList({ "long.mp4" }));
}

QTEST_MAIN(TstHostConversion)
#include "tst_host_conversion.moc"
