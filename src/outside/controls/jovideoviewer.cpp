/*
 * Draws a picture scaled to fit the widget and centred on black. Setters store state and schedule
 * a repaint; paintEvent() then gets its target from pictureRect(), which feeds displayAspect()
 * into fitRect(), draws the static picture or the frame there and ends with paintOverlay(). Both
 * displayAspect() and paintOverlay() are virtual, so a subclass can impose other proportions and
 * draw on top. calcVideoHint() without a view width shares fitSize() with the painting path, so
 * both round alike.
 */
#include "controls/jovideoviewer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

const QSize kDefaultBox(320, 240);

// Never gives 0 or less, since unknown proportions fall back to 4:3; calcVideoHint() relies on
// this when it divides by the result.
double aspectOf(const QSize &frameSize, int aspectNum, int aspectDen)
{
    if (aspectNum > 0 && aspectDen > 0)
        return double(aspectNum) / double(aspectDen);
    if (frameSize.width() > 0 && frameSize.height() > 0)
        return double(frameSize.width()) / double(frameSize.height());
    return 4.0 / 3.0;
}

// Tries the full width first and turns to the full height only when that is too tall. In a 320x240
// box, 16:9 gives 320x180, while 1:1 would need 320 rows and becomes 240x240. An unusable box or
// aspect gives an invalid QSize, which fitRect() tests for.
QSize fitSize(const QSize &box, double aspect)
{
    if (box.width() < 1 || box.height() < 1 || aspect <= 0.0)
        return QSize();
    int width = box.width();
    int height = int(std::lround(width / aspect));
    if (height > box.height()) {
        height = box.height();
        width = int(std::lround(height * aspect));
    }
    return QSize(qMax(1, width), qMax(1, height));
}

// Unlike aspectOf(), an unknown size gives 0 here, which ends as an empty pictureRect() instead of
// an assumed shape.
double aspectOfSize(const QSize &size)
{
    if (size.width() > 0 && size.height() > 0)
        return double(size.width()) / double(size.height());
    return 0.0;
}

} // namespace

JoVideoViewer::JoVideoViewer(QWidget *parent)
    : QWidget(parent)
{
    // Qt no longer clears the background before painting, so paintEvent() has to cover the whole
    // exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

JoVideoViewer::~JoVideoViewer() = default;

void JoVideoViewer::reset()
{
    m_frame = QImage();
    m_staticPicture = QImage();
    m_showStaticPicture = false;
    m_inputSize = QSize();
    m_is3D = false;
    m_isTopBottom = false;
    m_isHalf = false;
    updateGeometry();
    update();
}

QSize JoVideoViewer::calcVideoHint(const QSize &frameSize, int aspectNum, int aspectDen) const
{
    return fitSize(defaultBox(), aspectOf(frameSize, aspectNum, aspectDen));
}

QSize JoVideoViewer::calcVideoHint(int frameWidth, int frameHeight, int aspectNum,
                                   int aspectDen) const
{
    return calcVideoHint(QSize(frameWidth, frameHeight), aspectNum, aspectDen);
}

QSize JoVideoViewer::calcVideoHint(int viewWidth, const QSize &frameSize, int aspectNum,
                                   int aspectDen) const
{
    if (viewWidth < 1)
        return calcVideoHint(frameSize, aspectNum, aspectDen);
    const double aspect = aspectOf(frameSize, aspectNum, aspectDen);
    return QSize(viewWidth, qMax(1, int(std::lround(viewWidth / aspect))));
}

void JoVideoViewer::setInputVideo(const QSize &viewSize, bool is3D, bool isTopBottom, bool isHalf)
{
    m_inputSize = viewSize.isValid() ? viewSize : QSize();
    m_is3D = is3D;
    m_isTopBottom = isTopBottom;
    m_isHalf = isHalf;
    // sizeHint() returns m_inputSize when it is valid, so layouts must be told that it changed.
    updateGeometry();
    update();
}

void JoVideoViewer::update3DInput(bool is3D, bool isTopBottom, bool isHalf)
{
    m_is3D = is3D;
    m_isTopBottom = isTopBottom;
    m_isHalf = isHalf;
    update();
}

QSize JoVideoViewer::inputVideoSize() const
{
    return m_inputSize;
}

bool JoVideoViewer::is3DInput() const
{
    return m_is3D;
}

bool JoVideoViewer::isTopBottomInput() const
{
    return m_isTopBottom;
}

bool JoVideoViewer::isHalfInput() const
{
    return m_isHalf;
}

void JoVideoViewer::setShowStaticPicture(bool show, const QString &pictureFile)
{
    m_showStaticPicture = show;
    // A file that does not load leaves the viewer black rather than showing a stale picture.
    m_staticPicture = (show && !pictureFile.isEmpty()) ? QImage(pictureFile) : QImage();
    update();
}

bool JoVideoViewer::isShowStaticPicture() const
{
    return m_showStaticPicture;
}

QImage JoVideoViewer::staticPicture() const
{
    return m_staticPicture;
}

void JoVideoViewer::clearVideo()
{
    m_frame = QImage();
    update();
}

QImage JoVideoViewer::currentFrame() const
{
    return m_frame;
}

QRect JoVideoViewer::pictureRect() const
{
    // An announced input size gives a usable aspect before the first frame arrives, so the picture
    // itself has to be checked first.
    if (!hasPicture())
        return QRect();
    return fitRect(displayAspect());
}

QSize JoVideoViewer::sizeHint() const
{
    return m_inputSize.isValid() ? m_inputSize : kDefaultBox;
}

QSize JoVideoViewer::minimumSizeHint() const
{
    return QSize(16, 16);
}

void JoVideoViewer::onUpdateVideo(const QImage &frame)
{
    m_frame = frame;
    // Calls of update() before the next paint are merged, so of several frames arriving in between
    // just the last is drawn.
    update();
}

void JoVideoViewer::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    const QRect target = pictureRect();
    if (!target.isEmpty()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_showStaticPicture ? m_staticPicture : m_frame);
        if (!m_showStaticPicture && m_is3D)
            paint3DDivider(painter, target);
    }
    // Runs even without a picture, so an override must cope with an empty pictureRect().
    paintOverlay(painter);
}

double JoVideoViewer::displayAspect() const
{
    if (m_showStaticPicture)
        return aspectOfSize(m_staticPicture.size());
    // The announced size wins over the frame's own: with an input of 640x360, a 720x576 frame is
    // stretched to 16:9.
    if (m_inputSize.isValid())
        return aspectOfSize(m_inputSize);
    return aspectOfSize(m_frame.size());
}

void JoVideoViewer::paintOverlay(QPainter &painter)
{
    Q_UNUSED(painter);
}

bool JoVideoViewer::hasPicture() const
{
    return m_showStaticPicture ? !m_staticPicture.isNull() : !m_frame.isNull();
}

QRect JoVideoViewer::fitRect(double aspect) const
{
    const QRect box = contentsRect();
    const QSize size = fitSize(box.size(), aspect);
    if (!size.isValid())
        return QRect();
    return QRect(box.x() + (box.width() - size.width()) / 2,
                 box.y() + (box.height() - size.height()) / 2, size.width(), size.height());
}

void JoVideoViewer::paint3DDivider(QPainter &painter, const QRect &picture) const
{
    // Marks where the two views of a split-screen frame meet.
    QPen pen(QColor(255, 255, 255, 160));
    pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    if (m_isTopBottom) {
        const int y = picture.top() + picture.height() / 2;
        painter.drawLine(picture.left(), y, picture.right(), y);
    } else {
        const int x = picture.left() + picture.width() / 2;
        painter.drawLine(x, picture.top(), x, picture.bottom());
    }
}

QSize JoVideoViewer::defaultBox() const
{
    // A viewer that was never shown or sized has no meaningful geometry yet.
    const QSize box = contentsRect().size();
    // WA_Resized is set by an explicit resize, so a hidden viewer that was given a size still uses
    // it.
    if ((isVisible() || testAttribute(Qt::WA_Resized)) && box.width() > 0 && box.height() > 0)
        return box;
    // The default respects the widget's limits: a minimum of 400x100 turns 320x240 into 400x240.
    return kDefaultBox.expandedTo(minimumSize()).boundedTo(maximumSize());
}
