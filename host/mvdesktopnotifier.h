#ifndef MVDESKTOPNOTIFIER_H
#define MVDESKTOPNOTIFIER_H

#include "host/mvdbuslink.h"

#include <QObject>
#include <QString>

// Notices on the desktop through its notification service on the session bus. Where there is
// no bus or no such service nothing is shown and nothing goes wrong: the window says the same.
class MvDesktopNotifier : public QObject
{
    Q_OBJECT

public:
    static const char* const defaultService;

    explicit MvDesktopNotifier(QObject* parent = nullptr);
    ~MvDesktopNotifier() override;

    // Empty: the session bus.
    void setBusAddress(const QString& address);
    void setService(const QString& service);

    void notify(const QString& summary, const QString& body);

private:
    void sayUnreachableOnce(const QString& why);

    MvDBusLink m_link;
    QString m_service;
    bool m_saidUnreachable = false;
};

#endif // MVDESKTOPNOTIFIER_H
