#include "engine/mediadiscsource_p.h"

#include "engine/dvddisc_p.h"

#include <algorithm>
#include <cstring>
#include <vector>

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

namespace {

constexpr int kSectorSize = DVD_VIDEO_LB_LEN;
// Sectors read from the disc at a time, and the size of the demuxer's own buffer.
constexpr int kReadSectors = 32;
constexpr int kIoBufferSize = kReadSectors * kSectorSize;

// A DVD title or chapter as one program stream: its cells' sectors, in program-chain order,
// read through the library and handed to the demuxer as if they were one file.
class DvdTitleSource : public MediaDiscSource
{
public:
    ~DvdTitleSource() override;

    bool open(const QString& path, QString* error);

    AVIOContext* io() override { return m_io; }
    const char* formatName() const override { return "mpeg"; }
    double durationSeconds() const override { return m_seconds; }

private:
    static int readPacket(void* opaque, uint8_t* buffer, int size);
    static int64_t seek(void* opaque, int64_t offset, int whence);
    int read(uint8_t* buffer, int size);
    // Sector of the virtual stream to the title set's sector.
    bool diskSector(int64_t streamSector, uint32_t* sector, uint32_t* runLeft) const;

    DvdDisc m_disc;
    dvd_file_t* m_file = nullptr;
    std::vector<DvdSectorRange> m_cells;
    std::vector<int64_t> m_cellStarts;   // first stream sector of each cell
    int64_t m_totalSectors = 0;
    int64_t m_position = 0;              // in bytes
    double m_seconds = 0.0;
    AVIOContext* m_io = nullptr;
    std::vector<uint8_t> m_cache;        // m_cacheCount whole sectors from m_cacheSector on
    int64_t m_cacheSector = 0;
    int m_cacheCount = 0;
};

DvdTitleSource::~DvdTitleSource()
{
    if (m_io) {
        av_freep(&m_io->buffer);
        avio_context_free(&m_io);
    }
    if (m_file)
        DVDCloseFile(m_file);
    m_disc.close();
}

bool DvdTitleSource::open(const QString& path, QString* error)
{
    QString root;
    int title = 0;
    int chapter = 0;
    if (!DvdDisc::parseItemPath(path, &root, &title, &chapter)) {
        *error = QStringLiteral("\"%1\" is not a DVD title or chapter path.").arg(path);
        return false;
    }
    if (!m_disc.open(root, error))
        return false;
    DvdTitleLayout layout;
    if (!m_disc.readTitle(title, &layout, error))
        return false;
    if (chapter > int(layout.chapters.size())) {
        *error = QStringLiteral("Title %1 of the DVD has no chapter %2.").arg(title).arg(chapter);
        return false;
    }
    m_cells = layout.cells(chapter);
    m_seconds = chapter > 0 ? layout.chapters[size_t(chapter) - 1].seconds : layout.seconds();
    m_file = DVDOpenFile(m_disc.reader(), layout.titleSet, DVD_READ_TITLE_VOBS);
    if (!m_file) {
        *error = QStringLiteral("The video files of title %1 do not open.").arg(title);
        return false;
    }
    // Cells that point past the end of the files would only give read errors later.
    const ssize_t fileSectors = DVDFileSize(m_file);
    for (const DvdSectorRange& cell : m_cells) {
        if (fileSectors <= 0 || cell.last >= uint64_t(fileSectors)) {
            *error = QStringLiteral("Title %1 points past the end of its video files.").arg(title);
            return false;
        }
        m_cellStarts.push_back(m_totalSectors);
        m_totalSectors += int64_t(cell.last) - cell.first + 1;
    }
    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
    if (!buffer) {
        *error = QStringLiteral("Out of memory.");
        return false;
    }
    m_io = avio_alloc_context(buffer, kIoBufferSize, 0, this, &DvdTitleSource::readPacket,
                              nullptr, &DvdTitleSource::seek);
    if (!m_io) {
        av_free(buffer);
        *error = QStringLiteral("Out of memory.");
        return false;
    }
    m_cache.resize(size_t(kIoBufferSize));
    return true;
}

bool DvdTitleSource::diskSector(int64_t streamSector, uint32_t* sector, uint32_t* runLeft) const
{
    if (streamSector < 0 || streamSector >= m_totalSectors)
        return false;
    const auto next = std::upper_bound(m_cellStarts.begin(), m_cellStarts.end(), streamSector);
    const size_t cell = size_t(next - m_cellStarts.begin()) - 1;
    const int64_t within = streamSector - m_cellStarts[cell];
    *sector = uint32_t(m_cells[cell].first + within);
    *runLeft = uint32_t(m_cells[cell].last - *sector + 1);
    return true;
}

int DvdTitleSource::read(uint8_t* buffer, int size)
{
    const int64_t total = m_totalSectors * kSectorSize;
    if (m_position >= total)
        return AVERROR_EOF;
    const int64_t streamSector = m_position / kSectorSize;
    if (streamSector < m_cacheSector || streamSector >= m_cacheSector + m_cacheCount) {
        uint32_t sector = 0;
        uint32_t runLeft = 0;
        if (!diskSector(streamSector, &sector, &runLeft))
            return AVERROR_EOF;
        // One read never crosses into the next cell: cells need not lie side by side.
        const int count = int(std::min<uint32_t>(runLeft, kReadSectors));
        const ssize_t got = DVDReadBlocks(m_file, int(sector), size_t(count), m_cache.data());
        if (got <= 0) {
            m_cacheCount = 0;
            return AVERROR(EIO);
        }
        m_cacheSector = streamSector;
        m_cacheCount = int(got);
    }
    const int64_t offset = m_position - m_cacheSector * kSectorSize;
    const int64_t cachedEnd = (m_cacheSector + m_cacheCount) * kSectorSize;
    const int length = int(std::min<int64_t>(size, cachedEnd - m_position));
    std::memcpy(buffer, m_cache.data() + offset, size_t(length));
    m_position += length;
    return length;
}

int DvdTitleSource::readPacket(void* opaque, uint8_t* buffer, int size)
{
    return static_cast<DvdTitleSource*>(opaque)->read(buffer, size);
}

int64_t DvdTitleSource::seek(void* opaque, int64_t offset, int whence)
{
    auto* source = static_cast<DvdTitleSource*>(opaque);
    const int64_t total = source->m_totalSectors * kSectorSize;
    int64_t target = 0;
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
        return total;
    case SEEK_SET:
        target = offset;
        break;
    case SEEK_CUR:
        target = source->m_position + offset;
        break;
    case SEEK_END:
        target = total + offset;
        break;
    default:
        return AVERROR(EINVAL);
    }
    if (target < 0)
        return AVERROR(EINVAL);
    source->m_position = std::min(target, total);
    return source->m_position;
}

} // namespace

std::unique_ptr<MediaDiscSource> openDvdSource(const QString& path, QString* error)
{
    auto source = std::make_unique<DvdTitleSource>();
    if (!source->open(path, error))
        return nullptr;
    return source;
}
