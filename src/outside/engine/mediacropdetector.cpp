/*
 * Finds the picture inside black borders by sampling a few moments of a source. Each decoded
 * picture goes through one filter graph that turns it upright and runs cropdetect, which leaves
 * its edges in the frame's metadata. The edges are read back as rectangles and united into the
 * result. An empty rectangle means failure.
 */
#include "engine/mediacropdetector_p.h"

#include "engine/mediaavpointers_p.h"
#include "engine/mediaconvertcontrol_p.h"
#include "engine/mediafilterbuilder.h"
#include "engine/mediafiltergraph_p.h"
#include "engine/mediainputpart_p.h"
#include "engine/mediarecords.h"
#include "engine/mediarotation_p.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/frame.h>
}

namespace {

// Pictures looked at, spread evenly over the source.
constexpr int kPictures = 5;
// Pictures decoded at most from the key frame a seek lands on towards its target.
constexpr int kMaxPicturesPerSeek = 50;

// Every picture is looked at and none is forgotten: the rectangle holds what any of them
// shows. Only the filter's edges are read, never its rounded sizes.
const char* const kCropDetect = "cropdetect=round=2:skip=0:reset=0";

// The file as a person knows it; a disc source by its record path.
QString shownPath(const CIInput& input)
{
    const QString path = recordString(input.filePath);
    const QString local = MediaInputPart::localPath(path);
    return local.isEmpty() ? path : local;
}

int metadataValue(const AVFrame* frame, const char* key, bool* found)
{
    const AVDictionaryEntry* entry = av_dict_get(frame->metadata, key, nullptr, 0);
    if (!entry) {
        *found = false;
        return 0;
    }
    // toInt() clears found when the text is not a whole number, so a malformed value counts as a
    // missing one.
    return QString::fromLatin1(entry->value).toInt(found);
}

} // namespace

QRect MediaCropDetector::pictureArea(const CIInput& input, QString* error)
{
    if (!input.mediaInfo.hasVideo) {
        *error = tr("\"%1\" has no picture.").arg(shownPath(input));
        return QRect();
    }
    // The whole source counts, not only its trim.
    auto whole = std::make_unique<CIInput>(input);
    // The trim is cleared on a copy, since the caller's record is const and the part is opened
    // from the record it is given.
    whole->trimStart = 0.0;
    whole->trimLength = 0.0;
    MediaConvertControl control;
    MediaInputPart part(*whole, &control);
    QStringList log;
    if (!part.open(true, false, 1, &log, error))
        return QRect();
    if (!part.videoDecoder()) {
        *error = tr("\"%1\" has no picture.").arg(shownPath(input));
        return QRect();
    }

    MediaFramePtr picture(av_frame_alloc());
    MediaFramePtr filtered(av_frame_alloc());
    MediaPacketPtr packet(av_packet_alloc());
    if (!picture || !filtered || !packet) {
        *error = tr("Out of memory.");
        return QRect();
    }
    const QString turn = MediaFilterBuilder::turnFilters(MediaRotation::clockwiseTurn(part.videoStream()));
    // The turn stands before cropdetect, so the edges are measured on the upright frame; after it
    // they would refer to the stored, unturned picture.
    const QString upright = turn.isEmpty() ? QString() : turn + QLatin1Char(',');
    const QString description =
        QStringLiteral("[in]") + upright + QLatin1String(kCropDetect) + QStringLiteral("[out]");
    MediaFilterGraph graph;
    const double start = part.videoStart() - part.fileStart();
    // A length that is not finite becomes 0, which puts every target at the start.
    const double length = std::isfinite(part.length()) ? std::max(0.0, part.length()) : 0.0;
    QRect found;
    int looked = 0;
    for (int i = 0; i < kPictures; ++i) {
        // Each target is the middle of an equal slice: with start 0 and length 100 they are 10,
        // 30, 50, 70 and 90, which avoids the very first and last moments.
        const double target = start + length * (i + 0.5) / kPictures;
        if (!part.pictureAt(target, kMaxPicturesPerSeek, packet.get(), picture.get()))
            continue;
        // The graph is opened once, on the first picture decoded, because it needs that picture's
        // properties; later pictures reuse it.
        if (!graph.isOpen()
            && !graph.openVideo(description, picture.get(), part.videoStream()->time_base,
                                part.sampleAspect(picture.get()), QImage(), false, 1, error))
            return QRect();
        if (graph.push(picture.get()) < 0)
            continue;
        ++looked;
        while (graph.pull(filtered.get()) >= 0) {
            // Uniting only grows the rectangle, and a null one from a black picture leaves it
            // unchanged.
            found |= reportedArea(filtered.get());
            av_frame_unref(filtered.get());
        }
    }
    if (looked == 0) {
        *error = tr("No picture of \"%1\" could be decoded.").arg(part.sourcePath());
        return QRect();
    }
    // Pictures did pass the filter here, but none gave usable edges, unlike the case above where
    // none got that far.
    if (found.isEmpty()) {
        *error = tr("Every picture of \"%1\" looked at is black: there is no picture to find "
                    "borders around.")
                     .arg(part.sourcePath());
        return QRect();
    }
    return found;
}

QRect MediaCropDetector::reportedArea(const AVFrame* frame)
{
    bool ok = true;
    const int x1 = metadataValue(frame, "lavfi.cropdetect.x1", &ok);
    // Once one key fails the rest are skipped, so a later success cannot set ok back to true.
    const int x2 = ok ? metadataValue(frame, "lavfi.cropdetect.x2", &ok) : 0;
    const int y1 = ok ? metadataValue(frame, "lavfi.cropdetect.y1", &ok) : 0;
    const int y2 = ok ? metadataValue(frame, "lavfi.cropdetect.y2", &ok) : 0;
    if (!ok || x2 < x1 || y2 < y1)
        return QRect();
    // x2 and y2 are the last picture column and row, which suits QRect's inclusive corners: x 0 to
    // 1919 and y 140 to 939 give 1920 by 800.
    return QRect(QPoint(x1, y1), QPoint(x2, y2)).intersected(QRect(0, 0, frame->width, frame->height));
}
