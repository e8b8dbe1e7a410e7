/*
 * Turns profile JSON into profile and group objects and writes profiles back as JSON. readSet and
 * readProfiles share one path: readDocument parses the text, readProfileArray walks a list, and
 * profileFromJson builds each profile or gives null with a reason for the notes. A faulty profile
 * therefore costs only itself, while a faulty document fails the whole call. Two field tables name
 * key, setter and getter, and both directions run through them.
 */
#include "profiles/mvprofilesetfile.h"

#include "profiles/mvprofilegroupitem.h"
#include "profiles/mvprofileitem.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>
#include <limits>

namespace {

// Gives the fallback for a missing or null entry and fails for anything but a whole number in int
// range: 25 and 25.0 pass, 29.97, "25" and 3000000000 do not. On failure value stays as it was.
bool readInt(const QJsonObject& object, const char* key, int fallback, int& value, QString* problem)
{
    const QJsonValue entry = object.value(QLatin1String(key));
    if (entry.isUndefined() || entry.isNull()) {
        value = fallback;
        return true;
    }
    const double number = entry.toDouble(std::numeric_limits<double>::quiet_NaN());
    // The range is tested before the cast below, because converting a double that does not fit an
    // int is undefined in C++.
    if (!entry.isDouble() || std::floor(number) != number
        || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        if (problem)
            *problem = MvProfileSetFile::tr("\"%1\" must be a whole number.").arg(QLatin1String(key));
        return false;
    }
    value = int(number);
    return true;
}

// Missing or null gives an empty text, and surrounding spaces are cut. A number is refused, not
// turned into text.
bool readText(const QJsonObject& object, const char* key, QString& value, QString* problem)
{
    const QJsonValue entry = object.value(QLatin1String(key));
    if (entry.isUndefined() || entry.isNull()) {
        value.clear();
        return true;
    }
    if (!entry.isString()) {
        if (problem)
            *problem = MvProfileSetFile::tr("\"%1\" must be a text.").arg(QLatin1String(key));
        return false;
    }
    value = entry.toString().trimmed();
    return true;
}

// A missing or null entry counts as false; 0, 1 and "true" are refused, since only JSON's own
// booleans pass.
bool readBool(const QJsonObject& object, const char* key, bool& value, QString* problem)
{
    const QJsonValue entry = object.value(QLatin1String(key));
    if (entry.isUndefined() || entry.isNull()) {
        value = false;
        return true;
    }
    if (!entry.isBool()) {
        if (problem)
            *problem = MvProfileSetFile::tr("\"%1\" must be true or false.").arg(QLatin1String(key));
        return false;
    }
    value = entry.toBool();
    return true;
}

// One number of a profile: its JSON key, the value used when the key is missing, and the member
// functions that store and fetch it. A row in the table below is enough to have a field both read
// and written.
struct IntField
{
    const char* key;
    int fallback;
    void (MvProfileItem::*set)(int);
    int (MvProfileItem::*get)() const;
};

const IntField kIntFields[] = {
    {"width", 0, &MvProfileItem::setWidth, &MvProfileItem::width},
    {"height", 0, &MvProfileItem::setHeight, &MvProfileItem::height},
    {"frameRate", -1, &MvProfileItem::setFrameRate, &MvProfileItem::frameRate},
    {"videoParam", 0, &MvProfileItem::setVideoParam, &MvProfileItem::videoParam},
    {"displayAspectNum", 0, &MvProfileItem::setDisplayAspectNum, &MvProfileItem::displayAspectNum},
    {"displayAspectDen", 0, &MvProfileItem::setDisplayAspectDen, &MvProfileItem::displayAspectDen},
    {"audioParam1", 0, &MvProfileItem::setAudioParam1, &MvProfileItem::audioParam1},
    {"channels", 0, &MvProfileItem::setChannels, &MvProfileItem::channels},
    {"audioParam2", 0, &MvProfileItem::setAudioParam2, &MvProfileItem::audioParam2},
    {"default3DType", 0, &MvProfileItem::setDefault3DType, &MvProfileItem::default3DType},
    {"default3DDepth", 0, &MvProfileItem::setDefault3DDepth, &MvProfileItem::default3DDepth},
    {"default3DSwitch", 0, &MvProfileItem::setDefault3DSwitch, &MvProfileItem::default3DSwitch},
};

struct TextField
{
    const char* key;
    void (MvProfileItem::*set)(const QString&);
    QString (MvProfileItem::*get)() const;
};

const TextField kTextFields[] = {
    {"extension", &MvProfileItem::setExtension, &MvProfileItem::extension},
    {"formatName", &MvProfileItem::setFormatName, &MvProfileItem::formatName},
    {"videoCodec", &MvProfileItem::setVideoCodec, &MvProfileItem::videoCodec},
    {"audioCodec", &MvProfileItem::setAudioCodec, &MvProfileItem::audioCodec},
    {"extraOptions", &MvProfileItem::setExtraOptions, &MvProfileItem::extraOptions},
};

// A colour is never a reason to refuse a profile: a missing, non-text or unknown value gives the
// fallback.
QColor readColor(const QJsonObject& object, const QColor& fallback)
{
    const QColor color(object.value(QLatin1String("iconColor")).toString());
    return color.isValid() ? color : fallback;
}

QString problemNote(const QJsonObject& object, int position, const QString& problem)
{
    const QString name = object.value(QLatin1String("name")).toString();
    // position counts from 0 and is shown from 1, so an unnamed entry at index 2 is "Profile 3".
    if (name.isEmpty())
        return MvProfileSetFile::tr("Profile %1: %2").arg(position + 1).arg(problem);
    // Both texts go in with one arg call, so a "%2" inside the profile's name is not taken for a
    // place to fill.
    return MvProfileSetFile::tr("Profile \"%1\": %2").arg(name, problem);
}

} // namespace

bool MvProfileSetFile::readDocument(const QByteArray& data, QJsonObject& root, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (error)
            *error = tr("The profile file is not valid JSON (%1 at offset %2).")
                         .arg(parseError.errorString())
                         .arg(parseError.offset);
        return false;
    }
    if (!document.isObject()) {
        if (error)
            *error = tr("The profile file does not hold a profile list.");
        return false;
    }
    root = document.object();
    return true;
}

QList<MvProfileItem*> MvProfileSetFile::readProfileArray(const QJsonValue& value, bool translatableNames,
                                                         QStringList* notes)
{
    QList<MvProfileItem*> profiles;
    // A value that is not an array reads as an empty list, and an entry that is not an object as
    // an empty object, which then goes through the same checks as the others.
    const QJsonArray array = value.toArray();
    for (int i = 0; i < array.size(); ++i) {
        const QJsonObject object = array.at(i).toObject();
        QString problem;
        MvProfileItem* profile = profileFromJson(object, translatableNames, &problem);
        if (profile)
            profiles.append(profile);
        else if (notes)
            notes->append(problemNote(object, i, problem));
    }
    return profiles;
}

bool MvProfileSetFile::readSet(const QByteArray& data, QList<MvProfileGroupItem*>& groups, QString* error,
                               QStringList* notes)
{
    // Only the pointers are dropped here; groups the list held before are not deleted.
    groups.clear();
    QJsonObject root;
    if (!readDocument(data, root, error))
        return false;
    if (!root.value(QLatin1String("groups")).isArray()) {
        if (error)
            *error = tr("The profile file has no \"groups\" list.");
        return false;
    }
    const QJsonArray groupArray = root.value(QLatin1String("groups")).toArray();
    for (const QJsonValue& groupValue : groupArray) {
        const QJsonObject groupObject = groupValue.toObject();
        const QString groupName = groupObject.value(QLatin1String("name")).toString().trimmed();
        const QColor groupColor = readColor(groupObject, QColor());
        const QList<MvProfileItem*> profiles =
            readProfileArray(groupObject.value(QLatin1String("profiles")), true, notes);
        if (groupName.isEmpty() || profiles.isEmpty()) {
            // These profiles have no owner yet, so they are deleted along with the group that is
            // left out. Notes about its bad profiles stay in the list.
            qDeleteAll(profiles);
            if (notes)
                notes->append(tr("A group without a name or without usable profiles was left out."));
            continue;
        }
        auto* group = new MvProfileGroupItem;
        group->setName(groupName, true);
        group->setIconColor(groupColor);
        group->setIconText(groupObject.value(QLatin1String("iconText")).toString().left(6));
        for (MvProfileItem* profile : profiles) {
            // A profile without its own colour takes the group's; if that is missing too, it stays
            // without one.
            if (!profile->iconColor().isValid())
                profile->setIconColor(groupColor);
            group->appendProfile(profile);
        }
        groups.append(group);
    }
    if (groups.isEmpty()) {
        if (error)
            *error = tr("The profile file holds no usable profile.");
        return false;
    }
    return true;
}

// Unlike in readSet, an empty list is a success, even when every entry was refused; the reasons
// are then in notes. Names are taken as typed, not as texts to translate.
bool MvProfileSetFile::readProfiles(const QByteArray& data, QList<MvProfileItem*>& profiles, QString* error,
                                    QStringList* notes)
{
    profiles.clear();
    QJsonObject root;
    if (!readDocument(data, root, error))
        return false;
    if (!root.value(QLatin1String("profiles")).isArray()) {
        if (error)
            *error = tr("The profile file has no \"profiles\" list.");
        return false;
    }
    profiles = readProfileArray(root.value(QLatin1String("profiles")), false, notes);
    return true;
}

QByteArray MvProfileSetFile::writeProfiles(const QList<MvProfileItem*>& profiles)
{
    QJsonArray array;
    for (const MvProfileItem* profile : profiles)
        array.append(profileToJson(*profile));
    QJsonObject root;
    root.insert(QLatin1String("version"), 1);
    root.insert(QLatin1String("profiles"), array);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Returns a new profile that the caller owns, or null. Once ok is false the && skips the remaining
// reads, so problem keeps the first bad field; the setters still run, on empty or fallback values,
// and the half-filled object is deleted at the end.
MvProfileItem* MvProfileSetFile::profileFromJson(const QJsonObject& object, bool translatableName,
                                                 QString* problem)
{
    auto* profile = new MvProfileItem;
    bool ok = true;
    QString name;
    ok = ok && readText(object, "name", name, problem);
    profile->setName(name, translatableName);
    for (const TextField& field : kTextFields) {
        QString text;
        ok = ok && readText(object, field.key, text, problem);
        (profile->*field.set)(text);
    }
    for (const IntField& field : kIntFields) {
        int number = field.fallback;
        ok = ok && readInt(object, field.key, field.fallback, number, problem);
        (profile->*field.set)(number);
    }
    bool flag = false;
    ok = ok && readBool(object, "audioOnly", flag, problem);
    profile->setAudioOnly(flag);
    // flag is used again: readBool resets it to false when "default" is missing, so a true
    // audioOnly does not carry over.
    ok = ok && readBool(object, "default", flag, problem);
    profile->setDefaultProfile(flag);

    QString iconText;
    ok = ok && readText(object, "iconText", iconText, problem);
    // Without a badge text the extension serves, less its first character: ".mp4" gives "MP4".
    // Longer texts are cut to six characters.
    if (iconText.isEmpty())
        iconText = profile->extension().mid(1).toUpper();
    profile->setIconText(iconText.left(6));
    // Left invalid when missing, which is how readSet knows to fill in the group's colour.
    profile->setIconColor(readColor(object, QColor()));

    // isUsable is asked only when every field was read, so it cannot replace an earlier reason in
    // problem.
    if (!ok || !profile->isUsable(problem)) {
        delete profile;
        return nullptr;
    }
    return profile;
}

QJsonObject MvProfileSetFile::profileToJson(const MvProfileItem& profile)
{
    QJsonObject object;
    // The name goes out as shown, in the current language for a shipped one, which suits
    // readProfiles, where names are plain text. The default flag is not written.
    object.insert(QLatin1String("name"), profile.name());
    for (const TextField& field : kTextFields)
        object.insert(QLatin1String(field.key), (profile.*field.get)());
    for (const IntField& field : kIntFields)
        object.insert(QLatin1String(field.key), (profile.*field.get)());
    object.insert(QLatin1String("audioOnly"), profile.isAudioOnly());
    object.insert(QLatin1String("iconText"), profile.iconText());
    // An invalid colour is left out so that it reads back as invalid; its name() would look like
    // black.
    if (profile.iconColor().isValid())
        object.insert(QLatin1String("iconColor"), profile.iconColor().name());
    return object;
}
