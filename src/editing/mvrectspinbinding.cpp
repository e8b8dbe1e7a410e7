/*
 * Keeps a rectangle in step between four spin boxes, a viewer and a crop or watermark record. A
 * change typed into a spin box is checked, shown on the viewer for a crop, and then stored; a
 * rectangle dragged on the viewer is stored first and then shown on the spin boxes. Setting a spin
 * box from here makes it signal again, so the code relies on two brakes: a value equal to the
 * stored one ends the handling at once, and the guard flag stops the viewer from being moved.
 * Arrow keys go through the spin boxes and so meet the same checks.
 */
#include "editing/mvrectspinbinding.h"

#include "controls/jovideooperationviewer.h"

#include <QEvent>
#include <QKeyEvent>
#include <QRect>
#include <QSpinBox>

namespace {

using Field = MvRectSpinBinding::Field;

// Tables indexed by field, in the order of MvEditGeometry::CropField.

// A crop or watermark record: both keep the rectangle as left, top, width and height.
template <class Record>
int& edgeOf(Record& record, Field field)
{
    // Pointers to members let one table serve both record types. The result is a reference, so
    // callers write through it into the record; the order must match the enumerators of CropField.
    static constexpr int Record::*edges[] = { &Record::left, &Record::top, &Record::width,
                                              &Record::height };
    return record.*edges[field];
}

template <class Record>
void storeRect(const QRect& rect, Record& record)
{
    record.left = rect.left();
    record.top = rect.top();
    record.width = rect.width();
    record.height = rect.height();
}

int valueOf(const QRect& rect, Field field)
{
    const int values[] = { rect.left(), rect.top(), rect.width(), rect.height() };
    return values[field];
}

// The field that shares an axis with field: a position and the extent beside it.
Field partnerOf(Field field)
{
    // Left pairs with width and top with height, in both directions.
    static constexpr Field partners[] = { MvEditGeometry::CropWidth, MvEditGeometry::CropHeight,
                                          MvEditGeometry::CropLeft, MvEditGeometry::CropTop };
    return partners[field];
}

// The other extent, which a viewer holding proportions changes along with this one.
Field otherExtentOf(Field field)
{
    return field == MvEditGeometry::CropWidth ? MvEditGeometry::CropHeight
                                              : MvEditGeometry::CropWidth;
}

bool isExtent(Field field)
{
    return field == MvEditGeometry::CropWidth || field == MvEditGeometry::CropHeight;
}

bool isHorizontal(Field field)
{
    return field == MvEditGeometry::CropLeft || field == MvEditGeometry::CropWidth;
}

} // namespace

MvRectSpinBinding::MvRectSpinBinding(QSpinBox* left, QSpinBox* top, QSpinBox* width,
                                     QSpinBox* height, JoVideoOperationViewer* viewer,
                                     bool* guard, bool flagWhenOpen)
    : m_spins{ left, top, width, height }
    , m_viewer(viewer)
    , m_guard(guard)
    , m_flagWhenOpen(flagWhenOpen)
{
}

QSpinBox* MvRectSpinBinding::spinBox(Field field) const
{
    return m_spins[field];
}

void MvRectSpinBinding::moveViewerEdge(Field field, int value) const
{
    switch (field) {
    case MvEditGeometry::CropLeft:
        m_viewer->onFocusLeftChanged(value);
        break;
    case MvEditGeometry::CropTop:
        m_viewer->onFocusTopChanged(value);
        break;
    case MvEditGeometry::CropWidth:
        m_viewer->onFocusWidthChanged(value);
        break;
    case MvEditGeometry::CropHeight:
        m_viewer->onFocusHeightChanged(value);
        break;
    }
}

bool MvRectSpinBinding::cropSpinChanged(Field field, int value, CICrop& crop,
                                        const QSize& source, const QSize& minimum) const
{
    int& stored = edgeOf(crop, field);
    if (value == stored)
        return false;
    int pulledBack = 0;
    if (MvEditGeometry::cropPullBack(field, value, crop, source, minimum, &pulledBack)) {
        // Setting the spin box brings the panel's slot back here with the corrected value, and
        // that inner call does the storing. This outer call therefore reports no change.
        spinBox(field)->setValue(pulledBack);
        return false;
    }
    if (!guardOpen())
        return false;
    moveViewerEdge(field, value);
    // The viewer may refuse or adjust the value: what it shows is what is kept.
    const QRect rect = m_viewer->focusRect();
    // The viewer kept its old value, so the spin box returns to it as well. The signal this causes
    // ends at the comparison with stored above.
    if (valueOf(rect, field) == stored) {
        spinBox(field)->setValue(stored);
        return false;
    }
    stored = valueOf(rect, field);
    // With proportions held at 16:9, a width going from 640 to 320 takes the height from 360 to
    // 180. A changed position has no such effect on another field.
    if (isExtent(field)) {
        const Field other = otherExtentOf(field);
        int& otherStored = edgeOf(crop, other);
        if (valueOf(rect, other) != otherStored) {
            otherStored = valueOf(rect, other);
            setWithGuardClosed(spinBox(other), otherStored);
        }
    }
    return true;
}

bool MvRectSpinBinding::watermarkSpinChanged(Field field, int value, AVWaterMark& mark,
                                             const QSize& area) const
{
    int& stored = edgeOf(mark, field);
    if (value == stored)
        return false;
    // Position and extent on one axis share one limit: a left of 500 beside a width of 200 is
    // tested against the area's width.
    const int limit = isHorizontal(field) ? area.width() : area.height();
    if (!MvEditGeometry::watermarkFits(value, edgeOf(mark, partnerOf(field)), limit)) {
        spinBox(field)->setValue(stored);
        return false;
    }
    stored = value;
    return true;
}

void MvRectSpinBinding::storeViewerRect(const QRect& rect, CICrop& crop) const
{
    // The record is written before the spin boxes, so their handlers find the stored value equal
    // to the new one and stop.
    storeRect(rect, crop);
    showWithGuardClosed(rect);
}

void MvRectSpinBinding::storeViewerRect(const QRect& rect, AVWaterMark& mark) const
{
    storeRect(rect, mark);
    showWithGuardClosed(rect);
}

void MvRectSpinBinding::nudge(int key) const
{
    // Stepping the spin boxes instead of the record keeps their range and the handlers' limits in
    // force.
    QSpinBox* horizontal = spinBox(MvEditGeometry::CropLeft);
    QSpinBox* vertical = spinBox(MvEditGeometry::CropTop);
    switch (key) {
    case Qt::Key_Left:
        horizontal->setValue(horizontal->value() - 1);
        break;
    case Qt::Key_Right:
        horizontal->setValue(horizontal->value() + 1);
        break;
    case Qt::Key_Up:
        vertical->setValue(vertical->value() - 1);
        break;
    case Qt::Key_Down:
        vertical->setValue(vertical->value() + 1);
        break;
    default:
        break;
    }
}

bool MvRectSpinBinding::filterKeyPress(QObject* watched, QEvent* event,
                                       const QObject* textLine, const MvRectSpinBinding& crop,
                                       const MvRectSpinBinding& watermark, bool* filtered)
{
    // On a false return *filtered is left untouched, so the caller may read it only after true.
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == textLine) {
        *filtered = key == Qt::Key_Return || key == Qt::Key_Enter;
        return true;
    }
    const MvRectSpinBinding* binding = nullptr;
    if (watched == crop.m_viewer)
        binding = &crop;
    else if (watched == watermark.m_viewer)
        binding = &watermark;
    else
        return false;
    binding->nudge(key);
    *filtered = true;
    return true;
}

bool MvRectSpinBinding::guardOpen() const
{
    // Comparing with m_flagWhenOpen makes either meaning of the panel's flag work.
    return *m_guard == m_flagWhenOpen;
}

void MvRectSpinBinding::setWithGuardClosed(QSpinBox* spin, int value) const
{
    *m_guard = !m_flagWhenOpen;
    // The guard is open after this call whatever it was before, so it must not be used inside a
    // stretch that needs the guard to stay closed.
    spin->setValue(value);
    *m_guard = m_flagWhenOpen;
}

void MvRectSpinBinding::showWithGuardClosed(const QRect& rect) const
{
    *m_guard = !m_flagWhenOpen;
    for (const Field field : { MvEditGeometry::CropLeft, MvEditGeometry::CropTop,
                               MvEditGeometry::CropWidth, MvEditGeometry::CropHeight })
        spinBox(field)->setValue(valueOf(rect, field));
    *m_guard = m_flagWhenOpen;
}
