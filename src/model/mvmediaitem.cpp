#include "mvmediaitem.h"

#include "mvmediainputitem.h"
#include "mvmediaoutputitem.h"
#include "mvmediaoutputitemcontainer.h"
#include "mvvideomodel.h"

#include <cstring>

// The sub-items are QObject children of the media item, so that moving it to the GUI thread
// after loading moves them too.
MvMediaItem::MvMediaItem(MvVideoModel* model, QObject* parent)
    : MvVideoModelItem(model, parent)
    , m_inputItem(new MvMediaInputItem(model, this))
    , m_outputContainer(new MvMediaOutputItemContainer(model, this))
{
    m_inputItem->setParentItem(this);
    m_outputContainer->setParentItem(this);
    auto* output = new MvMediaOutputItem(model, this);
    output->setOwner(this);
    m_outputContainer->appendItem(output);
}

MvMediaItem::~MvMediaItem()
{
    delete m_inputItem;
    m_inputItem = nullptr;
    delete m_outputContainer;
    m_outputContainer = nullptr;
}

// A move takes an output out and puts it back; the "Outputs" row stays shown meanwhile.
int MvMediaItem::itemCount() const
{
    if (!m_outputContainer)
        return 0;
    return m_outputContainer->itemCount() > 1 || m_outputContainer->isMoving() ? 1 : 0;
}

MvVideoModelItem* MvMediaItem::item(int row) const
{
    return row == 0 && itemCount() == 1 ? m_outputContainer : nullptr;
}

int MvMediaItem::itemIndex(const MvVideoModelItem* child) const
{
    return child && child == m_outputContainer ? 0 : -1;
}

void MvMediaItem::onItemCheckStateChanged(MvVideoModelItem*, Qt::CheckState state)
{
    setCheckState(state);
}

MvVideoModelItem::ItemType MvMediaItem::itemType() const
{
    return Type_MediaItem;
}

void MvMediaItem::setCheckState(Qt::CheckState state)
{
    if (state == checkState())
        return;
    if (state != Qt::PartiallyChecked && m_outputContainer)
        m_outputContainer->setCheckState(state);
    MvVideoModelItem::setCheckState(state);
}

QString MvMediaItem::name()
{
    return m_inputItem ? m_inputItem->name() : MvVideoModelItem::name();
}

void MvMediaItem::setName(const QString& name)
{
    if (m_inputItem)
        m_inputItem->setName(name);
}

bool MvMediaItem::isDecorationThumbnailValid() const
{
    return m_inputItem && m_inputItem->isDecorationThumbnailValid();
}

QImage MvMediaItem::decorationThumbnail()
{
    return m_inputItem ? m_inputItem->decorationThumbnail() : QImage();
}

void MvMediaItem::setDecorationThumbnail(const QImage& image)
{
    if (m_inputItem)
        m_inputItem->setDecorationThumbnail(image);
}

void MvMediaItem::setDecorationThumbnailByFile(const QString& path)
{
    if (m_inputItem)
        m_inputItem->setDecorationThumbnailByFile(path);
}

QImage MvMediaItem::thumbnail()
{
    return m_inputItem ? m_inputItem->thumbnail() : QImage();
}

void MvMediaItem::setThumbnail(const QImage& image)
{
    if (m_inputItem)
        m_inputItem->setThumbnail(image);
}

void MvMediaItem::setThumbnailByFile(const QString& path)
{
    if (m_inputItem)
        m_inputItem->setThumbnailByFile(path);
}

QModelIndex MvMediaItem::profileIndex()
{
    return hasSingleOutput() ? outputItem(0)->profileIndex() : QModelIndex();
}

bool MvMediaItem::checkProfileUsablity(MvProfileItem* profile, bool selectTrack,
                                       bool showMessage, QString& message)
{
    if (!m_inputItem)
        return false;
    return m_inputItem->checkProfileUsablity(profile, selectTrack, showMessage, message);
}

bool MvMediaItem::setProfileIndex(const QModelIndex& index, const MvProfileItem* profile,
                                  bool skipCheck, bool hideMessage, QString& message)
{
    if (!hasSingleOutput())
        return false;
    if (!outputItem(0)->setProfileIndex(index, profile, skipCheck, hideMessage, message))
        return false;
    if (m_inputItem)
        m_inputItem->apply3DFromProfile(index, profile);
    reportDataChanged(mvvideo_column_profile);
    reportDataChanged(mvvideo_column_output);
    reportDataChanged(mvvideo_column_3dflags);
    return true;
}

CIInput* MvMediaItem::input()
{
    return m_inputItem ? m_inputItem->input() : nullptr;
}

MvCropHelper* MvMediaItem::mvCropHelper()
{
    return m_inputItem ? m_inputItem->mvCropHelper() : nullptr;
}

MvWatermarkHelper* MvMediaItem::mvWatermarkHelper()
{
    return m_inputItem ? m_inputItem->mvWatermarkHelper() : nullptr;
}

bool MvMediaItem::updateInputData(const CIInput* input, const MvCropHelper* crop,
                                  const MvWatermarkHelper* watermark)
{
    if (!input || !m_inputItem)
        return false;
    const bool updated = m_inputItem->updateInputData(input, crop, watermark);
    if (updated && (input->flags & CI_FLAG_3D))
        reportDataChanged(mvvideo_column_3dflags);
    return updated;
}

void MvMediaItem::onApplyWatermark2All(const CIInput* input, const MvWatermarkHelper* watermark)
{
    const COOutput* first = output(0, false);
    if (first && m_inputItem)
        m_inputItem->applyWatermark(input, watermark, first->width, first->height);
}

int MvMediaItem::inputList(CIInput* buffer, int count)
{
    if (buffer && count > 0 && m_inputItem)
        std::memcpy(buffer, m_inputItem->input(), sizeof(CIInput));
    return 1;
}

int MvMediaItem::outputCount(bool checkedOnly) const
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

COOutput* MvMediaItem::output(int n, bool checkedOnly)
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

bool MvMediaItem::onPrevOutputItemChanged(MvVideoModelItem* output, const MvProfileItem* profile,
                                          bool selectTrack, bool hideMessage, QString& message)
{
    if (!m_inputItem)
        return false;
    return m_inputItem->onPrevOutputItemChanged(output, profile, selectTrack, hideMessage,
                                                message);
}

int MvMediaItem::getKeepOriginalFrameRateValue()
{
    return m_inputItem ? m_inputItem->getKeepOriginalFrameRateValue() : 0;
}

void MvMediaItem::saveSnapshotPicture(QImage picture, bool asThumbnail)
{
    if (m_inputItem)
        m_inputItem->saveSnapshotPicture(picture, asThumbnail);
}

bool MvMediaItem::setAudioTrack(int streamId)
{
    return m_inputItem ? m_inputItem->setAudioTrack(streamId) : false;
}

bool MvMediaItem::setSubtitleTrack(int streamId)
{
    return m_inputItem ? m_inputItem->setSubtitleTrack(streamId) : false;
}

QVariant MvMediaItem::data(const QString& key, int role)
{
    if (key == QLatin1String(mvvideo_column_name)) {
        if (role == Qt::CheckStateRole)
            return int(checkState());
        return m_inputItem ? m_inputItem->data(key, role) : QVariant();
    }
    if (key == QLatin1String(mvvideo_column_resolution)
        || key == QLatin1String(mvvideo_column_duration)
        || key == QLatin1String(mvvideo_column_trimmed_length)
        || key == QLatin1String(mvvideo_column_filepath)
        || key == QLatin1String(mvvideo_column_3dflags))
        return m_inputItem ? m_inputItem->data(key, role) : QVariant();
    if (key == QLatin1String(mvvideo_column_profile)
        || key == QLatin1String(mvvideo_column_status)
        || key == QLatin1String(mvvideo_column_output))
        return hasSingleOutput() ? outputItem(0)->data(key, role) : QVariant();
    return QVariant();
}

bool MvMediaItem::setData(const QString& key, const QVariant& value, int role)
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

Qt::ItemFlags MvMediaItem::flags(const QString& key)
{
    if (key == QLatin1String(mvvideo_column_name))
        return Qt::ItemIsUserCheckable;
    if (hasSingleOutput()
        && (key == QLatin1String(mvvideo_column_profile)
            || key == QLatin1String(mvvideo_column_output)))
        return Qt::ItemIsEditable;
    return Qt::NoItemFlags;
}

void MvMediaItem::getAudioInputsEx(QMap<int, CI_AudioInfo>** out)
{
    if (m_inputItem)
        m_inputItem->getAudioInputsEx(out);
    else
        MvVideoModelItem::getAudioInputsEx(out);
}

void MvMediaItem::getSubtitleEx(QMap<int, CI_Subtitle>** out)
{
    if (m_inputItem)
        m_inputItem->getSubtitleEx(out);
    else
        MvVideoModelItem::getSubtitleEx(out);
}

bool MvMediaItem::checkOutputFileNameUsablity(MvVideoModelItem* asking,
                                              const QString& fileName) const
{
    if (asking == this && hasSingleOutput())
        return true;
    return !m_outputContainer || m_outputContainer->checkOutputFileNameUsablity(asking, fileName);
}

bool MvMediaItem::isConvertExecutable(QString& message)
{
    MvMediaOutputItem* first = outputItem(0);
    if (first && first->profileIndex().isValid() && m_inputItem)
        return m_inputItem->checkOutputUsablity(first, message);
    message = tr("Output profile is empty.");
    return false;
}

bool MvMediaItem::prepareConvert(const QString& outputDir, QWidget* parent)
{
    if (!hasSingleOutput())
        return true;
    return outputItem(0)->prepareConvert(outputDir, parent);
}

double MvMediaItem::calcConvertTime()
{
    if (!m_inputItem)
        return 0.0;
    return m_inputItem->data(QLatin1String(mvvideo_column_trimmed_length), Qt::UserRole).toDouble();
}

MvMediaInputItem* MvMediaItem::inputItem() const
{
    return m_inputItem;
}

MvMediaOutputItemContainer* MvMediaItem::outputContainer() const
{
    return m_outputContainer;
}

MvMediaOutputItem* MvMediaItem::outputItem(int n) const
{
    return m_outputContainer ? qobject_cast<MvMediaOutputItem*>(m_outputContainer->item(n))
                             : nullptr;
}

MvMediaOutputItem* MvMediaItem::addOutputItem()
{
    if (!m_outputContainer)
        return nullptr;
    auto* output = new MvMediaOutputItem(model(), this);
    output->setOwner(this);
    if (m_outputContainer->itemCount() != 1) {
        m_outputContainer->insertChildItem(output, -1);
        return output;
    }
    // The second output: the "Outputs" row appears, and this row stops showing the first.
    modelBeginInsertRows(this, 0, 0);
    m_outputContainer->appendItem(output);
    modelEndInsertRows();
    m_outputContainer->updateCheckStateFromChildren();
    if (model())
        model()->itemChanged(this);
    return output;
}

bool MvMediaItem::hasSingleOutput() const
{
    return m_outputContainer && m_outputContainer->itemCount() == 1;
}
