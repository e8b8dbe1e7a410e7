#ifndef MVLOADFILESTHREAD_H
#define MVLOADFILESTHREAD_H

#include "model/mvvideoeditorglobal.h"

#include "loading/mvcueitem.h"
#include "loading/mvloadfilesrequest.h"

#include "engine/mediarecords.h"

#include <QFileInfoList>
#include <QImage>
#include <QList>
#include <QModelIndex>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

class MvFileInputFilter;
class MvProfileItem;
class MvVideoItem;
class MvVideoModel;
class MvVideoModelItem;

// Loads the files and folders of one request: probes every file, builds one item per file and
// profile and hands each over, moved to the model's thread, in a queued signal. Probes run a
// few files ahead on a pool of their own; the signals still come one file after the other, in
// walk order. The thread never touches the model's tree.
class MVVIDEOEDITOR_EXPORT MvLoadFilesThread : public QThread
{
    Q_OBJECT

public:
    explicit MvLoadFilesThread(QObject* parent = nullptr);
    ~MvLoadFilesThread() override;

    void setLoadParams(const QStringList& files, bool audioRequired, const QSize& thumbnailSize,
                       MvFileInputFilter* filter, MvVideoModel* model,
                       const QList<QModelIndex>& profileIndexes);
    // The same from a request whose profiles are resolved, on the model's thread: the thread
    // then reads neither the model nor its profiles while it runs. itemModel is only recorded
    // in the items built, as the model they will belong to; they are handed to its thread.
    void setRequest(const MvLoadFilesRequest& request, const QSize& thumbnailSize,
                    MvFileInputFilter* filter, MvVideoModel* itemModel);
    // Honoured between files: the file in hand is finished, nothing after it is reported.
    void cancel();
    bool isCancelled() const;

    // The probe of one file: true when it is usable media, else false with the reason in error.
    bool probeFile(const QString& path, QString& error, bool audioRequired, AVFileMediaInfo* info,
                   QImage& thumbnail, bool& gotThumbnail) const;

    // The entries a folder walk visits, in its order: files first, then sub-folders, each by
    // name, without "." and "..". Counting and loading both walk through here.
    static QFileInfoList folderEntries(const QString& folder);
    // The paths, as far as they can be shown, of the entries of folder whose names are not
    // valid text: they name nothing once decoded, so the walk cannot load them and lists them
    // as failures. Counting and loading both take them from here.
    static QStringList namesNotText(const QString& folder);
    static QString nameNotTextReason();
    // A sub-folder that leads back into the chain of folders being walked (a symbolic link
    // loop), or that cannot be resolved, is not entered.
    static bool isWalkableSubFolder(const QFileInfo& entry, const QStringList& chain);
    static QString canonicalFolder(const QString& folder);
    static bool isApplePath(const QString& path);
    // The extension the input filter judges: for "apple:" names the text after the last ".".
    static QString extensionOf(const QString& path);
    // Moves the item, and every item below it that is not moved with a QObject parent, to
    // target. Call on the thread the items live in.
    static void moveItemToThread(MvVideoModelItem* item, QThread* target);
    // The audio file of a sheet's track: the file the sheet names, else one beside the sheet
    // named like it (album.cue, album.flac); empty when there is none.
    static QString cueTrackFilePath(const QString& cuePath, const QString& trackFile);

    // Builds the sheet's item tree for one profile: true with item set, false with item null
    // and the reason in error. Runs on the thread it is called on too (a sheet read back at
    // start), with the items then on that thread.
    bool loadCUEFile(const QString& cuePath, QString& error, bool audioRequired,
                     QModelIndex profileIndex, MvCUEItem*& item);

signals:
    void startLoadSingleFile(QString strFilePath);
    void loadFileResult(QString strFilePath, bool bLoadResult, QString strError,
                        MvVideoItem* pVideoItem);
    void loadedCUEFile(MvCUEItem* pCUEItem, QString strFilePath);

protected:
    void run() override;

private:
    struct Prepared;
    struct Pipeline;

    bool walkFolder(const QString& folder, QStringList& chain, Pipeline& pipeline);
    bool queueFile(const QString& path, Pipeline& pipeline);
    bool queueFailure(const QString& path, const QString& reason, Pipeline& pipeline);
    bool drainToWindow(Pipeline& pipeline);
    void finishOldest(Pipeline& pipeline);
    void discardPending(Pipeline& pipeline);

    Prepared prepareFile(const QString& path) const;
    QList<CIExtraInput> findMxfExtraAudio(const QString& videoPath) const;
    void reportFile(const QString& path, Prepared& prepared);
    void reportCueSheet(const QString& path);
    QThread* targetThread() const;
    // The request's profile for one of its indexes, resolved before the thread started; null
    // when the request did not resolve it (the items then look it up themselves).
    const MvProfileItem* resolvedProfile(const QModelIndex& profileIndex) const;

    QStringList m_fileList;
    bool m_audioRequired = false;
    std::atomic_bool m_cancel{ false };
    MvFileInputFilter* m_inputFilter = nullptr;
    MvVideoModel* m_model = nullptr;
    QSize m_thumbnailSize;
    QList<QModelIndex> m_profileIndexes;
    MvLoadFilesRequest m_request;
    bool m_nameWithProfile = false;
    QThread* m_targetThread = nullptr;
};

#endif // MVLOADFILESTHREAD_H
