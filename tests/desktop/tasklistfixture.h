#ifndef TASKLISTFIXTURE_H
#define TASKLISTFIXTURE_H

#include <QString>
#include <QStringList>

class MvConverterWindow;

// A task list of ten rows that touches everything the list keeps: eight files with effects,
// crops, trims, a second output, an unchecked row and a typed output name, a merge of two of
// them and a trim item of two segments.
class TaskListFixture
{
public:
    // Eight copies of a small clip with audio in folder; empty when the clip cannot be made.
    static QStringList copyClips(const QString& folder);
    // Builds the ten rows in the window through the model, as the window's actions do.
    static bool buildTenRows(MvConverterWindow* window, const QStringList& clips, QString* error);
};

#endif // TASKLISTFIXTURE_H
