// The program as installed and as it meets the desktop: an install into a temporary prefix
// that runs on its own, the desktop entry and metainfo as the validators see them, the window
// in German and back, and files of a second start joining the window already open.

#include "host/mvconverterwindow.h"
#include "session/mvlanguage.h"
#include "host/mvsingleinstance.h"

#include "framework/joresourcemgr.h"
#include "framework/josettings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocalSocket>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScopeGuard>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Checks the program from two sides. Some tests start the built or installed executables, or
// outside validators, as child processes and judge them by exit code and output; others create the
// window, the language switch and the single-instance objects inside the test process. The _data
// functions fill tables whose rows are fed one by one to the test of the same name. Every test and
// every row begins with a new temporary folder that also holds the settings. The environment is
// shared by the whole process, so a test that changes it has to write it back, while child
// processes get an environment of their own.
class TstDesktop : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test.
    void initTestCase();
    // Qt Test calls this before each test function and again before each row of a data table.
    void init();

    void installedProgramRunsFromPrefix();
    void validators_data();
    void validators();
    void desktopEntryOpensDiscs();
    void windowInGermanAndBack();
    void systemLanguageChosen_data();
    void systemLanguageChosen();
    void secondStartJoinsWindow();
    void untrustedPathsDropped_data();
    void untrustedPathsDropped();
    void socketInUsersRuntimeFolder();
    void staleSocketTakenOver();
    void handOverOnlyWithinSession_data();
    void handOverOnlyWithinSession();

private:
    static QString menuTitle(MvConverterWindow* window, const char* name);
    // Replacing the pointer destroys the previous QTemporaryDir, which deletes its folder, so
    // nothing a test writes here outlasts that test.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstDesktop::initTestCase()
{
    // Test mode moves the writable config, data and cache locations of this process away from the
    // user's own. Child processes do not inherit it, which is why the tests that start the program
    // set the XDG folders in the environment instead.
    QStandardPaths::setTestModeEnabled(true);
    JoResourceMgr::instance()->setProductResourceRoot(QStringLiteral(MV_RESOURCE_DIR));
}

void TstDesktop::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // This has to follow the creation of the folder. A language stored by one test then lies in a
    // folder the next test does not use.
    JoSettings::setStorageDir(m_dir->filePath(QStringLiteral("settings")));
}

// Installed away from the build tree, the program finds its libraries, product values, images
// and profiles from where it is, and its window comes up.
void TstDesktop::installedProgramRunsFromPrefix()
{
    const QString prefix = m_dir->filePath(QStringLiteral("prefix"));
    QProcess install;
    // With both channels merged, the readAll() in the failure message shows errors and normal
    // output together.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(MV_CMAKE_COMMAND),
                  { QStringLiteral("--install"), QStringLiteral(MV_BUILD_DIR), QStringLiteral("--prefix"),
                    prefix });
    // The limit is two minutes. A false result also covers a command that could not be started, so
    // the exit code below is read only after a real end.
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());

    const QString program = prefix + QStringLiteral("/bin/mvconverter");
    QVERIFY(QFileInfo(program).isExecutable());
    // The paths are relative to the prefix. The failure message is the path itself, so the report
    // names the first file that was not installed.
    for (const char* file : { "share/applications/org.mvconverter.mvconverter.desktop",
                              "share/metainfo/org.mvconverter.mvconverter.metainfo.xml",
                              "share/icons/hicolor/scalable/apps/org.mvconverter.mvconverter.svg",
                              "share/mvconverter/product.ini",
                              "share/mvconverter/resources/MvVideoEditor",
                              "share/man/man1/mvconverter.1.gz", "share/man/man1/mvconvert.1.gz",
                              "share/doc/mvconverter/copyright",
                              "share/doc/mvconverter/changelog.gz" })
        QVERIFY2(QFileInfo::exists(prefix + QLatin1Char('/') + QLatin1String(file)), file);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without this variable the loader is left with the paths recorded in the binary and the
    // system's own, so a library folder set by the caller cannot hide a library missing from the
    // prefix.
    env.remove(QStringLiteral("LD_LIBRARY_PATH"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Home and XDG folders inside the temporary folder keep the user's settings from influencing
    // the result and from being changed by it.
    env.insert(QStringLiteral("HOME"), m_dir->filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->filePath(QStringLiteral("home/config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir->filePath(QStringLiteral("home/data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir->filePath(QStringLiteral("home/cache")));
    // The default socket name begins with the runtime folder, as socketInUsersRuntimeFolder()
    // checks. A runtime folder of its own therefore keeps the started program apart from one the
    // user has open.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir->filePath(QStringLiteral("home/run")));
    QDir().mkpath(m_dir->filePath(QStringLiteral("home/run")));
    QProcess check;
    check.setProcessEnvironment(env);
    // A working folder outside the build tree keeps relative paths from reaching files there.
    check.setWorkingDirectory(m_dir->path());
    check.start(program, { QStringLiteral("--check-installation") });
    QVERIFY(check.waitForFinished(60000));
    const QString report = QString::fromUtf8(check.readAllStandardOutput());
    QVERIFY2(check.exitCode() == 0, qPrintable(report + QString::fromUtf8(check.readAllStandardError())));
    // canonicalPath() resolves symbolic links. If the temporary folder is itself reached through a
    // link, the plain prefix would differ from the resolved path expected in the report.
    const QString installedData = QDir(prefix).canonicalPath() + QStringLiteral("/share/mvconverter");
    QVERIFY2(report.contains(QStringLiteral("product: ") + installedData + QStringLiteral("/product.ini")),
             qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("resources: ") + installedData + QStringLiteral("/resources")),
             qPrintable(report));
    // The build folder may not appear anywhere in the report, so a single path still pointing
    // there fails the test even when the two checks above pass.
    QVERIFY2(!report.contains(QStringLiteral(MV_BUILD_DIR)), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("languages: en de")), qPrintable(report));

    // The window itself: it starts, stays up and ends when told.
    QProcess run;
    run.setProcessEnvironment(env);
    run.start(program, { QStringLiteral("--new-window") });
    QVERIFY(run.waitForStarted());
    // Here the timeout is the good result: false after three seconds means the program is still
    // running. An early exit or crash returns true and fails with what was written to standard
    // error.
    QVERIFY2(!run.waitForFinished(3000), run.readAllStandardError().constData());
    // On Unix this sends SIGTERM. The next check asks only that the process ends within ten
    // seconds, not for a certain exit code.
    run.terminate();
    QVERIFY(run.waitForFinished(10000));

    // The converter without a window beside it, with its manual page: it finds its libraries
    // and the profiles from where it is, without any display.
    QVERIFY(QFileInfo::exists(prefix + QStringLiteral("/share/man/man1/mvconvert.1.gz")));
    // The environment is changed only now because the earlier runs needed the offscreen platform.
    // Those processes hold their own copies, so removing the variables here does not affect them.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess convert;
    convert.setProcessEnvironment(env);
    convert.start(prefix + QStringLiteral("/bin/mvconvert"), { QStringLiteral("--list-profiles") });
    QVERIFY(convert.waitForFinished(30000));
    const QString profiles = QString::fromUtf8(convert.readAllStandardOutput());
    QVERIFY2(convert.exitCode() == 0 && profiles.contains(QStringLiteral("MP4")),
             qPrintable(profiles + QString::fromUtf8(convert.readAllStandardError())));
}

void TstDesktop::validators_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments");
    const QString dir = QStringLiteral(MV_DESKTOP_DIR) + QLatin1Char('/');
    QTest::newRow("desktop entry")
        << QStringLiteral("desktop-file-validate")
        << QStringList{ dir + QStringLiteral("org.mvconverter.mvconverter.desktop") };
    // With --no-net the tool does not look up links on the network, so the result does not depend
    // on a connection.
    QTest::newRow("metainfo")
        << QStringLiteral("appstreamcli")
        << QStringList{ QStringLiteral("validate"), QStringLiteral("--no-net"),
                        dir + QStringLiteral("org.mvconverter.mvconverter.metainfo.xml") };
}

void TstDesktop::validators()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    const QString found = QStandardPaths::findExecutable(tool);
    // A missing tool skips only its own row; the other validator still runs.
    if (found.isEmpty())
        QSKIP(qPrintable(tool + QStringLiteral(" is not installed (scripts/install-deps.sh installs it)")));
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(found, arguments);
    QVERIFY(process.waitForFinished(60000));
    // The exit status is tested first because the exit code means nothing after a crash.
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             process.readAll().constData());
}

// A file manager offers the program for a DVD or Blu-ray disc put in the drive, and for disc
// images, and hands it their paths.
void TstDesktop::desktopEntryOpensDiscs()
{
    QFile entry(QStringLiteral(MV_DESKTOP_DIR) + QStringLiteral("/org.mvconverter.mvconverter.desktop"));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList types;
    QString exec;
    for (const QString& line : QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'))) {
        // "MimeType=" is 9 characters long, so mid(9) starts at the first type. "MimeType=a;b;"
        // gives "a" and "b": the empty part after the last semicolon is skipped. In the same way
        // mid(5) cuts off "Exec=".
        if (line.startsWith(QLatin1String("MimeType=")))
            types = line.mid(9).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        else if (line.startsWith(QLatin1String("Exec=")))
            exec = line.mid(5);
    }
    for (const char* type : { "x-content/video-dvd", "x-content/video-bluray", "application/x-cd-image" })
        QVERIFY2(types.contains(QLatin1String(type)), type);
    // Either field code will do: %F stands for a list of files and %U for a list of URLs, so
    // several items can go to one start.
    QVERIFY2(exec.contains(QLatin1String("%F")) || exec.contains(QLatin1String("%U")), qPrintable(exec));
}

// Finds the menu by its object name, which does not change with the language. An unknown name
// gives an empty string, so the comparison fails with a readable difference instead of a crash.
QString TstDesktop::menuTitle(MvConverterWindow* window, const char* name)
{
    auto* menu = window->findChild<QMenu*>(QLatin1String(name));
    return menu ? menu->title() : QString();
}

// The open window follows a change of language at once: menus, toolbar, buttons, status.
void TstDesktop::windowInGermanAndBack()
{
    MvConverterWindow window;
    MvLanguage language;
    QMenu* menu = language.createMenu(&window);
    window.findChild<QMenu*>(QStringLiteral("menuView"))->addMenu(menu);
    window.resize(1180, 740);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The English title is the starting point: it shows that the German one below comes from the
    // switch and was not there from the beginning.
    QCOMPARE(menuTitle(&window, "menuFile"), QStringLiteral("&File"));

    QVERIFY(language.setLanguage(QStringLiteral("de")));
    QCOMPARE(language.language(), QStringLiteral("de"));
    // This comparison is repeated while events are processed, so the window has time to take the
    // change in. The ones after it are made once and rely on this wait.
    QTRY_COMPARE(menuTitle(&window, "menuFile"), QStringLiteral("&Datei"));
    QCOMPARE(menuTitle(&window, "menuEdit"), QStringLiteral("&Bearbeiten"));
    QCOMPARE(menuTitle(&window, "menuLanguage"), QStringLiteral("&Sprache"));
    auto* addFiles = window.findChild<QAction*>(QStringLiteral("actionAddFiles"));
    QVERIFY(addFiles);
    // The ampersand marks the shortcut letter and belongs to the translated text, so a moved
    // shortcut fails the comparison too.
    QCOMPARE(addFiles->text(), QStringLiteral("Dateien &hinzufügen …"));
    QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("btnConvert"))->text(),
             QStringLiteral("U&mwandeln"));
    // No files were added in this test, so the summary shows the hint for an empty list.
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblListSummary"))->text(),
             QStringLiteral("Dateien hinzufügen oder auf die Liste ziehen."));
    // Actions the window's parts make in code follow too.
    bool trimFound = false;
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == QStringLiteral("&Schneiden …"))
            trimFound = true;
    }
    QVERIFY(trimFound);
    const QString shot = QDir(QStringLiteral(MV_SCREENSHOT_DIR)).filePath(QStringLiteral("window_de.png"));
    // Saving a picture does not create folders, so the folder has to exist before the save below.
    QDir().mkpath(QStringLiteral(MV_SCREENSHOT_DIR));
    // The toolbar lays its buttons out again for the longer texts before the picture is taken.
    QTest::qWait(200);
    // grab() renders the widget itself and does not photograph the screen, so other windows cannot
    // cover the picture.
    QVERIFY(window.grab().save(shot));
    qInfo("German window: %s", qPrintable(shot));

    // The choice is kept for the next start.
    QCOMPARE(JoSettings::instance()->applicationParam(QLatin1String(MvLanguage::settingLanguage)).toString(),
             QStringLiteral("de"));
    QVERIFY(language.setLanguage(QStringLiteral("en")));
    QTRY_COMPARE(menuTitle(&window, "menuFile"), QStringLiteral("&File"));
    // The pointer fetched before the first switch is used again, so the action has to be the same
    // object with a new text, not one made anew.
    QCOMPARE(addFiles->text(), QStringLiteral("&Add Files..."));
}

// With no choice saved, the system's language decides; one the program has no texts for
// gives English.
void TstDesktop::systemLanguageChosen_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("German") << QStringLiteral("de_DE.UTF-8") << QStringLiteral("Wandelt Video- und Audiodateien um.");
    // The country part must not matter: de_AT gives the same German text as de_DE.
    QTest::newRow("Austrian German") << QStringLiteral("de_AT.UTF-8") << QStringLiteral("Wandelt Video- und Audiodateien um.");
    QTest::newRow("French") << QStringLiteral("fr_FR.UTF-8") << QStringLiteral("Converts video and audio files.");
    QTest::newRow("C") << QStringLiteral("C") << QStringLiteral("Converts video and audio files.");
}

void TstDesktop::systemLanguageChosen()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // All four variables are set because LANGUAGE and LC_ALL take precedence over LANG. With LANG
    // alone, an LC_ALL of de_DE in the caller's environment would turn the French row German.
    for (const char* name : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" })
        env.insert(QLatin1String(name), locale);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The folder is new for every row and holds no saved choice, which leaves the decision to the
    // locale.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir->filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir->filePath(QStringLiteral("cache")));
    QProcess help;
    help.setProcessEnvironment(env);
    help.start(QStringLiteral(MV_PROGRAM), { QStringLiteral("--help") });
    QVERIFY(help.waitForFinished(30000));
    const QString text = QString::fromUtf8(help.readAllStandardOutput());
    QVERIFY2(text.contains(expected), qPrintable(text));
}

void TstDesktop::secondStartJoinsWindow()
{
    // The process number in the name keeps test runs going on at the same time from reaching each
    // other's socket.
    const QString name = QStringLiteral("mvconverter-test-%1").arg(QCoreApplication::applicationPid());
    MvSingleInstance first(name);
    QVERIFY(first.listen());
    // The spy has to be connected before the second start sends anything, or the signal would be
    // missed.
    QSignalSpy received(&first, &MvSingleInstance::pathsReceived);

    const QString file = m_dir->filePath(QStringLiteral("clip.mp4"));
    // An empty file is enough, since the path only has to exist. gone.mp4 is never created and
    // stands for a path that has vanished.
    QFile touch(file);
    QVERIFY(touch.open(QIODevice::WriteOnly));
    touch.close();
    // The second start runs in another thread here, as it would in another process.
    bool forwarded = false;
    // The first instance lives in this thread and needs its event loop to receive the message. A
    // forwarding call made here would hold up that loop for as long as it lasts.
    QThread* second = QThread::create([&] {
        MvSingleInstance other(name);
        forwarded = other.forwardToRunning({ file, m_dir->filePath(QStringLiteral("gone.mp4")) });
    });
    second->start();
    // The wait keeps the event loop turning for the first instance. It also has to come before the
    // thread is deleted, as destroying a running QThread aborts the program, and before forwarded
    // is read, which the thread writes.
    QTRY_VERIFY(second->isFinished());
    delete second;
    QVERIFY(forwarded);
    QCOMPARE(received.count(), 1);
    // Two paths were sent and one arrives: the missing file is dropped, yet the hand-over as a
    // whole counts as done.
    QCOMPARE(received.at(0).at(0).toStringList(), QStringList{ file });

    // Without a window open, nobody takes the files.
    MvSingleInstance lonely(name + QStringLiteral("-none"));
    QVERIFY(!lonely.forwardToRunning({ file }, 300));
}

void TstDesktop::untrustedPathsDropped_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QStringList>("expected");
    // The temporary folder serves as a path that surely exists, and shows that folders are
    // accepted as well as files.
    const QString file = QDir::tempPath();
    QTest::newRow("existing folder") << MvSingleInstance::encode({ file }) << QStringList{ file };
    QTest::newRow("relative") << MvSingleInstance::encode({ QStringLiteral("clip.mp4") }) << QStringList{};
    QTest::newRow("missing") << MvSingleInstance::encode({ QStringLiteral("/no/such/file.mp4") }) << QStringList{};
    QTest::newRow("scheme") << MvSingleInstance::encode({ QStringLiteral("http://example.invalid/a.mp4") }) << QStringList{};
    // Qt's file classes read a path starting with ":/" as a resource compiled into the program, so
    // it has to be refused although it looks absolute to them.
    QTest::newRow("resource") << MvSingleInstance::encode({ QStringLiteral(":/i18n") }) << QStringList{};
    QTest::newRow("control character") << MvSingleInstance::encode({ file + QStringLiteral("\n/etc") }) << QStringList{};
    // This row and the next two are written as raw bytes, because they cover messages that
    // encode() is not asked to produce here.
    QTest::newRow("not JSON") << QByteArray("rm -rf /\n") << QStringList{};
    QTest::newRow("other kind") << QByteArray(R"({"kind":"x","paths":["/tmp"]})") << QStringList{};
    // The kind is right, but the number and the object in the list are no strings. Both are
    // dropped and the result is an empty list.
    QTest::newRow("paths not strings") << QByteArray(R"({"kind":"mvconverter-open","paths":[1,{"a":2}]})") << QStringList{};
    // The same folder with and without a closing slash counts once, and comes back in the form
    // without it.
    QTest::newRow("duplicates") << MvSingleInstance::encode({ file, file + QStringLiteral("/") }) << QStringList{ file };
}

void TstDesktop::untrustedPathsDropped()
{
    QFETCH(QByteArray, message);
    QFETCH(QStringList, expected);
    // The filter is a static function on the message bytes, so it is tested without a socket. The
    // comparison covers the order of the paths too.
    QCOMPARE(MvSingleInstance::usablePaths(message), expected);
}

// The socket lives where only this user can reach it.
void TstDesktop::socketInUsersRuntimeFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // An empty runtime folder would reduce the prefix checked below to "/mvconverter-", which says
    // nothing about the user's own folder.
    QVERIFY(!runtime.isEmpty());
    const QString name = MvSingleInstance::defaultName();
    QVERIFY2(name.startsWith(runtime + QStringLiteral("/mvconverter-")), qPrintable(name));
    QVERIFY2(name.endsWith(QStringLiteral(".socket")), qPrintable(name));
    // The mask keeps the read and write bits of group and others, and none may be left. Mode 0700
    // passes, while 0750 leaves ReadGroup and fails.
    QCOMPARE(QFileInfo(runtime).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther
                                                  | QFileDevice::ReadGroup | QFileDevice::WriteGroup),
             QFileDevice::Permissions());
}

// A socket left behind by a killed program does not keep the next one from listening.
void TstDesktop::staleSocketTakenOver()
{
    const QString name = QStringLiteral("mvconverter-stale-%1").arg(QCoreApplication::applicationPid());
    const QString socketPath = QDir::tempPath() + QLatin1Char('/') + name;
    // An ordinary file is enough to play the leftover: a Unix socket cannot be bound to a name
    // that already exists, whatever kind of file holds it.
    QFile stale(socketPath);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    MvSingleInstance instance(name);
    QVERIFY(instance.listen());
    QVERIFY(instance.isListening());
}

void TstDesktop::handOverOnlyWithinSession_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QString>("home");
    QTest::addColumn<bool>("handedOver");
    // The first instance runs with display :71, no Wayland display and the folder "home". An empty
    // value in a row leaves that setting as the first instance had it, so this row changes
    // nothing.
    QTest::newRow("same display and home") << QByteArray(":71") << QByteArray() << QString() << true;
    QTest::newRow("other display") << QByteArray(":72") << QByteArray() << QString() << false;
    QTest::newRow("other wayland display") << QByteArray(":71") << QByteArray("wayland-9") << QString() << false;
    QTest::newRow("other home") << QByteArray(":71") << QByteArray() << QStringLiteral("other") << false;
}

// A start hands its files to the window of its own user, home and display; a start elsewhere
// opens a window of its own beside the first.
void TstDesktop::handOverOnlyWithinSession()
{
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(QString, home);
    QFETCH(bool, handedOver);
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldDisplay = qgetenv("DISPLAY");
    const QByteArray oldWayland = qgetenv("WAYLAND_DISPLAY");
    // A failed check returns from the function at once, and the matching row returns early as
    // well. The guard writes the saved values back on each of these ways out, so later tests do
    // not run with this display and home.
    auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        qputenv("DISPLAY", oldDisplay);
        qputenv("WAYLAND_DISPLAY", oldWayland);
    });
    QDir().mkpath(m_dir->filePath(QStringLiteral("home")));
    qputenv("HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("home"))));
    qputenv("DISPLAY", ":71");
    // Under a Wayland session the variable would be set from outside and the rows would not start
    // from the same state.
    qunsetenv("WAYLAND_DISPLAY");
    // The environment has to be complete before this line: defaultName() is asked now, and the
    // first instance keeps that name when the variables change below.
    MvSingleInstance first(MvSingleInstance::defaultName());
    QVERIFY(first.listen());
    QSignalSpy received(&first, &MvSingleInstance::pathsReceived);

    qputenv("DISPLAY", display);
    if (!wayland.isEmpty())
        qputenv("WAYLAND_DISPLAY", wayland);
    if (!home.isEmpty())
        qputenv("HOME", QFile::encodeName(m_dir->filePath(home)));
    // The name is worked out again under the changed environment, on this thread and before the
    // other one starts. With :71 unchanged it leads to the first instance; with :72 it must not.
    const QString name = MvSingleInstance::defaultName();
    bool forwarded = false;
    QThread* second = QThread::create([&] {
        MvSingleInstance other(name);
        forwarded = other.forwardToRunning({ m_dir->path() }, 500);
    });
    second->start();
    QTRY_VERIFY(second->isFinished());
    delete second;
    // Checked in both directions: the row with the same session has to reach the first instance,
    // and the other three have to be turned away.
    QCOMPARE(forwarded, handedOver);
    if (handedOver) {
        QCOMPARE(received.count(), 1);
        return;
    }
    // Its own window takes the name beside the first one's.
    MvSingleInstance own(name);
    // Listening under the second name has to work while the first instance is still open.
    QVERIFY(own.listen());
    // A leftover socket may be taken over, but a living one may not: the first instance must still
    // be listening after the second has begun.
    QVERIFY(first.isListening());
    // The refused hand-over must not have delivered anything to the first window either.
    QCOMPARE(received.count(), 0);
}

// QTEST_MAIN supplies main() with the application object that the window tests need. The moc file
// is included below because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TstDesktop)
#include "tst_desktop.moc"
