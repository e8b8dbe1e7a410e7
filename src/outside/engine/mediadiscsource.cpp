/*
 * Recognises disc paths by their prefix, opens the kind of source each one names and fits that
 * source to libavformat. The caller opens a source, hands it to openDiscDemuxer with an allocated
 * context, and then adds what only the disc's structure knows: describeDiscStreams labels the
 * streams the demuxer has found so far, and addDiscChapters turns the chapter list into AVChapter
 * entries. The demuxer reads through the I/O context the source owns, so the source stays alive
 * until the demuxer is closed.
 */
#include "engine/mediadiscsource_p.h"

#include "engine/bluraydisc_p.h"
#include "engine/dvddisc_p.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

namespace {

// Chapter times are rounded to ticks of 1/90000 second: 1.5 s becomes 135000.
constexpr AVRational kChapterTimeBase{ 1, 90000 };

bool isDvdPath(const QString& path)
{
    return path.startsWith(QLatin1String("udvd:"), Qt::CaseInsensitive);
}

} // namespace

bool isDiscSourcePath(const QString& path)
{
    return isDvdPath(path) || path.startsWith(QLatin1String("ubd:"), Qt::CaseInsensitive)
           || path.startsWith(QLatin1String("ubf:"), Qt::CaseInsensitive);
}

// Only the root is kept; the title, playlist and chapter numbers are parsed because the parsers
// want somewhere to put them.
QString discRootOf(const QString& path)
{
    QString root;
    int number = 0;
    int chapter = 0;
    const bool parsed = isDvdPath(path) ? DvdDisc::parseItemPath(path, &root, &number, &chapter)
                                        : BluRayDisc::splitItemPath(path, "ubd:", &root, &number)
                                              || BluRayDisc::splitItemPath(path, "ubf:", &root, &number);
    return parsed ? QDir::cleanPath(root) : QString();
}

QString discPresencePath(const QString& path)
{
    const QString root = discRootOf(path);
    // An image file has no folders to look into and a vanished root has nothing to find, so both
    // are answered with the root itself.
    if (root.isEmpty() || !QFileInfo(root).isDir())
        return root;
    // Both spellings are tried because the file system may tell upper from lower case.
    static const char* const kDvdFolders[] = { "VIDEO_TS", "video_ts" };
    static const char* const kBluRayFolders[] = { "BDMV", "bdmv", "BDAV", "bdav" };
    const QDir folder(root);
    const auto find = [&folder](const auto& names) {
        for (const char* name : names) {
            if (QFileInfo(folder.filePath(QLatin1String(name))).isDir())
                return folder.filePath(QLatin1String(name));
        }
        return QString();
    };
    const QString structure = isDvdPath(path) ? find(kDvdFolders) : find(kBluRayFolders);
    return structure.isEmpty() ? root : structure;
}

// The DVD test comes first because isDiscSourcePath is true for "udvd:" as well. error must not be
// null, since the last branch writes through it unchecked.
std::unique_ptr<MediaDiscSource> openDiscSource(const QString& path, QString* error)
{
    if (isDvdPath(path))
        return openDvdSource(path, error);
    if (isDiscSourcePath(path))
        return openBluRaySource(path, error);
    *error = QCoreApplication::translate("MediaDiscSource", "\"%1\" is not a disc source.").arg(path);
    return nullptr;
}

int openDiscDemuxer(MediaDiscSource& source, AVFormatContext** format, AVDictionary** options)
{
    const AVInputFormat* demuxer = av_find_input_format(source.formatName());
    // This early failure leaves the caller what a failed avformat_open_input leaves: a freed
    // context and a null pointer, so one error path serves both.
    if (!demuxer || !source.io()) {
        avformat_free_context(*format);
        *format = nullptr;
        return AVERROR_DEMUXER_NOT_FOUND;
    }
    (*format)->pb = source.io();
    (*format)->flags |= AVFMT_FLAG_CUSTOM_IO;
    // On failure the library frees the context but leaves the source's I/O context alone.
    return avformat_open_input(format, "", demuxer, options);
}

// Streams and tracks are matched by id, and the first track with the id wins. An empty language or
// title leaves the stream's own metadata as it is.
void describeDiscStreams(const MediaDiscSource& source, AVFormatContext* format)
{
    const std::vector<MediaDiscSource::SoundTrack>& tracks = source.soundTracks();
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        AVStream* stream = format->streams[i];
        if (stream->codecpar->codec_type != AVMEDIA_TYPE_AUDIO)
            continue;
        for (const MediaDiscSource::SoundTrack& track : tracks) {
            if (track.streamId != stream->id)
                continue;
            if (!track.language.isEmpty())
                av_dict_set(&stream->metadata, "language", track.language.constData(), 0);
            if (!track.title.isEmpty())
                av_dict_set(&stream->metadata, "title", track.title.toUtf8().constData(), 0);
            break;
        }
    }
}

// With start 10, chapters at 0 and 60 and a length of 100 seconds, the chapters run from 10 to 70
// and from 70 to 110, which is 900000 to 6300000 and 6300000 to 9900000 ticks.
void addDiscChapters(const MediaDiscSource& source, AVFormatContext* format, double start)
{
    if (format->nb_chapters > 0)
        return;
    const std::vector<MediaDiscSource::Chapter>& chapters = source.chapters();
    const double length = source.durationSeconds();
    int count = 0;
    for (size_t k = 0; k < chapters.size(); ++k) {
        const double end = k + 1 < chapters.size() ? chapters[k + 1].start : length;
        // Leaves out chapters without a positive length, among them the last one when the duration
        // is unknown (0). The id still follows the disc's position, so a skipped chapter leaves a
        // gap.
        if (!(end > chapters[k].start))
            continue;
        auto* chapter = static_cast<AVChapter*>(av_mallocz(sizeof(AVChapter)));
        if (!chapter)
            break;
        chapter->id = int64_t(k) + 1;
        chapter->time_base = kChapterTimeBase;
        chapter->start = std::llround((start + chapters[k].start) * kChapterTimeBase.den);
        chapter->end = std::llround((start + end) * kChapterTimeBase.den);
        if (!chapters[k].title.isEmpty())
            av_dict_set(&chapter->metadata, "title", chapters[k].title.toUtf8().constData(), 0);
        // The context frees its chapters with itself.
        if (av_dynarray_add_nofree(&format->chapters, &count, chapter) < 0) {
            // A failed add leaves the array as it was: the chapters before stay with the context,
            // and only this one has to be released here.
            av_dict_free(&chapter->metadata);
            av_free(chapter);
            break;
        }
        // Kept in step with the array after each add, so that the context is consistent wherever
        // the loop stops.
        format->nb_chapters = unsigned(count);
    }
}
