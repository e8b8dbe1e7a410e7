/*
 * Loads raster files unchanged and renders SVG files at the pixel size they will cover on screen.
 * Both loaders pass a scale factor to renderSvg; loadPixmap then records it as the pixel ratio,
 * while loadImage leaves the ratio at 1.
 */
#include "view/mvskinimageloader.h"

#include "framework/joresourcemgr.h"

#include <QGuiApplication>
#include <QImageReader>

#include <cmath>

QPixmap MvSkinImageLoader::loadPixmap(const QString& path, Scale scale)
{
    if (path.isEmpty())
        return QPixmap();
    if (!isSvg(path)) {
        QPixmap pixmap;
        pixmap.load(path);
        return pixmap;
    }
    const double ratio = screenPixelRatio();
    const double factor = scale == ZoomedSize ? ratio * JoResourceMgr::getZoomDPI() : ratio;
    QImage image = renderSvg(path, factor);
    if (image.isNull())
        return QPixmap();
    // Turns the extra pixels into density: at pixel ratio 2 and zoom 1.5 a 16 x 16 SVG is rendered
    // as 48 x 48 and still measures 16 x 16.
    image.setDevicePixelRatio(factor);
    return QPixmap::fromImage(image);
}

QImage MvSkinImageLoader::loadImage(const QString& path)
{
    if (path.isEmpty())
        return QImage();
    if (!isSvg(path))
        return QImage(path);
    return renderSvg(path, screenPixelRatio() * JoResourceMgr::getZoomDPI());
}

QSize MvSkinImageLoader::logicalSize(const QPixmap& pixmap)
{
    return pixmap.deviceIndependentSize().toSize();
}

bool MvSkinImageLoader::isSvg(const QString& path)
{
    return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)
        || path.endsWith(QLatin1String(".svgz"), Qt::CaseInsensitive);
}

QImage MvSkinImageLoader::renderSvg(const QString& path, double factor)
{
    QImageReader reader(path);
    const QSize natural = reader.size();
    if (natural.isValid() && factor > 0.0 && factor != 1.0) {
        // The size must be set before read(). The minimum of 1 keeps a tiny picture from rounding
        // to nothing.
        reader.setScaledSize(QSize(qMax(1, int(std::lround(natural.width() * factor))),
                                   qMax(1, int(std::lround(natural.height() * factor)))));
    }
    return reader.read();
}

double MvSkinImageLoader::screenPixelRatio()
{
    // The pixel ratio needs a GUI application; without one, images load at ratio 1.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 1.0;
    return qMax(1.0, qApp->devicePixelRatio());
}
