#ifndef MVSLEEPINHIBITOR_H
#define MVSLEEPINHIBITOR_H

#include "host/mvdbuslink.h"

#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>

// Keeps the machine from sleeping while files convert: the login manager on the system bus
// hands out a lock as a file descriptor, and sleep is blocked until that is closed. Without a
// login manager the machine simply may sleep, as before.
class MvSleepInhibitor : public QObject
{
    Q_OBJECT

public:
    static const char* const defaultService;

    explicit MvSleepInhibitor(QObject* parent = nullptr);
    ~MvSleepInhibitor() override;

    // Empty: the system bus.
    void setBusAddress(const QString& address);
    void setService(const QString& service);

    // Asks for the lock unless it is held or asked for already; why is shown to whoever
    // lists the locks.
    void hold(const QString& why);
    // Closes the lock, or drops it when it arrives later.
    void release();
    bool isHeld() const;

signals:
    void heldChanged(bool held);

private:
    void take(const QDBusUnixFileDescriptor& lock, quint64 request);

    MvDBusLink m_link;
    QString m_service;
    QDBusUnixFileDescriptor m_lock;
    bool m_wanted = false;
    // Answers to an earlier request than this one come too late and are dropped.
    quint64 m_request = 0;
};

#endif // MVSLEEPINHIBITOR_H
