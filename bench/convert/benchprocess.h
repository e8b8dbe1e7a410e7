#ifndef BENCHPROCESS_H
#define BENCHPROCESS_H

#include <QStringList>

#include <vector>

// What one program run cost: wall and processor time and its own peak resident memory.
struct Measure
{
    bool ok = false;
    double seconds = 0.0;
    double cpuSeconds = 0.0;
    double peakMiB = 0.0;
};

double median(std::vector<double> values);
double now();
// Runs a program (arguments[0] is its path) to its end; the peak memory comes from wait4.
Measure runProcess(const QStringList& arguments);
// As runProcess, with the program's standard output and error discarded (for chatty tools).
Measure runProcessQuietly(const QStringList& arguments);

#endif // BENCHPROCESS_H
