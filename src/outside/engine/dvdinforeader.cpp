/*
 * Answers questions about a DVD's titles, chapters and streams from layouts that DvdDisc reads.
 * loadDVD opens the disc, load_ifo then reads the titles of one title set into memory, and the
 * getters look them up by index without going back to the disc. Out-of-range indexes give zero or
 * false, not an error. The cancel flag is the one member meant to be touched from another thread.
 * The static helpers and authorizeDVD open a disc of their own and leave the loaded one alone.
 */
#include "engine/dvdinforeader.h"

#include "engine/dvddisc_p.h"

#include <dvdread/dvd_reader.h>

#include <algorithm>
#include <iterator>
#include <vector>

// Kept out of the header, so users of the class do not need the libdvdread headers that DvdDisc
// brings in.
struct DvdInfoReader::Private
{
    DvdDisc disc;
    QString root;
    int titleSet = 0;                     // loaded by load_ifo; 0 none
    std::vector<DvdTitleLayout> titles;   // of that title set, in title-table order
    QString error;
};

DvdInfoReader::DvdInfoReader(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

// Defined here because destroying the unique_ptr needs the complete Private type, which the header
// only declares.
DvdInfoReader::~DvdInfoReader()
{
    releaseSrc();
}

// Folders and image files carry no copy protection of their own; a drive's protection is
// handled by the library while reading, so the disc only has to open.
bool DvdInfoReader::authorizeDVD(const QString& root)
{
    DvdDisc disc;
    QString error;
    return disc.open(root, &error);
}

bool DvdInfoReader::loadDVD(const QString& root)
{
    releaseSrc();
    // Nothing in this class resets the flag by itself. After a cancel, loads keep failing here
    // until setUserCanceled(false) is called.
    if (m_canceled.load()) {
        d->error = tr("Loading was canceled.");
        return false;
    }
    if (!d->disc.open(root, &d->error))
        return false;
    d->root = root;
    const int total = d->disc.titleCount();
    for (int i = 0; i < total; ++i) {
        // Checked before each signal, so a directly connected slot that cancels stops the walk at
        // the next entry.
        if (m_canceled.load()) {
            d->error = tr("Loading was canceled.");
            return false;
        }
        emit displayDVDMenu(i + 1, total);
    }
    return true;
}

void DvdInfoReader::set_parse_mode(int mode)
{
    m_parseMode = mode;
}

bool DvdInfoReader::load_ifo(int titleSet)
{
    // Cleared before the checks, so after a failed call the getters report no titles rather than
    // those of the set loaded before.
    d->titles.clear();
    d->titleSet = 0;
    if (!d->disc.isOpen() || titleSet < 1 || titleSet > d->disc.titleSetCount()
        || !d->disc.titleSetOpens(titleSet))
        return false;
    // The index is a place in this list, not a title id. If a set holds titles 2 and 5 and title 2
    // does not read, index 0 is title 5; get_title_id gives the real number.
    for (int id : d->disc.titlesOfSet(titleSet)) {
        if (m_canceled.load())
            break;
        DvdTitleLayout layout;
        QString error;
        // A title whose chains do not read is left out; its neighbours may still play.
        if (d->disc.readTitle(id, &layout, &error))
            d->titles.push_back(layout);
    }
    d->titleSet = titleSet;
    return true;
}

// The pointer leads into the titles vector and is valid only until the next load_ifo, loadDVD or
// releaseSrc, which clear it.
const DvdTitleLayout* DvdInfoReader::title(int index) const
{
    if (index < 0 || size_t(index) >= d->titles.size())
        return nullptr;
    return &d->titles[size_t(index)];
}

int DvdInfoReader::get_title_num()
{
    return int(d->titles.size());
}

int DvdInfoReader::get_title_id(int index)
{
    const DvdTitleLayout* layout = title(index);
    // Real ids start at 1, so 0 clearly means that there is no such title.
    return layout ? layout->id : 0;
}

double DvdInfoReader::get_title_time(int index)
{
    const DvdTitleLayout* layout = title(index);
    return layout ? layout->seconds() : 0.0;
}

int DvdInfoReader::get_title_parts_num(int index)
{
    const DvdTitleLayout* layout = title(index);
    return layout ? int(layout->chapters.size()) : 0;
}

double DvdInfoReader::get_title_part_time(int index, int part)
{
    const DvdTitleLayout* layout = title(index);
    // Parts count from 0 here, while DvdTitleLayout::cells counts chapters from 1: part 0 is
    // chapter 1.
    if (!layout || part < 0 || size_t(part) >= layout->chapters.size())
        return 0.0;
    return layout->chapters[size_t(part)].seconds;
}

bool DvdInfoReader::isEncrypted(int)
{
    return false;
}

bool DvdInfoReader::get_video_info(DvdVideoInfo* info)
{
    if (!info)
        return false;
    *info = DvdVideoInfo();
    // The attributes belong to the title set and not to a title, so this needs a successful
    // load_ifo, though not a readable title. The info has been reset by now, so a failure leaves
    // no old values in it.
    if (d->titleSet <= 0)
        return false;
    return d->disc.videoAttributes(d->titleSet, &info->width, &info->height,
                                   &info->displayAspectNum, &info->displayAspectDen,
                                   &info->frameRate);
}

int DvdInfoReader::get_audio_stream_cnt(int index)
{
    const DvdTitleLayout* layout = title(index);
    return layout ? int(layout->audio.size()) : 0;
}

bool DvdInfoReader::get_audio_stream_info(int index, int stream, DvdAudioStreamInfo* info)
{
    if (!info)
        return false;
    *info = DvdAudioStreamInfo();
    const DvdTitleLayout* layout = title(index);
    if (!layout || stream < 0 || size_t(stream) >= layout->audio.size())
        return false;
    const DvdAudioStream& entry = layout->audio[size_t(stream)];
    info->streamId = entry.streamId;
    info->audioFormat = entry.format;
    info->channels = entry.channels;
    info->sampleRate = entry.sampleRate;
    // The language is either empty or two ASCII letters, so Latin-1 converts it without loss.
    info->language = QString::fromLatin1(entry.language);
    return true;
}

int DvdInfoReader::get_subp_stream_cnt(int index)
{
    const DvdTitleLayout* layout = title(index);
    return layout ? int(layout->subpictures.size()) : 0;
}

bool DvdInfoReader::get_subp_stream_info(int index, int stream, DvdSubpStreamInfo* info)
{
    if (!info)
        return false;
    *info = DvdSubpStreamInfo();
    const DvdTitleLayout* layout = title(index);
    if (!layout || stream < 0 || size_t(stream) >= layout->subpictures.size())
        return false;
    const DvdSubpStream& entry = layout->subpictures[size_t(stream)];
    info->streamId = entry.streamId;
    info->language = QString::fromLatin1(entry.language);
    return true;
}

void DvdInfoReader::setUserCanceled(bool canceled)
{
    m_canceled.store(canceled);
}

bool DvdInfoReader::isUserCanceled() const
{
    return m_canceled.load();
}

// Also clears the disc's damage flag through close(). The error text and the cancel flag stay as
// they are.
void DvdInfoReader::releaseSrc()
{
    d->titles.clear();
    d->titleSet = 0;
    d->root.clear();
    d->disc.close();
}

QString DvdInfoReader::errorString() const
{
    return d->error;
}

QString DvdInfoReader::volumeLabel() const
{
    dvd_reader_t* reader = d->disc.isOpen() ? d->disc.reader() : nullptr;
    if (!reader)
        return QString();
    // Both identifiers are at most 32 characters; room for the terminator and more.
    char identifier[64] = {};
    // One byte less than the buffer is offered, so the zero at the end survives even a name that
    // fills it. The null and 0 mean that the volume set identifier is not wanted.
    if (DVDUDFVolumeInfo(reader, identifier, sizeof(identifier) - 1, nullptr, 0) == 0) {
        const QString label = QString::fromUtf8(identifier).trimmed();
        if (!label.isEmpty())
            return label;
    }
    // Wipes what the UDF attempt may have left, so its bytes cannot show up behind a shorter ISO
    // name. A UDF name of blanks alone also leads here.
    std::fill(std::begin(identifier), std::end(identifier), '\0');
    if (DVDISOVolumeInfo(reader, identifier, sizeof(identifier) - 1, nullptr, 0) == 0)
        return QString::fromLatin1(identifier).trimmed();
    return QString();
}

// A damaged disc is still a DVD: it is loaded as one, to be refused with the reason.
bool DvdInfoReader::isDvd(const QString& root)
{
    DvdDisc disc;
    QString error;
    // isDamaged has to be asked after open has failed, which the order of the two operands
    // ensures.
    return disc.open(root, &error) || disc.isDamaged();
}

bool DvdInfoReader::isDamaged() const
{
    return d->disc.isDamaged();
}

QStringList DvdInfoReader::titleSetIfoPaths(const QString& root)
{
    DvdDisc disc;
    QString error;
    if (!disc.open(root, &error))
        return QStringList();
    QString base = root;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    QStringList paths;
    // Goes by the count in the manager IFO, so a set whose file is missing is still listed. With
    // root "/media/dvd" and two sets, the first path is "/media/dvd/VIDEO_TS/VTS_01_0.IFO" and the
    // second ends in "VTS_02_0.IFO".
    for (int set = 1; set <= disc.titleSetCount(); ++set)
        paths << base + QStringLiteral("VIDEO_TS/VTS_%1_0.IFO").arg(set, 2, 10, QLatin1Char('0'));
    return paths;
}
