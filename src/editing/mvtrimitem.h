#ifndef MVTRIMITEM_H
#define MVTRIMITEM_H

#include "model/mvvideoeditorglobal.h"

#include "model/mvoutputsholder.h"
#include "model/mvvideomodelitemcontainer.h"

#include "editing/mvtrimsegment.h"

#include <QList>

class MvMediaInputItem;
class MvMediaOutputItem;
class MvMediaOutputItemContainer;
class MvTrimMediaItem;

// The segments the user cut out of one source, in playing order. Not merged, every segment
// converts to its own outputs; merged, the segments are joined into the item's single output.
// The source input item and the output container belong to the item but are not rows.
class MVVIDEOEDITOR_EXPORT MvTrimItem : public MvVideoModelItemContainer
{
    Q_OBJECT

public:
    explicit MvTrimItem(MvVideoModel* model, QObject* parent = nullptr);
    ~MvTrimItem() override;

    void onItemCheckStateChanged(MvVideoModelItem* child, Qt::CheckState state) override;
    ItemType itemType() const override;
    void setCheckState(Qt::CheckState state) override;
    QModelIndex profileIndex() override;
    bool checkProfileUsablity(MvProfileItem* profile, bool selectTrack, bool showMessage,
                              QString& message) override;
    bool setProfileIndex(const QModelIndex& index, const MvProfileItem* profile, bool skipCheck,
                         bool hideMessage, QString& message) override;
    CIInput* profileSourceInput() override;
    bool updateInputData(const CIInput* input, const MvCropHelper* crop,
                         const MvWatermarkHelper* watermark) override;
    void onApplyWatermark2All(const CIInput* input, const MvWatermarkHelper* watermark) override;
    int inputList(CIInput* buffer, int count) override;
    int outputCount(bool checkedOnly) const override;
    COOutput* output(int n, bool checkedOnly) override;
    bool onPrevOutputItemChanged(MvVideoModelItem* output, const MvProfileItem* profile,
                                 bool selectTrack, bool hideMessage, QString& message) override;
    int getKeepOriginalFrameRateValue() override;
    QVariant data(const QString& key, int role) override;
    bool setData(const QString& key, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QString& key) override;
    bool isContainDVDItem() override;
    bool isContainBDItem() override;
    bool checkOutputFileNameUsablity(MvVideoModelItem* asking,
                                     const QString& fileName) const override;
    bool outputNameMembers(QList<MvVideoModelItem*>& members) const override;
    bool isConvertExecutable(QString& message) override;
    bool prepareConvert(const QString& outputDir, QWidget* parent) override;
    double calcConvertTime() override;

    bool takeChildItem(MvVideoModelItem* item) override;
    int moveChildTop(MvVideoModelItem* item) override;
    int moveChildUp(MvVideoModelItem* item) override;
    int moveChildDown(MvVideoModelItem* item) override;
    int moveChildBottom(MvVideoModelItem* item) override;

    // A new trim of a source item, named after it.
    bool initFromSource(MvVideoModelItem* source, bool merge, const QModelIndex& profileIndex);
    // A new trim item standing for an edited one: same source and name. bothMerged (the
    // previous item and this one are merged) keeps the previous output as it was.
    bool initFromTrimItem(MvTrimItem* previous, bool merge, bool bothMerged,
                          const QModelIndex& profileIndex);

    // A trim item holding the segments in their order: a new trim of source, or (source null)
    // the item standing for previous once edited, which previous's outputs carry over to
    // where both are merged, or both not. A segment that names one of previous's takes that
    // one's settings and outputs; one whose segment has gone since is cut from the source
    // afresh. Null, with nothing left behind, when the list is
    // empty or an item cannot be set up; previous and source are not changed.
    static MvTrimItem* createFromSegments(MvVideoModel* model, MvVideoModelItem* source,
                                          MvTrimItem* previous, bool merge,
                                          const QList<MvTrimSegment>& segments,
                                          const QModelIndex& profileIndex);

    // The source's record, or null.
    CIInput* sourceInput();
    MvMediaInputItem* sourceInputItem() const;
    MvMediaOutputItemContainer* outputContainer() const;
    // The output the segments are joined into when merged.
    MvMediaOutputItem* mergedOutputItem() const;
    bool isMerged() const;
    QString baseName() const;

    // The segment of that name; null when the name is empty or no segment has it.
    MvTrimMediaItem* segmentNamed(const QString& segmentName) const;

    // Names every segment, and its first output, after its position.
    void renameSegments();

private:
    bool appendSegments(const QList<MvTrimSegment>& segments, MvVideoModelItem* source,
                        MvTrimItem* previous, const QModelIndex& profileIndex);
    void setSegmentThumbnail(MvTrimMediaItem* segment, const QImage& thumbnail) const;
    QString sourceText(MvVideoModelItem* source) const;
    double segmentsDuration() const;
    double segmentsLength() const;

    MvMediaInputItem* m_sourceInputItem;
    MvOutputsHolder m_outputs;
    bool m_merged = false;
    bool m_pushingToOutput = false;
    QString m_baseName;
};

#endif // MVTRIMITEM_H
