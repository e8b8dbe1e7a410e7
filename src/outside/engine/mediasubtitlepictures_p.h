#ifndef MEDIASUBTITLEPICTURES_P_H
#define MEDIASUBTITLEPICTURES_P_H

#include <QCoreApplication>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <deque>
#include <memory>

#include "engine/mediarecords.h"

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

// The pictures of a picture subtitle stream (DVD subpictures, Blu-ray PGS, DVB subtitles) and
// the one on screen at a moment, as a picture for the filters' "sub" input. With forcedOnly only
// what the stream marks as forced shows (a DVD's forced subpictures, a PGS's forced objects).
//
// The stream is read with a reader of its own, a few seconds ahead of the pictures asked for:
// a program stream multiplexes a subpicture well after the video it shows over, which the
// video's decoding would long have passed.
class MediaConvertControl;
class MediaInputPart;

class MediaSubtitlePictures
{
    Q_DECLARE_TR_FUNCTIONS(MediaSubtitlePictures)

public:
    // input: the record whose source holds stream, kept by the caller while this lives.
    MediaSubtitlePictures(const CIInput& input, const AVStream* stream, bool forcedOnly,
                          MediaConvertControl* control);
    ~MediaSubtitlePictures();
    MediaSubtitlePictures(const MediaSubtitlePictures&) = delete;
    MediaSubtitlePictures& operator=(const MediaSubtitlePictures&) = delete;

    bool open(QString* error);
    // Reading starts again a little before seconds (on the source's time line, 0 where it
    // starts), for a picture that started before it still shows there: after a seek, or at a
    // trim's start.
    void restartAt(double seconds);
    // What shows at seconds on the stream's (the file's) time line, as a BGRA picture of size
    // (the subtitle canvas scaled onto it), transparent where nothing shows; null when out of
    // memory. The caller frees it.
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

    void take(const AVPacket* packet);
    void readUntil(double seconds);
    void add(Shown shown);
    const Shown* shownAt(double seconds) const;
    AVFrame* compose(const Shown* shown, const QSize& size) const;

    const CIInput& m_input;
    const AVStream* m_stream;
    bool m_forcedOnly;
    MediaConvertControl* m_control;
    AVCodecContext* m_decoder = nullptr;
    std::unique_ptr<MediaInputPart> m_reader;
    AVPacket* m_packet = nullptr;
    double m_readTo = -1e300;           // on the file's time line
    bool m_readerDone = false;
    std::deque<Shown> m_shown;          // by start
    // The last picture made, reused while the same one shows.
    AVFrame* m_last = nullptr;
    bool m_lastValid = false;
    bool m_lastEmpty = true;
    double m_lastStart = 0.0;
    QSize m_lastSize;
};

#endif // MEDIASUBTITLEPICTURES_P_H
