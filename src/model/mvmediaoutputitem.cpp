/*
 * Holds one planned output file: the engine's record, the profile that fills it and a base name
 * joined to the profile's extension. Setting a profile copies its format fields into the record
 * and settles the name, which may follow the model's pattern, while prepareConvert later resolves
 * clashes with files on disk and writes the path and option strings, so a profile has to be set
 * first. Names change through two setters that keep the model's name index informed. The owner
 * item can veto a profile and supplies the source records; both it and the model may be null.
 */
#include "model/mvmediaoutputitem.h"

#include "model/mvhardwaresupport.h"
#include "model/mvoutputnameindex.h"
#include "model/mvprompts.h"
#include "model/mvvideomodel.h"

#include "engine/mediapreviewer.h"
#include "framework/joproductinfo.h"
#include "framework/josettings.h"
#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <vector>

namespace {

constexpr int kAlignLeftVCenter = int(Qt::AlignLeft | Qt::AlignVCenter);
constexpr int kStatusValue = 36;
constexpr int kAtiMinimumFrameRate = 23976;
// One byte less than the field, so the terminating zero still fits.
constexpr qsizetype kExtraOptionsLimit = sizeof(COOutput::extraOptions) - 1;

// Record strings go out in the system's 8-bit encoding; the file path is the exception and is
// written as UTF-8 by prepareConvert.
QByteArray localText(const QString& text)
{
    return text.trimmed().toLocal8Bit();
}

bool settingEnabled(const char* key)
{
    return JoSettings::instance()->applicationParam(QLatin1String(key), true).toBool();
}

// Only the number 1 counts as on. Empty or non-numeric text converts to 0 and so reads as off.
bool productValueOn(const char* key)
{
    return JoProductInfo::instance()->extendParam(QLatin1String(key)).trimmed().toInt() == 1;
}

// The machine is asked last: the first question may load a driver.
bool isCudaUsable()
{
    return productValueOn("showCUDAControls") && settingEnabled("Conversion/CUDAEnabled")
        && MvHardwareSupport::isCUDASystemSupported();
}

bool isAtiUsable()
{
    return productValueOn("showATIControls") && settingEnabled("Conversion/ATIEnabled")
        && MvHardwareSupport::isATISystemSupported();
}

} // namespace

MvMediaOutputItem::MvMediaOutputItem(MvVideoModel* model, QObject* parent)
    : MvVideoModelItem(model, parent)
{
    // Until a profile is set, the zeroed record has empty strings and a 0 by 0 frame, which the
    // resolution column shows as blank.
    std::memset(&m_output, 0, sizeof m_output);
}

MvMediaOutputItem::~MvMediaOutputItem() = default;

MvVideoModelItem::ItemType MvMediaOutputItem::itemType() const
{
    return Type_MediaOutput;
}

QModelIndex MvMediaOutputItem::profileIndex()
{
    return m_profileIndex;
}

// Returns false, with nothing changed, when no profile is found or the owner refuses it. A caller
// that already holds the profile passes it to spare the lookup; skipCheck leaves the owner out of
// the decision.
bool MvMediaOutputItem::setProfileIndex(const QModelIndex& index, const MvProfileItem* profile,
                                        bool skipCheck, bool hideMessage, QString& message)
{
    if (!profile)
        profile = profileAt(index);
    if (!profile)
        return false;
    // The owner is asked before the first member is touched, so a refusal needs no undoing.
    if (!skipCheck && m_owner
        && !m_owner->onPrevOutputItemChanged(this, profile, false, hideMessage, message))
        return false;
    // The index and the extension have to be in place before the name is worked out:
    // templatedBaseName finds the profile through the index, and usableBaseName checks the name
    // together with the extension. Even an unchanged base name is checked again, since clip.avi
    // may be taken where clip.mp4 was free.
    m_profileIndex = index;
    setExtension(profile->extension());
    fillRecordFromProfile(*profile);
    m_extraOptions = profile->extraOptions();
    // The pattern may name the profile and its frame size.
    setBaseName(usableBaseName(followsNamePattern() ? templatedBaseName() : m_baseName));
    reportChange(mvvideo_column_profile);
    reportChange(mvvideo_column_output);
    reportChange(mvvideo_column_3dflags);
    return true;
}

int MvMediaOutputItem::outputCount(bool checkedOnly) const
{
    // The cast is there because checkState is not const. A partly checked state counts as
    // unchecked here and in output().
    if (checkedOnly && const_cast<MvMediaOutputItem*>(this)->checkState() != Qt::Checked)
        return 0;
    return 1;
}

COOutput* MvMediaOutputItem::output(int n, bool checkedOnly)
{
    if (n != 0 || (checkedOnly && checkState() != Qt::Checked))
        return nullptr;
    // This is the member itself, not a copy: writes through the pointer change the item, and
    // reportChange recognises the item by this address.
    return &m_output;
}

QVariant MvMediaOutputItem::data(const QString& key, int role)
{
    const bool text = role == Qt::DisplayRole || role == Qt::ToolTipRole;
    if (key == QLatin1String(mvvideo_column_name))
        return nameColumnData(role);
    if (key == QLatin1String(mvvideo_column_resolution)) {
        if (role == Qt::TextAlignmentRole)
            return kAlignLeftVCenter;
        // A size with a zero in it is not shown; 1280 by 720 reads "1280*720".
        if (!text || m_output.width == 0 || m_output.height == 0)
            return QVariant();
        return QStringLiteral("%1*%2").arg(m_output.width).arg(m_output.height);
    }
    if (key == QLatin1String(mvvideo_column_profile)) {
        MvProfileModel* profiles = model() ? model()->profileModel() : nullptr;
        if (!m_profileIndex.isValid() || !profiles)
            return QVariant();
        return profiles->data(m_profileIndex, role);
    }
    if (key == QLatin1String(mvvideo_column_status)) {
        if (role == Qt::DisplayRole)
            return kStatusValue;
        return role == Qt::TextAlignmentRole ? QVariant(kAlignLeftVCenter) : QVariant();
    }
    if (key == QLatin1String(mvvideo_column_output)) {
        if (text)
            return outputFileName();
        // The editor is given the name without its extension, which setData then stores as it
        // comes; the extension follows from the profile alone.
        return role == Qt::EditRole ? QVariant(m_baseName) : QVariant();
    }
    return QVariant();
}

// Accepts the check box of the name column and a typed output name, and refuses everything else.
bool MvMediaOutputItem::setData(const QString& key, const QVariant& value, int role)
{
    if (key == QLatin1String(mvvideo_column_name) && role == Qt::CheckStateRole) {
        setCheckState(Qt::CheckState(value.toInt()));
        return true;
    }
    if (key != QLatin1String(mvvideo_column_output) || role != Qt::EditRole)
        return false;
    const QString typed = value.toString();
    // An empty name would make a file that is only an extension.
    if (typed.isEmpty())
        return false;
    // Confirming the editor without a change is not an edit, so the name goes on following its
    // source.
    if (typed != m_baseName) {
        // From here on renameIfNotEdited, renumberIfNotEdited and the name pattern leave the name
        // alone. The flag is not cleared again in this class, except when copyFrom takes over
        // another item's.
        m_nameEdited = true;
        setBaseName(usableBaseName(typed));
        reportChange(mvvideo_column_output);
    }
    return true;
}

Qt::ItemFlags MvMediaOutputItem::flags(const QString& key)
{
    if (key == QLatin1String(mvvideo_column_name))
        return Qt::ItemIsUserCheckable;
    if (key == QLatin1String(mvvideo_column_profile) || key == QLatin1String(mvvideo_column_output))
        return Qt::ItemIsEditable;
    return Qt::NoItemFlags;
}

// The asking item is exempt, or it could not keep the name it already has. Whole file names are
// compared, so the same base name with another extension does not clash.
bool MvMediaOutputItem::checkOutputFileNameUsablity(MvVideoModelItem* asking,
                                                    const QString& fileName) const
{
    if (asking == this)
        return true;
    return outputFileName() != fileName;
}

// Completes the record for the engine. False means that this output must not be converted: it has
// no profile, the user stopped at the overwrite question, or the path does not fit the record.
bool MvMediaOutputItem::prepareConvert(const QString& outputDir, QWidget* parent)
{
    const MvProfileItem* profile = profileAt(m_profileIndex);
    if (!m_profileIndex.isValid() || !profile) {
        MvPrompts::current()->showProfileMessage(
            parent, tr("Profile"),
            tr("There are items without profile specified. Please specify profile(s) for them."));
        return false;
    }
    QString path = outputDir + QLatin1Char('/') + outputFileName();
    if (QFileInfo::exists(path)) {
        switch (decideConflict(path, parent)) {
        case Conflict::Stop:
            return false;
        case Conflict::Rename:
            renameForConflict(outputDir);
            break;
        // Besides renaming this output, the answer is stored in the model, where decideConflict
        // finds it for the next outputs and no longer asks.
        case Conflict::RenameAll:
            renameForConflict(outputDir);
            if (MvVideoModel* owner = model())
                owner->setGlobalOutputConflictMethod(true, false);
            break;
        case Conflict::Replace:
            break;
        }
        // A rename has changed the base name, so the path is built anew; after Replace it comes
        // out the same.
        path = outputDir + QLatin1Char('/') + outputFileName();
    }
    // A cut path would name some other file, which the conversion would then overwrite.
    const QByteArray recordPath = (QStringLiteral("ufile:") + path).toUtf8();
    // The size counts bytes, with the "ufile:" prefix included, so a letter like é takes two. An
    // equal size is refused as well, because the terminating zero needs a place.
    if (recordPath.size() >= qsizetype(sizeof m_output.filePath)) {
        MvPrompts::current()->showItemMessage(
            parent, tr("Profile"),
            tr("The output path \"%1\" is too long.").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    copyRecordString(m_output.filePath, recordPath);
    // appliedTo gets the record by pointer and can write to it, so videoParam is taken from the
    // profile afresh each time rather than from an earlier preparation.
    m_output.videoParam = profile->videoParam();
    // The options restart from the profile's own text. Appending to what the record already holds
    // would repeat the hardware and tag switches when an output is prepared twice.
    copyRecordString(m_output.extraOptions, localText(m_sizeChoice.appliedTo(m_extraOptions, &m_output)));
    // Both calls append to the string just written, so they have to come after it. The hardware
    // switch goes first and gets its place before the tags use up the field.
    appendHardwareOptions(*profile);
    appendTagOptions();
    return true;
}

bool MvMediaOutputItem::setOwner(MvVideoModelItem* owner)
{
    // The pointer is borrowed: this class does not delete the owner, but calls it whenever it is
    // not null, so it has to be replaced before the owner goes away.
    m_owner = owner;
    return true;
}

MvVideoModelItem* MvMediaOutputItem::owner() const
{
    return m_owner;
}

// Takes over the record, profile, name and naming state, but not the owner, the check state or the
// cached file tags, which nameFields reads again when it needs them.
bool MvMediaOutputItem::copyFrom(const MvMediaOutputItem* other)
{
    if (!other)
        return false;
    if (other == this)
        return true;
    m_output = other->m_output;
    m_profileIndex = other->m_profileIndex;
    m_extraOptions = other->m_extraOptions;
    m_tags = other->m_tags;
    m_sizeChoice = other->m_sizeChoice;
    m_renameCounter = other->m_renameCounter;
    m_nameEdited = other->m_nameEdited;
    m_sourceName = other->m_sourceName;
    // The two parts of the name go through their setters instead of plain assignment, so that the
    // name index hears of the change.
    setExtension(other->m_extension);
    setBaseName(other->m_baseName);
    return true;
}

void MvMediaOutputItem::setProfileWithName(const QModelIndex& profileIndex, const QString& name)
{
    setProfileWithName(profileIndex, name, nullptr);
}

// Gives a source's name and a profile in one step, without asking the owner and without passing a
// message back.
void MvMediaOutputItem::setProfileWithName(const QModelIndex& profileIndex, const QString& name,
                                           const MvProfileItem* profile)
{
    m_sourceName = name;
    // The name has to be set before the profile: under the default pattern setProfileIndex only
    // checks the m_baseName it finds. If the profile cannot be found, this name stays.
    setBaseName(templatedBaseName());
    QString message;
    setProfileIndex(profileIndex, profile, true, true, message);
}

bool MvMediaOutputItem::renameIfNotEdited(const QString& name)
{
    // The source name is left as it was too, and the result is still true.
    if (m_nameEdited)
        return true;
    m_sourceName = name;
    renumberIfNotEdited(templatedBaseName());
    return true;
}

void MvMediaOutputItem::renumberIfNotEdited(const QString& numberedBaseName)
{
    // Stripping comes before the comparison, so a name that differs only in forbidden characters
    // is no change. With base name "Intro", no source name and "Intro(1)" passed in, the source
    // name becomes "Intro" and the base name "Intro(1)".
    const QString stripped = strippedFileName(numberedBaseName);
    if (stripped != m_baseName && !m_nameEdited) {
        // An output named without a source name (a copy, an added output) keeps the name it had
        // as its source's, so that a pattern is never applied to its own result.
        if (m_sourceName.isEmpty())
            m_sourceName = m_baseName;
        setBaseName(stripped);
        reportChange(mvvideo_column_output);
    }
}

QString MvMediaOutputItem::baseName() const
{
    return m_baseName;
}

QString MvMediaOutputItem::extension() const
{
    return m_extension;
}

QString MvMediaOutputItem::outputFileName() const
{
    return m_baseName + m_extension;
}

QString MvMediaOutputItem::extraOptions() const
{
    return m_extraOptions;
}

MvOutputSizeChoice MvMediaOutputItem::sizeChoice() const
{
    return m_sizeChoice;
}

void MvMediaOutputItem::setSizeChoice(const MvOutputSizeChoice& choice)
{
    m_sizeChoice = choice;
}

// Works on a copy, so trying out a choice leaves the item's own record alone. The steps for
// videoParam and the options mirror those in prepareConvert and have to change with them, or an
// estimate would sample other settings than the conversion uses. Hardware and tag switches are not
// added.
COOutput MvMediaOutputItem::recordWith(const MvOutputSizeChoice& choice) const
{
    COOutput record = m_output;
    copyRecordString(record.filePath, QByteArray());
    if (const MvProfileItem* profile = profileAt(m_profileIndex))
        record.videoParam = profile->videoParam();
    copyRecordString(record.extraOptions, localText(choice.appliedTo(m_extraOptions, &record)));
    return record;
}

int MvMediaOutputItem::renameCounter() const
{
    return m_renameCounter;
}

bool MvMediaOutputItem::isNameEdited() const
{
    return m_nameEdited;
}

QString MvMediaOutputItem::sourceName() const
{
    return m_sourceName;
}

// A CUE track's tags (the source's own describe the whole sheet's file, not the track), else
// the first source's own tags, the profile and the frame size the output is written with (the
// source's where the profile keeps it).
MvOutputNameTemplate::Fields MvMediaOutputItem::nameFields(bool withFrameSize, bool withTags) const
{
    MvOutputNameTemplate::Fields fields;
    // Without a source name, the current base name stands in for it.
    fields.name = m_sourceName.isEmpty() ? m_baseName : m_sourceName;
    if (const MvProfileItem* profile = profileAt(m_profileIndex))
        fields.profile = profile->name();
    // A width or height of zero or less means that the profile leaves it to the source. Audio-only
    // outputs have no frame, so their sources are not asked for one.
    const bool frameSizeFromSource = withFrameSize && m_output.audioOnly != 1
                                     && (m_output.width <= 0 || m_output.height <= 0);
    const bool tagsFromSource = withTags && m_tags.isEmpty();
    // Fetching the records copies each of them, so it is done only when a tag or a dimension has
    // to come from the source.
    const std::vector<CIInput> inputs = (tagsFromSource || frameSizeFromSource)
                                            ? sourceRecords()
                                            : std::vector<CIInput>();
    // The output's own tags replace the file's as a set and are not mixed with them: an output
    // tagged with a title alone gets no artist from the source.
    if (!m_tags.isEmpty())
        fillFromTags(&fields, m_tags);
    else if (tagsFromSource && !inputs.empty()) {
        const QString path = recordString(inputs.front().filePath);
        // The cache holds the tags of one path. They are read again when the first source becomes
        // another file, not when the same file's tags change.
        if (path != m_fileTagsPath) {
            m_fileTags = MediaPreviewer::GetFileTags(path);
            m_fileTagsPath = path;
        }
        fillFromTags(&fields, m_fileTags);
    }
    if (!withFrameSize || m_output.audioOnly == 1)
        return fields;
    fields.width = m_output.width;
    fields.height = m_output.height;
    // Each dimension is filled in separately: a profile of 1280 by 0 with a 1920 by 1080 source
    // gives 1280 by 1080. A source without video leaves the profile's values as they are.
    if (!inputs.empty() && inputs.front().mediaInfo.hasVideo) {
        const AVFileMediaInfo& source = inputs.front().mediaInfo;
        fields.width = fields.width > 0 ? fields.width : source.width;
        fields.height = fields.height > 0 ? fields.height : source.height;
    }
    return fields;
}

// The records of the output's sources; none when it has no owner.
std::vector<CIInput> MvMediaOutputItem::sourceRecords() const
{
    // A null buffer asks for the count alone; the second call then fills a vector of that size.
    const int count = m_owner ? m_owner->inputList(nullptr, 0) : 0;
    if (count <= 0)
        return {};
    std::vector<CIInput> inputs(static_cast<std::size_t>(count));
    m_owner->inputList(inputs.data(), count);
    return inputs;
}

// A track tagged "3/12" is the third of twelve.
void MvMediaOutputItem::fillFromTags(MvOutputNameTemplate::Fields* fields, const QList<Tag>& tags)
{
    // Names are matched exactly, in lower case, and others are ignored. If a name occurs twice,
    // the later value stays. A track that does not start with a plain number, like "A3", becomes
    // 0.
    for (const Tag& tag : tags) {
        if (tag.first == "title")
            fields->title = tag.second;
        else if (tag.first == "artist")
            fields->artist = tag.second;
        else if (tag.first == "album")
            fields->album = tag.second;
        else if (tag.first == "date")
            fields->date = tag.second;
        else if (tag.first == "track")
            fields->track = tag.second.section(QLatin1Char('/'), 0, 0).trimmed().toInt();
    }
}

// The default pattern needs none of the fields, which would cost a look at the sources of every
// output of a long list; other patterns look only for the fields they name.
QString MvMediaOutputItem::templatedBaseName() const
{
    const MvVideoModel* owner = model();
    // An item without a model is treated like one under the default pattern: the name is only
    // stripped.
    if (!owner || !owner->hasOutputNamePattern())
        return strippedFileName(m_sourceName.isEmpty() ? m_baseName : m_sourceName);
    const QString pattern = owner->outputNameTemplate();
    return MvOutputNameTemplate::expand(
        pattern, nameFields(MvOutputNameTemplate::needsFrameSize(pattern),
                            MvOutputNameTemplate::needsTags(pattern)));
}

bool MvMediaOutputItem::followsNamePattern() const
{
    const MvVideoModel* owner = model();
    // An output with no source name is left out, since its base name would be the pattern's only
    // input and each pass would build on the last result.
    return !m_nameEdited && !m_sourceName.isEmpty() && owner && owner->hasOutputNamePattern();
}

QString MvMediaOutputItem::strippedFileName(const QString& name)
{
    // These characters are dropped, not replaced: "AC/DC: Live" becomes "ACDC Live".
    static const QString forbidden = QStringLiteral("?\\/:\"|*<>");
    QString result;
    result.reserve(name.size());
    for (const QChar c : name) {
        if (!forbidden.contains(c))
            result.append(c);
    }
    return result;
}

// Every change of the base name has to come through here, since the name index learns of it
// nowhere else. The index is handed the item and not the name, so the member is changed first. An
// unchanged name is not reported.
void MvMediaOutputItem::setBaseName(const QString& baseName)
{
    if (baseName == m_baseName)
        return;
    m_baseName = baseName;
    if (isInOutputNameScope() && model())
        model()->outputNameIndex()->outputNameChanged(this);
}

// The extension is part of the output's file name, so changing it alone also has to reach the
// index.
void MvMediaOutputItem::setExtension(const QString& extension)
{
    if (extension == m_extension)
        return;
    m_extension = extension;
    if (isInOutputNameScope() && model())
        model()->outputNameIndex()->outputNameChanged(this);
}

// Leaves the path and the extra options alone; those are written when the conversion is prepared.
// Sizes and the frame rate are copied as the profile gives them, including the values that mean
// "as the source", which nameFields and appendHardwareOptions interpret.
void MvMediaOutputItem::fillRecordFromProfile(const MvProfileItem& profile)
{
    copyRecordString(m_output.formatName, localText(profile.formatName()));
    copyRecordString(m_output.videoCodecName, localText(profile.videoCodec()));
    copyRecordString(m_output.audioCodecName, localText(profile.audioCodec()));
    m_output.audioOnly = profile.isAudioOnly() ? 1 : 0;
    m_output.width = profile.width();
    m_output.height = profile.height();
    m_output.frameRate = profile.frameRate();
    m_output.videoParam = profile.videoParam();
    m_output.displayAspectNum = profile.displayAspectNum();
    m_output.displayAspectDen = profile.displayAspectDen();
    m_output.audioParam1 = profile.audioParam1();
    m_output.channels = profile.channels();
    m_output.audioParam2 = profile.audioParam2();
}

// Settles what happens to an existing file: first the protection of the list's sources, then an
// answer given earlier for all files, then the question. Since the sources come first, even "Yes
// to All" cannot replace one.
MvMediaOutputItem::Conflict MvMediaOutputItem::decideConflict(const QString& path,
                                                              QWidget* parent)
{
    MvVideoModel* owner = model();
    // Converting onto a source of the list would destroy that source.
    if (owner && owner->isAddedItemByItemPath(path))
        return Conflict::Rename;
    // The model fills this in and it counts only when the call returns true, that is, when an
    // answer for all files is in force.
    bool replace = false;
    if (owner && owner->useGlobalOutputConflictMethod(replace))
        return replace ? Conflict::Replace : Conflict::Rename;

    const QString question = tr("File \"%1\" exists, Would you like to replace it?")
                                 .arg(QDir::toNativeSeparators(path));
    switch (MvPrompts::current()->askOverwrite(parent, question)) {
    case QDialogButtonBox::Yes:
        return Conflict::Replace;
    case QDialogButtonBox::YesToAll:
        // "Yes to All" is stored here, while "No to All" goes back as RenameAll and is stored by
        // prepareConvert.
        if (owner)
            owner->setGlobalOutputConflictMethod(true, true);
        return Conflict::Replace;
    case QDialogButtonBox::No:
        return Conflict::Rename;
    case QDialogButtonBox::NoToAll:
        return Conflict::RenameAll;
    // Any other answer, such as closing the box, stops the conversion rather than picking a file's
    // fate.
    default:
        return Conflict::Stop;
    }
}

// N(1) converted into a folder that holds N(1) goes on as N(2), never as N(1)(1).
void MvMediaOutputItem::renameForConflict(const QString& outputDir)
{
    QString base = m_baseName;
    const QString ending = QStringLiteral("(%1)").arg(m_renameCounter);
    // Only a suffix that matches the stored counter is cut. For "N(1)" with counter 1 the base is
    // "N"; the loop finds N(1) on disk and settles on N(2), leaving the counter at 2 for the next
    // conflict.
    if (m_renameCounter > 0 && base.endsWith(ending))
        base.chop(ending.size());
    for (int k = 1;; ++k) {
        m_renameCounter = k;
        const QString candidate = MvOutputNameIndex::numberedName(base, k);
        const QString path = outputDir + QLatin1Char('/') + candidate + m_extension;
        // A number has to be free twice over: on disk, and among the model's outputs, where
        // usableBaseName hands a free candidate back unchanged.
        if (!QFileInfo::exists(path) && usableBaseName(candidate) == candidate) {
            setBaseName(candidate);
            break;
        }
    }
    reportChange(mvvideo_column_output);
}

void MvMediaOutputItem::appendHardwareOptions(const MvProfileItem& profile)
{
    const QString codec = QString::fromLocal8Bit(recordBytes(m_output.videoCodecName));
    // CUDA takes precedence: where it is usable, ATI is not tried, even if the profile does not
    // support CUDA for this codec.
    if (isCudaUsable()) {
        if (profile.isCUDASupportVideoCodec(codec))
            appendExtraOption("-flags2 cudae");
        return;
    }
    if (!isAtiUsable())
        return;
    const int frameRate = profile.frameRate();
    // A frame rate of -1 keeps the source's, so the owner is asked for it. A profile rate of 25000
    // passes and 15000 does not; -1 passes when the owner reports 25000 and fails without an
    // owner.
    const bool fastEnough = frameRate >= kAtiMinimumFrameRate
        || (frameRate == -1 && m_owner
            && m_owner->getKeepOriginalFrameRateValue() >= kAtiMinimumFrameRate);
    if (fastEnough && profile.isATISupportVideoCodec(codec))
        appendExtraOption("-flags2 +atie");
}

// A switch that does not fit whole is left out rather than cut.
bool MvMediaOutputItem::appendExtraOption(const char* option)
{
    // The longer string is built in a copy, so the record still holds its earlier options when the
    // new one does not fit.
    QByteArray options = recordBytes(m_output.extraOptions);
    if (!options.isEmpty())
        options.append(' ');
    options.append(option);
    if (options.size() > kExtraOptionsLimit)
        return false;
    copyRecordString(m_output.extraOptions, options);
    return true;
}

// Each tag as "-metadata name=value", the value percent-encoded since the options are split at
// spaces. A tag that does not fit whole is left out.
void MvMediaOutputItem::appendTagOptions()
{
    for (const Tag& tag : qAsConst(m_tags)) {
        if (tag.first.isEmpty() || tag.second.isEmpty())
            continue;
        // A title of "Blue Sky" becomes "-metadata title=Blue%20Sky". When a long tag is left out
        // the loop goes on, as a shorter one may still fit.
        const QByteArray option = "-metadata " + tag.first + '=' + tag.second.toUtf8().toPercentEncoding();
        appendExtraOption(option.constData());
    }
}

// The tags reach the record only when the conversion is prepared. The name is worked out again at
// once, because a pattern may use them.
void MvMediaOutputItem::setTags(const QList<Tag>& tags)
{
    m_tags = tags;
    if (followsNamePattern())
        setBaseName(usableBaseName(templatedBaseName()));
}

QList<MvMediaOutputItem::Tag> MvMediaOutputItem::tags() const
{
    return m_tags;
}

// The owner's row shows its single output's columns, so it changes with them.
void MvMediaOutputItem::reportChange(const char* key)
{
    reportDataChanged(key);
    MvVideoModel* owner = model();
    // A count of one does not say which output the owner holds; comparing the record's address
    // makes sure that it is this one.
    if (owner && m_owner && m_owner->outputCount(false) == 1 && m_owner->output(0, false) == &m_output)
        owner->itemDataChanged(m_owner, key);
}

// Null when there is no model, no profile model or no valid index, so callers have to test the
// result.
const MvProfileItem* MvMediaOutputItem::profileAt(const QModelIndex& index) const
{
    MvVideoModel* owner = model();
    MvProfileModel* profiles = owner ? owner->profileModel() : nullptr;
    return profiles && index.isValid() ? profiles->profileByModelIndex(index) : nullptr;
}

// The model checks the candidate with the current m_extension, which therefore has to be set
// beforehand. Without a model there is nothing to clash with, and the candidate is returned as it
// is.
QString MvMediaOutputItem::usableBaseName(const QString& candidate)
{
    MvVideoModel* owner = model();
    return owner ? owner->buildUsableOutputBaseName(this, candidate, m_extension) : candidate;
}
