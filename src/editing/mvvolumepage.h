#ifndef MVVOLUMEPAGE_H
#define MVVOLUMEPAGE_H

#include "model/mvvideoeditorglobal.h"

#include <QObject>

#include <functional>

class QSlider;
class QSpinBox;
class MvEditSettings;

// The output volume of both editor panels: a slider with its spin box in percent, stored in the
// working settings in the engine's units (256 for 100 %). The previewer takes the volume together
// with the effects, so the panel's send function is called after every change, which changed()
// then announces.
class MVVIDEOEDITOR_EXPORT MvVolumePage : public QObject
{
    Q_OBJECT

public:
    MvVolumePage(QSlider* slider, QSpinBox* spin, std::function<void()> sendEffect,
                 QObject* parent);

    // The working settings edited from now on; null while the panel has nothing loaded.
    void setSettings(MvEditSettings* settings);
    // Shows the settings' volume on the controls.
    void refresh();
    // Back to the source's own volume.
    void reset();

    static int percentOf(int recordVolume);
    static int recordVolumeOf(int percent);

signals:
    void changed();

private:
    void store();

    QSlider* m_slider;
    QSpinBox* m_spin;
    std::function<void()> m_sendEffect;
    MvEditSettings* m_settings = nullptr;
    // Set while the page puts values into its own controls.
    bool m_guard = false;
};

#endif // MVVOLUMEPAGE_H
