/*
 * Drives trim items, rows cut from one source into segments, through a real list model and checks
 * their names, outputs, conversion records and check states. A test gets a fresh model from
 * newModel(), appends a short clip, cuts it with appendTrim(), acts through the model or the item,
 * and then reads back names, packed input records and signal counts. The profile model, the
 * thumbnail provider and the temporary folders are shared by the tests; the model and the tester
 * attached to it are replaced for each one. Pieces are (start, end) in seconds, and the start
 * doubles as a segment's identity, because names are renumbered by position.
 */
#include "trimdeletionlog.h"
#include "trimdiscmediaitem.h"
#include "trimfixtures.h"
#include "trimgroupitem.h"

#include "model/mvmediainputitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvmediaoutputitemcontainer.h"
#include "editing/mvtrimitem.h"
#include "editing/mvtrimmediaitem.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"

#include "framework/joresourcemgr.h"
#include "framework/josettings.h"
#include "engine/mediarecords.h"
#include "profiles/mvprofilemodel.h"
#include "support/solidthumbnailprovider.h"
#include "support/testmedia.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Item = MvVideoModelItem;
using TrimFixtures::fieldValue;
using Pieces = QList<QPair<double, double>>;

namespace {

// The list has no length beside it when it goes to setShownColumns(), so the null at the end marks
// where it stops. A new column goes in front of it.
const char* const kColumns[] = {
    Item::mvvideo_column_name, Item::mvvideo_column_duration,
    Item::mvvideo_column_trimmed_length, Item::mvvideo_column_profile,
    Item::mvvideo_column_output, Item::mvvideo_column_3dflags, nullptr
};

// Both profiles are looked up by these exact names. initTestCase() stops the run if either is
// missing, so a renamed profile shows up there and not as odd failures in later tests.
const QString kMp4 = QStringLiteral("MP4 Video (H.264 + AAC)");
const QString kSideBySide = QStringLiteral("3D Side by Side (MP4)");

// The column constants are plain char strings, while data(), setData() and flags() of the items
// take a QString.
QString key(const char* column)
{
    return QString::fromLatin1(column);
}

// Collected in row order, so comparing with a list checks the numbering and the positions
// together.
QStringList segmentNames(MvTrimItem* trim)
{
    QStringList names;
    for (int row = 0; row < trim->itemCount(); ++row)
        names.append(trim->item(row)->name());
    return names;
}

// Casts without a check: each row has to be a media item with a first output, which holds for
// segments of merged items too, as they keep an output item that is not used.
QStringList segmentOutputNames(MvTrimItem* trim)
{
    QStringList names;
    for (int row = 0; row < trim->itemCount(); ++row)
        names.append(qobject_cast<MvMediaItem*>(trim->item(row))->outputItem(0)->baseName());
    return names;
}

// The start tells segments apart after a move or removal, when their names no longer do. This
// works as long as a test gives its pieces different starts.
QList<double> segmentStarts(MvTrimItem* trim)
{
    QList<double> starts;
    for (int row = 0; row < trim->itemCount(); ++row)
        starts.append(trim->item(row)->input()->trimStart);
    return starts;
}

} // namespace

// Qt Test calls the private slots by name. A slot ending in _data fills the table for the slot
// without that ending, which then runs once per row, with init() and cleanup() around each run.
class TstTrimItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Names
    void trimNamesAreNumbered();
    void discSourcesNameTheirDisc_data();
    void discSourcesNameTheirDisc();
    void segmentsRenamedAfterMoves_data();
    void segmentsRenamedAfterMoves();
    void segmentsRenamedAfterRemoval();
    void editedOutputNameSurvivesRenaming();

    // Adding and replacing
    void appendTrimItemTakesOnlyTrimItems();
    void editTrimItemKeepsTheOldItem();
    void editTrimItemThroughASegment();
    void editTrimItemRefuses_data();
    void editTrimItemRefuses();
    void editTrimItemOutputs_data();
    void editTrimItemOutputs();

    // Segments
    void segmentInitialisation_data();
    void segmentInitialisation();
    void segmentKeepsPreviousOutput();
    void segmentOutputBaseName_data();
    void segmentOutputBaseName();

    // Merged and not merged
    void unmergedRowLeavesOutputsToSegments();
    void mergedRowSumsItsSegments();
    void mergedSegmentsHaveNoOutputs();
    void mergedProfileReachesEverySegment();
    void mergedTakesOnly3DEdits_data();
    void mergedTakesOnly3DEdits();
    void mergedWithoutProfileCannotConvert();
    void checkStates();

private:
    // The model stays owned by m_model: the pointer is good until the next newModel() or
    // cleanup().
    MvVideoModel* newModel();
    // Answers null when the trim item cannot be made or is refused. A test checks that itself,
    // since a QVERIFY in here would leave just the helper and not the test.
    MvTrimItem* appendTrim(MvVideoModel* model, MvVideoModelItem* source, bool merge,
                           const Pieces& pieces, const QString& profile = kMp4);
    QModelIndex profile(const QString& name) const;

    QTemporaryDir m_storage;
    QTemporaryDir m_media;
    QString m_movie;
    // Declared before the model, as is the thumbnail provider: members are destroyed in reverse
    // order, and the model has been given pointers to both.
    std::unique_ptr<MvProfileModel> m_profiles;
    SolidThumbnailProvider m_thumbnails;
    std::unique_ptr<MvVideoModel> m_model;
    // Watches m_model, so it has to go before it. Its place as the last member ensures that at
    // destruction; newModel() and cleanup() do it by hand.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

// A failed check in here makes Qt Test skip the test functions, so they can rely on the clip and
// on both profiles being there.
void TstTrimItems::initTestCase()
{
    QVERIFY(m_storage.isValid());
    QVERIFY(m_media.isValid());
    // Comes before the profile model is created, so that the settings already point to the
    // temporary folder by then.
    JoSettings::setStorageDir(m_storage.path());
    // Fixes the base name to "movie", from which the expected names are built: "Clip-movie",
    // "movie-Segment 1", "movie-Segment 1.mp4".
    m_movie = TrimFixtures::namedClip(m_media.path(), QStringLiteral("movie.mp4"));
    QVERIFY2(!m_movie.isEmpty(), qPrintable(TestMedia::lastError()));
    m_profiles = std::make_unique<MvProfileModel>();
    QVERIFY(profile(kMp4).isValid());
    QVERIFY(profile(kSideBySide).isValid());
}

// Both settings are static and outlive a test, so they are put back to known values before each
// run, whatever the one before left behind.
void TstTrimItems::init()
{
    JoSettings::setStorageDir(m_storage.path());
    JoResourceMgr::setZoomDPIOverride(1.0);
}

// Runs also after a failed check, which leaves the test function early. Raw item pointers a test
// took from the tree must not be used beyond this point.
void TstTrimItems::cleanup()
{
    m_tester.reset();
    m_model.reset();
}

MvVideoModel* TstTrimItems::newModel()
{
    // The old tester goes first: the assignment below destroys the model it is watching.
    m_tester.reset();
    m_model = std::make_unique<MvVideoModel>();
    m_model->setProfileModel(m_profiles.get());
    m_model->setThumbnailProvider(&m_thumbnails);
    m_model->setShownColumns(kColumns);
    // Checks the model's signals and indexes on each change from here on and reports a breach as a
    // failure of the running test. It is attached while the list is still empty, so it sees the
    // first insertion too.
    m_tester = std::make_unique<QAbstractItemModelTester>(
        m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    return m_model.get();
}

MvTrimItem* TstTrimItems::appendTrim(MvVideoModel* model, MvVideoModelItem* source, bool merge,
                                     const Pieces& pieces, const QString& profileName)
{
    // The trim item is complete, segments included, before it enters the list, so the model
    // announces one new top-level row.
    MvTrimItem* trim = TrimFixtures::makeTrim(*model, source, merge, profile(profileName), pieces);
    // A refused item still belongs to the caller and has to be deleted here. After a success the
    // model owns it, and the returned pointer is just for looking.
    if (trim && !model->appendTrimItem(trim)) {
        delete trim;
        return nullptr;
    }
    return trim;
}

QModelIndex TstTrimItems::profile(const QString& name) const
{
    return TrimFixtures::profileIndex(*m_profiles, name);
}

// ---- Names --------------------------------------------------------------------------------

void TstTrimItems::trimNamesAreNumbered()
{
    MvVideoModel* model = newModel();
    MvVideoItem* movie = TrimFixtures::appendFile(*model, m_movie, profile(kMp4));
    QVERIFY(movie);

    // Two trims of the same source: the first gets the plain name, the second the number. The
    // number goes into the base name as well, so the segments of the two do not share names:
    // "movie-Segment 1" against "movie(1)-Segment 1".
    MvTrimItem* first = appendTrim(model, movie, false, { { 0, 1 }, { 1, 2 } });
    MvTrimItem* second = appendTrim(model, movie, true, { { 0, 1 }, { 1, 2 } });
    QVERIFY(first && second);
    QCOMPARE(first->name(), QStringLiteral("Clip-movie"));
    QCOMPARE(first->baseName(), QStringLiteral("movie"));
    QCOMPARE(second->name(), QStringLiteral("Clip-movie(1)"));
    QCOMPARE(second->baseName(), QStringLiteral("movie(1)"));
    QCOMPARE(segmentNames(first),
             QStringList({ QStringLiteral("movie-Segment 1"), QStringLiteral("movie-Segment 2") }));
    QCOMPARE(segmentNames(second), QStringList({ QStringLiteral("movie(1)-Segment 1"),
                                                 QStringLiteral("movie(1)-Segment 2") }));
    // An unedited output takes the name of its segment, even in a merged item, where that output
    // is not used.
    QCOMPARE(segmentOutputNames(second), segmentNames(second));
    // The merged output is named after the item.
    QCOMPARE(second->mergedOutputItem()->baseName(), QStringLiteral("Clip-movie(1)"));
    QCOMPARE(TrimFixtures::rowNames(*model),
             QStringList({ QStringLiteral("movie"), QStringLiteral("Clip-movie"),
                           QStringLiteral("Clip-movie(1)") }));

    // The first free name wins: a third trim after the first left takes its name again.
    MvVideoModelItem* focus = nullptr;
    // From here on "Clip-movie" is free while "Clip-movie(1)" is still taken, so a name made by
    // counting the trims would come out differently from one made by searching for a gap. The
    // pointer first is not used again.
    QVERIFY(model->removeIndex(TrimFixtures::indexOf(*model, first), focus));
    MvTrimItem* third = appendTrim(model, movie, false, { { 0, 2 } });
    QVERIFY(third);
    QCOMPARE(third->name(), QStringLiteral("Clip-movie"));
}

// The kind travels as an int, which QTest can store in a column without the enum being registered
// as a metatype. The CUE row has no sheet name in its result, although its sheet is called MY_CUE.
void TstTrimItems::discSourcesNameTheirDisc_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");

    QTest::newRow("DVD title") << int(Item::Type_DVDTitle) << "Clip-MY_DVD_Title 1";
    QTest::newRow("DVD chapter") << int(Item::Type_DVDChapter) << "Clip-MY_DVD_Chapter 1";
    QTest::newRow("Blu-ray playlist") << int(Item::Type_BDMediaItem) << "Clip-MY_BD_Playlist 1";
    QTest::newRow("CUE track") << int(Item::Type_CUEMediaItem) << "Clip-Track 1";
}

// A title or playlist is prefixed with its disc's name; a chapter with the DVD three levels up.
void TstTrimItems::discSourcesNameTheirDisc()
{
    QFETCH(int, kind);
    QFETCH(QString, expected);
    MvVideoModel* model = newModel();
    // The info is copied out by value before the probing item is deleted. The disc items below are
    // all filled from this one probe of the clip, so the test needs no real disc.
    const AVFileMediaInfo info = [&] {
        MvVideoItem* probe = TrimFixtures::loadFile(*model, m_movie, QModelIndex());
        const AVFileMediaInfo result = probe->input()->mediaInfo;
        delete probe;
        return result;
    }();

    MvVideoModelItem* source = nullptr;
    const auto type = Item::ItemType(kind);
    // Makes an item that reports a disc kind but holds the clip's path and media info, so that a
    // piece can be cut from it like from a file. It has no parent until the caller appends it.
    auto discMedia = [&](Item::ItemType itemType, const QString& name) {
        auto* item = new TrimDiscMediaItem(model, itemType, name);
        item->inputItem()->loadFromInfo(m_movie, info, QImage(), false);
        return item;
    };
    // The chapter row needs the title as well: the way up from a chapter is chapter container,
    // title, DVD. Both kinds therefore build the same tree and differ in which item serves as the
    // source.
    if (type == Item::Type_DVDTitle || type == Item::Type_DVDChapter) {
        auto* dvd = new TrimGroupItem(model, Item::Type_DVDItem, QStringLiteral("MY_DVD"));
        TrimDiscMediaItem* title = discMedia(Item::Type_DVDTitle, QStringLiteral("Title 1"));
        dvd->appendItem(title);
        TrimDiscMediaItem* chapter = discMedia(Item::Type_DVDChapter, QStringLiteral("Chapter 1"));
        // The container exists because this item is of the DVD title kind; for the other kinds
        // chapterContainer() is null.
        title->chapterContainer()->appendItem(chapter);
        // The disc goes into the list with its rows already below it. The source has to be in the
        // tree before the trim is made, as its name is built from its ancestors.
        QVERIFY(model->rootItem()->insertChildItem(dvd, -1));
        source = type == Item::Type_DVDTitle ? static_cast<MvVideoModelItem*>(title) : chapter;
    } else if (type == Item::Type_BDMediaItem) {
        auto* bd = new TrimGroupItem(model, Item::Type_BDItem, QStringLiteral("MY_BD"));
        source = discMedia(type, QStringLiteral("Playlist 1"));
        bd->appendItem(source);
        QVERIFY(model->rootItem()->insertChildItem(bd, -1));
    } else {
        auto* cue = new TrimGroupItem(model, Item::Type_CUEItem, QStringLiteral("MY_CUE"));
        source = discMedia(type, QStringLiteral("Track 1"));
        cue->appendItem(source);
        QVERIFY(model->rootItem()->insertChildItem(cue, -1));
    }

    MvTrimItem* trim = appendTrim(model, source, false, { { 0, 1 } });
    QVERIFY(trim);
    QCOMPARE(trim->name(), expected);
    // Dropping the five characters of "Clip-" leaves the base name: "Clip-Track 1" becomes "Track
    // 1", and the first segment is "Track 1-Segment 1".
    QCOMPARE(trim->item(0)->name(), expected.mid(5) + QStringLiteral("-Segment 1"));
}

// The segments start at 0, 1 and 0.5. Moving row 2 to the top gives 0.5, 0, 1 and answers 0, the
// new row; moving row 0 up is impossible, answers -1 and leaves 0, 1, 0.5.
void TstTrimItems::segmentsRenamedAfterMoves_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QList<double>>("starts"); // the segments, by their start, afterwards

    QTest::newRow("third to the top") << "top" << 2 << 0 << QList<double>{ 0.5, 0, 1 };
    QTest::newRow("third up") << "up" << 2 << 1 << QList<double>{ 0, 0.5, 1 };
    QTest::newRow("first down") << "down" << 0 << 1 << QList<double>{ 1, 0, 0.5 };
    QTest::newRow("first to the bottom") << "bottom" << 0 << 2 << QList<double>{ 1, 0.5, 0 };
    QTest::newRow("first up") << "up" << 0 << -1 << QList<double>{ 0, 1, 0.5 };
    QTest::newRow("last down") << "down" << 2 << -1 << QList<double>{ 0, 1, 0.5 };
}

// Positions and numbers match again after every move, for the names and the output names.
void TstTrimItems::segmentsRenamedAfterMoves()
{
    QFETCH(QString, move);
    QFETCH(int, row);
    QFETCH(int, answer);
    QFETCH(QList<double>, starts);
    MvVideoModel* model = newModel();
    MvVideoItem* movie = TrimFixtures::appendFile(*model, m_movie, profile(kMp4));
    // The third piece overlaps the first two. That is allowed, and its start of 0.5 keeps the
    // three distinguishable.
    MvTrimItem* trim = appendTrim(model, movie, false, { { 0, 1 }, { 1, 2 }, { 0.5, 1.5 } });
    QVERIFY(trim);
    // Created after the trim is built, so it counts just the signals of the move.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

    const QModelIndex index = TrimFixtures::indexOf(*model, trim->item(row));
    // Neither a row nor the -1 of a refused move, so it cannot pass for an answer from the table.
    int moved = -2;
    if (move == QLatin1String("top"))
        moved = model->moveTop(index);
    else if (move == QLatin1String("up"))
        moved = model->moveUp(index);
    else if (move == QLatin1String("down"))
        moved = model->moveDown(index);
    else
        moved = model->moveBottom(index);
    QCOMPARE(moved, answer);
    QCOMPARE(segmentStarts(trim), starts);
    const QStringList expected{ QStringLiteral("movie-Segment 1"),
                                QStringLiteral("movie-Segment 2"),
                                QStringLiteral("movie-Segment 3") };
    // The expected names are the same in all rows of the table: the numbers belong to the
    // positions, not to the segments that moved.
    QCOMPARE(segmentNames(trim), expected);
    QCOMPARE(segmentOutputNames(trim), expected);
    QCOMPARE(TrimFixtures::rowNames(*model, trim), expected);
    // A refused move has renamed nothing, so views must not be told of changed data.
    if (answer == -1)
        QCOMPARE(changed.count(), 0);
}

void TstTrimItems::segmentsRenamedAfterRemoval()
{
    MvVideoModel* model = newModel();
    MvVideoItem* movie = TrimFixtures::appendFile(*model, m_movie, profile(kMp4));
    MvTrimItem* trim = appendTrim(model, movie, false, { { 0, 1 }, { 1, 2 }, { 0.5, 1.5 } });
    QVERIFY(trim);

    MvVideoModelItem* focus = nullptr;
    QVERIFY(model->removeIndex(TrimFixtures::indexOf(*model, trim->item(0)), focus));
    // The segment starting at 0 is gone and the other two keep their order. The one that was
    // "movie-Segment 2" is now number 1.
    QCOMPARE(segmentStarts(trim), QList<double>({ 1, 0.5 }));
    QCOMPARE(segmentNames(trim),
             QStringList({ QStringLiteral("movie-Segment 1"), QStringLiteral("movie-Segment 2") }));
    // The focus goes to the segment that moved up into the removed row, not to the parent.
    QCOMPARE(focus, trim->item(0));
}

// The user's own output name stays; the segment's name follows its position.
void TstTrimItems::editedOutputNameSurvivesRenaming()
{
    MvVideoModel* model = newModel();
    MvVideoItem* movie = TrimFixtures::appendFile(*model, m_movie, profile(kMp4));
    MvTrimItem* trim = appendTrim(model, movie, false, { { 0, 1 }, { 1, 2 } });
    QVERIFY(trim);
    auto* second = qobject_cast<MvTrimMediaItem*>(trim->item(1));
    // An edit through the output column is what sets this name apart from a generated one, which
    // the renumbering replaces.
    QVERIFY(second->setData(key(Item::mvvideo_column_output), QStringLiteral("mine"),
                            Qt::EditRole));

    QCOMPARE(model->moveTop(TrimFixtures::indexOf(*model, second)), 0);
    QCOMPARE(second->name(), QStringLiteral("movie-Segment 1"));
    QCOMPARE(second->outputItem(0)->baseName(), QStringLiteral("mine"));
    // The other segment was pushed from row 0 to row 1. Its output was never edited, so it takes
    // the new number, which shows that the exception holds per segment and not for the whole item.
    QCOMPARE(qobject_cast<MvMediaItem*>(trim->item(1))->outputItem(0)->baseName(),
             QStringLiteral("movie-Segment 2"));
}

// ---- Adding and replacing -----------------------------------------------------------------

void TstTrimItems::appendTrimItemTakesOnlyTrimItems()
{
    MvVideoModel* model = newModel();
    // Held by a smart pointer because this item never enters the tree, so the model will not
    // delete it. It also serves as the source of the trim below: a source need not be in the list.
    std::unique_ptr<MvVideoItem> file(TrimFixtures::loadFile(*model, m_movie, profile(kMp4)));
    QVERIFY(file);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    // The call accepts any model item by type, so the kind has to be checked at run time. A
    // refusal must come before the insertion is announced, hence the count of 0.
    QVERIFY(!model->appendTrimItem(file.get()));
    QVERIFY(!model->appendTrimItem(nullptr));
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(model->rowCount(), 0);

    std::unique_ptr<MvTrimItem> trim(
        TrimFixtures::makeTrim(*model, file.get(), false, profile(kMp4), { { 0, 1 } }));
    QVERIFY(trim);
    QVERIFY(model->appendTrimItem(trim.get()));
    QCOMPARE(inserted.count(), 1);
    // Already in the list: refused, nothing moves.
    QVERIFY(!model->appendTrimItem(trim.get()));
    QCOMPARE(model->rowCount(), 1);
    trim.release(); // owned by the model now
}

void TstTrimItems::editTrimItemKeepsTheOldItem()
{
    MvVideoModel* model = newModel();
    MvVideoItem* movie = TrimFixtures::appendFile(*model, m_movie, profile(kMp4));
    MvTrimItem* old = appendTrim(model, movie, false, { { 0, 1 }, { 1, 2 } });
    // The list is now movie, old, after. A row behind the edited one shows whether the replacement
    // takes its place, row 1, or lands at the end.
    MvVideoItem* after = TrimFixtures::appendFile(*model, m_movie, profile(kMp4));
    QVERIFY(old && after);
    TrimDeletionLog log;
    // Counts deletions of the item and of everything below it, so the test can tell an item that
    // was merely taken out from one the model deleted.
    log.watchTree(old, QStringLiteral("old"));

    // As the trim dialog does: the edited item's segments, the second one shortened, and one
    // new piece from the source.
    auto* replacement = new MvTrimItem(model);
    // Takes over the name and the source but no segments: the two appended below are all it has
    // afterwards. The flags say not merged, and do not carry over the merged output.
    QVERIFY(replacement->initFromTrimItem(old, false, false, profile(kMp4)));
    auto* kept = new MvTrimMediaItem(model, replacement);
    // The true carries over the output of the old segment, with its name and profile;
    // segmentKeepsPreviousOutput() checks this in detail.
    QVERIFY(kept->initFromSegment(qobject_cast<MvTrimMediaItem*>(old->item(1)), 1, 2, true,
                                  profile(kMp4)));
    replacement->appendItem(kept);
    auto* added = new MvTrimMediaItem(model, replacement);
    // Cuts from the source held by the trim item, so the replacement has to be initialised before
    // this call.
    QVERIFY(added->initFromTrimItemPiece(replacement, 0, 1, profile(kMp4)));
    replacement->appendItem(added);
    // Still the plain name, although the old item with the same name is in the list at this
    // moment: an edit must not turn "Clip-movie" into "Clip-movie(1)".
    QCOMPARE(replacement->name(), QStringLiteral("Clip-movie"));

    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QVERIFY(model->editTrimItem(old, replacement));
    // The exchange is one removal and one insertion, however many segments the two items have.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(model->rootItem()->item(1), replacement);
    QCOMPARE(model->rootItem()->item(2), after);
    QCOMPARE(segmentNames(replacement),
             QStringList({ QStringLiteral("movie-Segment 1"), QStringLiteral("movie-Segment 2") }));
    // Kept segment first, new piece second: the order of appending decides the numbers, not the
    // time in the source.
    QCOMPARE(segmentStarts(replacement), QList<double>({ 1, 0 }));
    QCOMPARE(fieldValue(replacement->item(1)->input()->trimLength), 1.0);

    // The replaced item is out of the tree but alive: the caller deletes it, once.
    QVERIFY(log.unexpected({}).isEmpty());
    QCOMPARE(model->rootItem()->itemIndex(old), -1);
    QCOMPARE(old->itemCount(), 2);
    delete old;
    // Naming the top label is enough: unexpected() then wants exactly one deletion for it and for
    // everything labelled below it.
    QCOMPARE(log.unexpected({ QStringLiteral("old") }), QStringList());
}

void TstTrimItems::editTrimItemThroughASegment()
{
    MvVideoModel* model = newModel();
    MvVideoItem* movie = TrimFixtures::appendFile(*model, m_movie, profile(kMp4));
    MvTrimItem* old = appendTrim(model, movie, true, { { 0, 1 } });
    QVERIFY(old);
    // Stays empty until the edit has succeeded. Before that the model owns the old item, and a
    // second owner would delete it again when a check fails.
    std::unique_ptr<MvTrimItem> keepOld;
    auto* replacement = new MvTrimItem(model);
    QVERIFY(replacement->initFromTrimItem(old, true, true, profile(kMp4)));

    // A segment stands for the trim item it belongs to: the whole item is replaced, not the one
    // row.
    QVERIFY(model->editTrimItem(old->item(0), replacement));
    keepOld.reset(old);
    QCOMPARE(model->rootItem()->item(1), replacement);
    QCOMPARE(model->rowCount(), 2);
}

// Each row spoils one side and leaves the other valid, so a refusal can come from that one
// condition alone.
void TstTrimItems::editTrimItemRefuses_data()
{
    QTest::addColumn<QString>("oldKind");
    QTest::addColumn<QString>("replacementKind");

    QTest::newRow("no old item") << "null" << "trim";
    QTest::newRow("old item is a file") << "file" << "trim";
    QTest::newRow("no replacement") << "trim" << "null";
    QTest::newRow("replacement is a file") << "trim" << "file";
    QTest::newRow("replaced by itself") << "trim" << "same";
    QTest::newRow("old item not in the list") << "detached" << "trim";
}

// A refusal changes nothing: both items stay where they were.
void TstTrimItems::editTrimItemRefuses()
{
    QFETCH(QString, oldKind);
    QFETCH(QString, replacementKind);
    MvVideoModel* model = newModel();
    MvVideoItem* movie = TrimFixtures::appendFile(*model, m_movie, profile(kMp4));
    MvTrimItem* inList = appendTrim(model, movie, false, { { 0, 1 } });
    QVERIFY(inList);
    // Made like an item that could be edited, but never appended. Both this one and the
    // replacement below stay with the test, as a refused call takes no ownership.
    std::unique_ptr<MvTrimItem> detached(
        TrimFixtures::makeTrim(*model, movie, false, profile(kMp4), { { 0, 1 } }));
    std::unique_ptr<MvTrimItem> fresh(
        TrimFixtures::makeTrim(*model, movie, false, profile(kMp4), { { 1, 2 } }));

    const QHash<QString, MvVideoModelItem*> olds{
        { QStringLiteral("null"), nullptr }, { QStringLiteral("file"), movie },
        { QStringLiteral("trim"), inList }, { QStringLiteral("detached"), detached.get() } };
    const QHash<QString, MvVideoModelItem*> replacements{
        { QStringLiteral("null"), nullptr }, { QStringLiteral("file"), movie },
        { QStringLiteral("trim"), fresh.get() }, { QStringLiteral("same"), inList } };
    // An unknown key yields null, the same as "null" does, so a misspelt kind in the table would
    // quietly test the wrong case.
    MvVideoModelItem* old = olds.value(oldKind);
    MvVideoModelItem* replacement = replacements.value(replacementKind);

    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QVERIFY(!model->editTrimItem(old, replacement));
    QCOMPARE(removed.count(), 0);
    QCOMPARE(inserted.count(), 0);
    // The old item is still in row 1 and the list still has its two rows, so nothing was taken out
    // before the refusal.
    QCOMPARE(model->rootItem()->item(1), inList);
    QCOMPARE(model->rowCount(), 2);
}

void TstTrimItems::editTrimItemOutputs_data()
{
    QTest::addColumn<bool>("oldMerged");
    QTest::addColumn<bool>("newMerged");
    QTest::addColumn<QString>("outputName");

    QTest::newRow("both merged: the output as it was") << true << true << "my output";
    QTest::newRow("merged before only") << true << false << "Clip-movie";
    QTest::newRow("merged now only") << false << true << "Clip-movie";
}

void TstTrimItems::editTrimItemOutputs()
{
    QFETCH(bool, oldMerged);
    QFETCH(bool, newMerged);
    QFETCH(QString, outputName);
    MvVideoModel* model = newModel();
    MvVideoItem* movie = TrimFixtures::appendFile(*model, m_movie, profile(kMp4));
    MvTrimItem* old = appendTrim(model, movie, oldMerged, { { 0, 1 } });
    QVERIFY(old);
    // The merged output item exists in an unmerged trim item too. The edited name is set in all
    // three cases, so the test can show when it is left behind.
    QVERIFY(old->mergedOutputItem()->setData(key(Item::mvvideo_column_output),
                                             QStringLiteral("my output"), Qt::EditRole));

    auto* replacement = new MvTrimItem(model);
    // The third argument asks for the old merged output to be kept, which makes sense only if both
    // items are merged. In the other cases the output starts afresh with the item's name,
    // "Clip-movie".
    QVERIFY(replacement->initFromTrimItem(old, newMerged, oldMerged && newMerged,
                                          profile(kMp4)));
    QCOMPARE(replacement->isMerged(), newMerged);
    QCOMPARE(replacement->name(), old->name());
    QCOMPARE(replacement->baseName(), old->baseName());
    QVERIFY(model->editTrimItem(old, replacement));
    // Deleted before the outputs are read, so the replacement has to hold its own copy of the name
    // and profile.
    delete old;
    QCOMPARE(replacement->mergedOutputItem()->baseName(), outputName);
    QCOMPARE(replacement->mergedOutputItem()->profileIndex(), profile(kMp4));
}

// ---- Segments -----------------------------------------------------------------------------

void TstTrimItems::segmentInitialisation_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("first second") << 0.0 << 1.0 << true;
    QTest::newRow("whole source") << 0.0 << 2.0 << true;
    // The boundary: exactly 0.5 s is still accepted, while the 0.3 s further down is not.
    QTest::newRow("half a second") << 1.0 << 1.5 << true;
    QTest::newRow("empty") << 1.0 << 1.0 << false;
    QTest::newRow("ends before it starts") << 2.0 << 1.0 << false;
    QTest::newRow("below half a second") << 0.0 << 0.3 << false;
    QTest::newRow("negative start") << -1.0 << 1.0 << false;
    // Each ordered comparison with NaN is false, so a check that only looks for bad values, such
    // as start < 0, would let it through.
    QTest::newRow("not a number") << qQNaN() << 1.0 << false;
}

// A length below half a second would stand for the whole source: refused, the segment untouched.
void TstTrimItems::segmentInitialisation()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(bool, accepted);
    MvVideoModel* model = newModel();
    std::unique_ptr<MvVideoItem> movie(TrimFixtures::loadFile(*model, m_movie, profile(kMp4)));
    // With no pieces given, the trim item has its source but no segments; the test adds the one it
    // examines by hand.
    std::unique_ptr<MvTrimItem> trim(
        TrimFixtures::makeTrim(*model, movie.get(), false, profile(kMp4), {}));
    QVERIFY(movie && trim);

    auto* segment = new MvTrimMediaItem(model, trim.get());
    trim->appendItem(segment);
    QCOMPARE(segment->trimItem(), trim.get());
    QCOMPARE(segment->initFromSourcePiece(movie.get(), start, end, profile(kMp4)), accepted);
    const CIInput* record = segment->input();
    // A refusal has to come before anything is written: the record still has no file path and the
    // output no profile.
    if (!accepted) {
        QCOMPARE(recordString(record->filePath), QString());
        QVERIFY(!segment->outputItem(0)->profileIndex().isValid());
        return;
    }
    QCOMPARE(recordString(record->filePath), recordString(movie->input()->filePath));
    // fieldValue() hands over a copy, because the comparison binds references and the fields of a
    // packed record may not be aligned for that.
    QCOMPARE(fieldValue(record->trimStart), start);
    QCOMPARE(fieldValue(record->trimLength), end - start);
    // Plain "movie": initialising gives the output the name of the source, and the segment number
    // is not part of this step.
    QCOMPARE(segment->outputItem(0)->baseName(), QStringLiteral("movie"));
    QCOMPARE(segment->outputItem(0)->profileIndex(), profile(kMp4));
    // The source keeps its own trim.
    QCOMPARE(fieldValue(movie->input()->trimStart), 0.0);
}

void TstTrimItems::segmentKeepsPreviousOutput()
{
    MvVideoModel* model = newModel();
    std::unique_ptr<MvVideoItem> movie(TrimFixtures::loadFile(*model, m_movie, profile(kMp4)));
    std::unique_ptr<MvTrimItem> trim(
        TrimFixtures::makeTrim(*model, movie.get(), false, profile(kMp4), { { 0, 2 } }));
    QVERIFY(movie && trim);
    auto* previous = qobject_cast<MvTrimMediaItem*>(trim->item(0));
    QVERIFY(previous->setData(key(Item::mvvideo_column_output), QStringLiteral("kept"),
                              Qt::EditRole));

    // Made on the stack and not appended to the trim item, so it keeps the name it was initialised
    // with and is gone before the trim item is.
    MvTrimMediaItem keeping(model, trim.get());
    // Keeping the output wins over the profile passed in: the side-by-side profile is ignored and
    // the MP4 one stays. The new range is applied all the same.
    QVERIFY(keeping.initFromSegment(previous, 0, 1, true, profile(kSideBySide)));
    QCOMPARE(keeping.outputItem(0)->baseName(), QStringLiteral("kept"));
    QCOMPARE(keeping.outputItem(0)->profileIndex(), profile(kMp4));
    QCOMPARE(fieldValue(keeping.input()->trimLength), 1.0);

    MvTrimMediaItem renewed(model, trim.get());
    // Without keeping, the output starts over from the source's name and the given profile, and
    // "kept" is lost.
    QVERIFY(renewed.initFromSegment(previous, 1, 2, false, profile(kSideBySide)));
    QCOMPARE(renewed.outputItem(0)->baseName(), QStringLiteral("movie"));
    QCOMPARE(renewed.outputItem(0)->profileIndex(), profile(kSideBySide));
    // The 3D profile also marks the segment's input record. The previous segment stays unmarked,
    // so the two do not share a record.
    QVERIFY(renewed.input()->flags & CI_FLAG_3D);
    QVERIFY(!(previous->input()->flags & CI_FLAG_3D));

    QVERIFY(!renewed.initFromSegment(nullptr, 0, 1, false, profile(kMp4)));
    QVERIFY(!renewed.initFromTrimItemPiece(nullptr, 0, 1, profile(kMp4)));
}

void TstTrimItems::segmentOutputBaseName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    // The name is cut at the last dot only, so "holiday.part1.mp4" gives "holiday.part1".
    QTest::newRow("file") << "/media/clips/holiday.part1.mp4" << "holiday.part1";
    QTest::newRow("apple scheme") << "apple:library/item/Song.name.m4a" << "Song.name";
    QTest::newRow("apple scheme, no dot") << "apple:library/item/Song" << "Song";
    // A disc path names no file: the piece is named as the disc's item is.
    QTest::newRow("DVD title") << "udvd:/media/dvd//2" << "Title_2";
    // The part after the double slash is the title, and a colon adds the chapter: "2:3" gives
    // "Chapter_2_3". The name and extension of the image file play no part.
    QTest::newRow("DVD chapter in an image file") << "udvd:/films/holiday.iso//2:3" << "Chapter_2_3";
    QTest::newRow("Blu-ray playlist") << "ubd:/media/bd/800" << "Playlist_800";
    QTest::newRow("Blu-ray stream file") << "ubf:/media/bd/5" << "m2ts_5";
}

void TstTrimItems::segmentOutputBaseName()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    // A static function that works on the text of the path, so none of these files or discs has to
    // exist.
    QCOMPARE(MvTrimMediaItem::outputBaseName(path), expected);
}

// ---- Merged and not merged ----------------------------------------------------------------

void TstTrimItems::unmergedRowLeavesOutputsToSegments()
{
    MvVideoModel* model = newModel();
    MvVideoItem* movie = TrimFixtures::appendFile(*model, m_movie, profile(kMp4));
    MvTrimItem* trim = appendTrim(model, movie, false, { { 0, 1 }, { 1, 2 } });
    QVERIFY(trim);

    // The four columns that describe an output or its length are blank on an unmerged row and
    // cannot be edited there. The column name is passed as the failure message, to show which one
    // broke.
    for (const char* column : { Item::mvvideo_column_duration,
                                Item::mvvideo_column_trimmed_length,
                                Item::mvvideo_column_profile, Item::mvvideo_column_output }) {
        QVERIFY2(!trim->data(key(column), Qt::DisplayRole).isValid(), column);
        QVERIFY(!(trim->flags(key(column)) & Qt::ItemIsEditable));
    }
    // The tristate flag is there because the check mark of this row sums up its segments. A merged
    // row lacks it, as mergedRowSumsItsSegments() shows.
    QCOMPARE(trim->flags(key(Item::mvvideo_column_name)),
             Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    // The row contributes nothing to a conversion itself: no outputs, no inputs, no time. It still
    // reports that it can be converted, as it has nothing that could be missing.
    QCOMPARE(trim->outputCount(false), 0);
    QVERIFY(!trim->output(0, false));
    QCOMPARE(trim->inputList(nullptr, 0), 0);
    QCOMPARE(trim->calcConvertTime(), 0.0);
    QString message;
    QVERIFY(trim->isConvertExecutable(message));

    auto* segment = qobject_cast<MvTrimMediaItem*>(trim->item(0));
    QCOMPARE(segment->profileIndex(), profile(kMp4));
    QVERIFY(segment->data(key(Item::mvvideo_column_profile), Qt::DisplayRole).isValid());
    // The column shows the base name with the extension of the profile, while baseName() leaves
    // the extension out.
    QCOMPARE(segment->data(key(Item::mvvideo_column_output), Qt::DisplayRole).toString(),
             QStringLiteral("movie-Segment 1.mp4"));
    QCOMPARE(segment->data(key(Item::mvvideo_column_trimmed_length), Qt::UserRole).toDouble(), 1.0);
    QVERIFY(segment->flags(key(Item::mvvideo_column_output)) & Qt::ItemIsEditable);
    QCOMPARE(segment->outputCount(false), 1);
    QVERIFY(segment->isConvertExecutable(message));
    // The segments' outputs are counted by the list's name rule, the unused merged one is not.
    QVERIFY(!model->rootItem()->checkOutputFileNameUsablity(nullptr,
                                                            QStringLiteral("movie-Segment 1.mp4")));
    // The merged output item does carry the name "Clip-movie", but as it is not used the name is
    // still free for others.
    QVERIFY(model->rootItem()->checkOutputFileNameUsablity(nullptr,
                                                           QStringLiteral("Clip-movie.mp4")));
}

// The merged row shows the sums; a segment whose trim is below half a second counts whole.
void TstTrimItems::mergedRowSumsItsSegments()
{
    MvVideoModel* model = newModel();
    MvVideoItem* movie = TrimFixtures::appendFile(*model, m_movie, profile(kMp4));
    MvTrimItem* trim = appendTrim(model, movie, true, { { 0, 1 }, { 1, 2 } });
    QVERIFY(trim);
    // The encoded clip can run slightly longer than 2 s, so the expected sums are built from the
    // measured duration and not from a fixed number.
    const double duration = movie->input()->mediaInfo.duration;
    QVERIFY(duration >= 2.0 && duration < 3.0);

    // This column adds up the full source length once per segment, so two pieces of the same clip
    // show twice its duration. The trimmed length is the sum of the pieces, 1 + 1 = 2 s.
    QCOMPARE(trim->data(key(Item::mvvideo_column_duration), Qt::DisplayRole).toString(),
             MvMediaInputItem::formatSeconds(2 * duration));
    QCOMPARE(trim->data(key(Item::mvvideo_column_trimmed_length), Qt::DisplayRole).toString(),
             QStringLiteral("00:00:02"));
    QCOMPARE(trim->data(key(Item::mvvideo_column_trimmed_length), Qt::UserRole).toDouble(), 2.0);
    QCOMPARE(trim->data(key(Item::mvvideo_column_trimmed_length), Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(trim->calcConvertTime(), 2.0);

    // Written straight into the record, with no call to announce it. The row must therefore add up
    // its segments when asked: the first counts 1 s, the second now counts the whole source.
    trim->item(1)->input()->trimLength = 0.2;
    QCOMPARE(trim->data(key(Item::mvvideo_column_trimmed_length), Qt::UserRole).toDouble(),
             1.0 + duration);
    QCOMPARE(trim->calcConvertTime(), 1.0 + duration);

    QCOMPARE(trim->data(key(Item::mvvideo_column_output), Qt::DisplayRole).toString(),
             QStringLiteral("Clip-movie.mp4"));
    QCOMPARE(trim->profileIndex(), profile(kMp4));
    QCOMPARE(trim->flags(key(Item::mvvideo_column_name)), Qt::ItemIsUserCheckable);
    QVERIFY(trim->flags(key(Item::mvvideo_column_profile)) & Qt::ItemIsEditable);

    // One record more than there are segments, so the capacity passed and the number answered
    // differ.
    QList<CIInput> records(3);
    // Called with no array, it just answers how many records are needed. The answer is that same 2
    // whether the array is missing, too small or large enough.
    QCOMPARE(trim->inputList(nullptr, 0), 2);
    QCOMPARE(trim->inputList(records.data(), 1), 2); // too small: left alone
    QCOMPARE(fieldValue(records[0].trimStart), 0.0);
    QCOMPARE(trim->inputList(records.data(), 3), 2);
    QCOMPARE(fieldValue(records[1].trimStart), 1.0);
    QCOMPARE(recordString(records[1].filePath), recordString(movie->input()->filePath));
}

void TstTrimItems::mergedSegmentsHaveNoOutputs()
{
    MvVideoModel* model = newModel();
    MvVideoItem* movie = TrimFixtures::appendFile(*model, m_movie, profile(kMp4));
    MvTrimItem* trim = appendTrim(model, movie, true, { { 0, 1 }, { 1, 2 } });
    QVERIFY(trim);
    auto* segment = qobject_cast<MvTrimMediaItem*>(trim->item(0));

    // Asked for its outputs a merged segment has none, although it owns an output item. Code that
    // collects outputs must go through outputCount() and output() to respect this.
    QCOMPARE(segment->outputCount(false), 0);
    QVERIFY(!segment->output(0, false));
    QVERIFY(!segment->profileIndex().isValid());
    // No check state at all, which hides the box, as opposed to an unchecked one: a merged segment
    // cannot be left out on its own.
    QVERIFY(!segment->data(key(Item::mvvideo_column_name), Qt::CheckStateRole).isValid());
    QCOMPARE(segment->data(key(Item::mvvideo_column_name), Qt::ToolTipRole).toString(),
             QStringLiteral("movie-Segment 1"));
    QVERIFY(!segment->data(key(Item::mvvideo_column_profile), Qt::DisplayRole).isValid());
    QVERIFY(!segment->data(key(Item::mvvideo_column_output), Qt::DisplayRole).isValid());
    QVERIFY(segment->data(key(Item::mvvideo_column_trimmed_length), Qt::DisplayRole).isValid());
    // No flags, not even enabled or selectable, in these columns. The edit below is refused by the
    // item itself too, for callers that do not ask for flags first.
    for (const char* column : { Item::mvvideo_column_name, Item::mvvideo_column_profile,
                                Item::mvvideo_column_output, Item::mvvideo_column_3dflags })
        QCOMPARE(segment->flags(key(column)), Qt::ItemFlags());
    QVERIFY(!segment->setData(key(Item::mvvideo_column_output), QStringLiteral("x"),
                              Qt::EditRole));
    QString message;
    // The segment must not hold up the conversion of its parent, so the check and the preparation
    // both succeed with nothing to do.
    QVERIFY(segment->isConvertExecutable(message));
    QVERIFY(segment->prepareConvert(m_media.path(), nullptr));
    // Only the merged output is counted by the list's name rule.
    QVERIFY(model->rootItem()->checkOutputFileNameUsablity(nullptr,
                                                           QStringLiteral("movie-Segment 1.mp4")));
    QVERIFY(!model->rootItem()->checkOutputFileNameUsablity(nullptr,
                                                            QStringLiteral("Clip-movie.mp4")));
    // A merged segment converts through its trim item: it takes no output of its own.
    QVERIFY(!model->addItemOutput(TrimFixtures::indexOf(*model, segment)));
    QCOMPARE(model->rowCount(TrimFixtures::indexOf(*model, segment)), 0);
}

void TstTrimItems::mergedProfileReachesEverySegment()
{
    MvVideoModel* model = newModel();
    MvVideoItem* movie = TrimFixtures::appendFile(*model, m_movie, profile(kMp4));
    MvTrimItem* merged = appendTrim(model, movie, true, { { 0, 1 }, { 1, 2 } });
    MvTrimItem* unmerged = appendTrim(model, movie, false, { { 0, 1 } });
    QVERIFY(merged && unmerged);

    QString message;
    QVERIFY(merged->setProfileIndex(profile(kSideBySide), nullptr, false, true, message));
    QCOMPARE(merged->profileIndex(), profile(kSideBySide));
    // The 3D setting of the profile goes into the trim item's own source record and into the
    // record of each segment, since inputList() hands out the segments' records for the
    // conversion.
    QCOMPARE(fieldValue(merged->sourceInput()->video3D.output3DType), 1);
    for (int row = 0; row < merged->itemCount(); ++row) {
        QCOMPARE(fieldValue(merged->item(row)->input()->video3D.output3DType), 1);
        // A merged segment's own output is left alone.
        QCOMPARE(qobject_cast<MvMediaItem*>(merged->item(row))->outputItem(0)->profileIndex(),
                 profile(kMp4));
    }
    // Both start as false, so the true values checked below have to come from the call.
    bool hasVideo = false;
    bool is3D = false;
    QVERIFY(model->isOutputItem(TrimFixtures::indexOf(*model, merged), hasVideo, is3D));
    QVERIFY(hasVideo);
    QVERIFY(is3D);

    // Not merged: nothing to do, and nothing done.
    QVERIFY(unmerged->setProfileIndex(profile(kSideBySide), nullptr, false, true, message));
    // The call answered true, yet neither the unused merged output nor the segment has changed.
    // The answer therefore does not tell whether a profile was applied.
    QCOMPARE(unmerged->mergedOutputItem()->profileIndex(), profile(kMp4));
    QCOMPARE(fieldValue(unmerged->item(0)->input()->video3D.output3DType), 0);
    QVERIFY(!model->isOutputItem(TrimFixtures::indexOf(*model, unmerged), hasVideo, is3D));
}

// The flags must be exactly the 3D one. The mixed row is refused as a whole: the 3D part is not
// applied without the effect.
void TstTrimItems::mergedTakesOnly3DEdits_data()
{
    QTest::addColumn<bool>("merged");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("merged, 3D alone") << true << int(CI_FLAG_3D) << true;
    QTest::newRow("merged, 3D and effect") << true << int(CI_FLAG_3D | CI_FLAG_EFFECT) << false;
    QTest::newRow("merged, effect") << true << int(CI_FLAG_EFFECT) << false;
    QTest::newRow("not merged, 3D alone") << false << int(CI_FLAG_3D) << false;
}

void TstTrimItems::mergedTakesOnly3DEdits()
{
    QFETCH(bool, merged);
    QFETCH(int, flags);
    QFETCH(bool, accepted);
    MvVideoModel* model = newModel();
    MvVideoItem* movie = TrimFixtures::appendFile(*model, m_movie, profile(kMp4));
    MvTrimItem* trim = appendTrim(model, movie, merged, { { 0, 1 }, { 1, 2 } });
    QVERIFY(trim);

    // The edit changes a 3D field and an effect field in all rows, whatever the flags say. This
    // shows whether the flags, and not the differing fields, decide what is taken over.
    CIInput edit = *trim->sourceInput();
    edit.flags = flags;
    edit.video3D.output3DType = 3;
    edit.effect.volume = 512;
    QCOMPARE(trim->updateInputData(&edit, nullptr, nullptr), accepted);
    const int expected3D = accepted ? 3 : 0;
    QCOMPARE(fieldValue(trim->sourceInput()->video3D.output3DType), expected3D);
    for (int row = 0; row < trim->itemCount(); ++row) {
        QCOMPARE(fieldValue(trim->item(row)->input()->video3D.output3DType), expected3D);
        // The volume stays at 256 even when the edit is accepted: only the 3D part is copied, not
        // the whole record.
        QCOMPARE(fieldValue(trim->item(row)->input()->effect.volume), 256);
    }
}

void TstTrimItems::mergedWithoutProfileCannotConvert()
{
    MvVideoModel* model = newModel();
    MvVideoItem* movie = TrimFixtures::appendFile(*model, m_movie, QModelIndex());
    // The empty name is passed on purpose: leaving it out would select the MP4 profile, the
    // default of appendTrim().
    MvTrimItem* trim = appendTrim(model, movie, true, { { 0, 1 } }, QString());
    QVERIFY(trim);
    QString message;
    QVERIFY(!trim->isConvertExecutable(message));
    QCOMPARE(message, QStringLiteral("Output profile is empty."));

    QVERIFY(trim->setProfileIndex(profile(kMp4), nullptr, false, true, message));
    // Emptied so that the last check proves the second call writes no message of its own.
    message.clear();
    QVERIFY(trim->isConvertExecutable(message));
    QVERIFY(message.isEmpty());
}

void TstTrimItems::checkStates()
{
    MvVideoModel* model = newModel();
    MvVideoItem* movie = TrimFixtures::appendFile(*model, m_movie, profile(kMp4));
    MvTrimItem* unmerged = appendTrim(model, movie, false, { { 0, 1 }, { 1, 2 } });
    // Three segments, so that after one is removed there are still two left to move.
    MvTrimItem* merged = appendTrim(model, movie, true, { { 0, 1 }, { 1, 2 }, { 0, 2 } });
    QVERIFY(unmerged && merged);

    // Not merged: the segments decide.
    QVERIFY(model->setData(TrimFixtures::indexOf(*model, unmerged->item(0)), int(Qt::Unchecked),
                           Qt::CheckStateRole));
    // One of two segments is unchecked, so the row is partly checked, without having been set
    // itself.
    QCOMPARE(unmerged->checkState(), Qt::PartiallyChecked);
    // Setting the row goes the other way and reaches both segments, the one already checked
    // included.
    QVERIFY(model->setData(TrimFixtures::indexOf(*model, unmerged), int(Qt::Checked),
                           Qt::CheckStateRole));
    QCOMPARE(unmerged->item(0)->checkState(), Qt::Checked);
    QCOMPARE(unmerged->item(1)->checkState(), Qt::Checked);

    // Merged: the output decides what converts.
    QCOMPARE(merged->outputCount(true), 1);
    QVERIFY(model->setData(TrimFixtures::indexOf(*model, merged), int(Qt::Unchecked),
                           Qt::CheckStateRole));
    QCOMPARE(merged->checkState(), Qt::Unchecked);
    QCOMPARE(merged->mergedOutputItem()->checkState(), Qt::Unchecked);
    // With true, outputCount() counts checked outputs only; unchecking the row takes the merged
    // output out of the conversion.
    QCOMPARE(merged->outputCount(true), 0);
    // Taking a segment out leaves an unchecked merged item unchecked.
    MvVideoModelItem* focus = nullptr;
    QVERIFY(model->removeIndex(TrimFixtures::indexOf(*model, merged->item(2)), focus));
    QCOMPARE(merged->checkState(), Qt::Unchecked);
    QCOMPARE(merged->outputCount(true), 0);
    // Moving renumbers the segments and updates the parent row, which must not work out its check
    // state from the segments here. The answer 1 is the last row, now that two are left.
    QCOMPARE(model->moveBottom(TrimFixtures::indexOf(*model, merged->item(0))), 1);
    QCOMPARE(merged->checkState(), Qt::Unchecked);
    QVERIFY(model->setData(TrimFixtures::indexOf(*model, merged), int(Qt::Checked),
                           Qt::CheckStateRole));
    QCOMPARE(merged->outputCount(true), 1);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the code moc
// generates for it has to be included at the end, after the full definition.
QTEST_MAIN(TstTrimItems)
#include "tst_trim_items.moc"
