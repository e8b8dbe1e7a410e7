#ifndef MVVIDEOVIEWSKIN_H
#define MVVIDEOVIEWSKIN_H

#include "model/mvvideoeditorglobal.h"

#include "view/mvskinborder.h"
#include "view/mvskinimageset.h"
#include "view/mvskinthumbnail.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStyle>

#include <vector>

// The task view's look: every skin value as the view's properties write it, the pictures loaded
// from it and the defaults before anything is set. The view keeps one and forwards its
// properties here; the view's painting, its header and its delegates read it.
//
// Values are addressed by kind and name, so that the rules of a family (how many parts load,
// which file stands in) live in one table rather than in one function per property.
class MVVIDEOEDITOR_EXPORT MvVideoViewSkin
{
public:
    // Properties of paths joined by "*", one picture per part.
    enum ImageSet {
        ItemBg,
        OpenItemBgTop,
        OpenItemBgBottom,
        SubItemBg,
        FirstSubItemBg,
        ItemBranchOpen,
        ItemBranchClose,
        ItemSeperatorLine,
        ListItemPlay,
        ReportItemPlay,
        ListItemPause,
        ReportItemPause,
        ItemProfileSetting,
        ItemDelete,
        ItemMoveUp,
        ItemMoveDown,
        ItemCheckbox,
        ImageSetCount
    };

    // The part of a set that holds a state's picture. Which states a set has depends on its
    // family: cards have Inactive, move buttons Disabled, the check box its three states.
    enum Part {
        Normal = 0,
        Hover = 1,
        Selected = 2,
        Inactive = 3,
        Disabled = 2,
        Checked = 0,
        Unchecked = 1,
        PartiallyChecked = 2
    };

    // The fixed edges of the card pictures, in the order of their image sets.
    enum Border {
        ItemBgBorder,
        OpenItemBgTopBorder,
        OpenItemBgBottomBorder,
        SubItemBgBorder,
        FirstSubItemBgBorder,
        BorderCount
    };

    // Single pictures behind the whole viewport in list mode.
    enum Background { ViewBgImage, ViewBgBrush, BackgroundCount };

    enum Thumbnail {
        ThumbVideo,
        ThumbAudio,
        ThumbMerge,
        ThumbTrim,
        ThumbTrimMerge,
        ThumbDVD,
        ThumbBD,
        ThumbCue,
        ThumbChapter,
        ThumbVideoSmall,
        ThumbAudioSmall,
        ThumbMergeSmall,
        ThumbTrimSmall,
        ThumbTrimMergeSmall,
        ThumbDVDSmall,
        ThumbBDSmall,
        ThumbCueSmall,
        ThumbChapterSmall,
        ThumbOutput2D,
        ThumbOutput2DSmall,
        ThumbOutput3D,
        ThumbOutput3DSmall,
        ThumbOutputAudio,
        ThumbOutputAudioSmall,
        ThumbnailCount
    };

    enum Colour {
        ItemFont,
        ItemFontH,
        ItemFontS,
        ItemFontI,
        ReportItemFont,
        ReportItemFontH,
        ReportItemFontS,
        ReportItemFontI,
        ProfileFont,
        ProfileFontI,
        ColourCount
    };

    enum Metric { ItemOffsetY, SubItemOffsetY, ItemSeperatorMargin, SubItemSeperatorMargin,
                  MetricCount };

    MvVideoViewSkin();

    // The text as it was set, whether or not it loaded anything.
    QString text(ImageSet set) const;
    // Too few parts (for the branch marks: any count but three) load nothing and keep the
    // pictures loaded before.
    void setText(ImageSet set, const QString& text);
    // A null pixmap for a part that never loaded.
    QPixmap image(ImageSet set, int part = Normal) const;
    // A card's picture for a row: the inactive picture stands in for the selected one while the
    // window is inactive, when the set has one.
    QPixmap rowImage(ImageSet set, bool selected, bool hovered, bool active) const;

    // "top,right,bottom,left".
    QString text(Border border) const;
    // Anything but four comma-separated parts changes nothing.
    void setText(Border border, const QString& text);
    const MvSkinBorder& border(Border border) const;
    // The closing strip drawn under an open group; the last row of a group is this much taller.
    int openItemBottomHeight() const;

    QString text(Background background) const;
    void setText(Background background, const QString& text);
    QPixmap image(Background background) const;

    QString path(Thumbnail thumbnail) const;
    void setPath(Thumbnail thumbnail, const QString& path);
    // The kinds with a default file read it, once, while nothing else is loaded.
    QImage image(Thumbnail thumbnail) const;

    QColor colour(Colour colour) const;
    void setColour(Colour colour, const QColor& value);
    // The card text colour for a cell's state: selected (active or inactive window), hovered,
    // or normal.
    QColor listTextColour(QStyle::State state) const;
    QColor reportTextColour(QStyle::State state) const;

    int metric(Metric metric) const;
    void setMetric(Metric metric, int value);
    // A row's content moves down by this much in list mode.
    int offsetY(bool firstLevel) const;
    int separatorMargin(bool firstLevel) const;

private:
    QColor stateColour(QStyle::State state, Colour normal) const;

    std::vector<MvSkinImageSet> m_imageSets;
    MvSkinBorder m_borders[BorderCount];
    QString m_backgroundTexts[BackgroundCount];
    QPixmap m_backgrounds[BackgroundCount];
    // Defaults load on first use, from const readers too.
    mutable std::vector<MvSkinThumbnail> m_thumbnails;
    QColor m_colours[ColourCount];
    int m_metrics[MetricCount] = {};
};

#endif // MVVIDEOVIEWSKIN_H
