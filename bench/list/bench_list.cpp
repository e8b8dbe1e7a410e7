// The task list at 2,000 and 20,000 items: inserting one item after the other and removing a
// selection of every row must grow linearly (the 20,000 run at most 20 times the 2,000 run:
// linear is 10, the machine's caches add to the larger run, a quadratic cost gives 100); a
// selection of every other row is shown beside them. An item as the file loader makes it
// (probed source, one output with the default profile) may cost at most 20 KiB of heap.
//
// The whole-list actions (Apply to All of a profile, check all, uncheck all) at 10,000 and
// 100,000 items with the engine's thumbnails, every other one unchecked, with the task view
// attached and shown against the model alone: with the view at most 1.5 times the model's
// time at 100,000, and the 100,000 figure at most 12 times the 10,000 one (linear is 10). The
// resident memory of 10,000 listed files, thumbnails included, with the view shown: at most
// 30 KiB per file.

#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"
#include "view/mvvideoview.h"

#include "framework/josettings.h"
#include "engine/mediarecords.h"
#include "profiles/mvprofilemodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <limits>

namespace {

constexpr int kSmall = 2000;
constexpr int kLarge = 20000;
constexpr int kRepeats = 5;
constexpr double kAllowedRatio = 20.0;
constexpr double kAllowedItemKiB = 20.0;

constexpr int kActionsSmall = 10000;
constexpr int kActionsLarge = 100000;
constexpr int kActionRounds = 3;
constexpr double kAllowedViewRatio = 1.5;
constexpr double kAllowedActionsRatio = 12.0;
constexpr int kResidentFiles = 10000;
constexpr double kAllowedResidentKiB = 30.0;

const QSize kProbeThumbnailSize(160, 120); // what the file loader asks the engine for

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

MvVideoItem* loadedItem(MvVideoModel& model, const QModelIndex& profile, int i,
                        const QImage& thumbnail = QImage())
{
    auto* item = new MvVideoItem(&model);
    item->loadFromInfo(QStringLiteral("/media/camera/clip%1.mov").arg(i), profile,
                       recordedDescription(), thumbnail, !thumbnail.isNull());
    return item;
}

// A picture of its own for every file, as the engine draws one per probe: opaque, at the size
// the loader asks for, and different from the others.
QImage probedThumbnail(int i)
{
    QImage picture(kProbeThumbnailSize, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv(i % 360, 160, 200));
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.drawLine(0, i % 120, 159, 119 - i % 120);
    painter.drawText(picture.rect(), Qt::AlignCenter, QString::number(i));
    return picture;
}

// The list as the file loader leaves it: every file with its thumbnail and the default
// profile, every other one unchecked.
void fillWithLoadedFiles(MvVideoModel& model, const QModelIndex& profile, int count)
{
    QList<MvVideoModelItem*> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        MvVideoItem* item = loadedItem(model, profile, i, probedThumbnail(i));
        if (i % 2 == 1)
            item->setCheckState(Qt::Unchecked);
        items << item;
    }
    model.rootItem()->insertChildItems(items, -1);
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void showView(MvVideoView& view, MvVideoModel& model)
{
    view.setModel(&model);
    view.resize(1200, 800);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        std::printf("the view was not shown\n");
    settle();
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

struct Actions
{
    qint64 applyNs = 0;
    qint64 checkNs = 0;
    qint64 uncheckNs = 0;
    bool wrong = false;
};

template <typename Action>
qint64 timed(Action action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    settle(); // what the view put off (layout, painting) belongs to the action
    return timer.nsecsElapsed();
}

bool everyRowHasProfile(MvVideoModel& model, const QModelIndex& profile)
{
    MvVideoModelItem* root = model.rootItem();
    for (int row = 0; row < root->itemCount(); ++row) {
        if (root->item(row)->profileIndex() != profile)
            return false;
    }
    return true;
}

// Best of a few rounds; check all starts once from the mixed list the loader left.
Actions measureActions(int count, const MvProfileModel& profiles, bool withView)
{
    const QModelIndex profile = profiles.defaultIndex();
    const QModelIndex others[] = {
        profiles.indexOfProfile(QStringLiteral("MKV Video (H.264 + AAC)")),
        profiles.indexOfProfile(QStringLiteral("MP3 Audio"))};
    Actions best;
    best.applyNs = best.checkNs = best.uncheckNs = std::numeric_limits<qint64>::max();
    MvVideoModel model;
    model.setProfileModel(const_cast<MvProfileModel*>(&profiles));
    model.setShownColumns(MvVideoModelItem::mvvideo_columnname_translate);
    fillWithLoadedFiles(model, profile, count);
    MvVideoView view;
    if (withView)
        showView(view, model);
    for (int round = 0; round < kActionRounds; ++round) {
        const QModelIndex other = others[round % 2];
        best.wrong = best.wrong || !other.isValid();
        best.applyNs = qMin(best.applyNs,
                            timed([&] { model.applyProfile2All(other, nullptr, nullptr); }));
        best.wrong = best.wrong || !everyRowHasProfile(model, other);
        best.checkNs = qMin(best.checkNs, timed([&] { model.checkAll(); }));
        best.wrong = best.wrong || !model.isAllFirstLevelItemStatus(Qt::Checked);
        best.uncheckNs = qMin(best.uncheckNs, timed([&] { model.uncheckAll(); }));
        best.wrong = best.wrong || !model.isAllFirstLevelItemStatus(Qt::Unchecked);
    }
    return best;
}

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * 4096 : 0;
}

struct FileMemory
{
    double residentKiB = 0;
    double heapKiB = 0;
};

// The process's resident memory with the files listed and shown, against before, per file,
// and the heap in use beside it (the difference is the allocator's free space). A view shown
// and painted once before counts its skin and fonts out.
FileMemory memoryPerFile(const MvProfileModel& profiles)
{
    {
        MvVideoModel warm;
        MvVideoView view;
        showView(view, warm);
    }
    malloc_trim(0);
    const qint64 before = residentBytes();
    const std::size_t heapBefore = mallinfo2().uordblks;
    MvVideoModel model;
    model.setProfileModel(const_cast<MvProfileModel*>(&profiles));
    fillWithLoadedFiles(model, profiles.defaultIndex(), kResidentFiles);
    MvVideoView view;
    showView(view, model);
    view.viewport()->repaint();
    malloc_trim(0);
    const qint64 after = residentBytes();
    const std::size_t heapAfter = mallinfo2().uordblks;
    FileMemory memory;
    memory.residentKiB = double(qMax<qint64>(0, after - before)) / kResidentFiles / 1024.0;
    memory.heapKiB = double(heapAfter > heapBefore ? heapAfter - heapBefore : 0) / kResidentFiles
        / 1024.0;
    return memory;
}

void printActionRow(const char* name, qint64 modelSmall, qint64 viewSmall, qint64 modelLarge,
                    qint64 viewLarge)
{
    std::printf("  %-20s %9.1f ms %9.1f ms %9.1f ms %9.1f ms %7.2f %7.2f\n", name,
                modelSmall / 1e6, viewSmall / 1e6, modelLarge / 1e6, viewLarge / 1e6,
                ratio(viewLarge, modelLarge), ratio(viewLarge, viewSmall));
}

bool actionsWithinTargets(qint64 modelLarge, qint64 viewSmall, qint64 viewLarge)
{
    return ratio(viewLarge, modelLarge) <= kAllowedViewRatio
        && ratio(viewLarge, viewSmall) <= kAllowedActionsRatio;
}

// Inserting and removing rows one by one and as selections, and the heap per item.
bool runListPhase(const MvProfileModel& profiles)
{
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
    if (small.wrong || large.wrong)
        std::printf("wrong row counts or check state after a step\n");
    // A scattered selection is reported to the views one run of rows at a time, and each run
    // moves the rows below it: shown, not a target.
    return !small.wrong && !large.wrong && insertRatio <= kAllowedRatio
        && allRatio <= kAllowedRatio && kib <= kAllowedItemKiB;
}

bool runMemoryPhase(const MvProfileModel& profiles)
{
    const FileMemory memory = memoryPerFile(profiles);
    std::printf("Resident memory per listed file, %d files with thumbnails, view shown: %.1f KiB "
                "(target at most %.0f KiB; heap in use %.1f KiB)\n",
                kResidentFiles, memory.residentKiB, kAllowedResidentKiB, memory.heapKiB);
    return memory.residentKiB <= kAllowedResidentKiB;
}

bool runActionsPhase(const MvProfileModel& profiles)
{
    const Actions modelSmall = measureActions(kActionsSmall, profiles, false);
    const Actions viewSmall = measureActions(kActionsSmall, profiles, true);
    const Actions modelLarge = measureActions(kActionsLarge, profiles, false);
    const Actions viewLarge = measureActions(kActionsLarge, profiles, true);
    std::printf("Whole-list actions, best of %d (targets: view/model at 100,000 at most %.1f, "
                "100,000/10,000 with the view at most %.0f)\n",
                kActionRounds, kAllowedViewRatio, kAllowedActionsRatio);
    std::printf("  %-20s %12s %12s %12s %12s %7s %7s\n", "", "10,000 model", "10,000 view",
                "100,000 model", "100,000 view", "v/m", "growth");
    printActionRow("Apply to All", modelSmall.applyNs, viewSmall.applyNs, modelLarge.applyNs,
                   viewLarge.applyNs);
    printActionRow("check all", modelSmall.checkNs, viewSmall.checkNs, modelLarge.checkNs,
                   viewLarge.checkNs);
    printActionRow("uncheck all", modelSmall.uncheckNs, viewSmall.uncheckNs,
                   modelLarge.uncheckNs, viewLarge.uncheckNs);
    const bool wrong = modelSmall.wrong || viewSmall.wrong || modelLarge.wrong || viewLarge.wrong;
    if (wrong)
        std::printf("a whole-list action left a row without its profile or check state\n");
    return !wrong
        && actionsWithinTargets(modelLarge.applyNs, viewSmall.applyNs, viewLarge.applyNs)
        && actionsWithinTargets(modelLarge.checkNs, viewSmall.checkNs, viewLarge.checkNs)
        && actionsWithinTargets(modelLarge.uncheckNs, viewSmall.uncheckNs, viewLarge.uncheckNs);
}

} // namespace

// Phases named on the command line run alone: list, memory, actions; none named runs all.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir storage;
    JoSettings::setStorageDir(storage.path());
    MvProfileModel profiles;

    QStringList phases = app.arguments().mid(1);
    if (phases.isEmpty())
        phases = {QStringLiteral("list"), QStringLiteral("memory"), QStringLiteral("actions")};
    bool ok = true;
    for (const QString& phase : std::as_const(phases)) {
        if (phase == QLatin1String("list")) {
            ok = runListPhase(profiles) && ok;
        } else if (phase == QLatin1String("memory")) {
            ok = runMemoryPhase(profiles) && ok;
        } else if (phase == QLatin1String("actions")) {
            ok = runActionsPhase(profiles) && ok;
        } else {
            std::printf("unknown phase %s (list, memory, actions)\n", qPrintable(phase));
            ok = false;
        }
    }
    std::printf("%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
