#ifndef JOREGULARFILE_H
#define JOREGULARFILE_H

#include "framework/joframeworkglobal.h"

#include <QCoreApplication>
#include <QString>

class QFile;

// Files the program reads of its own accord (settings, task lists, sheets) are read only when
// they are regular files: opening a named pipe waits for a writer that may never come, and a
// device may never end.
class JOFRAMEWORK_EXPORT JoRegularFile
{
    Q_DECLARE_TR_FUNCTIONS(JoRegularFile)

public:
    // Why path cannot be read as a regular file: empty when it is one, or when nothing is there
    // (a missing file is its caller's question).
    static QString refusal(const QString& path);
    // Opens path for reading without waiting on a pipe, and keeps it open only when the opened
    // descriptor is a regular file (the name may have been replaced since it was looked at).
    // False with the reason in error.
    static bool openForReading(QFile& file, const QString& path, QString* error);
};

#endif // JOREGULARFILE_H
