/*
 * Supplies the model tests with default thumbnails that can be told apart. Each override passes a
 * fixed place to image(), which the tests also call for the expected picture.
 */
#ifndef TESTTHUMBNAILPROVIDER_H
#define TESTTHUMBNAILPROVIDER_H

#include "model/mvthumbnailprovider.h"

// Answers a distinct image for every default thumbnail: width = 1 + its place in the list.
class TestThumbnailProvider : public MvThumbnailProvider
{
public:
    // Red is 10 * place, so a place must lie between 0 and 25; place 17 gives 18 x 2 pixels with
    // red 170.
    static QImage image(int place);

    // Places 0 to 8 and 9 to 17 follow the accessor table in defaultThumbnailsAskTheView, so both
    // change together.
    QImage imgThumbVideoImage() override { return image(0); }
    QImage imgThumbAudioImage() override { return image(1); }
    QImage imgThumbMergeImage() override { return image(2); }
    QImage imgThumbTrimImage() override { return image(3); }
    QImage imgThumbTrimMergeImage() override { return image(4); }
    QImage imgThumbDVDImage() override { return image(5); }
    QImage imgThumbBDImage() override { return image(6); }
    QImage imgThumbCueImage() override { return image(7); }
    QImage imgThumbChapterImage() override { return image(8); }
    QImage imgThumbVideoImageSmall() override { return image(9); }
    QImage imgThumbAudioImageSmall() override { return image(10); }
    QImage imgThumbMergeImageSmall() override { return image(11); }
    QImage imgThumbTrimImageSmall() override { return image(12); }
    QImage imgThumbTrimMergeImageSmall() override { return image(13); }
    QImage imgThumbDVDImageSmall() override { return image(14); }
    QImage imgThumbBDImageSmall() override { return image(15); }
    QImage imgThumbCueImageSmall() override { return image(16); }
    QImage imgThumbChapterImageSmall() override { return image(17); }
};

#endif // TESTTHUMBNAILPROVIDER_H
