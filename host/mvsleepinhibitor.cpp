#include "host/mvsleepinhibitor.h"

#include "framework/joproductinfo.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

const char* const MvSleepInhibitor::defaultService = "org.freedesktop.login1";

MvSleepInhibitor::MvSleepInhibitor(QObject* parent)
    : QObject(parent)
    , m_link(MvDBusLink::SystemBus)
    , m_service(QLatin1String(defaultService))
{
}

MvSleepInhibitor::~MvSleepInhibitor() = default;

void MvSleepInhibitor::setBusAddress(const QString& address)
{
    m_link.setAddress(address);
}

void MvSleepInhibitor::setService(const QString& service)
{
    m_service = service;
}

// The call does not wait: the login manager may take its time, and the window goes on.
void MvSleepInhibitor::hold(const QString& why)
{
    if (m_wanted)
        return;
    m_wanted = true;
    const quint64 request = ++m_request;
    const QDBusConnection bus = m_link.connection();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        m_service, QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep:idle") << JoProductInfo::instance()->productName() << why
         << QStringLiteral("block");
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, request](QDBusPendingCallWatcher* finished) {
                const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *finished;
                if (!reply.isError())
                    take(reply.value(), request);
                finished->deleteLater();
            });
}

void MvSleepInhibitor::take(const QDBusUnixFileDescriptor& lock, quint64 request)
{
    // Released before the lock came: the copy in the answer closes with it.
    if (!m_wanted || request != m_request || !lock.isValid())
        return;
    m_lock = lock;
    emit heldChanged(true);
}

void MvSleepInhibitor::release()
{
    m_wanted = false;
    if (!m_lock.isValid())
        return;
    // The descriptor closes with its last copy, and with it the lock.
    m_lock = QDBusUnixFileDescriptor();
    emit heldChanged(false);
}

bool MvSleepInhibitor::isHeld() const
{
    return m_lock.isValid();
}
