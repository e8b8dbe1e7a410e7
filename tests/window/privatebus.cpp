/*
 * Runs a dbus-daemon as a child process and reads the address it prints, which clients need to
 * connect. The daemon lives as long as the object.
 */
#include "privatebus.h"

#include <QStandardPaths>

PrivateBus::PrivateBus() = default;

PrivateBus::~PrivateBus()
{
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    // Asks first and kills after five seconds, so that no daemon outlives the test.
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(5000)) {
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
}

bool PrivateBus::start()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (program.isEmpty()) {
        m_error = QStringLiteral("dbus-daemon is not installed");
        return false;
    }
    // Without --nofork the daemon could leave the process that m_daemon watches and ends.
    m_daemon.start(program, { QStringLiteral("--session"), QStringLiteral("--nofork"),
                              QStringLiteral("--print-address") });
    if (!m_daemon.waitForStarted(10000)) {
        m_error = m_daemon.errorString();
        return false;
    }
    // Output may arrive in pieces, so wait until a whole line is there.
    while (!m_daemon.canReadLine()) {
        if (!m_daemon.waitForReadyRead(10000)) {
            m_error = QStringLiteral("dbus-daemon gave no address: ")
                + QString::fromLocal8Bit(m_daemon.readAllStandardError());
            return false;
        }
    }
    m_address = QString::fromLocal8Bit(m_daemon.readLine()).trimmed();
    return !m_address.isEmpty();
}

QString PrivateBus::address() const
{
    return m_address;
}

QString PrivateBus::lastError() const
{
    return m_error;
}
