#ifndef LOADINGMODEL_H
#define LOADINGMODEL_H

#include "model/mvvideomodel.h"

// The task model with the loading members a derived model may use made reachable.
class LoadingModel : public MvVideoModel
{
public:
    using MvVideoModel::MvVideoModel;

    using MvVideoModel::addFileProcessingDlg;
    using MvVideoModel::isLoadingFiles;
    using MvVideoModel::loadFilesThread;
    using MvVideoModel::loadSingleVideoFile;
    using MvVideoModel::loadSubDirFiles;
    using MvVideoModel::scanSubDirFolder;
};

#endif // LOADINGMODEL_H
