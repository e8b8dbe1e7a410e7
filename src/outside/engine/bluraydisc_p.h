#ifndef BLURAYDISC_P_H
#define BLURAYDISC_P_H

#include "engine/blurayinforeader.h"

#include <QByteArray>
#include <QCoreApplication>   // the disc's tr()
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct bluray;
struct bd_stream_info;

struct BluRayDiscCloser
{
    void operator()(struct bluray* disc) const;
};
using BluRayDiscPtr = std::unique_ptr<struct bluray, BluRayDiscCloser>;

// The streams of one clip as its clip information file lists them.
struct BluRayClipStreams
{
    int videoCount = 0;
    std::vector<StreamInfo_s> audio;
    std::vector<StreamInfo_s> subtitles;
    double durationSeconds = 0.0;   // 0 when the file gives no presentation times
};

// Opening a disc (a folder holding BDMV, a mount point or an image file) and reading the parts
// of its structure that libbluray does not hand out. Every caller opens its own disc: a BLURAY
// handle is not shared between threads.
class BluRayDisc
{
    Q_DECLARE_TR_FUNCTIONS(BluRayDisc)

public:
    // Null, with error filled, when the path holds no readable Blu-ray structure; damaged
    // (when given) tells whether it is there but its playlists or clip information files are
    // damaged, which the library would have parsed on trust.
    static BluRayDiscPtr open(const QString& discPath, QString* error, bool* damaged = nullptr);

    // "ubd:<disc>/<number>" or "ubf:<disc>/<number>": the disc part and the number. False when
    // the path has another scheme or no decimal number after its last "/".
    static bool splitItemPath(const QString& path, const char* scheme, QString* discPath,
                              int* number);

    // The stream files in BDMV/STREAM (or BDAV/STREAM), by name; empty when there is none.
    static QStringList streamFiles(struct bluray* disc);
    static QString streamFolder(struct bluray* disc);

    // Reads BDMV/CLIPINF/<clip>.clpi. False for a missing or malformed file.
    static bool readClipStreams(struct bluray* disc, int clipNumber, BluRayClipStreams* streams,
                                QString* error);
    // The same from the bytes of a clip information file.
    static bool parseClipStreams(const QByteArray& data, BluRayClipStreams* streams);

    // Why the disc's playlists and clip information files cannot be parsed safely; empty when
    // they hold together.
    static QString structureDamage(struct bluray* disc);

    static void fillStreamInfo(const struct bd_stream_info& stream, StreamInfo_s* info);
    static bool isVideoCoding(int codingType);
    static bool isAudioCoding(int codingType);
    static bool isSubtitleCoding(int codingType);
    static QByteArray codingName(int codingType);
};

#endif // BLURAYDISC_P_H
