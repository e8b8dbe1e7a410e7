#include "engine/mediadiscsource_p.h"

std::unique_ptr<MediaDiscSource> openDvdSource(const QString& path, QString* error)
{
    *error = QStringLiteral("Reading the DVD source \"%1\" is not in place yet.").arg(path);
    return nullptr;
}
