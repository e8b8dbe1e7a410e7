#include "engine/mediaprobe_p.h"

#include "engine/mediaavpointers_p.h"
#include "engine/mediarotation_p.h"
#include "engine/mediadiscsource_p.h"
#include "engine/mediafilterbuilder.h"
#include "engine/mediafiltergraph_p.h"
#include "engine/mediahdr_p.h"
#include "engine/mediainputguard_p.h"
#include "engine/mediaprobecancel.h"
#include "engine/mediarecords.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/rational.h>
#include <libavutil/time.h>
#include <libswscale/swscale.h>
}

namespace {

// A damaged or endless source must not hold the caller: every phase has its own budget.
constexpr int64_t kOpenTimeoutUs = 10 * 1000 * 1000;
constexpr int64_t kThumbnailTimeoutUs = 5 * 1000 * 1000;
// The libraries' own defaults, written out: enough for every stream of ordinary files.
constexpr int64_t kProbeSize = 5 * 1000 * 1000;
constexpr int64_t kAnalyzeDuration = 5 * AV_TIME_BASE;
constexpr int kMaxThumbnailSide = 4096;
// Packets and frames read for one thumbnail before settling for what there is.
constexpr int kMaxPackets = 3000;
constexpr int kKeyFramePackets = 60;
constexpr int kMaxFrames = 250;
constexpr int kDarkLevel = 24;

struct CodecContextFree
{
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
using CodecContextPtr = std::unique_ptr<AVCodecContext, CodecContextFree>;

int clampToInt(int64_t value)
{
    return int(std::clamp<int64_t>(value, 0, INT_MAX));
}

QByteArray tagValue(const AVDictionary* metadata, const char* key)
{
    const AVDictionaryEntry* entry = av_dict_get(metadata, key, nullptr, 0);
    return entry ? QByteArray(entry->value) : QByteArray();
}

QByteArray codecName(AVCodecID id)
{
    if (const AVCodecDescriptor* descriptor = avcodec_descriptor_get(id))
        return QByteArray(descriptor->name);
    return QByteArray(avcodec_get_name(id));
}

// A layout the file leaves unnamed is described as the usual one for its channel count.
QByteArray layoutText(const AVChannelLayout& layout)
{
    if (layout.nb_channels <= 0)
        return QByteArray();
    AVChannelLayout named{};
    if (layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&named, layout.nb_channels);
    else if (av_channel_layout_copy(&named, &layout) < 0)
        return QByteArray();
    char text[64] = {};
    const int written = av_channel_layout_describe(&named, text, sizeof(text));
    av_channel_layout_uninit(&named);
    return written > 0 ? QByteArray(text) : QByteArray();
}

// A Matroska writer's statistics tag: its plain name, or with the tag's language after a dash
// ("BPS-eng") as the demuxer names tags that carry one.
QByteArray statisticsTag(const AVDictionary* metadata, const char* name)
{
    const QByteArray plain = tagValue(metadata, name);
    if (!plain.isEmpty())
        return plain;
    const QByteArray prefix = QByteArray(name) + '-';
    const AVDictionaryEntry* entry =
        av_dict_get(metadata, prefix.constData(), nullptr, AV_DICT_IGNORE_SUFFIX);
    return entry ? QByteArray(entry->value) : QByteArray();
}

// Matroska writers may keep the rate as a statistics tag instead.
int64_t streamBitRate(const AVStream* stream)
{
    if (stream->codecpar->bit_rate > 0)
        return stream->codecpar->bit_rate;
    return statisticsTag(stream->metadata, "BPS").toLongLong();
}

int64_t audioBitRate(const AVStream* stream)
{
    if (const int64_t rate = streamBitRate(stream))
        return rate;
    const AVCodecParameters* par = stream->codecpar;
    const int bits = av_get_bits_per_sample(par->codec_id);
    return int64_t(bits) * par->sample_rate * par->ch_layout.nb_channels;
}

// "HH:MM:SS.nnnnnnnnn", as Matroska writers tag a track's length; 0 when it is not that.
double tagSeconds(const QByteArray& text)
{
    const QList<QByteArray> parts = text.split(':');
    if (parts.size() != 3)
        return 0.0;
    bool hoursOk = false;
    bool minutesOk = false;
    bool secondsOk = false;
    const double seconds = parts[0].toInt(&hoursOk) * 3600.0 + parts[1].toInt(&minutesOk) * 60.0
        + parts[2].toDouble(&secondsOk);
    return hoursOk && minutesOk && secondsOk && seconds > 0.0 ? seconds : 0.0;
}

double streamSeconds(const AVStream* stream)
{
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        return stream->duration * av_q2d(stream->time_base);
    return tagSeconds(statisticsTag(stream->metadata, "DURATION"));
}

// The stored rate, else the rate of the bytes a statistics tag counts over the stream's length.
int64_t describedBitRate(const AVStream* stream, double seconds)
{
    const int64_t stored = stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO
        ? audioBitRate(stream) : streamBitRate(stream);
    if (stored > 0)
        return stored;
    const int64_t bytes = statisticsTag(stream->metadata, "NUMBER_OF_BYTES").toLongLong();
    return MediaProbe::bitRateOf(double(bytes), seconds);
}

QString errorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof(text));
    return QString::fromUtf8(text);
}

bool isInterlaced(AVFieldOrder order)
{
    return order == AV_FIELD_TT || order == AV_FIELD_BB || order == AV_FIELD_TB
        || order == AV_FIELD_BT;
}

AVRational frameRate(const AVStream* stream)
{
    AVRational rate = stream->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = stream->r_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = AVRational{ 0, 1 };  // unknown, but never a zero denominator
    return rate;
}

bool isDark(const QImage& image, const QRect& area)
{
    int64_t sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            sum += qRed(line[x]) + qGreen(line[x]) + qBlue(line[x]);
    }
    const int64_t pixels = int64_t(area.width()) * area.height();
    return pixels == 0 || sum / (3 * pixels) < kDarkLevel;
}

} // namespace

MediaProbe::MediaProbe(const QString& path)
    : m_path(path)
    , m_guard(std::make_unique<MediaInputGuard>())
{
}

MediaProbe::~MediaProbe()
{
    avformat_close_input(&m_format);
}

QString MediaProbe::localPath(const QString& path)
{
    static const QString kFileScheme = QStringLiteral("ufile:");
    if (path.startsWith(kFileScheme))
        return path.mid(kFileScheme.size());
    // Disc and other scheme paths are not files of this machine's file system.
    static const char* const kOtherSchemes[] = { "udvd:", "ubd:", "ubf:", "apple:" };
    for (const char* scheme : kOtherSchemes) {
        if (path.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return QString();
    }
    return path;
}

int MediaProbe::interruptCallback(void* opaque)
{
    return static_cast<const MediaProbe*>(opaque)->deadlinePassed() ? 1 : 0;
}

void MediaProbe::startDeadline(int64_t microseconds)
{
    m_deadline = av_gettime_relative() + microseconds;
}

bool MediaProbe::deadlinePassed() const
{
    // A cancelled load ends the probe too, in reads and in the thumbnail's decoding alike.
    return av_gettime_relative() > m_deadline || MediaProbeCancel::isCancelled();
}

bool MediaProbe::open()
{
    m_failure.clear();
    m_format = avformat_alloc_context();
    if (!m_format) {
        m_failure = tr("Out of memory.");
        return false;
    }
    startDeadline(kOpenTimeoutUs);
    m_format->interrupt_callback.callback = &MediaProbe::interruptCallback;
    m_format->interrupt_callback.opaque = this;
    m_format->probesize = kProbeSize;
    m_format->max_analyze_duration = kAnalyzeDuration;

    // A playlist inside the file must not lead the probe to the network or to devices.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    const bool opened = isDiscSourcePath(m_path) ? openDiscDemuxerFor(&options) : openDemuxer(&options);
    av_dict_free(&options);
    if (!opened)
        return false;   // the library has freed the context
    const int found = avformat_find_stream_info(m_format, nullptr);
    if (found < 0) {
        m_failure = openFailureReason(found);
        if (m_failure.isEmpty())
            m_failure = tr("Its streams cannot be read: %1").arg(errorText(found));
        return false;
    }
    if (m_format->nb_streams == 0) {
        m_failure = tr("No video or audio stream.");
        return false;
    }
    m_videoIndex = findVideoStream();
    return true;
}

QString MediaProbe::failureReason() const
{
    return m_failure;
}

bool MediaProbe::openDemuxer(AVDictionary** options)
{
    const QString local = localPath(m_path);
    if (local.isEmpty()) {
        avformat_free_context(m_format);
        m_format = nullptr;
        return false;
    }
    // Only regular files with content, for the file and for everything a playlist in it names:
    // a FIFO or a device would block the open itself.
    const QByteArray encoded = QFile::encodeName(local);
    const int result = m_guard->open(&m_format, encoded, options);
    if (result >= 0)
        return true;
    m_failure = openFailureReason(result);
    if (m_failure.isEmpty())
        m_failure = contentFailureReason(encoded, result);
    return false;
}

bool MediaProbe::openDiscDemuxerFor(AVDictionary** options)
{
    QString error;
    m_disc = openDiscSource(m_path, &error);
    if (!m_disc) {
        avformat_free_context(m_format);
        m_format = nullptr;
        m_failure = error;
        return false;
    }
    const int result = openDiscDemuxer(*m_disc, &m_format, options);
    if (result < 0) {
        m_failure = openFailureReason(result);
        if (m_failure.isEmpty())
            m_failure = tr("The disc title cannot be read: %1").arg(errorText(result));
    }
    return result >= 0;
}

// The reasons that need no second look at the content; empty when the content must tell.
QString MediaProbe::openFailureReason(int result)
{
    switch (m_guard->refusal()) {
    case MediaInputGuard::NotRefused:
        break;
    case MediaInputGuard::Missing:
        return tr("The file does not exist.");
    case MediaInputGuard::Folder:
        return tr("It is a folder, not a media file.");
    case MediaInputGuard::Fifo:
        return tr("It is a pipe or socket, not a media file.");
    case MediaInputGuard::Device:
        return tr("It is a device, not a media file.");
    case MediaInputGuard::Empty:
        return tr("The file is empty.");
    case MediaInputGuard::NotLocal:
        return tr("It names something that is not a local file.");
    case MediaInputGuard::Playlist:
        return tr("It is a playlist, not a media file.");
    case MediaInputGuard::TooManyOpens:
        return tr("It names files without end.");
    }
    if (MediaProbeCancel::isCancelled())
        return tr("Loading was cancelled.");
    if (result == AVERROR_EXIT || av_gettime_relative() > m_deadline)
        return tr("Reading it took too long.");
    if (result == AVERROR(EACCES) || result == AVERROR(EPERM))
        return tr("The file cannot be read: permission denied.");
    if (result == AVERROR(ENOMEM))
        return tr("Out of memory.");
    return QString();
}

namespace {

// The input of the second look: says whether the reader wanted more than the file holds, by
// reading to its end or by seeking past it (an index that points beyond a file cut short).
struct FileEndWatch
{
    int descriptor = -1;
    int64_t size = 0;
    int64_t position = 0;
    bool ranOut = false;

    static int read(void* opaque, uint8_t* buffer, int size)
    {
        auto* watch = static_cast<FileEndWatch*>(opaque);
        const ssize_t got = ::pread(watch->descriptor, buffer, size_t(size), off_t(watch->position));
        if (got <= 0) {
            watch->ranOut = watch->ranOut || got == 0;
            return got == 0 ? AVERROR_EOF : AVERROR(errno);
        }
        watch->position += got;
        return int(got);
    }

    static int64_t seek(void* opaque, int64_t offset, int whence)
    {
        auto* watch = static_cast<FileEndWatch*>(opaque);
        // The end is kept from the reader, so that an index it trusts is followed past a
        // file's end instead of being cut to the size that is there.
        if ((whence & AVSEEK_SIZE) || (whence & ~AVSEEK_FORCE) == SEEK_END)
            return AVERROR(ENOSYS);
        whence &= ~AVSEEK_FORCE;
        int64_t target = offset;
        if (whence == SEEK_CUR)
            target = watch->position + offset;
        else if (whence != SEEK_SET)
            return AVERROR(EINVAL);
        if (target < 0)
            return AVERROR(EINVAL);
        if (target > watch->size)
            watch->ranOut = true;
        watch->position = target;
        return target;
    }
};

// The second look opens nothing beyond the file itself.
int refuseFurtherOpens(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**)
{
    return AVERROR(EPERM);
}

} // namespace

// Runs only after a failed open, to say which of the usual causes it was: the content is
// looked at again with no reader allowed to open anything further, so that a file whose
// kind only its name suggests is told from one that was cut short while it was written.
QString MediaProbe::contentFailureReason(const QByteArray& localPath, int openResult)
{
    const QString engineReason = tr("It cannot be read as media: %1").arg(errorText(openResult));
    startDeadline(kOpenTimeoutUs);
    const AVIOInterruptCB interrupt{ &MediaProbe::interruptCallback, this };
    const QByteArray url = QByteArray("file:") + localPath;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVIOContext* io = nullptr;
    int result = avio_open2(&io, url.constData(), AVIO_FLAG_READ, &interrupt, &options);
    av_dict_free(&options);
    if (result < 0)
        return engineReason;

    const AVInputFormat* reader = nullptr;
    const int score = av_probe_input_buffer2(io, &reader, url.constData(), nullptr, 0, 0);
    // A kind guessed from the name alone (or not at all) says the content is no media.
    if (score < 0 || !reader || score <= AVPROBE_SCORE_EXTENSION / 2) {
        avio_closep(&io);
        return tr("Not a media file.");
    }

    avio_closep(&io);

    FileEndWatch watch;
    watch.descriptor = ::open(localPath.constData(), O_RDONLY | O_CLOEXEC);
    if (watch.descriptor < 0)
        return engineReason;
    struct stat status {};
    watch.size = ::fstat(watch.descriptor, &status) == 0 ? int64_t(status.st_size) : 0;
    constexpr int kBufferSize = 32768;
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
    io = buffer ? avio_alloc_context(buffer, kBufferSize, 0, &watch, &FileEndWatch::read, nullptr,
                                     &FileEndWatch::seek)
                : nullptr;
    if (io)
        io->seekable = AVIO_SEEKABLE_NORMAL;
    AVFormatContext* format = io ? avformat_alloc_context() : nullptr;
    if (!format) {
        if (io)
            av_freep(&io->buffer);
        else
            av_free(buffer);
        avio_context_free(&io);
        ::close(watch.descriptor);
        return engineReason;
    }
    format->pb = io;
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    format->interrupt_callback = interrupt;
    format->io_open = &refuseFurtherOpens;
    format->probesize = kProbeSize;
    result = avformat_open_input(&format, url.constData(), reader, nullptr);
    if (result >= 0)
        avformat_close_input(&format);
    // With custom input the context stays the caller's after a failed open.
    av_freep(&io->buffer);
    avio_context_free(&io);
    ::close(watch.descriptor);
    if (watch.ranOut)
        return tr("The file is truncated or damaged.");
    return engineReason;
}

int MediaProbe::findVideoStream() const
{
    for (unsigned i = 0; i < m_format->nb_streams; ++i) {
        const AVStream* stream = m_format->streams[i];
        const AVCodecParameters* par = stream->codecpar;
        // Cover art is a picture of the file, not its video.
        if (par->codec_type == AVMEDIA_TYPE_VIDEO
            && !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC)
            && par->width > 0 && par->height > 0)
            return int(i);
    }
    return -1;
}

double MediaProbe::durationSeconds() const
{
    // A disc's own structure knows its titles' lengths better than their timestamps tell.
    if (m_disc && m_disc->durationSeconds() > 0.0)
        return m_disc->durationSeconds();
    if (m_format->duration != AV_NOPTS_VALUE && m_format->duration > 0)
        return m_format->duration / double(AV_TIME_BASE);
    double longest = 0.0;
    for (unsigned i = 0; i < m_format->nb_streams; ++i) {
        const AVStream* stream = m_format->streams[i];
        if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
            longest = std::max(longest, stream->duration * av_q2d(stream->time_base));
    }
    return longest;
}

void MediaProbe::describe(AVFileMediaInfo* info) const
{
    if (!m_format || !info)
        return;
    info->duration = durationSeconds();
    describeVideo(info);
    describeAudio(info);
    describeSubtitles(info);
}

void MediaProbe::describeVideo(AVFileMediaInfo* info) const
{
    if (m_videoIndex < 0)
        return;
    AVStream* stream = m_format->streams[m_videoIndex];
    const AVCodecParameters* par = stream->codecpar;
    info->hasVideo = 1;
    info->videoStreamId = m_videoIndex;
    // The size as shown: a portrait phone clip is listed, sized and converted as portrait.
    const int turn = MediaRotation::clockwiseTurn(stream);
    const QSize shown = MediaRotation::shownSize(QSize(par->width, par->height), turn);
    info->width = shown.width();
    info->height = shown.height();

    AVRational sar = av_guess_sample_aspect_ratio(m_format, stream, nullptr);
    if (sar.num <= 0 || sar.den <= 0)
        sar = AVRational{ 1, 1 };
    if (MediaRotation::swapsSides(turn))
        sar = AVRational{ sar.den, sar.num };
    info->sampleAspectNum = sar.num;
    info->sampleAspectDen = sar.den;
    int darNum = 0;
    int darDen = 0;
    av_reduce(&darNum, &darDen, int64_t(shown.width()) * sar.num, int64_t(shown.height()) * sar.den,
              INT_MAX);
    info->displayAspectNum = darNum;
    info->displayAspectDen = darDen;

    const AVRational rate = frameRate(stream);
    info->frameRateNum = rate.num;
    info->frameRateDen = rate.den;

    copyRecordString(info->videoCodecName, codecName(par->codec_id));
    info->videoBitRate = clampToInt(streamBitRate(stream));
    info->interlaced = isInterlaced(par->field_order) ? 1 : 0;
}

void MediaProbe::describeHdr(AVFileMediaInfo* info)
{
    if (!m_format || !info || m_videoIndex < 0)
        return;
    info->hdrFormat = MediaHdr::formatOf(m_format->streams[m_videoIndex]->codecpar->color_trc);
    if (info->hdrFormat != AV_HDR_NONE)
        MediaHdr::describe(staticLight(), info);
}

MediaHdr::StaticLight MediaProbe::staticLight()
{
    if (!m_format || m_videoIndex < 0)
        return MediaHdr::StaticLight();
    AVStream* stream = m_format->streams[m_videoIndex];
    MediaHdr::StaticLight light = MediaHdr::streamLight(stream);
    if (!light.isEmpty())
        return light;
    CodecContextPtr decoder(openVideoDecoder());
    MediaPacketPtr packet(av_packet_alloc());
    MediaFramePtr frame(av_frame_alloc());
    if (!decoder || !packet || !frame)
        return light;
    startDeadline(kThumbnailTimeoutUs);
    bool decoded = false;
    for (int packets = 0; !decoded && !deadlinePassed() && packets < kKeyFramePackets;) {
        const bool read = av_read_frame(m_format, packet.get()) >= 0;
        if (read && packet->stream_index != m_videoIndex) {
            av_packet_unref(packet.get());
            continue;
        }
        ++packets;
        avcodec_send_packet(decoder.get(), read ? packet.get() : nullptr);
        // A decoder that reorders frames holds the key frame back until told there is no more.
        if (read && (packet->flags & AV_PKT_FLAG_KEY))
            avcodec_send_packet(decoder.get(), nullptr);
        av_packet_unref(packet.get());
        if (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
            light = MediaHdr::frameLight(frame.get());
            decoded = true;
        }
        if (!read)
            break;
    }
    // Whatever reads on starts from the beginning again.
    av_seek_frame(m_format, m_videoIndex, stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time,
                  AVSEEK_FLAG_BACKWARD);
    return light;
}

void MediaProbe::describeAudio(AVFileMediaInfo* info) const
{
    int count = 0;
    for (unsigned i = 0; i < m_format->nb_streams && count < AV_MAX_AUDIO_STREAMS; ++i) {
        const AVStream* stream = m_format->streams[i];
        const AVCodecParameters* par = stream->codecpar;
        if (par->codec_type != AVMEDIA_TYPE_AUDIO)
            continue;
        AVAudioStreamInfo& entry = info->audioStreams[count++];
        entry.streamId = int(i);
        entry.discStreamId = m_disc ? stream->id : int(i);
        entry.sampleRate = par->sample_rate;
        entry.channels = par->ch_layout.nb_channels;
        copyRecordString(entry.channelLayout, layoutText(par->ch_layout));
        copyRecordString(entry.codecName, codecName(par->codec_id));
        entry.bitRate = clampToInt(audioBitRate(stream));
        copyRecordString(entry.language, tagValue(stream->metadata, "language"));
    }
    info->audioStreamCount = count;
}

void MediaProbe::describeSubtitles(AVFileMediaInfo* info) const
{
    int count = 0;
    for (unsigned i = 0; i < m_format->nb_streams && count < AV_MAX_SUBTITLE_STREAMS; ++i) {
        const AVStream* stream = m_format->streams[i];
        if (stream->codecpar->codec_type != AVMEDIA_TYPE_SUBTITLE)
            continue;
        AVSubtitleStreamInfo& entry = info->subtitleStreams[count++];
        entry.streamId = int(i);
        entry.discStreamId = m_disc ? stream->id : int(i);
        copyRecordString(entry.language, tagValue(stream->metadata, "language"));
    }
    info->subtitleStreamCount = count;
}

AVCodecContext* MediaProbe::openVideoDecoder() const
{
    const AVStream* stream = m_format->streams[m_videoIndex];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        return nullptr;
    CodecContextPtr context(avcodec_alloc_context3(codec));
    if (!context || avcodec_parameters_to_context(context.get(), stream->codecpar) < 0)
        return nullptr;
    // Probes run side by side on the loading threads; one decoding thread each scales best.
    context->thread_count = 1;
    context->pkt_timebase = stream->time_base;
    // Key frames first: one of them is usually the whole thumbnail.
    context->skip_frame = AVDISCARD_NONKEY;
    if (avcodec_open2(context.get(), codec, nullptr) < 0)
        return nullptr;
    return context.release();
}

void MediaProbe::seekForThumbnail()
{
    // Opening pictures are often black: look a little into the file.
    const double at = std::min(durationSeconds() * 0.1, 3.0);
    if (at <= 0.0)
        return;
    const AVStream* stream = m_format->streams[m_videoIndex];
    int64_t target = av_rescale_q(int64_t(at * AV_TIME_BASE), AV_TIME_BASE_Q, stream->time_base);
    if (stream->start_time != AV_NOPTS_VALUE)
        target += stream->start_time;
    // The next key frame from there, else the one before it.
    if (avformat_seek_file(m_format, m_videoIndex, target, target, INT64_MAX, 0) >= 0)
        return;
    avformat_seek_file(m_format, m_videoIndex, INT64_MIN, target, target, 0);
}

QSize MediaProbe::fittedSize(const QSize& box) const
{
    AVStream* stream = m_format->streams[m_videoIndex];
    const AVCodecParameters* par = stream->codecpar;
    AVRational sar = av_guess_sample_aspect_ratio(m_format, stream, nullptr);
    if (sar.num <= 0 || sar.den <= 0)
        sar = AVRational{ 1, 1 };
    const double aspect = double(par->width) * sar.num / (double(par->height) * sar.den);
    int width = box.width();
    int height = qRound(width / aspect);
    if (height > box.height()) {
        height = box.height();
        width = qRound(height * aspect);
    }
    return QSize(std::clamp(width, 1, box.width()), std::clamp(height, 1, box.height()));
}

bool MediaProbe::drawFrame(const AVFrame* frame, QImage& image) const
{
    image.fill(Qt::black);
    if (frame->width <= 0 || frame->height <= 0 || frame->format < 0)
        return false;
    const QSize fit = fittedSize(image.size());
    SwsContext* scaler = sws_getContext(frame->width, frame->height,
                                        AVPixelFormat(frame->format), fit.width(), fit.height(),
                                        AV_PIX_FMT_RGB32, SWS_AREA, nullptr, nullptr, nullptr);
    if (!scaler)
        return false;
    // The scaler may write whole vector widths past a line's end: give it room of its own.
    const int paddedWidth = ((fit.width() + 31) & ~31) + 32;
    QImage scaled(paddedWidth, fit.height() + 1, QImage::Format_RGB32);
    if (scaled.isNull()) {
        sws_freeContext(scaler);
        return false;
    }
    uint8_t* planes[4] = { scaled.bits(), nullptr, nullptr, nullptr };
    const int strides[4] = { int(scaled.bytesPerLine()), 0, 0, 0 };
    const int rows = sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes,
                               strides);
    sws_freeContext(scaler);
    if (rows <= 0)
        return false;
    const int x = (image.width() - fit.width()) / 2;
    const int y = (image.height() - fit.height()) / 2;
    for (int row = 0; row < fit.height(); ++row) {
        QRgb* target = reinterpret_cast<QRgb*>(image.scanLine(y + row)) + x;
        const QRgb* source = reinterpret_cast<const QRgb*>(scaled.constScanLine(row));
        for (int column = 0; column < fit.width(); ++column)
            target[column] = source[column] | 0xff000000u;  // opaque, as the format promises
    }
    return true;
}

// An HDR picture is shown as the preview and an 8-bit output show it: tone-mapped to BT.709,
// with the peak the source's light metadata gives. Empty for SDR.
QString MediaProbe::thumbnailToneMapping()
{
    if (!m_format || m_videoIndex < 0)
        return QString();
    MediaFilterBuilder::Source source;
    source.hdrFormat = MediaHdr::formatOf(m_format->streams[m_videoIndex]->codecpar->color_trc);
    if (source.hdrFormat == AV_HDR_NONE)
        return QString();
    auto input = std::make_unique<CIInput>();
    std::memset(input.get(), 0, sizeof(CIInput));
    describeHdr(&input->mediaInfo);
    const QString filters = MediaFilterBuilder::toneMapFilters(*input, source, MediaFilterBuilder::Target());
    return filters.isEmpty() ? QString() : QStringLiteral("[in]%1[out]").arg(filters);
}

// Through the tone mapping, opened on the first picture; a picture it cannot take is drawn
// as it is.
bool MediaProbe::drawToneMapped(AVFrame* frame, const QString& toneMapping, MediaFilterGraph* graph,
                                QImage& image) const
{
    QString error;
    const AVStream* stream = m_format->streams[m_videoIndex];
    if (!graph->isOpen()
        && !graph->openVideo(toneMapping, frame, stream->time_base, frame->sample_aspect_ratio, QImage(),
                             false, 1, &error))
        return drawFrame(frame, image);
    MediaFramePtr mapped(av_frame_alloc());
    if (!mapped || graph->push(frame) < 0 || graph->pull(mapped.get()) < 0)
        return false;
    return drawFrame(mapped.get(), image);
}

// The picture is drawn as stored into the box turned the same way, then turned upright.
QImage MediaProbe::thumbnail(const QSize& size)
{
    const int turn =
        m_format && m_videoIndex >= 0 ? MediaRotation::clockwiseTurn(m_format->streams[m_videoIndex]) : 0;
    return MediaRotation::upright(storedThumbnail(MediaRotation::shownSize(size, turn)), turn);
}

QImage MediaProbe::storedThumbnail(const QSize& size)
{
    if (!m_format || m_videoIndex < 0 || size.width() <= 0 || size.height() <= 0
        || size.width() > kMaxThumbnailSide || size.height() > kMaxThumbnailSide)
        return QImage();
    const QString toneMapping = thumbnailToneMapping();
    MediaFilterGraph toneMap;
    startDeadline(kThumbnailTimeoutUs);
    CodecContextPtr decoder(openVideoDecoder());
    if (!decoder)
        return QImage();
    seekForThumbnail();

    MediaPacketPtr packet(av_packet_alloc());
    MediaFramePtr frame(av_frame_alloc());
    QImage image(size, QImage::Format_RGB32);
    if (!packet || !frame || image.isNull())
        return QImage();
    const QSize fit = fittedSize(size);
    const QRect area(QPoint((size.width() - fit.width()) / 2, (size.height() - fit.height()) / 2),
                     fit);

    bool drawn = false;
    bool keyFramesOnly = true;
    bool draining = false;
    int packets = 0;
    int videoPackets = 0;
    int frames = 0;
    while (!deadlinePassed() && packets < kMaxPackets && frames < kMaxFrames) {
        bool keyFrameSent = false;
        if (!draining) {
            ++packets;
            if (av_read_frame(m_format, packet.get()) < 0) {
                draining = true;
                avcodec_send_packet(decoder.get(), nullptr);
            } else {
                if (packet->stream_index == m_videoIndex) {
                    avcodec_send_packet(decoder.get(), packet.get());
                    keyFrameSent = keyFramesOnly && (packet->flags & AV_PKT_FLAG_KEY);
                    // Some streams never mark a key frame: then take any picture.
                    if (keyFramesOnly && ++videoPackets == kKeyFramePackets) {
                        keyFramesOnly = false;
                        decoder->skip_frame = AVDISCARD_DEFAULT;
                    }
                }
                av_packet_unref(packet.get());
            }
        }
        // A decoder that reorders frames would hold a lone key frame back: drain it out.
        if (keyFrameSent)
            avcodec_send_packet(decoder.get(), nullptr);
        while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
            ++frames;
            drawn = (toneMapping.isEmpty() ? drawFrame(frame.get(), image)
                                           : drawToneMapped(frame.get(), toneMapping, &toneMap, image))
                || drawn;
            av_frame_unref(frame.get());
            if (drawn && !isDark(image, area))
                return image;
        }
        if (draining)
            break;  // the decoder has given up everything it held
        if (keyFrameSent) {
            // The key frame was dark or did not decode: from it again, every frame this time.
            avcodec_flush_buffers(decoder.get());
            keyFramesOnly = false;
            decoder->skip_frame = AVDISCARD_DEFAULT;
            seekForThumbnail();
        }
    }
    return drawn ? image : QImage();
}

AVFormatContext* MediaProbe::formatContext() const
{
    return m_format;
}

QList<MediaStreamDescription> MediaProbe::describeStreams() const
{
    QList<MediaStreamDescription> streams;
    if (!m_format)
        return streams;
    const double sourceSeconds = durationSeconds();
    for (unsigned i = 0; i < m_format->nb_streams; ++i) {
        const AVStream* stream = m_format->streams[i];
        const AVCodecParameters* par = stream->codecpar;
        MediaStreamDescription entry;
        if (par->codec_type == AVMEDIA_TYPE_VIDEO)
            entry.kind = MediaStreamDescription::Video;
        else if (par->codec_type == AVMEDIA_TYPE_AUDIO)
            entry.kind = MediaStreamDescription::Audio;
        else if (par->codec_type == AVMEDIA_TYPE_SUBTITLE)
            entry.kind = MediaStreamDescription::Subtitle;
        else
            continue;   // data and attachments are no tracks of their own
        entry.index = int(i);
        entry.codec = QString::fromUtf8(codecName(par->codec_id));
        entry.language = QString::fromUtf8(tagValue(stream->metadata, "language"));
        entry.title = QString::fromUtf8(tagValue(stream->metadata, "title"));
        if (entry.kind == MediaStreamDescription::Video) {
            const QSize shown = MediaRotation::shownSize(QSize(par->width, par->height),
                                                         MediaRotation::clockwiseTurn(stream));
            entry.width = shown.width();
            entry.height = shown.height();
            const AVRational rate = frameRate(stream);
            entry.frameRateNum = rate.num;
            entry.frameRateDen = rate.den;
        } else if (entry.kind == MediaStreamDescription::Audio) {
            entry.sampleRate = par->sample_rate;
            entry.channels = par->ch_layout.nb_channels;
            entry.channelLayout = QString::fromUtf8(layoutText(par->ch_layout));
        }
        entry.duration = streamSeconds(stream);
        entry.bitRate =
            describedBitRate(stream, entry.duration > 0.0 ? entry.duration : sourceSeconds);
        entry.isDefault = (stream->disposition & AV_DISPOSITION_DEFAULT) != 0;
        entry.isForced = (stream->disposition & AV_DISPOSITION_FORCED) != 0;
        entry.isCoverPicture = (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
        streams.append(entry);
    }
    return streams;
}

int64_t MediaProbe::bitRateOf(double bytes, double seconds)
{
    constexpr double kHighestRate = 1e15;
    if (!(bytes > 0.0) || !(seconds > 0.0))
        return 0;
    return int64_t(std::min(bytes * 8.0 / seconds, kHighestRate));
}
