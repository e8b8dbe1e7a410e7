#ifndef MVVIDEOITEMDELEGATE_H
#define MVVIDEOITEMDELEGATE_H

#include "model/mvvideoeditorglobal.h"

#include <QColor>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>
#include <QStyledItemDelegate>

class MvVideoModel;
class MvVideoModelItem;
class MvVideoView;
class MvVideoViewSkin;

// The base of the task view's column delegates: the view they paint for, its skin, and what
// they share in reading its mode.
class MVVIDEOEDITOR_EXPORT MvVideoItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit MvVideoItemDelegate(QObject* parent = nullptr);
    ~MvVideoItemDelegate() override;

    void setVideoView(MvVideoView* view);
    MvVideoView* videoView() const;

protected:
    MvVideoModel* videoModel() const;
    // The view's skin; none without a view.
    const MvVideoViewSkin* skin() const;
    MvVideoModelItem* itemOf(const QModelIndex& index) const;
    bool isListMode() const;
    // The vertical shift of a row's content in list mode (0 in report mode).
    int offsetY(const QModelIndex& index) const;
    // A list-mode option whose bottom leaves out the closing strip of an open group.
    QStyleOptionViewItem editorOption(const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const;
    // The cell without the closing strip under the last row of an open group, in list mode.
    QRect withoutClosingStrip(const QRect& cell, const QModelIndex& index) const;
    QPoint cursorPos() const;
    QColor listTextColor(const QStyleOptionViewItem& option) const;
    QColor reportTextColor(const QStyleOptionViewItem& option) const;

    static bool isHot(const QStyleOptionViewItem& option);
    static double zoom();
    static int zoomed(double size);
    static QString itemText(MvVideoModelItem* item, const char* key);
    // Each line elided in the middle to the rectangle's width; empty lines that may be left out
    // are dropped before joining.
    static void drawTextLines(QPainter* painter, const QStyleOptionViewItem& option,
                              const QRect& rect, const QStringList& lines, const QColor& color,
                              bool dropEmptyFirstLine);

private:
    QPointer<MvVideoView> m_view;
};

#endif // MVVIDEOITEMDELEGATE_H
