#ifndef MVPROFILEGROUPITEM_H
#define MVPROFILEGROUPITEM_H

#include "profiles/mvprofilesglobal.h"

#include "profiles/mvprofilemodelitem.h"

#include <QList>

class MvProfileItem;

// A group of profiles; it owns them.
class MVPROFILES_EXPORT MvProfileGroupItem : public MvProfileModelItem
{
    Q_OBJECT

public:
    explicit MvProfileGroupItem(QObject* parent = nullptr);
    ~MvProfileGroupItem() override;

    int itemType() const override;

    int profileCount() const;
    MvProfileItem* profile(int row) const;
    int rowOfProfile(const MvProfileItem* profile) const;

    void appendProfile(MvProfileItem* profile);
    // Hands the profile back without deleting it; null for a row out of range.
    MvProfileItem* takeProfile(int row);

private:
    QList<MvProfileItem*> m_profiles;
};

#endif // MVPROFILEGROUPITEM_H
