#ifndef MEDIATRACKCODER_P_H
#define MEDIATRACKCODER_P_H

#include "engine/mediaencoderoptions_p.h"
#include "engine/mediarecords.h"

#include <QCoreApplication>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

extern "C" {
#include <libavutil/rational.h>
}

struct AVCodec;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

class MediaFilterGraph;
class MediaOutputWriter;

// A further track of the source that the output keeps but whose codec its format cannot hold:
// a sound track encoded with the output's audio codec and settings, or a text subtitle coded
// into the format's own kind. It works on the converting thread, packet by packet, and writes
// through the output writer.
class MediaTrackCoder
{
    Q_DECLARE_TR_FUNCTIONS(MediaTrackCoder)

public:
    MediaTrackCoder(const AVStream* source, const AVCodec* encoder);
    ~MediaTrackCoder();
    MediaTrackCoder(const MediaTrackCoder&) = delete;
    MediaTrackCoder& operator=(const MediaTrackCoder&) = delete;

    // Opens the decoder and the encoder before the output's header: sound at the output's bit
    // rate, channels and sample rate (0: the track's own) with the given encoder options (those
    // the encoder refuses go to refused as log lines, when given), subtitles for pictures of pictureSize.
    // globalHeader: the format wants the codec's set-up apart.
    bool open(const COOutput& output, const QSize& pictureSize, bool globalHeader, int threadCount,
              const QList<MediaEncoderOptions::Option>& soundOptions, QStringList* refused, QString* error);
    const AVCodecContext* encoder() const;

    // Where the track goes and which part of it: [start, start + length) of the source's time
    // line (length <= 0: to its end), starting at offset seconds in the output. timing: the
    // filters that cut the sound so. Subtitles take one such part after the other (a merge);
    // sound only one.
    void setOutput(MediaOutputWriter* writer, int streamIndex, double start, double length,
                   double offset, const QString& timing);

    // A packet of the source track; nullptr ends a part (and drains the sound encoder).
    bool write(const AVPacket* packet, QString* error);

private:
    bool writeSound(const AVPacket* packet, QString* error);
    bool writeSubtitle(const AVPacket* packet, QString* error);
    bool openFilters(const AVFrame* first, QString* error);
    bool drainFilters(QString* error);
    bool encode(const AVFrame* frame, QString* error);

    const AVStream* m_source = nullptr;
    const AVCodec* m_encoderCodec = nullptr;
    AVCodecContext* m_decoder = nullptr;
    AVCodecContext* m_encoder = nullptr;
    std::unique_ptr<MediaFilterGraph> m_filters;
    AVFrame* m_frame = nullptr;
    AVFrame* m_filtered = nullptr;
    AVPacket* m_packet = nullptr;
    MediaOutputWriter* m_writer = nullptr;
    int m_streamIndex = -1;
    double m_start = 0.0;
    double m_length = 0.0;
    double m_offset = 0.0;
    QString m_timing;
    std::vector<uint8_t> m_subtitleBuffer;
    int64_t m_nextPts = INT64_MIN;
    bool m_drained = false;
};

#endif // MEDIATRACKCODER_P_H
