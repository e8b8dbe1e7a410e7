/*
 * Visits the items below a start item depth first, parents before their children, as the visitor's
 * answers direct. A null start counts as a completed walk.
 */
#include "model/mvitemtreewalk.h"

#include "model/mvvideomodelitem.h"

bool MvItemTreeWalk::walk(MvVideoModelItem* start, const Visitor& visit)
{
    return !start || walkRows(start, 1, visit);
}

bool MvItemTreeWalk::walkRows(MvVideoModelItem* parent, int depth, const Visitor& visit)
{
    // The count is read once, so a visitor must not add or remove rows of this parent.
    const int count = parent->itemCount();
    for (int row = 0; row < count; ++row) {
        MvVideoModelItem* child = parent->item(row);
        if (!child)
            continue;
        switch (visit(child, depth)) {
        case Stop:
            return false;
        case SkipChildren:
            break;
        case Descend:
            if (!walkRows(child, depth + 1, visit))
                return false;
            break;
        }
    }
    return true;
}
