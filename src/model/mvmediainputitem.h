#ifndef MVMEDIAINPUTITEM_H
#define MVMEDIAINPUTITEM_H

#include "model/mvvideoeditorglobal.h"

#include "model/mvcrophelper.h"
#include "model/mvvideomodelitem.h"
#include "model/mvwatermarkhelper.h"

#include "engine/mediarecords.h"

#include <QList>
#include <QMap>

#include <memory>

class MvMediaOutputItem;

// The source of a media item: the engine's input record, the side records of the crop and
// watermark pages, and the stream choices of disc sources. Never a visible row of its own.
class MVVIDEOEDITOR_EXPORT MvMediaInputItem : public MvVideoModelItem
{
    Q_OBJECT

public:
    explicit MvMediaInputItem(MvVideoModel* model, QObject* parent = nullptr);
    ~MvMediaInputItem() override;

    ItemType itemType() const override;
    QString name() override;
    // The name a source path gives an item: a file's base name; a disc item's title, chapter,
    // playlist or stream file, numbered, since a disc path names no file.
    static QString nameOfSourcePath(const QString& path);
    bool checkProfileUsablity(MvProfileItem* profile, bool selectTrack, bool showMessage,
                              QString& message) override;
    CIInput* input() override;
    CIInputBase* inputRecord() override;
    MvCropHelper* mvCropHelper() override;
    MvWatermarkHelper* mvWatermarkHelper() override;
    bool updateInputData(const CIInput* input, const MvCropHelper* crop,
                         const MvWatermarkHelper* watermark) override;
    int inputList(CIInput* buffer, int count) override;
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

    QString sourcePath() const;
    bool isDVDInput() const;
    bool isBDInput() const;
    bool hasVideo() const;

    // Loaders: probe a file (message says why it cannot be used), or take a probe made elsewhere.
    bool loadFromFile(const QString& path, QString& message, bool audioRequired);
    void loadFromInfo(const QString& path, const AVFileMediaInfo& info, const QImage& thumbnail,
                      bool hasThumbnail);
    void loadFromInfoWithExtras(const QString& path, const AVFileMediaInfo& info,
                                const QList<CIExtraInput>& extraInputs, const QImage& thumbnail,
                                bool hasThumbnail);

    // One watermark for every item, placed for an output frame of width x height.
    bool applyWatermark(const CIInput* record, const MvWatermarkHelper* helper, int width,
                        int height);
    bool apply3DFromProfile(const QModelIndex& profileIndex, const MvProfileItem* profile);
    // What a row says of its 3D setting under a profile that copies the video: that the video
    // is re-encoded for it. Empty under any other profile, or without 3D.
    QString copyProfile3DNote(const QModelIndex& profileIndex) const;
    // A row's tool tip with that note after it, for the columns that carry it (the name and
    // the profile); the tool tip as it is otherwise.
    QVariant noted3DToolTip(const QString& key, const QVariant& tip,
                            const QModelIndex& profileIndex) const;
    // Becomes an independent copy of another item's source: record, helpers, name, thumbnails
    // and stream maps. False when the source has no record or helpers of its own.
    bool copyFrom(MvVideoModelItem* source);
    // The profile checks again, read from an output as it stands before conversion.
    bool checkOutputUsablity(MvVideoModelItem* output, QString& message);

    static QString formatSeconds(double seconds);

private:
    // What the profile checks look at, from a profile or from a prepared output.
    struct OutputTraits
    {
        QString extension;
        QString formatName;
        bool audioOnly = false;
        int channels = 0;
    };

    bool checkTraits(const OutputTraits& traits, bool selectTrack, QString& message,
                     bool finalCheck);
    bool usesExtraInputs() const;
    CIInputBase& base();
    const CIInputBase& base() const;
    CIInput& fullRecord();
    void buildFullRecord(CIInput& buffer) const;
    void fillRecord(const QString& path, const AVFileMediaInfo& info);
    void copyRecord(MvVideoModelItem& source, const CIInputBase& record);
    bool hasAudio() const;
    // The audio the conversion would take: channels and codec, false when there is none.
    bool chosenAudio(int* channels, QString* codec) const;
    void selectTrackWithChannels(int channels);
    void takeOverWatermarkHelper(const MvWatermarkHelper& helper);
    void applyLoadedThumbnail(const QImage& thumbnail, bool hasThumbnail);
    QString snapshotFilePath();
    const MvProfileItem* profileAt(const QModelIndex& profileIndex) const;

    QString m_sourcePath;
    // The record stays compact, without the extra-input block, until a source comes with extra
    // inputs or the full record is asked for; then m_input holds it and m_compact is gone.
    std::unique_ptr<CIInputBase> m_compact;
    std::unique_ptr<CIInput> m_input;
    QMap<int, CI_AudioInfo> m_audioInputs;
    QMap<int, CI_Subtitle> m_subtitles;
    MvCropHelper m_cropHelper;
    MvWatermarkHelper m_watermarkHelper;
};

#endif // MVMEDIAINPUTITEM_H
