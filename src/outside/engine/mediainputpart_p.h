#ifndef MEDIAINPUTPART_P_H
#define MEDIAINPUTPART_P_H

#include "engine/mediarecords.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

extern "C" {
#include <libavutil/rational.h>
}

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

class MediaConvertControl;
class MediaDiscSource;
class MediaInputGuard;

// One input record of a conversion on the reading side: its source file (and the extra audio
// file the record may choose), the chosen video and audio streams with their decoders, and the
// trim. Sources are only ever opened for reading.
class MediaInputPart
{
    Q_DECLARE_TR_FUNCTIONS(MediaInputPart)

public:
    // OtherStream: one of the main file's further streams asked for with keepStreams().
    enum StreamKind { NoStream, VideoStream, AudioStream, OtherStream };

    MediaInputPart(const CIInput& input, MediaConvertControl* control);
    ~MediaInputPart();
    MediaInputPart(const MediaInputPart&) = delete;
    MediaInputPart& operator=(const MediaInputPart&) = delete;

    // Opens the files and decoders of the streams the output takes and seeks to the trim
    // start. threadCount 0 lets the decoders choose. Notes worth a log line go to log.
    bool open(bool wantVideo, bool wantAudio, int threadCount, QStringList* log, QString* error);
    // open() in two steps: the files and streams first, then the decoders of the streams that
    // are decoded (a stream copied as it is needs none).
    bool openStreams(bool wantVideo, bool wantAudio, QStringList* log, QString* error);
    bool openDecoders(bool video, bool audio, int threadCount, QString* error);
    // Frees the decoders (and their threads); the files stay open.
    void closeDecoders();
    // The main file's streams other than the chosen two are read too (by read(), as
    // OtherStream); before the first read.
    void keepStreams(const std::vector<int>& indexes);
    // A copied video stream can only start on a key frame: the video before the first key
    // frame from here is dropped. With moveStart the part starts at that frame instead,
    // keeping its end, so that every stream starts at the same moment, and shift holds how
    // much earlier (positive) it now starts. False, with the reason, when the video has no
    // key frame. Packets read on the way wait for read().
    bool startAtVideoKeyFrame(bool moveStart, double* shift, QString* error);

    const CIInput& record() const;
    QString sourcePath() const;
    // Where the source lies on the file system, for a person: the local file, or the folder,
    // mount point or image file of its disc; empty for other scheme paths.
    QString sourceLocation() const;
    // What must stay on the file system for the source to be readable: the local file, or
    // what shows that its disc is still there (discPresencePath); empty for other schemes.
    QString presencePath() const;

    // A DVD title or chapter, a Blu-ray playlist or stream file.
    bool isDiscSource() const;
    // Where a sound track of the main file stands in the list its disc gives of them: -1 when
    // the disc lists others but not this one (a stream no player offers), its index in the
    // file for sources that are no disc or whose disc lists none.
    int soundTrackRank(const AVStream* stream) const;

    // The main file, for what it says about itself (tags, chapters); null before open().
    const AVFormatContext* mainFormat() const;
    AVStream* videoStream() const;
    AVCodecContext* videoDecoder() const;
    AVStream* audioStream() const;
    AVCodecContext* audioDecoder() const;
    // The pixel aspect of a decoded picture, as the file or the picture says; 1:1 when neither.
    AVRational sampleAspect(const AVFrame* frame) const;
    // The video's frame rate as the file gives it; 0/1 when unknown.
    AVRational videoFrameRate() const;

    // Where the part starts, in seconds on each file's own time line.
    double videoStart() const;
    double audioStart() const;
    bool isTrimmed() const;
    // Whether the trim leaves out some of the source: it starts after the source's start or
    // ends before its end. A trim as long as the whole file (what a new row is given) does not.
    bool cutsSource() const;
    // Seconds the part lasts: the trim length within the source, else the source's duration.
    double length() const;
    // Whether length() comes from the trim, the disc or the file's time stamps, rather than
    // from a guess over the bit rate.
    bool isLengthKnown() const;

    // The next packet of a chosen stream; AVERROR_EOF when every file has been read through.
    int read(AVPacket* packet, StreamKind* kind);
    // Back to the key frame at or before seconds on the source's time line (0: where the main
    // file starts), in every file read; the caller flushes the decoders. False when a file
    // cannot seek there.
    bool seekTo(double seconds);
    // After a seek to seconds: decoding starts at the video's key frame at or before it, which
    // in files without an index of key frames may lie further back than the seek landed.
    void startAtKeyFrameBefore(double seconds);
    // Where the main file's time line starts, in seconds.
    double fileStart() const;
    // Seeks and decodes to the first picture at or after seconds on the source's time line (or
    // a little short of it: at most maxPictures are decoded from the key frame the seek lands
    // on, so that a long run between key frames stays quick); at the source's end, its last
    // picture. False when no picture decodes or the part has no video decoder.
    bool pictureAt(double seconds, int maxPictures, AVPacket* packet, AVFrame* picture);
    // Where the part starts on the time line of the file that holds stream.
    double partStartOf(const AVStream* stream) const;

    // The local file behind a record's path; empty for disc and other scheme paths.
    static QString localPath(const QString& recordPath);

private:
    struct Demuxer
    {
        AVFormatContext* format = nullptr;
        int videoIndex = -1;      // the chosen streams of this file; -1 none
        int audioIndex = -1;
        std::vector<int> otherIndexes;
        bool finished = false;
        double lastSeconds = 0.0;
    };

    bool openFile(const QString& recordPath, AVFormatContext** format, QString* error);
    bool openDisc(const QString& recordPath, AVFormatContext** format, QString* error);
    static void giveSubtitleSetup(AVFormatContext* format, const QByteArray& setup);
    int chooseVideoStream(QStringList* log) const;
    int chooseAudioStream(QStringList* log, QString* audioPath);
    AVCodecContext* openDecoder(AVStream* stream, int threadCount, QString* error) const;
    bool seekReaders(double seconds, bool fromFirstByte);
    void seekToStart(AVFormatContext* format, double seconds, QStringList* log);
    double sourceDuration() const;
    static double startOf(const AVFormatContext* format);
    int readFromFiles(AVPacket* packet, StreamKind* kind);
    void dropPending();
    double mainStart() const;
    bool decodePictureAt(double seconds, int maxPictures, AVPacket* packet, AVFrame* picture,
                         AVFrame* next);

    const CIInput& m_input;
    MediaConvertControl* m_control = nullptr;
    // The bytes of disc sources the demuxers below read; kept until the demuxers are closed.
    std::vector<std::unique_ptr<MediaDiscSource>> m_discSources;
    // Every file the demuxers below open goes through it; kept until they are closed.
    std::unique_ptr<MediaInputGuard> m_guard;
    double m_discSeconds = 0.0;           // the main source's length as its disc gives it
    const MediaDiscSource* m_mainDisc = nullptr;  // the main source when it is a disc
    AVFormatContext* m_main = nullptr;
    AVFormatContext* m_extra = nullptr;   // the chosen extra audio input
    AVStream* m_videoStream = nullptr;
    AVStream* m_audioStream = nullptr;
    AVCodecContext* m_videoDecoder = nullptr;
    AVCodecContext* m_audioDecoder = nullptr;
    Demuxer m_readers[2];
    int m_readerCount = 0;
    double m_trimStart = 0.0;
    double m_mainStart = 0.0;             // where the main file's time line starts
    double m_videoStart = 0.0;
    double m_audioStart = 0.0;
    double m_length = 0.0;
    // Packets read ahead (by startAtVideoKeyFrame), in reading order.
    std::deque<std::pair<AVPacket*, StreamKind>> m_pending;
};

#endif // MEDIAINPUTPART_P_H
