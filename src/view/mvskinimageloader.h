#ifndef MVSKINIMAGELOADER_H
#define MVSKINIMAGELOADER_H

#include "model/mvvideoeditorglobal.h"

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// Loads the skin's pictures. Raster files load as they are; SVG files are rendered at load for
// the screen, so that drawing them scaled up stays sharp.
class MVVIDEOEDITOR_EXPORT MvSkinImageLoader
{
public:
    enum Scale {
        // Drawn at their own size: rendered for the screen's pixel ratio only.
        NaturalSize,
        // Drawn at their size times the zoom factor: rendered for that size as well.
        ZoomedSize
    };

    // A null pixmap when the file cannot be read. A rendered SVG keeps its natural size as its
    // device-independent size.
    static QPixmap loadPixmap(const QString& path, Scale scale);
    // Thumbnails are scaled by their users: a rendered SVG gets zoom x pixel ratio times its
    // natural size, with a pixel ratio of 1.
    static QImage loadImage(const QString& path);

    // The size painting works with: device-independent pixels.
    static QSize logicalSize(const QPixmap& pixmap);

private:
    static bool isSvg(const QString& path);
    static QImage renderSvg(const QString& path, double factor);
    static double screenPixelRatio();
};

#endif // MVSKINIMAGELOADER_H
