// The time spent, the speed and the time left of a conversion, on a clock the test moves.

#include "host/mvconversionclock.h"

#include <QtTest>

class TstWindowClock : public QObject
{
    Q_OBJECT

private slots:
    void remainingFollowsTheSpeed();
    void pausesDoNotCount();
    void startUpDoesNotWeigh();
    void speedFollowsAChangeOfPace();
    void nothingDoneGivesNoEstimate();
    void shorterLengthKeepsElapsed();
    void formatDuration_data();
    void formatDuration();
};

void TstWindowClock::remainingFollowsTheSpeed()
{
    qint64 now = 1000;
    MvConversionClock clock([&now] { return now; });
    clock.start(60.0);
    now += 10000;
    clock.setDone(20.0);
    QCOMPARE(clock.elapsedMs(), qint64(10000));
    QCOMPARE(clock.speed(), 2.0);
    QCOMPARE(clock.remainingMs(), qint64(20000));
    // Done beyond the length is the length: nothing is left, never a negative time.
    clock.setDone(90.0);
    QCOMPARE(clock.done(), 60.0);
    QCOMPARE(clock.remainingMs(), qint64(0));
}

void TstWindowClock::pausesDoNotCount()
{
    qint64 now = 0;
    MvConversionClock clock([&now] { return now; });
    clock.start(30.0);
    now = 5000;
    clock.setDone(10.0);
    clock.pause();
    QVERIFY(clock.isPaused());
    now = 65000;
    QCOMPARE(clock.elapsedMs(), qint64(5000));
    clock.resume();
    now = 70000;
    clock.setDone(20.0);
    QCOMPARE(clock.elapsedMs(), qint64(10000));
    QCOMPARE(clock.remainingMs(), qint64(5000));
    // A stop while paused keeps the figures where they were.
    clock.pause();
    now = 90000;
    clock.stop();
    now = 99000;
    QVERIFY(!clock.isRunning());
    QCOMPARE(clock.elapsedMs(), qint64(10000));
}

// Opening the files and starting the encoders take a while before the first second is done:
// the rest goes at the speed measured since.
void TstWindowClock::startUpDoesNotWeigh()
{
    qint64 now = 0;
    MvConversionClock clock([&now] { return now; });
    clock.start(60.0);
    now = 5000;
    clock.setDone(1.0);
    now = 5500;
    clock.setDone(2.0);
    // Less than a second since the first report: the average is all there is.
    QCOMPARE(clock.speed(), 2.0 / 5.5);
    now = 10000;
    clock.setDone(11.0);
    QCOMPARE(clock.speed(), 2.0);
    QCOMPARE(clock.remainingMs(), qint64(24500));
    QCOMPARE(clock.elapsedMs(), qint64(10000));
}

// Halfway the conversion reaches a part that goes three times as fast: the time left follows
// within the window instead of averaging the whole run.
void TstWindowClock::speedFollowsAChangeOfPace()
{
    qint64 now = 0;
    MvConversionClock clock([&now] { return now; });
    clock.start(100.0);
    for (int second = 1; second <= 20; ++second) {
        now = second * 1000;
        clock.setDone(second * 1.0);
    }
    QCOMPARE(clock.speed(), 1.0);
    for (int second = 21; second <= 30; ++second) {
        now = second * 1000;
        clock.setDone(20.0 + (second - 20) * 3.0);
    }
    QCOMPARE(clock.done(), 50.0);
    QCOMPARE(clock.speed(), 3.0);
    QCOMPARE(clock.remainingMs(), qint64(50000 / 3));
}

void TstWindowClock::nothingDoneGivesNoEstimate()
{
    qint64 now = 0;
    MvConversionClock clock([&now] { return now; });
    clock.start(30.0);
    now = 3000;
    QCOMPARE(clock.speed(), 0.0);
    QCOMPARE(clock.remainingMs(), qint64(-1));
    MvConversionClock empty([&now] { return now; });
    empty.start(0.0);
    empty.setDone(5.0);
    QCOMPARE(empty.remainingMs(), qint64(-1));
}

void TstWindowClock::shorterLengthKeepsElapsed()
{
    qint64 now = 0;
    MvConversionClock clock([&now] { return now; });
    clock.start(40.0);
    now = 4000;
    clock.setDone(8.0);
    clock.setLength(20.0);
    QCOMPARE(clock.elapsedMs(), qint64(4000));
    QCOMPARE(clock.remainingMs(), qint64(6000));
    clock.setLength(5.0);
    QCOMPARE(clock.done(), 5.0);
}

void TstWindowClock::formatDuration_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("0:00");
    QTest::newRow("rounds") << qint64(1499) << QStringLiteral("0:01");
    QTest::newRow("minutes") << qint64(65000) << QStringLiteral("1:05");
    QTest::newRow("hours") << qint64(3725000) << QStringLiteral("1:02:05");
    QTest::newRow("negative") << qint64(-4000) << QStringLiteral("0:00");
}

void TstWindowClock::formatDuration()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(MvConversionClock::formatDuration(ms), text);
}

QTEST_GUILESS_MAIN(TstWindowClock)
#include "tst_window_clock.moc"
