#ifndef MVVIDEOMODEL_H
#define MVVIDEOMODEL_H

#include <QAbstractItemModel>
#include <QImage>
#include <QMap>

#include <memory>

class MvVideoModelItem;
class MvVideoModelItemContainer;
class MvThumbnailProvider;
class MvVideoView;
class MvProfileModel;
class MvFileInputFilter;
class MvOutputNameIndex;

// The task list: a tree of items under one invisible root, shown through keyed columns.
class MvVideoModel : public QAbstractItemModel
{
    Q_OBJECT

    friend class MvVideoModelItem;

public:
    explicit MvVideoModel(QObject* parent = nullptr);
    ~MvVideoModel() override;

    // Wiring
    void setProfileModel(MvProfileModel* profileModel);
    MvProfileModel* profileModel() const;
    void setFileInputFilter(MvFileInputFilter* filter);
    MvFileInputFilter* fileInputFilter() const;
    void setMvVideoView(MvVideoView* view);
    MvVideoView* view() const;
    void setThumbnailProvider(MvThumbnailProvider* provider);
    MvThumbnailProvider* thumbnailProvider() const;
    MvVideoModelItemContainer* rootItem() const;

    bool outputNameWithProfileName() const;
    bool useGlobalOutputConflictMethod(bool& answer) const;
    void setGlobalOutputConflictMethod(bool useGlobal, bool answer);

    // Output names: the first of baseName, baseName(1), baseName(2), ... that no output of the
    // tree other than item's own uses with this extension. Answers on the model's thread only.
    QString buildUsableOutputBaseName(MvVideoModelItem* item, const QString& baseName,
                                      const QString& extension);
    MvOutputNameIndex* outputNameIndex() const;

    // Qt item model
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Columns
    void setShownColumns(const char* const* keys);
    const char* columnKey(int column) const;
    int keyColumn(const char* key) const;
    QString headerName(int column) const;

    // Lookups
    MvVideoModelItem* itemByModelIndex(const QModelIndex& index) const;
    QModelIndex itemIndex(MvVideoModelItem* item, int column) const;
    bool isItemVirtualRootItem(const QModelIndex& index) const;
    bool isItemFirstLevelItem(const QModelIndex& index) const;
    bool isItemSecondLevelItem(const QModelIndex& index) const;
    bool isItemFirstChild(const QModelIndex& index) const;
    bool isItemLastChild(const QModelIndex& index) const;
    bool isItemValid(MvVideoModelItem* item) const;
    bool isIndexValid(const QModelIndex& index) const;
    bool isItemAttached(const MvVideoModelItem* item) const;
    MvVideoModelItem* itemByItemPath(MvVideoModelItem* parent, const QString& path) const;
    bool isAddedItemByItemPath(const QString& path) const;

    // Check states
    void checkAll();
    void uncheckAll();
    void checkIndex(const QModelIndex& index);
    void uncheckIndex(const QModelIndex& index);
    bool isVirtualRootChecked() const;
    bool isVirtualRootUnchecked() const;
    bool isAllFirstLevelItemStatus(Qt::CheckState state) const;

    // Action predicates
    bool isRemoveCanPerformed(const QList<QModelIndex>& indexes) const;
    bool isMoveCanPerformed(const QModelIndex& index) const;
    bool isOutputItem(const QModelIndex& index, bool& hasVideo, bool& is3D) const;

    bool notifyModelIndexChanged(const QModelIndex& index);
    bool notifyIndexEditDataChanged(const QModelIndex& index);

    // Default thumbnails, answered by the view
    QImage imgThumbVideoImage() const;
    QImage imgThumbAudioImage() const;
    QImage imgThumbMergeImage() const;
    QImage imgThumbTrimImage() const;
    QImage imgThumbTrimMergeImage() const;
    QImage imgThumbDVDImage() const;
    QImage imgThumbBDImage() const;
    QImage imgThumbCueImage() const;
    QImage imgThumbChapterImage() const;
    QImage imgThumbVideoImageSmall() const;
    QImage imgThumbAudioImageSmall() const;
    QImage imgThumbMergeImageSmall() const;
    QImage imgThumbTrimImageSmall() const;
    QImage imgThumbTrimMergeImageSmall() const;
    QImage imgThumbDVDImageSmall() const;
    QImage imgThumbBDImageSmall() const;
    QImage imgThumbCueImageSmall() const;
    QImage imgThumbChapterImageSmall() const;

signals:
    void filesAppended();
    void editDataChanged(QModelIndex index);

public slots:
    void itemDataChanged(MvVideoModelItem* pItem, const char* szKey);
    void itemDataChanged(MvVideoModelItem* pItem, int column);
    void itemChanged(MvVideoModelItem* pItem);

protected:
    bool isAncestorItem(const MvVideoModelItem* ancestor, const MvVideoModelItem* item) const;
    bool isDescendantItem(MvVideoModelItem* item, const MvVideoModelItem* other) const;
    qint64 getItemOrder(MvVideoModelItem* item) const;
    int compareOrder(MvVideoModelItem* a, MvVideoModelItem* b) const;

private:
    void emitRootChanged(int firstColumn, int lastColumn);
    static MvVideoModelItem* firstPart(MvVideoModelItem* merged);
    static MvVideoModelItem* firstPartWithVideo(MvVideoModelItem* merged);

    MvVideoModelItemContainer* m_root;
    std::unique_ptr<MvOutputNameIndex> m_nameIndex;
    QMap<int, const char*> m_columnMap;
    MvProfileModel* m_profileModel = nullptr;
    MvFileInputFilter* m_fileInputFilter = nullptr;
    MvVideoView* m_view = nullptr;
    MvThumbnailProvider* m_thumbnailProvider = nullptr;
    bool m_useGlobalOutputConflict = false;
    bool m_globalOutputConflictAnswer = false;
    bool m_outputNameWithProfileName = false;
};

#endif // MVVIDEOMODEL_H
