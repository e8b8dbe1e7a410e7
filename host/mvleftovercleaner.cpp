/*
 * Collects the folders that conversions wrote to and has the media engine remove the unfinished
 * files in them. cleanAtStart joins the two steps: outputFolders gathers the paths from the
 * window's folder bar and from the output records in the model, and clean works through them and
 * returns lines for the log. The list must be filled beforehand, or the folders known only from
 * its records are missed. Paths are brought to a cleaned absolute form first, so that duplicates
 * can be found by comparing strings.
 */
#include "host/mvleftovercleaner.h"

#include "host/mvconversionpanel.h"
#include "host/mvconverterwindow.h"
#include "host/mvoutputfolderbar.h"

#include "model/mvitemtreewalk.h"
#include "model/mvmediaitem.h"
#include "model/mvmediaoutputitemcontainer.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"

#include "engine/mediaengine.h"
#include "engine/mediarecords.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString localFolder(const QString& folder)
{
    QString path = QDir::fromNativeSeparators(folder.trimmed());
    // An empty path has to leave here, because the relative branch below would turn it into the
    // home folder. With home "/home/a", both "~/out" and "out" become "/home/a/out".
    if (path.isEmpty())
        return path;
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path = QDir::homePath() + path.mid(1);
    if (QDir::isRelativePath(path))
        path = QDir::home().absoluteFilePath(path);
    return QDir::cleanPath(path);
}

// Output records name their file as "ufile:" + path once a conversion has prepared them.
QString recordedFolder(MvMediaOutputItem* output)
{
    const COOutput* record = output->output(0, false);
    if (!record)
        return QString();
    QString path = recordString(record->filePath);
    // The prefix has 6 characters: "ufile:/home/a/out/film.mp4" gives the folder "/home/a/out".
    if (path.startsWith(QLatin1String("ufile:")))
        path = path.mid(6);
    // A relative path would be resolved against the program's working folder, so it is dropped
    // rather than cleaned in the wrong place.
    if (path.isEmpty() || QDir::isRelativePath(path))
        return QString();
    return QDir::cleanPath(QFileInfo(path).absolutePath());
}

} // namespace

QStringList MvLeftoverCleaner::outputFolders(MvVideoModel* model, const QString& outputFolder)
{
    QStringList folders;
    const QString main = localFolder(outputFolder);
    if (!main.isEmpty())
        folders.append(main);
    if (!model || !model->rootItem())
        return folders;
    MvItemTreeWalk::walk(model->rootItem(), [&folders](MvVideoModelItem* item, int) {
        auto* media = qobject_cast<MvMediaItem*>(item);
        MvMediaOutputItemContainer* outputs = media ? media->outputContainer() : nullptr;
        // An item without outputs may be a container of others, so the walk goes on into its
        // children. Once an item's outputs have been read, its children are skipped.
        if (!outputs)
            return MvItemTreeWalk::Descend;
        for (int row = 0; row < outputs->itemCount(); ++row) {
            auto* output = qobject_cast<MvMediaOutputItem*>(outputs->item(row));
            const QString folder = output ? recordedFolder(output) : QString();
            if (!folder.isEmpty() && !folders.contains(folder))
                folders.append(folder);
        }
        return MvItemTreeWalk::SkipChildren;
    });
    return folders;
}

QStringList MvLeftoverCleaner::clean(const QStringList& folders, int* removedTotal)
{
    QStringList lines;
    int total = 0;
    for (const QString& folder : folders) {
        // A recorded folder may have been deleted since, or sit on a drive that is not connected.
        if (!QFileInfo(folder).isDir())
            continue;
        const int removed = MediaEngine::removeLeftoverOutputs(folder);
        total += removed;
        // The count passed to tr() fills %n and selects the plural form. Folders where nothing was
        // removed add no line.
        if (removed > 0)
            lines.append(tr("Removed %n unfinished temporary file(s) of an earlier conversion "
                            "from \"%1\".",
                            nullptr, removed)
                             .arg(QDir::toNativeSeparators(folder)));
    }
    if (removedTotal)
        *removedTotal = total;
    return lines;
}

int MvLeftoverCleaner::cleanAtStart(MvConverterWindow& window)
{
    int removed = 0;
    const QStringList lines =
        clean(outputFolders(window.videoModel(), window.outputFolderBar()->folder()), &removed);
    // Without a panel the lines are dropped, but the files have been removed and the count is
    // still returned.
    if (auto* panel = window.findChild<MvConversionPanel*>()) {
        for (const QString& line : lines)
            panel->appendLog(line);
    }
    return removed;
}
