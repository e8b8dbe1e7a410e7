// The task view in list mode with the shipped skin: a full repaint of the visible rows and a
// scroll by one page (scroll and repaint) must cost the same with 10,000 rows as with 100, and
// stay within one 60 Hz frame.

#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"
#include "view/mvvideoview.h"
#include "view/mvvideoviewdefaultskin.h"
#include "testviewitem.h"

#include "framework/joresourcemgr.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kRuns = 40;
constexpr int kRounds = 3;
constexpr int kLargeRows = 10000;
constexpr double kFrameMs = 16.0;
constexpr double kMaxRatio = 1.2;

TestViewItem* makeRow(MvVideoModel* model, int number, const QImage& thumbnail)
{
    auto* item = new TestViewItem(model, QStringLiteral("clip %1.mp4").arg(number));
    item->setSource(1280, 720);
    item->setOutput(1280, 720);
    item->setThumbnail(thumbnail);
    item->setProfileEditable(true);
    item->setOutputEditable(true);
    item->setTexts(QStringLiteral("1280*720"), QStringLiteral("00:00:20"),
                   QStringLiteral("clip %1").arg(number), QStringLiteral("00:00:20"));
    return item;
}

// Every fourth entry is a file with two outputs of its own (three rows), the others one row.
QList<MvVideoModelItem*> makeRows(MvVideoModel* model, int rows, QList<MvVideoModelItem*>& groups)
{
    QImage thumbnail(160, 120, QImage::Format_RGB32);
    thumbnail.fill(QColor(60, 110, 160));
    QList<MvVideoModelItem*> items;
    int made = 0;
    for (int number = 0; made < rows; ++number) {
        TestViewItem* item = makeRow(model, number, thumbnail);
        ++made;
        if (number % 4 == 0 && made + 2 <= rows) {
            for (int output = 0; output < 2; ++output) {
                TestViewItem* child = makeRow(model, number, QImage());
                child->setKind(MvVideoModelItem::Type_MediaOutput);
                item->insertChildItem(child, -1);
            }
            made += 2;
            groups << item;
        }
        items << item;
    }
    return items;
}

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

struct Samples
{
    std::vector<double> repaints;
    std::vector<double> scrolls;
};

void measure(int rows, Samples& samples)
{
    MvVideoModel model;
    MvVideoView view;
    MvVideoViewDefaultSkin::apply(&view);
    view.setModel(&model);
    model.setMvVideoView(&view);
    QList<MvVideoModelItem*> groups;
    model.rootItem()->insertChildItems(makeRows(&model, rows, groups), -1);
    for (MvVideoModelItem* group : groups)
        view.expand(model.itemIndex(group, 0));
    view.resize(900, 640);
    view.show();
    QCoreApplication::processEvents();
    QWidget* viewport = view.viewport();
    view.selectItem(model.index(1, 0));
    QScrollBar* bar = view.verticalScrollBar();
    // Start in the middle of the list, where a page down and a page up are both possible.
    bar->setValue(bar->maximum() / 2);
    viewport->repaint();

    QElapsedTimer timer;
    for (int run = 0; run < kRuns; ++run) {
        timer.start();
        viewport->repaint();
        samples.repaints.push_back(timer.nsecsElapsed() / 1e6);

        const int step = run % 2 == 0 ? bar->pageStep() : -bar->pageStep();
        timer.start();
        bar->setValue(bar->value() + step);
        viewport->repaint();
        samples.scrolls.push_back(timer.nsecsElapsed() / 1e6);
    }
}

bool report(const char* what, double small, double large)
{
    const double ratio = small > 0.0 ? large / small : 0.0;
    const bool ok = large <= kFrameMs && small <= kFrameMs && ratio <= kMaxRatio;
    std::printf("%-22s %8.3f ms %8.3f ms   x%.2f   %s\n", what, small, large, ratio,
                ok ? "ok" : "FAILED");
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    JoResourceMgr::instance()->setProductResourceRoot(QStringLiteral(MV_RESOURCE_DIR));
    QCursor::setPos(QPoint(5000, 5000));

    // Both sizes in turn, so that warming caches and clock changes favour neither.
    Samples warmUp;
    measure(100, warmUp);
    measure(kLargeRows, warmUp);
    Samples small;
    Samples large;
    for (int round = 0; round < kRounds; ++round) {
        measure(100, small);
        measure(kLargeRows, large);
    }
    std::printf("list mode, 900 x 640, median of %d runs\n", kRuns * kRounds);
    std::printf("%-22s %11s %11s   %s\n", "", "100 rows", "10000 rows",
                "ratio (target <= 1.2, each <= 16 ms)");
    const bool repaintOk = report("full repaint", median(small.repaints), median(large.repaints));
    const bool scrollOk = report("scroll by one page", median(small.scrolls), median(large.scrolls));
    return repaintOk && scrollOk ? 0 : 1;
}
