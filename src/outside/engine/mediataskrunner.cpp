#include "engine/mediataskrunner_p.h"

#include "engine/mediaconverttask_p.h"
#include "engine/mediaencoderoptions_p.h"
#include "engine/mediaoutputplan_p.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

// Below this a sound is silence: there is nothing to bring up.
constexpr double kSilentLoudness = -69.0;
// loudnorm's own bounds for its targets.
constexpr double kTruePeakTarget = -1.0;
constexpr double kLeastRangeTarget = 11.0;
constexpr double kMostRangeTarget = 20.0;
// How far an output made to a size may be from it before the second pass is run again, and
// how often.
constexpr double kSizeTolerance = 0.015;
constexpr int kSizeRetries = 2;
// The gate below the integrated loudness that the measurement counted from (EBU R128).
constexpr double kRelativeGate = 10.0;

QString number(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

MediaTaskRunner::MediaTaskRunner(const MediaConvertTask& task, const MediaConvertJob::Settings& settings,
                                 MediaConvertControl* control, const MediaConvertJob::Reports& reports)
    : m_task(task)
    , m_settings(settings)
    , m_control(control)
    , m_reports(reports)
{
}

MediaConvertJob::Result MediaTaskRunner::run()
{
    const MediaEncoderOptions asked(recordBytes(m_task.output().extraOptions).trimmed(), nullptr,
                                    nullptr, nullptr);
    MediaConvertJob::Settings settings = m_settings;
    if (asked.normalisesLoudness() && MediaOutputPlan::wantsAudio(m_task.output())) {
        const MediaConvertJob::Result measured = measureLoudness(asked.loudnessTarget(), &settings.audioFilter);
        if (measured != MediaConvertJob::Finished)
            return measured;
    }
    if (asked.targetSize() > 0)
        return runToSize(asked.targetSize(), settings);
    return runJob(m_task, settings);
}

MediaConvertJob::Outcome MediaTaskRunner::outcome() const
{
    return m_outcome;
}

MediaConvertJob::Result MediaTaskRunner::runJob(const MediaConvertTask& task,
                                                const MediaConvertJob::Settings& settings)
{
    MediaConvertJob job(task, settings, m_control, m_reports);
    const MediaConvertJob::Result result = job.run();
    if (result == MediaConvertJob::Redo) {
        // A cut that did not match its source after writing: the segment is encoded whole.
        MediaConvertJob::Settings encoding = settings;
        encoding.cutEncodingReason = job.cutEncodingReason();
        MediaConvertJob again(task, encoding, m_control, m_reports);
        const MediaConvertJob::Result redone = again.run();
        m_outcome = again.outcome();
        // An output whose cut was found wrong is no result to leave behind when its second
        // making does not finish.
        if (redone != MediaConvertJob::Finished && !job.rejectedOutput().isEmpty())
            QFile::remove(job.rejectedOutput());
        return redone;
    }
    m_outcome = job.outcome();
    return result;
}

// The output's own sound, as it will be (its channels, its rate, the volume edit), decoded
// through the meter into nothing.
MediaConvertJob::Result MediaTaskRunner::measureLoudness(double target, QString* filter)
{
    COOutput measuring = m_task.output();
    measuring.audioOnly = 1;
    copyRecordString(measuring.formatName, "null");
    copyRecordString(measuring.audioCodecName, "pcm_f32le");
    measuring.audioParam1 = 0;
    // Kept so that the sound is decoded even where it could be copied.
    copyRecordString(measuring.extraOptions, "-loudness " + number(target).toLatin1());
    const std::unique_ptr<MediaConvertTask> task = m_task.withOutput(measuring);
    if (!task)
        return runJob(m_task, m_settings);
    MediaConvertJob::Settings settings = m_settings;
    settings.scratch = true;
    settings.audioFilter = QStringLiteral("ebur128=peak=true:metadata=1");
    log(tr("Measuring the loudness of the sound (EBU R128)."));
    const MediaConvertJob::Result result = runJob(*task, settings);
    if (result != MediaConvertJob::Finished)
        return result;
    if (!m_outcome.measured || m_outcome.integrated < kSilentLoudness) {
        log(tr("The sound is silent; its loudness is left as it is."));
        return result;
    }
    log(tr("Measured %1 LUFS integrated, %2 LU range, %3 dBTP true peak; normalising to %4 LUFS.")
            .arg(number(m_outcome.integrated), number(m_outcome.range), number(m_outcome.truePeak),
                 number(target)));
    *filter = normaliserFor(target, m_outcome);
    return result;
}

QString MediaTaskRunner::normaliserFor(double target, const MediaConvertJob::Outcome& measured)
{
    const double range = std::clamp(measured.range + 1.0, kLeastRangeTarget, kMostRangeTarget);
    return QStringLiteral("loudnorm=I=%1:TP=%2:LRA=%3:measured_I=%4:measured_LRA=%5:measured_TP=%6:"
                          "measured_thresh=%7:linear=true")
        .arg(number(target), number(kTruePeakTarget), number(range), number(measured.integrated),
             number(std::clamp(measured.range, 0.0, 99.0)), number(std::clamp(measured.truePeak, -99.0, 99.0)),
             number(std::max(-99.0, measured.integrated - kRelativeGate)));
}

// The first pass writes to scratch: the encoder keeps its statistics of the picture, and the
// file tells how much the sound and the container take. The second pass gives the video what
// is left. An encoder without passes gets its rate corrected by what it made of the first.
MediaConvertJob::Result MediaTaskRunner::runToSize(qint64 bytes, MediaConvertJob::Settings settings)
{
    // Only a video's rate can be chosen for a size; a sound's is its encoder's.
    if (!MediaOutputPlan::wantsVideo(m_task.output())) {
        log(tr("The output has no video; its size follows from the sound's bit rate."));
        return runJob(m_task, settings);
    }
    const QTemporaryDir passes(QDir::tempPath() + QStringLiteral("/mvconverter-passes-XXXXXX"));
    const QByteArray logFile = QFile::encodeName(passes.filePath(QStringLiteral("video.log")));
    if (!passes.isValid() || logFile.contains(':')) {
        log(tr("No folder for the passes' statistics can be made; the output is made to size in one pass."));
        settings.targetSize = bytes;
        return runJob(m_task, settings);
    }
    MediaConvertJob::Settings first = settings;
    first.scratch = true;
    first.pass = 1;
    first.passLogFile = logFile;
    first.targetSize = bytes;
    log(tr("First pass, for an output of %1 bytes.").arg(bytes));
    MediaConvertJob::Result result = runJob(m_task, first);
    if (result != MediaConvertJob::Finished)
        return result;
    const MediaConvertJob::Outcome learnt = m_outcome;
    MediaConvertJob::Settings second = settings;
    second.pass = 2;
    second.passLogFile = logFile;
    if (learnt.videoEncoded && learnt.videoBytes > 0 && learnt.seconds > 0.0) {
        const qint64 videoBytes = std::max<qint64>(bytes / 20, bytes - (learnt.fileBytes - learnt.videoBytes));
        const int64_t firstRate = MediaConvertJob::videoRateFor(bytes, learnt.seconds, learnt.audioBitRate);
        second.videoBitRate = learnt.twoPassVideo
            ? int64_t(double(videoBytes) * 8.0 / learnt.seconds)
            : int64_t(double(firstRate) * double(videoBytes) / double(learnt.videoBytes));
    } else {
        second.targetSize = bytes;
    }
    log(tr("Second pass, video at %1 kbit/s.").arg(second.videoBitRate / 1000));
    result = runJob(m_task, second);
    // On a short or uneven source the encoder can miss its rate: the same statistics are
    // used again with the rate corrected by what it made of it.
    for (int retry = 0; retry < kSizeRetries && result == MediaConvertJob::Finished
                        && second.videoBitRate > 0 && m_outcome.videoBytes > 0
                        && std::abs(double(m_outcome.fileBytes - bytes)) > double(bytes) * kSizeTolerance;
         ++retry) {
        const qint64 videoBytes = std::max<qint64>(bytes / 20, bytes - (m_outcome.fileBytes - m_outcome.videoBytes));
        log(tr("The output is %1 bytes; %2 were asked for.").arg(m_outcome.fileBytes).arg(bytes));
        second.videoBitRate = int64_t(double(second.videoBitRate) * double(videoBytes) / double(m_outcome.videoBytes));
        log(tr("Second pass again, video at %1 kbit/s.").arg(second.videoBitRate / 1000));
        result = runJob(m_task, second);
    }
    if (result == MediaConvertJob::Finished)
        log(tr("The output is %1 bytes; %2 were asked for.").arg(m_outcome.fileBytes).arg(bytes));
    return result;
}

void MediaTaskRunner::log(const QString& line)
{
    if (m_reports.log)
        m_reports.log(line);
}
