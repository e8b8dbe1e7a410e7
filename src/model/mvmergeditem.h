#ifndef MVMERGEDITEM_H
#define MVMERGEDITEM_H

#include "model/mvvideoeditorglobal.h"

#include "model/mvoutputsholder.h"
#include "model/mvvideomodelitemcontainer.h"

class MvMediaInputItem;
class MvMediaOutputItem;
class MvMediaOutputItemContainer;

// Several sources joined into one output file. The children are the parts, private copies of
// the sources in merge order; the output container follows them as the last row while it holds
// two or more outputs. The parts carry no check state of their own: the item's follows its
// outputs.
class MVVIDEOEDITOR_EXPORT MvMergedItem : public MvVideoModelItemContainer
{
    Q_OBJECT

public:
    explicit MvMergedItem(MvVideoModel* model, QObject* parent = nullptr);
    ~MvMergedItem() override;

    int itemCount() const override;
    MvVideoModelItem* item(int row) const override;
    int itemIndex(const MvVideoModelItem* child) const override;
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

    // Rows count parts only: the output container's row is never taken, moved or inserted
    // through these, and a change of parts leaves the check state alone.
    bool insertChildItems(const QList<MvVideoModelItem*>& items, int row) override;
    bool takeChildItem(MvVideoModelItem* item) override;
    int moveChildTop(MvVideoModelItem* item) override;
    int moveChildUp(MvVideoModelItem* item) override;
    int moveChildDown(MvVideoModelItem* item) override;
    int moveChildBottom(MvVideoModelItem* item) override;

    int partCount() const;
    MvMediaInputItem* part(int row) const;
    MvMediaOutputItemContainer* outputContainer() const;
    // The n-th output in row order, or null.
    MvMediaOutputItem* outputItem(int n) const;
    // A new output without profile or name, owned by this item.
    MvMediaOutputItem* addOutputItem();

    // No part has video: the parts are joined as audio.
    bool isAudioMerge() const;
    // The first part with video and its row, or null (row -1).
    MvMediaInputItem* firstVideoPart(int* row = nullptr) const;

private:
    QVariant columnData(const QString& key, int role);
    int partRow(const MvVideoModelItem* item) const;
    double partsDuration() const;
    double partsLength() const;

    MvOutputsHolder m_outputs;
};

#endif // MVMERGEDITEM_H
