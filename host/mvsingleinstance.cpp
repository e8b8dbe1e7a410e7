#include "host/mvsingleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

#include <unistd.h>

namespace {

// More than any command line carries; a longer message is not from this program.
const qint64 kMaxMessageBytes = 4 * 1024 * 1024;
const int kMaxPaths = 10000;
const int kReadTimeoutMs = 3000;
const char* const kMessageKind = "mvconverter-open";

} // namespace

MvSingleInstance::MvSingleInstance(const QString& name, QObject* parent)
    : QObject(parent)
    , m_name(name)
{
}

MvSingleInstance::~MvSingleInstance() = default;

// The window a start may hand its files to is one this user sees: the same user id, the same
// home (another HOME is another set of settings) and the same display. A start on another
// display, or on the offscreen platform, opens a window of its own.
QString MvSingleInstance::sessionKey()
{
    const QString platform = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::platformName()
        : QFile::decodeName(qgetenv("QT_QPA_PLATFORM"));
    const QString display = QFile::decodeName(qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                                                  ? qgetenv("DISPLAY")
                                                  : qgetenv("WAYLAND_DISPLAY"));
    return QStringLiteral("%1\n%2\n%3\n%4")
        .arg(uint(::getuid()))
        .arg(QDir::homePath(), platform, display);
}

// In the user's runtime folder, which only the user can reach: a socket in the shared temporary
// folder could be made first by someone else, who would then be sent the paths. The session
// goes into the name as a short hash, since a socket path has little room.
QString MvSingleInstance::defaultName()
{
    const QString session = QString::fromLatin1(
        QCryptographicHash::hash(sessionKey().toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime + QStringLiteral("/mvconverter-%1.socket").arg(session);
    return QStringLiteral("mvconverter-%1-%2").arg(uint(::getuid())).arg(session);
}

QByteArray MvSingleInstance::encode(const QStringList& paths)
{
    QJsonObject message;
    message.insert(QLatin1String("kind"), QLatin1String(kMessageKind));
    message.insert(QLatin1String("paths"), QJsonArray::fromStringList(paths));
    return QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
}

QStringList MvSingleInstance::usablePaths(const QByteArray& message)
{
    QStringList usable;
    if (message.size() > kMaxMessageBytes)
        return usable;
    const QJsonObject object = QJsonDocument::fromJson(message.trimmed()).object();
    if (object.value(QLatin1String("kind")).toString() != QLatin1String(kMessageKind))
        return usable;
    const QJsonArray paths = object.value(QLatin1String("paths")).toArray();
    for (int n = 0; n < paths.size() && n < kMaxPaths; ++n) {
        const QString path = paths.at(n).toString();
        // Only what names a file or folder on this machine: no schemes, no relative paths
        // (they would be taken from this process's folder), no control characters.
        if (path.isEmpty() || !QDir::isAbsolutePath(path) || path.startsWith(QLatin1Char(':')))
            continue;
        bool control = false;
        for (const QChar c : path)
            control = control || c.category() == QChar::Other_Control;
        if (control)
            continue;
        const QFileInfo info(path);
        if (!info.exists() || !(info.isFile() || info.isDir()))
            continue;
        const QString clean = QDir::cleanPath(info.absoluteFilePath());
        if (!usable.contains(clean))
            usable.append(clean);
    }
    return usable;
}

bool MvSingleInstance::forwardToRunning(const QStringList& paths, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QStringList absolute;
    for (const QString& path : paths)
        absolute.append(QFileInfo(path).absoluteFilePath());
    socket.write(encode(absolute));
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The running window says it took the message, so that a dying one does not lose files.
    if (!socket.waitForReadyRead(timeoutMs))
        return false;
    return socket.readAll().startsWith("ok");
}

bool MvSingleInstance::listen()
{
    if (m_server)
        return true;
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_name)) {
        // A socket left by a program that was killed: nobody answers on it.
        QLocalSocket probe;
        probe.connectToServer(m_name);
        if (probe.waitForConnected(500)) {
            delete server;
            return false;
        }
        QLocalServer::removeServer(m_name);
        if (!server->listen(m_name)) {
            qWarning("MvSingleInstance: cannot listen on \"%s\": %s", qUtf8Printable(m_name),
                     qUtf8Printable(server->errorString()));
            delete server;
            return false;
        }
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &MvSingleInstance::onNewConnection);
    return true;
}

bool MvSingleInstance::isListening() const
{
    return m_server && m_server->isListening();
}

void MvSingleInstance::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A client that never finishes its line is dropped, not waited for.
        QTimer::singleShot(kReadTimeoutMs, socket, [socket] { socket->abort(); });
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            if (buffer->size() > kMaxMessageBytes) {
                socket->abort();
                return;
            }
            if (!buffer->contains('\n'))
                return;
            const QStringList paths = usablePaths(buffer->left(buffer->indexOf('\n')));
            socket->write("ok\n");
            socket->flush();
            socket->disconnectFromServer();
            emit activationRequested();
            if (!paths.isEmpty())
                emit pathsReceived(paths);
        });
    }
}
