/*
 * Supplies the shared state and neutral default behaviour of a task model row, so that a concrete
 * kind overrides only what it supports. The child operations treat the item as a leaf, while
 * position and check state travel through the parent pointer to the container that holds the row.
 * Changes to check state or play state are stored first and then reported to the model under a
 * column key. Row insertions and removals go through begin and end helpers that must be called in
 * pairs around the change. The destructor and setModel also keep the model's output name index
 * from holding on to an item that has left.
 */
#include "model/mvvideomodelitem.h"

#include "model/mvoutputnameindex.h"
#include "model/mvvideomodel.h"

#include "framework/joresourcemgr.h"
#include "engine/mediarecords.h"

#include <QCoreApplication>

namespace {

// QT_TRANSLATE_NOOP only marks the text for extraction and leaves the literal untranslated; a
// lookup needs the same context string at run time. Each text is a named array so that it has one
// address, which both the public key and the name table use. Repeating the literal in those places
// would not guarantee equal pointers, and keys are compared by pointer.
const char kColumnIndex[] = QT_TRANSLATE_NOOP("MvVideo_ColumnName_String", "Index");
const char kColumnName[] = QT_TRANSLATE_NOOP("MvVideo_ColumnName_String", "File Name");
const char kColumnResolution[] = QT_TRANSLATE_NOOP("MvVideo_ColumnName_String", "Resolution");
const char kColumnDuration[] = QT_TRANSLATE_NOOP("MvVideo_ColumnName_String", "Original Length");
const char kColumnTrimmedLength[] = QT_TRANSLATE_NOOP("MvVideo_ColumnName_String", "Duration");
const char kColumnProfile[] = QT_TRANSLATE_NOOP("MvVideo_ColumnName_String", "Profile");
const char kColumnStatus[] = QT_TRANSLATE_NOOP("MvVideo_ColumnName_String", "Status");
const char kColumnOutput[] = QT_TRANSLATE_NOOP("MvVideo_ColumnName_String", "Output Name");
const char kColumnEstimatedSize[] = QT_TRANSLATE_NOOP("MvVideo_ColumnName_String", "Estimated Size");
const char kColumnFilePath[] = QT_TRANSLATE_NOOP("MvVideo_ColumnName_String", "File Path");
const char kColumnOperation[] = QT_TRANSLATE_NOOP("MvVideo_ColumnName_String", "Operation");
const char kColumn3DFlags[] = QT_TRANSLATE_NOOP("MvVideo_ColumnName_String", "Type");

} // namespace

const char* const MvVideoModelItem::mvvideo_column_index = kColumnIndex;
const char* const MvVideoModelItem::mvvideo_column_name = kColumnName;
const char* const MvVideoModelItem::mvvideo_column_resolution = kColumnResolution;
const char* const MvVideoModelItem::mvvideo_column_duration = kColumnDuration;
const char* const MvVideoModelItem::mvvideo_column_trimmed_length = kColumnTrimmedLength;
const char* const MvVideoModelItem::mvvideo_column_profile = kColumnProfile;
const char* const MvVideoModelItem::mvvideo_column_status = kColumnStatus;
const char* const MvVideoModelItem::mvvideo_column_output = kColumnOutput;
const char* const MvVideoModelItem::mvvideo_column_estimated_size = kColumnEstimatedSize;
const char* const MvVideoModelItem::mvvideo_column_filepath = kColumnFilePath;
const char* const MvVideoModelItem::mvvideo_column_operation = kColumnOperation;
const char* const MvVideoModelItem::mvvideo_column_3dflags = kColumn3DFlags;

const char* const MvVideoModelItem::mvvideo_columnname_context = "MvVideo_ColumnName_String";
const char* const MvVideoModelItem::mvvideo_columntooltip_context = "MvVideo_ColumnToolTip_String";

// The entries are the arrays themselves, so entry 1 is the same pointer as mvvideo_column_name. A
// new column needs its entry before the nullptr, and one at the same position in the tooltip
// table.
const char* const MvVideoModelItem::mvvideo_columnname_translate[] = {
    kColumnIndex, kColumnName, kColumnResolution, kColumnDuration,
    kColumnTrimmedLength, kColumnProfile, kColumnStatus, kColumnOutput,
    kColumnEstimatedSize, kColumnFilePath, kColumnOperation, kColumn3DFlags,
    nullptr
};

// Matches the name table by position only. These are separate literals in another translation
// context, so their pointers must not be used as column keys, even where the text is the same.
const char* const MvVideoModelItem::mvvideo_columntooltip_translate[] = {
    QT_TRANSLATE_NOOP("MvVideo_ColumnToolTip_String", "Index"),
    QT_TRANSLATE_NOOP("MvVideo_ColumnToolTip_String", "File Name"),
    QT_TRANSLATE_NOOP("MvVideo_ColumnToolTip_String", "Resolution"),
    QT_TRANSLATE_NOOP("MvVideo_ColumnToolTip_String", "Original Length"),
    QT_TRANSLATE_NOOP("MvVideo_ColumnToolTip_String", "Duration"),
    QT_TRANSLATE_NOOP("MvVideo_ColumnToolTip_String", "Profile"),
    QT_TRANSLATE_NOOP("MvVideo_ColumnToolTip_String", "Status"),
    QT_TRANSLATE_NOOP("MvVideo_ColumnToolTip_String", "Output Name"),
    QT_TRANSLATE_NOOP("MvVideo_ColumnToolTip_String", "Estimated Size"),
    QT_TRANSLATE_NOOP("MvVideo_ColumnToolTip_String", "File Path"),
    QT_TRANSLATE_NOOP("MvVideo_ColumnToolTip_String", "Operation"),
    QT_TRANSLATE_NOOP("MvVideo_ColumnToolTip_String", "Type"),
    nullptr
};

// The QObject parent governs lifetime only. The place in the item tree is set separately through
// setParentItem, so a new item has no row index yet.
MvVideoModelItem::MvVideoModelItem(MvVideoModel* model, QObject* parent)
    : QObject(parent)
    , m_model(model)
{
}

// The derived parts are already destroyed when this body runs, so what is called with this pointer
// can use it for identity and base members but cannot reach a subclass override.
MvVideoModelItem::~MvVideoModelItem()
{
    // Only an item of the model's tree is known to the model's name index.
    if (m_outputNameScope != 0 && m_model)
        m_model->outputNameIndex()->forgetItem(this);
    // The index owner is tracked apart from m_model because setModel can change the model while
    // the earlier one still has an index made for this item.
    if (m_indexOwner)
        m_indexOwner->forgetIndexedItem(this);
}

// From here to removeAll are the defaults of a row without children: nothing is found, and
// insertions or removals are ignored. A container has to override them as a consistent set, since
// index and outputNameMembers rely on them.
int MvVideoModelItem::itemCount() const
{
    return 0;
}

MvVideoModelItem* MvVideoModelItem::item(int) const
{
    return nullptr;
}

int MvVideoModelItem::itemIndex(const MvVideoModelItem*) const
{
    return -1;
}

void MvVideoModelItem::setItemIndex(MvVideoModelItem*, int)
{
}

void MvVideoModelItem::onItemCheckStateChanged(MvVideoModelItem*, Qt::CheckState)
{
}

void MvVideoModelItem::appendItem(const QList<MvVideoModelItem*>&)
{
}

void MvVideoModelItem::appendItem(MvVideoModelItem*)
{
}

void MvVideoModelItem::insertItem(int, const QList<MvVideoModelItem*>&)
{
}

void MvVideoModelItem::insertItem(int, MvVideoModelItem*)
{
}

void MvVideoModelItem::removeItem(MvVideoModelItem*)
{
}

void MvVideoModelItem::removeItem(int)
{
}

void MvVideoModelItem::removeAll(bool)
{
}

MvVideoModelItem::ItemType MvVideoModelItem::itemType() const
{
    return Type_ModelItem;
}

// The row is not stored here but asked of the parent each time, so it stays right when siblings
// move. Without a parent the result is -1.
int MvVideoModelItem::index() const
{
    return m_parentItem ? m_parentItem->itemIndex(this) : -1;
}

void MvVideoModelItem::setIndex(int row)
{
    if (m_parentItem)
        m_parentItem->setItemIndex(this, row);
}

Qt::CheckState MvVideoModelItem::checkState()
{
    return m_checkState;
}

void MvVideoModelItem::setCheckState(Qt::CheckState state)
{
    // Setting the current state again ends here, so neither the model nor the parent is told about
    // a change that did not happen.
    if (state == m_checkState)
        return;
    // Stored first: the parent recomputes its own state from ours.
    m_checkState = state;
    reportDataChanged(mvvideo_column_name);
    if (m_parentItem)
        m_parentItem->onItemCheckStateChanged(this, state);
}

QString MvVideoModelItem::name()
{
    return m_name;
}

// Stores the name without notifying the model; a caller that needs the view refreshed has to
// report the change itself.
void MvVideoModelItem::setName(const QString& name)
{
    if (name != m_name)
        m_name = name;
}

bool MvVideoModelItem::isDecorationThumbnailValid() const
{
    return !m_decorationThumbnail.isNull();
}

QImage MvVideoModelItem::decorationThumbnail()
{
    // A stored decoration wins. With neither image present this returns the null decoration image.
    if (!m_decorationThumbnail.isNull() || m_thumbnail.isNull())
        return m_decorationThumbnail;
    // The scaled fallback is not kept, so it is computed on each call and follows a later
    // setThumbnail; isDecorationThumbnailValid stays false meanwhile.
    return m_thumbnail.scaled(decorationSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void MvVideoModelItem::setDecorationThumbnail(const QImage& image)
{
    // A null image clears the stored decoration, after which decorationThumbnail falls back to the
    // thumbnail.
    if (image.isNull()) {
        m_decorationThumbnail = QImage();
        return;
    }
    // Scaled once on storing, at the zoom of that moment. The aspect ratio is given up to fill the
    // cell: at zoom 1.0 a 160x90 image becomes 48x36.
    m_decorationThumbnail = image.scaled(decorationSize(), Qt::IgnoreAspectRatio,
                                         Qt::FastTransformation);
}

void MvVideoModelItem::setDecorationThumbnailByFile(const QString& path)
{
    // A file that cannot be loaded gives a null QImage, so a failed load clears the decoration
    // instead of keeping the old one.
    setDecorationThumbnail(QImage(path));
}

QImage MvVideoModelItem::thumbnail()
{
    return m_thumbnail;
}

void MvVideoModelItem::setThumbnail(const QImage& image)
{
    m_thumbnail = image;
}

void MvVideoModelItem::setThumbnailByFile(const QString& path)
{
    // As with the decoration, a failed load replaces the present thumbnail with a null image.
    setThumbnail(QImage(path));
}

QModelIndex MvVideoModelItem::profileIndex()
{
    return QModelIndex();
}

bool MvVideoModelItem::checkProfileUsablity(MvProfileItem*, bool, bool, QString&)
{
    return true;
}

bool MvVideoModelItem::setProfileIndex(const QModelIndex&, const MvProfileItem*, bool, bool,
                                       QString&)
{
    return true;
}

CIInput* MvVideoModelItem::input()
{
    return nullptr;
}

CIInput* MvVideoModelItem::profileSourceInput()
{
    // Goes through the virtual input(), so a kind that overrides only input() gets a matching
    // answer here and in inputRecord.
    return input();
}

CIInputBase* MvVideoModelItem::inputRecord()
{
    return input();
}

MvCropHelper* MvVideoModelItem::mvCropHelper()
{
    return nullptr;
}

MvWatermarkHelper* MvVideoModelItem::mvWatermarkHelper()
{
    return nullptr;
}

bool MvVideoModelItem::updateInputData(const CIInput*, const MvCropHelper*,
                                       const MvWatermarkHelper*)
{
    return false;
}

void MvVideoModelItem::onApplyWatermark2All(const CIInput*, const MvWatermarkHelper*)
{
}

int MvVideoModelItem::inputList(CIInput*, int)
{
    return 0;
}

int MvVideoModelItem::outputCount(bool) const
{
    return 0;
}

COOutput* MvVideoModelItem::output(int, bool)
{
    return nullptr;
}

bool MvVideoModelItem::onPrevOutputItemChanged(MvVideoModelItem*, const MvProfileItem*, bool,
                                               bool, QString&)
{
    return true;
}

int MvVideoModelItem::getKeepOriginalFrameRateValue()
{
    return 0;
}

void MvVideoModelItem::saveSnapshotPicture(QImage, bool)
{
}

MvVideoModelItem::ProcessState MvVideoModelItem::processState() const
{
    return State_Undef;
}

void MvVideoModelItem::setProcessState(ProcessState)
{
}

int MvVideoModelItem::processPercentage() const
{
    return -1;
}

void MvVideoModelItem::setProcessPercentage(int)
{
}

MvVideoModelItem::PlayState MvVideoModelItem::playState()
{
    return m_playState;
}

void MvVideoModelItem::setPlayState(PlayState state)
{
    if (state == m_playState)
        return;
    // Stored before the report, so that a listener reading playState in response sees the new
    // value.
    m_playState = state;
    reportDataChanged(mvvideo_column_name);
}

bool MvVideoModelItem::setAudioTrack(int)
{
    return true;
}

bool MvVideoModelItem::setSubtitleTrack(int)
{
    return true;
}

bool MvVideoModelItem::setSubtitleChoice(int, int, int)
{
    return false;
}

void MvVideoModelItem::getAudioInputsEx(QMap<int, CI_AudioInfo>** out)
{
    // The caller's pointer is reset, so it does not keep an earlier map when the item has none to
    // offer.
    if (out)
        *out = nullptr;
}

void MvVideoModelItem::getSubtitleEx(QMap<int, CI_Subtitle>** out)
{
    if (out)
        *out = nullptr;
}

bool MvVideoModelItem::isContainDVDItem()
{
    return false;
}

bool MvVideoModelItem::isContainBDItem()
{
    return false;
}

bool MvVideoModelItem::checkOutputFileNameUsablity(MvVideoModelItem*, const QString&) const
{
    return true;
}

// The default conversion steps raise no objection: an item with nothing to check or prepare
// reports success and adds 0.0 to the time.
bool MvVideoModelItem::isConvertExecutable(QString&)
{
    return true;
}

bool MvVideoModelItem::prepareConvert(const QString&, QWidget*)
{
    return true;
}

double MvVideoModelItem::calcConvertTime()
{
    return 0.0;
}

// Appends to the list without clearing it, so a caller can gather several items' members in one
// list. Only direct children are added, and null rows are skipped.
bool MvVideoModelItem::outputNameMembers(QList<MvVideoModelItem*>& members) const
{
    const int count = itemCount();
    for (int row = 0; row < count; ++row) {
        if (MvVideoModelItem* child = item(row))
            members.append(child);
    }
    return true;
}

MvVideoModel* MvVideoModelItem::model() const
{
    return m_model;
}

void MvVideoModelItem::setModel(MvVideoModel* model)
{
    if (model == m_model)
        return;
    // The name index is reached through the old model, so the item must be forgotten before
    // m_model is overwritten; afterwards the old index could no longer be found from here.
    if (m_outputNameScope != 0 && m_model)
        m_model->outputNameIndex()->forgetItem(this);
    // The new model starts with the item outside its name scope. Only this item is changed;
    // children keep their model until setModel is called on them.
    m_outputNameScope = 0;
    m_model = model;
}

MvVideoModelItem* MvVideoModelItem::parentItem() const
{
    return m_parentItem;
}

void MvVideoModelItem::setParentItem(MvVideoModelItem* parent)
{
    m_parentItem = parent;
}

bool MvVideoModelItem::isInOutputNameScope() const
{
    return m_outputNameScope != 0;
}

void MvVideoModelItem::modelBeginInsertRows(MvVideoModelItem* parent, int first, int last)
{
    // The decision is remembered so that the end call matches the begin call even if the parent's
    // attachment changes in between. There is one flag per item, so insert pairs on the same item
    // must not nest, and m_model must stay the same until the end call.
    m_insertNotified = m_model && m_model->isItemAttached(parent);
    if (m_insertNotified)
        m_model->beginInsertRows(m_model->itemIndex(parent, 0), first, last);
}

void MvVideoModelItem::modelEndInsertRows()
{
    if (!m_insertNotified)
        return;
    // Cleared before the model is called, so that code reacting to endInsertRows can start a new
    // insertion on this item without its flag being wiped.
    m_insertNotified = false;
    m_model->endInsertRows();
}

void MvVideoModelItem::modelBeginRemoveRows(MvVideoModelItem* parent, int first, int last)
{
    // Removal has its own flag, independent of the insertion one, with the same pairing rule. The
    // begin call must come before the rows are taken out, as Qt requires.
    m_removeNotified = m_model && m_model->isItemAttached(parent);
    if (m_removeNotified)
        m_model->beginRemoveRows(m_model->itemIndex(parent, 0), first, last);
}

void MvVideoModelItem::modelEndRemoveRows()
{
    if (!m_removeNotified)
        return;
    m_removeNotified = false;
    m_model->endRemoveRows();
}

void MvVideoModelItem::reportDataChanged(const char* key)
{
    if (m_model)
        m_model->itemDataChanged(this, key);
}

QSize MvVideoModelItem::decorationSize()
{
    const double zoom = JoResourceMgr::getZoomDPI();
    // The conversion to int drops fractions: zoom 1.25 gives 60x45, while 1.1 gives 52x39 from
    // 52.8 and 39.6.
    return QSize(int(48 * zoom), int(36 * zoom));
}

QSize MvVideoModelItem::listThumbnailSize()
{
    const double zoom = JoResourceMgr::getZoomDPI();
    return QSize(int(80 * zoom), int(60 * zoom));
}

// Reads through the virtual getters, so a subclass that overrides name, decorationThumbnail or
// checkState is shown correctly without its own version of this switch.
QVariant MvVideoModelItem::nameColumnData(int role)
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return name();
    case Qt::DecorationRole:
        return decorationThumbnail();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::CheckStateRole:
        return int(checkState());
    default:
        // An invalid QVariant tells Qt that the item has nothing for this role, so the view uses
        // its default.
        return QVariant();
    }
}
