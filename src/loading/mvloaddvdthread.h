#ifndef MVLOADDVDTHREAD_H
#define MVLOADDVDTHREAD_H

#include "model/mvvideoeditorglobal.h"

#include "loading/mvdiscguard.h"

#include <QElapsedTimer>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>

class DvdInfoReader;
class MvDVDItem;
class MvVideoModel;

Q_MOC_INCLUDE("loading/mvdvditem.h")

// Reads one DVD through the model's reader and builds its whole item tree: the disc item, its
// titles and their chapters. The tree is moved to the model's thread and handed over in
// loadDVDItem() once, at the end; a canceled walk hands over what it has built. The thread
// never touches the model's tree.
class MVVIDEOEDITOR_EXPORT MvLoadDVDThread : public QThread
{
    Q_OBJECT

public:
    explicit MvLoadDVDThread(QObject* parent = nullptr);
    ~MvLoadDVDThread() override;

    // discRoot holds VIDEO_TS and ends with "/"; reader and model are not owned. The flag is
    // kept for callers and not used.
    void setLoadParams(const QString& discRoot, int mode, const QStringList& ifoFiles,
                       DvdInfoReader* reader, MvVideoModel* model, bool flag,
                       QModelIndex profileIndex);

    // The title sets of the disc at discRoot (ends with "/"): a folder's IFO files as the folder
    // lists them; an image's, and a disc mounted with lower-case names, from the disc's own
    // title table. Empty when there is no DVD there.
    static QStringList titleSetFiles(const QString& discRoot);

    bool isSucceeded() const;
    QString errorString() const;
    bool isItemLoaded() const;
    bool hasEncryptedTitle() const;
    bool isCanceled() const;

signals:
    void loadDVDItem(MvDVDItem* item, QString path);
    void dvdParserInfo(QString info);

public slots:
    void userCanceled();

private slots:
    void dvdParserMenu(int current, int total);

protected:
    void run() override;

private:
    struct LoggedTitle
    {
        int seconds = 0;
        QString text;
    };

    static QString fileNameOf(const QString& ifoFile);
    // The n of ".../VTS_<n>_0.IFO"; 0 for any other file.
    static int titleSetNumber(const QString& ifoFile);
    QStringList guardArguments(bool titleThumbnails, bool chapterThumbnails) const;
    MvDVDItem* createDiscItem() const;
    void loadTitleSet(MvDVDItem* disc, const QString& ifoFile, int fileIndex, bool titleThumbnails,
                      bool chapterThumbnails);
    void writeLog(const QString& discName);
    void finish(MvDVDItem* disc);

    QString m_discRoot;
    QStringList m_ifoFiles;
    DvdInfoReader* m_reader = nullptr;
    MvVideoModel* m_model = nullptr;
    std::atomic_bool m_canceled{ false };
    int m_parseMode = 1;
    bool m_flag = false;
    QModelIndex m_profileIndex;
    bool m_succeeded = true;
    QString m_error;
    std::unique_ptr<QElapsedTimer> m_timer;   // only while logging
    QString m_logDir;
    bool m_logging = false;
    bool m_itemLoaded = false;
    bool m_encryptedFound = false;
    int m_loggedTitles = 0;
    QList<LoggedTitle> m_loggedPairs;
    MvDiscGuard m_guard;
};

#endif // MVLOADDVDTHREAD_H
