#ifndef MEDIAENGINE_H
#define MEDIAENGINE_H

#include "engine/mediaengineglobal.h"

#include <QObject>
#include <QString>
#include <QStringList>

// What the machine offers the engine: hardware encoders and the encoders behind codec names.
class MEDIAENGINE_EXPORT MediaEngine : public QObject
{
    Q_OBJECT

public:
    static bool isCUDASystemSupported();
    static bool isATISystemSupported();
    // Whether an encoder exists for a codec name of an output record: the engine's own
    // "qtv_*" names through encoderNameFor, any other name as an encoder of that name; "copy"
    // (the source's streams as they are) needs none.
    static bool isCPVideoCodecExist(const QString& codec);
    // The encoder the engine uses for a codec name; empty when the name maps to none.
    static QString encoderNameFor(const QString& codec);
    // Removes from folder the temporary files of conversions that ended without finishing
    // (".<output name>.<process id>-<8 hex digits>.part" whose process is gone); those of
    // conversions still running, in this process or another, are kept. The number removed.
    static int removeLeftoverOutputs(const QString& folder);
    // The text subtitle files (.srt, .ass, .ssa) beside a local source that share its base
    // name ("movie.mp4": "movie.srt", "movie.en.srt"), by name; what an input record's
    // subtitleFileNumber counts.
    static QStringList subtitleFilesBeside(const QString& sourcePath);

private:
    explicit MediaEngine(QObject* parent = nullptr);
};

#endif // MEDIAENGINE_H
