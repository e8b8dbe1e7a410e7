/*
 * Checks the application framework through its public calls: settings, product information,
 * resources, message boxes, dialogs, disc detection, the waiting bar and the network manager. Much
 * of that state is process-wide, so init points the settings at a fresh folder before every test
 * or data row, and cleanup takes away the dialog answerer and the zoom override. What has reached
 * the disk is judged by a helper process that opens the same settings folder. Calls that block on
 * a modal window are driven by a timer set up beforehand, or answered by a scripted object that
 * lives as long as its scope. Tests that replace the mount table put the real one back before they
 * compare anything.
 */
#include "framework/jodialogbase.h"
#include "framework/jofileutils.h"
#include "framework/joframework.h"
#include "framework/jomessagebox.h"
#include "framework/joproductinfo.h"
#include "framework/joresourcemgr.h"
#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"
#include "framework/jowaitingbar.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using Button = QDialogButtonBox::StandardButton;
using Buttons = QDialogButtonBox::StandardButtons;

// Lets the enum be kept in a QVariant, which is how a test table stores its columns.
Q_DECLARE_METATYPE(JoMessageBoxRequest::Kind)

namespace {

// A dialog as the module builds them: its content in the client frame.
class ClientFrameDialog : public JoDialogBase
{
public:
    // The frame's object name is what the base class goes by: a dialog without it gets the warning
    // expected in dialogWithoutClientFrame. With ownLayout the form arrives with a layout already
    // installed, which the base class has to keep.
    explicit ClientFrameDialog(bool ownLayout = false, QWidget* parent = nullptr)
        : JoDialogBase(parent)
    {
        frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("joDialogExClient"));
        auto* inner = new QVBoxLayout(frame);
        label = new QLabel(QStringLiteral("content"), frame);
        label->setObjectName(QStringLiteral("lblContent"));
        inner->addWidget(label);
        if (ownLayout) {
            formLayout = new QVBoxLayout(this);
            formLayout->addWidget(frame);
        }
    }

    // Called after construction, when the frame and any layout exist for the base class to find.
    void finish(bool resizable, bool minMax, QMenuBar* bar)
    {
        postCreateDerivedDialog(resizable, minMax, bar);
    }

    // These pointers do not own anything. The frame and the layout belong to the dialog and the
    // label to the frame, so Qt deletes them with the dialog.
    QFrame* frame = nullptr;
    QLabel* label = nullptr;
    // Stays null unless the dialog was made with ownLayout.
    QVBoxLayout* formLayout = nullptr;
};

// Has no client frame at all, to take the path where the base class finds nothing to lay out.
class FramelessDialog : public JoDialogBase
{
public:
    void finish() { postCreateDerivedDialog(true, false, nullptr); }
};

// Runs action on the modal widget that the code under test opens next.
void whenModalOpens(std::function<void(QWidget*)> action)
{
    // Must be called before the call that blocks. The timer lives on the heap because this
    // function returns before the window opens; it fires inside the modal window's own event loop
    // and removes itself once it has found that window.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, action]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            return;
        }
        // Stopped before the action runs, since the action may process events and a second tick
        // would run it again. deleteLater is used because the timer is still in the middle of
        // sending its own signal.
        poll->stop();
        poll->deleteLater();
        action(modal);
    });
    poll->start();
}

// File permissions do not hold root back, so a read-only file is no obstacle when the tests run as
// root.
bool runningAsRoot()
{
    return ::geteuid() == 0;
}

// Replaces whatever the file held. The file is closed on return, so its content is on hand for the
// code that reads it next. A failed check here marks the test as failed but returns only from this
// function.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(data);
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot of the same name, which then runs once for each row, with init and cleanup around every
// row.
class TstFramework : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void settingsDefaults_data();
    void settingsDefaults();
    void settingsCallerDefault();
    void settingsPersistAcrossProcesses_data();
    void settingsPersistAcrossProcesses();
    void settingsWrittenByAnotherProcess();
    void settingsUnwritable_data();
    void settingsUnwritable();
    void settingsUnwritableFromWorkerThread();
    void settingsFileDamaged();
    void settingsFolders();
    void settingsSnapshotFormat_data();
    void settingsSnapshotFormat();
    void settingsLanguage();
    void settingsFollowTestMode();

    void productDefaults_data();
    void productDefaults();
    void productFileValues();
    void productFileBroken_data();
    void productFileBroken();
    void productFileMissing();
    void productHostFileMatchesDefaults();

    void resourcePreviewPictures();
    void resourceRootAndTestOutput();
    void resourceZoomOverride();

    void messageAnswererRecords_data();
    void messageAnswererRecords();
    void messageAnswererUnscripted();
    void messageEscapeAnswer_data();
    void messageEscapeAnswer();
    void messageRealBoxEscape_data();
    void messageRealBoxEscape();
    void messageRealBoxClick();
    void messageRealBoxClosed();

    void dialogLaysOutClientFrame_data();
    void dialogLaysOutClientFrame();
    void dialogKeepsFormLayout();
    void dialogWithoutClientFrame();
    void dialogExecAnswerer();
    void dialogExecRunsModally();

    void fileUtilsNotADisc();
    void fileUtilsReadsTheMountTable_data();
    void fileUtilsReadsTheMountTable();
    void fileUtilsSeesTheDiscLeave();

    void waitingBarAnimatesWhileShown();

    void networkManagerSharedOnGuiThread();

private:
    // The helpers below take the storage folder as an argument because one test moves its settings
    // to a folder other than m_storage.
    QString newStorageDir();
    QString helperRead(const QString& storage, const QString& key);
    bool helperWrite(const QString& storage, const QString& key, const QString& value);

    QTemporaryDir m_temp;
    // Raised before use, so the first folder is storage1 and no number comes up twice in a run.
    int m_storageCount = 0;
    // The folder of the test or row now running; init replaces it.
    QString m_storage;
};

void TstFramework::initTestCase()
{
    QVERIFY(m_temp.isValid());
    qRegisterMetaType<JoMessageBoxRequest::Kind>();
}

void TstFramework::init()
{
    // A new folder means that nothing stored by an earlier test can be read, and that cached files
    // are absent at the start.
    m_storage = newStorageDir();
    JoSettings::setStorageDir(m_storage);
}

void TstFramework::cleanup()
{
    // A scripted answerer left behind would silently answer the message boxes of later tests, so
    // each test has to end without one.
    QCOMPARE(JoMessageBox::hasAnswerer(), false);
    // The answerers set below capture local variables by reference, and those are gone once the
    // test has returned.
    JoDialogBase::setExecAnswerer(nullptr);
    JoResourceMgr::setZoomDPIOverride(0);
}

QString TstFramework::newStorageDir()
{
    const QString dir = m_temp.filePath(QStringLiteral("storage%1").arg(++m_storageCount));
    QDir().mkpath(dir);
    return dir;
}

// Returns what the helper printed, in the form "type:value". A failure comes back as text too,
// which matches no expected value, so the caller's comparison prints the reason.
QString TstFramework::helperRead(const QString& storage, const QString& key)
{
    QProcess helper;
    helper.start(QStringLiteral(JO_SETTINGS_HELPER), {storage, QStringLiteral("read"), key});
    // The exit code has a meaning only after the process has finished, so the wait is tested
    // first.
    if (!helper.waitForFinished(60000) || helper.exitCode() != 0) {
        return QStringLiteral("<helper failed: %1>").arg(QString::fromLocal8Bit(helper.readAllStandardError()));
    }
    return QString::fromUtf8(helper.readAllStandardOutput());
}

bool TstFramework::helperWrite(const QString& storage, const QString& key, const QString& value)
{
    QProcess helper;
    helper.start(QStringLiteral(JO_SETTINGS_HELPER), {storage, QStringLiteral("write"), key, value});
    // The helper exits with 0 only when the setting was written. The exit status is checked as
    // well, so that a crash is not taken for success.
    return helper.waitForFinished(60000) && helper.exitStatus() == QProcess::NormalExit
        && helper.exitCode() == 0;
}

void TstFramework::settingsDefaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");

    // An invalid QVariant in the second column means that the key has no built-in value. The
    // others carry a type too: the loading mode is the integer 0, not false.
    QTest::newRow("overwrite apply to following") << "Edit/OverwriteDlgShowApplyToFollowing" << QVariant(true);
    QTest::newRow("cuda") << "Conversion/CUDAEnabled" << QVariant(true);
    QTest::newRow("ati") << "Conversion/ATIEnabled" << QVariant(true);
    QTest::newRow("use register loading mode") << "DVD/useRegisterLoadingMode" << QVariant(0);
    QTest::newRow("register dvd loading mode") << "DVD/RegisterDVDLoadingMode" << QVariant(1);
    QTest::newRow("show mode selection: none") << "DVD/ShowModeSel" << QVariant();
    QTest::newRow("dvd loading mode: none") << "DVD/DVDLoadingMode" << QVariant();
    QTest::newRow("unknown key") << "Nowhere/Nothing" << QVariant();
}

void TstFramework::settingsDefaults()
{
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    const QVariant value = JoSettings::instance()->applicationParam(key);
    // Validity is compared first because type and value matter only for keys that have a default.
    QCOMPARE(value.isValid(), expected.isValid());
    if (expected.isValid()) {
        // Comparing two QVariants may convert between number types, so 1 and true could pass as
        // equal. The type is therefore compared on its own.
        QCOMPARE(value.metaType(), expected.metaType());
        QCOMPARE(value, expected);
    }
}

void TstFramework::settingsCallerDefault()
{
    JoSettings* settings = JoSettings::instance();
    // This key has no built-in value, so the 3 passed in is what comes back.
    QCOMPARE(settings->applicationParam(QStringLiteral("DVD/DVDLoadingMode"), 3), QVariant(3));
    // The caller's default wins over the built-in one.
    QCOMPARE(settings->applicationParam(QStringLiteral("Conversion/CUDAEnabled"), false), QVariant(false));
    // From here on a value is stored, and it beats both the caller's true and the built-in true:
    // the order is stored, caller's, built-in.
    QVERIFY(settings->setApplicationParam(QStringLiteral("Conversion/CUDAEnabled"), false));
    QCOMPARE(settings->applicationParam(QStringLiteral("Conversion/CUDAEnabled"), true), QVariant(false));
    QCOMPARE(settings->applicationParam(QStringLiteral("Conversion/CUDAEnabled")), QVariant(false));
}

void TstFramework::settingsPersistAcrossProcesses_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("readBack");

    // The last column shows which type survives the file. A key with a built-in default comes back
    // in that default's type, as in "int:2"; a key without one comes back as text, as in
    // "QString:4".
    QTest::newRow("bool off") << "Conversion/CUDAEnabled" << QVariant(false) << "bool:false";
    QTest::newRow("bool on") << "Conversion/ATIEnabled" << QVariant(true) << "bool:true";
    QTest::newRow("int with default") << "DVD/RegisterDVDLoadingMode" << QVariant(2) << "int:2";
    QTest::newRow("int without default") << "DVD/DVDLoadingMode" << QVariant(4) << "QString:4";
    // The comma has to come back as part of a single text and not split it into a list.
    QTest::newRow("text with comma") << "General/Language" << QVariant("de, at") << "QString:de, at";
    QTest::newRow("unicode") << "Snapshot/Folder" << QVariant(QStringLiteral("/tmp/Größe 日本"))
                             << QStringLiteral("QString:/tmp/Größe 日本");
}

void TstFramework::settingsPersistAcrossProcesses()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QString, readBack);
    // The value must be in the file when this call returns, because the helper reads it while this
    // process is still running and nothing else writes it out.
    QVERIFY(JoSettings::instance()->setApplicationParam(key, value));
    QCOMPARE(helperRead(m_storage, key), readBack);
}

void TstFramework::settingsWrittenByAnotherProcess()
{
    // Both keys are written by helper processes before this test first asks for them, so the
    // values can come only from the file.
    QVERIFY(helperWrite(m_storage, QStringLiteral("DVD/ShowModeSel"), QStringLiteral("false")));
    QVERIFY(helperWrite(m_storage, QStringLiteral("DVD/useRegisterLoadingMode"), QStringLiteral("1")));
    JoSettings* settings = JoSettings::instance();
    // The helper stored the word "false" as text; toBool() turns that into false whatever type the
    // settings return.
    QCOMPARE(settings->applicationParam(QStringLiteral("DVD/ShowModeSel"), true).toBool(), false);
    // The built-in default of this key is an integer, so the stored text "1" is read as the number
    // 1.
    QCOMPARE(settings->applicationParam(QStringLiteral("DVD/useRegisterLoadingMode")), QVariant(1));
    // A third process sees what both wrote.
    QVERIFY(settings->setApplicationParam(QStringLiteral("DVD/DVDLoadingMode"), 2));
    // Writing a third key from this process must not drop what the helper wrote earlier, so one
    // key from each side is read back.
    QCOMPARE(helperRead(m_storage, QStringLiteral("DVD/useRegisterLoadingMode")), QStringLiteral("int:1"));
    QCOMPARE(helperRead(m_storage, QStringLiteral("DVD/DVDLoadingMode")), QStringLiteral("QString:2"));
}

void TstFramework::settingsUnwritable_data()
{
    QTest::addColumn<QString>("how");
    // The words in this column select a branch both when the obstacle is built and when it is
    // cleared away. "readonly" is handled by the final else in each place.
    QTest::newRow("folder above is a file") << "file";
    QTest::newRow("settings file is a folder") << "folder";
    QTest::newRow("read-only settings file") << "readonly";
    QTest::newRow("settings file is a named pipe") << "pipe";
}

// Sets up an obstacle, checks that failed writes are reported once and remembered, then clears the
// obstacle and checks that the next write saves everything.
void TstFramework::settingsUnwritable()
{
    QFETCH(QString, how);
    QString storage = m_storage;
    QString blocker;
    if (how == QLatin1String("file")) {
        // The storage folder is placed below a plain file, so it cannot be created.
        blocker = m_storage + QStringLiteral("/plainfile");
        writeFile(blocker, "not a folder");
        storage = blocker + QStringLiteral("/config");
    } else if (how == QLatin1String("folder")) {
        blocker = m_storage + QStringLiteral("/settings.ini");
        // The child keeps the folder from being removed as an empty one, and is the reason why
        // clearing it later has to be recursive.
        QVERIFY(QDir().mkpath(blocker + QStringLiteral("/inside")));
    } else if (how == QLatin1String("pipe")) {
        blocker = m_storage + QStringLiteral("/settings.ini");
        // Opening a named pipe in the ordinary way waits for someone at the other end. Settings
        // code that opened it without looking would hang here and not just fail.
        QCOMPARE(::mkfifo(QFile::encodeName(blocker).constData(), 0600), 0);
    } else {
        if (runningAsRoot()) {
            QSKIP("root may write any file");
        }
        blocker = m_storage + QStringLiteral("/settings.ini");
        writeFile(blocker, "[General]\nLanguage=en\n");
        QVERIFY(QFile::setPermissions(blocker, QFileDevice::ReadOwner));
    }
    // Set again once the obstacle is in place, since init pointed the settings at the folder
    // itself and one case uses a path further down.
    JoSettings::setStorageDir(storage);
    JoSettings* settings = JoSettings::instance();
    const QString nativeFile = QDir::toNativeSeparators(settings->settingsFilePath());

    // Stands in for the user, as the failure message would otherwise block the test.
    JoScriptedMessageAnswerer answerer;
    // Two writes fail but only one message appears: the user is told once and not for each
    // setting.
    QVERIFY(!settings->setApplicationParam(QStringLiteral("Conversion/CUDAEnabled"), false));
    QVERIFY(!settings->setApplicationParam(QStringLiteral("DVD/DVDLoadingMode"), 3));
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.last().kind, JoMessageBoxRequest::Critical);
    QVERIFY2(answerer.last().text.contains(nativeFile), qPrintable(answerer.last().text));
    if (how == QLatin1String("pipe")) {
        QVERIFY2(answerer.last().text.contains(QStringLiteral("pipe")), qPrintable(answerer.last().text));
        // Nothing is read from the pipe, so a value never set is simply not there.
        QVERIFY(!settings->applicationParam(QStringLiteral("General/Language")).isValid());
    }
    // Both values stay in force for this run.
    QCOMPARE(settings->applicationParam(QStringLiteral("Conversion/CUDAEnabled")), QVariant(false));
    // The value is compared as the integer 3. Without a trip through the file it keeps the type it
    // was set with, whereas the helper reads it below as text.
    QCOMPARE(settings->applicationParam(QStringLiteral("DVD/DVDLoadingMode")), QVariant(3));

    // Once the file can be written again, the next write saves what was kept as well.
    if (how == QLatin1String("file") || how == QLatin1String("pipe")) {
        // A file and a pipe are single directory entries, so one remove() frees the path for
        // either.
        QVERIFY(QFile::remove(blocker));
    } else if (how == QLatin1String("folder")) {
        QVERIFY(QDir(blocker).removeRecursively());
    } else {
        QVERIFY(QFile::setPermissions(blocker, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    // Language is a third key, neither of the two that failed. Finding those in the file
    // afterwards shows that the values kept in memory were written along with it.
    QVERIFY(settings->setApplicationParam(QStringLiteral("General/Language"), QStringLiteral("fr")));
    // Still one message, so the write that succeeded reported nothing.
    QCOMPARE(answerer.count(), 1);
    // Read from storage and not m_storage, because the case with the plain file keeps its settings
    // in a subfolder.
    QCOMPARE(helperRead(storage, QStringLiteral("Conversion/CUDAEnabled")), QStringLiteral("bool:false"));
    QCOMPARE(helperRead(storage, QStringLiteral("DVD/DVDLoadingMode")), QStringLiteral("QString:3"));
    QCOMPARE(helperRead(storage, QStringLiteral("General/Language")), QStringLiteral("QString:fr"));
}

void TstFramework::settingsUnwritableFromWorkerThread()
{
    const QString blocker = m_storage + QStringLiteral("/plainfile");
    writeFile(blocker, "x");
    JoSettings::setStorageDir(blocker + QStringLiteral("/config"));
    JoScriptedMessageAnswerer answerer;
    // Starts as true so that the false expected below must have been set by the worker.
    bool written = true;
    QThread* worker = QThread::create([&written]() {
        written = JoSettings::instance()->setApplicationParam(QStringLiteral("DVD/DVDLoadingMode"), 1);
    });
    worker->start();
    // This wait blocks the GUI thread without running its event loop. The write must therefore
    // return without waiting for the message to be answered, or both threads would stand still
    // until the timeout. The message arrives later, while QTRY_COMPARE runs the event loop.
    QVERIFY(worker->wait(60000));
    // The thread object belongs to whoever called QThread::create, and may be deleted only after
    // it has finished.
    delete worker;
    QVERIFY(!written);
    // The message reaches the user on the GUI thread.
    QTRY_COMPARE(answerer.count(), 1);
    QCOMPARE(answerer.last().kind, JoMessageBoxRequest::Critical);
}

// A damaged file keeps its readable lines, and writing it is no failure to report.
void TstFramework::settingsFileDamaged()
{
    // The first section header lacks its closing bracket and the third line is noise, but the DVD
    // section after them is well formed. Only that section's value is expected to survive.
    writeFile(m_storage + QStringLiteral("/settings.ini"),
              "[Conversion\nCUDAEnabled=false\n\x01\x02 noise without equals\n[DVD]\nDVDLoadingMode=2\n");
    JoSettings* settings = JoSettings::instance();
    // With the number 0 as the caller's default, the stored text is returned as the number 2.
    QCOMPARE(settings->applicationParam(QStringLiteral("DVD/DVDLoadingMode"), 0), QVariant(2));
    JoScriptedMessageAnswerer answerer;
    QVERIFY(settings->setApplicationParam(QStringLiteral("DVD/ShowModeSel"), false));
    QCOMPARE(answerer.count(), 0);
    QCOMPARE(helperRead(m_storage, QStringLiteral("DVD/ShowModeSel")), QStringLiteral("QString:false"));
    // The value from the damaged file has to be there still after the file was written again.
    QCOMPARE(helperRead(m_storage, QStringLiteral("DVD/DVDLoadingMode")), QStringLiteral("QString:2"));
}

void TstFramework::settingsFolders()
{
    JoSettings* settings = JoSettings::instance();
    const QStringList folders = {settings->snapshotDir(), settings->outputTempDir(),
                                 settings->presetDir(), settings->cacheDir()};
    // Putting the paths in a set drops duplicates, so equal sizes mean that the four folders
    // differ from one another.
    QCOMPARE(QSet<QString>(folders.begin(), folders.end()).size(), folders.size());
    for (const QString& folder : folders) {
        // Asking for a folder is enough to create it; nothing else in this test has made one.
        QVERIFY2(QDir(folder).exists(), qPrintable(folder));
        QVERIFY2(folder.startsWith(m_storage), qPrintable(folder));
    }
    QVERIFY(QFileInfo(settings->settingsFilePath()).absolutePath() == m_storage);

    // A snapshot folder the user picked is used and made when missing.
    const QString picked = m_storage + QStringLiteral("/picked/shots");
    QVERIFY(settings->setApplicationParam(QStringLiteral("Snapshot/Folder"), picked));
    // The picked path has two levels that do not exist yet, and both are created by this call.
    QCOMPARE(settings->snapshotDir(), picked);
    QVERIFY(QDir(picked).exists());
}

void TstFramework::settingsSnapshotFormat_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("expected");
    // An invalid value makes the test skip storing altogether, which is a different case from
    // storing an empty text. Both are expected to end at png.
    QTest::newRow("nothing stored") << QVariant() << "png";
    QTest::newRow("upper case") << QVariant("JPG") << "jpg";
    QTest::newRow("bmp") << QVariant("bmp") << "bmp";
    // A format that is no picture format falls back to png, while a known one is kept and turned
    // to lower case, as "JPG" becomes "jpg".
    QTest::newRow("not an image format") << QVariant("docx") << "png";
    QTest::newRow("empty") << QVariant("") << "png";
}

void TstFramework::settingsSnapshotFormat()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, expected);
    if (stored.isValid()) {
        QVERIFY(JoSettings::instance()->setApplicationParam(QStringLiteral("Snapshot/Format"), stored));
    }
    QCOMPARE(JoSettings::instance()->snapshotFormat(), expected);
}

void TstFramework::settingsLanguage()
{
    JoSettings* settings = JoSettings::instance();
    // The argument is the fallback, returned as long as no language is stored.
    QCOMPARE(settings->currentLanguage(QStringLiteral("en")), QStringLiteral("en"));
    QVERIFY(settings->setApplicationParam(QStringLiteral("General/Language"), QStringLiteral("de")));
    QCOMPARE(settings->currentLanguage(QStringLiteral("en")), QStringLiteral("de"));
}

void TstFramework::settingsFollowTestMode()
{
    // An empty folder takes away the one set by init, so the paths follow the system's standard
    // locations again.
    JoSettings::setStorageDir(QString());
    // Test mode moves the standard locations away from the user's real ones. It has to be on
    // before any path is asked for, and the expected roots are taken from Qt under the same mode.
    QStandardPaths::setTestModeEnabled(true);
    JoSettings* settings = JoSettings::instance();
    const QString configRoot = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString file = settings->settingsFilePath();
    QVERIFY2(file.startsWith(configRoot + QLatin1Char('/')), qPrintable(file));
    QVERIFY2(file.endsWith(QStringLiteral("/MvConverter/tst_framework/settings.ini")), qPrintable(file));
    const QString cache = settings->cacheDir();
    QVERIFY2(cache.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)),
             qPrintable(cache));
    QStandardPaths::setTestModeEnabled(false);
    // The path must change as soon as the mode does, so it may not be remembered from the first
    // call.
    QVERIFY(settings->settingsFilePath() != file);
}

void TstFramework::productDefaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("cuda controls") << "showCUDAControls" << "1";
    QTest::newRow("ati controls") << "showATIControls" << "1";
    QTest::newRow("cue unsupported") << "isCUEFileUnsupported" << "0";
    QTest::newRow("title thumbnail") << "isShowTitleThumbnail" << "1";
    QTest::newRow("chapter thumbnail") << "isShowChapterThumbnail" << "1";
    QTest::newRow("dvd loading mode type") << "DVDLoadingModeType" << "0";
    QTest::newRow("bd thumbnail") << "isShowBDThumbnail" << "1";
    QTest::newRow("edit auto preview") << "isEditDialogAutoPreview" << "1";
    QTest::newRow("bd message url") << "BDLimitInfoMsgUrl" << "";
    // An unknown key gives an empty text, the same as a known key whose default is empty.
    QTest::newRow("unknown") << "noSuchKey" << "";
}

void TstFramework::productDefaults()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    JoProductInfo* info = JoProductInfo::instance();
    // The expected warning has to be announced before the call that prints it; if it does not
    // appear, the test fails.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("JoProductInfo: cannot read")));
    // The product information is one object for the whole process and may hold values from an
    // earlier test. Loading a missing file returns false and puts the defaults back.
    QVERIFY(!info->load(m_storage + QStringLiteral("/absent.ini")));
    QCOMPARE(info->extendParam(key), expected);
}

void TstFramework::productFileValues()
{
    const QString path = m_storage + QStringLiteral("/product.ini");
    // The text mixes what a hand-edited file may contain: a UTF-8 byte order mark, CRLF line ends,
    // both comment signs and blanks around the equals sign. The semicolon after the mark also ends
    // the last hex escape, which would swallow a following hex digit.
    writeFile(path, "\xEF\xBB\xBF; shipped with the program\r\n"
                    "[Product]\r\n"
                    "Name = Converter \"Pro\", Deluxe\r\n"
                    "Version = \"2.5\"\r\n"
                    "SupportUrl = https://support.example/ask?a=1&b=2\r\n"
                    "\r\n"
                    "[ExtendParam]\r\n"
                    "# switches\r\n"
                    "isCUEFileUnsupported=1\r\n"
                    "BDLimitInfoMsgUrl = http://msg.example/limit.xml\r\n"
                    "[Future]\r\n"
                    "isShowBDThumbnail = 0\r\n");
    JoProductInfo* info = JoProductInfo::instance();
    QVERIFY(info->load(path));
    // The path is remembered after a successful load; productFileBroken expects it empty after a
    // failed one.
    QCOMPARE(info->loadedFile(), path);
    // Quotes inside a value stay and the comma does not cut it. Quotes around the whole value are
    // removed, so "2.5" in the file is read as 2.5 in the next check.
    QCOMPARE(info->productName(), QStringLiteral("Converter \"Pro\", Deluxe"));
    QCOMPARE(info->productVersion(), QStringLiteral("2.5"));
    // Only the first equals sign divides key from value, as this address has two more of its own.
    QCOMPARE(info->supportUrl(), QStringLiteral("https://support.example/ask?a=1&b=2"));
    QCOMPARE(info->extendParam(QStringLiteral("isCUEFileUnsupported")), QStringLiteral("1"));
    QCOMPARE(info->extendParam(QStringLiteral("BDLimitInfoMsgUrl")),
             QStringLiteral("http://msg.example/limit.xml"));
    // Left out of the file, or in a section of no meaning: the built-in value.
    QCOMPARE(info->extendParam(QStringLiteral("isShowBDThumbnail")), QStringLiteral("1"));
    // The file does not set a language, so the built-in one shows through.
    QCOMPARE(info->defaultLanguage(), QStringLiteral("en"));

    // A value set while running replaces the default in memory without touching the file.
    info->setExtendParam(QStringLiteral("isShowBDThumbnail"), QStringLiteral("0"));
    QCOMPARE(info->extendParam(QStringLiteral("isShowBDThumbnail")), QStringLiteral("0"));
}

void TstFramework::productFileBroken_data()
{
    QTest::addColumn<QByteArray>("content");
    // The rows of text contain a well-formed isCUEFileUnsupported=1 before or after the damage.
    // The test expects 0 for it, so one bad line discards the whole file and not only that line.
    QTest::newRow("line without equals sign") << QByteArray("[ExtendParam]\nisCUEFileUnsupported=1\nshowCUDAControls\n");
    QTest::newRow("unclosed section") << QByteArray("[ExtendParam\nisCUEFileUnsupported=1\n");
    QTest::newRow("empty key") << QByteArray("[ExtendParam]\nisCUEFileUnsupported=1\n = 3\n");
    // The byte E9 on its own, followed by a line end, does not form a valid UTF-8 character.
    QTest::newRow("not UTF-8") << QByteArray("[Product]\nName=Caf\xE9\n[ExtendParam]\nisCUEFileUnsupported=1\n");
    // The length is given because the data contains zero bytes, at which a plain string
    // constructor would stop. Eight bytes up to the second \n, four up to \r and the four letters
    // make 16.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
}

void TstFramework::productFileBroken()
{
    QFETCH(QByteArray, content);
    JoProductInfo* info = JoProductInfo::instance();
    // A valid file with values unlike the defaults goes first. Otherwise the checks after the
    // broken load could not tell a return to the defaults from values that were never changed.
    const QString good = m_storage + QStringLiteral("/good.ini");
    writeFile(good, "[Product]\nName=Other\n[ExtendParam]\nshowCUDAControls=0\n");
    QVERIFY(info->load(good));
    QCOMPARE(info->productName(), QStringLiteral("Other"));

    const QString path = m_storage + QStringLiteral("/broken.ini");
    writeFile(path, content);
    // The warning has to name the file. The path is escaped because it may contain characters,
    // such as dots, with a meaning in a regular expression.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QRegularExpression::escape(QDir::toNativeSeparators(path))));
    QVERIFY(!info->load(path));
    // A failed load leaves nothing from either file: the path is empty, the name is no longer
    // "Other" and showCUDAControls is back from 0 to 1.
    QCOMPARE(info->loadedFile(), QString());
    QCOMPARE(info->productName(), QStringLiteral("Media Converter"));
    QCOMPARE(info->extendParam(QStringLiteral("showCUDAControls")), QStringLiteral("1"));
    QCOMPARE(info->extendParam(QStringLiteral("isCUEFileUnsupported")), QStringLiteral("0"));
}

void TstFramework::productFileMissing()
{
    JoProductInfo* info = JoProductInfo::instance();
    // Here the folder is missing as well as the file.
    const QString path = m_storage + QStringLiteral("/nowhere/product.ini");
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QRegularExpression::escape(QDir::toNativeSeparators(path))));
    QVERIFY(!info->load(path));
    QCOMPARE(info->productName(), QStringLiteral("Media Converter"));
    QCOMPARE(info->productVersion(), QStringLiteral("0.1"));
    // The identifier only has to exist; its value is left open here.
    QVERIFY(!info->productID().isEmpty());
    QCOMPARE(info->localeType(), QStringLiteral("en"));
}

// The shipped file is read by the real program: it must parse and agree with the defaults that
// tests of other parts rely on when it is absent.
void TstFramework::productHostFileMatchesDefaults()
{
    // The same keys as in productDefaults_data, without the unknown one. A new default belongs in
    // both lists.
    const QStringList keys = {QStringLiteral("showCUDAControls"), QStringLiteral("showATIControls"),
                              QStringLiteral("isCUEFileUnsupported"), QStringLiteral("isShowTitleThumbnail"),
                              QStringLiteral("isShowChapterThumbnail"), QStringLiteral("DVDLoadingModeType"),
                              QStringLiteral("isShowBDThumbnail"), QStringLiteral("isEditDialogAutoPreview"),
                              QStringLiteral("BDLimitInfoMsgUrl")};
    JoProductInfo* info = JoProductInfo::instance();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("JoProductInfo: cannot read")));
    // The defaults have to be gathered before the shipped file is loaded, as loading replaces them
    // in the same object. The empty path cannot be read, which is what brings the defaults in.
    info->load(QString());
    QStringList defaults;
    for (const QString& key : keys) {
        defaults << info->extendParam(key);
    }
    const QStringList products = {info->productName(), info->productVersion(), info->productID(),
                                  info->defaultLanguage(), info->localeType()};

    // Unlike the load above, this one has to succeed; otherwise the comparisons would only hold
    // the defaults against themselves.
    QVERIFY(info->load(QStringLiteral(JO_HOST_PRODUCT_INI)));
    for (int i = 0; i < keys.size(); ++i) {
        QCOMPARE(info->extendParam(keys.at(i)), defaults.at(i));
    }
    QCOMPARE(QStringList({info->productName(), info->productVersion(), info->productID(),
                          info->defaultLanguage(), info->localeType()}),
             products);
}

void TstFramework::resourcePreviewPictures()
{
    JoResourceMgr* resources = JoResourceMgr::instance();
    const QStringList paths = {resources->previewAudioPicturePath(), resources->previewInitPictruePath()};
    QVERIFY(paths.at(0) != paths.at(1));
    for (const QString& path : paths) {
        // The cache folder lies in this test's fresh storage, so the pictures cannot be left over
        // from an earlier run and must be created on request.
        QVERIFY2(path.startsWith(JoSettings::instance()->cacheDir()), qPrintable(path));
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        // At 640x360 the pixel at (320, 180) is the centre, which the next check compares with the
        // corner.
        QCOMPARE(image.size(), QSize(640, 360));
        // Real artwork, not a blank frame.
        QVERIFY(image.pixel(0, 0) != image.pixel(320, 180));
    }
    // A second request gives the same path and does not add another file.
    QCOMPARE(resources->previewAudioPicturePath(), paths.at(0));

    // A damaged cached picture is drawn again.
    writeFile(paths.at(0), "broken");
    // The path stays the same although the file was spoilt, so callers that hold it need not ask
    // for a new one.
    QCOMPARE(resources->previewAudioPicturePath(), paths.at(0));
    QVERIFY(!QImage(paths.at(0)).isNull());
}

void TstFramework::resourceRootAndTestOutput()
{
    JoResourceMgr* resources = JoResourceMgr::instance();
    QCOMPARE(resources->productResourceRoot(), QCoreApplication::applicationDirPath() + QStringLiteral("/resources"));
    // The trailing slash is dropped, so a file name can be joined with a slash of its own.
    resources->setProductResourceRoot(m_storage + QStringLiteral("/skin/"));
    QCOMPARE(resources->productResourceRoot(), m_storage + QStringLiteral("/skin"));
    // An empty path is not taken as a root; it brings back the folder beside the program.
    resources->setProductResourceRoot(QString());
    QCOMPARE(resources->productResourceRoot(), QCoreApplication::applicationDirPath() + QStringLiteral("/resources"));

    // Logs are off unless someone makes the folder.
    const QString logs = resources->testOutputDir();
    QVERIFY(!logs.isEmpty());
    // Asking for the path must not create the folder, since its existence is what turns the logs
    // on.
    QVERIFY(!QDir(logs).exists());
    resources->setTestOutputDir(m_storage + QStringLiteral("/logs"));
    QCOMPARE(resources->testOutputDir(), m_storage + QStringLiteral("/logs"));
    resources->setTestOutputDir(QString());
    QCOMPARE(resources->testOutputDir(), logs);
}

void TstFramework::resourceZoomOverride()
{
    // Noted before any override, because the real factor depends on the screen the tests run on.
    const double screenZoom = JoResourceMgr::getZoomDPI();
    QVERIFY(screenZoom > 0.0);
    JoResourceMgr::setZoomDPIOverride(1.5);
    QCOMPARE(JoResourceMgr::getZoomDPI(), 1.5);
    // Shows the usual way of scaling a size: 40 * 1.5 = 60.
    QCOMPARE(int(40 * JoResourceMgr::getZoomDPI()), 60);
    // A factor that is not positive cannot be a zoom; it ends the override instead of being
    // stored.
    JoResourceMgr::setZoomDPIOverride(-2.0);
    QCOMPARE(JoResourceMgr::getZoomDPI(), screenZoom);
}

void TstFramework::messageAnswererRecords_data()
{
    QTest::addColumn<JoMessageBoxRequest::Kind>("kind");
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<Button>("defaultButton");
    QTest::addColumn<Button>("escapeButton");
    QTest::addColumn<Button>("answer");

    QTest::newRow("replace disc question") << JoMessageBoxRequest::Question << Buttons(QDialogButtonBox::Yes | QDialogButtonBox::No)
                                           << QDialogButtonBox::Yes << QDialogButtonBox::Cancel << QDialogButtonBox::No;
    QTest::newRow("save question") << JoMessageBoxRequest::Question
                                   << Buttons(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel)
                                   << QDialogButtonBox::Yes << QDialogButtonBox::Cancel << QDialogButtonBox::Cancel;
    QTest::newRow("load failed") << JoMessageBoxRequest::Information << Buttons(QDialogButtonBox::Ok)
                                 << QDialogButtonBox::NoButton << QDialogButtonBox::Cancel << QDialogButtonBox::Ok;
    // critical() is called with title and text alone, so this row lists the buttons it fills in by
    // itself.
    QTest::newRow("critical defaults") << JoMessageBoxRequest::Critical << Buttons(QDialogButtonBox::Ok)
                                       << QDialogButtonBox::NoButton << QDialogButtonBox::NoButton << QDialogButtonBox::Ok;
}

void TstFramework::messageAnswererRecords()
{
    QFETCH(JoMessageBoxRequest::Kind, kind);
    QFETCH(Buttons, buttons);
    QFETCH(Button, defaultButton);
    QFETCH(Button, escapeButton);
    QFETCH(Button, answer);

    QWidget parent;
    // The script holds one answer, for the one box that is opened below.
    JoScriptedMessageAnswerer answerer{answer};
    const QString title = QStringLiteral("Title");
    const QString text = QStringLiteral("Line one\nLine two");
    // NoButton is the answer in none of the rows, so a call that was not made would be noticed.
    Button got = QDialogButtonBox::NoButton;
    switch (kind) {
    case JoMessageBoxRequest::Information:
        got = JoMessageBox::information(&parent, title, text, buttons, defaultButton, escapeButton);
        break;
    case JoMessageBoxRequest::Question:
        got = JoMessageBox::question(&parent, title, text, buttons, defaultButton, escapeButton);
        break;
    case JoMessageBoxRequest::Critical:
        got = JoMessageBox::critical(&parent, title, text);
        break;
    }
    QCOMPARE(got, answer);
    QCOMPARE(answerer.count(), 1);
    // The answer has been used up, so a second box would get the Escape answer instead.
    QCOMPARE(answerer.pendingAnswers(), 0);
    const JoMessageBoxRequest request = answerer.last();
    // The request must reach the answerer exactly as the caller made it, including an escape
    // button that is not among the buttons shown.
    QCOMPARE(request.kind, kind);
    QCOMPARE(request.parent.data(), &parent);
    QCOMPARE(request.title, title);
    QCOMPARE(request.text, text);
    QCOMPARE(request.buttons, buttons);
    QCOMPARE(request.defaultButton, defaultButton);
    QCOMPARE(request.escapeButton, escapeButton);
}

void TstFramework::messageAnswererUnscripted()
{
    {
        // Answerers nest like their scopes: the newest one answers, and its end brings back the
        // one before it. They must therefore go in the reverse order of their creation.
        JoScriptedMessageAnswerer outer{QDialogButtonBox::Yes};
        {
            JoScriptedMessageAnswerer inner;
            // Without a scripted answer the user is taken to have pressed Escape.
            QCOMPARE(JoMessageBox::question(nullptr, QString(), QStringLiteral("q"),
                                            QDialogButtonBox::Yes | QDialogButtonBox::No,
                                            QDialogButtonBox::Yes, QDialogButtonBox::Cancel),
                     QDialogButtonBox::Cancel);
            // One box was counted by the inner answerer. The outer one has its single answer left,
            // which the next question uses.
            QCOMPARE(inner.count(), 1);
        }
        // The outer answerer is back once the inner one is gone.
        QCOMPARE(JoMessageBox::question(nullptr, QString(), QStringLiteral("q"),
                                        QDialogButtonBox::Yes | QDialogButtonBox::No),
                 QDialogButtonBox::Yes);
        QCOMPARE(outer.count(), 1);
    }
    QVERIFY(!JoMessageBox::hasAnswerer());
}

void TstFramework::messageEscapeAnswer_data()
{
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<Button>("escapeButton");
    QTest::addColumn<Button>("expected");

    // A named escape button wins even when the box does not show it, so a caller can tell Escape
    // from a pressed No.
    QTest::newRow("escape not among buttons") << Buttons(QDialogButtonBox::Yes | QDialogButtonBox::No)
                                              << QDialogButtonBox::Cancel << QDialogButtonBox::Cancel;
    QTest::newRow("escape among buttons") << Buttons(QDialogButtonBox::Yes | QDialogButtonBox::No)
                                          << QDialogButtonBox::Yes << QDialogButtonBox::Yes;
    // With no escape button named, Cancel is preferred to No although both are present.
    QTest::newRow("cancel present") << Buttons(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel)
                                    << QDialogButtonBox::NoButton << QDialogButtonBox::Cancel;
    QTest::newRow("no present") << Buttons(QDialogButtonBox::Yes | QDialogButtonBox::No)
                                << QDialogButtonBox::NoButton << QDialogButtonBox::No;
    // A lone Ok counts as the Escape answer, since there is nothing else to choose.
    QTest::newRow("only ok") << Buttons(QDialogButtonBox::Ok) << QDialogButtonBox::NoButton << QDialogButtonBox::Ok;
    // An empty set is treated like a box with a single Ok.
    QTest::newRow("no buttons at all") << Buttons() << QDialogButtonBox::NoButton << QDialogButtonBox::Ok;
    // Neither button rejects, so the answer is NoButton and Yes is not assumed.
    QTest::newRow("nothing rejects") << Buttons(QDialogButtonBox::Yes | QDialogButtonBox::YesToAll)
                                     << QDialogButtonBox::NoButton << QDialogButtonBox::NoButton;
}

void TstFramework::messageEscapeAnswer()
{
    QFETCH(Buttons, buttons);
    QFETCH(Button, escapeButton);
    QFETCH(Button, expected);
    // The rule needs only the buttons and the escape button, so the other members stay as they are
    // created.
    JoMessageBoxRequest request;
    request.buttons = buttons;
    request.escapeButton = escapeButton;
    QCOMPARE(JoMessageBox::escapeAnswer(request), expected);
}

void TstFramework::messageRealBoxEscape_data()
{
    QTest::addColumn<Buttons>("buttons");
    QTest::addColumn<Button>("defaultButton");
    QTest::addColumn<Button>("escapeButton");
    QTest::addColumn<Button>("expected");

    // Escape in a real box has to give what escapeAnswer gives for the same buttons; the rows
    // repeat three of its cases.
    QTest::newRow("escape button outside the box") << Buttons(QDialogButtonBox::Yes | QDialogButtonBox::No)
                                                   << QDialogButtonBox::Yes << QDialogButtonBox::Cancel
                                                   << QDialogButtonBox::Cancel;
    QTest::newRow("no escape button") << Buttons(QDialogButtonBox::Yes | QDialogButtonBox::No)
                                      << QDialogButtonBox::No << QDialogButtonBox::NoButton << QDialogButtonBox::No;
    QTest::newRow("single ok") << Buttons(QDialogButtonBox::Ok) << QDialogButtonBox::NoButton
                               << QDialogButtonBox::NoButton << QDialogButtonBox::Ok;
}

void TstFramework::messageRealBoxEscape()
{
    QFETCH(Buttons, buttons);
    QFETCH(Button, defaultButton);
    QFETCH(Button, escapeButton);
    QFETCH(Button, expected);

    QString shownTitle;
    QString shownText;
    Buttons shownButtons;
    // True from the start only for rows without a default button. In the others it stays false
    // until the button is found in the box and is marked as default.
    bool defaultMarked = defaultButton == QDialogButtonBox::NoButton;
    // Captures by reference, which holds because question() does not return until the box is
    // closed and these variables outlive it.
    whenModalOpens([&](QWidget* box) {
        shownTitle = box->windowTitle();
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("lblText"))) {
            shownText = label->text();
        }
        if (auto* buttonBox = box->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
            shownButtons = buttonBox->standardButtons();
            // button() returns null for NoButton, so rows without a default button skip this step.
            if (QPushButton* button = buttonBox->button(defaultButton)) {
                defaultMarked = button->isDefault();
            }
        }
        // Comes last because Escape closes the box; everything to be compared has been read from
        // it by then.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    const Button answer = JoMessageBox::question(nullptr, QStringLiteral("Warning"),
                                                 QStringLiteral("Continue?"), buttons,
                                                 defaultButton, escapeButton);
    QCOMPARE(answer, expected);
    QCOMPARE(shownTitle, QStringLiteral("Warning"));
    QCOMPARE(shownText, QStringLiteral("Continue?"));
    QCOMPARE(shownButtons, buttons);
    QVERIFY(defaultMarked);
}

void TstFramework::messageRealBoxClick()
{
    whenModalOpens([](QWidget* box) {
        auto* buttonBox = box->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QVERIFY(buttonBox);
        // No is neither the default nor the escape button, so this answer can come only from the
        // click.
        QTest::mouseClick(buttonBox->button(QDialogButtonBox::No), Qt::LeftButton);
    });
    QCOMPARE(JoMessageBox::question(nullptr, QStringLiteral("Edit"), QStringLiteral("Save?"),
                                    QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel,
                                    QDialogButtonBox::Yes, QDialogButtonBox::Cancel),
             QDialogButtonBox::No);
}

void TstFramework::messageRealBoxClosed()
{
    // Closing the window counts as Escape: the result is Cancel, although the box shows only Ok.
    whenModalOpens([](QWidget* box) { box->close(); });
    QCOMPARE(JoMessageBox::information(nullptr, QStringLiteral("Load DVD Failed"), QStringLiteral("No disc."),
                                       QDialogButtonBox::Ok, QDialogButtonBox::NoButton,
                                       QDialogButtonBox::Cancel),
             QDialogButtonBox::Cancel);
}

void TstFramework::dialogLaysOutClientFrame_data()
{
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<bool>("minMax");
    QTest::addColumn<bool>("withMenuBar");
    QTest::newRow("as the module calls it") << true << false << false;
    QTest::newRow("fixed size") << false << false << false;
    QTest::newRow("with menu bar and min-max") << true << true << true;
}

void TstFramework::dialogLaysOutClientFrame()
{
    QFETCH(bool, resizable);
    QFETCH(bool, minMax);
    QFETCH(bool, withMenuBar);

    ClientFrameDialog dialog;
    // The bar is created without a parent, and the dialog is expected to take it over, which the
    // parent check at the end confirms.
    QMenuBar* bar = withMenuBar ? new QMenuBar : nullptr;
    if (bar) {
        bar->setObjectName(QStringLiteral("menuBar"));
        bar->addMenu(QStringLiteral("File"));
    }
    dialog.finish(resizable, minMax, bar);
    // The frame is found by its object name, as finish() is not told about it.
    QCOMPARE(dialog.clientFrame(), dialog.frame);
    QVERIFY(dialog.layout());
    // indexOf() gives -1 for a widget that the layout does not manage.
    QVERIFY(dialog.layout()->indexOf(dialog.frame) >= 0);
    QCOMPARE(dialog.layout()->menuBar(), bar);
    // A dialog that is not resizable is held at its layout's size by the constraint, not by fixed
    // numbers.
    QCOMPARE(dialog.layout()->sizeConstraint(),
             resizable ? QLayout::SetDefaultConstraint : QLayout::SetFixedSize);
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint), minMax);
    QCOMPARE(dialog.windowType(), Qt::Dialog);

    if (resizable) {
        // Left out for the fixed size, where the layout would undo it. The odd size makes sure
        // that the frame follows the dialog and does not just keep its first geometry.
        dialog.resize(500, 400);
    }
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // QRect::bottom() is the last row inside the rectangle, hence the 1. A bar 22 high starting at
    // 0 has its bottom at 21, so the frame begins at 22.
    const int top = bar ? bar->geometry().bottom() + 1 : 0;
    // The frame fills the dialog below the menu bar and follows its size.
    QTRY_COMPARE(dialog.frame->geometry(), QRect(0, top, dialog.width(), dialog.height() - top));
    QVERIFY(dialog.label->isVisible());
    if (bar) {
        QCOMPARE(bar->parentWidget(), &dialog);
        QVERIFY(bar->isVisible());
    }
}

void TstFramework::dialogKeepsFormLayout()
{
    // The form has its own layout here, and the base class must use it instead of building a
    // second one.
    ClientFrameDialog dialog(true);
    QLayout* formLayout = dialog.formLayout;
    dialog.finish(true, false, nullptr);
    QCOMPARE(dialog.layout(), formLayout);
    QCOMPARE(dialog.clientFrame(), dialog.frame);
    QVERIFY(formLayout->indexOf(dialog.frame) >= 0);

    // A second call changes nothing.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("already laid out")));
    // Asks for a fixed size on purpose. Had the second call taken effect, the constraint below
    // would be SetFixedSize.
    dialog.finish(false, false, nullptr);
    QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetDefaultConstraint);
}

void TstFramework::dialogWithoutClientFrame()
{
    FramelessDialog dialog;
    // A missing frame brings a warning and a null clientFrame(), but the dialog can still be
    // shown.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no \"joDialogExClient\" frame")));
    dialog.finish();
    QCOMPARE(dialog.clientFrame(), nullptr);
    dialog.resize(200, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
}

void TstFramework::dialogExecAnswerer()
{
    ClientFrameDialog dialog;
    dialog.finish(true, false, nullptr);
    JoDialogBase* seen = nullptr;
    // By returning true the answerer takes the place of the modal loop, and the value it wrote
    // becomes the result. 42 is neither Accepted nor Rejected, so it cannot come from the dialog
    // itself.
    JoDialogBase::setExecAnswerer([&seen](JoDialogBase* d, int* result) {
        seen = d;
        *result = 42;
        return true;
    });
    QCOMPARE(dialog.exec(), 42);
    QCOMPARE(seen, &dialog);
    // The value is stored in the dialog as well, so code that asks result() later sees the same as
    // the caller of exec().
    QCOMPARE(dialog.result(), 42);
    QVERIFY(!dialog.isVisible());
}

void TstFramework::dialogExecRunsModally()
{
    ClientFrameDialog dialog;
    dialog.finish(true, false, nullptr);
    int asked = 0;
    // By returning false it declines, and exec() goes on to show the dialog as usual.
    JoDialogBase::setExecAnswerer([&asked](JoDialogBase*, int*) {
        ++asked;
        return false;
    });
    QWidget* shown = nullptr;
    // Set up before exec(), which blocks until the Escape sent here has rejected the dialog.
    whenModalOpens([&shown](QWidget* modal) {
        shown = modal;
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // The answerer is asked exactly once, before the dialog opens.
    QCOMPARE(asked, 1);
    QCOMPARE(shown, &dialog);
}

void TstFramework::fileUtilsNotADisc()
{
    const QString folder = m_storage + QStringLiteral("/disc");
    // Both disc folders exist, so the negative answers below must come from the folder not being a
    // drive.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/VIDEO_TS")));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/BDMV")));
    // The same folder in several spellings, then the file system root, an empty path and one that
    // does not exist.
    const QStringList paths = {folder, folder + QLatin1Char('/'), QDir::toNativeSeparators(folder),
                               QStringLiteral("/"), QString(), folder + QStringLiteral("/missing/")};
    for (const QString& path : paths) {
        // A folder that merely looks like a disc is no drive.
        QVERIFY2(!JoFileUtils::isCDDriver(path), qPrintable(path));
        QVERIFY2(!JoFileUtils::isDVDDiscInDriver(path), qPrintable(path));
        QVERIFY2(!JoFileUtils::isBDDiscInDriver(path), qPrintable(path));
    }
    QCOMPARE(JoFileUtils::getCDVolumeName(folder + QLatin1Char('/')), QString());
    QCOMPARE(JoFileUtils::getCDVolumeName(QString()), QString());
}

// The mount table's own text, as the kernel writes it, for a folder standing in for a drive.
void TstFramework::fileUtilsReadsTheMountTable_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QString>("table");   // %1 is the folder as the table writes it
    QTest::addColumn<QString>("device");
    // The ordinary root mount stands first in the tables, apart from the damaged one, so the code
    // has to pick the line for the folder and not the first that covers it.
    const QString root = QStringLiteral("22 1 8:1 / / rw,relatime - ext4 /dev/sda1 rw\n");
    QTest::newRow("drive") << "drive" << root + "36 22 11:0 / %1 ro,nosuid - udf /dev/sr0 ro\n"
                           << "/dev/sr0";
    // A varying number of fields may stand before the lone dash, so type and device have to be
    // counted from the dash and not from the start of the line.
    QTest::newRow("optional fields") << "drive" << root + "36 22 11:0 / %1 ro shared:5 master:1 - udf /dev/sr1 ro"
                                     << "/dev/sr1";
    QTest::newRow("image mounted") << "drive" << root + "37 22 7:3 / %1 ro - iso9660 /dev/loop3 ro\n"
                                   << "/dev/loop3";
    QTest::newRow("space in the name") << "my disc" << root + "36 22 11:0 / %1 ro - udf /dev/sr0 ro\n"
                                       << "/dev/sr0";
    // The last mount on a folder hides those before it. The disc is still listed, but its files
    // can no longer be reached there, so no device is expected.
    QTest::newRow("covered by a later mount")
        << "drive" << root + "36 22 11:0 / %1 ro - udf /dev/sr0 ro\n40 36 0:50 / %1 rw - tmpfs tmpfs rw\n"
        << "";
    QTest::newRow("hard disk") << "drive" << root + "36 22 8:2 / %1 rw - ext4 /dev/sda2 rw\n" << "";
    // A mount on a subfolder does not make the folder above it a drive.
    QTest::newRow("only a folder below mounted")
        << "drive" << root + "36 22 11:0 / %1/VIDEO_TS ro - udf /dev/sr0 ro\n" << "";
    QTest::newRow("not mounted") << "drive" << root << "";
    // Lines with too few fields and empty lines are passed over without an answer.
    QTest::newRow("damaged lines") << "drive" << "garbage\n36 22 %1 - udf\n\n" << "";
}

void TstFramework::fileUtilsReadsTheMountTable()
{
    QFETCH(QString, folderName);
    QFETCH(QString, table);
    QFETCH(QString, device);
    const QString folder = QDir(m_storage).filePath(folderName);
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/VIDEO_TS")));
    // The mount table lists resolved paths, while the temporary folder may be reached through a
    // symbolic link.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    QString written = canonical;
    // The kernel writes a blank in a path as \040, so "my disc" appears as "my\040disc" and has to
    // be turned back before comparing.
    written.replace(QLatin1Char(' '), QLatin1String("\\040"));
    const QByteArray text = QFile::encodeName(QString(table).replace(QLatin1String("%1"), written));
    JoFileUtils::setMountTableSource([text] { return text; });
    // All answers are collected before the first comparison. A failed comparison returns at once
    // and would leave the made-up table in place for the tests that follow.
    const QString answer = JoFileUtils::opticalDeviceAt(folder + QLatin1Char('/'));
    const bool drive = JoFileUtils::isCDDriver(folder);
    const bool dvd = JoFileUtils::isDVDDiscInDriver(folder);
    const bool bluray = JoFileUtils::isBDDiscInDriver(folder);
    JoFileUtils::setMountTableSource({});
    QCOMPARE(answer, device);
    QCOMPARE(drive, !device.isEmpty());
    // Every folder here contains VIDEO_TS, so a DVD is found exactly when there is a device. There
    // is no BDMV folder, so Blu-ray stays false throughout.
    QCOMPARE(dvd, !device.isEmpty());
    QVERIFY(!bluray);
}

// What a load remembers of its drive tells whether the disc is still there when it ends.
void TstFramework::fileUtilsSeesTheDiscLeave()
{
    const QString folder = QDir(m_storage).filePath(QStringLiteral("tray"));
    // Lower case here and upper case in the questions below: the folder on the disc has to be
    // found regardless of case.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/video_ts")));
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    QByteArray table = QFile::encodeName(
        QStringLiteral("36 22 11:0 / %1 ro - udf /dev/sr0 ro\n").arg(canonical));
    // Captured by reference, so each change of the variable acts like a change of the machine's
    // mounts. The source has to be removed before the variable goes out of scope.
    JoFileUtils::setMountTableSource([&table] { return table; });
    const QString device = JoFileUtils::opticalDeviceAt(folder);
    const bool inAtFirst = !JoFileUtils::hasDiscLeft(folder, device, QStringLiteral("VIDEO_TS"));
    // The drive is unchanged, but this folder is not on it, which counts as another disc.
    const bool otherFolderLeft = JoFileUtils::hasDiscLeft(folder, device, QStringLiteral("BDMV"));
    const QByteArray mounted = table;
    // An empty table stands for a disc that has been unmounted; the folder itself still exists on
    // the hard disk.
    table.clear();
    const bool unmountedLeft = JoFileUtils::hasDiscLeft(folder, device, QStringLiteral("VIDEO_TS"));
    // The same folder now belongs to sr1 instead of sr0, so a disc in another drive does not pass
    // for the remembered one.
    table = QFile::encodeName(QStringLiteral("36 22 11:1 / %1 ro - udf /dev/sr1 ro\n").arg(canonical));
    const bool otherDriveLeft = JoFileUtils::hasDiscLeft(folder, device, QStringLiteral("VIDEO_TS"));
    // With the first table back the disc counts as present again, so the answer depends on the
    // present state and not on earlier ones.
    table = mounted;
    const bool backIn = !JoFileUtils::hasDiscLeft(folder, device, QStringLiteral("VIDEO_TS"));
    // Put back before the comparisons, for the same reason as in the previous test.
    JoFileUtils::setMountTableSource({});
    QCOMPARE(device, QStringLiteral("/dev/sr0"));
    QVERIFY(inAtFirst);
    QVERIFY(otherFolderLeft);
    QVERIFY(unmountedLeft);
    QVERIFY(otherDriveLeft);
    QVERIFY(backIn);
    // With the machine's own table again the folder is no drive.
    QVERIFY(!JoFileUtils::isCDDriver(folder));
}

void TstFramework::waitingBarAnimatesWhileShown()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* bar = new JoWaitingBar(&window);
    bar->setObjectName(QStringLiteral("lblScan"));
    bar->setMinimumSize(400, 20);
    layout->addWidget(bar);
    // Not running while the window is hidden; showing the window starts it without a call to
    // start().
    QVERIFY(!bar->isRunning());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(bar->isRunning());
    const QImage first = bar->grab().toImage();
    // Grabs the bar again and again until a picture differs from the first, so the test does not
    // depend on the animation's speed.
    QTRY_VERIFY(bar->grab().toImage() != first);

    bar->stop();
    QVERIFY(!bar->isRunning());
    const QImage stopped = bar->grab().toImage();
    // Gives a timer that was still running the time to change the picture before it is compared.
    QTest::qWait(100);
    QCOMPARE(bar->grab().toImage(), stopped);

    // Started again by hand, after which hiding pauses the animation and showing resumes it.
    bar->start();
    QVERIFY(bar->isRunning());
    window.hide();
    QVERIFY(!bar->isRunning());
    window.show();
    QVERIFY(bar->isRunning());
}

void TstFramework::networkManagerSharedOnGuiThread()
{
    QNetworkAccessManager* manager = JoFramework::networkAccessManager();
    QVERIFY(manager);
    QCOMPARE(JoFramework::networkAccessManager(), manager);
    QCOMPARE(manager->thread(), QCoreApplication::instance()->thread());

    // Starts as a valid pointer, so the null expected below must have come from the worker's call.
    QNetworkAccessManager* fromWorker = manager;
    QThread* worker = QThread::create([&fromWorker]() { fromWorker = JoFramework::networkAccessManager(); });
    worker->start();
    QVERIFY(worker->wait(60000));
    delete worker;
    // The manager belongs to the GUI thread, and another thread is given null instead of an object
    // it must not use.
    QCOMPARE(fromWorker, nullptr);

    // A null widget has to be accepted without effect; the check is that the call returns.
    JoFramework::removeEtchedFrame(nullptr);
}

// Creates a full QApplication, which the widgets need, so a display or an offscreen platform has
// to be there when the tests run.
QTEST_MAIN(TstFramework)
#include "tst_framework.moc"
