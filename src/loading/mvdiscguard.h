#ifndef MVDISCGUARD_H
#define MVDISCGUARD_H

#include "model/mvvideoeditorglobal.h"

#include <QByteArray>
#include <QCoreApplication>   // the guard's tr()
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>

struct AVFileMediaInfo;

// Reads a disc in the disc reader process (mvdiscprobe, beside this program) before a loader
// touches it: the disc libraries parse damaged discs on trust, and a crash of theirs ends that
// process instead of this one. Every load has a reader process of its own, started ahead
// (while the load before it ran) so that its start-up is not the load's. What the reader found
// (every probe and thumbnail of the items the loader will list) is kept and served to the
// loader, so that the disc's media is read once. Used on the loader's thread, from start to
// end of one load.
class MVVIDEOEDITOR_EXPORT MvDiscGuard
{
    Q_DECLARE_TR_FUNCTIONS(MvDiscGuard)

public:
    enum Verdict {
        Readable,   // the reader went through the whole disc
        Damaged,    // damage() says why
        Canceled,
    };

    // The reader's arguments after the program name (see discprobe/main.cpp); canceled is
    // polled while it runs and ends it at once.
    Verdict survey(const QStringList& arguments, const std::atomic_bool* canceled);
    QString damage() const;

    // The probe the reader made of an item path (withThumbnail as asked), else one made here.
    bool probe(const QString& path, bool withThumbnail, AVFileMediaInfo* info, QSize size,
               QImage& thumbnail, bool& thumbnailValid) const;

    // The text a loader ends with for a damaged disc: the sentence and the reason.
    static QString damagedMessage(const QString& reason);
    static QString programPath();
    // Off: loaders read the disc in their own process as before (for measuring the reader's
    // cost); on by default.
    static void setEnabled(bool enabled);
    static bool isEnabled();

    // Seconds the reader may go without a word before it is taken as stuck.
    static constexpr int kSilenceSeconds = 60;

private:
    struct Probe
    {
        bool ok = false;
        QByteArray record;
        QImage thumbnail;
        bool thumbnailValid = false;
    };

    void take(const QByteArray& line);
    static QString key(const QString& path, bool withThumbnail);

    QHash<QString, Probe> m_probes;
    int m_recordSize = 0;
    bool m_done = false;
    QString m_damage;
};

#endif // MVDISCGUARD_H
