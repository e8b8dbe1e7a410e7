/*
 * Draws and drives a position knob and two trim handles over one value range. A press decides what
 * is dragged and m_drag remembers it until the release. Position drags use the ordinary
 * QAbstractSlider calls, while trim drags go through dragTrimTo, which bounds, stores and then
 * emits. The slots that take trim values from code use the same bounds but emit nothing, so they
 * can be wired to the signals of a matching control without a loop. Set the slider's range before
 * the trim, because trim values are clamped to it.
 */
#include "controls/jotrimseekingbar.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {

const int kSideMargin = 6;     // half a handle, so handles at the ends stay visible
const int kGrooveTop = 7;
const int kGrooveHeight = 6;
// The handles start at row 11, two rows inside the groove that covers rows 7 to 12.
const int kHandleTop = kGrooveTop + kGrooveHeight - 2;
const int kHandleHeight = 12;
const int kHandleHalfWidth = 5;
const int kKnobHalfWidth = 4;
// 11 + 12 + 2 gives a bar 25 pixels high.
const int kBarHeight = kHandleTop + kHandleHeight + 2;

} // namespace

JoTrimSeekingBar::JoTrimSeekingBar(QWidget *parent)
    : QAbstractSlider(parent)
{
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

JoTrimSeekingBar::~JoTrimSeekingBar() = default;

// The start has priority until the range runs out, then it gives way. In 0 to 100 with a minimum
// length of 10, (95, 97) first becomes 95 to 100 and then 90 to 100. A minimum longer than the
// range yields the whole range.
void JoTrimSeekingBar::setTrimStartEnd(int start, int end, int minTrimLength)
{
    m_minTrimLength = qMax(0, minTrimLength);
    int s = qBound(minimum(), start, maximum());
    int e = qBound(minimum(), end, maximum());
    if (e < s + m_minTrimLength)
        e = qMin(maximum(), s + m_minTrimLength);
    if (e < s + m_minTrimLength)
        s = qMax(minimum(), e - m_minTrimLength);
    m_trimStart = s;
    m_trimEnd = e;
    update();
}

int JoTrimSeekingBar::trimStart() const
{
    return m_trimStart;
}

int JoTrimSeekingBar::trimEnd() const
{
    return m_trimEnd;
}

int JoTrimSeekingBar::trimLength() const
{
    return m_trimEnd - m_trimStart;
}

int JoTrimSeekingBar::minTrimLength() const
{
    return m_minTrimLength;
}

QRect JoTrimSeekingBar::grooveRect() const
{
    return QRect(kSideMargin, kGrooveTop, qMax(1, width() - 2 * kSideMargin), kGrooveHeight);
}

QRect JoTrimSeekingBar::positionHandleRect() const
{
    const int x = positionOfValue(sliderPosition());
    // The knob covers rows 2 to 17 and so overlaps the trim handles; in the shared rows a press on
    // a trim handle wins, since mousePressEvent asks trimHandleAt first.
    return QRect(x - kKnobHalfWidth, kGrooveTop - 5, 2 * kKnobHalfWidth + 1, kGrooveHeight + 10);
}

QRect JoTrimSeekingBar::trimStartHandleRect() const
{
    return trimHandleRect(m_trimStart);
}

QRect JoTrimSeekingBar::trimEndHandleRect() const
{
    return trimHandleRect(m_trimEnd);
}

// The span is one less than the groove's width, so its first and last pixels are the ends of the
// range. In a widget 113 pixels wide the groove starts at 6 and the span is 100: x = 56 in 0 to
// 1000 gives 500. Points beyond the groove give the nearer end.
int JoTrimSeekingBar::valueAtPosition(int x) const
{
    const QRect groove = grooveRect();
    return QStyle::sliderValueFromPosition(minimum(), maximum(), x - groove.x(),
                                           qMax(1, groove.width() - 1), invertedAppearance());
}

int JoTrimSeekingBar::positionOfValue(int sliderValue) const
{
    const QRect groove = grooveRect();
    return groove.x()
           + QStyle::sliderPositionFromValue(minimum(), maximum(), sliderValue,
                                             qMax(1, groove.width() - 1), invertedAppearance());
}

QSize JoTrimSeekingBar::sizeHint() const
{
    return QSize(200, kBarHeight);
}

QSize JoTrimSeekingBar::minimumSizeHint() const
{
    return QSize(4 * kSideMargin, kBarHeight);
}

void JoTrimSeekingBar::onTrimStartChanged(int start)
{
    m_trimStart = boundedStart(start);
    update();
}

void JoTrimSeekingBar::onTrimEndChanged(int end)
{
    m_trimEnd = boundedEnd(end);
    update();
}

void JoTrimSeekingBar::onTrimLengthChanged(int length)
{
    // The start stays and the end moves. With the start at 30 and a minimum length of 10, a length
    // of 5 puts the end at 40.
    onTrimEndChanged(m_trimStart + length);
}

void JoTrimSeekingBar::sliderChange(SliderChange change)
{
    if (change == SliderRangeChange) {
        // The start is clamped first because the end's lower bound depends on it. Both are in
        // range before the base class handles the change, and no signal tells of the move.
        m_trimStart = qBound(minimum(), m_trimStart, maximum());
        m_trimEnd = qBound(m_trimStart, m_trimEnd, maximum());
    }
    QAbstractSlider::sliderChange(change);
}

void JoTrimSeekingBar::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &pal = palette();
    const QRect groove = grooveRect();

    painter.setPen(Qt::NoPen);
    painter.setBrush(pal.color(QPalette::Mid));
    painter.drawRoundedRect(groove, 2, 2);

    const int left = positionOfValue(m_trimStart);
    const int right = positionOfValue(m_trimEnd);
    painter.setBrush(pal.color(QPalette::Highlight));
    painter.drawRect(QRect(left, groove.top(), qMax(1, right - left), groove.height()));

    const QColor outline = pal.color(QPalette::Dark);
    for (const QRect &handle : { trimStartHandleRect(), trimEndHandleRect() }) {
        QPainterPath triangle;
        triangle.moveTo(handle.center().x() + 0.5, handle.top());
        triangle.lineTo(handle.right() + 1, handle.bottom() + 1);
        triangle.lineTo(handle.left(), handle.bottom() + 1);
        triangle.closeSubpath();
        painter.setPen(QPen(outline, 1));
        painter.setBrush(pal.color(QPalette::Highlight).darker(115));
        painter.drawPath(triangle);
    }

    const QRect knob = positionHandleRect();
    painter.setPen(QPen(hasFocus() ? pal.color(QPalette::Highlight) : outline, 1));
    painter.setBrush(isSliderDown() ? pal.color(QPalette::Midlight) : pal.color(QPalette::Button));
    // Half a pixel inwards, the outline one pixel wide falls on whole pixels and stays inside the
    // knob's rectangle.
    painter.drawRoundedRect(QRectF(knob).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
}

void JoTrimSeekingBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || maximum() == minimum()) {
        event->ignore();
        return;
    }
    event->accept();
    const QPoint pos = event->position().toPoint();
    m_pressX = pos.x();
    m_drag = trimHandleAt(pos);
    if (m_drag != DragNone) {
        // Keep the handle where it was grabbed instead of centring it under the mouse.
        const int handleValue = (m_drag == DragTrimEnd) ? m_trimEnd : m_trimStart;
        // A handle at pixel 100 grabbed at 103 gives an offset of 3, so moving the mouse to 113
        // asks for the value at 110.
        m_pressOffset = pos.x() - positionOfValue(handleValue);
        return;
    }
    m_drag = DragPosition;
    // The slider has to be down before it moves, as setSliderPosition emits sliderMoved only while
    // it is.
    setSliderDown(true);
    setSliderPosition(valueAtPosition(pos.x()));
    // Without tracking the click is still committed at once; the moves that follow wait for
    // setSliderDown(false) in the release.
    if (!hasTracking())
        triggerAction(SliderMove);
}

void JoTrimSeekingBar::mouseMoveEvent(QMouseEvent *event)
{
    if (m_drag == DragNone || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    event->accept();
    const int x = event->position().toPoint().x();
    if (m_drag == DragPosition) {
        setSliderPosition(valueAtPosition(x));
        return;
    }
    if (m_drag == DragTrimEither) {
        if (x == m_pressX)
            return;
        // Both handles sit under the mouse: the direction of the drag tells which one it is.
        m_drag = (x < m_pressX) ? DragTrimStart : DragTrimEnd;
    }
    dragTrimTo(x);
}

void JoTrimSeekingBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_drag == DragNone) {
        event->ignore();
        return;
    }
    event->accept();
    const Drag drag = m_drag;
    // Cleared first, because setSliderDown(false) emits signals, and connected code may run before
    // it returns.
    m_drag = DragNone;
    if (drag == DragPosition)
        setSliderDown(false);
}

int JoTrimSeekingBar::boundedStart(int start) const
{
    // The qMax keeps the bounds in order for qBound: with the end at 12 and a minimum length of 20
    // in a range from 0, the highest start is 0, not -8.
    const int highest = qMax(minimum(), m_trimEnd - m_minTrimLength);
    return qBound(minimum(), start, highest);
}

int JoTrimSeekingBar::boundedEnd(int end) const
{
    // Mirrors boundedStart: near the top of the range the lowest end is capped at the maximum.
    const int lowest = qMin(maximum(), m_trimStart + m_minTrimLength);
    return qBound(lowest, end, maximum());
}

JoTrimSeekingBar::Drag JoTrimSeekingBar::trimHandleAt(const QPoint &pos) const
{
    if (pos.y() < kHandleTop - 1)
        return DragNone;
    // Each handle is a pixel larger to grab than to see. Where both are hit the nearer centre
    // wins: with centres at 100 and 106, a press at 102 takes the start. Equal distances leave the
    // choice to the first sideways move.
    const QRect startHandle = trimStartHandleRect().adjusted(-1, -1, 1, 1);
    const QRect endHandle = trimEndHandleRect().adjusted(-1, -1, 1, 1);
    const bool onStart = startHandle.contains(pos);
    const bool onEnd = endHandle.contains(pos);
    if (onStart && onEnd) {
        const int toStart = qAbs(pos.x() - startHandle.center().x());
        const int toEnd = qAbs(pos.x() - endHandle.center().x());
        if (toStart == toEnd)
            return DragTrimEither;
        return toStart < toEnd ? DragTrimStart : DragTrimEnd;
    }
    if (onStart)
        return DragTrimStart;
    if (onEnd)
        return DragTrimEnd;
    return DragNone;
}

void JoTrimSeekingBar::dragTrimTo(int x)
{
    const int wanted = valueAtPosition(x - m_pressOffset);
    if (m_drag == DragTrimStart) {
        const int start = boundedStart(wanted);
        // While the mouse is pulled past a limit the bounded value stays the same, and no further
        // signal is sent.
        if (start == m_trimStart)
            return;
        // Stored before the signal, so a slot that reads trimStart() gets the new value.
        m_trimStart = start;
        update();
        emit trimStartChanged(start);
    } else {
        const int end = boundedEnd(wanted);
        if (end == m_trimEnd)
            return;
        m_trimEnd = end;
        update();
        emit trimEndChanged(end);
    }
}

QRect JoTrimSeekingBar::trimHandleRect(int handleValue) const
{
    const int x = positionOfValue(handleValue);
    // The odd width of 11 makes x the exact middle column.
    return QRect(x - kHandleHalfWidth, kHandleTop, 2 * kHandleHalfWidth + 1, kHandleHeight);
}
