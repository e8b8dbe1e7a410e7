/*
 * Does the arithmetic for crop rectangles and watermarks, and draws a text watermark into a
 * picture file. The crop part sets spin box ranges, corrects values that leave the frame and
 * passes the proportions to hold to the viewer. The watermark part picks the frame a mark is
 * placed on, works out the size of a text or picture mark within it, and converts marks to other
 * scales or to fractions of the frame. Nothing is remembered between calls: results go back to the
 * caller or into the objects passed in.
 */
#include "editing/mveditgeometry.h"

#include "model/mvcrophelper.h"
#include "model/mvwatermarkhelper.h"

#include "controls/jovideooperationviewer.h"

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSpinBox>

namespace {

// Shared by measuring and drawing. If the two used different flags, the image could be too small
// for the text painted into it.
constexpr int kTextMarkFlags = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

// This QRect constructor takes the bottom right pixel as part of the rectangle, hence the -1: left
// 10 and width 100 give a right edge of 109 and a width() of 100 again.
QRect MvEditGeometry::focusRect(int left, int top, int width, int height)
{
    return QRect(QPoint(left, top), QPoint(left + width - 1, top + height - 1));
}

// The position may go only so far that the smallest crop still fits: with a source width of 1920
// and a minimum of 32, left runs from 0 to 1888 and width from 32 to 1920. A source narrower than
// the minimum gives left 0 to 0 and width fixed at the minimum, so no range is reversed.
void MvEditGeometry::setCropRanges(QSpinBox* left, QSpinBox* top, QSpinBox* width,
                                   QSpinBox* height, const QSize& source, const QSize& minimum)
{
    left->setRange(0, qMax(0, source.width() - minimum.width()));
    width->setRange(minimum.width(), qMax(minimum.width(), source.width()));
    top->setRange(0, qMax(0, source.height() - minimum.height()));
    height->setRange(minimum.height(), qMax(minimum.height(), source.height()));
}

// Returns true when value does not fit and puts the nearest fitting one in pulledBack; otherwise
// pulledBack is not written. crop supplies the other edges, and its old value for the field being
// changed is not read. With a source width of 1920 and a crop width of 800, a left of 1200 would
// end at 2000 and is pulled back to 1120.
bool MvEditGeometry::cropPullBack(CropField field, int value, CICrop crop, const QSize& source,
                                  const QSize& minimum, int* pulledBack)
{
    switch (field) {
    case CropLeft:
        if (value + crop.width > source.width()) {
            *pulledBack = source.width() - crop.width;
            return true;
        }
        return false;
    case CropTop:
        if (value + crop.height > source.height()) {
            *pulledBack = source.height() - crop.height;
            return true;
        }
        return false;
    case CropWidth:
        if (value < minimum.width()) {
            *pulledBack = minimum.width();
            return true;
        }
        if (crop.left + value > source.width()) {
            *pulledBack = source.width() - crop.left;
            return true;
        }
        return false;
    case CropHeight:
        if (value < minimum.height()) {
            *pulledBack = minimum.height();
            return true;
        }
        if (crop.top + value > source.height()) {
            *pulledBack = source.height() - crop.top;
            return true;
        }
        return false;
    }
    // Each case above returns, so only a field outside those four gets here; it counts as fitting.
    return false;
}

CICrop MvEditGeometry::cropOfArea(const QRect& area, const QSize& source, const QSize& minimum)
{
    // The lower bound is itself limited to the source size, since qBound() needs a minimum no
    // greater than its maximum when the source is smaller than the smallest crop.
    const int width = qBound(qMin(minimum.width(), source.width()), area.width(), source.width());
    const int height = qBound(qMin(minimum.height(), source.height()), area.height(), source.height());
    // An area that had to grow is widened equally on both sides, then moved back into the frame.
    // With a minimum of 64, an area at left 100 and 40 wide becomes 64 wide and starts at 88.
    const int left = qBound(0, area.left() - (width - area.width()) / 2, source.width() - width);
    const int top = qBound(0, area.top() - (height - area.height()) / 2, source.height() - height);
    return CICrop{ left, top, width, height };
}

void MvEditGeometry::applyKeepAspectRatio(JoVideoOperationViewer* viewer,
                                          const MvCropHelper& helper, const QSize& source,
                                          CICrop crop, bool init)
{
    // keep is passed on even when false, so the same call also releases the proportions. Modes 0
    // and 1 take them from a size in pixels, 2 and 3 from a fixed ratio; for another mode the
    // viewer is not called.
    const bool keep = helper.keepAspectRatio;
    switch (helper.aspectRatioMode) {
    case 0:
        viewer->setFocusZoneKeepAspectRatioByLogic(keep, source.width(), source.height(), init);
        break;
    case 1:
        viewer->setFocusZoneKeepAspectRatioByLogic(keep, crop.width, crop.height, init);
        break;
    case 2:
        viewer->setFocusZoneKeepAspectRatioByView(keep, 16, 9, init);
        break;
    case 3:
        viewer->setFocusZoneKeepAspectRatioByView(keep, 4, 3, init);
        break;
    default:
        break;
    }
}

// A missing output counts as having no video, so callers may use output after a true result
// without testing it again.
bool MvEditGeometry::outputHasVideo(const COOutput* output)
{
    return output && output->audioOnly != 1;
}

QSize MvEditGeometry::outputFrame(const CIInput& record, const COOutput* output)
{
    // The output size counts only when both sides are set; with just one of them the source size
    // is used whole, never a mixture.
    if (output && output->width > 0 && output->height > 0)
        return QSize(output->width, output->height);
    return QSize(record.mediaInfo.width, record.mediaInfo.height);
}

QSize MvEditGeometry::watermarkArea(const CIInput& record, const COOutput* output)
{
    // An audio-only output may still carry a width and height. Asking first keeps those out, and
    // the mark is then placed on the source frame.
    if (outputHasVideo(output))
        return outputFrame(record, output);
    return QSize(record.mediaInfo.width, record.mediaInfo.height);
}

// Touching the edge is allowed: left 1820 with width 100 fits a limit of 1920, left 1821 does not.
bool MvEditGeometry::watermarkFits(int value, int partner, int limit)
{
    return value + partner <= limit;
}

// Measured with the flags the text is drawn with: a pasted text with a line break then gets
// room for every line instead of losing all but a slice of the first.
QRect MvEditGeometry::textMarkBounds(const MvWatermarkHelper& helper)
{
    return QFontMetrics(helper.font).boundingRect(QRect(), kTextMarkFlags, helper.text);
}

bool MvEditGeometry::renderTextMark(MvWatermarkHelper& helper)
{
    // A name is prepared only if the helper has none, so drawing the text again overwrites the
    // same file.
    if (helper.textImageFile.isEmpty() && !helper.prepareTextImageFile())
        return false;
    const QRect bounds = textMarkBounds(helper);
    // Empty text measures zero, and a QImage without size is null and can be neither painted on
    // nor saved; one pixel is the least.
    QImage image(qMax(1, bounds.width()), qMax(1, bounds.height()), QImage::Format_ARGB32);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&image);
        // A new QImage has undefined pixels. Source mode replaces them with full transparency,
        // whereas the default mode would blend a transparent colour over them and change nothing.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(image.rect(), QColor(0, 0, 0, 0));
        painter.setFont(helper.font);
        painter.setPen(helper.color);
        painter.drawText(image.rect(), kTextMarkFlags, helper.text);
    }
    return image.save(helper.textImageFile, "PNG");
}

QSize MvEditGeometry::textMarkSize(const MvWatermarkHelper& helper, const CIInput& record,
                                   const COOutput* output, const QSize& area,
                                   const QPoint& topLeft)
{
    const QRect bounds = textMarkBounds(helper);
    int w = qMax(1, bounds.width());
    int h = qMax(1, bounds.height());
    // The null test inside outputHasVideo() must come first, as output is used right after it. An
    // aspect with a zero part counts as not given and leaves the measured size alone.
    if (outputHasVideo(output) && output->displayAspectNum != 0
        && output->displayAspectDen != 0) {
        const QSize frame = outputFrame(record, output);
        // x is how much wider than high a pixel appears when shown. For 720x576 at 16:9 it is
        // about 1.42, so a text 200 wide is stored 140 wide and looks right once stretched. Below
        // 1 the height is reduced instead, so neither side ever grows.
        const double x = double(frame.height()) * output->displayAspectNum
            / (double(qMax(1, frame.width())) * output->displayAspectDen);
        if (x > 1.0)
            w = int(w / x);
        else
            h = int(h * x);
    }
    // The mark is cut to what is left of the area to the right and below: at left 1900 of 1920
    // only 20 remain. A corner outside the area would give a negative size, which ends as 0.
    w = qMin(w, area.width() - topLeft.x());
    h = qMin(h, area.height() - topLeft.y());
    return QSize(qMax(0, w), qMax(0, h));
}

// An empty name or a picture that cannot be read gives 0 by 0. Otherwise each side is limited on
// its own, by the room left and by a quarter of the area: at the corner of a 1920x1080 area an
// 800x200 picture gets 480x200.
QSize MvEditGeometry::pictureMarkSize(const QString& pictureFile, const QSize& area,
                                      const QPoint& topLeft)
{
    const QImage image = pictureFile.isEmpty() ? QImage() : QImage(pictureFile);
    if (image.isNull())
        return QSize(0, 0);
    const QSize picture = image.size();
    int w = qMin(picture.width(), area.width() - topLeft.x());
    int h = qMin(picture.height(), area.height() - topLeft.y());
    w = qMin(w, area.width() / 4);
    h = qMin(h, area.height() / 4);
    return QSize(qMax(0, w), qMax(0, h));
}

// Works on its own copy. Fractions are cut off, so at a scale of 0.5 a left of 101 becomes 50;
// scaling a result again adds to the loss, so start from the unscaled mark.
AVWaterMark MvEditGeometry::scaledWatermark(AVWaterMark waterMark, double scaleX, double scaleY)
{
    waterMark.left = int(waterMark.left * scaleX);
    waterMark.width = int(waterMark.width * scaleX);
    waterMark.top = int(waterMark.top * scaleY);
    waterMark.height = int(waterMark.height * scaleY);
    return waterMark;
}

void MvEditGeometry::storeRelativeArea(MvWatermarkHelper& helper, AVWaterMark waterMark,
                                       const QSize& area)
{
    // An area without size divides by 1 instead of 0. Normally the results are fractions of the
    // area: left 480 in a width of 1920 is stored as 0.25.
    const double w = area.width() > 0 ? double(area.width()) : 1.0;
    const double h = area.height() > 0 ? double(area.height()) : 1.0;
    helper.relativeLeft = waterMark.left / w;
    helper.relativeTop = waterMark.top / h;
    helper.relativeWidth = waterMark.width / w;
    helper.relativeHeight = waterMark.height / h;
}
