/*
 * Reads a source on a worker thread for its key frames, film strip and waveform, and hands each
 * result to the receiver's thread as a queued call that emits the signal. Each accepted start()
 * makes a fresh Run, held both by m_run and by its worker. The worker goes by its own pointer and
 * leaves m_run alone, which has no lock: start() and cancel() belong on the receiver's thread,
 * where the queued calls read it.
 */
#include "engine/mediasourcesummarizer.h"

#include "engine/mediaconvertcontrol_p.h"
#include "engine/mediafilmstripmaker_p.h"
#include "engine/mediakeyframescan_p.h"
#include "engine/mediarecords.h"
#include "engine/mediawaveformmaker_p.h"

#include <QFuture>
#include <QMetaObject>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

struct MediaSourceSummarizer::Run
{
    CIInput input;
    int pictureCount = 0;
    int pictureHeight = 0;
    MediaConvertControl control;
    QFuture<void> future;
};

MediaSourceSummarizer::MediaSourceSummarizer(QObject* parent)
    : QObject(parent)
{
}

MediaSourceSummarizer::~MediaSourceSummarizer()
{
    // The worker holds a plain pointer to this object, so it has to end before the object does.
    cancel();
}

bool MediaSourceSummarizer::start(const CIInput& input, int pictureCount, int pictureHeight)
{
    // Checked before cancel(), so a refused call leaves a run in progress untouched.
    if (pictureCount <= 0 || pictureHeight <= 0)
        return false;
    cancel();
    auto run = std::make_shared<Run>();
    run->input = input;
    run->pictureCount = pictureCount;
    run->pictureHeight = pictureHeight;
    m_run = run;
    // The run is shared with its thread, so that its record and control outlive neither; the
    // receiver is followed only while it is this run's.
    run->future = QtConcurrent::run([run, this]() { summarize(run, this); });
    return true;
}

void MediaSourceSummarizer::cancel()
{
    if (!m_run)
        return;
    // The flag comes before the wait, which would otherwise last until the whole source is read.
    // The reset then makes reports still queued fail their comparison with m_run.
    m_run->control.cancel();
    m_run->future.waitForFinished();
    m_run.reset();
}

bool MediaSourceSummarizer::isRunning() const
{
    // Can turn false before finished() arrives, since the last reports may still be queued when
    // the worker returns.
    return m_run && !m_run->future.isFinished();
}

// The reports are posted to the receiver's thread and run there only while the run that made
// them is still the receiver's: a cancelled run's late reports are dropped. The receiver lives
// while this runs (its end waits for it); a report may arrive after both.
void MediaSourceSummarizer::summarize(const std::shared_ptr<Run>& run,
                                      MediaSourceSummarizer* receiver)
{
    // Weak, so that a queued report does not keep a dropped Run alive.
    const std::weak_ptr<Run> made = run;
    auto post = [&run, made, receiver](auto report) {
        if (run->control.isCanceled())
            return;
        const QPointer<MediaSourceSummarizer> guard(receiver);
        QMetaObject::invokeMethod(receiver, [guard, made, report]() {
            const std::shared_ptr<Run> still = made.lock();
            if (guard && still && guard->m_run == still && !still->control.isCanceled())
                report(guard.data());
        }, Qt::QueuedConnection);
    };
    // Stays here: a strip or waveform that fails just sends no signal, while the key frames are
    // posted even when the list is empty.
    QString error;
    const bool video = run->input.mediaInfo.hasVideo != 0;
    if (video) {
        const QVector<double> keys = MediaKeyFrameScan::times(run->input, &run->control, &error);
        post([keys](MediaSourceSummarizer* to) { emit to->keyFramesReady(keys); });
        QVector<double> times;
        QList<QImage> pictures;
        if (MediaFilmstripMaker::make(run->input, run->pictureCount, run->pictureHeight,
                                      &run->control, &times, &pictures, &error))
            post([times, pictures](MediaSourceSummarizer* to) {
                emit to->filmstripReady(times, pictures);
            });
    }
    if (run->input.mediaInfo.audioStreamCount > 0) {
        double bucket = 0.0;
        QVector<float> peaks;
        if (MediaWaveformMaker::make(run->input, &run->control, &bucket, &peaks, &error))
            post([bucket, peaks](MediaSourceSummarizer* to) { emit to->waveformReady(bucket, peaks); });
    }
    // Posted last, and queued calls to one receiver keep their order, so it follows the results,
    // also when some failed.
    post([](MediaSourceSummarizer* to) { emit to->finished(); });
}

QVector<double> MediaSourceSummarizer::keyFrameTimes(const CIInput& input, QString* error)
{
    // Nothing else can reach this control, so the call blocks until the scan ends by itself.
    MediaConvertControl control;
    return MediaKeyFrameScan::times(input, &control, error);
}

bool MediaSourceSummarizer::filmstrip(const CIInput& input, int count, int height,
                                      QVector<double>* times, QList<QImage>* pictures,
                                      QString* error)
{
    MediaConvertControl control;
    return MediaFilmstripMaker::make(input, count, height, &control, times, pictures, error);
}

bool MediaSourceSummarizer::waveform(const CIInput& input, double* bucketSeconds,
                                     QVector<float>* peaks, QString* error)
{
    MediaConvertControl control;
    return MediaWaveformMaker::make(input, &control, bucketSeconds, peaks, error);
}
