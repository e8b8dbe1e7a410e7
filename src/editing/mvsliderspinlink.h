#ifndef MVSLIDERSPINLINK_H
#define MVSLIDERSPINLINK_H

#include "model/mvvideoeditorglobal.h"

#include <functional>

class QObject;
class QSlider;
class QSpinBox;

// A slider and a spin box that show one value on an editor page: moving either moves the other
// with the page's guard closed, then the page stores the value.
class MVVIDEOEDITOR_EXPORT MvSliderSpinLink
{
public:
    // guard is the page's flag, set while it puts values into its own controls: nothing follows
    // then. store runs after each change the user makes; the connections end with context.
    static void link(QSlider* slider, QSpinBox* spin, bool* guard, QObject* context,
                     const std::function<void()>& store);
};

#endif // MVSLIDERSPINLINK_H
