#ifndef MVVIDEOMODELITEM_H
#define MVVIDEOMODELITEM_H

#include "model/mvvideoeditorglobal.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QVariant>

class MvVideoModel;
class MvProfileItem;
class MvCropHelper;
class MvWatermarkHelper;
class QWidget;
struct CIInput;
struct CIInputBase;
struct COOutput;
struct CI_AudioInfo;
struct CI_Subtitle;

// The base of every row of the task model. The virtual operations below are the one interface
// through which the model, the view, the editors, the player and the converter reach items of
// any kind; their order is part of the interface and must not change.
class MVVIDEOEDITOR_EXPORT MvVideoModelItem : public QObject
{
    Q_OBJECT

public:
    enum ProcessState {
        State_Undef = 0,
        State_Prepare = 1,
        State_Process = 2,
        State_Paused = 3,
        State_Finish = 4,
        State_Error = 5
    };
    Q_ENUM(ProcessState)

    enum ItemType {
        Type_ModelItem = 1,
        Type_MediaInput = 2,
        Type_MediaItem = 3,
        Type_DVDChapter = 4,
        Type_DVDTitle = 5,
        Type_VideoItem = 6,
        Type_MediaOutput = 7,
        Type_ModelItemContainer = 8,
        Type_DVDChapterItemContainer = 9,
        Type_DVDItem = 10,
        Type_MediaOutputItemContainer = 11,
        Type_MergedItem = 12,
        Type_BDItem = 13,
        Type_BDMediaItem = 14,
        Type_CUEItem = 15,
        Type_CUEMediaItem = 16,
        Type_TrimItem = 17,
        Type_TrimMediaItem = 18
    };
    Q_ENUM(ItemType)

    enum PlayState {
        Play_Stopped = 0,
        Play_Playing = 1,
        Play_Paused = 2
    };

    // Column keys: the view, the delegates and the host compare these pointers.
    static const char* const mvvideo_column_index;
    static const char* const mvvideo_column_name;
    static const char* const mvvideo_column_resolution;
    static const char* const mvvideo_column_duration;
    static const char* const mvvideo_column_trimmed_length;
    static const char* const mvvideo_column_profile;
    static const char* const mvvideo_column_status;
    static const char* const mvvideo_column_output;
    static const char* const mvvideo_column_estimated_size;
    static const char* const mvvideo_column_filepath;
    static const char* const mvvideo_column_operation;
    static const char* const mvvideo_column_3dflags;

    static const char* const mvvideo_columnname_context;
    static const char* const mvvideo_columntooltip_context;
    // The twelve keys in column order, null-terminated. The name table holds the very key
    // pointers above, so it can be handed to MvVideoModel::setShownColumns as it is.
    static const char* const mvvideo_columnname_translate[];
    static const char* const mvvideo_columntooltip_translate[];

    explicit MvVideoModelItem(MvVideoModel* model, QObject* parent = nullptr);
    ~MvVideoModelItem() override;

    virtual int itemCount() const;
    virtual MvVideoModelItem* item(int row) const;
    virtual int itemIndex(const MvVideoModelItem* child) const;
    virtual void setItemIndex(MvVideoModelItem* child, int row);
    virtual void onItemCheckStateChanged(MvVideoModelItem* child, Qt::CheckState state);
    virtual void appendItem(const QList<MvVideoModelItem*>& items);
    virtual void appendItem(MvVideoModelItem* item);
    virtual void insertItem(int row, const QList<MvVideoModelItem*>& items);
    virtual void insertItem(int row, MvVideoModelItem* item);
    virtual void removeItem(MvVideoModelItem* item);
    virtual void removeItem(int row);
    virtual void removeAll(bool deleteItems);
    virtual ItemType itemType() const;
    virtual int index() const;
    virtual void setIndex(int row);
    virtual Qt::CheckState checkState();
    virtual void setCheckState(Qt::CheckState state);
    virtual QString name();
    virtual void setName(const QString& name);
    virtual bool isDecorationThumbnailValid() const;
    virtual QImage decorationThumbnail();
    virtual void setDecorationThumbnail(const QImage& image);
    virtual void setDecorationThumbnailByFile(const QString& path);
    virtual QImage thumbnail();
    virtual void setThumbnail(const QImage& image);
    // The size a first-level row's thumbnail is painted at in list mode, the largest it is
    // painted at.
    static QSize listThumbnailSize();
    virtual void setThumbnailByFile(const QString& path);
    virtual QModelIndex profileIndex();
    virtual bool checkProfileUsablity(MvProfileItem* profile, bool selectTrack, bool showMessage,
                                      QString& message);
    virtual bool setProfileIndex(const QModelIndex& index, const MvProfileItem* profile,
                                 bool skipCheck, bool hideMessage, QString& message);
    // The full engine record; an item that keeps its record compact builds it on the first ask
    // and keeps it from then on.
    virtual CIInput* input();
    // The record a profile given to every item reads its source from: the item's own, or for
    // a kind without one, the record of the part it stands for.
    virtual CIInput* profileSourceInput();
    // The record without its extra inputs, for reading and writing what every source has: it
    // never makes an item build its full record.
    virtual CIInputBase* inputRecord();
    virtual MvCropHelper* mvCropHelper();
    virtual MvWatermarkHelper* mvWatermarkHelper();
    virtual bool updateInputData(const CIInput* input, const MvCropHelper* crop,
                                 const MvWatermarkHelper* watermark);
    virtual void onApplyWatermark2All(const CIInput* input, const MvWatermarkHelper* watermark);
    virtual int inputList(CIInput* buffer, int count);
    virtual int outputCount(bool checkedOnly) const;
    virtual COOutput* output(int n, bool checkedOnly);
    virtual bool onPrevOutputItemChanged(MvVideoModelItem* output, const MvProfileItem* profile,
                                         bool selectTrack, bool hideMessage, QString& message);
    virtual int getKeepOriginalFrameRateValue();
    virtual void saveSnapshotPicture(QImage picture, bool asThumbnail);
    virtual ProcessState processState() const;
    virtual void setProcessState(ProcessState state);
    virtual int processPercentage() const;
    virtual void setProcessPercentage(int percentage);
    virtual PlayState playState();
    virtual void setPlayState(PlayState state);
    virtual bool setAudioTrack(int streamId);
    virtual bool setSubtitleTrack(int streamId);
    // What becomes of the source's subtitles (a CI_SubtitleMode): the track burned in, or the
    // number of the file beside the source. False when the item has no such choice or the
    // track is not the source's; true when the record now holds it.
    virtual bool setSubtitleChoice(int mode, int streamId, int fileNumber);
    virtual QVariant data(const QString& key, int role) = 0;
    virtual bool setData(const QString& key, const QVariant& value, int role) = 0;
    virtual Qt::ItemFlags flags(const QString& key) = 0;
    virtual void getAudioInputsEx(QMap<int, CI_AudioInfo>** out);
    virtual void getSubtitleEx(QMap<int, CI_Subtitle>** out);
    virtual bool isContainDVDItem();
    virtual bool isContainBDItem();
    virtual bool checkOutputFileNameUsablity(MvVideoModelItem* asking,
                                             const QString& fileName) const;
    virtual bool isConvertExecutable(QString& message);
    virtual bool prepareConvert(const QString& outputDir, QWidget* parent);
    virtual double calcConvertTime();
    // The items below this one whose outputs checkOutputFileNameUsablity asks, so that the
    // model's name index follows the same outputs as the tree's own walk: by default every row.
    // A kind whose rule differs from its base's says so here too; false means its rule cannot
    // be told this way, and the model then asks the tree while such an item is in it.
    virtual bool outputNameMembers(QList<MvVideoModelItem*>& members) const;

    MvVideoModel* model() const;
    void setModel(MvVideoModel* model);
    MvVideoModelItem* parentItem() const;
    void setParentItem(MvVideoModelItem* parent);
    // Whether the item is part of the tree whose output names the model keeps unique.
    bool isInOutputNameScope() const;

protected:
    // Row notifications reach the model only for a parent it shows (the root or a visible row);
    // a tree still being built off the model, or a hidden part of one, raises nothing.
    void modelBeginInsertRows(MvVideoModelItem* parent, int first, int last);
    void modelEndInsertRows();
    void modelBeginRemoveRows(MvVideoModelItem* parent, int first, int last);
    void modelEndRemoveRows();

    void reportDataChanged(const char* key);
    // The "File Name" column of a row that shows its own name, thumbnail and check box.
    QVariant nameColumnData(int role);
    static QSize decorationSize();

private:
    friend class MvOutputNameIndex;
    friend class MvOutputsHolder;
    friend class MvVideoModel;

    MvVideoModel* m_model;
    MvVideoModelItem* m_parentItem = nullptr;
    Qt::CheckState m_checkState = Qt::Checked;
    QString m_name;
    QImage m_thumbnail;
    QImage m_decorationThumbnail;
    PlayState m_playState = Play_Stopped;
    bool m_insertNotified = false;
    bool m_removeNotified = false;
    unsigned char m_outputNameScope = 0; // kept by MvOutputNameIndex
    // The model that made an index of the item, and the key the index carries.
    MvVideoModel* m_indexOwner = nullptr;
    quintptr m_indexId = 0;
};

#endif // MVVIDEOMODELITEM_H
