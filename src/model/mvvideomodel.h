#ifndef MVVIDEOMODEL_H
#define MVVIDEOMODEL_H

#include "model/mvvideoeditorglobal.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <atomic>
#include <functional>
#include <climits>
#include <memory>
#include <vector>

class MvVideoModelItem;
class MvVideoModelItemContainer;
class MvThumbnailProvider;
class MvVideoView;
class MvProfileModel;
class MvFileInputFilter;
class MvMediaOutputItem;
class MvOutputNameIndex;
class MvWatermarkHelper;
class MvProfileItem;
struct CIInput;
struct COOutput;
class MvAddFileProcessingDlg;
class MvLoadFilesRequest;
class MvLoadFilesThread;
class MvVideoItem;
class MvCUEItem;
class MvDVDItem;
class MvBDItem;
class MvDiscItem;
class MvLoadDVDThread;
class MvLoadBDThread;
class DvdInfoReader;
class QThread;
class QWidget;

Q_MOC_INCLUDE("model/mvvideoitem.h")

// The task list: a tree of items under one invisible root, shown through keyed columns.
class MVVIDEOEDITOR_EXPORT MvVideoModel : public QAbstractItemModel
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
    // The view is the default thumbnails' provider; both are forgotten once the view is
    // destroyed, and the thumbnails are then null images, as without a view. Defined with the
    // view (view/mvvideomodelview.cpp), which alone knows that it is a provider.
    void setMvVideoView(MvVideoView* view);
    MvVideoView* view() const;
    void setThumbnailProvider(MvThumbnailProvider* provider);
    MvThumbnailProvider* thumbnailProvider() const;
    MvVideoModelItemContainer* rootItem() const;

    bool outputNameWithProfileName() const;
    // Whether a file read into the list gets its picture too (the rows' thumbnails). A list no
    // one looks at (mvconvert's) reads only the description, which is quicker; on by default.
    void setReadsThumbnails(bool reads);
    bool readsThumbnails() const;
    bool useGlobalOutputConflictMethod(bool& answer) const;
    void setGlobalOutputConflictMethod(bool useGlobal, bool answer);

    // Output names: the first of baseName, baseName(1), baseName(2), ... that no output of the
    // tree other than item's own uses with this extension. Answers on the model's thread only.
    QString buildUsableOutputBaseName(MvVideoModelItem* item, const QString& baseName,
                                      const QString& extension);
    MvOutputNameIndex* outputNameIndex() const;
    // The pattern output names are made from (MvOutputNameTemplate), "{name}" by default. A new
    // pattern renames every output whose name was not typed in, numbering names that meet as
    // a conflict of names always is. A pattern that cannot be used is refused.
    bool setOutputNameTemplate(const QString& pattern);
    // Read by the loaders' threads too.
    QString outputNameTemplate() const;
    // Whether a pattern other than the default one is in force; cheap enough to ask for every
    // output of a long list.
    bool hasOutputNamePattern() const;
    // Every output of the item and of the rows below it, in row order.
    static QList<MvMediaOutputItem*> outputsBelow(MvVideoModelItem* item);

    // Profiles, effects and watermarks for every item, and the conversion list
    // (mvvideomodelconversion.cpp)
    void applyProfile2All(const QModelIndex& profileIndex, MvVideoModelItem* sourceItem,
                          QWidget* parent);
    void applyEffect2All(const CIInput* record, bool withVolume);
    void applyWatermark2All(const CIInput* record, const MvWatermarkHelper* helper);
    bool getProfileRelatedInputOutput(MvVideoModelItem* item, CIInput*& input, COOutput*& output);
    bool canPerformConvert();
    bool isAllItemsConvertable(QWidget* parent);
    bool isAllPlugInsCheckOK(QWidget* parent);
    // Appends the index of every item to convert, with its outputs' paths prepared, and adds
    // their conversion time to totalLength. False when an output could not be prepared.
    bool createConvertItemList(QList<QModelIndex>& list, double& totalLength, QWidget* parent,
                               const QString& outputDir);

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
    // The source paths of every row, in the form isAddedItemByItemPath compares, for checking
    // many paths against the list with one walk over it.
    QSet<QString> addedItemPaths() const;
    static QString comparableItemPath(const QString& path);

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
    bool isTrimCanPerformed(const QModelIndex& index) const;
    bool isVideoEditCanPerformed(MvVideoModelItem* item) const;
    bool isAudioEditCanPerformed(MvVideoModelItem* item) const;
    bool is3DEditCanPerformed(MvVideoModelItem* item) const;
    bool isDisableAudioCanPerformed(const QModelIndex& profileIndex) const;
    bool isMergeCanPerformed(const QList<QModelIndex>& indexes) const;

    // Adding, removing, ordering and merging (mvvideomodelediting.cpp). Removed items are
    // deleted; nextFocus is the item to select afterwards, or null.
    bool removeIndexes(const QList<QModelIndex>& indexes, MvVideoModelItem*& nextFocus);
    bool removeIndex(const QModelIndex& index, MvVideoModelItem*& nextFocus);
    bool removeAll();
    int moveTop(const QModelIndex& index);
    int moveUp(const QModelIndex& index);
    int moveDown(const QModelIndex& index);
    int moveBottom(const QModelIndex& index);
    bool addItemOutput(QModelIndex index);
    bool appendTrimItem(MvVideoModelItem* trimItem);
    // The replaced item leaves the tree but is not deleted: the caller keeps it.
    bool editTrimItem(MvVideoModelItem* old, MvVideoModelItem* replacement);
    bool appendMergedItem(const QList<QModelIndex>& indexes);
    QString buildUsableMergeItemName() const;
    // The first free trim item name for a source text; baseName receives the text it is made
    // from ("text" or "text(n)"), which the segment names are made from too.
    QString buildUsableTrimItemName(const QString& text, QString& baseName) const;

    // Whole-list actions run between these. A view answers a single cell's change by finding
    // where that row is drawn, which costs every row above it; so inside a batch the rows'
    // change notices are collected, and the outermost end sends one dataChanged per parent,
    // over its first to its last changed row, and one header change for the root. Batches
    // nest; rows that left the tree meanwhile are left out. An action that may change every
    // row says so with WholeTree: then nothing is collected per row (at 100,000 rows the
    // collecting alone outgrew the rows' own work), and the end sends one dataChanged per
    // parent over all its rows, for the columns any row changed.
    enum class BatchScope { ChangedRows, WholeTree };
    void beginChangeBatch(BatchScope scope = BatchScope::ChangedRows);
    void endChangeBatch();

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

    // Loading files and folders: each schedules the request and returns at once; requests run
    // one after the other (mvvideomodelloading.cpp).
    bool appendFile(const QString& path, bool audioRequired, const QModelIndex& profileIndex,
                    QWidget* parent);
    bool appendFiles(const QStringList& paths, bool audioRequired,
                     const QModelIndex& profileIndex, QWidget* parent);
    bool loadFolder(const QString& path, bool audioRequired, const QModelIndex& profileIndex,
                    QWidget* parent);
    bool appendFilesWithProfiles(const QStringList& paths, bool audioRequired,
                                 const QList<QModelIndex>& profileIndexes,
                                 bool outputNameWithProfileName, bool, QWidget* parent,
                                 bool singleFileTitle);

    // DVD loading (loading/mvvideomodeldvd.cpp): one DVD at a time; loading another asks and
    // replaces it. True when the load ended without an error message. What the list holds
    // of a disc, from hasDVDItem on, is the model's own (model/mvvideomodeldiscs.cpp).
    bool appendDVD(const QString& path, bool flag, const QModelIndex& profileIndex,
                   QWidget* parent, bool showModeSel, int mode);
    bool appendDVDFolder(const QString& path, bool flag, const QModelIndex& profileIndex,
                         QWidget* parent, bool showModeSel, int mode);
    bool appendDVDIfos(const QStringList& ifoFiles, bool flag, const QModelIndex& profileIndex,
                       QWidget* parent, bool showModeSel, int mode);
    bool hasDVDItem();
    MvVideoModelItem* getDVDItem() const;
    bool removeDVDItem(MvVideoModelItem*& nextFocus);
    bool isDVDEncrypted() const;
    bool isAnyDVDEncryption();
    // The reader of the loaded DVD; null when none is loaded.
    DvdInfoReader* dvdInfoReader() const;
    // The loading mode the DVD in the list was read with.
    int dvdLoadingMode() const;

    // The disc and sheet loads of a list read back at start: the same readers and loaders as
    // above, but without a question, a mode or progress dialog, the disc service's prompts or
    // a message: the reason of a failure goes to error. shape is given the new disc tree before
    // it joins the list, to drop, order and edit its rows; a tree it empties is not taken in.
    // A disc of a kind already in the list is not loaded.
    using DiscShaper = std::function<void(MvDiscItem* disc)>;
    bool loadDVDQuietly(const QString& discPath, int mode, const QModelIndex& profileIndex,
                        const DiscShaper& shape, QString* error);
    bool loadBDQuietly(const QString& discPath, int mode, const QModelIndex& profileIndex,
                       const DiscShaper& shape, QString* error);
    // One media file read into the list at its end, as a row added by hand would be; null
    // with the reason in error (loading/mvvideomodelloading.cpp).
    MvVideoModelItem* appendFileQuietly(const QString& path, const QModelIndex& profileIndex,
                                        QString* error, bool audioRequired = false);
    // The sheet's tree as adding the sheet builds it, not yet in the list; null with the
    // reason in error (loading/mvvideomodelloading.cpp).
    MvCUEItem* loadCUESheetQuietly(const QString& path, const QModelIndex& profileIndex,
                                   QString* error);

    // Blu-ray loading (loading/mvvideomodelbluray.cpp): one disc at a time, read in playlist
    // mode (1) or file mode (any other value); the tree of each mode is kept once read, so
    // that switching back does not read the disc again. machineId may be null. From
    // clearBDModel to bdLoadMode, the model's own record (model/mvvideomodeldiscs.cpp).
    bool appendBD(const QString& path, bool flag, const QModelIndex& profileIndex,
                  QWidget* parent, int mode, bool newLoad, char* machineId);
    bool changeLoadBDMode(int mode);
    void clearBDModel(MvVideoModelItem*& nextFocus);
    bool removeBDItem(MvVideoModelItem*& nextFocus);
    bool hasBDItem();
    MvVideoModelItem* getBDItem();
    bool isBDEncrypted();
    bool isAnyBDEncryption();
    // The mode of the tree shown: 1, 0 (or another file-mode value), -1 when none.
    int bdLoadMode() const;
    // The tree read in a mode, shown or held aside; null when that mode was not read.
    MvBDItem* bdItemOfMode(int mode) const;

signals:
    void filesAppended();
    // After a load request, before its result dialog: every file that failed, with its reason.
    void filesFailedToLoad(const QStringList& paths, const QStringList& reasons);
    void editDataChanged(QModelIndex index);

public slots:
    void itemDataChanged(MvVideoModelItem* pItem, const char* szKey);
    void itemDataChanged(MvVideoModelItem* pItem, int column);
    void itemChanged(MvVideoModelItem* pItem);
    void itemProfileDelete(QModelIndex deletedProfileIndex);

public:
    // The loaders' hand-overs, connected by the loading layer that defines them. Plain members
    // rather than slots: the model's meta-object then names none of them, and the model links
    // without the loading layer.
    void appendFilesImpl();
    void onLoadSingleFileStarted(QString strFilePath);
    void onGotSingleFileInfo(QString strFilePath, bool bLoadResult, QString strError,
                             MvVideoItem* pMvVideoItem);
    void onLoadFileThreadFinished();
    void onUserCancelAddFileProcess();
    void onLoadedCUEFile(MvCUEItem* pCUEItem, QString strFilePath);
    void onLoadDVDFinished(MvDVDItem* item, QString path);
    void onLoadBDFinished(int nMode, MvBDItem* pBDItem, QString strDiscPath);
    void showBDReportMessage(int n);
    void onBDGetLimitInfoMsgReturn();

protected:
    bool isAncestorItem(const MvVideoModelItem* ancestor, const MvVideoModelItem* item) const;
    bool isDescendantItem(MvVideoModelItem* item, const MvVideoModelItem* other) const;
    qint64 getItemOrder(MvVideoModelItem* item) const;
    int compareOrder(MvVideoModelItem* a, MvVideoModelItem* b) const;

    // Steps of the whole-list operations; an invalid parent index stands for the root.
    void applyProfile2Child(MvVideoModelItem* parent, const QModelIndex& profileIndex,
                            const MvProfileItem* profile, MvVideoModelItem* sourceItem,
                            QStringList& names, QStringList& reasons);
    void applyEffect2Child(MvVideoModelItem* item, const CIInput* record, bool withVolume);
    bool getSubItemWithOutput(MvVideoModelItem* item, QList<MvVideoModelItem*>& items);
    bool isSubItemsNeedConvert(const QModelIndex& parent);
    bool checkSubItemConvertable(const QModelIndex& parent, QStringList& names,
                                 QStringList& reasons);
    bool checkSubItemPlugIns(const QModelIndex& parent);
    bool createConvertSubItemList(const QModelIndex& parentIndex, QList<QModelIndex>& list,
                                  double& totalLength, QWidget* parent, const QString& outputDir);

    // File loading: counting under the processing dialog, and the synchronous walk
    bool scanSubDirFolder(MvAddFileProcessingDlg* dialog, const QString& folder,
                          bool audioRequired, int& count);
    bool loadSubDirFiles(MvAddFileProcessingDlg* dialog, const QString& folder,
                         bool audioRequired, int& succeeded, int& failed,
                         QStringList& failedPaths, QStringList& failedReasons);
    bool loadSingleVideoFile(MvAddFileProcessingDlg* dialog, const QString& path,
                             QString& error, bool audioRequired);
    // The dialog and the thread of the request in progress; null between requests.
    MvAddFileProcessingDlg* addFileProcessingDlg() const;
    MvLoadFilesThread* loadFilesThread() const;
    // A load request is waiting or running.
    bool isLoadingFiles() const;

    // Steps of removeIndexes and appendMergedItem
    void appendAncestorItem(QList<MvVideoModelItem*>& list, MvVideoModelItem* item) const;
    void combineRemoveItemIfWhole(QList<MvVideoModelItem*>& list) const;
    bool isAllSubItemInList(const QList<MvVideoModelItem*>& list, MvVideoModelItem* item) const;
    void removeChildren(QList<MvVideoModelItem*>& list, MvVideoModelItem* item) const;
    MvVideoModelItem* getLastItemInRemoveLst(const QList<MvVideoModelItem*>& list) const;
    void getNextFocusItem(const QList<MvVideoModelItem*>& list, MvVideoModelItem* item,
                          MvVideoModelItem*& nextFocus) const;
    bool filterVirtualNode(const QList<QModelIndex>& indexes,
                           QList<MvVideoModelItem*>& items) const;

private:
    // Indexes carry a key of the item rather than its address, so that an index that outlives
    // its item finds nothing instead of reading freed memory; keys are never reused.
    QModelIndex makeIndex(int row, int column, MvVideoModelItem* item) const;
    void registerIndexedItem(MvVideoModelItem* item) const;
    void forgetIndexedItem(MvVideoModelItem* item);
    void emitRootChanged(int firstColumn, int lastColumn);
    void collectBatchedChange(MvVideoModelItem* item, int firstColumn, int lastColumn);
    void emitBatchedChanges();
    void renameOutputsFromTemplate();
    static MvVideoModelItem* firstPart(MvVideoModelItem* merged);
    static MvVideoModelItem* firstPartWithVideo(MvVideoModelItem* merged);

    MvVideoModelItemContainer* m_root;
    std::unique_ptr<MvOutputNameIndex> m_nameIndex;
    QMap<int, const char*> m_columnMap;
    mutable QHash<quintptr, MvVideoModelItem*> m_indexedItems;
    mutable quintptr m_lastIndexId = 0;
    MvProfileModel* m_profileModel = nullptr;
    MvFileInputFilter* m_fileInputFilter = nullptr;
    MvVideoView* m_view = nullptr;
    std::weak_ptr<const void> m_viewLifetime;
    MvThumbnailProvider* m_thumbnailProvider = nullptr;
    std::weak_ptr<const void> m_thumbnailProviderLifetime;
    bool m_useGlobalOutputConflict = false;
    bool m_globalOutputConflictAnswer = false;
    bool m_outputNameWithProfileName = false;
    mutable QMutex m_outputNameTemplateLock;
    QString m_outputNameTemplate;
    std::atomic<bool> m_hasOutputNamePattern{ false };
    bool m_readsThumbnails = true;

    // The change batch: its depth, each changed row's first and last column, the root's.
    int m_changeBatchDepth = 0;
    QHash<MvVideoModelItem*, QPair<int, int>> m_batchedChanges;
    QPair<int, int> m_batchedRootColumns{-1, -1};
    // While a whole-tree batch is open: the columns any row changed (first > last for none).
    std::vector<BatchScope> m_batchScopes;
    int m_wholeTreeBatchDepth = 0;
    QPair<int, int> m_wholeTreeColumns{INT_MAX, -1};
    void emitWholeTreeChange(int firstColumn, int lastColumn);

    // File loading (mvvideomodelloading.cpp)
    void runLoadFilesRequest();
    bool countLoadFiles(MvAddFileProcessingDlg* dialog, int& count);
    bool scanFolder(MvAddFileProcessingDlg* dialog, const QString& folder, int& count,
                    QStringList& chain);
    bool loadFolderFiles(MvAddFileProcessingDlg* dialog, const QString& folder,
                         bool audioRequired, int& succeeded, int& failed,
                         QStringList& failedPaths, QStringList& failedReasons,
                         QStringList& chain);
    void startLoadFilesThread();
    void waitForLoadFilesThread();
    void showAddFileResult();
    void loadDefaultThumbnails() const;
    void nameLoadedOutputs(const QList<MvVideoModelItem*>& items);

    // Waiting requests, oldest first, and the one running (null between requests).
    QList<std::shared_ptr<MvLoadFilesRequest>> m_loadFilesRequests;
    std::shared_ptr<MvLoadFilesRequest> m_loadRequest;
    QPointer<MvAddFileProcessingDlg> m_addFileProcessingDlg;
    MvLoadFilesThread* m_loadFilesThread = nullptr;

    // DVD loading (loading/mvvideomodeldvd.cpp)
    // The load's thread, not started, that hands its tree to onLoadDVDFinished; finishDVDLoad,
    // once the thread is over, gives the failure's message (empty after a success).
    MvLoadDVDThread* makeDVDLoad(const QString& root, int mode, const QStringList& ifoFiles,
                                  bool flag, const QModelIndex& profileIndex);
    QString finishDVDLoad(MvLoadDVDThread* thread);
    void releaseDVDReader();
    // Called after removals: a reader no DVD-sourced item needs any more goes.
    void releaseDVDReaderIfUnused();
    DvdInfoReader* m_dvdReader = nullptr;   // owned; a child of the model
    int m_dvdLoadingMode = 1;
    bool m_dvdEncrypted = false;
    bool m_dvdDiscLeft = false;             // the last hand-over came from an emptied drive
    QString m_dvdDriveDevice;               // the drive the loading disc is in; empty: no drive
    QPointer<QWidget> m_discDialogParent;

    // Blu-ray loading (loading/mvvideomodelbluray.cpp). The trees are QObjects: a shown tree
    // that the user removes is deleted by the removal, and its pointer goes null.
    // The held-aside tree, and with shownToo the shown one, are deleted; the mode becomes -1.
    void releaseBDItems(bool shownToo);
    // The load's thread, not started, that hands its tree to onLoadBDFinished.
    MvLoadBDThread* makeBDLoad(const QString& path, bool flag, const QModelIndex& profileIndex,
                                int mode, bool newLoad, const char* machineId);
    // The failure's message of a load that ended (empty after a success).
    QString bdLoadFailure(MvLoadBDThread* thread, int mode);
    // Starts a disc thread and lets its hand-overs arrive, without a dialog and without taking
    // the person's input, until the thread is over.
    static void waitForDiscThread(QThread* thread);
    // Set only during a quiet disc load: the caller's shaping of the tree it reads.
    DiscShaper m_discShaper;
    QPointer<MvVideoModelItem> m_bdPlaylistItem;
    QPointer<MvVideoModelItem> m_bdFileItem;
    QString m_bdDiscPath;
    QString m_bdDriveDevice;                // the drive the loading disc is in; empty: no drive
    int m_bdLoadMode = -1;
    bool m_bdEncrypted = false;
    QPersistentModelIndex m_bdProfileIndex;
    QPointer<QWidget> m_bdLoadParent;
};

#endif // MVVIDEOMODEL_H
