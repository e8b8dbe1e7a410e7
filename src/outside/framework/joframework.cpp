/*
 * Hands out a network access manager that belongs to the application object, and refuses to do so
 * on other threads.
 */
#include "framework/joframework.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QThread>
#include <QWidget>

QNetworkAccessManager* JoFramework::networkAccessManager()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        return nullptr;
    }
    // Touched on the GUI thread only, so no lock is needed.
    static QPointer<QNetworkAccessManager> manager;
    // The QPointer turns null when the application deletes the manager, so a later application
    // gets a new one.
    if (!manager) {
        manager = new QNetworkAccessManager(app);
    }
    return manager.data();
}

void JoFramework::removeEtchedFrame(QWidget* widget)
{
    Q_UNUSED(widget);
}
