/*
 * Reads the display matrix stored with a video stream and turns pictures and sizes by the quarter
 * turn it asks for.
 */
#include "engine/mediarotation_p.h"

extern "C" {
#include <libavcodec/packet.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
}

#include <QTransform>

#include <cmath>

namespace MediaRotation {

int clockwiseTurn(const AVStream* stream)
{
    if (!stream)
        return 0;
    size_t size = 0;
    const uint8_t* data =
        av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (!data || size < 9 * sizeof(int32_t))
        return 0;
    // The matrix turns counter-clockwise by this many degrees.
    const double degrees = av_display_rotation_get(reinterpret_cast<const int32_t*>(data));
    // A matrix that cannot be inverted gives NaN, which must not reach lround().
    if (!std::isfinite(degrees))
        return 0;
    const long quarter = std::lround(-degrees / 90.0);
    // More than one degree off a quarter turn counts as no turn: 90.5 passes as 90, 45 shows as
    // stored.
    if (std::fabs(-degrees - 90.0 * double(quarter)) > 1.0)
        return 0;
    // The remainder of a negative number is negative, hence the added 4: a matrix of 90
    // counter-clockwise gives quarter -1, then 3, so 270.
    return int(((quarter % 4) + 4) % 4) * 90;
}

QSize shownSize(const QSize& stored, int turn)
{
    return swapsSides(turn) ? stored.transposed() : stored;
}

bool swapsSides(int turn)
{
    return turn == 90 || turn == 270;
}

QImage upright(const QImage& stored, int turn)
{
    if (turn == 0 || stored.isNull())
        return stored;
    return stored.transformed(QTransform().rotate(turn));
}

} // namespace MediaRotation
