/*
 * Sends notices to the desktop's notification service without waiting for the answer. notify()
 * takes the bus from the link, posts the call and lets a watcher pick up the reply. A missing bus
 * and an error reply end in the same place, which logs the first failure and drops the rest until
 * the address or service changes.
 */
#include "host/mvdesktopnotifier.h"

#include "framework/joproductinfo.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>
#include <QStringList>
#include <QVariantMap>

const char* const MvDesktopNotifier::defaultService = "org.freedesktop.Notifications";

namespace {

// The service shows a notice for its own time.
constexpr int kServiceTimeout = -1;

} // namespace

MvDesktopNotifier::MvDesktopNotifier(QObject* parent)
    : QObject(parent)
    , m_link(MvDBusLink::SessionBus)
    , m_service(QLatin1String(defaultService))
{
}

MvDesktopNotifier::~MvDesktopNotifier() = default;

void MvDesktopNotifier::setBusAddress(const QString& address)
{
    m_link.setAddress(address);
    // A new target may fail for a new reason, so its first failure is logged again.
    m_saidUnreachable = false;
}

void MvDesktopNotifier::setService(const QString& service)
{
    m_service = service;
    m_saidUnreachable = false;
}

void MvDesktopNotifier::notify(const QString& summary, const QString& body)
{
    const QDBusConnection bus = m_link.connection();
    if (!bus.isConnected()) {
        sayUnreachableOnce(bus.lastError().message());
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        m_service, QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // The order and types must match the service's Notify signature. The 0u has to be unsigned and
    // means that no earlier notice is replaced.
    call << JoProductInfo::instance()->productName() << 0u << QString() << summary << body
         << QStringList() << QVariantMap() << kServiceTimeout;
    // As a child of this object the watcher goes with it if the reply never comes; otherwise the
    // handler deletes it.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* finished) {
                const QDBusPendingReply<uint> reply = *finished;
                if (reply.isError())
                    sayUnreachableOnce(reply.error().message());
                finished->deleteLater();
            });
}

// A desktop without notifications is ordinary: one line for whoever debugs, then silence.
void MvDesktopNotifier::sayUnreachableOnce(const QString& why)
{
    if (m_saidUnreachable)
        return;
    m_saidUnreachable = true;
    qDebug().noquote() << "No desktop notifications:" << why;
}
