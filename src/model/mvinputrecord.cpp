/*
 * Builds the engine's input record from a probed source and keeps the rules for its text, stream
 * counts and watermark rectangle. The CIInput overloads look after the part beyond CIInputBase and
 * leave the common fields to the CIInputBase overload, which clears first, sanitizes the
 * description and only then derives the defaults from it. The functions keep no state between
 * calls, so a record must be filled before a watermark is placed against its source frame or its
 * length is shown.
 */
#include "model/mvinputrecord.h"

#include "model/mvwatermarkhelper.h"

#include "engine/mediarecords.h"

#include <QtGlobal>

#include <cmath>
#include <cstring>

namespace {

constexpr int kNeutralVolume = 256;
constexpr int kDefaultZoomMode = 1;
constexpr int kDefaultTransparency = 50;

template <std::size_t N>
void terminate(char (&field)[N])
{
    field[N - 1] = '\0';
}

// Rounded, not truncated: a place stored as a fraction of this very extent comes back to its
// own pixel (13 / 720 * 720 is a hair below 13).
int scaledExtent(int extent, double fraction)
{
    // std::lround has no defined result for NaN, so a fraction that is not finite counts as 0,
    // infinity included.
    if (!std::isfinite(fraction))
        fraction = 0.0;
    return int(std::lround(extent * qBound(0.0, fraction, 1.0)));
}

} // namespace

bool MvInputRecord::fillFromProbe(CIInput& record, const QString& path, const AVFileMediaInfo& info)
{
    // The probe may have been written into this very record.
    const AVFileMediaInfo probe = info;
    // Clears the extra inputs too; the overload called next clears the CIInputBase part only.
    std::memset(&record, 0, sizeof record);
    return fillFromProbe(static_cast<CIInputBase&>(record), path, probe);
}

bool MvInputRecord::fillFromProbe(CIInputBase& record, const QString& path,
                                  const AVFileMediaInfo& info)
{
    // MvMediaInputItem::loadFromFile passes the mediaInfo of this same record, which the memset
    // would wipe before it is read.
    const AVFileMediaInfo probe = info;
    std::memset(&record, 0, sizeof record);

    const bool whole = copyUtf8(record.filePath, enginePath(path));
    record.mediaInfo = probe;
    // Comes before media is read, so the audio stream count tested below is already bounded.
    sanitizeMediaInfo(record.mediaInfo);
    const AVFileMediaInfo& media = record.mediaInfo;

    record.effect.brightness = 0.0;
    record.effect.contrast = 0.0;
    record.effect.hue = 0.0;
    record.effect.saturation = 0.0;
    record.effect.volume = kNeutralVolume;
    record.effect.deinterlace = media.interlaced != 0 ? 1 : 0;

    record.trimOffset = 0.0;
    record.trimStart = 0.0;
    record.trimLength = media.duration;

    record.crop.left = 0;
    record.crop.top = 0;
    record.crop.width = media.width;
    record.crop.height = media.height;
    record.zoomMode = kDefaultZoomMode;

    record.waterMark.file = nullptr;
    record.waterMark.transparency = kDefaultTransparency;

    record.flags = CI_FLAGS_FILE_INPUT;
    record.videoStreamId = media.hasVideo ? media.videoStreamId : -1;
    record.audioStreamId = media.audioStreamCount > 0 ? media.audioStreams[0].streamId : -1;
    record.subtitleStreamId = -1;
    return whole;
}

bool MvInputRecord::fillFromProbe(CIInput& record, const QString& path, const AVFileMediaInfo& info,
                                  const QList<CIExtraInput>& extraInputs)
{
    const bool whole = fillFromProbe(record, path, info);
    // The answer reports a cut path only, not entries dropped beyond the maximum.
    const int count = int(qMin<qsizetype>(extraInputs.size(), CI_MAX_EXTRA_INPUTS));
    record.hasExtraInputs = 1;
    record.extraInputCount = count;
    for (int i = 0; i < count; ++i) {
        CIExtraInput& entry = record.extraInputs[i];
        entry = extraInputs.at(i);
        terminate(entry.filePath);
        sanitizeMediaInfo(entry.mediaInfo);
    }
    // With extra inputs the audio id is an index into extraInputs, so 0 picks the first of them in
    // place of the probed stream id.
    if (count != 0)
        record.audioStreamId = 0;
    return whole;
}

bool MvInputRecord::isDiscPath(const QString& path)
{
    return path.startsWith(QLatin1String("udvd:"))
        || path.startsWith(QLatin1String("ubd:"))
        || path.startsWith(QLatin1String("ubf:"), Qt::CaseInsensitive);
}

bool MvInputRecord::isSchemePath(const QString& path)
{
    return path.startsWith(QLatin1String("apple:"), Qt::CaseInsensitive);
}

QString MvInputRecord::enginePath(const QString& path)
{
    if (isDiscPath(path) || isSchemePath(path))
        return path;
    return QStringLiteral("ufile:") + path;
}

bool MvInputRecord::copyUtf8(char* field, std::size_t fieldSize, const QString& text)
{
    if (!field || fieldSize == 0)
        return false;
    QByteArray bytes = text.toUtf8();
    // Strictly less, so that the terminator has its byte: 63 bytes fit a field of 64, 64 do not.
    const bool whole = std::size_t(bytes.size()) < fieldSize;
    if (!whole) {
        // bytes[cut] is the first byte dropped; back off while it continues a character.
        qsizetype cut = qsizetype(fieldSize - 1);
        // For "abé" (61 62 C3 A9) in a field of 4, cut starts at 3 on A9, a continuation byte, and
        // moves to 2 on C3, so "ab" is kept.
        while (cut > 0 && (uchar(bytes.at(cut)) & 0xC0) == 0x80)
            --cut;
        bytes.truncate(cut);
    }
    copyRecordString(field, fieldSize, bytes);
    return whole;
}

void MvInputRecord::sanitizeMediaInfo(AVFileMediaInfo& info)
{
    // Read by value: the description is packed, so its fields are never bound to references.
    const int audioCount = info.audioStreamCount;
    const int subtitleCount = info.subtitleStreamCount;
    info.audioStreamCount = qBound(0, audioCount, int(AV_MAX_AUDIO_STREAMS));
    info.subtitleStreamCount = qBound(0, subtitleCount, int(AV_MAX_SUBTITLE_STREAMS));
    terminate(info.videoCodecName);
    // Runs over the whole array, not just the counted entries, so a slot past the count is
    // terminated too.
    for (AVAudioStreamInfo& stream : info.audioStreams) {
        terminate(stream.channelLayout);
        terminate(stream.codecName);
        terminate(stream.language);
    }
    for (AVSubtitleStreamInfo& stream : info.subtitleStreams)
        terminate(stream.language);
}

void MvInputRecord::placeWatermark(CIInputBase& record, const MvWatermarkHelper& helper, int width,
                                   int height)
{
    // One missing extent replaces both, so the rectangle never mixes the output's width with the
    // source's height.
    if (width == 0 || height == 0) {
        width = record.mediaInfo.width;
        height = record.mediaInfo.height;
    }
    record.waterMark.left = scaledExtent(width, helper.relativeLeft);
    record.waterMark.top = scaledExtent(height, helper.relativeTop);
    // Each extent is rounded on its own; the rectangle still ends inside the output.
    record.waterMark.width = qMin(scaledExtent(width, helper.relativeWidth),
                                  qMax(0, width - record.waterMark.left));
    // With height 101 and both fractions 0.5, top and height each round to 51; the limit 101 - 51
    // makes the height 50.
    record.waterMark.height = qMin(scaledExtent(height, helper.relativeHeight),
                                   qMax(0, height - record.waterMark.top));
}

double MvInputRecord::shownLength(const CIInputBase& record)
{
    // A trimLength of 0.3 shows the full duration, one of 0.5 shows 0.5.
    return record.trimLength < kWholeSourceLength ? record.mediaInfo.duration : record.trimLength;
}

QString MvInputRecord::hdrName(const AVFileMediaInfo& info)
{
    switch (info.hdrFormat) {
    case AV_HDR_HDR10:
        return QStringLiteral("HDR10");
    case AV_HDR_HLG:
        return QStringLiteral("HLG");
    default:
        return QString();
    }
}
