/*
 * Keeps the outputs of one owner item in a container that starts with a single output. While there
 * is exactly one, the owner's row stands for it, and profile, column data, edit flags and
 * conversion setup are passed on to that output. With more, those calls decline and the container
 * appears as a row of its own. Adding the second output makes that switch and announces it to the
 * model.
 */
#include "model/mvoutputsholder.h"

#include "model/mvmediaoutputitem.h"
#include "model/mvmediaoutputitemcontainer.h"
#include "model/mvvideomodel.h"

namespace {

// A partially checked item does not count as checked. The item must not be null.
bool isChecked(MvVideoModelItem* item)
{
    return item->data(QLatin1String(MvVideoModelItem::mvvideo_column_name), Qt::CheckStateRole)
               .toInt()
        == Qt::Checked;
}

// The columns the owner's row borrows from its only output. Status can be read this way but not
// edited: setData() and flags() leave it out.
bool isSingleOutputKey(const QString& key)
{
    return key == QLatin1String(MvVideoModelItem::mvvideo_column_profile)
        || key == QLatin1String(MvVideoModelItem::mvvideo_column_status)
        || key == QLatin1String(MvVideoModelItem::mvvideo_column_output);
}

} // namespace

// The container and the outputs are QObject children of the owner, so that moving it to the
// GUI thread after loading moves them too.
MvOutputsHolder::MvOutputsHolder(MvVideoModelItem* owner)
    : m_owner(owner)
    , m_container(new MvMediaOutputItemContainer(owner->model(), owner))
{
    m_container->setParentItem(owner);
    // newOutputItem() reads both members, so it can run only once they are set. The container is
    // still empty here, so the first output has no other to take tags from.
    m_container->appendItem(newOutputItem());
}

MvOutputsHolder::~MvOutputsHolder()
{
    // Deleting a QObject takes it off its parent's child list, so the owner does not delete the
    // container a second time. The methods here test for the null set afterwards.
    delete m_container;
    m_container = nullptr;
}

MvMediaOutputItemContainer* MvOutputsHolder::container() const
{
    return m_container;
}

MvMediaOutputItem* MvOutputsHolder::outputItem(int n) const
{
    return m_container ? qobject_cast<MvMediaOutputItem*>(m_container->item(n)) : nullptr;
}

bool MvOutputsHolder::hasSingleOutput() const
{
    return m_container && m_container->itemCount() == 1;
}

// Not the exact opposite of hasSingleOutput(): while the container is moving, its row counts as
// shown even with one output, and both are true.
bool MvOutputsHolder::isRowShown() const
{
    return m_container && (m_container->itemCount() > 1 || m_container->isMoving());
}

int MvOutputsHolder::outputCount(bool checkedOnly) const
{
    if (!m_container)
        return 0;
    const int count = m_container->itemCount();
    if (!checkedOnly)
        return count;
    int checked = 0;
    for (int row = 0; row < count; ++row) {
        if (isChecked(m_container->item(row)))
            ++checked;
    }
    return checked;
}

// With checkedOnly, n counts checked rows only. If row 0 is unchecked and rows 1 and 2 are
// checked, n = 1 gives row 2.
COOutput* MvOutputsHolder::output(int n, bool checkedOnly) const
{
    if (!m_container || n < 0)
        return nullptr;
    int counted = 0;
    for (int row = 0; row < m_container->itemCount(); ++row) {
        MvVideoModelItem* child = m_container->item(row);
        if (checkedOnly && !isChecked(child))
            continue;
        if (counted++ == n)
            return child->output(0, checkedOnly);
    }
    return nullptr;
}

QModelIndex MvOutputsHolder::profileIndex() const
{
    return hasSingleOutput() ? outputItem(0)->profileIndex() : QModelIndex();
}

bool MvOutputsHolder::setProfileIndex(const QModelIndex& index, const MvProfileItem* profile,
                                      bool skipCheck, bool hideMessage, QString& message)
{
    // Without a single output this returns false and leaves the message as it was.
    return hasSingleOutput()
        && outputItem(0)->setProfileIndex(index, profile, skipCheck, hideMessage, message);
}

// The output file and 3D flag columns are reported along with the profile, so views refresh all
// three on the owner's row.
void MvOutputsHolder::reportProfileChanged()
{
    m_owner->reportDataChanged(MvVideoModelItem::mvvideo_column_profile);
    m_owner->reportDataChanged(MvVideoModelItem::mvvideo_column_output);
    m_owner->reportDataChanged(MvVideoModelItem::mvvideo_column_3dflags);
}

QVariant MvOutputsHolder::data(const QString& key, int role) const
{
    // An invalid value means the holder has no answer for this column.
    if (!isSingleOutputKey(key) || !hasSingleOutput())
        return QVariant();
    return outputItem(0)->data(key, role);
}

bool MvOutputsHolder::setData(const QString& key, const QVariant& value, int role)
{
    if (!hasSingleOutput())
        return false;
    if (key == QLatin1String(MvVideoModelItem::mvvideo_column_profile))
        return outputItem(0)->setData(key, value, role);
    if (key == QLatin1String(MvVideoModelItem::mvvideo_column_output)) {
        const bool accepted = outputItem(0)->setData(key, value, role);
        // Views watch the owner's row, so an accepted name is reported there; a refused one
        // changes nothing to report.
        if (accepted)
            m_owner->reportDataChanged(MvVideoModelItem::mvvideo_column_output);
        return accepted;
    }
    return false;
}

Qt::ItemFlags MvOutputsHolder::flags(const QString& key) const
{
    if (hasSingleOutput()
        && (key == QLatin1String(MvVideoModelItem::mvvideo_column_profile)
            || key == QLatin1String(MvVideoModelItem::mvvideo_column_output)))
        return Qt::ItemIsEditable;
    return Qt::NoItemFlags;
}

// With a single output the owner's row is that output, so it never clashes with itself.
bool MvOutputsHolder::checkOutputFileNameUsablity(MvVideoModelItem* asking,
                                                  const QString& fileName) const
{
    if (asking == m_owner && hasSingleOutput())
        return true;
    // Without a container there are no names to clash with, so any name is usable.
    return !m_container || m_container->checkOutputFileNameUsablity(asking, fileName);
}

bool MvOutputsHolder::prepareConvert(const QString& outputDir, QWidget* parent)
{
    // Having several outputs is no failure: there is just nothing to prepare through the owner's
    // row.
    if (!hasSingleOutput())
        return true;
    return outputItem(0)->prepareConvert(outputDir, parent);
}

// shownRow is the row the container takes under the owner. It matters only when going from one
// output to two; otherwise it is ignored.
MvMediaOutputItem* MvOutputsHolder::addOutputItem(int shownRow)
{
    if (!m_container)
        return nullptr;
    MvMediaOutputItem* output = newOutputItem();
    if (m_container->itemCount() != 1) {
        m_container->insertChildItem(output, -1);
        return output;
    }
    // The second output: the "Outputs" row appears, and the owner's row stops showing the
    // first output's columns.
    m_owner->modelBeginInsertRows(m_owner, shownRow, shownRow);
    // The append must stay between the begin and end calls: it raises the count to two, which is
    // what makes isRowShown() true, and Qt models require a row to appear inside that bracket.
    m_container->appendItem(output);
    m_owner->modelEndInsertRows();
    // Done after the insertion is closed, so the container's check state takes in both outputs.
    m_container->updateCheckStateFromChildren();
    if (MvVideoModel* model = m_owner->model())
        model->itemChanged(m_owner);
    return output;
}

MvMediaOutputItem* MvOutputsHolder::newOutputItem() const
{
    // The owner serves as QObject parent and as the output's owner, so the new output is tied to
    // it before it enters the container.
    auto* output = new MvMediaOutputItem(m_owner->model(), m_owner);
    output->setOwner(m_owner);
    // The tags describe the source (a CUE track), so every output of it carries them.
    if (const MvMediaOutputItem* first = outputItem(0))
        output->setTags(first->tags());
    return output;
}
