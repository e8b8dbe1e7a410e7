/*
 * Draws a slider with two trim handles and turns mouse input into play position or trim changes.
 * valueAtPosition() and positionOfValue() convert between values and pixels for both painting and
 * dragging, so what is drawn and what is grabbed agree. A press chooses what is dragged and keeps
 * it in m_drag, moves act on that choice and the release clears it. The trim bounds are held here,
 * while the position is left to QAbstractSlider. Set the slider's range before the trim range,
 * because trim values are clamped to the range in force at the time.
 */
#include "controls/jotrimseekingbar.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

const int kSideMargin = 6;     // half a handle, so handles at the ends stay visible
const int kGrooveTop = 7;
const int kGrooveHeight = 6;
// The handles overlap the groove by two pixels: 7 + 6 - 2 puts their tips at y = 11.
const int kHandleTop = kGrooveTop + kGrooveHeight - 2;
const int kHandleHeight = 12;
const int kHandleHalfWidth = 5;
const int kKnobHalfWidth = 4;
// 11 + 12 + 2 = 25, which is the height without bands and also the y at which the first band
// starts.
const int kBarHeight = kHandleTop + kHandleHeight + 2;
const int kMarkOverhang = 3;
const int kStripHeight = 36;
const int kWaveHeight = 24;
const int kBandGap = 2;

} // namespace

JoTrimSeekingBar::JoTrimSeekingBar(QWidget *parent)
    : QAbstractSlider(parent)
{
    // QAbstractSlider starts out vertical, while all the geometry here runs along x.
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

JoTrimSeekingBar::~JoTrimSeekingBar() = default;

// Sets both ends at once, which the separate slots cannot always do: moving 10..20 to 50..60 start
// first, with a minimum length of 5, would stop the start at 15.
void JoTrimSeekingBar::setTrimStartEnd(int start, int end, int minTrimLength)
{
    m_minTrimLength = qMax(0, minTrimLength);
    int s = qBound(minimum(), start, maximum());
    int e = qBound(minimum(), end, maximum());
    // Room for the minimum length is sought to the right first, then to the left. In a range of
    // 0..100 with minimum 10, 95..98 first becomes 95..100, then 90..100. If the whole range is
    // shorter than the minimum, the result is the whole range.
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
    // The width is kept at 1 or more, so a very narrow widget still gives a valid rectangle.
    return QRect(kSideMargin, kGrooveTop, qMax(1, width() - 2 * kSideMargin), kGrooveHeight);
}

QRect JoTrimSeekingBar::positionHandleRect() const
{
    // Uses sliderPosition() and not value(), so the knob follows the mouse even when tracking is
    // off and the value has not changed yet.
    const int x = positionOfValue(sliderPosition());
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

// The span is the width less one, so the maximum falls on the last pixel of the groove. Pixels
// beyond either end give the value of that end, so a drag may leave the widget.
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

QRect JoTrimSeekingBar::filmstripRect() const
{
    if (m_stripPictures.isEmpty())
        return QRect();
    const QRect groove = grooveRect();
    return QRect(groove.x(), kBarHeight, groove.width(), kStripHeight);
}

QRect JoTrimSeekingBar::waveformRect() const
{
    if (m_peaks.isEmpty())
        return QRect();
    const QRect groove = grooveRect();
    const QRect strip = filmstripRect();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. Under a filmstrip (rows
    // 25 to 60) the waveform starts at 63, without one at 25.
    const int top = strip.isNull() ? kBarHeight : strip.bottom() + 1 + kBandGap;
    return QRect(groove.x(), top, groove.width(), kWaveHeight);
}

// The lowest band shown decides the height: 89 with the waveform under the filmstrip, 51 with the
// waveform alone, 63 with the filmstrip alone, 25 with neither.
int JoTrimSeekingBar::barHeight() const
{
    const QRect wave = waveformRect();
    const QRect strip = filmstripRect();
    if (!wave.isNull())
        return wave.bottom() + 1 + kBandGap;
    if (!strip.isNull())
        return strip.bottom() + 1 + kBandGap;
    return kBarHeight;
}

QSize JoTrimSeekingBar::sizeHint() const
{
    return QSize(200, barHeight());
}

QSize JoTrimSeekingBar::minimumSizeHint() const
{
    return QSize(4 * kSideMargin, barHeight());
}

void JoTrimSeekingBar::setKeyFrames(const QVector<int> &values)
{
    m_keyFrames = values;
    // The binary searches in snappedStart() and snappedEnd() need ascending order, so it is not
    // left to the caller.
    std::sort(m_keyFrames.begin(), m_keyFrames.end());
    update();
}

QVector<int> JoTrimSeekingBar::keyFrames() const
{
    return m_keyFrames;
}

void JoTrimSeekingBar::setSnapToKeyFrames(bool snap)
{
    // Handles already placed stay where they are; the setting takes effect with the next drag
    // movement.
    m_snap = snap;
}

bool JoTrimSeekingBar::snapsToKeyFrames() const
{
    return m_snap;
}

int JoTrimSeekingBar::snappedStart(int value) const
{
    if (!m_snap)
        return value;
    // upper_bound finds the first key frame after value, so the one before it is at or before
    // value. With key frames 0, 50 and 100, both 50 and 70 give 50.
    const auto after = std::upper_bound(m_keyFrames.cbegin(), m_keyFrames.cend(), value);
    return after == m_keyFrames.cbegin() ? value : *(after - 1);
}

int JoTrimSeekingBar::snappedEnd(int value) const
{
    if (!m_snap)
        return value;
    // lower_bound already accepts an equal key frame: with 0, 50 and 100, 50 stays 50, 70 gives
    // 100, and 120 stays 120.
    const auto at = std::lower_bound(m_keyFrames.cbegin(), m_keyFrames.cend(), value);
    return at == m_keyFrames.cend() ? value : *at;
}

void JoTrimSeekingBar::setFilmstrip(const QVector<int> &values, const QList<QImage> &pictures)
{
    // Both lists are cut to the shorter length, since painting uses one index for both.
    const int count = int(qMin(values.size(), pictures.size()));
    m_stripValues = values.mid(0, count);
    m_stripPictures = pictures.mid(0, count);
    // The size hint depends on whether there are pictures, and the vertical size policy is fixed,
    // so the layout has to ask for the height again.
    updateGeometry();
    update();
}

QVector<int> JoTrimSeekingBar::filmstripValues() const
{
    return m_stripValues;
}

QList<QImage> JoTrimSeekingBar::filmstripPictures() const
{
    return m_stripPictures;
}

void JoTrimSeekingBar::setWaveform(double bucketLength, const QVector<float> &peaks)
{
    // Without a positive bucket length the peaks are dropped too. The waveform then has no band,
    // and paintWaveform() never divides by zero.
    m_bucketLength = bucketLength > 0.0 ? bucketLength : 0.0;
    m_peaks = m_bucketLength > 0.0 ? peaks : QVector<float>();
    updateGeometry();
    update();
}

QVector<float> JoTrimSeekingBar::waveformPeaks() const
{
    return m_peaks;
}

double JoTrimSeekingBar::waveformBucketLength() const
{
    return m_bucketLength;
}

// Bounds the start against the current end and does not snap. No signal is sent, so an editor
// connected both ways does not get its own change back.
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
    onTrimEndChanged(m_trimStart + length);
}

void JoTrimSeekingBar::sliderChange(SliderChange change)
{
    if (change == SliderRangeChange) {
        // The start is clamped first because it is the lower bound for the end. If the range
        // shrinks to 0..50, a trim of 60..80 becomes 50..50; a range that grows leaves the trim as
        // it is.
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
    // At least one pixel is drawn, so an empty trim range can still be seen.
    painter.drawRect(QRect(left, groove.top(), qMax(1, right - left), groove.height()));
    paintKeyFrames(painter, groove);
    paintFilmstrip(painter);
    paintWaveform(painter);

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

    // The knob is painted last, so it stays visible where it overlaps a trim handle.
    const QRect knob = positionHandleRect();
    painter.setPen(QPen(hasFocus() ? pal.color(QPalette::Highlight) : outline, 1));
    painter.setBrush(isSliderDown() ? pal.color(QPalette::Midlight) : pal.color(QPalette::Button));
    painter.drawRoundedRect(QRectF(knob).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
}

// A mark stands out of the groove on both sides, so that it shows on the trim range too.
void JoTrimSeekingBar::paintKeyFrames(QPainter &painter, const QRect &groove) const
{
    if (m_keyFrames.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    for (int value : m_keyFrames) {
        if (value < minimum() || value > maximum())
            continue;
        const int x = positionOfValue(value);
        painter.drawLine(x, groove.top() - kMarkOverhang, x, groove.bottom() + kMarkOverhang);
    }
    painter.restore();
}

void JoTrimSeekingBar::paintFilmstrip(QPainter &painter) const
{
    const QRect band = filmstripRect();
    if (band.isNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(band, Qt::black);
    painter.setClipRect(band);
    // Each picture keeps its shape, as tall as the band, from where its time is; the next
    // picture's time cuts it off.
    for (int i = 0; i < m_stripPictures.size(); ++i) {
        const QImage &picture = m_stripPictures.at(i);
        const int left = positionOfValue(m_stripValues.at(i));
        const int right = i + 1 < m_stripValues.size() ? positionOfValue(m_stripValues.at(i + 1))
                                                        : band.right() + 1;
        // A picture whose successor falls on the same pixel, or to its left, has no room and is
        // skipped.
        if (right <= left || picture.isNull())
            continue;
        // The width follows from the band's height: a 160 x 90 picture in the 36 pixel band
        // becomes 64 wide. If the next picture starts further away than that, the black background
        // shows between them.
        const int width = qMax(1, picture.width() * band.height() / qMax(1, picture.height()));
        // setClipRect() replaces the previous clip, so the slot is intersected with the band again
        // for each picture.
        painter.setClipRect(QRect(left, band.top(), right - left, band.height()) & band);
        painter.drawImage(QRect(left, band.top(), width, band.height()), picture);
    }
    // Widens the clip from the last picture's slot to the band again; otherwise the shading would
    // only reach that slot.
    painter.setClipRect(band);
    shadeOutsideTrim(painter, band);
    painter.restore();
}

void JoTrimSeekingBar::paintWaveform(QPainter &painter) const
{
    const QRect band = waveformRect();
    if (band.isNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(band, palette().color(QPalette::Base));
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
    const double middle = band.top() + band.height() / 2.0;
    const double half = band.height() / 2.0 - 1.0;
    // Each pixel column shows the loudest stretch it covers, so no peak is lost to scaling.
    for (int x = band.left(); x <= band.right(); ++x) {
        // With buckets of 10 values, a column from value 100 to 150 covers buckets 10 to 14. When
        // a column is narrower than a bucket, as from 100 to 104, "to" is raised to "from" and
        // neighbouring columns repeat the same peak.
        const int from = int(valueAtPosition(x) / m_bucketLength);
        const int to = qMax(from, int(valueAtPosition(x + 1) / m_bucketLength) - 1);
        float peak = 0.0f;
        for (int i = qMax(0, from); i <= to && i < m_peaks.size(); ++i)
            peak = qMax(peak, m_peaks.at(i));
        const int reach = int(std::lround(peak * half));
        painter.drawLine(x, int(middle) - reach, x, int(middle) + reach);
    }
    shadeOutsideTrim(painter, band);
    painter.restore();
}

void JoTrimSeekingBar::shadeOutsideTrim(QPainter &painter, const QRect &band) const
{
    const QColor shade(0, 0, 0, 110);
    const int left = positionOfValue(m_trimStart);
    const int right = positionOfValue(m_trimEnd);
    // The corners are inclusive. With the trim start at the band's left edge this rectangle has no
    // width and nothing is shaded; the same holds for the right side.
    painter.fillRect(QRect(QPoint(band.left(), band.top()), QPoint(left - 1, band.bottom())), shade);
    painter.fillRect(QRect(QPoint(right + 1, band.top()), QPoint(band.right(), band.bottom())), shade);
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
        // A handle at pixel 100 grabbed at 103 gives an offset of 3, so moving the mouse to 120
        // puts the handle at 117.
        m_pressOffset = pos.x() - positionOfValue(handleValue);
        return;
    }
    m_drag = DragPosition;
    // The slider must be down before its position changes, so that the change counts as a user's
    // drag and sliderMoved() is sent.
    setSliderDown(true);
    setSliderPosition(valueAtPosition(pos.x()));
    // With tracking on, setSliderPosition() triggers this action itself. With tracking off it is
    // triggered here, so a click changes the value at once, while later moves wait for the
    // release.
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
    // Cleared before setSliderDown(false), which sends signals, so that the drag is already over
    // when their slots run.
    m_drag = DragNone;
    if (drag == DragPosition)
        setSliderDown(false);
}

int JoTrimSeekingBar::boundedStart(int start) const
{
    // With the end at 80 and a minimum length of 20, the start may go up to 60. qMax() keeps the
    // upper bound from falling below minimum(), as qBound() needs its limits in order.
    const int highest = qMax(minimum(), m_trimEnd - m_minTrimLength);
    return qBound(minimum(), start, highest);
}

int JoTrimSeekingBar::boundedEnd(int end) const
{
    const int lowest = qMin(maximum(), m_trimStart + m_minTrimLength);
    return qBound(lowest, end, maximum());
}

JoTrimSeekingBar::Drag JoTrimSeekingBar::trimHandleAt(const QPoint &pos) const
{
    // The knob and the trim handles overlap; above this height a press always goes to the play
    // position.
    if (pos.y() < kHandleTop - 1)
        return DragNone;
    // One extra pixel on each side makes the handles easier to hit, and the centres compared below
    // stay the same.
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
        // Snapping comes before bounding, so the range and the minimum length win over a key
        // frame. If the start may go no higher than 40, a key frame at 50 gives 40.
        const int start = boundedStart(snappedStart(wanted));
        if (start == m_trimStart)
            return;
        // The new value is stored before the signal is sent, so a slot that calls trimStart()
        // reads the new start. Mouse moves that lead to the same start send nothing.
        m_trimStart = start;
        update();
        emit trimStartChanged(start);
    } else {
        const int end = boundedEnd(snappedEnd(wanted));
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
    return QRect(x - kHandleHalfWidth, kHandleTop, 2 * kHandleHalfWidth + 1, kHandleHeight);
}
