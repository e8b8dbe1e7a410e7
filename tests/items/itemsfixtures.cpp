/*
 * Supplies media files, probed descriptions and ready-built items to the item tests. The two clip
 * builders hand ffmpeg-style arguments to TestMedia::make and return what it gives back. A path
 * then goes through probe(), whose result itemFromInfo() can load into an item without opening the
 * file for a second description. Failures travel as empty strings, zeroed records or null
 * pointers, so callers check the values they get.
 */
#include "itemsfixtures.h"

#include "model/mvmediaoutputitem.h"
#include "model/mvoutputnameindex.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"

#include "engine/mediapreviewer.h"
#include "profiles/mvprofilemodel.h"
#include "support/testmedia.h"

#include <QDir>
#include <QFile>

#include <cstring>

namespace ItemsFixtures {

QString stereoThenSurround()
{
    // The sine source is mono, so -ac:a:0 2 turns the first audio stream into stereo while the
    // second keeps its 5.1 layout. The silent source has no end of its own, and -t 2 is what stops
    // the encode.
    return TestMedia::make(QStringLiteral("stereo-then-51.mkv"),
                           { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                             QStringLiteral("testsrc2=size=320x240:rate=25:duration=2"),
                             QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                             QStringLiteral("sine=frequency=440:sample_rate=48000:duration=2"),
                             QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                             QStringLiteral("anullsrc=channel_layout=5.1:sample_rate=48000"),
                             QStringLiteral("-map"), QStringLiteral("0:v"), QStringLiteral("-map"),
                             QStringLiteral("1:a"), QStringLiteral("-map"), QStringLiteral("2:a"),
                             QStringLiteral("-ac:a:0"), QStringLiteral("2"), QStringLiteral("-t"),
                             QStringLiteral("2"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
                             QStringLiteral("-preset"), QStringLiteral("ultrafast"),
                             QStringLiteral("-c:a"), QStringLiteral("aac") });
}

QString clip15fps()
{
    return TestMedia::make(QStringLiteral("clip-15fps.mp4"),
                           { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                             QStringLiteral("testsrc2=size=320x240:rate=15:duration=2"),
                             QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                             QStringLiteral("sine=frequency=440:sample_rate=44100:duration=2"),
                             QStringLiteral("-c:v"), QStringLiteral("libx264"),
                             QStringLiteral("-preset"), QStringLiteral("ultrafast"),
                             QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                             QStringLiteral("-c:a"), QStringLiteral("aac"),
                             QStringLiteral("-shortest") });
}

QString copyTo(const QString& fixture, const QString& dir, const QString& fileName)
{
    if (fixture.isEmpty())
        return QString();
    // QFile::copy() refuses to overwrite, so a file left under the same name has to go first.
    const QString target = QDir(dir).filePath(fileName);
    QFile::remove(target);
    return QFile::copy(fixture, target) ? target : QString();
}

AVFileMediaInfo probe(const QString& path)
{
    AVFileMediaInfo info;
    // Clearing the whole struct also sets its padding, which lets a test compare two descriptions
    // byte by byte. It is cleared again after a failed probe because the call may have filled part
    // of it.
    std::memset(&info, 0, sizeof info);
    if (!MediaPreviewer::GetFileInfo(path, &info))
        std::memset(&info, 0, sizeof info);
    return info;
}

QModelIndex profileIndex(const MvProfileModel& profiles, const QString& name)
{
    return profiles.indexOfProfile(name);
}

QString namedByWalk(MvVideoModel& model, MvVideoModelItem* asking, const QString& baseName,
                    const QString& extension)
{
    QString candidate = baseName;
    // Each number is applied to baseName, not to the last candidate, so suffixes don't pile up.
    // The extension takes part in the check but is left out of the result.
    for (int i = 1; !model.rootItem()->checkOutputFileNameUsablity(asking, candidate + extension);
         ++i)
        candidate = MvOutputNameIndex::numberedName(baseName, i);
    return candidate;
}

MvVideoItem* itemFromInfo(MvVideoModel& model, const QString& path, const AVFileMediaInfo& info,
                          const QModelIndex& profile)
{
    // The caller owns the item until it inserts it into a tree.
    auto* item = new MvVideoItem(&model);
    item->loadFromInfo(path, profile, info, QImage(), false);
    return item;
}

MvMediaOutputItem* firstOutput(MvVideoItem* item)
{
    return item ? item->outputItem(0) : nullptr;
}

} // namespace ItemsFixtures
