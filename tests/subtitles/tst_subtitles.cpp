// Subtitles through the engine on media made at test time: DVD subpictures (made with the
// spumux tool) kept as tracks in Matroska with their languages and left out, with the reason,
// of formats that hold text only; the item's choice of none; subtitles burned into the picture
// (a text file beside the source, a picture track, its forced pictures only) where and when
// they show, in the output and in the preview's rendered picture.

#include "convertfixtures.h"
#include "convertrun.h"
#include "decodedmedia.h"
#include "dvdfixtures.h"

#include "engine/mediaconverter.h"
#include "engine/mediaengine.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"

#include "support/mediafacts.h"
#include "support/testmedia.h"
#include "support/testrecords.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

#include <memory>

namespace {

// The box of the spumux clips, on their 720x480 pictures, shown from 1 s to 2 s.
const QRect kBox(200, 380, 320, 60);
// Where a line of text at the bottom of a 320x240 picture shows.
const QRect kTextLine(0, 160, 320, 80);

// A spumux clip remuxed into Matroska: MPEG-2, AC3 and a dvd_subtitle stream in German.
QString pictureSubtitledClip(bool forced = true)
{
    const QString clip = DvdFixtures::subpictureClip(forced);
    if (clip.isEmpty())
        return QString();
    return TestMedia::make(forced ? QStringLiteral("subtitles_dvdsub_forced.mkv") : QStringLiteral("subtitles_dvdsub.mkv"),
                           { "-i", clip, "-map", "0:v", "-map", "0:a", "-map", "0:s", "-c", "copy",
                             "-metadata:s:s:0", "language=ger" });
}

// How many pixels of area differ between two pictures by more than a coding's noise.
int differingPixels(const QImage& a, const QImage& b, const QRect& area)
{
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int difference = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                + std::abs(qBlue(p) - qBlue(q));
            if (difference > 120)
                ++count;
        }
    }
    return count;
}

// The rendered picture of a preview at seconds.
QImage previewAt(const CIInput& input, const QSize& size, double seconds)
{
    MediaPreviewer previewer;
    if (!previewer.Init(true, size, size, size, false, 0, &input))
        return QImage();
    QSignalSpy done(&previewer, &MediaPreviewer::seekDone);
    if (!previewer.SeekPosWithCookie(seconds, nullptr) || !done.wait(10000))
        return QImage();
    QImage rendered;
    if (!previewer.retrieveOutputRender(rendered))
        return QImage();
    return rendered.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TstSubtitles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureSubtitlesFollowTheFormat_data();
    void pictureSubtitlesFollowTheFormat();
    void listsSubtitleFilesBesideTheSource();
    void burnsATextFileBesideTheSource();
    void burnsATextTrackAndKeepsTheOthers();
    void burnsAPictureTrack_data();
    void burnsAPictureTrack();
    void burnsADiscSubpictureInItsColours();
    void previewShowsTheBurnedSubtitles_data();
    void previewShowsTheBurnedSubtitles();

private:
    bool convert(const CIInput& input, const COOutput& output, QString* log);
    // The grey clip as "movie.mp4" with "movie.en.srt" beside it, in a folder whose name holds
    // what a filter description would otherwise read as its own.
    QString movieWithTextFile();

    QTemporaryDir m_home;
    QTemporaryDir m_dir;
    QString m_pictureClip;
};

void TstSubtitles::initTestCase()
{
    // The text renderer's font cache and the preview's sound stay in folders of the test's own.
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", m_home.filePath(QStringLiteral("cache")).toLocal8Bit());
    QDir().mkpath(m_home.filePath(QStringLiteral("run")));
    qputenv("XDG_RUNTIME_DIR", m_home.filePath(QStringLiteral("run")).toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty());
    m_pictureClip = pictureSubtitledClip();
    QVERIFY2(!m_pictureClip.isEmpty(), qPrintable(DvdFixtures::lastError() + TestMedia::lastError()));
}

bool TstSubtitles::convert(const CIInput& input, const COOutput& output, QString* log)
{
    MediaConverter converter;
    ConvertRun run(&converter);
    if (!converter.Init(QString(), false, QSize(160, 120), 0) || !converter.AddTask(&output, &input))
        return false;
    const bool stopped = run.startAndWait();
    *log = run.logText();
    return stopped && !run.error && !run.canceled;
}

void TstSubtitles::pictureSubtitlesFollowTheFormat_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("logged");
    QTest::newRow("mkv keeps it") << "pictures.mkv" << QByteArray("matroska") << int(CI_SUBTITLES_KEEP) << true
                                  << "Subtitle stream 2 (dvd_subtitle) is kept as it is.";
    QTest::newRow("mp4 says why not") << "pictures.mp4" << QByteArray("mp4") << int(CI_SUBTITLES_KEEP) << false
                                      << "Subtitle stream 2 (dvd_subtitle) is left out: the mp4 format holds text subtitles only, not pictures.";
    QTest::newRow("mov says why not") << "pictures.mov" << QByteArray("mov") << int(CI_SUBTITLES_KEEP) << false
                                      << "Subtitle stream 2 (dvd_subtitle) is left out: the mov format holds text subtitles only, not pictures.";
    QTest::newRow("none chosen") << "none.mkv" << QByteArray("matroska") << int(CI_SUBTITLES_NONE) << false
                                 << "Subtitle stream 2 (dvd_subtitle) is left out: the item keeps no subtitles.";
}

void TstSubtitles::pictureSubtitlesFollowTheFormat()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, format);
    QFETCH(int, mode);
    QFETCH(bool, kept);
    QFETCH(QString, logged);
    std::unique_ptr<CIInput> input = ConvertFixtures::input(m_pictureClip);
    QVERIFY(input);
    input->subtitleMode = mode;
    const QString path = m_dir.filePath(fileName);
    QString log;
    QVERIFY2(convert(*input, ConvertFixtures::output(path, format.constData(), "libx264", "aac"), &log), qPrintable(log));
    QVERIFY2(log.contains(logged), qPrintable(log));
    const MediaFacts facts = MediaFacts::read(path);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    QCOMPARE(facts.streamCount(QStringLiteral("subtitle")), kept ? 1 : 0);
    if (!kept)
        return;
    const QJsonObject subtitle = facts.stream(QStringLiteral("subtitle"), 0);
    QCOMPARE(subtitle.value(QStringLiteral("codec_name")).toString(), QStringLiteral("dvd_subtitle"));
    QCOMPARE(MediaFacts::tag(subtitle, QStringLiteral("language")), QStringLiteral("ger"));
}

QString TstSubtitles::movieWithTextFile()
{
    const QString folder = m_dir.filePath(QStringLiteral("it's [a], b; c:d"));
    const QString movie = folder + QStringLiteral("/movie.mp4");
    if (QFile::exists(movie))
        return movie;
    QDir().mkpath(folder);
    if (!QFile::copy(ConvertFixtures::grey(), movie))
        return QString();
    QFile text(folder + QStringLiteral("/movie.en.srt"));
    if (!text.open(QIODevice::WriteOnly))
        return QString();
    text.write("1\n00:00:00,500 --> 00:00:01,200\nWWWWWWWWWWWW\n\n");
    return movie;
}

void TstSubtitles::listsSubtitleFilesBesideTheSource()
{
    const QString folder = m_dir.filePath(QStringLiteral("beside"));
    QVERIFY(QDir().mkpath(folder));
    for (const char* name : { "movie.mp4", "movie.srt", "movie.en.srt", "movie.de.ASS", "movie.txt", "movies.srt",
                              "other.srt" }) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(MediaEngine::subtitleFilesBeside(folder + QStringLiteral("/movie.mp4")),
             QStringList({ folder + QStringLiteral("/movie.de.ASS"), folder + QStringLiteral("/movie.en.srt"),
                           folder + QStringLiteral("/movie.srt") }));
    QVERIFY(MediaEngine::subtitleFilesBeside(folder + QStringLiteral("/gone.mp4")).isEmpty());
}

// The text shows at the bottom of the picture while its time lasts, and the picture is the
// source's before and after it.
void TstSubtitles::burnsATextFileBesideTheSource()
{
    const QString movie = movieWithTextFile();
    QVERIFY(!movie.isEmpty());
    std::unique_ptr<CIInput> input = ConvertFixtures::input(movie);
    QVERIFY(input);
    input->subtitleMode = CI_SUBTITLES_BURN_FILE;
    input->subtitleFileNumber = 0;
    const QString path = m_dir.filePath(QStringLiteral("burned_text.mp4"));
    QString log;
    QVERIFY2(convert(*input, ConvertFixtures::output(path, "mp4", "libx264", "aac"), &log), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("movie.en.srt\" are burned into the picture.")), qPrintable(log));
    for (const double seconds : { 0.2, 0.8, 1.6 }) {
        const QImage output = DecodedMedia::frameAt(path, seconds);
        const QImage source = DecodedMedia::frameAt(movie, seconds);
        QVERIFY2(!output.isNull() && !source.isNull(), qPrintable(DecodedMedia::lastError()));
        const int changed = differingPixels(output, source, kTextLine);
        const bool shown = seconds > 0.5 && seconds < 1.2;
        QVERIFY2(shown ? changed > 200 : changed < 10, qPrintable(QStringLiteral("%1 s: %2 pixels").arg(seconds).arg(changed)));
    }
}

// The English track ("Hello", "World") goes into the picture; the Japanese one stays a track,
// the English one is not kept beside the picture.
void TstSubtitles::burnsATextTrackAndKeepsTheOthers()
{
    const QString source = TestMedia::withSubtitles();
    QVERIFY2(!source.isEmpty(), qPrintable(TestMedia::lastError()));
    std::unique_ptr<CIInput> input = ConvertFixtures::input(source);
    QVERIFY(input);
    QCOMPARE(input->mediaInfo.subtitleStreamCount, 2);
    input->subtitleMode = CI_SUBTITLES_BURN_TRACK;
    input->subtitleStreamId = input->mediaInfo.subtitleStreams[0].streamId;
    const QString path = m_dir.filePath(QStringLiteral("burned_text_track.mkv"));
    QString log;
    QVERIFY2(convert(*input, ConvertFixtures::output(path, "matroska", "libx264", "aac"), &log), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("Subtitle stream 2 (subrip) is burned into the picture.")), qPrintable(log));
    const MediaFacts facts = MediaFacts::read(path);
    QCOMPARE(facts.streamCount(QStringLiteral("subtitle")), 1);
    QCOMPARE(MediaFacts::tag(facts.stream(QStringLiteral("subtitle"), 0), QStringLiteral("language")), QStringLiteral("jpn"));
    const QImage output = DecodedMedia::frameAt(path, 0.5);
    const QImage original = DecodedMedia::frameAt(source, 0.5);
    QVERIFY2(!output.isNull() && !original.isNull(), qPrintable(DecodedMedia::lastError()));
    const int changed = differingPixels(output, original, kTextLine);
    QVERIFY2(changed > 100, qPrintable(QString::number(changed)));
    QVERIFY2(differingPixels(output, original, QRect(0, 0, 320, 120)) < 320 * 120 / 20, qPrintable(log));
}

void TstSubtitles::burnsAPictureTrack_data()
{
    QTest::addColumn<bool>("forcedClip");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("shows");
    QTest::newRow("track") << false << int(CI_SUBTITLES_BURN_TRACK) << true;
    QTest::newRow("forced only, picture forced") << true << int(CI_SUBTITLES_BURN_FORCED) << true;
    QTest::newRow("forced only, picture not forced") << false << int(CI_SUBTITLES_BURN_FORCED) << false;
}

// The box shows from 1 s to 2 s; outside that time, and wherever it is not, the picture is the
// source's. The copy profile re-encodes for it and says why.
void TstSubtitles::burnsAPictureTrack()
{
    QFETCH(bool, forcedClip);
    QFETCH(int, mode);
    QFETCH(bool, shows);
    const QString source = pictureSubtitledClip(forcedClip);
    QVERIFY2(!source.isEmpty(), qPrintable(DvdFixtures::lastError() + TestMedia::lastError()));
    std::unique_ptr<CIInput> input = ConvertFixtures::input(source);
    QVERIFY(input);
    QCOMPARE(input->mediaInfo.subtitleStreamCount, 1);
    input->subtitleMode = mode;
    input->subtitleStreamId = input->mediaInfo.subtitleStreams[0].streamId;
    const QString path = m_dir.filePath(QStringLiteral("burned_%1.mkv").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
    QString log;
    QVERIFY2(convert(*input, ConvertFixtures::output(path, "matroska", "copy", "copy"), &log), qPrintable(log));
    QVERIFY2(log.contains(QStringLiteral("is re-encoded: subtitles are burned into it.")), qPrintable(log));
    // The burned track is in the picture, not beside it.
    QCOMPARE(MediaFacts::read(path).streamCount(QStringLiteral("subtitle")), 0);
    for (const double seconds : { 0.5, 1.5, 2.5 }) {
        const QImage output = DecodedMedia::frameAt(path, seconds);
        const QImage original = DecodedMedia::frameAt(source, seconds);
        QVERIFY2(!output.isNull() && !original.isNull(), qPrintable(DecodedMedia::lastError()));
        const int inBox = differingPixels(output, original, kBox);
        const bool inside = shows && seconds > 1.0 && seconds < 2.0;
        // Outside the box's time only the coding's noise on the finest pattern differs.
        QVERIFY2(inside ? inBox > kBox.width() * kBox.height() / 2 : inBox < kBox.width() * kBox.height() / 20,
                 qPrintable(QStringLiteral("%1 s: %2 pixels").arg(seconds).arg(inBox)));
        QVERIFY2(differingPixels(output, original, QRect(0, 0, 720, 300)) < 720 * 300 / 20, qPrintable(QString::number(seconds)));
    }
}

// A DVD keeps its subpictures' colours in the title's program chain: the red box comes out
// red, where a decoder left to guess the colours would paint it in a grey of its own.
void TstSubtitles::burnsADiscSubpictureInItsColours()
{
    const QString root = DvdFixtures::subpictureDisc();
    QVERIFY2(!root.isEmpty(), qPrintable(DvdFixtures::lastError()));
    std::unique_ptr<CIInput> input = TestRecords::inputFor(QStringLiteral("udvd:%1/1").arg(root));
    QVERIFY(input);
    QCOMPARE(input->mediaInfo.subtitleStreamCount, 1);
    input->subtitleMode = CI_SUBTITLES_BURN_TRACK;
    input->subtitleStreamId = input->mediaInfo.subtitleStreams[0].streamId;
    const QString path = m_dir.filePath(QStringLiteral("disc_burned.mp4"));
    QString log;
    QVERIFY2(convert(*input, ConvertFixtures::output(path, "mp4", "libx264", "aac"), &log), qPrintable(log));
    // The box shows from 1 s on the program stream's clock, whose first picture comes at half a
    // second: from 0.5 s to 1.5 s of the title.
    const QImage output = DecodedMedia::frameAt(path, 1.0);
    QVERIFY2(!output.isNull(), qPrintable(DecodedMedia::lastError()));
    QCOMPARE(output.size(), QSize(720, 480));
    const QColor box = DecodedMedia::meanColor(output, kBox.adjusted(8, 8, -8, -8));
    QVERIFY2(box.red() > 200 && box.green() < 60 && box.blue() < 60, qPrintable(box.name() + log));
}

void TstSubtitles::previewShowsTheBurnedSubtitles_data()
{
    QTest::addColumn<bool>("text");
    QTest::newRow("text file") << true;
    QTest::newRow("picture track") << false;
}

void TstSubtitles::previewShowsTheBurnedSubtitles()
{
    QFETCH(bool, text);
    const QString source = text ? movieWithTextFile() : m_pictureClip;
    QVERIFY(!source.isEmpty());
    std::unique_ptr<CIInput> input = ConvertFixtures::input(source);
    QVERIFY(input);
    if (text) {
        input->subtitleMode = CI_SUBTITLES_BURN_FILE;
    } else {
        input->subtitleMode = CI_SUBTITLES_BURN_TRACK;
        input->subtitleStreamId = input->mediaInfo.subtitleStreams[0].streamId;
    }
    const QSize size = text ? QSize(320, 240) : QSize(720, 480);
    const QRect area = text ? kTextLine : kBox;
    const double inside = text ? 0.8 : 1.5;
    const double outside = text ? 1.6 : 2.5;
    const QImage shown = previewAt(*input, size, inside);
    const QImage later = previewAt(*input, size, outside);
    QVERIFY(!shown.isNull() && !later.isNull());
    QCOMPARE(shown.size(), size);
    const int changed = differingPixels(shown, DecodedMedia::frameAt(source, inside), area);
    QVERIFY2(changed > (text ? 200 : area.width() * area.height() / 2), qPrintable(QString::number(changed)));
    const int unchanged = differingPixels(later, DecodedMedia::frameAt(source, outside), area);
    QVERIFY2(unchanged < area.width() * area.height() / 20, qPrintable(QString::number(unchanged)));
}

QTEST_GUILESS_MAIN(TstSubtitles)
#include "tst_subtitles.moc"
