// The task list at 2,000 and 20,000 items: inserting one item after the other and removing a
// selection of every row must grow linearly (the 20,000 run at most 20 times the 2,000 run:
// linear is 10, the machine's caches add to the larger run, a quadratic cost gives 100); a
// selection of every other row is shown beside them. An item as the file loader makes it
// (probed source, one output with the default profile) may cost at most 20 KiB of heap.

#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"

#include "framework/josettings.h"
#include "engine/mediarecords.h"
#include "profiles/mvprofilemodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kSmall = 2000;
constexpr int kLarge = 20000;
constexpr int kRepeats = 5;
constexpr double kAllowedRatio = 20.0;
constexpr double kAllowedItemKiB = 20.0;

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
    qint64 insertingNs = 0;
    qint64 removingAllNs = 0;
    qint64 removingHalfNs = 0;
    bool wrong = false;
};

MvVideoItem* loadedItem(MvVideoModel& model, const QModelIndex& profile, int i)
{
    auto* item = new MvVideoItem(&model);
    item->loadFromInfo(QStringLiteral("/media/camera/clip%1.mov").arg(i), profile,
                       recordedDescription(), QImage(), false);
    return item;
}

void fillOneByOne(MvVideoModel& model, const QModelIndex& profile, int count, qint64* ns)
{
    QElapsedTimer timer;
    for (int i = 0; i < count; ++i) {
        MvVideoItem* item = loadedItem(model, profile, i);
        // Every other item unchecked: the list's check state is mixed throughout.
        if (i % 2 == 1)
            item->setCheckState(Qt::Unchecked);
        timer.start();
        model.rootItem()->insertChildItem(item, -1);
        *ns += timer.nsecsElapsed();
    }
}

qint64 removeRows(MvVideoModel& model, int step, bool* wrong)
{
    const int before = model.rowCount();
    QList<QModelIndex> selection;
    for (int row = 0; row < before; row += step)
        selection << model.index(row, 0);
    MvVideoModelItem* nextFocus = nullptr;
    QElapsedTimer timer;
    timer.start();
    model.removeIndexes(selection, nextFocus);
    const qint64 ns = timer.nsecsElapsed();
    if (model.rowCount() != before - int(selection.size()))
        *wrong = true;
    return ns;
}

Run measure(int count, const MvProfileModel& profiles)
{
    Run run;
    const QModelIndex profile = profiles.defaultIndex();
    {
        MvVideoModel model;
        model.setProfileModel(const_cast<MvProfileModel*>(&profiles));
        model.setShownColumns(kColumns);
        fillOneByOne(model, profile, count, &run.insertingNs);
        if (model.rowCount() != count || model.rootItem()->checkState() != Qt::PartiallyChecked)
            run.wrong = true;
        run.removingHalfNs = removeRows(model, 2, &run.wrong);
        run.removingAllNs = removeRows(model, 1, &run.wrong);
    }
    return run;
}

Run bestOf(int count, const MvProfileModel& profiles)
{
    Run best = measure(count, profiles);
    for (int i = 1; i < kRepeats; ++i) {
        const Run next = measure(count, profiles);
        best.wrong = best.wrong || next.wrong;
        best.insertingNs = qMin(best.insertingNs, next.insertingNs);
        best.removingAllNs = qMin(best.removingAllNs, next.removingAllNs);
        best.removingHalfNs = qMin(best.removingHalfNs, next.removingHalfNs);
    }
    return best;
}

// Heap in use after the items are made and listed, against before, per item.
double itemKiB(int count, const MvProfileModel& profiles)
{
    MvVideoModel model;
    model.setProfileModel(const_cast<MvProfileModel*>(&profiles));
    model.setShownColumns(kColumns);
    const QModelIndex profile = profiles.defaultIndex();
    malloc_trim(0);
    const std::size_t before = mallinfo2().uordblks;
    for (int i = 0; i < count; ++i)
        model.rootItem()->insertChildItem(loadedItem(model, profile, i), -1);
    const std::size_t after = mallinfo2().uordblks;
    return double(after > before ? after - before : 0) / count / 1024.0;
}

double ratio(qint64 large, qint64 small)
{
    return double(large) / double(qMax<qint64>(1, small));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir storage;
    JoSettings::setStorageDir(storage.path());
    MvProfileModel profiles;

    measure(kSmall, profiles); // warm-up: allocator, profile lookups, code paths
    const Run small = bestOf(kSmall, profiles);
    const Run large = bestOf(kLarge, profiles);
    const double insertRatio = ratio(large.insertingNs, small.insertingNs);
    const double halfRatio = ratio(large.removingHalfNs, small.removingHalfNs);
    const double allRatio = ratio(large.removingAllNs, small.removingAllNs);
    std::printf("Task list, best of %d (targets: each ratio at most %.0f, linear is 10)\n",
                kRepeats, kAllowedRatio);
    std::printf("  %-38s %10s %10s %7s\n", "", "2,000", "20,000", "ratio");
    std::printf("  %-38s %7.1f ms %7.1f ms %7.2f\n", "insert one by one", small.insertingNs / 1e6,
                large.insertingNs / 1e6, insertRatio);
    std::printf("  %-38s %7.1f ms %7.1f ms %7.2f (shown)\n", "remove a selection of every other row",
                small.removingHalfNs / 1e6, large.removingHalfNs / 1e6, halfRatio);
    std::printf("  %-38s %7.1f ms %7.1f ms %7.2f\n", "remove a selection of every row left",
                small.removingAllNs / 1e6, large.removingAllNs / 1e6, allRatio);

    const double kib = itemKiB(kSmall, profiles);
    std::printf("Heap per listed item: %.1f KiB (target at most %.0f KiB)\n", kib,
                kAllowedItemKiB);

    // A scattered selection is reported to the views one run of rows at a time, and each run
    // moves the rows below it: shown, not a target.
    const bool ok = !small.wrong && !large.wrong && insertRatio <= kAllowedRatio
        && allRatio <= kAllowedRatio && kib <= kAllowedItemKiB;
    if (small.wrong || large.wrong)
        std::printf("wrong row counts or check state after a step\n");
    std::printf("%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
