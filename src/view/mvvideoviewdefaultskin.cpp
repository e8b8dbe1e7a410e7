/*
 * Gives an MvVideoView its stock look by building picture paths under the product's resource
 * directory and passing them, with borders, margins and colours, to the view's property setters.
 * The pictures of one element travel as a single '*'-joined string whose positions stand for
 * states. apply() sets the complete light look first and then, on a dark palette, overwrites the
 * card pictures and most text colours, so the order of its steps matters. The palette is read only
 * while apply() runs.
 */
#include "view/mvvideoviewdefaultskin.h"

#include "view/mvcheckboxheaderview.h"
#include "view/mvvideoview.h"

#include "framework/joresourcemgr.h"

#include <QStringList>

namespace {

// The position is the state: normal, hover, selected, inactive. Reordering the names swaps the
// pictures of the states, and the closing nullptr is what stops images().
const char* const kItemBg[] = {"item_bg.svg", "item_bg_hover.svg", "item_bg_selected.svg",
                               "item_bg_inactive.svg", nullptr};
const char* const kOpenTop[] = {"open_top.svg", "open_top_hover.svg", "open_top_selected.svg",
                                "open_top_inactive.svg", nullptr};
// The same file for three states, so the lower part of an open card looks alike under the mouse
// and when selected.
const char* const kOpenBottom[] = {"open_bottom.svg", "open_bottom.svg", "open_bottom.svg",
                                   nullptr};
const char* const kSubItem[] = {"sub_item_bg.svg", "sub_item_bg_hover.svg",
                                "sub_item_bg_selected.svg", "sub_item_bg_inactive.svg", nullptr};
const char* const kFirstSubItem[] = {"first_sub_item_bg.svg", "first_sub_item_bg_hover.svg",
                                     "first_sub_item_bg_selected.svg",
                                     "first_sub_item_bg_inactive.svg", nullptr};
const char* const kBranchOpen[] = {"branch_open.svg", "branch_open_hover.svg",
                                   "branch_open_selected.svg", nullptr};
const char* const kBranchClose[] = {"branch_close.svg", "branch_close_hover.svg",
                                    "branch_close_selected.svg", nullptr};
const char* const kSeparator[] = {"separator.svg", "separator_hover.svg",
                                  "separator_selected.svg", nullptr};
// Buttons have two states, normal and hover.
const char* const kListPlay[] = {"list_play.svg", "list_play_hover.svg", nullptr};
const char* const kReportPlay[] = {"report_play.svg", "report_play_hover.svg", nullptr};
const char* const kListPause[] = {"list_pause.svg", "list_pause_hover.svg", nullptr};
const char* const kReportPause[] = {"report_pause.svg", "report_pause_hover.svg", nullptr};
const char* const kProfileSetting[] = {"profile_setting.svg", "profile_setting_hover.svg",
                                       nullptr};
const char* const kDelete[] = {"delete.svg", "delete_hover.svg", nullptr};
// The third name is the disabled picture, unlike the card tables, where third means selected.
const char* const kMoveUp[] = {"move_up.svg", "move_up_hover.svg", "move_up_disabled.svg",
                               nullptr};
const char* const kMoveDown[] = {"move_down.svg", "move_down_hover.svg",
                                 "move_down_disabled.svg", nullptr};
// Ordered by check state: checked, unchecked, partial.
const char* const kCheckbox[] = {"check_checked.svg", "check_unchecked.svg",
                                 "check_partial.svg", nullptr};

// Adds no separator of its own, because imageDir() already ends in a slash.
QString image(const char* name)
{
    return MvVideoViewDefaultSkin::imageDir() + QLatin1String(name);
}

} // namespace

QString MvVideoViewDefaultSkin::imageDir()
{
    return JoResourceMgr::instance()->productResourceRoot() + QStringLiteral("/MvVideoEditor/");
}

// Walks the table up to its nullptr, so a table without one would be read past its end. kListPlay
// becomes the full path of list_play.svg, a '*', and the full path of list_play_hover.svg. A '*'
// inside the directory name would be taken for a separator.
QString MvVideoViewDefaultSkin::images(const char* const* names)
{
    QStringList paths;
    for (; *names; ++names)
        paths << image(*names);
    return paths.join(QLatin1Char('*'));
}

void MvVideoViewDefaultSkin::apply(MvVideoView* view)
{
    // A null view is ignored, so callers need no check.
    if (!view)
        return;
    applyCards(view);
    applyButtons(view);
    applyThumbnails(view);
    applyColours(view);
    // Has to come after the light set, which would otherwise put the light pictures and colours
    // back.
    if (isDark(view->palette()))
        applyDarkSet(view);
    // The rows are painted on the viewport, so the repaint is requested there. update() only
    // queues it, and several calls end in one paint.
    view->viewport()->update();
}

// Compares lightness on a scale of 0 to 255. Black text (0) on white (255) gives false, while text
// at 220 on a base of 30 gives true. Equal values count as light.
bool MvVideoViewDefaultSkin::isDark(const QPalette& palette)
{
    return palette.color(QPalette::Base).lightness() < palette.color(QPalette::Text).lightness();
}

// The pictured cards are light: on a dark palette they give way to cards in the palette's
// colours, and the texts take the palette's.
void MvVideoViewDefaultSkin::applyDarkSet(MvVideoView* view)
{
    // Four empty paths: no picture for any state of a card.
    const QString noPictures = QStringLiteral("***");
    // Only the card pictures are cleared. Borders, branch marks, separators, buttons and
    // thumbnails stay as the light pass set them.
    view->setItemBgImage(noPictures);
    view->setOpenItemBgTopImage(noPictures);
    view->setOpenItemBgBottomImage(noPictures);
    view->setSubItemBgImage(noPictures);
    view->setFirstSubItemBgImage(noPictures);
    const QPalette& palette = view->palette();
    // The colour group is named because color() with only a role follows the palette's current
    // group, and the result would then depend on whether the window was active at the time.
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    const QColor selected = palette.color(QPalette::Active, QPalette::HighlightedText);
    const QColor inactive = palette.color(QPalette::Inactive, QPalette::HighlightedText);
    view->setItemFontColor(text);
    view->setItemFontColorH(palette.color(QPalette::Active, QPalette::ButtonText));
    view->setItemFontColorS(selected);
    view->setItemFontColorI(inactive);
    view->setReportItemFontColor(text);
    view->setReportItemFontColorH(text);
    view->setProfileFontColor(text);
    view->setProfileFontColorI(inactive);
}

// Borders are "top,right,bottom,left" in the pictures' own pixels.
void MvVideoViewDefaultSkin::applyCards(MvVideoView* view)
{
    view->setItemBgImage(images(kItemBg));
    view->setItemBgImageBorder(QStringLiteral("9,9,9,9"));
    view->setOpenItemBgTopImage(images(kOpenTop));
    // The bottom border is only 2 because the card continues below in the next picture. A part 40
    // high keeps 9 rows at the top and 2 at the bottom and stretches the 29 between.
    view->setOpenItemBgTopImageBorder(QStringLiteral("9,9,2,9"));
    view->setOpenItemBgBottomImage(images(kOpenBottom));
    // A top border of 0 leaves no fixed strip where this part meets the rows above it, and the 10
    // at the bottom keeps the closing edge unstretched.
    view->setOpenItemBgBottomImageBorder(QStringLiteral("0,9,10,9"));
    view->setSubItemBgImage(images(kSubItem));
    view->setSubItemBgImageBorder(QStringLiteral("6,12,6,13"));
    view->setFirstSubItemBgImage(images(kFirstSubItem));
    // The same border as for the other sub items, with left (13) one pixel wider than right (12).
    view->setFirstSubItemBgImageBorder(QStringLiteral("6,12,6,13"));
    view->setItemBranchOpenImage(images(kBranchOpen));
    view->setItemBranchCloseImage(images(kBranchClose));
    view->setItemSeperatorLine(images(kSeparator));
    view->setItemOffsetY(0);
    view->setSubItemOffsetY(0);
    view->setItemSeperatorMargin(14);
    view->setSubItemSeperatorMargin(10);
}

void MvVideoViewDefaultSkin::applyButtons(MvVideoView* view)
{
    view->setListItemPlayImage(images(kListPlay));
    view->setReportItemPlayImage(images(kReportPlay));
    view->setListItemPauseImage(images(kListPause));
    view->setReportItemPauseImage(images(kReportPause));
    view->setItemProfileSettingImage(images(kProfileSetting));
    view->setItemDeleteImage(images(kDelete));
    view->setItemMoveUpImage(images(kMoveUp));
    view->setItemMoveDownImage(images(kMoveDown));
    view->setItemCheckboxImage(images(kCheckbox));
}

// The item kinds with a default file find it themselves; chapters and output marks have none.
void MvVideoViewDefaultSkin::applyThumbnails(MvVideoView* view)
{
    // A single path through image(), not a list, and one file for both sizes.
    view->setThumbChapterImage(image("chapter.svg"));
    view->setThumbChapterImageSmall(image("chapter.svg"));
    view->setThumbOutput2DImage(image("output_2d.svg"));
    view->setThumbOutput2DImageSmall(image("output_2d.svg"));
    view->setThumbOutput3DImage(image("output_3d.svg"));
    view->setThumbOutput3DImageSmall(image("output_3d.svg"));
    view->setThumbOutputAudioImage(image("output_audio.svg"));
    view->setThumbOutputAudioImageSmall(image("output_audio.svg"));
}

void MvVideoViewDefaultSkin::applyColours(MvVideoView* view)
{
    // Fixed dark colours, because they are read against the light card pictures and not against
    // the palette's background.
    const QColor text(0x1f, 0x2a, 0x36);
    view->setItemFontColor(text);
    view->setItemFontColorH(text);
    view->setItemFontColorS(QColor(0x0b, 0x2f, 0x55));
    view->setItemFontColorI(QColor(0x33, 0x40, 0x4d));
    view->setReportItemFontColor(text);
    view->setReportItemFontColorH(text);
    // These two follow the palette even in the light set, in the active and the inactive group.
    view->setReportItemFontColorS(view->palette().color(QPalette::Active,
                                                        QPalette::HighlightedText));
    view->setReportItemFontColorI(view->palette().color(QPalette::Inactive,
                                                        QPalette::HighlightedText));
    view->setProfileFontColor(text);
    view->setProfileFontColorI(QColor(0x4a, 0x58, 0x68));
    // The cast gives null when another kind of header is installed, and the header colour is then
    // skipped. ButtonText comes from the palette, so dark palettes need no second setting.
    if (auto* header = qobject_cast<MvCheckBoxHeaderView*>(view->header()))
        header->setSectionFontColor(view->palette().color(QPalette::ButtonText));
}
