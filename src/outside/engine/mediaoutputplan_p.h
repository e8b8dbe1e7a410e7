#ifndef MEDIAOUTPUTPLAN_P_H
#define MEDIAOUTPUTPLAN_P_H

#include "engine/mediaencoderoptions_p.h"
#include "engine/mediarecords.h"

#include <QCoreApplication>
#include <QSize>
#include <QStringList>

#include <memory>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/pixfmt.h>
#include <libavutil/rational.h>
#include <libavutil/samplefmt.h>
}

struct AVCodec;
struct AVOutputFormat;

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
    // audioSource; null: none does) sets its form. first names the task in messages. False,
    // with the reason in error, when the record names what this machine cannot make.
    bool decide(const COOutput& output, const MediaInputPart& first,
                const MediaInputPart* videoSource, const MediaInputPart* audioSource,
                QStringList* log, QString* error);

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

    const AVCodec* audioEncoder = nullptr;    // null: no audio is written
    int sampleRate = 0;
    AVChannelLayout channelLayout{};          // native order only: nothing to free
    AVSampleFormat sampleFormat = AV_SAMPLE_FMT_NONE;
    int64_t audioBitRate = 0;

private:
    bool decideVideo(const COOutput& output, const MediaInputPart& first, QStringList* log,
                     QString* error);
    bool decideAudio(const COOutput& output, const MediaInputPart& first, QStringList* log);
    AVPixelFormat choosePixelFormat(AVPixelFormat source, QStringList* log) const;
    AVRational chooseFrameRate(const COOutput& output, const MediaInputPart& first,
                               QStringList* log) const;
};

#endif // MEDIAOUTPUTPLAN_P_H
