#ifndef BENCHCONVERSION_H
#define BENCHCONVERSION_H

#include <QStringList>

struct CIInput;
struct COOutput;

// Converts input to output through MediaConverter, running this thread's event loop until the
// converter stops; true when it finished, neither failed nor cancelled. The notes the converter
// gives on the way (warnings and good news alike) are added to notes when it is given.
bool runConversion(const COOutput& output, const CIInput& input, QStringList* notes = nullptr);

#endif // BENCHCONVERSION_H
