/*
 * Answers for one source and its outputs by passing calls to two parts: the input item for the
 * name, thumbnails, input record, tracks and source columns, and the outputs holder for the
 * profile, output records, file names and remaining columns. The work done here lies between the
 * two: the check state goes down to the outputs, a profile change carries its 3D setting over to
 * the input, and the first output's frame size places a shared watermark. When the input item is
 * null, calls meant for it do nothing or fall back to false, zero, an empty value or the base
 * class.
 */
#include "model/mvmediaitem.h"

#include "model/mvmediainputitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvmediaoutputitemcontainer.h"

#include <cstring>

// The sub-items are QObject children of the media item, so that moving it to the GUI thread
// after loading moves them too.
MvMediaItem::MvMediaItem(MvVideoModel* model, QObject* parent)
    : MvVideoModelItem(model, parent)
    , m_inputItem(new MvMediaInputItem(model, this))
    , m_outputs(this)
{
    // The QObject parent given above settles lifetime and thread; this sets the link in the item
    // tree, although item() never hands the input item out as a row.
    m_inputItem->setParentItem(this);
}

MvMediaItem::~MvMediaItem()
{
    // A deleted QObject child leaves its parent's list, so ~QObject does not delete it again.
    // m_outputs is destroyed only after this body, and the cleared pointer keeps a late call from
    // reaching a freed input item.
    delete m_inputItem;
    m_inputItem = nullptr;
}

// A move takes an output out and puts it back; the "Outputs" row stays shown meanwhile.
int MvMediaItem::itemCount() const
{
    return m_outputs.isRowShown() ? 1 : 0;
}

MvVideoModelItem* MvMediaItem::item(int row) const
{
    // The count is asked as well as the row, so a container that exists but is not shown is not
    // handed out as a child.
    return row == 0 && itemCount() == 1 ? m_outputs.container() : nullptr;
}

int MvMediaItem::itemIndex(const MvVideoModelItem* child) const
{
    // Unlike item(), this does not ask whether the row is shown: the container has index 0 even
    // while itemCount() is 0. The test of child matters because container() can be null too, and
    // two nulls would compare equal and give 0.
    return child && child == m_outputs.container() ? 0 : -1;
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
    // A partial state only sums up mixed outputs, so it is stored here and not pushed down, which
    // would overwrite the mix. The container is told before this item's own state is stored, so
    // checkState() still gives the old value during that call.
    if (state != Qt::PartiallyChecked && m_outputs.container())
        m_outputs.container()->setCheckState(state);
    MvVideoModelItem::setCheckState(state);
}

QString MvMediaItem::name()
{
    return m_inputItem ? m_inputItem->name() : MvVideoModelItem::name();
}

void MvMediaItem::setName(const QString& name)
{
    // The name is kept by the input item alone, where name() reads it back; without one the new
    // name is dropped.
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
    return m_outputs.profileIndex();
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
    // The outputs decide first: if they refuse the profile, the source keeps its 3D setting and no
    // change is reported. The report comes last so that whoever reacts to it finds the 3D setting
    // already applied.
    if (!m_outputs.setProfileIndex(index, profile, skipCheck, hideMessage, message))
        return false;
    if (m_inputItem)
        m_inputItem->apply3DFromProfile(index, profile);
    m_outputs.reportProfileChanged();
    return true;
}

CIInput* MvMediaItem::input()
{
    return m_inputItem ? m_inputItem->input() : nullptr;
}

CIInputBase* MvMediaItem::inputRecord()
{
    return m_inputItem ? m_inputItem->inputRecord() : nullptr;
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
    // A null record is refused here because its flags are read below, after the update.
    if (!input || !m_inputItem)
        return false;
    const bool updated = m_inputItem->updateInputData(input, crop, watermark);
    if (updated && (input->flags & CI_FLAG_3D))
        reportDataChanged(mvvideo_column_3dflags);
    return updated;
}

void MvMediaItem::onApplyWatermark2All(const CIInput* input, const MvWatermarkHelper* watermark)
{
    // The first output counts whether checked or not. If it is 1280 x 720 and a second one is 640
    // x 480, the watermark is placed for 1280 x 720; without any output nothing is applied.
    const COOutput* first = output(0, false);
    if (first && m_inputItem)
        m_inputItem->applyWatermark(input, watermark, first->width, first->height);
}

int MvMediaItem::inputList(CIInput* buffer, int count)
{
    if (buffer && count > 0 && m_inputItem)
        m_inputItem->inputList(buffer, count);
    // One source is one input, so the answer is 1 even for a null buffer or a count of zero, when
    // nothing is written. A caller can therefore ask for the number before it provides room.
    return 1;
}

int MvMediaItem::outputCount(bool checkedOnly) const
{
    return m_outputs.outputCount(checkedOnly);
}

COOutput* MvMediaItem::output(int n, bool checkedOnly)
{
    return m_outputs.output(n, checkedOnly);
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

bool MvMediaItem::setSubtitleChoice(int mode, int streamId, int fileNumber)
{
    return m_inputItem ? m_inputItem->setSubtitleChoice(mode, streamId, fileNumber) : false;
}

// The row's tool tips (its name and its profile) also say when a copy profile re-encodes the
// video for the item's 3D setting.
QVariant MvMediaItem::data(const QString& key, int role)
{
    // The plain value is fetched first; only tool tips go on to the input item, together with the
    // current profile, which is known to the outputs and not to the input.
    const QVariant value = columnData(key, role);
    if (role != Qt::ToolTipRole || !m_inputItem)
        return value;
    return m_inputItem->noted3DToolTip(key, value, profileIndex());
}

QVariant MvMediaItem::columnData(const QString& key, int role)
{
    if (key == QLatin1String(mvvideo_column_name)) {
        // The check box belongs to this item, so its state must be answered before the other roles
        // of the name column go to the input item.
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
    // Any key not claimed above is taken as an output column, so a new source column has to be
    // added to the list above to reach the input item.
    return m_outputs.data(key, role);
}

bool MvMediaItem::setData(const QString& key, const QVariant& value, int role)
{
    if (key == QLatin1String(mvvideo_column_name) && role == Qt::CheckStateRole) {
        // The value is the number of a Qt::CheckState: 2 is Checked and goes on to the outputs, 1
        // is PartiallyChecked and stays with this item. The answer is true even if the state was
        // already set.
        setCheckState(Qt::CheckState(value.toInt()));
        return true;
    }
    return m_outputs.setData(key, value, role);
}

Qt::ItemFlags MvMediaItem::flags(const QString& key)
{
    if (key == QLatin1String(mvvideo_column_name))
        return Qt::ItemIsUserCheckable;
    return m_outputs.flags(key);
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
    return m_outputs.checkOutputFileNameUsablity(asking, fileName);
}

// The outputs, and whatever else hangs below (a title's chapters): every row but the outputs'
// own is asked too.
bool MvMediaItem::outputNameMembers(QList<MvVideoModelItem*>& members) const
{
    MvVideoModelItem* outputs = m_outputs.container();
    // The container is added even while its row is hidden, as with a single output: itemCount() is
    // then 0 here and the loop would miss it. The loop skips it so that a shown container is not
    // listed twice. A subclass whose item() gives the container and three chapters ends up with
    // four members.
    if (outputs)
        members.append(outputs);
    const int count = itemCount();
    for (int row = 0; row < count; ++row) {
        MvVideoModelItem* child = item(row);
        if (child && child != outputs)
            members.append(child);
    }
    return true;
}

bool MvMediaItem::isConvertExecutable(QString& message)
{
    // Only the first output is examined. No output, an output without a valid profile and a
    // missing input item all end in the same message below.
    MvMediaOutputItem* first = outputItem(0);
    if (first && first->profileIndex().isValid() && m_inputItem)
        return m_inputItem->checkOutputUsablity(first, message);
    message = tr("Output profile is empty.");
    return false;
}

bool MvMediaItem::prepareConvert(const QString& outputDir, QWidget* parent)
{
    return m_outputs.prepareConvert(outputDir, parent);
}

double MvMediaItem::calcConvertTime()
{
    if (!m_inputItem)
        return 0.0;
    // The estimate is the source's trimmed length, read as a raw number through Qt::UserRole; the
    // number of outputs does not enter into it. A value that does not convert to a number counts
    // as 0.0.
    return m_inputItem->data(QLatin1String(mvvideo_column_trimmed_length), Qt::UserRole).toDouble();
}

MvMediaInputItem* MvMediaItem::inputItem() const
{
    return m_inputItem;
}

MvMediaOutputItemContainer* MvMediaItem::outputContainer() const
{
    return m_outputs.container();
}

MvMediaOutputItem* MvMediaItem::outputItem(int n) const
{
    return m_outputs.outputItem(n);
}

// The second output brings in the "Outputs" row, this item's only child row.
MvMediaOutputItem* MvMediaItem::addOutputItem()
{
    return m_outputs.addOutputItem(0);
}
