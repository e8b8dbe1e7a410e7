#ifndef MVITEMTREEWALK_H
#define MVITEMTREEWALK_H

#include "model/mvvideoeditorglobal.h"

#include <functional>

class MvVideoModelItem;

// The one walk over the rows of an item tree that the conversion list, the profile, effect and
// plug-in passes and the loaders share: every row below the start, depth first in row order,
// each visited before its own rows. The start itself is not visited.
class MVVIDEOEDITOR_EXPORT MvItemTreeWalk
{
public:
    enum Step {
        Descend,      // go on into the item's rows
        SkipChildren, // go on with the item's next sibling
        Stop          // end the walk
    };
    // depth is 1 for the start's own rows.
    using Visitor = std::function<Step(MvVideoModelItem* item, int depth)>;

    // False when a visit stopped the walk.
    static bool walk(MvVideoModelItem* start, const Visitor& visit);

private:
    static bool walkRows(MvVideoModelItem* parent, int depth, const Visitor& visit);
};

#endif // MVITEMTREEWALK_H
