/*
 * Draws and edits the profile cell of a video row. Painting finds the row's profile through
 * profileOf, then draws a bare panel or the plain cell, and adds a painted combo box when the cell
 * is hot and editable. A real MvProfileBox takes the place of that painting during editing, sized
 * by the same rules so that the two line up. A picked profile reaches the item either from the
 * box's change signal or from setModelData, and both end in applyProfile. The signal carries no
 * row, so setEditorData has to record the edited item first.
 */
#include "view/mvvideoitemprofiledelegate.h"

#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "view/mvvideoview.h"
#include "view/mvvideoviewskin.h"

#include "profiles/mvprofilebox.h"
#include "profiles/mvprofilemodel.h"
#include "profiles/mvprofilemodelitem.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionComboBox>

namespace {

QStyle* styleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

QSize iconSize(const QIcon& icon)
{
    // Only the first size the icon lists is used. An icon that lists none gives an invalid QSize,
    // which drawIconCentred takes as nothing to draw.
    const QList<QSize> sizes = icon.availableSizes();
    return sizes.isEmpty() ? QSize() : sizes.first();
}

// An icon at its own size in the middle of a rectangle.
void drawIconCentred(QPainter* painter, const QIcon& icon, const QRect& rect)
{
    const QSize size = iconSize(icon);
    if (size.isEmpty())
        return;
    // The icon keeps its own size, with no scaling to the rectangle: a 32x32 icon in a 100x48 area
    // at the origin lands at x 34 and y 8, and a larger one sticks out on all sides.
    QRect target(QPoint(0, 0), size);
    target.moveCenter(rect.center());
    icon.paint(painter, target);
}

const QString profileKey()
{
    return QString::fromLatin1(MvVideoModelItem::mvvideo_column_profile);
}

} // namespace

MvVideoItemProfileDelegate::MvVideoItemProfileDelegate(QObject* parent)
    : MvVideoItemDelegate(parent)
    , m_box(new MvProfileBox())
{
    // This box has no parent and is never shown here. It lends its size hint to comboHeight and
    // serves as the widget that styles are given in paintCombo.
    m_box->setObjectName(QStringLiteral("mvProfileMeasureBox"));
}

MvVideoItemProfileDelegate::~MvVideoItemProfileDelegate()
{
    // A widget can only have another widget as parent, so the delegate, a plain QObject, has to
    // delete the box itself.
    delete m_box;
}

MvProfileModelItem* MvVideoItemProfileDelegate::profileOf(MvVideoModelItem* item) const
{
    MvVideoModel* model = videoModel();
    MvProfileModel* profiles = model ? model->profileModel() : nullptr;
    if (!item || !profiles)
        return nullptr;
    const QModelIndex index = item->profileIndex();
    if (!index.isValid())
        return nullptr;
    // The internal id of the stored index is the key for the lookup. Entries of another kind than
    // Kind_Profile count as no profile, so callers need only a null check.
    MvProfileModelItem* profile = profiles->modelItemByModelIndexID(index.internalId());
    return profile && profile->itemType() == MvProfileModelItem::Kind_Profile ? profile : nullptr;
}

QPalette MvVideoItemProfileDelegate::profilePalette(const QPalette& base) const
{
    QPalette palette = base;
    const MvVideoViewSkin* look = skin();
    if (!look)
        return palette;
    // Text and HighlightedText get the same colour, so selecting the row doesn't change the text.
    // The disabled group keeps the base colours, and without a skin the base palette comes back
    // unchanged.
    const QColor active = look->colour(MvVideoViewSkin::ProfileFont);
    const QColor inactive = look->colour(MvVideoViewSkin::ProfileFontI);
    palette.setColor(QPalette::Active, QPalette::Text, active);
    palette.setColor(QPalette::Active, QPalette::HighlightedText, active);
    palette.setColor(QPalette::Inactive, QPalette::Text, inactive);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, inactive);
    return palette;
}

int MvVideoItemProfileDelegate::comboHeight() const
{
    return isListMode() ? zoomed(48) : m_box->sizeHint().height();
}

void MvVideoItemProfileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    MvVideoModelItem* item = itemOf(index);
    if (!item) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    MvProfileModelItem* profile = profileOf(item);
    const bool hot = isHot(option);
    if (isListMode()) {
        paintPanel(painter, option, index, true);
        if (!hot && profile)
            drawIconCentred(painter, profile->iconLarge(),
                            option.rect.translated(0, offsetY(index)));
    } else if (hot) {
        paintPanel(painter, option, index, false);
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }
    if (hot && (item->flags(profileKey()) & Qt::ItemIsEditable))
        paintCombo(painter, option, index, profile);
}

void MvVideoItemProfileDelegate::paintPanel(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex& index, bool clearHighlight) const
{
    QStyleOptionViewItem panel = option;
    initStyleOption(&panel, index);
    if (clearHighlight)
        panel.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver);
    // These must go after initStyleOption, which fills them from the model. What is left is the
    // cell's panel, over which the caller draws its own icon or combo.
    panel.features &= ~(QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasDisplay);
    panel.icon = QIcon();
    panel.text.clear();
    styleOf(option)->drawControl(QStyle::CE_ItemViewItem, &panel, painter, option.widget);
}

void MvVideoItemProfileDelegate::paintCombo(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex& index,
                                            MvProfileModelItem* profile) const
{
    QStyle* style = styleOf(option);
    QStyleOptionComboBox combo;
    combo.state = option.state;
    combo.direction = option.direction;
    combo.editable = false;
    combo.frame = true;
    combo.subControls = QStyle::SC_ComboBoxFrame | QStyle::SC_ComboBoxEditField
        | QStyle::SC_ComboBoxArrow;
    if (profile) {
        combo.currentIcon = profile->icon();
        combo.currentText = profile->name();
        combo.iconSize = iconSize(combo.currentIcon);
    }
    combo.palette = profilePalette(option.palette);
    combo.fontMetrics = option.fontMetrics;
    const int height = comboHeight();
    const QRect& cell = option.rect;
    // A cell at top 100 with height 88 puts a 48 pixel combo at 120. A combo taller than its cell
    // gets a negative offset and overhangs evenly.
    combo.rect = QRect(cell.left(), cell.top() + (cell.height() - height) / 2, cell.width(), height);
    // The style works the arrow out from combo.rect, so the rectangle has to be set first. Later
    // only the arrow's width is needed, which the list mode shift doesn't alter.
    const QRect arrow =
        style->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxArrow, m_box);
    const QPoint cursor = cursorPos();
    if (arrow.contains(cursor))
        combo.activeSubControls = QStyle::SC_ComboBoxArrow;
    // The state was copied from the row, so a selected row would light up its combo wherever the
    // cursor is. Here the highlight depends on the cursor alone.
    if (combo.rect.contains(cursor))
        combo.state |= QStyle::State_Selected | QStyle::State_MouseOver;
    else
        combo.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver);
    const bool list = isListMode();
    if (list)
        combo.rect.translate(0, offsetY(index));

    painter->save();
    style->drawComplexControl(QStyle::CC_ComboBox, &combo, painter, m_box);
    if (!list) {
        style->drawControl(QStyle::CE_ComboBoxLabel, &combo, painter, m_box);
    } else if (profile) {
        QRect iconArea = combo.rect;
        // List mode draws the large icon instead of the label with name and small icon. It is
        // centred in what the arrow leaves free: with a right edge of 199 and an arrow 20 wide,
        // the area ends at 179.
        iconArea.setRight(combo.rect.right() - arrow.width());
        drawIconCentred(painter, profile->iconLarge(), iconArea);
    }
    painter->restore();
}

QWidget* MvVideoItemProfileDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                  const QModelIndex&) const
{
    auto* box = new MvProfileBox(parent);
    box->setObjectName(QStringLiteral("mvProfileEditorBox"));
    box->setPalette(profilePalette(box->palette()));
    box->setShowMode(isListMode() ? MvProfileBox::ShowMode_Card : MvProfileBox::ShowMode_Compact);
    connect(box, &MvProfileBox::currentItemIndexChanged, this,
            &MvVideoItemProfileDelegate::onProfileItemChanged);
    return box;
}

void MvVideoItemProfileDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = qobject_cast<MvProfileBox*>(editor);
    MvVideoModelItem* item = itemOf(index);
    if (!box || !item)
        return;
    // One delegate serves all rows, so this is the row whose editor was filled last. It is set
    // before the box gets its model, so a change signalled meanwhile finds the right item. The
    // QPointer turns null if the item is deleted.
    m_editedItem = item;
    box->setProfileModel(videoModel()->profileModel(), item->profileIndex());
}

void MvVideoItemProfileDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                              const QModelIndex& index) const
{
    auto* box = qobject_cast<MvProfileBox*>(editor);
    MvVideoModelItem* item = itemOf(index);
    if (box && item)
        applyProfile(item, box->currentItemIndex());
}

void MvVideoItemProfileDelegate::onProfileItemChanged(const QModelIndex& idxProfile)
{
    if (m_editedItem)
        applyProfile(m_editedItem, idxProfile);
}

void MvVideoItemProfileDelegate::applyProfile(MvVideoModelItem* item,
                                              const QModelIndex& idxProfile)
{
    // A pick is applied at once and may be committed again when the editor closes; the second call
    // stops here.
    if (idxProfile == item->profileIndex())
        return;
    QString message;
    item->setProfileIndex(idxProfile, nullptr, false, false, message);
}

void MvVideoItemProfileDelegate::updateEditorGeometry(QWidget* editor,
                                                      const QStyleOptionViewItem& option,
                                                      const QModelIndex& index) const
{
    auto* box = qobject_cast<MvProfileBox*>(editor);
    if (!box)
        return;
    const bool list = isListMode();
    const int mode = list ? MvProfileBox::ShowMode_Card : MvProfileBox::ShowMode_Compact;
    // The mode can change while the editor is open. It is brought up to date before the size hint
    // is read for the compact height.
    if (box->showMode() != mode)
        box->setShowMode(mode);
    const QRect cell = withoutClosingStrip(option.rect, index);
    const int height = list ? zoomed(48) : box->sizeHint().height();
    const int top = cell.top() + (cell.height() - height) / 2 + offsetY(index);
    box->setGeometry(cell.left(), top, cell.width(), height);
}
