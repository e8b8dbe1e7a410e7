#ifndef MEDIAFILTERBUILDER_H
#define MEDIAFILTERBUILDER_H

#include "engine/mediaengineglobal.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

struct CIInput;

// Turns the edits of an input record into filter descriptions for the media libraries. The
// previewer and the converter both build their pictures from here, so that what a user sees
// while editing is what the conversion writes.
//
// A video description reads the input labelled "in" (and "wm", "sub") and writes "out"; in
// order: the burned-in subtitles, the caller's timing filters, the tone mapping of an HDR
// picture, deinterlacing, the frame rate, the crop, the zoom of the picture, the effects, the
// watermark, the 3D layout, the bars that fill the view around the picture (added to each 3D
// view before the layout), the pixel aspect and the pixel format. The effects, the watermark
// and the 3D views so change the picture only; the bars stay black.
//
// Effects (-100 .. 100, 0 neutral) map onto the eq and hue filters:
//   brightness b: eq brightness b / 200 (a shift of up to half the range either way)
//   contrast c:   eq contrast 1 + c / 100 (flat grey at -100, double at 100)
//   saturation s: eq saturation 1 + s / 100 (grey at -100, double at 100)
//   hue h:        hue h * 1.8 degrees (a half turn either way)
// Zoom modes place the (cropped) picture into the view with its display aspect kept:
//   1 letterbox (whole picture, black bars), 4 pan & scan (fills the view, the overflow cut),
//   5 medium (halfway between the two: some overflow cut, some bar left), 0 full (stretched);
//   any other value counts as letterbox.
// An HDR source (PQ or HLG) is tone-mapped to BT.709 unless the target keeps its HDR: linear
// light with 100 cd/m2 as 1.0, BT.709 primaries, then the mobius curve, which leaves the
// picture up to half the SDR white as it is and rolls the highlights off towards the source's
// peak (the record's MaxCLL, else its mastering display's peak, else 1000 cd/m2), so that an
// HDR picture's diffuse white comes out near SDR white.
// 3D from a 2D source: the right view is the picture moved right by the depth (in pixels,
// rounded up to even), the left view the picture itself (swapped when switched); the views are
// then laid out: 1 side by side (frame 2W x H), 2 side by side half (W x H, each view squeezed
// to half width), 3 top and bottom (W x 2H), 4 top and bottom half (W x H), 10 .. 19 the
// anaglyphs of the stereo3d filter (W x H). The watermark is placed in each view before the
// layout.
class MEDIAENGINE_EXPORT MediaFilterBuilder
{
public:
    // The picture a description starts from, as it comes out of the decoder.
    struct Source
    {
        QSize size;
        int sarNum = 1;         // sample (pixel) aspect; 0 counts as square
        int sarDen = 1;
        // 0, 90, 180, 270: the clockwise turn that shows the picture upright. The description
        // turns it first; everything after sees the upright picture.
        int turn = 0;
        int hdrFormat = 0;      // AV_HDR_* of the source's transfer
    };

    // The picture a description delivers.
    struct Target
    {
        QSize viewSize;         // one view: the whole frame in 2D; empty: the source's size
        int darNum = 0;         // display aspect of one view; 0: the source's
        int darDen = 0;
        int rateNum = 0;        // a constant frame rate; 0: the frames keep their timing
        int rateDen = 0;
        QString pixelFormat;    // the media libraries' name; empty: any
        bool watermark = false; // the input labelled "wm" carries watermarkPicture()
        // Subtitles burned into the source picture, before anything else changes its time line
        // or its size. Pictures come in at the input labelled "sub": one for each frame, the
        // frame's size, stamped as the frame. Text is drawn from a subtitle file, or from the
        // n-th subtitle stream of a media file when subtitleStream >= 0.
        bool subtitlePictures = false;
        QString subtitleFile;
        int subtitleStream = -1;
        bool keepHdr = false;   // the output is coded for HDR: no tone mapping
    };

    static QString videoDescription(const CIInput& input, const Source& source,
                                    const Target& target,
                                    const QString& timing = QString());
    // The filters that turn a picture upright (Source::turn); empty for none.
    static QString turnFilters(int turn);
    // The output volume (256 = 100 %), then the caller's format filter.
    static QString audioDescription(const CIInput& input, const QString& timing,
                                    const QString& format);

    // The watermark image of the record, sized to its rectangle, with the record's
    // transparency in its alpha (opacity 1 - transparency / 100); null when there is none.
    static QImage watermarkPicture(const CIInput& input);
    static bool hasWatermark(const CIInput& input);
    // The record's watermark file name, null when none. The records are packed, so the pointer
    // may sit where a pointer cannot be read in place.
    static const char* watermarkFile(const CIInput& input);
    static void setWatermarkFile(CIInput& input, const char* file);

    // The whole frame for a view size and an output 3D type.
    static QSize frameSize(const QSize& viewSize, int output3DType);
    // The layout of an output 3D type in the stereo3d filter's names; empty for 2D and unknown
    // types.
    static QString stereoLayout(int output3DType);
    // The tone mapping of an HDR picture to BT.709 (empty for SDR, or when the target keeps
    // the HDR), as every description has it: thumbnails are mapped alike.
    static QString toneMapFilters(const CIInput& input, const Source& source, const Target& target);

private:
    // The zoom in two steps: the picture's own filters (crop, scale, the overflow cut), then
    // the bars that fill the view around it, the picture's top left at offset in the view.
    struct Zoom
    {
        QString picture;
        QString bars;
        QPoint offset;
    };

    static Zoom zoomFilters(const CIInput& input, const Source& source, const QSize& view,
                            double viewSar);
    static QString effectFilters(const CIInput& input);
    // The 3D views of the picture, each with the bars, laid out.
    static QString stereoFilters(const CIInput& input, const QString& bars);
    static QString subtitleFilters(const Target& target);
};

#endif // MEDIAFILTERBUILDER_H
