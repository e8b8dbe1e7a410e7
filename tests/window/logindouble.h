#ifndef LOGINDOUBLE_H
#define LOGINDOUBLE_H

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>
#include <QStringList>

// Answers on a test bus as the machine's login manager would, and keeps what it was asked.
// Every lock it hands out is the write end of a pipe whose read end it keeps: once the holder
// has closed the lock, the pipe says so.
class LoginDouble : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    LoginDouble();
    ~LoginDouble() override;

    // Registers the service and its object on bus; false when the name is taken.
    bool registerOn(QDBusConnection bus);
    // Forgets the calls and the lock, answers "yes" again.
    void reset();
    // What CanSuspend and CanPowerOff answer.
    void setAnswer(const QString& answer);

    // The methods called, in order: "Inhibit sleep:idle block", "CanSuspend", "Suspend false".
    QStringList calls() const;
    int callCount(const QString& call) const;
    // The last lock handed out is open on the holder's side.
    bool lockOpen() const;
    // A lock was handed out, and every one has been closed since.
    bool locksClosed() const;

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why,
                                    const QString& mode);
    QString CanSuspend();
    QString CanPowerOff();
    void Suspend(bool interactive);
    void PowerOff(bool interactive);

private:
    static bool isClosed(int readEnd);
    void closeReadEnds();

    QStringList m_calls;
    QString m_answer;
    QList<int> m_readEnds;
};

#endif // LOGINDOUBLE_H
