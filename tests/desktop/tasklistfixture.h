#ifndef TASKLISTFIXTURE_H
#define TASKLISTFIXTURE_H

#include <QString>
#include <QStringList>

class MvConverterWindow;

// A task list of ten rows that touches everything the list keeps of files: eight files with
// effects, crops, trims, a second output, an unchecked row and a typed output name, a merge of
// two of them and a trim item of two segments; and the rows of a DVD, a Blu-ray and a sheet.
class TaskListFixture
{
public:
    // Eight copies of a small clip with audio in folder; empty when the clip cannot be made.
    static QStringList copyClips(const QString& folder);
    // Builds the ten rows in the window through the model, as the window's actions do.
    static bool buildTenRows(MvConverterWindow* window, const QStringList& clips, QString* error);

    // Three rows more, loaded and edited through the window as a person does: the test DVD
    // (titles 4 and 2, title 2 edited, trimmed, with a second output and chapters of its own
    // state), the test Blu-ray written into folder (its two playlists, the long one with the
    // second audio track) and a three-track CUE sheet over FLAC in folder without its middle
    // track. Answers the Blu-ray folder.
    static QString addDiscRows(MvConverterWindow* window, const QString& folder, QString* error);
};

#endif // TASKLISTFIXTURE_H
