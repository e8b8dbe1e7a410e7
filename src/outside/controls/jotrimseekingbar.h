#ifndef JOTRIMSEEKINGBAR_H
#define JOTRIMSEEKINGBAR_H

#include "controls/jocontrolsglobal.h"

#include <QAbstractSlider>

// A horizontal position bar with a trim range. The slider value is the play position, moved by
// clicking or dragging on the bar (actionTriggered, then valueChanged, as any slider). Below the
// bar two handles mark the trim start and end; dragging them sends trimStartChanged and
// trimEndChanged. The handles never cross: they stay at least the minimum trim length apart.
// The setters called from code send no signal.
class JOCONTROLS_EXPORT JoTrimSeekingBar : public QAbstractSlider
{
    Q_OBJECT

public:
    explicit JoTrimSeekingBar(QWidget *parent = nullptr);
    ~JoTrimSeekingBar() override;

    void setTrimStartEnd(int start, int end, int minTrimLength);
    int trimStart() const;
    int trimEnd() const;
    int trimLength() const;
    int minTrimLength() const;

    // Geometry, in widget coordinates.
    QRect grooveRect() const;
    QRect positionHandleRect() const;
    QRect trimStartHandleRect() const;
    QRect trimEndHandleRect() const;
    int valueAtPosition(int x) const;
    int positionOfValue(int value) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void onTrimStartChanged(int start);
    void onTrimEndChanged(int end);
    void onTrimLengthChanged(int length);

signals:
    void trimStartChanged(int value);
    void trimEndChanged(int value);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum Drag { DragNone, DragPosition, DragTrimStart, DragTrimEnd, DragTrimEither };

    int boundedStart(int start) const;
    int boundedEnd(int end) const;
    Drag trimHandleAt(const QPoint &pos) const;
    void dragTrimTo(int x);
    QRect trimHandleRect(int value) const;

    int m_trimStart = 0;
    int m_trimEnd = 0;
    int m_minTrimLength = 0;
    Drag m_drag = DragNone;
    int m_pressX = 0;
    int m_pressOffset = 0;
};

#endif // JOTRIMSEEKINGBAR_H
