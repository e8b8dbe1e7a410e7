/*
 * Sorts a path by what is on disk. A folder is judged by the names of its entries, an image file
 * by the engine's readers, and whatever matches neither ends as Files. At each step DVD is tested
 * before Blu-ray.
 */
#include "loading/mvdiscpath.h"

#include "engine/blurayinforeader.h"
#include "engine/dvdinforeader.h"

#include <QDir>
#include <QFileInfo>

MvDiscPath::Kind MvDiscPath::kindOf(const QString& path)
{
    // Trimming serves this test only; the lookup below uses the path with its spaces, which may
    // belong to the name.
    if (path.trimmed().isEmpty())
        return Files;
    const QFileInfo info(QDir::fromNativeSeparators(path));
    if (info.isDir())
        return folderKind(info.absoluteFilePath());
    if (info.isFile())
        return imageKind(info.absoluteFilePath());
    return Files;
}

MvDiscPath::Kind MvDiscPath::folderKind(const QString& folder)
{
    // cleanPath() drops a trailing slash, which would leave fileName() empty: "/media/VIDEO_TS/"
    // gives "VIDEO_TS".
    const QString name = QFileInfo(QDir::cleanPath(folder)).fileName();
    if (name.compare(QLatin1String("VIDEO_TS"), Qt::CaseInsensitive) == 0 && isDvdFolder(folder))
        return Dvd;
    if (name.compare(QLatin1String("BDMV"), Qt::CaseInsensitive) == 0 && isBluRayFolder(folder))
        return BluRay;
    // The folder is not itself a disc folder, so its direct entries are tried, no deeper.
    const QString videoTs = entryOf(folder, QStringLiteral("VIDEO_TS"), true);
    if (!videoTs.isEmpty() && isDvdFolder(videoTs))
        return Dvd;
    const QString bdmv = entryOf(folder, QStringLiteral("BDMV"), true);
    if (!bdmv.isEmpty() && isBluRayFolder(bdmv))
        return BluRay;
    return Files;
}

// Only image names are opened as discs: any other file stays a file without being read here.
MvDiscPath::Kind MvDiscPath::imageKind(const QString& file)
{
    const QString suffix = QFileInfo(file).suffix();
    if (suffix.compare(QLatin1String("iso"), Qt::CaseInsensitive) != 0
        && suffix.compare(QLatin1String("img"), Qt::CaseInsensitive) != 0)
        return Files;
    if (DvdInfoReader::isDvd(file))
        return Dvd;
    if (BluRayInfoReader::isBluRay(file))
        return BluRay;
    return Files;
}

// A VIDEO_TS folder holds the disc's IFO files; an empty one is no disc.
bool MvDiscPath::isDvdFolder(const QString& videoTs)
{
    // QDir matches name filters without regard to case by default, so "video_ts.ifo" counts too.
    return !QDir(videoTs).entryList({ QStringLiteral("*.IFO") }, QDir::Files).isEmpty();
}

bool MvDiscPath::isBluRayFolder(const QString& bdmv)
{
    return !entryOf(bdmv, QStringLiteral("index.bdmv"), false).isEmpty();
}

QString MvDiscPath::entryOf(const QString& folder, const QString& name, bool wantFolder)
{
    const QDir dir(folder);
    const QDir::Filters filters = (wantFolder ? QDir::Dirs : QDir::Files) | QDir::NoDotAndDotDot;
    // Listing and comparing finds "video_ts" on a case-sensitive file system, and the result keeps
    // the spelling on disk.
    for (const QString& entry : dir.entryList(filters)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return QString();
}
