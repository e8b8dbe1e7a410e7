/*
 * Answers every thumbnail request with a freshly painted single-colour image, so no picture file
 * is read or decoded. The overrides differ only in the size they hand to one shared helper, which
 * keeps no state between calls.
 */
#ifndef BENCHTHUMBNAILS_H
#define BENCHTHUMBNAILS_H

#include "model/mvthumbnailprovider.h"

#include <QImage>

// Plain grey pictures for the items without a thumbnail of their own.
class BenchThumbnails : public MvThumbnailProvider
{
public:
    QImage imgThumbVideoImage() override { return picture(160, 120); }
    QImage imgThumbAudioImage() override { return picture(160, 120); }
    QImage imgThumbMergeImage() override { return picture(160, 120); }
    QImage imgThumbTrimImage() override { return picture(160, 120); }
    QImage imgThumbTrimMergeImage() override { return picture(160, 120); }
    QImage imgThumbDVDImage() override { return picture(160, 120); }
    QImage imgThumbBDImage() override { return picture(160, 120); }
    QImage imgThumbCueImage() override { return picture(160, 120); }
    QImage imgThumbChapterImage() override { return picture(160, 120); }
    // The small variants keep the 4:3 shape at a quarter of each side: 160x120 becomes 40x30.
    QImage imgThumbVideoImageSmall() override { return picture(40, 30); }
    QImage imgThumbAudioImageSmall() override { return picture(40, 30); }
    QImage imgThumbMergeImageSmall() override { return picture(40, 30); }
    QImage imgThumbTrimImageSmall() override { return picture(40, 30); }
    QImage imgThumbTrimMergeImageSmall() override { return picture(40, 30); }
    QImage imgThumbDVDImageSmall() override { return picture(40, 30); }
    QImage imgThumbBDImageSmall() override { return picture(40, 30); }
    QImage imgThumbCueImageSmall() override { return picture(40, 30); }
    QImage imgThumbChapterImageSmall() override { return picture(40, 30); }

private:
    static QImage picture(int width, int height)
    {
        // RGB32 has no alpha channel and takes four bytes a pixel, so a 160x120 picture holds
        // 76,800 bytes.
        QImage image(width, height, QImage::Format_RGB32);
        // QImage leaves the pixels of a newly sized image uninitialised; without this fill the
        // picture would show arbitrary memory.
        image.fill(Qt::darkGray);
        return image;
    }
};

#endif // BENCHTHUMBNAILS_H
