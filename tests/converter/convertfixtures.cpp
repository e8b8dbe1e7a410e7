/*
 * Supplies converter tests with what they convert: generated clips of known colours and tones, a
 * PNG of one colour, and filled input and output records. The clip methods hand a file name and an
 * ffmpeg argument list to TestMedia::make and return the path it gives. A test passes such a path
 * to input(), edits the record it gets, and pairs it with one from output(). No state is kept here
 * between calls.
 */
#include "convertfixtures.h"

#include "engine/mediapreviewer.h"
#include "support/testmedia.h"
#include "support/testrecords.h"

#include <QDir>
#include <QImage>

#include <cstring>

QString ConvertFixtures::quadrants()
{
    // Four 160x120 colours are stacked two by two into 320x240. The lossless setting (-qp 0) and
    // yuv444p keep the colours sharp up to the borders, so tests can sample close to them.
    return TestMedia::make(
        QStringLiteral("quadrants.mp4"),
        { "-f", "lavfi", "-i", "color=c=red:s=160x120:r=25:d=2", "-f", "lavfi", "-i",
          "color=c=lime:s=160x120:r=25:d=2", "-f", "lavfi", "-i", "color=c=blue:s=160x120:r=25:d=2",
          "-f", "lavfi", "-i", "color=c=white:s=160x120:r=25:d=2", "-f", "lavfi", "-i",
          "sine=frequency=440:sample_rate=44100:duration=2", "-filter_complex",
          "[0][1]hstack[top];[2][3]hstack[bottom];[top][bottom]vstack[v]", "-map", "[v]", "-map",
          "4:a", "-c:v", "libx264", "-preset", "ultrafast", "-qp", "0", "-pix_fmt", "yuv444p",
          "-c:a", "aac", "-ac", "2" });
}

QString ConvertFixtures::grey()
{
    return TestMedia::make(
        QStringLiteral("grey.mp4"),
        { "-f", "lavfi", "-i", "color=c=0x808080:s=320x240:r=25:d=2", "-f", "lavfi", "-i",
          "sine=frequency=440:sample_rate=44100:duration=2", "-c:v", "libx264", "-preset",
          "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-ac", "2" });
}

QString ConvertFixtures::longClip()
{
    return TestMedia::make(
        QStringLiteral("long_clip.mp4"),
        { "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25:duration=30", "-f", "lavfi", "-i",
          "sine=frequency=440:sample_rate=48000:duration=30", "-c:v", "libx264", "-preset",
          "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-ac", "2" });
}

QString ConvertFixtures::mono880()
{
    return TestMedia::make(QStringLiteral("mono_880.wav"),
                           { "-f", "lavfi", "-i", "sine=frequency=880:sample_rate=48000:duration=2",
                             "-ac", "1", "-c:a", "pcm_s16le" });
}

QString ConvertFixtures::solidPicture(const QString& folder, const QColor& color, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    // The name of a colour is "#rrggbb" and mid(1) drops the "#": pure green gives
    // solid_00ff00.png. Size is not part of the name, so a second picture of the same colour in
    // the same folder replaces the first.
    const QString path = QDir(folder).filePath(QStringLiteral("solid_%1.png").arg(color.name().mid(1)));
    return image.save(path, "PNG") ? path : QString();
}

std::unique_ptr<CIInput> ConvertFixtures::input(const QString& path)
{
    return TestRecords::inputForFile(path);
}

COOutput ConvertFixtures::output(const QString& path, const char* formatName,
                                 const char* videoCodec, const char* audioCodec,
                                 const char* extraOptions)
{
    COOutput record;
    // Fields not set below, such as width, height and channels, stay 0.
    std::memset(&record, 0, sizeof(record));
    copyRecordString(record.filePath, (QStringLiteral("ufile:") + path).toUtf8());
    copyRecordString(record.formatName, QByteArray(formatName));
    copyRecordString(record.videoCodecName, QByteArray(videoCodec));
    copyRecordString(record.audioCodecName, QByteArray(audioCodec));
    copyRecordString(record.extraOptions, QByteArray(extraOptions));
    // An empty video codec name marks a sound-only output; the first character is read, so the
    // pointer must not be null.
    record.audioOnly = videoCodec[0] == 0 ? 1 : 0;
    // -1 asks for the frame rate of the source.
    record.frameRate = -1;
    return record;
}
