/*
 * Asks the login manager over D-Bus whether the machine may be suspended or powered off, and sends
 * the order to do it. check and perform do not depend on each other: perform does not ask first,
 * that is up to the caller. Both build their message with managerCall, send it without waiting and
 * read the reply in a watcher's lambda. refusal turns a missing bus or a negative answer into text
 * for people. A perform that succeeds emits nothing.
 */
#include "host/mvsystempower.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

const char* const MvSystemPower::defaultService = "org.freedesktop.login1";

MvSystemPower::MvSystemPower(QObject* parent)
    : QObject(parent)
    , m_link(MvDBusLink::SystemBus)
    , m_service(QLatin1String(defaultService))
{
}

MvSystemPower::~MvSystemPower() = default;

void MvSystemPower::setBusAddress(const QString& address)
{
    m_link.setAddress(address);
}

void MvSystemPower::setService(const QString& service)
{
    m_service = service;
}

// The service name is read for each message, so setService affects later calls and not one already
// sent.
QDBusMessage MvSystemPower::managerCall(const QString& method) const
{
    return QDBusMessage::createMethodCall(m_service, QStringLiteral("/org/freedesktop/login1"),
                                          QStringLiteral("org.freedesktop.login1.Manager"),
                                          method);
}

// "yes", or "challenge" where the system asks for a password first; "no" and "na" refuse.
void MvSystemPower::check(Action action)
{
    const QDBusConnection bus = m_link.connection();
    if (!bus.isConnected()) {
        // Emitted before check returns, unlike the answer from the bus. A caller that keeps state
        // for the answer must set it before calling.
        emit checked(action, false, refusal(action, QString()));
        return;
    }
    const QString method = action == Action_Suspend ? QStringLiteral("CanSuspend")
                                                    : QStringLiteral("CanPowerOff");
    // The watcher is a child of this object: if the object goes first, the answer is dropped with
    // it.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(managerCall(method)), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, action](QDBusPendingCallWatcher* finished) {
                const QDBusPendingReply<QString> reply = *finished;
                // An error reply becomes an empty answer, which refusal words as no login manager
                // answering.
                const QString answer = reply.isError() ? QString() : reply.value();
                // Deleted later because this lambda runs inside the watcher's own signal.
                finished->deleteLater();
                const bool allowed = answer == QLatin1String("yes")
                    || answer == QLatin1String("challenge");
                // Being allowed here is no promise: perform can still end in failed.
                emit checked(action, allowed, allowed ? QString() : refusal(action, answer));
            });
}

void MvSystemPower::perform(Action action)
{
    const QDBusConnection bus = m_link.connection();
    if (!bus.isConnected()) {
        emit failed(action, refusal(action, QString()));
        return;
    }
    QDBusMessage call = managerCall(action == Action_Suspend ? QStringLiteral("Suspend")
                                                             : QStringLiteral("PowerOff"));
    // Not interactive: nobody may be there to answer a password question.
    call << false;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, action](QDBusPendingCallWatcher* finished) {
                const QDBusPendingReply<> reply = *finished;
                finished->deleteLater();
                // No error means the order was accepted, and there is nothing to report.
                if (reply.isError())
                    emit failed(action, tr("The system refused: %1").arg(reply.error().message()));
            });
}

// An empty answer stands for no reply and "na" for a machine that cannot do it. Whatever else
// comes, "no" included, is worded as a missing permission.
QString MvSystemPower::refusal(Action action, const QString& answer) const
{
    const bool suspend = action == Action_Suspend;
    if (answer.isEmpty())
        return suspend ? tr("The computer cannot be suspended from here: no login manager "
                            "answers on the system bus.")
                       : tr("The computer cannot be powered off from here: no login manager "
                            "answers on the system bus.");
    if (answer == QLatin1String("na"))
        return suspend ? tr("This computer cannot be suspended.")
                       : tr("This computer cannot be powered off from here.");
    return suspend ? tr("The system does not allow you to suspend the computer.")
                   : tr("The system does not allow you to power off the computer.");
}
