/*
 * Makes the clips for the preview tests with the ffmpeg tool and measures pictures against each
 * other. The clips differ in codec, container and key-frame layout; the repackaged ones copy the
 * streams of a clip made first, so they hold the same encoded pictures. Reference frames come from
 * the same tool, run once per picture, and meanDifference compares them with what the previewer
 * shows. Failures come back as values rather than being raised: an empty path, a null picture, or
 * for a comparison the largest possible difference.
 */
#include "previewfixtures.h"

#include "engine/mediapreviewer.h"
#include "support/testmedia.h"
#include "support/testrecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>

// 50 frames between key frames at 25 fps put them at 0 s and 2 s. The ultrafast preset switches
// B-frames off, so -bf 2 has to ask for them again.
QString PreviewFixtures::seekClip()
{
    return TestMedia::make(QStringLiteral("preview_seek.mp4"),
                           { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=4",
                             "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=4",
                             "-c:v", "libx264", "-preset", "ultrafast", "-g", "50", "-bf", "2",
                             "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest" });
}

// Equal longest and shortest key-frame distances and no scene-cut detection fix the key frames at
// 0 s and 2 s. b-adapt=0 makes the B-frame runs a constant three long, and b-pyramid lets one of
// them serve as a reference for others.
QString PreviewFixtures::pyramidClip()
{
    return TestMedia::make(QStringLiteral("preview_pyramid.mp4"),
                           { "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25:duration=4",
                             "-c:v", "libx264", "-preset", "veryfast", "-g", "50", "-keyint_min", "50",
                             "-sc_threshold", "0", "-bf", "3", "-x264-params", "b-adapt=0:b-pyramid=normal",
                             "-pix_fmt", "yuv420p" });
}

QString PreviewFixtures::pyramidTransportStream()
{
    const QString clip = pyramidClip();
    if (clip.isEmpty())
        return QString();
    return TestMedia::make(QStringLiteral("preview_pyramid.ts"), { "-i", clip, "-c", "copy", "-f", "mpegts" });
}

// x265 gets its key-frame layout through its own parameter string; the values give the same
// 50-frame groups as the H.264 clip.
QString PreviewFixtures::hevcClip()
{
    return TestMedia::make(QStringLiteral("preview_hevc.mp4"),
                           { "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25:duration=4",
                             "-c:v", "libx265", "-preset", "veryfast", "-x265-params",
                             "keyint=50:min-keyint=50:scenecut=0:bframes=3:log-level=error",
                             "-pix_fmt", "yuv420p" });
}

QString PreviewFixtures::pyramidMatroska()
{
    const QString clip = pyramidClip();
    if (clip.isEmpty())
        return QString();
    return TestMedia::make(QStringLiteral("preview_pyramid.mkv"), { "-i", clip, "-c", "copy" });
}

QString PreviewFixtures::hevcMatroska()
{
    const QString clip = hevcClip();
    if (clip.isEmpty())
        return QString();
    return TestMedia::make(QStringLiteral("preview_hevc.mkv"), { "-i", clip, "-c", "copy" });
}

// A key frame every 10 of the 50 frames, thus every 0.4 s. Matroska can be read from the front,
// whereas an MP4 written this way has its index at the end and would not open once cut.
QString PreviewFixtures::matroskaClip()
{
    return TestMedia::make(QStringLiteral("preview_clip.mkv"),
                           { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=2",
                             "-c:v", "libx264", "-preset", "ultrafast", "-g", "10",
                             "-pix_fmt", "yuv420p" });
}

QString PreviewFixtures::truncatedCopy(const QString& path, const QString& folder, double fraction)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return QString();
    // The byte count is rounded down: half of 100001 bytes is 50000.
    const QByteArray bytes = source.read(qint64(source.size() * fraction));
    const QString target = QDir(folder).filePath(QStringLiteral("cut_") + QFileInfo(path).fileName());
    QFile out(target);
    // The file is flushed and closed when out leaves scope, before the caller can open the
    // returned path.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return QString();
    return target;
}

std::unique_ptr<CIInput> PreviewFixtures::input(const QString& path)
{
    return TestRecords::inputForFile(path);
}

QImage PreviewFixtures::toolFrameAt(const QString& path, double seconds)
{
    return toolFrame(path, seconds, true);
}

QImage PreviewFixtures::toolFrameDecodedTo(const QString& path, double seconds)
{
    return toolFrame(path, seconds, false);
}

// Seeking before the input seeks in the file; after it, the tool decodes up to the time.
QImage PreviewFixtures::toolFrame(const QString& path, double seconds, bool seekInFile)
{
    // Removed on return, by which time the picture has been loaded into memory.
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("frame.png"));
    // QString::number writes a decimal point in every locale, as the tool expects: 1.52 becomes
    // "1.520".
    const QStringList seek{ "-ss", QString::number(seconds, 'f', 3) };
    const QStringList input{ "-i", path };
    QProcess tool;
    tool.start(QStringLiteral("ffmpeg"), QStringList{ "-v", "error" } + (seekInFile ? seek + input : input + seek)
                                             + QStringList{ "-frames:v", "1", "-y", picture });
    // waitForFinished also returns false when the tool could not be started, so a missing tool
    // ends in a null picture too.
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return QImage();
    // When the time lies past the last frame no picture is written; the load then yields a null
    // image, and converting that keeps it null.
    return QImage(picture).convertToFormat(QImage::Format_RGB32);
}

double PreviewFixtures::meanDifference(const QImage& a, const QImage& b)
{
    // 255 is the largest value the mean can take, so a missing picture fails any "less than" check
    // instead of passing as equal.
    if (a.isNull() || a.size() != b.size())
        return 255.0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0.0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column) {
            sum += std::abs(qRed(p[column]) - qRed(q[column])) + std::abs(qGreen(p[column]) - qGreen(q[column]))
                + std::abs(qBlue(p[column]) - qBlue(q[column]));
        }
    }
    // Averaged over the three channels as well as the pixels: pictures that differ by 30 in red
    // alone give 10.
    return sum / (3.0 * x.width() * x.height());
}

double PreviewFixtures::meanLuma(const QImage& image, const QRect& area)
{
    // A null area stands for the whole picture. Any other is clipped to the picture, so the scan
    // lines below stay in range, and an area wholly outside gives 0.
    const QRect box = area.isNull() ? image.rect() : area.intersected(image.rect());
    if (box.isEmpty())
        return 0.0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    double sum = 0.0;
    // QRect's bottom() and right() are the last row and column inside the box, hence the inclusive
    // comparisons.
    for (int row = box.top(); row <= box.bottom(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(rgb.constScanLine(row));
        for (int column = box.left(); column <= box.right(); ++column)
            sum += 0.299 * qRed(p[column]) + 0.587 * qGreen(p[column]) + 0.114 * qBlue(p[column]);
    }
    return sum / (double(box.width()) * box.height());
}
