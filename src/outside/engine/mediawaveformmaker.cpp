/*
 * Reduces a source's whole sound track to one peak per stretch of time. make() opens the input,
 * sizes the peak table from the reported length, then feeds packets to the decoder and decoded
 * frames through a filter graph that yields interleaved floats, which measure() folds into the
 * table. The table and the stretch length must be settled before the first frame, because
 * measure() turns times into indices with them and does not grow the table.
 */
#include "engine/mediawaveformmaker_p.h"

#include "engine/mediaavpointers_p.h"
#include "engine/mediaconvertcontrol_p.h"
#include "engine/mediafiltergraph_p.h"
#include "engine/mediainputpart_p.h"
#include "engine/mediarecords.h"

#include <algorithm>
#include <cmath>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
}

namespace {

// Stretches a long source is split into at most, and the shortest stretch: enough for a bar a
// few thousand pixels wide, and little memory for a film.
constexpr int kMaxBuckets = 4000;
constexpr double kMinBucketSeconds = 0.05;

// Every decoded sample format becomes interleaved floats; the channels stay as they are.
const char* const kFloatSamples = "[in]aformat=sample_fmts=flt[out]";

} // namespace

bool MediaWaveformMaker::make(const CIInput& input, MediaConvertControl* control,
                              double* bucketSeconds, QVector<float>* peaks, QString* error)
{
    peaks->clear();
    // Trimming is cleared on a copy, so the peaks span the full time line and the caller's input
    // stays unchanged.
    auto whole = std::make_unique<CIInput>(input);
    whole->trimStart = 0.0;
    whole->trimLength = 0.0;
    MediaInputPart part(*whole, control);
    QStringList log;
    if (!part.open(false, true, 1, &log, error))
        return false;
    AVCodecContext* decoder = part.audioDecoder();
    if (!decoder) {
        *error = tr("\"%1\" has no sound.").arg(part.sourcePath());
        return false;
    }
    // An infinite, undefined or negative length counts as zero: the table is then empty and
    // measure() returns at once.
    const double length = std::isfinite(part.length()) ? std::max(0.0, part.length()) : 0.0;
    *bucketSeconds = std::max(kMinBucketSeconds, length / kMaxBuckets);
    // A 100 s source gets 0.05 s stretches, 2000 of them; one of 7200 s gets 1.8 s stretches,
    // about 4000. Rounding up gives a remainder its own stretch.
    peaks->fill(0.0f, int(std::ceil(length / *bucketSeconds)));

    MediaFramePtr decoded(av_frame_alloc());
    MediaFramePtr converted(av_frame_alloc());
    MediaPacketPtr packet(av_packet_alloc());
    if (!decoded || !converted || !packet) {
        *error = tr("Out of memory.");
        return false;
    }
    const double fileStart = part.fileStart();
    MediaFilterGraph graph;
    bool draining = false;
    while (!control->isCanceled()) {
        int result = avcodec_receive_frame(decoder, decoded.get());
        if (result == AVERROR(EAGAIN) && !draining) {
            MediaInputPart::StreamKind kind = MediaInputPart::NoStream;
            // Any failed read counts as the end of input. The null packet makes the decoder hand
            // out the frames it still holds.
            if (part.read(packet.get(), &kind) < 0) {
                draining = true;
                avcodec_send_packet(decoder, nullptr);
            } else {
                if (kind == MediaInputPart::AudioStream)
                    avcodec_send_packet(decoder, packet.get());
                av_packet_unref(packet.get());
            }
            continue;
        }
        // The end of draining arrives here, and so does a decoding error; both keep the peaks
        // gathered so far and still return true.
        if (result < 0)
            break;
        if (!graph.isOpen()
            && !graph.openAudio(QLatin1String(kFloatSamples), decoded.get(),
                                part.audioStream()->time_base, 0, error))
            return false;
        if (graph.push(decoded.get()) < 0)
            continue;
        // One pushed frame may give no converted frame or several.
        while (graph.pull(converted.get()) >= 0) {
            const int64_t pts = converted->pts;
            const double step = converted->sample_rate > 0 ? 1.0 / converted->sample_rate : 0.0;
            const double at = pts == AV_NOPTS_VALUE
                ? 0.0
                : pts * av_q2d(graph.outputTimeBase()) - fileStart;
            const int channels = std::max(1, converted->ch_layout.nb_channels);
            // For 48000 Hz stereo the step is 1/96000 s per value.
            measure(reinterpret_cast<const float*>(converted->data[0]),
                    converted->nb_samples * channels, at, step / channels, *bucketSeconds, peaks);
            av_frame_unref(converted.get());
        }
    }
    return true;
}

// Interleaved samples: each one stands step seconds after the one before it, which for several
// channels is a fraction of the sample period; the stretch a frame ends in is found alike.
void MediaWaveformMaker::measure(const float* samples, int count, double start, double step,
                                 double bucketSeconds, QVector<float>* peaks)
{
    const int last = int(peaks->size()) - 1;
    if (last < 0)
        return;
    for (int i = 0; i < count; ++i) {
        // With 0.05 s stretches, 2.52 s falls in stretch 50. Times outside the table count towards
        // its first or last stretch.
        const int bucket = std::clamp(int((start + i * step) / bucketSeconds), 0, last);
        const float magnitude = std::fabs(samples[i]);
        // Float samples can exceed full scale, so the stored peak is capped at 1.
        if (magnitude > (*peaks)[bucket])
            (*peaks)[bucket] = std::min(1.0f, magnitude);
    }
}
