// Hostile and broken sources: playlists that name themselves or a pipe, readers a media file
// never needs, pipes and folders given as sources, and a cancel that must end a load at once.

#include "convertfixtures.h"
#include "convertrun.h"
#include "hardeningfixtures.h"

#include "engine/mediaconverter.h"
#include "engine/mediapreviewer.h"
#include "engine/mediaprobecancel.h"
#include "engine/mediarecords.h"
#include "loading/mvloadfilesthread.h"
#include "model/mvvideoitem.h"
#include "support/testmedia.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <future>

namespace {

// Long enough for any honest probe of these tiny files on a loaded machine; a probe that is
// still running after it is stuck.
constexpr int kStuckMs = 20000;

struct ProbeOutcome
{
    bool finished = false;
    bool accepted = false;
};

// Probes on a thread of its own, so that a probe stuck on a pipe fails the test instead of
// hanging it: the pipe is released once the wait is over.
ProbeOutcome probeWithin(const QString& path, int timeoutMs, const QStringList& pipes)
{
    auto task = std::async(std::launch::async, [path] {
        AVFileMediaInfo info;
        std::memset(&info, 0, sizeof info);
        return MediaPreviewer::GetFileInfo(path, &info);
    });
    ProbeOutcome outcome;
    outcome.finished = task.wait_for(std::chrono::milliseconds(timeoutMs)) == std::future_status::ready;
    if (!outcome.finished) {
        for (const QString& pipe : pipes)
            HardeningFixtures::releaseFifo(pipe);
    }
    outcome.accepted = task.get();
    return outcome;
}

} // namespace

class TstHardeningInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void hostileFilesAreRefusedPromptly_data();
    void hostileFilesAreRefusedPromptly();
    void realPlaylistStillOpens();
    void cancelEndsAProbeUnderWay();
    void cancelEndsALoadWithinASecond();
    void pipeNamedLikeASheetIsRefused();
    void sourceThatIsNotAFileIsNamed_data();
    void sourceThatIsNotAFileIsNamed();

private:
    QTemporaryDir m_dir;
    QString m_clip;
};

void TstHardeningInput::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_clip = TestMedia::videoWithAudio();
    QVERIFY2(!m_clip.isEmpty(), qPrintable(TestMedia::lastError()));
}

void TstHardeningInput::hostileFilesAreRefusedPromptly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("withPipe");

    // A master playlist whose only variant is itself: each pass adds another variant.
    QTest::newRow("playlist naming itself, named .mp4")
        << "self.mp4" << QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nself.mp4\n") << false;
    QTest::newRow("playlist naming itself, named .m3u8")
        << "self.m3u8" << QByteArray("#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nself.m3u8\n") << false;
    QTest::newRow("playlist naming a pipe")
        << "pipe.m3u8"
        << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\npipe.ts\n#EXT-X-ENDLIST\n")
        << true;
    QTest::newRow("playlist naming a pipe, named .mp4")
        << "pipe.mp4"
        << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\npipe.ts\n#EXT-X-ENDLIST\n")
        << true;
    QTest::newRow("playlist naming the network")
        << "remote.m3u8"
        << QByteArray("#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\nhttp://127.0.0.1:9/a.ts\n"
                      "#EXT-X-ENDLIST\n")
        << false;
}

void TstHardeningInput::hostileFilesAreRefusedPromptly()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, withPipe);
    QTemporaryDir folder(m_dir.filePath(QStringLiteral("hostileXXXXXX")));
    QVERIFY(folder.isValid());
    QStringList pipes;
    if (withPipe) {
        const QString pipe = HardeningFixtures::makeFifo(folder.path(), QStringLiteral("pipe.ts"));
        QVERIFY(!pipe.isEmpty());
        pipes << pipe;
    }
    const QString path = HardeningFixtures::writeFile(folder.path(), name, content);
    QVERIFY(!path.isEmpty());

    const ProbeOutcome outcome = probeWithin(path, kStuckMs, pipes);
    QVERIFY2(outcome.finished, "the probe was stuck");
    QVERIFY(!outcome.accepted);
}

// Readers a file is named for stay usable: a local playlist of a local segment.
void TstHardeningInput::realPlaylistStillOpens()
{
    QTemporaryDir folder(m_dir.filePath(QStringLiteral("playlistXXXXXX")));
    QVERIFY(folder.isValid());
    const QString segment = TestMedia::interlaced();
    QVERIFY2(!segment.isEmpty(), qPrintable(TestMedia::lastError()));
    QVERIFY(QFile::copy(segment, folder.filePath(QStringLiteral("part0.ts"))));
    const QString list = HardeningFixtures::writeFile(
        folder.path(), QStringLiteral("list.m3u8"),
        "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\npart0.ts\n#EXT-X-ENDLIST\n");
    const ProbeOutcome outcome = probeWithin(list, kStuckMs, {});
    QVERIFY(outcome.finished);
    QVERIFY(outcome.accepted);

    // The same playlist under a media file's name is not followed.
    const QString disguised = folder.filePath(QStringLiteral("list.mp4"));
    QVERIFY(QFile::copy(list, disguised));
    QVERIFY(!probeWithin(disguised, kStuckMs, {}).accepted);

    // Nor is a list of files under a media file's name (a name beside it, which the list
    // reader would take).
    QVERIFY(QFile::copy(m_clip, folder.filePath(QStringLiteral("clip.mp4"))));
    const QString concat = HardeningFixtures::writeFile(
        folder.path(), QStringLiteral("joined.mp4"), "ffconcat version 1.0\nfile 'clip.mp4'\n");
    QVERIFY(!probeWithin(concat, kStuckMs, {}).accepted);
}

void TstHardeningInput::cancelEndsAProbeUnderWay()
{
    std::atomic_bool cancel{ false };
    AVFileMediaInfo info;
    std::memset(&info, 0, sizeof info);
    {
        const MediaProbeCancel scope(&cancel);
        QVERIFY(MediaPreviewer::GetFileInfo(m_clip, &info));
        cancel.store(true);
        // The file in hand may still finish within the grace time; past it, probes give up.
        QVERIFY(!MediaProbeCancel::isCancelled());
        QTest::qWait(500);
        QVERIFY(MediaProbeCancel::isCancelled());
        std::memset(&info, 0, sizeof info);
        QVERIFY(!MediaPreviewer::GetFileInfo(m_clip, &info));
    }
    // Outside the scope the flag is no longer watched.
    QVERIFY(!MediaProbeCancel::isCancelled());
    QVERIFY(MediaPreviewer::GetFileInfo(m_clip, &info));
}

void TstHardeningInput::cancelEndsALoadWithinASecond()
{
    QTemporaryDir folder(m_dir.filePath(QStringLiteral("loadXXXXXX")));
    QVERIFY(folder.isValid());
    const QString pipe = HardeningFixtures::makeFifo(folder.path(), QStringLiteral("pipe.ts"));
    QVERIFY(!pipe.isEmpty());
    const QString list = HardeningFixtures::writeFile(
        folder.path(), QStringLiteral("pipe.m3u8"),
        "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\npipe.ts\n#EXT-X-ENDLIST\n");
    QVERIFY(!list.isEmpty());

    MvLoadFilesThread thread;
    QStringList results;
    connect(&thread, &MvLoadFilesThread::loadFileResult, this,
            [&results](const QString& path, bool ok, const QString&, MvVideoItem*) {
                results << QStringLiteral("%1:%2").arg(path).arg(ok);
            }, Qt::DirectConnection);
    thread.setLoadParams({ list, m_clip }, false, QSize(64, 48), nullptr, nullptr, {});
    thread.start();
    QTest::qWait(200);
    thread.cancel();
    const bool ended = thread.wait(1000);
    if (!ended) {
        HardeningFixtures::releaseFifo(pipe);
        thread.wait();
    }
    QVERIFY2(ended, "the load did not end within a second of the cancel");
}

// The sheet reader is never handed a pipe: the load names it, ends, and a cancel is not needed.
void TstHardeningInput::pipeNamedLikeASheetIsRefused()
{
    QTemporaryDir folder(m_dir.filePath(QStringLiteral("sheetXXXXXX")));
    QVERIFY(folder.isValid());
    const QString pipe = HardeningFixtures::makeFifo(folder.path(), QStringLiteral("album.cue"));
    QVERIFY(!pipe.isEmpty());

    MvLoadFilesThread thread;
    QStringList results;
    connect(&thread, &MvLoadFilesThread::loadFileResult, this,
            [&results](const QString& path, bool ok, const QString& error, MvVideoItem*) {
                results << QStringLiteral("%1:%2:%3").arg(path).arg(ok).arg(error);
            }, Qt::DirectConnection);
    // One profile, so that a sheet would be read.
    thread.setLoadParams({ pipe }, false, QSize(64, 48), nullptr, nullptr, { QModelIndex() });
    thread.start();
    bool ended = thread.wait(kStuckMs);
    if (!ended) {
        thread.cancel();
        ended = thread.wait(1000);
    }
    if (!ended) {
        HardeningFixtures::releaseFifo(pipe);
        thread.wait();
    }
    QVERIFY2(ended, "the load was stuck on the pipe, and the cancel did not end it");
    QCOMPARE(results.size(), 1);
    QVERIFY2(results.first().contains(QStringLiteral(":0:")) && results.first().contains(QStringLiteral("pipe")),
             qPrintable(results.first()));
}

void TstHardeningInput::sourceThatIsNotAFileIsNamed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("folder") << "folder" << "is a folder";
    QTest::newRow("pipe") << "pipe" << "is a pipe";
    QTest::newRow("missing") << "missing" << "does not exist";
}

void TstHardeningInput::sourceThatIsNotAFileIsNamed()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    QTemporaryDir folder(m_dir.filePath(QStringLiteral("sourceXXXXXX")));
    QVERIFY(folder.isValid());
    QString source = folder.filePath(QStringLiteral("source.mp4"));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(source));
    else if (kind == QLatin1String("pipe"))
        QVERIFY(!HardeningFixtures::makeFifo(folder.path(), QStringLiteral("source.mp4")).isEmpty());

    // A record made while the file was still there, its file then replaced.
    std::unique_ptr<CIInput> input = ConvertFixtures::input(m_clip);
    QVERIFY(input);
    copyRecordString(input->filePath, (QStringLiteral("ufile:") + source).toUtf8());
    const QString output = folder.filePath(QStringLiteral("out.mkv"));
    const COOutput record = ConvertFixtures::output(output, "matroska", "mpeg4", "aac");

    MediaConverter converter;
    ConvertRun run(&converter);
    QVERIFY(converter.Init(QString(), false, QSize(), 1));
    QVERIFY(converter.AddTask(&record, input.get()));
    const bool stopped = run.startAndWait(kStuckMs);
    if (!stopped)
        HardeningFixtures::releaseFifo(source);
    QVERIFY2(stopped, "the conversion was stuck on its source");
    QVERIFY(run.error);
    QVERIFY2(run.logText().contains(expected), qPrintable(run.logText()));
    QVERIFY(!QFileInfo::exists(output));
}

QTEST_MAIN(TstHardeningInput)
#include "tst_hardening_input.moc"
