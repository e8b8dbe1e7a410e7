#ifndef PREVIEWRUN_H
#define PREVIEWRUN_H

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class MediaPreviewer;

// Drives a ready previewer (Init done) the way a person does and records what it shows: the
// times of the source pictures it presents, and how a preview ended.
class PreviewRun
{
public:
    explicit PreviewRun(MediaPreviewer* previewer);

    // Plays until the pictures shown span seconds, or the preview ends, or timeoutMs pass;
    // then pauses. The times of the pictures shown meanwhile, in order.
    QList<double> playFor(double seconds, int timeoutMs = 15000);
    // Seeks and waits until the picture there is shown; false when it is not within timeoutMs.
    // shown: the time of the last picture shown.
    bool seekTo(double seconds, double* shown, int timeoutMs = 10000);
    // One frame on, paused; false when no new picture comes within timeoutMs.
    bool step(double* shown, int timeoutMs = 10000);
    // Waits until the preview ends; false when it goes on past timeoutMs.
    bool waitForStop(int timeoutMs);

    // What the previewer reported since this run began.
    bool stopped() const { return m_stops > 0; }
    bool stoppedWithError() const { return m_error; }
    QStringList log() const { return m_log; }

    // The middle one of the steps between consecutive times; 0 for fewer than two.
    static double medianStep(const QList<double>& times);
    static bool rising(const QList<double>& times);

private:
    bool waitFor(const std::function<bool()>& done, int timeoutMs) const;

    MediaPreviewer* m_previewer;
    QList<double> m_times;
    int m_seeksDone = 0;
    int m_stops = 0;
    bool m_error = false;
    QStringList m_log;
};

#endif // PREVIEWRUN_H
