#ifndef MVDVDTITLEITEM_H
#define MVDVDTITLEITEM_H

#include "model/mvvideoeditorglobal.h"

#include "model/mvmediaitem.h"

#include <QImage>

struct AVFileMediaInfo;
class MvDVDChapterItemContainer;

// One title of a loaded DVD: a media item whose source is "udvd:<root>/<id>", with a
// "Chapters" row below its outputs when it has two or more usable chapters.
class MVVIDEOEDITOR_EXPORT MvDVDTitleItem : public MvMediaItem
{
    Q_OBJECT

public:
    explicit MvDVDTitleItem(MvVideoModel* model, QObject* parent = nullptr);
    ~MvDVDTitleItem() override;

    MvDVDChapterItemContainer* chapterContainer() const;
    // Made on first use, with the title's own QObject parent (the disc item).
    MvDVDChapterItemContainer* ensureChapterContainer();

    ItemType itemType() const override;
    int itemCount() const override;
    MvVideoModelItem* item(int row) const override;
    int itemIndex(const MvVideoModelItem* child) const override;
    void onItemCheckStateChanged(MvVideoModelItem* child, Qt::CheckState state) override;
    void setCheckState(Qt::CheckState state) override;
    void onApplyWatermark2All(const CIInput* input, const MvWatermarkHelper* watermark) override;
    bool checkOutputFileNameUsablity(MvVideoModelItem* asking,
                                     const QString& fileName) const override;
    bool isContainDVDItem() override;

    // Called once, right after construction: the source, the first output's name
    // (discName + "_" + the item's name, or the name alone) and its profile.
    void initMediaItem(const QString& discName, const QString& itemPath,
                       const QModelIndex& profileIndex, AVFileMediaInfo* mediaInfo,
                       QImage thumbnail, bool thumbnailValid);

    // The set-up shared by titles and chapters.
    static void initDVDMediaItem(MvMediaItem* item, const QString& discName,
                                 const QString& itemPath, const QModelIndex& profileIndex,
                                 const AVFileMediaInfo* mediaInfo, const QImage& thumbnail,
                                 bool thumbnailValid);

private:
    MvDVDChapterItemContainer* m_chapters = nullptr;
};

#endif // MVDVDTITLEITEM_H
