/*
 * Keeps a slider and a spin box in step with the volume in the working settings. A user's change
 * runs through store(), which converts it, sends the effects and emits changed(); refresh() goes
 * the other way, with m_guard holding store() back.
 */
#include "editing/mvvolumepage.h"

#include "editing/mvsliderspinlink.h"
#include "model/mveditsettings.h"

#include "engine/mediarecords.h"

#include <QSlider>
#include <QSpinBox>

MvVolumePage::MvVolumePage(QSlider* slider, QSpinBox* spin, std::function<void()> sendEffect,
                           QObject* parent)
    : QObject(parent)
    , m_slider(slider)
    , m_spin(spin)
    , m_sendEffect(std::move(sendEffect))
{
    MvSliderSpinLink::link(m_slider, m_spin, &m_guard, this, [this] { store(); });
}

int MvVolumePage::percentOf(int recordVolume)
{
    return (recordVolume * 100) >> 8;
}

// 33 becomes (8448 + 99) / 100 = 85, and 8500 >> 8 is 33 again; 84 would come back as 32.
int MvVolumePage::recordVolumeOf(int percent)
{
    // Rounded up so that every percent the user can set survives the round trip.
    return (percent * 256 + 99) / 100;
}

void MvVolumePage::setSettings(MvEditSettings* settings)
{
    m_settings = settings;
}

void MvVolumePage::refresh()
{
    if (!m_settings)
        return;
    const int percent = percentOf(m_settings->volume);
    const bool guard = m_guard;
    m_guard = true;
    m_slider->setValue(percent);
    m_spin->setValue(percent);
    m_guard = guard;
}

void MvVolumePage::reset()
{
    const bool guard = m_guard;
    m_guard = true;
    m_slider->setValue(100);
    m_spin->setValue(100);
    m_guard = guard;
    // Needs the guard released.
    store();
}

void MvVolumePage::store()
{
    if (m_guard || !m_settings)
        return;
    m_settings->volume = recordVolumeOf(m_slider->value());
    m_sendEffect();
    emit changed();
}
