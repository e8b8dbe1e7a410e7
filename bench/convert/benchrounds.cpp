/*
 * Times programs against each other and prints their medians. runInterleaved appends one
 * measurement per round to each contestant, and report reads them back through field, so it needs
 * at least one finished round. A failed run stops everything but leaves earlier measurements in
 * place.
 */
#include "benchrounds.h"

#include <QFile>
#include <QThread>

#include <cstdio>

bool runInterleaved(std::vector<Contestant>& contestants, int rounds)
{
    for (Contestant& contestant : contestants) {
        // The warm-up must succeed, but its cost is not stored.
        if (!contestant.run().ok) {
            std::fprintf(stderr, "%s failed\n", contestant.name.c_str());
            return false;
        }
    }
    const size_t count = contestants.size();
    for (int round = 0; round < rounds; ++round) {
        for (size_t turn = 0; turn < count; ++turn) {
            // With three contestants, round 1 and turn 2 give (1 + 2) % 3 = 0, so the first one
            // runs last.
            Contestant& contestant = contestants[(size_t(round) + turn) % count];
            const Measure measure = contestant.run();
            if (!measure.ok) {
                std::fprintf(stderr, "%s failed\n", contestant.name.c_str());
                return false;
            }
            contestant.runs.push_back(measure);
        }
    }
    return true;
}

// The member pointer lets one loop serve times and memory alike.
std::vector<double> field(const std::vector<Measure>& runs, double Measure::*member)
{
    std::vector<double> values;
    for (const Measure& run : runs)
        values.push_back(run.*member);
    return values;
}

void report(const Contestant& contestant)
{
    std::printf("%-16s wall %.3f s (runs:", contestant.name.c_str(),
                median(field(contestant.runs, &Measure::seconds)));
    for (const Measure& run : contestant.runs)
        std::printf(" %.3f", run.seconds);
    std::printf("), processor %.2f s, peak memory %.1f MiB\n",
                median(field(contestant.runs, &Measure::cpuSeconds)),
                median(field(contestant.runs, &Measure::peakMiB)));
}

void printMachineLoad()
{
    QFile loadAverage(QStringLiteral("/proc/loadavg"));
    // The first space-separated value in the file is the one-minute average.
    const QByteArray lastMinute = loadAverage.open(QIODevice::ReadOnly)
        ? loadAverage.readLine().split(' ').value(0)
        : QByteArray("unknown");
    std::printf("machine: %d cores, load average %s\n", QThread::idealThreadCount(), lastMinute.constData());
}
