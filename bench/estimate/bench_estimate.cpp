// The estimate of a conversion against the conversion itself: the conversion benchmarks' 20 s
// 1280x720 clip played 15 times over (300 s, streams copied), to 640x360 H.264 veryfast
// CRF 23 + AAC 128 kbit/s, through MediaEstimator and through MediaConverter in this
// process, alternating, median of 3 each. The projected size and time are shown beside the
// real ones. Targets: on the five-minute source the estimate takes at most a tenth of the
// conversion's time, and on every source the projected time is within a factor of 1.5 of the
// conversion's (a wall-clock comparison, so here and not in the tests). Exits non-zero when
// either is missed. The clip played 6 times over (120 s) and the clip itself are measured too,
// without the share of time: every sample lasts at least a second and costs the opening of a
// conversion, so on a short source they take a larger share. The
// repeated clip puts its key pictures, and so the samples, at few places of its content: the
// projected size is no fair test of the estimate here (the tests measure it on unlike sources).

#include "benchconversion.h"
#include "benchclip.h"
#include "benchprocess.h"
#include "engine/mediaconverter.h"
#include "engine/mediaestimator.h"
#include "engine/mediarecords.h"
#include "support/testmedia.h"
#include "support/testrecords.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kRuns = 3;
constexpr double kTimeShare = 0.1;
constexpr double kProjectedTimeFactor = 1.5;
constexpr int kLongLoops = 15;
constexpr int kMiddleLoops = 6;

COOutput outputFor(const QString& target)
{
    COOutput output;
    std::memset(&output, 0, sizeof(output));
    copyRecordString(output.filePath, (QStringLiteral("ufile:") + target).toUtf8());
    copyRecordString(output.formatName, "mp4");
    copyRecordString(output.videoCodecName, "libx264");
    copyRecordString(output.audioCodecName, "aac");
    copyRecordString(output.extraOptions, "-preset veryfast -crf 23 -pix_fmt yuv420p");
    output.width = 640;
    output.height = 360;
    output.frameRate = -1;
    output.audioParam1 = 128;
    return output;
}

bool convert(const COOutput& output, const CIInput& input)
{
    return runConversion(output, input);
}

// One source: false when a run failed, the projected time is off by more than the factor or,
// with the share of time applied, it is missed.
bool measure(const char* name, const QString& source, const QTemporaryDir& folder, bool timeShare)
{
    const std::unique_ptr<CIInput> input = TestRecords::inputForFile(source);
    if (!input) {
        std::printf("%s: the source cannot be read\n", name);
        return false;
    }
    const QString path = folder.filePath(QStringLiteral("%1.mp4").arg(QLatin1String(name)));
    const COOutput output = outputFor(path);
    std::vector<double> converting;
    std::vector<double> estimating;
    MediaEstimate estimate;
    for (int run = 0; run < kRuns; ++run) {
        double start = now();
        if (!convert(output, *input)) {
            std::printf("%s: the conversion failed\n", name);
            return false;
        }
        converting.push_back(now() - start);
        start = now();
        MediaEstimator estimator;
        estimate = estimator.estimate(output, *input);
        estimating.push_back(now() - start);
        if (!estimate.valid) {
            std::printf("%s: no estimate: %s\n", name, qPrintable(estimate.error));
            return false;
        }
    }
    const double conversion = median(converting);
    const double sampling = median(estimating);
    const qint64 real = QFileInfo(path).size();
    const double ratio = sampling / conversion;
    std::printf("%s (%.0f s of source): conversion %.2f s, estimate %.2f s (%d samples, %.1f s), ratio %.3f\n",
                name, estimate.sourceSeconds, conversion, sampling, estimate.samples, estimate.sampledSeconds, ratio);
    std::printf("  projected %lld bytes, made %lld (%+.1f %%); projected time %.1f s, took %.1f s; SSIM %.4f\n",
                estimate.projectedBytes, real, 100.0 * (double(estimate.projectedBytes) - double(real)) / double(real),
                estimate.projectedSeconds, conversion, estimate.ssim);
    const double projected = estimate.projectedSeconds / conversion;
    const bool projectedMet = projected <= kProjectedTimeFactor && projected >= 1.0 / kProjectedTimeFactor;
    std::printf("  projected time / conversion: %.2f (target within %.1fx): %s\n", projected, kProjectedTimeFactor,
                projectedMet ? "met" : "MISSED");
    if (!timeShare)
        return projectedMet;
    std::printf("  estimate / conversion: %.3f (target at most %.2f): %s\n", ratio, kTimeShare,
                ratio <= kTimeShare ? "met" : "MISSED");
    return projectedMet && ratio <= kTimeShare;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString clip = detailedClip720p();
    if (clip.isEmpty()) {
        std::printf("The clip cannot be made: %s\n", qPrintable(TestMedia::lastError()));
        return 1;
    }
    const auto looped = [&clip](const char* name, int loops) {
        return TestMedia::make(QLatin1String(name),
                               { "-stream_loop", QString::number(loops - 1), "-i", clip, "-c", "copy" });
    };
    const QString longClip = looped("estimate_300s.mp4", kLongLoops);
    const QString middleClip = looped("estimate_120s.mp4", kMiddleLoops);
    if (longClip.isEmpty() || middleClip.isEmpty()) {
        std::printf("The long clips cannot be made: %s\n", qPrintable(TestMedia::lastError()));
        return 1;
    }
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    const bool longMet = measure("300 s", longClip, folder, true);
    const bool middleMet = measure("120 s", middleClip, folder, false);
    const bool shortMet = measure("20 s", clip, folder, false);
    return longMet && middleMet && shortMet ? 0 : 1;
}
