#include "engine/blurayinforeader.h"

#include "engine/bluraydisc_p.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QUrl>

#include <atomic>
#include <cstring>

#include <libbluray/bluray.h>
#include <libbluray/filesystem.h>
#include <libbluray/meta_data.h>

namespace {

void clearStreamInfo(StreamInfo_s* info)
{
    if (info)
        std::memset(info, 0, sizeof(StreamInfo_s));
}

// The product's message address: set once by the host side, read by any loader thread.
QMutex g_urlMutex;   // protects g_limitInfoMsgUrl and g_lastClientStartKeys
QString g_limitInfoMsgUrl;
QStringList g_lastClientStartKeys;

const BLURAY_CLIP_INFO* firstClip(void* handle)
{
    const auto* title = static_cast<const BLURAY_TITLE_INFO*>(handle);
    if (!title || title->clip_count == 0 || !title->clips)
        return nullptr;
    return &title->clips[0];
}

bool copyStream(const BLURAY_STREAM_INFO* streams, int count, int index, StreamInfo_s* info)
{
    clearStreamInfo(info);
    if (!streams || !info || index < 0 || index >= count)
        return false;
    BluRayDisc::fillStreamInfo(streams[index], info);
    return true;
}

bool copyStream(const std::vector<StreamInfo_s>& streams, int index, StreamInfo_s* info)
{
    clearStreamInfo(info);
    if (!info || index < 0 || index >= int(streams.size()))
        return false;
    *info = streams[size_t(index)];
    return true;
}

int clipNumberOf(const QString& fileName)
{
    bool ok = false;
    const int number = fileName.section(QLatin1Char('.'), 0, 0).toInt(&ok, 10);
    return ok ? number : -1;
}

} // namespace

struct BluRayInfoReader::Private
{
    BluRayDiscPtr disc;
    QString discPath;
    QList<quint32> playlists;          // playlist numbers in the disc's title order
    QSet<void*> openPlaylists;         // BLURAY_TITLE_INFO handles not yet closed
    bool fileOpen = false;
    BluRayClipStreams fileStreams;
    std::atomic_bool canceled{ false };
    QString error;
    bool damaged = false;

    void closePlaylists()
    {
        for (void* handle : std::as_const(openPlaylists))
            bd_free_title_info(static_cast<BLURAY_TITLE_INFO*>(handle));
        openPlaylists.clear();
    }
};

BluRayInfoReader::BluRayInfoReader(QObject* parent)
    : QObject(parent)
    , d(new Private)
{
}

BluRayInfoReader::~BluRayInfoReader()
{
    releaseSrc();
}

bool BluRayInfoReader::ensureDisc(const QString& discPath)
{
    if (d->disc && d->discPath == discPath)
        return true;
    return openBDDisc(discPath);
}

bool BluRayInfoReader::openBDDisc(const QString& discPath)
{
    releaseSrc();
    QString error;
    BluRayDiscPtr disc = BluRayDisc::open(discPath, &error, &d->damaged);
    if (!disc) {
        d->error = error;
        return false;
    }
    d->disc = std::move(disc);
    d->discPath = discPath;
    const uint32_t count = bd_get_titles(d->disc.get(), TITLES_RELEVANT, 0);
    for (uint32_t i = 0; i < count && !d->canceled.load(); ++i) {
        BLURAY_TITLE_INFO* title = bd_get_title_info(d->disc.get(), i, 0);
        if (!title)
            continue;
        d->playlists.append(title->playlist);
        bd_free_title_info(title);
    }
    return true;
}

int BluRayInfoReader::getPlaylistCount()
{
    return d->disc ? int(d->playlists.size()) : 0;
}

QString BluRayInfoReader::getPlaylistID(int index)
{
    if (!d->disc || index < 0 || index >= d->playlists.size())
        return QString();
    return QStringLiteral("%1.mpls").arg(d->playlists.at(index), 5, 10, QLatin1Char('0'));
}

bool BluRayInfoReader::openPlaylist(const QString& playlistId, void*& handle)
{
    handle = nullptr;
    if (!d->disc)
        return false;
    bool ok = false;
    const uint playlist = playlistId.section(QLatin1Char('.'), 0, 0).toUInt(&ok, 10);
    if (!ok)
        return false;
    BLURAY_TITLE_INFO* title = bd_get_playlist_info(d->disc.get(), playlist, 0);
    if (!title)
        return false;
    handle = title;
    d->openPlaylists.insert(handle);
    return true;
}

double BluRayInfoReader::getPlaylistDuration(void* handle)
{
    if (!d->openPlaylists.contains(handle))
        return 0.0;
    return double(static_cast<const BLURAY_TITLE_INFO*>(handle)->duration) / 90000.0;
}

int BluRayInfoReader::getPlaylistVideoStreamCount(void* handle)
{
    const BLURAY_CLIP_INFO* clip = d->openPlaylists.contains(handle) ? firstClip(handle) : nullptr;
    return clip ? clip->video_stream_count : 0;
}

int BluRayInfoReader::getPlaylistAudioStreamCount(void* handle)
{
    const BLURAY_CLIP_INFO* clip = d->openPlaylists.contains(handle) ? firstClip(handle) : nullptr;
    return clip ? clip->audio_stream_count : 0;
}

bool BluRayInfoReader::getPlaylistAudioStreamInfo(void* handle, int index, StreamInfo_s* info)
{
    const BLURAY_CLIP_INFO* clip = d->openPlaylists.contains(handle) ? firstClip(handle) : nullptr;
    if (!clip) {
        clearStreamInfo(info);
        return false;
    }
    return copyStream(clip->audio_streams, clip->audio_stream_count, index, info);
}

int BluRayInfoReader::getPlaylistSubtitleStreamCount(void* handle)
{
    const BLURAY_CLIP_INFO* clip = d->openPlaylists.contains(handle) ? firstClip(handle) : nullptr;
    return clip ? clip->pg_stream_count : 0;
}

bool BluRayInfoReader::getPlaylistSubtitleStreamInfo(void* handle, int index, StreamInfo_s* info)
{
    const BLURAY_CLIP_INFO* clip = d->openPlaylists.contains(handle) ? firstClip(handle) : nullptr;
    if (!clip) {
        clearStreamInfo(info);
        return false;
    }
    return copyStream(clip->pg_streams, clip->pg_stream_count, index, info);
}

void BluRayInfoReader::closePlaylist(void* handle)
{
    if (!d->openPlaylists.remove(handle))
        return;
    bd_free_title_info(static_cast<BLURAY_TITLE_INFO*>(handle));
}

bool BluRayInfoReader::openBDFile(const QString& discPath, const QString& fileName)
{
    closeBDFile();
    const int clip = clipNumberOf(fileName);
    if (clip < 0 || !ensureDisc(discPath))
        return false;
    BluRayClipStreams streams;
    if (!BluRayDisc::readClipStreams(d->disc.get(), clip, &streams, &d->error))
        return false;
    d->fileStreams = std::move(streams);
    d->fileOpen = true;
    return true;
}

int BluRayInfoReader::getBDFileVideoStreamCount()
{
    return d->fileOpen ? d->fileStreams.videoCount : 0;
}

int BluRayInfoReader::getBDFileAudioStreamCount()
{
    return d->fileOpen ? int(d->fileStreams.audio.size()) : 0;
}

bool BluRayInfoReader::getBDFileAudioStreamInfo(int index, StreamInfo_s* info)
{
    if (!d->fileOpen) {
        clearStreamInfo(info);
        return false;
    }
    return copyStream(d->fileStreams.audio, index, info);
}

int BluRayInfoReader::getBDFileSubtitleStreamCount()
{
    return d->fileOpen ? int(d->fileStreams.subtitles.size()) : 0;
}

bool BluRayInfoReader::getBDFileSubtitleStreamInfo(int index, StreamInfo_s* info)
{
    if (!d->fileOpen) {
        clearStreamInfo(info);
        return false;
    }
    return copyStream(d->fileStreams.subtitles, index, info);
}

void BluRayInfoReader::closeBDFile()
{
    d->fileOpen = false;
    d->fileStreams = BluRayClipStreams();
}

bool BluRayInfoReader::isBDEncrypted(const QString& discPath)
{
    if (!ensureDisc(discPath))
        return false;
    const BLURAY_DISC_INFO* info = bd_get_disc_info(d->disc.get());
    return info && (info->aacs_detected || info->bdplus_detected);
}

bool BluRayInfoReader::isBDDecryptable(const QString& discPath)
{
    if (!ensureDisc(discPath))
        return true;   // not a disc at all: the callers report that on their own
    const BLURAY_DISC_INFO* info = bd_get_disc_info(d->disc.get());
    if (!info)
        return true;
    if (info->aacs_detected && !info->aacs_handled)
        return false;
    return !(info->bdplus_detected && !info->bdplus_handled);
}

QStringList BluRayInfoReader::getBDStreamFiles(const QString& discPath)
{
    if (!ensureDisc(discPath))
        return QStringList();
    return BluRayDisc::streamFiles(d->disc.get());
}

bool BluRayInfoReader::hasBDStreamFolder(const QString& discPath)
{
    return ensureDisc(discPath) && !BluRayDisc::streamFolder(d->disc.get()).isEmpty();
}

bool BluRayInfoReader::canReadBDStreamFile(const QString& discPath)
{
    if (!ensureDisc(discPath))
        return false;
    const QString folder = BluRayDisc::streamFolder(d->disc.get());
    const QStringList files = BluRayDisc::streamFiles(d->disc.get());
    for (const QString& file : files) {
        const QByteArray path = (folder + QLatin1Char('/') + file).toUtf8();
        if (BD_FILE_H* stream = bd_open_file_dec(d->disc.get(), path.constData())) {
            stream->close(stream);
            return true;
        }
    }
    return false;
}

QString BluRayInfoReader::discLabel(const QString& discPath)
{
    if (!ensureDisc(discPath))
        return QString();
    // The library fills the disc information's name only once the meta data was asked for.
    const META_DL* meta = bd_get_meta(d->disc.get());
    if (meta && meta->di_name) {
        const QString name = QString::fromUtf8(meta->di_name).simplified();
        if (!name.isEmpty())
            return name;
    }
    const BLURAY_DISC_INFO* info = bd_get_disc_info(d->disc.get());
    if (!info)
        return QString();
    if (info->disc_name) {
        const QString name = QString::fromUtf8(info->disc_name).simplified();
        if (!name.isEmpty())
            return name;
    }
    return info->udf_volume_id ? QString::fromUtf8(info->udf_volume_id).trimmed() : QString();
}

// A damaged disc is still a Blu-ray: it is loaded as one, to be refused with the reason.
bool BluRayInfoReader::isBluRay(const QString& discPath)
{
    QString error;
    bool damaged = false;
    return BluRayDisc::open(discPath, &error, &damaged) != nullptr || damaged;
}

bool BluRayInfoReader::isDamaged() const
{
    return d->damaged;
}

void BluRayInfoReader::setUserCanceled(bool canceled)
{
    d->canceled.store(canceled);
}

bool BluRayInfoReader::isUserCanceled() const
{
    return d->canceled.load();
}

void BluRayInfoReader::releaseSrc()
{
    closeBDFile();
    d->closePlaylists();
    d->playlists.clear();
    d->disc.reset();
    d->discPath.clear();
}

QString BluRayInfoReader::errorString() const
{
    return d->error;
}

// Sources open their disc for each preview or conversion and keep nothing between them, so
// there is no structure to keep or drop here.
void BluRayInfoReader::initBDCache(bool)
{
}

void BluRayInfoReader::resetBDCache()
{
}

// No remote service is asked: keys stay with libbluray on this machine and nothing about the
// machine leaves it.
int BluRayInfoReader::BDClientStart(const QString&, int count, const char* const* keys,
                                    const char* const*)
{
    QStringList received;
    for (int i = 0; keys && i < count; ++i)
        received.append(QString::fromUtf8(keys[i] ? keys[i] : ""));
    QMutexLocker lock(&g_urlMutex);
    g_lastClientStartKeys = received;
    return 0;
}

QStringList BluRayInfoReader::lastClientStartKeys()
{
    QMutexLocker lock(&g_urlMutex);
    return g_lastClientStartKeys;
}

int BluRayInfoReader::BDClientLoadFail(const QString&, int, const char* const*,
                                       const char* const*)
{
    return 0;
}

QString BluRayInfoReader::BDGetLimitInfoMsgUrl()
{
    QMutexLocker lock(&g_urlMutex);
    return g_limitInfoMsgUrl;
}

void BluRayInfoReader::setLimitInfoMsgUrl(const QString& url)
{
    const QUrl parsed(url.trimmed(), QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    const bool web = parsed.isValid() && !parsed.host().isEmpty()
                     && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
    QMutexLocker lock(&g_urlMutex);
    g_limitInfoMsgUrl = web ? parsed.toString() : QString();
}
