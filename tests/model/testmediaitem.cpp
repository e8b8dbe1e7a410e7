/*
 * Provides a leaf item for model tests, backed by an engine input record it owns. The constructor
 * turns the path into the engine's form and stores it in that record, and data() reads it back for
 * the path column.
 */
#include "testmediaitem.h"

#include "model/mvinputrecord.h"

#include "engine/mediarecords.h"

TestMediaItem::TestMediaItem(MvVideoModel* model, const QString& name, const QString& path)
    : MvVideoModelItem(model)
    , m_input(std::make_unique<CIInput>())
{
    setName(name);
    if (!path.isEmpty())
        setRecordPath(MvInputRecord::enginePath(path));
}

// Deleting through the unique_ptr needs the complete CIInput type, which the includes above
// provide.
TestMediaItem::~TestMediaItem() = default;

// The item keeps ownership, so the pointer must not be used after the item is gone.
CIInput* TestMediaItem::input()
{
    return m_input.get();
}

QVariant TestMediaItem::data(const QString& key, int role)
{
    if (key == QLatin1String(mvvideo_column_name)) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return name();
        case Qt::DecorationRole:
            return decorationThumbnail();
        case Qt::CheckStateRole:
            return int(checkState());
        case Qt::TextAlignmentRole:
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return QVariant();
        }
    }
    if (key == QLatin1String(mvvideo_column_filepath) && role == Qt::DisplayRole)
        return recordString(m_input->filePath);
    return QVariant();
}

bool TestMediaItem::setData(const QString& key, const QVariant& value, int role)
{
    // Only the check state can be edited; false tells the caller that nothing was changed.
    if (key != QLatin1String(mvvideo_column_name) || role != Qt::CheckStateRole)
        return false;
    setCheckState(Qt::CheckState(value.toInt()));
    return true;
}

Qt::ItemFlags TestMediaItem::flags(const QString& key)
{
    return key == QLatin1String(mvvideo_column_name) ? Qt::ItemIsUserCheckable : Qt::NoItemFlags;
}

void TestMediaItem::setRecordPath(const QString& recordPath)
{
    copyRecordString(m_input->filePath, recordPath.toUtf8());
}
