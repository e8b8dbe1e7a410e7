/*
 * Keeps a vertical stack of segment rows in a scroll area. The row order lives twice, in m_pieces
 * for the queries and in the box layout for the placing, so inserting, removing and moving change
 * both at the same index. A click on a row arrives through its itemClicked signal and ends in
 * setCurrentPiece, which swaps the highlight, announces the new row and scrolls to it. Names
 * follow positions: removing, moving and createPieceAfter renumber at the end, while insertPiece
 * leaves that to its caller.
 */
#include "editing/mvtrimpiecelistview.h"

#include "editing/mvtrimpiecewidget.h"

#include <QFrame>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

MvTrimPieceListView::MvTrimPieceListView(QWidget* parent)
    : QScrollArea(parent)
    , m_content(new QFrame(this))
    , m_layout(new QVBoxLayout(m_content))
{
    m_content->setObjectName(QStringLiteral("smsListContent"));
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setAutoFillBackground(false);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // The stretch stays the last layout item, because rows go in at an index of at most
    // pieceCount(). It takes up the spare height, so a few rows sit at the top instead of
    // spreading out.
    m_layout->addStretch();
    setWidget(m_content);
    setWidgetResizable(true);
}

MvTrimPieceListView::~MvTrimPieceListView()
{
    m_current = nullptr;
    m_moved = nullptr;
    while (!m_pieces.isEmpty()) {
        MvTrimPieceWidget* row = m_pieces.takeLast();
        m_layout->removeWidget(row);
        delete row;
    }
    delete m_content;
}

int MvTrimPieceListView::pieceCount() const
{
    return int(m_pieces.size());
}

MvTrimPieceWidget* MvTrimPieceListView::pieceAt(int index) const
{
    return index >= 0 && index < m_pieces.size() ? m_pieces.at(index) : nullptr;
}

int MvTrimPieceListView::indexOfPiece(const MvTrimPieceWidget* piece) const
{
    return piece ? int(m_pieces.indexOf(const_cast<MvTrimPieceWidget*>(piece))) : -1;
}

bool MvTrimPieceListView::containsPiece(const MvTrimPieceWidget* piece) const
{
    return indexOfPiece(piece) >= 0;
}

bool MvTrimPieceListView::containsCookie(const void* cookie) const
{
    for (const MvTrimPieceWidget* row : m_pieces) {
        if (static_cast<const void*>(row) == cookie)
            return true;
    }
    return false;
}

MvTrimPieceWidget* MvTrimPieceListView::currentPiece() const
{
    return m_current;
}

int MvTrimPieceListView::totalDuration() const
{
    // Rows of [0, 4000) and [10000, 12500) give 4000 + 2500 = 6500 milliseconds; overlapping rows
    // count twice.
    int total = 0;
    for (const MvTrimPieceWidget* row : m_pieces)
        total += row->trimEnd() - row->trimStart();
    return total;
}

void MvTrimPieceListView::renumberPieces()
{
    for (int i = 0; i < m_pieces.size(); ++i)
        m_pieces.at(i)->setPieceName(tr("Segment %1").arg(i + 1));
}

MvTrimPieceWidget* MvTrimPieceListView::addPiece(int sourceDuration, int trimStart, int trimEnd,
                                                 int minLength, const QString& origin)
{
    return insertPiece(pieceCount(), tr("Segment %1").arg(pieceCount() + 1), sourceDuration,
                       trimStart, trimEnd, minLength, origin);
}

MvTrimPieceWidget* MvTrimPieceListView::insertPiece(int index, const QString& name,
                                                    int sourceDuration, int trimStart,
                                                    int trimEnd, int minLength,
                                                    const QString& origin)
{
    // With three rows, -1 becomes 0 and 9 becomes 3, which appends. The bound also keeps the new
    // row ahead of the layout's stretch.
    index = qBound(0, index, pieceCount());
    auto* row = new MvTrimPieceWidget(m_content);
    row->setupPiece(name, sourceDuration, trimStart, trimEnd, minLength, origin);
    connect(row, &MvTrimPieceWidget::itemClicked, this, &MvTrimPieceListView::procItemClicked);
    m_layout->insertWidget(index, row);
    m_pieces.insert(index, row);
    row->show();
    return row;
}

MvTrimPieceWidget* MvTrimPieceListView::createPieceAfter(MvTrimPieceWidget* row,
                                                         int sourceDuration, int trimStart,
                                                         int trimEnd, int minLength,
                                                         const QString& origin)
{
    // A row at position 1 puts the new one at 2 and pushes the later rows down. The name is left
    // empty since renumbering sets it.
    const int position = indexOfPiece(row);
    const int index = position >= 0 ? position + 1 : 0;
    MvTrimPieceWidget* created = insertPiece(index, QString(), sourceDuration, trimStart, trimEnd,
                                             minLength, origin);
    renumberPieces();
    return created;
}

bool MvTrimPieceListView::removePiece(MvTrimPieceWidget* row, bool selectNeighbour)
{
    const int index = indexOfPiece(row);
    if (index < 0)
        return false;
    // The neighbour is looked up while the indexes still hold; it stays null only when the row was
    // the sole one.
    MvTrimPieceWidget* neighbour = pieceAt(index + 1);
    if (!neighbour)
        neighbour = pieceAt(index - 1);
    m_layout->removeWidget(row);
    m_pieces.removeAt(index);
    if (m_moved == row)
        m_moved = nullptr;
    // The row has left the list but must still exist here: if it is the current one,
    // setCurrentPiece switches off its highlight first.
    if (selectNeighbour)
        setCurrentPiece(neighbour);
    else if (m_current == row)
        setCurrentPiece(nullptr);
    delete row;
    renumberPieces();
    return true;
}

bool MvTrimPieceListView::movePieceUp(MvTrimPieceWidget* row)
{
    return movePiece(row, -1);
}

bool MvTrimPieceListView::movePieceDown(MvTrimPieceWidget* row)
{
    return movePiece(row, 1);
}

bool MvTrimPieceListView::movePiece(MvTrimPieceWidget* row, int offset)
{
    const int index = indexOfPiece(row);
    // Moving the top row up gives target -1. An unlisted row moved down gives -1 + 1 = 0, a valid
    // target, so index needs its own test.
    const int target = index + offset;
    if (index < 0 || target < 0 || target >= pieceCount())
        return false;
    m_layout->removeWidget(row);
    m_pieces.removeAt(index);
    // With the row taken out first, target is its final index in both directions: moving A down in
    // A B C leaves B C, and inserting at 1 gives B A C.
    m_layout->insertWidget(target, row);
    m_pieces.insert(target, row);
    m_moved = row;
    QTimer::singleShot(1, this, &MvTrimPieceListView::procEnsureMoveItemVisible);
    renumberPieces();
    return true;
}

void MvTrimPieceListView::procEnsureMoveItemVisible()
{
    if (!m_moved)
        return;
    MvTrimPieceWidget* row = m_moved;
    // After several quick moves the first timer to fire scrolls to the last row moved, and the
    // remaining ones find nothing to do.
    m_moved = nullptr;
    ensurePieceVisible(row);
}

void MvTrimPieceListView::procItemClicked(MvTrimPieceWidget* pItem)
{
    setCurrentPiece(pItem);
}

// Re-setting the style sheet makes the application's style sheet evaluate its rules on the
// "currentSel" property again, which is how the current row is drawn differently.
void MvTrimPieceListView::markCurrent(MvTrimPieceWidget* row, bool current)
{
    row->setPieceSelected(current);
    row->setProperty("currentSel", current ? QStringLiteral("1") : QString());
    row->update();
    setStyleSheet(QStringLiteral("foo{}"));
}

void MvTrimPieceListView::setCurrentPiece(MvTrimPieceWidget* row)
{
    if (row == m_current)
        return;
    // A row from elsewhere would be current without being shown or owned here.
    if (row && !containsPiece(row))
        return;
    if (m_current)
        markCurrent(m_current, false);
    m_current = row;
    if (m_current)
        markCurrent(m_current, true);
    emit currentItemChanged(m_current);
    // The pointer is read again because a slot connected to the signal may have changed the
    // current row.
    if (m_current)
        ensurePieceVisible(m_current);
}

void MvTrimPieceListView::ensurePieceVisible(MvTrimPieceWidget* row)
{
    if (!containsPiece(row))
        return;
    // The row's y counts from the top of the content, whose own y is negative when scrolled.
    // Scrolled by 100, a row at 80 starts at -20 and is brought down. In a view 200 high, a row at
    // 280 with height 40 ends at 219, past 199, so its height is passed as the margin to show all
    // of it.
    const int y = row->y();
    const int h = row->height();
    const int offset = m_content->y();
    const int viewHeight = viewport()->height();
    if (offset + y < 0)
        ensureVisible(row->x(), y, 0, 0);
    else if (offset + y + h - 1 > viewHeight - 1)
        ensureVisible(row->x(), y, 0, h);
}
