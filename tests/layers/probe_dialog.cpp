// Compiled with the model layer's include directories only: the dialogs are above the model.
#include "model/mvvideomodel.h"
#include "preview/mvconvertfileoverwritedlg.h"
