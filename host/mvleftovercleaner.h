#ifndef MVLEFTOVERCLEANER_H
#define MVLEFTOVERCLEANER_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class MvConverterWindow;
class MvVideoModel;

// Clears the output folders of the temporary files that conversions ended mid-way (a crash,
// a kill, a power cut) left behind. Files of conversions that still run, in this program or
// another, stay. Nothing else in the folders is touched.
class MvLeftoverCleaner
{
    Q_DECLARE_TR_FUNCTIONS(MvLeftoverCleaner)

public:
    // The window's output folder and the folders its list's outputs were written to, each
    // once, in that order.
    static QStringList outputFolders(MvVideoModel* model, const QString& outputFolder);
    // Removes the leftovers of every folder; one log line per folder that held some.
    static QStringList clean(const QStringList& folders, int* removedTotal = nullptr);
    // Both, for a window whose list has been restored; the lines go to its log. The number
    // of files removed.
    static int cleanAtStart(MvConverterWindow& window);
};

#endif // MVLEFTOVERCLEANER_H
