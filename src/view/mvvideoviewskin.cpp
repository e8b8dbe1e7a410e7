/*
 * Stores the view's skin values in arrays indexed by the enums: picture families, borders,
 * backgrounds, thumbnails, colours and metrics. Setters take the skin's text or value, and getters
 * return the stored entry or choose one from a row's selected, hovered and active state. The
 * constructor fills the picture and thumbnail lists from the tables below, so the order of each
 * table must follow its enum. The state colours depend on enum order as well, since they are
 * reached by adding a step to the normal colour.
 */
#include "view/mvvideoviewskin.h"

#include "view/mvskinimageloader.h"

#include <iterator>

namespace {

// How a family's text loads: the parts it needs before anything loads, how many of its parts
// are loaded, and at which scale. Buttons are drawn at their size times the zoom factor.
struct ImageSetRule
{
    // Where this is lower than loadedParts the last part is optional: the card families accept 3
    // parts and load a fourth if there is one.
    int minParts;
    int loadedParts;
    MvSkinImageSet::CountRule count;
    MvSkinImageLoader::Scale scale;
};

constexpr auto AtLeast = MvSkinImageSet::AtLeast;
constexpr auto Exactly = MvSkinImageSet::Exactly;
constexpr auto Natural = MvSkinImageLoader::NaturalSize;
constexpr auto Zoomed = MvSkinImageLoader::ZoomedSize;

// In the order of MvVideoViewSkin::ImageSet.
const ImageSetRule kImageSetRules[] = {
    {3, 4, AtLeast, Natural}, // item card
    {3, 4, AtLeast, Natural}, // open card, top
    {3, 4, AtLeast, Natural}, // open card, closing strip
    {3, 4, AtLeast, Natural}, // sub-item card
    {3, 4, AtLeast, Natural}, // first sub-item card
    {3, 3, Exactly, Natural}, // branch open
    {3, 3, Exactly, Natural}, // branch closed
    {3, 3, AtLeast, Natural}, // separator line
    {2, 2, AtLeast, Zoomed},  // list play
    {2, 2, AtLeast, Zoomed},  // report play
    {2, 2, AtLeast, Zoomed},  // list pause
    {2, 2, AtLeast, Zoomed},  // report pause
    {2, 2, AtLeast, Zoomed},  // profile setting
    {2, 2, AtLeast, Zoomed},  // delete
    {3, 3, AtLeast, Zoomed},  // move up
    {3, 3, AtLeast, Zoomed},  // move down
    {3, 3, AtLeast, Natural}, // check box
};
// This checks only the number of rules. A new image set also needs its rule at the same position
// as in the enum, or the sets after it load by the wrong rule.
static_assert(std::size(kImageSetRules) == MvVideoViewSkin::ImageSetCount,
              "one rule per image set");

// In the order of MvVideoViewSkin::Thumbnail; chapters and output marks have no default.
const char* const kThumbnailDefaults[] = {
    "/MvVideoEditor/video.png", "/MvVideoEditor/audio.png", "/MvVideoEditor/merge.png",
    "/MvVideoEditor/trim.png",  "/MvVideoEditor/merge.png", "/MvVideoEditor/DVD.png",
    "/MvVideoEditor/BD.png",    "/MvVideoEditor/cue.png",   nullptr,
    "/MvVideoEditor/video.png", "/MvVideoEditor/audio.png", "/MvVideoEditor/merge.png",
    "/MvVideoEditor/trim.png",  "/MvVideoEditor/merge.png", "/MvVideoEditor/DVD.png",
    "/MvVideoEditor/BD.png",    "/MvVideoEditor/cue.png",   nullptr,
    nullptr,                    nullptr,                    nullptr,
    nullptr,                    nullptr,                    nullptr,
};
// As with the rules, only the count is checked; a default in the wrong place would go to another
// thumbnail.
static_assert(std::size(kThumbnailDefaults) == MvVideoViewSkin::ThumbnailCount,
              "one default per thumbnail");

// The state colours of a family follow its normal colour in the order normal, H, S, I.
constexpr int kHoverStep = 1;
constexpr int kSelectedStep = 2;
constexpr int kInactiveStep = 3;
// Only the distance from normal to inactive is checked. The hover and selected colours between
// them have to be kept in order by hand.
static_assert(MvVideoViewSkin::ItemFontI - MvVideoViewSkin::ItemFont == kInactiveStep
                  && MvVideoViewSkin::ReportItemFontI - MvVideoViewSkin::ReportItemFont
                      == kInactiveStep,
              "state colours follow their normal colour");

} // namespace

MvVideoViewSkin::MvVideoViewSkin()
{
    m_imageSets.reserve(ImageSetCount);
    // Entries are appended in table order, so that the enum value can serve as the index later.
    for (const ImageSetRule& rule : kImageSetRules)
        m_imageSets.emplace_back(rule.minParts, rule.loadedParts, rule.count, rule.scale);
    m_thumbnails.reserve(ThumbnailCount);
    for (const char* defaultFile : kThumbnailDefaults)
        m_thumbnails.emplace_back(defaultFile);
    // A colour the skin never sets stays opaque black.
    for (QColor& colour : m_colours)
        colour = QColor(0, 0, 0, 255);
}

// The enum value is the index and is not range-checked, here and in the other accessors, so the
// Count values must not be passed.
QString MvVideoViewSkin::text(ImageSet set) const
{
    return m_imageSets[set].text();
}

void MvVideoViewSkin::setText(ImageSet set, const QString& text)
{
    m_imageSets[set].setText(text);
}

QPixmap MvVideoViewSkin::image(ImageSet set, int part) const
{
    return m_imageSets[set].image(part);
}

// Selection hides hover, and the active state matters only for a selected row. A selected row in
// an inactive window uses the inactive picture if there is one, otherwise the selected one, so a
// skin may leave it out.
QPixmap MvVideoViewSkin::rowImage(ImageSet set, bool selected, bool hovered, bool active) const
{
    const MvSkinImageSet& images = m_imageSets[set];
    if (selected) {
        const QPixmap inactive = images.image(Inactive);
        return !active && !inactive.isNull() ? inactive : images.image(Selected);
    }
    return images.image(hovered ? Hover : Normal);
}

QString MvVideoViewSkin::text(Border border) const
{
    return m_borders[border].text();
}

void MvVideoViewSkin::setText(Border border, const QString& text)
{
    m_borders[border].setText(text);
}

// The reference points into the skin, so it must not outlive it, and it shows later setText()
// changes.
const MvSkinBorder& MvVideoViewSkin::border(Border border) const
{
    return m_borders[border];
}

// The strip's height is its border's bottom width, so one skin text sets both the height and how
// the picture is cut.
int MvVideoViewSkin::openItemBottomHeight() const
{
    return m_borders[OpenItemBgBottomBorder].bottom();
}

QString MvVideoViewSkin::text(Background background) const
{
    return m_backgroundTexts[background];
}

// The picture is loaded at once, so painting only reads it. Text and picture are replaced together
// and so always belong to each other.
void MvVideoViewSkin::setText(Background background, const QString& text)
{
    m_backgroundTexts[background] = text;
    m_backgrounds[background] = MvSkinImageLoader::loadPixmap(text, MvSkinImageLoader::NaturalSize);
}

QPixmap MvVideoViewSkin::image(Background background) const
{
    return m_backgrounds[background];
}

QString MvVideoViewSkin::path(Thumbnail thumbnail) const
{
    return m_thumbnails[thumbnail].path();
}

void MvVideoViewSkin::setPath(Thumbnail thumbnail, const QString& path)
{
    m_thumbnails[thumbnail].setPath(path);
}

QImage MvVideoViewSkin::image(Thumbnail thumbnail) const
{
    return m_thumbnails[thumbnail].image();
}

QColor MvVideoViewSkin::colour(Colour colour) const
{
    return m_colours[colour];
}

void MvVideoViewSkin::setColour(Colour colour, const QColor& value)
{
    m_colours[colour] = value;
}

QColor MvVideoViewSkin::listTextColour(QStyle::State state) const
{
    return stateColour(state, ItemFont);
}

QColor MvVideoViewSkin::reportTextColour(QStyle::State state) const
{
    return stateColour(state, ReportItemFont);
}

// The normal colour passed in must be the first of its four. Selected is tested before hover:
// selected and active gives step 2 even under the mouse, selected but inactive gives 3, and mere
// hover gives 1. So an inactive selected list row takes ItemFont + 3, which is ItemFontI.
QColor MvVideoViewSkin::stateColour(QStyle::State state, Colour normal) const
{
    int step = 0;
    if (state & QStyle::State_Selected)
        step = (state & QStyle::State_Active) ? kSelectedStep : kInactiveStep;
    else if (state & QStyle::State_MouseOver)
        step = kHoverStep;
    return m_colours[normal + step];
}

int MvVideoViewSkin::metric(Metric metric) const
{
    return m_metrics[metric];
}

void MvVideoViewSkin::setMetric(Metric metric, int value)
{
    m_metrics[metric] = value;
}

// The branch mark is moved down by this much from its centred place; a negative value moves it up.
int MvVideoViewSkin::offsetY(bool firstLevel) const
{
    return m_metrics[firstLevel ? ItemOffsetY : SubItemOffsetY];
}

// Sub-items have a margin of their own, so that changing one level's separator leaves the other's
// alone.
int MvVideoViewSkin::separatorMargin(bool firstLevel) const
{
    return m_metrics[firstLevel ? ItemSeperatorMargin : SubItemSeperatorMargin];
}
