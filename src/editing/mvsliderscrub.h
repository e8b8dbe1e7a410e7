#ifndef MVSLIDERSCRUB_H
#define MVSLIDERSCRUB_H

#include "model/mvvideoeditorglobal.h"

#include <QObject>

#include <functional>

class MediaPreviewer;
class QAbstractSlider;

// Scrubbing on a position slider in seconds: while its handle is held down, each position it
// passes shows the key frame nearest to it, which is decoded alone and so keeps up with the
// hand. When the handle is let go, dragEnded(value) asks the host for its own exact seek: the
// host's seek on valueChanged stands aside while the slider is down and is connected to
// dragEnded as well.
class MVVIDEOEDITOR_EXPORT MvSliderScrub : public QObject
{
    Q_OBJECT

public:
    // previewer gives the host's previewer of the moment (none while it has none).
    MvSliderScrub(QAbstractSlider* slider, const std::function<MediaPreviewer*()>& previewer);
    ~MvSliderScrub() override;

signals:
    void dragEnded(int value);

private slots:
    void onSliderMoved(int value);
    void onSliderReleased();

private:
    QAbstractSlider* m_slider;
    std::function<MediaPreviewer*()> m_previewer;
    bool m_scrubbed = false;
};

#endif // MVSLIDERSCRUB_H
