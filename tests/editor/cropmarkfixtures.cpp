/*
 * Makes the clips and pictures that the crop and watermark tests feed in, and measures the frames
 * that come out of them. The edge counters step inwards from one side and stop at the first line
 * that breaks the run, testing each pixel's luma against two fixed thresholds. The dialog helper
 * works from a timer in the event loop, so it has to be armed before the click that opens the
 * dialog.
 */
#include "cropmarkfixtures.h"

#include "support/testmedia.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace CropMarkFixtures {

namespace {

// Luma up to and including 24 counts as black, so a border that is slightly off pure black is
// still found.
constexpr int kBlack = 24;
constexpr int kWhite = 200;

// The weights add up to 1000, so a grey pixel keeps its own value: (128, 128, 128) gives 128000 /
// 1000 = 128. Fractions are cut off.
int luma(QRgb pixel)
{
    return (qRed(pixel) * 299 + qGreen(pixel) * 587 + qBlue(pixel) * 114) / 1000;
}

bool columnBlack(const QImage& image, int x)
{
    for (int y = 0; y < image.height(); ++y) {
        if (luma(image.pixel(x, y)) > kBlack)
            return false;
    }
    return true;
}

bool rowBlack(const QImage& image, int y)
{
    for (int x = 0; x < image.width(); ++x) {
        if (luma(image.pixel(x, y)) > kBlack)
            return false;
    }
    return true;
}

} // namespace

QString bandClip()
{
    return TestMedia::make(
        QStringLiteral("cropmark_band.mp4"),
        { "-f", "lavfi", "-i", "color=c=0x808080:s=320x240:r=25:d=1", "-vf",
          "drawbox=x=0:y=0:w=320:h=24:color=white:t=fill", "-c:v", "libx264", "-preset",
          "veryfast", "-qp", "0", "-pix_fmt", "yuv420p", "-an" });
}

QString writePicture(const QString& folder, const QString& name, const QSize& size,
                     const QColor& color, bool transparentRightHalf)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(color);
    if (transparentRightHalf) {
        QPainter painter(&picture);
        // With the default source-over mode a transparent fill would change nothing; Source
        // replaces the pixels, alpha included.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // The right half takes the odd column: a width of 41 is cleared from x 20 on, 21 columns
        // wide.
        painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()),
                         QColor(0, 0, 0, 0));
    }
    const QString path = QDir(folder).filePath(name);
    return picture.save(path, "PNG") ? path : QString();
}

int blackColumnsFromLeft(const QImage& image)
{
    int x = 0;
    while (x < image.width() && columnBlack(image, x))
        ++x;
    return x;
}

// On a wholly black image this and the count from the left both give the full width, so their sum
// can exceed it.
int blackColumnsFromRight(const QImage& image)
{
    int count = 0;
    while (count < image.width() && columnBlack(image, image.width() - 1 - count))
        ++count;
    return count;
}

int blackRowsFromTop(const QImage& image)
{
    int y = 0;
    while (y < image.height() && rowBlack(image, y))
        ++y;
    return y;
}

int blackRowsFromBottom(const QImage& image)
{
    int count = 0;
    while (count < image.height() && rowBlack(image, image.height() - 1 - count))
        ++count;
    return count;
}

int whiteRowsFromTop(const QImage& image, int x)
{
    int y = 0;
    while (y < image.height() && luma(image.pixel(x, y)) > kWhite)
        ++y;
    return y;
}

int largestDifferenceOutside(const QImage& image, const QRect& area, int margin,
                             const QColor& expected)
{
    const QRect grown = area.adjusted(-margin, -margin, margin, margin);
    int largest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (grown.contains(x, y))
                continue;
            const QRgb pixel = image.pixel(x, y);
            largest = std::max({ largest, std::abs(qRed(pixel) - expected.red()),
                                 std::abs(qGreen(pixel) - expected.green()),
                                 std::abs(qBlue(pixel) - expected.blue()) });
        }
    }
    return largest;
}

void answerNextDialog(const std::function<bool(QWidget*)>& answer)
{
    // Polls every 20 ms and stops after about 200 unanswered ticks, some 4 seconds. The counter is
    // shared because the lambda cannot change its own copies.
    auto* timer = new QTimer(qApp);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        // Given up after a few seconds, so that a dialog that never opens fails the test
        // instead of answering a later one.
        if ((modal && answer(modal)) || ++*tries > 200)
            timer->deleteLater();
    });
    timer->start(20);
}

} // namespace CropMarkFixtures
