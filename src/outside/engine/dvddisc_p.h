#ifndef DVDDISC_P_H
#define DVDDISC_P_H

#include <QCoreApplication>   // the disc's tr()
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

#include <dvdread/dvd_reader.h>
#include <dvdread/ifo_types.h>

// A run of sectors of a title set's VOB files, first and last inclusive.
struct DvdSectorRange
{
    uint32_t first = 0;
    uint32_t last = 0;
    double seconds = 0.0;   // the cell's playing time
};

struct DvdChapterCells
{
    double seconds = 0.0;
    std::vector<DvdSectorRange> cells;  // in program-chain order
};

struct DvdAudioStream
{
    int streamId = 0;       // as the program stream names it (0x80 AC3, 0x1c0 MPEG, 0xa0 LPCM...)
    int format = 0;         // a DvdAudioFormat value
    int channels = 0;
    int sampleRate = 0;
    QByteArray language;    // two letters, or empty
    int content = 0;        // what the track holds: 2 described for the blind, 3 and 4 comments
};

struct DvdSubpStream
{
    int streamId = 0;       // 0x20 + the sub-picture number
    QByteArray language;
};

struct DvdTitleLayout
{
    int id = 0;             // 1-based number in the disc's title table
    int titleSet = 0;
    std::vector<DvdChapterCells> chapters;
    std::vector<DvdAudioStream> audio;
    std::vector<DvdSubpStream> subpictures;
    // The sub-pictures' 16 colours as the program chain gives them, 0x00YYCrCb.
    std::vector<uint32_t> palette;

    double seconds() const;
    // Every cell of the title, or of one 1-based chapter, in playing order.
    std::vector<DvdSectorRange> cells(int chapter = 0) const;
};

// One opened DVD (a folder holding VIDEO_TS, an image file or a mounted drive) and its IFO
// files, read through libdvdread. Not shared between threads: every user opens its own.
class DvdDisc
{
    Q_DECLARE_TR_FUNCTIONS(DvdDisc)

public:
    DvdDisc() = default;
    ~DvdDisc();
    DvdDisc(const DvdDisc&) = delete;
    DvdDisc& operator=(const DvdDisc&) = delete;

    // root as the items carry it ("/media/dvd/", "/films/holiday/", "/films/holiday.iso/").
    bool open(const QString& root, QString* error);
    void close();
    bool isOpen() const;
    // After a failed open: the disc's structure files are damaged (error said how).
    bool isDamaged() const;

    int titleCount() const;
    int titleSetCount() const;
    // The disc's title ids that play from one title set, in title-table order.
    std::vector<int> titlesOfSet(int titleSet) const;
    bool readTitle(int id, DvdTitleLayout* layout, QString* error);
    bool titleSetOpens(int titleSet);
    // The title set's video attributes: width, height, aspect and frame rate.
    bool videoAttributes(int titleSet, int* width, int* height, int* aspectNum, int* aspectDen,
                         double* frameRate);

    dvd_reader_t* reader() const;

    // The folder or file the library is given for an item root.
    static QString openablePath(const QString& root);
    // Splits "udvd:<root>/<title>[:<chapter>]"; chapter 0 for a whole title.
    static bool parseItemPath(const QString& path, QString* root, int* title, int* chapter);
    // The three-letter (ISO 639-2, bibliographic) code of a disc's two-letter language code, as
    // output containers take it; empty for a code that names no language.
    static QByteArray threeLetterLanguage(const QByteArray& twoLetters);

private:
    QString structureDamage() const;
    ifo_handle_t* titleSetIfo(int titleSet);
    static void collectStreams(const ifo_handle_t* vts, const pgc_t* pgc, DvdTitleLayout* layout);

    dvd_reader_t* m_reader = nullptr;
    ifo_handle_t* m_vmg = nullptr;
    std::map<int, ifo_handle_t*> m_titleSets;  // a null entry: that IFO does not read
    bool m_damaged = false;
};

#endif // DVDDISC_P_H
