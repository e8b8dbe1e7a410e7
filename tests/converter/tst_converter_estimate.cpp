// The estimate of a conversion from a few samples: its projected size against the real
// output's on unlike sources, its quality score against the output's quality, and the two
// pictures of one moment it shows.

#include "convertfixtures.h"
#include "convertrun.h"
#include "engine/mediaconverter.h"
#include "engine/mediaestimator.h"
#include "support/testmedia.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// 12 s at 640x360, 25 fps, a key picture every 2 s: long enough to be sampled in parts.
QString sourceOf(const QString& key)
{
    // These options come after the inputs in the argument list, since ffmpeg applies options to
    // the next file named. Placed before "-i" they would be taken as settings for reading the
    // input.
    const QStringList h264{ "-c:v", "libx264", "-preset", "ultrafast", "-crf", "16", "-g", "50",
                            "-pix_fmt", "yuv420p" };
    const QStringList tone{ "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=12" };
    const QStringList aac{ "-c:a", "aac", "-b:a", "96k", "-shortest" };
    // Matches two keys. Every other key, "detail" as well as a misspelt one, falls through to the
    // changing picture without sound.
    if (key == QLatin1String("moving"))
        return TestMedia::make(QStringLiteral("estimate_moving.mp4"),
                               QStringList{ "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25:duration=12" }
                                   + tone + h264 + aac);
    if (key == QLatin1String("still"))
        return TestMedia::make(QStringLiteral("estimate_still.mp4"),
                               QStringList{ "-f", "lavfi", "-i", "smptehdbars=size=640x360:rate=25:duration=12" }
                                   + tone + h264 + aac);
    // Fine detail that changes all the time, and no sound.
    return TestMedia::make(QStringLiteral("estimate_detail.mkv"),
                           QStringList{ "-f", "lavfi", "-i",
                                        "mandelbrot=size=640x360:rate=25,trim=duration=12,noise=alls=8:allf=t" }
                               + h264);
}

} // namespace

// Compares what MediaEstimator promises for an output with what MediaConverter then makes of the
// same source and settings. The sources are generated, so the test needs no media files of its
// own.
class TstConverterEstimate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void projectedSizeNearRealOutput_data();
    void projectedSizeNearRealOutput();
    void scoreFollowsQuality();

private:
    // Runs one real conversion to its end. Returns true only if the run stopped within the wait
    // with neither an error nor a cancel. The log is written only once a run has been started, so
    // an earlier failure leaves it untouched.
    bool convert(const QString& source, const COOutput& output, QString* log);

    QTemporaryDir m_dir;
};

void TstConverterEstimate::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Asks for each source up front, so that a failure to make one is reported here with its own
    // error and not later as an input that would not open.
    for (const char* key : { "moving", "still", "detail" })
        QVERIFY2(!sourceOf(QLatin1String(key)).isEmpty(), qPrintable(TestMedia::lastError()));
}

bool TstConverterEstimate::convert(const QString& source, const COOutput& output, QString* log)
{
    // The converter gets only a plain pointer to this input. Declared first, the input is
    // destroyed last, after the run and the converter that use it.
    std::unique_ptr<CIInput> input = ConvertFixtures::input(source);
    if (!input)
        return false;
    MediaConverter converter;
    ConvertRun run(&converter);
    if (!converter.Init(QString(), false, QSize(), 0) || !converter.AddTask(&output, input.get()))
        return false;
    // The log is copied before the result is judged, so a failed run still gives its caller
    // something to print.
    const bool stopped = run.startAndWait(240000);
    *log = run.logText();
    return stopped && !run.error && !run.canceled;
}

void TstConverterEstimate::projectedSizeNearRealOutput_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("moving pattern") << "moving";
    QTest::newRow("still bars") << "still";
    QTest::newRow("changing detail, no sound") << "detail";
}

void TstConverterEstimate::projectedSizeNearRealOutput()
{
    QFETCH(QString, source);
    // The row's key is also the file name, as in moving.mp4, so the rows do not overwrite each
    // other's output.
    const QString path = m_dir.filePath(source + QStringLiteral(".mp4"));
    // One record serves both the estimate and the conversion below. Separate records could drift
    // apart and the sizes would no longer be comparable.
    COOutput output = ConvertFixtures::output(path, "mp4", "libx264", "aac", "-preset veryfast -crf 23 -pix_fmt yuv420p");
    output.audioParam1 = 128;
    const std::unique_ptr<CIInput> input = ConvertFixtures::input(sourceOf(source));
    QVERIFY(input);
    MediaEstimator estimator;
    const MediaEstimate estimate = estimator.estimate(output, *input);
    QVERIFY2(estimate.valid, qPrintable(estimate.error));
    QVERIFY(estimate.samples >= 3);
    // Shows that the size was projected and not found by encoding everything: of a 12 s source,
    // less than 6 s may be sampled.
    QVERIFY(estimate.sampledSeconds < estimate.sourceSeconds / 2);
    QString log;
    QElapsedTimer converting;
    converting.start();
    QVERIFY2(convert(sourceOf(source), output, &log), qPrintable(log));
    // The time is only logged. It depends on the machine and its load, so no limit is set on it.
    const double took = converting.elapsed() / 1000.0;
    qInfo("projected %.2f s, took %.2f s", estimate.projectedSeconds, took);
    const qint64 real = QFileInfo(path).size();
    // The error is relative to the real size: 1,100,000 projected against 1,000,000 made gives
    // 0.10 and passes, 1,200,000 gives 0.20 and fails. A missing or empty output has size 0, and
    // the division then yields infinity or NaN, which fails the limit too.
    const double off = std::abs(double(estimate.projectedBytes) - double(real)) / double(real);
    qInfo("projected %lld bytes, made %lld (%.1f %%), SSIM %.3f, %d samples of %.1f s",
          estimate.projectedBytes, real, off * 100.0, estimate.ssim, estimate.samples, estimate.sampledSeconds);
    QVERIFY2(off <= 0.15, qPrintable(QStringLiteral("projected %1 bytes, made %2 (%3 %)")
                                         .arg(estimate.projectedBytes).arg(real).arg(off * 100.0, 0, 'f', 1)));
    QVERIFY(estimate.projectedSeconds > 0.0);
    // The pictures to flip between: one moment, the output's frame.
    QVERIFY(!estimate.sourcePicture.isNull());
    QCOMPARE(estimate.encodedPicture.size(), QSize(640, 360));
    QCOMPARE(estimate.sourcePicture.size(), estimate.encodedPicture.size());
    QVERIFY2(estimate.ssim > 0.8 && estimate.ssim <= 1.0, qPrintable(QString::number(estimate.ssim)));
}

void TstConverterEstimate::scoreFollowsQuality()
{
    // Both estimates read this one input, so the CRF is the only setting that differs between
    // them.
    const std::unique_ptr<CIInput> input = ConvertFixtures::input(sourceOf(QStringLiteral("detail")));
    QVERIFY(input);
    double scores[2] = {};
    // A higher CRF means coarser x264 output, so index 0 must score above index 1.
    const char* qualities[2] = { "-preset veryfast -crf 18", "-preset veryfast -crf 45" };
    for (int i = 0; i < 2; ++i) {
        const COOutput output = ConvertFixtures::output(m_dir.filePath(QStringLiteral("score.mp4")), "mp4",
                                                        "libx264", "", qualities[i]);
        MediaEstimator estimator;
        const MediaEstimate estimate = estimator.estimate(output, *input);
        QVERIFY2(estimate.valid, qPrintable(estimate.error));
        scores[i] = estimate.ssim;
    }
    // The gap must exceed 0.05, so a tiny difference does not count: 0.95 and 0.80 pass, 0.95 and
    // 0.92 do not.
    QVERIFY2(scores[1] + 0.05 < scores[0], qPrintable(QStringLiteral("%1 and %2").arg(scores[0]).arg(scores[1])));
    // Estimating writes no output.
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("score.mp4"))));
}

// Starts a core application without a GUI. The moc include below is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_GUILESS_MAIN(TstConverterEstimate)
#include "tst_converter_estimate.moc"
