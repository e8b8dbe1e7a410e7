/*
 * Walks the nested tables of DVD and Blu-ray structure files in their raw bytes and returns a
 * translated sentence for the first count or offset that does not fit the space around it, or an
 * empty string. The DVD checks of the manager and of a title set both sweep a list of table
 * pointers and both finish in the menu check, which passes each language's part to the program
 * chain check that title sets also use. The clip check bounds the file's sections before the entry
 * point check relies on them. No state is kept between calls; outcomes travel as strings, and
 * callers pass on the first that is not empty.
 */
#include "engine/discstructurecheck_p.h"

#include "engine/bytereader_p.h"

#include <algorithm>

namespace {

constexpr qint64 kSector = 2048;
constexpr qint64 kTableHeadSize = 8;        // entry count, reserved, end address
constexpr qint64 kTitleEntrySize = 12;
constexpr qint64 kProgramChainEntrySize = 8;
constexpr qint64 kMenuLanguageEntrySize = 8;
// The fixed part of a chain ends with four 2-byte offsets at 0xe4 to 0xea, and 0xea + 2 = 236.
constexpr qint64 kProgramChainSize = 236;
constexpr qint64 kCellPlaybackSize = 24;
constexpr qint64 kCellPositionSize = 4;
constexpr qint64 kPacketSize = 192;

// Where an IFO's fields are.
constexpr qint64 kManagerTitleSets = 0x3e;
constexpr qint64 kManagerTitleTable = 0xc4;
constexpr qint64 kManagerMenuTable = 0xc8;
constexpr qint64 kTitleSetChapterTable = 0xc8;
constexpr qint64 kTitleSetChainTable = 0xcc;
constexpr qint64 kTitleSetMenuTable = 0xd0;
// The last table pointer read from an IFO is at 0xe4 and ends at 0xe8, so a file of this size
// holds the head fields used below.
constexpr qint64 kIfoHeadSize = 0x100;

// Reads an unsigned field of 1, 2 or 4 bytes; a width other than 1 or 2 is read as 4. A field that
// does not lie in the data gives 0, the same as a stored zero, so callers need a range test of
// their own wherever the difference matters.
quint32 fieldAt(const QByteArray& data, qint64 offset, int width)
{
    ByteReader reader(data);
    reader.seek(offset);
    const quint32 value = width == 1 ? reader.u8() : width == 2 ? reader.u16() : reader.u32();
    return reader.ok() ? value : 0;
}

// The head of one of an IFO's tables: how many entries it lists and where it ends, in bytes
// of the file. An end past the file, or before the head itself, makes it unusable.
struct TableHead
{
    qint64 count = 0;
    qint64 end = 0;
    bool fits = false;
};

// An offset whose 8-byte head does not fit returns the default head, with count 0 and fits false.
// Callers test fits before they use count or end.
TableHead tableAt(const QByteArray& data, qint64 offset)
{
    TableHead head;
    if (offset < 0 || offset + kTableHeadSize > data.size())
        return head;
    head.count = fieldAt(data, offset, 2);
    // The stored address is relative to the table and names its last byte, hence the 1 added to
    // get the position just after it. A table at 2048 with 99 stored ends at 2148.
    head.end = offset + qint64(fieldAt(data, offset + 4, 4)) + 1;
    head.fits = head.end >= offset + kTableHeadSize && head.end <= data.size();
    return head;
}

// How many entries of entrySize the table's bytes hold after its head.
qint64 roomFor(const TableHead& head, qint64 offset, qint64 entrySize)
{
    // A table of 32 bytes has 24 after its head, which is room for two 12-byte titles; a partial
    // entry at the end does not count.
    return std::max<qint64>(0, (head.end - offset - kTableHeadSize) / entrySize);
}

// Where an IFO keeps the sector of each of its tables, and whether a table starts with the
// common head (count, reserved, end address) or with its end address alone.
struct TablePointer
{
    qint64 field;
    bool withHead;
};

// A table marked false has no count, so its end address is at its very start rather than 4 bytes
// in, and tableAt would misread it.
constexpr TablePointer kManagerTables[] = {
    { 0xc4, true }, { 0xc8, true }, { 0xcc, true }, { 0xd0, true }, { 0xd8, true }, { 0xdc, false },
};
constexpr TablePointer kTitleSetTables[] = {
    { 0xc8, true }, { 0xcc, true }, { 0xd0, true }, { 0xd4, true },
    { 0xd8, true }, { 0xdc, false }, { 0xe0, true }, { 0xe4, false },
};

// Every table the IFO points to, head and end, inside the file: the library reads each one
// by its own end address and, when one fails, frees what it read before twice.
template<size_t N>
bool tablesInside(const QByteArray& ifo, const TablePointer (&pointers)[N])
{
    for (const TablePointer& pointer : pointers) {
        // Pointers are sector numbers: 3 stands for byte 6144. The product is taken in 64 bits, as
        // a large 32-bit sector number times 2048 would not fit in 32. Zero means the IFO has no
        // such table and is not an error here; callers that require a table test for it
        // themselves.
        const qint64 offset = qint64(fieldAt(ifo, pointer.field, 4)) * kSector;
        if (offset == 0)
            continue;
        if (pointer.withHead ? !tableAt(ifo, offset).fits
                             : offset + 4 > ifo.size()
                                   || offset + qint64(fieldAt(ifo, offset, 4)) + 1 > ifo.size())
            return false;
    }
    return true;
}

} // namespace

int DiscStructureCheck::titleSetCount(const QByteArray& managerIfo)
{
    // The result can be 0 for a proper manager file too, in which case checkManagerIfo rejects its
    // first title, since no set number lies between 1 and 0.
    if (managerIfo.size() < kIfoHeadSize || !managerIfo.startsWith("DVDVIDEO-VMG"))
        return 0;
    return int(fieldAt(managerIfo, kManagerTitleSets, 2));
}

QString DiscStructureCheck::checkManagerIfo(const QByteArray& ifo)
{
    const QString name = QStringLiteral("VIDEO_TS.IFO");
    if (ifo.size() < kIfoHeadSize || !ifo.startsWith("DVDVIDEO-VMG"))
        return QString();
    const qint64 offset = qint64(fieldAt(ifo, kManagerTitleTable, 4)) * kSector;
    const TableHead titles = tableAt(ifo, offset);
    // Offset 0 has to be refused by itself: tableAt would take the first bytes of the IFO for a
    // table head.
    if (offset == 0 || !titles.fits)
        return tr("The title table of %1 runs past the end of the file.").arg(name);
    const qint64 room = roomFor(titles, offset, kTitleEntrySize);
    if (titles.count < 1)
        return tr("The title table of %1 lists no titles.").arg(name);
    // The count must be held against the room before the loop below, which steps through the
    // entries by that count.
    if (titles.count > room)
        return tr("The title table of %1 lists %2 titles but holds %3.")
            .arg(name)
            .arg(titles.count)
            .arg(room);
    if (!tablesInside(ifo, kManagerTables))
        return tr("A table of %1 runs past the end of the file.").arg(name);
    const int titleSets = titleSetCount(ifo);
    for (qint64 i = 0; i < titles.count; ++i) {
        const qint64 entry = offset + kTableHeadSize + i * kTitleEntrySize;
        // Byte 6 of a 12-byte entry is the title set and byte 7 the title's number within it. Both
        // count from 1, so 0 is refused in either.
        const int titleSet = int(fieldAt(ifo, entry + 6, 1));
        const int number = int(fieldAt(ifo, entry + 7, 1));
        if (titleSet < 1 || titleSet > titleSets || number < 1)
            return tr("Title %1 of %2 names title set %3, which the disc does not have.")
                .arg(i + 1)
                .arg(name)
                .arg(titleSet);
    }
    return checkMenuTables(name, ifo, qint64(fieldAt(ifo, kManagerMenuTable, 4)) * kSector);
}

QString DiscStructureCheck::checkTitleSetIfo(const QString& name, const QByteArray& ifo)
{
    if (ifo.size() < kIfoHeadSize || !ifo.startsWith("DVDVIDEO-VTS"))
        return QString();
    // This sweep lets absent tables pass, so the chapter and program chain tables, which a title
    // set must have, are tested for offset 0 again further on.
    if (!tablesInside(ifo, kTitleSetTables))
        return tr("A table of %1 runs past the end of the file.").arg(name);
    const QString chapters
        = checkChapterTable(name, ifo, qint64(fieldAt(ifo, kTitleSetChapterTable, 4)) * kSector);
    if (!chapters.isEmpty())
        return chapters;
    const qint64 chains = qint64(fieldAt(ifo, kTitleSetChainTable, 4)) * kSector;
    // checkProgramChainTable has no test for offset 0 and would read the file's own head as the
    // table.
    if (chains == 0)
        return tr("%1 has no program chain table.").arg(name);
    const QString table = checkProgramChainTable(name, tr("program chain table"), ifo, chains);
    if (!table.isEmpty())
        return table;
    return checkMenuTables(name, ifo, qint64(fieldAt(ifo, kTitleSetMenuTable, 4)) * kSector);
}

QString DiscStructureCheck::checkChapterTable(const QString& name, const QByteArray& ifo,
                                              qint64 offset)
{
    if (offset == 0)
        return tr("%1 has no chapter table.").arg(name);
    const TableHead head = tableAt(ifo, offset);
    if (!head.fits)
        return tr("The chapter table of %1 runs past the end of the file.").arg(name);
    // After the head comes one 4-byte offset per title, so a table of 28 bytes has room for five
    // titles.
    const qint64 room = (head.end - offset - kTableHeadSize) / 4;
    if (head.count < 1 || head.count > room)
        return tr("The chapter table of %1 lists %2 titles but holds %3.")
            .arg(name)
            .arg(head.count)
            .arg(std::max<qint64>(0, room));
    for (qint64 i = 0; i < head.count; ++i) {
        const qint64 start = fieldAt(ifo, offset + kTableHeadSize + i * 4, 4);
        // Offsets count from the table's start. With two titles the offset list ends at 8 + 2 * 4
        // = 16, so a smaller start would point back into the head or the list. The 4 bytes at the
        // start must also lie before the table's end.
        if (start < kTableHeadSize + head.count * 4 || offset + start + 4 > head.end)
            return tr("The chapters of title %1 in %2 lie outside their table.")
                .arg(i + 1)
                .arg(name);
    }
    return QString();
}

// Serves both the title set's own chain table and the one inside each menu language. The offsets
// of the chains count from the given offset, and the table text only names the place in the
// messages.
QString DiscStructureCheck::checkProgramChainTable(const QString& name, const QString& table,
                                                   const QByteArray& ifo, qint64 offset)
{
    const TableHead head = tableAt(ifo, offset);
    if (!head.fits)
        return tr("The %1 of %2 runs past the end of the file.").arg(table, name);
    const qint64 room = roomFor(head, offset, kProgramChainEntrySize);
    if (head.count < 1 || head.count > room)
        return tr("%1 claims %2 program chains but holds %3.")
            .arg(name)
            .arg(head.count)
            .arg(room);
    for (qint64 i = 0; i < head.count; ++i) {
        // The chain's offset is in the last 4 bytes of its 8-byte entry. Everything inside the
        // chain is then measured against the bytes left from its start to the end of this table,
        // not to the end of the file.
        const qint64 start
            = offset + fieldAt(ifo, offset + kTableHeadSize + i * kProgramChainEntrySize + 4, 4);
        const qint64 available = head.end - start;
        // A chain may not begin inside the entry list, and its 236 fixed bytes must be there
        // before the counts and offsets in them mean anything.
        const bool headFits = start >= offset + kTableHeadSize + head.count * kProgramChainEntrySize
                              && available >= kProgramChainSize;
        bool partsFit = headFits;
        if (headFits) {
            const qint64 programs = fieldAt(ifo, start + 2, 1);
            const qint64 cells = fieldAt(ifo, start + 3, 1);
            const qint64 programMap = fieldAt(ifo, start + 0xe6, 2);
            const qint64 cellPlayback = fieldAt(ifo, start + 0xe8, 2);
            const qint64 cellPosition = fieldAt(ifo, start + 0xea, 2);
            const qint64 commands = fieldAt(ifo, start + 0xe4, 2);
            // Offsets here count from the chain's start, and a part may be missing only when its
            // count is 0. With 2 programs and 3 cells, a program map at 236 ends at 238, cell
            // playback at 240 ends at 312 and cell positions at 312 end at 324, so 324 bytes must
            // be available. More programs than cells is refused as well.
            partsFit = (programs == 0 || (programMap != 0 && programMap + programs <= available))
                       && (cells == 0
                           || (cellPlayback != 0 && cellPlayback + cells * kCellPlaybackSize <= available
                               && cellPosition != 0
                               && cellPosition + cells * kCellPositionSize <= available))
                       && (commands == 0 || commands + kTableHeadSize <= available)
                       && programs <= cells;
            // partsFit already assures that the 8-byte command head is inside the chain, so its
            // three counts and end address can be read.
            if (partsFit && commands != 0) {
                const qint64 listed = qint64(fieldAt(ifo, start + commands, 2))
                                      + fieldAt(ifo, start + commands + 2, 2)
                                      + fieldAt(ifo, start + commands + 4, 2);
                const qint64 commandsEnd = fieldAt(ifo, start + commands + 6, 2) + 1;
                // Commands take 8 bytes each. Counts of 1, 2 and 0 need 8 + 3 * 8 = 32 bytes, so
                // the stored end address must be 31 or more, and the command table as a whole must
                // still end within the chain.
                partsFit = kTableHeadSize + listed * 8 <= commandsEnd
                           && commands + commandsEnd <= available;
            }
        }
        if (!partsFit)
            return tr("Program chain %1 of %2 does not fit in its %3.")
                .arg(i + 1)
                .arg(name, table);
    }
    return QString();
}

QString DiscStructureCheck::checkMenuTables(const QString& name, const QByteArray& ifo,
                                            qint64 offset)
{
    if (offset == 0)
        return QString();   // a disc without menus
    const TableHead head = tableAt(ifo, offset);
    if (!head.fits)
        return tr("The menu table of %1 runs past the end of the file.").arg(name);
    const qint64 room = roomFor(head, offset, kMenuLanguageEntrySize);
    if (head.count < 1 || head.count > room)
        return tr("The menu table of %1 lists %2 languages but holds %3.")
            .arg(name)
            .arg(head.count)
            .arg(room);
    for (qint64 i = 0; i < head.count; ++i) {
        const qint64 start
            = offset + fieldAt(ifo, offset + kTableHeadSize + i * kMenuLanguageEntrySize + 4, 4);
        // A language's part must start after the list of languages and before the menu table's
        // end; it is itself a program chain table with a head of its own.
        if (start < offset + kTableHeadSize + head.count * kMenuLanguageEntrySize || start >= head.end)
            return tr("The menus of language %1 in %2 lie outside their table.").arg(i + 1).arg(name);
        const QString chains = checkProgramChainTable(name, tr("menu table"), ifo, start);
        if (!chains.isEmpty())
            return chains;
        // The chain check holds the inner table only to the end of the file, so its end is
        // compared with the surrounding menu table here.
        if (tableAt(ifo, start).end > head.end)
            return tr("The menus of language %1 in %2 lie outside their table.").arg(i + 1).arg(name);
    }
    return QString();
}

// ---- Blu-ray ------------------------------------------------------------------------------

namespace {

constexpr qint64 kPlaylistStart = 8;
constexpr qint64 kPlaylistMarkStart = 12;
constexpr qint64 kPlaylistHeadSize = 20;
constexpr qint64 kPlayItemMinimumSize = 20;
constexpr qint64 kMarkSize = 14;
// The packet count at 56 is 4 bytes wide, which makes 60.
constexpr qint64 kClipInfoHeadSize = 60;   // through the clip's packet count
constexpr qint64 kClipInfoStart = 40;
constexpr qint64 kSequenceStart = 8;
constexpr qint64 kCpiStart = 16;
constexpr qint64 kClipMarkStart = 20;
constexpr qint64 kEntryMapHeadSize = 2;
constexpr qint64 kEntryMapStreamSize = 12;
constexpr qint64 kClipPackets = 56;

bool isStructureFile(const QByteArray& data, const char* kind, qint64 headSize)
{
    // The size test goes along with the kind so that fields in the head can be read afterwards
    // without a range test.
    return data.size() >= headSize && data.startsWith(kind);
}

} // namespace

// Where the play list section lies, when the file is whole enough to hold it.
bool playListSection(const QByteArray& mpls, qint64* start, qint64* end)
{
    // A file refused here leaves start and end untouched; one refused by the last test has them
    // set to values that must not be used.
    if (!isStructureFile(mpls, "MPLS", kPlaylistHeadSize))
        return false;
    *start = fieldAt(mpls, kPlaylistStart, 4);
    *end = *start + 4 + qint64(fieldAt(mpls, *start, 4));
    // The section opens with a 4-byte length that does not count itself: a start of 58 and a
    // length of 86 give an end of 148. Ten bytes must be present because the item count is at 6
    // and the first play item at 10.
    return *start >= kPlaylistHeadSize && *start + 10 <= mpls.size() && *end <= mpls.size()
           && *end >= *start + 10;
}

QString DiscStructureCheck::checkPlaylist(const QString& name, const QByteArray& mpls)
{
    // A play list that starts past the end is an address the library follows blindly; one
    // that starts inside and runs past the end (with the marks after it) is a file cut short,
    // which it refuses by itself.
    if (isStructureFile(mpls, "MPLS", kPlaylistHeadSize)
        && qint64(fieldAt(mpls, kPlaylistStart, 4)) > mpls.size())
        return tr("The playlist %1 points past its own end.").arg(name);
    qint64 start = 0;
    qint64 end = 0;
    if (!playListSection(mpls, &start, &end))
        return QString();
    const qint64 items = fieldAt(mpls, start + 6, 2);
    if (items == 0)
        return tr("The playlist %1 has no play items.").arg(name);
    qint64 at = start + 10;
    for (qint64 i = 0; i < items; ++i) {
        // An item's length leaves out its own 2 bytes, so the minimum of 20 is compared as 18 and
        // the step to the next item is 2 + itemLength. When item i does not fit, i is also the
        // number of items that did, which the message reports.
        const qint64 itemLength = fieldAt(mpls, at, 2);
        if (at + 2 > end || itemLength < kPlayItemMinimumSize - 2 || at + 2 + itemLength > end)
            return tr("The playlist %1 lists %2 play items but holds %3.")
                .arg(name)
                .arg(items)
                .arg(i);
        at += 2 + itemLength;
    }
    const qint64 marks = fieldAt(mpls, kPlaylistMarkStart, 4);
    const qint64 marksLength = fieldAt(mpls, marks, 4);
    // A playlist with no mark section, or with one cut off by the end of the file, is accepted at
    // this point; its play items have already passed.
    if (marks == 0 || marks + 6 > mpls.size() || marks + 4 + marksLength > mpls.size())
        return QString();
    const qint64 markCount = fieldAt(mpls, marks + 4, 2);
    // The section's length includes the 2 bytes of the count, so three marks need 2 + 3 * 14 = 44.
    if (2 + markCount * kMarkSize > marksLength)
        return tr("The playlist %1 lists more marks than it holds.").arg(name);
    // Each mark names the play item it lies in; the library looks that item up unchecked.
    for (qint64 i = 0; i < markCount; ++i) {
        // Play items are numbered from 0, so with 4 items the highest valid number is 3.
        if (fieldAt(mpls, marks + 6 + i * kMarkSize + 2, 2) >= items)
            return tr("A mark of the playlist %1 lies in a play item it does not have.").arg(name);
    }
    return QString();
}

QString DiscStructureCheck::checkClipInfo(const QString& name, const QByteArray& clpi,
                                          qint64 streamFileSize)
{
    if (!isStructureFile(clpi, "HDMV", kClipInfoHeadSize))
        return QString();
    // The sequence, program, entry point and mark sections: players seek through them.
    for (qint64 field = kSequenceStart; field <= kClipMarkStart; field += 4) {
        // The fields at 8, 12, 16 and 20 each hold a section's byte position, and each section
        // begins with a 4-byte length that excludes itself. A zero is passed over here, but for
        // the entry point section checkEntryPoints turns it into an error.
        const qint64 section = fieldAt(clpi, field, 4);
        if (section == 0)
            continue;
        if (section < kClipInfoStart || section + 4 > clpi.size()
            || section + 4 + qint64(fieldAt(clpi, section, 4)) > clpi.size())
            return tr("A section of the clip information %1 runs past the end of the file.")
                .arg(name);
    }
    const qint64 packets = fieldAt(clpi, kClipPackets, 4);
    // 1000 packets need a stream file of at least 192000 bytes; a larger file is accepted. A
    // negative size skips the comparison.
    if (streamFileSize >= 0 && packets * kPacketSize > streamFileSize)
        return tr("The clip information %1 counts %2 packets, more than its stream file's %3.")
            .arg(name)
            .arg(packets)
            .arg(streamFileSize / kPacketSize);
    // Must come after the section loop, which has established that the entry point section ends
    // inside the file.
    return checkEntryPoints(name, clpi, packets);
}

// The entry point map: per stream, coarse entries that point into its fine entries, every
// one naming a packet of the clip.
QString DiscStructureCheck::checkEntryPoints(const QString& name, const QByteArray& clpi,
                                             qint64 packets)
{
    const qint64 cpi = fieldAt(clpi, kCpiStart, 4);
    const qint64 cpiLength = cpi == 0 ? 0 : fieldAt(clpi, cpi, 4);
    const QString missing = tr("The clip information %1 has no usable entry point map.").arg(name);
    // The least length covers 2 bytes before the map and the map's own 2-byte head. An absent
    // section has length 0 and ends here too.
    if (cpiLength < 2 + kEntryMapHeadSize)
        return missing;
    const qint64 cpiEnd = cpi + 4 + cpiLength;
    // Skips the section's length and the 2 bytes after it. The offsets in the stream entries count
    // from this position, not from the start of the section.
    const qint64 map = cpi + 4 + 2;
    const qint64 streams = fieldAt(clpi, map + 1, 1);
    if (streams < 1 || map + kEntryMapHeadSize + streams * kEntryMapStreamSize > cpiEnd)
        return missing;
    for (qint64 i = 0; i < streams; ++i) {
        const qint64 entry = map + kEntryMapHeadSize + i * kEntryMapStreamSize;
        // Joins bytes 2 to 7 of the stream entry into 48 bits, because the counts cross byte
        // borders: the low 18 bits are the fine count and the 16 above them the coarse count. A
        // value of 0x80005 gives 2 coarse and 5 fine entries.
        const quint64 packed = (quint64(fieldAt(clpi, entry + 2, 2)) << 32) | fieldAt(clpi, entry + 4, 4);
        const qint64 coarse = qint64((packed >> 18) & 0xffff);
        const qint64 fine = qint64(packed & 0x3ffff);
        const qint64 table = map + fieldAt(clpi, entry + 8, 4);
        // The fine table's offset is the first field of the stream's own table and counts from
        // there. With 2 coarse entries of 8 bytes it can start no earlier than 4 + 16 = 20, and 5
        // fine entries then take another 20 bytes.
        const qint64 fineTable = table + fieldAt(clpi, table, 4);
        if (coarse < 1 || fine < 1 || table + 4 + coarse * 8 > cpiEnd || fineTable + fine * 4 > cpiEnd
            || fineTable < table + 4 + coarse * 8)
            return tr("The entry point map of %1 lists more entries than it holds.").arg(name);
        for (qint64 c = 0; c < coarse; ++c) {
            // The upper 18 bits of a coarse entry's first word are the index of a fine entry,
            // counted from 0; the lower 14 bits are dropped.
            const qint64 fineId = fieldAt(clpi, table + 4 + c * 8, 4) >> 14;
            const qint64 packet = fieldAt(clpi, table + 4 + c * 8 + 4, 4);
            // A clip that counts 0 packets is treated as having one, so an entry naming packet 0
            // still passes.
            if (fineId >= fine || packet >= std::max<qint64>(packets, 1))
                return tr("The entry point map of %1 points past its entries or its packets.")
                    .arg(name);
        }
    }
    return QString();
}
