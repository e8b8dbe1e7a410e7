/*
 * Decodes media with the ffmpeg tool and measures the result, so that tests can compare pictures
 * and tones by number. frameAt and samples go through runFfmpeg, which takes the data from
 * standard output and needs no temporary file. Each run clears the shared error text first, so
 * lastError must be read before the next decode. The measuring functions work on data in memory
 * and leave that text alone.
 */
#include "decodedmedia.h"

#include <QColor>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kToolTimeoutMs = 120 * 1000;

QString g_lastError;

// An empty result alone does not prove a failure: ffmpeg can succeed without writing anything, and
// g_lastError then stays empty.
QByteArray runFfmpeg(const QStringList& arguments)
{
    g_lastError.clear();
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (tool.isEmpty()) {
        g_lastError = QStringLiteral("the ffmpeg tool is not installed");
        return QByteArray();
    }
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(tool, QStringList{ "-nostdin", "-hide_banner", "-loglevel", "error" } + arguments);
    if (!process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        // kill does not wait, so this lets the process end before its QProcess is destroyed.
        process.waitForFinished();
        g_lastError = QStringLiteral("ffmpeg did not finish");
        return QByteArray();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        g_lastError = QString::fromLocal8Bit(process.readAllStandardError());
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

} // namespace

QString DecodedMedia::lastError()
{
    return g_lastError;
}

QImage DecodedMedia::frameAt(const QString& path, double seconds)
{
    const QByteArray png = runFfmpeg({ "-ss", QString::number(seconds, 'f', 3), "-i", path,
                                       "-frames:v", "1", "-f", "image2pipe", "-c:v", "png", "-" });
    // A failed run gives no bytes, and these load as a null image.
    QImage image = QImage::fromData(png, "PNG");
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

QVector<float> DecodedMedia::samples(const QString& path)
{
    const QByteArray raw = runFfmpeg({ "-i", path, "-map", "0:a:0", "-f", "f32le", "-c:a",
                                       "pcm_f32le", "-" });
    // The division drops an incomplete sample at the end: 10 bytes give 2 floats.
    QVector<float> values(int(raw.size() / int(sizeof(float))));
    if (!values.isEmpty())
        std::memcpy(values.data(), raw.constData(), size_t(values.size()) * sizeof(float));
    return values;
}

double DecodedMedia::mean(const QImage& image, const QRect& area, int channel)
{
    // Clipping keeps pixel() inside the image. An area wholly outside leaves a count of 0, and the
    // mean is then 0.0.
    const QRect inside = area.intersected(image.rect());
    double sum = 0.0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            switch (channel) {
            case 0: sum += qRed(pixel); break;
            case 1: sum += qGreen(pixel); break;
            case 2: sum += qBlue(pixel); break;
            default: sum += 0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel); break;
            }
        }
    }
    const double count = double(inside.width()) * inside.height();
    return count > 0 ? sum / count : 0.0;
}

QColor DecodedMedia::meanColor(const QImage& image, const QRect& area)
{
    return QColor(int(std::lround(mean(image, area, 0))), int(std::lround(mean(image, area, 1))),
                  int(std::lround(mean(image, area, 2))));
}

double DecodedMedia::meanDifference(const QImage& picture, const QImage& reference)
{
    if (picture.isNull() || reference.isNull())
        return 255.0;
    // RGB32 stores one QRgb per pixel, so a scan line can be read as an array; with equal sizes
    // the same x and y fit both pictures.
    const QImage a = picture.convertToFormat(QImage::Format_RGB32);
    const QImage b = reference.scaled(a.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    double sum = 0.0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qRed(p[x]) - qRed(q[x])) + std::abs(qGreen(p[x]) - qGreen(q[x]))
                + std::abs(qBlue(p[x]) - qBlue(q[x]));
    }
    // Three channels per pixel: pure red against black differs by 255 in one of them, which gives
    // 85.
    return sum / (3.0 * a.width() * a.height());
}

float DecodedMedia::peak(const QVector<float>& samples)
{
    float highest = 0.0f;
    for (float value : samples)
        highest = std::max(highest, std::fabs(value));
    return highest;
}

// A tone crosses zero twice per cycle: 440 Hz for 2 s makes about 1760 crossings, and 1760 / (2 *
// 2) is 440. Only the first channel is read, by stepping a whole frame at a time.
double DecodedMedia::frequency(const QVector<float>& samples, int channels, int sampleRate)
{
    if (channels <= 0 || sampleRate <= 0)
        return 0.0;
    const int frames = samples.size() / channels;
    int crossings = 0;
    for (int i = 1; i < frames; ++i) {
        const float before = samples[(i - 1) * channels];
        const float now = samples[i * channels];
        if ((before < 0.0f) != (now < 0.0f))
            ++crossings;
    }
    const double duration = double(frames) / sampleRate;
    return duration > 0 ? crossings / (2.0 * duration) : 0.0;
}
