#include "engine/mediadiscsource_p.h"

std::unique_ptr<MediaDiscSource> openBluRaySource(const QString& path, QString* error)
{
    *error = QStringLiteral("Reading the Blu-ray source \"%1\" is not in place yet.").arg(path);
    return nullptr;
}
