// A phone clip stored on its side with a display matrix is listed with the size it shows, and
// converted upright: the output's top row is the source's left column (a quarter turn
// clockwise) or its right column (counter-clockwise), and the output has no matrix left.

#include "convertfixtures.h"
#include "convertrun.h"
#include "decodedmedia.h"

#include "engine/mediaconverter.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"

#include "support/mediafacts.h"
#include "support/testmedia.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// 320x240 stored: the left half red, the right half blue.
QString storedClip()
{
    return TestMedia::make(
        QStringLiteral("faithful_sideways.mp4"),
        { "-f", "lavfi", "-i",
          "color=red:size=160x240:rate=25:duration=1[l];color=blue:size=160x240:rate=25:duration=1[r];[l][r]hstack",
          "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p" });
}

void putBig32(QByteArray& bytes, qsizetype at, qint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((quint32(value) >> (24 - 8 * i)) & 0xff);
}

// A copy of the clip whose track header turns it: the matrix a phone writes. degrees is the
// clockwise turn that shows it upright.
QString turnedCopy(const QString& clip, const QString& path, int degrees)
{
    QFile in(clip);
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = in.readAll();
    const qsizetype box = bytes.indexOf("tkhd") - 4;
    // Version 0 only: the matrix then starts 48 bytes into the box.
    if (box < 0 || bytes.at(box + 8) != 0 || box + 48 + 36 > bytes.size())
        return QString();
    const qint32 one = 0x10000;
    // A matrix that turns the picture counter-clockwise by a; b = -sin a, c = sin a.
    const qint32 sine = degrees == 90 ? one : -one;
    const qsizetype matrix = box + 48;
    putBig32(bytes, matrix + 0, 0);
    putBig32(bytes, matrix + 4, sine);
    putBig32(bytes, matrix + 12, -sine);
    putBig32(bytes, matrix + 16, 0);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return QString();
    return path;
}

QString probeSideData(const QString& path)
{
    QProcess probe;
    probe.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")),
                { "-v", "error", "-select_streams", "v:0", "-show_streams", "-of", "json", path });
    probe.waitForFinished(30000);
    return QString::fromUtf8(probe.readAllStandardOutput());
}

bool isRed(const QColor& color)
{
    return color.red() > 180 && color.blue() < 80;
}

bool isBlue(const QColor& color)
{
    return color.blue() > 180 && color.red() < 80;
}

bool isBlack(const QColor& color)
{
    return color.red() < 40 && color.green() < 40 && color.blue() < 40;
}

} // namespace

class TstFaithfulRotation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void upright_data();
    void upright();
    void landscapeProfileKeepsProportions();
    void thumbnailIsUpright();

private:
    QString m_clip;
    QTemporaryDir m_dir;
};

void TstFaithfulRotation::initTestCase()
{
    // Nothing of the real user's folders is read or written.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    m_clip = storedClip();
    QVERIFY2(!m_clip.isEmpty(), qPrintable(TestMedia::lastError()));
}

void TstFaithfulRotation::upright_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<bool>("topIsLeftColumn");
    QTest::newRow("90") << 90 << true;
    QTest::newRow("270") << 270 << false;
}

void TstFaithfulRotation::upright()
{
    QFETCH(int, degrees);
    QFETCH(bool, topIsLeftColumn);
    const QString source = turnedCopy(m_clip, m_dir.filePath(QStringLiteral("phone%1.mp4").arg(degrees)),
                                      degrees);
    QVERIFY(!source.isEmpty());
    QVERIFY2(probeSideData(source).contains(QLatin1String("Display Matrix")),
             "the fixture carries a matrix");

    std::unique_ptr<CIInput> input = ConvertFixtures::input(source);
    QVERIFY(input);
    // Listed as it shows: portrait.
    QCOMPARE(input->mediaInfo.width, 240);
    QCOMPARE(input->mediaInfo.height, 320);

    const QString path = m_dir.filePath(QStringLiteral("upright%1.mp4").arg(degrees));
    const COOutput output = ConvertFixtures::output(path, "mp4", "libx264", "");
    MediaConverter converter;
    ConvertRun run(&converter);
    QVERIFY(converter.Init(QString(), false, QSize(160, 120), 0));
    QVERIFY(converter.AddTask(&output, input.get()));
    QVERIFY(run.startAndWait());
    QVERIFY2(!run.error, qPrintable(run.logText()));

    const MediaFacts facts = MediaFacts::read(path);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    QCOMPARE(facts.videoSize(), QSize(240, 320));
    QVERIFY2(!probeSideData(path).contains(QLatin1String("Display Matrix")),
             "no matrix turns the upright picture again");
    const QImage frame = DecodedMedia::frameAt(path, 0.5);
    QVERIFY2(!frame.isNull(), qPrintable(DecodedMedia::lastError()));
    const QColor top = DecodedMedia::meanColor(frame, QRect(20, 10, 200, 100));
    const QColor bottom = DecodedMedia::meanColor(frame, QRect(20, 210, 200, 100));
    QVERIFY2(topIsLeftColumn ? isRed(top) && isBlue(bottom) : isBlue(top) && isRed(bottom),
             qPrintable(QStringLiteral("top %1, bottom %2").arg(top.name(), bottom.name())));
}

// Through a landscape frame the upright portrait picture keeps its shape: bars beside it.
void TstFaithfulRotation::landscapeProfileKeepsProportions()
{
    const QString source = turnedCopy(m_clip, m_dir.filePath(QStringLiteral("phone.mp4")), 90);
    QVERIFY(!source.isEmpty());
    std::unique_ptr<CIInput> input = ConvertFixtures::input(source);
    QVERIFY(input);
    const QString path = m_dir.filePath(QStringLiteral("landscape.mp4"));
    COOutput output = ConvertFixtures::output(path, "mp4", "libx264", "");
    // As a device profile says it: a 16:9 frame of square pixels.
    output.width = 640;
    output.height = 360;
    output.displayAspectNum = 16;
    output.displayAspectDen = 9;
    MediaConverter converter;
    ConvertRun run(&converter);
    QVERIFY(converter.Init(QString(), false, QSize(160, 120), 0));
    QVERIFY(converter.AddTask(&output, input.get()));
    QVERIFY(run.startAndWait());
    QVERIFY2(!run.error, qPrintable(run.logText()));
    const QImage frame = DecodedMedia::frameAt(path, 0.5);
    QVERIFY2(!frame.isNull(), qPrintable(DecodedMedia::lastError()));
    QCOMPARE(frame.size(), QSize(640, 360));
    // 3:4 in 360 rows is 270 columns wide, centred.
    const QColor left = DecodedMedia::meanColor(frame, QRect(10, 100, 150, 160));
    const QColor right = DecodedMedia::meanColor(frame, QRect(480, 100, 150, 160));
    const QColor top = DecodedMedia::meanColor(frame, QRect(200, 20, 240, 120));
    const QColor bottom = DecodedMedia::meanColor(frame, QRect(200, 220, 240, 120));
    QVERIFY2(isBlack(left) && isBlack(right) && isRed(top) && isBlue(bottom),
             qPrintable(QStringList({ left.name(), right.name(), top.name(), bottom.name() })
                            .join(QLatin1Char(' '))));
}

void TstFaithfulRotation::thumbnailIsUpright()
{
    const QString source = turnedCopy(m_clip, m_dir.filePath(QStringLiteral("thumb.mp4")), 90);
    QVERIFY(!source.isEmpty());
    AVFileMediaInfo info{};
    QImage thumbnail;
    bool got = false;
    QVERIFY(MediaPreviewer::GetFileInfoAndThumbnail(source, &info, QSize(120, 160), thumbnail, got));
    QVERIFY(got);
    QCOMPARE(thumbnail.size(), QSize(120, 160));
    QVERIFY(isRed(DecodedMedia::meanColor(thumbnail, QRect(20, 10, 80, 50))));
    QVERIFY(isBlue(DecodedMedia::meanColor(thumbnail, QRect(20, 100, 80, 50))));
}

QTEST_GUILESS_MAIN(TstFaithfulRotation)
#include "tst_faithful_rotation.moc"
