/*
 * Makes small DVD-Video discs, disc images and broken variants of them for tests, and keeps the
 * results in the fixture folder for reuse. A disc method renders clips, fills their paths into a
 * dvdauthor XML template and hands both to author; derived discs are then made from the finished
 * folder by copying it with changes. Results are named after their inputs, looked up first, and
 * otherwise built under a temporary name and moved into place by publish, so that tests running at
 * once can share one folder. A failed step gives an empty string, which later steps take as their
 * cue to stop.
 */
#include "dvdfixtures.h"

#include "support/testmedia.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cstdio>
#include <cstring>

namespace {

// Three minutes for one run of an external tool. The calling thread blocks for that long at worst
// before the run counts as failed.
constexpr int kToolTimeoutMs = 180 * 1000;

// Kept per thread, so lastError() tells only of work done on the calling thread and parallel
// callers do not overwrite each other's text.
thread_local QString t_lastError;

// Ten hex digits, or 40 bits, of the SHA-1: enough to tell fixtures apart by name while paths stay
// short. The same bytes give the same name in every run, which is what makes the lookup of
// finished fixtures work.
QString digestOf(const QByteArray& key)
{
    return QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(10));
}

// The process id keeps test programs apart, the random number keeps threads and repeated calls in
// one process apart. Two builders of the same fixture therefore never write to the same temporary
// path.
QString uniqueSuffix()
{
    return QStringLiteral("%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(QRandomGenerator::global()->generate64(), 0, 16);
}

// Runs a tool to its end and counts only a normal exit with code 0 as success. The error pointer
// must not be null, as it is written without a check on failure and left alone on success.
bool runTool(const QString& tool, const QStringList& args, QString* error)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        *error = QStringLiteral("%1 is not installed").arg(tool);
        return false;
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // dvdauthor takes its default video format from this variable, and the vmgm elements in the
    // templates name none. The title sets state their own format in the XML, the PAL disc
    // included. Only the child's copy of the environment changes.
    environment.insert(QStringLiteral("VIDEO_FORMAT"), QStringLiteral("NTSC"));
    process.setProcessEnvironment(environment);
    // With both channels merged, readAll() below returns the tool's error output as well, and the
    // last 2000 bytes of it go into the message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    // waitForFinished also returns false when the program could not be started. After a timeout
    // the tool is still running; the QProcess destructor kills it when this function returns.
    if (!process.waitForFinished(kToolTimeoutMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        *error = QStringLiteral("%1 failed: %2").arg(tool, QString::fromLocal8Bit(process.readAll().right(2000)));
        return false;
    }
    return true;
}

// A folder or file made under a temporary name appears under its final one in one step.
QString publish(const QString& temporary, const QString& final)
{
    // The system call, not QDir::rename: for a file that one copies over a target that
    // appeared meanwhile, truncating an image another test is reading.
    if (!QFileInfo::exists(final)
        && ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(final).constData())
            != 0
        && !QFileInfo::exists(final)) {
        // Reached only when the move failed and the target is still absent. If another builder
        // placed the same fixture first, the move of a folder fails too, but that result is just
        // as good and is used instead.
        t_lastError = QStringLiteral("could not place %1").arg(final);
    }
    // Clears away the copy that lost the race. After a successful move nothing is left under the
    // temporary name and the removal does nothing.
    if (QFileInfo(temporary).isDir())
        QDir(temporary).removeRecursively();
    else
        QFile::remove(temporary);
    return QFileInfo::exists(final) ? final : QString();
}

// Disc folders are handed out with a closing slash, and withSparseTimestamps and copyWith rely on
// it: they append VIDEO_TS directly to the source path.
QString withSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

constexpr int kSectorSize = 2048;

// Turns the time stamps of every video packet of a program stream but the first after each
// navigation pack into stuffing bytes, which the packet's header may hold: the sizes stay.
void thinVideoTimestamps(QByteArray* stream)
{
    // Lives across sectors, because the navigation pack and the video packet that follows it lie
    // in different ones. It starts false, so stamps ahead of the first navigation pack are removed
    // too.
    bool groupStarts = false;
    for (int sector = 0; sector + kSectorSize <= stream->size(); sector += kSectorSize) {
        auto* pack = reinterpret_cast<unsigned char*>(stream->data() + sector);
        // Takes only sectors that open with an MPEG-2 pack header: start code 00 00 01 ba, then
        // the bits 01. Anything else is left untouched.
        if (pack[0] != 0 || pack[1] != 0 || pack[2] != 1 || pack[3] != 0xba || (pack[4] & 0xc0) != 0x40)
            continue;
        // The fixed pack header has 14 bytes, and the low three bits of its last byte count the
        // stuffing bytes after it. With no stuffing the first packet starts at offset 14.
        int pos = 14 + (pack[13] & 0x07);
        // Nine bytes must remain, since the fields read below go up to the header length in byte
        // 8.
        while (pos + 9 <= kSectorSize) {
            unsigned char* pes = pack + pos;
            if (pes[0] != 0 || pes[1] != 0 || pes[2] != 1)
                break;
            const int id = pes[3];
            if (id == 0xbf)
                groupStarts = true;
            // The top two bits tell which stamps the header holds: 2 is a presentation stamp
            // alone, 3 a presentation and a decoding stamp.
            const int flags = pes[7] >> 6;
            // Only video packets with an MPEG-2 header whose optional fields are nothing but
            // stamps qualify. With another flag set, further fields would follow the stamps, so
            // such a packet stays as it is and does not use up groupStarts.
            if (id == 0xe0 && (pes[6] & 0xc0) == 0x80 && flags != 0 && (pes[7] & 0x3f) == 0) {
                if (groupStarts) {
                    groupStarts = false;
                } else {
                    // Each stamp takes five bytes, so flags of 3 mean ten bytes to overwrite and
                    // flags of 2 mean five.
                    const int stamps = flags == 0x03 ? 10 : 5;
                    // Clearing the flags alone would leave the old stamp bytes in the header as
                    // something other than stuffing, hence the 0xff fill. The header length in
                    // byte 8 is not touched, so the picture data is still found at the same place.
                    pes[7] = 0;
                    std::memset(pes + 9, 0xff, size_t(stamps));
                }
            }
            // The length field counts the bytes after itself, so the six bytes before that are
            // added. Example: a length of 07 ec is 2028, and from offset 14 the next position is
            // 14 + 6 + 2028 = 2048, the end of the sector.
            pos += 6 + ((pes[4] << 8) | pes[5]);
        }
    }
}

} // namespace

QString DvdFixtures::lastError()
{
    return t_lastError;
}

// Renders a test picture with a sine tone as a DVD program stream. The name is more than a label:
// "b-frames" or "two-audio" in it switches on extra encoder options. Any standard other than "pal"
// is treated as NTSC. An NTSC group of 15 pictures at 30000/1001 per second lasts 0.5005 s, so the
// ninth starts at 4.004 s, close to a chapter set at 0:04.
QString DvdFixtures::ffmpegClip(const QString& name, const QString& standard, double seconds)
{
    const bool pal = standard == QLatin1String("pal");
    const QString duration = QString::number(seconds, 'g', 6);
    const QString picture = QStringLiteral("testsrc2=size=%1:rate=%2:duration=%3")
                                .arg(pal ? QStringLiteral("720x576") : QStringLiteral("720x480"),
                                     pal ? QStringLiteral("25") : QStringLiteral("30000/1001"), duration);
    QStringList args{ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), picture,
                      QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1").arg(duration) };
    // Real discs code pictures from the ones after them too.
    if (name.contains(QLatin1String("b-frames")))
        args << QStringLiteral("-bf") << QStringLiteral("2");
    // Left to itself ffmpeg picks just one audio stream, so the picture and both tones are mapped
    // by hand. The tracks can be told apart by pitch and channels: 440 Hz in stereo, then 880 Hz
    // in mono.
    if (name.contains(QLatin1String("two-audio"))) {
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
             << QStringLiteral("sine=frequency=880:sample_rate=48000:duration=%1").arg(duration)
             << QStringLiteral("-map") << QStringLiteral("0:v") << QStringLiteral("-map")
             << QStringLiteral("1:a") << QStringLiteral("-map") << QStringLiteral("2:a")
             << QStringLiteral("-ac:a:0") << QStringLiteral("2") << QStringLiteral("-ac:a:1")
             << QStringLiteral("1");
    } else {
        args << QStringLiteral("-ac") << QStringLiteral("2");
    }
    // Small files: a low rate and short groups of pictures, so chapters fall on group starts.
    args << QStringLiteral("-target") << (pal ? QStringLiteral("pal-dvd") : QStringLiteral("ntsc-dvd"))
         << QStringLiteral("-b:v") << QStringLiteral("800k") << QStringLiteral("-maxrate")
         << QStringLiteral("2000k") << QStringLiteral("-g") << (pal ? QStringLiteral("12") : QStringLiteral("15"))
         << QStringLiteral("-b:a") << QStringLiteral("128k");
    const QString path = TestMedia::make(name + QStringLiteral(".mpg"), args);
    if (path.isEmpty())
        t_lastError = TestMedia::lastError();
    return path;
}

// The XML names its clips as @0@, @1@ and so on, by their position in the list. Returns the disc's
// folder with a closing slash, or an empty string.
QString DvdFixtures::author(const QString& name, const QString& xml, const QStringList& clips)
{
    t_lastError.clear();
    for (const QString& clip : clips) {
        if (clip.isEmpty())
            return QString();
    }
    // The digest is taken after the clip paths are filled in, so a changed template or a changed
    // clip path leads to a new folder, while an unchanged one finds the disc already made.
    QString text = xml;
    for (int i = 0; i < clips.size(); ++i)
        text.replace(QStringLiteral("@%1@").arg(i), clips.at(i).toHtmlEscaped());
    const QString final = QDir(TestMedia::fixtureDir())
                              .filePath(QStringLiteral("dvd-%1-%2").arg(name, digestOf(text.toUtf8())));
    if (QFileInfo::exists(final + QStringLiteral("/VIDEO_TS/VIDEO_TS.IFO")))
        return withSlash(final);
    // The temporary folder lies in the same directory as the final one, because a rename cannot
    // cross file systems.
    const QString temporary = QDir(TestMedia::fixtureDir())
                                  .filePath(QStringLiteral(".tmp-dvd-%1-%2").arg(name, uniqueSuffix()));
    QDir().mkpath(temporary);
    // Placed beside the folder, not in it, so the XML does not end up on the disc.
    const QString xmlPath = temporary + QStringLiteral(".xml");
    QFile file(xmlPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) {
        t_lastError = QStringLiteral("could not write %1").arg(xmlPath);
        return QString();
    }
    // Closing flushes the buffered text. dvdauthor opens the file by its path and could otherwise
    // read an incomplete one.
    file.close();
    QString error;
    const bool made = runTool(QStringLiteral("dvdauthor"),
                              { QStringLiteral("-o"), temporary, QStringLiteral("-x"), xmlPath }, &error);
    QFile::remove(xmlPath);
    if (!made) {
        t_lastError = error;
        QDir(temporary).removeRecursively();
        return QString();
    }
    const QString placed = publish(temporary, final);
    return placed.isEmpty() ? QString() : withSlash(placed);
}

// Two title sets with two titles each: 3 s and 12 s in the first, 0.5 s and 5 s in the second. The
// damaged and truncated variants name files of the second set, VTS_02, so keep the order of the
// sets when changing this.
QString DvdFixtures::mainDisc()
{
    const QStringList clips{ ffmpegClip(QStringLiteral("dvd-ntsc-3s"), QStringLiteral("ntsc"), 3.0),
                             ffmpegClip(QStringLiteral("dvd-ntsc-12s"), QStringLiteral("ntsc"), 12.0),
                             ffmpegClip(QStringLiteral("dvd-ntsc-0.5s"), QStringLiteral("ntsc"), 0.5),
                             ffmpegClip(QStringLiteral("dvd-ntsc-5s"), QStringLiteral("ntsc"), 5.0) };
    const QString xml = QStringLiteral(
        "<dvdauthor>\n<vmgm />\n"
        "<titleset><titles><video format=\"ntsc\" aspect=\"4:3\"/><audio lang=\"en\"/>\n"
        "<pgc><vob file=\"@0@\"/></pgc>\n"
        "<pgc><vob file=\"@1@\" chapters=\"0,0:04,0:08\"/></pgc>\n"
        "</titles></titleset>\n"
        "<titleset><titles><video format=\"ntsc\" aspect=\"4:3\"/><audio lang=\"en\"/>\n"
        "<pgc><vob file=\"@2@\"/></pgc>\n"
        "<pgc><vob file=\"@3@\"/></pgc>\n"
        "</titles></titleset>\n</dvdauthor>\n");
    return author(QStringLiteral("main"), xml, clips);
}

// The clip's name must contain "two-audio" for the second track to exist; the two audio elements
// then give the tracks their languages in stream order.
QString DvdFixtures::twoAudioDisc()
{
    const QStringList clips{ ffmpegClip(QStringLiteral("dvd-pal-two-audio-4s"), QStringLiteral("pal"), 4.0) };
    const QString xml = QStringLiteral(
        "<dvdauthor>\n<vmgm />\n"
        "<titleset><titles><video format=\"pal\" aspect=\"4:3\"/>"
        "<audio lang=\"en\"/><audio lang=\"de\"/>\n"
        "<pgc><vob file=\"@0@\"/></pgc>\n"
        "</titles></titleset>\n</dvdauthor>\n");
    return author(QStringLiteral("two-audio"), xml, clips);
}

// One title without inner chapters. At 30000/1001 pictures per second, 40 s hold about 1199
// pictures and not 1200, so a count of 30 to the second is off by a whole picture by the end.
QString DvdFixtures::longNtscTitleDisc()
{
    const QStringList clips{ ffmpegClip(QStringLiteral("dvd-ntsc-40s"), QStringLiteral("ntsc"), 40.0) };
    const QString xml = QStringLiteral(
        "<dvdauthor>\n<vmgm />\n"
        "<titleset><titles><video format=\"ntsc\" aspect=\"4:3\"/><audio lang=\"en\"/>\n"
        "<pgc><vob file=\"@0@\"/></pgc>\n"
        "</titles></titleset>\n</dvdauthor>\n");
    return author(QStringLiteral("long-ntsc-title"), xml, clips);
}

QString DvdFixtures::languagesDisc()
{
    const QStringList clips{ ffmpegClip(QStringLiteral("dvd-ntsc-two-audio-6s"), QStringLiteral("ntsc"), 6.0) };
    const QString xml = QStringLiteral(
        "<dvdauthor>\n<vmgm />\n"
        "<titleset><titles><video format=\"ntsc\" aspect=\"4:3\"/>"
        "<audio lang=\"en\"/><audio lang=\"fr\"/>\n"
        "<pgc><vob file=\"@0@\" chapters=\"0,0:02,0:04\"/></pgc>\n"
        "</titles></titleset>\n</dvdauthor>\n");
    return author(QStringLiteral("languages"), xml, clips);
}

// One title of about 6 s made of two files played in a row, each with a chapter at its own start.
QString DvdFixtures::twoCellDisc()
{
    // Two names for the same content: the tool takes one file only once per program chain.
    const QStringList clips{ ffmpegClip(QStringLiteral("dvd-ntsc-3s"), QStringLiteral("ntsc"), 3.0),
                             ffmpegClip(QStringLiteral("dvd-ntsc-3s-again"), QStringLiteral("ntsc"), 3.0) };
    const QString xml = QStringLiteral(
        "<dvdauthor>\n<vmgm />\n"
        "<titleset><titles><video format=\"ntsc\" aspect=\"4:3\"/><audio lang=\"en\"/>\n"
        "<pgc><vob file=\"@0@\" chapters=\"0\"/><vob file=\"@1@\" chapters=\"0\"/></pgc>\n"
        "</titles></titleset>\n</dvdauthor>\n");
    return author(QStringLiteral("two-cells"), xml, clips);
}

// Built like the two-cell disc, but "b-frames" in the clip names adds pictures coded from later
// ones. The stamps are thinned in a copy, so the authored disc remains as dvdauthor wrote it.
QString DvdFixtures::sparseTimestampDisc()
{
    const QStringList clips{ ffmpegClip(QStringLiteral("dvd-ntsc-3s-b-frames"), QStringLiteral("ntsc"), 3.0),
                             ffmpegClip(QStringLiteral("dvd-ntsc-3s-b-frames-again"), QStringLiteral("ntsc"), 3.0) };
    const QString xml = QStringLiteral(
        "<dvdauthor>\n<vmgm />\n"
        "<titleset><titles><video format=\"ntsc\" aspect=\"4:3\"/><audio lang=\"en\"/>\n"
        "<pgc><vob file=\"@0@\" chapters=\"0\"/><vob file=\"@1@\" chapters=\"0\"/></pgc>\n"
        "</titles></titleset>\n</dvdauthor>\n");
    return withSparseTimestamps(QStringLiteral("sparse-timestamps"),
                                author(QStringLiteral("two-cells-b-frames"), xml, clips));
}

QString DvdFixtures::withSparseTimestamps(const QString& name, const QString& source)
{
    if (source.isEmpty())
        return QString();
    // The source path already ends in the digest of its XML, so another source disc gives another
    // name. The thinning itself is not part of the name: after changing thinVideoTimestamps,
    // delete the old copy or pass a new name.
    const QString final = QDir(TestMedia::fixtureDir())
                              .filePath(QStringLiteral("dvd-%1-%2").arg(name, digestOf(source.toUtf8())));
    if (QFileInfo::exists(final + QStringLiteral("/VIDEO_TS")))
        return withSlash(final);
    const QString temporary = QDir(TestMedia::fixtureDir())
                                  .filePath(QStringLiteral(".tmp-dvd-%1-%2").arg(name, uniqueSuffix()));
    const QDir from(source + QStringLiteral("VIDEO_TS"));
    QDir().mkpath(temporary + QStringLiteral("/VIDEO_TS"));
    const QStringList entries = from.entryList(QDir::Files);
    for (const QString& entry : entries) {
        QFile in(from.filePath(entry));
        QFile out(temporary + QStringLiteral("/VIDEO_TS/") + entry);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
            t_lastError = QStringLiteral("could not copy %1").arg(entry);
            QDir(temporary).removeRecursively();
            return QString();
        }
        // Every file is copied, but only VOB files are altered. The IFO and BUP files can stay as
        // they are because thinning moves no byte, so the sector addresses in them still fit.
        QByteArray bytes = in.readAll();
        if (entry.endsWith(QLatin1String(".VOB")))
            thinVideoTimestamps(&bytes);
        out.write(bytes);
    }
    const QString placed = publish(temporary, final);
    return placed.isEmpty() ? QString() : withSlash(placed);
}

QString DvdFixtures::benchDisc()
{
    const QStringList clips{ ffmpegClip(QStringLiteral("dvd-ntsc-60s"), QStringLiteral("ntsc"), 60.0),
                             ffmpegClip(QStringLiteral("dvd-ntsc-20s"), QStringLiteral("ntsc"), 20.0),
                             ffmpegClip(QStringLiteral("dvd-ntsc-30s"), QStringLiteral("ntsc"), 30.0) };
    QString xml = QStringLiteral("<dvdauthor>\n<vmgm />\n");
    for (int i = 0; i < clips.size(); ++i) {
        // Only the first title, 60 s long, gets chapters, one every 10 s. The loop index becomes
        // the clip marker, so the first pass yields file="@0@", which author later replaces with
        // the path.
        const QString chapters = i == 0 ? QStringLiteral(" chapters=\"0,0:10,0:20,0:30,0:40,0:50\"") : QString();
        xml += QStringLiteral("<titleset><titles><video format=\"ntsc\" aspect=\"4:3\"/><audio lang=\"en\"/>"
                              "<pgc><vob file=\"@%1@\"%2/></pgc></titles></titleset>\n")
                   .arg(i)
                   .arg(chapters);
    }
    xml += QStringLiteral("</dvdauthor>\n");
    return author(QStringLiteral("bench"), xml, clips);
}

// Packs a disc folder into an image. The folder's name already carries a digest, so the image
// takes it over and needs none of its own.
QString DvdFixtures::isoImage(const QString& discRoot)
{
    t_lastError.clear();
    if (discRoot.isEmpty())
        return QString();
    // cleanPath drops the closing slash; with it, fileName() would be empty and all discs would
    // share one image name.
    const QString base = QFileInfo(QDir::cleanPath(discRoot)).fileName();
    const QString final = QDir(TestMedia::fixtureDir()).filePath(base + QStringLiteral(".iso"));
    if (QFileInfo::exists(final))
        return final;
    const QString temporary = QDir(TestMedia::fixtureDir())
                                  .filePath(QStringLiteral(".tmp-%1-%2.iso").arg(base, uniqueSuffix()));
    QString error;
    if (!runTool(QStringLiteral("genisoimage"),
                 { QStringLiteral("-quiet"), QStringLiteral("-dvd-video"), QStringLiteral("-V"),
                   QStringLiteral("FIXTURE"), QStringLiteral("-o"), temporary, QDir::cleanPath(discRoot) },
                 &error)) {
        t_lastError = error;
        QFile::remove(temporary);
        return QString();
    }
    return publish(temporary, final);
}

// Copies a disc's VIDEO_TS folder with chosen files spoiled. An empty kept list means every file,
// otherwise only the listed ones are taken. A file in both other lists is treated as damaged, and
// names that are not among the copied files have no effect.
QString DvdFixtures::copyWith(const QString& name, const QString& source,
                              const QStringList& damaged, const QStringList& kept,
                              const QStringList& truncated)
{
    if (source.isEmpty())
        return QString();
    const QString final = QDir(TestMedia::fixtureDir())
                              .filePath(QStringLiteral("dvd-%1-%2")
                                            .arg(name, digestOf((source + damaged.join(QLatin1Char(','))
                                                                 + kept.join(QLatin1Char(','))
                                                                 + truncated.join(QLatin1Char(','))).toUtf8())));
    if (QFileInfo::exists(final + QStringLiteral("/VIDEO_TS")))
        return withSlash(final);
    const QString temporary = QDir(TestMedia::fixtureDir())
                                  .filePath(QStringLiteral(".tmp-dvd-%1-%2").arg(name, uniqueSuffix()));
    const QDir from(source + QStringLiteral("VIDEO_TS"));
    QDir().mkpath(temporary + QStringLiteral("/VIDEO_TS"));
    const QStringList entries = kept.isEmpty() ? from.entryList(QDir::Files) : kept;
    for (const QString& entry : entries) {
        const QString target = temporary + QStringLiteral("/VIDEO_TS/") + entry;
        if (damaged.contains(entry)) {
            // The size stays, the content is noise: what a scratched or cut-off copy gives.
            QFile in(from.filePath(entry));
            QFile out(target);
            if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
                return QString();
            QByteArray bytes = in.readAll();
            // The noise is computed, not random, so each build gives the same bytes: 17, then 148,
            // then 279 & 0xff = 23.
            for (int i = 0; i < bytes.size(); ++i)
                bytes[i] = char((i * 131 + 17) & 0xff);
            out.write(bytes);
        } else if (truncated.contains(entry)) {
            QFile in(from.filePath(entry));
            QFile out(target);
            if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
                return QString();
            // Keeps the first two sectors of 2048 bytes; a shorter file is copied whole.
            out.write(in.read(4096));
        } else if (!QFile::copy(from.filePath(entry), target)) {
            t_lastError = QStringLiteral("could not copy %1").arg(entry);
            QDir(temporary).removeRecursively();
            return QString();
        }
    }
    const QString placed = publish(temporary, final);
    return placed.isEmpty() ? QString() : withSlash(placed);
}

// The BUP file is the backup of the IFO, so both are spoiled to leave a reader no way round the
// damage. The first title set stays readable.
QString DvdFixtures::damagedTitleSetDisc()
{
    return copyWith(QStringLiteral("damaged-vts"), mainDisc(),
                    { QStringLiteral("VTS_02_0.IFO"), QStringLiteral("VTS_02_0.BUP") }, {});
}

QString DvdFixtures::damagedVideoManagerDisc()
{
    return copyWith(QStringLiteral("damaged-vmg"), mainDisc(),
                    { QStringLiteral("VIDEO_TS.IFO"), QStringLiteral("VIDEO_TS.BUP") }, {});
}

// The IFO files are unchanged and still describe the full length, so a reader is sent to sectors
// beyond the end of the file.
QString DvdFixtures::truncatedVobDisc()
{
    return copyWith(QStringLiteral("truncated-vob"), mainDisc(), {}, {}, { QStringLiteral("VTS_02_1.VOB") });
}

// Drops even the backup file: the video manager lists title sets whose files are not there.
QString DvdFixtures::onlyVideoManagerDisc()
{
    return copyWith(QStringLiteral("only-vmg"), mainDisc(), {}, { QStringLiteral("VIDEO_TS.IFO") });
}

// Needs no temporary name, because an empty folder is complete the moment it exists, and mkpath
// accepts one that is already there.
QString DvdFixtures::noVideoTsFolder()
{
    const QString folder = QDir(TestMedia::fixtureDir()).filePath(QStringLiteral("dvd-no-video-ts"));
    QDir().mkpath(folder);
    return withSlash(folder);
}

// The clip with a subpicture stream: a still of a red box, multiplexed by the spumux tool.
QString DvdFixtures::subpictureClip(bool forced)
{
    const QString clip = ffmpegClip(QStringLiteral("dvd-ntsc-3s"), QStringLiteral("ntsc"), 3.0);
    if (clip.isEmpty())
        return QString();
    // The box is padded to a full 720x480 picture. It covers columns 200 to 519 and rows 380 to
    // 439, and everything around it is transparent.
    const QString box = TestMedia::make(
        QStringLiteral("dvd-spu-box.png"),
        { "-f", "lavfi", "-i", "color=c=red:size=320x60,format=rgba,pad=720:480:200:380:color=black@0.0",
          "-frames:v", "1", "-pix_fmt", "rgba" });
    if (box.isEmpty()) {
        t_lastError = TestMedia::lastError();
        return QString();
    }
    // Named for the clip and the picture, each named for how it is made.
    const QString final = QFileInfo(clip).absolutePath() + QStringLiteral("/") + QFileInfo(clip).completeBaseName()
        + QStringLiteral("-") + QFileInfo(box).completeBaseName()
        + (forced ? QStringLiteral("-forced.mpg") : QStringLiteral(".mpg"));
    if (QFileInfo::exists(final))
        return final;
    // Made next to the final file so that publish can rename it within one file system.
    const QString temporary = final + QStringLiteral(".") + uniqueSuffix();
    const QString xmlPath = temporary + QStringLiteral(".xml");
    QFile xml(xmlPath);
    if (!xml.open(QIODevice::WriteOnly)
        || xml.write(QStringLiteral("<subpictures><stream><spu start=\"00:00:01.00\" end=\"00:00:02.00\" "
                                    "image=\"%1\" force=\"%2\"/></stream></subpictures>\n")
                         .arg(box.toHtmlEscaped(), forced ? QStringLiteral("yes") : QStringLiteral("no")).toUtf8()) < 0) {
        t_lastError = QStringLiteral("could not write %1").arg(xmlPath);
        return QString();
    }
    xml.close();
    // spumux reads the stream from standard input and writes the result to standard output.
    // runTool does not fit here: it merges error text into the output, which would corrupt the
    // clip.
    QProcess process;
    process.setStandardInputFile(clip);
    process.setStandardOutputFile(temporary);
    process.start(QStandardPaths::findExecutable(QStringLiteral("spumux")),
                  { QStringLiteral("-s"), QStringLiteral("0"), xmlPath });
    const bool made = process.waitForFinished(kToolTimeoutMs) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    QFile::remove(xmlPath);
    if (!made) {
        t_lastError = QStringLiteral("spumux failed: %1").arg(QString::fromLocal8Bit(process.readAllStandardError().right(2000)));
        QFile::remove(temporary);
        return QString();
    }
    return publish(temporary, final);
}

// The subpicture element declares the stream that subpictureClip put into the clip and gives it a
// language.
QString DvdFixtures::subpictureDisc()
{
    const QStringList clips{ subpictureClip() };
    const QString xml = QStringLiteral(
        "<dvdauthor>\n<vmgm />\n"
        "<titleset><titles><video format=\"ntsc\" aspect=\"4:3\"/><audio lang=\"en\"/>"
        "<subpicture lang=\"fr\"/>\n"
        "<pgc><vob file=\"@0@\"/></pgc>\n"
        "</titles></titleset>\n</dvdauthor>\n");
    return author(QStringLiteral("subpicture"), xml, clips);
}
