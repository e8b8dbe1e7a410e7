/*
 * Hands out the D-Bus connection for the chosen bus, opening a private one on first use when an
 * address is set and closing it when the address changes or the link goes.
 */
#include "host/mvdbuslink.h"

#include <QAtomicInt>

namespace {

// Qt keeps connections by name for the whole process, so each link needs its own: mvdbuslink-0,
// then mvdbuslink-1.
QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("mvdbuslink-%1").arg(counter.fetchAndAddRelaxed(1));
}

} // namespace

MvDBusLink::MvDBusLink(Bus bus)
    : m_bus(bus)
{
}

MvDBusLink::~MvDBusLink()
{
    disconnectOwn();
}

void MvDBusLink::setAddress(const QString& address)
{
    if (address == m_address)
        return;
    disconnectOwn();
    m_address = address;
}

QString MvDBusLink::address() const
{
    return m_address;
}

QDBusConnection MvDBusLink::connection()
{
    if (m_address.isEmpty())
        return m_bus == SystemBus ? QDBusConnection::systemBus() : QDBusConnection::sessionBus();
    // The name stays set even when connecting fails, so later calls return the same unconnected
    // handle without another try.
    if (m_ownName.isEmpty()) {
        m_ownName = nextConnectionName();
        QDBusConnection::connectToBus(m_address, m_ownName);
    }
    return QDBusConnection(m_ownName);
}

void MvDBusLink::disconnectOwn()
{
    // The shared session and system connections have no own name and are left open for their other
    // users.
    if (m_ownName.isEmpty())
        return;
    QDBusConnection::disconnectFromBus(m_ownName);
    m_ownName.clear();
}
