#include "view/mvvideoview.h"

#include "view/mvcheckboxheaderview.h"
#include "view/mvskinimageloader.h"
#include "view/mvvideoitem3dflagsdelegate.h"
#include "view/mvvideoiteminputdelegate.h"
#include "view/mvvideoitemoperationdelegate.h"
#include "view/mvvideoitemoutputdelegate.h"
#include "view/mvvideoitemprofiledelegate.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"

#include "profiles/mvprofilebox.h"

#include "framework/joresourcemgr.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLoggingCategory>
#include <QMimeData>
#include <QPainter>
#include <QTimer>
#include <QUrl>

Q_LOGGING_CATEGORY(lcVideoView, "mv.view", QtInfoMsg)

namespace {

using Item = MvVideoModelItem;

const char* const kListModeOrder[] = {Item::mvvideo_column_name, Item::mvvideo_column_output,
                                      Item::mvvideo_column_3dflags, Item::mvvideo_column_profile,
                                      Item::mvvideo_column_operation, nullptr};
const char* const kListModeHidden[] = {Item::mvvideo_column_duration,
                                       Item::mvvideo_column_trimmed_length, nullptr};
const char* const kListModeShown[] = {Item::mvvideo_column_operation, Item::mvvideo_column_3dflags,
                                      nullptr};
const char* const kReportModeHidden[] = {Item::mvvideo_column_duration,
                                         Item::mvvideo_column_operation, nullptr};
const char* const kReportModeShown[] = {Item::mvvideo_column_trimmed_length, nullptr};

// The columns the view asks the model for, in this order.
const char* const kShownColumns[] = {Item::mvvideo_column_name, Item::mvvideo_column_duration,
                                     Item::mvvideo_column_trimmed_length,
                                     Item::mvvideo_column_profile, Item::mvvideo_column_operation,
                                     Item::mvvideo_column_output, Item::mvvideo_column_3dflags,
                                     nullptr};

// Report mode's first layout: minimum widths and proportions of the viewport width.
struct ReportDefault
{
    const char* key;
    int weight;
};
const ReportDefault kReportDefaults[] = {{Item::mvvideo_column_name, 20},
                                         {Item::mvvideo_column_trimmed_length, 6},
                                         {Item::mvvideo_column_profile, 16},
                                         {Item::mvvideo_column_output, 12},
                                         {Item::mvvideo_column_3dflags, 3}};

// The rectangle of a nine-part piece; nothing is drawn for an empty one.
void drawPiece(QPainter* painter, const QRect& target, const QPixmap& pixmap, const QRectF& source)
{
    if (target.width() <= 0 || target.height() <= 0 || source.width() <= 0
        || source.height() <= 0)
        return;
    painter->drawPixmap(QRectF(target), pixmap, source);
}

} // namespace

MvVideoView::MvVideoView(QWidget* parent)
    : QTreeView(parent)
    , m_itemBgImage(3, 4)
    , m_openItemBgTopImage(3, 4)
    , m_openItemBgBottomImage(3, 4)
    , m_subItemBgImage(3, 4)
    , m_firstSubItemBgImage(3, 4)
    , m_itemBranchOpenImage(3, 3, MvSkinImageSet::Exactly)
    , m_itemBranchCloseImage(3, 3, MvSkinImageSet::Exactly)
    , m_itemSeperatorLine(3, 3)
    , m_thumbVideoImage("/MvVideoEditor/video.png")
    , m_thumbAudioImage("/MvVideoEditor/audio.png")
    , m_thumbMergeImage("/MvVideoEditor/merge.png")
    , m_thumbTrimImage("/MvVideoEditor/trim.png")
    , m_thumbTrimMergeImage("/MvVideoEditor/merge.png")
    , m_thumbDVDImage("/MvVideoEditor/DVD.png")
    , m_thumbBDImage("/MvVideoEditor/BD.png")
    , m_thumbCueImage("/MvVideoEditor/cue.png")
    , m_thumbVideoImageSmall("/MvVideoEditor/video.png")
    , m_thumbAudioImageSmall("/MvVideoEditor/audio.png")
    , m_thumbMergeImageSmall("/MvVideoEditor/merge.png")
    , m_thumbTrimImageSmall("/MvVideoEditor/trim.png")
    , m_thumbTrimMergeImageSmall("/MvVideoEditor/merge.png")
    , m_thumbDVDImageSmall("/MvVideoEditor/DVD.png")
    , m_thumbBDImageSmall("/MvVideoEditor/BD.png")
    , m_thumbCueImageSmall("/MvVideoEditor/cue.png")
    , m_listItemPlayImage(2, 2, MvSkinImageSet::AtLeast, MvSkinImageLoader::ZoomedSize)
    , m_reportItemPlayImage(2, 2, MvSkinImageSet::AtLeast, MvSkinImageLoader::ZoomedSize)
    , m_listItemPauseImage(2, 2, MvSkinImageSet::AtLeast, MvSkinImageLoader::ZoomedSize)
    , m_reportItemPauseImage(2, 2, MvSkinImageSet::AtLeast, MvSkinImageLoader::ZoomedSize)
    , m_itemProfileSettingImage(2, 2, MvSkinImageSet::AtLeast, MvSkinImageLoader::ZoomedSize)
    , m_itemDeleteImage(2, 2, MvSkinImageSet::AtLeast, MvSkinImageLoader::ZoomedSize)
    , m_itemMoveUpImage(3, 3, MvSkinImageSet::AtLeast, MvSkinImageLoader::ZoomedSize)
    , m_itemMoveDownImage(3, 3, MvSkinImageSet::AtLeast, MvSkinImageLoader::ZoomedSize)
    , m_itemCheckboxImage(3, 3)
{
    m_header = new MvCheckBoxHeaderView(Qt::Horizontal, this);
    m_header->setObjectName(QStringLiteral("mvCheckBoxHeaderView"));
    m_header->setVideoView(this);
    setHeader(m_header);

    m_inputDelegate = new MvVideoItemInputDelegate(this);
    m_profileDelegate = new MvVideoItemProfileDelegate(this);
    m_outputDelegate = new MvVideoItemOutputDelegate(this);
    m_3dFlagsDelegate = new MvVideoItem3DFlagsDelegate(this);
    m_operationDelegate = new MvVideoItemOperationDelegate(this);
    const QList<MvVideoItemDelegate*> delegates = {m_inputDelegate, m_profileDelegate,
                                                   m_outputDelegate, m_3dFlagsDelegate,
                                                   m_operationDelegate};
    for (MvVideoItemDelegate* delegate : delegates)
        delegate->setVideoView(this);

    setContextMenuPolicy(Qt::CustomContextMenu);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setRootIsDecorated(true);
    setAllColumnsShowFocus(true);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    setAttribute(Qt::WA_MouseTracking);
    // Hover images follow the cursor without a button held: the viewport gets the moves.
    viewport()->setMouseTracking(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    m_header->setStretchLastSection(false);

    connect(this, &QAbstractItemView::clicked, this, &MvVideoView::profileItemEdit);
    connect(m_header, &QHeaderView::sectionResized, this, &MvVideoView::onHeaderSectionResized);
    connect(m_header, &MvCheckBoxHeaderView::checkStateChanged, this,
            &MvVideoView::onHeaderCheckStateChanged);
    connect(this, &QTreeView::collapsed, this, &MvVideoView::onItemCollapsed);
    connect(this, &QTreeView::expanded, this, &MvVideoView::onItemExpanded);
    // The view starts in list mode, so setViewMode would find nothing to change.
    changeShowViewMode(ViewMode_List);
}

MvVideoView::~MvVideoView() = default;

// ---- Model --------------------------------------------------------------------------------

void MvVideoView::setModel(QAbstractItemModel* model)
{
    auto* videoModel = qobject_cast<MvVideoModel*>(model);
    if (!videoModel || videoModel == m_model)
        return;
    if (m_model) {
        disconnect(m_model, &QAbstractItemModel::rowsInserted, this,
                   &MvVideoView::onModelRowsInserted);
        disconnect(m_model, &QAbstractItemModel::rowsRemoved, this,
                   &MvVideoView::onModelRowsRemoved);
        disconnect(m_model, &QAbstractItemModel::dataChanged, this,
                   &MvVideoView::onModelDataChanged);
        disconnect(m_model, &QAbstractItemModel::headerDataChanged, this, nullptr);
        disconnect(m_model, &QObject::destroyed, this, nullptr);
    }
    m_model = videoModel;
    QTreeView::setModel(videoModel);
    connect(videoModel, &QAbstractItemModel::rowsInserted, this,
            &MvVideoView::onModelRowsInserted);
    connect(videoModel, &QAbstractItemModel::rowsRemoved, this, &MvVideoView::onModelRowsRemoved);
    connect(videoModel, &QAbstractItemModel::dataChanged, this, &MvVideoView::onModelDataChanged);
    // The root has no row: its check state reaches the view as a header change.
    connect(videoModel, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation orientation, int, int) {
                if (orientation == Qt::Horizontal)
                    refreshHeaderCheckBox();
            });
    connect(videoModel, &QObject::destroyed, this, [this]() { m_model = nullptr; });

    videoModel->setShownColumns(kShownColumns);
    installDelegates();
    m_header->setCheckSection(columnOf(Item::mvvideo_column_name));
    changeShowViewMode(m_viewMode);
    refreshHeaderCheckBox();
}

MvVideoModel* MvVideoView::mvVideoModel() const
{
    return m_model;
}

void MvVideoView::installDelegates()
{
    for (int column = 0; column < m_model->columnCount(); ++column)
        setItemDelegateForColumn(column, nullptr);
    const int nameColumn = columnOf(Item::mvvideo_column_name);
    if (nameColumn != -1) {
        // Installing it connects its sizeHintChanged to a queued doItemsLayout already; a
        // second connection would lay every row out twice per notice.
        setItemDelegateForColumn(nameColumn, m_inputDelegate);
    }
    const int profileColumn = columnOf(Item::mvvideo_column_profile);
    if (profileColumn != -1 && m_useProfileDelegate)
        setItemDelegateForColumn(profileColumn, m_profileDelegate);
    const int operationColumn = columnOf(Item::mvvideo_column_operation);
    if (operationColumn != -1)
        setItemDelegateForColumn(operationColumn, m_operationDelegate);
    const int outputColumn = columnOf(Item::mvvideo_column_output);
    if (outputColumn != -1)
        setItemDelegateForColumn(outputColumn, m_outputDelegate);
    const int typeColumn = columnOf(Item::mvvideo_column_3dflags);
    if (typeColumn != -1)
        setItemDelegateForColumn(typeColumn, m_3dFlagsDelegate);
}

int MvVideoView::columnOf(const char* key) const
{
    return m_model ? m_model->keyColumn(key) : -1;
}

// ---- Modes --------------------------------------------------------------------------------

void MvVideoView::setViewMode(ViewMode mode)
{
    if (mode == m_viewMode)
        return;
    if (m_viewMode == ViewMode_Report)
        saveReportViewState();
    changeShowViewMode(mode);
    m_viewMode = mode;
    if (m_model)
        relayoutRows();
}

MvVideoView::ViewMode MvVideoView::viewMode() const
{
    return m_viewMode;
}

// Row heights depend on the mode and on each row's place in its group. One delayed layout
// asks every row again; a notice per row would queue one full layout per row.
void MvVideoView::relayoutRows()
{
    scheduleDelayedItemsLayout();
}

void MvVideoView::changeShowViewMode(ViewMode mode)
{
    const bool tracking = m_resizeTracking;
    m_resizeTracking = false;
    m_header->setVisible(mode == ViewMode_Report);
    if (m_model) {
        if (mode == ViewMode_List) {
            setSectionsVisible(kListModeHidden, false);
            setSectionsVisible(kListModeShown, true);
            moveSectionsToFront(kListModeOrder);
            resizeListView();
        } else {
            setSectionsVisible(kReportModeHidden, false);
            setSectionsVisible(kReportModeShown, true);
            restoreReportViewState();
        }
    }
    m_resizeTracking = tracking;
    viewport()->update();
}

void MvVideoView::setSectionsVisible(const char* const* keys, bool visible)
{
    for (; *keys; ++keys) {
        const int column = columnOf(*keys);
        if (column != -1)
            setColumnHidden(column, !visible);
    }
}

void MvVideoView::moveSectionsToFront(const char* const* keys)
{
    for (int position = 0; keys[position]; ++position) {
        const int column = columnOf(keys[position]);
        if (column == -1)
            continue;
        const int visual = m_header->visualIndex(column);
        if (visual != position)
            m_header->moveSection(visual, position);
    }
}

void MvVideoView::resizeSectionQuietly(int logicalIndex, int size)
{
    if (logicalIndex == -1)
        return;
    const bool tracking = m_resizeTracking;
    m_resizeTracking = false;
    m_header->resizeSection(logicalIndex, qMax(0, size));
    m_resizeTracking = tracking;
}

void MvVideoView::resizeListView()
{
    if (!m_model)
        return;
    const double z = JoResourceMgr::getZoomDPI();
    const int width = viewport()->width();
    const int typeWidth = int(40 * z + 10);
    const int profileWidth = int(72 * z + 10);
    const int operationWidth = int(16 * z + 20);
    const int outputWidth =
        (width - int(indentation() + 125 * z) - operationWidth - profileWidth - typeWidth) / 2;
    const int nameWidth = width - outputWidth - operationWidth - profileWidth - typeWidth;
    resizeSectionQuietly(columnOf(Item::mvvideo_column_3dflags), typeWidth);
    resizeSectionQuietly(columnOf(Item::mvvideo_column_profile), profileWidth);
    resizeSectionQuietly(columnOf(Item::mvvideo_column_operation), operationWidth);
    resizeSectionQuietly(columnOf(Item::mvvideo_column_output), outputWidth);
    resizeSectionQuietly(columnOf(Item::mvvideo_column_name), nameWidth);
}

void MvVideoView::initReportViewState()
{
    for (const ReportDefault& entry : kReportDefaults)
        m_reportColumns.append(ReportColumn(columnOf(entry.key), entry.weight));
}

// Hidden sections are left out wherever the user dragged them: only shown columns have a
// width worth keeping.
void MvVideoView::saveReportViewState()
{
    if (m_viewMode != ViewMode_Report || !m_model)
        return;
    m_reportColumns.clear();
    qCDebug(lcVideoView, "saveReportViewState:");
    for (int visual = 0; visual < m_header->count(); ++visual) {
        const int logical = m_header->logicalIndex(visual);
        if (m_header->isSectionHidden(logical))
            continue;
        const int size = m_header->sectionSize(logical);
        qCDebug(lcVideoView, "%d: %d,%d", int(m_reportColumns.size()), logical, size);
        m_reportColumns.append(ReportColumn(logical, size));
    }
}

void MvVideoView::restoreReportViewState()
{
    if (!m_model)
        return;
    if (m_reportColumns.isEmpty())
        initReportViewState();
    int total = 0;
    for (const ReportColumn& entry : std::as_const(m_reportColumns))
        total += entry.second;
    const bool tracking = m_resizeTracking;
    m_resizeTracking = false;
    qCDebug(lcVideoView, "restoreReportViewState:");
    const int width = viewport()->width();
    int given = 0;
    for (int i = 0; i < m_reportColumns.size(); ++i) {
        const ReportColumn& entry = m_reportColumns.at(i);
        if (entry.first < 0 || entry.first >= m_header->count())
            continue;
        const int visual = m_header->visualIndex(entry.first);
        if (visual != i)
            m_header->moveSection(visual, i);
        int size = 0;
        if (i == m_reportColumns.size() - 1)
            size = width - given;
        else if (total > 0)
            size = int(double(entry.second) * double(width) / double(total));
        size = qMax(size, entry.second);
        given += size;
        m_header->resizeSection(entry.first, size);
        qCDebug(lcVideoView, "%d: %d,%d", i, entry.first, size);
    }
    m_resizeTracking = tracking;
}

void MvVideoView::hideProfileColumn()
{
    m_useProfileDelegate = false;
}

// ---- Selection ----------------------------------------------------------------------------

void MvVideoView::selectItem(const QModelIndex& index)
{
    if (!selectionModel() || !m_model)
        return;
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect
                                        | QItemSelectionModel::Rows);
}

void MvVideoView::setCurrentItem(const QModelIndex& index)
{
    scrollTo(index, QAbstractItemView::EnsureVisible);
    selectItem(index);
}

QModelIndexList MvVideoView::selectedItems() const
{
    if (!selectionModel())
        return QModelIndexList();
    return selectionModel()->selectedRows(0);
}

QModelIndex MvVideoView::currentItem() const
{
    const QModelIndexList rows = selectedItems();
    return rows.size() == 1 ? rows.first() : QModelIndex();
}

// An item has one place in the tree, so its row stands for it; asking the selection about
// that row costs the same with ten rows selected as with ten thousand.
bool MvVideoView::isItemSelected(const QModelIndex& index) const
{
    if (!m_model || !selectionModel() || !m_model->itemByModelIndex(index))
        return false;
    return selectionModel()->isRowSelected(index.row(), index.parent());
}

bool MvVideoView::isItemVisibleGroupLastItem(const QModelIndex& index) const
{
    if (!m_model || !index.isValid())
        return false;
    QModelIndex current = index.sibling(index.row(), 0);
    if (isOpenRow(current) || !m_model->isItemLastChild(current))
        return false;
    for (;;) {
        const QModelIndex parent = current.parent();
        if (!parent.isValid())
            return false;
        if (m_model->isItemFirstLevelItem(parent))
            return true;
        current = parent;
        if (!m_model->isItemLastChild(current))
            return false;
    }
}

// Expanding everything marks rows without children as expanded too; they open no group.
bool MvVideoView::isOpenRow(const QModelIndex& index) const
{
    return isExpanded(index) && m_model->rowCount(index) > 0;
}

int MvVideoView::openItemBottomHeight() const
{
    return m_openItemBgBottomImageBorder.bottom();
}

void MvVideoView::selectionChanged(const QItemSelection& selected,
                                   const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    emit selectedItemsChanged(selectedItems());
}

// ---- Per-row actions ----------------------------------------------------------------------

bool MvVideoView::isSoleSelection(const MvVideoModelItem* item) const
{
    const QModelIndexList rows = selectedItems();
    return rows.size() == 1 && m_model->itemByModelIndex(rows.first()) == item;
}

bool MvVideoView::isProfileEditable(MvVideoModelItem* item) const
{
    return item->flags(QString::fromLatin1(Item::mvvideo_column_profile)) & Qt::ItemIsEditable;
}

void MvVideoView::selectUnlessSole(const QModelIndex& index, const MvVideoModelItem* item)
{
    if (!isSoleSelection(item))
        setCurrentIndex(index);
}

void MvVideoView::scheduleTrigger(void (MvVideoView::*signal)())
{
    QTimer::singleShot(200, this, signal);
}

void MvVideoView::triggerItemPlayEvent(const QModelIndex& index)
{
    MvVideoModelItem* item = m_model ? m_model->itemByModelIndex(index) : nullptr;
    if (!item || !item->input())
        return;
    const bool sole = isSoleSelection(item);
    if (item->playState() != MvVideoModelItem::Play_Playing) {
        if (!sole)
            setCurrentIndex(index);
        scheduleTrigger(&MvVideoView::triggerCurItemPlay);
    } else if (sole) {
        emit triggerCurItemPause();
    }
}

void MvVideoView::triggerItemProfileSetting(const QModelIndex& index)
{
    MvVideoModelItem* item = m_model ? m_model->itemByModelIndex(index) : nullptr;
    if (!item || !isProfileEditable(item))
        return;
    selectUnlessSole(index, item);
    scheduleTrigger(&MvVideoView::triggerCurItemProfileSetting);
}

void MvVideoView::triggerItemDelete(const QModelIndex& index)
{
    MvVideoModelItem* item = m_model ? m_model->itemByModelIndex(index) : nullptr;
    if (!item || !m_model->isRemoveCanPerformed({index}))
        return;
    selectUnlessSole(index, item);
    scheduleTrigger(&MvVideoView::triggerCurItemDelete);
}

void MvVideoView::triggerItemMoveUp(const QModelIndex& index)
{
    MvVideoModelItem* item = m_model ? m_model->itemByModelIndex(index) : nullptr;
    if (!item || !m_model->isMoveCanPerformed(index) || m_model->isItemFirstChild(index))
        return;
    selectUnlessSole(index, item);
    scheduleTrigger(&MvVideoView::triggerCurItemMoveUp);
}

void MvVideoView::triggerItemMoveDown(const QModelIndex& index)
{
    MvVideoModelItem* item = m_model ? m_model->itemByModelIndex(index) : nullptr;
    if (!item || !m_model->isMoveCanPerformed(index) || m_model->isItemLastChild(index))
        return;
    selectUnlessSole(index, item);
    scheduleTrigger(&MvVideoView::triggerCurItemMoveDown);
}

// ---- Model notifications ------------------------------------------------------------------

void MvVideoView::onModelRowsInserted(const QModelIndex&, int, int)
{
    if (m_viewMode == ViewMode_List)
        relayoutRows();
    refreshHeaderCheckBox();
}

void MvVideoView::onModelRowsRemoved(const QModelIndex& parent, int start, int end)
{
    onModelRowsInserted(parent, start, end);
}

void MvVideoView::onModelDataChanged(const QModelIndex& topLeft, const QModelIndex&)
{
    if (!topLeft.isValid())
        refreshHeaderCheckBox();
}

// The header box shows the root's state; a change comes back through checkStateChanged, where
// checkAll or uncheckAll find every item in that state already.
void MvVideoView::refreshHeaderCheckBox()
{
    if (!m_model)
        return;
    int state = Qt::PartiallyChecked;
    if (m_model->rowCount() == 0)
        state = Qt::Unchecked;
    else if (m_model->isVirtualRootChecked())
        state = Qt::Checked;
    else if (m_model->isVirtualRootUnchecked())
        state = Qt::Unchecked;
    m_header->setCheckState(state);
    m_header->viewport()->update();
}

void MvVideoView::onHeaderCheckStateChanged(int state)
{
    if (!m_model)
        return;
    if (state == Qt::Checked)
        m_model->checkAll();
    else if (state == Qt::Unchecked)
        m_model->uncheckAll();
}

void MvVideoView::onItemCollapsed(const QModelIndex& index)
{
    if (m_viewMode == ViewMode_List && m_model && !m_model->isItemFirstLevelItem(index)
        && m_model->isItemLastChild(index))
        m_inputDelegate->emitSizeHintChanged(index);
}

void MvVideoView::onItemExpanded(const QModelIndex& index)
{
    onItemCollapsed(index);
}

void MvVideoView::onHeaderSectionResized(int, int, int)
{
    if (m_resizeTracking && m_viewMode == ViewMode_Report)
        saveReportViewState();
}

// ---- Geometry -----------------------------------------------------------------------------

// The view's own resize and its viewport's (a scroll bar coming or going) both arrive here.
void MvVideoView::resizeEvent(QResizeEvent* event)
{
    const bool tracking = m_resizeTracking;
    m_resizeTracking = false;
    QTreeView::resizeEvent(event);
    m_resizeTracking = tracking;
    if (m_viewMode == ViewMode_List)
        resizeListView();
    else if (event->size() != m_lastSize)
        restoreReportViewState();
    m_lastSize = event->size();
}

QModelIndex MvVideoView::hoverIndex() const
{
    return indexAt(viewport()->mapFromGlobal(QCursor::pos()));
}

bool MvVideoView::areIndicesOfSameRow(const QModelIndex& a, const QModelIndex& b) const
{
    if (!m_model)
        return false;
    MvVideoModelItem* item = m_model->itemByModelIndex(a);
    return item && item == m_model->itemByModelIndex(b);
}

int MvVideoView::levelForIndex(const QModelIndex& index) const
{
    if (!index.isValid())
        return -1;
    int level = 0;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        ++level;
    return rootIsDecorated() ? level + 1 : level;
}

// ---- Painting -----------------------------------------------------------------------------

void MvVideoView::paintEvent(QPaintEvent* event)
{
    if (m_viewMode == ViewMode_List) {
        QPainter painter(viewport());
        const QRect area = viewport()->rect();
        if (!m_viewBgPixmap.isNull())
            painter.drawPixmap(area, m_viewBgPixmap);
        if (!m_viewBgBrushPixmap.isNull())
            painter.fillRect(area, QBrush(m_viewBgBrushPixmap));
    }
    QTreeView::paintEvent(event);
}

QPixmap MvVideoView::rowImage(const MvSkinImageSet& set, bool selected, bool hovered,
                              bool active) const
{
    if (selected) {
        const QPixmap inactive = set.image(3);
        return !active && !inactive.isNull() ? inactive : set.image(2);
    }
    return hovered ? set.image(1) : set.image(0);
}

bool MvVideoView::isRowHovered(const QModelIndex& index, const QModelIndex& hover) const
{
    return selectionBehavior() == QAbstractItemView::SelectRows && hover.isValid()
        && hover.row() == index.row() && hover.parent() == index.parent();
}

void MvVideoView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const
{
    if (m_viewMode == ViewMode_Report || !m_model) {
        QTreeView::drawRow(painter, option, index);
        return;
    }
    const bool selected = isItemSelected(index);
    const bool hovered = isRowHovered(index, hoverIndex());
    const bool active = option.state & QStyle::State_Active;
    QRect rowRect = option.rect;
    rowRect.setWidth(qMax(rowRect.width(), viewport()->width()));
    paintListRowBackground(painter, rowRect, index, selected, hovered, active);
    QRect cellsRect = rowRect;
    if (!m_model->isItemFirstLevelItem(index) && isItemVisibleGroupLastItem(index))
        cellsRect.setBottom(rowRect.bottom() - openItemBottomHeight());
    paintListRowCells(painter, option, cellsRect, index, hovered);
}

void MvVideoView::paintListRowBackground(QPainter* painter, const QRect& rowRect,
                                         const QModelIndex& index, bool selected, bool hovered,
                                         bool active) const
{
    if (m_model->isItemFirstLevelItem(index)) {
        if (isOpenRow(index))
            paintItemBackground(painter, rowRect,
                                rowImage(m_openItemBgTopImage, selected, hovered, active),
                                m_openItemBgTopImageBorder);
        else
            paintItemBackground(painter, rowRect, rowImage(m_itemBgImage, selected, hovered, active),
                                m_itemBgImageBorder);
        return;
    }
    const int bottomHeight = openItemBottomHeight();
    const bool groupEnd = isItemVisibleGroupLastItem(index);
    QRect upper = rowRect;
    if (groupEnd)
        upper.setBottom(rowRect.bottom() - bottomHeight);
    if (m_model->isItemSecondLevelItem(index) && m_model->isItemFirstChild(index))
        paintItemBackground(painter, upper,
                            rowImage(m_firstSubItemBgImage, selected, hovered, active),
                            m_firstSubItemBgImageBorder);
    else
        paintItemBackground(painter, upper, rowImage(m_subItemBgImage, selected, hovered, active),
                            m_subItemBgImageBorder);
    if (groupEnd) {
        QRect strip = rowRect;
        strip.setTop(rowRect.bottom() - bottomHeight + 1);
        paintItemBackground(painter, strip, m_openItemBgBottomImage.image(0),
                            m_openItemBgBottomImageBorder);
    }
}

// The cells as the tree view lays them out, on the card painted before.
void MvVideoView::paintListRowCells(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QRect& rowRect, const QModelIndex& index,
                                    bool hovered) const
{
    const QModelIndex hover = hoverIndex();
    const bool active = option.state & QStyle::State_Active;
    QList<int> sections;
    for (int visual = 0; visual < m_header->count(); ++visual) {
        const int logical = m_header->logicalIndex(visual);
        if (!m_header->isSectionHidden(logical))
            sections.append(logical);
    }
    for (int place = 0; place < sections.size(); ++place) {
        const int logical = sections.at(place);
        const QModelIndex cell = m_model->index(index.row(), logical, index.parent());
        QStyleOptionViewItem cellOption = option;
        cellOption.rect = QRect(m_header->sectionViewportPosition(logical), rowRect.top(),
                                m_header->sectionSize(logical), rowRect.height());
        // The card shows the current row; a focus frame per cell would only clutter it.
        cellOption.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver
                              | QStyle::State_HasFocus);
        if (selectionModel() && selectionModel()->isSelected(cell))
            cellOption.state |= QStyle::State_Selected;
        if (hovered || cell == hover)
            cellOption.state |= QStyle::State_MouseOver;
        if (m_model->flags(cell) & Qt::ItemIsEnabled) {
            cellOption.state |= QStyle::State_Enabled;
            cellOption.palette.setCurrentColorGroup(active ? QPalette::Normal : QPalette::Inactive);
        } else {
            cellOption.state &= ~QStyle::State_Enabled;
            cellOption.palette.setCurrentColorGroup(QPalette::Disabled);
        }
        if (sections.size() == 1)
            cellOption.viewItemPosition = QStyleOptionViewItem::OnlyOne;
        else if (place == 0)
            cellOption.viewItemPosition = QStyleOptionViewItem::Beginning;
        else if (place == sections.size() - 1)
            cellOption.viewItemPosition = QStyleOptionViewItem::End;
        else
            cellOption.viewItemPosition = QStyleOptionViewItem::Middle;
        if (logical == 0) {
            const int indent = levelForIndex(index) * indentation();
            const QRect cellRect = cellOption.rect;
            QRect branches = cellRect;
            if (isRightToLeft()) {
                branches.setLeft(cellRect.right() - indent + 1);
                cellOption.rect.setRight(cellRect.right() - indent);
            } else {
                branches.setWidth(indent);
                cellOption.rect.setLeft(cellRect.left() + indent);
            }
            painter->save();
            if (cellRect.width() < indent)
                painter->setClipRect(cellRect, Qt::IntersectClip);
            drawBranches(painter, branches, index);
            painter->restore();
        }
        if (cellOption.rect.width() <= 0)
            continue;
        painter->save();
        painter->setClipRect(cellOption.rect, Qt::IntersectClip);
        itemDelegateForIndex(cell)->paint(painter, cellOption, cell);
        painter->restore();
    }
}

void MvVideoView::drawBranches(QPainter* painter, const QRect& rect,
                               const QModelIndex& index) const
{
    if (m_viewMode == ViewMode_Report || !m_model) {
        QTreeView::drawBranches(painter, rect, index);
        return;
    }
    const QModelIndex row = index.sibling(index.row(), 0);
    if (m_model->rowCount(row) == 0)
        return;
    const int side = indentation();
    QRect box = rect;
    if (isRightToLeft())
        box.setWidth(side);
    else
        box.setLeft(rect.right() - side + 1);
    const MvSkinImageSet& set = isExpanded(row) ? m_itemBranchOpenImage : m_itemBranchCloseImage;
    QPixmap image = set.image(0);
    if (isItemSelected(row))
        image = set.image(2);
    else if (isRowHovered(row, hoverIndex()))
        image = set.image(1);
    if (image.isNull())
        return;
    const QSize size = MvSkinImageLoader::logicalSize(image);
    const int shift = m_model->isItemFirstLevelItem(row) ? m_itemOffsetY : m_subItemOffsetY;
    const QPoint topLeft(box.left() + (box.width() - size.width() + 1) / 2,
                         box.top() + (box.height() - size.height() + 1) / 2 + shift);
    painter->save();
    painter->setClipRect(box, Qt::IntersectClip);
    painter->drawPixmap(topLeft, image);
    painter->restore();
}

// Nine pieces: fixed corners, edges stretched one way, the centre both ways. A negative border
// width (the unset default) counts as 0 rather than mirroring a piece.
void MvVideoView::paintItemBackground(QPainter* painter, const QRect& rect, const QPixmap& pixmap,
                                      const MvSkinBorder& border) const
{
    if (pixmap.isNull() || rect.isEmpty())
        return;
    const int l = qMax(0, border.left());
    const int t = qMax(0, border.top());
    const int r = qMax(0, border.right());
    const int b = qMax(0, border.bottom());
    const QSize logical = MvSkinImageLoader::logicalSize(pixmap);
    const int pw = logical.width();
    const int ph = logical.height();
    const int x1 = rect.left();
    const int y1 = rect.top();
    const int x2 = rect.right();
    const int y2 = rect.bottom();
    const int middleWidth = (x2 - r) - (x1 + l) + 1;
    const int middleHeight = (y2 - b) - (y1 + t) + 1;
    // Source rectangles are in the pixmap's own pixels.
    const qreal s = pixmap.devicePixelRatio();
    auto source = [s](int x, int y, int w, int h) { return QRectF(x * s, y * s, w * s, h * s); };

    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    drawPiece(painter, QRect(x1, y1, l, t), pixmap, source(0, 0, l, t));
    drawPiece(painter, QRect(x2 - r + 1, y1, r, t), pixmap, source(pw - r, 0, r, t));
    drawPiece(painter, QRect(x1, y2 - b + 1, l, b), pixmap, source(0, ph - b, l, b));
    drawPiece(painter, QRect(x2 - r + 1, y2 - b + 1, r, b), pixmap, source(pw - r, ph - b, r, b));
    drawPiece(painter, QRect(x1 + l, y1, middleWidth, t), pixmap, source(l, 0, pw - r - l, t));
    drawPiece(painter, QRect(x1, y1 + t, l, middleHeight), pixmap, source(0, t, l, ph - b - t));
    drawPiece(painter, QRect(x2 - r + 1, y1 + t, r, middleHeight), pixmap,
              source(pw - r, t, r, ph - b - t));
    drawPiece(painter, QRect(x1 + l, y2 - b + 1, middleWidth, b), pixmap,
              source(l, ph - b, pw - r - l, b));
    drawPiece(painter, QRect(x1 + l, y1 + t, middleWidth, middleHeight), pixmap,
              source(l, t, pw - r - l, ph - b - t));
    painter->restore();
}

const MvSkinBorder& MvVideoView::itemBgBorder() const
{
    return m_itemBgImageBorder;
}

const MvSkinBorder& MvVideoView::openItemBgTopBorder() const
{
    return m_openItemBgTopImageBorder;
}

const MvSkinBorder& MvVideoView::openItemBgBottomBorder() const
{
    return m_openItemBgBottomImageBorder;
}

const MvSkinBorder& MvVideoView::subItemBgBorder() const
{
    return m_subItemBgImageBorder;
}

const MvSkinBorder& MvVideoView::firstSubItemBgBorder() const
{
    return m_firstSubItemBgImageBorder;
}

// ---- Mouse, context menu and hover --------------------------------------------------------

bool MvVideoView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ContextMenu: {
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        const QModelIndex index = indexAt(menuEvent->pos());
        if (index.isValid() && !isItemSelected(index))
            selectItem(index);
        break;
    }
    case QEvent::Leave:
        // The last hovered row drops its hover images.
        if (m_hoverCell.isValid())
            updateRow(m_hoverCell);
        m_hoverCell = QPersistentModelIndex();
        break;
    default:
        break;
    }
    return QTreeView::viewportEvent(event);
}

void MvVideoView::mousePressEvent(QMouseEvent* event)
{
    QTreeView::mousePressEvent(event);
}

void MvVideoView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeView::mouseDoubleClickEvent(event);
}

void MvVideoView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_popupFocus) {
        setFocus(Qt::OtherFocusReason);
        m_popupFocus = false;
        event->accept();
        return;
    }
    updateHoverCell(hoverIndex());
    QTreeView::mouseMoveEvent(event);
}

void MvVideoView::updateHoverCell(const QModelIndex& index)
{
    const QModelIndex previous = m_hoverCell;
    if (index == previous)
        return;
    m_hoverCell = index;
    // Row cards change with the hover; moving within a row repaints only the cells with hover
    // pictures.
    const bool sameRow = previous.isValid() && index.isValid() && previous.row() == index.row()
        && previous.parent() == index.parent();
    if (!sameRow) {
        if (previous.isValid())
            updateRow(previous);
        if (index.isValid() && m_viewMode == ViewMode_List)
            updateRow(index);
    }
    for (const QModelIndex& cell : {previous, index}) {
        if (!cell.isValid() || !m_model)
            continue;
        const char* key = m_model->columnKey(cell.column());
        if (key == Item::mvvideo_column_profile || key == Item::mvvideo_column_name
            || key == Item::mvvideo_column_operation)
            update(cell);
    }
}

void MvVideoView::updateRow(const QModelIndex& index)
{
    const QRect rect = visualRect(index.sibling(index.row(), 0));
    if (rect.isValid())
        viewport()->update(QRect(0, rect.top(), viewport()->width(), rect.height()));
}

void MvVideoView::mouseReleaseEvent(QMouseEvent* event)
{
    m_rightRelease = event->button() == Qt::RightButton;
    QTreeView::mouseReleaseEvent(event);
}

void MvVideoView::profileItemEdit(const QModelIndex& idxItem)
{
    if (!m_model || !idxItem.isValid() || m_rightRelease
        || idxItem.column() != columnOf(Item::mvvideo_column_profile))
        return;
    if (indexWidget(currentIndex()))
        setFocus(Qt::OtherFocusReason);
    if (!(m_model->flags(idxItem) & Qt::ItemIsEditable))
        return;
    edit(idxItem);
    if (auto* box = qobject_cast<MvProfileBox*>(indexWidget(idxItem))) {
        box->showPopup();
        m_popupFocus = true;
    }
}

// Profile cells open from clicked(), popup included. The view's own edit of a clicked selected
// cell waits for a possible double click and, while it waits, refuses every other edit.
bool MvVideoView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (trigger == QAbstractItemView::SelectedClicked && index.isValid()
        && index.column() == columnOf(Item::mvvideo_column_profile))
        return false;
    return QTreeView::edit(index, trigger, event);
}

void MvVideoView::changeEvent(QEvent* event)
{
    QTreeView::changeEvent(event);
}

// ---- Drop ---------------------------------------------------------------------------------

void MvVideoView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void MvVideoView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void MvVideoView::dragLeaveEvent(QDragLeaveEvent*)
{
}

void MvVideoView::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    QStringList files;
    for (const QUrl& url : urls)
        files << url.toLocalFile();
    emit fileDropped(files);
}

// ---- Skin properties ----------------------------------------------------------------------

#define MV_SKIN_IMAGE_SET(name, Name) \
    QString MvVideoView::name() const { return m_##name.text(); } \
    void MvVideoView::set##Name(const QString& value) \
    { \
        m_##name.setText(value); \
        viewport()->update(); \
    }

#define MV_SKIN_BORDER(name, Name) \
    QString MvVideoView::name() const { return m_##name.text(); } \
    void MvVideoView::set##Name(const QString& value) \
    { \
        m_##name.setText(value); \
        viewport()->update(); \
    }

#define MV_SKIN_VALUE(Type, Arg, name, Name) \
    Type MvVideoView::name() const { return m_##name; } \
    void MvVideoView::set##Name(Arg value) \
    { \
        m_##name = value; \
        viewport()->update(); \
    }

#define MV_SKIN_THUMBNAIL(name, Name) \
    QString MvVideoView::name() const { return m_##name.path(); } \
    void MvVideoView::set##Name(const QString& value) \
    { \
        m_##name.setPath(value); \
        viewport()->update(); \
    } \
    QImage MvVideoView::img##Name() { return m_##name.image(); }

QString MvVideoView::viewBgImage() const
{
    return m_viewBgImage;
}

void MvVideoView::setViewBgImage(const QString& value)
{
    m_viewBgImage = value;
    m_viewBgPixmap = MvSkinImageLoader::loadPixmap(value, MvSkinImageLoader::NaturalSize);
    viewport()->update();
}

QString MvVideoView::viewBgBrush() const
{
    return m_viewBgBrush;
}

void MvVideoView::setViewBgBrush(const QString& value)
{
    m_viewBgBrush = value;
    m_viewBgBrushPixmap = MvSkinImageLoader::loadPixmap(value, MvSkinImageLoader::NaturalSize);
    viewport()->update();
}

MV_SKIN_IMAGE_SET(itemBgImage, ItemBgImage)
MV_SKIN_IMAGE_SET(openItemBgTopImage, OpenItemBgTopImage)
MV_SKIN_IMAGE_SET(openItemBgBottomImage, OpenItemBgBottomImage)
MV_SKIN_IMAGE_SET(subItemBgImage, SubItemBgImage)
MV_SKIN_IMAGE_SET(firstSubItemBgImage, FirstSubItemBgImage)
MV_SKIN_BORDER(itemBgImageBorder, ItemBgImageBorder)
MV_SKIN_BORDER(openItemBgTopImageBorder, OpenItemBgTopImageBorder)
MV_SKIN_BORDER(subItemBgImageBorder, SubItemBgImageBorder)
MV_SKIN_BORDER(firstSubItemBgImageBorder, FirstSubItemBgImageBorder)
MV_SKIN_IMAGE_SET(itemBranchOpenImage, ItemBranchOpenImage)
MV_SKIN_IMAGE_SET(itemBranchCloseImage, ItemBranchCloseImage)
MV_SKIN_VALUE(QColor, const QColor&, itemFontColor, ItemFontColor)
MV_SKIN_VALUE(QColor, const QColor&, itemFontColorH, ItemFontColorH)
MV_SKIN_VALUE(QColor, const QColor&, itemFontColorS, ItemFontColorS)
MV_SKIN_VALUE(QColor, const QColor&, itemFontColorI, ItemFontColorI)
MV_SKIN_IMAGE_SET(itemSeperatorLine, ItemSeperatorLine)
MV_SKIN_VALUE(int, int, itemOffsetY, ItemOffsetY)
MV_SKIN_VALUE(int, int, subItemOffsetY, SubItemOffsetY)
MV_SKIN_VALUE(int, int, itemSeperatorMargin, ItemSeperatorMargin)
MV_SKIN_VALUE(int, int, subItemSeperatorMargin, SubItemSeperatorMargin)
MV_SKIN_THUMBNAIL(thumbVideoImage, ThumbVideoImage)
MV_SKIN_THUMBNAIL(thumbAudioImage, ThumbAudioImage)
MV_SKIN_THUMBNAIL(thumbMergeImage, ThumbMergeImage)
MV_SKIN_THUMBNAIL(thumbTrimImage, ThumbTrimImage)
MV_SKIN_THUMBNAIL(thumbTrimMergeImage, ThumbTrimMergeImage)
MV_SKIN_THUMBNAIL(thumbDVDImage, ThumbDVDImage)
MV_SKIN_THUMBNAIL(thumbBDImage, ThumbBDImage)
MV_SKIN_THUMBNAIL(thumbCueImage, ThumbCueImage)
MV_SKIN_THUMBNAIL(thumbChapterImage, ThumbChapterImage)
MV_SKIN_THUMBNAIL(thumbVideoImageSmall, ThumbVideoImageSmall)
MV_SKIN_THUMBNAIL(thumbAudioImageSmall, ThumbAudioImageSmall)
MV_SKIN_THUMBNAIL(thumbMergeImageSmall, ThumbMergeImageSmall)
MV_SKIN_THUMBNAIL(thumbTrimImageSmall, ThumbTrimImageSmall)
MV_SKIN_THUMBNAIL(thumbTrimMergeImageSmall, ThumbTrimMergeImageSmall)
MV_SKIN_THUMBNAIL(thumbDVDImageSmall, ThumbDVDImageSmall)
MV_SKIN_THUMBNAIL(thumbBDImageSmall, ThumbBDImageSmall)
MV_SKIN_THUMBNAIL(thumbCueImageSmall, ThumbCueImageSmall)
MV_SKIN_THUMBNAIL(thumbChapterImageSmall, ThumbChapterImageSmall)
MV_SKIN_THUMBNAIL(thumbOutput2DImage, ThumbOutput2DImage)
MV_SKIN_THUMBNAIL(thumbOutput2DImageSmall, ThumbOutput2DImageSmall)
MV_SKIN_THUMBNAIL(thumbOutput3DImage, ThumbOutput3DImage)
MV_SKIN_THUMBNAIL(thumbOutput3DImageSmall, ThumbOutput3DImageSmall)
MV_SKIN_THUMBNAIL(thumbOutputAudioImage, ThumbOutputAudioImage)
MV_SKIN_THUMBNAIL(thumbOutputAudioImageSmall, ThumbOutputAudioImageSmall)
MV_SKIN_IMAGE_SET(listItemPlayImage, ListItemPlayImage)
MV_SKIN_IMAGE_SET(reportItemPlayImage, ReportItemPlayImage)
MV_SKIN_IMAGE_SET(listItemPauseImage, ListItemPauseImage)
MV_SKIN_IMAGE_SET(reportItemPauseImage, ReportItemPauseImage)
MV_SKIN_IMAGE_SET(itemProfileSettingImage, ItemProfileSettingImage)
MV_SKIN_IMAGE_SET(itemDeleteImage, ItemDeleteImage)
MV_SKIN_IMAGE_SET(itemMoveUpImage, ItemMoveUpImage)
MV_SKIN_IMAGE_SET(itemMoveDownImage, ItemMoveDownImage)
MV_SKIN_IMAGE_SET(itemCheckboxImage, ItemCheckboxImage)
MV_SKIN_VALUE(QColor, const QColor&, reportItemFontColor, ReportItemFontColor)
MV_SKIN_VALUE(QColor, const QColor&, reportItemFontColorH, ReportItemFontColorH)
MV_SKIN_VALUE(QColor, const QColor&, reportItemFontColorS, ReportItemFontColorS)
MV_SKIN_VALUE(QColor, const QColor&, reportItemFontColorI, ReportItemFontColorI)
MV_SKIN_VALUE(QColor, const QColor&, profileFontColor, ProfileFontColor)
MV_SKIN_VALUE(QColor, const QColor&, profileFontColorI, ProfileFontColorI)

#undef MV_SKIN_IMAGE_SET
#undef MV_SKIN_BORDER
#undef MV_SKIN_VALUE
#undef MV_SKIN_THUMBNAIL

// The closing strip's height sets the height of the last row of every open group.
QString MvVideoView::openItemBgBottomImageBorder() const
{
    return m_openItemBgBottomImageBorder.text();
}

void MvVideoView::setOpenItemBgBottomImageBorder(const QString& value)
{
    const int before = openItemBottomHeight();
    m_openItemBgBottomImageBorder.setText(value);
    if (m_model && openItemBottomHeight() != before)
        relayoutRows();
    viewport()->update();
}

// ---- Loaded skin images -------------------------------------------------------------------

QPixmap MvVideoView::imgItemSeperatorLine() const { return m_itemSeperatorLine.image(0); }
QPixmap MvVideoView::imgItemSeperatorLineH() const { return m_itemSeperatorLine.image(1); }
QPixmap MvVideoView::imgItemSeperatorLineS() const { return m_itemSeperatorLine.image(2); }
QPixmap MvVideoView::imgListItemPlayImage() const { return m_listItemPlayImage.image(0); }
QPixmap MvVideoView::imgListItemPlayImageH() const { return m_listItemPlayImage.image(1); }
QPixmap MvVideoView::imgReportItemPlayImage() const { return m_reportItemPlayImage.image(0); }
QPixmap MvVideoView::imgReportItemPlayImageH() const { return m_reportItemPlayImage.image(1); }
QPixmap MvVideoView::imgListItemPauseImage() const { return m_listItemPauseImage.image(0); }
QPixmap MvVideoView::imgListItemPauseImageH() const { return m_listItemPauseImage.image(1); }
QPixmap MvVideoView::imgReportItemPauseImage() const { return m_reportItemPauseImage.image(0); }
QPixmap MvVideoView::imgReportItemPauseImageH() const { return m_reportItemPauseImage.image(1); }
QPixmap MvVideoView::imgProfileSettingImage() const { return m_itemProfileSettingImage.image(0); }
QPixmap MvVideoView::imgProfileSettingImageH() const { return m_itemProfileSettingImage.image(1); }
QPixmap MvVideoView::imgDeleteImage() const { return m_itemDeleteImage.image(0); }
QPixmap MvVideoView::imgDeleteImageH() const { return m_itemDeleteImage.image(1); }
QPixmap MvVideoView::imgMoveUpImage() const { return m_itemMoveUpImage.image(0); }
QPixmap MvVideoView::imgMoveUpImageH() const { return m_itemMoveUpImage.image(1); }
QPixmap MvVideoView::imgMoveUpImageD() const { return m_itemMoveUpImage.image(2); }
QPixmap MvVideoView::imgMoveDownImage() const { return m_itemMoveDownImage.image(0); }
QPixmap MvVideoView::imgMoveDownImageH() const { return m_itemMoveDownImage.image(1); }
QPixmap MvVideoView::imgMoveDownImageD() const { return m_itemMoveDownImage.image(2); }
QPixmap MvVideoView::imgCheckedImage() const { return m_itemCheckboxImage.image(0); }
QPixmap MvVideoView::imgCheckedImageU() const { return m_itemCheckboxImage.image(1); }
QPixmap MvVideoView::imgCheckedImageP() const { return m_itemCheckboxImage.image(2); }
