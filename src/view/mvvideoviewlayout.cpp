/*
 * Arranges the tree view's header sections for its two modes. List mode fixes the column order and
 * computes the widths from the viewport, while report mode replays the column and width pairs kept
 * in m_reportColumns and refills that list when a section is resized. Columns are looked up by
 * key, and those the model lacks are skipped. The code's own header changes run under a guard that
 * switches m_resizeTracking off, so that they are not saved as widths the user chose.
 */
#include "view/mvvideoviewlayout_p.h"

#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"

#include "framework/joresourcemgr.h"

#include <QHeaderView>
#include <QLoggingCategory>

// The category starts at info level, so the qCDebug() lines below print only once logging rules
// enable debug output for it.
Q_LOGGING_CATEGORY(lcVideoView, "mv.view", QtInfoMsg)

namespace {

using Item = MvVideoModelItem;

// Each key list ends with nullptr, which is what stops the loops that walk it.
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

// Report mode's first layout: minimum widths and proportions of the viewport width.
struct ReportDefault
{
    const char* key;
    // Serves as a share and, in restoreReportColumns(), also as the least width in pixels. The
    // weights add up to 57, so a viewport of 1140 gives 20 pixels per unit and the columns get
    // 400, 120, 320, 240 and 60.
    int weight;
};
const ReportDefault kReportDefaults[] = {{Item::mvvideo_column_name, 20},
                                         {Item::mvvideo_column_trimmed_length, 6},
                                         {Item::mvvideo_column_profile, 16},
                                         {Item::mvvideo_column_output, 12},
                                         {Item::mvvideo_column_3dflags, 3}};

} // namespace

MvVideoViewLayout::MvVideoViewLayout(MvVideoView* view)
    : m_view(view)
{
}

// The guard puts back the value it found, not true: inside an outer guard the inner one restores
// false, and tracking resumes only when the outermost ends. It must be held in a named variable,
// because a temporary would end at once.
QScopedValueRollback<bool> MvVideoViewLayout::quietly()
{
    return QScopedValueRollback<bool>(m_resizeTracking, false);
}

int MvVideoViewLayout::columnOf(const char* key) const
{
    MvVideoModel* model = m_view->mvVideoModel();
    return model ? model->keyColumn(key) : -1;
}

void MvVideoViewLayout::applyMode(MvVideoView::ViewMode mode)
{
    // Held to the end of the function, so hiding and moving sections is covered as well as the
    // resizing, which takes its own guard.
    const auto quiet = quietly();
    m_view->header()->setVisible(mode == MvVideoView::ViewMode_Report);
    if (!m_view->mvVideoModel())
        return;
    if (mode == MvVideoView::ViewMode_List) {
        setSectionsVisible(kListModeHidden, false);
        setSectionsVisible(kListModeShown, true);
        moveSectionsToFront(kListModeOrder);
        resizeListColumns();
    } else {
        setSectionsVisible(kReportModeHidden, false);
        setSectionsVisible(kReportModeShown, true);
        restoreReportColumns();
    }
}

void MvVideoViewLayout::setSectionsVisible(const char* const* keys, bool visible)
{
    for (; *keys; ++keys) {
        const int column = columnOf(*keys);
        if (column != -1)
            m_view->setColumnHidden(column, !visible);
    }
}

// Fills the positions from left to right, so a move does not disturb those already filled. A
// missing column leaves its position to whichever section ends up there.
void MvVideoViewLayout::moveSectionsToFront(const char* const* keys)
{
    QHeaderView* header = m_view->header();
    for (int position = 0; keys[position]; ++position) {
        const int column = columnOf(keys[position]);
        if (column == -1)
            continue;
        const int visual = header->visualIndex(column);
        if (visual != position)
            header->moveSection(visual, position);
    }
}

void MvVideoViewLayout::resizeSectionQuietly(int logicalIndex, int size)
{
    if (logicalIndex == -1)
        return;
    const auto quiet = quietly();
    m_view->header()->resizeSection(logicalIndex, qMax(0, size));
}

// Three columns get fixed widths scaled by the zoom; output takes half of what remains after a
// reserve for the name column, and name takes the rest. With zoom 1, indentation 20 and a viewport
// of 800, the fixed ones are 50, 82 and 36, output is (800 - 145 - 168) / 2 = 243 and name is 389.
// In a very narrow viewport output turns negative and is clamped to 0 when applied.
void MvVideoViewLayout::resizeListColumns()
{
    if (!m_view->mvVideoModel())
        return;
    const double z = JoResourceMgr::getZoomDPI();
    const int width = m_view->viewport()->width();
    const int typeWidth = int(40 * z + 10);
    const int profileWidth = int(72 * z + 10);
    const int operationWidth = int(16 * z + 20);
    const int outputWidth = (width - int(m_view->indentation() + 125 * z) - operationWidth
                             - profileWidth - typeWidth)
        / 2;
    const int nameWidth = width - outputWidth - operationWidth - profileWidth - typeWidth;
    resizeSectionQuietly(columnOf(Item::mvvideo_column_3dflags), typeWidth);
    resizeSectionQuietly(columnOf(Item::mvvideo_column_profile), profileWidth);
    resizeSectionQuietly(columnOf(Item::mvvideo_column_operation), operationWidth);
    resizeSectionQuietly(columnOf(Item::mvvideo_column_output), outputWidth);
    resizeSectionQuietly(columnOf(Item::mvvideo_column_name), nameWidth);
}

// Appends without clearing, so it expects an empty list. A key the model lacks is stored as column
// -1: its weight still counts in the total, but restoreReportColumns() skips the entry.
void MvVideoViewLayout::initReportColumns()
{
    for (const ReportDefault& entry : kReportDefaults)
        m_reportColumns.append(ReportColumn(columnOf(entry.key), entry.weight));
}

// Hidden sections are left out wherever the user dragged them: only shown columns have a
// width worth keeping.
void MvVideoViewLayout::saveReportColumns()
{
    if (m_view->viewMode() != MvVideoView::ViewMode_Report || !m_view->mvVideoModel())
        return;
    const QHeaderView* header = m_view->header();
    // The list is rebuilt whole in visual order, so an entry's index is also the column's place
    // among the shown ones.
    m_reportColumns.clear();
    qCDebug(lcVideoView, "saveReportViewState:");
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (header->isSectionHidden(logical))
            continue;
        const int size = header->sectionSize(logical);
        qCDebug(lcVideoView, "%d: %d,%d", int(m_reportColumns.size()), logical, size);
        m_reportColumns.append(ReportColumn(logical, size));
    }
}

void MvVideoViewLayout::restoreReportColumns()
{
    if (!m_view->mvVideoModel())
        return;
    if (m_reportColumns.isEmpty())
        initReportColumns();
    int total = 0;
    for (const ReportColumn& entry : std::as_const(m_reportColumns))
        total += entry.second;
    // Needed for the loop itself too: with tracking on, a resize reported to onSectionResized()
    // would clear the list being read here.
    const auto quiet = quietly();
    QHeaderView* header = m_view->header();
    qCDebug(lcVideoView, "restoreReportViewState:");
    const int width = m_view->viewport()->width();
    int given = 0;
    for (int i = 0; i < m_reportColumns.size(); ++i) {
        const ReportColumn& entry = m_reportColumns.at(i);
        if (entry.first < 0 || entry.first >= header->count())
            continue;
        const int visual = header->visualIndex(entry.first);
        if (visual != i)
            header->moveSection(visual, i);
        int size = 0;
        // The last column takes what is left, which also absorbs the pixels lost to rounding down.
        if (i == m_reportColumns.size() - 1)
            size = width - given;
        else if (total > 0)
            size = int(double(entry.second) * double(width) / double(total));
        // A stored width is a floor, so columns grow with the viewport but never shrink below it.
        // Stored widths 300 and 200 become 600 and 400 in a viewport of 1000, but stay 300 and 200
        // in one of 400, where they overflow it.
        size = qMax(size, entry.second);
        given += size;
        header->resizeSection(entry.first, size);
        qCDebug(lcVideoView, "%d: %d,%d", i, entry.first, size);
    }
}

void MvVideoViewLayout::onSectionResized()
{
    if (m_resizeTracking && m_view->viewMode() == MvVideoView::ViewMode_Report)
        saveReportColumns();
}

// In report mode a repeated event at the same size must not restore, because that would stretch
// the columns to fill the viewport again after the user had narrowed one.
void MvVideoViewLayout::onViewResized(const QSize& size)
{
    if (m_view->viewMode() == MvVideoView::ViewMode_List)
        resizeListColumns();
    else if (size != m_lastSize)
        restoreReportColumns();
    m_lastSize = size;
}
