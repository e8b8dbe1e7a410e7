#ifndef MVCHECKBOXHEADERVIEW_H
#define MVCHECKBOXHEADERVIEW_H

#include "model/mvvideoeditorglobal.h"

#include <QColor>
#include <QHeaderView>

class MvVideoView;

// The task view's header: a tri-state check box in front of one section's title, which checks
// or unchecks every item.
class MVVIDEOEDITOR_EXPORT MvCheckBoxHeaderView : public QHeaderView
{
    Q_OBJECT
    Q_PROPERTY(QColor sectionFontColor READ sectionFontColor WRITE setSectionFontColor)

public:
    explicit MvCheckBoxHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~MvCheckBoxHeaderView() override;

    void setVideoView(MvVideoView* view);
    MvVideoView* videoView() const;

    void setCheckSection(int logicalIndex);
    int checkSection() const;
    void setCheckState(int state);
    int checkState() const;

    QColor sectionFontColor() const;
    void setSectionFontColor(const QColor& color);

    // Where the box sits in a section, and the width it takes from the title.
    QRect checkBoxRect(const QRect& sectionRect) const;
    int checkAreaWidth(const QRect& sectionRect) const;

signals:
    void checkStateChanged(int state);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool isCheckSectionShown() const;
    QRect checkSectionRect() const;
    QPoint cursorPos() const;
    void paintCheckBox(QPainter* painter, const QRect& sectionRect) const;
    void paintCheckTitle(QPainter* painter, const QRect& sectionRect, int logicalIndex) const;

    int m_checkState = Qt::Unchecked;
    int m_checkSection = -1;
    bool m_pressed = false;
    MvVideoView* m_view = nullptr;
    QColor m_sectionFontColor = QColor(0, 0, 0, 255);
};

#endif // MVCHECKBOXHEADERVIEW_H
