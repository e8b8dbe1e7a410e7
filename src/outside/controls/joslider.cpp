/*
 * Reads the groove and handle geometry from the style, moves the handle under a press that misses
 * it, and then lets QSlider start its ordinary drag from there.
 */
#include "controls/joslider.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

JoSlider::JoSlider(QWidget *parent)
    : QSlider(parent)
{
}

JoSlider::JoSlider(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent)
{
}

JoSlider::~JoSlider() = default;

int JoSlider::valueAtPosition(const QPoint &pos) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = grooveRect();
    const QRect handle = handleRect();
    int offset = 0;
    int span = 0;
    if (orientation() == Qt::Horizontal) {
        // Measured from the handle's centre at the start of its travel: with a groove of 110
        // pixels from 0 and a handle of 10, x = 55 gives offset 50 of span 100, the middle of the
        // range.
        offset = pos.x() - handle.width() / 2 - groove.x();
        span = groove.width() - handle.width();
    } else {
        offset = pos.y() - handle.height() / 2 - groove.y();
        span = groove.height() - handle.height();
    }
    return QStyle::sliderValueFromPosition(minimum(), maximum(), offset, qMax(1, span),
                                           option.upsideDown);
}

QRect JoSlider::handleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

QRect JoSlider::grooveRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
}

void JoSlider::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // A press with a second button held, or on a slider whose range is a single value, makes no
    // jump.
    if (event->button() == Qt::LeftButton && event->buttons() == Qt::LeftButton
        && maximum() != minimum() && !handleRect().contains(pos)) {
        setSliderPosition(valueAtPosition(pos));
        // Without tracking, setSliderPosition triggers no action and leaves the value alone, so
        // the jump is committed here.
        if (!hasTracking())
            triggerAction(SliderMove);
        // When the handle could not come under the mouse (a bound stopped it), a press on the
        // groove would page-step on top of the jump: take the press here instead.
        if (!handleRect().contains(pos)) {
            event->accept();
            return;
        }
    }
    QSlider::mousePressEvent(event);
}
