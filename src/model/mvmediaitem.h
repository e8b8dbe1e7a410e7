/*
 * Presents a source and its outputs to the model as a single item, by overriding the row, data,
 * profile, input, output and conversion calls of MvVideoModelItem. Requests about the source go to
 * m_inputItem and requests about results to m_outputs. Callers that need one of the parts itself
 * get it from the accessors at the end of the public section.
 */
#ifndef MVMEDIAITEM_H
#define MVMEDIAITEM_H

#include "model/mvvideoeditorglobal.h"

#include "model/mvoutputsholder.h"
#include "model/mvvideomodelitem.h"

// Declarations are enough for these classes because the header only uses pointers to them;
// MvOutputsHolder is held by value and needs its full header.
class MvMediaInputItem;
class MvMediaOutputItem;
class MvMediaOutputItemContainer;

// One source of the task list with its outputs. The input item is never a row; the output
// container is the only child row, shown while it holds two or more outputs.
class MVVIDEOEDITOR_EXPORT MvMediaItem : public MvVideoModelItem
{
    Q_OBJECT

public:
    explicit MvMediaItem(MvVideoModel* model, QObject* parent = nullptr);
    ~MvMediaItem() override;

    int itemCount() const override;
    MvVideoModelItem* item(int row) const override;
    int itemIndex(const MvVideoModelItem* child) const override;
    // The child's state becomes this item's own through setCheckState(), whichever child reports
    // it.
    void onItemCheckStateChanged(MvVideoModelItem* child, Qt::CheckState state) override;
    ItemType itemType() const override;
    void setCheckState(Qt::CheckState state) override;
    QString name() override;
    void setName(const QString& name) override;
    bool isDecorationThumbnailValid() const override;
    QImage decorationThumbnail() override;
    void setDecorationThumbnail(const QImage& image) override;
    void setDecorationThumbnailByFile(const QString& path) override;
    QImage thumbnail() override;
    void setThumbnail(const QImage& image) override;
    void setThumbnailByFile(const QString& path) override;
    QModelIndex profileIndex() override;
    bool checkProfileUsablity(MvProfileItem* profile, bool selectTrack, bool showMessage,
                              QString& message) override;
    bool setProfileIndex(const QModelIndex& index, const MvProfileItem* profile, bool skipCheck,
                         bool hideMessage, QString& message) override;
    CIInput* input() override;
    CIInputBase* inputRecord() override;
    MvCropHelper* mvCropHelper() override;
    MvWatermarkHelper* mvWatermarkHelper() override;
    bool updateInputData(const CIInput* input, const MvCropHelper* crop,
                         const MvWatermarkHelper* watermark) override;
    void onApplyWatermark2All(const CIInput* input, const MvWatermarkHelper* watermark) override;
    int inputList(CIInput* buffer, int count) override;
    int outputCount(bool checkedOnly) const override;
    COOutput* output(int n, bool checkedOnly) override;
    bool onPrevOutputItemChanged(MvVideoModelItem* output, const MvProfileItem* profile,
                                 bool selectTrack, bool hideMessage, QString& message) override;
    int getKeepOriginalFrameRateValue() override;
    void saveSnapshotPicture(QImage picture, bool asThumbnail) override;
    bool setAudioTrack(int streamId) override;
    bool setSubtitleTrack(int streamId) override;
    bool setSubtitleChoice(int mode, int streamId, int fileNumber) override;
    QVariant data(const QString& key, int role) override;
    bool setData(const QString& key, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QString& key) override;
    void getAudioInputsEx(QMap<int, CI_AudioInfo>** out) override;
    void getSubtitleEx(QMap<int, CI_Subtitle>** out) override;
    bool checkOutputFileNameUsablity(MvVideoModelItem* asking,
                                     const QString& fileName) const override;
    // Relies on the virtual itemCount() and item(), so a subclass that adds rows has them included
    // without overriding this as well.
    bool outputNameMembers(QList<MvVideoModelItem*>& members) const override;
    bool isConvertExecutable(QString& message) override;
    bool prepareConvert(const QString& outputDir, QWidget* parent) override;
    double calcConvertTime() override;

    // The item stays the owner of what this and the next two accessors return; callers must not
    // delete it.
    MvMediaInputItem* inputItem() const;
    MvMediaOutputItemContainer* outputContainer() const;
    // The n-th output in row order, or null.
    MvMediaOutputItem* outputItem(int n) const;
    // A new output without profile or name, as its own row once there are two.
    MvMediaOutputItem* addOutputItem();

private:
    // Gives a column's value without the 3D note, which data() adds afterwards for tool tips.
    QVariant columnData(const QString& key, int role);

    // Owned: created in the constructor and set to null only in the destructor. It is declared
    // before m_outputs, so it already exists when the holder is constructed with a pointer to this
    // item.
    MvMediaInputItem* m_inputItem;
    MvOutputsHolder m_outputs;
};

#endif // MVMEDIAITEM_H
