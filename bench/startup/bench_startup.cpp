// Start-up: the converter window from launch to its first painted picture, against a bare Qt
// main window's (menu, tool bar, status bar), each in a process of its own, alternating, median
// of 15 each, offscreen, with a private home (an empty task list, settings of its own). Both say
// "painted" on their standard output at the first paint and end; the time is taken here, from
// the start of the process to that line.
// Target: the converter at most 2x the bare window. Exits non-zero when it is missed.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 15;
constexpr double kTarget = 2.0;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1.0 : values[values.size() / 2];
}

// Milliseconds from the start of the program to its "painted"; negative when it did not say it.
double firstPaintMs(const QString& program, const QStringList& arguments, const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("MV_FIRST_PAINT_REPORT"), QStringLiteral("1"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/state"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    double ms = -1.0;
    while (process.waitForReadyRead(30000)) {
        if (process.readAll().contains("painted")) {
            ms = clock.nsecsElapsed() / 1e6;
            break;
        }
    }
    if (!process.waitForFinished(30000))
        process.kill();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    for (const char* folder : { "config", "data", "cache", "state", "run" })
        QDir().mkpath(home.filePath(QLatin1String(folder)));
    QFile::setPermissions(home.filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString window = QStringLiteral(MV_PROGRAM);
    const QString bare = QStringLiteral(MV_BARE_PROGRAM);
    const QStringList windowArguments{ QStringLiteral("--new-window") };
    // One of each first, uncounted: the page cache and the fonts.
    if (firstPaintMs(window, windowArguments, home.path()) < 0 || firstPaintMs(bare, {}, home.path()) < 0) {
        std::fprintf(stderr, "a program did not paint\n");
        return 2;
    }
    std::vector<double> windows, bares;
    for (int run = 0; run < kRuns; ++run) {
        const bool windowFirst = run % 2 == 0;
        const double first = windowFirst ? firstPaintMs(window, windowArguments, home.path())
                                         : firstPaintMs(bare, {}, home.path());
        const double second = windowFirst ? firstPaintMs(bare, {}, home.path())
                                          : firstPaintMs(window, windowArguments, home.path());
        if (first < 0 || second < 0) {
            std::fprintf(stderr, "a program did not paint\n");
            return 2;
        }
        windows.push_back(windowFirst ? first : second);
        bares.push_back(windowFirst ? second : first);
    }
    const double windowMs = median(windows);
    const double bareMs = median(bares);
    const double ratio = windowMs / bareMs;
    std::printf("converter window: first paint %.1f ms (median of %d)\n", windowMs, kRuns);
    std::printf("bare Qt window:   first paint %.1f ms (median of %d)\n", bareMs, kRuns);
    std::printf("ratio %.2f (target at most %.1f): %s\n", ratio, kTarget, ratio <= kTarget ? "met" : "MISSED");
    return ratio <= kTarget ? 0 : 1;
}
