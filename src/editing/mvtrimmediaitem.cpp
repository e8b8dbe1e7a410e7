/*
 * Implements one segment of a trim item: a media item whose input is a copy of the source limited
 * to a start and a length. Most overrides first ask the parent trim item whether it is merged.
 * Unmerged, they hand over to MvMediaItem and the segment converts to its own outputs; merged, the
 * segment reports no outputs and leaves profile, status and naming to the trim item. A new segment
 * is filled by one of the init methods, which copy the source first and only then set up or copy
 * the first output.
 */
#include "editing/mvtrimmediaitem.h"

#include "model/mvinputrecord.h"
#include "model/mvmediainputitem.h"
#include "model/mvmediaoutputitem.h"
#include "editing/mvtrimitem.h"

#include <cmath>

namespace {

bool isKey(const QString& key, const char* column)
{
    return key == QLatin1String(column);
}

// The columns a merged segment leaves to its trim item's row.
bool isOutputKey(const QString& key)
{
    return isKey(key, MvVideoModelItem::mvvideo_column_profile)
        || isKey(key, MvVideoModelItem::mvvideo_column_status)
        || isKey(key, MvVideoModelItem::mvvideo_column_output)
        || isKey(key, MvVideoModelItem::mvvideo_column_3dflags);
}

} // namespace

// The trim item is taken from the parent once, here. With a parent of another type, or none, it
// stays null, and the methods below treat the segment as having no outputs.
MvTrimMediaItem::MvTrimMediaItem(MvVideoModel* model, QObject* parent)
    : MvMediaItem(model, parent)
    , m_trimItem(qobject_cast<MvTrimItem*>(parent))
{
}

MvTrimMediaItem::~MvTrimMediaItem() = default;

MvVideoModelItem::ItemType MvTrimMediaItem::itemType() const
{
    return Type_TrimMediaItem;
}

QModelIndex MvTrimMediaItem::profileIndex()
{
    if (!m_trimItem || m_trimItem->isMerged())
        return QModelIndex();
    return MvMediaItem::profileIndex();
}

bool MvTrimMediaItem::setProfileIndex(const QModelIndex& index, const MvProfileItem* profile,
                                      bool skipCheck, bool hideMessage, QString& message)
{
    if (m_trimItem && !m_trimItem->isMerged())
        return MvMediaItem::setProfileIndex(index, profile, skipCheck, hideMessage, message);
    // A merged segment has no profile of its own, but its input still has to follow the profile's
    // 3D settings. The call reports success and leaves message untouched.
    if (inputItem())
        inputItem()->apply3DFromProfile(index, profile);
    return true;
}

void MvTrimMediaItem::onApplyWatermark2All(const CIInput* input,
                                           const MvWatermarkHelper* watermark)
{
    if (!m_trimItem)
        return;
    if (!m_trimItem->isMerged()) {
        MvMediaItem::onApplyWatermark2All(input, watermark);
        return;
    }
    // The watermark is laid out for the picture size of the joined output, since a merged segment
    // has no output to take a size from. Without that output record nothing is applied.
    MvMediaOutputItem* merged = m_trimItem->mergedOutputItem();
    const COOutput* record = merged ? merged->output(0, false) : nullptr;
    if (record && inputItem())
        inputItem()->applyWatermark(input, watermark, record->width, record->height);
}

int MvTrimMediaItem::outputCount(bool checkedOnly) const
{
    // The condition groups as (merged or no trim item) ? 0 : count. The same test guards output(),
    // so the count and the records it hands out agree.
    return isMerged() || !m_trimItem ? 0 : MvMediaItem::outputCount(checkedOnly);
}

COOutput* MvTrimMediaItem::output(int n, bool checkedOnly)
{
    return isMerged() || !m_trimItem ? nullptr : MvMediaItem::output(n, checkedOnly);
}

QVariant MvTrimMediaItem::data(const QString& key, int role)
{
    if (!m_trimItem)
        return QVariant();
    const bool merged = m_trimItem->isMerged();
    if (isKey(key, mvvideo_column_name)) {
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return name();
        if (role == Qt::DecorationRole)
            return decorationThumbnail();
        // An invalid value for the check state leaves the row without a check box, as a merged
        // segment cannot be selected for conversion by itself.
        if (role == Qt::CheckStateRole && merged)
            return QVariant();
        return MvMediaItem::data(key, role);
    }
    if (isKey(key, mvvideo_column_resolution) || isKey(key, mvvideo_column_duration)
        || isKey(key, mvvideo_column_trimmed_length) || isKey(key, mvvideo_column_filepath))
        return MvMediaItem::data(key, role);
    if (isOutputKey(key))
        return merged ? QVariant() : MvMediaItem::data(key, role);
    return QVariant();
}

bool MvTrimMediaItem::setData(const QString& key, const QVariant& value, int role)
{
    if (!m_trimItem || (m_trimItem->isMerged() && isOutputKey(key)))
        return false;
    return MvMediaItem::setData(key, value, role);
}

Qt::ItemFlags MvTrimMediaItem::flags(const QString& key)
{
    // The name column is locked here too when merged, although setData refuses only the output
    // columns.
    const bool mergedKey = isKey(key, mvvideo_column_name) || isOutputKey(key);
    if (!m_trimItem || (m_trimItem->isMerged() && mergedKey))
        return Qt::NoItemFlags;
    return MvMediaItem::flags(key);
}

bool MvTrimMediaItem::checkOutputFileNameUsablity(MvVideoModelItem* asking,
                                                  const QString& fileName) const
{
    // A merged segment writes no file of its own, so it can never clash with a name. The three
    // methods below likewise answer true at once when merged, leaving members, message and
    // outputDir unused.
    return isMerged() || MvMediaItem::checkOutputFileNameUsablity(asking, fileName);
}

bool MvTrimMediaItem::outputNameMembers(QList<MvVideoModelItem*>& members) const
{
    return isMerged() || MvMediaItem::outputNameMembers(members);
}

bool MvTrimMediaItem::isConvertExecutable(QString& message)
{
    return isMerged() || MvMediaItem::isConvertExecutable(message);
}

bool MvTrimMediaItem::prepareConvert(const QString& outputDir, QWidget* parent)
{
    return isMerged() || MvMediaItem::prepareConvert(outputDir, parent);
}

bool MvTrimMediaItem::initFromSegment(MvTrimMediaItem* previous, double start, double end,
                                      bool keepOutput, const QModelIndex& profileIndex)
{
    if (!previous || !copySource(previous, start, end))
        return false;
    // copySource has already confirmed that this segment has an input item and a first output, so
    // both can be used below unchecked. Only the previous segment's output may be missing, and
    // then a fresh one is set up from the profile even if keepOutput is set.
    MvMediaOutputItem* previousOutput = previous->outputItem(0);
    if (keepOutput && previousOutput) {
        outputItem(0)->copyFrom(previousOutput);
        return true;
    }
    setUpFirstOutput(profileIndex);
    inputItem()->apply3DFromProfile(profileIndex, nullptr);
    return true;
}

bool MvTrimMediaItem::initFromTrimItemPiece(MvTrimItem* trimItem, double start, double end,
                                            const QModelIndex& profileIndex)
{
    // Cuts from the trim item's own source input item, so the piece does not depend on any
    // existing segment.
    if (!trimItem || !copySource(trimItem->sourceInputItem(), start, end))
        return false;
    setUpFirstOutput(profileIndex);
    return true;
}

bool MvTrimMediaItem::initFromSourcePiece(MvVideoModelItem* source, double start, double end,
                                          const QModelIndex& profileIndex)
{
    if (!copySource(source, start, end))
        return false;
    setUpFirstOutput(profileIndex);
    inputItem()->apply3DFromProfile(profileIndex, nullptr);
    return true;
}

MvTrimItem* MvTrimMediaItem::trimItem() const
{
    return m_trimItem;
}

// Also false when there is no trim item, which is why some callers test m_trimItem separately.
bool MvTrimMediaItem::isMerged() const
{
    return m_trimItem && m_trimItem->isMerged();
}

QString MvTrimMediaItem::outputBaseName(const QString& sourcePath)
{
    if (!sourcePath.startsWith(QLatin1String("apple:"), Qt::CaseInsensitive))
        return MvMediaInputItem::nameOfSourcePath(sourcePath);
    // For "apple:x.y/Clip" the last slash is at 9, so start is 10, and the dot at 7 lies before
    // it; the name is the whole "Clip". With "apple:x/Clip.m4v" the dot comes after start and the
    // result is again "Clip". A path with no dot gives -1 and also keeps everything after the
    // slash.
    const qsizetype start = sourcePath.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = sourcePath.lastIndexOf(QLatin1Char('.'));
    return dot >= start ? sourcePath.mid(start, dot - start) : sourcePath.mid(start);
}

// A trim length below half a second would stand for the whole source, so a segment that short
// (or one ending before it starts) is refused rather than converted whole.
bool MvTrimMediaItem::copySource(MvVideoModelItem* source, double start, double end)
{
    if (!source || !inputItem() || !outputItem(0))
        return false;
    // The finite checks are needed because every comparison with NaN is false, so a NaN would pass
    // the range tests.
    if (!std::isfinite(start) || !std::isfinite(end) || start < 0.0
        || end - start < MvInputRecord::kWholeSourceLength)
        return false;
    if (!inputItem()->copyFrom(source))
        return false;
    // The range is written after the copy, so it replaces whatever range came with the source. A
    // segment from 10 to 12.5 gets trimStart 10 and trimLength 2.5; the record holds a length, not
    // an end.
    CIInput* record = inputItem()->input();
    record->trimStart = start;
    record->trimLength = end - start;
    return true;
}

void MvTrimMediaItem::setUpFirstOutput(const QModelIndex& profileIndex)
{
    // The name comes from the input's source path, so copySource must have succeeded before this
    // is called.
    outputItem(0)->setProfileWithName(profileIndex, outputBaseName(inputItem()->sourcePath()));
}
