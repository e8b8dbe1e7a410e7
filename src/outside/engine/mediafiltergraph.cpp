/*
 * Runs a textual filter description over decoded video or audio frames with libavfilter. An open
 * call creates the source and sink contexts; parse ties them to the description's labels and
 * configures the graph. Frames then go in through push and results come out through pull, until
 * close marks the end and pull hands out what the filters still hold. The graph owns the filter
 * contexts, so the member pointers to them live no longer than it does. Opening reports failure as
 * false with a text, the later calls as libav error codes.
 */
#include "engine/mediafiltergraph_p.h"

#include <cstring>

extern "C" {
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
#include <libavutil/samplefmt.h>
}

namespace {

QString errorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof(text));
    return QString::fromUtf8(text);
}

// The watermark is one picture shown from the first frame on, for as long as the video lasts.
constexpr AVRational kWatermarkTimeBase{ 1, 1000 };
// In units of 1/1000 s this is one hour before zero. A video may start slightly below zero, say at
// -0.08 s, and a picture stamped 0 would come too late for its first frames.
constexpr int64_t kWatermarkPts = -3600 * 1000;

} // namespace

MediaFilterGraph::~MediaFilterGraph()
{
    // Frees the filter contexts along with the graph, and accepts the null pointer of an object
    // that was never opened.
    avfilter_graph_free(&m_graph);
}

// For planar float, 48000 Hz and stereo this gives
// "aformat=sample_fmts=fltp:sample_rates=48000:channel_layouts=stereo".
QString MediaFilterGraph::audioFormat(int sampleFormat, int sampleRate, const AVChannelLayout& layout)
{
    char name[128] = {};
    av_channel_layout_describe(&layout, name, sizeof(name));
    return QStringLiteral("aformat=sample_fmts=%1:sample_rates=%2:channel_layouts=%3")
        .arg(QString::fromLatin1(av_get_sample_fmt_name(AVSampleFormat(sampleFormat))))
        .arg(sampleRate)
        .arg(QString::fromLatin1(name));
}

bool MediaFilterGraph::isOpen() const
{
    // Tells only that a graph was allocated; whether it was set up is told by the result of
    // openVideo or openAudio.
    return m_graph != nullptr;
}

bool MediaFilterGraph::openVideo(const QString& description, const AVFrame* first,
                                 AVRational timeBase, AVRational sampleAspect,
                                 const QImage& watermark, bool subtitlePictures, int threads,
                                 QString* error)
{
    m_graph = avfilter_graph_alloc();
    if (!m_graph) {
        *error = tr("Out of memory.");
        return false;
    }
    // Has to be set before the first filter is added to the graph; 0 leaves the number to the
    // library.
    m_graph->nb_threads = threads;
    // Bicubic for every scaler of the graph, the one the filters add for formats included.
    m_graph->scale_sws_opts = av_strdup("flags=bicubic");
    // The pixel format goes in as its number: a 1920x1080 yuv420p picture at 25 ticks a second
    // gives "video_size=1920x1080:pix_fmt=0:time_base=1/25:pixel_aspect=1/1".
    const QByteArray arguments = QStringLiteral("video_size=%1x%2:pix_fmt=%3:time_base=%4/%5:pixel_aspect=%6/%7")
                                     .arg(first->width)
                                     .arg(first->height)
                                     .arg(first->format)
                                     .arg(timeBase.num)
                                     .arg(timeBase.den)
                                     .arg(sampleAspect.num)
                                     .arg(sampleAspect.den)
                                     .toLatin1();
    int result = avfilter_graph_create_filter(&m_source, avfilter_get_by_name("buffer"), "in",
                                              arguments.constData(), nullptr, m_graph);
    if (result >= 0)
        result = avfilter_graph_create_filter(&m_sink, avfilter_get_by_name("buffersink"), "out",
                                              nullptr, nullptr, m_graph);
    // A failed opening frees nothing here; the graph stays with the object until the destructor.
    if (result < 0) {
        *error = tr("Could not set up the video filters: %1").arg(errorText(result));
        return false;
    }
    if (!watermark.isNull()) {
        const QByteArray mark = QStringLiteral("video_size=%1x%2:pix_fmt=%3:time_base=%4/%5:pixel_aspect=1/1")
                                    .arg(watermark.width())
                                    .arg(watermark.height())
                                    .arg(int(AV_PIX_FMT_RGBA))
                                    .arg(kWatermarkTimeBase.num)
                                    .arg(kWatermarkTimeBase.den)
                                    .toLatin1();
        result = avfilter_graph_create_filter(&m_watermark, avfilter_get_by_name("buffer"), "wm",
                                              mark.constData(), nullptr, m_graph);
        if (result < 0) {
            *error = tr("Could not set up the watermark: %1").arg(errorText(result));
            return false;
        }
    }
    if (subtitlePictures) {
        // Shares the size and time base of the video input, so that push can copy a frame's
        // timestamp without converting it.
        const QByteArray pictures = QStringLiteral("video_size=%1x%2:pix_fmt=%3:time_base=%4/%5:pixel_aspect=1/1")
                                        .arg(first->width)
                                        .arg(first->height)
                                        .arg(int(AV_PIX_FMT_BGRA))
                                        .arg(timeBase.num)
                                        .arg(timeBase.den)
                                        .toLatin1();
        result = avfilter_graph_create_filter(&m_subtitles, avfilter_get_by_name("buffer"), "sub",
                                              pictures.constData(), nullptr, m_graph);
        if (result < 0) {
            *error = tr("Could not set up the subtitles: %1").arg(errorText(result));
            return false;
        }
    }
    // All inputs must exist before parse links them, and the watermark can be fed only once its
    // input is linked and configured.
    if (!parse(description, error))
        return false;
    return watermark.isNull() || addWatermark(watermark, error);
}

bool MediaFilterGraph::openAudio(const QString& description, const AVFrame* first,
                                 AVRational timeBase, int frameSize, QString* error)
{
    m_graph = avfilter_graph_alloc();
    if (!m_graph) {
        *error = tr("Out of memory.");
        return false;
    }
    AVChannelLayout layout{};
    // A layout without named channels is replaced by the default one for its channel count, such
    // as mono for 1; with no count at all, stereo is assumed.
    if (first->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || first->ch_layout.nb_channels <= 0)
        av_channel_layout_default(&layout, first->ch_layout.nb_channels > 0 ? first->ch_layout.nb_channels : 2);
    else
        av_channel_layout_copy(&layout, &first->ch_layout);
    char layoutText[128] = {};
    av_channel_layout_describe(&layout, layoutText, sizeof(layoutText));
    av_channel_layout_uninit(&layout);
    const char* formatName = av_get_sample_fmt_name(AVSampleFormat(first->format));
    const QByteArray arguments = QStringLiteral("time_base=%1/%2:sample_rate=%3:sample_fmt=%4:channel_layout=%5")
                                     .arg(timeBase.num)
                                     .arg(timeBase.den)
                                     .arg(first->sample_rate)
                                     .arg(QString::fromLatin1(formatName ? formatName : "s16"))
                                     .arg(QString::fromLatin1(layoutText))
                                     .toLatin1();
    int result = avfilter_graph_create_filter(&m_source, avfilter_get_by_name("abuffer"), "in",
                                              arguments.constData(), nullptr, m_graph);
    if (result >= 0)
        result = avfilter_graph_create_filter(&m_sink, avfilter_get_by_name("abuffersink"), "out",
                                              nullptr, nullptr, m_graph);
    if (result < 0) {
        *error = tr("Could not set up the audio filters: %1").arg(errorText(result));
        return false;
    }
    if (!parse(description, error))
        return false;
    // Works on the sink's link, which exists only after parse. A positive size, such as 1024,
    // makes the sink regroup the samples into frames of that many; 0 keeps the frames as the
    // filters deliver them.
    if (frameSize > 0)
        av_buffersink_set_frame_size(m_sink, unsigned(frameSize));
    return true;
}

// The names are seen from the description: "outputs" lists the contexts that feed it, "inputs" the
// sink it feeds. Every context created must be used by its label, since configuring fails on an
// unconnected pad.
bool MediaFilterGraph::parse(const QString& description, QString* error)
{
    // The open ends of the description, by their labels.
    AVFilterInOut* outputs = nullptr;
    AVFilterInOut* inputs = avfilter_inout_alloc();
    bool allocated = inputs != nullptr;
    // Each end is put at the head of the list, so "in" comes first. Contexts that were not created
    // are skipped; an audio graph has "in" alone.
    for (AVFilterContext* source : { m_subtitles, m_watermark, m_source }) {
        if (!source)
            continue;
        AVFilterInOut* end = avfilter_inout_alloc();
        allocated = allocated && end;
        if (!end)
            continue;
        end->name = av_strdup(source == m_source ? "in" : source == m_watermark ? "wm" : "sub");
        end->filter_ctx = source;
        end->next = outputs;
        outputs = end;
    }
    if (!allocated) {
        avfilter_inout_free(&outputs);
        avfilter_inout_free(&inputs);
        *error = tr("Out of memory.");
        return false;
    }
    inputs->name = av_strdup("out");
    inputs->filter_ctx = m_sink;
    const QByteArray text = description.toUtf8();
    int result = avfilter_graph_parse_ptr(m_graph, text.constData(), &inputs, &outputs, nullptr);
    // The parser leaves in both lists the ends it did not link, so they are freed whether it
    // succeeded or not.
    avfilter_inout_free(&inputs);
    avfilter_inout_free(&outputs);
    if (result >= 0)
        result = avfilter_graph_config(m_graph, nullptr);
    // Both texts are filled in at once, so a "%2" inside the description, from a file name for
    // instance, is not taken for a placeholder.
    if (result < 0) {
        *error = tr("The filters \"%1\" could not be set up: %2").arg(description, errorText(result));
        return false;
    }
    return true;
}

// Expects four bytes per pixel in RGBA order, as the rows are copied unconverted.
bool MediaFilterGraph::addWatermark(const QImage& watermark, QString* error)
{
    AVFrame* frame = av_frame_alloc();
    int result = frame ? 0 : AVERROR(ENOMEM);
    if (frame) {
        frame->format = AV_PIX_FMT_RGBA;
        frame->width = watermark.width();
        frame->height = watermark.height();
        frame->pts = kWatermarkPts;
        frame->sample_aspect_ratio = AVRational{ 1, 1 };
        result = av_frame_get_buffer(frame, 0);
    }
    if (result >= 0) {
        // Copied row by row because the frame's rows may be padded: 50 pixels are 200 bytes, while
        // linesize can be larger.
        for (int y = 0; y < watermark.height(); ++y)
            std::memcpy(frame->data[0] + y * frame->linesize[0], watermark.constScanLine(y),
                        size_t(watermark.width()) * 4);
        result = av_buffersrc_add_frame(m_watermark, frame);
    }
    av_frame_free(&frame);
    // Ending the input right after its one picture keeps the graph from waiting for another.
    if (result >= 0)
        result = av_buffersrc_add_frame(m_watermark, nullptr);
    if (result < 0) {
        *error = tr("Could not set up the watermark: %1").arg(errorText(result));
        return false;
    }
    return true;
}

// The frame's reference passes to the graph on success, while the caller keeps its subtitle
// picture, though restamped. A graph opened with subtitles needs a picture with every frame; null
// is reported as out of memory.
int MediaFilterGraph::push(AVFrame* frame, AVFrame* subtitle)
{
    // The picture waits at its input before the frame sets the graph going, so that the
    // overlay finds it there.
    if (m_subtitles) {
        if (!subtitle)
            return AVERROR(ENOMEM);
        subtitle->pts = frame->pts;
        const int result = av_buffersrc_add_frame_flags(m_subtitles, subtitle, AV_BUFFERSRC_FLAG_KEEP_REF);
        if (result < 0)
            return result;
    }
    return av_buffersrc_add_frame_flags(m_source, frame, AV_BUFFERSRC_FLAG_PUSH);
}

// Ends the subtitle input first, so that the graph, once run by the end of the video, does not
// wait for more pictures. The watermark input has already ended.
int MediaFilterGraph::close(int64_t endPts)
{
    if (m_subtitles) {
        const int result = av_buffersrc_add_frame_flags(m_subtitles, nullptr, 0);
        if (result < 0)
            return result;
    }
    if (endPts == AV_NOPTS_VALUE)
        return av_buffersrc_add_frame_flags(m_source, nullptr, AV_BUFFERSRC_FLAG_PUSH);
    // The end time, in the source's time base, lets filters that depend on timing know how long
    // the last frame lasts.
    return av_buffersrc_close(m_source, endPts, AV_BUFFERSRC_FLAG_PUSH);
}

// Gives AVERROR(EAGAIN) when more input is needed and AVERROR_EOF once everything is out; the
// caller releases each frame it receives.
int MediaFilterGraph::pull(AVFrame* frame)
{
    return av_buffersink_get_frame(m_sink, frame);
}

AVRational MediaFilterGraph::outputTimeBase() const
{
    // Known only after a successful opening, and may differ from the input's time base, as when a
    // filter sets a constant frame rate.
    return av_buffersink_get_time_base(m_sink);
}
