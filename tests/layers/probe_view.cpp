// Compiled with the model layer's include directories only: the view is above the model.
#include "model/mvvideomodel.h"
#include "view/mvvideoview.h"
