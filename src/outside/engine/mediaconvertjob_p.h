#ifndef MEDIACONVERTJOB_P_H
#define MEDIACONVERTJOB_P_H

#include "engine/mediacutcheck_p.h"
#include "engine/mediainputpart_p.h"
#include "engine/mediapicturescaler_p.h"
#include "engine/mediasubtitleburn_p.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

extern "C" {
#include <libavutil/rational.h>
}

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

class MediaConvertControl;
class MediaConvertTask;
class MediaFilterGraph;
class MediaOutputPlan;
class MediaOutputWriter;
class MediaSmartCut;
class MediaSubtitlePictures;
class MediaTrackCoder;
struct AVStream;

// Runs one conversion task on the calling thread (each input read and decoded on a thread of
// its own beside it): its inputs, one after the other, into one output file.
class MediaConvertJob
{
    Q_DECLARE_TR_FUNCTIONS(MediaConvertJob)

public:
    // Redo: the copied video's cut cannot stand (see cutEncodingReason()); the task is to be
    // made again with Settings::cutEncodingReason.
    enum Result { Finished, Failed, Canceled, Redo };

    struct Settings
    {
        int threadCount = 0;                        // 0: the codecs choose
        QSize previewSize;                          // empty: fitted into 400 x 300
        const std::atomic_bool* preview = nullptr;  // pictures wanted while true
        // Why a trimmed file's video is encoded, not copied with its cut pictures coded
        // again (found by an earlier run); empty: it is copied so where it can be.
        QString cutEncodingReason;
        // Set by the one who runs a task in steps (two passes, a measured loudness).
        int pass = 0;                               // 1, 2: of two passes; 0: one
        QByteArray passLogFile;                     // the encoder's statistics between passes
        int64_t videoBitRate = 0;                   // over the plan's, in bit/s; 0: the plan's
        QString audioFilter;                        // after the volume, before the format
        bool scratch = false;                       // written to learn from, then removed
        // The whole output's bytes asked for: the video's rate is chosen for it, unless
        // videoBitRate says better.
        qint64 targetSize = 0;
        // Sees every picture as it goes to the encoder (on the converting thread).
        std::function<void(const AVFrame*)> pictureTap;
    };

    // The video's rate that fills bytes over seconds beside the audio's rate.
    static int64_t videoRateFor(qint64 bytes, double seconds, int64_t audioBitRate);

    // What a finished run wrote.
    struct Outcome
    {
        qint64 fileBytes = 0;
        qint64 packetBytes = 0;                     // of every packet
        qint64 videoBytes = 0;                      // of the video packets
        qint64 firstVideoPacketBytes = 0;
        double seconds = 0.0;                       // the output's length
        double writingSeconds = 0.0;                // from the first packet to the end
        // The encoding's steady part: from the first video packet until the encoders were
        // drained, and the video packets in it; and all the video packets.
        double steadySeconds = 0.0;
        qint64 steadyVideoPackets = 0;
        qint64 videoPackets = 0;
        bool videoEncoded = false;
        int64_t audioBitRate = 0;                   // of the encoded audio; 0: copied, none
        bool twoPassVideo = false;                  // the video's encoder takes two passes
        // The sound's loudness (EBU R128) where the audio filter measures it (ebur128).
        bool measured = false;
        double integrated = 0.0;                    // LUFS
        double range = 0.0;                         // LU
        double truePeak = 0.0;                      // dBTP
    };
    Outcome outcome() const;

    // Called on the converting thread.
    struct Reports
    {
        std::function<void(const QString&)> log;
        std::function<void(const QString&)> note;   // also logged: for the item's state
        std::function<void(const QString&)> remark; // also logged: good news for the item's state
        std::function<void(int)> progress;          // seconds of the task done
        std::function<void(const QImage&)> picture; // the output, at the preview size
        std::function<void()> held;                 // paused
        std::function<void()> resumed;
    };

    MediaConvertJob(const MediaConvertTask& task, const Settings& settings,
                    MediaConvertControl* control, const Reports& reports);
    ~MediaConvertJob();
    MediaConvertJob(const MediaConvertJob&) = delete;
    MediaConvertJob& operator=(const MediaConvertJob&) = delete;

    Result run();
    // After a run that ended with Redo: why the cut's video is to be encoded.
    QString cutEncodingReason() const;
    // After a run that ended with Redo: the whole output it wrote before its check found the cut
    // wrong, or empty when it wrote none.
    QString rejectedOutput() const;

private:
    // How a copied packet is cut to its part.
    enum class CopyCut { Pictures, Sound, Subtitle };

    bool checkPaths();
    bool openOutput();
    bool openParts(const MediaInputPart** videoSource, const MediaInputPart** audioSource);
    void keepExtraTracks();
    bool startAtKeyFrames();
    bool openExtraTracks(const MediaInputPart& first);
    Result copyPacket(const MediaInputPart& part, const AVStream* source, int outputIndex,
                      CopyCut cut, bool* done);
    Result writeCopied(AVPacket* packet, const AVStream* source, int outputIndex, CopyCut cut,
                       int64_t start, int64_t time);
    Result copyCutPictures(const MediaInputPart& part, bool* done);
    Result writeCut(const MediaInputPart& part, std::vector<AVPacket*>* packets);
    Result finishCut(const MediaInputPart& part);
    bool checkCut();
    struct PartCut;
    static void addCutPoints(const PartCut& partCut, double firstShown, std::vector<MediaCutCheck::Point>* points);
    bool mendCopiedStamps(AVPacket* packet, int outputIndex);
    Result writeExtra(const MediaInputPart& part);
    void chooseSubtitleBurn(const MediaInputPart& part);
    Result convertPart(MediaInputPart& part, int index);
    Result readPart(MediaInputPart& part, bool copyVideo, bool copyAudio, bool* videoDone, bool* audioDone);
    Result fillVideo(const MediaInputPart& part);
    Result fillAudio(const MediaInputPart& part);
    bool takeFrame(MediaInputPart& part, bool video, AVFrame* frame, bool* done);
    bool endStream(bool video, bool* done);
    void logDamage(const MediaInputPart& part, bool video, int error);
    bool openVideoFilters(MediaInputPart& part, const AVFrame* first);
    bool openAudioFilters(MediaInputPart& part, const AVFrame* first);
    int64_t mendTimestamp(const MediaInputPart& part, bool video, int64_t pts, int64_t duration);
    bool isBeyondPart(const MediaInputPart& part, bool video, int64_t pts) const;
    void noteShortSource(const MediaInputPart& part);
    bool drainVideo(bool* done);
    bool drainAudio(bool* done);
    void showPicture(const AVFrame* frame);
    void readLoudness(const AVFrame* frame);
    void reportProgress(double seconds, bool always);
    Result fail(const QString& message);
    void log(const QString& line);

    const MediaConvertTask& m_task;
    Settings m_settings;
    MediaConvertControl* m_control;
    Reports m_reports;

    QString m_outputPath;
    QString m_rejectedOutput;
    std::unique_ptr<MediaOutputPlan> m_plan;
    // Every input, opened once: as far as their streams before the output is planned, their
    // decoders when they are converted; each is closed once converted.
    std::vector<std::unique_ptr<MediaInputPart>> m_parts;
    // The further tracks the output keeps: the source streams, the coder when they are not
    // copied, the output stream.
    struct ExtraOutput
    {
        std::vector<int> sourceIndexes;     // in each part's main file; -1: none
        // The current part's source stream, taken before reading starts: a demuxer may grow
        // its list of streams while it reads.
        const AVStream* source = nullptr;
        std::unique_ptr<MediaTrackCoder> coder;
        int outputIndex = -1;
    };
    std::vector<ExtraOutput> m_extras;
    // The last decoding stamp written on each copied output stream.
    std::vector<int64_t> m_copiedDts;
    // Where the copied packets written so far end on the output's time line, in seconds.
    double m_copiedEnd = 0.0;
    std::unique_ptr<MediaOutputWriter> m_writer;
    // Each trimmed part of one file whose copied video has the pictures at its cuts coded
    // again, with where it starts in the source and on the output's time line; empty when the
    // video is not copied so.
    struct PartCut
    {
        std::unique_ptr<MediaSmartCut> cut;
        int64_t partStart = 0;      // where the part starts, in the source video's time base
        AVRational timeBase{ 0, 1 };
        double outputStart = 0.0;   // seconds
    };
    std::vector<PartCut> m_partCuts;
    // The current part's, or null.
    MediaSmartCut* m_smartCut = nullptr;
    QString m_cutEncodingReason;
    std::unique_ptr<MediaFilterGraph> m_videoFilters;
    std::unique_ptr<MediaFilterGraph> m_audioFilters;
    // What the current part burns into its video, and the picture subtitles it burns (null
    // when none).
    MediaSubtitleBurn m_subtitleBurn;
    std::unique_ptr<MediaSubtitlePictures> m_subtitlePictures;
    int m_partIndex = 0;
    int m_videoLead = 0;            // the first part with video: its 3D output holds for all
    AVPacket* m_packet = nullptr;
    AVFrame* m_decoded = nullptr;
    AVFrame* m_filtered = nullptr;
    MediaPictureScaler m_scaler;

    // Where the current part starts in the output, and how far each stream has come there.
    double m_partOffset = 0.0;
    int64_t m_videoOffset = 0;      // in the video's time base
    int64_t m_audioOffset = 0;      // in the audio's time base
    int64_t m_lastVideoPts = INT64_MIN;
    int64_t m_nextAudioPts = INT64_MIN;
    // Where the current part's decoded streams end, in their own time bases.
    int64_t m_videoEndPts = INT64_MIN;
    int64_t m_audioEndPts = INT64_MIN;
    bool m_decodeErrorLogged = false;

    // A stream's time stamps as mended within the current part: the shift taken off after a
    // jump, and the last mended stamp, in the stream's time base.
    struct TimestampMend
    {
        int64_t shift = 0;
        int64_t last = INT64_MIN;
    };
    TimestampMend m_videoMend;
    TimestampMend m_audioMend;
    bool m_jumpLogged = false;
    bool m_overrunLogged = false;

    QElapsedTimer m_progressClock;
    QElapsedTimer m_pictureClock;
    int m_lastProgress = -1;
    Outcome m_outcome;
};

#endif // MEDIACONVERTJOB_P_H
