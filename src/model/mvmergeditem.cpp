/*
 * Joins an ordered list of input parts with a set of outputs that they share. The parts are the
 * base container's children, while m_outputs keeps the outputs and may add one row below the
 * parts, so the overridden row methods count differently from the container's own. Code that means
 * the parts alone goes through partCount, part and partRow or calls the container by its qualified
 * name. Profiles go to the outputs first and then to the parts, lengths are summed over the parts,
 * and names, records and preparation are left to m_outputs.
 */
#include "model/mvmergeditem.h"

#include "model/mvinputrecord.h"
#include "model/mvmediainputitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvmediaoutputitemcontainer.h"

#include <cstring>

namespace {

constexpr int kAlignLeftVCenter = int(Qt::AlignLeft | Qt::AlignVCenter);

bool isTextRole(int role)
{
    return role == Qt::DisplayRole || role == Qt::ToolTipRole;
}

} // namespace

MvMergedItem::MvMergedItem(MvVideoModel* model, QObject* parent)
    : MvVideoModelItemContainer(model, parent)
    , m_outputs(this)
{
}

MvMergedItem::~MvMergedItem() = default;

// Three parts make three rows, or four while the outputs row is shown, which is then row 3.
int MvMergedItem::itemCount() const
{
    return partCount() + (m_outputs.isRowShown() ? 1 : 0);
}

MvVideoModelItem* MvMergedItem::item(int row) const
{
    if (row == partCount() && m_outputs.isRowShown())
        return m_outputs.container();
    // The qualified call is needed: a plain item(row) would call this override again without end.
    return MvVideoModelItemContainer::item(row);
}

int MvMergedItem::itemIndex(const MvVideoModelItem* child) const
{
    // A hidden outputs row has no index, although its container may already exist.
    if (child && child == m_outputs.container())
        return m_outputs.isRowShown() ? partCount() : -1;
    return partRow(child);
}

// Only the outputs decide whether the merged item is checked; a change on a part is ignored, as
// parts are sources.
void MvMergedItem::onItemCheckStateChanged(MvVideoModelItem* child, Qt::CheckState state)
{
    if (child && child == m_outputs.container())
        setCheckState(state);
}

MvVideoModelItem::ItemType MvMergedItem::itemType() const
{
    return Type_MergedItem;
}

void MvMergedItem::setCheckState(Qt::CheckState state)
{
    // This also ends the round trip: a state handed down to the outputs may come back through
    // onItemCheckStateChanged, and stops here once it is set.
    if (state == checkState())
        return;
    // A partial state sums up outputs that differ, so passing it down would wipe out their
    // separate states.
    if (state != Qt::PartiallyChecked && m_outputs.container())
        m_outputs.container()->setCheckState(state);
    MvVideoModelItem::setCheckState(state);
}

QModelIndex MvMergedItem::profileIndex()
{
    return m_outputs.profileIndex();
}

bool MvMergedItem::checkProfileUsablity(MvProfileItem* profile, bool selectTrack,
                                        bool showMessage, QString& message)
{
    // All parts have to accept the profile, since they share the output. The first refusal ends
    // the loop, and the message stays as that part left it.
    for (int row = 0; row < partCount(); ++row) {
        MvVideoModelItem* current = MvVideoModelItemContainer::item(row);
        if (!current->checkProfileUsablity(profile, selectTrack, showMessage, message))
            return false;
    }
    return true;
}

bool MvMergedItem::setProfileIndex(const QModelIndex& index, const MvProfileItem* profile,
                                   bool skipCheck, bool hideMessage, QString& message)
{
    // The outputs decide first; if they refuse, no part has taken over any 3D setting.
    if (!m_outputs.setProfileIndex(index, profile, skipCheck, hideMessage, message))
        return false;
    for (int row = 0; row < partCount(); ++row) {
        if (MvMediaInputItem* current = part(row))
            current->apply3DFromProfile(index, profile);
    }
    // Reported last, when the parts already have their new 3D settings, because the row's tool
    // tips are drawn from them.
    m_outputs.reportProfileChanged();
    return true;
}

// The parts are converted as one picture stream, so they take 3D settings together and nothing
// else through here.
// The first part's: the merged item has no record of its own.
CIInput* MvMergedItem::profileSourceInput()
{
    if (CIInput* own = input())
        return own;
    MvMediaInputItem* first = partCount() > 0 ? part(0) : nullptr;
    return first ? first->input() : nullptr;
}

bool MvMergedItem::updateInputData(const CIInput* input, const MvCropHelper* crop,
                                   const MvWatermarkHelper* watermark)
{
    // The flags have to be exactly the 3D flag. An update that combines it with another one is
    // refused as a whole.
    if (!input || input->flags != CI_FLAG_3D)
        return false;
    for (int row = 0; row < partCount(); ++row) {
        MvVideoModelItem* current = MvVideoModelItemContainer::item(row);
        if (!current->updateInputData(input, crop, watermark))
            return false;
    }
    reportDataChanged(mvvideo_column_3dflags);
    return true;
}

void MvMergedItem::onApplyWatermark2All(const CIInput* input, const MvWatermarkHelper* watermark)
{
    // All parts are given the frame size of the first output, as they end up in the same picture.
    // Without an output there is no size to place the watermark in, and nothing happens.
    const COOutput* first = output(0, false);
    if (!first)
        return;
    for (int row = 0; row < partCount(); ++row) {
        if (MvMediaInputItem* current = part(row))
            current->applyWatermark(input, watermark, first->width, first->height);
    }
}

// With no buffer, or one that is too small, nothing is written and the needed count is returned.
// Callers ask for the size first and then call again, as MvMediaOutputItem::sourceRecords does.
int MvMergedItem::inputList(CIInput* buffer, int count)
{
    const int parts = partCount();
    if (!buffer || count < parts)
        return parts;
    for (int row = 0; row < parts; ++row) {
        // A part without a record leaves a zeroed slot instead of being skipped, so that the index
        // in the buffer stays the part's row.
        const CIInput* record = MvVideoModelItemContainer::item(row)->input();
        if (record)
            std::memcpy(&buffer[row], record, sizeof(CIInput));
        else
            std::memset(&buffer[row], 0, sizeof(CIInput));
    }
    return parts;
}

int MvMergedItem::outputCount(bool checkedOnly) const
{
    return m_outputs.outputCount(checkedOnly);
}

COOutput* MvMergedItem::output(int n, bool checkedOnly)
{
    return m_outputs.output(n, checkedOnly);
}

// Asked by an output that has this item as its owner before it takes a new profile. Each part can
// refuse; with no parts the answer is yes.
bool MvMergedItem::onPrevOutputItemChanged(MvVideoModelItem* output, const MvProfileItem* profile,
                                           bool selectTrack, bool hideMessage, QString& message)
{
    for (int row = 0; row < partCount(); ++row) {
        MvVideoModelItem* current = MvVideoModelItemContainer::item(row);
        if (!current->onPrevOutputItemChanged(output, profile, selectTrack, hideMessage, message))
            return false;
    }
    return true;
}

int MvMergedItem::getKeepOriginalFrameRateValue()
{
    // The first part speaks for the whole merge. The 0 of an empty one lies below the minimum rate
    // that MvMediaOutputItem asks for its ATI switch.
    return partCount() > 0 ? MvVideoModelItemContainer::item(0)->getKeepOriginalFrameRateValue()
                           : 0;
}

// The row's tool tips also say when a copy profile re-encodes the video for the 3D setting
// of the part that leads the pictures.
QVariant MvMergedItem::data(const QString& key, int role)
{
    const QVariant value = columnData(key, role);
    // The parts are searched only for tool tips; other roles, which are asked for far more often
    // when drawing, get the plain value. A merge without video has no lead part and keeps its tool
    // tip unchanged.
    const MvMediaInputItem* lead = role == Qt::ToolTipRole ? firstVideoPart() : nullptr;
    return lead ? lead->noted3DToolTip(key, value, profileIndex()) : value;
}

// The name and the two lengths are worked out from the merged item itself; the remaining columns
// show what the outputs answer.
QVariant MvMergedItem::columnData(const QString& key, int role)
{
    if (key == QLatin1String(mvvideo_column_name))
        return nameColumnData(role);
    if (key == QLatin1String(mvvideo_column_duration)) {
        if (role == Qt::TextAlignmentRole)
            return kAlignLeftVCenter;
        return isTextRole(role) ? QVariant(MvMediaInputItem::formatSeconds(partsDuration()))
                                : QVariant();
    }
    if (key == QLatin1String(mvvideo_column_trimmed_length)) {
        if (role == Qt::TextAlignmentRole)
            return kAlignLeftVCenter;
        // Gives the bare number behind the formatted text, for callers that calculate with it.
        if (role == Qt::UserRole)
            return partsLength();
        return isTextRole(role) ? QVariant(MvMediaInputItem::formatSeconds(partsLength()))
                                : QVariant();
    }
    return m_outputs.data(key, role);
}

bool MvMergedItem::setData(const QString& key, const QVariant& value, int role)
{
    if (key == QLatin1String(mvvideo_column_name) && role == Qt::CheckStateRole) {
        setCheckState(Qt::CheckState(value.toInt()));
        return true;
    }
    return m_outputs.setData(key, value, role);
}

Qt::ItemFlags MvMergedItem::flags(const QString& key)
{
    if (key == QLatin1String(mvvideo_column_name))
        return Qt::ItemIsUserCheckable;
    return m_outputs.flags(key);
}

bool MvMergedItem::isContainDVDItem()
{
    for (int row = 0; row < partCount(); ++row) {
        const MvMediaInputItem* current = part(row);
        if (current && current->isDVDInput())
            return true;
    }
    return false;
}

bool MvMergedItem::isContainBDItem()
{
    for (int row = 0; row < partCount(); ++row) {
        const MvMediaInputItem* current = part(row);
        if (current && current->isBDInput())
            return true;
    }
    return false;
}

bool MvMergedItem::checkOutputFileNameUsablity(MvVideoModelItem* asking,
                                               const QString& fileName) const
{
    return m_outputs.checkOutputFileNameUsablity(asking, fileName);
}

// The parts are sources only: just the outputs count.
bool MvMergedItem::outputNameMembers(QList<MvVideoModelItem*>& members) const
{
    if (MvVideoModelItem* outputs = m_outputs.container())
        members.append(outputs);
    return true;
}

bool MvMergedItem::isConvertExecutable(QString& message)
{
    // The profile is checked first, because the parts are then asked whether they can be converted
    // with this output. A refusing part supplies the message.
    MvMediaOutputItem* first = outputItem(0);
    if (!first || !first->profileIndex().isValid()) {
        message = tr("Output profile is empty.");
        return false;
    }
    for (int row = 0; row < partCount(); ++row) {
        MvMediaInputItem* current = part(row);
        if (!current || !current->checkOutputUsablity(first, message))
            return false;
    }
    return true;
}

bool MvMergedItem::prepareConvert(const QString& outputDir, QWidget* parent)
{
    return m_outputs.prepareConvert(outputDir, parent);
}

double MvMergedItem::calcConvertTime()
{
    // Uses the trimmed lengths, the same sum that the trimmed length column shows.
    return partsLength();
}

bool MvMergedItem::insertChildItems(const QList<MvVideoModelItem*>& items, int row)
{
    const int parts = partCount();
    // -1 appends after the last part, which is above the outputs row when that is shown.
    if (row == -1)
        row = parts;
    if (items.isEmpty() || row < 0 || row > parts)
        return false;
    // Every candidate is checked before the first row is announced, so a refused call leaves the
    // list and the views as they were. Null, the outputs row and items that are already parts are
    // turned down.
    for (MvVideoModelItem* candidate : items) {
        if (!candidate || candidate == m_outputs.container() || partRow(candidate) >= 0)
            return false;
        // Walks from this item up to the root: taking in itself or one of its ancestors would
        // close the tree into a loop.
        for (const MvVideoModelItem* up = this; up; up = up->parentItem()) {
            if (up == candidate)
                return false;
        }
    }
    // The last row is inclusive: two items inserted at row 3 are announced as 3 to 4. The
    // insertion has to stay between the two model calls, or the views would lose step with the
    // rows.
    modelBeginInsertRows(this, row, row + int(items.size()) - 1);
    insertItem(row, items);
    modelEndInsertRows();
    return true;
}

bool MvMergedItem::takeChildItem(MvVideoModelItem* item)
{
    // The outputs row is not among the container's children, so it gets -1 and cannot be taken out
    // this way.
    const int row = partRow(item);
    if (row < 0)
        return false;
    modelBeginRemoveRows(this, row, row);
    removeItem(item);
    modelEndRemoveRows();
    return true;
}

int MvMergedItem::moveChildTop(MvVideoModelItem* item)
{
    // -1 covers both an item that is not a part and one that is already at the top.
    return partRow(item) > 0 ? MvVideoModelItemContainer::moveChildTop(item) : -1;
}

int MvMergedItem::moveChildUp(MvVideoModelItem* item)
{
    return partRow(item) > 0 ? MvVideoModelItemContainer::moveChildUp(item) : -1;
}

int MvMergedItem::moveChildDown(MvVideoModelItem* item)
{
    const int row = partRow(item);
    // The limit is the number of parts, not of rows: with three parts and the outputs row at 3,
    // the part in row 2 is already the lowest and must not move below the outputs.
    if (row < 0 || row + 1 >= partCount())
        return -1;
    return MvVideoModelItemContainer::moveChildDown(item);
}

int MvMergedItem::moveChildBottom(MvVideoModelItem* item)
{
    const int row = partRow(item);
    if (row < 0 || row + 1 >= partCount())
        return -1;
    // The container's answer would count the output row below the parts.
    return MvVideoModelItemContainer::moveChildBottom(item) == -1 ? -1 : partCount() - 1;
}

int MvMergedItem::partCount() const
{
    // The count has to come from the container itself, since this class's itemCount adds the
    // outputs row and is built on partCount.
    return MvVideoModelItemContainer::itemCount();
}

MvMediaInputItem* MvMergedItem::part(int row) const
{
    // Null for a child of another type, which is why the callers test the result.
    return qobject_cast<MvMediaInputItem*>(MvVideoModelItemContainer::item(row));
}

MvMediaOutputItemContainer* MvMergedItem::outputContainer() const
{
    return m_outputs.container();
}

MvMediaOutputItem* MvMergedItem::outputItem(int n) const
{
    return m_outputs.outputItem(n);
}

// The second output brings in the "Outputs" row, below the parts.
MvMediaOutputItem* MvMergedItem::addOutputItem()
{
    // While the outputs row is hidden, itemCount equals partCount, which is just the row where it
    // will appear.
    return m_outputs.addOutputItem(itemCount());
}

bool MvMergedItem::isAudioMerge() const
{
    // Also true while there are no parts at all.
    return firstVideoPart() == nullptr;
}

// The row pointer is optional; it receives the part's row, or -1 when no part has video.
MvMediaInputItem* MvMergedItem::firstVideoPart(int* row) const
{
    for (int current = 0; current < partCount(); ++current) {
        MvMediaInputItem* candidate = part(current);
        if (candidate && candidate->hasVideo()) {
            if (row)
                *row = current;
            return candidate;
        }
    }
    if (row)
        *row = -1;
    return nullptr;
}

int MvMergedItem::partRow(const MvVideoModelItem* item) const
{
    return item ? MvVideoModelItemContainer::itemIndex(item) : -1;
}

// Adds up the full lengths, whatever has been trimmed; partsLength does the same with the trimmed
// ones. Parts of 60 and 30 seconds give 90 here, and 50 there if the first is trimmed to 20. A
// part without a record adds nothing to either.
double MvMergedItem::partsDuration() const
{
    double total = 0.0;
    for (int row = 0; row < partCount(); ++row) {
        if (const CIInput* record = MvVideoModelItemContainer::item(row)->input())
            total += record->mediaInfo.duration;
    }
    return total;
}

double MvMergedItem::partsLength() const
{
    double total = 0.0;
    for (int row = 0; row < partCount(); ++row) {
        if (const CIInput* record = MvVideoModelItemContainer::item(row)->input())
            total += MvInputRecord::shownLength(*record);
    }
    return total;
}
