/*
 * Declares a D-Bus object that collects the notices sent to it, for a test to read back through
 * notices() and drop through clear().
 */
#ifndef NOTIFICATIONDOUBLE_H
#define NOTIFICATIONDOUBLE_H

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Answers on a test bus as a desktop's notification service would, and keeps every notice.
class NotificationDouble : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Notice
    {
        QString application;
        QString summary;
        QString body;
    };

    NotificationDouble();
    ~NotificationDouble() override;

    // False when the name or the path is already taken on bus.
    bool registerOn(QDBusConnection bus);
    void clear();
    QList<Notice> notices() const;

public slots:
    // A slot, because registerOn() exports slots; its parameter types make up the D-Bus signature
    // callers must match.
    uint Notify(const QString& application, uint replaces, const QString& icon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int timeout);

private:
    QList<Notice> m_notices;
};

#endif // NOTIFICATIONDOUBLE_H
