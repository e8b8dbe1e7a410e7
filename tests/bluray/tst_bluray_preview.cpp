// Blu-ray playlists and stream files over folders the tests write: they play at their frame
// rate in the engine's previewer, seek, step and end with a message when the disc goes away,
// and copy as they are into matroska.
#include "bluraytestdisc.h"

#include "model/mvmediaoutputitem.h"
#include "model/mvvideomodel.h"

#include "engine/mediaconverter.h"
#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "framework/josettings.h"
#include "profiles/mvprofilemodel.h"
#include "support/mediafacts.h"
#include "support/previewrun.h"
#include "support/privatehome.h"
#include "support/testrecords.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The test disc's clips run at 10 pictures a second.
constexpr double kPeriod = 0.1;
const QSize kView(160, 90);

// Returns null when Init fails, so each test verifies the pointer before using it. The previewer
// is given the address of the caller's input; both tests declare the input before the previewer,
// so it is destroyed after it.
std::unique_ptr<MediaPreviewer> readyPreviewer(const CIInput& input)
{
    auto previewer = std::make_unique<MediaPreviewer>();
    if (!previewer->Init(true, kView, kView, kView, false, 0, &input))
        return nullptr;
    return previewer;
}

} // namespace

class TstBluRayPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void playsSeeksAndSteps_data();
    void playsSeeksAndSteps();
    void goneDiscEndsThePreview_data();
    void goneDiscEndsThePreview();
    void playlistCopiesToMatroska();

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_settings;
    QString m_disc;
};

// Storage is redirected into a temporary folder before any test runs, so settings are kept apart
// from the user's own. The disc written here is shared by the play and copy tests and must stay
// intact; the test that deletes a disc writes its own.
void TstBluRayPreview::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    QVERIFY(m_settings.isValid());
    JoSettings::setStorageDir(m_settings.path());
    m_disc = m_dir.filePath(QStringLiteral("disc"));
    QVERIFY(QDir().mkpath(m_disc));
    QString error;
    QVERIFY2(BluRayTestDisc::write(m_disc, &error), qPrintable(error));
}

// The item strings keep %1 open, and the test fills it with the shared disc's folder. The ubd:
// form names a playlist on the disc and the ubf: form a stream file, each by its number.
void TstBluRayPreview::playsSeeksAndSteps_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("playFrom");
    QTest::addColumn<double>("target");
    // Played over the joint of its two clips at 15 s, and sought into the second.
    QTest::newRow("playlist of two clips") << "ubd:%1/800" << 14.0 << 21.3;
    // Starting at 0.0 makes the test skip its first seek, so this row also covers playing straight
    // after Init.
    QTest::newRow("stream file") << "ubf:%1/5" << 0.0 << 1.7;
}

// Plays a stretch, then seeks, then steps once, on one previewer, so each stage also shows that
// the one before left it usable. Timing is judged by the picture times PreviewRun collects, with a
// wall clock beside them.
void TstBluRayPreview::playsSeeksAndSteps()
{
    QFETCH(QString, item);
    QFETCH(double, playFrom);
    QFETCH(double, target);
    const std::unique_ptr<CIInput> input = TestRecords::inputFor(item.arg(m_disc));
    QVERIFY(input);
    auto previewer = readyPreviewer(*input);
    QVERIFY(previewer);
    PreviewRun run(previewer.get());
    double shown = -1.0;
    if (playFrom > 0.0)
        QVERIFY(run.seekTo(playFrom, &shown));

    QElapsedTimer clock;
    clock.start();
    // For the playlist row the checks below force the run over the joint: the first picture is at
    // 13.8 s or later and the span is at least 1.5 s, so the last is at 15.3 s or later, past 15
    // s.
    const QList<double> times = run.playFor(1.5);
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(!run.stopped(), qPrintable(run.log().join(QLatin1Char('\n'))));
    QVERIFY(times.size() >= 2);
    const double span = times.last() - times.first();
    QVERIFY2(span >= 1.5, qPrintable(QString::number(span)));
    QVERIFY(qAbs(times.first() - playFrom) <= 2 * kPeriod);
    QVERIFY(PreviewRun::rising(times));
    // The median step lets a few dropped pictures pass while still fixing the rate: it has to lie
    // between 0.095 and 0.105 s.
    QVERIFY2(qAbs(PreviewRun::medianStep(times) - kPeriod) < 0.005,
             qPrintable(QString::number(PreviewRun::medianStep(times))));
    // At least half the pictures must arrive: a span of 1.5 s holds about 15, and 1.5 / 0.1 / 2 =
    // 7.5 means 8 or more are needed.
    QVERIFY2(times.size() >= span / kPeriod / 2, qPrintable(QString::number(times.size())));
    // Guards against playing faster than real time: a 1.5 s span must take at least 1200 ms. There
    // is no upper limit, so a slow machine does not fail here.
    QVERIFY2(elapsed >= span * 1000 * 0.8, qPrintable(QString::number(elapsed)));

    QVERIFY(run.seekTo(target, &shown));
    // The seek may land on a neighbouring picture but must be less than one period off: for 21.3
    // the shown time lies between 21.2 and 21.4.
    QVERIFY2(qAbs(shown - target) < kPeriod, qPrintable(QString::number(shown)));
    double next = -1.0;
    QVERIFY(run.step(&next));
    // A step is measured from the picture really shown, not from the target, so an inexact seek
    // does not count against it.
    QVERIFY2(qAbs(next - shown - kPeriod) < 0.005, qPrintable(QString::number(next - shown)));
    QVERIFY(!run.stopped());
}

void TstBluRayPreview::goneDiscEndsThePreview_data()
{
    QTest::addColumn<bool>("mountPointStays");
    QTest::newRow("folder removed") << false;
    QTest::newRow("disc's own folder gone, its mount point stays") << true;
}

// Removes the disc while its playlist is playing and expects the preview to stop by itself with an
// error. The disc has its own temporary folder because the removal would ruin the shared one for
// the other tests.
void TstBluRayPreview::goneDiscEndsThePreview()
{
    QFETCH(bool, mountPointStays);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString root = folder.filePath(QStringLiteral("disc"));
    QVERIFY(QDir().mkpath(root));
    QString error;
    QVERIFY2(BluRayTestDisc::write(root, &error), qPrintable(error));
    const std::unique_ptr<CIInput> input = TestRecords::inputFor(QStringLiteral("ubd:%1/800").arg(root));
    QVERIFY(input);
    auto previewer = readyPreviewer(*input);
    QVERIFY(previewer);
    PreviewRun run(previewer.get());
    run.playFor(1.5);
    QVERIFY2(!run.stopped(), qPrintable(run.log().join(QLatin1Char('\n'))));
    // Playback is asked for again after the timed run, so that the files vanish under a preview
    // that is playing.
    QVERIFY(previewer->Play());

    // With only BDMV removed, the root folder still exists, so a check that merely looks for the
    // root would not notice the loss. Both rows must give the same message.
    if (mountPointStays)
        QVERIFY(QDir(QDir(root).filePath(QStringLiteral("BDMV"))).removeRecursively());
    else
        QVERIFY(QDir(root).removeRecursively());
    QVERIFY(run.waitForStop(5000));
    QVERIFY(run.stoppedWithError());
    // The message has to name the disc's root as it was given, not a file inside it, and has to be
    // a whole entry of the log.
    const QString message = QStringLiteral("The source \"%1\" is no longer there.").arg(root);
    QVERIFY2(run.log().contains(message), qPrintable(run.log().join(QLatin1Char('\n'))));
}

void TstBluRayPreview::playlistCopiesToMatroska()
{
    const std::unique_ptr<CIInput> input = TestRecords::inputFor(QStringLiteral("ubd:%1/800").arg(m_disc));
    QVERIFY(input);
    MvProfileModel profiles;
    MvVideoModel model;
    model.setProfileModel(&profiles);
    const QModelIndex index = profiles.indexOfProfile(QStringLiteral("Keep original (copy streams) (MKV)"));
    QVERIFY(index.isValid());
    MvMediaOutputItem outputItem(&model);
    outputItem.setProfileWithName(index, QStringLiteral("playlist"));
    // Copies the record, so the target path set below changes this copy and not the one the output
    // item holds.
    COOutput output = *outputItem.output(0, false);
    const QString target = m_dir.filePath(QStringLiteral("playlist.mkv"));
    copyRecordString(output.filePath, (QStringLiteral("ufile:") + target).toUtf8());

    MediaConverter converter;
    QString log;
    connect(&converter, &MediaConverter::gotOutputLog, this, [&log](const QString& line) { log += line + QLatin1Char('\n'); });
    QVERIFY(converter.Init(QString(), false, QSize(), 0));
    QVERIFY(converter.AddTask(&output, input.get()));
    // The spy is attached before Start so that no early stop signal goes unrecorded.
    QSignalSpy stopped(&converter, &MediaConverter::convertStopped);
    QVERIFY(converter.Start());
    QVERIFY(stopped.wait(120000));
    // The signal's first argument must be false for the conversion to count as successful;
    // otherwise the gathered log is shown.
    QVERIFY2(!stopped.first().at(0).toBool(), qPrintable(log));

    const MediaFacts facts = MediaFacts::read(target);
    QVERIFY2(facts.isValid(), qPrintable(facts.error()));
    QCOMPARE(facts.codecName(QStringLiteral("video")), QStringLiteral("h264"));
    QVERIFY(facts.streamCount(QStringLiteral("audio")) >= 1);
    QCOMPARE(facts.codecName(QStringLiteral("audio")), QStringLiteral("ac3"));
    // The whole playlist must be copied, not just its first clip, which ends at 15 s. The
    // tolerance is 2 * 0.1 + 0.05 = 0.25 s, so 29.75 to 30.25 s passes.
    QVERIFY2(qAbs(facts.duration() - 30.0) < 2 * kPeriod + 0.05, qPrintable(QString::number(facts.duration()) + log));
}

// Written out instead of using QTEST_MAIN so that the private home exists before QApplication is
// constructed, and outlives it.
int main(int argc, char** argv)
{
    PrivateHome home;
    if (!home.isValid())
        return 1;
    QApplication app(argc, argv);
    TstBluRayPreview test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bluray_preview.moc"
