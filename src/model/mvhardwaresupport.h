#ifndef MVHARDWARESUPPORT_H
#define MVHARDWARESUPPORT_H

#include "model/mvvideoeditorglobal.h"

#include <functional>

// Whether the machine has the hardware encoders the conversion options name. The answers come
// from the media engine; tests replace them, since no machine here can show both.
class MVVIDEOEDITOR_EXPORT MvHardwareSupport
{
public:
    using Answer = std::function<bool()>;

    static bool isCUDASystemSupported();
    static bool isATISystemSupported();

    // Empty answers restore the engine's. Install on the GUI thread.
    static void setAnswers(Answer cuda, Answer ati);
};

#endif // MVHARDWARESUPPORT_H
