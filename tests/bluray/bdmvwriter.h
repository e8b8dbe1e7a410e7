#ifndef BDMVWRITER_H
#define BDMVWRITER_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// Writes small BDMV folders (index.bdmv, MovieObject.bdmv, PLAYLIST/*.mpls, CLIPINF/*.clpi,
// STREAM/*.m2ts) from the public layout of those files, over .m2ts streams made with the
// ffmpeg tool. Timing and stream lists come from what the test says a clip holds; the
// presentation start is read from the stream itself.
class BdmvWriter
{
public:
    struct Stream
    {
        int pid = 0;
        int codingType = 0;      // 0x1b H.264, 0x81 AC-3, 0x90 PGS, ...
        QByteArray language;     // three letters for audio and subtitles
    };

    struct Clip
    {
        int number = 0;          // 1 -> 00001.m2ts / 00001.clpi
        QString source;          // an .m2ts file (192-byte packets) to copy in
        double seconds = 0.0;
        QList<Stream> streams;
    };

    struct Playlist
    {
        int number = 0;          // 800 -> 00800.mpls
        QList<int> clips;        // clip numbers, played in this order
        QList<Stream> streams;   // empty: the first clip's streams
    };

    // An entry mark on the time line of one play item's clip.
    struct Mark
    {
        int playItem = 0;
        quint32 time45 = 0;      // 45 kHz
    };

    // A place a player may start reading at: a key frame of the video.
    struct EntryPoint
    {
        quint32 packet = 0;      // 192-byte unit of the clip
        quint32 pts45 = 0;       // 45 kHz
    };

    // Builds root/BDMV/... False with error filled when a file cannot be written or a source
    // clip is missing.
    // marks: a playlist's entry marks (its chapters) by its number, seconds from its start;
    // a playlist without any has one at the start of every play item.
    static bool writeDisc(const QString& root, const QList<Clip>& clips,
                          const QList<Playlist>& playlists, QString* error,
                          const QHash<int, QList<double>>& marks = {});

    static QByteArray indexBytes(int titleCount);
    static QByteArray movieObjectBytes(const QList<int>& playlists);
    // inTime and outTime per clip, 45 kHz. marks empty: one at each play item's in time.
    static QByteArray playlistBytes(const QList<QByteArray>& clipIds, const QList<quint32>& inTimes,
                                    const QList<quint32>& outTimes, const QList<Stream>& streams,
                                    const QList<Mark>& marks = {});
    static QByteArray clipInfoBytes(quint32 sourcePackets, quint32 inTime, quint32 outTime,
                                    const QList<Stream>& streams,
                                    const QList<EntryPoint>& entryPoints, int entryPid);

    // The m2ts bytes padded with null packets to whole 6144-byte units, as a disc holds them.
    static QByteArray alignedUnits(const QByteArray& m2ts);
    // The earliest presentation time stamp (90 kHz) of the listed PIDs; -1 when none is found.
    static qint64 firstPts(const QByteArray& m2ts, const QList<Stream>& streams);
    // The key frames of one PID: packets that start a PES marked as a random access point.
    static QList<EntryPoint> entryPoints(const QByteArray& m2ts, int pid);
};

#endif // BDMVWRITER_H
