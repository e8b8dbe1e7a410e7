/*
 * Makes a 30-pixel-high image whose hue is computed from its width.
 */
#include "support/solidthumbnailprovider.h"

#include <QColor>

QImage SolidThumbnailProvider::image(int width)
{
    QImage result(width, 30, QImage::Format_RGB32);
    result.fill(QColor::fromHsv(width * 7 % 360, 200, 200));
    return result;
}
