#ifndef MEDIAENGINE_H
#define MEDIAENGINE_H

#include "engine/mediaengineglobal.h"
#include "engine/mediasourcedescription.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

struct CIInput;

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
    // Every video, audio and subtitle stream of the source at path (an input record's path
    // with its scheme, a disc item's too), the container's name, the size and the bit rates.
    // A rate the container does not store is counted from the packets when the source is
    // small enough to read through in a moment, else left 0. Reads the source on the calling
    // thread; opened is false, with the reason where the engine can tell, when it does not read.
    static MediaSourceDescription describeSource(const QString& path);
    // The part of the source's (upright) frame that holds its picture, as a crop rectangle of
    // the record: the black borders found over a few pictures spread over the whole source.
    // Reads a handful of pictures, so it is quick enough to wait for. Empty, with the reason in
    // error, when the source cannot be read, has no video, or shows nothing but black.
    static QRect detectPictureArea(const CIInput& input, QString* error);
    // The text subtitle files (.srt, .ass, .ssa) beside a local source that share its base
    // name ("movie.mp4": "movie.srt", "movie.en.srt"), by name; what an input record's
    // subtitleFileNumber counts.
    static QStringList subtitleFilesBeside(const QString& sourcePath);

private:
    explicit MediaEngine(QObject* parent = nullptr);
};

#endif // MEDIAENGINE_H
