// What reading a disc in the disc reader process first costs a load: the tests' fixture discs
// (the main DVD, two title sets and four titles, and the Blu-ray folder, three playlists over
// five clips) loaded through the real loaders with title, chapter and playlist thumbnails,
// with the reader and without it (the loader reading the disc in its own process, as before),
// alternating, median of 9 each. Target: at most 1.2x the load without the reader. Exits
// non-zero when it is missed.

#include "bluraytestdisc.h"
#include "damageddiscs.h"
#include "dvdfixtures.h"

#include "loading/mvdiscguard.h"
#include "model/mvvideomodel.h"

#include "framework/joproductinfo.h"
#include "framework/josettings.h"
#include "profiles/mvprofilemodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 9;
constexpr double kTarget = 1.2;
constexpr int kLoadMs = 120000;
constexpr int kPauseMs = 500;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds for one load; negative when it did not load.
double loadMs(bool dvd, const QString& disc, bool withReader, MvProfileModel& profiles)
{
    MvDiscGuard::setEnabled(withReader);
    MvVideoModel model;
    model.setProfileModel(&profiles);
    const QModelIndex profile = profiles.indexOfProfile(QStringLiteral("MP4 Video (H.264 + AAC)"));
    QElapsedTimer clock;
    clock.start();
    const DamagedDiscs::Outcome outcome = dvd ? DamagedDiscs::loadDvd(disc, &model, profile, kLoadMs)
                                              : DamagedDiscs::loadBluRay(disc, &model, profile, kLoadMs);
    const double ms = clock.nsecsElapsed() / 1e6;
    return outcome.finished && outcome.succeeded && outcome.items > 0 ? ms : -1.0;
}

bool measure(const char* what, bool dvd, const QString& disc, MvProfileModel& profiles)
{
    // Warm the page cache, the libraries and the reader's program file.
    if (loadMs(dvd, disc, true, profiles) < 0 || loadMs(dvd, disc, false, profiles) < 0) {
        std::fprintf(stderr, "%s: the disc does not load\n", what);
        return false;
    }
    std::vector<double> with;
    std::vector<double> without;
    for (int i = 0; i < kRuns; ++i) {
        // Alternating which goes first, so that neither profits from the other's caching.
        for (const bool reader : { i % 2 == 0, i % 2 != 0 }) {
            // A person's loads are seconds apart: the reader for the next one has started by then.
            QThread::msleep(kPauseMs);
            const double ms = loadMs(dvd, disc, reader, profiles);
            if (ms < 0) {
                std::fprintf(stderr, "%s: a load failed\n", what);
                return false;
            }
            (reader ? with : without).push_back(ms);
        }
    }
    const double ratio = median(with) / median(without);
    const bool met = ratio <= kTarget;
    std::printf("%-8s with the reader %8.1f ms, without %8.1f ms (median of %d) -> %.2fx (target at most %.1fx): %s\n",
                what, median(with), median(without), kRuns, ratio, kTarget, met ? "met" : "MISSED");
    return met;
}

} // namespace

int main(int argc, char** argv)
{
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
    JoProductInfo* product = JoProductInfo::instance();
    product->setExtendParam(QStringLiteral("isShowTitleThumbnail"), QStringLiteral("1"));
    product->setExtendParam(QStringLiteral("isShowChapterThumbnail"), QStringLiteral("1"));
    product->setExtendParam(QStringLiteral("isShowBDThumbnail"), QStringLiteral("1"));

    const QString dvd = DvdFixtures::mainDisc();
    const QString bluray = DamagedDiscs::blurayDisc(folder.filePath(QStringLiteral("bluray")));
    if (dvd.isEmpty() || bluray.isEmpty()) {
        std::fprintf(stderr, "cannot make the fixture discs: %s\n", qPrintable(DvdFixtures::lastError()));
        return 1;
    }
    MvProfileModel profiles;
    const bool dvdMet = measure("DVD", true, dvd, profiles);
    const bool blurayMet = measure("Blu-ray", false, bluray, profiles);
    return dvdMet && blurayMet ? 0 : 1;
}
