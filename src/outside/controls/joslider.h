#ifndef JOSLIDER_H
#define JOSLIDER_H

#include "controls/jocontrolsglobal.h"

#include <QSlider>

// A slider whose handle jumps to where the user clicks, then follows the mouse while the button
// is held. The jump is an ordinary slider action: actionTriggered(SliderMove), then valueChanged.
class JOCONTROLS_EXPORT JoSlider : public QSlider
{
    Q_OBJECT

public:
    explicit JoSlider(QWidget *parent = nullptr);
    explicit JoSlider(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~JoSlider() override;

    // The value under a point of the widget, as the handle's centre would take it.
    int valueAtPosition(const QPoint &pos) const;
    QRect handleRect() const;
    QRect grooveRect() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

#endif // JOSLIDER_H
