#ifndef FIXTUREFRAME_H
#define FIXTUREFRAME_H

#include <QImage>
#include <QString>

// A still frame made by the ffmpeg tool from a lavfi source, cached under MV_FIXTURE_DIR.
// Returns the PNG's path, or an empty string when ffmpeg could not make it.
QString fixtureFramePath(const QString &name, const QString &lavfiSource);
QImage fixtureFrame(const QString &name, const QString &lavfiSource);

#endif // FIXTUREFRAME_H
