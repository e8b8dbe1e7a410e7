#ifndef MEDIASAMPLEFRAMES_P_H
#define MEDIASAMPLEFRAMES_P_H

#include "engine/mediapicturescaler_p.h"

#include <QImage>
#include <QString>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

// The pictures of a file the engine wrote itself (an estimate's sample), one after the other.
class MediaSampleFrames
{
public:
    MediaSampleFrames() = default;
    ~MediaSampleFrames();
    MediaSampleFrames(const MediaSampleFrames&) = delete;
    MediaSampleFrames& operator=(const MediaSampleFrames&) = delete;

    bool open(const QString& path);
    // The next picture's brightness (8 bits), and its colours when colour is not null; false
    // at the end.
    bool next(QImage* luma, QImage* colour);

    // A picture's brightness, 8 bits, at its own size; the scaler is kept in *scaler.
    static QImage lumaOf(const AVFrame* frame, SwsContext** scaler);

private:
    bool decodeOne();

    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_decoder = nullptr;
    AVPacket* m_packet = nullptr;
    AVFrame* m_frame = nullptr;
    SwsContext* m_luma = nullptr;
    MediaPictureScaler m_colour;
    int m_stream = -1;
    bool m_draining = false;
};

#endif // MEDIASAMPLEFRAMES_P_H
