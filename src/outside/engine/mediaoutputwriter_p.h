#ifndef MEDIAOUTPUTWRITER_P_H
#define MEDIAOUTPUTWRITER_P_H

#include "engine/mediahdr_p.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

extern "C" {
#include <libavutil/rational.h>
}

struct AVCodec;
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

class MediaConvertControl;
class MediaOutputPlan;

// The writing side of a conversion: the encoders of the plan and the muxer. The file is written
// under a temporary name in the output folder and takes the output's name only when finished;
// a writer that is destroyed unfinished removes what it wrote. The audio encoder runs on a
// thread of its own beside the video: its frames wait in a short queue, and the muxer is shared
// under a lock. The interleaving orders the packets by time, so the file is the same either way.
class MediaOutputWriter
{
    Q_DECLARE_TR_FUNCTIONS(MediaOutputWriter)

public:
    explicit MediaOutputWriter(MediaConvertControl* control);
    ~MediaOutputWriter();
    MediaOutputWriter(const MediaOutputWriter&) = delete;
    MediaOutputWriter& operator=(const MediaOutputWriter&) = delete;

    // Called by open() once the streams are there and before the header is written, to give
    // the file and its streams their tags and chapters; video or audio may be null.
    using HeaderHook = std::function<void(AVFormatContext*, AVStream* video, AVStream* audio)>;
    void setBeforeHeader(HeaderHook hook);

    // Streams after the chosen video and audio, in this order: each copied from a source
    // stream as it is, or made by an opened encoder (owned by the caller, kept open while
    // writing). tagsFrom gives the stream its language, title and flags.
    struct ExtraStream
    {
        const AVStream* copyFrom = nullptr;
        const AVCodecContext* encoder = nullptr;
        const AVStream* tagsFrom = nullptr;
        QByteArray language;        // said where tagsFrom says none (a disc's streams)
    };
    void setExtraStreams(const std::vector<ExtraStream>& streams);

    // Opens the encoders and writes the file header. threadCount 0 lets the encoders choose.
    // The plan's copied streams take the source's coding as it is.
    bool open(const QString& path, const MediaOutputPlan& plan, int threadCount, QStringList* log,
              QString* error);

    bool hasVideo() const;
    bool hasAudio() const;
    // Whether the video or audio is encoded here (else copied, or not there).
    bool encodesVideo() const;
    bool encodesAudio() const;
    // The output stream of each chosen and extra stream; -1 when there is none.
    int videoIndex() const;
    int audioIndex() const;
    int extraIndex(int extra) const;
    // Of an output stream, once open.
    AVRational streamTimeBase(int index) const;
    // A ready packet, timed in its output stream's time base (stream_index set).
    bool writePacket(AVPacket* packet, QString* error);
    AVRational videoTimeBase() const;
    AVRational audioTimeBase() const;
    // Samples per frame the audio encoder needs; 0 when it takes any.
    int audioFrameSize() const;

    // frame is timed in the stream's time base; nullptr drains the encoder.
    bool writeVideo(AVFrame* frame, QString* error);
    bool writeAudio(AVFrame* frame, QString* error);
    // Whether any packet has been written.
    bool hasWritten() const;

    // Drains the encoders, writes the trailer and gives the file its name.
    bool finish(QString* error);

    // Whether the encoder can learn the picture in a first pass for a second (plan.pass).
    static bool takesTwoPasses(const AVCodec* encoder);
    // A scratch output is written to learn from (its sizes, the first pass) and never takes
    // its name: the writer removes it.
    void setScratch(bool scratch);
    // Bytes of video packets written, the first of them alone, of every packet, and of the
    // finished file.
    qint64 videoBytes() const;
    qint64 packetBytes() const;
    qint64 firstVideoPacketBytes() const;
    qint64 fileBytes() const;
    // Seconds from the first packet written to now: the steady part of the work, without the
    // opening and the encoder's first look ahead.
    double secondsSinceFirstPacket() const;
    // The encoding before the encoders were drained: seconds from the first video packet to
    // the start of the draining, and the video packets written in between.
    double steadySeconds() const;
    qint64 steadyVideoPackets() const;
    qint64 videoPackets() const;

private:
    static int openLocalOutput(AVFormatContext* format, struct AVIOContext** io, const char* url,
                               int flags, struct AVDictionary** options);
    bool createTemporaryFile(const QString& path, QString* error);
    AVCodecContext* openVideoEncoder(const MediaOutputPlan& plan, int threadCount, QStringList* log,
                                     QString* error);
    AVCodecContext* openAudioEncoder(const MediaOutputPlan& plan, int threadCount, QStringList* log,
                                     QString* error);
    AVStream* addStream(const AVCodecContext* encoder, QString* error);
    static void addStaticLight(AVCodecContext* encoder, const MediaHdr::StaticLight& light, QStringList* log);
    static unsigned videoTag(const QByteArray& text);
    static void choosePass(AVCodecContext* encoder, int pass, const QByteArray& logFile, QStringList* log);
    AVStream* addCopiedStream(const AVStream* source, QString* error);
    bool encode(AVCodecContext* encoder, AVStream* stream, AVFrame* frame, AVPacket* packet,
                QString* error);
    bool queueAudio(AVFrame* frame, QString* error);
    void runAudioEncoder();
    void stopAudioEncoder();
    void discard();
    bool acceptSideFile(const QByteArray& path);
    QString strayOutputError() const;

    MediaConvertControl* m_control = nullptr;
    QString m_finalPath;
    QString m_temporaryPath;
    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_videoEncoder = nullptr;
    AVCodecContext* m_audioEncoder = nullptr;
    AVStream* m_videoStream = nullptr;
    AVStream* m_audioStream = nullptr;
    AVPacket* m_packet = nullptr;
    AVPacket* m_audioPacket = nullptr;
    bool m_headerWritten = false;
    std::atomic_bool m_written{ false };

    // Guards the muxer (m_format): the video path and the audio encoder's thread both write
    // packets into it.
    std::mutex m_muxerMutex;
    std::thread m_audioThread;
    // Guards the audio queue and the four states after it (stopping, done, error); m_audioChanged
    // signals a change of them. m_audioThread itself is started under it.
    std::mutex m_audioMutex;
    std::condition_variable m_audioChanged;
    // nullptr: the end of the sound, after which the encoder is drained.
    std::deque<AVFrame*> m_audioQueue;
    bool m_audioStopping = false;
    bool m_audioDone = false;
    QString m_audioError;
    bool m_finished = false;
    bool m_scratch = false;
    qint64 m_videoBytes = 0;
    qint64 m_packetBytes = 0;
    qint64 m_firstVideoPacketBytes = 0;
    qint64 m_fileBytes = 0;
    std::chrono::steady_clock::time_point m_firstPacketTime;
    std::chrono::steady_clock::time_point m_firstVideoTime;
    qint64 m_videoPackets = 0;
    double m_steadySeconds = 0.0;
    qint64 m_steadyVideoPackets = 0;
    HeaderHook m_beforeHeader;
    std::vector<ExtraStream> m_extraSources;
    std::vector<AVStream*> m_extraStreams;
    QString m_refusedOutput;    // the first place a muxer asked for that is not a local file
    QString m_strayOutput;      // the first file a muxer asked for outside the output's folder
    // The further files the muxer has opened for writing beside the temporary output (segments,
    // playlists): removed with it when the output is not finished.
    std::vector<QString> m_sideFiles;
    // Guards m_sideFiles: the muxer's open callbacks add to it on whichever thread writes.
    std::mutex m_sideFilesMutex;
};

#endif // MEDIAOUTPUTWRITER_P_H
