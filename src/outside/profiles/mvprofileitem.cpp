/*
 * Holds the values of one conversion profile, checks them and describes them in a line of text.
 * The setters store whatever they are given, and adjustByOutput() copies values from an engine
 * output record just as freely, so isUsable() is the one place where ranges and combinations are
 * tested. It stops at the first problem and leaves its text in the reason. The codec lookup at the
 * end also feeds that check: a video codec without an encoder makes the profile unusable.
 */
#include "profiles/mvprofileitem.h"

#include "engine/mediarecords.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

constexpr int kMaxSide = 8192;
constexpr int kMaxExtraOptionBytes = 480; // leaves room in the record for the hardware switches

// The pattern has to cover the whole text, because anchoredPattern() ties it to both ends.
// Unanchored, ".mp4/x" would pass as an extension on the strength of its first part.
bool matches(const QString& text, const char* pattern)
{
    const QRegularExpression expression(QRegularExpression::anchoredPattern(QLatin1String(pattern)));
    return expression.match(text).hasMatch();
}

bool isCodecName(const QString& codec)
{
    // At least one character is required, so an empty name fails; callers that allow an empty
    // codec test for that first.
    return matches(codec, "[A-Za-z0-9_\\-]{1,31}");
}

bool isValid3DType(int type)
{
    // The accepted numbers have a gap: 4 and 10 pass, 5 to 9 do not.
    return (type >= 0 && type <= 4) || (type >= 10 && type <= 19);
}

// Always returns false, so a check can set the reason and leave in one statement. A null reason is
// allowed and just drops the text.
bool fail(QString* reason, const QString& text)
{
    if (reason)
        *reason = text;
    return false;
}

bool isH264Codec(const QString& codec)
{
    // Spaces around the name and its case do not count, so " H264 " matches.
    const QString name = codec.trimmed().toLower();
    return name == QLatin1String("libx264") || name == QLatin1String("h264");
}

} // namespace

MvProfileItem::MvProfileItem(QObject* parent)
    : MvProfileModelItem(parent)
{
}

// Fields are copied by hand since a QObject has no copy constructor to rely on. A new field has to
// be added to this list as well, or copies would silently carry its default from the header.
MvProfileItem::MvProfileItem(const MvProfileItem& other, QObject* parent)
    : MvProfileModelItem(other, parent)
    , m_extension(other.m_extension)
    , m_formatName(other.m_formatName)
    , m_audioOnly(other.m_audioOnly)
    , m_3DType(other.m_3DType)
    , m_3DDepth(other.m_3DDepth)
    , m_3DSwitch(other.m_3DSwitch)
    , m_videoCodec(other.m_videoCodec)
    , m_width(other.m_width)
    , m_height(other.m_height)
    , m_frameRate(other.m_frameRate)
    , m_videoParam(other.m_videoParam)
    , m_aspectNum(other.m_aspectNum)
    , m_aspectDen(other.m_aspectDen)
    , m_audioCodec(other.m_audioCodec)
    , m_audioParam1(other.m_audioParam1)
    , m_channels(other.m_channels)
    , m_audioParam2(other.m_audioParam2)
    , m_extraOptions(other.m_extraOptions)
    , m_default(other.m_default)
{
}

MvProfileItem::~MvProfileItem() = default;

int MvProfileItem::itemType() const
{
    return Kind_Profile;
}

QString MvProfileItem::extension() const { return m_extension; }
void MvProfileItem::setExtension(const QString& extension) { m_extension = extension; }
QString MvProfileItem::formatName() const { return m_formatName; }
void MvProfileItem::setFormatName(const QString& formatName) { m_formatName = formatName; }
bool MvProfileItem::isAudioOnly() const { return m_audioOnly; }
void MvProfileItem::setAudioOnly(bool audioOnly) { m_audioOnly = audioOnly; }

int MvProfileItem::default3DType() const { return m_3DType; }
void MvProfileItem::setDefault3DType(int type) { m_3DType = type; }
int MvProfileItem::default3DDepth() const { return m_3DDepth; }
void MvProfileItem::setDefault3DDepth(int depth) { m_3DDepth = depth; }
int MvProfileItem::default3DSwitch() const { return m_3DSwitch; }
void MvProfileItem::setDefault3DSwitch(int switchLeftRight) { m_3DSwitch = switchLeftRight; }

QString MvProfileItem::videoCodec() const { return m_videoCodec; }
void MvProfileItem::setVideoCodec(const QString& codec) { m_videoCodec = codec; }
// Case counts here: "copy" is a copy, "Copy" is not. In isUsable() the word passes as an ordinary
// codec name, because encoderForVideoCodec() returns it unchanged.
bool MvProfileItem::copiesVideo() const { return m_videoCodec.trimmed() == QLatin1String("copy"); }
int MvProfileItem::width() const { return m_width; }
void MvProfileItem::setWidth(int width) { m_width = width; }
int MvProfileItem::height() const { return m_height; }
void MvProfileItem::setHeight(int height) { m_height = height; }
int MvProfileItem::frameRate() const { return m_frameRate; }
void MvProfileItem::setFrameRate(int frameRateX1000) { m_frameRate = frameRateX1000; }
int MvProfileItem::videoParam() const { return m_videoParam; }
void MvProfileItem::setVideoParam(int param) { m_videoParam = param; }
int MvProfileItem::displayAspectNum() const { return m_aspectNum; }
void MvProfileItem::setDisplayAspectNum(int num) { m_aspectNum = num; }
int MvProfileItem::displayAspectDen() const { return m_aspectDen; }
void MvProfileItem::setDisplayAspectDen(int den) { m_aspectDen = den; }

QString MvProfileItem::audioCodec() const { return m_audioCodec; }
void MvProfileItem::setAudioCodec(const QString& codec) { m_audioCodec = codec; }
int MvProfileItem::audioParam1() const { return m_audioParam1; }
void MvProfileItem::setAudioParam1(int param) { m_audioParam1 = param; }
int MvProfileItem::channels() const { return m_channels; }
void MvProfileItem::setChannels(int channels) { m_channels = channels; }
int MvProfileItem::audioParam2() const { return m_audioParam2; }
void MvProfileItem::setAudioParam2(int param) { m_audioParam2 = param; }

QString MvProfileItem::extraOptions() const { return m_extraOptions; }
void MvProfileItem::setExtraOptions(const QString& options) { m_extraOptions = options; }

bool MvProfileItem::isDefaultProfile() const { return m_default; }
void MvProfileItem::setDefaultProfile(bool isDefault) { m_default = isDefault; }

// Judges the codec passed in, not the profile's own. Besides the H.264 names it accepts this
// hardware's own encoder, but not the other one's: "h264_amf" gives false.
bool MvProfileItem::isCUDASupportVideoCodec(const QString& codec) const
{
    return isH264Codec(codec) || codec.trimmed().compare(QLatin1String("h264_nvenc"), Qt::CaseInsensitive) == 0;
}

bool MvProfileItem::isATISupportVideoCodec(const QString& codec) const
{
    return isH264Codec(codec) || codec.trimmed().compare(QLatin1String("h264_amf"), Qt::CaseInsensitive) == 0;
}

// Both early returns come before the first assignment, so the profile is either updated in all
// these fields or left as it was. Nothing is range-checked on the way; isUsable() has to be asked
// afterwards.
void MvProfileItem::adjustByOutput(const CIInput* input, const COOutput* output)
{
    Q_UNUSED(input) // the output record alone holds what the user tuned
    if (!output)
        return;
    const QString format = recordString(output->formatName).trimmed();
    if (format.isEmpty() || format.compare(m_formatName, Qt::CaseInsensitive) != 0)
        return;
    // Trimmed because isUsable() accepts no spaces in a codec name.
    m_videoCodec = recordString(output->videoCodecName).trimmed();
    m_width = output->width;
    m_height = output->height;
    m_frameRate = output->frameRate;
    m_videoParam = output->videoParam;
    m_aspectNum = output->displayAspectNum;
    m_aspectDen = output->displayAspectDen;
    m_audioCodec = recordString(output->audioCodecName).trimmed();
    m_audioParam1 = output->audioParam1;
    m_channels = output->channels;
    m_audioParam2 = output->audioParam2;
}

bool MvProfileItem::isUsable(QString* reason) const
{
    if (sourceName().trimmed().isEmpty())
        return fail(reason, tr("The profile has no name."));
    if (!matches(m_extension, "\\.[A-Za-z0-9]{1,8}"))
        return fail(reason, tr("The file extension \"%1\" is not valid.").arg(m_extension));
    if (!matches(m_formatName, "[a-z0-9_]{1,31}"))
        return fail(reason, tr("The format name \"%1\" is not valid.").arg(m_formatName));

    // The two kinds of profile have opposite needs: audio-only must leave the video codec empty
    // and name an audio codec, while a video profile needs a video codec and may go without sound.
    if (m_audioOnly) {
        if (!m_videoCodec.isEmpty())
            return fail(reason, tr("An audio-only profile cannot have a video codec."));
        if (m_audioCodec.isEmpty())
            return fail(reason, tr("An audio-only profile needs an audio codec."));
    } else {
        if (!isCodecName(m_videoCodec))
            return fail(reason, tr("The video codec \"%1\" is not valid.").arg(m_videoCodec));
        // A well-formed name can still lack an encoder: "qtv_aic" passes the pattern above, but
        // the lookup gives an empty text.
        if (encoderForVideoCodec(m_videoCodec).isEmpty())
            return fail(reason, tr("No encoder can make the video codec \"%1\".").arg(m_videoCodec));
    }
    if (!m_audioCodec.isEmpty() && !isCodecName(m_audioCodec))
        return fail(reason, tr("The audio codec \"%1\" is not valid.").arg(m_audioCodec));

    // Both sides are 0 for the source's size, or neither is. So 0x0 and 1280x720 pass, 1920x0
    // fails as half set, and 1280x721 fails because sides must be even.
    if (m_width < 0 || m_height < 0 || m_width > kMaxSide || m_height > kMaxSide
        || (m_width == 0) != (m_height == 0) || m_width % 2 != 0 || m_height % 2 != 0)
        return fail(reason, tr("The frame size %1x%2 is not valid.").arg(m_width).arg(m_height));
    // The limits mean 1 to 240 frames per second. A rate given without the factor of 1000, such as
    // 30, is refused, and so is 0, since only -1 stands for the source's rate.
    if (m_frameRate != -1 && (m_frameRate < 1000 || m_frameRate > 240000))
        return fail(reason, tr("The frame rate %1 is not valid.").arg(m_frameRate / 1000.0));
    if (m_videoParam < 0 || m_videoParam > 1000000)
        return fail(reason, tr("The video bit rate %1 kbit/s is not valid.").arg(m_videoParam));
    // As with the frame size, one zero needs the other: 16:9 and 0:0 pass, 16:0 does not.
    if (m_aspectNum < 0 || m_aspectDen < 0 || (m_aspectNum == 0) != (m_aspectDen == 0))
        return fail(reason, tr("The display aspect %1:%2 is not valid.").arg(m_aspectNum).arg(m_aspectDen));

    if (m_audioParam1 < 0 || m_audioParam1 > 4000)
        return fail(reason, tr("The audio bit rate %1 kbit/s is not valid.").arg(m_audioParam1));
    if (m_channels < 0 || m_channels > 8)
        return fail(reason, tr("The channel count %1 is not valid.").arg(m_channels));
    // Zero is let through on its own because it lies outside the range of real sample rates.
    if (m_audioParam2 != 0 && (m_audioParam2 < 8000 || m_audioParam2 > 192000))
        return fail(reason, tr("The sample rate %1 Hz is not valid.").arg(m_audioParam2));

    // Depth may be 0 only while the type is 0; type 1 with depth 0 fails, with depth 1 it passes.
    if (!isValid3DType(m_3DType) || m_3DDepth < 0 || m_3DDepth > 50 || m_3DSwitch < 0 || m_3DSwitch > 1
        || (m_3DType > 0 && m_3DDepth < 1))
        return fail(reason, tr("The 3D settings are not valid."));

    // Counted in bytes of the local encoding, not in characters, as one non-ASCII character can
    // take several bytes.
    if (m_extraOptions.toLocal8Bit().size() > kMaxExtraOptionBytes)
        return fail(reason, tr("The extra options are too long."));
    // Repeated spaces are harmless since empty parts are skipped. "-crf 20 -preset slow" gives
    // four tokens, which is two pairs, whereas a lone switch without a value makes the count odd
    // and is refused. A value cannot contain a space, because quotes have no meaning here.
    const QStringList tokens = m_extraOptions.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (tokens.size() % 2 != 0)
        return fail(reason, tr("The extra options must be pairs of \"-name value\"."));
    // Steps over the values and tests only the names, so "-qmin -1" is fine with its negative
    // value. A name with a colon, such as "-b:v", is refused.
    for (int i = 0; i < tokens.size(); i += 2) {
        if (!matches(tokens.at(i), "-[A-Za-z][A-Za-z0-9_\\-]*"))
            return fail(reason, tr("The extra options must be pairs of \"-name value\"."));
    }
    return true;
}

QString MvProfileItem::summary() const
{
    // The audio part is built first because both forms of the text use it. Values of 0 are left
    // out, so aac with 192, 2 and 44100 reads "aac, 192 kbit/s, 2 channel(s), 44100 Hz" when
    // untranslated, and aac alone reads "aac".
    QStringList audio;
    if (!m_audioCodec.isEmpty()) {
        audio << m_audioCodec;
        if (m_audioParam1 > 0)
            audio << tr("%1 kbit/s").arg(m_audioParam1);
        if (m_channels > 0)
            audio << tr("%n channel(s)", nullptr, m_channels);
        if (m_audioParam2 > 0)
            audio << tr("%1 Hz").arg(m_audioParam2);
    }
    const QString audioText = audio.isEmpty() ? tr("no audio") : audio.join(QLatin1String(", "));
    if (m_audioOnly)
        return tr("Audio: %1").arg(audioText);

    QStringList video;
    video << m_videoCodec;
    // Testing the width alone is enough for a usable profile, where width and height are zero
    // together.
    video << (m_width > 0 ? tr("%1x%2").arg(m_width).arg(m_height) : tr("source size"));
    if (m_videoParam > 0)
        video << tr("%1 kbit/s").arg(m_videoParam);
    return tr("Video: %1; audio: %2").arg(video.join(QLatin1String(", ")), audioText);
}

QString MvProfileItem::encoderForVideoCodec(const QString& codec)
{
    const QString name = codec.trimmed();
    // Prefixes are compared with their case, so "QTV_dv" is not recognised and comes back as it
    // is, like any plain encoder name.
    if (!name.startsWith(QLatin1String("qtv_")))
        return name;
    if (name.startsWith(QLatin1String("qtv_prores_")))
        return QStringLiteral("prores_ks");
    // Needs the exact name, unlike the families around it: "qtv_dvx" falls through to the empty
    // result.
    if (name == QLatin1String("qtv_dv"))
        return QStringLiteral("dvvideo");
    if (name.startsWith(QLatin1String("qtv_hdv_")) || name.startsWith(QLatin1String("qtv_xdcam_"))
        || name.startsWith(QLatin1String("qtv_imx_")))
        return QStringLiteral("mpeg2video");
    return QString();
}
