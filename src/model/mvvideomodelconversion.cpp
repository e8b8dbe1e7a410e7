/*
 * Prepares a batch for conversion: it spreads one profile or watermark over the list, replaces a
 * deleted profile, checks that the checked items can be converted, and builds the list of rows to
 * convert. Most of this runs as a callback in MvItemTreeWalk::walk, which returns false once a
 * callback answers Stop, so several methods return or negate that result directly. Check state and
 * the number of checked outputs decide which items take part. An invalid parent index stands for
 * the whole tree under m_root. Calls that change many items are bracketed by beginChangeBatch and
 * endChangeBatch.
 */
#include "model/mvvideomodel.h"

#include "model/mvitemtreewalk.h"
#include "model/mvmediainputitem.h"
#include "model/mvmergeditem.h"
#include "model/mvprompts.h"
#include "model/mvvideomodelitem.h"
#include "model/mvvideomodelitemcontainer.h"

#include "framework/joproductinfo.h"
#include "engine/mediaengine.h"
#include "engine/mediarecords.h"
#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"

#include <QDir>
#include <QFileInfo>

namespace {

using Item = MvVideoModelItem;

// Output video codecs that only the editing suite's codec pack provides.
const char* const kPlugInCodecPrefixes[] = {
    "qtv_aic", "qtv_dv", "qtv_prores_", "qtv_hdv_", "qtv_xdcam_ex_", "qtv_xdcam_hd_",
    "qtv_xdcam_hd422_", "qtv_imx_",
};

// Product value holding the address the plug-in question links to.
const char* const kPlugInDownloadUrlKey = "codecPlugInDownloadUrl";

QString fileNameText(Item* item)
{
    return item->data(QLatin1String(Item::mvvideo_column_name), Qt::DisplayRole).toString();
}

// An output row has no name of its own: it is listed under the item it belongs to.
QString listedName(Item* item)
{
    QString name = fileNameText(item);
    Item* container = item->parentItem();
    // The name sits two levels up, because an output row hangs in an output container below its
    // item. Each link is tested first, so an output placed elsewhere simply keeps its empty name.
    if (name.isEmpty() && item->itemType() == Item::Type_MediaOutput && container
        && container->itemType() == Item::Type_MediaOutputItemContainer && container->parentItem())
        name = fileNameText(container->parentItem());
    return name;
}

bool isDVDTitle(Item* item)
{
    return item->itemType() == Item::Type_DVDTitle;
}

// A DVD title converts as a whole unless only some of its chapters are checked.
bool skipsChapters(Item* item, Qt::CheckState state)
{
    // An unchecked title counts as a whole too, so its chapters are passed over for both Checked
    // and Unchecked.
    return isDVDTitle(item) && state != Qt::PartiallyChecked;
}

bool hasCheckedOutput(Item* item)
{
    return item->outputCount(true) > 0;
}

// Matches by prefix and case, so one entry covers a family: a codec called "qtv_prores_x" matches
// "qtv_prores_", while "qtv_prores" without the last underscore does not.
bool needsPlugIn(const QString& codec)
{
    for (const char* prefix : kPlugInCodecPrefixes) {
        if (codec.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

} // namespace

// ---- Applying to every item ---------------------------------------------------------------

void MvVideoModel::applyProfile2All(const QModelIndex& profileIndex, MvVideoModelItem* sourceItem,
                                    QWidget* parent)
{
    const MvProfileItem* chosen = m_profileModel ? m_profileModel->profileByModelIndex(profileIndex)
                                                 : nullptr;
    if (!chosen)
        return;
    // The others get the profile as the user tuned it on the source item.
    MvProfileItem profile(*chosen);
    // getProfileRelatedInputOutput may return before it has written either pointer, so both start
    // as null and are used only when it returns true.
    CIInput* input = nullptr;
    COOutput* output = nullptr;
    // The adjustment goes to the local copy, not to the object the profile model handed out.
    if (sourceItem && getProfileRelatedInputOutput(sourceItem, input, output))
        profile.adjustByOutput(input, output);

    // The two lists run in parallel: reasons[i] explains why names[i] was refused.
    QStringList names;
    QStringList reasons;
    beginChangeBatch(BatchScope::WholeTree);
    applyProfile2Child(m_root, profileIndex, &profile, sourceItem, names, reasons);
    // The batch is closed before the message appears, so it does not stay open while the user
    // reads.
    endChangeBatch();
    if (names.isEmpty())
        return;
    MvPrompts::current()->showCannotConvertList(
        parent, tr("Profile"), tr("Failed to set profile for the following file(s):"), names,
        reasons);
}

// An item with several outputs takes no profile itself; its outputs are rows of their own and
// take it there, so it is not listed as a failure.
void MvVideoModel::applyProfile2Child(MvVideoModelItem* parent, const QModelIndex& profileIndex,
                                      const MvProfileItem* profile, MvVideoModelItem* sourceItem,
                                      QStringList& names, QStringList& reasons)
{
    MvItemTreeWalk::walk(parent, [&](Item* child, int) {
        // Passing false counts unchecked outputs as well. Items without any output are still
        // offered the profile, and skipping the source item does not skip what lies below it.
        if (child != sourceItem && child->outputCount(false) <= 1) {
            QString message;
            // A refusal is noted and the walk goes on, so one unsuitable item does not keep the
            // profile from the rest.
            if (!child->setProfileIndex(profileIndex, profile, false, true, message)) {
                names.append(listedName(child));
                reasons.append(message);
            }
        }
        return MvItemTreeWalk::Descend;
    });
}

void MvVideoModel::applyWatermark2All(const CIInput* record, const MvWatermarkHelper* helper)
{
    if (!record || !helper)
        return;
    beginChangeBatch(BatchScope::WholeTree);
    m_root->onApplyWatermark2All(record, helper);
    endChangeBatch();
}

// ---- Deleted profiles ---------------------------------------------------------------------

void MvVideoModel::itemProfileDelete(QModelIndex deletedProfileIndex)
{
    if (!m_profileModel || !deletedProfileIndex.isValid())
        return;
    // The items are collected first and changed afterwards, so no profile is set while the tree is
    // being walked.
    QList<MvVideoModelItem*> items;
    getSubItemWithOutput(m_root, items);
    // Only the low 16 bits of the internal id identify the profile, and both sides must be cut
    // down alike: an id of 65539 (0x10003) becomes 3 and equals an id of 3.
    const quint16 deleted = quint16(deletedProfileIndex.internalId());
    const QModelIndex fallback = m_profileModel->defaultIndex();
    beginChangeBatch();
    for (MvVideoModelItem* item : items) {
        const QModelIndex current = item->profileIndex();
        if (!current.isValid() || quint16(current.internalId()) != deleted)
            continue;
        QString message;
        item->setProfileIndex(fallback, nullptr, false, false, message);
    }
    endChangeBatch();
}

// Adds to the list without clearing it. The result only says whether there was an item to start
// from, so true can come with nothing added.
bool MvVideoModel::getSubItemWithOutput(MvVideoModelItem* item, QList<MvVideoModelItem*>& items)
{
    if (!item)
        return false;
    MvItemTreeWalk::walk(item, [&items](Item* child, int) {
        if (child->outputCount(false) > 0)
            items.append(child);
        return MvItemTreeWalk::Descend;
    });
    return true;
}

// ---- Whether and what can be converted ----------------------------------------------------

bool MvVideoModel::canPerformConvert()
{
    return isSubItemsNeedConvert(QModelIndex());
}

bool MvVideoModel::isSubItemsNeedConvert(const QModelIndex& parent)
{
    MvVideoModelItem* item = parent.isValid() ? itemByModelIndex(parent) : m_root;
    if (!item)
        return false;
    // The walk stops at the first checked or partly checked item that has a checked output. A
    // stopped walk is incomplete, hence the negation in the return.
    const bool complete = MvItemTreeWalk::walk(item, [](Item* child, int) {
        const bool converts = child->checkState() != Qt::Unchecked && hasCheckedOutput(child);
        return converts ? MvItemTreeWalk::Stop : MvItemTreeWalk::Descend;
    });
    return !complete;
}

bool MvVideoModel::isAllItemsConvertable(QWidget* parent)
{
    QStringList names;
    QStringList reasons;
    // The verdict rests on the names collected, not on the returned value, so a list with nothing
    // checked passes as well.
    checkSubItemConvertable(QModelIndex(), names, reasons);
    if (names.isEmpty())
        return true;
    MvPrompts::current()->showCannotConvertList(parent, QString(), QString(), names, reasons);
    return false;
}

// Returns true as soon as one item can be converted, even if others cannot: with three checked
// items of which one refuses, the result is true and each list gains one entry. Callers that need
// every item to pass must look at the names.
bool MvVideoModel::checkSubItemConvertable(const QModelIndex& parent, QStringList& names,
                                           QStringList& reasons)
{
    MvVideoModelItem* item = parent.isValid() ? itemByModelIndex(parent) : m_root;
    if (!item)
        return false;
    bool result = false;
    MvItemTreeWalk::walk(item, [&](Item* child, int) {
        const Qt::CheckState state = child->checkState();
        // A partly checked item is not asked itself; the walk goes on to its children, and those
        // fully checked are asked instead.
        if (hasCheckedOutput(child) && state == Qt::Checked) {
            QString message;
            if (child->isConvertExecutable(message)) {
                result = true;
            } else {
                names.append(listedName(child));
                reasons.append(message);
            }
        }
        return skipsChapters(child, state) ? MvItemTreeWalk::SkipChildren
                                           : MvItemTreeWalk::Descend;
    });
    return result;
}

// The user is asked only when a codec is missing, and the answer then decides whether the
// conversion goes on.
bool MvVideoModel::isAllPlugInsCheckOK(QWidget* parent)
{
    if (checkSubItemPlugIns(QModelIndex()))
        return true;
    // The address is escaped because it goes into rich text twice, as the link target and as the
    // visible text; one arg() call fills both places.
    const QString url = JoProductInfo::instance()->extendParam(QLatin1String(kPlugInDownloadUrlKey))
                            .trimmed()
                            .toHtmlEscaped();
    // Without an address the link stays empty, and the question is still asked.
    const QString link = url.isEmpty() ? QString()
                                       : QStringLiteral("<br /><a href=\"%1\">%1</a>").arg(url);
    const QString text =
        tr("The selected profile in the group of Final Cut Pro requires FCP 6(or above version) "
           "installed, otherwise the converted files will have audio only without image. If you "
           "have installed FCP X and still appear this message, you need to install the "
           "ProAppsQTCodecs.dmg. Please download from:%1<br />Are you sure to continue "
           "converting?")
            .arg(link);
    return MvPrompts::current()->askPlugInConversion(parent, tr("Conversion"), text);
}

bool MvVideoModel::checkSubItemPlugIns(const QModelIndex& parent)
{
    MvVideoModelItem* item = parent.isValid() ? itemByModelIndex(parent) : m_root;
    if (!item)
        return true;
    // The walk completes, and so returns true, only if no checked item lacks its codec; the first
    // one that does ends it.
    return MvItemTreeWalk::walk(item, [](Item* child, int) {
        const Qt::CheckState state = child->checkState();
        const COOutput* output = hasCheckedOutput(child) && state == Qt::Checked
            ? child->output(0, true)
            : nullptr;
        if (output) {
            const QString codec = QString::fromLocal8Bit(recordBytes(output->videoCodecName));
            // Both tests are needed: a codec outside the prefix list never raises the question,
            // even if the engine does not know it.
            if (needsPlugIn(codec) && !MediaEngine::isCPVideoCodecExist(codec))
                return MvItemTreeWalk::Stop;
        }
        return skipsChapters(child, state) ? MvItemTreeWalk::SkipChildren
                                           : MvItemTreeWalk::Descend;
    });
}

// ---- The conversion list ------------------------------------------------------------------

bool MvVideoModel::createConvertItemList(QList<QModelIndex>& list, double& totalLength,
                                         QWidget* parent, const QString& outputDir)
{
    // Every batch asks its own overwrite questions.
    setGlobalOutputConflictMethod(false, false);
    // With nothing to convert this succeeds with the list untouched and no folder created, so true
    // does not promise any entries.
    if (!canPerformConvert())
        return true;
    // The order matters: a blank path is refused before mkpath sees it, mkpath then creates the
    // folder with any missing parents, and the last test confirms that the result is a directory.
    if (outputDir.trimmed().isEmpty() || !QDir().mkpath(outputDir)
        || !QFileInfo(outputDir).isDir()) {
        MvPrompts::current()->showItemMessage(
            parent, tr("Conversion"),
            tr("The output folder \"%1\" cannot be used.").arg(QDir::toNativeSeparators(outputDir)));
        return false;
    }
    return createConvertSubItemList(QModelIndex(), list, totalLength, parent, outputDir);
}

// Adds to list and totalLength without resetting them, so the caller supplies the starting values.
// After false, the entries added before the failing item are still there and the list must not be
// taken as complete.
bool MvVideoModel::createConvertSubItemList(const QModelIndex& parentIndex,
                                            QList<QModelIndex>& list, double& totalLength,
                                            QWidget* parent, const QString& outputDir)
{
    MvVideoModelItem* item = parentIndex.isValid() ? itemByModelIndex(parentIndex) : m_root;
    if (!item)
        return true;
    return MvItemTreeWalk::walk(item, [&](Item* child, int) {
        const Qt::CheckState state = child->checkState();
        if (hasCheckedOutput(child) && state != Qt::Unchecked) {
            // A partly checked DVD title is converted through its checked chapters.
            if (!(isDVDTitle(child) && state == Qt::PartiallyChecked)) {
                // Preparation comes before the append, so an item that fails it is never listed,
                // and the failure ends the whole walk.
                if (!child->prepareConvert(outputDir, parent))
                    return MvItemTreeWalk::Stop;
                list.append(itemIndex(child, 0));
                // Each checked output is a conversion of its own: two checked outputs of an item
                // whose calcConvertTime is 60 add 120.
                totalLength += child->outputCount(true) * child->calcConvertTime();
                // A listed title already covers its chapters; going down would list them a second
                // time.
                if (isDVDTitle(child) || child->itemType() == MvVideoModelItem::Type_DVDChapter)
                    return MvItemTreeWalk::SkipChildren;
            }
        }
        // Chapters of an unchecked title are left out whatever their own state. Other unchecked
        // items are still searched below.
        if (isDVDTitle(child) && state == Qt::Unchecked)
            return MvItemTreeWalk::SkipChildren;
        return MvItemTreeWalk::Descend;
    });
}

// An item with one output, and the record its source settings come from.
bool MvVideoModel::getProfileRelatedInputOutput(MvVideoModelItem* item, CIInput*& input,
                                                COOutput*& output)
{
    // Exactly one output is required, counting unchecked ones; with several there would be no
    // single set of settings to copy from.
    if (!item || item->outputCount(false) != 1)
        return false;
    output = item->output(0, false);
    if (!output)
        return false;
    // On false, output may already be set while input is null, so neither may be used unless the
    // method returns true.
    input = item->profileSourceInput();
    return input != nullptr;
}
