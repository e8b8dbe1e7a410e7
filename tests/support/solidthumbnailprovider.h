/*
 * Serves generated images in place of the default thumbnails: widths 101 to 109 for the large
 * kinds and 21 to 29 for the small ones, in the same order, so a small width plus 80 is the large
 * width of that kind.
 */
#ifndef SOLIDTHUMBNAILPROVIDER_H
#define SOLIDTHUMBNAILPROVIDER_H

#include "model/mvthumbnailprovider.h"

// A distinct solid image for every default thumbnail, told apart by its width.
class SolidThumbnailProvider : public MvThumbnailProvider
{
public:
    // The same width gives an equal image each time, so a test can build the expected one itself.
    // The hue is kept within 0 to 359: width 102 gives 714 % 360 = 354, and width 103 gives 721 %
    // 360 = 1.
    static QImage image(int width);

    QImage imgThumbVideoImage() override { return image(101); }
    QImage imgThumbAudioImage() override { return image(102); }
    QImage imgThumbMergeImage() override { return image(103); }
    QImage imgThumbTrimImage() override { return image(104); }
    QImage imgThumbTrimMergeImage() override { return image(105); }
    QImage imgThumbDVDImage() override { return image(106); }
    QImage imgThumbBDImage() override { return image(107); }
    QImage imgThumbCueImage() override { return image(108); }
    QImage imgThumbChapterImage() override { return image(109); }
    QImage imgThumbVideoImageSmall() override { return image(21); }
    QImage imgThumbAudioImageSmall() override { return image(22); }
    QImage imgThumbMergeImageSmall() override { return image(23); }
    QImage imgThumbTrimImageSmall() override { return image(24); }
    QImage imgThumbTrimMergeImageSmall() override { return image(25); }
    QImage imgThumbDVDImageSmall() override { return image(26); }
    QImage imgThumbBDImageSmall() override { return image(27); }
    QImage imgThumbCueImageSmall() override { return image(28); }
    QImage imgThumbChapterImageSmall() override { return image(29); }
};

#endif // SOLIDTHUMBNAILPROVIDER_H
