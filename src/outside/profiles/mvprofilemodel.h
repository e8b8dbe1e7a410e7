#ifndef MVPROFILEMODEL_H
#define MVPROFILEMODEL_H

#include "profiles/mvprofilesglobal.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QString>

class MvProfileGroupItem;
class MvProfileItem;
class MvProfileModelItem;

// The conversion profiles as a two-level tree: groups, and profiles under them. The shipped set
// comes first; the user's own profiles follow in the "Custom" group, which is shown while it holds
// any. Every index carries its item's id as internal id, and lookups go by that id, so an index
// kept from before rows moved still finds its profile (and a deleted profile finds nothing).
//
// User profiles live in "userprofiles.json" in the preset folder; without a preset folder they
// last only as long as the model.
//
// Loader threads may look profiles up (profileByModelIndex, defaultIndex, the profile values)
// while the GUI thread adds or deletes none; icons are made on the GUI thread only.
class MVPROFILES_EXPORT MvProfileModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Role {
        ItemIdRole = Qt::UserRole + 1,
        ItemTypeRole,
        LargeIconRole
    };

    explicit MvProfileModel(QObject* parent = nullptr);
    explicit MvProfileModel(const QString& presetDir, QObject* parent = nullptr);
    ~MvProfileModel() override;

    static QString builtInSetPath();
    static QString userProfileFileName();

    // Replaces the shipped set with the set in a file. True when the file's set is in use (error
    // may still name profiles it left out); false with the reason in error when the file cannot
    // be used, and then the built-in set is in use. The user's profiles stay. The replaced
    // profiles get new ids, so this belongs before any task holds a profile index.
    bool loadFromFile(const QString& path, QString* error);
    void loadDefaults();

    QString presetDir() const;
    // Reads the user's profiles from the folder. A file that cannot be read in full is copied
    // aside first ("userprofiles.json.broken"), so that saving later loses nothing.
    bool setPresetDir(const QString& dir, QString* error = nullptr);

    MvProfileItem* profileByModelIndex(const QModelIndex& index) const;
    MvProfileModelItem* modelItemByModelIndex(const QModelIndex& index) const;
    MvProfileModelItem* modelItemByModelIndexID(quintptr id) const;
    QModelIndex defaultIndex() const;
    QModelIndex indexOfItem(const MvProfileModelItem* item) const;
    QModelIndex indexOfProfile(const QString& name) const;
    QList<MvProfileItem*> profiles() const;
    bool isUserProfile(const QModelIndex& index) const;

    // Adds a copy of the profile to the "Custom" group, its name made unique by numbering. An
    // unusable profile is refused (invalid index, reason in error). When the file cannot be
    // written the profile is kept for this session and error says so.
    QModelIndex addUserProfile(const MvProfileItem& profile, QString* error = nullptr);
    // Only user profiles can be deleted. userprofileDelete is emitted while the row still exists.
    bool deleteUserProfile(const QModelIndex& index, QString* error = nullptr);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void userprofileDelete(const QModelIndex& index);

private:
    void clearShippedGroups();
    void installShippedGroups(const QList<MvProfileGroupItem*>& groups);
    bool readBuiltInSet(QList<MvProfileGroupItem*>& groups);
    void clearUserProfiles();
    bool loadUserProfiles(QString* error);
    bool saveUserProfiles(QString* error) const;
    void keepBrokenUserFile(const QString& path) const;

    quint16 registerItem(MvProfileModelItem* item);
    void unregisterItem(MvProfileModelItem* item);
    QString uniqueProfileName(const QString& name) const;

    int groupCount() const;
    MvProfileGroupItem* groupAt(int row) const;
    int rowOfGroup(const MvProfileGroupItem* group) const;
    bool isUserGroupShown() const;

    QList<MvProfileGroupItem*> m_groups;
    MvProfileGroupItem* m_userGroup = nullptr;
    QHash<quint16, MvProfileModelItem*> m_items;
    quint16 m_lastId = 0;
    QString m_presetDir;
    bool m_deleting = false;
};

#endif // MVPROFILEMODEL_H
