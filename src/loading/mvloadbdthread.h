#ifndef MVLOADBDTHREAD_H
#define MVLOADBDTHREAD_H

#include "model/mvvideoeditorglobal.h"

#include "loading/mvbditem.h"
#include "loading/mvdiscguard.h"

#include <QByteArray>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <QThread>

#include <atomic>
#include <vector>

class BluRayInfoReader;
class MvVideoModel;
struct StreamInfo_s;
struct AVFileMediaInfo;

// Reads one Blu-ray disc or folder on a worker thread and builds its item tree: one media item
// per playlist of ten seconds or more (mode 1), or per stream file (any other mode). The tree is
// moved, with every item below it, to the model's thread and handed over in LoadBDFinish; the
// thread never touches the model's tree.
//
// Signals, in this order: BDParserInfo (progress texts), LoadBDFinish (once, when the walk was
// not stopped by the service), ShowReportMessage (a service code, through a blocking queued
// connection so that the worker waits for the answer).
class MVVIDEOEDITOR_EXPORT MvLoadBDThread : public QThread
{
    Q_OBJECT

public:
    MvLoadBDThread();
    ~MvLoadBDThread() override;

    void setClientParams(bool newLoad, const char* machineId);
    void setLoadParams(const QString& volumeLabel, const QString& path, int mode,
                       MvVideoModel* model, bool flag, QModelIndex profileIndex);

    bool isSucceeded() const;
    // tr("Succeed.") after a success; a failure without its own text gives
    // tr("Fail to load Blu-ray.").
    QString errorString();
    bool isReportNeeded() const;
    bool isNetworkFailed() const;
    bool isDiscEncrypted() const;
    // The disc service ended the run (codes -201, -203, -1): no tree and no failure box.
    bool isStoppedByService() const;

    QString discPath() const;
    // After a run, the name the disc gives itself when it has one.
    QString discName() const;
    BluRayInfoReader* reader() const;

    // The disc path as the items name it: backslashes as "/", one trailing "/" removed.
    static QString normalizedDiscPath(const QString& path);
    // The volume label, else the text after the last "/" of the disc path.
    static QString discNameFor(const QString& volumeLabel, const QString& discPath);
    // Whether this is the first run of the process, which alone hands the product's five
    // values to the disc service beside the disc name and machine id; clears the flag.
    static bool takeFirstRun();

signals:
    void BDParserInfo(QString strInfo);
    void LoadBDFinish(int nMode, MvBDItem* pBDItem, QString strDiscPath);
    void ShowReportMessage(int nCode);

public slots:
    void userCanceled();

protected:
    void run() override;

    void loadPlaylists(int count, const char* const* keys, const char* const* values);
    void loadFiles(int count, const char* const* keys, const char* const* values);
    int addPlaylistItem(void* playlistHandle, int number, bool withThumbnail);
    int addFileItem(const QString& fileName, bool withThumbnail);

private:
    bool isCancelled() const;
    bool inspect(const QString& path, bool withThumbnail, AVFileMediaInfo* info, QImage& thumbnail,
                 bool& thumbnailValid) const;
    static void keepStreams(AVFileMediaInfo* info, const std::vector<StreamInfo_s>& audio,
                            const std::vector<StreamInfo_s>& subtitles,
                            std::vector<StreamInfo_s>* keptAudio,
                            std::vector<StreamInfo_s>* keptSubtitles);
    void appendMediaItem(const QString& path, AVFileMediaInfo* info, const QImage& thumbnail,
                         bool thumbnailValid, const std::vector<StreamInfo_s>& audio,
                         const std::vector<StreamInfo_s>& subtitles);
    void reportNoItem(const QString& text, int count, const char* const* keys,
                      const char* const* values);
    bool checkReadable();
    QStringList guardArguments() const;
    static int numberOf(const QString& name);
    static bool showThumbnails();

    BluRayInfoReader* m_reader;
    std::atomic_bool m_cancel{ false };
    bool m_success = true;
    QString m_error;
    bool m_reportNeeded = false;
    QString m_volumeLabel;
    QString m_discPath;
    QString m_discName;
    MvVideoModel* m_model = nullptr;
    MvBDItem* m_discItem = nullptr;
    int m_mode = 1;
    bool m_flag = false;
    QModelIndex m_profileIndex;
    bool m_encrypted = false;
    bool m_networkFailed = false;
    bool m_stoppedByService = false;
    bool m_newLoad = false;
    QString m_machineId;
    MvDiscGuard m_guard;
};

#endif // MVLOADBDTHREAD_H
