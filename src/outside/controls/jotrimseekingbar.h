#ifndef JOTRIMSEEKINGBAR_H
#define JOTRIMSEEKINGBAR_H

#include "controls/jocontrolsglobal.h"

#include <QAbstractSlider>
#include <QImage>
#include <QList>
#include <QVector>

// A horizontal position bar with a trim range. The slider value is the play position, moved by
// clicking or dragging on the bar (actionTriggered, then valueChanged, as any slider). Below the
// bar two handles mark the trim start and end; dragging them sends trimStartChanged and
// trimEndChanged. The handles never cross: they stay at least the minimum trim length apart.
// The setters called from code send no signal.
//
// What is known about the source can be drawn with it, all in the bar's own units: marks on the
// groove at the key frames, a strip of pictures each at its time and the sound's peaks, the two
// bands below the handles, each shown once it has been given (the bar grows by their height).
// They are kept as given and scaled to the bar's width when painted. With snapping on (and key
// frames given) a dragged start lands on the key frame at or before the mouse and a dragged end
// on the one at or after it, so that the range keeps all that was chosen and starts where a
// copy of the stream can start.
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

    // Ascending values of the source's key frames.
    void setKeyFrames(const QVector<int> &values);
    QVector<int> keyFrames() const;
    void setSnapToKeyFrames(bool snap);
    bool snapsToKeyFrames() const;
    // The key frame at or before value (at or after it for an end); value itself when snapping
    // is off or there is no key frame on that side.
    int snappedStart(int value) const;
    int snappedEnd(int value) const;
    // Each picture stands from its value to the next picture's (the last to the maximum).
    void setFilmstrip(const QVector<int> &values, const QList<QImage> &pictures);
    QVector<int> filmstripValues() const;
    QList<QImage> filmstripPictures() const;
    // peaks[i] (0..1) covers values from i * bucketLength on.
    void setWaveform(double bucketLength, const QVector<float> &peaks);
    QVector<float> waveformPeaks() const;
    double waveformBucketLength() const;

    // Geometry, in widget coordinates.
    QRect grooveRect() const;
    QRect positionHandleRect() const;
    QRect trimStartHandleRect() const;
    QRect trimEndHandleRect() const;
    QRect filmstripRect() const;
    QRect waveformRect() const;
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
    int barHeight() const;
    void paintKeyFrames(QPainter &painter, const QRect &groove) const;
    void paintFilmstrip(QPainter &painter) const;
    void paintWaveform(QPainter &painter) const;
    void shadeOutsideTrim(QPainter &painter, const QRect &band) const;

    int m_trimStart = 0;
    int m_trimEnd = 0;
    int m_minTrimLength = 0;
    Drag m_drag = DragNone;
    int m_pressX = 0;
    int m_pressOffset = 0;
    QVector<int> m_keyFrames;
    bool m_snap = false;
    QVector<int> m_stripValues;
    QList<QImage> m_stripPictures;
    double m_bucketLength = 0.0;
    QVector<float> m_peaks;
};

#endif // JOTRIMSEEKINGBAR_H
