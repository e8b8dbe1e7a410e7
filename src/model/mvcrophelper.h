#ifndef MVCROPHELPER_H
#define MVCROPHELPER_H

#include "model/mvvideoeditorglobal.h"

// The crop page's choices kept beside an input record; the rectangle itself lives in the record.
class MVVIDEOEDITOR_EXPORT MvCropHelper
{
public:
    bool keepAspectRatio = true;
    int aspectRatioMode = 0;

    bool operator==(const MvCropHelper& other) const
    {
        return keepAspectRatio == other.keepAspectRatio
            && aspectRatioMode == other.aspectRatioMode;
    }
    bool operator!=(const MvCropHelper& other) const { return !(*this == other); }
};

#endif // MVCROPHELPER_H
