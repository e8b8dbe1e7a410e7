/*
 * Runs the model's loading end to end, on its loader thread and in the synchronous walk, with
 * media placed in a temporary folder, and compares the rows, output names, dialogs and failure
 * lists that come out. A typical test places fixtures, builds a model with newModel(), creates a
 * LoadingSession before it makes the request, calls waitUntilDone() and only then reads the rows
 * and the session's records. Where timing matters, a LoadingGateBackend made before the request
 * holds a chosen probe until the session's tick lets the test act. Tests that change product
 * parameters or folder permissions put them back before they check results.
 */
#include "loadingfixtures.h"
#include "loadinggatebackend.h"
#include "loadingmodel.h"
#include "loadingsession.h"

#include "loading/mvaddfileprocessingdlg.h"
#include "loading/mvaddfileresultdlg.h"
#include "loading/mvloadfilesrequest.h"
#include "loading/mvloadfilesthread.h"
#include "model/mvmediainputitem.h"
#include "model/mvmediaitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvoutputnameindex.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodelitemcontainer.h"

#include "framework/joproductinfo.h"
#include "framework/josettings.h"
#include "engine/mediarecords.h"
#include "profiles/mvfileinputfilter.h"
#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"
#include "support/solidthumbnailprovider.h"
#include "support/testexport.h"
#include "support/testmedia.h"

#include <QStandardPaths>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <memory>

using Item = MvVideoModelItem;

namespace {

const char* const kColumns[] = { Item::mvvideo_column_name, Item::mvvideo_column_output,
                                 Item::mvvideo_column_filepath, nullptr };

// Profiles are looked up by these exact names; initTestCase() checks that both are found, since a
// wrong name would hand an invalid index to the requests.
const QString kMp4 = QStringLiteral("MP4 Video (H.264 + AAC)");
const QString kMkv = QStringLiteral("MKV Video (H.264 + AAC)");

QString fixture(const QString& key)
{
    return TestMedia::byKey(key);
}

// Null when the row is not a media item. The list helpers below turn that into a placeholder text,
// so a comparison fails with a readable list instead of a crash.
MvMediaItem* mediaAt(MvVideoModel& model, int row)
{
    return qobject_cast<MvMediaItem*>(model.rootItem()->item(row));
}

// Gives one path per row in tree order, so a file loaded with two profiles appears twice.
QStringList itemPaths(MvVideoModel& model)
{
    QStringList paths;
    for (int row = 0; row < model.rootItem()->itemCount(); ++row) {
        MvMediaItem* media = mediaAt(model, row);
        paths.append(media ? media->inputItem()->sourcePath() : QStringLiteral("<not media>"));
    }
    return paths;
}

// Reads the first output of each top-level row; tracks below a sheet are not included.
QStringList outputNames(MvVideoModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rootItem()->itemCount(); ++row) {
        MvMediaItem* media = mediaAt(model, row);
        MvMediaOutputItem* output = media ? media->outputItem(0) : nullptr;
        names.append(output ? output->outputFileName() : QStringLiteral("<none>"));
    }
    return names;
}

// Every QObject an item holds, through its rows and its QObject children.
void collectObjects(QObject* object, QList<QObject*>& objects)
{
    // The list of objects already found ends the recursion where one is reached twice, for example
    // as a row and as a QObject child.
    if (!object || objects.contains(object))
        return;
    objects.append(object);
    for (QObject* child : object->children())
        collectObjects(child, objects);
    if (auto* item = qobject_cast<MvVideoModelItem*>(object)) {
        for (int row = 0; row < item->itemCount(); ++row)
            collectObjects(item->item(row), objects);
    }
}

// mkfifo() does not replace anything: the result is false when the path already exists or its
// folder is missing. Mode 0600 leaves the pipe to the current user.
bool makeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

} // namespace

// Holds what the tests share. The folder in m_dir is replaced for each test function and each data
// row, while the settings folder, profiles, filter and thumbnail provider last for the whole run,
// so a change to those would reach the tests that follow.
class TstLoading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nestedFoldersCountAndLoadDirsLast();
    void topLevelPathsInOrder();
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it added.
    void singleFileTitle_data();
    void singleFileTitle();
    void appleNames();
    void extensionFilterRefusesWithoutProbing();
    void withoutFilterEveryFileIsProbed();
    void probeRefusals_data();
    void probeRefusals();
    void onePerFileAndProfileInOneInsertion();
    void insertedAtTheEnd();
    void namesUniqueWithinTheRequest();
    void namesWithProfileName();
    void threadTakesTheRequestsProfiles();
    void resolvedProfilesOutliveTheirDeletion();
    void allFailedShowsResultDialog();
    void exportWritesFailuresInArrivalOrder();
    void cancelWhileCounting();
    void cancelWhileLoading();
    void requestsMadeTogetherRunInTurn();
    void parentClosedWhileLoading();
    void itemsArriveOnTheModelThread();
    void mxfFindsSeparateAudio();
    void mxfOutsideVideoFolderHasNoExtras();
    void cueSheets_data();
    void cueSheets();
    void sheetTracksKeepTheNameIndexExact();
    void symbolicLinkLoops();
    void fifosAndDevices();
    void fileVanishingWhileLoading();
    void unreadableFolder();
    void synchronousWalk();
    void synchronousWalkStopsOnCancel();

private:
    std::unique_ptr<LoadingModel> newModel();
    QString place(const QString& key, const QString& relativePath);

    std::unique_ptr<QTemporaryDir> m_dir;
    // Kept apart from m_dir, because cleanup() deletes that one after each test while the settings
    // must last.
    QTemporaryDir m_settings;
    // The model indexes passed to requests point into this model, so it has to outlive the models
    // that use it.
    std::unique_ptr<MvProfileModel> m_profiles;
    MvFileInputFilter m_filter;
    SolidThumbnailProvider m_thumbnails;
};

void TstLoading::initTestCase()
{
    // The save dialogs keep their history through standard locations: never the user\'s own.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_settings.isValid());
    // Set before the profile model is created, so that any settings it touches are in the
    // temporary folder.
    JoSettings::setStorageDir(m_settings.path());
    m_profiles = std::make_unique<MvProfileModel>();
    QVERIFY(m_profiles->indexOfProfile(kMp4).isValid());
    QVERIFY(m_profiles->indexOfProfile(kMkv).isValid());
    const QStringList keys{ "videoWithAudio", "audioOnly", "videoOnly", "video16x16",
                            "video10x10", "video15x300", "short800", "subtitlesOnly", "corrupt",
                            "zeroByte" };
    // Making the fixtures here reports a missing one once, by key and with the last error. When
    // initTestCase() fails, Qt Test does not run the tests at all.
    for (const QString& key : keys)
        QVERIFY2(!fixture(key).isEmpty(),
                 qPrintable(key + QLatin1String(": ") + TestMedia::lastError()));
    QVERIFY2(!LoadingFixtures::videoMxf().isEmpty(), qPrintable(TestMedia::lastError()));
    QVERIFY2(!LoadingFixtures::audioMxf().isEmpty(), qPrintable(TestMedia::lastError()));
}

// A new folder for each function and data row keeps files of the same name apart: several
// probeRefusals() rows place a file called a.mp4.
void TstLoading::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TstLoading::cleanup()
{
    // Deletes the folder with what the test placed in it. Qt Test calls cleanup() after a failed
    // check as well.
    m_dir.reset();
}

// The model is given plain pointers to members of the test object, which outlive the models the
// tests create. Tests that need no extension filter take it away again afterwards.
std::unique_ptr<LoadingModel> TstLoading::newModel()
{
    auto model = std::make_unique<LoadingModel>();
    model->setShownColumns(kColumns);
    model->setProfileModel(m_profiles.get());
    model->setFileInputFilter(&m_filter);
    model->setThumbnailProvider(&m_thumbnails);
    return model;
}

// Puts the fixture of this key into the current test's folder. An empty result means that the
// fixture or the copy failed.
QString TstLoading::place(const QString& key, const QString& relativePath)
{
    return LoadingFixtures::place(fixture(key), m_dir->path(), relativePath);
}

// ---- Counting and walking -----------------------------------------------------------------

void TstLoading::nestedFoldersCountAndLoadDirsLast()
{
    // Sub-folders come after the files of their folder even where their names sort first.
    const QString a = place("videoWithAudio", "top/a.mp4");
    const QString b = place("audioOnly", "top/b.wav");
    const QString x = place("videoOnly", "top/0first/x.avi");
    const QString y = place("videoWithAudio", "top/0first/0deeper/y.mp4");
    QVERIFY(!a.isEmpty() && !b.isEmpty() && !x.isEmpty() && !y.isEmpty());
    // A folder without files must add nothing: the maximum of 4 checked below is a.mp4, b.wav,
    // x.avi and y.mp4.
    QVERIFY(QDir().mkpath(m_dir->filePath("top/empty")));

    auto model = newModel();
    LoadingSession session(*model);
    QVERIFY(model->loadFolder(m_dir->filePath("top"), false, m_profiles->indexOfProfile(kMp4),
                              nullptr));
    QVERIFY(session.waitUntilDone());

    QCOMPARE(session.processingDialogs, 1);
    QCOMPARE(session.processingTitle, QStringLiteral("Add File(s)"));
    QVERIFY(session.processingModal);
    QVERIFY(session.startedOnScanningPage);
    QCOMPARE(session.maximum, 4);
    QCOMPARE(session.values, QList<int>({ 1, 2, 3, 4 }));
    // The rule holds at each depth: x.avi in 0first comes before y.mp4, which lies one folder
    // further down.
    QCOMPARE(itemPaths(*model), QStringList({ a, b, x, y }));
    QCOMPARE(session.resultDialogs, 0);
    QCOMPARE(session.filesAppended, 1);
    // Once no request runs, both accessors are null again, so code that uses them has to expect
    // that.
    QVERIFY(!model->addFileProcessingDlg());
    QVERIFY(!model->loadFilesThread());
}

void TstLoading::topLevelPathsInOrder()
{
    // The names are chosen so that sorting would show: z-first.wav has to stay ahead of
    // b-last.avi, and the folder's file has to appear where the folder was named.
    const QString first = place("audioOnly", "z-first.wav");
    const QString inFolder = place("videoWithAudio", "folder/a.mp4");
    const QString last = place("videoOnly", "b-last.avi");
    const QString missing = m_dir->filePath("no-such-file.mp4");

    auto model = newModel();
    LoadingSession session(*model);
    model->appendFiles({ first, m_dir->filePath("folder"), missing, last }, false,
                       m_profiles->indexOfProfile(kMp4), nullptr);
    QVERIFY(session.waitUntilDone());

    // A path that is neither a file nor a folder is counted and listed with its reason.
    QCOMPARE(session.maximum, 4);
    // Of the 4 counted paths the missing one leaves no row, and the three others keep their order
    // around the gap.
    QCOMPARE(itemPaths(*model), QStringList({ first, inFolder, last }));
    QCOMPARE(session.resultDialogs, 1);
    QCOMPARE(session.resultPaths, QStringList({ missing }));
    QCOMPARE(session.resultReasons, QStringList({ QStringLiteral("File doesn't exist.") }));
}

void TstLoading::singleFileTitle_data()
{
    QTest::addColumn<bool>("single");
    QTest::addColumn<QString>("title");
    QTest::newRow("appendFile") << true << QStringLiteral("Add File");
    QTest::newRow("appendFiles") << false << QStringLiteral("Add File(s)");
}

// The title follows the call that was made and not the number of paths: appendFiles() with a
// single path still shows "Add File(s)".
void TstLoading::singleFileTitle()
{
    QFETCH(bool, single);
    QFETCH(QString, title);
    const QString clip = place("videoWithAudio", "clip.mp4");
    auto model = newModel();
    LoadingSession session(*model);
    const QModelIndex profile = m_profiles->indexOfProfile(kMp4);
    if (single)
        model->appendFile(clip, false, profile, nullptr);
    else
        model->appendFiles({ clip }, false, profile, nullptr);
    QVERIFY(session.waitUntilDone());
    QCOMPARE(session.processingTitle, title);
    QCOMPARE(itemPaths(*model), QStringList({ clip }));
}

// Neither name is a file on disk, yet neither fails with the reason a missing path gets. The
// prefix, in either letter case, lets them go on to the extension filter: song.m4a passes it and
// fails in the probe, while clip.xyz is refused by it.
void TstLoading::appleNames()
{
    // Nothing is held here; the gate only notes which paths were probed. It is declared before the
    // model and so destroyed after it.
    LoadingGateBackend gate;
    auto model = newModel();
    LoadingSession session(*model);
    model->appendFiles({ QStringLiteral("apple:Music/song.m4a"),
                         QStringLiteral("APPLE:Music/clip.xyz") },
                       false, m_profiles->indexOfProfile(kMp4), nullptr);
    QVERIFY(session.waitUntilDone());

    QCOMPARE(session.maximum, 2);
    QCOMPARE(model->rootItem()->itemCount(), 0);
    QCOMPARE(session.resultDialogs, 1);
    QCOMPARE(session.resultPaths, QStringList({ QStringLiteral("apple:Music/song.m4a"),
                                                QStringLiteral("APPLE:Music/clip.xyz") }));
    // The engine is asked about the name the filter accepts; it has no such media here.
    QCOMPARE(session.resultReasons, QStringList({ QStringLiteral("Failed to load file."),
                                                  QStringLiteral("Unsupported file formats.") }));
    QVERIFY(gate.wasProbed(QStringLiteral("song.m4a")));
    QVERIFY(!gate.wasProbed(QStringLiteral("clip.xyz")));
    // A request that adds no row does not emit filesAppended.
    QCOMPARE(session.filesAppended, 0);
}

void TstLoading::extensionFilterRefusesWithoutProbing()
{
    const QString good = place("videoWithAudio", "media/a.mp4");
    // The content is a valid video, so only the name can be the cause of a refusal.
    const QString renamed = place("videoWithAudio", "media/b.xyz");
    const QString text = LoadingFixtures::writeFile(m_dir->path(), "media/c.txt", "notes\n");
    QVERIFY(!good.isEmpty() && !renamed.isEmpty() && !text.isEmpty());

    LoadingGateBackend gate;
    auto model = newModel();
    LoadingSession session(*model);
    model->loadFolder(m_dir->filePath("media"), false, m_profiles->indexOfProfile(kMp4), nullptr);
    QVERIFY(session.waitUntilDone());

    QCOMPARE(itemPaths(*model), QStringList({ good }));
    QCOMPARE(session.resultPaths, QStringList({ renamed, text }));
    QCOMPARE(session.resultReasons, QStringList({ QStringLiteral("Unsupported file formats."),
                                                  QStringLiteral("Unsupported file formats.") }));
    // The engine sees the accepted file alone. This tells a refusal by name from a probe that
    // failed.
    QCOMPARE(gate.probedPaths(), QStringList({ good }));
    QCOMPARE(session.filesAppended, 1);
}

// Here content decides instead of the name: b.xyz loads as the video it is, and the text file
// reaches the probe and fails there with a different reason than the filter gives.
void TstLoading::withoutFilterEveryFileIsProbed()
{
    const QString renamed = place("videoWithAudio", "media/b.xyz");
    const QString text = LoadingFixtures::writeFile(m_dir->path(), "media/c.txt", "notes\n");
    auto model = newModel();
    model->setFileInputFilter(nullptr);
    LoadingSession session(*model);
    model->loadFolder(m_dir->filePath("media"), false, m_profiles->indexOfProfile(kMp4), nullptr);
    QVERIFY(session.waitUntilDone());
    QCOMPARE(itemPaths(*model), QStringList({ renamed }));
    QCOMPARE(session.resultPaths, QStringList({ text }));
    QCOMPARE(session.resultReasons, QStringList({ QStringLiteral("Not a media file.") }));
}

// An empty error means that the file must load. The audioRequired flag asks for an audio stream
// and does not demand video, which is why the audio-only file passes with it set.
void TstLoading::probeRefusals_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("audioRequired");
    QTest::addColumn<QString>("error");

    QTest::newRow("video and audio") << "videoWithAudio" << "a.mp4" << true << QString();
    QTest::newRow("audio only") << "audioOnly" << "a.wav" << false << QString();
    QTest::newRow("audio only, audio required") << "audioOnly" << "a.wav" << true << QString();
    QTest::newRow("video only") << "videoOnly" << "a.avi" << false << QString();
    QTest::newRow("video only, audio required")
        << "videoOnly" << "a.avi" << true << QStringLiteral("No audio found.");
    QTest::newRow("10x10") << "video10x10" << "a.mp4" << false
                           << QStringLiteral("Video width or height is less than 16.");
    // One side below 16 is enough: 15x300 is refused for its width alone, while 16x16 in the next
    // row sits on the limit and loads.
    QTest::newRow("15x300") << "video15x300" << "a.mkv" << false
                            << QStringLiteral("Video width or height is less than 16.");
    QTest::newRow("16x16") << "video16x16" << "a.mp4" << false << QString();
    // Unlike loading one file in place, the loader keeps files shorter than a second.
    QTest::newRow("0.8 s") << "short800" << "a.mp4" << false << QString();
    QTest::newRow("subtitles only") << "subtitlesOnly" << "a.mkv" << false
                                    << QStringLiteral("No video and audio found.");
    QTest::newRow("corrupt") << "corrupt" << "a.mp4" << false
                             << QStringLiteral("The file is truncated or damaged.");
    QTest::newRow("zero bytes") << "zeroByte" << "a.mp4" << false
                                << QStringLiteral("The file is empty.");
}

void TstLoading::probeRefusals()
{
    QFETCH(QString, key);
    QFETCH(QString, fileName);
    QFETCH(bool, audioRequired);
    QFETCH(QString, error);
    const QString path = place(key, fileName);
    QVERIFY(!path.isEmpty());

    auto model = newModel();
    LoadingSession session(*model);
    model->appendFile(path, audioRequired, m_profiles->indexOfProfile(kMp4), nullptr);
    QVERIFY(session.waitUntilDone());

    // The bar reaches 1 for a refused file as well, since it counts files dealt with and not files
    // loaded.
    QCOMPARE(session.values, QList<int>({ 1 }));
    if (error.isEmpty()) {
        QCOMPARE(itemPaths(*model), QStringList({ path }));
        QCOMPARE(session.resultDialogs, 0);
        QCOMPARE(session.filesAppended, 1);
        return;
    }
    QCOMPARE(model->rootItem()->itemCount(), 0);
    QCOMPARE(session.resultDialogs, 1);
    // The number is that of the failed files, here the single one of the request.
    QCOMPARE(session.resultInfo, QStringLiteral("Failed: 1"));
    QCOMPARE(session.resultPaths, QStringList({ path }));
    QCOMPARE(session.resultReasons, QStringList({ error }));
    QCOMPARE(session.filesAppended, 0);
}

// ---- Items, insertion and names -----------------------------------------------------------

void TstLoading::onePerFileAndProfileInOneInsertion()
{
    const QString one = place("videoWithAudio", "one.mp4");
    const QString two = place("audioOnly", "two.wav");
    const QModelIndex mp4 = m_profiles->indexOfProfile(kMp4);
    const QModelIndex mkv = m_profiles->indexOfProfile(kMkv);

    auto model = newModel();
    // The spies are connected before the request, so they catch each insertion it causes.
    QSignalSpy aboutToInsert(model.get(), &QAbstractItemModel::rowsAboutToBeInserted);
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    LoadingSession session(*model);
    model->appendFilesWithProfiles({ one, two }, false, { mp4, mkv }, false, false, nullptr,
                                   false);
    QVERIFY(session.waitUntilDone());

    // Two files with two profiles make four items, rows 0 to 3, and they arrive as a single
    // insertion. Views therefore update once per request and not once per file.
    QCOMPARE(aboutToInsert.count(), 1);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
    QCOMPARE(inserted.at(0).at(2).toInt(), 3);
    QCOMPARE(itemPaths(*model), QStringList({ one, one, two, two }));
    // The profile changes faster than the file: row 1 is one.mp4 with the MKV profile, and row 2
    // is two.wav with the MP4 profile.
    const QList<QModelIndex> expected{ mp4, mkv, mp4, mkv };
    for (int row = 0; row < 4; ++row) {
        MvMediaItem* media = mediaAt(*model, row);
        QVERIFY(qobject_cast<MvVideoItem*>(media));
        QCOMPARE(media->outputItem(0)->profileIndex(), expected.at(row));
        QCOMPARE(media->parentItem(), static_cast<MvVideoModelItem*>(model->rootItem()));
        QVERIFY(model->isItemValid(media));
    }
    // The profile decides the extension, so one.mp4 and one.mkv do not collide and neither gets a
    // number. A WAV source gives two.mp4 in the same way.
    QCOMPARE(outputNames(*model),
             QStringList({ "one.mp4", "one.mkv", "two.mp4", "two.mkv" }));
    QCOMPARE(session.filesAppended, 1);
}

void TstLoading::insertedAtTheEnd()
{
    const QString one = place("videoWithAudio", "one.mp4");
    const QString two = place("audioOnly", "two.wav");
    auto model = newModel();
    LoadingSession session(*model);
    model->appendFile(one, false, m_profiles->indexOfProfile(kMp4), nullptr);
    QVERIFY(session.waitUntilDone());

    // Created after the first load, so it counts the second request alone.
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    model->appendFiles({ two, one }, false, m_profiles->indexOfProfile(kMp4), nullptr);
    QVERIFY(session.waitUntilDone());
    QCOMPARE(inserted.count(), 1);
    // Row 0 is taken by the first request, which makes the new rows 1 and 2.
    QCOMPARE(inserted.at(0).at(1).toInt(), 1);
    QCOMPARE(inserted.at(0).at(2).toInt(), 2);
    // A file already in the model may be loaded again; it gets a row of its own and is not merged
    // with the earlier one.
    QCOMPARE(itemPaths(*model), QStringList({ one, two, one }));
    QCOMPARE(session.filesAppended, 2);
}

// Items built on the loader thread cannot see the tree; they are named against it, and against
// each other, once they reach the model.
void TstLoading::namesUniqueWithinTheRequest()
{
    // The three sources share the base name clip. The .avi collides as well, because the MP4
    // profile gives its output the extension .mp4.
    const QString first = place("videoWithAudio", "clip.mp4");
    const QString a = place("videoWithAudio", "more/a/clip.mp4");
    const QString b = place("videoOnly", "more/b/clip.avi");
    const QModelIndex mp4 = m_profiles->indexOfProfile(kMp4);

    auto model = newModel();
    LoadingSession session(*model);
    model->appendFile(first, false, mp4, nullptr);
    QVERIFY(session.waitUntilDone());
    // Naming the same profile twice gives two items per file with equal profile and extension, so
    // the items of this one request compete with each other too.
    model->appendFilesWithProfiles({ m_dir->filePath("more") }, false, { mp4, mp4 }, false,
                                   false, nullptr, false);
    QVERIFY(session.waitUntilDone());

    QCOMPARE(itemPaths(*model), QStringList({ first, a, a, b, b }));
    // clip.mp4 is held by the first request. The two items of a then take (1) and (2), and the two
    // of b take (3) and (4), in row order.
    QCOMPARE(outputNames(*model), QStringList({ "clip.mp4", "clip(1).mp4", "clip(2).mp4",
                                                "clip(3).mp4", "clip(4).mp4" }));
}

void TstLoading::namesWithProfileName()
{
    const QString clip = place("videoWithAudio", "clip.mp4");
    const QModelIndex mp4 = m_profiles->indexOfProfile(kMp4);
    const MvProfileItem* profile = m_profiles->profileByModelIndex(mp4);
    QVERIFY(profile);

    auto model = newModel();
    LoadingSession session(*model);
    model->appendFilesWithProfiles({ clip }, false, { mp4 }, true, false, nullptr, true);
    QVERIFY(session.waitUntilDone());
    // The name is built from the source's base name, the profile's name, its extension and its
    // video codec. Passing three strings to one arg() call replaces the markers in a single pass,
    // so a percent sign inside a profile name is not taken for a marker.
    const QString expected = QStringLiteral("clip-%1(%2-%3)")
                                 .arg(profile->name(), profile->extension(), profile->videoCodec());
    // The whole base name goes through strippedFileName() before the extension is added, so the
    // expected value has to be built in that order.
    QCOMPARE(outputNames(*model),
             QStringList({ MvMediaOutputItem::strippedFileName(expected) + profile->extension() }));
    QCOMPARE(session.processingTitle, QStringLiteral("Add File"));
    // The flag lasts for its request only.
    QVERIFY(!model->outputNameWithProfileName());

    model->appendFile(clip, false, mp4, nullptr);
    QVERIFY(session.waitUntilDone());
    // The first item's name carries its profile, so the plain clip.mp4 is still free and gets no
    // number.
    QCOMPARE(outputNames(*model).value(1), QStringLiteral("clip.mp4"));
}

// The thread builds its items from the request alone: the model they will belong to is not
// asked for profiles nor for the naming choice.
void TstLoading::threadTakesTheRequestsProfiles()
{
    const QString clip = place("videoWithAudio", "clip.mp4");
    const QModelIndex mkv = m_profiles->indexOfProfile(kMkv);
    const MvProfileItem* profile = m_profiles->profileByModelIndex(mkv);
    QVERIFY(profile);
    // Filled by hand instead of by a model, which leaves the request as the thread's only source
    // of profiles and of the naming choice.
    MvLoadFilesRequest request;
    request.files = { clip };
    request.profileIndexes = { mkv };
    request.outputNameWithProfileName = true;
    // Resolved on this thread before the loader starts, so the loader can look profiles up without
    // touching the profile model.
    request.resolveProfiles(m_profiles.get());
    QVERIFY(request.resolvedProfile(mkv));

    MvVideoModel owner; // without profiles, and not naming with them
    QList<MvVideoItem*> items;
    // Declared after owner and items, so it is destroyed before them and cannot outlive what its
    // signal delivers to.
    MvLoadFilesThread thread;
    // With owner as context and a queued connection, the lambda runs on the owner's thread when
    // events are processed there, and not on the loader thread. The list therefore needs no lock.
    connect(&thread, &MvLoadFilesThread::loadFileResult, &owner,
            [&items](QString, bool, QString, MvVideoItem* item) { items.append(item); },
            Qt::QueuedConnection);
    thread.setRequest(request, QSize(160, 120), nullptr, &owner);
    thread.start();
    // wait() blocks without processing events, so the result is still queued when it returns.
    // QTRY_COMPARE below runs the event loop that delivers it.
    QVERIFY(thread.wait(60000));
    QTRY_COMPARE(items.size(), 1);
    MvVideoItem* item = items.first();
    QVERIFY(item);
    // A QObject can be moved to another thread only by the thread it lives in, so the loader has
    // to hand the item over itself before it finishes.
    QCOMPARE(item->thread(), owner.thread());
    QCOMPARE(item->model(), &owner);
    const QString expected = QStringLiteral("clip-%1(%2-%3)")
                                 .arg(profile->name(), profile->extension(), profile->videoCodec());
    QCOMPARE(item->outputItem(0)->outputFileName(),
             MvMediaOutputItem::strippedFileName(expected) + profile->extension());
    QCOMPARE(recordString(item->output(0, false)->formatName), profile->formatName());
    // These items were not put into a tree, so the test deletes them, while the owner they refer
    // to still exists.
    qDeleteAll(items);
}

// A user profile deleted after the request resolved it stays readable to the loader.
void TstLoading::resolvedProfilesOutliveTheirDeletion()
{
    // Starting from the MKV profile makes the extension checked at the end known: .mkv.
    MvProfileItem own(*m_profiles->profileByModelIndex(m_profiles->indexOfProfile(kMkv)));
    own.setName(QStringLiteral("Going soon"));
    const QModelIndex index = m_profiles->addUserProfile(own);
    QVERIFY(index.isValid());
    MvLoadFilesRequest request;
    // The invalid index is resolved along with the good one and must later give null, not some
    // default profile.
    request.profileIndexes = { index, QModelIndex() };
    request.resolveProfiles(m_profiles.get());
    QVERIFY(m_profiles->deleteUserProfile(index));
    // The profile model no longer answers for this index, so what the request returns next can
    // only be something it kept for itself.
    QVERIFY(!m_profiles->profileByModelIndex(index));
    const MvProfileItem* kept = request.resolvedProfile(index);
    QVERIFY(kept);
    QCOMPARE(kept->name(), QStringLiteral("Going soon"));
    QCOMPARE(kept->extension(), QStringLiteral(".mkv"));
    QVERIFY(!request.resolvedProfile(QModelIndex()));
}

// ---- Failures and their list --------------------------------------------------------------

void TstLoading::allFailedShowsResultDialog()
{
    // One failure of each kind: too small, damaged, and refused by name. The leading numbers fix
    // the order in which the folder is walked, and so the order of the list.
    const QString tiny = place("video10x10", "bad/1-tiny.mp4");
    const QString corrupt = place("corrupt", "bad/2-corrupt.mp4");
    const QString text = LoadingFixtures::writeFile(m_dir->path(), "bad/3-notes.txt", "x");

    // Passed to the request as the dialogs' parent, so that its children can be searched for
    // leftovers at the end.
    QWidget parent;
    auto model = newModel();
    LoadingSession session(*model);
    MvAddFileResultDlg* seen = nullptr;
    session.onResultDialog = [&](MvAddFileResultDlg* dialog) { seen = dialog; };
    model->loadFolder(m_dir->filePath("bad"), false, m_profiles->indexOfProfile(kMp4), &parent);
    QVERIFY(session.waitUntilDone());

    QCOMPARE(session.resultDialogs, 1);
    QCOMPARE(session.resultTitle, QStringLiteral("Add File"));
    QVERIFY(session.resultModal);
    QCOMPARE(session.resultInfo, QStringLiteral("Failed: 3"));
    QCOMPARE(session.resultPaths, QStringList({ tiny, corrupt, text }));
    QCOMPARE(session.resultReasons,
             QStringList({ QStringLiteral("Video width or height is less than 16."),
                           QStringLiteral("The file is truncated or damaged."),
                           QStringLiteral("Unsupported file formats.") }));
    // Compared with null only and not dereferenced: the dialog is gone by now, as the searches
    // below show.
    QVERIFY(seen);
    QCOMPARE(session.filesAppended, 0);
    QCOMPARE(model->rootItem()->itemCount(), 0);
    // Both dialogs belong to the widget the request named, and neither outlives the request.
    QCOMPARE(parent.findChildren<MvAddFileResultDlg*>().size(), 0);
    QCOMPARE(parent.findChildren<MvAddFileProcessingDlg*>().size(), 0);
}

void TstLoading::exportWritesFailuresInArrivalOrder()
{
    const QString good = place("videoWithAudio", "mixed/a.mp4");
    const QString text = LoadingFixtures::writeFile(m_dir->path(), "mixed/b.txt", "x");
    const QString tiny = place("video10x10", "mixed/c.mp4");
    const QString nested = place("corrupt", "mixed/sub/d.mp4");
    const QString exportPath = m_dir->filePath("exported.txt");

    auto model = newModel();
    LoadingSession session(*model);
    QString title;
    QString proposed;
    session.onResultDialog = [&](MvAddFileResultDlg* dialog) {
        // The answer is prepared before onExport() opens the save dialog. The title and the
        // proposed file name are handed back for the checks below.
        TestExport::answerSaveDialog(exportPath, &title, nullptr, &proposed);
        dialog->onExport();
    };
    model->loadFolder(m_dir->filePath("mixed"), false, m_profiles->indexOfProfile(kMp4), nullptr);
    QVERIFY(session.waitUntilDone());

    QCOMPARE(itemPaths(*model), QStringList({ good }));
    QCOMPARE(session.resultInfo, QStringLiteral("Failed: 3"));
    QCOMPARE(title, QStringLiteral("Save"));
    QCOMPARE(proposed, QStringLiteral("loadError.txt"));
    // One line per failure, with path and reason parted by a tab. The nested file comes last,
    // because sub-folders are walked after the files of their folder.
    const QByteArray expected = (text + "\tUnsupported file formats.\n" + tiny
                                 + "\tVideo width or height is less than 16.\n" + nested
                                 + "\tThe file is truncated or damaged.\n")
                                    .toUtf8();
    QCOMPARE(TestExport::readAll(exportPath), expected);
    // Failures do not suppress the signal: it is emitted once, for a.mp4.
    QCOMPARE(session.filesAppended, 1);
}

// ---- Cancelling ---------------------------------------------------------------------------

void TstLoading::cancelWhileCounting()
{
    for (int i = 1; i <= 6; ++i)
        QVERIFY(!place("videoWithAudio", QStringLiteral("many/clip%1.mp4").arg(i)).isEmpty());

    LoadingGateBackend gate;
    auto model = newModel();
    LoadingSession session(*model);
    // The session rejects the dialog while its Show event is being delivered, the earliest moment
    // at which a cancel can come.
    session.cancelOnShow = true;
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    model->loadFolder(m_dir->filePath("many"), false, m_profiles->indexOfProfile(kMp4), nullptr);
    QVERIFY(session.waitUntilDone());

    QCOMPARE(session.processingDialogs, 1);
    QVERIFY(!session.processingDialog);
    // The cancel ended the request before loading began, so no thread was seen and no path was
    // probed.
    QVERIFY(!session.threadSeen);
    QVERIFY(gate.probedPaths().isEmpty());
    QCOMPARE(model->rootItem()->itemCount(), 0);
    QCOMPARE(inserted.count(), 0);
    // A cancelled request is not a failed one: files that were not tried are not listed, and no
    // result dialog appears.
    QCOMPARE(session.resultDialogs, 0);
    QCOMPARE(session.filesAppended, 0);
    QVERIFY(!model->outputNameWithProfileName());
}

// The cancel reaches the thread while the fifth file is being probed: that file is finished and
// kept with the four before it; nothing after it is reported, however far ahead it was probed.
void TstLoading::cancelWhileLoading()
{
    QStringList clips;
    for (int i = 1; i <= 12; ++i) {
        // Two digits make the name order the same as the counting order: clip02 sorts before
        // clip10, while clip2 would sort after it.
        clips.append(place("videoWithAudio", QStringLiteral("many/clip%1.mp4")
                                                 .arg(i, 2, 10, QLatin1Char('0'))));
        QVERIFY(!clips.last().isEmpty());
    }

    LoadingGateBackend gate;
    // Only clip05 waits. The clips before it complete, and later ones may be probed ahead of it
    // without being held.
    gate.hold(QStringLiteral("clip05"));
    auto model = newModel();
    LoadingSession session(*model);
    bool cancelled = false;
    QString resultWhenCancelled;
    session.onTick = [&](LoadingSession& s) {
        // The step acts once, when the dialog names clip05 as the file being processed.
        if (cancelled || !s.processingText().contains(QLatin1String("clip05")))
            return;
        cancelled = true;
        // The label can change before the probe reaches the gate. Waiting for it here makes sure
        // that the cancel falls into the probe.
        QVERIFY(gate.waitForHeld(QStringLiteral("clip05"), 10000));
        resultWhenCancelled = s.resultText();
        // The cancel has to come before the release. The other way round, clip05 could finish and
        // clip06 be reported before the thread learned of the cancel.
        QVERIFY(s.cancel());
        gate.release();
    };
    model->loadFolder(m_dir->filePath("many"), false, m_profiles->indexOfProfile(kMp4), nullptr);
    QVERIFY(session.waitUntilDone());

    QVERIFY(cancelled);
    QCOMPARE(resultWhenCancelled, QStringLiteral("Result:Processing"));
    QCOMPARE(session.maximum, 12);
    QCOMPARE(session.values, QList<int>({ 1, 2, 3, 4, 5 }));
    QCOMPARE(itemPaths(*model), clips.mid(0, 5));
    // The seven files after clip05 are neither loaded nor failed, so there is nothing to list.
    QCOMPARE(session.resultDialogs, 0);
    QCOMPARE(session.filesAppended, 1);
    QVERIFY(session.threadSeen);
    QVERIFY(!session.thread);
    QVERIFY(!model->loadFilesThread());
    QVERIFY(!session.processingDialog);

    // The model is ready for the next request.
    model->appendFile(clips.last(), false, m_profiles->indexOfProfile(kMp4), nullptr);
    QVERIFY(session.waitUntilDone());
    // The five kept clips hold rows 0 to 4, so the new one is at index 5.
    QCOMPARE(itemPaths(*model).value(5), clips.last());
}

// Two requests made before either starts both run, one after the other, each with its own
// files, dialog and result.
void TstLoading::requestsMadeTogetherRunInTurn()
{
    const QString one = place("videoWithAudio", "one.mp4");
    const QString two = place("audioOnly", "two.wav");
    const QString bad = place("video10x10", "bad.mp4");
    auto model = newModel();
    LoadingSession session(*model);
    model->appendFiles({ one, bad }, false, m_profiles->indexOfProfile(kMp4), nullptr);
    model->appendFilesWithProfiles({ two }, false, { m_profiles->indexOfProfile(kMkv) }, true,
                                   false, nullptr, true);
    QVERIFY(session.waitUntilDone());

    QCOMPARE(session.processingDialogs, 2);
    // The session keeps the latest title, so this one belongs to the second request.
    QCOMPARE(session.processingTitle, QStringLiteral("Add File"));
    QCOMPARE(itemPaths(*model), QStringList({ one, two }));
    // The first name is plain and the second carries its profile: the naming choice of the waiting
    // request does not leak into the one before it.
    QCOMPARE(outputNames(*model).value(0), QStringLiteral("one.mp4"));
    QVERIFY(outputNames(*model).value(1).startsWith(QLatin1String("two-")));
    QCOMPARE(session.resultDialogs, 1);
    // The refused file belongs to the first request. The second has no failures and so adds no
    // result dialog.
    QCOMPARE(session.resultPaths, QStringList({ bad }));
    QCOMPARE(session.filesAppended, 2);
}

// The dialogs' parent may go while the thread runs, taking the processing dialog with it: the
// request still waits for the thread and takes in everything it loaded.
void TstLoading::parentClosedWhileLoading()
{
    const QString one = place("videoWithAudio", "going/one.mp4");
    const QString two = place("audioOnly", "going/two.wav");
    const QString bad = place("video10x10", "going/z-bad.mp4");

    LoadingGateBackend gate;
    gate.hold(QStringLiteral("two.wav"));
    // Created on the heap so that the step below can delete it in the middle of the request. The
    // guarded pointer tells later ticks that this has happened.
    auto* parent = new QWidget;
    QPointer<QWidget> parentGuard(parent);
    auto model = newModel();
    LoadingSession session(*model);
    session.onTick = [&](LoadingSession&) {
        // A timeout of 0 only looks whether the probe is in the gate, so the tick does not block
        // and the next one tries again.
        if (!parentGuard || !gate.waitForHeld(QStringLiteral("two.wav"), 0))
            return;
        // Deleted while two.wav is still held, which makes sure that the thread is at work when
        // the processing dialog goes with its parent.
        delete parentGuard.data();
        gate.release();
    };
    model->loadFolder(m_dir->filePath("going"), false, m_profiles->indexOfProfile(kMp4), parent);
    QVERIFY(session.waitUntilDone());

    QVERIFY(!parentGuard);
    QVERIFY(!session.processingDialog);
    QCOMPARE(itemPaths(*model), QStringList({ one, two }));
    // z-bad.mp4 follows the held file in name order; its failure is still collected and shown
    // although the dialogs' parent is gone.
    QCOMPARE(session.resultPaths, QStringList({ bad }));
    QCOMPARE(session.filesAppended, 1);
    QVERIFY(!session.thread);
}

void TstLoading::itemsArriveOnTheModelThread()
{
    const QString clip = place("videoWithAudio", "a/clip.mp4");
    const QString audio = place("audioOnly", "a/sound.wav");
    // A VIDEO folder beside an AUDIO folder, with cam.mxf and cam01.mxf, brings the search for
    // separate audio into this test, so items made that way are checked as well.
    const QString mxf =
        LoadingFixtures::place(LoadingFixtures::videoMxf(), m_dir->path(), "a/VIDEO/cam.mxf");
    QVERIFY(!LoadingFixtures::place(LoadingFixtures::audioMxf(), m_dir->path(),
                                    "a/AUDIO/cam01.mxf")
                 .isEmpty());
    QVERIFY(!clip.isEmpty() && !audio.isEmpty() && !mxf.isEmpty());

    auto model = newModel();
    LoadingSession session(*model);
    model->appendFilesWithProfiles({ m_dir->filePath("a") }, false,
                                   { m_profiles->indexOfProfile(kMp4),
                                     m_profiles->indexOfProfile(kMkv) },
                                   false, false, nullptr, false);
    QVERIFY(session.waitUntilDone());
    // Four files (the audio MXF is a file of its own), two profiles each.
    QCOMPARE(model->rootItem()->itemCount(), 8);

    QList<QObject*> objects;
    for (int row = 0; row < model->rootItem()->itemCount(); ++row)
        collectObjects(model->rootItem()->item(row), objects);
    // Media item, input item, output container and output at the least.
    QVERIFY(objects.size() >= 8 * 4);
    // An object left behind on the loader thread would get no more queued events once that thread
    // has ended, so a single stray child is a failure. The message gives its class.
    for (QObject* object : std::as_const(objects))
        QVERIFY2(object->thread() == QThread::currentThread(), object->metaObject()->className());
    QVERIFY(!session.thread);
}

void TstLoading::mxfFindsSeparateAudio()
{
    // The video's audio lies in the AUDIO folder beside VIDEO, under the same base name followed
    // by two digits: A001.mxf goes with A00101.mxf and A00102.mxf. B00101.mxf belongs to another
    // base name, and A001v.mxf starts alike but carries video and no audio; both must be left out.
    const QString video =
        LoadingFixtures::place(LoadingFixtures::videoMxf(), m_dir->path(), "CARD/VIDEO/A001.mxf");
    const QString audio1 =
        LoadingFixtures::place(LoadingFixtures::audioMxf(), m_dir->path(), "CARD/AUDIO/A00101.mxf");
    const QString audio2 =
        LoadingFixtures::place(LoadingFixtures::audioMxf(), m_dir->path(), "CARD/AUDIO/A00102.mxf");
    const QString other =
        LoadingFixtures::place(LoadingFixtures::audioMxf(), m_dir->path(), "CARD/AUDIO/B00101.mxf");
    const QString silent =
        LoadingFixtures::place(LoadingFixtures::videoMxf(), m_dir->path(), "CARD/AUDIO/A001v.mxf");
    QVERIFY(!video.isEmpty() && !audio1.isEmpty() && !audio2.isEmpty() && !other.isEmpty()
            && !silent.isEmpty());

    auto model = newModel();
    LoadingSession session(*model);
    // Only the video is named, so the audio files become its extras and not rows of their own, as
    // they would if the whole folder were loaded.
    model->appendFile(video, false, m_profiles->indexOfProfile(kMp4), nullptr);
    QVERIFY(session.waitUntilDone());
    QCOMPARE(itemPaths(*model), QStringList({ video }));

    const CIInput* input = mediaAt(*model, 0)->input();
    QVERIFY(input);
    QCOMPARE(input->hasExtraInputs, 1);
    QCOMPARE(input->extraInputCount, 2);
    // Extras are stored in name order, as absolute paths behind a ufile: prefix.
    QCOMPARE(QString::fromUtf8(input->extraInputs[0].filePath),
             QStringLiteral("ufile:") + QFileInfo(audio1).absoluteFilePath());
    QCOMPARE(QString::fromUtf8(input->extraInputs[1].filePath),
             QStringLiteral("ufile:") + QFileInfo(audio2).absoluteFilePath());
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(input->extraInputs[i].reserved, 0);
        // Each extra carries its own probe data: one stream at 48000 Hz, just as audioMxf()
        // generates it.
        QCOMPARE(input->extraInputs[i].mediaInfo.audioStreamCount, 1);
        QCOMPARE(input->extraInputs[i].mediaInfo.audioStreams[0].sampleRate, 48000);
    }
}

void TstLoading::mxfOutsideVideoFolderHasNoExtras()
{
    // The folder is called CLIPS and not VIDEO. Base name and AUDIO folder fit as in the test
    // above, so the missing extras come from the folder's name alone.
    const QString video =
        LoadingFixtures::place(LoadingFixtures::videoMxf(), m_dir->path(), "CARD/CLIPS/A001.mxf");
    QVERIFY(!LoadingFixtures::place(LoadingFixtures::audioMxf(), m_dir->path(),
                                    "CARD/AUDIO/A00101.mxf")
                 .isEmpty());
    auto model = newModel();
    LoadingSession session(*model);
    model->appendFile(video, false, m_profiles->indexOfProfile(kMp4), nullptr);
    QVERIFY(session.waitUntilDone());
    const CIInput* input = mediaAt(*model, 0)->input();
    QVERIFY(input);
    // Loaded the MXF way all the same, with no extra file.
    QCOMPARE(input->hasExtraInputs, 1);
    QCOMPARE(input->extraInputCount, 0);
}

// The parameter is text: "1" refuses sheets and "0" allows them. The rows column counts top-level
// items, where a sheet is one however many tracks it has.
void TstLoading::cueSheets_data()
{
    QTest::addColumn<QString>("unsupported");
    QTest::addColumn<QStringList>("reasons");
    QTest::addColumn<int>("rows");
    QTest::newRow("refused by the product")
        << "1" << QStringList{ QStringLiteral("Unsupported file formats.") } << 0;
    QTest::newRow("allowed") << "0" << QStringList() << 1;
}

// A refused sheet fails visibly before its audio is looked at; an allowed one becomes a
// sheet item through the CUE loader.
void TstLoading::cueSheets()
{
    QFETCH(QString, unsupported);
    QFETCH(QStringList, reasons);
    QFETCH(int, rows);
    const QString audio = place("audioOnly", "album/album.wav");
    // The extension is in upper case, so both data rows also show that a sheet is recognised
    // regardless of letter case.
    const QString sheet = LoadingFixtures::writeFile(
        m_dir->path(), "album/album.CUE",
        "FILE \"album.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n");
    QVERIFY(!audio.isEmpty() && !sheet.isEmpty());

    JoProductInfo* product = JoProductInfo::instance();
    // The product information is one shared object, so the old value is kept for putting back.
    // That happens before the first check, because a failed QVERIFY leaves the function at once
    // and the changed value would reach later tests.
    const QString before = product->extendParam(QStringLiteral("isCUEFileUnsupported"));
    product->setExtendParam(QStringLiteral("isCUEFileUnsupported"), unsupported);
    LoadingGateBackend gate;
    auto model = newModel();
    LoadingSession session(*model);
    model->appendFile(sheet, false, m_profiles->indexOfProfile(kMp4), nullptr);
    const bool done = session.waitUntilDone();
    product->setExtendParam(QStringLiteral("isCUEFileUnsupported"), before);
    QVERIFY(done);

    QCOMPARE(session.resultPaths, reasons.isEmpty() ? QStringList() : QStringList({ sheet }));
    QCOMPARE(session.resultReasons, reasons);
    // Sheet and audio both have album in their paths, so this one check covers the two.
    if (rows == 0)
        QVERIFY(!gate.wasProbed(QStringLiteral("album")));
    QCOMPARE(model->rootItem()->itemCount(), rows);
}

// A sheet's tracks sit below their sheet: the model's name index counts them as the tree's
// own naming walk does, without falling back to the walk.
void TstLoading::sheetTracksKeepTheNameIndexExact()
{
    const QString audio = place("audioOnly", "sheet/album.wav");
    // INDEX times are minutes, seconds and frames with 75 frames to a second, so track 2 starts
    // one frame after track 1.
    const QString sheet = LoadingFixtures::writeFile(
        m_dir->path(), "sheet/album.cue",
        "FILE \"album.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
        "  TRACK 02 AUDIO\n    INDEX 01 00:00:01\n");
    QVERIFY(!audio.isEmpty() && !sheet.isEmpty());
    auto model = newModel();
    LoadingSession session(*model);
    const QModelIndex mp4 = m_profiles->indexOfProfile(kMp4);
    model->appendFiles({ sheet, audio }, false, mp4, nullptr);
    QVERIFY(session.waitUntilDone());
    // The top level holds the sheet and the WAV; the tracks are children of the sheet and not rows
    // here.
    QCOMPARE(model->rootItem()->itemCount(), 2);
    QVERIFY(model->rootItem()->item(0)->itemCount() >= 1);

    // Checked first, because an index that is not exact would fall back to the walk, and the
    // comparison below would then compare the walk with itself.
    QVERIFY(model->outputNameIndex()->isExact());
    QList<MvMediaOutputItem*> outputs;
    // A lambda cannot call itself by name through auto, hence the std::function. It goes down to
    // each level, so outputs of tracks are collected beside those of top-level items.
    const std::function<void(MvVideoModelItem*)> collect = [&](MvVideoModelItem* item) {
        if (auto* media = qobject_cast<MvMediaItem*>(item))
            outputs.append(media->outputItem(0));
        for (int row = 0; row < item->itemCount(); ++row)
            collect(item->item(row));
    };
    collect(model->rootItem());
    QCOMPARE(model->outputNameIndex()->countedOutputs(), int(outputs.size()));
    for (MvMediaOutputItem* output : std::as_const(outputs)) {
        QVERIFY(output);
        // Each output is tried with its own base name and with album, a name that other outputs
        // may already hold.
        for (const QString& base : { output->baseName(), QStringLiteral("album") }) {
            QString walked = base;
            // Repeats by hand what the index has to arrive at: the bare base name first, then the
            // numbers 1, 2 and so on until the tree reports the name as free. The output itself is
            // passed along, so that it can be told from the others.
            for (int i = 1; !model->rootItem()->checkOutputFileNameUsablity(
                     output, walked + output->extension());
                 ++i)
                walked = MvOutputNameIndex::numberedName(base, i);
            QCOMPARE(model->buildUsableOutputBaseName(output, base, output->extension()), walked);
        }
    }
}

// ---- Bad input ----------------------------------------------------------------------------

void TstLoading::symbolicLinkLoops()
{
    const QString a = place("videoWithAudio", "looped/a.mp4");
    const QString b = place("audioOnly", "looped/sub/b.wav");
    QVERIFY(!a.isEmpty() && !b.isEmpty());
    // The link up leads from sub back to the folder being loaded, and self leads from sub to
    // itself. A walk that followed them blindly would meet the same files again and again.
    QVERIFY(QFile::link(m_dir->filePath("looped"), m_dir->filePath("looped/sub/up")));
    QVERIFY(QFile::link(m_dir->filePath("looped/sub"), m_dir->filePath("looped/sub/self")));
    // A link to a file is a file like any other.
    QVERIFY(QFile::link(a, m_dir->filePath("looped/sub/link.mp4")));

    auto model = newModel();
    LoadingSession session(*model);
    model->loadFolder(m_dir->filePath("looped"), false, m_profiles->indexOfProfile(kMp4), nullptr);
    QVERIFY(session.waitUntilDone(60000));

    // The 3 are a.mp4, b.wav and link.mp4. Neither a.mp4 nor b.wav is counted a second time
    // through the folder links.
    QCOMPARE(session.maximum, 3);
    // The link to a file keeps its own path as source path and is not replaced by the file it
    // points to.
    QCOMPARE(itemPaths(*model),
             QStringList({ a, b, m_dir->filePath("looped/sub/link.mp4") }));
    QCOMPARE(session.resultDialogs, 0);
}

void TstLoading::fifosAndDevices()
{
    const QString a = place("videoWithAudio", "unusual/a.mp4");
    const QString fifoInFolder = m_dir->filePath("unusual/pipe.mp4");
    const QString fifo = m_dir->filePath("pipe.mp4");
    // Opening a pipe for reading normally blocks until a writer opens it, and none does here, so a
    // probe that simply opened it would hang the request.
    QVERIFY(makeFifo(fifoInFolder));
    QVERIFY(makeFifo(fifo));

    auto model = newModel();
    // Without the filter /dev/null, which has no extension, is not refused for its name and gets
    // as far as the check for devices.
    model->setFileInputFilter(nullptr);
    LoadingSession session(*model);
    model->appendFiles({ m_dir->filePath("unusual"), fifo, QStringLiteral("/dev/null") }, false,
                       m_profiles->indexOfProfile(kMp4), nullptr);
    QVERIFY(session.waitUntilDone(60000));

    // Inside a folder only files are walked; named ones fail without blocking the probe.
    QCOMPARE(itemPaths(*model), QStringList({ a }));
    QCOMPARE(session.resultPaths, QStringList({ fifo, QStringLiteral("/dev/null") }));
    QCOMPARE(session.resultReasons,
             QStringList({ QStringLiteral("It is a pipe or socket, not a media file."),
                           QStringLiteral("It is a device, not a media file.") }));
}

// A file that goes after it was counted, while its probe waits, fails with a line of its own.
void TstLoading::fileVanishingWhileLoading()
{
    const QString a = place("videoWithAudio", "going/a.mp4");
    const QString b = place("videoWithAudio", "going/b.mp4");
    const QString c = place("videoWithAudio", "going/c.mp4");
    QVERIFY(!a.isEmpty() && !b.isEmpty() && !c.isEmpty());

    LoadingGateBackend gate;
    // An empty part matches each path, so whichever file is probed first waits as well.
    gate.hold(QString());
    auto model = newModel();
    LoadingSession session(*model);
    bool removed = false;
    session.onTick = [&](LoadingSession& s) {
        // A loader thread is seen only after counting is over, so c.mp4 is already part of the
        // total when it is removed.
        if (removed || !s.threadSeen)
            return;
        // Set before the steps below so that a later tick does not repeat them.
        removed = true;
        // With one probe at a time c.mp4 never reaches the gate before the release.
        gate.waitForHeld(QStringLiteral("c.mp4"), 2000);
        QVERIFY(QFile::remove(c));
        gate.release();
    };
    model->loadFolder(m_dir->filePath("going"), false, m_profiles->indexOfProfile(kMp4), nullptr);
    QVERIFY(session.waitUntilDone());

    QVERIFY(removed);
    QCOMPARE(itemPaths(*model), QStringList({ a, b }));
    QCOMPARE(session.resultPaths, QStringList({ c }));
    // Gone before the probe, or found gone by it.
    QVERIFY2(session.resultReasons.value(0) == QLatin1String("The file does not exist.")
                 || session.resultReasons.value(0) == QLatin1String("File doesn't exist."),
             qPrintable(session.resultReasons.value(0)));
}

void TstLoading::unreadableFolder()
{
    const QString a = place("videoWithAudio", "top/a.mp4");
    const QString hidden = place("videoWithAudio", "top/locked/b.mp4");
    QVERIFY(!a.isEmpty() && !hidden.isEmpty());
    const QString locked = m_dir->filePath("top/locked");
    // Without any permission the folder can neither be listed nor entered, so b.mp4 is out of
    // reach for an ordinary user.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
    // Some users, root among them, can list the folder all the same. This has to be found out
    // while the permissions are off; the skip below uses it.
    const bool stillReadable = !QDir(locked).entryList(QDir::Files).isEmpty();

    auto model = newModel();
    LoadingSession session(*model);
    model->loadFolder(m_dir->filePath("top"), false, m_profiles->indexOfProfile(kMp4), nullptr);
    const bool done = session.waitUntilDone(60000);
    // Given back before the first check, since a failed check returns at once and the temporary
    // folder could then not be cleared.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner);
    QVERIFY(done);
    if (stillReadable)
        QSKIP("permissions do not keep this user out of a folder");
    // What cannot be listed is not counted, and the locked folder is not reported as a failure
    // either.
    QCOMPARE(session.maximum, 1);
    QCOMPARE(itemPaths(*model), QStringList({ a }));
    QCOMPARE(session.resultDialogs, 0);
}

// ---- The synchronous walk -----------------------------------------------------------------

void TstLoading::synchronousWalk()
{
    const QString good = place("videoWithAudio", "sync/a-good.mp4");
    const QString shortClip = place("short800", "sync/b-short.mp4");
    const QString text = LoadingFixtures::writeFile(m_dir->path(), "sync/c-notes.txt", "x");
    const QString tiny = place("video10x10", "sync/sub/d-tiny.mp4");
    const QString nested = place("audioOnly", "sync/sub/e-sound.wav");

    auto model = newModel();
    // Loaded before the walk, so that the rows checked later show the walk adding after what is
    // there.
    const QString before = place("videoOnly", "before.avi");
    QString error;
    QVERIFY(model->loadSingleVideoFile(nullptr, before, error, false));
    // Created after before.avi was added, so it counts only what the walk inserts.
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);

    // The test does not show this dialog; it is passed so that the walk can write to its labels,
    // which are read below.
    MvAddFileProcessingDlg dialog;
    int succeeded = 0;
    int failed = 0;
    QStringList paths;
    QStringList reasons;
    QVERIFY(model->loadSubDirFiles(&dialog, m_dir->filePath("sync"), false, succeeded, failed,
                                   paths, reasons));
    // a-good.mp4 and e-sound.wav load, while b-short.mp4, c-notes.txt and d-tiny.mp4 fail.
    QCOMPARE(succeeded, 2);
    QCOMPARE(failed, 3);
    QCOMPARE(paths, QStringList({ shortClip, text, tiny }));
    // The rules differ from the loader thread's: the 0.8 s clip is refused here although the
    // thread keeps it, and the reason for a refused extension is worded differently.
    QCOMPARE(reasons, QStringList({ QStringLiteral("File duration is less than 1 second."),
                                    QStringLiteral("Not supported file formats."),
                                    QStringLiteral("Video width or height is less than 16.") }));
    QCOMPARE(itemPaths(*model), QStringList({ before, good, nested }));
    // Each loaded file is inserted by itself, so two files give two insertions, where a request to
    // the loader thread gives one.
    QCOMPARE(inserted.count(), 2);
    // The call takes no profile, so the items get the profile model's default.
    QCOMPARE(mediaAt(*model, 1)->outputItem(0)->profileIndex(), m_profiles->defaultIndex());
    // The labels show the last file handled and not a summary: e-sound.wav succeeded, although
    // three files before it failed.
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblProcessResult"))->text(),
             QStringLiteral("Result:Succeeded"));
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("lblProcessFilePath"))
                ->text()
                .endsWith(QLatin1String("e-sound.wav")));

    QVERIFY(!model->loadSubDirFiles(nullptr, m_dir->filePath("no-such-folder"), false, succeeded,
                                    failed, paths, reasons));
    // The refused call leaves the counters alone, so 2 + 3 is still 5.
    QCOMPARE(succeeded + failed, 5);
}

void TstLoading::synchronousWalkStopsOnCancel()
{
    QVERIFY(!place("videoWithAudio", "sync/a.mp4").isEmpty());
    QVERIFY(!place("videoWithAudio", "sync/b.mp4").isEmpty());
    auto model = newModel();
    MvAddFileProcessingDlg dialog;
    // Rejected before the walk starts, so the cancel is already pending when the first file is
    // taken up.
    dialog.reject();
    int succeeded = 0;
    int failed = 0;
    QStringList paths;
    QStringList reasons;
    QVERIFY(!model->loadSubDirFiles(&dialog, m_dir->filePath("sync"), false, succeeded, failed,
                                    paths, reasons));
    // The cancel takes effect after a file and not before it: a.mp4 is loaded and kept, b.mp4 is
    // not reached, and the false result tells the caller that the walk was cut short.
    QCOMPARE(succeeded, 1);
    QCOMPARE(model->rootItem()->itemCount(), 1);
}

// Creates the application object that the dialogs and the session's event filter need, then runs
// the test slots in the order in which the class declares them.
QTEST_MAIN(TstLoading)
#include "tst_loading.moc"
