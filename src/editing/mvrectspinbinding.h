#ifndef MVRECTSPINBINDING_H
#define MVRECTSPINBINDING_H

#include "model/mvvideoeditorglobal.h"

#include "editing/mveditgeometry.h"

#include "engine/mediarecords.h"

#include <QSize>

class JoVideoOperationViewer;
class QEvent;
class QObject;
class QRect;
class QSpinBox;

// Four spin boxes that edit one rectangle a viewer shows as its focus rectangle: the crop area
// on the source viewer or the watermark area on the output viewer. It holds the steps both
// editor panels take when one of the spin boxes changes; each panel keeps its own slots, checks
// its own state first and then hands the value over.
//
// The guard is the panel's flag that stops the spin box handlers from following the viewer
// while the panel itself sets a spin box; flagWhenOpen is the value the flag has while they
// may follow (panels name the flag either way round).
class MVVIDEOEDITOR_EXPORT MvRectSpinBinding
{
public:
    // The rectangle's four values; the crop's names serve the watermark area as well.
    using Field = MvEditGeometry::CropField;

    MvRectSpinBinding(QSpinBox* left, QSpinBox* top, QSpinBox* width, QSpinBox* height,
                      JoVideoOperationViewer* viewer, bool* guard, bool flagWhenOpen);

    QSpinBox* spinBox(Field field) const;
    // Moves one edge (or the extent) of the viewer's focus rectangle.
    void moveViewerEdge(Field field, int value) const;

    // A crop spin box changed to value. A value past the smallest size or the frame's edge is
    // pulled back on the spin box; otherwise the viewer's rectangle follows it (when the guard
    // is open) and what the viewer accepted is stored in crop. A viewer that holds proportions
    // changes the partner extent as well: it is stored and shown with the guard closed. True
    // when crop changed.
    bool cropSpinChanged(Field field, int value, CICrop& crop, const QSize& source,
                         const QSize& minimum) const;

    // A watermark spin box changed to value. A value that would take the area past area's
    // edge with its partner field is put back on the spin box; otherwise it is stored in mark.
    // The viewer is not moved: the panels differ in when they move it. True when mark changed.
    bool watermarkSpinChanged(Field field, int value, AVWaterMark& mark,
                              const QSize& area) const;

    // The viewer's rectangle, moved by the user, is stored whole and then shown on the spin boxes
    // with the guard closed: set one by one through the handlers, an edge dragged towards the
    // frame's edge would be refused against the old extent.
    void storeViewerRect(const QRect& rect, CICrop& crop) const;
    void storeViewerRect(const QRect& rect, AVWaterMark& mark) const;

    // Moves the rectangle a pixel for an arrow key through the left and top spin boxes; any
    // other key is left alone.
    void nudge(int key) const;

    // The key presses both editor panels filter: Return and Enter are kept from the watermark
    // text line, arrows on the crop or watermark viewer nudge its rectangle and every other key
    // on a viewer is taken too, so that arrows never scroll or move the focus. True when event
    // is a key press on one of them, with the filter's answer in *filtered; false when the
    // panel passes the event on.
    static bool filterKeyPress(QObject* watched, QEvent* event, const QObject* textLine,
                               const MvRectSpinBinding& crop,
                               const MvRectSpinBinding& watermark, bool* filtered);

private:
    bool guardOpen() const;
    void setWithGuardClosed(QSpinBox* spin, int value) const;
    void showWithGuardClosed(const QRect& rect) const;

    QSpinBox* m_spins[4];
    JoVideoOperationViewer* m_viewer;
    bool* m_guard;
    bool m_flagWhenOpen;
};

#endif // MVRECTSPINBINDING_H
