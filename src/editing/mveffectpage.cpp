/*
 * Ties four slider and spin box pairs and a check box to the effects in the panel's settings.
 * Every user change ends in store(), which writes all five values, calls the send function and
 * emits changed(). refresh() and reset() fill the controls with m_guard up, which keeps store()
 * quiet; reset() then stores once.
 */
#include "editing/mveffectpage.h"

#include "editing/mvsliderspinlink.h"
#include "model/mveditsettings.h"

#include "engine/mediarecords.h"

#include <QCheckBox>
#include <QSlider>
#include <QSpinBox>

MvEffectPage::MvEffectPage(const Widgets& widgets, std::function<void()> sendEffect,
                           QObject* parent)
    : QObject(parent)
    , m_sliders{ widgets.brightness, widgets.contrast, widgets.saturation, widgets.hue }
    , m_spins{ widgets.brightnessSpin, widgets.contrastSpin, widgets.saturationSpin,
               widgets.hueSpin }
    , m_deinterlace(widgets.deinterlace)
    , m_sendEffect(std::move(sendEffect))
{
    for (int n = 0; n < EffectCount; ++n)
        MvSliderSpinLink::link(m_sliders[n], m_spins[n], &m_guard, this, [this] { store(); });
    connect(m_deinterlace, &QCheckBox::stateChanged, this, &MvEffectPage::store);
}

void MvEffectPage::setSettings(MvEditSettings* settings, const CIInput* source)
{
    // Either both pointers are set or both are null.
    m_settings = source ? settings : nullptr;
    m_source = settings ? source : nullptr;
}

void MvEffectPage::setPair(Effect effect, int value)
{
    // Callers hold m_guard up around this, so a half-set pair is not stored.
    m_sliders[effect]->setValue(value);
    m_spins[effect]->setValue(value);
}

void MvEffectPage::refresh()
{
    if (!m_settings)
        return;
    const MvEditSettings::Effect& effect = m_settings->effect;
    const bool guard = m_guard;
    // store() reads every control, so without the guard showing the brightness could write the old
    // contrast over the one still to be shown.
    m_guard = true;
    setPair(Brightness, int(effect.brightness));
    setPair(Contrast, int(effect.contrast));
    setPair(Saturation, int(effect.saturation));
    setPair(Hue, int(effect.hue));
    m_deinterlace->setChecked(effect.deinterlace);
    m_guard = guard;
}

void MvEffectPage::reset()
{
    const bool guard = m_guard;
    m_guard = true;
    for (int n = 0; n < EffectCount; ++n)
        setPair(Effect(n), 0);
    // Without a source the box is cleared.
    m_deinterlace->setChecked(m_source && m_source->mediaInfo.interlaced != 0);
    m_guard = guard;
    // Runs after the guard is restored, so the panel gets one update for the whole reset instead
    // of one per control.
    store();
}

void MvEffectPage::store()
{
    if (m_guard || !m_settings)
        return;
    MvEditSettings::Effect& effect = m_settings->effect;
    effect.brightness = double(m_sliders[Brightness]->value());
    effect.contrast = double(m_sliders[Contrast]->value());
    effect.saturation = double(m_sliders[Saturation]->value());
    effect.hue = double(m_sliders[Hue]->value());
    effect.deinterlace = m_deinterlace->isChecked();
    m_sendEffect();
    emit changed();
}
