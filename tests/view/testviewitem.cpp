/*
 * Implements a model row that answers from plain fields which the test fills in through setters.
 * The setters for source and output build zeroed engine records, while the others store a value
 * and notify nobody. The model and view then read the row through the overridden data(), flags(),
 * input() and output(). Writes come back through setData() and setProfileIndex(), which store the
 * new value and, for the output name and the profile, report the changed column.
 */
#include "testviewitem.h"

#include "model/mvvideomodel.h"

#include "engine/mediarecords.h"

#include <cstring>

namespace {

// Compares the text of the key, not its address, so a key built at run time matches the column
// constant too.
bool isKey(const QString& key, const char* column)
{
    return key == QLatin1String(column);
}

} // namespace

TestViewItem::TestViewItem(MvVideoModel* model, const QString& name)
    : MvVideoModelItemContainer(model)
{
    setName(name);
}

TestViewItem::~TestViewItem() = default;

// Starts from a fresh zeroed record on each call, so 3D settings made earlier are lost. Without
// video the video stream id becomes -1 while the audio stream stays 1.
void TestViewItem::setSource(int width, int height, bool hasVideo)
{
    m_input = std::make_unique<CIInput>();
    std::memset(m_input.get(), 0, sizeof(CIInput));
    m_input->mediaInfo.hasVideo = hasVideo ? 1 : 0;
    m_input->mediaInfo.width = width;
    m_input->mediaInfo.height = height;
    m_input->audioStreamId = 1;
    m_input->videoStreamId = hasVideo ? 0 : -1;
}

// Adds to the existing source and creates a 320 x 240 one if there is none. It has to come after
// setSource(), which would wipe the flag and the type again.
void TestViewItem::setSource3D(int output3DType)
{
    if (!m_input)
        setSource(320, 240);
    m_input->flags |= CI_FLAG_3D;
    m_input->video3D.output3DType = output3DType;
}

void TestViewItem::setOutput(int width, int height, bool audioOnly)
{
    m_output = std::make_unique<COOutput>();
    std::memset(m_output.get(), 0, sizeof(COOutput));
    m_output->width = width;
    m_output->height = height;
    m_output->audioOnly = audioOnly ? 1 : 0;
}

void TestViewItem::setKind(ItemType type)
{
    m_kind = type;
}

void TestViewItem::setTexts(const QString& resolution, const QString& length,
                            const QString& outputName, const QString& trimmedLength)
{
    m_resolution = resolution;
    m_length = length;
    m_outputBaseName = outputName;
    m_trimmedLength = trimmedLength;
}

void TestViewItem::setCheckable(bool checkable)
{
    m_checkable = checkable;
}

void TestViewItem::setProfileEditable(bool editable)
{
    m_profileEditable = editable;
}

void TestViewItem::setOutputEditable(bool editable)
{
    m_outputEditable = editable;
}

QString TestViewItem::outputBaseName() const
{
    return m_outputBaseName;
}

int TestViewItem::profileChanges() const
{
    return m_profileChanges;
}

MvVideoModelItem::ItemType TestViewItem::itemType() const
{
    return m_kind;
}

CIInput* TestViewItem::input()
{
    return m_input.get();
}

// Knows a single output, number 0, and ignores the checked-only argument. The result is null for
// any other number and also until setOutput() has been called.
COOutput* TestViewItem::output(int n, bool)
{
    return n == 0 ? m_output.get() : nullptr;
}

QModelIndex TestViewItem::profileIndex()
{
    return m_profile;
}

// Accepts every index and leaves the message untouched. The counter rises even when the index is
// the one already set, so a test can count calls rather than differences.
bool TestViewItem::setProfileIndex(const QModelIndex& index, const MvProfileItem*, bool, bool,
                                   QString&)
{
    m_profile = index;
    ++m_profileChanges;
    reportDataChanged(mvvideo_column_profile);
    return true;
}

QVariant TestViewItem::data(const QString& key, int role)
{
    const bool text = role == Qt::DisplayRole || role == Qt::ToolTipRole;
    if (isKey(key, mvvideo_column_name)) {
        if (text)
            return name();
        if (role == Qt::DecorationRole)
            return decorationThumbnail();
        // An empty QVariant, unlike Qt::Unchecked, tells a view that the cell has no check box.
        if (role == Qt::CheckStateRole)
            return m_checkable ? QVariant(int(checkState())) : QVariant();
        return QVariant();
    }
    if (isKey(key, mvvideo_column_resolution) && text)
        return m_resolution;
    if (isKey(key, mvvideo_column_duration) && text)
        return m_length;
    if (isKey(key, mvvideo_column_trimmed_length) && text)
        return m_trimmedLength;
    if (isKey(key, mvvideo_column_output)) {
        if (role == Qt::EditRole)
            return m_outputBaseName;
        // An empty name stays empty instead of turning into a bare ".mp4". Editing gets the name
        // without the suffix, so "clip" is shown as "clip.mp4" but edited as "clip".
        if (text)
            return m_outputBaseName.isEmpty() ? QString() : m_outputBaseName + QLatin1String(".mp4");
    }
    return QVariant();
}

// Only the check box and the output name can be written, each only while its switch is on.
// Everything else returns false and changes nothing.
bool TestViewItem::setData(const QString& key, const QVariant& value, int role)
{
    if (isKey(key, mvvideo_column_name) && role == Qt::CheckStateRole && m_checkable) {
        setCheckState(Qt::CheckState(value.toInt()));
        return true;
    }
    if (isKey(key, mvvideo_column_output) && role == Qt::EditRole && m_outputEditable) {
        m_outputBaseName = value.toString();
        reportDataChanged(mvvideo_column_output);
        return true;
    }
    return false;
}

// Gives only the flag that the row itself decides. Selectable or enabled is not among the answers
// here.
Qt::ItemFlags TestViewItem::flags(const QString& key)
{
    if (isKey(key, mvvideo_column_name))
        return m_checkable ? Qt::ItemIsUserCheckable : Qt::NoItemFlags;
    if (isKey(key, mvvideo_column_profile))
        return m_profileEditable ? Qt::ItemIsEditable : Qt::NoItemFlags;
    if (isKey(key, mvvideo_column_output))
        return m_outputEditable ? Qt::ItemIsEditable : Qt::NoItemFlags;
    return Qt::NoItemFlags;
}
