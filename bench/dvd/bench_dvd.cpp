// Two measures over a DVD folder made by dvdauthor (three title sets, 110 s in all, the first
// title in six chapters), in the same run:
// - loading it through appendDVDFolder with the real progress dialog offscreen and the
//   product's title and chapter thumbnails, against `HandBrakeCLI --scan -t 0` of the same
//   folder, median of 5: at least 5 times faster; in the same interleaved rounds (each starting
//   one contender further along), the disc library's own reading in this process (DVDOpen
//   and every title set's IFO) and a whole process of ours loading the disc once, against the
//   scan's whole process, shown;
// - converting its 60 s title to 640x480 H.264 (libx264 veryfast, CRF 23) + AAC 128 kbit/s
//   through MediaConverter over "udvd:", against the ffmpeg tool reading the title's VOB files
//   concatenated, each in a process of its own, median of 3, alternating: at most 1.1 times
//   ffmpeg's wall time.
// Exits non-zero when a target is missed.

#include "benchconversion.h"
#include "benchprocess.h"
#include "dvdfixtures.h"

#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_read.h>

#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"

#include "support/testrecords.h"
#include "engine/mediaconverter.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "framework/jodialogbase.h"
#include "framework/josettings.h"
#include "profiles/mvprofilemodel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <memory>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kLoadRuns = 5;
constexpr int kConvertRuns = 3;
constexpr double kLoadTarget = 5.0;
constexpr double kConvertTarget = 1.1;
const char* const kChildSwitch = "--engine-child";

int convertWithEngine(const QString& source, const QString& target)
{
    const std::unique_ptr<CIInput> input = TestRecords::inputFor(source);
    if (!input)
        return 1;
    // The comparison converts the VOB files as they are, without deinterlacing.
    input->effect.deinterlace = 0;

    COOutput output;
    std::memset(&output, 0, sizeof(output));
    copyRecordString(output.filePath, (QStringLiteral("ufile:") + target).toUtf8());
    copyRecordString(output.formatName, "mp4");
    copyRecordString(output.videoCodecName, "libx264");
    copyRecordString(output.audioCodecName, "aac");
    copyRecordString(output.extraOptions, "-preset veryfast -crf 23");
    output.width = 640;
    output.height = 480;
    output.frameRate = -1;
    output.audioParam1 = 128;

    return runConversion(output, *input) ? 0 : 1;
}

// The scanner reports every step on the terminal; its numbers are what count here.
Measure runQuietly(const QStringList& arguments)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const int savedOut = dup(STDOUT_FILENO);
    const int savedErr = dup(STDERR_FILENO);
    const int sink = open("/dev/null", O_WRONLY);
    if (sink >= 0) {
        dup2(sink, STDOUT_FILENO);
        dup2(sink, STDERR_FILENO);
        close(sink);
    }
    const Measure measure = runProcess(arguments);
    dup2(savedOut, STDOUT_FILENO);
    dup2(savedErr, STDERR_FILENO);
    close(savedOut);
    close(savedErr);
    return measure;
}

// One whole load as the window does it: a new model, the progress dialog, the tree inserted.
double loadOnce(const QString& root, MvProfileModel* profiles, int* titles)
{
    MvVideoModel model;
    model.setProfileModel(profiles);
    const double start = now();
    const bool loaded = model.appendDVDFolder(root, false, profiles->defaultIndex(), nullptr, false, 1);
    const double seconds = now() - start;
    MvVideoModelItem* disc = model.getDVDItem();
    *titles = loaded && disc ? disc->itemCount() : -1;
    return seconds;
}

// The library's own reading of the disc's structure, as a player opening it does: the video
// manager's IFO and every title set's.
double libraryReadSeconds(const QString& root, int* titleSets)
{
    const double start = now();
    dvd_reader_t* dvd = DVDOpen(QFile::encodeName(root).constData());
    if (!dvd)
        return -1.0;
    ifo_handle_t* manager = ifoOpen(dvd, 0);
    const int sets = manager && manager->vmgi_mat ? manager->vmgi_mat->vmg_nr_of_title_sets : 0;
    for (int set = 1; set <= sets; ++set) {
        if (ifo_handle_t* titleSet = ifoOpen(dvd, set))
            ifoClose(titleSet);
    }
    if (manager)
        ifoClose(manager);
    DVDClose(dvd);
    *titleSets = sets;
    return manager ? now() - start : -1.0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--load-once") == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        QStandardPaths::setTestModeEnabled(true);
        QTemporaryDir settings;
        JoSettings::setStorageDir(settings.path());
        MvProfileModel profiles;
        int titles = 0;
        loadOnce(QString::fromLocal8Bit(argv[2]), &profiles, &titles);
        return titles > 0 ? 0 : 1;
    }
    if (argc == 4 && qstrcmp(argv[1], kChildSwitch) == 0) {
        QCoreApplication app(argc, argv);
        return convertWithEngine(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("MV_FIXTURE_DIR"))
        qputenv("MV_FIXTURE_DIR", MV_BENCH_FIXTURE_DIR);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir settings;
    QTemporaryDir folder;
    if (!settings.isValid() || !folder.isValid())
        return 1;
    JoSettings::setStorageDir(settings.path());

    const QString root = DvdFixtures::benchDisc();
    if (root.isEmpty()) {
        std::fprintf(stderr, "cannot make the benchmark disc: %s\n", qPrintable(DvdFixtures::lastError()));
        return 1;
    }
    std::printf("disc: %s\n", qPrintable(root));
    bool met = true;

    // ---- Loading
    MvProfileModel profiles;
    int titles = 0;
    loadOnce(root, &profiles, &titles);   // warm the page cache and the libraries
    if (titles != 3) {
        std::fprintf(stderr, "loading gave %d titles, not 3\n", titles);
        return 1;
    }
    const QString handBrake = QStandardPaths::findExecutable(QStringLiteral("HandBrakeCLI"));
    const QStringList scan{ handBrake, QStringLiteral("--scan"), QStringLiteral("-t"), QStringLiteral("0"),
                            QStringLiteral("-i"), QDir::cleanPath(root) };
    const QStringList ownProcess{ QCoreApplication::applicationFilePath(), QStringLiteral("--load-once"), root };
    int titleSets = 0;
    struct Contender
    {
        const char* name;
        std::function<double()> run;
        std::vector<double> seconds;
    };
    std::vector<Contender> contenders{
        { "appendDVDFolder", [&] { return loadOnce(root, &profiles, &titles); }, {} },
        { "the library's own reading", [&] { return libraryReadSeconds(root, &titleSets); }, {} },
        { "a process of ours", [&] {
              const Measure run = runQuietly(ownProcess);
              return run.ok ? run.seconds : -1.0;
          }, {} },
    };
    if (!handBrake.isEmpty()) {
        runQuietly(scan);
        contenders.push_back({ "HandBrakeCLI --scan", [&] {
                                  const Measure run = runQuietly(scan);
                                  return run.ok ? run.seconds : -1.0;
                              }, {} });
    }
    for (int i = 0; i < kLoadRuns; ++i) {
        for (std::size_t step = 0; step < contenders.size(); ++step) {
            Contender& contender = contenders[(step + std::size_t(i)) % contenders.size()];
            const double seconds = contender.run();
            if (seconds < 0) {
                std::fprintf(stderr, "%s failed\n", contender.name);
                return 1;
            }
            contender.seconds.push_back(seconds);
        }
    }
    const double load = median(contenders[0].seconds);
    std::printf("appendDVDFolder    median %.3f s over %d runs\n", load, kLoadRuns);
    std::printf("library's reading  median %.4f s (%d title sets); load / library %.1fx (shown: the "
                "load also probes each title and makes thumbnails)\n",
                median(contenders[1].seconds), titleSets, load / median(contenders[1].seconds));
    std::printf("a process of ours median %.3f s\n", median(contenders[2].seconds));
    if (handBrake.isEmpty()) {
        std::printf("HandBrakeCLI scan  skipped (HandBrakeCLI is not installed: bash scripts/install-deps.sh --bench)\n");
    } else {
        const double scans = median(contenders[3].seconds);
        const double speedUp = scans / load;
        std::printf("HandBrakeCLI scan  median %.3f s; speed-up %.1fx (target at least %.0fx): %s\n",
                    scans, speedUp, kLoadTarget, speedUp >= kLoadTarget ? "met" : "MISSED");
        std::printf("process to process: ours %.1fx faster (shown)\n", scans / median(contenders[2].seconds));
        met = met && speedUp >= kLoadTarget;
    }

    // ---- Converting title 1
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        std::fprintf(stderr, "the ffmpeg tool is not installed\n");
        return 1;
    }
    QStringList vobs;
    for (const QString& name : QDir(root + QStringLiteral("VIDEO_TS"))
                                   .entryList({ QStringLiteral("VTS_01_*.VOB") }, QDir::Files, QDir::Name)) {
        if (name != QLatin1String("VTS_01_0.VOB"))   // the title set's menu, not the title
            vobs << root + QStringLiteral("VIDEO_TS/") + name;
    }
    const QString self = QCoreApplication::applicationFilePath();
    const QStringList engineRun{ self, QLatin1String(kChildSwitch), QStringLiteral("udvd:%1/1").arg(root),
                                 folder.filePath(QStringLiteral("engine.mp4")) };
    const QStringList toolRun{ ffmpeg, "-nostdin", "-hide_banner", "-loglevel", "error", "-y",
                               "-i", QStringLiteral("concat:") + vobs.join(QLatin1Char('|')),
                               "-vf", "scale=640:480", "-c:v", "libx264", "-preset", "veryfast",
                               "-crf", "23", "-c:a", "aac", "-b:a", "128k",
                               folder.filePath(QStringLiteral("ffmpeg.mp4")) };
    if (!runProcess(toolRun).ok || !runProcess(engineRun).ok) {
        std::fprintf(stderr, "a conversion failed\n");
        return 1;
    }
    std::vector<double> engine;
    std::vector<double> tool;
    for (int i = 0; i < kConvertRuns; ++i) {
        const bool engineFirst = i % 2 == 0;
        const Measure first = runProcess(engineFirst ? engineRun : toolRun);
        const Measure second = runProcess(engineFirst ? toolRun : engineRun);
        if (!first.ok || !second.ok) {
            std::fprintf(stderr, "a conversion failed\n");
            return 1;
        }
        engine.push_back((engineFirst ? first : second).seconds);
        tool.push_back((engineFirst ? second : first).seconds);
    }
    const double ratio = median(engine) / median(tool);
    std::printf("convert title 1    MediaConverter %.3f s, ffmpeg from the VOB files %.3f s; ratio %.3f "
                "(target at most %.2f): %s\n",
                median(engine), median(tool), ratio, kConvertTarget, ratio <= kConvertTarget ? "met" : "MISSED");
    met = met && ratio <= kConvertTarget;
    return met ? 0 : 2;
}
