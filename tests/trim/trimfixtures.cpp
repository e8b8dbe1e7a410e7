/*
 * Builds the clips, file items and trim items that the tests start from. loadFile() makes an item
 * outside the tree and appendFile() hands it to the model; makeTrim() also leaves its result
 * outside, so the caller owns it until a model takes it. Failures come back as an empty string or
 * null, with what was built so far deleted.
 */
#include "trimfixtures.h"

#include "editing/mvtrimitem.h"
#include "editing/mvtrimmediaitem.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"

#include "profiles/mvprofilemodel.h"
#include "support/testmedia.h"

#include <QDir>
#include <QFile>

namespace TrimFixtures {

QString namedClip(const QString& dir, const QString& fileName)
{
    const QString fixture = TestMedia::videoWithAudio();
    if (fixture.isEmpty())
        return QString();
    const QString target = QDir(dir).filePath(fileName);
    // QFile::copy() refuses to overwrite, so an earlier copy has to go first; it does not matter
    // if there was none.
    QFile::remove(target);
    return QFile::copy(fixture, target) ? target : QString();
}

QString oneSecondAudio()
{
    return TestMedia::make(QStringLiteral("one_second.wav"),
                           { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                             QStringLiteral("sine=frequency=440:sample_rate=44100:duration=1"),
                             QStringLiteral("-c:a"), QStringLiteral("pcm_s16le") });
}

QModelIndex profileIndex(const MvProfileModel& profiles, const QString& name)
{
    return profiles.indexOfProfile(name);
}

MvVideoItem* loadFile(MvVideoModel& model, const QString& path, const QModelIndex& profile)
{
    auto* item = new MvVideoItem(&model);
    QString message;
    if (!item->loadFromFile(path, message, false, profile)) {
        qWarning("cannot load %s: %s", qPrintable(path), qPrintable(message));
        delete item;
        return nullptr;
    }
    return item;
}

MvVideoItem* appendFile(MvVideoModel& model, const QString& path, const QModelIndex& profile)
{
    MvVideoItem* item = loadFile(model, path, profile);
    // A refused item has no owner in the tree, so it is deleted here and the caller gets null as
    // for a failed load.
    if (item && !model.rootItem()->insertChildItem(item, -1)) {
        delete item;
        return nullptr;
    }
    return item;
}

MvTrimItem* makeTrim(MvVideoModel& model, MvVideoModelItem* source, bool merge,
                     const QModelIndex& profile, const QList<QPair<double, double>>& pieces)
{
    auto* trim = new MvTrimItem(&model);
    if (!trim->initFromSource(source, merge, profile)) {
        delete trim;
        return nullptr;
    }
    trim->setThumbnail(merge ? model.imgThumbTrimMergeImage() : model.imgThumbTrimImage());
    trim->setDecorationThumbnail(merge ? model.imgThumbTrimMergeImageSmall()
                                       : model.imgThumbTrimImageSmall());
    // Segments are appended in the order of the pieces, so piece 0 becomes row 0. With no pieces
    // the trim item comes back empty.
    for (const auto& piece : pieces) {
        auto* segment = new MvTrimMediaItem(&model, trim);
        segment->setParentItem(trim);
        if (!segment->initFromSourcePiece(source, piece.first, piece.second, profile)) {
            // The segment is not among the trim item's rows yet and names it as its parent, so it
            // is deleted by itself and first.
            delete segment;
            delete trim;
            return nullptr;
        }
        segment->setThumbnail(model.imgThumbVideoImage());
        segment->setDecorationThumbnail(model.imgThumbVideoImageSmall());
        trim->appendItem(segment);
    }
    return trim;
}

QModelIndex indexOf(const MvVideoModel& model, MvVideoModelItem* item)
{
    return model.itemIndex(item, 0);
}

QStringList rowNames(const MvVideoModel& model, MvVideoModelItem* parent)
{
    // An invalid index stands for the root, so a null parent lists the top-level rows.
    const QModelIndex parentIndex = parent ? model.itemIndex(parent, 0) : QModelIndex();
    QStringList names;
    for (int row = 0; row < model.rowCount(parentIndex); ++row)
        names.append(model.index(row, 0, parentIndex).data().toString());
    return names;
}

} // namespace TrimFixtures
