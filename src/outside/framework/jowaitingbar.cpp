/*
 * Paints a busy indicator as five blocks sweeping over a faint track. The wish to animate,
 * m_wanted, is kept apart from the timer: start(), stop() and the show and hide events go through
 * updateTimer(), which runs the timer only while the bar is both wanted and visible. Each tick
 * moves m_step on, and paintEvent() derives the block positions from m_step and the widget's size.
 */
#include "framework/jowaitingbar.h"

#include <QPainter>
#include <QPaintEvent>

namespace {

const int kIntervalMs = 40;
const int kBlockCount = 5;
const int kStepsPerSweep = 60;

} // namespace

JoWaitingBar::JoWaitingBar(QWidget* parent)
    : QWidget(parent)
{
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &JoWaitingBar::advance);
}

JoWaitingBar::~JoWaitingBar() = default;

bool JoWaitingBar::isRunning() const
{
    return m_timer.isActive();
}

QColor JoWaitingBar::barColor() const
{
    return m_barColor.isValid() ? m_barColor : palette().color(QPalette::Highlight);
}

void JoWaitingBar::setBarColor(const QColor& color)
{
    m_barColor = color;
    update();
}

QSize JoWaitingBar::sizeHint() const
{
    return QSize(200, 16);
}

void JoWaitingBar::start()
{
    m_wanted = true;
    updateTimer();
}

void JoWaitingBar::stop()
{
    m_wanted = false;
    updateTimer();
    // No further tick comes once the timer stops, so this repaint is what removes the blocks and
    // leaves the bare track.
    update();
}

void JoWaitingBar::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor track = barColor();
    track.setAlpha(40);
    painter.setPen(Qt::NoPen);
    painter.setBrush(track);
    painter.drawRoundedRect(area, 3, 3);
    if (!m_wanted) {
        return;
    }
    // The run enters at the left edge and leaves at the right one; blocks fade towards its tail.
    const qreal blockWidth = qMax<qreal>(4.0, area.height());
    const qreal gap = blockWidth / 3.0;
    const qreal runWidth = kBlockCount * (blockWidth + gap);
    const qreal travel = area.width() + runWidth;
    // At 200 by 16 pixels the area is 199 wide, the run 100 and the travel 299. Step 0 then puts
    // head at -99.5, just out of sight, step 30 at 50 and step 60 at 199.5, the right edge.
    const qreal head = area.left() - runWidth + travel * m_step / kStepsPerSweep;
    painter.setClipRect(area);
    for (int i = 0; i < kBlockCount; ++i) {
        QColor color = barColor();
        color.setAlphaF(float(i + 1) / kBlockCount);
        painter.setBrush(color);
        const qreal x = head + i * (blockWidth + gap);
        painter.drawRoundedRect(QRectF(x, area.top() + 2, blockWidth, area.height() - 4), 2, 2);
    }
}

void JoWaitingBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateTimer();
}

void JoWaitingBar::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    updateTimer();
}

void JoWaitingBar::advance()
{
    // Steps 0 to 60 make 61 ticks, about 2.4 seconds, so the run is fully out before it starts
    // again.
    m_step = (m_step + 1) % (kStepsPerSweep + 1);
    update();
}

// Animating a bar nobody sees would only cost wake-ups.
void JoWaitingBar::updateTimer()
{
    if (m_wanted && isVisible()) {
        m_timer.start();
    } else {
        m_timer.stop();
    }
}
