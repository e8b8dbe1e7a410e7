#ifndef PRIVATEBUS_H
#define PRIVATEBUS_H

#include <QProcess>
#include <QString>

// A message bus of the test's own, so that no call reaches the desktop's or the machine's.
class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();

    // Starts dbus-daemon; false, with lastError() saying why, when it cannot.
    bool start();
    QString address() const;
    QString lastError() const;

private:
    QProcess m_daemon;
    QString m_address;
    QString m_error;
};

#endif // PRIVATEBUS_H
