#ifndef MEDIADISCSOURCE_P_H
#define MEDIADISCSOURCE_P_H

#include <QByteArray>
#include <QCoreApplication>   // the sources' tr()
#include <QString>

#include <memory>
#include <vector>

struct AVDictionary;
struct AVFormatContext;
struct AVIOContext;

// The bytes of one disc source for a demuxer: a DVD title or chapter range ("udvd:"), a
// Blu-ray playlist ("ubd:") or a Blu-ray stream file ("ubf:"). The source owns its reader and
// its I/O context; whoever opens a demuxer over io() keeps the source alive until the demuxer
// is closed.
class MediaDiscSource
{
public:
    // A sound track as the disc's structure lists it: program and transport streams carry no
    // language of their own.
    struct SoundTrack
    {
        int streamId = 0;       // the demuxer's stream id: the DVD's start code, the Blu-ray PID
        QByteArray language;    // three letters (ISO 639-2); empty when the disc names none
        QString title;          // empty when the disc says nothing of what the track holds
    };

    struct Chapter
    {
        double start = 0.0;     // seconds from the source's first picture
        QString title;
    };

    virtual ~MediaDiscSource() = default;

    // Owned by the source.
    virtual AVIOContext* io() = 0;
    // The demuxer to use: "mpeg" for DVD program streams, "mpegts" for Blu-ray transport streams.
    virtual const char* formatName() const = 0;
    // Seconds as the disc's structure gives them, which the demuxer often cannot tell; 0 unknown.
    virtual double durationSeconds() const = 0;
    // In the disc's order.
    virtual const std::vector<SoundTrack>& soundTracks() const = 0;
    // In time order, each lasting until the next one and the last until the end; empty when
    // the disc marks none.
    virtual const std::vector<Chapter>& chapters() const = 0;
    // What the decoder of the source's picture subtitles needs beside their packets (a DVD's
    // colours), as their codec's extradata; empty when nothing.
    virtual QByteArray subtitleSetup() const { return QByteArray(); }
};

// True for "udvd:", "ubd:" and "ubf:" paths.
bool isDiscSourcePath(const QString& path);
// The folder, mount point or image file a disc path reads from, without a trailing "/"; empty
// for other paths.
QString discRootOf(const QString& path);
// What shows that the disc of a disc path is still there: its image file, or the disc's own
// folder (VIDEO_TS, BDMV) inside its root, since the mount point of an ejected disc may stay
// behind, empty. The root itself when it holds neither; empty for other paths.
QString discPresencePath(const QString& path);
// Null with error filled when the disc, the title or the file is not there or cannot be read.
std::unique_ptr<MediaDiscSource> openDiscSource(const QString& path, QString* error);

// avformat_open_input over the source's bytes with its demuxer, into a context the caller
// allocated (with its interrupt callback set). The source must outlive the context.
int openDiscDemuxer(MediaDiscSource& source, AVFormatContext** format, AVDictionary** options);

// Gives the sound streams of a demuxer opened over source the languages and titles its disc
// lists for them.
void describeDiscStreams(const MediaDiscSource& source, AVFormatContext* format);
// The source's chapters as the demuxer's own, on its time line, whose first picture is at
// start seconds; nothing when the demuxer has chapters already.
void addDiscChapters(const MediaDiscSource& source, AVFormatContext* format, double start);

std::unique_ptr<MediaDiscSource> openDvdSource(const QString& path, QString* error);
std::unique_ptr<MediaDiscSource> openBluRaySource(const QString& path, QString* error);

#endif // MEDIADISCSOURCE_P_H
