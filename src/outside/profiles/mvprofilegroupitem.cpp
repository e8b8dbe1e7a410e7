/*
 * Keeps an ordered list of profiles whose row numbers are list positions. A profile in it has this
 * group as its QObject parent, which deletes it with the group, and as its parent group;
 * appendProfile() and takeProfile() change the list and both links together.
 */
#include "profiles/mvprofilegroupitem.h"

#include "profiles/mvprofileitem.h"

MvProfileGroupItem::MvProfileGroupItem(QObject* parent)
    : MvProfileModelItem(parent)
{
}

MvProfileGroupItem::~MvProfileGroupItem() = default;

int MvProfileGroupItem::itemType() const
{
    return Kind_Group;
}

int MvProfileGroupItem::profileCount() const
{
    return int(m_profiles.size());
}

MvProfileItem* MvProfileGroupItem::profile(int row) const
{
    if (row < 0 || row >= m_profiles.size())
        return nullptr;
    return m_profiles.at(row);
}

int MvProfileGroupItem::rowOfProfile(const MvProfileItem* profile) const
{
    for (int row = 0; row < m_profiles.size(); ++row) {
        if (m_profiles.at(row) == profile)
            return row;
    }
    return -1;
}

void MvProfileGroupItem::appendProfile(MvProfileItem* profile)
{
    if (!profile)
        return;
    // setParent() does not touch another group's list, so a profile still held elsewhere has to go
    // through takeProfile() there first.
    profile->setParent(this);
    profile->setParentGroup(this);
    m_profiles.append(profile);
}

MvProfileItem* MvProfileGroupItem::takeProfile(int row)
{
    if (row < 0 || row >= m_profiles.size())
        return nullptr;
    MvProfileItem* profile = m_profiles.takeAt(row);
    profile->setParent(nullptr);
    profile->setParentGroup(nullptr);
    return profile;
}
