/*
 * Reads and writes settings through one shared object and works out the folders derived from them.
 * A read looks first in the values still waiting to be written, then in the INI file, then at the
 * fallback; a write sends the waiting values along with the new one. One mutex guards the shared
 * state and the file access. Methods ending in Locked expect the caller to hold it, while the
 * others take it themselves, so calling one of those with the mutex held would deadlock. A storage
 * dir, when set, replaces the standard location in every path built here.
 */
#include "framework/josettings.h"

#include "framework/jomessagebox.h"
#include "framework/joregularfile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QMutexLocker>
#include <QSettings>
#include <QThread>

namespace {

// Stands in for an empty organisation name and an empty application name alike, so with both empty
// the settings end up in MvConverter/MvConverter/settings.ini under the config location.
const char* const kFallbackName = "MvConverter";
const char* const kSettingsFileName = "settings.ini";
const char* const kLanguageKey = "General/Language";
const char* const kSnapshotFolderKey = "Snapshot/Folder";
const char* const kSnapshotFormatKey = "Snapshot/Format";
const char* const kDefaultSnapshotFormat = "png";

// A stored text read back from the INI file takes the type its caller expects.
QVariant convertLike(const QVariant& stored, const QVariant& reference)
{
    // Only text is converted. With a fallback of true, the stored text "true" becomes a bool,
    // while a value that already has another type goes back untouched.
    if (!reference.isValid() || stored.metaType() == reference.metaType()
        || stored.typeId() != QMetaType::QString) {
        return stored;
    }
    // A failed convert() does not keep the old value, so the work is done on a copy. The text
    // "abc" with an int fallback therefore comes back as "abc".
    QVariant converted = stored;
    if (!converted.convert(reference.metaType())) {
        return stored;
    }
    return converted;
}

// False as well when no application object exists, which leaves the caller to test for that case
// before it queues anything.
bool onGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

JoSettings::JoSettings() = default;

JoSettings::~JoSettings() = default;

JoSettings* JoSettings::instance()
{
    // Built on the first call; the language makes this initialisation happen once even when
    // several threads arrive together.
    static JoSettings settings;
    return &settings;
}

void JoSettings::setStorageDir(const QString& dir)
{
    JoSettings* self = instance();
    QMutexLocker lock(&self->m_mutex);
    self->m_storageDir = dir.isEmpty() ? QString() : QDir::cleanPath(dir);
    // Waiting values belong to the file of the previous folder and must not leak into the new one.
    // Forgetting the reported file lets a failure be shown again.
    self->m_unsaved.clear();
    self->m_reportedFile.clear();
}

QString JoSettings::storageDir()
{
    JoSettings* self = instance();
    QMutexLocker lock(&self->m_mutex);
    return self->m_storageDir;
}

QVariant JoSettings::builtInDefault(const QString& key)
{
    static const QHash<QString, QVariant> defaults = {
        {QStringLiteral("Edit/OverwriteDlgShowApplyToFollowing"), true},
        {QStringLiteral("Conversion/CUDAEnabled"), true},
        {QStringLiteral("Conversion/ATIEnabled"), true},
        {QStringLiteral("DVD/useRegisterLoadingMode"), 0},
        {QStringLiteral("DVD/RegisterDVDLoadingMode"), 1},
    };
    // An unknown key gives an invalid QVariant, which applicationParam() passes on when its caller
    // gave no default either.
    return defaults.value(key);
}

QVariant JoSettings::applicationParam(const QString& key, const QVariant& def) const
{
    const QVariant fallback = def.isValid() ? def : builtInDefault(key);
    if (key.isEmpty()) {
        return fallback;
    }
    QVariant stored;
    {
        // Held over both the lookup and the file read, so that no write can move a value between
        // the two places in the middle.
        QMutexLocker lock(&m_mutex);
        if (m_unsaved.contains(key)) {
            stored = m_unsaved.value(key);
        } else if (JoRegularFile::refusal(settingsFilePathLocked()).isEmpty()) {
            // The file is opened only after refusal() had no objection; a refused file reads as if
            // nothing were stored.
            stored = QSettings(settingsFilePathLocked(), QSettings::IniFormat).value(key);
        }
    }
    if (!stored.isValid()) {
        return fallback;
    }
    return convertLike(stored, fallback);
}

bool JoSettings::setApplicationParam(const QString& key, const QVariant& value)
{
    if (key.isEmpty()) {
        qWarning("JoSettings: a setting needs a key");
        return false;
    }
    QString filePath;
    QString refusal;
    bool written = false;
    {
        QMutexLocker lock(&m_mutex);
        filePath = settingsFilePathLocked();
        // QSettings would read a pipe in the file's place before writing, and wait for good.
        refusal = JoRegularFile::refusal(filePath);
        if (!refusal.isEmpty()) {
            // Kept before the lock is released, so a reader sees the new value even though the
            // file was refused.
            m_unsaved.insert(key, value);
        }
    }
    // Reporting happens outside the lock because reportWriteFailure() takes the same mutex and may
    // open a message box.
    if (!refusal.isEmpty()) {
        reportWriteFailure(filePath, refusal);
        return false;
    }
    {
        QMutexLocker lock(&m_mutex);
        QSettings settings(filePath, QSettings::IniFormat);
        // Values left from earlier failures go first and the new value last, so for a key present
        // in both the newer one wins.
        for (auto it = m_unsaved.cbegin(); it != m_unsaved.cend(); ++it) {
            settings.setValue(it.key(), it.value());
        }
        settings.setValue(key, value);
        // The status tells about the write only once sync() has tried it; before that it could
        // reflect no more than the reading.
        settings.sync();
        // A file that did not parse reports FormatError first and hides a later AccessError.
        const QSettings::Status status = settings.status();
        written = status == QSettings::NoError
            || (status == QSettings::FormatError && QFileInfo(filePath).isWritable());
        if (written) {
            m_unsaved.clear();
        } else {
            // Earlier waiting values stay in the hash too, and the next call tries them all again.
            m_unsaved.insert(key, value);
        }
    }
    if (!written) {
        reportWriteFailure(filePath, QString());
    }
    return written;
}

QString JoSettings::settingsFilePath() const
{
    QMutexLocker lock(&m_mutex);
    return settingsFilePathLocked();
}

QString JoSettings::currentLanguage(const QString& def) const
{
    const QString language = applicationParam(QLatin1String(kLanguageKey)).toString().trimmed();
    return language.isEmpty() ? def : language;
}

QString JoSettings::snapshotDir() const
{
    const QString chosen = applicationParam(QLatin1String(kSnapshotFolderKey)).toString();
    // A chosen folder that cannot be created is passed over in favour of the default one, without
    // changing the stored setting.
    if (!chosen.isEmpty() && QDir().mkpath(chosen)) {
        return QDir::cleanPath(chosen);
    }
    return ensureDir(folderFor(QStandardPaths::PicturesLocation, false) + QStringLiteral("/Snapshots"));
}

QString JoSettings::snapshotFormat() const
{
    const QString chosen =
        applicationParam(QLatin1String(kSnapshotFormatKey)).toString().trimmed().toLower();
    // Qt lists its formats in lower case, hence the toLower() above: " PNG " is found as "png".
    if (!chosen.isEmpty() && QImageWriter::supportedImageFormats().contains(chosen.toLatin1())) {
        return chosen;
    }
    return QLatin1String(kDefaultSnapshotFormat);
}

QString JoSettings::outputTempDir() const
{
    return ensureDir(cacheDir() + QStringLiteral("/tmp"));
}

QString JoSettings::presetDir() const
{
    return ensureDir(dataDir() + QStringLiteral("/presets"));
}

QString JoSettings::cacheDir() const
{
    return ensureDir(folderFor(QStandardPaths::GenericCacheLocation, true));
}

QString JoSettings::dataDir() const
{
    return folderFor(QStandardPaths::GenericDataLocation, true);
}

QString JoSettings::stateDir() const
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_storageDir.isEmpty()) {
            return m_storageDir;
        }
    }
    // Qt 6.4 has no standard location for state, so the environment is read as the base
    // directory rules say: a relative XDG_STATE_HOME is ignored.
    QString base;
    if (QStandardPaths::isTestModeEnabled()) {
        base = QDir::homePath() + QStringLiteral("/.qttest/state");
    } else {
        // An unset variable gives an empty path, which is not absolute, so it takes the same way
        // to ~/.local/state as a relative one.
        base = QFile::decodeName(qgetenv("XDG_STATE_HOME"));
        if (!QDir::isAbsolutePath(base)) {
            base = QDir::homePath() + QStringLiteral("/.local/state");
        }
    }
    return QDir::cleanPath(base) + QLatin1Char('/') + applicationFolder();
}

QString JoSettings::baseConfigDirLocked() const
{
    if (!m_storageDir.isEmpty()) {
        return m_storageDir;
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + organizationFolder() + QLatin1Char('/') + applicationFolder();
}

// The storage dir when one is set; otherwise the application folder under the standard
// location, inside the organisation folder when withOrganization.
QString JoSettings::folderFor(QStandardPaths::StandardLocation location, bool withOrganization) const
{
    // Takes the mutex itself, so it must not be called from a Locked method. With organisation Org
    // and application App, the cache folder ends in Org/App, but the pictures folder in App alone.
    QMutexLocker lock(&m_mutex);
    if (!m_storageDir.isEmpty()) {
        return m_storageDir;
    }
    QString base = QStandardPaths::writableLocation(location);
    if (base.isEmpty()) {
        base = QDir::homePath();
    }
    if (withOrganization) {
        base += QLatin1Char('/') + organizationFolder();
    }
    return base + QLatin1Char('/') + applicationFolder();
}

QString JoSettings::settingsFilePathLocked() const
{
    return baseConfigDirLocked() + QLatin1Char('/') + QLatin1String(kSettingsFileName);
}

void JoSettings::reportWriteFailure(const QString& filePath, const QString& reason)
{
    {
        QMutexLocker lock(&m_mutex);
        // The path is remembered before the box opens, so a second failure on the same file stays
        // quiet even while the first box is still up.
        if (m_reportedFile == filePath) {
            return;
        }
        m_reportedFile = filePath;
    }
    const QString nativePath = QDir::toNativeSeparators(filePath);
    qWarning("JoSettings: cannot write \"%s\"", qUtf8Printable(nativePath));
    const QString title = tr("Settings");
    const QString text = reason.isEmpty()
        ? tr("The settings could not be saved to the file \"%1\".\n"
             "Changes made now last only until the program ends. "
             "Please check that the folder exists and that you may write to it.")
              .arg(nativePath)
        : tr("The settings could not be saved to the file \"%1\": %2\n"
             "Changes made now last only until the program ends.")
              .arg(nativePath, reason);
    // Captures copies, since a queued call runs after this method has returned.
    auto show = [title, text]() {
        JoMessageBox::critical(QApplication::activeWindow(), title, text);
    };
    if (onGuiThread()) {
        show();
    } else if (QCoreApplication::instance()) {
        // The application object lives on the GUI thread, so the queued call opens the box there
        // and the worker does not wait for it. Without an application only the warning above is
        // left.
        QMetaObject::invokeMethod(QCoreApplication::instance(), show, Qt::QueuedConnection);
    }
}

QString JoSettings::organizationFolder()
{
    const QString name = QCoreApplication::organizationName();
    return name.isEmpty() ? QLatin1String(kFallbackName) : name;
}

QString JoSettings::applicationFolder()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QLatin1String(kFallbackName) : name;
}

QString JoSettings::ensureDir(const QString& path)
{
    // A failure is only logged and the path is returned all the same, so a caller learns of it
    // when it tries to use the folder.
    if (!QDir().mkpath(path)) {
        qWarning("JoSettings: cannot create the folder \"%s\"",
                 qUtf8Printable(QDir::toNativeSeparators(path)));
    }
    return path;
}
