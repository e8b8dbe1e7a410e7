#ifndef MVFIRSTPAINTREPORT_H
#define MVFIRSTPAINTREPORT_H

#include <QObject>

class QWidget;

// For the start-up benchmark: at the window's first paint it writes "painted" on the standard
// output and ends the program, so that a parent can time a start from launch to first picture.
// Installed only when MV_FIRST_PAINT_REPORT is set.
class MvFirstPaintReport : public QObject
{
    Q_OBJECT

public:
    static void installIfAsked(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit MvFirstPaintReport(QObject* parent);

    bool m_done = false;
};

#endif // MVFIRSTPAINTREPORT_H
