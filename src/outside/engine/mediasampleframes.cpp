/*
 * Decodes a local video file from front to back and hands out each picture as an 8-bit brightness
 * image, with a colour image on request. open() must succeed first; each next() then pulls one
 * frame through the demuxer and decoder, and its buffers and scalers are reused for the following
 * one.
 */
#include "engine/mediasampleframes_p.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

MediaSampleFrames::~MediaSampleFrames()
{
    sws_freeContext(m_luma);
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
    avcodec_free_context(&m_decoder);
    avformat_close_input(&m_format);
}

bool MediaSampleFrames::open(const QString& path)
{
    // With the scheme written out, a colon in the path is not taken for a protocol name.
    const QByteArray url = QByteArray("file:") + QFile::encodeName(path);
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    const int opened = avformat_open_input(&m_format, url.constData(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0 || avformat_find_stream_info(m_format, nullptr) < 0)
        return false;
    const AVCodec* codec = nullptr;
    m_stream = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (m_stream < 0 || !codec)
        return false;
    m_decoder = avcodec_alloc_context3(codec);
    m_packet = av_packet_alloc();
    m_frame = av_frame_alloc();
    if (!m_decoder || !m_packet || !m_frame
        || avcodec_parameters_to_context(m_decoder, m_format->streams[m_stream]->codecpar) < 0)
        return false;
    return avcodec_open2(m_decoder, codec, nullptr) >= 0;
}

bool MediaSampleFrames::decodeOne()
{
    for (;;) {
        const int received = avcodec_receive_frame(m_decoder, m_frame);
        if (received >= 0)
            return true;
        // EAGAIN means the decoder wants more input; anything else, its end included, ends the
        // pictures.
        if (received != AVERROR(EAGAIN))
            return false;
        if (m_draining)
            return false;
        av_packet_unref(m_packet);
        const int read = av_read_frame(m_format, m_packet);
        // A read error is treated like the end of the file: the null packet makes the decoder give
        // up the frames it still holds, which the next rounds collect.
        if (read < 0) {
            m_draining = true;
            avcodec_send_packet(m_decoder, nullptr);
            continue;
        }
        if (m_packet->stream_index == m_stream)
            avcodec_send_packet(m_decoder, m_packet);
    }
}

bool MediaSampleFrames::next(QImage* luma, QImage* colour)
{
    if (!m_decoder || !decodeOne())
        return false;
    *luma = lumaOf(m_frame, &m_luma);
    if (colour)
        *colour = m_colour.scaled(m_frame, QSize(m_frame->width, m_frame->height));
    av_frame_unref(m_frame);
    // A picture whose brightness could not be made also ends in false.
    return !luma->isNull();
}

QImage MediaSampleFrames::lumaOf(const AVFrame* frame, SwsContext** scaler)
{
    const int width = frame->width;
    const int height = frame->height;
    *scaler = sws_getCachedContext(*scaler, width, height, AVPixelFormat(frame->format), width, height,
                                   AV_PIX_FMT_GRAY8, SWS_POINT, nullptr, nullptr, nullptr);
    if (!*scaler)
        return QImage();
    QImage luma(width, height, QImage::Format_Grayscale8);
    uint8_t* planes[4] = { luma.bits(), nullptr, nullptr, nullptr };
    // QImage pads its rows to 4 bytes, so the stride can exceed the width: 1918 pixels take 1920
    // bytes.
    const int strides[4] = { int(luma.bytesPerLine()), 0, 0, 0 };
    sws_scale(*scaler, frame->data, frame->linesize, 0, height, planes, strides);
    return luma;
}
