/*
 * Collects a source's descriptive tags and chapters in memory and later writes them into an FFmpeg
 * output context. take() starts afresh: it frees what was held, copies the container's tags and
 * the chosen streams' language and title, and can add the chapters of the converted part.
 * addChapters() appends those of further parts, so it belongs after take(). apply() copies the
 * result into the output and leaves the held tags as they are. describing() stands apart: it reads
 * a source directly and touches no stored state.
 */
#include "engine/mediasourcetags_p.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/avstring.h>
#include <libavutil/dict.h>
#include <libavutil/mathematics.h>
#include <libavutil/mem.h>
}

#include <algorithm>
#include <cmath>

namespace {

// Tags that describe how the source was written, not what it holds: the output's muxer and
// encoders write their own.
bool isWriterTag(const char* key)
{
    static const char* const writerTags[] = { "encoder", "major_brand", "minor_version",
                                              "compatible_brands", "handler_name", "vendor_id",
                                              "duration", "_STATISTICS_WRITING_APP",
                                              "_STATISTICS_WRITING_DATE_UTC", "_STATISTICS_TAGS",
                                              "BPS", "NUMBER_OF_FRAMES", "NUMBER_OF_BYTES",
                                              "DURATION", "ENCODER" };
    for (const char* tag : writerTags) {
        // The comparison ignores case, so "Encoder" is dropped as well.
        if (av_strcasecmp(key, tag) == 0)
            return true;
    }
    // Per-language copies of the statistics ("BPS-eng").
    return av_strncasecmp(key, "_STATISTICS", 11) == 0 || av_strncasecmp(key, "BPS-", 4) == 0
        || av_strncasecmp(key, "DURATION-", 9) == 0 || av_strncasecmp(key, "NUMBER_OF_", 10) == 0;
}

// Adds to what the target holds: a tag of the same name is overwritten, others stay. A null target
// is allocated by av_dict_set at the first tag that passes, so it stays null when none does.
void copyTags(AVDictionary** to, const AVDictionary* from)
{
    const AVDictionaryEntry* entry = nullptr;
    while ((entry = av_dict_get(from, "", entry, AV_DICT_IGNORE_SUFFIX))) {
        if (!isWriterTag(entry->key))
            av_dict_set(to, entry->key, entry->value, 0);
    }
}

void copyStreamTags(AVDictionary** to, const AVDictionary* from)
{
    for (const char* key : { "language", "title" }) {
        if (const AVDictionaryEntry* entry = av_dict_get(from, key, nullptr, 0))
            av_dict_set(to, key, entry->value, 0);
    }
}

// A tag's value as the source gives it: the container's, else that of the first stream with it.
QByteArray sourceTag(const AVFormatContext* source, const char* key)
{
    // A container tag that is present ends the search, even if it is blank after trimming.
    if (const AVDictionaryEntry* entry = av_dict_get(source->metadata, key, nullptr, 0))
        return QByteArray(entry->value).trimmed();
    for (unsigned i = 0; i < source->nb_streams; ++i) {
        if (const AVDictionaryEntry* entry = av_dict_get(source->streams[i]->metadata, key, nullptr, 0))
            return QByteArray(entry->value).trimmed();
    }
    return QByteArray();
}

} // namespace

QList<QPair<QByteArray, QString>> MediaSourceTags::describing(const AVFormatContext* source)
{
    QList<QPair<QByteArray, QString>> tags;
    if (!source)
        return tags;
    for (const char* key : { "title", "artist", "album", "date", "track" }) {
        QByteArray value = sourceTag(source, key);
        // A source with the year 1999 and no date gives the pair "date", "1999".
        if (value.isEmpty() && qstrcmp(key, "date") == 0)
            value = sourceTag(source, "year");
        if (!value.isEmpty())
            tags << qMakePair(QByteArray(key), QString::fromUtf8(value));
    }
    return tags;
}

MediaSourceTags::MediaSourceTags() = default;

MediaSourceTags::~MediaSourceTags()
{
    clear();
}

void MediaSourceTags::take(const AVFormatContext* source, int videoIndex, int audioIndex,
                           double start, double length, bool withChapters)
{
    // Clearing comes before the null check, so a call without a source leaves the object empty
    // instead of holding the previous source's tags.
    clear();
    if (!source)
        return;
    copyTags(&m_format, source->metadata);
    const auto streamOf = [source](int index) -> const AVStream* {
        return index >= 0 && unsigned(index) < source->nb_streams ? source->streams[index]
                                                                  : nullptr;
    };
    if (const AVStream* stream = streamOf(videoIndex))
        copyStreamTags(&m_video, stream->metadata);
    if (const AVStream* stream = streamOf(audioIndex))
        copyStreamTags(&m_audio, stream->metadata);

    if (withChapters)
        addChapters(source, start, length, 0.0);
}

void MediaSourceTags::addChapters(const AVFormatContext* source, double start, double length,
                                  double offset)
{
    if (!source)
        return;
    // An infinite end never shortens a chapter in the std::min below.
    const double end = length > 0.0 ? start + length : HUGE_VAL;
    for (unsigned i = 0; i < source->nb_chapters; ++i) {
        const AVChapter* chapter = source->chapters[i];
        const double from = chapter->start * av_q2d(chapter->time_base);
        const double to = chapter->end * av_q2d(chapter->time_base);
        // Chapters outside the part are left out; those it cuts through are shortened.
        const double shownFrom = std::max(from, start);
        const double shownTo = std::min(to, end);
        // Written as a negation so that a NaN time, which fails any comparison, is skipped too.
        if (!(shownTo > shownFrom) || !std::isfinite(shownFrom))
            continue;
        Chapter kept;
        // Moves the times onto the output's time line. With start 60, length 30 and offset 100, a
        // chapter from 50 to 70 is cut to 60-70 and kept as 100-110.
        kept.start = offset + shownFrom - start;
        kept.end = std::isfinite(shownTo) ? offset + shownTo - start : kept.start;
        copyTags(&kept.metadata, chapter->metadata);
        // Copying the struct copies just the metadata pointer; from here the dictionary belongs to
        // the entry in m_chapters, and clear() frees it.
        m_chapters.push_back(kept);
    }
}

bool MediaSourceTags::apply(AVFormatContext* output, AVStream* video, AVStream* audio) const
{
    if (!output)
        return false;
    copyTags(&output->metadata, m_format);
    if (video)
        copyStreamTags(&video->metadata, m_video);
    if (audio)
        copyStreamTags(&audio->metadata, m_audio);
    // Chapters the output already has are left alone, and that counts as success.
    if (m_chapters.empty() || output->nb_chapters > 0)
        return true;
    const AVRational timeBase{ 1, 1000 };
    auto** chapters = static_cast<AVChapter**>(
        av_calloc(m_chapters.size(), sizeof(AVChapter*)));
    if (!chapters)
        return false;
    unsigned count = 0;
    for (const Chapter& chapter : m_chapters) {
        auto* made = static_cast<AVChapter*>(av_mallocz(sizeof(AVChapter)));
        // When memory runs out, the chapters made so far are still attached, and the return value
        // tells that some are missing.
        if (!made)
            break;
        made->id = count + 1;
        made->time_base = timeBase;
        // Whole milliseconds, to match the 1/1000 time base: 12.3456 seconds become 12346.
        made->start = std::llround(chapter.start * 1000.0);
        made->end = std::llround(chapter.end * 1000.0);
        av_dict_copy(&made->metadata, chapter.metadata, 0);
        chapters[count++] = made;
    }
    // The context frees them with itself.
    output->chapters = chapters;
    output->nb_chapters = count;
    return count == m_chapters.size();
}

bool MediaSourceTags::isEmpty() const
{
    return !m_format && !m_video && !m_audio && m_chapters.empty();
}

int MediaSourceTags::chapterCount() const
{
    return int(m_chapters.size());
}

void MediaSourceTags::clear()
{
    // av_dict_free also nulls the pointer, so clearing twice does no harm and the object can be
    // filled again.
    av_dict_free(&m_format);
    av_dict_free(&m_video);
    av_dict_free(&m_audio);
    for (Chapter& chapter : m_chapters)
        av_dict_free(&chapter.metadata);
    m_chapters.clear();
}
