#ifndef MEDIAPROBE_P_H
#define MEDIAPROBE_P_H

#include "engine/mediastreamdescription.h"

#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>

#include "engine/mediahdr_p.h"

struct AVFileMediaInfo;
struct AVCodecContext;
struct AVDictionary;
struct AVFormatContext;
struct AVFrame;

class MediaDiscSource;
class MediaFilterGraph;
class MediaInputGuard;

// One look at one local media file: its streams as a media description, and a thumbnail.
// Every instance owns its own library contexts, so probes on several threads never meet.
class MediaProbe
{
    Q_DECLARE_TR_FUNCTIONS(MediaProbe)

public:
    explicit MediaProbe(const QString& path);
    ~MediaProbe();
    MediaProbe(const MediaProbe&) = delete;
    MediaProbe& operator=(const MediaProbe&) = delete;

    // False for anything that is not a readable media file or disc title.
    bool open();
    // Why open() failed, in a sentence a person can act on: a folder or a pipe named as such,
    // a file the libraries do not know, one cut short, one that cannot be read, or the
    // libraries' own words. Empty after success, and for sources that are not local files.
    QString failureReason() const;
    void describe(AVFileMediaInfo* info) const;
    // Every video, audio and subtitle stream in the container's order, as the source tells
    // of it; a bit rate only where it is stored or the stream's bytes are tagged.
    QList<MediaStreamDescription> describeStreams() const;
    // The opened demuxer, for a further look at the source; null before open() succeeds.
    AVFormatContext* formatContext() const;
    double durationSeconds() const;
    // Reads give up (and report failure) once microseconds more have passed.
    void startDeadline(int64_t microseconds);
    // The video's HDR format and static light; the light may need its first frame decoded.
    void describeHdr(AVFileMediaInfo* info);
    // The static light of an HDR video: from its stream, else from its first decoded frame.
    MediaHdr::StaticLight staticLight();
    // A picture from a little into the file, fitted into size with its display aspect kept
    // and centred on black; null without video or when no frame decodes.
    QImage thumbnail(const QSize& size);

    // The local file behind a source path: "ufile:" is dropped; other schemes give empty.
    static QString localPath(const QString& path);
    // Bits per second of bytes over seconds; 0 unless both are above 0, and never more than
    // a rate any source can have, whatever a damaged file claims.
    static int64_t bitRateOf(double bytes, double seconds);

private:
    QImage storedThumbnail(const QSize& size);
    static int interruptCallback(void* opaque);
    bool deadlinePassed() const;

    int findVideoStream() const;
    void describeVideo(AVFileMediaInfo* info) const;
    void describeAudio(AVFileMediaInfo* info) const;
    void describeSubtitles(AVFileMediaInfo* info) const;

    AVCodecContext* openVideoDecoder() const;
    void seekForThumbnail();
    QSize fittedSize(const QSize& box) const;
    bool drawFrame(const AVFrame* frame, QImage& image) const;
    QString thumbnailToneMapping();
    bool drawToneMapped(AVFrame* frame, const QString& toneMapping, MediaFilterGraph* graph,
                        QImage& image) const;

    bool openDemuxer(AVDictionary** options);
    bool openDiscDemuxerFor(AVDictionary** options);
    QString openFailureReason(int result);
    QString contentFailureReason(const QByteArray& localPath, int openResult);

    QString m_path;
    // Declared before the context: the demuxers open files through it while they live.
    std::unique_ptr<MediaInputGuard> m_guard;
    // Declared before the context: a disc's bytes must outlive the demuxer reading them.
    std::unique_ptr<MediaDiscSource> m_disc;
    AVFormatContext* m_format = nullptr;
    int m_videoIndex = -1;
    int64_t m_deadline = 0;
    QString m_failure;
};

#endif // MEDIAPROBE_P_H
