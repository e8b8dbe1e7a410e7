#ifndef MVTRIMPIECEWIDGET_H
#define MVTRIMPIECEWIDGET_H

#include "model/mvvideoeditorglobal.h"

#include <QFrame>
#include <QImage>
#include <QString>
#include <QTime>

namespace Ui {
class MvTrimPieceWidget;
}

// One segment row of the trim dialog: a thumbnail, the segment's name, its start, end and
// length (plain labels, or time editors while the row is current) and a bar showing the part of
// the source it covers. Times are milliseconds, so that a cut lands on any frame; the segment
// is [start, end).
//
// The editors keep minimum length <= end - start, 0 <= start and end <= source duration: a value
// out of bounds is pulled back to the nearest allowed one. trimStartChanged and trimEndChanged go
// out only when the user changed the start or end in the editors; a length change moves the end,
// so it is reported as trimEndChanged. The setters called from code send nothing and check
// nothing: the caller passes values within the bounds.
class MVVIDEOEDITOR_EXPORT MvTrimPieceWidget : public QFrame
{
    Q_OBJECT

public:
    explicit MvTrimPieceWidget(QWidget* parent = nullptr);
    ~MvTrimPieceWidget() override;

    void setupPiece(const QString& name, int sourceDuration, int trimStart, int trimEnd,
                    int minLength, const QString& origin = QString());
    void setPieceName(const QString& name);
    QString pieceName() const;
    void setPieceSelected(bool selected);
    bool isPieceSelected() const;
    // real: the picture is a frame of the segment, not a placeholder.
    void setPieceThumbnail(const QImage& image, bool real);

    int trimStart() const;
    int trimEnd() const;
    int trimLength() const;
    int sourceDuration() const;
    int minLength() const;
    QImage thumbnail() const;
    bool isRealThumbnail() const;
    // The name of the edited trim's segment the row was made from; empty for a row made here.
    QString origin() const;

    // Times as the rows show them, "hh:mm:ss.zzz".
    static QString timeText(int milliseconds);
    static QTime timeOf(int milliseconds);
    static int millisecondsOf(const QTime& time);

public slots:
    void onTrimStartChanged(int value);
    void onTrimEndChanged(int value);

signals:
    void trimStartChanged(int value);
    void trimEndChanged(int value);
    void itemClicked(MvTrimPieceWidget* pItem);

protected slots:
    void onTimeTrimStartChanged(QTime tmNew);
    void onTimeTrimEndChanged(QTime tmNew);
    void onTimeTrimDurationChanged(QTime tmNew);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateStartDisplay();
    void updateEndDisplay();
    void updateDurationDisplay();

    Ui::MvTrimPieceWidget* ui;
    int m_sourceDuration = 0;
    int m_trimStart = 0;
    int m_trimEnd = 0;
    int m_minLength = 0;
    bool m_realThumbnail = false;
    bool m_selected = false;
    QImage m_thumbnail;
    QString m_origin;
};

#endif // MVTRIMPIECEWIDGET_H
