/*
 * Builds short synthetic clips from ffmpeg's lavfi sources and lets tests judge a shown picture by
 * its pixels. The clip functions hand a file name and encoder arguments to TestMedia::make and
 * return its result. frameAt runs the ffmpeg tool to pull one reference picture out of a clip, and
 * difference reduces two pictures to a number to hold against a threshold. A failed decode travels
 * on as a null image and ends as the largest difference, 255.
 */
#include "trimeditorfixtures.h"

#include "support/testmedia.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QUuid>

#include <cstdlib>

namespace TrimEditorFixtures {

QString movingClip()
{
    return TestMedia::make(
        QStringLiteral("trim_moving.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=12", "-f", "lavfi", "-i",
          "sine=frequency=330:sample_rate=44100:duration=12", "-c:v", "libx264", "-preset",
          "ultrafast", "-g", "50", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "64k", "-ac",
          "2", "-shortest" });
}

QString keyedClip(bool mkv)
{
    // At 25 fps, 50 pictures make 2 s. Equal keyint and min-keyint with scenecut off keep the
    // encoder from placing key frames anywhere else. The commas inside the expression are escaped
    // because a bare one would end the filter in the lavfi graph.
    return TestMedia::make(
        mkv ? QStringLiteral("trim_keyed.mkv") : QStringLiteral("trim_keyed.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=8", "-f", "lavfi", "-i",
          "aevalsrc=if(gte(t\\,4)\\,0.8*sin(2*PI*440*t)\\,0):s=44100:d=8", "-c:v", "libx264",
          "-preset", "ultrafast", "-x264-params", "keyint=50:min-keyint=50:scenecut=0:bframes=2",
          "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "96k", "-ac", "1", "-shortest" });
}

QString toneClip()
{
    return TestMedia::make(QStringLiteral("trim_tone.wav"),
                           { "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=6",
                             "-ac", "2", "-c:a", "pcm_s16le" });
}

QImage frameAt(const QString& path, double seconds, const QString& workDir)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (tool.isEmpty())
        return QImage();
    // A fresh UUID keeps calls that share workDir from overwriting each other's picture.
    const QString target = QDir(workDir).filePath(
        QStringLiteral("frame_%1.png").arg(QUuid::createUuid().toString(QUuid::Id128)));
    QStringList args{ "-v", "error", "-y" };
    if (seconds > 0.0)
        args << "-ss" << QString::number(seconds, 'f', 3);
    args << "-i" << path << "-frames:v" << "1" << target;
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QImage();
    QImage image(target);
    QFile::remove(target);
    return image;
}

double difference(const QImage& a, const QImage& b)
{
    if (a.isNull() || b.isNull())
        return 255.0;
    const QSize size(160, 120);
    const QImage x = a.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    const QImage y = b.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    qint64 total = 0;
    for (int row = 0; row < size.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < size.width(); ++col) {
            total += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col]))
                + std::abs(qBlue(p[col]) - qBlue(q[col]));
        }
    }
    // Three channels per pixel: if only red differs, by 12 everywhere, total is 12 * 19200 =
    // 230400 and the result 230400 / 57600 = 4.0.
    return double(total) / (3.0 * size.width() * size.height());
}

} // namespace TrimEditorFixtures
