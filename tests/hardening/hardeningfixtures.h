#ifndef HARDENINGFIXTURES_H
#define HARDENINGFIXTURES_H

#include <QByteArray>
#include <QString>

// Hostile files for the hardening tests, each made in a folder the test owns.
class HardeningFixtures
{
public:
    // Writes bytes to folder/name; the path, or empty when it cannot be written.
    static QString writeFile(const QString& folder, const QString& name, const QByteArray& bytes);
    // A named pipe at folder/name; empty when the system refuses.
    static QString makeFifo(const QString& folder, const QString& name);
    // Opens a pipe's writing end without waiting and closes it again: a reader blocked on its
    // open (code that should never have opened it) wakes up with an empty file.
    static void releaseFifo(const QString& path);
    // A 2 s, 25 fps MPEG-2 transport stream whose 26th picture is stamped an hour ahead and
    // whose later pictures go on where the 26th should have been.
    static QString timestampJump();
};

#endif // HARDENINGFIXTURES_H
