/*
 * Makes a two-row picture whose width and red level encode place.
 */
#include "testthumbnailprovider.h"

QImage TestThumbnailProvider::image(int place)
{
    QImage picture(1 + place, 2, QImage::Format_RGB32);
    picture.fill(QColor(10 * place, 0, 0));
    return picture;
}
