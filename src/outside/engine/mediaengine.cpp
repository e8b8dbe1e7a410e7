/*
 * Answers questions about what this machine and the linked FFmpeg libraries can encode, and about
 * source files before a conversion. Codec names are first mapped to an encoder name and then
 * looked up in libavcodec, while hardware support is found out by really opening a device. The
 * other calls hand their work to the survey, crop detection and temporary output classes or list
 * files on disk. None of the methods here uses state of the object; the two hardware answers are
 * kept in static locals for the life of the process.
 */
#include "engine/mediaengine.h"

#include "engine/ffmpegglobal_p.h"
#include "engine/mediacropdetector_p.h"
#include "engine/mediasourcesurvey_p.h"
#include "engine/mediatemporaryoutput_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/buffer.h>
#include <libavutil/hwcontext.h>
}

namespace {

// Ties the start of a codec name to a libavcodec encoder.
struct CodecPrefix
{
    const char* prefix;
    const char* encoder;    // empty: no encoder here
};

// Longer prefixes of one family first, so that the first match is the right one.
const CodecPrefix kCodecPrefixes[] = {
    { "qtv_prores_", "prores_ks" },
    { "qtv_aic", "" },
    { "qtv_dv", "dvvideo" },
    { "qtv_hdv_", "mpeg2video" },
    { "qtv_xdcam_", "mpeg2video" },
    { "qtv_imx_", "mpeg2video" },
};

// Opening the device is the test; the reference is given back at once. av_buffer_unref accepts the
// null reference a failed attempt leaves.
bool canCreateDevice(AVHWDeviceType type, const char* device)
{
    AVBufferRef* ref = nullptr;
    const bool ok = av_hwdevice_ctx_create(&ref, type, device, nullptr, 0) == 0;
    av_buffer_unref(&ref);
    return ok;
}

// A render node whose PCI vendor is AMD (0x1002); VA-API must also open on it.
QString amdRenderNode()
{
    // The vendor file ends with a line break, hence the trimming before the comparison. The first
    // match is returned, so further AMD cards are not considered.
    const QDir drm(QStringLiteral("/sys/class/drm"));
    const QStringList nodes = drm.entryList({ QStringLiteral("renderD*") }, QDir::Dirs | QDir::System);
    for (const QString& node : nodes) {
        QFile vendor(drm.filePath(node + QStringLiteral("/device/vendor")));
        if (vendor.open(QIODevice::ReadOnly) && vendor.readAll().trimmed() == "0x1002")
            return QStringLiteral("/dev/dri/") + node;
    }
    return QString();
}

} // namespace

MediaEngine::MediaEngine(QObject* parent)
    : QObject(parent)
{
}

bool MediaEngine::isCUDASystemSupported()
{
    // The initialiser runs once, even when several threads ask at the same time, and later calls
    // return the stored answer. A device that appears afterwards goes unnoticed until the program
    // restarts.
    static const bool supported = [] {
        ffmpegGlobalInit();
        return canCreateDevice(AV_HWDEVICE_TYPE_CUDA, nullptr);
    }();
    return supported;
}

bool MediaEngine::isATISystemSupported()
{
    // Probed once like the CUDA answer. Without an AMD node no device is opened, so another
    // vendor's VA-API does not count.
    static const bool supported = [] {
        ffmpegGlobalInit();
        const QString node = amdRenderNode();
        return !node.isEmpty()
            && canCreateDevice(AV_HWDEVICE_TYPE_VAAPI, QFile::encodeName(node).constData());
    }();
    return supported;
}

// "qtv_imx_50" gives "mpeg2video", "qtv_aic" and unlisted "qtv_" names give an empty string, and
// any other name, such as "libx264", is taken as the encoder's own name.
QString MediaEngine::encoderNameFor(const QString& codec)
{
    for (const CodecPrefix& entry : kCodecPrefixes) {
        if (codec.startsWith(QLatin1String(entry.prefix)))
            return QLatin1String(entry.encoder);
    }
    if (codec.startsWith(QLatin1String("qtv_")))
        return QString();
    return codec.trimmed();
}

// Tells whether the encoder is built into the linked libavcodec, not whether it will open with
// given settings.
bool MediaEngine::isCPVideoCodecExist(const QString& codec)
{
    const QString encoder = encoderNameFor(codec);
    if (encoder.isEmpty())
        return false;
    // The source's streams as they are: nothing needs an encoder.
    if (encoder == QLatin1String("copy"))
        return true;
    return avcodec_find_encoder_by_name(encoder.toLatin1().constData()) != nullptr;
}

int MediaEngine::removeLeftoverOutputs(const QString& folder)
{
    // QDir takes an empty path for the current directory, so an empty name is answered here and
    // not passed on.
    if (folder.isEmpty())
        return 0;
    return MediaTemporaryOutput::removeLeftovers(folder);
}

MediaSourceDescription MediaEngine::describeSource(const QString& path)
{
    return MediaSourceSurvey::describe(path);
}

// error may be null; otherwise its old text is replaced on every call, whatever the outcome.
QRect MediaEngine::detectPictureArea(const CIInput& input, QString* error)
{
    ffmpegGlobalInit();
    QString reason;
    const QRect area = MediaCropDetector::pictureArea(input, &reason);
    if (error)
        *error = reason;
    return area;
}

// For "film.part1.mkv" the base is "film.part1.", which finds "film.part1.srt" and
// "film.part1.en.ass". The closing dot keeps "film.part10.srt" out. The base has to match in case,
// the suffix does not, and the result is sorted by name.
QStringList MediaEngine::subtitleFilesBeside(const QString& sourcePath)
{
    const QFileInfo source(sourcePath);
    if (sourcePath.isEmpty() || !source.isFile())
        return {};
    const QString base = source.completeBaseName() + QLatin1Char('.');
    QStringList files;
    const QFileInfoList entries = source.dir().entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString suffix = entry.suffix().toLower();
        if (entry.fileName().startsWith(base)
            && (suffix == QLatin1String("srt") || suffix == QLatin1String("ass") || suffix == QLatin1String("ssa")))
            files << entry.absoluteFilePath();
    }
    return files;
}
