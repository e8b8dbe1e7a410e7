#include "loading/mvloaddvdthread.h"

#include "loading/mvdvdchapteritem.h"
#include "loading/mvdvdchapteritemcontainer.h"
#include "loading/mvdvditem.h"
#include "loading/mvdvdtitleitem.h"

#include "model/mvvideomodel.h"

#include "engine/dvdinforeader.h"
#include "engine/mediaprobecancel.h"
#include "engine/mediarecords.h"
#include "framework/jofileutils.h"
#include "framework/joproductinfo.h"
#include "framework/joresourcemgr.h"
#include "framework/josettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTextStream>
#include <QTime>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const QSize kThumbnailSize(160, 120);
constexpr double kMinimumSeconds = 1.0;

const char* audioFormatName(int format)
{
    switch (format) {
    case DvdAudio_None:
        return "NONE";
    case DvdAudio_AC3:
        return "AC3";
    case DvdAudio_MPEG1:
        return "MPEG1";
    case DvdAudio_MPEG2:
        return "MPEG2";
    case DvdAudio_LPCM:
        return "LPCM";
    case DvdAudio_DTS:
        return "DTS";
    default:
        return "N/A";
    }
}

bool isShown(const char* key)
{
    return JoProductInfo::instance()->extendParam(QLatin1String(key)).toInt() == 1;
}

// The streams the disc lists for a title, as the probe found them, in the disc's order.
struct KeptStreams
{
    std::vector<AVAudioStreamInfo> audio;
    std::vector<AVSubtitleStreamInfo> subtitles;
    QList<CI_AudioInfo> audioInfos;
    QList<CI_Subtitle> subtitleInfos;
};

KeptStreams keepDiscStreams(DvdInfoReader* reader, int title, const AVFileMediaInfo& info)
{
    KeptStreams kept;
    const int probedAudio = std::clamp(info.audioStreamCount, 0, int(AV_MAX_AUDIO_STREAMS));
    for (int k = 0; k < reader->get_audio_stream_cnt(title); ++k) {
        DvdAudioStreamInfo disc;
        if (!reader->get_audio_stream_info(title, k, &disc))
            continue;
        // Language fields are ten bytes: the text is cut to fit and always terminated.
        const QByteArray language = disc.language.toUtf8().left(10);
        for (int i = 0; i < probedAudio; ++i) {
            if (info.audioStreams[i].discStreamId != disc.streamId)
                continue;
            if (kept.audio.size() < size_t(AV_MAX_AUDIO_STREAMS)) {
                AVAudioStreamInfo entry = info.audioStreams[i];
                std::memset(entry.language, 0, sizeof(entry.language));
                copyRecordString(entry.language, language);
                kept.audio.push_back(entry);
                CI_AudioInfo description;
                std::memset(&description, 0, sizeof(description));
                description.streamId = disc.streamId;
                copyRecordString(description.name, QByteArray(audioFormatName(disc.audioFormat)));
                copyRecordString(description.language, language);
                kept.audioInfos.append(description);
            }
            break;
        }
    }
    const int probedSubtitles = std::clamp(info.subtitleStreamCount, 0, int(AV_MAX_SUBTITLE_STREAMS));
    for (int k = 0; k < reader->get_subp_stream_cnt(title); ++k) {
        DvdSubpStreamInfo disc;
        if (!reader->get_subp_stream_info(title, k, &disc))
            continue;
        const QByteArray language = disc.language.toUtf8().left(10);
        for (int i = 0; i < probedSubtitles; ++i) {
            if (info.subtitleStreams[i].discStreamId != disc.streamId)
                continue;
            if (kept.subtitles.size() < size_t(AV_MAX_SUBTITLE_STREAMS)) {
                AVSubtitleStreamInfo entry = info.subtitleStreams[i];
                std::memset(entry.language, 0, sizeof(entry.language));
                copyRecordString(entry.language, language);
                kept.subtitles.push_back(entry);
                CI_Subtitle description;
                std::memset(&description, 0, sizeof(description));
                description.streamId = disc.streamId;
                copyRecordString(description.language, language);
                kept.subtitleInfos.append(description);
            }
            break;
        }
    }
    return kept;
}

void applyKeptStreams(const KeptStreams& kept, AVFileMediaInfo* info)
{
    std::memset(info->audioStreams, 0, sizeof(info->audioStreams));
    std::copy(kept.audio.begin(), kept.audio.end(), info->audioStreams);
    info->audioStreamCount = int(kept.audio.size());
    std::memset(info->subtitleStreams, 0, sizeof(info->subtitleStreams));
    std::copy(kept.subtitles.begin(), kept.subtitles.end(), info->subtitleStreams);
    info->subtitleStreamCount = int(kept.subtitles.size());
}

} // namespace

MvLoadDVDThread::MvLoadDVDThread(QObject* parent)
    : QThread(parent)
    , m_logDir(JoResourceMgr::instance()->testOutputDir())
{
    m_logging = !m_logDir.isEmpty() && QDir(m_logDir).exists();
}

MvLoadDVDThread::~MvLoadDVDThread()
{
    // The reader may be gone by now: only the thread's own flag is touched.
    m_canceled.store(true);
    wait();
    if (m_logging && m_timer) {
        QFile file(m_logDir + QStringLiteral("/Log.txt"));
        if (file.open(QIODevice::Append | QIODevice::Text)) {
            QTextStream out(&file);
            out << QStringLiteral("Time used: %1")
                       .arg(QTime(0, 0).addMSecs(int(m_timer->elapsed())).toString(QStringLiteral("hh:mm:ss.zzz")))
                << "\n";
        }
    }
}

void MvLoadDVDThread::setLoadParams(const QString& discRoot, int mode, const QStringList& ifoFiles,
                                    DvdInfoReader* reader, MvVideoModel* model, bool flag,
                                    QModelIndex profileIndex)
{
    m_discRoot = discRoot;
    m_parseMode = mode;
    m_ifoFiles = ifoFiles;
    m_reader = reader;
    m_model = model;
    m_flag = flag;
    m_profileIndex = profileIndex;
}

QStringList MvLoadDVDThread::titleSetFiles(const QString& discRoot)
{
    const QString withoutSlash = discRoot.left(discRoot.size() - 1);
    if (QFileInfo(withoutSlash).isDir()) {
        const QStringList entries = QDir(discRoot + QStringLiteral("VIDEO_TS"))
                                        .entryList({ QStringLiteral("*.IFO") }, QDir::Files);
        if (!entries.isEmpty()) {
            QStringList files;
            for (const QString& entry : entries)
                files << discRoot + QStringLiteral("VIDEO_TS/") + entry;
            return files;
        }
    }
    return DvdInfoReader::titleSetIfoPaths(discRoot);
}

bool MvLoadDVDThread::isSucceeded() const
{
    return m_succeeded;
}

QString MvLoadDVDThread::errorString() const
{
    if (m_succeeded)
        return tr("Succeed.");
    return m_error.isEmpty() ? tr("Fail to load DVD.") : m_error;
}

bool MvLoadDVDThread::isItemLoaded() const
{
    return m_itemLoaded;
}

bool MvLoadDVDThread::hasEncryptedTitle() const
{
    return m_encryptedFound;
}

bool MvLoadDVDThread::isCanceled() const
{
    return m_canceled.load();
}

void MvLoadDVDThread::userCanceled()
{
    m_canceled.store(true);
    if (m_reader)
        m_reader->setUserCanceled(true);
}

void MvLoadDVDThread::dvdParserMenu(int current, int total)
{
    emit dvdParserInfo(tr("Analyzing DVD ...\n\nAnalyzing DVD menu entry...   ( Current: %1 / Total: %2 )")
                           .arg(current)
                           .arg(total));
}

void MvLoadDVDThread::run()
{
    // A cancel ends the probe in hand too, so that a slow title read does not hold the load.
    const MediaProbeCancel cancelScope(&m_canceled);
    if (m_logging) {
        m_timer = std::make_unique<QElapsedTimer>();
        m_timer->start();
    }
    const bool titleThumbnails = isShown("isShowTitleThumbnail");
    const bool chapterThumbnails = isShown("isShowChapterThumbnail");
    m_succeeded = true;
    m_error.clear();
    m_encryptedFound = false;
    m_loggedTitles = 0;
    m_loggedPairs.clear();
    if (!m_reader || !m_model) {
        m_succeeded = false;
        return;
    }
    // The reader lives on the thread object's thread: its progress arrives there queued.
    connect(m_reader, &DvdInfoReader::displayDVDMenu, this, &MvLoadDVDThread::dvdParserMenu,
            Qt::UniqueConnection);

    // The disc libraries read it in the disc reader's process first: a damaged disc that makes
    // them fault ends that process, not this one.
    emit dvdParserInfo(tr("Checking DVD..."));
    switch (m_guard.survey(guardArguments(titleThumbnails, chapterThumbnails), &m_canceled)) {
    case MvDiscGuard::Canceled:
        return;
    case MvDiscGuard::Damaged:
        m_succeeded = false;
        m_error = MvDiscGuard::damagedMessage(m_guard.damage());
        return;
    case MvDiscGuard::Readable:
        break;
    }

    emit dvdParserInfo(tr("Authorizing DVD..."));
    m_reader->authorizeDVD(m_discRoot);
    if (m_canceled.load())
        return;

    emit dvdParserInfo(tr("Loading DVD..."));
    if (!m_reader->loadDVD(m_discRoot)) {
        if (!m_canceled.load()) {
            m_succeeded = false;
            m_error = m_reader->isDamaged() ? MvDiscGuard::damagedMessage(m_reader->errorString())
                                            : tr("Failed to load DVD.");
        }
        return;
    }

    const JoSettings* settings = JoSettings::instance();
    if (settings->applicationParam(QStringLiteral("DVD/useRegisterLoadingMode"), 0).toInt() != 0)
        m_reader->set_parse_mode(settings->applicationParam(QStringLiteral("DVD/RegisterDVDLoadingMode"), 1).toInt());
    else
        m_reader->set_parse_mode(m_parseMode);
    if (m_canceled.load())
        return;

    MvDVDItem* disc = createDiscItem();
    for (int i = 0; i < m_ifoFiles.size() && !m_canceled.load(); ++i)
        loadTitleSet(disc, m_ifoFiles.at(i), i, titleThumbnails, chapterThumbnails);
    if (m_logging)
        writeLog(disc->name());
    finish(disc);
}

QString MvLoadDVDThread::fileNameOf(const QString& ifoFile)
{
    return QString(ifoFile).replace(QLatin1Char('\\'), QLatin1Char('/')).section(QLatin1Char('/'), -1);
}

int MvLoadDVDThread::titleSetNumber(const QString& ifoFile)
{
    int titleSet = 0;
    char rest = 0;
    // Discs mounted with lower-case names hold the same files.
    const QByteArray latin = fileNameOf(ifoFile).toUpper().toLatin1();
    // Exactly "VTS_<n>_0.IFO": VIDEO_TS.IFO and anything else is not a title set.
    if (std::sscanf(latin.constData(), "VTS_%d_0.IFO%c", &titleSet, &rest) != 1 || titleSet <= 0)
        return 0;
    return titleSet;
}

QStringList MvLoadDVDThread::guardArguments(bool titleThumbnails, bool chapterThumbnails) const
{
    QStringList titleSets;
    for (const QString& file : m_ifoFiles) {
        if (const int titleSet = titleSetNumber(file))
            titleSets << QString::number(titleSet);
    }
    return { QStringLiteral("dvd"), m_discRoot,
             QStringLiteral("--title-sets"), titleSets.join(QLatin1Char(',')),
             QStringLiteral("--min-seconds"), QString::number(kMinimumSeconds),
             QStringLiteral("--title-thumbnails"), titleThumbnails ? QStringLiteral("1") : QStringLiteral("0"),
             QStringLiteral("--chapter-thumbnails"), chapterThumbnails ? QStringLiteral("1") : QStringLiteral("0") };
}

MvDVDItem* MvLoadDVDThread::createDiscItem() const
{
    auto* disc = new MvDVDItem(m_model, nullptr);
    const QString withoutSlash = m_discRoot.left(m_discRoot.size() - 1);
    disc->setDiscPath(QDir::toNativeSeparators(withoutSlash));
    // The disc's own volume identifier, else the label its mount shows, else its folder's or
    // image file's name.
    QString name = m_reader->volumeLabel();
    if (name.isEmpty())
        name = JoFileUtils::getCDVolumeName(m_discRoot);
    if (name.isEmpty())
        name = withoutSlash.section(QLatin1Char('/'), -1);
    disc->setName(name);
    return disc;
}

void MvLoadDVDThread::loadTitleSet(MvDVDItem* disc, const QString& ifoFile, int fileIndex,
                                   bool titleThumbnails, bool chapterThumbnails)
{
    const QString name = fileNameOf(ifoFile);
    const int titleSet = titleSetNumber(ifoFile);
    if (titleSet <= 0 || !m_reader->load_ifo(titleSet))
        return;
    const int count = m_reader->get_title_num();
    const QString discName = disc->name();
    for (int t = 0; t < count && !m_canceled.load(); ++t) {
        auto info = std::make_unique<AVFileMediaInfo>();
        std::memset(info.get(), 0, sizeof(AVFileMediaInfo));
        const int id = m_reader->get_title_id(t);
        emit dvdParserInfo(tr("Loading %1    ( Finished: %2 / Total: %3 )\n\nLoading title %4    ( Finished: %5 / Total: %6 )")
                               .arg(name)
                               .arg(fileIndex)
                               .arg(m_ifoFiles.size())
                               .arg(id)
                               .arg(t)
                               .arg(count));
        const double duration = m_reader->get_title_time(t);
        if (m_logging) {
            ++m_loggedTitles;
            m_loggedPairs.append(LoggedTitle{ int(duration),
                                              QStringLiteral("Title %1 , %2.")
                                                  .arg(id)
                                                  .arg(QTime(0, 0).addSecs(int(duration)).toString(QStringLiteral("hh:mm:ss.zzz"))) });
        }
        if (!(duration >= kMinimumSeconds))
            continue;
        if (!m_encryptedFound && m_reader->isEncrypted(id))
            m_encryptedFound = true;

        const QString path = QStringLiteral("udvd:%1/%2").arg(m_discRoot).arg(id);
        QImage thumbnail;
        bool thumbnailValid = false;
        const bool probed = m_guard.probe(path, titleThumbnails, info.get(), kThumbnailSize,
                                          thumbnail, thumbnailValid);
        if (!probed)
            continue;
        DvdVideoInfo video;
        DvdAudioStreamInfo audio;
        const bool hasVideo = m_reader->get_video_info(&video) && info->hasVideo;
        const bool hasAudio = m_reader->get_audio_stream_info(t, 0, &audio) && info->audioStreamCount > 0;
        if (!hasVideo && !hasAudio)
            continue;
        // A probe that a cancel cut short may lack its picture: the title is not kept.
        if (m_canceled.load())
            break;

        info->duration = duration;
        const KeptStreams kept = keepDiscStreams(m_reader, t, *info);
        applyKeptStreams(kept, info.get());

        auto* title = new MvDVDTitleItem(m_model, disc);
        title->setParentItem(disc);
        title->initMediaItem(discName, path, m_profileIndex, info.get(), thumbnail, thumbnailValid);

        const int parts = m_reader->get_title_parts_num(t);
        int usable = 0;
        for (int j = 0; j < parts; ++j)
            usable += m_reader->get_title_part_time(t, j) >= kMinimumSeconds ? 1 : 0;
        if (usable >= 2) {
            MvDVDChapterItemContainer* container = title->ensureChapterContainer();
            // Chapters left unread by a cancel: the title would be listed with some missing.
            bool interrupted = false;
            for (int j = 0; j < parts; ++j) {
                if (m_canceled.load()) {
                    interrupted = true;
                    break;
                }
                const double partSeconds = m_reader->get_title_part_time(t, j);
                if (!(partSeconds >= kMinimumSeconds))
                    continue;
                info->duration = partSeconds;
                const QString chapterPath = QStringLiteral("udvd:%1/%2:%3").arg(m_discRoot).arg(id).arg(j + 1);
                QImage chapterThumbnail;
                bool chapterThumbnailValid = false;
                if (chapterThumbnails) {
                    if (!m_guard.probe(chapterPath, true, info.get(), kThumbnailSize,
                                       chapterThumbnail, chapterThumbnailValid)) {
                        interrupted = m_canceled.load();
                        if (interrupted)
                            break;
                        continue;
                    }
                } else {
                    info->duration = partSeconds;
                }
                auto* chapter = new MvDVDChapterItem(m_model, disc);
                applyKeptStreams(kept, info.get());
                chapter->initMediaItem(discName, chapterPath, m_profileIndex, info.get(), chapterThumbnail,
                                       chapterThumbnailValid);
                if (!chapterThumbnailValid) {
                    chapter->setThumbnail(m_model->imgThumbChapterImage());
                    chapter->setDecorationThumbnail(m_model->imgThumbChapterImageSmall());
                }
                container->appendItem(chapter);
            }
            if (interrupted) {
                delete title;
                break;
            }
        }

        QMap<int, CI_AudioInfo>* audioMap = nullptr;
        title->getAudioInputsEx(&audioMap);
        if (audioMap) {
            for (const CI_AudioInfo& entry : kept.audioInfos)
                audioMap->insert(entry.streamId, entry);
        }
        QMap<int, CI_Subtitle>* subtitleMap = nullptr;
        title->getSubtitleEx(&subtitleMap);
        if (subtitleMap) {
            for (const CI_Subtitle& entry : kept.subtitleInfos)
                subtitleMap->insert(entry.streamId, entry);
        }
        disc->appendItem(title);
    }
}

void MvLoadDVDThread::writeLog(const QString& discName)
{
    QFile file(m_logDir + QStringLiteral("/Log.txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    QTextStream out(&file);
    out << QStringLiteral("Find %1 titles.").arg(m_loggedTitles) << "\n";
    QList<LoggedTitle> pairs = m_loggedPairs;
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const LoggedTitle& a, const LoggedTitle& b) { return a.seconds < b.seconds; });
    for (auto it = pairs.crbegin(); it != pairs.crend(); ++it) {
        if (!it->text.contains(QLatin1String("00:00:00.000")))
            out << it->text << "\n";
    }
    out << discName << "\n";
}

void MvLoadDVDThread::finish(MvDVDItem* disc)
{
    if (disc->itemCount() == 0) {
        delete disc;
        if (!m_canceled.load()) {
            m_succeeded = false;
            m_error = tr("No valid title found.");
            // An image file has no folder to look for: its own message stands.
            const QString withoutSlash = m_discRoot.left(m_discRoot.size() - 1);
            if (!QDir(m_discRoot + QStringLiteral("VIDEO_TS")).exists() && !QFileInfo(withoutSlash).isFile())
                m_error = tr("Can not read DVD Drive correctly, load DVD Failed.\nPlease check your DVD Drive and make sure your computer can identify it, then load again.");
        }
        return;
    }
    m_itemLoaded = true;
    disc->moveToThread(m_model->thread());
    emit loadDVDItem(disc, m_discRoot);
}
