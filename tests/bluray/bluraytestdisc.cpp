/*
 * Makes short synthetic streams with ffmpeg's lavfi sources and hands them, with matching stream
 * tables, to BdmvWriter::writeDisc, which builds the disc folder. The argument list and the stream
 * table of a clip are written separately, so PIDs, track count and languages must be changed in
 * both. The remaining helpers work on a folder that is already written: they cut or overwrite one
 * file, add the AACS folder or pack everything into an image. Errors that carry text go out
 * through the error pointer, which is written without a null check.
 */
#include "bluraytestdisc.h"

#include "bdmvwriter.h"

#include "support/testmedia.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

// The list ends without an output name. Input 0 is the picture, input 1 the 440 Hz tone and input
// 2, with twoAudio, the 660 Hz tone.
QStringList clipArgs(double seconds, double offset, bool twoAudio)
{
    const QString duration = QString::number(seconds);
    QStringList args{ "-f", "lavfi", "-i",
                      QStringLiteral("testsrc2=size=160x90:rate=10:duration=%1").arg(duration),
                      "-f", "lavfi", "-i",
                      QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1")
                          .arg(duration) };
    if (twoAudio)
        args << "-f" << "lavfi" << "-i"
             << QStringLiteral("sine=frequency=660:sample_rate=48000:duration=%1").arg(duration);
    // The order of the maps numbers the output streams, and -streamid below counts by it: 0 is
    // video, 1 and 2 are audio.
    args << "-map" << "0:v" << "-map" << "1:a";
    if (twoAudio)
        args << "-map" << "2:a";
    // At 10 frames a second, -g 10 gives a key frame each second; the key frame test relies on
    // that spacing.
    args << "-c:v" << "libx264" << "-preset" << "ultrafast" << "-g" << "10" << "-pix_fmt"
         << "yuv420p" << "-c:a" << "ac3" << "-b:a" << "64k"
         << "-metadata:s:a:0" << "language=eng" << "-streamid" << "0:0x1011" << "-streamid"
         << "1:0x1100";
    if (twoAudio)
        args << "-metadata:s:a:1" << "language=ger" << "-streamid" << "2:0x1101";
    // Clips of one playlist keep counting time, as a continuous recording would.
    if (offset > 0)
        args << "-output_ts_offset" << QString::number(offset);
    // The m2ts mode puts four bytes before each 188-byte packet, giving the 192-byte units that
    // Clip::source asks for.
    args << "-f" << "mpegts" << "-mpegts_m2ts_mode" << "1";
    return args;
}

// Must name the same PIDs as the -streamid arguments in clipArgs, because the disc's tables are
// written from this list.
QList<BdmvWriter::Stream> clipStreams(bool twoAudio)
{
    QList<BdmvWriter::Stream> streams{ { 0x1011, 0x1b, QByteArray() },
                                       { 0x1100, 0x81, "eng" } };
    if (twoAudio)
        streams.append({ 0x1101, 0x81, "ger" });
    return streams;
}

struct ClipPlan
{
    int number;
    double seconds;
    // Seconds added to the stream's time stamps.
    double offset;
    bool twoAudio;
};

// Clip 2 starts at 15 s, where clip 1 ends, so the two played in a row count from 0 to 30 s
// without a jump.
const ClipPlan kClips[] = {
    { 1, 15.0, 0.0, true },
    { 2, 15.0, 15.0, true },
    { 3, 12.0, 0.0, false },
    { 4, 5.0, 0.0, false },
    { 5, 3.0, 0.0, false },
};

} // namespace

QString BluRayTestDisc::clipPath(int n)
{
    for (const ClipPlan& plan : kClips) {
        if (plan.number == n)
            return TestMedia::make(QStringLiteral("bd_clip%1.m2ts").arg(n),
                                   clipArgs(plan.seconds, plan.offset, plan.twoAudio));
    }
    // A number outside the table gives an empty path, the same answer callers check for when a
    // clip could not be made.
    return QString();
}

bool BluRayTestDisc::write(const QString& root, QString* error)
{
    QList<BdmvWriter::Clip> clips;
    for (const ClipPlan& plan : kClips) {
        const QString source = clipPath(plan.number);
        if (source.isEmpty()) {
            *error = TestMedia::lastError();
            return false;
        }
        clips.append({ plan.number, source, plan.seconds, clipStreams(plan.twoAudio) });
    }
    // The empty stream lists make each playlist take over the streams of its first clip. Clip 5 is
    // on the disc but deliberately in none of them.
    const QList<BdmvWriter::Playlist> playlists{ { 800, { 1, 2 }, {} },
                                                 { 10, { 3 }, {} },
                                                 { 2, { 4 }, {} } };
    return BdmvWriter::writeDisc(root, clips, playlists, error);
}

bool BluRayTestDisc::writeMarked(const QString& root, QString* error)
{
    // No language is given to ffmpeg here, so eng and fre can only come from the disc's tables.
    // The second track is forced to one channel, which the conversion test checks.
    const QStringList args{ "-f", "lavfi", "-i", "testsrc2=size=160x90:rate=10:duration=6",
                            "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=6",
                            "-f", "lavfi", "-i", "sine=frequency=660:sample_rate=48000:duration=6",
                            "-map", "0:v", "-map", "1:a", "-map", "2:a", "-ac:a:1", "1",
                            "-c:v", "libx264", "-preset", "ultrafast", "-g", "10", "-pix_fmt", "yuv420p",
                            "-c:a", "ac3", "-b:a", "64k", "-streamid", "0:0x1011", "-streamid", "1:0x1100",
                            "-streamid", "2:0x1101", "-f", "mpegts", "-mpegts_m2ts_mode", "1" };
    const QString source = TestMedia::make(QStringLiteral("bd_marked_clip6.m2ts"), args);
    if (source.isEmpty()) {
        *error = TestMedia::lastError();
        return false;
    }
    const QList<BdmvWriter::Stream> streams{ { 0x1011, 0x1b, QByteArray() },
                                             { 0x1100, 0x81, "eng" },
                                             { 0x1101, 0x81, "fre" } };
    const QList<BdmvWriter::Clip> clips{ { 6, source, 6.0, streams } };
    const QList<BdmvWriter::Playlist> playlists{ { 1, { 6 }, {} } };
    // The key 1 is the playlist number, not the clip number 6.
    return BdmvWriter::writeDisc(root, clips, playlists, error, { { 1, { 0.0, 2.0, 4.0 } } });
}

bool BluRayTestDisc::truncateFile(const QString& path, qint64 size)
{
    QFile file(path);
    return file.exists() && file.resize(size);
}

// ReadWrite keeps the old content, so bytes behind the overwritten start stay as they were;
// WriteOnly alone would empty the file first.
bool BluRayTestDisc::overwriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    return file.write(bytes) == bytes.size();
}

// Only adds the AACS folder beside BDMV; the streams and tables are left as they are.
bool BluRayTestDisc::markEncrypted(const QString& root)
{
    QDir dir(root);
    if (!dir.mkpath(QStringLiteral("AACS")))
        return false;
    QFile file(dir.filePath(QStringLiteral("AACS/Unit_Key_RO.inf")));
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(64, '\0')) == 64;
}

QString BluRayTestDisc::makeImage(const QString& root, const QString& imagePath, QString* error)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("genisoimage"));
    if (tool.isEmpty()) {
        *error = QStringLiteral("genisoimage is not installed");
        return QString();
    }
    QProcess process;
    // With both channels merged, the error text below also holds what the tool wrote to stderr.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Passing root itself puts its content, and so BDMV, at the top of the image.
    process.start(tool, { "-quiet", "-udf", "-allow-limited-size", "-V", "TRIPDISC", "-o",
                          imagePath, root });
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        *error = QString::fromLocal8Bit(process.readAll());
        return QString();
    }
    return imagePath;
}
