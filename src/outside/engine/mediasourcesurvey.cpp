#include "engine/mediasourcesurvey_p.h"

#include "engine/ffmpegglobal_p.h"
#include "engine/mediaprobe_p.h"

#include <QByteArray>
#include <QHash>

extern "C" {
#include <libavcodec/packet.h>
#include <libavformat/avformat.h>
}

#include <memory>

namespace {

// Reading a source through to count its bytes costs about as long as copying it: only small
// ones are read, and never for longer than a person waits for a dialog.
constexpr qint64 kCountedSizeLimit = 64 * 1024 * 1024;
constexpr int64_t kCountTimeoutUs = 3 * 1000 * 1000;

struct PacketFree
{
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

} // namespace

MediaSourceDescription MediaSourceSurvey::describe(const QString& path)
{
    ffmpegGlobalInit();
    MediaSourceDescription source;
    MediaProbe probe(path);
    if (!probe.open()) {
        source.failure = probe.failureReason();
        return source;
    }
    const AVFormatContext* format = probe.formatContext();
    source.opened = true;
    source.containerName = containerName(format);
    source.size = sourceSize(format);
    source.duration = probe.durationSeconds();
    source.bitRate = overallBitRate(format, source.size, source.duration);
    source.streams = probe.describeStreams();
    if (lacksBitRate(source) && source.size > 0 && source.size <= kCountedSizeLimit)
        countBitRates(probe, &source);
    return source;
}

// MP4 and its relatives share one demuxer named after QuickTime: their brand tells them apart.
QString MediaSourceSurvey::containerName(const AVFormatContext* format)
{
    const AVInputFormat* reader = format->iformat;
    if (!reader)
        return QString();
    QString name = QString::fromUtf8(reader->long_name ? reader->long_name : reader->name);
    const AVDictionaryEntry* brand = av_dict_get(format->metadata, "major_brand", nullptr, 0);
    if (brand && brand->value[0] != '\0')
        name += QStringLiteral(" (%1)").arg(QString::fromUtf8(brand->value).trimmed());
    return name;
}

qint64 MediaSourceSurvey::sourceSize(const AVFormatContext* format)
{
    const qint64 size = format->pb ? qint64(avio_size(format->pb)) : -1;
    return size > 0 ? size : -1;
}

// What all streams take together over the source's length; a rate the container states
// (a transport stream's mux rate) only where size or length are unknown.
qint64 MediaSourceSurvey::overallBitRate(const AVFormatContext* format, qint64 size,
                                         double seconds)
{
    if (size > 0 && seconds > 0.0)
        return MediaProbe::bitRateOf(double(size), seconds);
    return format->bit_rate > 0 ? qint64(format->bit_rate) : 0;
}

bool MediaSourceSurvey::lacksBitRate(const MediaSourceDescription& source)
{
    for (const MediaStreamDescription& stream : source.streams) {
        if (stream.bitRate <= 0 && !stream.isCoverPicture)
            return true;
    }
    return false;
}

// Sums every packet's size per stream from the first packet (those the probe read while
// looking for the streams come first) to the end. A read that fails or runs out of time
// leaves every rate as it was: part of a source's bytes would give a wrong rate.
void MediaSourceSurvey::countBitRates(MediaProbe& probe, MediaSourceDescription* source)
{
    AVFormatContext* format = probe.formatContext();
    std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
    if (!packet)
        return;
    probe.startDeadline(kCountTimeoutUs);
    QHash<int, qint64> bytes;
    int result = 0;
    while ((result = av_read_frame(format, packet.get())) >= 0) {
        bytes[packet->stream_index] += packet->size;
        av_packet_unref(packet.get());
    }
    if (result != AVERROR_EOF)
        return;
    for (MediaStreamDescription& stream : source->streams) {
        const double seconds = stream.duration > 0.0 ? stream.duration : source->duration;
        const qint64 counted = bytes.value(stream.index);
        if (stream.bitRate <= 0)
            stream.bitRate = MediaProbe::bitRateOf(double(counted), seconds);
    }
}
