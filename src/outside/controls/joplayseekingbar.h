#ifndef JOPLAYSEEKINGBAR_H
#define JOPLAYSEEKINGBAR_H

#include "controls/jocontrolsglobal.h"

#include "controls/joslider.h"

// A play position bar. Only the usable range (for example the trimmed part of a source) can be
// reached by the user: clicks, drags, keys and the wheel stop at its ends. Values set from code
// are taken as they come. In show-only mode the bar draws the usable range within the whole
// range and takes no input at all, so clicks reach the widget beneath.
class JOCONTROLS_EXPORT JoPlaySeekingBar : public JoSlider
{
    Q_OBJECT

public:
    explicit JoPlaySeekingBar(QWidget *parent = nullptr);
    explicit JoPlaySeekingBar(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~JoPlaySeekingBar() override;

    void setUsableRange(int from, int to);
    void setMinUsablePos(int pos);
    void setMaxUsablePos(int pos);
    // The usable range within the current range.
    int minUsablePos() const;
    int maxUsablePos() const;

    void setTrimRangeShowOnly(bool showOnly);
    bool isTrimRangeShowOnly() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
#if QT_CONFIG(wheelevent)
    void wheelEvent(QWheelEvent *event) override;
#endif

private slots:
    void keepActionUsable();

private:
    void init();
    int pixelOfValue(int value) const;
    QRect grooveBand() const;

    int m_minUsable;
    int m_maxUsable;
    bool m_showOnly = false;
    Qt::FocusPolicy m_focusPolicy = Qt::StrongFocus;
};

#endif // JOPLAYSEEKINGBAR_H
