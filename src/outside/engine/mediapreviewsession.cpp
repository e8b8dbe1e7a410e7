#include "engine/mediapreviewsession_p.h"

#include "engine/mediadecoderfiller_p.h"
#include "engine/mediafilterbuilder.h"
#include "engine/mediarotation_p.h"
#include "engine/mediafiltergraph_p.h"
#include "engine/mediahdr_p.h"
#include "engine/mediasubtitlepictures_p.h"
#include "engine/mediainputpart_p.h"
#include "engine/mediapicturescaler_p.h"
#include "engine/mediapreviewaudio_p.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
}

namespace {

using Clock = std::chrono::steady_clock;

// Decoded pictures kept ahead of the clock; a few more while the sound needs feeding.
constexpr std::size_t kMinQueued = 3;
constexpr std::size_t kMaxQueued = 24;
// Sound decoded before a seek's target, so that the decoder has settled when the target comes.
constexpr double kAudioSettle = 0.25;
// Sound kept ahead of the device, and for a silent audio-only preview the reading lead.
constexpr double kAudioAhead = 0.5;
// Late pictures dropped in a row before one is shown anyway, so that a slow machine still
// sees the picture move.
constexpr int kMaxDroppedInRow = 12;
// An input that ends this much before its length has been cut short.
constexpr double kEarlyEndTolerance = 0.5;
constexpr int kMaxDamagedFrames = 64;
// How far a key-frame seek reads on, without decoding, looking for the key frames around it.
constexpr int kMaxScannedPackets = 20000;
// Rounds of fillers for one awaited picture; a decoder that still holds it back (it waits for
// a key frame, say) is left to hand it out in its own time.
constexpr int kMaxFillerRounds = 2;
// The rendered picture is small: a few threads scale it, more only cost their start.
constexpr int kRenderThreads = 2;
constexpr auto kIdleWait = std::chrono::milliseconds(20);
// While the clock waits for the sound device to start; the device is sampled every 10 ms.
constexpr auto kHeldWait = std::chrono::milliseconds(3);
constexpr auto kSoundStartLimit = std::chrono::seconds(3);
// How fast the clock is drawn towards the sound (seconds per second), and how far apart they
// may be before the clock is set to the sound.
constexpr double kClockPull = 0.1;
constexpr double kMaxClockError = 0.15;
constexpr auto kPresenceInterval = std::chrono::seconds(1);

QString errorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof(text));
    return QString::fromUtf8(text);
}

QImage imageOfBgra(const AVFrame* frame)
{
    QImage image(frame->width, frame->height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const int bytes = frame->width * 4;
    for (int y = 0; y < frame->height; ++y)
        std::memcpy(image.scanLine(y), frame->data[0] + std::ptrdiff_t(y) * frame->linesize[0],
                    size_t(bytes));
    return image;
}

} // namespace

void MediaPreviewSession::OwnedRecord::assign(const CIInput& input)
{
    if (!record)
        record = std::make_unique<CIInput>();
    std::memcpy(record.get(), &input, sizeof(CIInput));
    const char* file = MediaFilterBuilder::watermarkFile(input);
    watermarkFile = file ? QByteArray(file) : QByteArray();
    MediaFilterBuilder::setWatermarkFile(*record, file ? watermarkFile.constData() : nullptr);
}

MediaPreviewSession::MediaPreviewSession(const CIInput& input, const Sizes& sizes,
                                         MediaPreviewAudio* audio, const Reports& reports)
    : m_sizes(sizes)
    , m_audio(audio)
    , m_reports(reports)
    , m_renderView(sizes.render)
    , m_scaler(std::make_unique<MediaPictureScaler>())
{
    m_opened.assign(input);
    m_edits.assign(input);
}

MediaPreviewSession::~MediaPreviewSession()
{
    stop();
    clearQueue();
    m_render.reset();
    m_audioFilters.reset();
    m_subtitlePictures.reset();
    av_frame_free(&m_lastShown);
    av_frame_free(&m_shownSource);
    av_frame_free(&m_shownRender);
    av_frame_free(&m_filtered);
    av_frame_free(&m_decoded);
    av_packet_free(&m_packet);
    m_part.reset();
}

bool MediaPreviewSession::open(QStringList* notes, QString* error)
{
    m_packet = av_packet_alloc();
    m_decoded = av_frame_alloc();
    m_filtered = av_frame_alloc();
    if (!m_packet || !m_decoded || !m_filtered) {
        *error = tr("Out of memory.");
        return false;
    }
    // Without a device the sound of a picture source is not decoded at all; an audio-only
    // source is still read for its timing.
    const CIInput& record = *m_opened.record;
    const bool pictureExpected = record.mediaInfo.hasVideo && record.videoStreamId >= 0;
    const bool wantAudio = m_audio || !pictureExpected;
    m_part = std::make_unique<MediaInputPart>(record, &m_control);
    if (!m_part->open(true, wantAudio, 0, notes, error)) {
        if (wantAudio || !QFileInfo::exists(m_part->presencePath()))
            return false;
        // The record promised a picture the file does not have: its sound it is.
        m_part = std::make_unique<MediaInputPart>(record, &m_control);
        notes->clear();
        if (!m_part->open(true, true, 0, notes, error))
            return false;
    }
    m_localPath = m_part->sourcePath();
    // Found while the source is there: a disc's own folder, which goes when the disc does.
    m_presencePath = m_part->presencePath();
    m_location = m_part->sourceLocation();
    m_fileStart = m_part->fileStart();
    m_rangeStart = std::max(0.0, m_part->videoStart() - m_fileStart);
    const double length = m_part->length();
    m_rangeEnd = length > 0.0 ? m_rangeStart + length : std::numeric_limits<double>::infinity();
    const AVRational rate = m_part->videoFrameRate();
    if (rate.num > 0 && rate.den > 0)
        m_period = av_q2d(av_inv_q(rate));
    // Where the decoded streams say they end, to tell a cut-short file from a finished one.
    double end = 0.0;
    for (const AVStream* stream : { m_part->videoStream(), m_part->audioStream() }) {
        if (stream && stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
            const double start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time * av_q2d(stream->time_base) : m_fileStart;
            end = std::max(end, start + stream->duration * av_q2d(stream->time_base) - m_fileStart);
        }
    }
    m_sourceEnd = end > 0.0 ? std::min(end, m_rangeEnd) : (std::isfinite(m_rangeEnd) ? m_rangeEnd : 0.0);
    m_position.store(m_rangeStart);
    m_clockBase = m_rangeStart;
    m_discardBefore = m_rangeStart - m_period / 2.0;
    if (hasVideo()) {
        m_filler = std::make_unique<MediaDecoderFiller>(m_part->videoStream(), m_part->videoDecoder());
        m_turn = MediaRotation::clockwiseTurn(m_part->videoStream());
        chooseSubtitleBurn();
    }
    awaitTarget();
    return true;
}

// The edits' subtitles to burn in; the decoded pictures stay while the stream does.
void MediaPreviewSession::chooseSubtitleBurn()
{
    QStringList notes;
    const MediaSubtitleBurn burn = MediaSubtitleBurn::of(*m_edits.record, *m_part, &notes);
    const bool changed = burn.pictureStream != m_subtitleBurn.pictureStream
        || burn.forcedOnly != m_subtitleBurn.forcedOnly || burn.textFile != m_subtitleBurn.textFile
        || burn.textStream != m_subtitleBurn.textStream;
    if (!changed)
        return;
    for (const QString& note : qAsConst(notes))
        log(note);
    m_subtitleBurn = burn;
    m_subtitlePictures.reset();
    if (!burn.pictureStream)
        return;
    m_subtitlePictures = std::make_unique<MediaSubtitlePictures>(*m_opened.record, burn.pictureStream, burn.forcedOnly,
                                                                 &m_control);
    QString error;
    if (!m_subtitlePictures->open(&error)) {
        log(tr("%1 No subtitles are burned in.").arg(error));
        m_subtitlePictures.reset();
        return;
    }
    m_subtitlePictures->restartAt(m_position.load());
}

void MediaPreviewSession::start()
{
    m_thread = std::thread([this] { run(); });
}

bool MediaPreviewSession::hasVideo() const
{
    return m_part && m_part->videoDecoder();
}

bool MediaPreviewSession::hasAudio() const
{
    return m_part && m_part->audioDecoder();
}

double MediaPreviewSession::rangeStart() const
{
    return m_rangeStart;
}

double MediaPreviewSession::rangeEnd() const
{
    return m_rangeEnd;
}

double MediaPreviewSession::position() const
{
    // A seek asked but not yet begun is where the preview is going: a step from the position
    // counts from there, so that keys pressed quickly one after the other add up.
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_requests.seek)
            return std::max(m_rangeStart, m_requests.seekTo);
    }
    return m_position.load();
}

void MediaPreviewSession::setPlaying(bool playing)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.playing = playing;
    }
    m_wake.notify_all();
}

void MediaPreviewSession::showNext()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_requests.next;
    }
    m_wake.notify_all();
}

void MediaPreviewSession::seek(double seconds, void* cookie, bool withCookie, bool fast)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A newer seek replaces one not yet done; its cookie is answered all the same.
        if (m_requests.seek && m_requests.withCookie && !withCookie) {
            cookie = m_requests.cookie;
            withCookie = true;
        }
        m_requests.seek = true;
        m_requests.seekTo = std::isfinite(seconds) ? seconds : 0.0;
        m_requests.cookie = cookie;
        m_requests.withCookie = withCookie;
        m_requests.fast = fast;
        m_requests.next = 0;
    }
    m_wake.notify_all();
}

void MediaPreviewSession::setEdits(const CIInput& edits)
{
    auto owned = std::make_unique<OwnedRecord>();
    owned->assign(edits);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.edits = std::move(owned);
    }
    m_wake.notify_all();
}

void MediaPreviewSession::setRenderSize(const QSize& view)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.resize = true;
        m_requests.renderSize = view.isEmpty() ? m_sizes.render : view;
    }
    m_wake.notify_all();
}

void MediaPreviewSession::snap()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.snap = true;
    }
    m_wake.notify_all();
}

void MediaPreviewSession::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.stop = true;
    }
    m_control.cancel();
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

bool MediaPreviewSession::originalPicture(QImage& image)
{
    AVFrame* frame = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_pictureMutex);
        if (m_shownSource)
            frame = av_frame_clone(m_shownSource);
    }
    if (!frame) {
        image = QImage();
        return false;
    }
    // The sizes are upright, as the source is listed and shown; the picture is scaled as
    // stored, then turned.
    QSize size = m_sizes.source;
    if (size.isEmpty())
        size = m_sizes.decode;
    if (size.isEmpty())
        size = MediaRotation::shownSize(QSize(frame->width, frame->height), m_turn);
    const QImage stored = m_scaler->scaled(frame, MediaRotation::shownSize(size, m_turn));
    image = MediaRotation::upright(stored, m_turn);
    av_frame_free(&frame);
    return !image.isNull();
}

bool MediaPreviewSession::renderPicture(QImage& image)
{
    AVFrame* frame = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_pictureMutex);
        if (m_shownRender)
            frame = av_frame_clone(m_shownRender);
    }
    if (!frame) {
        image = QImage();
        return false;
    }
    image = imageOfBgra(frame);
    av_frame_free(&frame);
    return !image.isNull();
}

bool MediaPreviewSession::hasPicture() const
{
    std::lock_guard<std::mutex> lock(m_pictureMutex);
    return m_shownSource != nullptr;
}

bool MediaPreviewSession::snapshotPicture(QImage& image) const
{
    std::lock_guard<std::mutex> lock(m_pictureMutex);
    image = m_snapshot;
    return !image.isNull();
}

double MediaPreviewSession::pictureTime() const
{
    std::lock_guard<std::mutex> lock(m_pictureMutex);
    return m_shownTime;
}

// The thread: requests first, in the order a person makes them, then a step of playing.
void MediaPreviewSession::run()
{
    for (;;) {
        Requests requests;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!(m_playing && !m_done))
                m_wake.wait(lock, [this] { return hasRequests(); });
            requests.stop = m_requests.stop;
            requests.playing = m_requests.playing;
            requests.next = std::exchange(m_requests.next, 0);
            requests.seek = std::exchange(m_requests.seek, false);
            requests.seekTo = m_requests.seekTo;
            // From here until the seek lands, position() answers its target.
            if (requests.seek)
                m_position.store(std::max(m_rangeStart, requests.seekTo));
            requests.cookie = m_requests.cookie;
            requests.withCookie = m_requests.withCookie;
            requests.fast = m_requests.fast;
            requests.edits = std::move(m_requests.edits);
            requests.resize = std::exchange(m_requests.resize, false);
            requests.renderSize = m_requests.renderSize;
            requests.snap = std::exchange(m_requests.snap, false);
        }
        if (requests.stop)
            return;
        // Playing or paused first: edits that come with a pause are shown on the paused picture.
        if (requests.playing != m_playing) {
            m_playing = requests.playing;
            if (m_playing) {
                restartClock(m_position.load());
                m_showNextDue = true;
                m_soundWaiting = false;
                m_soundFollowed = false;
            }
            else
                m_clockBase = m_position.load();
        }
        if (requests.edits)
            takeEdits(std::move(requests.edits));
        if (requests.resize && requests.renderSize != m_renderView) {
            m_renderView = requests.renderSize;
            m_renderDirty = true;
            if (!m_playing && !m_done)
                rerender();
        }
        if (requests.snap)
            takeSnapshot();
        if (m_done)
            continue;
        if (requests.seek)
            doSeek(requests.seekTo, requests.cookie, requests.withCookie, requests.fast);
        for (int i = 0; i < requests.next && !m_done; ++i)
            nextPicture();
        if (m_playing && !m_done)
            playOnce();
    }
}

bool MediaPreviewSession::hasRequests() const
{
    return m_requests.stop || m_requests.next > 0 || m_requests.seek || m_requests.edits
        || m_requests.resize || m_requests.snap || m_requests.playing != m_playing;
}

void MediaPreviewSession::waitUntil(Clock::time_point deadline)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_wake.wait_until(lock, deadline, [this] { return hasRequests(); });
}

void MediaPreviewSession::takeEdits(std::unique_ptr<OwnedRecord> edits)
{
    const bool volumeChanged = edits->record->effect.volume != m_edits.record->effect.volume;
    m_edits.assign(*edits->record);
    m_renderDirty = true;
    if (hasVideo())
        chooseSubtitleBurn();
    if (volumeChanged)
        m_audioDirty = true;
    if (!m_playing && !m_done)
        rerender();
}

// One step of playing: show the picture that is due, or decode ahead, or wait for either.
void MediaPreviewSession::playOnce()
{
    resumeAfterKeyFrame(false);
    if ((m_lastPresence + kPresenceInterval) < Clock::now() && !checkSourceThere())
        return;
    const double now = clockNow();
    if (hasVideo()) {
        if (!m_clockHeld && !m_queue.empty() && m_queue.front().time <= now) {
            // Whether the one after it is due too decides whether this one is too late.
            if (m_queue.size() < 2 && !m_inputEnded && !m_videoEnded) {
                readOne();
                return;
            }
            if (!m_showNextDue && m_queue.size() >= 2 && m_queue[1].time <= now
                && m_droppedInRow < kMaxDroppedInRow) {
                av_frame_free(&m_queue.front().frame);
                m_queue.pop_front();
                ++m_droppedInRow;
                return;
            }
            Queued due = m_queue.front();
            m_queue.pop_front();
            m_droppedInRow = 0;
            const bool first = std::exchange(m_showNextDue, false);
            present(due.frame, due.time, false);
            av_frame_free(&due.frame);
            // Without sound to follow, the clock starts with the first picture: decoding it
            // after a start or a seek takes longer than a frame, and the ones after it would
            // all be late.
            if (first && !m_clockFromSound)
                restartClock(due.time);
            return;
        }
        const bool soundHungry = m_audio && hasAudio() && !m_audioEnded && m_audio->bufferedSeconds() < kAudioAhead;
        if (!m_inputEnded && (m_queue.size() < kMinQueued || (soundHungry && m_queue.size() < kMaxQueued))) {
            readOne();
            return;
        }
        if (m_queue.empty() && (m_inputEnded || m_videoEnded)) {
            finish(m_error);
            return;
        }
        reportPosition(std::min(now, m_queue.empty() ? now : m_queue.front().time), false);
        Clock::time_point deadline = Clock::now() + kIdleWait;
        if (m_clockHeld) {
            deadline = Clock::now() + kHeldWait;
        } else if (!m_queue.empty()) {
            const double wait = m_queue.front().time - now;
            deadline = Clock::now() + std::chrono::microseconds(int64_t(std::clamp(wait, 0.0, 0.02) * 1e6));
        }
        waitUntil(deadline);
        return;
    }

    // Sound only: read ahead of the clock, and end when the clock has passed the last sound.
    const bool behind = m_audio ? m_audio->bufferedSeconds() < kAudioAhead : m_audioReached < now + kAudioAhead;
    if (!m_inputEnded && !m_audioEnded && behind) {
        readOne();
        return;
    }
    const double position = std::min(now, std::max(m_audioReached, m_rangeStart));
    m_position.store(position);
    reportPosition(position, false);
    const bool soundOut = !m_audio || m_audio->bufferedSeconds() <= 0.0;
    if ((m_inputEnded || m_audioEnded) && soundOut && now >= m_audioReached - (m_audio ? 0.25 : 0.0)) {
        finish(m_error);
        return;
    }
    waitUntil(Clock::now() + kIdleWait);
}

// The next picture in order, decoding as far as needed; false at the end.
bool MediaPreviewSession::nextPicture()
{
    if (!hasVideo())
        return false;
    resumeAfterKeyFrame(true);
    while (m_queue.empty() && !m_inputEnded && !m_videoEnded && !m_control.isCanceled())
        readOne();
    if (m_queue.empty())
        return false;
    Queued next = m_queue.front();
    m_queue.pop_front();
    present(next.frame, next.time, true);
    av_frame_free(&next.frame);
    if (m_playing)
        restartClock(next.time);
    return true;
}

void MediaPreviewSession::doSeek(double target, void* cookie, bool withCookie, bool fast)
{
    double last = std::isfinite(m_rangeEnd) ? m_rangeEnd - m_period : target;
    if (m_sourceEnd > 0.0)
        last = std::min(last, m_sourceEnd - m_period);
    target = std::max(m_rangeStart, std::min(target, std::max(m_rangeStart, last)));
    bool keyFrameAlone = false;
    if (fast && hasVideo()) {
        keyFrameAlone = seekToKeyFrameNear(target);
    } else if (canDecodeForwardTo(target)) {
        decodeForwardTo(target);
    } else {
        seekDemuxerTo(target);
    }
    bool shown = false;
    if (hasVideo())
        shown = nextPicture();
    m_decoderDrained = keyFrameAlone;
    if (!shown)
        m_position.store(target);
    restartClock(m_position.load());
    m_showNextDue = true;
    m_soundWaiting = false;
    m_soundFollowed = false;
    reportPosition(m_position.load(), true);
    if (withCookie && m_reports.seekDone)
        m_reports.seekDone(cookie);
}

// A target a little ahead, past the key frame a seek would land on, is reached sooner by
// decoding on from where the decoder is.
bool MediaPreviewSession::canDecodeForwardTo(double target) const
{
    if (!hasVideo() || m_inputEnded || m_videoEnded || m_decoderDrained
        || target <= m_position.load() + m_period / 2.0)
        return false;
    AVStream* stream = m_part->videoStream();
    const double base = av_q2d(stream->time_base);
    if (base <= 0.0)
        return false;
    const int64_t at = int64_t(std::floor((target + m_fileStart) / base));
    const AVIndexEntry* key = avformat_index_get_entry_from_timestamp(stream, at, AVSEEK_FLAG_BACKWARD);
    if (!key || key->timestamp == AV_NOPTS_VALUE)
        return false;
    const double keyTime = key->timestamp * base - m_fileStart;
    return keyTime <= m_videoReached - 2.0 * m_period;
}

// A picture while the slider is dragged: the key frame is the one picture there that needs no
// other decoded before it, so it comes at the cost of one picture, wherever the target lies.
// True when the key frame was decoded alone, leaving the decoder drained (m_decoderDrained).
bool MediaPreviewSession::seekToKeyFrameNear(double target)
{
    const double key = nearestKeyFrame(target);
    if (std::isnan(key)) {
        seekDemuxerTo(target);
        return false;
    }
    // A quarter frame past the key frame: the demuxer lands on it, and it is the first
    // picture shown from there.
    seekDemuxerTo(key + m_period / 4.0);
    if (decodeKeyFrameAlone())
        return true;
    seekDemuxerTo(key + m_period / 4.0);
    return false;
}

// Sends the first video packet from where the demuxer stands (the key frame it landed on) and
// drains the decoder, so that the picture comes out without the packets after it that the
// decoder's reordering and threads would otherwise wait for. False when no picture came.
bool MediaPreviewSession::decodeKeyFrameAlone()
{
    AVCodecContext* decoder = m_part->videoDecoder();
    bool sent = false;
    for (int i = 0; i < kMaxScannedPackets && !sent && !m_control.isCanceled(); ++i) {
        MediaInputPart::StreamKind kind = MediaInputPart::NoStream;
        if (m_part->read(m_packet, &kind) < 0)
            break;
        if (kind == MediaInputPart::VideoStream) {
            decoder->skip_frame = AVDISCARD_DEFAULT;
            sent = avcodec_send_packet(decoder, m_packet) >= 0;
        }
        av_packet_unref(m_packet);
    }
    if (!sent)
        return false;
    avcodec_send_packet(decoder, nullptr);
    receiveVideo();
    avcodec_flush_buffers(decoder);
    return !m_queue.empty();
}

// After a key frame decoded alone the decoder holds no pictures to go on from: going on starts
// again at the picture shown, exactly, the next one when stepping.
void MediaPreviewSession::resumeAfterKeyFrame(bool step)
{
    if (!std::exchange(m_decoderDrained, false))
        return;
    const double at = m_position.load();
    seekDemuxerTo(step ? at + m_period : at);
}

// The key frame nearest to target within the range, found by reading packets without decoding
// them from the key frame at or before target to the one after it; NaN when there is none.
// The packets tell the times the pictures are shown at, which an index need not (MP4's holds
// decoding times; Matroska's may not be read yet).
double MediaPreviewSession::nearestKeyFrame(double target)
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    if (!m_part->seekTo(target))
        return none;
    m_part->startAtKeyFrameBefore(target);
    const double base = av_q2d(m_part->videoStream()->time_base);
    const double first = m_rangeStart - m_period / 2.0;
    const double last = m_rangeEnd - m_period / 2.0;
    double before = none;
    double after = none;
    for (int i = 0; i < kMaxScannedPackets && !m_control.isCanceled(); ++i) {
        MediaInputPart::StreamKind kind = MediaInputPart::NoStream;
        if (m_part->read(m_packet, &kind) < 0)
            break;
        const bool video = kind == MediaInputPart::VideoStream;
        const bool key = video && (m_packet->flags & AV_PKT_FLAG_KEY);
        const int64_t stamp = m_packet->pts != AV_NOPTS_VALUE ? m_packet->pts : m_packet->dts;
        av_packet_unref(m_packet);
        if (!video || stamp == AV_NOPTS_VALUE)
            continue;
        const double time = stamp * base - m_fileStart;
        if (time >= last)
            break;
        if (key && time >= first) {
            if (time <= target + m_period / 2.0) {
                before = time;
            } else {
                after = time;
                break;
            }
        }
        // A key frame further on would lie further from the target than the one before it.
        if (!std::isnan(before) && time - target > target - before)
            break;
    }
    if (std::isnan(before))
        return after;
    if (std::isnan(after) || target - before <= after - target)
        return before;
    return after;
}

void MediaPreviewSession::decodeForwardTo(double target)
{
    m_discardBefore = target - m_period / 2.0;
    while (!m_queue.empty() && m_queue.front().time < m_discardBefore) {
        av_frame_free(&m_queue.front().frame);
        m_queue.pop_front();
    }
    // The sound between here and there is not to be heard.
    if (m_audio)
        m_audio->clear();
    m_position.store(target);
    if (m_queue.empty())
        awaitTarget();
}

void MediaPreviewSession::seekDemuxerTo(double target)
{
    m_decoderDrained = false;
    clearQueue();
    flushDecoders();
    m_audioFilters.reset();
    // Filters that keep frames or follow the time line (deinterlacing, the watermark's and the
    // 3D views' joins) start again; the others serve on.
    const CIInput& edits = *m_edits.record;
    if (edits.effect.deinterlace || MediaFilterBuilder::hasWatermark(edits) || (edits.flags & CI_FLAG_3D)
        || m_subtitlePictures)
        m_renderDirty = true;
    if (m_audio)
        m_audio->clear();
    if (m_subtitlePictures)
        m_subtitlePictures->restartAt(target);
    if (!m_part->seekTo(target))
        log(tr("Could not seek in \"%1\"; reading from its beginning.").arg(m_localPath));
    m_part->startAtKeyFrameBefore(target);
    m_inputEnded = false;
    m_videoEnded = false;
    m_audioEnded = false;
    m_videoReached = target;
    m_audioReached = target;
    // The picture on screen at the target: the first that starts within half a frame of it.
    m_discardBefore = target - m_period / 2.0;
    m_position.store(target);
    awaitTarget();
}

void MediaPreviewSession::rerender()
{
    if (!m_lastShown)
        return;
    AVFrame* again = av_frame_clone(m_lastShown);
    if (!again)
        return;
    const double time = m_position.load();
    present(again, time, true);
    av_frame_free(&again);
}

void MediaPreviewSession::finish(bool error)
{
    m_done = true;
    m_playing = false;
    if (m_audio)
        m_audio->clear();
    if (m_reports.finished)
        m_reports.finished(error);
}

// Reads and decodes one packet; false at the end of the input.
bool MediaPreviewSession::readOne()
{
    MediaInputPart::StreamKind kind = MediaInputPart::NoStream;
    const int result = m_part->read(m_packet, &kind);
    if (result < 0) {
        if (result != AVERROR_EOF && !m_control.isCanceled()) {
            log(tr("Could not read \"%1\": %2").arg(m_localPath, errorText(result)));
            m_error = true;
        }
        endOfInput();
        return false;
    }
    if (kind == MediaInputPart::VideoStream && !m_videoEnded)
        decodeVideo(m_packet);
    else if (kind == MediaInputPart::AudioStream && !m_audioEnded)
        decodeAudio(m_packet);
    av_packet_unref(m_packet);
    return true;
}

void MediaPreviewSession::endOfInput()
{
    if (m_inputEnded)
        return;
    if (!m_videoEnded && hasVideo())
        decodeVideo(nullptr);
    if (!m_audioEnded && hasAudio())
        decodeAudio(nullptr);
    m_inputEnded = true;
    // A source that stops well before where its streams said they end has been cut short.
    const double reached = std::max(m_videoReached, m_audioReached);
    if (!m_error && !m_control.isCanceled() && m_sourceEnd > 0.0
        && reached < m_sourceEnd - kEarlyEndTolerance) {
        log(tr("\"%1\" ends at %2 s, before its length of %3 s: it is damaged or cut short.")
                .arg(m_localPath)
                .arg(reached, 0, 'f', 2)
                .arg(m_sourceEnd, 0, 'f', 2));
        m_error = true;
    }
}

void MediaPreviewSession::decodeVideo(const AVPacket* packet)
{
    AVCodecContext* decoder = m_part->videoDecoder();
    // On the way from a key frame to a seek's target, pictures that nothing refers to and
    // that come before the target need not be decoded at all.
    bool skippable = false;
    bool reachesTarget = false;
    if (packet && packet->pts != AV_NOPTS_VALUE) {
        const double time = packet->pts * av_q2d(m_part->videoStream()->time_base) - m_fileStart;
        skippable = time < m_discardBefore - m_period;
        reachesTarget = time >= m_discardBefore;
    }
    decoder->skip_frame = skippable ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
    const int result = avcodec_send_packet(decoder, packet);
    if (result < 0 && result != AVERROR_EOF)
        logOnce(&m_damageLogged, tr("Damaged video in \"%1\" is skipped: %2").arg(m_localPath, errorText(result)));
    receiveVideo();
    if (m_awaitingTarget && reachesTarget)
        ++m_targetPackets;
    pushTargetOut();
}

void MediaPreviewSession::receiveVideo()
{
    AVCodecContext* decoder = m_part->videoDecoder();
    for (int damaged = 0; damaged < kMaxDamagedFrames;) {
        const int result = avcodec_receive_frame(decoder, m_decoded);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            break;
        if (result < 0) {
            logOnce(&m_damageLogged, tr("Damaged video in \"%1\" is skipped: %2").arg(m_localPath, errorText(result)));
            ++damaged;
            continue;
        }
        damaged = 0;
        const double time = frameTime(m_decoded, true);
        m_videoReached = std::max(m_videoReached, time + m_period);
        if (time >= m_rangeEnd - 1e-6) {
            m_videoEnded = true;
            av_frame_unref(m_decoded);
            break;
        }
        if (time < m_discardBefore) {
            av_frame_unref(m_decoded);
            continue;
        }
        Queued queued;
        queued.frame = av_frame_clone(m_decoded);
        queued.time = time;
        av_frame_unref(m_decoded);
        if (queued.frame)
            m_queue.push_back(queued);
    }
    if (!m_queue.empty() || m_videoEnded)
        m_awaitingTarget = false;
}

void MediaPreviewSession::awaitTarget()
{
    m_awaitingTarget = true;
    m_targetPackets = 0;
    m_fillerRounds = 0;
}

// Once the packets of the awaited picture and of those it waits for in display order are in,
// the decoder is emptied of the pictures in flight without decoding more. Should the picture
// still be held back, the next packet tries again.
void MediaPreviewSession::pushTargetOut()
{
    if (!m_awaitingTarget || !m_filler || !m_filler->isUsable() || m_fillerRounds >= kMaxFillerRounds
        || m_targetPackets <= m_part->videoDecoder()->has_b_frames)
        return;
    ++m_fillerRounds;
    for (int i = 0; i < m_filler->pipelineLength() && m_awaitingTarget; ++i) {
        if (!m_filler->push(m_part->videoDecoder()))
            return;
        receiveVideo();
    }
}

void MediaPreviewSession::decodeAudio(const AVPacket* packet)
{
    AVCodecContext* decoder = m_part->audioDecoder();
    // On the way to a seek's target, sound well before it is not heard: it is not decoded.
    // A little before the target is, for the decoder to settle on the sound at the target.
    if (packet && packet->pts != AV_NOPTS_VALUE) {
        const AVRational base = m_part->audioStream()->time_base;
        const double end = (packet->pts + std::max<int64_t>(0, packet->duration)) * av_q2d(base) - m_fileStart;
        if (end < m_discardBefore - kAudioSettle)
            return;
    }
    int result = avcodec_send_packet(decoder, packet);
    if (result < 0 && result != AVERROR_EOF)
        logOnce(&m_damageLogged, tr("Damaged audio in \"%1\" is skipped: %2").arg(m_localPath, errorText(result)));
    for (int damaged = 0; damaged < kMaxDamagedFrames;) {
        result = avcodec_receive_frame(decoder, m_decoded);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            break;
        if (result < 0) {
            logOnce(&m_damageLogged, tr("Damaged audio in \"%1\" is skipped: %2").arg(m_localPath, errorText(result)));
            ++damaged;
            continue;
        }
        damaged = 0;
        const double time = frameTime(m_decoded, false);
        const double length = m_decoded->sample_rate > 0 ? double(m_decoded->nb_samples) / m_decoded->sample_rate : 0.0;
        if (time >= m_rangeEnd - 1e-6) {
            m_audioEnded = true;
            av_frame_unref(m_decoded);
            break;
        }
        if (time + length > m_discardBefore) {
            m_audioReached = std::max(m_audioReached, time + length);
            takeAudio(m_decoded, time);
        }
        av_frame_unref(m_decoded);
    }
}

void MediaPreviewSession::takeAudio(AVFrame* frame, double time)
{
    if (!m_audio)
        return;
    if (m_audioDirty || !m_audioFilters) {
        m_audioFilters.reset();
        m_audioDirty = false;
        if (!openAudioFilters(frame))
            return;
    }
    if (!m_audioFilters || m_audioFilters->push(frame) < 0)
        return;
    const AVRational base = m_audioFilters->outputTimeBase();
    while (m_audioFilters->pull(m_filtered) >= 0) {
        const double start = m_filtered->pts != AV_NOPTS_VALUE ? m_filtered->pts * av_q2d(base) - m_fileStart : time;
        const int bytes = m_filtered->nb_samples * m_audio->bytesPerFrame();
        m_audio->push(m_filtered->data[0], bytes, start);
        av_frame_unref(m_filtered);
    }
}

bool MediaPreviewSession::openAudioFilters(const AVFrame* frame)
{
    AVChannelLayout layout{};
    av_channel_layout_default(&layout, m_audio->channels());
    const QString format = MediaFilterGraph::audioFormat(av_get_sample_fmt(m_audio->sampleFormatName()),
                                                         m_audio->sampleRate(), layout);
    av_channel_layout_uninit(&layout);
    const QString description = MediaFilterBuilder::audioDescription(*m_edits.record, QString(), format);
    auto filters = std::make_unique<MediaFilterGraph>();
    QString error;
    if (!filters->openAudio(description, frame, m_part->audioStream()->time_base, 0, &error)) {
        log(error);
        return false;
    }
    m_audioFilters = std::move(filters);
    return true;
}

void MediaPreviewSession::flushDecoders()
{
    if (m_part->videoDecoder())
        avcodec_flush_buffers(m_part->videoDecoder());
    if (m_part->audioDecoder())
        avcodec_flush_buffers(m_part->audioDecoder());
}

void MediaPreviewSession::clearQueue()
{
    for (Queued& queued : m_queue)
        av_frame_free(&queued.frame);
    m_queue.clear();
}

// A source that has gone from its folder (a removed file, an unmounted disc) ends the preview
// with an error instead of playing on from what the system still holds open.
bool MediaPreviewSession::checkSourceThere()
{
    m_lastPresence = Clock::now();
    if (m_presencePath.isEmpty() || QFileInfo::exists(m_presencePath))
        return true;
    log(tr("The source \"%1\" is no longer there.").arg(m_location));
    m_error = true;
    finish(true);
    return false;
}

void MediaPreviewSession::present(AVFrame* frame, double time, bool single)
{
    AVFrame* rendered = render(frame, single);
    av_frame_free(&m_lastShown);
    m_lastShown = av_frame_clone(frame);
    publish(frame, rendered, time);
    av_frame_free(&rendered);
    m_position.store(time);
    reportPosition(time, false);
    if (m_reports.picture)
        m_reports.picture(time);
}

// The picture through the record's filters; null when they hold it back or fail. A single
// picture (paused, seeking, stepping) is pushed through filters that wait for the next one.
AVFrame* MediaPreviewSession::render(AVFrame* frame, bool single)
{
    if (m_renderDirty || !m_render || frame->width != m_renderWidth || frame->height != m_renderHeight
        || frame->format != m_renderFormat) {
        m_render.reset();
        m_renderDirty = false;
        if (!openRender(frame))
            return nullptr;
    }
    AVFrame* input = av_frame_clone(frame);
    if (!input)
        return nullptr;
    AVFrame* subtitle = nullptr;
    if (m_subtitlePictures) {
        subtitle = subtitlePictureFor(frame);
        m_subtitlePictures->forgetBefore(pictureTime(frame));
    }
    const int pushed = m_render->push(input, subtitle);
    av_frame_free(&subtitle);
    av_frame_free(&input);
    if (pushed < 0) {
        m_render.reset();
        return nullptr;
    }
    bool closed = false;
    AVFrame* out = pullRendered(m_render.get(), single, &closed);
    // Closed filters serve no more pictures: new ones serve the next.
    if (closed)
        m_renderDirty = true;
    return out;
}

double MediaPreviewSession::pictureTime(const AVFrame* frame) const
{
    return frame->pts != AV_NOPTS_VALUE ? frame->pts * av_q2d(m_part->videoStream()->time_base) : -1.0;
}

// The burned-in subtitles' picture over frame, at its size.
AVFrame* MediaPreviewSession::subtitlePictureFor(const AVFrame* frame)
{
    return m_subtitlePictures->pictureAt(pictureTime(frame), QSize(frame->width, frame->height));
}

// The last picture the filters hand out; a single picture that filters which look ahead hold
// back comes at their end, and closed says they were ended for it.
AVFrame* MediaPreviewSession::pullRendered(MediaFilterGraph* graph, bool single, bool* closed)
{
    *closed = false;
    AVFrame* out = nullptr;
    while (graph->pull(m_filtered) >= 0) {
        av_frame_free(&out);
        out = av_frame_clone(m_filtered);
        av_frame_unref(m_filtered);
    }
    if (!out && single) {
        graph->close(AV_NOPTS_VALUE);
        *closed = true;
        while (graph->pull(m_filtered) >= 0) {
            av_frame_free(&out);
            out = av_frame_clone(m_filtered);
            av_frame_unref(m_filtered);
        }
    }
    return out;
}

bool MediaPreviewSession::openRender(const AVFrame* frame)
{
    m_renderWidth = frame->width;
    m_renderHeight = frame->height;
    m_renderFormat = frame->format;
    m_render = openVideoFilters(frame, m_renderView);
    return m_render != nullptr;
}

// The record's filters for pictures like frame, made for one view of view's size (the
// source's size when empty), with the watermark moved from the view it was placed in.
std::unique_ptr<MediaFilterGraph> MediaPreviewSession::openVideoFilters(const AVFrame* frame,
                                                                        const QSize& view)
{
    const AVRational sar = m_part->sampleAspect(frame);
    MediaFilterBuilder::Source source;
    source.size = QSize(frame->width, frame->height);
    source.sarNum = sar.num;
    source.sarDen = sar.den;
    // Upright, as the conversion writes it.
    source.turn = m_turn;
    // A screen shows SDR: an HDR picture is tone-mapped as an SDR output would be.
    source.hdrFormat = MediaHdr::formatOf(frame, m_part->videoStream());
    MediaFilterBuilder::Target target;
    // The rendered view has square pixels: its size already holds the output's aspect.
    if (!view.isEmpty())
        target.viewSize =
            QSize(std::max(2, view.width() / 2 * 2), std::max(2, view.height() / 2 * 2));
    if (!target.viewSize.isEmpty()) {
        target.darNum = target.viewSize.width();
        target.darDen = target.viewSize.height();
    }
    target.pixelFormat = QStringLiteral("bgra");
    // A copy: the watermark's file name stays the one m_edits holds.
    auto edits = std::make_unique<CIInput>();
    std::memcpy(edits.get(), m_edits.record.get(), sizeof(CIInput));
    const QSize placed = m_sizes.render;
    if (!placed.isEmpty() && !target.viewSize.isEmpty() && target.viewSize != placed) {
        const double x = double(target.viewSize.width()) / placed.width();
        const double y = double(target.viewSize.height()) / placed.height();
        AVWaterMark& mark = edits->waterMark;
        mark.left = int(std::lround(mark.left * x));
        mark.width = int(std::lround(mark.width * x));
        mark.top = int(std::lround(mark.top * y));
        mark.height = int(std::lround(mark.height * y));
    }
    const QImage watermark = MediaFilterBuilder::watermarkPicture(*edits);
    target.watermark = !watermark.isNull();
    MediaSubtitleBurn burn = m_subtitleBurn;
    if (!m_subtitlePictures)
        burn.pictureStream = nullptr;
    burn.describe(&target);
    const QString description = MediaFilterBuilder::videoDescription(*edits, source, target);
    auto graph = std::make_unique<MediaFilterGraph>();
    QString error;
    if (!graph->openVideo(description, frame, m_part->videoStream()->time_base, sar, watermark,
                          target.subtitlePictures, kRenderThreads, &error)) {
        logOnce(&m_renderFailLogged, error);
        return nullptr;
    }
    return graph;
}

// A snapshot is as large as the source shows upright, in the rendered view's proportions: its
// height, and the width that gives the view's aspect (the source's own when the view only
// rounds it).
QSize MediaPreviewSession::snapshotView(const AVFrame* frame) const
{
    AVRational sar = m_part->sampleAspect(frame);
    if (sar.num <= 0 || sar.den <= 0)
        sar = AVRational{ 1, 1 };
    if (MediaRotation::swapsSides(m_turn))
        std::swap(sar.num, sar.den);
    const QSize shown = MediaRotation::shownSize(QSize(frame->width, frame->height), m_turn);
    const double own = double(shown.width()) * sar.num / sar.den / shown.height();
    double aspect = own;
    if (!m_renderView.isEmpty()) {
        const double view = double(m_renderView.width()) / m_renderView.height();
        if (std::abs(view / own - 1.0) > 0.02)
            aspect = view;
    }
    const int height = std::max(2, shown.height() / 2 * 2);
    return QSize(std::max(2, int(std::lround(height * aspect / 2.0)) * 2), height);
}

void MediaPreviewSession::takeSnapshot()
{
    if (!m_lastShown)
        return;
    std::unique_ptr<MediaFilterGraph> graph =
        openVideoFilters(m_lastShown, snapshotView(m_lastShown));
    AVFrame* input = graph ? av_frame_clone(m_lastShown) : nullptr;
    if (!input)
        return;
    AVFrame* subtitle = m_subtitlePictures ? subtitlePictureFor(m_lastShown) : nullptr;
    const int pushed = graph->push(input, subtitle);
    av_frame_free(&subtitle);
    av_frame_free(&input);
    if (pushed < 0)
        return;
    bool closed = false;
    AVFrame* out = pullRendered(graph.get(), true, &closed);
    if (!out)
        return;
    const QImage image = imageOfBgra(out);
    av_frame_free(&out);
    double time = 0.0;
    {
        std::lock_guard<std::mutex> lock(m_pictureMutex);
        m_snapshot = image;
        time = m_shownTime;
    }
    if (m_reports.snapshot)
        m_reports.snapshot(time);
}

void MediaPreviewSession::publish(AVFrame* source, AVFrame* rendered, double time)
{
    AVFrame* sourceRef = av_frame_clone(source);
    AVFrame* renderRef = rendered ? av_frame_clone(rendered) : nullptr;
    std::lock_guard<std::mutex> lock(m_pictureMutex);
    av_frame_free(&m_shownSource);
    m_shownSource = sourceRef;
    if (renderRef) {
        av_frame_free(&m_shownRender);
        m_shownRender = renderRef;
    }
    m_shownTime = time;
}

void MediaPreviewSession::reportPosition(double time, bool always)
{
    const int seconds = std::max(0, int(std::floor(time + 1e-6)));
    if (seconds == m_lastProgress && !always)
        return;
    m_lastProgress = seconds;
    if (m_reports.progress)
        m_reports.progress(seconds);
}

// The sound leads while it plays; the monotonic clock goes on from it when the sound runs
// dry (its end, a starved device) and serves alone without sound. While the device has not
// yet begun to play the sound of this moment (it is starting, or still plays what it held
// before a seek) the clock holds, so that the pictures wait for their sound; a device that
// does not start in time is not waited for any longer.
double MediaPreviewSession::clockNow()
{
    m_clockHeld = false;
    m_clockFromSound = false;
    if (!m_playing)
        return m_clockBase;
    const bool withSound = m_audio && hasAudio();
    const bool soundGoesOn = withSound && (!(m_inputEnded || m_audioEnded) || m_audio->bufferedSeconds() > 0.0);
    if (soundGoesOn) {
        double heard = 0.0;
        const Clock::time_point now = Clock::now();
        if (m_audio->clock(&heard) == MediaPreviewAudio::Heard) {
            m_soundWaiting = false;
            m_clockFromSound = true;
            return followSound(heard, now);
        }
        m_soundFollowed = false;
        if (!m_soundWaiting) {
            m_soundWaiting = true;
            m_soundWaitSince = now;
        }
        if (now - m_soundWaitSince < kSoundStartLimit) {
            m_clockHeld = true;
            restartClock(m_clockBase);
            return m_clockBase;
        }
        logOnce(&m_soundLateLogged, tr("The sound device does not start playing; the preview goes on without waiting for it."));
    }
    const std::chrono::duration<double> elapsed = Clock::now() - m_clockStart;
    return m_clockBase + elapsed.count();
}

// The device's count of what it has played moves in steps and jitters by a few hundredths of
// a second; pictures paced by it directly would be uneven. The clock runs on by the monotonic
// clock and is drawn towards the sound at a tenth of its speed, and set to it when they are
// far apart (the sound's start, a stall of the device).
double MediaPreviewSession::followSound(double heard, Clock::time_point now)
{
    const double since = std::chrono::duration<double>(now - m_lastFollowed).count();
    m_lastFollowed = now;
    if (!m_soundFollowed) {
        m_soundFollowed = true;
        restartClock(heard);
        return heard;
    }
    const double mine = m_clockBase + std::chrono::duration<double>(now - m_clockStart).count();
    const double error = heard - mine;
    const double step = kClockPull * since;
    const double clock = std::abs(error) > kMaxClockError ? heard : mine + std::clamp(error, -step, step);
    restartClock(clock);
    return clock;
}

void MediaPreviewSession::restartClock(double at)
{
    m_clockBase = at;
    m_clockStart = Clock::now();
}

double MediaPreviewSession::framePeriod() const
{
    return m_period;
}

double MediaPreviewSession::frameTime(const AVFrame* frame, bool video) const
{
    const AVStream* stream = video ? m_part->videoStream() : m_part->audioStream();
    const int64_t pts = frame->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE)
        return video ? m_videoReached : m_audioReached;
    return pts * av_q2d(stream->time_base) - m_fileStart;
}

void MediaPreviewSession::log(const QString& line)
{
    if (m_reports.log && !line.isEmpty())
        m_reports.log(line);
}

void MediaPreviewSession::logOnce(bool* logged, const QString& line)
{
    if (*logged)
        return;
    *logged = true;
    log(line);
}
