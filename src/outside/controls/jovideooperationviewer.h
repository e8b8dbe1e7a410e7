#ifndef JOVIDEOOPERATIONVIEWER_H
#define JOVIDEOOPERATIONVIEWER_H

#include "controls/jocontrolsglobal.h"

#include "controls/jovideoviewer.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// A video viewer with a focus rectangle over the picture that the user moves by dragging its
// inside and resizes by dragging its edges and corners. The rectangle lives in frame (logic)
// coordinates, always inside the frame; focusRectChanged() reports every change the user makes
// and every change the viewer makes on its own. The setters called from code never emit it.
class JOCONTROLS_EXPORT JoVideoOperationViewer : public JoVideoViewer
{
    Q_OBJECT

public:
    explicit JoVideoOperationViewer(QWidget *parent = nullptr);
    ~JoVideoOperationViewer() override;

    // Also forgets the logic video, the focus rectangle and the proportions kept; whether the
    // rectangle is shown and the outside masked stay as they were set.
    void reset() override;

    // The frame the focus rectangle lives in, its display aspect (frame proportions when either
    // is 0 or less), the rectangle and the smallest size the user may drag it to.
    void setLogicVideo(const QSize &frameSize, int aspectNum, int aspectDen,
                       const QRect &focusRect, const QSize &minFocusSize);
    void setLogicVideo(int frameWidth, int frameHeight, int aspectNum, int aspectDen,
                       const QRect &focusRect, int minFocusWidth, int minFocusHeight);
    QSize logicVideoSize() const;
    QSize minFocusSize() const;

    QRect focusRect() const;

    void setShowFocusZone(bool show);
    bool isShowFocusZone() const;
    // Darken the picture outside the focus rectangle.
    void setMaskUnfocusZone(bool mask);
    bool isMaskUnfocusZone() const;

    // Keep the rectangle at width:height in frame pixels (ByLogic) or as shown on screen
    // (ByView). Unless init is set, the rectangle is brought to those proportions at once.
    void setFocusZoneKeepAspectRatioByLogic(bool keep, int width, int height, bool init);
    void setFocusZoneKeepAspectRatioByView(bool keep, int width, int height, bool init);
    bool isKeepAspectRatio() const;

    // Frame coordinates of a widget point and back, over the picture as shown.
    QPointF mapToFrame(const QPointF &widgetPos) const;
    QRect mapFromFrame(const QRect &frameRect) const;

public slots:
    // Changes from code: refused (the rectangle stays) when the result would leave the frame.
    void onFocusLeftChanged(int left);
    void onFocusTopChanged(int top);
    void onFocusWidthChanged(int width);
    void onFocusHeightChanged(int height);
    void onFocusRectChanged(const QRect &rect);

signals:
    void focusRectChanged(const QRect &rect);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

    double displayAspect() const override;
    void paintOverlay(QPainter &painter) override;

private:
    enum DragEdge { EdgeNone = 0, EdgeLeft = 1, EdgeRight = 2, EdgeTop = 4, EdgeBottom = 8 };
    enum DragMode { DragNone, DragMove, DragResize };

    bool hasLogicVideo() const;
    bool isInteractive() const;
    QRectF pictureArea() const;
    double ratio() const;
    bool fitsFrame(const QRect &rect) const;
    QRect clampedToFrame(const QRect &rect) const;
    QSize effectiveMinSize() const;
    void setKeepAspectRatio(bool keep, int width, int height, bool byView, bool init);
    void applyKeepAspectRatio();
    int hitTest(const QPoint &pos, DragMode *mode) const;
    void updateCursor(const QPoint &pos);
    QRect movedRect(const QPoint &pos) const;
    QRect resizedRect(const QPoint &pos) const;
    QRect resizedFreeRect(const QPointF &framePos) const;
    QRect resizedKeptRect(const QPointF &framePos) const;
    void setUserRect(const QRect &rect);
    void paintHandles(QPainter &painter, const QRect &rect) const;

    QSize m_frameSize;
    int m_aspectNum = 0;
    int m_aspectDen = 0;
    QRect m_focus;
    QSize m_minFocus;
    bool m_showFocus = false;
    bool m_maskUnfocus = true;

    bool m_keepRatio = false;
    bool m_ratioByView = false;
    int m_ratioWidth = 0;
    int m_ratioHeight = 0;

    DragMode m_dragMode = DragNone;
    int m_dragEdges = EdgeNone;
    QPoint m_pressPos;
    QRect m_pressRect;
};

#endif // JOVIDEOOPERATIONVIEWER_H
