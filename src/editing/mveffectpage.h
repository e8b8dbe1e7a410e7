#ifndef MVEFFECTPAGE_H
#define MVEFFECTPAGE_H

#include "model/mvvideoeditorglobal.h"

#include <QObject>

#include <functional>

class QCheckBox;
class QSlider;
class QSpinBox;
class MvEditSettings;
struct CIInput;

// The picture effects of both editor panels: brightness, contrast, saturation and hue, each a
// slider with its spin box, and deinterlacing. It edits the effects of the panel's working
// settings. The previewer takes the effects together with the volumes, so the panel's send
// function is called after every change, which changed() then announces.
class MVVIDEOEDITOR_EXPORT MvEffectPage : public QObject
{
    Q_OBJECT

public:
    // The page's controls, from whichever form the panel uses.
    struct Widgets
    {
        QSlider* brightness = nullptr;
        QSpinBox* brightnessSpin = nullptr;
        QSlider* contrast = nullptr;
        QSpinBox* contrastSpin = nullptr;
        QSlider* saturation = nullptr;
        QSpinBox* saturationSpin = nullptr;
        QSlider* hue = nullptr;
        QSpinBox* hueSpin = nullptr;
        QCheckBox* deinterlace = nullptr;
    };

    MvEffectPage(const Widgets& widgets, std::function<void()> sendEffect, QObject* parent);

    // The working settings edited from now on and the record of the source they are for (read
    // only); both null while the panel has nothing loaded.
    void setSettings(MvEditSettings* settings, const CIInput* source);
    // Shows the settings' effects on the controls.
    void refresh();
    // No effect; deinterlaced when the source is interlaced.
    void reset();

signals:
    void changed();

private:
    enum Effect { Brightness, Contrast, Saturation, Hue, EffectCount };

    void setPair(Effect effect, int value);
    void store();

    QSlider* m_sliders[EffectCount];
    QSpinBox* m_spins[EffectCount];
    QCheckBox* m_deinterlace;
    std::function<void()> m_sendEffect;
    MvEditSettings* m_settings = nullptr;
    const CIInput* m_source = nullptr;
    // Set while the page puts values into its own controls.
    bool m_guard = false;
};

#endif // MVEFFECTPAGE_H
