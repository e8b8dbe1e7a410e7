#include "engine/mediadiscsource_p.h"

#include "engine/dvddisc_p.h"

#include <QByteArrayList>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <dvdread/nav_read.h>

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
constexpr int64_t kClock = 90000;                  // the program stream's clock, per second
constexpr int64_t kTimestampMask = (int64_t(1) << 33) - 1;
// Cells whose start differs from where the previous one ended by more than this restart
// their timestamps; smaller differences are the rounding of the disc's cell times.
constexpr int64_t kRestartThreshold = kClock / 2;
// Where a navigation pack keeps its presentation control information.
constexpr int kPciOffset = 0x2d;
// How much of the next chapter a chapter reads for its sound's last part.
constexpr double kLeadInSeconds = 1.0;

int64_t readTimestamp(const uint8_t* b)
{
    return (int64_t((b[0] >> 1) & 0x07) << 30) | (int64_t(b[1]) << 22) | (int64_t((b[2] >> 1) & 0x7f) << 15)
           | (int64_t(b[3]) << 7) | int64_t((b[4] >> 1) & 0x7f);
}

void writeTimestamp(uint8_t* b, int64_t ts)
{
    b[0] = uint8_t((b[0] & 0xf1) | (((ts >> 30) & 0x07) << 1));
    b[1] = uint8_t((ts >> 22) & 0xff);
    b[2] = uint8_t((((ts >> 15) & 0x7f) << 1) | (b[2] & 0x01));
    b[3] = uint8_t((ts >> 7) & 0xff);
    b[4] = uint8_t(((ts & 0x7f) << 1) | (b[4] & 0x01));
}

// Moves the clock reference and every time stamp of one pack by offset (90 kHz units), so
// that a title whose cells restart their clocks reads as one continuous program stream.
void shiftPack(uint8_t* pack, int64_t offset)
{
    if (pack[0] != 0 || pack[1] != 0 || pack[2] != 1 || pack[3] != 0xba || (pack[4] & 0xc0) != 0x40)
        return;
    int64_t scr = (int64_t((pack[4] >> 3) & 0x07) << 30) | (int64_t(pack[4] & 0x03) << 28)
                  | (int64_t(pack[5]) << 20) | (int64_t((pack[6] >> 3) & 0x1f) << 15)
                  | (int64_t(pack[6] & 0x03) << 13) | (int64_t(pack[7]) << 5) | int64_t((pack[8] >> 3) & 0x1f);
    scr = (scr + offset) & kTimestampMask;
    pack[4] = uint8_t((pack[4] & 0xc4) | (((scr >> 30) & 0x07) << 3) | ((scr >> 28) & 0x03));
    pack[5] = uint8_t((scr >> 20) & 0xff);
    pack[6] = uint8_t((pack[6] & 0x04) | (((scr >> 15) & 0x1f) << 3) | ((scr >> 13) & 0x03));
    pack[7] = uint8_t((scr >> 5) & 0xff);
    pack[8] = uint8_t((pack[8] & 0x07) | ((scr & 0x1f) << 3));

    int pos = 14 + (pack[13] & 0x07);
    while (pos + 9 <= kSectorSize) {
        uint8_t* pes = pack + pos;
        if (pes[0] != 0 || pes[1] != 0 || pes[2] != 1)
            return;
        const int id = pes[3];
        const int length = (pes[4] << 8) | pes[5];
        const bool timed = id == 0xbd || (id >= 0xc0 && id <= 0xef);
        if (timed && (pes[6] & 0xc0) == 0x80) {
            const int flags = pes[7] >> 6;
            if ((flags & 0x02) && pos + 14 <= kSectorSize)
                writeTimestamp(pes + 9, (readTimestamp(pes + 9) + offset) & kTimestampMask);
            if (flags == 0x03 && pos + 19 <= kSectorSize)
                writeTimestamp(pes + 14, (readTimestamp(pes + 14) + offset) & kTimestampMask);
        }
        pos += 6 + length;
    }
}

// The program chain's colours as the DVD subtitle decoder reads them ("palette: rrggbb, ...").
QByteArray subtitlePalette(const std::vector<uint32_t>& palette)
{
    if (palette.size() != 16)
        return QByteArray();
    const auto channel = [](double value) { return std::clamp(int(std::lround(value)), 0, 255); };
    QByteArrayList colours;
    for (const uint32_t entry : palette) {
        const double y = (entry >> 16) & 0xff;
        const double cr = double((entry >> 8) & 0xff) - 128.0;
        const double cb = double(entry & 0xff) - 128.0;
        const int rgb = (channel(y + 1.402 * cr) << 16) | (channel(y - 0.344136 * cb - 0.714136 * cr) << 8)
            | channel(y + 1.772 * cb);
        colours << QByteArray::number(rgb, 16).rightJustified(6, '0');
    }
    return "palette: " + colours.join(", ") + "\n";
}

// A DVD title or chapter as one program stream: its cells' sectors, in program-chain order,
// read through the library and handed to the demuxer as if they were one file.
class DvdTitleSource : public MediaDiscSource
{
    Q_DECLARE_TR_FUNCTIONS(DvdTitleSource)

public:
    ~DvdTitleSource() override;

    bool open(const QString& path, QString* error);

    AVIOContext* io() override { return m_io; }
    const char* formatName() const override { return "mpeg"; }
    double durationSeconds() const override { return m_seconds; }
    const std::vector<SoundTrack>& soundTracks() const override { return m_tracks; }
    const std::vector<Chapter>& chapters() const override { return m_chapters; }
    QByteArray subtitleSetup() const override { return m_subtitleSetup; }

private:
    static QString contentTitle(int content);
    void describe(const DvdTitleLayout& layout, int chapter);
    static int readPacket(void* opaque, uint8_t* buffer, int size);
    static int64_t seek(void* opaque, int64_t offset, int whence);
    int read(uint8_t* buffer, int size);
    // Sector of the virtual stream to the title set's sector.
    bool diskSector(int64_t streamSector, uint32_t* sector, uint32_t* runLeft, size_t* cell) const;
    // The presentation start of the navigation pack at a sector; false when there is none.
    bool cellStartTime(uint32_t sector, int64_t* start);
    static DvdSectorRange leadIn(const DvdSectorRange& cell);
    void findClockRestarts();

    DvdDisc m_disc;
    dvd_file_t* m_file = nullptr;
    std::vector<DvdSectorRange> m_cells;
    std::vector<int64_t> m_cellStarts;   // first stream sector of each cell
    std::vector<int64_t> m_cellShifts;   // 90 kHz added to each cell's time stamps
    int64_t m_totalSectors = 0;
    int64_t m_position = 0;              // in bytes
    double m_seconds = 0.0;
    std::vector<SoundTrack> m_tracks;
    std::vector<Chapter> m_chapters;
    QByteArray m_subtitleSetup;
    AVIOContext* m_io = nullptr;
    std::vector<uint8_t> m_cache;        // m_cacheCount whole sectors from m_cacheSector on
    int64_t m_cacheSector = 0;
    int m_cacheCount = 0;
    bool m_shifted = false;              // some cell's time stamps are moved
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
        *error = tr("\"%1\" is not a DVD title or chapter path.").arg(path);
        return false;
    }
    if (!m_disc.open(root, error))
        return false;
    DvdTitleLayout layout;
    if (!m_disc.readTitle(title, &layout, error))
        return false;
    if (chapter > int(layout.chapters.size())) {
        *error = tr("Title %1 of the DVD has no chapter %2.").arg(title).arg(chapter);
        return false;
    }
    m_cells = layout.cells(chapter);
    m_subtitleSetup = subtitlePalette(layout.palette);
    m_seconds = chapter > 0 ? layout.chapters[size_t(chapter) - 1].seconds : layout.seconds();
    describe(layout, chapter);
    // Sound is muxed ahead of the pictures it goes with: the end of a chapter's sound lies in
    // the next chapter's first sectors. A little of them is read too; readers stop at the
    // chapter's length.
    if (chapter > 0 && size_t(chapter) < layout.chapters.size())
        m_cells.push_back(leadIn(layout.chapters[size_t(chapter)].cells.front()));
    m_file = DVDOpenFile(m_disc.reader(), layout.titleSet, DVD_READ_TITLE_VOBS);
    if (!m_file) {
        *error = tr("The video files of title %1 do not open.").arg(title);
        return false;
    }
    // Cells that point past the end of the files would only give read errors later.
    const ssize_t fileSectors = DVDFileSize(m_file);
    for (const DvdSectorRange& cell : m_cells) {
        if (fileSectors <= 0 || cell.last >= uint64_t(fileSectors)) {
            *error = tr("Title %1 points past the end of its video files.").arg(title);
            return false;
        }
        m_cellStarts.push_back(m_totalSectors);
        m_totalSectors += int64_t(cell.last) - cell.first + 1;
    }
    auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
    if (!buffer) {
        *error = tr("Out of memory.");
        return false;
    }
    m_io = avio_alloc_context(buffer, kIoBufferSize, 0, this, &DvdTitleSource::readPacket,
                              nullptr, &DvdTitleSource::seek);
    if (!m_io) {
        av_free(buffer);
        *error = tr("Out of memory.");
        return false;
    }
    m_cache.resize(size_t(kIoBufferSize));
    findClockRestarts();
    return true;
}

QString DvdTitleSource::contentTitle(int content)
{
    switch (content) {
    case 2:
        return tr("Audio description");
    case 3:
        return tr("Director's commentary");
    case 4:
        return tr("Second director's commentary");
    default:
        return QString();
    }
}

// A title's chapters start where its programs do; a chapter of its own is one chapter from 0,
// under its number on the disc.
void DvdTitleSource::describe(const DvdTitleLayout& layout, int chapter)
{
    for (const DvdAudioStream& audio : layout.audio)
        m_tracks.push_back({ audio.streamId, DvdDisc::threeLetterLanguage(audio.language), contentTitle(audio.content) });
    if (chapter > 0) {
        m_chapters.push_back({ 0.0, tr("Chapter %1").arg(chapter) });
        return;
    }
    double start = 0.0;
    for (size_t k = 0; k < layout.chapters.size(); ++k) {
        m_chapters.push_back({ start, tr("Chapter %1").arg(k + 1) });
        start += layout.chapters[k].seconds;
    }
}

bool DvdTitleSource::diskSector(int64_t streamSector, uint32_t* sector, uint32_t* runLeft,
                                size_t* cellIndex) const
{
    if (streamSector < 0 || streamSector >= m_totalSectors)
        return false;
    const auto next = std::upper_bound(m_cellStarts.begin(), m_cellStarts.end(), streamSector);
    const size_t cell = size_t(next - m_cellStarts.begin()) - 1;
    const int64_t within = streamSector - m_cellStarts[cell];
    *sector = uint32_t(m_cells[cell].first + within);
    *runLeft = uint32_t(m_cells[cell].last - *sector + 1);
    *cellIndex = cell;
    return true;
}

DvdSectorRange DvdTitleSource::leadIn(const DvdSectorRange& cell)
{
    const uint32_t sectors = cell.last - cell.first + 1;
    uint32_t wanted = sectors;
    if (cell.seconds > kLeadInSeconds)
        wanted = uint32_t(std::ceil(sectors * kLeadInSeconds / cell.seconds));
    wanted = std::clamp<uint32_t>(wanted, 1, sectors);
    return DvdSectorRange{ cell.first, cell.first + wanted - 1, std::min(cell.seconds, kLeadInSeconds) };
}

bool DvdTitleSource::cellStartTime(uint32_t sector, int64_t* start)
{
    std::vector<uint8_t> pack(static_cast<size_t>(kSectorSize));
    if (DVDReadBlocks(m_file, int(sector), 1, pack.data()) != 1)
        return false;
    const uint8_t* nav = pack.data() + kPciOffset - 7;
    // A navigation pack: private stream 2 right after the system header, PCI first.
    if (nav[0] != 0 || nav[1] != 0 || nav[2] != 1 || nav[3] != 0xbf || nav[6] != 0x00)
        return false;
    pci_t pci;
    navRead_PCI(&pci, pack.data() + kPciOffset);
    *start = pci.pci_gi.vobu_s_ptm;
    return true;
}

// Authored titles often join cells whose clocks each start anew; the demuxer and everything
// after it expect one time line. Each cell is moved to start where the one before it ended.
void DvdTitleSource::findClockRestarts()
{
    m_cellShifts.assign(m_cells.size(), 0);
    int64_t previousStart = 0;
    bool previousKnown = false;
    for (size_t k = 0; k < m_cells.size(); ++k) {
        int64_t start = 0;
        const bool known = cellStartTime(m_cells[k].first, &start);
        if (k > 0)
            m_cellShifts[k] = m_cellShifts[k - 1];
        if (k > 0 && known && previousKnown) {
            const int64_t expected = previousStart + int64_t(m_cells[k - 1].seconds * kClock + 0.5);
            const int64_t gap = expected - start;
            if (gap > kRestartThreshold || gap < -kRestartThreshold)
                m_cellShifts[k] = m_cellShifts[k - 1] + gap;
        }
        // Compared in the cell's own clock: the shift before it does not count.
        if (known) {
            previousStart = start;
            previousKnown = true;
        } else {
            previousKnown = false;
        }
        m_shifted = m_shifted || m_cellShifts[k] != 0;
    }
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
        size_t cell = 0;
        if (!diskSector(streamSector, &sector, &runLeft, &cell))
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
        if (m_shifted && m_cellShifts[cell] != 0) {
            for (int i = 0; i < m_cacheCount; ++i)
                shiftPack(m_cache.data() + size_t(i) * kSectorSize, m_cellShifts[cell]);
        }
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
