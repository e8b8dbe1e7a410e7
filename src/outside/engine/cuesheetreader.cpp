/*
 * Reads a CUE sheet into a list of tracks and answers questions from that list. The constructor
 * opens and loads the file, then passes its bytes to readSheet(), which can also be called
 * directly. There the text is decoded and normalized, libcue parses it under a lock, and the
 * results are copied into the reader's own tracks before lengths are worked out from neighbouring
 * tracks. The getters share one bounds check and give empty or zero answers for an index outside
 * the list.
 */
#include "engine/cuesheetreader.h"

#include "engine/cuesheettext_p.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <libcue.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Protects the CUE parser's globals: it keeps its state in static variables.
QMutex g_parserLock;

struct CdDeleter
{
    void operator()(Cd* cd) const { cd_delete(cd); }
};

// Makes a copy, so the text outlives the parsed sheet it came from; a null pointer, meaning the
// field is absent, gives an empty string.
QString textOf(const char* utf8)
{
    return utf8 ? QString::fromUtf8(utf8).trimmed() : QString();
}

} // namespace

CueSheetReader::CueSheetReader(const QString& cuePath, QObject* parent)
    : QObject(parent)
    , m_cuePath(cuePath)
{
    if (cuePath.isEmpty()) {
        m_error = tr("No sheet is named.");
        return;
    }
    QFile file;
    if (!openRegularFile(file)) {
        return;
    }
    if (file.size() > kMaxSheetBytes) {
        m_error = tr("The sheet is too large to be a CUE sheet.");
        return;
    }
    // The read is capped as well, in case the file has grown since its size was tested.
    readSheet(file.read(kMaxSheetBytes));
}

CueSheetReader::~CueSheetReader() = default;

// Opened without waiting, then judged by what was opened: a pipe named like a sheet would keep
// the open waiting for a writer, and the name may have been replaced since the loader looked.
bool CueSheetReader::openRegularFile(QFile& file)
{
    const int fd = ::open(QFile::encodeName(m_cuePath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, because the calls that build the message may change errno.
        const int code = errno;
        m_error = tr("The sheet cannot be read: %1").arg(QString::fromLocal8Bit(std::strerror(code)));
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        m_error = tr("The sheet is not a regular file (a pipe, device or folder).");
        return false;
    }
    // Reads of a regular file never wait; the flag only mattered for the open.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // From a successful open on, the QFile closes the descriptor; until then each failure path has
    // to close it itself.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        m_error = tr("The sheet cannot be read: %1").arg(file.errorString());
        return false;
    }
    return true;
}

void CueSheetReader::readSheet(const QByteArray& bytes)
{
    // Cleared before anything can fail, so a refused sheet leaves nothing behind from an earlier
    // one.
    m_tracks.clear();
    m_error.clear();
    m_sheetTitle.clear();
    const QString decoded = CueSheetText::decode(bytes);
    // Date and genre are taken from the decoded text before normalize() rewrites it.
    m_sheetDate = CueSheetText::headerRemark(decoded, QStringLiteral("DATE"));
    m_sheetGenre = CueSheetText::headerRemark(decoded, QStringLiteral("GENRE"));
    const QByteArray text = CueSheetText::normalize(decoded);
    if (text.isEmpty()) {
        m_error = tr("The sheet names no track.");
        return;
    }

    QList<Track> parsed;
    QList<long> firstIndexes; // where each track's first index (00 or 01) lies in its file
    {
        // The lock is declared before cd and so is released after it: parsing, reading and
        // deleting all happen while it is held.
        QMutexLocker locker(&g_parserLock);
        const std::unique_ptr<Cd, CdDeleter> cd(cue_parse_string(text.constData()));
        if (!cd) {
            m_error = tr("The sheet cannot be parsed.");
            return;
        }
        const QString sheetPerformer = textOf(cdtext_get(PTI_PERFORMER, cd_get_cdtext(cd.get())));
        m_sheetTitle = textOf(cdtext_get(PTI_TITLE, cd_get_cdtext(cd.get())));
        const int count = cd_get_ntrack(cd.get());
        for (int i = 1; i <= count; ++i) {
            const ::Track* source = cd_get_track(cd.get(), i);
            if (!source)
                continue;
            Track track;
            track.fileName = textOf(track_get_filename(source));
            // A missing INDEX 01 shows as a negative value, and the loop below drops such a track.
            track.startFrames = track_get_index(source, 1);
            const Cdtext* cdtext = track_get_cdtext(source);
            track.title = textOf(cdtext_get(PTI_TITLE, cdtext));
            track.performer = textOf(cdtext_get(PTI_PERFORMER, cdtext));
            if (track.performer.isEmpty())
                track.performer = sheetPerformer;
            const long pregap = track_get_index(source, 0);
            parsed.append(track);
            // The pregap index counts only when it exists and does not lie after the track's
            // start; otherwise the start itself is used.
            firstIndexes.append(pregap >= 0 && pregap <= track.startFrames ? pregap
                                                                           : track.startFrames);
        }
    }

    // A track ends where the next one of the same file begins (its pregap included there);
    // the last track of a file runs to the file's end.
    for (int i = 0; i < parsed.size(); ++i) {
        Track& track = parsed[i];
        if (track.fileName.isEmpty() || track.startFrames < 0)
            continue;
        // The neighbour comes from parsed, not m_tracks, so a track that is itself left out for
        // its order can still end the one before it.
        if (i + 1 < parsed.size() && parsed[i + 1].fileName == track.fileName
            && parsed[i + 1].startFrames >= 0) {
            // With this track at frame 0 and the next one's INDEX 00 at 13350 and INDEX 01 at
            // 13500, the length is 13350 frames, or 178 seconds.
            track.lengthFrames = firstIndexes[i + 1] - track.startFrames;
            // Indexes out of order: the track would end before it begins.
            if (track.lengthFrames <= 0)
                continue;
        }
        m_tracks.append(track);
    }
    if (m_tracks.isEmpty())
        m_error = tr("The sheet names no usable track.");
}

// Null for an index out of range. The pointer leads into m_tracks and must not be kept across a
// readSheet().
const CueSheetReader::Track* CueSheetReader::track(int index) const
{
    return index >= 0 && index < m_tracks.size() ? &m_tracks[index] : nullptr;
}

int CueSheetReader::getTrackNumber() const
{
    return int(m_tracks.size());
}

QString CueSheetReader::getTrackFileName(int index) const
{
    const Track* t = track(index);
    return t ? t->fileName : QString();
}

int CueSheetReader::getTrackStart(int index) const
{
    const Track* t = track(index);
    // Integer division drops the remaining frames: 1000 frames give 13, where
    // getTrackStartSeconds() gives about 13.33.
    return t ? int(t->startFrames / FramesPerSecond) : 0;
}

double CueSheetReader::getTrackStartSeconds(int index) const
{
    const Track* t = track(index);
    return t ? double(t->startFrames) / FramesPerSecond : 0.0;
}

double CueSheetReader::getTrackLength(int index) const
{
    const Track* t = track(index);
    // Returns 0 both for a track that runs to the end of its file and for a bad index.
    return t && t->lengthFrames > 0 ? double(t->lengthFrames) / FramesPerSecond : 0.0;
}

bool CueSheetReader::isTrackLengthKnown(int index) const
{
    const Track* t = track(index);
    return t && t->lengthFrames > 0;
}

double CueSheetReader::getTrackLastLength(int index) const
{
    // The start equals the time before the track: in a 300-second file, a last track starting at
    // 178 lasts 122 seconds.
    return getTrackStartSeconds(index);
}

QString CueSheetReader::getSheetTitle() const
{
    return m_sheetTitle;
}

QString CueSheetReader::getSheetDate() const
{
    return m_sheetDate;
}

QString CueSheetReader::getSheetGenre() const
{
    return m_sheetGenre;
}

QString CueSheetReader::getTitlePerformer(int index, int field) const
{
    const Track* t = track(index);
    if (!t)
        return QString();
    switch (field) {
    case 1:
        return t->title;
    case 2:
        return t->performer;
    default:
        // Any field other than 1 or 2 lands here. The separator appears only when both texts
        // exist, and if both are empty so is the result.
        if (t->title.isEmpty() || t->performer.isEmpty())
            return t->title.isEmpty() ? t->performer : t->title;
        return t->title + QLatin1String(" - ") + t->performer;
    }
}

QString CueSheetReader::errorString() const
{
    return m_error;
}
