#ifndef MVSYSTEMPOWER_H
#define MVSYSTEMPOWER_H

#include "host/mvdbuslink.h"

#include <QObject>
#include <QString>

// Suspends or powers off the machine through the login manager on the system bus, after
// asking it whether this user may. Every call is answered by a signal; none waits.
class MvSystemPower : public QObject
{
    Q_OBJECT

public:
    enum Action { Action_Suspend, Action_PowerOff };
    Q_ENUM(Action)

    static const char* const defaultService;

    explicit MvSystemPower(QObject* parent = nullptr);
    ~MvSystemPower() override;

    // Empty: the system bus.
    void setBusAddress(const QString& address);
    void setService(const QString& service);

    // Answered by checked.
    void check(Action action);
    // Answered by failed when the login manager refuses or cannot be reached.
    void perform(Action action);

signals:
    // why says, when not allowed, what stands in the way.
    void checked(MvSystemPower::Action action, bool allowed, const QString& why);
    void failed(MvSystemPower::Action action, const QString& why);

private:
    QDBusMessage managerCall(const QString& method) const;
    QString refusal(Action action, const QString& answer) const;

    MvDBusLink m_link;
    QString m_service;
};

#endif // MVSYSTEMPOWER_H
