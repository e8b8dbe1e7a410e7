#ifndef MVTRIMMEDIAITEM_H
#define MVTRIMMEDIAITEM_H

#include "model/mvvideoeditorglobal.h"

#include "model/mvmediaitem.h"

class MvTrimItem;

// One segment of a trim item: a copy of the source with its own trim start and length. While
// its trim item is merged it has no outputs of its own and shows only its source's columns.
class MVVIDEOEDITOR_EXPORT MvTrimMediaItem : public MvMediaItem
{
    Q_OBJECT

public:
    // The trim item is the parent object when that is one.
    explicit MvTrimMediaItem(MvVideoModel* model, QObject* parent = nullptr);
    ~MvTrimMediaItem() override;

    ItemType itemType() const override;
    QModelIndex profileIndex() override;
    bool setProfileIndex(const QModelIndex& index, const MvProfileItem* profile, bool skipCheck,
                         bool hideMessage, QString& message) override;
    void onApplyWatermark2All(const CIInput* input, const MvWatermarkHelper* watermark) override;
    int outputCount(bool checkedOnly) const override;
    COOutput* output(int n, bool checkedOnly) override;
    QVariant data(const QString& key, int role) override;
    bool setData(const QString& key, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QString& key) override;
    bool checkOutputFileNameUsablity(MvVideoModelItem* asking,
                                     const QString& fileName) const override;
    bool outputNameMembers(QList<MvVideoModelItem*>& members) const override;
    bool isConvertExecutable(QString& message) override;
    bool prepareConvert(const QString& outputDir, QWidget* parent) override;

    // Start and end are seconds of the source; the segment must be at least half a second
    // long, as shorter trims stand for the whole source.
    bool initFromSegment(MvTrimMediaItem* previous, double start, double end, bool keepOutput,
                         const QModelIndex& profileIndex);
    bool initFromTrimItemPiece(MvTrimItem* trimItem, double start, double end,
                               const QModelIndex& profileIndex);
    bool initFromSourcePiece(MvVideoModelItem* source, double start, double end,
                             const QModelIndex& profileIndex);

    MvTrimItem* trimItem() const;
    bool isMerged() const;

    // The output base name for a source path: the file's complete base name, a disc item's
    // name (as its row is named), or for an "apple:" path the part between the last "/" and
    // the last ".".
    static QString outputBaseName(const QString& sourcePath);

private:
    bool copySource(MvVideoModelItem* source, double start, double end);
    void setUpFirstOutput(const QModelIndex& profileIndex);

    MvTrimItem* m_trimItem;
};

#endif // MVTRIMMEDIAITEM_H
