#ifndef MEDIASOURCETAGS_P_H
#define MEDIASOURCETAGS_P_H

#include <QCoreApplication>
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <vector>

struct AVDictionary;
struct AVFormatContext;
struct AVStream;

// What a source says about itself beyond its pictures and sound: the container's tags (title,
// artist, album, date, track, comment, ...), the language and title of the streams converted,
// and its chapters. They are carried over to the output, whose muxer keeps what its format
// can hold and drops the rest.
class MediaSourceTags
{
    Q_DECLARE_TR_FUNCTIONS(MediaSourceTags)

public:
    MediaSourceTags();
    ~MediaSourceTags();
    MediaSourceTags(const MediaSourceTags&) = delete;
    MediaSourceTags& operator=(const MediaSourceTags&) = delete;

    // source: the opened main file; videoIndex and audioIndex its converted streams (-1: none,
    // or a stream of another file). The part converts [start, start + length) of the source's
    // time line (length <= 0: to its end); chapters are cut to it and start at 0, and are
    // left out with withChapters false (a merged output adds those of its parts instead).
    void take(const AVFormatContext* source, int videoIndex, int audioIndex, double start,
              double length, bool withChapters);
    // The chapters of one more part, cut to it like take's, following the ones before from
    // offset seconds in the output: the parts of a merged output, one after the other.
    void addChapters(const AVFormatContext* source, double start, double length, double offset);
    // Before the output's header is written.
    bool apply(AVFormatContext* output, AVStream* video, AVStream* audio) const;

    bool isEmpty() const;
    int chapterCount() const;

    // The source's title, artist, album, date and track ("3" or "3/12") as pairs of tag name
    // and value, those it has only: the container's tags, else its first stream's that has
    // them (Ogg keeps them on the stream); a "year" stands for a missing date.
    static QList<QPair<QByteArray, QString>> describing(const AVFormatContext* source);

private:
    struct Chapter
    {
        double start = 0.0;
        double end = 0.0;
        AVDictionary* metadata = nullptr;
    };

    void clear();

    AVDictionary* m_format = nullptr;
    AVDictionary* m_video = nullptr;
    AVDictionary* m_audio = nullptr;
    std::vector<Chapter> m_chapters;
};

#endif // MEDIASOURCETAGS_P_H
