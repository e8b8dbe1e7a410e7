#ifndef DVDINFOREADER_H
#define DVDINFOREADER_H

#include "engine/mediaengineglobal.h"

#include <QObject>
#include <QString>

#include <QStringList>

#include <atomic>
#include <memory>

struct DvdTitleLayout;

// The video attributes of the title set loaded with load_ifo.
struct DvdVideoInfo
{
    int width = 0;
    int height = 0;
    int displayAspectNum = 0;
    int displayAspectDen = 0;
    double frameRate = 0.0;
};

// Audio formats as a DVD names them.
enum DvdAudioFormat {
    DvdAudio_None = 0,
    DvdAudio_AC3 = 1,
    DvdAudio_MPEG1 = 2,
    DvdAudio_MPEG2 = 3,
    DvdAudio_LPCM = 4,
    DvdAudio_DTS = 5,
};

struct DvdAudioStreamInfo
{
    int streamId = 0;       // the id the stream has in the program stream
    int audioFormat = DvdAudio_None;
    int channels = 0;
    int sampleRate = 0;
    QString language;       // as the disc gives it, e.g. "en"
};

struct DvdSubpStreamInfo
{
    int streamId = 0;
    QString language;
};

// The structure of a DVD: its title sets, titles, chapters and streams. Titles are addressed by
// their index within the title set loaded last; isEncrypted takes a title's id. The DVD may be
// a folder holding VIDEO_TS, an ISO image file (root "/films/holiday.iso/") or the mount point
// of a drive. Calls come from one thread at a time; setUserCanceled from any thread.
class MEDIAENGINE_EXPORT DvdInfoReader : public QObject
{
    Q_OBJECT

public:
    explicit DvdInfoReader(QObject* parent = nullptr);
    ~DvdInfoReader() override;

    // root is the folder that holds VIDEO_TS, with a trailing "/".
    bool authorizeDVD(const QString& root);
    // Opens the disc and walks its title table, emitting displayDVDMenu per entry. False when
    // the disc or its VIDEO_TS.IFO does not read, or when canceled; errorString() says why.
    bool loadDVD(const QString& root);
    void set_parse_mode(int mode);
    bool load_ifo(int titleSet);

    int get_title_num();
    int get_title_id(int title);
    double get_title_time(int title);
    int get_title_parts_num(int title);
    double get_title_part_time(int title, int part);
    bool isEncrypted(int titleId);

    bool get_video_info(DvdVideoInfo* info);
    int get_audio_stream_cnt(int title);
    bool get_audio_stream_info(int title, int index, DvdAudioStreamInfo* info);
    int get_subp_stream_cnt(int title);
    bool get_subp_stream_info(int title, int index, DvdSubpStreamInfo* info);

    // Safe from any thread: a call in progress returns early.
    void setUserCanceled(bool canceled);
    bool isUserCanceled() const;
    void releaseSrc();
    QString errorString() const;
    // After a failed loadDVD: the disc's structure files are damaged; errorString() says how.
    bool isDamaged() const;
    // The volume identifier of the disc loadDVD opened: its UDF one, else its ISO 9660 one.
    // Empty for a folder on disk, which has none, and before a load.
    QString volumeLabel() const;

    // The IFO paths a disc's title sets have ("<root>VIDEO_TS/VTS_01_0.IFO", ...), read from
    // its VIDEO_TS.IFO: for images and drives, whose files cannot be listed as a folder's.
    // Empty when the disc does not read.
    static QStringList titleSetIfoPaths(const QString& root);
    // Whether root (a folder, an image file or a drive) opens as a DVD with a readable
    // VIDEO_TS.IFO.
    static bool isDvd(const QString& root);

signals:
    // While loadDVD walks the disc menus.
    void displayDVDMenu(int current, int total);

private:
    struct Private;
    const DvdTitleLayout* title(int index) const;

    std::atomic_bool m_canceled{ false };
    int m_parseMode = 1;
    std::unique_ptr<Private> d;
};

#endif // DVDINFOREADER_H
