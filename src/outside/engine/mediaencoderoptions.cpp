/*
 * Splits a line of "-key value" options and sorts each pair to the video encoder, the audio
 * encoder, the muxer or the engine itself. All sorting happens in the constructor, which asks the
 * AVClass tables of the codecs and the muxer whether they know a key, so nothing has to be opened
 * for it. Options that fit nowhere become notes, while one that reaches for a file of its own sets
 * the refusal, which the caller has to check because parsing goes on regardless. The getters then
 * hand out the sorted lists, and apply() sets such a list on an allocated encoder.
 */
#include "engine/mediaencoderoptions_p.h"

#include <algorithm>
#include <iterator>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/opt.h>
}

namespace {

// "-5" is a value, "-preset" a key.
bool isKey(const QByteArray& token)
{
    // A lone "-" and a number such as "-5" or "-.5" count as values, so negative numbers can
    // follow a key.
    return token.size() > 1 && token.startsWith('-') && !(token.at(1) >= '0' && token.at(1) <= '9')
        && token.at(1) != '.';
}

// Only these exact values match; any other "-flags2" value goes on to the encoders like an
// ordinary option.
bool isHardwareSwitch(const QByteArray& key, const QByteArray& value)
{
    return key == "flags2" && (value == "cudae" || value == "+atie");
}

// Options with which an encoder opens a file itself (dumps, statistics and pass logs, lists
// of frame types or quantisers): nothing the conversion could clean up or keep in its folder.
const char* const kEncoderFileKeys[] = { "stats", "passlogfile", "dump_yuv", "dump-yuv" };

// The encoders' own parameter lists ("-x264-params key=value:key=value").
const char* const kParameterListKeys[] = { "x264-params", "x264opts", "x265-params", "svtav1-params",
                                           "aom-params" };
// Keys of those lists that name files, with "-" for "_".
const char* const kParameterFileKeys[] = {
    "dump-yuv", "stats", "qpfile", "cqmfile", "tcfile-in", "tcfile-out", "csv", "analysis-save",
    "analysis-load", "analysis-reuse-file", "recon", "scaling-list", "lambda-file", "zonefile",
    "dhdr10-info", "dolby-vision-rpu", "fgs-table", "input", "output",
};

// The options that set a constant quality rather than a rate.
const char* const kQualityKeys[] = { "crf", "qp", "global_quality", "q", "qscale", "cq" };

// loudnorm's range of integrated targets.
constexpr double kQuietestLoudness = -70.0;
constexpr double kLoudestLoudness = -5.0;

// Muxer options that name key files, read by the muxer itself.
const char* const kMuxerKeyFileKeys[] = { "hls_key_info_file", "key_info_file" };

// Muxer options that name the further files a muxer writes (segments, playlists, lists). They
// go through the output's own opener, which keeps them in the output's folder and removes
// them when the conversion fails; a name with a folder in it would reach elsewhere.
const char* const kMuxerFileKeys[] = { "hls_segment_filename", "hls_fmp4_init_filename",
                                       "hls_subtitle_path", "master_pl_name", "segment_list",
                                       "init_seg_name", "media_seg_name", "hls_master_name",
                                       "single_file_name" };

// Taking the array by reference lets the compiler deduce its length, so a list can grow without a
// count to maintain. The comparison is exact, including case.
template <size_t N>
bool listed(const char* const (&keys)[N], const QByteArray& key)
{
    return std::any_of(std::begin(keys), std::end(keys), [&key](const char* k) { return key == k; });
}

// The keys a "key=value:key=value" list sets, with "-" for "_".
QList<QByteArray> parameterListKeys(const QByteArray& value)
{
    // "dump_yuv=a.yuv:CRF=20" gives "dump-yuv" and "crf", so that one spelling in the table of
    // file keys covers the variants.
    QList<QByteArray> keys;
    for (const QByteArray& pair : value.split(':')) {
        QByteArray key = pair.left(pair.indexOf('=')).trimmed().toLower();
        key.replace('_', '-');
        if (!key.isEmpty())
            keys << key;
    }
    return keys;
}

// Both separators count on every platform.
bool namesAFolder(const QByteArray& value)
{
    return value.contains('/') || value.contains('\\');
}

QString errorText(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof(text));
    return QString::fromUtf8(text);
}

} // namespace

// "-crf 20 -an -b:v 5M stray" gives crf=20 and b:v=5M. "-an" is noted as lacking a value, because
// the next token is a key and is still read as one, and "stray" is noted as lacking a name. notes
// may be null, which drops the messages.
QList<MediaEncoderOptions::Option> MediaEncoderOptions::split(const QByteArray& text,
                                                              QStringList* notes)
{
    QList<Option> options;
    // Splitting happens at every run of white space and quotes have no meaning, so a value cannot
    // hold a space. Empty text still yields one empty token, which the loop skips.
    const QList<QByteArray> tokens = text.simplified().split(' ');
    for (int i = 0; i < tokens.size(); ++i) {
        const QByteArray& token = tokens.at(i);
        if (token.isEmpty())
            continue;
        if (!isKey(token)) {
            if (notes)
                *notes << tr("Extra option value \"%1\" without a name was ignored.")
                              .arg(QString::fromLocal8Bit(token));
            continue;
        }
        const QByteArray key = token.mid(1);
        if (i + 1 >= tokens.size() || isKey(tokens.at(i + 1))) {
            if (notes)
                *notes << tr("Extra option \"-%1\" without a value was ignored.")
                              .arg(QString::fromLocal8Bit(key));
            continue;
        }
        // Advancing i here consumes the value, so the loop does not meet it again as a stray
        // token.
        options << Option(key, tokens.at(++i));
    }
    return options;
}

// The order of the tests decides where an option goes: the special keys are taken out first, and
// only what remains is offered to the video encoder, the audio encoder and the muxer, in that
// order. Each option ends up in one place at most.
MediaEncoderOptions::MediaEncoderOptions(const QByteArray& text, const AVCodec* video,
                                         const AVCodec* audio, const AVOutputFormat* muxer)
{
    const QList<Option> options = split(text, &m_notes);
    for (const Option& option : options) {
        QByteArray key = option.first;
        const QByteArray& value = option.second;
        // A stream suffix ("b:v", "b:a") says where the option belongs.
        int only = 0;
        // "b:v" becomes "b" with only set to the video flag. Without a suffix only stays 0, which
        // leaves the option open to every receiver.
        if (key.endsWith(":v")) {
            only = AV_OPT_FLAG_VIDEO_PARAM;
            key.chop(2);
        } else if (key.endsWith(":a")) {
            only = AV_OPT_FLAG_AUDIO_PARAM;
            key.chop(2);
        }
        // Runs after the suffix is cut, so "stats:v" is caught like "stats", and before the
        // branches that leave the loop early. The first refusal is kept.
        if (m_refusal.isEmpty())
            m_refusal = fileOptionRefusal(key, value);
        if (isHardwareSwitch(key, value)) {
            m_notes << tr("Hardware encoding (\"-%1 %2\") is not available; the software encoder is used.")
                           .arg(QString::fromLatin1(key), QString::fromLatin1(value));
            continue;
        }
        // Without a video encoder the format is dropped without a note. With ":a" the key is not
        // special and takes the ordinary route below.
        if ((key == "pix_fmt" || key == "pixel_format") && only != AV_OPT_FLAG_AUDIO_PARAM) {
            if (video)
                m_pixelFormat = value;
            continue;
        }
        if (key == "metadata" && only == 0) {
            // "title=A%20B" sets title to "A B". The first "=" separates, so later ones belong to
            // the value, and a position of 0 would mean a tag without a name.
            const qsizetype equals = value.indexOf('=');
            if (equals > 0)
                m_tags << Option(value.left(equals), QByteArray::fromPercentEncoding(value.mid(equals + 1)));
            else
                m_notes << tr("Extra option \"-metadata %1\" names no tag and was ignored.")
                               .arg(QString::fromLocal8Bit(value));
            continue;
        }
        // The engine's own options are recognised only without a stream suffix.
        if (only == 0 && takeEngineOption(key, value))
            continue;
        if (key == "vtag" && only != AV_OPT_FLAG_AUDIO_PARAM) {
            if (video)
                m_videoTag = value;
            continue;
        }
        // An option both encoders know, such as a plain "-b 5M", goes to the video encoder alone;
        // the audio encoder gets it when there is no video or the key carries ":a". The muxer is
        // asked only about keys without a suffix.
        if (only != AV_OPT_FLAG_AUDIO_PARAM && encoderTakes(video, key, AV_OPT_FLAG_VIDEO_PARAM))
            m_video << Option(key, value);
        else if (only != AV_OPT_FLAG_VIDEO_PARAM && encoderTakes(audio, key, AV_OPT_FLAG_AUDIO_PARAM))
            m_audio << Option(key, value);
        else if (only == 0 && muxerTakes(muxer, key))
            m_muxer << Option(key, value);
        else
            m_notes << tr("Extra option \"-%1 %2\" is not known to the encoders or the muxer and was ignored.")
                           .arg(QString::fromLocal8Bit(key), QString::fromLocal8Bit(value));
    }
    // Has to wait until all options are sorted, since "-target_size" may stand before or after the
    // quality option it overrides.
    if (m_targetSize > 0)
        dropQualityForSize();
}

// The size and loudness an output asks for, which the engine reaches itself rather than an
// encoder. A value that is not a number is named and left out.
bool MediaEncoderOptions::takeEngineOption(const QByteArray& key, const QByteArray& value)
{
    // True means the key belongs to the engine, even when its value was rejected; otherwise a bad
    // value would travel on to the encoders. A rejected value leaves an earlier valid one in
    // force, and a later valid one replaces it.
    bool valid = false;
    if (key == "target_size") {
        const qint64 bytes = value.toLongLong(&valid);
        if (valid && bytes > 0)
            m_targetSize = bytes;
        else
            m_notes << tr("The target size \"%1\" is not a number of bytes and was ignored.")
                           .arg(QString::fromLocal8Bit(value));
        return true;
    }
    if (key == "loudness") {
        const double lufs = value.toDouble(&valid);
        // Both ends of the range are allowed: -70 and -5 pass, -4.9 is noted and ignored.
        if (valid && lufs >= kQuietestLoudness && lufs <= kLoudestLoudness) {
            m_normalisesLoudness = true;
            m_loudnessTarget = lufs;
        } else {
            m_notes << tr("The loudness \"%1\" is not between %2 and %3 LUFS and was ignored.")
                           .arg(QString::fromLocal8Bit(value))
                           .arg(kQuietestLoudness)
                           .arg(kLoudestLoudness);
        }
        return true;
    }
    return false;
}

// A constant quality wins over a bit rate in the encoders, so a size could never be reached.
void MediaEncoderOptions::dropQualityForSize()
{
    // erase() returns the element after the removed one, so the iterator advances only when
    // nothing was erased. Audio quality options are left alone.
    for (auto it = m_video.begin(); it != m_video.end();) {
        if (listed(kQualityKeys, it->first)) {
            m_notes << tr("The option \"-%1 %2\" is left out: the output is made to a size instead.")
                           .arg(QString::fromLocal8Bit(it->first), QString::fromLocal8Bit(it->second));
            it = m_video.erase(it);
        } else {
            ++it;
        }
    }
}

// Returns the message for the first rule the option breaks, or an empty string. The key is
// expected without its stream suffix, as the tables hold bare names.
QString MediaEncoderOptions::fileOptionRefusal(const QByteArray& key, const QByteArray& value)
{
    const QString shown = QStringLiteral("-%1 %2").arg(QString::fromLocal8Bit(key), QString::fromLocal8Bit(value));
    if (listed(kEncoderFileKeys, key))
        return tr("The extra option \"%1\" makes the encoder write a file of its own; the option \"-%2\" is not allowed.")
            .arg(shown, QString::fromLocal8Bit(key));
    // The list is one value to the encoder wrapper, so its inner keys have to be looked at one by
    // one: "x265-params" with "crf=20:csv=a.csv" is refused because of "csv".
    if (listed(kParameterListKeys, key)) {
        for (const QByteArray& inner : parameterListKeys(value)) {
            if (listed(kParameterFileKeys, inner))
                return tr("The extra option \"%1\" makes the encoder open a file of its own (\"%2\"); the option \"-%3\" is not allowed with it.")
                    .arg(shown, QString::fromLocal8Bit(inner), QString::fromLocal8Bit(key));
        }
    }
    if (listed(kMuxerKeyFileKeys, key))
        return tr("The extra option \"%1\" names a key file; the option \"-%2\" is not allowed.")
            .arg(shown, QString::fromLocal8Bit(key));
    // A plain name such as "seg%03d.ts" passes; "../seg.ts" does not.
    if (listed(kMuxerFileKeys, key) && namesAFolder(value))
        return tr("The extra option \"%1\" names a file outside the output's folder; the option \"-%2\" takes a plain file name only.")
            .arg(shown, QString::fromLocal8Bit(key));
    return QString();
}

// AV_OPT_SEARCH_FAKE_OBJ lets a pointer to a class pointer stand in for a real object, so the
// tables can be searched before any encoder is allocated. A null codec takes nothing.
bool MediaEncoderOptions::encoderTakes(const AVCodec* codec, const QByteArray& key, int mediaFlag)
{
    if (!codec)
        return false;
    if (codec->priv_class) {
        const AVClass* privateClass = codec->priv_class;
        if (av_opt_find(&privateClass, key.constData(), nullptr, 0, AV_OPT_SEARCH_FAKE_OBJ))
            return true;
    }
    // The common table serves decoders and all media types, so the flags narrow it to encoding
    // options of the wanted type. The encoder's private table above needs no such filter.
    const AVClass* common = avcodec_get_class();
    return av_opt_find(&common, key.constData(), nullptr, AV_OPT_FLAG_ENCODING_PARAM | mediaFlag,
                       AV_OPT_SEARCH_FAKE_OBJ)
        != nullptr;
}

// Works like encoderTakes, but the common options of the format context are considered even when
// muxer is null.
bool MediaEncoderOptions::muxerTakes(const AVOutputFormat* muxer, const QByteArray& key)
{
    if (muxer && muxer->priv_class) {
        const AVClass* privateClass = muxer->priv_class;
        if (av_opt_find(&privateClass, key.constData(), nullptr, 0, AV_OPT_SEARCH_FAKE_OBJ))
            return true;
    }
    const AVClass* common = avformat_get_class();
    return av_opt_find(&common, key.constData(), nullptr, AV_OPT_FLAG_ENCODING_PARAM,
                       AV_OPT_SEARCH_FAKE_OBJ)
        != nullptr;
}

// A refused option does not stop the ones after it. refused may be null, in which case failures
// leave no trace.
void MediaEncoderOptions::apply(AVCodecContext* encoder, const QList<Option>& options,
                                QStringList* refused)
{
    for (const Option& option : options) {
        // The encoder's own option wins over a common one of the same name ("profile").
        int result = AVERROR_OPTION_NOT_FOUND;
        if (encoder->priv_data)
            result = av_opt_set(encoder->priv_data, option.first.constData(),
                                option.second.constData(), 0);
        // Only an unknown name leads on to the common options. When the private option exists but
        // rejects the value, that error stands and is reported.
        if (result == AVERROR_OPTION_NOT_FOUND)
            result = av_opt_set(encoder, option.first.constData(), option.second.constData(), 0);
        if (result < 0 && refused) {
            *refused << tr("The encoder %1 refused the option \"-%2 %3\": %4")
                            .arg(QString::fromLatin1(encoder->codec ? encoder->codec->name : ""),
                                 QString::fromLocal8Bit(option.first),
                                 QString::fromLocal8Bit(option.second), errorText(result));
        }
    }
}

QList<MediaEncoderOptions::Option> MediaEncoderOptions::videoOptions() const
{
    return m_video;
}

QList<MediaEncoderOptions::Option> MediaEncoderOptions::audioOptions() const
{
    return m_audio;
}

QList<MediaEncoderOptions::Option> MediaEncoderOptions::muxerOptions() const
{
    return m_muxer;
}

// Also empty when the option was given but there is no video encoder; the same holds for
// videoTag().
QByteArray MediaEncoderOptions::pixelFormat() const
{
    return m_pixelFormat;
}

QList<MediaEncoderOptions::Option> MediaEncoderOptions::tags() const
{
    return m_tags;
}

QByteArray MediaEncoderOptions::videoTag() const
{
    return m_videoTag;
}

qint64 MediaEncoderOptions::targetSize() const
{
    return m_targetSize;
}

bool MediaEncoderOptions::normalisesLoudness() const
{
    return m_normalisesLoudness;
}

// Stays 0.0 until a valid target was read, so normalisesLoudness() has to be asked first.
double MediaEncoderOptions::loudnessTarget() const
{
    return m_loudnessTarget;
}

// In the order the options were met; the notes on dropped quality options come last, since those
// are dropped after the sorting.
QStringList MediaEncoderOptions::notes() const
{
    return m_notes;
}

// Holds the first offending option only, so removing it may bring up another.
QString MediaEncoderOptions::refusal() const
{
    return m_refusal;
}
