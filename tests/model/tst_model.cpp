/*
 * Exercises a tree model of media items, the input records filled from probe results and the
 * helpers for watermarks and crops, as one Qt Test program. Most model tests build a small tree,
 * attach signal spies or a recorder of row signals, make one change and compare item states, index
 * mapping and the exact signals sent. The record tests start from one made-up media description,
 * or a real probe, and compare the record's fields and bytes. Storage folder and zoom are
 * process-wide settings, so they are put back before each test. Ownership matters throughout: an
 * item taken out of the tree, or refused by it, belongs to the test, which deletes it.
 */
#include "testcontainer.h"
#include "testmediaitem.h"
#include "testthumbnailprovider.h"
#include "testvideomodel.h"

#include "model/mvcrophelper.h"
#include "model/mvinputrecord.h"
#include "model/mvitemtreewalk.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "model/mvvideomodelitemcontainer.h"
#include "model/mvwatermarkhelper.h"
#include "view/mvvideoview.h"

#include "framework/joresourcemgr.h"
#include "framework/josettings.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "support/testmedia.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstring>
#include <memory>

using Item = MvVideoModelItem;

namespace {

// The column order used by most model tests, ended by the null pointer. Bare column numbers in
// those tests follow from it: 0 is the name, 1 the path, 2 the profile and 3 the output, so a new
// key in the middle would shift their expectations.
const char* const kAllColumns[] = {
    Item::mvvideo_column_name, Item::mvvideo_column_filepath, Item::mvvideo_column_profile,
    Item::mvvideo_column_output, nullptr
};

// Turns the parent index of a row signal into readable text. An index that names no item reads as
// "root", since the rows at the top level have an invalid parent index.
QString parentName(const MvVideoModel& model, const QModelIndex& parent)
{
    MvVideoModelItem* item = model.itemByModelIndex(parent);
    return item ? item->name() : QStringLiteral("root");
}

// Every row signal of the model, in order, as "<what> <parent> <first> <last>".
QStringList* recordRowSignals(MvVideoModel& model, QObject* context)
{
    // The list lives on the heap because the lambdas below go on writing to it after this function
    // has returned. The caller gets a borrowed pointer, which is good only as long as context
    // lives.
    auto* events = new QStringList;
    // This connection has no receiver, so it still runs while context is being destroyed. The
    // tests declare context after the model; it therefore goes first, and the row connections are
    // cut before the model's own destruction could report anything to a deleted list.
    QObject::connect(context, &QObject::destroyed, [events] { delete events; });
    // Builds the slot for one signal. The word is captured as a bare pointer, which holds because
    // the callers pass string literals.
    auto add = [&model, events](const char* what) {
        return [&model, events, what](const QModelIndex& parent, int first, int last) {
            // The parent's name is looked up during the signal, while the tree is in the state
            // that signal describes. Two rows inserted at row 1 of g read "inserting g 1 2".
            events->append(QStringLiteral("%1 %2 %3 %4")
                               .arg(QLatin1String(what), parentName(model, parent))
                               .arg(first)
                               .arg(last));
        };
    };
    QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, context, add("inserting"));
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, context, add("inserted"));
    QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, context, add("removing"));
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, context, add("removed"));
    // Real move signals are written as bare words that no expected list contains. The model
    // reports a move as a removal followed by an insertion, so a change to rowsMoved would make
    // the comparisons fail instead of passing unseen.
    QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeMoved, context,
                     [events] { events->append(QStringLiteral("moving")); });
    QObject::connect(&model, &QAbstractItemModel::rowsMoved, context,
                     [events] { events->append(QStringLiteral("moved")); });
    return events;
}

// Joins the names of the direct children in row order, with no separator, so one string compare
// checks both which children are there and their order: "g0g2" after g1 was taken from three.
QString childNames(MvVideoModelItem* parent)
{
    QString names;
    for (int row = 0; row < parent->itemCount(); ++row)
        names += parent->item(row)->name();
    return names;
}

// Gives one letter per direct child, in row order; grandchildren are left out, so tests of deeper
// trees join the strings of several containers.
QString checkStates(MvVideoModelItem* parent)
{
    // Indexed by the value of Qt::CheckState: 0 is unchecked (U), 1 partially checked (P) and 2
    // checked (C). The order of the letters must follow that enumeration.
    static const char letters[] = "UPC";
    QString states;
    for (int row = 0; row < parent->itemCount(); ++row)
        states += QLatin1Char(letters[parent->item(row)->checkState()]);
    return states;
}

// The reverse of the letters made by checkStates(). Any letter other than C and P counts as
// unchecked, so a mistyped letter gives no error.
Qt::CheckState stateFromLetter(QChar letter)
{
    if (letter == QLatin1Char('C'))
        return Qt::Checked;
    return letter == QLatin1Char('P') ? Qt::PartiallyChecked : Qt::Unchecked;
}

// A container named name with one leaf per letter of states ("CUP": checked, unchecked, ...).
TestContainer* makeContainer(MvVideoModel* model, const QString& name, const QString& states)
{
    auto* container = new TestContainer(model, name);
    for (int i = 0; i < states.size(); ++i) {
        // Leaves are named after the container and their row: container "g" gets "g0", "g1" and so
        // on, which are the names that later comparisons expect.
        auto* leaf = new TestMediaItem(model, name + QString::number(i));
        // The state is set while the leaf has no parent yet, so nothing is reported upwards during
        // the build.
        leaf->setCheckState(stateFromLetter(states.at(i)));
        container->appendItem(leaf);
    }
    // Works out the container's own state once, after the last leaf is in: "CUP" makes it
    // partially checked, "CC" checked. With no leaves the container keeps the state it was created
    // with.
    container->updateCheckStateFromChildren();
    return container;
}

// The media description shared by the record tests. The stream ids 3, 5, 7 and 9 all differ, so a
// record that took its id from the wrong stream is noticed.
AVFileMediaInfo fixtureMediaInfo()
{
    AVFileMediaInfo info;
    // Clears the bytes no assignment below reaches too. Two calls then give identical bytes, which
    // the memcmp in fillFromProbeIntoItsOwnRecord() needs.
    std::memset(&info, 0, sizeof info);
    info.duration = 12.5;
    info.hasVideo = 1;
    info.videoStreamId = 3;
    info.width = 640;
    info.height = 360;
    info.displayAspectNum = 16;
    info.displayAspectDen = 9;
    info.frameRateNum = 30000;
    info.frameRateDen = 1001;
    copyRecordString(info.videoCodecName, "h264");
    info.videoBitRate = 800000;
    info.interlaced = 1;
    info.audioStreamCount = 2;
    info.audioStreams[0].streamId = 5;
    info.audioStreams[0].channels = 2;
    copyRecordString(info.audioStreams[0].codecName, "aac");
    info.audioStreams[1].streamId = 7;
    info.audioStreams[1].channels = 6;
    info.subtitleStreamCount = 1;
    info.subtitleStreams[0].streamId = 9;
    // Written by offset and not through a field name, so that the memcmp checks look at raw bytes
    // and not just at the fields set above. Going through unsigned char is what the language
    // allows for touching the bytes of any object.
    reinterpret_cast<unsigned char*>(&info)[12] = 0xAB; // an engine-owned byte
    return info;
}

// Decodes and encodes again: a character cut in the middle decodes to the replacement character,
// whose bytes differ from the broken ones, so the comparison fails. The text must be terminated,
// because its length is found by looking for the zero byte.
bool isValidUtf8(const char* text)
{
    const QByteArray bytes(text);
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

} // namespace

// Qt Test calls the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the slot of the same name, which then runs once per row and reads the row
// with QFETCH. A slot left out of this section is not run.
class TstModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // Keys, enumerations and columns
    void columnKeyConstants_data();
    void columnKeyConstants();
    void enumerationsAreRegistered();
    void modelWithoutColumns();
    void shownColumnsAndKeyLookup();
    void headerData_data();
    void headerData();

    // Index mapping, data and lookups
    void indexMappingAndLevels();
    void sizeHintFollowsZoom_data();
    void sizeHintFollowsZoom();
    void dataSetDataAndFlagsGoThroughKeys();
    void itemValidityAndAncestry();
    void itemOrder();
    void itemByItemPath_data();
    void itemByItemPath();
    void staleIndexRemovedTwice();
    void indexesAfterRemoveAll();
    void indexOfItemThatLeftTheTree();
    void itemOutlivingTheModel();
    void treeWalk_data();
    void treeWalk();

    // The item tree under Qt's model tester
    void modelTesterOnChangingTree();

    // Check states
    void containerPushIgnoresChildReports();
    void childChangeUpdatesContainer_data();
    void childChangeUpdatesContainer();
    void partialRequestLeavesChildren();
    void emptyContainerKeepsState();
    void checkAllReachesWholeTree();

    // Row notifications
    void insertChildItemsNotifies_data();
    void insertChildItemsNotifies();
    void takeChildItemNotifies();
    void moves_data();
    void moves();
    void detachedTreeRaisesNothing();

    // Change notification
    void itemChangesReachTheirCells();
    void rootChangeReachesHeader();
    void checkAllSendsOneChangePerParent_data();
    void checkAllSendsOneChangePerParent();
    void wholeTreeBatchInsideRowBatch();
    void batchNestsAndLeavesOutRemovedRows();
    void playStateAndNameReports();

    // Item defaults and thumbnails
    void processPercentageIsNotKept();
    void decorationThumbnail_data();
    void decorationThumbnail();
    void thumbnailsFromFile();
    void defaultThumbnailsAskTheView_data();
    void defaultThumbnailsAskTheView();
    void destroyedProviderIsForgotten();
    void destroyedViewIsForgotten();

    // Records
    void fillFromProbe();
    void fillFromProbePathScheme_data();
    void fillFromProbePathScheme();
    void fillFromProbeWithoutStreams();
    void fillFromRealProbe_data();
    void fillFromRealProbe();
    void fillFromProbeIntoItsOwnRecord();
    void longPathsAreCutAndTerminated_data();
    void longPathsAreCutAndTerminated();
    void probeStringsAreTerminated();
    void fillFromProbeWithExtras_data();
    void fillFromProbeWithExtras();
    void shownLength_data();
    void shownLength();
    void placeWatermark_data();
    void placeWatermark();
    void placeWatermarkKeepsEveryPixel_data();
    void placeWatermarkKeepsEveryPixel();

    // Side records
    void helperDefaults();
    void textImageFileLifecycle();
    void copyTextImage();
    void copyTextImageFromDeletedSourceKeepsTarget();
    void copyTextImageOntoItsOwnFile();
    void textImageFileWithoutTempFolder();
    void selectEngineFile_data();
    void selectEngineFile();

private:
    // Holds the settings storage and the files the tests write. The folder goes with the test
    // object, so single tests need not tidy up what they put there.
    QTemporaryDir m_storage;
};

// Runs once before the other tests. A failure here stops the run, which is wanted: without a
// writable folder the settings and file tests would fail for reasons that have nothing to do with
// them.
void TstModel::initTestCase()
{
    QVERIFY(m_storage.isValid());
    JoSettings::setStorageDir(m_storage.path());
}

// Runs before every test and before every row of a data-driven one. It undoes what some tests
// leave behind: textImageFileWithoutTempFolder() points the storage at a plain file, and the zoom
// tests set factors other than 1.0.
void TstModel::init()
{
    JoSettings::setStorageDir(m_storage.path());
    JoResourceMgr::setZoomDPIOverride(1.0);
}

// ---- Keys, enumerations and columns -------------------------------------------------------

void TstModel::columnKeyConstants_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("text");
    // The constants in table order; position i here must match position i of the texts below.
    const char* const keys[] = {
        Item::mvvideo_column_index, Item::mvvideo_column_name, Item::mvvideo_column_resolution,
        Item::mvvideo_column_duration, Item::mvvideo_column_trimmed_length,
        Item::mvvideo_column_profile, Item::mvvideo_column_status, Item::mvvideo_column_output,
        Item::mvvideo_column_estimated_size, Item::mvvideo_column_filepath,
        Item::mvvideo_column_operation, Item::mvvideo_column_3dflags
    };
    // The texts are spelled out again on purpose: they are the lookup keys of the columns, so a
    // change of wording in a constant has to show up here.
    const char* const texts[] = {
        "Index", "File Name", "Resolution", "Original Length", "Duration", "Profile",
        "Status", "Output Name", "Estimated Size", "File Path", "Operation", "Type"
    };
    // The row's number travels with its text, so columnKeyConstants() can index the tables
    // directly. The constants are compared here, since a test row carries the text and not the
    // constant itself.
    for (int i = 0; i < 12; ++i) {
        QTest::newRow(texts[i]) << i << QString::fromLatin1(texts[i]);
        QCOMPARE(QLatin1String(keys[i]), QLatin1String(texts[i]));
        // The name table carries the very pointers, so it can be shown as it is.
        QCOMPARE(Item::mvvideo_columnname_translate[i], keys[i]);
    }
}

// The name table and the tool tip table hold the same twelve texts in the same order, so one place
// serves for both.
void TstModel::columnKeyConstants()
{
    QFETCH(int, place);
    QFETCH(QString, text);
    QCOMPARE(QString::fromLatin1(Item::mvvideo_columnname_translate[place]), text);
    QCOMPARE(QString::fromLatin1(Item::mvvideo_columntooltip_translate[place]), text);
    // Both tables end in a null entry right after the twelfth text, which lets a reader walk them
    // without knowing their length.
    QCOMPARE(Item::mvvideo_columnname_translate[12], nullptr);
    QCOMPARE(Item::mvvideo_columntooltip_translate[12], nullptr);
    // The contexts are the names under which translations are looked up; renaming one would orphan
    // the translations stored under it.
    QCOMPARE(QLatin1String(Item::mvvideo_columnname_context),
             QLatin1String("MvVideo_ColumnName_String"));
    QCOMPARE(QLatin1String(Item::mvvideo_columntooltip_context),
             QLatin1String("MvVideo_ColumnToolTip_String"));
}

// Checks counts and end values together: 18 item types running from 1 to 18 and 6 process states
// from 0 to 5. Inserting a value in the middle changes the count and moves the last key.
void TstModel::enumerationsAreRegistered()
{
    const QMetaEnum types = QMetaEnum::fromType<Item::ItemType>();
    QCOMPARE(types.keyCount(), 18);
    QCOMPARE(QLatin1String(types.valueToKey(1)), QLatin1String("Type_ModelItem"));
    QCOMPARE(QLatin1String(types.valueToKey(8)), QLatin1String("Type_ModelItemContainer"));
    QCOMPARE(QLatin1String(types.valueToKey(18)), QLatin1String("Type_TrimMediaItem"));

    const QMetaEnum states = QMetaEnum::fromType<Item::ProcessState>();
    QCOMPARE(states.keyCount(), 6);
    QCOMPARE(QLatin1String(states.valueToKey(0)), QLatin1String("State_Undef"));
    QCOMPARE(QLatin1String(states.valueToKey(5)), QLatin1String("State_Error"));

    const QMetaObject& meta = Item::staticMetaObject;
    QVERIFY(meta.indexOfEnumerator("ItemType") >= 0);
    QVERIFY(meta.indexOfEnumerator("ProcessState") >= 0);
    // An enumeration unknown to the meta object is answered with -1, so this pins down that
    // PlayState stays unregistered.
    QCOMPARE(meta.indexOfEnumerator("PlayState"), -1);
}

// Before setShownColumns() the model already holds its items but has no cells. Rows are counted,
// yet no index can be made and no change has a place to be reported at.
void TstModel::modelWithoutColumns()
{
    MvVideoModel model;
    auto* leaf = new TestMediaItem(&model, QStringLiteral("a"));
    model.rootItem()->insertChildItem(leaf, -1);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);

    QCOMPARE(model.columnCount(), 0);
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(!model.index(0, 0).isValid());
    for (int i = 0; i < 12; ++i)
        QCOMPARE(model.keyColumn(Item::mvvideo_columnname_translate[i]), -1);
    // Changes the leaf's state, and with it the root's, then reports the leaf a second time by
    // hand. With no columns neither path may send a cell change or a header change.
    leaf->setCheckState(Qt::Unchecked);
    model.itemChanged(leaf);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(headers.count(), 0);
}

void TstModel::shownColumnsAndKeyLookup()
{
    MvVideoModel model;
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // A local array has an address of its own, so looking it up succeeds only if keys are compared
    // by their characters.
    char profileCopy[] = "Profile"; // same text, another pointer
    // The list ends at the null pointer: four columns are shown, and the status key behind it must
    // stay unknown to the model.
    const char* keys[] = {
        Item::mvvideo_column_name, Item::mvvideo_column_profile, Item::mvvideo_column_output,
        profileCopy, nullptr, Item::mvvideo_column_status
    };
    model.setShownColumns(keys);

    // The whole list is swapped in one reset, not column by column, so an attached view rebuilds
    // its columns once.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.columnKey(1), Item::mvvideo_column_profile);
    QCOMPARE(model.columnKey(3), static_cast<const char*>(profileCopy));
    QCOMPARE(model.columnKey(4), nullptr);
    QCOMPARE(model.columnKey(-1), nullptr);
    // The text stands at columns 1 and 3, and the first match wins, although the pointer passed in
    // is the one stored at column 3.
    QCOMPARE(model.keyColumn(profileCopy), 1);
    QCOMPARE(model.keyColumn("Output Name"), 2);
    QCOMPARE(model.keyColumn(Item::mvvideo_column_status), -1); // after the terminator
    QCOMPARE(model.keyColumn(nullptr), -1);
    QCOMPARE(model.headerName(2), QStringLiteral("Output Name"));
    // A section past the last column gives an empty name rather than reading beyond the list.
    QCOMPARE(model.headerName(7), QString());

    // A null list is accepted and means no columns; it still counts as a change and resets the
    // model.
    model.setShownColumns(nullptr);
    QCOMPARE(resets.count(), 2);
    QCOMPARE(model.columnCount(), 0);
}

// Each row asks for one header cell of the four columns in kAllColumns. An invalid QVariant as the
// expectation means that the model must give no answer at all.
void TstModel::headerData_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    const int horizontal = Qt::Horizontal;
    // The name column has an empty title, yet a valid one; its text appears in the tool tip alone.
    // That is a different answer from the invalid values further down.
    QTest::newRow("name display") << 0 << horizontal << int(Qt::DisplayRole)
                                  << QVariant(QString(QLatin1String("")));
    QTest::newRow("name tool tip") << 0 << horizontal << int(Qt::ToolTipRole)
                                   << QVariant(QStringLiteral("File Name"));
    QTest::newRow("path display") << 1 << horizontal << int(Qt::DisplayRole)
                                  << QVariant(QStringLiteral("File Path"));
    // 129 is Qt::AlignLeft (1) combined with Qt::AlignVCenter (128).
    QTest::newRow("path alignment") << 1 << horizontal << int(Qt::TextAlignmentRole)
                                    << QVariant(129);
    QTest::newRow("name alignment") << 0 << horizontal << int(Qt::TextAlignmentRole)
                                    << QVariant(129);
    QTest::newRow("other role") << 1 << horizontal << int(Qt::DecorationRole) << QVariant();
    // Section 4 is one past the last of the four columns.
    QTest::newRow("not shown") << 4 << horizontal << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("vertical") << 0 << int(Qt::Vertical) << int(Qt::DisplayRole) << QVariant();
}

void TstModel::headerData()
{
    QFETCH(int, section);
    QFETCH(int, orientation);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    MvVideoModel model;
    model.setShownColumns(kAllColumns);
    const QVariant value = model.headerData(section, Qt::Orientation(orientation), role);
    // Validity is compared first, because toString() turns an invalid value and an empty string
    // into equal texts, and the name column's empty title would then pass for no answer.
    QCOMPARE(value.isValid(), expected.isValid());
    // Comparing as text lets one table hold strings and the alignment number: 129 is compared as
    // "129" whichever integer type the model returns.
    if (expected.isValid())
        QCOMPARE(value.toString(), expected.toString());
}

// ---- Index mapping, data and lookups ------------------------------------------------------

void TstModel::indexMappingAndLevels()
{
    // Builds root > s, g with g > g0, g1, o and o > o0. This gives three levels, a container in
    // the last row and a container with a single child, so the level and first or last child
    // checks each have a case for yes and for no.
    MvVideoModel model;
    model.setShownColumns(kAllColumns);
    TestContainer* group = makeContainer(&model, QStringLiteral("g"), QStringLiteral("CU"));
    TestContainer* only = makeContainer(&model, QStringLiteral("o"), QStringLiteral("C"));
    // Goes in while g is still outside the model, so it becomes g's row 2, behind the two leaves.
    group->insertChildItem(only, -1);
    auto* single = new TestMediaItem(&model, QStringLiteral("s"));
    QVERIFY(model.rootItem()->insertChildItems({single, group}, 0));

    const QModelIndex groupIndex = model.index(1, 0);
    QCOMPARE(model.itemByModelIndex(groupIndex), group);
    // Asking for an item's index in a given column must give the same index as asking for its row
    // and column, since the tests and Qt's own code compare the two.
    QCOMPARE(model.itemIndex(group, 2), model.index(1, 2));
    QCOMPARE(model.rowCount(groupIndex), 3);
    QCOMPARE(model.rowCount(model.index(1, 1)), 0); // only the first column has children
    QVERIFY(!model.index(0, 0, model.index(1, 1)).isValid());
    // The limits on each side: column 4 of four, row 2 of two and a negative row all give an
    // invalid index.
    QVERIFY(!model.index(0, 4).isValid());
    QVERIFY(!model.index(2, 0).isValid());
    QVERIFY(!model.index(-1, 0).isValid());

    const QModelIndex onlyIndex = model.index(2, 0, groupIndex);
    // Made in column 3 on purpose: its parent must still come back as a column 0 index, because
    // children hang under the first column.
    const QModelIndex deepIndex = model.index(0, 3, onlyIndex);
    QCOMPARE(model.itemByModelIndex(onlyIndex), only);
    QCOMPARE(model.parent(deepIndex), onlyIndex);
    QCOMPARE(model.parent(onlyIndex), groupIndex);
    QVERIFY(!model.parent(groupIndex).isValid());
    // The root item is the invisible top of the tree and has no index of its own; it is stood for
    // by the invalid index, as the next checks show.
    QVERIFY(!model.itemIndex(model.rootItem(), 0).isValid());
    QVERIFY(!model.itemIndex(nullptr, 0).isValid());

    // The invalid index counts as the root, so the first level is the level right below it and o,
    // inside g, is on the second.
    QVERIFY(model.isItemVirtualRootItem(QModelIndex()));
    QVERIFY(!model.isItemVirtualRootItem(groupIndex));
    QVERIFY(model.isItemFirstLevelItem(groupIndex));
    QVERIFY(!model.isItemFirstLevelItem(onlyIndex));
    QVERIFY(model.isItemSecondLevelItem(onlyIndex));
    QVERIFY(!model.isItemSecondLevelItem(deepIndex));
    QVERIFY(model.isItemFirstChild(deepIndex));
    QVERIFY(model.isItemFirstChild(model.index(0, 0)));
    QVERIFY(!model.isItemFirstChild(groupIndex));
    // With one child, the first and the last child are the same row, and both checks say yes.
    QVERIFY(model.isItemLastChild(deepIndex)); // the only child
    QVERIFY(model.isItemLastChild(onlyIndex));
    QVERIFY(!model.isItemLastChild(model.index(0, 0, groupIndex)));
    // The root has no siblings, so the invalid index is no last child.
    QVERIFY(!model.isItemLastChild(QModelIndex()));
}

// Height is 40 times the zoom with the fraction dropped: 40 * 1.33 = 53.2 gives 53.
void TstModel::sizeHintFollowsZoom_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("height");
    QTest::newRow("1.0") << 1.0 << 40;
    QTest::newRow("1.25") << 1.25 << 50;
    QTest::newRow("1.33 truncates") << 1.33 << 53;
}

void TstModel::sizeHintFollowsZoom()
{
    QFETCH(double, zoom);
    QFETCH(int, height);
    // Set before the model is asked for a size; init() puts the factor back to 1.0 before the next
    // row.
    JoResourceMgr::setZoomDPIOverride(zoom);

    MvVideoModel model;
    model.setShownColumns(kAllColumns);
    TestContainer* group = makeContainer(&model, QStringLiteral("g"), QStringLiteral("C"));
    model.rootItem()->insertChildItems({new TestMediaItem(&model, QStringLiteral("a")), group}, 0);

    // A leaf, the last column, a container and a leaf inside that container: the height must not
    // depend on level or column, or rows of a view would differ.
    const QModelIndex cells[] = {model.index(0, 0), model.index(0, 3), model.index(1, 2),
                                 model.index(0, 1, model.index(1, 0))};
    // The width is 0 in the hint, which leaves the column widths to the view.
    for (const QModelIndex& cell : cells)
        QCOMPARE(model.data(cell, Qt::SizeHintRole).toSize(), QSize(0, height));
    QVERIFY(!model.data(QModelIndex(), Qt::SizeHintRole).isValid());
}

void TstModel::dataSetDataAndFlagsGoThroughKeys()
{
    MvVideoModel model;
    model.setShownColumns(kAllColumns);
    // The path is given plain and comes back with the "ufile:" prefix that marks an ordinary file.
    auto* leaf = new TestMediaItem(&model, QStringLiteral("clip"), QStringLiteral("/m/clip.mp4"));
    model.rootItem()->insertChildItem(leaf, -1);
    const QModelIndex name = model.index(0, 0);
    const QModelIndex path = model.index(0, 1);
    const QModelIndex profile = model.index(0, 2);

    QCOMPARE(model.data(name).toString(), QStringLiteral("clip"));
    QCOMPARE(model.data(path).toString(), QStringLiteral("ufile:/m/clip.mp4"));
    // TestMediaItem has no value for the profile key. The model must pass that on as no value, not
    // as an empty text.
    QVERIFY(!model.data(profile).isValid());
    // Only the name cell carries the check box; the path cell of the same row must not offer one.
    QVERIFY(model.flags(name).testFlag(Qt::ItemIsUserCheckable));
    QVERIFY(model.flags(name).testFlag(Qt::ItemIsSelectable));
    QVERIFY(!model.flags(path).testFlag(Qt::ItemIsUserCheckable));
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);

    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // The request takes the way a click in a view takes: index to column, column to key, key to
    // item.
    QVERIFY(model.setData(name, int(Qt::Unchecked), Qt::CheckStateRole));
    QCOMPARE(leaf->checkState(), Qt::Unchecked);
    // One click gives one cell change. The root follows the leaf's state as well, but has no cell,
    // so it adds none here.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toModelIndex(), name);
    // A key the item does not edit is refused, and so is an index that names nothing; the return
    // value is how a view learns that nothing was stored.
    QVERIFY(!model.setData(path, QStringLiteral("x"), Qt::EditRole));
    QVERIFY(!model.setData(QModelIndex(), 0, Qt::CheckStateRole));
}

void TstModel::itemValidityAndAncestry()
{
    // Builds root > g with g > g0, g1, i and i > i0, so that an item two levels down can be
    // compared with its container, its container's sibling and itself.
    TestVideoModel model;
    model.setShownColumns(kAllColumns);
    TestContainer* group = makeContainer(&model, QStringLiteral("g"), QStringLiteral("CC"));
    TestContainer* inner = makeContainer(&model, QStringLiteral("i"), QStringLiteral("C"));
    group->insertChildItem(inner, -1);
    model.rootItem()->insertChildItem(group, -1);
    MvVideoModelItem* leaf = inner->item(0);
    MvVideoModelItem* first = group->item(0);
    // Knows the model but was put into no container. It is declared after the model and so is
    // destroyed before it.
    TestMediaItem detached(&model, QStringLiteral("d"));

    QVERIFY(model.isItemValid(leaf));
    // The leaf g0, reached through its parent's index.
    QVERIFY(model.isIndexValid(model.index(0, 0, model.index(0, 0))));
    QVERIFY(!model.isIndexValid(QModelIndex()));
    QVERIFY(!model.isItemValid(model.rootItem()));
    QVERIFY(!model.isItemValid(nullptr));
    // Having the model set is not enough to be valid: the item must be reachable from the root.
    QVERIFY(!model.isItemValid(&detached));

    // The container comes first and the item second in both checks. They differ for an item
    // compared with itself: it counts as its own ancestor here but not as its own descendant
    // further down.
    QVERIFY(model.isAncestorItem(group, leaf));
    QVERIFY(model.isAncestorItem(leaf, leaf));
    QVERIFY(!model.isAncestorItem(first, leaf));
    QVERIFY(model.isDescendantItem(model.rootItem(), leaf));
    QVERIFY(model.isDescendantItem(group, leaf));
    // g0 is a sibling of i, not below it; sharing a parent makes no descent.
    QVERIFY(!model.isDescendantItem(inner, first));
    QVERIFY(!model.isDescendantItem(leaf, leaf));

    // A taken item keeps its parent pointer but is no longer part of the tree.
    QVERIFY(group->takeChildItem(first));
    // So climbing parent pointers alone would still lead from g0 to the root. The checks that
    // follow hold only if the model also asks whether each parent really contains the child.
    QCOMPARE(first->parentItem(), group);
    QVERIFY(!model.isItemValid(first));
    QVERIFY(!model.isDescendantItem(model.rootItem(), first));
    // takeChildItem() hands the item over, so nobody else deletes it.
    delete first;
}

void TstModel::itemOrder()
{
    // Two containers at rows 0 and 1 with two and three leaves, enough to compare items across
    // containers as well as within one.
    TestVideoModel model;
    TestContainer* a = makeContainer(&model, QStringLiteral("a"), QStringLiteral("CC"));
    TestContainer* b = makeContainer(&model, QStringLiteral("b"), QStringLiteral("CCC"));
    model.rootItem()->insertChildItems({a, b}, 0);

    // No item counts as 0, the same number as the very first row, so the number alone cannot tell
    // the two apart.
    QCOMPARE(model.getItemOrder(nullptr), qint64(0));
    QCOMPARE(model.getItemOrder(a), qint64(0));
    // A first-level row counts 65536 and the row inside it is added: b->item(2) is 1 * 65536 + 2 =
    // 65538, behind everything in a, whose second leaf has the number 1.
    QCOMPARE(model.getItemOrder(b), qint64(65536));
    QCOMPARE(model.getItemOrder(b->item(2)), qint64(65536 + 2));
    QCOMPARE(model.getItemOrder(a->item(1)), qint64(1));
    // The sign follows the order in the tree: b's first leaf comes after a's last one although its
    // own row, 0, is the smaller.
    QCOMPARE(model.compareOrder(b->item(0), a->item(1)), 1);
    QCOMPARE(model.compareOrder(a->item(1), b->item(0)), -1);
    QCOMPARE(model.compareOrder(a, a), 0);
}

// Pairs a path as a caller might write it with the name of the item it must find; an empty name
// means that no item may be found.
void TstModel::itemByItemPath_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("found");

    QTest::newRow("forward slashes") << QStringLiteral("/media/clips/a.mp4") << QStringLiteral("a");
    QTest::newRow("backslashes") << QStringLiteral("\\media\\clips\\a.mp4") << QStringLiteral("a");
    QTest::newRow("mixed") << QStringLiteral("/media\\clips/a.mp4") << QStringLiteral("a");
    QTest::newRow("doubled separators") << QStringLiteral("/media//clips/a.mp4")
                                        << QStringLiteral("a");
    QTest::newRow("stored with backslashes") << QStringLiteral("/media/clips/b.mp4")
                                             << QStringLiteral("b");
    QTest::newRow("deep item") << QStringLiteral("\\media\\deep\\c.mkv") << QStringLiteral("c");
    // Disc paths carry their own scheme and are looked up with it, chapter part included.
    QTest::newRow("disc path") << QStringLiteral("udvd:/media/dvd/2:5") << QStringLiteral("t");
    // Letter case counts, so a.mp4 is not found as A.mp4.
    QTest::newRow("case differs") << QStringLiteral("/media/clips/A.mp4") << QString();
    QTest::newRow("other file") << QStringLiteral("/media/clips/z.mp4") << QString();
    // The tree holds containers without an input record, and an empty path must not match them.
    QTest::newRow("empty path") << QString() << QString();
}

void TstModel::itemByItemPath()
{
    QFETCH(QString, query);
    QFETCH(QString, found);

    MvVideoModel model;
    auto* a = new TestMediaItem(&model, QStringLiteral("a"), QStringLiteral("/media/clips/a.mp4"));
    auto* b = new TestMediaItem(&model, QStringLiteral("b"));
    // Puts the prefixed text with backslashes straight into the record, so the separators are
    // evened out on the stored side of the comparison too, not just in the query.
    b->setRecordPath(QStringLiteral("ufile:\\media\\clips\\b.mp4"));
    auto* t = new TestMediaItem(&model, QStringLiteral("t"), QStringLiteral("udvd:/media/dvd/2:5"));
    auto* group = new TestContainer(&model, QStringLiteral("g")); // has no input record
    auto* inner = new TestContainer(&model, QStringLiteral("i"));
    // Two containers deep, to show that the search goes down the whole tree.
    inner->appendItem(new TestMediaItem(&model, QStringLiteral("c"),
                                        QStringLiteral("/media/deep/c.mkv")));
    group->appendItem(inner);
    model.rootItem()->insertChildItems({a, group, b, t}, 0);

    MvVideoModelItem* item = model.itemByItemPath(model.rootItem(), query);
    // A missing item is turned into an empty string, so hits and misses share one comparison.
    QCOMPARE(item ? item->name() : QString(), found);
    // The yes or no question must agree with the search from the root for every row of the table.
    QCOMPARE(model.isAddedItemByItemPath(query), !found.isEmpty());
}

// An index kept while its item was removed names nothing afterwards, however often it is
// used; the freed item is never read (the sanitizer build shows it).
void TstModel::staleIndexRemovedTwice()
{
    MvVideoModel model;
    model.setShownColumns(kAllColumns);
    auto* a = new TestMediaItem(&model, QStringLiteral("a"));
    auto* b = new TestMediaItem(&model, QStringLiteral("b"));
    QVERIFY(model.rootItem()->insertChildItems({ a, b }, 0));
    // Plain indexes, unlike persistent ones, are not updated by the model when rows go. These two
    // name the same row in different columns and keep naming the removed item.
    const QModelIndex stale = model.index(0, 0);
    const QModelIndex staleCell = model.index(0, 2);
    MvVideoModelItem* nextFocus = nullptr;
    QVERIFY(model.removeIndex(stale, nextFocus));
    // After a removal the focus goes to the row that moved up into the freed place, here b.
    QCOMPARE(nextFocus, static_cast<MvVideoModelItem*>(b));
    QVERIFY(!model.itemByModelIndex(stale));
    QVERIFY(!model.isIndexValid(stale));
    // The second removal fails and also clears nextFocus, so a caller cannot go on with the item
    // named by the call before.
    QVERIFY(!model.removeIndex(stale, nextFocus));
    QVERIFY(!nextFocus);
    // Both cells belong to one removed row; the list version has to drop them as the single
    // version does.
    QVERIFY(!model.removeIndexes({ stale, staleCell }, nextFocus));
    QVERIFY(!model.data(staleCell).isValid());
    QVERIFY(!model.setData(staleCell, QStringLiteral("x")));
    // Calls a view or proxy may make with an old index: each must answer as for an index that
    // names nothing.
    QVERIFY(!model.parent(stale).isValid());
    QCOMPARE(model.rowCount(stale), 0);
    // The row count shows that none of the refused calls took b out in place of a.
    QCOMPARE(model.rootItem()->itemCount(), 1);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("b"));
}

void TstModel::indexesAfterRemoveAll()
{
    MvVideoModel model;
    model.setShownColumns(kAllColumns);
    // A container with a leaf, so removeAll() has to deal with items below the first level too.
    auto* group = new TestContainer(&model, QStringLiteral("g"));
    group->appendItem(new TestMediaItem(&model, QStringLiteral("inner")));
    QVERIFY(model.rootItem()->insertChildItems({ new TestMediaItem(&model, QStringLiteral("a")),
                                                 group },
                                               0));
    // One index for a leaf, one for the container and one for the leaf inside it; all three items
    // are deleted by removeAll().
    const QList<QModelIndex> kept = { model.index(0, 0), model.index(1, 0),
                                      model.index(0, 0, model.index(1, 0)) };
    // Qt keeps this kind of index up to date by itself, but only if the model announces the
    // removal properly. It becoming invalid is the proof of that.
    const QPersistentModelIndex persistent(model.index(1, 0));
    QVERIFY(model.removeAll());
    QVERIFY(!persistent.isValid());
    MvVideoModelItem* nextFocus = nullptr;
    // Runs the calls that take an index, and among them those that would move, mark or add to an
    // item, with indexes whose items are gone.
    for (const QModelIndex& index : kept) {
        QVERIFY(!model.itemByModelIndex(index));
        QVERIFY(!model.isIndexValid(index));
        QVERIFY(!model.isItemFirstLevelItem(index));
        QVERIFY(!model.isTrimCanPerformed(index));
        QVERIFY(!model.isMoveCanPerformed(index));
        // A move that is not possible answers with -1, never with a row.
        QCOMPARE(model.moveUp(index), -1);
        QVERIFY(!model.addItemOutput(index));
        QVERIFY(!model.data(index).isValid());
        // Run for its effect alone: it must get past the dead index without reading the item.
        model.checkIndex(index);
    }
    // The versions that take a list have to sort out dead indexes themselves, and a list with
    // nothing else in it means there is nothing to do.
    QVERIFY(!model.removeIndexes(kept, nextFocus));
    QVERIFY(!model.isRemoveCanPerformed(kept));
    QVERIFY(!model.isMergeCanPerformed(kept));
    QVERIFY(!model.appendMergedItem(kept));
    // New items get new indexes: an old index never names them.
    model.rootItem()->insertChildItem(new TestMediaItem(&model, QStringLiteral("new")), -1);
    // The allocator may give the new item the address of a deleted one, so an index that were
    // recognised by address could suddenly name the newcomer.
    QVERIFY(!model.itemByModelIndex(kept.first()));
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("new"));
}

// Taken out of the tree but kept, an item is still named by its index: what it is stays
// known, and the model's own checks tell that it is not in the tree.
void TstModel::indexOfItemThatLeftTheTree()
{
    MvVideoModel model;
    model.setShownColumns(kAllColumns);
    auto* a = new TestMediaItem(&model, QStringLiteral("a"));
    model.rootItem()->insertChildItem(a, -1);
    const QModelIndex index = model.index(0, 0);
    // The item leaves the tree but stays alive, which is what separates this case from a deleted
    // item.
    QVERIFY(model.rootItem()->takeChildItem(a));
    // Still answered, because the item exists; isIndexValid() in the next line is the question to
    // ask when the item must also be in the tree.
    QCOMPARE(model.itemByModelIndex(index), static_cast<MvVideoModelItem*>(a));
    QVERIFY(!model.isIndexValid(index));
    MvVideoModelItem* nextFocus = nullptr;
    QVERIFY(!model.removeIndex(index, nextFocus));
    // Putting the same item back brings its old index to life again, so what identifies an item
    // stays with it for its whole life and not just for one stay in the tree.
    QVERIFY(model.rootItem()->insertChildItem(a, 0));
    QCOMPARE(model.index(0, 0), index);
    QVERIFY(model.isIndexValid(index));
}

// An item a caller kept (a replaced trim item, say) may be deleted after the model.
void TstModel::itemOutlivingTheModel()
{
    // Held by pointer so that the model can be destroyed in the middle of the test, ahead of an
    // item that was created for it.
    auto model = std::make_unique<MvVideoModel>();
    model->setShownColumns(kAllColumns);
    auto* kept = new TestMediaItem(model.get(), QStringLiteral("kept"));
    model->rootItem()->insertChildItem(kept, -1);
    // Asking for an index makes the model take note of the item, so the item has something to sign
    // off from when it is deleted later.
    QVERIFY(model->index(0, 0).isValid());
    QVERIFY(model->rootItem()->takeChildItem(kept));
    model.reset();
    // The item still remembers which model it was made for. Its destructor must notice that this
    // model is gone and not call into it.
    delete kept;
}

// Each visited row is written as name and depth. The tree is a, g, b at the top, with g1, h, g2 in
// g and h1 in h.
void TstModel::treeWalk_data()
{
    QTest::addColumn<QString>("stopAt");
    QTest::addColumn<QString>("skipBelow");
    QTest::addColumn<QStringList>("visited");
    QTest::addColumn<bool>("complete");

    // The root itself is not visited and its rows have depth 1. A container comes before its
    // children, and its children before its next sibling.
    const QStringList all = { "a:1", "g:1", "g1:2", "h:2", "h1:3", "g2:2", "b:1" };
    QTest::newRow("every row, parents first") << QString() << QString() << all << true;
    // Skipping leaves out g1, h, h1 and g2, the whole branch, but g itself is still visited and b
    // follows.
    QTest::newRow("skipping a group's rows")
        << QString() << "g" << QStringList{ "a:1", "g:1", "b:1" } << true;
    QTest::newRow("skipping an inner group's rows")
        << QString() << "h" << QStringList{ "a:1", "g:1", "g1:2", "h:2", "g2:2", "b:1" } << true;
    // Stopping at h1 ends the walk at once: neither g2 nor b is seen, and the result tells the
    // caller that the walk was cut short.
    QTest::newRow("stopping inside")
        << "h1" << QString() << QStringList{ "a:1", "g:1", "g1:2", "h:2", "h1:3" } << false;
}

void TstModel::treeWalk()
{
    QFETCH(QString, stopAt);
    QFETCH(QString, skipBelow);
    QFETCH(QStringList, visited);
    QFETCH(bool, complete);
    MvVideoModel model;
    auto* inner = new TestContainer(&model, QStringLiteral("h"));
    inner->appendItem(new TestMediaItem(&model, QStringLiteral("h1")));
    auto* group = new TestContainer(&model, QStringLiteral("g"));
    group->appendItem({ new TestMediaItem(&model, QStringLiteral("g1")), inner,
                        new TestMediaItem(&model, QStringLiteral("g2")) });
    model.rootItem()->insertChildItems({ new TestMediaItem(&model, QStringLiteral("a")), group,
                                         new TestMediaItem(&model, QStringLiteral("b")) },
                                       0);
    QStringList seen;
    // The walk asks the callback after each item what to do next. The names of the items are never
    // empty, so an empty stopAt or skipBelow matches none of them.
    const bool ended = MvItemTreeWalk::walk(model.rootItem(), [&](MvVideoModelItem* item, int depth) {
        seen.append(item->name() + QLatin1Char(':') + QString::number(depth));
        if (item->name() == stopAt)
            return MvItemTreeWalk::Stop;
        return item->name() == skipBelow ? MvItemTreeWalk::SkipChildren : MvItemTreeWalk::Descend;
    });
    QCOMPARE(seen, visited);
    QCOMPARE(ended, complete);
    // A missing root counts as a walk that was completed with nothing to visit: the callback would
    // ask to stop, and true shows that it was not called.
    QVERIFY(MvItemTreeWalk::walk(nullptr, [](MvVideoModelItem*, int) {
        return MvItemTreeWalk::Stop;
    }));
}

// ---- The item tree under Qt's model tester ------------------------------------------------

void TstModel::modelTesterOnChangingTree()
{
    MvVideoModel model;
    model.setShownColumns(kAllColumns);
    // Qt's tester listens to the model's signals and checks indexes, parents and row counts around
    // each change. In this mode whatever it finds becomes a failure of this test, so the steps
    // below matter even where nothing is compared.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    MvVideoModelItemContainer* root = model.rootItem();
    // The containers are nested three deep and put together before the model holds them, from the
    // inside out: each container's state is worked out after its last child is in, because its
    // parent's state builds on it.
    TestContainer* outer = makeContainer(&model, QStringLiteral("o"), QStringLiteral("CUC"));
    TestContainer* inner = makeContainer(&model, QStringLiteral("i"), QStringLiteral("UU"));
    TestContainer* deepest = makeContainer(&model, QStringLiteral("d"), QStringLiteral("CUP"));
    inner->appendItem(deepest);
    inner->updateCheckStateFromChildren();
    outer->appendItem(inner);
    outer->updateCheckStateFromChildren();
    // The root now has a, o and b in rows 0 to 2.
    QVERIFY(root->insertChildItems({new TestMediaItem(&model, QStringLiteral("a")), outer,
                                    new TestMediaItem(&model, QStringLiteral("b"))}, 0));
    QCOMPARE(root->checkState(), Qt::PartiallyChecked);

    // Insertions into the second and third level, where the parent index in the signals has to be
    // right as well as the rows.
    QVERIFY(inner->insertChildItem(new TestMediaItem(&model, QStringLiteral("x")), 1));
    QVERIFY(deepest->insertChildItems({new TestMediaItem(&model, QStringLiteral("y")),
                                       new TestMediaItem(&model, QStringLiteral("z"))}, -1));
    // Moves o0 from o to the root by taking it and inserting it again, which leaves the root with
    // a, o0, o, b.
    MvVideoModelItem* taken = outer->item(0);
    QVERIFY(outer->takeChildItem(taken));
    QVERIFY(root->insertChildItem(taken, 1));
    // o has o1, o2 and i at this point, so i goes from row 2 to row 0.
    QCOMPARE(outer->moveChildTop(inner), 0);
    // a goes behind b and the root reads o0, o, b, a; the result is the new row, 3.
    QCOMPARE(root->moveChildBottom(root->item(0)), 3);
    // The deepest container has five leaves since y and z were added, so row 4 exists for the move
    // up in the next line.
    QCOMPARE(deepest->moveChildDown(deepest->item(0)), 1);
    QCOMPARE(deepest->moveChildUp(deepest->item(4)), 3);
    // State changes at different depths, to run the reports that climb from a leaf to the root and
    // those that go down from a container while the tester watches.
    deepest->item(2)->setCheckState(Qt::Checked);
    inner->setCheckState(Qt::Unchecked);
    model.checkIndex(model.index(0, 0));
    model.uncheckAll();
    model.checkAll();
    // A reset on a filled tree; the tester has to find the same rows afterwards.
    model.setShownColumns(kAllColumns);
    QVERIFY(root->takeChildItem(outer));
    delete outer;
    // With o and everything in it gone, o0, b and a remain.
    QCOMPARE(model.rowCount(), 3);
}

// ---- Check states -------------------------------------------------------------------------

void TstModel::containerPushIgnoresChildReports()
{
    MvVideoModel model;
    model.setShownColumns(kAllColumns);
    // Of the four leaves three will change when all are checked: the two unchecked ones and the
    // partial one.
    TestContainer* group = makeContainer(&model, QStringLiteral("g"), QStringLiteral("CUUP"));
    model.rootItem()->insertChildItem(group, -1);
    QCOMPARE(group->checkState(), Qt::PartiallyChecked);
    // Building the tree may have counted already, so the records start afresh for the one call
    // under test.
    group->checkRequests.clear();
    group->childReports = 0;
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    group->setCheckState(Qt::Checked);

    QCOMPARE(checkStates(group), QStringLiteral("CCCC"));
    QCOMPARE(group->checkState(), Qt::Checked);
    // Three children changed and reported, yet none of their reports turned into a request
    // (the first report alone would have asked for PartiallyChecked).
    QCOMPARE(group->childReports, 3);
    QVERIFY(!group->checkRequests.isEmpty());
    QCOMPARE(group->checkRequests.first(), Qt::Checked);
    QVERIFY(!group->checkRequests.contains(Qt::PartiallyChecked));
    const QModelIndex groupName = model.index(0, 0);
    int groupChanges = 0;
    for (const QList<QVariant>& change : changes)
        groupChanges += change.at(0).toModelIndex() == groupName ? 1 : 0;
    // The container's name cell is reported once, however many of its children changed along the
    // way.
    QCOMPARE(groupChanges, 1);
    // Three leaves and the container. The leaf that was already checked reports nothing, and the
    // root shows up in the header, not as a cell.
    QCOMPARE(changes.count(), 4);
    // The root has no other row, so it follows the container to checked.
    QVERIFY(model.isVirtualRootChecked());
}

// Each row gives the states of two leaves, the leaf to change, its new state and the state that
// has to arrive at every level above.
void TstModel::childChangeUpdatesContainer_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("expected");

    // "CU" with row 0 unchecked becomes "UU", so nothing is checked any more and the container is
    // unchecked, not partial.
    QTest::newRow("last checked child unchecked") << "CU" << 0 << int(Qt::Unchecked)
                                                  << int(Qt::Unchecked);
    QTest::newRow("one of two checked unchecked") << "CC" << 1 << int(Qt::Unchecked)
                                                  << int(Qt::PartiallyChecked);
    QTest::newRow("last unchecked child checked") << "CU" << 1 << int(Qt::Checked)
                                                  << int(Qt::Checked);
    QTest::newRow("child partially checked") << "CC" << 0 << int(Qt::PartiallyChecked)
                                             << int(Qt::PartiallyChecked);
    // A partial child makes its container partial whatever the others are; once it is checked,
    // "PC" has become "CC" and the container is checked too.
    QTest::newRow("partial child resolved") << "PC" << 0 << int(Qt::Checked) << int(Qt::Checked);
}

void TstModel::childChangeUpdatesContainer()
{
    QFETCH(QString, before);
    QFETCH(int, row);
    QFETCH(int, state);
    QFETCH(int, expected);

    MvVideoModel model;
    // The extra container puts three levels above the leaf, the root included, so a report that
    // stopped at the first parent would be caught.
    TestContainer* outer = new TestContainer(&model, QStringLiteral("o"));
    TestContainer* group = makeContainer(&model, QStringLiteral("g"), before);
    outer->insertChildItem(group, -1);
    model.rootItem()->insertChildItem(outer, -1);

    group->item(row)->setCheckState(Qt::CheckState(state));

    QCOMPARE(int(group->checkState()), expected);
    QCOMPARE(int(outer->checkState()), expected);
    QCOMPARE(int(model.rootItem()->checkState()), expected);
    // The lists have two leaves, so 1 - row is the other one. It must keep its state: the
    // containers' new states may not be pushed back down.
    QCOMPARE(group->item(1 - row)->checkState(), stateFromLetter(before.at(1 - row)));
}

void TstModel::partialRequestLeavesChildren()
{
    MvVideoModel model;
    TestContainer* group = makeContainer(&model, QStringLiteral("g"), QStringLiteral("CUC"));
    model.rootItem()->insertChildItem(group, -1);
    // Brings all leaves to checked, so that the single change after it is what makes the container
    // partial.
    group->setCheckState(Qt::Checked);
    group->item(1)->setCheckState(Qt::Unchecked);
    // The container became partial through its child's report. Had it passed that state on, the
    // other two leaves would be partial as well.
    QCOMPARE(checkStates(group), QStringLiteral("CUC"));

    TestContainer* all = makeContainer(&model, QStringLiteral("a"), QStringLiteral("CC"));
    // Here the partial state is asked for directly: the container stores it although both leaves
    // are checked, since only checked and unchecked are passed down.
    all->setCheckState(Qt::PartiallyChecked);
    QCOMPARE(all->checkState(), Qt::PartiallyChecked);
    QCOMPARE(checkStates(all), QStringLiteral("CC"));
    // This container was not put into the model, so it has to be deleted here, together with its
    // leaves.
    delete all;
}

void TstModel::emptyContainerKeepsState()
{
    MvVideoModel model;
    auto* group = new TestContainer(&model, QStringLiteral("g"));
    // An empty container has no children to follow, so it can hold a state of its own, and
    // recalculating must not overwrite it.
    group->setCheckState(Qt::Unchecked);
    group->updateCheckStateFromChildren();
    QCOMPARE(group->checkState(), Qt::Unchecked);

    // Insertion makes it follow its children again.
    model.rootItem()->insertChildItem(group, -1);
    QVERIFY(group->insertChildItem(new TestMediaItem(&model, QStringLiteral("c")), 0));
    // The new leaf is checked by default, and as the only child it decides: the container's
    // earlier unchecked state is gone.
    QCOMPARE(group->checkState(), Qt::Checked);
    MvVideoModelItem* unchecked = new TestMediaItem(&model, QStringLiteral("u"));
    // Set while the item has no parent; the container learns of it when the item is inserted.
    unchecked->setCheckState(Qt::Unchecked);
    QVERIFY(group->insertChildItem(unchecked, -1));
    QCOMPARE(group->checkState(), Qt::PartiallyChecked);
    MvVideoModelItem* checked = group->item(0);
    QVERIFY(group->takeChildItem(checked));
    delete checked;
    // Removing a child is followed too: with the checked leaf gone the unchecked one is all that
    // is left.
    QCOMPARE(group->checkState(), Qt::Unchecked);
}

void TstModel::checkAllReachesWholeTree()
{
    MvVideoModel model;
    model.setShownColumns(kAllColumns);
    // With no rows the answer for unchecked is yes, before and after checkAll(), even though the
    // root itself is checked in the second case. The question is about rows, not about the root.
    QVERIFY(model.isAllFirstLevelItemStatus(Qt::Unchecked)); // nothing there
    model.checkAll();
    QVERIFY(model.isVirtualRootChecked());
    QVERIFY(model.isAllFirstLevelItemStatus(Qt::Unchecked));

    TestContainer* group = makeContainer(&model, QStringLiteral("g"), QStringLiteral("UCP"));
    TestContainer* inner = makeContainer(&model, QStringLiteral("i"), QStringLiteral("UU"));
    // appendItem() does not work out the container's state, so this is done by hand in the next
    // line before the tree goes into the model.
    group->appendItem(inner);
    group->updateCheckStateFromChildren();
    model.rootItem()->insertChildItems({group, new TestMediaItem(&model, QStringLiteral("a"))}, 0);
    QVERIFY(!model.isVirtualRootChecked());
    QVERIFY(!model.isVirtualRootUnchecked());

    model.checkAll();
    // The first string has four letters because the inner container is a child of g like the three
    // leaves; the second holds the inner container's own two leaves.
    QCOMPARE(checkStates(group) + checkStates(inner), QStringLiteral("CCCC") + QStringLiteral("CC"));
    QVERIFY(model.isAllFirstLevelItemStatus(Qt::Checked));
    model.uncheckAll();
    QCOMPARE(checkStates(group) + checkStates(inner), QStringLiteral("UUUU") + QStringLiteral("UU"));
    QVERIFY(model.isVirtualRootUnchecked());

    // Checks the plain leaf in row 1 while g stays unchecked, which leaves the root partial.
    model.checkIndex(model.index(1, 0));
    QCOMPARE(model.rootItem()->checkState(), Qt::PartiallyChecked);
    QVERIFY(!model.isAllFirstLevelItemStatus(Qt::Unchecked));
    model.uncheckIndex(model.index(1, 0));
    QVERIFY(model.isVirtualRootUnchecked());
    model.checkIndex(QModelIndex()); // nothing for an invalid index
    QVERIFY(model.isVirtualRootUnchecked());
}

// ---- Row notifications --------------------------------------------------------------------

void TstModel::insertChildItemsNotifies_data()
{
    // The container starts with A, B and C; the new items are X and Y. The events use the name of
    // the container, g, and the first and last new row.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QStringList>("events");

    // Two items in one call give a single pair of signals over rows 1 to 2, not one pair per item.
    QTest::newRow("two in the middle")
        << 2 << 1 << true << "AXYBC"
        << QStringList{"inserting g 1 2", "inserted g 1 2"};
    QTest::newRow("one at the front") << 1 << 0 << true << "XABC"
                                      << QStringList{"inserting g 0 0", "inserted g 0 0"};
    // -1 stands for the end, and the signals carry the real row, 3.
    QTest::newRow("append with -1") << 1 << -1 << true << "ABCX"
                                    << QStringList{"inserting g 3 3", "inserted g 3 3"};
    QTest::newRow("append at count") << 1 << 3 << true << "ABCX"
                                     << QStringList{"inserting g 3 3", "inserted g 3 3"};
    // An empty list is refused, since a row signal without rows would be invalid for Qt.
    QTest::newRow("empty list") << 0 << 0 << false << "ABC" << QStringList();
    // Refused calls leave order and signals as they were. Row 3, the number of children, is the
    // last one accepted.
    QTest::newRow("row past the end") << 1 << 4 << false << "ABC" << QStringList();
    QTest::newRow("row below -1") << 1 << -2 << false << "ABC" << QStringList();
}

void TstModel::insertChildItemsNotifies()
{
    QFETCH(int, count);
    QFETCH(int, row);
    QFETCH(bool, accepted);
    QFETCH(QString, order);
    QFETCH(QStringList, events);

    MvVideoModel model;
    model.setShownColumns(kAllColumns);
    auto* group = new TestContainer(&model, QStringLiteral("g"));
    for (const char* name : {"A", "B", "C"})
        group->appendItem(new TestMediaItem(&model, QLatin1String(name)));
    model.rootItem()->insertChildItem(group, -1);
    // Declared after the model so that the recorder ends first. The list that seen points to is
    // deleted with it.
    QObject context;
    QStringList* seen = recordRowSignals(model, &context);

    QList<MvVideoModelItem*> items;
    // Names the new items X, Y and so on, in the order of the list.
    for (int i = 0; i < count; ++i)
        items.append(new TestMediaItem(&model, QString(QLatin1Char(char('X' + i)))));
    QCOMPARE(group->insertChildItems(items, row), accepted);

    QCOMPARE(childNames(group), order);
    QCOMPARE(*seen, events);
    for (MvVideoModelItem* item : std::as_const(items)) {
        // An accepted item belongs to the container from then on. A refused one must not have been
        // given a parent, and it still belongs to the caller.
        QCOMPARE(item->parentItem(), accepted ? group : nullptr);
        if (!accepted)
            delete item;
    }
}

void TstModel::takeChildItemNotifies()
{
    MvVideoModel model;
    model.setShownColumns(kAllColumns);
    // Three leaves, so that the one taken has a neighbour on each side and the gap has to close.
    TestContainer* group = makeContainer(&model, QStringLiteral("g"), QStringLiteral("CCU"));
    model.rootItem()->insertChildItem(group, -1);
    QObject context;
    QStringList* seen = recordRowSignals(model, &context);

    MvVideoModelItem* middle = group->item(1);
    QVERIFY(group->takeChildItem(middle));
    QCOMPARE(*seen, (QStringList{"removing g 1 1", "removed g 1 1"}));
    QCOMPARE(childNames(group), QStringLiteral("g0g2"));
    QCOMPARE(middle->parentItem(), group); // not deleted, parent kept
    // The parent pointer survives the removal, but the row does not: -1 tells that the parent no
    // longer contains the item.
    QCOMPARE(middle->index(), -1);

    seen->clear();
    // The item's parent still points to this container, so the second call must look at the actual
    // rows to refuse it. It may send no signal, since nothing is removed.
    QVERIFY(!group->takeChildItem(middle));
    QVERIFY(!group->takeChildItem(nullptr));
    QVERIFY(seen->isEmpty());
    delete middle;

    QVERIFY(model.rootItem()->takeChildItem(group));
    // A row at the top level is announced with the invalid parent index, which the recorder writes
    // as root.
    QCOMPARE(*seen, (QStringList{"removing root 0 0", "removed root 0 0"}));
    // Deletes the container along with g0 and g2, which are still in it.
    delete group;
}

void TstModel::moves_data()
{
    // Each row names the move, the item's row, the row returned, the order of the five children
    // afterwards and the signals. An item that cannot go further gives -1 and no signals.
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QStringList>("events");

    // A move is announced as taking the row out and putting it in again. The target is counted
    // after the removal, so it equals the final row: B moved to the bottom of five gives "removing
    // g 1 1" and then "inserting g 4 4".
    auto moved = [](int from, int to) {
        return QStringList{QStringLiteral("removing g %1 %1").arg(from),
                           QStringLiteral("removed g %1 %1").arg(from),
                           QStringLiteral("inserting g %1 %1").arg(to),
                           QStringLiteral("inserted g %1 %1").arg(to)};
    };
    QTest::newRow("top from 2") << "top" << 2 << 0 << "CABDE" << moved(2, 0);
    // Already being first is no error, but nothing happened, so the result is -1 and not 0, and
    // views are not disturbed.
    QTest::newRow("top from 0") << "top" << 0 << -1 << "ABCDE" << QStringList();
    QTest::newRow("up from 2") << "up" << 2 << 1 << "ACBDE" << moved(2, 1);
    QTest::newRow("up from 0") << "up" << 0 << -1 << "ABCDE" << QStringList();
    QTest::newRow("down from 2") << "down" << 2 << 3 << "ABDCE" << moved(2, 3);
    QTest::newRow("down from last") << "down" << 4 << -1 << "ABCDE" << QStringList();
    QTest::newRow("bottom from 1") << "bottom" << 1 << 4 << "ACDEB" << moved(1, 4);
    QTest::newRow("bottom from last") << "bottom" << 4 << -1 << "ABCDE" << QStringList();
    // Row -1 makes the test use an item that belongs to no container.
    QTest::newRow("top of a stranger") << "top" << -1 << -1 << "ABCDE" << QStringList();
    QTest::newRow("up of a stranger") << "up" << -1 << -1 << "ABCDE" << QStringList();
    QTest::newRow("down of a stranger") << "down" << -1 << -1 << "ABCDE" << QStringList();
    QTest::newRow("bottom of a stranger") << "bottom" << -1 << -1 << "ABCDE" << QStringList();
}

void TstModel::moves()
{
    QFETCH(QString, move);
    QFETCH(int, row);
    QFETCH(int, result);
    QFETCH(QString, order);
    QFETCH(QStringList, events);

    MvVideoModel model;
    model.setShownColumns(kAllColumns);
    auto* group = new TestContainer(&model, QStringLiteral("g"));
    for (const char* name : {"A", "B", "C", "D", "E"})
        group->appendItem(new TestMediaItem(&model, QLatin1String(name)));
    // One leaf is unchecked, which makes the container partial, so a state that got lost between
    // the removal and the insertion of a move would show.
    group->item(2)->setCheckState(Qt::Unchecked);
    group->updateCheckStateFromChildren();
    model.rootItem()->insertChildItem(group, -1);
    // Lives on the stack, which works because the container refuses it and so never comes to own
    // it.
    TestMediaItem stranger(&model, QStringLiteral("s"));
    MvVideoModelItem* item = row >= 0 ? group->item(row) : &stranger;
    QObject context;
    QStringList* seen = recordRowSignals(model, &context);

    int answer = -1;
    if (move == QLatin1String("top"))
        answer = group->moveChildTop(item);
    else if (move == QLatin1String("up"))
        answer = group->moveChildUp(item);
    else if (move == QLatin1String("down"))
        answer = group->moveChildDown(item);
    else
        answer = group->moveChildBottom(item);

    QCOMPARE(answer, result);
    QCOMPARE(childNames(group), order);
    QCOMPARE(*seen, events);
    // The returned row must be where the item now is, so a caller can select it without searching.
    if (result >= 0)
        QCOMPARE(group->item(result), item);
    // All children are still there, so the state must be the same as before the move, whichever
    // child was moved.
    QCOMPARE(group->checkState(), Qt::PartiallyChecked);
    QCOMPARE(model.itemByModelIndex(model.index(0, 0)), group);
}

void TstModel::detachedTreeRaisesNothing()
{
    MvVideoModel model;
    model.setShownColumns(kAllColumns);
    QObject context;
    QStringList* seen = recordRowSignals(model, &context);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);

    // Built the way a loader builds a tree: with the model set, before the model holds it.
    auto* disc = new TestContainer(&model, QStringLiteral("disc"));
    // The container inside is attached first and filled afterwards, so these insertions happen
    // below a parent that already has a parent of its own.
    auto* title = new TestContainer(&model, QStringLiteral("title"));
    QVERIFY(disc->insertChildItem(title, -1));
    QVERIFY(title->insertChildItems({new TestMediaItem(&model, QStringLiteral("c1")),
                                     new TestMediaItem(&model, QStringLiteral("c2"))}, 0));
    // A state change and a move outside the model must stay silent too: there is no index that
    // could go with a signal.
    title->item(0)->setCheckState(Qt::Unchecked);
    QCOMPARE(title->moveChildBottom(title->item(0)), 1);
    QVERIFY(seen->isEmpty());
    QCOMPARE(changes.count(), 0);
    QCOMPARE(headers.count(), 0);

    QVERIFY(model.rootItem()->insertChildItem(disc, -1));
    // The finished branch enters the model with one pair of signals for its top row; what is
    // inside comes along without signals.
    QCOMPARE(*seen, (QStringList{"inserting root 0 0", "inserted root 0 0"}));
    // Walks down from disc to title: the two rows that came in silently can be reached as soon as
    // the branch is in.
    QCOMPARE(model.rowCount(model.index(0, 0, model.index(0, 0))), 2);
}

// ---- Change notification ------------------------------------------------------------------

// Check all over rows of mixed states: one change over the changed range of each parent (not
// one per row, which a view answers by walking every row above each), covering every row
// whose state changed, and one header change for the root.
void TstModel::checkAllSendsOneChangePerParent_data()
{
    QTest::addColumn<bool>("check");
    QTest::newRow("check all") << true;
    QTest::newRow("uncheck all") << false;
}

void TstModel::checkAllSendsOneChangePerParent()
{
    QFETCH(bool, check);
    MvVideoModel model;
    model.setShownColumns(kAllColumns);
    QList<MvVideoModelItem*> rows;
    // Checked and unchecked rows alternate, so about half of them change in either direction, and
    // the changed rows are not one unbroken block.
    for (int i = 0; i < 40; ++i) {
        auto* leaf = new TestMediaItem(&model, QStringLiteral("r%1").arg(i));
        leaf->setCheckState(i % 2 ? Qt::Unchecked : Qt::Checked);
        rows << leaf;
    }
    // Row 40 holds a partial container, so it changes itself in both directions, and its leaves
    // form a second parent's range.
    TestContainer* group = makeContainer(&model, QStringLiteral("g"), QStringLiteral("UCUC"));
    rows << group;
    QVERIFY(model.rootItem()->insertChildItems(rows, 0));
    const Qt::CheckState wanted = check ? Qt::Checked : Qt::Unchecked;
    // Collected before the change, because afterwards all rows look alike and the ones that had to
    // be reported could not be told any more.
    QList<MvVideoModelItem*> changing;
    MvItemTreeWalk::walk(model.rootItem(), [&](MvVideoModelItem* item, int) {
        if (item->checkState() != wanted)
            changing << item;
        return MvItemTreeWalk::Descend;
    });
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);

    if (check)
        model.checkAll();
    else
        model.uncheckAll();

    // 40 leaves and the container under the root, then the container's 4 leaves: 45 letters, all
    // the same.
    QCOMPARE(checkStates(model.rootItem()) + checkStates(group),
             QString(44 + 1, QLatin1Char(check ? 'C' : 'U')));
    QCOMPARE(changes.count(), 2); // the root's rows and the group's
    QCOMPARE(headers.count(), 1);
    const int nameColumn = model.keyColumn(Item::mvvideo_column_name);
    for (MvVideoModelItem* item : std::as_const(changing)) {
        const QModelIndex cell = model.itemIndex(item, nameColumn);
        // A row is covered if one of the changes has the same parent and its rectangle includes
        // the row and the name column. The parent must be compared, since rows 0 to 3 exist both
        // under the root and under g.
        bool covered = false;
        for (const QList<QVariant>& change : std::as_const(changes)) {
            const QModelIndex topLeft = change.at(0).toModelIndex();
            const QModelIndex bottomRight = change.at(1).toModelIndex();
            covered = covered
                || (topLeft.parent() == cell.parent() && bottomRight.parent() == cell.parent()
                    && topLeft.row() <= cell.row() && cell.row() <= bottomRight.row()
                    && topLeft.column() <= nameColumn && nameColumn <= bottomRight.column());
        }
        QVERIFY2(covered, qPrintable(item->name()));
    }
}

// Nested batches send at the outermost end only; a row that left the tree (and was deleted)
// during the batch is not reported, and the rows below it are reported where they are now.
void TstModel::batchNestsAndLeavesOutRemovedRows()
{
    MvVideoModel model;
    model.setShownColumns(kAllColumns);
    // The rows are first, gone and kept, so kept is in row 2 when its change is noted and in row 1
    // when it is sent.
    auto* gone = new TestMediaItem(&model, QStringLiteral("gone"));
    auto* kept = new TestMediaItem(&model, QStringLiteral("kept"));
    QVERIFY(model.rootItem()->insertChildItems(
        {new TestMediaItem(&model, QStringLiteral("first")), gone, kept}, 0));
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    // Every begin needs its own end: the first end below closes just the inner batch, and the
    // changes go on waiting.
    model.beginChangeBatch();
    model.beginChangeBatch();
    model.itemDataChanged(gone, Item::mvvideo_column_profile);
    model.itemDataChanged(kept, Item::mvvideo_column_output);
    model.endChangeBatch();
    QCOMPARE(changes.count(), 0);
    QVERIFY(model.rootItem()->takeChildItem(gone));
    // Deleted while its change is still noted. The batch must not read the item when it sends, so
    // it has to learn of the removal or check what is still in the tree.
    delete gone;
    model.endChangeBatch();

    // Two rows were noted and one is sent, as a single cell at kept's new row.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toModelIndex(),
             model.index(1, model.keyColumn(Item::mvvideo_column_output)));
    QCOMPARE(changes.at(0).at(1).toModelIndex(), changes.at(0).at(0).toModelIndex());
    model.endChangeBatch(); // one end too many changes nothing
    // Sent at once: the surplus end did not push the nesting count below zero, where a later
    // change would have been held back or lost.
    model.itemDataChanged(kept, Item::mvvideo_column_name);
    QCOMPARE(changes.count(), 2);
}

// A whole-tree batch collects nothing per row: at the outermost end every parent's rows are
// reported as they are then (a row deleted meanwhile is not among them), over the columns any
// row changed; after it, a plain batch collects its rows one by one again.
void TstModel::wholeTreeBatchInsideRowBatch()
{
    MvVideoModel model;
    model.setShownColumns(kAllColumns);
    auto* gone = new TestMediaItem(&model, QStringLiteral("gone"));
    auto* kept = new TestMediaItem(&model, QStringLiteral("kept"));
    QVERIFY(model.rootItem()->insertChildItems(
        {new TestMediaItem(&model, QStringLiteral("first")), gone, kept}, 0));
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    const int output = model.keyColumn(Item::mvvideo_column_output);
    const int name = model.keyColumn(Item::mvvideo_column_name);

    // The outer batch collects rows and the inner one covers the whole tree, so both ways of
    // collecting have something to send when the outermost batch ends.
    model.beginChangeBatch();
    model.itemDataChanged(kept, Item::mvvideo_column_output);
    model.beginChangeBatch(MvVideoModel::BatchScope::WholeTree);
    // Inside the whole-tree batch the column alone is remembered, so it does not matter that this
    // row is deleted before the sending.
    model.itemDataChanged(gone, Item::mvvideo_column_name);
    model.endChangeBatch();
    QVERIFY(model.rootItem()->takeChildItem(gone));
    delete gone;
    // Ending the inner batch and removing a row have both sent no cell change yet.
    QCOMPARE(changes.count(), 0);
    model.endChangeBatch();

    // The kept row's own change, and the whole tree's over the name column.
    QCOMPARE(changes.count(), 2);
    bool wholeRoot = false;
    for (const QList<QVariant>& change : std::as_const(changes)) {
        const QModelIndex topLeft = change.at(0).toModelIndex();
        const QModelIndex bottomRight = change.at(1).toModelIndex();
        QVERIFY(topLeft.isValid() && bottomRight.isValid());
        // Which change comes first is left open; they are told apart by their column. The one for
        // the tree must span rows 0 to 1, the two rows left, and the other must sit at kept's new
        // row.
        if (topLeft.column() == name)
            wholeRoot = topLeft == model.index(0, name) && bottomRight == model.index(1, name);
        else
            QCOMPARE(topLeft, model.index(1, output));
    }
    QVERIFY(wholeRoot);

    // The whole-tree scope must end with its batch. If it stuck, this single change would be
    // reported over all rows instead of row 1.
    changes.clear();
    model.beginChangeBatch();
    model.itemDataChanged(kept, Item::mvvideo_column_profile);
    model.endChangeBatch();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toModelIndex(),
             model.index(1, model.keyColumn(Item::mvvideo_column_profile)));
}

void TstModel::itemChangesReachTheirCells()
{
    MvVideoModel model;
    // The profile key is shown twice, around the name, to settle which of its columns a change by
    // key goes to.
    const char* keys[] = {Item::mvvideo_column_profile, Item::mvvideo_column_name,
                          Item::mvvideo_column_profile, nullptr};
    model.setShownColumns(keys);
    auto* leaf = new TestMediaItem(&model, QStringLiteral("a"));
    model.rootItem()->insertChildItems({new TestMediaItem(&model, QStringLiteral("b")), leaf}, 0);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy edits(&model, &MvVideoModel::editDataChanged);

    model.itemDataChanged(leaf, Item::mvvideo_column_profile); // shown twice: the first column
    model.itemDataChanged(leaf, Item::mvvideo_column_status);  // not shown: nothing
    model.itemDataChanged(leaf, "File Name");                   // compared as text
    // The form with a column number; 7 is past the three columns and is ignored.
    model.itemDataChanged(leaf, 7);                             // no such column
    model.itemDataChanged(nullptr, 1);
    // The cast picks the form that takes a key, since a plain null could also mean the one with a
    // column number.
    model.itemDataChanged(leaf, static_cast<const char*>(nullptr));
    // Of the six calls the first and the third reach a cell; the other four are dropped without a
    // signal.
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(0).at(0).toModelIndex(), model.index(1, 0));
    QCOMPARE(changes.at(1).at(0).toModelIndex(), model.index(1, 1));

    changes.clear();
    // Without a key the whole row is reported as one range, from the first column to the last, 0
    // to 2.
    model.itemChanged(leaf);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toModelIndex(), model.index(1, 0));
    QCOMPARE(changes.at(0).at(1).toModelIndex(), model.index(1, 2));

    changes.clear();
    // Given an index, the model reports that very cell, even in column 2, where the key alone
    // would have led to column 0.
    QVERIFY(model.notifyModelIndexChanged(model.index(0, 2)));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toModelIndex(), model.index(0, 2));

    QVERIFY(model.notifyIndexEditDataChanged(model.index(1, 0)));
    // Edit data has a signal of its own, which carries the index as it was passed in.
    QCOMPARE(edits.count(), 1);
    QCOMPARE(edits.at(0).at(0).toModelIndex(), model.index(1, 0));
}

void TstModel::rootChangeReachesHeader()
{
    MvVideoModel model;
    // The name is in column 1 here, so the header section has to be looked up by key; a model that
    // took column 0 for granted would fail.
    const char* keys[] = {Item::mvvideo_column_profile, Item::mvvideo_column_name, nullptr};
    model.setShownColumns(keys);
    auto* leaf = new TestMediaItem(&model, QStringLiteral("a"));
    model.rootItem()->insertChildItem(leaf, -1);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);

    leaf->setCheckState(Qt::Unchecked);

    // The root has no cell: its state reaches the header that shows it.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toModelIndex(), model.index(0, 1));
    // The leaf is the root's only row, so the root changes with it. Orientation, first and last
    // section come in this order, and both sections are the name column.
    QCOMPARE(headers.count(), 1);
    QCOMPARE(headers.at(0).at(0).toInt(), int(Qt::Horizontal));
    QCOMPARE(headers.at(0).at(1).toInt(), 1);
    QCOMPARE(headers.at(0).at(2).toInt(), 1);
    QVERIFY(model.isVirtualRootUnchecked());

    headers.clear();
    // The invalid index stands for the root, so reporting it ends in the header as well.
    QVERIFY(model.notifyModelIndexChanged(QModelIndex()));
    QCOMPARE(headers.count(), 1);
    QCOMPARE(headers.at(0).at(2).toInt(), 1);
    // The root must not slip in as a cell change with an invalid index, which a view could not
    // place.
    for (const QList<QVariant>& change : changes)
        QVERIFY(change.at(0).toModelIndex().isValid());
}

void TstModel::playStateAndNameReports()
{
    MvVideoModel model;
    model.setShownColumns(kAllColumns);
    auto* leaf = new TestMediaItem(&model, QStringLiteral("a"));
    model.rootItem()->insertChildItem(leaf, -1);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    leaf->setName(QStringLiteral("renamed"));
    // Renaming sends nothing by itself. The model reads the name when asked, so the new one is
    // there, but a view needs a change reported separately to repaint.
    QCOMPARE(changes.count(), 0);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("renamed"));

    leaf->setPlayState(Item::Play_Playing);
    // Setting the same state again is dropped, so two calls give one change, and it is reported at
    // the name column.
    leaf->setPlayState(Item::Play_Playing);
    QCOMPARE(leaf->playState(), Item::Play_Playing);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toModelIndex(), model.index(0, 0));
}

// ---- Item defaults and thumbnails ---------------------------------------------------------

void TstModel::processPercentageIsNotKept()
{
    // Made without a model, which the setters have to bear: there is nobody to report to.
    TestMediaItem leaf(nullptr, QStringLiteral("a"));
    leaf.setProcessPercentage(50);
    leaf.setProcessState(Item::State_Process);
    // The getters still give their defaults, -1 and State_Undef: the plain media item ignores both
    // setters, unlike the check state, which is stored.
    QCOMPARE(leaf.processPercentage(), -1);
    QCOMPARE(leaf.processState(), Item::State_Undef);
    QCOMPARE(leaf.checkState(), Qt::Checked);
    leaf.setCheckState(Qt::Unchecked); // without a model or a parent: stored, nothing else
    QCOMPARE(leaf.checkState(), Qt::Unchecked);
}

// The size is 48 by 36 times the zoom with the fractions dropped: at 1.3 that is 62.4 by 46.8, so
// 62 by 46.
void TstModel::decorationThumbnail_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSize>("size");
    QTest::newRow("1.0") << 1.0 << QSize(48, 36);
    QTest::newRow("1.5") << 1.5 << QSize(72, 54);
    QTest::newRow("1.3 truncates") << 1.3 << QSize(62, 46);
}

void TstModel::decorationThumbnail()
{
    QFETCH(double, zoom);
    QFETCH(QSize, size);
    // Must come before the first thumbnail is made, as the size is worked out from the current
    // factor.
    JoResourceMgr::setZoomDPIOverride(zoom);

    TestMediaItem leaf(nullptr, QStringLiteral("a"));
    QVERIFY(leaf.decorationThumbnail().isNull());
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(Qt::red);

    leaf.setThumbnail(picture);
    QCOMPARE(leaf.thumbnail().size(), QSize(320, 240)); // kept unscaled
    // A thumbnail alone does not count as a decoration image; the small picture is then made from
    // it on request.
    QVERIFY(!leaf.isDecorationThumbnailValid());
    QCOMPARE(leaf.decorationThumbnail().size(), size); // made from the thumbnail

    // Square and smaller than the target, so it has to be enlarged to the full size; a picture
    // that merely fits inside would come out with another size.
    QImage small(10, 10, QImage::Format_RGB32);
    small.fill(Qt::blue);
    leaf.setDecorationThumbnail(small);
    QVERIFY(leaf.isDecorationThumbnailValid());
    QCOMPARE(leaf.decorationThumbnail().size(), size);
    // Blue, not red: once set, the decoration's own picture wins over the one made from the
    // thumbnail.
    QCOMPARE(QColor(leaf.decorationThumbnail().pixel(0, 0)), QColor(Qt::blue));
}

void TstModel::thumbnailsFromFile()
{
    const QString file = m_storage.filePath(QStringLiteral("thumb.png"));
    // Twice as wide as high, unlike the 4 to 3 decoration size, so the size expected below shows
    // that the proportions are not kept.
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QVERIFY(picture.save(file));

    TestMediaItem leaf(nullptr, QStringLiteral("a"));
    leaf.setThumbnailByFile(file);
    leaf.setDecorationThumbnailByFile(file);
    QCOMPARE(leaf.thumbnail().size(), QSize(100, 50));
    QCOMPARE(leaf.decorationThumbnail().size(), QSize(48, 36));

    // A file that cannot be read clears the decoration picture that was set before, instead of
    // leaving the old one in place.
    leaf.setDecorationThumbnailByFile(m_storage.filePath(QStringLiteral("missing.png")));
    QVERIFY(!leaf.isDecorationThumbnailValid());
    QCOMPARE(leaf.decorationThumbnail().size(), QSize(48, 36)); // from the thumbnail again
}

void TstModel::defaultThumbnailsAskTheView_data()
{
    QTest::addColumn<int>("place");
    // Nine kinds in full size, then the same nine small. The position is both the row's data and
    // the number of the picture expected, so it has to match the accessor list.
    const char* const names[] = {
        "video", "audio", "merge", "trim", "trim merge", "DVD", "BD", "cue", "chapter",
        "video small", "audio small", "merge small", "trim small", "trim merge small",
        "DVD small", "BD small", "cue small", "chapter small"
    };
    for (int i = 0; i < 18; ++i)
        QTest::newRow(names[i]) << i;
}

void TstModel::defaultThumbnailsAskTheView()
{
    QFETCH(int, place);
    using Accessor = QImage (MvVideoModel::*)() const;
    // In the order of the names above. Picking an accessor by position checks that each asks the
    // provider for its own picture and not for a neighbour's.
    const Accessor accessors[] = {
        &MvVideoModel::imgThumbVideoImage, &MvVideoModel::imgThumbAudioImage,
        &MvVideoModel::imgThumbMergeImage, &MvVideoModel::imgThumbTrimImage,
        &MvVideoModel::imgThumbTrimMergeImage, &MvVideoModel::imgThumbDVDImage,
        &MvVideoModel::imgThumbBDImage, &MvVideoModel::imgThumbCueImage,
        &MvVideoModel::imgThumbChapterImage, &MvVideoModel::imgThumbVideoImageSmall,
        &MvVideoModel::imgThumbAudioImageSmall, &MvVideoModel::imgThumbMergeImageSmall,
        &MvVideoModel::imgThumbTrimImageSmall, &MvVideoModel::imgThumbTrimMergeImageSmall,
        &MvVideoModel::imgThumbDVDImageSmall, &MvVideoModel::imgThumbBDImageSmall,
        &MvVideoModel::imgThumbCueImageSmall, &MvVideoModel::imgThumbChapterImageSmall
    };
    const Accessor accessor = accessors[place];

    MvVideoModel model;
    // Without a provider there is no picture, and asking for one has to be harmless, as it is for
    // a model with no view.
    QVERIFY((model.*accessor)().isNull());
    TestThumbnailProvider provider;
    model.setThumbnailProvider(&provider);
    // The test provider gives a different picture for each number, so a mixed-up pair of accessors
    // cannot pass.
    QCOMPARE((model.*accessor)(), TestThumbnailProvider::image(place));
}

// A provider that goes while the model stays: the model must not call it, and the images are
// then those of a model without a provider.
void TstModel::destroyedProviderIsForgotten()
{
    MvVideoModel model;
    // Owned here and only borrowed by the model, so it can go while the model stays.
    auto provider = std::make_unique<TestThumbnailProvider>();
    model.setThumbnailProvider(provider.get());
    QCOMPARE(model.imgThumbVideoImage(), TestThumbnailProvider::image(0));
    provider.reset();
    // The model was not told to drop the provider, so the pointer can become null only because the
    // provider's end is noticed.
    QVERIFY(!model.thumbnailProvider());
    QVERIFY(model.imgThumbVideoImage().isNull());
    QVERIFY(model.imgThumbChapterImageSmall().isNull());
    // A copy is a provider of its own: the original going does not take the copy's place.
    auto original = std::make_unique<TestThumbnailProvider>();
    // The copy starts from an object that may already be watched, and must get its own means of
    // being noticed. It is destroyed before the model at the end of the test, so that way round is
    // run as well.
    TestThumbnailProvider copy(*original);
    model.setThumbnailProvider(&copy);
    original.reset();
    QCOMPARE(model.thumbnailProvider(), static_cast<MvThumbnailProvider*>(&copy));
    QCOMPARE(model.imgThumbAudioImage(), TestThumbnailProvider::image(1));
}

void TstModel::destroyedViewIsForgotten()
{
    MvVideoModel model;
    model.setShownColumns(kAllColumns);
    model.rootItem()->insertChildItem(new TestMediaItem(&model, QStringLiteral("a")), -1);
    auto view = std::make_unique<MvVideoView>();
    // The two links are separate: the view shows the model's rows, and the model knows the view so
    // that it can ask it for pictures. Both have to be undone when the view goes.
    view->setModel(&model);
    model.setMvVideoView(view.get());
    QCOMPARE(model.view(), view.get());
    // Setting the view also makes it the thumbnail provider; no second call is needed.
    QCOMPARE(model.thumbnailProvider(), static_cast<MvThumbnailProvider*>(view.get()));
    view.reset();
    // The view pointer and the provider pointer name the same object but are kept as two, so each
    // has to be cleared.
    QVERIFY(!model.view());
    QVERIFY(!model.thumbnailProvider());
    QVERIFY(model.imgThumbVideoImage().isNull());
    QVERIFY(model.imgThumbMergeImageSmall().isNull());
    // Setting no view on a model whose view is already gone must not reach for the old one.
    model.setMvVideoView(nullptr);
    QVERIFY(!model.view());
}

// ---- Records ------------------------------------------------------------------------------

void TstModel::fillFromProbe()
{
    const AVFileMediaInfo info = fixtureMediaInfo();
    auto record = std::make_unique<CIInput>();
    // With a known pattern in every byte, a field that the fill forgets keeps a value no
    // comparison below expects. A zeroed record would hide that for all fields that should be 0.
    std::memset(record.get(), 0x5A, sizeof(CIInput)); // whatever was there before

    QVERIFY(MvInputRecord::fillFromProbe(*record, QStringLiteral("/media/clip.mp4"), info));

    QCOMPARE(recordString(record->filePath), QStringLiteral("ufile:/media/clip.mp4"));
    QCOMPARE(std::memcmp(&record->mediaInfo, &info, sizeof info), 0); // engine bytes carried
    QCOMPARE(record->flags, 0x7001E);
    QCOMPARE(record->subtitleMode, int(CI_SUBTITLES_KEEP));
    QCOMPARE(record->effect.brightness, 0.0);
    QCOMPARE(record->effect.contrast, 0.0);
    QCOMPARE(record->effect.hue, 0.0);
    QCOMPARE(record->effect.saturation, 0.0);
    QCOMPARE(record->effect.volume, 256);
    // Taken from the description, where interlaced is set; the real probes below cover the value
    // 0.
    QCOMPARE(record->effect.deinterlace, 1);
    QCOMPARE(record->trimOffset, 0.0);
    QCOMPARE(record->trimStart, 0.0);
    // A new record is not trimmed: it starts at 0 and runs for the full 12.5 seconds.
    QCOMPARE(record->trimLength, 12.5);
    QCOMPARE(record->crop.left, 0);
    QCOMPARE(record->crop.top, 0);
    // No crop means the whole source frame, not an empty rectangle.
    QCOMPARE(record->crop.width, 640);
    QCOMPARE(record->crop.height, 360);
    QCOMPARE(record->zoomMode, 1);
    QCOMPARE(record->waterMark.file, nullptr);
    QCOMPARE(record->waterMark.left, 0);
    QCOMPARE(record->waterMark.width, 0);
    QCOMPARE(record->waterMark.transparency, 50);
    QCOMPARE(record->video3D.source3DFormat, 0);
    QCOMPARE(record->video3D.output3DType, 0);
    QCOMPARE(record->video3D.depth, 0);
    QCOMPARE(record->video3D.switchLeftRight, 0);
    // The stream numbers are the ids from the description, not positions: the video has 3 and the
    // first of the two audio streams 5. Subtitles start unselected at -1 although the description
    // has a stream with id 9.
    QCOMPARE(record->videoStreamId, 3);
    QCOMPARE(record->audioStreamId, 5);
    QCOMPARE(record->subtitleStreamId, -1);
    QCOMPARE(record->subtitleFileNumber, 0);
    // Called without a list of extra inputs, so the record says it has none.
    // fillFromProbeWithExtras() shows that passing an empty list is a different case.
    QCOMPARE(record->hasExtraInputs, 0);
    QCOMPARE(record->extraInputCount, 0);
}

void TstModel::fillFromProbePathScheme_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("stored");

    // A path without a known scheme gets "ufile:" in front; one with a scheme is stored as it is.
    QTest::newRow("file") << "/media/a.mp4" << "ufile:/media/a.mp4";
    QTest::newRow("dvd chapter") << "udvd:/media/dvd/2:5" << "udvd:/media/dvd/2:5";
    // The schemes udvd: and ubd: are recognised in small letters only. In capitals they count as
    // part of a file name, so the text is prefixed like any other.
    QTest::newRow("dvd in capitals is a file") << "UDVD:/x/1" << "ufile:UDVD:/x/1";
    QTest::newRow("bd playlist") << "ubd:/media/bd/00001" << "ubd:/media/bd/00001";
    QTest::newRow("bd in capitals is a file") << "UBD:/x/1" << "ufile:UBD:/x/1";
    // UBF: and Apple: are recognised in any letter case and stored the way they were written.
    QTest::newRow("bd stream file any case") << "UBF:/media/bd/00002" << "UBF:/media/bd/00002";
    QTest::newRow("scheme any case") << "Apple:library/clip" << "Apple:library/clip";
}

void TstModel::fillFromProbePathScheme()
{
    QFETCH(QString, path);
    QFETCH(QString, stored);
    auto record = std::make_unique<CIInput>();
    MvInputRecord::fillFromProbe(*record, path, fixtureMediaInfo());
    QCOMPARE(recordString(record->filePath), stored);
}

void TstModel::fillFromProbeWithoutStreams()
{
    AVFileMediaInfo info = fixtureMediaInfo();
    // The stream ids stay in the description, 3 and 5, so the record has to go by the flag and the
    // count. A fill that simply copied the ids would give those instead of -1.
    info.hasVideo = 0;
    info.audioStreamCount = 0;
    auto record = std::make_unique<CIInput>();
    MvInputRecord::fillFromProbe(*record, QStringLiteral("/m/a.mp3"), info);
    QCOMPARE(record->videoStreamId, -1);
    QCOMPARE(record->audioStreamId, -1);
    QCOMPARE(record->effect.volume, 256);
}

void TstModel::fillFromRealProbe_data()
{
    // Real media files with what must be true of their probes. Together the rows cover a missing
    // video stream, a missing audio stream and an interlaced picture.
    QTest::addColumn<QString>("media");
    QTest::addColumn<bool>("hasVideo");
    QTest::addColumn<bool>("hasAudio");
    QTest::addColumn<int>("deinterlace");

    QTest::newRow("video with audio") << TestMedia::videoWithAudio() << true << true << 0;
    QTest::newRow("audio only") << TestMedia::audioOnly() << false << true << 0;
    QTest::newRow("video only") << TestMedia::videoOnly() << true << false << 0;
    QTest::newRow("interlaced") << TestMedia::interlaced() << true << true << 1;
}

// As the file loader does it: the engine probes straight into the record, which is then filled.
void TstModel::fillFromRealProbe()
{
    QFETCH(QString, media);
    QFETCH(bool, hasVideo);
    QFETCH(bool, hasAudio);
    QFETCH(int, deinterlace);
    // An empty name means the test file could not be provided; the row is then skipped with the
    // reason, since it would say nothing about the record.
    if (media.isEmpty())
        QSKIP(qPrintable(TestMedia::lastError()));

    auto record = std::make_unique<CIInput>();
    std::memset(record.get(), 0, sizeof(CIInput));
    QVERIFY(MediaPreviewer::GetFileInfo(media, &record->mediaInfo));
    // Source and target overlap: the description passed in is part of the record being filled. The
    // record must therefore not be cleared before the description has been read.
    MvInputRecord::fillFromProbe(*record, media, record->mediaInfo);

    const AVFileMediaInfo& info = record->mediaInfo;
    QCOMPARE(recordString(record->filePath), QStringLiteral("ufile:") + media);
    QCOMPARE(info.hasVideo != 0, hasVideo);
    QCOMPARE(info.audioStreamCount > 0, hasAudio);
    // The files are meant to last 2 seconds; containers and codecs round the length, so a fifth of
    // a second either way is allowed.
    QVERIFY(std::fabs(info.duration - 2.0) < 0.2);
    // The description is packed: its fields are compared by value, never by reference.
    QCOMPARE(record->trimLength, double(info.duration));
    QCOMPARE(record->crop.width, int(info.width));
    QCOMPARE(record->crop.height, int(info.height));
    // The conditional yields a plain copy of the number, so the packed field is not bound to a
    // reference here either.
    QCOMPARE(record->videoStreamId, hasVideo ? info.videoStreamId : -1);
    QCOMPARE(record->audioStreamId, hasAudio ? info.audioStreams[0].streamId : -1);
    QCOMPARE(record->effect.deinterlace, deinterlace);
    QCOMPARE(record->effect.volume, 256);
    // A file without video has no frame size to speak of, so the sizes are checked for the others
    // alone.
    if (hasVideo)
        QVERIFY(info.width > 0 && info.height > 0);
}

void TstModel::fillFromProbeIntoItsOwnRecord()
{
    // The file loader lets the engine probe straight into the record's description.
    auto record = std::make_unique<CIInput>();
    // Clears the record first so that no byte is left undefined when the two descriptions are
    // compared.
    std::memset(record.get(), 0, sizeof(CIInput));
    record->mediaInfo = fixtureMediaInfo();
    MvInputRecord::fillFromProbe(*record, QStringLiteral("/m/a.mp4"), record->mediaInfo);
    const AVFileMediaInfo expected = fixtureMediaInfo();
    // Compares with a fresh copy of the same description: if the fill had cleared or moved the
    // bytes before reading them, the difference would show here.
    QCOMPARE(std::memcmp(&record->mediaInfo, &expected, sizeof expected), 0);
    QCOMPARE(record->trimLength, 12.5);
}

// The path field has 512 bytes, of which 511 can hold text. The second column is the number of
// bytes that must remain, counted with the 6 bytes of "ufile:" in front.
void TstModel::longPathsAreCutAndTerminated_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("kept");

    // 594 letters and the prefix make 600 bytes, cut to 511. In the next row 505 and 6 make 511
    // exactly, the longest that fits whole.
    QTest::newRow("600 bytes") << QString(594, QLatin1Char('a')) << 511;
    QTest::newRow("exactly 511") << QString(505, QLatin1Char('b')) << 511;
    // "ufile:/a" then two-byte characters: byte 511 would split one.
    QTest::newRow("two-byte characters") << QStringLiteral("/a") + QString(300, QChar(0xE9))
                                         << 510;
    // With three bytes each, 167 characters end at 8 + 501 = 509; the next would end at 512, so
    // two bytes stay unused.
    QTest::newRow("three-byte characters") << QStringLiteral("/a") + QString(200, QChar(0x20AC))
                                           << 509;
}

void TstModel::longPathsAreCutAndTerminated()
{
    QFETCH(QString, path);
    QFETCH(int, kept);

    auto record = std::make_unique<CIInput>();
    // Fills the field with letters, so a missing terminator is not covered up by a zero that was
    // there before.
    std::memset(record.get(), 0x41, sizeof(CIInput));
    const bool whole = MvInputRecord::fillFromProbe(*record, path, fixtureMediaInfo());

    // The result tells whether the path was stored whole; the cut version is still written, so a
    // caller who needs the full path has to look at it.
    QCOMPARE(whole, (QStringLiteral("ufile:") + path).toUtf8().size() <= 511);
    // Counts up to the field size at most, so the check itself cannot run past a field without an
    // end.
    QCOMPARE(int(qstrnlen(record->filePath, sizeof record->filePath)), kept);
    QCOMPARE(record->filePath[511], '\0');
    QVERIFY(isValidUtf8(record->filePath));
    // What is left must be the beginning of the path, with no replacement character at the cut.
    QVERIFY((QStringLiteral("ufile:") + path).startsWith(recordString(record->filePath)));

    char field[8];
    std::memset(field, 'x', sizeof field);
    // The field's size is taken from the array: 8 bytes hold 7 letters and the terminator, and
    // false reports the cut.
    QVERIFY(!MvInputRecord::copyUtf8(field, QString(20, QLatin1Char('z'))));
    QCOMPARE(QByteArray(field), QByteArray(7, 'z'));
    QVERIFY(MvInputRecord::copyUtf8(field, QStringLiteral("ok")));
    // A shorter text over a longer one must end where it ends; the letters left behind it do not
    // count.
    QCOMPARE(QByteArray(field), QByteArray("ok"));
}

void TstModel::probeStringsAreTerminated()
{
    AVFileMediaInfo info;
    std::memset(&info, 'A', sizeof info); // an engine that wrote no terminator anywhere
    info.duration = 3.0;
    info.hasVideo = 1;
    // Counts beyond either limit, so that code looping over them later cannot leave the arrays:
    // 1000 is brought down to 64 and -4 up to 0.
    info.audioStreamCount = 1000;
    info.subtitleStreamCount = -4;
    auto record = std::make_unique<CIInput>();
    MvInputRecord::fillFromProbe(*record, QStringLiteral("/m/a.mp4"), info);

    const AVFileMediaInfo& media = record->mediaInfo;
    // Each text keeps all bytes but its last, which becomes the terminator: 31 of 32 here, 9 of 10
    // for the languages.
    QCOMPARE(recordBytes(media.videoCodecName).size(), 31);
    // Goes through the whole array and not just the streams in use, as unused entries have to be
    // terminated as well.
    for (const AVAudioStreamInfo& stream : media.audioStreams) {
        QCOMPARE(recordBytes(stream.channelLayout).size(), 31);
        QCOMPARE(recordBytes(stream.codecName).size(), 31);
        QCOMPARE(recordBytes(stream.language).size(), 9);
    }
    for (const AVSubtitleStreamInfo& stream : media.subtitleStreams)
        QCOMPARE(recordBytes(stream.language).size(), 9);
    QCOMPARE(int(media.audioStreamCount), 64);
    QCOMPARE(int(media.subtitleStreamCount), 0);
    // The id is a meaningless pattern in this description, so it is compared with its source
    // instead of a number.
    QCOMPARE(record->audioStreamId, int(media.audioStreams[0].streamId));
}

void TstModel::fillFromProbeWithExtras_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("audioStreamId");

    // An empty list still means that extra inputs were looked for. The audio then stays with the
    // main file's first stream, id 5.
    QTest::newRow("none found") << 0 << 0 << 5;
    // Once there are extra inputs the audio stream number is 0, no longer an id from the main
    // file.
    QTest::newRow("two") << 2 << 2 << 0;
    QTest::newRow("ten keep eight") << 10 << 8 << 0;
}

void TstModel::fillFromProbeWithExtras()
{
    QFETCH(int, given);
    QFETCH(int, kept);
    QFETCH(int, audioStreamId);

    QList<CIExtraInput> extras(given);
    for (int i = 0; i < given; ++i) {
        CIExtraInput& entry = extras[i];
        // Leaves every text without an end, as a careless engine might; the path gets its
        // terminator in the next statement, the other texts have to get theirs from the fill.
        std::memset(&entry, 'B', sizeof entry);
        copyRecordString(entry.filePath, QStringLiteral("ufile:/m/AUDIO/a%1.wav").arg(i).toUtf8());
        entry.reserved = 0;
        entry.mediaInfo.audioStreamCount = 1;
        // A different number of channels in each entry shows that the entries arrive complete and
        // in order.
        entry.mediaInfo.audioStreams[0].channels = i + 1;
    }
    auto record = std::make_unique<CIInput>();
    MvInputRecord::fillFromProbe(*record, QStringLiteral("/m/VIDEO/a.mxf"), fixtureMediaInfo(),
                                 extras);

    // Set in all three rows, also for the empty list, so the flag and the count answer different
    // questions.
    QCOMPARE(record->hasExtraInputs, 1);
    QCOMPARE(record->extraInputCount, kept);
    QCOMPARE(record->audioStreamId, audioStreamId);
    for (int i = 0; i < kept; ++i) {
        const CIExtraInput& entry = record->extraInputs[i];
        QCOMPARE(recordString(entry.filePath), QStringLiteral("ufile:/m/AUDIO/a%1.wav").arg(i));
        QCOMPARE(int(entry.mediaInfo.audioStreams[0].channels), i + 1);
        QCOMPARE(recordBytes(entry.mediaInfo.videoCodecName).size(), 31);
    }
    // The first unused entry has an empty path, which marks the end for a reader that does not use
    // the count. With all eight in use there is no such entry, and looking for it would read past
    // the array.
    if (kept < CI_MAX_EXTRA_INPUTS)
        QCOMPARE(record->extraInputs[kept].filePath[0], '\0');
}

void TstModel::shownLength_data()
{
    QTest::addColumn<double>("trimLength");
    QTest::addColumn<double>("shown");
    // A very short trim length counts as not trimmed, and the full 12.5 seconds are shown instead.
    // 0.5 is long enough to be kept.
    QTest::newRow("0.3 means whole") << 0.3 << 12.5;
    QTest::newRow("0 means whole") << 0.0 << 12.5;
    QTest::newRow("0.5 is kept") << 0.5 << 0.5;
    QTest::newRow("trimmed") << 4.25 << 4.25;
}

void TstModel::shownLength()
{
    QFETCH(double, trimLength);
    QFETCH(double, shown);
    auto record = std::make_unique<CIInput>();
    MvInputRecord::fillFromProbe(*record, QStringLiteral("/m/a.mp4"), fixtureMediaInfo());
    // Overwrites the full length that the fill has just stored, so each row decides by its own
    // value.
    record->trimLength = trimLength;
    QCOMPARE(MvInputRecord::shownLength(*record), shown);
}

void TstModel::placeWatermark_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<double>>("relative");
    QTest::addColumn<QRect>("expected");

    // The fractions are left, top, width and height of the output, in this order.
    QTest::newRow("whole output") << 1280 << 720 << QList<double>{0, 0, 1, 1}
                                  << QRect(0, 0, 1280, 720);
    // Left 50.5 rounds to 51, top 25.5 to 26 and width 25.25 to 25. The height would be 50.949, so
    // 51, but only 51 - 26 = 25 lines are left below the top, and it is cut to that.
    QTest::newRow("rounded, ending inside the output") << 101 << 51 << QList<double>{0.5, 0.5, 0.25, 0.999}
                               << QRect(51, 26, 25, 25);
    // One missing dimension is enough to set the output size aside: both sides then come from the
    // 640 by 360 source, so the 720 given has no influence.
    QTest::newRow("no output size uses source") << 0 << 720 << QList<double>{0.5, 0.5, 0.5, 0.5}
                                                << QRect(320, 180, 320, 180);
    // Fractions are first brought between 0 and 1: -0.5 becomes 0 and 3.0 becomes 1, which gives
    // the width of 200. Values that are not finite become 0, also positive infinity, so the height
    // is 0 and not 100.
    QTest::newRow("fractions outside the frame") << 200 << 100
                                                 << QList<double>{-0.5, qQNaN(), 3.0, qInf()}
                                                 << QRect(0, 0, 200, 0);
}

void TstModel::placeWatermark()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QList<double>, relative);
    QFETCH(QRect, expected);

    auto record = std::make_unique<CIInput>();
    MvInputRecord::fillFromProbe(*record, QStringLiteral("/m/a.mp4"), fixtureMediaInfo());
    MvWatermarkHelper helper;
    helper.relativeLeft = relative.at(0);
    helper.relativeTop = relative.at(1);
    helper.relativeWidth = relative.at(2);
    helper.relativeHeight = relative.at(3);
    MvInputRecord::placeWatermark(*record, helper, width, height);

    const AVWaterMark& mark = record->waterMark;
    QCOMPARE(QRect(mark.left, mark.top, mark.width, mark.height), expected);
    // Placing changes the rectangle alone; the 50 stored by the fill stays.
    QCOMPARE(mark.transparency, 50);
}

void TstModel::placeWatermarkKeepsEveryPixel_data()
{
    QTest::addColumn<QSize>("output");
    QTest::newRow("720x576") << QSize(720, 576);
    QTest::newRow("1280x720") << QSize(1280, 720);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

// A rectangle stored as fractions of an output, as the editors store it, and placed again on
// that output is where it was, for every left.
void TstModel::placeWatermarkKeepsEveryPixel()
{
    QFETCH(QSize, output);
    auto record = std::make_unique<CIInput>();
    MvInputRecord::fillFromProbe(*record, QStringLiteral("/m/a.mp4"), fixtureMediaInfo());
    const double w = output.width();
    const double h = output.height();
    // Tries each left edge once, since rounding trouble shows up at single positions and not at a
    // few round ones.
    for (int left = 0; left < output.width(); ++left) {
        // The width always reaches the right edge, where the cut to the output could take a pixel
        // too many. The height runs from 1 to 97 and the top stays below the output height minus
        // 97, so the rectangle ends inside: at 576 lines the lowest end is 478 + 97 = 575.
        const QRect placed(left, left % (output.height() - 97), output.width() - left, 1 + left % 97);
        MvWatermarkHelper helper;
        // A division followed by a multiplication may end just below the whole number, so dropping
        // the fraction would shift some positions by one pixel; rounding brings them back.
        helper.relativeLeft = placed.left() / w;
        helper.relativeTop = placed.top() / h;
        helper.relativeWidth = placed.width() / w;
        helper.relativeHeight = placed.height() / h;
        MvInputRecord::placeWatermark(*record, helper, output.width(), output.height());
        const AVWaterMark& mark = record->waterMark;
        const QRect again(mark.left, mark.top, mark.width, mark.height);
        // Compared by hand so that the first mismatch ends the loop with both rectangles in the
        // message; a plain comparison would not tell which position failed.
        if (again != placed)
            QFAIL(qPrintable(QStringLiteral("(%1, %2) %3x%4 came back as (%5, %6) %7x%8")
                                 .arg(placed.left()).arg(placed.top()).arg(placed.width())
                                 .arg(placed.height()).arg(again.left()).arg(again.top())
                                 .arg(again.width()).arg(again.height())));
    }
}

// ---- Side records -------------------------------------------------------------------------

void TstModel::helperDefaults()
{
    // The defaults are what a new item starts with, so changing one changes how untouched items
    // come out.
    const MvCropHelper crop;
    QVERIFY(crop.keepAspectRatio);
    QCOMPARE(crop.aspectRatioMode, 0);

    const MvWatermarkHelper helper;
    QVERIFY(!helper.enabled);
    QVERIFY(helper.textMode);
    QVERIFY(helper.text.isEmpty());
    QCOMPARE(helper.font.family(), QStringLiteral("Arial"));
    QCOMPARE(helper.font.pointSize(), 48);
    QCOMPARE(helper.font.weight(), QFont::Bold);
    QCOMPARE(helper.color, QColor(255, 255, 255, 255));
    QVERIFY(helper.textImageFile.isEmpty());
    QVERIFY(helper.pictureFile.isEmpty());
    QVERIFY(helper.fileBytes.isEmpty());
    // The default rectangle is the whole output, given in fractions so that it holds for any
    // output size.
    QCOMPARE(helper.relativeLeft, 0.0);
    QCOMPARE(helper.relativeTop, 0.0);
    QCOMPARE(helper.relativeWidth, 1.0);
    QCOMPARE(helper.relativeHeight, 1.0);
}

void TstModel::textImageFileLifecycle()
{
    QString file;
    {
        // The inner scope ends the helper's life early, to see what becomes of its file.
        MvWatermarkHelper helper;
        QVERIFY(helper.prepareTextImageFile());
        file = helper.textImageFile;
        // Preparing creates the file itself and not just a name, so the name is taken from then
        // on.
        QVERIFY(QFile::exists(file));
        // Both sides are made absolute before they are compared, as the settings might give the
        // folder in another form.
        QCOMPARE(QFileInfo(file).absolutePath(),
                 QFileInfo(JoSettings::instance()->outputTempDir()).absoluteFilePath());
        QVERIFY(file.endsWith(QLatin1String(".png")));
        QVERIFY(helper.prepareTextImageFile());
        QCOMPARE(helper.textImageFile, file); // made once
    }
    QVERIFY(QFile::exists(file)); // the file outlives the helper until it is removed

    // A file belongs to whichever helper names it: putting the name in is enough to be able to
    // remove it. As helpers do not delete files on their own, somebody has to make this call.
    MvWatermarkHelper owner;
    owner.textImageFile = file;
    owner.removeTextImageFile();
    QVERIFY(!QFile::exists(file));
    // The name is cleared with the file, so the helper does not go on pointing at nothing and a
    // second removal has nothing to do.
    QVERIFY(owner.textImageFile.isEmpty());
    owner.removeTextImageFile(); // nothing left to remove
}

void TstModel::copyTextImage()
{
    MvWatermarkHelper source;
    QVERIFY(source.prepareTextImageFile());
    QImage rendered(40, 20, QImage::Format_ARGB32);
    rendered.fill(Qt::transparent);
    // Writes a real picture over the prepared file, since a copy can be checked by its size only
    // if there is an image to read.
    QVERIFY(rendered.save(source.textImageFile, "PNG"));

    MvWatermarkHelper target;
    // The target has no file yet; the copy has to prepare one by itself.
    QVERIFY(target.copyTextImageFrom(source));
    QVERIFY(!target.textImageFile.isEmpty());
    // Separate files are the point of the copy: with a shared one, removing or redrawing one
    // helper's text would change the other's.
    QVERIFY(target.textImageFile != source.textImageFile);
    QCOMPARE(QImage(target.textImageFile).size(), QSize(40, 20));

    // Copying again replaces the target's own copy.
    QImage wider(80, 20, QImage::Format_ARGB32);
    wider.fill(Qt::transparent);
    QVERIFY(wider.save(source.textImageFile, "PNG"));
    const QString kept = target.textImageFile;
    QVERIFY(target.copyTextImageFrom(source));
    // The target keeps its file name when copied to again, so names handed out before stay good
    // and no files pile up.
    QCOMPARE(target.textImageFile, kept);
    QCOMPARE(QImage(target.textImageFile).size(), QSize(80, 20));

    source.removeTextImageFile();
    // Removing the source's file must leave the target's copy alone.
    QVERIFY(QFile::exists(target.textImageFile));
    target.removeTextImageFile();
}

void TstModel::copyTextImageFromDeletedSourceKeepsTarget()
{
    MvWatermarkHelper target;
    QVERIFY(target.prepareTextImageFile());
    // Gives the target a picture of a size of its own, so it is clear afterwards whether it was
    // touched.
    QImage mine(30, 30, QImage::Format_ARGB32);
    mine.fill(Qt::red);
    QVERIFY(mine.save(target.textImageFile, "PNG"));

    MvWatermarkHelper source;
    QVERIFY(source.prepareTextImageFile());
    source.removeTextImageFile();
    // Names a file that does not exist, as after the text image was removed by someone else.
    source.textImageFile = m_storage.filePath(QStringLiteral("gone.png"));
    QVERIFY(!target.copyTextImageFrom(source));
    // The copy must find out that the source cannot be read before it gives up its own picture.
    QCOMPARE(QImage(target.textImageFile).size(), QSize(30, 30));

    // A source that never had a text image is refused in the same way, not taken as a request to
    // empty the target.
    MvWatermarkHelper none;
    QVERIFY(!target.copyTextImageFrom(none));
    QCOMPARE(QImage(target.textImageFile).size(), QSize(30, 30));
    target.removeTextImageFile();
}

void TstModel::copyTextImageOntoItsOwnFile()
{
    MvWatermarkHelper item;
    QVERIFY(item.prepareTextImageFile());
    QImage rendered(16, 8, QImage::Format_ARGB32);
    rendered.fill(Qt::white);
    QVERIFY(rendered.save(item.textImageFile, "PNG"));

    // An editor working straight on the item's file hands it back.
    MvWatermarkHelper editor = item;
    // Source and target are one file here. A copy that first removed its target would destroy the
    // picture it is about to read, so this case has to be seen and counted as done.
    QVERIFY(item.copyTextImageFrom(editor));
    QCOMPARE(item.textImageFile, editor.textImageFile);
    QCOMPARE(QImage(item.textImageFile).size(), QSize(16, 8));
    item.removeTextImageFile();
}

void TstModel::textImageFileWithoutTempFolder()
{
    // A plain file where the storage folder should be makes it impossible to create the temporary
    // folder below it, on any platform and without changing permissions.
    const QString blocker = m_storage.filePath(QStringLiteral("not-a-folder"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Stays in force after this test; init() sets the storage back before the next one.
    JoSettings::setStorageDir(blocker);

    MvWatermarkHelper helper;
    QVERIFY(!helper.prepareTextImageFile());
    // A failed call leaves no name behind, so an empty name goes on meaning that there is no text
    // image.
    QVERIFY(helper.textImageFile.isEmpty());
    MvWatermarkHelper source;
    // The source can be read, so the copy fails only for lack of a place for the target's file.
    source.textImageFile = blocker;
    QVERIFY(!helper.copyTextImageFrom(source));
    // The source file is still there after the failure.
    QVERIFY(QFile::exists(blocker));
}

void TstModel::selectEngineFile_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("textMode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("textImage");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("expected");

    // The paths are just compared as text, so no such files are needed.
    const QString image = QStringLiteral("/tmp/mv/ab12cd.png");
    // Has a blank and a letter outside ASCII, so the path comes out whole only if it is passed on
    // as UTF-8.
    const QString picture = QStringLiteral("/home/u/Bilder/logo é.png");
    QTest::newRow("text") << true << true << "Hello" << image << picture << image;
    // In text mode both the text and its image are needed. The picture file is set in these rows
    // too and must not be used as a substitute.
    QTest::newRow("text without text") << true << true << "" << image << picture << QString();
    QTest::newRow("text without image") << true << true << "Hello" << "" << picture << QString();
    QTest::newRow("picture") << true << false << "Hello" << image << picture << picture;
    QTest::newRow("picture without file") << true << false << "" << image << "" << QString();
    // A disabled watermark gives no file, whatever else is filled in.
    QTest::newRow("disabled with picture") << false << false << "" << "" << picture << QString();
    QTest::newRow("disabled with text") << false << true << "Hello" << image << "" << QString();
}

void TstModel::selectEngineFile()
{
    QFETCH(bool, enabled);
    QFETCH(bool, textMode);
    QFETCH(QString, text);
    QFETCH(QString, textImage);
    QFETCH(QString, picture);
    QFETCH(QString, expected);

    MvWatermarkHelper helper;
    helper.enabled = enabled;
    helper.textMode = textMode;
    helper.text = text;
    helper.textImageFile = textImage;
    helper.pictureFile = picture;
    AVWaterMark mark{};
    // Puts an old pointer into the mark first, so the rows that expect no file prove that it is
    // cleared and not merely left alone.
    static const char stale[] = "stale";
    mark.file = stale;

    // The engine structure takes a bare pointer, so the helper keeps the encoded path in fileBytes
    // and lends it out. The helper must outlive the use of the mark, and a later call that renews
    // those bytes ends what was lent before.
    helper.selectEngineFile(mark);

    if (expected.isEmpty()) {
        QCOMPARE(mark.file, nullptr);
        // Leaves before the comparisons below, which would read the null pointer.
        return;
    }
    QCOMPARE(QString::fromUtf8(mark.file), expected);
    QCOMPARE(mark.file, helper.fileBytes.constData()); // points into the helper's bytes
}

// Provides main() with an application object, which the view and the images need, and runs the
// slots of TstModel. The generated code is included after it because the class with Q_OBJECT is
// declared in this source and not in a header.
QTEST_MAIN(TstModel)
#include "tst_model.moc"
