/*
 * Tests the media properties dialog against real and generated media: its labels, its stream table
 * and the text file it exports. Most tests load a source into a fresh video model through
 * addFile(), in some cases change the record behind the row, and then call the dialog's init() and
 * compare its texts. The order matters there, because the dialog is expected to show what the
 * record held when init() ran. Free helpers turn the widgets and the exported file back into plain
 * strings and numbers that can be compared. One temporary settings folder and one profile model
 * serve the whole run, while the working folder and the video model are replaced before each test.
 */
#include "bdmvwriter.h"
#include "bluraytestdisc.h"
#include "dvdfixtures.h"

#include "info/mvvideoitempropertydlg.h"
#include "loading/mvcueitem.h"
#include "loading/mvcuemediaitem.h"
#include "model/mvmediainputitem.h"
#include "model/mvvideoitem.h"
#include "model/mvvideomodel.h"

#include "engine/mediapreviewer.h"
#include "engine/mediarecords.h"
#include "framework/joproductinfo.h"
#include "framework/joscriptedmessageanswerer.h"
#include "framework/josettings.h"
#include "profiles/mvprofilemodel.h"
#include "support/solidthumbnailprovider.h"
#include "support/testexport.h"
#include "support/testmedia.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <climits>
#include <memory>

using Item = MvVideoModelItem;

namespace {

// The closing nullptr marks the end of the list, since setShownColumns() is handed the bare array
// without a count.
const char* const kColumns[] = { Item::mvvideo_column_name, Item::mvvideo_column_output, nullptr };
// The name under which the tests look up a profile; its index goes to each loader, so the model
// must know a profile of exactly this name.
const QString kMp4 = QStringLiteral("MP4 Video (H.264 + AAC)");

// The value labels by object name.
QString label(const MvVideoItemPropertyDlg& dialog, const char* name)
{
    // A label that does not exist gives a text no test expects, so a renamed widget fails its
    // comparison with a readable message instead of crashing on a null pointer.
    const auto* found = dialog.findChild<QLabel*>(QLatin1String(name));
    return found ? found->text() : QStringLiteral("<missing>");
}

// One video, two sound tracks with languages and titles and a forced text subtitle, in
// matroska, which stores no bit rate of its own for most of them.
QString tracksMkv()
{
    // The subtitle text has to be on disk first, as it is the fourth input of the command below
    // and is mapped there as "3:s".
    const QString subtitles = TestMedia::write(QStringLiteral("props_eng.srt"),
                                               "1\n00:00:00,000 --> 00:00:01,000\nHello\n\n");
    // An empty path is the sign of failure; initTestCase() checks for it and prints
    // TestMedia::lastError().
    if (subtitles.isEmpty())
        return QString();
    // The four -map options fix the stream order as video, aac, mp3, subtitle, which the tests
    // count on when they expect rows 1 to 4. The sound tracks differ in codec, sample rate and
    // channel count, so a row mixed up with its neighbour shows at once. Only the sound tracks get
    // a title and only the subtitle gets the forced flag.
    return TestMedia::make(
        QStringLiteral("props_tracks.mkv"),
        { "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=2",
          "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=2",
          "-f", "lavfi", "-i", "sine=frequency=880:sample_rate=22050:duration=2",
          "-i", subtitles,
          "-map", "0:v", "-map", "1:a", "-map", "2:a", "-map", "3:s",
          "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
          "-c:a:0", "aac", "-ac:a:0", "2", "-c:a:1", "libmp3lame", "-ac:a:1", "1", "-c:s", "srt",
          "-metadata:s:a:0", "language=eng", "-metadata:s:a:0", "title=Main",
          "-metadata:s:a:1", "language=fre", "-metadata:s:a:1", "title=Commentaire",
          "-metadata:s:s:0", "language=eng", "-disposition:s:0", "forced" });
}

// Statistics tags as other Matroska writers leave them: a rate with the tag's language after
// the name, and a count of bytes.
QString taggedMkv()
{
    // The 777000 is written by hand and not measured, so a row that shows 777 kbps must have taken
    // it from the tag. The sound track has a byte count in place of a rate: 25000 bytes are 200000
    // bits, which over two seconds make about 100 kbps.
    return TestMedia::make(
        QStringLiteral("props_tagged.mkv"),
        { "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=2",
          "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=2",
          "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac",
          "-metadata:s:v:0", "BPS-eng=777000", "-metadata:s:a:0", "NUMBER_OF_BYTES=25000" });
}

QTreeWidget* streamTable(const MvVideoItemPropertyDlg& dialog)
{
    // Gives nullptr when the dialog has no such table; streamRows() allows for that and
    // streamTableIsReadable() checks it.
    return dialog.findChild<QTreeWidget*>(QStringLiteral("twStreams"));
}

// The table's texts row by row, the columns joined by "|".
QStringList streamRows(const MvVideoItemPropertyDlg& dialog)
{
    // Empty cells keep their place between the bars, as in "1|Video|h264|||160*120, 25
    // fps|unknown|", where language, title and flags are empty. cell() depends on this to count
    // columns.
    QStringList rows;
    const QTreeWidget* table = streamTable(dialog);
    // The test for a null table is part of the loop condition, so a missing table yields an empty
    // list and the callers' checks of the row count fail cleanly.
    for (int row = 0; table && row < table->topLevelItemCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->topLevelItem(row)->text(column);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// A rate as the dialog writes it, in bits per second; -1 for anything else ("unknown").
qint64 bitsPerSecond(const QString& text)
{
    // Stays false unless one of the two units matches and the digits before it parse, so "unknown"
    // ends as -1 and fails any check for a positive rate.
    bool ok = false;
    qint64 value = -1;
    // The space belongs to both suffixes, so "32 kbps" does not match " bps". Five characters are
    // cut from it and 32 becomes 32000, while "87 bps" loses four and gives 87. A rate shown in
    // kbps comes back as a whole multiple of 1000, because the dialog has already dropped the
    // rest.
    if (text.endsWith(QLatin1String(" kbps")))
        value = text.chopped(5).toLongLong(&ok) * 1000;
    else if (text.endsWith(QLatin1String(" bps")))
        value = text.chopped(4).toLongLong(&ok);
    return ok ? value : -1;
}

// The column of a row of streamRows().
QString cell(const QString& row, int column)
{
    // Columns count from 0, and the same start and end pick a single field. A title with a bar in
    // it would shift the columns after it, so the test media must not use one.
    return row.section(QLatin1Char('|'), column, column);
}

// Counted from 0 in the order number, type, codec, language, title, details, bit rate, flags.
constexpr int kBitrateColumn = 6;

// Reads an export back: key to value, with the escapes undone.
QMap<QString, QString> readExport(const QByteArray& bytes, QStringList* keys)
{
    // The map sorts by key and keeps one value per key, so the order of the lines in the file is
    // only to be had from the optional keys list.
    QMap<QString, QString> values;
    // Splitting before the escapes are undone is what makes this work: a line break inside a value
    // is still a backslash and an "n" here, so each real line break ends an entry.
    const QList<QByteArray> lines = bytes.split('\n');
    for (const QByteArray& line : lines) {
        // The file ends with a line break, which leaves one empty piece after the split.
        if (line.isEmpty())
            continue;
        // The first tab separates key and value; tabs within a value are escaped in the file and
        // so cannot be mistaken for it.
        const qsizetype tab = line.indexOf('\t');
        const QString key = QString::fromUtf8(line.left(tab));
        const QString raw = QString::fromUtf8(line.mid(tab + 1));
        QString value;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            // A backslash takes the next character with it, and moving i on keeps that character
            // from being read again. For example, a backslash and "t" become one tab, and two
            // backslashes become one. A backslash at the very end has no partner and is kept as it
            // is.
            if (raw[i] == QLatin1Char('\\') && i + 1 < raw.size()) {
                const QChar next = raw[++i];
                // Any character other than t, n and r stands for itself, which covers the doubled
                // backslash.
                value += next == QLatin1Char('t') ? QLatin1Char('\t')
                    : next == QLatin1Char('n')    ? QLatin1Char('\n')
                    : next == QLatin1Char('r')    ? QLatin1Char('\r')
                                                  : next;
            } else {
                value += raw[i];
            }
        }
        if (keys)
            keys->append(key);
        values.insert(key, value);
    }
    return values;
}

} // namespace

// The media properties dialog over real media: what it shows for a video, an audio file and
// a sheet's track, the audio entry it picks, its rate texts, and the file it exports.
class TstInfo : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before all tests, and init() before each test function and again for
    // each of its data rows. A slot ending in _data fills the table for the test of the same name.
    void initTestCase();
    void init();

    void videoFields();
    void audioFileFields();
    void dynamicRange_data();
    void dynamicRange();
    void cueTrackFields();
    void invalidIndexKeepsNA_data();
    void invalidIndexKeepsNA();
    void chosenAudioEntry_data();
    void chosenAudioEntry();
    void frameRates_data();
    void frameRates();
    void bitRatesAndAspect();
    void numberTexts_data();
    void numberTexts();
    void exportFile();
    void exportReadsBackTheSame();
    void exportCancelledWritesNothing();
    void languageChangeKeepsValues();
    void layout();

    void mkvListsEveryStream();
    void mkvBitRatesAreCountedNotZero();
    void taggedBitRates();
    void mp4KeepsStoredBitRates();
    void goneSourceListsTheRecordsStreams();
    void dvdTitleListsTheDiscsTracks();
    void blurayPlaylistListsTheDiscsTracks();
    void exportHoldsEveryStream();
    void streamTableIsReadable();
    void bitRateTexts_data();
    void bitRateTexts();

private:
    // Loads a file into a new top-level row and returns the index of its first column, or an
    // invalid index if the file does not load.
    QModelIndex addFile(const QString& path);

    QTemporaryDir m_settings;
    // The folder for exports, copied sources and written discs of the current test.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared before the model that points to it, so that the model is destroyed first.
    std::unique_ptr<MvProfileModel> m_profiles;
    std::unique_ptr<MvVideoModel> m_model;
    // The model gets only a pointer to this, so one provider serves the models of all tests.
    SolidThumbnailProvider m_thumbnails;
};

void TstInfo::initTestCase()
{
    // Covers the paths Qt looks up through QStandardPaths; the environment variables below cover
    // libraries that read those themselves.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_settings.isValid());
    // The disc libraries keep their caches under the home folder: the test's own.
    const QString home = m_settings.filePath(QStringLiteral("home"));
    // Making this subfolder also creates the home folder above it, which the variables below then
    // name.
    const QString runtime = home + QStringLiteral("/run");
    QVERIFY(QDir().mkpath(runtime));
    // The XDG rules require a runtime folder that its owner alone can read, write and enter.
    QVERIFY(QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                               | QFileDevice::ExeOwner));
    // The environment is changed before any test opens a disc, since a library may read these
    // variables just once.
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home + QStringLiteral("/.cache")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
    // Set before the profile model is built, so that whatever it and the tests read or write as
    // settings stays in the temporary folder.
    JoSettings::setStorageDir(m_settings.path());
    m_profiles = std::make_unique<MvProfileModel>();
    // Making the common media here means a failed encoder run is reported once with its own error;
    // Qt Test then skips the tests instead of letting each fail in its own way. The HDR, tagged
    // and disc sources are checked by the tests that need them.
    for (const char* key : { "videoWithAudio", "audioOnly", "twoAudio" })
        QVERIFY2(!TestMedia::byKey(key).isEmpty(), qPrintable(TestMedia::lastError()));
    QVERIFY2(!tracksMkv().isEmpty(), qPrintable(TestMedia::lastError()));
}

void TstInfo::init()
{
    // Replacing the pointer deletes the previous folder with its contents. Each test thus starts
    // with an empty one, which exportCancelledWritesNothing() relies on when it expects no files
    // at all.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // A new model discards the rows and the altered records of the test before, so tests may write
    // to a record without putting it back.
    m_model = std::make_unique<MvVideoModel>();
    m_model->setShownColumns(kColumns);
    m_model->setProfileModel(m_profiles.get());
    m_model->setThumbnailProvider(&m_thumbnails);
}

QModelIndex TstInfo::addFile(const QString& path)
{
    // The item is loaded before it joins the tree, so the model never gets a row for a file that
    // could not be read.
    auto* item = new MvVideoItem(m_model.get());
    QString message;
    if (!item->loadFromFile(path, message, false, m_profiles->indexOfProfile(kMp4))) {
        // The item was not inserted, so it has to be deleted here. The message is dropped; callers
        // see the failure as an invalid index.
        delete item;
        return QModelIndex();
    }
    m_model->rootItem()->insertChildItem(item, -1);
    return m_model->itemIndex(item, 0);
}

void TstInfo::videoFields()
{
    const QModelIndex index = addFile(TestMedia::videoWithAudio());
    QVERIFY(index.isValid());
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    // Values that depend on the encoder, such as the video bit rate, are compared with this record
    // rather than with fixed numbers.
    const CIInput* record = m_model->itemByModelIndex(index)->input();

    QCOMPARE(label(dialog, "lblVideoCodec"), QStringLiteral("h264"));
    QCOMPARE(label(dialog, "lblResolution"), QStringLiteral("320*240"));
    QCOMPARE(label(dialog, "lblFrameRate"), QStringLiteral("25 fps"));
    // Integer division cuts the rate to whole kilobits, as the dialog does.
    QCOMPARE(label(dialog, "lblVideoBitrate"),
             QStringLiteral("%1 kbps").arg(record->mediaInfo.videoBitRate / 1000));
    QCOMPARE(label(dialog, "lblAspectRatio"),
             QStringLiteral("%1:%2")
                 .arg(record->mediaInfo.displayAspectNum)
                 .arg(record->mediaInfo.displayAspectDen));
    QCOMPARE(label(dialog, "lblAudioCodec"), QStringLiteral("aac"));
    QCOMPARE(label(dialog, "lblSampleRate"), QStringLiteral("44100 Hz"));
    QCOMPARE(label(dialog, "lblChannels"), QStringLiteral("stereo"));
    // Just the unit is checked, since the exact rate is up to the aac encoder.
    QVERIFY(label(dialog, "lblAudioBitrate").endsWith(QLatin1String(" kbps")));

    // The same facts are asked for again by export key, because labels and exported texts are
    // separate outputs that can differ, as they do for missing values.
    QCOMPARE(dialog.exportText("Video Encoder"), QStringLiteral("h264"));
    QCOMPARE(dialog.exportText("Resolution"), QStringLiteral("320*240"));
    QCOMPARE(dialog.exportText("Frame Rate"), QStringLiteral("25 fps"));
    QCOMPARE(dialog.exportText("In File"), TestMedia::videoWithAudio());
    QCOMPARE(dialog.exportText("Trim Length"),
             MvVideoItemPropertyDlg::numberText(record->trimLength));
    QCOMPARE(dialog.exportText("Effect Volume"), QStringLiteral("256"));
    // Without a watermark the key still exists and its value is empty.
    QCOMPARE(dialog.exportText("Mark File"), QString());
}

void TstInfo::audioFileFields()
{
    const QModelIndex index = addFile(TestMedia::audioOnly());
    QVERIFY(index.isValid());
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    // Missing values read "N/A" on screen but are empty in the export, as the next loop checks. A
    // reader of the file need not know the dialog's placeholder.
    for (const char* name : { "lblVideoCodec", "lblResolution", "lblAspectRatio", "lblFrameRate",
                              "lblVideoBitrate", "lblDynamicRange" })
        QCOMPARE(label(dialog, name), QStringLiteral("N/A"));
    for (const char* key : { "Video Encoder", "Resolution", "Frame Rate", "Video Bitrate" })
        QCOMPARE(dialog.exportText(key), QString());
    QCOMPARE(label(dialog, "lblAudioCodec"), QStringLiteral("pcm_s16le"));
    QCOMPARE(label(dialog, "lblSampleRate"), QStringLiteral("44100 Hz"));
    QCOMPARE(label(dialog, "lblChannels"), QStringLiteral("stereo"));
    // Uncompressed sound has a rate that can be worked out: 44100 samples of 16 bits in 2 channels
    // are 1411200 bits per second, cut to 1411 kbps.
    QCOMPARE(label(dialog, "lblAudioBitrate"), QStringLiteral("1411 kbps"));
    // An empty value does not drop its line: the key and the tab are still written, so the fixed
    // lines keep their places.
    QVERIFY(dialog.exportContents().startsWith(QLatin1String("Video Encoder\t\nResolution\t\n")));
}

void TstInfo::dynamicRange_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("resolution");
    // The text holds a superscript two, hence the explicit conversion from UTF-8.
    QTest::newRow("HDR10") << "hdr10" << QString::fromUtf8("HDR10, mastering display 1000 cd/m², MaxCLL 1000 cd/m²")
                           << "64*64 HDR10";
    QTest::newRow("HLG") << "hlg" << "HLG" << "64*64 HLG";
    // Ordinary video is named as such in the dialog but adds nothing to the resolution in its row.
    QTest::newRow("SDR") << "sdr" << "SDR" << "320*240";
}

// An HDR source says so in its Properties and in its row, where it is listed beside its size.
void TstInfo::dynamicRange()
{
    QFETCH(QString, source);
    QFETCH(QString, shown);
    QFETCH(QString, resolution);
    // The table holds short names and the path is looked up here; anything other than the two HDR
    // names means the ordinary video.
    const QString path = source == QLatin1String("hdr10") ? TestMedia::hdr10Field()
        : source == QLatin1String("hlg")                  ? TestMedia::hlgField()
                                                          : TestMedia::videoWithAudio();
    QVERIFY2(!path.isEmpty(), qPrintable(TestMedia::lastError()));
    const QModelIndex index = addFile(path);
    QVERIFY(index.isValid());
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    QCOMPARE(label(dialog, "lblDynamicRange"), shown);
    MvVideoModelItem* item = m_model->itemByModelIndex(index);
    // The row's text and its tooltip are two separate answers of the item, and both must carry the
    // range.
    for (const int role : { int(Qt::DisplayRole), int(Qt::ToolTipRole) })
        QCOMPARE(item->data(QLatin1String(Item::mvvideo_column_resolution), role).toString(), resolution);
}

// A sheet's track shows its file's audio, and exports where in the file the track begins.
void TstInfo::cueTrackFields()
{
    const QString path = TestMedia::audioOnly();
    AVFileMediaInfo info{};
    QImage thumbnail;
    bool gotThumbnail = false;
    // The track is built from the file's real details, as initMediaItem() is given them ready made
    // instead of loading the file.
    QVERIFY(MediaPreviewer::GetFileInfoAndThumbnail(path, &info, QSize(160, 120), thumbnail,
                                                    gotThumbnail));
    // Makes the track shorter than its file, so that the exported trim length can be told apart
    // from the file's own length.
    info.duration = 0.6;
    auto* sheet = new MvCUEItem(m_model.get());
    sheet->setName(QStringLiteral("album.cue"));
    auto* track = new MvCUEMediaItem(m_model.get());
    track->initMediaItem(QStringLiteral("Song - Ann"), path, m_profiles->indexOfProfile(kMp4),
                         &info, thumbnail, gotThumbnail);
    // Sheets count positions in frames of 1/75 second: 1 second and 30 frames are 1.4 seconds, the
    // offset expected in the export below.
    track->input()->trimOffset = 1.0 + 30 / 75.0;
    // The track goes under the sheet and the sheet under the root, because both are then asked for
    // their index in the model.
    sheet->appendItem(track);
    m_model->rootItem()->insertChildItem(sheet, -1);

    MvVideoItemPropertyDlg dialog;
    // The sheet row has no source of its own.
    QVERIFY(!dialog.init(m_model->itemIndex(sheet, 0)));
    QVERIFY(dialog.init(m_model->itemIndex(track, 0)));
    QCOMPARE(label(dialog, "lblAudioCodec"), QStringLiteral("pcm_s16le"));
    QCOMPARE(label(dialog, "lblVideoCodec"), QStringLiteral("N/A"));
    QCOMPARE(dialog.exportText("In File"), path);
    QCOMPARE(dialog.exportText("Trim Length"), QStringLiteral("0.6"));
    // The start stays 0 while the offset alone says where in the file the track begins.
    QCOMPARE(dialog.exportText("Trim Time Start"), QStringLiteral("0"));
    QCOMPARE(dialog.exportText("Trim Time Offset"), QStringLiteral("1.4"));
}

void TstInfo::invalidIndexKeepsNA_data()
{
    QTest::addColumn<bool>("otherModel");
    QTest::newRow("invalid index") << false;
    QTest::newRow("index of another kind of model") << true;
}

void TstInfo::invalidIndexKeepsNA()
{
    QFETCH(bool, otherModel);
    QStandardItemModel other;
    // The standard model takes ownership of the item.
    other.appendRow(new QStandardItem(QStringLiteral("x")));
    MvVideoItemPropertyDlg dialog;
    // The second case is a perfectly valid index that belongs to a different model class. init()
    // therefore has to look at the model and not just at isValid(), or it would treat foreign data
    // as one of its own items.
    QVERIFY(!dialog.init(otherModel ? other.index(0, 0) : QModelIndex()));
    // After a refused init() the dialog stays usable: its labels keep the placeholder and its
    // fixed export keys answer with empty texts.
    for (const char* name : { "lblVideoCodec", "lblResolution", "lblAspectRatio", "lblFrameRate",
                              "lblVideoBitrate", "lblAudioCodec", "lblSampleRate", "lblChannels",
                              "lblAudioBitrate" })
        QCOMPARE(label(dialog, name), QStringLiteral("N/A"));
    for (const QString& key : MvVideoItemPropertyDlg::exportKeys())
        QCOMPARE(dialog.exportText(key), QString());
}

void TstInfo::chosenAudioEntry_data()
{
    // The meaning of this id depends on the next column. Without extra inputs it is compared with
    // the ids of the file's streams; with them it is a position among the extra inputs, counted
    // from 0.
    QTest::addColumn<int>("audioStreamId");
    // -1 leaves the record without extra inputs, while 0 turns them on with a count of none.
    QTest::addColumn<int>("extraInputs");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("rate");
    QTest::newRow("the chosen second stream") << 2 << -1 << "mp3" << "22050 Hz";
    QTest::newRow("the first stream") << 1 << -1 << "aac" << "44100 Hz";
    QTest::newRow("none chosen: the first") << -1 << -1 << "aac" << "44100 Hz";
    // An unknown stream id falls back to the first sound track, whereas an extra input out of
    // range, further down, shows nothing.
    QTest::newRow("an id no stream has: the first") << 7 << -1 << "aac" << "44100 Hz";
    // Position 1 is the second of the two inputs filled in by the test: pcm_u8 at 8000 Hz.
    QTest::newRow("extra input 1") << 1 << 2 << "pcm_u8" << "8000 Hz";
    QTest::newRow("extra inputs, none chosen") << -1 << 2 << "pcm_s16le" << "48000 Hz";
    QTest::newRow("extra input past the count") << 5 << 2 << "N/A" << "N/A";
    // Far beyond any plausible entry, so an index used without a check against the count would
    // read outside the array.
    QTest::newRow("extra input far past the array") << 1000 << 2 << "N/A" << "N/A";
    // The test fills in two entries even here, so a dialog that ignored the count of 0 would show
    // pcm_s16le instead of "N/A".
    QTest::newRow("no extra input") << -1 << 0 << "N/A" << "N/A";
}

void TstInfo::chosenAudioEntry()
{
    QFETCH(int, audioStreamId);
    QFETCH(int, extraInputs);
    QFETCH(QString, codec);
    QFETCH(QString, rate);
    const QModelIndex index = addFile(TestMedia::twoAudio());
    QVERIFY(index.isValid());
    CIInput* record = m_model->itemByModelIndex(index)->input();
    // The rows above need a file with exactly two sound tracks; this stops the test early if the
    // source is a different one.
    QCOMPARE(int(record->mediaInfo.audioStreamCount), 2);
    // The record is changed before the dialog exists, since init() is what reads the choice.
    record->audioStreamId = audioStreamId;
    if (extraInputs >= 0) {
        record->hasExtraInputs = 1;
        record->extraInputCount = extraInputs;
        const char* codecs[2] = { "pcm_s16le", "pcm_u8" };
        const int rates[2] = { 48000, 8000 };
        // Both entries are written whatever the count says, so the count alone decides what the
        // dialog may use.
        for (int i = 0; i < 2; ++i) {
            AVFileMediaInfo& media = record->extraInputs[i].mediaInfo;
            media.audioStreamCount = 1;
            copyRecordString(media.audioStreams[0].codecName, QByteArray(codecs[i]));
            media.audioStreams[0].sampleRate = rates[i];
        }
    }
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    QCOMPARE(label(dialog, "lblAudioCodec"), codec);
    QCOMPARE(label(dialog, "lblSampleRate"), rate);
    // The placeholder on the label corresponds to an empty value in the export.
    QCOMPARE(dialog.exportText("Audio Encoder"), codec == "N/A" ? QString() : codec);
}

void TstInfo::frameRates_data()
{
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<QString>("text");
    // 24000 / 1001 is 23.97602..., shown with three decimals.
    QTest::newRow("film NTSC") << 24000 << 1001 << "23.976 fps";
    // 29.97002... keeps its last zero, as a rate that is not whole has exactly three decimals.
    QTest::newRow("video NTSC") << 30000 << 1001 << "29.970 fps";
    QTest::newRow("50/1") << 50 << 1 << "50 fps";
    // The decision is made on the quotient and not on the denominator: 96 / 4 is a whole 24 and
    // gets no decimals.
    QTest::newRow("96/4") << 96 << 4 << "24 fps";
    // A rate that cannot be divided gives an empty text, which the label turns into "N/A" and the
    // export leaves empty.
    QTest::newRow("zero denominator") << 25 << 0 << "";
    QTest::newRow("zero over zero") << 0 << 0 << "";
    // The quotient 2147483648 is one more than a 32-bit int can hold, so the division must be done
    // in a wider type.
    QTest::newRow("no overflow") << INT_MIN << -1 << "2147483648 fps";
}

void TstInfo::frameRates()
{
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(QString, text);
    // The conversion is tested on its own first and then through a dialog, which adds the
    // placeholder for an empty text.
    QCOMPARE(MvVideoItemPropertyDlg::frameRateText(numerator, denominator), text);

    const QModelIndex index = addFile(TestMedia::videoWithAudio());
    CIInput* record = m_model->itemByModelIndex(index)->input();
    // The real file only provides a valid row; its frame rate is overwritten with that of the data
    // row.
    record->mediaInfo.frameRateNum = numerator;
    record->mediaInfo.frameRateDen = denominator;
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    QCOMPARE(label(dialog, "lblFrameRate"), text.isEmpty() ? QStringLiteral("N/A") : text);
    QCOMPARE(dialog.exportText("Frame Rate"), text);
}

void TstInfo::bitRatesAndAspect()
{
    const QModelIndex index = addFile(TestMedia::videoWithAudio());
    CIInput* record = m_model->itemByModelIndex(index)->input();
    // 1999 / 1000 is cut to 1 and not rounded to 2.
    record->mediaInfo.videoBitRate = 1999;
    record->mediaInfo.displayAspectNum = 16;
    // An aspect ratio with a zero part is treated as not known, rather than shown as 16:0.
    record->mediaInfo.displayAspectDen = 0;
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    QCOMPARE(label(dialog, "lblVideoBitrate"), QStringLiteral("1 kbps"));
    QCOMPARE(label(dialog, "lblAspectRatio"), QStringLiteral("N/A"));
}

void TstInfo::numberTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("12.5") << 12.5 << "12.5";
    QTest::newRow("0") << 0.0 << "0";
    QTest::newRow("123.457") << 123.457 << "123.457";
    // 187 seconds and 16 frames of 1/75 second. It takes 17 digits to get the same double back,
    // while 12.5 above stays short, so digits are added only where they are needed.
    QTest::newRow("a start in frames") << (187 + 16 / 75.0) << "187.21333333333334";
    QTest::newRow("negative") << -3.25 << "-3.25";
}

// Numbers read back as the same double: six digits would move a track start by frames.
void TstInfo::numberTexts()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(MvVideoItemPropertyDlg::numberText(value), text);
    // QCOMPARE allows doubles a small tolerance, so the comparison of the text above is the
    // stricter of the two.
    QCOMPARE(text.toDouble(), value);
}

void TstInfo::exportFile()
{
    const QModelIndex index = addFile(TestMedia::audioOnly());
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    const QString target = m_dir->filePath("property.txt");
    QString title;
    QString proposed;
    // The answer is prepared before the click, because the save dialog opens and is answered while
    // click() runs and the file is read straight afterwards.
    TestExport::answerSaveDialog(target, &title, nullptr, &proposed);
    dialog.findChild<QPushButton*>(QStringLiteral("btnExport"))->click();
    QCOMPARE(title, QStringLiteral("Save"));
    QCOMPARE(proposed, QStringLiteral("property.txt"));

    const QByteArray bytes = TestExport::readAll(target);
    // The file holds exactly the dialog's export text in UTF-8, with nothing added before or after
    // it.
    QCOMPARE(QString::fromUtf8(bytes), dialog.exportContents());
    QStringList keys;
    const QMap<QString, QString> values = readExport(bytes, &keys);
    // The lines every source has, then the one stream's.
    const QStringList fixed = MvVideoItemPropertyDlg::exportKeys();
    // The keys are compared as a list, so their order counts as well as their names.
    QCOMPARE(keys.mid(0, fixed.size()), fixed);
    // A file with one sound track has one stream, and each stream adds seven lines.
    QCOMPARE(keys.mid(fixed.size()),
             QStringList({ "Stream 1 Type", "Stream 1 Codec", "Stream 1 Language", "Stream 1 Title",
                           "Stream 1 Details", "Stream 1 Bitrate", "Stream 1 Flags" }));
    QVERIFY(bytes.startsWith("Video Encoder\t\n"));
    QVERIFY(bytes.contains("\nSample Rate\t44100 Hz\n"));
    QVERIFY(bytes.contains("\nEffect Volume\t256\n"));
    QVERIFY(bytes.contains("\nMark File\t\n"));
    // Besides the zoom value this checks that the container line follows it directly.
    QVERIFY(bytes.contains(QStringLiteral("\nZoom\t%1\nContainer\t")
                               .arg(m_model->itemByModelIndex(index)->input()->zoomMode)
                               .toUtf8()));
    QCOMPARE(values.value("File Size"), QString::number(QFileInfo(TestMedia::audioOnly()).size()));
    // The sound track is the only stream, so the whole file comes to the same rate in whole
    // kilobits.
    QCOMPARE(values.value("Overall Bitrate"), QStringLiteral("1411 kbps"));
    QCOMPARE(values.value("Stream 1 Type"), QStringLiteral("audio"));
    QCOMPARE(values.value("Stream 1 Details"), QStringLiteral("stereo, 44100 Hz"));
    // The last line is the empty flags value, and it too ends with a line break.
    QVERIFY(bytes.endsWith("\nStream 1 Bitrate\t1411 kbps\nStream 1 Flags\t\n"));
    QCOMPARE(values.value("In File"), TestMedia::audioOnly());

    // An existing file is replaced.
    TestExport::answerSaveDialog(target, &title, nullptr, &proposed);
    dialog.findChild<QPushButton*>(QStringLiteral("btnExport"))->click();
    // Equal bytes rule out both a second export appended to the first and remains of the old file.
    QCOMPARE(TestExport::readAll(target), bytes);
}

// Paths with tabs, line breaks and backslashes, a watermark name and odd numbers all come
// back from the file as the dialog held them.
void TstInfo::exportReadsBackTheSame()
{
    // The tab, the line break and the backslash are the characters the export has to escape, and
    // the accented letters test the encoding. Unix file systems allow such names; Windows does
    // not.
    const QString odd = m_dir->filePath(QStringLiteral("a\tb\nc\\d \u00e9t\u00e9.wav"));
    QVERIFY(QFile::copy(TestMedia::audioOnly(), odd));
    const QModelIndex index = addFile(odd);
    QVERIFY(index.isValid());
    CIInput* record = m_model->itemByModelIndex(index)->input();
    // 187.2133... and the third below have no exact decimal form, so a value rounded for display
    // would not come back the same.
    record->trimOffset = 187 + 16 / 75.0;
    record->effect.brightness = 1.0 / 3.0;
    // The record stores a bare pointer into this array, so the array must live at least until the
    // dialog has read it.
    const QByteArray mark = QStringLiteral("/tmp/mark\u00e9\t1.png").toUtf8();
    record->waterMark.file = mark.constData();

    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    // Cleared because the model outlives this function and would be left pointing to a freed
    // array. It also proves that init() took its own copy, since the export below still has to
    // contain the name.
    record->waterMark.file = nullptr;
    const QString target = m_dir->filePath("odd.txt");
    QString title;
    TestExport::answerSaveDialog(target, &title, nullptr);
    dialog.findChild<QPushButton*>(QStringLiteral("btnExport"))->click();

    QStringList keys;
    const QMap<QString, QString> values = readExport(TestExport::readAll(target), &keys);
    const QStringList fixed = MvVideoItemPropertyDlg::exportKeys();
    QCOMPARE(keys.mid(0, fixed.size()), fixed);
    // Goes through the keys found in the file, so the stream lines are compared too and not just
    // the fixed ones.
    for (const QString& key : std::as_const(keys))
        QCOMPARE(values.value(key), dialog.exportText(key));
    QCOMPARE(values.value("In File"), odd);
    QCOMPARE(values.value("Mark File"), QString::fromUtf8(mark));
    QCOMPARE(values.value("Trim Time Offset").toDouble(), 187 + 16 / 75.0);
    QCOMPARE(values.value("Effect Brightness").toDouble(), 1.0 / 3.0);
}

void TstInfo::exportCancelledWritesNothing()
{
    const QModelIndex index = addFile(TestMedia::audioOnly());
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    QString title;
    // An empty path stands for the user cancelling the save dialog.
    TestExport::answerSaveDialog(QString(), &title, nullptr);
    dialog.findChild<QPushButton*>(QStringLiteral("btnExport"))->click();
    // The title shows that the save dialog did open; without this check a button that did nothing
    // would pass as well.
    QCOMPARE(title, QStringLiteral("Save"));
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
}

void TstInfo::languageChangeKeepsValues()
{
    const QModelIndex index = addFile(TestMedia::videoWithAudio());
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    // Qt sends this event when the translation changes, and the dialog then writes its texts
    // again. The captions may change, but the values filled in by init() must not fall back to
    // their placeholders.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &change);
    QCOMPARE(label(dialog, "lblVideoCodec"), QStringLiteral("h264"));
    QCOMPARE(label(dialog, "lblAudioCodec"), QStringLiteral("aac"));
    QCOMPARE(label(dialog, "lblVideoCodecTag"), QStringLiteral("Encoder:"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Properties"));
}

void TstInfo::layout()
{
    // The layout is tested without init(), so it does not depend on a source.
    MvVideoItemPropertyDlg dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Properties"));
    QCOMPARE(dialog.size(), QSize(720, 600));
    QVERIFY(dialog.findChild<QFrame*>(QStringLiteral("joDialogExClient")));
    QVERIFY(dialog.findChild<QFrame*>(QStringLiteral("frmButtonBoxBackGround")));
    for (const char* name : { "groupBox", "groupBox_2", "frmProperty", "groupBoxContainer",
                              "groupBoxStreams", "twStreams" })
        QVERIFY2(dialog.findChild<QWidget*>(QLatin1String(name)), name);
    // The value label in one group and the caption in the other share one minimum width, which
    // keeps the columns of both groups in line.
    const int width = dialog.findChild<QLabel*>(QStringLiteral("lblVideoCodec"))->minimumWidth();
    QVERIFY(width >= 150);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblAudioCodecTag"))->minimumWidth(), width);
    // The labels are the widgets the tests look up by name most, so one without an object name
    // could not be reached by label().
    const QList<QWidget*> children = dialog.findChildren<QWidget*>();
    for (const QWidget* child : children) {
        if (child->parent() && qobject_cast<const QLabel*>(child))
            QVERIFY(!child->objectName().isEmpty());
    }
    // The spy has to be connected before the click, as signals sent earlier are not recorded.
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    QCOMPARE(accepted.count(), 1);
}

void TstInfo::mkvListsEveryStream()
{
    const QString path = tracksMkv();
    const QModelIndex index = addFile(path);
    QVERIFY(index.isValid());
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    const QStringList rows = streamRows(dialog);
    // The three row checks that stop before the bit rate leave it out on purpose of the
    // comparison: it depends on the encoder and is tested separately.
    QCOMPARE(rows.size(), 4);
    // Number, type, codec, language, title, details, (bit rate,) flags.
    QVERIFY2(rows[0].startsWith(QLatin1String("1|Video|h264|||160*120, 25 fps|")), qPrintable(rows[0]));
    QVERIFY2(rows[1].startsWith(QLatin1String("2|Audio|aac|eng|Main|stereo, 48000 Hz|")),
             qPrintable(rows[1]));
    QVERIFY2(rows[2].startsWith(QLatin1String("3|Audio|mp3|fre|Commentaire|mono, 22050 Hz|")),
             qPrintable(rows[2]));
    // A subtitle has neither size nor sample rate, so its title and details are both empty.
    QVERIFY2(rows[3].startsWith(QLatin1String("4|Subtitle|subrip|eng|||")), qPrintable(rows[3]));
    QVERIFY2(rows[3].endsWith(QLatin1String("forced")), qPrintable(rows[3]));
    QVERIFY2(!rows[2].endsWith(QLatin1String("forced")), qPrintable(rows[2]));

    QCOMPARE(label(dialog, "lblContainer"), QStringLiteral("Matroska / WebM"));
    const qint64 size = QFileInfo(path).size();
    QCOMPARE(dialog.exportText("File Size"), QString::number(size));
    // The label groups the digits as the dialog's locale does, while the export above has the
    // plain number.
    QVERIFY2(label(dialog, "lblFileSize").contains(dialog.locale().toString(size)),
             qPrintable(label(dialog, "lblFileSize")));
    // The conversion's own choices stay as they were: the first sound track.
    QCOMPARE(label(dialog, "lblAudioCodec"), QStringLiteral("aac"));
}

// Matroska stores no rate for most tracks: a small file's are counted from its packets, and
// what all streams take together stays within the file's own rate.
void TstInfo::mkvBitRatesAreCountedNotZero()
{
    const QString path = tracksMkv();
    const QModelIndex index = addFile(path);
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    const CIInput* record = m_model->itemByModelIndex(index)->input();
    // Confirms the starting point: the record itself has no video rate, so the one shown in the
    // table must have been worked out by the dialog.
    QCOMPARE(int(record->mediaInfo.videoBitRate), 0);

    const QStringList rows = streamRows(dialog);
    QCOMPARE(rows.size(), 4);
    qint64 sum = 0;
    for (const QString& row : rows) {
        // "unknown" comes back as -1 and a false "0 kbps" as 0, so both fail the check that
        // follows.
        const qint64 rate = bitsPerSecond(cell(row, kBitrateColumn));
        QVERIFY2(rate > 0, qPrintable(row));
        sum += rate;
    }
    const qint64 overall = bitsPerSecond(label(dialog, "lblOverallBitrate"));
    const AVFileMediaInfo& media = record->mediaInfo;
    // The overall rate is the file's size in bits over its length: 100000 bytes in 2 seconds would
    // give 400000 bits per second. Both sides are divided by 1000 because the label has already
    // lost anything below a kilobit.
    QCOMPARE(overall / 1000, qint64(QFileInfo(path).size() * 8 / media.duration) / 1000);
    // The container's own bytes count towards the file but towards no stream, so the streams
    // together may not exceed the whole.
    QVERIFY2(sum <= overall, qPrintable(QStringLiteral("%1 > %2").arg(sum).arg(overall)));
    // The mp3 track's rate is stored in its frames and shown as stored.
    QCOMPARE(cell(rows[2], kBitrateColumn), QStringLiteral("32 kbps"));
    // The video and sound the conversion takes show the same rates as their rows.
    QCOMPARE(label(dialog, "lblVideoBitrate"), cell(rows[0], kBitrateColumn));
    // Row 1 is the first sound track, the one shown in the audio group when none has been chosen.
    QCOMPARE(label(dialog, "lblAudioBitrate"), cell(rows[1], kBitrateColumn));
    QCOMPARE(dialog.exportText("Video Bitrate"), cell(rows[0], kBitrateColumn));
}

void TstInfo::taggedBitRates()
{
    const QString path = taggedMkv();
    QVERIFY2(!path.isEmpty(), qPrintable(TestMedia::lastError()));
    const QModelIndex index = addFile(path);
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    const QStringList rows = streamRows(dialog);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(cell(rows[0], kBitrateColumn), QStringLiteral("777 kbps"));
    QCOMPARE(label(dialog, "lblVideoBitrate"), QStringLiteral("777 kbps"));
    // 25000 bytes over the track's tagged length of about two seconds.
    const qint64 audio = bitsPerSecond(cell(rows[1], kBitrateColumn));
    // 200000 bits over 1.9 to 2.1 seconds give 105263 down to 95238 bits per second. The lower
    // bound is reduced by another 1000 because the text is cut to whole kilobits.
    QVERIFY2(audio >= 25000 * 8 / 2.1 - 1000 && audio <= 25000 * 8 / 1.9, qPrintable(rows[1]));
}

void TstInfo::mp4KeepsStoredBitRates()
{
    const QModelIndex index = addFile(TestMedia::videoWithAudio());
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    const AVFileMediaInfo& media = m_model->itemByModelIndex(index)->input()->mediaInfo;
    // These two checks make sure the record does hold rates; otherwise the comparisons below could
    // pass with "unknown" on both sides.
    QVERIFY(media.videoBitRate > 0);
    QVERIFY(media.audioStreams[0].bitRate > 0);
    const QStringList rows = streamRows(dialog);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(cell(rows[0], kBitrateColumn),
             MvVideoItemPropertyDlg::bitRateText(media.videoBitRate));
    QCOMPARE(cell(rows[1], kBitrateColumn),
             MvVideoItemPropertyDlg::bitRateText(media.audioStreams[0].bitRate));
    QCOMPARE(label(dialog, "lblVideoBitrate"), cell(rows[0], kBitrateColumn));
    // Only the beginning is compared; what follows in the brackets is left open.
    QVERIFY2(label(dialog, "lblContainer").startsWith(QLatin1String("QuickTime / MOV (")),
             qPrintable(label(dialog, "lblContainer")));
}

// A source removed since it was added is described from what its record holds, and what the
// record does not know reads "unknown", not "0 kbps".
void TstInfo::goneSourceListsTheRecordsStreams()
{
    const QString path = m_dir->filePath(QStringLiteral("gone.mkv"));
    // Works on a copy, as the source is about to be removed and the original is used by other
    // tests.
    QVERIFY(QFile::copy(tracksMkv(), path));
    const QModelIndex index = addFile(path);
    QVERIFY(index.isValid());
    // Removed after loading but before the dialog opens, so the dialog can no longer read the file
    // and has only the record.
    QVERIFY(QFile::remove(path));
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    // Compared with mkvListsEveryStream(), the titles, the subtitle's codec and its forced flag
    // are gone, while the languages remain. The mp3 rate survives because the record has it,
    // unlike the rates of the other streams.
    QCOMPARE(streamRows(dialog),
             QStringList({ "1|Video|h264|||160*120, 25 fps|unknown|",
                           "2|Audio|aac|eng||stereo, 48000 Hz|unknown|",
                           "3|Audio|mp3|fre||mono, 22050 Hz|32 kbps|",
                           "4|Subtitle||eng|||unknown|" }));
    QCOMPARE(label(dialog, "lblVideoBitrate"), QStringLiteral("unknown"));
    QCOMPARE(label(dialog, "lblContainer"), QStringLiteral("N/A"));
    QCOMPARE(label(dialog, "lblFileSize"), QStringLiteral("N/A"));
    QCOMPARE(dialog.exportText("Video Bitrate"), QStringLiteral("unknown"));
    QCOMPARE(dialog.exportText("Stream 4 Language"), QStringLiteral("eng"));
}

// A DVD title's program stream names no languages: the tracks come as the disc lists them.
void TstInfo::dvdTitleListsTheDiscsTracks()
{
    const QString root = DvdFixtures::twoAudioDisc();
    QVERIFY2(!root.isEmpty(), qPrintable(DvdFixtures::lastError()));
    // These settings belong to shared instances and are made before the disc is loaded. init()
    // does not reset them, so they stay in force for the tests that run later.
    JoProductInfo::instance()->setExtendParam(QStringLiteral("isShowTitleThumbnail"),
                                              QStringLiteral("0"));
    JoProductInfo::instance()->setExtendParam(QStringLiteral("isShowChapterThumbnail"),
                                              QStringLiteral("0"));
    JoProductInfo::instance()->setExtendParam(QStringLiteral("DVDLoadingModeType"),
                                              QStringLiteral("1"));
    JoSettings::instance()->setApplicationParam(QStringLiteral("DVD/useRegisterLoadingMode"), 0);
    QVERIFY(m_model->appendDVDFolder(root, false, m_profiles->indexOfProfile(kMp4), nullptr,
                                     false, 1));
    MvVideoModelItem* disc = m_model->getDVDItem();
    QVERIFY(disc);
    QCOMPARE(disc->itemCount(), 1);
    MvVideoItemPropertyDlg dialog;
    // The dialog is opened on the title below the disc's row, not on the disc itself.
    QVERIFY(dialog.init(m_model->itemIndex(disc->item(0), 0)));
    const QStringList rows = streamRows(dialog);
    QCOMPARE(rows.size(), 3);
    QVERIFY2(rows[0].startsWith(QLatin1String("1|Video|mpeg2video|||720*576, 25 fps|")),
             qPrintable(rows[0]));
    // The disc's two-letter codes are shown as they are, where the Matroska tests expect "eng" and
    // "fre".
    QVERIFY2(rows[1].startsWith(QLatin1String("2|Audio|ac3|en||stereo, 48000 Hz|")),
             qPrintable(rows[1]));
    QVERIFY2(rows[2].startsWith(QLatin1String("3|Audio|ac3|de||mono, 48000 Hz|")),
             qPrintable(rows[2]));
    for (const QString& row : rows)
        QVERIFY2(bitsPerSecond(cell(row, kBitrateColumn)) > 0, qPrintable(row));
    QVERIFY2(label(dialog, "lblContainer").startsWith(QLatin1String("MPEG-PS")),
             qPrintable(label(dialog, "lblContainer")));
    QVERIFY(dialog.exportText("File Size").toLongLong() > 0);
    QCOMPARE(dialog.exportText("Stream 2 Language"), QStringLiteral("en"));
    QCOMPARE(dialog.exportText("Stream 3 Language"), QStringLiteral("de"));
}

// The playlist lists the sound tracks in another order and with other languages than the
// stream holds them: the dialog follows the disc.
void TstInfo::blurayPlaylistListsTheDiscsTracks()
{
    // Placed in the test's own folder, so the written disc disappears with it.
    const QString root = m_dir->filePath(QStringLiteral("disc"));
    QVERIFY(QDir().mkpath(root));
    const QString clip = BluRayTestDisc::clipPath(1);
    QVERIFY2(!clip.isEmpty(), qPrintable(TestMedia::lastError()));
    // The first number of each entry identifies the stream and is what links this list to the next
    // one.
    const QList<BdmvWriter::Stream> held{ { 0x1011, 0x1b, {} },
                                          { 0x1100, 0x81, "eng" },
                                          { 0x1101, 0x81, "ger" } };
    // The same streams as above, with the sound tracks swapped and renamed: 0x1101 comes first and
    // is "fre" instead of "ger", and 0x1100 follows as "ita" instead of "eng".
    const QList<BdmvWriter::Stream> listed{ { 0x1011, 0x1b, {} },
                                            { 0x1101, 0x81, "fre" },
                                            { 0x1100, 0x81, "ita" } };
    QString error;
    QVERIFY2(BdmvWriter::writeDisc(root, { { 1, clip, 15.0, held } }, { { 7, { 1 }, listed } },
                                   &error),
             qPrintable(error));
    JoScriptedMessageAnswerer answers;
    QVERIFY(m_model->appendBD(root, false, m_profiles->indexOfProfile(kMp4), nullptr, 1, true,
                              nullptr));
    MvVideoModelItem* disc = m_model->getBDItem();
    QVERIFY(disc);
    QCOMPARE(disc->itemCount(), 1);
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(m_model->itemIndex(disc->item(0), 0)));
    const QStringList rows = streamRows(dialog);
    QCOMPARE(rows.size(), 3);
    QVERIFY2(rows[0].startsWith(QLatin1String("1|Video|h264|||160*90, 10 fps|")),
             qPrintable(rows[0]));
    // The two sound tracks agree in codec, channels, sample rate and bit rate, so the language
    // alone shows whose order was used. Following the stream would give "eng" and then "ger".
    QVERIFY2(rows[1].startsWith(QLatin1String("2|Audio|ac3|fre||mono, 48000 Hz|64 kbps|")),
             qPrintable(rows[1]));
    QVERIFY2(rows[2].startsWith(QLatin1String("3|Audio|ac3|ita||mono, 48000 Hz|64 kbps|")),
             qPrintable(rows[2]));
    QVERIFY2(label(dialog, "lblContainer").startsWith(QLatin1String("MPEG-TS")),
             qPrintable(label(dialog, "lblContainer")));
    QCOMPARE(dialog.exportText("Stream 2 Language"), QStringLiteral("fre"));
    QCOMPARE(dialog.exportText("Stream 3 Language"), QStringLiteral("ita"));
}

void TstInfo::exportHoldsEveryStream()
{
    const QModelIndex index = addFile(tracksMkv());
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    const QString target = m_dir->filePath("tracks.txt");
    QString title;
    TestExport::answerSaveDialog(target, &title, nullptr);
    dialog.findChild<QPushButton*>(QStringLiteral("btnExport"))->click();

    QStringList keys;
    const QMap<QString, QString> values = readExport(TestExport::readAll(target), &keys);
    const QStringList fixed = MvVideoItemPropertyDlg::exportKeys();
    QCOMPARE(keys.mid(0, fixed.size()), fixed);
    QStringList streamKeys;
    // Builds the expected keys for four streams of seven lines each, 28 in all, grouped by stream.
    for (int number = 1; number <= 4; ++number) {
        for (const char* column : { "Type", "Codec", "Language", "Title", "Details", "Bitrate",
                                    "Flags" })
            streamKeys << QStringLiteral("Stream %1 %2").arg(number).arg(QLatin1String(column));
    }
    QCOMPARE(keys.mid(fixed.size()), streamKeys);
    for (const QString& key : std::as_const(keys))
        QCOMPARE(values.value(key), dialog.exportText(key));
    // The same texts as the table, in the export's own words.
    const QStringList rows = streamRows(dialog);
    // Streams are numbered from 1 and rows from 0. Type and flags are not compared here, because
    // the export writes "video" where the table has "Video".
    for (int number = 1; number <= 4; ++number) {
        const QString row = rows[number - 1];
        const QString prefix = QStringLiteral("Stream %1 ").arg(number);
        QCOMPARE(values.value(prefix + "Codec"), cell(row, 2));
        QCOMPARE(values.value(prefix + "Language"), cell(row, 3));
        QCOMPARE(values.value(prefix + "Title"), cell(row, 4));
        QCOMPARE(values.value(prefix + "Details"), cell(row, 5));
        QCOMPARE(values.value(prefix + "Bitrate"), cell(row, kBitrateColumn));
        QVERIFY(bitsPerSecond(values.value(prefix + "Bitrate")) > 0);
    }
    QCOMPARE(values.value("Stream 1 Type"), QStringLiteral("video"));
    QCOMPARE(values.value("Stream 3 Type"), QStringLiteral("audio"));
    QCOMPARE(values.value("Stream 4 Type"), QStringLiteral("subtitle"));
    QCOMPARE(values.value("Stream 3 Title"), QStringLiteral("Commentaire"));
    QVERIFY(values.value("Stream 4 Flags").contains(QLatin1String("forced")));
    QCOMPARE(values.value("Container"), QStringLiteral("Matroska / WebM"));
    QVERIFY(bitsPerSecond(values.value("Overall Bitrate")) > 0);
}

// Shown at its size, every column of the stream table is as wide as its header and its texts,
// and all of them fit beside each other.
void TstInfo::streamTableIsReadable()
{
    const QModelIndex index = addFile(tracksMkv());
    MvVideoItemPropertyDlg dialog;
    QVERIFY(dialog.init(index));
    // Column widths and scroll bars are settled only once the window is really on screen, so the
    // test waits for that before it measures.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTreeWidget* table = streamTable(dialog);
    QVERIFY(table);
    QCOMPARE(table->topLevelItemCount(), 4);
    const QHeaderView* header = table->header();
    const QAbstractItemView* view = table;   // where the width a column's texts need is public
    for (int column = 0; column < table->columnCount(); ++column) {
        const QString name = table->headerItem()->text(column);
        // The first check compares the column with its cells and the second with its header, as
        // either of them can be the wider one.
        QVERIFY2(header->sectionSize(column) >= view->sizeHintForColumn(column), qPrintable(name));
        QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column), qPrintable(name));
    }
    // A scroll bar in a hidden window also counts as not visible, so these two checks mean
    // something only after the dialog has been shown.
    QVERIFY(!table->horizontalScrollBar()->isVisible());
    QVERIFY(!table->verticalScrollBar()->isVisible());
    // A group's value is never cut: the longest, the file size, fits its label.
    const auto* size = dialog.findChild<QLabel*>(QStringLiteral("lblFileSize"));
    QVERIFY(size->width() >= size->sizeHint().width());
}

void TstInfo::bitRateTexts_data()
{
    QTest::addColumn<qint64>("bitsPerSecond");
    QTest::addColumn<QString>("text");
    // Zero and negative rates are treated as not known, so "0 kbps" does not appear.
    QTest::newRow("none") << qint64(0) << "unknown";
    QTest::newRow("negative") << qint64(-5) << "unknown";
    QTest::newRow("a subtitle's few bits") << qint64(87) << "87 bps";
    // The last value shown in plain bits; from 1000 on the text changes to kilobits.
    QTest::newRow("just below a kilobit") << qint64(999) << "999 bps";
    QTest::newRow("one kilobit") << qint64(1000) << "1 kbps";
    QTest::newRow("cut, not rounded") << qint64(1999) << "1 kbps";
    // Five thousand million is more than 32 bits can hold, so the rate has to stay a 64-bit number
    // all the way to the text.
    QTest::newRow("beyond 32 bits") << qint64(5000000000LL) << "5000000 kbps";
}

void TstInfo::bitRateTexts()
{
    // This variable hides the helper function of the same name within the test.
    QFETCH(qint64, bitsPerSecond);
    QFETCH(QString, text);
    QCOMPARE(MvVideoItemPropertyDlg::bitRateText(bitsPerSecond), text);
}

// Supplies main() with an application object, which must exist before any widget is made. The
// include after it is needed because the class with Q_OBJECT is declared in this source file and
// not in a header.
QTEST_MAIN(TstInfo)
#include "tst_info.moc"
