/*
 * Plays the login manager on a D-Bus connection and keeps each call as a line of text in m_calls.
 * Inhibit gives the write end of a new pipe to the caller and keeps the read end, so a poll of the
 * kept ends tells whether a lock is still held. CanSuspend and CanPowerOff return the prepared
 * answer; Suspend and PowerOff just leave their line.
 */
#include "logindouble.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>

LoginDouble::LoginDouble()
    : m_answer(QStringLiteral("yes"))
{
}

LoginDouble::~LoginDouble()
{
    closeReadEnds();
}

bool LoginDouble::registerOn(QDBusConnection bus)
{
    return bus.registerService(QStringLiteral("org.freedesktop.login1"))
        && bus.registerObject(QStringLiteral("/org/freedesktop/login1"), this,
                              QDBusConnection::ExportAllSlots);
}

void LoginDouble::reset()
{
    m_calls.clear();
    m_answer = QStringLiteral("yes");
    closeReadEnds();
}

void LoginDouble::setAnswer(const QString& answer)
{
    m_answer = answer;
}

QStringList LoginDouble::calls() const
{
    return m_calls;
}

int LoginDouble::callCount(const QString& call) const
{
    return int(std::count(m_calls.begin(), m_calls.end(), call));
}

bool LoginDouble::lockOpen() const
{
    // Looks at the newest lock alone; an older one may still be open or closed.
    return !m_readEnds.isEmpty() && !isClosed(m_readEnds.last());
}

bool LoginDouble::locksClosed() const
{
    // The check for emptiness is needed because all_of is true on an empty list.
    return !m_readEnds.isEmpty()
        && std::all_of(m_readEnds.begin(), m_readEnds.end(), &LoginDouble::isClosed);
}

QDBusUnixFileDescriptor LoginDouble::Inhibit(const QString& what, const QString&, const QString&,
                                             const QString& mode)
{
    // Noted before the pipe is made, so a call that then fails still counts.
    m_calls.append(QStringLiteral("Inhibit %1 %2").arg(what, mode));
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return QDBusUnixFileDescriptor();
    m_readEnds.append(ends[0]);
    // The answer carries its own copy; this one closes at once.
    QDBusUnixFileDescriptor lock(ends[1]);
    ::close(ends[1]);
    return lock;
}

QString LoginDouble::CanSuspend()
{
    m_calls.append(QStringLiteral("CanSuspend"));
    return m_answer;
}

QString LoginDouble::CanPowerOff()
{
    m_calls.append(QStringLiteral("CanPowerOff"));
    return m_answer;
}

void LoginDouble::Suspend(bool interactive)
{
    m_calls.append(QStringLiteral("Suspend %1").arg(interactive ? "true" : "false"));
}

void LoginDouble::PowerOff(bool interactive)
{
    m_calls.append(QStringLiteral("PowerOff %1").arg(interactive ? "true" : "false"));
}

// With every write end closed the pipe hangs up.
bool LoginDouble::isClosed(int readEnd)
{
    pollfd entry = { readEnd, POLLIN, 0 };
    // With a timeout of 0 poll returns at once: 0 while a write end is open, 1 with POLLHUP once
    // none is.
    return ::poll(&entry, 1, 0) == 1 && (entry.revents & POLLHUP);
}

void LoginDouble::closeReadEnds()
{
    for (int end : m_readEnds)
        ::close(end);
    m_readEnds.clear();
}
