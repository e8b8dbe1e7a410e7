// The task list keeps each source's record without the extra-input block unless the source has
// extra inputs; whoever asks for the full record gets the same bytes the compact one holds.

#include "model/mvmediainputitem.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"

#include "framework/josettings.h"
#include "engine/mediarecords.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

// Describes a made-up clip in memory, so the loads below get their media facts from this record.
// Only audioChannels varies; the other values are the ones the tests compare with later, such as
// duration 12.5 and stream id 1.
AVFileMediaInfo clipDescription(int audioChannels = 2)
{
    AVFileMediaInfo info;
    // The record is a plain struct without initial values, so without this the unset fields, the
    // unused stream slots and the string tails would hold chance bytes.
    std::memset(&info, 0, sizeof info);
    info.duration = 12.5;
    info.hasVideo = 1;
    info.width = 640;
    info.height = 360;
    info.frameRateNum = 30;
    info.frameRateDen = 1;
    copyRecordString(info.videoCodecName, "h264");
    info.audioStreamCount = 1;
    info.audioStreams[0].streamId = 1;
    info.audioStreams[0].sampleRate = 48000;
    info.audioStreams[0].channels = audioChannels;
    copyRecordString(info.audioStreams[0].codecName, "aac");
    return info;
}

// Two audio-only sources that can be told apart: entry 0 is a2.wav with 2 channels, entry 1 is
// a6.wav with 6. A mixed-up order or a lost entry therefore shows in the path as well as in the
// channel count.
QList<CIExtraInput> extraAudio()
{
    QList<CIExtraInput> extras;
    for (int channels : { 2, 6 }) {
        CIExtraInput extra;
        std::memset(&extra, 0, sizeof extra);
        copyRecordString(extra.filePath,
                         QStringLiteral("ufile:/media/a%1.wav").arg(channels).toUtf8());
        extra.mediaInfo = clipDescription(channels);
        // clipDescription() always sets hasVideo, so it has to be cleared again here.
        extra.mediaInfo.hasVideo = 0;
        extras << extra;
    }
    return extras;
}

// Fetches the item's record the way a caller with its own buffer does: a first call without a
// buffer asks for the count, a second one fills the buffer. Gives null unless the item reports
// exactly one record, so a test that dereferences the result directly counts on that.
std::unique_ptr<CIInput> handedOver(MvVideoModelItem* item)
{
    auto record = std::make_unique<CIInput>();
    // The pattern is deliberately not zero: a byte that inputList() leaves unwritten stays 0xAB
    // and is caught by extrasAreZero() or by a memcmp.
    std::memset(record.get(), 0xAB, sizeof(CIInput)); // whatever was there before
    if (item->inputList(nullptr, 0) != 1)
        return nullptr;
    item->inputList(record.get(), 1);
    return record;
}

// Looks at the block byte by byte instead of field by field, so padding and unused entries count
// too. The reserved2 field has to be zero as well.
bool extrasAreZero(const CIInput& record)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(record.extraInputs);
    for (std::size_t i = 0; i < sizeof record.extraInputs; ++i) {
        if (bytes[i] != 0)
            return false;
    }
    return record.reserved2 == 0;
}

} // namespace

class TstCompactRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void handOverBuildsFullRecord();
    void editsReachBothForms();
    void fullRecordStaysPut();
    void extraInputsAreKept();
    void reloadDropsExtraInputs();
    void copyKeepsWhatTheSourceHas_data();
    void copyKeepsWhatTheSourceHas();

private:
    // Lives as long as the test object, so the folder is there for every test and is removed at
    // the end.
    QTemporaryDir m_storage;
};

void TstCompactRecord::initTestCase()
{
    QVERIFY(m_storage.isValid());
    // Has to happen before the first model is made. Qt Test runs initTestCase() ahead of the other
    // slots and skips them if it fails.
    JoSettings::setStorageDir(m_storage.path());
}

// Stale bytes in the engine's buffer never survive: the extra-input block comes out zeroed.
void TstCompactRecord::handOverBuildsFullRecord()
{
    MvVideoModel model;
    MvVideoItem item(&model);
    item.loadFromInfo(QStringLiteral("/media/clip.mp4"), QModelIndex(), clipDescription(),
                      QImage(), false);
    const std::unique_ptr<CIInput> record = handedOver(&item);
    QVERIFY(record);
    QCOMPARE(recordString(record->filePath), QStringLiteral("ufile:/media/clip.mp4"));
    QCOMPARE(record->mediaInfo.width, 640);
    // Nothing trimmed the clip, so the length is the whole duration from clipDescription().
    QCOMPARE(record->trimLength, 12.5);
    QCOMPARE(record->audioStreamId, 1);
    QCOMPARE(record->hasExtraInputs, 0);
    QVERIFY(extrasAreZero(*record));
    // The same bytes as the full record the item builds when asked for it.
    QCOMPARE(std::memcmp(record.get(), item.input(), sizeof(CIInput)), 0);
}

void TstCompactRecord::editsReachBothForms()
{
    MvVideoModel model;
    MvVideoItem item(&model);
    item.loadFromInfo(QStringLiteral("/media/clip.mp4"), QModelIndex(), clipDescription(),
                      QImage(), false);
    // Both edits go in through the compact form before this test first asks for the full record,
    // so input() below has to carry them over.
    item.inputRecord()->trimStart = 2.0;
    item.inputRecord()->effect.volume = 512;
    QCOMPARE(handedOver(&item)->trimStart, 2.0);
    CIInput* full = item.input();
    QCOMPARE(full->trimStart, 2.0);
    QCOMPARE(full->effect.volume, 512);
    // Now the other direction: a write through the full record must show in inputRecord() and in
    // the next hand-over, which it can't if the two forms drift apart as separate copies.
    full->trimLength = 3.0;
    QCOMPARE(item.inputRecord()->trimLength, 3.0);
    QCOMPARE(handedOver(&item)->trimLength, 3.0);
}

// A previewer keeps the pointer it was given: the item never moves its full record again.
void TstCompactRecord::fullRecordStaysPut()
{
    MvVideoModel model;
    MvVideoItem item(&model);
    item.loadFromInfo(QStringLiteral("/media/clip.mp4"), QModelIndex(), clipDescription(),
                      QImage(), false);
    CIInput* full = item.input();
    // Once the full record exists, the compact view has to be its base part, at the same address,
    // and not a second record.
    QCOMPARE(static_cast<CIInputBase*>(full), item.inputRecord());
    // Reloads the same item with another file. The old pointer must stay valid and show the new
    // path, so the contents are replaced in place.
    item.inputItem()->loadFromInfo(QStringLiteral("/media/other.mp4"), clipDescription(),
                                   QImage(), false);
    QCOMPARE(item.input(), full);
    QCOMPARE(recordString(full->filePath), QStringLiteral("ufile:/media/other.mp4"));
}

void TstCompactRecord::extraInputsAreKept()
{
    MvVideoModel model;
    MvVideoItem item(&model);
    item.loadFromInfoWithExtras(QStringLiteral("/media/clip.mxf"), QModelIndex(),
                                clipDescription(), extraAudio(), QImage(), false);
    QCOMPARE(item.inputRecord()->hasExtraInputs, 1);
    QCOMPARE(item.inputRecord()->extraInputCount, 2);
    const std::unique_ptr<CIInput> record = handedOver(&item);
    // Entry 1 is the 6-channel source from extraAudio(), so this checks the order and the nested
    // description together.
    QCOMPARE(recordString(record->extraInputs[1].filePath), QStringLiteral("ufile:/media/a6.wav"));
    QCOMPARE(record->extraInputs[1].mediaInfo.audioStreams[0].channels, 6);
    // The first slot after the two used ones. It would start with 0xAB if only the used entries
    // were written to the buffer.
    QCOMPARE(record->extraInputs[2].filePath[0], '\0');
    // The track choice reads the extra inputs.
    QVERIFY(item.inputItem()->setAudioTrack(1));
    QCOMPARE(item.inputRecord()->audioStreamId, 1);
    // With two extra inputs track 1 is accepted and track 2 is refused.
    QVERIFY(!item.inputItem()->setAudioTrack(2));
}

void TstCompactRecord::reloadDropsExtraInputs()
{
    MvVideoModel model;
    MvVideoItem item(&model);
    item.loadFromInfoWithExtras(QStringLiteral("/media/clip.mxf"), QModelIndex(),
                                clipDescription(), extraAudio(), QImage(), false);
    // The plain file takes the place of one with two extra inputs, so the flag, the count and the
    // block itself must all be cleared.
    item.inputItem()->loadFromInfo(QStringLiteral("/media/plain.mp4"), clipDescription(),
                                   QImage(), false);
    const std::unique_ptr<CIInput> record = handedOver(&item);
    QCOMPARE(record->hasExtraInputs, 0);
    QCOMPARE(record->extraInputCount, 0);
    QVERIFY(extrasAreZero(*record));
    QVERIFY(item.inputItem()->setAudioTrack(-1));
}

// Crosses both kinds of source with both kinds of target, because a copy may have to add the
// extra-input block or empty an existing one.
void TstCompactRecord::copyKeepsWhatTheSourceHas_data()
{
    QTest::addColumn<bool>("sourceExtras");
    QTest::addColumn<bool>("targetFull"); // the copy held a full record before

    QTest::newRow("plain into compact") << false << false;
    QTest::newRow("plain into full") << false << true;
    QTest::newRow("extras into compact") << true << false;
    QTest::newRow("extras into full") << true << true;
}

void TstCompactRecord::copyKeepsWhatTheSourceHas()
{
    QFETCH(bool, sourceExtras);
    QFETCH(bool, targetFull);

    MvVideoModel model;
    MvVideoItem source(&model);
    if (sourceExtras)
        source.loadFromInfoWithExtras(QStringLiteral("/media/clip.mxf"), QModelIndex(),
                                      clipDescription(), extraAudio(), QImage(), false);
    else
        source.loadFromInfo(QStringLiteral("/media/clip.mp4"), QModelIndex(), clipDescription(),
                            QImage(), false);
    // An edit made after loading; it shows that the copy takes the record as it stands and not
    // just the file's description.
    source.inputRecord()->trimStart = 1.5;

    MvVideoItem target(&model);
    // The target starts from another file, so a copy that did nothing would fail on the path.
    // Loading it with extra inputs is what gives it a full record beforehand.
    if (targetFull)
        target.loadFromInfoWithExtras(QStringLiteral("/media/old.mxf"), QModelIndex(),
                                      clipDescription(), extraAudio(), QImage(), false);
    else
        target.loadFromInfo(QStringLiteral("/media/old.mp4"), QModelIndex(), clipDescription(),
                            QImage(), false);
    QVERIFY(target.inputItem()->copyFrom(source.inputItem()));

    const std::unique_ptr<CIInput> copied = handedOver(&target);
    QCOMPARE(recordString(copied->filePath), recordString(handedOver(&source)->filePath));
    QCOMPARE(copied->trimStart, 1.5);
    QCOMPARE(copied->hasExtraInputs, sourceExtras ? 1 : 0);
    if (sourceExtras) {
        QCOMPARE(copied->extraInputCount, 2);
        QCOMPARE(recordString(copied->extraInputs[0].filePath),
                 QStringLiteral("ufile:/media/a2.wav"));
    } else {
        // In the "plain into full" row the target held two extra inputs a moment ago; none of
        // their bytes may be left.
        QVERIFY(extrasAreZero(*copied));
    }
}

// The test class is declared in this source file, so its moc output has to be included after it,
// or the meta-object code would be missing at link time.
QTEST_MAIN(TstCompactRecord)
#include "tst_compactrecord.moc"
