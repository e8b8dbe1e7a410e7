#ifndef MVLISTEDFILES_H
#define MVLISTEDFILES_H

#include <QSet>
#include <QStringList>

class MvVideoModel;

// Splits paths about to be added into what is new and what the list holds already, so that
// a second add says so instead of adding numbered copies. A folder holding listed files is
// replaced by its files that are not listed (walked as the loader walks it); a folder with
// none stays as it is.
class MvListedFiles
{
public:
    static QStringList withoutListed(const MvVideoModel* model, const QStringList& paths,
                                     QStringList* listed);

private:
    static bool isListed(const QSet<QString>& listedPaths, const QString& path);
    static void collectFiles(const QString& folder, QStringList& chain, QStringList& files);
};

#endif // MVLISTEDFILES_H
