/*
 * Waits for a window's first paint event, prints one line a turn of the event loop later and exits
 * with code 0.
 */
#include "host/mvfirstpaintreport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

MvFirstPaintReport::MvFirstPaintReport(QObject* parent)
    : QObject(parent)
{
}

void MvFirstPaintReport::installIfAsked(QWidget* window)
{
    if (!window || !qEnvironmentVariableIsSet("MV_FIRST_PAINT_REPORT"))
        return;
    // The window is the filter's parent, so the filter is deleted with it.
    window->installEventFilter(new MvFirstPaintReport(window));
}

bool MvFirstPaintReport::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_done && event->type() == QEvent::Paint) {
        // Set before the timer starts, so a second paint cannot queue another report.
        m_done = true;
        // Said once the paint itself is done: the next turn of the event loop.
        QTimer::singleShot(0, QCoreApplication::instance(), [] {
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }
    return QObject::eventFilter(watched, event);
}
