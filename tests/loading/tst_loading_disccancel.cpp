// Cancelling a disc load while a title or playlist is still being read: the load ends within
// a second, and what it hands over holds only complete items.

#include "bdmvwriter.h"
#include "bluraytestdisc.h"
#include "dvdfixtures.h"
#include "loadinggatebackend.h"

#include "loading/mvadddvdprocessingdlg.h"
#include "loading/mvdvdchapteritemcontainer.h"
#include "loading/mvdvditem.h"
#include "loading/mvdvdtitleitem.h"
#include "loading/mvloaddvdthread.h"
#include "model/mvmediainputitem.h"
#include "model/mvmediaitem.h"
#include "model/mvvideomodel.h"
#include "model/mvvideomodelitemcontainer.h"

#include "engine/dvdinforeader.h"
#include "framework/jodialogbase.h"
#include "framework/joproductinfo.h"
#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"
#include "profiles/mvprofilemodel.h"
#include "support/solidthumbnailprovider.h"
#include "support/testmedia.h"

#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using Item = MvVideoModelItem;

namespace {

const char* const kColumns[] = { Item::mvvideo_column_name, Item::mvvideo_column_output,
                                 Item::mvvideo_column_filepath, nullptr };
const QString kMp4 = QStringLiteral("MP4 Video (H.264 + AAC)");
// How long a read the cancel did not reach is let run before the gate opens anyway.
constexpr int kStuckMs = 5000;

QString pathOf(Item* item)
{
    auto* media = qobject_cast<MvMediaItem*>(item);
    return media && media->inputItem() ? media->inputItem()->sourcePath() : QString();
}

} // namespace

class TstLoadingDiscCancel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dvdCancelInsideATitle();
    void blurayCancelInsideAPlaylist();

private:
    std::unique_ptr<MvVideoModel> newModel();

    QTemporaryDir m_settings;
    QTemporaryDir m_dir;
    std::unique_ptr<MvProfileModel> m_profiles;
    SolidThumbnailProvider m_thumbnails;
    QModelIndex m_mp4;
};

void TstLoadingDiscCancel::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_settings.isValid() && m_dir.isValid());
    JoSettings::setStorageDir(m_settings.path());
    m_profiles = std::make_unique<MvProfileModel>();
    m_mp4 = m_profiles->indexOfProfile(kMp4);
    QVERIFY(m_mp4.isValid());
    // Every chapter and playlist gets a picture: a probe per item, each one a slow read here.
    JoProductInfo* product = JoProductInfo::instance();
    product->setExtendParam(QStringLiteral("isShowTitleThumbnail"), QStringLiteral("1"));
    product->setExtendParam(QStringLiteral("isShowChapterThumbnail"), QStringLiteral("1"));
    product->setExtendParam(QStringLiteral("isShowBDThumbnail"), QStringLiteral("1"));
}

std::unique_ptr<MvVideoModel> TstLoadingDiscCancel::newModel()
{
    auto model = std::make_unique<MvVideoModel>();
    model->setShownColumns(kColumns);
    model->setProfileModel(m_profiles.get());
    model->setThumbnailProvider(&m_thumbnails);
    return model;
}

// The second title has three chapters; the cancel comes while the second one is read.
void TstLoadingDiscCancel::dvdCancelInsideATitle()
{
    const QString disc = DvdFixtures::mainDisc();
    QVERIFY2(!disc.isEmpty(), qPrintable(DvdFixtures::lastError()));
    QStringList ifos;
    for (const QString& entry : QDir(disc + QStringLiteral("VIDEO_TS")).entryList({ QStringLiteral("*.IFO") }))
        ifos << disc + QStringLiteral("VIDEO_TS/") + entry;

    LoadingGateBackend gate;
    gate.setEndsOnCancel(true);
    gate.hold(QStringLiteral("/2:2"));
    auto model = newModel();
    DvdInfoReader reader;
    MvLoadDVDThread thread;
    thread.setLoadParams(disc, 2, ifos, &reader, model.get(), false, m_mp4);
    MvDVDItem* handed = nullptr;
    connect(&thread, &MvLoadDVDThread::loadDVDItem, this,
            [&handed](MvDVDItem* item, const QString&) { handed = item; });
    thread.start();
    QVERIFY(gate.waitForHeld(QStringLiteral("/2:2"), 60000));

    QElapsedTimer clock;
    clock.start();
    thread.userCanceled();
    const bool endedInTime = thread.wait(kStuckMs);
    const qint64 took = clock.elapsed();
    gate.release();
    QVERIFY(thread.wait(60000));
    QVERIFY2(endedInTime && took < 1000, qPrintable(QStringLiteral("ended after %1 ms").arg(took)));

    // The first title was complete and is kept; the one cut short is not handed over.
    QTRY_VERIFY(handed);
    std::unique_ptr<MvDVDItem> kept(handed);
    QCOMPARE(kept->itemCount(), 1);
    QCOMPARE(pathOf(kept->item(0)), QStringLiteral("udvd:%1/1").arg(disc));
    QVERIFY(thread.isSucceeded());
}

// Two playlists; the cancel comes while the second one's picture is read.
void TstLoadingDiscCancel::blurayCancelInsideAPlaylist()
{
    const QString root = m_dir.filePath(QStringLiteral("disc"));
    QVERIFY(QDir().mkpath(root));
    const QList<BdmvWriter::Stream> streams{ { 0x1011, 0x1b, {} }, { 0x1100, 0x81, "eng" } };
    QList<BdmvWriter::Clip> clips;
    clips << BdmvWriter::Clip{ 1, BluRayTestDisc::clipPath(1), 15.0, streams }
          << BdmvWriter::Clip{ 2, BluRayTestDisc::clipPath(2), 12.0, streams };
    QString error;
    QVERIFY2(BdmvWriter::writeDisc(root, clips, { { 1, { 1 }, {} }, { 2, { 2 }, {} } }, &error),
             qPrintable(error));

    LoadingGateBackend gate;
    gate.setEndsOnCancel(true);
    const QString second = QStringLiteral("/disc/2");
    gate.hold(second);
    auto model = newModel();
    JoScriptedMessageAnswerer answers;

    QPointer<MvAddDVDProcessingDlg> progress;
    const JoDialogBase::ExecAnswerer previous =
        JoDialogBase::setExecAnswerer([&progress](JoDialogBase* dialog, int*) {
            if (auto* shown = qobject_cast<MvAddDVDProcessingDlg*>(dialog))
                progress = shown;
            return false;   // the load's own loop runs
        });
    QElapsedTimer clock;
    qint64 took = -1;
    // A read the cancel does not reach ends at last, as a slow disc would.
    QTimer stuck;
    stuck.setSingleShot(true);
    connect(&stuck, &QTimer::timeout, this, [&gate] { gate.release(); });
    QTimer watch;
    watch.setInterval(2);
    connect(&watch, &QTimer::timeout, this, [&] {
        if (clock.isValid() || !progress || !gate.waitForHeld(second, 0))
            return;
        clock.start();
        progress->setUserCanceled(true);
        stuck.start(kStuckMs);
    });
    watch.start();
    QVERIFY(model->appendBD(root, false, m_mp4, nullptr, 1, true, nullptr));
    took = clock.isValid() ? clock.elapsed() : -1;
    watch.stop();
    JoDialogBase::setExecAnswerer(previous);
    gate.release();

    QVERIFY2(took >= 0 && took < 1000, qPrintable(QStringLiteral("ended after %1 ms").arg(took)));
    MvVideoModelItem* bd = model->getBDItem();
    QVERIFY(bd);
    QCOMPARE(bd->itemCount(), 1);
    QVERIFY(pathOf(bd->item(0)).endsWith(QStringLiteral("/1")));
}

QTEST_MAIN(TstLoadingDiscCancel)
#include "tst_loading_disccancel.moc"
