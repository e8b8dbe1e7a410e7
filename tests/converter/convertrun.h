#ifndef CONVERTRUN_H
#define CONVERTRUN_H

#include <QList>
#include <QObject>
#include <QStringList>

class MediaConverter;

// Everything a converter reports while it runs, in order, for a test to look at.
class ConvertRun : public QObject
{
    Q_OBJECT

public:
    explicit ConvertRun(MediaConverter* converter);

    // Starts the converter and waits for its stop; false when it never stops.
    bool startAndWait(int timeoutMs = 120000);
    bool waitForStop(int timeoutMs = 120000);

    bool stopped = false;
    bool error = false;
    bool canceled = false;
    int started = 0;
    int paused = 0;
    int pictures = 0;
    QList<int> progress;
    QStringList log;
    QStringList events;     // "started", "paused", "progress", "picture", "stopped"

    QString logText() const;

private:
    MediaConverter* m_converter;
};

#endif // CONVERTRUN_H
