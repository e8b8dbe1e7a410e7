#ifndef CROPMARKFIXTURES_H
#define CROPMARKFIXTURES_H

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

// Fixtures and measures shared by the crop and watermark tests.
namespace CropMarkFixtures {

// 320x240, 25 fps, 1 s of mid grey with a white band over the top 24 rows, mp4: the band shows
// which part of the picture a zoom mode kept.
QString bandClip();
// A picture file written into folder under name: a w x h picture of one colour, or split into
// an opaque left half of colour and a fully transparent right half.
QString writePicture(const QString& folder, const QString& name, const QSize& size,
                     const QColor& color, bool transparentRightHalf = false);

// How many whole columns (from the left or right) or rows (from the top or bottom) are black.
int blackColumnsFromLeft(const QImage& image);
int blackColumnsFromRight(const QImage& image);
int blackRowsFromTop(const QImage& image);
int blackRowsFromBottom(const QImage& image);
// Rows from the top, at column x, brighter than near-white.
int whiteRowsFromTop(const QImage& image, int x);
// The largest difference of any channel between the colour and any pixel of the image outside
// the area (grown by margin pixels).
int largestDifferenceOutside(const QImage& image, const QRect& area, int margin,
                             const QColor& expected);

// Offers every modal dialog that opens to answer until it returns true (it accepts the
// chooser it was waiting for).
void answerNextDialog(const std::function<bool(QWidget*)>& answer);

} // namespace CropMarkFixtures

#endif // CROPMARKFIXTURES_H
