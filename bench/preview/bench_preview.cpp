// The previewer on a 1080p, 60 s H.264/AAC file with a key frame every 250 frames:
// - the first picture: Init + PauseAfterPlay until the original picture is retrieved, against
//   one `ffmpeg -ss 0 -i f -frames:v 1` process (median of 5 each);
// - 50 accurate seeks to random times (fixed seed): SeekPosWithCookie until seekDone and the
//   picture is retrieved, each against one `ffmpeg -ss T -i f -frames:v 1` process;
// - 20 s of playing: how late each rendered picture reaches the owner's thread against its
//   time on the file, and how many are dropped; with the system's sound device when there is
//   one (with-null-sink.sh provides one), silently otherwise.
// Targets: the first picture and the seeks at most one fifth of the ffmpeg process's time;
// no picture later than one frame period behind its time, and none dropped, while playing.
// The seeks are also set against the libraries' own seek and decode in this process, with the
// file kept open (a process's start is no part of that figure): at most 1.5x, alternating.
// Without a display the benchmark runs on the offscreen platform.
// Phases named on the command line ("first", "seeks", "play") run alone.

#include "support/testrecords.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "benchprocess.h"
#include "support/testmedia.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kFirstPictureRuns = 5;
constexpr int kSeeks = 50;
constexpr double kPlaySeconds = 20.0;
constexpr double kTargetRatio = 0.2;
constexpr double kInProcessRatio = 1.5;
const QSize kRenderView(640, 360);
const QSize kDecode(1920, 1080);

QString benchFile()
{
    return TestMedia::make(QStringLiteral("bench_preview_1080p.mp4"),
                           { "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25:duration=60",
                             "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=60",
                             "-c:v", "libx264", "-preset", "veryfast", "-g", "250", "-keyint_min", "250",
                             "-sc_threshold", "0", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "128k",
                             "-shortest" });
}

std::unique_ptr<CIInput> recordFor(const QString& path)
{
    return TestRecords::inputForFile(path);
}

// Runs the event loop until done() holds or the time is up; false on time-out.
template <typename Done>
bool waitFor(Done done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

double toolSeconds(const QString& file, double at)
{
    const Measure measure = runProcess({ QStringLiteral("/usr/bin/ffmpeg"), "-v", "error", "-ss",
                                         QString::number(at, 'f', 3), "-i", file, "-frames:v", "1",
                                         "-pix_fmt", "bgra", "-f", "rawvideo", "-y", "/dev/null" });
    return measure.ok ? measure.seconds : -1.0;
}

double firstPictureSeconds(const CIInput& input)
{
    MediaPreviewer previewer;
    bool shown = false;
    QObject::connect(&previewer, &MediaPreviewer::gotOutputOriginal, [&shown] { shown = true; });
    const double start = now();
    if (!previewer.Init(true, QSize(0, 0), kRenderView, kDecode, false, 0, &input) || !previewer.PauseAfterPlay())
        return -1.0;
    if (!waitFor([&shown] { return shown; }, 30000))
        return -1.0;
    QImage picture;
    if (!previewer.retrieveOutputOriginal(picture) || picture.isNull())
        return -1.0;
    return now() - start;
}

// The least a player must do for an accurate seek with the file open: seek to the key frame
// before the time, decode up to the picture at the time, and convert it to a 32-bit picture.
class LibrarySeeker
{
public:
    explicit LibrarySeeker(const QString& file)
    {
        if (avformat_open_input(&m_format, file.toUtf8().constData(), nullptr, nullptr) < 0
            || avformat_find_stream_info(m_format, nullptr) < 0)
            return;
        const AVCodec* codec = nullptr;
        m_stream = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (m_stream < 0 || !codec)
            return;
        m_codec = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(m_codec, m_format->streams[m_stream]->codecpar);
        m_codec->thread_count = 0;
        if (avcodec_open2(m_codec, codec, nullptr) < 0)
            return;
        m_packet = av_packet_alloc();
        m_frame = av_frame_alloc();
        m_picture = av_frame_alloc();
        m_picture->format = AV_PIX_FMT_BGRA;
        m_picture->width = m_codec->width;
        m_picture->height = m_codec->height;
        m_ok = av_frame_get_buffer(m_picture, 0) >= 0;
    }
    ~LibrarySeeker()
    {
        sws_freeContext(m_scaler);
        av_frame_free(&m_picture);
        av_frame_free(&m_frame);
        av_packet_free(&m_packet);
        avcodec_free_context(&m_codec);
        avformat_close_input(&m_format);
    }

    // Seconds for one accurate seek to at, or -1.
    double seekSeconds(double at)
    {
        if (!m_ok)
            return -1.0;
        const double start = now();
        const AVRational base = m_format->streams[m_stream]->time_base;
        const int64_t target = av_rescale_q(int64_t(std::llround(at * AV_TIME_BASE)), AV_TIME_BASE_Q, base);
        if (av_seek_frame(m_format, m_stream, target, AVSEEK_FLAG_BACKWARD) < 0)
            return -1.0;
        avcodec_flush_buffers(m_codec);
        while (av_read_frame(m_format, m_packet) >= 0) {
            const bool ours = m_packet->stream_index == m_stream;
            if (ours && avcodec_send_packet(m_codec, m_packet) < 0) {
                av_packet_unref(m_packet);
                return -1.0;
            }
            av_packet_unref(m_packet);
            while (ours && avcodec_receive_frame(m_codec, m_frame) >= 0) {
                const int64_t pts = m_frame->best_effort_timestamp;
                const int64_t duration = m_frame->pkt_duration > 0 ? m_frame->pkt_duration : 0;
                if (pts != AV_NOPTS_VALUE && pts + duration > target) {
                    convert();
                    av_frame_unref(m_frame);
                    return now() - start;
                }
                av_frame_unref(m_frame);
            }
        }
        return -1.0;
    }

private:
    void convert()
    {
        m_scaler = sws_getCachedContext(m_scaler, m_frame->width, m_frame->height,
                                        AVPixelFormat(m_frame->format), m_picture->width,
                                        m_picture->height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr,
                                        nullptr, nullptr);
        sws_scale(m_scaler, m_frame->data, m_frame->linesize, 0, m_frame->height, m_picture->data,
                  m_picture->linesize);
    }

    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_codec = nullptr;
    AVPacket* m_packet = nullptr;
    AVFrame* m_frame = nullptr;
    AVFrame* m_picture = nullptr;
    SwsContext* m_scaler = nullptr;
    int m_stream = -1;
    bool m_ok = false;
};

void report(const char* what, double ours, double tool, double targetRatio)
{
    const double ratio = tool > 0.0 ? ours / tool : 0.0;
    std::printf("%-28s previewer %8.1f ms   ffmpeg %8.1f ms   ratio %.3f (target <= %.2f) %s\n", what,
                ours * 1000.0, tool * 1000.0, ratio, targetRatio, ratio <= targetRatio ? "met" : "MISSED");
}

bool firstPicturePhase(const QString& file, const CIInput& input)
{
    std::vector<double> ours;
    std::vector<double> tool;
    for (int run = 0; run < kFirstPictureRuns; ++run) {
        ours.push_back(firstPictureSeconds(input));
        tool.push_back(toolSeconds(file, 0.0));
    }
    const double firstOurs = median(ours);
    const double firstTool = median(tool);
    report("first picture (median of 5)", firstOurs, firstTool, kTargetRatio);
    return firstOurs > 0.0 && firstOurs <= kTargetRatio * firstTool;
}

bool seekPhase(const QString& file, const CIInput& input)
{
    MediaPreviewer previewer;
    int done = 0;
    QObject::connect(&previewer, &MediaPreviewer::seekDone, [&done] { ++done; });
    if (!previewer.Init(true, QSize(0, 0), kRenderView, kDecode, false, 0, &input)) {
        std::fprintf(stderr, "the previewer does not open the fixture\n");
        return false;
    }
    std::mt19937 random(20261224);
    std::uniform_real_distribution<double> times(0.0, input.mediaInfo.duration - 1.0);
    LibrarySeeker library(file);
    std::vector<double> seekOurs;
    std::vector<double> seekTool;
    std::vector<double> seekLibrary;
    std::vector<double> ratios;
    std::vector<double> libraryRatios;
    for (int i = 0; i < kSeeks; ++i) {
        const double at = std::floor(times(random) * 25.0) / 25.0;
        // Alternating which goes first, so that neither always finds the file in the cache.
        const double inProcessFirst = (i % 2 == 0) ? library.seekSeconds(at) : 0.0;
        const int before = done;
        const double start = now();
        previewer.SeekPosWithCookie(at, nullptr);
        if (!waitFor([&] { return done > before; }, 30000)) {
            std::fprintf(stderr, "seek to %.2f s timed out\n", at);
            return false;
        }
        QImage picture;
        previewer.retrieveOutputOriginal(picture);
        const double took = now() - start;
        const double inProcess = (i % 2 == 0) ? inProcessFirst : library.seekSeconds(at);
        const double other = toolSeconds(file, at);
        seekLibrary.push_back(inProcess);
        libraryRatios.push_back(inProcess > 0.0 ? took / inProcess : 1e9);
        seekOurs.push_back(took);
        seekTool.push_back(other);
        ratios.push_back(other > 0.0 ? took / other : 0.0);
    }
    const double worstRatio = *std::max_element(ratios.begin(), ratios.end());
    report("seek (median of 50)", median(seekOurs), median(seekTool), kTargetRatio);
    std::printf("%-28s median ratio %.3f, worst %.3f, slowest previewer seek %.1f ms\n", "", median(ratios),
                worstRatio, *std::max_element(seekOurs.begin(), seekOurs.end()) * 1000.0);
    const double libraryRatio = median(libraryRatios);
    const bool inProcessMet = libraryRatio <= kInProcessRatio;
    std::printf("%-28s previewer %8.1f ms   libraries %8.1f ms   ratio %.3f (target <= %.2f) %s\n",
                "seek in process (median)", median(seekOurs) * 1000.0, median(seekLibrary) * 1000.0,
                libraryRatio, kInProcessRatio, inProcessMet ? "met" : "MISSED");
    previewer.Stop();
    return median(ratios) <= kTargetRatio && inProcessMet;
}

// Lateness is measured against the first picture: each later one should reach the owner's
// thread as long after it as its time on the file is after the first one's. A picture the
// previewer dropped shows as a gap of more than one frame between two times in a row.
bool playPhase(const CIInput& input)
{
    const double period = 1.0 / 25.0;
    MediaPreviewer player;
    bool withoutSound = false;
    QObject::connect(&player, &MediaPreviewer::gotOutputLog, [&withoutSound](const QString& line) {
        if (line.contains(QStringLiteral("No audio output device")))
            withoutSound = true;
    });
    std::vector<double> lateness;
    double firstWall = -1.0;
    double firstTime = 0.0;
    double lastTime = 0.0;
    int dropped = 0;
    QObject::connect(&player, &MediaPreviewer::gotOutputRender, [&](double time) {
        const double wall = now();
        QImage picture;
        player.retrieveOutputRender(picture);
        if (firstWall < 0.0) {
            firstWall = wall;
            firstTime = time;
            lastTime = time;
            return;
        }
        dropped += std::max(0, int(std::lround((time - lastTime) / period)) - 1);
        lastTime = time;
        lateness.push_back((wall - firstWall) - (time - firstTime));
    });
    if (!player.Init(true, QSize(0, 0), kRenderView, kDecode, false, 0, &input)) {
        std::fprintf(stderr, "the previewer does not open the fixture\n");
        return false;
    }
    player.Play();
    waitFor([&] { return firstWall >= 0.0 && now() - firstWall >= kPlaySeconds; }, int(kPlaySeconds * 1000) + 30000);
    player.Stop();
    const double worst = lateness.empty() ? 0.0 : *std::max_element(lateness.begin(), lateness.end());
    std::vector<double> sorted = lateness;
    std::sort(sorted.begin(), sorted.end());
    const double p99 = sorted.empty() ? 0.0 : sorted[size_t(double(sorted.size() - 1) * 0.99)];
    const double firstSecond = [&] {
        double late = 0.0;
        for (size_t i = 0; i < lateness.size() && i < 25; ++i)
            late = std::max(late, lateness[i]);
        return late;
    }();
    const int expected = int(kPlaySeconds * 25.0);
    const bool met = !lateness.empty() && worst <= period && dropped == 0;
    std::printf("%-28s %s; %zu pictures of about %d, %d dropped, latest %.1f ms (%.1f ms in the first second), "
                "99th percentile %.1f ms behind its time (target <= %.1f ms, none dropped) %s\n",
                "playing 20 s", withoutSound ? "no sound device" : "with a sound device", lateness.size() + 1,
                expected, dropped, worst * 1000.0, firstSecond * 1000.0, p99 * 1000.0, period * 1000.0,
                met ? "met" : "MISSED");
    return met;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("MV_FIXTURE_DIR"))
        qputenv("MV_FIXTURE_DIR", MV_BENCH_FIXTURE_DIR);
    std::printf("Making the 1080p fixture (once)...\n");
    std::fflush(stdout);
    const QString file = benchFile();
    std::unique_ptr<CIInput> input = file.isEmpty() ? nullptr : recordFor(file);
    if (!input) {
        std::fprintf(stderr, "no fixture: %s\n", qPrintable(TestMedia::lastError()));
        return 2;
    }
    // Phases may be named on the command line ("first", "seeks", "play") to run only those,
    // e.g. under a profiler; all three run without one.
    const QStringList known{ QStringLiteral("first"), QStringLiteral("seeks"), QStringLiteral("play") };
    QStringList phases = app.arguments().mid(1);
    if (phases.isEmpty())
        phases = known;
    for (const QString& phase : qAsConst(phases)) {
        if (!known.contains(phase)) {
            std::fprintf(stderr, "unknown phase \"%s\" (first, seeks, play)\n", qPrintable(phase));
            return 2;
        }
    }
    bool allMet = true;
    if (phases.contains(QStringLiteral("first")))
        allMet = firstPicturePhase(file, *input) && allMet;
    if (phases.contains(QStringLiteral("seeks")))
        allMet = seekPhase(file, *input) && allMet;
    if (phases.contains(QStringLiteral("play")))
        allMet = playPhase(*input) && allMet;
    return allMet ? 0 : 1;
}
