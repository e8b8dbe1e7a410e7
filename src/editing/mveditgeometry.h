#ifndef MVEDITGEOMETRY_H
#define MVEDITGEOMETRY_H

#include "model/mvvideoeditorglobal.h"

#include "engine/mediarecords.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class JoVideoOperationViewer;
class MvCropHelper;
class MvWatermarkHelper;
class QSpinBox;

// The crop and watermark rules both editor panels follow, in one place: how far the crop
// rectangle may go inside the source frame, how its proportions are held, the area a watermark
// lives in, how a text watermark is rendered and how large a new watermark starts.
// The panels differ only in the smallest crop size they allow, which is a parameter here.
class MVVIDEOEDITOR_EXPORT MvEditGeometry
{
public:
    enum CropField { CropLeft, CropTop, CropWidth, CropHeight };

    // The rectangle a viewer shows for a crop or watermark area (right and bottom inclusive).
    static QRect focusRect(int left, int top, int width, int height);

    // Spin box ranges that keep the rectangle inside source and at least minimum large.
    static void setCropRanges(QSpinBox* left, QSpinBox* top, QSpinBox* width, QSpinBox* height,
                              const QSize& source, const QSize& minimum);
    // Where a crop spin box must be put back before its value reaches the viewer: below the
    // smallest size, or past the frame's edge with the partner field. False when value may go
    // to the viewer as it is.
    static bool cropPullBack(CropField field, int value, CICrop crop, const QSize& source,
                             const QSize& minimum, int* pulledBack);
    // A picture area the engine found, as a crop the page allows: at least minimum large
    // (grown about its centre) and inside the source frame.
    static CICrop cropOfArea(const QRect& area, const QSize& source, const QSize& minimum);
    // Tells the source viewer which proportions to hold for the helper's mode (0 the source's,
    // 1 the crop area's own, 2 16:9 and 3 4:3 as shown); init leaves the rectangle as it is.
    static void applyKeepAspectRatio(JoVideoOperationViewer* viewer, const MvCropHelper& helper,
                                     const QSize& source, CICrop crop, bool init);

    // The frame a watermark is placed in: the output frame, or the source frame when the output
    // has no picture. A profile that keeps the source's size stores 0 for it.
    static QSize outputFrame(const CIInput& record, const COOutput* output);
    static bool outputHasVideo(const COOutput* output);
    static QSize watermarkArea(const CIInput& record, const COOutput* output);
    // Whether a watermark edge at value, with the partner extent, stays inside limit.
    static bool watermarkFits(int value, int partner, int limit);

    // Renders the helper's text into its text image file: transparent, text left aligned and
    // vertically centred. False when the file cannot be made or written.
    static bool renderTextMark(MvWatermarkHelper& helper);
    static QRect textMarkBounds(const MvWatermarkHelper& helper);
    // The area a freshly rendered text takes: the text's own size, corrected for the output's
    // pixel aspect so that the text keeps its proportions once stretched to the display aspect,
    // and kept inside area from topLeft.
    static QSize textMarkSize(const MvWatermarkHelper& helper, const CIInput& record,
                              const COOutput* output, const QSize& area, const QPoint& topLeft);
    // The area a freshly chosen picture takes: its size, kept inside area from topLeft and to a
    // quarter of the area. 0 x 0 for a file that is no picture.
    static QSize pictureMarkSize(const QString& pictureFile, const QSize& area,
                                 const QPoint& topLeft);
    // The area in the previewer's view pixels.
    static AVWaterMark scaledWatermark(AVWaterMark waterMark, double scaleX, double scaleY);
    // The area relative to the frame, kept beside the record so it follows a new output size.
    static void storeRelativeArea(MvWatermarkHelper& helper, AVWaterMark waterMark,
                                  const QSize& area);
};

#endif // MVEDITGEOMETRY_H
