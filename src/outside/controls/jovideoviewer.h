#ifndef JOVIDEOVIEWER_H
#define JOVIDEOVIEWER_H

#include "controls/jocontrolsglobal.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QPainter;

// Shows video frames letterboxed on black, keeping the aspect of the input video, or a static
// picture in their place. The owner computes the size it wants frames rendered at with
// calcVideoHint() and announces it with setInputVideo().
class JOCONTROLS_EXPORT JoVideoViewer : public QWidget
{
    Q_OBJECT

public:
    explicit JoVideoViewer(QWidget *parent = nullptr);
    ~JoVideoViewer() override;

    // Back to the state after construction: no frame, no static picture, no input video.
    virtual void reset();

    // The size that shows a frame of frameSize with display aspect num:den (frame proportions
    // when either is 0 or less) as large as possible inside this viewer.
    QSize calcVideoHint(const QSize &frameSize, int aspectNum, int aspectDen) const;
    QSize calcVideoHint(int frameWidth, int frameHeight, int aspectNum, int aspectDen) const;
    // The same for a given view width; the height follows from the aspect.
    QSize calcVideoHint(int viewWidth, const QSize &frameSize, int aspectNum, int aspectDen) const;

    // The size frames arrive in, and how a 3D frame holds its two views.
    void setInputVideo(const QSize &viewSize, bool is3D, bool isTopBottom, bool isHalf);
    void update3DInput(bool is3D, bool isTopBottom, bool isHalf);
    QSize inputVideoSize() const;
    bool is3DInput() const;
    bool isTopBottomInput() const;
    bool isHalfInput() const;

    void setShowStaticPicture(bool show, const QString &pictureFile);
    bool isShowStaticPicture() const;
    QImage staticPicture() const;

    void clearVideo();
    QImage currentFrame() const;

    // Where the picture is drawn, in widget coordinates (empty when nothing is shown).
    QRect pictureRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void onUpdateVideo(const QImage &frame);

protected:
    void paintEvent(QPaintEvent *event) override;

    // Width divided by height of the picture as shown, 0 when unknown.
    virtual double displayAspect() const;
    virtual void paintOverlay(QPainter &painter);
    bool hasPicture() const;
    QRect fitRect(double aspect) const;

private:
    void paint3DDivider(QPainter &painter, const QRect &picture) const;
    QSize defaultBox() const;

    QImage m_frame;
    QImage m_staticPicture;
    bool m_showStaticPicture = false;
    QSize m_inputSize;
    bool m_is3D = false;
    bool m_isTopBottom = false;
    bool m_isHalf = false;
};

#endif // JOVIDEOVIEWER_H
