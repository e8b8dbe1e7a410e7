#ifndef MVVIDEOITEM_H
#define MVVIDEOITEM_H

#include "model/mvvideoeditorglobal.h"

#include "model/mvmediaitem.h"

#include <QImage>
#include <QList>

class MvProfileItem;
struct AVFileMediaInfo;
struct CIExtraInput;

// A media item made from a file by the file loader.
class MVVIDEOEDITOR_EXPORT MvVideoItem : public MvMediaItem
{
    Q_OBJECT

public:
    explicit MvVideoItem(MvVideoModel* model, QObject* parent = nullptr);
    ~MvVideoItem() override;

    ItemType itemType() const override;

    void setNameWithProfile(bool withProfile);
    bool isNameWithProfile() const;
    // The profile the next load gives the first output, looked up by the caller beforehand
    // (a loader thread must not look it up in the model's profiles); null, or once the load is
    // done, the profile index is looked up as usual.
    void setResolvedProfile(const MvProfileItem* profile);
    // The first output's base name for a source path and profile.
    QString buildOutputBaseName(const QString& path, const QModelIndex& profileIndex) const;

    // Each fills the source, then gives the first output its profile and name. loadFromFile
    // probes the file itself and says in message why it cannot be used.
    bool loadFromFile(const QString& path, QString& message, bool audioRequired,
                      const QModelIndex& profileIndex);
    void loadFromInfo(const QString& path, const QModelIndex& profileIndex,
                      const AVFileMediaInfo& info, const QImage& thumbnail, bool hasThumbnail);
    void loadFromInfoWithExtras(const QString& path, const QModelIndex& profileIndex,
                                const AVFileMediaInfo& info,
                                const QList<CIExtraInput>& extraInputs, const QImage& thumbnail,
                                bool hasThumbnail);

private:
    void applyProfileToFirstOutput(const QString& path, const QModelIndex& profileIndex);

    const MvProfileItem* profileFor(const QModelIndex& profileIndex) const;

    bool m_nameWithProfile = false;
    const MvProfileItem* m_resolvedProfile = nullptr;
};

#endif // MVVIDEOITEM_H
