#ifndef MVEDITSETTINGS_H
#define MVEDITSETTINGS_H

#include "model/mvvideoeditorglobal.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class MvCropHelper;
class MvVideoModelItem;
class MvWatermarkHelper;
struct CIInputBase;

// What a person sets in the editors, page by page, as plain values: the picture effects, the
// output volume, the trim range, the crop with its zoom and kept proportions, the watermark
// and the 3D output. It is taken from an item's input record and helpers and written back into
// them field by field, so that the packed record is only met where an item or the engine
// needs it; the editors compare a page's working settings with the item's through the same*()
// functions, and Apply to All copies exactly what one page holds.
class MVVIDEOEDITOR_EXPORT MvEditSettings
{
public:
    struct Effect
    {
        double brightness = 0.0;
        double contrast = 0.0;
        double hue = 0.0;
        double saturation = 0.0;
        bool deinterlace = false;
    };

    struct Trim
    {
        double start = 0.0;
        // The length that plays: a record's "whole source" is its duration here.
        double length = 0.0;
    };

    struct Crop
    {
        QRect rect;
        int zoomMode = 0;
        bool keepAspectRatio = true;
        int aspectRatioMode = 0;
    };

    struct Watermark
    {
        bool enabled = false;
        bool textMode = true;
        QString text;
        QFont font;
        QColor color;
        QString pictureFile;
        QRect area;         // output-frame pixels
        int transparency = 0;
    };

    struct Stereo
    {
        int type = 0;       // the engine's 3D output type, 0 off
        int depth = 0;
        bool switchLeftRight = false;
    };

    // The settings a record and its helpers hold; without a helper its page keeps the
    // defaults.
    static MvEditSettings of(const CIInputBase& record, const MvCropHelper* crop,
                             const MvWatermarkHelper* watermark);

    // Writing one page into a record: each touches only the fields of its page.
    void writeEffect(CIInputBase& record) const;
    void writeVolume(CIInputBase& record) const;
    void writeTrim(CIInputBase& record) const;
    void writeCrop(CIInputBase& record, MvCropHelper& helper) const;
    // The rectangle and the zoom; the kept proportions are no field of a record.
    void writeCropArea(CIInputBase& record) const;
    // The place and transparency; the watermark's picture stays with its helper.
    void writeWatermarkPlace(CIInputBase& record) const;
    // The choices of the watermark page, without the rendered text and its file.
    void writeWatermarkChoices(MvWatermarkHelper& helper) const;
    void takeWatermarkChoices(const MvWatermarkHelper& helper);
    void write3D(CIInputBase& record) const;
    // Every page into record: what a conversion with these settings reads from it (the
    // watermark's picture stays with its helper).
    void writeRecord(CIInputBase& record) const;
    // Hands item the pages that pages names (CI_FLAG_3D, CI_FLAG_CROP, CI_FLAG_EFFECT with the
    // volume, CI_FLAG_WATERMARK with its picture from watermark) through the item's own update,
    // which takes what its kind allows. False when the item refuses.
    bool updateItem(MvVideoModelItem& item, int pages, const MvWatermarkHelper* watermark) const;

    // Per page: whether both would convert alike.
    bool sameEffect(const MvEditSettings& other) const;
    bool sameVolume(const MvEditSettings& other) const;
    bool sameTrim(const MvEditSettings& other) const;
    // The proportion mode matters only while proportions are kept.
    bool sameCrop(const MvEditSettings& other) const;
    // Disabled, a watermark's text and picture do not matter; enabled, only those of its mode.
    bool sameWatermark(const MvEditSettings& other) const;
    bool same3D(const MvEditSettings& other) const;
    bool operator==(const MvEditSettings& other) const;
    bool operator!=(const MvEditSettings& other) const { return !(*this == other); }

    Effect effect;
    int volume = 256;       // the engine's units, 256 for 100 %
    Trim trim;
    Crop crop;
    Watermark watermark;
    Stereo stereo;
};

#endif // MVEDITSETTINGS_H
