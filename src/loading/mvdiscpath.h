#ifndef MVDISCPATH_H
#define MVDISCPATH_H

#include "model/mvvideoeditorglobal.h"

#include <QString>

// What a path given to the program stands for, wherever it comes from (the command line, a
// drop, a second start, the add dialogs): a DVD (a VIDEO_TS folder, a folder holding one, or
// an image file holding one), a Blu-ray disc (the same with BDMV), or files and folders to walk.
// A mounted disc is a folder holding one of the two. Image files are read without mounting.
class MVVIDEOEDITOR_EXPORT MvDiscPath
{
public:
    enum Kind {
        Files,
        Dvd,
        BluRay,
    };

    static Kind kindOf(const QString& path);

private:
    static Kind folderKind(const QString& folder);
    static Kind imageKind(const QString& file);
    static bool isDvdFolder(const QString& videoTs);
    static bool isBluRayFolder(const QString& bdmv);
    // The entry of folder named name in any case ("VIDEO_TS", "video_ts"); empty when none.
    static QString entryOf(const QString& folder, const QString& name, bool wantFolder);
};

#endif // MVDISCPATH_H
