/*
 * Resolves the skin image folder, the diagnostic log folder and the display scale, and renders
 * built-in SVG artwork to PNG files on demand. The two folders can be overridden and are guarded
 * by m_mutex; the scale override is a separate atomic because its functions are static. Picture
 * requests go through renderedPicture(), which takes the cache folder from JoSettings and reuses a
 * file already there.
 */
#include "framework/joresourcemgr.h"

#include "framework/josettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMutexLocker>
#include <QPainter>
#include <QSaveFile>
#include <QScreen>
#include <QSvgRenderer>

#include <atomic>

namespace {

// Raise when the artwork changes, so that pictures cached by older builds are not reused.
const char* const kArtworkVersion = "1";
const double kReferenceDpi = 96.0;

std::atomic<double> zoomOverride{0.0};

bool renderSvgToPng(const QString& svgPath, const QString& pngPath)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        return false;
    }
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    // QSaveFile does not create missing folders.
    if (!QDir().mkpath(QFileInfo(pngPath).absolutePath())) {
        return false;
    }
    // Written aside and renamed, so that another instance never reads half a picture.
    QSaveFile file(pngPath);
    // Without commit() the data would be discarded; a failure at any step leaves an existing file
    // at pngPath unchanged.
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

} // namespace

JoResourceMgr* JoResourceMgr::instance()
{
    static JoResourceMgr manager;
    return &manager;
}

QString JoResourceMgr::productResourceRoot() const
{
    QMutexLocker lock(&m_mutex);
    if (!m_resourceRoot.isEmpty()) {
        return m_resourceRoot;
    }
    if (!QCoreApplication::instance()) {
        return QStringLiteral("resources");
    }
    const QString besideProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/resources");
#ifdef JO_INSTALLED_DATA_DIR
    // Installed programs keep their images in the shared data folder, not beside themselves.
    if (!QFileInfo(besideProgram).isDir()) {
        const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath()
                                                  + QLatin1String("/" JO_INSTALLED_DATA_DIR)
                                                  + QStringLiteral("/resources"));
        if (QFileInfo(installed).isDir()) {
            return installed;
        }
    }
#endif
    return besideProgram;
}

void JoResourceMgr::setProductResourceRoot(const QString& dir)
{
    QMutexLocker lock(&m_mutex);
    m_resourceRoot = dir.isEmpty() ? QString() : QDir::cleanPath(dir);
}

QString JoResourceMgr::previewAudioPicturePath() const
{
    return renderedPicture(QStringLiteral("previewaudio"));
}

QString JoResourceMgr::previewInitPictruePath() const
{
    return renderedPicture(QStringLiteral("previewinit"));
}

QString JoResourceMgr::testOutputDir() const
{
    {
        // The lock ends before JoSettings is called, so this mutex is not held while waiting for
        // that class's own.
        QMutexLocker lock(&m_mutex);
        if (!m_testOutputDir.isEmpty()) {
            return m_testOutputDir;
        }
    }
    return JoSettings::instance()->dataDir() + QStringLiteral("/TestOutput");
}

void JoResourceMgr::setTestOutputDir(const QString& dir)
{
    QMutexLocker lock(&m_mutex);
    m_testOutputDir = dir.isEmpty() ? QString() : QDir::cleanPath(dir);
}

double JoResourceMgr::getZoomDPI()
{
    const double forced = zoomOverride.load();
    if (forced > 0.0) {
        return forced;
    }
    // A console program has a QCoreApplication but no screens; the cast also fails for a null
    // instance.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return 1.0;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->logicalDotsPerInch() <= 0.0) {
        return 1.0;
    }
    // A screen at 144 DPI gives 144 / 96 = 1.5.
    return screen->logicalDotsPerInch() / kReferenceDpi;
}

void JoResourceMgr::setZoomDPIOverride(double zoom)
{
    // 0 is the stored mark for no override; negative values and NaN fail the comparison and end up
    // as 0 too.
    zoomOverride.store(zoom > 0.0 ? zoom : 0.0);
}

// Falls back to the artwork itself (QImage reads SVG through its image plugin) when the cache
// folder cannot be written.
QString JoResourceMgr::renderedPicture(const QString& name) const
{
    const QString svgPath = QStringLiteral(":/joframework/") + name + QStringLiteral(".svg");
    // The name "previewinit" with version 1 becomes pictures/previewinit-1.png. cacheDir() is
    // called before the lock is taken.
    const QString pngPath = JoSettings::instance()->cacheDir() + QStringLiteral("/pictures/") + name
        + QLatin1Char('-') + QLatin1String(kArtworkVersion) + QStringLiteral(".png");
    QMutexLocker lock(&m_mutex);
    // A cached picture that is missing or not recognised as an image is rendered again. Holding
    // the lock keeps two threads from rendering the same one at once.
    if (QImageReader(pngPath).canRead() || renderSvgToPng(svgPath, pngPath)) {
        return pngPath;
    }
    qWarning("JoResourceMgr: cannot write \"%s\"", qUtf8Printable(QDir::toNativeSeparators(pngPath)));
    return svgPath;
}
