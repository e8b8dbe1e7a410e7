/*
 * Decodes a row of small pictures from a source for drawing along a time line. make opens the
 * source through MediaInputPart, asks it for the picture at each evenly spaced time, then scales
 * and stores it with its time. The two lists grow together, so one index means the same picture in
 * both, but they may end up shorter than count.
 */
#include "engine/mediafilmstripmaker_p.h"

#include "engine/mediaavpointers_p.h"
#include "engine/mediaconvertcontrol_p.h"
#include "engine/mediainputpart_p.h"
#include "engine/mediapicturescaler_p.h"
#include "engine/mediarecords.h"

#include <algorithm>
#include <cmath>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
}

namespace {

// Enough to reach any picture between key frames ten seconds apart at 60 frames a second;
// longer runs end a little short of the time.
constexpr int kMaxPicturesPerSeek = 600;

QSize pictureSize(const CIInput& input, int height)
{
    const AVFileMediaInfo& info = input.mediaInfo;
    // A recorded display aspect wins over the pixel size: 720x576 marked 16:9 gives 160x90 at
    // height 90.
    double aspect = info.height > 0 ? double(info.width) / info.height : 16.0 / 9.0;
    if (info.displayAspectNum > 0 && info.displayAspectDen > 0)
        aspect = double(info.displayAspectNum) / info.displayAspectDen;
    aspect = std::clamp(aspect, 0.25, 4.0);
    return QSize(std::max(2, int(std::lround(height * aspect))), height);
}

} // namespace

bool MediaFilmstripMaker::make(const CIInput& input, int count, int height,
                               MediaConvertControl* control, QVector<double>* times,
                               QList<QImage>* pictures, QString* error)
{
    times->clear();
    pictures->clear();
    // The copy drops the record's trim, so the strip covers the source and not just the kept part.
    auto whole = std::make_unique<CIInput>(input);
    whole->trimStart = 0.0;
    whole->trimLength = 0.0;
    MediaInputPart part(*whole, control);
    QStringList log;
    if (!part.open(true, false, 1, &log, error))
        return false;
    if (!part.videoDecoder()) {
        *error = tr("\"%1\" has no picture.").arg(part.sourcePath());
        return false;
    }
    MediaFramePtr picture(av_frame_alloc());
    MediaPacketPtr packet(av_packet_alloc());
    if (!picture || !packet) {
        *error = tr("Out of memory.");
        return false;
    }
    const QSize size = pictureSize(input, std::max(2, height));
    const double start = part.videoStart() - part.fileStart();
    const double length = std::isfinite(part.length()) ? std::max(0.0, part.length()) : 0.0;
    const double timeBase = av_q2d(part.videoStream()->time_base);
    MediaPictureScaler scaler;
    for (int i = 0; i < count && !control->isCanceled(); ++i) {
        // With start 0, five pictures over 100 s aim at 0, 20, 40, 60 and 80 s, not at the end,
        // where no picture may follow.
        const double target = start + length * i / count;
        // A time that yields no picture is skipped; the others still count.
        if (!part.pictureAt(target, kMaxPicturesPerSeek, packet.get(), picture.get()))
            continue;
        const QImage image = scaler.scaled(picture.get(), size);
        if (image.isNull())
            continue;
        const int64_t pts = picture->best_effort_timestamp;
        times->append(pts == AV_NOPTS_VALUE ? target : pts * timeBase - part.fileStart());
        pictures->append(image.copy());
    }
    // A cancelled run returns true even with empty lists.
    if (pictures->isEmpty() && !control->isCanceled()) {
        *error = tr("No picture of \"%1\" could be decoded.").arg(part.sourcePath());
        return false;
    }
    return true;
}
