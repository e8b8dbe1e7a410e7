#ifndef JOWAITINGBAR_H
#define JOWAITINGBAR_H

#include "framework/joframeworkglobal.h"

#include <QColor>
#include <QTimer>
#include <QWidget>

// A busy indicator: a run of blocks sweeping across the bar. It animates while it is shown,
// from construction on, until stop(); start() resumes.
class JOFRAMEWORK_EXPORT JoWaitingBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor barColor READ barColor WRITE setBarColor)

public:
    explicit JoWaitingBar(QWidget* parent = nullptr);
    ~JoWaitingBar() override;

    bool isRunning() const;
    QColor barColor() const;
    void setBarColor(const QColor& color);
    QSize sizeHint() const override;

public slots:
    void start();
    void stop();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void advance();

private:
    void updateTimer();

    QTimer m_timer;
    QColor m_barColor;
    bool m_wanted = true;
    int m_step = 0;
};

#endif // JOWAITINGBAR_H
