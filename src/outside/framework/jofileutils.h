#ifndef JOFILEUTILS_H
#define JOFILEUTILS_H

#include "framework/joframeworkglobal.h"

#include <QString>

// Questions about optical drives. A "drive" is the mount point of a disc: a path that is the
// root of a mounted file system on an optical device (/dev/sr*, or a udf or iso9660 file system).
class JOFRAMEWORK_EXPORT JoFileUtils
{
public:
    static bool isCDDriver(const QString& path);
    // A disc with a VIDEO_TS folder is mounted at path.
    static bool isDVDDiscInDriver(const QString& path);
    // A disc with a BDMV folder is mounted at path.
    static bool isBDDiscInDriver(const QString& path);
    // The label of the file system mounted at path; empty for a path that is no mount point.
    static QString getCDVolumeName(const QString& path);

private:
    static bool isMountRoot(const QString& path);
    static bool hasFolder(const QString& path, const QString& folder);
};

#endif // JOFILEUTILS_H
