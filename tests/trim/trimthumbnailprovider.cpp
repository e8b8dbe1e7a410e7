/*
 * Paints a plain picture whose hue follows the width: 400 gives hue 40.
 */
#include "trimthumbnailprovider.h"

QImage TrimThumbnailProvider::image(int width)
{
    QImage picture(width, 10, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv(width % 360, 200, 200));
    return picture;
}
