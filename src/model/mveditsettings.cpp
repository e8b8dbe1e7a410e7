/*
 * Gathers the edit choices of an input, which lie spread over its record and the crop and
 * watermark helpers, into one value that can be compared and written back. Reading starts from a
 * record and takes the helpers when given; writing goes page by page, straight into a record or
 * through a temporary one that an item's update reads. The comparisons follow the same pages and
 * pass over choices that have no effect at the moment. A new field therefore has to be added to
 * the reading, the writing and the comparison of its page.
 */
#include "model/mveditsettings.h"

#include "model/mvcrophelper.h"
#include "model/mvinputrecord.h"
#include "model/mvvideomodelitem.h"
#include "model/mvwatermarkhelper.h"

#include "engine/mediarecords.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// The effects are stored as doubles but set in whole steps: a difference this small is none.
bool sameDouble(double a, double b)
{
    // An absolute limit, which absorbs rounding: 0.1 + 0.2 and 0.3 count as the same.
    return std::fabs(a - b) < 1e-9;
}

} // namespace

MvEditSettings MvEditSettings::of(const CIInputBase& record, const MvCropHelper* crop,
                                  const MvWatermarkHelper* watermark)
{
    MvEditSettings settings;
    settings.effect.brightness = record.effect.brightness;
    settings.effect.contrast = record.effect.contrast;
    settings.effect.hue = record.effect.hue;
    settings.effect.saturation = record.effect.saturation;
    // Any value but 0 reads as on, and writeEffect puts it back as 1.
    settings.effect.deinterlace = record.effect.deinterlace != 0;
    // The record keeps the volume among the effects; here it is a page of its own, so that it can
    // be written and compared alone.
    settings.volume = record.effect.volume;
    settings.trim.start = record.trimStart;
    // This is the length worked out by shownLength, not the record's trimLength as it stands.
    // Writing the settings back therefore stores that length in trimLength.
    settings.trim.length = MvInputRecord::shownLength(record);
    settings.crop.rect = QRect(record.crop.left, record.crop.top, record.crop.width,
                               record.crop.height);
    settings.crop.zoomMode = record.zoomMode;
    // Without a helper the choices keep the defaults of a new MvEditSettings.
    if (crop) {
        settings.crop.keepAspectRatio = crop->keepAspectRatio;
        settings.crop.aspectRatioMode = crop->aspectRatioMode;
    }
    settings.watermark.area = QRect(record.waterMark.left, record.waterMark.top,
                                    record.waterMark.width, record.waterMark.height);
    settings.watermark.transparency = record.waterMark.transparency;
    if (watermark)
        settings.takeWatermarkChoices(*watermark);
    settings.stereo.type = record.video3D.output3DType;
    settings.stereo.depth = record.video3D.depth;
    settings.stereo.switchLeftRight = record.video3D.switchLeftRight != 0;
    return settings;
}

void MvEditSettings::writeEffect(CIInputBase& record) const
{
    record.effect.brightness = effect.brightness;
    record.effect.contrast = effect.contrast;
    record.effect.hue = effect.hue;
    record.effect.saturation = effect.saturation;
    record.effect.deinterlace = effect.deinterlace ? 1 : 0;
}

void MvEditSettings::writeVolume(CIInputBase& record) const
{
    record.effect.volume = volume;
}

void MvEditSettings::writeTrim(CIInputBase& record) const
{
    record.trimStart = trim.start;
    record.trimLength = trim.length;
}

void MvEditSettings::writeCrop(CIInputBase& record, MvCropHelper& helper) const
{
    writeCropArea(record);
    helper.keepAspectRatio = crop.keepAspectRatio;
    helper.aspectRatioMode = crop.aspectRatioMode;
}

// Apart from writeCrop for callers that have a record but no helper, as writeRecord does.
void MvEditSettings::writeCropArea(CIInputBase& record) const
{
    record.crop.left = crop.rect.left();
    record.crop.top = crop.rect.top();
    // Width and height are stored, not QRect's right() and bottom(), which lie one less than left
    // + width and top + height: left 10 and width 100 give a right() of 109.
    record.crop.width = crop.rect.width();
    record.crop.height = crop.rect.height();
    record.zoomMode = crop.zoomMode;
}

void MvEditSettings::writeWatermarkPlace(CIInputBase& record) const
{
    record.waterMark.left = watermark.area.left();
    record.waterMark.top = watermark.area.top();
    record.waterMark.width = watermark.area.width();
    record.waterMark.height = watermark.area.height();
    record.waterMark.transparency = watermark.transparency;
}

void MvEditSettings::writeWatermarkChoices(MvWatermarkHelper& helper) const
{
    helper.enabled = watermark.enabled;
    helper.textMode = watermark.textMode;
    helper.text = watermark.text;
    helper.font = watermark.font;
    helper.color = watermark.color;
    helper.pictureFile = watermark.pictureFile;
}

// The mirror of writeWatermarkChoices: both must name the same fields, or a choice is lost on the
// way there and back.
void MvEditSettings::takeWatermarkChoices(const MvWatermarkHelper& helper)
{
    watermark.enabled = helper.enabled;
    watermark.textMode = helper.textMode;
    watermark.text = helper.text;
    watermark.font = helper.font;
    watermark.color = helper.color;
    watermark.pictureFile = helper.pictureFile;
}

// Fills the record only. The aspect ratio choices and the watermark's text, font, colour and
// picture have no place in it and need writeCrop and writeWatermarkChoices.
void MvEditSettings::writeRecord(CIInputBase& record) const
{
    writeEffect(record);
    writeVolume(record);
    writeTrim(record);
    writeCropArea(record);
    writeWatermarkPlace(record);
    write3D(record);
}

void MvEditSettings::write3D(CIInputBase& record) const
{
    // The flag follows the type, so that the two cannot contradict each other; the other flags are
    // left as they are.
    if (stereo.type != 0)
        record.flags |= CI_FLAG_3D;
    else
        record.flags &= ~CI_FLAG_3D;
    record.video3D.output3DType = stereo.type;
    record.video3D.depth = stereo.depth;
    record.video3D.switchLeftRight = stereo.switchLeftRight ? 1 : 0;
}

bool MvEditSettings::updateItem(MvVideoModelItem& item, int pages,
                                const MvWatermarkHelper* watermark) const
{
    // The item's update reads the pages from an engine record whose flags name them.
    auto edit = std::make_unique<CIInput>();
    // Fields that no call below fills stay zero, the trim among them: it does not travel this way.
    std::memset(edit.get(), 0, sizeof(CIInput));
    MvCropHelper crop;
    write3D(*edit);
    writeCrop(*edit, crop);
    writeEffect(*edit);
    writeVolume(*edit);
    writeWatermarkPlace(*edit);
    // Has to come after write3D, which sets or clears CI_FLAG_3D in the same field. The assignment
    // replaces that, so the caller's pages alone decide what is named.
    edit->flags = pages;
    // The record and the crop helper live only for this call. The watermark choices come from the
    // caller's helper, not from these settings.
    return item.updateInputData(edit.get(), &crop, watermark);
}

bool MvEditSettings::sameEffect(const MvEditSettings& other) const
{
    return sameDouble(effect.brightness, other.effect.brightness)
        && sameDouble(effect.contrast, other.effect.contrast)
        && sameDouble(effect.hue, other.effect.hue)
        && sameDouble(effect.saturation, other.effect.saturation)
        && effect.deinterlace == other.effect.deinterlace;
}

bool MvEditSettings::sameVolume(const MvEditSettings& other) const
{
    return volume == other.volume;
}

bool MvEditSettings::sameTrim(const MvEditSettings& other) const
{
    return sameDouble(trim.start, other.trim.start) && sameDouble(trim.length, other.trim.length);
}

bool MvEditSettings::sameCrop(const MvEditSettings& other) const
{
    return crop.rect == other.crop.rect && crop.zoomMode == other.crop.zoomMode
        && crop.keepAspectRatio == other.crop.keepAspectRatio
        && (!crop.keepAspectRatio || crop.aspectRatioMode == other.crop.aspectRatioMode);
}

bool MvEditSettings::sameWatermark(const MvEditSettings& other) const
{
    const Watermark& a = watermark;
    const Watermark& b = other.watermark;
    // Area and transparency count even for a watermark that is off; the contents below are
    // compared only when it is on.
    if (a.enabled != b.enabled || a.area != b.area || a.transparency != b.transparency)
        return false;
    if (!a.enabled)
        return true;
    if (a.textMode != b.textMode)
        return false;
    // Only the contents in use are compared: two picture watermarks with the same file are the
    // same although their unused texts differ.
    if (!a.textMode)
        return a.pictureFile == b.pictureFile;
    return a.text == b.text && a.font == b.font && a.color == b.color;
}

bool MvEditSettings::same3D(const MvEditSettings& other) const
{
    // Depth and the left-right switch count even with type 0, so two settings with 3D off but
    // depths 3 and 5 differ.
    return stereo.type == other.stereo.type && stereo.depth == other.stereo.depth
        && stereo.switchLeftRight == other.stereo.switchLeftRight;
}

bool MvEditSettings::operator==(const MvEditSettings& other) const
{
    // Equal here means the same on each page's own terms, not field by field: settings that differ
    // only in the text of a disabled watermark are equal.
    return sameEffect(other) && sameVolume(other) && sameTrim(other) && sameCrop(other)
        && sameWatermark(other) && same3D(other);
}
