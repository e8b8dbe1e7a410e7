/*
 * Drives the video list model through real items, profiles and short media files, and checks how
 * outputs are named, checked against profiles, prepared for conversion and shown as rows. Each
 * test builds a model with newModel, fills it with addItem, acts on an item or its outputs, and
 * compares names, records, messages or signals. The profile model, the thumbnail provider and one
 * probed description are shared by the tests, while the models are thrown away in cleanup.
 * Questions the code would put to a user are caught by scripted answerers that live for the length
 * of one test. Two of the name tests and the row test make seeded random edits and compare the
 * model with a slower or simpler reckoning of the same thing.
 */
#include "itemsfixtures.h"
#include "itemsunmodelledcontainer.h"

#include "editing/mvtrimitem.h"
#include "editing/mvtrimmediaitem.h"
#include "model/mvhardwaresupport.h"
#include "model/mvmediainputitem.h"
#include "model/mvmediaitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvmediaoutputitemcontainer.h"
#include "model/mvmergeditem.h"
#include "model/mvoutputnameindex.h"
#include "model/mvoutputnametemplate.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"
#include "model/mvwatermarkhelper.h"
#include "preview/mvdialogprompts.h"

#include "framework/jodialogbase.h"
#include "framework/joproductinfo.h"
#include "framework/joresourcemgr.h"
#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"
#include "engine/mediarecords.h"
#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"
#include "support/scriptedprompts.h"
#include "support/solidthumbnailprovider.h"
#include "support/testmedia.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstring>
#include <memory>

using Item = MvVideoModelItem;

// Lets a Fields value travel inside a QVariant, which addColumn and QFETCH need for the "fields"
// column of namePatternFields. It has to stand at global scope, outside the unnamed namespace
// below.
Q_DECLARE_METATYPE(MvOutputNameTemplate::Fields)

namespace {

// newModel hands this over without a length, so the closing nullptr marks the end. Tests look a
// column up with keyColumn rather than by number, so most of them do not depend on the order here.
const char* const kColumns[] = {
    Item::mvvideo_column_name, Item::mvvideo_column_profile, Item::mvvideo_column_output,
    nullptr
};

// These texts are lookup keys for indexOfProfile and must match the profile names letter by
// letter. Some also turn up in expected file names, for instance "late-MP4 Video (H.264 +
// AAC).mp4" in namePatternRenamesUneditedOutputs.
const QString kMp4 = QStringLiteral("MP4 Video (H.264 + AAC)");
const QString kMkv = QStringLiteral("MKV Video (H.264 + AAC)");
const QString kAvi = QStringLiteral("AVI Video (MPEG-4 + MP3)");
const QString kMp3 = QStringLiteral("MP3 Audio");
const QString kPsp = QStringLiteral("PSP Video (MP4)");
const QString kPspAvc = QStringLiteral("PSP AVC Video (MP4)");
const QString kDv = QStringLiteral("DV PAL (720x576, 25 fps)");
const QString kPhone = QStringLiteral("Phone 720p (MP4)");
// This profile and the two after it do not come with the profile model: initTestCase derives them
// from kMp4 and adds them. Looking them up before that finds nothing.
const QString kSixChannels = QStringLiteral("Six Channels");
const QString kOneChannel = QStringLiteral("One Channel");
const QString kBareOptions = QStringLiteral("Bare Options");

// Gives a parent index a short label for the event texts of SignalLog, so that a test can tell a
// row under the root from one under an item or under its output container.
QString parentName(const MvVideoModel& model, const QModelIndex& parent)
{
    // A parent for which the model has no item is taken to be the root, which is how top-level
    // rows are labelled.
    MvVideoModelItem* item = model.itemByModelIndex(parent);
    if (!item)
        return QStringLiteral("root");
    // The container gets a fixed label, since with several items in a tree its own name would not
    // add anything to the events.
    if (item->itemType() == Item::Type_MediaOutputItemContainer)
        return QStringLiteral("Outputs");
    return item->name();
}

// Row signals as "<what> <parent> <first> <last>", and changed rows as "changed <name>".
class SignalLog
{
public:
    // Subscribes to the model at once, so the log holds what happens after its construction; tests
    // add their first item before creating it. The model is captured by reference and must outlive
    // the log.
    explicit SignalLog(MvVideoModel& model)
    {
        // Makes one slot per signal with its word bound in. The inner lambda copies the pointer in
        // what, which is fine because the callers pass string literals.
        auto rows = [this, &model](const char* what) {
            return [this, &model, what](const QModelIndex& parent, int first, int last) {
                m_events.append(QStringLiteral("%1 %2 %3 %4")
                                    .arg(QLatin1String(what), parentName(model, parent))
                                    .arg(first)
                                    .arg(last));
            };
        };
        // The signal sent before the insertion carries the rows the new items will take. A third
        // output under a container of two is therefore logged as "inserting Outputs 2 2".
        QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, &m_context, rows("inserting"));
        // Logged before the rows go, while the parent can still be asked for its name and the row
        // numbers are those of the old order.
        QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, &m_context, rows("removing"));
        // This goes into the same list as the row signals, so the order of the entries is the
        // order of the signals. Adding a second output must give the insertion first and "changed
        // clip" after it.
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &m_context,
                         [this, &model](const QModelIndex& first, const QModelIndex& last) {
                             // Counts a change only when it spans the row from the first column to
                             // the last; a change of one cell, such as a new output name, leaves
                             // no entry. The entry names the first row of the range.
                             if (first.column() == 0 && last.column() == model.columnCount() - 1)
                                 m_events.append(QStringLiteral("changed ")
                                                 + model.itemByModelIndex(first)->name());
                         });
    }

    // Hands out the events and leaves the list empty, so each comparison sees just what happened
    // since the previous call. Tests also call it for its effect alone, to drop events they do not
    // care about.
    QStringList take() { return std::exchange(m_events, {}); }

private:
    // The context object of the connections. Its destruction ends them, so the lambdas, which hold
    // a pointer to this log, are not called once the log is gone.
    QObject m_context;
    QStringList m_events;
};

// Answers the overwrite question through the dialog base, recording what it was asked.
class OverwriteAnswers
{
public:
    // The answers are button values, used up from the front, one for each dialog. Installing
    // happens here and undoing in the destructor, so the object belongs on the stack of the test
    // it serves.
    explicit OverwriteAnswers(QList<int> answers)
        : m_answers(std::move(answers))
    {
        // The lambda keeps a pointer to this object, which must therefore stay where it was built.
        // The answerer it displaces is remembered, so a second instance can be nested inside the
        // first, as in renamingTwiceKeepsCounting.
        m_previous = JoDialogBase::setExecAnswerer([this](JoDialogBase* dialog, int* result) {
            // The question is read from the dialog itself, by the object name of its label; a
            // dialog without such a label is still recorded, with an empty text.
            auto* label = dialog->findChild<QLabel*>(QStringLiteral("labelMessage"));
            // Recorded before the answer is taken, so a question for which no answer is left also
            // shows up. In that case the answer is Cancel: an unexpected question stops the
            // preparation and fails the test instead of passing unnoticed.
            questions.append(label ? label->text() : QString());
            *result = m_answers.isEmpty() ? int(QDialogButtonBox::Cancel) : m_answers.takeFirst();
            // Reports the dialog as answered, whatever dialog it is; there is no test of its kind
            // here.
            return true;
        });
    }
    // Puts back the answerer found at construction. Nested instances must go in reverse order of
    // creation, which scopes guarantee for locals.
    ~OverwriteAnswers() { JoDialogBase::setExecAnswerer(m_previous); }

    // Left public so that tests can compare the number and the exact wording of the questions.
    QStringList questions;

private:
    // The answers still to be given; an empty list at the start means the test expects no question
    // at all.
    QList<int> m_answers;
    JoDialogBase::ExecAnswerer m_previous;
};

// Puts a small file in the way of an output, so that the preparation meets a conflict. An existing
// file is truncated.
void touch(const QString& path)
{
    QFile file(path);
    // In a helper this check marks the test as failed but returns only from the helper, so the
    // calling test still runs on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("existing");
}

} // namespace

// The private slots are run by Qt Test in the order they are declared. A slot with the suffix
// _data fills the table for the slot of the same name, which then runs once per row, with init and
// cleanup around every row.
class TstItemsOutputs : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, and cleanupTestCase once after the last; init and cleanup
    // wrap each test in between.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // Output names
    void namesRunOverTheWholeTree();
    void freedNumberIsTakenFirst();
    void twoOutputsOfOneFile();
    void baseNamesThroughSetData();
    void strippedNames_data();
    void strippedNames();
    void renameIfNotEditedLeavesTypedNames();
    void copyFrom();
    void indexAnswersAsTheTreeDoes();
    void indexAnswersAsTheTreeDoesForEveryKind();
    void otherKindsAreIndexed();
    void unmodelledKindsAskTheTree();
    void namesOffTheModelThread();
    void namePatternFields_data();
    void namePatternFields();
    void unusablePatterns_data();
    void unusablePatterns();
    void namePatternRenamesUneditedOutputs();
    void namePatternTakesFilesOwnTags_data();
    void namePatternTakesFilesOwnTags();

    // Profile checks
    void profileChecks_data();
    void profileChecks();
    void surroundTrackSelection();
    void surroundTrackSelectionWithExtras();
    void refusedProfileChangesNothing();
    void watermarkFollowsOutputSize();

    // Conversion preparation
    void withoutProfile();
    void questionsGoThroughThePrompts_data();
    void questionsGoThroughThePrompts();
    void withoutPromptsNothingIsReplaced();
    void listQuestionsGoThroughThePrompts();
    void freePath();
    void conflictAnswers_data();
    void conflictAnswers();
    void realDialogAnswersTheConflict();
    void renamingTwiceKeepsCounting();
    void answersForAllAskOnce_data();
    void answersForAllAskOnce();
    void outputOntoSourceIsRenamed();
    void renamingSkipsNamesOfOtherOutputs();
    void tooLongPathIsRefused();
    void hardwareOptions_data();
    void hardwareOptions();
    void mediaItemPreparesOnlyASingleOutput();

    // The output container
    void containerRowsFollowOutputs();
    void movesKeepTheContainerRow();
    void containerColumns();
    void longListRowsStayRight();

private:
    // Returns a model owned by m_models. The pointer, and the pointers to items in its tree, hold
    // until cleanup runs.
    MvVideoModel* newModel();
    // With media left empty the item gets the shared description in m_video, so path is no more
    // than a name and need not exist on disk.
    MvVideoItem* addItem(MvVideoModel* model, const QString& path, const QString& profile,
                         const QString& media = QString());
    // An empty name stands for no profile and gives an invalid index.
    QModelIndex profile(const QString& name) const;
    MvProfileItem* profileItem(const QString& name) const;

    // Holds the settings of the whole run and is removed with the test object.
    QTemporaryDir m_storage;
    // Shared by all tests, because each model refers to it and the indexes from profile() point
    // into it. A test that needs a variant copies the profile instead of changing the shared one.
    std::unique_ptr<MvProfileModel> m_profiles;
    SolidThumbnailProvider m_thumbnails;
    // Declared after the profiles and the thumbnail provider that the models point to, so it would
    // also be destroyed before them. The unique_ptr keeps a model at its address when the vector
    // grows.
    std::vector<std::unique_ptr<MvVideoModel>> m_models;
    // The description of the common test clip, with one probe serving every item that does not ask
    // for other media.
    AVFileMediaInfo m_video;
};

// Sets up what all tests share: the prompts, the settings folder, three extra profiles and the
// description of the common clip. A failed check here keeps the tests from running.
void TstItemsOutputs::initTestCase()
{
    // The model's questions come up as the real dialogs, as they do in the window.
    static MvDialogPrompts prompts;
    // The object is static because the installed pointer is used until the program ends;
    // withoutPromptsNothingIsReplaced takes it out for a moment and puts it back.
    MvPrompts::install(&prompts);
    QVERIFY(m_storage.isValid());
    // Set before the profile model is created and user profiles are added, so that what is kept
    // through JoSettings from here on goes to the temporary folder.
    JoSettings::setStorageDir(m_storage.path());
    m_profiles = std::make_unique<MvProfileModel>();
    // Each new profile starts as a copy of an earlier one, so it keeps the format and codecs of
    // kMp4 and differs only in what is set below: six channels here, one in the next, two and no
    // extra options in the last.
    MvProfileItem six(*m_profiles->profileByModelIndex(profile(kMp4)));
    six.setName(kSixChannels);
    six.setChannels(6);
    QVERIFY(m_profiles->addUserProfile(six).isValid());
    MvProfileItem one(six);
    one.setName(kOneChannel);
    one.setChannels(1);
    QVERIFY(m_profiles->addUserProfile(one).isValid());
    // Copied from the six-channel profile, so the channels must be set back to 2; otherwise the
    // stereo clip used with it in hardwareOptions would not suit it.
    MvProfileItem bare(six);
    bare.setName(kBareOptions);
    bare.setChannels(2);
    // With no options of its own, this profile shows whether an added hardware option starts the
    // string without a leading space.
    bare.setExtraOptions(QString());
    QVERIFY(m_profiles->addUserProfile(bare).isValid());
    // Probed once and kept, since nearly every test builds items from this clip. Without a video
    // stream most expectations below would make no sense, hence the check.
    m_video = ItemsFixtures::probe(TestMedia::videoWithAudio());
    QVERIFY(m_video.hasVideo);
}

// Gives every test and every data row the same starting point, whatever the one before it changed.
void TstItemsOutputs::init()
{
    JoSettings::setStorageDir(m_storage.path());
    // A fixed zoom keeps sizes independent of the screen the tests run on.
    JoResourceMgr::setZoomDPIOverride(1.0);
    // The first function answers for CUDA, the second for ATI. Both say no, so that prepared
    // options such as those compared in freePath hold nothing but the profile's own;
    // hardwareOptions puts in its own answers.
    MvHardwareSupport::setAnswers([] { return false; }, [] { return false; });
}

void TstItemsOutputs::cleanup()
{
    // Destroys the models with the items in their trees. Items a test took out of a tree, or never
    // put in, are not reached from here, so the tests delete those themselves.
    m_models.clear();
    // Replaces the functions of this test with empty ones, so that no answer given by one test is
    // left standing for the next.
    MvHardwareSupport::setAnswers({}, {});
}

void TstItemsOutputs::cleanupTestCase()
{
    // By now the last cleanup has destroyed the models, so nothing refers to the profiles any
    // more.
    m_profiles.reset();
}

MvVideoModel* TstItemsOutputs::newModel()
{
    // Stored before anything else is done, so the model is owned even if a test leaves early
    // through a failed check.
    m_models.push_back(std::make_unique<MvVideoModel>());
    MvVideoModel* model = m_models.back().get();
    // Must come before items are added: they are given indexes of this very profile model.
    model->setProfileModel(m_profiles.get());
    model->setThumbnailProvider(&m_thumbnails);
    model->setShownColumns(kColumns);
    return model;
}

// A video item named after path, loaded from a real description, at the end of the tree.
MvVideoItem* TstItemsOutputs::addItem(MvVideoModel* model, const QString& path,
                                      const QString& profileName, const QString& media)
{
    // A test that names a media file pays for a probe of its own; the others copy the description
    // made in initTestCase.
    const AVFileMediaInfo info = media.isEmpty() ? m_video : ItemsFixtures::probe(media);
    // The output gets its profile and name here, while the item is still outside the tree. The
    // names already in the tree are seen, but this item does not block itself.
    auto* item = ItemsFixtures::itemFromInfo(*model, path, info, profile(profileName));
    // The row -1 means the end. From here on the tree owns the item.
    model->rootItem()->insertChildItem(item, -1);
    return item;
}

QModelIndex TstItemsOutputs::profile(const QString& name) const
{
    // Looked up afresh on each call, so a profile added later is found too, and no index is kept
    // between tests.
    return m_profiles->indexOfProfile(name);
}

MvProfileItem* TstItemsOutputs::profileItem(const QString& name) const
{
    // The pointer belongs to m_profiles. To try other values, copy the profile first, as
    // surroundTrackSelection does for eight channels.
    return m_profiles->profileByModelIndex(profile(name));
}

// ---- Output names -------------------------------------------------------------------------

void TstItemsOutputs::namesRunOverTheWholeTree()
{
    // The numbering is one for the whole tree, not one per folder or item, because outputs of all
    // items may end in the same output folder.
    MvVideoModel* model = newModel();
    QStringList names;
    // All four items come from the same path. The first takes the plain name, and each later one
    // the lowest free number, beginning with 1.
    for (int i = 0; i < 4; ++i)
        names << addItem(model, QStringLiteral("/a/clip.avi"), kMp4)->outputItem(0)->outputFileName();
    // Compared as whole file names, since base name and extension together decide whether two
    // outputs meet.
    QCOMPARE(names, QStringList({ "clip.mp4", "clip(1).mp4", "clip(2).mp4", "clip(3).mp4" }));
    // Another extension is another file.
    QCOMPARE(addItem(model, QStringLiteral("/b/clip.avi"), kMkv)->outputItem(0)->outputFileName(),
             QStringLiteral("clip.mkv"));
    // A second output of an item deeper in the tree counts too.
    MvVideoItem* first = static_cast<MvVideoItem*>(model->rootItem()->item(0));
    // The added output has neither profile nor name yet; the next line gives it both and asks for
    // "clip".
    MvMediaOutputItem* extra = first->addOutputItem();
    extra->setProfileWithName(profile(kMp4), QStringLiteral("clip"));
    // "clip" and the numbers 1 to 3 are taken with the extension .mp4, so 4 is the first free one.
    // The clip.mkv added above does not count.
    QCOMPARE(extra->baseName(), QStringLiteral("clip(4)"));
    // The source is a .mov this time, which changes nothing: the extension that matters is that of
    // the output.
    QCOMPARE(addItem(model, QStringLiteral("/c/clip.mov"), kMp4)->outputItem(0)->baseName(),
             QStringLiteral("clip(5)"));
    // An item that is not in the tree sees the tree, and is not seen by it.
    auto* loose = ItemsFixtures::itemFromInfo(*model, QStringLiteral("/d/clip.mkv"), m_video,
                                              profile(kMp4));
    // Numbers 1 to 5 are in use in the tree, so the loose item reads 6.
    QCOMPARE(loose->outputItem(0)->baseName(), QStringLiteral("clip(6)"));
    // Gets 6 as well, which shows that the name held by the loose item was not counted.
    QCOMPARE(addItem(model, QStringLiteral("/e/clip.mkv"), kMp4)->outputItem(0)->baseName(),
             QStringLiteral("clip(6)"));
    // It was never inserted, so no tree owns it and the test has to delete it.
    delete loose;
}

// Each row gives a pattern, the field values and the name expected from them. The rows share a few
// sets of fields and vary one value where a special case is wanted.
void TstItemsOutputs::namePatternFields_data()
{
    using Fields = MvOutputNameTemplate::Fields;
    // The pattern and expected columns are QString, while the rows pass plain literals; QTestData
    // converts a const char* for a QString column.
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("expected");
    // A full set as a music track has it, but with no frame size; the video set below has a size
    // but no tags, so patterns can ask for fields that are absent.
    Fields track;
    track.name = QStringLiteral("Low - Ann");
    track.title = QStringLiteral("Low");
    track.artist = QStringLiteral("Ann");
    track.album = QStringLiteral("Tones");
    track.date = QStringLiteral("2026");
    track.track = 3;
    track.profile = QStringLiteral("M4A Audio (AAC)");
    Fields video;
    video.name = QStringLiteral("clip");
    video.profile = QStringLiteral("MP4 Video (H.264 + AAC)");
    video.width = 320;
    video.height = 240;
    Fields unsafe = track;
    // The slashes, the colon and the question mark go, and so do the dots left at the front, which
    // makes "upand out" of this title.
    unsafe.title = QStringLiteral("../../up/and: out?");
    Fields dots = track;
    // A title of two dots would name the parent folder, so it must not survive as a name.
    dots.title = QStringLiteral("..");
    Fields hiddenName = video;
    // Serves two rows that differ on purpose: the bare {name} pattern keeps the leading dot of the
    // source, while a pattern with anything more in it drops the dot.
    hiddenName.name = QStringLiteral(".hidden");
    Fields lines = track;
    // A line feed and a tab are each turned into a space, so the words stay apart instead of
    // running together.
    lines.title = QStringLiteral("one\ntwo\tthree");

    QTest::newRow("default") << "{name}" << video << "clip";
    QTest::newRow("default keeps a dot") << "{name}" << hiddenName << ".hidden";
    // The number after the colon is the least count of digits, filled with zeros: track 3 with
    // width 2 reads "03".
    QTest::newRow("track") << "{track:02} {artist} - {title}" << track << "03 Ann - Low";
    QTest::newRow("album and date") << "{album} ({date}) {track}" << track << "Tones (2026) 3";
    QTest::newRow("size and profile") << "{name} {width}x{height} {profile}" << video
                                      << "clip 320x240 MP4 Video (H.264 + AAC)";
    // The same rule with a larger width: 320 in five places is "00320".
    QTest::newRow("wide padding") << "{width:5}" << video << "00320";
    QTest::newRow("field names ignore case") << "{Name}-{TRACK}" << track << "Low - Ann-3";
    // A number that is absent gives nothing at all, not "00", even though a width is asked for;
    // the dash from the pattern stays.
    QTest::newRow("absent number") << "{name}-{track:02}" << video << "clip-";
    // The video has no title, so the pattern expands to nothing and the name of the source is used
    // in its place.
    QTest::newRow("nothing left") << "{title}" << video << "clip";
    // A doubled brace stands for one literal brace. The pattern reads as "{{", the field {name}
    // and "}}", which gives "{clip}".
    QTest::newRow("braces") << "{{{name}}}" << video << "{clip}";
    QTest::newRow("unsafe title") << "{title}" << unsafe << "upand out";
    // Once the dots are dropped nothing is left, so this too falls back to the source name, "Low -
    // Ann".
    QTest::newRow("dots name nothing") << "{title}" << dots << "Low - Ann";
    // Expands to "..", "." and the name; the three leading dots are dropped and the name remains.
    QTest::newRow("dots before text") << "{title}.{name}" << dots << "Low - Ann";
    // The track is absent, so besides the leading dot the space before it goes as well.
    QTest::newRow("no hidden file") << "{name} {track}" << hiddenName << "hidden";
    QTest::newRow("control characters") << "{title}" << lines << "one two three";
    // expand still gives a usable name for a pattern that check would refuse: it falls back to the
    // source name.
    QTest::newRow("unusable pattern") << "{nope}" << video << "clip";
}

// What a pattern makes of an output's fields: always a plain file name, never a path, never
// empty while the source has a name.
void TstItemsOutputs::namePatternFields()
{
    QFETCH(QString, pattern);
    QFETCH(MvOutputNameTemplate::Fields, fields);
    QFETCH(QString, expected);
    // Calls the template directly, with no model involved, so the numbering of equal names plays
    // no part here.
    QCOMPARE(MvOutputNameTemplate::expand(pattern, fields), expected);
}

// The second column is a piece of text that the error must contain, so the message points at the
// faulty part of the pattern and not merely at the pattern as a whole.
void TstItemsOutputs::unusablePatterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("named");
    QTest::newRow("unknown field") << "{name} {year}" << "{year}";
    QTest::newRow("open brace") << "{name" << "not closed";
    QTest::newRow("lone closing brace") << "name}" << "closes no field";
    // A width has a meaning for numbers only; title is a text field, so the width makes the
    // pattern unusable.
    QTest::newRow("width on text") << "{title:02}" << "{title:02}";
    QTest::newRow("bad width") << "{track:x}" << "{track:x}";
    // Zero is refused as a width, while 2 and 5 are accepted in namePatternFields.
    QTest::newRow("zero width") << "{track:0}" << "{track:0}";
}

void TstItemsOutputs::unusablePatterns()
{
    QFETCH(QString, pattern);
    QFETCH(QString, named);
    QString error;
    QVERIFY(!MvOutputNameTemplate::check(pattern, &error));
    // The error text is also the failure message, so a mismatch shows what was said instead.
    QVERIFY2(error.contains(named), qPrintable(error));
    MvVideoModel* model = newModel();
    addItem(model, QStringLiteral("/a/clip.avi"), kMp4);
    // The model applies the same check and keeps the pattern it had, which for a new model is the
    // default one. An item is present so that there is an output a wrongly accepted pattern could
    // rename.
    QVERIFY(!model->setOutputNameTemplate(pattern));
    QCOMPARE(model->outputNameTemplate(), MvOutputNameTemplate::defaultPattern());
}

// A new pattern renames every output whose name was not typed in, numbering names that meet;
// outputs added later and profile changes follow it; the default pattern brings the old names
// back.
void TstItemsOutputs::namePatternRenamesUneditedOutputs()
{
    MvVideoModel* model = newModel();
    MvVideoItem* first = addItem(model, QStringLiteral("/a/clip.avi"), kMp4);
    MvVideoItem* second = addItem(model, QStringLiteral("/b/clip.avi"), kMp4);
    MvVideoItem* typed = addItem(model, QStringLiteral("/c/other.avi"), kMp4);
    // Going through setData with EditRole is what a user's typing does. It marks the name as
    // edited, and that mark keeps it out of every renaming below.
    QVERIFY(typed->outputItem(0)->setData(QLatin1String(Item::mvvideo_column_output),
                                          QStringLiteral("mine"), Qt::EditRole));
    const MvProfileItem* mp4 = profileItem(kMp4);
    // The expected size follows the profile where it fixes one and the source otherwise: a profile
    // width of 0 with a source 320 wide gives 320.
    const int width = mp4->width() > 0 ? mp4->width() : m_video.width;
    const int height = mp4->height() > 0 ? mp4->height() : m_video.height;
    const QString size = QStringLiteral("%1x%2").arg(width).arg(height);

    QVERIFY(model->setOutputNameTemplate(QStringLiteral("{name} {width}x{height}")));
    QCOMPARE(first->outputItem(0)->outputFileName(), QStringLiteral("clip %1.mp4").arg(size));
    // The number goes after the whole expanded name, size included, because the numbering works on
    // the finished name.
    QCOMPARE(second->outputItem(0)->outputFileName(), QStringLiteral("clip %1(1).mp4").arg(size));
    QCOMPARE(typed->outputItem(0)->outputFileName(), QStringLiteral("mine.mp4"));

    // Added after the pattern was set, so the name is built from the pattern at once and not by a
    // later renaming.
    MvVideoItem* later = addItem(model, QStringLiteral("/d/late.avi"), kMp4);
    QCOMPARE(later->outputItem(0)->outputFileName(), QStringLiteral("late %1.mp4").arg(size));

    QVERIFY(model->setOutputNameTemplate(QStringLiteral("{name}-{profile}")));
    QCOMPARE(later->outputItem(0)->outputFileName(), QStringLiteral("late-%1.mp4").arg(kMp4));
    QString message;
    // The arguments are no parent window, skip the profile check and show no message box. The new
    // profile must change the extension and also the {profile} part of the name.
    QVERIFY(later->outputItem(0)->setProfileIndex(profile(kMkv), nullptr, true, true, message));
    QCOMPARE(later->outputItem(0)->outputFileName(), QStringLiteral("late-%1.mkv").arg(kMkv));

    // A name typed in keeps its name; the others that meet it are numbered after it.
    QVERIFY(model->setOutputNameTemplate(QStringLiteral("mine")));
    QCOMPARE(typed->outputItem(0)->outputFileName(), QStringLiteral("mine.mp4"));
    QCOMPARE(first->outputItem(0)->outputFileName(), QStringLiteral("mine(1).mp4"));
    QCOMPARE(second->outputItem(0)->outputFileName(), QStringLiteral("mine(2).mp4"));
    // This output has been an MKV one since the profile change, so mine.mkv meets nothing and
    // needs no number.
    QCOMPARE(later->outputItem(0)->outputFileName(), QStringLiteral("mine.mkv"));

    // Names are expanded again from the source name, not patched from the current one, so
    // "mine(1)" can become "clip" again. The MKV extension stays, as it comes from the profile.
    QVERIFY(model->setOutputNameTemplate(MvOutputNameTemplate::defaultPattern()));
    QCOMPARE(first->outputItem(0)->outputFileName(), QStringLiteral("clip.mp4"));
    QCOMPARE(second->outputItem(0)->outputFileName(), QStringLiteral("clip(1).mp4"));
    QCOMPARE(later->outputItem(0)->outputFileName(), QStringLiteral("late.mkv"));
    QCOMPARE(typed->outputItem(0)->outputFileName(), QStringLiteral("mine.mp4"));
}

namespace {

// A second of sound carrying tags as a tagging program would write them.
QString taggedSound(const QString& name, const QStringList& tags)
{
    // Arguments for ffmpeg: its lavfi input generates a sine tone, so no sample file has to be
    // kept with the tests.
    QStringList args{ "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=1" };
    // Each tag is a key=value text behind its own -metadata; an empty list makes a file without
    // these tags.
    for (const QString& tag : tags)
        args << QStringLiteral("-metadata") << tag;
    // The extension in name decides the container. An empty result means that the file could not
    // be made, and the caller checks for that.
    return TestMedia::make(name, args);
}

} // namespace

void TstItemsOutputs::namePatternTakesFilesOwnTags_data()
{
    QTest::addColumn<QString>("media");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    // The track is given as number and total, "3/12". The expected names hold 3 or 03, so only the
    // part before the slash counts.
    const QStringList tags{ "title=Low", "artist=Ann", "album=Tones", "date=2026", "track=3/12" };
    // The same tags go into three containers, which store them in different ways; the three must
    // lead to the same name.
    const QString flac = taggedSound(QStringLiteral("tagged_song.flac"), tags);
    const QString m4a = taggedSound(QStringLiteral("tagged_song.m4a"), tags);
    const QString mkv = taggedSound(QStringLiteral("tagged_song.mka"), tags);
    // With every field empty, "{track:02} {artist} - {title}" expands to spaces around a dash, and
    // trimming leaves "-". That is not empty, so the source name is not used.
    const QString plain = taggedSound(QStringLiteral("untagged_song.flac"), {});
    // Tags that spell a path. "{artist}{title}" joins them into "..../../etc/passwd"; without
    // slashes and leading dots that is "etcpasswd".
    const QString unsafe = taggedSound(QStringLiteral("unsafe_tags.flac"),
                                       { "title=../../etc/passwd", "artist=..", "track=1" });
    // Stops before any row is made if a file is missing; otherwise an empty path would show up
    // later as a puzzling wrong name.
    QVERIFY2(!flac.isEmpty() && !m4a.isEmpty() && !mkv.isEmpty() && !plain.isEmpty()
                 && !unsafe.isEmpty(),
             qPrintable(TestMedia::lastError()));

    QTest::newRow("flac track") << flac << "{track:02} {artist} - {title}" << "03 Ann - Low";
    QTest::newRow("m4a track") << m4a << "{track:02} {artist} - {title}" << "03 Ann - Low";
    QTest::newRow("matroska track") << mkv << "{track:02} {artist} - {title}" << "03 Ann - Low";
    QTest::newRow("album and date") << flac << "{album} ({date}) {track}" << "Tones (2026) 3";
    // Without tags the fields are empty, as they always were for files.
    QTest::newRow("untagged falls back") << plain << "{track:02} {artist} - {title}" << "-";
    // The empty title leaves a space behind the name, which is trimmed, so the plain base name of
    // the file is expected.
    QTest::newRow("untagged keeps the name")
        << plain << "{name} {title}" << QFileInfo(plain).completeBaseName();
    QTest::newRow("no folder from tags") << unsafe << "{artist}{title}" << "etcpasswd";
}

// A plain file's own tags name its output as a CUE track's do; tags that would name a folder
// or a hidden file give a name inside the output folder.
void TstItemsOutputs::namePatternTakesFilesOwnTags()
{
    QFETCH(QString, media);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    MvVideoModel* model = newModel();
    // Set before the item is added, so the name under test is the one made on loading.
    QVERIFY(model->setOutputNameTemplate(pattern));
    // The file serves both as the path and as the source of the description, so {name} is its own
    // base name and the tags are its own.
    MvVideoItem* item = addItem(model, media, kMp4, media);
    const MvMediaOutputItem* output = item->outputItem(0);
    QCOMPARE(output->baseName(), expected);
    const QString fileName = output->outputFileName();
    // Checked apart from the expected text, so that a row with a wrong expectation still could not
    // let a folder or a hidden file through.
    QVERIFY2(!fileName.contains(QLatin1Char('/')) && !fileName.startsWith(QLatin1Char('.')),
             qPrintable(fileName));
}

void TstItemsOutputs::freedNumberIsTakenFirst()
{
    MvVideoModel* model = newModel();
    // The three items take N, N(1) and N(2). Removing the middle one then opens a gap.
    addItem(model, QStringLiteral("/a/N.avi"), kMp4);
    MvVideoItem* second = addItem(model, QStringLiteral("/a/N.avi"), kMp4);
    addItem(model, QStringLiteral("/a/N.avi"), kMp4);
    QCOMPARE(second->outputItem(0)->baseName(), QStringLiteral("N(1)"));
    // Taking an item out frees its name and passes ownership to the test, which deletes it.
    QVERIFY(model->rootItem()->takeChildItem(second));
    delete second;
    // The lowest free number is used, so the gap at 1 is filled before counting goes on.
    QCOMPARE(addItem(model, QStringLiteral("/b/N.avi"), kMp4)->outputItem(0)->baseName(),
             QStringLiteral("N(1)"));
    // N, N(1) and N(2) are all in use again, hence 3.
    QCOMPARE(addItem(model, QStringLiteral("/b/N.avi"), kMp4)->outputItem(0)->baseName(),
             QStringLiteral("N(3)"));
    // Every name gone: counting starts again from the plain name.
    model->rootItem()->removeAll(true);
    // Had any count been left over from the removed outputs, this name would carry a number.
    QCOMPARE(addItem(model, QStringLiteral("/c/N.avi"), kMp4)->outputItem(0)->baseName(),
             QStringLiteral("N"));
}

void TstItemsOutputs::twoOutputsOfOneFile()
{
    MvVideoModel* model = newModel();
    MvVideoItem* item = addItem(model, QStringLiteral("/m/holiday.mov"), kMp4);
    MvMediaOutputItem* second = item->addOutputItem();
    // A fresh output starts with neither profile nor name, so it takes no name from others until
    // it is given one.
    QVERIFY(!second->profileIndex().isValid());
    QVERIFY(second->baseName().isEmpty());
    // Sets the profile and asks for a name in one step; the name is made unique against the first
    // output of the same item.
    second->setProfileWithName(profile(kMp4), QStringLiteral("holiday"));
    QCOMPARE(item->outputItem(0)->baseName(), QStringLiteral("holiday"));
    QCOMPARE(second->baseName(), QStringLiteral("holiday(1)"));
    // A new profile keeps the name unique; the output's own old name never blocks it.
    QString message;
    // The check is not skipped here, and it passes because the clip has both video and audio.
    // holiday.mkv would be free, yet the output keeps the name it has, since holiday(1).mkv is
    // free as well.
    QVERIFY(second->setProfileIndex(profile(kMkv), nullptr, false, true, message));
    QCOMPARE(second->outputFileName(), QStringLiteral("holiday(1).mkv"));
    // Now both are MKV outputs. "holiday" and "holiday(1)" still differ, so neither has to change.
    QVERIFY(item->outputItem(0)->setProfileIndex(profile(kMkv), nullptr, false, true, message));
    QCOMPARE(item->outputItem(0)->outputFileName(), QStringLiteral("holiday.mkv"));
}

void TstItemsOutputs::baseNamesThroughSetData()
{
    MvVideoModel* model = newModel();
    MvVideoItem* a = addItem(model, QStringLiteral("/m/a.mov"), kMp4);
    MvVideoItem* b = addItem(model, QStringLiteral("/m/b.mov"), kMp4);
    // Row 1 is the item b, which was added second; its own row carries the output name as long as
    // it has a single output.
    const QModelIndex bName = model->index(1, model->keyColumn(Item::mvvideo_column_output));
    // A typed name must be unique too: a.mp4 belongs to the other item, so the edit is accepted
    // and the name becomes "a(1)".
    QVERIFY(model->setData(bName, QStringLiteral("a"), Qt::EditRole));
    QCOMPARE(b->outputItem(0)->baseName(), QStringLiteral("a(1)"));
    // What the user types keeps characters the automatic names lose.
    QVERIFY(model->setData(bName, QStringLiteral("x:y*z"), Qt::EditRole));
    QCOMPARE(b->outputItem(0)->baseName(), QStringLiteral("x:y*z"));
    // The same name again: accepted, nothing changes.
    QVERIFY(b->outputItem(0)->setData(QLatin1String(Item::mvvideo_column_output),
                                      QStringLiteral("x:y*z"), Qt::EditRole));
    QCOMPARE(b->outputItem(0)->baseName(), QStringLiteral("x:y*z"));
    // Only an edit may set the name: with DisplayRole the call returns false and the name stays.
    QVERIFY(!b->outputItem(0)->setData(QLatin1String(Item::mvvideo_column_output),
                                       QStringLiteral("q"), Qt::DisplayRole));
    QCOMPARE(a->outputItem(0)->baseName(), QStringLiteral("a"));
    // The mark is set on the output the user typed into. Being the cause of the number in "a(1)"
    // does not make the other one edited.
    QVERIFY(!a->outputItem(0)->isNameEdited());
    QVERIFY(b->outputItem(0)->isNameEdited());
}

// Covers names that are set automatically; baseNamesThroughSetData shows that typed names keep
// such characters.
void TstItemsOutputs::strippedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // The characters are removed and not replaced, so the letters on both sides close up.
    QTest::newRow("every forbidden character") << "a?b\\c/d:e\"f|g*h<i>j" << "abcdefghij";
    QTest::newRow("plain") << "Holiday (2024) - part 1" << "Holiday (2024) - part 1";
    // May leave an empty name: on this road there is no fallback like the one expand has.
    QTest::newRow("only forbidden") << "?*" << "";
    QTest::newRow("non-latin kept") << "Überfahrt·東京" << "Überfahrt·東京";
}

void TstItemsOutputs::strippedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    MvVideoModel* model = newModel();
    MvVideoItem* item = addItem(model, QStringLiteral("/m/a.mov"), kMp4);
    MvMediaOutputItem* output = item->outputItem(0);
    // First of the two roads to an automatic name, together with a change of profile. The stripped
    // name must come out the same on both.
    output->setProfileWithName(profile(kMkv), name);
    QCOMPARE(output->baseName(), expected);
    // The extension includes its dot, so name and extension are joined without adding one.
    QCOMPARE(output->extension(), QStringLiteral(".mkv"));
    // Puts a different name in between, so that the second road cannot pass merely because the
    // name was right already.
    output->setProfileWithName(profile(kMp4), QStringLiteral("reset"));
    QVERIFY(output->renameIfNotEdited(name));
    QCOMPARE(output->baseName(), expected);
}

void TstItemsOutputs::renameIfNotEditedLeavesTypedNames()
{
    MvVideoModel* model = newModel();
    MvVideoItem* item = addItem(model, QStringLiteral("/m/a.mov"), kMp4);
    MvMediaOutputItem* output = item->outputItem(0);
    // Tells a real renaming from one that changes nothing, which the return value does not.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    // The colon is stripped, as for any automatic name, and the model reports the change.
    QVERIFY(output->renameIfNotEdited(QStringLiteral("Merge:1")));
    QCOMPARE(output->baseName(), QStringLiteral("Merge1"));
    QVERIFY(!changed.isEmpty());
    changed.clear();
    // Asking for the name it already has succeeds without a signal, so views are not refreshed for
    // nothing.
    QVERIFY(output->renameIfNotEdited(QStringLiteral("Merge1")));
    QVERIFY(changed.isEmpty());
    QVERIFY(output->setData(QLatin1String(Item::mvvideo_column_output), QStringLiteral("Mine"),
                            Qt::EditRole));
    // True again, although the typed name stays: the result means there was no failure, not that
    // the name was changed.
    QVERIFY(output->renameIfNotEdited(QStringLiteral("Other")));
    QCOMPARE(output->baseName(), QStringLiteral("Mine"));
}

void TstItemsOutputs::copyFrom()
{
    MvVideoModel* model = newModel();
    // Source and target start with different profiles and extensions, so the checks below cannot
    // hold before the copy.
    MvVideoItem* source = addItem(model, QStringLiteral("/m/src.mov"), kPhone);
    MvVideoItem* target = addItem(model, QStringLiteral("/m/dst.mov"), kMp3);
    MvMediaOutputItem* from = source->outputItem(0);
    MvMediaOutputItem* to = target->outputItem(0);
    QVERIFY(from->setData(QLatin1String(Item::mvvideo_column_output), QStringLiteral("typed"),
                          Qt::EditRole));
    // A null source is refused with false and is no error.
    QVERIFY(!to->copyFrom(nullptr));
    QVERIFY(to->copyFrom(from));
    QCOMPARE(to->profileIndex(), profile(kPhone));
    // The name is copied as it stands, without a number, although the source holds typed.mp4 in
    // the same tree.
    QCOMPARE(to->outputFileName(), QStringLiteral("typed.mp4"));
    QCOMPARE(to->extraOptions(), from->extraOptions());
    // The edited mark is copied along, so a later pattern or renaming leaves the copy alone too.
    QVERIFY(to->isNameEdited());
    // Compares the whole record byte by byte, fixed text fields included, and not just the members
    // a test might think of.
    QCOMPARE(std::memcmp(to->output(0, false), from->output(0, false), sizeof(COOutput)), 0);
    // The index follows the copied name: a third output asking for it gets a number.
    QCOMPARE(model->buildUsableOutputBaseName(target->addOutputItem(), QStringLiteral("typed"),
                                              QStringLiteral(".mp4")),
             QStringLiteral("typed(1)"));
}

// Random edits of a tree; after each, the fast answer must be the one the tree walk gives.
void TstItemsOutputs::indexAnswersAsTheTreeDoes()
{
    MvVideoModel* model = newModel();
    // A fixed seed makes the sequence of edits the same in each run, so a failing step can be
    // found again.
    QRandomGenerator random(20240611);
    // Chosen to be awkward for a number parser: names that look numbered already, one numbered
    // twice, an empty one, and "a(01)" and "a(0)", which the numbering itself would not produce.
    const QStringList bases = { "a", "a(1)", "a(2)", "a(1)(1)", "b", "", "a(01)", "a(0)" };
    const QStringList profiles = { kMp4, kMkv, kMp3 };
    // Items taken out of the tree but kept alive. Their outputs are not counted, yet they may ask
    // for names. The test owns them until they go back in.
    QList<MvVideoItem*> loose;
    // Returns 0 to size - 1, so size must be at least 1; the callers test for an empty list first.
    auto pick = [&random](qsizetype size) { return int(random.bounded(int(size))); };
    // Reads outputs until outputItem returns null, so it needs no count.
    auto outputsOf = [](MvVideoItem* item) {
        QList<MvMediaOutputItem*> outputs;
        for (int i = 0; item->outputItem(i); ++i)
            outputs << item->outputItem(i);
        return outputs;
    };
    // The cast is valid because this test puts nothing but MvVideoItem into the root.
    auto treeItems = [model] {
        QList<MvVideoItem*> items;
        for (int row = 0; row < model->rootItem()->itemCount(); ++row)
            items << static_cast<MvVideoItem*>(model->rootItem()->item(row));
        return items;
    };

    for (int step = 0; step < 400; ++step) {
        // Taken before the edit, so the edit below can delete items of this list; the checks after
        // the switch fetch the tree anew.
        const QList<MvVideoItem*> items = treeItems();
        // Null when the tree is empty; each case that uses it tests for that.
        MvVideoItem* some = items.isEmpty() ? nullptr : items.at(pick(items.size()));
        QString message;
        // Two of the nine values insert an item and one removes one, so the tree tends to grow
        // over the run.
        switch (pick(9)) {
        case 0:
        case 1: {
            // pick(5) stays within the first five bases, which leaves out the empty one: here the
            // base is a file name.
            auto* item = ItemsFixtures::itemFromInfo(*model, "/m/" + bases.at(pick(5)) + ".mov",
                                                     m_video, profile(profiles.at(pick(3))));
            // One more than the size, so the position behind the last item can be drawn as well.
            model->rootItem()->insertChildItem(item, pick(items.size() + 1));
            break;
        }
        case 2:
            // Here any base may come up, the empty one included, so outputs without a name get
            // into the tree.
            if (some)
                some->addOutputItem()->setProfileWithName(profile(profiles.at(pick(3))),
                                                          bases.at(pick(bases.size())));
            break;
        case 3:
            // takeChildItem refuses to give up the last output, so this is tried only when there
            // are at least two.
            if (some && some->outputCount(false) > 1) {
                MvMediaOutputItem* output = outputsOf(some).at(pick(some->outputCount(false)));
                QVERIFY(some->outputContainer()->takeChildItem(output));
                delete output;
            }
            break;
        case 4:
            if (some) {
                // A whole item leaves with its outputs, and the index must forget all of them at
                // once. Half of these items are deleted, the others wait in loose for case 5.
                QVERIFY(model->rootItem()->takeChildItem(some));
                if (pick(2))
                    loose << some;
                else
                    delete some;
            }
            break;
        case 5:
            // An item comes back with the outputs and names it had, so the index has to take in
            // names it did not hand out just now.
            if (!loose.isEmpty())
                model->rootItem()->insertChildItem(loose.takeAt(pick(loose.size())), 0);
            break;
        case 6:
            if (some) {
                MvMediaOutputItem* output = outputsOf(some).at(pick(some->outputCount(false)));
                const QString typed = bases.at(pick(bases.size()));
                // An empty typed name is skipped; the other edits go through the user's road and
                // mark the name as edited.
                if (!typed.isEmpty())
                    output->setData(QLatin1String(Item::mvvideo_column_output), typed, Qt::EditRole);
            }
            break;
        case 7:
            if (some) {
                MvMediaOutputItem* output = outputsOf(some).at(pick(some->outputCount(false)));
                // Either the extension changes or the base name does: both are parts of what the
                // index has to look up.
                if (pick(2))
                    output->setProfileIndex(profile(profiles.at(pick(3))), nullptr, true, true, message);
                else
                    output->renameIfNotEdited(bases.at(pick(bases.size())));
            }
            break;
        case 8:
            // A move takes an output out and puts it back, so it must not be lost from the index
            // or counted twice.
            if (some && some->outputCount(false) > 1)
                some->outputContainer()->moveChildBottom(outputsOf(some).first());
            break;
        }

        // Counted again from the tree after every step, as a check on the index that keeps its
        // count through the changes.
        int counted = 0;
        QList<MvMediaOutputItem*> asking;
        for (MvVideoItem* item : treeItems()) {
            counted += item->outputCount(false);
            asking << outputsOf(item);
        }
        // Loose outputs join the askers but not the count: they see the names of the tree without
        // adding to them.
        for (MvVideoItem* item : std::as_const(loose))
            asking << outputsOf(item);
        QCOMPARE(model->outputNameIndex()->countedOutputs(), counted);
        // Exact means that the index can answer on its own. This tree holds only kinds it knows,
        // so that must hold after every step.
        QVERIFY(model->outputNameIndex()->isExact());
        if (asking.isEmpty())
            continue;
        // Asking does not change anything, so several random questions can follow each edit; the
        // asker, the base and the extension are drawn independently.
        for (int probe = 0; probe < 4; ++probe) {
            MvMediaOutputItem* output = asking.at(pick(asking.size()));
            const QString base = bases.at(pick(bases.size()));
            // The empty extension stands for an output that has no profile.
            const QString extension = QStringList({ ".mp4", ".mkv", ".mp3", "" }).at(pick(4));
            // namedByWalk works the answer out from the tree itself, so any disagreement points at
            // the index.
            QCOMPARE(model->buildUsableOutputBaseName(output, base, extension),
                     ItemsFixtures::namedByWalk(*model, output, base, extension));
        }
    }
    // What is left in loose belongs to no tree; everything else goes with the model.
    qDeleteAll(loose);
}

namespace {

// Every output an item holds, counted by the naming rule or not: the ones a caller may ask for.
void collectOutputs(MvVideoModelItem* item, QSet<MvMediaOutputItem*>& outputs)
{
    // Lets the recursion pass on rows and containers without testing them first.
    if (!item)
        return;
    // An output is a leaf of this walk and has nothing below it to collect.
    if (auto* output = qobject_cast<MvMediaOutputItem*>(item)) {
        outputs.insert(output);
        return;
    }
    // The three kinds offer a container of outputs without a common type to ask through. It has to
    // be fetched directly, because with a single output the container is not a row of its item and
    // a walk over the rows would miss that output.
    MvMediaOutputItemContainer* container = nullptr;
    if (auto* media = qobject_cast<MvMediaItem*>(item))
        container = media->outputContainer();
    else if (auto* merged = qobject_cast<MvMergedItem*>(item))
        container = merged->outputContainer();
    else if (auto* trim = qobject_cast<MvTrimItem*>(item))
        container = trim->outputContainer();
    // The comparison keeps an item that is its own container from being walked forever.
    if (container && container != item)
        collectOutputs(container, outputs);
    // Also reaches the members of folders, merged items and trims. A container that is a row as
    // well is visited twice, which does no harm because the outputs are gathered in a set.
    for (int row = 0; row < item->itemCount(); ++row)
        collectOutputs(item->item(row), outputs);
}

} // namespace

// Random edits of a tree holding merged items, trim items (merged or not), a folder and a
// container of another kind; after each, the index must still answer, and as the walk does.
void TstItemsOutputs::indexAnswersAsTheTreeDoesForEveryKind()
{
    MvVideoModel* model = newModel();
    // Fixed for the same reason as in the test above: the edits must come in the same order each
    // time.
    QRandomGenerator random(20261224);
    // "Merge" and "Clip-a" are there beside the numbered names to meet the names that merged items
    // and trim pieces get.
    const QStringList bases = { "a", "a(1)", "a(2)", "Merge", "Clip-a", "a(1)(1)", "b" };
    const QStringList profiles = { kMp4, kMkv, kMp3 };
    auto pick = [&random](qsizetype size) { return int(random.bounded(int(size))); };
    const double length = m_video.duration;
    // Each trim below cuts the clip in two halves, so it must be long enough for both of them to
    // be real pieces.
    QVERIFY(length > 1.5);
    QList<MvVideoModelItem*> loose;
    // The folder and the disc stay in the root for the whole test, so members can be put into them
    // at any step; rootRows leaves them out of the rows that may be taken away.
    auto* folder = new MvVideoModelItemContainer(model);
    // The true makes this a kind that names its members, so the index can stay exact with it in
    // the tree.
    auto* disc = new ItemsUnmodelledContainer(model, true);
    model->rootItem()->insertChildItem(folder, -1);
    model->rootItem()->insertChildItem(disc, -1);
    auto newVideo = [&] {
        return ItemsFixtures::itemFromInfo(*model, "/m/" + bases.at(pick(bases.size())) + ".mov",
                                           m_video, profile(profiles.at(pick(3))));
    };
    // The two fixed containers are told apart by address, as the random insertions shift their
    // rows.
    auto rootRows = [model, folder, disc] {
        QList<MvVideoModelItem*> rows;
        for (int row = 0; row < model->rootItem()->itemCount(); ++row) {
            MvVideoModelItem* item = model->rootItem()->item(row);
            if (item != folder && item != disc)
                rows << item;
        }
        return rows;
    };
    // Merges and trims are built from plain video items at the top level; other kinds are not used
    // as sources here.
    auto videos = [&] {
        QList<MvVideoModelItem*> found;
        for (MvVideoModelItem* item : rootRows()) {
            if (item->itemType() == Item::Type_VideoItem)
                found << item;
        }
        return found;
    };

    for (int step = 0; step < 300; ++step) {
        const QList<MvVideoModelItem*> rows = rootRows();
        // Null when nothing but the two fixed containers is left in the root.
        MvVideoModelItem* some = rows.isEmpty() ? nullptr : rows.at(pick(rows.size()));
        QString message;
        switch (pick(10)) {
        case 0:
            model->rootItem()->insertChildItem(newVideo(), pick(model->rootItem()->itemCount() + 1));
            break;
        // Half of the items added here go to the folder and half to the disc, one level below the
        // root, where their outputs must count as well.
        case 1:
            (pick(2) ? static_cast<MvVideoModelItemContainer*>(folder) : disc)
                ->insertChildItem(newVideo(), 0);
            break;
        case 2: {
            const QList<MvVideoModelItem*> sources = videos();
            // A merge takes at least two sources, so with fewer nothing is done. The first and the
            // last are different items then.
            if (sources.size() >= 2)
                model->appendMergedItem({ model->itemIndex(sources.first(), 0),
                                          model->itemIndex(sources.last(), 0) });
            break;
        }
        case 3: {
            const QList<MvVideoModelItem*> sources = videos();
            if (sources.isEmpty())
                break;
            MvVideoModelItem* source = sources.at(pick(sources.size()));
            const QModelIndex chosen = profile(profiles.at(pick(3)));
            auto* trim = new MvTrimItem(model);
            // The flag decides at random whether the trim is merged into one output or keeps one
            // per piece, since the two hold their outputs in different places.
            QVERIFY(trim->initFromSource(source, pick(2) == 1, chosen));
            // With a length of 2 seconds the pieces run from 0 to 1 and from 1 to 2.
            for (const auto& piece : { qMakePair(0.0, length / 2), qMakePair(length / 2, length) }) {
                auto* segment = new MvTrimMediaItem(model, trim);
                // The piece gets its trim as parent before it is loaded and before it is appended
                // to it.
                segment->setParentItem(trim);
                QVERIFY(segment->initFromSourcePiece(source, piece.first, piece.second, chosen));
                trim->appendItem(segment);
            }
            // The trim enters the model with its pieces already inside, so the index has to take
            // in a whole subtree in one step.
            QVERIFY(model->appendTrimItem(trim));
            break;
        }
        case 4:
            if (some)
                model->addItemOutput(model->itemIndex(some, 0));
            // Adds an output to a piece too, one level deeper than the item itself.
            if (some && some->itemType() == Item::Type_TrimItem && some->itemCount() > 0)
                model->addItemOutput(model->itemIndex(some->item(0), 0));
            break;
        case 5:
            if (some) {
                // May remove a merged item or a trim with all its pieces; their names have to
                // leave the index together.
                QVERIFY(model->rootItem()->takeChildItem(some));
                if (pick(2))
                    loose << some;
                else
                    delete some;
            }
            break;
        case 6:
            if (!loose.isEmpty())
                model->rootItem()->insertChildItem(loose.takeAt(pick(loose.size())), 0);
            break;
        case 7:
        case 8: {
            QSet<MvMediaOutputItem*> outputs;
            // Walks from the root, so outputs in the folder, on the disc and in trim pieces can be
            // edited as well as those of the top rows.
            collectOutputs(model->rootItem(), outputs);
            const QList<MvMediaOutputItem*> list = outputs.values();
            if (list.isEmpty())
                break;
            MvMediaOutputItem* output = list.at(pick(list.size()));
            // The result of either edit is ignored on purpose: some kinds may refuse one, and the
            // index must be right in both cases.
            if (pick(2))
                output->setData(QLatin1String(Item::mvvideo_column_output),
                                bases.at(pick(bases.size())), Qt::EditRole);
            else
                output->setProfileIndex(profile(profiles.at(pick(3))), nullptr, true, true, message);
            break;
        }
        case 9:
            // Takes a member out below the root level, a removal the root itself does not make.
            if (folder->itemCount() > 0) {
                MvVideoModelItem* inside = folder->item(pick(folder->itemCount()));
                QVERIFY(folder->takeChildItem(inside));
                delete inside;
            }
            break;
        }

        // The step number in the message tells which edit broke the index.
        QVERIFY2(model->outputNameIndex()->isExact(), qPrintable(QString::number(step)));
        // Collected again after the edit, since the edit may have deleted outputs or added new
        // ones.
        QSet<MvMediaOutputItem*> outputs;
        collectOutputs(model->rootItem(), outputs);
        for (MvVideoModelItem* item : std::as_const(loose))
            collectOutputs(item, outputs);
        const QList<MvMediaOutputItem*> asking = outputs.values();
        // Nothing is probed while there is no output; the condition also protects pick from a size
        // of 0.
        for (int probe = 0; probe < 4 && !asking.isEmpty(); ++probe) {
            MvMediaOutputItem* output = asking.at(pick(asking.size()));
            const QString base = bases.at(pick(bases.size()));
            const QString extension = QStringList({ ".mp4", ".mkv", ".mp3", "" }).at(pick(4));
            QCOMPARE(model->buildUsableOutputBaseName(output, base, extension),
                     ItemsFixtures::namedByWalk(*model, output, base, extension));
        }
    }
    qDeleteAll(loose);
}

// A kind that names its members keeps the index exact, and its outputs count.
void TstItemsOutputs::otherKindsAreIndexed()
{
    MvVideoModel* model = newModel();
    // The true asks for the kind that names its members; unmodelledKindsAskTheTree leaves it out.
    auto* disc = new ItemsUnmodelledContainer(model, true);
    auto* inside = ItemsFixtures::itemFromInfo(*model, QStringLiteral("/m/clip.mov"), m_video,
                                               profile(kMp4));
    // Filled before it enters the tree, so inserting the disc alone must bring in the output
    // inside it.
    disc->appendItem(inside);
    model->rootItem()->insertChildItem(disc, -1);
    QVERIFY(model->outputNameIndex()->isExact());
    QCOMPARE(model->outputNameIndex()->countedOutputs(), 1);
    // The name on the disc is seen from outside it, so the new item cannot have the plain one.
    QCOMPARE(addItem(model, QStringLiteral("/n/clip.mov"), kMp4)->outputItem(0)->baseName(),
             QStringLiteral("clip(1)"));
    QVERIFY(model->rootItem()->takeChildItem(disc));
    // Two outputs were counted before. With the disc gone, the one of the item added last is left.
    QCOMPARE(model->outputNameIndex()->countedOutputs(), 1);
    // Taken out of the tree, the disc is owned by the test, together with the item inside.
    delete disc;
}

void TstItemsOutputs::unmodelledKindsAskTheTree()
{
    MvVideoModel* model = newModel();
    addItem(model, QStringLiteral("/m/clip.mov"), kMp4);
    // Without the flag the kind does not name its members, and the index cannot know which outputs
    // are below it.
    auto* disc = new ItemsUnmodelledContainer(model);
    auto* inside = ItemsFixtures::itemFromInfo(*model, QStringLiteral("/m/clip.mov"), m_video,
                                               profile(kMp4));
    disc->appendItem(inside);
    model->rootItem()->insertChildItem(disc, -1);
    // Not exact means that answers have to come from a walk over the tree. They must still be
    // right, merely slower.
    QVERIFY(!model->outputNameIndex()->isExact());
    // The name inside the unknown kind still counts, through the tree's own answer.
    inside->outputItem(0)->setProfileWithName(profile(kMp4), QStringLiteral("clip"));
    // The first item holds "clip", so the output inside gets 1, and the next item, added outside
    // the disc, gets 2.
    QCOMPARE(inside->outputItem(0)->baseName(), QStringLiteral("clip(1)"));
    QCOMPARE(addItem(model, QStringLiteral("/n/clip.mov"), kMp4)->outputItem(0)->baseName(),
             QStringLiteral("clip(2)"));
    QVERIFY(model->rootItem()->takeChildItem(disc));
    // The doubt ends as soon as the disc leaves; it is not a state the index stays in.
    QVERIFY(model->outputNameIndex()->isExact());
    // The number 1 was held inside the disc and is free again, while "clip" and "clip(2)" are
    // still in the tree.
    QCOMPARE(addItem(model, QStringLiteral("/o/clip.mov"), kMp4)->outputItem(0)->baseName(),
             QStringLiteral("clip(1)"));
    // Destroyed while in the tree, it leaves nothing behind either.
    model->rootItem()->insertChildItem(disc, -1);
    QVERIFY(!model->outputNameIndex()->isExact());
    // This time the disc is destroyed by the removal instead of being taken out first, and so is
    // not deleted here.
    model->rootItem()->removeAll(true);
    QVERIFY(model->outputNameIndex()->isExact());
    QCOMPARE(model->outputNameIndex()->countedOutputs(), 0);
}

// A loader thread must not walk the tree: it gets the name back as it asked for it.
void TstItemsOutputs::namesOffTheModelThread()
{
    MvVideoModel* model = newModel();
    MvVideoItem* item = addItem(model, QStringLiteral("/m/clip.mov"), kMp4);
    QString answer;
    // The lambda refers to locals of this function, so the thread must be finished before they go
    // out of scope.
    std::unique_ptr<QThread> loader(QThread::create([&] {
        answer = model->buildUsableOutputBaseName(nullptr, QStringLiteral("clip"),
                                                  QStringLiteral(".mp4"));
    }));
    loader->start();
    // Waiting also makes the answer written by the thread visible here; ten seconds is the limit
    // before the test fails.
    QVERIFY(loader->wait(10000));
    // "clip" is in use in the tree, so a walk would have answered "clip(1)". The unchanged name
    // shows that none was made.
    QCOMPARE(answer, QStringLiteral("clip"));
    // The same question on the model's own thread is answered with the number.
    QCOMPARE(model->buildUsableOutputBaseName(item->addOutputItem(), QStringLiteral("clip"),
                                              QStringLiteral(".mp4")),
             QStringLiteral("clip(1)"));
}

// ---- Profile checks -----------------------------------------------------------------------

void TstItemsOutputs::profileChecks_data()
{
    // The media column holds a keyword that profileChecks turns into a description. An empty
    // message means that the profile suits the media.
    QTest::addColumn<QString>("media");
    QTest::addColumn<QString>("profileName");
    QTest::addColumn<QString>("message");      // while choosing a profile; empty: suits
    QTest::addColumn<QString>("finalMessage"); // before converting

    // The texts are compared letter by letter, spelling and spacing included. Choosing a profile
    // and converting have separate wordings for most rules, so a change to one does not carry over
    // to the other.
    const QString psp = QStringLiteral("\"%1\" doesn't have a video stream or audio stream, so it "
                                       "cann't be converted with PSP/PS3 mp4 profiles.");
    const QString pspFinal = QStringLiteral("\"%1\" doesn't have a video stream or audio stream, "
                                            "so it can't be converted with PSP/PS3 mp4 profiles.");
    const QString wma = QStringLiteral(
        "For \"%1\", its current audio stream codec is wmapro_dmo and its channel is 5.1 Channels, "
        "you cannot specify 1 Channel with the profile output audio.Please click \"Settings\" "
        "button and make sure the \"Channels\" option is not 1 Channel.");
    const QString wmaFinal = QStringLiteral(
        "For \"%1\", its current audio stream codec is wmapro_dmo and its channel is 5.1 Channels, "
        "you cannot specify 1 Channel with the profile output audio. Please click Settings and "
        "make sure the Channel is not 1 Channel.");
    const QString dv = QStringLiteral("The file \"%1\" doesn't have video stream, DV Profile needs "
                                      "video stream exsiting, so it can't be converted.");
    const QString audio = QStringLiteral("\"%1\" doesn't have a audio stream, so it cann't be "
                                         "converted with a audio output profile.");
    const QString audioFinal = QStringLiteral("\"%1\" doesn't have a audio stream, so it can't be "
                                              "converted with a audio output profile.");
    const QString channels = QStringLiteral("For \"%1\". Make sure your selected audio track input "
                                            "has the same channels when using 5.1 channels or "
                                            "higher audio output.");
    const QString channelsFinal = QStringLiteral("For \"%1\". make sure your selected audio track "
                                                 "input has the same channels when using 5.1 "
                                                 "channels or higher audio output.");

    // These profiles need both kinds of stream; the three rows have audio only, video only and
    // both.
    QTest::newRow("psp, audio only") << "audioOnly" << kPsp << psp << pspFinal;
    QTest::newRow("psp, video only") << "videoOnly" << kPspAvc << psp << pspFinal;
    QTest::newRow("psp, video and audio") << "videoWithAudio" << kPsp << "" << "";
    // The rule takes three things together: this decoder, a 5.1 source and one output channel. The
    // two rows after it change one of them each, and both pass.
    QTest::newRow("wmapro, one channel") << "wmapro" << kOneChannel << wma << wmaFinal;
    QTest::newRow("wmapro, two channels") << "wmapro" << kMp4 << "" << "";
    QTest::newRow("aac, one channel") << "videoWithAudio" << kOneChannel << "" << "";
    // The DV text is the one rule here that reads the same while choosing and before converting.
    QTest::newRow("dv, audio only") << "audioOnly" << kDv << dv << dv;
    QTest::newRow("dv, video only") << "videoOnly" << kDv << "" << "";
    QTest::newRow("audio profile, no audio") << "videoOnly" << kMp3 << audio << audioFinal;
    QTest::newRow("audio profile, audio") << "audioOnly" << kMp3 << "" << "";
    QTest::newRow("5.1 output, stereo source") << "videoWithAudio" << kSixChannels << channels
                                               << channelsFinal;
    QTest::newRow("5.1 output, 5.1 source") << "surround51" << kSixChannels << "" << "";
    // Without an audio stream there is no track whose channels could be wrong, so the profile is
    // accepted.
    QTest::newRow("5.1 output, no audio") << "videoOnly" << kSixChannels << "" << "";
}

// Each rule once while a profile is chosen (with its message box) and once before converting.
void TstItemsOutputs::profileChecks()
{
    QFETCH(QString, media);
    QFETCH(QString, profileName);
    QFETCH(QString, message);
    QFETCH(QString, finalMessage);

    AVFileMediaInfo info;
    if (media == QLatin1String("wmapro")) {
        // No real file carries this decoder's name: a real description with it written in.
        info = m_video;
        // Written into the fixed-size name field of the record. The six channels set next are what
        // the message calls 5.1 Channels.
        copyRecordString(info.audioStreams[0].codecName, "wmapro_dmo");
        info.audioStreams[0].channels = 6;
    } else {
        // A keyword not named here falls through to the clip with video and audio.
        const QString path = media == QLatin1String("audioOnly") ? TestMedia::audioOnly()
            : media == QLatin1String("videoOnly")                ? TestMedia::videoOnly()
            : media == QLatin1String("surround51")               ? TestMedia::surround51()
                                                                 : TestMedia::videoWithAudio();
        info = ItemsFixtures::probe(path);
    }
    MvVideoModel* model = newModel();
    // Loaded without a profile, so nothing chosen earlier has a part in the checks.
    auto* item = ItemsFixtures::itemFromInfo(*model, QStringLiteral("/m/Source File.mov"), info,
                                             QModelIndex());
    model->rootItem()->insertChildItem(item, -1);
    MvProfileItem* chosen = profileItem(profileName);
    QVERIFY(chosen);
    // The messages name the item by its base name, without the extension.
    const QString name = QStringLiteral("Source File");

    JoScriptedMessageAnswerer answerer;
    QString reason;
    // The second argument says whether the audio track may be switched, the third whether a
    // message box is shown. Here the track stays as it is and the box is wanted.
    QCOMPARE(item->checkProfileUsablity(chosen, false, true, reason), message.isEmpty());
    if (message.isEmpty()) {
        QCOMPARE(answerer.count(), 0);
    } else {
        QCOMPARE(reason, message.arg(name));
        QCOMPARE(answerer.count(), 1);
        QCOMPARE(answerer.last().kind, JoMessageBoxRequest::Critical);
        QCOMPARE(answerer.last().title, QStringLiteral("Profile"));
        QCOMPARE(answerer.last().text, message.arg(name));
        QVERIFY(!answerer.last().parent);
    }
    answerer.clear();
    reason.clear();
    // The same question without a box must give the same verdict.
    QCOMPARE(item->checkProfileUsablity(chosen, false, false, reason), message.isEmpty());
    QCOMPARE(answerer.count(), 0);

    // Before converting, the same rule reads the output as it was prepared.
    QVERIFY(item->setProfileIndex(profile(profileName), nullptr, true, true, reason));
    reason.clear();
    // This check reports through the text alone; the count below shows that it opens no box.
    QCOMPARE(item->isConvertExecutable(reason), finalMessage.isEmpty());
    QCOMPARE(reason, finalMessage.isEmpty() ? QString() : finalMessage.arg(name));
    QCOMPARE(answerer.count(), 0);
}

void TstItemsOutputs::surroundTrackSelection()
{
    // The first track is stereo and the second has six channels, so the default choice is the one
    // that does not suit.
    const QString path = ItemsFixtures::stereoThenSurround();
    QVERIFY2(!path.isEmpty(), qPrintable(TestMedia::lastError()));
    MvVideoModel* model = newModel();
    auto* item = ItemsFixtures::itemFromInfo(*model, path, ItemsFixtures::probe(path), QModelIndex());
    model->rootItem()->insertChildItem(item, -1);
    // A reference into the record of the item, valid as long as the item is.
    const AVFileMediaInfo& media = item->input()->mediaInfo;
    // The choice is stored as a stream id and not as a position in the list, so the ids are read
    // from the description.
    const int stereo = media.audioStreams[0].streamId;
    const int surround = media.audioStreams[1].streamId;
    QCOMPARE(item->input()->audioStreamId, stereo);

    QString message;
    // Without leave to switch, the check fails and the chosen track is left alone.
    QVERIFY(!item->checkProfileUsablity(profileItem(kSixChannels), false, false, message));
    QCOMPARE(item->input()->audioStreamId, stereo);
    // With leave, the track with six channels is looked for and chosen, and the same profile then
    // passes.
    QVERIFY(item->checkProfileUsablity(profileItem(kSixChannels), true, false, message));
    QCOMPARE(item->input()->audioStreamId, surround);
    // Nothing with that many channels: the check passes and the choice stays.
    MvProfileItem eight(*profileItem(kSixChannels));
    eight.setChannels(8);
    QVERIFY(item->checkProfileUsablity(&eight, true, false, message));
    QCOMPARE(item->input()->audioStreamId, surround);
    // Without a choice made, the first stream is the one converted.
    item->input()->audioStreamId = -1;
    // The first track is stereo, so the answer is the same as when it was chosen outright.
    QVERIFY(!item->checkProfileUsablity(profileItem(kSixChannels), false, false, message));
}

void TstItemsOutputs::surroundTrackSelectionWithExtras()
{
    auto extraFrom = [](const QString& path) {
        CIExtraInput extra;
        // The record is zeroed before its fields are filled, so the parts not set here hold no
        // stray bytes.
        std::memset(&extra, 0, sizeof extra);
        // File paths in these records carry the prefix "ufile:" and are UTF-8.
        copyRecordString(extra.filePath, (QStringLiteral("ufile:") + path).toUtf8());
        extra.mediaInfo = ItemsFixtures::probe(path);
        return extra;
    };
    const QString video = TestMedia::videoOnly();
    MvVideoModel* model = newModel();
    // Lives on the stack and never enters the tree; the check needs just the item and its inputs.
    MvVideoItem item(model);
    item.loadFromInfoWithExtras(video, QModelIndex(), ItemsFixtures::probe(video),
                                { extraFrom(TestMedia::audioOnly()), extraFrom(TestMedia::surround51()) },
                                QImage(), false);
    // The video itself is silent, so the tracks come from the two added files: 0 is the first of
    // them and 1 the 5.1 one.
    QCOMPARE(item.input()->audioStreamId, 0);
    QString message;
    QVERIFY(!item.checkProfileUsablity(profileItem(kSixChannels), false, false, message));
    QVERIFY(item.checkProfileUsablity(profileItem(kSixChannels), true, false, message));
    QCOMPARE(item.input()->audioStreamId, 1);
    // The switch made above stays, so the profile now passes without leave to switch.
    QVERIFY(item.checkProfileUsablity(profileItem(kSixChannels), false, false, message));
}

void TstItemsOutputs::refusedProfileChangesNothing()
{
    MvVideoModel* model = newModel();
    MvVideoItem* item = addItem(model, QStringLiteral("/m/silent.mov"), kMp4, TestMedia::videoOnly());
    // A copy of the whole record, so that any byte written by a refused change is noticed.
    const COOutput before = *item->output(0, false);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    JoScriptedMessageAnswerer answerer;
    QString message;
    // The third argument runs the check and the fourth allows a box; the clip is silent, so an
    // audio profile is refused with one message.
    QVERIFY(!item->setProfileIndex(profile(kMp3), nullptr, false, false, message));
    QCOMPARE(answerer.count(), 1);
    // Refused again, but silently: the count of boxes stays at 1.
    QVERIFY(!item->setProfileIndex(profile(kMp3), nullptr, false, true, message));
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(item->profileIndex(), profile(kMp4));
    QCOMPARE(item->outputItem(0)->outputFileName(), QStringLiteral("silent.mp4"));
    QCOMPARE(std::memcmp(item->output(0, false), &before, sizeof before), 0);
    QVERIFY(changed.isEmpty());
    // Skipping the check takes it all the same.
    QVERIFY(item->setProfileIndex(profile(kMp3), nullptr, true, true, message));
    // The file name follows the new extension, which shows that the earlier refusals came from the
    // check alone.
    QCOMPARE(item->outputItem(0)->outputFileName(), QStringLiteral("silent.mp3"));
}

// A watermark in pixels of the output frame moves with a new frame size.
void TstItemsOutputs::watermarkFollowsOutputSize()
{
    MvVideoModel* model = newModel();
    MvVideoItem* item = addItem(model, QStringLiteral("/m/a.mov"), kMp4);
    // Holds the picture and must outlive the item updates that refer to it.
    QTemporaryDir pictures;
    const QString picture = pictures.filePath(QStringLiteral("logo.png"));
    QVERIFY(SolidThumbnailProvider::image(40).save(picture));
    // Works on a copy of the input record and passes it back, as an editor would, instead of
    // writing into the item.
    CIInput edited = *item->input();
    edited.flags = CI_FLAG_WATERMARK;
    MvCropHelper crop;
    MvWatermarkHelper helper;
    helper.enabled = true;
    helper.textMode = false;
    helper.pictureFile = picture;
    // Place and size are fractions of the frame, so they can be turned into pixels again whenever
    // the output size changes.
    helper.relativeLeft = 0.5;
    helper.relativeTop = 0.5;
    helper.relativeWidth = 0.25;
    helper.relativeHeight = 0.25;
    QVERIFY(item->updateInputData(&edited, &crop, &helper));
    QVERIFY(item->input()->waterMark.file);

    QString message;
    QVERIFY(item->setProfileIndex(profile(kPhone), nullptr, false, true, message));
    const AVWaterMark& mark = item->input()->waterMark;
    // The phone profile has a frame of 1280x720: half of it gives 640 and 360, a quarter 320 and
    // 180.
    QCOMPARE(QRect(mark.left, mark.top, mark.width, mark.height), QRect(640, 360, 320, 180));
    // An audio output keeps the source frame's measure.
    QVERIFY(item->setProfileIndex(profile(kMp3), nullptr, false, true, message));
    // The source is 320x240, which gives 160, 120, 80 and 60. The reference taken above still
    // reads the item's own record.
    QCOMPARE(QRect(mark.left, mark.top, mark.width, mark.height), QRect(160, 120, 80, 60));
    // Without a watermark nothing is placed.
    MvVideoItem* plain = addItem(model, QStringLiteral("/m/b.mov"), kMp4);
    QVERIFY(plain->setProfileIndex(profile(kPhone), nullptr, false, true, message));
    QCOMPARE(plain->input()->waterMark.width, 0);
}

// ---- Conversion preparation ---------------------------------------------------------------

void TstItemsOutputs::withoutProfile()
{
    MvVideoModel* model = newModel();
    // The empty profile name gives an invalid index, so the item has an output but no profile.
    MvVideoItem* item = addItem(model, QStringLiteral("/m/a.mov"), QString());
    QVERIFY(!item->profileIndex().isValid());
    QTemporaryDir out;
    JoScriptedMessageAnswerer answerer;
    // Stops at the missing profile with one message box.
    QVERIFY(!item->prepareConvert(out.path(), nullptr));
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.last().title, QStringLiteral("Profile"));
    QCOMPARE(answerer.last().text, QStringLiteral("There are items without profile specified. "
                                                  "Please specify profile(s) for them."));
    QString message;
    // The check itself gives a shorter reason and opens no box; listQuestionsGoThroughThePrompts
    // finds that reason in the list put to the user.
    QVERIFY(!item->isConvertExecutable(message));
    QCOMPARE(message, QStringLiteral("Output profile is empty."));
}

void TstItemsOutputs::questionsGoThroughThePrompts_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("prepared");
    QTest::addColumn<QString>("baseName");

    // Yes keeps the name and replaces the file, No goes on under the next free name, and Cancel
    // stops with the name unchanged.
    QTest::newRow("replace") << int(QDialogButtonBox::Yes) << true << "clip";
    QTest::newRow("keep, rename") << int(QDialogButtonBox::No) << true << "clip(1)";
    QTest::newRow("stop") << int(QDialogButtonBox::Cancel) << false << "clip";
}

// The installed prompts answer in place of any dialog, over the parent the caller gave.
void TstItemsOutputs::questionsGoThroughThePrompts()
{
    QFETCH(int, answer);
    QFETCH(bool, prepared);
    QFETCH(QString, baseName);
    MvVideoModel* model = newModel();
    MvVideoItem* item = addItem(model, QStringLiteral("/m/clip.mov"), kMp4);
    MvVideoItem* bare = addItem(model, QStringLiteral("/m/bare.mov"), QString());
    QTemporaryDir out;
    // The file that the output would overwrite; without it there would be no question.
    touch(out.filePath(QStringLiteral("clip.mp4")));
    QWidget parent;
    // Catches message boxes, so that one opened beside the prompts would be counted instead of
    // blocking the test.
    JoScriptedMessageAnswerer boxes;
    // Holds one answer, for the overwrite question. The missing profile is a notice that needs
    // none.
    ScriptedPrompts prompts({ QDialogButtonBox::StandardButton(answer) });

    QCOMPARE(item->prepareConvert(out.path(), &parent), prepared);
    QCOMPARE(item->outputItem(0)->baseName(), baseName);
    // The second item has no profile, so it is refused for that and brings up the second kind of
    // prompt.
    QVERIFY(!bare->prepareConvert(out.path(), &parent));
    QCOMPARE(prompts.kinds(), QStringList({ "overwrite", "profile" }));
    QCOMPARE(prompts.asked.at(0).text,
             "File \"" + out.filePath("clip.mp4") + "\" exists, Would you like to replace it?");
    // The parent is handed on as given, so a real dialog would open over the right window.
    QCOMPARE(prompts.asked.at(0).parent, &parent);
    QCOMPARE(prompts.asked.at(1).title, QStringLiteral("Profile"));
    QCOMPARE(prompts.asked.at(1).text, QStringLiteral("There are items without profile "
                                                      "specified. Please specify profile(s) for "
                                                      "them."));
    QCOMPARE(prompts.asked.at(1).parent, &parent);
    QCOMPARE(boxes.count(), 0);
}

// Nobody to ask: an existing file is neither replaced nor renamed around, the conversion does
// not start, and nothing waits for an answer.
void TstItemsOutputs::withoutPromptsNothingIsReplaced()
{
    // Remembered, because the prompts installed in initTestCase serve all the later tests.
    MvPrompts* previous = MvPrompts::installed();
    MvPrompts::install(nullptr);
    MvVideoModel* model = newModel();
    MvVideoItem* item = addItem(model, QStringLiteral("/m/clip.mov"), kMp4);
    QTemporaryDir out;
    const QString existing = out.filePath(QStringLiteral("clip.mp4"));
    touch(existing);
    JoScriptedMessageAnswerer boxes;
    const bool prepared = item->prepareConvert(out.path(), nullptr);
    // current() gives an object to ask even when nothing is installed; its answer to this question
    // is no.
    const bool plugIn = MvPrompts::current()->askPlugInConversion(nullptr, QString(), QString());
    // Put back before the first check. A failing QVERIFY leaves the function at once, and the
    // tests after this one would then run without prompts.
    MvPrompts::install(previous);
    QVERIFY(!prepared);
    QVERIFY(!plugIn);
    QCOMPARE(item->outputItem(0)->baseName(), QStringLiteral("clip"));
    // The output record got no path, so no part of the preparation was left half done.
    QCOMPARE(recordString(item->output(0, false)->filePath), QString());
    QVERIFY(QFileInfo::exists(existing));
    QCOMPARE(boxes.count(), 0);
}

void TstItemsOutputs::listQuestionsGoThroughThePrompts()
{
    MvVideoModel* model = newModel();
    // The item without a profile is what makes the list unfit for conversion.
    addItem(model, QStringLiteral("/m/bare.mov"), QString());
    QWidget parent;
    JoScriptedMessageAnswerer boxes;
    ScriptedPrompts prompts;
    QVERIFY(!model->isAllItemsConvertable(&parent));
    QCOMPARE(prompts.kinds(), QStringList({ "cannotConvert" }));
    QCOMPARE(prompts.asked.at(0).names.size(), 1);
    // The names and the reasons come as two lists, with one entry for the one item that cannot be
    // converted.
    QCOMPARE(prompts.asked.at(0).reasons, QStringList({ "Output profile is empty." }));
    QCOMPARE(prompts.asked.at(0).parent, &parent);

    QTemporaryDir out;
    // A plain file where a folder is expected, so the folder cannot be used or created.
    const QString notAFolder = out.filePath(QStringLiteral("file"));
    touch(notAFolder);
    QList<QModelIndex> list;
    double length = 0;
    model->checkAll();
    addItem(model, QStringLiteral("/m/clip.mov"), kMp4);
    // The folder is unusable as a whole, so there is one message about it and the list stays
    // empty.
    QVERIFY(!model->createConvertItemList(list, length, &parent, notAFolder));
    QCOMPARE(prompts.kinds(), QStringList({ "cannotConvert", "item" }));
    QCOMPARE(prompts.asked.at(1).title, QStringLiteral("Conversion"));
    QCOMPARE(prompts.asked.at(1).text,
             "The output folder \"" + QDir::toNativeSeparators(notAFolder) + "\" cannot be used.");
    QVERIFY(list.isEmpty());
    QCOMPARE(boxes.count(), 0);
}

void TstItemsOutputs::freePath()
{
    MvVideoModel* model = newModel();
    MvVideoItem* item = addItem(model, QStringLiteral("/m/clip.mov"), kMp4);
    QTemporaryDir out;
    // No answers are given: a question would be recorded and cancelled, and the preparation would
    // fail.
    OverwriteAnswers answers({});
    QVERIFY(item->prepareConvert(out.path(), nullptr));
    QVERIFY(answers.questions.isEmpty());
    // Kept as a pointer and read again after the second call, which fills the same record.
    const COOutput* record = item->output(0, false);
    // The record holds the prefix "ufile:", the folder and the file name.
    QCOMPARE(recordString(record->filePath), "ufile:" + out.path() + "/clip.mp4");
    QCOMPARE(QByteArray(record->extraOptions), QByteArray("-preset veryfast -crf 23 -pix_fmt yuv420p"));
    // Prepared again, the options are not added twice.
    QVERIFY(item->prepareConvert(out.path(), nullptr));
    // If the options were added to what the record already held, they would stand here twice.
    QCOMPARE(QByteArray(record->extraOptions), QByteArray("-preset veryfast -crf 23 -pix_fmt yuv420p"));
}

// The last two columns are what the model remembers for later files: whether an answer for all was
// given, and whether that answer was to replace.
void TstItemsOutputs::conflictAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("prepared");
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<bool>("useGlobal");
    QTest::addColumn<bool>("globalAnswer");

    QTest::newRow("yes") << int(QDialogButtonBox::Yes) << true << "clip" << false << false;
    QTest::newRow("yes to all") << int(QDialogButtonBox::YesToAll) << true << "clip" << true << true;
    QTest::newRow("no") << int(QDialogButtonBox::No) << true << "clip(1)" << false << false;
    // The answer for all is in force and its value is false, which is why two columns are needed
    // to tell it from a plain No.
    QTest::newRow("no to all") << int(QDialogButtonBox::NoToAll) << true << "clip(1)" << true << false;
    QTest::newRow("cancel") << int(QDialogButtonBox::Cancel) << false << "clip" << false << false;
    // Closing the dialog gives a value that belongs to no button; it must count as Cancel.
    QTest::newRow("closed") << int(QDialog::Rejected) << false << "clip" << false << false;
}

void TstItemsOutputs::conflictAnswers()
{
    QFETCH(int, answer);
    QFETCH(bool, prepared);
    QFETCH(QString, baseName);
    QFETCH(bool, useGlobal);
    QFETCH(bool, globalAnswer);
    MvVideoModel* model = newModel();
    MvVideoItem* item = addItem(model, QStringLiteral("/m/clip.mov"), kMp4);
    QTemporaryDir out;
    touch(out.filePath(QStringLiteral("clip.mp4")));
    // Set up after the item is in place, so it holds only what the preparation changes.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

    OverwriteAnswers answers({ answer });
    QCOMPARE(item->prepareConvert(out.path(), nullptr), prepared);
    QCOMPARE(answers.questions,
             QStringList("File \"" + out.filePath("clip.mp4") + "\" exists, Would you like to "
                                                                "replace it?"));
    QCOMPARE(item->outputItem(0)->baseName(), baseName);
    bool stored = false;
    // The return value tells whether an answer for all is in force; the argument receives that
    // answer.
    QCOMPARE(model->useGlobalOutputConflictMethod(stored), useGlobal);
    QCOMPARE(stored, globalAnswer);
    // After a refusal there is no path to compare.
    if (prepared)
        QCOMPARE(recordString(item->output(0, false)->filePath),
                 "ufile:" + out.filePath(baseName + ".mp4"));
    const bool renamed = baseName != QLatin1String("clip");
    const QModelIndex nameCell = model->index(0, model->keyColumn(Item::mvvideo_column_output));
    bool reported = false;
    // Looks for a change beginning at the name cell among all the signals, as others may come with
    // it.
    for (const QList<QVariant>& signal : changed)
        reported = reported || signal.at(0).toModelIndex() == nameCell;
    // Works both ways: a renaming must be reported to the views, and a name that stays must not
    // be.
    QCOMPARE(reported, renamed);
    QCOMPARE(model->data(nameCell).toString(), baseName + ".mp4");
}

// The whole road: the real question, ticked to apply to the following files, answered No.
void TstItemsOutputs::realDialogAnswersTheConflict()
{
    // Makes the dialog show the check box that the timer below ticks.
    JoSettings::instance()->setApplicationParam(QStringLiteral("Edit/OverwriteDlgShowApplyToFollowing"),
                                                true);
    MvVideoModel* model = newModel();
    MvVideoItem* item = addItem(model, QStringLiteral("/m/clip.mov"), kMp4);
    QTemporaryDir out;
    touch(out.filePath(QStringLiteral("clip.mp4")));
    QString asked;
    // prepareConvert blocks in the event loop of the dialog, so the answer has to come from a
    // timer. With a delay of 0 it fires once that loop runs, when the dialog is the active modal
    // widget.
    QTimer::singleShot(0, [&asked] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        // The widgets are found by object name. The text is kept and compared after the call,
        // outside the dialog's loop.
        asked = dialog->findChild<QLabel*>(QStringLiteral("labelMessage"))->text();
        dialog->findChild<QCheckBox*>(QStringLiteral("chkApplyToFollowing"))->setChecked(true);
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
            ->button(QDialogButtonBox::No)
            ->click();
    });
    // If the click did not end the dialog, it is closed after five seconds; the checks below then
    // fail instead of the run standing still.
    QTimer::singleShot(5000, [] { // never hang on a dialog nobody answers
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    QVERIFY(item->prepareConvert(out.path(), nullptr));
    QCOMPARE(asked, "File \"" + out.filePath("clip.mp4") + "\" exists, Would you like to replace it?");
    QCOMPARE(item->outputItem(0)->baseName(), QStringLiteral("clip(1)"));
    // Starts as true, so the false checked below must have been written by the call.
    bool answer = true;
    // The ticked box with No has the same effect as No to all in conflictAnswers.
    QVERIFY(model->useGlobalOutputConflictMethod(answer));
    QVERIFY(!answer);
}

void TstItemsOutputs::renamingTwiceKeepsCounting()
{
    MvVideoModel* model = newModel();
    MvVideoItem* item = addItem(model, QStringLiteral("/m/N.mov"), kMp4);
    QTemporaryDir out;
    // N.mp4 exists, so the first preparation is asked about and answered with No, which gives
    // N(1).
    touch(out.filePath(QStringLiteral("N.mp4")));
    OverwriteAnswers answers({ QDialogButtonBox::No, QDialogButtonBox::No });
    QVERIFY(item->prepareConvert(out.path(), nullptr));
    QCOMPARE(item->outputItem(0)->baseName(), QStringLiteral("N(1)"));
    touch(out.filePath(QStringLiteral("N(1).mp4"))); // what the conversion made
    QVERIFY(item->prepareConvert(out.path(), nullptr));
    // The number given by the first renaming is counted up. Without the counter this would have
    // become N(1)(1).
    QCOMPARE(item->outputItem(0)->baseName(), QStringLiteral("N(2)"));
    QCOMPARE(item->outputItem(0)->renameCounter(), 2);
    QCOMPARE(answers.questions.size(), 2);
    // A name of the user's own that merely looks numbered keeps its number.
    MvVideoItem* typed = addItem(model, QStringLiteral("/m/T.mov"), kMp4);
    QVERIFY(typed->outputItem(0)->setData(QLatin1String(Item::mvvideo_column_output),
                                          QStringLiteral("T(0)"), Qt::EditRole));
    // The name T(0) was typed, so its number is part of the name and a new one goes behind it.
    touch(out.filePath(QStringLiteral("T(0).mp4")));
    // Takes the place of the answers above until the end of the test, where it is destroyed first
    // and puts them back.
    OverwriteAnswers more({ QDialogButtonBox::No });
    QVERIFY(typed->prepareConvert(out.path(), nullptr));
    QCOMPARE(typed->outputItem(0)->baseName(), QStringLiteral("T(0)(1)"));
}

// Two items meet two existing files; the second name shows how the answer to the first question
// was applied to the other item.
void TstItemsOutputs::answersForAllAskOnce_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("secondName");

    QTest::newRow("yes to all") << int(QDialogButtonBox::YesToAll) << "other";
    QTest::newRow("no to all") << int(QDialogButtonBox::NoToAll) << "other(1)";
}

void TstItemsOutputs::answersForAllAskOnce()
{
    QFETCH(int, answer);
    QFETCH(QString, secondName);
    MvVideoModel* model = newModel();
    MvVideoItem* first = addItem(model, QStringLiteral("/m/clip.mov"), kMp4);
    MvVideoItem* second = addItem(model, QStringLiteral("/m/other.mov"), kMp4);
    QTemporaryDir out;
    touch(out.filePath(QStringLiteral("clip.mp4")));
    touch(out.filePath(QStringLiteral("other.mp4")));
    // One answer for two conflicts: a second question would get Cancel, and the second preparation
    // would fail.
    OverwriteAnswers answers({ answer });
    QVERIFY(first->prepareConvert(out.path(), nullptr));
    QVERIFY(second->prepareConvert(out.path(), nullptr));
    QCOMPARE(answers.questions.size(), 1);
    QCOMPARE(second->outputItem(0)->baseName(), secondName);
}

// Converting onto a file of the list would destroy a source: never asked, never replaced.
void TstItemsOutputs::outputOntoSourceIsRenamed()
{
    QTemporaryDir folder;
    // The source lies in the output folder and already has the name its output would get.
    const QString source = ItemsFixtures::copyTo(TestMedia::videoWithAudio(), folder.path(),
                                                 QStringLiteral("clip.mp4"));
    QVERIFY(!source.isEmpty());
    MvVideoModel* model = newModel();
    MvVideoItem* item = addItem(model, source, kMp4);
    QCOMPARE(item->outputItem(0)->outputFileName(), QStringLiteral("clip.mp4"));
    // An answer for all, to replace, is in force. It has to give way here, or the source would be
    // overwritten by its own conversion.
    model->setGlobalOutputConflictMethod(true, true);
    OverwriteAnswers answers({ QDialogButtonBox::Yes });
    // Written with a doubled separator, the path still names the source.
    QVERIFY(item->prepareConvert(folder.path() + QStringLiteral("/"), nullptr));
    QVERIFY(answers.questions.isEmpty());
    QCOMPARE(item->outputItem(0)->baseName(), QStringLiteral("clip(1)"));
    // The folder was given with a slash at its end and another is added, so the record holds both.
    // The comparison with the source must not be misled by that.
    QCOMPARE(recordString(item->output(0, false)->filePath),
             "ufile:" + folder.path() + "//clip(1).mp4");
}

void TstItemsOutputs::renamingSkipsNamesOfOtherOutputs()
{
    MvVideoModel* model = newModel();
    MvVideoItem* first = addItem(model, QStringLiteral("/m/clip.mov"), kMp4);
    MvVideoItem* second = addItem(model, QStringLiteral("/n/clip.mov"), kMp4);
    // Holds clip(1) although no such file exists on disk yet.
    QCOMPARE(second->outputItem(0)->baseName(), QStringLiteral("clip(1)"));
    QTemporaryDir out;
    touch(out.filePath(QStringLiteral("clip.mp4")));
    OverwriteAnswers answers({ QDialogButtonBox::No });
    QVERIFY(first->prepareConvert(out.path(), nullptr));
    // The number 1 is free in the folder but belongs to the second output, which would later write
    // over the first; so 2 is taken.
    QCOMPARE(first->outputItem(0)->baseName(), QStringLiteral("clip(2)"));
    // No file clip(1).mp4 was made, so this goes through without a question and keeps its name.
    QVERIFY(second->prepareConvert(out.path(), nullptr));
    QCOMPARE(second->outputItem(0)->baseName(), QStringLiteral("clip(1)"));
}

void TstItemsOutputs::tooLongPathIsRefused()
{
    MvVideoModel* model = newModel();
    MvVideoItem* item = addItem(model, QStringLiteral("/m/clip.mov"), kMp4);
    // The folder alone has 505 characters, and with "/clip.mp4" the path has 514.
    const QString folder = QStringLiteral("/tmp/") + QString(500, QLatin1Char('d'));
    JoScriptedMessageAnswerer answerer;
    QVERIFY(!item->prepareConvert(folder, nullptr));
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.last().text,
             QStringLiteral("The output path \"%1/clip.mp4\" is too long.").arg(folder));
    // The path is refused as a whole: nothing is cut to fit, and the record stays empty.
    QCOMPARE(QByteArray(item->output(0, false)->filePath), QByteArray());
}

// For each of the two kinds of hardware the columns give what the system answers, the user's
// setting and the product's switch for showing its controls; all three must agree before an option
// is added. The last column is the text expected behind the profile's own options.
void TstItemsOutputs::hardwareOptions_data()
{
    QTest::addColumn<bool>("cuda");
    QTest::addColumn<bool>("cudaSetting");
    QTest::addColumn<QString>("cudaShown");
    QTest::addColumn<bool>("ati");
    QTest::addColumn<bool>("atiSetting");
    QTest::addColumn<QString>("atiShown");
    QTest::addColumn<QString>("profileName");
    QTest::addColumn<bool>("slowSource");
    QTest::addColumn<QString>("added");

    QTest::newRow("cuda") << true << true << "1" << false << true << "1" << kMp4 << false << "-flags2 cudae";
    QTest::newRow("cuda, no options") << true << true << "1" << false << true << "1" << kBareOptions << false << "-flags2 cudae";
    QTest::newRow("cuda switched off") << true << false << "1" << false << true << "1" << kMp4 << false << "";
    QTest::newRow("cuda not shown") << true << true << "0" << false << true << "1" << kMp4 << false << "";
    // An empty value means that the product says nothing about it, which counts as not shown.
    QTest::newRow("cuda not configured") << true << true << "" << false << true << "1" << kMp4 << false << "";
    QTest::newRow("no cuda system") << false << true << "1" << false << true << "1" << kMp4 << false << "";
    // CUDA is usable here but not for this codec. ATI is then not tried at all, unlike in the last
    // row, where CUDA is switched off.
    QTest::newRow("cuda refuses codec, ati not tried") << true << true << "1" << true << true << "1" << kAvi << false << "";
    QTest::newRow("cuda before ati") << true << true << "1" << true << true << "1" << kMp4 << false << "-flags2 cudae";
    QTest::newRow("ati, 25 fps source") << false << true << "1" << true << true << "1" << kMp4 << false << "-flags2 +atie";
    // The source rate decides here, since the row with the 25 fps clip and the same profile does
    // get the option.
    QTest::newRow("ati, 15 fps source") << false << true << "1" << true << true << "1" << kMp4 << true << "";
    // The same slow clip, but the profile sets a rate of its own, and that is the one that counts.
    QTest::newRow("ati, 29.97 fps profile") << false << true << "1" << true << true << "1" << kPspAvc << true << "-flags2 +atie";
    QTest::newRow("ati, no options") << false << true << "1" << true << true << "1" << kBareOptions << false << "-flags2 +atie";
    QTest::newRow("ati refuses codec") << false << true << "1" << true << true << "1" << kAvi << false << "";
    QTest::newRow("ati switched off") << false << true << "1" << true << false << "1" << kMp4 << false << "";
    QTest::newRow("ati not shown") << false << true << "1" << true << true << "0" << kMp4 << false << "";
    // CUDA is present but switched off by its setting, so the choice goes on to ATI.
    QTest::newRow("cuda unusable, ati usable") << true << false << "1" << true << true << "1" << kMp4 << false << "-flags2 +atie";
}

void TstItemsOutputs::hardwareOptions()
{
    QFETCH(bool, cuda);
    QFETCH(bool, cudaSetting);
    QFETCH(QString, cudaShown);
    QFETCH(bool, ati);
    QFETCH(bool, atiSetting);
    QFETCH(QString, atiShown);
    QFETCH(QString, profileName);
    QFETCH(bool, slowSource);
    QFETCH(QString, added);

    // Overrides the two refusals set in init; cleanup takes these out again.
    MvHardwareSupport::setAnswers([cuda] { return cuda; }, [ati] { return ati; });
    JoSettings::instance()->setApplicationParam(QStringLiteral("Conversion/CUDAEnabled"), cudaSetting);
    JoSettings::instance()->setApplicationParam(QStringLiteral("Conversion/ATIEnabled"), atiSetting);
    JoProductInfo* product = JoProductInfo::instance();
    // The product parameters are shared by the whole program, so their old values are kept for
    // putting back.
    const QString shownCuda = product->extendParam(QStringLiteral("showCUDAControls"));
    const QString shownAti = product->extendParam(QStringLiteral("showATIControls"));
    product->setExtendParam(QStringLiteral("showCUDAControls"), cudaShown);
    product->setExtendParam(QStringLiteral("showATIControls"), atiShown);

    MvVideoModel* model = newModel();
    MvVideoItem* item = addItem(model, QStringLiteral("/m/clip.mov"), profileName,
                                slowSource ? ItemsFixtures::clip15fps() : TestMedia::videoWithAudio());
    QTemporaryDir out;
    // Stored instead of checked at once, because a failing check would leave the function before
    // the shared parameters are restored.
    const bool prepared = item->prepareConvert(out.path(), nullptr);
    product->setExtendParam(QStringLiteral("showCUDAControls"), shownCuda);
    product->setExtendParam(QStringLiteral("showATIControls"), shownAti);
    JoSettings::instance()->setApplicationParam(QStringLiteral("Conversion/CUDAEnabled"), true);
    JoSettings::instance()->setApplicationParam(QStringLiteral("Conversion/ATIEnabled"), true);
    QVERIFY(prepared);

    // The options of the profile come first and are trimmed, so that exactly one space stands
    // before an added option.
    const QString own = profileItem(profileName)->extraOptions().trimmed();
    QString expected = own;
    // For kMp4 with "-flags2 cudae" this gives "-preset veryfast -crf 23 -pix_fmt yuv420p -flags2
    // cudae"; for the profile without options, the added text alone.
    if (!added.isEmpty())
        expected = own.isEmpty() ? added : own + QLatin1Char(' ') + added;
    QCOMPARE(QString::fromLocal8Bit(item->output(0, false)->extraOptions), expected);
}

void TstItemsOutputs::mediaItemPreparesOnlyASingleOutput()
{
    MvVideoModel* model = newModel();
    MvVideoItem* item = addItem(model, QStringLiteral("/m/clip.mov"), kMp4);
    // Left without a profile, so preparing it on its own must fail.
    MvMediaOutputItem* second = item->addOutputItem();
    QTemporaryDir out;
    JoScriptedMessageAnswerer answerer;
    // With two outputs the item leaves them to be prepared one by one.
    QVERIFY(item->prepareConvert(out.path(), nullptr));
    // The call on the item succeeded but wrote nothing, so a caller must not take its true as a
    // sign that a path is set.
    QCOMPARE(QByteArray(item->output(0, false)->filePath), QByteArray());
    // Prepared by itself, the second output is refused with the message about the missing profile.
    QVERIFY(!second->prepareConvert(out.path(), nullptr));
    QCOMPARE(answerer.count(), 1);
    QVERIFY(item->outputItem(0)->prepareConvert(out.path(), nullptr));
    QCOMPARE(recordString(item->output(0, false)->filePath), "ufile:" + out.path() + "/clip.mp4");
}

// ---- The output container -----------------------------------------------------------------

void TstItemsOutputs::containerRowsFollowOutputs()
{
    MvVideoModel* model = newModel();
    // Listens to the model and fails the test when its signals and its row counts do not fit
    // together.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    MvVideoItem* item = addItem(model, QStringLiteral("/m/clip.mov"), kMp4);
    // The log names items by this name, so it is set before the log starts.
    item->setName(QStringLiteral("clip"));
    SignalLog log(*model);

    MvMediaOutputItem* second = item->addOutputItem();
    // With a second output the container becomes a row of the item, bringing both outputs with it;
    // hence one insertion under the item, then a change of its whole row.
    QCOMPARE(log.take(), QStringList({ "inserting clip 0 0", "changed clip" }));
    QCOMPARE(model->rowCount(model->index(0, 0)), 1);
    MvMediaOutputItem* third = item->addOutputItem();
    // The container is a row already, so a further output is announced under the container.
    QCOMPARE(log.take(), QStringList({ "inserting Outputs 2 2" }));
    QCOMPARE(model->rowCount(model->index(0, 0, model->index(0, 0))), 3);

    // An unchecked output makes the item partly checked; its removal checks it again.
    third->setCheckState(Qt::Unchecked);
    QCOMPARE(item->checkState(), Qt::PartiallyChecked);
    // Drops the signals of the unchecking, which are not the subject here.
    log.take();
    QVERIFY(item->outputContainer()->takeChildItem(third));
    delete third;
    QCOMPARE(log.take(), QStringList({ "removing Outputs 2 2" }));
    QCOMPARE(item->checkState(), Qt::Checked);

    second->setCheckState(Qt::Unchecked);
    log.take();
    QVERIFY(item->outputContainer()->takeChildItem(second));
    // One output needs no container row, so the row goes as a whole and the item shows its output
    // itself again.
    QCOMPARE(log.take(), QStringList({ "removing clip 0 0", "changed clip" }));
    QCOMPARE(model->rowCount(model->index(0, 0)), 0);
    // The unchecked output is gone, and the state is worked out from the one that is left, which
    // is checked.
    QCOMPARE(item->checkState(), Qt::Checked);
    QCOMPARE(model->data(model->index(0, model->keyColumn(Item::mvvideo_column_output))).toString(),
             QStringLiteral("clip.mp4"));
    // The taken output no longer counts among the names.
    QCOMPARE(model->buildUsableOutputBaseName(item->outputItem(0), QStringLiteral("x"),
                                              QStringLiteral(".mp4")),
             QStringLiteral("x"));
    delete second;

    // The last output stays.
    QVERIFY(!item->outputContainer()->takeChildItem(item->outputItem(0)));
    // An output that belongs to no container. Asking this container to give it up must fail as
    // well.
    MvMediaOutputItem stranger(model);
    QVERIFY(!item->outputContainer()->takeChildItem(&stranger));
    // Refused calls must not announce anything to the views.
    QVERIFY(log.take().isEmpty());
    QCOMPARE(item->outputCount(false), 1);
}

void TstItemsOutputs::movesKeepTheContainerRow()
{
    MvVideoModel* model = newModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    MvVideoItem* item = addItem(model, QStringLiteral("/m/clip.mov"), kMp4);
    MvMediaOutputItem* first = item->outputItem(0);
    MvMediaOutputItem* second = item->addOutputItem();
    MvMediaOutputItemContainer* container = item->outputContainer();
    SignalLog log(*model);

    // The moves return the new row of the output.
    QCOMPARE(container->moveChildDown(first), 1);
    // A move is announced as a removal followed by an insertion. The container row itself must
    // stay, although for a moment it holds one output.
    QCOMPARE(log.take(), QStringList({ "removing Outputs 0 0", "inserting Outputs 1 1" }));
    QCOMPARE(item->outputItem(0), second);
    QCOMPARE(container->moveChildTop(first), 0);
    QCOMPARE(container->moveChildBottom(first), 1);
    QCOMPARE(container->moveChildUp(first), 0);
    // Already at the top, so there is nowhere to go and -1 is returned.
    QCOMPARE(container->moveChildUp(first), -1);
    QCOMPARE(item->itemCount(), 1);
    // The state that marks a move in progress has to be cleared when the move is done; left set,
    // it would affect later removals.
    QVERIFY(!container->isMoving());
    // Five calls later there are still two outputs counted, none lost and none doubled.
    QCOMPARE(model->outputNameIndex()->countedOutputs(), 2);
}

void TstItemsOutputs::containerColumns()
{
    MvVideoModel* model = newModel();
    MvVideoItem* item = addItem(model, QStringLiteral("/m/clip.mov"), kMp4);
    item->addOutputItem();
    // The container is the first row below its item, which is itself row 0 of the root.
    const QModelIndex outputs = model->index(0, 0, model->index(0, 0));
    QCOMPARE(model->data(outputs).toString(), QStringLiteral("Outputs"));
    QCOMPARE(model->data(outputs, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QVERIFY(!model->data(outputs, Qt::DecorationRole).isValid());
    QVERIFY(!model->data(model->index(0, 1, model->index(0, 0))).isValid());
    QCOMPARE(model->flags(outputs) & (Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate),
             Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    // Unchecking the container passes down to the outputs and up to the item.
    QVERIFY(model->setData(outputs, int(Qt::Unchecked), Qt::CheckStateRole));
    QCOMPARE(item->checkState(), Qt::Unchecked);
    // With true only checked outputs are counted, with false all of them.
    QCOMPARE(item->outputCount(true), 0);
    QVERIFY(!model->setData(outputs, QStringLiteral("x"), Qt::EditRole));

    // Output rows: their own check boxes and the editable name and profile.
    const QModelIndex output = model->index(1, 0, outputs);
    QVERIFY(model->setData(output, int(Qt::Checked), Qt::CheckStateRole));
    QCOMPARE(item->checkState(), Qt::PartiallyChecked);
    QCOMPARE(model->data(output, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QVERIFY(model->flags(output) & Qt::ItemIsUserCheckable);
    QVERIFY(model->flags(model->index(1, model->keyColumn(Item::mvvideo_column_profile), outputs))
            & Qt::ItemIsEditable);
    MvMediaOutputItem* second = item->outputItem(1);
    QCOMPARE(second->data(QLatin1String(Item::mvvideo_column_status), Qt::DisplayRole).toInt(), 36);
    // Without a profile there is no resolution to show.
    QVERIFY(!second->data(QLatin1String(Item::mvvideo_column_resolution), Qt::DisplayRole).isValid());
    QCOMPARE(item->outputItem(0)->data(QLatin1String(Item::mvvideo_column_resolution),
                                       Qt::DisplayRole),
             QVariant());
    MvMediaOutputItem* sized = item->outputItem(0);
    QString message;
    QVERIFY(sized->setProfileIndex(profile(kPhone), nullptr, false, true, message));
    // The phone profile fixes a frame size, so the output can show it; the same output gave
    // nothing with kMp4.
    QCOMPARE(sized->data(QLatin1String(Item::mvvideo_column_resolution), Qt::DisplayRole).toString(),
             QStringLiteral("1280*720"));
    QVERIFY(!sized->data(QLatin1String(Item::mvvideo_column_filepath), Qt::DisplayRole).isValid());
}

// The root answers rows from a table once asked often enough; every change must keep it right.
void TstItemsOutputs::longListRowsStayRight()
{
    MvVideoModel* model = newModel();
    MvVideoModelItemContainer* root = model->rootItem();
    // A plain list that goes through the same edits as the root. It says what the right order is
    // but does not own the items.
    QList<MvVideoModelItem*> expected;
    for (int i = 0; i < 60; ++i) {
        expected << new MvVideoItem(model);
        QVERIFY(root->insertChildItem(expected.last(), -1));
    }
    // Never put into the root, so its lookup must fail at every step, whether or not a table is in
    // use.
    MvVideoItem stranger(model);
    // Fixed, so that the same edits come in each run.
    QRandomGenerator random(11);
    for (int step = 0; step < 300; ++step) {
        const int count = int(expected.size());
        const int row = int(random.bounded(count));
        switch (random.bounded(6)) {
        case 0:
            // The item goes into the expected list first and is then inserted in the root at the
            // same row.
            expected.insert(row, new MvVideoItem(model));
            QVERIFY(root->insertChildItem(expected.at(row), row));
            break;
        case 1:
            // Keeps the list long, so that the lookups still run on many rows after hundreds of
            // steps.
            if (count > 40) {
                MvVideoModelItem* gone = expected.takeAt(row);
                QVERIFY(root->takeChildItem(gone));
                delete gone;
            }
            break;
        case 2:
            // A negative result means that the item was at the top already; the expected list then
            // stays as it is.
            if (root->moveChildUp(expected.at(row)) >= 0)
                expected.move(row, row - 1);
            break;
        case 3: {
            // Goes from -5 to count + 4, so positions before the start and behind the end come up
            // too.
            const int to = int(random.bounded(count + 10)) - 5;
            root->setItemIndex(expected.at(row), to);
            // Such positions are brought to the nearest end: with 60 items, 63 becomes 59 and -2
            // becomes 0.
            expected.move(row, qBound(0, to, count - 1));
            break;
        }
        case 4:
            // For the last item either result will do, since moving it to its own row changes
            // nothing in the expected list.
            if (root->moveChildBottom(expected.at(row)) >= 0)
                expected.move(row, count - 1);
            break;
        default:
            expected << new MvVideoItem(model);
            root->appendItem(expected.last());
            break;
        }
        // Several lookups after each edit, so that the table is built and used between changes and
        // a stale row number would show.
        for (int pass = 0; pass < 10; ++pass) {
            const int probe = int(random.bounded(int(expected.size())));
            QCOMPARE(root->itemIndex(expected.at(probe)), probe);
        }
        // Compares the full order from both sides: the item at each row, and the row each item
        // says it has.
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(root->item(i), expected.at(i));
            QCOMPARE(expected.at(i)->index(), i);
        }
        QCOMPARE(root->itemIndex(&stranger), -1);
    }
}

// Supplies main with an application object, which the dialogs and widgets above need. The moc
// output is included below because the class with Q_OBJECT is declared in this source file and not
// in a header.
QTEST_MAIN(TstItemsOutputs)
#include "tst_items_outputs.moc"
