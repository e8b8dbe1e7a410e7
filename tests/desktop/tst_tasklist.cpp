// The task list kept across sessions: written as the person works, read back row for row by the
// next window, also when the program was killed; a damaged file is kept aside, sources that are
// gone are left out and named.

#include "tasklistfixture.h"

#include "host/mvconverterwindow.h"
#include "host/mvtasklistsaver.h"

#include "editing/mvtrimitem.h"
#include "model/mvmediaitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "model/mvwatermarkhelper.h"

#include "framework/joresourcemgr.h"
#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"
#include "engine/mediarecords.h"
#include "support/testmedia.h"

#include <QDir>
#include <QFile>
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

class TstTaskList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tenRowsComeBackRowForRow();
    void listSurvivesKill();
    void damagedFileKeptAside_data();
    void damagedFileKeptAside();
    void pipeInPlaceOfListRefused();
    void manyGoneSourcesAreCounted();
    void failedWriteSaysWhy();
    void goneSourcesLeftOutAndNamed_data();
    void goneSourcesLeftOutAndNamed();
    void closingWindowWritesNoEmptyList();

private:
    std::unique_ptr<MvConverterWindow> openWindow();
    static QJsonObject readFile(const QString& path);
    QString listPath() const;
    QStringList clips(const QString& name);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstTaskList::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    JoResourceMgr::instance()->setProductResourceRoot(QStringLiteral(MV_RESOURCE_DIR));
    QVERIFY2(!TestMedia::videoWithAudio().isEmpty(), qPrintable(TestMedia::lastError()));
}

void TstTaskList::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    JoSettings::setStorageDir(m_dir->filePath(QStringLiteral("settings")));
}

void TstTaskList::cleanup()
{
    m_dir.reset();
}

std::unique_ptr<MvConverterWindow> TstTaskList::openWindow()
{
    auto window = std::make_unique<MvConverterWindow>();
    window->show();
    window->taskListSaver()->setSaveDelay(50);
    return window;
}

QJsonObject TstTaskList::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QString TstTaskList::listPath() const
{
    return MvTaskListSaver::defaultFilePath();
}

QStringList TstTaskList::clips(const QString& name)
{
    return TaskListFixture::copyClips(m_dir->filePath(name));
}

void TstTaskList::tenRowsComeBackRowForRow()
{
    QJsonObject written;
    QStringList names;
    {
        auto window = openWindow();
        MvTaskListSaver* saver = window->taskListSaver();
        QVERIFY(listPath().startsWith(m_dir->path()));
        saver->restoreAndFollow(window.get());
        QString error;
        QVERIFY2(TaskListFixture::buildTenRows(window.get(), clips(QStringLiteral("media")), &error),
                 qPrintable(error));
        // Written by the saver on its own, shortly after the last change.
        QTRY_VERIFY(!saver->hasPendingSave());
        written = readFile(listPath());
        QCOMPARE(written, saver->toJson());
        for (int row = 0; row < 10; ++row)
            names.append(window->videoModel()->itemByModelIndex(window->videoModel()->index(row, 0))->name());
    }
    const QJsonArray rows = written.value(QLatin1String("rows")).toArray();
    QCOMPARE(rows.size(), 10);
    QCOMPARE(written.value(QLatin1String("version")).toInt(), MvTaskListSaver::formatVersion);
    QCOMPARE(rows.at(8).toObject().value(QLatin1String("kind")).toString(), QStringLiteral("merged"));
    QCOMPARE(rows.at(9).toObject().value(QLatin1String("kind")).toString(), QStringLiteral("trim"));

    JoScriptedMessageAnswerer answerer;
    auto window = openWindow();
    const MvTaskListSaver::RestoreResult result = window->taskListSaver()->restoreAndFollow(window.get());
    QCOMPARE(answerer.count(), 0);
    QVERIFY(!result.damaged);
    QCOMPARE(result.restoredRows, 10);
    MvVideoModel* model = window->videoModel();
    QCOMPARE(model->rowCount(), 10);
    const QJsonArray restored = window->taskListSaver()->toJson().value(QLatin1String("rows")).toArray();
    for (int row = 0; row < 10; ++row) {
        QCOMPARE(model->itemByModelIndex(model->index(row, 0))->name(), names.at(row));
        QCOMPARE(restored.at(row).toObject(), rows.at(row).toObject());
    }
    // What the rows hold, not only what the file says of them.
    auto* trim = qobject_cast<MvTrimItem*>(model->itemByModelIndex(model->index(9, 0)));
    QVERIFY(trim);
    QCOMPARE(trim->itemCount(), 2);
    QCOMPARE(double(trim->item(1)->input()->trimStart), 1.0);
    QVERIFY(qAbs(trim->item(1)->input()->trimLength - 0.8) < 1e-9);
    MvVideoModelItem* fourth = model->itemByModelIndex(model->index(3, 0));
    QCOMPARE(double(fourth->input()->effect.brightness), 13.0);
    QCOMPARE(int(fourth->input()->crop.left), 6);
    QCOMPARE(fourth->outputCount(false), 2);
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
    QCOMPARE(QImage(rendered).pixelColor(10, 10), QColor(10, 200, 30, 180));
    auto* sixth = qobject_cast<MvMediaItem*>(model->itemByModelIndex(model->index(5, 0)));
    QCOMPARE(sixth->outputItem(0)->baseName(), QStringLiteral("typed by hand"));
    QVERIFY(sixth->outputItem(0)->isNameEdited());
}

void TstTaskList::listSurvivesKill()
{
    const QString settings = m_dir->filePath(QStringLiteral("settings"));
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start(QStringLiteral(MV_TASKLIST_WRITER),
                 { settings, m_dir->filePath(QStringLiteral("media")) });
    QVERIFY(writer.waitForStarted());
    QVERIFY2(QTest::qWaitFor([&writer] {
                 return writer.canReadLine() || writer.state() == QProcess::NotRunning;
             }, 120000),
             "the writer did not get ready");
    QCOMPARE(writer.readLine().trimmed(), QByteArray("ready"));
    writer.kill(); // SIGKILL: no close event, no destructor, no last save
    QVERIFY(writer.waitForFinished());
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

    const QJsonObject written = readFile(listPath());
    const QJsonArray rows = written.value(QLatin1String("rows")).toArray();
    QCOMPARE(rows.size(), 10);
    auto window = openWindow();
    const MvTaskListSaver::RestoreResult result = window->taskListSaver()->restore();
    QVERIFY(!result.damaged);
    QVERIFY(result.missingSources.isEmpty());
    QCOMPARE(window->videoModel()->rowCount(), 10);
    const QJsonArray restored = window->taskListSaver()->toJson().value(QLatin1String("rows")).toArray();
    for (int row = 0; row < 10; ++row)
        QCOMPARE(restored.at(row).toObject(), rows.at(row).toObject());
}

void TstTaskList::damagedFileKeptAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not JSON") << QByteArray("{ \"format\": \"mvconverter-tasklist\", \"vers");
    QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe garbage\x00", 14);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("other format") << QByteArray(R"({"format": "something else", "version": 1, "rows": []})");
    QTest::newRow("no version") << QByteArray(R"({"format": "mvconverter-tasklist", "rows": []})");
    QTest::newRow("newer version") << QByteArray(R"({"format": "mvconverter-tasklist", "version": 99, "rows": []})");
    QTest::newRow("rows not a list") << QByteArray(R"({"format": "mvconverter-tasklist", "version": 1, "rows": 3})");
    QTest::newRow("row not an object") << QByteArray(R"({"format": "mvconverter-tasklist", "version": 1, "rows": [7]})");
    QTest::newRow("unknown kind") << QByteArray(R"({"format": "mvconverter-tasklist", "version": 1, "rows": [{"kind": "spaceship"}]})");
    QTest::newRow("media without source") << QByteArray(R"({"format": "mvconverter-tasklist", "version": 1, "rows": [{"kind": "media", "outputs": []}]})");
    QTest::newRow("trim without segments") << QByteArray(R"({"format": "mvconverter-tasklist", "version": 1, "rows": [{"kind": "trim", "source": "/x.mp4", "segments": []}]})");
}

// A good row before a bad one does not stay: the list is all or nothing.
void TstTaskList::damagedFileKeptAside()
{
    QFETCH(QByteArray, bytes);
    const QStringList media = clips(QStringLiteral("media"));
    QVERIFY(!media.isEmpty());
    QByteArray content = bytes;
    if (QTest::currentDataTag() == QByteArray("unknown kind")) {
        // One good row first.
        QJsonObject good{ { "kind", "media" }, { "source", media.first() }, { "checked", 2 },
                          { "outputs", QJsonArray() } };
        QJsonObject top = QJsonDocument::fromJson(bytes).object();
        QJsonArray rows = top.value(QLatin1String("rows")).toArray();
        rows.prepend(good);
        top.insert(QLatin1String("rows"), rows);
        content = QJsonDocument(top).toJson();
    }
    QVERIFY(QDir().mkpath(QFileInfo(listPath()).absolutePath()));
    QFile file(listPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    JoScriptedMessageAnswerer answerer;
    auto window = openWindow();
    MvTaskListSaver* saver = window->taskListSaver();
    const MvTaskListSaver::RestoreResult result = saver->restoreAndFollow(window.get());
    QVERIFY(result.damaged);
    QCOMPARE(window->videoModel()->rowCount(), 0);
    QVERIFY(!result.keptAsidePath.isEmpty());
    QFile aside(result.keptAsidePath);
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), content);
    aside.close();
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.last().kind, JoMessageBoxRequest::Critical);
    QVERIFY2(answerer.last().text.contains(QDir::toNativeSeparators(result.keptAsidePath)),
             qPrintable(answerer.last().text));

    // Work goes on in a new list; the damaged one stays as it was.
    QTRY_VERIFY(!saver->hasPendingSave());
    window->addFiles({ media.first() });
    QTRY_COMPARE(window->videoModel()->rowCount(), 1);
    QTRY_COMPARE(readFile(listPath()).value(QLatin1String("rows")).toArray().size(), 1);
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), content);
}

// Reading a named pipe would wait for a writer at every start; it is refused and set aside.
void TstTaskList::pipeInPlaceOfListRefused()
{
    QVERIFY(QDir().mkpath(QFileInfo(listPath()).absolutePath()));
    QCOMPARE(::mkfifo(QFile::encodeName(listPath()).constData(), 0600), 0);

    JoScriptedMessageAnswerer answerer;
    auto window = openWindow();
    const MvTaskListSaver::RestoreResult result =
        window->taskListSaver()->restoreAndFollow(window.get());
    QVERIFY(result.damaged);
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
    for (int n = 0; n < 300; ++n)
        rows.append(QJsonObject{ { "kind", "media" },
                                 { "source", QStringLiteral("%1/clip%2.mp4").arg(gone).arg(n, 3, 10, QLatin1Char('0')) },
                                 { "checked", 2 }, { "outputs", QJsonArray() } });
    const QJsonObject top{ { "format", "mvconverter-tasklist" }, { "version", 1 }, { "rows", rows } };
    QVERIFY(QDir().mkpath(QFileInfo(listPath()).absolutePath()));
    QFile file(listPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(top).toJson());
    file.close();

    JoScriptedMessageAnswerer answerer{ QDialogButtonBox::Yes };
    auto window = openWindow();
    const MvTaskListSaver::RestoreResult result = window->taskListSaver()->restoreAndFollow(window.get());
    QCOMPARE(result.missingSources.size(), 300);
    QCOMPARE(answerer.count(), 1);
    const QString text = answerer.last().text;
    QVERIFY(text.contains(QStringLiteral("clip000.mp4")));
    QVERIFY(!text.contains(QStringLiteral("clip299.mp4")));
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
    QTRY_VERIFY(!saver->hasPendingSave());
    const QByteArray before = [this] {
        QFile file(listPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(before.size() > 1024);

    struct rlimit limit {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const struct rlimit small { 512, limit.rlim_max };
    const sighandler_t previous = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool saved = saver->saveNow(&error);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);

    QVERIFY(!saved);
    QVERIFY2(error.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(error));
    QFile file(listPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TstTaskList::goneSourcesLeftOutAndNamed_data()
{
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
        QTRY_COMPARE(readFile(listPath()).value(QLatin1String("rows")).toArray().size(), keep ? 4 : 2);
        window->close();
    }

    // The drive is back.
    QVERIFY(QFile::rename(aside, media.at(1)));
    JoScriptedMessageAnswerer answerer;
    auto window = openWindow();
    window->taskListSaver()->restoreAndFollow(window.get());
    QCOMPARE(answerer.count(), 0);
    QCOMPARE(window->videoModel()->rowCount(), keep ? 4 : 2);
    if (keep) {
        // Every row as it was saved, the ones that waited at the end.
        const QJsonArray rows = window->taskListSaver()->toJson().value(QLatin1String("rows")).toArray();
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
        QTRY_COMPARE(readFile(listPath()).value(QLatin1String("rows")).toArray().size(), 2);
        window->close();
    }
    QTest::qWait(200);
    QCOMPARE(readFile(listPath()).value(QLatin1String("rows")).toArray().size(), 2);
}

QTEST_MAIN(TstTaskList)
#include "tst_tasklist.moc"
