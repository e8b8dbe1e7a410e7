/*
 * Runs a child program to its end and returns what it cost. Both public runners pass through one
 * spawn-and-wait helper; the quiet one only adds file actions that redirect the child's output.
 * Wall time comes from the monotonic clock, the other figures from the resource usage of that one
 * child. Callers must look at ok first, since a run that never started leaves zeros.
 */
#include "benchprocess.h"

#include <QByteArray>

#include <algorithm>
#include <ctime>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

// Sorts its own copy, and needs at least one value: 10, 1, 3, 2 gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

double now()
{
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return double(time.tv_sec) + time.tv_nsec / 1e9;
}

namespace {

Measure spawnAndWait(const QStringList& arguments, const posix_spawn_file_actions_t* actions)
{
    std::vector<QByteArray> storage;
    for (const QString& argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    // Pointers are taken only once storage is complete, and storage outlives the spawn that reads
    // them.
    std::vector<char*> argv;
    for (QByteArray& argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    Measure measure;
    const double start = now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], actions, nullptr, argv.data(), environ) != 0)
        return measure;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return measure;
    measure.seconds = now() - start;
    // Linux gives ru_maxrss in KiB.
    measure.peakMiB = usage.ru_maxrss / 1024.0;
    measure.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec
        + usage.ru_stime.tv_usec / 1e6;
    measure.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return measure;
}

} // namespace

Measure runProcess(const QStringList& arguments)
{
    return spawnAndWait(arguments, nullptr);
}

Measure runProcessQuietly(const QStringList& arguments)
{
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return Measure();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const Measure measure = spawnAndWait(arguments, &actions);
    posix_spawn_file_actions_destroy(&actions);
    return measure;
}
