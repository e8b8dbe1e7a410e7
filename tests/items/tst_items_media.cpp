/*
 * Runs Qt Test checks on the rows a media file becomes in the video model: loading, names and
 * columns, check states, edits, stream choices and snapshots. One profile model serves the whole
 * run, while tests ask newModel() for a fresh video model wired to those profiles and to a stub
 * thumbnail provider. Items either stand alone on the stack, where the test reads their records
 * directly, or go into the model's tree, where it reads them through indexes and signals. Models
 * borrow the profiles and the provider, so they have to be destroyed first; init() drops the
 * previous test's models and cleanupTestCase() clears the models before the profiles.
 */
#include "itemsfixtures.h"

#include "model/mvinputrecord.h"
#include "model/mvmediainputitem.h"
#include "model/mvmediaoutputitem.h"
#include "model/mvmediaoutputitemcontainer.h"
#include "model/mvmergeditem.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"
#include "model/mvwatermarkhelper.h"
#include "preview/mvdialogprompts.h"

#include "framework/joresourcemgr.h"
#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"
#include "support/solidthumbnailprovider.h"
#include "support/testmedia.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstring>
#include <memory>

using Item = MvVideoModelItem;

namespace {

// The closing nullptr marks the end, because setShownColumns() is handed the bare pointer without
// a count. A key added here must go before it. The array is static, so the pointer stays good for
// as long as any model lives.
const char* const kColumns[] = {
    Item::mvvideo_column_name, Item::mvvideo_column_resolution, Item::mvvideo_column_duration,
    Item::mvvideo_column_trimmed_length, Item::mvvideo_column_profile,
    Item::mvvideo_column_status, Item::mvvideo_column_output, Item::mvvideo_column_filepath,
    Item::mvvideo_column_3dflags, nullptr
};

// Looked up by its display name, so it has to match a profile of MvProfileModel exactly. The same
// text is also expected inside generated output names and in the profile column.
const QString kMp4Profile = QStringLiteral("MP4 Video (H.264 + AAC)");

// Turns the key of a data row into a path. Data rows carry keys rather than paths, so a media file
// is only asked for when its row runs. Two keys are answered here and the rest go to TestMedia; an
// empty result means the media could not be had.
QString fixture(const QString& key)
{
    if (key == QLatin1String("clip15fps"))
        return ItemsFixtures::clip15fps();
    // Gives a full path to a file that is not there, not an empty string, so the caller's check
    // for an empty path passes and the load itself has to refuse it.
    if (key == QLatin1String("missing"))
        return QDir(TestMedia::fixtureDir()).filePath(QStringLiteral("no-such-file.mp4"));
    return TestMedia::byKey(key);
}

} // namespace

// Qt Test calls the private slots by itself: initTestCase() once, init() before each test and each
// data row, and a slot ending in _data to supply the rows of its namesake. Helpers such as
// newModel() must therefore stay out of the slots section, or they would be run as tests.
class TstItemsMedia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    // Loading
    void loadFromFile_data();
    void loadFromFile();
    void loadFromFileFillsTheRecord();
    void loadFromFileGivesProfileAndName();
    void thumbnailsWithoutPicture_data();
    void thumbnailsWithoutPicture();
    void loadFromFileWithoutPictureWhenNotWanted();
    void loadFromInfoWithExtras();
    void buildOutputBaseName_data();
    void buildOutputBaseName();

    // Names and columns
    void inputName_data();
    void inputName();
    void columnsWithOneOutput();
    void columnsWithTwoOutputs();
    void outputNameEditThroughMediaRow();
    void formatSeconds_data();
    void formatSeconds();

    // Check states and tree shape
    void checkingReachesOutputs();
    void treeShapeFollowsOutputCount();
    void subItemsMoveWithTheItem();

    // Edits
    void updateInputData_data();
    void updateInputData();
    void updateInputDataNeedsItsHelpers();
    void updateInputDataReportsType();
    void applyWatermarkForOutputSize();
    void apply3DFromProfile_data();
    void apply3DFromProfile();
    void copyProfileKeeps3DAndSaysSo();
    void copyProfileKeeps3DOfAMergedRow();

    // Streams
    void setAudioTrack();
    void setAudioTrackRefusesSurroundMismatch();
    void setSubtitleTrack();
    void setSubtitleChoice();
    void keepOriginalFrameRate_data();
    void keepOriginalFrameRate();

    // Snapshots
    void snapshotNamesAndThumbnail();
    void snapshotFailureKeepsThumbnail();

private:
    // The model returned still belongs to m_models; a test must not delete it or keep it past its
    // own end.
    MvVideoModel* newModel();

    // Members are destroyed in reverse order of declaration, so the models go before the thumbnail
    // provider, the profiles and the storage folder they work with. Keep m_models last.
    QTemporaryDir m_storage;
    std::unique_ptr<MvProfileModel> m_profiles;
    SolidThumbnailProvider m_thumbnails;
    std::vector<std::unique_ptr<MvVideoModel>> m_models;
};

void TstItemsMedia::initTestCase()
{
    // The model's questions come up as the real dialogs, as they do in the window.
    static MvDialogPrompts prompts;
    // The prompts object is static because install() gets its address and the questions come up
    // long after this function has returned.
    MvPrompts::install(&prompts);
    QVERIFY(m_storage.isValid());
    JoSettings::setStorageDir(m_storage.path());
    m_profiles = std::make_unique<MvProfileModel>();
    // When a check in initTestCase() fails, Qt Test skips all the tests. A lost or renamed profile
    // thus shows up here once, instead of as many puzzling failures further on.
    QVERIFY(ItemsFixtures::profileIndex(*m_profiles, kMp4Profile).isValid());
}

// Runs before every data row too, so rows do not inherit models or settings paths from one
// another.
void TstItemsMedia::init()
{
    JoSettings::setStorageDir(m_storage.path());
    // Pins the zoom factor to 1.0, since the tests compare thumbnail and decoration sizes in plain
    // pixels, such as 48 x 36, whatever screen they run on.
    JoResourceMgr::setZoomDPIOverride(1.0);
    // The previous test's models are freed here and not at its end. By then the items it kept on
    // the stack are gone, so none outlives the model it was built with.
    m_models.clear();
}

void TstItemsMedia::cleanupTestCase()
{
    // Each model was given the raw pointer of m_profiles, so the models have to go before the
    // profiles.
    m_models.clear();
    m_profiles.reset();
}

MvVideoModel* TstItemsMedia::newModel()
{
    // The vector may move its elements when it grows, but the models themselves stay where they
    // are on the heap. Pointers returned earlier in the same test remain valid.
    m_models.push_back(std::make_unique<MvVideoModel>());
    MvVideoModel* model = m_models.back().get();
    // The profile model and the thumbnail provider are passed as plain pointers that the fixture
    // keeps owning. Both are set before an item is built, so items find them from their first load
    // on.
    model->setProfileModel(m_profiles.get());
    model->setThumbnailProvider(&m_thumbnails);
    model->setShownColumns(kColumns);
    return model;
}

// ---- Loading ------------------------------------------------------------------------------

void TstItemsMedia::loadFromFile_data()
{
    QTest::addColumn<QString>("media");
    QTest::addColumn<bool>("audioRequired");
    QTest::addColumn<QString>("message"); // empty: accepted

    QTest::newRow("missing file") << "missing" << false << "File doesn't exist.";
    QTest::newRow("corrupt") << "corrupt" << false << "Load file failed.";
    QTest::newRow("zero bytes") << "zeroByte" << false << "Load file failed.";
    QTest::newRow("text") << "textFile" << false << "Load file failed.";
    // This row and the next lie on either side of the one second limit: 0.8 s is refused and 1.5 s
    // is accepted.
    QTest::newRow("0.8 s") << "short800" << false << "File duration is less than 1 second.";
    QTest::newRow("1.5 s") << "short1500" << false << "";
    QTest::newRow("subtitles only") << "subtitlesOnly" << false << "No video and audio track found.";
    QTest::newRow("video without audio") << "videoOnly" << false << "";
    // The same file passes in the row above. Only the audioRequired argument differs, so the
    // refusal comes from that and not from the media.
    QTest::newRow("audio required") << "videoOnly" << true << "No audio track found.";
    QTest::newRow("audio required, has audio") << "videoWithAudio" << true << "";
    QTest::newRow("audio only") << "audioOnly" << true << "";
    // The smallest frame that is accepted; 16 itself is allowed. The 15x300 row shows that one
    // short side is enough for a refusal, however long the other one is.
    QTest::newRow("16x16") << "video16x16" << false << "";
    QTest::newRow("15x300") << "video15x300" << false << "Video width or height is less than 16.";
    QTest::newRow("10x10") << "video10x10" << false << "Video width or height is less than 16.";
}

void TstItemsMedia::loadFromFile()
{
    QFETCH(QString, media);
    QFETCH(bool, audioRequired);
    QFETCH(QString, message);
    const QString path = fixture(media);
    QVERIFY2(!path.isEmpty(), qPrintable(TestMedia::lastError()));

    MvVideoModel* model = newModel();
    MvVideoItem item(model);
    // A marker text, so that the check after a successful load can tell "left alone" from "set to
    // an empty string". Callers may rely on the message being written only for a refusal.
    QString reason = QStringLiteral("untouched");
    const bool loaded = item.loadFromFile(path, reason, audioRequired,
                                          ItemsFixtures::profileIndex(*m_profiles, kMp4Profile));
    // The expected message doubles as the expected result: an empty one stands for acceptance.
    QCOMPARE(loaded, message.isEmpty());
    if (!loaded) {
        QCOMPARE(reason, message);
        // A refused file leaves the output as it was born.
        QVERIFY(!item.outputItem(0)->profileIndex().isValid());
        QVERIFY(item.outputItem(0)->baseName().isEmpty());
        return;
    }
    QCOMPARE(reason, QStringLiteral("untouched"));
    QCOMPARE(item.outputItem(0)->baseName(), QFileInfo(path).completeBaseName());
}

void TstItemsMedia::loadFromFileFillsTheRecord()
{
    const QString path = TestMedia::videoWithAudio();
    QVERIFY(!path.isEmpty());
    // A second, separate probe of the same file gives the values to compare with, so the test
    // holds no copy of what the engine reports for the media.
    const AVFileMediaInfo probed = ItemsFixtures::probe(path);
    QVERIFY(probed.duration > 1.0);

    MvVideoModel* model = newModel();
    MvVideoItem item(model);
    QString message;
    QVERIFY(item.loadFromFile(path, message, false, QModelIndex()));
    const CIInput* record = item.input();
    QVERIFY(record);
    QCOMPARE(recordString(record->filePath), QStringLiteral("ufile:") + path);
    // Compared as one number, so a default flag that is added or dropped fails the test even if no
    // other check looks at that bit.
    QCOMPARE(record->flags, 0x7001E);
    // Compares the bytes of the whole description, not just chosen fields. Array slots that are
    // not in use have to match as well, so the record must hold an exact copy of the probe.
    QCOMPARE(std::memcmp(&record->mediaInfo, &probed, sizeof probed), 0);
    QCOMPARE(record->effect.volume, 256);
    QCOMPARE(record->effect.brightness, 0.0);
    // Deinterlacing is the one effect setting here that follows the source: it starts out as
    // whatever the probe says about interlacing.
    QCOMPARE(record->effect.deinterlace, probed.interlaced);
    QCOMPARE(record->trimStart, 0.0);
    // A fresh item covers the whole file: the trim starts at 0 and lasts the full duration, just
    // as the crop below starts as the full 320 x 240 frame. "No edit" is written as full ranges,
    // not as zeros.
    QCOMPARE(record->trimLength, probed.duration);
    QCOMPARE(record->crop.left, 0);
    QCOMPARE(record->crop.top, 0);
    QCOMPARE(record->crop.width, 320);
    QCOMPARE(record->crop.height, 240);
    QCOMPARE(record->zoomMode, 1);
    QVERIFY(!record->waterMark.file);
    QCOMPARE(record->waterMark.transparency, 50);
    QCOMPARE(record->videoStreamId, probed.videoStreamId);
    // The first audio stream is chosen on loading, but no subtitle stream is; -1 stands for none.
    QCOMPARE(record->audioStreamId, probed.audioStreams[0].streamId);
    QCOMPARE(record->subtitleStreamId, -1);
    QCOMPARE(item.inputItem()->sourcePath(), path);

    // The probe's own picture, kept at the list's 80 x 60, at three bytes a pixel, and its
    // decoration made from it when asked for.
    QCOMPARE(item.thumbnail().size(), QSize(80, 60));
    QCOMPARE(item.thumbnail().format(), QImage::Format_RGB888);
    QCOMPARE(item.decorationThumbnail().size(), QSize(48, 36));
    // The decoration was asked for just above and the flag is still false, so handing out a scaled
    // picture does not by itself mark a decoration as valid.
    QVERIFY(!item.isDecorationThumbnailValid());
    // Without a trim the time to convert equals the file's duration. columnsWithOneOutput() covers
    // the trimmed case.
    QCOMPARE(item.calcConvertTime(), probed.duration);
}

// Follows a profile from loadFromFile() to the three places it reaches: the output item (extension
// and options), the output record (codecs and audio values) and, for a 3D profile, the source
// record.
void TstItemsMedia::loadFromFileGivesProfileAndName()
{
    const QString path = TestMedia::videoWithAudio();
    MvVideoModel* model = newModel();
    const QModelIndex sideBySide =
        ItemsFixtures::profileIndex(*m_profiles, QStringLiteral("3D Side by Side (MP4)"));
    QVERIFY(sideBySide.isValid());
    MvVideoItem item(model);
    QString message;
    QVERIFY(item.loadFromFile(path, message, false, sideBySide));

    MvMediaOutputItem* output = item.outputItem(0);
    // The item has no profile of its own. With a single output it answers with that output's,
    // which is why the index passed to the load comes back here.
    QCOMPARE(item.profileIndex(), sideBySide);
    QCOMPARE(output->extension(), QStringLiteral(".mp4"));
    QCOMPARE(output->baseName(), QFileInfo(path).completeBaseName());
    // The second argument tells whether to count checked outputs only; false takes the output at
    // that position whatever its check state.
    const COOutput* record = item.output(0, false);
    QCOMPARE(QByteArray(record->formatName), QByteArray("mp4"));
    QCOMPARE(QByteArray(record->videoCodecName), QByteArray("libx264"));
    QCOMPARE(QByteArray(record->audioCodecName), QByteArray("aac"));
    QCOMPARE(record->audioOnly, 0);
    QCOMPARE(record->frameRate, -1);
    QCOMPARE(record->channels, 2);
    QCOMPARE(record->audioParam1, 128);
    QCOMPARE(output->extraOptions(), QStringLiteral("-preset veryfast -crf 23 -pix_fmt yuv420p"));
    // The profile's 3D defaults reach the source.
    QVERIFY(item.input()->flags & CI_FLAG_3D);
    QCOMPARE(item.input()->video3D.output3DType, 1);
    QCOMPARE(item.input()->video3D.depth, 5);
    QCOMPARE(item.input()->video3D.switchLeftRight, 0);
}

void TstItemsMedia::thumbnailsWithoutPicture_data()
{
    // The two default images have different widths, so the width alone tells which one an item
    // took: 101 for video, 102 for audio. Both give a decoration 48 wide.
    QTest::addColumn<bool>("video");
    QTest::addColumn<int>("thumbnailWidth");
    QTest::addColumn<int>("decorationWidth");

    QTest::newRow("video") << true << 101 << 48;
    QTest::newRow("audio") << false << 102 << 48;
}

// Without a picture of its own an item shows the view's default images.
void TstItemsMedia::thumbnailsWithoutPicture()
{
    QFETCH(bool, video);
    QFETCH(int, thumbnailWidth);
    QFETCH(int, decorationWidth);
    const QString path = video ? TestMedia::videoWithAudio() : TestMedia::audioOnly();
    const AVFileMediaInfo info = ItemsFixtures::probe(path);
    QCOMPARE(info.hasVideo != 0, video);

    MvVideoModel* model = newModel();
    MvVideoItem item(model);
    // The null image stands for "no picture came with the description", which sends the item to
    // the provider's defaults.
    item.loadFromInfo(path, QModelIndex(), info, QImage(), false);
    QCOMPARE(item.thumbnail().width(), thumbnailWidth);
    QCOMPARE(item.decorationThumbnail().width(), decorationWidth);
    // Builds the decoration the way the item is expected to: forced to 48 x 36 and with the fast
    // transformation. The comparison is pixel by pixel, so another scaling mode in the item would
    // fail here even at the right size.
    const QImage expected = SolidThumbnailProvider::image(video ? 21 : 22)
                                .scaled(48, 36, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QCOMPARE(item.decorationThumbnail(), expected);

    // A picture handed over with the description wins for video only.
    MvVideoItem withPicture(model);
    // Uses an image number different from the defaults, so its color tells it apart. For audio the
    // picture is ignored and the width stays at 102.
    const QImage picture = SolidThumbnailProvider::image(77);
    withPicture.loadFromInfo(path, QModelIndex(), info, picture, true);
    if (video) {
        QCOMPARE(withPicture.thumbnail().size(), QSize(80, 60));
        QCOMPARE(withPicture.thumbnail().pixelColor(0, 0), picture.pixelColor(0, 0));
    } else {
        QCOMPARE(withPicture.thumbnail().width(), 102);
    }
}

// A list that reads no pictures (mvconvert's) still reads the whole description; the row
// shows the stand-in a row without a picture shows.
void TstItemsMedia::loadFromFileWithoutPictureWhenNotWanted()
{
    const QString path = TestMedia::videoWithAudio();
    QVERIFY(!path.isEmpty());
    const AVFileMediaInfo probed = ItemsFixtures::probe(path);
    MvVideoModel* model = newModel();
    // Has to be set before the load, because that is when the item would read the picture.
    model->setReadsThumbnails(false);
    MvVideoItem item(model);
    QString message;
    QVERIFY2(item.loadFromFile(path, message, false, QModelIndex()), qPrintable(message));
    const CIInput* record = item.input();
    QVERIFY(record);
    // Copied out first: the record is packed, and a reference to its fields may be misaligned.
    const double duration = record->mediaInfo.duration;
    const int width = record->mediaInfo.width;
    const int audioStream = record->audioStreamId;
    // The casts make temporaries of the probe's fields for the same reason: QCOMPARE takes its
    // arguments by reference, and these fields are packed as well.
    QCOMPARE(duration, double(probed.duration));
    QCOMPARE(width, int(probed.width));
    QCOMPARE(audioStream, int(probed.audioStreams[0].streamId));

    MvVideoItem described(model);
    described.loadFromInfo(path, QModelIndex(), probed, QImage(), false);
    QCOMPARE(item.thumbnail(), described.thumbnail());
}

void TstItemsMedia::loadFromInfoWithExtras()
{
    const QString video = TestMedia::videoOnly();
    const QString audio = TestMedia::audioOnly();
    CIExtraInput extra;
    // Clears the record first, since only the path and the description are filled in below and the
    // remaining fields would otherwise hold leftover bytes.
    std::memset(&extra, 0, sizeof extra);
    copyRecordString(extra.filePath, (QStringLiteral("ufile:") + audio).toUtf8());
    extra.mediaInfo = ItemsFixtures::probe(audio);

    MvVideoModel* model = newModel();
    MvVideoItem item(model);
    // The same extra input is passed twice, which is enough to prove that the count and the order
    // of the array are kept: the checks expect a count of 2 and read the path back from the second
    // slot.
    item.loadFromInfoWithExtras(video, ItemsFixtures::profileIndex(*m_profiles, kMp4Profile),
                                ItemsFixtures::probe(video), { extra, extra }, QImage(), false);
    const CIInput* record = item.input();
    QCOMPARE(record->hasExtraInputs, 1);
    QCOMPARE(record->extraInputCount, 2);
    // The main file has no audio, yet an audio stream is selected: the id is 0 and not the -1 that
    // stands for none.
    QCOMPARE(record->audioStreamId, 0);
    QCOMPARE(recordString(record->extraInputs[1].filePath), QStringLiteral("ufile:") + audio);
    QCOMPARE(item.outputItem(0)->baseName(), QFileInfo(video).completeBaseName());

    // The source's audio is the extra input's: an audio-only profile suits it.
    QString message;
    QVERIFY(item.checkProfileUsablity(
        m_profiles->profileByModelIndex(
            ItemsFixtures::profileIndex(*m_profiles, QStringLiteral("MP3 Audio"))),
        false, false, message));
}

void TstItemsMedia::buildOutputBaseName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("withProfile");
    QTest::addColumn<QString>("expected");

    // Only the last suffix is cut, so "holiday.trip.mov" keeps its inner dot. For the "apple:"
    // scheme, matched in either case, the name is the part after the last slash, again without its
    // last suffix, or whole when it has no dot.
    QTest::newRow("file") << "/media/holiday.trip.mov" << false << "holiday.trip";
    QTest::newRow("apple scheme") << "apple:/library/item/Song Title.m4a" << false << "Song Title";
    QTest::newRow("apple upper case") << "APPLE:/a/b/clip.x.mp4" << false << "clip.x";
    QTest::newRow("apple without dot") << "apple:/a/b/clip" << false << "clip";
    // With the profile included, the name is built as base, dash, profile name and then extension
    // and video codec in brackets: "clip" becomes "clip-MP4 Video (H.264 + AAC)(.mp4-libx264)".
    QTest::newRow("with profile") << "/media/clip.avi" << true
                                  << "clip-MP4 Video (H.264 + AAC)(.mp4-libx264)";
}

void TstItemsMedia::buildOutputBaseName()
{
    QFETCH(QString, path);
    QFETCH(bool, withProfile);
    QFETCH(QString, expected);
    MvVideoModel* model = newModel();
    MvVideoItem item(model);
    // The switch belongs to the item and has to be set before the name is built. The path is only
    // taken apart as text, so nothing needs to exist at it.
    item.setNameWithProfile(withProfile);
    QCOMPARE(item.buildOutputBaseName(path, ItemsFixtures::profileIndex(*m_profiles, kMp4Profile)),
             expected);
}

// ---- Names and columns --------------------------------------------------------------------

void TstItemsMedia::inputName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");

    // Disc paths carry their number after the last slash, or after the scheme when there is no
    // slash. A colon inside that part makes it title and chapter: "2:5" becomes "Chapter_2_5",
    // while a plain "3" becomes "Title_3".
    QTest::newRow("dvd chapter") << "udvd:/mnt/dvd/2:5" << "" << "Chapter_2_5";
    QTest::newRow("dvd title") << "udvd:/mnt/dvd/3" << "" << "Title_3";
    QTest::newRow("dvd upper case") << "UDVD:/mnt/dvd/4" << "" << "Title_4";
    QTest::newRow("dvd without slash") << "udvd:7" << "" << "Title_7";
    QTest::newRow("blu-ray playlist") << "ubd:/mnt/bd/3" << "" << "Playlist_3";
    // The number is kept as text, so the leading zeros of "00012" survive in the name.
    QTest::newRow("blu-ray stream file") << "ubf:/mnt/bd/00012" << "" << "m2ts_00012";
    QTest::newRow("file") << "/home/u/clip.final.mp4" << "" << "clip.final";
    QTest::newRow("stored name wins") << "udvd:/mnt/dvd/3" << "Mine" << "Mine";
}

void TstItemsMedia::inputName()
{
    QFETCH(QString, path);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    MvVideoModel* model = newModel();
    MvVideoItem item(model);
    AVFileMediaInfo info = ItemsFixtures::probe(TestMedia::videoWithAudio());
    // Joins a real description to an invented path, so disc names can be checked without a disc.
    // Only the input item is loaded; the name does not depend on an output.
    item.inputItem()->loadFromInfo(path, info, QImage(), false);
    if (!stored.isEmpty())
        item.setName(stored);
    QCOMPARE(item.name(), expected);
    // Disc rows are recognized by their leading "u", which works because the one plain path in the
    // data starts with a slash. A disc row's tool tip shows the name, even a stored one like
    // "Mine", whereas a file's shows the full path.
    const bool disc = path.startsWith(QLatin1String("u"), Qt::CaseInsensitive);
    QCOMPARE(item.inputItem()->data(QLatin1String(Item::mvvideo_column_name), Qt::ToolTipRole)
                 .toString(),
             disc ? expected : path);
}

// With a single output the media row stands for both the source and that output, so one row
// answers for all the columns.
void TstItemsMedia::columnsWithOneOutput()
{
    const QString path = TestMedia::videoWithAudio();
    MvVideoModel* model = newModel();
    const QModelIndex profile = ItemsFixtures::profileIndex(*m_profiles, kMp4Profile);
    // Made on the heap and not deleted here, because the tree takes the item over when it is
    // inserted. Items that stay out of the tree can live on the stack instead.
    auto* item = new MvVideoItem(model);
    QString message;
    QVERIFY(item->loadFromFile(path, message, false, profile));
    item->input()->trimLength = 1.25; // as a trim edit leaves it
    model->rootItem()->insertChildItem(item, -1);

    const QModelIndex row = model->index(0, 0);
    // One output adds no child rows; the "Outputs" branch appears only from the second output on.
    QCOMPARE(model->rowCount(row), 0);
    // Looks the column up by key on each call, so the checks do not depend on the order of
    // kColumns.
    auto cell = [&](const char* key, int role) {
        return model->data(model->index(0, model->keyColumn(key)), role);
    };
    const QString base = QFileInfo(path).completeBaseName();
    QCOMPARE(cell(Item::mvvideo_column_name, Qt::DisplayRole).toString(), base);
    QCOMPARE(cell(Item::mvvideo_column_name, Qt::ToolTipRole).toString(), path);
    QCOMPARE(cell(Item::mvvideo_column_name, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // 129 is Qt::AlignLeft (1) combined with Qt::AlignVCenter (128), compared as the integer the
    // role delivers.
    QCOMPARE(cell(Item::mvvideo_column_name, Qt::TextAlignmentRole).toInt(), 129);
    QCOMPARE(cell(Item::mvvideo_column_name, Qt::DecorationRole).value<QImage>().size(),
             QSize(48, 36));
    QCOMPARE(cell(Item::mvvideo_column_resolution, Qt::DisplayRole).toString(),
             QStringLiteral("320*240"));
    QCOMPARE(cell(Item::mvvideo_column_duration, Qt::DisplayRole).toString(),
             QStringLiteral("00:00:02"));
    // The displayed text drops the fraction, so 1.25 s reads "00:00:01". The user role below keeps
    // the exact 1.25 for code that needs the number.
    QCOMPARE(cell(Item::mvvideo_column_trimmed_length, Qt::DisplayRole).toString(),
             QStringLiteral("00:00:01"));
    QCOMPARE(cell(Item::mvvideo_column_trimmed_length, Qt::UserRole).toDouble(), 1.25);
    QCOMPARE(cell(Item::mvvideo_column_filepath, Qt::DisplayRole).toString(), path);
    QCOMPARE(cell(Item::mvvideo_column_profile, Qt::DisplayRole).toString(), kMp4Profile);
    QCOMPARE(cell(Item::mvvideo_column_status, Qt::DisplayRole).toInt(), 36);
    QCOMPARE(cell(Item::mvvideo_column_output, Qt::DisplayRole).toString(), base + ".mp4");
    // The editor gets the name without ".mp4". An edit replaces just the base name, while the
    // extension keeps coming from the profile.
    QCOMPARE(cell(Item::mvvideo_column_output, Qt::EditRole).toString(), base);
    QVERIFY(!cell(Item::mvvideo_column_3dflags, Qt::DisplayRole).isValid());
    QCOMPARE(item->calcConvertTime(), 1.25);

    const Qt::ItemFlags editable = model->flags(model->index(0, model->keyColumn(
                                                                 Item::mvvideo_column_output)));
    QVERIFY(editable & Qt::ItemIsEditable);
    QVERIFY(model->flags(row) & Qt::ItemIsUserCheckable);
    QVERIFY(!(model->flags(model->index(0, model->keyColumn(Item::mvvideo_column_filepath)))
              & Qt::ItemIsEditable));
    // The input item is a part of the media row and not a row of its own, so it offers no flags
    // and refuses a check state. Checking goes through the media item.
    QCOMPARE(item->inputItem()->flags(QLatin1String(Item::mvvideo_column_name)),
             Qt::ItemFlags(Qt::NoItemFlags));
    QVERIFY(!item->inputItem()->setData(QLatin1String(Item::mvvideo_column_name), 0,
                                        Qt::CheckStateRole));
}

// With two outputs the media row can no longer speak for one of them: its profile and output cells
// go blank and read-only, and the values move to the rows under "Outputs".
void TstItemsMedia::columnsWithTwoOutputs()
{
    MvVideoModel* model = newModel();
    const AVFileMediaInfo info = ItemsFixtures::probe(TestMedia::videoWithAudio());
    auto* item = ItemsFixtures::itemFromInfo(*model, QStringLiteral("/m/clip.mp4"), info,
                                             ItemsFixtures::profileIndex(*m_profiles, kMp4Profile));
    model->rootItem()->insertChildItem(item, -1);
    // The added output starts without a profile, which is why its profile cell is expected to be
    // invalid further down.
    MvMediaOutputItem* second = item->addOutputItem();
    QVERIFY(second);

    const QModelIndex row = model->index(0, 0);
    QCOMPARE(model->rowCount(row), 1);
    const int profileColumn = model->keyColumn(Item::mvvideo_column_profile);
    QVERIFY(!model->data(model->index(0, profileColumn)).isValid());
    QVERIFY(!model->data(model->index(0, model->keyColumn(Item::mvvideo_column_output))).isValid());
    QVERIFY(!(model->flags(model->index(0, profileColumn)) & Qt::ItemIsEditable));
    QVERIFY(!item->profileIndex().isValid());
    QString message;
    // Refused even though the profile is a valid one: with two outputs the item cannot tell which
    // of them is meant.
    QVERIFY(!item->setProfileIndex(ItemsFixtures::profileIndex(*m_profiles, kMp4Profile), nullptr,
                                   true, true, message));

    // The "Outputs" row and its two outputs.
    const QModelIndex outputs = model->index(0, 0, row);
    QCOMPARE(model->data(outputs).toString(), QStringLiteral("Outputs"));
    QCOMPARE(model->rowCount(outputs), 2);
    QVERIFY(model->flags(outputs) & Qt::ItemIsAutoTristate);
    const QModelIndex firstProfile = model->index(0, profileColumn, outputs);
    QCOMPARE(model->data(firstProfile).toString(), kMp4Profile);
    QVERIFY(!model->data(model->index(1, profileColumn, outputs)).isValid());
    QCOMPARE(model->data(model->index(0, model->keyColumn(Item::mvvideo_column_output), outputs))
                 .toString(),
             QStringLiteral("clip.mp4"));

    // After one goes, the media row shows the one that stays.
    QVERIFY(item->outputContainer()->takeChildItem(second));
    // takeChildItem() has detached the output from the tree without destroying it, so the test has
    // to delete it. Deleting it while it was still in the container would leave the tree pointing
    // at freed memory.
    delete second;
    QCOMPARE(model->rowCount(row), 0);
    QCOMPARE(model->data(model->index(0, profileColumn)).toString(), kMp4Profile);
}

void TstItemsMedia::outputNameEditThroughMediaRow()
{
    MvVideoModel* model = newModel();
    const AVFileMediaInfo info = ItemsFixtures::probe(TestMedia::videoWithAudio());
    auto* item = ItemsFixtures::itemFromInfo(*model, QStringLiteral("/m/clip.mp4"), info,
                                             ItemsFixtures::profileIndex(*m_profiles, kMp4Profile));
    model->rootItem()->insertChildItem(item, -1);
    // Kept for the whole test. A plain QModelIndex may be kept here because editing a name neither
    // adds nor removes rows.
    const QModelIndex cell = model->index(0, model->keyColumn(Item::mvvideo_column_output));
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

    QVERIFY(model->setData(cell, QStringLiteral("renamed"), Qt::EditRole));
    QCOMPARE(model->data(cell).toString(), QStringLiteral("renamed.mp4"));
    // The edit is made on the media row but lands on its only output, which also remembers that
    // the name was typed and not generated.
    QVERIFY(item->outputItem(0)->isNameEdited());
    bool reported = false;
    // An edit may send more than one signal, so the loop looks through them all and asks only that
    // one starts at the edited cell. Without that signal a view would go on showing the old name.
    for (const QList<QVariant>& signal : changed)
        reported = reported || signal.at(0).toModelIndex() == cell;
    QVERIFY(reported);
    // An empty name would leave a file that is only an extension.
    QVERIFY(!model->setData(cell, QString(), Qt::EditRole));
    QCOMPARE(model->data(cell).toString(), QStringLiteral("renamed.mp4"));
}

void TstItemsMedia::formatSeconds_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");

    // Fractions are cut, not rounded: 59.99 stays at 59 seconds. 3725.5 splits into 1 x 3600, 2 x
    // 60 and 5, which gives "01:02:05".
    QTest::newRow("zero") << 0.0 << "00:00:00";
    QTest::newRow("truncated") << 59.99 << "00:00:59";
    QTest::newRow("hour") << 3725.5 << "01:02:05";
    QTest::newRow("negative") << -4.0 << "00:00:00";
    // Converting NaN to an integer is undefined in C++, so it needs an answer of its own, as
    // negative values do; both read as zero.
    QTest::newRow("not a number") << qQNaN() << "00:00:00";
}

void TstItemsMedia::formatSeconds()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(MvMediaInputItem::formatSeconds(seconds), text);
}

// ---- Check states and tree shape ----------------------------------------------------------

void TstItemsMedia::checkingReachesOutputs()
{
    // Check states travel both ways: a change on an output shows up in the item's state, and a
    // change on the item is handed down to its outputs.
    MvVideoModel* model = newModel();
    const AVFileMediaInfo info = ItemsFixtures::probe(TestMedia::videoWithAudio());
    auto* item = ItemsFixtures::itemFromInfo(*model, QStringLiteral("/m/a.mp4"), info,
                                             ItemsFixtures::profileIndex(*m_profiles, kMp4Profile));
    model->rootItem()->insertChildItem(item, -1);
    MvMediaOutputItem* second = item->addOutputItem();
    MvMediaOutputItem* first = item->outputItem(0);

    second->setCheckState(Qt::Unchecked);
    QCOMPARE(item->checkState(), Qt::PartiallyChecked);
    QCOMPARE(item->outputCount(true), 1);
    // With true the position counts checked outputs only. The first output is the sole one left,
    // so position 0 finds it and position 1 gives null, while with false position 1 is still the
    // unchecked second output.
    QCOMPARE(item->output(0, true), first->output(0, false));
    QVERIFY(!item->output(1, true));
    QCOMPARE(item->output(1, false), second->output(0, false));

    // Setting the parent from the partial state to checked also checks the output that had been
    // switched off.
    item->setCheckState(Qt::Checked);
    QCOMPARE(second->checkState(), Qt::Checked);
    QCOMPARE(item->outputCount(true), 2);

    model->uncheckAll();
    QCOMPARE(first->checkState(), Qt::Unchecked);
    QCOMPARE(item->outputCount(true), 0);
    QVERIFY(!item->output(0, true));

    // The check box of the media row speaks for the item.
    QVERIFY(model->setData(model->index(0, 0), int(Qt::Checked), Qt::CheckStateRole));
    QCOMPARE(first->checkState(), Qt::Checked);
    QCOMPARE(second->checkState(), Qt::Checked);
}

void TstItemsMedia::treeShapeFollowsOutputCount()
{
    // The container exists from the start but stays hidden while there is one output. It already
    // reports index 0 then, whereas the input item reports -1 because it is never a child row,
    // although its parent is the item.
    MvVideoModel* model = newModel();
    MvVideoItem item(model);
    QCOMPARE(item.itemCount(), 0);
    QVERIFY(!item.item(0));
    QCOMPARE(item.itemIndex(item.outputContainer()), 0);
    QCOMPARE(item.itemIndex(item.inputItem()), -1);
    QCOMPARE(item.inputItem()->parentItem(), &item);
    QCOMPARE(item.outputItem(0)->owner(), &item);
    item.addOutputItem();
    QCOMPARE(item.itemCount(), 1);
    QCOMPARE(item.item(0), item.outputContainer());
    QVERIFY(!item.item(1));
    QCOMPARE(item.outputContainer()->name(), QStringLiteral("Outputs"));
}

// A loader builds items on its own thread and moves each to the model's before handing it over.
void TstItemsMedia::subItemsMoveWithTheItem()
{
    MvVideoModel* model = newModel();
    MvVideoItem* built = nullptr;
    std::unique_ptr<QThread> loader(QThread::create([&built, model] {
        // The second output is added on the loader thread too, so the move has to carry along
        // parts created after construction and not only those the constructor made.
        built = new MvVideoItem(model);
        built->addOutputItem();
        // Has to be called from inside the loader thread: Qt lets an object be pushed away only by
        // the thread it currently lives in, not pulled over by another.
        built->moveToThread(QCoreApplication::instance()->thread());
    }));
    loader->start();
    // After a successful wait the thread has finished, so reading "built" needs no lock. The time
    // limit turns a hang into a failed test.
    QVERIFY(loader->wait(10000));
    // Takes ownership only now, so that the item is destroyed on the GUI thread even if a check
    // below fails.
    std::unique_ptr<MvVideoItem> item(built);
    QThread* gui = QThread::currentThread();
    QCOMPARE(item->thread(), gui);
    // Each part is asked separately, because one left behind on the finished thread would get no
    // more queued signals or events.
    QCOMPARE(item->inputItem()->thread(), gui);
    QCOMPARE(item->outputContainer()->thread(), gui);
    QCOMPARE(item->outputItem(0)->thread(), gui);
    QCOMPARE(item->outputItem(1)->thread(), gui);
}

// ---- Edits --------------------------------------------------------------------------------

void TstItemsMedia::updateInputData_data()
{
    QTest::addColumn<bool>("video");
    QTest::addColumn<int>("flags");

    // Each part is tried with a video and an audio source, except 3D, which has video rows only.
    // "all" shows that the parts do not hinder one another, and "none" that a call without flags
    // succeeds and changes nothing.
    QTest::newRow("effect, video") << true << int(CI_FLAG_EFFECT);
    QTest::newRow("effect, audio") << false << int(CI_FLAG_EFFECT);
    QTest::newRow("crop, video") << true << int(CI_FLAG_CROP);
    QTest::newRow("crop, audio") << false << int(CI_FLAG_CROP);
    QTest::newRow("watermark, video") << true << int(CI_FLAG_WATERMARK);
    QTest::newRow("watermark, audio") << false << int(CI_FLAG_WATERMARK);
    QTest::newRow("3D") << true << int(CI_FLAG_3D);
    QTest::newRow("all") << true << int(CI_FLAG_EFFECT | CI_FLAG_CROP | CI_FLAG_WATERMARK | CI_FLAG_3D);
    QTest::newRow("none") << true << 0;
}

// Only the parts the flags name are taken over, and video parts only by video sources.
void TstItemsMedia::updateInputData()
{
    QFETCH(bool, video);
    QFETCH(int, flags);
    const QString path = video ? TestMedia::videoWithAudio() : TestMedia::audioOnly();
    MvVideoModel* model = newModel();
    MvVideoItem item(model);
    item.loadFromInfo(path, QModelIndex(), ItemsFixtures::probe(path), QImage(), false);
    // A copy by value, because the item changes its record in place and the old numbers would be
    // lost.
    const CIInput before = *item.input();

    QTemporaryDir pictures;
    const QString picture = pictures.filePath(QStringLiteral("logo.png"));
    QVERIFY(SolidThumbnailProvider::image(40).save(picture));

    // Every group gets values that differ from the loaded ones, whatever the flags say, trim
    // included. A part copied without its flag then shows up as a wrong value.
    CIInput edited = before;
    edited.flags = flags;
    edited.effect = { 10.0, 20.0, 30.0, 40.0, 512, 1 };
    edited.crop = { 4, 6, 100, 80 };
    edited.zoomMode = 3;
    edited.waterMark.left = 11;
    edited.waterMark.top = 12;
    edited.waterMark.width = 13;
    edited.waterMark.height = 14;
    edited.waterMark.transparency = 70;
    edited.video3D.output3DType = 12;
    edited.video3D.depth = 9;
    edited.video3D.switchLeftRight = 1;
    edited.trimStart = 0.5;
    edited.trimLength = 0.75;
    MvCropHelper crop;
    crop.keepAspectRatio = false;
    crop.aspectRatioMode = 2;
    MvWatermarkHelper watermark;
    watermark.enabled = true;
    watermark.textMode = false;
    watermark.pictureFile = picture;
    watermark.relativeLeft = 0.25;

    QVERIFY(item.updateInputData(&edited, &crop, &watermark));
    const CIInput& after = *item.input();
    // The effect flag is not tied to video here because volume applies to audio sources too; the
    // picture settings add that condition in the checks. 3D needs none, as its rows are all video.
    const bool effect = flags & CI_FLAG_EFFECT;
    const bool takesCrop = (flags & CI_FLAG_CROP) && video;
    const bool takesWatermark = (flags & CI_FLAG_WATERMARK) && video;
    const bool takes3D = flags & CI_FLAG_3D;

    QCOMPARE(after.effect.brightness, effect && video ? 10.0 : before.effect.brightness);
    QCOMPARE(after.effect.saturation, effect && video ? 40.0 : before.effect.saturation);
    QCOMPARE(after.effect.deinterlace, effect && video ? 1 : before.effect.deinterlace);
    // For the audio row with the effect flag this is the only effect value that changes: volume
    // goes to 512 while brightness, saturation and deinterlacing stay as they were.
    QCOMPARE(after.effect.volume, effect ? 512 : before.effect.volume);
    QCOMPARE(after.crop.left, takesCrop ? 4 : before.crop.left);
    QCOMPARE(after.zoomMode, takesCrop ? 3 : before.zoomMode);
    QCOMPARE(item.mvCropHelper()->aspectRatioMode, takesCrop ? 2 : 0);
    QCOMPARE(after.waterMark.left, takesWatermark ? 11 : before.waterMark.left);
    QCOMPARE(after.waterMark.transparency, takesWatermark ? 70 : before.waterMark.transparency);
    // The path is expected to come from the helper's pictureFile, since the edited record never
    // had one set. The field is null without a watermark, so it is turned into an empty string
    // before comparing.
    QCOMPARE(QByteArray(after.waterMark.file ? after.waterMark.file : ""),
             takesWatermark ? picture.toUtf8() : QByteArray());
    QCOMPARE(item.mvWatermarkHelper()->relativeLeft, takesWatermark ? 0.25 : 0.0);
    QCOMPARE(after.video3D.output3DType, takes3D ? 12 : before.video3D.output3DType);
    QCOMPARE(after.video3D.switchLeftRight, takes3D ? 1 : before.video3D.switchLeftRight);
    QCOMPARE(bool(after.flags & CI_FLAG_3D), takes3D);
    // Never the trim.
    QCOMPARE(after.trimStart, before.trimStart);
    QCOMPARE(after.trimLength, before.trimLength);
}

// A helper is needed only when the flag of its part is set. A missing record always fails, crop
// and watermark each fail without their own helper, and an effect edit goes through with neither.
void TstItemsMedia::updateInputDataNeedsItsHelpers()
{
    MvVideoModel* model = newModel();
    MvVideoItem item(model);
    const QString path = TestMedia::videoWithAudio();
    item.loadFromInfo(path, QModelIndex(), ItemsFixtures::probe(path), QImage(), false);
    CIInput edited = *item.input();
    MvCropHelper crop;
    MvWatermarkHelper watermark;
    QVERIFY(!item.updateInputData(nullptr, &crop, &watermark));
    edited.flags = CI_FLAG_CROP;
    QVERIFY(!item.updateInputData(&edited, nullptr, &watermark));
    edited.flags = CI_FLAG_WATERMARK;
    QVERIFY(!item.updateInputData(&edited, &crop, nullptr));
    edited.flags = CI_FLAG_EFFECT;
    QVERIFY(item.updateInputData(&edited, nullptr, nullptr));
}

void TstItemsMedia::updateInputDataReportsType()
{
    MvVideoModel* model = newModel();
    const QString path = TestMedia::videoWithAudio();
    auto* item = ItemsFixtures::itemFromInfo(*model, path, ItemsFixtures::probe(path),
                                             QModelIndex());
    model->rootItem()->insertChildItem(item, -1);
    // Created after the insertion, so that only signals caused by the edits are counted.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    const QModelIndex type = model->index(0, model->keyColumn(Item::mvvideo_column_3dflags));
    CIInput edited = *item->input();
    // Assigned and not added, so the flags inherited from the loaded record do not bring other
    // parts into the update.
    edited.flags = CI_FLAG_EFFECT;
    QVERIFY(item->updateInputData(&edited, nullptr, nullptr));
    // An effect has no visible cell, so no signal is expected. The 3D edit below must send exactly
    // one, for the type column, or views would keep showing the old type.
    QCOMPARE(changed.count(), 0);
    edited.flags = CI_FLAG_3D;
    edited.video3D.output3DType = 2;
    QVERIFY(item->updateInputData(&edited, nullptr, nullptr));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), type);
}

// One watermark for all items is placed in pixels of each item's first output.
void TstItemsMedia::applyWatermarkForOutputSize()
{
    MvVideoModel* model = newModel();
    const QString path = TestMedia::videoWithAudio();
    const AVFileMediaInfo info = ItemsFixtures::probe(path);
    // Both video items come from the same 320 x 240 file, so any difference in the placed
    // watermark is due to the profile's output size.
    auto* sized = ItemsFixtures::itemFromInfo(
        *model, path, info, ItemsFixtures::profileIndex(*m_profiles, QStringLiteral("Phone 720p (MP4)")));
    auto* sourceSized = ItemsFixtures::itemFromInfo(*model, path, info,
                                                    ItemsFixtures::profileIndex(*m_profiles, kMp4Profile));
    const QString audio = TestMedia::audioOnly();
    auto* audioItem = ItemsFixtures::itemFromInfo(*model, audio, ItemsFixtures::probe(audio),
                                                  ItemsFixtures::profileIndex(*m_profiles, kMp4Profile));
    model->rootItem()->insertChildItems({ sized, sourceSized, audioItem }, 0);

    QTemporaryDir pictures;
    const QString picture = pictures.filePath(QStringLiteral("logo.png"));
    QVERIFY(SolidThumbnailProvider::image(40).save(picture));
    // The record supplies the transparency, and the helper the picture and the relative placement.
    // Its pixel position is worked out anew for each item.
    CIInput record = *sized->input();
    record.waterMark.transparency = 33;
    MvWatermarkHelper helper;
    helper.enabled = true;
    helper.textMode = false;
    helper.pictureFile = picture;
    helper.relativeLeft = 0.5;
    helper.relativeTop = 0.25;
    helper.relativeWidth = 0.1;
    helper.relativeHeight = 0.2;
    model->rootItem()->onApplyWatermark2All(&record, &helper);

    const AVWaterMark& big = sized->input()->waterMark;
    // Fractions of a 1280 x 720 output: 0.5 x 1280 = 640, 0.25 x 720 = 180, 0.1 x 1280 = 128 and
    // 0.2 x 720 = 144.
    QCOMPARE(big.left, 640);
    QCOMPARE(big.top, 180);
    QCOMPARE(big.width, 128);
    QCOMPARE(big.height, 144);
    QCOMPARE(big.transparency, 33);
    QCOMPARE(QByteArray(big.file), picture.toUtf8());
    // A profile of the source's own size places it on the source frame.
    const AVWaterMark& own = sourceSized->input()->waterMark;
    // The same fractions of 320 x 240: 0.5 x 320 = 160, 0.25 x 240 = 60, 0.1 x 320 = 32 and 0.2 x
    // 240 = 48.
    QCOMPARE(own.left, 160);
    QCOMPARE(own.top, 60);
    QCOMPARE(own.width, 32);
    QCOMPARE(own.height, 48);
    QVERIFY(!audioItem->input()->waterMark.file);
    // Applying to all passes over audio silently; asked directly, the input item reports the
    // refusal with false.
    QVERIFY(!audioItem->inputItem()->applyWatermark(&record, &helper, 0, 0));
}

void TstItemsMedia::apply3DFromProfile_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("switchValue");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("expectedSwitch");

    // Types of zero and below switch 3D off and clear the depth and the switch, even though the
    // profile supplies 7 and 1. In the last row the switch value 5 is stored as 1, so the record
    // holds only 0 or 1.
    QTest::newRow("2D") << 0 << 7 << 1 << false << 0;
    QTest::newRow("negative") << -1 << 7 << 1 << false << 0;
    QTest::newRow("side by side") << 1 << 7 << 0 << true << 0;
    QTest::newRow("switched") << 13 << 9 << 5 << true << 1;
}

void TstItemsMedia::apply3DFromProfile()
{
    QFETCH(int, type);
    QFETCH(int, depth);
    QFETCH(int, switchValue);
    QFETCH(bool, on);
    QFETCH(int, expectedSwitch);
    MvVideoModel* model = newModel();
    MvVideoItem item(model);
    // Starts with the flag in the opposite state and with a type no row uses, so the test passes
    // only if the call really writes both.
    item.input()->flags = on ? 0 : CI_FLAG_3D;
    item.input()->video3D.output3DType = 4;
    MvProfileItem profile;
    profile.setDefault3DType(type);
    profile.setDefault3DDepth(depth);
    profile.setDefault3DSwitch(switchValue);
    // The profile is handed over directly, and the invalid index shows that it does not have to be
    // in a profile model. A null profile is refused at the end.
    QVERIFY(item.inputItem()->apply3DFromProfile(QModelIndex(), &profile));
    const AVVideo3D& video3D = item.input()->video3D;
    QCOMPARE(bool(item.input()->flags & CI_FLAG_3D), on);
    QCOMPARE(video3D.output3DType, on ? type : 0);
    QCOMPARE(video3D.depth, on ? depth : 0);
    QCOMPARE(video3D.switchLeftRight, expectedSwitch);
    QVERIFY(!item.inputItem()->apply3DFromProfile(QModelIndex(), nullptr));
}

// A copy profile has no 3D of its own: switching to it keeps the row's 3D setting, and the
// row's tool tips say that the video is re-encoded for it.
void TstItemsMedia::copyProfileKeeps3DAndSaysSo()
{
    const QString path = TestMedia::videoWithAudio();
    QVERIFY(!path.isEmpty());
    MvVideoModel* model = newModel();
    auto* item = new MvVideoItem(model);
    QString message;
    QVERIFY(item->loadFromFile(path, message, false,
                               ItemsFixtures::profileIndex(*m_profiles, kMp4Profile)));
    model->rootItem()->insertChildItem(item, -1);
    // Written straight into the record, past the model. No signal is sent, but the tool tips are
    // built on request and see the change at once.
    item->input()->flags |= CI_FLAG_3D;
    item->input()->video3D.output3DType = 13;
    item->input()->video3D.depth = 7;
    auto tip = [&](const char* key) {
        return model->data(model->index(0, model->keyColumn(key)), Qt::ToolTipRole).toString();
    };
    const QString said = QStringLiteral("re-encoded for the 3D setting");
    // The MP4 profile encodes the video in any case, so 3D costs nothing extra and there is
    // nothing to tell yet.
    QVERIFY(!tip(Item::mvvideo_column_profile).contains(said));

    const QModelIndex copy =
        ItemsFixtures::profileIndex(*m_profiles, QStringLiteral("Keep original (copy streams) (MP4)"));
    QVERIFY(copy.isValid());
    QVERIFY2(item->setProfileIndex(copy, nullptr, false, true, message), qPrintable(message));
    QVERIFY(item->input()->flags & CI_FLAG_3D);
    QCOMPARE(item->input()->video3D.output3DType, 13);
    QCOMPARE(item->input()->video3D.depth, 7);
    QVERIFY2(tip(Item::mvvideo_column_profile).contains(said), qPrintable(tip(Item::mvvideo_column_profile)));
    // The name's tool tip keeps the path in front and adds the notice after it, while the
    // profile's only has to contain it.
    QVERIFY(tip(Item::mvvideo_column_name).startsWith(path));
    QVERIFY(tip(Item::mvvideo_column_name).contains(said));

    // Without 3D the copy profile copies, and the tool tips say nothing of it.
    item->input()->flags &= ~CI_FLAG_3D;
    // Type 13 and depth 7 are still in the record. The flag alone decides whether 3D is on, so
    // clearing it is enough to make the notice go away.
    QVERIFY(!tip(Item::mvvideo_column_profile).contains(said));
    QCOMPARE(tip(Item::mvvideo_column_name), path);
}

// The merged row keeps its parts' 3D under a copy profile and says so, from the part whose
// pictures lead.
void TstItemsMedia::copyProfileKeeps3DOfAMergedRow()
{
    const QString path = TestMedia::videoWithAudio();
    QVERIFY(!path.isEmpty());
    MvVideoModel* model = newModel();
    const QModelIndex mp4 = ItemsFixtures::profileIndex(*m_profiles, kMp4Profile);
    QString message;
    for (int n = 0; n < 2; ++n) {
        auto* item = new MvVideoItem(model);
        QVERIFY(item->loadFromFile(path, message, false, mp4));
        model->rootItem()->insertChildItem(item, -1);
    }
    QVERIFY(model->appendMergedItem({ model->index(0, 0), model->index(1, 0) }));
    // The merged row is expected last, after its two sources. The cast gives null if that row is
    // of another kind, which the next check catches before it is used.
    auto* merged = qobject_cast<MvMergedItem*>(model->rootItem()->item(model->rowCount() - 1));
    QVERIFY(merged);
    // Only the first part gets 3D, so the notice on the merged row has to come from that part.
    CIInput* lead = merged->part(0)->input();
    lead->flags |= CI_FLAG_3D;
    lead->video3D.output3DType = 1;
    lead->video3D.depth = 5;
    const QModelIndex copy =
        ItemsFixtures::profileIndex(*m_profiles, QStringLiteral("Keep original (copy streams) (MP4)"));
    QVERIFY2(merged->setProfileIndex(copy, nullptr, false, true, message), qPrintable(message));
    QVERIFY(lead->flags & CI_FLAG_3D);
    QCOMPARE(lead->video3D.output3DType, 1);
    const int row = model->rowCount() - 1;
    const QString tip =
        model->data(model->index(row, model->keyColumn(Item::mvvideo_column_profile)), Qt::ToolTipRole)
            .toString();
    QVERIFY2(tip.contains(QLatin1String("re-encoded for the 3D setting")), qPrintable(tip));
}

// ---- Streams ------------------------------------------------------------------------------

void TstItemsMedia::setAudioTrack()
{
    const QString path = TestMedia::twoAudio();
    QVERIFY(!path.isEmpty());
    MvVideoModel* model = newModel();
    MvVideoItem item(model);
    QString message;
    QVERIFY(item.loadFromFile(path, message, false,
                              ItemsFixtures::profileIndex(*m_profiles, kMp4Profile)));
    // A reference into the item's own record, so it follows the record and stays usable while the
    // tracks are switched.
    const AVFileMediaInfo& media = item.input()->mediaInfo;
    QCOMPARE(media.audioStreamCount, 2);
    const int first = media.audioStreams[0].streamId;
    const int second = media.audioStreams[1].streamId;
    QCOMPARE(item.input()->audioStreamId, first);

    // Takes the place of the real message boxes while it lives, so a warning is recorded and does
    // not stop the test waiting for a click.
    JoScriptedMessageAnswerer answerer;
    QVERIFY(!item.setAudioTrack(first)); // the current one: nothing to do, nothing said
    // The result tells whether something changed: true for the other track, false for the current
    // one and for an id the file does not have. -1 is accepted and switches audio off.
    QVERIFY(item.setAudioTrack(second));
    QCOMPARE(item.input()->audioStreamId, second);
    QVERIFY(!item.setAudioTrack(12345));
    QCOMPARE(item.input()->audioStreamId, second);
    QVERIFY(item.setAudioTrack(-1));
    QCOMPARE(item.input()->audioStreamId, -1);
    QCOMPARE(answerer.count(), 0);

    // Without an output the choice cannot be checked.
    MvMediaInputItem lone(model);
    // The same file and a track that exists, so the refusal can only come from the missing output.
    lone.loadFromInfo(path, media, QImage(), false);
    QVERIFY(!lone.setAudioTrack(second));
}

void TstItemsMedia::setAudioTrackRefusesSurroundMismatch()
{
    const QString path = ItemsFixtures::stereoThenSurround();
    QVERIFY2(!path.isEmpty(), qPrintable(TestMedia::lastError()));
    MvVideoModel* model = newModel();
    MvVideoItem item(model);
    QString message;
    QVERIFY(item.loadFromFile(path, message, false, QModelIndex()));
    const AVFileMediaInfo& media = item.input()->mediaInfo;
    QCOMPARE(media.audioStreamCount, 2);
    QCOMPARE(media.audioStreams[0].channels, 2);
    QCOMPARE(media.audioStreams[1].channels, 6);
    const int stereo = media.audioStreams[0].streamId;
    const int surround = media.audioStreams[1].streamId;
    // Set directly in the output record, so the mismatch does not depend on what some profile
    // contains.
    item.output(0, false)->channels = 6;

    JoScriptedMessageAnswerer answerer;
    QVERIFY(item.setAudioTrack(surround));
    QCOMPARE(answerer.count(), 0);
    // Going from 6 channels back to 2 while the output asks for 6 gives false and one warning.
    // Unlike in setAudioTrack(), false does not mean here that the record was left alone.
    QVERIFY(!item.setAudioTrack(stereo));
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.last().kind, JoMessageBoxRequest::Critical);
    QCOMPARE(answerer.last().title, QStringLiteral("Warning"));
    QCOMPARE(answerer.last().text,
             QStringLiteral("Your current audio output is 5.1 channels or higher, conversion can't "
                            "be performed."));
    QCOMPARE(answerer.last().buttons, QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
    QCOMPARE(item.input()->audioStreamId, stereo); // the choice stays, only the warning tells
}

void TstItemsMedia::setSubtitleTrack()
{
    const QString path = TestMedia::withSubtitles();
    MvVideoModel* model = newModel();
    MvVideoItem item(model);
    QString message;
    QVERIFY(item.loadFromFile(path, message, false, QModelIndex()));
    const AVFileMediaInfo& media = item.input()->mediaInfo;
    QCOMPARE(media.subtitleStreamCount, 2);
    const int second = media.subtitleStreams[1].streamId;
    QCOMPARE(item.input()->subtitleStreamId, -1);
    // No subtitles is the state after loading, so choosing it again changes nothing and gives
    // false. The same call succeeds at the end, once a track has been chosen.
    QVERIFY(!item.setSubtitleTrack(-1));
    QVERIFY(item.setSubtitleTrack(second));
    QCOMPARE(item.input()->subtitleStreamId, second);
    QVERIFY(!item.setSubtitleTrack(second));
    QVERIFY(!item.setSubtitleTrack(999));
    QCOMPARE(item.input()->subtitleStreamId, second);
    QVERIFY(item.setSubtitleTrack(-1));
    QCOMPARE(item.input()->subtitleStreamId, -1);
}

// A choice the source cannot take (a track it lacks, a mode there is not) leaves the record as
// it was.
void TstItemsMedia::setSubtitleChoice()
{
    MvVideoModel* model = newModel();
    MvVideoItem item(model);
    QString message;
    QVERIFY(item.loadFromFile(TestMedia::withSubtitles(), message, false, QModelIndex()));
    const int second = item.input()->mediaInfo.subtitleStreams[1].streamId;
    QCOMPARE(item.input()->subtitleMode, int(CI_SUBTITLES_KEEP));
    // The arguments are the mode, the track id and the file number. Which of the last two counts
    // depends on the mode.
    QVERIFY(item.setSubtitleChoice(CI_SUBTITLES_BURN_FORCED, second, 0));
    QCOMPARE(item.input()->subtitleMode, int(CI_SUBTITLES_BURN_FORCED));
    QCOMPARE(item.input()->subtitleStreamId, second);
    // Four refusals in a row: a track the file lacks, no track where one is needed, a negative
    // file number and an unknown mode. The record is checked once after them, so a change by any
    // of them would show.
    QVERIFY(!item.setSubtitleChoice(CI_SUBTITLES_BURN_TRACK, 999, 0));
    QVERIFY(!item.setSubtitleChoice(CI_SUBTITLES_BURN_TRACK, -1, 0));
    QVERIFY(!item.setSubtitleChoice(CI_SUBTITLES_BURN_FILE, -1, -1));
    QVERIFY(!item.setSubtitleChoice(77, -1, 0));
    QCOMPARE(item.input()->subtitleMode, int(CI_SUBTITLES_BURN_FORCED));
    QCOMPARE(item.input()->subtitleStreamId, second);
    // Burning from a file needs no track, so -1 is fine here, although it was refused when burning
    // a track.
    QVERIFY(item.setSubtitleChoice(CI_SUBTITLES_BURN_FILE, -1, 2));
    QCOMPARE(item.input()->subtitleFileNumber, 2);
    QVERIFY(item.setSubtitleChoice(CI_SUBTITLES_NONE, -1, 0));
    QCOMPARE(item.input()->subtitleMode, int(CI_SUBTITLES_NONE));
}

void TstItemsMedia::keepOriginalFrameRate_data()
{
    QTest::addColumn<QString>("media");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("expected");

    // Rates are given in thousandths of a frame per second: 25 fps is 25000, and 24000 / 1001 x
    // 1000 is about 23976.02, stored as 23976. A zero denominator gives 0 and must not be divided
    // by.
    QTest::newRow("25 fps file") << "videoWithAudio" << 0 << 0 << 25000;
    QTest::newRow("29.97 fps file") << "videoOnly" << 0 << 0 << 29970;
    QTest::newRow("15 fps file") << "clip15fps" << 0 << 0 << 15000;
    QTest::newRow("23.976") << "" << 24000 << 1001 << 23976;
    QTest::newRow("no rate") << "" << 0 << 0 << 0;
    QTest::newRow("zero denominator") << "" << 25 << 0 << 0;
}

void TstItemsMedia::keepOriginalFrameRate()
{
    QFETCH(QString, media);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(int, expected);
    MvVideoModel* model = newModel();
    MvVideoItem item(model);
    if (!media.isEmpty()) {
        QString message;
        QVERIFY(item.loadFromFile(fixture(media), message, false, QModelIndex()));
    } else {
        // Without media the item stays unloaded and the fraction is put straight into its record,
        // which allows values that no real file would supply.
        item.input()->mediaInfo.frameRateNum = numerator;
        item.input()->mediaInfo.frameRateDen = denominator;
    }
    QCOMPARE(item.getKeepOriginalFrameRateValue(), expected);
}

// ---- Snapshots ----------------------------------------------------------------------------

void TstItemsMedia::snapshotNamesAndThumbnail()
{
    MvVideoModel* model = newModel();
    MvVideoItem item(model);
    const QString path = TestMedia::videoWithAudio();
    item.loadFromInfo(path, QModelIndex(), ItemsFixtures::probe(path), QImage(), false);
    item.setName(QStringLiteral("Shot"));
    const QString folder = JoSettings::instance()->snapshotDir();
    const QString format = JoSettings::instance()->snapshotFormat();
    // Empties the folder first, since the test counts its files and leftovers would spoil the
    // count. It is made again right away so that the saves have a place to go.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);

    const QImage picture = SolidThumbnailProvider::image(64);
    item.saveSnapshotPicture(picture, false);
    item.saveSnapshotPicture(picture, true);
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 2);
    // Both saves may fall within one time stamp, and then the second file gets "(1)" so it does
    // not overwrite the first. The suffix is optional because the clock may also tick over between
    // them.
    const QRegularExpression pattern(QStringLiteral("^Shot_\\d{14}(\\(1\\))?\\.%1$").arg(format));
    for (const QString& file : files)
        QVERIFY2(pattern.match(file).hasMatch(), qPrintable(file));
    // The saved picture becomes the thumbnail, kept at the list's size.
    QCOMPARE(item.thumbnail().size(), QSize(80, 60));
    QCOMPARE(item.thumbnail().pixelColor(0, 0), picture.pixelColor(0, 0));
    QCOMPARE(item.decorationThumbnail().size(), QSize(48, 36));
}

void TstItemsMedia::snapshotFailureKeepsThumbnail()
{
    MvVideoModel* model = newModel();
    MvVideoItem item(model);
    // The thumbnail is 50 wide, a width a successful save would not leave: that one ends at 80 x
    // 60.
    item.setThumbnail(SolidThumbnailProvider::image(50));
    // The name becomes part of the file name, so the slash points the save into a folder that does
    // not exist and makes it fail without touching permissions or settings.
    item.setName(QStringLiteral("missing-folder/cannot"));
    item.saveSnapshotPicture(SolidThumbnailProvider::image(64), true);
    QCOMPARE(item.thumbnail().width(), 50);
}

// Supplies main() with an application object, which the dialogs and the thread test rely on. The
// moc include after it is needed because the Q_OBJECT class is defined in a source file and not in
// a header.
QTEST_MAIN(TstItemsMedia)
#include "tst_items_media.moc"
