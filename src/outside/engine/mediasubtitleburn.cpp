/*
 * Finds the subtitles to draw into a video and returns them as a small value object. of() goes by
 * the record's subtitle mode: a file beside the source becomes textFile, while a track is looked
 * up by chosenStream() and becomes pictureStream for a bitmap codec, or textFile with textStream
 * for a text codec. When a requested subtitle cannot be used, these stay unset and the log gets
 * the reason. describe() hands the result to the filter builder's target. The stream pointer is
 * borrowed from the part's format context, so it must not be used after that context is closed.
 */
#include "engine/mediasubtitleburn_p.h"

#include "engine/mediadiscsource_p.h"
#include "engine/mediaengine.h"
#include "engine/mediainputpart_p.h"

#include <QDir>

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// A codec without a descriptor in FFmpeg counts as neither picture nor text, which makes of()
// refuse it.
bool isPictureSubtitle(AVCodecID codec)
{
    const AVCodecDescriptor* descriptor = avcodec_descriptor_get(codec);
    return descriptor && (descriptor->props & AV_CODEC_PROP_BITMAP_SUB);
}

bool isTextSubtitle(AVCodecID codec)
{
    const AVCodecDescriptor* descriptor = avcodec_descriptor_get(codec);
    return descriptor && (descriptor->props & AV_CODEC_PROP_TEXT_SUB);
}

// The stream's place among the file's subtitle streams, as the subtitles filter counts them.
int subtitleNumber(const AVFormatContext* format, const AVStream* stream)
{
    int number = 0;
    // Other kinds of stream are not counted: with video 0, audio 1 and subtitles 2 and 3, stream 3
    // gets number 1.
    for (unsigned i = 0; i < format->nb_streams && format->streams[i] != stream; ++i) {
        if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_SUBTITLE)
            ++number;
    }
    return number;
}

} // namespace

const AVStream* MediaSubtitleBurn::chosenStream(const CIInput& input, const MediaInputPart& part)
{
    const AVFormatContext* main = part.mainFormat();
    const bool burnsTrack = input.subtitleMode == CI_SUBTITLES_BURN_TRACK
        || input.subtitleMode == CI_SUBTITLES_BURN_FORCED;
    if (!main || !burnsTrack || input.subtitleStreamId < 0)
        return nullptr;
    // A disc title names its streams by their ids on the disc, a file by their index.
    const bool disc = isDiscSourcePath(recordString(input.filePath));
    int discId = -1;
    // The count comes from the record; clamping it to the array's size keeps the loop inside the
    // array.
    const int count = std::clamp(input.mediaInfo.subtitleStreamCount, 0, int(AV_MAX_SUBTITLE_STREAMS));
    for (int i = 0; i < count; ++i) {
        if (input.mediaInfo.subtitleStreams[i].streamId == input.subtitleStreamId)
            discId = input.mediaInfo.subtitleStreams[i].discStreamId;
    }
    for (unsigned i = 0; i < main->nb_streams; ++i) {
        const AVStream* stream = main->streams[i];
        if (stream->codecpar->codec_type != AVMEDIA_TYPE_SUBTITLE)
            continue;
        // On a disc the id found in the record's table has to match; without an entry there discId
        // is still -1 and no stream is chosen.
        if (disc ? discId >= 0 && stream->id == discId : int(i) == input.subtitleStreamId)
            return stream;
    }
    return nullptr;
}

MediaSubtitleBurn MediaSubtitleBurn::of(const CIInput& input, const MediaInputPart& part, QStringList* log)
{
    MediaSubtitleBurn burn;
    const QString source = part.sourcePath();
    switch (input.subtitleMode) {
    case CI_SUBTITLES_BURN_FILE: {
        const QString local = MediaInputPart::localPath(recordString(input.filePath));
        const QStringList files = MediaEngine::subtitleFilesBeside(local);
        // The number is a position in the list made just above, so it can be out of range once a
        // file has been removed.
        if (input.subtitleFileNumber < 0 || input.subtitleFileNumber >= files.size()) {
            log->append(tr("The subtitle file to burn into \"%1\" is not there any more; no subtitles are burned in.")
                            .arg(source));
            break;
        }
        burn.textFile = files.at(input.subtitleFileNumber);
        log->append(tr("The subtitles of \"%1\" are burned into the picture.")
                        .arg(QDir::toNativeSeparators(burn.textFile)));
        break;
    }
    case CI_SUBTITLES_BURN_TRACK:
    case CI_SUBTITLES_BURN_FORCED: {
        const AVStream* stream = chosenStream(input, part);
        if (!stream) {
            log->append(tr("\"%1\" has no subtitle stream %2; no subtitles are burned in.")
                            .arg(source)
                            .arg(input.subtitleStreamId));
            break;
        }
        const AVCodecID codec = stream->codecpar->codec_id;
        const QString codecName = QString::fromUtf8(avcodec_get_name(codec));
        // Set before the checks below, so it can be true on a result that burns nothing;
        // burnsAnything() does not look at it.
        burn.forcedOnly = input.subtitleMode == CI_SUBTITLES_BURN_FORCED;
        if (isPictureSubtitle(codec)) {
            burn.pictureStream = stream;
        } else if (burn.forcedOnly) {
            // Falling through to the text branch would burn the whole track instead of its forced
            // part.
            log->append(tr("Subtitle stream %1 (%2) marks nothing as forced; no subtitles are burned in.")
                            .arg(stream->index)
                            .arg(codecName));
            break;
        } else if (isTextSubtitle(codec) && !MediaInputPart::localPath(recordString(input.filePath)).isEmpty()) {
            // The text is read out of the source file itself, by the track's number among the
            // subtitles, which is why a local path is required.
            burn.textFile = MediaInputPart::localPath(recordString(input.filePath));
            burn.textStream = subtitleNumber(part.mainFormat(), stream);
        } else {
            log->append(tr("Subtitle stream %1 (%2) cannot be burned in.").arg(stream->index).arg(codecName));
            break;
        }
        log->append(burn.forcedOnly
                        ? tr("The forced subtitles of stream %1 (%2) are burned into the picture.")
                              .arg(stream->index).arg(codecName)
                        : tr("Subtitle stream %1 (%2) is burned into the picture.").arg(stream->index).arg(codecName));
        break;
    }
    default:
        break;
    }
    return burn;
}

bool MediaSubtitleBurn::burnsAnything() const
{
    return pictureStream || !textFile.isEmpty();
}

void MediaSubtitleBurn::describe(MediaFilterBuilder::Target* target) const
{
    // Each of the three fields is written, empty or not, so that subtitles the target had before
    // do not linger.
    target->subtitlePictures = pictureStream != nullptr;
    target->subtitleFile = textFile;
    target->subtitleStream = textStream;
}
