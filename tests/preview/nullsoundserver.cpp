/*
 * Runs pulseaudio as a child process with a null sink and a Unix socket in a temporary folder.
 * start() launches it, waits for the socket to appear and only then sets PULSE_SERVER for this
 * process. suspendSink() talks to the same socket through pactl, so it needs a successful start()
 * first. The destructor stops the child.
 */
#include "nullsoundserver.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

namespace {

// Used when the sink is created and again when it is suspended; both must name the same sink.
const QString kSinkName = QStringLiteral("mvnull");

} // namespace

NullSoundServer::NullSoundServer() = default;

// Asks the server to end and kills it after three seconds. This comes before the members are
// destroyed, because m_folder then removes the folder the server works in.
NullSoundServer::~NullSoundServer()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(3000)) {
            m_server.kill();
            m_server.waitForFinished(3000);
        }
    }
}

bool NullSoundServer::start(QString* reason)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty()) {
        *reason = QStringLiteral("the pulseaudio program is not installed");
        return false;
    }
    if (!m_folder.isValid()) {
        *reason = QStringLiteral("no temporary folder");
        return false;
    }
    m_socket = m_folder.filePath(QStringLiteral("native"));
    // The server keeps its state and cookie in the temporary folder, not in the user's home.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_folder.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.path());
    m_server.setProcessEnvironment(environment);
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    // Without daemonizing, the server stays the child that m_server controls. The -n option skips
    // the default startup script, so just the two modules named here are loaded, and the idle time
    // of -1 keeps the server up while no client is connected.
    m_server.start(program, { QStringLiteral("--daemonize=no"), QStringLiteral("-n"),
                              QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--log-target=stderr"),
                              QStringLiteral("--load=module-null-sink sink_name=%1").arg(kSinkName),
                              QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=%1").arg(m_socket) });
    if (!m_server.waitForStarted(5000)) {
        *reason = QStringLiteral("pulseaudio does not start: %1").arg(m_server.errorString());
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    // A started process is not listening yet, so the socket file is polled every 20 ms, for about
    // ten seconds at most.
    while (!QFileInfo::exists(m_socket)) {
        if (m_server.state() == QProcess::NotRunning || clock.elapsed() > 10000) {
            *reason = QStringLiteral("pulseaudio does not come up: %1")
                          .arg(QString::fromLocal8Bit(m_server.readAll()).trimmed());
            return false;
        }
        QThread::msleep(20);
    }
    qputenv("PULSE_SERVER", QByteArray("unix:") + QFile::encodeName(m_socket));
    return true;
}

bool NullSoundServer::suspendSink(bool suspend)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pactl"));
    if (program.isEmpty())
        return false;
    QProcess control;
    control.start(program, { QStringLiteral("-s"), QStringLiteral("unix:") + m_socket, QStringLiteral("suspend-sink"),
                             kSinkName, suspend ? QStringLiteral("1") : QStringLiteral("0") });
    // True only if pactl finished within five seconds, did not crash and returned 0.
    return control.waitForFinished(5000) && control.exitStatus() == QProcess::NormalExit && control.exitCode() == 0;
}
