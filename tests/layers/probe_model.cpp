// Compiled with the model layer's include directories only: the model's own headers are there.
#include "model/mvprompts.h"
#include "model/mvvideomodel.h"
