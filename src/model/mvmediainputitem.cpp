/*
 * Represents one media source in the conversion list: it loads or copies the source, holds the
 * engine's record for it, takes the editors' settings and answers the view's cells and the checks
 * against a profile or an output. The record lives either in a compact form or, once something
 * needs extra inputs or a CIInput pointer, in the full form; base() hides which one is held.
 * Loading stores the source path, fills the record and then chooses the thumbnail, which depends
 * on the filled record. Later edits write into base(), and the watermark goes through
 * takeOverWatermarkHelper so that the record's file pointer and the item's own helper stay in
 * step. The checks for a profile and for a finished output meet in checkTraits.
 */
#include "model/mvmediainputitem.h"

#include "model/mveditsettings.h"
#include "model/mvinputrecord.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvprompts.h"
#include "model/mvvideomodel.h"

#include "framework/josettings.h"
#include "engine/mediapreviewer.h"
#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr int kAlignLeftVCenter = int(Qt::AlignLeft | Qt::AlignVCenter);
const QSize kProbeThumbnailSize(160, 120);

bool startsWith(const QString& path, const char* scheme)
{
    return path.startsWith(QLatin1String(scheme), Qt::CaseInsensitive);
}

// The last part of a disc path: after the last "/", or after the scheme when there is none.
QString lastPathPart(const QString& path, const char* scheme)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // With no slash in the path, "udvd:5" starts at 5, the length of the scheme, and gives "5".
    const qsizetype start = slash >= 0 ? slash + 1 : qsizetype(qstrlen(scheme));
    return path.mid(start);
}

int boundedCount(int count, int maximum)
{
    // The record can be rewritten through input() and inputRecord(), so a count read from it is
    // bounded before it limits a loop over a fixed array.
    return qBound(0, count, maximum);
}

// A probed picture at the largest size a row paints it, scaled the way the list mode's
// delegate scales it, so that those pixels stay the same, and at three bytes a pixel when
// opaque, as the engine's are: a list of thousands of files then holds 14 KiB of picture per
// row rather than the engine's full-size picture and a copy.
QImage paintedCopy(const QImage& picture, const QSize& size)
{
    const QImage copy = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // A new image: converting in place would keep the four-byte buffer.
    return copy.hasAlphaChannel() ? copy : copy.convertToFormat(QImage::Format_RGB888);
}

} // namespace

// A new item holds the small record alone; the full CIInput with its array of extra inputs is made
// at the first call that needs it.
MvMediaInputItem::MvMediaInputItem(MvVideoModel* model, QObject* parent)
    : MvVideoModelItem(model, parent)
    , m_compact(std::make_unique<CIInputBase>())
{
    std::memset(m_compact.get(), 0, sizeof(CIInputBase));
}

MvMediaInputItem::~MvMediaInputItem()
{
    // The text image is a file of this item's own, so it goes with the item; an item made by
    // copyFrom has a separate one.
    m_watermarkHelper.removeTextImageFile();
}

MvVideoModelItem::ItemType MvMediaInputItem::itemType() const
{
    return Type_MediaInput;
}

QString MvMediaInputItem::name()
{
    const QString stored = MvVideoModelItem::name();
    // The derived name is not stored here, so it follows m_sourcePath until a name is set.
    return stored.isEmpty() ? nameOfSourcePath(m_sourcePath) : stored;
}

// Names disc sources by the last part of their path: "udvd:disc/3:7" gives Chapter_3_7,
// "udvd:disc/3" gives Title_3 and "ubd:disc/12" gives Playlist_12. A plain file loses only its
// last suffix, so "a.b.mkv" becomes "a.b".
QString MvMediaInputItem::nameOfSourcePath(const QString& path)
{
    if (startsWith(path, "udvd:")) {
        const QString part = lastPathPart(path, "udvd:");
        const qsizetype colon = part.indexOf(QLatin1Char(':'));
        if (colon >= 0)
            return tr("Chapter_%1_%2").arg(part.left(colon), part.mid(colon + 1));
        return tr("Title_%1").arg(part);
    }
    if (startsWith(path, "ubd:"))
        return tr("Playlist_%1").arg(lastPathPart(path, "ubd:"));
    if (startsWith(path, "ubf:"))
        return tr("m2ts_%1").arg(lastPathPart(path, "ubf:"));
    return QFileInfo(path).completeBaseName();
}

// Not a pure query: with selectTrack set and a profile of more than two channels, checkTraits may
// change the item's audio track. A null profile answers false and leaves message as it was.
bool MvMediaInputItem::checkProfileUsablity(MvProfileItem* profile, bool selectTrack,
                                            bool showMessage, QString& message)
{
    if (!profile)
        return false;
    OutputTraits traits;
    traits.extension = profile->extension();
    traits.formatName = profile->formatName();
    traits.audioOnly = profile->isAudioOnly();
    traits.channels = profile->channels();
    if (checkTraits(traits, selectTrack, message, false))
        return true;
    if (showMessage)
        MvPrompts::current()->showProfileMessage(nullptr, tr("Profile"), message);
    return false;
}

// The first call moves the item to the full record for good and frees the compact one, see
// fullRecord().
CIInput* MvMediaInputItem::input()
{
    return &fullRecord();
}

// This pointer may lead into the compact record, which is freed when the full one replaces it. Ask
// again after a call to input() rather than keeping an earlier pointer.
CIInputBase* MvMediaInputItem::inputRecord()
{
    return &base();
}

MvCropHelper* MvMediaInputItem::mvCropHelper()
{
    return &m_cropHelper;
}

MvWatermarkHelper* MvMediaInputItem::mvWatermarkHelper()
{
    return &m_watermarkHelper;
}

// The flags in input name the pages to take; pages without a flag keep what the item has. Pages
// that need a picture are passed over for a source without video, and the answer is still true.
bool MvMediaInputItem::updateInputData(const CIInput* input, const MvCropHelper* crop,
                                       const MvWatermarkHelper* watermark)
{
    if (!input)
        return false;
    const int flags = input->flags;
    // Both helpers are tested before the first write, so a refused call changes no page.
    if (((flags & CI_FLAG_CROP) && !crop) || ((flags & CI_FLAG_WATERMARK) && !watermark))
        return false;
    CIInputBase& record = base();
    const bool video = hasVideo();
    // The values are read out of input in one go, before any page of the item's record is written.
    const MvEditSettings settings = MvEditSettings::of(*input, crop, watermark);

    if (flags & CI_FLAG_3D)
        settings.write3D(record);
    if ((flags & CI_FLAG_CROP) && video)
        settings.writeCrop(record, m_cropHelper);
    if (flags & CI_FLAG_EFFECT) {
        if (video)
            settings.writeEffect(record);
        // Volume travels under the effect flag but applies to sources without video as well, so it
        // stays outside the video test.
        settings.writeVolume(record);
    }
    if ((flags & CI_FLAG_WATERMARK) && video) {
        // The pixel rectangle and transparency come from the caller's record; the helper brings
        // the picture, the text choices and the relative rectangle.
        settings.writeWatermarkPlace(record);
        takeOverWatermarkHelper(*watermark);
    }
    return true;
}

int MvMediaInputItem::inputList(CIInput* buffer, int count)
{
    // An input item stands for exactly one record, so a call with no buffer or no room still
    // answers 1.
    if (buffer && count > 0)
        buildFullRecord(*buffer);
    return 1;
}

bool MvMediaInputItem::onPrevOutputItemChanged(MvVideoModelItem* output,
                                               const MvProfileItem* profile, bool selectTrack,
                                               bool hideMessage, QString& message)
{
    if (!output || !profile)
        return false;
    // The check reads the profile only; the profile library's interface takes it non-const.
    if (!checkProfileUsablity(const_cast<MvProfileItem*>(profile), selectTrack, !hideMessage,
                              message))
        return false;
    // The watermark is stored in pixels of the output frame, so another profile size needs it
    // placed again from the helper's fractions: a relativeLeft of 0.1 is 128 in a frame 1280 wide
    // and 192 in one 1920 wide.
    if (hasVideo() && base().waterMark.file) {
        const bool audioOnly = profile->isAudioOnly();
        // An audio-only profile has no frame to place against, so the source's size serves
        // instead.
        const int width = audioOnly ? base().mediaInfo.width : profile->width();
        const int height = audioOnly ? base().mediaInfo.height : profile->height();
        MvInputRecord::placeWatermark(base(), m_watermarkHelper, width, height);
    }
    return true;
}

// Gives frames per second times 1000, cut to a whole number: 30000/1001 becomes 29970 and 25/1
// becomes 25000. An unknown rate with denominator 0 gives 0.
int MvMediaInputItem::getKeepOriginalFrameRateValue()
{
    const int numerator = base().mediaInfo.frameRateNum;
    const int denominator = base().mediaInfo.frameRateDen;
    if (denominator == 0)
        return 0;
    // The factor 1000.0 makes the product a double, so a large numerator cannot overflow int; the
    // range is tested before the cast because an out-of-range cast is undefined.
    const double value = numerator * 1000.0 / denominator;
    if (!std::isfinite(value) || value < std::numeric_limits<int>::min()
        || value > std::numeric_limits<int>::max())
        return 0;
    return int(value);
}

void MvMediaInputItem::saveSnapshotPicture(QImage picture, bool asThumbnail)
{
    const QString path = snapshotFilePath();
    const QByteArray format = JoSettings::instance()->snapshotFormat().toLocal8Bit();
    if (!picture.save(path, format.constData()))
        return; // the current thumbnail stays rather than becoming a missing file's
    if (asThumbnail) {
        // Read back from the saved file, so the row shows the picture as the chosen format stored
        // it.
        setThumbnail(paintedCopy(QImage(path), listThumbnailSize()));
        // The small picture belongs to the previous thumbnail; emptied, it no longer stands beside
        // the new one.
        setDecorationThumbnail(QImage());
    }
}

// What streamId means depends on the source: an index into extraInputs when the item uses them,
// otherwise the id of a stream in the probed description. Choosing the current track again answers
// false because nothing changes.
bool MvMediaInputItem::setAudioTrack(int streamId)
{
    CIInputBase& record = base();
    if (streamId == record.audioStreamId)
        return false;
    // No audio track fits any output, so this case skips both the lookup and the channel
    // comparison.
    if (streamId == -1) {
        record.audioStreamId = -1;
        return true;
    }
    int channels = 0;
    if (usesExtraInputs()) {
        if (streamId < 0 || streamId >= boundedCount(record.extraInputCount, CI_MAX_EXTRA_INPUTS))
            return false;
        record.audioStreamId = streamId;
        // Each extra input counts as one track, described by its first audio stream.
        channels = m_input->extraInputs[streamId].mediaInfo.audioStreams[0].channels;
    } else {
        const AVFileMediaInfo& media = record.mediaInfo;
        const int count = boundedCount(media.audioStreamCount, AV_MAX_AUDIO_STREAMS);
        int found = -1;
        for (int i = 0; i < count && found < 0; ++i) {
            if (media.audioStreams[i].streamId == streamId)
                found = i;
        }
        if (found < 0)
            return false;
        // The id is stored, while found, the array position, serves only to read the channel
        // count.
        record.audioStreamId = streamId;
        channels = media.audioStreams[found].channels;
    }

    MvVideoModelItem* owner = parentItem();
    const COOutput* output = owner ? owner->output(0, false) : nullptr;
    if (!output)
        return false;
    const int outputChannels = output->channels;
    // Outputs with 0, 1 or 2 channels take any track; above that the counts must match, so a
    // stereo track under a 6-channel output leads to the warning.
    if (outputChannels == 0 || outputChannels == 1 || outputChannels == 2
        || outputChannels == channels)
        return true;
    MvPrompts::current()->showItemMessage(
        nullptr, tr("Warning"),
        tr("Your current audio output is 5.1 channels or higher, conversion can't be performed."));
    return false;
}

// Answers true only for a change: the current id gives false, and so does an id the description
// does not list. -1 switches the track off and needs no lookup.
bool MvMediaInputItem::setSubtitleTrack(int streamId)
{
    CIInputBase& record = base();
    if (streamId == record.subtitleStreamId)
        return false;
    if (streamId != -1) {
        const AVFileMediaInfo& media = record.mediaInfo;
        const int count = boundedCount(media.subtitleStreamCount, AV_MAX_SUBTITLE_STREAMS);
        bool found = false;
        for (int i = 0; i < count && !found; ++i)
            found = media.subtitleStreams[i].streamId == streamId;
        if (!found)
            return false;
    }
    record.subtitleStreamId = streamId;
    return true;
}

bool MvMediaInputItem::setSubtitleChoice(int mode, int streamId, int fileNumber)
{
    CIInputBase& record = base();
    switch (mode) {
    case CI_SUBTITLES_KEEP:
    case CI_SUBTITLES_NONE:
        break;
    case CI_SUBTITLES_BURN_TRACK:
    case CI_SUBTITLES_BURN_FORCED:
        // setSubtitleTrack answers false for the track already chosen, so the ids are compared
        // first; otherwise switching only the mode on the current track would be refused.
        if (streamId < 0 || (streamId != record.subtitleStreamId && !setSubtitleTrack(streamId)))
            return false;
        break;
    case CI_SUBTITLES_BURN_FILE:
        if (fileNumber < 0)
            return false;
        record.subtitleFileNumber = fileNumber;
        break;
    default:
        return false;
    }
    // Written last, after every refusal has returned, so a refused choice leaves mode, track and
    // file number as they were.
    record.subtitleMode = mode;
    return true;
}

QVariant MvMediaInputItem::data(const QString& key, int role)
{
    if (role == Qt::TextAlignmentRole) {
        if (key == QLatin1String(mvvideo_column_name)
            || key == QLatin1String(mvvideo_column_resolution)
            || key == QLatin1String(mvvideo_column_duration)
            || key == QLatin1String(mvvideo_column_trimmed_length)
            || key == QLatin1String(mvvideo_column_filepath))
            return kAlignLeftVCenter;
        return QVariant();
    }
    // Display and tool tip share their text in all columns but the name, where the tool tip gives
    // the full path of a plain file.
    const bool text = role == Qt::DisplayRole || role == Qt::ToolTipRole;
    if (key == QLatin1String(mvvideo_column_name)) {
        if (role == Qt::DisplayRole)
            return name();
        if (role == Qt::DecorationRole)
            return decorationThumbnail();
        if (role == Qt::ToolTipRole)
            return isDVDInput() || isBDInput() ? name() : m_sourcePath;
        return QVariant();
    }
    if (key == QLatin1String(mvvideo_column_resolution)) {
        const int width = base().mediaInfo.width;
        const int height = base().mediaInfo.height;
        // A source without a frame size, such as plain audio, leaves the cell empty rather than
        // showing "0*0".
        if (!text || width == 0 || height == 0)
            return QVariant();
        // An HDR source says so beside its size: it is tone-mapped into SDR outputs.
        const QString hdr = MvInputRecord::hdrName(base().mediaInfo);
        const QString size = QStringLiteral("%1*%2").arg(width).arg(height);
        return hdr.isEmpty() ? size : size + QLatin1Char(' ') + hdr;
    }
    if (key == QLatin1String(mvvideo_column_duration))
        return text ? QVariant(formatSeconds(base().mediaInfo.duration)) : QVariant();
    if (key == QLatin1String(mvvideo_column_trimmed_length)) {
        // Goes through shownLength, so a trim length below half a second appears as the whole
        // duration.
        const double length = MvInputRecord::shownLength(base());
        if (text)
            return formatSeconds(length);
        // Qt::UserRole hands out the seconds as a number, fractions included, where the text is
        // cut to whole seconds.
        return role == Qt::UserRole ? QVariant(length) : QVariant();
    }
    if (key == QLatin1String(mvvideo_column_filepath))
        return text ? QVariant(m_sourcePath) : QVariant();
    return QVariant();
}

// Cells are not edited in place; changes come through the setters and updateInputData.
bool MvMediaInputItem::setData(const QString&, const QVariant&, int)
{
    return false;
}

Qt::ItemFlags MvMediaInputItem::flags(const QString&)
{
    return Qt::NoItemFlags;
}

// Hands out the address of the item's own map, not a copy: what the caller writes through it
// changes the item, and it is good only while the item lives.
void MvMediaInputItem::getAudioInputsEx(QMap<int, CI_AudioInfo>** out)
{
    if (out)
        *out = &m_audioInputs;
}

void MvMediaInputItem::getSubtitleEx(QMap<int, CI_Subtitle>** out)
{
    if (out)
        *out = &m_subtitles;
}

QString MvMediaInputItem::sourcePath() const
{
    return m_sourcePath;
}

bool MvMediaInputItem::isDVDInput() const
{
    return startsWith(m_sourcePath, "udvd:");
}

bool MvMediaInputItem::isBDInput() const
{
    // Both schemes are Blu-ray sources: "ubd:" paths are named as playlists and "ubf:" paths as
    // single m2ts files.
    return startsWith(m_sourcePath, "ubd:") || startsWith(m_sourcePath, "ubf:");
}

bool MvMediaInputItem::hasVideo() const
{
    return base().mediaInfo.hasVideo != 0;
}

// Probes the file straight into the item's record, then refuses sources that cannot be converted,
// with the reason in message. Only a source that passes gets its defaults and thumbnail.
bool MvMediaInputItem::loadFromFile(const QString& path, QString& message, bool audioRequired)
{
    if (!QFile::exists(path)) {
        message = tr("File doesn't exist.");
        return false;
    }
    m_sourcePath = path;
    QImage thumbnail;
    bool gotThumbnail = false;
    // An item without a model reads the thumbnail; a model can turn that off, and the row then
    // shows the model's stock picture.
    const bool withThumbnail = !model() || model()->readsThumbnails();
    const bool read = withThumbnail
        ? MediaPreviewer::GetFileInfoAndThumbnail(path, &base().mediaInfo, kProbeThumbnailSize,
                                                  thumbnail, gotThumbnail)
        : MediaPreviewer::GetFileInfo(path, &base().mediaInfo);
    if (!read) {
        message = tr("Load file failed.");
        return false;
    }
    const AVFileMediaInfo& media = base().mediaInfo;
    const bool video = media.hasVideo != 0;
    const bool audio = media.audioStreamCount > 0;
    // Written as "not at least" so that a duration that is not a number is refused too.
    if (!(media.duration >= 1.0)) {
        message = tr("File duration is less than 1 second.");
        return false;
    }
    if (!video && !audio) {
        message = tr("No video and audio track found.");
        return false;
    }
    if (audioRequired && !audio) {
        message = tr("No audio track found.");
        return false;
    }
    // 16 is the smallest side accepted. The test is for video only, since an audio file may well
    // report a size of 0.
    if (video && (media.width <= 15 || media.height <= 15)) {
        message = tr("Video width or height is less than 16.");
        return false;
    }
    // Resets effects, trim, crop, watermark and chosen tracks to the defaults for this source, so
    // it belongs before any edit.
    fillRecord(path, base().mediaInfo);
    applyLoadedThumbnail(thumbnail, gotThumbnail);
    return true;
}

// Takes a description the caller already has; the checks on duration, tracks and frame size in
// loadFromFile are not repeated here.
void MvMediaInputItem::loadFromInfo(const QString& path, const AVFileMediaInfo& info,
                                    const QImage& thumbnail, bool hasThumbnail)
{
    m_sourcePath = path;
    fillRecord(path, info);
    // Must follow fillRecord: hasVideo() reads the record just filled to choose between the video
    // and audio pictures.
    applyLoadedThumbnail(thumbnail, hasThumbnail);
}

void MvMediaInputItem::loadFromInfoWithExtras(const QString& path, const AVFileMediaInfo& info,
                                              const QList<CIExtraInput>& extraInputs,
                                              const QImage& thumbnail, bool hasThumbnail)
{
    m_sourcePath = path;
    // Extra inputs have room in the full record only, so this load moves the item to it even if it
    // was compact.
    MvInputRecord::fillFromProbe(fullRecord(), path, info, extraInputs);
    applyLoadedThumbnail(thumbnail, hasThumbnail);
}

bool MvMediaInputItem::applyWatermark(const CIInput* record, const MvWatermarkHelper* helper,
                                      int width, int height)
{
    if (!record || !helper || !hasVideo())
        return false;
    // Unlike updateInputData, which takes the pixel rectangle from the caller's record, this
    // computes it from the helper's fractions for the given frame; a width or height of 0 means
    // the source frame.
    MvInputRecord::placeWatermark(base(), *helper, width, height);
    base().waterMark.transparency = record->waterMark.transparency;
    takeOverWatermarkHelper(*helper);
    return true;
}

bool MvMediaInputItem::apply3DFromProfile(const QModelIndex& profileIndex,
                                          const MvProfileItem* profile)
{
    // An explicit profile wins; the index is looked up only without one.
    if (!profile)
        profile = profileAt(profileIndex);
    if (!profile)
        return false;
    // A copy profile has no 3D of its own to start with: the item keeps its setting, and the
    // conversion re-encodes the video for it.
    if (profile->copiesVideo())
        return true;
    AVVideo3D& video3D = base().video3D;
    // A profile without 3D also clears depth and eye order, so values from the profile before it
    // do not linger in the record.
    if (profile->default3DType() < 1) {
        base().flags &= ~CI_FLAG_3D;
        video3D.output3DType = 0;
        video3D.depth = 0;
        video3D.switchLeftRight = 0;
        return true;
    }
    base().flags |= CI_FLAG_3D;
    video3D.output3DType = profile->default3DType();
    video3D.depth = profile->default3DDepth();
    video3D.switchLeftRight = profile->default3DSwitch() != 0 ? 1 : 0;
    return true;
}

QString MvMediaInputItem::copyProfile3DNote(const QModelIndex& profileIndex) const
{
    const MvProfileItem* profile = profileAt(profileIndex);
    const CIInputBase& record = base();
    const int type = record.video3D.output3DType;
    // The note needs all of it: a profile that copies the video, the 3D flag and a type other than
    // 0. The flag alone with type 0 changes nothing in the picture.
    if (!profile || !profile->copiesVideo() || !(record.flags & CI_FLAG_3D) || type == 0)
        return QString();
    return tr("The profile copies the streams, but the video is re-encoded for the 3D setting.");
}

QVariant MvMediaInputItem::noted3DToolTip(const QString& key, const QVariant& tip,
                                          const QModelIndex& profileIndex) const
{
    // Other columns keep their tool tip unchanged, as does an item for which there is no note.
    if (key != QLatin1String(mvvideo_column_name) && key != QLatin1String(mvvideo_column_profile))
        return tip;
    const QString note = copyProfile3DNote(profileIndex);
    if (note.isEmpty())
        return tip;
    const QString text = tip.toString();
    return text.isEmpty() ? note : text + QLatin1Char('\n') + note;
}

// The copy shares nothing that one side could change under the other: the record's watermark
// file points at this item's own bytes, and the text image is a file of its own.
bool MvMediaInputItem::copyFrom(MvVideoModelItem* source)
{
    // Copying onto itself would zero the full record in copyRecord and then assign those zeros
    // back.
    if (source == this)
        return true;
    const CIInputBase* record = source ? source->inputRecord() : nullptr;
    const MvCropHelper* crop = source ? source->mvCropHelper() : nullptr;
    const MvWatermarkHelper* watermark = source ? source->mvWatermarkHelper() : nullptr;
    // Everything required is tested before the first write, so a refused copy leaves this item as
    // it was.
    if (!record || !crop || !watermark)
        return false;
    const QString sourceName = source->name();
    // name() may answer a name derived from the path; the copy stores it as its own, so it no
    // longer depends on the path.
    if (!sourceName.isEmpty())
        setName(sourceName);
    // The record holds the engine's form of the path; without the "ufile:" that enginePath puts in
    // front, it is the plain path again. Disc paths have no such prefix and pass unchanged.
    m_sourcePath = recordString(record->filePath).remove(QStringLiteral("ufile:"));
    copyRecord(*source, *record);
    // The copied record still points at the source's watermark bytes, which the source may change
    // or free. The pointer is dropped at once and set again from this item's own helper if there
    // is a watermark.
    base().waterMark.file = nullptr;
    m_cropHelper = *crop;
    if (record->waterMark.file)
        takeOverWatermarkHelper(*watermark);
    setThumbnail(source->thumbnail());
    // Set only when the source has a valid small picture, and after the thumbnail it belongs to.
    if (source->isDecorationThumbnailValid())
        setDecorationThumbnail(source->decorationThumbnail());
    QMap<int, CI_AudioInfo>* audioInputs = nullptr;
    source->getAudioInputsEx(&audioInputs);
    // A source that offers no map leaves this item with an empty one, not with entries from before
    // the copy.
    m_audioInputs = audioInputs ? *audioInputs : QMap<int, CI_AudioInfo>();
    QMap<int, CI_Subtitle>* subtitles = nullptr;
    source->getSubtitleEx(&subtitles);
    m_subtitles = subtitles ? *subtitles : QMap<int, CI_Subtitle>();
    return true;
}

// Reads the traits from the output's record rather than from a profile, so settings changed since
// the profile was chosen count. As the final check it picks no track; an output of another kind
// answers false without a message.
bool MvMediaInputItem::checkOutputUsablity(MvVideoModelItem* output, QString& message)
{
    auto* outputItem = qobject_cast<MvMediaOutputItem*>(output);
    const COOutput* record = outputItem ? outputItem->output(0, false) : nullptr;
    if (!record)
        return false;
    OutputTraits traits;
    traits.extension = outputItem->extension();
    traits.formatName = QString::fromLocal8Bit(recordBytes(record->formatName));
    traits.audioOnly = record->audioOnly != 0;
    traits.channels = record->channels;
    return checkTraits(traits, false, message, true);
}

// Fractions are dropped, so 3725.9 gives 01:02:05. Negative, NaN and infinite values give
// 00:00:00, and a value beyond int is held at its maximum because the cast would be undefined.
QString MvMediaInputItem::formatSeconds(double seconds)
{
    int whole = 0;
    if (std::isfinite(seconds) && seconds > 0)
        whole = seconds >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                           : int(seconds);
    return QString::asprintf("%02d:%02d:%02d", whole / 3600, whole % 3600 / 60, whole % 60);
}

// The five rules, in order; the first that fails gives the message. finalCheck words them as
// they read before a conversion, and never picks a track.
bool MvMediaInputItem::checkTraits(const OutputTraits& traits, bool selectTrack,
                                   QString& message, bool finalCheck)
{
    const QString itemName = name();
    const bool video = hasVideo();
    const bool mp4 = traits.extension.compare(QLatin1String(".mp4"), Qt::CaseInsensitive) == 0;
    const bool dv = traits.extension.compare(QLatin1String(".dv"), Qt::CaseInsensitive) == 0;
    int chosenChannels = 0;
    QString chosenCodec;
    const bool chosen = chosenAudio(&chosenChannels, &chosenCodec);

    // This format needs both picture and sound, so one missing stream is enough to refuse it.
    if (mp4 && traits.formatName == QLatin1String("psp")
        && (!video || base().mediaInfo.audioStreamCount <= 0)) {
        message = finalCheck
            ? tr("\"%1\" doesn't have a video stream or audio stream, so it can't be converted "
                 "with PSP/PS3 mp4 profiles.").arg(itemName)
            : tr("\"%1\" doesn't have a video stream or audio stream, so it cann't be converted "
                 "with PSP/PS3 mp4 profiles.").arg(itemName);
        return false;
    }
    if (chosen && chosenCodec == QLatin1String("wmapro_dmo") && traits.channels == 1) {
        message = finalCheck
            ? tr("For \"%1\", its current audio stream codec is wmapro_dmo and its channel is 5.1 "
                 "Channels, you cannot specify 1 Channel with the profile output audio. Please "
                 "click Settings and make sure the Channel is not 1 Channel.").arg(itemName)
            : tr("For \"%1\", its current audio stream codec is wmapro_dmo and its channel is 5.1 "
                 "Channels, you cannot specify 1 Channel with the profile output audio.Please "
                 "click \"Settings\" button and make sure the \"Channels\" option is not 1 "
                 "Channel.").arg(itemName);
        return false;
    }
    if (dv && !video) {
        message = tr("The file \"%1\" doesn't have video stream, DV Profile needs video stream "
                     "exsiting, so it can't be converted.").arg(itemName);
        return false;
    }
    if (traits.audioOnly && !hasAudio()) {
        message = finalCheck
            ? tr("\"%1\" doesn't have a audio stream, so it can't be converted with a audio "
                 "output profile.").arg(itemName)
            : tr("\"%1\" doesn't have a audio stream, so it cann't be converted with a audio "
                 "output profile.").arg(itemName);
        return false;
    }
    if (traits.channels > 2) {
        // Allowed to choose, the check switches to a track with the wanted channels if there is
        // one and passes; the counts are compared again in the final check, where no track is
        // picked.
        if (selectTrack && !finalCheck) {
            selectTrackWithChannels(traits.channels);
            return true;
        }
        // Without any audio there is no count to compare, so a silent video passes here.
        if (chosen && chosenChannels != traits.channels) {
            message = finalCheck
                ? tr("For \"%1\". make sure your selected audio track input has the same "
                     "channels when using 5.1 channels or higher audio output.").arg(itemName)
                : tr("For \"%1\". Make sure your selected audio track input has the same "
                     "channels when using 5.1 channels or higher audio output.").arg(itemName);
            return false;
        }
    }
    return true;
}

// Extra inputs live in the full record only: a compact record has none whatever it says.
bool MvMediaInputItem::usesExtraInputs() const
{
    return m_input && m_input->hasExtraInputs != 0;
}

// Exactly one of m_input and m_compact is set at any time, so reads and writes through base()
// reach the record in use whichever form it has.
CIInputBase& MvMediaInputItem::base()
{
    return m_input ? static_cast<CIInputBase&>(*m_input) : *m_compact;
}

const CIInputBase& MvMediaInputItem::base() const
{
    return m_input ? static_cast<const CIInputBase&>(*m_input) : *m_compact;
}

// From the first ask on the item keeps the full record, so that a pointer handed out stays
// good for the item's life.
CIInput& MvMediaInputItem::fullRecord()
{
    if (!m_input) {
        auto full = std::make_unique<CIInput>();
        // Built while m_input is still empty, because buildFullRecord then reads from the compact
        // record. That one is freed only after its contents have been carried over.
        buildFullRecord(*full);
        m_input = std::move(full);
        m_compact.reset();
    }
    return *m_input;
}

void MvMediaInputItem::buildFullRecord(CIInput& buffer) const
{
    if (m_input) {
        // The watermark's file pointer is copied as it stands, so the buffer refers to this item's
        // bytes and must not outlive them.
        std::memcpy(&buffer, m_input.get(), sizeof(CIInput));
        return;
    }
    // The zeros stand for no extra inputs; the assignment then fills the CIInputBase part only.
    std::memset(&buffer, 0, sizeof(CIInput));
    static_cast<CIInputBase&>(buffer) = *m_compact;
}

void MvMediaInputItem::fillRecord(const QString& path, const AVFileMediaInfo& info)
{
    // A record that is already full stays full, and the CIInput overload also clears extra inputs
    // left from an earlier source.
    if (m_input)
        MvInputRecord::fillFromProbe(*m_input, path, info);
    else
        MvInputRecord::fillFromProbe(*m_compact, path, info);
}

// Extra inputs come along only when the source has them; the record stays compact otherwise.
void MvMediaInputItem::copyRecord(MvVideoModelItem& source, const CIInputBase& record)
{
    if (record.hasExtraInputs != 0) {
        // Asking for input() moves the source to its full record as well, if it was not there yet.
        const CIInput* full = source.input();
        if (full)
            std::memcpy(&fullRecord(), full, sizeof(CIInput));
        return;
    }
    // The assignment below covers the CIInputBase part only; without the memset, extra inputs from
    // an earlier source would stay behind it.
    if (m_input)
        std::memset(m_input.get(), 0, sizeof(CIInput));
    base() = record;
}

bool MvMediaInputItem::hasAudio() const
{
    // With extra inputs the sound comes from those files, so audio streams of the main description
    // do not count.
    if (usesExtraInputs())
        return base().extraInputCount > 0;
    return base().mediaInfo.audioStreamCount > 0;
}

// Describes the track the record names, falling back to the first one when the id matches none,
// which includes -1. False means there is no audio at all, and channels and codec are then left
// untouched.
bool MvMediaInputItem::chosenAudio(int* channels, QString* codec) const
{
    const CIInputBase& record = base();
    const AVAudioStreamInfo* stream = nullptr;
    if (usesExtraInputs()) {
        const int count = boundedCount(record.extraInputCount, CI_MAX_EXTRA_INPUTS);
        if (count == 0)
            return false;
        // With 3 extra inputs, an id of 2 picks the third, while -1 or 5 picks the first.
        const int chosen = record.audioStreamId >= 0 && record.audioStreamId < count
            ? record.audioStreamId
            : 0;
        stream = &m_input->extraInputs[chosen].mediaInfo.audioStreams[0];
    } else {
        const AVFileMediaInfo& media = record.mediaInfo;
        const int count = boundedCount(media.audioStreamCount, AV_MAX_AUDIO_STREAMS);
        if (count == 0)
            return false;
        stream = &media.audioStreams[0];
        for (int i = 0; i < count; ++i) {
            if (media.audioStreams[i].streamId == record.audioStreamId) {
                stream = &media.audioStreams[i];
                break;
            }
        }
    }
    *channels = stream->channels;
    *codec = QString::fromUtf8(recordBytes(stream->codecName));
    return true;
}

// The first track with the wanted channel count wins; without a match the current choice stays.
void MvMediaInputItem::selectTrackWithChannels(int channels)
{
    CIInputBase& record = base();
    if (usesExtraInputs()) {
        const int count = boundedCount(record.extraInputCount, CI_MAX_EXTRA_INPUTS);
        for (int i = 0; i < count; ++i) {
            if (m_input->extraInputs[i].mediaInfo.audioStreams[0].channels == channels) {
                // Stores the index, as extra inputs are chosen by position; the branch for a plain
                // source below stores the stream's own id.
                record.audioStreamId = i;
                return;
            }
        }
        return;
    }
    const AVFileMediaInfo& media = record.mediaInfo;
    const int count = boundedCount(media.audioStreamCount, AV_MAX_AUDIO_STREAMS);
    for (int i = 0; i < count; ++i) {
        if (media.audioStreams[i].channels == channels) {
            record.audioStreamId = media.audioStreams[i].streamId;
            return;
        }
    }
}

void MvMediaInputItem::takeOverWatermarkHelper(const MvWatermarkHelper& helper)
{
    // The pointer may lead to bytes of the old text image or picture, which the lines below
    // replace, so it is dropped before they change.
    base().waterMark.file = nullptr;
    m_watermarkHelper.enabled = helper.enabled;
    m_watermarkHelper.textMode = helper.textMode;
    m_watermarkHelper.text = helper.text;
    m_watermarkHelper.font = helper.font;
    m_watermarkHelper.color = helper.color;
    m_watermarkHelper.copyTextImageFrom(helper);
    m_watermarkHelper.textImageFailed = helper.textImageFailed;
    m_watermarkHelper.pictureFile = helper.pictureFile;
    // Needs mode, text image and picture file in place, since the record's file is chosen from
    // them.
    m_watermarkHelper.selectEngineFile(base().waterMark);
    // Only the fractions are taken over; the pixel rectangle and transparency in the record are
    // the caller's part. The fractions let onPrevOutputItemChanged place the watermark again for
    // another frame size.
    m_watermarkHelper.relativeLeft = helper.relativeLeft;
    m_watermarkHelper.relativeTop = helper.relativeTop;
    m_watermarkHelper.relativeWidth = helper.relativeWidth;
    m_watermarkHelper.relativeHeight = helper.relativeHeight;
}

void MvMediaInputItem::applyLoadedThumbnail(const QImage& thumbnail, bool hasThumbnail)
{
    MvVideoModel* owner = model();
    if (hasVideo()) {
        if (hasThumbnail && !thumbnail.isNull()) {
            // The report mode's smaller picture is made from it for the rows it paints.
            setThumbnail(paintedCopy(thumbnail, listThumbnailSize()));
            setDecorationThumbnail(QImage());
            return;
        }
        // Without a probed picture the row shows the model's stock images in both sizes; an item
        // without a model gets empty ones.
        setThumbnail(owner ? owner->imgThumbVideoImage() : QImage());
        setDecorationThumbnail(owner ? owner->imgThumbVideoImageSmall() : QImage());
        return;
    }
    setThumbnail(owner ? owner->imgThumbAudioImage() : QImage());
    setDecorationThumbnail(owner ? owner->imgThumbAudioImageSmall() : QImage());
}

// Two snapshots within one second would share a name: the later one is numbered instead of
// replacing the earlier.
QString MvMediaInputItem::snapshotFilePath()
{
    JoSettings* settings = JoSettings::instance();
    const QString stem = settings->snapshotDir() + QLatin1Char('/') + name() + QLatin1Char('_')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    const QString suffix = QLatin1Char('.') + settings->snapshotFormat().toLower();
    QString path = stem + suffix;
    // The first free name is taken: stem, then stem(1), stem(2) and so on. Both values go into one
    // arg() call, so a "%2" inside the source's name is not mistaken for a placeholder.
    for (int i = 1; QFileInfo::exists(path); ++i)
        path = QStringLiteral("%1(%2)").arg(stem, QString::number(i)) + suffix;
    return path;
}

// Answers null when the item has no model or the model has no profiles, so callers must test the
// result before use.
const MvProfileItem* MvMediaInputItem::profileAt(const QModelIndex& profileIndex) const
{
    MvVideoModel* owner = model();
    MvProfileModel* profiles = owner ? owner->profileModel() : nullptr;
    return profiles ? profiles->profileByModelIndex(profileIndex) : nullptr;
}
