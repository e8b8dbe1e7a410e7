// The model's whole-list operations over real items: applying a profile, effects and a
// watermark to every item, the deleted-profile fallback, the convertibility and plug-in checks
// and the conversion list with its prepared output paths.

#include "runnerfixtures.h"

#include "model/mvhardwaresupport.h"
#include "model/mvmediainputitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvmediaoutputitemcontainer.h"
#include "model/mvmergeditem.h"
#include "editing/mvtrimitem.h"
#include "editing/mvtrimmediaitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"
#include "model/mvwatermarkhelper.h"
#include "preview/mvdialogprompts.h"

#include "framework/joproductinfo.h"
#include "framework/joresourcemgr.h"
#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"
#include "engine/mediarecords.h"
#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"
#include "support/testmedia.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

using namespace RunnerFixtures;
using Item = MvVideoModelItem;

namespace {

// Puts a file at a path an output would take, so that the model meets a conflict there. QVERIFY
// inside a helper returns from the helper alone: when the open fails the test is marked failed,
// yet the calling test goes on.
void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // No explicit close is needed, since the QFile destructor flushes and closes it before the
    // caller reaches the model.
    file.write("already here");
}

// Turns a conversion list back into item pointers. Order and duplicates are kept, so one
// comparison with an expected list checks membership, sequence and count at once.
QList<Item*> itemsOf(const MvVideoModel& model, const QList<QModelIndex>& list)
{
    QList<Item*> items;
    for (const QModelIndex& index : list)
        items.append(model.itemByModelIndex(index));
    return items;
}

// Relies on the merged item being the newest entry of the root container. The cast gives null when
// something else is last, so call it directly after appendMergedItem and before a trim item is
// added.
MvMergedItem* lastMergedItem(MvVideoModel* model)
{
    MvVideoModelItemContainer* root = model->rootItem();
    return qobject_cast<MvMergedItem*>(root->item(root->itemCount() - 1));
}

// A trim item of the source with two one-second segments, at the end of the list.
MvTrimItem* addTrimItem(RunnerModel& runner, Item* source, bool merge)
{
    // The new trim item belongs to this function until appendTrimItem succeeds, which is why the
    // failure paths before that point delete it and return null.
    MvVideoModel* model = runner.model();
    auto* trim = new MvTrimItem(model);
    const QModelIndex profile = runner.profile(kMp4);
    if (!trim->initFromSource(source, merge, profile)) {
        delete trim;
        return nullptr;
    }
    for (int i = 0; i < 2; ++i) {
        auto* segment = new MvTrimMediaItem(model, trim);
        // Segment i runs from second i to second i + 1, so the two passes give 0 to 1 and 1 to 2.
        // The source therefore has to be at least two seconds long.
        if (!segment->initFromTrimItemPiece(trim, i, i + 1, profile)) {
            // This segment has not been appended yet, so deleting the trim item would not cover
            // it. Segments appended in earlier passes are left to the trim item.
            delete segment;
            delete trim;
            return nullptr;
        }
        trim->appendItem(segment);
    }
    if (!model->appendTrimItem(trim)) {
        delete trim;
        return nullptr;
    }
    return trim;
}

// Builds the record handed to applyEffect2All. The picture values differ from one another, so a
// mix-up between two fields shows in hasEffect; the volume is a parameter because it follows rules
// of its own.
CIInput effectRecord(int volume)
{
    CIInput record;
    // Zeroing first gives the fields not set below, the watermark file pointer among them, a
    // defined value instead of stack garbage.
    std::memset(&record, 0, sizeof record);
    record.effect.brightness = 30;
    record.effect.contrast = 20;
    record.effect.hue = 10;
    record.effect.saturation = 40;
    record.effect.deinterlace = 1;
    record.effect.volume = volume;
    return record;
}

// Checks the picture fields against the numbers in effectRecord; change both together. Volume is
// left out on purpose, as the test expects it to differ by kind of item. Exact comparison works
// because these small whole numbers have exact floating point forms.
bool hasEffect(const CIInput* record)
{
    return record->effect.brightness == 30 && record->effect.contrast == 20
        && record->effect.hue == 10 && record->effect.saturation == 40
        && record->effect.deinterlace == 1;
}

} // namespace

// Each test builds its own RunnerModel, so items and profiles do not carry over from one to the
// next. What is shared is process-wide: the settings folder, the zoom, the hardware answers and
// the product parameter, which init and cleanup put into a known state around every test and data
// row.
class TstRunnerList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Whole-list edits
    void applyProfileListsFailures();
    void applyProfileTakesTheSourceTuning();
    void applyEffect_data();
    void applyEffect();
    void applyWatermark();
    void profileRelatedRecords_data();
    void profileRelatedRecords();
    void deletedProfileFallsBackToDefault();

    // Checks before converting
    void canPerformConvert_data();
    void canPerformConvert();
    void convertibility();
    void plugIns_data();
    void plugIns();

    // The conversion list
    void conversionList();
    void nothingChecked();
    void cancelStopsTheList();
    void everyListAsksAgain();
    void outputFolder_data();
    void outputFolder();
    void partlyConvertedTrimItem();

private:
    // A member rather than a local in init, because the settings keep using the folder while a
    // test runs. It is removed when the test object is destroyed.
    QTemporaryDir m_storage;
};

// Runs once, before the first init. A failed check here stops the whole run, so a missing media
// file is reported by its own error text and not as a string of puzzling failures later.
void TstRunnerList::initTestCase()
{
    // The model's questions come up as the real dialogs, as they do in the window.
    static MvDialogPrompts prompts;
    // The prompts object is static because its address is handed over here and is needed by tests
    // that run long after this function has returned.
    MvPrompts::install(&prompts);
    QVERIFY(m_storage.isValid());
    QVERIFY2(!clip().isEmpty() && !audio().isEmpty() && !clip3s().isEmpty(),
             qPrintable(TestMedia::lastError()));
}

// Runs before each test and each data row. It must come before any RunnerModel is made, so that
// the model starts from this storage folder and these fixed answers.
void TstRunnerList::init()
{
    JoSettings::setStorageDir(m_storage.path());
    JoResourceMgr::setZoomDPIOverride(1.0);
    // Both hardware questions are answered with no, which keeps the results the same on machines
    // with different graphics hardware.
    MvHardwareSupport::setAnswers([] { return false; }, [] { return false; });
}

// Also runs after a failed test. Empty functions take the place of the lambdas from init, and the
// download address that plugIns sets on the shared product object is cleared so it cannot reach a
// later test.
void TstRunnerList::cleanup()
{
    MvHardwareSupport::setAnswers({}, {});
    JoProductInfo::instance()->setExtendParam(QStringLiteral("codecPlugInDownloadUrl"), QString());
}

// ---- Whole-list edits ---------------------------------------------------------------------

void TstRunnerList::applyProfileListsFailures()
{
    RunnerModel runner;
    RunnerVideoItem* video = runner.addFile(clip(), kMp4);
    RunnerVideoItem* sound = runner.addFile(audio(), kMp3);
    RunnerVideoItem* twoOutputs = runner.addFile(clip3s(), kMp4);
    RunnerVideoItem* soundTwice = runner.addFile(audio(), kMp3);
    QVERIFY(video && sound && twoOutputs && soundTwice);
    // With a second output each, these two items cover the case where the profile has to be set on
    // the outputs one by one: once where it fits, and once with sound, where it fits neither
    // output.
    twoOutputs->addOutputItem()->setProfileWithName(runner.profile(kMkv), QStringLiteral("b"));
    soundTwice->addOutputItem()->setProfileWithName(runner.profile(kMp3), QStringLiteral("c"));

    // Has to exist before the call, because it records the dialogs that come up while it is alive.
    DialogAnswers answers;
    const QModelIndex dv = runner.profile(kDv);
    // No source item is given, so the plain profile is applied without tuned values from another
    // item.
    runner.model()->applyProfile2All(dv, nullptr, nullptr);

    QCOMPARE(video->profileIndex(), dv);
    QCOMPARE(twoOutputs->outputItem(0)->profileIndex(), dv);
    QCOMPARE(twoOutputs->outputItem(1)->profileIndex(), dv);
    // DV needs pictures: the sounds keep their profiles and are listed, an output row under
    // its item's name. The video item with two outputs took the profile through them and is no
    // failure.
    QCOMPARE(sound->profileIndex(), runner.profile(kMp3));
    QCOMPARE(soundTwice->outputItem(0)->profileIndex(), runner.profile(kMp3));
    QCOMPARE(soundTwice->outputItem(1)->profileIndex(), runner.profile(kMp3));
    QCOMPARE(answers.shown.size(), 1);
    const DialogAnswers::Shown& shown = answers.shown.first();
    QCOMPARE(shown.className, QStringLiteral("MvFileCannotConvertDlg"));
    QCOMPARE(shown.title, QStringLiteral("Profile"));
    QCOMPARE(shown.text, QStringLiteral("Failed to set profile for the following file(s):"));
    // One row per failed output: the first sound gives one, the sound with two outputs gives two
    // under the same name, three in all. The order follows the list, and the reasons run parallel
    // to the names.
    QCOMPARE(shown.names, QStringList({ sound->name(), soundTwice->name(), soundTwice->name() }));
    QCOMPARE(shown.reasons.size(), 3);
    for (const QString& reason : shown.reasons)
        QVERIFY2(reason.contains(QLatin1String("DV Profile needs video stream")), qPrintable(reason));
}

void TstRunnerList::applyProfileTakesTheSourceTuning()
{
    RunnerModel runner;
    RunnerVideoItem* source = runner.addFile(clip(), kMp4);
    // Starts out as MKV, so the MP4 format name and extension checked below can come only from the
    // applied profile.
    RunnerVideoItem* other = runner.addFile(clip3s(), kMkv);
    QVERIFY(source && other);
    // The record is edited in place through the pointer, as if the user had tuned this item. The
    // item's profile index still points at the shipped profile.
    COOutput* tuned = source->output(0, false);
    tuned->width = 160;
    tuned->height = 120;
    tuned->videoParam = 700;

    DialogAnswers answers;
    // Passing the source makes the call take 160, 120 and 700 from its record on top of the
    // profile. The source already uses the applied profile, so its tuning belongs to it.
    runner.model()->applyProfile2All(runner.profile(kMp4), source, nullptr);
    QVERIFY(answers.shown.isEmpty());
    const COOutput* result = other->output(0, false);
    QCOMPARE(other->profileIndex(), runner.profile(kMp4));
    QCOMPARE(QByteArray(result->formatName), QByteArray("mp4"));
    QCOMPARE(result->width, 160);
    QCOMPARE(result->height, 120);
    QCOMPARE(result->videoParam, 700);
    QCOMPARE(other->outputItem(0)->extension(), QStringLiteral(".mp4"));
    // The shipped profile itself is left as it was.
    QCOMPARE(runner.profiles()->profileByModelIndex(runner.profile(kMp4))->width(), 0);

    // No profile at the index: nothing changes.
    runner.model()->applyProfile2All(QModelIndex(), nullptr, nullptr);
    // The invalid index must neither clear the profile nor raise an error, so the value from the
    // first call is still in place.
    QCOMPARE(other->profileIndex(), runner.profile(kMp4));
}

void TstRunnerList::applyEffect_data()
{
    QTest::addColumn<bool>("withVolume");
    QTest::newRow("with volume") << true;
    QTest::newRow("without volume") << false;
}

// Effects reach every record with pictures; the volume only first-level items with sound.
void TstRunnerList::applyEffect()
{
    QFETCH(bool, withVolume);
    RunnerModel runner;
    MvVideoModel* model = runner.model();
    RunnerVideoItem* video = runner.addFile(clip(), kMp4);
    RunnerVideoItem* sound = runner.addFile(audio(), kMp3);
    RunnerVideoItem* second = runner.addFile(clip3s(), kMp4);
    QVERIFY(video && sound && second);
    // Merging comes first and the merged item is fetched before the trim item goes to the end of
    // the list; the other way round, lastMergedItem would find the trim item and return null.
    QVERIFY(model->appendMergedItem({ runner.indexOf(video), runner.indexOf(second) }));
    MvMergedItem* merged = lastMergedItem(model);
    MvTrimItem* trim = addTrimItem(runner, second, false);
    QVERIFY(merged && trim);
    // Taken before the call and used as the untouched value for every record below, which relies
    // on all the items starting with the same volume.
    const int volume = video->input()->effect.volume;

    const CIInput record = effectRecord(128);
    model->applyEffect2All(&record, withVolume);

    QVERIFY(hasEffect(video->input()));
    QVERIFY(hasEffect(trim->sourceInput()));
    QVERIFY(hasEffect(trim->item(0)->input()));
    QVERIFY(hasEffect(merged->part(0)->input()));
    // The sound has no pictures, so it gets none of the picture effects, although the next checks
    // show that it does take the volume.
    QVERIFY(!hasEffect(sound->input()));
    // With volume, the video, the sound and the trim item's source go to 128, while the segment
    // and the merged part keep the old number. Without it, all five keep the old number even
    // though the record carries 128.
    QCOMPARE(video->input()->effect.volume, withVolume ? 128 : volume);
    QCOMPARE(sound->input()->effect.volume, withVolume ? 128 : volume);
    QCOMPARE(trim->sourceInput()->effect.volume, withVolume ? 128 : volume);
    QCOMPARE(trim->item(0)->input()->effect.volume, volume);
    QCOMPARE(merged->part(0)->input()->effect.volume, volume);

    // An item's own record handed in is left alone; a null record changes nothing.
    CIInput* own = video->input();
    // The argument is now also one of the targets. Brightness 5 differs from the 30 set before, so
    // finding 5 in the second item proves that the call copied from this record while leaving the
    // record itself intact.
    own->effect.brightness = 5;
    model->applyEffect2All(own, true);
    QCOMPARE(own->effect.brightness, 5.0);
    QCOMPARE(second->input()->effect.brightness, 5.0);
    // The null record must be tolerated, and the 5 from the previous call must survive it.
    model->applyEffect2All(nullptr, true);
    QCOMPARE(second->input()->effect.brightness, 5.0);
}

void TstRunnerList::applyWatermark()
{
    RunnerModel runner;
    MvVideoModel* model = runner.model();
    RunnerVideoItem* video = runner.addFile(clip(), kMp4);
    RunnerVideoItem* sound = runner.addFile(audio(), kMp3);
    QVERIFY(video && sound);
    QTemporaryDir folder;
    // The picture is a real file on disk inside a temporary folder, which has to outlive the calls
    // that place it.
    const QString picture = folder.filePath(QStringLiteral("mark.png"));
    QImage mark(32, 32, QImage::Format_ARGB32);
    mark.fill(QColor(255, 0, 0));
    QVERIFY(mark.save(picture));

    CIInput record;
    std::memset(&record, 0, sizeof record);
    record.waterMark.transparency = 30;
    MvWatermarkHelper helper;
    // The placement is given as fractions of the frame, so one helper can serve items of different
    // sizes. With textMode off the mark comes from the picture file.
    helper.enabled = true;
    helper.textMode = false;
    helper.pictureFile = picture;
    helper.relativeLeft = 0.5;
    helper.relativeTop = 0.5;
    helper.relativeWidth = 0.25;
    helper.relativeHeight = 0.25;

    // Without a helper there is no picture and no placement, so the item must be left without a
    // mark.
    model->applyWatermark2All(&record, nullptr);
    QVERIFY(!video->input()->waterMark.file);
    model->applyWatermark2All(&record, &helper);
    // Placed for the output frame, which keeps the source's 320x240.
    const AVWaterMark placed = video->input()->waterMark;
    QVERIFY(placed.file);
    QCOMPARE(QString::fromUtf8(placed.file), picture);
    // The fractions are taken of 320x240: left 0.5 * 320 = 160, top 0.5 * 240 = 120, width 0.25 *
    // 320 = 80, height 0.25 * 240 = 60.
    QCOMPARE(QRect(placed.left, placed.top, placed.width, placed.height), QRect(160, 120, 80, 60));
    // The transparency comes from the record and the position from the helper, so both arguments
    // end up in the item's mark.
    QCOMPARE(placed.transparency, 30);
    QVERIFY(!sound->input()->waterMark.file);
}

// The answer is yes where an item stands for exactly one output. Two outputs, an unmerged trim
// item, the output container and a null item leave no single pair of records to return.
void TstRunnerList::profileRelatedRecords_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("expected");
    QTest::newRow("video item") << "video" << true;
    QTest::newRow("two outputs") << "two outputs" << false;
    QTest::newRow("merged item") << "merged" << true;
    QTest::newRow("merged trim item") << "merged trim" << true;
    QTest::newRow("trim item not merged") << "trim" << false;
    QTest::newRow("output container") << "container" << false;
    QTest::newRow("no item") << "none" << false;
}

// Builds the wanted kind of item, notes which records should come back and compares addresses. The
// expected pointers count in the rows that succeed; in the others just the return value is
// checked.
void TstRunnerList::profileRelatedRecords()
{
    QFETCH(QString, kind);
    QFETCH(bool, expected);
    RunnerModel runner;
    MvVideoModel* model = runner.model();
    RunnerVideoItem* video = runner.addFile(clip(), kMp4);
    RunnerVideoItem* second = runner.addFile(clip3s(), kMp4);
    QVERIFY(video && second);

    Item* item = nullptr;
    const CIInput* expectedInput = nullptr;
    const COOutput* expectedOutput = nullptr;
    if (kind == QLatin1String("video")) {
        item = video;
        expectedInput = video->input();
    } else if (kind == QLatin1String("two outputs") || kind == QLatin1String("container")) {
        // The second output makes the choice of an output record ambiguous. The container row
        // needs the same set-up but asks about the node that holds the outputs instead of the
        // video item.
        video->addOutputItem()->setProfileWithName(runner.profile(kMkv), QStringLiteral("x"));
        item = kind == QLatin1String("container") ? static_cast<Item*>(video->outputContainer())
                                                  : video;
    } else if (kind == QLatin1String("merged")) {
        // The second file is merged ahead of the first on purpose: part 0 is then not the first
        // item of the list, so a lookup in list order would return the wrong record.
        QVERIFY(model->appendMergedItem({ runner.indexOf(second), runner.indexOf(video) }));
        MvMergedItem* merged = lastMergedItem(model);
        item = merged;
        expectedInput = merged->part(0)->input();
    } else if (kind == QLatin1String("merged trim") || kind == QLatin1String("trim")) {
        // The merge flag is the sole difference between the two trim rows, and it alone turns the
        // answer from yes to no.
        MvTrimItem* trim = addTrimItem(runner, video, kind == QLatin1String("merged trim"));
        QVERIFY(trim);
        item = trim;
        expectedInput = trim->item(0)->input();
    }
    // The item is null in the row without one, and in the other refused rows there is no single
    // output to expect.
    if (item && expected)
        expectedOutput = item->output(0, false);

    CIInput* input = nullptr;
    COOutput* output = nullptr;
    QCOMPARE(model->getProfileRelatedInputOutput(item, input, output), expected);
    if (expected) {
        QVERIFY(input && output);
        // Pointers are compared, not contents: callers must get the item's own records, so that
        // what they change through them takes effect on the item.
        QCOMPARE(input, expectedInput);
        QCOMPARE(output, expectedOutput);
    }
}

void TstRunnerList::deletedProfileFallsBackToDefault()
{
    RunnerModel runner;
    MvProfileModel* profiles = runner.profiles();
    // A user profile derived from MKV, so outputs that use it end in .mkv and the later change to
    // .mp4 is visible.
    const QModelIndex own = runner.addProfileWithCodec(kMkv, QStringLiteral("My MKV"),
                                                       QStringLiteral("libx264"));
    QVERIFY(own.isValid());
    RunnerVideoItem* first = runner.addFile(clip(), kMp4);
    RunnerVideoItem* second = runner.addFile(clip3s(), kMp4);
    // Uses the shipped MKV profile that the user profile was made from. It must not change when
    // the copy is deleted.
    RunnerVideoItem* keeps = runner.addFile(clip(), kMkv);
    RunnerVideoItem* twoOutputs = runner.addFile(audio(), kMp3);
    QVERIFY(first && second && keeps && twoOutputs);
    QString message;
    QVERIFY(first->setProfileIndex(own, nullptr, false, true, message));
    QVERIFY(second->setProfileIndex(own, nullptr, false, true, message));
    // Here the first output keeps MP3 and only the second uses the user profile, which shows that
    // the fallback works per output and not per item.
    twoOutputs->addOutputItem()->setProfileWithName(own, QStringLiteral("sound"));

    QCOMPARE(first->outputItem(0)->extension(), QStringLiteral(".mkv"));
    // Deleting is the whole trigger. No call to the video model follows, so the model has to react
    // to the profile model by itself.
    QVERIFY(profiles->deleteUserProfile(own));

    // Fetched after the deletion, so that the index belongs to the profile list as it now stands.
    const QModelIndex fallback = profiles->defaultIndex();
    QCOMPARE(first->profileIndex(), fallback);
    QCOMPARE(second->profileIndex(), fallback);
    QCOMPARE(twoOutputs->outputItem(1)->profileIndex(), fallback);
    QCOMPARE(twoOutputs->outputItem(0)->profileIndex(), runner.profile(kMp3));
    QCOMPARE(keeps->profileIndex(), runner.profile(kMkv));
    // The outputs follow the new profile.
    QCOMPARE(first->outputItem(0)->extension(), QStringLiteral(".mp4"));
    QCOMPARE(QByteArray(first->output(0, false)->formatName), QByteArray("mp4"));
    QCOMPARE(QByteArray(twoOutputs->output(1, false)->formatName), QByteArray("mp4"));
}

// ---- Checks before converting -------------------------------------------------------------

void TstRunnerList::canPerformConvert_data()
{
    // A single checked output anywhere is enough for a yes; a no needs everything unchecked.
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("expected");
    QTest::newRow("everything") << "all" << true;
    QTest::newRow("nothing") << "none" << false;
    QTest::newRow("one output of two") << "one output" << true;
    QTest::newRow("first item only") << "first" << true;
}

void TstRunnerList::canPerformConvert()
{
    QFETCH(QString, checked);
    QFETCH(bool, expected);
    RunnerModel runner;
    MvVideoModel* model = runner.model();
    RunnerVideoItem* first = runner.addFile(clip(), kMp4);
    RunnerVideoItem* twoOutputs = runner.addFile(clip3s(), kMp4);
    QVERIFY(first && twoOutputs);
    MvMediaOutputItem* extra = twoOutputs->addOutputItem();
    extra->setProfileWithName(runner.profile(kMkv), QStringLiteral("extra"));

    // The row with everything checked depends on new items and outputs starting out checked. The
    // other rows clear all first and then set one mark.
    if (checked != QLatin1String("all"))
        model->uncheckAll();
    if (checked == QLatin1String("one output"))
        extra->setCheckState(Qt::Checked);
    else if (checked == QLatin1String("first"))
        first->setCheckState(Qt::Checked);
    QCOMPARE(model->canPerformConvert(), expected);
}

void TstRunnerList::convertibility()
{
    RunnerModel runner;
    MvVideoModel* model = runner.model();
    RunnerVideoItem* good = runner.addFile(clip(), kMp4);
    RunnerVideoItem* soundAsDv = runner.addFile(audio(), kDv);
    // The name matches no profile. The item is still added, which gives a checked entry with an
    // empty profile.
    RunnerVideoItem* noProfile = runner.addFile(clip3s(), QStringLiteral("no such profile"));
    // Has the same fault as soundAsDv. Once unchecked it must be missing from the dialog, as the
    // check looks at checked items only.
    RunnerVideoItem* uncheckedBad = runner.addFile(audio(), kDv);
    QVERIFY(good && soundAsDv && noProfile && uncheckedBad);
    uncheckedBad->setCheckState(Qt::Unchecked);

    {
        // The inner block ends this recorder before the next one is made, so the second half
        // starts with an empty record of its own.
        DialogAnswers answers;
        QVERIFY(!model->isAllItemsConvertable(nullptr));
        QCOMPARE(answers.shown.size(), 1);
        const DialogAnswers::Shown& shown = answers.shown.first();
        QCOMPARE(shown.className, QStringLiteral("MvFileCannotConvertDlg"));
        QCOMPARE(shown.title, QStringLiteral("Conversion"));
        QCOMPARE(shown.text,
                 QStringLiteral("Could not perform conversion for the following file(s):"));
        QCOMPARE(shown.names, QStringList({ soundAsDv->name(), noProfile->name() }));
        QCOMPARE(shown.reasons.size(), 2);
        // Compared in full, with the item's name filled in, so any change to the wording in the
        // model has to be made here as well.
        QCOMPARE(shown.reasons.at(0),
                 QStringLiteral("The file \"%1\" doesn't have video stream, DV Profile needs "
                                "video stream exsiting, so it can't be converted.")
                     .arg(soundAsDv->name()));
        QCOMPARE(shown.reasons.at(1), QStringLiteral("Output profile is empty."));
    }

    // With both faulty items unchecked the good one is all that remains, and the check passes
    // without a dialog.
    soundAsDv->setCheckState(Qt::Unchecked);
    noProfile->setCheckState(Qt::Unchecked);
    DialogAnswers answers;
    QVERIFY(model->isAllItemsConvertable(nullptr));
    QVERIFY(answers.shown.isEmpty());
}

void TstRunnerList::plugIns_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("expected");
    // NoButton marks the rows in which no question is expected; plugIns then queues no answer.
    const int none = int(QDialogButtonBox::NoButton);
    // qtv_prores_ and qtv_dv are made by encoders of this machine; qtv_aic by none.
    QTest::newRow("present codec") << "qtv_prores_422" << true << none << false << true;
    QTest::newRow("present dv") << "qtv_dv" << true << none << false << true;
    QTest::newRow("missing, yes") << "qtv_aic" << true << int(QDialogButtonBox::Yes) << true << true;
    QTest::newRow("missing, no") << "qtv_aic" << true << int(QDialogButtonBox::No) << true << false;
    // Closing the question with Escape yields Cancel, which has to count as a refusal just as No
    // does.
    QTest::newRow("missing, escape") << "qtv_aic" << true << int(QDialogButtonBox::Cancel) << true
                                     << false;
    // A missing codec does not matter while the item is unchecked, so nothing is asked and the
    // check passes.
    QTest::newRow("missing, unchecked") << "qtv_aic" << false << none << false << true;
    QTest::newRow("not of the group") << "libx264" << true << none << false << true;
}

void TstRunnerList::plugIns()
{
    QFETCH(QString, codec);
    QFETCH(bool, checked);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, expected);
    RunnerModel runner;
    RunnerVideoItem* plain = runner.addFile(clip(), kMp4);
    RunnerVideoItem* item = runner.addFile(clip3s(), kMp4);
    QVERIFY(plain && item);
    // The check reads the output record as the profile filled it.
    copyRecordString(item->output(0, false)->videoCodecName, codec.toLatin1());
    if (!checked)
        item->setCheckState(Qt::Unchecked);
    // The address appears as a link in the question's text. It sits in a process-wide object,
    // which is why cleanup empties it.
    JoProductInfo::instance()->setExtendParam(QStringLiteral("codecPlugInDownloadUrl"),
                                              QStringLiteral("https://example.invalid/codecs"));

    // Must be in place before the check runs: it takes the question, gives the queued button and
    // keeps the request for the comparisons below.
    JoScriptedMessageAnswerer answerer;
    if (answer != int(QDialogButtonBox::NoButton))
        answerer.enqueue(QDialogButtonBox::StandardButton(answer));
    QCOMPARE(runner.model()->isAllPlugInsCheckOK(nullptr), expected);
    // Counts the questions as well as the result, since a yes could come either from a codec that
    // is present or from the user's consent.
    QCOMPARE(answerer.count(), asked ? 1 : 0);
    // Without a question there is no last request to look at.
    if (!asked)
        return;
    const JoMessageBoxRequest request = answerer.last();
    QCOMPARE(request.kind, JoMessageBoxRequest::Question);
    QCOMPARE(request.title, QStringLiteral("Conversion"));
    QCOMPARE(request.buttons, QDialogButtonBox::Yes | QDialogButtonBox::No);
    // Enter alone must not start a conversion that lacks a codec, so No is the default. Cancel is
    // no visible button; it is what Escape reports.
    QCOMPARE(request.defaultButton, QDialogButtonBox::No);
    QCOMPARE(request.escapeButton, QDialogButtonBox::Cancel);
    QVERIFY(request.text.startsWith(
        QLatin1String("The selected profile in the group of Final Cut Pro requires FCP 6")));
    QVERIFY(request.text.contains(QLatin1String("href=\"https://example.invalid/codecs\"")));
    QVERIFY(request.text.endsWith(QLatin1String("<br />Are you sure to continue converting?")));
}

// ---- The conversion list ------------------------------------------------------------------

// The list holds every checked item in tree order; an item with several outputs comes first
// and then its checked outputs. Each listed output's record names its file in the folder.
void TstRunnerList::conversionList()
{
    RunnerModel runner;
    MvVideoModel* model = runner.model();
    RunnerVideoItem* video = runner.addFile(clip(), kMp4);
    RunnerVideoItem* sound = runner.addFile(audio(), kMp3);
    RunnerVideoItem* twoOutputs = runner.addFile(clip3s(), kMp4);
    RunnerVideoItem* unchecked = runner.addFile(clip(), kMp4);
    QVERIFY(video && sound && twoOutputs && unchecked);
    MvMediaOutputItem* extra = twoOutputs->addOutputItem();
    // The second output gets the item's own name, so both outputs share a base name and differ in
    // extension alone. The .mp4 and .mkv paths therefore do not collide.
    extra->setProfileWithName(runner.profile(kMkv), twoOutputs->name());
    unchecked->setCheckState(Qt::Unchecked);
    QTemporaryDir folder;

    QList<QModelIndex> list;
    // Starting from 0.5 and not from zero shows that the call adds to the caller's total and does
    // not overwrite it.
    double total = 0.5;
    DialogAnswers answers;
    QVERIFY(model->createConvertItemList(list, total, nullptr, folder.path()));
    QVERIFY(answers.shown.isEmpty());
    // Items with one output stand for it themselves. The item with two outputs appears ahead of
    // both, giving five entries for four outputs, and the unchecked item is absent.
    const QList<Item*> expected{ video, sound, twoOutputs, twoOutputs->outputItem(0), extra };
    QCOMPARE(itemsOf(*model, list), expected);
    // The time of the item with two outputs counts twice, once for each output to be made; its own
    // entry in the list adds nothing further.
    const double lengths = video->calcConvertTime() + sound->calcConvertTime()
        + 2 * twoOutputs->calcConvertTime();
    QCOMPARE(total, 0.5 + lengths);
    // Guards against lengths that agree with each other but are wrong, such as all zero. The
    // tolerance allows for media whose length is not an exact number of seconds.
    QVERIFY2(qAbs(lengths - 10.0) < 0.2, qPrintable(QString::number(lengths)));

    const QDir dir(folder.path());
    QCOMPARE(outputPath(video->output(0, true)), dir.filePath(video->name() + ".mp4"));
    QCOMPARE(outputPath(sound->output(0, true)), dir.filePath(sound->name() + ".mp3"));
    QCOMPARE(outputPath(twoOutputs->output(0, true)), dir.filePath(twoOutputs->name() + ".mp4"));
    QCOMPARE(outputPath(twoOutputs->output(1, true)), dir.filePath(twoOutputs->name() + ".mkv"));
    // An output that is not listed gets no path, so its record stays empty.
    QVERIFY(outputPath(unchecked->output(0, false)).isEmpty());
}

// An empty list still counts as success. The empty folder does no harm here, whereas outputFolder
// expects the same value to fail once an item is checked.
void TstRunnerList::nothingChecked()
{
    RunnerModel runner;
    QVERIFY(runner.addFile(clip(), kMp4));
    runner.model()->uncheckAll();
    QList<QModelIndex> list;
    double total = 7.5;
    DialogAnswers answers;
    QVERIFY(runner.model()->createConvertItemList(list, total, nullptr, QString()));
    QVERIFY(list.isEmpty());
    // Unchanged from the start value, so an empty run neither resets nor adds to the total.
    QCOMPARE(total, 7.5);
    QVERIFY(answers.shown.isEmpty());
}

void TstRunnerList::cancelStopsTheList()
{
    RunnerModel runner;
    RunnerVideoItem* first = runner.addFile(clip(), kMp4);
    RunnerVideoItem* second = runner.addFile(clip3s(), kMp4);
    QVERIFY(first && second);
    QTemporaryDir folder;
    const QDir dir(folder.path());
    // Both target files exist beforehand, so each item in turn raises the overwrite question.
    touch(dir.filePath(first->name() + ".mp4"));
    touch(dir.filePath(second->name() + ".mp4"));

    QList<QModelIndex> list;
    double total = 0.0;
    // Answers are used in order: Yes for the first file, Cancel for the second.
    DialogAnswers answers({ int(QDialogButtonBox::Yes), int(QDialogButtonBox::Cancel) });
    QVERIFY(!runner.model()->createConvertItemList(list, total, nullptr, folder.path()));
    // After a cancel the list still holds what was accepted before it, so callers have to go by
    // the return value and not by the list being empty.
    QCOMPARE(itemsOf(*runner.model(), list), QList<Item*>{ first });
    // The plain Yes covers one file alone, which is why the second question still appears.
    QCOMPARE(answers.shown.size(), 2);
    QVERIFY(answers.shown.at(1).text.contains(second->name()));
}

// A "for all" answer holds for one batch only.
void TstRunnerList::everyListAsksAgain()
{
    RunnerModel runner;
    RunnerVideoItem* item = runner.addFile(clip(), kMp4);
    QVERIFY(item);
    QTemporaryDir folder;
    const QString existing = QDir(folder.path()).filePath(item->name() + ".mp4");
    touch(existing);
    // Simulates a "for all" answer left over from an earlier batch. If it were still honoured
    // below, no question would be asked.
    runner.model()->setGlobalOutputConflictMethod(true, true);

    QList<QModelIndex> list;
    double total = 0.0;
    DialogAnswers answers({ int(QDialogButtonBox::No) });
    QVERIFY(runner.model()->createConvertItemList(list, total, nullptr, folder.path()));
    QCOMPARE(answers.shown.size(), 1);
    QCOMPARE(answers.shown.first().className, QStringLiteral("MvConvertFileOverwriteDlg"));
    // No means that the existing file is kept and the new output moves aside: "(1)" goes between
    // the base name and the extension.
    QCOMPARE(outputPath(item->output(0, true)),
             QDir(folder.path()).filePath(item->name() + "(1).mp4"));
    // Only the returned false matters: after the list is made, no answer for all files is in
    // force.
    bool replace = true;
    QVERIFY(!runner.model()->useGlobalOutputConflictMethod(replace));
}

void TstRunnerList::outputFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("usable");
    QTest::newRow("empty") << QString() << false;
    // Neither of the two levels exists, so the call has to create the whole path and not just the
    // last folder.
    QTest::newRow("missing") << "missing/deeper" << true;
    QTest::newRow("a file") << "plain-file" << false;
}

void TstRunnerList::outputFolder()
{
    QFETCH(QString, folder);
    QFETCH(bool, usable);
    RunnerModel runner;
    RunnerVideoItem* item = runner.addFile(clip(), kMp4);
    QVERIFY(item);
    QTemporaryDir base;
    touch(QDir(base.path()).filePath(QStringLiteral("plain-file")));
    // The empty row must pass a truly empty string. Joining an empty name to the base would give
    // the base folder itself, which exists and would be accepted.
    const QString path = folder.isEmpty() ? QString() : QDir(base.path()).filePath(folder);

    QList<QModelIndex> list;
    double total = 0.0;
    JoScriptedMessageAnswerer answerer;
    QCOMPARE(runner.model()->createConvertItemList(list, total, nullptr, path), usable);
    // A folder that cannot be used is reported in exactly one message, and a folder that had to be
    // created in none.
    QCOMPARE(answerer.count(), usable ? 0 : 1);
    if (usable) {
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(list.size(), 1);
        return;
    }
    QVERIFY(list.isEmpty());
    QCOMPARE(answerer.last().kind, JoMessageBoxRequest::Critical);
    // The failure comes before paths are prepared, so the output record must not name a file.
    QVERIFY(outputPath(item->output(0, true)).isEmpty());
}

// A trim item that is not merged is converted through its segments, one output each; a merged
// one is converted itself, into its single output.
void TstRunnerList::partlyConvertedTrimItem()
{
    RunnerModel runner;
    RunnerVideoItem* source = runner.addFile(clip(), kMp4);
    QVERIFY(source);
    MvTrimItem* segments = addTrimItem(runner, source, false);
    MvTrimItem* merged = addTrimItem(runner, source, true);
    QVERIFY(segments && merged);
    // The source is taken out so that whatever is listed or added to the total comes from the two
    // trim items.
    source->setCheckState(Qt::Unchecked);
    segments->item(1)->setCheckState(Qt::Unchecked);
    // One checked segment of two leaves the trim item half checked. Such an item must not be
    // skipped, because its checked segment is still to be converted.
    QCOMPARE(segments->checkState(), Qt::PartiallyChecked);

    QTemporaryDir folder;
    QList<QModelIndex> list;
    double total = 0.0;
    DialogAnswers answers;
    QVERIFY(runner.model()->createConvertItemList(list, total, nullptr, folder.path()));
    // The unmerged trim item is not listed itself, unlike a video item with several outputs; its
    // checked segment stands in the list directly.
    QCOMPARE(itemsOf(*runner.model(), list), QList<Item*>({ segments->item(0), merged }));
    // One segment of one second from the first trim item, plus both one-second segments of the
    // merged one.
    QCOMPARE(total, 1.0 + 2.0);
    QVERIFY(!outputPath(merged->output(0, true)).isEmpty());
    QVERIFY(!outputPath(segments->item(0)->output(0, true)).isEmpty());
}

// Supplies main with a QApplication, which the dialogs need. The moc include after it is required
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TstRunnerList)
#include "tst_runner_list.moc"
