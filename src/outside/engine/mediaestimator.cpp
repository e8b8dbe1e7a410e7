#include "engine/mediaestimator.h"

#include "engine/mediaconvertcontrol_p.h"
#include "engine/mediaconvertjob_p.h"
#include "engine/mediaconverttask_p.h"
#include "engine/mediaencoderoptions_p.h"
#include "engine/mediainputguard_p.h"
#include "engine/mediainputpart_p.h"
#include "engine/mediarecords.h"
#include "engine/mediasampleframes_p.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace {

// A source shorter than this is sampled whole, once.
constexpr double kWholeSourceSeconds = 4.0;
constexpr int kFewestSamples = 3;
constexpr int kMostSamples = 6;
constexpr double kSecondsPerSample = 30.0;
// The samples together take this share of the source, each within these bounds.
constexpr double kSampledShare = 0.02;
constexpr double kShortestSample = 1.0;
constexpr double kLongestSample = 4.0;
// The encoders this engine drives put a key picture at least this often (x264 and x265: 250
// pictures, some 10 s); a sample starts with one the whole output would not have there.
constexpr double kKeyPictureSeconds = 10.0;
// Every how many pictures the quality score looks at one, and the one of the middle sample
// shown to compare.
constexpr int kScoredPictureStep = 3;
constexpr int kShownPicture = 6;
constexpr int kSsimWindow = 8;
// The pictures encoded at the encoder's own pace, at least, for its pace to count.
constexpr int kSteadyPictures = 10;
// The index counts in decoding time, which runs a few pictures ahead of the shown time.
constexpr double kPastKeyPicture = 0.2;

struct Sample
{
    double start = 0.0;
    double length = 0.0;
};

// The structural similarity of two brightness pictures of one size, over 8x8 windows.
double ssimOf(const QImage& a, const QImage& b)
{
    constexpr double c1 = (0.01 * 255) * (0.01 * 255);
    constexpr double c2 = (0.03 * 255) * (0.03 * 255);
    double total = 0.0;
    int windows = 0;
    for (int y = 0; y + kSsimWindow <= a.height(); y += kSsimWindow) {
        for (int x = 0; x + kSsimWindow <= a.width(); x += kSsimWindow) {
            double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
            for (int j = 0; j < kSsimWindow; ++j) {
                const uchar* la = a.constScanLine(y + j) + x;
                const uchar* lb = b.constScanLine(y + j) + x;
                for (int i = 0; i < kSsimWindow; ++i) {
                    sa += la[i];
                    sb += lb[i];
                    saa += double(la[i]) * la[i];
                    sbb += double(lb[i]) * lb[i];
                    sab += double(la[i]) * lb[i];
                }
            }
            constexpr double n = kSsimWindow * kSsimWindow;
            const double ma = sa / n, mb = sb / n;
            const double va = saa / n - ma * ma, vb = sbb / n - mb * mb, cov = sab / n - ma * mb;
            total += ((2 * ma * mb + c1) * (2 * cov + c2)) / ((ma * ma + mb * mb + c1) * (va + vb + c2));
            ++windows;
        }
    }
    return windows ? total / windows : 1.0;
}

// Where the output's part of the source starts, and how long it is.
void sourceSpan(const CIInput& input, double* start, double* length)
{
    // Read out by value: the records are packed, and a reference to a field may be misaligned.
    const double recorded = input.mediaInfo.duration;
    const double trimStart = input.trimStart;
    const double trimLength = input.trimLength;
    const double duration = std::max(0.0, recorded);
    if (trimLength >= 0.5) {
        *start = std::max(0.0, trimStart);
        *length = std::min(trimLength, std::max(0.0, duration - *start));
        if (*length <= 0.0)
            *length = trimLength;
        return;
    }
    *start = 0.0;
    *length = duration;
}

// The key pictures of a local source's video, in seconds, as its index lists them.
std::vector<double> keyPicturesOf(const CIInput& input)
{
    std::vector<double> times;
    const QString path = MediaInputPart::localPath(recordString(input.filePath));
    if (path.isEmpty() || !recordString(input.filePath).startsWith(QLatin1String("ufile:")))
        return times;
    const QByteArray local = QFile::encodeName(path);
    if (MediaInputGuard::inspect(local) != MediaInputGuard::NotRefused)
        return times;
    AVFormatContext* format = nullptr;
    const QByteArray url = QByteArray("file:") + local;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    if (avformat_open_input(&format, url.constData(), nullptr, &options) >= 0) {
        const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (stream >= 0) {
            AVStream* video = format->streams[stream];
            const int64_t origin = video->start_time == AV_NOPTS_VALUE ? 0 : video->start_time;
            const int count = avformat_index_get_entries_count(video);
            for (int i = 0; i < count; ++i) {
                const AVIndexEntry* entry = avformat_index_get_entry(video, i);
                if (entry && (entry->flags & AVINDEX_KEYFRAME))
                    times.push_back((entry->timestamp - origin) * av_q2d(video->time_base));
            }
        }
        avformat_close_input(&format);
    }
    av_dict_free(&options);
    return times;
}

// Evenly spread over the span, each moved to the nearest key picture within its share.
std::vector<Sample> chooseSamples(const CIInput& input, double start, double length)
{
    if (length <= kWholeSourceSeconds)
        return { Sample{ start, length } };
    const int count = MediaEstimator::sampleCountFor(length);
    const double sampleLength = MediaEstimator::sampleLengthFor(length);
    const double share = length / count;
    const std::vector<double> keys = keyPicturesOf(input);
    std::vector<Sample> samples;
    for (int i = 0; i < count; ++i) {
        double at = start + share * i + (share - sampleLength) / 2.0;
        const double lowest = start + share * i;
        const double highest = start + share * (i + 1) - sampleLength;
        double nearest = -1.0;
        for (double key : keys) {
            if (key >= lowest && key <= highest && (nearest < 0.0 || std::abs(key - at) < std::abs(nearest - at)))
                nearest = key;
        }
        // Just after the key picture, so that the seek lands on it and not on the one before.
        if (nearest >= 0.0)
            at = nearest + kPastKeyPicture;
        samples.push_back(Sample{ at, sampleLength });
    }
    return samples;
}

// One sample encoded with the output's settings into path; false when it failed or was cancelled.
bool encodeSample(MediaConvertControl* control, const COOutput& output, const CIInput& input, const Sample& sample,
                  const QString& path, const MediaConvertJob::Settings& settings,
                  const MediaConvertJob::Reports& reports, MediaConvertJob::Outcome* outcome)
{
    CIInput part = input;
    part.trimStart = sample.start;
    part.trimLength = std::max(0.5, sample.length);
    COOutput encoded = output;
    copyRecordString(encoded.filePath, (QStringLiteral("ufile:") + path).toUtf8());
    const std::unique_ptr<MediaConvertTask> task = MediaConvertTask::create(&encoded, 1, &part);
    if (!task)
        return false;
    MediaConvertJob job(*task, settings, control, reports);
    if (job.run() != MediaConvertJob::Finished)
        return false;
    *outcome = job.outcome();
    return true;
}

// The sample encoded again, twice as long each time, until the encoder's steady part shows
// (or the sample reaches the span's end); false when an encoding failed or was cancelled.
bool encodeSteadyPart(MediaConvertControl* control, const COOutput& output, const CIInput& input, Sample sample,
                      double spanEnd, const QTemporaryDir& folder, const MediaConvertJob::Settings& settings,
                      const MediaConvertJob::Reports& reports, double* steadySeconds, qint64* steadyPictures)
{
    for (int round = 0; sample.start + sample.length < spanEnd; ++round) {
        sample.length = std::min(sample.length * 2.0, spanEnd - sample.start);
        MediaConvertJob::Outcome outcome;
        if (!encodeSample(control, output, input, sample, folder.filePath(QStringLiteral("steady%1").arg(round)),
                          settings, reports, &outcome))
            return false;
        *steadySeconds = outcome.steadySeconds;
        *steadyPictures = outcome.steadyVideoPackets;
        if (*steadyPictures >= kSteadyPictures)
            break;
    }
    return true;
}

QString whyNotEncoded(const MediaConvertControl& control, const QString& failure)
{
    if (control.isCanceled())
        return MediaEstimator::tr("The estimate was cancelled.");
    return failure.isEmpty() ? MediaEstimator::tr("The output cannot be sampled.") : failure;
}

} // namespace

MediaEstimator::MediaEstimator()
    : m_control(std::make_unique<MediaConvertControl>())
{
}

MediaEstimator::~MediaEstimator() = default;

void MediaEstimator::cancel()
{
    m_control->cancel();
}

int MediaEstimator::sampleCountFor(double seconds)
{
    return std::clamp(int(std::lround(seconds / kSecondsPerSample)), kFewestSamples, kMostSamples);
}

double MediaEstimator::sampleLengthFor(double seconds)
{
    return std::clamp(seconds * kSampledShare / sampleCountFor(seconds), kShortestSample, kLongestSample);
}

MediaEstimate MediaEstimator::estimate(const COOutput& output, const CIInput& input)
{
    MediaEstimate estimate;
    double spanStart = 0.0;
    double span = 0.0;
    sourceSpan(input, &spanStart, &span);
    estimate.sourceSeconds = span;
    if (span <= 0.0) {
        estimate.error = tr("The source's length is not known.");
        return estimate;
    }
    const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/mvconverter-estimate-XXXXXX"));
    if (!folder.isValid()) {
        estimate.error = tr("No folder for the samples can be made in \"%1\".").arg(QDir::tempPath());
        return estimate;
    }
    QString failure;
    MediaConvertJob::Reports reports;
    reports.log = [&failure](const QString& line) { failure = line; };
    MediaConvertJob::Settings settings;
    // A size asked for is a rate for the samples: what the first pass would choose.
    const MediaEncoderOptions asked(recordBytes(output.extraOptions).trimmed(), nullptr, nullptr, nullptr);
    if (asked.targetSize() > 0)
        settings.videoBitRate = MediaConvertJob::videoRateFor(asked.targetSize(), span, int64_t(output.audioParam1) * 1000);

    qint64 firstPictures = 0;
    qint64 otherPackets = 0;
    qint64 containerBytes = 0;
    double writingSeconds = 0.0;
    double steadySeconds = 0.0;
    qint64 steadyPictures = 0;
    qint64 pictures = 0;
    double ssimTotal = 0.0;
    int scored = 0;
    const std::vector<Sample> samples = chooseSamples(input, spanStart, span);
    for (size_t i = 0; i < samples.size(); ++i) {
        const QString encodedPath = folder.filePath(QStringLiteral("sample%1").arg(i));
        // The pictures as they go to the encoder: what the encoded ones are scored against.
        const bool shown = i == samples.size() / 2;
        std::vector<QImage> fed;
        QImage shownSource;
        SwsContext* lumaScaler = nullptr;
        MediaPictureScaler colourScaler;
        MediaConvertJob::Settings sampling = settings;
        int picture = 0;
        sampling.pictureTap = [&](const AVFrame* frame) {
            if (picture % kScoredPictureStep == 0)
                fed.push_back(MediaSampleFrames::lumaOf(frame, &lumaScaler));
            if (shown && picture == kShownPicture)
                shownSource = colourScaler.scaled(frame, QSize(frame->width, frame->height));
            ++picture;
        };
        MediaConvertJob::Outcome outcome;
        const bool encodedWhole =
            encodeSample(m_control.get(), output, input, samples[i], encodedPath, sampling, reports, &outcome);
        sws_freeContext(lumaScaler);
        if (!encodedWhole) {
            estimate.error = whyNotEncoded(*m_control, failure);
            return estimate;
        }
        firstPictures += outcome.firstVideoPacketBytes;
        otherPackets += outcome.packetBytes - outcome.firstVideoPacketBytes;
        containerBytes += outcome.fileBytes - outcome.packetBytes;
        writingSeconds += outcome.writingSeconds;
        steadySeconds += outcome.steadySeconds;
        steadyPictures += outcome.steadyVideoPackets;
        pictures += outcome.videoPackets;
        estimate.sampledSeconds += outcome.seconds;
        ++estimate.samples;
        if (!outcome.videoEncoded)
            continue;

        MediaSampleFrames coded;
        if (!coded.open(encodedPath))
            continue;
        QImage codedLuma, codedColour;
        for (int n = 0; coded.next(&codedLuma, shown && n == kShownPicture ? &codedColour : nullptr); ++n) {
            if (shown && n == kShownPicture && !shownSource.isNull()) {
                estimate.sourcePicture = shownSource;
                estimate.encodedPicture = codedColour;
            }
            const size_t index = size_t(n / kScoredPictureStep);
            if (n % kScoredPictureStep != 0 || index >= fed.size() || fed[index].size() != codedLuma.size())
                continue;
            ssimTotal += ssimOf(fed[index], codedLuma);
            ++scored;
        }
    }
    if (estimate.sampledSeconds <= 0.0) {
        estimate.error = tr("The samples came out empty.");
        return estimate;
    }
    // Each sample starts with a key picture; the whole output has one every so often. The rest
    // grows with the length, the container's header comes once.
    const double scale = span / estimate.sampledSeconds;
    const double keyPictures = 1.0 + std::floor(span / kKeyPictureSeconds);
    const double perSample = 1.0 / double(estimate.samples);
    estimate.projectedBytes = qint64(double(firstPictures) * perSample * std::min(keyPictures, scale * estimate.samples)
                                     + double(otherPackets) * scale + double(containerBytes) * perSample);
    // A short sample is mostly the encoder's start and end: an encoder with frame threads and a
    // lookahead gives its first packet only after some dozens of pictures, so a sample of a
    // second or two comes out whole while it is drained, with the threads never all busy. Its
    // time says little of the conversion's. The encoder's pace once every thread is busy does:
    // from its first packet until it is drained, each picture in goes with one out. When the
    // samples were too short to show that part, the middle one is encoded again, longer, until
    // it does: it costs one or two more openings, not a longer share of every sample. Sound
    // alone has no such part to wait for.
    const Sample& middle = samples[samples.size() / 2];
    const bool noSteadyPart = pictures > 0 && (steadyPictures < kSteadyPictures || steadySeconds <= 0.0);
    if (noSteadyPart && middle.start + middle.length < spanStart + span
        && !encodeSteadyPart(m_control.get(), output, input, middle, spanStart + span, folder, settings, reports,
                             &steadySeconds, &steadyPictures)) {
        estimate.error = whyNotEncoded(*m_control, failure);
        return estimate;
    }
    if (steadyPictures >= kSteadyPictures && steadySeconds > 0.0)
        estimate.projectedSeconds = steadySeconds / double(steadyPictures) * double(pictures) * scale;
    else
        estimate.projectedSeconds = writingSeconds * scale;
    estimate.ssim = scored ? ssimTotal / scored : 0.0;
    estimate.valid = true;
    return estimate;
}
