/*
 * Takes the notification service's name on a D-Bus connection and keeps application, summary and
 * body of each notice, dropping the other arguments.
 */
#include "notificationdouble.h"

NotificationDouble::NotificationDouble() = default;

NotificationDouble::~NotificationDouble() = default;

bool NotificationDouble::registerOn(QDBusConnection bus)
{
    return bus.registerService(QStringLiteral("org.freedesktop.Notifications"))
        && bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                              QDBusConnection::ExportAllSlots);
}

void NotificationDouble::clear()
{
    m_notices.clear();
}

QList<NotificationDouble::Notice> NotificationDouble::notices() const
{
    return m_notices;
}

uint NotificationDouble::Notify(const QString& application, uint, const QString&,
                                const QString& summary, const QString& body, const QStringList&,
                                const QVariantMap&, int)
{
    m_notices.append({ application, summary, body });
    // The id is the new count: 1 for the first notice, so never 0, and 1 again after clear().
    return uint(m_notices.size());
}
