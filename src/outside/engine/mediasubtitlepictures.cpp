/*
 * Decodes a bitmap subtitle stream and delivers, for a given moment, a transparent BGRA frame with
 * the subtitle drawn on it. open() sets up a decoder and a reader separate from the one the stream
 * came from, and has to succeed before pictures can be read. pictureAt() then drives the work:
 * readUntil() reads ahead, take() decodes packets, add() files the results in m_shown by start
 * time, shownAt() looks up the moment and compose() draws it. The last frame is cached until the
 * list, the size or the subtitle changes. After a jump restartAt() moves the reader, and
 * forgetBefore() trims the list.
 */
#include "engine/mediasubtitlepictures_p.h"

#include "engine/mediainputpart_p.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
}

namespace {

// The end of a picture whose duration is not known. It gives way to any real time in the std::min
// calls of add().
constexpr double kForever = std::numeric_limits<double>::infinity();
// What ended this long before the moment playing has reached is not asked for again.
constexpr double kKeptSeconds = 30.0;
// How far back a picture that still shows may have started.
constexpr double kLookBackSeconds = 10.0;
// How far behind the pictures it goes with a program stream may multiplex a subpicture.
constexpr double kReadAheadSeconds = 3.0;

QString errorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof(text));
    return QString::fromUtf8(text);
}

// One paletted rectangle as ARGB (the palette's entries are 0xAARRGGBB, as ARGB32 pixels are).
QImage rectanglePicture(const AVSubtitleRect& rect)
{
    QImage picture(rect.w, rect.h, QImage::Format_ARGB32);
    if (picture.isNull() || !rect.data[0] || !rect.data[1])
        return QImage();
    const uint32_t* palette = reinterpret_cast<const uint32_t*>(rect.data[1]);
    // Pixels are one-byte indices, so a palette has at most 256 entries. An index beyond the
    // palette's size becomes a transparent pixel instead of a read past its end.
    const int colours = std::clamp(rect.nb_colors, 0, 256);
    for (int y = 0; y < rect.h; ++y) {
        const uint8_t* index = rect.data[0] + y * rect.linesize[0];
        QRgb* pixel = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < rect.w; ++x)
            pixel[x] = index[x] < colours ? palette[index[x]] : 0;
    }
    return picture;
}

} // namespace

// Opens nothing yet. The stream pointer is borrowed and is used again while decoding, so the
// format context it belongs to has to stay open as long as this object works.
MediaSubtitlePictures::MediaSubtitlePictures(const CIInput& input, const AVStream* stream, bool forcedOnly,
                                             MediaConvertControl* control)
    : m_input(input)
    , m_stream(stream)
    , m_forcedOnly(forcedOnly)
    , m_control(control)
{
}

MediaSubtitlePictures::~MediaSubtitlePictures()
{
    // Each of these calls accepts null, so this also cleans up after an open() that stopped
    // halfway.
    m_reader.reset();
    av_packet_free(&m_packet);
    av_frame_free(&m_last);
    avcodec_free_context(&m_decoder);
}

bool MediaSubtitlePictures::open(QString* error)
{
    const AVCodec* codec = avcodec_find_decoder(m_stream->codecpar->codec_id);
    if (!codec) {
        *error = tr("No decoder for the subtitle stream %1 (%2).")
                     .arg(m_stream->index)
                     .arg(QString::fromUtf8(avcodec_get_name(m_stream->codecpar->codec_id)));
        return false;
    }
    m_decoder = avcodec_alloc_context3(codec);
    int result = m_decoder ? avcodec_parameters_to_context(m_decoder, m_stream->codecpar) : AVERROR(ENOMEM);
    if (result >= 0) {
        // Needed before decoding: with it FFmpeg converts a packet's time into the subtitle's pts,
        // which take() reads.
        m_decoder->pkt_timebase = m_stream->time_base;
        result = avcodec_open2(m_decoder, codec, nullptr);
    }
    if (result < 0) {
        *error = tr("The subtitle stream %1 cannot be decoded: %2").arg(m_stream->index).arg(errorText(result));
        return false;
    }
    m_packet = av_packet_alloc();
    m_reader = std::make_unique<MediaInputPart>(m_input, m_control);
    QStringList notes;
    // m_stream belongs to another context of the same source, so its index has to exist in this
    // reader's context before it is used there.
    if (!m_packet || !m_reader->openStreams(true, false, &notes, error) || !m_reader->mainFormat()
        || unsigned(m_stream->index) >= m_reader->mainFormat()->nb_streams) {
        if (error->isEmpty())
            *error = tr("The subtitle stream %1 cannot be read.").arg(m_stream->index);
        m_reader.reset();
        return false;
    }
    m_reader->keepStreams({ m_stream->index });
    // For a trimmed input, reading begins at the trim point, given relative to the file's start.
    restartAt(m_reader->isTrimmed() ? m_reader->videoStart() - m_reader->fileStart() : 0.0);
    return true;
}

void MediaSubtitlePictures::restartAt(double seconds)
{
    if (!m_reader)
        return;
    // A subtitle that shows at the target may have begun earlier: for 65 seconds reading starts at
    // 55, and for 4 seconds at 0.
    const double from = std::max(0.0, seconds - kLookBackSeconds);
    // A failed seek counts as the end of the file, so readUntil() reads nothing until a later
    // restart succeeds.
    m_readerDone = !m_reader->seekTo(from);
    m_reader->startAtKeyFrameBefore(from);
    // Lower than any real time, so the next readUntil() is sure to read.
    m_readTo = -1e300;
}

// Reads the stream's packets until the file has come kReadAheadSeconds past seconds.
void MediaSubtitlePictures::readUntil(double seconds)
{
    if (!m_reader || m_readerDone || m_readTo > seconds + kReadAheadSeconds)
        return;
    MediaInputPart::StreamKind kind = MediaInputPart::NoStream;
    // For second 20, reading goes on until a packet later than second 23 has been seen, or the
    // file ends.
    while (m_readTo <= seconds + kReadAheadSeconds) {
        if (m_reader->read(m_packet, &kind) < 0) {
            m_readerDone = true;
            return;
        }
        // The video's packets move m_readTo forward too. Subtitles are sparse, and without the
        // video a long gap between them would make the loop read far ahead.
        const AVStream* stream = kind == MediaInputPart::VideoStream ? m_reader->videoStream()
            : kind == MediaInputPart::OtherStream ? m_reader->mainFormat()->streams[m_packet->stream_index]
                                                  : nullptr;
        // Decoding times rise steadily, while presentation times jump back and forth where frames
        // are reordered.
        const int64_t time = m_packet->dts != AV_NOPTS_VALUE ? m_packet->dts : m_packet->pts;
        if (stream && time != AV_NOPTS_VALUE)
            m_readTo = std::max(m_readTo, time * av_q2d(stream->time_base));
        if (kind == MediaInputPart::OtherStream && m_packet->stream_index == m_stream->index)
            take(m_packet);
        av_packet_unref(m_packet);
    }
}

void MediaSubtitlePictures::take(const AVPacket* packet)
{
    if (!m_decoder || !packet || packet->pts == AV_NOPTS_VALUE)
        return;
    AVSubtitle subtitle{};
    int got = 0;
    // The decoder works on its own reference, so the caller's packet is untouched and still the
    // caller's to release.
    AVPacket* copy = av_packet_clone(packet);
    if (!copy)
        return;
    const int result = avcodec_decode_subtitle2(m_decoder, &subtitle, &got, copy);
    av_packet_free(&copy);
    if (result < 0 || !got)
        return;
    // The subtitle's pts counts microseconds, and its display times are milliseconds after it: a
    // pts of 12500000 with display times 0 and 3000 shows from 12.5 to 15.5 seconds.
    const double at = (subtitle.pts != AV_NOPTS_VALUE ? subtitle.pts / double(AV_TIME_BASE)
                                                      : packet->pts * av_q2d(m_stream->time_base));
    Shown shown;
    shown.start = at + subtitle.start_display_time / 1000.0;
    // Streams that end a picture by the next one (PGS) leave its end open.
    shown.end = subtitle.end_display_time > subtitle.start_display_time && subtitle.end_display_time != UINT32_MAX
        ? at + subtitle.end_display_time / 1000.0
        : kForever;
    shown.canvas = QSize(m_decoder->width, m_decoder->height);
    QRect bounds;
    for (unsigned i = 0; i < subtitle.num_rects; ++i) {
        const AVSubtitleRect& rect = *subtitle.rects[i];
        if (rect.type != SUBTITLE_BITMAP || rect.w <= 0 || rect.h <= 0)
            continue;
        if (m_forcedOnly && !(rect.flags & AV_SUBTITLE_FLAG_FORCED))
            continue;
        // A first pass finds the area that holds all accepted rectangles, so one picture can carry
        // them: 400x60 at 100,800 and 400x60 at 100,900 give 400x160 at 100,800.
        bounds |= QRect(rect.x, rect.y, rect.w, rect.h);
    }
    if (!bounds.isEmpty()) {
        shown.position = bounds.topLeft();
        shown.picture = QImage(bounds.size(), QImage::Format_ARGB32);
        shown.picture.fill(Qt::transparent);
        QPainter painter(&shown.picture);
        // Copies pixels with their alpha instead of blending them into the transparent background.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (unsigned i = 0; i < subtitle.num_rects; ++i) {
            const AVSubtitleRect& rect = *subtitle.rects[i];
            // These tests must match those of the first pass, or a rectangle could fall outside
            // the bounds.
            if (rect.type != SUBTITLE_BITMAP || rect.w <= 0 || rect.h <= 0
                || (m_forcedOnly && !(rect.flags & AV_SUBTITLE_FLAG_FORCED)))
                continue;
            painter.drawImage(QPoint(rect.x, rect.y) - shown.position, rectanglePicture(rect));
        }
    }
    avsubtitle_free(&subtitle);
    // Added even without a picture: such an entry ends the open one before it, and shownAt()
    // reports nothing while it lasts.
    add(std::move(shown));
}

// A picture read again after a seek replaces the one of the same start; the picture before
// it ends where it starts, if it was left open.
void MediaSubtitlePictures::add(Shown shown)
{
    // m_shown is kept sorted by start, with no entry running into the next; shownAt() and
    // forgetBefore() rely on that.
    auto at = std::lower_bound(m_shown.begin(), m_shown.end(), shown.start,
                               [](const Shown& entry, double start) { return entry.start < start; });
    if (at != m_shown.end() && std::fabs(at->start - shown.start) < 1e-6)
        at = m_shown.erase(at);
    if (at != m_shown.begin()) {
        Shown& before = *(at - 1);
        // An open picture from second 10 ends at 12.5 once one starting at 12.5 arrives.
        before.end = std::min(before.end, shown.start);
    }
    if (at != m_shown.end())
        shown.end = std::min(shown.end, at->start);
    m_shown.insert(at, std::move(shown));
    // The new entry may change what shows at the cached moment.
    m_lastValid = false;
}

const MediaSubtitlePictures::Shown* MediaSubtitlePictures::shownAt(double seconds) const
{
    // Finds the first entry that starts later and steps back one. With starts at 10 and 12.5,
    // second 12.5 gives the later entry, since a start is inclusive and an end is not.
    auto after = std::upper_bound(m_shown.begin(), m_shown.end(), seconds,
                                  [](double time, const Shown& entry) { return time < entry.start; });
    if (after == m_shown.begin())
        return nullptr;
    const Shown& shown = *(after - 1);
    return seconds < shown.end && !shown.picture.isNull() ? &shown : nullptr;
}

AVFrame* MediaSubtitlePictures::pictureAt(double seconds, const QSize& size)
{
    readUntil(seconds);
    const Shown* shown = shownAt(seconds);
    // "Nothing shown" is cached as well, so the long stretches without subtitles reuse one
    // transparent frame.
    const bool same = m_lastValid && m_last && m_lastSize == size && m_lastEmpty == !shown
        && (!shown || shown->start == m_lastStart);
    if (!same) {
        av_frame_free(&m_last);
        m_last = compose(shown, size);
        m_lastValid = m_last != nullptr;
        m_lastEmpty = !shown;
        m_lastStart = shown ? shown->start : 0.0;
        m_lastSize = size;
    }
    // The caller owns the returned frame, but its pixels are shared with the cache, so they must
    // not be written to in place. Null means the frame could not be made.
    return m_last ? av_frame_clone(m_last) : nullptr;
}

void MediaSubtitlePictures::forgetBefore(double seconds)
{
    // Entries do not overlap, so the front one ends first and the loop can stop at the first that
    // stays. At second 100, those that ended before 70 go.
    while (!m_shown.empty() && m_shown.front().end < seconds - kKeptSeconds) {
        m_shown.pop_front();
        m_lastValid = false;
    }
}

// The canvas (the stream's picture size, else the frame's) scaled onto the frame.
AVFrame* MediaSubtitlePictures::compose(const Shown* shown, const QSize& size) const
{
    if (size.isEmpty())
        return nullptr;
    AVFrame* frame = av_frame_alloc();
    if (!frame)
        return nullptr;
    // Format and size have to be set before av_frame_get_buffer, which works out the allocation
    // from them.
    frame->format = AV_PIX_FMT_BGRA;
    frame->width = size.width();
    frame->height = size.height();
    frame->sample_aspect_ratio = AVRational{ 1, 1 };
    if (av_frame_get_buffer(frame, 0) < 0) {
        av_frame_free(&frame);
        return nullptr;
    }
    // BGRA bytes are ARGB32 pixels on the little-endian machines the engine runs on.
    QImage target(frame->data[0], size.width(), size.height(), frame->linesize[0],
                  QImage::Format_ARGB32_Premultiplied);
    // The buffer comes uninitialised; cleared, it is already the right answer when nothing is
    // shown.
    target.fill(Qt::transparent);
    if (shown) {
        const QSize canvas = shown->canvas.isEmpty() ? size : shown->canvas;
        // A 1920x1080 canvas on a 1280x720 frame scales by 2/3, so a picture at 300,900 lands at
        // 200,600.
        const double scaleX = double(size.width()) / canvas.width();
        const double scaleY = double(size.height()) / canvas.height();
        QPainter painter(&target);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(scaleX, scaleY);
        painter.drawImage(shown->position, shown->picture);
        painter.end();
        // The overlay takes straight alpha.
        QImage straight = target.convertToFormat(QImage::Format_ARGB32);
        // Copied row by row, because the frame's rows may be padded to a different length than the
        // image's.
        for (int y = 0; y < size.height(); ++y)
            std::memcpy(frame->data[0] + y * frame->linesize[0], straight.constScanLine(y), size_t(size.width()) * 4);
    }
    return frame;
}
