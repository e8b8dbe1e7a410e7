#ifndef JOSETTINGS_H
#define JOSETTINGS_H

#include "framework/joframeworkglobal.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QStandardPaths>
#include <QString>
#include <QVariant>

// The user's persistent settings: one INI file in the user's config folder, plus the folders the
// converter writes into (snapshots, temporary images, presets). Safe to call from worker threads.
class JOFRAMEWORK_EXPORT JoSettings
{
    Q_DECLARE_TR_FUNCTIONS(JoSettings)

public:
    static JoSettings* instance();

    // Points the settings file and every folder below at dir (tests use a temporary folder);
    // an empty dir goes back to the user's standard folders.
    static void setStorageDir(const QString& dir);
    static QString storageDir();

    // The stored value; when nothing is stored, def when it is valid, else the key's built-in
    // default, else an invalid QVariant. A stored text is converted to the type of that fallback.
    QVariant applicationParam(const QString& key, const QVariant& def = QVariant()) const;
    // Stores and writes through. False when the file cannot be written: the value then lasts
    // until the program ends, and the user is told once per settings file.
    bool setApplicationParam(const QString& key, const QVariant& value);
    static QVariant builtInDefault(const QString& key);

    QString settingsFilePath() const;
    // The language the user chose ("General/Language"), else def.
    QString currentLanguage(const QString& def) const;
    // Folders are created when missing; a stored "Snapshot/Folder" wins over the default.
    QString snapshotDir() const;
    // Lower-case image format name; a stored "Snapshot/Format" that cannot be written gives "png".
    QString snapshotFormat() const;
    QString outputTempDir() const;
    QString presetDir() const;
    // Files the program can make again (created when missing), and the program's own data
    // folder (not created).
    QString cacheDir() const;
    QString dataDir() const;
    // Files the program keeps about what it did, such as its log: the application folder in
    // $XDG_STATE_HOME, else in ~/.local/state (not created).
    QString stateDir() const;

private:
    JoSettings();
    ~JoSettings();
    JoSettings(const JoSettings&) = delete;
    JoSettings& operator=(const JoSettings&) = delete;

    QString baseConfigDirLocked() const;
    QString settingsFilePathLocked() const;
    QString folderFor(QStandardPaths::StandardLocation location, bool withOrganization) const;
    void reportWriteFailure(const QString& filePath, const QString& reason);
    static QString organizationFolder();
    static QString applicationFolder();
    static QString ensureDir(const QString& path);

    // Guards the storage folder, the unsaved values and the reported file below, and the reads
    // and writes of the settings file itself: loaders and conversions read settings off the
    // window's thread.
    mutable QMutex m_mutex;
    QString m_storageDir;
    // Values that could not be written yet; they win over the file until a write succeeds.
    QHash<QString, QVariant> m_unsaved;
    QString m_reportedFile;
};

#endif // JOSETTINGS_H
