// Subtitles through the engine on media made at test time: DVD subpictures (made with the
// spumux tool) kept as tracks in Matroska with their languages and left out, with the reason,
// of formats that hold text only; the item's choice of none.

#include "convertfixtures.h"
#include "convertrun.h"
#include "dvdfixtures.h"

#include "engine/mediaconverter.h"
#include "engine/mediarecords.h"

#include "support/mediafacts.h"
#include "support/testmedia.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The spumux clip remuxed into Matroska: MPEG-2, AC3 and a dvd_subtitle stream in German.
QString pictureSubtitledClip()
{
    const QString clip = DvdFixtures::subpictureClip();
    if (clip.isEmpty())
        return QString();
    return TestMedia::make(QStringLiteral("subtitles_dvdsub.mkv"),
                           { "-i", clip, "-map", "0:v", "-map", "0:a", "-map", "0:s", "-c", "copy",
                             "-metadata:s:s:0", "language=ger" });
}

} // namespace

class TstSubtitles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureSubtitlesFollowTheFormat_data();
    void pictureSubtitlesFollowTheFormat();

private:
    bool convert(const CIInput& input, const COOutput& output, QString* log);

    QTemporaryDir m_dir;
    QString m_pictureClip;
};

void TstSubtitles::initTestCase()
{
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

QTEST_GUILESS_MAIN(TstSubtitles)
#include "tst_subtitles.moc"
