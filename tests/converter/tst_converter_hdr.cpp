// HDR sources through the probe and the converter: the probe names HDR10 and HLG and reads
// the static light, an 8-bit output shows the picture tone-mapped and tagged BT.709, a 10-bit
// one keeps the transfer, BT.2020 and the static light.

#include "convertfixtures.h"
#include "convertrun.h"
#include "decodedmedia.h"
#include "profileoutput.h"
#include "engine/mediaconverter.h"
#include "engine/mediapreviewer.h"
#include "profiles/mvprofileitem.h"
#include "profiles/mvprofilemodel.h"
#include "support/mediafacts.h"
#include "support/testmedia.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Keys for looking up a frame's side data. The 8-bit test expects to find nothing under the first
// one, so a wrong spelling would let that check pass. hdrProfileKeepsHdr is what proves that the
// keys match real data.
constexpr const char* kMastering = "Mastering display metadata";
constexpr const char* kContentLight = "Content light level metadata";

// SDR white in 8-bit RGB is 255; the PQ code of 100 cd/m2 shown as it is would be about 130.
constexpr double kNearWhite = 200.0;

// Reads a number given as text, either plain or as a fraction: "34000/50000" gives 0.68 and "1000"
// gives 1000. A zero denominator, more than one slash or a value that is not a string gives 0.0,
// which fails the comparisons made with it.
double ratio(const QJsonValue& value)
{
    const QStringList parts = value.toString().split(QLatin1Char('/'));
    if (parts.size() == 1)
        return parts.at(0).toDouble();
    return parts.size() == 2 && parts.at(1).toDouble() != 0.0 ? parts.at(0).toDouble() / parts.at(1).toDouble()
                                                               : 0.0;
}

// Turns a row's key into a source file. "sdr" has no branch of its own: it takes the last return,
// as would any unknown key.
QString sourceOf(const QString& key)
{
    if (key == QLatin1String("hdr10"))
        return TestMedia::hdr10Field();
    if (key == QLatin1String("hlg"))
        return TestMedia::hlgField();
    return TestMedia::videoWithAudio();
}

} // namespace

// The conversion tests share one path: convert() writes a file, MediaFacts reads back its stream
// and first frame, and the tags and light found there are compared with the row. Tags alone cannot
// show that the pixels were changed, so the HDR10 cases with 8-bit output also measure the
// brightness of a decoded picture.
class TstConverterHdr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void probeNamesHdr_data();
    void probeNamesHdr();
    void eightBitOutputIsToneMapped_data();
    void eightBitOutputIsToneMapped();
    void hdrProfileKeepsHdr_data();
    void hdrProfileKeepsHdr();
    void tenBitAv1KeepsHdr10();
    void thumbnailIsToneMapped();

private:
    // Converts source to target with output; the file's facts, or a failure.
    bool convert(const QString& source, const COOutput& output, QString* log);

    QTemporaryDir m_dir;
    // Made once in initTestCase and kept for the whole run, as the tests look up their profiles in
    // it by name and use the items through plain pointers.
    std::unique_ptr<MvProfileModel> m_model;
    // Counts up before each use and is shared by two tests, so each row gets a file of its own. In
    // a full run the three 8-bit rows take 1 to 3 and the HDR profile rows continue with 4 and 5.
    int m_outputs = 0;
};

void TstConverterHdr::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_model = std::make_unique<MvProfileModel>();
    // Both HDR sources are requested here, so a failure to make them shows its own message and
    // does not look like a fault in the probe or the converter.
    QVERIFY2(!TestMedia::hdr10Field().isEmpty(), qPrintable(TestMedia::lastError()));
    QVERIFY2(!TestMedia::hlgField().isEmpty(), qPrintable(TestMedia::lastError()));
}

bool TstConverterHdr::convert(const QString& source, const COOutput& output, QString* log)
{
    // Must outlive the converter, which is handed a plain pointer to it. The order of declaration
    // ensures this: the run is destroyed first, then the converter, then the input.
    std::unique_ptr<CIInput> input = ConvertFixtures::input(source);
    if (!input)
        return false;
    MediaConverter converter;
    ConvertRun run(&converter);
    // AddTask is reached only if Init succeeded. A failure of either returns before the log is
    // filled, so the caller's message is then empty.
    if (!converter.Init(QString(), false, QSize(), 0) || !converter.AddTask(&output, input.get()))
        return false;
    // The log is taken over before the outcome is checked, because callers print it on failure and
    // also search it after success.
    const bool stopped = run.startAndWait(120000);
    *log = run.logText();
    return stopped && !run.error && !run.canceled;
}

void TstConverterHdr::probeNamesHdr_data()
{
    QTest::addColumn<QString>("source");
    // The enum travels as an int, so the column needs no metatype of its own. The test casts the
    // probed value in the same way, as QCOMPARE wants matching types.
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("masteringPeak");
    QTest::addColumn<int>("maxContentLight");
    QTest::newRow("HDR10 with its light in the pictures") << "hdr10" << int(AV_HDR_HDR10) << 1000 << 1000;
    // The zeros are expectations too: a source without static light must not be reported with any.
    QTest::newRow("HLG") << "hlg" << int(AV_HDR_HLG) << 0 << 0;
    QTest::newRow("SDR") << "sdr" << int(AV_HDR_NONE) << 0 << 0;
}

void TstConverterHdr::probeNamesHdr()
{
    QFETCH(QString, source);
    QFETCH(int, format);
    QFETCH(int, masteringPeak);
    QFETCH(int, maxContentLight);
    const std::unique_ptr<CIInput> input = ConvertFixtures::input(sourceOf(source));
    QVERIFY(input);
    const AVFileMediaInfo& media = input->mediaInfo;
    QCOMPARE(int(media.hdrFormat), format);
    QCOMPARE(int(media.masteringPeak), masteringPeak);
    QCOMPARE(int(media.maxContentLight), maxContentLight);
}

void TstConverterHdr::eightBitOutputIsToneMapped_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("profile");
    // Marks the rows whose picture is measured for brightness. The HLG row is checked by log,
    // tags, duration and side data only.
    QTest::addColumn<bool>("diffuseWhite");
    QTest::newRow("HDR10 to H.264") << "hdr10" << "MP4 Video (H.264 + AAC)" << true;
    QTest::newRow("HDR10 to 8-bit AV1") << "hdr10" << "WebM Video (AV1 + Opus)" << true;
    QTest::newRow("HLG to H.264") << "hlg" << "MP4 Video (H.264 + AAC)" << false;
}

void TstConverterHdr::eightBitOutputIsToneMapped()
{
    QFETCH(QString, source);
    QFETCH(QString, profile);
    QFETCH(bool, diffuseWhite);
    const MvProfileItem* item = m_model->profileByModelIndex(m_model->indexOfProfile(profile));
    // The item is dereferenced on the next line, so a profile name the model does not know has to
    // end the test here.
    QVERIFY(item);
    const QString target = m_dir.filePath(QStringLiteral("mapped_%1%2").arg(++m_outputs).arg(item->extension()));
    QString log;
    QVERIFY2(convert(sourceOf(source), ProfileOutput::record(*item, target), &log), qPrintable(log));
    // The log must name the step, as BT.709 tags on the output would look the same if the picture
    // had only been relabelled.
    QVERIFY2(log.contains(QStringLiteral("tone-mapped")), qPrintable(log));

    const MediaFacts facts = MediaFacts::read(target);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    const QJsonObject video = facts.stream(QStringLiteral("video"), 0);
    // Transfer, primaries and matrix are separate tags, and a player combines all three. One left
    // at its HDR value would give wrong colours even with correctly mapped pixels.
    QCOMPARE(video.value(QStringLiteral("color_transfer")).toString(), QStringLiteral("bt709"));
    QCOMPARE(video.value(QStringLiteral("color_primaries")).toString(), QStringLiteral("bt709"));
    QCOMPARE(video.value(QStringLiteral("color_space")).toString(), QStringLiteral("bt709"));
    // The source lasts one second, and a tenth either way is allowed for frame and audio packet
    // lengths: 1.08 passes, 1.2 does not.
    QVERIFY2(std::fabs(facts.duration() - 1.0) <= 0.1, qPrintable(QString::number(facts.duration())));
    // Mastering light describes the HDR picture. Left on a tone-mapped one, it could lead a player
    // to treat it as HDR.
    QVERIFY(MediaFacts::sideData(MediaFacts::firstVideoFrame(target), QString::fromLatin1(kMastering)).isEmpty());

    if (diffuseWhite) {
        // Takes a picture from the middle of the second and averages its whole area. Shown without
        // tone mapping, the field would come out near 130 and miss the limit of 200.
        const QImage picture = DecodedMedia::frameAt(target, 0.5);
        QVERIFY2(!picture.isNull(), qPrintable(DecodedMedia::lastError()));
        const double luma = DecodedMedia::mean(picture, picture.rect(), 3);
        QVERIFY2(luma > kNearWhite, qPrintable(QStringLiteral("the 100 cd/m2 field is %1 of 255").arg(luma)));
    }
}

// The list row's and Properties' picture of an HDR10 source shows the 100 cd/m2 field as the
// preview does, near white, not at its PQ code value.
void TstConverterHdr::thumbnailIsToneMapped()
{
    AVFileMediaInfo info;
    QImage thumbnail;
    bool got = false;
    QVERIFY(MediaPreviewer::GetFileInfoAndThumbnail(TestMedia::hdr10Field(), &info, QSize(160, 90), thumbnail, got));
    // The return value and this flag are separate results, so both are checked before the
    // thumbnail's pixels are read.
    QVERIFY(got);
    QCOMPARE(int(info.hdrFormat), int(AV_HDR_HDR10));
    // Measures the middle half in each direction, so that edges or a border do not pull the mean
    // down. For a thumbnail of 160x90 the rectangle starts at 40,22 and is 80x45, with the integer
    // division rounding 22.5 down.
    const QRect middle(thumbnail.width() / 4, thumbnail.height() / 4, thumbnail.width() / 2, thumbnail.height() / 2);
    const double luma = DecodedMedia::mean(thumbnail, middle, 3);
    QVERIFY2(luma > kNearWhite, qPrintable(QStringLiteral("the 100 cd/m2 field is %1 of 255").arg(luma)));
}

void TstConverterHdr::hdrProfileKeepsHdr_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("transfer");
    QTest::addColumn<bool>("withLight");
    // The transfer names are ffmpeg's: smpte2084 is PQ, the curve of HDR10, and arib-std-b67 is
    // HLG. Only the HDR10 row expects static light.
    QTest::newRow("HDR10") << "hdr10" << "smpte2084" << true;
    QTest::newRow("HLG") << "hlg" << "arib-std-b67" << false;
}

void TstConverterHdr::hdrProfileKeepsHdr()
{
    QFETCH(QString, source);
    QFETCH(QString, transfer);
    QFETCH(bool, withLight);
    const MvProfileItem* item =
        m_model->profileByModelIndex(m_model->indexOfProfile(QStringLiteral("MKV Video (HEVC 10-bit HDR + AAC)")));
    QVERIFY(item);
    const QString target = m_dir.filePath(QStringLiteral("kept_%1%2").arg(++m_outputs).arg(item->extension()));
    QString log;
    QVERIFY2(convert(sourceOf(source), ProfileOutput::record(*item, target), &log), qPrintable(log));
    QVERIFY2(!log.contains(QStringLiteral("tonemap")), qPrintable(log));

    const MediaFacts facts = MediaFacts::read(target);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    QCOMPARE(facts.codecName(QStringLiteral("video")), QStringLiteral("hevc"));
    const QJsonObject video = facts.stream(QStringLiteral("video"), 0);
    // Ten bits are checked apart from the colour tags, since an 8-bit HEVC stream could carry the
    // same tags.
    QCOMPARE(video.value(QStringLiteral("pix_fmt")).toString(), QStringLiteral("yuv420p10le"));
    QCOMPARE(video.value(QStringLiteral("color_transfer")).toString(), transfer);
    QCOMPARE(video.value(QStringLiteral("color_primaries")).toString(), QStringLiteral("bt2020"));
    QCOMPARE(video.value(QStringLiteral("color_space")).toString(), QStringLiteral("bt2020nc"));
    QVERIFY2(std::fabs(facts.duration() - 1.0) <= 0.1, qPrintable(QString::number(facts.duration())));

    const QJsonObject frame = MediaFacts::firstVideoFrame(target);
    // Read again from the first frame, because the stream's entry alone does not show that the
    // decoded pictures carry the transfer too.
    QCOMPARE(frame.value(QStringLiteral("color_transfer")).toString(), transfer);
    const QJsonObject mastering = MediaFacts::sideData(frame, QString::fromLatin1(kMastering));
    const QJsonObject content = MediaFacts::sideData(frame, QString::fromLatin1(kContentLight));
    // Comparing with the flag tests both directions: HDR10 must keep both blocks, and HLG must not
    // gain either. Without light there are no values to read, hence the early return below.
    QCOMPARE(!mastering.isEmpty(), withLight);
    QCOMPARE(!content.isEmpty(), withLight);
    if (!withLight)
        return;
    // QCOMPARE allows doubles a tiny relative difference, so values divided out of fractions can
    // be compared directly: 15635/50000 matches 0.3127.
    QCOMPARE(ratio(mastering.value(QStringLiteral("max_luminance"))), 1000.0);
    QCOMPARE(ratio(mastering.value(QStringLiteral("min_luminance"))), 0.0001);
    QCOMPARE(ratio(mastering.value(QStringLiteral("red_x"))), 0.68);
    QCOMPARE(ratio(mastering.value(QStringLiteral("green_y"))), 0.69);
    QCOMPARE(ratio(mastering.value(QStringLiteral("white_point_x"))), 0.3127);
    // The content light levels are whole numbers in the JSON and not fractions, so they are read
    // with toInt. A missing value becomes 0 and fails.
    QCOMPARE(content.value(QStringLiteral("max_content")).toInt(), 1000);
    QCOMPARE(content.value(QStringLiteral("max_average")).toInt(), 400);
}

// The static light goes through SVT-AV1's parameters and the Matroska stream alike.
void TstConverterHdr::tenBitAv1KeepsHdr10()
{
    const QString target = m_dir.filePath(QStringLiteral("kept_av1.mkv"));
    QString log;
    // The 10-bit pixel format is what sets this apart from the 8-bit AV1 row above: the codec is
    // the same, but here the HDR picture must be kept and not mapped.
    QVERIFY2(convert(TestMedia::hdr10Field(),
                     ConvertFixtures::output(target, "matroska", "libsvtav1", "libopus",
                                             "-preset 10 -pix_fmt yuv420p10le"),
                     &log),
             qPrintable(log));
    const MediaFacts facts = MediaFacts::read(target);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    const QJsonObject video = facts.stream(QStringLiteral("video"), 0);
    QCOMPARE(facts.codecName(QStringLiteral("video")), QStringLiteral("av1"));
    QCOMPARE(video.value(QStringLiteral("color_transfer")).toString(), QStringLiteral("smpte2084"));
    QCOMPARE(video.value(QStringLiteral("color_primaries")).toString(), QStringLiteral("bt2020"));
    const QJsonObject frame = MediaFacts::firstVideoFrame(target);
    // One value from each block is compared, the mastering peak here and the content maximum
    // below, so losing either block fails the test.
    QCOMPARE(ratio(MediaFacts::sideData(frame, QString::fromLatin1(kMastering)).value(QStringLiteral("max_luminance"))),
             1000.0);
    QCOMPARE(MediaFacts::sideData(frame, QString::fromLatin1(kContentLight)).value(QStringLiteral("max_content")).toInt(),
             1000);
}

// Unlike the estimate's test, this one starts a GUI application when Qt Gui is linked, so it needs
// a usable platform plugin to run.
QTEST_MAIN(TstConverterHdr)
#include "tst_converter_hdr.moc"
