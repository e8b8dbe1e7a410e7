/*
 * Builds and runs a tree item that holds several segments cut from one source, which convert
 * either separately or merged into one output. createFromSegments() is the way in: it first copies
 * the source and settles merging, base name and output profile, then adds the segments, which
 * depend on all of these. From then on m_merged steers nearly every query: merged, the answer
 * comes from m_outputs, the source copy or the first segment; otherwise it is empty or left to the
 * base class. Taking or moving a segment ends in a renumbering, because segment names carry their
 * row.
 */
#include "editing/mvtrimitem.h"

#include "editing/mvtrimmediaitem.h"

#include "model/mvinputrecord.h"
#include "model/mvmediainputitem.h"
#include "model/mvmediaitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvmediaoutputitemcontainer.h"
#include "model/mvvideomodel.h"

#include <QScopedValueRollback>

#include <cstring>

namespace {

// Kept as a plain int so that data() can return it directly as a QVariant.
constexpr int kAlignLeftVCenter = int(Qt::AlignLeft | Qt::AlignVCenter);

bool isTextRole(int role)
{
    return role == Qt::DisplayRole || role == Qt::ToolTipRole;
}

} // namespace

MvTrimItem::MvTrimItem(MvVideoModel* model, QObject* parent)
    : MvVideoModelItemContainer(model, parent)
    , m_sourceInputItem(new MvMediaInputItem(model, this))
    , m_outputs(this)
{
    // The source copy gets this item as its parent but is not appended as a row, so loops over
    // item(row) meet segments only.
    m_sourceInputItem->setParentItem(this);
}

MvTrimItem::~MvTrimItem()
{
    // Deleted while this object is still whole, rather than left to the base destructors. Clearing
    // the pointer makes sourceInput() answer null instead of reading a deleted item.
    delete m_sourceInputItem;
    m_sourceInputItem = nullptr;
}

void MvTrimItem::onItemCheckStateChanged(MvVideoModelItem* child, Qt::CheckState state)
{
    // The output container is not a segment, so its reports stop here and do not reach the base
    // class. Merged, a change made on the output is taken over by the item; not merged, it is
    // dropped.
    if (child && child == m_outputs.container()) {
        // While m_pushingToOutput is set, the report is only the echo of setCheckState() below.
        // Following it would enter setCheckState() again before the item has stored its new state.
        if (m_merged && !m_pushingToOutput)
            setCheckState(state);
        return;
    }
    MvVideoModelItemContainer::onItemCheckStateChanged(child, state);
}

MvVideoModelItem::ItemType MvTrimItem::itemType() const
{
    return Type_TrimItem;
}

// Merged, the output decides what converts. The segments still follow the item, so that
// taking or inserting one, which recomputes the item's state from them, never changes it.
void MvTrimItem::setCheckState(Qt::CheckState state)
{
    // Ends the round trip between item and output once both agree.
    if (state == checkState())
        return;
    // A partial state is kept to the item; the output is only told checked or unchecked.
    if (m_merged && state != Qt::PartiallyChecked && m_outputs.container()) {
        // The flag covers the push alone: it falls back to its old value at the end of this block,
        // before the base class passes the state on.
        const QScopedValueRollback<bool> pushing(m_pushingToOutput, true);
        m_outputs.container()->setCheckState(state);
    }
    MvVideoModelItemContainer::setCheckState(state);
}

QModelIndex MvTrimItem::profileIndex()
{
    return m_merged ? m_outputs.profileIndex() : QModelIndex();
}

bool MvTrimItem::checkProfileUsablity(MvProfileItem* profile, bool selectTrack, bool showMessage,
                                      QString& message)
{
    // The first segment answers for the rest, as they are all cut from the same source. The count
    // is tested first because item(0) is used without a null check.
    if (!m_merged || itemCount() == 0)
        return false;
    return item(0)->checkProfileUsablity(profile, selectTrack, showMessage, message);
}

bool MvTrimItem::setProfileIndex(const QModelIndex& index, const MvProfileItem* profile,
                                 bool skipCheck, bool hideMessage, QString& message)
{
    // Having no single merged output to set counts as success, not as a refusal.
    if (!m_merged || !m_outputs.hasSingleOutput())
        return true;
    // The output goes first: if it refuses the profile, the source copy and the segments have not
    // been touched.
    if (!m_outputs.setProfileIndex(index, profile, skipCheck, hideMessage, message))
        return false;
    m_sourceInputItem->apply3DFromProfile(index, profile);
    // The segments' answers are not looked at, since the output has already accepted the profile.
    // The change is reported once, after the last segment has it.
    for (int row = 0; row < itemCount(); ++row)
        item(row)->setProfileIndex(index, profile, skipCheck, hideMessage, message);
    m_outputs.reportProfileChanged();
    return true;
}

// Merged segments are one picture stream: only 3D settings, taken by all of them together.
// A merged trim item's first segment stands for its source.
CIInput* MvTrimItem::profileSourceInput()
{
    if (CIInput* own = input())
        return own;
    MvVideoModelItem* first = isMerged() ? item(0) : nullptr;
    return first ? first->input() : nullptr;
}

bool MvTrimItem::updateInputData(const CIInput* input, const MvCropHelper* crop,
                                 const MvWatermarkHelper* watermark)
{
    // The flags must equal CI_FLAG_3D exactly; 3D combined with another flag is refused too.
    if (!m_merged || !input || input->flags != CI_FLAG_3D)
        return false;
    if (!m_sourceInputItem->updateInputData(input, crop, watermark))
        return false;
    for (int row = 0; row < itemCount(); ++row) {
        if (!item(row)->updateInputData(input, crop, watermark))
            return false;
    }
    // Reached only when the source copy and every segment have taken the settings, so views are
    // told once.
    reportDataChanged(mvvideo_column_3dflags);
    return true;
}

void MvTrimItem::onApplyWatermark2All(const CIInput* input, const MvWatermarkHelper* watermark)
{
    // The source copy has no output size of its own here, so the merged output's first record
    // supplies width and height. Without that record the source copy is skipped, but the base
    // class still runs.
    MvMediaOutputItem* merged = mergedOutputItem();
    if (const COOutput* record = merged ? merged->output(0, false) : nullptr)
        m_sourceInputItem->applyWatermark(input, watermark, record->width, record->height);
    MvVideoModelItemContainer::onApplyWatermark2All(input, watermark);
}

// Works in two calls: with a null buffer it returns the number of records needed, then it fills a
// buffer of that size. With 3 segments and count 2 it writes nothing and returns 3, so a caller
// must compare the result with its count before reading.
int MvTrimItem::inputList(CIInput* buffer, int count)
{
    if (!m_merged)
        return 0;
    const int segments = itemCount();
    if (!buffer || count < segments)
        return segments;
    for (int row = 0; row < segments; ++row) {
        const CIInput* record = item(row)->input();
        // A segment without a record leaves a zeroed slot instead of being skipped, so that
        // buffer[n] still belongs to segment n.
        if (record)
            std::memcpy(&buffer[row], record, sizeof(CIInput));
        else
            std::memset(&buffer[row], 0, sizeof(CIInput));
    }
    return segments;
}

// Not merged, each segment converts to its own outputs and the item has none.
int MvTrimItem::outputCount(bool checkedOnly) const
{
    return m_merged ? m_outputs.outputCount(checkedOnly) : 0;
}

COOutput* MvTrimItem::output(int n, bool checkedOnly)
{
    return m_merged ? m_outputs.output(n, checkedOnly) : nullptr;
}

bool MvTrimItem::onPrevOutputItemChanged(MvVideoModelItem* output, const MvProfileItem* profile,
                                         bool selectTrack, bool hideMessage, QString& message)
{
    if (!m_merged)
        return false;
    // Stops at the first segment that refuses, so later ones are not asked and the message is that
    // segment's.
    for (int row = 0; row < itemCount(); ++row) {
        if (!item(row)->onPrevOutputItemChanged(output, profile, selectTrack, hideMessage,
                                                message))
            return false;
    }
    return true;
}

int MvTrimItem::getKeepOriginalFrameRateValue()
{
    if (!m_merged || itemCount() == 0)
        return 0;
    return item(0)->getKeepOriginalFrameRateValue();
}

QVariant MvTrimItem::data(const QString& key, int role)
{
    // The name is shown in both modes. The other columns stay empty when not merged, because the
    // segments then have outputs of their own.
    if (key == QLatin1String(mvvideo_column_name))
        return nameColumnData(role);
    if (!m_merged)
        return QVariant();
    if (key == QLatin1String(mvvideo_column_duration)) {
        if (role == Qt::TextAlignmentRole)
            return kAlignLeftVCenter;
        // Roles other than text and alignment end here with an empty value and do not fall through
        // to the output's data.
        return isTextRole(role) ? QVariant(MvMediaInputItem::formatSeconds(segmentsDuration()))
                                : QVariant();
    }
    if (key == QLatin1String(mvvideo_column_trimmed_length)) {
        if (role == Qt::TextAlignmentRole)
            return kAlignLeftVCenter;
        // The user role gives the bare number of seconds, where the text roles give it formatted.
        if (role == Qt::UserRole)
            return segmentsLength();
        return isTextRole(role) ? QVariant(MvMediaInputItem::formatSeconds(segmentsLength()))
                                : QVariant();
    }
    return m_outputs.data(key, role);
}

bool MvTrimItem::setData(const QString& key, const QVariant& value, int role)
{
    if (key == QLatin1String(mvvideo_column_name) && role == Qt::CheckStateRole) {
        setCheckState(Qt::CheckState(value.toInt()));
        return true;
    }
    return m_merged && m_outputs.setData(key, value, role);
}

Qt::ItemFlags MvTrimItem::flags(const QString& key)
{
    // Auto-tristate lets Qt derive the box from the segments' boxes, which fits separate
    // conversion. Merged, the item is converted whole, so the box has just two states for the
    // user.
    if (key == QLatin1String(mvvideo_column_name))
        return m_merged ? Qt::ItemIsUserCheckable
                        : Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate;
    return m_merged ? m_outputs.flags(key) : Qt::NoItemFlags;
}

bool MvTrimItem::isContainDVDItem()
{
    return m_sourceInputItem->isDVDInput();
}

bool MvTrimItem::isContainBDItem()
{
    return m_sourceInputItem->isBDInput();
}

bool MvTrimItem::checkOutputFileNameUsablity(MvVideoModelItem* asking,
                                             const QString& fileName) const
{
    if (!m_merged)
        return MvVideoModelItemContainer::checkOutputFileNameUsablity(asking, fileName);
    return m_outputs.checkOutputFileNameUsablity(asking, fileName);
}

bool MvTrimItem::outputNameMembers(QList<MvVideoModelItem*>& members) const
{
    if (!m_merged)
        return MvVideoModelItemContainer::outputNameMembers(members);
    // The container is added as one member, not its outputs one by one. The result is true even
    // when there is no container and nothing was added.
    if (MvVideoModelItem* outputs = m_outputs.container())
        members.append(outputs);
    return true;
}

bool MvTrimItem::isConvertExecutable(QString& message)
{
    if (!m_merged)
        return true;
    // An output without a valid profile is caught first, with its own message; only then is the
    // source copy asked whether it suits the output.
    MvMediaOutputItem* merged = mergedOutputItem();
    if (!merged || !merged->profileIndex().isValid()) {
        message = tr("Output profile is empty.");
        return false;
    }
    return m_sourceInputItem->checkOutputUsablity(merged, message);
}

bool MvTrimItem::prepareConvert(const QString& outputDir, QWidget* parent)
{
    return !m_merged || m_outputs.prepareConvert(outputDir, parent);
}

double MvTrimItem::calcConvertTime()
{
    // Not merged, the item converts nothing itself and so adds no time.
    return m_merged ? segmentsLength() : 0.0;
}

bool MvTrimItem::takeChildItem(MvVideoModelItem* item)
{
    const bool taken = MvVideoModelItemContainer::takeChildItem(item);
    // Closes the gap in the numbering: after the second of three is taken, "Film-Segment 3"
    // becomes "Film-Segment 2". It runs even if nothing was taken, which changes no name that
    // already fits its row.
    renameSegments();
    return taken;
}

int MvTrimItem::moveChildTop(MvVideoModelItem* item)
{
    const int row = MvVideoModelItemContainer::moveChildTop(item);
    // Names belong to rows, not to segments: the segment now on top becomes number 1 and those it
    // passed move up by one.
    renameSegments();
    return row;
}

int MvTrimItem::moveChildUp(MvVideoModelItem* item)
{
    const int row = MvVideoModelItemContainer::moveChildUp(item);
    renameSegments();
    return row;
}

int MvTrimItem::moveChildDown(MvVideoModelItem* item)
{
    const int row = MvVideoModelItemContainer::moveChildDown(item);
    renameSegments();
    return row;
}

int MvTrimItem::moveChildBottom(MvVideoModelItem* item)
{
    const int row = MvVideoModelItemContainer::moveChildBottom(item);
    renameSegments();
    return row;
}

bool MvTrimItem::initFromSource(MvVideoModelItem* source, bool merge,
                                const QModelIndex& profileIndex)
{
    MvMediaOutputItem* output = mergedOutputItem();
    // Nothing of this item's own state is set until the source has been copied, so a false result
    // leaves name and merging as they were.
    if (!source || !output || !m_sourceInputItem->copyFrom(source))
        return false;
    m_merged = merge;
    const QString text = sourceText(source);
    MvVideoModel* owner = model();
    QString base = text;
    // The model is given base as well as the text, and base is read back afterwards because it may
    // differ by then. Without a model, a source named "Film" gives the item "Clip-Film" and the
    // base "Film", so its segments become "Film-Segment 1" and so on.
    const QString itemName = owner ? owner->buildUsableTrimItemName(text, base)
                                   : MvVideoModel::tr("Clip-%1").arg(text);
    m_baseName = base;
    setName(itemName);
    // The output is set up even when not merged, and is named after the item, not after the base
    // name the segments use.
    output->setProfileWithName(profileIndex, itemName);
    m_sourceInputItem->apply3DFromProfile(profileIndex, nullptr);
    return true;
}

bool MvTrimItem::initFromTrimItem(MvTrimItem* previous, bool merge, bool bothMerged,
                                  const QModelIndex& profileIndex)
{
    MvMediaOutputItem* output = mergedOutputItem();
    if (!previous || previous == this || !output || !previous->m_sourceInputItem
        || !m_sourceInputItem->copyFrom(previous->m_sourceInputItem))
        return false;
    m_merged = merge;
    m_baseName = previous->m_baseName;
    // The name and base name are taken over as they stand, without asking the model for a free
    // name, so an edited item keeps its name.
    setName(previous->name());
    MvMediaOutputItem* previousOutput = previous->mergedOutputItem();
    // Only when the item was merged and stays merged are the old output's settings carried over;
    // profileIndex is then unused. If merging was just switched on or off, the output starts
    // afresh from profileIndex.
    if (bothMerged && previousOutput) {
        output->copyFrom(previousOutput);
        return true;
    }
    output->setProfileWithName(profileIndex, name());
    m_sourceInputItem->apply3DFromProfile(profileIndex, nullptr);
    return true;
}

MvTrimItem* MvTrimItem::createFromSegments(MvVideoModel* model, MvVideoModelItem* source,
                                           MvTrimItem* previous, bool merge,
                                           const QList<MvTrimSegment>& segments,
                                           const QModelIndex& profileIndex)
{
    // Either source or previous is enough; when both are given, previous wins. The result belongs
    // to the caller, and null means nothing was left behind.
    if (!model || segments.isEmpty() || (!source && !previous))
        return nullptr;
    auto* trim = new MvTrimItem(model);
    const bool ready = previous
        ? trim->initFromTrimItem(previous, merge, merge && previous->isMerged(), profileIndex)
        : trim->initFromSource(source, merge, profileIndex);
    // A half-made item would join the list without a source or an output.
    if (!ready || !trim->appendSegments(segments, source, previous, profileIndex)) {
        delete trim;
        return nullptr;
    }
    return trim;
}

bool MvTrimItem::appendSegments(const QList<MvTrimSegment>& segments, MvVideoModelItem* source,
                                MvTrimItem* previous, const QModelIndex& profileIndex)
{
    // Used without a null check: createFromSegments() has already refused a null model.
    MvVideoModel* owner = model();
    setThumbnail(m_merged ? owner->imgThumbTrimMergeImage() : owner->imgThumbTrimImage());
    setDecorationThumbnail(m_merged ? owner->imgThumbTrimMergeImageSmall()
                                    : owner->imgThumbTrimImageSmall());
    // Old segments' outputs are worth keeping only if segments converted separately before and
    // still do.
    const bool keepOutputs = previous && !m_merged && !previous->isMerged();
    for (const MvTrimSegment& piece : segments) {
        auto* segment = new MvTrimMediaItem(owner, this);
        segment->setParentItem(this);
        // The dialog counts in whole milliseconds, segments in seconds. Dividing by 1000.0 keeps
        // the fraction: 1500 becomes 1.5, not 1.
        const double start = piece.start / 1000.0;
        const double end = piece.end / 1000.0;
        bool ready = false;
        // Three origins: a new trim cuts from the source; when editing, a piece that carries an
        // old segment's name continues that segment with new times; a piece with no match is cut
        // from this item's own copy of the source.
        if (!previous)
            ready = segment->initFromSourcePiece(source, start, end, profileIndex);
        else if (MvTrimMediaItem* from = previous->segmentNamed(piece.name))
            ready = segment->initFromSegment(from, start, end, keepOutputs, profileIndex);
        else
            ready = segment->initFromTrimItemPiece(this, start, end, profileIndex);
        if (!ready) {
            // This segment is not a row yet, so it is deleted here. Those appended earlier go with
            // the trim item, which the caller deletes.
            delete segment;
            return false;
        }
        setSegmentThumbnail(segment, piece.thumbnail);
        appendItem(segment);
    }
    return true;
}

MvTrimMediaItem* MvTrimItem::segmentNamed(const QString& segmentName) const
{
    // An unnamed piece is a new one and must match nothing, even if some old segment had an empty
    // name.
    if (segmentName.isEmpty())
        return nullptr;
    for (int row = 0; row < itemCount(); ++row) {
        auto* segment = qobject_cast<MvTrimMediaItem*>(item(row));
        if (segment && segment->name() == segmentName)
            return segment;
    }
    return nullptr;
}

void MvTrimItem::setSegmentThumbnail(MvTrimMediaItem* segment, const QImage& thumbnail) const
{
    MvVideoModel* owner = model();
    const CIInput* record = m_sourceInputItem ? m_sourceInputItem->input() : nullptr;
    // Tested before the picture, so a source without video gets the audio image even if a
    // thumbnail was passed in. With video, a null thumbnail falls back to the stock video image.
    if (!record || !record->mediaInfo.hasVideo) {
        segment->setThumbnail(owner->imgThumbAudioImage());
        segment->setDecorationThumbnail(owner->imgThumbAudioImageSmall());
    } else if (!thumbnail.isNull()) {
        segment->setThumbnail(thumbnail);
        segment->setDecorationThumbnail(thumbnail);
    } else {
        segment->setThumbnail(owner->imgThumbVideoImage());
        segment->setDecorationThumbnail(owner->imgThumbVideoImageSmall());
    }
}

CIInput* MvTrimItem::sourceInput()
{
    return m_sourceInputItem ? m_sourceInputItem->input() : nullptr;
}

MvMediaInputItem* MvTrimItem::sourceInputItem() const
{
    return m_sourceInputItem;
}

MvMediaOutputItemContainer* MvTrimItem::outputContainer() const
{
    return m_outputs.container();
}

MvMediaOutputItem* MvTrimItem::mergedOutputItem() const
{
    // Not tied to m_merged: the output item is also returned when the segments convert separately,
    // and both init methods fail without it.
    return m_outputs.outputItem(0);
}

bool MvTrimItem::isMerged() const
{
    return m_merged;
}

QString MvTrimItem::baseName() const
{
    return m_baseName;
}

// setName tells nobody, so a shown segment whose name changes is reported here.
void MvTrimItem::renameSegments()
{
    for (int row = 0; row < itemCount(); ++row) {
        MvVideoModelItem* segment = item(row);
        // Both values go into one arg() call, which replaces the markers in a single pass. With
        // chained calls, a base name that itself contains "%2" would have the number put inside
        // it.
        const QString segmentName =
            tr("%1-Segment %2").arg(m_baseName, QString::number(row + 1));
        // Unchanged names are passed over, so a move reports only the rows it really affected.
        if (segment->name() != segmentName) {
            segment->setName(segmentName);
            if (model())
                model()->itemDataChanged(segment, mvvideo_column_name);
        }
        auto* media = qobject_cast<MvMediaItem*>(segment);
        // Done even if the segment's name already fitted, as the output's name is kept separately.
        // A name the user has edited is left alone.
        if (MvMediaOutputItem* first = media ? media->outputItem(0) : nullptr)
            first->renameIfNotEdited(segmentName);
    }
}

// Disc sources carry their disc's name in front: a title or playlist its parent's, a chapter
// the name of the DVD three levels up (chapter container, title, DVD).
QString MvTrimItem::sourceText(MvVideoModelItem* source) const
{
    const QString text = source->name();
    MvVideoModelItem* disc = nullptr;
    switch (source->itemType()) {
    case Type_DVDTitle:
    case Type_BDMediaItem:
        disc = source->parentItem();
        break;
    case Type_DVDChapter:
        disc = source->parentItem();
        // The start is already one level up, so the loop takes two more steps to reach the third.
        // It stops early with null if the tree is shallower, and the text then goes without a
        // prefix.
        for (int level = 1; disc && level < 3; ++level)
            disc = disc->parentItem();
        break;
    default:
        break;
    }
    // A title "Title 1" on the disc "Holiday" gives "Holiday_Title 1".
    return disc ? disc->name() + QLatin1Char('_') + text : text;
}

double MvTrimItem::segmentsDuration() const
{
    double total = 0.0;
    for (int row = 0; row < itemCount(); ++row) {
        // Adds up the duration in each segment's media info, whereas segmentsLength() adds what
        // MvInputRecord::shownLength() works out. A segment without a record counts as zero in
        // both.
        if (const CIInput* record = item(row)->input())
            total += record->mediaInfo.duration;
    }
    return total;
}

// Gives the trimmed length column and, when merged, the convert time, so both change together if
// this sum does.
double MvTrimItem::segmentsLength() const
{
    double total = 0.0;
    for (int row = 0; row < itemCount(); ++row) {
        if (const CIInput* record = item(row)->input())
            total += MvInputRecord::shownLength(*record);
    }
    return total;
}
