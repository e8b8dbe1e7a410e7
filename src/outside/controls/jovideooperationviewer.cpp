/*
 * Lets the user move and resize a focus rectangle over the video picture. The rectangle is kept in
 * frame pixels, and mapToFrame and mapFromFrame convert through pictureArea, the part of the
 * widget the picture takes. A press uses hitTest to choose between moving and resizing and saves
 * the starting rectangle; each mouse move works out a new rectangle from that start and gives it
 * to setUserRect, which stores, repaints and emits. Changes made by code emit nothing, except when
 * a newly kept ratio reshapes the rectangle.
 */
#include "controls/jovideooperationviewer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>

namespace {

const int kHandleReach = 5;  // pixels around an edge that grab it
const int kHandleSize = 6;
const QColor kMaskColor(0, 0, 0, 128);
const QColor kEmptyFrameColor(30, 30, 30);

int roundToInt(double value)
{
    return int(std::lround(value));
}

// qBound that never returns a value above hi, even when lo > hi.
int boundBelow(int lo, int value, int hi)
{
    return qMin(hi, qMax(lo, value));
}

} // namespace

JoVideoOperationViewer::JoVideoOperationViewer(QWidget *parent)
    : JoVideoViewer(parent)
{
    // Without tracking, move events arrive only while a button is held, and the cursor could not
    // change over an edge before the press.
    setMouseTracking(true);
}

JoVideoOperationViewer::~JoVideoOperationViewer() = default;

// Forgets the video, the focus, the ratio and a running drag. The switches for showing the focus
// zone and masking the rest are not touched here.
void JoVideoOperationViewer::reset()
{
    m_frameSize = QSize();
    m_aspectNum = 0;
    m_aspectDen = 0;
    m_focus = QRect();
    m_minFocus = QSize();
    m_keepRatio = false;
    m_ratioByView = false;
    m_ratioWidth = 0;
    m_ratioHeight = 0;
    m_dragMode = DragNone;
    m_dragEdges = EdgeNone;
    unsetCursor();
    JoVideoViewer::reset();
}

void JoVideoOperationViewer::setLogicVideo(const QSize &frameSize, int aspectNum, int aspectDen,
                                           const QRect &focusRect, const QSize &minFocusSize)
{
    // A size such as 0 x 0 counts as valid for QSize, so a size without area is replaced by
    // QSize(), which hasLogicVideo reads as no video.
    m_frameSize = (frameSize.width() > 0 && frameSize.height() > 0) ? frameSize : QSize();
    m_aspectNum = aspectNum;
    m_aspectDen = aspectDen;
    m_minFocus = minFocusSize.expandedTo(QSize(0, 0));
    // A running drag holds a rectangle measured in the former frame, so it ends here.
    m_dragMode = DragNone;
    // Comes last because the clamping needs the new frame size.
    onFocusRectChanged(focusRect);
}

void JoVideoOperationViewer::setLogicVideo(int frameWidth, int frameHeight, int aspectNum,
                                           int aspectDen, const QRect &focusRect,
                                           int minFocusWidth, int minFocusHeight)
{
    setLogicVideo(QSize(frameWidth, frameHeight), aspectNum, aspectDen, focusRect,
                  QSize(minFocusWidth, minFocusHeight));
}

QSize JoVideoOperationViewer::logicVideoSize() const
{
    return m_frameSize;
}

QSize JoVideoOperationViewer::minFocusSize() const
{
    return m_minFocus;
}

QRect JoVideoOperationViewer::focusRect() const
{
    return m_focus;
}

void JoVideoOperationViewer::setShowFocusZone(bool show)
{
    m_showFocus = show;
    if (!show)
        m_dragMode = DragNone;
    update();
}

bool JoVideoOperationViewer::isShowFocusZone() const
{
    return m_showFocus;
}

void JoVideoOperationViewer::setMaskUnfocusZone(bool mask)
{
    m_maskUnfocus = mask;
    update();
}

bool JoVideoOperationViewer::isMaskUnfocusZone() const
{
    return m_maskUnfocus;
}

// The ratio counts frame pixels here, while the ByView variant means the shape seen on screen. The
// two differ when the display aspect is not that of the frame.
void JoVideoOperationViewer::setFocusZoneKeepAspectRatioByLogic(bool keep, int width, int height,
                                                                bool init)
{
    setKeepAspectRatio(keep, width, height, false, init);
}

void JoVideoOperationViewer::setFocusZoneKeepAspectRatioByView(bool keep, int width, int height,
                                                               bool init)
{
    setKeepAspectRatio(keep, width, height, true, init);
}

bool JoVideoOperationViewer::isKeepAspectRatio() const
{
    // Also false when keeping was asked for with a width or height that is not positive.
    return ratio() > 0.0;
}

// Scales from the picture's corner: with the picture at x = 100, 800 wide, and a frame of 1600,
// widget x = 500 gives 800. The result is not clamped, so points beside the picture fall outside
// the frame and the resize code has to bound them.
QPointF JoVideoOperationViewer::mapToFrame(const QPointF &widgetPos) const
{
    const QRectF area = pictureArea();
    if (area.isEmpty() || !hasLogicVideo())
        return QPointF();
    return QPointF((widgetPos.x() - area.left()) * m_frameSize.width() / area.width(),
                   (widgetPos.y() - area.top()) * m_frameSize.height() / area.height());
}

QRect JoVideoOperationViewer::mapFromFrame(const QRect &frameRect) const
{
    const QRectF area = pictureArea();
    if (area.isEmpty() || !hasLogicVideo())
        return QRect();
    const double sx = area.width() / m_frameSize.width();
    const double sy = area.height() / m_frameSize.height();
    // Both edges are rounded, not the width, so rectangles that touch in the frame still touch on
    // screen. At scale 0.5 from 0, left 3 and width 3 give edges 2 and 3, a width of 1.
    const int left = roundToInt(area.left() + frameRect.left() * sx);
    const int top = roundToInt(area.top() + frameRect.top() * sy);
    const int right = roundToInt(area.left() + (frameRect.left() + frameRect.width()) * sx);
    const int bottom = roundToInt(area.top() + (frameRect.top() + frameRect.height()) * sy);
    return QRect(left, top, right - left, bottom - top);
}

void JoVideoOperationViewer::onFocusLeftChanged(int left)
{
    QRect candidate = m_focus;
    candidate.moveLeft(left);
    // A value that does not fit is dropped, not clamped, and the sender is not told. In a frame
    // 1920 wide, a focus 800 wide accepts a left of up to 1120.
    if (!fitsFrame(candidate))
        return;
    m_focus = candidate;
    update();
}

void JoVideoOperationViewer::onFocusTopChanged(int top)
{
    QRect candidate = m_focus;
    candidate.moveTop(top);
    if (!fitsFrame(candidate))
        return;
    m_focus = candidate;
    update();
}

void JoVideoOperationViewer::onFocusWidthChanged(int width)
{
    if (width < 0)
        return;
    QRect candidate = m_focus;
    candidate.setWidth(width);
    const double r = ratio();
    // With a kept ratio the height follows the width: at 16:9, a width of 640 sets a height of
    // 360. If the height would fall below the minimum, the whole change is dropped.
    if (r > 0.0) {
        const int height = roundToInt(width / r);
        if (height < effectiveMinSize().height())
            return;
        candidate.setHeight(height);
    }
    if (!fitsFrame(candidate))
        return;
    m_focus = candidate;
    update();
}

void JoVideoOperationViewer::onFocusHeightChanged(int height)
{
    if (height < 0)
        return;
    QRect candidate = m_focus;
    candidate.setHeight(height);
    const double r = ratio();
    if (r > 0.0) {
        // The reverse of onFocusWidthChanged, so the ratio multiplies: at 16:9, a height of 360
        // sets a width of 640.
        const int width = roundToInt(height * r);
        if (width < effectiveMinSize().width())
            return;
        candidate.setWidth(width);
    }
    if (!fitsFrame(candidate))
        return;
    m_focus = candidate;
    update();
}

void JoVideoOperationViewer::onFocusRectChanged(const QRect &rect)
{
    m_focus = clampedToFrame(rect);
    update();
}

void JoVideoOperationViewer::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isInteractive()) {
        DragMode mode = DragNone;
        const int edges = hitTest(event->position().toPoint(), &mode);
        if (mode != DragNone) {
            m_dragMode = mode;
            m_dragEdges = edges;
            m_pressPos = event->position().toPoint();
            // The whole drag is measured from this rectangle, so rounding does not add up from
            // move to move, and a rectangle held at a limit comes back as soon as the mouse does.
            m_pressRect = m_focus;
            event->accept();
            return;
        }
    }
    JoVideoViewer::mousePressEvent(event);
}

void JoVideoOperationViewer::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (m_dragMode == DragNone || !isInteractive()) {
        // The viewer may be disabled or switch to a static picture in the middle of a drag; the
        // drag is then given up, not resumed later.
        m_dragMode = DragNone;
        updateCursor(pos);
        JoVideoViewer::mouseMoveEvent(event);
        return;
    }
    setUserRect(m_dragMode == DragMove ? movedRect(pos) : resizedRect(pos));
    event->accept();
}

void JoVideoOperationViewer::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_dragMode != DragNone) {
        m_dragMode = DragNone;
        m_dragEdges = EdgeNone;
        updateCursor(event->position().toPoint());
        event->accept();
        return;
    }
    JoVideoViewer::mouseReleaseEvent(event);
}

void JoVideoOperationViewer::leaveEvent(QEvent *event)
{
    // A drag can carry the mouse out of the widget, and its cursor is kept until the release.
    if (m_dragMode == DragNone)
        unsetCursor();
    JoVideoViewer::leaveEvent(event);
}

// A given aspect outranks the frame's proportions: 720 x 576 with 16:9 is shown at about 1.78, not
// 1.25.
double JoVideoOperationViewer::displayAspect() const
{
    if (isShowStaticPicture() || !hasLogicVideo())
        return JoVideoViewer::displayAspect();
    if (m_aspectNum > 0 && m_aspectDen > 0)
        return double(m_aspectNum) / double(m_aspectDen);
    return double(m_frameSize.width()) / double(m_frameSize.height());
}

void JoVideoOperationViewer::paintOverlay(QPainter &painter)
{
    if (isShowStaticPicture() || !hasLogicVideo())
        return;
    const QRect area = pictureArea().toRect();
    // Before the first frame arrives, a plain area marks where the picture will be, so the focus
    // zone can already be placed.
    if (currentFrame().isNull())
        painter.fillRect(area, kEmptyFrameColor);
    if (!m_showFocus || m_focus.isEmpty())
        return;
    const QRect focus = mapFromFrame(m_focus);
    if (m_maskUnfocus) {
        QPainterPath outside;
        outside.addRect(area);
        QPainterPath inside;
        inside.addRect(focus);
        // Filling the difference of the two paths as one shape darkens everything around the focus
        // evenly and leaves the inside untouched.
        painter.fillPath(outside.subtracted(inside), kMaskColor);
    }
    painter.setBrush(Qt::NoBrush);
    // A wide dark line beneath a thin white one stays visible on bright and dark pictures alike.
    painter.setPen(QPen(QColor(0, 0, 0, 160), 3));
    painter.drawRect(focus.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(focus.adjusted(0, 0, -1, -1));
    paintHandles(painter, focus);
}

bool JoVideoOperationViewer::hasLogicVideo() const
{
    return m_frameSize.isValid();
}

bool JoVideoOperationViewer::isInteractive() const
{
    return m_showFocus && hasLogicVideo() && !isShowStaticPicture() && isEnabled()
           && !m_focus.isEmpty() && !pictureArea().isEmpty();
}

QRectF JoVideoOperationViewer::pictureArea() const
{
    // An empty area tells the mapping functions and isInteractive that there is no picture to work
    // on.
    if (isShowStaticPicture() || !hasLogicVideo())
        return QRectF();
    return QRectF(fitRect(displayAspect()));
}

// Returns width / height in frame pixels, or 0.0 when the shape is free. By view, a 1:1 wish on a
// 720 x 576 frame shown at 16:9 gives 1.25 / 1.778 = 0.703, so a focus of 405 x 576 looks square.
double JoVideoOperationViewer::ratio() const
{
    if (!m_keepRatio || m_ratioWidth <= 0 || m_ratioHeight <= 0)
        return 0.0;
    const double wanted = double(m_ratioWidth) / double(m_ratioHeight);
    if (!m_ratioByView || !hasLogicVideo())
        return wanted;
    // As shown, a frame pixel is stretched by display aspect / frame proportions.
    const double frameShape = double(m_frameSize.width()) / double(m_frameSize.height());
    return wanted * frameShape / displayAspect();
}

bool JoVideoOperationViewer::fitsFrame(const QRect &rect) const
{
    if (rect.width() < 0 || rect.height() < 0)
        return false;
    // Without a video there is no frame to compare with, so a size that is not negative passes.
    if (!hasLogicVideo())
        return true;
    return rect.left() >= 0 && rect.top() >= 0
           && rect.left() + rect.width() <= m_frameSize.width()
           && rect.top() + rect.height() <= m_frameSize.height();
}

QRect JoVideoOperationViewer::clampedToFrame(const QRect &rect) const
{
    if (!hasLogicVideo() || rect.isEmpty())
        return rect;
    // The size is cut first and the position shifted after, so the rectangle keeps as much of its
    // size as the frame allows. In 1920 x 1080, a 400 x 300 rectangle at left 1800 moves to 1520.
    const QSize size = rect.size().boundedTo(m_frameSize);
    const int left = qBound(0, rect.left(), m_frameSize.width() - size.width());
    const int top = qBound(0, rect.top(), m_frameSize.height() - size.height());
    return QRect(QPoint(left, top), size);
}

QSize JoVideoOperationViewer::effectiveMinSize() const
{
    // At least one pixel, so a resize cannot make the rectangle vanish, and at most the frame, so
    // a large minimum still leaves a size that can be reached.
    QSize size = m_minFocus.expandedTo(QSize(1, 1));
    if (hasLogicVideo())
        size = size.boundedTo(m_frameSize);
    return size;
}

void JoVideoOperationViewer::setKeepAspectRatio(bool keep, int width, int height, bool byView,
                                                bool init)
{
    m_keepRatio = keep;
    m_ratioByView = byView;
    m_ratioWidth = width;
    m_ratioHeight = height;
    // With init set, the ratio is only recorded: the focus keeps its shape and no signal is sent.
    if (!init)
        applyKeepAspectRatio();
}

// Keeps the width and derives the height, then corrects in turn for the minimum, the frame's
// height and its width; the frame comes last because it must win. In 1920 x 1080 at 1:1, a focus
// of 1600 x 400 at (100, 300) becomes 1080 x 1080. Its centre (900, 500) asks for (360, -40),
// which is bounded to (360, 0).
void JoVideoOperationViewer::applyKeepAspectRatio()
{
    const double r = ratio();
    if (r <= 0.0 || !hasLogicVideo() || m_focus.isEmpty())
        return;
    const int frameW = m_frameSize.width();
    const int frameH = m_frameSize.height();
    const QSize minSize = effectiveMinSize();

    int width = m_focus.width();
    int height = roundToInt(width / r);
    if (height < minSize.height() || width < minSize.width()) {
        // Takes the smallest width that meets both minimums: for 64 x 64 at 16:9 that is 114,
        // which gives a height of 64.
        width = qMax(minSize.width(), roundToInt(minSize.height() * r));
        height = roundToInt(width / r);
    }
    if (height > frameH) {
        height = frameH;
        width = roundToInt(height * r);
    }
    if (width > frameW) {
        width = frameW;
        height = qMin(frameH, roundToInt(width / r));
    }
    // Keep the centre where the user had it.
    const double centreX = m_focus.left() + m_focus.width() / 2.0;
    const double centreY = m_focus.top() + m_focus.height() / 2.0;
    const int left = qBound(0, roundToInt(centreX - width / 2.0), frameW - width);
    const int top = qBound(0, roundToInt(centreY - height / 2.0), frameH - height);
    setUserRect(QRect(left, top, width, height));
}

// Works in widget pixels and returns the edges within reach as combined flags, two of them for a
// corner. With a focus from 100 to 300 across and 50 to 200 down, (303, 198) gives right and
// bottom, hence a resize. A point inside and away from the edges means a move.
int JoVideoOperationViewer::hitTest(const QPoint &pos, DragMode *mode) const
{
    *mode = DragNone;
    const QRect focus = mapFromFrame(m_focus);
    if (focus.isEmpty())
        return EdgeNone;
    const int left = focus.left();
    const int right = focus.left() + focus.width();
    const int top = focus.top();
    const int bottom = focus.top() + focus.height();
    // The reach extends past the ends of each edge, so a corner can also be grabbed from just
    // outside.
    const bool inRows = pos.y() >= top - kHandleReach && pos.y() <= bottom + kHandleReach;
    const bool inColumns = pos.x() >= left - kHandleReach && pos.x() <= right + kHandleReach;

    int edges = EdgeNone;
    if (inRows) {
        const int toLeft = qAbs(pos.x() - left);
        const int toRight = qAbs(pos.x() - right);
        // On a focus so small that both edges are in reach, the nearer one is taken, and the left
        // one on a tie.
        if (qMin(toLeft, toRight) <= kHandleReach)
            edges |= (toLeft <= toRight) ? EdgeLeft : EdgeRight;
    }
    if (inColumns) {
        const int toTop = qAbs(pos.y() - top);
        const int toBottom = qAbs(pos.y() - bottom);
        if (qMin(toTop, toBottom) <= kHandleReach)
            edges |= (toTop <= toBottom) ? EdgeTop : EdgeBottom;
    }
    if (edges != EdgeNone)
        *mode = DragResize;
    else if (focus.contains(pos))
        *mode = DragMove;
    return edges;
}

void JoVideoOperationViewer::updateCursor(const QPoint &pos)
{
    if (!isInteractive()) {
        unsetCursor();
        return;
    }
    DragMode mode = DragNone;
    const int edges = hitTest(pos, &mode);
    if (mode == DragMove) {
        setCursor(Qt::SizeAllCursor);
    } else if (mode == DragNone) {
        // Corners are compared before single edges, since a corner also carries a left or right
        // flag and would get the horizontal cursor.
        unsetCursor();
    } else if (edges == (EdgeLeft | EdgeTop) || edges == (EdgeRight | EdgeBottom)) {
        setCursor(Qt::SizeFDiagCursor);
    } else if (edges == (EdgeRight | EdgeTop) || edges == (EdgeLeft | EdgeBottom)) {
        setCursor(Qt::SizeBDiagCursor);
    } else if (edges & (EdgeLeft | EdgeRight)) {
        setCursor(Qt::SizeHorCursor);
    } else {
        setCursor(Qt::SizeVerCursor);
    }
}

// Turns the mouse's distance from the press into frame pixels and keeps the size. With a frame
// 1600 wide shown 800 wide, 50 pixels of mouse travel move it by 100. The divisions need a picture
// area that is not empty, which mouseMoveEvent checks through isInteractive.
QRect JoVideoOperationViewer::movedRect(const QPoint &pos) const
{
    const QRectF area = pictureArea();
    const double dx = (pos.x() - m_pressPos.x()) * m_frameSize.width() / area.width();
    const double dy = (pos.y() - m_pressPos.y()) * m_frameSize.height() / area.height();
    const int width = m_pressRect.width();
    const int height = m_pressRect.height();
    const int left = boundBelow(0, roundToInt(m_pressRect.left() + dx),
                                qMax(0, m_frameSize.width() - width));
    const int top = boundBelow(0, roundToInt(m_pressRect.top() + dy),
                               qMax(0, m_frameSize.height() - height));
    return QRect(left, top, width, height);
}

QRect JoVideoOperationViewer::resizedRect(const QPoint &pos) const
{
    const QPointF framePos = mapToFrame(QPointF(pos));
    return ratio() > 0.0 ? resizedKeptRect(framePos) : resizedFreeRect(framePos);
}

// Moves only the grabbed edges and stops each at the minimum size from its opposite, so the
// rectangle cannot turn inside out. With the left edge at 100 and a minimum width of 64, pulling
// the right edge to 120 leaves it at 164.
QRect JoVideoOperationViewer::resizedFreeRect(const QPointF &framePos) const
{
    const QSize minSize = effectiveMinSize();
    const int frameW = m_frameSize.width();
    const int frameH = m_frameSize.height();
    // Edges as pixel boundaries: the rectangle covers [left, right) x [top, bottom).
    int left = m_pressRect.left();
    int right = m_pressRect.left() + m_pressRect.width();
    int top = m_pressRect.top();
    int bottom = m_pressRect.top() + m_pressRect.height();
    if (m_dragEdges & EdgeLeft)
        left = boundBelow(0, roundToInt(framePos.x()), qMax(0, right - minSize.width()));
    // The frame outranks the minimum: with the left edge at 1900 in a frame of 1920 and a minimum
    // of 64, the right edge stays at 1920.
    if (m_dragEdges & EdgeRight)
        right = qMax(qMin(left + minSize.width(), frameW), qMin(frameW, roundToInt(framePos.x())));
    if (m_dragEdges & EdgeTop)
        top = boundBelow(0, roundToInt(framePos.y()), qMax(0, bottom - minSize.height()));
    if (m_dragEdges & EdgeBottom)
        bottom = qMax(qMin(top + minSize.height(), frameH), qMin(frameH, roundToInt(framePos.y())));
    return QRect(left, top, right - left, bottom - top);
}

// The width leads and the height is derived from it, measured from the side opposite the grabbed
// edge. An axis that is not dragged has the whole frame as room, because the rectangle may shift
// along it.
QRect JoVideoOperationViewer::resizedKeptRect(const QPointF &framePos) const
{
    const double r = ratio();
    const QSize minSize = effectiveMinSize();
    const int frameW = m_frameSize.width();
    const int frameH = m_frameSize.height();
    const bool horizontal = m_dragEdges & (EdgeLeft | EdgeRight);
    const bool vertical = m_dragEdges & (EdgeTop | EdgeBottom);

    // The fixed side of each dragged axis, and the room the rectangle has from it.
    const int anchorX = (m_dragEdges & EdgeLeft) ? m_pressRect.left() + m_pressRect.width()
                                                 : m_pressRect.left();
    const int anchorY = (m_dragEdges & EdgeTop) ? m_pressRect.top() + m_pressRect.height()
                                                : m_pressRect.top();
    const double roomX = horizontal ? ((m_dragEdges & EdgeLeft) ? anchorX : frameW - anchorX)
                                    : frameW;
    const double roomY = vertical ? ((m_dragEdges & EdgeTop) ? anchorY : frameH - anchorY)
                                  : frameH;
    const double wantedX = (m_dragEdges & EdgeLeft) ? anchorX - framePos.x()
                                                    : framePos.x() - anchorX;
    const double wantedY = (m_dragEdges & EdgeTop) ? anchorY - framePos.y()
                                                   : framePos.y() - anchorY;

    double width = 0.0;
    if (horizontal && vertical)
        width = qMax(wantedX, wantedY * r);
    else if (horizontal)
        width = wantedX;
    else
        width = wantedY * r;
    // The height's room counts as well: at ratio 2, 1000 across and 300 down allow a width of 600.
    const double maxWidth = qMin(roomX, roomY * r);
    // Capped at the maximum, so qBound gets its bounds in order where the room is smaller than the
    // minimum.
    const double minWidth = qMin(maxWidth, qMax(double(minSize.width()), minSize.height() * r));
    width = qBound(minWidth, width, maxWidth);

    // Rounding could add a pixel beyond the room, so each side is cut to it once more.
    const int w = qMin(int(roomX), roundToInt(width));
    const int h = qMin(int(roomY), roundToInt(width / r));
    int left = 0;
    int top = 0;
    if (horizontal) {
        left = (m_dragEdges & EdgeLeft) ? anchorX - w : anchorX;
    } else {
        const double centreX = m_pressRect.left() + m_pressRect.width() / 2.0;
        // When only the top or bottom edge is dragged, the width grows evenly around the old
        // centre and is shifted only where the frame ends.
        left = qBound(0, roundToInt(centreX - w / 2.0), frameW - w);
    }
    if (vertical) {
        top = (m_dragEdges & EdgeTop) ? anchorY - h : anchorY;
    } else {
        const double centreY = m_pressRect.top() + m_pressRect.height() / 2.0;
        top = qBound(0, roundToInt(centreY - h / 2.0), frameH - h);
    }
    return QRect(left, top, w, h);
}

// The one place that emits focusRectChanged. An unchanged rectangle stops before the signal, and
// the new one is stored first, so a slot reading focusRect() sees it.
void JoVideoOperationViewer::setUserRect(const QRect &rect)
{
    if (rect == m_focus)
        return;
    m_focus = rect;
    update();
    emit focusRectChanged(m_focus);
}

void JoVideoOperationViewer::paintHandles(QPainter &painter, const QRect &rect) const
{
    const int half = kHandleSize / 2;
    // The far edges are left + width and top + height, as in hitTest, so the handles are drawn
    // where they can be grabbed.
    const int xs[] = { rect.left(), rect.left() + rect.width() / 2, rect.left() + rect.width() };
    const int ys[] = { rect.top(), rect.top() + rect.height() / 2, rect.top() + rect.height() };
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The middle of the grid of three by three is left out, which leaves four corners and
            // four edge centres.
            if (row == 1 && column == 1)
                continue;
            // The outline adds a pixel to each side, so a size of 5 covers the 6 pixels of
            // kHandleSize.
            painter.drawRect(xs[column] - half, ys[row] - half, kHandleSize - 1, kHandleSize - 1);
        }
    }
}
