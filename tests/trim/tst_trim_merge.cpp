/*
 * Exercises the joining of several rows of a video model into one merged row that carries its own
 * copies of their source records. Each test builds an empty model with newModel(), fills it
 * through append(), joins rows through merge() and then checks the merged item, its parts and its
 * outputs, both on the items and through model indexes. The clips and the profile model are made
 * once in initTestCase() and shared by all tests, while the video model lives for a single test
 * and is dropped in cleanup(). Pointers to items are therefore good only inside the test that got
 * them.
 */
#include "trimfixtures.h"
#include "trimgroupitem.h"

#include "model/mvcrophelper.h"
#include "model/mvmediainputitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvmediaoutputitemcontainer.h"
#include "model/mvmergeditem.h"
#include "editing/mvtrimitem.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"
#include "model/mvwatermarkhelper.h"

#include "framework/joresourcemgr.h"
#include "framework/josettings.h"
#include "engine/mediarecords.h"
#include "profiles/mvprofilemodel.h"
#include "support/solidthumbnailprovider.h"
#include "support/testmedia.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

using Item = MvVideoModelItem;
using TrimFixtures::fieldValue;

namespace {

// The list ends in nullptr because setShownColumns() is handed the array without a count. A new
// column goes before that entry.
const char* const kColumns[] = {
    Item::mvvideo_column_name, Item::mvvideo_column_duration,
    Item::mvvideo_column_trimmed_length, Item::mvvideo_column_profile,
    Item::mvvideo_column_output, nullptr
};

// These names are looked up in the profile model by profile(). kMp4 is also what append() uses
// when no profile is given, and initTestCase() checks that it is the model's default profile.
const QString kMp4 = QStringLiteral("MP4 Video (H.264 + AAC)");
const QString kMp3 = QStringLiteral("MP3 Audio");
const QString kSideBySide = QStringLiteral("3D Side by Side (MP4)");

QString key(const char* column)
{
    return QString::fromLatin1(column);
}

// Gives the names in row order and keeps duplicates, so one comparison checks the order and the
// number of parts together.
QStringList partNames(MvMergedItem* merged)
{
    QStringList names;
    for (int row = 0; row < merged->partCount(); ++row)
        names.append(merged->part(row)->name());
    return names;
}

} // namespace

// Qt Test runs initTestCase() once, then the private slots in the order they are declared, with
// init() before and cleanup() after each of them, and again for each data row.
class TstTrimMerge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mergeNames();
    void mergeFlattensItsSources();
    void mergeOfATrimItemAlone();
    void mergeSkipsRowsWithoutSource_data();
    void mergeSkipsRowsWithoutSource();
    void oneSourceIsNoMerge();
    void partsAreIndependentCopies();
    void partsOwnTheirWatermarkFile();
    void partsLeaveTheCheckStateAlone();
    void outputsRow();
    void partMovesBesideTheOutputsRow();
    void columnsAndConversion();
    void profileAndEdits();
    void audioMerge();

private:
    // Replaces the current model, so items and indexes taken from the earlier one must not be used
    // afterwards.
    MvVideoModel* newModel();
    MvVideoItem* append(const QString& file, const QString& profileName = kMp4);
    // Returns nullptr when the model refuses the merge, which is why the callers test the pointer
    // before they read parts from it.
    MvMergedItem* merge(const QList<Item*>& items);
    MvMergedItem* lastMerged() const;
    QModelIndex profile(const QString& name) const;

    // Members are destroyed in reverse order: the tester goes before the model, and the model
    // before the thumbnail provider and the profile model it was given pointers to. Keep that
    // order when adding members.
    QTemporaryDir m_storage;
    QTemporaryDir m_media;
    // Maps a short key, "a" to "d" or "audio", to the full path of the clip. Tests name files by
    // key alone.
    QHash<QString, QString> m_files;
    std::unique_ptr<MvProfileModel> m_profiles;
    SolidThumbnailProvider m_thumbnails;
    std::unique_ptr<MvVideoModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void TstTrimMerge::initTestCase()
{
    QVERIFY(m_storage.isValid());
    QVERIFY(m_media.isValid());
    // The storage directory is set before the profile model is built, so that settings used from
    // here on belong to the temporary directory.
    JoSettings::setStorageDir(m_storage.path());
    for (const char* name : { "a", "b", "c", "d" }) {
        const QString file = QString::fromLatin1(name);
        // The clip is named after its key because the tests compare row names: "a.mp4" shows up in
        // the model as "a".
        const QString clip = TrimFixtures::namedClip(m_media.path(), file + QStringLiteral(".mp4"));
        m_files.insert(file, clip);
    }
    m_files.insert(QStringLiteral("audio"), TestMedia::audioOnly());
    // An empty path means that a clip could not be made. Stopping here reports the media error
    // once, instead of letting each test fail on a missing file.
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
        QVERIFY2(!it.value().isEmpty(), qPrintable(TestMedia::lastError()));
    m_profiles = std::make_unique<MvProfileModel>();
    QVERIFY(profile(kMp4).isValid());
    // Lets the tests treat kMp4 as the ordinary case, the profile a row would have by default.
    QCOMPARE(m_profiles->defaultIndex(), profile(kMp4));
}

// Both settings are global, so they are put back before each test in case an earlier one changed
// them. A zoom of 1.0 keeps pixel sizes fixed, such as the 48 by 36 decoration expected in
// columnsAndConversion().
void TstTrimMerge::init()
{
    JoSettings::setStorageDir(m_storage.path());
    JoResourceMgr::setZoomDPIOverride(1.0);
}

// Runs after a failed test too. The tester watches the model, so it is released first and does not
// see the model being torn down.
void TstTrimMerge::cleanup()
{
    m_tester.reset();
    m_model.reset();
}

MvVideoModel* TstTrimMerge::newModel()
{
    // The old tester must go before the assignment below destroys the model it watches.
    m_tester.reset();
    m_model = std::make_unique<MvVideoModel>();
    m_model->setProfileModel(m_profiles.get());
    m_model->setThumbnailProvider(&m_thumbnails);
    m_model->setShownColumns(kColumns);
    // Attached while the model is still empty, so that insertions, removals and moves made by a
    // test are checked for consistent signals and indexes. In QtTest mode a violation counts as a
    // failure of the running test.
    m_tester = std::make_unique<QAbstractItemModelTester>(
        m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    return m_model.get();
}

// An unknown key yields an empty path rather than an error here, so the callers check the returned
// item.
MvVideoItem* TstTrimMerge::append(const QString& file, const QString& profileName)
{
    return TrimFixtures::appendFile(*m_model, m_files.value(file), profile(profileName));
}

// Selects the items by their column 0 indexes in the order given, which becomes the order of the
// parts. A merged item is appended as the last top-level row, and lastMerged() relies on that to
// find it.
MvMergedItem* TstTrimMerge::merge(const QList<Item*>& items)
{
    QList<QModelIndex> indexes;
    for (Item* item : items)
        indexes.append(m_model->itemIndex(item, 0));
    return m_model->appendMergedItem(indexes) ? lastMerged() : nullptr;
}

// Gives nullptr for an empty model and also when the last top-level row is another kind of item.
MvMergedItem* TstTrimMerge::lastMerged() const
{
    const int rows = m_model->rootItem()->itemCount();
    return rows > 0 ? qobject_cast<MvMergedItem*>(m_model->rootItem()->item(rows - 1)) : nullptr;
}

QModelIndex TstTrimMerge::profile(const QString& name) const
{
    return TrimFixtures::profileIndex(*m_profiles, name);
}

// "Merge", then the first free "Merge(n)": a name freed by a removal is taken again.
void TstTrimMerge::mergeNames()
{
    newModel();
    MvVideoItem* a = append(QStringLiteral("a"));
    MvVideoItem* b = append(QStringLiteral("b"));
    QVERIFY(a && b);

    MvMergedItem* first = merge({ a, b });
    QVERIFY(first);
    QCOMPARE(first->name(), QStringLiteral("Merge"));
    QCOMPARE(first->outputItem(0)->baseName(), QStringLiteral("Merge"));
    QCOMPARE(first->thumbnail().width(), 103);
    MvMergedItem* second = merge({ a, b });
    QVERIFY(second);
    QCOMPARE(second->name(), QStringLiteral("Merge(1)"));
    QCOMPARE(second->outputItem(0)->baseName(), QStringLiteral("Merge(1)"));
    // Asking for a name does not reserve it. "Merge" and "Merge(1)" are taken, so the answer is
    // "Merge(2)", and the same answer comes back at the end of the test.
    QCOMPARE(m_model->buildUsableMergeItemName(), QStringLiteral("Merge(2)"));

    Item* focus = nullptr;
    // The rows are a, b, Merge, Merge(1). Removing row 2 moves "Merge(1)" up into its place, and
    // that item is handed back as the new focus.
    QVERIFY(m_model->removeIndex(m_model->itemIndex(first, 0), focus));
    QCOMPARE(focus, second);
    MvMergedItem* third = merge({ a, b });
    QVERIFY(third);
    // The plain name is tried before the numbered ones, so the freed "Merge" is used again. The
    // row still goes to the end, which leaves "Merge(1)" ahead of "Merge" in the list below.
    QCOMPARE(third->name(), QStringLiteral("Merge"));
    QCOMPARE(TrimFixtures::rowNames(*m_model),
             QStringList({ "a", "b", "Merge(1)", "Merge" }));
    // Only first-level merged items count.
    QCOMPARE(m_model->buildUsableMergeItemName(), QStringLiteral("Merge(2)"));
}

// A merged item gives its parts, a trim item its segments, a file itself, in selection order.
void TstTrimMerge::mergeFlattensItsSources()
{
    newModel();
    MvVideoItem* a = append(QStringLiteral("a"));
    MvVideoItem* b = append(QStringLiteral("b"));
    MvVideoItem* c = append(QStringLiteral("c"));
    MvVideoItem* d = append(QStringLiteral("d"));
    QVERIFY(a && b && c && d);
    MvMergedItem* three = merge({ a, b, c });
    QVERIFY(three);
    QCOMPARE(three->partCount(), 3);
    // Each pair holds the start and the end of a segment in seconds, not start and length: { 1, 2
    // } is checked further down as a trimStart of 1.0 and a trimLength of 1.0.
    MvTrimItem* trim =
        TrimFixtures::makeTrim(*m_model, d, false, profile(kMp4), { { 0, 1 }, { 1, 2 } });
    QVERIFY(trim && m_model->appendTrimItem(trim));

    MvMergedItem* all = merge({ three, trim, a });
    QVERIFY(all);
    // Three parts, two segments and one file make 3 + 2 + 1 = 6. The file "a" counts twice,
    // because duplicates are kept.
    QCOMPARE(all->partCount(), 6);
    // With no buffer and a capacity of 0, inputList() only reports how many records there are.
    QCOMPARE(all->inputList(nullptr, 0), 6);
    QCOMPARE(partNames(all), QStringList({ "a", "b", "c", "d-Segment 1", "d-Segment 2", "a" }));
    // The expected origin of each part, in order. For the merged source these are the parts of
    // "three", not the files a, b and c it was built from.
    const QList<Item*> sources{ three->part(0), three->part(1), three->part(2),
                                trim->item(0), trim->item(1), a };
    const QStringList files{ "a", "b", "c", "d", "d", "a" };
    for (int row = 0; row < all->partCount(); ++row) {
        const CIInput* part = all->part(row)->input();
        const CIInput* source = sources.at(row)->input();
        // Equal contents are not enough: each part must have a record of its own, at another
        // address than its source's.
        QVERIFY(part != source);
        QCOMPARE(recordString(part->filePath), recordString(source->filePath));
        QCOMPARE(fieldValue(part->trimStart), fieldValue(source->trimStart));
        QCOMPARE(fieldValue(part->trimLength), fieldValue(source->trimLength));
        QCOMPARE(all->part(row)->sourcePath(), m_files.value(files.at(row)));
    }
    QCOMPARE(fieldValue(all->part(4)->input()->trimStart), 1.0);
    QCOMPARE(fieldValue(all->part(4)->input()->trimLength), 1.0);
    // The merged sources stay in the list as they were.
    QCOMPARE(three->partCount(), 3);
    QCOMPARE(trim->itemCount(), 2);
    // Four files, the first merge, the trim item and the new merge make seven rows, so nothing was
    // taken out of the list.
    QCOMPARE(m_model->rowCount(), 7);
}

void TstTrimMerge::mergeOfATrimItemAlone()
{
    newModel();
    MvVideoItem* a = append(QStringLiteral("a"));
    MvTrimItem* trim =
        TrimFixtures::makeTrim(*m_model, a, true, profile(kMp4), { { 0, 1 }, { 1, 2 } });
    QVERIFY(trim && m_model->appendTrimItem(trim));
    // isMergeCanPerformed() says no to a single trim row, yet appendMergedItem() accepts it below
    // because its two segments give two parts. The two calls therefore cannot stand in for each
    // other in this case.
    QVERIFY(!m_model->isMergeCanPerformed({ m_model->itemIndex(trim, 0) }));

    MvMergedItem* merged = merge({ trim });
    QVERIFY(merged);
    QCOMPARE(merged->partCount(), 2);
    QCOMPARE(fieldValue(merged->part(0)->input()->trimStart), 0.0);
    QCOMPARE(fieldValue(merged->part(1)->input()->trimStart), 1.0);
    QCOMPARE(fieldValue(merged->part(1)->input()->trimLength), 1.0);
}

void TstTrimMerge::mergeSkipsRowsWithoutSource_data()
{
    // "selection" holds keys into the row table of the test, "answer" is the result expected from
    // both the check and the merge itself, and "parts" stays empty where the merge is refused.
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("parts");

    QTest::newRow("grouping rows and files")
        << QStringList{ "dvd", "a", "cue", "b" } << true << QStringList{ "a", "b" };
    QTest::newRow("output rows and files")
        << QStringList{ "a.out1", "a", "a.outputs", "b" } << true << QStringList{ "a", "b" };
    // Four rows are selected but only "b" has a source. One source is too few, so what counts is
    // the sources found and not the rows selected.
    QTest::newRow("a file and rows without source")
        << QStringList{ "dvd", "a.outputs", "a.out0", "b" } << false << QStringList{};
}

// Rows that group others or stand for outputs hold no source: they add no part, so that every
// part of a merge carries a real source record.
void TstTrimMerge::mergeSkipsRowsWithoutSource()
{
    QFETCH(QStringList, selection);
    QFETCH(bool, answer);
    QFETCH(QStringList, parts);
    newModel();
    MvVideoItem* a = append(QStringLiteral("a"));
    MvVideoItem* b = append(QStringLiteral("b"));
    QVERIFY(a && b);
    auto* dvd = new TrimGroupItem(m_model.get(), Item::Type_DVDItem, QStringLiteral("DVD"));
    auto* cue = new TrimGroupItem(m_model.get(), Item::Type_CUEItem, QStringLiteral("CUE"));
    QVERIFY(m_model->rootItem()->insertChildItem(dvd, -1));
    QVERIFY(m_model->rootItem()->insertChildItem(cue, -1));
    // The second output is needed for the table below: it provides outputItem(1) and the container
    // row that "a.outputs" stands for.
    QVERIFY(m_model->addItemOutput(m_model->itemIndex(a, 0)));
    const QHash<QString, Item*> rows{ { QStringLiteral("a"), a },
                                      { QStringLiteral("b"), b },
                                      { QStringLiteral("dvd"), dvd },
                                      { QStringLiteral("cue"), cue },
                                      { QStringLiteral("a.outputs"), a->outputContainer() },
                                      { QStringLiteral("a.out0"), a->outputItem(0) },
                                      { QStringLiteral("a.out1"), a->outputItem(1) } };
    QList<QModelIndex> indexes;
    for (const QString& name : selection)
        indexes.append(m_model->itemIndex(rows.value(name), 0));
    // Counted after the groups are in place, so that the later comparison sees just the row added
    // by the merge, or none.
    const int rowsBefore = m_model->rowCount();

    QCOMPARE(m_model->isMergeCanPerformed(indexes), answer);
    QCOMPARE(m_model->appendMergedItem(indexes), answer);
    QCOMPARE(m_model->rowCount(), rowsBefore + (answer ? 1 : 0));
    // A refused merge has appended nothing, so there is no merged item to examine.
    if (!answer)
        return;
    MvMergedItem* merged = lastMerged();
    QCOMPARE(partNames(merged), parts);
    // A part without a file path would mean that a grouping or output row had slipped in as a
    // source.
    for (int row = 0; row < merged->partCount(); ++row)
        QVERIFY(!recordString(merged->part(row)->input()->filePath).isEmpty());
    QString message;
    QVERIFY(merged->isConvertExecutable(message));
}

void TstTrimMerge::oneSourceIsNoMerge()
{
    newModel();
    MvVideoItem* a = append(QStringLiteral("a"));
    QVERIFY(a);
    QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);
    // Fails as soon as an insertion is announced, even if it were undone later. QFAIL returns only
    // from the lambda, so the test runs on, but the failure is recorded. The connection ends with
    // the model in cleanup().
    connect(m_model.get(), &QAbstractItemModel::rowsAboutToBeInserted, this, [&] {
        QFAIL("a merge of one source was inserted");
    });
    // Three ways to have fewer than two sources: a single file, an empty selection and an invalid
    // index. Each must be refused before the model changes.
    QVERIFY(!m_model->appendMergedItem({ m_model->itemIndex(a, 0) }));
    QVERIFY(!m_model->appendMergedItem({}));
    QVERIFY(!m_model->appendMergedItem({ QModelIndex() }));
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(m_model->rowCount(), 1);
    // The name stays free.
    QCOMPARE(m_model->buildUsableMergeItemName(), QStringLiteral("Merge"));
}

// Changing a part never changes its source, nor the other way round.
void TstTrimMerge::partsAreIndependentCopies()
{
    newModel();
    MvVideoItem* a = append(QStringLiteral("a"));
    MvVideoItem* b = append(QStringLiteral("b"));
    QVERIFY(a && b);
    MvCropHelper crop;
    crop.keepAspectRatio = false;
    crop.aspectRatioMode = 2;
    // The edit starts as a copy of the whole record, so fields outside the crop group keep their
    // present values, and the flag names the group being changed.
    CIInput cropEdit = *a->input();
    cropEdit.flags = CI_FLAG_CROP;
    cropEdit.crop.left = 8;
    QVERIFY(a->updateInputData(&cropEdit, &crop, nullptr));
    // A width of 77 marks this picture, so the check on the part below can tell it from the
    // provider's own thumbnail.
    a->setThumbnail(SolidThumbnailProvider::image(77));

    MvMergedItem* merged = merge({ a, b });
    QVERIFY(merged);
    MvMediaInputItem* part = merged->part(0);
    QCOMPARE(fieldValue(part->input()->crop.left), 8);
    QCOMPARE(part->mvCropHelper()->aspectRatioMode, 2);
    QCOMPARE(part->thumbnail().width(), 77);
    // Compares the whole block of media information byte by byte, padding included.
    QCOMPARE(std::memcmp(&part->input()->mediaInfo, &a->input()->mediaInfo,
                         sizeof(AVFileMediaInfo)),
             0);

    // First direction: the part is edited and the source has to keep its volume of 256 and
    // brightness of 0.0.
    CIInput effect = *part->input();
    effect.flags = CI_FLAG_EFFECT;
    effect.effect.volume = 512;
    effect.effect.brightness = 0.5;
    QVERIFY(part->updateInputData(&effect, nullptr, nullptr));
    QCOMPARE(fieldValue(part->input()->effect.volume), 512);
    QCOMPARE(fieldValue(a->input()->effect.volume), 256);
    QCOMPARE(fieldValue(a->input()->effect.brightness), 0.0);

    // Second direction: the source goes to a left crop of 16 and mode 1, while the part keeps the
    // 8 and the 2 it had when it was merged. The record and the crop helper are checked separately
    // because they are separate objects.
    cropEdit.crop.left = 16;
    crop.aspectRatioMode = 1;
    QVERIFY(a->updateInputData(&cropEdit, &crop, nullptr));
    QCOMPARE(fieldValue(part->input()->crop.left), 8);
    QCOMPARE(part->mvCropHelper()->aspectRatioMode, 2);

    // The part outlives its source.
    Item* focus = nullptr;
    // Removing the source must leave the part's record and name readable, so neither may be
    // borrowed from the removed item.
    QVERIFY(m_model->removeIndex(m_model->itemIndex(a, 0), focus));
    QCOMPARE(fieldValue(part->input()->crop.left), 8);
    QCOMPARE(part->name(), QStringLiteral("a"));
}

// The record's watermark file points into the part's own helper, never into the source's.
void TstTrimMerge::partsOwnTheirWatermarkFile()
{
    newModel();
    MvVideoItem* a = append(QStringLiteral("a"));
    MvVideoItem* b = append(QStringLiteral("b"));
    QVERIFY(a && b);
    const QString picture = QDir(m_media.path()).filePath(QStringLiteral("mark.png"));
    QVERIFY(SolidThumbnailProvider::image(32).save(picture));
    MvWatermarkHelper watermark;
    watermark.enabled = true;
    watermark.textMode = false;
    watermark.pictureFile = picture;
    watermark.relativeWidth = 0.25;
    CIInput edit = *a->input();
    edit.flags = CI_FLAG_WATERMARK;
    edit.waterMark.transparency = 30;
    QVERIFY(a->updateInputData(&edit, nullptr, &watermark));
    QVERIFY(a->input()->waterMark.file);

    MvMergedItem* merged = merge({ a, b });
    QVERIFY(merged);
    const CIInput* part = merged->part(0)->input();
    const char* partFile = fieldValue(part->waterMark.file);
    QVERIFY(partFile);
    // The text must match but the address must differ. Copying the record alone would carry over
    // the source's pointer, so the part has to point the field at its own helper after the copy.
    QVERIFY(partFile != fieldValue(a->input()->waterMark.file));
    QCOMPARE(QString::fromUtf8(partFile), picture);
    QCOMPARE(fieldValue(part->waterMark.transparency), 30);
    QCOMPARE(merged->part(0)->mvWatermarkHelper()->relativeWidth, 0.25);
    // "b" had no watermark, so its part must have a null file rather than one taken from its
    // neighbour.
    QVERIFY(!merged->part(1)->input()->waterMark.file);

    Item* focus = nullptr;
    // Once the source is gone, a shared pointer would dangle. Reading the path again shows that
    // the part's text has its own storage.
    QVERIFY(m_model->removeIndex(m_model->itemIndex(a, 0), focus));
    QCOMPARE(QString::fromUtf8(fieldValue(merged->part(0)->input()->waterMark.file)), picture);
}

void TstTrimMerge::partsLeaveTheCheckStateAlone()
{
    newModel();
    MvVideoItem* a = append(QStringLiteral("a"));
    MvVideoItem* b = append(QStringLiteral("b"));
    MvVideoItem* c = append(QStringLiteral("c"));
    MvMergedItem* merged = merge({ a, b, c });
    QVERIFY(merged);
    // The merged row can be checked by the user, while a part has no flags at all in the name
    // column.
    QCOMPARE(merged->flags(key(Item::mvvideo_column_name)), Qt::ItemIsUserCheckable);
    QCOMPARE(merged->part(0)->flags(key(Item::mvvideo_column_name)), Qt::ItemFlags());

    // The part takes the new state but does not pass it up: the merged item stays checked although
    // one of its parts is not.
    m_model->uncheckIndex(m_model->itemIndex(merged->part(0), 0));
    QCOMPARE(merged->part(0)->checkState(), Qt::Unchecked);
    QCOMPARE(merged->checkState(), Qt::Checked);

    // Unchecking the merged row reaches its output, so the count of checked outputs drops from 1
    // to 0. The parts are left as they were.
    QVERIFY(m_model->setData(m_model->itemIndex(merged, 0), int(Qt::Unchecked),
                             Qt::CheckStateRole));
    QCOMPARE(merged->checkState(), Qt::Unchecked);
    QCOMPARE(merged->outputItem(0)->checkState(), Qt::Unchecked);
    QCOMPARE(merged->outputCount(true), 0);
    QCOMPARE(merged->part(1)->checkState(), Qt::Checked);

    // Taking or moving parts keeps the item as the user left it.
    Item* focus = nullptr;
    // Removing one of three parts leaves two, and the move then works on what remains. Neither may
    // recompute the merged item's state from its parts, which are not all unchecked.
    QVERIFY(m_model->removeIndex(m_model->itemIndex(merged->part(2), 0), focus));
    QCOMPARE(merged->checkState(), Qt::Unchecked);
    QCOMPARE(m_model->moveTop(m_model->itemIndex(merged->part(1), 0)), 0);
    QCOMPARE(merged->checkState(), Qt::Unchecked);
    m_model->checkAll();
    QCOMPARE(merged->outputCount(true), 1);
}

void TstTrimMerge::outputsRow()
{
    newModel();
    MvVideoItem* a = append(QStringLiteral("a"));
    MvVideoItem* b = append(QStringLiteral("b"));
    MvMergedItem* merged = merge({ a, b });
    QVERIFY(merged);
    const QModelIndex mergedIndex = m_model->itemIndex(merged, 0);
    // The two rows are the parts. A single output has no row of its own and is shown in the merged
    // item's row.
    QCOMPARE(m_model->rowCount(mergedIndex), 2);
    QVERIFY(merged->profileIndex().isValid());

    QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);
    QVERIFY(m_model->addItemOutput(mergedIndex));
    // The container arrives in one insertion at row 2, right behind parts 0 and 1. Argument 1 of
    // rowsInserted is the first new row.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.first().at(1).toInt(), 2);
    QCOMPARE(m_model->rowCount(mergedIndex), 3);
    const QModelIndex outputs = m_model->index(2, 0, mergedIndex);
    QCOMPARE(m_model->itemByModelIndex(outputs), merged->outputContainer());
    QCOMPARE(outputs.data().toString(), QStringLiteral("Outputs"));
    // With more than one output no single profile describes the item, so the merged row stops
    // showing one and its output column loses its flags.
    QVERIFY(!merged->profileIndex().isValid());
    QVERIFY(!merged->data(key(Item::mvvideo_column_profile), Qt::DisplayRole).isValid());
    QCOMPARE(merged->flags(key(Item::mvvideo_column_output)), Qt::ItemFlags());
    QCOMPARE(merged->outputItem(1)->owner(), merged);
    QVERIFY(m_model->addItemOutput(mergedIndex));
    QCOMPARE(m_model->rowCount(outputs), 3);
    QCOMPARE(merged->outputCount(false), 3);

    // The "Outputs" row is not a part: it is neither moved nor removed as one.
    QCOMPARE(m_model->moveUp(outputs), -1);
    Item* focus = nullptr;
    QVERIFY(!m_model->removeIndex(outputs, focus));
    QCOMPARE(m_model->rowCount(mergedIndex), 3);

    // Down to one output: the row folds back into the merged item's row.
    QVERIFY(m_model->removeIndex(m_model->index(2, 0, outputs), focus));
    QVERIFY(m_model->removeIndex(m_model->index(1, 0, outputs), focus));
    QCOMPARE(focus, merged);
    QCOMPARE(m_model->rowCount(mergedIndex), 2);
    QVERIFY(merged->profileIndex().isValid());
}

void TstTrimMerge::partMovesBesideTheOutputsRow()
{
    newModel();
    MvVideoItem* a = append(QStringLiteral("a"));
    MvVideoItem* b = append(QStringLiteral("b"));
    MvVideoItem* c = append(QStringLiteral("c"));
    MvMergedItem* merged = merge({ a, b, c });
    QVERIFY(merged);
    QVERIFY(m_model->addItemOutput(m_model->itemIndex(merged, 0)));
    const QModelIndex mergedIndex = m_model->itemIndex(merged, 0);

    // The merged item has four rows, three parts and "Outputs", yet the bottom for a part is row
    // 2. The order goes from a, b, c to b, c, a.
    QCOMPARE(m_model->moveBottom(m_model->index(0, 0, mergedIndex)), 2);
    QCOMPARE(partNames(merged), QStringList({ "b", "c", "a" }));
    // The last part cannot go further down, since the next row is the outputs container and not a
    // part.
    QCOMPARE(m_model->moveDown(m_model->index(2, 0, mergedIndex)), -1);
    QCOMPARE(m_model->moveBottom(m_model->index(2, 0, mergedIndex)), -1);
    // Moves "c" from row 1 to row 2, past "a", which turns b, c, a into b, a, c.
    QCOMPARE(m_model->moveDown(m_model->index(1, 0, mergedIndex)), 2);
    QCOMPARE(partNames(merged), QStringList({ "b", "a", "c" }));
    QCOMPARE(m_model->index(3, 0, mergedIndex).data().toString(), QStringLiteral("Outputs"));

    // The outputs move among themselves and the row stays throughout.
    const QModelIndex outputs = m_model->index(3, 0, mergedIndex);
    MvMediaOutputItem* second = merged->outputItem(1);
    QCOMPARE(m_model->moveTop(m_model->index(1, 0, outputs)), 0);
    QCOMPARE(merged->outputItem(0), second);
    QCOMPARE(m_model->rowCount(mergedIndex), 4);
}

void TstTrimMerge::columnsAndConversion()
{
    newModel();
    MvVideoItem* a = append(QStringLiteral("a"));
    MvVideoItem* b = append(QStringLiteral("b"));
    QVERIFY(a && b);
    MvTrimItem* trim = TrimFixtures::makeTrim(*m_model, a, false, profile(kMp4), { { 0, 1 } });
    QVERIFY(trim && m_model->appendTrimItem(trim));
    MvMergedItem* merged = merge({ trim, b });
    QVERIFY(merged);
    // Serves for both sources: the clips for "a" and "b" are expected to be equally long, which is
    // why the full duration below is simply twice this value.
    const double duration = b->input()->mediaInfo.duration;

    // The duration column adds up the untrimmed sources, while the trimmed length counts the
    // segment { 0, 1 } as 1.0 and "b" in full. The conversion time follows the trimmed length.
    QCOMPARE(merged->data(key(Item::mvvideo_column_duration), Qt::DisplayRole).toString(),
             MvMediaInputItem::formatSeconds(2 * duration));
    QCOMPARE(merged->data(key(Item::mvvideo_column_trimmed_length), Qt::UserRole).toDouble(),
             1.0 + duration);
    QCOMPARE(merged->data(key(Item::mvvideo_column_trimmed_length), Qt::DisplayRole).toString(),
             MvMediaInputItem::formatSeconds(1.0 + duration));
    QCOMPARE(merged->calcConvertTime(), 1.0 + duration);
    QCOMPARE(merged->data(key(Item::mvvideo_column_output), Qt::DisplayRole).toString(),
             QStringLiteral("Merge.mp4"));
    const QVariant decoration = merged->data(key(Item::mvvideo_column_name), Qt::DecorationRole);
    QCOMPARE(decoration.value<QImage>().size(), QSize(48, 36));
    QCOMPARE(merged->getKeepOriginalFrameRateValue(), b->getKeepOriginalFrameRateValue());
    QVERIFY(!merged->isContainDVDItem());
    QVERIFY(!merged->isContainBDItem());

    // The buffer has room for exactly the two parts, and inputList() returns the number of records
    // written. They come in part order, the trimmed segment first.
    QList<CIInput> records(2);
    QCOMPARE(merged->inputList(records.data(), 2), 2);
    QCOMPARE(fieldValue(records[0].trimLength), 1.0);
    QCOMPARE(recordString(records[1].filePath), recordString(b->input()->filePath));

    // The output name column edits the merged output.
    QVERIFY(m_model->setData(m_model->index(m_model->rowCount() - 1,
                                            m_model->keyColumn(Item::mvvideo_column_output)),
                             QStringLiteral("joined"), Qt::EditRole));
    QCOMPARE(merged->outputItem(0)->baseName(), QStringLiteral("joined"));
    // The name is now taken for others, so the check with nullptr says no. Passing the merged item
    // itself leaves its own output out of the comparison, and the same name is accepted.
    QVERIFY(!m_model->rootItem()->checkOutputFileNameUsablity(nullptr,
                                                              QStringLiteral("joined.mp4")));
    QVERIFY(merged->checkOutputFileNameUsablity(merged, QStringLiteral("joined.mp4")));

    QString message;
    QVERIFY(merged->isConvertExecutable(message));

    // Without a profile model the merged output has no profile.
    MvVideoModel bare;
    bare.setShownColumns(kColumns);
    MvVideoItem* first = TrimFixtures::appendFile(bare, m_files.value(QStringLiteral("a")),
                                                  QModelIndex());
    MvVideoItem* second = TrimFixtures::appendFile(bare, m_files.value(QStringLiteral("b")),
                                                   QModelIndex());
    QVERIFY(first && second);
    QVERIFY(bare.appendMergedItem({ bare.itemIndex(first, 0), bare.itemIndex(second, 0) }));
    QVERIFY(!bare.rootItem()->item(2)->isConvertExecutable(message));
    QCOMPARE(message, QStringLiteral("Output profile is empty."));
}

void TstTrimMerge::profileAndEdits()
{
    newModel();
    MvVideoItem* a = append(QStringLiteral("a"));
    MvVideoItem* b = append(QStringLiteral("b"));
    MvMergedItem* merged = merge({ a, b });
    QVERIFY(merged);
    QString message;

    QVERIFY(merged->setProfileIndex(profile(kSideBySide), nullptr, false, true, message));
    QCOMPARE(merged->profileIndex(), profile(kSideBySide));
    // A 3D profile is pushed into every part: the output type becomes 1 and the 3D flag is raised.
    // The source "a" stays at 0, as its record is not shared.
    for (int row = 0; row < merged->partCount(); ++row) {
        QCOMPARE(fieldValue(merged->part(row)->input()->video3D.output3DType), 1);
        QVERIFY(merged->part(row)->input()->flags & CI_FLAG_3D);
    }
    QCOMPARE(fieldValue(a->input()->video3D.output3DType), 0);
    QVERIFY(m_model->is3DEditCanPerformed(merged));

    // An edit of the merged item goes to all its parts, so a copy of part 0's record is enough to
    // start from, and the result is read from part 1.
    CIInput edit = *merged->part(0)->input();
    edit.flags = CI_FLAG_3D;
    edit.video3D.output3DType = 12;
    QVERIFY(merged->updateInputData(&edit, nullptr, nullptr));
    QCOMPARE(fieldValue(merged->part(1)->input()->video3D.output3DType), 12);
    // A merged item takes a 3D edit only on its own. Together with the effect flag the whole edit
    // is refused, so the type stays 12 and does not become 2.
    edit.flags = CI_FLAG_3D | CI_FLAG_EFFECT;
    edit.video3D.output3DType = 2;
    QVERIFY(!merged->updateInputData(&edit, nullptr, nullptr));
    QCOMPARE(fieldValue(merged->part(1)->input()->video3D.output3DType), 12);

    // With two outputs there is no single profile to set.
    QVERIFY(m_model->addItemOutput(m_model->itemIndex(merged, 0)));
    QVERIFY(!merged->setProfileIndex(profile(kMp4), nullptr, false, true, message));
    // Two outputs rule out setting one profile for the item, but not preparing it for conversion.
    QVERIFY(merged->prepareConvert(m_media.path(), nullptr));
}

// Parts without video are joined as audio: no 3D editing, an audio mark in the type column.
void TstTrimMerge::audioMerge()
{
    newModel();
    MvVideoItem* first = append(QStringLiteral("audio"), kMp3);
    // The same file is added twice on purpose: two rows are two sources, even when they name one
    // clip.
    MvVideoItem* second = append(QStringLiteral("audio"), kMp3);
    MvVideoItem* video = append(QStringLiteral("a"));
    QVERIFY(first && second && video);
    MvMergedItem* audio = merge({ first, second });
    QVERIFY(audio);
    QVERIFY(audio->isAudioMerge());
    // Starts at a value that is not a possible answer, so that -1 proves the function writes the
    // row even when it finds no video.
    int row = 7;
    QVERIFY(!audio->firstVideoPart(&row));
    QCOMPARE(row, -1);
    QVERIFY(!m_model->is3DEditCanPerformed(audio));
    // Both start as true so that the false results below must have been written by isOutputItem().
    bool hasVideo = true;
    bool is3D = true;
    QVERIFY(m_model->isOutputItem(m_model->itemIndex(audio, 0), hasVideo, is3D));
    QVERIFY(!hasVideo);
    QVERIFY(!is3D);

    // One part with video is enough to make the merge a video one. The audio file is part 0, so
    // the first video part is found at row 1.
    MvMergedItem* mixed = merge({ first, video });
    QVERIFY(mixed);
    QVERIFY(!mixed->isAudioMerge());
    QCOMPARE(mixed->firstVideoPart(&row), mixed->part(1));
    QCOMPARE(row, 1);
    QVERIFY(m_model->is3DEditCanPerformed(mixed));
}

// The Q_OBJECT class is defined in a .cpp, so the generated moc code has to be included after it,
// or its meta-object would be undefined at link time.
QTEST_MAIN(TstTrimMerge)
#include "tst_trim_merge.moc"
