// DVD titles and chapters in the engine's previewer, over real discs made by dvdauthor: they
// play at their frame rate, seek, step, and end with a message when the disc goes away.
#include "dvdfixtures.h"

#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "support/previewrun.h"
#include "support/privatehome.h"
#include "support/testrecords.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// NTSC: 30000/1001 pictures a second.
constexpr double kNtscPeriod = 1001.0 / 30000.0;
const QSize kView(320, 240);

// Returns null when Init refuses the input, so a caller checks the pointer before using it. Init
// takes the input by address, and the tests declare the input before the previewer, so it is
// destroyed after the previewer.
std::unique_ptr<MediaPreviewer> readyPreviewer(const CIInput& input)
{
    auto previewer = std::make_unique<MediaPreviewer>();
    if (!previewer->Init(true, kView, kView, kView, false, 0, &input))
        return nullptr;
    return previewer;
}

// Copies a folder with its subfolders and gives up at the first entry that fails, leaving what was
// copied so far in place.
bool copyFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    // Without QDir::Hidden in the filter, hidden entries are left out of the copy.
    QDirIterator entries(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString source = entries.next();
        // The path below from is kept below to: with from "/a/disc", the entry
        // "/a/disc/VIDEO_TS/x" lands in "VIDEO_TS/x" under to.
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(source));
        // QFile::copy neither makes folders nor overwrites, so subfolders are entries of their own
        // here and are created with mkpath.
        const bool copied = entries.fileInfo().isDir() ? QDir().mkpath(target) : QFile::copy(source, target);
        if (!copied)
            return false;
    }
    return true;
}

} // namespace

// The discs are prepared once and shared by the tests, which read them in place. The test that
// deletes its source works on a copy, so the order of the tests doesn't matter.
class TstDvdPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void playsAtItsFrameRate_data();
    void playsAtItsFrameRate();
    void seeksNearTheTargetAndSteps_data();
    void seeksNearTheTargetAndSteps();
    void goneDiscEndsThePreview_data();
    void goneDiscEndsThePreview();

private:
    QString pathOf(const QString& disc, const QString& item) const;

    QString m_disc;
    QString m_iso;
    QString m_twoCells;
    QString m_sparse;
};

void TstDvdPreview::initTestCase()
{
    m_disc = DvdFixtures::mainDisc();
    QVERIFY2(!m_disc.isEmpty(), qPrintable(DvdFixtures::lastError()));
    // The image is made from the main disc, so that disc has to exist first. A failed check here
    // keeps the tests from running at all.
    m_iso = DvdFixtures::isoImage(m_disc);
    QVERIFY2(!m_iso.isEmpty(), qPrintable(DvdFixtures::lastError()));
    m_twoCells = DvdFixtures::twoCellDisc();
    QVERIFY2(!m_twoCells.isEmpty(), qPrintable(DvdFixtures::lastError()));
    m_sparse = DvdFixtures::sparseTimestampDisc();
    QVERIFY2(!m_sparse.isEmpty(), qPrintable(DvdFixtures::lastError()));
}

// The item path of a title or chapter ("2", "2:3") of one of the discs ("folder", "iso",
// "two cells", "sparse").
QString TstDvdPreview::pathOf(const QString& disc, const QString& item) const
{
    // An image path gets a slash of its own before the one in the format, giving
    // "udvd:<image>//2:3". A disc name that matches none of the three falls through to the main
    // disc's folder.
    const QString root = disc == QLatin1String("iso")         ? m_iso + QLatin1Char('/')
                       : disc == QLatin1String("two cells") ? m_twoCells
                       : disc == QLatin1String("sparse")    ? m_sparse
                                                            : m_disc;
    // Both values go into one arg() call, so a percent sign in the path isn't taken for a place
    // marker.
    return QStringLiteral("udvd:%1/%2").arg(root, item);
}

void TstDvdPreview::playsAtItsFrameRate_data()
{
    QTest::addColumn<QString>("disc");
    QTest::addColumn<QString>("item");
    QTest::newRow("title of a folder") << "folder" << "1";
    QTest::newRow("chapter of an image file") << "iso" << "2:3";
    QTest::newRow("over a cell whose clock restarts") << "two cells" << "1";
    QTest::newRow("B-frames, time stamps only where groups start") << "sparse" << "1";
}

void TstDvdPreview::playsAtItsFrameRate()
{
    QFETCH(QString, disc);
    QFETCH(QString, item);
    const std::unique_ptr<CIInput> input = TestRecords::inputFor(pathOf(disc, item));
    QVERIFY(input);
    auto previewer = readyPreviewer(*input);
    QVERIFY(previewer);
    PreviewRun run(previewer.get());
    // The expected time of the first picture: 0 unless the seek below replaces it with the time it
    // really reached. From about 2.0 s, 1.5 s of playing ends near 3.5 s, past the joint.
    double start = 0.0;
    // The two-cell titles are played over their joint at 3 s.
    if (disc == QLatin1String("two cells") || disc == QLatin1String("sparse"))
        QVERIFY(run.seekTo(2.0, &start));
    // Started after the seek, so that the time spent seeking doesn't count as playing time.
    QElapsedTimer clock;
    clock.start();
    const QList<double> times = run.playFor(1.5);
    // Wall time in milliseconds, held against the span of the picture times at the end: pictures
    // spanning 1.5 s must have taken at least 1200 ms.
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(!run.stopped(), qPrintable(run.log().join(QLatin1Char('\n'))));
    // The first and last times and the median step all need two pictures to mean anything.
    QVERIFY(times.size() >= 2);
    const double span = times.last() - times.first();
    QVERIFY2(span >= 1.5, qPrintable(QString::number(span)));
    // Two periods are about 67 ms, so playing may begin a picture or two away from the start but
    // not at some other place.
    QVERIFY(qAbs(times.first() - start) <= 2 * kNtscPeriod);
    QVERIFY(PreviewRun::rising(times));
    // Picture after picture, at the disc's rate: late ones may be left out, but most are shown.
    QVERIFY2(qAbs(PreviewRun::medianStep(times) - kNtscPeriod) < 0.002,
             qPrintable(QString::number(PreviewRun::medianStep(times))));
    // A span of 1.5 s holds about 45 periods, so at least 23 pictures must have been shown.
    QVERIFY2(times.size() >= span / kNtscPeriod / 2, qPrintable(QString::number(times.size())));
    // Paced, not as fast as it decodes.
    QVERIFY2(elapsed >= span * 1000 * 0.8, qPrintable(QString::number(elapsed)));
}

void TstDvdPreview::seeksNearTheTargetAndSteps_data()
{
    QTest::addColumn<QString>("disc");
    QTest::addColumn<QString>("item");
    QTest::addColumn<double>("target");
    QTest::newRow("title, into its second chapter") << "folder" << "2" << 6.0;
    QTest::newRow("title, late in its last chapter") << "folder" << "2" << 10.5;
    // The target counts from the start of chapter 2, not from the start of the title.
    QTest::newRow("chapter on its own time line") << "folder" << "2:2" << 2.5;
    QTest::newRow("title of an image file") << "iso" << "2" << 7.3;
    // The joint is at 3 s, so this target lies 1.5 s beyond it.
    QTest::newRow("into the second cell") << "two cells" << "1" << 4.5;
    QTest::newRow("B-frames, time stamps only where groups start") << "sparse" << "1" << 4.2;
}

void TstDvdPreview::seeksNearTheTargetAndSteps()
{
    QFETCH(QString, disc);
    QFETCH(QString, item);
    QFETCH(double, target);
    const std::unique_ptr<CIInput> input = TestRecords::inputFor(pathOf(disc, item));
    QVERIFY(input);
    auto previewer = readyPreviewer(*input);
    QVERIFY(previewer);
    PreviewRun run(previewer.get());
    // Not a time any row asks for: if the seek reported success without setting it, the distance
    // check would fail.
    double shown = -1.0;
    QVERIFY2(run.seekTo(target, &shown), qPrintable(run.log().join(QLatin1Char('\n'))));
    // The picture nearest the target, within a frame of it.
    QVERIFY2(qAbs(shown - target) < kNtscPeriod, qPrintable(QString::number(shown)));
    QImage before;
    QVERIFY(previewer->retrieveOutputOriginal(before));
    // A null picture here would make the later comparison with the stepped picture pass for the
    // wrong reason.
    QVERIFY(!before.isNull());

    double next = -1.0;
    QVERIFY(run.step(&next));
    // One step is one period, 33.4 ms give or take 2 ms. The same picture again (0 ms) or a
    // skipped one (66.7 ms) fails.
    QVERIFY2(qAbs(next - shown - kNtscPeriod) < 0.002, qPrintable(QString::number(next - shown)));
    QImage after;
    QVERIFY(previewer->retrieveOutputOriginal(after));
    // The pixels must differ too, which a step that moved just the reported time would not
    // achieve.
    QVERIFY(after != before);
    QVERIFY(!run.stopped());
}

void TstDvdPreview::goneDiscEndsThePreview_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder removed") << "folder";
    // An ejected disc leaves its mount point behind, empty.
    QTest::newRow("disc's own folder gone, its mount point stays") << "mount point";
    QTest::newRow("image file removed") << "iso";
}

void TstDvdPreview::goneDiscEndsThePreview()
{
    QFETCH(QString, kind);
    // Declared before the previewer, so the folder is cleared away after the previewer is
    // destroyed.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString root = folder.filePath(QStringLiteral("disc"));
    if (kind == QLatin1String("iso"))
        QVERIFY(QFile::copy(m_iso, root));
    else
        QVERIFY(copyFolder(m_disc, root));
    // The root has no slash at its end, so both slashes are in the format, the same shape pathOf()
    // gives for an image.
    const std::unique_ptr<CIInput> input = TestRecords::inputFor(QStringLiteral("udvd:%1//2").arg(root));
    QVERIFY(input);
    auto previewer = readyPreviewer(*input);
    QVERIFY(previewer);
    PreviewRun run(previewer.get());
    // Longer than the previewer waits between its looks at the source: the disc that is
    // there keeps playing.
    run.playFor(1.5);
    QVERIFY2(!run.stopped(), qPrintable(run.log().join(QLatin1Char('\n'))));
    // Playing is asked for again before the source is removed, once it is certain that nothing has
    // stopped by itself.
    QVERIFY(previewer->Play());

    if (kind == QLatin1String("iso"))
        QVERIFY(QFile::remove(root));
    else if (kind == QLatin1String("mount point"))
        QVERIFY(QDir(QDir(root).filePath(QStringLiteral("VIDEO_TS"))).removeRecursively());
    else
        QVERIFY(QDir(root).removeRecursively());
    QVERIFY(run.waitForStop(5000));
    QVERIFY(run.stoppedWithError());
    // The error must also leave the previewer idle, not merely log a message.
    QCOMPARE(previewer->mvPreviewState(), PreviewState_Idle);
    // The message names the root as the item path gave it, even in the mount point case, where
    // that folder still exists.
    const QString message = QStringLiteral("The source \"%1\" is no longer there.").arg(root);
    QVERIFY2(run.log().contains(message), qPrintable(run.log().join(QLatin1Char('\n'))));
}

// Pictures are compared as QImage data and no window is opened, so the test runs without a GUI
// application.
QTEST_GUILESS_MAIN(TstDvdPreview)
#include "tst_dvd_preview.moc"
