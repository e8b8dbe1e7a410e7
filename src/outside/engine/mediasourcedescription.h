#ifndef MEDIASOURCEDESCRIPTION_H
#define MEDIASOURCEDESCRIPTION_H

#include "engine/mediastreamdescription.h"

#include <QList>
#include <QString>

// What a source holds, every stream of it in the container's order, with the container's own
// facts; see MediaEngine::describeSource.
struct MediaSourceDescription
{
    bool opened = false;
    QString failure;            // why it did not open, when the engine can tell
    QString containerName;      // as the libraries name the format, e.g. "Matroska / WebM"
    qint64 size = -1;           // bytes (of a disc item: its title's or playlist's); -1 unknown
    double duration = 0.0;      // seconds; 0 unknown
    qint64 bitRate = 0;         // all streams together, bits per second; 0 unknown
    QList<MediaStreamDescription> streams;
};

#endif // MEDIASOURCEDESCRIPTION_H
