#include "loading/mvloadbdthread.h"

#include "loading/mvbdmediaitem.h"
#include "loading/mvloadfilesthread.h"

#include "model/mvvideomodel.h"

#include "engine/blurayinforeader.h"
#include "engine/mediaprobecancel.h"
#include "engine/mediarecords.h"
#include "framework/joproductinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

namespace {

// Playlists shorter than this are menus, trailers and logos.
constexpr double kMinPlaylistSeconds = 10.0;
const QSize kThumbnailSize(160, 120);

// Set at start, cleared by the first run: only that run tells the service about the product.
std::atomic_bool g_firstRun{ true };

// Keys and values as zero-terminated strings that live as long as the run.
struct ServiceParams
{
    QList<QByteArray> keys;
    QList<QByteArray> values;
    std::vector<const char*> keyPointers;
    std::vector<const char*> valuePointers;

    void add(const char* key, const QString& value)
    {
        keys.append(QByteArray(key));
        values.append(value.toUtf8());
    }
    void seal()
    {
        for (const QByteArray& key : std::as_const(keys))
            keyPointers.push_back(key.constData());
        for (const QByteArray& value : std::as_const(values))
            valuePointers.push_back(value.constData());
    }
    int count() const { return int(keyPointers.size()); }
};

} // namespace

MvLoadBDThread::MvLoadBDThread()
    : QThread(nullptr)
    , m_reader(new BluRayInfoReader(nullptr))
{
}

MvLoadBDThread::~MvLoadBDThread()
{
    m_cancel.store(true);
    wait();
    delete m_discItem;
    delete m_reader;
}

void MvLoadBDThread::setClientParams(bool newLoad, const char* machineId)
{
    m_newLoad = newLoad;
    m_machineId = machineId ? QString::fromUtf8(machineId) : QString();
}

void MvLoadBDThread::setLoadParams(const QString& volumeLabel, const QString& path, int mode,
                                   MvVideoModel* model, bool flag, QModelIndex profileIndex)
{
    m_volumeLabel = volumeLabel;
    m_discPath = normalizedDiscPath(path);
    m_discName = discNameFor(volumeLabel, m_discPath);
    m_mode = mode;
    m_model = model;
    m_flag = flag;
    m_profileIndex = profileIndex;
    m_success = true;
    m_reportNeeded = false;
}

QString MvLoadBDThread::normalizedDiscPath(const QString& path)
{
    QString normalized = path;
    normalized.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (normalized.endsWith(QLatin1Char('/')))
        normalized.chop(1);
    return normalized;
}

QString MvLoadBDThread::discNameFor(const QString& volumeLabel, const QString& discPath)
{
    if (!volumeLabel.isEmpty())
        return volumeLabel;
    const qsizetype slash = discPath.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? discPath : discPath.mid(slash + 1);
}

bool MvLoadBDThread::takeFirstRun()
{
    return g_firstRun.exchange(false);
}

bool MvLoadBDThread::isSucceeded() const
{
    return m_success;
}

QString MvLoadBDThread::errorString()
{
    if (m_success)
        m_error = tr("Succeed.");
    else if (m_error.isEmpty())
        m_error = tr("Fail to load Blu-ray.");
    return m_error;
}

bool MvLoadBDThread::isReportNeeded() const
{
    return m_reportNeeded;
}

bool MvLoadBDThread::isNetworkFailed() const
{
    return m_networkFailed;
}

bool MvLoadBDThread::isDiscEncrypted() const
{
    return m_encrypted;
}

bool MvLoadBDThread::isStoppedByService() const
{
    return m_stoppedByService;
}

QString MvLoadBDThread::discPath() const
{
    return m_discPath;
}

QString MvLoadBDThread::discName() const
{
    return m_discName;
}

BluRayInfoReader* MvLoadBDThread::reader() const
{
    return m_reader;
}

void MvLoadBDThread::userCanceled()
{
    m_cancel.store(true);
}

bool MvLoadBDThread::isCancelled() const
{
    return m_cancel.load();
}

// ---- The walk -----------------------------------------------------------------------------

void MvLoadBDThread::run()
{
    // A cancel ends the probe in hand too, so that a slow stream read does not hold the load.
    const MediaProbeCancel cancelScope(&m_cancel);
    ServiceParams params;
    params.add("bd_name", m_discPath + QLatin1Char(':') + m_volumeLabel);
    params.add("mach_id", m_machineId);
    if (takeFirstRun()) {
        const JoProductInfo* product = JoProductInfo::instance();
        params.add("prg_id", product->productID());
        params.add("prg_ver", product->productVersion());
        params.add("prg_lang", product->defaultLanguage());
        params.add("prg_aff", product->affiliateID());
        params.add("prg_brand", product->brand());
    }
    params.seal();
    const int count = params.count();
    const char* const* keys = params.keyPointers.data();
    const char* const* values = params.valuePointers.data();

    if (m_newLoad) {
        const int answer = BluRayInfoReader::BDClientStart(m_discPath, count, keys, values);
        if (answer == -200) {
            emit ShowReportMessage(-200);
            m_networkFailed = true;
        } else if (answer == -201 || answer == -203 || answer == -1) {
            m_stoppedByService = true;
            emit ShowReportMessage(answer);
            return;
        }
    }
    // A cancel before the walk made nothing: that is a failure of its own, not a success.
    if (isCancelled()) {
        m_success = false;
        m_error = tr("User canceled.");
        return;
    }
    // The disc libraries read it in the disc reader's process first: a damaged disc that makes
    // them fault ends that process, not this one.
    switch (m_guard.survey(guardArguments(), &m_cancel)) {
    case MvDiscGuard::Canceled:
        m_success = false;
        m_error = tr("User canceled.");
        return;
    case MvDiscGuard::Damaged:
        m_success = false;
        m_reportNeeded = false;
        m_error = MvDiscGuard::damagedMessage(m_guard.damage());
        emit LoadBDFinish(m_mode, nullptr, m_discPath);
        return;
    case MvDiscGuard::Readable:
        break;
    }
    m_encrypted = m_reader->isBDEncrypted(m_discPath);
    if (isCancelled()) {
        m_success = false;
        m_error = tr("User canceled.");
        return;
    }

    // Without keys every stream read fails; saying so beats the generic remedies.
    if (m_encrypted && !m_reader->isBDDecryptable(m_discPath)) {
        m_success = false;
        m_reportNeeded = false;
        m_error = tr("This Blu-ray disc is encrypted and cannot be read on this computer: the "
                     "keys to decrypt it are not available.");
        emit LoadBDFinish(m_mode, nullptr, m_discPath);
        return;
    }

    // The name the disc gives itself comes before its mount's label and its folder's name.
    const QString label = m_reader->discLabel(m_discPath);
    if (!label.isEmpty())
        m_discName = label;
    m_discItem = new MvBDItem(m_model, nullptr);
    m_discItem->setName(m_discName);
    m_discItem->setDiscPath(QDir::toNativeSeparators(m_discPath));

    if (m_mode == 1)
        loadPlaylists(count, keys, values);
    else
        loadFiles(count, keys, values);

    MvBDItem* handOver = nullptr;
    if (!checkReadable()) {
        m_success = false;
        m_reportNeeded = false;
        m_error = m_reader->isDamaged()
            ? MvDiscGuard::damagedMessage(m_reader->errorString())
            : tr("Can not read Blu-ray Drive correctly, load Blu-ray Failed.\nPlease check your "
                 "Blu-ray Drive and make sure your computer can identify it, then load again.");
        delete std::exchange(m_discItem, nullptr);
    } else {
        handOver = std::exchange(m_discItem, nullptr);
        MvLoadFilesThread::moveItemToThread(handOver, m_model ? m_model->thread()
                                                              : QCoreApplication::instance()->thread());
    }
    m_reader->releaseSrc();
    emit LoadBDFinish(m_mode, handOver, m_discPath);
}

bool MvLoadBDThread::checkReadable()
{
    return m_reader->hasBDStreamFolder(m_discPath) && m_reader->canReadBDStreamFile(m_discPath);
}

void MvLoadBDThread::loadPlaylists(int count, const char* const* keys, const char* const* values)
{
    const bool withThumbnail = showThumbnails();
    if (!m_reader->openBDDisc(m_discPath)) {
        m_success = false;
        m_error = m_reader->isDamaged() ? MvDiscGuard::damagedMessage(m_reader->errorString())
                                        : tr("Failed to load Blu-ray.");
        return;
    }
    if (isCancelled())
        return;
    const int n = m_reader->getPlaylistCount();
    if (n < 1) {
        m_success = false;
        m_error = tr("No valid playlist found.");
        return;
    }

    struct Kept
    {
        double seconds;
        void* handle;
        QString id;
    };
    QList<Kept> kept;
    for (int i = 0; i < n && !isCancelled(); ++i) {
        const QString id = m_reader->getPlaylistID(i);
        void* handle = nullptr;
        if (!m_reader->openPlaylist(id, handle))
            continue;
        const double seconds = m_reader->getPlaylistDuration(handle);
        if (seconds < kMinPlaylistSeconds) {
            m_reader->closePlaylist(handle);
            continue;
        }
        kept.append({ seconds, handle, id });
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Kept& a, const Kept& b) { return a.seconds > b.seconds; });

    for (int k = 0; k < kept.size(); ++k) {
        if (isCancelled()) {
            for (int rest = k; rest < kept.size(); ++rest)
                m_reader->closePlaylist(kept.at(rest).handle);
            break;
        }
        const Kept& playlist = kept.at(k);
        emit BDParserInfo(tr("Loading playlist %1    ( Finished: %2 / Total: %3 )")
                              .arg(playlist.id)
                              .arg(k)
                              .arg(kept.size()));
        addPlaylistItem(playlist.handle, numberOf(playlist.id), withThumbnail);
        m_reader->closePlaylist(playlist.handle);
    }
    if (m_discItem->itemCount() == 0)
        reportNoItem(tr("Failed to load Blu-ray playlist. It may be a new Blu-ray version."), count,
                     keys, values);
}

void MvLoadBDThread::loadFiles(int count, const char* const* keys, const char* const* values)
{
    const bool withThumbnail = showThumbnails();
    if (!m_reader->hasBDStreamFolder(m_discPath)) {
        m_success = false;
        m_error = tr("Invalid folder.");
        return;
    }
    const QStringList files = m_reader->getBDStreamFiles(m_discPath);
    if (files.isEmpty()) {
        m_success = false;
        m_error = tr("No valid file found.");
    }
    for (int i = 0; i < files.size() && !isCancelled(); ++i) {
        emit BDParserInfo(tr("Loading file %1    ( Finished: %2 / Total: %3 )")
                              .arg(files.at(i))
                              .arg(i)
                              .arg(files.size()));
        addFileItem(files.at(i), withThumbnail);
    }
    if (m_discItem->itemCount() == 0)
        reportNoItem(tr("Failed to load the Blu-ray file. It may be a new Blu-ray version."), count,
                     keys, values);
}

void MvLoadBDThread::reportNoItem(const QString& text, int count, const char* const* keys,
                                  const char* const* values)
{
    if (isCancelled()) {
        m_success = false;
        m_error = tr("User canceled.");
        return;
    }
    if (m_success) {
        m_success = false;
        m_error = text;
        m_reportNeeded = true;
    }
    if (BluRayInfoReader::BDClientLoadFail(m_discPath, count, keys, values) == -200)
        m_networkFailed = true;
}

// ---- One media item -----------------------------------------------------------------------

int MvLoadBDThread::addPlaylistItem(void* playlistHandle, int number, bool withThumbnail)
{
    const QString path = QStringLiteral("ubd:%1/%2").arg(m_discPath).arg(number);
    AVFileMediaInfo info;
    QImage thumbnail;
    bool thumbnailValid = false;
    // A probe that a cancel cut short may lack its picture or streams: such an item is dropped.
    // One that finished in the cancel's grace time is whole and kept.
    if (!inspect(path, withThumbnail, &info, thumbnail, thumbnailValid)
        || MediaProbeCancel::isCancelled())
        return -1;
    const bool hasVideo = m_reader->getPlaylistVideoStreamCount(playlistHandle) != 0
                          && info.hasVideo != 0;
    const bool hasAudio = m_reader->getPlaylistAudioStreamCount(playlistHandle) != 0
                          && info.audioStreamCount != 0;
    if (int(info.duration) < 1 || !(hasVideo || hasAudio))
        return 0;

    std::vector<StreamInfo_s> audio;
    for (int i = 0; i < m_reader->getPlaylistAudioStreamCount(playlistHandle); ++i) {
        StreamInfo_s stream;
        if (m_reader->getPlaylistAudioStreamInfo(playlistHandle, i, &stream))
            audio.push_back(stream);
    }
    std::vector<StreamInfo_s> subtitles;
    for (int i = 0; i < m_reader->getPlaylistSubtitleStreamCount(playlistHandle); ++i) {
        StreamInfo_s stream;
        if (m_reader->getPlaylistSubtitleStreamInfo(playlistHandle, i, &stream))
            subtitles.push_back(stream);
    }
    appendMediaItem(path, &info, thumbnail, thumbnailValid, audio, subtitles);
    return 1;
}

int MvLoadBDThread::addFileItem(const QString& fileName, bool withThumbnail)
{
    const QString path = QStringLiteral("ubf:%1/%2").arg(m_discPath).arg(numberOf(fileName));
    AVFileMediaInfo info;
    QImage thumbnail;
    bool thumbnailValid = false;
    // A probe that a cancel cut short may lack its picture or streams: such an item is dropped.
    // One that finished in the cancel's grace time is whole and kept.
    if (!inspect(path, withThumbnail, &info, thumbnail, thumbnailValid)
        || MediaProbeCancel::isCancelled())
        return -1;
    if (!m_reader->openBDFile(m_discPath, fileName))
        return -1;
    const bool hasVideo = m_reader->getBDFileVideoStreamCount() != 0 && info.hasVideo != 0;
    const bool hasAudio = m_reader->getBDFileAudioStreamCount() != 0 && info.audioStreamCount != 0;
    int answer = 0;
    if (int(info.duration) >= 1 && (hasVideo || hasAudio)) {
        std::vector<StreamInfo_s> audio;
        for (int i = 0; i < m_reader->getBDFileAudioStreamCount(); ++i) {
            StreamInfo_s stream;
            if (m_reader->getBDFileAudioStreamInfo(i, &stream))
                audio.push_back(stream);
        }
        std::vector<StreamInfo_s> subtitles;
        for (int i = 0; i < m_reader->getBDFileSubtitleStreamCount(); ++i) {
            StreamInfo_s stream;
            if (m_reader->getBDFileSubtitleStreamInfo(i, &stream))
                subtitles.push_back(stream);
        }
        appendMediaItem(path, &info, thumbnail, thumbnailValid, audio, subtitles);
        answer = 1;
    }
    m_reader->closeBDFile();
    return answer;
}

bool MvLoadBDThread::inspect(const QString& path, bool withThumbnail, AVFileMediaInfo* info,
                             QImage& thumbnail, bool& thumbnailValid) const
{
    std::memset(info, 0, sizeof(AVFileMediaInfo));
    thumbnail = QImage();
    thumbnailValid = false;
    return m_guard.probe(path, withThumbnail, info, kThumbnailSize, thumbnail, thumbnailValid);
}

QStringList MvLoadBDThread::guardArguments() const
{
    return { QStringLiteral("bluray"), m_discPath,
             QStringLiteral("--mode"), m_mode == 1 ? QStringLiteral("1") : QStringLiteral("2"),
             QStringLiteral("--min-seconds"), QString::number(kMinPlaylistSeconds),
             QStringLiteral("--thumbnails"), showThumbnails() ? QStringLiteral("1") : QStringLiteral("0") };
}

// The engine's entries for the streams the disc lists, in the disc's order and with its
// languages; entries the disc does not list, and disc streams the engine did not find, go.
void MvLoadBDThread::keepStreams(AVFileMediaInfo* info, const std::vector<StreamInfo_s>& audio,
                                 const std::vector<StreamInfo_s>& subtitles,
                                 std::vector<StreamInfo_s>* keptAudio,
                                 std::vector<StreamInfo_s>* keptSubtitles)
{
    std::vector<AVAudioStreamInfo> audioEntries;
    for (const StreamInfo_s& stream : audio) {
        for (int e = 0; e < info->audioStreamCount && e < AV_MAX_AUDIO_STREAMS; ++e) {
            if (info->audioStreams[e].discStreamId != stream.streamId)
                continue;
            if (int(audioEntries.size()) < AV_MAX_AUDIO_STREAMS) {
                AVAudioStreamInfo entry = info->audioStreams[e];
                std::memcpy(entry.language, stream.language, sizeof(entry.language));
                entry.language[sizeof(entry.language) - 1] = '\0';
                audioEntries.push_back(entry);
                keptAudio->push_back(stream);
            }
            break;
        }
    }
    info->audioStreamCount = int(audioEntries.size());
    std::memset(info->audioStreams, 0, sizeof(info->audioStreams));
    std::copy(audioEntries.begin(), audioEntries.end(), info->audioStreams);

    std::vector<AVSubtitleStreamInfo> subtitleEntries;
    for (const StreamInfo_s& stream : subtitles) {
        for (int e = 0; e < info->subtitleStreamCount && e < AV_MAX_SUBTITLE_STREAMS; ++e) {
            if (info->subtitleStreams[e].discStreamId != stream.streamId)
                continue;
            if (int(subtitleEntries.size()) < AV_MAX_SUBTITLE_STREAMS) {
                AVSubtitleStreamInfo entry = info->subtitleStreams[e];
                std::memcpy(entry.language, stream.language, sizeof(entry.language));
                entry.language[sizeof(entry.language) - 1] = '\0';
                subtitleEntries.push_back(entry);
                keptSubtitles->push_back(stream);
            }
            break;
        }
    }
    info->subtitleStreamCount = int(subtitleEntries.size());
    std::memset(info->subtitleStreams, 0, sizeof(info->subtitleStreams));
    std::copy(subtitleEntries.begin(), subtitleEntries.end(), info->subtitleStreams);
}

void MvLoadBDThread::appendMediaItem(const QString& path, AVFileMediaInfo* info,
                                     const QImage& thumbnail, bool thumbnailValid,
                                     const std::vector<StreamInfo_s>& audio,
                                     const std::vector<StreamInfo_s>& subtitles)
{
    std::vector<StreamInfo_s> keptAudio;
    std::vector<StreamInfo_s> keptSubtitles;
    keepStreams(info, audio, subtitles, &keptAudio, &keptSubtitles);

    auto* item = new MvBDMediaItem(m_model, nullptr);
    item->initMediaItem(m_discName, path, m_profileIndex, info, thumbnail, thumbnailValid);

    QMap<int, CI_AudioInfo>* audioMap = nullptr;
    item->getAudioInputsEx(&audioMap);
    if (audioMap) {
        for (const StreamInfo_s& stream : keptAudio) {
            CI_AudioInfo entry;
            std::memset(&entry, 0, sizeof entry);
            entry.streamId = stream.streamId;
            std::memcpy(entry.name, stream.name, sizeof(entry.name));
            std::memcpy(entry.language, stream.language, sizeof(entry.language));
            entry.name[sizeof(entry.name) - 1] = '\0';
            entry.language[sizeof(entry.language) - 1] = '\0';
            audioMap->insert(stream.streamId, entry);
        }
    }
    QMap<int, CI_Subtitle>* subtitleMap = nullptr;
    item->getSubtitleEx(&subtitleMap);
    if (subtitleMap) {
        for (const StreamInfo_s& stream : keptSubtitles) {
            CI_Subtitle entry;
            std::memset(&entry, 0, sizeof entry);
            entry.streamId = stream.streamId;
            std::memcpy(entry.language, stream.language, sizeof(entry.language));
            entry.language[sizeof(entry.language) - 1] = '\0';
            subtitleMap->insert(stream.streamId, entry);
        }
    }
    m_discItem->appendItem(item);
}

int MvLoadBDThread::numberOf(const QString& name)
{
    return name.section(QLatin1Char('.'), 0, 0).toInt();
}

bool MvLoadBDThread::showThumbnails()
{
    return JoProductInfo::instance()->extendParam(QStringLiteral("isShowBDThumbnail")).toInt()
           == 1;
}
