#include "host/mvlistedfiles.h"

#include "loading/mvloadfilesthread.h"
#include "model/mvvideomodel.h"

#include <QDir>
#include <QFileInfo>

bool MvListedFiles::isListed(const MvVideoModel* model, const QString& path)
{
    const QFileInfo info(path);
    return info.isFile()
        && (model->isAddedItemByItemPath(path) || model->isAddedItemByItemPath(info.absoluteFilePath()));
}

void MvListedFiles::collectFiles(const QString& folder, QStringList& chain, QStringList& files)
{
    const QFileInfoList entries = MvLoadFilesThread::folderEntries(folder);
    for (const QFileInfo& entry : entries) {
        if (!entry.isDir()) {
            files.append(entry.filePath());
        } else if (MvLoadFilesThread::isWalkableSubFolder(entry, chain)) {
            chain.append(entry.canonicalFilePath());
            collectFiles(entry.filePath(), chain, files);
            chain.removeLast();
        }
    }
}

QStringList MvListedFiles::withoutListed(const MvVideoModel* model, const QStringList& paths,
                                         QStringList* listed)
{
    if (!model)
        return paths;
    QStringList toAdd;
    for (const QString& path : paths) {
        if (!QFileInfo(path).isDir()) {
            if (!isListed(model, path))
                toAdd.append(path);
            else if (listed)
                listed->append(QDir::toNativeSeparators(path));
            continue;
        }
        QStringList chain{ MvLoadFilesThread::canonicalFolder(path) };
        QStringList files;
        collectFiles(path, chain, files);
        QStringList fresh;
        bool anyListed = false;
        for (const QString& file : std::as_const(files)) {
            if (isListed(model, file)) {
                anyListed = true;
                if (listed)
                    listed->append(QDir::toNativeSeparators(file));
            } else {
                fresh.append(file);
            }
        }
        // Untouched folders keep the loader's own walk, with its counting and its dialog.
        if (anyListed)
            toAdd.append(fresh);
        else
            toAdd.append(path);
    }
    return toAdd;
}
