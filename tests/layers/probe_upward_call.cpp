// A model source that calls into the loading layer, as a model member left defined there
// would: linked with the model's objects alone, it must not link.
#include "model/mvvideomodel.h"

void probeUpwardCall(MvVideoModel& model)
{
    model.appendFilesImpl();
}
