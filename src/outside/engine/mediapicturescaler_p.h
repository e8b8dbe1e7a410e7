#ifndef MEDIAPICTURESCALER_P_H
#define MEDIAPICTURESCALER_P_H

#include <QImage>
#include <QSize>

struct AVFrame;
struct SwsContext;

// Turns decoded or filtered pictures into images of a given size, keeping its scaler between
// calls so that a steady stream of same-sized pictures costs no set-up.
class MediaPictureScaler
{
public:
    MediaPictureScaler() = default;
    ~MediaPictureScaler();
    MediaPictureScaler(const MediaPictureScaler&) = delete;
    MediaPictureScaler& operator=(const MediaPictureScaler&) = delete;

    // An RGB32 image of exactly size; null when the picture cannot be scaled.
    QImage scaled(const AVFrame* frame, const QSize& size);

private:
    SwsContext* m_context = nullptr;
};

#endif // MEDIAPICTURESCALER_P_H
