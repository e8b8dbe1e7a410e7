#ifndef JOFILEUTILS_H
#define JOFILEUTILS_H

#include "framework/joframeworkglobal.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Questions about optical drives. A "drive" is the mount point of a disc: a path that is the
// root of a mounted file system on an optical device (/dev/sr*, or a udf or iso9660 file system).
// Mounts are read from the process's mount table (/proc/self/mountinfo) at every question, so
// that a disc taken out of its drive is seen at once.
class JOFRAMEWORK_EXPORT JoFileUtils
{
public:
    // The text of the mount table, in the form of /proc/self/mountinfo.
    using MountTableSource = std::function<QByteArray()>;

    static bool isCDDriver(const QString& path);
    // A disc with a VIDEO_TS folder is mounted at path.
    static bool isDVDDiscInDriver(const QString& path);
    // A disc with a BDMV folder is mounted at path.
    static bool isBDDiscInDriver(const QString& path);
    // The label of the file system mounted at path; empty for a path that is no mount point.
    static QString getCDVolumeName(const QString& path);
    // The device of the optical file system mounted at path ("/dev/sr0"); empty when path is no
    // drive's mount point.
    static QString opticalDeviceAt(const QString& path);
    // Whether the disc that was mounted from device at path when a load began has left: path
    // is no longer that device's mount point, or no longer holds folder.
    static bool hasDiscLeft(const QString& path, const QString& device, const QString& folder);

    // Replaces the machine's mount table (tests: a drive and its disc where none can be had);
    // an empty source restores it. Safe to call while other threads ask.
    static void setMountTableSource(MountTableSource source);

private:
    static bool isMountRoot(const QString& path);
    static bool hasFolder(const QString& path, const QString& folder);
};

#endif // JOFILEUTILS_H
