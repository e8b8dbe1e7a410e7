#ifndef MVPROFILEITEM_H
#define MVPROFILEITEM_H

#include "profiles/mvprofilesglobal.h"

#include "profiles/mvprofilemodelitem.h"

#include <QString>

struct CIInput;
struct COOutput;

// One conversion profile. The values are handed to the engine as they stand:
// - formatName: the FFmpeg muxer ("mp4", "matroska", "psp", ...); extension with its leading ".".
// - videoCodec / audioCodec: FFmpeg encoder names, empty for none. Names starting "qtv_" stand for
//   the Final Cut Pro codecs; encoderForVideoCodec() says which FFmpeg encoder makes each.
// - width/height 0: the source's size. frameRate: fps x 1000, -1 keeps the source's rate; a value
//   within 1 of N x 1000 / 1.001 means exactly N / 1.001 (29970 is 30000/1001).
// - videoParam: video bit rate in kbit/s; 0 sets no target rate, so the encoder's quality mode
//   (CRF for x264 and VP9) decides.
// - displayAspectNum/Den 0/0: the source's aspect.
// - audioParam1: audio bit rate in kbit/s, 0 the encoder's default; channels 0 keeps the source's;
//   audioParam2: sample rate in Hz, 0 keeps the source's.
// - extraOptions: "-key value" pairs for the video encoder (the audio encoder in audio-only
//   profiles); "-pix_fmt name" picks the pixel format the encoder is fed.
// - default3DType/Depth/Switch: the 3D output the profile starts an item with (0 = 2D).
class MVPROFILES_EXPORT MvProfileItem : public MvProfileModelItem
{
    Q_OBJECT

public:
    explicit MvProfileItem(QObject* parent = nullptr);
    // A detached copy: same values, name and id, but in no group.
    MvProfileItem(const MvProfileItem& other, QObject* parent = nullptr);
    ~MvProfileItem() override;

    int itemType() const override;

    QString extension() const;
    void setExtension(const QString& extension);
    QString formatName() const;
    void setFormatName(const QString& formatName);
    bool isAudioOnly() const;
    void setAudioOnly(bool audioOnly);

    int default3DType() const;
    void setDefault3DType(int type);
    int default3DDepth() const;
    void setDefault3DDepth(int depth);
    int default3DSwitch() const;
    void setDefault3DSwitch(int switchLeftRight);

    QString videoCodec() const;
    void setVideoCodec(const QString& codec);
    // The video is copied as it is ("copy"), unless an edit needs new pictures.
    bool copiesVideo() const;
    int width() const;
    void setWidth(int width);
    int height() const;
    void setHeight(int height);
    int frameRate() const;
    void setFrameRate(int frameRateX1000);
    int videoParam() const;
    void setVideoParam(int param);
    int displayAspectNum() const;
    void setDisplayAspectNum(int num);
    int displayAspectDen() const;
    void setDisplayAspectDen(int den);

    QString audioCodec() const;
    void setAudioCodec(const QString& codec);
    int audioParam1() const;
    void setAudioParam1(int param);
    int channels() const;
    void setChannels(int channels);
    int audioParam2() const;
    void setAudioParam2(int param);

    QString extraOptions() const;
    void setExtraOptions(const QString& options);

    bool isDefaultProfile() const;
    void setDefaultProfile(bool isDefault);

    // Codecs the hardware encoders take over: the H.264 family for both.
    bool isCUDASupportVideoCodec(const QString& codec) const;
    bool isATISupportVideoCodec(const QString& codec) const;

    // Takes over what the user tuned on an output of the same container format: frame size and
    // rate, aspect, codecs, bit rates, channels and sample rate. The format, the extension, the
    // 3D defaults and the extra options stay the profile's own (the record's extra options carry
    // hardware switches once a conversion was prepared). Nothing happens for a null output, an
    // output never filled from a profile, or one of another format.
    void adjustByOutput(const CIInput* input, const COOutput* output);

    // Whether the values make a profile the engine can convert with; reason says why not.
    bool isUsable(QString* reason = nullptr) const;

    // A one-line description for tool tips.
    QString summary() const;

    // The FFmpeg encoder behind a codec name: "qtv_prores_*" prores_ks, "qtv_dv" dvvideo,
    // "qtv_hdv_*", "qtv_xdcam_*" and "qtv_imx_*" mpeg2video; an unknown "qtv_" name (such as
    // "qtv_aic") has none and gives an empty text; any other name is an FFmpeg encoder already.
    static QString encoderForVideoCodec(const QString& codec);

private:
    QString m_extension;
    QString m_formatName;
    bool m_audioOnly = false;
    int m_3DType = 0;
    int m_3DDepth = 0;
    int m_3DSwitch = 0;
    QString m_videoCodec;
    int m_width = 0;
    int m_height = 0;
    int m_frameRate = -1;
    int m_videoParam = 0;
    int m_aspectNum = 0;
    int m_aspectDen = 0;
    QString m_audioCodec;
    int m_audioParam1 = 0;
    int m_channels = 0;
    int m_audioParam2 = 0;
    QString m_extraOptions;
    bool m_default = false;
};

#endif // MVPROFILEITEM_H
