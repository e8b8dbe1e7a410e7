#ifndef MEDIATASKRUNNER_P_H
#define MEDIATASKRUNNER_P_H

#include "engine/mediaconvertjob_p.h"

#include <QCoreApplication>
#include <QString>

class MediaConvertControl;
class MediaConvertTask;

// Runs one task as its output asks: in one go, or in steps when the output names a size (a
// first pass the encoder learns from, written to scratch, then the real one) or a loudness
// (the sound measured over the whole output first, then normalised to it with the measured
// values, as loudnorm takes them).
class MediaTaskRunner
{
    Q_DECLARE_TR_FUNCTIONS(MediaTaskRunner)

public:
    MediaTaskRunner(const MediaConvertTask& task, const MediaConvertJob::Settings& settings,
                    MediaConvertControl* control, const MediaConvertJob::Reports& reports);

    MediaConvertJob::Result run();
    // Of the last step, which wrote the output.
    MediaConvertJob::Outcome outcome() const;

    // The loudnorm filter that brings a sound measured as measured to target LUFS.
    static QString normaliserFor(double target, const MediaConvertJob::Outcome& measured);

private:
    MediaConvertJob::Result measureLoudness(double target, QString* filter);
    MediaConvertJob::Result runToSize(qint64 bytes, MediaConvertJob::Settings settings);
    MediaConvertJob::Result runJob(const MediaConvertTask& task, const MediaConvertJob::Settings& settings);
    void log(const QString& line);

    const MediaConvertTask& m_task;
    MediaConvertJob::Settings m_settings;
    MediaConvertControl* m_control;
    MediaConvertJob::Reports m_reports;
    MediaConvertJob::Outcome m_outcome;
};

#endif // MEDIATASKRUNNER_P_H
