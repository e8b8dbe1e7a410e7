#ifndef TESTEXPORT_H
#define TESTEXPORT_H

#include <QByteArray>
#include <QString>

// Driving the save dialog an export opens, and reading back what it wrote.
namespace TestExport {

// Answers the next save dialog once it is up: choose (empty: cancel), noting its title and the
// file it proposed, as a path and as a bare file name (either may be null).
void answerSaveDialog(const QString& choose, QString* title, QString* proposedPath,
                      QString* proposedName = nullptr);
// The file's bytes, or "<missing>" when it cannot be read.
QByteArray readAll(const QString& path);

} // namespace TestExport

#endif // TESTEXPORT_H
