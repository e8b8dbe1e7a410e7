#ifndef BENCHROUNDS_H
#define BENCHROUNDS_H

#include "benchprocess.h"

#include <functional>
#include <string>
#include <vector>

// One program that takes part in a comparison, and what each of its measured runs cost.
struct Contestant
{
    std::string name;
    std::function<Measure()> run;
    std::vector<Measure> runs;
};

// Runs every contestant once to warm the page cache and the libraries, then in rounds, each
// contestant once a round: A B C, B C A, C A B, ... so that the machine's state and load drift
// over the whole measurement alike for all of them and none always goes first. False (saying
// which) when a run failed.
bool runInterleaved(std::vector<Contestant>& contestants, int rounds);

std::vector<double> field(const std::vector<Measure>& runs, double Measure::*member);
// The machine's cores and its load average over the last minute: wall times on a busy machine
// are worth less, and the reader should know.
void printMachineLoad();
// The contestant's median wall time, processor time and peak memory, and every wall time.
void report(const Contestant& contestant);

#endif // BENCHROUNDS_H
