/*
 * Settles what a conversion writes before anything is coded: the muxer, whether video and audio
 * are copied or encoded, the parameters of the encoders, and the further sound and subtitle
 * tracks. decide() runs the steps in a fixed order. The muxer comes first, because the copy
 * decision asks what it can hold; the copy decision then tells which encoders are needed, and the
 * extra options are read against those encoders. Each step leaves its result in members of the
 * plan that later steps read. A choice that cannot be met ends the plan with an error, while a
 * substitute goes to the log.
 */
#include "engine/mediaoutputplan_p.h"

#include "engine/mediarotation_p.h"
#include "engine/mediaengine.h"
#include "engine/mediafilterbuilder.h"
#include "engine/dvddisc_p.h"
#include "engine/mediadiscsource_p.h"
#include "engine/mediainputpart_p.h"
#include "engine/mediaprobe_p.h"
#include "engine/mediasmartcut_p.h"
#include "engine/mediastreamcopy_p.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

namespace {

// A source rate above this counts as unknown in chooseFrameRate(). A rate set in the output record
// is not held to it.
constexpr int kMaxFrameRate = 240;
// SVT-AV1 refuses smaller pictures.
constexpr int kMinAv1Side = 64;

// Taking the array by reference ties this to fields of exactly 32 characters; one of another
// length does not compile.
QByteArray fieldText(const char (&field)[32])
{
    return recordBytes(field).trimmed();
}

// Searches a list that ends with its terminator. A null list holds nothing, so callers for whom a
// missing list means "no limit" have to test for null themselves.
template <typename T>
bool listHas(const T* list, T terminator, T value)
{
    for (const T* entry = list; entry && *entry != terminator; ++entry) {
        if (*entry == value)
            return true;
    }
    return false;
}

// The wanted rate stays when the encoder lists none or lists it. Otherwise the closest one wins,
// and on a tie the higher: for 40000 out of 32000 and 48000 both lie 8000 away, and 48000 is taken
// whatever the order of the list.
int nearestSampleRate(const int* rates, int wanted)
{
    if (!rates || !rates[0] || listHas(rates, 0, wanted))
        return wanted;
    int best = rates[0];
    for (const int* rate = rates; *rate; ++rate) {
        const int distance = std::abs(*rate - wanted);
        const int bestDistance = std::abs(best - wanted);
        if (distance < bestDistance || (distance == bestDistance && *rate > best))
            best = *rate;
    }
    return best;
}

// A layout of the wanted count the encoder takes; else the largest it takes below that; else
// its first.
AVChannelLayout chooseLayout(const AVCodec* codec, const AVChannelLayout& source, int wanted)
{
    AVChannelLayout layout{};
    // The source's arrangement of speakers can be kept only while the channel count stays the
    // same, and u.mask is relied on only for a layout in native order.
    const bool keepSource = source.nb_channels == wanted && source.order == AV_CHANNEL_ORDER_NATIVE;
    // An encoder without a list names no limits, so the source's layout or the default one for the
    // wanted count is used.
    if (!codec->ch_layouts || !codec->ch_layouts[0].nb_channels) {
        if (keepSource)
            av_channel_layout_from_mask(&layout, source.u.mask);
        else
            av_channel_layout_default(&layout, wanted);
        return layout;
    }
    const AVChannelLayout* best = nullptr;
    for (const AVChannelLayout* entry = codec->ch_layouts; entry->nb_channels; ++entry) {
        if (entry->order != AV_CHANNEL_ORDER_NATIVE)
            continue;
        // The source's own layout ends the search at once. A native layout owns no memory, so a
        // plain copy of the entry is enough.
        if (keepSource && entry->u.mask == source.u.mask)
            return *entry;
        // The first layout of the wanted count stays; until one turns up, the largest below it is
        // held. With 6 wanted and 1, 2 and 8 listed, best goes from 1 to 2, the 8 fits neither
        // branch, and stereo is returned.
        if (entry->nb_channels == wanted && (!best || best->nb_channels != wanted))
            best = entry;
        else if (entry->nb_channels < wanted && (!best || (best->nb_channels != wanted
                                                          && entry->nb_channels > best->nb_channels)))
            best = entry;
    }
    // Reached when no native entry has the wanted count or fewer, as with mono wanted from an
    // encoder that lists only stereo. The result then has more channels than asked for, which
    // decideAudio() logs.
    if (!best)
        best = &codec->ch_layouts[0];
    av_channel_layout_from_mask(&layout, best->u.mask);
    return layout;
}

} // namespace

bool MediaOutputPlan::wantsVideo(const COOutput& output)
{
    return !output.audioOnly && !fieldText(output.videoCodecName).isEmpty();
}

bool MediaOutputPlan::wantsAudio(const COOutput& output)
{
    return !fieldText(output.audioCodecName).isEmpty();
}

// Turns a rate in thousandths into an exact fraction. Zero and negative values give 0/1, which
// chooseFrameRate() takes as a request for the source's own rate.
AVRational MediaOutputPlan::frameRateFromX1000(int rateX1000)
{
    if (rateX1000 <= 0)
        return AVRational{ 0, 1 };
    // Finds rates of the form n*1000/1001 behind their rounded decimals. 23976 gives whole = 24,
    // and 24000/1.001 is 23976.02, less than 1 away, so the result is 24000/1001. 25000 gives
    // whole = 25, but 25000/1.001 is 24975.02, too far off, so it is reduced to 25/1 below.
    const long whole = std::lround(rateX1000 * 1.001 / 1000.0);
    if (whole > 0 && std::fabs(rateX1000 - whole * 1000.0 / 1.001) <= 1.0)
        return AVRational{ int(whole * 1000), 1001 };
    AVRational rate{ 0, 1 };
    av_reduce(&rate.num, &rate.den, rateX1000, 1000, INT_MAX);
    return rate;
}

bool MediaOutputPlan::hasVideo() const
{
    return videoEncoder || videoCopySource;
}

bool MediaOutputPlan::hasAudio() const
{
    return audioEncoder || audioCopySource;
}

// parts must hold at least one entry, as front() is read unchecked, and its first part stands for
// all of them in messages and extra tracks. videoSource and audioSource may be null or lack their
// stream; that kind is then not written. On false, error holds the reason.
bool MediaOutputPlan::decide(const COOutput& output, const std::vector<const MediaInputPart*>& parts,
                             const MediaInputPart* videoSource, const MediaInputPart* audioSource,
                             QStringList* log, QString* error)
{
    const MediaInputPart& first = *parts.front();
    const QByteArray formatName = fieldText(output.formatName);
    muxer = formatName.isEmpty() ? nullptr : av_guess_format(formatName.constData(), nullptr, nullptr);
    if (!muxer) {
        *error = tr("The output format \"%1\" is not known.").arg(QString::fromLocal8Bit(formatName));
        return false;
    }
    const bool withVideo = wantsVideo(output) && videoSource && videoSource->videoStream();
    const bool withAudio = wantsAudio(output) && audioSource && audioSource->audioStream();
    // Has to run before the encoder lookups: it sets videoCopySource and audioCopySource, and an
    // encoder is looked up only for a stream whose copy source stays null. The result is not
    // needed, since it is true on every path.
    decideCopy(output, parts, withVideo ? videoSource : nullptr, withAudio ? audioSource : nullptr, log);
    if (withVideo && !videoCopySource) {
        const QString name = QString::fromLocal8Bit(fieldText(output.videoCodecName));
        // A copy was asked for and turned down, so the profile names no encoder and the source's
        // codec has to lead to one.
        if (MediaStreamCopy::isCopyName(name.toLatin1())) {
            videoEncoder = reencoderFor(AVMEDIA_TYPE_VIDEO, videoSource->videoStream());
        } else {
            const QString encoder = MediaEngine::encoderNameFor(name);
            videoEncoder = encoder.isEmpty() ? nullptr
                                             : avcodec_find_encoder_by_name(encoder.toLatin1().constData());
        }
        // A name can also belong to an encoder of another kind, such as a sound encoder in the
        // video field; the type test gives that the same error as an unknown name.
        if (!videoEncoder || videoEncoder->type != AVMEDIA_TYPE_VIDEO) {
            *error = tr("No video encoder for \"%1\".").arg(name);
            return false;
        }
    } else if (wantsVideo(output) && !withVideo) {
        // Missing video is no error on its own. The test for neither stream further down decides
        // whether anything is left to write.
        log->append(tr("\"%1\" has no video; only its audio is written.").arg(first.sourcePath()));
    }
    if (withAudio && !audioCopySource) {
        const QByteArray name = fieldText(output.audioCodecName);
        // Unlike the video name, this one goes to libavcodec as it stands, without
        // MediaEngine::encoderNameFor().
        audioEncoder = MediaStreamCopy::isCopyName(name)
            ? reencoderFor(AVMEDIA_TYPE_AUDIO, audioSource->audioStream())
            : avcodec_find_encoder_by_name(name.constData());
        if (!audioEncoder || audioEncoder->type != AVMEDIA_TYPE_AUDIO) {
            *error = tr("No audio encoder for \"%1\".").arg(QString::fromLocal8Bit(name));
            return false;
        }
    }
    if (!hasVideo() && !hasAudio()) {
        *error = output.audioOnly ? tr("\"%1\" has no audio to convert.").arg(first.sourcePath())
                                  : tr("\"%1\" has nothing the output can take.").arg(first.sourcePath());
        return false;
    }
    // Built only now because it is given the encoders chosen above; an encoder is null here when
    // its stream is copied or absent. decideVideo() reads the options again for the pixel format,
    // so they must exist before it runs.
    options = std::make_unique<MediaEncoderOptions>(recordBytes(output.extraOptions).trimmed(),
                                                    videoEncoder, audioEncoder, muxer);
    *log << options->notes();
    if (!options->refusal().isEmpty()) {
        *error = options->refusal();
        return false;
    }
    // Skipped for copied streams, so the picture and sound parameters of the plan are set here
    // only for streams that are encoded.
    if (videoEncoder && !decideVideo(output, *videoSource, log, error))
        return false;
    if (audioEncoder && !decideAudio(output, *audioSource, log))
        return false;
    decideExtraTracks(output, parts, withAudio ? audioSource : nullptr, log);
    decideSubtitleTracks(parts, log);
    return true;
}

// A stream goes over as it is only when every part holds it coded alike and nothing asks for
// other pictures or sound than the source's.
bool MediaOutputPlan::decideCopy(const COOutput& output, const std::vector<const MediaInputPart*>& parts,
                                 const MediaInputPart* videoSource, const MediaInputPart* audioSource,
                                 QStringList* log)
{
    const QString task = parts.front()->sourcePath();
    // No encoder is known yet, so these options are asked only for what does not depend on one:
    // the target size and the loudness.
    const MediaEncoderOptions asGiven(recordBytes(output.extraOptions).trimmed(), nullptr, nullptr, nullptr);
    // Video is copied only when the profile asks for it by name. Sound, further down, may be
    // copied without being asked for.
    if (videoSource && MediaStreamCopy::isCopyName(fieldText(output.videoCodecName))) {
        const AVStream* lead = videoSource->videoStream();
        const int turn = MediaRotation::clockwiseTurn(lead);
        const QSize shown = MediaRotation::shownSize(QSize(lead->codecpar->width, lead->codecpar->height), turn);
        QString reason;
        // reason holds the first obstacle found; the later tests for the video run only while it
        // is empty, so the log names a single cause.
        if (!MediaStreamCopy::containerTakes(muxer, lead->codecpar->codec_id))
            reason = tr("the %1 format cannot hold %2")
                         .arg(QString::fromUtf8(muxer->name), QString::fromUtf8(avcodec_get_name(lead->codecpar->codec_id)));
        if (reason.isEmpty())
            reason = MediaStreamCopy::pictureChanges(output, lead, shown);
        if (reason.isEmpty() && asGiven.targetSize() > 0)
            reason = tr("the output is made to a size");
        // One part that differs is enough to refuse the copy for the whole output, since all parts
        // share one video stream in it.
        for (const MediaInputPart* part : parts) {
            if (!reason.isEmpty())
                break;
            if (!part->videoStream())
                reason = tr("\"%1\" has no video").arg(part->sourcePath());
            else if (!MediaStreamCopy::sameCoding(lead->codecpar, part->videoStream()->codecpar))
                reason = tr("the parts' video is coded differently");
            else
                reason = MediaStreamCopy::pictureEdits(part->record(), shown);
        }
        // Stands last because decideCut() also sets smartCut or cutNote. Asked earlier, it could
        // set smartCut for a video that another reason then sends to the encoder.
        if (reason.isEmpty() && cutsWithinFile(parts))
            reason = decideCut(lead, task);
        if (reason.isEmpty()) {
            // The stream belongs to the part's open file and is only borrowed here, so the part
            // has to outlive the use of this pointer.
            videoCopySource = lead;
            log->append(tr("The video is copied as it is (%1).")
                            .arg(QString::fromUtf8(avcodec_get_name(lead->codecpar->codec_id))));
        } else {
            log->append(tr("The video of \"%1\" is re-encoded: %2.").arg(task, reason));
        }
    }
    if (audioSource) {
        const AVStream* lead = audioSource->audioStream();
        const QByteArray name = fieldText(output.audioCodecName);
        const bool asked = MediaStreamCopy::isCopyName(name);
        // Sound already in the codec that the named encoder writes may be copied too, provided
        // nothing below changes it. For example, AAC sound with an AAC encoder named goes on to
        // the tests, while AC-3 sound returns here and is encoded.
        const AVCodec* encoder = asked ? nullptr : avcodec_find_encoder_by_name(name.constData());
        if (!asked && (!encoder || encoder->id != lead->codecpar->codec_id))
            return true;    // another codec: encoded, as the profile says
        QString reason;
        if (asGiven.normalisesLoudness())
            reason = tr("its loudness is normalised");
        // Runs even when a loudness reason is already set, and replaces it, so the log then names
        // the format as the cause.
        if (!MediaStreamCopy::containerTakes(muxer, lead->codecpar->codec_id))
            reason = tr("the %1 format cannot hold %2")
                         .arg(QString::fromUtf8(muxer->name), QString::fromUtf8(avcodec_get_name(lead->codecpar->codec_id)));
        // encoder cannot be null when asked is false: a name that was not found has already
        // returned above.
        if (reason.isEmpty() && !asked)
            reason = MediaStreamCopy::soundChanges(output, lead->codecpar, encoder->id);
        if (reason.isEmpty() && !asked) {
            // The options are read a second time, now against the named encoder. Any audio option
            // that results rules out the copy, as copied packets never pass through an encoder
            // that could apply it.
            const MediaEncoderOptions forEncoder(recordBytes(output.extraOptions).trimmed(), nullptr,
                                                 encoder, nullptr);
            if (!forEncoder.audioOptions().isEmpty())
                reason = tr("the profile sets options of its audio encoder");
        }
        for (const MediaInputPart* part : parts) {
            if (!reason.isEmpty())
                break;
            if (!part->audioStream())
                reason = tr("\"%1\" has no audio").arg(part->sourcePath());
            else if (!MediaStreamCopy::sameCoding(lead->codecpar, part->audioStream()->codecpar))
                reason = tr("the parts' audio is coded differently");
            else
                reason = MediaStreamCopy::soundEdits(part->record());
        }
        if (reason.isEmpty()) {
            audioCopySource = lead;
            log->append(tr("The audio is copied as it is (%1).")
                            .arg(QString::fromUtf8(avcodec_get_name(lead->codecpar->codec_id))));
        } else if (asked) {
            // Logged only when a copy was asked for. Otherwise the profile named an encoder, and
            // encoding is what it expects.
            log->append(tr("The audio of \"%1\" is re-encoded: %2.").arg(task, reason));
        }
    }
    return true;
}

// Trims of one file, on their own or merged into one output, are cut at their exact pictures;
// the parts of a merge of several files and disc titles start at their key frames. A trim over
// the whole file cuts nothing: its packets are copied as they are, with nothing to code again
// or to check afterwards.
bool MediaOutputPlan::cutsWithinFile(const std::vector<const MediaInputPart*>& parts)
{
    const QString file = MediaInputPart::localPath(recordString(parts.front()->record().filePath));
    for (const MediaInputPart* part : parts) {
        // Every part has to pass, or the answer is false for all of them. Two trims of one file
        // give true; add a third part that covers the whole file and the cuts are not treated as
        // exact ones.
        if (!part->isTrimmed() || !part->cutsSource() || part->isDiscSource()
            || MediaInputPart::localPath(recordString(part->record().filePath)) != file)
            return false;
    }
    return true;
}

// Why the cut's video cannot be copied (empty: it is, with its pictures at the cut coded
// again); the file's row says it too.
QString MediaOutputPlan::decideCut(const AVStream* lead, const QString& task)
{
    QString reason;
    // A reason already stored in the plan settles the matter without asking MediaSmartCut.
    if (!cutEncodingReason.isEmpty()) {
        reason = cutEncodingReason;
    } else {
        const QString refusal = MediaSmartCut::refusal(lead, muxer);
        if (!refusal.isEmpty())
            reason = tr("its cut cannot be joined to copied pictures, because %1").arg(refusal);
    }
    // Either smartCut or cutNote is set, not both. The note has the same wording as the line
    // decideCopy() logs for the returned reason.
    if (reason.isEmpty())
        smartCut = true;
    else
        cutNote = tr("The video of \"%1\" is re-encoded: %2.").arg(task, reason);
    return reason;
}

// Where a copy cannot be: the source's own codec when the format holds it, else the format's.
const AVCodec* MediaOutputPlan::reencoderFor(AVMediaType type, const AVStream* source) const
{
    const AVCodecID own = source ? source->codecpar->codec_id : AV_CODEC_ID_NONE;
    const AVCodec* codec = MediaStreamCopy::containerTakes(muxer, own) ? avcodec_find_encoder(own) : nullptr;
    // An experimental encoder is passed over, because libavcodec refuses to open one unless its
    // strictness is lowered.
    if (codec && codec->type == type && !(codec->capabilities & AV_CODEC_CAP_EXPERIMENTAL))
        return codec;
    // Also the way out for codecs that can be decoded but not encoded, such as VC-1: the format's
    // default codec takes their place.
    const AVCodecID fallback = type == AVMEDIA_TYPE_VIDEO ? muxer->video_codec : muxer->audio_codec;
    codec = fallback == AV_CODEC_ID_NONE ? nullptr : avcodec_find_encoder(fallback);
    // The result may be null. decide() turns that into an error, decideExtraTracks() leaves the
    // track out.
    return codec && codec->type == type ? codec : nullptr;
}

namespace {

// Goes by the muxer's exact short name, so a relative with a name of its own, such as webm, does
// not count.
bool holdsSeveralTracks(const AVOutputFormat* muxer)
{
    for (const char* name : { "matroska", "mp4", "mov" }) {
        if (qstrcmp(muxer->name, name) == 0)
            return true;
    }
    return false;
}

// A codec without a descriptor is neither text nor picture here, and decideSubtitleTracks() then
// leaves its stream out as not known.
bool isTextSubtitle(AVCodecID codec)
{
    const AVCodecDescriptor* descriptor = avcodec_descriptor_get(codec);
    return descriptor && (descriptor->props & AV_CODEC_PROP_TEXT_SUB);
}


bool isPictureSubtitle(AVCodecID codec)
{
    const AVCodecDescriptor* descriptor = avcodec_descriptor_get(codec);
    return descriptor && (descriptor->props & AV_CODEC_PROP_BITMAP_SUB);
}

// A part's streams beside its chosen ones, of one kind: sound tracks in the order their disc
// lists them (file order for files), without those the disc does not list; or subtitles (text
// and pictures alike) in file order.
std::vector<const AVStream*> otherStreams(const MediaInputPart& part, AVMediaType type)
{
    std::vector<const AVStream*> streams;
    const AVFormatContext* main = part.mainFormat();
    // A part that has not been opened has no main format and gives an empty list.
    for (unsigned i = 0; main && i < main->nb_streams; ++i) {
        const AVStream* stream = main->streams[i];
        // Streams are compared by address. When the chosen sound comes from the extra audio file,
        // no stream of the main file equals it, and all of the main file's usable sound tracks
        // count as further ones.
        if (stream == part.videoStream() || stream == part.audioStream() || stream->codecpar->codec_type != type)
            continue;
        // Sound without a channel count or sample rate is dropped here, before anyone counts, so
        // that the n-th entry means the same to each caller.
        if (type == AVMEDIA_TYPE_AUDIO && (stream->codecpar->ch_layout.nb_channels <= 0 || stream->codecpar->sample_rate <= 0
                                           || part.soundTrackRank(stream) < 0))
            continue;
        streams.push_back(stream);
    }
    if (type == AVMEDIA_TYPE_AUDIO) {
        // Streams of equal rank keep their file order, which a plain sort would not promise.
        std::stable_sort(streams.begin(), streams.end(), [&part](const AVStream* a, const AVStream* b) {
            return part.soundTrackRank(a) < part.soundTrackRank(b);
        });
    }
    return streams;
}

// Sound a disc holds but does not list for its title is no track a player offers.
void logUnlistedSound(const MediaInputPart& part, QStringList* log)
{
    // Not tested for null: decideExtraTracks() has already returned when there is no main format.
    // For files the rank is the stream's index and not negative, so nothing is logged for them.
    const AVFormatContext* main = part.mainFormat();
    for (unsigned i = 0; i < main->nb_streams; ++i) {
        const AVStream* stream = main->streams[i];
        if (stream != part.audioStream() && stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO
            && part.soundTrackRank(stream) < 0)
            log->append(MediaOutputPlan::tr("Audio track %1 (%2) is left out: the disc does not list it.")
                            .arg(stream->index)
                            .arg(QString::fromUtf8(avcodec_get_name(stream->codecpar->codec_id))));
    }
}

// The entry of the record's media description that names stream; null when it names none.
// A disc title's entries name its streams by their ids on the disc, a file's by their index.
const AVSubtitleStreamInfo* describedSubtitle(const CIInput& input, const AVStream* stream, bool disc)
{
    const AVFileMediaInfo& media = input.mediaInfo;
    // The count comes from the record, so it is held between 0 and AV_MAX_SUBTITLE_STREAMS before
    // it bounds the loop over the entries.
    const int count = std::clamp(media.subtitleStreamCount, 0, int(AV_MAX_SUBTITLE_STREAMS));
    for (int i = 0; i < count; ++i) {
        const AVSubtitleStreamInfo& entry = media.subtitleStreams[i];
        if (disc ? entry.discStreamId == stream->id : entry.streamId == stream->index)
            return &entry;
    }
    return nullptr;
}

// DVDs name languages in two letters; Matroska and MP4 take the three of ISO 639-2.
QByteArray threeLetterLanguage(const QByteArray& language)
{
    // A code of another length, an empty one included, goes through unchanged, as does a
    // two-letter code for which the lookup finds nothing.
    if (language.size() != 2)
        return language;
    const QByteArray three = DvdDisc::threeLetterLanguage(language);
    return three.isEmpty() ? language : three;
}

// The subtitles a part carries as tracks: those its item keeps, in file order. A disc title
// carries those its description lists (the disc's own menus and unused streams are left
// out), the burned track is in the picture instead.
std::vector<const AVStream*> carriedSubtitles(const MediaInputPart& part)
{
    const CIInput& input = part.record();
    const bool disc = isDiscSourcePath(recordString(input.filePath));
    std::vector<const AVStream*> streams;
    for (const AVStream* stream : otherStreams(part, AVMEDIA_TYPE_SUBTITLE)) {
        const AVSubtitleStreamInfo* entry = describedSubtitle(input, stream, disc);
        if (disc && !entry)
            continue;
        const bool burned = input.subtitleMode == CI_SUBTITLES_BURN_TRACK
            || input.subtitleMode == CI_SUBTITLES_BURN_FORCED;
        // The burned track is recognised by the streamId of its entry, for discs too, although
        // their entries are found by disc id. A file's stream without an entry cannot be matched
        // this way and is carried.
        if (burned && entry && entry->streamId == input.subtitleStreamId)
            continue;
        streams.push_back(stream);
    }
    return streams;
}

} // namespace

// The source's other audio tracks, where the format holds several:
// copied when it takes their codec, else coded into what it takes. In a merge each part's
// n-th track follows the one before it; sound only when every part has it coded alike.
void MediaOutputPlan::decideExtraTracks(const COOutput& output, const std::vector<const MediaInputPart*>& parts,
                                        const MediaInputPart* audioSource, QStringList* log)
{
    Q_UNUSED(output)
    const MediaInputPart& first = *parts.front();
    // Formats outside the list of holdsSeveralTracks() end here without a log line for the sound
    // tracks that are dropped.
    if (!first.mainFormat() || !holdsSeveralTracks(muxer))
        return;
    const bool merged = parts.size() > 1;

    if (audioSource)
        logUnlistedSound(first, log);
    const std::vector<const AVStream*> sounds = otherStreams(first, AVMEDIA_TYPE_AUDIO);
    // n counts places in the list of further sound tracks, not stream indexes; the same place is
    // looked up in every other part.
    for (size_t n = 0; audioSource && n < sounds.size(); ++n) {
        const AVStream* stream = sounds[n];
        const AVCodecParameters* codec = stream->codecpar;
        const QString codecName = QString::fromUtf8(avcodec_get_name(codec->codec_id));
        ExtraTrack track;
        track.type = AVMEDIA_TYPE_AUDIO;
        if (!MediaStreamCopy::containerTakes(muxer, codec->codec_id)) {
            // A track the format cannot hold is encoded only when there is a single part; in a
            // merge it is left out. The main sound's encoder is used again if there is one. When
            // the main sound is copied, audioEncoder is not set and the source's codec or the
            // format's default decides. A track whose encoder stays null is copied.
            track.encoder = merged ? nullptr : audioEncoder ? audioEncoder : reencoderFor(AVMEDIA_TYPE_AUDIO, stream);
            if (!track.encoder) {
                log->append(tr("Audio track %1 (%2) is left out: the %3 format cannot hold it.")
                                .arg(stream->index).arg(codecName, QString::fromUtf8(muxer->name)));
                continue;
            }
        }
        bool alike = true;
        // partIndexes gets one entry for each part, in part order. With three further tracks in
        // the first part and two in the second, n = 2 finds nothing in the second: it stores -1,
        // alike turns false, and the track is dropped. An audio track that is kept therefore holds
        // no -1.
        for (const MediaInputPart* part : parts) {
            const std::vector<const AVStream*> own = otherStreams(*part, AVMEDIA_TYPE_AUDIO);
            alike = alike && n < own.size() && MediaStreamCopy::sameCoding(codec, own[n]->codecpar);
            track.partIndexes.push_back(n < own.size() ? own[n]->index : -1);
        }
        if (!alike) {
            log->append(tr("Audio track %1 (%2) is left out: the joined parts do not all have it coded alike.")
                            .arg(stream->index).arg(codecName));
            continue;
        }
        log->append(track.encoder
                        ? tr("Audio track %1 (%2) is kept, encoded with %3.")
                              .arg(stream->index).arg(codecName, QString::fromUtf8(track.encoder->name))
                        : tr("Audio track %1 (%2) is kept as it is.").arg(stream->index).arg(codecName));
        extraTracks.push_back(track);
    }
}

// The subtitles the item keeps, where the format holds several tracks: text ones copied when
// the format takes their codec, else coded into its own text subtitles; pictures (DVD, Blu-ray,
// DVB) in Matroska only, as they are. In a merge each part's n-th subtitle of the same kind
// follows the one before it. Every stream left out is said in the log.
void MediaOutputPlan::decideSubtitleTracks(const std::vector<const MediaInputPart*>& parts, QStringList* log)
{
    const MediaInputPart& first = *parts.front();
    if (!first.mainFormat())
        return;
    const CIInput& input = first.record();
    const QString format = QString::fromUtf8(muxer->name);
    const auto leftOut = [log](const AVStream* stream, const QString& why) {
        log->append(tr("Subtitle stream %1 (%2) is left out: %3.")
                        .arg(stream->index)
                        .arg(QString::fromUtf8(avcodec_get_name(stream->codecpar->codec_id)), why));
    };
    if (input.subtitleMode == CI_SUBTITLES_NONE) {
        // Goes through otherStreams() rather than carriedSubtitles(), so streams that a disc's
        // description does not list are named in the log as well.
        for (const AVStream* stream : otherStreams(first, AVMEDIA_TYPE_SUBTITLE))
            leftOut(stream, tr("the item keeps no subtitles"));
        return;
    }
    const std::vector<const AVStream*> carried = carriedSubtitles(first);
    if (!holdsSeveralTracks(muxer)) {
        for (const AVStream* stream : carried)
            leftOut(stream, tr("the %1 format holds no subtitle tracks").arg(format));
        return;
    }
    const bool matroska = qstrcmp(muxer->name, "matroska") == 0;
    const bool disc = isDiscSourcePath(recordString(input.filePath));
    // The kinds are kept apart because parts are matched within a kind. With text, picture, text
    // in the file, the second text is n = 1 among the texts, whatever pictures lie between.
    std::vector<const AVStream*> texts;
    std::vector<const AVStream*> pictures;
    for (const AVStream* stream : carried) {
        const AVCodecID codec = stream->codecpar->codec_id;
        if (isTextSubtitle(codec))
            texts.push_back(stream);
        else if (!isPictureSubtitle(codec))
            leftOut(stream, tr("its coding is not known"));
        else if (!matroska || !MediaStreamCopy::containerTakes(muxer, codec))
            leftOut(stream, tr("the %1 format holds text subtitles only, not pictures").arg(format));
        else
            pictures.push_back(stream);
    }
    // Text tracks are added before picture tracks, so the order of the tracks can differ from the
    // order in the file.
    for (const std::vector<const AVStream*>* kind : { &texts, &pictures }) {
        const bool text = kind == &texts;
        for (size_t n = 0; n < kind->size(); ++n) {
            const AVStream* stream = (*kind)[n];
            const AVCodecParameters* codec = stream->codecpar;
            const QString codecName = QString::fromUtf8(avcodec_get_name(codec->codec_id));
            ExtraTrack track;
            track.type = AVMEDIA_TYPE_SUBTITLE;
            // Pictures that got this far are copied. Text is copied into Matroska when it takes
            // the codec, and into MP4 or MOV only when it is mov_text already; other text is coded
            // as SubRip or mov_text. An ASS stream bound for MP4, for instance, becomes mov_text.
            const bool asItIs = !text || (matroska ? MediaStreamCopy::containerTakes(muxer, codec->codec_id)
                                                   : codec->codec_id == AV_CODEC_ID_MOV_TEXT);
            if (!asItIs) {
                track.encoder = avcodec_find_encoder(matroska ? AV_CODEC_ID_SUBRIP : AV_CODEC_ID_MOV_TEXT);
                // Coding text again takes both a decoder for the source's codec and an encoder for
                // the new one; without either the stream is left out before any part is looked at.
                if (!track.encoder || !avcodec_find_decoder(codec->codec_id)) {
                    leftOut(stream, tr("this machine cannot code it into what the %1 format holds").arg(format));
                    continue;
                }
            }
            // A disc says its languages in its own structures, not in the stream.
            if (const AVSubtitleStreamInfo* entry = disc ? describedSubtitle(input, stream, true) : nullptr)
                track.language = threeLetterLanguage(recordBytes(entry->language).trimmed());
            // A part without such a subtitle, or with one coded otherwise, has none on this track.
            for (const MediaInputPart* part : parts) {
                // Built anew for each part and filtered by kind, because n counts within the texts
                // or within the pictures.
                std::vector<const AVStream*> own;
                for (const AVStream* candidate : carriedSubtitles(*part)) {
                    if (text ? isTextSubtitle(candidate->codecpar->codec_id)
                             : isPictureSubtitle(candidate->codecpar->codec_id))
                        own.push_back(candidate);
                }
                // A copied track needs the same coding in each part, a coded one only the same
                // codec and time base. Unlike sound, a part that does not fit leaves a gap and the
                // track stays: three parts of which the second lacks the subtitle may give 3, -1,
                // 3.
                const bool fits = n < own.size()
                    && (asItIs ? MediaStreamCopy::sameCoding(codec, own[n]->codecpar)
                               : own[n]->codecpar->codec_id == codec->codec_id
                                     && av_cmp_q(own[n]->time_base, stream->time_base) == 0);
                track.partIndexes.push_back(fits ? own[n]->index : -1);
            }
            log->append(track.encoder
                            ? tr("Subtitle stream %1 (%2) is kept as %3.")
                                  .arg(stream->index).arg(codecName, QString::fromUtf8(track.encoder->name))
                            : tr("Subtitle stream %1 (%2) is kept as it is.").arg(stream->index).arg(codecName));
            extraTracks.push_back(track);
        }
    }
}

bool MediaOutputPlan::decideVideo(const COOutput& output, const MediaInputPart& first,
                                  QStringList* log, QString* error)
{
    const AVCodecParameters* source = first.videoStream()->codecpar;
    // Comes first because the chosen format fixes both the alignment of the picture's sides and
    // the bit depth on which decideColours() depends.
    pixelFormat = choosePixelFormat(AVPixelFormat(source->format), log);
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(pixelFormat);
    if (!descriptor) {
        *error = tr("No pixel format for the encoder %1.").arg(QString::fromUtf8(videoEncoder->name));
        return false;
    }

    // Subsampled formats take whole chroma blocks only.
    const int alignWidth = 1 << descriptor->log2_chroma_w;
    // The descriptor gives these as shifts. For 4:2:0 both are 1, so both sides must be even; for
    // 4:4:4 both are 0 and any size passes.
    const int alignHeight = 1 << descriptor->log2_chroma_h;
    // Sizes and aspects are those of the picture as shown, after any turn the file asks for.
    const int turn = MediaRotation::clockwiseTurn(first.videoStream());
    const QSize shown = MediaRotation::shownSize(QSize(source->width, source->height), turn);
    // The output's size counts only when both sides are given; with one missing, the source's size
    // as shown is used.
    QSize view = output.width > 0 && output.height > 0 ? QSize(output.width, output.height) : shown;
    // Rounds down to whole chroma blocks: 853x481 in 4:2:0 becomes 852x480. The lower bound keeps
    // a side of 1 from ending up as 0.
    view = QSize(std::max(alignWidth, view.width() / alignWidth * alignWidth),
                 std::max(alignHeight, view.height() / alignHeight * alignHeight));
    viewSize = view;

    const CIInput& input = first.record();
    // A 3D type is taken over only when the record's 3D flag is set and the filter builder knows a
    // layout for it; otherwise 0 stands for a flat picture.
    output3DType = (input.flags & CI_FLAG_3D) && !MediaFilterBuilder::stereoLayout(input.video3D.output3DType).isEmpty()
        ? input.video3D.output3DType
        : 0;
    // viewSize is the picture before any 3D layout, frameSize the one the encoder gets, which is
    // why the minimum below is tested on frameSize.
    frameSize = MediaFilterBuilder::frameSize(viewSize, output3DType);
    if (qstrcmp(videoEncoder->name, "libsvtav1") == 0
        && (frameSize.width() < kMinAv1Side || frameSize.height() < kMinAv1Side)) {
        *error = tr("The AV1 encoder takes pictures of at least %1x%1 pixels; this output is %2x%3. "
                    "Choose a larger output size or another profile.")
                     .arg(kMinAv1Side).arg(frameSize.width()).arg(frameSize.height());
        return false;
    }

    if (output.displayAspectNum > 0 && output.displayAspectDen > 0) {
        av_reduce(&displayAspect.num, &displayAspect.den, output.displayAspectNum,
                  output.displayAspectDen, INT_MAX);
    } else {
        AVRational sar = first.sampleAspect(nullptr);
        // A quarter turn swaps the sides of the pixels along with those of the picture. 720x576
        // with 16:15 pixels is shown at 4:3; turned, it is 576x720 with 15:16 pixels, and 576*15
        // to 720*16 reduces to 3:4.
        if (MediaRotation::swapsSides(turn))
            sar = AVRational{ sar.den, sar.num };
        av_reduce(&displayAspect.num, &displayAspect.den, int64_t(shown.width()) * sar.num,
                  int64_t(shown.height()) * sar.den, INT_MAX);
    }
    // The pixel aspect is the display aspect times height over width. 16:9 at 720x576 gives 16*576
    // to 9*720, which is 64:45. Using the aligned viewSize makes up for the pixels lost to
    // rounding, so the shown shape stays the same. A fraction with terms above 65535 is
    // approximated.
    av_reduce(&sampleAspect.num, &sampleAspect.den, int64_t(displayAspect.num) * viewSize.height(),
              int64_t(displayAspect.den) * viewSize.width(), 65535);
    frameRate = chooseFrameRate(output, first, log);
    // The record's value is multiplied by 1000, in 64 bits so that a large one does not overflow:
    // 2500 becomes 2500000. Zero and negative values give 0.
    videoBitRate = output.videoParam > 0 ? int64_t(output.videoParam) * 1000 : 0;
    decideColours(first, descriptor->comp[0].depth, log);
    return true;
}

void MediaOutputPlan::decideColours(const MediaInputPart& first, int bitDepth, QStringList* log)
{
    const AVStream* stream = first.videoStream();
    const AVCodecParameters* source = stream->codecpar;
    hdrFormat = MediaHdr::formatOf(source->color_trc);
    // For a source that is not HDR the colour members are left as they were.
    if (hdrFormat == AV_HDR_NONE)
        return;
    const QString name = hdrFormat == AV_HDR_HLG ? QStringLiteral("HLG") : QStringLiteral("HDR10");
    // Decided by the output's depth, not the source's. choosePixelFormat() normally gives libx264
    // 8-bit pictures, so HDR sources are tone-mapped there unless the options ask for a deeper
    // format.
    keepsHdr = bitDepth > 8;
    if (!keepsHdr) {
        // All four are set together, since after tone mapping the source's values no longer
        // describe the pictures.
        colorPrimaries = AVCOL_PRI_BT709;
        colorTransfer = AVCOL_TRC_BT709;
        colorSpace = AVCOL_SPC_BT709;
        colorRange = AVCOL_RANGE_MPEG;
        log->append(tr("The %1 video is tone-mapped to BT.709 for the %2-bit output.").arg(name).arg(bitDepth));
        return;
    }
    colorTransfer = source->color_trc;
    // Only gaps are filled, with the BT.2020 values usual for HDR and limited range. The transfer
    // needs no such default, because it is what formatOf() recognised the HDR by.
    colorPrimaries = source->color_primaries == AVCOL_PRI_UNSPECIFIED ? AVCOL_PRI_BT2020 : source->color_primaries;
    colorSpace = source->color_space == AVCOL_SPC_UNSPECIFIED ? AVCOL_SPC_BT2020_NCL : source->color_space;
    colorRange = source->color_range == AVCOL_RANGE_UNSPECIFIED ? AVCOL_RANGE_MPEG : source->color_range;
    light = MediaHdr::streamLight(stream);
    if (light.isEmpty()) {
        // Coded into the pictures only: a probe of its own reads the first one.
        MediaProbe probe(recordString(first.record().filePath));
        // A probe that does not open is no error: light stays empty and the log says that the
        // metadata is missing.
        if (probe.open())
            light = probe.staticLight();
    }
    log->append(light.isEmpty() ? tr("The %1 video is kept as %1; it has no mastering display or content light level.").arg(name)
                                : tr("The %1 video is kept as %1 with its mastering display and content light level.").arg(name));
}

AVPixelFormat MediaOutputPlan::choosePixelFormat(AVPixelFormat source, QStringList* log) const
{
    const AVPixelFormat* supported = videoEncoder->pix_fmts;
    const QByteArray asked = options->pixelFormat();
    // The options' format wins if libavutil knows it and the encoder lists it or has no list.
    // Otherwise it is logged and the choice goes on as if nothing had been asked for.
    if (!asked.isEmpty()) {
        const AVPixelFormat format = av_get_pix_fmt(asked.constData());
        if (format != AV_PIX_FMT_NONE && (!supported || listHas(supported, AV_PIX_FMT_NONE, format)))
            return format;
        log->append(tr("The encoder %1 cannot take the pixel format \"%2\"; another is chosen.")
                        .arg(QString::fromUtf8(videoEncoder->name), QString::fromLatin1(asked)));
    }
    // A source whose format is not known is treated as 4:2:0 with 8 bits, so that the search below
    // has something to compare with.
    if (source == AV_PIX_FMT_NONE)
        source = AV_PIX_FMT_YUV420P;
    if (!supported)
        return source;
    // The most compatible picture for players, where the source gives nothing better to keep.
    if (qstrcmp(videoEncoder->name, "libx264") == 0 && listHas(supported, AV_PIX_FMT_NONE, AV_PIX_FMT_YUV420P))
        return AV_PIX_FMT_YUV420P;
    // Picks the listed format that loses least against the source. The 0 says that transparency is
    // not used, so losing an alpha channel does not count.
    return avcodec_find_best_pix_fmt_of_list(supported, source, 0, nullptr);
}

AVRational MediaOutputPlan::chooseFrameRate(const COOutput& output, const MediaInputPart& first,
                                            QStringList* log) const
{
    // The output's rate comes first, then the source's, then 25. The result is positive in each
    // case, as 0/1 from either source leads on to the next.
    AVRational rate = frameRateFromX1000(output.frameRate);
    if (rate.num <= 0) {
        rate = first.videoFrameRate();
        if (rate.num <= 0 || av_q2d(rate) > kMaxFrameRate) {
            log->append(tr("The source's frame rate is unknown; 25 frames per second are written."));
            rate = AVRational{ 25, 1 };
        }
    }
    // Only encoders tied to fixed rates have this list, and for them the nearest entry replaces
    // the rate.
    if (videoEncoder->supported_framerates) {
        const int index = av_find_nearest_q_idx(rate, videoEncoder->supported_framerates);
        const AVRational nearest = videoEncoder->supported_framerates[index];
        // Compared as fractions, so 50/2 and 25/1 are equal and cause no log line.
        if (av_cmp_q(nearest, rate) != 0) {
            log->append(tr("The encoder %1 takes %2 frames per second instead of %3.")
                            .arg(QString::fromUtf8(videoEncoder->name))
                            .arg(av_q2d(nearest), 0, 'f', 3)
                            .arg(av_q2d(rate), 0, 'f', 3));
            rate = nearest;
        }
    }
    return rate;
}

// Does not fail: a rate, layout or sample format the encoder does not take is replaced by one from
// its lists, and changes of rate or channel count are logged.
bool MediaOutputPlan::decideAudio(const COOutput& output, const MediaInputPart& first,
                                  QStringList* log)
{
    const AVCodecParameters* source = first.audioStream()->codecpar;
    // Zero or less in the output record means the source's own value, here and for the channels
    // below.
    const int wantedRate = output.audioParam2 > 0 ? output.audioParam2 : source->sample_rate;
    sampleRate = nearestSampleRate(audioEncoder->supported_samplerates, wantedRate);
    if (sampleRate != wantedRate)
        log->append(tr("The encoder %1 takes %2 Hz instead of %3 Hz.")
                        .arg(QString::fromUtf8(audioEncoder->name))
                        .arg(sampleRate)
                        .arg(wantedRate));
    const int wantedChannels = output.channels > 0 ? output.channels : source->ch_layout.nb_channels;
    channelLayout = chooseLayout(audioEncoder, source->ch_layout, wantedChannels);
    if (channelLayout.nb_channels != wantedChannels)
        log->append(tr("The encoder %1 takes %2 channels instead of %3.")
                        .arg(QString::fromUtf8(audioEncoder->name))
                        .arg(channelLayout.nb_channels)
                        .arg(wantedChannels));
    const AVSampleFormat* formats = audioEncoder->sample_fmts;
    const AVSampleFormat sourceFormat = AVSampleFormat(source->format);
    // The source's sample format stays when the encoder lists it or has no list, else the
    // encoder's first is used. FFmpeg's own AAC encoder lists only planar float, so 16-bit sound
    // is handed to it as planar float.
    if (!formats || listHas(formats, AV_SAMPLE_FMT_NONE, sourceFormat))
        sampleFormat = sourceFormat;
    else
        sampleFormat = formats[0];
    audioBitRate = output.audioParam1 > 0 ? int64_t(output.audioParam1) * 1000 : 0;
    return true;
}
