#ifndef MVCLISTOPSIGNALS_H
#define MVCLISTOPSIGNALS_H

#include <QObject>

class QSocketNotifier;

// Turns SIGINT and SIGTERM into a Qt signal: the handler only writes a byte into a pipe, and
// the event loop reads it, so that stopping the conversions happens outside the handler.
class MvCliStopSignals : public QObject
{
    Q_OBJECT

public:
    explicit MvCliStopSignals(QObject* parent = nullptr);
    ~MvCliStopSignals() override;

    // False when the pipe or the handlers could not be set up.
    bool install();
    // The number of the last signal received; 0 before any.
    int lastSignal() const;

signals:
    void stopRequested();

private:
    void onReadable();

    QSocketNotifier* m_notifier = nullptr;
    int m_lastSignal = 0;
};

#endif // MVCLISTOPSIGNALS_H
