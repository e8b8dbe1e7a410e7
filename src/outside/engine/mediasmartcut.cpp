/*
 * Cuts a compressed video stream at times that need not fall on key frames, coding again only what
 * cannot be copied. Packets come in decode order and pass through phases: the head, from the start
 * to the first key frame in range, is decoded and coded; from that join on packets are copied; the
 * tail is coded again where pictures before the end depend on one after it. open() comes first,
 * then take() for each packet until it reports done, or finish() when the source runs out. Stamps
 * stay in the source's time base throughout, so coded and copied packets compare directly.
 */
#include "engine/mediasmartcut_p.h"

#include "engine/mediacutcheck_p.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
}

namespace {

// The coded pictures stand beside copied ones: close to the source, so that no join shows.
const char* const kH264Quality = "16";
// Both go to the encoder as crf, where lower means better and larger; the two encoders' scales
// differ, so each has its own number.
const char* const kHevcQuality = "18";
const char* const kPreset = "veryfast";
// Only the first coded picture is a key frame: the coded run is never longer than a group.
constexpr int kCodedGroup = 100000;
// HEVC's end of sequence: the copied key frame after the coded pictures starts its own, so
// that a clean random access picture there is decoded as the start it is.
const uint8_t kHevcEndOfSequence[] = { 0x48, 0x01 };

QString errorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof(text));
    return QString::fromUtf8(text);
}

bool isMatroskaOrMp4(const AVOutputFormat* muxer)
{
    const QByteArray name(muxer ? muxer->name : "");
    return name == "matroska" || name == "mp4" || name == "mov";
}

// Holds at most 4 bytes' worth, and the caller must have checked that size bytes are there.
uint32_t readBigEndian(const uint8_t* data, int size)
{
    uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | data[i];
    return value;
}

// The NAL units of a packet written with start codes.
std::vector<std::pair<const uint8_t*, int>> startCodeUnits(const uint8_t* data, int size)
{
    // The units point into the packet's own data, so they are valid only while that packet lives.
    std::vector<std::pair<const uint8_t*, int>> units;
    int begin = -1;
    int i = 0;
    while (i + 2 < size) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1) {
            if (begin >= 0) {
                int end = i;
                // A NAL unit does not end in a zero byte, so zeros here belong to the next start
                // code. In 00 00 00 01 65 88 00 00 00 01 41 the first unit is 65 88, without the
                // extra zero of the four-byte start code.
                while (end > begin && data[end - 1] == 0)
                    --end;
                units.emplace_back(data + begin, end - begin);
            }
            i += 3;
            begin = i;
            continue;
        }
        ++i;
    }
    if (begin >= 0 && begin < size)
        units.emplace_back(data + begin, size - begin);
    return units;
}

// An empty name makes openEncoder() leave the profile option out.
QByteArray h264ProfileName(int profile)
{
    switch (profile) {
    case FF_PROFILE_H264_BASELINE:
    case FF_PROFILE_H264_CONSTRAINED_BASELINE:
        return "baseline";
    case FF_PROFILE_H264_MAIN:
        return "main";
    case FF_PROFILE_H264_HIGH:
        return "high";
    case FF_PROFILE_H264_HIGH_10:
        return "high10";
    case FF_PROFILE_H264_HIGH_422:
        return "high422";
    case FF_PROFILE_H264_HIGH_444_PREDICTIVE:
        return "high444";
    default:
        return QByteArray();
    }
}

QByteArray hevcProfileName(int profile)
{
    switch (profile) {
    case FF_PROFILE_HEVC_MAIN:
        return "main";
    case FF_PROFILE_HEVC_MAIN_10:
        return "main10";
    default:
        return QByteArray();
    }
}

bool takesPixelFormat(const AVCodec* encoder, int format)
{
    // An encoder without a list states no limits, so the format is let through here and opening
    // the encoder decides.
    if (!encoder->pix_fmts)
        return true;
    for (const AVPixelFormat* entry = encoder->pix_fmts; *entry != AV_PIX_FMT_NONE; ++entry) {
        if (*entry == format)
            return true;
    }
    return false;
}

void freePackets(std::vector<AVPacket*>* packets)
{
    for (AVPacket*& packet : *packets)
        av_packet_free(&packet);
    packets->clear();
}

} // namespace

// Judges from the stream's parameters alone, before anything is decoded; an empty string means the
// cut may be tried. Opening the encoder or seeing the first pictures can still turn it down later,
// which the other refusal() then tells.
QString MediaSmartCut::refusal(const AVStream* source, const AVOutputFormat* muxer)
{
    const AVCodecParameters* par = source->codecpar;
    const QString codecName = QString::fromUtf8(avcodec_get_name(par->codec_id));
    if (par->codec_id != AV_CODEC_ID_H264 && par->codec_id != AV_CODEC_ID_HEVC)
        return tr("copied %1 pictures cannot be joined to coded ones here").arg(codecName);
    const AVCodec* encoder = avcodec_find_encoder(par->codec_id);
    if (!encoder)
        return tr("there is no %1 encoder").arg(codecName);
    if (!isMatroskaOrMp4(muxer))
        return tr("the %1 format cannot take a coded part in a copied stream").arg(QString::fromUtf8(muxer->name));
    // An unknown field order passes here, because takePicture() looks at the decoded pictures
    // themselves.
    if (par->field_order != AV_FIELD_UNKNOWN && par->field_order != AV_FIELD_PROGRESSIVE)
        return tr("its pictures are interlaced");
    if (!takesPixelFormat(encoder, par->format)) {
        const char* format = av_get_pix_fmt_name(AVPixelFormat(par->format));
        return tr("the %1 encoder cannot code its pixel format (%2)")
            .arg(QString::fromUtf8(encoder->name), QString::fromUtf8(format ? format : "?"));
    }
    // The frame rate gives the coded packets their duration, so a stream without one is turned
    // down.
    const AVRational rate = source->avg_frame_rate.num > 0 ? source->avg_frame_rate : source->r_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        return tr("its frame rate is not known");
    return QString();
}

// Keeps the stream pointer and reads it again when the decoder and encoder open and when the head
// ends, so the stream must outlive this object. start and end are in its time base, with end
// itself outside the cut.
MediaSmartCut::MediaSmartCut(const AVStream* source, int64_t start, int64_t end, int threadCount)
    : m_source(source)
    , m_start(start)
    , m_end(end)
    , m_threadCount(threadCount)
{
    const AVRational rate = source->avg_frame_rate.num > 0 ? source->avg_frame_rate : source->r_frame_rate;
    if (rate.num > 0 && rate.den > 0)
        m_frameTicks = std::max<int64_t>(1, av_rescale_q(1, av_inv_q(rate), source->time_base));
    // Tests make a wrong cut on purpose, to see the check after writing catch it; in a merge,
    // only at the cuts from a given second on, to see every part's cut looked at.
    const QByteArray shiftFrom = qgetenv("MV_TEST_SMARTCUT_SHIFT_FROM");
    // The second variable counts frames and reads as 0 when unset, so no shift happens then; the
    // small slack absorbs rounding of the start in seconds.
    if (shiftFrom.isEmpty() || start * av_q2d(source->time_base) >= shiftFrom.toDouble() - 1e-6)
        m_shiftTicks = qEnvironmentVariableIntValue("MV_TEST_SMARTCUT_SHIFT_FRAMES") * m_frameTicks;

    const AVCodecParameters* par = source->codecpar;
    const uint8_t* data = par->extradata;
    const int size = par->extradata_size;
    // framed() depends on m_lengthSize, so each branch below that uses this sets the length size
    // before its first set.
    const auto append = [this](const uint8_t* unit, int unitSize) { m_parameterSets += framed(unit, unitSize); };
    // A first byte other than 1 means the sets already stand behind start codes and can be kept as
    // they are. Otherwise this is a configuration record, and its sets are taken out one by one.
    if (size > 0 && data[0] != 1) {
        m_parameterSets = QByteArray(reinterpret_cast<const char*>(data), size);
    } else if (par->codec_id == AV_CODEC_ID_H264 && size >= 7) {
        // The low two bits hold the length size less one: 0xFF gives 3, so lengths of 4 bytes.
        m_lengthSize = (data[4] & 3) + 1;
        int offset = 5;
        for (int list = 0; list < 2 && offset < size; ++list) {
            // The first list is the sequence sets, whose count shares its byte with reserved bits
            // (0xE1 gives 1); the second is the picture sets, with a whole byte for the count.
            const int count = list == 0 ? (data[offset] & 0x1f) : data[offset];
            ++offset;
            for (int n = 0; n < count && offset + 2 <= size; ++n) {
                const int length = int(readBigEndian(data + offset, 2));
                offset += 2;
                // A length that runs past the extradata is not followed, so no read leaves the
                // buffer.
                if (offset + length > size)
                    break;
                append(data + offset, length);
                offset += length;
            }
        }
    } else if (par->codec_id == AV_CODEC_ID_HEVC && size >= 23) {
        m_lengthSize = (data[21] & 3) + 1;
        const int arrays = data[22];
        int offset = 23;
        for (int array = 0; array < arrays && offset + 3 <= size; ++array) {
            // Each array starts with a type byte, skipped by the + 1, and a two-byte count. The
            // type is not needed, since the sets are kept in the order they are stored.
            const int count = int(readBigEndian(data + offset + 1, 2));
            offset += 3;
            for (int n = 0; n < count && offset + 2 <= size; ++n) {
                const int length = int(readBigEndian(data + offset, 2));
                offset += 2;
                if (offset + length > size)
                    break;
                append(data + offset, length);
                offset += length;
            }
        }
    }
}

MediaSmartCut::~MediaSmartCut()
{
    // These lists hold this object's own clones; packets already put into an out list belong to
    // the caller.
    for (AVPacket*& packet : m_waiting)
        av_packet_free(&packet);
    freePackets(&m_group);
    freePackets(&m_coded);
    av_packet_free(&m_packet);
    av_frame_free(&m_frame);
    avcodec_free_context(&m_encoder);
    avcodec_free_context(&m_decoder);
}

bool MediaSmartCut::open(QString* error)
{
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (!m_frame || !m_packet) {
        *error = tr("Out of memory.");
        return false;
    }
    // The encoder is not opened here: encode() does so at the first picture that needs it, so a
    // cut that only copies never needs one.
    return openDecoder(error);
}

bool MediaSmartCut::openDecoder(QString* error)
{
    const AVCodec* codec = avcodec_find_decoder(m_source->codecpar->codec_id);
    m_decoder = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!m_decoder) {
        *error = tr("No decoder for the copied video.");
        return false;
    }
    avcodec_parameters_to_context(m_decoder, m_source->codecpar);
    m_decoder->pkt_timebase = m_source->time_base;
    m_decoder->thread_count = m_threadCount;
    const int result = avcodec_open2(m_decoder, codec, nullptr);
    if (result < 0) {
        *error = tr("Could not open the decoder of the copied video: %1").arg(errorText(result));
        return false;
    }
    return true;
}

bool MediaSmartCut::openEncoder(QString* error)
{
    const AVCodecParameters* par = m_source->codecpar;
    const AVCodec* codec = avcodec_find_encoder(par->codec_id);
    m_encoder = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (!m_encoder) {
        *error = tr("No encoder for the cut of the copied video.");
        return false;
    }
    m_encoder->width = par->width;
    m_encoder->height = par->height;
    m_encoder->pix_fmt = AVPixelFormat(par->format);
    // With the source's time base, the stamps of decoded pictures go through the encoder without
    // conversion.
    m_encoder->time_base = m_source->time_base;
    m_encoder->framerate = m_source->avg_frame_rate.num > 0 ? m_source->avg_frame_rate : m_source->r_frame_rate;
    m_encoder->sample_aspect_ratio = m_source->sample_aspect_ratio.num > 0 ? m_source->sample_aspect_ratio
                                                                           : par->sample_aspect_ratio;
    // The coded pictures play in the same stream as the copied ones, so colour, range and aspect
    // must match or the look would change at the join.
    m_encoder->color_range = par->color_range;
    m_encoder->color_primaries = par->color_primaries;
    m_encoder->color_trc = par->color_trc;
    m_encoder->colorspace = par->color_space;
    m_encoder->chroma_sample_location = par->chroma_location;
    m_encoder->field_order = par->field_order;
    m_encoder->profile = par->profile;
    m_encoder->level = par->level;
    // Pictures leave the encoder in the order they came: their stamps fit between the
    // copied ones.
    m_encoder->max_b_frames = 0;
    m_encoder->gop_size = kCodedGroup;
    m_encoder->thread_count = m_threadCount;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "preset", kPreset, 0);
    if (par->codec_id == AV_CODEC_ID_H264) {
        av_dict_set(&options, "crf", kH264Quality, 0);
        const QByteArray profile = h264ProfileName(par->profile);
        if (!profile.isEmpty())
            av_dict_set(&options, "profile", profile.constData(), 0);
    } else {
        av_dict_set(&options, "crf", kHevcQuality, 0);
        const QByteArray profile = hevcProfileName(par->profile);
        if (!profile.isEmpty())
            av_dict_set(&options, "profile", profile.constData(), 0);
        QByteArray params = "log-level=error";
        // The stream stores an HEVC level times 30, while the encoder wants it as written: 93
        // becomes 3.1 and 120 becomes 4.0.
        if (par->level > 0)
            params += ":level-idc=" + QByteArray::number(par->level / 30.0, 'f', 1);
        av_dict_set(&options, "x265-params", params.constData(), 0);
    }
    const int result = avcodec_open2(m_encoder, codec, &options);
    // avcodec_open2() leaves the options it did not use in the dictionary, so it is freed on
    // success and failure alike.
    av_dict_free(&options);
    if (result < 0) {
        // The segment can still be re-encoded whole, with the encoder's own settings.
        m_refusal = tr("the %1 encoder does not take the source's settings (%2)")
                        .arg(QString::fromUtf8(codec->name), errorText(result));
        *error = m_refusal;
        return false;
    }
    return true;
}

// Takes one packet in decode order and appends whatever is ready to out, which may be nothing for
// many calls and then a run at once. Once done is set, further packets are not needed and are
// ignored.
bool MediaSmartCut::take(const AVPacket* packet, std::vector<AVPacket*>* out, bool* done, QString* error)
{
    *done = m_phase == Phase::Done;
    if (*done)
        return true;
    if (m_phase != Phase::Head) {
        const bool ok = copy(packet, out, error);
        *done = m_phase == Phase::Done;
        return ok;
    }
    // True only for the very first packet; once one was read, pictures before a key frame may
    // still be waiting in the decoder.
    const bool firstPacket = !m_readAny && m_joinPts == INT64_MIN && m_codedCount == 0 && m_waiting.empty();
    // The first key frame inside the cut becomes the join, and later ones do not move it.
    if (m_joinPts == INT64_MIN && (packet->flags & AV_PKT_FLAG_KEY) && packet->pts != AV_NOPTS_VALUE
        && packet->pts >= m_start && packet->pts < m_end) {
        m_joinPts = packet->pts;
        // How far decoding runs ahead of showing at the join. giveCoded() puts the same distance
        // on coded packets so that their decode stamps lead into the copied ones: a join at pts
        // 18000 and dts 10800 gives 7200, and a coded picture at 14400 then gets 7200, before
        // 10800.
        m_delay = packet->dts != AV_NOPTS_VALUE ? std::max<int64_t>(0, packet->pts - packet->dts) : 0;
        // A cut on a key frame needs no coded pictures.
        if (firstPacket) {
            m_headEnded = true;
            m_phase = Phase::Copy;
            const bool ok = copy(packet, out, error);
            *done = m_phase == Phase::Done;
            return ok;
        }
    }
    if (m_joinPts != INT64_MIN) {
        // From the join on, packets are both decoded and set aside. The decoder may still owe
        // pictures shown before the join, and the coded ones must go out ahead of any copied
        // packet.
        AVPacket* kept = av_packet_clone(packet);
        if (!kept) {
            *error = tr("Out of memory.");
            return false;
        }
        m_waiting.push_back(kept);
    }
    m_readAny = true;
    // A picture is not shown before it is decoded, so once the decode stamp reaches the end no
    // later packet belongs to the cut. The decoder is then drained instead of fed.
    const bool past = packet->dts != AV_NOPTS_VALUE && packet->dts >= m_end;
    if (!decode(past ? nullptr : packet, out, error))
        return false;
    if (past && !endHead(out, error))
        return false;
    if (!m_headEnded)
        return true;
    // No key frame lay inside the cut: the coded pictures are all of it, and nothing is left to
    // copy.
    if (m_joinPts == INT64_MIN || m_joinPts >= m_end) {
        m_phase = Phase::Done;
        *done = true;
        return true;
    }
    m_phase = Phase::Copy;
    while (!m_waiting.empty()) {
        AVPacket* next = m_waiting.front();
        m_waiting.pop_front();
        // The packets set aside can themselves reach the end of the cut; the rest are then only
        // freed.
        const bool ok = m_phase == Phase::Done || copy(next, out, error);
        av_packet_free(&next);
        if (!ok)
            return false;
    }
    *done = m_phase == Phase::Done;
    return true;
}

bool MediaSmartCut::finish(std::vector<AVPacket*>* out, QString* error)
{
    bool ok = true;
    if (m_phase == Phase::Head) {
        ok = decode(nullptr, out, error) && endHead(out, error);
    } else if (m_phase == Phase::Copy) {
        // The source ended before the cut did: the copied part ends with it. Pictures read
        // while the coded ones were waiting go on as they are.
        while (ok && !m_waiting.empty()) {
            AVPacket* next = m_waiting.front();
            m_waiting.pop_front();
            ok = copy(next, out, error);
            av_packet_free(&next);
        }
    } else if (m_phase == Phase::Tail) {
        ok = endTail(out, error);
    }
    // Even after a failure, a later take() reports done and gives nothing.
    m_phase = Phase::Done;
    return ok;
}

int64_t MediaSmartCut::joinPts() const
{
    // INT64_MIN stands for no join found yet.
    return m_joinPts == INT64_MIN || m_joinPts >= m_end ? AV_NOPTS_VALUE : m_joinPts;
}

int64_t MediaSmartCut::tailPts() const
{
    return m_tailPts == INT64_MIN ? AV_NOPTS_VALUE : m_tailPts;
}

// Why the cut turned out impossible after it had begun: the encoder did not open with the source's
// settings, or a decoded picture was interlaced. Empty for other errors.
QString MediaSmartCut::refusal() const
{
    return m_refusal;
}

int64_t MediaSmartCut::firstPts() const
{
    return m_firstGiven == INT64_MAX ? AV_NOPTS_VALUE : m_firstGiven;
}

int64_t MediaSmartCut::lastPts() const
{
    return m_lastGiven == INT64_MIN ? AV_NOPTS_VALUE : m_lastGiven;
}

void MediaSmartCut::noteGiven(int64_t pts)
{
    // Packets arrive in decode order, so neither the first nor the last one given need hold the
    // extreme stamp.
    m_firstGiven = std::min(m_firstGiven, pts);
    m_lastGiven = std::max(m_lastGiven, pts);
}

// Brightness of the source's pictures at the seams, by stamp: the first one coded in the head, the
// join if it was decoded, and the first and last of the tail.
const std::map<int64_t, std::vector<uint8_t>>& MediaSmartCut::sourcePictures() const
{
    return m_pictures;
}

int MediaSmartCut::codedPictures() const
{
    return m_codedCount;
}

// packet null: what the decoder still holds.
bool MediaSmartCut::decode(const AVPacket* packet, std::vector<AVPacket*>* out, QString* error)
{
    if (packet && packet->pts != AV_NOPTS_VALUE) {
        // A picture that is not coded again is decoded only as far as others refer to it.
        const bool wanted = m_phase == Phase::Head ? packet->pts >= m_start
                                                   : packet->pts < m_end && !m_copiedPts.count(packet->pts);
        // Skipping pictures that nothing refers to saves time without harming the ones that are
        // needed. In the head those before the start are skippable; in the tail, those past the
        // end or already copied.
        m_decoder->skip_frame = wanted ? AVDISCARD_DEFAULT : AVDISCARD_NONREF;
    }
    int result = avcodec_send_packet(m_decoder, packet);
    // A damaged packet costs its picture; the check after writing sees what it did.
    if (result < 0 && result != AVERROR_EOF && result != AVERROR_INVALIDDATA) {
        *error = tr("Could not decode the copied video at its cut: %1").arg(errorText(result));
        return false;
    }
    // One packet can release several pictures or none, so the decoder is emptied each time; this
    // also leaves it room for the next packet.
    for (;;) {
        result = avcodec_receive_frame(m_decoder, m_frame);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return true;
        if (result < 0) {
            if (result == AVERROR_INVALIDDATA)
                continue;
            *error = tr("Could not decode the copied video at its cut: %1").arg(errorText(result));
            return false;
        }
        const bool ok = takePicture(m_frame, out, error);
        av_frame_unref(m_frame);
        if (!ok)
            return false;
    }
}

bool MediaSmartCut::takePicture(AVFrame* frame, std::vector<AVPacket*>* out, QString* error)
{
    const int64_t pts = frame->best_effort_timestamp;
    // A picture without a stamp cannot be placed on either side of the cut.
    if (pts == AV_NOPTS_VALUE)
        return true;
    // Many files say nothing of their fields: the pictures do.
    if (frame->interlaced_frame) {
        m_refusal = tr("its pictures are interlaced");
        *error = m_refusal;
        return false;
    }
    if (m_phase == Phase::Head) {
        // Pictures before the start were decoded only as references. After the head has ended, the
        // decoder may still release pictures that will be copied instead.
        if (m_headEnded || pts < m_start)
            return true;
        // The head ends at the join or, when there is none, at the end of the cut.
        const int64_t limit = m_joinPts == INT64_MIN ? m_end : std::min(m_joinPts, m_end);
        // The decoder releases pictures in the order they are shown, so the first one at the limit
        // proves that the whole head has been coded.
        if (pts >= limit) {
            if (pts == m_joinPts)
                m_pictures[pts] = MediaCutCheck::brightnessOf(frame);
            return endHead(out, error);
        }
        if (m_pictures.empty())
            m_pictures[pts] = MediaCutCheck::brightnessOf(frame);
        return encode(frame, error);
    }
    if (m_phase != Phase::Tail)
        return true;
    const int64_t from = m_joinPts == INT64_MIN ? m_start : m_joinPts;
    // The group is decoded from its key frame, so pictures that were already copied come out again
    // and must not be written twice.
    if (pts >= m_end || pts < from || m_copiedPts.count(pts))
        return true;
    if (m_tailPts == INT64_MIN || pts < m_tailPts) {
        m_tailPts = pts;
        m_pictures[pts] = MediaCutCheck::brightnessOf(frame);
    }
    // Kept apart and replaced as later pictures come, because only the last one is wanted;
    // endTail() adds it to the map.
    if (pts > m_lastTailPicture.first)
        m_lastTailPicture = { pts, MediaCutCheck::brightnessOf(frame) };
    return encode(frame, error);
}

bool MediaSmartCut::encode(const AVFrame* frame, QString* error)
{
    const int64_t pts = frame->best_effort_timestamp - m_shiftTicks;
    if (pts < m_start)
        return true;
    if (!m_encoder && !openEncoder(error))
        return false;
    // The clone shares the picture data but has its own fields, so the stamp and type can change
    // without touching the decoder's frame.
    AVFrame* picture = av_frame_clone(frame);
    if (!picture) {
        *error = tr("Out of memory.");
        return false;
    }
    picture->pts = pts;
    // Without this, the picture type from the source would be taken as a request, and key frames
    // could appear inside the coded run.
    picture->pict_type = AV_PICTURE_TYPE_NONE;
    int result = avcodec_send_frame(m_encoder, picture);
    av_frame_free(&picture);
    if (result < 0) {
        *error = tr("Could not code the cut of the copied video: %1").arg(errorText(result));
        return false;
    }
    ++m_codedCount;
    return takeCoded(error);
}

// Every packet the encoder has ready; true when it has none left, for now or for good.
bool MediaSmartCut::takeCoded(QString* error)
{
    for (;;) {
        AVPacket* coded = av_packet_alloc();
        if (!coded) {
            *error = tr("Out of memory.");
            return false;
        }
        const int result = avcodec_receive_packet(m_encoder, coded);
        if (result < 0) {
            av_packet_free(&coded);
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
                return true;
            *error = tr("Could not code the cut of the copied video: %1").arg(errorText(result));
            return false;
        }
        m_coded.push_back(coded);
    }
}

bool MediaSmartCut::flushEncoder(QString* error)
{
    // No picture was coded, so there is nothing to flush.
    if (!m_encoder)
        return true;
    const int sent = avcodec_send_frame(m_encoder, nullptr);
    bool taken = true;
    if (sent >= 0) {
        taken = takeCoded(error);
    } else if (sent != AVERROR_EOF) {
        *error = tr("Could not code the cut of the copied video: %1").arg(errorText(sent));
        taken = false;
    }
    // A flushed encoder takes no more frames. Freeing it makes encode() open a new one for the
    // tail, which therefore begins with its own key frame.
    avcodec_free_context(&m_encoder);
    return taken;
}

bool MediaSmartCut::endHead(std::vector<AVPacket*>* out, QString* error)
{
    if (m_headEnded)
        return true;
    // Set before the flush, so that pictures still coming out of the decoder are ignored and the
    // coded run is given out only once.
    m_headEnded = true;
    if (!flushEncoder(error))
        return false;
    // Only HEVC gets the end of sequence here; the tail has no copied key frame after it and needs
    // none.
    giveCoded(out, m_source->codecpar->codec_id == AV_CODEC_ID_HEVC);
    return true;
}

bool MediaSmartCut::endTail(std::vector<AVPacket*>* out, QString* error)
{
    // The order matters: the decoder's last pictures must reach the encoder before it is flushed,
    // and both before the packets are given out.
    if (!decode(nullptr, out, error) || !flushEncoder(error))
        return false;
    giveCoded(out, false);
    if (m_lastTailPicture.first != INT64_MIN)
        m_pictures.insert(std::move(m_lastTailPicture));
    m_phase = Phase::Done;
    return true;
}

bool MediaSmartCut::copy(const AVPacket* packet, std::vector<AVPacket*>* out, QString* error)
{
    // Reaching the end in decode order closes the cut: a running tail is finished first, while a
    // plain copy simply stops.
    if (packet->dts != AV_NOPTS_VALUE && packet->dts >= m_end) {
        if (m_phase == Phase::Tail)
            return endTail(out, error);
        m_phase = Phase::Done;
        return true;
    }
    if (m_phase == Phase::Tail)
        return decode(packet, out, error);
    // The group holds the packets since the latest key frame, including those not given out, so
    // that startTail() can decode from a point that needs nothing earlier.
    if (packet->flags & AV_PKT_FLAG_KEY)
        freePackets(&m_group);
    AVPacket* kept = av_packet_clone(packet);
    if (!kept) {
        *error = tr("Out of memory.");
        return false;
    }
    m_group.push_back(kept);
    const int64_t pts = packet->pts;
    // The leading pictures of an open group were coded with the pictures before the join.
    if (pts != AV_NOPTS_VALUE && pts < m_joinPts)
        return true;
    // With the end at 10 and packets stamped 8, 12, 9, 10 in decode order, 12 starts the tail. 9
    // may refer to 12, which cannot be written, so it is coded again; 8 was already copied, and 10
    // lies outside.
    if (pts != AV_NOPTS_VALUE && pts >= m_end)
        return startTail(packet, out, error);
    // Coded pictures before the join bring the encoder's own parameter sets. The copied key frame
    // must bring back the source's, or the pictures after it would be decoded with the wrong ones.
    AVPacket* copied = pts == m_joinPts && (packet->flags & AV_PKT_FLAG_KEY) && m_codedCount > 0
        ? withParameterSets(packet)
        : av_packet_clone(packet);
    if (!copied) {
        *error = tr("Out of memory.");
        return false;
    }
    out->push_back(copied);
    if (pts != AV_NOPTS_VALUE) {
        // Remembered so that the tail can tell which pictures of its group were already written.
        m_copiedPts.insert(pts);
        noteGiven(pts);
    }
    return true;
}

// The first picture shown at or after the end cut: the pictures before the cut that are
// decoded after it cannot be copied without it, and are coded again from this group.
bool MediaSmartCut::startTail(const AVPacket* packet, std::vector<AVPacket*>* out, QString* error)
{
    (void)packet;   // the last of the group, which holds it already
    m_phase = Phase::Tail;
    // The decoder still holds pictures from the head or was drained at its end; after a flush it
    // takes packets again, starting with the group's key frame.
    avcodec_flush_buffers(m_decoder);
    for (const AVPacket* kept : m_group) {
        if (!decode(kept, out, error))
            return false;
    }
    freePackets(&m_group);
    return true;
}

void MediaSmartCut::giveCoded(std::vector<AVPacket*>* out, bool endSequence)
{
    for (size_t i = 0; i < m_coded.size(); ++i) {
        AVPacket* coded = m_coded[i];
        QByteArray data;
        // The encoder writes start codes. Where the copied packets use length prefixes, each unit
        // is framed anew, so that both kinds read alike in one stream.
        if (m_lengthSize > 0) {
            for (const auto& unit : startCodeUnits(coded->data, coded->size))
                data += framed(unit.first, unit.second);
        } else {
            data = QByteArray(reinterpret_cast<const char*>(coded->data), coded->size);
        }
        // Goes inside the last coded packet, since it must come directly before the copied key
        // frame and has no stamp of its own.
        if (endSequence && i + 1 == m_coded.size())
            data += framed(kHevcEndOfSequence, int(sizeof(kHevcEndOfSequence)));
        AVPacket* packet = av_packet_alloc();
        if (packet && av_new_packet(packet, int(data.size())) >= 0) {
            std::memcpy(packet->data, data.constData(), size_t(data.size()));
            packet->pts = coded->pts;
            packet->dts = coded->pts - m_delay;
            packet->duration = m_frameTicks;
            packet->flags = coded->flags & AV_PKT_FLAG_KEY;
            out->push_back(packet);
            noteGiven(packet->pts);
        } else {
            av_packet_free(&packet);
        }
    }
    freePackets(&m_coded);
}

// Returns a new packet that the caller frees, or null when memory runs out. The stamps and flags
// come from the original, with the source's sets placed in front of its data.
AVPacket* MediaSmartCut::withParameterSets(const AVPacket* packet) const
{
    if (m_parameterSets.isEmpty())
        return av_packet_clone(packet);
    AVPacket* joined = av_packet_alloc();
    if (!joined)
        return nullptr;
    if (av_new_packet(joined, int(m_parameterSets.size()) + packet->size) < 0
        || av_packet_copy_props(joined, packet) < 0) {
        av_packet_free(&joined);
        return nullptr;
    }
    std::memcpy(joined->data, m_parameterSets.constData(), size_t(m_parameterSets.size()));
    std::memcpy(joined->data + m_parameterSets.size(), packet->data, size_t(packet->size));
    return joined;
}

QByteArray MediaSmartCut::framed(const uint8_t* data, int size) const
{
    QByteArray unit;
    if (m_lengthSize <= 0) {
        // The length is given because the zero bytes would otherwise end the string at once.
        unit = QByteArray("\x00\x00\x00\x01", 4);
    } else {
        // Writes the size with its highest byte first: 300 becomes 00 00 01 2C with a length size
        // of 4, and 01 2C with 2.
        for (int i = m_lengthSize - 1; i >= 0; --i)
            unit += char((uint32_t(size) >> (8 * i)) & 0xff);
    }
    unit += QByteArray(reinterpret_cast<const char*>(data), size);
    return unit;
}
