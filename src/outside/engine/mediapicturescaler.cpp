/*
 * Converts a frame to a 32-bit image in one swscale pass, straight into a buffer that the returned
 * image takes over. The context is shared by successive calls, so calls on one object must not
 * overlap.
 */
#include "engine/mediapicturescaler_p.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

namespace {

constexpr int kLineAlignment = 64;

void freeBuffer(void* buffer)
{
    av_free(buffer);
}

} // namespace

MediaPictureScaler::~MediaPictureScaler()
{
    sws_freeContext(m_context);
}

QImage MediaPictureScaler::scaled(const AVFrame* frame, const QSize& size)
{
    if (!frame || frame->width <= 0 || frame->height <= 0 || frame->format < 0 || size.isEmpty())
        return QImage();
    // Reuses the context while sizes and format match; otherwise the old one is freed, so the
    // result must replace the member even when null.
    m_context = sws_getCachedContext(m_context, frame->width, frame->height,
                                     AVPixelFormat(frame->format), size.width(), size.height(),
                                     AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_context)
        return QImage();
    // The scaler may write whole vector widths past a line's end: aligned lines and a spare row.
    const int stride = (size.width() * 4 + kLineAlignment - 1) / kLineAlignment * kLineAlignment;
    // A width of 100 needs 400 bytes, giving a stride of 448.
    uchar* buffer = static_cast<uchar*>(av_malloc(size_t(stride) * size_t(size.height() + 1)));
    if (!buffer)
        return QImage();
    uint8_t* planes[4] = { buffer, nullptr, nullptr, nullptr };
    const int strides[4] = { stride, 0, 0, 0 };
    if (sws_scale(m_context, frame->data, frame->linesize, 0, frame->height, planes, strides) <= 0) {
        av_free(buffer);
        return QImage();
    }
    // QImage wraps the buffer without copying; freeBuffer runs when its last shared copy goes.
    return QImage(buffer, size.width(), size.height(), stride, QImage::Format_RGB32, &freeBuffer,
                  buffer);
}
