#ifndef MVTRIMSEGMENT_H
#define MVTRIMSEGMENT_H

#include <QImage>
#include <QString>

// One segment as the trim dialog edits it, a plain value: [start, end) in milliseconds of the
// source, the name of the edited trim item's segment it stands for (empty for a new one: the
// trim item takes that segment's own settings and outputs while it still has it) and a
// picture of its start (null: none was taken).
struct MvTrimSegment
{
    int start = 0;
    int end = 0;
    QString name;
    QImage thumbnail;

    // Whether both cut the same part of the source for the same segment; the picture is only
    // what the row shows.
    bool operator==(const MvTrimSegment& other) const
    {
        return start == other.start && end == other.end && name == other.name;
    }
    bool operator!=(const MvTrimSegment& other) const { return !(*this == other); }
};

#endif // MVTRIMSEGMENT_H
