#ifndef MVPROFILESETFILE_H
#define MVPROFILESETFILE_H

#include "profiles/mvprofilesglobal.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QString>

class MvProfileGroupItem;
class MvProfileItem;

// The JSON form of profiles. A set is {"groups": [{"name", "iconColor", "profiles": [...]}]};
// the user's file is {"profiles": [...]}. A profile object holds "name", "extension",
// "formatName", "audioOnly", "videoCodec", "width", "height", "frameRate", "videoParam",
// "displayAspectNum", "displayAspectDen", "audioCodec", "audioParam1", "channels", "audioParam2",
// "extraOptions", "default3DType", "default3DDepth", "default3DSwitch", and optionally "default",
// "iconText" and "iconColor". Missing numbers are 0 (the frame rate -1).
class MVPROFILES_EXPORT MvProfileSetFile
{
    Q_DECLARE_TR_FUNCTIONS(MvProfileSetFile)

public:
    // Reads a set. Unusable profiles are left out and named in notes; the answer is false, with
    // the reason in error, when the text is not a set or no usable profile is left. The caller
    // owns the groups it receives.
    static bool readSet(const QByteArray& data, QList<MvProfileGroupItem*>& groups,
                        QString* error, QStringList* notes = nullptr);
    static bool readProfiles(const QByteArray& data, QList<MvProfileItem*>& profiles,
                             QString* error, QStringList* notes = nullptr);
    static QByteArray writeProfiles(const QList<MvProfileItem*>& profiles);

    static MvProfileItem* profileFromJson(const QJsonObject& object, bool translatableName,
                                          QString* problem);
    static QJsonObject profileToJson(const MvProfileItem& profile);

private:
    static bool readDocument(const QByteArray& data, QJsonObject& root, QString* error);
    static QList<MvProfileItem*> readProfileArray(const QJsonValue& value, bool translatableNames,
                                                  QStringList* notes);
};

#endif // MVPROFILESETFILE_H
