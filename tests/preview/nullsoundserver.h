#ifndef NULLSOUNDSERVER_H
#define NULLSOUNDSERVER_H

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A private sound server with one sink that plays into nothing, so that the preview's path
// with a sound device runs on machines without one (servers, CI). Its socket lives in a
// temporary folder; nothing of the user's sound setup is touched. The process is ended with
// the object.
class NullSoundServer
{
public:
    NullSoundServer();
    ~NullSoundServer();
    NullSoundServer(const NullSoundServer&) = delete;
    NullSoundServer& operator=(const NullSoundServer&) = delete;

    // Starts the server and points this process's sound clients at it; false with the reason
    // when the server program is missing or does not come up. Before the first use of a
    // sound device in the process.
    bool start(QString* reason);
    // A suspended sink takes streams but plays nothing, as a stuck device does.
    bool suspendSink(bool suspend);

private:
    QTemporaryDir m_folder;
    QProcess m_server;
    QString m_socket;
};

#endif // NULLSOUNDSERVER_H
