#include "framework/jofileutils.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

bool isOpticalStorage(const QStorageInfo& storage)
{
    const QByteArray fileSystem = storage.fileSystemType().toLower();
    return storage.device().startsWith("/dev/sr") || fileSystem == "udf"
        || fileSystem == "iso9660";
}

// Absolute, without a trailing separator, with links resolved: the form QStorageInfo reports.
QString cleanRoot(const QString& path)
{
    const QFileInfo info(QDir::fromNativeSeparators(path));
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

bool JoFileUtils::isCDDriver(const QString& path)
{
    return isMountRoot(path) && isOpticalStorage(QStorageInfo(cleanRoot(path)));
}

bool JoFileUtils::isDVDDiscInDriver(const QString& path)
{
    return isCDDriver(path) && hasFolder(path, QStringLiteral("VIDEO_TS"));
}

bool JoFileUtils::isBDDiscInDriver(const QString& path)
{
    return isCDDriver(path) && hasFolder(path, QStringLiteral("BDMV"));
}

QString JoFileUtils::getCDVolumeName(const QString& path)
{
    if (!isMountRoot(path)) {
        return QString();
    }
    return QStorageInfo(cleanRoot(path)).name();
}

// A disc that left the drive leaves its mount point unmounted: the path then belongs to the
// file system above it and is no longer a root.
bool JoFileUtils::isMountRoot(const QString& path)
{
    if (path.trimmed().isEmpty()) {
        return false;
    }
    const QString root = cleanRoot(path);
    const QStorageInfo storage(root);
    return storage.isValid() && storage.isReady() && cleanRoot(storage.rootPath()) == root;
}

// Disc file systems are often mounted with lower-case names.
bool JoFileUtils::hasFolder(const QString& path, const QString& folder)
{
    const QStringList entries = QDir(cleanRoot(path)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(folder, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}
