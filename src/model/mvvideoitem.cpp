/*
 * Fills a media item's input from a file or from media information already at hand, then gives the
 * first output its profile and name. The three loaders differ only in how they fill the input and
 * all end in applyProfileToFirstOutput(). A profile set through setResolvedProfile() must be in
 * place before the load, which uses it ahead of the index and then drops it.
 */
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
        // Follows the rule of completeBaseName() and cuts at the last dot, but only a dot after
        // the last slash counts: "apple:x.y/Clip.one.mov" gives "Clip.one", while "apple:x.y/Clip"
        // has its dot before the name and gives "Clip".
        const qsizetype start = path.lastIndexOf(QLatin1Char('/')) + 1;
        const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
        name = dot >= start ? path.mid(start, dot - start) : path.mid(start);
    } else {
        name = QFileInfo(path).completeBaseName();
    }
    if (!m_nameWithProfile)
        return name;
    const MvProfileItem* profile = profileFor(profileIndex);
    if (!profile)
        return name;
    // All four values go in with one arg() call, so a "%2" inside a file name stays literal.
    // "Clip" may become "Clip-HD(mp4-h264)".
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

void MvVideoItem::setResolvedProfile(const MvProfileItem* profile)
{
    m_resolvedProfile = profile;
}

const MvProfileItem* MvVideoItem::profileFor(const QModelIndex& profileIndex) const
{
    if (m_resolvedProfile)
        return m_resolvedProfile;
    MvProfileModel* profiles = model() ? model()->profileModel() : nullptr;
    return profiles ? profiles->profileByModelIndex(profileIndex) : nullptr;
}

// The resolved profile serves this one load: its owner may let it go afterwards.
void MvVideoItem::applyProfileToFirstOutput(const QString& path, const QModelIndex& profileIndex)
{
    // Both the name, through profileFor(), and the output read m_resolvedProfile, so it may be
    // cleared only after these calls.
    if (MvMediaOutputItem* first = outputItem(0))
        first->setProfileWithName(profileIndex, buildOutputBaseName(path, profileIndex),
                                  m_resolvedProfile);
    // Every loader has tested inputItem() before it gets here; a new caller must do the same.
    inputItem()->apply3DFromProfile(profileIndex, m_resolvedProfile);
    m_resolvedProfile = nullptr;
}
