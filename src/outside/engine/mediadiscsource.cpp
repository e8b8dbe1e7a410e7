#include "engine/mediadiscsource_p.h"

#include "engine/bluraydisc_p.h"
#include "engine/dvddisc_p.h"

#include <QDir>
#include <QFileInfo>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/error.h>
}

namespace {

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
    if (root.isEmpty() || !QFileInfo(root).isDir())
        return root;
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

std::unique_ptr<MediaDiscSource> openDiscSource(const QString& path, QString* error)
{
    if (isDvdPath(path))
        return openDvdSource(path, error);
    if (isDiscSourcePath(path))
        return openBluRaySource(path, error);
    *error = QStringLiteral("\"%1\" is not a disc source.").arg(path);
    return nullptr;
}

int openDiscDemuxer(MediaDiscSource& source, AVFormatContext** format, AVDictionary** options)
{
    const AVInputFormat* demuxer = av_find_input_format(source.formatName());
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
