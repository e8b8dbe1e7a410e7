#ifndef MEDIAENGINE_H
#define MEDIAENGINE_H

#include "engine/mediaengineglobal.h"

#include <QObject>
#include <QString>

// What the machine offers the engine: hardware encoders and the encoders behind codec names.
class MEDIAENGINE_EXPORT MediaEngine : public QObject
{
    Q_OBJECT

public:
    static bool isCUDASystemSupported();
    static bool isATISystemSupported();
    // Whether an encoder exists for a codec name of an output record: the engine's own
    // "qtv_*" names through encoderNameFor, any other name as an encoder of that name.
    static bool isCPVideoCodecExist(const QString& codec);
    // The encoder the engine uses for a codec name; empty when the name maps to none.
    static QString encoderNameFor(const QString& codec);

private:
    explicit MediaEngine(QObject* parent = nullptr);
};

#endif // MEDIAENGINE_H
