#ifndef MVVIDEOVIEWDEFAULTSKIN_H
#define MVVIDEOVIEWDEFAULTSKIN_H

#include "model/mvvideoeditorglobal.h"

#include <QPalette>
#include <QString>

class MvVideoView;

// The look the product ships: every skin property of the task view set to the pictures in the
// resource folder's "MvVideoEditor" directory and to colours that go with them. A host with a
// skin of its own sets the properties itself instead.
class MVVIDEOEDITOR_EXPORT MvVideoViewDefaultSkin
{
public:
    static void apply(MvVideoView* view);
    // The directory the pictures are read from.
    static QString imageDir();
    // A palette whose text is lighter than its background.
    static bool isDark(const QPalette& palette);

private:
    static QString images(const char* const* names);
    static void applyCards(MvVideoView* view);
    static void applyButtons(MvVideoView* view);
    static void applyThumbnails(MvVideoView* view);
    static void applyColours(MvVideoView* view);
    static void applyDarkSet(MvVideoView* view);
};

#endif // MVVIDEOVIEWDEFAULTSKIN_H
