#ifndef JOPLAINTEXT_H
#define JOPLAINTEXT_H

#include "framework/joframeworkglobal.h"

#include <QString>

class QLabel;

// Names of files and folders, and words read from files, shown as they are. Qt takes a label's
// or a tool tip's text for markup when it merely looks like markup, so a folder named with an
// <a href> would become a live link.
namespace JoPlainText {

// A tool tip that shows text literally; text that cannot be mistaken for markup is returned as
// it is.
JOFRAMEWORK_EXPORT QString toolTip(const QString& text);
// The label shows its texts as plain text and opens no links.
JOFRAMEWORK_EXPORT void makePlain(QLabel* label);

} // namespace JoPlainText

#endif // JOPLAINTEXT_H
