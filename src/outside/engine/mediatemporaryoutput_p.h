#ifndef MEDIATEMPORARYOUTPUT_P_H
#define MEDIATEMPORARYOUTPUT_P_H

#include <QByteArray>
#include <QString>

#include <cstdint>

// The temporary names outputs are written under until they are finished:
// ".<output name>.<process id>-<8 hex digits>.part" beside the output, the output name cut
// (at a character boundary) so that the whole fits the folder's file-name limit. The process
// id tells a leftover of a conversion that was killed from the file of one that still runs.
namespace MediaTemporaryOutput {

// The temporary file name (no folder) for an output file name.
QString fileNameFor(const QString& outputFileName, int64_t processId, uint32_t tag, int nameLimit);
// The longest file name, in bytes, the folder takes.
int nameLimitOf(const QString& folder);
// The process id a temporary file name carries; -1 when the name is not one of ours.
int64_t processIdOf(const QString& fileName);
// Removes the temporary files in folder whose conversion has ended without removing them
// (its process is gone); files of running conversions are left alone. The count removed.
int removeLeftovers(const QString& folder);

// Temporary files removed if the process is ended by SIGTERM or SIGINT: the handler removes
// every registered file, then lets the signal end the process as it would have. Registering
// installs the handler once, keeping the handler it replaces to call afterwards.
void track(const QString& path);
void untrack(const QString& path);
// Whether path is registered now.
bool isTracked(const QString& path);

} // namespace MediaTemporaryOutput

#endif // MEDIATEMPORARYOUTPUT_P_H
