/*
 * Opens a DVD through libdvdread and turns its IFO tables into plain title layouts: chapters, cell
 * sector ranges, streams and palette. open() comes first: it checks the raw IFO bytes before the
 * library parses them, then keeps the reader and the manager IFO until close(). Title set IFOs are
 * opened on first use and cached in m_titleSets, so readTitle and videoAttributes share one handle
 * per set. A title is followed from the disc's title table to its title set, then through its
 * parts to program chains and their cells. The path and language helpers are static and need no
 * open disc.
 */
#include "engine/dvddisc_p.h"

#include "engine/discstructurecheck_p.h"
#include "engine/dvdinforeader.h"

#include <QFile>
#include <QFileInfo>

#include <dvdread/ifo_read.h>

#include <algorithm>
#include <cstdarg>

namespace {

// The library reports every unreadable sector and missing backup file on stderr; those are
// answered by our own results instead.
void quietLog(void*, dvd_logger_level_t, const char*, va_list)
{
}

// Lives as long as the program, so the pointer handed to DVDOpen2 stays valid for every reader.
const dvd_logger_cb kQuietLogger = { &quietLog };

// Structure files are a few hundred kilobytes; anything far larger is not one.
constexpr qint64 kMaxIfoBytes = 16 * 1024 * 1024;

// The bytes of one copy of an IFO file (the file or its backup) as the library finds it on the
// disc (a folder's file or an image's). Empty when the copy is missing or does not read to its
// end; present tells whether it is there at all.
QByteArray ifoCopy(dvd_reader_t* reader, int titleSet, dvd_read_domain_t domain, bool* present)
{
    *present = false;
    // A copy that is there but has a wrong size or a failing read gives empty bytes with present
    // still true. structureDamage needs that difference: such a file refuses the disc, while an
    // absent title set is only passed over.
    dvd_stat_t stat{};
    if (DVDFileStat(reader, titleSet, domain, &stat) != 0 || stat.size <= 0)
        return QByteArray();
    *present = true;
    // IFO files are whole sectors; the library reads them by sectors.
    if (stat.size > kMaxIfoBytes || stat.size % DVD_VIDEO_LB_LEN != 0)
        return QByteArray();
    // The size limits above come before this point, so a corrupt directory entry cannot cause a
    // huge allocation, and the casts below cannot overflow.
    dvd_file_t* file = DVDOpenFile(reader, titleSet, domain);
    if (!file)
        return QByteArray();
    QByteArray bytes(qsizetype(stat.size), '\0');
    // A short count or a negative error both differ from the full size, so a partly read file is
    // never handed on as a whole one.
    const ssize_t read = DVDReadBytes(file, bytes.data(), size_t(bytes.size()));
    DVDCloseFile(file);
    return read == ssize_t(bytes.size()) ? bytes : QByteArray();
}

// The copy of an IFO the library parses: the file, else its backup when the file does not
// read. Empty when neither reads; present tells whether either is there.
QByteArray ifoBytes(dvd_reader_t* reader, int titleSet, bool* present)
{
    // The backup needs its own flag, because ifoCopy resets the flag it is given. With a cut-off
    // file and no backup, sharing one flag would turn "present but unreadable" into "missing".
    bool backupPresent = false;
    QByteArray bytes = ifoCopy(reader, titleSet, DVD_READ_INFO_FILE, present);
    if (bytes.isEmpty())
        bytes = ifoCopy(reader, titleSet, DVD_READ_INFO_BACKUP_FILE, &backupPresent);
    *present = *present || backupPresent;
    return bytes;
}

// Each half of the byte is one decimal digit: 0x59 gives 5 * 10 + 9 = 59, not 89.
int fromBcd(uint8_t value)
{
    return (value >> 4) * 10 + (value & 0x0f);
}

// A cell's playing time is a time code: at 29.97 pictures a second, each of its seconds counts 30
// pictures, so the time code runs 0.1 % behind the clock (a minute's title reads 59 s and 29
// pictures). Read as clock seconds, a title came out short, and its last pictures were cut.
double secondsOf(const dvd_time_t& time)
{
    const int wholeSeconds = fromBcd(time.hour) * 3600 + fromBcd(time.minute) * 60 + fromBcd(time.second);
    // The top two bits of the frame byte hold the rate code, so they are masked off before the
    // rest is read as BCD: 0xd2 is rate code 3 and picture 12.
    const int pictures = fromBcd(time.frame_u & 0x3f);
    const int rateCode = (time.frame_u & 0xc0) >> 6;
    // Counts pictures first and then converts them at 1001/30000 s each. A time code of one hour
    // is 108000 pictures, which last 3603.6 s.
    if (rateCode == 3)
        return (wholeSeconds * 30 + pictures) * 1001.0 / 30000.0;
    // At 25 pictures a second the time code keeps pace with the clock: 10 s and 12 pictures are
    // 10.48 s.
    if (rateCode == 1)
        return wholeSeconds + pictures / 25.0;
    // With another rate code the length of a picture is not known, so the picture count is
    // dropped.
    return wholeSeconds;
}

// The code packs two ASCII letters, the first in the high byte: 0x656e is "en". Zero or any other
// non-letter byte gives an empty result, so filler never passes for a language. The case is kept
// as the disc has it.
QByteArray languageOf(uint16_t code)
{
    const char first = char(code >> 8);
    const char second = char(code & 0xff);
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!isLetter(first) || !isLetter(second))
        return QByteArray();
    return QByteArray(1, first) + QByteArray(1, second);
}

// Two-letter codes (ISO 639-1, with the older iw, in and ji that discs still carry) and their
// three-letter forms, by two-letter code.
struct LanguageCodes
{
    // Both arrays have room for the terminating zero, which the string comparisons in
    // threeLetterLanguage depend on.
    char two[3];
    char three[4];
};

// Must stay sorted by the two-letter code in lower case, because threeLetterLanguage does a binary
// search. An entry out of order could make itself or others impossible to find.
const LanguageCodes kLanguageCodes[] = {
    { "aa", "aar" }, { "ab", "abk" }, { "ae", "ave" }, { "af", "afr" }, { "ak", "aka" }, { "am", "amh" },
    { "an", "arg" }, { "ar", "ara" }, { "as", "asm" }, { "av", "ava" }, { "ay", "aym" }, { "az", "aze" },
    { "ba", "bak" }, { "be", "bel" }, { "bg", "bul" }, { "bh", "bih" }, { "bi", "bis" }, { "bm", "bam" },
    { "bn", "ben" }, { "bo", "tib" }, { "br", "bre" }, { "bs", "bos" }, { "ca", "cat" }, { "ce", "che" },
    { "ch", "cha" }, { "co", "cos" }, { "cr", "cre" }, { "cs", "cze" }, { "cu", "chu" }, { "cv", "chv" },
    { "cy", "wel" }, { "da", "dan" }, { "de", "ger" }, { "dv", "div" }, { "dz", "dzo" }, { "ee", "ewe" },
    { "el", "gre" }, { "en", "eng" }, { "eo", "epo" }, { "es", "spa" }, { "et", "est" }, { "eu", "baq" },
    { "fa", "per" }, { "ff", "ful" }, { "fi", "fin" }, { "fj", "fij" }, { "fo", "fao" }, { "fr", "fre" },
    { "fy", "fry" }, { "ga", "gle" }, { "gd", "gla" }, { "gl", "glg" }, { "gn", "grn" }, { "gu", "guj" },
    { "gv", "glv" }, { "ha", "hau" }, { "he", "heb" }, { "hi", "hin" }, { "ho", "hmo" }, { "hr", "hrv" },
    { "ht", "hat" }, { "hu", "hun" }, { "hy", "arm" }, { "hz", "her" }, { "ia", "ina" }, { "id", "ind" },
    { "ie", "ile" }, { "ig", "ibo" }, { "ii", "iii" }, { "ik", "ipk" }, { "in", "ind" }, { "io", "ido" },
    { "is", "ice" }, { "it", "ita" }, { "iu", "iku" }, { "iw", "heb" }, { "ja", "jpn" }, { "ji", "yid" },
    { "jv", "jav" }, { "ka", "geo" }, { "kg", "kon" }, { "ki", "kik" }, { "kj", "kua" }, { "kk", "kaz" },
    { "kl", "kal" }, { "km", "khm" }, { "kn", "kan" }, { "ko", "kor" }, { "kr", "kau" }, { "ks", "kas" },
    { "ku", "kur" }, { "kv", "kom" }, { "kw", "cor" }, { "ky", "kir" }, { "la", "lat" }, { "lb", "ltz" },
    { "lg", "lug" }, { "li", "lim" }, { "ln", "lin" }, { "lo", "lao" }, { "lt", "lit" }, { "lu", "lub" },
    { "lv", "lav" }, { "mg", "mlg" }, { "mh", "mah" }, { "mi", "mao" }, { "mk", "mac" }, { "ml", "mal" },
    { "mn", "mon" }, { "mr", "mar" }, { "ms", "may" }, { "mt", "mlt" }, { "my", "bur" }, { "na", "nau" },
    { "nb", "nob" }, { "nd", "nde" }, { "ne", "nep" }, { "ng", "ndo" }, { "nl", "dut" }, { "nn", "nno" },
    { "no", "nor" }, { "nr", "nbl" }, { "nv", "nav" }, { "ny", "nya" }, { "oc", "oci" }, { "oj", "oji" },
    { "om", "orm" }, { "or", "ori" }, { "os", "oss" }, { "pa", "pan" }, { "pi", "pli" }, { "pl", "pol" },
    { "ps", "pus" }, { "pt", "por" }, { "qu", "que" }, { "rm", "roh" }, { "rn", "run" }, { "ro", "rum" },
    { "ru", "rus" }, { "rw", "kin" }, { "sa", "san" }, { "sc", "srd" }, { "sd", "snd" }, { "se", "sme" },
    { "sg", "sag" }, { "si", "sin" }, { "sk", "slo" }, { "sl", "slv" }, { "sm", "smo" }, { "sn", "sna" },
    { "so", "som" }, { "sq", "alb" }, { "sr", "srp" }, { "ss", "ssw" }, { "st", "sot" }, { "su", "sun" },
    { "sv", "swe" }, { "sw", "swa" }, { "ta", "tam" }, { "te", "tel" }, { "tg", "tgk" }, { "th", "tha" },
    { "ti", "tir" }, { "tk", "tuk" }, { "tl", "tgl" }, { "tn", "tsn" }, { "to", "ton" }, { "tr", "tur" },
    { "ts", "tso" }, { "tt", "tat" }, { "tw", "twi" }, { "ty", "tah" }, { "ug", "uig" }, { "uk", "ukr" },
    { "ur", "urd" }, { "uz", "uzb" }, { "ve", "ven" }, { "vi", "vie" }, { "vo", "vol" }, { "wa", "wln" },
    { "wo", "wol" }, { "xh", "xho" }, { "yi", "yid" }, { "yo", "yor" }, { "za", "zha" }, { "zh", "chi" },
    { "zu", "zul" },
};

// The ids FFmpeg's program stream reader gives the streams of a DVD.
int audioStreamId(int audioFormat, int number)
{
    // Each format has its own base and the track number is added to it: AC3 track 1 is 0x81, DTS
    // track 1 is 0x89 and LPCM track 1 is 0xa1. The number must stay within 0 to 7, or an AC3 id
    // would run into the DTS range; collectStreams masks it to three bits.
    switch (audioFormat) {
    case DvdAudio_AC3:
        return 0x80 + number;
    case DvdAudio_DTS:
        return 0x88 + number;
    case DvdAudio_LPCM:
        return 0xa0 + number;
    case DvdAudio_MPEG1:
    case DvdAudio_MPEG2:
        return 0x1c0 + number;
    default:
        return 0x80 + number;
    }
}

// Maps the format code of the IFO's audio attributes to DvdAudioFormat, whose values differ from
// the disc's. A code not listed gives DvdAudio_None, which audioStreamId then numbers from 0x80
// like AC3.
int audioFormatOf(unsigned code)
{
    switch (code) {
    case 0:
        return DvdAudio_AC3;
    case 2:
        return DvdAudio_MPEG1;
    case 3:
        return DvdAudio_MPEG2;
    case 4:
        return DvdAudio_LPCM;
    case 6:
        return DvdAudio_DTS;
    default:
        return DvdAudio_None;
    }
}

// The cells a program plays: from its first cell to the next program's, with only the first
// angle of an angle block.
bool programCells(const pgc_t* pgc, int program, DvdChapterCells* chapter)
{
    // Program numbers start at 1. Zero, a number past the chain's end or a chain without its
    // tables is refused before anything is indexed.
    if (!pgc || !pgc->program_map || !pgc->cell_playback || program < 1
        || program > pgc->nr_of_programs)
        return false;
    // The map holds the 1-based first cell of each program. With a map of 1, 4, 6 and 7 cells,
    // program 2 gets first 3 and end 5, so cells 3 and 4 counted from zero; program 3 has no
    // successor and runs to the cell count, 5 and 6.
    const int first = pgc->program_map[program - 1] - 1;
    const int end = program < pgc->nr_of_programs ? pgc->program_map[program] - 1
                                                  : int(pgc->nr_of_cells);
    if (first < 0 || first >= pgc->nr_of_cells || end > pgc->nr_of_cells || end <= first)
        return false;
    for (int cell = first; cell < end; ++cell) {
        const cell_playback_t& playback = pgc->cell_playback[cell];
        // The cells of an angle block are alternatives for the same stretch of film. Taking them
        // all would repeat the scene and count its time once per angle.
        if (playback.block_type == BLOCK_TYPE_ANGLE_BLOCK
            && playback.block_mode != BLOCK_MODE_FIRST_CELL)
            continue;
        // Both sectors are inclusive, so equal values are a valid run of one sector. On failure
        // the chapter may already hold some cells, and the caller must discard it.
        if (playback.last_sector < playback.first_sector)
            return false;
        const double seconds = secondsOf(playback.playback_time);
        chapter->cells.push_back(DvdSectorRange{ playback.first_sector, playback.last_sector, seconds });
        chapter->seconds += seconds;
    }
    return !chapter->cells.empty();
}

} // namespace

// Sums the chapter times that programCells added up, so cells of the angles left out do not count
// here either.
double DvdTitleLayout::seconds() const
{
    double total = 0.0;
    for (const DvdChapterCells& chapter : chapters)
        total += chapter.seconds;
    return total;
}

std::vector<DvdSectorRange> DvdTitleLayout::cells(int chapter) const
{
    // A chapter past the end gives an empty list rather than the whole title. Zero, and any
    // negative number, selects all chapters.
    if (chapter > 0)
        return size_t(chapter) <= chapters.size() ? chapters[size_t(chapter) - 1].cells
                                                  : std::vector<DvdSectorRange>();
    std::vector<DvdSectorRange> all;
    for (const DvdChapterCells& part : chapters)
        all.insert(all.end(), part.cells.begin(), part.cells.end());
    return all;
}

DvdDisc::~DvdDisc()
{
    close();
}

QString DvdDisc::openablePath(const QString& root)
{
    QString path = root;
    // An item root ends in "/" even for an image, but a path to a plain file does not open with a
    // slash after it. "/films/holiday.iso/" becomes "/films/holiday.iso", while a lone "/" is kept
    // as the file system root.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// "udvd:/media/dvd/3:2" gives root "/media/dvd", title 3 and chapter 2. The outputs are filled as
// parsing goes on, so they mean something only when the result is true.
bool DvdDisc::parseItemPath(const QString& path, QString* root, int* title, int* chapter)
{
    static const QString kScheme = QStringLiteral("udvd:");
    if (!path.startsWith(kScheme, Qt::CaseInsensitive))
        return false;
    // The last slash separates root from numbers, so the root may itself contain slashes and
    // colons. The test below also catches a path without any slash, where the index is -1.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < kScheme.size())
        return false;
    const QString tail = path.mid(slash + 1);
    const QStringList numbers = tail.split(QLatin1Char(':'));
    if (numbers.size() > 2)
        return false;
    bool ok = false;
    *title = numbers.at(0).toInt(&ok);
    if (!ok || *title <= 0)
        return false;
    *chapter = 0;
    // A colon promises a chapter number: "3:" and "3:0" both fail instead of being read as the
    // whole title.
    if (numbers.size() == 2) {
        *chapter = numbers.at(1).toInt(&ok);
        if (!ok || *chapter <= 0)
            return false;
    }
    *root = path.mid(kScheme.size(), slash - kScheme.size());
    return !root->isEmpty();
}

QByteArray DvdDisc::threeLetterLanguage(const QByteArray& twoLetters)
{
    // The table is in lower case, while languageOf lets capitals through.
    const QByteArray code = twoLetters.toLower();
    const auto found = std::lower_bound(std::begin(kLanguageCodes), std::end(kLanguageCodes), code,
                                        [](const LanguageCodes& entry, const QByteArray& wanted) {
                                            return qstrcmp(entry.two, wanted.constData()) < 0;
                                        });
    // The search gives the first entry not below the code, which need not be a match. An empty
    // code lands on "aa" and a code above "zu" on the end; both are turned down here.
    if (found == std::end(kLanguageCodes) || code != found->two)
        return QByteArray();
    return QByteArray(found->three);
}

bool DvdDisc::open(const QString& root, QString* error)
{
    // Lets one object be opened again and again: the former disc's handles and its damage flag are
    // gone before anything can fail.
    close();
    const QString path = openablePath(root);
    if (!QFileInfo::exists(path)) {
        *error = tr("There is no DVD disc at \"%1\".").arg(path);
        return false;
    }
    const QByteArray encoded = QFile::encodeName(path);
    m_reader = DVDOpen2(nullptr, &kQuietLogger, encoded.constData());
    if (!m_reader) {
        *error = tr("\"%1\" does not open as a DVD.").arg(path);
        return false;
    }
    // Has to run after the reader is opened, since it reads through it, and before ifoOpen, which
    // relies on the tables being sound.
    const QString damage = structureDamage();
    if (!damage.isEmpty()) {
        *error = damage;
        // close() clears the damage flag, so the flag is set after it. The other failures in
        // open() leave it false, which is how isDamaged tells a broken disc from something that is
        // no DVD.
        close();
        m_damaged = true;
        return false;
    }
    m_vmg = ifoOpen(m_reader, 0);
    // titleCount, titleSetCount and titlesOfSet use these tables without testing them again; a
    // non-null m_vmg stands for all three being there.
    if (!m_vmg || !m_vmg->vmgi_mat || !m_vmg->tt_srpt || !m_vmg->tt_srpt->title) {
        *error = tr("The disc structure of \"%1\" (VIDEO_TS.IFO) does not read.")
                     .arg(path);
        close();
        return false;
    }
    return true;
}

// The library parses IFO tables by the counts and addresses they give; ours look first, so
// that a damaged disc is refused instead of read past its bytes.
QString DvdDisc::structureDamage() const
{
    bool present = false;
    const QByteArray manager = ifoBytes(m_reader, 0, &present);
    // Only a file that exists but does not read is reported here. When neither copy exists, the
    // empty bytes go on to the manager check.
    if (present && manager.isEmpty())
        return tr("VIDEO_TS.IFO and its backup are cut short or do not read.");
    const QString managerDamage = DiscStructureCheck::checkManagerIfo(manager);
    if (!managerDamage.isEmpty())
        return managerDamage;
    // The count comes from the checked bytes, as the library has not parsed the manager IFO yet.
    // The number 1 becomes "VTS_01_0.IFO" in the messages.
    const int titleSets = DiscStructureCheck::titleSetCount(manager);
    for (int set = 1; set <= titleSets; ++set) {
        const QByteArray bytes = ifoBytes(m_reader, set, &present);
        // A missing title set leaves its titles out, as before; a damaged one refuses the disc.
        if (!present)
            continue;
        const QString name = QStringLiteral("VTS_%1_0.IFO").arg(set, 2, 10, QLatin1Char('0'));
        if (bytes.isEmpty())
            return tr("%1 and its backup are cut short or do not read.").arg(name);
        const QString damage = DiscStructureCheck::checkTitleSetIfo(name, bytes);
        if (!damage.isEmpty())
            return damage;
    }
    return QString();
}

bool DvdDisc::isDamaged() const
{
    return m_damaged;
}

void DvdDisc::close()
{
    m_damaged = false;
    // The IFO handles were opened from the reader, so they are closed before it. Null entries only
    // record a failed open and have nothing to free.
    for (auto& entry : m_titleSets) {
        if (entry.second)
            ifoClose(entry.second);
    }
    m_titleSets.clear();
    if (m_vmg)
        ifoClose(m_vmg);
    m_vmg = nullptr;
    if (m_reader)
        DVDClose(m_reader);
    // With the map empty and both pointers null, a second close does nothing, so the destructor
    // may follow an explicit close().
    m_reader = nullptr;
}

bool DvdDisc::isOpen() const
{
    // Tests the manager IFO and not the reader, because it is set last: the disc counts as open
    // only once it has passed every check.
    return m_vmg != nullptr;
}

dvd_reader_t* DvdDisc::reader() const
{
    return m_reader;
}

int DvdDisc::titleCount() const
{
    return m_vmg ? m_vmg->tt_srpt->nr_of_srpts : 0;
}

int DvdDisc::titleSetCount() const
{
    return m_vmg ? m_vmg->vmgi_mat->vmg_nr_of_title_sets : 0;
}

std::vector<int> DvdDisc::titlesOfSet(int titleSet) const
{
    std::vector<int> ids;
    // Title ids are table positions counted from 1. If the table's entries lie in sets 1, 2 and 1,
    // set 1 gives ids 1 and 3.
    for (int i = 0; i < titleCount(); ++i) {
        if (m_vmg->tt_srpt->title[i].title_set_nr == titleSet)
            ids.push_back(i + 1);
    }
    return ids;
}

ifo_handle_t* DvdDisc::titleSetIfo(int titleSet)
{
    if (!m_reader || titleSet < 1 || titleSet > 99)
        return nullptr;
    // A null found here is an answer too: the set failed before and is not tried again until the
    // disc is closed. The map owns the handles, so callers must not close them.
    const auto found = m_titleSets.find(titleSet);
    if (found != m_titleSets.end())
        return found->second;
    ifo_handle_t* ifo = ifoOpen(m_reader, titleSet);
    // The handle is kept only with all three tables, so readTitle and videoAttributes can use them
    // without a null test.
    if (ifo && (!ifo->vtsi_mat || !ifo->vts_ptt_srpt || !ifo->vts_pgcit)) {
        ifoClose(ifo);
        ifo = nullptr;
    }
    m_titleSets[titleSet] = ifo;
    return ifo;
}

bool DvdDisc::titleSetOpens(int titleSet)
{
    return titleSetIfo(titleSet) != nullptr;
}

bool DvdDisc::readTitle(int id, DvdTitleLayout* layout, QString* error)
{
    *layout = DvdTitleLayout();
    if (!m_vmg || id < 1 || id > titleCount()) {
        *error = tr("The DVD has no title %1.").arg(id);
        return false;
    }
    // The disc's table only says which title set holds the title and which number it has there.
    // Disc title 5 may be title 2 of set 3, so vts_ttn, not id, indexes the set's own table below.
    const title_info_t& info = m_vmg->tt_srpt->title[id - 1];
    ifo_handle_t* vts = titleSetIfo(info.title_set_nr);
    if (!vts) {
        *error = tr("The title set %1 of the DVD does not read.").arg(info.title_set_nr);
        return false;
    }
    const vts_ptt_srpt_t* parts = vts->vts_ptt_srpt;
    const pgcit_t* chains = vts->vts_pgcit;
    if (info.vts_ttn < 1 || info.vts_ttn > parts->nr_of_srpts || !parts->title
        || !chains->pgci_srp) {
        *error = tr("Title %1 is not in its title set.").arg(id);
        return false;
    }
    const ttu_t& unit = parts->title[info.vts_ttn - 1];
    layout->id = id;
    layout->titleSet = info.title_set_nr;
    const pgc_t* firstChain = nullptr;
    for (int p = 0; p < unit.nr_of_ptts && unit.ptt; ++p) {
        const ptt_info_t& ptt = unit.ptt[p];
        // The loop stops at the first bad part instead of skipping it. A chapter's number is its
        // place in the vector, so a gap would renumber all the chapters after it.
        if (ptt.pgcn < 1 || ptt.pgcn > chains->nr_of_pgci_srp)
            break;
        const pgc_t* pgc = chains->pgci_srp[ptt.pgcn - 1].pgc;
        DvdChapterCells chapter;
        if (!programCells(pgc, ptt.pgn, &chapter))
            break;
        // The streams are taken from the chain of the first chapter, even when later parts use
        // other chains. It cannot be null once a chapter exists, as programCells refuses a null
        // chain.
        if (!firstChain)
            firstChain = pgc;
        layout->chapters.push_back(chapter);
    }
    if (layout->chapters.empty()) {
        *error = tr("Title %1 has no cells to play.").arg(id);
        return false;
    }
    collectStreams(vts, firstChain, layout);
    return true;
}

void DvdDisc::collectStreams(const ifo_handle_t* vts, const pgc_t* pgc, DvdTitleLayout* layout)
{
    const vtsi_mat_t* mat = vts->vtsi_mat;
    // The limits, 8 here and 32 for sub-pictures, are the sizes of the library's arrays; a larger
    // count on the disc must not index past them.
    const int audioCount = std::min<int>(mat->nr_of_vts_audio_streams, 8);
    for (int k = 0; k < audioCount; ++k) {
        // The top bit says whether this chain uses the track. The track's number in the stream is
        // in bits 8 to 10 and may differ from k: 0x8100 on an AC3 track gives id 0x81.
        if (!(pgc->audio_control[k] & 0x8000))
            continue;
        const audio_attr_t& attr = mat->vts_audio_attr[k];
        DvdAudioStream stream;
        stream.format = audioFormatOf(attr.audio_format);
        stream.streamId = audioStreamId(stream.format, (pgc->audio_control[k] >> 8) & 0x07);
        // The disc stores the channel count less one, so 5 means six channels.
        stream.channels = attr.channels + 1;
        stream.sampleRate = attr.sample_frequency == 1 ? 96000 : 48000;
        if (attr.lang_type == 1)
            stream.language = languageOf(attr.lang_code);
        stream.content = attr.code_extension;
        layout->audio.push_back(stream);
    }
    const int subpCount = std::min<int>(mat->nr_of_vts_subp_streams, 32);
    for (int k = 0; k < subpCount; ++k) {
        // Same scheme with wider fields: bit 31 marks the stream as used and bits 24 to 28 hold
        // its number, so 0x81000000 gives id 0x21.
        if (!(pgc->subp_control[k] & 0x80000000u))
            continue;
        const subp_attr_t& attr = mat->vts_subp_attr[k];
        DvdSubpStream stream;
        stream.streamId = 0x20 + int((pgc->subp_control[k] >> 24) & 0x1f);
        if (attr.type == 1)
            stream.language = languageOf(attr.lang_code);
        layout->subpictures.push_back(stream);
    }
    layout->palette.clear();
    for (const uint32_t colour : pgc->palette)
        layout->palette.push_back(colour);
}

bool DvdDisc::videoAttributes(int titleSet, int* width, int* height, int* aspectNum,
                              int* aspectDen, double* frameRate)
{
    const ifo_handle_t* vts = titleSetIfo(titleSet);
    if (!vts)
        return false;
    const video_attr_t& attr = vts->vtsi_mat->vts_video_attr;
    const bool pal = attr.video_format == 1;
    // Indexed by the two-bit picture size. Only size 3 also halves the height: it is 352x288 for
    // PAL and 352x240 otherwise, while size 2 is 352 wide at full height.
    static const int kWidths[4] = { 720, 704, 352, 352 };
    *width = kWidths[attr.picture_size & 3];
    *height = attr.picture_size == 3 ? (pal ? 288 : 240) : (pal ? 576 : 480);
    // The shape is stored apart from the picture size: a 720x576 picture may be shown as 4:3 or as
    // 16:9. Any code other than 3 is taken as 4:3.
    const bool wide = attr.display_aspect_ratio == 3;
    *aspectNum = wide ? 16 : 4;
    *aspectDen = wide ? 9 : 3;
    *frameRate = pal ? 25.0 : 30000.0 / 1001.0;
    return true;
}
