/*
 * Makes the media files that tests read, mostly by running the ffmpeg tool on synthetic sources,
 * and keeps them in a folder that later runs reuse. A fixture function hands make a name and
 * arguments, or write a name and bytes; both hash that content into the file name, return at once
 * when the file exists, and otherwise build it under a scratch name that publish moves into place.
 * Changed content therefore gets a new file without any clearing. An empty path means failure, and
 * make, write and publish leave their reason in lastError, which each thread has for itself.
 */
#include "support/testmedia.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cstdio>

namespace {

constexpr int kToolTimeoutMs = 180 * 1000;

thread_local QString t_lastError;

// Six significant digits without trailing zeros: 2.0 gives "2" and 0.8 gives "0.8". The text
// becomes part of the hashed arguments, so another format here would rename the fixtures built
// with it.
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

QString TestMedia::fixtureDir()
{
    // An unset variable and an empty one both lead to the folder under the system's temporary
    // directory.
    QString dir = qEnvironmentVariable("MV_FIXTURE_DIR");
    if (dir.isEmpty())
        dir = QDir::temp().filePath(QStringLiteral("mv-fixtures"));
    QDir().mkpath(dir);
    return dir;
}

QString TestMedia::lastError()
{
    return t_lastError;
}

QString TestMedia::ffmpegTool()
{
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

QString TestMedia::finalPath(const QString& name, const QByteArray& key)
{
    const QFileInfo info(name);
    // The digest only tells contents apart. Its first ten hex digits go between base name and
    // suffix, so video_audio.mp4 becomes video_audio-, the digits, then .mp4; the suffix has to
    // stay last because ffmpeg chooses the container by it.
    const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex();
    return QDir(fixtureDir()).filePath(info.completeBaseName() + QLatin1Char('-')
                                       + QString::fromLatin1(digest.left(10)) + QLatin1Char('.')
                                       + info.suffix());
}

QString TestMedia::temporaryPath(const QString& finalPath)
{
    // Same folder, so that the rename is atomic; same suffix, so that the tool picks the format.
    const QFileInfo info(finalPath);
    // Process id and random number keep test processes, and threads within one, from writing to
    // the same scratch file when they build the same fixture at once.
    const QString unique = QStringLiteral("%1-%2")
                               .arg(QCoreApplication::applicationPid())
                               .arg(QRandomGenerator::global()->generate64(), 0, 16);
    return info.dir().filePath(QStringLiteral(".tmp-") + info.completeBaseName()
                               + QLatin1Char('-') + unique + QLatin1Char('.') + info.suffix());
}

QString TestMedia::publish(const QString& temporaryPath, const QString& finalPath)
{
    // QFile::rename falls back to copying over the target when the target appeared meanwhile,
    // which truncates a fixture another test is reading. The system call swaps the name in one
    // step; a reader that has the earlier copy open keeps it.
    if (::rename(QFile::encodeName(temporaryPath).constData(),
                 QFile::encodeName(finalPath).constData())
        != 0)
        QFile::remove(temporaryPath);
    // The target decides, not the result of the rename: if the rename failed but another test has
    // placed the file meanwhile, that copy was made from the same key and serves as well.
    if (!QFileInfo::exists(finalPath)) {
        t_lastError = QStringLiteral("could not place %1").arg(finalPath);
        return QString();
    }
    return finalPath;
}

QString TestMedia::make(const QString& name, const QStringList& ffmpegArgs)
{
    t_lastError.clear();
    // The separator keeps argument boundaries in the key, so "ab", "c" and "a", "bc" hash
    // differently. Only the caller's arguments count: changing the fixed options below does not
    // rebuild files that already exist.
    const QString target = finalPath(name, ffmpegArgs.join(QChar(0x1f)).toUtf8());
    if (QFileInfo::exists(target))
        return target;
    const QString tool = ffmpegTool();
    if (tool.isEmpty()) {
        t_lastError = QStringLiteral("the ffmpeg tool is not installed");
        return QString();
    }
    const QString scratch = temporaryPath(target);
    QProcess process;
    // Error text joins normal output, so the one readAll below collects everything for the
    // message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    // The scratch path goes last, as ffmpeg applies options to the output file that follows them.
    // Callers therefore pass inputs and output options but no output name.
    process.start(tool, QStringList{ "-nostdin", "-hide_banner", "-loglevel", "error", "-y" }
                            + ffmpegArgs + QStringList{ scratch });
    const bool finished = process.waitForFinished(kToolTimeoutMs);
    if (!finished)
        process.kill();
    const QByteArray output = process.readAll();
    // A file of no bytes counts as a failure even when the tool reports success, so it is never
    // published for later runs to find.
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0
        || QFileInfo(scratch).size() <= 0) {
        // After a kill the process may still hold the scratch file; wait for its end before
        // removing it.
        if (!finished)
            process.waitForFinished();
        QFile::remove(scratch);
        t_lastError = QStringLiteral("ffmpeg failed for %1: %2")
                          .arg(name, QString::fromLocal8Bit(output).trimmed());
        return QString();
    }
    return publish(scratch, target);
}

QString TestMedia::write(const QString& name, const QByteArray& bytes)
{
    t_lastError.clear();
    // The bytes themselves are the key, so the same name with other bytes is another file.
    const QString target = finalPath(name, bytes);
    if (QFileInfo::exists(target))
        return target;
    const QString scratch = temporaryPath(target);
    QFile file(scratch);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        file.remove();
        t_lastError = QStringLiteral("could not write %1").arg(scratch);
        return QString();
    }
    // Closing flushes what is still buffered. Renaming first could show readers a file that is not
    // complete.
    file.close();
    return publish(scratch, target);
}

// Inputs first, then the encoding options, with the output name left to make. Since the list ends
// in output options, a caller may append more of them, as anamorphic does.
QStringList TestMedia::clipArgs(const QString& size, const QString& rate, double seconds,
                                bool withAudio)
{
    QStringList args{ "-f", "lavfi", "-i",
                      QStringLiteral("testsrc2=size=%1:rate=%2:duration=%3")
                          .arg(size, rate, number(seconds)) };
    if (withAudio) {
        args << "-f" << "lavfi" << "-i"
             << QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1")
                    .arg(number(seconds));
    }
    args << "-c:v" << "libx264" << "-preset" << "ultrafast" << "-pix_fmt" << "yuv420p";
    // The sine source has one channel; "-ac 2" turns it into stereo.
    if (withAudio)
        args << "-c:a" << "aac" << "-b:a" << "64k" << "-ac" << "2";
    return args;
}

QString TestMedia::videoWithAudio()
{
    return make(QStringLiteral("video_audio.mp4"), clipArgs("320x240", "25", 2.0, true));
}

QString TestMedia::audioOnly()
{
    // No video input at all. The sound is stored as plain 16-bit samples, two channels at 44100
    // Hz.
    return make(QStringLiteral("audio_only.wav"),
                { "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=2", "-ac",
                  "2", "-c:a", "pcm_s16le" });
}

QString TestMedia::videoOnly()
{
    // 30000/1001 is about 29.97 frames a second, a rate that is no whole number, and there is no
    // sound stream.
    return make(QStringLiteral("video_only.avi"),
                { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=30000/1001:duration=2",
                  "-c:v", "mpeg4", "-q:v", "5" });
}

QString TestMedia::video16x16()
{
    return make(QStringLiteral("video_16x16.mp4"), clipArgs("16x16", "25", 1.0, false));
}

QString TestMedia::video10x10()
{
    // H.264 codes blocks of 16 by 16, so a 10 by 10 picture exists only through the cropping noted
    // in the stream.
    return make(QStringLiteral("video_10x10.mp4"), clipArgs("10x10", "25", 1.0, false));
}

QString TestMedia::video15x300()
{
    // The order in the filter matters: in 4:2:0 two columns share one colour sample and crop would
    // round 15 down to 14, so the picture goes to 4:4:4 first. ffv1 can store that format and the
    // odd width.
    return make(QStringLiteral("video_15x300.mkv"),
                { "-f", "lavfi", "-i", "testsrc2=size=16x300:rate=25:duration=1", "-vf",
                  "format=yuv444p,crop=15:300:0:0", "-c:v", "ffv1" });
}

QString TestMedia::shortClip800ms()
{
    // 0.8 seconds at 25 frames a second are 20 pictures.
    return make(QStringLiteral("clip_800ms.mp4"), clipArgs("320x240", "25", 0.8, true));
}

QString TestMedia::shortClip1500ms()
{
    return make(QStringLiteral("clip_1500ms.mp4"), clipArgs("320x240", "25", 1.5, true));
}

QString TestMedia::surround51()
{
    // The silent source has no end of its own; "-t 2" is what stops the encoding.
    return make(QStringLiteral("surround_51.m4a"),
                { "-f", "lavfi", "-i", "anullsrc=channel_layout=5.1:sample_rate=48000", "-t",
                  "2", "-c:a", "aac", "-b:a", "192k" });
}

QString TestMedia::twoAudio()
{
    // Without the explicit maps ffmpeg would take just one of the sound inputs. The two streams
    // differ in codec, pitch, sample rate, channel count and language, so a test can tell which
    // one it got.
    return make(QStringLiteral("two_audio.mkv"),
                { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=2",
                  "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=2",
                  "-f", "lavfi", "-i", "sine=frequency=880:sample_rate=22050:duration=2",
                  "-map", "0:v", "-map", "1:a", "-map", "2:a",
                  "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
                  "-c:a:0", "aac", "-ac:a:0", "2", "-c:a:1", "libmp3lame", "-ac:a:1", "1",
                  "-metadata:s:a:0", "language=eng", "-metadata:s:a:1", "language=ger" });
}

QString TestMedia::withSubtitles()
{
    const QString english = write(QStringLiteral("subs_eng.srt"),
                                  "1\n00:00:00,000 --> 00:00:01,000\nHello\n\n"
                                  "2\n00:00:01,000 --> 00:00:02,000\nWorld\n\n");
    const QString japanese = write(QStringLiteral("subs_jpn.srt"),
                                   "1\n00:00:00,000 --> 00:00:02,000\n\xe3\x81\x93\xe3\x82\x93"
                                   "\xe3\x81\xab\xe3\x81\xa1\xe3\x81\xaf\n\n");
    // Both files must exist before ffmpeg can read them. Their names carry a hash of their text
    // and are part of the arguments below, so a changed subtitle also renames the finished mkv.
    if (english.isEmpty() || japanese.isEmpty())
        return QString();
    return make(QStringLiteral("with_subtitles.mkv"),
                { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=2",
                  "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=2",
                  "-i", english, "-i", japanese,
                  "-map", "0:v", "-map", "1:a", "-map", "2:s", "-map", "3:s",
                  "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
                  "-c:a", "aac", "-c:s", "srt",
                  "-metadata:s:s:0", "language=eng", "-metadata:s:s:1", "language=jpn" });
}

QString TestMedia::coverArt()
{
    // One frame marked attached_pic makes the second stream a cover picture instead of a moving
    // video, though a probe still lists it with the video type.
    return make(QStringLiteral("cover_art.mp3"),
                { "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=2",
                  "-f", "lavfi", "-i", "testsrc2=size=64x64:rate=1:duration=1",
                  "-map", "0:a", "-map", "1:v", "-c:a", "libmp3lame", "-c:v", "png",
                  "-frames:v", "1", "-disposition:v:0", "attached_pic", "-id3v2_version",
                  "3" });
}

QString TestMedia::interlaced()
{
    // The flags turn on interlaced coding, and "-top 1" marks the upper field as first. The source
    // pictures are progressive, so both fields of a frame show the same instant.
    return make(QStringLiteral("interlaced.ts"),
                { "-f", "lavfi", "-i", "testsrc2=size=352x288:rate=25:duration=2",
                  "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=2",
                  "-c:v", "mpeg2video", "-flags", "+ilme+ildct", "-top", "1", "-b:v", "1M",
                  "-c:a", "mp2", "-b:a", "128k" });
}

QString TestMedia::variableRate()
{
    // Frames 0 to 24 are 0.04 apart, the others 0.08: frame 24 falls at 0.96, 25 at 1.0, 26 at
    // 1.08 and 49 at 2.92, so the pictures fill the three seconds of sound. The inner quotes keep
    // the commas from splitting the filter, and "vfr" keeps ffmpeg from evening out the spacing.
    return make(QStringLiteral("variable_rate.mkv"),
                { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=2",
                  "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=3",
                  "-vf", "setpts='if(lt(N,25),N/25,1+(N-25)/12.5)/TB'", "-fps_mode", "vfr",
                  "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
                  "-c:a", "aac", "-b:a", "64k" });
}

QString TestMedia::lateAudio()
{
    // "-itsoffset" acts on the input that follows it, so it must stand between the two. The sound
    // runs from 0.5 to 2.0 and ends together with the pictures.
    return make(QStringLiteral("late_audio.mkv"),
                { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=2",
                  "-itsoffset", "0.5", "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=1.5",
                  "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
                  "-c:a", "aac", "-b:a", "64k" });
}

namespace {

// A flat grey 10-bit field, tagged BT.2020 with the transfer the caller names. The conversion to
// 10 bits comes before geq because its values are on the 0 to 1023 scale, where 512 in both colour
// planes means no colour.
QStringList hdrFieldArgs(const QString& transfer, const QString& x265Params)
{
    return { "-f", "lavfi", "-i", "color=black:size=64x64:rate=25:duration=1,format=yuv420p10le,"
                                  "geq=lum=509:cb=512:cr=512",
             "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=1",
             "-c:v", "libx265", "-preset", "ultrafast", "-pix_fmt", "yuv420p10le",
             "-color_primaries", "bt2020", "-color_trc", transfer, "-colorspace", "bt2020nc",
             "-x265-params", x265Params, "-c:a", "aac", "-b:a", "64k", "-ac", "2" };
}

} // namespace

QString TestMedia::hdr10Field()
{
    // Primaries and white point are in steps of 0.00002 and luminance in steps of 0.0001 cd/m2, so
    // L(10000000,1) means 1000 down to 0.0001. max-cll gives 1000 for the brightest pixel and 400
    // for the highest frame average.
    return make(QStringLiteral("hdr10_field.mkv"),
                hdrFieldArgs(QStringLiteral("smpte2084"),
                             QStringLiteral("log-level=error:hdr10=1:master-display=G(13250,34500)B(7500,3000)"
                                            "R(34000,16000)WP(15635,16450)L(10000000,1):max-cll=1000,400")));
}

QString TestMedia::hlgField()
{
    // Differs from the HDR10 field in its transfer tag and in carrying no mastering or light level
    // data.
    return make(QStringLiteral("hlg_field.mkv"),
                hdrFieldArgs(QStringLiteral("arib-std-b67"), QStringLiteral("log-level=error")));
}

QString TestMedia::anamorphic()
{
    QStringList args = clipArgs("320x240", "25", 1.0, false);
    // Pixels one third wider than tall: the stored 320 by 240 is meant to be shown about 427 by
    // 240.
    args << "-vf" << "setsar=4/3";
    return make(QStringLiteral("anamorphic.mp4"), args);
}

QString TestMedia::sideways()
{
    // Four fields of 160 by 120 make one 320 by 240 picture, red and blue above green and yellow,
    // so each corner can be recognised after a turn. The second step copies the coded pictures
    // unchanged and adds only the rotation.
    const QString stored = make(
        QStringLiteral("quarters.mp4"),
        { "-f", "lavfi", "-i",
          "color=red:size=160x120:rate=25:duration=4[a];color=blue:size=160x120:rate=25:duration=4[b];"
          "color=green:size=160x120:rate=25:duration=4[c];color=yellow:size=160x120:rate=25:duration=4[d];"
          "[a][b]hstack[top];[c][d]hstack[bottom];[top][bottom]vstack",
          "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p" });
    if (stored.isEmpty())
        return QString();
    // The tool writes the matrix of a rotate tag when it copies the stream.
    return make(QStringLiteral("sideways.mp4"), { "-i", stored, "-c", "copy", "-metadata:s:v:0", "rotate=90" });
}

QString TestMedia::corrupt()
{
    const QString source = videoWithAudio();
    QFile file(source);
    if (source.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = file.readAll();
    // Keep the file type box, so that the file still looks like an mp4 from outside.
    QRandomGenerator noise(20240601);
    // Bytes 0 to 31 and the length stay as they were. The fixed seed repeats the same noise on
    // each run, so an unchanged source gives the same hash and write finds the earlier file.
    for (qsizetype i = 32; i < bytes.size(); ++i)
        bytes[i] = char(noise.generate() & 0xff);
    return write(QStringLiteral("corrupt.mp4"), bytes);
}

QString TestMedia::zeroByte()
{
    // Goes through write because make treats an empty result as a failure; here zero bytes written
    // equals the size asked for.
    return write(QStringLiteral("zero_byte.mp4"), QByteArray());
}

QString TestMedia::textFile()
{
    return write(QStringLiteral("notes.txt"),
                 "These are notes, not media.\nThe probe must refuse them.\n");
}

QString TestMedia::subtitlesOnly()
{
    const QString subtitles = write(
        QStringLiteral("two-seconds.srt"),
        "1\n00:00:00,000 --> 00:00:01,000\nfirst\n\n2\n00:00:01,000 --> 00:00:02,000\nsecond\n");
    if (subtitles.isEmpty())
        return QString();
    // With a subtitle file as the sole input, the mkv has neither video nor sound.
    return make(QStringLiteral("subtitles-only.mkv"), { "-i", subtitles, "-c:s", "srt" });
}

QString TestMedia::bench720p()
{
    // Twenty seconds at 25 frames a second are 500 pictures, far more work than the clips of a few
    // seconds above.
    return make(QStringLiteral("bench_720p.mp4"),
                { "-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=25:duration=20",
                  "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=20",
                  "-c:v", "libx264", "-preset", "veryfast", "-crf", "30", "-pix_fmt", "yuv420p",
                  "-c:a", "aac", "-b:a", "96k", "-ac", "2" });
}

QString TestMedia::byKey(const QString& key)
{
    using Maker = QString (*)();
    // The table holds functions, not paths, so looking up one key builds that fixture and leaves
    // the others alone. Keys need not equal function names (short800 stands for shortClip800ms),
    // and a new fixture can be reached by key only once it is entered here.
    static const QHash<QString, Maker> makers = {
        { QStringLiteral("videoWithAudio"), &TestMedia::videoWithAudio },
        { QStringLiteral("audioOnly"), &TestMedia::audioOnly },
        { QStringLiteral("videoOnly"), &TestMedia::videoOnly },
        { QStringLiteral("video16x16"), &TestMedia::video16x16 },
        { QStringLiteral("video10x10"), &TestMedia::video10x10 },
        { QStringLiteral("video15x300"), &TestMedia::video15x300 },
        { QStringLiteral("short800"), &TestMedia::shortClip800ms },
        { QStringLiteral("short1500"), &TestMedia::shortClip1500ms },
        { QStringLiteral("twoAudio"), &TestMedia::twoAudio },
        { QStringLiteral("withSubtitles"), &TestMedia::withSubtitles },
        { QStringLiteral("subtitlesOnly"), &TestMedia::subtitlesOnly },
        { QStringLiteral("corrupt"), &TestMedia::corrupt },
        { QStringLiteral("zeroByte"), &TestMedia::zeroByte },
        { QStringLiteral("textFile"), &TestMedia::textFile },
    };
    const Maker maker = makers.value(key, nullptr);
    // An unknown key gives an empty path and leaves lastError as the previous call set it.
    return maker ? maker() : QString();
}
