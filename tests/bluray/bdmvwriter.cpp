/*
 * Builds a BDMV folder tree around existing transport streams, serialising each binary table by
 * hand as big-endian bytes. writeDisc drives it: every clip is padded and scanned for timestamps,
 * and the resulting in and out times go both into its clip information and into a table keyed by
 * clip number. Playlists are built afterwards because they look their times up in that table. The
 * index and movie objects come last and are tied together by position: title t starts object t,
 * which plays the t-th playlist. Clip times are in 45 kHz ticks, half the 90 kHz PTS rate.
 */
#include "bdmvwriter.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

// An aligned unit is 32 source packets: 32 * 192 = 6144. alignedUnits relies on this exact
// multiple to finish its padding loop.
constexpr int kUnit = 6144;
// A source packet is a 4-byte prefix followed by a 188-byte transport packet, hence the "+ 4"
// wherever packets are parsed.
constexpr int kPacket = 192;

// Append-only big-endian buffer. Section lengths and addresses are unknown until the content is
// written, so callers append a zero placeholder, remember its offset, and overwrite it later with
// patch16 or patch32.
class Bytes
{
public:
    // Keeps only the low eight bits, which lets u16 and u32 pass shifted values without masking:
    // u16(0x1234) appends 0x12, then 0x34.
    void u8(quint32 v) { m_data.append(char(v & 0xff)); }
    void u16(quint32 v) { u8(v >> 8); u8(v); }
    void u32(quint32 v) { u16(v >> 16); u16(v); }
    // Always appends exactly size bytes, cutting longer text and zero-filling shorter text, so the
    // fixed-width fields after it keep their offsets.
    void text(const QByteArray& t, int size)
    {
        QByteArray field = t.left(size);
        field.append(QByteArray(size - field.size(), '\0'));
        m_data.append(field);
    }
    void zeros(int count) { m_data.append(QByteArray(count, '\0')); }
    void append(const QByteArray& other) { m_data.append(other); }
    int size() const { return int(m_data.size()); }
    // Overwrites in place without growing the buffer; the four bytes at this offset must already
    // have been appended.
    void patch32(int at, quint32 v)
    {
        for (int i = 0; i < 4; ++i)
            m_data[at + i] = char((v >> (24 - 8 * i)) & 0xff);
    }
    void patch16(int at, quint32 v)
    {
        m_data[at] = char((v >> 8) & 0xff);
        m_data[at + 1] = char(v & 0xff);
    }
    const QByteArray& data() const { return m_data; }

private:
    QByteArray m_data;
};

// Together with isVideo this selects the attribute layout of a stream. The two sets must stay
// disjoint, and a coding type in neither gets the layout that starts with a language.
bool isAudio(int coding)
{
    return coding == 0x80 || coding == 0x81 || coding == 0x82 || coding == 0x83
           || coding == 0x84 || coding == 0x85 || coding == 0x86;
}

bool isVideo(int coding)
{
    return coding == 0x01 || coding == 0x02 || coding == 0x1b || coding == 0xea;
}

bool writeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write does not leave a truncated file under the final name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

// Five-digit name shared by the files on disk and the clip reference inside playlists: 7 becomes
// "00007". Numbers must stay below 100000, since longer ones are not shortened here but are cut to
// five characters in the play item.
QByteArray clipId(int number)
{
    return QByteArray::number(number).rightJustified(5, '0');
}

// One stream entry of a playlist's stream table: where the stream is, then its attributes.
void writeStreamEntry(Bytes& out, const BdmvWriter::Stream& stream)
{
    // Counts the bytes up to the next length field: 1 + 2 + 6. The 5 below likewise covers the
    // coding type plus four attribute bytes, so each branch must write exactly four.
    out.u8(9);
    out.u8(1);             // in the play item's own clip
    out.u16(quint32(stream.pid));
    out.zeros(6);
    out.u8(5);
    out.u8(quint32(stream.codingType));
    if (isVideo(stream.codingType)) {
        out.u8(0x63);      // 1080i, 25 Hz-ish; nothing reads it here
        out.zeros(3);
    } else if (isAudio(stream.codingType)) {
        out.u8(0x31);      // stereo, 48 kHz
        out.text(stream.language, 3);
    } else {
        out.text(stream.language, 3);
        out.zeros(1);
    }
}

// Seconds on a playlist's time line as times of the play items' clips.
QList<BdmvWriter::Mark> marksOf(const QList<double>& seconds, const QList<quint32>& inTimes,
                                const QList<quint32>& outTimes)
{
    QList<BdmvWriter::Mark> marks;
    for (double at : seconds) {
        // Rounds to the nearest tick. For example, with two items of 450000 ticks (10 s) each, 12
        // s gives 540000; the first item's length is subtracted, leaving 90000, and the mark lands
        // on item 1 at its in time plus 90000.
        quint32 ticks = quint32(at * 45000.0 + 0.5);
        for (int i = 0; i < inTimes.size(); ++i) {
            const quint32 length = outTimes.at(i) - inTimes.at(i);
            // A time exactly on a boundary belongs to the start of the next item. The last item
            // takes whatever remains, even beyond its out time, so no mark is dropped while there
            // is at least one item.
            if (ticks < length || i + 1 == inTimes.size()) {
                marks.append({ i, inTimes.at(i) + ticks });
                break;
            }
            ticks -= length;
        }
    }
    return marks;
}

} // namespace

QByteArray BdmvWriter::indexBytes(int titleCount)
{
    Bytes out;
    out.text("INDX", 4);
    out.text("0200", 4);
    // Absolute offset of the index table: 40 header bytes plus 4 + 34 of application info. It is
    // fixed by hand, so changing the size of anything before the table means changing this too.
    out.u32(78);           // indexes
    out.u32(0);            // no extension data
    out.zeros(24);
    out.u32(34);           // application info
    out.zeros(34);
    const int lengthAt = out.size();
    out.u32(0);
    // First play and top menu: HDMV movie objects 0.
    for (int i = 0; i < 2; ++i) {
        out.u32(0x40000000);
        out.u16(0);
        out.u16(0);
        out.u32(0);
    }
    out.u16(quint32(titleCount));
    for (int t = 0; t < titleCount; ++t) {
        out.u32(0x40000000);
        out.u16(0);
        // The title's movie object number. It matches because movieObjectBytes emits one object
        // per playlist in the same order.
        out.u16(quint32(t));
        out.u32(0);
    }
    // Lengths exclude their own field, hence the 4. Two titles give 24 + 2 + 2 * 12 = 50.
    out.patch32(lengthAt, quint32(out.size() - lengthAt - 4));
    return out.data();
}

QByteArray BdmvWriter::movieObjectBytes(const QList<int>& playlists)
{
    Bytes out;
    out.text("MOBJ", 4);
    out.text("0200", 4);
    out.u32(0);
    out.zeros(28);
    const int lengthAt = out.size();
    out.u32(0);
    out.u32(0);
    out.u16(quint32(playlists.size()));
    for (int playlist : playlists) {
        out.u16(0);
        // The number of commands in this object; each command is 12 bytes, four of opcode and two
        // 32-bit operands.
        out.u16(1);
        // PlayPL <playlist>: one operand, an immediate value.
        out.u8(0x22);
        out.u8(0x80);
        out.u8(0);
        out.u8(0);
        out.u32(quint32(playlist));
        out.u32(0);
    }
    out.patch32(lengthAt, quint32(out.size() - lengthAt - 4));
    return out.data();
}

QByteArray BdmvWriter::playlistBytes(const QList<QByteArray>& clipIds,
                                     const QList<quint32>& inTimes,
                                     const QList<quint32>& outTimes,
                                     const QList<Stream>& streams,
                                     const QList<Mark>& marks)
{
    Bytes out;
    out.text("MPLS", 4);
    out.text("0200", 4);
    const int listPosAt = out.size();
    out.u32(0);
    const int markPosAt = out.size();
    out.u32(0);
    out.u32(0);            // no extension data
    out.zeros(20);
    // Application info: a sequential movie playlist.
    out.u32(14);
    out.u8(0);
    out.u8(1);
    out.u16(0);
    out.zeros(8);
    out.u16(0x4000);       // random access allowed

    out.patch32(listPosAt, quint32(out.size()));
    const int listLengthAt = out.size();
    out.u32(0);
    out.u16(0);
    out.u16(quint32(clipIds.size()));
    out.u16(0);            // no sub-paths
    for (int i = 0; i < clipIds.size(); ++i) {
        const int itemLengthAt = out.size();
        out.u16(0);
        out.text(clipIds.at(i), 5);
        out.text("M2TS", 4);
        out.u16(0x0001);   // single angle, connection condition 1
        out.u8(0);         // STC id
        out.u32(inTimes.at(i));
        out.u32(outTimes.at(i));
        out.zeros(8);      // user operation mask
        out.u8(0x80);
        out.u8(0);         // no still
        out.u16(0);

        // Streams that are neither video, audio nor 0x90 are left out of both the counts and the
        // entries, which keeps the two in agreement.
        int video = 0, audio = 0, pg = 0;
        for (const Stream& s : streams) {
            if (isVideo(s.codingType))
                ++video;
            else if (isAudio(s.codingType))
                ++audio;
            else if (s.codingType == 0x90)
                ++pg;
        }
        const int stnLengthAt = out.size();
        out.u16(0);
        out.u16(0);
        out.u8(quint32(video));
        out.u8(quint32(audio));
        out.u8(quint32(pg));
        out.u8(0);
        out.u8(0);
        out.u8(0);
        out.u8(0);
        out.u8(0);
        out.zeros(4);
        // Entries carry no group marker of their own; a reader divides them by the counts above.
        // They must therefore be written in the order of those counts, whatever the order of the
        // list.
        for (const Stream& s : streams)
            if (isVideo(s.codingType))
                writeStreamEntry(out, s);
        for (const Stream& s : streams)
            if (isAudio(s.codingType))
                writeStreamEntry(out, s);
        for (const Stream& s : streams)
            if (s.codingType == 0x90)
                writeStreamEntry(out, s);
        // The stream table is nested in the play item, and both lengths run to the current end.
        // With two streams the table length is 14 + 2 * 16 = 46 and the item length 32 + 2 + 46 =
        // 80.
        out.patch16(stnLengthAt, quint32(out.size() - stnLengthAt - 2));
        out.patch16(itemLengthAt, quint32(out.size() - itemLengthAt - 2));
    }
    out.patch32(listLengthAt, quint32(out.size() - listLengthAt - 4));

    // Entry marks: the ones given, else one at the start of every play item.
    QList<Mark> entries = marks;
    if (entries.isEmpty()) {
        for (int i = 0; i < clipIds.size(); ++i)
            entries.append({ i, inTimes.at(i) });
    }
    out.patch32(markPosAt, quint32(out.size()));
    // Two bytes for the count plus 14 per mark; this length is computed ahead rather than patched,
    // so it must follow any change to the mark layout below.
    out.u32(quint32(2 + 14 * entries.size()));
    out.u16(quint32(entries.size()));
    for (const Mark& mark : entries) {
        out.u8(0);
        out.u8(1);
        out.u16(quint32(mark.playItem));
        out.u32(mark.time45);
        out.u16(0xffff);
        out.u32(0);
    }
    return out.data();
}

QByteArray BdmvWriter::clipInfoBytes(quint32 sourcePackets, quint32 inTime, quint32 outTime,
                                     const QList<Stream>& streams,
                                     const QList<EntryPoint>& entryPoints, int entryPid)
{
    Bytes out;
    out.text("HDMV", 4);
    out.text("0200", 4);
    const int headerAt = out.size();
    // Five 32-bit addresses. The first four are patched at headerAt, +4, +8 and +12 as each
    // section begins; the extension address stays zero.
    out.zeros(20);         // sequence, program, CPI, clip mark, extension addresses
    out.zeros(12);

    // Clip info: a main transport stream of a movie.
    const int clipLengthAt = out.size();
    out.u32(0);
    out.u16(0);
    out.u8(1);
    out.u8(1);
    out.u32(0);
    out.u32(48000000);
    out.u32(sourcePackets);
    out.zeros(128);
    out.u16(0);            // no transport type info
    out.patch32(clipLengthAt, quint32(out.size() - clipLengthAt - 4));

    out.patch32(headerAt, quint32(out.size()));
    const int sequenceAt = out.size();
    out.u32(0);
    out.u8(0);
    out.u8(1);             // one ATC sequence
    out.u32(0);
    out.u8(1);             // holding one STC sequence
    out.u8(0);
    out.u16(quint32(streams.isEmpty() ? 0x1011 : streams.first().pid));
    out.u32(0);
    out.u32(inTime);
    out.u32(outTime);
    out.patch32(sequenceAt, quint32(out.size() - sequenceAt - 4));

    out.patch32(headerAt + 4, quint32(out.size()));
    const int programAt = out.size();
    out.u32(0);
    out.u8(0);
    out.u8(1);
    out.u32(0);
    out.u16(0x0100);
    out.u8(quint32(streams.size()));
    out.u8(0);
    for (const Stream& s : streams) {
        out.u16(quint32(s.pid));
        out.u8(21);
        const int attributesAt = out.size();
        out.u8(quint32(s.codingType));
        if (isVideo(s.codingType)) {
            out.u8(0x63);
            out.u8(0x30);
            out.zeros(2);
        } else if (isAudio(s.codingType)) {
            out.u8(0x31);
            out.text(s.language, 3);
        } else {
            out.text(s.language, 3);
            out.zeros(1);
        }
        // Pads the attributes to the 21 bytes announced above. Every branch uses 5 including the
        // coding type, leaving 16 zeros.
        out.zeros(21 - (out.size() - attributesAt));
    }
    out.patch32(programAt, quint32(out.size() - programAt - 4));

    // The entry point map: players seek through it. One coarse entry per fine entry keeps
    // every lookup inside its own entry.
    out.patch32(headerAt + 8, quint32(out.size()));
    const int cpiAt = out.size();
    out.u32(0);
    out.u16(0x0001);       // an EP map
    const int mapAt = out.size();
    out.u8(0);
    out.u8(1);             // one stream PID
    const quint32 count = quint32(entryPoints.size());
    out.u16(quint32(entryPid));
    // 10 reserved bits, stream type 1 (video), coarse count (16 bits), fine count (18 bits)
    const quint64 packed = (quint64(1) << 34) | (quint64(count & 0xffff) << 18) | (count & 0x3ffff);
    // The 48 packed bits go out as 16 and then 32. A count of 3 gives 0x0004 followed by
    // 0x000C0003: type 1 at bit 34, 3 at bit 18, and 3 in the low bits.
    out.u16(quint32(packed >> 32));
    out.u32(quint32(packed & 0xffffffffu));
    const int startAt = out.size();
    out.u32(0);
    // Relative to the start of the map, not of the file: 14 with a single stream PID.
    out.patch32(startAt, quint32(out.size() - mapAt));
    const int streamAt = out.size();
    out.u32(4 + 8 * count);   // fine entries follow the coarse ones
    // A coarse entry holds the index of its fine entry, the upper 14 bits of the time and the full
    // packet number. Time 1000000 gives 1000000 >> 18 = 3.
    for (quint32 i = 0; i < count; ++i) {
        const EntryPoint& e = entryPoints.at(int(i));
        out.u32((i << 14) | ((e.pts45 >> 18) & 0x3fff));
        out.u32(e.packet);
    }
    Q_ASSERT(out.size() - streamAt == int(4 + 8 * count));
    // Fine entries keep time bits 8 to 18 and the low 17 packet bits. Time 1000000 gives 3906 &
    // 0x7ff = 1858. Bit 18 is present in both tables, and the lowest eight bits are lost, so times
    // are accurate to 256 ticks.
    for (const EntryPoint& e : entryPoints)
        out.u32((((e.pts45 >> 8) & 0x7ff) << 17) | (e.packet & 0x1ffff));
    out.patch32(cpiAt, quint32(out.size() - cpiAt - 4));
    out.patch32(headerAt + 12, quint32(out.size()));
    out.u32(0);
    return out.data();
}

QByteArray BdmvWriter::alignedUnits(const QByteArray& m2ts)
{
    QByteArray out = m2ts;
    // Drops a trailing partial packet, so that the padding starts on a packet boundary.
    out.truncate(out.size() - out.size() % kPacket);
    // A null transport packet, PID 0x1fff, which demultiplexers discard. Input of 40 packets gets
    // 24 of these to reach 64, or two units; empty input stays empty.
    QByteArray null(kPacket, char(0xff));
    null[0] = 0;
    null[1] = 0;
    null[2] = 0;
    null[3] = 0;
    null[4] = 0x47;
    null[5] = 0x1f;
    null[6] = char(0xff);
    null[7] = 0x10;
    while (out.size() % kUnit != 0)
        out.append(null);
    return out;
}

// Returns the smallest 90 kHz PTS among the listed streams, or -1 if none is found. The whole file
// is scanned because streams are interleaved and video frames may be stored out of display order.
qint64 BdmvWriter::firstPts(const QByteArray& m2ts, const QList<Stream>& streams)
{
    qint64 first = -1;
    for (qsizetype at = 0; at + kPacket <= m2ts.size(); at += kPacket) {
        const auto* p = reinterpret_cast<const uchar*>(m2ts.constData() + at + 4);
        if (p[0] != 0x47 || !(p[1] & 0x40))
            continue;
        const int pid = ((p[1] & 0x1f) << 8) | p[2];
        bool listed = false;
        for (const Stream& s : streams)
            listed = listed || s.pid == pid;
        if (!listed)
            continue;
        int offset = 4;
        if (p[3] & 0x20)
            offset += 1 + p[4];
        // Nine fixed PES header bytes plus five of PTS must fit in this packet; a header split
        // across packets is skipped.
        if (offset + 14 > 188)
            continue;
        const uchar* pes = p + offset;
        if (pes[0] != 0 || pes[1] != 0 || pes[2] != 1 || !(pes[7] & 0x80))
            continue;
        const uchar* t = pes + 9;
        // The 33-bit PTS is stored as 3, 15 and 15 bits, each group followed by a marker bit that
        // is masked or shifted away. Bytes 0x21 0x00 0x05 0xBF 0x21 give 65536 + 24448 + 16 =
        // 90000, one second.
        const qint64 pts = (qint64(t[0] & 0x0e) << 29) | (qint64(t[1]) << 22)
                           | (qint64(t[2] & 0xfe) << 14) | (qint64(t[3]) << 7) | (t[4] >> 1);
        if (first < 0 || pts < first)
            first = pts;
    }
    return first;
}

QList<BdmvWriter::EntryPoint> BdmvWriter::entryPoints(const QByteArray& m2ts, int pid)
{
    QList<EntryPoint> points;
    for (qsizetype at = 0; at + kPacket <= m2ts.size(); at += kPacket) {
        const auto* p = reinterpret_cast<const uchar*>(m2ts.constData() + at + 4);
        if (p[0] != 0x47 || !(p[1] & 0x40) || (((p[1] & 0x1f) << 8) | p[2]) != pid)
            continue;
        const bool randomAccess = (p[3] & 0x20) && p[4] > 0 && (p[5] & 0x40);
        // The first timestamped packet of the PID is accepted even without the random access flag,
        // so a stream that never sets the flag still gets one entry point.
        if (!randomAccess && !points.isEmpty())
            continue;
        int offset = 4;
        if (p[3] & 0x20)
            offset += 1 + p[4];
        if (offset + 14 > 188)
            continue;
        const uchar* pes = p + offset;
        if (pes[0] != 0 || pes[1] != 0 || pes[2] != 1 || !(pes[7] & 0x80))
            continue;
        const uchar* t = pes + 9;
        const qint64 pts = (qint64(t[0] & 0x0e) << 29) | (qint64(t[1]) << 22)
                           | (qint64(t[2] & 0xfe) << 14) | (qint64(t[3]) << 7) | (t[4] >> 1);
        // Packet numbers count from the start of the data passed in. Padding is appended at the
        // end, so it does not shift them. Halving the PTS also makes the 33-bit value fit 32 bits.
        points.append({ quint32(at / kPacket), quint32(pts / 2) });
    }
    return points;
}

// Stops at the first failure with *error set, so error must not be null; files already written
// stay in place. Each clip needs at least one stream, and the first should be the video, since its
// PID feeds an entry point map that is declared as video.
bool BdmvWriter::writeDisc(const QString& root, const QList<Clip>& clips,
                           const QList<Playlist>& playlists, QString* error,
                           const QHash<int, QList<double>>& marks)
{
    const QDir dir(root);
    for (const char* sub : { "BDMV/PLAYLIST", "BDMV/CLIPINF", "BDMV/STREAM", "BDMV/BACKUP" }) {
        if (!dir.mkpath(QLatin1String(sub))) {
            *error = QStringLiteral("cannot make %1 in %2").arg(QLatin1String(sub), root);
            return false;
        }
    }
    struct Timing
    {
        quint32 in = 0;
        quint32 out = 0;
        QList<Stream> streams;
    };
    QHash<int, Timing> timings;
    for (const Clip& clip : clips) {
        QFile source(clip.source);
        if (!source.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read the clip %1").arg(clip.source);
            return false;
        }
        const QByteArray units = alignedUnits(source.readAll());
        const qint64 pts = firstPts(units, clip.streams);
        Timing timing;
        // No PTS (-1) counts as zero. A first PTS of 90000 and a length of 10 s give in = 45000
        // and out = 495000.
        timing.in = quint32(std::max<qint64>(0, pts) / 2);
        timing.out = timing.in + quint32(clip.seconds * 45000.0 + 0.5);
        timing.streams = clip.streams;
        timings.insert(clip.number, timing);
        const QString name = QString::fromLatin1(clipId(clip.number));
        if (!writeFile(dir.filePath(QStringLiteral("BDMV/STREAM/%1.m2ts").arg(name)), units, error)
            || !writeFile(dir.filePath(QStringLiteral("BDMV/CLIPINF/%1.clpi").arg(name)),
                          clipInfoBytes(quint32(units.size() / kPacket), timing.in, timing.out,
                                        clip.streams, entryPoints(units, clip.streams.first().pid),
                                        clip.streams.first().pid),
                          error))
            return false;
    }
    QList<int> playlistNumbers;
    for (const Playlist& playlist : playlists) {
        QList<QByteArray> ids;
        QList<quint32> ins, outs;
        QList<Stream> streams = playlist.streams;
        for (int number : playlist.clips) {
            // A number that matches no clip yields a default Timing: zero in and out times and no
            // streams.
            const Timing timing = timings.value(number);
            ids.append(clipId(number));
            ins.append(timing.in);
            outs.append(timing.out);
            // A playlist without streams of its own takes those of its first clip that has some,
            // and that one list then serves all its play items.
            if (streams.isEmpty())
                streams = timing.streams;
        }
        playlistNumbers.append(playlist.number);
        const QString name = QString::fromLatin1(clipId(playlist.number));
        if (!writeFile(dir.filePath(QStringLiteral("BDMV/PLAYLIST/%1.mpls").arg(name)),
                       playlistBytes(ids, ins, outs, streams, marksOf(marks.value(playlist.number), ins, outs)), error))
            return false;
    }
    return writeFile(dir.filePath(QStringLiteral("BDMV/index.bdmv")),
                     indexBytes(int(playlistNumbers.size())), error)
           && writeFile(dir.filePath(QStringLiteral("BDMV/MovieObject.bdmv")),
                        movieObjectBytes(playlistNumbers), error);
}
