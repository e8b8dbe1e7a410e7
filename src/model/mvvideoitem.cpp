#include "model/mvvideoitem.h"

#include "model/mvmediainputitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvvideomodel.h"

#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"

#include <QFileInfo>

MvVideoItem::MvVideoItem(MvVideoModel* model, QObject* parent)
    : MvMediaItem(model, parent)
{
}

MvVideoItem::~MvVideoItem() = default;

MvVideoModelItem::ItemType MvVideoItem::itemType() const
{
    return Type_VideoItem;
}

void MvVideoItem::setNameWithProfile(bool withProfile)
{
    m_nameWithProfile = withProfile;
}

bool MvVideoItem::isNameWithProfile() const
{
    return m_nameWithProfile;
}

QString MvVideoItem::buildOutputBaseName(const QString& path, const QModelIndex& profileIndex) const
{
    QString name;
    if (path.startsWith(QLatin1String("apple:"), Qt::CaseInsensitive)) {
        const qsizetype start = path.lastIndexOf(QLatin1Char('/')) + 1;
        const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
        name = dot >= start ? path.mid(start, dot - start) : path.mid(start);
    } else {
        name = QFileInfo(path).completeBaseName();
    }
    if (!m_nameWithProfile)
        return name;
    MvProfileModel* profiles = model() ? model()->profileModel() : nullptr;
    const MvProfileItem* profile = profiles ? profiles->profileByModelIndex(profileIndex) : nullptr;
    if (!profile)
        return name;
    return QStringLiteral("%1-%2(%3-%4)")
        .arg(name, profile->name(), profile->extension(), profile->videoCodec());
}

bool MvVideoItem::loadFromFile(const QString& path, QString& message, bool audioRequired,
                               const QModelIndex& profileIndex)
{
    if (!inputItem() || !inputItem()->loadFromFile(path, message, audioRequired))
        return false;
    applyProfileToFirstOutput(path, profileIndex);
    return true;
}

void MvVideoItem::loadFromInfo(const QString& path, const QModelIndex& profileIndex,
                               const AVFileMediaInfo& info, const QImage& thumbnail,
                               bool hasThumbnail)
{
    if (!inputItem())
        return;
    inputItem()->loadFromInfo(path, info, thumbnail, hasThumbnail);
    applyProfileToFirstOutput(path, profileIndex);
}

void MvVideoItem::loadFromInfoWithExtras(const QString& path, const QModelIndex& profileIndex,
                                         const AVFileMediaInfo& info,
                                         const QList<CIExtraInput>& extraInputs,
                                         const QImage& thumbnail, bool hasThumbnail)
{
    if (!inputItem())
        return;
    inputItem()->loadFromInfoWithExtras(path, info, extraInputs, thumbnail, hasThumbnail);
    applyProfileToFirstOutput(path, profileIndex);
}

void MvVideoItem::applyProfileToFirstOutput(const QString& path, const QModelIndex& profileIndex)
{
    if (MvMediaOutputItem* first = outputItem(0))
        first->setProfileWithName(profileIndex, buildOutputBaseName(path, profileIndex));
    inputItem()->apply3DFromProfile(profileIndex, nullptr);
}
