#ifndef MEDIAFILTERGRAPH_P_H
#define MEDIAFILTERGRAPH_P_H

#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <cstdint>

extern "C" {
#include <libavutil/rational.h>
}

struct AVChannelLayout;
struct AVFilterContext;
struct AVFilterGraph;
struct AVFrame;

// One filter graph of a description: decoded frames go in at "in", finished ones come out of
// "out". A video graph may have a further input, "wm", that holds one still picture, and one,
// "sub", that takes a subtitle picture beside every frame.
class MediaFilterGraph
{
    Q_DECLARE_TR_FUNCTIONS(MediaFilterGraph)

public:
    MediaFilterGraph() = default;
    ~MediaFilterGraph();
    MediaFilterGraph(const MediaFilterGraph&) = delete;
    MediaFilterGraph& operator=(const MediaFilterGraph&) = delete;

    // The input takes frames like first, timed in timeBase. threads 0 lets the graph choose.
    // With subtitlePictures the description reads "sub" too: push() then takes a picture (BGRA,
    // first's size) with every frame.
    bool openVideo(const QString& description, const AVFrame* first, AVRational timeBase,
                   AVRational sampleAspect, const QImage& watermark, bool subtitlePictures,
                   int threads, QString* error);
    // frameSize > 0: every frame that comes out holds exactly that many samples (the last may
    // hold fewer).
    bool openAudio(const QString& description, const AVFrame* first, AVRational timeBase,
                   int frameSize, QString* error);
    bool isOpen() const;
    // The filter that turns sound into what an encoder or a device takes: sampleFormat is an
    // AVSampleFormat.
    static QString audioFormat(int sampleFormat, int sampleRate, const AVChannelLayout& layout);

    // Hands a frame over (the frame is left empty), with its subtitle picture when the graph
    // takes them (the picture is left as it is; it is stamped as the frame).
    int push(AVFrame* frame, AVFrame* subtitle = nullptr);
    // Ends the input at endPts (in the input's time base; AV_NOPTS_VALUE: after the last
    // frame), so that the last frame keeps its duration.
    int close(int64_t endPts);
    // 0 with a frame, AVERROR(EAGAIN) when more input is needed, AVERROR_EOF at the end.
    int pull(AVFrame* frame);
    AVRational outputTimeBase() const;

private:
    bool parse(const QString& description, QString* error);
    bool addWatermark(const QImage& watermark, QString* error);

    AVFilterGraph* m_graph = nullptr;
    AVFilterContext* m_source = nullptr;
    AVFilterContext* m_watermark = nullptr;
    AVFilterContext* m_subtitles = nullptr;
    AVFilterContext* m_sink = nullptr;
};

#endif // MEDIAFILTERGRAPH_P_H
