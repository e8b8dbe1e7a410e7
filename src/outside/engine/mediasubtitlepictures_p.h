#ifndef MEDIASUBTITLEPICTURES_P_H
#define MEDIASUBTITLEPICTURES_P_H

#include <QCoreApplication>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <deque>

#include "engine/mediarecords.h"

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

// The pictures of a picture subtitle stream (DVD subpictures, Blu-ray PGS, DVB subtitles),
// decoded from its packets as they are read, and the one on screen at a moment as a picture
// for the filters' "sub" input. With forcedOnly only what the stream marks as forced shows
// (a DVD's forced subpictures, a PGS's forced objects).
class MediaConvertControl;

class MediaSubtitlePictures
{
    Q_DECLARE_TR_FUNCTIONS(MediaSubtitlePictures)

public:
    MediaSubtitlePictures(const AVStream* stream, bool forcedOnly);
    ~MediaSubtitlePictures();
    MediaSubtitlePictures(const MediaSubtitlePictures&) = delete;
    MediaSubtitlePictures& operator=(const MediaSubtitlePictures&) = delete;

    bool open(QString* error);
    int streamIndex() const;
    // Decodes a packet of the stream; what does not decode is left out.
    void take(const AVPacket* packet);
    // A seek (or a trim's start) lands after the packets of the pictures that still show there:
    // those of the last seconds before seconds (on the source's time line, 0 where it starts)
    // are read with a reader of their own, from input's source.
    void readBefore(const CIInput& input, double seconds, MediaConvertControl* control);
    // What shows at seconds on the stream's time line, as a BGRA picture of size (the subtitle
    // canvas scaled onto it), transparent where nothing shows; null when out of memory. The
    // caller frees it.
    AVFrame* pictureAt(double seconds, const QSize& size);
    // Forgets what has been shown before seconds and is over by then, as playing goes on.
    void forgetBefore(double seconds);

private:
    struct Shown
    {
        double start = 0.0;
        double end = 0.0;       // +inf: until the next one
        QImage picture;         // the rectangles' bounds on the canvas, ARGB32
        QPoint position;
        QSize canvas;
    };

    void add(Shown shown);
    const Shown* shownAt(double seconds) const;
    AVFrame* compose(const Shown* shown, const QSize& size) const;

    const AVStream* m_stream;
    bool m_forcedOnly;
    AVCodecContext* m_decoder = nullptr;
    std::deque<Shown> m_shown;          // by start
    // The last picture made, reused while the same one shows.
    AVFrame* m_last = nullptr;
    bool m_lastValid = false;
    bool m_lastEmpty = true;
    double m_lastStart = 0.0;
    QSize m_lastSize;
};

#endif // MEDIASUBTITLEPICTURES_P_H
