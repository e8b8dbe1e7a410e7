/*
 * Opens one source, a local file or a disc title with an optional extra audio file, picks its
 * video and audio streams and hands out their packets and decoded pictures. open() runs
 * openStreams(), which chooses streams, sets up the readers and moves to the trim start, and then
 * openDecoders(). read() gives the packets waiting in m_pending before it reads the files again,
 * and a seek throws those packets away. Positions passed to seekTo() and pictureAt() count in
 * seconds from the beginning of the source, while m_videoStart and m_audioStart are on the files'
 * own timestamps.
 */
#include "engine/mediainputpart_p.h"

#include "engine/mediaconvertcontrol_p.h"
#include "engine/mediadiscsource_p.h"
#include "engine/mediainputguard_p.h"
#include "engine/mediaprobe_p.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
}

namespace {

// Below this a trim length means the whole source.
constexpr double kMinTrimLength = 0.5;

QString errorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof(text));
    return QString::fromUtf8(text);
}

// Cover art is a video stream too, so attached pictures are ruled out. A stream whose size was not
// found while probing has width or height 0 and does not count.
bool isPicture(const AVStream* stream)
{
    return stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO
        && !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC) && stream->codecpar->width > 0
        && stream->codecpar->height > 0;
}

bool isSound(const AVStream* stream)
{
    return stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO
        && stream->codecpar->ch_layout.nb_channels > 0 && stream->codecpar->sample_rate > 0;
}

} // namespace

// Nothing is opened yet. control is handed to the format contexts as the argument of their
// interrupt callback, so it must outlive this object. One guard serves the main and the extra
// file.
MediaInputPart::MediaInputPart(const CIInput& input, MediaConvertControl* control)
    : m_input(input)
    , m_control(control)
    , m_guard(std::make_unique<MediaInputGuard>())
{
}

// The contexts are closed here, in the body, because the guard and the disc sources are members:
// they are destroyed only after it, and so outlive the contexts opened through them.
MediaInputPart::~MediaInputPart()
{
    dropPending();
    avcodec_free_context(&m_videoDecoder);
    avcodec_free_context(&m_audioDecoder);
    avformat_close_input(&m_extra);
    avformat_close_input(&m_main);
}

QString MediaInputPart::localPath(const QString& recordPath)
{
    return MediaProbe::localPath(recordPath);
}

const CIInput& MediaInputPart::record() const
{
    return m_input;
}

// Falls back to the record's own text when there is no local path, so that messages can still name
// the source.
QString MediaInputPart::sourcePath() const
{
    const QString path = recordString(m_input.filePath);
    const QString local = localPath(path);
    return local.isEmpty() ? path : local;
}

// Here a disc path is answered with its root, and localPath()'s answer for other paths is passed
// on without a fallback, even when it is empty.
QString MediaInputPart::sourceLocation() const
{
    const QString path = recordString(m_input.filePath);
    return isDiscSourcePath(path) ? discRootOf(path) : localPath(path);
}

QString MediaInputPart::presencePath() const
{
    const QString path = recordString(m_input.filePath);
    return isDiscSourcePath(path) ? discPresencePath(path) : localPath(path);
}

// Fills *format, which is m_main or m_extra. When probing fails after a successful open, the
// context stays in that member and the destructor closes it.
bool MediaInputPart::openFile(const QString& recordPath, AVFormatContext** format, QString* error)
{
    if (isDiscSourcePath(recordPath))
        return openDisc(recordPath, format, error);
    const QString local = localPath(recordPath);
    if (local.isEmpty()) {
        *error = tr("The source \"%1\" is not a file this system can read.").arg(recordPath);
        return false;
    }
    // Only regular files: a FIFO or a device would hold the open itself. A folder or a pipe is
    // named as what it is.
    const QByteArray encoded = QFile::encodeName(local);
    const MediaInputGuard::Refusal refusal = MediaInputGuard::inspect(encoded);
    if (refusal == MediaInputGuard::Missing) {
        *error = tr("The source file \"%1\" does not exist.").arg(local);
        return false;
    }
    if (refusal != MediaInputGuard::NotRefused) {
        *error = tr("Could not open the source: %1").arg(MediaInputGuard::describe(refusal, local));
        return false;
    }
    *format = avformat_alloc_context();
    if (!*format) {
        *error = tr("Out of memory.");
        return false;
    }
    (*format)->interrupt_callback.callback = &MediaConvertControl::interruptCallback;
    (*format)->interrupt_callback.opaque = m_control;
    // The whitelist limits libavformat to its file protocol, in addition to what the guard checks
    // at each open. The library leaves unused options in the dictionary, so it is freed whatever
    // the result.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    int result = m_guard->open(format, encoded, &options);
    av_dict_free(&options);
    if (result >= 0)
        result = avformat_find_stream_info(*format, nullptr);
    // Comes after probing, which may itself open files: settling earlier would lift the limit on
    // opening one file again while the streams are still being looked for.
    m_guard->settle();
    if (result < 0) {
        // The guard's own reason tells more than the error code the library makes of a refused
        // open.
        const QString reason = m_guard->refusal() != MediaInputGuard::NotRefused
            ? MediaInputGuard::describe(m_guard->refusal(), local)
            : errorText(result);
        *error = tr("Could not open the source \"%1\": %2").arg(local, reason);
        return false;
    }
    return true;
}

// Opens a disc title through a MediaDiscSource, which must live as long as the context that reads
// from it; m_discSources keeps it.
bool MediaInputPart::openDisc(const QString& recordPath, AVFormatContext** format,
                              QString* error)
{
    QString reason;
    std::unique_ptr<MediaDiscSource> source = openDiscSource(recordPath, &reason);
    if (!source) {
        *error = tr("Could not open the source \"%1\": %2").arg(recordPath, reason);
        return false;
    }
    *format = avformat_alloc_context();
    if (!*format) {
        *error = tr("Out of memory.");
        return false;
    }
    (*format)->interrupt_callback.callback = &MediaConvertControl::interruptCallback;
    (*format)->interrupt_callback.opaque = m_control;
    // Many discs give a presentation time only to the first picture of each group; the
    // demuxer works out the others' from the pictures after them, as muxers need them.
    (*format)->flags |= AVFMT_FLAG_GENPTS;
    int result = openDiscDemuxer(*source, format, nullptr);
    if (result >= 0) {
        // The address tells the main source from the extra one: the length and m_mainDisc belong
        // to the main source, and an extra disc input must not replace them.
        if (format == &m_main) {
            m_discSeconds = source->durationSeconds();
            m_mainDisc = source.get();
        }
        // Taken before the move, which leaves source empty. m_mainDisc stays valid because moving
        // the unique_ptr does not move the object it points to.
        const QByteArray setup = source->subtitleSetup();
        m_discSources.push_back(std::move(source));
        result = avformat_find_stream_info(*format, nullptr);
        if (result >= 0 && !setup.isEmpty())
            giveSubtitleSetup(*format, setup);
    }
    if (result >= 0 && format == &m_main)
        describeDiscStreams(*m_mainDisc, m_main);
    if (result < 0) {
        *error = tr("Could not open the source \"%1\": %2").arg(recordPath, errorText(result));
        return false;
    }
    return true;
}

// A disc's picture subtitles carry their colours in its structures, not in their stream: their
// decoders, and the files they are copied into, have them from here.
void MediaInputPart::giveSubtitleSetup(AVFormatContext* format, const QByteArray& setup)
{
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        AVCodecParameters* codec = format->streams[i]->codecpar;
        // Extradata already present is kept; replacing the pointer would also leak the old block.
        if (codec->codec_id != AV_CODEC_ID_DVD_SUBTITLE || codec->extradata_size > 0)
            continue;
        // FFmpeg frees extradata with the codec parameters, so it has to come from FFmpeg's
        // allocator. Decoders may read past its end, hence the zeroed padding, which
        // extradata_size does not count.
        codec->extradata = static_cast<uint8_t*>(av_mallocz(size_t(setup.size()) + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!codec->extradata)
            return;
        std::memcpy(codec->extradata, setup.constData(), size_t(setup.size()));
        codec->extradata_size = setup.size();
    }
}

// Asks for both decoders whatever was wanted, because openDecoders() passes over a kind for which
// openStreams() chose no stream.
bool MediaInputPart::open(bool wantVideo, bool wantAudio, int threadCount, QStringList* log,
                          QString* error)
{
    return openStreams(wantVideo, wantAudio, log, error)
        && openDecoders(true, true, threadCount, error);
}

// A decoder that is already open is kept, so this can be called again for the other kind or after
// closeDecoders(). If the audio decoder fails, the video one stays open until closeDecoders() or
// the destructor.
bool MediaInputPart::openDecoders(bool video, bool audio, int threadCount, QString* error)
{
    if (video && m_videoStream && !m_videoDecoder
        && !(m_videoDecoder = openDecoder(m_videoStream, threadCount, error)))
        return false;
    if (audio && m_audioStream && !m_audioDecoder
        && !(m_audioDecoder = openDecoder(m_audioStream, threadCount, error)))
        return false;
    return true;
}

// Freeing also sets the pointers to null, which is what lets openDecoders() open them again. The
// files and their reading position are not touched.
void MediaInputPart::closeDecoders()
{
    avcodec_free_context(&m_videoDecoder);
    avcodec_free_context(&m_audioDecoder);
}

// The order of the steps matters: the starting time depends on the chosen video stream, the trim
// on the duration, and the final search for a key frame reads through the readers set up before
// it.
bool MediaInputPart::openStreams(bool wantVideo, bool wantAudio, QStringList* log, QString* error)
{
    if (!openFile(recordString(m_input.filePath), &m_main, error))
        return false;
    log->append(tr("Opened \"%1\" (%2).").arg(sourcePath(), QString::fromUtf8(m_main->iformat->name)));

    if (wantVideo) {
        const int index = chooseVideoStream(log);
        if (index >= 0)
            m_videoStream = m_main->streams[index];
    }
    QString audioPath;
    if (wantAudio) {
        const int index = chooseAudioStream(log, &audioPath);
        // -2 ends the opening, since the input that was asked for cannot be read; with -1 the
        // source goes on without sound.
        if (index == -2) {
            *error = tr("Could not open the chosen audio input \"%1\".").arg(audioPath);
            return false;
        }
        // The index counts in the file the sound comes from, which is the extra one whenever it is
        // open.
        if (index >= 0)
            m_audioStream = (m_extra ? m_extra : m_main)->streams[index];
    }
    if (!m_videoStream && !m_audioStream) {
        *error = tr("\"%1\" has no stream the output can take.").arg(sourcePath());
        return false;
    }

    // Demuxers can skip the streams nobody reads. keepStreams() turns some of them on again later.
    for (unsigned i = 0; i < m_main->nb_streams; ++i) {
        if (m_main->streams[i] != m_videoStream && m_main->streams[i] != m_audioStream)
            m_main->streams[i]->discard = AVDISCARD_ALL;
    }
    if (m_extra) {
        for (unsigned i = 0; i < m_extra->nb_streams; ++i) {
            if (m_extra->streams[i] != m_audioStream)
                m_extra->streams[i]->discard = AVDISCARD_ALL;
        }
    }
    // The reading order follows the files; a file without a chosen stream is not read.
    if (m_videoStream || (m_audioStream && !m_extra))
        m_readers[m_readerCount++].format = m_main;
    if (m_extra)
        m_readers[m_readerCount++].format = m_extra;
    // Video comes from the main file only; sound has its index set in just one reader, so it is
    // not delivered twice.
    for (int i = 0; i < m_readerCount; ++i) {
        Demuxer& reader = m_readers[i];
        if (reader.format == m_main && m_videoStream)
            reader.videoIndex = m_videoStream->index;
        if (m_audioStream && reader.format == (m_extra ? m_extra : m_main))
            reader.audioIndex = m_audioStream->index;
    }

    const double duration = sourceDuration();
    // With an offset of 60, a trim start of 5, a trim length of 30 and a source of 80 s,
    // m_trimStart is 65 and m_length is cut to 15. With a trim length of 0.2 the trim start is
    // ignored too: the part runs from 60 for 20 s.
    const bool trimmed = m_input.trimLength >= kMinTrimLength;
    // A sheet's track lies inside a longer file: its trim counts from where the track begins.
    const double offset = std::isfinite(m_input.trimOffset) ? std::max(0.0, m_input.trimOffset) : 0.0;
    m_trimStart = offset + (trimmed && std::isfinite(m_input.trimStart) ? std::max(0.0, m_input.trimStart) : 0.0);
    // A duration of 0 means that it is not known, and then the start cannot be checked against it.
    if (duration > 0.0 && m_trimStart >= duration) {
        *error = tr("The trim of \"%1\" starts at %2 s, after the end of the source (%3 s).")
                     .arg(sourcePath())
                     .arg(m_trimStart)
                     .arg(duration);
        return false;
    }
    if (trimmed)
        m_length = duration > 0.0 ? std::min(m_input.trimLength, duration - m_trimStart) : m_input.trimLength;
    else
        m_length = duration > 0.0 ? duration - m_trimStart : duration;
    // Has to follow the choice of streams, because mainStart() may take the time of the first
    // picture.
    m_mainStart = mainStart();
    if (m_mainDisc)
        addDiscChapters(*m_mainDisc, m_main, m_mainStart);
    // Each file has its own first timestamp. If the main file begins at 1.4 and the extra one at
    // 0, a trim start of 10 gives 11.4 for video and 10 for audio.
    m_videoStart = m_mainStart + m_trimStart;
    m_audioStart = (m_extra ? startOf(m_extra) : m_mainStart) + m_trimStart;
    if (m_trimStart > 0.0) {
        seekToStart(m_main, m_videoStart, log);
        if (m_extra)
            seekToStart(m_extra, m_audioStart, log);
        // Takes seconds from the beginning of the source, unlike seekToStart(), which takes
        // timestamps of the file.
        startAtKeyFrameBefore(m_trimStart);
    }
    return true;
}

// A seek in a file without an index of key frames (MPEG transport and program streams) lands on
// any picture, and the decoder gives nothing until the next key frame: a trim or a seek between
// two lost its first pictures, or all of them. The key frame found first is taken when it is at
// or before seconds; else the search goes further back, doubling the step.
void MediaInputPart::startAtKeyFrameBefore(double seconds)
{
    constexpr double kStep = 1.0;
    constexpr int kMaxSteps = 6;
    constexpr int kMaxVideoPackets = 1000;
    if (!m_videoStream)
        return;
    const double base = av_q2d(m_videoStream->time_base);
    const AVRational rate = videoFrameRate();
    // Half a frame, 0.02 s at 25 fps, lets a key frame count as being at the start despite rounded
    // timestamps; 1 ms serves when the rate is not known.
    const double tolerance = rate.num > 0 ? 0.5 * av_q2d(av_inv_q(rate)) : 1e-3;
    const double latest = m_mainStart + seconds + tolerance;
    double seekedTo = seconds;
    // For a start of 100 s the search begins at 100, 99, 98, 96, 92, 84 and 68. For a start of 3 s
    // it begins at 3, 2, 1 and then at the first byte of the file, where it ends.
    for (int step = 0; step <= kMaxSteps; ++step) {
        std::deque<std::pair<AVPacket*, StreamKind>> kept;
        bool found = false;
        bool past = false;
        for (int video = 0; video < kMaxVideoPackets && !found && !past;) {
            AVPacket* packet = av_packet_alloc();
            StreamKind kind = NoStream;
            // The end of the file or a read error counts as having gone past: the seek may have
            // landed behind the last key frame, so an earlier start is still worth trying.
            if (!packet || readFromFiles(packet, &kind) < 0) {
                av_packet_free(&packet);
                past = true;
                break;
            }
            // Sound read on the way to the key frame is kept, or the part would begin with a gap
            // in it. Video before the key frame is dropped, since it cannot be decoded.
            if (kind != VideoStream) {
                kept.emplace_back(packet, kind);
                continue;
            }
            ++video;
            if (!(packet->flags & AV_PKT_FLAG_KEY)) {
                av_packet_free(&packet);
                continue;
            }
            const int64_t stamp = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
            // A key frame that is too late ends this try. At position 0 nothing earlier exists, so
            // the first key frame is taken even when it is late.
            if (stamp != AV_NOPTS_VALUE && stamp * base > latest && seekedTo > 0.0) {
                av_packet_free(&packet);
                past = true;
                break;
            }
            kept.emplace_back(packet, kind);
            found = true;
        }
        if (found) {
            // The packets now belong to m_pending, in the order they were read, with the key frame
            // last.
            for (auto& entry : kept)
                m_pending.push_back(entry);
            return;
        }
        for (auto& entry : kept)
            av_packet_free(&entry.first);
        // Without past, 1000 video packets went by with no key frame, so the stream probably marks
        // none and going further back would not help.
        if (!past || seekedTo <= 0.0)
            break;
        seekedTo = std::max(0.0, seconds - kStep * double(1 << step));
        seekReaders(seekedTo, seekedTo <= 0.0);
    }
    // No key frame to start from (a stream that marks none): decoding starts where the seek lands.
    seekReaders(seconds, false);
}

int MediaInputPart::chooseVideoStream(QStringList* log) const
{
    const int wanted = m_input.videoStreamId;
    if (wanted < 0)
        return -1;
    if (unsigned(wanted) < m_main->nb_streams && isPicture(m_main->streams[wanted]))
        return wanted;
    // The library's best stream may still be cover art or have no size, so it has to pass
    // isPicture() as well.
    const int best = av_find_best_stream(m_main, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (best >= 0 && isPicture(m_main->streams[best])) {
        log->append(tr("Video stream %1 not found; stream %2 is used.").arg(wanted).arg(best));
        return best;
    }
    return -1;
}

// The stream index in the file that holds it (m_extra set for an extra input), -1 for none,
// -2 when the extra input cannot be opened.
int MediaInputPart::chooseAudioStream(QStringList* log, QString* audioPath)
{
    const int wanted = m_input.audioStreamId;
    if (wanted < 0)
        return -1;
    // With extra inputs the wanted number is a place in extraInputs, not a stream index. The count
    // is capped at the array's size, so a larger count in the record cannot lead past its end.
    if (m_input.hasExtraInputs) {
        if (wanted >= std::min<int>(m_input.extraInputCount, CI_MAX_EXTRA_INPUTS)) {
            log->append(tr("Extra audio input %1 not found; no audio is written.").arg(wanted));
            return -1;
        }
        const CIExtraInput& extra = m_input.extraInputs[wanted];
        *audioPath = recordString(extra.filePath);
        QString error;
        if (!openFile(*audioPath, &m_extra, &error)) {
            log->append(error);
            return -2;
        }
        const int index = av_find_best_stream(m_extra, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        if (index < 0 || !isSound(m_extra->streams[index])) {
            log->append(tr("\"%1\" has no audio; no audio is written.").arg(localPath(*audioPath)));
            // Closing sets m_extra back to null. Later code takes an open m_extra to mean that the
            // sound comes from there.
            avformat_close_input(&m_extra);
            return -1;
        }
        log->append(tr("Audio from \"%1\".").arg(localPath(*audioPath)));
        return index;
    }
    if (unsigned(wanted) < m_main->nb_streams && isSound(m_main->streams[wanted]))
        return wanted;
    const int best = av_find_best_stream(m_main, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (best >= 0 && isSound(m_main->streams[best])) {
        log->append(tr("Audio stream %1 not found; stream %2 is used.").arg(wanted).arg(best));
        return best;
    }
    return -1;
}

AVCodecContext* MediaInputPart::openDecoder(AVStream* stream, int threadCount,
                                            QString* error) const
{
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) {
        *error = tr("No decoder for the %1 stream of \"%2\".")
                     .arg(QString::fromUtf8(avcodec_get_name(stream->codecpar->codec_id)),
                          sourcePath());
        return nullptr;
    }
    AVCodecContext* decoder = avcodec_alloc_context3(codec);
    if (!decoder) {
        *error = tr("Out of memory.");
        return nullptr;
    }
    // The result is looked at only after the fields below are set; avcodec_open2() is skipped when
    // the parameters could not be copied.
    int result = avcodec_parameters_to_context(decoder, stream->codecpar);
    // Gives the decoder the unit of the packet timestamps; like the thread settings, it has to be
    // set before the decoder is opened.
    decoder->pkt_timebase = stream->time_base;
    // 0 lets libavcodec choose the number of threads, and a negative count is treated the same
    // way.
    decoder->thread_count = std::max(0, threadCount);
    decoder->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    if (result >= 0)
        result = avcodec_open2(decoder, codec, nullptr);
    if (result < 0) {
        *error = tr("Could not open the %1 decoder for \"%2\": %3")
                     .arg(QString::fromUtf8(codec->name), sourcePath(), errorText(result));
        avcodec_free_context(&decoder);
        return nullptr;
    }
    return decoder;
}

// seconds is a timestamp of the file: 11.4 becomes a target of 11400000 microseconds. The target
// is also the upper limit, so the seek does not land after the start. Failure is only logged,
// because reading from the beginning still reaches the start.
void MediaInputPart::seekToStart(AVFormatContext* format, double seconds, QStringList* log)
{
    // The key frame at or before the start; the filters drop what comes before it.
    const int64_t target = int64_t(seconds * AV_TIME_BASE);
    if (avformat_seek_file(format, -1, INT64_MIN, target, target, 0) < 0)
        log->append(tr("Could not seek in \"%1\"; reading from its beginning.")
                        .arg(QString::fromUtf8(format->url)));
}

// Tries the disc's structure, then the container, then the length saved in the record. 0 means
// that none of them knows.
double MediaInputPart::sourceDuration() const
{
    // A disc title's timestamps may jump between cells; its structure gives the true length.
    if (m_discSeconds > 0.0)
        return m_discSeconds;
    if (m_main->duration != AV_NOPTS_VALUE && m_main->duration > 0)
        return m_main->duration / double(AV_TIME_BASE);
    return m_input.mediaInfo.duration > 0.0 ? m_input.mediaInfo.duration : 0.0;
}

double MediaInputPart::startOf(const AVFormatContext* format)
{
    if (!format || format->start_time == AV_NOPTS_VALUE)
        return 0.0;
    return format->start_time / double(AV_TIME_BASE);
}

bool MediaInputPart::isDiscSource() const
{
    return m_mainDisc != nullptr;
}

// The place of a sound track in the disc's own list, matched by stream id. Without such a list the
// stream index serves as rank; -1 means that the list does not name the stream.
int MediaInputPart::soundTrackRank(const AVStream* stream) const
{
    if (!m_mainDisc || m_mainDisc->soundTracks().empty())
        return stream->index;
    const std::vector<MediaDiscSource::SoundTrack>& tracks = m_mainDisc->soundTracks();
    for (size_t rank = 0; rank < tracks.size(); ++rank) {
        if (tracks[rank].streamId == stream->id)
            return int(rank);
    }
    return -1;
}

const AVFormatContext* MediaInputPart::mainFormat() const
{
    return m_main;
}

AVStream* MediaInputPart::videoStream() const
{
    return m_videoStream;
}

AVCodecContext* MediaInputPart::videoDecoder() const
{
    return m_videoDecoder;
}

AVStream* MediaInputPart::audioStream() const
{
    return m_audioStream;
}

AVCodecContext* MediaInputPart::audioDecoder() const
{
    return m_audioDecoder;
}

// An unknown aspect comes back as 0/1, so it is replaced by square pixels, which callers can
// multiply and divide by.
AVRational MediaInputPart::sampleAspect(const AVFrame* frame) const
{
    AVRational sar = av_guess_sample_aspect_ratio(m_main, m_videoStream, const_cast<AVFrame*>(frame));
    if (sar.num <= 0 || sar.den <= 0)
        sar = AVRational{ 1, 1 };
    return sar;
}

// The average rate comes first, then r_frame_rate. 0/1 means unknown, so callers must check num
// before they divide by the rate.
AVRational MediaInputPart::videoFrameRate() const
{
    if (!m_videoStream)
        return AVRational{ 0, 1 };
    AVRational rate = m_videoStream->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = m_videoStream->r_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = AVRational{ 0, 1 };
    return rate;
}

double MediaInputPart::videoStart() const
{
    return m_videoStart;
}

double MediaInputPart::audioStart() const
{
    return m_audioStart;
}

// Also true without a trim length when the part begins inside the file, as a sheet's later tracks
// do.
bool MediaInputPart::isTrimmed() const
{
    return m_input.trimLength >= kMinTrimLength || m_trimStart > 0.0;
}

bool MediaInputPart::cutsSource() const
{
    // A length saved with a row may be rounded; no picture is as short as this.
    constexpr double kLengthTolerance = 1e-3;
    if (m_trimStart > 0.0)
        return true;
    const double duration = sourceDuration();
    // A saved length of 80 for a source of 80.0004 s does not count as a cut. With an unknown
    // duration only the start can tell, so the answer is no.
    return isTrimmed() && duration > 0.0 && m_length < duration - kLengthTolerance;
}

double MediaInputPart::length() const
{
    return m_length;
}

// A duration the library estimated from the bit rate is a guess and does not count as known; a
// trim length or a disc's structure does.
bool MediaInputPart::isLengthKnown() const
{
    if (m_input.trimLength >= kMinTrimLength || m_discSeconds > 0.0)
        return true;
    return m_main && m_main->duration != AV_NOPTS_VALUE && m_main->duration > 0
        && m_main->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE;
}

// The packet's contents move to the caller, who has to unref them; only the empty AVPacket that
// held them is freed here.
int MediaInputPart::read(AVPacket* packet, StreamKind* kind)
{
    if (!m_pending.empty()) {
        av_packet_move_ref(packet, m_pending.front().first);
        *kind = m_pending.front().second;
        av_packet_free(&m_pending.front().first);
        m_pending.pop_front();
        return 0;
    }
    return readFromFiles(packet, kind);
}

int MediaInputPart::readFromFiles(AVPacket* packet, StreamKind* kind)
{
    *kind = NoStream;
    for (;;) {
        // The file that is behind in time goes next, so that the streams stay interleaved.
        Demuxer* next = nullptr;
        // With the main file at 4.2 s and the extra one at 3.9 s, the extra one is read next.
        // Equal times go to the reader that comes first.
        for (int i = 0; i < m_readerCount; ++i) {
            Demuxer& reader = m_readers[i];
            if (!reader.finished && (!next || reader.lastSeconds < next->lastSeconds))
                next = &reader;
        }
        if (!next)
            return AVERROR_EOF;
        const int result = av_read_frame(next->format, packet);
        if (result == AVERROR(EAGAIN))
            continue;
        // Only this reader is done; the others go on, and the caller gets AVERROR_EOF once none is
        // left.
        if (result == AVERROR_EOF) {
            next->finished = true;
            continue;
        }
        if (result < 0)
            return result;
        const bool other = std::find(next->otherIndexes.begin(), next->otherIndexes.end(),
                                     packet->stream_index) != next->otherIndexes.end();
        // The discard setting does not keep out everything: a demuxer may still return such
        // packets or find new streams while reading, so unwanted ones are dropped here.
        if (packet->stream_index != next->videoIndex && packet->stream_index != next->audioIndex
            && !other) {
            av_packet_unref(packet);
            continue;
        }
        const AVStream* stream = next->format->streams[packet->stream_index];
        // dts comes first because it rises steadily, while pts jumps back and forth where pictures
        // are stored out of order.
        const int64_t time = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
        if (time != AV_NOPTS_VALUE)
            next->lastSeconds = time * av_q2d(stream->time_base);
        *kind = packet->stream_index == next->videoIndex ? VideoStream
              : packet->stream_index == next->audioIndex ? AudioStream
                                                         : OtherStream;
        return 0;
    }
}

// Counts from the beginning of the source, not from the trim start. The decoders are not flushed
// here; pictureAt() does that for its own.
bool MediaInputPart::seekTo(double seconds)
{
    return seekReaders(std::max(0.0, seconds), false);
}

// Moves the readers to the same position, counted from each file's own start. Waiting packets
// belong to the old position and go first. If one reader cannot seek, the others are still moved
// and the result is false.
bool MediaInputPart::seekReaders(double seconds, bool fromFirstByte)
{
    dropPending();
    bool ok = true;
    for (int i = 0; i < m_readerCount; ++i) {
        Demuxer& reader = m_readers[i];
        const double start = (reader.format == m_main ? m_mainStart : startOf(reader.format)) + seconds;
        // The first byte is reached by a byte seek, since a seek by time may land later in a file
        // without an index. Formats that do not allow byte seeks, or fail at them, are sought by
        // time.
        const bool atFirstByte = fromFirstByte && !(reader.format->iformat->flags & AVFMT_NO_BYTE_SEEK)
            && avformat_seek_file(reader.format, -1, 0, 0, 0, AVSEEK_FLAG_BYTE) >= 0;
        const int64_t target = int64_t(start * AV_TIME_BASE);
        if (!atFirstByte && avformat_seek_file(reader.format, -1, INT64_MIN, target, target, 0) < 0)
            ok = false;
        // A reader that had reached its end is read again after a seek, and lastSeconds starts
        // from the new position so that the choice between files stays right.
        reader.finished = false;
        reader.lastSeconds = start;
    }
    return ok;
}

double MediaInputPart::fileStart() const
{
    return m_mainStart;
}

// Streams of the main file share the video's start; only sound from an extra file has a start of
// its own.
double MediaInputPart::partStartOf(const AVStream* stream) const
{
    return m_extra && stream == m_audioStream ? m_audioStart : m_videoStart;
}

// Call it after openStreams(), which sets up the readers. Packets of the streams added here come
// out of read() as OtherStream.
void MediaInputPart::keepStreams(const std::vector<int>& indexes)
{
    if (!m_main)
        return;
    Demuxer* mainReader = nullptr;
    for (int i = 0; i < m_readerCount; ++i) {
        if (m_readers[i].format == m_main)
            mainReader = &m_readers[i];
    }
    if (!mainReader) {
        // Only the extra file was read so far: the main one comes in for these streams.
        if (m_readerCount >= 2)
            return;
        mainReader = &m_readers[m_readerCount++];
        mainReader->format = m_main;
        // The new reader has to begin at the same trim start as the extra file's reader.
        if (m_trimStart > 0.0) {
            QStringList ignored;
            seekToStart(m_main, m_videoStart, &ignored);
        }
    }
    for (int index : indexes) {
        // The chosen video and audio streams are delivered already and keep their kind, so they
        // are passed over like indexes outside the file.
        if (index < 0 || unsigned(index) >= m_main->nb_streams || index == mainReader->videoIndex
            || index == mainReader->audioIndex)
            continue;
        m_main->streams[index]->discard = AVDISCARD_DEFAULT;
        mainReader->otherIndexes.push_back(index);
    }
}

// Drops video up to the first key frame and leaves the packets from there in m_pending. With
// moveStart the part's start moves to that key frame, and shift tells by how much.
bool MediaInputPart::startAtVideoKeyFrame(bool moveStart, double* shift, QString* error)
{
    *shift = 0.0;
    if (!m_videoStream)
        return true;
    // Kept apart from m_pending, because read() takes from there first and would hand the same
    // packet back without end.
    std::deque<std::pair<AVPacket*, StreamKind>> kept;
    for (;;) {
        AVPacket* packet = av_packet_alloc();
        if (!packet) {
            *error = tr("Out of memory.");
            break;
        }
        StreamKind kind = NoStream;
        const int result = read(packet, &kind);
        if (result < 0) {
            av_packet_free(&packet);
            *error = result == AVERROR_EOF
                ? tr("The video of \"%1\" has no key frame to start from.").arg(sourcePath())
                : tr("Could not read \"%1\": %2").arg(sourcePath(), errorText(result));
            break;
        }
        if (kind != VideoStream) {
            kept.emplace_back(packet, kind);
            continue;
        }
        if (!(packet->flags & AV_PKT_FLAG_KEY)) {
            av_packet_free(&packet);
            continue;
        }
        const int64_t time = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        if (moveStart && time != AV_NOPTS_VALUE) {
            // With a start of 11.4 and a key frame at 10.4, shift is 1: both starts move back by 1
            // s and a length of 30 becomes 31. A key frame after the start gives a negative shift
            // and a shorter part. A length of 0 means unknown and stays 0.
            const double key = time * av_q2d(m_videoStream->time_base);
            *shift = m_videoStart - key;
            m_videoStart = key;
            m_audioStart -= *shift;
            if (m_length > 0.0)
                m_length = std::max(0.0, m_length + *shift);
        }
        kept.emplace_back(packet, kind);
        // Appending keeps the reading order, since packets left by an earlier search end with a
        // key frame and m_pending is therefore empty again here.
        for (auto& entry : kept)
            m_pending.push_back(entry);
        return true;
    }
    for (auto& entry : kept)
        av_packet_free(&entry.first);
    return false;
}

void MediaInputPart::dropPending()
{
    for (auto& entry : m_pending)
        av_packet_free(&entry.first);
    m_pending.clear();
}

// A disc title's cells carry sound muxed ahead of its pictures: its time line starts with the
// first picture, as a player shows it.
double MediaInputPart::mainStart() const
{
    // Without a video stream that has a start time, the container's start is used, as it is for
    // plain files.
    if (!m_discSources.empty() && m_videoStream && m_videoStream->start_time != AV_NOPTS_VALUE)
        return m_videoStream->start_time * av_q2d(m_videoStream->time_base);
    return startOf(m_main);
}

// Leaves the picture at seconds, counted from the beginning of the source, in picture; packet is
// only working space. It moves the same readers that read() uses, so reading goes on from there
// afterwards.
bool MediaInputPart::pictureAt(double seconds, int maxPictures, AVPacket* packet, AVFrame* picture)
{
    if (!m_videoDecoder)
        return false;
    if (seekTo(seconds)) {
        // The search leaves the key frame first among the video packets for the decoder. Flushing
        // drops pictures from the old position and lets a decoder that was drained take packets
        // again. If the seek failed, decoding goes on where it was.
        startAtKeyFrameBefore(seconds);
        avcodec_flush_buffers(m_videoDecoder);
    }
    AVFrame* next = av_frame_alloc();
    if (!next)
        return false;
    const bool got = decodePictureAt(seconds, maxPictures, packet, picture, next);
    av_frame_free(&next);
    return got;
}

bool MediaInputPart::decodePictureAt(double seconds, int maxPictures, AVPacket* packet,
                                     AVFrame* picture, AVFrame* next)
{
    const AVRational rate = videoFrameRate();
    // At 25 fps this is 0.02 s: asked for 9.99, the picture at 9.96 is passed over and the one at
    // 10.00 is taken.
    const double halfFrame = rate.num > 0 ? 0.5 * rate.den / rate.num : 0.02;
    const double timeBase = av_q2d(m_videoStream->time_base);
    av_frame_unref(picture);
    bool got = false;
    int decoded = 0;
    bool draining = false;
    while (true) {
        const int result = avcodec_receive_frame(m_videoDecoder, next);
        if (result == 0) {
            // The latest picture is kept: at the source's end it is the one looked at.
            av_frame_unref(picture);
            av_frame_move_ref(picture, next);
            got = true;
            const int64_t pts = picture->best_effort_timestamp;
            // A picture without a timestamp counts as the one asked for, since nothing can tell
            // whether it is too early.
            const double time = pts == AV_NOPTS_VALUE ? seconds : pts * timeBase - m_mainStart;
            // maxPictures bounds the work: after that many early pictures the latest one is
            // accepted.
            if (time >= seconds - halfFrame || ++decoded >= maxPictures)
                return true;
            continue;
        }
        // While draining, or after a decoding error, no further input helps. The latest picture is
        // the result if there was one.
        if (result != AVERROR(EAGAIN) || draining)
            return got;
        StreamKind kind = NoStream;
        if (read(packet, &kind) < 0) {
            // The end of the source: the pictures the decoder still holds.
            draining = true;
            // A null packet makes the decoder give out the pictures it holds back. It accepts no
            // more packets after that until it is flushed.
            avcodec_send_packet(m_videoDecoder, nullptr);
            continue;
        }
        // The decoder has just asked for input, so it has room for the packet. One it rejects is
        // skipped, and the loop goes on with the next.
        if (kind == VideoStream)
            avcodec_send_packet(m_videoDecoder, packet);
        av_packet_unref(packet);
    }
}
