/*
 * Returns a solid picture ten pixels high, coloured by its width.
 */
#include "loadingthumbnailprovider.h"

QImage LoadingThumbnailProvider::image(int width)
{
    QImage picture(width, 10, QImage::Format_RGB32);
    picture.fill(qRgb(width, 255 - width, 40));
    return picture;
}
