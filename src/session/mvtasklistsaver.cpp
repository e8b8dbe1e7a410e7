/*
 * Keeps the task list across sessions as a JSON file. Model changes restart a timer; when it runs
 * out, saveNow turns the top-level rows into objects by their kind and replaces the file in one
 * step. At start restoreAndFollow has restore rebuild the rows from their source files, discs and
 * sheets, tells the person what is damaged or missing, and then begins to follow the model.
 * Reading and writing share three members: m_restoring holds scheduled saves back while rows are
 * read, m_blocked protects a file that could not be kept aside, and m_keptRows carries rows with
 * missing sources into later saves.
 */
#include "session/mvtasklistsaver.h"

#include "loading/mvcueitem.h"
#include "loading/mvcuemediaitem.h"
#include "loading/mvdiscitem.h"
#include "loading/mvdiscrows.h"
#include "loading/mvdvdchapteritemcontainer.h"
#include "loading/mvdvdtitleitem.h"

#include "editing/mvtrimitem.h"
#include "editing/mvtrimmediaitem.h"
#include "model/mvcrophelper.h"
#include "model/mvmediainputitem.h"
#include "model/mvmediaitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvmergeditem.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "model/mvvideomodelitemcontainer.h"
#include "model/mvwatermarkhelper.h"

#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"

#include "engine/mediarecords.h"

#include "framework/jomessagebox.h"
#include "framework/joregularfile.h"
#include "framework/josettings.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QWidget>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>

using Item = MvVideoModelItem;

// restore refuses a file whose "format" is not exactly this text, so changing it would turn
// existing lists into damaged ones.
const char* const MvTaskListSaver::formatName = "mvconverter-tasklist";
// 2: rows of DVDs, Blu-ray discs and CUE sheets. 3: a first-level row of a running batch says
// how far the batch got with it ("batch"). Files of versions 1 and 2 read as they are.
const int MvTaskListSaver::formatVersion = 3;

namespace {

const char* const kFileName = "tasklist.json";
// The edit bits of an input record that the list keeps.
const int kKeptFlags = CI_FLAG_EFFECT | CI_FLAG_CROP | CI_FLAG_3D | CI_FLAG_WATERMARK;
// Rendered text watermarks live in the temporary folder for one session; the list keeps its
// own copies here, beside the list file.
const char* const kWatermarkFolder = "tasklist-watermarks";
// Far more rows than a person adds by hand; a larger file is not one this program wrote.
const int kMaxRows = 100000;
// Gone sources named in the question at start; more are counted.
const int kMaxListedMissing = 15;

// Only a batch that did not end leaves these in the file; a done row or one the batch had
// nothing to do with converts again only when the person asks.
bool wasLeftUnfinished(const QJsonObject& row)
{
    // A row without "batch" gives an empty string here and so counts as finished, which is how
    // rows from files of versions 1 and 2 read.
    const QString batch = row.value(QLatin1String("batch")).toString();
    return batch == QLatin1String("waiting") || batch == QLatin1String("converting");
}

// These names serve the log message in toJson and its once-a-session check. The "kind" values in
// the file are written by rowToJson and discToJson themselves, so a change here does not alter the
// format.
QString kindName(Item::ItemType type)
{
    switch (type) {
    case Item::Type_MediaItem:
    case Item::Type_VideoItem:
        return QStringLiteral("media");
    case Item::Type_MergedItem:
        return QStringLiteral("merged");
    case Item::Type_TrimItem:
        return QStringLiteral("trim");
    case Item::Type_DVDItem:
        return QStringLiteral("dvd");
    case Item::Type_BDItem:
        return QStringLiteral("bluray");
    case Item::Type_CUEItem:
        return QStringLiteral("cue");
    default:
        return QStringLiteral("kind %1").arg(int(type));
    }
}

Qt::CheckState checkStateOf(const QJsonObject& object)
{
    // A missing or non-numeric state reads as checked, and so does a number that is no check
    // state: 0 and 1 are taken as they are, 7 becomes Qt::Checked.
    const int state = object.value(QLatin1String("checked")).toInt(Qt::Checked);
    if (state == Qt::Unchecked || state == Qt::PartiallyChecked)
        return Qt::CheckState(state);
    return Qt::Checked;
}

// A number from the file, or the fallback when it is missing or not finite.
double finiteNumber(const QJsonObject& object, const char* key, double fallback)
{
    // A number written as a string, such as "5", is not a double to QJsonValue and gives the
    // fallback too.
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return fallback;
    return value.toDouble();
}

int intNumber(const QJsonObject& object, const char* key, int fallback)
{
    // The range is tested on the double, before the cast, because converting a double that does
    // not fit an int is undefined. A fraction is cut off: 12.9 gives 12, while 3000000000 gives
    // the fallback.
    const double value = finiteNumber(object, key, fallback);
    if (value < -2147483647.0 || value > 2147483647.0)
        return fallback;
    return int(value);
}

QList<MvMediaOutputItem*> mediaOutputs(MvMediaItem* media)
{
    // The order matters: outputsToJson writes the list as it comes, and applyOutputs later pairs
    // items and saved entries by position.
    QList<MvMediaOutputItem*> outputs;
    for (int n = 0; n < media->outputCount(false); ++n) {
        if (MvMediaOutputItem* output = media->outputItem(n))
            outputs.append(output);
    }
    return outputs;
}

QList<MvMediaOutputItem*> mergedOutputs(MvMergedItem* merged)
{
    // The counterpart of mediaOutputs for a merged item, whose outputs belong to the whole and not
    // to its parts.
    QList<MvMediaOutputItem*> outputs;
    for (int n = 0; n < merged->outputCount(false); ++n) {
        if (MvMediaOutputItem* output = merged->outputItem(n))
            outputs.append(output);
    }
    return outputs;
}

} // namespace

MvTaskListSaver::MvTaskListSaver(MvVideoModel* model, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_filePath(defaultFilePath())
{
    // Starting a running timer begins its wait again, so a burst of changes ends in one save, 400
    // ms after the last of them. Nothing is saved by itself until startFollowing has connected the
    // model.
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(400);
    connect(&m_saveTimer, &QTimer::timeout, this, &MvTaskListSaver::onSaveTimer);
}

MvTaskListSaver::~MvTaskListSaver() = default;

QString MvTaskListSaver::defaultFilePath()
{
    return JoSettings::instance()->dataDir() + QLatin1Char('/') + QLatin1String(kFileName);
}

QString MvTaskListSaver::filePath() const
{
    return m_filePath;
}

void MvTaskListSaver::setFilePath(const QString& path)
{
    m_filePath = path;
}

void MvTaskListSaver::setSaveDelay(int milliseconds)
{
    // A negative delay counts as 0, which saves as soon as control is back in the event loop.
    m_saveTimer.setInterval(qMax(0, milliseconds));
}

void MvTaskListSaver::setKeepingAside(bool keep)
{
    // With false, keepAside returns at once: it neither moves nor copies the file, and it does not
    // block saving either.
    m_keepingAside = keep;
}

bool MvTaskListSaver::isFollowing() const
{
    return m_following;
}

bool MvTaskListSaver::hasPendingSave() const
{
    // True between a change and its save: scheduleSave starts the timer, and its timeout, saveNow
    // and stopFollowing end it.
    return m_saveTimer.isActive();
}

void MvTaskListSaver::startFollowing()
{
    // A second call must not connect again, or each change would reach scheduleSave twice.
    if (m_following || !m_model)
        return;
    m_following = true;
    MvVideoModel* model = m_model;
    connect(model, &QAbstractItemModel::rowsInserted, this, &MvTaskListSaver::scheduleSave);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &MvTaskListSaver::scheduleSave);
    connect(model, &QAbstractItemModel::rowsMoved, this, &MvTaskListSaver::scheduleSave);
    connect(model, &QAbstractItemModel::dataChanged, this, &MvTaskListSaver::scheduleSave);
    connect(model, &QAbstractItemModel::layoutChanged, this, &MvTaskListSaver::scheduleSave);
    connect(model, &QAbstractItemModel::modelReset, this, &MvTaskListSaver::scheduleSave);
    // Two signals of the model's own join the standard ones, so that scheduleSave also runs for
    // changes they alone report. scheduleSave takes no arguments, so Qt drops those the signals
    // carry.
    connect(model, &MvVideoModel::editDataChanged, this, &MvTaskListSaver::scheduleSave);
    connect(model, &MvVideoModel::filesAppended, this, &MvTaskListSaver::scheduleSave);
    // The model empties itself while it is destroyed: that is no change of the user's list.
    connect(model, &QObject::destroyed, this, &MvTaskListSaver::stopFollowing);
}

void MvTaskListSaver::stopFollowing()
{
    // A save still waiting is dropped here, not written. Code that needs the last changes on disk
    // has to call saveNow before it stops following.
    m_following = false;
    m_saveTimer.stop();
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
}

// The states are keyed by item pointer, and the pointers are only compared here, never followed.
// rowToJson looks up the top-level rows and discRowsToJson the rows inside a disc or sheet; an
// item without a state gets no "batch" entry.
void MvTaskListSaver::setBatchStates(const QHash<const MvVideoModelItem*, QString>& states)
{
    // An unchanged set of states does not cause another write of the file.
    if (states == m_batchStates)
        return;
    m_batchStates = states;
    scheduleSave();
}

void MvTaskListSaver::scheduleSave()
{
    // While restore inserts rows the model reports changes as well. A save at that moment would
    // replace the complete file with a half-read list, so m_restoring turns these requests away.
    if (m_following && !m_restoring)
        m_saveTimer.start();
}

void MvTaskListSaver::onSaveTimer()
{
    // A save started by the timer has no caller to hand the error to, so the reason goes out with
    // the saveFailed signal.
    QString error;
    if (!saveNow(&error))
        emit saveFailed(error);
}

// ---- Writing ------------------------------------------------------------------------------

bool MvTaskListSaver::saveNow(QString* error)
{
    // This save includes whatever the waiting one would have written, so the timer need not run
    // out.
    m_saveTimer.stop();
    // With no model the call fails without touching the error text; only the blocked case gives a
    // reason. An empty list must not be written merely because the model is gone.
    if (!m_model || m_blocked) {
        if (error && m_blocked)
            *error = tr("The damaged task list \"%1\" is left as it is; the list is not saved.")
                         .arg(QDir::toNativeSeparators(m_filePath));
        return false;
    }
    const QString folder = QFileInfo(m_filePath).absolutePath();
    // QSaveFile writes to a temporary file and puts it in place of the old one on commit. Until
    // then the previous list stays whole, even if the program ends in the middle of the write.
    QSaveFile file(m_filePath);
    // Unbuffered: a write that fails (a full disk) fails where its reason is still known.
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = tr("The task list cannot be saved to \"%1\": %2")
                         .arg(QDir::toNativeSeparators(m_filePath), file.errorString());
        return false;
    }
    // Building the document also copies the text watermark images it names, so they are in place
    // before a list that refers to them is committed.
    const QJsonObject document = toJson();
    const QByteArray bytes = QJsonDocument(document).toJson(QJsonDocument::Indented);
    // Cleared first, so that a code left over from some earlier call is not reported as the reason
    // for this write.
    errno = 0;
    const bool written = file.write(bytes) == bytes.size();
    // Taken at once, because the calls that follow may change errno.
    const int writeErrno = errno;
    if (!written || !file.commit()) {
        if (!written)
            file.cancelWriting();
        // The system's reason is used only when the write itself failed and left a code. A failed
        // commit, or a short write without a code, is explained by the file's own error text.
        if (error)
            *error = tr("The task list cannot be saved to \"%1\": %2")
                         .arg(QDir::toNativeSeparators(m_filePath),
                              !written && writeErrno != 0 ? QString::fromLocal8Bit(std::strerror(writeErrno))
                                                          : file.errorString());
        return false;
    }
    // Only after the commit: had it failed, the list still on disk could name images that this
    // would have deleted.
    removeUnusedTextImages(document);
    emit saved(m_filePath);
    return true;
}

// Not free of side effects although it is const: through watermarkToJson it can copy text
// watermark images into the folder beside the list.
QJsonObject MvTaskListSaver::toJson() const
{
    QJsonArray rows;
    QStringList skipped;
    if (m_model) {
        MvVideoModelItemContainer* root = m_model->rootItem();
        for (int row = 0; root && row < root->itemCount(); ++row) {
            // An empty object stands for a row that is not kept, such as one of an unsupported
            // kind, and is left out of the file.
            const QJsonObject saved = rowToJson(root->item(row), &skipped);
            if (!saved.isEmpty())
                rows.append(saved);
        }
    }
    // Rows whose files could not be found at start wait at the end for the next one.
    for (const QJsonValue& kept : m_keptRows)
        rows.append(kept);
    // Said once a session for each kind, not at every save.
    for (const QString& kind : std::as_const(skipped)) {
        if (m_reportedKinds.contains(kind))
            continue;
        m_reportedKinds.insert(kind);
        qInfo("MvTaskListSaver: %s rows are not kept in the task list", qUtf8Printable(kind));
    }
    QJsonObject document;
    document.insert(QLatin1String("format"), QLatin1String(formatName));
    document.insert(QLatin1String("version"), formatVersion);
    document.insert(QLatin1String("rows"), rows);
    return document;
}

// Turns one top-level row into its object. An empty object tells toJson to leave the row out; an
// unsupported kind is also named in skipped, so that it can be reported in the log.
QJsonObject MvTaskListSaver::rowToJson(MvVideoModelItem* item, QStringList* skipped) const
{
    if (!item)
        return {};
    QJsonObject row;
    switch (item->itemType()) {
    case Item::Type_MediaItem:
    case Item::Type_VideoItem:
        // Both item types are written as "media", and mediaFromJson makes an MvVideoItem from
        // either.
        row = mediaToJson(item);
        row.insert(QLatin1String("kind"), QLatin1String("media"));
        break;
    case Item::Type_MergedItem: {
        auto* merged = qobject_cast<MvMergedItem*>(item);
        if (!merged)
            return {};
        QJsonArray parts;
        // A part is kept as its source and edits only. The outputs are saved once, for the merged
        // item as a whole.
        for (int n = 0; n < merged->partCount(); ++n) {
            MvMediaInputItem* part = merged->part(n);
            QJsonObject saved;
            saved.insert(QLatin1String("source"), part->sourcePath());
            saved.insert(QLatin1String("input"), inputToJson(part));
            parts.append(saved);
        }
        row.insert(QLatin1String("kind"), QLatin1String("merged"));
        row.insert(QLatin1String("name"), merged->name());
        row.insert(QLatin1String("checked"), int(merged->checkState()));
        row.insert(QLatin1String("parts"), parts);
        row.insert(QLatin1String("outputs"), outputsToJson(mergedOutputs(merged)));
        break;
    }
    case Item::Type_TrimItem: {
        auto* trim = qobject_cast<MvTrimItem*>(item);
        MvMediaInputItem* source = trim ? trim->sourceInputItem() : nullptr;
        if (!source)
            return {};
        QJsonArray segments;
        for (int n = 0; n < trim->itemCount(); ++n) {
            if (auto* segment = qobject_cast<MvTrimMediaItem*>(trim->item(n)))
                segments.append(mediaToJson(segment));
        }
        // Stays empty for a trim item that is not merged, because there the segments carry their
        // own outputs. A merged one has a single output for all of its segments.
        QList<MvMediaOutputItem*> outputs;
        if (trim->isMerged() && trim->mergedOutputItem())
            outputs.append(trim->mergedOutputItem());
        row.insert(QLatin1String("kind"), QLatin1String("trim"));
        row.insert(QLatin1String("name"), trim->name());
        row.insert(QLatin1String("merged"), trim->isMerged());
        row.insert(QLatin1String("checked"), int(trim->checkState()));
        row.insert(QLatin1String("source"), source->sourcePath());
        row.insert(QLatin1String("input"), inputToJson(source));
        row.insert(QLatin1String("segments"), segments);
        row.insert(QLatin1String("outputs"), outputsToJson(outputs));
        break;
    }
    case Item::Type_DVDItem:
    case Item::Type_BDItem:
    case Item::Type_CUEItem:
        row = discToJson(item);
        break;
    default:
        skipped->append(kindName(item->itemType()));
        return {};
    }
    // Covers the top-level row only. Titles and tracks get their state in discRowsToJson, since
    // they are what a batch converts.
    const QString batch = m_batchStates.value(item);
    if (!row.isEmpty() && !batch.isEmpty())
        row.insert(QLatin1String("batch"), batch);
    return row;
}

// A disc or sheet is kept as where it is and how it was read, with the rows the person kept
// of it: its titles (with their chapters), playlists, stream files or tracks.
QJsonObject MvTaskListSaver::discToJson(MvVideoModelItem* disc) const
{
    QJsonObject row;
    // rowToJson calls this for the three disc and sheet kinds only. The static casts rely on that,
    // as does the default branch, which takes anything but a DVD or Blu-ray disc for a sheet.
    switch (disc->itemType()) {
    case Item::Type_DVDItem:
        row.insert(QLatin1String("kind"), QLatin1String("dvd"));
        row.insert(QLatin1String("disc"), static_cast<MvDiscItem*>(disc)->discPath());
        row.insert(QLatin1String("mode"), m_model->dvdLoadingMode());
        break;
    case Item::Type_BDItem:
        row.insert(QLatin1String("kind"), QLatin1String("bluray"));
        row.insert(QLatin1String("disc"), static_cast<MvDiscItem*>(disc)->discPath());
        // The mode is written as 1 or 0, with anything but 1 becoming 0; discFromJson applies the
        // same rule when it reads the number.
        row.insert(QLatin1String("mode"), m_model->bdLoadMode() == 1 ? 1 : 0);
        break;
    default:
        row.insert(QLatin1String("kind"), QLatin1String("cue"));
        row.insert(QLatin1String("sheet"), static_cast<MvCUEItem*>(disc)->sheetPath());
        break;
    }
    row.insert(QLatin1String("items"), discRowsToJson(disc));
    return row;
}

// Runs once for the rows of a disc or sheet and again for the chapters of a title that has a
// chapter container. Chapters are therefore nested under their title in "chapters", the shape that
// readableEntries and shapeDiscRows expect.
QJsonArray MvTaskListSaver::discRowsToJson(MvVideoModelItem* parent) const
{
    QJsonArray rows;
    for (int n = 0; n < parent->itemCount(); ++n) {
        MvVideoModelItem* child = parent->item(n);
        // A child without an input record holder, or one that is no media item, gives an empty
        // object and is skipped.
        QJsonObject entry = mediaToJson(child);
        if (entry.isEmpty())
            continue;
        // The number is what finds a track again: savedIdentity prefers "track" to the source path
        // whenever the entry has one.
        if (auto* track = qobject_cast<MvCUEMediaItem*>(child))
            entry.insert(QLatin1String("track"), track->trackNumber());
        // A batch converts a disc's titles and a sheet's tracks, not the disc or the sheet.
        const QString batch = m_batchStates.value(child);
        if (!batch.isEmpty())
            entry.insert(QLatin1String("batch"), batch);
        auto* title = qobject_cast<MvDVDTitleItem*>(child);
        if (title && title->chapterContainer())
            entry.insert(QLatin1String("chapters"), discRowsToJson(title->chapterContainer()));
        rows.append(entry);
    }
    return rows;
}

// Writes what media rows, trim segments, disc titles and tracks have in common. The result is
// empty when the item is no MvMediaItem or has no input item, and the callers add what is special
// to their kind.
QJsonObject MvTaskListSaver::mediaToJson(MvVideoModelItem* item) const
{
    QJsonObject row;
    auto* media = qobject_cast<MvMediaItem*>(item);
    if (!media || !media->inputItem())
        return row;
    row.insert(QLatin1String("source"), media->inputItem()->sourcePath());
    row.insert(QLatin1String("checked"), int(media->checkState()));
    row.insert(QLatin1String("input"), inputToJson(media->inputItem()));
    row.insert(QLatin1String("outputs"), outputsToJson(mediaOutputs(media)));
    return row;
}

QJsonArray MvTaskListSaver::outputsToJson(const QList<MvMediaOutputItem*>& outputs) const
{
    QJsonArray saved;
    for (MvMediaOutputItem* output : outputs) {
        QJsonObject entry;
        // The profile is kept by name, not by its index, which means nothing in another session.
        // profileIndex looks the name up again.
        entry.insert(QLatin1String("profile"), profileName(output));
        entry.insert(QLatin1String("baseName"), output->baseName());
        // The name the pattern was applied to: the list comes back named by the pattern in
        // force then, which is never applied to its own result.
        if (!output->sourceName().isEmpty())
            entry.insert(QLatin1String("sourceName"), output->sourceName());
        entry.insert(QLatin1String("nameEdited"), output->isNameEdited());
        entry.insert(QLatin1String("checked"), int(output->checkState()));
        // An output without a size choice gets no "size" entry; applyOutputs then reads the choice
        // from an empty object.
        const QJsonObject size = output->sizeChoice().toJson();
        if (!size.isEmpty())
            entry.insert(QLatin1String("size"), size);
        saved.append(entry);
    }
    return saved;
}

// Writes the edits of one input. applyInput reads the same keys back, so a key renamed in one of
// the two without the other silently falls back to the value of the freshly loaded item.
QJsonObject MvTaskListSaver::inputToJson(MvVideoModelItem* item) const
{
    QJsonObject saved;
    const CIInputBase* record = item ? item->inputRecord() : nullptr;
    if (!record)
        return saved;
    // Only the four edit bits are kept. The others are left to the item made at restoring, where
    // applyInput preserves them.
    saved.insert(QLatin1String("flags"), record->flags & kKeptFlags);
    saved.insert(QLatin1String("trimStart"), record->trimStart);
    saved.insert(QLatin1String("trimLength"), record->trimLength);
    saved.insert(QLatin1String("brightness"), record->effect.brightness);
    saved.insert(QLatin1String("contrast"), record->effect.contrast);
    saved.insert(QLatin1String("hue"), record->effect.hue);
    saved.insert(QLatin1String("saturation"), record->effect.saturation);
    saved.insert(QLatin1String("volume"), record->effect.volume);
    saved.insert(QLatin1String("deinterlace"), record->effect.deinterlace);
    saved.insert(QLatin1String("cropLeft"), record->crop.left);
    saved.insert(QLatin1String("cropTop"), record->crop.top);
    saved.insert(QLatin1String("cropWidth"), record->crop.width);
    saved.insert(QLatin1String("cropHeight"), record->crop.height);
    saved.insert(QLatin1String("zoomMode"), record->zoomMode);
    saved.insert(QLatin1String("output3DType"), record->video3D.output3DType);
    saved.insert(QLatin1String("depth3D"), record->video3D.depth);
    saved.insert(QLatin1String("switchLeftRight"), record->video3D.switchLeftRight);
    saved.insert(QLatin1String("audioStreamId"), record->audioStreamId);
    saved.insert(QLatin1String("subtitleStreamId"), record->subtitleStreamId);
    saved.insert(QLatin1String("subtitleMode"), record->subtitleMode);
    saved.insert(QLatin1String("subtitleFileNumber"), record->subtitleFileNumber);
    // The crop helper may be absent; its two keys are then missing and applyInput keeps the values
    // it starts from.
    if (const MvCropHelper* crop = item->mvCropHelper()) {
        saved.insert(QLatin1String("keepAspectRatio"), crop->keepAspectRatio);
        saved.insert(QLatin1String("aspectRatioMode"), crop->aspectRatioMode);
    }
    if (const MvWatermarkHelper* watermark = item->mvWatermarkHelper()) {
        // A watermark that is neither enabled nor flagged in the record is not written. applyInput
        // takes the missing object as a sign to leave the watermark page alone.
        if (watermark->enabled || (record->flags & CI_FLAG_WATERMARK))
            saved.insert(QLatin1String("watermark"), watermarkToJson(*item->input(), *watermark));
    }
    return saved;
}

QJsonObject MvTaskListSaver::watermarkToJson(const CIInput& record,
                                             const MvWatermarkHelper& watermark) const
{
    // The place is written twice, as fractions from the helper and as whole numbers from the
    // record, because applyWatermark restores the two separately.
    QJsonObject saved;
    saved.insert(QLatin1String("enabled"), watermark.enabled);
    saved.insert(QLatin1String("textMode"), watermark.textMode);
    saved.insert(QLatin1String("text"), watermark.text);
    saved.insert(QLatin1String("font"), watermark.font.toString());
    // HexArgb keeps the opacity as well: a half-transparent red is "#80ff0000", where the plain
    // form would lose the leading 80.
    saved.insert(QLatin1String("color"), watermark.color.name(QColor::HexArgb));
    saved.insert(QLatin1String("pictureFile"), watermark.pictureFile);
    saved.insert(QLatin1String("relativeLeft"), watermark.relativeLeft);
    saved.insert(QLatin1String("relativeTop"), watermark.relativeTop);
    saved.insert(QLatin1String("relativeWidth"), watermark.relativeWidth);
    saved.insert(QLatin1String("relativeHeight"), watermark.relativeHeight);
    saved.insert(QLatin1String("left"), record.waterMark.left);
    saved.insert(QLatin1String("top"), record.waterMark.top);
    saved.insert(QLatin1String("width"), record.waterMark.width);
    saved.insert(QLatin1String("height"), record.waterMark.height);
    saved.insert(QLatin1String("transparency"), record.waterMark.transparency);
    // Only text needs a kept image. A picture watermark is the person's own file and is named by
    // its path in "pictureFile".
    if (watermark.textMode)
        saved.insert(QLatin1String("textImage"), keptTextImage(watermark.textImageFile));
    return saved;
}

// A copy named after its content, so that saving the list again copies nothing new.
QString MvTaskListSaver::keptTextImage(const QString& rendered) const
{
    // An empty path or a rendering that cannot be read gives an empty string. The list is still
    // saved, just without an image for this text.
    QFile file(rendered);
    if (rendered.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    const QString folder = QFileInfo(m_filePath).absolutePath() + QLatin1Char('/')
        + QLatin1String(kWatermarkFolder);
    // The SHA-256 of the bytes is the file name, so two rows with the same rendering share one
    // copy and a changed text gets a new one.
    const QString kept = folder + QLatin1Char('/')
        + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())
        + QStringLiteral(".png");
    if (QFile::exists(kept))
        return kept;
    // Written by way of QSaveFile so that an interrupted copy never appears under the final name.
    // The exists check above would accept such a torso at every later save.
    QSaveFile copy(kept);
    // The order counts: the folder has to exist before the file can be opened in it, and || stops
    // at the first step that fails.
    if (!QDir().mkpath(folder) || !copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size()
        || !copy.commit())
        return QString();
    return kept;
}

// Kept renderings that no row of the list names any more go.
void MvTaskListSaver::removeUnusedTextImages(const QJsonObject& document) const
{
    // Searching the whole document for the file name is enough, as a name is a 64-digit hash plus
    // ".png" and has no characters that JSON escapes. Rows kept for missing sources are part of
    // the document, so their images stay too.
    const QByteArray text = QJsonDocument(document).toJson(QJsonDocument::Compact);
    QDir folder(QFileInfo(m_filePath).absolutePath() + QLatin1Char('/') + QLatin1String(kWatermarkFolder));
    // Only PNG files directly in the folder are considered; anything else there is left alone.
    const QStringList images = folder.entryList({ QStringLiteral("*.png") }, QDir::Files);
    for (const QString& name : images) {
        if (!text.contains(name.toUtf8()))
            folder.remove(name);
    }
}

QString MvTaskListSaver::profileName(MvMediaOutputItem* output) const
{
    MvProfileModel* profiles = m_model ? m_model->profileModel() : nullptr;
    // An output whose profile cannot be found is saved with an empty name, which profileIndex
    // later turns into the default profile.
    const MvProfileItem* profile =
        profiles ? profiles->profileByModelIndex(output->profileIndex()) : nullptr;
    return profile ? profile->name() : QString();
}

// ---- Reading ------------------------------------------------------------------------------

MvTaskListSaver::RestoreResult MvTaskListSaver::restoreAndFollow(QWidget* parent)
{
    // The rows that can be read are in the model before a message appears. restoreAndFollow then
    // only reports, asks about missing sources and starts following, so it is the call for a
    // window, while restore works without dialogs.
    const RestoreResult result = restore();
    if (result.damaged) {
        JoMessageBox::critical(
            parent, tr("Task List"),
            result.keptAsidePath.isEmpty()
                ? tr("The saved task list \"%1\" cannot be read (%2). The list starts empty.")
                      .arg(QDir::toNativeSeparators(m_filePath), result.error)
                : tr("The saved task list cannot be read (%1). It was kept as \"%2\" and the "
                     "list starts empty.")
                      .arg(result.error, QDir::toNativeSeparators(result.keptAsidePath)));
    }
    // Not shown together with the message above: a file damaged as a whole ends restore before it
    // reads a row, so damagedRows is empty then.
    if (!result.damagedRows.isEmpty()) {
        JoMessageBox::critical(
            parent, tr("Task List"),
            result.keptAsidePath.isEmpty()
                ? tr("Some rows of the saved task list \"%1\" cannot be read and were left "
                     "out:\n%2\n\nThe file is left as it is.")
                      .arg(QDir::toNativeSeparators(m_filePath),
                           result.damagedRows.join(QLatin1Char('\n')))
                : tr("Some rows of the saved task list cannot be read and were left out:\n%1"
                     "\n\nThe list as it was is kept as \"%2\".")
                      .arg(result.damagedRows.join(QLatin1Char('\n')),
                           QDir::toNativeSeparators(result.keptAsidePath)));
    }
    if (!result.damaged && !result.missingSources.isEmpty()) {
        // A screenful of names and a count: the buttons must stay on the screen.
        QStringList shown;
        // With 20 missing sources, 15 are named and the last line counts the other 5.
        for (const QString& path : result.missingSources.mid(0, kMaxListedMissing))
            shown.append(QDir::toNativeSeparators(path));
        if (result.missingSources.size() > kMaxListedMissing)
            shown.append(tr("... and %n more file(s)", nullptr,
                            int(result.missingSources.size() - kMaxListedMissing)));
        // A drive that is not mounted yet looks the same as a deleted file: the person decides.
        const auto answer = JoMessageBox::question(
            parent, tr("Task List"),
            tr("These files, discs or sheets of the saved task list cannot be found or read, "
               "and their rows were left out:\n%1\n\nDo you want to keep these rows for the "
               "next start, when they may be back?")
                .arg(shown.join(QLatin1Char('\n'))),
            QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::Yes,
            QDialogButtonBox::Yes);
        // Only an explicit No gives the rows up. Otherwise they wait in m_keptRows, outside the
        // model and unseen in the list, and toJson writes them back after the visible rows until a
        // later start finds their files.
        m_keptRows = answer == QDialogButtonBox::No ? QJsonArray() : result.missingRows;
    }
    // When the damaged file could not be put aside, the model is not followed. The scheduleSave
    // below then does nothing either, as it needs m_following.
    if (!m_blocked)
        startFollowing();
    // Rows left out or moved aside change what the file holds: write the list as it is now.
    if (result.damaged || !result.missingSources.isEmpty() || !result.damagedRows.isEmpty())
        scheduleSave();
    return result;
}

// Rebuilds the list without dialogs. Problems with the file as a whole end it early through the
// damaged lambda; problems with a single row are collected, and the remaining rows are still read.
MvTaskListSaver::RestoreResult MvTaskListSaver::restore()
{
    RestoreResult result;
    QFile file(m_filePath);
    // No file is the normal first start: the result comes back with fileFound false and nothing
    // marked as damaged.
    if (!m_model || !file.exists())
        return result;
    result.fileFound = true;
    // Refusals of the whole file go through here, so that it is put aside before anything could be
    // saved over it. The lambda fills the shared result and returns a copy of it.
    auto damaged = [&](const QString& why) {
        result.damaged = true;
        result.error = why;
        result.keptAsidePath = keepAside(why);
        return result;
    };
    QString unreadable;
    if (!JoRegularFile::openForReading(file, m_filePath, &unreadable))
        return damaged(unreadable);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // Closed before any of the checks below can ask keepAside to rename it; on Windows an open
    // file usually cannot be renamed.
    file.close();
    if (parseError.error != QJsonParseError::NoError)
        return damaged(tr("%1 at byte %2").arg(parseError.errorString()).arg(parseError.offset));
    const QJsonObject top = document.object();
    if (!document.isObject() || top.value(QLatin1String("format")).toString()
                                    != QLatin1String(formatName))
        return damaged(tr("not a task list"));
    // A version that is missing or no whole number reads as 0 and is refused by the next check.
    const int version = top.value(QLatin1String("version")).toInt(0);
    if (version < 1)
        return damaged(tr("no version"));
    // A newer file may hold things this code does not know, and the next save would drop them. It
    // goes aside whole instead of being read in part.
    if (version > formatVersion)
        return damaged(tr("written by a newer version (%1)").arg(version));
    const QJsonValue rows = top.value(QLatin1String("rows"));
    if (!rows.isArray() || rows.toArray().size() > kMaxRows)
        return damaged(tr("no list of rows"));

    // Row by row, each in the list as soon as it is made: a disc joins the list as it is read.
    m_restoring = true;
    const QJsonArray saved = rows.toArray();
    // A row can be restored and still have damaged entries: a disc may come back with nine titles
    // while the tenth is reported.
    for (int n = 0; n < saved.size(); ++n) {
        QString rowError;
        QStringList damagedEntries;
        if (saved.at(n).isObject())
            restoreRow(saved.at(n).toObject(), &result, &rowError, &damagedEntries);
        else
            rowError = tr("not an object");
        // The error of the row itself comes first, ahead of those of its entries.
        if (!rowError.isEmpty())
            damagedEntries.prepend(rowError);
        for (const QString& why : std::as_const(damagedEntries))
            result.damagedRows.append(tr("row %1: %2").arg(n + 1).arg(why));
    }
    // Nothing returns between setting this flag and clearing it. An early return added in the loop
    // would leave saving switched off for the rest of the session.
    m_restoring = false;
    // The rows that cannot be read stay in a copy of the file, which the next save replaces.
    if (!result.damagedRows.isEmpty())
        result.keptAsidePath = keepAside(result.damagedRows.join(QLatin1String("; ")), true);
    return result;
}

// Sends a row to the maker for its kind and puts the result in the list. Makers report in one of
// two ways: error is set for a row that makes no sense, or the source goes to result as missing
// and error stays empty.
void MvTaskListSaver::restoreRow(const QJsonObject& row, RestoreResult* result, QString* error,
                                 QStringList* damagedEntries)
{
    const QString kind = row.value(QLatin1String("kind")).toString();
    // Discs and sheets take their own way because discFromJson also brings them into the list; the
    // other makers return an item that is inserted below.
    if (kind == QLatin1String("dvd") || kind == QLatin1String("bluray")
        || kind == QLatin1String("cue")) {
        if (discFromJson(row, result, error, damagedEntries))
            ++result->restoredRows;
        return;
    }
    Item* item = nullptr;
    if (kind == QLatin1String("media"))
        item = mediaFromJson(row, result, error);
    else if (kind == QLatin1String("merged"))
        item = mergedFromJson(row, result, error);
    else if (kind == QLatin1String("trim"))
        item = trimFromJson(row, result, error);
    else
        *error = tr("a row of an unknown kind (\"%1\")").arg(kind.left(40));
    if (!item)
        return;
    bool inserted = false;
    // A trim item gets its saved names and states only after the insertion, because joining the
    // list renames its segments and would overwrite them.
    if (item->itemType() == Item::Type_TrimItem) {
        inserted = m_model->appendTrimItem(item);
        if (inserted)
            applyTrimState(item, row);
    } else {
        inserted = m_model->rootItem()->insertChildItems(QList<Item*>{ item }, -1);
    }
    // Until the insertion succeeds the item belongs to this method, which therefore deletes it
    // when the model does not take it.
    if (!inserted) {
        delete item;
        return;
    }
    ++result->restoredRows;
    if (wasLeftUnfinished(row)) {
        result->unfinishedRows.append(item);
        result->unfinishedNames.append(item->name());
    }
}

// The disc or sheet is read again as the window reads it, without its dialogs: a disc with the
// loading mode it was read with then. Only its saved rows stay, in their saved order, with
// their saved state. False with an empty error: the disc or sheet is not there (or no longer
// reads), and the row waits like a missing file's.
bool MvTaskListSaver::discFromJson(const QJsonObject& row, RestoreResult* result, QString* error,
                                   QStringList* damagedEntries)
{
    const QString kind = row.value(QLatin1String("kind")).toString();
    const bool cue = kind == QLatin1String("cue");
    const QString where = row.value(QLatin1String(cue ? "sheet" : "disc")).toString();
    if (where.isEmpty()) {
        *error = cue ? tr("a CUE sheet without a path") : tr("a disc without a path");
        return false;
    }
    // The entries are checked before the disc is touched, so a row with nothing usable in it costs
    // no reading of a disc.
    const QJsonArray items = readableEntries(row.value(QLatin1String("items")).toArray(), cue,
                                             where, damagedEntries);
    if (items.isEmpty()) {
        // Entries that cannot be read were named already.
        if (damagedEntries->isEmpty())
            *error = tr("\"%1\" without any row").arg(QDir::toNativeSeparators(where));
        return false;
    }
    // The disc is loaded with the profile of the first output of the first entry. An empty
    // "outputs" array is no problem: at(0) past the end gives an undefined value, the name becomes
    // empty and profileIndex returns the default.
    const QModelIndex profile = profileIndex(items.at(0)
                                                 .toObject()
                                                 .value(QLatin1String("outputs"))
                                                 .toArray()
                                                 .at(0)
                                                 .toObject()
                                                 .value(QLatin1String("profile"))
                                                 .toString());
    const int mode = intNumber(row, "mode", 1);
    QString why;
    bool loaded = false;
    // Collected apart from result, because loading can still fail after the rows have been shaped.
    // Pointers to rows that never reached the list must not be reported.
    QList<Item*> unfinished;
    if (cue) {
        if (MvCUEItem* sheet = m_model->loadCUESheetQuietly(where, profile, &why)) {
            shapeDiscRows(sheet, items, where, result, &unfinished);
            // The count is tested first, so a sheet with none of its saved tracks left is not
            // inserted at all. It still belongs to this method then and is deleted below.
            loaded = sheet->itemCount() > 0
                     && m_model->rootItem()->insertChildItems(QList<Item*>{ sheet }, -1);
            if (!loaded) {
                delete sheet;
                why = tr("none of its saved tracks is in it any more");
            }
        }
    } else {
        // The disc loaders return only whether they succeeded, not the disc. Cutting it down to
        // the saved rows is therefore handed to them as a callback, while the sheet above is
        // shaped directly.
        const auto shape = [this, &items, &where, result, &unfinished](MvDiscItem* disc) {
            shapeDiscRows(disc, items, where, result, &unfinished);
        };
        loaded = kind == QLatin1String("dvd")
                     ? m_model->loadDVDQuietly(where, mode, profile, shape, &why)
                     : m_model->loadBDQuietly(where, mode == 1 ? 1 : 0, profile, shape, &why);
    }
    if (!loaded) {
        qInfo("MvTaskListSaver: \"%s\" is not read again: %s",
              qUtf8Printable(QDir::toNativeSeparators(where)), qUtf8Printable(why));
        // The whole row is set aside unchanged, with its edits, outputs and batch state, so that a
        // later start can restore it as if nothing had happened.
        result->missingSources.append(where);
        result->missingRows.append(row);
        return false;
    }
    // Only now are the kept rows in the list, below their disc or sheet.
    for (Item* child : std::as_const(unfinished)) {
        result->unfinishedRows.append(child);
        result->unfinishedNames.append(discRowName(child));
    }
    return true;
}

// A title, playlist or track with the disc or sheet it belongs to: "Title 1" alone names
// nothing in a list of several discs.
QString MvTaskListSaver::discRowName(Item* child) const
{
    // Climbs to the ancestor that sits directly below the root. A title "Title 1" on a disc named
    // "Holiday" becomes "Holiday: Title 1", and a chapter is also named with its disc, not with
    // its title.
    Item* top = child;
    while (top->parentItem() && top->parentItem() != m_model->rootItem())
        top = top->parentItem();
    if (top == child)
        return child->name();
    return tr("%1: %2").arg(top->name(), child->name());
}

// The entries of a disc row that name their title, chapter, playlist, stream file or track and
// have outputs; the others are named in damagedEntries and left out.
QJsonArray MvTaskListSaver::readableEntries(const QJsonArray& entries, bool tracks,
                                            const QString& where,
                                            QStringList* damagedEntries) const
{
    QJsonArray readable;
    for (int n = 0; n < entries.size(); ++n) {
        // An entry that is no object becomes an empty one here, and so fails the test below like
        // any other entry without a source.
        QJsonObject entry = entries.at(n).toObject();
        // Tracks are known by a number counted from 1, everything else by its source path. A
        // missing track number reads as 0 and is refused.
        const bool named = tracks ? intNumber(entry, "track", 0) > 0
                                  : !entry.value(QLatin1String("source")).toString().isEmpty();
        if (!named || !entry.value(QLatin1String("outputs")).isArray()) {
            damagedEntries->append(tr("entry %1 of \"%2\" names no source or has no outputs")
                                       .arg(n + 1)
                                       .arg(QDir::toNativeSeparators(where)));
            continue;
        }
        const QJsonValue chapters = entry.value(QLatin1String("chapters"));
        // Chapters go through the same test. A title whose chapters are all unreadable stays, with
        // an empty list of chapters.
        if (chapters.isArray())
            entry.insert(QLatin1String("chapters"),
                         readableEntries(chapters.toArray(), false, where, damagedEntries));
        readable.append(entry);
    }
    return readable;
}

namespace {

QString savedIdentity(const QJsonObject& entry)
{
    // Must give the same text as MvDiscRows::identity gives for the live row, since shapeDiscRows
    // matches the two. Tracks go by number, the rest by source path.
    if (entry.contains(QLatin1String("track")))
        return MvDiscRows::trackIdentity(intNumber(entry, "track", 0));
    return entry.value(QLatin1String("source")).toString();
}

} // namespace

// Cuts a freshly read disc, sheet or chapter container down to its saved rows and gives them their
// saved state. Sources that are no longer there are added to result, and rows of an interrupted
// batch to unfinished, which the caller passes on once the disc is in the list.
void MvTaskListSaver::shapeDiscRows(MvVideoModelItemContainer* parent, const QJsonArray& saved,
                                    const QString& disc, RestoreResult* result,
                                    QList<Item*>* unfinished) const
{
    QStringList identities;
    for (const QJsonValue& value : saved)
        identities.append(savedIdentity(value.toObject()));
    QStringList notFound;
    const QList<Item*> kept = MvDiscRows::keepOnly(parent, identities, &notFound);
    // The disc or sheet has changed since: what is gone from it is named, not kept.
    for (const QString& identity : std::as_const(notFound))
        result->missingSources.append(QStringLiteral("%1 (%2)").arg(disc, identity));
    for (Item* child : kept) {
        // identities runs parallel to saved, so a position found in one is valid in the other. If
        // an identity was saved twice, the first entry applies.
        const QJsonObject entry = saved.at(identities.indexOf(MvDiscRows::identity(child))).toObject();
        auto* media = qobject_cast<MvMediaItem*>(child);
        if (!media)
            continue;
        applyMediaState(media, entry);
        if (wasLeftUnfinished(entry))
            unfinished->append(child);
        auto* title = qobject_cast<MvDVDTitleItem*>(child);
        const QJsonValue chapters = entry.value(QLatin1String("chapters"));
        // Chapters are shaped only if the title has a container and the entry lists them;
        // otherwise they stay as they were read.
        if (title && title->chapterContainer() && chapters.isArray())
            shapeDiscRows(title->chapterContainer(), chapters.toArray(), disc, result,
                          unfinished);
    }
    // Comes last because it depends on the check states just given to the children. discToJson
    // writes no state for the disc itself, so this is where it comes from.
    parent->updateCheckStateFromChildren();
}

// The state a person gives a row of the list: edits, outputs and check state.
void MvTaskListSaver::applyMediaState(MvMediaItem* item, const QJsonObject& saved) const
{
    applyInput(item, saved.value(QLatin1String("input")).toObject());
    const QJsonArray outputs = saved.value(QLatin1String("outputs")).toArray();
    // Adds only the outputs that are lacking: with one output present and three saved, the loop
    // runs for 1 and 2 and adds two. Outputs beyond the saved number are not removed.
    for (int n = item->outputCount(false); n < outputs.size(); ++n)
        item->addOutputItem();
    // The state of the row is set before those of its outputs, so that applyOutputs has the last
    // word where a row has several.
    item->setCheckState(checkStateOf(saved));
    applyOutputs(mediaOutputs(item), outputs);
}

// Null with an empty error: the source is gone, and the row is left out.
MvVideoModelItem* MvTaskListSaver::mediaFromJson(const QJsonObject& row, RestoreResult* result,
                                                 QString* error)
{
    const QString source = row.value(QLatin1String("source")).toString();
    if (source.isEmpty() || !row.value(QLatin1String("outputs")).isArray()) {
        *error = tr("no source or outputs");
        return nullptr;
    }
    const QJsonArray outputs = row.value(QLatin1String("outputs")).toArray();
    // An empty array of outputs is accepted here and leads to the default profile.
    const QModelIndex profile =
        profileIndex(outputs.at(0).toObject().value(QLatin1String("profile")).toString());
    auto item = std::make_unique<MvVideoItem>(m_model.data());
    QString message;
    // Both a path that is no file now and a file that no longer loads count as missing. The row is
    // kept for the question at start instead of being called damaged.
    if (!QFileInfo(source).isFile() || !item->loadFromFile(source, message, false, profile)) {
        result->missingSources.append(source);
        result->missingRows.append(row);
        return nullptr;
    }
    item->setParentItem(m_model->rootItem());
    applyMediaState(item.get(), row);
    // Ownership passes to restoreRow, which inserts the item or deletes it.
    return item.release();
}

// Rebuilds a merged item part by part. The early returns free everything made so far, since the
// item is held by a unique_ptr until the end.
MvVideoModelItem* MvTaskListSaver::mergedFromJson(const QJsonObject& row, RestoreResult* result,
                                                  QString* error)
{
    const QJsonValue parts = row.value(QLatin1String("parts"));
    const QJsonValue outputs = row.value(QLatin1String("outputs"));
    if (!parts.isArray() || !outputs.isArray() || outputs.toArray().isEmpty()) {
        *error = tr("a merged item without parts or outputs");
        return nullptr;
    }
    auto merged = std::make_unique<MvMergedItem>(m_model.data());
    merged->setParentItem(m_model->rootItem());
    merged->setName(row.value(QLatin1String("name")).toString());
    merged->setThumbnail(m_model->imgThumbMergeImage());
    merged->setDecorationThumbnail(m_model->imgThumbMergeImageSmall());
    QStringList gone;
    for (const QJsonValue& value : parts.toArray()) {
        const QJsonObject part = value.toObject();
        const QString source = part.value(QLatin1String("source")).toString();
        if (source.isEmpty()) {
            *error = tr("a merged part without a source");
            return nullptr;
        }
        auto input = std::make_unique<MvMediaInputItem>(m_model.data());
        QString message;
        // A missing part does not end the loop, so that the person is told about all missing files
        // of the item at once.
        if (!QFileInfo(source).isFile() || !input->loadFromFile(source, message, false)) {
            gone.append(source);
            continue;
        }
        applyInput(input.get(), part.value(QLatin1String("input")).toObject());
        merged->appendItem(input.release());
    }
    // Without every part the merge would make another file than the one the person set up.
    if (!gone.isEmpty() || merged->partCount() < 2) {
        // With fewer than two parts but no missing file there is no path to report, and the name
        // of the item is shown instead.
        result->missingSources.append(gone.isEmpty() ? merged->name() : gone.join(QLatin1String(", ")));
        result->missingRows.append(row);
        return nullptr;
    }
    const QJsonArray saved = outputs.toArray();
    const QModelIndex profile =
        profileIndex(saved.at(0).toObject().value(QLatin1String("profile")).toString());
    // Counting starts at 1 because the new item is expected to bring its first output along: for
    // three saved outputs, two are added.
    for (int n = 1; n < saved.size(); ++n)
        merged->addOutputItem();
    for (int n = 0; n < merged->partCount(); ++n)
        merged->part(n)->apply3DFromProfile(profile, nullptr);
    merged->setCheckState(checkStateOf(row));
    applyOutputs(mergedOutputs(merged.get()), saved);
    return merged.release();
}

// Rebuilds the item in the order it was first made: load the source, apply its edits, derive the
// trim item, then cut the segments. The names and states of the outputs are left to
// applyTrimState, which runs after the insertion.
MvVideoModelItem* MvTaskListSaver::trimFromJson(const QJsonObject& row, RestoreResult* result,
                                                QString* error)
{
    const QString source = row.value(QLatin1String("source")).toString();
    const QJsonValue segments = row.value(QLatin1String("segments"));
    if (source.isEmpty() || !segments.isArray() || segments.toArray().isEmpty()) {
        *error = tr("a trim item without a source or segments");
        return nullptr;
    }
    const bool merge = row.value(QLatin1String("merged")).toBool();
    const QJsonArray outputs = row.value(QLatin1String("outputs")).toArray();
    const QJsonArray savedSegments = segments.toArray();
    // The first profile is in a different place for each form: a merged item keeps it in its own
    // output, an unmerged one in the first output of its first segment.
    const QJsonObject firstOutput =
        merge ? outputs.at(0).toObject()
              : savedSegments.at(0).toObject().value(QLatin1String("outputs")).toArray().at(0).toObject();
    const QModelIndex profile = profileIndex(firstOutput.value(QLatin1String("profile")).toString());

    // The trim item copies its source from an item of the list, as when it was made.
    MvVideoItem original(m_model.data());
    QString message;
    if (!QFileInfo(source).isFile() || !original.loadFromFile(source, message, false, profile)) {
        result->missingSources.append(source);
        result->missingRows.append(row);
        return nullptr;
    }
    // Applied before initFromSource, so that the trim item takes over a source that already has
    // its edits.
    applyInput(&original, row.value(QLatin1String("input")).toObject());
    auto trim = std::make_unique<MvTrimItem>(m_model.data());
    if (!trim->initFromSource(&original, merge, profile)) {
        *error = tr("the trim item cannot be made again");
        return nullptr;
    }
    trim->setParentItem(m_model->rootItem());
    trim->setName(row.value(QLatin1String("name")).toString());
    trim->setThumbnail(merge ? m_model->imgThumbTrimMergeImage() : m_model->imgThumbTrimImage());
    trim->setDecorationThumbnail(merge ? m_model->imgThumbTrimMergeImageSmall()
                                       : m_model->imgThumbTrimImageSmall());
    const bool hasVideo = original.inputItem() && original.inputItem()->hasVideo();
    for (const QJsonValue& value : savedSegments) {
        const QJsonObject saved = value.toObject();
        const QJsonObject input = saved.value(QLatin1String("input")).toObject();
        // The fallback of -1 makes a missing number fail the test below. A start of 0 is valid, a
        // length of 0 is not.
        const double start = finiteNumber(input, "trimStart", -1.0);
        const double length = finiteNumber(input, "trimLength", -1.0);
        if (start < 0.0 || length <= 0.0) {
            *error = tr("a trim segment without start or length");
            return nullptr;
        }
        auto segment = std::make_unique<MvTrimMediaItem>(m_model.data(), trim.get());
        segment->setParentItem(trim.get());
        // The segment is cut by start and end, while the file holds start and length: 10 and 5
        // become the piece from 10 to 15 seconds.
        if (!segment->initFromTrimItemPiece(trim.get(), start, start + length, profile)) {
            *error = tr("a trim segment cannot be cut again (%1 s from %2 s)")
                         .arg(length)
                         .arg(start);
            return nullptr;
        }
        // Only after the cut, so that the edits saved for this segment replace what it took over
        // from the trim item.
        applyInput(segment.get(), input);
        segment->setThumbnail(hasVideo ? m_model->imgThumbVideoImage()
                                       : m_model->imgThumbAudioImage());
        segment->setDecorationThumbnail(hasVideo ? m_model->imgThumbVideoImageSmall()
                                                 : m_model->imgThumbAudioImageSmall());
        // After release the unique_ptr is empty, so the plain pointer is kept for adding outputs.
        // The trim item holds the segment from here on.
        MvTrimMediaItem* kept = segment.release();
        trim->appendItem(kept);
        // Segments of a merged item need no further outputs, as the result is written through the
        // one output of the trim item.
        if (!merge) {
            const QJsonArray segmentOutputs = saved.value(QLatin1String("outputs")).toArray();
            for (int n = 1; n < segmentOutputs.size(); ++n)
                kept->addOutputItem();
        }
    }
    return trim.release();
}

// Once in the list the trim item has named its segments after their positions; the saved
// names, profiles and check states go on top of that.
void MvTaskListSaver::applyTrimState(MvVideoModelItem* item, const QJsonObject& row) const
{
    auto* trim = qobject_cast<MvTrimItem*>(item);
    if (!trim)
        return;
    const QJsonArray savedSegments = row.value(QLatin1String("segments")).toArray();
    // Merged: one output and one state for the whole item, and nothing to set on its segments.
    if (trim->isMerged()) {
        if (trim->mergedOutputItem())
            applyOutputs({trim->mergedOutputItem()}, row.value(QLatin1String("outputs")).toArray());
        trim->setCheckState(checkStateOf(row));
        return;
    }
    // trimFromJson made one segment for each saved one, in the same order, so equal positions
    // belong together. Testing both counts keeps the loop inside the shorter list.
    for (int n = 0; n < trim->itemCount() && n < savedSegments.size(); ++n) {
        auto* segment = qobject_cast<MvTrimMediaItem*>(trim->item(n));
        if (!segment)
            continue;
        const QJsonObject saved = savedSegments.at(n).toObject();
        segment->setCheckState(checkStateOf(saved));
        applyOutputs(mediaOutputs(segment), saved.value(QLatin1String("outputs")).toArray());
    }
}

// Lays saved edits over an item that has just been loaded or cut. Ordinary settings go through
// MvEditSettings and updateItem; flags, trim range and streams are written afterwards, directly or
// by the item's setters, so that the saved values are the last ones set.
void MvTaskListSaver::applyInput(MvVideoModelItem* item, const QJsonObject& saved) const
{
    CIInputBase* record = item ? item->inputRecord() : nullptr;
    if (!record || saved.isEmpty())
        return;
    // Read as settings over the item's own, so that what the list lacks stays as it is; what is
    // restored never touches the extra inputs.
    MvEditSettings edited = MvEditSettings::of(*record, item->mvCropHelper(), nullptr);
    MvEditSettings::Effect& effect = edited.effect;
    // The fallback is the item's present value, so a key that is missing or unusable changes
    // nothing.
    effect.brightness = finiteNumber(saved, "brightness", effect.brightness);
    effect.contrast = finiteNumber(saved, "contrast", effect.contrast);
    effect.hue = finiteNumber(saved, "hue", effect.hue);
    effect.saturation = finiteNumber(saved, "saturation", effect.saturation);
    effect.deinterlace = intNumber(saved, "deinterlace", effect.deinterlace ? 1 : 0) != 0;
    edited.volume = intNumber(saved, "volume", edited.volume);
    MvEditSettings::Crop& crop = edited.crop;
    crop.rect = QRect(intNumber(saved, "cropLeft", crop.rect.left()),
                      intNumber(saved, "cropTop", crop.rect.top()),
                      intNumber(saved, "cropWidth", crop.rect.width()),
                      intNumber(saved, "cropHeight", crop.rect.height()));
    crop.zoomMode = intNumber(saved, "zoomMode", crop.zoomMode);
    crop.keepAspectRatio =
        saved.value(QLatin1String("keepAspectRatio")).toBool(crop.keepAspectRatio);
    crop.aspectRatioMode = intNumber(saved, "aspectRatioMode", crop.aspectRatioMode);
    edited.stereo.type = intNumber(saved, "output3DType", edited.stereo.type);
    edited.stereo.depth = intNumber(saved, "depth3D", edited.stereo.depth);
    // Unlike the values around it, this one does not fall back to the item's own: without the key,
    // left and right are not switched.
    edited.stereo.switchLeftRight = intNumber(saved, "switchLeftRight", 0) != 0;
    // The pages that updateItem is to write. The watermark page joins them only when the row has a
    // saved watermark.
    int pages = CI_FLAG_EFFECT | CI_FLAG_CROP | CI_FLAG_3D;
    MvWatermarkHelper watermark;
    if (const MvWatermarkHelper* current = item->mvWatermarkHelper())
        watermark = *current;
    const QJsonObject savedWatermark = saved.value(QLatin1String("watermark")).toObject();
    if (!savedWatermark.isEmpty()) {
        pages |= CI_FLAG_WATERMARK;
        applyWatermark(savedWatermark, &edited.watermark, &watermark);
    }
    // Has to run before the flags are set below, so that the saved bits decide in the end which
    // edits are switched on.
    edited.updateItem(*item, pages, &watermark);

    const int keptFlags = intNumber(saved, "flags", 0) & kKeptFlags;
    // Replaces the four kept bits and leaves the others as loading the source set them. Without a
    // saved "flags" the four are cleared.
    record->flags = (record->flags & ~kKeptFlags) | keptFlags;
    const double start = finiteNumber(saved, "trimStart", record->trimStart);
    const double length = finiteNumber(saved, "trimLength", record->trimLength);
    // Start and length are taken together or not at all; one negative number leaves the whole
    // range of the item untouched.
    if (start >= 0.0 && length >= 0.0) {
        record->trimStart = start;
        record->trimLength = length;
    }
    const int audio = intNumber(saved, "audioStreamId", record->audioStreamId);
    // The setter is called only for a real change, so an item already on the saved track is left
    // alone.
    if (audio != record->audioStreamId)
        item->setAudioTrack(audio);
    const int subtitle = intNumber(saved, "subtitleStreamId", record->subtitleStreamId);
    if (subtitle != record->subtitleStreamId)
        item->setSubtitleTrack(subtitle);
    // A choice the item no longer offers (its track gone) leaves the subtitles as they are.
    item->setSubtitleChoice(intNumber(saved, "subtitleMode", record->subtitleMode), record->subtitleStreamId,
                            intNumber(saved, "subtitleFileNumber", record->subtitleFileNumber));
}

// Fills both halves of a watermark: text, font, files and fractions go to the helper, the area and
// transparency to place, which updateItem then uses.
void MvTaskListSaver::applyWatermark(const QJsonObject& saved, MvEditSettings::Watermark* place,
                                     MvWatermarkHelper* watermark) const
{
    watermark->enabled = saved.value(QLatin1String("enabled")).toBool();
    watermark->textMode = saved.value(QLatin1String("textMode")).toBool(true);
    watermark->text = saved.value(QLatin1String("text")).toString();
    QFont font;
    // A font that cannot be parsed leaves the helper's present one, and the color below is treated
    // in the same way.
    if (font.fromString(saved.value(QLatin1String("font")).toString()))
        watermark->font = font;
    const QColor color(saved.value(QLatin1String("color")).toString());
    if (color.isValid())
        watermark->color = color;
    watermark->pictureFile = saved.value(QLatin1String("pictureFile")).toString();
    // The person's own picture is used where it is; a kept rendering only from the list's folder.
    const QString textImage = saved.value(QLatin1String("textImage")).toString();
    const QString keptFolder = QDir::cleanPath(QFileInfo(m_filePath).absolutePath() + QLatin1Char('/')
                                               + QLatin1String(kWatermarkFolder));
    // Cleared first, so that a rendering that is gone or lies outside the list's folder leaves no
    // stale path behind.
    watermark->textImageFile.clear();
    if (!textImage.isEmpty() && QFileInfo(textImage).absolutePath() == keptFolder
        && QFileInfo(textImage).isFile())
        watermark->textImageFile = textImage;
    // Keeps a fraction between 0 and 1: 1.7 becomes 1.0 and -0.2 becomes 0.0. The defaults used
    // below, 0, 0, 1 and 1, stand for the whole picture.
    auto fraction = [&saved](const char* key, double fallback) {
        return qBound(0.0, finiteNumber(saved, key, fallback), 1.0);
    };
    watermark->relativeLeft = fraction("relativeLeft", 0.0);
    watermark->relativeTop = fraction("relativeTop", 0.0);
    watermark->relativeWidth = fraction("relativeWidth", 1.0);
    watermark->relativeHeight = fraction("relativeHeight", 1.0);
    place->area = QRect(intNumber(saved, "left", 0), intNumber(saved, "top", 0),
                        intNumber(saved, "width", 0), intNumber(saved, "height", 0));
    // Held to the range from 0 to 100, so a saved 250 becomes 100.
    place->transparency = qBound(0, intNumber(saved, "transparency", 0), 100);
}

// Gives outputs their saved profile, name, state and size, paired by position. The callers add
// missing outputs beforehand; whatever has no partner on the other side is left as it is.
void MvTaskListSaver::applyOutputs(const QList<MvMediaOutputItem*>& outputs,
                                   const QJsonArray& saved) const
{
    // A single output gets no check state of its own here; the state of its row, set by the
    // caller, stands for it.
    const bool several = outputs.size() > 1;
    for (int n = 0; n < outputs.size() && n < saved.size(); ++n) {
        MvMediaOutputItem* output = outputs.at(n);
        const QJsonObject entry = saved.at(n).toObject();
        const QModelIndex profile = profileIndex(entry.value(QLatin1String("profile")).toString());
        const QString baseName = entry.value(QLatin1String("baseName")).toString();
        // The source name is preferred because a naming pattern is applied to what is passed on.
        // If the pattern adds "_new", "clip" gives "clip_new", while passing the saved "clip_new"
        // would give "clip_new_new".
        const QString sourceName = entry.value(QLatin1String("sourceName")).toString();
        const bool edited = entry.value(QLatin1String("nameEdited")).toBool();
        // A name typed in by the person is not passed through the pattern: the output first keeps
        // its present base name, and the typed one is set afterwards as an edit.
        if (baseName.isEmpty() || edited)
            output->setProfileWithName(profile, output->baseName());
        else
            output->setProfileWithName(profile, sourceName.isEmpty() ? baseName : sourceName);
        // Typed in by the person: kept as typed when the names of its item change later.
        if (edited && !baseName.isEmpty())
            output->setData(QLatin1String(Item::mvvideo_column_output), baseName, Qt::EditRole);
        if (several)
            output->setCheckState(checkStateOf(entry));
        output->setSizeChoice(MvOutputSizeChoice::fromJson(entry.value(QLatin1String("size")).toObject()));
    }
}

// Finds a profile by its saved name and falls back to the default one, so a profile that was
// deleted or renamed does not cost the row. The index is invalid only if there is no profile
// model, or if the default itself is.
QModelIndex MvTaskListSaver::profileIndex(const QString& name) const
{
    MvProfileModel* profiles = m_model ? m_model->profileModel() : nullptr;
    if (!profiles)
        return QModelIndex();
    const QModelIndex found = name.isEmpty() ? QModelIndex() : profiles->indexOfProfile(name);
    // One test for both cases, an empty name and a name that is no longer known; the log mentions
    // only the second.
    if (!profiles->profileByModelIndex(found)) {
        if (!name.isEmpty())
            qInfo("MvTaskListSaver: profile \"%s\" is gone; the default profile is used",
                  qUtf8Printable(name));
        return profiles->defaultIndex();
    }
    return found;
}

// The damaged file goes aside under a name of its own, so that nothing written later
// replaces it and the person can still look at it.
QString MvTaskListSaver::keepAside(const QString& why, bool copy)
{
    // An empty path means that nothing was put aside. restoreAndFollow words its messages by it.
    if (!m_keepingAside)
        return QString();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = m_filePath + QStringLiteral(".damaged-") + stamp;
    // The stamp is exact to the second, so a name already taken gets a number: the second file
    // ends in "-2", the third in "-3".
    for (int n = 2; QFile::exists(aside); ++n)
        aside = m_filePath + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
    // A file unreadable as a whole is moved away. If only some rows are bad it is copied, so the
    // original stays in its place until the next save replaces it with the rows that could be
    // read.
    const bool kept = copy ? QFile::copy(m_filePath, aside) : QFile::rename(m_filePath, aside);
    // The flag set here makes saveNow refuse and keeps restoreAndFollow from following the model.
    // Nothing in this code clears it, so it holds as long as the saver lives.
    if (!kept) {
        qWarning("MvTaskListSaver: \"%s\" cannot be kept aside; it is left as it is",
                 qUtf8Printable(QDir::toNativeSeparators(m_filePath)));
        // Nothing must overwrite it now.
        m_blocked = true;
        return QString();
    }
    qWarning("MvTaskListSaver: \"%s\" is damaged (%s); kept as \"%s\"",
             qUtf8Printable(QDir::toNativeSeparators(m_filePath)), qUtf8Printable(why),
             qUtf8Printable(QDir::toNativeSeparators(aside)));
    return aside;
}
