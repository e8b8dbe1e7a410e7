// The list's own bookkeeping when rows come and go in numbers: check states, row reports and
// which rows a removal takes.

#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "model/mvvideomodelitemcontainer.h"

#include "framework/josettings.h"
#include "engine/mediarecords.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

namespace {

using Item = MvVideoModelItem;

// The list is passed without a length, so the null pointer at the end marks where it stops.
const char* const kColumns[] = { MvVideoModelItem::mvvideo_column_name,
                                 MvVideoModelItem::mvvideo_column_output, nullptr };

AVFileMediaInfo clipDescription()
{
    AVFileMediaInfo info;
    // Clears the fields and stream slots that are not set below; the struct has no initial values
    // of its own.
    std::memset(&info, 0, sizeof info);
    info.duration = 4.0;
    info.hasVideo = 1;
    info.width = 320;
    info.height = 240;
    info.frameRateNum = 25;
    info.frameRateDen = 1;
    copyRecordString(info.videoCodecName, "h264");
    info.audioStreamCount = 1;
    info.audioStreams[0].streamId = 1;
    info.audioStreams[0].sampleRate = 48000;
    info.audioStreams[0].channels = 2;
    copyRecordString(info.audioStreams[0].codecName, "aac");
    return info;
}

// The number goes into the file name, which is how rowNumbers() recognises the row later: 3
// becomes clip3.mp4 and reads back as "3". The new item is in no list yet, so the caller has to
// insert or delete it.
MvVideoItem* makeItem(MvVideoModel& model, int number)
{
    auto* item = new MvVideoItem(&model);
    item->loadFromInfo(QStringLiteral("/media/clips/clip%1.mp4").arg(number), QModelIndex(),
                       clipDescription(), QImage(), false);
    return item;
}

// Rows by their source numbers, e.g. "0 1 3".
QString rowNumbers(MvVideoModel& model)
{
    QStringList numbers;
    MvVideoModelItemContainer* root = model.rootItem();
    for (int row = 0; row < root->itemCount(); ++row) {
        QString name = root->item(row)->name();
        // The item's name has neither folder nor extension, so removing "clip" leaves just the
        // number. remove() changes the string in place, hence the local copy.
        numbers << name.remove(QStringLiteral("clip"));
    }
    return numbers.join(QLatin1Char(' '));
}

// Keeps order and repeats: "6 1 2 7 4" gives 6, 1, 2, 7, 4. Skipping empty parts matters for an
// empty text, which would otherwise yield one part that converts to row 0.
QList<int> parseRows(const QString& text)
{
    QList<int> rows;
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        rows << part.toInt();
    return rows;
}

} // namespace

class TstListScale : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void oneByOneInsertKeepsCheckState_data();
    void oneByOneInsertKeepsCheckState();
    void removalTakesRunsOfRows_data();
    void removalTakesRunsOfRows();
    void removalOfItemAndItsChildRow();
    void takeChildItemsPassesOverStrangers();
    void removalAfterCheckChange();

private:
    QTemporaryDir m_storage;
};

void TstListScale::initTestCase()
{
    QVERIFY(m_storage.isValid());
    JoSettings::setStorageDir(m_storage.path());
}

void TstListScale::oneByOneInsertKeepsCheckState_data()
{
    QTest::addColumn<QString>("states"); // C checked, U unchecked, one per inserted row
    QTest::addColumn<int>("expected");

    QTest::newRow("all checked") << "CCCC" << int(Qt::Checked);
    QTest::newRow("all unchecked") << "UUUU" << int(Qt::Unchecked);
    QTest::newRow("last differs") << "CCCU" << int(Qt::PartiallyChecked);
    QTest::newRow("first differs") << "UCCC" << int(Qt::PartiallyChecked);
    QTest::newRow("single unchecked") << "U" << int(Qt::Unchecked);
}

void TstListScale::oneByOneInsertKeepsCheckState()
{
    QFETCH(QString, states);
    QFETCH(int, expected);

    MvVideoModel model;
    model.setShownColumns(kColumns);
    // Follows the model's signals and checks its structure at each change; an inconsistency is
    // reported as a failure of the running test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    MvVideoModelItemContainer* root = model.rootItem();
    for (int i = 0; i < states.size(); ++i) {
        MvVideoItem* item = makeItem(model, i);
        // The state is set before the item joins the list, so the insertion itself has to bring
        // the root's state up to date.
        item->setCheckState(states.at(i) == QLatin1Char('U') ? Qt::Unchecked : Qt::Checked);
        // Row -1 appends, so the letters of states match the rows in order.
        QVERIFY(root->insertChildItem(item, -1));
    }
    QCOMPARE(int(root->checkState()), expected);

    // The state follows the rows afterwards too: checking every row makes it whole again.
    for (int row = 0; row < root->itemCount(); ++row)
        root->item(row)->setCheckState(Qt::Checked);
    QCOMPARE(root->checkState(), Qt::Checked);
    // An unchecked row put in front of checked ones must make the state partial again, even though
    // the root was whole a moment ago.
    MvVideoItem* late = makeItem(model, 99);
    late->setCheckState(Qt::Unchecked);
    QVERIFY(root->insertChildItem(late, 0));
    QCOMPARE(root->checkState(), Qt::PartiallyChecked);
}

void TstListScale::removalTakesRunsOfRows_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("left");
    // "first-last" per removal report, in order: bottom up, so every row keeps its number
    QTest::addColumn<QString>("reports");

    QTest::newRow("one row") << 5 << "2" << "0 1 3 4" << "2-2";
    QTest::newRow("every row") << 5 << "0 1 2 3 4" << "" << "0-4";
    // Sorted, the picked rows are 1 2 4 6 7, which makes the runs 1-2, 4-4 and 6-7; they are
    // reported from the last to the first.
    QTest::newRow("scattered, picked out of order") << 8 << "6 1 2 7 4" << "0 3 5"
                                                   << "6-7 4-4 1-2";
    // The repeated row must count once: 1 1 2 is the single run 1-2, and row 3 must not go in
    // place of the duplicate.
    QTest::newRow("the same row twice") << 4 << "1 1 2" << "0 3" << "1-2";
    QTest::newRow("first and last") << 6 << "0 5" << "1 2 3 4" << "5-5 0-0";
}

void TstListScale::removalTakesRunsOfRows()
{
    QFETCH(int, count);
    QFETCH(QString, picked);
    QFETCH(QString, left);
    QFETCH(QString, reports);

    MvVideoModel model;
    model.setShownColumns(kColumns);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int i = 0; i < count; ++i)
        QVERIFY(model.rootItem()->insertChildItem(makeItem(model, i), -1));

    // All indexes are taken before the removal, so they carry the row numbers of the untouched
    // list.
    QList<QModelIndex> indexes;
    for (int row : parseRows(picked))
        indexes << model.index(row, 0);
    QStringList seen;
    // Records the ranges while the rows are still there. The QVERIFY inside leaves only the lambda
    // when it fails, but still marks the test as failed.
    connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, &model,
            [&seen](const QModelIndex& parent, int first, int last) {
                // An invalid parent means top-level rows; no report may concern the rows below an
                // item.
                QVERIFY(!parent.isValid());
                seen << QStringLiteral("%1-%2").arg(first).arg(last);
            });
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    MvVideoModelItem* nextFocus = nullptr;
    QVERIFY(model.removeIndexes(indexes, nextFocus));
    QCOMPARE(rowNumbers(model), left);
    QCOMPARE(seen.join(QLatin1Char(' ')), reports);
    // Each announced range needs its matching rowsRemoved, or attached views would be left in the
    // middle of a removal.
    QCOMPARE(removed.count(), seen.size());
    // With nothing left there is nothing to focus. Otherwise the item must still belong to the
    // model, not be one of those just removed.
    if (left.isEmpty()) {
        QVERIFY(!nextFocus);
    } else {
        QVERIFY(nextFocus);
        QVERIFY(model.isItemValid(nextFocus));
    }
}

// An output row picked together with its own item goes with the item, and is not deleted
// twice.
void TstListScale::removalOfItemAndItsChildRow()
{
    MvVideoModel model;
    model.setShownColumns(kColumns);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int i = 0; i < 3; ++i)
        QVERIFY(model.rootItem()->insertChildItem(makeItem(model, i), -1));
    MvVideoModelItem* middle = model.rootItem()->item(1);
    QList<QModelIndex> indexes;
    // The child rows are addressed through this index, so it is taken first and also serves as the
    // last entry of the list.
    const QModelIndex middleIndex = model.itemIndex(middle, 0);
    // Its child rows first, then the item itself.
    for (int row = 0; row < model.rowCount(middleIndex); ++row)
        indexes << model.index(row, 0, middleIndex);
    indexes << middleIndex;
    MvVideoModelItem* nextFocus = nullptr;
    QVERIFY(model.removeIndexes(indexes, nextFocus));
    QCOMPARE(rowNumbers(model), QStringLiteral("0 2"));
    // After the middle item is gone, row 1 is the former row 2, clip2, and that one gets the
    // focus.
    QCOMPARE(nextFocus, model.rootItem()->item(1));
}

void TstListScale::takeChildItemsPassesOverStrangers()
{
    MvVideoModel model;
    model.setShownColumns(kColumns);
    // The group is never inserted into the model's root, so this test has to delete it itself.
    auto* group = new MvVideoModelItemContainer(&model);
    for (int i = 0; i < 4; ++i)
        QVERIFY(group->insertChildItem(makeItem(model, i), -1));
    MvVideoItem* stranger = makeItem(model, 9);

    // Mixes what a caller might pass: two real children out of row order, an item that was never
    // in the group, and a null pointer.
    const QList<MvVideoModelItem*> taking{ group->item(3), stranger, nullptr, group->item(0) };
    // Only the two real children count; the stranger and the null are passed over without stopping
    // the rest.
    QCOMPARE(group->takeChildItems(taking), 2);
    QCOMPARE(group->itemCount(), 2);
    QCOMPARE(group->item(0)->name(), QStringLiteral("clip1"));
    QCOMPARE(group->item(1)->name(), QStringLiteral("clip2"));
    // An item that was taken out no longer has a row. It is not deleted by the call, so the test
    // still reads it here and deletes it below.
    QCOMPARE(taking.at(0)->index(), -1);
    QCOMPARE(group->takeChildItems({}), 0);
    delete taking.at(0);
    delete taking.at(3);
    delete stranger;
    delete group;
}

// The rows that stay decide the state once the others are gone.
void TstListScale::removalAfterCheckChange()
{
    MvVideoModel model;
    model.setShownColumns(kColumns);
    MvVideoModelItemContainer* root = model.rootItem();
    for (int i = 0; i < 4; ++i)
        QVERIFY(root->insertChildItem(makeItem(model, i), -1));
    // Rows 1 and 3 are unchecked while 0 and 2 stay checked, which makes the root partial.
    root->item(1)->setCheckState(Qt::Unchecked);
    root->item(3)->setCheckState(Qt::Unchecked);
    QCOMPARE(root->checkState(), Qt::PartiallyChecked);
    MvVideoModelItem* nextFocus = nullptr;
    // Takes exactly the checked rows. No check state is set afterwards, so the removal itself must
    // work out the root's state anew from rows 1 and 3.
    QVERIFY(model.removeIndexes({ model.index(0, 0), model.index(2, 0) }, nextFocus));
    QCOMPARE(rowNumbers(model), QStringLiteral("1 3"));
    QCOMPARE(root->checkState(), Qt::Unchecked);
}

QTEST_MAIN(TstListScale)
#include "tst_listscale.moc"
