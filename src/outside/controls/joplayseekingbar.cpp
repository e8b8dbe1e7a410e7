/*
 * Paints a play position slider and holds user input inside a usable range. Mouse, key and wheel
 * events go on to JoSlider, which turns them into slider actions, and keepActionUsable corrects
 * the position before it becomes the value. The two limits are stored as given and fitted to the
 * current minimum and maximum when read, so painting and bounding agree. For a horizontal bar,
 * pixelOfValue and grooveBand place what paintEvent draws; a vertical one is left to the base
 * class.
 */
#include "controls/joplayseekingbar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <climits>

namespace {

const int kGrooveThickness = 4;

} // namespace

JoPlaySeekingBar::JoPlaySeekingBar(QWidget *parent)
    : JoSlider(parent)
{
    init();
}

JoPlaySeekingBar::JoPlaySeekingBar(Qt::Orientation orientation, QWidget *parent)
    : JoSlider(orientation, parent)
{
    init();
}

JoPlaySeekingBar::~JoPlaySeekingBar() = default;

void JoPlaySeekingBar::init()
{
    // The widest limits stand for no restriction. The getters cut them to the slider's range on
    // reading, so that range may change later without touching them.
    m_minUsable = INT_MIN;
    m_maxUsable = INT_MAX;
    // Connected first, so every user action is bounded before anyone else hears of it.
    connect(this, &QAbstractSlider::actionTriggered, this, &JoPlaySeekingBar::keepActionUsable);
}

void JoPlaySeekingBar::setUsableRange(int from, int to)
{
    m_minUsable = from;
    // An end below the start collapses the range onto the start: (50, 20) is stored as 50 to 50.
    m_maxUsable = qMax(from, to);
    update();
}

void JoPlaySeekingBar::setMinUsablePos(int pos)
{
    m_minUsable = pos;
    // The limit set last wins and pushes the other along, which keeps the stored pair in order.
    if (m_maxUsable < pos)
        m_maxUsable = pos;
    update();
}

void JoPlaySeekingBar::setMaxUsablePos(int pos)
{
    m_maxUsable = pos;
    if (m_minUsable > pos)
        m_minUsable = pos;
    update();
}

int JoPlaySeekingBar::minUsablePos() const
{
    return qBound(minimum(), m_minUsable, maximum());
}

int JoPlaySeekingBar::maxUsablePos() const
{
    // Using minUsablePos() as the lower bound keeps the result in order even for limits outside
    // the range: 300 to 400 in a slider of 0 to 100 reads as 100 and 100.
    return qBound(minUsablePos(), m_maxUsable, maximum());
}

void JoPlaySeekingBar::setTrimRangeShowOnly(bool showOnly)
{
    // A repeated call has to stop here, or the saved focus policy would be overwritten with
    // NoFocus.
    if (showOnly == m_showOnly)
        return;
    m_showOnly = showOnly;
    if (showOnly) {
        m_focusPolicy = focusPolicy();
        setFocusPolicy(Qt::NoFocus);
        // Ends a drag in progress, because its release event will be ignored from now on.
        setSliderDown(false);
    } else {
        setFocusPolicy(m_focusPolicy);
    }
    update();
}

bool JoPlaySeekingBar::isTrimRangeShowOnly() const
{
    return m_showOnly;
}

void JoPlaySeekingBar::keepActionUsable()
{
    // QAbstractSlider emits actionTriggered before it copies the position into the value, so
    // valueChanged reports the corrected number. With 20 to 80 usable, a click at 95 ends as 80.
    const int bounded = qBound(minUsablePos(), sliderPosition(), maxUsablePos());
    if (bounded != sliderPosition())
        setSliderPosition(bounded);
}

void JoPlaySeekingBar::paintEvent(QPaintEvent *event)
{
    if (orientation() != Qt::Horizontal) {
        JoSlider::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &pal = palette();
    const QRect band = grooveBand();
    painter.setPen(Qt::NoPen);
    painter.setBrush(pal.color(QPalette::Mid));
    painter.drawRoundedRect(band, 2, 2);

    const int usableLeft = pixelOfValue(minUsablePos());
    const int usableRight = pixelOfValue(maxUsablePos());
    const QRect usable(usableLeft, band.top(), qMax(1, usableRight - usableLeft), band.height());
    if (m_showOnly) {
        painter.setBrush(pal.color(QPalette::Highlight));
        painter.drawRect(usable);
        return;
    }
    painter.setBrush(pal.color(QPalette::Base));
    painter.drawRect(usable);

    // Code may set a value outside the usable range, so the played part is bounded here, while the
    // handle is drawn at the real position.
    const int played = pixelOfValue(qBound(minUsablePos(), value(), maxUsablePos()));
    if (played > usableLeft) {
        painter.setBrush(pal.color(QPalette::Highlight));
        painter.drawRect(QRect(usableLeft, band.top(), played - usableLeft, band.height()));
    }

    const QRect handle = handleRect();
    const int diameter = qMin(handle.width(), handle.height()) - 2;
    const QPoint centre(pixelOfValue(sliderPosition()), band.center().y());
    painter.setPen(QPen(hasFocus() ? pal.color(QPalette::Highlight) : pal.color(QPalette::Dark), 1));
    painter.setBrush(isSliderDown() ? pal.color(QPalette::Midlight) : pal.color(QPalette::Button));
    painter.drawEllipse(centre, diameter / 2, diameter / 2);
}

void JoPlaySeekingBar::mousePressEvent(QMouseEvent *event)
{
    // Qt offers an ignored mouse event to the parent widget next.
    if (m_showOnly) {
        event->ignore();
        return;
    }
    JoSlider::mousePressEvent(event);
}

void JoPlaySeekingBar::mouseMoveEvent(QMouseEvent *event)
{
    if (m_showOnly) {
        event->ignore();
        return;
    }
    JoSlider::mouseMoveEvent(event);
}

void JoPlaySeekingBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_showOnly) {
        event->ignore();
        return;
    }
    JoSlider::mouseReleaseEvent(event);
}

void JoPlaySeekingBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_showOnly) {
        event->ignore();
        return;
    }
    JoSlider::mouseDoubleClickEvent(event);
}

void JoPlaySeekingBar::keyPressEvent(QKeyEvent *event)
{
    if (m_showOnly) {
        event->ignore();
        return;
    }
    JoSlider::keyPressEvent(event);
}

#if QT_CONFIG(wheelevent)
void JoPlaySeekingBar::wheelEvent(QWheelEvent *event)
{
    if (m_showOnly) {
        event->ignore();
        return;
    }
    JoSlider::wheelEvent(event);
}
#endif

// Gives the x of the handle's centre, which travels the groove less one handle. With a groove of
// 110 pixels from 0 and a handle of 10, value 50 of 0 to 100 lands on 0 + 5 + 50 = 55.
int JoPlaySeekingBar::pixelOfValue(int sliderValue) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = grooveRect();
    const QRect handle = handleRect();
    const int span = qMax(1, groove.width() - handle.width());
    return groove.x() + handle.width() / 2
           + QStyle::sliderPositionFromValue(minimum(), maximum(), sliderValue, span,
                                             option.upsideDown);
}

// Half a handle is cut from each end, so the band starts and stops where pixelOfValue puts the
// ends of the range.
QRect JoPlaySeekingBar::grooveBand() const
{
    const QRect groove = grooveRect();
    const QRect handle = handleRect();
    const int left = groove.x() + handle.width() / 2;
    const int width = qMax(1, groove.width() - handle.width());
    const int top = handle.center().y() - kGrooveThickness / 2;
    return QRect(left, top, width, kGrooveThickness);
}
