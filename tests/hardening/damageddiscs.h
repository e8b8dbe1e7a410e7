#ifndef DAMAGEDDISCS_H
#define DAMAGEDDISCS_H

#include <QByteArray>
#include <QModelIndex>
#include <QString>

class MvVideoModel;

// Discs to damage, each in a folder the test owns, and the real loaders run over them.
class DamagedDiscs
{
public:
    // What a load came to.
    struct Outcome
    {
        bool finished = false;     // within the time given
        bool succeeded = false;
        int items = 0;             // titles or playlists handed over
        QString error;
        bool readerSeen = false;   // with a cancel: the disc reader was running before it
        qint64 msAfterCancel = -1;
    };

    // A DVD folder at folder/ (answered with a trailing "/"): the tests' main disc, its IFO
    // and backup files copied so that they can be damaged, its video linked. Empty on failure.
    static QString dvdCopy(const QString& folder);
    // The tests' Blu-ray folder written at folder. Empty on failure.
    static QString blurayDisc(const QString& folder);

    // Big-endian fields of a file.
    static quint32 fieldAt(const QString& path, qint64 offset, int width);
    static bool setField(const QString& path, qint64 offset, int width, quint32 value);
    static QByteArray read(const QString& path);
    static bool write(const QString& path, const QByteArray& bytes);
    // Replaces a file with a named pipe that nobody writes: whoever opens it waits for good.
    static bool replaceWithPipe(const QString& path);

    // The DVD loader over root, with the model's reader and items; cancelAfterMs >= 0 cancels
    // that long after the disc reader process came up.
    static Outcome loadDvd(const QString& root, MvVideoModel* model, const QModelIndex& profile,
                           int timeoutMs, int cancelAfterMs = -1);
    // The Blu-ray loader in playlist mode.
    static Outcome loadBluRay(const QString& root, MvVideoModel* model, const QModelIndex& profile,
                              int timeoutMs, int cancelAfterMs = -1);
    // Waits until a disc reader process of this one runs; its process id, 0 when none came.
    static qint64 waitForReader(int timeoutMs);
};

#endif // DAMAGEDDISCS_H
