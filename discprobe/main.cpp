// Reads one DVD or Blu-ray disc the way the loaders do (its structure through the disc
// libraries, and a probe, with thumbnail when asked, of every title, chapter, playlist or
// stream file the loader will list) and writes what it found to stdout, one JSON object a line:
//   {"record": <size of a probe record>}          first
//   {"probe": <item path>, "thumbnail": <asked>, "ok": <bool>, "info": <record, base64>,
//    "picture": <ARGB32 pixels, base64>, "width": <n>, "height": <n>, "pictureValid": <bool>}
//   {"damaged": <why>}                            the disc's structure files are damaged
//   {"done": true}                                the walk ended
// A crash inside a library ends this process; the caller tells the person the disc is damaged.
//
//   mvdiscprobe dvd <root/> --title-sets 1,2 --min-seconds 1 --title-thumbnails 0|1
//                           --chapter-thumbnails 0|1
//   mvdiscprobe bluray <disc> --mode 1|2 --min-seconds 10 --thumbnails 0|1
//   mvdiscprobe --wait         started ahead of a load: those arguments come on stdin, as one
//                              line holding a JSON array of strings
// While it reads a disc its process is named "mvdiscprobe-run".

#include "engine/blurayinforeader.h"
#include "engine/dvdinforeader.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>

#include <sys/prctl.h>
#include <unistd.h>

namespace {

const QSize kThumbnailSize(160, 120);

void writeLine(const QJsonObject& object)
{
    static QFile out;
    if (!out.isOpen())
        out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    out.write(QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n');
}

void probe(const QString& path, bool withThumbnail)
{
    AVFileMediaInfo info;
    std::memset(&info, 0, sizeof info);
    QImage picture;
    bool pictureValid = false;
    const bool ok = withThumbnail
        ? MediaPreviewer::GetFileInfoAndThumbnail(path, &info, kThumbnailSize, picture, pictureValid)
        : MediaPreviewer::GetFileInfo(path, &info);
    QJsonObject line{ { QStringLiteral("probe"), path },
                      { QStringLiteral("thumbnail"), withThumbnail },
                      { QStringLiteral("ok"), ok } };
    if (ok) {
        const QByteArray record(reinterpret_cast<const char*>(&info), sizeof info);
        line.insert(QStringLiteral("info"), QString::fromLatin1(record.toBase64()));
    }
    if (pictureValid) {
        // Raw pixels: a picture's encoding would cost more than the pipe.
        const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
        const QByteArray bytes(reinterpret_cast<const char*>(pixels.constBits()),
                               qsizetype(pixels.sizeInBytes()));
        line.insert(QStringLiteral("picture"), QString::fromLatin1(bytes.toBase64()));
        line.insert(QStringLiteral("width"), pixels.width());
        line.insert(QStringLiteral("height"), pixels.height());
        line.insert(QStringLiteral("pictureValid"), true);
    }
    writeLine(line);
}

// The walks answer why the disc is damaged, empty when it is not; their reader is closed by
// then, so that a fault while closing it comes before the last line.
const QString kNoDamage;

// Every call the DVD loader makes on its reader, in its order; the probes it will ask for.
QString walkDvd(const QString& root, const QList<int>& titleSets, double minSeconds,
            bool titleThumbnails, bool chapterThumbnails)
{
    DvdInfoReader reader;
    if (!reader.loadDVD(root))
        return reader.isDamaged() ? reader.errorString() : kNoDamage;
    reader.volumeLabel();
    for (int titleSet : titleSets) {
        if (!reader.load_ifo(titleSet))
            continue;
        for (int t = 0; t < reader.get_title_num(); ++t) {
            const int id = reader.get_title_id(t);
            if (!(reader.get_title_time(t) >= minSeconds))
                continue;
            reader.isEncrypted(id);
            const QString path = QStringLiteral("udvd:%1/%2").arg(root).arg(id);
            probe(path, titleThumbnails);
            DvdVideoInfo video;
            reader.get_video_info(&video);
            for (int k = 0; k < reader.get_audio_stream_cnt(t); ++k) {
                DvdAudioStreamInfo audio;
                reader.get_audio_stream_info(t, k, &audio);
            }
            for (int k = 0; k < reader.get_subp_stream_cnt(t); ++k) {
                DvdSubpStreamInfo subpicture;
                reader.get_subp_stream_info(t, k, &subpicture);
            }
            const int parts = reader.get_title_parts_num(t);
            int usable = 0;
            for (int j = 0; j < parts; ++j)
                usable += reader.get_title_part_time(t, j) >= minSeconds ? 1 : 0;
            if (usable < 2 || !chapterThumbnails)
                continue;
            for (int j = 0; j < parts; ++j) {
                if (reader.get_title_part_time(t, j) >= minSeconds)
                    probe(QStringLiteral("udvd:%1/%2:%3").arg(root).arg(id).arg(j + 1), true);
            }
        }
    }
    return kNoDamage;
}

int numberOf(const QString& name)
{
    return name.section(QLatin1Char('.'), 0, 0).toInt();
}

void walkPlaylists(BluRayInfoReader& reader, const QString& disc, double minSeconds,
                   bool thumbnails)
{
    for (int i = 0; i < reader.getPlaylistCount(); ++i) {
        const QString id = reader.getPlaylistID(i);
        void* handle = nullptr;
        if (!reader.openPlaylist(id, handle))
            continue;
        if (reader.getPlaylistDuration(handle) >= minSeconds) {
            probe(QStringLiteral("ubd:%1/%2").arg(disc).arg(numberOf(id)), thumbnails);
            reader.getPlaylistVideoStreamCount(handle);
            for (int k = 0; k < reader.getPlaylistAudioStreamCount(handle); ++k) {
                StreamInfo_s stream;
                reader.getPlaylistAudioStreamInfo(handle, k, &stream);
            }
            for (int k = 0; k < reader.getPlaylistSubtitleStreamCount(handle); ++k) {
                StreamInfo_s stream;
                reader.getPlaylistSubtitleStreamInfo(handle, k, &stream);
            }
        }
        reader.closePlaylist(handle);
    }
}

void walkFiles(BluRayInfoReader& reader, const QString& disc, bool thumbnails)
{
    for (const QString& file : reader.getBDStreamFiles(disc)) {
        probe(QStringLiteral("ubf:%1/%2").arg(disc).arg(numberOf(file)), thumbnails);
        if (!reader.openBDFile(disc, file))
            continue;
        reader.getBDFileVideoStreamCount();
        for (int k = 0; k < reader.getBDFileAudioStreamCount(); ++k) {
            StreamInfo_s stream;
            reader.getBDFileAudioStreamInfo(k, &stream);
        }
        for (int k = 0; k < reader.getBDFileSubtitleStreamCount(); ++k) {
            StreamInfo_s stream;
            reader.getBDFileSubtitleStreamInfo(k, &stream);
        }
        reader.closeBDFile();
    }
}

// The Blu-ray loader's calls, in its order.
QString walkBluRay(const QString& disc, int mode, double minSeconds, bool thumbnails)
{
    BluRayInfoReader reader;
    if (reader.isBDEncrypted(disc) && !reader.isBDDecryptable(disc))
        return kNoDamage;
    reader.discLabel(disc);
    if (mode == 1) {
        if (!reader.openBDDisc(disc))
            return reader.isDamaged() ? reader.errorString() : kNoDamage;
        walkPlaylists(reader, disc, minSeconds, thumbnails);
    } else {
        // The stream files are listed through the disc's own file system: it opens first.
        if (!reader.openBDDisc(disc) && reader.isDamaged())
            return reader.errorString();
        walkFiles(reader, disc, thumbnails);
    }
    reader.hasBDStreamFolder(disc);
    reader.canReadBDStreamFile(disc);
    reader.releaseSrc();
    return kNoDamage;
}

QList<int> numbersIn(const QString& list)
{
    QList<int> numbers;
    for (const QString& part : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        numbers << part.toInt();
    return numbers;
}

// The arguments a caller that started this process ahead sends when the load comes.
QStringList argumentsFromInput()
{
    QFile in;
    if (!in.open(STDIN_FILENO, QIODevice::ReadOnly))
        return QStringList();
    QStringList arguments;
    for (const QJsonValue& value : QJsonDocument::fromJson(in.readLine()).array())
        arguments << value.toString();
    return arguments;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption titleSets(QStringLiteral("title-sets"), QString(), QStringLiteral("list"));
    const QCommandLineOption minSeconds(QStringLiteral("min-seconds"), QString(), QStringLiteral("seconds"));
    const QCommandLineOption titleThumbnails(QStringLiteral("title-thumbnails"), QString(), QStringLiteral("0|1"));
    const QCommandLineOption chapterThumbnails(QStringLiteral("chapter-thumbnails"), QString(), QStringLiteral("0|1"));
    const QCommandLineOption mode(QStringLiteral("mode"), QString(), QStringLiteral("1|2"));
    const QCommandLineOption thumbnails(QStringLiteral("thumbnails"), QString(), QStringLiteral("0|1"));
    parser.addOptions({ titleSets, minSeconds, titleThumbnails, chapterThumbnails, mode, thumbnails });
    const QCommandLineOption wait(QStringLiteral("wait"));
    parser.addOptions({ wait });
    parser.addPositionalArgument(QStringLiteral("kind"), QString());
    parser.addPositionalArgument(QStringLiteral("disc"), QString());
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QLatin1String("--wait")))
        arguments = QStringList{ arguments.first() } + argumentsFromInput();
    if (!parser.parse(arguments))
        return 2;
    ::prctl(PR_SET_NAME, "mvdiscprobe-run", 0, 0, 0);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2)
        return 2;

    const QString kind = positional.at(0);
    if (kind != QLatin1String("dvd") && kind != QLatin1String("bluray"))
        return 2;

    writeLine({ { QStringLiteral("record"), int(sizeof(AVFileMediaInfo)) } });
    const double seconds = parser.value(minSeconds).toDouble();
    const QString damage = kind == QLatin1String("dvd")
        ? walkDvd(positional.at(1), numbersIn(parser.value(titleSets)), seconds,
                  parser.value(titleThumbnails) == QLatin1String("1"),
                  parser.value(chapterThumbnails) == QLatin1String("1"))
        : walkBluRay(positional.at(1), parser.value(mode).toInt(), seconds,
                     parser.value(thumbnails) == QLatin1String("1"));
    if (damage.isEmpty())
        writeLine({ { QStringLiteral("done"), true } });
    else
        writeLine({ { QStringLiteral("damaged"), damage } });
    // Everything that could fault has run; what the libraries keep until exit is not this
    // process's concern, nor a leak report's.
    ::_exit(0);
}
