/*
 * Keeps a slider and a spin box at one value: each one's change sets the other under a shared
 * guard flag, then runs the caller's store function.
 */
#include "editing/mvsliderspinlink.h"

#include <QSlider>
#include <QSpinBox>

namespace {

template <class Control>
void follow(Control* follower, int value, bool* guard, const std::function<void()>& store)
{
    // The guard is closed while the follower is set, so its own signal ends here and store runs
    // once per change.
    if (*guard)
        return;
    *guard = true;
    follower->setValue(value);
    *guard = false;
    store();
}

} // namespace

void MvSliderSpinLink::link(QSlider* slider, QSpinBox* spin, bool* guard, QObject* context,
                            const std::function<void()>& store)
{
    QObject::connect(slider, &QSlider::valueChanged, context,
                     [spin, guard, store](int value) { follow(spin, value, guard, store); });
    QObject::connect(spin, qOverload<int>(&QSpinBox::valueChanged), context,
                     [slider, guard, store](int value) { follow(slider, value, guard, store); });
}
