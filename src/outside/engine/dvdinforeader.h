#ifndef DVDINFOREADER_H
#define DVDINFOREADER_H

#include "engine/mediaengineglobal.h"

#include <QObject>
#include <QString>

#include <atomic>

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
// their index within the title set loaded last; isEncrypted takes a title's id.
class MEDIAENGINE_EXPORT DvdInfoReader : public QObject
{
    Q_OBJECT

public:
    explicit DvdInfoReader(QObject* parent = nullptr);
    ~DvdInfoReader() override;

    // root is the folder that holds VIDEO_TS, with a trailing "/".
    bool authorizeDVD(const QString& root);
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
    void releaseSrc();

signals:
    // While loadDVD walks the disc menus.
    void displayDVDMenu(int current, int total);

private:
    std::atomic_bool m_canceled{ false };
    int m_parseMode = 1;
};

#endif // DVDINFOREADER_H
