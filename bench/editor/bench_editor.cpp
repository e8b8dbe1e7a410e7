// How long a setting change takes to reach the rendered picture of a paused 1080p preview in
// the editor panel: the brightness slider is moved as a person moves it, and the time runs
// until the output viewer shows a new picture. Median over 50 changes; target 100 ms.
#include "editing/mvvideoeditorex.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"

#include "controls/jovideooperationviewer.h"
#include "framework/josettings.h"
#include "profiles/mvprofilemodel.h"
#include "support/testmedia.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The slider values grow with this count: 50 changes reach 88 and -89.
constexpr int kChanges = 50;
constexpr double kTargetMs = 100.0;
constexpr int kWaitMs = 10000;

QString clip1080p()
{
    return TestMedia::make(
        QStringLiteral("bench_editor_1080p.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=s=1920x1080:r=25:d=10", "-f", "lavfi", "-i",
          "sine=frequency=440:sample_rate=44100:duration=10", "-c:v", "libx264", "-preset",
          "veryfast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest" });
}

// Setup failures exit with 2, which keeps them apart from a missed target, which exits with 1.
int fail(const char* why)
{
    std::fprintf(stderr, "bench_editor: %s\n", why);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication, whose constructor picks the platform plugin; a value already
    // set wins, so a real display can be used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("MV_FIXTURE_DIR"))
        qputenv("MV_FIXTURE_DIR", MV_BENCH_FIXTURE_DIR);
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir storage;
    JoSettings::setStorageDir(storage.path());

    const QString path = clip1080p();
    if (path.isEmpty())
        return fail(qPrintable(TestMedia::lastError()));

    MvProfileModel profiles;
    auto model = std::make_unique<MvVideoModel>();
    model->setProfileModel(&profiles);
    model->setShownColumns(MvVideoModelItem::mvvideo_columnname_translate);
    auto* item = new MvVideoItem(model.get());
    QString message;
    if (!item->loadFromFile(path, message, false,
                            profiles.indexOfProfile(QStringLiteral("MP4 Video (H.264 + AAC)")))) {
        // The item is not in the model's tree yet, so it has to be deleted here; after the
        // insertion below nothing in this function deletes it.
        delete item;
        return fail(qPrintable(message));
    }
    model->rootItem()->insertChildItem(item, -1);

    // Declared after the model, so it is destroyed first, while the model it edits an item of
    // still exists.
    auto panel = std::make_unique<MvVideoEditorEx>();
    panel->resize(1280, 800);
    panel->show();
    if (!QTest::qWaitForWindowExposed(panel.get()) || !panel->setEditItem(item))
        return fail("the panel did not load the item");
    panel->showEditPage(MvVideoEditorEx::EditPage_Effect);
    auto* output = panel->findChild<JoVideoOperationViewer*>(QStringLiteral("frmOutVideoViewer"));
    auto* slider = panel->findChild<QSlider*>(QStringLiteral("sliderBrightness"));
    auto* play = panel->findChild<QToolButton*>(QStringLiteral("btnPlay"));
    auto* pause = panel->findChild<QToolButton*>(QStringLiteral("btnPause"));
    QTest::mouseClick(play, Qt::LeftButton);
    // A visible pause button alone is not enough: the first comparison needs a picture that has
    // really arrived.
    if (!QTest::qWaitFor([&] { return pause->isVisible() && !output->currentFrame().isNull(); },
                         kWaitMs))
        return fail("the preview did not start");
    QTest::qWait(300);
    QTest::mouseClick(pause, Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return play->isVisible(); }, kWaitMs))
        return fail("the preview did not pause");
    // A frame still on its way when playback pauses could otherwise be taken for the answer to the
    // first slider move.
    QTest::qWait(300);

    std::vector<double> times;
    int missed = 0;
    for (int n = 0; n < kChanges; ++n) {
        const QImage before = output->currentFrame();
        // Gives 40, -41, 42, -43 and so on: the sign flips each time and no value repeats, so
        // every step is a large, real change.
        const int value = (n % 2 == 0) ? 40 + n : -40 - n;
        QElapsedTimer timer;
        timer.start();
        // Pressing, moving and releasing makes the slider emit the signals of a drag, which
        // setting the value alone would not.
        slider->setSliderDown(true);
        slider->setSliderPosition(value);
        slider->setSliderDown(false);
        // The cheap key comparison goes first, and pixels are compared only when the image object
        // has changed. A new image with the same content does not count as an answer. The wait
        // polls, so the measured time includes its polling step.
        const bool shown = QTest::qWaitFor(
            [&] { return output->currentFrame().cacheKey() != before.cacheKey()
                      && output->currentFrame() != before; },
            kWaitMs);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (!shown)
            ++missed;
        // A change that was never shown is kept with its full wait of about 10,000 ms, so it
        // raises the median instead of dropping out.
        times.push_back(ms);
    }
    panel->releasePreview();
    std::sort(times.begin(), times.end());
    // With 50 sorted times this is index 25, the upper of the two middle values.
    const double median = times[times.size() / 2];
    std::printf("paused 1080p preview, %d brightness changes: median %.1f ms, min %.1f ms, "
                "max %.1f ms, %d never shown (target: median <= %.0f ms) -> %s\n",
                kChanges, median, times.front(), times.back(), missed, kTargetMs,
                median <= kTargetMs && missed == 0 ? "met" : "MISSED");
    // A single change that never showed misses the target, however good the median is.
    return median <= kTargetMs && missed == 0 ? 0 : 1;
}
