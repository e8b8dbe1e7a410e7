#ifndef ITEMSFIXTURES_H
#define ITEMSFIXTURES_H

#include "engine/mediarecords.h"

#include <QModelIndex>
#include <QString>

class MvMediaOutputItem;
class MvProfileModel;
class MvVideoItem;
class MvVideoModel;
class MvVideoModelItem;

// Media and helpers the item tests share, beyond the common fixture set.
namespace ItemsFixtures {

// 320x240 at 25 fps, 2 s, H.264 with a stereo AAC stream and then a 5.1 AAC stream, matroska.
QString stereoThenSurround();
// 320x240 at 15 fps, 2 s, H.264 + AAC, mp4.
QString clip15fps();

// A copy of a fixture under dir with the given file name; empty when it cannot be made.
QString copyTo(const QString& fixture, const QString& dir, const QString& fileName);
// The description the engine probes from a file; zeroed when the probe fails.
AVFileMediaInfo probe(const QString& path);

QModelIndex profileIndex(const MvProfileModel& profiles, const QString& name);

// The rule as written: ask the whole tree for every candidate.
QString namedByWalk(MvVideoModel& model, MvVideoModelItem* asking, const QString& baseName,
                    const QString& extension);

// A video item of the model, loaded from a description, with the profile given; not in the tree.
MvVideoItem* itemFromInfo(MvVideoModel& model, const QString& path, const AVFileMediaInfo& info,
                          const QModelIndex& profile);
MvMediaOutputItem* firstOutput(MvVideoItem* item);

} // namespace ItemsFixtures

#endif // ITEMSFIXTURES_H
