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

    // Where the disc rows come from, each in the folder given.
    struct DiscRows
    {
        QString dvd;
        QString bluray;
        QString sheet;
    };
    // Three rows more, loaded and edited through the window as a person does: a copy of the
    // test DVD (titles 4 and 2, title 2 edited, trimmed, with a second output and chapters of
    // their own state), the test Blu-ray (its two playlists, the long one with the second
    // audio track) and a three-track CUE sheet over FLAC without its middle track, all made in
    // folder.
    static bool addDiscRows(MvConverterWindow* window, const QString& folder, DiscRows* made,
                            QString* error);
};

#endif // TASKLISTFIXTURE_H
