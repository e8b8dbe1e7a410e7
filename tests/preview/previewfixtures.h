#ifndef PREVIEWFIXTURES_H
#define PREVIEWFIXTURES_H

#include "engine/mediarecords.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <memory>

// Media and records the preview tests share.
class PreviewFixtures
{
public:
    // 320x240, 25 fps, 4 s of testsrc2 in H.264 with a key frame every 2 s and B-frames, plus
    // a 440 Hz tone: seeks must decode forward from a key frame.
    static QString seekClip();
    // 640x360, 25 fps, 4 s of testsrc2 with a key frame every 2 s and runs of B-frames that
    // refer to each other: in H.264 and in HEVC (empty when the tool has no HEVC encoder).
    static QString pyramidClip();
    // The H.264 clip's streams as they are in an MPEG transport stream, which has no index.
    static QString pyramidTransportStream();
    static QString hevcClip();
    // The H.264 and the HEVC clip's streams as they are in matroska (the HEVC one empty when
    // the tool has no HEVC encoder).
    static QString pyramidMatroska();
    static QString hevcMatroska();
    // The same picture and sound, 2 s, in matroska: cut short, it still opens.
    static QString matroskaClip();
    // A copy of path in folder with only the first fraction of its bytes.
    static QString truncatedCopy(const QString& path, const QString& folder, double fraction);

    // An input record for the file as the task model makes one: every stream, no edits, the
    // trim over the whole source.
    static std::unique_ptr<CIInput> input(const QString& path);

    // The picture the ffmpeg tool shows at seconds, at the stored size, as RGB32.
    static QImage toolFrameAt(const QString& path, double seconds);
    // The same, decoded from the start: exact also where the tool's seek is not (files
    // without an index of key frames).
    static QImage toolFrameDecodedTo(const QString& path, double seconds);
    // Mean absolute difference per channel (0 .. 255) of two same-sized pictures; 255 when
    // they differ in size.
    static double meanDifference(const QImage& a, const QImage& b);
    // Mean luma of a picture.
    static double meanLuma(const QImage& image, const QRect& area = QRect());

private:
    static QImage toolFrame(const QString& path, double seconds, bool seekInFile);
};

#endif // PREVIEWFIXTURES_H
