#ifndef MVVIDEOVIEWLAYOUT_P_H
#define MVVIDEOVIEWLAYOUT_P_H

#include "view/mvvideoview.h"

#include <QList>
#include <QPair>
#include <QScopedValueRollback>
#include <QSize>

// The task view's columns: which are shown and in what order in each mode, the list mode's
// computed widths, and the report mode's widths as the user left them (kept for the life of the
// view, never written to settings).
class MvVideoViewLayout
{
public:
    explicit MvVideoViewLayout(MvVideoView* view);

    // Shows, hides, orders and sizes the sections for the mode; without a model only the
    // header's visibility changes.
    void applyMode(MvVideoView::ViewMode mode);
    void resizeListColumns();
    void initReportColumns();
    // Only in report mode: a hidden section keeps no width.
    void saveReportColumns();
    void restoreReportColumns();

    // A user resize of a column in report mode is remembered at once; the view's own moves and
    // resizes are not.
    void onSectionResized();
    // After the base resize handling: list widths always, report widths when the size changed.
    void onViewResized(const QSize& size);
    // Section changes made while the returned guard lives are the view's own.
    [[nodiscard]] QScopedValueRollback<bool> quietly();

private:
    using ReportColumn = QPair<int, int>;

    int columnOf(const char* key) const;
    void setSectionsVisible(const char* const* keys, bool visible);
    void moveSectionsToFront(const char* const* keys);
    void resizeSectionQuietly(int logicalIndex, int size);

    MvVideoView* m_view;
    QList<ReportColumn> m_reportColumns;
    bool m_resizeTracking = true;
    QSize m_lastSize = QSize(0, 0);
};

#endif // MVVIDEOVIEWLAYOUT_P_H
