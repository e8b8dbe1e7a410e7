#ifndef MEDIADISCSOURCE_P_H
#define MEDIADISCSOURCE_P_H

#include <QByteArray>
#include <QString>

#include <memory>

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
    virtual ~MediaDiscSource() = default;

    // Owned by the source.
    virtual AVIOContext* io() = 0;
    // The demuxer to use: "mpeg" for DVD program streams, "mpegts" for Blu-ray transport streams.
    virtual const char* formatName() const = 0;
    // Seconds as the disc's structure gives them, which the demuxer often cannot tell; 0 unknown.
    virtual double durationSeconds() const = 0;
    // What the decoder of the source's picture subtitles needs beside their packets (a DVD's
    // colours), as their codec's extradata; empty when nothing.
    virtual QByteArray subtitleSetup() const { return QByteArray(); }
};

// True for "udvd:", "ubd:" and "ubf:" paths.
bool isDiscSourcePath(const QString& path);
// Null with error filled when the disc, the title or the file is not there or cannot be read.
std::unique_ptr<MediaDiscSource> openDiscSource(const QString& path, QString* error);

// avformat_open_input over the source's bytes with its demuxer, into a context the caller
// allocated (with its interrupt callback set). The source must outlive the context.
int openDiscDemuxer(MediaDiscSource& source, AVFormatContext** format, AVDictionary** options);

std::unique_ptr<MediaDiscSource> openDvdSource(const QString& path, QString* error);
std::unique_ptr<MediaDiscSource> openBluRaySource(const QString& path, QString* error);

#endif // MEDIADISCSOURCE_P_H
