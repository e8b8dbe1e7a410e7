// The registry of temporary outputs that a signal removes, as lanes of a batch use it at once:
// every lane finds and drops its own entry, never another's, while the others refill theirs.

#include "engine/mediatemporaryoutput_p.h"

#include <QString>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

class TstHardeningTracking : public QObject
{
    Q_OBJECT

private slots:
    void lanesTrackAndUntrackAtOnce();
};

namespace {

// Names of one length that differ in a few characters, so that a path read while another lane
// rewrites it can pass for a third lane's.
QString laneFile(int lane, int round)
{
    return QStringLiteral("/tmp/mv-tracking/.out%1%2.part").arg(lane).arg(round % 4);
}

} // namespace

void TstHardeningTracking::lanesTrackAndUntrackAtOnce()
{
    constexpr int kLanes = 8;
    constexpr int kRounds = 4000;
    std::atomic_int lost{ 0 };
    std::atomic_int kept{ 0 };
    std::atomic_bool go{ false };
    std::vector<std::thread> lanes;
    for (int lane = 0; lane < kLanes; ++lane) {
        lanes.emplace_back([&, lane] {
            while (!go.load())
                std::this_thread::yield();
            for (int round = 0; round < kRounds; ++round) {
                const QString file = laneFile(lane, round);
                MediaTemporaryOutput::track(file);
                // Another lane's untrack must not have taken it.
                if (!MediaTemporaryOutput::isTracked(file))
                    lost.fetch_add(1);
                MediaTemporaryOutput::untrack(file);
                if (MediaTemporaryOutput::isTracked(file))
                    kept.fetch_add(1);
            }
        });
    }
    go.store(true);
    for (std::thread& lane : lanes)
        lane.join();
    QCOMPARE(lost.load(), 0);
    QCOMPARE(kept.load(), 0);
    for (int lane = 0; lane < kLanes; ++lane) {
        for (int round = 0; round < 4; ++round)
            QVERIFY2(!MediaTemporaryOutput::isTracked(laneFile(lane, round)), qPrintable(laneFile(lane, round)));
    }
}

QTEST_APPLESS_MAIN(TstHardeningTracking)
#include "tst_hardening_tracking.moc"
