/*
 * A DVD title is a media item that can have one more child, the container of its chapters, always
 * in the last row. itemCount(), item() and itemIndex() must agree on that place. Check states run
 * both ways between title and chapters, while watermarks and checks of output names are handed on
 * to the chapters after the title's own part. The static initDVDMediaItem() sets up titles and
 * chapters alike.
 */
#include "loading/mvdvdtitleitem.h"

#include "loading/mvdvdchapteritemcontainer.h"

#include "model/mvmediainputitem.h"
#include "model/mvmediaoutputitemcontainer.h"
#include "model/mvmediaoutputitem.h"

#include "engine/mediarecords.h"

MvDVDTitleItem::MvDVDTitleItem(MvVideoModel* model, QObject* parent)
    : MvMediaItem(model, parent)
{
}

MvDVDTitleItem::~MvDVDTitleItem()
{
    // The container's QObject parent is the title's parent, not the title, so it would outlive the
    // title without this.
    delete m_chapters;
}

MvDVDChapterItemContainer* MvDVDTitleItem::chapterContainer() const
{
    return m_chapters;
}

MvDVDChapterItemContainer* MvDVDTitleItem::ensureChapterContainer()
{
    // Created on first request; until then chapterContainer() returns null and the title has no
    // chapter row.
    if (!m_chapters) {
        // The title's own QObject parent is used, which keeps the container in the disc's object
        // tree; setParentItem() makes it a child of the title in the item tree.
        m_chapters = new MvDVDChapterItemContainer(model(), parent());
        m_chapters->setParentItem(this);
    }
    return m_chapters;
}

MvVideoModelItem::ItemType MvDVDTitleItem::itemType() const
{
    return Type_DVDTitle;
}

int MvDVDTitleItem::itemCount() const
{
    return MvMediaItem::itemCount() + (m_chapters ? 1 : 0);
}

MvVideoModelItem* MvDVDTitleItem::item(int row) const
{
    const int count = itemCount();
    if (row < 0 || row >= count)
        return nullptr;
    // With outputs and chapters the count is 2: row 0 is the output container, row 1 the chapters.
    // Without an output row the chapters move up to row 0.
    if (m_chapters && row == count - 1)
        return m_chapters;
    // The media item's own rule asks itemCount(), which here counts the chapters too.
    return row == 0 && MvMediaItem::itemCount() == 1 ? outputContainer() : nullptr;
}

int MvDVDTitleItem::itemIndex(const MvVideoModelItem* child) const
{
    // The reverse of item(): the chapters' index is the last row.
    if (child && child == m_chapters)
        return itemCount() - 1;
    return MvMediaItem::itemIndex(child);
}

// A title follows its chapters, not its outputs.
void MvDVDTitleItem::onItemCheckStateChanged(MvVideoModelItem* child, Qt::CheckState state)
{
    if (child && child == m_chapters)
        setCheckState(state);
}

void MvDVDTitleItem::setCheckState(Qt::CheckState state)
{
    // An unchanged state stops here, so a report from the chapters that the title already matches
    // goes no further.
    if (state == checkState())
        return;
    // Partially checked describes a mix among the chapters, so it is kept on the title and not
    // pushed down to them.
    if (state != Qt::PartiallyChecked && m_chapters)
        m_chapters->setCheckState(state);
    MvMediaItem::setCheckState(state);
}

void MvDVDTitleItem::onApplyWatermark2All(const CIInput* input, const MvWatermarkHelper* watermark)
{
    MvMediaItem::onApplyWatermark2All(input, watermark);
    if (m_chapters)
        m_chapters->onApplyWatermark2All(input, watermark);
}

bool MvDVDTitleItem::checkOutputFileNameUsablity(MvVideoModelItem* asking,
                                                 const QString& fileName) const
{
    // A name is usable only if neither the title's own outputs nor the chapters object to it.
    if (!MvMediaItem::checkOutputFileNameUsablity(asking, fileName))
        return false;
    return !m_chapters || m_chapters->checkOutputFileNameUsablity(asking, fileName);
}

bool MvDVDTitleItem::isContainDVDItem()
{
    return true;
}

void MvDVDTitleItem::initMediaItem(const QString& discName, const QString& itemPath,
                                   const QModelIndex& profileIndex, AVFileMediaInfo* mediaInfo,
                                   QImage thumbnail, bool thumbnailValid)
{
    initDVDMediaItem(this, discName, itemPath, profileIndex, mediaInfo, thumbnail, thumbnailValid);
}

void MvDVDTitleItem::initDVDMediaItem(MvMediaItem* item, const QString& discName,
                                      const QString& itemPath, const QModelIndex& profileIndex,
                                      const AVFileMediaInfo* mediaInfo, const QImage& thumbnail,
                                      bool thumbnailValid)
{
    MvMediaInputItem* input = item->inputItem();
    // Without an input item or a probe the item stays as it was.
    if (!input || !mediaInfo)
        return;
    // The thumbnail counts as valid only if the image is not null as well.
    input->loadFromInfo(itemPath, *mediaInfo, thumbnail, thumbnailValid && !thumbnail.isNull());
    const QString baseName = discName.isEmpty() ? item->name() : discName + QLatin1Char('_') + item->name();
    if (MvMediaOutputItem* first = item->outputItem(0))
        first->setProfileWithName(profileIndex, baseName);
    input->apply3DFromProfile(profileIndex, nullptr);
}
