// The file loading thread's CUE step: one sheet item with a track item per usable track.

#include "loading/mvloadfilesthread.h"

#include "loading/mvcueitem.h"
#include "loading/mvcuemediaitem.h"

#include "engine/cuesheetreader.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>

#include <memory>

namespace {

// What one probe of a track's audio file said; a sheet usually names one file for all tracks.
struct TrackFileProbe
{
    bool usable = false;
    AVFileMediaInfo info{};
    QImage thumbnail;
    bool gotThumbnail = false;
};

QString sheetFolder(const QString& cuePath)
{
    QString folder = QFileInfo(cuePath).absolutePath();
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return folder;
}

bool isFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

// A track's tags: its own title and performer (the sheet's when it names none), the sheet's
// title as the album, its number of the sheet's, and the date and genre where the sheet has them.
QList<QPair<QByteArray, QString>> trackTags(const CueSheetReader& reader, int track)
{
    const QList<QPair<QByteArray, QString>> all = {
        { "title", reader.getTitlePerformer(track, 1) },
        { "artist", reader.getTitlePerformer(track, 2) },
        { "album", reader.getSheetTitle() },
        { "track", QStringLiteral("%1/%2").arg(track + 1).arg(reader.getTrackNumber()) },
        { "date", reader.getSheetDate() },
        { "genre", reader.getSheetGenre() },
    };
    QList<QPair<QByteArray, QString>> given;
    for (const auto& tag : all) {
        if (!tag.second.isEmpty())
            given << tag;
    }
    return given;
}

} // namespace

// A FILE line names the file as it was when the sheet was made; a copy converted to another
// format and named like the sheet (album.cue beside album.flac) is found too.
QString MvLoadFilesThread::cueTrackFilePath(const QString& cuePath, const QString& trackFile)
{
    const QString folder = sheetFolder(cuePath);
    // Sheets written elsewhere separate folders with backslashes.
    QString name = trackFile;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString path = name;
    if (!name.isEmpty() && QDir::isRelativePath(name))
        path = folder.endsWith(QLatin1Char('/')) ? folder + name
                                                 : folder + QLatin1Char('/') + name;
    if (!name.isEmpty() && isFile(path))
        return path;

    const QString base = QFileInfo(cuePath).completeBaseName();
    const QStringList suffixes{ QFileInfo(name).suffix(), QStringLiteral("wav"),
                                QStringLiteral("ape"), QStringLiteral("flac") };
    for (const QString& suffix : suffixes) {
        if (suffix.isEmpty())
            continue;
        const QString candidate = folder + QLatin1Char('/') + base + QLatin1Char('.') + suffix;
        if (isFile(candidate))
            return candidate;
    }
    return QString();
}

bool MvLoadFilesThread::loadCUEFile(const QString& cuePath, QString& error, bool audioRequired,
                                    QModelIndex profileIndex, MvCUEItem*& item)
{
    const CueSheetReader reader(cuePath);
    auto sheet = std::make_unique<MvCUEItem>(m_model);
    sheet->setName(QFileInfo(cuePath).fileName());
    sheet->setSheetPath(cuePath);

    QHash<QString, TrackFileProbe> probes;
    for (int i = 0; i < reader.getTrackNumber() && !isCancelled(); ++i) {
        const QString path = cueTrackFilePath(cuePath, reader.getTrackFileName(i));
        if (path.isEmpty())
            continue;
        auto probe = probes.find(path);
        if (probe == probes.end()) {
            TrackFileProbe made;
            QString probeError;
            made.usable = probeFile(path, probeError, audioRequired, &made.info, made.thumbnail,
                                    made.gotThumbnail);
            probe = probes.insert(path, made);
        }
        if (!probe->usable)
            continue;

        // Starts keep their frames (1/75 s): cut to whole seconds, a track would begin with up
        // to a second of the one before.
        const double start = reader.getTrackStartSeconds(i);
        const double fileDuration = probe->info.duration;
        double duration = 0.0;
        if (i + 1 == reader.getTrackNumber() || !reader.isTrackLengthKnown(i)) {
            duration = fileDuration - reader.getTrackLastLength(i);
        } else {
            duration = reader.getTrackLength(i);
            // A sheet made for a longer file: the track ends with the file.
            if (fileDuration > 0.0)
                duration = qMin(duration, fileDuration - start);
        }
        // A track that starts at or after the end of its file holds nothing.
        if (!(duration > 0.0))
            continue;

        AVFileMediaInfo description = probe->info;
        description.duration = duration;
        auto* track = new MvCUEMediaItem(m_model);
        track->initMediaItem(reader.getTitlePerformer(i, 0), path, profileIndex, &description,
                             probe->thumbnail, probe->gotThumbnail);
        track->setTrackNumber(i + 1);
        track->setTrackTags(trackTags(reader, i));
        if (CIInputBase* record = track->inputRecord())
            record->trimOffset = start;
        sheet->appendItem(track);
    }

    if (sheet->itemCount() == 0 || isCancelled()) {
        item = nullptr;
        error = tr("No cue item added.");
        return false;
    }
    item = sheet.release();
    moveItemToThread(item, targetThread());
    return true;
}
