/*
 * Decides whether a local path may be opened by FFmpeg and applies the same decision to files
 * opened later from inside a demuxer. open installs guardedOpen as the context's opener, probes
 * the content through openLocal to learn which reader it calls for, turns playlist readers away
 * unless the file name asks for them, and then starts that reader. Nested opens come back through
 * openLocal, which inspects and counts the path. The counters last as long as the guard, while
 * m_refusal keeps the latest reason until the next open.
 */
#include "engine/mediainputguard_p.h"

#include "engine/mediaprobecancel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

#include <sys/stat.h>

extern "C" {
#include <libavformat/avformat.h>
#include <libavformat/avio.h>
#include <libavutil/error.h>
}

namespace {

// A playlist may name a file more than once (a master list and its variants), never endlessly.
constexpr int kMaxOpensOfOneFile = 16;
constexpr int kMaxOpens = 20000;

struct ReaderNames
{
    const char* reader;
    const char* extensions;   // the names that say a file is meant for the reader; "" never
};

// Readers that follow what a file names: other files, devices or connections.
const ReaderNames kPlaylistReaders[] = {
    { "hls", "m3u8,m3u" },
    { "dash", "mpd" },
    { "concat", "ffconcat,concat" },
    { "imf", "xml" },
    { "sdp", "" },
    { "rtsp", "" },
    { "rtp", "" },
    { "sap", "" },
    { "avisynth", "" },
    { "vapoursynth", "" },
};

// Compares whole names, so a reader called "mov,mp4" is tested as "mov" and as "mp4", and a name
// that merely contains an entry does not match. Null for readers outside the table.
const ReaderNames* playlistEntry(const AVInputFormat* format)
{
    if (!format || !format->name)
        return nullptr;
    for (const ReaderNames& entry : kPlaylistReaders) {
        // Some readers answer to several comma-separated names.
        const QList<QByteArray> names = QByteArray(format->name).split(',');
        if (names.contains(QByteArray(entry.reader)))
            return &entry;
    }
    return nullptr;
}

} // namespace

// "file:/v/a.ts" gives "/v/a.ts" and an http address gives an empty path. "/v/a:b.ts" comes back
// whole, because a slash cannot be part of a scheme, but a relative "a:b.ts" counts as scheme "a"
// and gives an empty path. Null gives an empty path too.
QByteArray MediaInputGuard::localPathOf(const char* url)
{
    const QByteArray text(url ? url : "");
    if (text.startsWith("file:"))
        return text.mid(5);
    const int colon = text.indexOf(':');
    if (colon > 0) {
        bool scheme = true;
        for (int i = 0; i < colon && scheme; ++i) {
            const char c = text.at(i);
            scheme = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                || c == '+' || c == '-' || c == '.';
        }
        if (scheme)
            return QByteArray();
    }
    return text;
}

MediaInputGuard::Refusal MediaInputGuard::inspect(const QByteArray& localPath)
{
    if (localPath.isEmpty())
        return NotLocal;
    // stat follows symbolic links, so the target is judged. A path that cannot be examined for
    // some other reason, such as a folder without access, also counts as Missing.
    struct stat info {};
    if (::stat(localPath.constData(), &info) != 0)
        return Missing;
    if (S_ISDIR(info.st_mode))
        return Folder;
    if (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode))
        return Fifo;   // opening one would wait for a writer that may never come
    if (!S_ISREG(info.st_mode))
        return Device;
    if (info.st_size == 0)
        return Empty;
    return NotRefused;
}

QString MediaInputGuard::describe(Refusal refusal, const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    // Without a default label, compilers can warn when a refusal is added that has no sentence
    // here.
    switch (refusal) {
    case NotRefused:
        return QString();
    case Missing:
        return tr("\"%1\" does not exist.").arg(shown);
    case Folder:
        return tr("\"%1\" is a folder, not a media file.").arg(shown);
    case Fifo:
        return tr("\"%1\" is a pipe or socket, not a media file.").arg(shown);
    case Device:
        return tr("\"%1\" is a device, not a media file.").arg(shown);
    case Empty:
        return tr("\"%1\" is empty.").arg(shown);
    case NotLocal:
        return tr("\"%1\" names something that is not a local file.").arg(shown);
    case Playlist:
        return tr("\"%1\" is a playlist, not a media file.").arg(shown);
    case TooManyOpens:
        return tr("\"%1\" names files without end.").arg(shown);
    }
    return QString();
}

bool MediaInputGuard::isPlaylistReader(const AVInputFormat* format)
{
    return playlistEntry(format) != nullptr
        || (format && (format->flags & AVFMT_NOFILE));   // would read past the guarded opener
}

// A reader outside the table or with an empty list is never accepted by name, so open refuses it
// once isPlaylistReader holds. The suffix is compared in lower case: "LIST.M3U8" passes for hls,
// "list.txt" does not.
bool MediaInputGuard::isNamedForReader(const QByteArray& localPath, const AVInputFormat* format)
{
    const ReaderNames* entry = playlistEntry(format);
    if (!entry || !*entry->extensions)
        return false;
    const QString suffix = QFileInfo(QFile::decodeName(localPath)).suffix().toLower();
    const QStringList allowed = QString::fromLatin1(entry->extensions).split(QLatin1Char(','));
    return !suffix.isEmpty() && allowed.contains(suffix);
}

MediaInputGuard::Refusal MediaInputGuard::refusal() const
{
    return m_refusal;
}

void MediaInputGuard::settle()
{
    m_settled = true;
}

void MediaInputGuard::attach(AVFormatContext* format)
{
    // Nested demuxers (a playlist's segments) keep the opaque field and come back here.
    format->opaque = this;
    format->io_open = &MediaInputGuard::guardedOpen;
}

int MediaInputGuard::guardedOpen(AVFormatContext* format, AVIOContext** io, const char* url,
                                 int flags, AVDictionary** options)
{
    auto* guard = static_cast<MediaInputGuard*>(format->opaque);
    if (!guard)
        return AVERROR(EPERM);
    return guard->openLocal(format, io, url, flags, options);
}

// The checks come before the library touches the path, since opening a pipe could already block.
// Cancelling is not a refusal and leaves m_refusal as it was.
int MediaInputGuard::openLocal(AVFormatContext* format, AVIOContext** io, const char* url,
                               int flags, AVDictionary** options)
{
    if (MediaProbeCancel::isCancelled())
        return AVERROR_EXIT;
    if (flags & AVIO_FLAG_WRITE) {
        m_refusal = NotLocal;
        return AVERROR(EPERM);   // sources are only ever read
    }
    const QByteArray path = localPathOf(url);
    const Refusal refusal = inspect(path);
    if (refusal != NotRefused) {
        m_refusal = refusal;
        return refusal == Missing ? AVERROR(ENOENT) : AVERROR(EACCES);
    }
    // The 16th open of a path passes and the 17th is refused. After settle the left side stops at
    // m_settled, so the count per file no longer grows while the total still does.
    if ((!m_settled && ++m_opens[path] > kMaxOpensOfOneFile) || ++m_totalOpens > kMaxOpens) {
        m_refusal = TooManyOpens;
        return AVERROR(ELOOP);
    }
    // Works on a copy, because avio_open2 removes the entries it uses and the caller's dictionary
    // has to stay complete. The whitelist is set after copying and so replaces a value that came
    // along.
    AVDictionary* local = nullptr;
    if (options)
        av_dict_copy(&local, *options, 0);
    av_dict_set(&local, "protocol_whitelist", "file", 0);
    // The explicit prefix keeps a path with a colon in it from being read as another protocol.
    const QByteArray fileUrl = QByteArray("file:") + path;
    const int result = avio_open2(io, fileUrl.constData(), AVIO_FLAG_READ,
                                  &format->interrupt_callback, &local);
    av_dict_free(&local);
    return result;
}

int MediaInputGuard::open(AVFormatContext** format, const QByteArray& localPath,
                          AVDictionary** options)
{
    m_refusal = NotRefused;
    m_settled = false;
    attach(*format);
    const QByteArray url = QByteArray("file:") + localPath;

    // The reader is chosen before any reader runs: a playlist's reader starts opening what
    // it names as soon as it is handed the file.
    AVIOContext* io = nullptr;
    // openLocal strips the "file:" again, so the visit is counted under localPath, the key used
    // below to take it back.
    int result = openLocal(*format, &io, url.constData(), AVIO_FLAG_READ, nullptr);
    const AVInputFormat* reader = nullptr;
    if (result >= 0) {
        // Reads up to format_probesize bytes to recognise the content. The file is closed
        // afterwards because avformat_open_input opens it anew through guardedOpen.
        result = av_probe_input_buffer2(io, &reader, url.constData(), *format, 0,
                                        (*format)->format_probesize);
        avio_closep(&io);
    }
    if (result >= 0 && isPlaylistReader(reader) && !isNamedForReader(localPath, reader)) {
        m_refusal = Playlist;
        result = AVERROR_INVALIDDATA;
    }
    // Leaves a freed context and a null pointer, as avformat_open_input does on failure, so
    // callers handle both cases alike.
    if (result < 0) {
        avformat_free_context(*format);
        *format = nullptr;
        return result;
    }
    // The probe's own visit does not count against the file.
    --m_opens[localPath];
    --m_totalOpens;
    // Naming the reader skips a second probe, so the reader that was checked is the one that runs.
    return avformat_open_input(format, url.constData(), reader, options);
}
