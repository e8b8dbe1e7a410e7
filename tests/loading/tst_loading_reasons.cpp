// Files that cannot be added are listed with the reason the engine found, in the result
// dialog's table and in the model's report of the failures: a file the libraries do not
// know, one cut short, an empty one, a pipe, a device, a playlist in disguise, a folder,
// a path that names nothing.

#include "loadingfixtures.h"
#include "loadingmodel.h"
#include "loadingsession.h"

#include "loading/mvloadfilesthread.h"
#include "model/mvvideomodelitem.h"
#include "model/mvvideomodelitemcontainer.h"

#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "framework/josettings.h"
#include "profiles/mvprofilemodel.h"
#include "support/solidthumbnailprovider.h"
#include "support/testmedia.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <memory>

using Item = MvVideoModelItem;

namespace {

// Each test fills a fresh folder, hands its paths to a new model through appendFiles, and waits on
// a LoadingSession, whose record of the load is then compared with the expected paths and reasons.
// The awkward inputs come from makeCase, which turns a short word into a path; the data table
// pairs these words with reasons. The folder test goes round the model and asks the probe
// directly. Settings, profiles and thumbnails are shared by the whole run, while the folder is
// replaced for each test, so initTestCase has to succeed before a model can be built.
const char* const kColumns[] = { Item::mvvideo_column_name, Item::mvvideo_column_output,
                                 Item::mvvideo_column_filepath, nullptr };
// The profile is found by this exact text; initTestCase stops the run if the profile model does
// not know it.
const QString kMp4 = QStringLiteral("MP4 Video (H.264 + AAC)");

// A file that cannot be opened and a file with no bytes both give an empty array, so a caller
// cannot tell them apart.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TstLoadingReasons : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the tests and skips them all if it fails.
    void initTestCase();
    void init();
    void cleanup();

    void loaderListsWhy_data();
    void loaderListsWhy();
    void folderIsNamedAsSuch();
    void goodFilesStillLoadBesideFailures();
    void unreadableFile();
    void namesNotTextAreCounted();

private:
    // Makes the case's file in the test folder; its path.
    QString makeCase(const QString& kind);
    // The model gets plain pointers to members of this class, so it must not outlive the test
    // object; the tests keep it in a local variable.
    std::unique_ptr<LoadingModel> newModel();

    // Held by pointer so that init can put a new folder in place for each test, while m_settings
    // stays for the whole run.
    std::unique_ptr<QTemporaryDir> m_dir;
    QTemporaryDir m_settings;
    std::unique_ptr<MvProfileModel> m_profiles;
    SolidThumbnailProvider m_thumbnails;
};

void TstLoadingReasons::initTestCase()
{
    // Test mode moves Qt's writable standard locations away from the user's own. It comes before
    // the profile model is made, as does the settings folder.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_settings.isValid());
    JoSettings::setStorageDir(m_settings.path());
    m_profiles = std::make_unique<MvProfileModel>();
    QVERIFY(m_profiles->indexOfProfile(kMp4).isValid());
    // Asking for the clip here makes a failure show once, with its own error text. Later it would
    // mislead: half of no bytes is an empty file, with a different reason.
    QVERIFY2(!TestMedia::videoWithAudio().isEmpty(), qPrintable(TestMedia::lastError()));
}

// Runs before every test and every data row, so a file left by one row is never seen by the next.
void TstLoadingReasons::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Destroying the folder object deletes the folder with all that the case put in it.
void TstLoadingReasons::cleanup()
{
    m_dir.reset();
}

std::unique_ptr<LoadingModel> TstLoadingReasons::newModel()
{
    auto model = std::make_unique<LoadingModel>();
    model->setShownColumns(kColumns);
    model->setProfileModel(m_profiles.get());
    // Without the extension filter every case reaches the probe.
    model->setFileInputFilter(nullptr);
    model->setThumbnailProvider(&m_thumbnails);
    return model;
}

// An unknown kind, or a pipe that could not be made, gives an empty path, which loaderListsWhy
// rejects before it loads anything.
QString TstLoadingReasons::makeCase(const QString& kind)
{
    const QString dir = m_dir->path();
    const QByteArray mp4 = readAll(TestMedia::videoWithAudio());
    if (kind == QLatin1String("text"))
        return LoadingFixtures::writeFile(dir, "notes.mp4", "These are notes, not media.\n");
    if (kind == QLatin1String("noise")) {
        QByteArray bytes(4096, '\0');
        // A fixed formula gives the same bytes on every run: 13, 151, 38 and so on, each from 0 to
        // 250.
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 7919 + 13) % 251);
        return LoadingFixtures::writeFile(dir, "noise.mkv", bytes);
    }
    // The index sits at the end of these files: a copy cut short has none.
    if (kind == QLatin1String("cut half"))
        return LoadingFixtures::writeFile(dir, "half.mp4", mp4.left(mp4.size() / 2));
    if (kind == QLatin1String("cut header"))
        return LoadingFixtures::writeFile(dir, "header.mp4", mp4.left(100));
    if (kind == QLatin1String("empty"))
        return LoadingFixtures::writeFile(dir, "empty.mp4", QByteArray());
    if (kind == QLatin1String("fifo")) {
        // Nothing ever opens the other end of this pipe, so a plain blocking open for reading
        // would wait forever. The load has to recognise it first.
        const QString path = m_dir->filePath("pipe.mp4");
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
    }
    if (kind == QLatin1String("device"))
        return QStringLiteral("/dev/null");
    // The playlist's only entry is its own file name, so a reader that followed it would come back
    // to the same file.
    if (kind == QLatin1String("self playlist"))
        return LoadingFixtures::writeFile(dir, "loop.mp4",
                                          "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nloop.mp4\n"
                                          "#EXT-X-ENDLIST\n");
    if (kind == QLatin1String("missing"))
        return m_dir->filePath("not-there.mp4");
    return QString();
}

// The kind must match a word in makeCase letter for letter; the row title is only for the test
// output.
void TstLoadingReasons::loaderListsWhy_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    QTest::newRow("text named as media") << "text" << QStringLiteral("Not a media file.");
    QTest::newRow("noise") << "noise" << QStringLiteral("Not a media file.");
    const QString cut = QStringLiteral("The file is truncated or damaged.");
    QTest::newRow("cut in half") << "cut half" << cut;
    QTest::newRow("only its header") << "cut header" << cut;
    QTest::newRow("empty") << "empty" << QStringLiteral("The file is empty.");
    QTest::newRow("pipe") << "fifo" << QStringLiteral("It is a pipe or socket, not a media file.");
    QTest::newRow("device") << "device" << QStringLiteral("It is a device, not a media file.");
    QTest::newRow("playlist named as media")
        << "self playlist" << QStringLiteral("It is a playlist, not a media file.");
    QTest::newRow("missing") << "missing" << QStringLiteral("File doesn't exist.");
}

void TstLoadingReasons::loaderListsWhy()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString path = makeCase(kind);
    QVERIFY(!path.isEmpty());

    auto model = newModel();
    // The spy and the session are in place before appendFiles starts the load, so an early report
    // is not missed.
    QSignalSpy reported(model.get(), &MvVideoModel::filesFailedToLoad);
    LoadingSession session(*model);
    model->appendFiles({ path }, false, m_profiles->indexOfProfile(kMp4), nullptr);
    QVERIFY(session.waitUntilDone(60000));

    // A path that names nothing is counted and listed like any other.
    QCOMPARE(session.maximum, 1);
    QCOMPARE(session.resultDialogs, 1);
    QCOMPARE(session.resultPaths, QStringList({ path }));
    QCOMPARE(session.resultReasons, QStringList({ reason }));
    QCOMPARE(reported.count(), 1);
    // The signal carries two lists, paths first and reasons second, matched by position.
    QCOMPARE(reported.at(0).at(0).toStringList(), QStringList({ path }));
    QCOMPARE(reported.at(0).at(1).toStringList(), QStringList({ reason }));
    QCOMPARE(model->rootItem()->itemCount(), 0);
}

// A folder is walked when it is added; a probe asked about one directly names it.
void TstLoadingReasons::folderIsNamedAsSuch()
{
    // The folder bears a media extension, so its name alone does not give it away.
    QVERIFY(QDir(m_dir->path()).mkpath("clip.mp4"));
    AVFileMediaInfo info;
    QImage thumbnail;
    // Starts as true so that the check below shows the probe cleared it.
    bool gotThumbnail = true;
    QString reason;
    QVERIFY(!MediaPreviewer::GetFileInfoAndThumbnail(m_dir->filePath("clip.mp4"), &info,
                                                     QSize(160, 120), thumbnail, gotThumbnail,
                                                     &reason));
    QCOMPARE(reason, QStringLiteral("It is a folder, not a media file."));
    QVERIFY(!gotThumbnail);

    // A good file gives no reason.
    QVERIFY(MediaPreviewer::GetFileInfoAndThumbnail(TestMedia::videoWithAudio(), &info,
                                                    QSize(160, 120), thumbnail, gotThumbnail,
                                                    &reason));
    // The folder's reason is still in this string before the second call, so an empty one proves
    // that success clears it.
    QVERIFY(reason.isEmpty());
}

// The good file stands between two bad ones: a failure before it must not stop the load, and one
// after it must not undo it.
void TstLoadingReasons::goodFilesStillLoadBesideFailures()
{
    const QString good = LoadingFixtures::place(TestMedia::videoWithAudio(), m_dir->path(), "a.mp4");
    const QString cut = makeCase("cut half");
    const QString missing = makeCase("missing");
    QVERIFY(!good.isEmpty() && !cut.isEmpty());

    auto model = newModel();
    LoadingSession session(*model);
    model->appendFiles({ missing, good, cut }, false, m_profiles->indexOfProfile(kMp4), nullptr);
    QVERIFY(session.waitUntilDone(60000));

    // Failed files count towards the total as well: three paths, one row, two failures.
    QCOMPARE(session.maximum, 3);
    QCOMPARE(model->rootItem()->itemCount(), 1);
    QCOMPARE(session.resultInfo, QStringLiteral("Failed: 2"));
    // Failures keep the order in which the paths were given, with the good file left out.
    QCOMPARE(session.resultPaths, QStringList({ missing, cut }));
    QCOMPARE(session.resultReasons, QStringList({ QStringLiteral("File doesn't exist."),
                                                  QStringLiteral("The file is truncated or damaged.") }));
    QCOMPARE(session.filesAppended, 1);
}

void TstLoadingReasons::unreadableFile()
{
    // The superuser can read a file whatever its permissions, so the load would succeed.
    if (::geteuid() == 0)
        QSKIP("Permissions do not hold for the superuser.");
    const QString path = LoadingFixtures::place(TestMedia::videoWithAudio(), m_dir->path(), "locked.mp4");
    QVERIFY(!path.isEmpty());
    // The content is a good clip and only the right to read it is gone, so no other reason fits.
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));

    auto model = newModel();
    LoadingSession session(*model);
    model->appendFiles({ path }, false, m_profiles->indexOfProfile(kMp4), nullptr);
    QVERIFY(session.waitUntilDone(60000));
    QCOMPARE(session.resultReasons,
             QStringList({ QStringLiteral("The file cannot be read: permission denied.") }));
}

// A name that is not valid UTF-8 names nothing once decoded: the folder's load lists it, with
// why, instead of passing over it.
void TstLoadingReasons::namesNotTextAreCounted()
{
    const QString folder = m_dir->filePath(QStringLiteral("mixed"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(!LoadingFixtures::place(TestMedia::videoWithAudio(), folder, "good.mp4").isEmpty());
    // The bytes ff and fe never occur in valid UTF-8.
    const QByteArray badName = QFile::encodeName(folder) + "/bad\xff\xfe.mp4";
    QVERIFY(QFile::copy(TestMedia::videoWithAudio(), folder + QStringLiteral("/tmp.mp4")));
    // The copy is made under a plain name and renamed by the C call, which takes the raw bytes
    // that a QString path could not carry.
    QCOMPARE(::rename(QFile::encodeName(folder + QStringLiteral("/tmp.mp4")).constData(), badName.constData()), 0);

    auto model = newModel();
    LoadingSession session(*model);
    model->appendFiles({ folder }, false, m_profiles->indexOfProfile(kMp4), nullptr);
    QVERIFY(session.waitUntilDone(60000));

    QCOMPARE(model->rootItem()->itemCount(), 1);
    QCOMPARE(session.maximum, 2);
    QCOMPARE(session.resultInfo, QStringLiteral("Failed: 1"));
    QCOMPARE(session.resultPaths.size(), 1);
    // Only the start is compared, since the rest of the name depends on how the bad bytes were
    // decoded.
    QVERIFY2(session.resultPaths.first().startsWith(folder + QStringLiteral("/bad")), qPrintable(session.resultPaths.first()));
    QCOMPARE(session.resultReasons, QStringList{ MvLoadFilesThread::nameNotTextReason() });
}

QTEST_MAIN(TstLoadingReasons)
#include "tst_loading_reasons.moc"
