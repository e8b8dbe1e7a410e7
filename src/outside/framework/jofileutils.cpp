#include "framework/jofileutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QStorageInfo>

#include <utility>

namespace {

struct MountEntry
{
    QString mountPoint;
    QByteArray fileSystem;
    QByteArray device;
};

QMutex g_sourceMutex;   // protects g_mountTableSource
JoFileUtils::MountTableSource g_mountTableSource;

QByteArray mountTableText()
{
    JoFileUtils::MountTableSource source;
    {
        QMutexLocker lock(&g_sourceMutex);
        source = g_mountTableSource;
    }
    if (source)
        return source();
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return QByteArray();
    return table.readAll();
}

// The table writes space, tab, newline and backslash in its fields as "\ooo".
QByteArray unescaped(const QByteArray& field)
{
    QByteArray text;
    text.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok && code > 0 && code < 256) {
                text.append(char(code));
                i += 3;
                continue;
            }
        }
        text.append(field.at(i));
    }
    return text;
}

// One line: "id parent major:minor root mount-point options [optional...] - type source ...".
bool parseMountLine(const QByteArray& line, MountEntry* entry)
{
    const QList<QByteArray> fields = line.split(' ');
    const qsizetype separator = fields.indexOf(QByteArray("-"));
    if (fields.size() < 6 || separator < 6 || separator + 2 >= fields.size())
        return false;
    entry->mountPoint = QFile::decodeName(unescaped(fields.at(4)));
    entry->fileSystem = fields.at(separator + 1).toLower();
    entry->device = unescaped(fields.at(separator + 2));
    return true;
}

// Later mounts on the same point cover earlier ones: the last entry is the one in effect.
bool mountAt(const QString& root, MountEntry* found)
{
    bool any = false;
    const QList<QByteArray> lines = mountTableText().split('\n');
    for (const QByteArray& line : lines) {
        MountEntry entry;
        if (parseMountLine(line, &entry) && QDir::cleanPath(entry.mountPoint) == root) {
            *found = entry;
            any = true;
        }
    }
    return any;
}

bool isOpticalMount(const MountEntry& mount)
{
    return mount.device.startsWith("/dev/sr") || mount.fileSystem == "udf"
        || mount.fileSystem == "iso9660";
}

// Absolute, without a trailing separator, with links resolved: the form the mount table has.
QString cleanRoot(const QString& path)
{
    const QFileInfo info(QDir::fromNativeSeparators(path));
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

bool JoFileUtils::isCDDriver(const QString& path)
{
    return !opticalDeviceAt(path).isEmpty();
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
    const QString root = cleanRoot(path);
    const QStorageInfo storage(root);
    // A mount the system does not show (a replaced table) has no label to read.
    if (cleanRoot(storage.rootPath()) != root) {
        return QString();
    }
    return storage.name();
}

QString JoFileUtils::opticalDeviceAt(const QString& path)
{
    if (path.trimmed().isEmpty()) {
        return QString();
    }
    MountEntry mount;
    if (!mountAt(cleanRoot(path), &mount) || !isOpticalMount(mount)) {
        return QString();
    }
    return QFile::decodeName(mount.device);
}

bool JoFileUtils::hasDiscLeft(const QString& path, const QString& device, const QString& folder)
{
    return opticalDeviceAt(path) != device || !hasFolder(path, folder);
}

void JoFileUtils::setMountTableSource(MountTableSource source)
{
    QMutexLocker lock(&g_sourceMutex);
    g_mountTableSource = std::move(source);
}

// A disc that left the drive leaves its mount point unmounted: the path then belongs to the
// file system above it and is no longer a root.
bool JoFileUtils::isMountRoot(const QString& path)
{
    if (path.trimmed().isEmpty()) {
        return false;
    }
    MountEntry mount;
    return mountAt(cleanRoot(path), &mount);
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
