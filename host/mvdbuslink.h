#ifndef MVDBUSLINK_H
#define MVDBUSLINK_H

#include <QDBusConnection>
#include <QString>

// The bus one of the desktop classes talks over: the session or the system bus, or the bus at
// a given address (tests run a bus of their own). Connects when first asked.
class MvDBusLink
{
public:
    enum Bus { SessionBus, SystemBus };

    explicit MvDBusLink(Bus bus);
    ~MvDBusLink();

    // Empty: the standard bus again.
    void setAddress(const QString& address);
    QString address() const;
    // Not connected where there is no such bus.
    QDBusConnection connection();

private:
    MvDBusLink(const MvDBusLink&) = delete;
    MvDBusLink& operator=(const MvDBusLink&) = delete;
    void disconnectOwn();

    Bus m_bus;
    QString m_address;
    // The name of the connection opened to m_address; empty while none is.
    QString m_ownName;
};

#endif // MVDBUSLINK_H
