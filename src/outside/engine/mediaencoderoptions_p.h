#ifndef MEDIAENCODEROPTIONS_P_H
#define MEDIAENCODEROPTIONS_P_H

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QStringList>

struct AVCodec;
struct AVCodecContext;
struct AVOutputFormat;

// The extra options of an output record: "-key value" pairs, each sent where it is understood:
// the video encoder (its own options first, then the common ones), else the audio encoder, else
// the muxer. "-pix_fmt X" names the pixel format to feed the video encoder, "-vtag X" the
// four characters the muxer writes for the video codec (MP4's "hvc1" for HEVC, which phones
// and tablets play where they refuse the muxer's "hev1"). The hardware
// "-metadata key=value" sets one of the output's tags (the value percent-encoded, as
// the options are split at spaces; an empty value removes the tag the source gave). The hardware
// switches "-flags2 cudae" and "-flags2 +atie" ask for encoders this engine does not drive; the
// software encoder is used and a note is logged. Two options are the engine's own:
// "-target_size N" asks for an output of N bytes (the video's rate is chosen for it, in two
// passes where the encoder can; a constant-quality option given beside it is dropped), and
// "-loudness L" normalises the sound to L LUFS integrated (EBU R128: measured over the whole
// output first, then applied).
class MediaEncoderOptions
{
    Q_DECLARE_TR_FUNCTIONS(MediaEncoderOptions)

public:
    using Option = QPair<QByteArray, QByteArray>;

    // codecs may be null (no such stream); muxer may be null.
    MediaEncoderOptions(const QByteArray& text, const AVCodec* video, const AVCodec* audio,
                        const AVOutputFormat* muxer);

    QList<Option> videoOptions() const;
    QList<Option> audioOptions() const;
    QList<Option> muxerOptions() const;
    // Empty when not given.
    QByteArray pixelFormat() const;
    QByteArray videoTag() const;
    // The "-metadata" tags in the order given, values decoded, UTF-8.
    QList<Option> tags() const;
    // 0 when not asked for.
    qint64 targetSize() const;
    // Whether "-loudness" was given, and its target in LUFS.
    bool normalisesLoudness() const;
    double loudnessTarget() const;
    // What was left out, as log lines.
    QStringList notes() const;
    // Why the options cannot be used at all: one of them names a file that would be written or
    // read where the output's clean-up cannot reach it. Empty when none does.
    QString refusal() const;

    // Sets the options on an allocated, not yet opened encoder; the ones it refuses are added
    // to refused as log lines.
    static void apply(AVCodecContext* encoder, const QList<Option>& options, QStringList* refused);

    static QList<Option> split(const QByteArray& text, QStringList* notes);

private:
    static bool encoderTakes(const AVCodec* codec, const QByteArray& key, int mediaFlag);
    static bool muxerTakes(const AVOutputFormat* muxer, const QByteArray& key);
    bool takeEngineOption(const QByteArray& key, const QByteArray& value);
    void dropQualityForSize();
    static QString fileOptionRefusal(const QByteArray& key, const QByteArray& value);

    QList<Option> m_video;
    QList<Option> m_audio;
    QList<Option> m_muxer;
    QByteArray m_pixelFormat;
    QByteArray m_videoTag;
    QList<Option> m_tags;
    qint64 m_targetSize = 0;
    bool m_normalisesLoudness = false;
    double m_loudnessTarget = 0.0;
    QStringList m_notes;
    QString m_refusal;
};

#endif // MEDIAENCODEROPTIONS_P_H
