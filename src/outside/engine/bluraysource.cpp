#include "engine/mediadiscsource_p.h"

#include "engine/bluraydisc_p.h"

#include <algorithm>
#include <cstdio>

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

#include <libbluray/bluray.h>
#include <libbluray/filesystem.h>

namespace {

constexpr int kIoBufferSize = 32 * 6144;   // whole aligned units, as the disc is read

// The bytes of a playlist ("ubd:"), clip after clip as libbluray plays them, or of one stream
// file ("ubf:"), both read through libbluray so that folders, mounted discs and image files
// behave alike.
class BluRaySource : public MediaDiscSource
{
    Q_DECLARE_TR_FUNCTIONS(BluRaySource)

public:
    ~BluRaySource() override
    {
        if (m_io) {
            av_freep(&m_io->buffer);
            avio_context_free(&m_io);
        }
        if (m_file)
            m_file->close(m_file);
    }

    AVIOContext* io() override { return m_io; }
    const char* formatName() const override { return "mpegts"; }
    double durationSeconds() const override { return m_duration; }
    const std::vector<SoundTrack>& soundTracks() const override { return m_tracks; }
    const std::vector<Chapter>& chapters() const override { return m_chapters; }

    bool openPlaylist(const QString& discPath, int playlist, QString* error)
    {
        m_disc = BluRayDisc::open(discPath, error);
        if (!m_disc)
            return false;
        BLURAY_TITLE_INFO* title = bd_get_playlist_info(m_disc.get(), uint32_t(playlist), 0);
        if (!title) {
            *error = tr("The Blu-ray \"%1\" has no playlist %2.")
                         .arg(discPath).arg(playlist);
            return false;
        }
        m_duration = double(title->duration) / 90000.0;
        describePlaylist(*title);
        bd_free_title_info(title);
        if (!bd_select_playlist(m_disc.get(), uint32_t(playlist))) {
            *error = tr("The playlist %1 of the Blu-ray \"%2\" cannot be played.")
                         .arg(playlist).arg(discPath);
            return false;
        }
        return makeIo(&BluRaySource::readPlaylist, &BluRaySource::seekPlaylist, error);
    }

    bool openStreamFile(const QString& discPath, int clip, QString* error)
    {
        m_disc = BluRayDisc::open(discPath, error);
        if (!m_disc)
            return false;
        QString folder = BluRayDisc::streamFolder(m_disc.get());
        if (folder.isEmpty())
            folder = QStringLiteral("BDMV/STREAM");
        const QByteArray name = QStringLiteral("%1/%2.m2ts")
                                    .arg(folder)
                                    .arg(clip, 5, 10, QLatin1Char('0'))
                                    .toUtf8();
        m_file = bd_open_file_dec(m_disc.get(), name.constData());
        if (!m_file) {
            *error = tr("The stream file %1 of the Blu-ray \"%2\" cannot be opened.")
                         .arg(QString::fromUtf8(name), discPath);
            return false;
        }
        BluRayClipStreams streams;
        QString ignored;
        if (BluRayDisc::readClipStreams(m_disc.get(), clip, &streams, &ignored)) {
            m_duration = streams.durationSeconds;
            for (const StreamInfo_s& audio : streams.audio)
                m_tracks.push_back({ audio.streamId, QByteArray(audio.language), QString() });
        }
        return makeIo(&BluRaySource::readFile, &BluRaySource::seekFile, error);
    }

private:
    // The first play item's stream table lists the sound every item of the playlist has; its
    // entry marks are the chapters a player offers.
    void describePlaylist(const BLURAY_TITLE_INFO& title)
    {
        if (title.clip_count > 0 && title.clips) {
            const BLURAY_CLIP_INFO& clip = title.clips[0];
            for (int i = 0; i < clip.audio_stream_count && clip.audio_streams; ++i) {
                const BLURAY_STREAM_INFO& audio = clip.audio_streams[i];
                const QByteArray language(reinterpret_cast<const char*>(audio.lang),
                                          int(qstrnlen(reinterpret_cast<const char*>(audio.lang), 3)));
                m_tracks.push_back({ audio.pid, language, QString() });
            }
        }
        for (uint32_t i = 0; i < title.chapter_count && title.chapters; ++i)
            m_chapters.push_back({ double(title.chapters[i].start) / 90000.0, tr("Chapter %1").arg(i + 1) });
    }

    using ReadFn = int (*)(void*, uint8_t*, int);
    using SeekFn = int64_t (*)(void*, int64_t, int);

    bool makeIo(ReadFn read, SeekFn seek, QString* error)
    {
        auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
        if (buffer)
            m_io = avio_alloc_context(buffer, kIoBufferSize, 0, this, read, nullptr, seek);
        if (!m_io) {
            av_free(buffer);
            *error = tr("Out of memory while opening a Blu-ray source.");
            return false;
        }
        return true;
    }

    static int readPlaylist(void* opaque, uint8_t* buf, int size)
    {
        auto* self = static_cast<BluRaySource*>(opaque);
        const int got = bd_read(self->m_disc.get(), buf, size);
        if (got < 0)
            return AVERROR(EIO);
        return got == 0 ? AVERROR_EOF : got;
    }

    static int64_t seekPlaylist(void* opaque, int64_t offset, int whence)
    {
        auto* self = static_cast<BluRaySource*>(opaque);
        BLURAY* disc = self->m_disc.get();
        const auto size = int64_t(bd_get_title_size(disc));
        switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            return size;
        case SEEK_SET:
            break;
        case SEEK_CUR:
            offset += int64_t(bd_tell(disc));
            break;
        case SEEK_END:
            offset += size;
            break;
        default:
            return AVERROR(EINVAL);
        }
        if (offset < 0 || offset > size)
            return AVERROR(EINVAL);
        int64_t at = bd_seek(disc, uint64_t(offset));
        if (at < 0)
            return AVERROR(EIO);
        // libbluray lands on the entry point at or before the offset; the demuxer counts on
        // standing exactly where it asked, so the bytes in between are read away.
        unsigned char scratch[6144];
        while (at < offset) {
            const int want = int(std::min<int64_t>(offset - at, int64_t(sizeof scratch)));
            const int got = bd_read(disc, scratch, want);
            if (got <= 0)
                return AVERROR(EIO);
            at += got;
        }
        return at;
    }

    static int readFile(void* opaque, uint8_t* buf, int size)
    {
        auto* self = static_cast<BluRaySource*>(opaque);
        const int64_t got = self->m_file->read(self->m_file, buf, size);
        if (got < 0)
            return AVERROR(EIO);
        return got == 0 ? AVERROR_EOF : int(got);
    }

    static int64_t seekFile(void* opaque, int64_t offset, int whence)
    {
        auto* self = static_cast<BluRaySource*>(opaque);
        BD_FILE_H* file = self->m_file;
        if ((whence & ~AVSEEK_FORCE) == AVSEEK_SIZE) {
            const int64_t here = file->tell(file);
            const int64_t size = file->seek(file, 0, SEEK_END);
            file->seek(file, here, SEEK_SET);
            return size;
        }
        const int64_t at = file->seek(file, offset, whence & ~AVSEEK_FORCE);
        return at < 0 ? AVERROR(EIO) : at;
    }

    BluRayDiscPtr m_disc;
    BD_FILE_H* m_file = nullptr;
    AVIOContext* m_io = nullptr;
    double m_duration = 0.0;
    std::vector<SoundTrack> m_tracks;
    std::vector<Chapter> m_chapters;
};

} // namespace

std::unique_ptr<MediaDiscSource> openBluRaySource(const QString& path, QString* error)
{
    QString discPath;
    int number = 0;
    auto source = std::make_unique<BluRaySource>();
    if (BluRayDisc::splitItemPath(path, "ubd:", &discPath, &number)) {
        if (!source->openPlaylist(discPath, number, error))
            return nullptr;
        return source;
    }
    if (BluRayDisc::splitItemPath(path, "ubf:", &discPath, &number)) {
        if (!source->openStreamFile(discPath, number, error))
            return nullptr;
        return source;
    }
    *error = QCoreApplication::translate("BluRaySource", "\"%1\" is not a Blu-ray playlist or stream file.").arg(path);
    return nullptr;
}
