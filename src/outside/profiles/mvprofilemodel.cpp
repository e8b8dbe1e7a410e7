/*
 * Serves the profile tree from one table of ids and items: an index carries just the id, and
 * modelItemByModelIndexID() turns it back into the item. Shipped groups fill the first rows;
 * m_userGroup exists as long as the model but has a row only while it holds a profile. Items must
 * be registered before they can have an index and unregistered before they are deleted, as the
 * table holds bare pointers. User profile changes go into the tree first and are then written to
 * the preset folder.
 */
#include "profiles/mvprofilemodel.h"

#include "profiles/mvprofilegroupitem.h"
#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilesetfile.h"

#include "framework/joplaintext.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QPointer>
#include <QSaveFile>

namespace {

// Ids run from 1 to 65535; 0 means no id, so registerItem() can return it when the table is full.
constexpr quint16 kMaxId = 0xFFFF;
const char* const kUserGroupName = QT_TRANSLATE_NOOP("MvProfileModel", "Custom");

} // namespace

MvProfileModel::MvProfileModel(QObject* parent)
    : MvProfileModel(QString(), parent)
{
}

MvProfileModel::MvProfileModel(const QString& presetDir, QObject* parent)
    : QAbstractItemModel(parent)
{
    // Registered first and left alone by clearShippedGroups(), the user group gets id 1 and keeps
    // it however often the shipped set is replaced.
    m_userGroup = new MvProfileGroupItem(this);
    m_userGroup->setName(QLatin1String(kUserGroupName), true);
    m_userGroup->setIconColor(QColor(0x55, 0x55, 0x66));
    registerItem(m_userGroup);

    QList<MvProfileGroupItem*> groups;
    readBuiltInSet(groups);
    installShippedGroups(groups);
    if (!presetDir.isEmpty())
        setPresetDir(presetDir);
}

// Shipped groups and the user group are QObject children of the model, so the base destructor
// deletes them.
MvProfileModel::~MvProfileModel() = default;

QString MvProfileModel::builtInSetPath()
{
    return QStringLiteral(":/mvprofiles/defaultprofiles.json");
}

QString MvProfileModel::userProfileFileName()
{
    return QStringLiteral("userprofiles.json");
}

bool MvProfileModel::readBuiltInSet(QList<MvProfileGroupItem*>& groups)
{
    QFile file(builtInSetPath());
    QString error;
    if (!file.open(QIODevice::ReadOnly)
        || !MvProfileSetFile::readSet(file.readAll(), groups, &error)) {
        qWarning("The built-in profile set cannot be read: %s", qPrintable(error));
        return false;
    }
    return true;
}

bool MvProfileModel::loadFromFile(const QString& path, QString* error)
{
    QList<MvProfileGroupItem*> groups;
    QStringList notes;
    QString reason;
    QFile file(path);
    bool used = false;
    if (!file.open(QIODevice::ReadOnly))
        reason = tr("The profile file \"%1\" cannot be opened: %2.").arg(QDir::toNativeSeparators(path), file.errorString());
    else
        used = MvProfileSetFile::readSet(file.readAll(), groups, &reason, &notes);

    if (!used) {
        reason = tr("%1 The built-in profiles are used instead.").arg(reason);
        qWarning("%s", qPrintable(reason));
        readBuiltInSet(groups);
    } else if (!notes.isEmpty()) {
        reason = tr("Some profiles in \"%1\" were left out:\n%2")
                     .arg(QDir::toNativeSeparators(path), notes.join(QLatin1Char('\n')));
        qWarning("%s", qPrintable(reason));
    }
    if (error)
        *error = reason;

    // The file is parsed before the reset starts, so the old set stays in place until its
    // replacement is ready.
    beginResetModel();
    clearShippedGroups();
    installShippedGroups(groups);
    endResetModel();
    return used;
}

void MvProfileModel::loadDefaults()
{
    QList<MvProfileGroupItem*> groups;
    readBuiltInSet(groups);
    beginResetModel();
    clearShippedGroups();
    installShippedGroups(groups);
    endResetModel();
}

void MvProfileModel::clearShippedGroups()
{
    // Ids leave the table while the items are alive, because unregisterItem() reads the id from
    // the item. The caller must have a model reset open.
    for (MvProfileGroupItem* group : std::as_const(m_groups)) {
        for (int row = 0; row < group->profileCount(); ++row)
            unregisterItem(group->profile(row));
        unregisterItem(group);
    }
    qDeleteAll(m_groups);
    m_groups.clear();
}

void MvProfileModel::installShippedGroups(const QList<MvProfileGroupItem*>& groups)
{
    // setParent() makes the model the owner of groups the reader handed over. List order becomes
    // row order, and an item needs its id before indexOfItem() can find it.
    for (MvProfileGroupItem* group : groups) {
        group->setParent(this);
        registerItem(group);
        for (int row = 0; row < group->profileCount(); ++row)
            registerItem(group->profile(row));
        m_groups.append(group);
    }
}

QString MvProfileModel::presetDir() const
{
    return m_presetDir;
}

bool MvProfileModel::setPresetDir(const QString& dir, QString* error)
{
    // m_presetDir must change before loadUserProfiles(), which builds its path from it. The old
    // folder's file is not touched; an empty dir just empties the group and gives true.
    beginResetModel();
    clearUserProfiles();
    m_presetDir = dir;
    const bool ok = loadUserProfiles(error);
    endResetModel();
    return ok;
}

void MvProfileModel::clearUserProfiles()
{
    // Announces no row removal of its own and relies on the reset in setPresetDir(). The id goes
    // before the delete, since it is read from the profile.
    while (m_userGroup->profileCount() > 0) {
        MvProfileItem* profile = m_userGroup->takeProfile(0);
        unregisterItem(profile);
        delete profile;
    }
}

bool MvProfileModel::loadUserProfiles(QString* error)
{
    if (error)
        error->clear();
    if (m_presetDir.isEmpty())
        return true;
    const QString path = QDir(m_presetDir).filePath(userProfileFileName());
    QFile file(path);
    if (!file.exists())
        return true;

    QList<MvProfileItem*> profiles;
    QStringList notes;
    QString reason;
    bool ok = file.open(QIODevice::ReadOnly);
    if (!ok)
        reason = file.errorString();
    else
        ok = MvProfileSetFile::readProfiles(file.readAll(), profiles, &reason, &notes);
    file.close();

    for (MvProfileItem* profile : std::as_const(profiles)) {
        // With the table full the profile is dropped. The note makes the load count as incomplete,
        // so the file is copied before a later save writes the shorter list.
        if (registerItem(profile) == 0) {
            notes.append(tr("Profile \"%1\": too many profiles.").arg(profile->name()));
            delete profile;
            continue;
        }
        if (!profile->iconColor().isValid())
            profile->setIconColor(m_userGroup->iconColor());
        m_userGroup->appendProfile(profile);
    }

    if (ok && notes.isEmpty())
        return true;
    if (!ok)
        notes.prepend(reason);
    keepBrokenUserFile(path);
    const QString text = tr("Your profiles in \"%1\" could not all be read; a copy of the file was kept beside it:\n%2")
                             .arg(QDir::toNativeSeparators(path), notes.join(QLatin1Char('\n')));
    qWarning("%s", qPrintable(text));
    if (error)
        *error = text;
    return false;
}

void MvProfileModel::keepBrokenUserFile(const QString& path) const
{
    // QFile::copy() does not overwrite, so a free name is looked for: with .broken and .broken1
    // present, the target is .broken2. The original stays in place until a save replaces it.
    QString target = path + QLatin1String(".broken");
    for (int n = 1; QFile::exists(target); ++n)
        target = path + QLatin1String(".broken") + QString::number(n);
    QFile::copy(path, target);
}

bool MvProfileModel::saveUserProfiles(QString* error) const
{
    if (m_presetDir.isEmpty())
        return true;
    // An empty group is written too; otherwise the last deleted profile would come back at the
    // next load.
    QList<MvProfileItem*> profiles;
    for (int row = 0; row < m_userGroup->profileCount(); ++row)
        profiles.append(m_userGroup->profile(row));

    const QString path = QDir(m_presetDir).filePath(userProfileFileName());
    QSaveFile file(path);
    // The folder must exist before QSaveFile can open a file in it, hence mkpath() first. The old
    // file is replaced only in commit(), so an earlier failure leaves it as it was.
    const bool ok = QDir().mkpath(m_presetDir) && file.open(QIODevice::WriteOnly)
        && file.write(MvProfileSetFile::writeProfiles(profiles)) >= 0 && file.commit();
    if (ok)
        return true;
    const QString text = tr("Your profiles could not be saved to \"%1\": %2")
                             .arg(QDir::toNativeSeparators(path), file.errorString());
    qWarning("%s", qPrintable(text));
    if (error)
        *error = text;
    return false;
}

quint16 MvProfileModel::registerItem(MvProfileModelItem* item)
{
    if (m_items.size() >= kMaxId)
        return 0;
    // Ids run on rather than being reused, so an index kept for a deleted profile stays dead.
    quint16 id = m_lastId;
    // The size check above guarantees a free id, so the loop ends. After 65535 it wraps to 1,
    // never 0, and steps over ids in use: as the user group holds 1, the next candidate is 2.
    do {
        id = id == kMaxId ? 1 : quint16(id + 1);
    } while (m_items.contains(id));
    m_lastId = id;
    item->setId(id);
    m_items.insert(id, item);
    return id;
}

void MvProfileModel::unregisterItem(MvProfileModelItem* item)
{
    if (item)
        m_items.remove(item->id());
}

MvProfileItem* MvProfileModel::profileByModelIndex(const QModelIndex& index) const
{
    MvProfileModelItem* item = modelItemByModelIndex(index);
    if (!item || item->itemType() != MvProfileModelItem::Kind_Profile)
        return nullptr;
    return static_cast<MvProfileItem*>(item);
}

MvProfileModelItem* MvProfileModel::modelItemByModelIndex(const QModelIndex& index) const
{
    // An index from another model, such as a proxy over this one, carries an internal id with a
    // different meaning.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return modelItemByModelIndexID(index.internalId());
}

MvProfileModelItem* MvProfileModel::modelItemByModelIndexID(quintptr id) const
{
    // Checked before narrowing to 16 bits: 65537 would otherwise become 1 and find the user group.
    if (id == 0 || id > kMaxId)
        return nullptr;
    return m_items.value(quint16(id), nullptr);
}

QModelIndex MvProfileModel::defaultIndex() const
{
    // Row order decides, so a shipped default wins over one from the user's file. Without a
    // flagged profile the first one is used; an empty model gives an invalid index.
    const QList<MvProfileItem*> all = profiles();
    for (const MvProfileItem* profile : all) {
        if (profile->isDefaultProfile())
            return indexOfItem(profile);
    }
    return all.isEmpty() ? QModelIndex() : indexOfItem(all.first());
}

QModelIndex MvProfileModel::indexOfItem(const MvProfileModelItem* item) const
{
    // The table must give back this very item, since an item of another model may carry the same
    // id. The item must be alive, because its id is read here.
    if (!item || modelItemByModelIndexID(item->id()) != item)
        return QModelIndex();
    if (item->itemType() == MvProfileModelItem::Kind_Group) {
        const int row = rowOfGroup(static_cast<const MvProfileGroupItem*>(item));
        return row < 0 ? QModelIndex() : createIndex(row, 0, quintptr(item->id()));
    }
    const auto* group = static_cast<const MvProfileGroupItem*>(item->parentGroup());
    if (!group || rowOfGroup(group) < 0)
        return QModelIndex();
    const int row = group->rowOfProfile(static_cast<const MvProfileItem*>(item));
    return row < 0 ? QModelIndex() : createIndex(row, 0, quintptr(item->id()));
}

QModelIndex MvProfileModel::indexOfProfile(const QString& name) const
{
    const QList<MvProfileItem*> all = profiles();
    for (const MvProfileItem* profile : all) {
        // Matches the shown name or the untranslated one, case-sensitively, so a source name is
        // found in any interface language. The first match in row order wins.
        if (profile->name() == name || profile->sourceName() == name)
            return indexOfItem(profile);
    }
    return QModelIndex();
}

QList<MvProfileItem*> MvProfileModel::profiles() const
{
    QList<MvProfileItem*> all;
    for (int groupRow = 0; groupRow < groupCount(); ++groupRow) {
        const MvProfileGroupItem* group = groupAt(groupRow);
        for (int row = 0; row < group->profileCount(); ++row)
            all.append(group->profile(row));
    }
    return all;
}

bool MvProfileModel::isUserProfile(const QModelIndex& index) const
{
    const MvProfileItem* profile = profileByModelIndex(index);
    return profile && profile->parentGroup() == m_userGroup;
}

QString MvProfileModel::uniqueProfileName(const QString& name) const
{
    // Case is ignored, so "mp4" clashes with "MP4". Numbers go on the name as given, not on the
    // last candidate: if "MP4" and "MP4(1)" exist, a new "MP4" becomes "MP4(2)".
    const QList<MvProfileItem*> all = profiles();
    auto taken = [&all](const QString& candidate) {
        for (const MvProfileItem* profile : all) {
            if (profile->name().compare(candidate, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    QString candidate = name;
    for (int n = 1; taken(candidate); ++n)
        candidate = QStringLiteral("%1(%2)").arg(name).arg(n);
    return candidate;
}

QModelIndex MvProfileModel::addUserProfile(const MvProfileItem& profile, QString* error)
{
    if (error)
        error->clear();
    auto* copy = new MvProfileItem(profile);
    // The copy's name is not translated, and it loses the default flag so that a variant of the
    // default profile does not become a second default.
    copy->setName(uniqueProfileName(profile.name().trimmed()), false);
    copy->setDefaultProfile(false);
    if (!copy->iconColor().isValid())
        copy->setIconColor(m_userGroup->iconColor());
    QString reason;
    if (!copy->isUsable(&reason)) {
        delete copy;
        if (error)
            *error = tr("The profile cannot be added: %1").arg(reason);
        return QModelIndex();
    }
    if (registerItem(copy) == 0) {
        delete copy;
        if (error)
            *error = tr("The profile cannot be added: there are too many profiles.");
        return QModelIndex();
    }

    // A hidden group has no row, so its first profile is announced as a new top-level row: row 3
    // after three shipped groups. Later profiles are announced as child rows of the group.
    if (isUserGroupShown()) {
        const int row = m_userGroup->profileCount();
        beginInsertRows(indexOfItem(m_userGroup), row, row);
        m_userGroup->appendProfile(copy);
        endInsertRows();
    } else {
        const int groupRow = int(m_groups.size());
        beginInsertRows(QModelIndex(), groupRow, groupRow);
        m_userGroup->appendProfile(copy);
        endInsertRows();
    }
    // saveUserProfiles() sets error only on failure, so a valid index together with a text means
    // added but not saved.
    saveUserProfiles(error);
    return indexOfItem(copy);
}

bool MvProfileModel::deleteUserProfile(const QModelIndex& index, QString* error)
{
    if (error)
        error->clear();
    // m_deleting is set while the signal below runs, so a listener calling back into this method
    // is turned away.
    if (m_deleting || !isUserProfile(index)) {
        if (error)
            *error = tr("Only your own profiles can be deleted.");
        return false;
    }
    // The QPointer turns null if a listener reloads the folder and so deletes the profile.
    QPointer<MvProfileItem> profile = profileByModelIndex(index);
    m_deleting = true;
    emit userprofileDelete(indexOfItem(profile));
    m_deleting = false;

    // Listeners may have changed the rows, or reloaded the folder; find the profile again.
    const QModelIndex current = profile ? indexOfItem(profile) : QModelIndex();
    // A profile that is already gone counts as deleted and gives true; one that still exists
    // without a row gives false.
    if (!current.isValid())
        return !profile;
    // The last profile takes the group row with it. groupRow is read before takeProfile(), as
    // rowOfGroup() answers -1 once the group is empty.
    if (m_userGroup->profileCount() == 1) {
        const int groupRow = rowOfGroup(m_userGroup);
        beginRemoveRows(QModelIndex(), groupRow, groupRow);
        m_userGroup->takeProfile(0);
        endRemoveRows();
    } else {
        beginRemoveRows(current.parent(), current.row(), current.row());
        m_userGroup->takeProfile(current.row());
        endRemoveRows();
    }
    unregisterItem(profile);
    delete profile;
    saveUserProfiles(error);
    return true;
}

// groupCount(), groupAt() and rowOfGroup() must agree on the order: with three shipped groups,
// rows 0 to 2 come from m_groups and row 3 is the user group while shown.
int MvProfileModel::groupCount() const
{
    return int(m_groups.size()) + (isUserGroupShown() ? 1 : 0);
}

MvProfileGroupItem* MvProfileModel::groupAt(int row) const
{
    if (row >= 0 && row < m_groups.size())
        return m_groups.at(row);
    if (row == m_groups.size() && isUserGroupShown())
        return m_userGroup;
    return nullptr;
}

int MvProfileModel::rowOfGroup(const MvProfileGroupItem* group) const
{
    if (group == m_userGroup)
        return isUserGroupShown() ? int(m_groups.size()) : -1;
    return int(m_groups.indexOf(const_cast<MvProfileGroupItem*>(group)));
}

bool MvProfileModel::isUserGroupShown() const
{
    // Computed from the count, so adding the first profile or taking the last changes the
    // top-level row count at once; outside a reset, that needs matching row signals.
    return m_userGroup->profileCount() > 0;
}

QModelIndex MvProfileModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    if (!parent.isValid()) {
        const MvProfileGroupItem* group = groupAt(row);
        return group ? createIndex(row, column, quintptr(group->id())) : QModelIndex();
    }
    const MvProfileModelItem* parentItem = modelItemByModelIndex(parent);
    if (!parentItem || parentItem->itemType() != MvProfileModelItem::Kind_Group)
        return QModelIndex();
    const MvProfileItem* profile = static_cast<const MvProfileGroupItem*>(parentItem)->profile(row);
    return profile ? createIndex(row, column, quintptr(profile->id())) : QModelIndex();
}

QModelIndex MvProfileModel::parent(const QModelIndex& child) const
{
    const MvProfileModelItem* item = modelItemByModelIndex(child);
    if (!item || item->itemType() != MvProfileModelItem::Kind_Profile)
        return QModelIndex();
    return indexOfItem(item->parentGroup());
}

int MvProfileModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return groupCount();
    if (parent.column() > 0)
        return 0;
    const MvProfileModelItem* item = modelItemByModelIndex(parent);
    if (!item || item->itemType() != MvProfileModelItem::Kind_Group)
        return 0;
    return static_cast<const MvProfileGroupItem*>(item)->profileCount();
}

int MvProfileModel::columnCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return 1;
}

QVariant MvProfileModel::data(const QModelIndex& index, int role) const
{
    const MvProfileModelItem* item = modelItemByModelIndex(index);
    if (!item)
        return QVariant();
    const bool isProfile = item->itemType() == MvProfileModelItem::Kind_Profile;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return item->name();
    case Qt::DecorationRole:
        return item->icon();
    case Qt::ToolTipRole:
        // Names and codecs come from the user's profile file: a tool tip shows them as written.
        return JoPlainText::toolTip(isProfile ? static_cast<const MvProfileItem*>(item)->summary()
                                              : item->name());
    case Qt::FontRole:
        if (!isProfile) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return QVariant();
    case ItemIdRole:
        return int(item->id());
    case ItemTypeRole:
        return item->itemType();
    case LargeIconRole:
        return item->iconLarge();
    default:
        return QVariant();
    }
}

Qt::ItemFlags MvProfileModel::flags(const QModelIndex& index) const
{
    const MvProfileModelItem* item = modelItemByModelIndex(index);
    if (!item)
        return Qt::NoItemFlags;
    if (item->itemType() == MvProfileModelItem::Kind_Group)
        return Qt::ItemIsEnabled;
    // Groups cannot be selected, so a selection holds profiles only. ItemNeverHasChildren lets
    // views skip asking for child rows.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
