#ifndef MEDIASMARTCUT_P_H
#define MEDIASMARTCUT_P_H

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <utility>
#include <vector>

extern "C" {
#include <libavutil/rational.h>
}

struct AVCodecContext;
struct AVFrame;
struct AVOutputFormat;
struct AVPacket;
struct AVStream;

// A copied video stream cut between its key frames: the pictures from the cut to the next key
// frame, and those after the last copied one up to an end cut that falls between key frames,
// are coded again with the source's codec and settings; every other packet goes on as the
// source has it. Takes the source's packets in reading order from the key frame at or before
// the cut, and gives what the output holds, stamped on the source's time line, in decoding
// order.
class MediaSmartCut
{
    Q_DECLARE_TR_FUNCTIONS(MediaSmartCut)

public:
    // Why the stream cannot be cut this way into the muxer's format; empty when it can.
    static QString refusal(const AVStream* source, const AVOutputFormat* muxer);

    // start, end: the cut on the stream's time line, in its time base; end INT64_MAX: none.
    MediaSmartCut(const AVStream* source, int64_t start, int64_t end, int threadCount);
    ~MediaSmartCut();
    MediaSmartCut(const MediaSmartCut&) = delete;
    MediaSmartCut& operator=(const MediaSmartCut&) = delete;

    bool open(QString* error);
    // One packet of the source; what is ready to be written is appended to out (the caller
    // owns it). done turns true once nothing more belongs to the cut.
    bool take(const AVPacket* packet, std::vector<AVPacket*>* out, bool* done, QString* error);
    // After the source's last packet.
    bool finish(std::vector<AVPacket*>* out, QString* error);

    // Why the pictures cannot be joined, when take() found it (false, with it as the error).
    QString refusal() const;
    // Where the copied packets begin and where the coded end begins, in the stream's time
    // base; AV_NOPTS_VALUE when there is none.
    int64_t joinPts() const;
    int64_t tailPts() const;
    // The first and the last picture given, in the stream's time base.
    int64_t firstPts() const;
    int64_t lastPts() const;
    int codedPictures() const;
    // The source's pictures decoded on the way where the check after writing looks (the first
    // coded one, the copied key frame after them, the first and last of an end's): their
    // brightness by their presentation stamps.
    const std::map<int64_t, std::vector<uint8_t>>& sourcePictures() const;

private:
    enum class Phase { Head, Copy, Tail, Done };

    bool openDecoder(QString* error);
    bool openEncoder(QString* error);
    bool decode(const AVPacket* packet, std::vector<AVPacket*>* out, QString* error);
    bool takePicture(AVFrame* frame, std::vector<AVPacket*>* out, QString* error);
    bool encode(const AVFrame* frame, QString* error);
    bool endHead(std::vector<AVPacket*>* out, QString* error);
    bool endTail(std::vector<AVPacket*>* out, QString* error);
    bool flushEncoder(QString* error);
    bool takeCoded(QString* error);
    bool copy(const AVPacket* packet, std::vector<AVPacket*>* out, QString* error);
    bool startTail(const AVPacket* packet, std::vector<AVPacket*>* out, QString* error);
    void noteGiven(int64_t pts);
    void giveCoded(std::vector<AVPacket*>* out, bool endSequence);
    AVPacket* withParameterSets(const AVPacket* packet) const;
    QByteArray framed(const uint8_t* data, int size) const;

    const AVStream* m_source;
    int64_t m_start;
    int64_t m_end;
    int m_threadCount;
    int64_t m_frameTicks = 1;       // one picture's length in the stream's time base
    int64_t m_shiftTicks = 0;       // a test's wrong cut, moving the coded pictures
    // The source's packets carry NAL units behind a length of this many bytes; 0: start codes.
    int m_lengthSize = 0;
    QByteArray m_parameterSets;     // the source's, framed as its packets are

    AVCodecContext* m_decoder = nullptr;
    AVCodecContext* m_encoder = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;

    Phase m_phase = Phase::Head;
    int64_t m_joinPts = INT64_MIN;  // the key frame the copy starts on
    int64_t m_delay = 0;            // its presentation stamp less its decoding stamp
    bool m_headEnded = false;
    // The packets from the join read while the pictures before it are still being decoded.
    std::deque<AVPacket*> m_waiting;
    // The packets since the last key frame while copying: an end cut decodes them again.
    std::vector<AVPacket*> m_group;
    std::set<int64_t> m_copiedPts;
    int64_t m_tailPts = INT64_MIN;
    bool m_readAny = false;
    std::vector<AVPacket*> m_coded;
    QString m_refusal;
    std::map<int64_t, std::vector<uint8_t>> m_pictures;
    std::pair<int64_t, std::vector<uint8_t>> m_lastTailPicture{ INT64_MIN, {} };
    int64_t m_firstGiven = INT64_MAX;
    int64_t m_lastGiven = INT64_MIN;
    int m_codedCount = 0;
};

#endif // MEDIASMARTCUT_P_H
