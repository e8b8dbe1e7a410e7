/*
 * Runs a tree of videos that is painted as cards in list mode and as an ordinary tree in report
 * mode. The view holds the model, the mode and the skin values; it leaves column widths to the
 * layout helper, card drawing to the painter helper, and mouse, edit and drop handling to the
 * input helper. Setting a model chooses its columns first, then finds the delegates' columns by
 * key. Model signals return as delayed layouts, repaints narrowed to the rows on screen, or a new
 * header check state, and a change of that box goes back to the model. Skin setters write to one
 * shared skin and repaint.
 */
#include "view/mvvideoview.h"

#include "view/mvcheckboxheaderview.h"
#include "view/mvvideoitem3dflagsdelegate.h"
#include "view/mvvideoiteminputdelegate.h"
#include "view/mvvideoitemoperationdelegate.h"
#include "view/mvvideoitemoutputdelegate.h"
#include "view/mvvideoitemprofiledelegate.h"
#include "view/mvvideoviewinput_p.h"
#include "view/mvvideoviewlayout_p.h"
#include "view/mvvideoviewpainter_p.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QResizeEvent>

namespace {

using Item = MvVideoModelItem;
using Skin = MvVideoViewSkin;

// The columns the view asks the model for, in this order.
const char* const kShownColumns[] = {Item::mvvideo_column_name, Item::mvvideo_column_duration,
                                     Item::mvvideo_column_trimmed_length,
                                     Item::mvvideo_column_profile, Item::mvvideo_column_operation,
                                     Item::mvvideo_column_output, Item::mvvideo_column_3dflags,
                                     nullptr};

} // namespace

// The three helpers receive the view's pointer before the header and the delegates below exist, so
// their constructors cannot reach for either.
MvVideoView::MvVideoView(QWidget* parent)
    : QTreeView(parent)
    , m_layout(std::make_unique<MvVideoViewLayout>(this))
    , m_painter(std::make_unique<MvVideoViewPainter>(this))
    , m_input(std::make_unique<MvVideoViewInput>(this))
{
    m_header = new MvCheckBoxHeaderView(Qt::Horizontal, this);
    m_header->setObjectName(QStringLiteral("mvCheckBoxHeaderView"));
    m_header->setVideoView(this);
    setHeader(m_header);

    // The delegates are children of the view and die with it; setItemDelegateForColumn takes no
    // ownership, so the parent argument is what frees them, even one that is never installed.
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
    // selectedItems relies on whole-row selection: selectedRows reports only rows that are
    // selected in all their columns.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setRootIsDecorated(true);
    setAllColumnsShowFocus(true);
    // These triggers only propose an edit; each one still passes through edit(), where the input
    // helper may refuse it.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    setAttribute(Qt::WA_MouseTracking);
    // Hover images follow the cursor without a button held: the viewport gets the moves.
    viewport()->setMouseTracking(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // With stretching on, the header would resize the last column by itself and compete with the
    // widths the layout helper sets.
    m_header->setStretchLastSection(false);

    // A single click on an unselected row starts no edit under the triggers above, so clicks are
    // passed on separately for the profile column's editor.
    connect(this, &QAbstractItemView::clicked, this, &MvVideoView::profileItemEdit);
    connect(m_header, &QHeaderView::sectionResized, this, &MvVideoView::onHeaderSectionResized);
    connect(m_header, &MvCheckBoxHeaderView::checkStateChanged, this,
            &MvVideoView::onHeaderCheckStateChanged);
    connect(this, &QTreeView::collapsed, this, &MvVideoView::onItemCollapsed);
    connect(this, &QTreeView::expanded, this, &MvVideoView::onItemExpanded);
    // The view starts in list mode, so setViewMode would find nothing to change.
    changeShowViewMode(ViewMode_List);
}

// Defaulted here rather than in the class, because unique_ptr needs the complete helper types to
// delete them, and this file includes their private headers.
MvVideoView::~MvVideoView() = default;

// ---- Model --------------------------------------------------------------------------------

void MvVideoView::setModel(QAbstractItemModel* model)
{
    // A null model or one of another class leaves the present model in place, and setting the same
    // model again does nothing, so the connections below are never made twice.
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
        // This signal and destroyed are connected to lambdas, which cannot be named in a
        // disconnect; the null slot drops every connection from the signal to this view instead.
        disconnect(m_model, &QAbstractItemModel::headerDataChanged, this, nullptr);
        disconnect(m_model, &QObject::destroyed, this, nullptr);
    }
    // Stored before the base call, so that an override reached while the tree switches models
    // already sees the new one.
    m_model = videoModel;
    QTreeView::setModel(videoModel);
    // The model's header changes carry the root's check state, which the header box shows; no
    // row's layout follows them, so the item view's own answer, a layout of every row, is
    // left out (check all cost twice as much with it at 100,000 rows).
    disconnect(videoModel, SIGNAL(headerDataChanged(Qt::Orientation, int, int)), this,
               SLOT(_q_headerDataChanged()));
    // Qt calls slots in the order they were connected. These come after the tree's own, made in
    // the base setModel, so the tree has taken in a change before the handlers here run.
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
    // Clearing the pointer sends the methods that test m_model down their empty paths, such as -1
    // from columnOf.
    connect(videoModel, &QObject::destroyed, this, [this]() { m_model = nullptr; });

    // The steps below look columns up by key, so the shown columns have to be chosen before
    // delegates and check section are placed.
    videoModel->setShownColumns(kShownColumns);
    installDelegates();
    m_header->setCheckSection(columnOf(Item::mvvideo_column_name));
    // The constructor applied the mode while there was no model and so no columns to arrange; the
    // same mode is applied again now that they exist, which setViewMode would skip as no change.
    changeShowViewMode(m_viewMode);
    refreshHeaderCheckBox();
}

MvVideoModel* MvVideoView::mvVideoModel() const
{
    return m_model;
}

// Needs m_model, which setModel has set by the time it calls this. Clearing every column first
// removes delegates left from an earlier model whose columns stood elsewhere. Columns not named in
// the list, such as the duration, keep the tree's general delegate.
void MvVideoView::installDelegates()
{
    for (int column = 0; column < m_model->columnCount(); ++column)
        setItemDelegateForColumn(column, nullptr);
    // Installing the input delegate connects its sizeHintChanged to a queued doItemsLayout
    // already; a second connection would lay every row out twice per notice.
    const QList<QPair<const char*, MvVideoItemDelegate*>> delegates = {
        {Item::mvvideo_column_name, m_inputDelegate},
        {Item::mvvideo_column_profile, m_useProfileDelegate ? m_profileDelegate : nullptr},
        {Item::mvvideo_column_operation, m_operationDelegate},
        {Item::mvvideo_column_output, m_outputDelegate},
        {Item::mvvideo_column_3dflags, m_3dFlagsDelegate}};
    for (const auto& entry : delegates) {
        const int column = columnOf(entry.first);
        // A column of -1 means the model does not show that key; a null delegate means the profile
        // delegate was turned off. Either way the entry is skipped.
        if (column != -1 && entry.second)
            setItemDelegateForColumn(column, entry.second);
    }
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
    // Report columns are saved while they still have their report widths; once the next call has
    // applied the other mode, they could no longer be read back. Going from report to list saves
    // first, going from list to report saves nothing.
    if (m_viewMode == ViewMode_Report)
        saveReportViewState();
    changeShowViewMode(mode);
    // Recorded only after the layout has applied the mode, so viewMode() still answers the old one
    // during changeShowViewMode. It has to be set before the rows are measured again, as their
    // heights depend on it.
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

// Applies a mode without comparing or recording it, so the constructor and setModel can use it for
// the mode already in force. Changing the recorded mode is left to setViewMode.
void MvVideoView::changeShowViewMode(ViewMode mode)
{
    m_layout->applyMode(mode);
    viewport()->update();
}

void MvVideoView::resizeListView()
{
    m_layout->resizeListColumns();
}

void MvVideoView::initReportViewState()
{
    m_layout->initReportColumns();
}

void MvVideoView::saveReportViewState()
{
    m_layout->saveReportColumns();
}

void MvVideoView::restoreReportViewState()
{
    m_layout->restoreReportColumns();
}

void MvVideoView::hideProfileColumn()
{
    // Read only in installDelegates, so it counts from the next new model onwards; a model already
    // set keeps its profile delegate. Call it before setModel to have the column use the tree's
    // general delegate from the start.
    m_useProfileDelegate = false;
}

void MvVideoView::onHeaderSectionResized(int, int, int)
{
    m_layout->onSectionResized();
}

// The view's own resize and its viewport's (a scroll bar coming or going) both arrive here.
void MvVideoView::resizeEvent(QResizeEvent* event)
{
    {
        // The layout's guard lives only inside these braces: it covers section changes the base
        // class causes while resizing, and has ended when onViewResized acts on the new size.
        const auto quiet = m_layout->quietly();
        QTreeView::resizeEvent(event);
    }
    m_layout->onViewResized(event->size());
}

// ---- Selection and rows -------------------------------------------------------------------

void MvVideoView::selectItem(const QModelIndex& index)
{
    if (!selectionModel() || !m_model)
        return;
    // Replaces the selection with this one row but leaves Qt's own current index, and with it the
    // keyboard position, where it was.
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect
                                        | QItemSelectionModel::Rows);
}

void MvVideoView::setCurrentItem(const QModelIndex& index)
{
    // scrollTo also expands collapsed parents, so the row is on show by the time it is selected.
    scrollTo(index, QAbstractItemView::EnsureVisible);
    selectItem(index);
}

QModelIndexList MvVideoView::selectedItems() const
{
    if (!selectionModel())
        return QModelIndexList();
    // Gives one index per row, in column 0, in the selection's order, which need not be top to
    // bottom.
    return selectionModel()->selectedRows(0);
}

// Current means the only selected row here, not the tree's currentIndex(): with no row or with two
// rows selected the answer is an invalid index.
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

// Tells whether a row is the bottom visible row of a first-level item's open group, by climbing
// while each ancestor is a last child. Say first-level A has last child B, and B is open with last
// child C. C is a last child, its parent B is not first level, B is a last child too, and its
// parent A is first level: true. B itself is open, so false. If B had a sibling below it, C would
// answer false as well.
bool MvVideoView::isItemVisibleGroupLastItem(const QModelIndex& index) const
{
    if (!m_model || !index.isValid())
        return false;
    // Children and the expanded state belong to column 0, so an index from another column is moved
    // there before it is tested.
    QModelIndex current = index.sibling(index.row(), 0);
    if (isOpenRow(current) || !m_model->isItemLastChild(current))
        return false;
    for (;;) {
        const QModelIndex parent = current.parent();
        // Reached by a first-level row itself, which has no parent row and so closes no group.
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
    return m_skin.openItemBottomHeight();
}

void MvVideoView::selectionChanged(const QItemSelection& selected,
                                   const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    // Carries the whole selection as it now stands, not the difference; the base call above has
    // already dealt with the changed rows.
    emit selectedItemsChanged(selectedItems());
}

QModelIndex MvVideoView::hoverIndex() const
{
    // Asks for the cursor's position at the moment of the call, not that of the last mouse event,
    // so the answer stays right after scrolling under a resting cursor.
    return indexAt(viewport()->mapFromGlobal(QCursor::pos()));
}

bool MvVideoView::areIndicesOfSameRow(const QModelIndex& a, const QModelIndex& b) const
{
    if (!m_model)
        return false;
    MvVideoModelItem* item = m_model->itemByModelIndex(a);
    // Indexes of different columns in one row lead to the same item, so items are compared. The
    // null test keeps two invalid indexes from counting as the same row.
    return item && item == m_model->itemByModelIndex(b);
}

// Counts ancestors, plus one when the root is decorated, as the constructor sets it: a top row
// gives 1, its child 2. An invalid index gives -1.
int MvVideoView::levelForIndex(const QModelIndex& index) const
{
    if (!index.isValid())
        return -1;
    int level = 0;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        ++level;
    return rootIsDecorated() ? level + 1 : level;
}

// ---- Per-row actions ----------------------------------------------------------------------

void MvVideoView::triggerItemPlayEvent(const QModelIndex& index)
{
    m_input->triggerPlay(index);
}

void MvVideoView::triggerItemProfileSetting(const QModelIndex& index)
{
    m_input->triggerProfileSetting(index);
}

void MvVideoView::triggerItemDelete(const QModelIndex& index)
{
    m_input->triggerDelete(index);
}

void MvVideoView::triggerItemMoveUp(const QModelIndex& index)
{
    m_input->triggerMoveUp(index);
}

void MvVideoView::triggerItemMoveDown(const QModelIndex& index)
{
    m_input->triggerMoveDown(index);
}

// ---- Model notifications ------------------------------------------------------------------

void MvVideoView::onModelRowsInserted(const QModelIndex&, int, int)
{
    // A new last child takes the group's closing strip from the row above it, so rows outside the
    // inserted range change height too. Report mode needs no such layout.
    if (m_viewMode == ViewMode_List)
        relayoutRows();
    refreshHeaderCheckBox();
}

void MvVideoView::onModelRowsRemoved(const QModelIndex& parent, int start, int end)
{
    // Removal can make an earlier sibling the last one, and can empty the list, so it needs the
    // same answer; the range itself is not used.
    onModelRowsInserted(parent, start, end);
}

// The tree view finds the area of a changed range row by row, each row's place counted from
// the top of the list, which costs the square of the rows for a whole-list change. Only the
// range's rows on screen need drawing again (row heights do not follow the data), so the
// range is narrowed to them first; a single row, or a view not shown (which looks for no
// area), goes on as it is.
void MvVideoView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                              const QList<int>& roles)
{
    if (!isVisible() || !topLeft.isValid() || !bottomRight.isValid()
        || bottomRight.row() == topLeft.row()) {
        QTreeView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    const QModelIndex parent = topLeft.parent();
    int first = -1;
    int last = -1;
    // A row counts as on screen while its top lies above this line, so one cut off at the bottom
    // edge is still included.
    const int bottom = viewport()->height();
    for (QModelIndex row = indexAt(QPoint(0, 0)); row.isValid() && visualRect(row).top() < bottom;
         row = indexBelow(row)) {
        // Rows of open children lie between the rows of the range, so a mismatch is passed over
        // rather than ending the walk: siblings may follow further down.
        if (row.parent() != parent || row.row() < topLeft.row() || row.row() > bottomRight.row())
            continue;
        // With rows 0 to 99,999 changed and rows 40 to 59 on screen, the walk ends with first 40
        // and last 59, and only those twenty reach the tree.
        first = first < 0 ? row.row() : qMin(first, row.row());
        last = qMax(last, row.row());
    }
    if (first < 0)
        return;
    QTreeView::dataChanged(model()->index(first, topLeft.column(), parent),
                           model()->index(last, bottomRight.column(), parent), roles);
}

// Connected to the model directly, so it gets the full range, not the one narrowed in dataChanged.
// An invalid top left names no row, and only then is the header box read again.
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
    // Tested first, so an empty list shows an unchecked box whatever the root answers. When
    // neither root test below holds, the box stays partially checked.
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
    // A partial state must change nothing: refreshHeaderCheckBox sets it for a mixed list, and
    // acting on it here would overwrite the items' own check marks.
    if (state == Qt::Checked)
        m_model->checkAll();
    else if (state == Qt::Unchecked)
        m_model->uncheckAll();
}

void MvVideoView::onItemCollapsed(const QModelIndex& index)
{
    // Opening or closing a last child moves the closing strip: closed, it can be the group's
    // bottom row; open, the strip passes to its own last descendant. First-level rows and rows
    // with a later sibling never carry the strip, so their height stays the same.
    if (m_viewMode == ViewMode_List && m_model && !m_model->isItemFirstLevelItem(index)
        && m_model->isItemLastChild(index))
        m_inputDelegate->emitSizeHintChanged(index);
}

void MvVideoView::onItemExpanded(const QModelIndex& index)
{
    onItemCollapsed(index);
}

// ---- Painting -----------------------------------------------------------------------------

// Report mode, and a view without its model, paint as the tree does.
bool MvVideoView::paintsCards() const
{
    return m_viewMode == ViewMode_List && m_model;
}

void MvVideoView::paintEvent(QPaintEvent* event)
{
    // Drawn before the base class so that the rows land on top. Only the mode is tested, so a list
    // without a model still gets its background.
    if (m_viewMode == ViewMode_List)
        m_painter->paintBackground(viewport());
    QTreeView::paintEvent(event);
}

void MvVideoView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const
{
    if (!paintsCards())
        return QTreeView::drawRow(painter, option, index);
    m_painter->drawRow(painter, option, index);
}

void MvVideoView::drawBranches(QPainter* painter, const QRect& rect,
                               const QModelIndex& index) const
{
    if (!paintsCards())
        return QTreeView::drawBranches(painter, rect, index);
    m_painter->drawBranches(painter, rect, index);
}

void MvVideoView::paintItemBackground(QPainter* painter, const QRect& rect, const QPixmap& pixmap,
                                      const MvSkinBorder& border) const
{
    MvVideoViewPainter::paintItemBackground(painter, rect, pixmap, border);
}

const MvSkinBorder& MvVideoView::itemBgBorder() const
{
    return m_skin.border(Skin::ItemBgBorder);
}

const MvSkinBorder& MvVideoView::openItemBgTopBorder() const
{
    return m_skin.border(Skin::OpenItemBgTopBorder);
}

const MvSkinBorder& MvVideoView::openItemBgBottomBorder() const
{
    return m_skin.border(Skin::OpenItemBgBottomBorder);
}

const MvSkinBorder& MvVideoView::subItemBgBorder() const
{
    return m_skin.border(Skin::SubItemBgBorder);
}

const MvSkinBorder& MvVideoView::firstSubItemBgBorder() const
{
    return m_skin.border(Skin::FirstSubItemBgBorder);
}

// ---- Input --------------------------------------------------------------------------------

bool MvVideoView::viewportEvent(QEvent* event)
{
    // The helper sees the event first but cannot stop it; the tree handles it in any case and its
    // answer is returned.
    m_input->viewportEvent(event);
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
    // A move the helper claims does not reach the tree, which then neither extends a selection nor
    // starts a drag from it.
    if (!m_input->mouseMoved(event))
        QTreeView::mouseMoveEvent(event);
}

void MvVideoView::mouseReleaseEvent(QMouseEvent* event)
{
    // The base release emits clicked, which leads to profileItemEdit, so the helper has dealt with
    // the release before any editor opens from it.
    m_input->mouseReleased(event);
    QTreeView::mouseReleaseEvent(event);
}

void MvVideoView::profileItemEdit(const QModelIndex& idxItem)
{
    m_input->profileItemEdit(idxItem);
}

// Qt brings every start of editing through this overload, the edit(index) slot included, so a
// refusal here holds for all of them. False means no editor was opened.
bool MvVideoView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (m_input->refusesEdit(index, trigger))
        return false;
    return QTreeView::edit(index, trigger, event);
}

void MvVideoView::changeEvent(QEvent* event)
{
    QTreeView::changeEvent(event);
}

void MvVideoView::dragEnterEvent(QDragEnterEvent* event)
{
    // The base class is not called for enter, move or drop, so the tree's own drop indicator and
    // the model's drop handling take no part; files leave only through fileDropped.
    MvVideoViewInput::acceptUrls(event);
}

void MvVideoView::dragMoveEvent(QDragMoveEvent* event)
{
    MvVideoViewInput::acceptUrls(event);
}

// Left empty because enter and move never start the base class's drag state, so there is nothing
// to reset.
void MvVideoView::dragLeaveEvent(QDragLeaveEvent*)
{
}

void MvVideoView::dropEvent(QDropEvent* event)
{
    const QStringList files = MvVideoViewInput::droppedFiles(event);
    if (!files.isEmpty())
        emit fileDropped(files);
}

// ---- Skin properties ----------------------------------------------------------------------

const MvVideoViewSkin& MvVideoView::skin() const
{
    return m_skin;
}

// Repaints without measuring rows again. A setter whose value changes a row's height has to call
// relayoutRows itself, as setOpenItemBgBottomImageBorder does.
void MvVideoView::skinChanged()
{
    viewport()->update();
}

// Each property reads and writes one skin value by its name there; every change repaints.
#define MV_SKIN_PROPERTY(Type, Arg, read, write, name, Name, id) \
    Type MvVideoView::name() const { return m_skin.read(Skin::id); } \
    void MvVideoView::set##Name(Arg value) \
    { \
        m_skin.write(Skin::id, value); \
        skinChanged(); \
    }

// Image sets, borders and backgrounds: texts whose pictures the skin loads.
#define MV_SKIN_TEXT(name, Name, id) \
    MV_SKIN_PROPERTY(QString, const QString&, text, setText, name, Name, id)
#define MV_SKIN_COLOUR(name, Name, id) \
    MV_SKIN_PROPERTY(QColor, const QColor&, colour, setColour, name, Name, id)
#define MV_SKIN_METRIC(name, Name, id) MV_SKIN_PROPERTY(int, int, metric, setMetric, name, Name, id)
// Adds a reader for the loaded picture to the path's getter and setter: thumbVideoImage yields
// thumbVideoImage(), setThumbVideoImage() and imgThumbVideoImage().
#define MV_SKIN_THUMBNAIL(name, Name, id) \
    MV_SKIN_PROPERTY(QString, const QString&, path, setPath, name, Name, id) \
    QImage MvVideoView::img##Name() { return m_skin.image(Skin::id); }

// Read-only access to one picture of an image set: imgMoveUpImageD returns the Disabled part of
// ItemMoveUp, whose text is set through itemMoveUpImage.
#define MV_SKIN_PIXMAP(accessor, id, part) \
    QPixmap MvVideoView::accessor() const { return m_skin.image(Skin::id, Skin::part); }

// The third argument is the skin's key and often differs from the property's name, as ItemBg does
// for itemBgImage. The bottom border of open items is missing from this list because its setter,
// written out at the end, may also need a layout.
MV_SKIN_TEXT(viewBgImage, ViewBgImage, ViewBgImage)
MV_SKIN_TEXT(viewBgBrush, ViewBgBrush, ViewBgBrush)
MV_SKIN_TEXT(itemBgImage, ItemBgImage, ItemBg)
MV_SKIN_TEXT(openItemBgTopImage, OpenItemBgTopImage, OpenItemBgTop)
MV_SKIN_TEXT(openItemBgBottomImage, OpenItemBgBottomImage, OpenItemBgBottom)
MV_SKIN_TEXT(subItemBgImage, SubItemBgImage, SubItemBg)
MV_SKIN_TEXT(firstSubItemBgImage, FirstSubItemBgImage, FirstSubItemBg)
MV_SKIN_TEXT(itemBgImageBorder, ItemBgImageBorder, ItemBgBorder)
MV_SKIN_TEXT(openItemBgTopImageBorder, OpenItemBgTopImageBorder, OpenItemBgTopBorder)
MV_SKIN_TEXT(subItemBgImageBorder, SubItemBgImageBorder, SubItemBgBorder)
MV_SKIN_TEXT(firstSubItemBgImageBorder, FirstSubItemBgImageBorder, FirstSubItemBgBorder)
MV_SKIN_TEXT(itemBranchOpenImage, ItemBranchOpenImage, ItemBranchOpen)
MV_SKIN_TEXT(itemBranchCloseImage, ItemBranchCloseImage, ItemBranchClose)
MV_SKIN_COLOUR(itemFontColor, ItemFontColor, ItemFont)
MV_SKIN_COLOUR(itemFontColorH, ItemFontColorH, ItemFontH)
MV_SKIN_COLOUR(itemFontColorS, ItemFontColorS, ItemFontS)
MV_SKIN_COLOUR(itemFontColorI, ItemFontColorI, ItemFontI)
MV_SKIN_TEXT(itemSeperatorLine, ItemSeperatorLine, ItemSeperatorLine)
MV_SKIN_METRIC(itemOffsetY, ItemOffsetY, ItemOffsetY)
MV_SKIN_METRIC(subItemOffsetY, SubItemOffsetY, SubItemOffsetY)
MV_SKIN_METRIC(itemSeperatorMargin, ItemSeperatorMargin, ItemSeperatorMargin)
MV_SKIN_METRIC(subItemSeperatorMargin, SubItemSeperatorMargin, SubItemSeperatorMargin)
MV_SKIN_THUMBNAIL(thumbVideoImage, ThumbVideoImage, ThumbVideo)
MV_SKIN_THUMBNAIL(thumbAudioImage, ThumbAudioImage, ThumbAudio)
MV_SKIN_THUMBNAIL(thumbMergeImage, ThumbMergeImage, ThumbMerge)
MV_SKIN_THUMBNAIL(thumbTrimImage, ThumbTrimImage, ThumbTrim)
MV_SKIN_THUMBNAIL(thumbTrimMergeImage, ThumbTrimMergeImage, ThumbTrimMerge)
MV_SKIN_THUMBNAIL(thumbDVDImage, ThumbDVDImage, ThumbDVD)
MV_SKIN_THUMBNAIL(thumbBDImage, ThumbBDImage, ThumbBD)
MV_SKIN_THUMBNAIL(thumbCueImage, ThumbCueImage, ThumbCue)
MV_SKIN_THUMBNAIL(thumbChapterImage, ThumbChapterImage, ThumbChapter)
MV_SKIN_THUMBNAIL(thumbVideoImageSmall, ThumbVideoImageSmall, ThumbVideoSmall)
MV_SKIN_THUMBNAIL(thumbAudioImageSmall, ThumbAudioImageSmall, ThumbAudioSmall)
MV_SKIN_THUMBNAIL(thumbMergeImageSmall, ThumbMergeImageSmall, ThumbMergeSmall)
MV_SKIN_THUMBNAIL(thumbTrimImageSmall, ThumbTrimImageSmall, ThumbTrimSmall)
MV_SKIN_THUMBNAIL(thumbTrimMergeImageSmall, ThumbTrimMergeImageSmall, ThumbTrimMergeSmall)
MV_SKIN_THUMBNAIL(thumbDVDImageSmall, ThumbDVDImageSmall, ThumbDVDSmall)
MV_SKIN_THUMBNAIL(thumbBDImageSmall, ThumbBDImageSmall, ThumbBDSmall)
MV_SKIN_THUMBNAIL(thumbCueImageSmall, ThumbCueImageSmall, ThumbCueSmall)
MV_SKIN_THUMBNAIL(thumbChapterImageSmall, ThumbChapterImageSmall, ThumbChapterSmall)
MV_SKIN_THUMBNAIL(thumbOutput2DImage, ThumbOutput2DImage, ThumbOutput2D)
MV_SKIN_THUMBNAIL(thumbOutput2DImageSmall, ThumbOutput2DImageSmall, ThumbOutput2DSmall)
MV_SKIN_THUMBNAIL(thumbOutput3DImage, ThumbOutput3DImage, ThumbOutput3D)
MV_SKIN_THUMBNAIL(thumbOutput3DImageSmall, ThumbOutput3DImageSmall, ThumbOutput3DSmall)
MV_SKIN_THUMBNAIL(thumbOutputAudioImage, ThumbOutputAudioImage, ThumbOutputAudio)
MV_SKIN_THUMBNAIL(thumbOutputAudioImageSmall, ThumbOutputAudioImageSmall, ThumbOutputAudioSmall)
MV_SKIN_TEXT(listItemPlayImage, ListItemPlayImage, ListItemPlay)
MV_SKIN_TEXT(reportItemPlayImage, ReportItemPlayImage, ReportItemPlay)
MV_SKIN_TEXT(listItemPauseImage, ListItemPauseImage, ListItemPause)
MV_SKIN_TEXT(reportItemPauseImage, ReportItemPauseImage, ReportItemPause)
MV_SKIN_TEXT(itemProfileSettingImage, ItemProfileSettingImage, ItemProfileSetting)
MV_SKIN_TEXT(itemDeleteImage, ItemDeleteImage, ItemDelete)
MV_SKIN_TEXT(itemMoveUpImage, ItemMoveUpImage, ItemMoveUp)
MV_SKIN_TEXT(itemMoveDownImage, ItemMoveDownImage, ItemMoveDown)
MV_SKIN_TEXT(itemCheckboxImage, ItemCheckboxImage, ItemCheckbox)
MV_SKIN_COLOUR(reportItemFontColor, ReportItemFontColor, ReportItemFont)
MV_SKIN_COLOUR(reportItemFontColorH, ReportItemFontColorH, ReportItemFontH)
MV_SKIN_COLOUR(reportItemFontColorS, ReportItemFontColorS, ReportItemFontS)
MV_SKIN_COLOUR(reportItemFontColorI, ReportItemFontColorI, ReportItemFontI)
MV_SKIN_COLOUR(profileFontColor, ProfileFontColor, ProfileFont)
MV_SKIN_COLOUR(profileFontColorI, ProfileFontColorI, ProfileFontI)

MV_SKIN_PIXMAP(imgItemSeperatorLine, ItemSeperatorLine, Normal)
MV_SKIN_PIXMAP(imgItemSeperatorLineH, ItemSeperatorLine, Hover)
MV_SKIN_PIXMAP(imgItemSeperatorLineS, ItemSeperatorLine, Selected)
MV_SKIN_PIXMAP(imgListItemPlayImage, ListItemPlay, Normal)
MV_SKIN_PIXMAP(imgListItemPlayImageH, ListItemPlay, Hover)
MV_SKIN_PIXMAP(imgReportItemPlayImage, ReportItemPlay, Normal)
MV_SKIN_PIXMAP(imgReportItemPlayImageH, ReportItemPlay, Hover)
MV_SKIN_PIXMAP(imgListItemPauseImage, ListItemPause, Normal)
MV_SKIN_PIXMAP(imgListItemPauseImageH, ListItemPause, Hover)
MV_SKIN_PIXMAP(imgReportItemPauseImage, ReportItemPause, Normal)
MV_SKIN_PIXMAP(imgReportItemPauseImageH, ReportItemPause, Hover)
MV_SKIN_PIXMAP(imgProfileSettingImage, ItemProfileSetting, Normal)
MV_SKIN_PIXMAP(imgProfileSettingImageH, ItemProfileSetting, Hover)
MV_SKIN_PIXMAP(imgDeleteImage, ItemDelete, Normal)
MV_SKIN_PIXMAP(imgDeleteImageH, ItemDelete, Hover)
MV_SKIN_PIXMAP(imgMoveUpImage, ItemMoveUp, Normal)
MV_SKIN_PIXMAP(imgMoveUpImageH, ItemMoveUp, Hover)
MV_SKIN_PIXMAP(imgMoveUpImageD, ItemMoveUp, Disabled)
MV_SKIN_PIXMAP(imgMoveDownImage, ItemMoveDown, Normal)
MV_SKIN_PIXMAP(imgMoveDownImageH, ItemMoveDown, Hover)
MV_SKIN_PIXMAP(imgMoveDownImageD, ItemMoveDown, Disabled)
MV_SKIN_PIXMAP(imgCheckedImage, ItemCheckbox, Checked)
MV_SKIN_PIXMAP(imgCheckedImageU, ItemCheckbox, Unchecked)
MV_SKIN_PIXMAP(imgCheckedImageP, ItemCheckbox, PartiallyChecked)

#undef MV_SKIN_PROPERTY
#undef MV_SKIN_TEXT
#undef MV_SKIN_THUMBNAIL
#undef MV_SKIN_COLOUR
#undef MV_SKIN_METRIC
#undef MV_SKIN_PIXMAP

// The closing strip's height sets the height of the last row of every open group.
QString MvVideoView::openItemBgBottomImageBorder() const
{
    return m_skin.text(Skin::OpenItemBgBottomBorder);
}

void MvVideoView::setOpenItemBgBottomImageBorder(const QString& value)
{
    // The old height must be read before the new text is written. A border that leaves the height
    // alone, say 8 before and 8 after, then costs a repaint only, not a layout of every row.
    const int before = openItemBottomHeight();
    m_skin.setText(Skin::OpenItemBgBottomBorder, value);
    if (m_model && openItemBottomHeight() != before)
        relayoutRows();
    skinChanged();
}
