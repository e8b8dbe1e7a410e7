/*
 * Compares paths about to be added with those the model already holds and returns the ones left to
 * add. A file is looked up directly, while a folder is walked by collectFiles and judged by the
 * files found in it. Listed files are reported through an optional output list, in native notation
 * for display.
 */
#include "host/mvlistedfiles.h"

#include "loading/mvloadfilesthread.h"
#include "model/mvvideomodel.h"

#include <QDir>
#include <QFileInfo>

bool MvListedFiles::isListed(const QSet<QString>& listedPaths, const QString& path)
{
    const QFileInfo info(path);
    // The path is tried as given and in absolute form, so a relative path also matches an item
    // listed by its full path. A path that is no existing file counts as not listed and is passed
    // on.
    return info.isFile()
        && (listedPaths.contains(MvVideoModel::comparableItemPath(path))
            || listedPaths.contains(MvVideoModel::comparableItemPath(info.absoluteFilePath())));
}

void MvListedFiles::collectFiles(const QString& folder, QStringList& chain, QStringList& files)
{
    const QFileInfoList entries = MvLoadFilesThread::folderEntries(folder);
    for (const QFileInfo& entry : entries) {
        if (!entry.isDir()) {
            files.append(entry.filePath());
        } else if (MvLoadFilesThread::isWalkableSubFolder(entry, chain)) {
            // The chain holds the canonical paths of the folders from the start down to the
            // current one. Taking the entry off after the call keeps it to ancestors: while "/a/c"
            // is read after "/a/b", it holds "/a" and "/a/c".
            chain.append(entry.canonicalFilePath());
            collectFiles(entry.filePath(), chain, files);
            chain.removeLast();
        }
    }
}

QStringList MvListedFiles::withoutListed(const MvVideoModel* model, const QStringList& paths,
                                         QStringList* listed)
{
    const QSet<QString> listedPaths = model ? model->addedItemPaths() : QSet<QString>();
    // Nothing listed: nothing to split, and folders are walked only by the loader.
    if (listedPaths.isEmpty())
        return paths;
    QStringList toAdd;
    for (const QString& path : paths) {
        if (!QFileInfo(path).isDir()) {
            if (!isListed(listedPaths, path))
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
            if (isListed(listedPaths, file)) {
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
