// The engine's DVD side over real discs made by dvdauthor: the structure reader, probing and
// thumbnails of title and chapter paths, and conversions of titles and chapters.
#include "support/testrecords.h"
#include "dvdfixtures.h"

#include "engine/dvdinforeader.h"
#include "engine/mediaconverter.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "support/mediafacts.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Answers a record even when the probe fails, so the caller has to look at *ok before it reads a
// field; ok must not be null. The record is zeroed first, so the fields start from zero and not
// from leftover memory.
std::unique_ptr<AVFileMediaInfo> probe(const QString& path, bool* ok)
{
    auto info = std::make_unique<AVFileMediaInfo>();
    std::memset(info.get(), 0, sizeof(AVFileMediaInfo));
    *ok = MediaPreviewer::GetFileInfo(path, info.get());
    return info;
}

// An input record as the task model makes it from a probe of a disc path.
std::unique_ptr<CIInput> inputFor(const QString& path)
{
    return TestRecords::inputFor(path);
}

// The common output record: H.264 and AAC in mp4 at 320x240. Zeroing it first gives the fields not
// set here a defined value and the text fields a clean end.
COOutput mp4Output(const QString& path)
{
    COOutput record;
    std::memset(&record, 0, sizeof(record));
    copyRecordString(record.filePath, (QStringLiteral("ufile:") + path).toUtf8());
    copyRecordString(record.formatName, QByteArray("mp4"));
    copyRecordString(record.videoCodecName, QByteArray("libx264"));
    copyRecordString(record.audioCodecName, QByteArray("aac"));
    record.width = 320;
    record.height = 240;
    // The tests that count pictures use this value and expect the source's own number of pictures
    // in the output.
    record.frameRate = -1;
    return record;
}

// Changes the container and nothing else, so a matroska or mov output still asks for libx264 and
// aac.
COOutput outputIn(const QString& path, const QByteArray& format)
{
    COOutput record = mp4Output(path);
    // Cleared first so that no letters of "mp4" can remain behind the new name, whatever its
    // length.
    std::memset(record.formatName, 0, sizeof(record.formatName));
    copyRecordString(record.formatName, format);
    return record;
}

// One task of several inputs when there are more than one.
bool convertAll(const std::vector<CIInput>& inputs, const COOutput& output, QString* log)
{
    MediaConverter converter;
    bool stopped = false;
    bool failed = false;
    QObject::connect(&converter, &MediaConverter::gotOutputLog,
                     [log](const QString& line) { *log += line + QLatin1Char('\n'); });
    QObject::connect(&converter, &MediaConverter::convertStopped, [&](bool error, bool canceled) {
        stopped = true;
        failed = error || canceled;
    });
    if (!converter.Init(QString(), false, QSize(), 0))
        return false;
    // A single input takes the plain path and more go in as one merge task, whose parts follow
    // each other in the vector's order. The callers pass one or two inputs, never an empty vector.
    const bool added = inputs.size() == 1 ? converter.AddTask(&output, &inputs.front())
                                          : converter.AddMergeTask(&output, int(inputs.size()), inputs.data());
    if (!added || !converter.Start())
        return false;
    QDeadlineTimer deadline(120000);
    while (!stopped && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Needs the stop signal and a clean end: running into the 120 s deadline leaves stopped false
    // and answers false.
    return stopped && !failed;
}

bool convert(const CIInput& input, const COOutput& output, QString* log)
{
    return convertAll({ input }, output, log);
}

// The item's choice of the disc's sound track with this program stream id.
void chooseDiscTrack(CIInput* input, int discStreamId)
{
    // The disc's number for a track (0x80, 0x81) is not what the input record stores: the matching
    // stream's streamId goes there. When no stream has the number, the choice stays as it was.
    for (int i = 0; i < input->mediaInfo.audioStreamCount; ++i) {
        if (input->mediaInfo.audioStreams[i].discStreamId == discStreamId)
            input->audioStreamId = input->mediaInfo.audioStreams[i].streamId;
    }
}

// Where the chapters of a title start as its disc's structure gives them.
QList<double> chapterStartsOf(const QString& root, int titleSet, int title)
{
    // Adds up the lengths of the parts: three parts of 2 s give 0, 2 and 4. The last part's length
    // ends up in no entry, so the title's end is not in the list. titleSet counts from 1, title
    // from 0 within that set. The list is empty when the disc or the set cannot be read, which the
    // callers notice by checking for three entries.
    DvdInfoReader reader;
    QList<double> starts;
    if (!reader.loadDVD(root) || !reader.load_ifo(titleSet))
        return starts;
    double start = 0.0;
    for (int part = 0; part < reader.get_title_parts_num(title); ++part) {
        starts.append(start);
        start += reader.get_title_part_time(title, part);
    }
    return starts;
}

// For failure messages: three chapters read like "Chapter 1 0-2, Chapter 2 2-4, Chapter 3 4-6".
QString chapterText(const QList<MediaFacts::Chapter>& chapters)
{
    QStringList text;
    for (const MediaFacts::Chapter& chapter : chapters)
        text << QStringLiteral("%1 %2-%3").arg(chapter.title).arg(chapter.start).arg(chapter.end);
    return text.join(QLatin1String(", "));
}

// Pictures a file holds as the ffprobe tool decodes them; -1 when it cannot tell.
int countedFrames(const QString& path)
{
    QProcess probe;
    // With -count_frames the tool decodes the whole stream and counts what comes out, so the
    // answer does not rest on a number stored in the container. The output options strip key and
    // section marks, leaving a bare number that toInt() can take.
    probe.start(QStringLiteral("ffprobe"),
                { "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                  "stream=nb_read_frames", "-of", "default=nokey=1:noprint_wrappers=1", path });
    if (!probe.waitForFinished(60000))
        return -1;
    bool ok = false;
    const int count = probe.readAllStandardOutput().trimmed().toInt(&ok);
    // Empty output or "N/A" does not parse and becomes -1, so it cannot pass for a count of 0.
    return ok ? count : -1;
}

// A title set's VOB files one after the other, as the ffmpeg tool's concat protocol reads them.
QString titleSetVideo(const QString& root, int titleSet)
{
    const QDir videoTs(root + QStringLiteral("VIDEO_TS"));
    // The set number is padded to two digits, so set 1 looks for "VTS_01_*.VOB". Sorting by name
    // puts part 1 before part 2, the order in which the title's video runs on.
    const QStringList vobs = videoTs.entryList({ QStringLiteral("VTS_%1_*.VOB").arg(titleSet, 2, 10, QLatin1Char('0')) },
                                               QDir::Files, QDir::Name);
    QStringList paths;
    for (const QString& vob : vobs) {
        // The VOB numbered 0 holds a title set's menus in DVD-Video, not its titles, and would add
        // foreign pictures to the count.
        if (!vob.endsWith(QLatin1String("_0.VOB")))
            paths << videoTs.filePath(vob);
    }
    return QStringLiteral("concat:") + paths.join(QLatin1Char('|'));
}

} // namespace

// The tests share the disc roots and the output folder; readers, previewers and converters are
// made anew inside the tests. Output files have a different name for every test and row, so no
// result can be mistaken for another's.
class TstDvdEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void readsTitleSets_data();
    void readsTitleSets();
    void readsStreamsAndLanguages();
    void walkReportsProgress();
    void cancelStopsLoadAndCanBeCleared();
    void refusesBrokenDiscs_data();
    void refusesBrokenDiscs();
    void listsTitleSetIfos_data();
    void listsTitleSetIfos();
    void releaseForgetsTheDisc();

    void probesTitlesAndChapters_data();
    void probesTitlesAndChapters();
    void probeCarriesDiscStreamIds();
    void refusesPathsThatAreNotThere_data();
    void refusesPathsThatAreNotThere();
    void thumbnailOfTitle();

    void previewsAChapter();

    void seeksAcrossCellsWhoseClocksRestart();
    void convertsTitleAndChapter_data();
    void convertsTitleAndChapter();
    void keepsTheTitlesLastPicture_data();
    void keepsTheTitlesLastPicture();
    void convertsChosenAudioTrack();
    void keepsEverySoundTrackWithItsLanguage_data();
    void keepsEverySoundTrackWithItsLanguage();
    void writesTheTitlesChapters_data();
    void writesTheTitlesChapters();
    void trimmedTitleShiftsItsChapters();
    void chapterItemKeepsItsOwnChapter();
    void mergeJoinsThePartsChapters();

private:
    QString m_disc;
    QString m_twoAudio;
    QString m_languages;
    QString m_iso;
    QTemporaryDir m_out;
};

void TstDvdEngine::initTestCase()
{
    m_disc = DvdFixtures::mainDisc();
    QVERIFY2(!m_disc.isEmpty(), qPrintable(DvdFixtures::lastError()));
    m_twoAudio = DvdFixtures::twoAudioDisc();
    QVERIFY2(!m_twoAudio.isEmpty(), qPrintable(DvdFixtures::lastError()));
    m_languages = DvdFixtures::languagesDisc();
    QVERIFY2(!m_languages.isEmpty(), qPrintable(DvdFixtures::lastError()));
    // Built from the main disc, so it has to come after the check of m_disc. The rows marked
    // "image" then expect the same answers from the image as from the folder.
    m_iso = DvdFixtures::isoImage(m_disc);
    QVERIFY2(!m_iso.isEmpty(), qPrintable(DvdFixtures::lastError()));
    QVERIFY(m_out.isValid());
}

void TstDvdEngine::readsTitleSets_data()
{
    QTest::addColumn<bool>("image");
    QTest::newRow("folder") << false;
    QTest::newRow("iso image") << true;
}

void TstDvdEngine::readsTitleSets()
{
    QFETCH(bool, image);
    // The image file stands in for the disc's folder: with a "/" after it, it has the same form as
    // a root from DvdFixtures.
    const QString root = image ? m_iso + QLatin1Char('/') : m_disc;
    DvdInfoReader reader;
    QVERIFY(reader.authorizeDVD(root));
    QVERIFY2(reader.loadDVD(root), qPrintable(reader.errorString()));

    QVERIFY(reader.load_ifo(1));
    // Indexes count from 0 within the loaded title set, while get_title_id() gives the number on
    // the whole disc. Set 1 therefore has ids 1 and 2, and set 2, further down, has ids 3 and 4 at
    // the same indexes 0 and 1.
    QCOMPARE(reader.get_title_num(), 2);
    QCOMPARE(reader.get_title_id(0), 1);
    QCOMPARE(reader.get_title_id(1), 2);
    QVERIFY(qAbs(reader.get_title_time(0) - 3.0) < 0.5);
    QVERIFY(qAbs(reader.get_title_time(1) - 12.0) < 0.5);
    QCOMPARE(reader.get_title_parts_num(0), 1);
    QCOMPARE(reader.get_title_parts_num(1), 3);
    for (int part = 0; part < 3; ++part)
        QVERIFY2(qAbs(reader.get_title_part_time(1, part) - 4.0) < 0.5,
                 qPrintable(QString::number(reader.get_title_part_time(1, part))));
    // Indexes one past the end, a fourth chapter and a third title, answer 0.0.
    QCOMPARE(reader.get_title_part_time(1, 3), 0.0);
    QCOMPARE(reader.get_title_time(2), 0.0);

    DvdVideoInfo video;
    QVERIFY(reader.get_video_info(&video));
    QCOMPARE(video.width, 720);
    QCOMPARE(video.height, 480);
    QCOMPARE(video.displayAspectNum, 4);
    QCOMPARE(video.displayAspectDen, 3);
    QVERIFY(qAbs(video.frameRate - 29.97) < 0.01);

    QVERIFY(reader.load_ifo(2));
    QCOMPARE(reader.get_title_num(), 2);
    QCOMPARE(reader.get_title_id(0), 3);
    QCOMPARE(reader.get_title_id(1), 4);
    // This title was made 0.5 s long, so the check is that it stays below a second.
    QVERIFY(reader.get_title_time(0) < 1.0);
    QVERIFY(qAbs(reader.get_title_time(1) - 5.0) < 0.5);

    // Title sets count from 1 and this disc has two, so 0 and 3 are both refused. A refused load
    // also drops the set loaded before: the two titles of set 2 are no longer counted afterwards.
    QVERIFY(!reader.load_ifo(0));
    QVERIFY(!reader.load_ifo(3));
    QCOMPARE(reader.get_title_num(), 0);
}

void TstDvdEngine::readsStreamsAndLanguages()
{
    DvdInfoReader reader;
    QVERIFY(reader.loadDVD(m_twoAudio));
    QVERIFY(reader.load_ifo(1));
    QCOMPARE(reader.get_title_num(), 1);
    QCOMPARE(reader.get_audio_stream_cnt(0), 2);
    DvdAudioStreamInfo first;
    DvdAudioStreamInfo second;
    QVERIFY(reader.get_audio_stream_info(0, 0, &first));
    QVERIFY(reader.get_audio_stream_info(0, 1, &second));
    QCOMPARE(first.language, QStringLiteral("en"));
    QCOMPARE(second.language, QStringLiteral("de"));
    QCOMPARE(first.audioFormat, int(DvdAudio_AC3));
    // Program stream ids of the AC3 tracks, 0x80 for the first and one more for the next.
    // probeCarriesDiscStreamIds() expects the same two numbers from a probe of this disc.
    QCOMPARE(first.streamId, 0x80);
    QCOMPARE(second.streamId, 0x81);
    QCOMPARE(first.sampleRate, 48000);
    QVERIFY(!reader.get_audio_stream_info(0, 2, &first));
    // The refused call also resets the record: first held 0x80 from the earlier call and now holds
    // 0, so old values cannot be taken for an answer.
    QCOMPARE(first.streamId, 0);
    // Here the title index is out of range; in the refused call above it was the track index.
    QVERIFY(!reader.get_audio_stream_info(5, 0, &first));
    QCOMPARE(reader.get_subp_stream_cnt(0), 0);

    DvdVideoInfo video;
    QVERIFY(reader.get_video_info(&video));
    QCOMPARE(video.height, 576);
    QCOMPARE(video.frameRate, 25.0);
}

void TstDvdEngine::walkReportsProgress()
{
    DvdInfoReader reader;
    // Connected before the load, because the signals are counted straight after loadDVD() returns,
    // with no event loop in between.
    QSignalSpy spy(&reader, &DvdInfoReader::displayDVDMenu);
    QVERIFY(reader.loadDVD(m_disc));
    // The main disc has four titles in its two title sets, and the last signal says 4 of 4.
    QCOMPARE(spy.count(), 4);
    QCOMPARE(spy.last().at(0).toInt(), 4);
    QCOMPARE(spy.last().at(1).toInt(), 4);
}

void TstDvdEngine::cancelStopsLoadAndCanBeCleared()
{
    DvdInfoReader reader;
    // The flag is set before the load begins, so this covers a cancellation that comes early, not
    // one in the middle of the walk.
    reader.setUserCanceled(true);
    QVERIFY(!reader.loadDVD(m_disc));
    // A cancelled load leaves the flag standing. Whoever wants to use the reader again must clear
    // it, after which the same object loads the disc normally.
    QVERIFY(reader.isUserCanceled());
    reader.setUserCanceled(false);
    QVERIFY(reader.loadDVD(m_disc));
    QVERIFY(reader.load_ifo(1));
}

// Two kinds of damage are told apart: without a readable VIDEO_TS.IFO the disc does not load at
// all, while a bad title set costs that set alone. readableSets is how many of sets 1 and 2
// load_ifo() then accepts.
void TstDvdEngine::refusesBrokenDiscs_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<int>("readableSets");
    QTest::newRow("no VIDEO_TS") << DvdFixtures::noVideoTsFolder() << false << 0;
    QTest::newRow("missing folder") << QStringLiteral("/nonexistent/dvd/") << false << 0;
    QTest::newRow("damaged VIDEO_TS.IFO") << DvdFixtures::damagedVideoManagerDisc() << false << 0;
    QTest::newRow("damaged VTS_02_0.IFO") << DvdFixtures::damagedTitleSetDisc() << true << 1;
    // The disc's main table is intact, so the load succeeds although neither title set has its
    // files.
    QTest::newRow("only VIDEO_TS.IFO") << DvdFixtures::onlyVideoManagerDisc() << true << 0;
}

void TstDvdEngine::refusesBrokenDiscs()
{
    QFETCH(QString, root);
    QFETCH(bool, loads);
    QFETCH(int, readableSets);
    // A fixture that could not be made answers an empty root, which would otherwise look like a
    // disc rightly refused.
    QVERIFY(!root.isEmpty());
    DvdInfoReader reader;
    QCOMPARE(reader.loadDVD(root), loads);
    if (!loads) {
        // After a refused load the reader must give a reason and behave as if it held no disc.
        QVERIFY(!reader.errorString().isEmpty());
        QVERIFY(!reader.load_ifo(1));
        QCOMPARE(reader.get_title_num(), 0);
        return;
    }
    int readable = 0;
    // Both sets are tried even when one fails, so a damaged set must not keep the other from being
    // read.
    for (int set = 1; set <= 2; ++set)
        readable += reader.load_ifo(set) ? 1 : 0;
    QCOMPARE(readable, readableSets);
}

void TstDvdEngine::listsTitleSetIfos_data()
{
    QTest::addColumn<bool>("image");
    QTest::newRow("folder") << false;
    QTest::newRow("iso image") << true;
}

void TstDvdEngine::listsTitleSetIfos()
{
    QFETCH(bool, image);
    const QString root = image ? m_iso + QLatin1Char('/') : m_disc;
    // A static call that needs no reader and no loaded disc. The paths begin with the root as it
    // was given, also for an image, and come in the order of the set numbers.
    const QStringList paths = DvdInfoReader::titleSetIfoPaths(root);
    QCOMPARE(paths, QStringList({ root + QStringLiteral("VIDEO_TS/VTS_01_0.IFO"),
                                  root + QStringLiteral("VIDEO_TS/VTS_02_0.IFO") }));
    // Without VIDEO_TS the answer is an empty list.
    QVERIFY(DvdInfoReader::titleSetIfoPaths(DvdFixtures::noVideoTsFolder()).isEmpty());
}

void TstDvdEngine::releaseForgetsTheDisc()
{
    DvdInfoReader reader;
    QVERIFY(reader.loadDVD(m_disc));
    QVERIFY(reader.load_ifo(1));
    reader.releaseSrc();
    // Releasing drops both the loaded title set and the disc itself, so a new load_ifo() fails
    // until loadDVD() has run again.
    QCOMPARE(reader.get_title_num(), 0);
    QVERIFY(!reader.load_ifo(1));
    reader.releaseSrc();   // twice is harmless
}

void TstDvdEngine::probesTitlesAndChapters_data()
{
    QTest::addColumn<bool>("image");
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("seconds");
    QTest::newRow("title 2") << false << QStringLiteral("2") << 12.0;
    QTest::newRow("title 1") << false << QStringLiteral("1") << 3.0;
    // Titles in a path are numbered over the whole disc: title 4 is the second title of set 2, so
    // the probe has to find the set from the number.
    QTest::newRow("title 4, second title set") << false << QStringLiteral("4") << 5.0;
    QTest::newRow("chapter 2:1") << false << QStringLiteral("2:1") << 4.0;
    QTest::newRow("chapter 2:3") << false << QStringLiteral("2:3") << 4.0;
    QTest::newRow("image title 2") << true << QStringLiteral("2") << 12.0;
    QTest::newRow("image chapter 2:2") << true << QStringLiteral("2:2") << 4.0;
}

void TstDvdEngine::probesTitlesAndChapters()
{
    QFETCH(bool, image);
    QFETCH(QString, item);
    QFETCH(double, seconds);
    const QString root = image ? m_iso + QLatin1Char('/') : m_disc;
    const QString path = QStringLiteral("udvd:%1/%2").arg(root, item);
    bool ok = false;
    const auto info = probe(path, &ok);
    QVERIFY2(ok, qPrintable(path));
    // A chapter item must report its own length: "2:3" gives about 4 s, neither the title's 12 s
    // nor the chapter's end on the title's time line.
    QVERIFY2(qAbs(info->duration - seconds) < 0.5, qPrintable(QString::number(info->duration)));
    QCOMPARE(info->hasVideo, 1);
    QCOMPARE(info->width, 720);
    QCOMPARE(info->height, 480);
    QCOMPARE(recordString(info->videoCodecName), QStringLiteral("mpeg2video"));
    QCOMPARE(info->audioStreamCount, 1);
    QCOMPARE(recordString(info->audioStreams[0].codecName), QStringLiteral("ac3"));
}

void TstDvdEngine::probeCarriesDiscStreamIds()
{
    bool ok = false;
    const auto info = probe(QStringLiteral("udvd:%1/1").arg(m_twoAudio), &ok);
    QVERIFY(ok);
    QCOMPARE(info->audioStreamCount, 2);
    QCOMPARE(info->audioStreams[0].discStreamId, 0x80);
    QCOMPARE(info->audioStreams[1].discStreamId, 0x81);
    // The channel counts tell the tracks apart by their sound: English is stereo and German mono,
    // so swapped ids would show here.
    QCOMPARE(info->audioStreams[0].channels, 2);
    QCOMPARE(info->audioStreams[1].channels, 1);
    QCOMPARE(info->height, 576);
}

void TstDvdEngine::refusesPathsThatAreNotThere_data()
{
    QTest::addColumn<QString>("path");
    const QString root = DvdFixtures::mainDisc();
    QTest::newRow("no such title") << QStringLiteral("udvd:%1/9").arg(root);
    QTest::newRow("title 0") << QStringLiteral("udvd:%1/0").arg(root);
    // Title 2 has three chapters, so 4 is one past the last; titles and chapters count from 1,
    // which makes 0 wrong for both.
    QTest::newRow("no such chapter") << QStringLiteral("udvd:%1/2:4").arg(root);
    QTest::newRow("chapter 0") << QStringLiteral("udvd:%1/2:0").arg(root);
    QTest::newRow("not a number") << QStringLiteral("udvd:%1/x").arg(root);
    QTest::newRow("two colons") << QStringLiteral("udvd:%1/2:1:1").arg(root);
    QTest::newRow("no root") << QStringLiteral("udvd:2");
    QTest::newRow("no disc") << QStringLiteral("udvd:/nonexistent//1");
    QTest::newRow("folder without VIDEO_TS") << QStringLiteral("udvd:%1/1").arg(DvdFixtures::noVideoTsFolder());
    // Title 4 belongs to title set 2, the one whose IFO and backup are damaged.
    QTest::newRow("damaged title set") << QStringLiteral("udvd:%1/4").arg(DvdFixtures::damagedTitleSetDisc());
    // The structure still reads well here; it is the video that ends after 4 KiB, before the cells
    // of title 4.
    QTest::newRow("video cut short") << QStringLiteral("udvd:%1/4").arg(DvdFixtures::truncatedVobDisc());
}

void TstDvdEngine::refusesPathsThatAreNotThere()
{
    QFETCH(QString, path);
    // Starts as true, so the test passes only when the probe itself writes false.
    bool ok = true;
    probe(path, &ok);
    QVERIFY(!ok);
}

void TstDvdEngine::thumbnailOfTitle()
{
    AVFileMediaInfo info;
    std::memset(&info, 0, sizeof(info));
    QImage thumbnail;
    bool got = false;
    // The call's own answer and got are checked separately: a probe that succeeds without a
    // picture would pass the first and fail the second. The 4:3 picture fits 160x120 exactly.
    QVERIFY(MediaPreviewer::GetFileInfoAndThumbnail(QStringLiteral("udvd:%1/2:2").arg(m_disc), &info,
                                                    QSize(160, 120), thumbnail, got));
    QVERIFY(got);
    QCOMPARE(thumbnail.size(), QSize(160, 120));
}

void TstDvdEngine::previewsAChapter()
{
    const std::unique_ptr<CIInput> input = inputFor(QStringLiteral("udvd:%1/2:2").arg(m_disc));
    QVERIFY(input);
    MediaPreviewer previewer;
    QVERIFY(previewer.Init(true, QSize(320, 240), QSize(320, 240), QSize(320, 240), false, 0, input.get()));
    // The spy is in place before playing starts, so a picture that comes at once is counted too.
    QSignalSpy pictures(&previewer, &MediaPreviewer::gotOutputOriginal);
    QVERIFY(previewer.PauseAfterPlay());
    // Runs the event loop until the first picture is reported, for up to 10 s; the picture is
    // fetched after that.
    QTRY_VERIFY_WITH_TIMEOUT(pictures.count() >= 1, 10000);
    QImage original;
    QVERIFY(previewer.retrieveOutputOriginal(original));
    QVERIFY(!original.isNull());
    // The chapter's own time line: a seek within its 4 s lands and reports.
    QSignalSpy done(&previewer, &MediaPreviewer::seekDone);
    int cookie = 3;
    QVERIFY(previewer.SeekPosWithCookie(2.0, &cookie));
    QVERIFY(done.wait(10000));
    int position = -1;
    QVERIFY(previewer.GetProgress(&position));
    // The position is in whole seconds from the chapter's start. On the title's time line the same
    // picture would lie at about 6 s.
    QCOMPARE(position, 2);
    QVERIFY(previewer.Stop());
}

void TstDvdEngine::seeksAcrossCellsWhoseClocksRestart()
{
    const QString root = DvdFixtures::twoCellDisc();
    QVERIFY2(!root.isEmpty(), qPrintable(DvdFixtures::lastError()));
    bool ok = false;
    const auto title = probe(QStringLiteral("udvd:%1/1").arg(root), &ok);
    QVERIFY(ok);
    // Two cells of 3 s add up to 6 s. The last time stamp alone would suggest about 3 s, because
    // the second cell's clock starts anew.
    QVERIFY(qAbs(title->duration - 6.0) < 0.5);
    const auto second = probe(QStringLiteral("udvd:%1/1:2").arg(root), &ok);
    QVERIFY(ok);
    QVERIFY(qAbs(second->duration - 3.0) < 0.5);

    const std::unique_ptr<CIInput> input = inputFor(QStringLiteral("udvd:%1/1").arg(root));
    QVERIFY(input);
    MediaPreviewer previewer;
    QVERIFY(previewer.Init(true, QSize(320, 240), QSize(320, 240), QSize(320, 240), false, 0, input.get()));
    QSignalSpy done(&previewer, &MediaPreviewer::seekDone);
    int cookie = 5;
    // Into the second cell, whose own clock says about 1.5 s.
    QVERIFY(previewer.SeekPosWithCookie(4.5, &cookie));
    QVERIFY(done.wait(10000));
    int position = -1;
    QVERIFY(previewer.GetProgress(&position));
    // 4.5 s on the title's time line reads as 4 in whole seconds; the second cell's own clock
    // would have given 1.
    QCOMPARE(position, 4);
    QVERIFY(previewer.Stop());
}

void TstDvdEngine::convertsTitleAndChapter_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("seconds");
    QTest::newRow("title 2") << QStringLiteral("2") << 12.0;
    QTest::newRow("chapter 2:1") << QStringLiteral("2:1") << 4.0;
    QTest::newRow("chapter 2:2") << QStringLiteral("2:2") << 4.0;
    QTest::newRow("chapter 2:3") << QStringLiteral("2:3") << 4.0;
    // The prefix picks the two-cell disc and is cut off by the test, so what follows is an
    // ordinary item: "two-cells:1:2" becomes "1:2", the second chapter of title 1.
    QTest::newRow("two cells whose timestamps restart") << QStringLiteral("two-cells:1") << 6.0;
    QTest::newRow("second of two cells") << QStringLiteral("two-cells:1:2") << 3.0;
}

void TstDvdEngine::convertsTitleAndChapter()
{
    QFETCH(QString, item);
    QFETCH(double, seconds);
    QString root = m_disc;
    if (item.startsWith(QLatin1String("two-cells:"))) {
        root = DvdFixtures::twoCellDisc();
        QVERIFY2(!root.isEmpty(), qPrintable(DvdFixtures::lastError()));
        // 10 is the length of "two-cells:".
        item = item.mid(10);
    }
    const std::unique_ptr<CIInput> input = inputFor(QStringLiteral("udvd:%1/%2").arg(root, item));
    QVERIFY(input);
    // replace() changes its string in place, so it works on a copy. Item "2:1" is written to
    // title_2_1.mp4.
    const QString target = m_out.filePath(QStringLiteral("title_%1.mp4").arg(QString(item).replace(QLatin1Char(':'), QLatin1Char('_'))));
    QString log;
    QVERIFY2(convert(*input, mp4Output(target), &log), qPrintable(log));
    const MediaFacts facts = MediaFacts::read(target);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    QVERIFY2(qAbs(facts.duration() - seconds) < 0.5, qPrintable(QString::number(facts.duration())));
    QCOMPARE(facts.streamCount(QStringLiteral("video")), 1);
    QCOMPARE(facts.streamCount(QStringLiteral("audio")), 1);
    // The sound's length is checked apart from the file's, since a file can last the full time
    // while one of its streams ends early.
    const double audioSeconds = MediaFacts::streamDuration(facts.stream(QStringLiteral("audio"), 0));
    QVERIFY2(qAbs(audioSeconds - seconds) < 0.5, qPrintable(QString::number(audioSeconds)));
    // Every picture of the source is there, none doubled or dropped at a cell boundary.
    const int frames = facts.stream(QStringLiteral("video"), 0).value(QStringLiteral("nb_frames")).toString().toInt();
    // For 12 s the exact value is 359.64, so 357 to 362 pictures pass; for the 6 s of two cells it
    // is 179.82, so 177 to 182 do.
    QVERIFY2(qAbs(frames - seconds * 30000.0 / 1001.0) <= 3.0, qPrintable(QString::number(frames) + QLatin1Char('\n') + log));
}

void TstDvdEngine::keepsTheTitlesLastPicture_data()
{
    QTest::addColumn<bool>("asFile");
    QTest::newRow("title") << false;
    QTest::newRow("its video object as a file") << true;
}

// A re-encoded title has every picture of the title, its last one too, and lasts as long; so
// does the same program stream read as a file.
void TstDvdEngine::keepsTheTitlesLastPicture()
{
    QFETCH(bool, asFile);
    const QString root = DvdFixtures::longNtscTitleDisc();
    QVERIFY2(!root.isEmpty(), qPrintable(DvdFixtures::lastError()));
    // The disc's only title fills its title set.
    const int titleFrames = countedFrames(titleSetVideo(root, 1));
    QVERIFY(titleFrames > 0);
    const double frame = 1001.0 / 30000.0;
    const QString source = asFile ? QStringLiteral("ufile:%1VIDEO_TS/VTS_01_1.VOB").arg(root)
                                  : QStringLiteral("udvd:%1/1").arg(root);
    const std::unique_ptr<CIInput> input = inputFor(source);
    QVERIFY(input);
    // Half a picture is 0.017 s. With 1199 pictures, a time code of 30 a second says 39.967 s
    // while the pictures last 40.007 s; a length taken from the time code would be 0.040 s short
    // and fail.
    QVERIFY2(qAbs(input->mediaInfo.duration - titleFrames * frame) < frame / 2,
             qPrintable(QString::number(input->mediaInfo.duration)));
    const QString target = m_out.filePath(asFile ? QStringLiteral("last_picture_file.mp4")
                                                 : QStringLiteral("last_picture_title.mp4"));
    QString log;
    QVERIFY2(convert(*input, mp4Output(target), &log), qPrintable(log));
    // No tolerance here: a single picture lost at the end or doubled anywhere fails the test.
    QCOMPARE(countedFrames(target), titleFrames);
    const MediaFacts facts = MediaFacts::read(target);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    // Takes the video stream's own length, because the file's length may come from a sound track
    // that runs on a little longer.
    const double videoSeconds = MediaFacts::streamDuration(facts.stream(QStringLiteral("video"), 0));
    QVERIFY2(qAbs(videoSeconds - titleFrames * frame) < frame / 2,
             qPrintable(QString::number(videoSeconds) + QLatin1Char('\n') + log));
}

void TstDvdEngine::convertsChosenAudioTrack()
{
    const std::unique_ptr<CIInput> input = inputFor(QStringLiteral("udvd:%1/1").arg(m_twoAudio));
    QVERIFY(input);
    QCOMPARE(input->mediaInfo.audioStreamCount, 2);
    // The German track, mono, as the item's audio choice names it.
    input->audioStreamId = input->mediaInfo.audioStreams[1].streamId;
    const QString target = m_out.filePath(QStringLiteral("german.mp4"));
    QString log;
    QVERIFY2(convert(*input, mp4Output(target), &log), qPrintable(log));
    const MediaFacts facts = MediaFacts::read(target);
    QVERIFY(facts.isValid());
    // One channel proves the choice took effect: the disc's first track, the English one, would
    // have given two.
    QCOMPARE(facts.stream(QStringLiteral("audio"), 0).value(QStringLiteral("channels")).toInt(), 1);
    QVERIFY(qAbs(facts.duration() - 4.0) < 0.5);
}

void TstDvdEngine::keepsEverySoundTrackWithItsLanguage_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("fileName");
    // QuickTime's own list of languages spells French the other way.
    QTest::addColumn<QString>("french");
    QTest::newRow("mkv") << QByteArray("matroska") << QStringLiteral("languages.mkv") << QStringLiteral("fre");
    QTest::newRow("mp4") << QByteArray("mp4") << QStringLiteral("languages.mp4") << QStringLiteral("fre");
    QTest::newRow("mov") << QByteArray("mov") << QStringLiteral("languages.mov") << QStringLiteral("fra");
}

// The program stream names no language: the output has them from the disc's structure, the
// item's chosen track first.
void TstDvdEngine::keepsEverySoundTrackWithItsLanguage()
{
    QFETCH(QByteArray, format);
    QFETCH(QString, fileName);
    QFETCH(QString, french);
    const std::unique_ptr<CIInput> input = inputFor(QStringLiteral("udvd:%1/1").arg(m_languages));
    QVERIFY(input);
    QCOMPARE(input->mediaInfo.audioStreamCount, 2);
    // Chooses the disc's second track, so an output that merely kept the disc's order would fail
    // the checks of the first stream.
    chooseDiscTrack(input.get(), 0x81);   // French, mono
    const QString target = m_out.filePath(fileName);
    QString log;
    QVERIFY2(convert(*input, outputIn(target, format), &log), qPrintable(log));
    const MediaFacts facts = MediaFacts::read(target);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    QCOMPARE(facts.streamCount(QStringLiteral("audio")), 2);
    const QJsonObject chosen = facts.stream(QStringLiteral("audio"), 0);
    const QJsonObject other = facts.stream(QStringLiteral("audio"), 1);
    QCOMPARE(MediaFacts::tag(chosen, QStringLiteral("language")), french);
    // The number of channels shows that language and sound belong together: French is the mono
    // track, English the stereo one. Right tags on swapped tracks would fail here.
    QCOMPARE(chosen.value(QStringLiteral("channels")).toInt(), 1);
    // The chosen track must be the one players start with, so it is marked default and the other
    // is not.
    QCOMPARE(chosen.value(QStringLiteral("disposition")).toObject().value(QStringLiteral("default")).toInt(), 1);
    QCOMPARE(MediaFacts::tag(other, QStringLiteral("language")), QStringLiteral("eng"));
    QCOMPARE(other.value(QStringLiteral("channels")).toInt(), 2);
    QCOMPARE(other.value(QStringLiteral("disposition")).toObject().value(QStringLiteral("default")).toInt(), 0);
    // Every container here takes the disc's AC-3 as it is.
    QCOMPARE(other.value(QStringLiteral("codec_name")).toString(), QStringLiteral("ac3"));
    const double seconds = MediaFacts::streamDuration(other);
    // A negative length is let through, so the comparison with 6 s applies to streams for which a
    // length of 0 or more was found.
    QVERIFY2(seconds < 0 || qAbs(seconds - 6.0) < 0.5, qPrintable(QString::number(seconds) + QLatin1Char('\n') + log));
}

void TstDvdEngine::writesTheTitlesChapters_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("mkv") << QByteArray("matroska") << QStringLiteral("chapters.mkv");
    QTest::newRow("mp4") << QByteArray("mp4") << QStringLiteral("chapters.mp4");
}

void TstDvdEngine::writesTheTitlesChapters()
{
    QFETCH(QByteArray, format);
    QFETCH(QString, fileName);
    // Title set 1, first title. The starts come from the disc's structure, so they include the
    // small shifts that come from placing chapters on groups of pictures.
    const QList<double> starts = chapterStartsOf(m_languages, 1, 0);
    QCOMPARE(starts.size(), 3);
    const std::unique_ptr<CIInput> input = inputFor(QStringLiteral("udvd:%1/1").arg(m_languages));
    QVERIFY(input);
    const QString target = m_out.filePath(fileName);
    QString log;
    QVERIFY2(convert(*input, outputIn(target, format), &log), qPrintable(log));
    const MediaFacts facts = MediaFacts::read(target);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    const QList<MediaFacts::Chapter> chapters = facts.chapters();
    QVERIFY2(chapters.size() == 3, qPrintable(chapterText(chapters)));
    const double frame = 1001.0 / 30000.0;
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(chapters.at(k).title, QStringLiteral("Chapter %1").arg(k + 1));
        // Where the disc's programs start, which the tool put on the groups of pictures nearest
        // 0, 2 and 4 s.
        QVERIFY2(qAbs(chapters.at(k).start - starts.at(k)) <= frame && qAbs(starts.at(k) - 2.0 * k) < 0.3,
                 qPrintable(chapterText(chapters)));
    }
    // The last chapter has no following start to end at, so its end is compared with the title's
    // length.
    QVERIFY2(qAbs(chapters.at(2).end - 6.0) < 0.3, qPrintable(chapterText(chapters)));
}

// A cut from 1 s to 5 s: the first chapter's rest starts the output, the others move 1 s earlier.
void TstDvdEngine::trimmedTitleShiftsItsChapters()
{
    const QList<double> starts = chapterStartsOf(m_languages, 1, 0);
    QCOMPARE(starts.size(), 3);
    const std::unique_ptr<CIInput> input = inputFor(QStringLiteral("udvd:%1/1").arg(m_languages));
    QVERIFY(input);
    // The trim is a start and a length, not a start and an end: 1.0 and 4.0 cut out the stretch
    // from 1 s to 5 s.
    input->trimStart = 1.0;
    input->trimLength = 4.0;
    const QString target = m_out.filePath(QStringLiteral("trimmed_chapters.mkv"));
    QString log;
    QVERIFY2(convert(*input, outputIn(target, "matroska"), &log), qPrintable(log));
    const QList<MediaFacts::Chapter> chapters = MediaFacts::read(target).chapters();
    QVERIFY2(chapters.size() == 3, qPrintable(chapterText(chapters)));
    const double frame = 1001.0 / 30000.0;
    QCOMPARE(chapters.at(0).title, QStringLiteral("Chapter 1"));
    QVERIFY2(qAbs(chapters.at(0).start) <= frame, qPrintable(chapterText(chapters)));
    for (int k = 1; k < 3; ++k) {
        QCOMPARE(chapters.at(k).title, QStringLiteral("Chapter %1").arg(k + 1));
        // Starts at about 2 s and 4 s on the disc become about 1 s and 3 s in the output.
        QVERIFY2(qAbs(chapters.at(k).start - (starts.at(k) - 1.0)) <= frame, qPrintable(chapterText(chapters)));
    }
    // The last chapter runs from about 4 s to 6 s on the disc; the cut ends it at 5 s, which is 4
    // s in the output.
    QVERIFY2(qAbs(chapters.at(2).end - 4.0) <= frame, qPrintable(chapterText(chapters)));
}

// A chapter converted alone is one chapter, from its start, under its number on the disc.
void TstDvdEngine::chapterItemKeepsItsOwnChapter()
{
    const QList<double> starts = chapterStartsOf(m_languages, 1, 0);
    QCOMPARE(starts.size(), 3);
    const std::unique_ptr<CIInput> input = inputFor(QStringLiteral("udvd:%1/1:2").arg(m_languages));
    QVERIFY(input);
    const QString target = m_out.filePath(QStringLiteral("chapter_item.mkv"));
    QString log;
    QVERIFY2(convert(*input, outputIn(target, "matroska"), &log), qPrintable(log));
    const MediaFacts facts = MediaFacts::read(target);
    const QList<MediaFacts::Chapter> chapters = facts.chapters();
    QVERIFY2(chapters.size() == 1, qPrintable(chapterText(chapters)));
    // The number is the one on the disc: counting chapters in the output would have made this
    // "Chapter 1".
    QCOMPARE(chapters.at(0).title, QStringLiteral("Chapter 2"));
    QVERIFY(qAbs(chapters.at(0).start) < 0.001);
    // The chapter's length is the distance to the next chapter's start, about 4 s minus 2 s, and
    // must match to within a picture.
    QVERIFY2(qAbs(chapters.at(0).end - (starts.at(2) - starts.at(1))) <= 1001.0 / 30000.0,
             qPrintable(chapterText(chapters)));
    QCOMPARE(facts.streamCount(QStringLiteral("audio")), 2);
    // The sound of the chapter before, read with this one's first sectors, stays out of the
    // copied track: it would move every stream of the output later.
    const QJsonObject copied = facts.stream(QStringLiteral("audio"), 1);
    QCOMPARE(copied.value(QStringLiteral("codec_name")).toString(), QStringLiteral("ac3"));
    // The probe tool writes start_time as text, so it goes through toString() before it becomes a
    // number.
    const double videoStart = facts.stream(QStringLiteral("video"), 0).value(QStringLiteral("start_time")).toString().toDouble();
    QVERIFY2(videoStart < 0.1, qPrintable(QString::number(videoStart)));
}

// The last chapter of the disc and then its whole title: the title's chapters follow the
// first part's one.
void TstDvdEngine::mergeJoinsThePartsChapters()
{
    const QList<double> starts = chapterStartsOf(m_languages, 1, 0);
    QCOMPARE(starts.size(), 3);
    const std::unique_ptr<CIInput> last = inputFor(QStringLiteral("udvd:%1/1:3").arg(m_languages));
    const std::unique_ptr<CIInput> title = inputFor(QStringLiteral("udvd:%1/1").arg(m_languages));
    QVERIFY(last && title);
    // The vector holds copies of both records, and its order is the order of the parts in the
    // output.
    const std::vector<CIInput> inputs{ *last, *title };
    const QString target = m_out.filePath(QStringLiteral("merged_chapters.mkv"));
    QString log;
    QVERIFY2(convertAll(inputs, outputIn(target, "matroska"), &log), qPrintable(log));
    const MediaFacts facts = MediaFacts::read(target);
    const QList<MediaFacts::Chapter> chapters = facts.chapters();
    QVERIFY2(chapters.size() == 4, qPrintable(chapterText(chapters)));
    // Taken from the probe rather than assumed to be 2 s, since the starts below are compared to
    // within one picture.
    const double firstLength = last->mediaInfo.duration;
    const QStringList titles{ "Chapter 3", "Chapter 1", "Chapter 2", "Chapter 3" };
    // With a first part of about 2 s the starts come to about 0, 2, 4 and 6 s: the title's own 0,
    // 2 and 4 s moved later by the part before it.
    const QList<double> expected{ 0.0, firstLength, firstLength + starts.at(1), firstLength + starts.at(2) };
    for (int k = 0; k < 4; ++k) {
        // The parts keep their numbers from the disc, so "Chapter 3" appears twice, first for the
        // single chapter and last for the one within the title.
        QCOMPARE(chapters.at(k).title, titles.at(k));
        QVERIFY2(qAbs(chapters.at(k).start - expected.at(k)) <= 1001.0 / 30000.0, qPrintable(chapterText(chapters)));
    }
    // Both parts have both tracks coded alike: the merge keeps them too.
    QCOMPARE(facts.streamCount(QStringLiteral("audio")), 2);
}

// Runs under a QCoreApplication, so no display is needed; the thumbnails and previews are QImages,
// which work without a GUI application.
QTEST_GUILESS_MAIN(TstDvdEngine)
#include "tst_dvd_engine.moc"
