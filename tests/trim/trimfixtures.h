#ifndef TRIMFIXTURES_H
#define TRIMFIXTURES_H

#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QString>
#include <QStringList>

class MvProfileModel;
class MvTrimItem;
class MvVideoItem;
class MvVideoModel;
class MvVideoModelItem;

// Media, items and lookups the trim, merge and removal tests share.
namespace TrimFixtures {

// A copy of the 2-second video with audio, named fileName, under dir.
QString namedClip(const QString& dir, const QString& fileName);
// Exactly one second of PCM audio, wav.
QString oneSecondAudio();

QModelIndex profileIndex(const MvProfileModel& profiles, const QString& name);

// A file item of the model with the profile given; not in the tree. Null when the file cannot
// be loaded.
MvVideoItem* loadFile(MvVideoModel& model, const QString& path, const QModelIndex& profile);
// The same, appended to the end of the list with notification.
MvVideoItem* appendFile(MvVideoModel& model, const QString& path, const QModelIndex& profile);

// A trim item as the trim dialog makes one for a source: pieces are (start, end) in seconds.
// Not in the tree; null when an initialisation fails.
MvTrimItem* makeTrim(MvVideoModel& model, MvVideoModelItem* source, bool merge,
                     const QModelIndex& profile, const QList<QPair<double, double>>& pieces);

QModelIndex indexOf(const MvVideoModel& model, MvVideoModelItem* item);

// The engine records are packed: a test compares copies of their fields, never references
// into them.
template <typename T>
T fieldValue(T value)
{
    return value;
}
QStringList rowNames(const MvVideoModel& model, MvVideoModelItem* parent = nullptr);

} // namespace TrimFixtures

#endif // TRIMFIXTURES_H
