#ifndef MEDIASOURCESUMMARIZER_H
#define MEDIASOURCESUMMARIZER_H

#include "engine/mediaengineglobal.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

#include <memory>

struct CIInput;
class MediaConvertControl;

// What a time line of a source draws beside it: where its key frames are, a strip of its
// pictures and its sound's loudness. The whole source counts, whatever the record's trim;
// disc titles and playlists as well as files.
//
// start() reads the source on a thread of its own, in that order: keyFramesReady first (the
// quickest), then filmstripReady, then waveformReady, each once and only for what the source
// has (no picture: no key frames and no strip; no sound: no waveform), then finished(). The
// reports arrive through the event loop of the summarizer's thread; none arrives after
// cancel() or the summarizer's end, which wait for the thread. The static calls do the same
// work on the calling thread.
class MEDIAENGINE_EXPORT MediaSourceSummarizer : public QObject
{
    Q_OBJECT

public:
    explicit MediaSourceSummarizer(QObject* parent = nullptr);
    ~MediaSourceSummarizer() override;

    // The record is copied. pictureCount pictures pictureHeight high make the strip. A run
    // still going is cancelled first. False when count or height is not positive.
    bool start(const CIInput& input, int pictureCount, int pictureHeight);
    void cancel();
    bool isRunning() const;

    // Seconds on the source's time line (0: where it starts), ascending; empty, with the
    // reason, when the source cannot be read or has no video. Packets only, nothing decoded.
    static QVector<double> keyFrameTimes(const CIInput& input, QString* error);
    // count pictures spread evenly from the start, each decoded exactly at its time, with the
    // times their own time stamps give.
    static bool filmstrip(const CIInput& input, int count, int height, QVector<double>* times,
                          QList<QImage>* pictures, QString* error);
    // peaks[i]: the loudest sample (0..1) from i * bucketSeconds to (i + 1) * bucketSeconds.
    static bool waveform(const CIInput& input, double* bucketSeconds, QVector<float>* peaks,
                         QString* error);

signals:
    void keyFramesReady(const QVector<double>& seconds);
    void filmstripReady(const QVector<double>& seconds, const QList<QImage>& pictures);
    void waveformReady(double bucketSeconds, const QVector<float>& peaks);
    void finished();

private:
    struct Run;
    static void summarize(const std::shared_ptr<Run>& run, MediaSourceSummarizer* receiver);

    std::shared_ptr<Run> m_run;
};

#endif // MEDIASOURCESUMMARIZER_H
