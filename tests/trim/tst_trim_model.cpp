/*
 * Drives MvVideoModel through Qt Test: removing rows, moving them, adding outputs, and the
 * predicates that say whether an action is possible. Test data names items by short labels;
 * buildTree() creates a fresh model with the standard list and records each label's pointer in
 * m_items, and indexOf() turns labels back into model indexes. addPredicateItems() extends that
 * list and therefore has to run after buildTree(). Two observers watch along: a
 * QAbstractItemModelTester checks the consistency of the model's signals and rows, and a
 * TrimDeletionLog records item deletions, which cleanup() judges after the model is destroyed.
 */
#include "trimdeletionlog.h"
#include "trimdiscmediaitem.h"
#include "trimfixtures.h"
#include "trimgroupitem.h"

#include "model/mvmediainputitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvmediaoutputitemcontainer.h"
#include "model/mvmergeditem.h"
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

namespace {

// The list ends with a null pointer, which marks its end for setShownColumns(). Labels such as
// "B@1" address column 1, so at least two columns must stay here.
const char* const kColumns[] = {
    Item::mvvideo_column_name, Item::mvvideo_column_duration,
    Item::mvvideo_column_trimmed_length, Item::mvvideo_column_profile,
    Item::mvvideo_column_output, nullptr
};

// These names must match entries of MvProfileModel exactly, since profile() looks them up by name.
// initTestCase() checks all three, so a renamed profile stops the run at once.
const QString kMp4 = QStringLiteral("MP4 Video (H.264 + AAC)");
const QString kMp3 = QStringLiteral("MP3 Audio");
const QString kSideBySide = QStringLiteral("3D Side by Side (MP4)");

} // namespace

// The standard list the removal and ordering cases work on (row names in quotes):
//   A "a", B "b", C "c"                      files
//   D "DVD": T1 "Title 1" (C1: ch1, ch2), T2  a DVD with two titles, the first with chapters
//   M "Merge": M.0, M.1                      the merge of A and B
//   TR "Clip-c": TR.0, TR.1                  a trim of C in two segments, not merged
class TstTrimModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs private slots by name: initTestCase() once at the start, init() and cleanup()
    // around every data row, and each "_data" slot ahead of the test it feeds. The helpers further
    // down are not slots, so they are not taken for tests.
    void initTestCase();
    void init();
    void cleanup();

    // Removing
    void removeIndexes_data();
    void removeIndexes();
    void removeOutputRows_data();
    void removeOutputRows();
    void removeAll();

    // Ordering and adding
    void moves_data();
    void moves();
    void addItemOutput_data();
    void addItemOutput();

    // Predicates
    void isTrimCanPerformed_data();
    void isTrimCanPerformed();
    void editPredicates_data();
    void editPredicates();
    void isOutputItem_data();
    void isOutputItem();
    void isDisableAudioCanPerformed_data();
    void isDisableAudioCanPerformed();
    void isMergeCanPerformed_data();
    void isMergeCanPerformed();
    void removeAndMovePredicates();

private:
    void newModel();
    void buildTree();
    void addPredicateItems();
    void label(const QString& name, Item* item);
    Item* at(const QString& name) const;
    QModelIndex indexOf(const QString& row) const;
    QList<QModelIndex> indexesOf(const QStringList& rows) const;
    QModelIndex profile(const QString& name) const;
    QString labelOf(const Item* item) const;

    // Both directories are deleted with the test object, so the generated clips stay available to
    // every test.
    QTemporaryDir m_storage;
    QTemporaryDir m_media;
    // Maps a short key such as "a" or "1.5s" to the path of a media file; filled once in
    // initTestCase() and read by the tree builders.
    QHash<QString, QString> m_files;
    // Built once and lent as a plain pointer to each model that newModel() makes, so it has to
    // outlive them all.
    std::unique_ptr<MvProfileModel> m_profiles;
    SolidThumbnailProvider m_thumbnails;
    // The order of these three members matters. Members are destroyed in reverse, so the tester
    // goes before the model it observes, and the model before the log that records its deletions.
    std::unique_ptr<TrimDeletionLog> m_log;
    std::unique_ptr<MvVideoModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    // Borrowed pointers, owned by the model's tree. After a removal, entries for deleted items
    // stay here and may be compared by address but not dereferenced.
    QHash<QString, Item*> m_items;
};

void TstTrimModel::initTestCase()
{
    QVERIFY(m_storage.isValid());
    QVERIFY(m_media.isValid());
    JoSettings::setStorageDir(m_storage.path());
    // Three differently named clips, because the file name becomes the row name. Ordering tests
    // could not tell the rows apart if they shared one name.
    for (const char* name : { "a", "b", "c" }) {
        const QString file = QString::fromLatin1(name);
        const QString clip = TrimFixtures::namedClip(m_media.path(), file + QStringLiteral(".mp4"));
        m_files.insert(file, clip);
        QVERIFY2(!m_files.value(file).isEmpty(), qPrintable(TestMedia::lastError()));
    }
    m_files.insert(QStringLiteral("audio"), TestMedia::audioOnly());
    m_files.insert(QStringLiteral("videoOnly"), TestMedia::videoOnly());
    m_files.insert(QStringLiteral("1s"), TrimFixtures::oneSecondAudio());
    m_files.insert(QStringLiteral("1.5s"), TestMedia::shortClip1500ms());
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
        QVERIFY2(!it.value().isEmpty(), qPrintable(TestMedia::lastError()));
    m_profiles = std::make_unique<MvProfileModel>();
    // A failure in initTestCase() makes Qt Test skip the test functions, so a missing profile
    // shows up here and not as many unrelated failures later.
    QVERIFY(profile(kMp4).isValid());
    QVERIFY(profile(kMp3).isValid());
    QVERIFY(profile(kSideBySide).isValid());
}

void TstTrimModel::init()
{
    // Repeated before each data row, so that a row starts from the same storage directory and zoom
    // factor whatever ran before it.
    JoSettings::setStorageDir(m_storage.path());
    JoResourceMgr::setZoomDPIOverride(1.0);
}

// Every item the list ever held is deleted exactly once, by the time the model is gone.
void TstTrimModel::cleanup()
{
    // The tester goes first because it refers to the model. Destroying the model then deletes the
    // remaining items while the log is still listening, and only after that can the log tell which
    // items were not deleted exactly once.
    m_tester.reset();
    m_model.reset();
    m_items.clear();
    // The log is absent if no model was made. If the comparison fails, the macro returns before
    // the reset below, and the next newModel() replaces the log.
    if (m_log)
        QCOMPARE(m_log->notOnce(), QStringList());
    m_log.reset();
}

void TstTrimModel::newModel()
{
    // A test may call this more than once, as removeAll() does. The old model is therefore torn
    // down before its log is replaced, and the labels that point into it are dropped as well.
    m_tester.reset();
    m_model.reset();
    m_items.clear();
    m_log = std::make_unique<TrimDeletionLog>();
    m_model = std::make_unique<MvVideoModel>();
    m_model->setProfileModel(m_profiles.get());
    m_model->setThumbnailProvider(&m_thumbnails);
    m_model->setShownColumns(kColumns);
    // Attached last, to a model that is already configured. In QtTest mode an inconsistency found
    // while the model changes counts as a failure of the running test.
    m_tester = std::make_unique<QAbstractItemModelTester>(
        m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void TstTrimModel::buildTree()
{
    // The steps build on each other: the merge needs A and B, the trim needs C, and the merge is
    // fetched by its row number. The resulting rows are A 0, B 1, C 2, DVD 3, Merge 4 and Clip-c
    // 5.
    newModel();
    MvVideoModel& model = *m_model;
    for (const char* name : { "a", "b", "c" }) {
        const QString file = QString::fromLatin1(name);
        // The label is the upper-case form of the file name: label "A" stands for the row shown as
        // "a". Test data uses labels for items and lower-case names for expected row lists.
        label(file.toUpper(), TrimFixtures::appendFile(model, m_files.value(file), profile(kMp4)));
    }

    // A's media information is copied and reused for every disc entry, so titles and chapters act
    // as real media although no disc is present.
    const AVFileMediaInfo info = at(QStringLiteral("A"))->input()->mediaInfo;
    // Creates and labels an entry but does not place it in the tree; each caller must append the
    // result to a parent, which then owns it.
    auto discMedia = [&](Item::ItemType type, const QString& name) {
        auto* item = new TrimDiscMediaItem(&model, type, name);
        item->inputItem()->loadFromInfo(m_files.value(QStringLiteral("a")), info, QImage(), false);
        label(name, item);
        return item;
    };
    auto* dvd = new TrimGroupItem(&model, Item::Type_DVDItem, QStringLiteral("DVD"));
    label(QStringLiteral("D"), dvd);
    TrimDiscMediaItem* title = discMedia(Item::Type_DVDTitle, QStringLiteral("T1"));
    // The container comes with the title and forms a row of its own, shown as "Chapters", between
    // the title and its chapters.
    label(QStringLiteral("C1"), title->chapterContainer());
    title->chapterContainer()->appendItem(discMedia(Item::Type_DVDChapter, QStringLiteral("ch1")));
    title->chapterContainer()->appendItem(discMedia(Item::Type_DVDChapter, QStringLiteral("ch2")));
    dvd->appendItem(title);
    dvd->appendItem(discMedia(Item::Type_DVDTitle, QStringLiteral("T2")));
    // The DVD is complete before it enters the list, so the model gains it as one top-level row
    // with everything already below it. Position -1 appends it, which makes it row 3.
    QVERIFY(model.rootItem()->insertChildItem(dvd, -1));

    QVERIFY(model.appendMergedItem(indexesOf({ QStringLiteral("A"), QStringLiteral("B") })));
    // Row 4 is the merge just appended behind A, B, C and the DVD. Merging leaves A and B in the
    // list; the parts are separate items that carry the same names.
    auto* merged = qobject_cast<MvMergedItem*>(model.rootItem()->item(4));
    QVERIFY(merged);
    label(QStringLiteral("M"), merged);
    label(QStringLiteral("M.0"), merged->part(0));
    label(QStringLiteral("M.1"), merged->part(1));

    // The flag false asks for segments that are not merged, and the two pairs give TR its two
    // segments.
    MvTrimItem* trim = TrimFixtures::makeTrim(model, at(QStringLiteral("C")), false, profile(kMp4),
                                              { { 0, 1 }, { 1, 2 } });
    QVERIFY(trim);
    QVERIFY(model.appendTrimItem(trim));
    label(QStringLiteral("TR"), trim);
    label(QStringLiteral("TR.0"), trim->item(0));
    label(QStringLiteral("TR.1"), trim->item(1));

    // Goes through whole subtrees so that items without a label are watched too. Labelled items
    // are registered a second time here, so the log has to accept repeats without counting a
    // deletion twice.
    for (int row = 0; row < model.rootItem()->itemCount(); ++row)
        m_log->watchTree(model.rootItem()->item(row), QStringLiteral("row%1").arg(row));
    // Confirms the starting order, on which the row numbers and expected lists in the data
    // functions depend.
    QCOMPARE(TrimFixtures::rowNames(model),
             QStringList({ "a", "b", "c", "DVD", "Merge", "Clip-c" }));
}

// Disc and sheet kinds, files at the one-second boundary and items of other outputs.
void TstTrimModel::addPredicateItems()
{
    // Needs the list of buildTree(), from which A, B and C are reused. New rows go to the end, so
    // the six standard rows keep their positions.
    MvVideoModel& model = *m_model;
    const AVFileMediaInfo info = at(QStringLiteral("A"))->input()->mediaInfo;
    auto addGroup = [&](Item::ItemType groupType, const QString& groupName,
                        Item::ItemType childType, const QString& childName) {
        // Each group gets a single media child. The given names serve both as the items' names and
        // as their labels.
        auto* group = new TrimGroupItem(&model, groupType, groupName);
        auto* child = new TrimDiscMediaItem(&model, childType, childName);
        child->inputItem()->loadFromInfo(m_files.value(QStringLiteral("a")), info, QImage(),
                                         false);
        group->appendItem(child);
        QVERIFY(model.rootItem()->insertChildItem(group, -1));
        label(groupName, group);
        label(childName, child);
    };
    addGroup(Item::Type_BDItem, QStringLiteral("BD"), Item::Type_BDMediaItem,
             QStringLiteral("P1"));
    addGroup(Item::Type_CUEItem, QStringLiteral("CUE"), Item::Type_CUEMediaItem,
             QStringLiteral("track"));

    // The label is independent of the file key: "audio1" and "audio2" are two rows made from one
    // audio file, and "mp3 output" and "3D item" both use clip "a" with a different profile.
    auto addFile = [&](const QString& name, const QString& file, const QString& profileName) {
        MvVideoItem* item =
            TrimFixtures::appendFile(model, m_files.value(file), profile(profileName));
        QVERIFY2(item, qPrintable(name));
        label(name, item);
    };
    addFile(QStringLiteral("1s"), QStringLiteral("1s"), kMp3);
    addFile(QStringLiteral("1.5s"), QStringLiteral("1.5s"), kMp4);
    addFile(QStringLiteral("audio1"), QStringLiteral("audio"), kMp3);
    addFile(QStringLiteral("audio2"), QStringLiteral("audio"), kMp3);
    addFile(QStringLiteral("videoOnly"), QStringLiteral("videoOnly"), kMp4);
    addFile(QStringLiteral("mp3 output"), QStringLiteral("a"), kMp3);
    addFile(QStringLiteral("3D item"), QStringLiteral("a"), kSideBySide);

    // B gets a second output: its "Outputs" row and the two output rows.
    QVERIFY(model.addItemOutput(indexOf(QStringLiteral("B"))));
    // These labels can be taken only now, since the second output was just added. B.out0 is the
    // output B already had, B.out1 the added one.
    auto* b = qobject_cast<MvMediaItem*>(at(QStringLiteral("B")));
    label(QStringLiteral("B.outputs"), b->outputContainer());
    label(QStringLiteral("B.out0"), b->outputItem(0));
    label(QStringLiteral("B.out1"), b->outputItem(1));

    QVERIFY(model.appendMergedItem(indexesOf({ QStringLiteral("audio1"),
                                               QStringLiteral("audio2") })));
    // Appended items land in the last row, so rowCount() - 1 finds them without counting the rows
    // added above.
    label(QStringLiteral("audio merge"), model.rootItem()->item(model.rowCount() - 1));
    QVERIFY(model.appendMergedItem(indexesOf({ QStringLiteral("A"), QStringLiteral("C") })));
    Item* merged3D = model.rootItem()->item(model.rowCount() - 1);
    label(QStringLiteral("3D merge"), merged3D);
    QString message;
    // The merge of A and C starts as an ordinary one and becomes the 3D case through its profile,
    // so "3D merge" and "M" differ in output kind and not in structure.
    QVERIFY(merged3D->setProfileIndex(profile(kSideBySide), nullptr, false, true, message));

    // The counterpart of TR: the flag true makes a merged trim, here with a single segment. The
    // predicates answer differently for the two forms.
    MvTrimItem* trim = TrimFixtures::makeTrim(model, at(QStringLiteral("A")), true,
                                              profile(kMp4), { { 0, 1 } });
    // The && keeps a null trim from being passed to appendTrimItem() and reports either failure in
    // one check.
    QVERIFY(trim && model.appendTrimItem(trim));
    label(QStringLiteral("merged trim"), trim);
    label(QStringLiteral("merged trim.0"), trim->item(0));

    // The rows added since buildTree() are not yet fully watched, so every labelled item is passed
    // to the log again together with what lies below it.
    for (const QString& name : m_items.keys())
        m_log->watchTree(m_items.value(name), name);
}

void TstTrimModel::label(const QString& name, Item* item)
{
    // A null item fails with its label as the message, which tells which step of the setup went
    // wrong. Otherwise the item is stored and watched under that name; a reused label replaces the
    // earlier pointer.
    QVERIFY2(item, qPrintable(name));
    m_items.insert(name, item);
    m_log->watch(item, name);
}

Item* TstTrimModel::at(const QString& name) const
{
    // An unknown label gives a null pointer and adds no entry.
    return m_items.value(name);
}

// "X" the first column of item X, "X@n" its column n, "-" an invalid index.
QModelIndex TstTrimModel::indexOf(const QString& row) const
{
    // "B@1" splits into "B" and "1" and gives column 1 of B, while plain "B" gives column 0. "-"
    // needs no special case: no item bears that label, so the lookup yields null and the result is
    // an invalid index.
    const QStringList parts = row.split(QLatin1Char('@'));
    Item* item = at(parts.first());
    const int column = parts.size() > 1 ? parts.at(1).toInt() : 0;
    return item ? m_model->itemIndex(item, column) : QModelIndex();
}

QList<QModelIndex> TstTrimModel::indexesOf(const QStringList& rows) const
{
    // Order, duplicates and invalid indexes are kept as given, because several cases test how the
    // model copes with exactly these.
    QList<QModelIndex> indexes;
    for (const QString& row : rows)
        indexes.append(indexOf(row));
    return indexes;
}

QModelIndex TstTrimModel::profile(const QString& name) const
{
    return TrimFixtures::profileIndex(*m_profiles, name);
}

QString TstTrimModel::labelOf(const Item* item) const
{
    // A linear search by address that reads nothing from the item, so stale pointers left in the
    // map do no harm. An item without a label gives "?", which matches no expected label, and a
    // null pointer gives an empty string.
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (it.value() == item)
            return it.key();
    }
    return item ? QStringLiteral("?") : QString();
}

// ---- Removing -----------------------------------------------------------------------------

void TstTrimModel::removeIndexes_data()
{
    QTest::addColumn<QStringList>("selection");
    // The return value of removeIndexes(): whether the selection led to a removal.
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("notified"); // the rows announced as removed, in order
    QTest::addColumn<QStringList>("gone");     // deleted, with everything below them
    // The label of the item that removeIndexes() hands back as next focus; empty when it hands
    // back none.
    QTest::addColumn<QString>("focus");
    // Names of the top-level rows only, so removing a title or a single part leaves this list
    // unchanged.
    QTest::addColumn<QStringList>("rowsAfter");

    const QStringList all{ "a", "b", "c", "DVD", "Merge", "Clip-c" };
    // The title covers its chapter: one removal is announced, for T1, yet the container and both
    // chapters are deleted with it. Focus goes to the next sibling, T2.
    QTest::newRow("a title and one of its chapters")
        << QStringList{ "T1", "ch1" } << true << QStringList{ "T1" }
        << QStringList{ "T1", "C1", "ch1", "ch2" } << "T2" << all;
    // Chapters cannot be removed on their own, so nothing is announced or deleted and no focus is
    // given.
    QTest::newRow("chapters alone") << QStringList{ "ch1", "ch2" } << false << QStringList{}
                                    << QStringList{} << "" << all;
    QTest::newRow("a chapter container") << QStringList{ "C1" } << false << QStringList{}
                                         << QStringList{} << "" << all;
    QTest::newRow("a title, its chapter container and a chapter")
        << QStringList{ "ch2", "C1", "T1" } << true << QStringList{ "T1" }
        << QStringList{ "T1", "C1", "ch1", "ch2" } << "T2" << all;
    // Taking all children takes the parent: the DVD is announced as one row in place of its
    // titles, and focus moves to M, the row after it.
    QTest::newRow("every title of a DVD")
        << QStringList{ "T1", "T2" } << true << QStringList{ "D" }
        << QStringList{ "D", "T1", "C1", "ch1", "ch2", "T2" } << "M"
        << QStringList{ "a", "b", "c", "Merge", "Clip-c" };
    QTest::newRow("every part of a merged item")
        << QStringList{ "M.0", "M.1" } << true << QStringList{ "M" }
        << QStringList{ "M", "M.0", "M.1" } << "TR"
        << QStringList{ "a", "b", "c", "DVD", "Clip-c" };
    // A merge survives with one part left. M.1 has no sibling after it, so focus falls back to the
    // one before, M.0.
    QTest::newRow("one part of a merged item") << QStringList{ "M.1" } << true
                                               << QStringList{ "M.1" } << QStringList{ "M.1" }
                                               << "M.0" << all;
    // The selection order plays no part: both segments, listed backwards, still amount to TR. As
    // TR is the last row, focus goes up to M.
    QTest::newRow("every segment of a trim item")
        << QStringList{ "TR.1", "TR.0" } << true << QStringList{ "TR" }
        << QStringList{ "TR", "TR.0", "TR.1" } << "M"
        << QStringList{ "a", "b", "c", "DVD", "Merge" };
    QTest::newRow("the last row") << QStringList{ "TR" } << true << QStringList{ "TR" }
                                  << QStringList{ "TR", "TR.0", "TR.1" } << "M"
                                  << QStringList{ "a", "b", "c", "DVD", "Merge" };
    // With the list emptied no item is left to take the focus.
    QTest::newRow("every row")
        << QStringList{ "A", "B", "C", "D", "M", "TR" } << true
        << QStringList{ "A", "B", "C", "D", "M", "TR" }
        << QStringList{ "A", "B", "C", "D", "T1", "C1", "ch1", "ch2", "T2", "M", "M.0", "M.1",
                        "TR", "TR.0", "TR.1" }
        << "" << QStringList{};
    QTest::newRow("a row and one of its children")
        << QStringList{ "T2", "D" } << true << QStringList{ "D" }
        << QStringList{ "D", "T1", "C1", "ch1", "ch2", "T2" } << "M"
        << QStringList{ "a", "b", "c", "Merge", "Clip-c" };
    QTest::newRow("a middle row") << QStringList{ "B" } << true << QStringList{ "B" }
                                  << QStringList{ "B" } << "C"
                                  << QStringList{ "a", "c", "DVD", "Merge", "Clip-c" };
    QTest::newRow("the first row") << QStringList{ "A" } << true << QStringList{ "A" }
                                   << QStringList{ "A" } << "B"
                                   << QStringList{ "b", "c", "DVD", "Merge", "Clip-c" };
    // Rows under different parents are removed in one call. The focus comes from the later one:
    // TR.0 leads to TR.1, not to B, which follows A.
    QTest::newRow("rows at two levels")
        << QStringList{ "A", "TR.0" } << true << QStringList{ "A", "TR.0" }
        << QStringList{ "A", "TR.0" } << "TR.1"
        << QStringList{ "b", "c", "DVD", "Merge", "Clip-c" };
    // A view with row selection delivers one index per column; the two indexes of B must lead to a
    // single removal.
    QTest::newRow("one row in two columns") << QStringList{ "B", "B@1" } << true
                                            << QStringList{ "B" } << QStringList{ "B" } << "C"
                                            << QStringList{ "a", "c", "DVD", "Merge", "Clip-c" };
    QTest::newRow("an invalid index is skipped")
        << QStringList{ "-", "C" } << true << QStringList{ "C" } << QStringList{ "C" } << "D"
        << QStringList{ "a", "b", "DVD", "Merge", "Clip-c" };
    QTest::newRow("nothing") << QStringList{} << false << QStringList{} << QStringList{} << ""
                             << all;
}

void TstTrimModel::removeIndexes()
{
    QFETCH(QStringList, selection);
    QFETCH(bool, answer);
    QFETCH(QStringList, notified);
    QFETCH(QStringList, gone);
    QFETCH(QString, focus);
    QFETCH(QStringList, rowsAfter);
    buildTree();

    // Labels are collected from rowsAboutToBeRemoved because the items can still be reached by
    // index at that moment. Once rowsRemoved arrives, the same row numbers belong to other items
    // or to none.
    QStringList announced;
    connect(m_model.get(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [&](const QModelIndex& parent, int first, int last) {
                for (int row = first; row <= last; ++row)
                    announced.append(labelOf(m_model->itemByModelIndex(
                        m_model->index(row, 0, parent))));
            });
    QSignalSpy removed(m_model.get(), &QAbstractItemModel::rowsRemoved);

    Item* nextFocus = m_model->rootItem(); // never an answer: must be overwritten
    QCOMPARE(m_model->removeIndexes(indexesOf(selection), nextFocus), answer);
    QCOMPARE(announced, notified);
    // Neighbouring rows may be reported in one range: every announced row is reported gone.
    int removedRows = 0;
    // Arguments 1 and 2 of the signal are the first and last row, both included: a report of 0 to
    // 5 counts as 5 - 0 + 1 = 6 rows.
    for (const QList<QVariant>& report : std::as_const(removed))
        removedRows += report.at(2).toInt() - report.at(1).toInt() + 1;
    QCOMPARE(removedRows, notified.size());
    QCOMPARE(labelOf(nextFocus), focus);
    // Asked while the model is still alive, so it concerns the deletions caused by this removal.
    // The destruction of the remaining items is judged later, in cleanup().
    QCOMPARE(m_log->unexpected(gone), QStringList());
    QCOMPARE(TrimFixtures::rowNames(*m_model), rowsAfter);
    // The new focus must still belong to the model; a caller would otherwise select an item that
    // has just been deleted.
    if (nextFocus)
        QVERIFY(m_model->isItemValid(nextFocus));
}

void TstTrimModel::removeOutputRows_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<QString>("focus");
    // How many outputs B has afterwards; it starts with two, so 2 means that B was left alone.
    QTest::addColumn<int>("outputsOfB");

    QTest::newRow("the second output")
        << QStringList{ "B.out1" } << true << QStringList{ "B.out1" } << "B" << 1;
    QTest::newRow("the first output")
        << QStringList{ "B.out0" } << true << QStringList{ "B.out0" } << "B" << 1;
    // B.out0 goes first, which makes B.out1 the last output, and that one stays although it was
    // selected. The call still answers true, but hands back no focus.
    QTest::newRow("both outputs: the last one stays")
        << QStringList{ "B.out0", "B.out1" } << true << QStringList{ "B.out0" } << "" << 1;
    QTest::newRow("the outputs row itself")
        << QStringList{ "B.outputs" } << false << QStringList{} << "" << 2;
    // Removing all parts removes the merge itself, and its outputs are deleted along with it.
    QTest::newRow("every part of a merged item with two outputs")
        << QStringList{ "M.0", "M.1" } << true
        << QStringList{ "M", "M.0", "M.1", "M.out0", "M.out1" } << "TR" << 2;
    // This case and the next differ only in whether the output stands before or after the parts.
    // Both must end in the same state, with M and everything below it deleted once.
    QTest::newRow("an output and every part of a merged item")
        << QStringList{ "M.out1", "M.0", "M.1" } << true
        << QStringList{ "M", "M.0", "M.1", "M.out0", "M.out1" } << "TR" << 2;
    QTest::newRow("every part and an output of a merged item")
        << QStringList{ "M.0", "M.1", "M.out1" } << true
        << QStringList{ "M", "M.0", "M.1", "M.out0", "M.out1" } << "TR" << 2;
    QTest::newRow("one output of a merged item")
        << QStringList{ "M.out0" } << true << QStringList{ "M.out0" } << "M" << 2;
}

// The last but one output folds the "Outputs" row into its item's row, which takes the focus;
// the last output and the "Outputs" row itself are never removed.
void TstTrimModel::removeOutputRows()
{
    QFETCH(QStringList, selection);
    QFETCH(bool, answer);
    QFETCH(QStringList, gone);
    QFETCH(QString, focus);
    QFETCH(int, outputsOfB);
    buildTree();
    QVERIFY(m_model->addItemOutput(indexOf(QStringLiteral("B"))));
    QVERIFY(m_model->addItemOutput(indexOf(QStringLiteral("M"))));
    // Fetched after addItemOutput(), because only then do both outputs exist to be labelled.
    auto* b = qobject_cast<MvMediaItem*>(at(QStringLiteral("B")));
    label(QStringLiteral("B.outputs"), b->outputContainer());
    label(QStringLiteral("B.out0"), b->outputItem(0));
    label(QStringLiteral("B.out1"), b->outputItem(1));
    auto* merged = qobject_cast<MvMergedItem*>(at(QStringLiteral("M")));
    label(QStringLiteral("M.out0"), merged->outputItem(0));
    label(QStringLiteral("M.out1"), merged->outputItem(1));
    // The merge was watched in buildTree() before it had a second output, so its subtree is
    // registered again to include the new items.
    m_log->watchTree(merged, QStringLiteral("M"));

    // The root is a sentinel: no case expects it, so a call that leaves nextFocus untouched is
    // noticed.
    Item* nextFocus = m_model->rootItem();
    QCOMPARE(m_model->removeIndexes(indexesOf(selection), nextFocus), answer);
    QCOMPARE(m_log->unexpected(gone), QStringList());
    QCOMPARE(labelOf(nextFocus), focus);
    QCOMPARE(b->outputCount(false), outputsOfB);
    // B is a file without other children. With two outputs it has one child, the "Outputs" row;
    // with a single output that row is folded away and B has none.
    QCOMPARE(m_model->rowCount(indexOf(QStringLiteral("B"))), outputsOfB > 1 ? 1 : 0);
}

void TstTrimModel::removeAll()
{
    // An empty list comes first: removeAll() must answer false and send no signal.
    newModel();
    QSignalSpy removed(m_model.get(), &QAbstractItemModel::rowsRemoved);
    QVERIFY(!m_model->removeAll());
    QCOMPARE(removed.count(), 0);

    buildTree();
    // A second spy is needed because buildTree() replaces the model, and the first spy was
    // attached to the old one.
    QSignalSpy removedRows(m_model.get(), &QAbstractItemModel::rowsRemoved);
    QVERIFY(m_model->removeAll());
    // The six rows go in one report, from row 0 to row 5, rather than in six.
    QCOMPARE(removedRows.count(), 1);
    QCOMPARE(removedRows.first().at(1).toInt(), 0);
    QCOMPARE(removedRows.first().at(2).toInt(), 5);
    QCOMPARE(m_model->rowCount(), 0);
    // Checked here as well as in cleanup(), since the items must already be gone while the emptied
    // model lives on.
    QCOMPARE(m_log->notOnce(), QStringList());

    // The list works on: a new merge is named as the first one.
    QVERIFY(!m_model->removeAll());
    const QModelIndex mp4 = profile(kMp4);
    MvVideoItem* a = TrimFixtures::appendFile(*m_model, m_files.value(QStringLiteral("a")), mp4);
    MvVideoItem* b = TrimFixtures::appendFile(*m_model, m_files.value(QStringLiteral("b")), mp4);
    QVERIFY(a && b);
    QVERIFY(m_model->appendMergedItem({ m_model->itemIndex(a, 0), m_model->itemIndex(b, 0) }));
    // The two files take rows 0 and 1, so the merge is row 2.
    QCOMPARE(m_model->rootItem()->item(2)->name(), QStringLiteral("Merge"));
}

// ---- Ordering and adding ------------------------------------------------------------------

void TstTrimModel::moves_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("move");
    // The row the item ends up in among its siblings, or -1 when the move is refused.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("rowsAfter"); // the rows of the item's parent

    const QStringList first{ "a", "b", "c", "DVD", "Merge", "Clip-c" };
    QTest::newRow("the first row up") << "A" << "up" << -1 << first;
    QTest::newRow("the first row to the top") << "A" << "top" << -1 << first;
    QTest::newRow("the last row down") << "TR" << "down" << -1 << first;
    QTest::newRow("the last row to the bottom") << "TR" << "bottom" << -1 << first;
    QTest::newRow("the first row down")
        << "A" << "down" << 1 << QStringList{ "b", "a", "c", "DVD", "Merge", "Clip-c" };
    // D goes from row 3 to row 0, and a, b and c each shift down by one while keeping their order.
    QTest::newRow("a row to the top")
        << "D" << "top" << 0 << QStringList{ "DVD", "a", "b", "c", "Merge", "Clip-c" };
    // B goes from row 1 to row 5; the answer is the final position, counted after B has left its
    // old row.
    QTest::newRow("a row to the bottom")
        << "B" << "bottom" << 5 << QStringList{ "a", "c", "DVD", "Merge", "Clip-c", "b" };
    QTest::newRow("a row up") << "M" << "up" << 3
                              << QStringList{ "a", "b", "c", "Merge", "DVD", "Clip-c" };
    // Titles and parts move within their own parent, so answers and expected names refer to that
    // parent's rows.
    QTest::newRow("a title up") << "T2" << "up" << 0 << QStringList{ "T2", "T1" };
    QTest::newRow("a part down") << "M.0" << "down" << 1 << QStringList{ "b", "a" };
    QTest::newRow("a part to the bottom") << "M.0" << "bottom" << 1 << QStringList{ "b", "a" };
    // The container is the only row below its title, so the expected list has the single name
    // "Chapters".
    QTest::newRow("a chapter container") << "C1" << "up" << -1 << QStringList{ "Chapters" };
    QTest::newRow("an invalid index") << "-" << "down" << -1 << first;
}

void TstTrimModel::moves()
{
    QFETCH(QString, item);
    QFETCH(QString, move);
    QFETCH(int, answer);
    QFETCH(QStringList, rowsAfter);
    buildTree();
    // Pointer and parent are taken before the move, since they identify the item whatever row it
    // lands in. Both are null for the invalid index.
    Item* moving = at(item);
    Item* parent = moving ? moving->parentItem() : nullptr;
    QSignalSpy removed(m_model.get(), &QAbstractItemModel::rowsRemoved);

    const QModelIndex index = indexOf(item);
    // Neither a row number nor the refusal value -1, so it cannot pass for an answer.
    int row = -2;
    if (move == QLatin1String("top"))
        row = m_model->moveTop(index);
    else if (move == QLatin1String("up"))
        row = m_model->moveUp(index);
    else if (move == QLatin1String("down"))
        row = m_model->moveDown(index);
    else
        row = m_model->moveBottom(index);
    QCOMPARE(row, answer);
    // rowNames() lists the top level when given no parent. The invalid index has no parent either
    // and so checks that the top-level rows are unchanged.
    const bool topLevel = !parent || parent == m_model->rootItem();
    QCOMPARE(TrimFixtures::rowNames(*m_model, topLevel ? nullptr : parent), rowsAfter);
    // A refused move must not disturb attached views, so no removal may be signalled. After a real
    // move, the item's own index has to agree with the returned row.
    if (answer == -1)
        QCOMPARE(removed.count(), 0);
    else
        QCOMPARE(moving->index(), answer);
    // Moving has to keep the same item objects; none may be deleted and recreated on the way.
    QCOMPARE(m_log->unexpected({}), QStringList());
}

void TstTrimModel::addItemOutput_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("answer");
    // A second output adds one "Outputs" row below the item: A goes from 0 rows to 1, and M from
    // its 2 parts to 3. Refused items keep their count, and the invalid index stands for the top
    // level with its 6 rows.
    QTest::addColumn<int>("rows"); // the item's rows afterwards

    QTest::newRow("a file") << "A" << true << 1;
    QTest::newRow("a merged item") << "M" << true << 3;
    QTest::newRow("a segment of a trim item not merged") << "TR.0" << true << 1;
    QTest::newRow("a trim item") << "TR" << false << 2;
    QTest::newRow("a part") << "M.0" << false << 0;
    QTest::newRow("a DVD") << "D" << false << 2;
    QTest::newRow("a chapter container") << "C1" << false << 2;
    QTest::newRow("an invalid index") << "-" << false << 6;
}

void TstTrimModel::addItemOutput()
{
    QFETCH(QString, item);
    QFETCH(bool, answer);
    QFETCH(int, rows);
    buildTree();
    QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);

    QCOMPARE(m_model->addItemOutput(indexOf(item)), answer);
    // The "Outputs" row arrives as one insertion with both outputs already below it, and a refusal
    // inserts nothing.
    QCOMPARE(inserted.count(), answer ? 1 : 0);
    QCOMPARE(m_model->rowCount(indexOf(item)), rows);
    if (!answer)
        return;
    // A third output joins the "Outputs" row.
    QVERIFY(m_model->addItemOutput(indexOf(item)));
    QCOMPARE(m_model->rowCount(indexOf(item)), rows);
    // "Outputs" is the last row below its item: row 0 for A, row 2 for M, after the two parts. The
    // item's own row count stays the same when the third output is added.
    const QModelIndex outputs = m_model->index(rows - 1, 0, indexOf(item));
    QCOMPARE(outputs.data().toString(), QStringLiteral("Outputs"));
    QCOMPARE(m_model->rowCount(outputs), 3);
    QCOMPARE(at(item)->outputCount(false), 3);
}

// ---- Predicates ---------------------------------------------------------------------------

void TstTrimModel::isTrimCanPerformed_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("answer");

    QTest::newRow("a file") << "A" << true;
    // Together with the next case this brackets the limit: exactly one second is too short to
    // trim, 1.5 seconds is long enough.
    QTest::newRow("a file of one second") << "1s" << false;
    QTest::newRow("a file of 1.5 seconds") << "1.5s" << true;
    // For discs and sheets the group itself cannot be trimmed, but the media inside it can.
    QTest::newRow("a DVD") << "D" << false;
    QTest::newRow("a DVD title") << "T1" << true;
    QTest::newRow("a chapter container") << "C1" << false;
    QTest::newRow("a DVD chapter") << "ch1" << true;
    QTest::newRow("a Blu-ray") << "BD" << false;
    QTest::newRow("a Blu-ray playlist") << "P1" << true;
    QTest::newRow("a CUE sheet") << "CUE" << false;
    QTest::newRow("a CUE track") << "track" << true;
    // Merged items and their parts are refused, whereas a trim item and its segments can be
    // trimmed again.
    QTest::newRow("a merged item") << "M" << false;
    QTest::newRow("a part") << "M.0" << false;
    QTest::newRow("a trim item") << "TR" << true;
    QTest::newRow("a segment") << "TR.0" << true;
    QTest::newRow("an outputs row") << "B.outputs" << false;
    QTest::newRow("an output") << "B.out1" << false;
    QTest::newRow("an invalid index") << "-" << false;
}

void TstTrimModel::isTrimCanPerformed()
{
    QFETCH(QString, item);
    QFETCH(bool, answer);
    buildTree();
    addPredicateItems();
    // Makes sure the test file sits exactly on the limit; a slightly longer or shorter clip would
    // no longer test the boundary.
    if (item == QLatin1String("1s"))
        QCOMPARE(fieldValue(at(item)->input()->mediaInfo.duration), 1.0);
    QCOMPARE(m_model->isTrimCanPerformed(indexOf(item)), answer);
}

void TstTrimModel::editPredicates_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("video");
    QTest::addColumn<bool>("audio");
    QTest::addColumn<bool>("threeD");

    QTest::newRow("a file") << "A" << true << true << true;
    QTest::newRow("an audio file") << "audio1" << false << true << false;
    QTest::newRow("a video without audio") << "videoOnly" << true << false << true;
    // Video and audio editing depend on the input, 3D editing also on the output: clip "a" can be
    // edited as video, but its MP3 output has no picture for a 3D effect.
    QTest::newRow("a video with an audio output") << "mp3 output" << true << true << false;
    QTest::newRow("a DVD title") << "T1" << true << true << true;
    QTest::newRow("a DVD") << "D" << false << false << false;
    // In a merge the settings are split: the whole offers 3D only, while each part offers video
    // and audio but not 3D, as "a part" below shows.
    QTest::newRow("a merged item") << "M" << false << false << true;
    QTest::newRow("an audio merge") << "audio merge" << false << false << false;
    QTest::newRow("a part") << "M.0" << true << true << false;
    // Without merging, each segment has its own output and offers all three edits, and the trim
    // item offers none. A merged trim follows the pattern of a merged item.
    QTest::newRow("a trim item not merged") << "TR" << false << false << false;
    QTest::newRow("a segment not merged") << "TR.0" << true << true << true;
    QTest::newRow("a merged trim item") << "merged trim" << false << false << true;
    QTest::newRow("a merged segment") << "merged trim.0" << true << true << false;
    QTest::newRow("an output") << "B.out1" << false << false << false;
    QTest::newRow("no item") << "-" << false << false << false;
}

void TstTrimModel::editPredicates()
{
    QFETCH(QString, item);
    QFETCH(bool, video);
    QFETCH(bool, audio);
    QFETCH(bool, threeD);
    buildTree();
    addPredicateItems();
    // These predicates take an item pointer instead of an index, so "-" tests them with null.
    Item* subject = at(item);
    QCOMPARE(m_model->isVideoEditCanPerformed(subject), video);
    QCOMPARE(m_model->isAudioEditCanPerformed(subject), audio);
    QCOMPARE(m_model->is3DEditCanPerformed(subject), threeD);
}

void TstTrimModel::isOutputItem_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("answer");
    // Describes the output rather than the source: "mp3 output" is a video file, yet false is
    // expected here.
    QTest::addColumn<bool>("hasVideo");
    QTest::addColumn<bool>("is3D");

    QTest::newRow("a file") << "A" << true << true << false;
    QTest::newRow("a file with a 3D output") << "3D item" << true << true << true;
    QTest::newRow("a file with an audio output") << "mp3 output" << true << false << false;
    QTest::newRow("an audio file") << "audio1" << true << false << false;
    QTest::newRow("a merged item") << "M" << true << true << false;
    QTest::newRow("a merged item with a 3D output") << "3D merge" << true << true << true;
    QTest::newRow("an audio merge") << "audio merge" << true << false << false;
    // An unmerged trim is no output item because its segments carry the outputs; a merged trim
    // produces one output for the whole.
    QTest::newRow("a trim item not merged") << "TR" << false << false << false;
    QTest::newRow("a merged trim item") << "merged trim" << true << true << false;
    QTest::newRow("a DVD") << "D" << false << false << false;
    QTest::newRow("an invalid index") << "-" << false << false << false;
}

void TstTrimModel::isOutputItem()
{
    QFETCH(QString, item);
    QFETCH(bool, answer);
    QFETCH(bool, hasVideo);
    QFETCH(bool, is3D);
    buildTree();
    addPredicateItems();
    // Both flags start as the opposite of what is expected, so the call has to write them, even
    // when it answers false.
    bool video = !hasVideo;
    bool threeD = !is3D;
    QCOMPARE(m_model->isOutputItem(indexOf(item), video, threeD), answer);
    QCOMPARE(video, hasVideo);
    QCOMPARE(threeD, is3D);
}

void TstTrimModel::isDisableAudioCanPerformed_data()
{
    QTest::addColumn<QString>("profileName");
    QTest::addColumn<bool>("answer");

    QTest::newRow("no profile") << "" << false;
    // A group is a valid index in the profile model but not a profile, so it must be told apart
    // from the real ones.
    QTest::newRow("a group of profiles") << "General Video" << false;
    QTest::newRow("mp4") << kMp4 << true;
    QTest::newRow("mp3") << kMp3 << true;
    // The container alone does not decide: the general MP4 profile allows audio to be disabled,
    // these two MP4 device profiles do not.
    QTest::newRow("PSP mp4") << "PSP Video (MP4)" << false;
    QTest::newRow("PS3 mp4") << "PS3 Video (MP4)" << false;
}

void TstTrimModel::isDisableAudioCanPerformed()
{
    QFETCH(QString, profileName);
    QFETCH(bool, answer);
    newModel();
    // The lookup serves single profiles. For the group, the top-level rows are searched by their
    // shown text until one matches.
    QModelIndex index = profile(profileName);
    if (profileName == QLatin1String("General Video")) {
        for (int row = 0; row < m_profiles->rowCount() && !index.isValid(); ++row) {
            const QModelIndex group = m_profiles->index(row, 0);
            if (group.data().toString() == profileName)
                index = group;
        }
        QVERIFY(index.isValid());
    }
    QCOMPARE(m_model->isDisableAudioCanPerformed(index), answer);

    // A model that was given no profile model must answer false, even for an index that is valid
    // elsewhere.
    MvVideoModel withoutProfiles;
    QVERIFY(!withoutProfiles.isDisableAudioCanPerformed(index));
}

void TstTrimModel::isMergeCanPerformed_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<bool>("answer");

    QTest::newRow("two files") << QStringList{ "A", "B" } << true;
    QTest::newRow("one file") << QStringList{ "A" } << false;
    // Two indexes of the same row count as one item, and a merge needs at least two.
    QTest::newRow("one row in two columns") << QStringList{ "A", "A@1" } << false;
    // DVDs, Blu-rays, CUE sheets, chapter containers, outputs and invalid indexes do not count as
    // sources, so each of these selections leaves fewer than two.
    QTest::newRow("a DVD and a file") << QStringList{ "D", "A" } << false;
    QTest::newRow("a Blu-ray, a CUE sheet and a file") << QStringList{ "BD", "CUE", "A" } << false;
    QTest::newRow("a chapter container and a chapter") << QStringList{ "C1", "ch1" } << false;
    QTest::newRow("two chapters") << QStringList{ "ch1", "ch2" } << true;
    QTest::newRow("a title and a file") << QStringList{ "T1", "A" } << true;
    QTest::newRow("an output and a file") << QStringList{ "B.out1", "A" } << false;
    QTest::newRow("an outputs row and a file") << QStringList{ "B.outputs", "A" } << false;
    // Merged items, trim items and parts do count, so a merge can be built from the results of
    // earlier edits.
    QTest::newRow("a merged item and a file") << QStringList{ "M", "C" } << true;
    QTest::newRow("a trim item and a part") << QStringList{ "TR", "M.0" } << true;
    QTest::newRow("an invalid index and a file") << QStringList{ "-", "A" } << false;
}

void TstTrimModel::isMergeCanPerformed()
{
    QFETCH(QStringList, selection);
    QFETCH(bool, answer);
    buildTree();
    addPredicateItems();
    QCOMPARE(m_model->isMergeCanPerformed(indexesOf(selection)), answer);
}

// A chapter or a chapter container alone is never removed, a chapter container never moved.
void TstTrimModel::removeAndMovePredicates()
{
    buildTree();
    QVERIFY(!m_model->isRemoveCanPerformed(indexesOf({ "ch1", "ch2" })));
    QVERIFY(!m_model->isRemoveCanPerformed(indexesOf({ "C1" })));
    QVERIFY(!m_model->isRemoveCanPerformed({}));
    // One removable item is enough: the chapter alone would be refused, but TR.0 makes the
    // selection acceptable.
    QVERIFY(m_model->isRemoveCanPerformed(indexesOf({ "ch1", "TR.0" })));
    QVERIFY(!m_model->isMoveCanPerformed(indexOf("C1")));
    QVERIFY(m_model->isMoveCanPerformed(indexOf("M.0")));
    QVERIFY(!m_model->isMoveCanPerformed(QModelIndex()));
}

// Supplies main() and runs the class. As the Q_OBJECT class is defined in a source file, its
// meta-object code has to be included below, after the class definition.
QTEST_MAIN(TstTrimModel)
#include "tst_trim_model.moc"
