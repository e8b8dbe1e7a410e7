// Where the conversion log lives: the state folder the environment names, with a log left in
// the settings folder by an earlier version carried over. Every folder is a private one.

#include "host/mvconversionoptions.h"

#include "framework/josettings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

class TstHostLogFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void logInStateFolder_data();
    void logInStateFolder();
    void oldLogMovedAndOpened();
    void newLogNotOverwritten();

private:
    QString path(const QString& name) const;
    QString oldLog() const;
    QString stateLog() const;
    static bool writeFile(const QString& path, const QByteArray& bytes);
    static QByteArray readFile(const QString& path);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstHostLogFile::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("MvConverter"));
    QCoreApplication::setApplicationName(QStringLiteral("MvConverter"));
}

void TstHostLogFile::init()
{
    // The folders come from the environment alone: no test mode, no storage folder.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QStandardPaths::setTestModeEnabled(false);
    JoSettings::setStorageDir(QString());
    qputenv("HOME", QFile::encodeName(path(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(path(QStringLiteral("config"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(path(QStringLiteral("state"))));
    QVERIFY(JoSettings::instance()->settingsFilePath().startsWith(m_dir->path()));
}

void TstHostLogFile::cleanup()
{
    QStandardPaths::setTestModeEnabled(true);
    m_dir.reset();
}

QString TstHostLogFile::path(const QString& name) const
{
    return m_dir->filePath(name);
}

QString TstHostLogFile::oldLog() const
{
    return path(QStringLiteral("config/MvConverter/MvConverter/conversion.log"));
}

QString TstHostLogFile::stateLog() const
{
    return path(QStringLiteral("state/MvConverter/conversion.log"));
}

bool TstHostLogFile::writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray TstHostLogFile::readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TstHostLogFile::logInStateFolder_data()
{
    QTest::addColumn<QByteArray>("stateHome");
    QTest::addColumn<QString>("expected");
    QTest::newRow("named") << QByteArray("state") << QStringLiteral("state/MvConverter/conversion.log");
    QTest::newRow("unset") << QByteArray()
                           << QStringLiteral("home/.local/state/MvConverter/conversion.log");
    // A relative value is not a base directory and is passed over.
    QTest::newRow("relative") << QByteArray("relative/state")
                              << QStringLiteral("home/.local/state/MvConverter/conversion.log");
}

void TstHostLogFile::logInStateFolder()
{
    QFETCH(QByteArray, stateHome);
    QFETCH(QString, expected);
    if (stateHome.isEmpty())
        qunsetenv("XDG_STATE_HOME");
    else if (stateHome.startsWith("state"))
        qputenv("XDG_STATE_HOME", QFile::encodeName(path(QString::fromLatin1(stateHome))));
    else
        qputenv("XDG_STATE_HOME", stateHome);

    MvConversionOptions options(nullptr);
    QCOMPARE(options.logFilePath(), path(expected));
    options.writeLog(QStringLiteral("Converted: a.mp4"));
    QVERIFY(readFile(path(expected)).endsWith(" Converted: a.mp4\n"));
    QVERIFY(!QFileInfo::exists(oldLog()));
}

void TstHostLogFile::oldLogMovedAndOpened()
{
    QVERIFY(writeFile(oldLog(), "2026-12-01 Converted: old.mp4\n"));
    MvConversionOptions options(nullptr);
    QCOMPARE(options.logFilePath(), stateLog());
    QVERIFY(!QFileInfo::exists(oldLog()));
    QCOMPARE(readFile(stateLog()), QByteArray("2026-12-01 Converted: old.mp4\n"));

    // New lines follow the old ones in the new place, and Open log shows that file.
    options.writeLog(QStringLiteral("Converted: new.mp4"));
    QVERIFY(readFile(stateLog()).startsWith("2026-12-01 Converted: old.mp4\n"));
    QVERIFY(readFile(stateLog()).endsWith(" Converted: new.mp4\n"));
    QList<QUrl> opened;
    options.setOpener([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    options.openLogAction()->trigger();
    QCOMPARE(opened, QList<QUrl>({ QUrl::fromLocalFile(stateLog()) }));
}

void TstHostLogFile::newLogNotOverwritten()
{
    // A log in both places: the one in use is kept, and the old file is left as it is.
    QVERIFY(writeFile(oldLog(), "old\n"));
    QVERIFY(writeFile(stateLog(), "current\n"));
    MvConversionOptions options(nullptr);
    QCOMPARE(readFile(stateLog()), QByteArray("current\n"));
    QCOMPARE(readFile(oldLog()), QByteArray("old\n"));
}

QTEST_MAIN(TstHostLogFile)
#include "tst_host_logfile.moc"
