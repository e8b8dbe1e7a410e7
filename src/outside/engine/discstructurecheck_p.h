#ifndef DISCSTRUCTURECHECK_P_H
#define DISCSTRUCTURECHECK_P_H

#include <QByteArray>
#include <QCoreApplication>   // the check's tr()
#include <QString>

// The counts and sizes in a disc's structure files that the disc libraries take on trust,
// checked against the bytes that are there before a library parses them. Each check answers
// empty when the file holds together, else why it does not, in a sentence for the person.
// A file that is not of its kind at all is left alone, and so is a playlist cut short before
// what its head announces: the libraries refuse those by themselves and read the rest of the
// disc.
class DiscStructureCheck
{
    Q_DECLARE_TR_FUNCTIONS(DiscStructureCheck)

public:
    // VIDEO_TS.IFO: its title table and its menus' program chain tables.
    static QString checkManagerIfo(const QByteArray& ifo);
    // VTS_nn_0.IFO: its chapter table, its program chain table and its menus'.
    static QString checkTitleSetIfo(const QString& name, const QByteArray& ifo);
    // The number of title sets VIDEO_TS.IFO names; 0 when it does not read.
    static int titleSetCount(const QByteArray& managerIfo);

    // A playlist (.mpls): at least one play item, and as many play items and marks as its
    // sections hold.
    static QString checkPlaylist(const QString& name, const QByteArray& mpls);
    // A clip information file (.clpi): its sections within the file, its packet count against
    // its stream file's size (streamFileSize < 0: the stream file is not there) and its entry
    // point map, which seeks read without looking.
    static QString checkClipInfo(const QString& name, const QByteArray& clpi,
                                 qint64 streamFileSize);

private:
    static QString checkProgramChainTable(const QString& name, const QString& table,
                                          const QByteArray& ifo, qint64 offset);
    static QString checkMenuTables(const QString& name, const QByteArray& ifo, qint64 offset);
    static QString checkEntryPoints(const QString& name, const QByteArray& clpi, qint64 packets);
    static QString checkChapterTable(const QString& name, const QByteArray& ifo, qint64 offset);
};

#endif // DISCSTRUCTURECHECK_P_H
