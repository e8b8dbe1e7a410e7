/*
 * Checks how a converter window treats partial files left by ended conversions, and how it reports
 * added paths that bring nothing new into the list. Every test starts with a fresh temporary
 * folder and settings place from init, opens a window through HostFixture and then compares the
 * files on disk, the log view and the dialogs. Dialogs are answered by hooks that last as long as
 * a local object, so the hook has to exist before the call that opens the dialog.
 */
#include "hostfixture.h"

#include "host/mvconverterwindow.h"
#include "host/mvleftovercleaner.h"
#include "host/mvoutputfolderbar.h"
#include "loading/mvaddfileresultdlg.h"
#include "model/mvmediaitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"

#include "engine/mediaengine.h"
#include "engine/mediarecords.h"
#include "framework/jodialogbase.h"
#include "framework/joscriptedmessageanswerer.h"
#include "support/testmedia.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

namespace {

// The id of a process that has ended: a child that exits at once, reaped.
qint64 deadProcessId()
{
    const pid_t child = ::fork();
    // The child leaves through _exit, so it runs none of the exit handlers and flushes none of the
    // stdio buffers it copied from the test process.
    if (child == 0)
        ::_exit(0);
    if (child < 0)
        return -1;
    // An ended child stays in the process table until it is waited for, and its id would still
    // look alive. After the wait the id names no process, unless the system hands it out again.
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

QString temporaryName(const QString& output, qint64 processId)
{
    // For "a.mp4" and process 4711 this gives ".a.mp4.4711-0123abcd.part". The tests vary only the
    // output name and the process id.
    return QStringLiteral(".%1.%2-0123abcd.part").arg(output).arg(processId);
}

bool touch(const QString& path)
{
    QFile file(path);
    // "partial" has 7 bytes, so a short write counts as a failure too. The file is closed when it
    // goes out of scope.
    return file.open(QIODevice::WriteOnly) && file.write("partial") == 7;
}

QString logText(MvConverterWindow* window)
{
    // A missing view gives an empty text, so the comparisons that follow fail with a message
    // instead of crashing.
    auto* log = window->findChild<QPlainTextEdit*>(QStringLiteral("logView"));
    return log ? log->toPlainText() : QString();
}

// Records what the load result dialog lists, then closes it.
struct ResultWatch
{
    ResultWatch()
    {
        // The handler captures this object, so the watch has to stay where it is until its
        // destructor puts the former handler back.
        previous = JoDialogBase::setExecAnswerer([this](JoDialogBase* dialog, int* result) {
            auto* shown = qobject_cast<MvAddFileResultDlg*>(dialog);
            // Dialogs of other types are declined: they are not counted and their result stays
            // untouched.
            if (!shown)
                return false;
            ++dialogs;
            auto* table = shown->findChild<QTableWidget*>(QStringLiteral("tblFailedFiles"));
            // The table is tested in the loop condition, so a dialog without one is still counted
            // but adds no paths or reasons.
            for (int row = 0; table && row < table->rowCount(); ++row) {
                paths.append(table->item(row, 0)->text());
                reasons.append(table->item(row, 1)->text());
            }
            *result = QDialog::Accepted;
            return true;
        });
    }
    ~ResultWatch() { JoDialogBase::setExecAnswerer(previous); }

    // The handler in force before this one. Watches can nest as long as they end in reverse order.
    JoDialogBase::ExecAnswerer previous;
    int dialogs = 0;
    QStringList paths;
    QStringList reasons;
};

} // namespace

class TstStartup : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the private slots by name: initTestCase runs once at the start, init and
    // cleanup run around each test, and the remaining slots are the tests, run in the order
    // declared here.
    void initTestCase();
    void init();
    void cleanup();

    void leftoversOfEndedConversionsRemoved();
    void leftoversBesideTheListsOutputsRemoved();
    void pathsThatNameNothingAreListed();
    void folderAddedAgainSaysWhatIsListed();

private:
    QTemporaryDir m_mediaDir;
    // Holds the files of one test. init makes a new folder, and resetting the pointer in cleanup
    // deletes it from disk.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstStartup::initTestCase()
{
    HostFixture::prepareProgram();
    QVERIFY(m_mediaDir.isValid());
    // Making the clip here lets the tests find it ready later. If it cannot be made, the failure
    // shows the tool's message and Qt Test skips the tests.
    QVERIFY2(!TestMedia::videoWithAudio().isEmpty(), qPrintable(TestMedia::lastError()));
}

void TstStartup::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("settings")));
    HostFixture::useSettingsIn(m_dir->filePath(QStringLiteral("settings")));
}

void TstStartup::cleanup()
{
    // The settings are directed away from the folder before the next line deletes it.
    HostFixture::useSettingsIn(QString());
    m_dir.reset();
}

void TstStartup::leftoversOfEndedConversionsRemoved()
{
    const QString out = m_dir->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    const qint64 dead = deadProcessId();
    // A failed fork gives -1, which stops the test here instead of ending up in a file name.
    QVERIFY(dead > 0);
    const QDir folder(out);
    // Of the four files made here, only this one has both the temporary form and the id of an
    // ended process. The others differ in one respect each: a live process id, a finished output's
    // name, and a ".part" name without an id. That is why exactly one removal is expected.
    const QString ofDeadProcess = folder.filePath(temporaryName(QStringLiteral("a.mp4"), dead));
    const QString ofThisProcess =
        folder.filePath(temporaryName(QStringLiteral("b.mp4"), QCoreApplication::applicationPid()));
    const QString output = folder.filePath(QStringLiteral("c.mp4"));
    const QString notOurs = folder.filePath(QStringLiteral(".d.mp4.part"));
    for (const QString& path : { ofDeadProcess, ofThisProcess, output, notOurs })
        QVERIFY(touch(path));

    auto window = HostFixture::openWindow();
    QVERIFY(window);
    // The cleaner gets nothing but the window, so the folder has to be set before it is called.
    window->outputFolderBar()->setFolder(out);
    QCOMPARE(MvLeftoverCleaner::cleanAtStart(*window), 1);

    QVERIFY(!QFile::exists(ofDeadProcess));
    // A conversion that still runs keeps its file; finished outputs and other files stay.
    QVERIFY(QFile::exists(ofThisProcess));
    QVERIFY(QFile::exists(output));
    QVERIFY(QFile::exists(notOurs));
    QVERIFY2(logText(window.get()).contains(
                 QStringLiteral("Removed 1 unfinished temporary file(s) of an earlier conversion from \"%1\".")
                     .arg(QDir::toNativeSeparators(out))),
             qPrintable(logText(window.get())));

    // A second start finds nothing more to do, and says nothing.
    const QString before = logText(window.get());
    QCOMPARE(MvLeftoverCleaner::cleanAtStart(*window), 0);
    QCOMPARE(logText(window.get()), before);
}

void TstStartup::leftoversBesideTheListsOutputsRemoved()
{
    const QString media = m_dir->filePath(QStringLiteral("media"));
    QVERIFY(HostFixture::copyMedia(TestMedia::videoWithAudio(), media, QStringLiteral("a.mp4")));
    const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
    const QString out = m_dir->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(elsewhere) && QDir().mkpath(out));
    // The leftover lies outside the folder set in the window, so only the path of a listed item's
    // output can lead the cleaner to it.
    const QString leftover =
        QDir(elsewhere).filePath(temporaryName(QStringLiteral("a.mp4"), deadProcessId()));
    QVERIFY(touch(leftover));

    auto window = HostFixture::openWindow();
    QVERIFY(window);
    window->outputFolderBar()->setFolder(out);
    QVERIFY(HostFixture::addAndWait(window.get(), { QDir(media).filePath(QStringLiteral("a.mp4")) }, 1));
    auto* item = qobject_cast<MvMediaItem*>(window->videoModel()->rootItem()->item(0));
    QVERIFY(item && item->outputItem(0));
    COOutput* record = item->outputItem(0)->output(0, false);
    QVERIFY(record);
    // The output path is written straight into the engine record, with the "ufile:" prefix in
    // front. The check below expects prefix and file name to be gone: "ufile:/t/elsewhere/a.mp4"
    // has to yield "/t/elsewhere".
    copyRecordString(record->filePath,
                     (QStringLiteral("ufile:") + QDir(elsewhere).filePath(QStringLiteral("a.mp4"))).toUtf8());

    // The lists are compared in order: the window's own folder first, then the folder of the
    // item's output.
    QCOMPARE(MvLeftoverCleaner::outputFolders(window->videoModel(), out),
             QStringList({ QDir::cleanPath(out), QDir::cleanPath(elsewhere) }));
    QCOMPARE(MvLeftoverCleaner::cleanAtStart(*window), 1);
    QVERIFY(!QFile::exists(leftover));
}

void TstStartup::pathsThatNameNothingAreListed()
{
    const QString media = m_dir->filePath(QStringLiteral("media"));
    QVERIFY(HostFixture::copyMedia(TestMedia::videoWithAudio(), media, QStringLiteral("a.mp4")));
    const QString good = QDir(media).filePath(QStringLiteral("a.mp4"));
    const QString missing = QDir(media).filePath(QStringLiteral("typo.mp4"));
    const QString missingFolder = m_dir->filePath(QStringLiteral("no-such-folder"));

    auto window = HostFixture::openWindow();
    QVERIFY(window);
    ResultWatch watch;
    // As the command line and a second start hand them over.
    window->addFiles({ missing, good, missingFolder });
    QVERIFY(HostFixture::waitForLoading(window->videoModel(), 1));
    // The dialog may come up after the one good file has loaded, so this polls for it instead of
    // comparing once.
    QTRY_COMPARE(watch.dialogs, 1);
    // The refused paths keep the order in which they were given, with the good one between them
    // left out.
    QCOMPARE(watch.paths, QStringList({ missing, missingFolder }));
    QCOMPARE(watch.reasons, QStringList({ QStringLiteral("File doesn't exist."),
                                          QStringLiteral("File doesn't exist.") }));
    const QString log = logText(window.get());
    QVERIFY2(log.contains(QStringLiteral("Not added: %1: File doesn't exist.")
                              .arg(QDir::toNativeSeparators(missing))),
             qPrintable(log));
    QVERIFY(log.contains(QDir::toNativeSeparators(missingFolder)));
}

void TstStartup::folderAddedAgainSaysWhatIsListed()
{
    const QString folder = m_dir->filePath(QStringLiteral("clips"));
    QVERIFY(HostFixture::copyMedia(TestMedia::videoWithAudio(), folder, QStringLiteral("a.mp4")));
    QVERIFY(HostFixture::copyMedia(TestMedia::videoWithAudio(), folder + QStringLiteral("/sub"),
                                   QStringLiteral("b.mp4")));
    const QString a = QDir(folder).filePath(QStringLiteral("a.mp4"));
    // This file lies in a subfolder, so reaching two rows below shows that a folder is searched in
    // depth.
    const QString b = QDir(folder).filePath(QStringLiteral("sub/b.mp4"));

    auto window = HostFixture::openWindow();
    QVERIFY(window);
    MvVideoModel* model = window->videoModel();
    window->addFolder(folder);
    QVERIFY(HostFixture::waitForLoading(model, 2));
    const QStringList names = HostFixture::rowNames(model);

    {
        // The same folder again: nothing new, and the person is told which were there.
        JoScriptedMessageAnswerer answers{ QDialogButtonBox::Ok };
        window->addFolder(folder);
        // The list holds two rows already, so waiting for that count alone could pass before a
        // wrongly added third row appears. The pause gives such a row time to show up.
        QTest::qWait(200);
        QVERIFY(HostFixture::waitForLoading(model, 2));
        // One message names both files, rather than one message for each.
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().title, QStringLiteral("Add Folder"));
        QCOMPARE(answers.last().text,
                 QStringLiteral("These files are in the list already:\n%1\n%2")
                     .arg(QDir::toNativeSeparators(a), QDir::toNativeSeparators(b)));
        QCOMPARE(HostFixture::rowNames(model), names);
    }
    {
        // A new file beside the listed ones is added alone, under its own name.
        QVERIFY(HostFixture::copyMedia(TestMedia::videoWithAudio(), folder, QStringLiteral("c.mp4")));
        // A new answerer in its own block starts counting from zero, so the expected count is 1
        // again.
        JoScriptedMessageAnswerer answers{ QDialogButtonBox::Ok };
        window->addFolder(folder);
        QVERIFY(HostFixture::waitForLoading(model, 3));
        QCOMPARE(answers.count(), 1);
        QVERIFY(answers.last().text.contains(QDir::toNativeSeparators(a)));
        QVERIFY(!answers.last().text.contains(QStringLiteral("c.mp4")));
        // Row names carry no suffix, so "c.mp4" is listed as "c", after the rows that were there
        // before.
        QCOMPARE(HostFixture::rowNames(model), names + QStringList{ QStringLiteral("c") });
    }
    {
        // Files added one by one are known to a later folder add too.
        JoScriptedMessageAnswerer answers{ QDialogButtonBox::Ok };
        // The same folder goes in through addFiles this time. The title expected below follows the
        // call used, not the kind of path.
        window->addFiles({ folder });
        QTest::qWait(200);
        QVERIFY(HostFixture::waitForLoading(model, 3));
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().title, QStringLiteral("Add Files"));
    }
}

// The moc output is included after this line because the Q_OBJECT class is declared in a source
// file and not in a header.
QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
