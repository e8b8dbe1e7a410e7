// The engine's Blu-ray side over folders the tests write: libbluray's own view of them, the
// reader, the "ubd:" and "ubf:" sources through probe and conversion, and damaged structures.

#include "bdmvwriter.h"
#include "bluraytestdisc.h"

#include "support/mediafacts.h"

#include "support/testrecords.h"
#include "engine/blurayinforeader.h"
#include "engine/mediaconverter.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "engine/mediasourcesummarizer.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <libbluray/bluray.h>

namespace {

// Durations by playlist name. A playlist that cannot be opened is left out, so callers can tell
// damage by a missing key. QMap sorts the names, which makes the result independent of the
// reader's order.
QMap<QString, double> playlistDurations(BluRayInfoReader& reader)
{
    QMap<QString, double> durations;
    for (int i = 0; i < reader.getPlaylistCount(); ++i) {
        void* handle = nullptr;
        const QString id = reader.getPlaylistID(i);
        if (reader.openPlaylist(id, handle)) {
            durations.insert(id, reader.getPlaylistDuration(handle));
            reader.closePlaylist(handle);
        }
    }
    return durations;
}

} // namespace

// Qt Test runs init before each test function and before each of its data rows, so every run
// starts on a newly written disc and may damage it freely. The _data slots supply the rows for the
// function of the same name.
class TestBluRayEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void libblurayListsThePlaylists();
    void readerListsPlaylistsWithDurations();
    void readerGivesPlaylistStreams();
    void readerGivesStreamFilesAndTheirStreams();
    void readerRefusesWhatIsNoDisc_data();
    void readerRefusesWhatIsNoDisc();
    void damagedStructureFailsCleanly_data();
    void damagedStructureFailsCleanly();
    void protectedDiscWithoutKeysIsTold();
    void imageFileReadsLikeTheFolder();

    void probeReadsPlaylistAcrossClips();
    void probeReadsStreamFile();
    void probeOfMissingPlaylistFails();
    void playlistSummaryCoversEveryClip();
    void playlistConvertsToOneFileOfItsLength_data();
    void playlistConvertsToOneFileOfItsLength();
    void playlistKeepsItsLanguagesAndMarks_data();
    void playlistKeepsItsLanguagesAndMarks();
    void streamFileKeepsItsClipsLanguages();

    void messageAddressKeepsOnlyWebLinks_data();
    void messageAddressKeepsOnlyWebLinks();
    void serviceCallsGoOn();

private:
    // Holds all discs, images and converted files of the run; the folder is deleted with the test
    // object.
    QTemporaryDir m_dir;
    // The disc of the current test or data row, set by init.
    QString m_disc;
};

void TestBluRayEngine::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestBluRayEngine::init()
{
    // The counter goes on across tests, giving disc1, disc2 and so on, so nothing a former test
    // changed is seen again.
    static int n = 0;
    m_disc = m_dir.filePath(QStringLiteral("disc%1").arg(++n));
    // BluRayTestDisc::write expects the root folder to exist.
    QVERIFY(QDir().mkpath(m_disc));
    QString error;
    QVERIFY2(BluRayTestDisc::write(m_disc, &error), qPrintable(error));
}

// Checks the written folder with libbluray alone, without the engine. If this fails, the fault
// lies in the test disc and not in the reader, so look here first when many tests fail together.
void TestBluRayEngine::libblurayListsThePlaylists()
{
    BLURAY* bd = bd_open(QFile::encodeName(m_disc).constData(), nullptr);
    QVERIFY(bd);
    const BLURAY_DISC_INFO* info = bd_get_disc_info(bd);
    QVERIFY(info && info->bluray_detected);
    // The flag is set when libbluray finds that the disc cannot be played through its own menus.
    QVERIFY(!info->no_menu_support);
    // TITLES_ALL with a minimum length of 0 filters nothing, so the 5 s playlist counts too.
    const uint32_t count = bd_get_titles(bd, TITLES_ALL, 0);
    QCOMPARE(count, 3u);
    // Keyed by playlist number, since the test makes no assumption about the order in which
    // libbluray lists titles.
    QMap<uint32_t, qint64> seconds;
    for (uint32_t i = 0; i < count; ++i) {
        BLURAY_TITLE_INFO* title = bd_get_title_info(bd, i, 0);
        QVERIFY(title);
        // libbluray counts durations in 90 kHz ticks: 30 s are 2700000 ticks, and 2700000 / 90000
        // gives 30. Rounding takes up small differences.
        seconds.insert(title->playlist, qRound64(title->duration / 90000.0));
        if (title->playlist == 800) {
            QCOMPARE(title->clip_count, 2u);
            QCOMPARE(int(title->clips[0].audio_stream_count), 2);
        }
        // Each title info is allocated for the caller and has to be freed before the disc is
        // closed.
        bd_free_title_info(title);
    }
    QCOMPARE(seconds.value(800), 30);
    QCOMPARE(seconds.value(10), 12);
    QCOMPARE(seconds.value(2), 5);
    bd_close(bd);
}

void TestBluRayEngine::readerListsPlaylistsWithDurations()
{
    BluRayInfoReader reader;
    QVERIFY(reader.openBDDisc(m_disc));
    QCOMPARE(reader.getPlaylistCount(), 3);
    const QMap<QString, double> durations = playlistDurations(reader);
    // These are the map's sorted keys, so the comparison says which playlists exist, not in which
    // order the reader gives them.
    QCOMPARE(durations.keys(), (QStringList{ "00002.mpls", "00010.mpls", "00800.mpls" }));
    QVERIFY(qAbs(durations.value("00800.mpls") - 30.0) < 0.01);
    QVERIFY(qAbs(durations.value("00010.mpls") - 12.0) < 0.01);
    QVERIFY(qAbs(durations.value("00002.mpls") - 5.0) < 0.01);
    // One past the last index and a negative index must both give an empty name.
    QVERIFY(reader.getPlaylistID(3).isEmpty());
    QVERIFY(reader.getPlaylistID(-1).isEmpty());
}

void TestBluRayEngine::readerGivesPlaylistStreams()
{
    BluRayInfoReader reader;
    QVERIFY(reader.openBDDisc(m_disc));
    void* handle = nullptr;
    QVERIFY(reader.openPlaylist(QStringLiteral("00800.mpls"), handle));
    QCOMPARE(reader.getPlaylistVideoStreamCount(handle), 1);
    QCOMPARE(reader.getPlaylistAudioStreamCount(handle), 2);
    QCOMPARE(reader.getPlaylistSubtitleStreamCount(handle), 0);
    StreamInfo_s first{};
    StreamInfo_s second{};
    QVERIFY(reader.getPlaylistAudioStreamInfo(handle, 0, &first));
    QVERIFY(reader.getPlaylistAudioStreamInfo(handle, 1, &second));
    // The stream id of a playlist's track is its PID on the disc, as set in clipStreams.
    QCOMPARE(first.streamId, 0x1100);
    QCOMPARE(QByteArray(first.language), QByteArray("eng"));
    QCOMPARE(QByteArray(first.name), QByteArray("AC-3 stereo"));
    QCOMPARE(second.streamId, 0x1101);
    QCOMPARE(QByteArray(second.language), QByteArray("ger"));
    StreamInfo_s none{};
    // The 7 is a marker: index 2 is one past the two tracks, and the refused call must reset the
    // record to 0 instead of leaving old values in it.
    none.streamId = 7;
    QVERIFY(!reader.getPlaylistAudioStreamInfo(handle, 2, &none));
    QCOMPARE(none.streamId, 0);
    reader.closePlaylist(handle);
    // A closed handle answers nothing instead of reading freed memory.
    QCOMPARE(reader.getPlaylistAudioStreamCount(handle), 0);
    // The variable still holds the closed handle here, so this also checks that a failed open sets
    // it back to null.
    QVERIFY(!reader.openPlaylist(QStringLiteral("00333.mpls"), handle));
    QVERIFY(!handle);
}

// The folder and file calls get the disc path themselves and work without openBDDisc. An opened
// stream file is kept inside the reader, not in a handle, so one reader has one current file.
void TestBluRayEngine::readerGivesStreamFilesAndTheirStreams()
{
    BluRayInfoReader reader;
    QVERIFY(reader.hasBDStreamFolder(m_disc));
    // 00005.m2ts is listed although no playlist uses it: the list comes from the stream files, not
    // from the playlists.
    QCOMPARE(reader.getBDStreamFiles(m_disc),
             (QStringList{ "00001.m2ts", "00002.m2ts", "00003.m2ts", "00004.m2ts", "00005.m2ts" }));
    QVERIFY(reader.canReadBDStreamFile(m_disc));

    QVERIFY(reader.openBDFile(m_disc, QStringLiteral("00001.m2ts")));
    QCOMPARE(reader.getBDFileVideoStreamCount(), 1);
    QCOMPARE(reader.getBDFileAudioStreamCount(), 2);
    StreamInfo_s info{};
    QVERIFY(reader.getBDFileAudioStreamInfo(1, &info));
    // Index 1 is the second track in table order, the German one.
    QCOMPARE(info.streamId, 0x1101);
    QCOMPARE(QByteArray(info.language), QByteArray("ger"));
    // After closing, the counts fall back to 0 and the same reader can open another file.
    reader.closeBDFile();
    QCOMPARE(reader.getBDFileAudioStreamCount(), 0);

    QVERIFY(reader.openBDFile(m_disc, QStringLiteral("00005.m2ts")));
    QCOMPARE(reader.getBDFileAudioStreamCount(), 1);
    // The missing file is asked for while 00005.m2ts is still open, so an earlier success must not
    // hide the failure.
    QVERIFY(!reader.openBDFile(m_disc, QStringLiteral("00009.m2ts")));
}

void TestBluRayEngine::readerRefusesWhatIsNoDisc_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing folder") << "missing";
    QTest::newRow("empty folder") << "empty";
    QTest::newRow("plain file") << "file";
}

// A refusal must come with an error text, and the reader must stay usable afterwards: counts are
// 0, lists are empty, and the questions about reading and encryption are answered with no.
void TestBluRayEngine::readerRefusesWhatIsNoDisc()
{
    QFETCH(QString, kind);
    // For the "missing" row nothing is created at this path.
    QString path = m_dir.filePath(QStringLiteral("nodisc-") + kind);
    if (kind == "empty")
        QVERIFY(QDir().mkpath(path));
    // The file is closed at the end of this block, so its content is on disk before the reader
    // looks at it.
    if (kind == "file") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a disc");
    }
    BluRayInfoReader reader;
    QVERIFY(!reader.openBDDisc(path));
    QVERIFY(!reader.errorString().isEmpty());
    QCOMPARE(reader.getPlaylistCount(), 0);
    QVERIFY(reader.getBDStreamFiles(path).isEmpty());
    QVERIFY(!reader.canReadBDStreamFile(path));
    QVERIFY(!reader.isBDEncrypted(path));
}

void TestBluRayEngine::damagedStructureFailsCleanly_data()
{
    // Only playlist 800, clip 3's information and the index are ever damaged. Clip 5 stays whole
    // in each row, which lets the test ask for it at the end.
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("cutTo");        // -1: overwrite the start instead
    QTest::newRow("playlist cut short") << "BDMV/PLAYLIST/00800.mpls" << qint64(60);
    QTest::newRow("playlist overwritten") << "BDMV/PLAYLIST/00800.mpls" << qint64(-1);
    QTest::newRow("clip info cut short") << "BDMV/CLIPINF/00003.clpi" << qint64(50);
    QTest::newRow("clip info overwritten") << "BDMV/CLIPINF/00003.clpi" << qint64(-1);
    // This row matches neither of the two file name checks in the test, so it asks only that
    // nothing crashes and that clip 5 still reads, unless the disc is refused as a whole.
    QTest::newRow("index cut short") << "BDMV/index.bdmv" << qint64(10);
}

// Two outcomes are accepted: the disc is refused, or it opens and the damage stays limited to what
// depends on the damaged file. Several calls ignore their results, because there it matters only
// that they return.
void TestBluRayEngine::damagedStructureFailsCleanly()
{
    QFETCH(QString, file);
    QFETCH(qint64, cutTo);
    const QString path = QDir(m_disc).filePath(file);
    if (cutTo >= 0)
        QVERIFY(BluRayTestDisc::truncateFile(path, cutTo));
    else
        QVERIFY(BluRayTestDisc::overwriteFile(path, QByteArray(200, char(0xa5))));

    BluRayInfoReader reader;
    if (!reader.openBDDisc(m_disc))
        return;   // refused as a whole: also clean
    // Walks all playlists as a caller would, asking for durations and tracks of whatever still
    // opens. No value is compared in this loop.
    for (int i = 0; i < reader.getPlaylistCount(); ++i) {
        void* handle = nullptr;
        if (!reader.openPlaylist(reader.getPlaylistID(i), handle))
            continue;
        reader.getPlaylistDuration(handle);
        StreamInfo_s info{};
        for (int a = 0; a < reader.getPlaylistAudioStreamCount(handle); ++a)
            reader.getPlaylistAudioStreamInfo(handle, a, &info);
        reader.closePlaylist(handle);
    }
    // A damaged playlist is left out or shows up without its 30 seconds.
    if (file.endsWith(QLatin1String(".mpls")))
        QVERIFY(playlistDurations(reader).value(QStringLiteral("00800.mpls"), 0.0) < 29.0);
    // The stream 00003.m2ts itself is untouched; opening it must fail because its clip information
    // cannot be read.
    if (file.endsWith(QLatin1String(".clpi")))
        QVERIFY(!reader.openBDFile(m_disc, QStringLiteral("00003.m2ts")));
    // What is not damaged still reads.
    QVERIFY(reader.openBDFile(m_disc, QStringLiteral("00005.m2ts")));
    // The probe's result is left open, as playlist 800 may or may not survive the row's damage.
    // The record is cleared first so that the call starts from known values.
    AVFileMediaInfo info;
    std::memset(&info, 0, sizeof info);
    MediaPreviewer::GetFileInfo(QStringLiteral("ubd:%1/800").arg(m_disc), &info);
}

// An unprotected disc counts as decryptable. Once the AACS folder is there, the disc must be
// reported as encrypted and, with no keys at hand, as not decryptable.
void TestBluRayEngine::protectedDiscWithoutKeysIsTold()
{
    BluRayInfoReader reader;
    QVERIFY(!reader.isBDEncrypted(m_disc));
    QVERIFY(reader.isBDDecryptable(m_disc));
    QVERIFY(BluRayTestDisc::markEncrypted(m_disc));
    // A second reader asks again after the change, so nothing the first one may have remembered
    // can influence the answer.
    BluRayInfoReader protectedReader;
    QVERIFY(protectedReader.isBDEncrypted(m_disc));
    QVERIFY(!protectedReader.isBDDecryptable(m_disc));
}

// Repeats the main folder checks through an image file: listing, stream file access and a probe of
// a "ubd:" source. It is skipped, not failed, when the image cannot be made.
void TestBluRayEngine::imageFileReadsLikeTheFolder()
{
    QString error;
    const QString image = BluRayTestDisc::makeImage(m_disc, m_dir.filePath("disc.iso"), &error);
    if (image.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no image: ") + error));
    BluRayInfoReader reader;
    QVERIFY(reader.openBDDisc(image));
    QCOMPARE(reader.getPlaylistCount(), 3);
    QCOMPARE(reader.getBDStreamFiles(image).size(), 5);
    QVERIFY(reader.canReadBDStreamFile(image));
    QVERIFY(reader.openBDFile(image, QStringLiteral("00001.m2ts")));
    QCOMPARE(reader.getBDFileAudioStreamCount(), 2);

    AVFileMediaInfo info;
    std::memset(&info, 0, sizeof info);
    // The part behind the last slash is the playlist number without leading zeros: 10 stands for
    // 00010.mpls.
    QVERIFY(MediaPreviewer::GetFileInfo(QStringLiteral("ubd:%1/10").arg(image), &info));
    QVERIFY(qAbs(info.duration - 12.0) < 0.5);
}

void TestBluRayEngine::probeReadsPlaylistAcrossClips()
{
    AVFileMediaInfo info;
    std::memset(&info, 0, sizeof info);
    QImage thumbnail;
    bool gotThumbnail = false;
    QVERIFY(MediaPreviewer::GetFileInfoAndThumbnail(QStringLiteral("ubd:%1/800").arg(m_disc),
                                                    &info, QSize(160, 120), thumbnail,
                                                    gotThumbnail));
    // A probe that saw only the first clip would give 15 s here, far outside the tolerance.
    QVERIFY2(qAbs(info.duration - 30.0) < 0.5, qPrintable(QString::number(info.duration)));
    QCOMPARE(info.hasVideo, 1);
    QCOMPARE(info.width, 160);
    QCOMPARE(info.audioStreamCount, 2);
    // discStreamId carries the PID from the disc. It is a separate field from streamId, which is
    // what a conversion is given to choose a track.
    QCOMPARE(info.audioStreams[0].discStreamId, 0x1100);
    QCOMPARE(info.audioStreams[1].discStreamId, 0x1101);
    QVERIFY(gotThumbnail);
    // The video is 160x90, yet the picture must come in exactly the size that was asked for.
    QCOMPARE(thumbnail.size(), QSize(160, 120));
}

void TestBluRayEngine::probeReadsStreamFile()
{
    AVFileMediaInfo info;
    std::memset(&info, 0, sizeof info);
    // "ubf:" takes a stream file number where "ubd:" takes a playlist number. Clip 5 can be
    // reached only this way, being in no playlist.
    QVERIFY(MediaPreviewer::GetFileInfo(QStringLiteral("ubf:%1/5").arg(m_disc), &info));
    QVERIFY2(qAbs(info.duration - 3.0) < 0.5, qPrintable(QString::number(info.duration)));
    QCOMPARE(info.hasVideo, 1);
    QCOMPARE(info.audioStreamCount, 1);
    QCOMPARE(info.audioStreams[0].discStreamId, 0x1100);
}

// The key frames, the strip and the waveform of a playlist come from both of its clips, on the
// playlist's own time line; the strip's pictures of the first clip are those the clip's file
// gives at the same times.
void TestBluRayEngine::playlistSummaryCoversEveryClip()
{
    const auto playlist = TestRecords::inputFor(QStringLiteral("ubd:%1/800").arg(m_disc));
    QVERIFY(playlist);
    QString error;
    // A key frame every second (10 frames a second, -g 10) over both 15 s clips.
    const QVector<double> keys = MediaSourceSummarizer::keyFrameTimes(*playlist, &error);
    QVERIFY2(!keys.isEmpty(), qPrintable(error));
    // The seconds 15 to 29 lie in the second clip, so they are found only if its key frames are
    // placed on the playlist's time line. The tolerance of 0.05 s is half a picture at 10 frames a
    // second.
    for (int second = 0; second < 30; ++second) {
        const bool found = std::any_of(keys.cbegin(), keys.cend(), [second](double time) {
            return qAbs(time - second) < 0.05;
        });
        QVERIFY2(found, qPrintable(QStringLiteral("no key frame at %1 s").arg(second)));
    }
    QVERIFY(keys.last() < 30.0);

    QVector<double> times;
    QList<QImage> pictures;
    // Six pictures over 30 s are 5 s apart: 0, 5, 10, 15, 20 and 25 s. The last three come from
    // the second clip.
    QVERIFY2(MediaSourceSummarizer::filmstrip(*playlist, 6, 36, &times, &pictures, &error),
             qPrintable(error));
    QCOMPARE(pictures.size(), 6);
    for (int i = 0; i < 6; ++i)
        QVERIFY2(qAbs(times.at(i) - 5.0 * i) < 0.05, qPrintable(QString::number(times.at(i))));
    const auto clip = TestRecords::inputForFile(BluRayTestDisc::clipPath(1));
    QVERIFY(clip);
    QVector<double> clipTimes;
    QList<QImage> clipPictures;
    // Three pictures over the clip's 15 s fall on 0, 5 and 10 s, the same times as the first three
    // of the playlist, so they can be compared one by one.
    QVERIFY2(MediaSourceSummarizer::filmstrip(*clip, 3, 36, &clipTimes, &clipPictures, &error),
             qPrintable(error));
    QCOMPARE(clipPictures.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(pictures.at(i), clipPictures.at(i));
    // Without this check, a strip that repeats one picture in both sources would pass the
    // comparison above.
    QVERIFY(pictures.at(0) != pictures.at(1));

    // The tone plays throughout, in both clips.
    double bucket = 0.0;
    QVector<float> peaks;
    QVERIFY2(MediaSourceSummarizer::waveform(*playlist, &bucket, &peaks, &error), qPrintable(error));
    QVERIFY(bucket > 0.0);
    // Number of buckets times seconds per bucket must give the playlist's length.
    QVERIFY2(qAbs(peaks.size() * bucket - 30.0) < 1.0, qPrintable(QString::number(peaks.size())));
    for (int i = 0; i < peaks.size(); ++i) {
        const double at = i * bucket;
        // Half a second at either end is left out. The joint at 15 s is not, so a gap between the
        // clips would show up as a low peak.
        if (at > 0.5 && at < 29.5)
            QVERIFY2(peaks.at(i) > 0.05, qPrintable(QStringLiteral("%1 s: %2").arg(at).arg(peaks.at(i))));
    }
}

void TestBluRayEngine::probeOfMissingPlaylistFails()
{
    AVFileMediaInfo info;
    std::memset(&info, 0, sizeof info);
    // Four kinds of wrong source follow: a playlist number that is not on the disc, a stream file
    // number that is not there, a playlist that is not a number, and a folder that does not exist.
    QVERIFY(!MediaPreviewer::GetFileInfo(QStringLiteral("ubd:%1/333").arg(m_disc), &info));
    QVERIFY(!MediaPreviewer::GetFileInfo(QStringLiteral("ubf:%1/9").arg(m_disc), &info));
    QVERIFY(!MediaPreviewer::GetFileInfo(QStringLiteral("ubd:%1/x").arg(m_disc), &info));
    QVERIFY(!MediaPreviewer::GetFileInfo(QStringLiteral("ubd:%1/800").arg(m_dir.filePath("none")),
                                         &info));
}

void TestBluRayEngine::playlistConvertsToOneFileOfItsLength_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("length");     // 0: the whole playlist
    QTest::addColumn<double>("expected");
    QTest::newRow("whole playlist") << 0.0 << 0.0 << 30.0;
    // Cuts seek through the playlist's bytes: inside the second clip, and over the joint.
    QTest::newRow("inside the second clip") << 20.0 << 5.0 << 5.0;
    // From 12 to 18 s takes 3 s from each clip, as the joint is at 15 s. The row before it starts
    // 5 s into the second clip.
    QTest::newRow("across the clips") << 12.0 << 6.0 << 6.0;
}

// Converts playlist 800, whole or cut, and judges the written file by its duration and stream
// counts.
void TestBluRayEngine::playlistConvertsToOneFileOfItsLength()
{
    QFETCH(double, start);
    QFETCH(double, length);
    QFETCH(double, expected);
    const QString source = QStringLiteral("ubd:%1/800").arg(m_disc);
    const std::unique_ptr<CIInput> record = TestRecords::inputFor(source);
    QVERIFY(record);
    CIInput& input = *record;
    const AVFileMediaInfo& info = input.mediaInfo;
    input.trimStart = start;
    // A row's length of 0 is replaced by the probed duration before it reaches the converter.
    input.trimLength = length > 0 ? length : info.duration;
    // Picks the second track, not the first, so the choice really has to be followed.
    input.audioStreamId = info.audioStreams[1].streamId;

    // The start time is different in each row, which keeps the rows' output files apart.
    const QString target = m_dir.filePath(QStringLiteral("playlist800-%1.mp4").arg(start));
    COOutput output;
    // Fields not set below stay zero.
    std::memset(&output, 0, sizeof output);
    // Output paths carry the "ufile:" prefix, while MediaFacts below reads the plain path.
    copyRecordString(output.filePath, (QStringLiteral("ufile:") + target).toUtf8());
    copyRecordString(output.formatName, QByteArray("mp4"));
    copyRecordString(output.videoCodecName, QByteArray("libx264"));
    copyRecordString(output.audioCodecName, QByteArray("aac"));
    copyRecordString(output.extraOptions, QByteArray("preset=ultrafast"));
    output.frameRate = -1;

    MediaConverter converter;
    QVERIFY(converter.Init(QString(), false, QSize(), 2));
    QVERIFY(converter.AddTask(&output, &input));
    // The spy has to be connected before Start, or a quick end of the conversion could go
    // unrecorded.
    QSignalSpy stopped(&converter, &MediaConverter::convertStopped);
    QVERIFY(converter.Start());
    QVERIFY(stopped.wait(120000));
    // The signal's first argument must be false for a conversion that went through; the convert
    // helper below tests the same.
    QCOMPARE(stopped.first().at(0).toBool(), false);

    const MediaFacts facts = MediaFacts::read(target);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    QVERIFY2(qAbs(facts.duration() - expected) < 0.6,
             qPrintable(QString::number(facts.duration())));
    QCOMPARE(facts.streamCount("video"), 1);
    // The chosen track and the playlist's other one.
    QCOMPARE(facts.streamCount("audio"), 2);
}

namespace {

// Fills an output record for the converter: H.264 video and AAC for the sound track that is
// encoded. The format is the container name, for example matroska or mp4.
COOutput outputIn(const QString& path, const QByteArray& format)
{
    COOutput output;
    std::memset(&output, 0, sizeof output);
    copyRecordString(output.filePath, (QStringLiteral("ufile:") + path).toUtf8());
    copyRecordString(output.formatName, format);
    copyRecordString(output.videoCodecName, QByteArray("libx264"));
    copyRecordString(output.audioCodecName, QByteArray("aac"));
    copyRecordString(output.extraOptions, QByteArray("preset=ultrafast"));
    output.frameRate = -1;
    return output;
}

// Runs one conversion and blocks until it stops or two minutes have passed. A failure at any step,
// a timeout or a true first signal argument all give false, without telling which it was.
bool convert(const CIInput& input, const COOutput& output)
{
    MediaConverter converter;
    if (!converter.Init(QString(), false, QSize(), 2) || !converter.AddTask(&output, &input))
        return false;
    QSignalSpy stopped(&converter, &MediaConverter::convertStopped);
    return converter.Start() && stopped.wait(120000) && !stopped.first().at(0).toBool();
}

// The item's choice of the disc's sound track with this PID.
void chooseDiscTrack(CIInput* input, int pid)
{
    // Translates the PID into the stream id the converter expects. If no track has this PID, the
    // former choice stays.
    for (int i = 0; i < input->mediaInfo.audioStreamCount; ++i) {
        if (input->mediaInfo.audioStreams[i].discStreamId == pid)
            input->audioStreamId = input->mediaInfo.audioStreams[i].streamId;
    }
}

} // namespace

// Both containers are tried, since languages, default flags and chapters are stored differently in
// each.
void TestBluRayEngine::playlistKeepsItsLanguagesAndMarks_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("mkv") << QByteArray("matroska") << QStringLiteral("marked.mkv");
    QTest::newRow("mp4") << QByteArray("mp4") << QStringLiteral("marked.mp4");
}

// The stream names no language: the playlist's stream table does, and its entry marks are
// the output's chapters.
void TestBluRayEngine::playlistKeepsItsLanguagesAndMarks()
{
    QFETCH(QByteArray, format);
    QFETCH(QString, fileName);
    // A disc of its own for each row, beside the one init has written; writeMarked needs the
    // folder to exist.
    const QString disc = m_dir.filePath(QStringLiteral("marked-%1").arg(fileName));
    QVERIFY(QDir().mkpath(disc));
    QString error;
    QVERIFY2(BluRayTestDisc::writeMarked(disc, &error), qPrintable(error));
    const std::unique_ptr<CIInput> input = TestRecords::inputFor(QStringLiteral("ubd:%1/1").arg(disc));
    QVERIFY(input);
    QCOMPARE(input->mediaInfo.audioStreamCount, 2);
    chooseDiscTrack(input.get(), 0x1101);   // French, mono
    const QString target = m_dir.filePath(fileName);
    QVERIFY(convert(*input, outputIn(target, format)));

    const MediaFacts facts = MediaFacts::read(target);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    QCOMPARE(facts.streamCount("audio"), 2);
    // The chosen track comes first in the output, although it is the second one on the disc.
    const QJsonObject chosen = facts.stream(QStringLiteral("audio"), 0);
    const QJsonObject other = facts.stream(QStringLiteral("audio"), 1);
    QCOMPARE(MediaFacts::tag(chosen, QStringLiteral("language")), QStringLiteral("fre"));
    QCOMPARE(chosen.value(QStringLiteral("channels")).toInt(), 1);
    QCOMPARE(chosen.value(QStringLiteral("disposition")).toObject().value(QStringLiteral("default")).toInt(), 1);
    QCOMPARE(MediaFacts::tag(other, QStringLiteral("language")), QStringLiteral("eng"));
    // The other track is still AC-3 although the output asks for AAC: only the chosen track is
    // encoded, the other one is copied.
    QCOMPARE(other.value(QStringLiteral("codec_name")).toString(), QStringLiteral("ac3"));
    QCOMPARE(other.value(QStringLiteral("disposition")).toObject().value(QStringLiteral("default")).toInt(), 0);

    const QList<MediaFacts::Chapter> chapters = facts.chapters();
    // Collected only for the failure messages, so that a wrong count or time shows all chapters
    // found.
    QStringList text;
    for (const MediaFacts::Chapter& chapter : chapters)
        text << QStringLiteral("%1 %2-%3").arg(chapter.title).arg(chapter.start).arg(chapter.end);
    QVERIFY2(chapters.size() == 3, qPrintable(text.join(", ")));
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(chapters.at(k).title, QStringLiteral("Chapter %1").arg(k + 1));
        // Within a picture of the marks at 0, 2 and 4 s.
        QVERIFY2(qAbs(chapters.at(k).start - 2.0 * k) <= 0.1, qPrintable(text.join(", ")));
    }
    // Marks give only starts. The last chapter begins at 4 s and has to run to the end of the
    // playlist at 6 s.
    QVERIFY2(qAbs(chapters.at(2).end - 6.0) <= 0.1, qPrintable(text.join(", ")));
}

// A stream file alone has the languages of its clip information, and no chapters.
void TestBluRayEngine::streamFileKeepsItsClipsLanguages()
{
    const QString disc = m_dir.filePath(QStringLiteral("marked-file"));
    QVERIFY(QDir().mkpath(disc));
    QString error;
    QVERIFY2(BluRayTestDisc::writeMarked(disc, &error), qPrintable(error));
    const std::unique_ptr<CIInput> input = TestRecords::inputFor(QStringLiteral("ubf:%1/6").arg(disc));
    QVERIFY(input);
    // The chosen track is already the first on the disc here, so the output keeps the disc's
    // order, eng before fre.
    chooseDiscTrack(input.get(), 0x1100);
    const QString target = m_dir.filePath(QStringLiteral("marked-file.mkv"));
    QVERIFY(convert(*input, outputIn(target, "matroska")));
    const MediaFacts facts = MediaFacts::read(target);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    QCOMPARE(facts.streamCount("audio"), 2);
    QCOMPARE(MediaFacts::tag(facts.stream(QStringLiteral("audio"), 0), QStringLiteral("language")), QStringLiteral("eng"));
    QCOMPARE(MediaFacts::tag(facts.stream(QStringLiteral("audio"), 1), QStringLiteral("language")), QStringLiteral("fre"));
    // Playlist 1 of this disc has marks on this very clip, but they belong to the playlist and
    // must not appear for the file alone.
    QVERIFY(facts.chapters().isEmpty());
}

void TestBluRayEngine::messageAddressKeepsOnlyWebLinks_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("kept");
    QTest::newRow("http") << "http://msg.example/limit.xml" << "http://msg.example/limit.xml";
    // Spaces around the link are cut off, and the query part is kept.
    QTest::newRow("https") << " https://msg.example/a?b=1 " << "https://msg.example/a?b=1";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("local file") << "file:///etc/passwd" << "";
    QTest::newRow("script") << "javascript:alert(1)" << "";
    // The scheme alone is not enough: a link without a host is dropped too.
    QTest::newRow("no host") << "http:///limit.xml" << "";
    QTest::newRow("plain words") << "not a link" << "";
}

void TestBluRayEngine::messageAddressKeepsOnlyWebLinks()
{
    QFETCH(QString, url);
    QFETCH(QString, kept);
    BluRayInfoReader::setLimitInfoMsgUrl(url);
    QCOMPARE(BluRayInfoReader::BDGetLimitInfoMsgUrl(), kept);
    // The address is static and would outlast this test, so it is emptied again for whatever runs
    // next.
    BluRayInfoReader::setLimitInfoMsgUrl(QString());
}

void TestBluRayEngine::serviceCallsGoOn()
{
    // Keys and values are parallel arrays, and the 2 passed below is their common length. Both
    // calls, the one for the start and the one for a failed load, must return 0.
    const char* keys[] = { "bd_name", "mach_id" };
    const char* values[] = { "E::MOVIE", "" };
    QCOMPARE(BluRayInfoReader::BDClientStart(m_disc, 2, keys, values), 0);
    QCOMPARE(BluRayInfoReader::BDClientLoadFail(m_disc, 2, keys, values), 0);
}

// The guiless main starts a QCoreApplication, so the tests run without a display; QImage works
// without a GUI application. The moc include after it is needed because the Q_OBJECT class is
// defined in a source file.
QTEST_GUILESS_MAIN(TestBluRayEngine)
#include "tst_bluray_engine.moc"
