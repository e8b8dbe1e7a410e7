#ifndef MVTRIMSEGMENT_H
#define MVTRIMSEGMENT_H

#include <QImage>

class MvTrimMediaItem;

// One segment as the trim dialog edits it: [start, end) in milliseconds of the source, the
// segment of an edited trim item it stands for (null for a new one; only compared and copied
// from, never changed) and a picture of its start (null: none was taken).
struct MvTrimSegment
{
    int start = 0;
    int end = 0;
    MvTrimMediaItem* from = nullptr;
    QImage thumbnail;
};

#endif // MVTRIMSEGMENT_H
