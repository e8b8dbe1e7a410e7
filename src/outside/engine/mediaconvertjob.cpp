#include "engine/mediaconvertjob_p.h"

#include "engine/mediaconvertcontrol_p.h"
#include "engine/mediaconverttask_p.h"
#include "engine/mediadecodepump_p.h"
#include "engine/mediafilterbuilder.h"
#include "engine/mediafiltergraph_p.h"
#include "engine/mediahdr_p.h"
#include "engine/mediainputpart_p.h"
#include "engine/mediaoutputplan_p.h"
#include "engine/mediaoutputwriter_p.h"
#include "engine/mediarotation_p.h"
#include "engine/mediacutcheck_p.h"
#include "engine/mediasmartcut_p.h"
#include "engine/mediasourcetags_p.h"
#include "engine/mediasubtitleburn_p.h"
#include "engine/mediasubtitlepictures_p.h"
#include "engine/mediatrackcoder_p.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libavutil/samplefmt.h>
}

namespace {

constexpr int kProgressIntervalMs = 250;
constexpr int kPictureIntervalMs = 100;
// A step between neighbouring frames longer than this is a broken time stamp, not a pause in
// the picture: the rate filter would fill it with copies of one frame.
constexpr double kMaxTimestampStepSeconds = 60.0;
// A part that ends this much before its length (the longer of the two) was cut short.
constexpr double kShortSourceSeconds = 0.5;
constexpr double kShortSourceShare = 0.02;
const QSize kDefaultPreviewBox(400, 300);

QString errorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof(text));
    return QString::fromUtf8(text);
}

QString seconds(double value)
{
    return QString::number(value, 'f', 6);
}

bool sameFile(const QString& first, const QString& second)
{
    const QFileInfo a(first);
    const QFileInfo b(second);
    if (a.exists() && b.exists())
        return a.canonicalFilePath() == b.canonicalFilePath();
    return QDir::cleanPath(a.absoluteFilePath()) == QDir::cleanPath(b.absoluteFilePath());
}

// The filters that cut a part out of its source and start its time line at zero. length 0:
// to the end of the source.
QString timingFilters(bool video, double start, double length, bool trimmed, bool padToLength)
{
    const QString prefix = video ? QString() : QStringLiteral("a");
    QStringList filters;
    if (trimmed) {
        filters << QStringLiteral("%1trim=start=%2:end=%3")
                       .arg(prefix, seconds(start), seconds(start + length));
    }
    if (start != 0.0)
        filters << QStringLiteral("%1setpts=PTS-%2/TB").arg(prefix, seconds(start));
    // Merged parts follow each other on one time line: each must fill its length exactly.
    if (padToLength && !video && length > 0.0) {
        filters << QStringLiteral("apad=whole_dur=%1").arg(seconds(length))
                << QStringLiteral("atrim=end=%1").arg(seconds(length));
    }
    return filters.join(QLatin1Char(','));
}

// How long a decoded picture stays, in its stream's time base.
int64_t frameDuration(const AVFrame* frame, const MediaInputPart& part)
{
    if (frame->pkt_duration > 0)
        return frame->pkt_duration;
    const AVRational rate = part.videoFrameRate();
    if (rate.num <= 0)
        return 0;
    return av_rescale_q(1, av_inv_q(rate), part.videoStream()->time_base);
}

int64_t sampleDuration(const AVFrame* frame, const MediaInputPart& part)
{
    if (frame->sample_rate <= 0)
        return 0;
    return av_rescale_q(frame->nb_samples, AVRational{ 1, frame->sample_rate },
                        part.audioStream()->time_base);
}

QSize previewSizeFor(const QSize& wanted, const AVFrame* frame)
{
    if (!wanted.isEmpty())
        return wanted;
    return QSize(frame->width, frame->height).scaled(kDefaultPreviewBox, Qt::KeepAspectRatio);
}

} // namespace

MediaConvertJob::MediaConvertJob(const MediaConvertTask& task, const Settings& settings,
                                 MediaConvertControl* control, const Reports& reports)
    : m_task(task)
    , m_settings(settings)
    , m_control(control)
    , m_reports(reports)
{
}

MediaConvertJob::~MediaConvertJob()
{
    // The filters and the writer go before the frames they may still reference.
    m_videoFilters.reset();
    m_subtitlePictures.reset();
    m_audioFilters.reset();
    m_partCuts.clear();
    m_writer.reset();
    av_frame_free(&m_filtered);
    av_frame_free(&m_decoded);
    av_packet_free(&m_packet);
}

// The media loop: open each input, open the output once, build the filter graphs, then
// decode -> filter -> encode -> write, flush, and the trailer.
MediaConvertJob::Result MediaConvertJob::run()
{
    m_progressClock.start();
    m_pictureClock.start();
    m_packet = av_packet_alloc();
    m_decoded = av_frame_alloc();
    m_filtered = av_frame_alloc();
    if (!m_packet || !m_decoded || !m_filtered)
        return fail(tr("Out of memory."));
    if (!checkPaths())
        return Failed;
    if (!openOutput())
        return m_control->isCanceled() ? Canceled : Failed;
    if (m_control->isCanceled())
        return Canceled;

    for (int index = 0; index < m_task.inputCount(); ++index) {
        MediaInputPart& part = *m_parts[size_t(index)];
        QString error;
        if (!part.openDecoders(!m_plan->videoCopySource, !m_plan->audioCopySource,
                               m_settings.threadCount, &error))
            return fail(error);
        m_smartCut = nullptr;
        if (size_t(index) < m_partCuts.size()) {
            m_smartCut = m_partCuts[size_t(index)].cut.get();
            m_partCuts[size_t(index)].outputStart = m_partOffset;
        }
        const Result result = convertPart(part, index);
        if (result != Finished)
            return result;
        // A part cut at its exact pictures fills its known length; else a copied part ends where
        // its last picture does, which may be a little past its length: the next one starts
        // after it.
        const bool filled = m_smartCut && part.length() > 0.0;
        m_partOffset = filled ? m_partOffset + part.length() : std::max(m_partOffset + part.length(), m_copiedEnd);
        // Its decoders and files are not needed any more; the first part's streams stay, for
        // the plan and the further tracks describe the output by them.
        if (index == 0)
            part.closeDecoders();
        else
            m_parts[size_t(index)].reset();
    }

    QString error;
    if (!m_writer->finish(&error))
        return m_control->isCanceled() ? Canceled : fail(error);
    m_outcome.writingSeconds = m_writer->secondsSinceFirstPacket();
    m_outcome.steadySeconds = m_writer->steadySeconds();
    m_outcome.steadyVideoPackets = m_writer->steadyVideoPackets();
    m_outcome.videoPackets = m_writer->videoPackets();
    m_outcome.fileBytes = m_writer->fileBytes();
    m_outcome.packetBytes = m_writer->packetBytes();
    m_outcome.videoBytes = m_writer->videoBytes();
    m_outcome.firstVideoPacketBytes = m_writer->firstVideoPacketBytes();
    m_outcome.seconds = m_partOffset;
    if (m_settings.scratch)
        return Finished;
    reportProgress(m_partOffset, true);
    log(tr("Finished \"%1\".").arg(QDir::toNativeSeparators(m_outputPath)));
    if (!m_partCuts.empty() && !checkCut()) {
        m_rejectedOutput = m_outputPath;
        return Redo;
    }
    return Finished;
}

QString MediaConvertJob::rejectedOutput() const
{
    return m_rejectedOutput;
}

QString MediaConvertJob::cutEncodingReason() const
{
    return m_cutEncodingReason;
}

// The output's pictures at each part's cut, at the join of coded and copied pictures on either
// side, and at the part's end, against the source's at the same times.
bool MediaConvertJob::checkCut()
{
    const MediaInputPart& part = *m_parts.front();
    std::vector<MediaCutCheck::Point> points;
    int coded = 0;
    // The output's times count from its first picture, which may lie a little after the first
    // cut.
    const PartCut& lead = m_partCuts.front();
    const double firstShown = lead.cut->firstPts() == AV_NOPTS_VALUE
        ? 0.0 : (lead.cut->firstPts() - lead.partStart) * av_q2d(lead.timeBase);
    for (const PartCut& partCut : m_partCuts) {
        addCutPoints(partCut, firstShown, &points);
        coded += partCut.cut->codedPictures();
    }
    const QString source = MediaInputPart::localPath(recordString(part.record().filePath));
    const QString mismatch = MediaCutCheck::mismatch(source, m_outputPath, points);
    QString note;
    if (mismatch.isEmpty()) {
        note = tr("The cut of \"%1\" is frame-exact: %2 pictures coded again, the others copied.")
                   .arg(part.sourcePath())
                   .arg(coded);
    } else {
        m_cutEncodingReason = tr("its cut did not match the source after writing");
        note = tr("The cut of \"%1\" did not match its source (%2): its segment is re-encoded.")
                   .arg(part.sourcePath(), mismatch);
    }
    log(note);
    // A cut that passed is news, not a warning.
    const std::function<void(const QString&)>& report = mismatch.isEmpty() ? m_reports.remark : m_reports.note;
    if (report)
        report(note);
    return m_cutEncodingReason.isEmpty();
}

// A part's first picture, the copied key frame after the coded ones, the first coded picture
// of its end and its last, each where the part placed it on the output's time line. A copied
// key frame after coded pictures is looked at where it is, after a seek: it carries the
// parameter sets it is decoded with.
void MediaConvertJob::addCutPoints(const PartCut& partCut, double firstShown,
                                   std::vector<MediaCutCheck::Point>* points)
{
    const MediaSmartCut& cut = *partCut.cut;
    if (cut.firstPts() == AV_NOPTS_VALUE)
        return;
    const double base = av_q2d(partCut.timeBase);
    const std::map<int64_t, std::vector<uint8_t>>& known = cut.sourcePictures();
    const auto add = [&](int64_t pts) {
        if (pts == AV_NOPTS_VALUE)
            return;
        const auto found = known.find(pts);
        const double output = partCut.outputStart + (pts - partCut.partStart) * base - firstShown;
        points->push_back(MediaCutCheck::Point{ pts * base, output,
                                                found == known.end() ? std::vector<uint8_t>() : found->second });
    };
    add(cut.firstPts());
    add(cut.joinPts());
    add(cut.tailPts());
    const int64_t last = cut.lastPts();
    if (last != cut.firstPts() && last != cut.joinPts() && last != cut.tailPts())
        add(last);
}

// The container takes a little of every file; the rest is the video's.
int64_t MediaConvertJob::videoRateFor(qint64 bytes, double seconds, int64_t audioBitRate)
{
    constexpr double kContainerShare = 0.01;
    constexpr int64_t kLowestVideoRate = 16000;
    if (seconds <= 0.0)
        return kLowestVideoRate;
    const double total = double(bytes) * 8.0 * (1.0 - kContainerShare) / seconds;
    return std::max<int64_t>(kLowestVideoRate, int64_t(total) - audioBitRate);
}

MediaConvertJob::Outcome MediaConvertJob::outcome() const
{
    return m_outcome;
}

namespace {

// Where a part's chapters are read from on its main file's time line.
double chapterStartOf(const MediaInputPart& part)
{
    if (!part.isTrimmed())
        return part.fileStart();
    return part.videoStream() ? part.videoStart() : part.audioStart();
}

// The first part speaks for the output with its tags; the chapters of joined parts follow each
// other as the parts do.
MediaOutputWriter::HeaderHook sourceTagsOf(const std::vector<std::unique_ptr<MediaInputPart>>& parts)
{
    const MediaInputPart& part = *parts.front();
    const AVFormatContext* main = part.mainFormat();
    const auto indexIn = [main](const AVStream* stream) {
        if (!main || !stream || stream->index < 0 || unsigned(stream->index) >= main->nb_streams)
            return -1;
        // A stream of an extra file (a chosen audio file) says nothing about the main one.
        return main->streams[stream->index] == stream ? stream->index : -1;
    };
    const double length = part.isTrimmed() ? part.length() : -1.0;
    auto tags = std::make_shared<MediaSourceTags>();
    const bool merged = parts.size() > 1;
    tags->take(main, indexIn(part.videoStream()), indexIn(part.audioStream()), chapterStartOf(part), length,
               !merged);
    double offset = 0.0;
    for (size_t index = 0; merged && index < parts.size(); ++index) {
        const MediaInputPart& each = *parts[index];
        tags->addChapters(each.mainFormat(), chapterStartOf(each), each.length(), offset);
        offset += each.length();
    }
    return [tags](AVFormatContext* output, AVStream* video, AVStream* audio) {
        tags->apply(output, video, audio);
    };
}

} // namespace

bool MediaConvertJob::checkPaths()
{
    const QString output = MediaInputPart::localPath(recordString(m_task.output().filePath));
    if (output.isEmpty()) {
        fail(tr("The output \"%1\" is not a file.").arg(recordString(m_task.output().filePath)));
        return false;
    }
    const QFileInfo info(output);
    if (info.isDir()) {
        fail(tr("The output \"%1\" is a folder.").arg(QDir::toNativeSeparators(output)));
        return false;
    }
    m_outputPath = info.absoluteFilePath();
    for (int i = 0; i < m_task.inputCount(); ++i) {
        const CIInput& input = m_task.input(i);
        QStringList sources{ MediaInputPart::localPath(recordString(input.filePath)) };
        if (input.hasExtraInputs) {
            const int count = std::clamp(input.extraInputCount, 0, int(CI_MAX_EXTRA_INPUTS));
            for (int extra = 0; extra < count; ++extra)
                sources << MediaInputPart::localPath(recordString(input.extraInputs[extra].filePath));
        }
        for (const QString& source : qAsConst(sources)) {
            if (!source.isEmpty() && sameFile(source, m_outputPath)) {
                fail(tr("The output \"%1\" is one of the sources; choose another name or folder.")
                         .arg(QDir::toNativeSeparators(m_outputPath)));
                return false;
            }
        }
    }
    return true;
}

// Every part is opened once, as far as its streams, before the output: the output takes each
// stream that any part has, and a stream is copied only when every part allows it.
bool MediaConvertJob::openParts(const MediaInputPart** videoSource, const MediaInputPart** audioSource)
{
    const bool wantVideo = MediaOutputPlan::wantsVideo(m_task.output());
    const bool wantAudio = MediaOutputPlan::wantsAudio(m_task.output());
    for (int index = 0; index < m_task.inputCount(); ++index) {
        auto part = std::make_unique<MediaInputPart>(m_task.input(index), m_control);
        QStringList notes;
        QString error;
        const bool opened = part->openStreams(wantVideo, wantAudio, &notes, &error);
        for (const QString& note : qAsConst(notes))
            log(note);
        if (!opened) {
            if (!m_control->isCanceled())
                fail(error);
            return false;
        }
        if (!*videoSource && part->videoStream()) {
            *videoSource = part.get();
            m_videoLead = index;
        }
        if (!*audioSource && part->audioStream())
            *audioSource = part.get();
        m_parts.push_back(std::move(part));
    }
    if (m_parts.empty()) {
        fail(tr("The task has no input."));
        return false;
    }
    return true;
}

void MediaConvertJob::keepExtraTracks()
{
    for (size_t part = 0; part < m_parts.size(); ++part) {
        std::vector<int> indexes;
        for (const MediaOutputPlan::ExtraTrack& track : m_plan->extraTracks)
            indexes.push_back(track.partIndexes[part]);
        if (!indexes.empty())
            m_parts[part]->keepStreams(indexes);
    }
}

// A copied video starts on a key frame: a trimmed part starts at the one at or before its
// trim start, and every stream of the part with it.
bool MediaConvertJob::startAtKeyFrames()
{
    if (!m_plan->videoCopySource)
        return true;
    for (const std::unique_ptr<MediaInputPart>& part : m_parts) {
        double shift = 0.0;
        QString error;
        // A cut that is coded again starts where it was asked, decoded from the key frame.
        if (!part->startAtVideoKeyFrame(part->isTrimmed() && !m_plan->smartCut, &shift, &error)) {
            fail(error);
            return false;
        }
        if (m_plan->smartCut) {
            const AVStream* video = part->videoStream();
            const double base = av_q2d(video->time_base);
            const int64_t start = std::llround(part->partStartOf(video) / base);
            const int64_t end = part->length() > 0.0 ? start + std::llround(part->length() / base) : INT64_MAX;
            PartCut partCut;
            partCut.cut = std::make_unique<MediaSmartCut>(video, start, end, m_settings.threadCount);
            partCut.partStart = start;
            partCut.timeBase = video->time_base;
            if (!partCut.cut->open(&error)) {
                fail(error);
                return false;
            }
            m_partCuts.push_back(std::move(partCut));
            continue;
        }
        if (part->isTrimmed() && std::fabs(shift) > 0.0005) {
            // The output holds more than the person asked for: the file's row says so too.
            const double keyFrame = part->videoStart() - part->fileStart();
            const QString note = tr("The trim of \"%1\" starts at the key frame at %2 s instead of %3 s, because its video is copied.")
                    .arg(part->sourcePath())
                    .arg(keyFrame, 0, 'f', 3)
                    .arg(keyFrame + shift, 0, 'f', 3);
            log(note);
            if (m_reports.note)
                m_reports.note(note);
        }
    }
    return true;
}

bool MediaConvertJob::openExtraTracks(const MediaInputPart& first)
{
    const AVFormatContext* main = first.mainFormat();
    std::vector<MediaOutputWriter::ExtraStream> streams;
    for (const MediaOutputPlan::ExtraTrack& track : m_plan->extraTracks) {
        const AVStream* source = main->streams[track.partIndexes.front()];
        ExtraOutput extra;
        extra.sourceIndexes = track.partIndexes;
        MediaOutputWriter::ExtraStream stream;
        stream.tagsFrom = source;
        stream.language = track.language;
        if (track.encoder) {
            extra.coder = std::make_unique<MediaTrackCoder>(source, track.encoder);
            const QSize picture = m_plan->videoEncoder ? m_plan->frameSize
                : first.videoStream() ? QSize(first.videoStream()->codecpar->width, first.videoStream()->codecpar->height)
                                      : QSize();
            // The profile's sound options are meant for its own sound encoder; a track made with
            // another (the output copies its main sound) goes without them. What the encoder
            // refuses, the main sound's log lines have said already.
            const QList<MediaEncoderOptions::Option> options = m_plan->options && track.encoder == m_plan->audioEncoder
                ? m_plan->options->audioOptions() : QList<MediaEncoderOptions::Option>();
            QString error;
            if (!extra.coder->open(m_task.output(), picture, m_plan->muxer->flags & AVFMT_GLOBALHEADER,
                                   m_settings.threadCount, options, nullptr, &error)) {
                // One track that cannot be made costs that track, not the output.
                log(tr("Track %1 of \"%2\" is left out: %3").arg(source->index).arg(first.sourcePath(), error));
                continue;
            }
            stream.encoder = extra.coder->encoder();
        } else {
            stream.copyFrom = source;
        }
        streams.push_back(stream);
        m_extras.push_back(std::move(extra));
    }
    m_writer->setExtraStreams(streams);
    return true;
}

bool MediaConvertJob::openOutput()
{
    const MediaInputPart* videoSource = nullptr;
    const MediaInputPart* audioSource = nullptr;
    if (!openParts(&videoSource, &audioSource))
        return false;
    std::vector<const MediaInputPart*> parts;
    for (const std::unique_ptr<MediaInputPart>& part : m_parts)
        parts.push_back(part.get());

    QStringList notes;
    QString error;
    m_plan = std::make_unique<MediaOutputPlan>();
    m_plan->cutEncodingReason = m_settings.cutEncodingReason;
    const bool planned = m_plan->decide(m_task.output(), parts, videoSource, audioSource, &notes, &error);
    for (const QString& note : qAsConst(notes))
        log(note);
    if (!planned) {
        fail(error);
        return false;
    }
    if (!m_plan->cutNote.isEmpty() && m_reports.note)
        m_reports.note(m_plan->cutNote);
    keepExtraTracks();
    if (!startAtKeyFrames())
        return false;
    m_outcome.videoEncoded = m_plan->videoEncoder != nullptr;
    m_outcome.audioBitRate = m_plan->audioEncoder ? m_plan->audioBitRate : 0;
    m_outcome.twoPassVideo = MediaOutputWriter::takesTwoPasses(m_plan->videoEncoder);
    if (m_settings.videoBitRate > 0) {
        m_plan->videoBitRate = m_settings.videoBitRate;
    } else if (m_settings.targetSize > 0 && m_plan->videoEncoder) {
        double length = 0.0;
        for (const std::unique_ptr<MediaInputPart>& part : m_parts)
            length += part->length();
        m_plan->videoBitRate = videoRateFor(m_settings.targetSize, length, m_outcome.audioBitRate);
    }
    if (m_outcome.twoPassVideo) {
        m_plan->pass = m_settings.pass;
        m_plan->passLogFile = m_settings.passLogFile;
    }
    notes.clear();
    m_writer = std::make_unique<MediaOutputWriter>(m_control);
    m_writer->setScratch(m_settings.scratch);
    if (!openExtraTracks(*m_parts.front()))
        return false;
    m_writer->setBeforeHeader(sourceTagsOf(m_parts));
    const bool opened = m_writer->open(m_outputPath, *m_plan, m_settings.threadCount, &notes, &error);
    for (const QString& note : qAsConst(notes))
        log(note);
    if (!opened) {
        if (!m_control->isCanceled())
            fail(error);
        return false;
    }
    m_copiedDts.assign(m_extras.size() + 2, INT64_MIN);
    for (size_t i = 0; i < m_extras.size(); ++i)
        m_extras[i].outputIndex = m_writer->extraIndex(int(i));
    log(tr("Writing \"%1\" (%2).")
            .arg(QDir::toNativeSeparators(m_outputPath), QString::fromUtf8(m_plan->muxer->name)));
    return true;
}

// What the part burns into its video, found before its packets are read.
void MediaConvertJob::chooseSubtitleBurn(const MediaInputPart& part)
{
    m_subtitlePictures.reset();
    m_subtitleBurn = MediaSubtitleBurn();
    if (!m_plan->videoEncoder || !part.videoStream())
        return;
    QStringList notes;
    m_subtitleBurn = MediaSubtitleBurn::of(part.record(), part, &notes);
    for (const QString& note : qAsConst(notes))
        log(note);
    if (!m_subtitleBurn.pictureStream)
        return;
    m_subtitlePictures = std::make_unique<MediaSubtitlePictures>(part.record(), m_subtitleBurn.pictureStream,
                                                                 m_subtitleBurn.forcedOnly, m_control);
    QString error;
    if (!m_subtitlePictures->open(&error)) {
        log(tr("%1 No subtitles are burned in.").arg(error));
        m_subtitlePictures.reset();
    }
}

MediaConvertJob::Result MediaConvertJob::convertPart(MediaInputPart& part, int index)
{
    m_partIndex = index;
    m_videoEndPts = AV_NOPTS_VALUE;
    m_audioEndPts = AV_NOPTS_VALUE;
    m_videoMend = TimestampMend();
    m_audioMend = TimestampMend();
    m_videoFilters = std::make_unique<MediaFilterGraph>();
    m_audioFilters = std::make_unique<MediaFilterGraph>();
    chooseSubtitleBurn(part);
    m_videoOffset = std::llround(m_partOffset * av_q2d(av_inv_q(m_writer->videoTimeBase())));
    m_audioOffset = std::llround(m_partOffset * av_q2d(av_inv_q(m_writer->audioTimeBase())));
    const bool copyVideo = m_plan->videoCopySource != nullptr;
    const bool copyAudio = m_plan->audioCopySource != nullptr;
    for (ExtraOutput& extra : m_extras) {
        const int sourceIndex = extra.sourceIndexes[size_t(index)];
        const AVFormatContext* main = part.mainFormat();
        extra.source = sourceIndex >= 0 && unsigned(sourceIndex) < main->nb_streams ? main->streams[sourceIndex]
                                                                                    : nullptr;
        if (extra.coder) {
            // A disc's further sound is cut to its title or chapter like its copied sound.
            const bool cut = part.isTrimmed() || part.isDiscSource();
            const double length = cut ? part.length() : 0.0;
            extra.coder->setOutput(m_writer.get(), extra.outputIndex, part.videoStart(), length, m_partOffset,
                                   timingFilters(false, part.videoStart(), part.length(), cut, false));
        }
    }
    bool videoDone = !(part.videoStream() && m_writer->hasVideo());
    bool audioDone = !(part.audioStream() && m_writer->hasAudio());
    if (m_writer->hasVideo() && !part.videoStream())
        log(tr("\"%1\" has no video: its part is black.").arg(part.sourcePath()));
    if (m_writer->hasAudio() && !part.audioStream())
        log(tr("\"%1\" has no audio: its part is silent.").arg(part.sourcePath()));

    const Result read = readPart(part, copyVideo, copyAudio, &videoDone, &audioDone);
    if (read != Finished)
        return read;
    const Result cut = finishCut(part);
    if (cut != Finished)
        return cut;
    // What the track coders still hold.
    for (ExtraOutput& extra : m_extras) {
        QString error;
        if (extra.coder && !extra.coder->write(nullptr, &error))
            return fail(error);
    }
    if (m_control->isCanceled())
        return Canceled;
    m_videoFilters.reset();
    m_audioFilters.reset();
    m_subtitlePictures.reset();

    noteShortSource(part);

    // A part without a stream the output has still fills its length on that stream's time line.
    Result filled = Finished;
    if (m_writer->encodesVideo() && !part.videoStream())
        filled = fillVideo(part);
    if (filled == Finished && m_writer->encodesAudio() && !part.audioStream())
        filled = fillAudio(part);
    return filled;
}

// Reads the part: its packets are read and its frames decoded ahead on a thread of their own,
// beside the filters and the encoders; here they are taken in reading order.
MediaConvertJob::Result MediaConvertJob::readPart(MediaInputPart& part, bool copyVideo, bool copyAudio,
                                                  bool* videoDone, bool* audioDone)
{
    MediaDecodePump pump(part, !copyVideo, !copyAudio);
    if (*videoDone)
        pump.leaveOut(MediaInputPart::VideoStream);
    if (*audioDone)
        pump.leaveOut(MediaInputPart::AudioStream);
    pump.start();
    const auto held = [this] { if (m_reports.held) m_reports.held(); };
    const auto resumed = [this] { if (m_reports.resumed) m_reports.resumed(); };
    while (!*videoDone || !*audioDone) {
        if (!m_control->checkpoint(held, resumed))
            return Canceled;
        MediaInputPart::StreamKind kind = MediaInputPart::NoStream;
        int error = 0;
        const MediaDecodePump::Event event = pump.next(m_packet, m_decoded, &kind, &error);
        const bool video = kind == MediaInputPart::VideoStream;
        bool* done = video ? videoDone : audioDone;
        bool ok = true;
        Result step = Finished;
        switch (event) {
        case MediaDecodePump::Packet:
            if (kind == MediaInputPart::VideoStream && !*videoDone)
                step = copyPacket(part, part.videoStream(), m_writer->videoIndex(), CopyCut::Pictures, videoDone);
            else if (kind == MediaInputPart::AudioStream && !*audioDone)
                step = copyPacket(part, part.audioStream(), m_writer->audioIndex(), CopyCut::Sound, audioDone);
            else if (kind == MediaInputPart::OtherStream)
                step = writeExtra(part);
            av_packet_unref(m_packet);
            break;
        case MediaDecodePump::Frame:
            if (!*done)
                ok = takeFrame(part, video, m_decoded, done);
            av_frame_unref(m_decoded);
            break;
        case MediaDecodePump::Damage:
            if (!*done)
                logDamage(part, video, error);
            break;
        case MediaDecodePump::StreamEnd:
            if (!*done)
                ok = endStream(video, done);
            break;
        case MediaDecodePump::PartEnd:
            return Finished;
        case MediaDecodePump::Failure:
            if (m_control->isCanceled())
                return Canceled;
            return fail(tr("Could not read \"%1\": %2").arg(part.sourcePath(), errorText(error)));
        }
        if (!ok)
            step = Failed;
        if (step != Finished)
            return m_control->isCanceled() ? Canceled : step;
        if (*videoDone)
            pump.leaveOut(MediaInputPart::VideoStream);
        if (*audioDone)
            pump.leaveOut(MediaInputPart::AudioStream);
    }
    return Finished;
}

MediaConvertJob::Result MediaConvertJob::writeExtra(const MediaInputPart& part)
{
    const int sourceIndex = m_packet->stream_index;
    for (ExtraOutput& extra : m_extras) {
        if (extra.sourceIndexes[size_t(m_partIndex)] != sourceIndex)
            continue;
        if (extra.coder) {
            QString error;
            return extra.coder->write(m_packet, &error) ? Finished : fail(error);
        }
        const AVStream* source = extra.source;
        if (!source)
            return Finished;
        const CopyCut cut = source->codecpar->codec_type == AVMEDIA_TYPE_SUBTITLE ? CopyCut::Subtitle
                                                                                  : CopyCut::Sound;
        bool done = false;
        return copyPacket(part, source, extra.outputIndex, cut, &done);
    }
    return Finished;
}

// A packet as the source has it, moved onto the output's time line: the part starts at 0 (at
// its offset in a merge), and what lies outside a trimmed part is left out.
MediaConvertJob::Result MediaConvertJob::copyPacket(const MediaInputPart& part, const AVStream* source,
                                                    int outputIndex, CopyCut cut, bool* done)
{
    if (cut == CopyCut::Pictures && m_smartCut)
        return copyCutPictures(part, done);
    AVPacket* packet = m_packet;
    const AVRational from = source->time_base;
    const int64_t start = std::llround(part.partStartOf(source) / av_q2d(from));
    // A disc title or chapter is what its disc says it is: the sound read around the edges of
    // its cells belongs to its neighbours.
    const bool discSound = cut == CopyCut::Sound && part.isDiscSource() && part.length() > 0.0;
    const bool trimmed = (part.isTrimmed() && part.length() > 0.0) || discSound;
    const int64_t end = trimmed ? start + std::llround(part.length() / av_q2d(from)) : INT64_MAX;
    const int64_t pts = packet->pts;
    // Pictures are cut where they are decoded, so that none that is kept lacks its references.
    const int64_t time = cut == CopyCut::Pictures && packet->dts != AV_NOPTS_VALUE ? packet->dts
                       : pts != AV_NOPTS_VALUE ? pts
                                               : packet->dts;
    if (time != AV_NOPTS_VALUE && time >= end) {
        if (cut != CopyCut::Subtitle)
            *done = true;
        return Finished;
    }
    // A trim from the file's start keeps what the file holds before it (an encoder's priming);
    // a disc's part starts at its picture.
    const bool cutsStart = part.isDiscSource() || (trimmed && part.partStartOf(source) > part.fileStart() + 1e-6);
    if (cutsStart && pts != AV_NOPTS_VALUE) {
        switch (cut) {
        case CopyCut::Pictures:
            // Pictures shown before the key frame the part starts on need the ones before it.
            if (pts < start)
                return Finished;
            break;
        case CopyCut::Sound:
            // Sound starts with the first packet at or after the start, never before 0.
            if (pts < start)
                return Finished;
            break;
        case CopyCut::Subtitle:
            if (pts + packet->duration <= start)
                return Finished;
            if (pts < start) {
                packet->duration -= start - pts;
                packet->pts = start;
                packet->dts = start;
            }
            break;
        }
    }
    if (cut == CopyCut::Subtitle && end != INT64_MAX && packet->pts != AV_NOPTS_VALUE
        && packet->pts + packet->duration > end)
        packet->duration = end - packet->pts;
    return writeCopied(packet, source, outputIndex, cut, start, time);
}

// A packet on the source's time line, moved to the output's: start is where the part starts in
// the source's time base, time where the packet stands for the progress.
MediaConvertJob::Result MediaConvertJob::writeCopied(AVPacket* packet, const AVStream* source, int outputIndex,
                                                     CopyCut cut, int64_t start, int64_t time)
{
    const AVRational from = source->time_base;
    const AVRational to = m_writer->streamTimeBase(outputIndex);
    const int64_t offset = std::llround(m_partOffset / av_q2d(to));
    const auto moved = [&](int64_t stamp) {
        return stamp == AV_NOPTS_VALUE ? stamp : av_rescale_q(stamp - start, from, to) + offset;
    };
    packet->pts = moved(packet->pts);
    packet->dts = moved(packet->dts);
    packet->duration = av_rescale_q(packet->duration, from, to);
    if (!mendCopiedStamps(packet, outputIndex))
        return Finished;
    if (cut != CopyCut::Subtitle && packet->pts != AV_NOPTS_VALUE)
        m_copiedEnd = std::max(m_copiedEnd, (packet->pts + packet->duration) * av_q2d(to));
    packet->stream_index = outputIndex;
    packet->pos = -1;
    if (time != AV_NOPTS_VALUE && (cut == CopyCut::Pictures || (cut == CopyCut::Sound && !m_writer->hasVideo())))
        reportProgress(m_partOffset + (time - start) * av_q2d(from), false);
    QString error;
    if (!m_writer->writePacket(packet, &error))
        return fail(error);
    return Finished;
}

MediaConvertJob::Result MediaConvertJob::copyCutPictures(const MediaInputPart& part, bool* done)
{
    std::vector<AVPacket*> ready;
    QString error;
    const bool taken = m_smartCut->take(m_packet, &ready, done, &error);
    const Result written = writeCut(part, &ready);
    if (!taken && !m_smartCut->refusal().isEmpty()) {
        // What only the pictures show: the output so far is dropped and made again.
        m_cutEncodingReason = tr("its cut cannot be joined to copied pictures, because %1").arg(m_smartCut->refusal());
        return Redo;
    }
    return taken ? written : fail(error);
}

// What the cut gives, written in its order; every packet is freed.
MediaConvertJob::Result MediaConvertJob::writeCut(const MediaInputPart& part, std::vector<AVPacket*>* packets)
{
    const AVStream* source = part.videoStream();
    const int64_t start = std::llround(part.partStartOf(source) / av_q2d(source->time_base));
    Result result = Finished;
    for (AVPacket*& packet : *packets) {
        if (result == Finished) {
            const int64_t time = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
            result = writeCopied(packet, source, m_writer->videoIndex(), CopyCut::Pictures, start, time);
        }
        av_packet_free(&packet);
    }
    packets->clear();
    return result;
}

// The pictures the cut still holds once the part is read.
MediaConvertJob::Result MediaConvertJob::finishCut(const MediaInputPart& part)
{
    if (!m_smartCut || !part.videoStream())
        return Finished;
    std::vector<AVPacket*> ready;
    QString error;
    const bool finished = m_smartCut->finish(&ready, &error);
    const Result written = writeCut(part, &ready);
    return finished ? written : fail(error);
}

// Copied stamps as every muxer takes them: decoding stamps that rise, presentation stamps at
// or after them, neither missing. Where parts meet, a part's first packets may be decoded
// before the last of the one before ends, and a disc's cells can step back a little where
// they join: the stamps step on, never back. A picture whose presentation time the demuxer
// could not work out (nothing followed it) is shown when it is decoded. False for a packet
// without any stamp before one was written, which cannot be placed and is left out.
bool MediaConvertJob::mendCopiedStamps(AVPacket* packet, int outputIndex)
{
    int64_t& last = m_copiedDts[size_t(outputIndex)];
    if (packet->dts == AV_NOPTS_VALUE && packet->pts == AV_NOPTS_VALUE) {
        if (last == INT64_MIN)
            return false;
        packet->dts = last + std::max<int64_t>(1, packet->duration);
    }
    if (packet->dts == AV_NOPTS_VALUE)
        packet->dts = packet->pts;
    if (last != INT64_MIN && packet->dts <= last)
        packet->dts = last + 1;
    if (packet->pts == AV_NOPTS_VALUE || packet->pts < packet->dts)
        packet->pts = packet->dts;
    last = packet->dts;
    return true;
}

// Black pictures at the output's size and rate for the part's length.
MediaConvertJob::Result MediaConvertJob::fillVideo(const MediaInputPart& part)
{
    const AVRational timeBase = m_writer->videoTimeBase();
    const int64_t end = m_videoOffset + std::llround(part.length() / av_q2d(timeBase));
    const int64_t step = std::max<int64_t>(1, av_rescale_q(1, av_inv_q(m_plan->frameRate), timeBase));
    int64_t pts = m_lastVideoPts == INT64_MIN ? m_videoOffset : std::max(m_videoOffset, m_lastVideoPts + 1);
    const auto held = [this] { if (m_reports.held) m_reports.held(); };
    const auto resumed = [this] { if (m_reports.resumed) m_reports.resumed(); };
    for (; pts < end; pts += step) {
        if (!m_control->checkpoint(held, resumed))
            return Canceled;
        AVFrame* frame = av_frame_alloc();
        bool ready = frame != nullptr;
        if (ready) {
            frame->format = m_plan->pixelFormat;
            frame->width = m_plan->frameSize.width();
            frame->height = m_plan->frameSize.height();
            ready = av_frame_get_buffer(frame, 0) >= 0;
        }
        if (ready) {
            const ptrdiff_t lines[4] = { frame->linesize[0], frame->linesize[1], frame->linesize[2],
                                         frame->linesize[3] };
            ready = av_image_fill_black(frame->data, lines, m_plan->pixelFormat, AVCOL_RANGE_MPEG,
                                        frame->width, frame->height) >= 0;
        }
        if (!ready) {
            av_frame_free(&frame);
            return fail(tr("Out of memory."));
        }
        frame->pts = pts;
        m_lastVideoPts = pts;
        showPicture(frame);
        QString error;
        const bool written = m_writer->writeVideo(frame, &error);
        av_frame_free(&frame);
        if (!written)
            return fail(error);
        reportProgress((pts + step) * av_q2d(timeBase), false);
    }
    return Finished;
}

// Silence in the output's sound for the part's length, in frames the encoder takes.
MediaConvertJob::Result MediaConvertJob::fillAudio(const MediaInputPart& part)
{
    const AVRational timeBase = m_writer->audioTimeBase();
    const int64_t end = m_audioOffset + av_rescale_q(std::llround(part.length() * m_plan->sampleRate),
                                                     AVRational{ 1, m_plan->sampleRate }, timeBase);
    const int frameSize = m_writer->audioFrameSize() > 0 ? m_writer->audioFrameSize() : 1024;
    int64_t pts = m_nextAudioPts == INT64_MIN ? m_audioOffset : std::max(m_audioOffset, m_nextAudioPts);
    const auto held = [this] { if (m_reports.held) m_reports.held(); };
    const auto resumed = [this] { if (m_reports.resumed) m_reports.resumed(); };
    while (pts < end) {
        if (!m_control->checkpoint(held, resumed))
            return Canceled;
        const int samples = int(std::min<int64_t>(frameSize, av_rescale_q(end - pts, timeBase,
                                                                          AVRational{ 1, m_plan->sampleRate })));
        if (samples <= 0)
            break;
        AVFrame* frame = av_frame_alloc();
        bool ready = frame != nullptr;
        if (ready) {
            frame->format = m_plan->sampleFormat;
            frame->sample_rate = m_plan->sampleRate;
            frame->nb_samples = samples;
            ready = av_channel_layout_copy(&frame->ch_layout, &m_plan->channelLayout) >= 0
                && av_frame_get_buffer(frame, 0) >= 0;
        }
        if (ready)
            ready = av_samples_set_silence(frame->extended_data, 0, samples, frame->ch_layout.nb_channels,
                                           m_plan->sampleFormat) >= 0;
        if (!ready) {
            av_frame_free(&frame);
            return fail(tr("Out of memory."));
        }
        frame->pts = pts;
        pts += av_rescale_q(samples, AVRational{ 1, m_plan->sampleRate }, timeBase);
        m_nextAudioPts = pts;
        QString error;
        const bool written = m_writer->writeAudio(frame, &error);
        av_frame_free(&frame);
        if (!written)
            return fail(error);
        if (!m_writer->hasVideo())
            reportProgress(pts * av_q2d(timeBase), false);
    }
    return Finished;
}

// Sends a decoded frame, its time stamp mended, through the filters to the encoder; the
// caller unrefs it.
bool MediaConvertJob::takeFrame(MediaInputPart& part, bool video, AVFrame* frame, bool* done)
{
    MediaFilterGraph& filters = video ? *m_videoFilters : *m_audioFilters;
    int64_t& endPts = video ? m_videoEndPts : m_audioEndPts;
    const int64_t duration = video ? frameDuration(frame, part) : sampleDuration(frame, part);
    frame->pts = mendTimestamp(part, video, frame->best_effort_timestamp, duration);
    // Nothing past the part's end reaches the filters: a part yields its length at most.
    if (isBeyondPart(part, video, frame->pts)) {
        if (!m_overrunLogged) {
            m_overrunLogged = true;
            log(tr("Frames of \"%1\" stamped past its length (%2 s) are left out.")
                    .arg(part.sourcePath())
                    .arg(part.length(), 0, 'f', 2));
        }
        return true;
    }
    if (frame->pts != AV_NOPTS_VALUE)
        endPts = frame->pts + duration;
    if (!filters.isOpen() && !(video ? openVideoFilters(part, frame) : openAudioFilters(part, frame)))
        return false;
    AVFrame* subtitle = nullptr;
    if (video && m_subtitlePictures && frame->pts != AV_NOPTS_VALUE) {
        const double at = frame->pts * av_q2d(part.videoStream()->time_base);
        subtitle = m_subtitlePictures->pictureAt(at, QSize(frame->width, frame->height));
        m_subtitlePictures->forgetBefore(at);
    } else if (video && m_subtitlePictures) {
        subtitle = m_subtitlePictures->pictureAt(-1.0, QSize(frame->width, frame->height));
    }
    const int result = filters.push(frame, subtitle);
    av_frame_free(&subtitle);
    if (result < 0 && result != AVERROR_EOF) {
        fail(video ? tr("The video filters failed: %1").arg(errorText(result))
                   : tr("The audio filters failed: %1").arg(errorText(result)));
        return false;
    }
    return video ? drainVideo(done) : drainAudio(done);
}

// The end of a stream's frames: the filters let out what they still hold.
bool MediaConvertJob::endStream(bool video, bool* done)
{
    MediaFilterGraph& filters = video ? *m_videoFilters : *m_audioFilters;
    if (!filters.isOpen()) {
        *done = true;
        return true;
    }
    filters.close(video ? m_videoEndPts : m_audioEndPts);
    return video ? drainVideo(done) : drainAudio(done);
}

// One broken time stamp (a frame an hour ahead) would otherwise turn a short source into hours
// of one frame: a forward step beyond any honest gap is taken out, and the frames after it
// follow on as if it had not been there, until the file comes back to its old time line.
int64_t MediaConvertJob::mendTimestamp(const MediaInputPart& part, bool video, int64_t pts,
                                       int64_t duration)
{
    TimestampMend& mend = video ? m_videoMend : m_audioMend;
    const AVStream* stream = video ? part.videoStream() : part.audioStream();
    const int64_t limit = std::llround(kMaxTimestampStepSeconds / av_q2d(stream->time_base));
    const int64_t step = std::max<int64_t>(1, duration);
    if (pts == AV_NOPTS_VALUE) {
        // Raw streams carry no time at all: each frame follows the one before at the stream's
        // rate, from where the part starts.
        if (duration <= 0)
            return pts;
        pts = mend.last == INT64_MIN
            ? std::llround((video ? part.videoStart() : part.audioStart()) / av_q2d(stream->time_base))
            : mend.last + step;
        mend.last = pts;
        return pts;
    }
    int64_t mended = pts - mend.shift;
    if (mend.last != INT64_MIN) {
        if (mended - mend.last > limit) {
            if (!m_jumpLogged) {
                m_jumpLogged = true;
                log(tr("A time stamp in \"%1\" jumps %2 s ahead at %3 s; the gap is left out.")
                        .arg(part.sourcePath())
                        .arg(qRound64((mended - mend.last) * av_q2d(stream->time_base)))
                        .arg(mend.last * av_q2d(stream->time_base), 0, 'f', 2));
            }
            mend.shift += mended - (mend.last + step);
            mended = mend.last + step;
        } else if (mend.shift != 0 && std::llabs(pts - mend.last) <= limit) {
            mend.shift = 0;   // back on the file's own time line
            mended = pts;
        }
    }
    mend.last = mended;
    return mended;
}

// A file cut short (a download that stopped, a full disk) still says how long it was meant to
// be: what is there is converted, and the log says the output is the shorter for it.
void MediaConvertJob::noteShortSource(const MediaInputPart& part)
{
    if (part.length() <= 0.0 || !part.isLengthKnown())
        return;
    double reached = 0.0;
    if (part.videoDecoder() && m_writer->hasVideo() && m_lastVideoPts != INT64_MIN) {
        const AVRational rate = m_plan->frameRate;
        const double frame = rate.num > 0 ? av_q2d(av_inv_q(rate)) : 0.0;
        reached = std::max(reached, (m_lastVideoPts - m_videoOffset) * av_q2d(m_writer->videoTimeBase()) + frame);
    }
    if (part.audioDecoder() && m_writer->hasAudio() && m_nextAudioPts != INT64_MIN)
        reached = std::max(reached, (m_nextAudioPts - m_audioOffset) * av_q2d(m_writer->audioTimeBase()));
    // Streams copied as they are end where the last packet written of them ends; a source
    // copied whole has no decoder to say how far it came.
    if ((m_plan->videoCopySource || m_plan->audioCopySource) && m_copiedEnd > m_partOffset)
        reached = std::max(reached, m_copiedEnd - m_partOffset);
    const double tolerance = std::max(kShortSourceSeconds, part.length() * kShortSourceShare);
    if (reached <= 0.0 || part.length() - reached <= tolerance)
        return;
    const QString note = tr("\"%1\" ends at %2 s although it says it lasts %3 s: the file is cut short, and the output is shorter than the source.")
            .arg(part.sourcePath())
            .arg(reached, 0, 'f', 2)
            .arg(part.length(), 0, 'f', 2);
    log(note);
    if (m_reports.note)
        m_reports.note(note);
}

// Past the part's end by more than a frame, when the part's length is known.
bool MediaConvertJob::isBeyondPart(const MediaInputPart& part, bool video, int64_t pts) const
{
    if (pts == AV_NOPTS_VALUE || part.length() <= 0.0 || !part.isLengthKnown())
        return false;
    const AVStream* stream = video ? part.videoStream() : part.audioStream();
    const double start = video ? part.videoStart() : part.audioStart();
    const AVRational rate = part.videoFrameRate();
    const double frame = rate.num > 0 ? av_q2d(av_inv_q(rate)) : 0.04;
    return pts * av_q2d(stream->time_base) - start > part.length() + frame;
}

void MediaConvertJob::logDamage(const MediaInputPart& part, bool video, int error)
{
    if (m_decodeErrorLogged)
        return;
    m_decodeErrorLogged = true;
    log(video ? tr("Damaged video in \"%1\" is skipped: %2").arg(part.sourcePath(), errorText(error))
              : tr("Damaged audio in \"%1\" is skipped: %2").arg(part.sourcePath(), errorText(error)));
}

bool MediaConvertJob::openVideoFilters(MediaInputPart& part, const AVFrame* first)
{
    // One file has one layout: a merge takes the first video part's 3D output for every part.
    std::unique_ptr<CIInput> edits = std::make_unique<CIInput>(part.record());
    if (m_partIndex != m_videoLead) {
        const CIInput& lead = m_task.input(m_videoLead);
        edits->video3D = lead.video3D;
        edits->flags = (edits->flags & ~CI_FLAG_3D) | (lead.flags & CI_FLAG_3D);
    }
    if (!m_plan->output3DType)
        edits->video3D.output3DType = 0;

    const AVRational sar = part.sampleAspect(first);
    MediaFilterBuilder::Source source;
    source.size = QSize(first->width, first->height);
    source.sarNum = sar.num;
    source.sarDen = sar.den;
    // A phone's portrait clip comes out upright, and its matrix is not carried over.
    source.turn = MediaRotation::clockwiseTurn(part.videoStream());
    source.hdrFormat = MediaHdr::formatOf(first, part.videoStream());
    MediaFilterBuilder::Target target;
    target.keepHdr = m_plan->keepsHdr;
    target.viewSize = m_plan->viewSize;
    target.darNum = m_plan->displayAspect.num;
    target.darDen = m_plan->displayAspect.den;
    target.rateNum = m_plan->frameRate.num;
    target.rateDen = m_plan->frameRate.den;
    target.pixelFormat = QString::fromLatin1(av_get_pix_fmt_name(m_plan->pixelFormat));
    const QImage watermark = MediaFilterBuilder::watermarkPicture(*edits);
    if (MediaFilterBuilder::hasWatermark(*edits) && watermark.isNull())
        log(tr("The watermark picture \"%1\" cannot be read; no watermark is shown.")
                .arg(QString::fromUtf8(MediaFilterBuilder::watermarkFile(*edits))));
    target.watermark = !watermark.isNull();
    MediaSubtitleBurn burn = m_subtitleBurn;
    if (!m_subtitlePictures)
        burn.pictureStream = nullptr;
    burn.describe(&target);

    const bool merging = m_task.inputCount() > 1;
    const QString timing = timingFilters(true, part.videoStart(), part.length(), part.isTrimmed(), merging);
    const QString description = MediaFilterBuilder::videoDescription(*edits, source, target, timing);
    log(tr("Video filters: %1").arg(description));
    QString error;
    if (!m_videoFilters->openVideo(description, first, part.videoStream()->time_base, sar,
                                   watermark, target.subtitlePictures, m_settings.threadCount, &error)) {
        fail(error);
        return false;
    }
    return true;
}

bool MediaConvertJob::openAudioFilters(MediaInputPart& part, const AVFrame* first)
{
    const QString format =
        MediaFilterGraph::audioFormat(m_plan->sampleFormat, m_plan->sampleRate, m_plan->channelLayout);
    const bool merging = m_task.inputCount() > 1;
    const QString timing = timingFilters(false, part.audioStart(), part.length(), part.isTrimmed(), merging);
    const QString description = MediaFilterBuilder::audioDescription(
        part.record(), timing,
        m_settings.audioFilter.isEmpty() ? format : m_settings.audioFilter + QLatin1Char(',') + format);
    log(tr("Audio filters: %1").arg(description));
    QString error;
    if (!m_audioFilters->openAudio(description, first, part.audioStream()->time_base,
                                   m_writer->audioFrameSize(), &error)) {
        fail(error);
        return false;
    }
    return true;
}

bool MediaConvertJob::drainVideo(bool* done)
{
    const AVRational from = m_videoFilters->outputTimeBase();
    const AVRational to = m_writer->videoTimeBase();
    int result = 0;
    const auto held = [this] { if (m_reports.held) m_reports.held(); };
    const auto resumed = [this] { if (m_reports.resumed) m_reports.resumed(); };
    while ((result = m_videoFilters->pull(m_filtered)) >= 0) {
        // One packet can let out a burst of frames: Pause and Stop hold between each.
        if (!m_control->checkpoint(held, resumed)) {
            av_frame_unref(m_filtered);
            return false;
        }
        int64_t pts = m_filtered->pts == AV_NOPTS_VALUE ? m_lastVideoPts + 1
                                                        : av_rescale_q(m_filtered->pts, from, to) + m_videoOffset;
        if (m_lastVideoPts != INT64_MIN && pts <= m_lastVideoPts)
            pts = m_lastVideoPts + 1;
        m_lastVideoPts = pts;
        m_filtered->pts = pts;
        showPicture(m_filtered);
        if (m_settings.pictureTap)
            m_settings.pictureTap(m_filtered);
        QString error;
        const bool written = m_writer->writeVideo(m_filtered, &error);
        av_frame_unref(m_filtered);
        if (!written) {
            fail(error);
            return false;
        }
        reportProgress((pts + 1) * av_q2d(to), false);
    }
    if (result == AVERROR_EOF) {
        *done = true;
        return true;
    }
    if (result != AVERROR(EAGAIN)) {
        fail(tr("The video filters failed: %1").arg(errorText(result)));
        return false;
    }
    return true;
}

bool MediaConvertJob::drainAudio(bool* done)
{
    const AVRational from = m_audioFilters->outputTimeBase();
    const AVRational to = m_writer->audioTimeBase();
    int result = 0;
    const auto held = [this] { if (m_reports.held) m_reports.held(); };
    const auto resumed = [this] { if (m_reports.resumed) m_reports.resumed(); };
    while ((result = m_audioFilters->pull(m_filtered)) >= 0) {
        if (!m_control->checkpoint(held, resumed)) {
            av_frame_unref(m_filtered);
            return false;
        }
        int64_t pts = m_filtered->pts == AV_NOPTS_VALUE ? m_nextAudioPts
                                                        : av_rescale_q(m_filtered->pts, from, to) + m_audioOffset;
        // Samples follow each other: never back over what has been written.
        if (m_nextAudioPts != INT64_MIN && (pts < m_nextAudioPts || pts == AV_NOPTS_VALUE))
            pts = m_nextAudioPts;
        if (pts == INT64_MIN)
            pts = m_audioOffset;
        m_filtered->pts = pts;
        m_nextAudioPts = pts + m_filtered->nb_samples;
        readLoudness(m_filtered);
        QString error;
        const bool written = m_writer->writeAudio(m_filtered, &error);
        av_frame_unref(m_filtered);
        if (!written) {
            fail(error);
            return false;
        }
        if (!m_writer->hasVideo())
            reportProgress(m_nextAudioPts * av_q2d(to), false);
    }
    if (result == AVERROR_EOF) {
        *done = true;
        return true;
    }
    if (result != AVERROR(EAGAIN)) {
        fail(tr("The audio filters failed: %1").arg(errorText(result)));
        return false;
    }
    return true;
}

// ebur128 tells its running measurement on every frame: the last one holds the whole sound's.
void MediaConvertJob::readLoudness(const AVFrame* frame)
{
    const AVDictionaryEntry* integrated = av_dict_get(frame->metadata, "lavfi.r128.I", nullptr, 0);
    if (!integrated)
        return;
    m_outcome.measured = true;
    m_outcome.integrated = QByteArray(integrated->value).toDouble();
    if (const AVDictionaryEntry* range = av_dict_get(frame->metadata, "lavfi.r128.LRA", nullptr, 0))
        m_outcome.range = QByteArray(range->value).toDouble();
    // The true peaks are linear, one for each channel.
    double peak = 0.0;
    for (const AVDictionaryEntry* entry = av_dict_get(frame->metadata, "lavfi.r128.true_peaks_ch", nullptr,
                                                      AV_DICT_IGNORE_SUFFIX);
         entry; entry = av_dict_get(frame->metadata, "lavfi.r128.true_peaks_ch", entry, AV_DICT_IGNORE_SUFFIX))
        peak = std::max(peak, QByteArray(entry->value).toDouble());
    m_outcome.truePeak = peak > 0.0 ? 20.0 * std::log10(peak) : -99.0;
}

void MediaConvertJob::showPicture(const AVFrame* frame)
{
    if (!m_settings.preview || !*m_settings.preview || !m_reports.picture)
        return;
    if (m_pictureClock.elapsed() < kPictureIntervalMs)
        return;
    m_pictureClock.restart();
    const QImage picture = m_scaler.scaled(frame, previewSizeFor(m_settings.previewSize, frame));
    if (!picture.isNull())
        m_reports.picture(picture);
}

void MediaConvertJob::reportProgress(double secondsDone, bool always)
{
    const int done = std::max(0, int(secondsDone));
    if (done == m_lastProgress)
        return;
    if (!always && m_lastProgress >= 0 && m_progressClock.elapsed() < kProgressIntervalMs)
        return;
    m_progressClock.restart();
    m_lastProgress = done;
    if (m_reports.progress)
        m_reports.progress(done);
}

MediaConvertJob::Result MediaConvertJob::fail(const QString& message)
{
    log(message);
    return Failed;
}

void MediaConvertJob::log(const QString& line)
{
    if (m_reports.log && !line.isEmpty())
        m_reports.log(line);
}
