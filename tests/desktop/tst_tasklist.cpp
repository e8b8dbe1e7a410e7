// The task list kept across sessions: written as the person works, read back row for row by the
// next window, also when the program was killed, discs and sheets read again; a damaged file is
// kept aside, a damaged row costs no other row, sources that are gone are left out and named.

#include "bluraytestdisc.h"
#include "dvdfixtures.h"
#include "tasklistfixture.h"

#include "host/mvbluraycontroller.h"
#include "host/mvconverterwindow.h"
#include "host/mvdvdcontroller.h"
#include "session/mvtasklistsaver.h"

#include "loading/mvcueitem.h"
#include "loading/mvcuemediaitem.h"
#include "loading/mvdvdchapteritemcontainer.h"
#include "loading/mvdvdtitleitem.h"

#include "editing/mvtrimitem.h"
#include "model/mveditsettings.h"
#include "model/mvmediainputitem.h"
#include "model/mvmediaitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvoutputsizechoice.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "model/mvwatermarkhelper.h"

#include "framework/jodialogbase.h"
#include "framework/joresourcemgr.h"
#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"
#include "engine/mediarecords.h"
#include "support/testmedia.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <csignal>
#include <cstring>

#include <sys/resource.h>
#include <sys/stat.h>

// Runs the converter window and its task list saver through whole sessions and checks what crosses
// from one to the next. A list file comes from a first window, a second process or text written by
// hand; a window opened later restores it, and the tests compare its model items, the saver's
// toJson() and the bytes on disk. The temporary directory, which holds both the settings and the
// list, is the state the sessions share. A window that is to write the list calls
// restoreAndFollow() before it gets rows, and the writing window is gone before the next one
// reads. Scripted answerers take message boxes and dialogs, so that an unexpected one is counted
// and does not wait.
class TstTaskList : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once, and init() and cleanup() around each test function and
    // around each data row of it. A test with seven data rows therefore starts seven times from an
    // empty directory.
    void initTestCase();
    void init();
    void cleanup();

    void tenRowsComeBackRowForRow();
    void discRowsComeBackAsTheyWere();
    void blurayStreamFilesComeBack();
    void dvdImageComesBack();
    void secondDvdWaitsWithoutAQuestion();
    void listSurvivesKill_data();
    void listSurvivesKill();
    void damagedFileKeptAside_data();
    void damagedFileKeptAside();
    void damagedRowCostsNoOtherRow_data();
    void damagedRowCostsNoOtherRow();
    void damagedDiscEntryCostsNoOtherTitle();
    void oldFormatFileReads();
    void oldListKeepsEveryEditorSetting();
    void pipeInPlaceOfListRefused();
    void manyGoneSourcesAreCounted();
    void failedWriteSaysWhy();
    void goneSourcesLeftOutAndNamed_data();
    void goneSourcesLeftOutAndNamed();
    void missingDiscNamedOtherRowsBack_data();
    void missingDiscNamedOtherRowsBack();
    void closingWindowWritesNoEmptyList();

private:
    // The window comes back shown but with nothing restored. The test decides when to call
    // restoreAndFollow() or restore(), so that it can put answerers in place first.
    std::unique_ptr<MvConverterWindow> openWindow();
    // Gives an empty object when the file can't be opened or doesn't parse, so a lookup of "rows"
    // in it has size 0. That lets the QTRY checks poll a file that may not be there yet.
    static QJsonObject readFile(const QString& path);
    // Depends on the storage directory set in init(), so the answer belongs to the running test
    // and changes with the next one.
    QString listPath() const;
    QStringList clips(const QString& name);
    // A clip and the disc rows in a window, the list written as the window wrote it.
    QJsonArray writeDiscList(TaskListFixture::DiscRows* made);
    // Counts the dialogs run while it lives (progress, questions of a load, results).
    struct DialogCounter;
    // The checks inside return from this helper only. A failure marks the test as failed, but the
    // calling test runs on.
    void writeListFile(const QByteArray& content) const;
    // Gives the first row of that kind, or an empty object when there is none. It is meant for
    // lists in which each kind occurs once.
    static QJsonObject rowOfKind(const QJsonArray& rows, const QString& kind);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstTaskList::initTestCase()
{
    // Sends the standard paths to Qt's test locations, so that a run doesn't read or change the
    // settings of the person at this machine.
    QStandardPaths::setTestModeEnabled(true);
    JoResourceMgr::instance()->setProductResourceRoot(QStringLiteral(MV_RESOURCE_DIR));
    // The clip is asked for here because a failure in initTestCase() stops the whole run with one
    // clear reason, where otherwise each test that needs media would fail in its own way.
    QVERIFY2(!TestMedia::videoWithAudio().isEmpty(), qPrintable(TestMedia::lastError()));
}

void TstTaskList::init()
{
    // A new directory for each test and data row. A list left by one test would otherwise be
    // restored by the first window of the next.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Has to come before a window is opened or listPath() is asked, since the list's default path
    // lies below this storage directory.
    JoSettings::setStorageDir(m_dir->filePath(QStringLiteral("settings")));
}

void TstTaskList::cleanup()
{
    // Deletes the directory with the list, the clips and the copies kept aside. The test's windows
    // are local to its function and already destroyed by now, so none of them still works in it.
    m_dir.reset();
}

std::unique_ptr<MvConverterWindow> TstTaskList::openWindow()
{
    auto window = std::make_unique<MvConverterWindow>();
    window->show();
    // A short delay keeps the saver's own write well inside the time the QTRY macros poll, five
    // seconds unless told otherwise. closingWindowWritesNoEmptyList() relies on the number too: it
    // waits four times as long.
    window->taskListSaver()->setSaveDelay(50);
    return window;
}

QJsonObject TstTaskList::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Broken JSON gives a null document, and object() of that is an empty object. Callers see a
    // damaged file and a missing one alike.
    return QJsonDocument::fromJson(file.readAll()).object();
}

QString TstTaskList::listPath() const
{
    return MvTaskListSaver::defaultFilePath();
}

QStringList TstTaskList::clips(const QString& name)
{
    // The clips lie in the test's own directory, so a test may rename them to play a missing
    // drive. Callers check for an empty list before they take the first entry.
    return TaskListFixture::copyClips(m_dir->filePath(name));
}

void TstTaskList::tenRowsComeBackRowForRow()
{
    // Declared outside the block because they outlive the first window: the block's end destroys
    // that window, and the second one is then measured against these values.
    QJsonObject written;
    QStringList names;
    {
        auto window = openWindow();
        MvTaskListSaver* saver = window->taskListSaver();
        QVERIFY(listPath().startsWith(m_dir->path()));
        // There is no list yet, so nothing is restored. The call is needed all the same, and
        // before the rows are built, so that the saver is following the model when the changes
        // come.
        saver->restoreAndFollow(window.get());
        QString error;
        QVERIFY2(TaskListFixture::buildTenRows(window.get(), clips(QStringLiteral("media")), &error),
                 qPrintable(error));
        // Written by the saver on its own, shortly after the last change.
        QTRY_VERIFY(!saver->hasPendingSave());
        written = readFile(listPath());
        // The file must equal the live state, not merely exist. With no save pending, a difference
        // would mean that a change was made without the saver noticing it.
        QCOMPARE(written, saver->toJson());
        for (int row = 0; row < 10; ++row)
            names.append(window->videoModel()->itemByModelIndex(window->videoModel()->index(row, 0))->name());
    }
    const QJsonArray rows = written.value(QLatin1String("rows")).toArray();
    QCOMPARE(rows.size(), 10);
    QCOMPARE(written.value(QLatin1String("version")).toInt(), MvTaskListSaver::formatVersion);
    QCOMPARE(rows.at(8).toObject().value(QLatin1String("kind")).toString(), QStringLiteral("merged"));
    QCOMPARE(rows.at(9).toObject().value(QLatin1String("kind")).toString(), QStringLiteral("trim"));

    // Stands in for the person at message boxes. A count of 0 after the restore shows that an
    // undamaged list with all its sources comes back without a word.
    JoScriptedMessageAnswerer answerer;
    auto window = openWindow();
    const MvTaskListSaver::RestoreResult result = window->taskListSaver()->restoreAndFollow(window.get());
    QCOMPARE(answerer.count(), 0);
    QVERIFY(!result.damaged);
    QCOMPARE(result.restoredRows, 10);
    MvVideoModel* model = window->videoModel();
    QCOMPARE(model->rowCount(), 10);
    // The second window's state is turned into JSON again and compared row by row with the first
    // window's file. A setting lost in reading or in writing shows up as a difference at its row.
    const QJsonArray restored = window->taskListSaver()->toJson().value(QLatin1String("rows")).toArray();
    for (int row = 0; row < 10; ++row) {
        QCOMPARE(model->itemByModelIndex(model->index(row, 0))->name(), names.at(row));
        QCOMPARE(restored.at(row).toObject(), rows.at(row).toObject());
    }
    // What the rows hold, not only what the file says of them.
    auto* trim = qobject_cast<MvTrimItem*>(model->itemByModelIndex(model->index(9, 0)));
    QVERIFY(trim);
    QCOMPARE(trim->itemCount(), 2);
    // QCOMPARE takes its operands by reference. The conversion makes a copy first, so that no
    // reference is bound to a field of the packed record; the other conversions of input() fields
    // in these tests do the same.
    QCOMPARE(double(trim->item(1)->input()->trimStart), 1.0);
    // Compared with a tolerance because 0.8 has no exact binary form, and a length reached by
    // arithmetic may differ from it in the last bits.
    QVERIFY(qAbs(trim->item(1)->input()->trimLength - 0.8) < 1e-9);
    MvVideoModelItem* fourth = model->itemByModelIndex(model->index(3, 0));
    QCOMPARE(double(fourth->input()->effect.brightness), 13.0);
    QCOMPARE(int(fourth->input()->crop.left), 6);
    QCOMPARE(fourth->outputCount(false), 2);
    // The size chosen for its first output, and the profile's values for the second, whose
    // entry (as in a list of an earlier version) says nothing of a size.
    auto* fourthMedia = qobject_cast<MvMediaItem*>(fourth);
    QVERIFY(fourthMedia);
    const MvOutputSizeChoice sized = fourthMedia->outputItem(0)->sizeChoice();
    QCOMPARE(int(sized.mode), int(MvOutputSizeChoice::TargetSize));
    QCOMPARE(sized.targetKilobytes, qint64(1234));
    QVERIFY(sized.normaliseLoudness);
    QCOMPARE(sized.loudness, -16.0);
    // Checks the premise of the next comparison. Only when the second output's entry really has no
    // "size" does an equal default MvOutputSizeChoice show that a missing entry is read as the
    // default.
    QVERIFY(!rows.at(3).toObject().value(QLatin1String("outputs")).toArray().at(1).toObject().contains(QLatin1String("size")));
    QCOMPARE(fourthMedia->outputItem(1)->sizeChoice(), MvOutputSizeChoice());
    // prepareConvert() has to run before the output record is read, because the test looks for the
    // choice in the options prepared for the conversion. The 1234 kilobytes appear there as
    // 1234000 bytes, a factor of 1000 and not 1024. A constant quality, -crf, would contradict a
    // target size, so it must be absent.
    QVERIFY(fourthMedia->outputItem(0)->prepareConvert(m_dir->filePath(QStringLiteral("converted")), nullptr));
    const QString options = recordString(fourthMedia->outputItem(0)->output(0, false)->extraOptions);
    QVERIFY2(options.contains(QLatin1String("-target_size 1234000")) && options.contains(QLatin1String("-loudness -16.0"))
                 && !options.contains(QLatin1String("-crf")),
             qPrintable(options));
    QCOMPARE(model->itemByModelIndex(model->index(4, 0))->checkState(), Qt::Unchecked);
    // The watermarks: the person's picture where it was, the rendered text from the list's copy.
    MvVideoModelItem* seventh = model->itemByModelIndex(model->index(6, 0));
    QVERIFY(seventh->mvWatermarkHelper()->enabled);
    QVERIFY(!seventh->mvWatermarkHelper()->textMode);
    // Read out of the packed record by value: a reference to the field would be misaligned.
    const char* const pictureFile = seventh->input()->waterMark.file;
    QCOMPARE(QString::fromUtf8(pictureFile), m_dir->filePath(QStringLiteral("media/logo.png")));
    QCOMPARE(int(seventh->input()->waterMark.transparency), 40);
    QVERIFY(seventh->input()->flags & CI_FLAG_WATERMARK);
    MvVideoModelItem* eighth = model->itemByModelIndex(model->index(7, 0));
    QCOMPARE(eighth->mvWatermarkHelper()->text, QStringLiteral("Holiday 2026"));
    QCOMPARE(eighth->mvWatermarkHelper()->color, QColor(10, 200, 30, 180));
    const char* const textFile = eighth->input()->waterMark.file;
    const QString rendered = QString::fromUtf8(textFile);
    QVERIFY(QFileInfo(rendered).isFile());
    // Goes further than the file's existence: the picture is decoded, and a pixel inside it must
    // have the chosen colour including its alpha of 180. An empty or opaque rendering would fail
    // here.
    QCOMPARE(QImage(rendered).pixelColor(10, 10), QColor(10, 200, 30, 180));
    auto* sixth = qobject_cast<MvMediaItem*>(model->itemByModelIndex(model->index(5, 0)));
    QCOMPARE(sixth->outputItem(0)->baseName(), QStringLiteral("typed by hand"));
    // The mark that the name was typed has to come back along with the text, since the name alone
    // doesn't tell a typed one from a derived one.
    QVERIFY(sixth->outputItem(0)->isNameEdited());
}

void TstTaskList::listSurvivesKill_data()
{
    QTest::addColumn<bool>("discs");
    QTest::newRow("files") << false;
    QTest::newRow("files and discs") << true;
}

void TstTaskList::listSurvivesKill()
{
    QFETCH(bool, discs);
    // The writer gets this test's settings directory as its first argument, so the list it writes
    // is the one listPath() names here.
    const QString settings = m_dir->filePath(QStringLiteral("settings"));
    QProcess writer;
    // Standard output stays readable for the "ready" line, while the writer's error output goes
    // straight to the test log, where it explains a writer that failed.
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{ settings, m_dir->filePath(QStringLiteral("media")) };
    if (discs)
        arguments.append(QStringLiteral("discs"));
    writer.start(QStringLiteral(MV_TASKLIST_WRITER), arguments);
    QVERIFY(writer.waitForStarted());
    // Ends on a full line or on the writer's exit, whichever comes first. A writer that dies early
    // therefore fails at the "ready" comparison at once, and the 120 seconds are used up only by
    // one that hangs.
    QVERIFY2(QTest::qWaitFor([&writer] {
                 return writer.canReadLine() || writer.state() == QProcess::NotRunning;
             }, 120000),
             "the writer did not get ready");
    QCOMPARE(writer.readLine().trimmed(), QByteArray("ready"));
    writer.kill(); // SIGKILL: no close event, no destructor, no last save
    QVERIFY(writer.waitForFinished());
    // On Unix, Qt reports a process ended by a signal as CrashExit. A normal exit would mean that
    // the writer ended by itself and may have saved on the way out, which would prove nothing
    // about a kill.
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

    // Ten rows of files, and with discs three more: one each for the DVD, the Blu-ray and the
    // sheet, 13 in all.
    const int count = discs ? 13 : 10;
    const QJsonObject written = readFile(listPath());
    const QJsonArray rows = written.value(QLatin1String("rows")).toArray();
    // The file is checked before a window opens, so that a list the kill cut short is told apart
    // from one that was complete but badly restored.
    QCOMPARE(rows.size(), count);
    JoScriptedMessageAnswerer answerer;
    auto window = openWindow();
    const MvTaskListSaver::RestoreResult result = window->taskListSaver()->restore();
    QCOMPARE(answerer.count(), 0);
    QVERIFY(!result.damaged);
    QVERIFY2(result.missingSources.isEmpty(), qPrintable(result.missingSources.join(", ")));
    QVERIFY(result.damagedRows.isEmpty());
    QCOMPARE(window->videoModel()->rowCount(), count);
    const QJsonArray restored = window->taskListSaver()->toJson().value(QLatin1String("rows")).toArray();
    for (int row = 0; row < count; ++row)
        QCOMPARE(restored.at(row).toObject(), rows.at(row).toObject());
}

void TstTaskList::damagedFileKeptAside_data()
{
    // Each case breaks the file as a whole: its syntax, its format name, its version or the type
    // of "rows". Damage within a single row is tested in damagedRowCostsNoOtherRow().
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not JSON") << QByteArray("{ \"format\": \"mvconverter-tasklist\", \"vers");
    // The length is given because the bytes contain zeros, and without it the array would end
    // before the first byte. The 14 are the 13 bytes written out plus the zero that ends the
    // literal.
    QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe garbage\x00", 14);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("other format") << QByteArray(R"({"format": "something else", "version": 1, "rows": []})");
    QTest::newRow("no version") << QByteArray(R"({"format": "mvconverter-tasklist", "rows": []})");
    // Valid in every other respect. A version above the one this program writes must be kept aside
    // whole, not read as far as it is understood and then written over.
    QTest::newRow("newer version") << QByteArray(R"({"format": "mvconverter-tasklist", "version": 99, "rows": []})");
    QTest::newRow("rows not a list") << QByteArray(R"({"format": "mvconverter-tasklist", "version": 1, "rows": 3})");
}

// A file that is no task list this program can read is kept aside whole; the list starts empty.
void TstTaskList::damagedFileKeptAside()
{
    QFETCH(QByteArray, bytes);
    const QStringList media = clips(QStringLiteral("media"));
    QVERIFY(!media.isEmpty());
    const QByteArray content = bytes;
    writeListFile(content);

    JoScriptedMessageAnswerer answerer;
    auto window = openWindow();
    MvTaskListSaver* saver = window->taskListSaver();
    const MvTaskListSaver::RestoreResult result = saver->restoreAndFollow(window.get());
    // This flag stands for the file as a whole. Damage to single rows leaves it false and fills
    // damagedRows instead.
    QVERIFY(result.damaged);
    QCOMPARE(window->videoModel()->rowCount(), 0);
    QVERIFY(!result.keptAsidePath.isEmpty());
    QFile aside(result.keptAsidePath);
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), content);
    // Closed so that the same object can be opened again below and read from the start, after the
    // new list has been written.
    aside.close();
    QCOMPARE(answerer.count(), 1);
    // One message and no more, of the kind that reports an error, and it must name the copy so
    // that the person can find it.
    QCOMPARE(answerer.last().kind, JoMessageBoxRequest::Critical);
    QVERIFY2(answerer.last().text.contains(QDir::toNativeSeparators(result.keptAsidePath)),
             qPrintable(answerer.last().text));

    // Work goes on in a new list; the damaged one stays as it was.
    QTRY_VERIFY(!saver->hasPendingSave());
    // Adding a clip makes the saver write at the old path again. The last check then shows that
    // this went to a new file and not into the copy kept aside.
    window->addFiles({ media.first() });
    QTRY_COMPARE(window->videoModel()->rowCount(), 1);
    QTRY_COMPARE(readFile(listPath()).value(QLatin1String("rows")).toArray().size(), 1);
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), content);
}

void TstTaskList::damagedRowCostsNoOtherRow_data()
{
    // Each row is valid JSON, so the file parses and the damage stays within one row. Paths such
    // as /x.mp4 don't matter: the test expects one Critical message, so the row has to count as
    // damaged and must not raise the question asked for missing sources.
    QTest::addColumn<QByteArray>("row");
    QTest::newRow("row not an object") << QByteArray("7");
    QTest::newRow("unknown kind") << QByteArray(R"({"kind": "spaceship"})");
    QTest::newRow("media without source") << QByteArray(R"({"kind": "media", "outputs": []})");
    QTest::newRow("trim without segments") << QByteArray(R"({"kind": "trim", "source": "/x.mp4", "segments": []})");
    QTest::newRow("DVD without titles") << QByteArray(R"({"kind": "dvd", "disc": "/x", "mode": 2, "items": []})");
    // The Blu-ray row itself is in order; its single item has no source. With no usable item left,
    // the whole row counts as damaged.
    QTest::newRow("Blu-ray row without source") << QByteArray(R"({"kind": "bluray", "disc": "/x", "mode": 1, "items": [{"outputs": []}]})");
    QTest::newRow("sheet without path") << QByteArray(R"({"kind": "cue", "items": [{"track": 1, "outputs": []}]})");
}

// The good rows around a damaged one come back; the file as it was stays beside the list.
void TstTaskList::damagedRowCostsNoOtherRow()
{
    QFETCH(QByteArray, row);
    const QStringList media = clips(QStringLiteral("media"));
    QVERIFY(!media.isEmpty());
    // The smallest media row that is still good. A "checked" of 2 is Qt::Checked, and the empty
    // outputs array must not make the row count as damaged.
    const auto good = [](const QString& source) {
        return QJsonDocument(QJsonObject{ { "kind", "media" }, { "source", source }, { "checked", 2 },
                                          { "outputs", QJsonArray() } })
            .toJson(QJsonDocument::Compact);
    };
    // Put together as text, not through QJsonDocument, so that the damaged row stands in the file
    // exactly as given and can be looked for byte for byte in the copy.
    const QByteArray content = R"({"format": "mvconverter-tasklist", "version": 2, "rows": [)"
        + good(media.at(0)) + ", " + row + ", " + good(media.at(1)) + "]}";
    writeListFile(content);

    JoScriptedMessageAnswerer answerer;
    auto window = openWindow();
    MvTaskListSaver* saver = window->taskListSaver();
    const MvTaskListSaver::RestoreResult result = saver->restoreAndFollow(window.get());
    QVERIFY(!result.damaged);
    QCOMPARE(result.restoredRows, 2);
    QCOMPARE(window->videoModel()->rowCount(), 2);
    QCOMPARE(result.damagedRows.size(), 1);
    // Rows are counted from 1 in what the person reads: the damaged row has index 1 in the array
    // and is named "row 2".
    QVERIFY2(result.damagedRows.first().startsWith(QLatin1String("row 2")),
             qPrintable(result.damagedRows.first()));
    QVERIFY(!result.keptAsidePath.isEmpty());
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.last().kind, JoMessageBoxRequest::Critical);
    QVERIFY2(answerer.last().text.contains(QDir::toNativeSeparators(result.keptAsidePath)),
             qPrintable(answerer.last().text));

    // The list goes on with the good rows; the copy keeps the damaged one as it was.
    QTRY_COMPARE(readFile(listPath()).value(QLatin1String("rows")).toArray().size(), 2);
    // Opened after the list has been rewritten with two rows, so the comparison also shows that
    // the copy is a file of its own, which the rewriting didn't touch.
    QFile aside(result.keptAsidePath);
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), content);
}

// Within a disc row too: a damaged title or chapter entry is left out, and named, while the
// disc's other titles and chapters come back.
void TstTaskList::damagedDiscEntryCostsNoOtherTitle()
{
    const QString disc = DvdFixtures::mainDisc();
    QVERIFY2(!disc.isEmpty(), qPrintable(DvdFixtures::lastError()));
    const auto entry = [](const QString& source, int checked) {
        return QJsonObject{ { "source", source }, { "checked", checked }, { "outputs", QJsonArray() } };
    };
    // The "checked" numbers are Qt::CheckState values: 1 is partly checked, 0 unchecked, 2
    // checked. Title 2 gets chapter 1 unchecked, a bare 7 in place of chapter 2, and chapter 3
    // checked.
    QJsonObject title2 = entry(QStringLiteral("udvd:%1/2").arg(disc), 1);
    title2.insert(QLatin1String("chapters"),
                  QJsonArray{ entry(QStringLiteral("udvd:%1/2:1").arg(disc), 0), QJsonValue(7),
                              entry(QStringLiteral("udvd:%1/2:3").arg(disc), 2) });
    // "disc" leaves off the last character of the disc's path, while the sources keep the path
    // whole. The check of title 4 at the end shows that a loaded title gives its source path in
    // that longer form.
    const QJsonObject row{ { "kind", "dvd" }, { "disc", disc.left(disc.size() - 1) }, { "mode", 2 },
                           { "items", QJsonArray{ QJsonObject{ { "outputs", QJsonArray() } }, title2,
                                                  entry(QStringLiteral("udvd:%1/4").arg(disc), 2) } } };
    const QByteArray content = QJsonDocument(QJsonObject{ { "format", "mvconverter-tasklist" },
                                                          { "version", 2 }, { "rows", QJsonArray{ row } } })
                                   .toJson();
    writeListFile(content);

    JoScriptedMessageAnswerer answerer;
    auto window = openWindow();
    const MvTaskListSaver::RestoreResult result = window->taskListSaver()->restoreAndFollow(window.get());
    QCOMPARE(result.restoredRows, 1);
    // Two entries are damaged at different depths. "entry 1" is the title without a source, first
    // of the row's items; "entry 2" is the 7, second of title 2's chapters. Both are counted from
    // 1.
    QCOMPARE(result.damagedRows.size(), 2);
    QVERIFY2(result.damagedRows.at(0).contains(QLatin1String("entry 1")), qPrintable(result.damagedRows.at(0)));
    QVERIFY2(result.damagedRows.at(1).contains(QLatin1String("entry 2")), qPrintable(result.damagedRows.at(1)));
    // The disc itself is there, so a damaged entry must not be reported as a missing source as
    // well.
    QVERIFY(result.missingSources.isEmpty());
    QCOMPARE(answerer.count(), 1);
    QFile aside(result.keptAsidePath);
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), content);

    MvVideoModelItem* dvd = window->videoModel()->getDVDItem();
    QVERIFY(dvd);
    // Three items less the damaged one leaves titles 2 and 4, in that order. Title 2 likewise
    // keeps two of its three chapter entries, so chapter 3 is now at index 1.
    QCOMPARE(dvd->itemCount(), 2);
    auto* title = qobject_cast<MvDVDTitleItem*>(dvd->item(0));
    QVERIFY(title && title->chapterContainer());
    QCOMPARE(title->chapterContainer()->itemCount(), 2);
    QCOMPARE(title->chapterContainer()->item(0)->checkState(), Qt::Unchecked);
    QCOMPARE(title->chapterContainer()->item(1)->checkState(), Qt::Checked);
    // Follows from its chapters, one unchecked and one checked, and agrees with the 1 stored for
    // the title.
    QCOMPARE(title->checkState(), Qt::PartiallyChecked);
    QVERIFY(dvd->item(1)->input() && qobject_cast<MvMediaItem*>(dvd->item(1))->inputItem()->sourcePath()
                                        == QStringLiteral("udvd:%1/4").arg(disc));
}

// A list written before discs were kept reads as it is, and is written anew in today's format.
void TstTaskList::oldFormatFileReads()
{
    const QStringList media = clips(QStringLiteral("media"));
    QVERIFY(!media.isEmpty());
    // The item is unchecked while its output is checked, and the output has a name that was not
    // typed. The checks below want the item's own state and "old list" as the name, so neither may
    // be replaced by a value derived on loading.
    const QJsonObject row{
        { "kind", "media" }, { "source", media.first() }, { "checked", 0 },
        { "input", QJsonObject{ { "flags", CI_FLAG_EFFECT }, { "brightness", 7 }, { "volume", 300 } } },
        { "outputs", QJsonArray{ QJsonObject{ { "profile", "MP3 Audio" }, { "baseName", "old list" },
                                              { "nameEdited", false }, { "checked", 2 } } } }
    };
    writeListFile(QJsonDocument(QJsonObject{ { "format", "mvconverter-tasklist" }, { "version", 1 },
                                             { "rows", QJsonArray{ row } } })
                      .toJson());

    JoScriptedMessageAnswerer answerer;
    auto window = openWindow();
    MvTaskListSaver* saver = window->taskListSaver();
    const MvTaskListSaver::RestoreResult result = saver->restoreAndFollow(window.get());
    QCOMPARE(answerer.count(), 0);
    QVERIFY(!result.damaged);
    QCOMPARE(result.restoredRows, 1);
    MvVideoModel* model = window->videoModel();
    auto* item = qobject_cast<MvMediaItem*>(model->itemByModelIndex(model->index(0, 0)));
    QVERIFY(item);
    QCOMPARE(item->checkState(), Qt::Unchecked);
    QCOMPARE(double(item->input()->effect.brightness), 7.0);
    QCOMPARE(int(item->input()->effect.volume), 300);
    QCOMPARE(item->outputItem(0)->baseName(), QStringLiteral("old list"));

    // Saved by request, since nothing changes after the restore that the test could wait for. The
    // file must then carry today's version number and the old values.
    QVERIFY(saver->saveNow());
    const QJsonObject written = readFile(listPath());
    QCOMPARE(written.value(QLatin1String("version")).toInt(), MvTaskListSaver::formatVersion);
    const QJsonObject again = written.value(QLatin1String("rows")).toArray().at(0).toObject();
    QCOMPARE(again.value(QLatin1String("source")).toString(), media.first());
    QCOMPARE(again.value(QLatin1String("input")).toObject().value(QLatin1String("brightness")).toDouble(), 7.0);
}

// A list of the first format with something set on every editor page: the item comes back with
// exactly those settings, and keeps them through the next save and start.
void TstTaskList::oldListKeepsEveryEditorSetting()
{
    const QStringList media = clips(QStringLiteral("media"));
    QVERIFY(!media.isEmpty());
    // The watermark's place is given twice, as shares and in pixels, and both agree for a picture
    // of 320 by 240: 0.1 * 320 = 32, 0.1 * 240 = 24, 0.2 * 320 = 64 and 0.2 * 240 = 48. The colour
    // is written alpha first, so #ff00ff00 is opaque green.
    const QJsonObject watermark{
        { "enabled", true }, { "textMode", true }, { "text", "Old mark" },
        { "font", QFont(QStringLiteral("Serif"), 20).toString() }, { "color", "#ff00ff00" }, { "relativeLeft", 0.1 }, { "relativeTop", 0.1 },
        { "relativeWidth", 0.2 }, { "relativeHeight", 0.2 }, { "left", 32 }, { "top", 24 },
        { "width", 64 }, { "height", 48 }, { "transparency", 35 }
    };
    // Nearly every value differs from its neighbours, so that two fields exchanged in reading show
    // up. The crop also fits the 320 by 240 that the watermark's numbers give: 16 + 288 = 304 and
    // 8 + 224 = 232.
    const QJsonObject input{
        { "flags", CI_FLAG_EFFECT | CI_FLAG_CROP | CI_FLAG_3D | CI_FLAG_WATERMARK },
        { "trimStart", 0.48 }, { "trimLength", 1.2 },
        { "brightness", 12 }, { "contrast", -8 }, { "hue", 5 }, { "saturation", 30 },
        { "volume", 320 }, { "deinterlace", 1 },
        { "cropLeft", 16 }, { "cropTop", 8 }, { "cropWidth", 288 }, { "cropHeight", 224 },
        { "zoomMode", 4 }, { "keepAspectRatio", false }, { "aspectRatioMode", 1 },
        { "output3DType", 12 }, { "depth3D", 9 }, { "switchLeftRight", 1 },
        { "watermark", watermark }
    };
    const QJsonObject row{
        { "kind", "media" }, { "source", media.first() }, { "checked", 2 }, { "input", input },
        { "outputs", QJsonArray{ QJsonObject{ { "profile", "MP3 Audio" }, { "baseName", "old list" },
                                              { "nameEdited", false }, { "checked", 2 } } } }
    };
    writeListFile(QJsonDocument(QJsonObject{ { "format", "mvconverter-tasklist" }, { "version", 1 },
                                             { "rows", QJsonArray{ row } } })
                      .toJson());

    // Written out by hand and not derived from the JSON above, so that an error in reading can't
    // appear on both sides of the comparison. The two true values that end the effect and stereo
    // lists answer to the effect flag and to "switchLeftRight" being 1.
    MvEditSettings expected;
    expected.effect = { 12.0, -8.0, 5.0, 30.0, true };
    expected.volume = 320;
    expected.trim = { 0.48, 1.2 };
    expected.crop.rect = QRect(16, 8, 288, 224);
    expected.crop.zoomMode = 4;
    expected.crop.keepAspectRatio = false;
    expected.watermark.enabled = true;
    expected.watermark.textMode = true;
    expected.watermark.text = QStringLiteral("Old mark");
    expected.watermark.font = QFont(QStringLiteral("Serif"), 20);
    expected.watermark.color = QColor(Qt::green);
    expected.watermark.area = QRect(32, 24, 64, 48);
    expected.watermark.transparency = 35;
    expected.stereo = { 12, 9, true };

    // One whole session: open, restore, take the settings, save, close. The answerer and the
    // window are local, so each call starts with a new window, and the settings go out through the
    // pointer because the checks need a function that returns nothing.
    const auto restoredSettings = [this](MvEditSettings* settings) {
        JoScriptedMessageAnswerer answerer;
        auto window = openWindow();
        MvTaskListSaver* saver = window->taskListSaver();
        const MvTaskListSaver::RestoreResult result = saver->restoreAndFollow(window.get());
        QCOMPARE(answerer.count(), 0);
        QVERIFY(!result.damaged);
        QCOMPARE(result.restoredRows, 1);
        MvVideoModel* model = window->videoModel();
        MvVideoModelItem* item = model->itemByModelIndex(model->index(0, 0));
        QVERIFY(item && item->inputRecord());
        *settings = MvEditSettings::of(*item->inputRecord(), item->mvCropHelper(),
                                       item->mvWatermarkHelper());
        // The first pass reads the version 1 file and replaces it here with one in today's format.
        // That is what makes the second pass a test of the new file and not the old one again.
        QVERIFY(saver->saveNow());
    };
    for (const char* pass : { "old list", "list saved again" }) {
        MvEditSettings restored;
        restoredSettings(&restored);
        // A failed check inside the lambda returns from the lambda only. Without this test the
        // loop would go on to compare settings that were never filled in.
        if (QTest::currentTestFailed())
            return;
        // Compared one editor page at a time, so that a failure names the page, with the pass as
        // its message.
        QVERIFY2(restored.sameEffect(expected), pass);
        QVERIFY2(restored.sameVolume(expected), pass);
        QVERIFY2(restored.sameTrim(expected), pass);
        QVERIFY2(restored.sameCrop(expected), pass);
        QVERIFY2(restored.sameWatermark(expected), pass);
        QVERIFY2(restored.same3D(expected), pass);
    }
}

// Installs itself for the length of its life and then puts back the answerer it found. The
// installed function holds a pointer to this object, so the object has to stay where it was made.
struct TstTaskList::DialogCounter
{
    // Each dialog is answered at once, so that one that should not have come fails the test
    // instead of waiting for a person.
    DialogCounter()
        : previous(JoDialogBase::setExecAnswerer([this](JoDialogBase* dialog, int* result) {
            names.append(QString::fromLatin1(dialog->metaObject()->className()));
            *result = QDialog::Rejected;
            return true;
        }))
    {
    }
    // Runs before the members are destroyed, so the function that appends to names is out of use
    // by the time the list goes.
    ~DialogCounter() { JoDialogBase::setExecAnswerer(previous); }

    // Has to stay declared before previous. Members are built in this order, and building previous
    // is what installs the function that writes to this list.
    QStringList names;
    JoDialogBase::ExecAnswerer previous;
};

// Gives an empty array when a step fails, so callers check for four rows before they use it: the
// clip, then the DVD, the Blu-ray and the sheet. Its window is destroyed on return, which leaves
// the file as the only thing carried over.
QJsonArray TstTaskList::writeDiscList(TaskListFixture::DiscRows* made)
{
    const QStringList media = clips(QStringLiteral("media"));
    auto window = openWindow();
    MvTaskListSaver* saver = window->taskListSaver();
    saver->restoreAndFollow(window.get());
    window->addFiles({ media.first() });
    // The clip has to be in the list before the discs are added, because the tests expect it at
    // row 0 and the disc rows at 1 to 3.
    if (!QTest::qWaitFor([&window] { return window->videoModel()->rowCount() == 1; }, 60000))
        return {};
    QString error;
    if (!TaskListFixture::addDiscRows(window.get(), m_dir->filePath(QStringLiteral("discs")), made,
                                      &error)) {
        // Passed through "%s" so that a percent sign in a path or message isn't taken for a
        // format.
        qWarning("%s", qPrintable(error));
        return {};
    }
    // Written by the saver on its own, shortly after the last change.
    if (!QTest::qWaitFor([saver] { return !saver->hasPendingSave(); }, 10000))
        return {};
    const QJsonObject written = readFile(listPath());
    // A file that differs from the live list is given back as a failure, so that the restore tests
    // aren't measured against a file that was already wrong.
    if (written != saver->toJson())
        return {};
    return written.value(QLatin1String("rows")).toArray();
}

void TstTaskList::writeListFile(const QByteArray& content) const
{
    // The storage directory is new in each test, so the folder of the list may not exist yet, and
    // opening a file for writing doesn't create it.
    QVERIFY(QDir().mkpath(QFileInfo(listPath()).absolutePath()));
    QFile file(listPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is closed, and with that flushed, when the object goes at the end of the function.
    // A window opened after the call therefore reads the whole content.
    file.write(content);
}

QJsonObject TstTaskList::rowOfKind(const QJsonArray& rows, const QString& kind)
{
    for (const QJsonValue& row : rows) {
        if (row.toObject().value(QLatin1String("kind")).toString() == kind)
            return row.toObject();
    }
    return {};
}

// The DVD, Blu-ray and sheet rows come back whole, read again from the disc and the sheet, with
// no dialog on the way: only the kept titles, playlists and tracks, in their order, each with
// its edits, outputs and check state.
void TstTaskList::discRowsComeBackAsTheyWere()
{
    TaskListFixture::DiscRows made;
    const QJsonArray rows = writeDiscList(&made);
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.at(1).toObject().value(QLatin1String("kind")).toString(), QStringLiteral("dvd"));
    QCOMPARE(rows.at(2).toObject().value(QLatin1String("kind")).toString(), QStringLiteral("bluray"));
    QCOMPARE(rows.at(3).toObject().value(QLatin1String("kind")).toString(), QStringLiteral("cue"));

    // The person would be asked for the DVD's loading mode now, and would pick another one.
    JoSettings::instance()->setApplicationParam(QStringLiteral("DVD/ShowModeSel"), true);
    // Set after the list was written. The row holds mode 2 and the setting now says 1, so the
    // check for 2 below shows that the row's own mode wins, and the counter shows that the person
    // wasn't asked.
    JoSettings::instance()->setApplicationParam(QStringLiteral("DVD/DVDLoadingMode"), 1);
    auto dialogs = std::make_unique<DialogCounter>();
    JoScriptedMessageAnswerer answerer;
    auto window = openWindow();
    const MvTaskListSaver::RestoreResult result = window->taskListSaver()->restoreAndFollow(window.get());
    QCOMPARE(answerer.count(), 0);
    QVERIFY2(dialogs->names.isEmpty(), qPrintable(dialogs->names.join(", ")));
    // Ends the counting here, once the restore is over and the names have been checked.
    dialogs.reset();
    QVERIFY(!result.damaged);
    QVERIFY2(result.missingSources.isEmpty(), qPrintable(result.missingSources.join(", ")));
    QCOMPARE(result.restoredRows, 4);
    QCOMPARE(window->videoModel()->dvdLoadingMode(), 2);
    MvVideoModel* model = window->videoModel();
    QCOMPARE(model->rowCount(), 4);
    const QJsonArray restored = window->taskListSaver()->toJson().value(QLatin1String("rows")).toArray();
    for (int row = 0; row < rows.size(); ++row)
        QCOMPARE(restored.at(row).toObject(), rows.at(row).toObject());

    // Real rows of the disc read again, not only what the file says of them.
    MvVideoModelItem* dvd = model->itemByModelIndex(model->index(1, 0));
    QCOMPARE(dvd, model->getDVDItem());
    QVERIFY(model->dvdInfoReader());
    // Title 4 comes before title 2, against their order on the disc. Restoring must follow the
    // order in the list and leave out the titles that aren't in it.
    QCOMPARE(dvd->itemCount(), 2);
    auto* title4 = qobject_cast<MvDVDTitleItem*>(dvd->item(0));
    auto* title2 = qobject_cast<MvDVDTitleItem*>(dvd->item(1));
    QVERIFY(title4 && title2);
    QVERIFY(title4->inputItem()->sourcePath().endsWith(QLatin1String("/4")));
    // The length belongs to the disc's title as it is read again, so a difference under half a
    // second is allowed. The title's trim, checked below, must come back exactly.
    QVERIFY(qAbs(title2->input()->mediaInfo.duration - 12.0) < 0.5);
    QVERIFY(!title2->thumbnail().isNull());
    QCOMPARE(double(title2->input()->effect.brightness), 21.0);
    QCOMPARE(double(title2->input()->trimStart), 1.5);
    QCOMPARE(double(title2->input()->trimLength), 6.0);
    QCOMPARE(title2->outputCount(false), 2);
    QCOMPARE(title2->outputItem(1)->baseName(), QStringLiteral("title 2 sound"));
    MvDVDChapterItemContainer* chapters = title2->chapterContainer();
    QVERIFY(chapters);
    QCOMPARE(chapters->itemCount(), 3);
    QCOMPARE(chapters->item(1)->checkState(), Qt::Unchecked);
    QCOMPARE(int(chapters->item(2)->input()->effect.volume), 96);
    // Follows from the chapter at index 1 being unchecked while the title's other chapters aren't
    // all unchecked.
    QCOMPARE(title2->checkState(), Qt::PartiallyChecked);

    MvVideoModelItem* bd = model->itemByModelIndex(model->index(2, 0));
    QCOMPARE(bd, model->getBDItem());
    QCOMPARE(model->bdLoadMode(), 1);
    QCOMPARE(bd->itemCount(), 2);
    auto* shorter = qobject_cast<MvMediaItem*>(bd->item(0));
    QCOMPARE(shorter->inputItem()->sourcePath(), QStringLiteral("ubd:%1/10").arg(made.bluray));
    QCOMPARE(shorter->outputItem(0)->baseName(), QStringLiteral("short playlist"));
    const CIInput* longer = bd->item(1)->input();
    // audioStreamId numbers the streams of this reading, so the test looks up the stream it points
    // to and compares the identifier that stream has on the disc. If no stream matches, the -1
    // stays and the comparison fails.
    int chosen = -1;
    for (int n = 0; n < longer->mediaInfo.audioStreamCount; ++n) {
        if (longer->mediaInfo.audioStreams[n].streamId == longer->audioStreamId)
            chosen = longer->mediaInfo.audioStreams[n].discStreamId;
    }
    QCOMPARE(chosen, 0x1101);

    auto* cue = static_cast<MvCUEItem*>(model->itemByModelIndex(model->index(3, 0)));
    QCOMPARE(cue->itemType(), MvVideoModelItem::Type_CUEItem);
    QCOMPARE(cue->itemCount(), 2);
    // Two tracks were kept, numbers 1 and 3, so the number has to come from the sheet and not from
    // the place in the list: the item at index 1 is track 3.
    QCOMPARE(qobject_cast<MvCUEMediaItem*>(cue->item(0))->trackNumber(), 1);
    QCOMPARE(qobject_cast<MvCUEMediaItem*>(cue->item(1))->trackNumber(), 3);
    // Track 3 starts further into the sound file. An offset above 2 seconds shows that its start
    // was found again, where a track restored from the beginning would have 0.
    QVERIFY(cue->item(1)->input()->trimOffset > 2.0);
    QCOMPARE(cue->item(1)->checkState(), Qt::Unchecked);
    QCOMPARE(int(cue->item(0)->input()->effect.volume), 300);
}

void TstTaskList::missingDiscNamedOtherRowsBack_data()
{
    // The strings are the "kind" values of the file. The test uses them both to choose which
    // source to move away and to find its row.
    QTest::addColumn<QString>("kind");
    QTest::newRow("DVD folder") << QStringLiteral("dvd");
    QTest::newRow("Blu-ray folder") << QStringLiteral("bluray");
    QTest::newRow("CUE sheet") << QStringLiteral("cue");
}

// A Blu-ray read one row per stream file comes back so, with the stream files kept.
void TstTaskList::blurayStreamFilesComeBack()
{
    const QString root = m_dir->filePath(QStringLiteral("bluray"));
    QString error;
    QVERIFY(QDir().mkpath(root));
    QVERIFY2(BluRayTestDisc::write(root, &error), qPrintable(error));
    QJsonArray rows;
    {
        auto window = openWindow();
        MvTaskListSaver* saver = window->taskListSaver();
        saver->restoreAndFollow(window.get());
        // Mode 0 gives one row per stream file and has to be set before loadDisc(), which builds
        // the rows by it.
        window->bluRayController()->setMode(0);
        QVERIFY(window->bluRayController()->loadDisc(root));
        MvVideoModel* model = window->videoModel();
        MvVideoModelItem* bd = model->getBDItem();
        QVERIFY(bd);
        QCOMPARE(bd->itemCount(), 5);
        MvVideoModelItem* nextFocus = nullptr;
        // The restored row must differ from a plain load of the disc, or the test would pass with
        // the list ignored. Five files less the last leaves four, and since the last one goes,
        // index 2 below still means the third file.
        QVERIFY(model->removeIndex(model->itemIndex(bd->item(4), 0), nextFocus));
        model->uncheckIndex(model->itemIndex(bd->item(2), 0));
        QVERIFY(saver->saveNow());
        rows = readFile(listPath()).value(QLatin1String("rows")).toArray();
    }
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).toObject().value(QLatin1String("mode")).toInt(), 0);

    JoScriptedMessageAnswerer answerer;
    auto window = openWindow();
    const MvTaskListSaver::RestoreResult result = window->taskListSaver()->restoreAndFollow(window.get());
    QCOMPARE(answerer.count(), 0);
    QCOMPARE(result.restoredRows, 1);
    MvVideoModel* model = window->videoModel();
    QCOMPARE(model->bdLoadMode(), 0);
    MvVideoModelItem* bd = model->getBDItem();
    QVERIFY(bd);
    QCOMPARE(bd->itemCount(), 4);
    // The fourth item is stream file 4 and is addressed with "ubf:", where the playlists in
    // discRowsComeBackAsTheyWere() use "ubd:". A restore in the wrong mode would show here.
    QCOMPARE(qobject_cast<MvMediaItem*>(bd->item(3))->inputItem()->sourcePath(),
             QStringLiteral("ubf:%1/4").arg(root));
    QCOMPARE(bd->item(2)->checkState(), Qt::Unchecked);
    QCOMPARE(window->taskListSaver()->toJson().value(QLatin1String("rows")).toArray(), rows);
}

// A DVD image is read again from the image file.
void TstTaskList::dvdImageComesBack()
{
    const QString iso = DvdFixtures::isoImage(DvdFixtures::mainDisc());
    QVERIFY2(!iso.isEmpty(), qPrintable(DvdFixtures::lastError()));
    // Keeps the load below from asking for the mode. The first window is not covered by a
    // DialogCounter, so nothing would answer such a dialog.
    JoSettings::instance()->setApplicationParam(QStringLiteral("DVD/ShowModeSel"), false);
    QJsonArray rows;
    {
        auto window = openWindow();
        MvTaskListSaver* saver = window->taskListSaver();
        saver->restoreAndFollow(window.get());
        QVERIFY(window->dvdController()->loadDisc(iso));
        MvVideoModelItem* dvd = window->videoModel()->getDVDItem();
        QVERIFY(dvd);
        QCOMPARE(dvd->itemCount(), 3);
        // Makes the row differ from a fresh load of the image, so that the final comparison can't
        // pass on the loader's defaults.
        window->videoModel()->uncheckIndex(window->videoModel()->itemIndex(dvd->item(2), 0));
        QVERIFY(saver->saveNow());
        rows = readFile(listPath()).value(QLatin1String("rows")).toArray();
    }
    QCOMPARE(rows.size(), 1);
    // The row must hold the path of the image file itself, since that is what the next start
    // opens.
    QCOMPARE(rows.at(0).toObject().value(QLatin1String("disc")).toString(), iso);

    // Made after the first window is gone, so it counts dialogs of the restore alone.
    DialogCounter dialogs;
    JoScriptedMessageAnswerer answerer;
    auto window = openWindow();
    const MvTaskListSaver::RestoreResult result = window->taskListSaver()->restoreAndFollow(window.get());
    QCOMPARE(answerer.count(), 0);
    QVERIFY2(dialogs.names.isEmpty(), qPrintable(dialogs.names.join(", ")));
    QCOMPARE(result.restoredRows, 1);
    QVERIFY(window->videoModel()->dvdInfoReader());
    QCOMPARE(window->taskListSaver()->toJson().value(QLatin1String("rows")).toArray(), rows);
}

// The list holds one DVD: a second DVD row (one kept while its disc was away, say) is not
// loaded over the first with the question a person's load asks; it is named and waits.
void TstTaskList::secondDvdWaitsWithoutAQuestion()
{
    const QString first = DvdFixtures::mainDisc();
    const QString second = DvdFixtures::twoAudioDisc();
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    // A row with one checked title. As in the other DVD rows written by hand, "disc" is the path
    // less its last character, and the source has the path whole.
    const auto dvdRow = [](const QString& root) {
        const QJsonObject title{ { "source", QStringLiteral("udvd:%1/1").arg(root) }, { "checked", 2 },
                                 { "outputs", QJsonArray() } };
        return QJsonObject{ { "kind", "dvd" }, { "disc", root.left(root.size() - 1) }, { "mode", 2 },
                            { "items", QJsonArray{ title } } };
    };
    writeListFile(QJsonDocument(QJsonObject{ { "format", "mvconverter-tasklist" }, { "version", 2 },
                                             { "rows", QJsonArray{ dvdRow(first), dvdRow(second) } } })
                      .toJson());

    DialogCounter dialogs;
    // Yes is the answer that keeps a waiting row. That is why the file still has two rows at the
    // end although the window shows one DVD.
    JoScriptedMessageAnswerer answerer{ QDialogButtonBox::Yes };
    auto window = openWindow();
    const MvTaskListSaver::RestoreResult result = window->taskListSaver()->restoreAndFollow(window.get());
    QVERIFY2(dialogs.names.isEmpty(), qPrintable(dialogs.names.join(", ")));
    QCOMPARE(result.restoredRows, 1);
    // Named by the row's "disc" value. The second disc is there and readable; it is listed because
    // its row couldn't be taken in, and the single question covers it.
    QCOMPARE(result.missingSources, QStringList{ second.left(second.size() - 1) });
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.last().kind, JoMessageBoxRequest::Question);
    MvVideoModelItem* dvd = window->videoModel()->getDVDItem();
    QVERIFY(dvd);
    // The first disc must still be the one loaded. A second load that had replaced it would give a
    // path below the other disc.
    QCOMPARE(qobject_cast<MvMediaItem*>(dvd->item(0))->inputItem()->sourcePath(),
             QStringLiteral("udvd:%1/1").arg(first));
    QTRY_COMPARE(readFile(listPath()).value(QLatin1String("rows")).toArray().size(), 2);
}

// A disc folder or sheet that is gone is named like a missing file, without a dialog of its
// load, its row waits for a later start, and the other rows come back meanwhile.
void TstTaskList::missingDiscNamedOtherRowsBack()
{
    QFETCH(QString, kind);
    TaskListFixture::DiscRows made;
    const QJsonArray rows = writeDiscList(&made);
    QCOMPARE(rows.size(), 4);
    // Each kind has its own source to take away, and the name must be exactly the one the restore
    // reports in missingSources.
    const QString gone = kind == QLatin1String("dvd")      ? made.dvd
                         : kind == QLatin1String("bluray") ? made.bluray
                                                           : made.sheet;
    const QString aside = gone + QStringLiteral(".away");
    // Moved and not deleted, because the second half of the test brings it back. writeDiscList()
    // has destroyed its window by now, so no reader still has the disc open.
    QVERIFY(QFile::rename(gone, aside));
    {
        DialogCounter dialogs;
        JoScriptedMessageAnswerer answerer{ QDialogButtonBox::Yes };
        auto window = openWindow();
        const MvTaskListSaver::RestoreResult result =
            window->taskListSaver()->restoreAndFollow(window.get());
        QVERIFY(!result.damaged);
        QCOMPARE(result.missingSources, QStringList{ gone });
        QCOMPARE(result.restoredRows, 3);
        QCOMPARE(window->videoModel()->rowCount(), 3);
        // The row isn't in the window, yet the saver's JSON holds it unchanged. The model has
        // three rows and the file four, the difference being the row that waits.
        QVERIFY(rowOfKind(window->taskListSaver()->toJson().value(QLatin1String("rows")).toArray(), kind)
                == rowOfKind(rows, kind));
        QVERIFY2(dialogs.names.isEmpty(), qPrintable(dialogs.names.join(", ")));
        // Only the question whether to keep the row.
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(answerer.last().kind, JoMessageBoxRequest::Question);
        QVERIFY(answerer.last().text.contains(QDir::toNativeSeparators(gone)));
        QTRY_COMPARE(readFile(listPath()).value(QLatin1String("rows")).toArray().size(), 4);
        window->close();
    }

    // With the source back and the row kept in the file, the next start must need no answer from
    // the person: four rows and no message.
    QVERIFY(QFile::rename(aside, gone));
    JoScriptedMessageAnswerer answerer;
    auto window = openWindow();
    window->taskListSaver()->restoreAndFollow(window.get());
    QCOMPARE(answerer.count(), 0);
    QCOMPARE(window->videoModel()->rowCount(), 4);
    const QJsonArray restored = window->taskListSaver()->toJson().value(QLatin1String("rows")).toArray();
    // Looked up by kind and not by place, because a row that waited is written after the others
    // and may now stand elsewhere than before.
    for (const QString& each : { QStringLiteral("media"), QStringLiteral("dvd"), QStringLiteral("bluray"),
                                 QStringLiteral("cue") })
        QCOMPARE(rowOfKind(restored, each), rowOfKind(rows, each));
}

// Reading a named pipe would wait for a writer at every start; it is refused and set aside.
void TstTaskList::pipeInPlaceOfListRefused()
{
    QVERIFY(QDir().mkpath(QFileInfo(listPath()).absolutePath()));
    // mkfifo() doesn't create folders, so the path is made first. An open for reading would block
    // here until some process opened the pipe for writing, so a missing check would show as a test
    // that hangs, not as a failed comparison.
    QCOMPARE(::mkfifo(QFile::encodeName(listPath()).constData(), 0600), 0);

    JoScriptedMessageAnswerer answerer;
    auto window = openWindow();
    const MvTaskListSaver::RestoreResult result =
        window->taskListSaver()->restoreAndFollow(window.get());
    QVERIFY(result.damaged);
    // The reason has to reach both the result and the message, so that the person learns what
    // stands in the list's place.
    QVERIFY2(result.error.contains(QStringLiteral("pipe")), qPrintable(result.error));
    QCOMPARE(window->videoModel()->rowCount(), 0);
    QCOMPARE(answerer.count(), 1);
    QVERIFY2(answerer.last().text.contains(QStringLiteral("pipe")), qPrintable(answerer.last().text));
}

// Three hundred gone sources: the question names a screenful and counts the others, so that
// its buttons stay on the screen.
void TstTaskList::manyGoneSourcesAreCounted()
{
    const QString gone = m_dir->filePath(QStringLiteral("gone"));
    QJsonArray rows;
    // Padded to three digits, so the names run from clip000 to clip299 and a search for one of
    // them can't match part of another.
    for (int n = 0; n < 300; ++n)
        rows.append(QJsonObject{ { "kind", "media" },
                                 { "source", QStringLiteral("%1/clip%2.mp4").arg(gone).arg(n, 3, 10, QLatin1Char('0')) },
                                 { "checked", 2 }, { "outputs", QJsonArray() } });
    const QJsonObject top{ { "format", "mvconverter-tasklist" }, { "version", 1 }, { "rows", rows } };
    QVERIFY(QDir().mkpath(QFileInfo(listPath()).absolutePath()));
    QFile file(listPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(top).toJson());
    // Closed by hand because the object lives to the end of the test, and content still in its
    // buffer would be missing when the window reads the file.
    file.close();

    JoScriptedMessageAnswerer answerer{ QDialogButtonBox::Yes };
    auto window = openWindow();
    const MvTaskListSaver::RestoreResult result = window->taskListSaver()->restoreAndFollow(window.get());
    QCOMPARE(result.missingSources.size(), 300);
    QCOMPARE(answerer.count(), 1);
    const QString text = answerer.last().text;
    QVERIFY(text.contains(QStringLiteral("clip000.mp4")));
    QVERIFY(!text.contains(QStringLiteral("clip299.mp4")));
    // Fifteen names are shown and the rest counted: 300 - 15 = 285. The result still lists all
    // 300; only the text is shortened, and fewer than 30 line breaks leave room for the names and
    // the words around them.
    QVERIFY2(text.contains(QStringLiteral("285 more")), qPrintable(text));
    QVERIFY2(text.count(QLatin1Char('\n')) < 30, qPrintable(text));
}

// A write the system refuses half way (here the file size limit, as a full disk would) is
// reported with the system's reason, and the list on disk stays as it was.
void TstTaskList::failedWriteSaysWhy()
{
    auto window = openWindow();
    MvTaskListSaver* saver = window->taskListSaver();
    saver->restoreAndFollow(window.get());
    window->addFiles(clips(QStringLiteral("media")).mid(0, 3));
    QTRY_COMPARE(window->videoModel()->rowCount(), 3);
    // The list has to be on disk and at rest before its bytes are taken, or a late save could
    // change the file between the two readings.
    QTRY_VERIFY(!saver->hasPendingSave());
    const QByteArray before = [this] {
        QFile file(listPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // Shows that the file was read, since a failed open gives an empty array, and that the list is
    // well above the 512 bytes allowed below, so that the next write must reach the limit.
    QVERIFY(before.size() > 1024);

    struct rlimit limit {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Only the soft limit is lowered. The hard limit stays as it was, since a process without
    // privileges may raise the soft limit up to it but can't raise a lowered hard limit again.
    const struct rlimit small { 512, limit.rlim_max };
    // Going over the limit sends SIGXFSZ, which by default ends the process. With the signal
    // ignored, write() fails with EFBIG instead, and the saver gets an error it can report.
    const sighandler_t previous = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    // The result is kept and checked further down. A failed check returns at once, and made here
    // it would leave the small limit and the ignored signal in force for the tests that follow.
    const bool saved = saver->saveNow(&error);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);

    QVERIFY(!saved);
    // The text is compared with what the system itself says for EFBIG, so the test holds in any
    // language the system reports in.
    QVERIFY2(error.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(error));
    QFile file(listPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TstTaskList::goneSourcesLeftOutAndNamed_data()
{
    // The answer given to the question: Yes keeps the waiting rows in the file, No drops them from
    // it.
    QTest::addColumn<bool>("keep");
    QTest::newRow("kept for the next start") << true;
    QTest::newRow("forgotten") << false;
}

// A missing file may be on a drive that is not mounted yet: its rows are left out of the
// window, named, and kept in the file only when the person says so.
void TstTaskList::goneSourcesLeftOutAndNamed()
{
    QFETCH(bool, keep);
    const QStringList media = clips(QStringLiteral("media"));
    QVERIFY(!media.isEmpty());
    QJsonArray original;
    {
        auto window = openWindow();
        window->taskListSaver()->restoreAndFollow(window.get());
        window->addFiles(media.mid(0, 3));
        QTRY_COMPARE(window->videoModel()->rowCount(), 3);
        // The merge becomes a fourth row beside its parts. One missing file then affects two rows,
        // its own and the merge.
        QVERIFY(window->videoModel()->appendMergedItem(
            { window->videoModel()->index(0, 0), window->videoModel()->index(1, 0) }));
        QVERIFY(window->taskListSaver()->saveNow());
        original = readFile(listPath()).value(QLatin1String("rows")).toArray();
    }
    QCOMPARE(original.size(), 4);
    // The middle file, and with it one part of the merge, is gone.
    const QString aside = media.at(1) + QStringLiteral(".away");
    QVERIFY(QFile::rename(media.at(1), aside));

    {
        // The scripted answer is the only difference between the two cases up to the file. The
        // window shows the same two rows in both.
        JoScriptedMessageAnswerer answerer{ keep ? QDialogButtonBox::Yes : QDialogButtonBox::No };
        auto window = openWindow();
        const MvTaskListSaver::RestoreResult result =
            window->taskListSaver()->restoreAndFollow(window.get());
        QVERIFY(!result.damaged);
        // A merge without all its parts is not made into another one.
        QCOMPARE(window->videoModel()->rowCount(), 2);
        QVERIFY(result.missingSources.contains(media.at(1)));
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(answerer.last().kind, JoMessageBoxRequest::Question);
        QVERIFY(answerer.last().text.contains(QDir::toNativeSeparators(media.at(1))));
        // Polled, since the saver writes after its delay. With Yes the two rows left out are
        // written along with the two shown; with No just the two shown remain.
        QTRY_COMPARE(readFile(listPath()).value(QLatin1String("rows")).toArray().size(), keep ? 4 : 2);
        window->close();
    }

    // The drive is back.
    QVERIFY(QFile::rename(aside, media.at(1)));
    JoScriptedMessageAnswerer answerer;
    auto window = openWindow();
    window->taskListSaver()->restoreAndFollow(window.get());
    QCOMPARE(answerer.count(), 0);
    // The file is back in both cases. Its return must not revive rows the person chose to forget,
    // so the second case stays at two.
    QCOMPARE(window->videoModel()->rowCount(), keep ? 4 : 2);
    if (keep) {
        // Every row as it was saved, the ones that waited at the end.
        const QJsonArray rows = window->taskListSaver()->toJson().value(QLatin1String("rows")).toArray();
        // The saved order was clip 0, clip 1, clip 2, merge. Clip 1 and the merge waited, so the
        // rewritten file has clip 0, clip 2, clip 1, merge, and the indexes 0, 2, 1, 3 of the
        // original follow from that.
        QCOMPARE(rows.at(0).toObject(), original.at(0).toObject());
        QCOMPARE(rows.at(1).toObject(), original.at(2).toObject());
        QCOMPARE(rows.at(2).toObject(), original.at(1).toObject());
        QCOMPARE(rows.at(3).toObject(), original.at(3).toObject());
    }
}

// The model empties itself as the window goes: that must not reach the file.
void TstTaskList::closingWindowWritesNoEmptyList()
{
    const QStringList media = clips(QStringLiteral("media"));
    {
        auto window = openWindow();
        window->taskListSaver()->restoreAndFollow(window.get());
        window->addFiles(media.mid(0, 2));
        QTRY_COMPARE(window->videoModel()->rowCount(), 2);
        // Waits until the two rows are on disk. Otherwise the count at the end could fail for a
        // list that was never written, and not because an empty one replaced it.
        QTRY_COMPARE(readFile(listPath()).value(QLatin1String("rows")).toArray().size(), 2);
        window->close();
    }
    // The window is destroyed by now. The wait runs the event loop for 200 milliseconds against a
    // save delay of 50, so a save wrongly started during closing would have reached the file
    // before it is read.
    QTest::qWait(200);
    QCOMPARE(readFile(listPath()).value(QLatin1String("rows")).toArray().size(), 2);
}

// Creates the application object that the windows need and runs the private slots in the order of
// their declaration. The moc file is included below because the Q_OBJECT class is declared in this
// source file and not in a header.
QTEST_MAIN(TstTaskList)
#include "tst_tasklist.moc"
