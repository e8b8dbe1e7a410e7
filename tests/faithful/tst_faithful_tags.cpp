// A converted file keeps the source's tags, the language and title of its sound, and its
// chapters, wherever the output's container holds them; a trimmed part keeps the chapters
// it covers, cut to it, and a merge has its parts' chapters one after the other.

#include "convertfixtures.h"
#include "convertrun.h"

#include "engine/mediaconverter.h"
#include "engine/mediarecords.h"

#include "support/mediafacts.h"
#include "support/testmedia.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// 4 s with a tone, tags on the container, a French commentary track and two chapters.
QString taggedSource()
{
    // Chapter times count in thousandths of a second, so START=1500 is 1.5 s. The two chapters
    // touch at that point and the second ends at 4.0 s, the length of the generated picture and
    // tone. The expected times in the tests below are worked out from these numbers.
    const QString chapters = TestMedia::write(
        QStringLiteral("faithful_chapters.txt"),
        ";FFMETADATA1\n"
        "title=Harbour Lights\nartist=The Quay Band\nalbum=Evening Tide\ndate=2019\n"
        "track=3\ncomment=Recorded on the pier\n"
        "[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=1500\ntitle=Arrival\n"
        "[CHAPTER]\nTIMEBASE=1/1000\nSTART=1500\nEND=4000\ntitle=Departure\n");
    // An empty path tells the caller that no source could be made; initTestCase then stops and
    // prints TestMedia::lastError().
    if (chapters.isEmpty())
        return QString();
    // ffmpeg numbers the inputs in the order given: 0 is the picture, 1 the tone, 2 the chapter
    // file. Both map options therefore name input 2, and adding an input before it would mean
    // renumbering them. Language and title are set on the first audio stream, apart from the
    // container's own tags.
    return TestMedia::make(
        QStringLiteral("faithful_tagged.mkv"),
        { "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=4", "-f", "lavfi", "-i",
          "sine=frequency=440:sample_rate=44100:duration=4", "-f", "ffmetadata", "-i", chapters,
          "-map", "0:v", "-map", "1:a", "-map_metadata", "2", "-map_chapters", "2",
          "-metadata:s:a:0", "language=fra", "-metadata:s:a:0", "title=Commentary", "-c:v",
          "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest" });
}

// Start and end are seconds from the beginning of the probed file, compared with a tolerance of
// 0.05 s.
struct ChapterFacts
{
    double start = 0.0;
    double end = 0.0;
    QString title;
};

// Asks ffprobe for the chapters as JSON, in the order it lists them. A timeout, output that is not
// JSON and a file without chapters give the same empty list, so callers check the size before they
// index into it.
QList<ChapterFacts> chaptersOf(const QString& path)
{
    QProcess probe;
    probe.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")),
                { "-v", "error", "-show_chapters", "-of", "json", path });
    if (!probe.waitForFinished(30000))
        return {};
    QList<ChapterFacts> chapters;
    // Each Qt JSON call yields an empty value when the one before it found nothing, so bad output
    // ends as an empty array without separate checks.
    const QJsonArray list =
        QJsonDocument::fromJson(probe.readAllStandardOutput()).object().value("chapters").toArray();
    for (const QJsonValue& value : list) {
        const QJsonObject object = value.toObject();
        chapters.append({ object.value("start_time").toString().toDouble(),
                          object.value("end_time").toString().toDouble(),
                          MediaFacts::tag(object, QStringLiteral("title")) });
    }
    return chapters;
}

} // namespace

class TstFaithfulTags : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tagsAndChapters_data();
    void tagsAndChapters();
    void trimmedPartKeepsItsChapters();
    void mergeJoinsThePartsChapters();

private:
    bool convert(const CIInput& input, const COOutput& output, QString* log);

    // Path of the tagged source, made once in initTestCase and then only read, so the tests do not
    // depend on each other's order.
    QString m_source;
    // Holds the converted files and is deleted with the test object. Every test and data row uses
    // its own file name, so no result overwrites another.
    QTemporaryDir m_dir;
};

void TstFaithfulTags::initTestCase()
{
    // Nothing of the real user's folders is read or written.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    m_source = taggedSource();
    QVERIFY2(!m_source.isEmpty(), qPrintable(TestMedia::lastError()));
    // Without ffprobe, chaptersOf would return an empty list and the failure would look like lost
    // chapters, so its absence is caught here.
    QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty());
}

// Runs one input through a converter of its own. The result is true only if the task was accepted,
// the run stopped in time for startAndWait to say so, and no error was noted. When Init or AddTask
// refuses, the log is left as the caller passed it.
bool TstFaithfulTags::convert(const CIInput& input, const COOutput& output, QString* log)
{
    MediaConverter converter;
    ConvertRun run(&converter);
    if (!converter.Init(QString(), false, QSize(160, 120), 0) || !converter.AddTask(&output, &input))
        return false;
    const bool stopped = run.startAndWait();
    *log = run.logText();
    // The log has been copied by now, so a failing caller can print it whatever the result is.
    return stopped && !run.error;
}

void TstFaithfulTags::tagsAndChapters_data()
{
    // The three "holds" columns say which checks apply to a container, so a new format needs a row
    // here and no change in the test body.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QByteArray>("videoCodec");
    QTest::addColumn<QByteArray>("audioCodec");
    // What the container holds: the language and the title of its sound, its chapters.
    QTest::addColumn<bool>("holdsLanguage");
    QTest::addColumn<bool>("holdsStreamTitle");
    QTest::addColumn<bool>("holdsChapters");
    QTest::newRow("mkv") << "out.mkv" << QByteArray("matroska") << QByteArray("libx264")
                         << QByteArray("aac") << true << true << true;
    // The stream title is not checked for mp4, while language and chapters are.
    QTest::newRow("mp4") << "out.mp4" << QByteArray("mp4") << QByteArray("libx264")
                         << QByteArray("aac") << true << false << true;
    // An empty video codec makes this an output of sound alone; only the container tags are
    // compared for it.
    QTest::newRow("mp3") << "out.mp3" << QByteArray("mp3") << QByteArray()
                         << QByteArray("libmp3lame") << false << false << false;
}

void TstFaithfulTags::tagsAndChapters()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, format);
    QFETCH(QByteArray, videoCodec);
    QFETCH(QByteArray, audioCodec);
    QFETCH(bool, holdsLanguage);
    QFETCH(bool, holdsStreamTitle);
    QFETCH(bool, holdsChapters);
    std::unique_ptr<CIInput> input = ConvertFixtures::input(m_source);
    QVERIFY(input);
    const QString path = m_dir.filePath(fileName);
    // The byte arrays stay alive until the function returns, so the pointers taken from them are
    // valid for the whole conversion.
    const COOutput output = ConvertFixtures::output(
        path, format.constData(), videoCodec.isEmpty() ? "" : videoCodec.constData(),
        audioCodec.constData());
    QString log;
    QVERIFY2(convert(*input, output, &log), qPrintable(log));

    const MediaFacts facts = MediaFacts::read(path);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    // These values repeat the header written by taggedSource, and the two must be changed
    // together.
    const QList<QPair<QString, QString>> tags = {
        { "title", "Harbour Lights" }, { "artist", "The Quay Band" }, { "album", "Evening Tide" },
        { "date", "2019" },           { "track", "3" },               { "comment", "Recorded on the pier" }
    };
    for (const auto& tag : tags) {
        // Tag names differ in case between containers (TITLE in matroska).
        QString value = facts.formatTag(tag.first);
        // A tag missing under both spellings leaves the value empty, which fails the comparison
        // below and names the tag.
        if (value.isEmpty())
            value = facts.formatTag(tag.first.toUpper());
        QVERIFY2(value == tag.second, qPrintable(tag.first + QStringLiteral(": ") + value));
    }
    // The output's own writer, not the source's.
    QVERIFY(!facts.formatTag(QStringLiteral("major_brand")).contains(QLatin1String("mkv")));
    if (holdsLanguage) {
        const QJsonObject audio = facts.stream(QStringLiteral("audio"), 0);
        QCOMPARE(MediaFacts::tag(audio, QStringLiteral("language")), QStringLiteral("fra"));
        // The stream title is looked at only inside the language check, so a row that holds a
        // title but no language would not have its title compared.
        if (holdsStreamTitle)
            QCOMPARE(MediaFacts::tag(audio, QStringLiteral("title")), QStringLiteral("Commentary"));
    }
    const QList<ChapterFacts> chapters = chaptersOf(path);
    if (!holdsChapters)
        return;
    // The size comes first because at() must not be called with an index outside the list.
    QCOMPARE(chapters.size(), 2);
    QCOMPARE(chapters.at(0).title, QStringLiteral("Arrival"));
    QCOMPARE(chapters.at(1).title, QStringLiteral("Departure"));
    // At 25 frames a second one frame lasts 0.04 s, so the 0.05 s tolerance allows a chapter to be
    // off by one frame but not by two.
    QVERIFY(qAbs(chapters.at(0).start) < 0.05);
    QVERIFY(qAbs(chapters.at(1).start - 1.5) < 0.05);
}

void TstFaithfulTags::trimmedPartKeepsItsChapters()
{
    std::unique_ptr<CIInput> input = ConvertFixtures::input(m_source);
    QVERIFY(input);
    // The part kept runs from 1.0 s to 3.0 s of the source. Arrival (0-1.5) is cut to 1.0-1.5 and
    // Departure (1.5-4.0) to 1.5-3.0; counted from the new beginning they become 0-0.5 and
    // 0.5-2.0.
    input->trimStart = 1.0;
    input->trimLength = 2.0;
    const QString path = m_dir.filePath(QStringLiteral("trimmed.mkv"));
    const COOutput output = ConvertFixtures::output(path, "matroska", "libx264", "aac");
    QString log;
    QVERIFY2(convert(*input, output, &log), qPrintable(log));
    const QList<ChapterFacts> chapters = chaptersOf(path);
    QCOMPARE(chapters.size(), 2);
    QCOMPARE(chapters.at(0).title, QStringLiteral("Arrival"));
    QVERIFY2(qAbs(chapters.at(0).start) < 0.05 && qAbs(chapters.at(0).end - 0.5) < 0.05,
             qPrintable(QStringLiteral("%1-%2").arg(chapters.at(0).start).arg(chapters.at(0).end)));
    QCOMPARE(chapters.at(1).title, QStringLiteral("Departure"));
    QVERIFY2(qAbs(chapters.at(1).start - 0.5) < 0.05 && qAbs(chapters.at(1).end - 2.0) < 0.05,
             qPrintable(QStringLiteral("%1-%2").arg(chapters.at(1).start).arg(chapters.at(1).end)));
}

// The whole source and then its middle 2 s: the second part's chapters, cut to it, follow
// the first part's from where it ends.
void TstFaithfulTags::mergeJoinsThePartsChapters()
{
    std::unique_ptr<CIInput> whole = ConvertFixtures::input(m_source);
    std::unique_ptr<CIInput> middle = ConvertFixtures::input(m_source);
    QVERIFY(whole && middle);
    middle->trimStart = 1.0;
    middle->trimLength = 2.0;
    // The inputs are copied side by side because AddMergeTask takes a pointer and a count. The
    // trim has to be set before this copy, as later changes to middle would not reach the vector.
    const std::vector<CIInput> inputs{ *whole, *middle };
    const QString path = m_dir.filePath(QStringLiteral("merged.mkv"));
    const COOutput output = ConvertFixtures::output(path, "matroska", "libx264", "aac");
    MediaConverter converter;
    ConvertRun run(&converter);
    // The shared convert() adds a task with a single input, so the merge goes through the same
    // steps here with AddMergeTask.
    QVERIFY(converter.Init(QString(), false, QSize(160, 120), 0));
    QVERIFY(converter.AddMergeTask(&output, int(inputs.size()), inputs.data()));
    QVERIFY2(run.startAndWait() && !run.error, qPrintable(run.logText()));
    const QList<ChapterFacts> chapters = chaptersOf(path);
    // All chapters go into one line of text, so a wrong count or time shows the whole list in the
    // failure message.
    QStringList text;
    for (const ChapterFacts& chapter : chapters)
        text << QStringLiteral("%1 %2-%3").arg(chapter.title).arg(chapter.start).arg(chapter.end);
    QVERIFY2(chapters.size() == 4, qPrintable(text.join(", ")));
    const QStringList titles{ "Arrival", "Departure", "Arrival", "Departure" };
    // The first part is the full 4 s. The trimmed part's chapters, 0-0.5 and 0.5-2.0 on their own,
    // move on by those 4 s to 4.0-4.5 and 4.5-6.0.
    const QList<double> starts{ 0.0, 1.5, 4.0, 4.5 };
    const QList<double> ends{ 1.5, 4.0, 4.5, 6.0 };
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(chapters.at(k).title, titles.at(k));
        QVERIFY2(qAbs(chapters.at(k).start - starts.at(k)) < 0.05 && qAbs(chapters.at(k).end - ends.at(k)) < 0.05,
                 qPrintable(text.join(", ")));
    }
}

QTEST_GUILESS_MAIN(TstFaithfulTags)
#include "tst_faithful_tags.moc"
