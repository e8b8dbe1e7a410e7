#ifndef MVTASKLISTSAVER_H
#define MVTASKLISTSAVER_H

#include "model/mvvideoeditorglobal.h"

#include "model/mveditsettings.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>

class MvMediaInputItem;
class MvMediaItem;
class MvMediaOutputItem;
class MvVideoModel;
class MvVideoModelItem;
class MvVideoModelItemContainer;
class MvWatermarkHelper;
class QWidget;
struct CIInput;

// Keeps the task list across sessions: files, merged and trim items, DVD titles and chapters,
// Blu-ray playlists and stream files and CUE tracks with their outputs, profiles, edits and
// check states go into a versioned JSON file, written atomically shortly after every change, so
// that a killed program loses at most the last moments of work. Discs and sheets are read again
// at start through the model's quiet loaders, and the saved rows' state goes on the rows read.
class MVVIDEOEDITOR_EXPORT MvTaskListSaver : public QObject
{
    Q_OBJECT

public:
    static const char* const formatName;
    static const int formatVersion;

    struct RestoreResult {
        bool fileFound = false;
        bool damaged = false;
        int restoredRows = 0;
        QStringList missingSources;
        // The saved rows of those sources, as they were in the file.
        QJsonArray missingRows;
        // Rows that cannot be read, each with its number and why; the other rows still come
        // back, and the file as it was is kept aside.
        QStringList damagedRows;
        QStringList skippedKinds;
        QString keptAsidePath;
        QString error;
        // Rows read back that a batch was converting or had still to convert when the list
        // was last written: the batch did not end (a disc's titles, playlists and chapters
        // and a sheet's tracks among them). Their names, in the same order.
        QList<MvVideoModelItem*> unfinishedRows;
        QStringList unfinishedNames;
    };

    explicit MvTaskListSaver(MvVideoModel* model, QObject* parent = nullptr);
    ~MvTaskListSaver() override;

    // The user's data folder, unless a test names another file.
    static QString defaultFilePath();
    QString filePath() const;
    void setFilePath(const QString& path);
    // How long after a change the list is written.
    void setSaveDelay(int milliseconds);
    // Off: a file that cannot be read is left where it is, for a reader that does not own it.
    void setKeepingAside(bool keep);

    // Reads the saved list into the model, says why when it cannot, then writes the list after
    // every change. A damaged or unknown file is moved aside, never overwritten; a row that
    // cannot be read is left out, the other rows come back and a copy of the file is kept
    // aside. Discs and sheets are read again without any dialog (see MvVideoModel's quiet
    // loaders); one that is not there is listed like a missing file.
    RestoreResult restore();
    // restore(), with the problems told to the person through message boxes over parent.
    RestoreResult restoreAndFollow(QWidget* parent);
    void startFollowing();
    void stopFollowing();
    bool isFollowing() const;

    // What the running batch has done with each of its first-level rows: "waiting",
    // "converting" or "done". Kept with the rows, so that a list read after a kill or a crash
    // says which files were left unconverted; empty once the batch has ended.
    void setBatchStates(const QHash<const MvVideoModelItem*, QString>& states);

    bool saveNow(QString* error = nullptr);
    bool hasPendingSave() const;
    QJsonObject toJson() const;

signals:
    void saved(const QString& path);
    void saveFailed(const QString& message);

private slots:
    void scheduleSave();
    void onSaveTimer();

private:
    QJsonObject rowToJson(MvVideoModelItem* item, QStringList* skipped) const;
    QJsonObject mediaToJson(MvVideoModelItem* item) const;
    QJsonObject discToJson(MvVideoModelItem* disc) const;
    QJsonArray discRowsToJson(MvVideoModelItem* parent) const;
    QJsonArray outputsToJson(const QList<MvMediaOutputItem*>& outputs) const;
    QJsonObject inputToJson(MvVideoModelItem* item) const;
    QString profileName(MvMediaOutputItem* output) const;
    QJsonObject watermarkToJson(const CIInput& record, const MvWatermarkHelper& watermark) const;
    QString keptTextImage(const QString& rendered) const;
    void removeUnusedTextImages(const QJsonObject& document) const;
    void applyWatermark(const QJsonObject& saved, MvEditSettings::Watermark* place,
                        MvWatermarkHelper* watermark) const;

    // error: the row cannot be read at all; damagedEntries: titles, chapters, playlists or
    // tracks of a disc row that cannot be read, left out while the others come back.
    void restoreRow(const QJsonObject& row, RestoreResult* result, QString* error,
                    QStringList* damagedEntries);
    void applyTrimState(MvVideoModelItem* item, const QJsonObject& row) const;
    MvVideoModelItem* mediaFromJson(const QJsonObject& row, RestoreResult* result,
                                    QString* error);
    MvVideoModelItem* mergedFromJson(const QJsonObject& row, RestoreResult* result,
                                     QString* error);
    MvVideoModelItem* trimFromJson(const QJsonObject& row, RestoreResult* result,
                                   QString* error);
    bool discFromJson(const QJsonObject& row, RestoreResult* result, QString* error,
                      QStringList* damagedEntries);
    QJsonArray readableEntries(const QJsonArray& entries, bool tracks, const QString& where,
                               QStringList* damagedEntries) const;
    void shapeDiscRows(MvVideoModelItemContainer* parent, const QJsonArray& saved,
                       const QString& disc, RestoreResult* result,
                       QList<MvVideoModelItem*>* unfinished) const;
    QString discRowName(MvVideoModelItem* child) const;
    void applyMediaState(MvMediaItem* item, const QJsonObject& saved) const;
    void applyInput(MvVideoModelItem* item, const QJsonObject& input) const;
    void applyOutputs(const QList<MvMediaOutputItem*>& outputs, const QJsonArray& saved) const;
    QModelIndex profileIndex(const QString& name) const;
    // Moved aside, or with copy a copy kept aside while the file goes on being written.
    QString keepAside(const QString& why, bool copy = false);

    QPointer<MvVideoModel> m_model;
    QString m_filePath;
    QTimer m_saveTimer;
    bool m_following = false;
    bool m_restoring = false;
    bool m_blocked = false;
    bool m_keepingAside = true;
    QJsonArray m_keptRows;
    QHash<const MvVideoModelItem*, QString> m_batchStates;
    mutable QSet<QString> m_reportedKinds;
};

#endif // MVTASKLISTSAVER_H
