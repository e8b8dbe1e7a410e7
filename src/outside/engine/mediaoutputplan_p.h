#ifndef MEDIAOUTPUTPLAN_P_H
#define MEDIAOUTPUTPLAN_P_H

#include "engine/mediaencoderoptions_p.h"
#include "engine/mediahdr_p.h"
#include "engine/mediarecords.h"

#include <QCoreApplication>
#include <QSize>
#include <QStringList>

#include <memory>
#include <vector>

extern "C" {
#include <libavutil/avutil.h>
#include <libavutil/channel_layout.h>
#include <libavutil/pixfmt.h>
#include <libavutil/rational.h>
#include <libavutil/samplefmt.h>
}

struct AVCodec;
struct AVOutputFormat;
struct AVStream;

class MediaInputPart;

// What a conversion writes, decided once from the output record and the inputs: the muxer,
// each stream's encoder and the exact pictures and sound it is fed. Every input of a merge is
// made to fit it.
class MediaOutputPlan
{
    Q_DECLARE_TR_FUNCTIONS(MediaOutputPlan)

public:
    // Whether the record asks for each stream at all (the source may still lack it).
    static bool wantsVideo(const COOutput& output);
    static bool wantsAudio(const COOutput& output);

    // The output has a stream when any input has it; the first input holding it (videoSource,
    // audioSource; null: none does) sets its form. parts are every input in order, opened as
    // far as their streams; the first names the task in messages. A stream is copied as it is
    // when the record and every part allow it (the codec "copy" asks for that; the sound of
    // any profile is copied when it is already what the profile makes), else encoded. False,
    // with the reason in error, when the record names what this machine cannot make.
    bool decide(const COOutput& output, const std::vector<const MediaInputPart*>& parts,
                const MediaInputPart* videoSource, const MediaInputPart* audioSource,
                QStringList* log, QString* error);

    bool hasVideo() const;
    bool hasAudio() const;

    // A frame rate x 1000 as a fraction: within 1 of N x 1000 / 1.001 it is exactly N / 1.001.
    static AVRational frameRateFromX1000(int rateX1000);

    const AVOutputFormat* muxer = nullptr;
    std::unique_ptr<MediaEncoderOptions> options;

    const AVCodec* videoEncoder = nullptr;    // null: no video is written
    QSize viewSize;                           // one view
    QSize frameSize;                          // the whole frame (both views in 3D)
    int output3DType = 0;
    AVRational displayAspect{ 0, 1 };         // of one view
    AVRational sampleAspect{ 1, 1 };
    AVRational frameRate{ 25, 1 };
    AVPixelFormat pixelFormat = AV_PIX_FMT_NONE;
    int64_t videoBitRate = 0;
    // Of a conversion in two passes: 1 or 2 (0: one pass), and the file where the encoder keeps
    // what the first pass learnt for the second.
    int pass = 0;
    QByteArray passLogFile;
    // The colours the video is coded for. An HDR source coded with more than 8 bits keeps its
    // transfer, primaries and static light; with 8 bits it is tone-mapped and tagged BT.709.
    // An SDR source's colours are left untagged, as its pictures come.
    int hdrFormat = AV_HDR_NONE;              // of the video source
    bool keepsHdr = false;
    AVColorPrimaries colorPrimaries = AVCOL_PRI_UNSPECIFIED;
    AVColorTransferCharacteristic colorTransfer = AVCOL_TRC_UNSPECIFIED;
    AVColorSpace colorSpace = AVCOL_SPC_UNSPECIFIED;
    AVColorRange colorRange = AVCOL_RANGE_UNSPECIFIED;
    MediaHdr::StaticLight light;

    // The chosen streams as the source has them, packet for packet; the encoders are then null.
    const AVStream* videoCopySource = nullptr;
    const AVStream* audioCopySource = nullptr;
    // Set before decide(): why a trimmed file's video is encoded rather than copied with its
    // cut pictures coded again (an earlier run found it); empty: it is copied so.
    QString cutEncodingReason;
    // The copied video of a trimmed file, with the pictures at its cuts coded again.
    bool smartCut = false;
    // Why a trimmed file's video is re-encoded instead, for its row; empty when it is not.
    QString cutNote;

    const AVCodec* audioEncoder = nullptr;    // null: no encoded audio
    int sampleRate = 0;
    AVChannelLayout channelLayout{};          // native order only: nothing to free
    AVSampleFormat sampleFormat = AV_SAMPLE_FMT_NONE;
    int64_t audioBitRate = 0;

    // The sources' further audio tracks and their subtitles, after the chosen streams: the n-th
    // of its kind in each part's main file makes one track of the output.
    struct ExtraTrack
    {
        std::vector<int> partIndexes;         // the stream in each part's main file; -1: none
        AVMediaType type = AVMEDIA_TYPE_UNKNOWN;
        const AVCodec* encoder = nullptr;     // null: copied as it is
        QByteArray language;                  // empty: the source stream's own tag
    };
    std::vector<ExtraTrack> extraTracks;

private:
    bool decideCopy(const COOutput& output, const std::vector<const MediaInputPart*>& parts,
                    const MediaInputPart* videoSource, const MediaInputPart* audioSource,
                    QStringList* log);
    static bool cutsWithinFile(const std::vector<const MediaInputPart*>& parts);
    QString decideCut(const AVStream* lead, const QString& task);
    void decideExtraTracks(const COOutput& output, const std::vector<const MediaInputPart*>& parts,
                           const MediaInputPart* audioSource, QStringList* log);
    void decideSubtitleTracks(const std::vector<const MediaInputPart*>& parts, QStringList* log);
    const AVCodec* reencoderFor(AVMediaType type, const AVStream* source) const;
    bool decideVideo(const COOutput& output, const MediaInputPart& first, QStringList* log,
                     QString* error);
    bool decideAudio(const COOutput& output, const MediaInputPart& first, QStringList* log);
    AVPixelFormat choosePixelFormat(AVPixelFormat source, QStringList* log) const;
    void decideColours(const MediaInputPart& first, int bitDepth, QStringList* log);
    AVRational chooseFrameRate(const COOutput& output, const MediaInputPart& first,
                               QStringList* log) const;
};

#endif // MEDIAOUTPUTPLAN_P_H
