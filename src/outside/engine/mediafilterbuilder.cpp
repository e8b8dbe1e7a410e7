/*
 * Turns a conversion record into the text of FFmpeg filter graphs, one for the picture and one for
 * the sound. videoDescription makes the source upright, works out the view and its pixel aspect,
 * then joins the pieces built by the other methods in a fixed order, from subtitles and tone
 * mapping through turning, zoom, effects and watermark to the 3D layout or the bars. An empty
 * piece means that step is not needed. The caller connects [in] and [out], and also [sub] and [wm]
 * when the text names them. The watermark's file and its scaled picture come from the same record.
 */
#include "engine/mediafilterbuilder.h"

#include "engine/mediarecords.h"

#include <QRect>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

extern "C" {
#include <libavutil/rational.h>
}

namespace {

// Values of the record's zoomMode; a value not listed here takes the letterbox path in
// zoomFilters.
enum ZoomMode { Zoom_Full = 0, Zoom_Letterbox = 1, Zoom_PanScan = 4, Zoom_Medium = 5 };

// The most one 3D view is shifted against the other, in pixels.
constexpr int kMaxDepth = 50;
// Tone mapping: SDR white in cd/m2, and the peak assumed of an HDR source that names none
// (what most HDR10 masters are graded on).
constexpr int kSdrWhite = 100;
constexpr int kDefaultHdrPeak = 1000;

// QString::number writes a decimal point whatever the locale; a decimal comma would end the filter
// inside a description.
QString number(double value)
{
    return QString::number(value, 'g', 8);
}

// Effects run from -100 to 100 with 0 for no change, so a NaN or infinity in the record counts as
// no effect.
double effectValue(double value)
{
    if (!std::isfinite(value))
        return 0.0;
    return std::clamp(value, -100.0, 100.0);
}

// Sizes of subsampled pictures must be even; never below 2.
int evenSize(double value)
{
    // Rounding NaN or infinity to an integer has no defined result, so the smallest size stands
    // in. Other values go to the nearest even number: 746.67 gives 746 and 641 gives 642.
    if (!std::isfinite(value))
        return 2;
    return std::max(2, int(std::lround(value / 2.0)) * 2);
}

double sourceSar(const MediaFilterBuilder::Source& source)
{
    // An unset pixel aspect counts as square pixels.
    if (source.sarNum <= 0 || source.sarDen <= 0)
        return 1.0;
    return double(source.sarNum) / source.sarDen;
}

// The part of the source to keep, inside the frame; the whole frame when the record's
// rectangle is empty or outside it.
QRect cropRect(const CIInput& input, const QSize& sourceSize)
{
    const QRect frame(QPoint(0, 0), sourceSize);
    const CICrop& crop = input.crop;
    const QRect wanted = QRect(crop.left, crop.top, crop.width, crop.height).intersected(frame);
    // The rectangle is cut to the frame first: on a 1920 wide frame, left 1900 and width 100 keep
    // 20 columns. A remainder under 2 pixels either way counts as no crop at all.
    if (wanted.width() < 2 || wanted.height() < 2)
        return frame;
    return wanted;
}

QSize viewSizeOf(const MediaFilterBuilder::Source& source, const MediaFilterBuilder::Target& target)
{
    return target.viewSize.isEmpty() ? source.size : target.viewSize;
}

// The view's pixel aspect: what makes its display aspect the target's (or the source's).
AVRational viewSar(const MediaFilterBuilder::Source& source, const MediaFilterBuilder::Target& target,
                   const QSize& view)
{
    int64_t darNum = target.darNum;
    int64_t darDen = target.darDen;
    if (darNum <= 0 || darDen <= 0) {
        const int sarNum = source.sarNum > 0 && source.sarDen > 0 ? source.sarNum : 1;
        const int sarDen = source.sarNum > 0 && source.sarDen > 0 ? source.sarDen : 1;
        darNum = int64_t(source.size.width()) * sarNum;
        darDen = int64_t(source.size.height()) * sarDen;
    }
    // A 720x576 source with 16:15 pixels has the aspect 11520:8640. In a 720x576 view that reduces
    // back to 16:15, in a 768x576 view to 1:1.
    AVRational sar{ 1, 1 };
    if (darNum > 0 && darDen > 0 && view.width() > 0 && view.height() > 0)
        av_reduce(&sar.num, &sar.den, darNum * view.height(), darDen * view.width(), 65535);
    return sar;
}

// Adds filters to one line of a description; a filter that starts with a label ("[wm]...")
// is joined without a comma.
void append(QString& line, bool& empty, const QString& filter)
{
    if (filter.isEmpty())
        return;
    if (!empty && !filter.startsWith(QLatin1Char('[')))
        line += QLatin1Char(',');
    line += filter;
    empty = false;
}

// A file name as one option value of a filter inside a description: escaped once for the
// filter's options and once more for the description, so that no character of it ends the
// value, the filter or the chain.
QString filterValue(const QString& text)
{
    const auto escaped = [](const QString& value, const QString& specials) {
        QString out;
        for (const QChar c : value) {
            if (specials.contains(c))
                out += QLatin1Char('\\');
            out += c;
        }
        return out;
    };
    // The order matters: the inner pass guards the option value, the outer one also doubles the
    // backslashes the inner one added. "C:/a.srt" becomes "C\:/a.srt" and then "C\\:/a.srt".
    return escaped(escaped(text, QStringLiteral("\\':=")), QStringLiteral("\\'[],;"));
}

} // namespace

QString MediaFilterBuilder::subtitleFilters(const MediaFilterBuilder::Target& target)
{
    // Subtitles that come as pictures win over a subtitle file. They arrive on the graph's [sub]
    // input, and eof_action=pass lets the video go on unchanged after their last one.
    if (target.subtitlePictures)
        return QStringLiteral("[sub]overlay=format=auto:eof_action=pass");
    if (target.subtitleFile.isEmpty())
        return QString();
    QString filter = QStringLiteral("subtitles=filename=") + filterValue(target.subtitleFile);
    // A negative stream number leaves the choice of stream to the filter.
    if (target.subtitleStream >= 0)
        filter += QStringLiteral(":si=%1").arg(target.subtitleStream);
    return filter;
}

QString MediaFilterBuilder::videoDescription(const CIInput& input,
                                             const MediaFilterBuilder::Source& stored,
                                             const MediaFilterBuilder::Target& target,
                                             const QString& timing)
{
    MediaFilterBuilder::Source source = stored;
    const QString turn = turnFilters(stored.turn);
    // A quarter turn swaps the sides and inverts the pixel aspect: 1440x1080 with 4:3 pixels
    // becomes 1080x1440 with 3:4. From here on source describes the upright picture, which the
    // crop, view and zoom are reckoned in, while the turn filter itself is added further down.
    if (stored.turn == 90 || stored.turn == 270) {
        source.size = stored.size.transposed();
        source.sarNum = stored.sarDen;
        source.sarDen = stored.sarNum;
    }
    source.turn = 0;
    const QSize view = viewSizeOf(source, target);
    const AVRational sar = viewSar(source, target, view);
    QString line = QStringLiteral("[in]");
    bool empty = true;
    // This must be the first piece: the picture overlay starts with [sub], which append joins
    // without a comma, so it has to follow [in] directly to become the second input.
    append(line, empty, subtitleFilters(target));
    append(line, empty, timing);
    append(line, empty, toneMapFilters(input, source, target));
    // Deinterlacing needs the stored lines as they are: a quarter turn would make columns of them,
    // and scaling would blend the two fields.
    if (input.effect.deinterlace)
        append(line, empty, QStringLiteral("yadif"));
    append(line, empty, turn);
    if (target.rateNum > 0 && target.rateDen > 0)
        append(line, empty, QStringLiteral("fps=%1/%2").arg(target.rateNum).arg(target.rateDen));
    const Zoom zoom = zoomFilters(input, source, view, av_q2d(sar));
    append(line, empty, zoom.picture);
    // The effects, the watermark and the 3D views change the picture only: the bars around it
    // come after them, and stay black.
    append(line, empty, effectFilters(input));
    if (target.watermark && hasWatermark(input)) {
        // The watermark's place is in the view; the picture starts at the bars' offset in it.
        const QString overlay = QStringLiteral("[wm]overlay=x=%1:y=%2:eof_action=repeat:format=auto")
                                    .arg(input.waterMark.left - zoom.offset.x())
                                    .arg(input.waterMark.top - zoom.offset.y());
        // The chain so far is closed under the name [mvpic] and taken up again as the overlay's
        // first input, with [wm] as the second. With 60 lines of bar above the picture, a
        // watermark at top 70 of the view gets y=10 here.
        if (!empty)
            line += QStringLiteral("[mvpic];[mvpic]");
        line += overlay;
        empty = false;
    }
    // The 3D output counts only while the record's 3D flag is on.
    if ((input.flags & CI_FLAG_3D) && !stereoLayout(input.video3D.output3DType).isEmpty()) {
        if (!empty)
            line += QLatin1Char(',');
        // stereoFilters places the bars itself, once in each view, so they are added here only
        // when there is no 3D output.
        line += stereoFilters(input, zoom.bars);
        empty = false;
    } else {
        append(line, empty, zoom.bars);
    }
    // Scaling filters adjust the pixel aspect on their own to keep the display aspect, so the
    // wanted value is set after the last of them.
    append(line, empty, QStringLiteral("setsar=%1/%2").arg(sar.num).arg(sar.den));
    if (!target.pixelFormat.isEmpty())
        append(line, empty, QStringLiteral("format=pix_fmts=%1").arg(target.pixelFormat));
    return line + QStringLiteral("[out]");
}

// Gives the crop and scale of the picture apart from the bars, so that the caller can put effects
// between them. Aspects here are display aspects, pixel shape included. The view and the source
// size must not be empty, as both heights are divisors.
MediaFilterBuilder::Zoom MediaFilterBuilder::zoomFilters(const CIInput& input,
                                                         const MediaFilterBuilder::Source& source,
                                                         const QSize& view, double viewSar)
{
    Zoom zoom;
    QRect keep = cropRect(input, source.size);
    const double sar = sourceSar(source);
    const double W = view.width();
    const double H = view.height();
    const double viewAspect = W * viewSar / H;
    const double pictureAspect = keep.width() * sar / keep.height();
    QStringList filters;

    const int mode = input.zoomMode;
    // A 1920x1080 picture with square pixels in a 4:3 view keeps 1440 columns, from column 240 on.
    // The cut lies inside the record's own crop, not the whole frame.
    if (mode == Zoom_PanScan) {
        // Cut the picture to the view's aspect around its centre.
        if (pictureAspect > viewAspect) {
            const int width = std::max(2, int(keep.height() * viewAspect / sar));
            keep = QRect(keep.left() + (keep.width() - width) / 2, keep.top(), width, keep.height());
        } else {
            const int height = std::max(2, int(keep.width() * sar / viewAspect));
            keep = QRect(keep.left(), keep.top() + (keep.height() - height) / 2, keep.width(), height);
        }
    }
    if (keep != QRect(QPoint(0, 0), source.size)) {
        filters << QStringLiteral("crop=%1:%2:%3:%4")
                       .arg(keep.width())
                       .arg(keep.height())
                       .arg(keep.left())
                       .arg(keep.top());
    }
    // What is kept is stretched to exactly the view, so there are no bars and the offset stays
    // zero.
    if (mode == Zoom_Full || mode == Zoom_PanScan) {
        filters << QStringLiteral("scale=%1:%2").arg(view.width()).arg(view.height());
        zoom.picture = filters.join(QLatin1Char(','));
        return zoom;
    }

    // Letterbox: the whole picture inside the view; fill: the view covered by the picture.
    const bool wider = pictureAspect >= viewAspect;
    // For 1920x1080 in a 640x480 view, all with square pixels, the fit is 640x360 and the fill
    // about 853x480. Dividing by viewSar turns a display width into the view's own pixels.
    const double fitWidth = wider ? W : H * pictureAspect / viewSar;
    const double fitHeight = wider ? W * viewSar / pictureAspect : H;
    const double fillWidth = wider ? H * pictureAspect / viewSar : W;
    const double fillHeight = wider ? H : W * viewSar / pictureAspect;
    double width = fitWidth;
    double height = fitHeight;
    // Halfway between fit and fill: in the example about 746.67x420, scaled to 746x420. It loses
    // some of the sides and still has smaller bars than the letterbox.
    if (mode == Zoom_Medium) {
        width = (fitWidth + fillWidth) / 2.0;
        height = (fitHeight + fillHeight) / 2.0;
    }
    // Rounding to even can pass an odd view, 641 becoming 642, so the letterbox sizes are capped
    // at the view. The medium size may exceed it, since the crop below takes off the surplus.
    const int scaledWidth = mode == Zoom_Medium ? evenSize(width) : std::min(evenSize(width), view.width());
    const int scaledHeight = mode == Zoom_Medium ? evenSize(height) : std::min(evenSize(height), view.height());
    filters << QStringLiteral("scale=%1:%2").arg(scaledWidth).arg(scaledHeight);
    // In the example 746x420 is cut to 640x420 from column 53 on.
    if (scaledWidth > view.width() || scaledHeight > view.height()) {
        const int cutWidth = std::min(scaledWidth, view.width());
        const int cutHeight = std::min(scaledHeight, view.height());
        filters << QStringLiteral("crop=%1:%2:%3:%4")
                       .arg(cutWidth)
                       .arg(cutHeight)
                       .arg((scaledWidth - cutWidth) / 2)
                       .arg((scaledHeight - cutHeight) / 2);
    }
    const int shownWidth = std::min(scaledWidth, view.width());
    const int shownHeight = std::min(scaledHeight, view.height());
    zoom.picture = filters.join(QLatin1Char(','));
    if (shownWidth < view.width() || shownHeight < view.height()) {
        zoom.offset = QPoint((view.width() - shownWidth) / 2, (view.height() - shownHeight) / 2);
        zoom.bars = QStringLiteral("pad=%1:%2:%3:%4:black")
                        .arg(view.width())
                        .arg(view.height())
                        .arg(zoom.offset.x())
                        .arg(zoom.offset.y());
    }
    return zoom;
}

// Brings HDR pictures down to SDR: to linear light, to the smaller colour range, through the tone
// curve, then back to a coded 8-bit signal. The work is done in floating point, because highlights
// above SDR white exceed 1.0 and integer formats would clip them. Sources of another format, or a
// target that keeps HDR, get no filter.
QString MediaFilterBuilder::toneMapFilters(const CIInput& input, const Source& source, const Target& target)
{
    if (target.keepHdr)
        return QString();
    QString transfer;
    switch (source.hdrFormat) {
    case AV_HDR_HDR10:
        transfer = QStringLiteral("smpte2084");
        break;
    case AV_HDR_HLG:
        transfer = QStringLiteral("arib-std-b67");
        break;
    default:
        return QString();
    }
    // The peak comes from the record, not from each frame's side data, which not every
    // decoded picture carries: the preview and the conversion map the same picture alike.
    const int contentLight = input.mediaInfo.maxContentLight;
    const int mastering = input.mediaInfo.masteringPeak;
    // The content's own brightest value goes first, then the mastering peak, then the default.
    // tonemap takes it as a multiple of SDR white: 1000 over 100 gives peak=10, and a value under
    // 100 is raised to 1.
    const int peak = contentLight > 0 ? contentLight : mastering > 0 ? mastering : kDefaultHdrPeak;
    // The source's colours are named outright: frames whose own tags are missing would
    // otherwise leave the scaler nothing to convert from.
    return QStringLiteral("zscale=tin=%1:pin=bt2020:min=bt2020nc:t=linear:npl=%2,format=gbrpf32le,"
                          "zscale=p=bt709,tonemap=mobius:param=0.5:desat=0:peak=%3,"
                          "zscale=t=bt709:m=bt709:r=tv,format=yuv420p")
        .arg(transfer)
        .arg(kSdrWhite)
        .arg(number(std::max(1.0, double(peak) / kSdrWhite)));
}

QString MediaFilterBuilder::effectFilters(const CIInput& input)
{
    const double brightness = effectValue(input.effect.brightness);
    const double contrast = effectValue(input.effect.contrast);
    const double saturation = effectValue(input.effect.saturation);
    const double hue = effectValue(input.effect.hue);
    QStringList eq;
    // Each option appears only when it differs from 0, so an untouched record adds no filter.
    // Brightness 50 becomes 0.25, contrast or saturation 50 becomes 1.5, and -100 takes either of
    // those to 0.
    if (brightness != 0.0)
        eq << QStringLiteral("brightness=") + number(brightness / 200.0);
    if (contrast != 0.0)
        eq << QStringLiteral("contrast=") + number(1.0 + contrast / 100.0);
    if (saturation != 0.0)
        eq << QStringLiteral("saturation=") + number(1.0 + saturation / 100.0);
    QStringList filters;
    if (!eq.isEmpty())
        filters << QStringLiteral("eq=") + eq.join(QLatin1Char(':'));
    // The range of -100 to 100 spans half a turn each way: 50 becomes 90 degrees.
    if (hue != 0.0)
        filters << QStringLiteral("hue=h=") + number(hue * 1.8);
    return filters.join(QLatin1Char(','));
}

// Makes two views from one picture by splitting it and moving one copy sideways, then stacks or
// mixes them. The text ends in an unlabelled filter, so the caller can go on with a comma. The
// type must be one stereoLayout has a name for; videoDescription checks that before the call.
QString MediaFilterBuilder::stereoFilters(const CIInput& input, const QString& bars)
{
    const int type = input.video3D.output3DType;
    const int depth = std::clamp(input.video3D.depth, 0, kMaxDepth);
    // Rounded up to an even number, 7 to 8, to suit subsampled colour; 0 stays 0 and 50 stays 50.
    const int shift = (depth + 1) / 2 * 2;
    // The picture moves inside its own frame; each view then gets the bars.
    QString views = QStringLiteral("split[mvpicture][mvright];[mvpicture]");
    // A chain between two labels needs at least one filter, so null stands in when there are no
    // bars.
    views += bars.isEmpty() ? QStringLiteral("null") : bars;
    views += QStringLiteral("[mvleft];[mvright]");
    QStringList moved;
    // Padding on the left and cutting as much off the right moves the picture right at an
    // unchanged width: a shift of 8 leaves 8 black columns on the left. The bars come afterwards,
    // so they lie at the same place in both views.
    if (shift > 0)
        moved << QStringLiteral("pad=iw+%1:ih:%1:0,crop=iw-%1:ih:0:0").arg(shift);
    if (!bars.isEmpty())
        moved << bars;
    views += moved.isEmpty() ? QStringLiteral("null") : moved.join(QLatin1Char(','));
    views += QStringLiteral("[mvshifted];");
    // Only the order of the two stack inputs changes; the moved copy stays the same one.
    const bool switched = input.video3D.switchLeftRight != 0;
    const QString first = switched ? QStringLiteral("[mvshifted]") : QStringLiteral("[mvleft]");
    const QString second = switched ? QStringLiteral("[mvleft]") : QStringLiteral("[mvshifted]");
    switch (type) {
    case 1:
        return views + first + second + QStringLiteral("hstack");
    case 2:
        // Half width: both views squeezed into one view's frame.
        return views + first + second + QStringLiteral("hstack,scale=iw/2:ih");
    case 3:
        return views + first + second + QStringLiteral("vstack");
    case 4:
        return views + first + second + QStringLiteral("vstack,scale=iw:ih/2");
    // The anaglyph types: stereo3d takes the two views side by side, the first as the left eye's,
    // and mixes them into one frame of a single view's size.
    default:
        return views + first + second
            + QStringLiteral("hstack,stereo3d=in=sbsl:out=") + stereoLayout(type);
    }
}

// Turns are clockwise degrees; a value other than 90, 180 or 270 leaves the picture as it is.
// Another quarter turn added here would also need the swap of sides in videoDescription.
QString MediaFilterBuilder::turnFilters(int turn)
{
    switch (turn) {
    case 90:
        return QStringLiteral("transpose=clock");
    case 180:
        return QStringLiteral("hflip,vflip");
    case 270:
        return QStringLiteral("transpose=cclock");
    default:
        return QString();
    }
}

QString MediaFilterBuilder::audioDescription(const CIInput& input, const QString& timing,
                                             const QString& format)
{
    QString line = QStringLiteral("[in]");
    bool empty = true;
    append(line, empty, timing);
    // 256 is the unchanged volume: 128 gives 0.5, 512 gives 2, and a negative value is silence.
    const int volume = std::max(0, input.effect.volume);
    if (volume != 256)
        append(line, empty, QStringLiteral("volume=") + number(volume / 256.0));
    append(line, empty, format);
    // A graph needs a filter between its two labels, so anull passes the sound through when
    // nothing else was added.
    if (empty)
        line += QStringLiteral("anull");
    return line + QStringLiteral("[out]");
}

// Checks the record only, not whether the file can be read; watermarkPicture finds that out when
// it loads it.
bool MediaFilterBuilder::hasWatermark(const CIInput& input)
{
    const char* file = watermarkFile(input);
    return file && file[0] && input.waterMark.width > 0
        && input.waterMark.height > 0;
}

// Reads the pointer bytewise, because the field may be misaligned in the record and an ordinary
// read through its address would then be invalid. The string still belongs to whoever set it.
const char* MediaFilterBuilder::watermarkFile(const CIInput& input)
{
    const char* file = nullptr;
    const CIInputBase& base = input;
    std::memcpy(&file, reinterpret_cast<const char*>(&base) + offsetof(CIInputBase, waterMark)
                           + offsetof(AVWaterMark, file),
                sizeof(file));
    return file;
}

// Stores the pointer and not the text, so the string must outlive the record's use.
void MediaFilterBuilder::setWatermarkFile(CIInput& input, const char* file)
{
    CIInputBase& base = input;
    std::memcpy(reinterpret_cast<char*>(&base) + offsetof(CIInputBase, waterMark)
                    + offsetof(AVWaterMark, file),
                &file, sizeof(file));
}

// The watermark at the size the record asks for, stretched if the aspects differ, with the
// record's transparency worked into its alpha. Null when the record has none or its file does not
// load as a picture.
QImage MediaFilterBuilder::watermarkPicture(const CIInput& input)
{
    if (!hasWatermark(input))
        return QImage();
    const QImage loaded(QString::fromUtf8(watermarkFile(input)));
    if (loaded.isNull())
        return QImage();
    QImage picture = loaded.scaled(input.waterMark.width, input.waterMark.height,
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGBA8888);
    // Transparency 30 means opacity 70, which takes a full alpha of 255 to 179; adding 50 before
    // the division rounds to nearest.
    const int opacity = 100 - std::clamp(input.waterMark.transparency, 0, 100);
    if (opacity == 100)
        return picture;
    for (int y = 0; y < picture.height(); ++y) {
        uchar* pixel = picture.scanLine(y);
        // The format holds four bytes a pixel, alpha last, with colours not premultiplied, so
        // changing the alpha alone is enough.
        for (int x = 0; x < picture.width(); ++x, pixel += 4)
            pixel[3] = uchar((pixel[3] * opacity + 50) / 100);
    }
    return picture;
}

// Must agree with stereoFilters: full side by side makes 2560x720 of a 1280x720 view and full top
// and bottom 1280x1440, while the half and anaglyph types end at the view's own size.
QSize MediaFilterBuilder::frameSize(const QSize& viewSize, int output3DType)
{
    switch (output3DType) {
    case 1:
        return QSize(viewSize.width() * 2, viewSize.height());
    case 3:
        return QSize(viewSize.width(), viewSize.height() * 2);
    default:
        return viewSize;
    }
}

// Names of the stereo3d filter's layouts. An empty result means the type gives no 3D output, and
// videoDescription then builds the plain picture.
QString MediaFilterBuilder::stereoLayout(int output3DType)
{
    static const char* const kAnaglyphs[] = { "arcg", "arch", "arcc", "arcd", "agmg",
                                              "agmh", "agmc", "aybg", "aybh", "aybc" };
    switch (output3DType) {
    case 1:
        return QStringLiteral("sbsl");
    case 2:
        return QStringLiteral("sbs2l");
    case 3:
        return QStringLiteral("abl");
    case 4:
        return QStringLiteral("ab2l");
    default:
        break;
    }
    // Types 10 to 19 map to the ten table entries in order, so 12 gives "arcc"; the bounds and the
    // table must change together.
    if (output3DType >= 10 && output3DType <= 19)
        return QLatin1String(kAnaglyphs[output3DType - 10]);
    return QString();
}
