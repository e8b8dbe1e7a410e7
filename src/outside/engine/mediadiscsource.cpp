/*
 * Picks a disc reader by the path's prefix and opens a demuxer over the bytes that reader
 * supplies. A caller gets a source from openDiscSource first, then passes it with an allocated
 * format context to openDiscDemuxer.
 */
#include "engine/mediadiscsource_p.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/error.h>
}

bool isDiscSourcePath(const QString& path)
{
    return path.startsWith(QLatin1String("udvd:"), Qt::CaseInsensitive)
           || path.startsWith(QLatin1String("ubd:"), Qt::CaseInsensitive)
           || path.startsWith(QLatin1String("ubf:"), Qt::CaseInsensitive);
}

std::unique_ptr<MediaDiscSource> openDiscSource(const QString& path, QString* error)
{
    if (path.startsWith(QLatin1String("udvd:"), Qt::CaseInsensitive))
        return openDvdSource(path, error);
    // DVD paths have already returned, so only the two Blu-ray prefixes get this far.
    if (isDiscSourcePath(path))
        return openBluRaySource(path, error);
    *error = QStringLiteral("\"%1\" is not a disc source.").arg(path);
    return nullptr;
}

int openDiscDemuxer(MediaDiscSource& source, AVFormatContext** format, AVDictionary** options)
{
    const AVInputFormat* demuxer = av_find_input_format(source.formatName());
    // The context is freed here as well, so that after any failure the caller's pointer is null
    // and there is nothing left to release.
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
