#ifndef MEDIAPREVIEWSESSION_P_H
#define MEDIAPREVIEWSESSION_P_H

#include "engine/mediaconvertcontrol_p.h"
#include "engine/mediarecords.h"
#include "engine/mediasubtitleburn_p.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

struct AVFrame;
struct AVPacket;

class MediaFilterGraph;
class MediaInputPart;
class MediaDecoderFiller;
class MediaPictureScaler;
class MediaPreviewAudio;
class MediaSubtitlePictures;

// One input record played on a thread of its own: opened on the owner's thread, then decoded,
// paced and rendered on the session's thread until stop(). The owner's thread asks through the
// command calls, which only set requests and wake the thread; the thread answers through the
// reports, which run on it and must hand their news over to the owner's thread themselves.
//
// Times are seconds on the source's time line (0 where the file starts). Only the record's
// trim range plays; seeks land inside it.
class MediaPreviewSession
{
    Q_DECLARE_TR_FUNCTIONS(MediaPreviewSession)

public:
    struct Sizes
    {
        QSize source;   // the original picture; empty: the decode size
        // One view of the rendered picture, and the view the record's watermark is placed in;
        // empty: the source's size.
        QSize render;
        QSize decode;   // the original picture when no source size is given
    };

    // Called on the session's thread.
    struct Reports
    {
        std::function<void(double)> picture;   // new original and rendered pictures
        std::function<void(int)> progress;     // the position in whole seconds
        std::function<void(void*)> seekDone;   // the picture of a seek with a cookie is shown
        std::function<void(const QString&)> log;
        std::function<void(bool)> finished;    // the range played out (false) or failed (true)
        std::function<void(double)> snapshot;  // the snapshot of the picture shown is taken
    };

    MediaPreviewSession(const CIInput& input, const Sizes& sizes, MediaPreviewAudio* audio,
                        const Reports& reports);
    ~MediaPreviewSession();
    MediaPreviewSession(const MediaPreviewSession&) = delete;
    MediaPreviewSession& operator=(const MediaPreviewSession&) = delete;

    // Opens the source; notes worth a log line go to notes. Then start() runs the thread,
    // which waits, showing nothing, until asked.
    bool open(QStringList* notes, QString* error);
    void start();

    bool hasVideo() const;
    bool hasAudio() const;
    double rangeStart() const;
    double rangeEnd() const;
    // The time of the picture shown, or where a seek that has not begun yet goes.
    double position() const;
    double framePeriod() const;

    void setPlaying(bool playing);
    // Shows the next picture (the first one at the start) and stays paused.
    void showNext();
    // Lands on the picture at seconds; cookie goes to seekDone when withCookie. A fast seek
    // lands on the key frame nearest to seconds instead: only that picture is decoded.
    void seek(double seconds, void* cookie, bool withCookie, bool fast = false);
    // New edits: the next picture is rendered with them; a paused picture is rendered again.
    void setEdits(const CIInput& edits);
    // Renders from the next picture on at another view size (the watermark moves with it); a
    // paused picture is rendered again. Empty: the size the session was made with.
    void setRenderSize(const QSize& view);
    // Renders the picture shown again at the source's own size, with the edits, for
    // snapshotPicture(); the snapshot report follows. Nothing when no picture is shown yet.
    void snap();
    // Ends the thread; nothing is reported after it returns.
    void stop();

    // The pictures last shown; false before the first.
    bool originalPicture(QImage& image);
    bool renderPicture(QImage& image);
    bool snapshotPicture(QImage& image) const;
    bool hasPicture() const;
    double pictureTime() const;

private:
    // A copy of a record that holds its own watermark file name, so that the caller's name
    // may go away or change while the copy is used.
    struct OwnedRecord
    {
        std::unique_ptr<CIInput> record;
        QByteArray watermarkFile;
        void assign(const CIInput& input);
    };

    struct Queued
    {
        AVFrame* frame = nullptr;
        double time = 0.0;
    };

    struct Requests
    {
        bool stop = false;
        bool playing = false;
        int next = 0;
        bool seek = false;
        double seekTo = 0.0;
        void* cookie = nullptr;
        bool withCookie = false;
        bool fast = false;
        std::unique_ptr<OwnedRecord> edits;
        bool resize = false;
        QSize renderSize;
        bool snap = false;
    };

    void run();
    bool hasRequests() const;
    void waitUntil(std::chrono::steady_clock::time_point deadline);
    void takeEdits(std::unique_ptr<OwnedRecord> edits);

    void playOnce();
    bool nextPicture();
    void doSeek(double target, void* cookie, bool withCookie, bool fast);
    bool seekToKeyFrameNear(double target);
    double nearestKeyFrame(double target);
    bool decodeKeyFrameAlone();
    void resumeAfterKeyFrame(bool step);
    bool canDecodeForwardTo(double target) const;
    void decodeForwardTo(double target);
    void seekDemuxerTo(double target);
    void rerender();
    void finish(bool error);

    bool readOne();
    void endOfInput();
    void decodeVideo(const AVPacket* packet);
    void receiveVideo();
    void awaitTarget();
    void pushTargetOut();
    void decodeAudio(const AVPacket* packet);
    void takeAudio(AVFrame* frame, double time);
    void flushDecoders();
    void clearQueue();
    bool checkSourceThere();

    void chooseSubtitleBurn();
    void present(AVFrame* frame, double time, bool single);
    AVFrame* render(AVFrame* frame, bool single);
    double pictureTime(const AVFrame* frame) const;
    AVFrame* subtitlePictureFor(const AVFrame* frame);
    bool openRender(const AVFrame* frame);
    std::unique_ptr<MediaFilterGraph> openVideoFilters(const AVFrame* frame, const QSize& view);
    AVFrame* pullRendered(MediaFilterGraph* graph, bool single, bool* closed);
    QSize snapshotView(const AVFrame* frame) const;
    void takeSnapshot();
    bool openAudioFilters(const AVFrame* frame);
    void publish(AVFrame* source, AVFrame* rendered, double time);
    void reportPosition(double time, bool always);

    double clockNow();
    double followSound(double heard, std::chrono::steady_clock::time_point now);
    void restartClock(double at);
    double frameTime(const AVFrame* frame, bool video) const;
    void log(const QString& line);
    void logOnce(bool* logged, const QString& line);

    // Set at construction and in open(); read-only afterwards.
    OwnedRecord m_opened;
    Sizes m_sizes;
    MediaPreviewAudio* m_audio = nullptr;
    Reports m_reports;
    MediaConvertControl m_control;
    std::unique_ptr<MediaInputPart> m_part;
    std::unique_ptr<MediaDecoderFiller> m_filler;
    QString m_localPath;
    QString m_presencePath;       // checked now and then: gone, the preview ends
    QString m_location;           // the file or disc the message about a gone source names
    double m_fileStart = 0.0;
    double m_rangeStart = 0.0;
    double m_rangeEnd = 0.0;      // +inf when unknown
    double m_sourceEnd = 0.0;     // where the decoded streams should end; 0 unknown
    double m_period = 0.04;
    int m_turn = 0;               // the clockwise turn that shows the source upright
    std::thread m_thread;

    mutable std::mutex m_mutex;   // guards m_requests; m_wake signals a change of it
    std::condition_variable m_wake;
    Requests m_requests;

    std::atomic<double> m_position{ 0.0 };

    // The session thread's own.
    OwnedRecord m_edits;
    bool m_playing = false;
    bool m_done = false;
    bool m_error = false;
    bool m_inputEnded = false;
    // A key frame was decoded alone: the decoder is empty, and going on seeks again first.
    bool m_decoderDrained = false;
    bool m_videoEnded = false;
    bool m_audioEnded = false;
    double m_discardBefore = -1e300;
    // A picture is awaited (the first one, a seek's): how many packets at or after it are in.
    bool m_awaitingTarget = false;
    int m_targetPackets = 0;
    int m_fillerRounds = 0;
    double m_videoReached = 0.0;
    double m_audioReached = 0.0;
    double m_clockBase = 0.0;
    std::chrono::steady_clock::time_point m_clockStart;
    std::chrono::steady_clock::time_point m_lastPresence;
    int m_lastProgress = -1;
    int m_droppedInRow = 0;
    // The first picture after play starts or a seek lands is shown even when it is already late.
    bool m_showNextDue = true;
    // Set by clockNow(): the clock holds for the sound device to start; it follows the sound.
    bool m_clockHeld = false;
    bool m_clockFromSound = false;
    // Since when the clock has waited for the sound of this moment, after a start or a seek.
    bool m_soundWaiting = false;
    std::chrono::steady_clock::time_point m_soundWaitSince;
    bool m_soundLateLogged = false;
    // Whether the clock follows the sound already, and when it last looked at it.
    bool m_soundFollowed = false;
    std::chrono::steady_clock::time_point m_lastFollowed;
    bool m_renderDirty = true;
    bool m_audioDirty = true;
    bool m_damageLogged = false;
    bool m_renderFailLogged = false;
    int m_renderWidth = 0;
    int m_renderHeight = 0;
    int m_renderFormat = -1;
    QSize m_renderView;           // the view the rendered pictures are made for
    std::unique_ptr<MediaFilterGraph> m_render;
    std::unique_ptr<MediaFilterGraph> m_audioFilters;
    // What the edits burn into the picture, and the picture subtitles decoded for it as they
    // are read (null when they burn none).
    MediaSubtitleBurn m_subtitleBurn;
    std::unique_ptr<MediaSubtitlePictures> m_subtitlePictures;
    std::deque<Queued> m_queue;
    AVFrame* m_lastShown = nullptr; // the source of the picture shown, for rendering it again
    AVPacket* m_packet = nullptr;
    AVFrame* m_decoded = nullptr;
    AVFrame* m_filtered = nullptr;

    mutable std::mutex m_pictureMutex; // guards the pictures below
    AVFrame* m_shownSource = nullptr;
    AVFrame* m_shownRender = nullptr;
    double m_shownTime = 0.0;
    QImage m_snapshot;

    // The owner's thread's own.
    std::unique_ptr<MediaPictureScaler> m_scaler;
};

#endif // MEDIAPREVIEWSESSION_P_H
