// The segment rows and their list, driven through the rows' own time editors the way a person
// types into them.

#include "editing/mvtrimpiecelistview.h"
#include "editing/mvtrimpiecewidget.h"

#include "controls/joautotimeeidt.h"
#include "framework/joresourcemgr.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Checks how a segment row and its list keep trim times, names, selection and signals consistent.
// The row tests set a row up with a source length, a start, an end and a smallest length, put a
// time into one of its editors, and compare the stored values, labels and signals. The list tests
// add, move, remove and select rows, then check order, numbering and the current row. Small
// helpers find a row's inner widgets by object name, so those names are part of what the tests
// rely on. Tables in the _data slots feed the test of the same name.
JoAutoTimeEidt* editor(MvTrimPieceWidget* row, const char* name)
{
    return row->findChild<JoAutoTimeEidt*>(QLatin1String(name));
}

QString labelText(MvTrimPieceWidget* row, const char* name)
{
    // There is no null check, so renaming a label in the row makes this crash instead of reporting
    // a failed comparison.
    return row->findChild<QLabel*>(QLatin1String(name))->text();
}

// The editor's time becomes text, as when a person has typed it. (Typed key by key, an
// intermediate time beyond the bounds is pulled back at once, before the next key.)
void typeTime(JoAutoTimeEidt* edit, const QString& text)
{
    // The text must follow this format in full, milliseconds included; otherwise fromString gives
    // an invalid QTime and the case no longer tests the time it names.
    edit->setTime(QTime::fromString(text, QStringLiteral("hh:mm:ss.zzz")));
}

// The rows work in milliseconds.
constexpr int kSecond = 1000;

// Reads the names from top to bottom, so one comparison with the expected list checks the
// numbering and the row count together.
QStringList names(const MvTrimPieceListView& list)
{
    QStringList out;
    for (int i = 0; i < list.pieceCount(); ++i)
        out << list.pieceAt(i)->pieceName();
    return out;
}

QColor centrePixel(QWidget* widget)
{
    // The position is taken from the grabbed image and not from the widget, because on a scaled
    // screen the image has more pixels than the widget's own width and height.
    const QImage shot = widget->grab().toImage();
    return shot.pixelColor(shot.width() / 2, shot.height() / 2);
}

} // namespace

// Qt Test runs initTestCase first and then the private slots in the order they are declared. A
// slot ending in _data is not a test itself: it fills the table for the test whose name it
// extends.
class TstTrimPieces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // A row
    void typedStartIsPulledBack_data();
    void typedStartIsPulledBack();
    void typedEndIsPulledBack_data();
    void typedEndIsPulledBack();
    void typedLengthMovesTheEnd_data();
    void typedLengthMovesTheEnd();
    void settersSendNothing();
    void selectedLookShowsEditors();
    void returnInAnEditorDoesNotCloseTheDialog();
    void thumbnailPainting();
    void clicksMakeTheRowCurrent();

    // The list
    void rowsAreNamedByPosition();
    void movedRowIsRenamedAndScrolledIntoView();
    void removalSelectsTheNeighbour_data();
    void removalSelectsTheNeighbour();
    void removalLeavesNoPointerToTheRow();
    void currentRowIsMarked();
    void foreignRowsAreRefused();
};

void TstTrimPieces::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariant, so the row pointer type has to be known to
    // the meta-type system before a spy on currentItemChanged can record it.
    qRegisterMetaType<MvTrimPieceWidget*>();
    JoResourceMgr::setZoomDPIOverride(1.0);
}

// ---- A row --------------------------------------------------------------------------------

void TstTrimPieces::typedStartIsPulledBack_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expectedStart");
    // The values trimStartChanged must carry, in order. An empty list means that the signal must
    // stay silent.
    QTest::addColumn<QList<int>>("reported");

    QTest::newRow("within") << 10000 << 40000 << "00:00:25.000" << 25000 << QList<int>{ 25000 };
    // A cut may land on any frame.
    QTest::newRow("on a frame") << 10000 << 40000 << "00:00:25.480" << 25480 << QList<int>{ 25480 };
    // The start has to stay one smallest length before the end: 40000 - 1000 = 39000. A later
    // time, as in the next case, lands on the same value.
    QTest::newRow("at the end") << 10000 << 40000 << "00:00:40.000" << 39000 << QList<int>{ 39000 };
    QTest::newRow("past the end") << 10000 << 40000 << "00:01:30.000" << 39000 << QList<int>{ 39000 };
    // 45000 is pulled back to 39000, which is the start the row already has, so there is no change
    // to report.
    QTest::newRow("already end - 1") << 39000 << 40000 << "00:00:45.000" << 39000 << QList<int>{};
    QTest::newRow("unchanged") << 10000 << 40000 << "00:00:10.000" << 10000 << QList<int>{};
}

// Moving the start must leave the end alone and let the length absorb the difference. For a typed
// 00:01:30.000 the start becomes 39000, the end stays 40000 and the length shows 1000.
void TstTrimPieces::typedStartIsPulledBack()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, typed);
    QFETCH(int, expectedStart);
    QFETCH(QList<int>, reported);

    MvTrimPieceWidget row;
    row.setupPiece(QStringLiteral("Segment 1"), 120 * kSecond, start, end, kSecond);
    // The time editors are visible only while the row is selected, so the row is put into the
    // state in which a person could type.
    row.setPieceSelected(true);
    row.show();
    // The spies are attached after the setup, so they count just what the typed time causes.
    QSignalSpy starts(&row, &MvTrimPieceWidget::trimStartChanged);
    QSignalSpy ends(&row, &MvTrimPieceWidget::trimEndChanged);

    typeTime(editor(&row, "tmTrimStart"), typed);

    QCOMPARE(row.trimStart(), expectedStart);
    QCOMPARE(row.trimEnd(), end);
    QList<int> sent;
    // as_const keeps the range loop from detaching, and so copying, the shared list inside the
    // spy.
    for (const QList<QVariant>& call : std::as_const(starts))
        sent << call.at(0).toInt();
    QCOMPARE(sent, reported);
    QCOMPARE(ends.count(), 0);
    QCOMPARE(labelText(&row, "labelPieceTrimStart"), MvTrimPieceWidget::timeText(expectedStart));
    QCOMPARE(labelText(&row, "labelPieceTrimDuration"),
             MvTrimPieceWidget::timeText(end - expectedStart));
    // The length editor must follow the corrected start, not the typed one.
    QCOMPARE(editor(&row, "tmTrimDuration")->time(), MvTrimPieceWidget::timeOf(end - expectedStart));
}

void TstTrimPieces::typedEndIsPulledBack_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expectedEnd");
    QTest::addColumn<int>("signalCount");

    QTest::newRow("within") << 10000 << "00:00:50.000" << 50000 << 1;
    QTest::newRow("on a frame") << 10000 << "00:00:50.040" << 50040 << 1;
    // The end has a lower bound one smallest length after the start: 10000 + 1000 = 11000. It is
    // pulled up to that and never pushes the start back.
    QTest::newRow("before the start") << 10000 << "00:00:05.000" << 11000 << 1;
    QTest::newRow("at the start") << 10000 << "00:00:10.000" << 11000 << 1;
    // The upper bound is the source length: 300000 is cut to 120000.
    QTest::newRow("past the source") << 10000 << "00:05:00.000" << 120000 << 1;
}

// The end begins at 40000, which differs from the expected value in each case, so one signal is
// due every time, and it must carry the corrected time and not the typed one.
void TstTrimPieces::typedEndIsPulledBack()
{
    QFETCH(int, start);
    QFETCH(QString, typed);
    QFETCH(int, expectedEnd);
    QFETCH(int, signalCount);

    MvTrimPieceWidget row;
    row.setupPiece(QStringLiteral("Segment 1"), 120 * kSecond, start, 40 * kSecond, kSecond);
    row.setPieceSelected(true);
    row.show();
    QSignalSpy ends(&row, &MvTrimPieceWidget::trimEndChanged);

    typeTime(editor(&row, "tmTrimEnd"), typed);

    QCOMPARE(row.trimEnd(), expectedEnd);
    QCOMPARE(row.trimStart(), start);
    QCOMPARE(ends.count(), signalCount);
    // last() would fail on an empty spy. The count comparison above returns from the test first if
    // no signal came.
    QCOMPARE(ends.last().at(0).toInt(), expectedEnd);
    QCOMPARE(labelText(&row, "labelPieceTrimEnd"), MvTrimPieceWidget::timeText(expectedEnd));
}

void TstTrimPieces::typedLengthMovesTheEnd_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expectedEnd");

    // The length is added to the fixed start of 10000: 10000 + 5000 = 15000.
    QTest::newRow("shorter") << "00:00:05.000" << 15000;
    QTest::newRow("to a frame") << "00:00:05.120" << 15120;
    // 10000 + 600000 is beyond the source, so the end stops at 120000 and the length becomes
    // 110000.
    QTest::newRow("longer than the rest of the source") << "00:10:00.000" << 120000;
    // A length of zero is raised to the smallest one, giving 10000 + 1000 = 11000.
    QTest::newRow("zero") << "00:00:00.000" << 11000;
}

// A typed length is turned into a new end; the start stays where it is and trimStartChanged stays
// silent.
void TstTrimPieces::typedLengthMovesTheEnd()
{
    QFETCH(QString, typed);
    QFETCH(int, expectedEnd);

    MvTrimPieceWidget row;
    row.setupPiece(QStringLiteral("Segment 1"), 120 * kSecond, 10 * kSecond, 40 * kSecond, kSecond);
    row.setPieceSelected(true);
    row.show();
    QSignalSpy starts(&row, &MvTrimPieceWidget::trimStartChanged);
    QSignalSpy ends(&row, &MvTrimPieceWidget::trimEndChanged);

    typeTime(editor(&row, "tmTrimDuration"), typed);

    QCOMPARE(row.trimStart(), 10 * kSecond);
    QCOMPARE(row.trimEnd(), expectedEnd);
    QCOMPARE(starts.count(), 0);
    QCOMPARE(ends.count(), 1);
    QCOMPARE(ends.at(0).at(0).toInt(), expectedEnd);
    // The editor is written back after the correction: a typed 00:10:00.000 must read
    // 00:01:50.000, which is 120000 - 10000.
    QCOMPARE(editor(&row, "tmTrimDuration")->time(), MvTrimPieceWidget::timeOf(expectedEnd - 10 * kSecond));
    QCOMPARE(labelText(&row, "labelPieceTrimDuration"),
             MvTrimPieceWidget::timeText(expectedEnd - 10 * kSecond));
}

// Values set from code update the labels and editors without a signal, so a receiver of the
// signals can write back to the row without starting a loop.
void TstTrimPieces::settersSendNothing()
{
    MvTrimPieceWidget row;
    row.setupPiece(QStringLiteral("Segment 1"), 120 * kSecond, 10 * kSecond, 40 * kSecond, kSecond);
    QSignalSpy starts(&row, &MvTrimPieceWidget::trimStartChanged);
    QSignalSpy ends(&row, &MvTrimPieceWidget::trimEndChanged);

    // 70040 ms is 1 min 10 s 40 ms, and with the start at 20000 the length is 50040. The odd 40 ms
    // shows that nothing is rounded to whole seconds.
    row.onTrimEndChanged(70 * kSecond + 40);
    row.onTrimStartChanged(20 * kSecond);

    QCOMPARE(row.trimStart(), 20 * kSecond);
    QCOMPARE(row.trimEnd(), 70 * kSecond + 40);
    QCOMPARE(labelText(&row, "labelPieceTrimStart"), QStringLiteral("00:00:20.000"));
    QCOMPARE(labelText(&row, "labelPieceTrimEnd"), QStringLiteral("00:01:10.040"));
    QCOMPARE(labelText(&row, "labelPieceTrimDuration"), QStringLiteral("00:00:50.040"));
    QCOMPARE(editor(&row, "tmTrimEnd")->time(), QTime(0, 1, 10, 40));
    QCOMPARE(starts.count(), 0);
    QCOMPARE(ends.count(), 0);
}

void TstTrimPieces::selectedLookShowsEditors()
{
    MvTrimPieceWidget row;
    row.setupPiece(QStringLiteral("Segment 1"), 120 * kSecond, 10 * kSecond, 40 * kSecond, kSecond);
    // isVisible is false for children of a hidden window, so without this the check for hidden
    // editors would pass for the wrong reason.
    row.show();
    auto* startLabel = row.findChild<QLabel*>(QStringLiteral("labelPieceTrimStart"));
    QVERIFY(startLabel->isVisible());
    QVERIFY(!editor(&row, "tmTrimStart")->isVisible());

    row.setPieceSelected(true);
    QVERIFY(!startLabel->isVisible());
    for (const char* name : { "tmTrimStart", "tmTrimEnd", "tmTrimDuration" }) {
        // The editor's name is the failure message, since the line alone does not tell which of
        // the three failed.
        QVERIFY2(editor(&row, name)->isVisible(), name);
        QCOMPARE(editor(&row, name)->displayFormat(), QStringLiteral("hh:mm:ss.zzz"));
        QCOMPARE(editor(&row, name)->contextMenuPolicy(), Qt::PreventContextMenu);
    }
    row.setPieceSelected(false);
    QVERIFY(startLabel->isVisible());
    QVERIFY(!editor(&row, "tmTrimEnd")->isVisible());
}

void TstTrimPieces::returnInAnEditorDoesNotCloseTheDialog()
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    // The row and the button are owned by the dialog, which deletes them when it leaves scope.
    auto* row = new MvTrimPieceWidget(&dialog);
    row->setupPiece(QStringLiteral("Segment 1"), 120 * kSecond, 10 * kSecond, 40 * kSecond, kSecond);
    row->setPieceSelected(true);
    layout->addWidget(row);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    // A dialog clicks its default button when a Return press reaches it, so a key let through by
    // the editor would accept the dialog.
    ok->setDefault(true);
    layout->addWidget(ok);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    JoAutoTimeEidt* end = editor(row, "tmTrimEnd");
    end->setFocus(Qt::OtherFocusReason);
    // With everything selected, the typed keys replace the old time instead of being inserted into
    // it.
    end->selectAll();
    QTest::keyClicks(end, QStringLiteral("00:00:50.000"));
    QTest::keyClick(end, Qt::Key_Return);
    // Enter on the keypad is a separate key code from Return and has to be held back as well.
    QTest::keyClick(end, Qt::Key_Enter);

    QVERIFY(dialog.isVisible());
    // Rejected is also the result of a dialog that has not finished, so it takes the visibility
    // check above to show that the dialog was not closed either way.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Return commits what was typed.
    QCOMPARE(row->trimEnd(), 50 * kSecond);
}

void TstTrimPieces::thumbnailPainting()
{
    MvTrimPieceWidget row;
    row.setupPiece(QStringLiteral("Segment 1"), 120, 10, 40, 1);
    row.resize(699, 39);
    row.show();
    auto* label = row.findChild<QLabel*>(QStringLiteral("labelThumbnail"));
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    // The look without a picture is remembered here and compared at the end, to show that clearing
    // the thumbnail leaves nothing of the old picture.
    const QColor empty = centrePixel(label);

    QImage placeholder(40, 30, QImage::Format_RGB32);
    // The two pictures have clearly different colours, so a label that kept the first one could
    // not pass the second check.
    placeholder.fill(QColor(200, 20, 20));
    row.setPieceThumbnail(placeholder, false);
    // A placeholder is painted like a real frame; the flag alone tells them apart.
    QVERIFY(!row.isRealThumbnail());
    QCOMPARE(centrePixel(label), QColor(200, 20, 20));

    QImage frame(40, 30, QImage::Format_RGB32);
    frame.fill(QColor(20, 20, 200));
    row.setPieceThumbnail(frame, true);
    QVERIFY(row.isRealThumbnail());
    QCOMPARE(centrePixel(label), QColor(20, 20, 200));

    // A null image takes the picture away and brings back the label's text.
    row.setPieceThumbnail(QImage(), false);
    QCOMPARE(label->text(), QStringLiteral("Thumbnail"));
    QCOMPARE(centrePixel(label), empty);
}

void TstTrimPieces::clicksMakeTheRowCurrent()
{
    MvTrimPieceListView list;
    list.resize(700, 300);
    MvTrimPieceWidget* first = list.addPiece(120, 0, 10, 1);
    MvTrimPieceWidget* second = list.addPiece(120, 10, 20, 1);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy current(&list, &MvTrimPieceListView::currentItemChanged);

    // The click goes to a child of the row, not to the row itself, and must still make that row
    // current. The same holds for the range bar below.
    QTest::mouseClick(second->findChild<QLabel*>(QStringLiteral("labelName")), Qt::LeftButton);
    QCOMPARE(list.currentPiece(), second);
    QWidget* bar = first->findChild<QWidget*>(QStringLiteral("sliderTrimRange"));
    QTest::mouseClick(bar, Qt::LeftButton);
    QCOMPARE(list.currentPiece(), first);
    QTest::mouseClick(first, Qt::RightButton);
    QCOMPARE(list.currentPiece(), first);
    // Two changes: to the second row and back to the first. The right click hits the row that is
    // already current and adds no signal.
    QCOMPARE(current.count(), 2);
}

// ---- The list -----------------------------------------------------------------------------

void TstTrimPieces::rowsAreNamedByPosition()
{
    MvTrimPieceListView list;
    MvTrimPieceWidget* first = list.addPiece(120, 0, 10, 1);
    list.addPiece(120, 10, 20, 1);
    QCOMPARE(names(list), QStringList({ "Segment 1", "Segment 2" }));

    // The new row takes index 1, and the old second row, known by its start of 10, moves to index
    // 2 and becomes "Segment 3".
    MvTrimPieceWidget* created = list.createPieceAfter(first, 120, 5, 120, 1);
    QCOMPARE(list.indexOfPiece(created), 1);
    QCOMPARE(names(list), QStringList({ "Segment 1", "Segment 2", "Segment 3" }));
    QCOMPARE(list.pieceAt(2)->trimStart(), 10);
    // The sum of end minus start over the rows: 10 - 0, 120 - 5 and 20 - 10, so 135.
    QCOMPARE(list.totalDuration(), 10 + 115 + 10);
    // A row from nowhere puts the new one at the top.
    MvTrimPieceWidget top;
    MvTrimPieceWidget* atTop = list.createPieceAfter(&top, 120, 1, 2, 1);
    QCOMPARE(list.indexOfPiece(atTop), 0);
    QCOMPARE(atTop->pieceName(), QStringLiteral("Segment 1"));
    // Adding or creating rows does not select one; the current row stays null until it is set.
    QCOMPARE(list.currentPiece(), nullptr);
}

void TstTrimPieces::movedRowIsRenamedAndScrolledIntoView()
{
    MvTrimPieceListView list;
    // The view is too low for five rows, so the last one can be seen only after scrolling.
    list.resize(700, 90);
    QList<MvTrimPieceWidget*> rows;
    for (int i = 0; i < 5; ++i)
        rows << list.addPiece(120, i * 10, i * 10 + 5, 1);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.setCurrentPiece(rows.first());
    // Scrolling may happen later in the event loop, so the value is polled and not read once.
    QTRY_COMPARE(list.verticalScrollBar()->value(), 0);

    MvTrimPieceWidget* last = rows.last();
    QVERIFY(list.movePieceUp(last));
    QCOMPARE(list.indexOfPiece(last), 3);
    QCOMPARE(last->pieceName(), QStringLiteral("Segment 4"));
    QCOMPARE(names(list),
             QStringList({ "Segment 1", "Segment 2", "Segment 3", "Segment 4", "Segment 5" }));
    // rows keeps the order of creation while the list changes. The row created fourth, at index 3,
    // has changed places with the last one and is now at index 4.
    QCOMPARE(list.pieceAt(4), rows.at(3));
    // Scrolled to once the layout has placed it.
    QTRY_VERIFY(last->y() + list.widget()->y() >= 0
                && last->y() + last->height() + list.widget()->y() <= list.viewport()->height());
    // Had the row been in view from the start, the check above would hold without any scrolling; a
    // value above zero shows that the list moved.
    QVERIFY(list.verticalScrollBar()->value() > 0);

    // The top row cannot go up and the bottom row cannot go down. Both calls return false and
    // leave the order alone.
    QVERIFY(!list.movePieceUp(list.pieceAt(0)));
    QVERIFY(!list.movePieceDown(list.pieceAt(4)));
    QVERIFY(list.movePieceDown(last));
    QCOMPARE(list.indexOfPiece(last), 4);
    QCOMPARE(last->pieceName(), QStringLiteral("Segment 5"));
}

void TstTrimPieces::removalSelectsTheNeighbour_data()
{
    QTest::addColumn<int>("removed");
    // An index into the rows that remain. Removing 1 of 0, 1, 2 leaves 0 and 2, so index 1 is the
    // old row 2; removing 2 leaves 0 and 1, so index 1 is the old row 1.
    QTest::addColumn<int>("expectedCurrent");

    QTest::newRow("middle row: the next") << 1 << 1;
    QTest::newRow("first row: the next") << 0 << 0;
    QTest::newRow("last row: the one before") << 2 << 1;
}

void TstTrimPieces::removalSelectsTheNeighbour()
{
    QFETCH(int, removed);
    QFETCH(int, expectedCurrent);

    MvTrimPieceListView list;
    QList<MvTrimPieceWidget*> rows;
    for (int i = 0; i < 3; ++i)
        rows << list.addPiece(120, i * 10, i * 10 + 5, 1);
    list.setCurrentPiece(rows.at(removed));
    // Gets one entry per signal, so comparing it with a single false checks both that the signal
    // came once and that the row had left the list by then.
    QList<bool> removedStillListedWhenSignalled;
    MvTrimPieceWidget* gone = rows.at(removed);
    connect(&list, &MvTrimPieceListView::currentItemChanged, this,
            [&](MvTrimPieceWidget*) {
                // The row still exists (it may be asked about) but is no longer listed.
                removedStillListedWhenSignalled << list.containsPiece(gone);
                // On failure this returns from the lambda only; the test is still marked as
                // failed, but the code after removePiece goes on running.
                QVERIFY(!gone->pieceName().isNull());
            });

    QVERIFY(list.removePiece(gone, true));
    // Dropping the same entry keeps rows in step with the list, and no later line uses the pointer
    // to the deleted row.
    rows.removeAt(removed);
    QCOMPARE(list.pieceCount(), 2);
    QCOMPARE(list.currentPiece(), rows.at(expectedCurrent));
    QVERIFY(list.currentPiece()->isPieceSelected());
    QCOMPARE(removedStillListedWhenSignalled, QList<bool>{ false });
    QCOMPARE(names(list), QStringList({ "Segment 1", "Segment 2" }));
}

// A removed row is deleted: neither the current row nor the row waiting to be scrolled to may
// still point at it.
void TstTrimPieces::removalLeavesNoPointerToTheRow()
{
    MvTrimPieceListView list;
    list.resize(700, 90);
    MvTrimPieceWidget* only = list.addPiece(120, 0, 10, 1);
    list.setCurrentPiece(only);
    QSignalSpy current(&list, &MvTrimPieceListView::currentItemChanged);
    QVERIFY(list.removePiece(only, true));
    QCOMPARE(list.currentPiece(), nullptr);
    QCOMPARE(current.count(), 1);
    // When the last row goes there is no neighbour to select, so the signal carries a null
    // pointer.
    QCOMPARE(current.at(0).at(0).value<MvTrimPieceWidget*>(), nullptr);

    MvTrimPieceWidget* first = list.addPiece(120, 0, 10, 1);
    MvTrimPieceWidget* second = list.addPiece(120, 10, 20, 1);
    list.setCurrentPiece(second);
    // With false no neighbour is selected, even though the first row is still there to take over.
    QVERIFY(list.removePiece(second, false));
    QCOMPARE(list.currentPiece(), nullptr);
    QVERIFY(!first->isPieceSelected());

    // Moved, then removed before the list scrolled to it.
    MvTrimPieceWidget* third = list.addPiece(120, 20, 30, 1);
    list.show();
    QVERIFY(list.movePieceUp(third));
    QVERIFY(list.removePiece(third, false));
    // Lets the event loop run, so that a scroll still waiting for the removed row would take place
    // now, while the test is watching.
    QTest::qWait(20);
    QCOMPARE(list.pieceCount(), 1);
    QCOMPARE(list.pieceAt(0), first);
}

void TstTrimPieces::currentRowIsMarked()
{
    MvTrimPieceListView list;
    MvTrimPieceWidget* first = list.addPiece(120, 0, 10, 1);
    MvTrimPieceWidget* second = list.addPiece(120, 10, 20, 1);
    QSignalSpy current(&list, &MvTrimPieceListView::currentItemChanged);

    list.setCurrentPiece(first);
    // The mark is a dynamic property, which style sheet selectors can test. The current row has
    // "1"; for other rows an unset property and an empty one both read as an empty string.
    QCOMPARE(first->property("currentSel").toString(), QStringLiteral("1"));
    // Qt does not evaluate property selectors again when a property changes. Setting a style sheet
    // makes it polish the widgets again, and the rule itself is empty.
    QCOMPARE(list.styleSheet(), QStringLiteral("foo{}"));
    list.procItemClicked(second);
    QCOMPARE(first->property("currentSel").toString(), QString());
    QVERIFY(!first->isPieceSelected());
    QCOMPARE(second->property("currentSel").toString(), QStringLiteral("1"));
    // Clicking the row that is already current is no change, so the count stays at 2. Setting null
    // afterwards is one and brings it to 3.
    list.procItemClicked(second);
    QCOMPARE(current.count(), 2);
    list.setCurrentPiece(nullptr);
    QCOMPARE(current.count(), 3);
    QCOMPARE(second->property("currentSel").toString(), QString());
    QCOMPARE(list.widget()->objectName(), QStringLiteral("smsListContent"));
}

// Null and rows of no list are refused by return value: false, -1 or null, with the list
// unchanged.
void TstTrimPieces::foreignRowsAreRefused()
{
    MvTrimPieceListView list;
    MvTrimPieceWidget* listed = list.addPiece(120, 0, 10, 1);
    MvTrimPieceWidget stranger;
    QVERIFY(!list.removePiece(nullptr, true));
    // The stranger lives on the stack, so a list that deleted it here would corrupt memory and not
    // just return the wrong value.
    QVERIFY(!list.removePiece(&stranger, true));
    QVERIFY(!list.movePieceUp(&stranger));
    QVERIFY(!list.movePieceDown(nullptr));
    QCOMPARE(list.indexOfPiece(&stranger), -1);
    QCOMPARE(list.indexOfPiece(nullptr), -1);
    QVERIFY(!list.containsPiece(&stranger));
    QCOMPARE(list.pieceAt(-1), nullptr);
    // With one row listed, index 1 is the first one past the end.
    QCOMPARE(list.pieceAt(1), nullptr);
    // A foreign row is ignored and does not become current.
    list.setCurrentPiece(&stranger);
    QCOMPARE(list.currentPiece(), nullptr);
    QCOMPARE(list.pieceAt(0), listed);
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstTrimPieces)
#include "tst_trimpieces.moc"
