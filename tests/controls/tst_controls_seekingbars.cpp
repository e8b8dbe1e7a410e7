/*
 * Drives the seeking bars with synthetic mouse and key events and checks the values they reach,
 * the signals they send and the pixels they paint. Each test builds its own bar, sets the range
 * before the limits inside it, and shows the bar before any simulated input. Tests with a matching
 * _data slot run once per row of it. The helpers send moves straight to the widget, so positions
 * outside its edges reach the bar too. A width of 300 px puts 3 px on each unit of the range 0 to
 * 100, which is how pixel positions and expected values relate.
 */
#include "controls/joplayseekingbar.h"
#include "controls/joslider.h"
#include "controls/jotrimseekingbar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A move event has no button of its own, so the held left button goes into the buttons argument;
// without it the bar would see a hover and not a drag. sendEvent returns after delivery, so the
// caller can check the value at once.
void moveWithButton(QWidget *widget, const QPoint &pos)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(widget->mapToGlobal(pos)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Moves in five equal steps so that the bar passes through values in between, as with a real
// mouse. From x = 0 to 100 the moves are 20, 40, 60, 80 and 100; the last one lands on the target
// itself, before the release.
void drag(QWidget *widget, const QPoint &from, const QPoint &to)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 5; ++step)
        moveWithButton(widget, from + (to - from) * step / 5);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
}

// False when the window is not exposed in time. Callers wrap it in QVERIFY so that a test stops
// there and does not click on a widget that is not on screen.
template <typename Widget>
bool showAndWait(Widget &widget)
{
    widget.show();
    return QTest::qWaitForWindowExposed(&widget);
}

// The widget beneath a show-only bar: it must get the clicks the bar does not take.
class PressCounter : public QWidget
{
public:
    int presses = 0;

protected:
    // Accepting the event ends its way up the parents, so one press is counted once.
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        event->accept();
    }
};

// Only exact matches count, so blended pixels at a smoothed edge are left out. The column x must
// lie inside the image.
int highlightedPixelsInColumn(const QImage &image, int x, const QColor &highlight)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        if (QColor(image.pixel(x, y)) == highlight)
            ++count;
    }
    return count;
}

} // namespace

// Qt Test runs each private slot as a test, but a slot whose name ends in _data only fills the
// rows of the test it is named after. Both names must therefore match, apart from that ending. The
// slots share no fields.
class TestJoSeekingBars : public QObject
{
    Q_OBJECT

private slots:
    void sliderJumpsToClick_data();
    void sliderJumpsToClick();
    void sliderFollowsDragAfterJump();
    void usableRangeBoundsUser_data();
    void usableRangeBoundsUser();
    void usableRangeSetters();
    void showOnlyTakesNoInput();
    void showOnlyDrawsUsableRange();
    void trimHandlesDoNotCross_data();
    void trimHandlesDoNotCross();
    void coincidentHandlesFollowDragDirection_data();
    void coincidentHandlesFollowDragDirection();
    void trimBarClickSetsPosition();
    void trimSettersAreBoundedAndSilent();
    void snappingFindsTheKeyFrameOnEachSide_data();
    void snappingFindsTheKeyFrameOnEachSide();
    void draggedHandlesSnapWithinTheirBounds();
};

void TestJoSeekingBars::sliderJumpsToClick_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("expected");

    // At 3 px per unit x = 225 means 75, while x = 1 and x = 299 are close enough to the edges to
    // mean 0 and 100.
    QTest::newRow("left end") << 1 << 0;
    QTest::newRow("right end") << 299 << 100;
    QTest::newRow("three quarters") << 225 << 75;
}

void TestJoSeekingBars::sliderJumpsToClick()
{
    QFETCH(int, x);
    QFETCH(int, expected);

    JoSlider slider(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.setValue(30);
    slider.resize(300, 24);
    QVERIFY(showAndWait(slider));
    // The spies are made after the setup, so they record the click alone. The start value 30
    // differs from each expected one, which matters because valueChanged is not sent for an
    // unchanged value.
    QSignalSpy actions(&slider, &QAbstractSlider::actionTriggered);
    QSignalSpy values(&slider, &QAbstractSlider::valueChanged);

    QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, 12));

    // The tolerance of 2 leaves room for the handle width, which can shift the value under a given
    // pixel.
    QVERIFY2(qAbs(slider.value() - expected) <= 2, qPrintable(QString::number(slider.value())));
    QCOMPARE(values.count(), 1);
    // setValue sends valueChanged as well, so only actionTriggered tells a listener that the user
    // moved the slider.
    QVERIFY(!actions.isEmpty());
    QCOMPARE(actions.first().at(0).toInt(), int(QAbstractSlider::SliderMove));
}

void TestJoSeekingBars::sliderFollowsDragAfterJump()
{
    JoSlider slider(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.resize(300, 24);
    QVERIFY(showAndWait(slider));

    // The button stays down after the jump: the same press has to carry on as a drag, here from 75
    // back to 25, which is 75 px of 300.
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(225, 12));
    QVERIFY(qAbs(slider.value() - 75) <= 2);
    moveWithButton(&slider, QPoint(75, 12));
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(75, 12));
    QVERIFY2(qAbs(slider.value() - 25) <= 2, qPrintable(QString::number(slider.value())));
}

void TestJoSeekingBars::usableRangeBoundsUser_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expected");

    // The user may reach 20 to 60 only. A click at x = 295 would mean about 98 and has to stop at
    // 60, one at x = 3 about 1 and has to stop at 20, while x = 150 gives 50 as it is.
    QTest::newRow("click far right") << "clickRight" << 60;
    QTest::newRow("click far left") << "clickLeft" << 20;
    QTest::newRow("click inside") << "clickInside" << 50;
    QTest::newRow("End key") << "keyEnd" << 60;
    QTest::newRow("Home key") << "keyHome" << 20;
    QTest::newRow("page up repeatedly") << "pageUp" << 60;
    QTest::newRow("drag past the end") << "dragRight" << 60;
    QTest::newRow("drag past the start") << "dragLeft" << 20;
}

void TestJoSeekingBars::usableRangeBoundsUser()
{
    QFETCH(QString, action);
    QFETCH(int, expected);

    JoPlaySeekingBar bar(Qt::Horizontal);
    bar.setRange(0, 100);
    bar.setUsableRange(20, 60);
    // 40 lies inside the usable range and is none of the expected values, so each action has to
    // change it.
    bar.setValue(40);
    bar.resize(300, 24);
    QVERIFY(showAndWait(bar));
    bar.setFocus();
    QList<int> seen;
    // Keeps each value on the way, so that one which leaves 20 to 60 for a moment and is pulled
    // back fails the test too; the final value would not show it.
    connect(&bar, &QAbstractSlider::valueChanged, this, [&seen](int value) { seen << value; });

    const int y = bar.height() / 2;
    if (action == QLatin1String("clickRight"))
        QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(295, y));
    else if (action == QLatin1String("clickLeft"))
        QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(3, y));
    else if (action == QLatin1String("clickInside"))
        QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(150, y));
    else if (action == QLatin1String("keyEnd"))
        QTest::keyClick(&bar, Qt::Key_End);
    else if (action == QLatin1String("keyHome"))
        QTest::keyClick(&bar, Qt::Key_Home);
    else if (action == QLatin1String("pageUp"))
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(&bar, Qt::Key_PageUp);
    else if (action == QLatin1String("dragRight"))
        drag(&bar, bar.handleRect().center(), QPoint(400, y));
    else if (action == QLatin1String("dragLeft"))
        drag(&bar, bar.handleRect().center(), QPoint(-100, y));

    QVERIFY2(qAbs(bar.value() - expected) <= 2, qPrintable(QString::number(bar.value())));
    QVERIFY(!seen.isEmpty());
    for (int value : seen)
        QVERIFY2(value >= 20 && value <= 60, qPrintable(QString::number(value)));
}

void TestJoSeekingBars::usableRangeSetters()
{
    JoPlaySeekingBar bar;
    bar.setRange(0, 100);
    QCOMPARE(bar.minUsablePos(), 0);
    QCOMPARE(bar.maxUsablePos(), 100);

    // With the bounds in the wrong order the minimum wins, and the maximum is raised to it: 30 and
    // 10 become 30 and 30.
    bar.setUsableRange(30, 10);
    QCOMPARE(bar.minUsablePos(), 30);
    QCOMPARE(bar.maxUsablePos(), 30);

    // The maximum goes first to open the range up to 80; then -20 is cut to the bar's own minimum,
    // 0.
    bar.setMaxUsablePos(80);
    bar.setMinUsablePos(-20);
    QCOMPARE(bar.minUsablePos(), 0);
    QCOMPARE(bar.maxUsablePos(), 80);

    // A minimum above the maximum pushes the maximum along, from 80 to 90, and is not cut down
    // itself.
    bar.setMinUsablePos(90);
    QCOMPARE(bar.minUsablePos(), 90);
    QCOMPARE(bar.maxUsablePos(), 90);

    // The range given later still bounds the usable part.
    bar.setUsableRange(10, 500);
    bar.setRange(0, 50);
    QCOMPARE(bar.maxUsablePos(), 50);
}

void TestJoSeekingBars::showOnlyTakesNoInput()
{
    PressCounter row;
    row.resize(320, 40);
    // The row is the bar's parent: it deletes the bar, and it receives the mouse events that the
    // bar lets through.
    auto *bar = new JoPlaySeekingBar(Qt::Horizontal, &row);
    bar->setGeometry(10, 8, 300, 24);
    bar->setRange(0, 100);
    bar->setUsableRange(20, 60);
    bar->setValue(40);
    bar->setTrimRangeShowOnly(true);
    QVERIFY(bar->isTrimRangeShowOnly());
    QVERIFY(showAndWait(row));
    QSignalSpy values(bar, &QAbstractSlider::valueChanged);

    // Each of these would change the value on a bar that takes input: x = 250 lies right of the
    // handle, the drag starts at it, and End goes to the maximum.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(250, 12));
    drag(bar, QPoint(120, 12), QPoint(280, 12));
    QTest::keyClick(bar, Qt::Key_End);

    QCOMPARE(bar->value(), 40);
    QCOMPARE(values.count(), 0);
    // One press from the click and one from the drag.
    QCOMPARE(row.presses, 2);
    QCOMPARE(bar->focusPolicy(), Qt::NoFocus);

    // The same bar must work again once the mode is off: x = 250 means about 83, which the usable
    // range cuts to 60.
    bar->setTrimRangeShowOnly(false);
    QVERIFY(bar->focusPolicy() != Qt::NoFocus);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(250, 12));
    QCOMPARE(bar->value(), 60);
}

void TestJoSeekingBars::showOnlyDrawsUsableRange()
{
    JoPlaySeekingBar bar(Qt::Horizontal);
    bar.resize(300, 24);
    bar.setRange(0, 100);
    bar.setUsableRange(20, 60);
    bar.setTrimRangeShowOnly(true);
    QVERIFY(showAndWait(bar));

    const QImage image = bar.grab().toImage();
    const QColor highlight = bar.palette().color(QPalette::Highlight);
    // The columns keep well away from the bounds, at x = 60 and x = 180, so a few pixels of margin
    // or rounding do not change the result.
    QVERIFY(highlightedPixelsInColumn(image, 120, highlight) > 0);  // about 40
    QVERIFY(highlightedPixelsInColumn(image, 160, highlight) > 0);  // about 53
    QCOMPARE(highlightedPixelsInColumn(image, 30, highlight), 0);   // about 8
    QCOMPARE(highlightedPixelsInColumn(image, 240, highlight), 0);  // about 80
}

void TestJoSeekingBars::trimHandlesDoNotCross_data()
{
    QTest::addColumn<bool>("startHandle");
    QTest::addColumn<int>("toX");
    QTest::addColumn<int>("expectedStart");
    QTest::addColumn<int>("expectedEnd");

    // With a minimum length of 5 the start stops at 60 - 5 = 55 and the end at 20 + 5 = 25. Away
    // from the other handle the range itself is the limit, 0 or 100.
    QTest::newRow("start dragged past the end") << true << 400 << 55 << 60;
    QTest::newRow("start to the far left") << true << -50 << 0 << 60;
    QTest::newRow("end dragged before the start") << false << -50 << 20 << 25;
    QTest::newRow("end to the far right") << false << 400 << 20 << 100;
}

void TestJoSeekingBars::trimHandlesDoNotCross()
{
    QFETCH(bool, startHandle);
    QFETCH(int, toX);
    QFETCH(int, expectedStart);
    QFETCH(int, expectedEnd);

    JoTrimSeekingBar bar;
    bar.resize(312, bar.sizeHint().height());
    bar.setRange(0, 100);
    bar.setTrimStartEnd(20, 60, 5);
    bar.setValue(10);
    QVERIFY(showAndWait(bar));
    QSignalSpy starts(&bar, &JoTrimSeekingBar::trimStartChanged);
    QSignalSpy ends(&bar, &JoTrimSeekingBar::trimEndChanged);
    QSignalSpy values(&bar, &QAbstractSlider::valueChanged);

    const QPoint from = startHandle ? bar.trimStartHandleRect().center()
                                    : bar.trimEndHandleRect().center();
    drag(&bar, from, QPoint(toX, from.y()));

    QCOMPARE(bar.trimStart(), expectedStart);
    QCOMPARE(bar.trimEnd(), expectedEnd);
    // The spy of the dragged handle; the one of the other handle has to stay empty.
    QSignalSpy &moved = startHandle ? starts : ends;
    QCOMPARE((startHandle ? ends : starts).count(), 0);
    QVERIFY(!moved.isEmpty());
    QCOMPARE(moved.last().at(0).toInt(), startHandle ? expectedStart : expectedEnd);
    // The other handle has not moved, so its final value is the right bound for the signals sent
    // during the drag as well: no start above 55 and no end below 25.
    for (const QList<QVariant> &emitted : starts)
        QVERIFY(emitted.at(0).toInt() <= bar.trimEnd() - 5);
    for (const QList<QVariant> &emitted : ends)
        QVERIFY(emitted.at(0).toInt() >= bar.trimStart() + 5);
    // Trim handles never move the play position.
    QCOMPARE(values.count(), 0);
    QCOMPARE(bar.value(), 10);
}

void TestJoSeekingBars::coincidentHandlesFollowDragDirection_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("expectedStart");
    QTest::addColumn<int>("expectedEnd");

    // A drag of 60 px is 20 units at 3 px each, so from 50 the start goes to 30 or the end to 70.
    QTest::newRow("to the left moves the start") << -60 << 30 << 50;
    QTest::newRow("to the right moves the end") << 60 << 50 << 70;
}

void TestJoSeekingBars::coincidentHandlesFollowDragDirection()
{
    QFETCH(int, dx);
    QFETCH(int, expectedStart);
    QFETCH(int, expectedEnd);

    JoTrimSeekingBar bar;
    bar.resize(312, bar.sizeHint().height());
    bar.setRange(0, 100);
    // A minimum length of 0 lets both handles sit at 50. The press alone cannot tell which one is
    // meant, so the direction of the drag has to decide.
    bar.setTrimStartEnd(50, 50, 0);
    QVERIFY(showAndWait(bar));

    const QPoint from = bar.trimStartHandleRect().center();
    drag(&bar, from, from + QPoint(dx, 0));
    QVERIFY2(qAbs(bar.trimStart() - expectedStart) <= 1, qPrintable(QString::number(bar.trimStart())));
    QVERIFY2(qAbs(bar.trimEnd() - expectedEnd) <= 1, qPrintable(QString::number(bar.trimEnd())));
}

void TestJoSeekingBars::trimBarClickSetsPosition()
{
    JoTrimSeekingBar bar;
    bar.resize(312, bar.sizeHint().height());
    bar.setRange(0, 100);
    bar.setTrimStartEnd(20, 60, 1);
    QVERIFY(showAndWait(bar));
    QList<QString> order;
    // Both signals go into one list, since two separate spies would not show which came first.
    connect(&bar, &QAbstractSlider::actionTriggered, this,
            [&order](int action) { order << QStringLiteral("action%1").arg(action); });
    connect(&bar, &QAbstractSlider::valueChanged, this,
            [&order](int value) { order << QStringLiteral("value%1").arg(value); });

    const int y = bar.grooveRect().center().y();
    const int x30 = bar.positionOfValue(30);
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(x30, y));
    QCOMPARE(bar.value(), 30);
    // The action has to come before the value, and each just once: a repeated signal makes the
    // list longer and fails the comparison.
    const QStringList expected{ QStringLiteral("action%1").arg(int(QAbstractSlider::SliderMove)),
                                QStringLiteral("value30") };
    QCOMPARE(order, expected);

    // 80 lies past the trim end at 60. Unlike a usable range, the trim range does not hold the
    // play position back, and seeking leaves both handles where they are.
    drag(&bar, QPoint(x30, y), QPoint(bar.positionOfValue(80), y));
    QCOMPARE(bar.value(), 80);
    QCOMPARE(bar.trimStart(), 20);
    QCOMPARE(bar.trimEnd(), 60);
}

void TestJoSeekingBars::trimSettersAreBoundedAndSilent()
{
    JoTrimSeekingBar bar;
    bar.setRange(0, 100);
    QSignalSpy starts(&bar, &JoTrimSeekingBar::trimStartChanged);
    QSignalSpy ends(&bar, &JoTrimSeekingBar::trimEndChanged);

    // The start is kept and the end gives way: 70 + 5 = 75.
    bar.setTrimStartEnd(70, 40, 5);
    QCOMPARE(bar.trimStart(), 70);
    QCOMPARE(bar.trimEnd(), 75);
    // Here the end has no room, as 98 + 5 would pass 100, so the start goes back to 95.
    bar.setTrimStartEnd(98, 100, 5);
    QCOMPARE(bar.trimStart(), 95);
    QCOMPARE(bar.trimEnd(), 100);

    // Moving one handle stops at the other: 80 is cut to 60 - 5 = 55. Below, with the start back
    // at 20, an end of 10 is raised to 25.
    bar.setTrimStartEnd(20, 60, 5);
    bar.onTrimStartChanged(80);
    QCOMPARE(bar.trimStart(), 55);
    bar.onTrimStartChanged(20);
    bar.onTrimEndChanged(10);
    QCOMPARE(bar.trimEnd(), 25);
    // The length counts from the start, so the end moves: 20 + 30 = 50.
    bar.onTrimLengthChanged(30);
    QCOMPARE(bar.trimEnd(), 50);
    QCOMPARE(bar.trimLength(), 30);

    // A shorter range cuts the end from 50 to 40; the start at 20 still fits and stays.
    bar.setRange(0, 40);
    QCOMPARE(bar.trimStart(), 20);
    QCOMPARE(bar.trimEnd(), 40);
    // Trim changes made by code send no signal, so a caller can pass on a value it got from the
    // bar without starting a loop.
    QCOMPARE(starts.count(), 0);
    QCOMPARE(ends.count(), 0);
}

void TestJoSeekingBars::snappingFindsTheKeyFrameOnEachSide_data()
{
    QTest::addColumn<bool>("snap");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    // The start goes back to a key frame and the end goes forward, so snapping widens the
    // selection: 33 gives 20 as a start and 40 as an end.
    QTest::newRow("between key frames") << true << 33 << 20 << 40;
    QTest::newRow("on a key frame it stays") << true << 40 << 40 << 40;
    QTest::newRow("before the first: no start to go back to") << true << 5 << 5 << 10;
    QTest::newRow("after the last: no end to go on to") << true << 95 << 80 << 95;
    QTest::newRow("off: as given") << false << 33 << 33 << 33;
}

void TestJoSeekingBars::snappingFindsTheKeyFrameOnEachSide()
{
    QFETCH(bool, snap);
    QFETCH(int, value);
    QFETCH(int, start);
    QFETCH(int, end);

    JoTrimSeekingBar bar;
    bar.setRange(0, 100);
    // Given out of order: the bar keeps them sorted.
    bar.setKeyFrames({ 40, 10, 20, 80 });
    bar.setSnapToKeyFrames(snap);
    QCOMPARE(bar.keyFrames(), (QVector<int>{ 10, 20, 40, 80 }));
    QCOMPARE(bar.snappedStart(value), start);
    QCOMPARE(bar.snappedEnd(value), end);
}

// A snapped handle still keeps the minimum length from the other one.
void TestJoSeekingBars::draggedHandlesSnapWithinTheirBounds()
{
    JoTrimSeekingBar bar;
    bar.resize(312, bar.sizeHint().height());
    bar.setRange(0, 100);
    bar.setTrimStartEnd(20, 60, 5);
    bar.setKeyFrames({ 0, 30, 58, 90 });
    bar.setSnapToKeyFrames(true);
    QVERIFY(showAndWait(bar));
    QSignalSpy starts(&bar, &JoTrimSeekingBar::trimStartChanged);

    QPoint from = bar.trimStartHandleRect().center();
    // 45 lies between the key frames 30 and 58, and a start goes back, to 30.
    drag(&bar, from, QPoint(bar.positionOfValue(45), from.y()));
    QCOMPARE(bar.trimStart(), 30);
    QCOMPARE(starts.last().at(0).toInt(), 30);
    // The first drag moved the handle, so its place has to be read again.
    from = bar.trimStartHandleRect().center();
    // 59 would go back to the key frame 58, but the latest start allowed is 60 - 5 = 55. The
    // minimum length wins, even though 55 is not a key frame.
    drag(&bar, from, QPoint(bar.positionOfValue(59), from.y()));
    QCOMPARE(bar.trimStart(), 55);

    from = bar.trimEndHandleRect().center();
    // An end goes forward, so 70 becomes 90.
    drag(&bar, from, QPoint(bar.positionOfValue(70), from.y()));
    QCOMPARE(bar.trimEnd(), 90);
}

// The Q_OBJECT class is defined in a .cpp file, so the moc output is included below, after the
// class it needs to see.
QTEST_MAIN(TestJoSeekingBars)
#include "tst_controls_seekingbars.moc"
