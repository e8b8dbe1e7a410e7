/*
 * Paints a three-state box and its title into one header section, on top of what QHeaderView draws
 * there, and flips the box when it is clicked. A press inside the box sets m_pressed; a release
 * inside it goes through setCheckState, which repaints and emits checkStateChanged. Nothing here
 * touches an item, so checking the rows is up to whoever receives that signal. Size hint,
 * painting, hover and clicks all take the box from checkBoxRect, so they agree on where it is.
 */
#include "view/mvcheckboxheaderview.h"

#include "model/mvvideomodel.h"
#include "view/mvvideoview.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

MvCheckBoxHeaderView::MvCheckBoxHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
    setAttribute(Qt::WA_MouseTracking);
}

MvCheckBoxHeaderView::~MvCheckBoxHeaderView() = default;

void MvCheckBoxHeaderView::setVideoView(MvVideoView* view)
{
    // The header borrows this pointer and never deletes it. Null is allowed: the title is then not
    // drawn and a partial state uses the style's mark.
    m_view = view;
}

MvVideoView* MvCheckBoxHeaderView::videoView() const
{
    return m_view;
}

void MvCheckBoxHeaderView::setCheckSection(int logicalIndex)
{
    if (logicalIndex == m_checkSection)
        return;
    m_checkSection = logicalIndex;
    // A header's sections are painted on its viewport, so that is the widget to repaint.
    viewport()->update();
}

int MvCheckBoxHeaderView::checkSection() const
{
    return m_checkSection;
}

// Clicks and outside callers both end up here. The early return keeps an unchanged state from
// being signalled, so a receiver that writes the same state back does not start a loop.
void MvCheckBoxHeaderView::setCheckState(int state)
{
    if (state == m_checkState)
        return;
    m_checkState = state;
    viewport()->update();
    emit checkStateChanged(state);
}

int MvCheckBoxHeaderView::checkState() const
{
    return m_checkState;
}

QColor MvCheckBoxHeaderView::sectionFontColor() const
{
    return m_sectionFontColor;
}

void MvCheckBoxHeaderView::setSectionFontColor(const QColor& color)
{
    m_sectionFontColor = color;
    viewport()->update();
}

// Asks the style where the indicator goes. A style that puts it flush with the section's left edge
// gets it moved in by the focus margin plus one: with a margin of 2, a section starting at 100 has
// its box at 103.
QRect MvCheckBoxHeaderView::checkBoxRect(const QRect& sectionRect) const
{
    QStyleOptionButton option;
    option.rect = sectionRect;
    QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    if (box.left() == sectionRect.left())
        box.translate(style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1, 0);
    return box;
}

// Leaves the same gap on both sides of a box that was moved in. With a 13 pixel box and a margin
// of 2 this is 13 + 4 + 2 = 19: 3 before the box, 13 for it, 3 after it.
int MvCheckBoxHeaderView::checkAreaWidth(const QRect& sectionRect) const
{
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this);
    return checkBoxRect(sectionRect).width() + 2 * margin + 2;
}

QSize MvCheckBoxHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (logicalIndex == m_checkSection)
        size.rwidth() += checkAreaWidth(QRect(QPoint(0, 0), size));
    return size;
}

void MvCheckBoxHeaderView::paintSection(QPainter* painter, const QRect& rect,
                                        int logicalIndex) const
{
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (logicalIndex != m_checkSection)
        return;
    painter->save();
    // Keeps the box and a long title out of the neighbouring sections when this one is narrow,
    // without widening a clip already set.
    painter->setClipRect(rect, Qt::IntersectClip);
    paintCheckBox(painter, rect);
    paintCheckTitle(painter, rect, logicalIndex);
    painter->restore();
}

void MvCheckBoxHeaderView::paintCheckBox(QPainter* painter, const QRect& sectionRect) const
{
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = checkBoxRect(sectionRect);
    // Replaces the state from initFrom, which describes the whole header: the box must light up
    // only when the cursor is over the box itself.
    option.state = QStyle::State_Enabled;
    if (isActiveWindow())
        option.state |= QStyle::State_Active;
    if (option.rect.contains(cursorPos())) {
        option.state |= QStyle::State_MouseOver;
        if (m_pressed)
            option.state |= QStyle::State_Sunken;
    }
    if (m_checkState == Qt::PartiallyChecked) {
        option.state |= QStyle::State_NoChange;
        const QPixmap partial = m_view ? m_view->skin().image(MvVideoViewSkin::ItemCheckbox,
                                                              MvVideoViewSkin::PartiallyChecked)
                                       : QPixmap();
        if (!partial.isNull()) {
            QRect target(QPoint(0, 0), MvSkinImageLoader::logicalSize(partial));
            // The picture keeps its own logical size and is only centred on the box, so it may be
            // larger or smaller than the style's indicator.
            target.moveCenter(option.rect.center());
            painter->drawPixmap(target, partial);
            return;
        }
        // Without a skin picture the style's own "no change" mark keeps the state visible.
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, this);
        return;
    }
    option.state |= m_checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, this);
}

void MvCheckBoxHeaderView::paintCheckTitle(QPainter* painter, const QRect& sectionRect,
                                           int logicalIndex) const
{
    MvVideoModel* model = m_view ? m_view->mvVideoModel() : nullptr;
    if (!model)
        return;
    const QString title = model->headerName(logicalIndex);
    const int alignment =
        model->headerData(logicalIndex, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
    QRect textRect = sectionRect;
    textRect.setLeft(sectionRect.left() + checkAreaWidth(sectionRect));
    painter->setPen(m_sectionFontColor);
    painter->drawText(textRect, alignment, title);
}

// Must hold before checkSectionRect is used. The range test comes first because the section is -1
// until one is set.
bool MvCheckBoxHeaderView::isCheckSectionShown() const
{
    return m_checkSection >= 0 && m_checkSection < count() && !isSectionHidden(m_checkSection)
        && sectionPosition(m_checkSection) != -1;
}

QRect MvCheckBoxHeaderView::checkSectionRect() const
{
    // The viewport position already includes scrolling, so the result can be compared directly
    // with mouse event positions.
    return QRect(sectionViewportPosition(m_checkSection), 0, sectionSize(m_checkSection),
                 viewport()->height());
}

QPoint MvCheckBoxHeaderView::cursorPos() const
{
    return viewport()->mapFromGlobal(QCursor::pos());
}

void MvCheckBoxHeaderView::mousePressEvent(QMouseEvent* event)
{
    if (isCheckSectionShown()
        && checkBoxRect(checkSectionRect()).contains(event->position().toPoint()))
        m_pressed = true;
    QHeaderView::mousePressEvent(event);
}

void MvCheckBoxHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pressed && isCheckSectionShown()
        && checkBoxRect(checkSectionRect()).contains(event->position().toPoint()))
        setCheckState(m_checkState == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    // Cleared wherever the button was released, so a press that was dragged off the box cannot
    // complete a later click.
    m_pressed = false;
    QHeaderView::mouseReleaseEvent(event);
}
