/*
 * Shows a two-level profile model in a combo box, which by itself steps through one level only.
 * m_current, a persistent index, records the chosen profile, and the combo box's own current index
 * follows it through showIndexInCombo(). Choices from the popup, the keys and the wheel end in
 * pickProfile(), the one place that emits currentItemIndexChanged(), while setCurrentItemIndex()
 * and model changes update the box silently. Profiles are looked up through the model, so
 * setProfileModel() has to come before a profile can be set.
 */
#include "profiles/mvprofilebox.h"

#include "profiles/mvprofileiconpainter.h"
#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTreeView>
#include <QWheelEvent>

namespace {

constexpr int kCompactIconSide = 16;
constexpr int kCardIconSide = 36;
constexpr int kCardPopupIconSide = 24;

int zoomed(int side)
{
    return qMax(1, int(side * MvProfileIconPainter::zoomFactor()));
}

} // namespace

MvProfileBox::MvProfileBox(QWidget* parent)
    : QComboBox(parent)
{
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("profileTreeView"));
    m_tree->header()->hide();
    m_tree->setRootIsDecorated(false);
    // The user cannot fold or unfold a group, so the code itself has to open them with expandAll()
    // after the model changes.
    m_tree->setItemsExpandable(false);
    m_tree->setExpandsOnDoubleClick(false);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setView(m_tree);

    // The width allows for 16 characters and an icon, so a long profile name does not widen the
    // box.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(16);
    connect(this, qOverload<int>(&QComboBox::activated), this, &MvProfileBox::onActivated);
    applyShowMode();
}

MvProfileBox::~MvProfileBox() = default;

void MvProfileBox::setProfileModel(MvProfileModel* model, const QModelIndex& current)
{
    if (model != m_model) {
        if (m_model)
            disconnect(m_model, nullptr, this, nullptr);
        m_model = model;
        m_current = QPersistentModelIndex();
        if (model) {
            setModel(model);
            connect(model, &QAbstractItemModel::modelReset, this, &MvProfileBox::onModelChanged);
            connect(model, &QAbstractItemModel::rowsRemoved, this, &MvProfileBox::onModelChanged);
            connect(model, &QAbstractItemModel::layoutChanged, this, &MvProfileBox::onModelChanged);
        } else {
            // QComboBox does not take a null model, so an empty one stands in.
            setModel(new QStandardItemModel(this));
        }
        m_tree->expandAll();
    }
    setCurrentItemIndex(current);
}

MvProfileModel* MvProfileBox::profileModel() const
{
    return m_model;
}

QModelIndex MvProfileBox::currentItemIndex() const
{
    return m_current;
}

void MvProfileBox::setCurrentItemIndex(const QModelIndex& index)
{
    // Looks the profile up and asks the model for its index again, so an index that is not a
    // profile ends as no current profile.
    const MvProfileItem* profile = m_model ? m_model->profileByModelIndex(index) : nullptr;
    m_current = profile ? QPersistentModelIndex(m_model->indexOfItem(profile)) : QPersistentModelIndex();
    showIndexInCombo(m_current);
}

int MvProfileBox::showMode() const
{
    return m_showMode;
}

void MvProfileBox::setShowMode(int mode)
{
    if (mode != ShowMode_Compact && mode != ShowMode_Card)
        return;
    if (mode == m_showMode)
        return;
    m_showMode = mode;
    applyShowMode();
}

void MvProfileBox::applyShowMode()
{
    const bool card = m_showMode == ShowMode_Card;
    setIconSize(QSize(zoomed(card ? kCardIconSide : kCompactIconSide), zoomed(card ? kCardIconSide : kCompactIconSide)));
    const int popupSide = zoomed(card ? kCardPopupIconSide : kCompactIconSide);
    m_tree->setIconSize(QSize(popupSide, popupSide));
    setMinimumHeight(card ? MvProfileIconPainter::largeSide() : 0);
    QFont boxFont = font();
    boxFont.setBold(card);
    setFont(boxFont);
    m_tree->setFont(QFont());
    updateGeometry();
    update();
}

void MvProfileBox::showPopup()
{
    m_tree->expandAll();
    // QTreeView makes sizeHintForColumn() protected; the cast reaches the public declaration in
    // the base, and the virtual call still runs the tree's version. The horizontal scroll bar is
    // off, so room for the frame and the vertical bar is added to keep the text from being cut.
    const int width = static_cast<QAbstractItemView*>(m_tree)->sizeHintForColumn(0) + 2 * m_tree->frameWidth()
        + m_tree->verticalScrollBar()->sizeHint().width();
    m_tree->setMinimumWidth(qMax(width, this->width()));
    QComboBox::showPopup();
    if (m_current.isValid()) {
        // Set after the base has opened the popup, so that its own choice of current row does not
        // replace this one.
        m_tree->setCurrentIndex(m_current);
        m_tree->scrollTo(m_current);
    }
}

void MvProfileBox::onActivated(int row)
{
    Q_UNUSED(row) // the row is relative to a group; the id says which profile it is
    const QModelIndex picked = profileIndexFromCombo();
    if (!picked.isValid()) {
        // A group heading chosen with the keyboard: keep what was shown.
        showIndexInCombo(m_current);
        return;
    }
    pickProfile(picked);
}

void MvProfileBox::onModelChanged()
{
    if (!m_model)
        return;
    m_tree->expandAll();
    // Removing the current profile makes m_current invalid, and the model's default takes over. No
    // signal reports this, so an owner that needs to know has to read currentItemIndex().
    if (!m_current.isValid())
        m_current = QPersistentModelIndex(m_model->defaultIndex());
    showIndexInCombo(m_current);
}

QModelIndex MvProfileBox::profileIndexFromCombo() const
{
    if (!m_model || currentIndex() < 0)
        return QModelIndex();
    const QVariant id = currentData(MvProfileModel::ItemIdRole);
    if (!id.isValid())
        return QModelIndex();
    const MvProfileModelItem* item = m_model->modelItemByModelIndexID(quintptr(id.toUInt()));
    if (!item || item->itemType() != MvProfileModelItem::Kind_Profile)
        return QModelIndex();
    return m_model->indexOfItem(item);
}

QModelIndex MvProfileBox::neighbourProfile(int step) const
{
    if (!m_model)
        return QModelIndex();
    const QList<MvProfileItem*> all = m_model->profiles();
    if (all.isEmpty())
        return QModelIndex();
    const MvProfileItem* current = m_model->profileByModelIndex(m_current);
    // The list is flat, so a step pays no heed to group borders. With 5 profiles and position 3,
    // step 10 gives 13 and is bound to 4; with no current profile the position is -1, and a
    // forward step starts at 0, a backward one at 4.
    const int position = int(all.indexOf(const_cast<MvProfileItem*>(current)));
    int next = 0;
    if (position < 0)
        next = step > 0 ? 0 : int(all.size()) - 1;
    else
        next = qBound(0, position + step, int(all.size()) - 1);
    return m_model->indexOfItem(all.at(next));
}

void MvProfileBox::pickProfile(const QModelIndex& index)
{
    // Also reached when a step is held at the first or last profile: the box is refreshed and no
    // signal goes out.
    if (!index.isValid() || index == QModelIndex(m_current)) {
        showIndexInCombo(m_current);
        return;
    }
    m_current = QPersistentModelIndex(index);
    showIndexInCombo(m_current);
    emit currentItemIndexChanged(index);
}

void MvProfileBox::showIndexInCombo(const QModelIndex& index)
{
    // QComboBox keeps a current index in any branch; it is reached through the root index.
    if (!index.isValid() || index.model() != model()) {
        setCurrentIndex(-1);
        return;
    }
    // setCurrentIndex() takes a row under the root index, so the root is moved to the group for
    // that call: row 2 is then the group's third profile. Left there, the popup would list that
    // group alone.
    setRootModelIndex(index.parent());
    setCurrentIndex(index.row());
    setRootModelIndex(QModelIndex());
}

void MvProfileBox::paintEvent(QPaintEvent* event)
{
    if (m_showMode != ShowMode_Card) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    if (m_model && m_current.isValid())
        option.currentIcon = m_model->data(m_current, MvProfileModel::LargeIconRole).value<QIcon>();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void MvProfileBox::keyPressEvent(QKeyEvent* event)
{
    int step = 0;
    // Alt with an arrow key stays with QComboBox, which opens the popup on it.
    if (!(event->modifiers() & Qt::AltModifier)) {
        switch (event->key()) {
        case Qt::Key_Up: step = -1; break;
        case Qt::Key_Down: step = 1; break;
        case Qt::Key_PageUp: step = -10; break;
        case Qt::Key_PageDown: step = 10; break;
        // From a current profile, Home and End are steps of 32767 that neighbourProfile() cuts to
        // the first or last one.
        case Qt::Key_Home: step = -0x7fff; break;
        case Qt::Key_End: step = 0x7fff; break;
        default: break;
        }
    }
    if (step == 0) {
        QComboBox::keyPressEvent(event);
        return;
    }
    // The base steps over the top rows only, which are the groups here.
    pickProfile(neighbourProfile(step));
    event->accept();
}

void MvProfileBox::wheelEvent(QWheelEvent* event)
{
    // A box in a list row must not change profile while the list scrolls past it.
    if (!hasFocus() || event->angleDelta().y() == 0) {
        event->ignore();
        return;
    }
    pickProfile(neighbourProfile(event->angleDelta().y() > 0 ? -1 : 1));
    event->accept();
}

void MvProfileBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        update();
    QComboBox::changeEvent(event);
}
