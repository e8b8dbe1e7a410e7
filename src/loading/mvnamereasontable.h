#ifndef MVNAMEREASONTABLE_H
#define MVNAMEREASONTABLE_H

#include "model/mvvideoeditorglobal.h"

#include <QString>
#include <QStringList>

class QTableWidget;
class QWidget;

// The two-column list of names and why each failed, shown by the dialogs that report failed
// files, and its plain text export. Lists of unequal length lose nothing: a missing entry is
// empty.
namespace MvNameReasonTable {

// Exported: the preview layer's dialogs use it across the layers' boundary.
MVVIDEOEDITOR_EXPORT int rowCount(const QStringList& names, const QStringList& reasons);
// Replaces the table's rows with one per name; header labels are the caller's.
MVVIDEOEDITOR_EXPORT void fill(QTableWidget* table, const QStringList& names, const QStringList& reasons);
// Asks for a file (proposing proposedFile) and writes one "name<TAB>reason" line per row.
MVVIDEOEDITOR_EXPORT void exportText(QWidget* parent, const QString& title, const QString& proposedFile,
                const QStringList& names, const QStringList& reasons);

} // namespace MvNameReasonTable

#endif // MVNAMEREASONTABLE_H
