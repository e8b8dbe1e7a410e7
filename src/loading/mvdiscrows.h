#ifndef MVDISCROWS_H
#define MVDISCROWS_H

#include "model/mvvideoeditorglobal.h"

#include <QList>
#include <QString>
#include <QStringList>

class MvVideoModelItem;
class MvVideoModelItemContainer;

// The rows of a disc or sheet read again for a list kept across sessions: each row known by
// what stays the same from one reading to the next, and only the rows the person kept.
class MVVIDEOEDITOR_EXPORT MvDiscRows
{
public:
    // A title's, chapter's, playlist's or stream file's source path ("udvd:...", "ubd:...",
    // "ubf:..."); trackIdentity() for a sheet's track, whose source is the audio file that
    // every track of the sheet shares; empty for any other row.
    static QString identity(MvVideoModelItem* item);
    static QString trackIdentity(int number);

    // Keeps of parent's children the ones named in identities, in that order, and deletes the
    // others: for a tree not yet in the list. Answers the kept children in order; notFound
    // gets the identities that no child has.
    static QList<MvVideoModelItem*> keepOnly(MvVideoModelItemContainer* parent,
                                             const QStringList& identities,
                                             QStringList* notFound);
};

#endif // MVDISCROWS_H
