/*
 * Checks how a time editor steps, bounds and reports its time, whether the change comes from code,
 * from arrow keys or from typed text. The tests set the display format and the time range before
 * the starting time, because the range bounds the time and the format decides which sections
 * exist. timeChanged is then recorded, and the tests compare both the final time and what was
 * signalled. Tests that send keys first show the editor and give it focus.
 */
#include "controls/joautotimeeidt.h"

#include <QSignalSpy>
#include <QTest>

// Qt Test stores table columns as meta types, so the enum has to be known to the meta type system
// before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(QDateTimeEdit::Section)

class TestJoAutoTimeEidt : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void stepping_data();
    void stepping();
    void arrowKeysStepTheCurrentSection_data();
    void arrowKeysStepTheCurrentSection();
    void setTimeIsBoundedAndSignalsChanges();
    void typedTimeOutsideBoundsBecomesNearestBound_data();
    void typedTimeOutsideBoundsBecomesNearestBound();
};

void TestJoAutoTimeEidt::defaults()
{
    JoAutoTimeEidt edit;
    QCOMPARE(edit.displayFormat(), QStringLiteral("hh:mm:ss.zzz"));
    // The value 45 is chosen because it needs a leading zero to fill the three millisecond digits.
    edit.setTime(QTime(1, 2, 3, 45));
    QCOMPARE(edit.text(), QStringLiteral("01:02:03.045"));
}

void TestJoAutoTimeEidt::stepping_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QDateTimeEdit::Section>("section");
    QTest::addColumn<QTime>("maximum");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QTime>("expected");

    // Used where the maximum should play no part, so that the row tests the carry alone. The
    // minimum is 00:00:30 in each row, set by the test itself.
    const QTime dayEnd(23, 59, 59, 999);
    QTest::newRow("seconds carry into minutes") << "hh:mm:ss" << QDateTimeEdit::SecondSection
                                                << dayEnd << QTime(0, 0, 59) << 1
                                                << QTime(0, 1, 0);
    QTest::newRow("seconds borrow from minutes") << "hh:mm:ss" << QDateTimeEdit::SecondSection
                                                 << dayEnd << QTime(0, 1, 0) << -1
                                                 << QTime(0, 0, 59);
    QTest::newRow("minutes carry into hours") << "hh:mm:ss" << QDateTimeEdit::MinuteSection
                                              << dayEnd << QTime(0, 59, 30) << 1
                                              << QTime(1, 0, 30);
    QTest::newRow("hours") << "hh:mm:ss" << QDateTimeEdit::HourSection << dayEnd << QTime(1, 0, 0)
                           << 2 << QTime(3, 0, 0);
    QTest::newRow("milliseconds carry") << "hh:mm:ss.zzz" << QDateTimeEdit::MSecSection << dayEnd
                                        << QTime(0, 0, 59, 999) << 1 << QTime(0, 1, 0, 0);
    // Five seconds from 00:09:58 would be 00:10:03, so the step ends on the maximum 00:10:00 and
    // is not refused as a whole.
    QTest::newRow("stops at the maximum") << "hh:mm:ss" << QDateTimeEdit::SecondSection
                                          << QTime(0, 10, 0) << QTime(0, 9, 58) << 5
                                          << QTime(0, 10, 0);
    // Three minutes back from 00:01:10 would pass midnight. The result is the full minimum
    // 00:00:30, so the seconds change although the minutes are stepped.
    QTest::newRow("stops at the minimum") << "hh:mm:ss" << QDateTimeEdit::MinuteSection << dayEnd
                                          << QTime(0, 1, 10) << -3 << QTime(0, 0, 30);
    // An hour from 00:45:00 would be 01:45:00, so the editor takes the maximum 01:30:00, minutes
    // included.
    QTest::newRow("an hour step near the maximum") << "hh:mm:ss" << QDateTimeEdit::HourSection
                                                   << QTime(1, 30, 0) << QTime(0, 45, 0) << 1
                                                   << QTime(1, 30, 0);
}

void TestJoAutoTimeEidt::stepping()
{
    QFETCH(QString, format);
    QFETCH(QDateTimeEdit::Section, section);
    QFETCH(QTime, maximum);
    QFETCH(QTime, start);
    QFETCH(int, steps);
    QFETCH(QTime, expected);

    JoAutoTimeEidt edit;
    edit.setDisplayFormat(format);
    // The range goes in before the start time, which would otherwise be bounded by the old range.
    edit.setTimeRange(QTime(0, 0, 30), maximum);
    edit.setTime(start);
    edit.setCurrentSection(section);
    QSignalSpy changes(&edit, &QTimeEdit::timeChanged);

    edit.stepBy(steps);
    QCOMPARE(edit.time(), expected);
    // A carry changes other sections too, yet the cursor section must stay, so that repeated steps
    // act on the same unit.
    QCOMPARE(edit.currentSection(), section);
    // One stepBy call gives one signal, even for five steps or for a carry that changes seconds
    // and minutes together.
    QCOMPARE(changes.count(), expected == start ? 0 : 1);
}

void TestJoAutoTimeEidt::arrowKeysStepTheCurrentSection_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QTime>("expected");

    QTest::newRow("up carries") << int(Qt::Key_Up) << QTime(0, 0, 59) << QTime(0, 1, 0);
    QTest::newRow("down borrows") << int(Qt::Key_Down) << QTime(0, 1, 0) << QTime(0, 0, 59);
    // At a bound the key must neither wrap round nor signal, which is why the test expects no
    // change when start and expected are equal.
    QTest::newRow("up at the maximum stays") << int(Qt::Key_Up) << QTime(0, 2, 0)
                                             << QTime(0, 2, 0);
    QTest::newRow("down at the minimum stays") << int(Qt::Key_Down) << QTime(0, 0, 0)
                                               << QTime(0, 0, 0);
}

void TestJoAutoTimeEidt::arrowKeysStepTheCurrentSection()
{
    QFETCH(int, key);
    QFETCH(QTime, start);
    QFETCH(QTime, expected);

    JoAutoTimeEidt edit;
    edit.setDisplayFormat(QStringLiteral("hh:mm:ss"));
    edit.setTimeRange(QTime(0, 0, 0), QTime(0, 2, 0));
    edit.setTime(start);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // Focus comes before the section is chosen, because QDateTimeEdit can select a section of its
    // own when it gains focus.
    edit.setFocus();
    edit.setCurrentSection(QDateTimeEdit::SecondSection);
    QSignalSpy changes(&edit, &QTimeEdit::timeChanged);

    QTest::keyClick(&edit, Qt::Key(key));
    QCOMPARE(edit.time(), expected);
    QCOMPARE(edit.currentSection(), QDateTimeEdit::SecondSection);
    QCOMPARE(changes.count(), expected == start ? 0 : 1);
}

void TestJoAutoTimeEidt::setTimeIsBoundedAndSignalsChanges()
{
    JoAutoTimeEidt edit;
    edit.setDisplayFormat(QStringLiteral("hh:mm:ss"));
    edit.setTimeRange(QTime(0, 0, 10), QTime(0, 5, 0));
    edit.setTime(QTime(0, 1, 0));
    QSignalSpy changes(&edit, &QTimeEdit::timeChanged);

    // The signal must carry the bounded time 00:05:00 and not the requested 00:09:00.
    edit.setTime(QTime(0, 9, 0));
    QCOMPARE(edit.time(), QTime(0, 5, 0));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.last().at(0).toTime(), QTime(0, 5, 0));

    // Setting the time it already has leaves the count at 1.
    edit.setTime(QTime(0, 5, 0));
    QCOMPARE(changes.count(), 1);

    edit.setTime(QTime(0, 0, 1));
    QCOMPARE(edit.time(), QTime(0, 0, 10));
    QCOMPARE(changes.count(), 2);

    // Narrowing the range moves the time inside it, and says so.
    edit.setTimeRange(QTime(0, 1, 0), QTime(0, 2, 0));
    // The time was 00:00:10, below the new minimum, so it rises to 00:01:00 and adds the third
    // signal.
    QCOMPARE(edit.time(), QTime(0, 1, 0));
    QCOMPARE(changes.count(), 3);
}

void TestJoAutoTimeEidt::typedTimeOutsideBoundsBecomesNearestBound_data()
{
    QTest::addColumn<QDateTimeEdit::Section>("section");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QTime>("expected");

    // The editor starts at 00:00:40 with the bounds 00:00:10 and 00:01:30. Typing 05 into the
    // minutes means 00:05:40, which becomes 00:01:30; typing 02 into the seconds means 00:00:02,
    // which becomes 00:00:10.
    QTest::newRow("minutes after the maximum") << QDateTimeEdit::MinuteSection << "05"
                                               << QTime(0, 1, 30);
    QTest::newRow("seconds before the minimum") << QDateTimeEdit::SecondSection << "02"
                                                << QTime(0, 0, 10);
    // Over 00:00:40, the minute 1 first makes 00:01:40, beyond the maximum; the editor must
    // still let the user go on to the seconds.
    QTest::newRow("a whole time through an outside one") << QDateTimeEdit::HourSection
                                                         << "00:01:05" << QTime(0, 1, 5);
}

void TestJoAutoTimeEidt::typedTimeOutsideBoundsBecomesNearestBound()
{
    QFETCH(QDateTimeEdit::Section, section);
    QFETCH(QString, typed);
    QFETCH(QTime, expected);

    JoAutoTimeEidt edit;
    edit.setDisplayFormat(QStringLiteral("hh:mm:ss"));
    edit.setTimeRange(QTime(0, 0, 10), QTime(0, 1, 30));
    edit.setTime(QTime(0, 0, 40));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setFocus();
    QList<QTime> seen;
    connect(&edit, &QTimeEdit::timeChanged, this, [&seen](const QTime &time) { seen << time; });

    // The hour section stands for replacing the whole text here; the other sections are selected
    // alone, so the digits overwrite just that part.
    if (section == QDateTimeEdit::HourSection)
        edit.selectAll();
    else
        edit.setSelectedSection(section);
    QTest::keyClicks(&edit, typed);
    // Return finishes the entry, so the nearest bound is checked after the commit and not between
    // two digits.
    QTest::keyClick(&edit, Qt::Key_Return);

    QCOMPARE(edit.time(), expected);
    // Passing through 00:01:40 while typing must not leak out: each signalled time has to lie
    // inside the bounds.
    for (const QTime &time : seen)
        QVERIFY2(time >= QTime(0, 0, 10) && time <= QTime(0, 1, 30), qPrintable(time.toString()));
}

QTEST_MAIN(TestJoAutoTimeEidt)
#include "tst_controls_timeedit.moc"
