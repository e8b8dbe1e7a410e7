#include "mvmergeditem.h"

#include "mvinputrecord.h"
#include "mvmediainputitem.h"
#include "mvmediaoutputitem.h"
#include "mvmediaoutputitemcontainer.h"
#include "mvvideomodel.h"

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
    , m_outputContainer(new MvMediaOutputItemContainer(model, this))
{
    m_outputContainer->setParentItem(this);
    auto* output = new MvMediaOutputItem(model, this);
    output->setOwner(this);
    m_outputContainer->appendItem(output);
}

MvMergedItem::~MvMergedItem()
{
    delete m_outputContainer;
    m_outputContainer = nullptr;
}

int MvMergedItem::itemCount() const
{
    return partCount() + (isOutputRowShown() ? 1 : 0);
}

MvVideoModelItem* MvMergedItem::item(int row) const
{
    if (row == partCount() && isOutputRowShown())
        return m_outputContainer;
    return MvVideoModelItemContainer::item(row);
}

int MvMergedItem::itemIndex(const MvVideoModelItem* child) const
{
    if (child && child == m_outputContainer)
        return isOutputRowShown() ? partCount() : -1;
    return partRow(child);
}

void MvMergedItem::onItemCheckStateChanged(MvVideoModelItem* child, Qt::CheckState state)
{
    if (child && child == m_outputContainer)
        setCheckState(state);
}

MvVideoModelItem::ItemType MvMergedItem::itemType() const
{
    return Type_MergedItem;
}

void MvMergedItem::setCheckState(Qt::CheckState state)
{
    if (state == checkState())
        return;
    if (state != Qt::PartiallyChecked && m_outputContainer)
        m_outputContainer->setCheckState(state);
    MvVideoModelItem::setCheckState(state);
}

QModelIndex MvMergedItem::profileIndex()
{
    return hasSingleOutput() ? outputItem(0)->profileIndex() : QModelIndex();
}

bool MvMergedItem::checkProfileUsablity(MvProfileItem* profile, bool selectTrack,
                                        bool showMessage, QString& message)
{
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
    if (!hasSingleOutput())
        return false;
    if (!outputItem(0)->setProfileIndex(index, profile, skipCheck, hideMessage, message))
        return false;
    for (int row = 0; row < partCount(); ++row) {
        if (MvMediaInputItem* current = part(row))
            current->apply3DFromProfile(index, profile);
    }
    reportDataChanged(mvvideo_column_profile);
    reportDataChanged(mvvideo_column_output);
    reportDataChanged(mvvideo_column_3dflags);
    return true;
}

// The parts are converted as one picture stream, so they take 3D settings together and nothing
// else through here.
bool MvMergedItem::updateInputData(const CIInput* input, const MvCropHelper* crop,
                                   const MvWatermarkHelper* watermark)
{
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
    const COOutput* first = output(0, false);
    if (!first)
        return;
    for (int row = 0; row < partCount(); ++row) {
        if (MvMediaInputItem* current = part(row))
            current->applyWatermark(input, watermark, first->width, first->height);
    }
}

int MvMergedItem::inputList(CIInput* buffer, int count)
{
    const int parts = partCount();
    if (!buffer || count < parts)
        return parts;
    for (int row = 0; row < parts; ++row) {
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
    if (!m_outputContainer)
        return 0;
    const int count = m_outputContainer->itemCount();
    if (!checkedOnly)
        return count;
    int checked = 0;
    for (int row = 0; row < count; ++row) {
        const QVariant state = m_outputContainer->item(row)->data(
            QLatin1String(mvvideo_column_name), Qt::CheckStateRole);
        if (state.toInt() == Qt::Checked)
            ++checked;
    }
    return checked;
}

COOutput* MvMergedItem::output(int n, bool checkedOnly)
{
    if (!m_outputContainer || n < 0)
        return nullptr;
    int counted = 0;
    for (int row = 0; row < m_outputContainer->itemCount(); ++row) {
        MvVideoModelItem* child = m_outputContainer->item(row);
        if (checkedOnly
            && child->data(QLatin1String(mvvideo_column_name), Qt::CheckStateRole).toInt()
                != Qt::Checked)
            continue;
        if (counted++ == n)
            return child->output(0, checkedOnly);
    }
    return nullptr;
}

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
    return partCount() > 0 ? MvVideoModelItemContainer::item(0)->getKeepOriginalFrameRateValue()
                           : 0;
}

QVariant MvMergedItem::data(const QString& key, int role)
{
    if (key == QLatin1String(mvvideo_column_name)) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return name();
        case Qt::DecorationRole:
            return decorationThumbnail();
        case Qt::TextAlignmentRole:
            return kAlignLeftVCenter;
        case Qt::CheckStateRole:
            return int(checkState());
        default:
            return QVariant();
        }
    }
    if (key == QLatin1String(mvvideo_column_duration)) {
        if (role == Qt::TextAlignmentRole)
            return kAlignLeftVCenter;
        return isTextRole(role) ? QVariant(MvMediaInputItem::formatSeconds(partsDuration()))
                                : QVariant();
    }
    if (key == QLatin1String(mvvideo_column_trimmed_length)) {
        if (role == Qt::TextAlignmentRole)
            return kAlignLeftVCenter;
        if (role == Qt::UserRole)
            return partsLength();
        return isTextRole(role) ? QVariant(MvMediaInputItem::formatSeconds(partsLength()))
                                : QVariant();
    }
    if (key == QLatin1String(mvvideo_column_profile)
        || key == QLatin1String(mvvideo_column_status)
        || key == QLatin1String(mvvideo_column_output))
        return hasSingleOutput() ? outputItem(0)->data(key, role) : QVariant();
    return QVariant();
}

bool MvMergedItem::setData(const QString& key, const QVariant& value, int role)
{
    if (key == QLatin1String(mvvideo_column_name) && role == Qt::CheckStateRole) {
        setCheckState(Qt::CheckState(value.toInt()));
        return true;
    }
    if (!hasSingleOutput())
        return false;
    if (key == QLatin1String(mvvideo_column_profile))
        return outputItem(0)->setData(key, value, role);
    if (key == QLatin1String(mvvideo_column_output)) {
        const bool accepted = outputItem(0)->setData(key, value, role);
        if (accepted)
            reportDataChanged(mvvideo_column_output);
        return accepted;
    }
    return false;
}

Qt::ItemFlags MvMergedItem::flags(const QString& key)
{
    if (key == QLatin1String(mvvideo_column_name))
        return Qt::ItemIsUserCheckable;
    if (hasSingleOutput()
        && (key == QLatin1String(mvvideo_column_profile)
            || key == QLatin1String(mvvideo_column_output)))
        return Qt::ItemIsEditable;
    return Qt::NoItemFlags;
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
    if (asking == this && hasSingleOutput())
        return true;
    return !m_outputContainer || m_outputContainer->checkOutputFileNameUsablity(asking, fileName);
}

bool MvMergedItem::isConvertExecutable(QString& message)
{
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
    if (!hasSingleOutput())
        return true;
    return outputItem(0)->prepareConvert(outputDir, parent);
}

double MvMergedItem::calcConvertTime()
{
    return partsLength();
}

bool MvMergedItem::insertChildItems(const QList<MvVideoModelItem*>& items, int row)
{
    const int parts = partCount();
    if (row == -1)
        row = parts;
    if (items.isEmpty() || row < 0 || row > parts)
        return false;
    for (MvVideoModelItem* candidate : items) {
        if (!candidate || candidate == m_outputContainer || partRow(candidate) >= 0)
            return false;
        for (const MvVideoModelItem* up = this; up; up = up->parentItem()) {
            if (up == candidate)
                return false;
        }
    }
    modelBeginInsertRows(this, row, row + int(items.size()) - 1);
    insertItem(row, items);
    modelEndInsertRows();
    return true;
}

bool MvMergedItem::takeChildItem(MvVideoModelItem* item)
{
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
    return partRow(item) > 0 ? MvVideoModelItemContainer::moveChildTop(item) : -1;
}

int MvMergedItem::moveChildUp(MvVideoModelItem* item)
{
    return partRow(item) > 0 ? MvVideoModelItemContainer::moveChildUp(item) : -1;
}

int MvMergedItem::moveChildDown(MvVideoModelItem* item)
{
    const int row = partRow(item);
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
    return MvVideoModelItemContainer::itemCount();
}

MvMediaInputItem* MvMergedItem::part(int row) const
{
    return qobject_cast<MvMediaInputItem*>(MvVideoModelItemContainer::item(row));
}

MvMediaOutputItemContainer* MvMergedItem::outputContainer() const
{
    return m_outputContainer;
}

MvMediaOutputItem* MvMergedItem::outputItem(int n) const
{
    return m_outputContainer ? qobject_cast<MvMediaOutputItem*>(m_outputContainer->item(n))
                             : nullptr;
}

MvMediaOutputItem* MvMergedItem::addOutputItem()
{
    if (!m_outputContainer)
        return nullptr;
    auto* output = new MvMediaOutputItem(model(), this);
    output->setOwner(this);
    if (m_outputContainer->itemCount() != 1) {
        m_outputContainer->insertChildItem(output, -1);
        return output;
    }
    // The second output: the "Outputs" row appears below the parts, and this row stops
    // showing the first output's columns.
    const int row = itemCount();
    modelBeginInsertRows(this, row, row);
    m_outputContainer->appendItem(output);
    modelEndInsertRows();
    m_outputContainer->updateCheckStateFromChildren();
    if (model())
        model()->itemChanged(this);
    return output;
}

bool MvMergedItem::isAudioMerge() const
{
    return firstVideoPart() == nullptr;
}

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

bool MvMergedItem::hasSingleOutput() const
{
    return m_outputContainer && m_outputContainer->itemCount() == 1;
}

// While a move takes one of two outputs out and puts it back, the row stays.
bool MvMergedItem::isOutputRowShown() const
{
    return m_outputContainer
        && (m_outputContainer->itemCount() > 1 || m_outputContainer->isMoving());
}

int MvMergedItem::partRow(const MvVideoModelItem* item) const
{
    return item ? MvVideoModelItemContainer::itemIndex(item) : -1;
}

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
