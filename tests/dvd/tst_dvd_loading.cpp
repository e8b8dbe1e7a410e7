// DVD items and DVD loading in the task model, over real discs made by dvdauthor: the disc
// tree, its order in each loading mode, the questions and messages, cancelling, the reader's
// life, and the item kinds' rows and check states.
#include "dvdfixtures.h"

#include "loading/mvadddvdprocessingdlg.h"
#include "loading/mvdvdchapteritem.h"
#include "loading/mvdiscitem.h"
#include "loading/mvdvdchapteritemcontainer.h"
#include "loading/mvdiscpath.h"
#include "loading/mvdvditem.h"
#include "loading/mvdvdparsermodedlg.h"
#include "loading/mvdvdtitleitem.h"
#include "loading/mvloaddvdthread.h"
#include "model/mvmediainputitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"

#include "engine/dvdinforeader.h"
#include "engine/mediaconverter.h"
#include "engine/mediarecords.h"
#include "framework/jodialogbase.h"
#include "framework/jofileutils.h"
#include "framework/joproductinfo.h"
#include "framework/joresourcemgr.h"
#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"
#include "profiles/mvprofilemodel.h"
#include "support/mediafacts.h"
#include "support/solidthumbnailprovider.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>

namespace {

using Item = MvVideoModelItem;

// The null entry closes the list, since setShownColumns() is handed no count. A column added for a
// test goes before it.
const char* const kColumns[] = { Item::mvvideo_column_name, Item::mvvideo_column_output,
                                 Item::mvvideo_column_duration, nullptr };
// Must match a profile name exactly as MvProfileModel has it. initTestCase() looks it up and stops
// the whole run if no profile answers to it.
const QString kMp4 = QStringLiteral("MP4 Video (H.264 + AAC)");

// Gives an empty string for a null item or an item without an input record, so a missing row turns
// up as a failed path comparison and not as a crash.
QString pathOf(Item* item)
{
    const CIInput* record = item ? item->input() : nullptr;
    return record ? recordString(record->filePath) : QString();
}

// Reads the disc's direct children in row order, so one comparison of the result checks both which
// titles are there and how they are sorted. The disc is dereferenced unchecked, so callers need a
// loaded one.
QStringList titlePaths(Item* disc)
{
    QStringList paths;
    for (int row = 0; row < disc->itemCount(); ++row)
        paths << pathOf(disc->item(row));
    return paths;
}

// Needs the exact path, in the form "udvd:", disc root, "/", title id. It returns null when no row
// has that path and also when the row that has it is not a title, so callers check the result
// before using it.
MvDVDTitleItem* titleWithPath(Item* disc, const QString& path)
{
    for (int row = 0; row < disc->itemCount(); ++row) {
        if (pathOf(disc->item(row)) == path)
            return qobject_cast<MvDVDTitleItem*>(disc->item(row));
    }
    return nullptr;
}

// Answers the modal dialogs of a DVD load: the mode dialog by a scripted choice, the progress
// dialog by letting it run (optionally canceling it at once).
class DialogScript
{
public:
    // Installs a process-wide answerer that captures this object. A script must therefore stay
    // alive for as long as dialogs may be run, and nested scripts must end in reverse order, which
    // plain local variables guarantee.
    DialogScript()
    {
        m_previous = JoDialogBase::setExecAnswerer([this](JoDialogBase* dialog, int* result) {
            if (auto* modeDialog = qobject_cast<MvDVDParserModeDlg*>(dialog)) {
                ++modeDialogs;
                // The callback works on the dialog before the result is set, so a test can first
                // read the preset mode and then press buttons as a user would before accepting.
                if (chooseMode)
                    chooseMode(modeDialog);
                *result = acceptMode ? QDialog::Accepted : QDialog::Rejected;
                // True means the dialog is answered with the result set above and does not run.
                // The progress dialog gets false further down, because the load needs its event
                // loop.
                return true;
            }
            if (auto* progress = qobject_cast<MvAddDVDProcessingDlg*>(dialog)) {
                ++progressDialogs;
                lastProgress = progress;
                // Read here because the dialog is destroyed before the load returns, as
                // progressDialogGoesAfterEachLoad() checks. The tests look at these copies
                // afterwards.
                progressModal = progress->isModal() && progress->isVisible();
                progressTitle = progress->windowTitle();
                // The click is queued, so it arrives once the dialog's own event loop runs. A
                // direct click would come before that loop has started, in the middle of this
                // answerer.
                if (cancelAtOnce)
                    QMetaObject::invokeMethod(progress->findChild<QPushButton*>(QStringLiteral("btnCancel")),
                                              "click", Qt::QueuedConnection);
                // Runs on the thread that shows the dialog while the loader's thread is already at
                // work, so anything the callback shares with the loader must be safe to use from
                // two threads.
                if (whileLoading)
                    whileLoading();
                return false;
            }
            return false;
        });
    }
    // Puts back whatever answerer was there before. Without this, the next dialog would call a
    // lambda whose object is gone.
    ~DialogScript() { JoDialogBase::setExecAnswerer(m_previous); }

    bool acceptMode = true;
    bool cancelAtOnce = false;
    // May stay empty, in which case the mode dialog is accepted or rejected with the mode it was
    // opened with.
    std::function<void(MvDVDParserModeDlg*)> chooseMode;
    std::function<void()> whileLoading;   // once the load runs, before its disc is handed over
    int modeDialogs = 0;
    int progressDialogs = 0;
    bool progressModal = false;
    QString progressTitle;
    // A QPointer turns null when the dialog is deleted, which lets a test tell a destroyed dialog
    // from one that is merely hidden.
    QPointer<MvAddDVDProcessingDlg> lastProgress;

private:
    JoDialogBase::ExecAnswerer m_previous;
};

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data fills the
// table for the one it is named after. initTestCase() runs once; init() and cleanup() run around
// each table row. Every test builds its own model, while the profiles, the thumbnail provider, the
// main disc and the application's singletons are shared, so whatever a test changes in those has
// to be set again in init() or cleanup().
class TstDvdLoading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buildsTheDiscTree();
    void titleOrderFollowsTheMode_data();
    void titleOrderFollowsTheMode();
    void modeDialogChoosesAndIsRemembered();
    void modeDialogCanceledChangesNothing();
    void loadsAnIsoImage();
    void discTakenOutWhileLoading_data();
    void discTakenOutWhileLoading();
    void pathsThatAreDvds_data();
    void pathsThatAreDvds();
    void keepsDiscAudioStreamsWithLanguages();
    void anotherDvdAsksAndReplaces();
    void failuresGiveTheirMessages_data();
    void failuresGiveTheirMessages();
    void ifoListOutsideADiscFails();
    void quietLoadAsksNothing_data();
    void quietLoadAsksNothing();
    void damagedTitleSetIsSkipped_data();
    void damagedTitleSetIsSkipped();
    void cancelKeepsWhatWasBuilt();
    void canceledLoadShowsNothingAndNextLoadWorks();
    void removingTheDiscReleasesTheReader();
    void progressDialogGoesAfterEachLoad();
    void writesTheLog();

    void thumbnailsFollowTheProductValues_data();
    void thumbnailsFollowTheProductValues();
    void replacingRemovesTitlesFromMergedItems();
    void titleRecordConvertsWithTheChosenTrack();
    void titleSubpictureIsKeptInMatroska();

    void titleRowsAndChapterRows();
    void checkStatesFollowChapters();
    void sortByNumberIsNumeric();
    void modeDialogOffersTheTypesChoices_data();
    void modeDialogOffersTheTypesChoices();
    void progressDialogOnlyAsksToCancel();

private:
    std::unique_ptr<MvVideoModel> newModel();
    // Mode 1 is the default and lists the longest title first. Tests that count on rows in number
    // order pass 2.
    bool loadMainDisc(MvVideoModel& model, int mode = 1);

    // Holds the settings of the whole run, so that the tests neither read nor change those of the
    // user. It goes away with the test object.
    QTemporaryDir m_settings;
    // Filled by writesTheLog() alone and released in cleanup(), so the folder is removed even when
    // that test stops at a failed check.
    std::unique_ptr<QTemporaryDir> m_logs;
    // Shared by all models through a raw pointer. The models are local to the tests and so are
    // gone before this is destroyed.
    std::unique_ptr<MvProfileModel> m_profiles;
    SolidThumbnailProvider m_thumbnails;
    // A plain index into m_profiles and not a persistent one. It stays good only while the rows of
    // that profile model are left as they are.
    QModelIndex m_mp4;
    // The disc's root folder, with a trailing slash. Paths are made by appending "VIDEO_TS/..."
    // directly, and title paths get a double slash: for /tmp/d/ title 2 is "udvd:/tmp/d//2".
    QString m_disc;
};

void TstDvdLoading::initTestCase()
{
    // Comes first so that standard locations asked for later already point to Qt's test folders.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_settings.isValid());
    // Set before the profile model is made and before the settings are first used in init(), so
    // that both start out with the temporary folder.
    JoSettings::setStorageDir(m_settings.path());
    m_profiles = std::make_unique<MvProfileModel>();
    m_mp4 = m_profiles->indexOfProfile(kMp4);
    // A failed check in initTestCase() makes Qt Test skip all the test functions. That is wanted
    // here, as nearly all of them need this index.
    QVERIFY(m_mp4.isValid());
    m_disc = DvdFixtures::mainDisc();
    QVERIFY2(!m_disc.isEmpty(), qPrintable(DvdFixtures::lastError()));
    // Built now so that the tests using this disc can take its path without checking it again. The
    // subpicture disc is not prepared here, so its one test checks it itself.
    QVERIFY2(!DvdFixtures::twoAudioDisc().isEmpty(), qPrintable(DvdFixtures::lastError()));
}

void TstDvdLoading::init()
{
    // These values sit in singletons and outlast a test. buildsTheDiscTree(),
    // thumbnailsFollowTheProductValues() and modeDialogOffersTheTypesChoices() change them, so
    // they are set again before each row, and the order of the tests does not matter for them.
    JoProductInfo::instance()->setExtendParam(QStringLiteral("isShowTitleThumbnail"), QStringLiteral("0"));
    JoProductInfo::instance()->setExtendParam(QStringLiteral("isShowChapterThumbnail"), QStringLiteral("0"));
    JoProductInfo::instance()->setExtendParam(QStringLiteral("DVDLoadingModeType"), QStringLiteral("1"));
    JoSettings::instance()->setApplicationParam(QStringLiteral("DVD/useRegisterLoadingMode"), 0);
}

void TstDvdLoading::cleanup()
{
    // The resource manager lets go of the log folder before the folder is deleted, so nothing can
    // be logged into a directory that is gone. Doing it here and not at the end of the test covers
    // a failed check too, since that returns early.
    JoResourceMgr::instance()->setTestOutputDir(QString());
    m_logs.reset();
}

// The model receives bare pointers to members of this test object. It must not outlive them, which
// holds as long as callers keep the returned pointer in a local variable.
std::unique_ptr<MvVideoModel> TstDvdLoading::newModel()
{
    auto model = std::make_unique<MvVideoModel>();
    model->setShownColumns(kColumns);
    model->setProfileModel(m_profiles.get());
    model->setThumbnailProvider(&m_thumbnails);
    return model;
}

bool TstDvdLoading::loadMainDisc(MvVideoModel& model, int mode)
{
    // Covers just this load: the script ends on return and the previous answerer is back. A test
    // with a script of its own therefore does not see this load in its counts.
    DialogScript script;
    // The false before the mode means that the mode is taken as passed; true brings up the mode
    // dialog first, as in modeDialogChoosesAndIsRemembered(). The null pointer is the parent
    // widget of the dialogs.
    return model.appendDVDFolder(m_disc, false, m_mp4, nullptr, false, mode);
}

void TstDvdLoading::buildsTheDiscTree()
{
    // Set before the load, because the title pictures are read from the disc while it runs.
    // Chapter pictures stay off from init(), so this one test sees both kinds.
    JoProductInfo::instance()->setExtendParam(QStringLiteral("isShowTitleThumbnail"), QStringLiteral("1"));
    auto model = newModel();
    DialogScript script;
    QVERIFY(model->appendDVDFolder(m_disc, false, m_mp4, nullptr, false, 2));
    QCOMPARE(script.progressDialogs, 1);
    QVERIFY(script.progressModal);
    QCOMPARE(script.progressTitle, QStringLiteral("Load DVD"));

    QCOMPARE(model->rootItem()->itemCount(), 1);
    Item* disc = model->getDVDItem();
    QVERIFY(disc);
    QVERIFY(model->hasDVDItem());
    QVERIFY(model->dvdInfoReader());
    QVERIFY(!model->isDVDEncrypted());
    // QDir drops the trailing slash, so /tmp/x/disc/ gives "disc". The disc row and the output
    // names further down both use this name.
    const QString folderName = QDir(m_disc).dirName();
    QCOMPARE(disc->name(), folderName);
    QCOMPARE(disc->data(QLatin1String(Item::mvvideo_column_name), Qt::ToolTipRole).toString(),
             QDir::toNativeSeparators(m_disc.left(m_disc.size() - 1)));
    QCOMPARE(disc->thumbnail().width(), 106);
    // The comparison is exact: the row can be checked but is neither enabled nor selectable by its
    // flags. Adding Qt::ItemIsEnabled, for instance, would fail here.
    QCOMPARE(disc->flags(QLatin1String(Item::mvvideo_column_name)),
             Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);

    // The title under a second is left out; the others keep their disc ids.
    QCOMPARE(titlePaths(disc), QStringList({ QStringLiteral("udvd:%1/1").arg(m_disc),
                                             QStringLiteral("udvd:%1/2").arg(m_disc),
                                             QStringLiteral("udvd:%1/4").arg(m_disc) }));
    MvDVDTitleItem* title = titleWithPath(disc, QStringLiteral("udvd:%1/2").arg(m_disc));
    QVERIFY(title);
    QCOMPARE(title->name(), QStringLiteral("Title_2"));
    // Title 2 is made of three chapters of about 4 seconds, hence 12. Half a second is allowed
    // because encoded lengths seldom come out exact.
    QVERIFY(qAbs(title->input()->mediaInfo.duration - 12.0) < 0.5);
    QCOMPARE(title->input()->mediaInfo.width, 720);
    QCOMPARE(title->input()->mediaInfo.height, 480);
    QCOMPARE(title->input()->mediaInfo.audioStreamCount, 1);
    QCOMPARE(recordString(title->input()->mediaInfo.audioStreams[0].language), QStringLiteral("en"));
    QVERIFY(title->thumbnail().width() == 80);    // taken from the disc, kept at the list's size
    QCOMPARE(title->outputItem(0)->baseName(), folderName + QStringLiteral("_Title_2"));

    MvDVDChapterItemContainer* chapters = title->chapterContainer();
    QVERIFY(chapters);
    QCOMPARE(chapters->itemCount(), 3);
    // Rows count from 0 and chapters from 1, so row 0 of title 2 must have the path ending in
    // "/2:1" and the name "Chapter_2_1", and row 2 the path ending in "/2:3".
    for (int row = 0; row < 3; ++row) {
        Item* chapter = chapters->item(row);
        QCOMPARE(chapter->itemType(), Item::Type_DVDChapter);
        QCOMPARE(pathOf(chapter), QStringLiteral("udvd:%1/2:%2").arg(m_disc).arg(row + 1));
        QCOMPARE(chapter->name(), QStringLiteral("Chapter_2_%1").arg(row + 1));
        QVERIFY(qAbs(chapter->input()->mediaInfo.duration - 4.0) < 0.5);
        QCOMPARE(chapter->input()->mediaInfo.audioStreamCount, 1);
        // Without chapter thumbnails the model's chapter pictures stand in.
        QCOMPARE(chapter->thumbnail().width(), 109);
        QCOMPARE(chapter->decorationThumbnail().pixel(0, 0), SolidThumbnailProvider::image(29).pixel(0, 0));
    }
    // One chapter: no "Chapters" row.
    MvDVDTitleItem* single = titleWithPath(disc, QStringLiteral("udvd:%1/1").arg(m_disc));
    QVERIFY(single);
    QVERIFY(!single->chapterContainer());
    QCOMPARE(single->itemCount(), 0);

    QMap<int, CI_AudioInfo>* audio = nullptr;
    // Hands out a pointer to a map keyed by stream id, which the test reads and does not delete.
    // DVD AC-3 tracks are numbered from 0x80, so the single track of this title must be found
    // under that key.
    title->getAudioInputsEx(&audio);
    QVERIFY(audio);
    QCOMPARE(audio->size(), 1);
    QCOMPARE(audio->value(0x80).streamId, 0x80);
    QCOMPARE(recordString(audio->value(0x80).name), QStringLiteral("AC3"));
    QCOMPARE(recordString(audio->value(0x80).language), QStringLiteral("en"));
    QMap<int, CI_AudioInfo>* chapterAudio = nullptr;
    chapters->item(0)->getAudioInputsEx(&chapterAudio);
    // Null and an empty map are both accepted: the point is that the audio tracks are listed at
    // the title and not repeated at its chapters.
    QVERIFY(!chapterAudio || chapterAudio->isEmpty());

    // Every item of the disc lives on the model's thread.
    QCOMPARE(disc->thread(), model->thread());
    // The loader builds the tree on its own thread, and moveToThread() takes along only QObject
    // children. The last chapter is checked as well as the disc because an item deep in the tree
    // is the easiest to leave behind.
    QCOMPARE(chapters->item(2)->thread(), model->thread());
}

// Title 2 lasts about 12 seconds and title 4 is longer than title 1, so sorting by length gives 2,
// 4, 1. This disc is already read in number order, so modes 2 and 7 expect the same list;
// sortByNumberIsNumeric() tests the sort itself.
void TstDvdLoading::titleOrderFollowsTheMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("titles");
    QTest::newRow("navigator: longest first") << 1 << QList<int>{ 2, 4, 1 };
    QTest::newRow("parser: by number") << 2 << QList<int>{ 1, 2, 4 };
    QTest::newRow("deep navigator: longest first") << 3 << QList<int>{ 2, 4, 1 };
    QTest::newRow("other: disc order") << 7 << QList<int>{ 1, 2, 4 };
}

void TstDvdLoading::titleOrderFollowsTheMode()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, titles);
    auto model = newModel();
    QVERIFY(loadMainDisc(*model, mode));
    QStringList expected;
    // The expected paths are built from the ids, so a failure names the title that is out of
    // place. Title 3 is missing from all rows, being the one under a second.
    for (int id : titles)
        expected << QStringLiteral("udvd:%1/%2").arg(m_disc).arg(id);
    QCOMPARE(titlePaths(model->getDVDItem()), expected);
}

void TstDvdLoading::modeDialogChoosesAndIsRemembered()
{
    auto model = newModel();
    DialogScript script;
    int shownMode = 0;
    // The preset mode is read before another one is picked, as the radio button changes what
    // mode() returns. The check box is clicked and not set, so that the dialog reacts as it does
    // to a user.
    script.chooseMode = [&shownMode](MvDVDParserModeDlg* dialog) {
        shownMode = dialog->mode();
        dialog->findChild<QRadioButton*>(QStringLiteral("radParserMode"))->setChecked(true);
        dialog->findChild<QCheckBox*>(QStringLiteral("chkBoxHide"))->click();
    };
    QVERIFY(model->appendDVDFolder(m_disc, false, m_mp4, nullptr, true, 1));
    QCOMPARE(script.modeDialogs, 1);
    QCOMPARE(shownMode, 1);
    QCOMPARE(JoSettings::instance()->applicationParam(QStringLiteral("DVD/DVDLoadingMode")).toInt(), 2);
    QCOMPARE(JoSettings::instance()->applicationParam(QStringLiteral("DVD/ShowModeSel")).toBool(), false);
    // Shows that the choice was used and not just stored: with the mode 1 that was passed in, the
    // list would begin with title 2, the longest.
    QCOMPARE(titlePaths(model->getDVDItem()).first(), QStringLiteral("udvd:%1/1").arg(m_disc));
}

void TstDvdLoading::modeDialogCanceledChangesNothing()
{
    auto model = newModel();
    QVERIFY(loadMainDisc(*model));
    Item* before = model->getDVDItem();
    DvdInfoReader* reader = model->dvdInfoReader();
    DialogScript script;
    script.acceptMode = false;
    // Yes is ready in case the load asks about replacing the present disc. Even then the disc must
    // stay, so the old one may be removed only after the mode has been accepted.
    JoScriptedMessageAnswerer answers({ QDialogButtonBox::Yes });
    QVERIFY(!model->appendDVDFolder(m_disc, false, m_mp4, nullptr, true, 1));
    QCOMPARE(script.progressDialogs, 0);
    // Both comparisons are of pointers, so a disc that was removed and loaded again in the same
    // shape would not pass.
    QCOMPARE(model->getDVDItem(), before);
    QCOMPARE(model->dvdInfoReader(), reader);
}

void TstDvdLoading::loadsAnIsoImage()
{
    const QString iso = DvdFixtures::isoImage(m_disc);
    QVERIFY2(!iso.isEmpty(), qPrintable(DvdFixtures::lastError()));
    // The image is addressed like a folder, with a slash after its name. One IFO is listed for
    // each title set, and the titles of this disc lie in two sets.
    const QStringList ifos = DvdInfoReader::titleSetIfoPaths(iso + QLatin1Char('/'));
    QCOMPARE(ifos.size(), 2);
    auto model = newModel();
    DialogScript script;
    QVERIFY(model->appendDVDIfos(ifos, false, m_mp4, nullptr, false, 2));
    Item* disc = model->getDVDItem();
    QVERIFY(disc);
    // The image's volume identifier (genisoimage -V), not its file name.
    QCOMPARE(disc->name(), QStringLiteral("FIXTURE"));
    QCOMPARE(model->dvdInfoReader()->volumeLabel(), QStringLiteral("FIXTURE"));
    QCOMPARE(titlePaths(disc).size(), 3);
    // The root already ends in the slash added above and the title part brings another, hence
    // "//2" after the image name. Folder discs get the same form, because m_disc carries its own
    // slash.
    QCOMPARE(titlePaths(disc).at(1), QStringLiteral("udvd:%1//2").arg(iso));
    MvDVDTitleItem* title = titleWithPath(disc, QStringLiteral("udvd:%1//2").arg(iso));
    QVERIFY(title && title->chapterContainer());
    QCOMPARE(title->chapterContainer()->itemCount(), 3);
}

// No drive can be had here: the mount table says that the disc folder is a drive's mount
// point, and the disc is taken out (its mount goes) while the load runs.
void TstDvdLoading::discTakenOutWhileLoading_data()
{
    QTest::addColumn<bool>("takenOut");
    QTest::newRow("disc stays in") << false;
    QTest::newRow("disc taken out") << true;
}

void TstDvdLoading::discTakenOutWhileLoading()
{
    QFETCH(bool, takenOut);
    // Written in the format of /proc/self/mountinfo. The root file system is listed in both
    // states, so taking the disc out removes the drive's line and does not leave an empty table.
    const QByteArray empty("22 1 8:1 / / rw - ext4 /dev/sda1 rw\n");
    // The mount table holds real paths, so links in the temporary path are resolved first;
    // canonicalFilePath() also drops the trailing slash. The bytes go through encodeName() because
    // that is how file names are stored on disk.
    const QByteArray inDrive = empty + QFile::encodeName(
        QStringLiteral("36 22 11:0 / %1 ro - udf /dev/sr0 ro\n").arg(QFileInfo(m_disc).canonicalFilePath()));
    // The loader's thread asks too.
    std::atomic_bool out{ false };
    // The source captures local variables by reference and is called from two threads. The two
    // tables never change, and the switch between them is atomic.
    JoFileUtils::setMountTableSource([&] { return out.load() ? empty : inDrive; });
    auto model = newModel();
    DialogScript script;
    // The switch happens after the load has begun and before its result is handed over, so the
    // loader starts with a disc in the drive and finds it gone later.
    if (takenOut)
        script.whileLoading = [&out] { out.store(true); };
    JoScriptedMessageAnswerer answers;
    const bool loaded = model->appendDVDFolder(m_disc, false, m_mp4, nullptr, false, 1);
    // The source is reset before the first check. A failed QCOMPARE returns from the function at
    // once and would leave a lambda that refers to dead local variables.
    JoFileUtils::setMountTableSource({});
    QCOMPARE(script.progressDialogs, 1);
    QCOMPARE(loaded, !takenOut);
    QCOMPARE(model->getDVDItem() != nullptr, !takenOut);
    // Taking the disc out must give exactly one message, and a normal load none.
    QCOMPARE(answers.count(), takenOut ? 1 : 0);
    if (takenOut) {
        QVERIFY2(answers.last().text.contains(QLatin1String("DVD Drive")), qPrintable(answers.last().text));
        QVERIFY(!model->dvdInfoReader());
    }
}

// The form column is a keyword that the test turns into a path, since some of the paths lie in a
// temporary folder that exists only while the row runs.
void TstDvdLoading::pathsThatAreDvds_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("dvd");
    QTest::newRow("folder holding VIDEO_TS") << "root" << true;
    QTest::newRow("VIDEO_TS folder") << "VIDEO_TS" << true;
    QTest::newRow("VIDEO_TS folder with a slash") << "VIDEO_TS/" << true;
    QTest::newRow("image") << "image" << true;
    QTest::newRow("names in lower case, as discs are mounted") << "lower" << true;
    QTest::newRow("empty VIDEO_TS folder") << "empty" << false;
    QTest::newRow("folder without VIDEO_TS") << "none" << false;
    QTest::newRow("image name on a file that holds no disc") << "not an image" << false;
    QTest::newRow("title set file") << "ifo" << false;
    QTest::newRow("missing") << "missing" << false;
}

void TstDvdLoading::pathsThatAreDvds()
{
    QFETCH(QString, form);
    QFETCH(bool, dvd);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path;
    if (form == QLatin1String("root")) {
        path = m_disc;
    } else if (form.startsWith(QLatin1String("VIDEO_TS"))) {
        // The keyword itself is the end of the path, so the row with a slash hands over
        // ".../VIDEO_TS/" and the other one the same folder without it.
        path = m_disc + form;
    } else if (form == QLatin1String("image")) {
        path = DvdFixtures::isoImage(m_disc);
        QVERIFY2(!path.isEmpty(), qPrintable(DvdFixtures::lastError()));
    } else if (form == QLatin1String("lower")) {
        path = dir.filePath(QStringLiteral("mounted"));
        QVERIFY(QDir().mkpath(path + QStringLiteral("/video_ts")));
        // The video manager file alone is enough for the folder to count as a DVD; no title set is
        // copied. Both the folder and the file are in lower case here.
        QVERIFY(QFile::copy(m_disc + QStringLiteral("VIDEO_TS/VIDEO_TS.IFO"),
                            path + QStringLiteral("/video_ts/video_ts.ifo")));
    } else if (form == QLatin1String("empty")) {
        path = dir.filePath(QStringLiteral("empty"));
        QVERIFY(QDir().mkpath(path + QStringLiteral("/VIDEO_TS")));
    } else if (form == QLatin1String("none")) {
        path = DvdFixtures::noVideoTsFolder();
    } else if (form == QLatin1String("not an image")) {
        path = dir.filePath(QStringLiteral("notes.iso"));
        QFile file(path);
        // The name ends in .iso, but the 64 KB of the letter x hold no file system, so the
        // extension must not decide by itself.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(64 * 1024, 'x')) > 0);
    } else if (form == QLatin1String("ifo")) {
        path = m_disc + QStringLiteral("VIDEO_TS/VTS_01_0.IFO");
    } else {
        path = dir.filePath(QStringLiteral("gone"));
    }
    // Whatever is not a DVD has to come out as plain files, a path that does not exist included.
    QCOMPARE(MvDiscPath::kindOf(path), dvd ? MvDiscPath::Dvd : MvDiscPath::Files);
}

void TstDvdLoading::keepsDiscAudioStreamsWithLanguages()
{
    auto model = newModel();
    DialogScript script;
    const QString root = DvdFixtures::twoAudioDisc();
    QVERIFY(model->appendDVDFolder(root, false, m_mp4, nullptr, false, 1));
    Item* disc = model->getDVDItem();
    QVERIFY(disc);
    QCOMPARE(disc->itemCount(), 1);
    Item* title = disc->item(0);
    // A reference into the title's own record, valid as long as the title is in the model.
    const AVFileMediaInfo& info = title->input()->mediaInfo;
    QCOMPARE(info.audioStreamCount, 2);
    QCOMPARE(recordString(info.audioStreams[0].language), QStringLiteral("en"));
    QCOMPARE(recordString(info.audioStreams[1].language), QStringLiteral("de"));
    // The second track is mono. titleRecordConvertsWithTheChosenTrack() picks this track and looks
    // for one channel in the file it writes.
    QCOMPARE(info.audioStreams[1].channels, 1);
    QCOMPARE(info.height, 576);
    // The item's audio choice starts at the disc's first track.
    QCOMPARE(title->input()->audioStreamId, info.audioStreams[0].streamId);
    QMap<int, CI_AudioInfo>* audio = nullptr;
    title->getAudioInputsEx(&audio);
    QVERIFY(audio);
    // QMap returns its keys in ascending order, so the list can be compared directly. The two AC-3
    // tracks have neighbouring ids, 0x80 and 0x81.
    QCOMPARE(audio->keys(), QList<int>({ 0x80, 0x81 }));
    QCOMPARE(recordString(audio->value(0x81).language), QStringLiteral("de"));
}

void TstDvdLoading::anotherDvdAsksAndReplaces()
{
    auto model = newModel();
    QVERIFY(loadMainDisc(*model));
    Item* first = model->getDVDItem();
    {
        // The braces end the No answerer and its script before the second attempt, which starts
        // with a Yes answerer and with its counters at zero.
        JoScriptedMessageAnswerer answers({ QDialogButtonBox::No });
        DialogScript script;
        QVERIFY(!model->appendDVDFolder(DvdFixtures::twoAudioDisc(), false, m_mp4, nullptr, false, 1));
        QCOMPARE(answers.count(), 1);
        QCOMPARE(answers.last().title, QStringLiteral("Warning"));
        QCOMPARE(answers.last().text,
                 QStringLiteral("To load another DVD, the loaded one will be removed. Are you sure to continue?"));
        // The question comes before any reading, so a No costs nothing and leaves the first disc
        // untouched, as the pointer comparison below confirms.
        QCOMPARE(script.progressDialogs, 0);
        QCOMPARE(model->getDVDItem(), first);
    }
    JoScriptedMessageAnswerer answers({ QDialogButtonBox::Yes });
    DialogScript script;
    QVERIFY(model->appendDVDFolder(DvdFixtures::twoAudioDisc(), false, m_mp4, nullptr, false, 1));
    // One row at the top shows that the disc was replaced and not added next to the old one.
    QCOMPARE(model->rootItem()->itemCount(), 1);
    QCOMPARE(model->getDVDItem()->itemCount(), 1);
    QCOMPARE(pathOf(model->getDVDItem()->item(0)), QStringLiteral("udvd:%1/1").arg(DvdFixtures::twoAudioDisc()));
}

// A row without a message is expected to load; the others must fail with that text. The emptied
// column makes the shaping callback remove all titles, as happens when none of the saved ones is
// found again.
void TstDvdLoading::quietLoadAsksNothing_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<bool>("loadedBefore");
    QTest::addColumn<bool>("emptied");
    QTest::addColumn<QString>("message");
    QTest::newRow("disc read") << DvdFixtures::mainDisc() << false << false << QString();
    QTest::newRow("titles unreadable") << DvdFixtures::onlyVideoManagerDisc() << false << false
                                       << QStringLiteral("No valid title found.");
    QTest::newRow("no DVD there") << DvdFixtures::noVideoTsFolder() << false << false
                                  << QStringLiteral("There is no readable DVD at");
    QTest::newRow("a DVD in the list") << DvdFixtures::twoAudioDisc() << true << false
                                       << QStringLiteral("Another DVD is in the list already.");
    QTest::newRow("every title dropped") << DvdFixtures::mainDisc() << false << true
                                         << QStringLiteral("None of the saved titles");
}

// The load of a list read back at start: no question, no dialog and no message, whatever
// happens; the tree is shaped before it joins the list, and a DVD already there stays.
void TstDvdLoading::quietLoadAsksNothing()
{
    QFETCH(QString, root);
    QFETCH(bool, loadedBefore);
    QFETCH(bool, emptied);
    QFETCH(QString, message);
    QVERIFY(!root.isEmpty());
    auto model = newModel();
    if (loadedBefore)
        QVERIFY(loadMainDisc(*model));
    Item* before = model->getDVDItem();

    // Has no replies to give, as no question may come. It is there to count messages, and a single
    // one fails the test.
    JoScriptedMessageAnswerer answers;
    DialogScript script;
    int shaped = 0;
    // Starts as true so that the check below cannot pass unless the callback has really run and
    // found the disc outside the list.
    bool attachedWhenShaped = true;
    QString error;
    const bool loaded = model->loadDVDQuietly(
        root, 2, m_mp4,
        [&](MvDiscItem* disc) {
            ++shaped;
            // The callback gets the finished disc while the model does not show it yet. Changes
            // made here therefore reach the views together with the disc and not as separate
            // steps.
            attachedWhenShaped = model->isItemAttached(disc);
            if (emptied)
                disc->removeAll(true);
        },
        &error);
    QCOMPARE(answers.count(), 0);
    QCOMPARE(script.progressDialogs + script.modeDialogs, 0);
    QCOMPARE(loaded, message.isEmpty());
    // The beginning is compared because some messages go on with details, such as the path after
    // "There is no readable DVD at".
    QVERIFY2(error.startsWith(message), qPrintable(error));
    if (loaded) {
        QCOMPARE(shaped, 1);
        QVERIFY(!attachedWhenShaped);
        QVERIFY(model->getDVDItem());
        QVERIFY(model->dvdInfoReader());
        QCOMPARE(model->dvdLoadingMode(), 2);
        QCOMPARE(titlePaths(model->getDVDItem()).size(), 3);
    } else {
        // A failed load leaves the state as it was: no disc in most rows, and the very same disc
        // object in the row that had one loaded.
        QCOMPARE(model->getDVDItem(), before);
        // A reader has to exist exactly when a disc does, so a failure must not leave a reader
        // behind nor drop the one in use.
        QCOMPARE(model->dvdInfoReader() != nullptr, before != nullptr);
    }
}

// A row without a message stands for a path that is refused before a load begins. The other two
// get as far as the reader: one disc opens but has no titles, the other cannot be opened.
void TstDvdLoading::failuresGiveTheirMessages_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("message");
    QTest::newRow("only VIDEO_TS.IFO") << DvdFixtures::onlyVideoManagerDisc()
                                       << QStringLiteral("No valid title found.");
    QTest::newRow("damaged VIDEO_TS.IFO") << DvdFixtures::damagedVideoManagerDisc()
                                          << QStringLiteral("Failed to load DVD.");
    QTest::newRow("folder without VIDEO_TS") << DvdFixtures::noVideoTsFolder() << QString();
    QTest::newRow("missing folder") << QStringLiteral("/nonexistent/dvd/") << QString();
}

void TstDvdLoading::failuresGiveTheirMessages()
{
    QFETCH(QString, root);
    QFETCH(QString, message);
    QVERIFY(!root.isEmpty());
    auto model = newModel();
    JoScriptedMessageAnswerer answers;
    DialogScript script;
    QVERIFY(!model->appendDVDFolder(root, false, m_mp4, nullptr, false, 1));
    QCOMPARE(model->rootItem()->itemCount(), 0);
    QVERIFY(!model->dvdInfoReader());
    if (message.isEmpty()) {
        // Nothing to list: refused before any dialog.
        QCOMPARE(script.progressDialogs, 0);
        QCOMPARE(answers.count(), 0);
        return;
    }
    QCOMPARE(answers.count(), 1);
    // Both failures share this window title and differ in the text alone.
    QCOMPARE(answers.last().title, QStringLiteral("Load DVD Failed"));
    QCOMPARE(answers.last().text, message);
}

void TstDvdLoading::ifoListOutsideADiscFails()
{
    // IFO paths handed over directly, into a folder that holds no VIDEO_TS.
    auto model = newModel();
    JoScriptedMessageAnswerer answers;
    DialogScript script;
    const QString folder = DvdFixtures::noVideoTsFolder();
    // The path has the right shape but there is no such file. The load therefore starts, shows its
    // progress dialog and fails in the loader, unlike the two calls below.
    QVERIFY(!model->appendDVDIfos({ folder + QStringLiteral("VIDEO_TS/VTS_01_0.IFO") }, false, m_mp4,
                                  nullptr, false, 1));
    QCOMPARE(script.progressDialogs, 1);
    QCOMPARE(answers.count(), 1);
    QCOMPARE(answers.last().text, QStringLiteral("Failed to load DVD."));
    QVERIFY(!model->dvdInfoReader());
    // A path without two separators is refused before anything is shown.
    QVERIFY(!model->appendDVDIfos({ QStringLiteral("VTS_01_0.IFO") }, false, m_mp4, nullptr, false, 1));
    QVERIFY(!model->appendDVDIfos({}, false, m_mp4, nullptr, false, 1));
    // Still the one dialog of the first call, so the two refused lists never got as far as showing
    // theirs.
    QCOMPARE(script.progressDialogs, 1);
}

// Both kinds of damage are in title set 2. The titles of set 1 must survive either way, whether
// the set's description or its video data is at fault.
void TstDvdLoading::damagedTitleSetIsSkipped_data()
{
    QTest::addColumn<QString>("root");
    QTest::newRow("damaged VTS_02_0.IFO") << DvdFixtures::damagedTitleSetDisc();
    QTest::newRow("VTS_02_1.VOB cut short") << DvdFixtures::truncatedVobDisc();
}

void TstDvdLoading::damagedTitleSetIsSkipped()
{
    QFETCH(QString, root);
    QVERIFY(!root.isEmpty());
    auto model = newModel();
    JoScriptedMessageAnswerer answers;
    DialogScript script;
    QVERIFY(model->appendDVDFolder(root, false, m_mp4, nullptr, false, 2));
    // A disc that loads in part counts as loaded, and nothing is said about the titles left out.
    QCOMPARE(answers.count(), 0);
    QCOMPARE(titlePaths(model->getDVDItem()), QStringList({ QStringLiteral("udvd:%1/1").arg(root),
                                                            QStringLiteral("udvd:%1/2").arg(root) }));
}

void TstDvdLoading::cancelKeepsWhatWasBuilt()
{
    auto model = newModel();
    // The thread is given pointers to the reader and the model, so both are declared before it and
    // destroyed after it.
    DvdInfoReader reader;
    MvLoadDVDThread thread;
    QStringList ifos;
    // The filter takes all the IFO files of the folder, so the list passed to the loader includes
    // VIDEO_TS.IFO along with those of the title sets.
    for (const QString& entry : QDir(m_disc + QStringLiteral("VIDEO_TS")).entryList({ QStringLiteral("*.IFO") }))
        ifos << m_disc + QStringLiteral("VIDEO_TS/") + entry;
    thread.setLoadParams(m_disc, 2, ifos, &reader, model.get(), false, m_mp4);
    // The user cancels while the second title is being read.
    connect(&thread, &MvLoadDVDThread::dvdParserInfo, &thread, [&thread](const QString& text) {
        if (text.contains(QLatin1String("Loading title 2 ")))
            thread.userCanceled();
    }, Qt::DirectConnection);
    MvDVDItem* handed = nullptr;
    // The receiver lives on the main thread, so this signal is queued. It is delivered after
    // wait() has returned, when QTRY_VERIFY below runs the event loop.
    connect(&thread, &MvLoadDVDThread::loadDVDItem, this, [&handed](MvDVDItem* item, const QString&) { handed = item; });
    thread.start();
    QVERIFY(thread.wait(60000));
    QTRY_VERIFY(handed);
    // No model takes the disc in this test, so the test has to delete it. Being declared last, it
    // is destroyed before the model it was made for.
    std::unique_ptr<MvDVDItem> disc(handed);
    // A cancel after at least one finished title counts as success: title 1 is kept, and title 2,
    // which was being read, is not.
    QVERIFY(thread.isSucceeded());
    QVERIFY(thread.isItemLoaded());
    QCOMPARE(thread.errorString(), QStringLiteral("Succeed."));
    QCOMPARE(titlePaths(disc.get()), QStringList({ QStringLiteral("udvd:%1/1").arg(m_disc) }));
    QCOMPARE(disc->thread(), model->thread());
    QVERIFY(reader.isUserCanceled());
}

void TstDvdLoading::canceledLoadShowsNothingAndNextLoadWorks()
{
    auto model = newModel();
    {
        JoScriptedMessageAnswerer answers;
        DialogScript script;
        script.cancelAtOnce = true;
        // Canceled before the first title: nothing arrives, nothing is said.
        model->appendDVDFolder(m_disc, false, m_mp4, nullptr, false, 1);
        QCOMPARE(script.progressDialogs, 1);
        QCOMPARE(answers.count(), 0);
        // Both outcomes are allowed, but without a disc there must be no reader left either.
        if (!model->getDVDItem())
            QVERIFY(!model->dvdInfoReader());
    }
    // Yes is needed when the canceled load did bring a disc, since the next load then asks whether
    // to replace it.
    JoScriptedMessageAnswerer answers({ QDialogButtonBox::Yes });
    QVERIFY(loadMainDisc(*model));
    QCOMPARE(model->getDVDItem()->itemCount(), 3);
    // The cancel flag belongs to the earlier load and must not carry over, or the new disc's
    // reader would refuse to work.
    QVERIFY(!model->dvdInfoReader()->isUserCanceled());
}

void TstDvdLoading::removingTheDiscReleasesTheReader()
{
    auto model = newModel();
    QVERIFY(loadMainDisc(*model));
    // Watches the object itself: the pointer turns null when the reader is destroyed, which the
    // model forgetting about it would not cause.
    QPointer<DvdInfoReader> reader = model->dvdInfoReader();
    QVERIFY(reader);
    Item* disc = model->getDVDItem();
    // Removing one title keeps the disc, and the reader with it.
    MvVideoModelItem* focus = nullptr;
    QVERIFY(model->removeIndex(model->itemIndex(disc->item(0), 0), focus));
    QVERIFY(reader);
    QVERIFY(model->removeDVDItem(focus));
    QVERIFY(!model->getDVDItem());
    QVERIFY(!model->hasDVDItem());
    // Checked without running the event loop, so the reader has to be gone by the time the removal
    // returns. A deleteLater() would not satisfy this.
    QVERIFY(!reader);
    QVERIFY(!model->dvdInfoReader());

    QVERIFY(loadMainDisc(*model));
    reader = model->dvdInfoReader();
    // Clearing the whole list is a second way to lose the disc, and it has to release the reader
    // just the same.
    QVERIFY(model->removeAll());
    QVERIFY(!reader);
}

void TstDvdLoading::progressDialogGoesAfterEachLoad()
{
    auto model = newModel();
    QWidget parent;
    DialogScript script;
    QVERIFY(model->appendDVDFolder(m_disc, false, m_mp4, &parent, false, 1));
    // The dialog must be destroyed when the load returns, not just hidden. Otherwise a long-lived
    // parent window would collect one dialog with each load, which the search of its children
    // rules out.
    QVERIFY(script.lastProgress.isNull());
    QVERIFY(parent.findChildren<MvAddDVDProcessingDlg*>().isEmpty());
    // The second load finds the first disc in the list and asks about replacing it.
    JoScriptedMessageAnswerer answers({ QDialogButtonBox::Yes });
    QVERIFY(model->appendDVDFolder(m_disc, false, m_mp4, &parent, false, 1));
    QCOMPARE(script.progressDialogs, 2);
    QVERIFY(parent.findChildren<MvAddDVDProcessingDlg*>().isEmpty());
}

void TstDvdLoading::writesTheLog()
{
    m_logs = std::make_unique<QTemporaryDir>();
    QVERIFY(m_logs->isValid());
    JoResourceMgr::instance()->setTestOutputDir(m_logs->path());
    {
        auto model = newModel();
        QVERIFY(loadMainDisc(*model));
        // Runs the pending deleteLater() calls, which would otherwise wait for an event loop, so
        // that what the load left for deletion is gone before the log is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QFile file(m_logs->filePath(QStringLiteral("Log.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Six lines: the number of titles found, one for each of the three titles kept, the disc name
    // and the time used. On failure the whole log is printed in one line.
    QVERIFY2(lines.size() == 6, qPrintable(lines.join(QLatin1Char('|'))));
    // The count includes the title under a second, although that title gets no line of its own.
    QCOMPARE(lines.at(0), QStringLiteral("Find 4 titles."));
    // The titles follow mode 1, longest first. The prefix accepts 10 to 19 seconds for title 2,
    // which lasts about 12, and the two after it must be under 10, so small differences in length
    // do no harm.
    QVERIFY(lines.at(1).startsWith(QLatin1String("Title 2 , 00:00:1")));
    QVERIFY(lines.at(2).startsWith(QLatin1String("Title 4 , 00:00:0")));
    QVERIFY(lines.at(3).startsWith(QLatin1String("Title 1 , 00:00:0")));
    QCOMPARE(lines.at(4), QDir(m_disc).dirName());
    QVERIFY(lines.at(5).startsWith(QLatin1String("Time used: ")));
}

// All four combinations are tried, since the two switches must work independently of each other.
void TstDvdLoading::thumbnailsFollowTheProductValues_data()
{
    QTest::addColumn<bool>("titles");
    QTest::addColumn<bool>("chapters");
    QTest::newRow("none") << false << false;
    QTest::newRow("titles only") << true << false;
    QTest::newRow("chapters only") << false << true;
    QTest::newRow("both") << true << true;
}

void TstDvdLoading::thumbnailsFollowTheProductValues()
{
    QFETCH(bool, titles);
    QFETCH(bool, chapters);
    // Set before the model and the load, as the loader decides while reading whether to take a
    // picture from the disc.
    JoProductInfo::instance()->setExtendParam(QStringLiteral("isShowTitleThumbnail"), titles ? "1" : "0");
    JoProductInfo::instance()->setExtendParam(QStringLiteral("isShowChapterThumbnail"), chapters ? "1" : "0");
    auto model = newModel();
    QVERIFY(loadMainDisc(*model, 2));
    MvDVDTitleItem* title = titleWithPath(model->getDVDItem(), QStringLiteral("udvd:%1/2").arg(m_disc));
    QVERIFY(title);
    // 101 is the model's generic video picture, 109 its chapter picture; 80 a disc picture
    // kept at the list's size.
    QCOMPARE(title->thumbnail().width(), titles ? 80 : 101);
    MvDVDChapterItemContainer* container = title->chapterContainer();
    QVERIFY(container);
    QCOMPARE(container->itemCount(), 3);
    for (int row = 0; row < container->itemCount(); ++row) {
        Item* chapter = container->item(row);
        QCOMPARE(chapter->thumbnail().width(), chapters ? 80 : 109);
        // The disc's lengths stand either way.
        QVERIFY(qAbs(chapter->input()->mediaInfo.duration - 4.0) < 0.5);
        QCOMPARE(chapter->input()->mediaInfo.audioStreamCount, 1);
    }
}

void TstDvdLoading::replacingRemovesTitlesFromMergedItems()
{
    auto model = newModel();
    QVERIFY(loadMainDisc(*model, 2));
    Item* disc = model->getDVDItem();
    // The merged item is a second row at the top, next to the disc, and is made from the first two
    // titles. The disc keeps its own titles.
    QVERIFY(model->appendMergedItem({ model->itemIndex(disc->item(0), 0), model->itemIndex(disc->item(1), 0) }));
    QCOMPARE(model->rootItem()->itemCount(), 2);
    MvVideoModelItem* focus = nullptr;
    QVERIFY(model->removeIndex(model->itemIndex(disc, 0), focus));
    QVERIFY(!model->getDVDItem());
    // The merged titles still read through the reader.
    QVERIFY(model->hasDVDItem());
    QVERIFY(model->dvdInfoReader());

    JoScriptedMessageAnswerer answers({ QDialogButtonBox::Yes });
    DialogScript script;
    QVERIFY(model->appendDVDFolder(DvdFixtures::twoAudioDisc(), false, m_mp4, nullptr, false, 1));
    // The question is asked although no disc row is left, because the merged titles still belong
    // to the old DVD. After the Yes they go too, and the new disc is the only row.
    QCOMPARE(answers.count(), 1);
    QCOMPARE(model->rootItem()->itemCount(), 1);
    QCOMPARE(model->rootItem()->item(0), model->getDVDItem());
}

void TstDvdLoading::titleRecordConvertsWithTheChosenTrack()
{
    auto model = newModel();
    DialogScript script;
    QVERIFY(model->appendDVDFolder(DvdFixtures::twoAudioDisc(), false, m_mp4, nullptr, false, 1));
    Item* title = model->getDVDItem()->item(0);
    const AVFileMediaInfo& info = title->input()->mediaInfo;
    // Moves the choice away from the first track, which is the default. This track is mono, so the
    // channel count of the result is compared with 1 below.
    QVERIFY(title->setAudioTrack(info.audioStreams[1].streamId));

    QTemporaryDir out;
    QVERIFY(out.isValid());
    const QString target = out.filePath(QStringLiteral("title.mp4"));
    COOutput output;
    // The record is a plain structure without default values, so it is cleared before the fields
    // that matter here are filled in.
    std::memset(&output, 0, sizeof(output));
    copyRecordString(output.filePath, (QStringLiteral("ufile:") + target).toUtf8());
    copyRecordString(output.formatName, QByteArray("mp4"));
    copyRecordString(output.videoCodecName, QByteArray("libx264"));
    copyRecordString(output.audioCodecName, QByteArray("aac"));
    output.width = 320;
    output.height = 240;
    output.frameRate = -1;
    MediaConverter converter;
    bool stopped = false;
    bool failed = false;
    connect(&converter, &MediaConverter::convertStopped, this, [&](bool error, bool canceled) {
        stopped = true;
        failed = error || canceled;
    });
    QVERIFY(converter.Init(QString(), false, QSize(), 0));
    QVERIFY(converter.AddTask(&output, title->input()));
    QVERIFY(converter.Start());
    // Keeps the event loop running, for at most a minute, because the conversion goes on in the
    // background and reports through a signal.
    QTRY_VERIFY_WITH_TIMEOUT(stopped, 60000);
    QVERIFY(!failed);
    const MediaFacts facts = MediaFacts::read(target);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    QVERIFY(qAbs(facts.duration() - 4.0) < 0.5);
    QCOMPARE(facts.stream(QStringLiteral("audio"), 0).value(QStringLiteral("channels")).toInt(), 1);
}

// The subpicture stream of a title goes into a Matroska output as a track of its own, in the
// language the disc's title set gives it.
void TstDvdLoading::titleSubpictureIsKeptInMatroska()
{
    auto model = newModel();
    DialogScript script;
    const QString root = DvdFixtures::subpictureDisc();
    // This disc is not built in initTestCase(), so a failure to make it is reported here with its
    // reason.
    QVERIFY2(!root.isEmpty(), qPrintable(DvdFixtures::lastError()));
    QVERIFY(model->appendDVDFolder(root, false, m_mp4, nullptr, false, 1));
    Item* title = model->getDVDItem()->item(0);
    QVERIFY(title);
    const AVFileMediaInfo& info = title->input()->mediaInfo;
    QCOMPARE(info.subtitleStreamCount, 1);
    // The disc uses two-letter language codes. Matroska's language tag uses three letters, so "fr"
    // has to come back as "fre" at the end.
    QCOMPARE(recordString(info.subtitleStreams[0].language), QStringLiteral("fr"));

    QTemporaryDir out;
    QVERIFY(out.isValid());
    const QString target = out.filePath(QStringLiteral("title.mkv"));
    COOutput output;
    std::memset(&output, 0, sizeof(output));
    copyRecordString(output.filePath, (QStringLiteral("ufile:") + target).toUtf8());
    copyRecordString(output.formatName, QByteArray("matroska"));
    copyRecordString(output.videoCodecName, QByteArray("libx264"));
    copyRecordString(output.audioCodecName, QByteArray("aac"));
    output.width = 320;
    output.height = 240;
    output.frameRate = -1;
    MediaConverter converter;
    bool stopped = false;
    bool failed = false;
    QString log;
    // The converter's log serves twice: it is printed if the conversion fails, and its line about
    // the kept subtitle is checked at the end.
    connect(&converter, &MediaConverter::gotOutputLog, this, [&log](const QString& line) { log += line + QLatin1Char('\n'); });
    connect(&converter, &MediaConverter::convertStopped, this, [&](bool error, bool canceled) {
        stopped = true;
        failed = error || canceled;
    });
    QVERIFY(converter.Init(QString(), false, QSize(), 0));
    QVERIFY(converter.AddTask(&output, title->input()));
    QVERIFY(converter.Start());
    QTRY_VERIFY_WITH_TIMEOUT(stopped, 60000);
    QVERIFY2(!failed, qPrintable(log));
    const MediaFacts facts = MediaFacts::read(target);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    QCOMPARE(facts.streamCount(QStringLiteral("subtitle")), 1);
    const QJsonObject subtitle = facts.stream(QStringLiteral("subtitle"), 0);
    // The stream keeps the DVD's own subtitle format, so it was copied and not converted to
    // another one.
    QCOMPARE(subtitle.value(QStringLiteral("codec_name")).toString(), QStringLiteral("dvd_subtitle"));
    QCOMPARE(MediaFacts::tag(subtitle, QStringLiteral("language")), QStringLiteral("fre"));
    QVERIFY2(log.contains(QStringLiteral("(dvd_subtitle) is kept as it is.")), qPrintable(log));
}

void TstDvdLoading::titleRowsAndChapterRows()
{
    auto model = newModel();
    QVERIFY(loadMainDisc(*model, 2));
    Item* disc = model->getDVDItem();
    MvDVDTitleItem* title = titleWithPath(disc, QStringLiteral("udvd:%1/2").arg(m_disc));
    QVERIFY(title);
    MvDVDChapterItemContainer* chapters = title->chapterContainer();
    // With a single output the title does not show an output row, so the chapters are its only
    // child, at row 0.
    QCOMPARE(title->itemCount(), 1);
    QCOMPARE(title->item(0), chapters);
    QCOMPARE(title->itemIndex(chapters), 0);
    // Rows outside the range give null, and an item that is not a child gives -1, so callers can
    // probe without asking for the count first.
    QVERIFY(!title->item(1));
    QVERIFY(!title->item(-1));
    QCOMPARE(title->itemIndex(disc), -1);

    // A second output makes the output container appear at row 0 and pushes the chapters to row 1.
    // Row numbers held from before are stale after this.
    QVERIFY(model->addItemOutput(model->itemIndex(title, 0)));
    QCOMPARE(title->itemCount(), 2);
    QCOMPARE(title->item(0)->itemType(), Item::Type_MediaOutputItemContainer);
    QCOMPARE(title->item(1), chapters);
    QCOMPARE(title->itemIndex(chapters), 1);
    QVERIFY(!title->item(2));

    // The "Chapters" row: a name and nothing else.
    const QString key = QLatin1String(Item::mvvideo_column_name);
    QCOMPARE(chapters->data(key, Qt::DisplayRole).toString(), QStringLiteral("Chapters"));
    QVERIFY(!chapters->data(key, Qt::DecorationRole).isValid());
    QVERIFY(!chapters->data(key, Qt::ToolTipRole).isValid());
    QVERIFY(!chapters->data(key, Qt::CheckStateRole).isValid());
    QCOMPARE(chapters->flags(key), Qt::NoItemFlags);
    QVERIFY(chapters->isContainDVDItem());

    // A single-chapter title with two outputs shows only its output container.
    MvDVDTitleItem* single = titleWithPath(disc, QStringLiteral("udvd:%1/1").arg(m_disc));
    QVERIFY(model->addItemOutput(model->itemIndex(single, 0)));
    QCOMPARE(single->itemCount(), 1);
    QCOMPARE(single->item(0)->itemType(), Item::Type_MediaOutputItemContainer);
}

void TstDvdLoading::checkStatesFollowChapters()
{
    auto model = newModel();
    QVERIFY(loadMainDisc(*model, 2));
    Item* disc = model->getDVDItem();
    MvDVDTitleItem* title = titleWithPath(disc, QStringLiteral("udvd:%1/2").arg(m_disc));
    MvDVDChapterItemContainer* chapters = title->chapterContainer();
    QCOMPARE(title->checkState(), Qt::Checked);

    // The change goes both ways: down to the chapters and the output, and up to the disc, which
    // becomes partial because its other titles are still checked.
    title->setCheckState(Qt::Unchecked);
    for (int row = 0; row < chapters->itemCount(); ++row)
        QCOMPARE(chapters->item(row)->checkState(), Qt::Unchecked);
    QCOMPARE(title->outputItem(0)->checkState(), Qt::Unchecked);
    QCOMPARE(disc->checkState(), Qt::PartiallyChecked);

    title->setCheckState(Qt::Checked);
    // One chapter out of three is cleared, so the container and the title above it must both turn
    // partial.
    chapters->item(1)->setCheckState(Qt::Unchecked);
    QCOMPARE(chapters->checkState(), Qt::PartiallyChecked);
    QCOMPARE(title->checkState(), Qt::PartiallyChecked);

    // Goes through setData(), as a view does, and has to reach chapters three levels down. The
    // value is passed as an int, the usual form for Qt::CheckStateRole.
    disc->setData(QLatin1String(Item::mvvideo_column_name), int(Qt::Checked), Qt::CheckStateRole);
    QCOMPARE(chapters->item(1)->checkState(), Qt::Checked);
    QCOMPARE(title->checkState(), Qt::Checked);
}

void TstDvdLoading::sortByNumberIsNumeric()
{
    auto model = newModel();
    // A disc built by hand and not put into the model. It is declared after the model so that it
    // is destroyed first.
    MvDVDItem disc(model.get());
    AVFileMediaInfo info;
    std::memset(&info, 0, sizeof(info));
    info.hasVideo = 1;
    info.width = 720;
    info.height = 480;
    // The two lists belong together by position: title 10 lasts 5 seconds, title 2 lasts 30 and
    // title 1 lasts 12. The titles are added in an order that neither sort should leave as it is.
    const QList<int> ids{ 10, 2, 1 };
    const QList<double> seconds{ 5.0, 30.0, 12.0 };
    for (int i = 0; i < ids.size(); ++i) {
        auto* title = new MvDVDTitleItem(model.get(), &disc);
        info.duration = seconds.at(i);
        title->initMediaItem(QStringLiteral("HOLIDAY"), QStringLiteral("udvd:/films/holiday//%1").arg(ids.at(i)),
                             m_mp4, &info, QImage(), false);
        disc.appendItem(title);
    }
    disc.sortByNumber();
    // Compared as text, the ids would come out as 1, 10, 2. Compared as numbers they give 1, 2,
    // 10.
    QCOMPARE(titlePaths(&disc), QStringList({ QStringLiteral("udvd:/films/holiday//1"),
                                              QStringLiteral("udvd:/films/holiday//2"),
                                              QStringLiteral("udvd:/films/holiday//10") }));
    disc.sortByDuration();
    // Longest first: 30 seconds for title 2, 12 for title 1 and 5 for title 10.
    QCOMPARE(titlePaths(&disc), QStringList({ QStringLiteral("udvd:/films/holiday//2"),
                                              QStringLiteral("udvd:/films/holiday//1"),
                                              QStringLiteral("udvd:/films/holiday//10") }));
    auto* first = qobject_cast<MvDVDTitleItem*>(disc.item(0));
    // The output name follows the title's id on the disc and not its row, so title 2 keeps its
    // number although it now stands first.
    QCOMPARE(first->outputItem(0)->baseName(), QStringLiteral("HOLIDAY_Title_2"));
}

// Types 1 and 3 show the same two buttons, but the navigator button means mode 1 in the first and
// mode 3 in the other. The names of the visible buttons are listed in the order in which the test
// asks for them.
void TstDvdLoading::modeDialogOffersTheTypesChoices_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("setMode");
    QTest::addColumn<QString>("visible");
    QTest::addColumn<int>("mode");
    QTest::newRow("type 1, mode 1") << QStringLiteral("1") << 1 << QStringLiteral("radNavMode,radParserMode") << 1;
    QTest::newRow("type 1, mode 2") << QStringLiteral("1") << 2 << QStringLiteral("radNavMode,radParserMode") << 2;
    QTest::newRow("type 0 counts as 1") << QStringLiteral("0") << 2 << QStringLiteral("radNavMode,radParserMode") << 2;
    QTest::newRow("type 2, fast") << QStringLiteral("2") << 1 << QStringLiteral("rBtnDeepMode,rBtnFastMode") << 1;
    QTest::newRow("type 2, deep") << QStringLiteral("2") << 3 << QStringLiteral("rBtnDeepMode,rBtnFastMode") << 3;
    QTest::newRow("type 3, navigator") << QStringLiteral("3") << 3 << QStringLiteral("radNavMode,radParserMode") << 3;
    QTest::newRow("type 3, parser") << QStringLiteral("3") << 2 << QStringLiteral("radNavMode,radParserMode") << 2;
}

void TstDvdLoading::modeDialogOffersTheTypesChoices()
{
    QFETCH(QString, type);
    QFETCH(int, setMode);
    QFETCH(QString, visible);
    QFETCH(int, mode);
    // Set before the dialog is constructed, so that it can be read at any point of its setup.
    JoProductInfo::instance()->setExtendParam(QStringLiteral("DVDLoadingModeType"), type);
    MvDVDParserModeDlg dialog;
    dialog.setMode(setMode);
    // The dialog has to be shown, because isVisible() is false for the children of a hidden window
    // whatever their own state.
    dialog.show();
    QStringList shown;
    // All four buttons must exist for every type, as the search result is used unchecked. The type
    // decides which of them are visible.
    for (const char* name : { "radNavMode", "radParserMode", "rBtnDeepMode", "rBtnFastMode" }) {
        if (dialog.findChild<QRadioButton*>(QLatin1String(name))->isVisible())
            shown << QLatin1String(name);
    }
    QCOMPARE(shown.join(QLatin1Char(',')), visible);
    QCOMPARE(dialog.mode(), mode);
    QVERIFY(dialog.isShowAgain());
    dialog.findChild<QCheckBox*>(QStringLiteral("chkBoxHide"))->click();
    QVERIFY(!dialog.isShowAgain());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select DVD Loading Mode"));
}

void TstDvdLoading::progressDialogOnlyAsksToCancel()
{
    MvAddDVDProcessingDlg dialog;
    QSignalSpy canceled(&dialog, &MvAddDVDProcessingDlg::userCanceled);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("labelBDInfo"))->isVisible());
    QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("lblScan"))->isVisible());
    dialog.setAddDVDProcessingInfo(QStringLiteral("Loading DVD..."));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("labelInfo"))->text(), QStringLiteral("Loading DVD..."));
    dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    // The button only sends the signal. The dialog stays open, because the loader may need some
    // time to stop and it is up to the load to end the dialog.
    QCOMPARE(canceled.count(), 1);
    QVERIFY(dialog.isVisible());
    // Closing the window counts as a wish to cancel as well and does not hide the dialog.
    dialog.close();
    QVERIFY(dialog.isVisible());
    QCOMPARE(canceled.count(), 1);   // already canceled: closing asks nothing more
    // Swaps the two parts of the dialog: the scan display goes and the label hidden until now
    // appears.
    dialog.setBDMode();
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("labelBDInfo"))->isVisible());
    QVERIFY(!dialog.findChild<QWidget*>(QStringLiteral("lblScan"))->isVisible());
    // accept() does hide the dialog, unlike the button and close(), so this is a way for the code
    // that runs the load to end it.
    dialog.accept();
    QVERIFY(!dialog.isVisible());
}

// Creates a QApplication, which the dialogs need, and runs the slots. The include after it is
// required because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TstDvdLoading)
#include "tst_dvd_loading.moc"
