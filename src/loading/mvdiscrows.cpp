/*
 * Matches the children of a newly read tree against a list of identities, deletes those not named
 * and arranges the rest in the list's order.
 */
#include "loading/mvdiscrows.h"

#include "loading/mvcuemediaitem.h"

#include "model/mvmediainputitem.h"
#include "model/mvmediaitem.h"
#include "model/mvvideomodelitemcontainer.h"

QString MvDiscRows::identity(MvVideoModelItem* item)
{
    if (auto* track = qobject_cast<MvCUEMediaItem*>(item))
        return trackIdentity(track->trackNumber());
    auto* media = qobject_cast<MvMediaItem*>(item);
    return media && media->inputItem() ? media->inputItem()->sourcePath() : QString();
}

QString MvDiscRows::trackIdentity(int number)
{
    return QStringLiteral("track %1").arg(number);
}

// notFound must point to a list; it is appended to, not cleared.
QList<MvVideoModelItem*> MvDiscRows::keepOnly(MvVideoModelItemContainer* parent,
                                              const QStringList& identities,
                                              QStringList* notFound)
{
    // Copied first, because the removals below change the parent's own rows.
    QList<MvVideoModelItem*> children;
    for (int n = 0; n < parent->itemCount(); ++n)
        children.append(parent->item(n));
    QList<MvVideoModelItem*> kept;
    for (const QString& wanted : identities) {
        MvVideoModelItem* found = nullptr;
        for (MvVideoModelItem* child : std::as_const(children)) {
            // A child is taken once: "a" listed twice with one such child keeps it, then goes to
            // notFound. An empty identity would match unidentifiable rows, so it counts as not
            // found.
            if (!wanted.isEmpty() && identity(child) == wanted && !kept.contains(child)) {
                found = child;
                break;
            }
        }
        if (found)
            kept.append(found);
        else
            notFound->append(wanted);
    }
    for (MvVideoModelItem* child : std::as_const(children)) {
        if (kept.contains(child))
            continue;
        parent->removeItem(child);
        delete child;
    }
    // Ascending order settles each position in turn: from A, B, C with C, A wanted, C goes to 0,
    // then A to 1.
    for (int n = 0; n < kept.size(); ++n)
        parent->setItemIndex(kept.at(n), n);
    return kept;
}
