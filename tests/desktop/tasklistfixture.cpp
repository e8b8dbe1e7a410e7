/*
 * Fills a converter window with a known task list for the desktop tests. copyClips() lays out
 * eight files, buildTenRows() loads them into the window's model, edits them by row number and
 * adds a merged and a trim row, and addDiscRows() loads a DVD, a Blu-ray and a cue sheet. Row
 * numbers carry the meaning, so buildTenRows() needs a list that is empty at the start. A step
 * that fails returns early and leaves the rows made so far in place.
 */
#include "tasklistfixture.h"

#include "host/mvbluraycontroller.h"
#include "host/mvconverterwindow.h"
#include "host/mvdvdcontroller.h"

#include "bluraytestdisc.h"
#include "cuefixtures.h"
#include "dvdfixtures.h"

#include "loading/mvcueitem.h"
#include "loading/mvdvdchapteritemcontainer.h"
#include "loading/mvdvdtitleitem.h"

#include "editing/mvtrimitem.h"
#include "editing/mvtrimmediaitem.h"
#include "model/mvcrophelper.h"
#include "model/mvmediainputitem.h"
#include "model/mvmediaitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvoutputsizechoice.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitem.h"
#include "model/mvwatermarkhelper.h"

#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"

#include "engine/mediarecords.h"
#include "framework/josettings.h"
#include "support/testmedia.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QtTest>

// Gives eight copies, clip 1.mp4 to clip 8.mp4, or an empty list when a step fails, not a partial
// one, since buildTenRows() takes exactly eight.
QStringList TaskListFixture::copyClips(const QString& folder)
{
    const QString clip = TestMedia::videoWithAudio();
    QStringList copies;
    if (clip.isEmpty() || !QDir().mkpath(folder))
        return copies;
    for (int n = 1; n <= 8; ++n) {
        const QString target = QDir(folder).filePath(QStringLiteral("clip %1.mp4").arg(n));
        // QFile::copy() does not overwrite, so a file left under this name has to go first.
        QFile::remove(target);
        if (!QFile::copy(clip, target))
            return {};
        copies.append(target);
    }
    return copies;
}

namespace {

// Stores the reason and returns false, so that a caller can report and leave in one statement.
// error must not be null.
bool fail(QString* error, const QString& why)
{
    *error = why;
    return false;
}

// Works the values out from the row number, so that a value on the wrong row shows. Row 3 gets
// brightness 13, contrast -15, volume 128 + 48 = 176 and crop { 6, 3, 308, 234 }.
void editRow(MvVideoModel* model, int row)
{
    const QModelIndex index = model->index(row, 0);
    MvVideoModelItem* item = model->itemByModelIndex(index);
    // Starting from a copy of the row's input keeps the fields that are not edited here. The flags
    // are replaced as a whole, not added to.
    CIInput edited = *item->input();
    edited.flags = CI_FLAG_EFFECT | CI_FLAG_CROP;
    edited.effect.brightness = 10.0 + row;
    edited.effect.contrast = -5.0 * row;
    edited.effect.volume = 128 + 16 * row;
    edited.crop = { 2 * row, row, 320 - 4 * row, 240 - 2 * row };
    MvCropHelper crop;
    crop.keepAspectRatio = row % 2 == 0;
    item->updateInputData(&edited, &crop, nullptr);
    // The trim goes straight into the item's own input, so the model learns of it from the
    // notification below. Odd rows get a length of 1.25, even rows 0.
    item->input()->trimStart = 0.1 * row;
    item->input()->trimLength = row % 2 ? 1.25 : 0.0;
    model->notifyIndexEditDataChanged(index);
}

QImage markImage(const QColor& colour)
{
    // A new QImage holds undefined pixels, so it is filled before painting. The block leaves a
    // clear border of 4 pixels: 4 + 56 + 4 = 64 and 4 + 24 + 4 = 32.
    QImage image(64, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(4, 4, 56, 24, colour);
    return image;
}

// A picture watermark on one row, a rendered text watermark on another.
bool addWatermarks(MvVideoModel* model, const QString& folder)
{
    MvVideoModelItem* pictureRow = model->itemByModelIndex(model->index(6, 0));
    MvWatermarkHelper picture;
    picture.enabled = true;
    picture.textMode = false;
    picture.pictureFile = QDir(folder).filePath(QStringLiteral("logo.png"));
    // These shares match the pixel box below in a picture of 320 by 240: 32 / 320 = 0.1, 48 / 240
    // = 0.2, 80 / 320 = 0.25 and 30 / 240 = 0.125.
    picture.relativeLeft = 0.1;
    picture.relativeTop = 0.2;
    picture.relativeWidth = 0.25;
    picture.relativeHeight = 0.125;
    if (!markImage(Qt::red).save(picture.pictureFile))
        return false;
    CIInput edited = *pictureRow->input();
    // Replaces the effect and crop flags that editRow() set on this row, while the values behind
    // them stay in the copy. Row 7 is treated the same way below.
    edited.flags = CI_FLAG_WATERMARK;
    edited.waterMark.left = 32;
    edited.waterMark.top = 48;
    edited.waterMark.width = 80;
    edited.waterMark.height = 30;
    edited.waterMark.transparency = 40;
    if (!pictureRow->updateInputData(&edited, nullptr, &picture))
        return false;

    MvVideoModelItem* textRow = model->itemByModelIndex(model->index(7, 0));
    MvWatermarkHelper text;
    text.enabled = true;
    text.textMode = true;
    text.text = QStringLiteral("Holiday 2026");
    text.color = QColor(10, 200, 30, 180);
    if (!text.prepareTextImageFile() || !markImage(text.color).save(text.textImageFile, "PNG"))
        return false;
    edited = *textRow->input();
    edited.flags = CI_FLAG_WATERMARK;
    edited.waterMark.left = 8;
    edited.waterMark.top = 8;
    edited.waterMark.width = 120;
    edited.waterMark.height = 24;
    edited.waterMark.transparency = 10;
    // The result is kept rather than returned at once, because the image file has to be removed
    // whether or not the row took it, and only after updateInputData() has run.
    const bool taken = textRow->updateInputData(&edited, nullptr, &text);
    text.removeTextImageFile();
    model->notifyIndexEditDataChanged(model->index(7, 0));
    return taken;
}

} // namespace

bool TaskListFixture::buildTenRows(MvConverterWindow* window, const QStringList& clips,
                                   QString* error)
{
    MvVideoModel* model = window->videoModel();
    if (clips.size() != 8)
        return fail(error, QStringLiteral("the clips are missing"));
    window->addFiles(clips);
    // Runs the event loop for up to 60 seconds. Eight rows are not enough, a modal window must be
    // gone too. Rows from an earlier load would make the count miss 8 and the wait time out.
    if (!QTest::qWaitFor([model] { return model->rowCount() == 8 && !QApplication::activeModalWidget(); },
                         60000))
        return fail(error, QStringLiteral("the clips did not load: %1 rows").arg(model->rowCount()));

    for (int row = 0; row < 8; ++row)
        editRow(model, row);

    // A second output with another profile on row 3, a typed name on row 5, row 4 unchecked.
    MvProfileModel* profiles = model->profileModel();
    const QModelIndex mkv = profiles->indexOfProfile(QStringLiteral("MKV Video (H.264 + AAC)"));
    const QModelIndex mp3 = profiles->indexOfProfile(QStringLiteral("MP3 Audio"));
    if (!profiles->profileByModelIndex(mkv) || !profiles->profileByModelIndex(mp3))
        return fail(error, QStringLiteral("the shipped profiles are missing"));
    // This is row index 3; the error texts count from one and call it row 4.
    auto* third = qobject_cast<MvMediaItem*>(model->itemByModelIndex(model->index(3, 0)));
    if (!third || !model->addItemOutput(model->index(3, 0)) || third->outputCount(false) != 2)
        return fail(error, QStringLiteral("no second output on row 4"));
    third->outputItem(1)->setProfileWithName(mp3, QStringLiteral("clip 4 sound"));
    // Passes the current name back in, so that only the profile changes.
    third->outputItem(0)->setProfileWithName(mkv, third->outputItem(0)->baseName());
    third->outputItem(1)->setCheckState(Qt::Unchecked);
    // A size and a loudness chosen over the profile's values on the first output of row 4.
    MvOutputSizeChoice sized;
    sized.mode = MvOutputSizeChoice::TargetSize;
    sized.targetKilobytes = 1234;
    sized.normaliseLoudness = true;
    sized.loudness = -16.0;
    third->outputItem(0)->setSizeChoice(sized);
    model->uncheckIndex(model->index(4, 0));
    auto* fifth = qobject_cast<MvMediaItem*>(model->itemByModelIndex(model->index(5, 0)));
    fifth->outputItem(0)->setData(QLatin1String(MvVideoModelItem::mvvideo_column_output),
                                  QStringLiteral("typed by hand"), Qt::EditRole);

    if (!addWatermarks(model, QFileInfo(clips.first()).absolutePath()))
        return fail(error, QStringLiteral("the watermarks cannot be set"));

    // The sources stay in the list, as the final count requires: 8 clips, 1 merged row and 1 trim
    // row make ten.
    if (!model->appendMergedItem({ model->index(0, 0), model->index(1, 0) }))
        return fail(error, QStringLiteral("the merge failed"));

    MvVideoModelItem* source = model->itemByModelIndex(model->index(2, 0));
    const QModelIndex profile = profiles->defaultIndex();
    // The item belongs to this function until appendTrimItem() accepts it, so each failed step up
    // to and including that call deletes it.
    auto* trim = new MvTrimItem(model);
    if (!trim->initFromSource(source, false, profile)) {
        delete trim;
        return fail(error, QStringLiteral("the trim item cannot be made"));
    }
    trim->setThumbnail(model->imgThumbTrimImage());
    trim->setDecorationThumbnail(model->imgThumbTrimImageSmall());
    const QList<QPair<double, double>> pieces = { { 0.2, 0.9 }, { 1.0, 1.8 } };
    for (const auto& piece : pieces) {
        auto* segment = new MvTrimMediaItem(model, trim);
        segment->setParentItem(trim);
        if (!segment->initFromSourcePiece(source, piece.first, piece.second, profile)) {
            delete trim;
            return fail(error, QStringLiteral("a segment cannot be cut"));
        }
        trim->appendItem(segment);
    }
    if (!model->appendTrimItem(trim)) {
        delete trim;
        return fail(error, QStringLiteral("the trim item was refused"));
    }
    if (model->rowCount() != 10)
        return fail(error, QStringLiteral("%1 rows instead of ten").arg(model->rowCount()));
    return true;
}

namespace {

// Looks through the direct children for an exact source path and returns the first match. A null
// parent or no match gives null, and children that are not media items or have no input are passed
// over.
MvVideoModelItem* childWithSource(MvVideoModelItem* parent, const QString& source)
{
    for (int n = 0; parent && n < parent->itemCount(); ++n) {
        auto* media = qobject_cast<MvMediaItem*>(parent->item(n));
        if (media && media->inputItem() && media->inputItem()->sourcePath() == source)
            return media;
    }
    return nullptr;
}

// Does for an item at any depth what editRow() does for a top row, with values from the caller.
// item must not be null.
void editItem(MvVideoModel* model, MvVideoModelItem* item, double brightness, int volume,
              int cropLeft)
{
    CIInput edited = *item->input();
    edited.flags = CI_FLAG_EFFECT | CI_FLAG_CROP;
    edited.effect.brightness = brightness;
    edited.effect.volume = volume;
    edited.crop = { cropLeft, 2, 320, 200 };
    MvCropHelper crop;
    item->updateInputData(&edited, &crop, nullptr);
    model->notifyIndexEditDataChanged(model->itemIndex(item, 0));
}

bool removeRow(MvVideoModel* model, MvVideoModelItem* item)
{
    // removeIndex() needs a variable for this argument, and its value is not used here. A null
    // item gives false, so the result of childWithSource() can be passed straight in.
    MvVideoModelItem* nextFocus = nullptr;
    return item && model->removeIndex(model->itemIndex(item, 0), nextFocus);
}

bool copyFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    // Without NoDotAndDotDot the recursion would enter the same folder again and again.
    const QFileInfoList entries = QDir(from).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString target = QDir(to).filePath(entry.fileName());
        // QFile::copy() refuses an existing target, so the destination must not hold these files
        // yet. The first failure stops the copy and leaves what was copied so far.
        if (entry.isDir() ? !copyFolder(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

// A copy of the test DVD of its own, so that a test can take it away.
bool addDvdRow(MvConverterWindow* window, const QString& folder, QString* path, QString* error)
{
    MvVideoModel* model = window->videoModel();
    const QString original = DvdFixtures::mainDisc();
    if (original.isEmpty())
        return fail(error, DvdFixtures::lastError());
    *path = QDir(folder).filePath(QStringLiteral("dvd"));
    if (!copyFolder(original, *path))
        return fail(error, QStringLiteral("the DVD cannot be copied"));
    // The closing slash ends up doubled in the source paths below: for /x/dvd/, title 2 is
    // udvd:/x/dvd//2. childWithSource() compares whole strings, so this form has to match the
    // loaded items exactly.
    const QString disc = *path + QLatin1Char('/');
    // Both settings are made before loadDisc() and are not put back here, so they outlast this
    // call.
    JoSettings::instance()->setApplicationParam(QStringLiteral("DVD/ShowModeSel"), false);
    JoSettings::instance()->setApplicationParam(QStringLiteral("DVD/DVDLoadingMode"), 2);
    if (!window->dvdController()->loadDisc(disc) || !model->getDVDItem())
        return fail(error, QStringLiteral("the DVD did not load"));
    MvVideoModelItem* dvd = model->getDVDItem();
    auto* title2 = qobject_cast<MvDVDTitleItem*>(
        childWithSource(dvd, QStringLiteral("udvd:%1/2").arg(disc)));
    MvVideoModelItem* title4 = childWithSource(dvd, QStringLiteral("udvd:%1/4").arg(disc));
    if (!title2 || !title4 || !title2->chapterContainer()
        || title2->chapterContainer()->itemCount() != 3)
        return fail(error, QStringLiteral("the DVD's titles are not as expected"));
    if (!removeRow(model, childWithSource(dvd, QStringLiteral("udvd:%1/1").arg(disc))))
        return fail(error, QStringLiteral("title 1 cannot be removed"));
    model->moveTop(model->itemIndex(title4, 0));

    editItem(model, title2, 21.0, 200, 4);
    // editItem() notified the model before these trim values were set, so a second notification
    // follows.
    title2->input()->trimStart = 1.5;
    title2->input()->trimLength = 6.0;
    model->notifyIndexEditDataChanged(model->itemIndex(title2, 0));
    if (!model->addItemOutput(model->itemIndex(title2, 0)) || title2->outputCount(false) != 2)
        return fail(error, QStringLiteral("no second output on title 2"));
    const QModelIndex mp3 = model->profileModel()->indexOfProfile(QStringLiteral("MP3 Audio"));
    title2->outputItem(1)->setProfileWithName(mp3, QStringLiteral("title 2 sound"));

    MvDVDChapterItemContainer* chapters = title2->chapterContainer();
    // Of the three chapters, the first stays as loaded, the second is unchecked and the third is
    // edited.
    model->uncheckIndex(model->itemIndex(chapters->item(1), 0));
    editItem(model, chapters->item(2), -8.0, 96, 0);
    return true;
}

// Returns the disc folder, or an empty string after a failure.
QString addBluRayRow(MvConverterWindow* window, const QString& folder, QString* error)
{
    MvVideoModel* model = window->videoModel();
    const QString root = QDir(folder).filePath(QStringLiteral("bluray"));
    if (!QDir().mkpath(root) || !BluRayTestDisc::write(root, error))
        return QString();
    window->bluRayController()->setMode(1);
    if (!window->bluRayController()->loadDisc(root) || !model->getBDItem()) {
        fail(error, QStringLiteral("the Blu-ray did not load"));
        return QString();
    }
    MvVideoModelItem* bd = model->getBDItem();
    MvVideoModelItem* longer = childWithSource(bd, QStringLiteral("ubd:%1/800").arg(root));
    auto* shorter = qobject_cast<MvMediaItem*>(
        childWithSource(bd, QStringLiteral("ubd:%1/10").arg(root)));
    if (!longer || !shorter) {
        fail(error, QStringLiteral("the Blu-ray's playlists are not as expected"));
        return QString();
    }
    // The German track of the long playlist.
    const AVFileMediaInfo& info = longer->input()->mediaInfo;
    int german = -1;
    // The loop ends at the reported count or the array's size, whichever is smaller. The track is
    // found by its id on the disc, but setAudioTrack() is given its streamId; -1 means that none
    // matched.
    for (int n = 0; n < info.audioStreamCount && n < AV_MAX_AUDIO_STREAMS; ++n) {
        if (info.audioStreams[n].discStreamId == 0x1101)
            german = info.audioStreams[n].streamId;
    }
    if (german < 0 || !longer->setAudioTrack(german)) {
        fail(error, QStringLiteral("the second audio track cannot be chosen"));
        return QString();
    }
    model->notifyIndexEditDataChanged(model->itemIndex(longer, 0));
    model->moveTop(model->itemIndex(shorter, 0));
    shorter->outputItem(0)->setData(QLatin1String(MvVideoModelItem::mvvideo_column_output),
                                    QStringLiteral("short playlist"), Qt::EditRole);
    return root;
}

bool addCueRow(MvConverterWindow* window, const QString& folder, QString* path, QString* error)
{
    MvVideoModel* model = window->videoModel();
    // The sheet is given the audio's bare name, so the copy has to be called album.flac and lie in
    // the same folder as the sheet.
    const QString audio = CueFixtures::copyTo(CueFixtures::threeTones(), folder,
                                              QStringLiteral("album.flac"));
    const QString sheet = CueFixtures::writeFile(folder, QStringLiteral("album.cue"),
                                                 CueFixtures::threeToneSheet(QStringLiteral("album.flac")));
    if (audio.isEmpty() || sheet.isEmpty())
        return fail(error, QStringLiteral("the sheet cannot be made"));
    *path = sheet;
    // Other rows may already be there, so the wait looks for one more than before, and the new row
    // is read at that index: with 12 rows present, the sheet is at index 12.
    const int before = model->rowCount();
    window->addFiles({ sheet });
    if (!QTest::qWaitFor([model, before] {
            return model->rowCount() == before + 1 && !QApplication::activeModalWidget();
        }, 60000))
        return fail(error, QStringLiteral("the sheet did not load"));
    MvVideoModelItem* cue = model->itemByModelIndex(model->index(before, 0));
    if (!cue || cue->itemType() != MvVideoModelItem::Type_CUEItem || cue->itemCount() != 3)
        return fail(error, QStringLiteral("the sheet's tracks are not as expected"));
    // Fetched before the removal, which moves the last track from place 2 to place 1.
    MvVideoModelItem* last = cue->item(2);
    if (!removeRow(model, cue->item(1)))
        return fail(error, QStringLiteral("the middle track cannot be removed"));
    editItem(model, cue->item(0), 0.0, 300, 0);
    model->uncheckIndex(model->itemIndex(last, 0));
    return true;
}

} // namespace

// Fills made as it goes and stops at the first failure. If the Blu-ray fails, made->bluray is
// empty and the cue sheet is not tried, but made->dvd and the DVD's row remain.
bool TaskListFixture::addDiscRows(MvConverterWindow* window, const QString& folder,
                                  DiscRows* made, QString* error)
{
    if (!QDir().mkpath(folder) || !addDvdRow(window, folder, &made->dvd, error))
        return false;
    made->bluray = addBluRayRow(window, folder, error);
    return !made->bluray.isEmpty() && addCueRow(window, folder, &made->sheet, error);
}
