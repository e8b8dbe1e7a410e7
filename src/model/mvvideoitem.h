#ifndef MVVIDEOITEM_H
#define MVVIDEOITEM_H

#include "model/mvvideoeditorglobal.h"

#include "model/mvmediaitem.h"

#include <QImage>
#include <QList>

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

    bool m_nameWithProfile = false;
};

#endif // MVVIDEOITEM_H
