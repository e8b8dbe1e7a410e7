#ifndef MVSINGLEINSTANCE_H
#define MVSINGLEINSTANCE_H

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

// One window per user, home and display: a second start hands its files to the window already open and ends.
// What arrives over the socket is treated as outside input: only paths of existing local files
// and folders are passed on.
class MvSingleInstance : public QObject
{
    Q_OBJECT

public:
    // A name of the current user's own; tests pass another.
    explicit MvSingleInstance(const QString& name = defaultName(), QObject* parent = nullptr);
    ~MvSingleInstance() override;

    static QString defaultName();
    // What makes two starts share a window: user id, home, platform and display.
    static QString sessionKey();

    // True when a running instance took the paths: this process should end.
    bool forwardToRunning(const QStringList& paths, int timeoutMs = 2000);
    // Starts answering later starts; false when the name cannot be taken.
    bool listen();
    bool isListening() const;

    // The paths of a message that may be used: absolute, existing, local. Exposed for tests.
    static QStringList usablePaths(const QByteArray& message);
    static QByteArray encode(const QStringList& paths);

signals:
    void pathsReceived(const QStringList& paths);
    void activationRequested();

private:
    void onNewConnection();

    QString m_name;
    QLocalServer* m_server = nullptr;
};

#endif // MVSINGLEINSTANCE_H
