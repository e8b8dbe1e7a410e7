// Naming one output for each of many items of one tree: every name must be unique over the
// whole tree (N, N(1), N(2), ...), so a new name depends on every output already there. The
// time for 10,000 items may be at most 15 times the time for 1,000 in the same run, also with
// a merged item and a trim item in the tree beside the plain ones.

#include "editing/mvtrimitem.h"
#include "editing/mvtrimmediaitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvoutputnameindex.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"

#include "framework/josettings.h"
#include "engine/mediarecords.h"
#include "profiles/mvprofilemodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kSmall = 1000;
constexpr int kLarge = 10000;
constexpr int kCompared = 400;
constexpr int kRepeats = 3;
// The naming runs are short (milliseconds): on a busy machine a few more of them are needed
// before the quickest stands for the code rather than for the neighbours.
constexpr int kNamingRepeats = 9;
constexpr double kAllowedRatio = 15.0;

const char* const kColumns[] = {
    MvVideoModelItem::mvvideo_column_name, MvVideoModelItem::mvvideo_column_profile,
    MvVideoModelItem::mvvideo_column_output, nullptr
};

// What the engine reports for a 20 s 1280x720 H.264 clip with stereo AAC.
AVFileMediaInfo recordedDescription()
{
    AVFileMediaInfo info;
    std::memset(&info, 0, sizeof info);
    info.duration = 20.0;
    info.hasVideo = 1;
    info.videoStreamId = 0;
    info.width = 1280;
    info.height = 720;
    info.displayAspectNum = 16;
    info.displayAspectDen = 9;
    info.sampleAspectNum = 1;
    info.sampleAspectDen = 1;
    info.frameRateNum = 25;
    info.frameRateDen = 1;
    copyRecordString(info.videoCodecName, "h264");
    info.videoBitRate = 2500000;
    info.audioStreamCount = 1;
    info.audioStreams[0].streamId = 1;
    info.audioStreams[0].sampleRate = 48000;
    info.audioStreams[0].channels = 2;
    copyRecordString(info.audioStreams[0].channelLayout, "stereo");
    copyRecordString(info.audioStreams[0].codecName, "aac");
    info.audioStreams[0].bitRate = 128000;
    return info;
}

struct Run
{
    qint64 namingNs = 0;
    qint64 loadingNs = 0;
    qint64 insertingNs = 0;
    int wrongNames = 0;
};

// Items of two sources alternate, so that two families of names grow side by side.
QString sourceOf(int i)
{
    return i % 2 == 0 ? QStringLiteral("/media/camera/clip.mov")
                      : QStringLiteral("/media/phone/holiday.mp4");
}

QString baseOf(int i)
{
    return i % 2 == 0 ? QStringLiteral("clip") : QStringLiteral("holiday");
}

QString expectedName(int i)
{
    const int number = i / 2;
    return number == 0 ? baseOf(i) : MvOutputNameIndex::numberedName(baseOf(i), number);
}

// The rule as written: the whole tree is asked about every candidate.
QString namedByWalk(MvVideoModel& model, MvVideoModelItem* asking, const QString& baseName,
                    const QString& extension)
{
    QString candidate = baseName;
    for (int i = 1; !model.rootItem()->checkOutputFileNameUsablity(asking, candidate + extension);
         ++i)
        candidate = MvOutputNameIndex::numberedName(baseName, i);
    return candidate;
}

// The quickest of a few runs, so that a stray pause of the machine does not count; every run's
// wrong names count.
template <typename Runner>
Run bestOf(int repeats, Runner runner)
{
    Run best = runner();
    for (int i = 1; i < repeats; ++i) {
        const Run next = runner();
        best.wrongNames += next.wrongNames;
        best.namingNs = qMin(best.namingNs, next.namingNs);
        best.loadingNs = qMin(best.loadingNs, next.loadingNs);
        best.insertingNs = qMin(best.insertingNs, next.insertingNs);
    }
    return best;
}

void prepareModel(MvVideoModel& model, const MvProfileModel& profiles)
{
    model.setProfileModel(const_cast<MvProfileModel*>(&profiles));
    model.setShownColumns(kColumns);
}

// A merged item of two sources and a trim item of two segments at the top of the list, with
// names of their own ("Merge", "Clip-extra", "extra"), so that they change none of the names
// the plain items are expected to get.
bool addMergedAndTrim(MvVideoModel& model, const MvProfileModel& profiles)
{
    const QModelIndex profile = profiles.defaultIndex();
    const AVFileMediaInfo info = recordedDescription();
    QList<QModelIndex> sources;
    for (int i = 0; i < 2; ++i) {
        auto* item = new MvVideoItem(&model);
        item->loadFromInfo(QStringLiteral("/media/other/extra.mov"), profile, info, QImage(),
                           false);
        model.rootItem()->insertChildItem(item, -1);
        sources.append(model.itemIndex(item, 0));
    }
    if (!model.appendMergedItem(sources))
        return false;
    MvVideoModelItem* source = model.itemByModelIndex(sources.first());
    auto* trim = new MvTrimItem(&model);
    if (!trim->initFromSource(source, false, profile)) {
        delete trim;
        return false;
    }
    for (const auto& piece : { qMakePair(1.0, 5.0), qMakePair(8.0, 12.0) }) {
        auto* segment = new MvTrimMediaItem(&model, trim);
        segment->setParentItem(trim);
        if (!segment->initFromSourcePiece(source, piece.first, piece.second, profile)) {
            delete segment;
            delete trim;
            return false;
        }
        trim->appendItem(segment);
    }
    return model.appendTrimItem(trim);
}

// The tree holds every item first (loaded without a profile, so without an output name); then
// each item's output gets its profile and its name, in row order.
Run nameInTree(int count, const MvProfileModel& profiles, bool withOtherKinds = false)
{
    MvVideoModel model;
    prepareModel(model, profiles);
    Run result;
    if (withOtherKinds && !addMergedAndTrim(model, profiles))
        result.wrongNames = count;
    const AVFileMediaInfo info = recordedDescription();
    QList<MvVideoModelItem*> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto* item = new MvVideoItem(&model);
        item->loadFromInfo(sourceOf(i), QModelIndex(), info, QImage(), false);
        items.append(item);
    }
    model.rootItem()->insertChildItems(items, -1);

    const QModelIndex profile = profiles.defaultIndex();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i)
        static_cast<MvVideoItem*>(items.at(i))->outputItem(0)->setProfileWithName(profile, baseOf(i));
    result.namingNs = timer.nsecsElapsed();
    for (int i = 0; i < count; ++i) {
        if (static_cast<MvVideoItem*>(items.at(i))->outputItem(0)->baseName() != expectedName(i))
            ++result.wrongNames;
    }
    return result;
}

// As the file loader does it, one item after the other: load (which names the output against
// the tree), then insert at the end. The insertion's own cost is measured apart.
Run loadOneByOne(int count, const MvProfileModel& profiles)
{
    MvVideoModel model;
    prepareModel(model, profiles);
    const QModelIndex profile = profiles.defaultIndex();
    const AVFileMediaInfo info = recordedDescription();
    QList<MvVideoItem*> items;
    items.reserve(count);
    Run result;
    QElapsedTimer timer;
    for (int i = 0; i < count; ++i) {
        auto* item = new MvVideoItem(&model);
        timer.start();
        item->loadFromInfo(sourceOf(i), profile, info, QImage(), false);
        result.loadingNs += timer.nsecsElapsed();
        timer.start();
        model.rootItem()->insertChildItem(item, -1);
        result.insertingNs += timer.nsecsElapsed();
        items.append(item);
    }
    for (int i = 0; i < count; ++i) {
        if (items.at(i)->outputItem(0)->baseName() != expectedName(i))
            ++result.wrongNames;
    }
    return result;
}

// Every name the index gives, checked against the rule as written on a tree small enough for it.
int compareWithWalk(int count, const MvProfileModel& profiles, qint64* indexNs, qint64* walkNs,
                    bool withOtherKinds = false)
{
    MvVideoModel model;
    prepareModel(model, profiles);
    if (withOtherKinds && !addMergedAndTrim(model, profiles))
        return count;
    const QModelIndex profile = profiles.defaultIndex();
    const AVFileMediaInfo info = recordedDescription();
    int differences = 0;
    *indexNs = 0;
    *walkNs = 0;
    QElapsedTimer timer;
    for (int i = 0; i < count; ++i) {
        auto* item = new MvVideoItem(&model);
        item->loadFromInfo(sourceOf(i), profile, info, QImage(), false);
        model.rootItem()->insertChildItem(item, -1);
        MvMediaOutputItem* output = item->outputItem(0);
        for (const QString& base : { baseOf(i), expectedName(i), QStringLiteral("Merge"),
                                     QStringLiteral("extra") }) {
            timer.start();
            const QString fast = model.buildUsableOutputBaseName(output, base, output->extension());
            *indexNs += timer.nsecsElapsed();
            timer.start();
            const QString walked = namedByWalk(model, output, base, output->extension());
            *walkNs += timer.nsecsElapsed();
            if (fast != walked)
                ++differences;
        }
    }
    return differences;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir storage;
    JoSettings::setStorageDir(storage.path());
    MvProfileModel profiles;

    nameInTree(kSmall, profiles); // warm-up: allocator, profile lookups, code paths
    const Run small = bestOf(kNamingRepeats, [&] { return nameInTree(kSmall, profiles); });
    const Run large = bestOf(kNamingRepeats, [&] { return nameInTree(kLarge, profiles); });
    const double ratio = double(large.namingNs) / double(qMax<qint64>(1, small.namingNs));
    std::printf("Naming one output per item in a tree of N items (N, N(1), N(2), ... per source)\n");
    std::printf("  %5d items: %8.1f ms, %d wrong names\n", kSmall, small.namingNs / 1e6,
                small.wrongNames);
    std::printf("  %5d items: %8.1f ms, %d wrong names\n", kLarge, large.namingNs / 1e6,
                large.wrongNames);
    std::printf("  ratio %.2f (target at most %.0f)\n", ratio, kAllowedRatio);

    const Run smallMixed = bestOf(kNamingRepeats, [&] { return nameInTree(kSmall, profiles, true); });
    const Run largeMixed = bestOf(kNamingRepeats, [&] { return nameInTree(kLarge, profiles, true); });
    const double mixedRatio =
        double(largeMixed.namingNs) / double(qMax<qint64>(1, smallMixed.namingNs));
    std::printf("The same with a merged item and a trim item in the tree\n");
    std::printf("  %5d items: %8.1f ms, %d wrong names\n", kSmall, smallMixed.namingNs / 1e6,
                smallMixed.wrongNames);
    std::printf("  %5d items: %8.1f ms, %d wrong names\n", kLarge, largeMixed.namingNs / 1e6,
                largeMixed.wrongNames);
    std::printf("  ratio %.2f (target at most %.0f)\n", mixedRatio, kAllowedRatio);

    const Run smallLoad = bestOf(kRepeats, [&] { return loadOneByOne(kSmall, profiles); });
    const Run largeLoad = bestOf(kRepeats, [&] { return loadOneByOne(kLarge, profiles); });
    std::printf("Loading one by one as the file loader does (load and name, then insert)\n");
    std::printf("  %5d items: loading and naming %8.1f ms, inserting %8.1f ms, %d wrong names\n",
                kSmall, smallLoad.loadingNs / 1e6, smallLoad.insertingNs / 1e6, smallLoad.wrongNames);
    std::printf("  %5d items: loading and naming %8.1f ms, inserting %8.1f ms, %d wrong names\n",
                kLarge, largeLoad.loadingNs / 1e6, largeLoad.insertingNs / 1e6, largeLoad.wrongNames);
    const double loadRatio =
        double(largeLoad.loadingNs) / double(qMax<qint64>(1, smallLoad.loadingNs));
    std::printf("  ratio of loading and naming %.2f; inserting ratio %.2f (the container's own "
                "work, not naming)\n",
                loadRatio,
                double(largeLoad.insertingNs) / double(qMax<qint64>(1, smallLoad.insertingNs)));

    qint64 indexNs = 0;
    qint64 walkNs = 0;
    const int differences = compareWithWalk(kCompared, profiles, &indexNs, &walkNs);
    std::printf("Index against the whole-tree walk, %d items, 4 names each: %d differences "
                "(index %.1f ms, walk %.1f ms)\n",
                kCompared, differences, indexNs / 1e6, walkNs / 1e6);
    const int mixedDifferences =
        compareWithWalk(kCompared, profiles, &indexNs, &walkNs, true);
    std::printf("  with a merged and a trim item in the tree: %d differences (index %.1f ms, "
                "walk %.1f ms)\n",
                mixedDifferences, indexNs / 1e6, walkNs / 1e6);

    // Loading also zeroes and fills an input record per item, so its ratio follows the
    // memory as much as the naming: it is shown, the naming ratio is the target.
    const bool ok = small.wrongNames == 0 && large.wrongNames == 0 && ratio <= kAllowedRatio
        && smallLoad.wrongNames == 0 && largeLoad.wrongNames == 0 && differences == 0
        && smallMixed.wrongNames == 0 && largeMixed.wrongNames == 0 && mixedRatio <= kAllowedRatio
        && mixedDifferences == 0;
    std::printf("%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
