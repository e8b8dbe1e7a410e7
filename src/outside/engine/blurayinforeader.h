#ifndef BLURAYINFOREADER_H
#define BLURAYINFOREADER_H

#include "engine/mediaengineglobal.h"

#include <QObject>
#include <QString>

#include <QStringList>

#include <cstddef>
#include <memory>

// The reader's description of one audio or subtitle stream of a playlist or stream file.
struct StreamInfo_s
{
    int streamId;           // the stream's PID
    char name[32];          // zero-terminated
    char language[10];      // zero-terminated
    char padding[2];
};

static_assert(sizeof(StreamInfo_s) == 48);
static_assert(offsetof(StreamInfo_s, name) == 4);
static_assert(offsetof(StreamInfo_s, language) == 36);

// The structure of a Blu-ray disc or folder: its playlists and stream files and their streams.
// A playlist is held open through a handle from openPlaylist until closePlaylist; one stream
// file at a time is open between openBDFile and closeBDFile.
class MEDIAENGINE_EXPORT BluRayInfoReader : public QObject
{
    Q_OBJECT

public:
    explicit BluRayInfoReader(QObject* parent = nullptr);
    ~BluRayInfoReader() override;

    bool openBDDisc(const QString& discPath);
    int getPlaylistCount();
    // A playlist's file name, e.g. "00800.mpls".
    QString getPlaylistID(int index);
    bool openPlaylist(const QString& playlistId, void*& handle);
    double getPlaylistDuration(void* handle);
    int getPlaylistVideoStreamCount(void* handle);
    int getPlaylistAudioStreamCount(void* handle);
    bool getPlaylistAudioStreamInfo(void* handle, int index, StreamInfo_s* info);
    int getPlaylistSubtitleStreamCount(void* handle);
    bool getPlaylistSubtitleStreamInfo(void* handle, int index, StreamInfo_s* info);
    void closePlaylist(void* handle);

    // fileName without folder, e.g. "00001.m2ts".
    bool openBDFile(const QString& discPath, const QString& fileName);
    int getBDFileVideoStreamCount();
    int getBDFileAudioStreamCount();
    bool getBDFileAudioStreamInfo(int index, StreamInfo_s* info);
    int getBDFileSubtitleStreamCount();
    bool getBDFileSubtitleStreamInfo(int index, StreamInfo_s* info);
    void closeBDFile();

    bool isBDEncrypted(const QString& discPath);
    // False for an encrypted disc that this machine cannot decrypt (no decryption library or
    // no keys for it); true for a disc without encryption.
    bool isBDDecryptable(const QString& discPath);

    // The stream files of the disc ("00001.m2ts", ...) by name, read through the disc's own
    // file system, so that image files answer too. Empty without a stream folder.
    QStringList getBDStreamFiles(const QString& discPath);
    bool hasBDStreamFolder(const QString& discPath);
    // Whether at least one stream file opens for reading.
    bool canReadBDStreamFile(const QString& discPath);
    // The disc's own name: the one its BDMV/META/DL/bdmt_*.xml gives (in the player's
    // language when it has several), else its UDF volume identifier (image files and drives
    // read as images). Empty when it has neither.
    QString discLabel(const QString& discPath);
    // Whether discPath (a folder, an image file or a drive) opens as a Blu-ray disc.
    static bool isBluRay(const QString& discPath);

    // Honoured between the steps of the reader's own walks; the disc stays open.
    void setUserCanceled(bool canceled);
    bool isUserCanceled() const;
    // Closes the disc and every playlist handle still open.
    void releaseSrc();
    QString errorString() const;
    // After a failed openBDDisc: the disc's playlists or clip information files are damaged;
    // errorString() says how.
    bool isDamaged() const;

    // The process-wide cache of disc structures that previews and conversions read from.
    static void initBDCache(bool enable);
    static void resetBDCache();
    // The disc service. keys and values are count parallel zero-terminated UTF-8 strings.
    // Keys are handled on this machine: the answer is 0, go on.
    static int BDClientStart(const QString& discPath, int count, const char* const* keys,
                             const char* const* values);
    static int BDClientLoadFail(const QString& discPath, int count, const char* const* keys,
                                const char* const* values);
    // The keys of the latest client start, as it received them (they stay in this process).
    static QStringList lastClientStartKeys();
    // Where the service's message for a stopped load is; empty unless configured.
    static QString BDGetLimitInfoMsgUrl();
    // The product's address for those messages; only http and https addresses are kept.
    static void setLimitInfoMsgUrl(const QString& url);

private:
    struct Private;
    bool ensureDisc(const QString& discPath);
    std::unique_ptr<Private> d;
};

#endif // BLURAYINFOREADER_H
