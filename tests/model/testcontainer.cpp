/*
 * Logs the check calls and then hands them to MvVideoModelItemContainer, so a test can see them
 * while the usual behaviour stays. Only the name column answers, with the name and the check
 * state.
 */
#include "testcontainer.h"

TestContainer::TestContainer(MvVideoModel* model, const QString& name)
    : MvVideoModelItemContainer(model)
{
    setName(name);
}

void TestContainer::setCheckState(Qt::CheckState state)
{
    // Logged before the base class acts, so any requests that follow from it come later in the
    // list.
    checkRequests.append(state);
    MvVideoModelItemContainer::setCheckState(state);
}

void TestContainer::onItemCheckStateChanged(MvVideoModelItem* child, Qt::CheckState state)
{
    ++childReports;
    MvVideoModelItemContainer::onItemCheckStateChanged(child, state);
}

QVariant TestContainer::data(const QString& key, int role)
{
    if (key != QLatin1String(mvvideo_column_name))
        return QVariant();
    if (role == Qt::DisplayRole)
        return name();
    if (role == Qt::CheckStateRole)
        return int(checkState());
    return QVariant();
}

bool TestContainer::setData(const QString& key, const QVariant& value, int role)
{
    if (key != QLatin1String(mvvideo_column_name) || role != Qt::CheckStateRole)
        return false;
    // Uses the override, so a change made through setData() is logged too.
    setCheckState(Qt::CheckState(value.toInt()));
    return true;
}

Qt::ItemFlags TestContainer::flags(const QString& key)
{
    return key == QLatin1String(mvvideo_column_name) ? Qt::ItemIsUserCheckable : Qt::NoItemFlags;
}
