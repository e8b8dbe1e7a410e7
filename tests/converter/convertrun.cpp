/*
 * Records the signals of one converter in counters, lists and flags, and waits for its end by
 * running the event loop. The recorder is a child of the converter and is deleted with it at the
 * latest. It must exist before Start, or early signals are missed.
 */
#include "convertrun.h"

#include "engine/mediaconverter.h"

#include <QtTest>

ConvertRun::ConvertRun(MediaConverter* converter)
    : QObject(converter)
    , m_converter(converter)
{
    connect(converter, &MediaConverter::convertStarted, this, [this] {
        ++started;
        events << QStringLiteral("started");
    });
    connect(converter, &MediaConverter::convertPaused, this, [this] {
        ++paused;
        events << QStringLiteral("paused");
    });
    connect(converter, &MediaConverter::progressChanged, this, [this](int seconds) {
        progress << seconds;
        events << QStringLiteral("progress");
    });
    connect(converter, &MediaConverter::gotOutputPicture, this, [this] {
        ++pictures;
        events << QStringLiteral("picture");
    });
    connect(converter, &MediaConverter::gotOutputLog, this, [this](const QString& line) {
        log << line;
    });
    connect(converter, &MediaConverter::convertStopped, this, [this](bool bError, bool bCanceled) {
        stopped = true;
        error = bError;
        canceled = bCanceled;
        events << QStringLiteral("stopped");
    });
}

bool ConvertRun::startAndWait(int timeoutMs)
{
    // A refused start returns at once, as no stop signal would follow.
    if (!m_converter->Start())
        return false;
    return waitForStop(timeoutMs);
}

bool ConvertRun::waitForStop(int timeoutMs)
{
    // Signals queued from another thread arrive only while events are processed, so the wait must
    // not simply sleep. A stop already recorded returns true without waiting.
    QDeadlineTimer deadline(timeoutMs);
    while (!stopped && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return stopped;
}

QString ConvertRun::logText() const
{
    return log.join(QLatin1Char('\n'));
}
