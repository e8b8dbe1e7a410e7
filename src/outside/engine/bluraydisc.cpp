/*
 * Opens a Blu-ray through libbluray and reads which streams its clips hold. A disc is handed out
 * only after libbluray has recognised its structure and the playlist and clip information files
 * have gone through DiscStructureCheck. For one clip, readClipStreams() loads the clip information
 * file and parseClipStreams() walks its bytes with a ByteReader; each stream's raw codes then pass
 * through fillStreamInfo(), and the coding tests decide which list it joins. Failures are returned
 * as a false, null or empty result, with a translated message where the caller passes an error
 * string.
 */
#include "engine/bluraydisc_p.h"

#include "engine/bytereader_p.h"
#include "engine/discstructurecheck_p.h"

#include <QFile>
#include <QLoggingCategory>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <libbluray/bluray.h>
#include <libbluray/filesystem.h>
#include <libbluray/log_control.h>

namespace {

// The threshold is warning, so the debug lines sent here by logFromLibrary() are dropped unless
// logging rules enable them.
Q_LOGGING_CATEGORY(lcBluRay, "mv.engine.bluray", QtWarningMsg)

// libbluray tells about every file it looks for on stderr; its notes go to a category instead.
void logFromLibrary(const char* message)
{
    qCDebug(lcBluRay, "%s", QByteArray(message).trimmed().constData());
}

void routeLibraryLog()
{
    // The handler is global to the library, so it is installed once per process even when several
    // threads open discs together.
    static std::once_flag once;
    std::call_once(once, [] { bd_set_debug_handler(&logFromLibrary); });
}

// Tried in this order by streamFolder(); the first folder that opens wins.
const char* const kStreamFolders[] = { "BDMV/STREAM", "BDAV/STREAM" };

void copyField(char* field, size_t size, const QByteArray& text)
{
    // Zeroing the whole field and copying at most size - 1 bytes keeps the text terminated; longer
    // text loses its tail. The size must be at least 1, or size - 1 would wrap around.
    std::memset(field, 0, size);
    std::memcpy(field, text.constData(), std::min(size - 1, size_t(text.size())));
}

QByteArray audioLayoutName(int format)
{
    // An unlisted format gives an empty name, and fillStreamInfo() then leaves the layout out.
    switch (format) {
    case 1: return QByteArrayLiteral("mono");
    case 3: return QByteArrayLiteral("stereo");
    case 6: return QByteArrayLiteral("multi-channel");
    case 12: return QByteArrayLiteral("stereo and multi-channel");
    default: return QByteArray();
    }
}

bool readStreamAttributes(ByteReader& reader, int pid, BluRayClipStreams* streams)
{
    const int length = int(reader.u8());
    // Taken after the length byte, because the length counts from the coding byte that follows.
    const qint64 start = reader.pos();
    const int coding = int(reader.u8());
    BLURAY_STREAM_INFO info{};
    info.pid = quint16(pid);
    info.coding_type = quint8(coding);
    if (BluRayDisc::isAudioCoding(coding)) {
        // One byte packs two values: 0x61 gives format 6 and rate 1.
        const quint32 formatRate = reader.u8();
        info.format = quint8(formatRate >> 4);
        info.rate = quint8(formatRate & 0x0f);
        const QByteArray lang = reader.bytes(3);
        // At the end of the data bytes() returns an empty array, so the copy is limited to what
        // came; info starts zeroed and the rest stays 0.
        std::memcpy(info.lang, lang.constData(), size_t(std::min<qsizetype>(3, lang.size())));
    } else if (coding == 0x90 || coding == 0x91) {
        const QByteArray lang = reader.bytes(3);
        std::memcpy(info.lang, lang.constData(), size_t(std::min<qsizetype>(3, lang.size())));
    } else if (coding == 0x92) {
        info.char_code = quint8(reader.u8());
        const QByteArray lang = reader.bytes(3);
        std::memcpy(info.lang, lang.constData(), size_t(std::min<qsizetype>(3, lang.size())));
    }
    // Goes to the declared end whatever was read above, which skips fields not used here: with
    // start 100 and length 5 the next stream begins at 105, even if only the coding byte was
    // consumed. The ok() test is still needed, since a seek that succeeds does not clear an
    // earlier failure.
    if (!reader.seek(start + length) || !reader.ok())
        return false;

    StreamInfo_s stream{};
    BluRayDisc::fillStreamInfo(info, &stream);
    // A stream of any other coding, such as 0x91, is read past but joins no list, and this is not
    // an error.
    if (BluRayDisc::isVideoCoding(coding))
        ++streams->videoCount;
    else if (BluRayDisc::isAudioCoding(coding))
        streams->audio.push_back(stream);
    else if (BluRayDisc::isSubtitleCoding(coding))
        streams->subtitles.push_back(stream);
    return true;
}

} // namespace

void BluRayDiscCloser::operator()(BLURAY* disc) const
{
    bd_close(disc);
}

// Returns null with *error set on failure. The error pointer must be valid, while damaged may be
// null; it becomes true only when the structure check refuses the disc, so a caller can tell
// damage from a wrong path.
BluRayDiscPtr BluRayDisc::open(const QString& discPath, QString* error, bool* damaged)
{
    if (damaged)
        *damaged = false;
    // Must come before bd_open(), or the messages of the first open would still go to stderr.
    routeLibraryLog();
    const QByteArray native = QFile::encodeName(discPath);
    if (discPath.isEmpty() || !QFile::exists(discPath)) {
        *error = tr("The Blu-ray \"%1\" does not exist.").arg(discPath);
        return nullptr;
    }
    BluRayDiscPtr disc(bd_open(native.constData(), nullptr));
    if (!disc) {
        *error = tr("\"%1\" cannot be opened as a Blu-ray.").arg(discPath);
        return nullptr;
    }
    // A handle alone does not prove that a Blu-ray was found, so the detection flag is tested too.
    // The early returns below close the disc through its smart pointer.
    const BLURAY_DISC_INFO* info = bd_get_disc_info(disc.get());
    if (!info || !info->bluray_detected) {
        *error = tr("\"%1\" holds no Blu-ray structure.").arg(discPath);
        return nullptr;
    }
    const QString damage = structureDamage(disc.get());
    if (!damage.isEmpty()) {
        *error = damage;
        if (damaged)
            *damaged = true;
        return nullptr;
    }
    return disc;
}

namespace {

constexpr int64_t kMaxStructureBytes = 16 * 1024 * 1024;

// A folder that cannot be opened gives an empty list. Sorting makes the order, and so the first
// damage reported, independent of the order in which the folder lists its entries.
QStringList namesIn(BLURAY* disc, const char* folder, const QString& suffix)
{
    QStringList names;
    BD_DIR_H* dir = bd_open_dir(disc, folder);
    if (!dir)
        return names;
    BD_DIRENT entry;
    while (dir->read(dir, &entry) == 0) {
        // Forces a terminator into the last byte, so that fromUtf8() cannot run past the array.
        entry.d_name[sizeof(entry.d_name) - 1] = '\0';
        const QString name = QString::fromUtf8(entry.d_name);
        if (name.endsWith(suffix, Qt::CaseInsensitive))
            names.append(name);
    }
    dir->close(dir);
    names.sort(Qt::CaseInsensitive);
    return names;
}

// Empty when the disc has no such file.
QByteArray structureBytes(BLURAY* disc, const QString& path)
{
    void* data = nullptr;
    int64_t size = 0;
    if (!bd_read_file(disc, path.toLatin1().constData(), &data, &size) || !data)
        return QByteArray();
    QByteArray bytes;
    // An empty or oversized file gives the same empty result as a missing one. The library's
    // buffer is freed in either case, as the caller of bd_read_file() owns it.
    if (size > 0 && size <= kMaxStructureBytes)
        bytes = QByteArray(static_cast<const char*>(data), qsizetype(size));
    std::free(data);
    return bytes;
}

// -1 when the stream file is not there.
qint64 streamFileSize(BLURAY* disc, const QString& clip)
{
    const QByteArray path = QStringLiteral("BDMV/STREAM/%1.m2ts").arg(clip).toLatin1();
    BD_FILE_H* file = bd_open_file_dec(disc, path.constData());
    if (!file)
        return -1;
    // The position reported after seeking to the end is the size; a negative answer becomes -1,
    // just like a file that does not open.
    const int64_t size = file->seek(file, 0, SEEK_END);
    file->close(file);
    return size < 0 ? -1 : qint64(size);
}

} // namespace

// Returns the first damage found, playlists before clips, or an empty string. A disc without these
// two folders yields empty name lists and passes.
QString BluRayDisc::structureDamage(BLURAY* disc)
{
    for (const QString& name : namesIn(disc, "BDMV/PLAYLIST", QStringLiteral(".mpls"))) {
        const QString damage = DiscStructureCheck::checkPlaylist(
            name, structureBytes(disc, QStringLiteral("BDMV/PLAYLIST/") + name));
        if (!damage.isEmpty())
            return damage;
    }
    for (const QString& name : namesIn(disc, "BDMV/CLIPINF", QStringLiteral(".clpi"))) {
        // The first five characters name the matching stream file: "00001.clpi" is checked
        // together with the size of "00001.m2ts", or with -1 when that has no size.
        const QString damage = DiscStructureCheck::checkClipInfo(
            name, structureBytes(disc, QStringLiteral("BDMV/CLIPINF/") + name),
            streamFileSize(disc, name.left(5)));
        if (!damage.isEmpty())
            return damage;
    }
    return QString();
}

bool BluRayDisc::splitItemPath(const QString& path, const char* scheme, QString* discPath,
                               int* number)
{
    const QLatin1String prefix(scheme);
    if (!path.startsWith(prefix, Qt::CaseInsensitive))
        return false;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < prefix.size())
        return false;
    const QString digits = path.mid(slash + 1);
    bool ok = false;
    const int value = digits.toInt(&ok, 10);
    if (!ok || value < 0 || digits.isEmpty())
        return false;
    *discPath = path.mid(prefix.size(), slash - prefix.size());
    *number = value;
    // Both outputs are already written when an empty disc path is refused, so callers must go by
    // the result.
    return !discPath->isEmpty();
}

QString BluRayDisc::streamFolder(BLURAY* disc)
{
    for (const char* folder : kStreamFolders) {
        // Opening the folder serves only as a test that it exists, so it is closed at once.
        if (BD_DIR_H* dir = bd_open_dir(disc, folder)) {
            dir->close(dir);
            return QString::fromLatin1(folder);
        }
    }
    return QString();
}

QStringList BluRayDisc::streamFiles(BLURAY* disc)
{
    const QString folder = streamFolder(disc);
    if (folder.isEmpty())
        return QStringList();
    return namesIn(disc, folder.toLatin1().constData(), QStringLiteral(".m2ts"));
}

bool BluRayDisc::readClipStreams(BLURAY* disc, int clipNumber, BluRayClipStreams* streams,
                                 QString* error)
{
    // Clip files are named with five digits: clip 7 is read from "BDMV/CLIPINF/00007.clpi".
    const QByteArray name = QStringLiteral("BDMV/CLIPINF/%1.clpi")
                                .arg(clipNumber, 5, 10, QLatin1Char('0'))
                                .toLatin1();
    void* data = nullptr;
    int64_t size = 0;
    if (!bd_read_file(disc, name.constData(), &data, &size) || !data) {
        *error = tr("The clip information %1 cannot be read.")
                     .arg(QString::fromLatin1(name));
        return false;
    }
    // This constructor copies the bytes, which is why the library's buffer can be freed before
    // parsing.
    const QByteArray bytes(static_cast<const char*>(data), qsizetype(size));
    std::free(data);
    if (!parseClipStreams(bytes, streams)) {
        *error = tr("The clip information %1 is damaged.")
                     .arg(QString::fromLatin1(name));
        return false;
    }
    return true;
}

// The result is cleared first, but a false return may leave it partly filled, for example with a
// duration and some streams.
bool BluRayDisc::parseClipStreams(const QByteArray& data, BluRayClipStreams* streams)
{
    *streams = BluRayClipStreams();
    ByteReader reader(data);
    // Data shorter than four bytes fails here too, because bytes() then returns an empty array.
    if (reader.bytes(4) != QByteArrayLiteral("HDMV"))
        return false;
    reader.skip(4);    // version
    // Both offsets count from the start of the data, so the two sections are reached by seek() and
    // may lie in either order.
    const quint32 sequenceStart = reader.u32();
    const quint32 programStart = reader.u32();
    if (!reader.ok())
        return false;

    // Presentation times, 45 kHz, of every STC sequence.
    if (!reader.seek(sequenceStart))
        return false;
    reader.skip(5);
    const int atcCount = int(reader.u8());
    // The sum is 64 bits wide, since several 32-bit spans together can exceed 32 bits.
    quint64 ticks = 0;
    for (int a = 0; a < atcCount && reader.ok(); ++a) {
        reader.skip(4);
        const int stcCount = int(reader.u8());
        reader.skip(1);
        for (int s = 0; s < stcCount && reader.ok(); ++s) {
            reader.skip(6);
            const quint32 begin = reader.u32();
            const quint32 end = reader.u32();
            // A sequence that does not end after it begins adds nothing; the unsigned subtraction
            // would otherwise wrap to a huge span.
            if (end > begin)
                ticks += end - begin;
        }
    }
    if (!reader.ok())
        return false;
    // For example, 4,500,000 ticks are 100 seconds.
    streams->durationSeconds = double(ticks) / 45000.0;

    // The streams of the first program, which is the one a player starts with.
    if (!reader.seek(programStart))
        return false;
    reader.skip(5);
    const int programCount = int(reader.u8());
    if (programCount < 1 || !reader.ok())
        return false;
    reader.skip(6);
    const int streamCount = int(reader.u8());
    reader.skip(1);
    for (int i = 0; i < streamCount; ++i) {
        const int pid = int(reader.u16());
        // Ends at the first stream that runs out of data, so a count larger than the file holds
        // cannot keep the loop going.
        if (!reader.ok() || !readStreamAttributes(reader, pid, streams))
            return false;
    }
    // With a stream count of 0 the loop tests nothing, so a file that ends inside the program
    // header is caught here.
    return reader.ok();
}

void BluRayDisc::fillStreamInfo(const BLURAY_STREAM_INFO& stream, StreamInfo_s* info)
{
    std::memset(info, 0, sizeof(StreamInfo_s));
    info->streamId = stream.pid;
    QByteArray name = codingName(stream.coding_type);
    // The layout is added for audio only: coding 0x80 with format 3 becomes "LPCM stereo".
    if (isAudioCoding(stream.coding_type)) {
        const QByteArray layout = audioLayoutName(stream.format);
        if (!layout.isEmpty())
            name += ' ' + layout;
    }
    copyField(info->name, sizeof(info->name), name);
    QByteArray language(reinterpret_cast<const char*>(stream.lang), 3);
    // Cuts at the first zero byte, so an unset language becomes an empty string.
    language.truncate(qsizetype(qstrnlen(language.constData(), 3)));
    copyField(info->language, sizeof(info->language), language);
}

// Codes accepted here and in the audio and subtitle tests also need a name in codingName(), or
// they are listed as "Unknown".
bool BluRayDisc::isVideoCoding(int codingType)
{
    switch (codingType) {
    case 0x01: case 0x02: case 0x1b: case 0x20: case 0x24: case 0xea:
        return true;
    default:
        return false;
    }
}

// readStreamAttributes() also uses this test to choose the byte layout, so adding a code changes
// how its attributes are parsed.
bool BluRayDisc::isAudioCoding(int codingType)
{
    switch (codingType) {
    case 0x03: case 0x04: case 0x80: case 0x81: case 0x82: case 0x83: case 0x84: case 0x85:
    case 0x86: case 0xa1: case 0xa2:
        return true;
    default:
        return false;
    }
}

// Interactive graphics are menus, not subtitles.
bool BluRayDisc::isSubtitleCoding(int codingType)
{
    return codingType == 0x90 || codingType == 0x92;
}

QByteArray BluRayDisc::codingName(int codingType)
{
    switch (codingType) {
    case 0x01: return QByteArrayLiteral("MPEG-1 video");
    case 0x02: return QByteArrayLiteral("MPEG-2 video");
    case 0x1b: return QByteArrayLiteral("H.264");
    case 0x20: return QByteArrayLiteral("H.264 MVC");
    case 0x24: return QByteArrayLiteral("HEVC");
    case 0xea: return QByteArrayLiteral("VC-1");
    case 0x03: return QByteArrayLiteral("MPEG-1 audio");
    case 0x04: return QByteArrayLiteral("MPEG-2 audio");
    case 0x80: return QByteArrayLiteral("LPCM");
    case 0x81: return QByteArrayLiteral("AC-3");
    case 0x82: return QByteArrayLiteral("DTS");
    case 0x83: return QByteArrayLiteral("TrueHD");
    case 0x84: case 0xa1: return QByteArrayLiteral("E-AC-3");
    case 0x85: return QByteArrayLiteral("DTS-HD HR");
    case 0x86: case 0xa2: return QByteArrayLiteral("DTS-HD MA");
    case 0x90: return QByteArrayLiteral("PGS");
    case 0x92: return QByteArrayLiteral("Text subtitle");
    default: return QByteArrayLiteral("Unknown");
    }
}
