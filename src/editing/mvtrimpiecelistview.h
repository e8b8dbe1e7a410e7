#ifndef MVTRIMPIECELISTVIEW_H
#define MVTRIMPIECELISTVIEW_H

#include "model/mvvideoeditorglobal.h"

#include <QList>
#include <QString>
#include <QScrollArea>

class MvTrimPieceWidget;
class QFrame;
class QVBoxLayout;

// The segment rows of the trim dialog in playing order, named by position ("Segment n"), with
// one current row that is shown selected and kept in view. The list owns its rows. Operations
// given a null row or one that is not in the list do nothing and answer false, -1 or null.
class MVVIDEOEDITOR_EXPORT MvTrimPieceListView : public QScrollArea
{
    Q_OBJECT

public:
    explicit MvTrimPieceListView(QWidget* parent = nullptr);
    ~MvTrimPieceListView() override;

    int pieceCount() const;
    MvTrimPieceWidget* pieceAt(int index) const;
    int indexOfPiece(const MvTrimPieceWidget* piece) const;
    bool containsPiece(const MvTrimPieceWidget* piece) const;
    // The address may be a row that has gone: it is only compared, never followed.
    bool containsCookie(const void* cookie) const;
    MvTrimPieceWidget* currentPiece() const;
    // Sum of end - start over the rows.
    int totalDuration() const;

    void renumberPieces();
    // Appends a row named after the new count; the others keep their names.
    MvTrimPieceWidget* addPiece(int sourceDuration, int trimStart, int trimEnd, int minLength,
                                const QString& origin = QString());
    // The current row does not change.
    MvTrimPieceWidget* insertPiece(int index, const QString& name, int sourceDuration,
                                   int trimStart, int trimEnd, int minLength,
                                   const QString& origin = QString());
    // After row (at the top when row is null or not listed), then every row is renumbered.
    MvTrimPieceWidget* createPieceAfter(MvTrimPieceWidget* row, int sourceDuration, int trimStart,
                                        int trimEnd, int minLength,
                                        const QString& origin = QString());
    // selectNeighbour: the next row (the previous one for the last row) becomes current, and
    // currentItemChanged goes out while the removed row still exists. Whatever the flag, the
    // list keeps no pointer to the removed row: a removed current row without a neighbour to
    // take its place leaves no current row (currentItemChanged(nullptr)).
    bool removePiece(MvTrimPieceWidget* row, bool selectNeighbour);
    bool movePieceUp(MvTrimPieceWidget* row);
    bool movePieceDown(MvTrimPieceWidget* row);
    void setCurrentPiece(MvTrimPieceWidget* row);
    void ensurePieceVisible(MvTrimPieceWidget* row);

public slots:
    void procItemClicked(MvTrimPieceWidget* pItem);
    // Scrolls the row just moved into view once the layout has placed it.
    void procEnsureMoveItemVisible();

signals:
    void currentItemChanged(MvTrimPieceWidget* pItem);

private:
    bool movePiece(MvTrimPieceWidget* row, int offset);
    void markCurrent(MvTrimPieceWidget* row, bool current);

    QFrame* m_content;
    QVBoxLayout* m_layout;
    QList<MvTrimPieceWidget*> m_pieces;
    MvTrimPieceWidget* m_current = nullptr;
    MvTrimPieceWidget* m_moved = nullptr;
};

#endif // MVTRIMPIECELISTVIEW_H
