#include "engine/mediadiscsource_p.h"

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
    if (isDiscSourcePath(path))
        return openBluRaySource(path, error);
    *error = QStringLiteral("\"%1\" is not a disc source.").arg(path);
    return nullptr;
}
