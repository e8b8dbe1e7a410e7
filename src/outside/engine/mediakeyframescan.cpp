/*
 * Collects the times of a source's key frames by reading its packets through a MediaInputPart
 * opened on an untrimmed copy of the record, with no decoder, and tidying the stamps once the
 * reading ends.
 */
#include "engine/mediakeyframescan_p.h"

#include "engine/mediaconvertcontrol_p.h"
#include "engine/mediainputpart_p.h"
#include "engine/mediarecords.h"

#include <algorithm>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

QVector<double> MediaKeyFrameScan::times(const CIInput& input, MediaConvertControl* control,
                                         QString* error)
{
    // The whole source counts, not only its trim.
    auto whole = std::make_unique<CIInput>(input);
    whole->trimStart = 0.0;
    whole->trimLength = 0.0;
    // The part holds a reference to its record, so the copy has to outlive it.
    MediaInputPart part(*whole, control);
    QStringList log;
    if (!part.openStreams(true, false, &log, error))
        return {};
    const AVStream* stream = part.videoStream();
    if (!stream) {
        *error = tr("\"%1\" has no picture.").arg(part.sourcePath());
        return {};
    }
    AVPacket* packet = av_packet_alloc();
    if (!packet) {
        *error = tr("Out of memory.");
        return {};
    }
    const double timeBase = av_q2d(stream->time_base);
    QVector<double> found;
    MediaInputPart::StreamKind kind = MediaInputPart::NoStream;
    while (!control->isCanceled() && part.read(packet, &kind) >= 0) {
        if (kind == MediaInputPart::VideoStream && (packet->flags & AV_PKT_FLAG_KEY)) {
            // The decoding stamp stands in for a missing presentation stamp; a packet with neither
            // adds no time.
            const int64_t stamp = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
            if (stamp != AV_NOPTS_VALUE)
                found.append(std::max(0.0, stamp * timeBase - part.fileStart()));
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    // Packets come in decoding order, and unique() only drops equal neighbours, so the sort must
    // come first.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}
